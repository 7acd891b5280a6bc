// The tension spring's defaults and its calculation: the input case chosen from the Given flags,
// the wire diameter searches, the final stage and the recalculation of a measured spring.
#include "calc/tension/TensionSpring.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

#include "calc/common/Formulas.h"
#include "calc/common/SpringFormulas.h"
#include "calc/common/WireDiameters.h"
#include "i18n/Language.h"
#include "model/Controls.h"
#include "model/Eyes.h"
#include "model/Materials.h"
#include "model/Trace.h"

namespace dodovir {

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double DesignReserve = 0.9;  // design: Fn is the largest given force / 0.9

}  // namespace

// A new spring starts with a tau factor of 0.45, stress correction on, Dauerfest off and the "GD"
// shape at both ends; the file and clipboard constructors run this first and then load over it.
TZugFeder::TZugFeder() : TFeder(ArtZug) {
  Float(Cell::tauFaktor).Value = 0.45;
  Bool(Cell::MitBeiwertK).Value = true;
  Bool(Cell::Dauerfest).Value = false;
  TOese* germanEye = LstOese().FindByCode("GD");
  Eye(Cell::Oese1).Oese = germanEye;
  Eye(Cell::Oese2).Oese = germanEye;
  SetCaptions();
  Meldungen.clear();
}

TZugFeder::TZugFeder(TFromFile, const std::string& fileName) : TZugFeder() { LoadAs(fileName); }

TZugFeder::TZugFeder(TFromClipboard, const std::vector<std::string>& lines, bool asNew)
    : TZugFeder() {
  PasteAs(lines, asNew);
}

// Lastpunkte is 0 by dimensions or with no force given, 2 with both F1 and F2 given, and 3 with
// only one of them.
void TZugFeder::InitLoadPoints() {
  // Manufacturing compensation: L0, n and d absorb the tolerance once a force is fixed.
  if (Flag(Cell::NachBaumass)) {
    Lastpunkte = 0;
    return;
  }
  const int forces = (Given(Cell::F1) ? 1 : 0) + (Given(Cell::F2) ? 1 : 0);
  Lastpunkte = forces == 2 ? 2 : forces == 1 ? 3 : 0;
}

// Recognises the no-eye shape by its list code "KEINE", not by the type number that IsNoEye tests.
bool TZugFeder::IsKeine(const TOese* eye) { return TLstOese::CodeOf(eye) == "KEINE"; }

// --- Calculate ----------------------------------------------------------------------------------

bool TZugFeder::Calculate(bool computeD, bool computeN) {
  // By dimensions, d and n are inputs, so neither is searched, whatever the caller asked.
  const bool byDimensions = Flag(Cell::NachBaumass);
  if (byDimensions) computeD = computeN = false;
  StartCalculation();
  // Starts true; each case that places L0 from given lengths clears it, and only while it stays
  // true does FinishCalculation rebuild L0, L1 and L2 from the body and the eye heights.
  LengthsFollowEyes = true;
  // Put before any case runs, because both FinishCalculation and CalcKontrolle form nt as n +
  // ntMinusN.
  Put(Cell::ntMinusN, Val(Cell::Zug::NfW1) + Val(Cell::Zug::NfW2));
  if (!ApplyMaterial()) return false;

  const TOese* eye1 = Eye(Cell::Oese1).Oese;
  const TOese* eye2 = Eye(Cell::Oese2).Oese;
  // The no-eye shortcut needs each end either without a shape or with "KEINE"; it completes the
  // third of d, L0 and n before the rate is taken from them.
  if (byDimensions && (eye1 == nullptr || IsKeine(eye1)) && (eye2 == nullptr || IsKeine(eye2))) {
    SolveWithoutEyesByDimensions();
  }
  // The rate comes from d, D and n when neither d nor n is searched, and always by dimensions.
  const bool rateFromGeometry = (!computeD && !computeN) || byDimensions;
  if (rateFromGeometry && !SolveRateFromGeometry()) return false;
  // Only given lengths count; by dimensions the length cases run even when no length is given.
  const bool noLength = !Given(Cell::L0) && !Given(Cell::L1) && !Given(Cell::L2) && !byDimensions;
  if (!(noLength ? SolveWithoutLengths(rateFromGeometry) : SolveWithLengths(rateFromGeometry))) {
    return false;
  }
  if (!SolveWireAndCoils(computeD, computeN)) return false;
  FinishCalculation();
  return true;
}

// Example: d = 2 and L0 = 30 give n = 30/2 − 1 = 14; d = 2 and n = 14 give L0 = 30. With fewer
// than two of them given, the ungiven ones become 0.
void TZugFeder::SolveWithoutEyesByDimensions() {
  // Without eyes the spring is its body: L0 = (n + 1) d.
  const double d = Val(Cell::d), L0 = Val(Cell::L0), n = Val(Cell::n);
  if (Given(Cell::d) && Given(Cell::L0)) {
    Put(Cell::n, d != 0 ? L0 / d - 1 : 0);
  } else if (Given(Cell::d) && Given(Cell::n)) {
    Put(Cell::L0, (n + 1) * d);
  } else if (Given(Cell::L0) && Given(Cell::n)) {
    Put(Cell::d, n != -1 ? L0 / (n + 1) : 0);
  } else {
    ClearUngiven({Cell::d, Cell::L0, Cell::n});
  }
  // Without end pieces every coil springs and the body is the whole length.
  Put(Cell::nt, Val(Cell::n));
  Put(Cell::Zug::Lk, Val(Cell::L0));
  TraceAdd("Sonderfall: nach Baumaß und keine Ösen");
}

// Sets R from G, d, D and n; unless R is given, the first matching case then recomputes its force
// from that rate, e.g. F1 = 10, R = 0.5, L1 = 50, L2 = 70 give F2 = 10 + 0.5·20 = 20.
bool TZugFeder::SolveRateFromGeometry() {
  CalcDiameters();
  const double D = Val(Cell::D), n = Val(Cell::n);
  // Without D or n there is no rate, and the whole calculation fails.
  if (D == 0 || n == 0) return false;
  Put(Cell::R, SpringRate(Val(Cell::G), Val(Cell::d), D, n));
  if (Given(Cell::R)) return true;
  const double R = Val(Cell::R), F0 = Val(Cell::F0);
  if (AllGiven({Cell::F1, Cell::F2, Cell::L1, Cell::L2})) {
    Put(Cell::F2, Val(Cell::F1) + R * (Val(Cell::L2) - Val(Cell::L1)));
  } else if (AllGiven({Cell::F2, Cell::L2, Cell::L0})) {
    Put(Cell::s2, Val(Cell::L2) - Val(Cell::L0));
    Put(Cell::F2, F0 + R * Val(Cell::s2));
  } else if (AllGiven({Cell::F1, Cell::L1, Cell::L0})) {
    Put(Cell::s1, Val(Cell::L1) - Val(Cell::L0));
    Put(Cell::F1, F0 + R * Val(Cell::s1));
  } else if (AllGiven({Cell::F2, Cell::s2})) {
    Put(Cell::F2, F0 + R * Val(Cell::s2));
  } else if (AllGiven({Cell::F1, Cell::s1})) {
    Put(Cell::F1, F0 + R * Val(Cell::s1));
  }
  return true;
}

// --- the load cases -----------------------------------------------------------------------------

bool TZugFeder::AllGiven(std::initializer_list<int> cells) const {
  for (int cell : cells)
    if (!Given(cell)) return false;
  return true;
}

void TZugFeder::ClearUngiven(std::initializer_list<int> cells) {
  for (int cell : cells)
    if (!Given(cell)) Put(cell, 0);
}

void TZugFeder::ClearOpenLoads(bool rateFromGeometry) {
  ClearUngiven({Cell::F1, Cell::F2, Cell::s1, Cell::s2});
  // A spring of known d, D and n has its rate whether or not a working point was fixed; a rate
  // of 0 would be a wrong number, not a missing one.
  if (!rateFromGeometry) ClearUngiven({Cell::R});
}

// Completes one working point from R and F0: a given force yields its travel, a given travel
// yields F = F0 + R·s, and neither clears both; e.g. F0 = 5, R = 2, F = 25 give s = 10. Fails only
// on dividing by R = 0.
bool TZugFeder::ByRate(const TPoint& p) {
  const double R = Val(Cell::R), F0 = Val(Cell::F0);
  if (Given(p.F)) {
    if (R == 0) return false;
    Put(p.s, (Val(p.F) - F0) / R);
  } else if (Given(p.s)) {
    Put(p.F, F0 + R * Val(p.s));
  } else {
    Put(p.F, 0);
    Put(p.s, 0);
  }
  return true;
}

// Takes the rate through point a's force and travel, then completes point b; e.g. F0 = 5, F2 = 25,
// s2 = 10 give R = 2. Fails when the travel is 0.
bool TZugFeder::FromTravel(const TPoint& a, const TPoint& b) {
  if (Val(a.s) == 0) return false;
  Put(Cell::R, (Val(a.F) - Val(Cell::F0)) / Val(a.s));
  return ByRate(b);
}

// Gets a's travel from its length and L0, the rate from that travel, then b from whichever of
// force, travel or length is given; the lengths are then placed, so the eye adjustment is switched
// off.
bool TZugFeder::FromLength(const TPoint& a, const TPoint& b) {
  const double L0 = Val(Cell::L0), F0 = Val(Cell::F0);
  Put(a.s, Val(a.L) - L0);
  if (Val(a.s) == 0) return false;
  Put(Cell::R, (Val(a.F) - F0) / Val(a.s));
  const double R = Val(Cell::R);
  if (Given(b.F)) {
    if (R == 0) return false;
    Put(b.s, (Val(b.F) - F0) / R);
    Put(b.L, L0 + Val(b.s));
  } else if (Given(b.s)) {
    Put(b.F, R * Val(b.s) + F0);
    Put(b.L, L0 + Val(b.s));
  } else if (Given(b.L)) {
    Put(b.s, Val(b.L) - L0);
    Put(b.F, R * Val(b.s) + F0);
  } else {
    for (int cell : {b.s, b.F, b.L}) Put(cell, 0);
  }
  LengthsFollowEyes = false;
  return true;
}

// No length is given: the lengths are cleared, and the points come from R or from one force–travel
// pair, point 2 before point 1; otherwise the open loads are cleared.
bool TZugFeder::SolveWithoutLengths(bool rateFromGeometry) {
  for (int cell : {Cell::L0, Cell::L1, Cell::L2}) Put(cell, 0);
  bool ok = true;
  if (Given(Cell::R)) {
    ok = ByRate(Point2) && ByRate(Point1);
  } else if (Given(Cell::F2) && Given(Cell::s2)) {
    ok = FromTravel(Point2, Point1);
  } else if (Given(Cell::F1) && Given(Cell::s1)) {
    ok = FromTravel(Point1, Point2);
  } else {
    ClearOpenLoads(rateFromGeometry);
  }
  if (!ok) return false;
  TraceAdd("Keine Länge vorgegeben");
  return true;
}

// Takes the first case whose inputs are all given, in this order: R, by dimensions, both forces
// with both lengths, a force with its length and L0, a force with its travel, then nothing.
bool TZugFeder::SolveWithLengths(bool rateFromGeometry) {
  const bool anyLength = Given(Cell::L0) || Given(Cell::L1) || Given(Cell::L2);
  // A working point fixed by force and travel leaves the lengths to the travels, if one is given.
  auto lengthsFromTravels = [&]() {
    // Without any length there is nothing to place, so the eye adjustment stays on.
    if (!anyLength) return;
    LengthsFollowEyes = false;
    PrevCalc();
  };

  if (Given(Cell::R)) {
    if (Val(Cell::R) == 0 || !ByRate(Point2) || !ByRate(Point1)) return false;
    lengthsFromTravels();
    TraceAdd("R ist vorgegeben");
  } else if (Flag(Cell::NachBaumass)) {
    // R comes from the geometry here; e.g. L0 = 40, L2 = 60, F0 = 5, R = 2 give s2 = 20 and F2 =
    // 45.
    const double L0 = Val(Cell::L0), F0 = Val(Cell::F0), R = Val(Cell::R);
    for (const TPoint& p : {Point2, Point1}) {
      if (Given(p.L)) {
        Put(p.s, Val(p.L) - L0);
        Put(p.F, F0 + Val(p.s) * R);
      } else {
        for (int cell : {p.s, p.F, p.L}) Put(cell, 0);
      }
    }
    LengthsFollowEyes = false;
  } else if (AllGiven({Cell::F1, Cell::F2, Cell::L1, Cell::L2})) {
    const double L1 = Val(Cell::L1), L2 = Val(Cell::L2), F0 = Val(Cell::F0);
    if (L2 == L1) return false;
    // Example: F1 = 10, F2 = 30, L1 = 50, L2 = 60, F0 = 5 give R = 2, s2 = 12.5, s1 = 2.5 and L0 =
    // 47.5.
    Put(Cell::R, (Val(Cell::F2) - Val(Cell::F1)) / (L2 - L1));
    const double R = Val(Cell::R);
    if (R == 0) return false;
    Put(Cell::s2, (Val(Cell::F2) - F0) / R);
    Put(Cell::s1, (Val(Cell::F1) - F0) / R);
    Put(Cell::L0, L2 - Val(Cell::s2));
    LengthsFollowEyes = false;
    TraceAdd("F1, F2 und L1, L2 sind vorgegeben");
  } else if (AllGiven({Cell::F2, Cell::L2, Cell::L0})) {
    if (!FromLength(Point2, Point1)) return false;
    TraceAdd("F2 und L2, L0 sind vorgegeben");
  } else if (AllGiven({Cell::F1, Cell::L1, Cell::L0})) {
    if (!FromLength(Point1, Point2)) return false;
    TraceAdd("F1 und L1, L0 sind vorgegeben");
  } else if (AllGiven({Cell::F2, Cell::s2})) {
    if (!FromTravel(Point2, Point1)) return false;
    lengthsFromTravels();
    TraceAdd("F2 und s2 sind vorgegeben");
  } else if (AllGiven({Cell::F1, Cell::s1})) {
    if (!FromTravel(Point1, Point2)) return false;
    lengthsFromTravels();
    TraceAdd("F1 und s1 sind vorgegeben");
  } else {
    ClearOpenLoads(rateFromGeometry);
    TraceAdd("Default, nichts vorgegeben");
  }
  return true;
}

// Places the lengths once the travels are known; a point counts as fixed when two of its force,
// its travel and R are given, and point 2 takes precedence over point 1.
void TZugFeder::PrevCalc() {
  auto fixedBy = [this](const TPoint& p) {
    return (Given(p.F) && Given(p.s)) || (Given(p.F) && Given(Cell::R)) ||
           (Given(Cell::R) && Given(p.s));
  };
  // `a` is the fixed point, `b` the other one: a length given anywhere places both.
  auto place = [this](const TPoint& a, const TPoint& b) {
    // The other point gets a length only when its travel is not 0.
    auto other = [&]() { Put(b.L, Val(b.s) != 0 ? Val(Cell::L0) + Val(b.s) : 0); };
    if (Given(Cell::L0)) {
      Put(a.L, Val(Cell::L0) + Val(a.s));
      other();
    } else if (Given(a.L)) {
      Put(Cell::L0, Val(a.L) - Val(a.s));
      other();
    } else if (Given(b.L)) {
      // Only the other length is given: e.g. L1 = 55, s1 = 5, s2 = 20 give L0 = 50 and L2 = 70;
      // with s1 = 0, L0 and L2 stay 0.
      Put(Cell::L0, 0);
      Put(a.L, 0);
      if (Val(b.s) != 0) {
        Put(Cell::L0, Val(b.L) - Val(b.s));
        Put(a.L, Val(Cell::L0) + Val(a.s));
      }
    } else {
      for (int cell : {Cell::L0, Cell::L1, Cell::L2}) Put(cell, 0);
    }
  };
  if (fixedBy(Point2)) {
    place(Point2, Point1);
  } else if (fixedBy(Point1)) {
    place(Point1, Point2);
  } else {
    // With neither point fixed, only the ungiven lengths are cleared.
    ClearUngiven({Cell::L0, Cell::L1, Cell::L2});
    TraceAdd("PrevCalc: L1 ist vorgegeben");
  }
}

// --- wire and coils -----------------------------------------------------------------------------

bool TZugFeder::SolveWireAndCoils(bool computeD, bool computeN) {
  const TWerkstoff& material = *WSCtrl.Werkstoff;  // checked by Calculate
  auto geometry = [&]() {
    CalcDiameters();
    SetAdmissibleStress(material);
  };
  auto stressLimitedForce = [this]() {
    if (Val(Cell::D) == 0) return false;
    Put(Cell::Fn, StressLimitedForce(Val(Cell::tauZul), Val(Cell::d), Val(Cell::D)));
    return true;
  };

  // With n fixed, CalcDDraht(true) goes to CalcDDrahtRate to find d; otherwise d is given, and
  // only the diameters and admissible stress are set.
  if (!computeN) {
    if (computeD) {
      CalcDDraht(true);
    } else {
      geometry();
    }
    // A rate that no case fixed gives no d from the search and no travel to Fn: the spring
    // stays incomplete, as it does where n needs R.
    return stressLimitedForce() && Val(Cell::R) != 0;
  }
  // n is searched: Fn is F2 if given, else F1, divided by DesignReserve, e.g. F2 = 90 makes Fn =
  // 100, and d is sized for it.
  if (computeD) {
    const double fn = Given(Cell::F2) ? Val(Cell::F2) : Given(Cell::F1) ? Val(Cell::F1) : 0;
    Put(Cell::Fn, fn / DesignReserve);
    CalcDDraht(false);
  } else {
    geometry();
    if (!stressLimitedForce()) return false;
  }
  const double D = Val(Cell::D), R = Val(Cell::R);
  if (D == 0 || R == 0) return false;
  Put(Cell::n, ActiveCoils(Val(Cell::G), Val(Cell::d), D, R));
  return true;
}

// IterateWire hands each estimate and its coil diameter to the lambda, whose value is
// ∛(8·Fn·D·k/(π·tau zul)) for that estimate, or −1 when the radicand is negative.
bool TZugFeder::CalcDDraht(bool nGiven) {
  if (nGiven) return CalcDDrahtRate();
  const TWerkstoff* material = WSCtrl.Werkstoff;
  if (material == nullptr) {
    Put(Cell::d, 0);
    return false;
  }
  // The corrected stress at Fn reaches tau zul: k follows each estimate of d.
  IterateWire(*material, [this](double estimate, double coilDiameter) {
    Put(Cell::d, estimate);
    CalcDiameters();
    CalcStressFactor();
    const double x = 8 * Val(Cell::Fn) * coilDiameter * Val(Cell::k) / (Pi * Val(Cell::tauZul));
    return x < 0 ? -1.0 : CubeRoot(x);
  });
  CalcStressFactor();
  // Fn is multiplied by the final k here; FinishCalculation divides it by k again.
  Put(Cell::Fn, Val(Cell::Fn) * Val(Cell::k));
  return true;
}

// --- final stage --------------------------------------------------------------------------------

void TZugFeder::FinishCalculation() {
  // Example: n = 10 with NfW1 = NfW2 = 1.5 gives nt = 13.
  Put(Cell::nt, Val(Cell::n) + Val(Cell::ntMinusN));
  // Only when the DIN2076 list is present is the found d passed with the material class to
  // NextWireDiameter.
  if (DIN2076Combo != nullptr) {
    NextWireDiameter(WSCtrl.Werkstoff->Klasse, &DIN2076Combo->Items(), Val(Cell::d));
  }
  CalcStressFactor();
  // Fn held the force of the uncorrected stress limit; the corrected stress sets the limit.
  const double k = Val(Cell::k);  // 0 only for w = -0.5, a spring that does not exist
  Put(Cell::Fn, k != 0 ? Val(Cell::Fn) / k : 0);

  const double Di = Val(Cell::Di);
  for (const auto& [lh, eye] :
       {std::pair{Cell::Zug::LH1, Cell::Oese1}, std::pair{Cell::Zug::LH2, Cell::Oese2}}) {
    const TOese* shape = Eye(eye).Oese;
    // An eye height still 0 takes the shape's LHDi times Di, e.g. LHDi = 0.8 and Di = 10 give 8.
    if (Val(lh) == 0 && shape != nullptr) Put(lh, shape->LHDi * Di);
  }
  // Coil on coil, the body is (nt + 1)·d long: nt = 13 and d = 2 give Lk = 28.
  Put(Cell::Zug::Lk, (Val(Cell::nt) + 1) * Val(Cell::d));
  if (LengthsFollowEyes) AdjustLengthsToEyes();

  // Both ways through the coils stop without a rate; the guard only keeps the division safe.
  const double R = Val(Cell::R);
  Put(Cell::sn, R != 0 ? (Val(Cell::Fn) - Val(Cell::F0)) / R : 0);
  Put(Cell::Ln, Val(Cell::L0) + Val(Cell::sn));

  CalcResultChain();
  CheckResults();
}

// L0 becomes the body plus both eye heights, e.g. Lk = 28 with LH1 = LH2 = 8 gives 44; L1 and L2
// follow by their travels, and a travel of 0 leaves its length 0.
void TZugFeder::AdjustLengthsToEyes() {
  Put(Cell::L0, Val(Cell::Zug::Lk) + Val(Cell::Zug::LH1) + Val(Cell::Zug::LH2));
  const double L0 = Val(Cell::L0);
  Put(Cell::L2, Val(Cell::s2) != 0 ? Val(Cell::s2) + L0 : 0);
  Put(Cell::L1, Val(Cell::s1) != 0 ? Val(Cell::s1) + L0 : 0);
  TraceAdd("Laengen mit LH1 LH2 angepasst");
}

// The order matters: CalcStresses reads k from CalcStressFactor, which needs w, and CalcKontrolle
// runs the same chain.
void TZugFeder::CalcResultChain() {
  CalcEyePosition();
  CalcSpringIndex();
  CalcSlenderness();
  CalcStressFactor();
  CalcStresses();
  Put(Cell::St, Val(Cell::d));  // the body is wound close, coil on coil
  PutPitchAngle();
  // nt turns of mean diameter D give the wire length nt·π·D.
  PutWire(Val(Cell::nt) * Pi * Val(Cell::D));
  CalcInitialTensionGuides();
  CalcNaturalFrequency();
  CalcSleeveDiameter();
  CalcTolerances();
  CalcStroke();
}

// --- control spring -----------------------------------------------------------------------------

bool TZugFeder::CalcKontrolle() {
  // Recalculates from given d, D, n, L0 and lengths: the rate, coils, body length and Fn come from
  // the geometry, then each point's travel and force from its length.
  if (!ApplyMaterial()) return false;
  CalcDiameters();
  SetAdmissibleStress(*WSCtrl.Werkstoff);
  const double d = Val(Cell::d), D = Val(Cell::D), n = Val(Cell::n);
  if (D == 0 || n == 0) return false;

  Put(Cell::R, SpringRate(Val(Cell::G), d, D, n));
  Put(Cell::nt, n + Val(Cell::ntMinusN));
  Put(Cell::Zug::Lk, (Val(Cell::nt) + 1) * d);
  Put(Cell::Fn, StressLimitedForce(Val(Cell::tauZul), d, D));
  CalcStressFactor();
  const double k = Val(Cell::k);
  Put(Cell::Fn, k != 0 ? Val(Cell::Fn) / k : 0);

  const double R = Val(Cell::R), F0 = Val(Cell::F0), L0 = Val(Cell::L0);
  Put(Cell::sn, R != 0 ? (Val(Cell::Fn) - F0) / R : 0);
  Put(Cell::Ln, Val(Cell::sn) + L0);
  for (const TPoint& p : {Point1, Point2}) {
    // A point gets a travel only when L0 and its length are both positive; its force is F0 + R·s,
    // which is F0 alone for a travel of 0.
    Put(p.s, L0 > 0 && Val(p.L) > 0 ? Val(p.L) - L0 : 0);
    Put(p.F, R * Val(p.s) + F0);
  }
  CalcResultChain();
  return false;
}

}  // namespace dodovir
