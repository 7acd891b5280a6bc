// The compression spring.
#pragma once

#include <string>
#include <vector>

#include "model/Feder.h"

namespace dodovir {

class TDruckFeder : public TFeder {
public:
  TDruckFeder();  // tauFaktor 0.5, nt-n 2, ends ground
  // The defaults, then a full read of the file; Loaded tells whether it succeeded.
  TDruckFeder(TFromFile, const std::string& fileName);
  // The defaults, then a full read of the clipboard lines; with `asNew` the spring forgets the
  // file name and dates it was copied with.
  TDruckFeder(TFromClipboard, const std::vector<std::string>& lines, bool asNew = false);

  void InitLoadPoints() override;
  void UpdateInputMarks() override;
  void SetCaptions() override;
};

}  // namespace dodovir
