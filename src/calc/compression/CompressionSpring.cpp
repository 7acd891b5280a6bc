// The compression spring's defaults and its calculation: the mode chosen from the Given flags,
// the wire diameter searches and the recalculation of a measured spring.
#include "calc/compression/CompressionSpring.h"

#include <cmath>
#include <numbers>

#include "calc/common/Formulas.h"
#include "calc/common/SpringFormulas.h"
#include "calc/common/WireDiameters.h"
#include "i18n/Language.h"
#include "model/Controls.h"
#include "model/Materials.h"
#include "model/Trace.h"

namespace dodovir {

namespace {

constexpr double Pi = std::numbers::pi;
// F2 is used when given, otherwise F1: with F2 = 90 N the design force Fn is 90 / 0.9 = 100 N, and
// CalcDDraht sizes the wire for that.
constexpr double DesignReserve = 0.9;    // design: Fn is the largest given force / 0.9
constexpr double PitchLimit = 0.7;       // St. must not exceed 0.7 Di
// Caps the number of wire diameter increases in Calculate, so the loop ends even while the pitch
// stays too large.
constexpr int DiameterIncreaseSteps = 89;

// One working point: its force, travel and length cells.
struct TPoint {
  int F, s, L;
};
// The working-point lambdas take these cell triples, so one code path serves either point, and the
// point that yields R can be swapped.
constexpr TPoint Point1{Cell::F1, Cell::s1, Cell::L1};
constexpr TPoint Point2{Cell::F2, Cell::s2, Cell::L2};

}  // namespace

TDruckFeder::TDruckFeder() : TFeder(ArtDruck) {
  Float(Cell::tauFaktor).Value = 0.5;
  Float(Cell::ntMinusN).Value = 2;
  Bool(Cell::Geschliffen).Value = true;
  SetCaptions();
  // Cleared last, so whatever the steps above left in Meldungen is dropped and a new spring starts
  // without messages.
  Meldungen.clear();
}

TDruckFeder::TDruckFeder(TFromFile, const std::string& fileName) : TDruckFeder() {
  // Delegation runs the defaults first, so the file is read into a fully defaulted spring.
  LoadAs(fileName);
}

TDruckFeder::TDruckFeder(TFromClipboard, const std::vector<std::string>& lines, bool asNew)
    : TDruckFeder() {
  PasteAs(lines, asNew);
}

void TDruckFeder::InitLoadPoints() {
  // Counts the given forces, 0 to 2: with only F2 given Lastpunkte is 1.
  Lastpunkte = static_cast<std::uint8_t>((Given(Cell::F1) ? 1 : 0) + (Given(Cell::F2) ? 1 : 0));
}

void TDruckFeder::UpdateInputMarks() {
  TFeder::UpdateInputMarks();
  // The user may always correct the number of end coils, given or not.
  TFloatCtrl& endCoils = Float(Cell::ntMinusN);
  const bool given = endCoils.Given;
  // Given is set only for UpdateEditState and restored at once, so the mode chosen in Solve still
  // sees the real flag.
  endCoils.Given = true;
  endCoils.UpdateEditState();
  endCoils.Given = given;
}

// --- Calculate ----------------------------------------------------------------------------------

bool TDruckFeder::Calculate(bool dComputed, bool design) {
  if (Flag(Cell::NachBaumass)) return Solve(false, false);
  bool ok = Solve(dComputed, design);
  // The stepping below runs only when d was searched and the pass succeeded.
  if (!ok || !dComputed) return ok;
  // Coils too open to coil: the next standard wire makes the spring stiffer per coil, so it
  // needs more coils and a smaller pitch.
  for (int step = 0; step < DiameterIncreaseSteps && PitchLimit * Val(Cell::Di) < Val(Cell::St);
       ++step) {
    const TWerkstoff* material = WSCtrl.Werkstoff;
    if (material == nullptr) break;
    const double d = Val(Cell::d);
    const double dn = NextWireDiameter(material->Klasse, nullptr, d);
    if (dn == 0 || dn == d) break;
    Put(Cell::d, dn);
    // dComputed false keeps the d just put instead of searching it again; a failed pass leaves the
    // raised d in place and reports false.
    ok = Solve(false, design);
    if (!ok) return false;
  }
  return ok;
}

bool TDruckFeder::Solve(bool dComputed, bool design) {
  StartCalculation();
  if (!ApplyMaterial()) return false;

  // With d and n known the rate follows from the geometry.
  if ((!dComputed && !design) || Flag(Cell::NachBaumass)) {
    CalcDiameters();
    const double d = Val(Cell::d), D = Val(Cell::D), n = Val(Cell::n);
    if (D == 0 || n == 0) return false;
    Put(Cell::R, SpringRate(Val(Cell::G), d, D, n));
    // A given R is kept; otherwise the given forces are rewritten to match the geometric rate.
    // Both points take precedence over one. Example: L1 = 40, L2 = 30, R = 2 N/mm and F1 = 10 N
    // give F2 = 30 N.
    if (!Given(Cell::R)) {
      const double R = Val(Cell::R);
      if (Given(Cell::F1) && Given(Cell::F2) && Given(Cell::L1) && Given(Cell::L2)) {
        Put(Cell::F2, (Val(Cell::L1) - Val(Cell::L2)) * R + Val(Cell::F1));
      } else if (Given(Cell::F2) && Given(Cell::L2) && Given(Cell::L0)) {
        Put(Cell::s2, Val(Cell::L0) - Val(Cell::L2));
        Put(Cell::F2, R * Val(Cell::s2));
      } else if (Given(Cell::F1) && Given(Cell::L1) && Given(Cell::L0)) {
        Put(Cell::s1, Val(Cell::L0) - Val(Cell::L1));
        Put(Cell::F1, R * Val(Cell::s1));
      } else if (Given(Cell::F2) && Given(Cell::s2)) {
        Put(Cell::F2, R * Val(Cell::s2));
      } else if (Given(Cell::F1) && Given(Cell::s1)) {
        Put(Cell::F1, R * Val(Cell::s1));
      }
    }
  }

  // With no length given, SolveBlock builds L0 up from the block length instead of taking it.
  const bool noLength = !Given(Cell::L0) && !Given(Cell::L1) && !Given(Cell::L2);
  // Set by SolveWorkingPoints when a given length fixes L0; SolveBlock then puts Ln at the block
  // limit Lc + Sa.
  bool lengthBound = false;
  if (!SolveWorkingPoints(noLength, lengthBound)) return false;
  if (!SolveMaximumForce(dComputed, design)) return false;

  // Example: n = 6.5 and nt-n = 2 give nt = 8.5.
  Put(Cell::nt, Val(Cell::n) + Val(Cell::ntMinusN));
  if (DIN2076Combo != nullptr) {
    // Only the list passed in matters here; the returned diameter is ignored.
    NextWireDiameter(WSCtrl.Werkstoff->Klasse, &DIN2076Combo->Items(), Val(Cell::d));
  }

  // SolveBlock divides by R, so a zero rate ends the pass here.
  if (Val(Cell::R) == 0) return false;
  SolveBlock(noLength, lengthBound);
  Put(Cell::Fc, Val(Cell::R) * Val(Cell::sc));

  CalcResultChain();
  if (noLength) TraceAdd("Keine Länge vorgegeben");
  CheckResults();
  return true;
}

bool TDruckFeder::SolveWorkingPoints(bool noLength, bool& lengthBound) {
  // Zeroes each listed cell.
  auto clear = [this](std::initializer_list<int> cells) {
    for (int cell : cells) Put(cell, 0);
  };
  // True only when every listed cell is given.
  auto given = [this](std::initializer_list<int> cells) {
    for (int cell : cells)
      if (!Given(cell)) return false;
    return true;
  };
  const double L0 = Val(Cell::L0);

  // R known: each point's force gives its travel or the other way round.
  auto byRate = [&](const TPoint& p) {
    const double R = Val(Cell::R);
    if (Given(p.F)) {
      if (R == 0) return false;
      Put(p.s, Val(p.F) / R);
    } else if (Given(p.s)) {
      Put(p.F, R * Val(p.s));
    } else {
      clear({p.F, p.s});
    }
    return true;
  };
  // Force and travel of point `a` give R; point `b` follows from its force or travel.
  auto fromTravel = [&](const TPoint& a, const TPoint& b) {
    // A zero travel of point a would divide by zero, so the pass fails instead.
    if (Val(a.s) == 0) return false;
    Put(Cell::R, Val(a.F) / Val(a.s));
    const double R = Val(Cell::R);
    if (Given(b.F)) {
      if (R == 0) return false;
      Put(b.s, Val(b.F) / R);
    } else if (Given(b.s)) {
      Put(b.F, R * Val(b.s));
    } else {
      clear({b.F, b.s});
    }
    return true;
  };
  // Force and length of point `a` with L0 give R; point `b` follows from force, travel or length.
  auto fromLength = [&](const TPoint& a, const TPoint& b) {
    // Example: L0 = 50, L2 = 30, F2 = 40 give s2 = 20 and R = 2; a given F1 = 10 then gives s1 = 5
    // and L1 = 45.
    Put(a.s, L0 - Val(a.L));
    if (Val(a.s) == 0) return false;
    Put(Cell::R, Val(a.F) / Val(a.s));
    const double R = Val(Cell::R);
    if (Given(b.F)) {
      if (R == 0) return false;
      Put(b.s, Val(b.F) / R);
      Put(b.L, L0 - Val(b.s));
    } else if (Given(b.s)) {
      Put(b.F, R * Val(b.s));
      Put(b.L, L0 - Val(b.s));
    } else if (Given(b.L)) {
      Put(b.s, L0 - Val(b.L));
      Put(b.F, R * Val(b.s));
    } else {
      clear({b.s, b.F, b.L});
    }
    return true;
  };
  // Only cells the user did not give are zeroed, so entries survive.
  auto defaults = [&]() {
    for (int cell : {Cell::F1, Cell::F2, Cell::s1, Cell::s2, Cell::R})
      if (!Given(cell)) Put(cell, 0);
  };

  if (noLength) {
    // Any length left from an earlier pass is dropped; R takes precedence, then point 2, then
    // point 1.
    clear({Cell::L0, Cell::L1, Cell::L2});
    if (Given(Cell::R)) return byRate(Point2) && byRate(Point1);
    if (given({Cell::F2, Cell::s2})) return fromTravel(Point2, Point1);
    if (given({Cell::F1, Cell::s1})) return fromTravel(Point1, Point2);
    defaults();
    return true;
  }

  // Stays true for the modes that have not put the lengths yet; those that did turn it off.
  bool lengthsFromTravels = true;
  if (Given(Cell::R)) {
    TraceAdd("R vorgegeben");
    if (!byRate(Point2) || !byRate(Point1)) return false;
    lengthBound = Given(Cell::L0) || Given(Cell::L2);
  } else if (Flag(Cell::NachBaumass)) {
    // R comes from the geometry already put in Solve; each point with a length gets travel and
    // force from it, and the others are cleared.
    const double R = Val(Cell::R);
    for (const TPoint& p : {Point2, Point1}) {
      if (Given(p.L)) {
        Put(p.s, L0 - Val(p.L));
        Put(p.F, Val(p.s) * R);
      } else {
        clear({p.s, p.F, p.L});
      }
    }
    lengthsFromTravels = false;
    lengthBound = true;
  } else if (given({Cell::F1, Cell::F2, Cell::L1, Cell::L2})) {
    TraceAdd("F1, F2 und L1, L2 sind vorgegeben");
    const double L1 = Val(Cell::L1), L2 = Val(Cell::L2);
    // Equal lengths would divide by zero.
    if (L1 == L2) return false;
    // Example: F1 = 10, F2 = 30, L1 = 40, L2 = 30 give R = 2, s2 = 15, s1 = 5 and L0 = 45.
    Put(Cell::R, (Val(Cell::F2) - Val(Cell::F1)) / (L1 - L2));
    const double R = Val(Cell::R);
    if (R == 0) return false;
    Put(Cell::s2, Val(Cell::F2) / R);
    Put(Cell::s1, Val(Cell::F1) / R);
    Put(Cell::L0, L2 + Val(Cell::s2));
    lengthsFromTravels = false;
    lengthBound = true;
  } else if (given({Cell::F2, Cell::L2, Cell::L0})) {
    TraceAdd("F2 und L2, L0 sind vorgegeben");
    if (!fromLength(Point2, Point1)) return false;
    lengthsFromTravels = false;
    lengthBound = true;
  } else if (given({Cell::F1, Cell::L1, Cell::L0})) {
    TraceAdd("F1 und L1, L0 sind vorgegeben");
    if (!fromLength(Point1, Point2)) return false;
    lengthsFromTravels = false;
    lengthBound = true;
  } else if (given({Cell::F2, Cell::s2})) {
    TraceAdd("F2 und s2 sind vorgegeben");
    if (!fromTravel(Point2, Point1)) return false;
    lengthBound = Given(Cell::L0) || Given(Cell::L2);
  } else if (given({Cell::F1, Cell::s1})) {
    TraceAdd("F1 und s1 sind vorgegeben");
    if (!fromTravel(Point1, Point2)) return false;
    lengthBound = Given(Cell::L0) || Given(Cell::L1);
  } else {
    TraceAdd("Default, nichts vorgegeben");
    defaults();
  }

  // One given length anchors the others, L0 first, then L2, then L1. Example: L2 = 30, s2 = 15, s1
  // = 5 give L0 = 45 and L1 = 40.
  if (lengthsFromTravels) {
    if (Given(Cell::L0)) {
      Put(Cell::L2, Val(Cell::L0) - Val(Cell::s2));
      Put(Cell::L1, Val(Cell::L0) - Val(Cell::s1));
    } else if (Given(Cell::L2)) {
      Put(Cell::L0, Val(Cell::L2) + Val(Cell::s2));
      Put(Cell::L1, Val(Cell::L0) - Val(Cell::s1));
    } else if (Given(Cell::L1)) {
      Put(Cell::L0, Val(Cell::L1) + Val(Cell::s1));
      Put(Cell::L2, Val(Cell::L0) - Val(Cell::s2));
    } else {
      clear({Cell::L0, Cell::L1, Cell::L2});
    }
    TraceAdd("Längen wurden berechnet");
  }
  return true;
}

bool TDruckFeder::SolveMaximumForce(bool dComputed, bool design) {
  const TWerkstoff& material = *WSCtrl.Werkstoff;
  auto stressLimitedForce = [this]() {
    Put(Cell::Fn, StressLimitedForce(Val(Cell::tauZul), Val(Cell::d), Val(Cell::D)));
  };
  auto coilsFromRate = [this]() {
    const double D = Val(Cell::D), R = Val(Cell::R);
    if (D == 0 || R == 0) return false;
    Put(Cell::n, ActiveCoils(Val(Cell::G), Val(Cell::d), D, R));
    return true;
  };

  // Not designing: d is searched from R and n, or taken as given, and Fn is the force the
  // admissible stress allows.
  if (!design) {
    if (dComputed) {
      CalcDDrahtRate();
    } else {
      CalcDiameters();
      SetAdmissibleStress(material);
    }
    if (Val(Cell::D) == 0) return false;
    stressLimitedForce();
    return true;
  }
  // Designing with d given: the stress-limited Fn, then n from R.
  if (!dComputed) {
    CalcDiameters();
    SetAdmissibleStress(material);
    if (Val(Cell::D) == 0) return false;
    stressLimitedForce();
    return coilsFromRate();
  }
  // Designing with d searched: Fn from F2, else F1, else 0, then d from Fn and n from R.
  double fn = Given(Cell::F2) ? Val(Cell::F2) : Given(Cell::F1) ? Val(Cell::F1) : 0;
  Put(Cell::Fn, fn / DesignReserve);
  CalcDDraht(Val(Cell::Fn));
  return coilsFromRate();
}

void TDruckFeder::SolveBlock(bool noLength, bool lengthBound) {
  const double R = Val(Cell::R);  // not 0: checked by Solve
  // With the Dauerfest flag Fn is divided by the stress factor: Fn = 120 N and k = 1.2 give 100 N.
  auto fatigueReserve = [this]() {
    if (!Flag(Cell::Dauerfest)) return;
    CalcStressFactor();
    // k is 0 only for w = -0.5, a spring that does not exist: Fn 0 then.
    const double k = Val(Cell::k);
    Put(Cell::Fn, k != 0 ? Val(Cell::Fn) / k : 0);
  };

  // Example: Lc = 20, Sa = 3, Fn = 100, R = 5 give Ln = 23, sn = 20, L0 = 43 and sc = 23.
  if (noLength) {
    fatigueReserve();
    CalcBlock();
    Put(Cell::Ln, Val(Cell::Lc) + Val(Cell::Sa));
    Put(Cell::Sa2, Val(Cell::Ln) - Val(Cell::Lc));
    Put(Cell::sn, Val(Cell::Fn) / R);
    Put(Cell::L0, Val(Cell::Ln) + Val(Cell::sn));
    Put(Cell::sc, Val(Cell::L0) - Val(Cell::Lc));
    const double L0 = Val(Cell::L0);
    // A point is given a length only when its force or travel was given; otherwise it gets 0.
    Put(Cell::L2, Given(Cell::F2) || Given(Cell::s2) ? L0 - Val(Cell::s2) : 0);
    Put(Cell::L1, Given(Cell::F1) || Given(Cell::s1) ? L0 - Val(Cell::s1) : 0);
    return;
  }

  CalcBlock();
  fatigueReserve();
  Put(Cell::sn, Val(Cell::Fn) / R);
  Put(Cell::Ln, Val(Cell::L0) - Val(Cell::sn));
  const double least = Val(Cell::Lc) + Val(Cell::Sa);
  // With a bound length Ln always moves to the limit. Example: L0 = 43, Lc = 20, Sa = 3, Fn = 150,
  // R = 5 give Ln = 13 ≤ 23, so Ln = 23, sn = 20 and Fn falls to 100.
  if (Val(Cell::Ln) <= least || lengthBound) {
    Put(Cell::Ln, least);
    Put(Cell::sn, Val(Cell::L0) - Val(Cell::Ln));
    Put(Cell::Fn, R * Val(Cell::sn));
  }
  Put(Cell::Sa2, Val(Cell::Ln) - Val(Cell::Lc));
  Put(Cell::sc, Val(Cell::L0) - Val(Cell::Lc));
}

void TDruckFeder::CalcResultChain() {
  CalcSpringIndex();
  CalcSlenderness();
  CalcStressFactor();
  CalcStresses();
  CalcPitch();
  CalcWire();
  CalcTestForces();
  CalcNaturalFrequency();
  CalcDiameterIncrease();
  CalcBuckling();
  CalcTolerances();
  CalcStroke();
}

// --- wire diameter searches ---------------------------------------------------------------------

bool TDruckFeder::CalcDDraht(double fn) {
  const TWerkstoff* material = WSCtrl.Werkstoff;
  // With no material, d is zeroed and the search is not run.
  if (material == nullptr) {
    Put(Cell::d, 0);
    return false;
  }
  IterateWire(*material, [this, fn](double, double coilDiameter) {
    // d = cbrt(8 D Fn / (π tauZul)): D = 20, Fn = 100, tauZul = 500 give x ≈ 10.19 and d ≈ 2.17. A
    // negative x yields -1 instead.
    const double x = 8 * coilDiameter * fn / (Pi * Val(Cell::tauZul));
    return x < 0 ? -1.0 : CubeRoot(x);
  });
  return true;
}

// --- control spring -----------------------------------------------------------------------------

bool TDruckFeder::CalcKontrolle() {
  if (!ApplyMaterial()) return false;
  CalcDiameters();
  SetAdmissibleStress(*WSCtrl.Werkstoff);
  const double d = Val(Cell::d), D = Val(Cell::D), n = Val(Cell::n);
  // A zero coil diameter or coil count would make the rate meaningless, so nothing is
  // recalculated.
  if (D == 0 || n == 0) return false;

  Put(Cell::R, SpringRate(Val(Cell::G), d, D, n));
  Put(Cell::nt, n + Val(Cell::ntMinusN));
  CalcBlock();
  Put(Cell::Ln, Val(Cell::Lc) + Val(Cell::Sa));
  const double R = Val(Cell::R);

  // Without L0 the spring is taken as long as the stress allows; with L0, Fn follows from the
  // travel down to Ln.
  if (Val(Cell::L0) <= 0) {
    Put(Cell::Fn, StressLimitedForce(Val(Cell::tauZul), d, D));
    if (Flag(Cell::Dauerfest)) {
      CalcStressFactor();
      const double k = Val(Cell::k);  // 0 only for w = -0.5: Fn 0 then
      Put(Cell::Fn, k != 0 ? Val(Cell::Fn) / k : 0);
    }
    Put(Cell::sn, R != 0 ? Val(Cell::Fn) / R : 0);
    // A travel that is not positive leaves L0 at 0.
    Put(Cell::L0, Val(Cell::sn) > 0 ? Val(Cell::Ln) + Val(Cell::sn) : 0);
  } else {
    Put(Cell::sn, Val(Cell::L0) - Val(Cell::Ln));
    Put(Cell::Fn, R * Val(Cell::sn));
  }

  const double L0 = Val(Cell::L0);
  Put(Cell::Sa2, Val(Cell::Ln) - Val(Cell::Lc));
  Put(Cell::sc, L0 - Val(Cell::Lc));
  Put(Cell::Fc, R * Val(Cell::sc));
  for (const TPoint& p : {Point1, Point2}) {
    // A point without a length, or with L0 unknown, gets travel and force 0.
    Put(p.s, L0 > 0 && Val(p.L) > 0 ? L0 - Val(p.L) : 0);
    Put(p.F, R * Val(p.s));
  }
  CalcResultChain();
  return false;
}

}  // namespace dodovir
