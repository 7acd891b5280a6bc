// The tension spring with an eye at each end.
#pragma once

#include "model/Feder.h"

namespace dodovir {

class TZugFeder : public TFeder {
public:
  TZugFeder();  // tauFaktor 0.45, "Mit Beiwert k" on, both eyes "GD"

  void InitLoadPoints() override;
  void SetCaptions() override;
};

}  // namespace dodovir
