// The torsion (leg) spring.
#pragma once

#include "model/Feder.h"

namespace dodovir {

class TSchenkelFeder : public TFeder {
public:
  TSchenkelFeder();  // tauFaktor 0.7, "Mit Beiwert q" on

  bool IsNachBaumass() override;
  void InitLoadPoints() override;
  void SetCaptions() override;
};

}  // namespace dodovir
