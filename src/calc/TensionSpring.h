// The tension spring with an eye at each end.
#pragma once

#include <string>
#include <vector>

#include "model/Feder.h"

namespace dodovir {

class TZugFeder : public TFeder {
public:
  TZugFeder();  // tauFaktor 0.45, "Mit Beiwert k" on, both eyes "GD"
  // The defaults, then a full read of the file; Loaded tells whether it succeeded.
  TZugFeder(TFromFile, const std::string& fileName);
  // The defaults, then a full read of the clipboard lines; with `asNew` the spring forgets the
  // file name and dates it was copied with.
  TZugFeder(TFromClipboard, const std::vector<std::string>& lines, bool asNew = false);

  void InitLoadPoints() override;
  void SetCaptions() override;
};

}  // namespace dodovir
