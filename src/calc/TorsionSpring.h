// The torsion (leg) spring.
#pragma once

#include <string>
#include <vector>

#include "model/Feder.h"

namespace dodovir {

class TSchenkelFeder : public TFeder {
public:
  TSchenkelFeder();  // tauFaktor 0.7, "Mit Beiwert q" on
  // The defaults, then a full read of the file; Loaded tells whether it succeeded.
  TSchenkelFeder(TFromFile, const std::string& fileName);
  // The defaults, then a full read of the clipboard lines; with `asNew` the spring forgets the
  // file name and dates it was copied with.
  TSchenkelFeder(TFromClipboard, const std::vector<std::string>& lines, bool asNew = false);

  bool IsNachBaumass() override;
  void InitLoadPoints() override;
  void SetCaptions() override;
};

}  // namespace dodovir
