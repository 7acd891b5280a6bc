// The tension spring's result formulas and the data it hands the diagrams: each result is its own
// step so that the calculation and the control spring run the same chain.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "calc/common/EyePosition.h"
#include "calc/common/Formulas.h"
#include "calc/common/Goodman.h"
#include "calc/common/SpringFormulas.h"
#include "calc/tension/TensionSpring.h"
#include "calc/common/Tolerances.h"
#include "model/Eyes.h"
#include "model/Materials.h"

namespace dodovir {

namespace {

constexpr double Pi = std::numbers::pi;

// Eyes a winding bench can bend while it winds in the initial tension: all but the hooks (6, 7)
// and the rolled-in hook and threaded bolt (9, 10).
bool BenchWindable(const TOese* eye) {
  if (eye == nullptr) return false;
  const int t = eye->Typ;
  return (t >= 1 && t <= 5) || t == 8 || (t >= 11 && t <= 14);
}

}  // namespace

void TZugFeder::CalcSlenderness() {
  const double D = Val(Cell::D);
  Put(Cell::Zug::Slenderness, D != 0 ? Val(Cell::Zug::Lk) / D : 0);
}

void TZugFeder::CalcStressFactor() {
  CalcSpringIndex();
  Put(Cell::k, Flag(Cell::MitBeiwertK) ? StressCorrectionFactor(Val(Cell::w)) : 1.0);
}

void TZugFeder::CalcStresses() {
  const double d = Val(Cell::d), D = Val(Cell::D), k = Val(Cell::k);
  Put(Cell::tau1, ShearStress(Val(Cell::F1), d, D));
  Put(Cell::tau2, ShearStress(Val(Cell::F2), d, D));
  Put(Cell::tauN, ShearStress(Val(Cell::Fn), d, D));
  Put(Cell::Zug::tauK0, k * ShearStress(Val(Cell::F0), d, D));
  Put(Cell::Zug::tauK1, k * Val(Cell::tau1));
  Put(Cell::Zug::tauK2, k * Val(Cell::tau2));
  Put(Cell::Zug::tauKn, k * Val(Cell::tauN));

  TGoodmanData goodman;
  Put(Cell::N, GetGoodmanData(goodman));
  Put(Cell::tauKoZul, goodman.UpperLimit);
  Put(Cell::tauKhZul, goodman.StrokeLimit);

  const double tauZul = Val(Cell::tauZul), koZul = Val(Cell::tauKoZul);
  Put(Cell::Zug::RatioK2, tauZul != 0 ? Val(Cell::Zug::tauK2) / tauZul : 0);
  Put(Cell::Zug::RatioKn, tauZul != 0 ? Val(Cell::Zug::tauKn) / tauZul : 0);
  Put(Cell::Zug::RatioK2Ko, koZul != 0 ? Val(Cell::Zug::tauK2) / koZul : 0);
  Put(Cell::Zug::RatioKhKh, 0);  // a tension spring has no stroke stress limit of its own
}

void TZugFeder::CalcNaturalFrequency() { PutNaturalFrequency(); }

void TZugFeder::CalcStroke() { Put(Cell::sh, std::abs(Val(Cell::s2) - Val(Cell::s1))); }

void TZugFeder::CalcEyePosition() {
  Put(Cell::Zug::OesenStellung,
      EyePosition(Eye(Cell::Oese1).Oese, Eye(Cell::Oese2).Oese, Val(Cell::n)));
}

void TZugFeder::CalcInitialTensionGuides() {
  Put(Cell::Zug::RichtkraftBank, 0);
  Put(Cell::Zug::RichtkraftAutomat, 0);
  const double d = Val(Cell::d), D = Val(Cell::D);
  if (d == 0 || D == 0) return;
  const double w = D / d;
  // The shear stress a machine or a bench can leave wound in, as a share of Rm min.
  const double base = Pi * d * d * d * Val(Cell::RmMin) / (8 * D);
  Put(Cell::Zug::RichtkraftAutomat, base * (0.075 - 0.00375 * w));
  if (BenchWindable(Eye(Cell::Oese1).Oese) && BenchWindable(Eye(Cell::Oese2).Oese)) {
    Put(Cell::Zug::RichtkraftBank, base * (0.135 - 0.00625 * w));
  }
}

void TZugFeder::CalcSleeveDiameter() {
  Put(Cell::DhMin, 0);
  const int grade = Grade(Cell::GradAbm).Grade;
  const double d = Val(Cell::d), Di = Val(Cell::Di), w = Val(Cell::w);
  const double tolerance = TensionCoilDiameterTolerance(grade, w, Val(Cell::D));
  const double e1 = EyeOffsetAllowance(Eye(Cell::Oese1).Oese, grade, Di, Val(Cell::Zug::LH1), d, w);
  const double e2 = EyeOffsetAllowance(Eye(Cell::Oese2).Oese, grade, Di, Val(Cell::Zug::LH2), d, w);
  if (e1 > 0 && e2 > 0 && tolerance > 0) {
    Put(Cell::DhMin, 2 * std::max(e1, e2) + Val(Cell::De) + tolerance + 0.3);
  }
}

// --- diagram data -------------------------------------------------------------------------------

void TZugFeder::GetCharacteristic(TCharacteristic& c) {
  FillCharacteristic(c, {{Cell::s1, Cell::F1}, {Cell::s2, Cell::F2}, {Cell::sn, Cell::Fn}},
                     Val(Cell::F0), Val(Cell::R));
}

int TZugFeder::GetGoodmanData(TGoodmanData& data) {
  // Tension springs are rated as wound: not shot-peened, thin wire without the 1 mm data.
  const double lower = Val(Cell::Zug::tauK1);
  const int cycles = GoodmanEvaluate(WSCtrl.Werkstoff, false, false, lower, Val(Cell::d), data);
  data.Record.Lower = lower;
  data.Record.Upper = Val(Cell::tau2) * Val(Cell::k);
  return cycles;
}

}  // namespace dodovir
