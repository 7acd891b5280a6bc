// The torsion spring's result formulas, shared by the calculation and the control spring, the
// recalculation of a measured spring and the data it hands the diagrams.
#include <cmath>
#include <numbers>

#include "calc/common/Formulas.h"
#include "calc/common/Goodman.h"
#include "calc/common/Tolerances.h"
#include "calc/torsion/TorsionSpring.h"
#include "calc/common/WireDiameters.h"
#include "model/Materials.h"

namespace dodovir {

namespace S = Cell::Schenkel;

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double MandrelClearance = 0.95;  // the mandrel stays 5 % below the loaded Di

}  // namespace

void TSchenkelFeder::CalcSlenderness() {
  const double D = Val(Cell::D);
  Put(S::Slenderness, D != 0 ? Val(S::Lk0) / D : 0);
}

void TSchenkelFeder::CalcStressFactor() {
  CalcSpringIndex();
  const double w = Val(Cell::w);
  Put(S::q, Flag(Cell::MitBeiwertQ) && w != 0.75 ? (w + 0.07) / (w - 0.75) : 1.0);
}

void TSchenkelFeder::CalcStresses() {
  const double d = Val(Cell::d), q = Val(S::q);
  Put(S::SigmaQ1, BendingStress(Val(Cell::M1), d) * q);
  Put(S::SigmaQ2, BendingStress(Val(Cell::M2), d) * q);
  Put(S::SigmaQn, BendingStress(Val(Cell::Mn), d) * q);
  Put(S::RatioQ2, 0);
  Put(S::RatioQn, 0);
  const double sigmaZul = Val(S::SigmaZul);
  if (sigmaZul != 0) {
    Put(S::RatioQ2, Val(S::SigmaQ2) / sigmaZul);
    Put(S::RatioQn, Val(S::SigmaQn) / sigmaZul);
  }
}

void TSchenkelFeder::CalcNaturalFrequency() { Put(Cell::fe, 0); }

void TSchenkelFeder::CalcStroke() {
  Put(S::WorkingAngle, std::abs(Val(S::Alpha2) - Val(S::Alpha1)));
}

void TSchenkelFeder::CalcBodyLengths() {
  const double d = Val(Cell::d), n = Val(Cell::n);
  const TWerkstoff* material = WSCtrl.Werkstoff;
  // Coils lie on each other: each takes d plus the wire's upper allowance, one more for the ends.
  const double a = d + (material != nullptr ? WireAllowance(material->Klasse, d) : 0);
  auto twisted = [&](double alpha) { return a * (n + 1 + alpha / 360); };
  Put(S::Lk0, (n + 1) * a);
  Put(S::Lk2, Val(S::Alpha2) != 0 ? twisted(Val(S::Alpha2)) : 0);
  Put(S::Lkn, twisted(Val(S::AlphaN)));
  Put(S::Lk1, Val(S::Alpha1) != 0 ? twisted(Val(S::Alpha1)) : 0);
}

void TSchenkelFeder::CalcLegPosition() {
  double whole = 0;
  Put(S::Alpha, std::modf(Val(Cell::n), &whole) * 360);
}

void TSchenkelFeder::CalcPitch() {
  Put(Cell::St, 0);
  Put(Cell::StW, 0);
  Put(Cell::St, Val(Cell::d));
  const double D = Val(Cell::D);
  if (D != 0) Put(Cell::StW, std::atan(Val(Cell::St) / (Pi * D)) * 180 / Pi);
}

void TSchenkelFeder::CalcWire() {
  const double d = Val(Cell::d);
  Put(Cell::lDraht, Val(Cell::n) * Pi * Val(Cell::D) + Val(S::LSH) + Val(S::LSR));
  const TWerkstoff* material = WSCtrl.Werkstoff;
  Put(Cell::mDraht,
      material != nullptr ? d * d * Pi / 4 * Val(Cell::lDraht) * material->Dichte / 1000 : 0);
}

void TSchenkelFeder::CalcLoadedDiameters() {
  const double d = Val(Cell::d), D = Val(Cell::D), n = Val(Cell::n);
  // Twisting closes the coils: n coils over the angle share the length of n + alpha / 360.
  // Where that count is 0 the spring has wound shut: no diameter.
  auto closed = [n](double diameter, double alpha) {
    const double coils = n + alpha / 360;
    return coils != 0 ? diameter * n / coils : 0.0;
  };
  Put(S::Di2, 0);
  Put(S::De2, 0);
  if (n > 0 && n + Val(S::Alpha2) / 360 != 0) {
    // The loaded mean diameter less or plus one wire diameter.
    const double mean = closed(D, Val(S::Alpha2));
    Put(S::Di2, mean - d);
    Put(S::De2, mean + d);
  }
  const double A = std::abs(TorsionCoilDiameterTolerance(Grade(Cell::GradAbm).Grade, d, D));
  const double mandrel = Val(Cell::Di) - A;
  Put(S::DdAlpha1, Val(S::Alpha1) != 0 ? closed(mandrel, Val(S::Alpha1)) * MandrelClearance : 0);
  Put(S::DdAlpha2, closed(mandrel, Val(S::Alpha2)) * MandrelClearance);
  Put(S::DdAlphaN, closed(mandrel, Val(S::AlphaN)) * MandrelClearance);
}

void TSchenkelFeder::CalcCommonResults() {
  CalcBodyLengths();
  CalcLegPosition();
  CalcSpringIndex();
  CalcSlenderness();
  CalcStressFactor();
  CalcStresses();
  CalcPitch();
  CalcWire();
  CalcNaturalFrequency();
  CalcLoadedDiameters();
  CalcTolerances();
  CalcStroke();
}

// --- control spring -----------------------------------------------------------------------------

bool TSchenkelFeder::CalcKontrolle() {
  if (!ApplyMaterial()) return false;
  CalcDiameters();
  SetAdmissibleStress(*WSCtrl.Werkstoff);
  SetStressLimitedMoment();
  CalcStressFactor();
  const double q = Val(S::q);
  Put(Cell::Mn, q != 0 ? Val(Cell::Mn) / q : 0);
  if (!SetGeometricRate()) return false;

  const double RH = Val(S::RH);
  if (RH == 0) return false;
  const double cMa = Val(S::cMa), mn = Val(Cell::Mn);
  Put(Cell::Fn, mn / RH);
  Put(S::cFa, cMa / RH);
  Put(S::AlphaN, cMa != 0 ? mn / cMa : 0);

  // A measured spring is judged by its geometric rate alone, without leg bending.
  auto point = [&](int alpha, int M, int F) {
    if (Val(alpha) != 0) {
      Put(M, Val(alpha) * cMa);
      Put(F, Val(M) / RH);
    } else {
      Put(M, 0);
      Put(F, 0);
    }
  };
  point(S::Alpha1, Cell::M1, Cell::F1);
  point(S::Alpha2, Cell::M2, Cell::F2);

  CalcCommonResults();
  return false;
}

// --- diagram data -------------------------------------------------------------------------------

void TSchenkelFeder::GetCharacteristic(TCharacteristic& c) {
  const int points[3][2] = {{S::Alpha1, Cell::M1}, {S::Alpha2, Cell::M2}, {S::AlphaN, Cell::Mn}};
  c = TCharacteristic{};
  for (int i = 0; i < 3; ++i) {
    c.X[i] = Val(points[i][0]);
    c.Y[i] = Val(points[i][1]);
    c.Label += Float(points[i][0]).Symbol + ":" + Float(points[i][1]).Symbol + ";";
  }
  // The fourth point is the origin, which the diagram does not draw.
  c.A = 0;
  c.B = Val(S::cMa);
}

int TSchenkelFeder::GetGoodmanData(TGoodmanData& data) {
  data = TGoodmanData{};  // no fatigue data for torsion springs
  return 0;
}

}  // namespace dodovir
