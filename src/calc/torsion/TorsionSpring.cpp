// The torsion spring's defaults and its calculation: the point-2 load, the wire diameter, coils
// and rate chosen by the flags, point 1 and the final stage.
#include "calc/torsion/TorsionSpring.h"

#include <cmath>
#include <numbers>

#include "calc/common/Formulas.h"
#include "calc/common/WireDiameters.h"
#include "i18n/Language.h"
#include "model/Controls.h"
#include "model/Materials.h"
#include "model/Trace.h"

namespace dodovir {

namespace S = Cell::Schenkel;

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double DesignReserve = 0.9;    // design: Mn is M2 / 0.9
constexpr double RateConstant = 3666.6;  // cMa = E d^4 / (3666.6 D n)
constexpr double WireAccuracy = 0.0001;  // mm
constexpr int WirePasses = 30;

// Switches on at creation that no calculation reads.
constexpr int SwitchOnA = 3;
constexpr int SwitchOnB = 4;

double FourthPower(double x) { return x * x * x * x; }

}  // namespace

TSchenkelFeder::TSchenkelFeder() : TFeder(ArtSchenkel) {
  Float(Cell::tauFaktor).Value = 0.7;
  Bool(Cell::MitBeiwertQ).Value = true;
  Bool(Cell::Dauerfest).Value = false;
  Bool(SwitchOnA).Value = true;
  Bool(SwitchOnB).Value = true;
  SetCaptions();
  Meldungen.clear();
}

TSchenkelFeder::TSchenkelFeder(TFromFile, const std::string& fileName) : TSchenkelFeder() {
  LoadAs(fileName);
}

TSchenkelFeder::TSchenkelFeder(TFromClipboard, const std::vector<std::string>& lines, bool asNew)
    : TSchenkelFeder() {
  PasteAs(lines, asNew);
}

bool TSchenkelFeder::IsNachBaumass() {
  // In the dimension mode the coils may also follow from the body length Lk0 and d.
  return Given(Cell::d) && (Given(Cell::n) || Given(S::Lk0));
}

void TSchenkelFeder::InitLoadPoints() {
  if (Flag(Cell::NachBaumass)) {
    Lastpunkte = 0;
    return;
  }
  // A working point counts when its moment or its force is given.
  const bool point1 = Given(Cell::M1) || Given(Cell::F1);
  const bool point2 = Given(Cell::M2) || Given(Cell::F2);
  Lastpunkte = point1 && point2 ? 5 : point1 || point2 ? 4 : 0;
}

// --- shared steps -------------------------------------------------------------------------------

double TSchenkelFeder::LegBending(double force) const {
  const double RH = Val(S::RH), D = Val(Cell::D);
  const double stiffness = Val(Cell::E) * FourthPower(Val(Cell::d));
  if (stiffness == 0) return 0;
  return 97.37 * force * (4 * RH * RH - D * D) / stiffness;
}

double TSchenkelFeder::BendingFactor() const {
  const double RH = Val(S::RH), D = Val(Cell::D);
  const double stiffness = Val(Cell::E) * FourthPower(Val(Cell::d));
  if (stiffness == 0) return 1;
  return 1 + 97.37 * Val(S::cFa) * (4 * RH * RH - D * D) / stiffness;
}

void TSchenkelFeder::SetAdmissibleStress(const TWerkstoff& material) {
  Put(Cell::RmMin, material.RmMin(Val(Cell::d)));
  Put(S::SigmaZul, Val(Cell::tauFaktor) * Val(Cell::RmMin));
}

void TSchenkelFeder::SetStressLimitedMoment() {
  const double d = Val(Cell::d);
  Put(Cell::Mn, Pi * Val(S::SigmaZul) * d * d * d / 32);
}

bool TSchenkelFeder::SetGeometricRate() {
  const double D = Val(Cell::D), n = Val(Cell::n);
  if (D == 0 || n == 0) return false;
  Put(S::cMa, Val(Cell::E) * FourthPower(Val(Cell::d)) / (RateConstant * D * n));
  return true;
}

// --- Calculate ----------------------------------------------------------------------------------

bool TSchenkelFeder::Calculate(bool computeD, bool computeN) {
  if (Flag(Cell::NachBaumass)) return Solve(false, false);
  return Solve(computeD, computeN);
}

bool TSchenkelFeder::Solve(bool computeD, bool computeN) {
  StartCalculation();
  if (!ApplyMaterial()) return false;
  const TWerkstoff& material = *WSCtrl.Werkstoff;
  const double RH = Val(S::RH);
  if (RH == 0) return false;

  if (Given(Cell::M2)) {
    Put(Cell::F2, Val(Cell::M2) / RH);
    TraceAdd("M2 vorgegeben");
  } else if (Given(Cell::F2)) {
    Put(Cell::M2, Val(Cell::F2) * RH);
    TraceAdd("F2 vorgegeben");
  } else {
    Put(Cell::M2, 0);
    Put(Cell::F2, 0);
    TraceAdd("Default, nichts vorgegeben");
  }

  if (Flag(Cell::NachBaumass) && Given(S::Lk0)) {
    const double d = Val(Cell::d);
    const double pitch = d + WireAllowance(material.Klasse, d);
    if (pitch == 0) return false;
    Put(Cell::n, Val(S::Lk0) / pitch - 1);
  }

  if (!SolveWireAndRate(computeD, computeN)) return false;
  if (!SolvePoint1()) return false;

  if (DIN2076Combo != nullptr) {
    NextWireDiameter(material.Klasse, &DIN2076Combo->Items(), Val(Cell::d));
  }

  // The maximum point: the stress-limited moment without the correction factor's share.
  CalcStressFactor();
  const double q = Val(S::q);
  Put(Cell::Mn, q != 0 ? Val(Cell::Mn) / q : 0);
  Put(Cell::Fn, Val(Cell::Mn) / RH);
  Put(S::BetaN, LegBending(Val(Cell::Fn)));
  if (Val(S::cMa) == 0) return false;
  Put(S::AlphaN, Val(Cell::Mn) / Val(S::cMa) + Val(S::BetaN));

  // The rate the user meets at point 2 includes the leg bending, so it replaces the geometric one.
  const double alpha2 = Val(S::Alpha2);
  if (!Flag(Cell::NachBaumass) && alpha2 == 0) return false;
  if (alpha2 != 0) {
    Put(S::cMa, Val(Cell::M2) / alpha2);
    Put(S::cFa, Val(S::cMa) / RH);
  }

  CalcCommonResults();
  CheckResults();
  return true;
}

bool TSchenkelFeder::SolveWireAndRate(bool computeD, bool computeN) {
  const TWerkstoff& material = *WSCtrl.Werkstoff;
  const double RH = Val(S::RH);
  const double E = Val(Cell::E);
  // Point 2 gives the force rate cFa through the angle left after the leg bending.
  auto rateFromPoint2 = [&]() {
    Put(S::Beta2, LegBending(Val(Cell::F2)));
    const double twist = Val(S::Alpha2) - Val(S::Beta2);
    if (twist == 0) return false;
    Put(S::cFa, Val(Cell::F2) / twist);
    Put(S::cMa, Val(S::cFa) * RH);
    return true;
  };

  if (!computeN) {
    if (computeD) {
      // Rate inversion: the coils stay, d follows from the rate of point 2.
      if (E == 0 || Val(Cell::d) == 0) return false;
      if (!rateFromPoint2()) return false;
      const double x = RateConstant * Val(Cell::D) * Val(Cell::n) * Val(S::cMa) / E;
      Put(Cell::d, x > 0 ? FourthRoot(x) : 0);
      CalcDiameters();
    } else {
      // d and n known: the geometry gives the rate, point 2 the angle's load.
      CalcDiameters();
      if (!SetGeometricRate()) return false;
      Put(S::cFa, Val(S::cMa) / RH);
      if (E == 0 || Val(Cell::d) == 0) return false;
      const double y = BendingFactor();
      const double cFa = Val(S::cFa), alpha2 = Val(S::Alpha2);
      Put(Cell::F2, y != 0 ? cFa * alpha2 / y : cFa * alpha2);
      Put(Cell::M2, Val(Cell::F2) * RH);
      Put(S::Beta2, LegBending(Val(Cell::F2)));
    }
    SetAdmissibleStress(material);
    SetStressLimitedMoment();
    return true;
  }

  if (computeD) {
    Put(Cell::Mn, Val(Cell::M2) / DesignReserve);
    CalcDDraht();
  } else {
    CalcDiameters();
    SetAdmissibleStress(material);
    SetStressLimitedMoment();
  }
  if (E == 0 || Val(Cell::d) == 0) return false;
  if (!rateFromPoint2()) return false;
  const double D = Val(Cell::D), cMa = Val(S::cMa);
  if (D == 0 || cMa == 0) return false;
  Put(Cell::n, E * FourthPower(Val(Cell::d)) / (RateConstant * D * cMa));
  return true;
}

bool TSchenkelFeder::SolvePoint1() {
  const double RH = Val(S::RH), cMa = Val(S::cMa);
  if (RH == 0 || cMa == 0) return false;
  auto fromMoment = [&]() {
    Put(S::Beta1, LegBending(Val(Cell::F1)));
    Put(S::Alpha1, Val(Cell::M1) / cMa + Val(S::Beta1));
  };
  if (Given(Cell::M1)) {
    Put(Cell::F1, Val(Cell::M1) / RH);
    fromMoment();
  } else if (Given(Cell::F1)) {
    Put(Cell::M1, Val(Cell::F1) * RH);
    fromMoment();
  } else if (Given(S::Alpha1)) {
    if (Val(Cell::E) == 0 || Val(Cell::d) == 0) return false;
    const double y = BendingFactor();
    const double cFa = Val(S::cFa), alpha1 = Val(S::Alpha1);
    Put(Cell::F1, y != 0 ? cFa * alpha1 / y : cFa * alpha1);
    Put(Cell::M1, Val(Cell::F1) * RH);
    Put(S::Beta1, LegBending(Val(Cell::F1)));
  } else {
    for (int cell : {Cell::M1, Cell::F1, S::Alpha1, S::Beta1}) Put(cell, 0);
  }
  return true;
}

// --- wire diameter search -----------------------------------------------------------------------

bool TSchenkelFeder::CalcDDraht() {
  const TWerkstoff* material = WSCtrl.Werkstoff;
  if (material == nullptr) {
    Put(Cell::d, 0);
    return false;
  }
  const double mn = Val(Cell::Mn);
  double dc = Val(Cell::d) > 0 ? Val(Cell::d) : material->dMin;
  double result = 0;
  for (int pass = 1;; ++pass) {
    Put(Cell::d, dc);
    SetAdmissibleStress(*material);
    CalcDiameters();
    CalcStressFactor();
    const double sigmaZul = Val(S::SigmaZul);
    if (sigmaZul == 0) {
      result = 0;
      break;
    }
    const double x = 32 * mn * Val(S::q) / (Pi * sigmaZul);
    if (!(x >= 0)) {  // a negative moment or factor has no wire; NaN neither
      result = 0;
      break;
    }
    const double next = CubeRoot(x);
    result = next;
    if (pass >= WirePasses) {
      TraceAdd("CalcDDraht abgebrochen");
      break;
    }
    if (!(std::abs(next - dc) > WireAccuracy)) break;
    dc = next;
  }
  // A search that gave up leaves d = 0; Rm min, sigma zul and D still follow that d, and the
  // next division check ends the calculation.
  Put(Cell::d, result);
  SetAdmissibleStress(*material);
  CalcDiameters();
  CalcStressFactor();
  Put(Cell::Mn, mn * Val(S::q));
  return true;
}

}  // namespace dodovir
