// The compression spring.
#pragma once

#include "model/Feder.h"

namespace dodovir {

class TDruckFeder : public TFeder {
public:
  TDruckFeder();  // tauFaktor 0.5, nt-n 2, ends ground

  void InitLoadPoints() override;
  void UpdateInputMarks() override;
  void SetCaptions() override;
};

}  // namespace dodovir
