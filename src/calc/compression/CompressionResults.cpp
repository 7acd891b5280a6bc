// The compression spring's result formulas and the data it hands the diagrams: each result is
// its own step so that the calculation and the control spring run the same chain.
#include <cmath>
#include <numbers>

#include "calc/compression/CompressionSpring.h"
#include "calc/common/Formulas.h"
#include "calc/common/Goodman.h"
#include "calc/common/Relaxation.h"
#include "calc/common/SpringFormulas.h"
#include "calc/common/Tolerances.h"
#include "model/Materials.h"

namespace dodovir {

namespace {

constexpr double Pi = std::numbers::pi;
// Seating factors of the buckling check with their travel and length cells.
struct TSeating {
  // The seating factor ν of the buckling formula. CalcBuckling runs once per row and writes the
  // row's sK and LK cells.
  double Nu;
  int sK, LK;
};
constexpr TSeating Seatings[] = {
    {2, Cell::sK2, Cell::LK2},
    {1, Cell::sK1, Cell::LK1},
    {0.7, Cell::sK07, Cell::LK07},
    {0.5, Cell::sK05, Cell::LK05},
};

}  // namespace

void TDruckFeder::CalcSlenderness() {
  const double D = Val(Cell::D);
  // Example: L0 = 60 and D = 20 give a slenderness of 3. D = 0 gives 0 instead of dividing.
  Put(Cell::Slenderness, D != 0 ? Val(Cell::L0) / D : 0);
}

void TDruckFeder::CalcStressFactor() {
  // The spring index is recomputed first because k is derived from w.
  CalcSpringIndex();
  Put(Cell::k, StressCorrectionFactor(Val(Cell::w)));
}

void TDruckFeder::CalcStresses() {
  CalcStressFactor();
  const double d = Val(Cell::d), D = Val(Cell::D), k = Val(Cell::k);
  Put(Cell::tau1, ShearStress(Val(Cell::F1), d, D));
  Put(Cell::tau2, ShearStress(Val(Cell::F2), d, D));
  Put(Cell::tauN, ShearStress(Val(Cell::Fn), d, D));
  Put(Cell::tauC, ShearStress(Val(Cell::Fc), d, D));
  Put(Cell::tauK2, k * Val(Cell::tau2));
  // The stroke stress uses the force difference. Example: F1 = 100 and F2 = 300 with k = 1.2 rate
  // 1.2 * ShearStress(200, d, D).
  Put(Cell::tauKh, k * ShearStress(Val(Cell::F2) - Val(Cell::F1), d, D));

  // "Switch value 1" is the clamp: wires under 1 mm are rated with the 1 mm fatigue data, the
  // thinnest the tables hold, rather than getting no fatigue life at all.
  TGoodmanData goodman;
  // The fatigue limits are evaluated at the corrected lower stress and come back through
  // `goodman`. Its limits are read only after this call.
  Put(Cell::N, GoodmanEvaluate(WSCtrl.Werkstoff, Flag(Cell::Kugelgestrahlt), true,
                               k * Val(Cell::tau1), d, goodman));
  Put(Cell::tauKoZul, goodman.UpperLimit);
  Put(Cell::tauKhZul, goodman.StrokeLimit);

  const double tauZul = Val(Cell::tauZul);
  const double koZul = Val(Cell::tauKoZul), khZul = Val(Cell::tauKhZul);
  Put(Cell::Ratio2, tauZul != 0 ? Val(Cell::tau2) / tauZul : 0);
  Put(Cell::RatioN, tauZul != 0 ? Val(Cell::tauN) / tauZul : 0);
  Put(Cell::RatioC, tauZul != 0 ? Val(Cell::tauC) / tauZul : 0);
  Put(Cell::RatioK2, koZul != 0 ? Val(Cell::tauK2) / koZul : 0);
  Put(Cell::RatioKh, khZul != 0 ? Val(Cell::tauKh) / khZul : 0);
  // N is cleared only when both ratios are exceeded; if only one is exceeded, N is kept.
  if (Val(Cell::RatioK2) > RatioTolerance && Val(Cell::RatioKh) > RatioTolerance) Put(Cell::N, 0);
}

void TDruckFeder::CalcBlock() {
  const double d = Val(Cell::d), D = Val(Cell::D);
  const bool ground = Flag(Cell::Geschliffen);
  // Example: nt = 8 and d = 2 give Lc = 16 mm when ground and 19 mm when not.
  Put(Cell::Lc, (ground ? Val(Cell::nt) : Val(Cell::nt) + 1.5) * d);
  Put(Cell::Sa, d != 0 ? (0.0015 * D * D / d + 0.1 * d) * Val(Cell::n) : 0);
  // For a dynamic spring the minimum coil gap sum is raised by half. Example: 3 mm becomes 4.5 mm.
  if (Flag(Cell::Dauerfest)) Put(Cell::Sa, 1.5 * Val(Cell::Sa));
}

void TDruckFeder::CalcPitch() {
  Put(Cell::St, 0);
  Put(Cell::StW, 0);
  const double n = Val(Cell::n), d = Val(Cell::d);
  if (n == 0) return;
  const double L0 = Val(Cell::L0);
  // Example: L0 = 50, d = 2 and n = 6 give (50 - 3) / 6 ≈ 7.83 mm for ground ends. A zero n leaves
  // both cells at 0.
  Put(Cell::St, Flag(Cell::Geschliffen) ? (L0 - 1.5 * d) / n : (L0 - 3 * d) / n);
  PutPitchAngle();
}

// The wire length is the total coil count times the mean coil circumference.
void TDruckFeder::CalcWire() { PutWire(Val(Cell::nt) * Pi * Val(Cell::D)); }

void TDruckFeder::CalcTestForces() {
  Put(Cell::F03, 0.3 * Val(Cell::Fn));
  Put(Cell::F07, 0.7 * Val(Cell::Fn));
}

void TDruckFeder::CalcNaturalFrequency() { PutNaturalFrequency(); }

void TDruckFeder::CalcDiameterIncrease() {
  Put(Cell::Dec, 0);
  const double d = Val(Cell::d), D = Val(Cell::D), n = Val(Cell::n), L0 = Val(Cell::L0);
  if (D != 0 && n != 0) {
    const double S = Flag(Cell::Geschliffen) ? (L0 - d) / n : (L0 - 2.5 * d) / n;
    Put(Cell::Dec, 0.1 * (S * S - 0.8 * S * d - 0.2 * d * d) / D + Val(Cell::De));
  }
  const double t = CoilDiameterTolerance(Grade(Cell::GradAbm).Grade, Val(Cell::w), D);
  if (t > 0) {
    // Example: t = 0.2, Dec = 20 and Di = 16 give DhMin = 20.5 and DdMax = 15.6. When t is 0, both
    // cells are 0.
    Put(Cell::DhMin, t + Val(Cell::Dec) + 0.3);
    Put(Cell::DdMax, Val(Cell::Di) - t - 0.2);
  } else {
    Put(Cell::DhMin, 0);
    Put(Cell::DdMax, 0);
  }
}

void TDruckFeder::CalcBuckling() {
  const double L0 = Val(Cell::L0), D = Val(Cell::D), G = Val(Cell::G), E = Val(Cell::E);
  for (const TSeating& s : Seatings) {
    double sK = 0;
    const double q = E != 0 ? G / E : 0;
    // The excluded q values would divide by zero, in (1 - q) or in (q + 0.5).
    if (s.Nu != 0 && L0 != 0 && E != 0 && q != 1 && q != -0.5) {
      const double ratio = Pi * D / (s.Nu * L0);
      const double c = 1 - ratio * ratio * (1 - q) / (q + 0.5);
      // A negative c leaves sK at 0, and then LK is 0 as well.
      if (c >= 0) sK = (1 - std::sqrt(c)) * L0 * 0.5 / (1 - q);
    }
    Put(s.sK, sK);
    Put(s.LK, Val(s.sK) != 0 ? L0 - Val(s.sK) : 0);
  }
}

void TDruckFeder::CalcStroke() { Put(Cell::sh, std::abs(Val(Cell::s2) - Val(Cell::s1))); }

// --- diagram data -------------------------------------------------------------------------------

void TDruckFeder::GetCharacteristic(TCharacteristic& c) {
  // The characteristic is drawn through the four load points, using the rate R.
  FillCharacteristic(
      c, {{Cell::s1, Cell::F1}, {Cell::s2, Cell::F2}, {Cell::sn, Cell::Fn}, {Cell::sc, Cell::Fc}},
      0, Val(Cell::R));
}

int TDruckFeder::GetGoodmanData(TGoodmanData& data) {
  const double k = Val(Cell::k);
  // This is the same evaluation CalcStresses makes, so the diagram's limits match the reported
  // ones. The working point is then set to k * tau1 and k * tau2.
  const int cycles = GoodmanEvaluate(WSCtrl.Werkstoff, Flag(Cell::Kugelgestrahlt), true,
                                     k * Val(Cell::tau1), Val(Cell::d), data);
  data.Record.Lower = k * Val(Cell::tau1);
  data.Record.Upper = k * Val(Cell::tau2);
  return cycles;
}

int TDruckFeder::GetRelaxationData(TRelaxationData& data) {
  // The result is reset so that no curve or loss from an earlier call remains.
  data = TRelaxationData{};
  const double d = Val(Cell::d);
  TRelaxation& relaxation = Relaxation();
  relaxation.Init(WSCtrl.Werkstoff, d);
  data.Diameter = relaxation.SelectedDiameter();  // before a selection replaces it
  data.Temperatures = relaxation.Temperatures();
  data.Tau1 = Val(Cell::tau1);
  data.Tau2 = Val(Cell::tau2);
  data.TauN = Val(Cell::tauN);
  for (int t = 0; t < static_cast<int>(data.Temperatures.size()); ++t) {
    relaxation.SelectTemperature(t, false, d);
    // The relaxation is a percentage of the force. Example: 3 % at 200 N is a loss of 6 N.
    data.LossF1.push_back(relaxation.RelaxationAt(data.Tau1) * Val(Cell::F1) / 100);
    data.LossF2.push_back(relaxation.RelaxationAt(data.Tau2) * Val(Cell::F2) / 100);
    data.LossFn.push_back(relaxation.RelaxationAt(data.TauN) * Val(Cell::Fn) / 100);
  }
  // When the material has no relaxation temperatures the result is -1, and the loss lists stay
  // empty.
  return data.Temperatures.empty() ? -1 : 0;
}

}  // namespace dodovir
