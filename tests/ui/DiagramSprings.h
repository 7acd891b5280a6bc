// The springs the diagram tests look at, designed through the core's pre-input steps as the forms
// design them.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "calc/compression/CompressionPreInput.h"
#include "calc/compression/CompressionSpring.h"
#include "calc/tension/TensionPreInput.h"
#include "calc/tension/TensionSpring.h"
#include "calc/torsion/TorsionPreInput.h"
#include "calc/torsion/TorsionSpring.h"
#include "model/CellIndex.h"
#include "model/Materials.h"

namespace dodovir::test {

// De 22, F1 50, F2 100, s2 10, L0 40: four working points, and with material "07" fatigue and
// relaxation data at 80 and 160 °C.
inline std::unique_ptr<TDruckFeder> DiagramCompression(const char* material = "07",
                                                       bool dauerfest = true, double f1 = 50) {
  auto f = std::make_unique<TDruckFeder>();
  TCompressionPreInput in;
  in.Werkstoff = LstWerkstoff().FindByCode(material);
  in.Dauerfest = dauerfest;
  in.De = 22;
  in.F1 = f1;
  in.F2 = 100;
  in.s2 = 10;
  in.L0 = 40;
  EXPECT_TRUE(AcceptCompressionPreInput(*f, in)) << material;
  return f;
}

// F0 5, F1 20, F2 45, s2 20, L0 60: three working points and a rate line from (0, F0).
inline std::unique_ptr<TZugFeder> DiagramTension() {
  auto f = std::make_unique<TZugFeder>();
  TTensionPreInput in;
  in.Werkstoff = LstWerkstoff().FindByCode("02");
  in.Oese1 = f->Eye(Cell::Oese1).Oese;
  in.Oese2 = f->Eye(Cell::Oese2).Oese;
  in.De = 20;
  in.F0 = 5;
  in.F1 = 20;
  in.F2 = 45;
  in.s2 = 20;
  in.L0 = 60;
  EXPECT_TRUE(AcceptTensionPreInput(*f, in));
  return f;
}

// M2 2000 at 90°: the first point is the origin, which draws nothing.
inline std::unique_ptr<TSchenkelFeder> DiagramTorsion() {
  auto f = std::make_unique<TSchenkelFeder>();
  TTorsionPreInput in;
  in.Werkstoff = LstWerkstoff().FindByCode("02");
  in.De = 20;
  in.M2 = 2000;
  in.Alpha2 = 90;
  in.RH = 20;
  EXPECT_TRUE(AcceptTorsionPreInput(*f, in));
  return f;
}

}  // namespace dodovir::test
