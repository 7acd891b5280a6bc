// What every completed spring must satisfy whatever its inputs: the relations an engineer checks
// on the drawing (diameters, lengths and travels, forces on the rate line, block length, wire
// length and weight, stresses from the loads). An identity that a message of the checks explains
// names that message; any other break is a fault.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iomanip>
#include <numbers>
#include <sstream>
#include <string>
#include <tuple>

#include "calc/common/WireDiameters.h"
#include "calc/compression/CompressionSpring.h"
#include "calc/tension/TensionSpring.h"
#include "calc/torsion/TorsionSpring.h"
#include "i18n/Language.h"
#include "model/Feder.h"
#include "model/Materials.h"

namespace dodovir::test {

// How a spring was calculated: the two flags Calculate got and what it returned.
struct TCalculated {
  bool First = false;
  bool Second = false;
  bool Completed = false;
};

// A message that explains why an identity does not hold: its code and, for the code 0 that
// several checks share, its text.
struct TExcuse {
  int Code = 0;
  std::string Text;  // empty: any message with the code
};

// The identities of one spring: each failure names the identity, both sides, the tolerance and the
// spring's messages, once per spring.
class TIdentityCheck {
public:
  // Rounding of a few double operations, relative to the largest magnitude involved: a slip of a
  // term (a d, a coil) is far above it.
  static constexpr double Rounding = 1e-9;
  // Beyond these magnitudes a spring's formulas leave the range of double on the way.
  static constexpr double Smallest = 1e-30, Largest = 1e30;

  TIdentityCheck(const TFeder& f, std::string what) : F_(f), What_(std::move(what)) {
    // Far from any spring the formulas' products leave the range of double and lose their digits
    // (d^4 of 1e-300 is 0); such springs keep only the finite-cells check.
    for (int cell = Cell::FirstFloat; cell <= Cell::LastFloat; ++cell) {
      const double v = std::abs(f.Val(cell));
      if (v != 0 && (v < Smallest || v > Largest)) Skipped_ = true;
    }
    // Without a wire or a coil there is no spring to draw; the checks only call its index small.
    if (!(f.Val(Cell::d) > 0 && f.Val(Cell::D) > 0)) Skipped_ = true;
  }

  // a = b, within rounding of the largest of a, b and the `terms` they were formed from.
  void Equal(const char* name, double a, double b, std::initializer_list<double> terms = {},
             std::initializer_list<TExcuse> excuses = {}) {
    double scale = std::max(std::abs(a), std::abs(b));
    for (double t : terms) scale = std::max(scale, std::abs(t));
    if (Skipped_ || !Finite(a, b, terms)) return;  // overflow: the cell holds 0, "no value"
    const double tolerance = Rounding * scale;
    if (std::abs(a - b) <= tolerance) return;
    Fail(name, a, "=", b, tolerance, excuses);
  }

  // a <= b, within rounding of the same magnitudes.
  void AtMost(const char* name, double a, double b, std::initializer_list<double> terms = {},
              std::initializer_list<TExcuse> excuses = {}) {
    double scale = std::max(std::abs(a), std::abs(b));
    for (double t : terms) scale = std::max(scale, std::abs(t));
    if (Skipped_ || !Finite(a, b, terms)) return;
    const double tolerance = Rounding * scale;
    if (a <= b + tolerance) return;
    Fail(name, a, "<=", b, tolerance, excuses);
  }

  bool Ok() const { return Ok_; }

  // The shared messages, in the language of the checks.
  static TExcuse Negative() {
    return {0, Translate(12000, "Ungültige Ergebnisse (negative Werte)")};
  }
  // "a größer b" of two cells, joined from their captions (`symbols`: from their symbols).
  TExcuse Larger(int a, int b, int code, bool symbols = false) const {
    const auto& name = [&](int cell) -> const std::string& {
      return symbols ? F_.Float(cell).Symbol : F_.Float(cell).Caption;
    };
    return {code, name(a) + " " + Translate(12003, "größer") + " " + name(b)};
  }

private:
  static bool Finite(double a, double b, std::initializer_list<double> terms) {
    if (!std::isfinite(a) || !std::isfinite(b)) return false;
    for (double t : terms)
      if (!std::isfinite(t)) return false;
    return true;
  }

  bool Excused(std::initializer_list<TExcuse> excuses) const {
    for (const TExcuse& e : excuses) {
      for (const TMeldung& m : F_.Meldungen) {
        if (m.Code == e.Code && (e.Text.empty() || m.Text == e.Text)) return true;
      }
    }
    return false;
  }

  void Fail(const char* name, double a, const char* relation, double b, double tolerance,
            std::initializer_list<TExcuse> excuses) {
    if (Excused(excuses) || !Ok_) return;
    Ok_ = false;
    std::ostringstream messages;
    for (const TMeldung& m : F_.Meldungen) messages << " [" << m.Code << "] " << m.Text << ";";
    std::ostringstream given;
    given << std::setprecision(17);
    for (int cell = Cell::FirstFloat; cell <= Cell::LastFloat; ++cell) {
      if (F_.Given(cell)) given << " " << F_.Float(cell).Symbol << "=" << F_.Val(cell);
    }
    ADD_FAILURE() << What_ << ": " << name << " fails: " << std::setprecision(17) << a << " "
                  << relation << " " << b << " (tolerance " << tolerance
                  << "); messages:" << (F_.Meldungen.empty() ? " none" : messages.str())
                  << " given:" << given.str();
  }

  const TFeder& F_;
  std::string What_;
  bool Ok_ = true;
  bool Skipped_ = false;
};

namespace identities {

constexpr double Pi = std::numbers::pi;

inline double Fraction(double x) {
  double whole = 0;
  return std::modf(x, &whole);
}

// Diameters, index, strength and wire weight, which all three types share.
inline void Shared(TIdentityCheck& c, const TFeder& f, int stressCell) {
  const double d = f.Val(Cell::d), Di = f.Val(Cell::Di), D = f.Val(Cell::D), De = f.Val(Cell::De);
  c.Equal("De - Di = 2 d", De - Di, 2 * d, {De, Di});
  c.Equal("D = (De + Di) / 2", D, (De + Di) / 2, {De, Di});
  c.Equal("w = D / d", f.Val(Cell::w), D / d);
  // Rm min belongs to the d the spring ends with, not to an estimate on the way.
  const TWerkstoff& material = *f.WSCtrl.Werkstoff;
  c.Equal("Rm min = Rm(d)", f.Val(Cell::RmMin), material.RmMin(d));
  c.Equal("admissible stress = ratio * Rm min", f.Val(stressCell),
          f.Val(Cell::tauFaktor) * f.Val(Cell::RmMin));
  const double length = f.Val(Cell::lDraht);
  c.Equal("wire mass = wire length * area * density", f.Val(Cell::mDraht),
          length * (Pi / 4 * d * d) * material.Dichte / 1000, {Pi / 4 * d * d * length});
  c.Equal("tolerance Di = tolerance D", f.Val(Cell::TolDi), f.Val(Cell::TolD));
  c.Equal("tolerance De = tolerance D", f.Val(Cell::TolDe), f.Val(Cell::TolD));
}

// The largest magnitude among the cells.
inline double LargestOf(const TFeder& f, std::initializer_list<int> cells) {
  double largest = 0;
  for (int cell : cells) largest = std::max(largest, std::abs(f.Val(cell)));
  return largest;
}

// Shear stress of a force in a coil of mean diameter D.
inline double Shear(double F, double d, double D) { return 8 * D * F / (Pi * d * d * d); }

}  // namespace identities

// The compression spring. `how` tells which flags it was calculated with: while d follows from the
// rate and the coils, the search leaves d within its accuracy, so the rate is not exact there.
inline bool ExpectSpringIdentities(const TDruckFeder& f, const TCalculated& how,
                                   const std::string& what) {
  using namespace identities;
  if (!how.Completed) return true;
  TIdentityCheck c(f, "compression spring" + what);
  Shared(c, f, Cell::tauZul);
  const double d = f.Val(Cell::d), D = f.Val(Cell::D), De = f.Val(Cell::De), Di = f.Val(Cell::Di);
  const double n = f.Val(Cell::n), nt = f.Val(Cell::nt), R = f.Val(Cell::R);
  const double L0 = f.Val(Cell::L0), L1 = f.Val(Cell::L1), L2 = f.Val(Cell::L2);
  const double Ln = f.Val(Cell::Ln), Lc = f.Val(Cell::Lc);
  const bool ground = f.Flag(Cell::Geschliffen);
  const TExcuse negative = TIdentityCheck::Negative();
  const TExcuse fewCoils{5, ""};  // n < 2, also a negative n
  const TExcuse beyondFn{8, ""};  // F2 or F1 above Fn

  // Lengths and travels are sums of each other: their rounding follows the largest of them.
  const double ls = LargestOf(f, {Cell::L0, Cell::L1, Cell::L2, Cell::Ln, Cell::Lc, Cell::s1,
                                  Cell::s2, Cell::sn, Cell::sc, Cell::Sa});
  c.Equal("nt = n + (nt - n)", nt, n + f.Val(Cell::ntMinusN), {n});
  c.Equal("Lc = (nt [+ 1.5]) d", Lc, (ground ? nt : nt + 1.5) * d);
  c.Equal("sc = L0 - Lc", f.Val(Cell::sc), L0 - Lc, {ls});
  c.Equal("sn = L0 - Ln", f.Val(Cell::sn), L0 - Ln, {ls});
  c.Equal("Sa2 = Ln - Lc", f.Val(Cell::Sa2), Ln - Lc, {ls});
  c.AtMost("Sa <= Sa2 (Ln keeps the least coil gaps)", f.Val(Cell::Sa), f.Val(Cell::Sa2), {ls});

  // The lengths of the drawing from the block up; a length 0 is a point without a value.
  c.AtMost("Lc <= Ln", Lc, Ln, {ls}, {negative, fewCoils});
  c.AtMost("Ln <= L0", Ln, L0, {ls}, {negative});
  const TExcuse f1AboveF2 = c.Larger(Cell::F1, Cell::F2, 0, true);
  if (L2 != 0) {
    c.Equal("s2 = L0 - L2", f.Val(Cell::s2), L0 - L2, {ls});
    c.AtMost("Ln <= L2", Ln, L2, {ls}, {negative, beyondFn});
    c.AtMost("L2 <= L0", L2, L0, {ls}, {negative});
  }
  if (L1 != 0) {
    c.Equal("s1 = L0 - L1", f.Val(Cell::s1), L0 - L1, {ls});
    c.AtMost("Ln <= L1", Ln, L1, {ls}, {negative, beyondFn});
    c.AtMost("L1 <= L0", L1, L0, {ls}, {negative});
  }
  if (L1 != 0 && L2 != 0) c.AtMost("L2 <= L1", L2, L1, {ls}, {negative, f1AboveF2});

  // Every working point lies on the rate line through the origin.
  for (const auto& [s, F, name] : {std::tuple{Cell::s1, Cell::F1, "F1 = R s1"},
                                   std::tuple{Cell::s2, Cell::F2, "F2 = R s2"},
                                   std::tuple{Cell::sn, Cell::Fn, "Fn = R sn"},
                                   std::tuple{Cell::sc, Cell::Fc, "Fc = R sc"}}) {
    c.Equal(name, f.Val(F), R * f.Val(s), {R * ls});
  }
  const bool dFromRate = how.First && !how.Second && !f.Flag(Cell::NachBaumass);
  if (!dFromRate && n != 0) {
    // Forces and lengths given at both points pass the rate through (F2 - F1) / (L1 - L2), which
    // keeps only the digits of F1 that the difference leaves.
    const double throughForces = L1 != L2 ? f.Val(Cell::F1) / (L1 - L2) : 0;
    c.Equal("R = G d^4 / (8 D^3 n)", R, f.Val(Cell::G) * d * d * d * d / (8 * D * D * D * n),
            {throughForces});
  }

  for (const auto& [F, tau, name] : {std::tuple{Cell::F1, Cell::tau1, "tau 1 from F1"},
                                     std::tuple{Cell::F2, Cell::tau2, "tau 2 from F2"},
                                     std::tuple{Cell::Fn, Cell::tauN, "tau n from Fn"},
                                     std::tuple{Cell::Fc, Cell::tauC, "tau c from Fc"}}) {
    c.Equal(name, f.Val(tau), Shear(f.Val(F), d, D));
  }
  c.Equal("tau k2 = k tau 2", f.Val(Cell::tauK2), f.Val(Cell::k) * f.Val(Cell::tau2));

  if (n != 0) {
    c.Equal("St. from L0", f.Val(Cell::St), (L0 - (ground ? 1.5 : 3) * d) / n, {L0 / n});
  }
  c.Equal("wire length = nt pi D", f.Val(Cell::lDraht), nt * Pi * D);
  c.Equal("sh = |s2 - s1|", f.Val(Cell::sh), std::abs(f.Val(Cell::s2) - f.Val(Cell::s1)),
          {f.Val(Cell::s1), f.Val(Cell::s2)});

  // Mandrel, spring and sleeve: the sleeve clears the spring at block, the mandrel its inside.
  // The coils grow at block while the pitch (L0 less the ends, per coil) is at least d: with at
  // least one inactive coil that holds down to L0 = Lc, and below Lc sc is negative.
  if (D > 0 && n > 0 && f.Val(Cell::ntMinusN) >= 1) {
    c.AtMost("De <= Dec", De, f.Val(Cell::Dec), {D}, {negative});
  }
  if (f.Val(Cell::DhMin) != 0) {
    c.AtMost("Dec < Dh min", f.Val(Cell::Dec), f.Val(Cell::DhMin));
    c.AtMost("Dd max < Di", f.Val(Cell::DdMax), Di);
  }
  return c.Ok();
}

// The tension spring: the body between the eyes, the travels from L0 and the forces on the rate
// line through F0.
inline bool ExpectSpringIdentities(const TZugFeder& f, const TCalculated& how,
                                   const std::string& what) {
  using namespace identities;
  namespace Z = Cell::Zug;
  if (!how.Completed) return true;
  TIdentityCheck c(f, "tension spring" + what);
  Shared(c, f, Cell::tauZul);
  const double d = f.Val(Cell::d), D = f.Val(Cell::D), n = f.Val(Cell::n), nt = f.Val(Cell::nt);
  const double R = f.Val(Cell::R), F0 = f.Val(Cell::F0);
  const double L0 = f.Val(Cell::L0), L1 = f.Val(Cell::L1), L2 = f.Val(Cell::L2);
  const double Ln = f.Val(Cell::Ln), Lk = f.Val(Z::Lk);
  const double LH1 = f.Val(Z::LH1), LH2 = f.Val(Z::LH2);
  const TExcuse negative = TIdentityCheck::Negative();
  const TExcuse beyondFn{15, ""};
  const TExcuse eyesNotAdjusted{16, ""};

  const double ls = LargestOf(f, {Cell::L0, Cell::L1, Cell::L2, Cell::Ln, Z::Lk, Z::LH1, Z::LH2,
                                  Cell::s1, Cell::s2, Cell::sn});
  c.Equal("nt - n = coils in the eyes", f.Val(Cell::ntMinusN), f.Val(Z::NfW1) + f.Val(Z::NfW2));
  c.Equal("nt = n + (nt - n)", nt, n + f.Val(Cell::ntMinusN), {n});
  c.Equal("Lk = (nt + 1) d", Lk, (nt + 1) * d);
  if (f.LengthsFollowEyes) {
    c.Equal("Lk = L0 - LH1 - LH2", Lk, L0 - LH1 - LH2, {ls});
  } else {
    // Lengths fixed by the inputs: the eyes must fit them within the adjustment's 0.1 mm.
    c.AtMost("|L0 - (Lk + LH1 + LH2)| <= 0.1", std::abs(L0 - (Lk + LH1 + LH2)), 0.1,
             {ls}, {eyesNotAdjusted});
  }
  c.AtMost("Lk <= L0", Lk, L0, {ls}, {{17, ""}});

  // A working point lies on the rate line through F0 where it has both a force and a travel; a
  // force or a travel given alone, with nothing that fixes the point, stays alone.
  const auto onLine = [&](int F, int s) { return f.Val(F) != 0 && f.Val(s) != 0; };
  const bool point1 = onLine(Cell::F1, Cell::s1), point2 = onLine(Cell::F2, Cell::s2);
  if (point1) c.Equal("F1 = F0 + R s1", f.Val(Cell::F1), F0 + R * f.Val(Cell::s1), {F0, R * ls});
  if (point2) c.Equal("F2 = F0 + R s2", f.Val(Cell::F2), F0 + R * f.Val(Cell::s2), {F0, R * ls});

  // The lengths from L0 on. A length given at a point that no force or travel fixes stays as
  // given, without a travel; one given at such a point leaves L0 open (0).
  const auto placed = [&](int L, int s) {
    return f.Val(L) != 0 && (f.Val(s) != 0 || !f.Given(L));
  };
  if (L0 != 0) {
    c.Equal("sn = Ln - L0", f.Val(Cell::sn), Ln - L0, {ls});
    c.AtMost("L0 <= Ln", L0, Ln, {ls}, {negative});
    if (placed(Cell::L1, Cell::s1)) {
      c.Equal("s1 = L1 - L0", f.Val(Cell::s1), L1 - L0, {ls});
      c.AtMost("L0 <= L1", L0, L1, {ls}, {negative});
      if (point1) c.AtMost("L1 <= Ln", L1, Ln, {ls}, {negative, beyondFn});
    }
    if (placed(Cell::L2, Cell::s2)) {
      c.Equal("s2 = L2 - L0", f.Val(Cell::s2), L2 - L0, {ls});
      c.AtMost("L0 <= L2", L0, L2, {ls}, {negative});
      if (point2) c.AtMost("L2 <= Ln", L2, Ln, {ls}, {negative, beyondFn});
    }
    if (placed(Cell::L1, Cell::s1) && placed(Cell::L2, Cell::s2) && point1 && point2) {
      c.AtMost("L1 <= L2", L1, L2, {ls}, {negative, c.Larger(Cell::F1, Cell::F2, 0)});
    }
  }
  if (R != 0) c.Equal("Fn = F0 + R sn", f.Val(Cell::Fn), F0 + R * f.Val(Cell::sn), {F0, R * ls});
  const bool dFromRate = how.First && !how.Second && !f.Flag(Cell::NachBaumass);
  if (!dFromRate && n != 0) {
    // Rates through forces keep only the digits that F2 - F1 or F - F0 leave.
    const double s1 = f.Val(Cell::s1), s2 = f.Val(Cell::s2);
    c.Equal("R = G d^4 / (8 D^3 n)", R, f.Val(Cell::G) * d * d * d * d / (8 * D * D * D * n),
            {L1 != L2 ? f.Val(Cell::F1) / (L2 - L1) : 0, s1 != 0 ? F0 / s1 : 0,
             s2 != 0 ? F0 / s2 : 0});
  }

  const double k = f.Val(Cell::k);
  for (const auto& [F, tau, name] : {std::tuple{Cell::F1, Cell::tau1, "tau 1 from F1"},
                                     std::tuple{Cell::F2, Cell::tau2, "tau 2 from F2"},
                                     std::tuple{Cell::Fn, Cell::tauN, "tau n from Fn"}}) {
    c.Equal(name, f.Val(tau), Shear(f.Val(F), d, D));
  }
  c.Equal("tau k0 from F0", f.Val(Z::tauK0), k * Shear(F0, d, D));
  c.Equal("tau k2 = k tau 2", f.Val(Z::tauK2), k * f.Val(Cell::tau2));
  c.Equal("tau kn = k tau n", f.Val(Z::tauKn), k * f.Val(Cell::tauN));

  c.Equal("St. = d", f.Val(Cell::St), d);
  c.Equal("wire length = nt pi D", f.Val(Cell::lDraht), nt * Pi * D);
  c.Equal("Lk / D", f.Val(Z::Slenderness), Lk / D);
  c.Equal("sh = |s2 - s1|", f.Val(Cell::sh), std::abs(f.Val(Cell::s2) - f.Val(Cell::s1)),
          {f.Val(Cell::s1), f.Val(Cell::s2)});
  if (f.Val(Cell::DhMin) != 0) c.AtMost("De < Dh min", f.Val(Cell::De), f.Val(Cell::DhMin));
  return c.Ok();
}

// The torsion spring: the coils close up under the twist, the angle is the coils' twist plus the
// leg bending, moments are forces at the lever arm.
inline bool ExpectSpringIdentities(const TSchenkelFeder& f, const TCalculated& how,
                                   const std::string& what) {
  using namespace identities;
  namespace S = Cell::Schenkel;
  if (!how.Completed) return true;
  TIdentityCheck c(f, "torsion spring" + what);
  Shared(c, f, S::SigmaZul);
  const double d = f.Val(Cell::d), D = f.Val(Cell::D), Di = f.Val(Cell::Di), n = f.Val(Cell::n);
  const double RH = f.Val(S::RH), E = f.Val(Cell::E), q = f.Val(S::q);
  const double alpha2 = f.Val(S::Alpha2);
  const TExcuse negative = TIdentityCheck::Negative();
  const TExcuse legBending{24, ""};

  // Loaded diameters: n coils over n + alpha 2 / 360 turns; none where they wind shut.
  const double Di2 = f.Val(S::Di2), De2 = f.Val(S::De2);
  if (n > 0 && n + alpha2 / 360 != 0) {
    c.Equal("De2 - Di2 = 2 d", De2 - Di2, 2 * d, {De2, Di2});
    c.Equal("(De2 + Di2) / 2 = n D / (n + alpha 2 / 360)", (De2 + Di2) / 2,
            n * D / (n + alpha2 / 360), {De2, Di2});
    if (alpha2 > 0) c.AtMost("Di2 < Di", Di2, Di, {D});
  }

  // Moments are forces at the lever arm; the leg bends by beta(F).
  const double bendingPerForce = 97.37 * (4 * RH * RH - D * D) / (E * d * d * d * d);
  const struct {
    int F, M, Alpha, Beta, Lk, Sigma;
    const char* Name;
  } points[] = {{Cell::F1, Cell::M1, S::Alpha1, S::Beta1, S::Lk1, S::SigmaQ1, "point 1"},
                {Cell::F2, Cell::M2, S::Alpha2, S::Beta2, S::Lk2, S::SigmaQ2, "point 2"},
                {Cell::Fn, Cell::Mn, S::AlphaN, S::BetaN, S::Lkn, S::SigmaQn, "point n"}};
  // The rate inversion keeps the coils and takes d from the rate at the old D, so there the
  // geometric rate of the new d is not the one the angles were turned with.
  const bool rateInversion = how.First && !how.Second && !f.Flag(Cell::NachBaumass);
  const double geometricRate = n != 0 ? E * d * d * d * d / (3666.6 * D * n) : 0;
  // An angle given at a point passes through Y = 1 + beta per force * cFa; where the leg bending
  // all but cancels the coils' twist, Y keeps few digits (and at Y = 0 the point takes cFa alone).
  const double bendingRate = RH != 0 ? bendingPerForce * geometricRate / RH : 0;
  const double conditioning =
      1 + bendingRate != 0 ? std::abs(bendingRate / (1 + bendingRate)) : INFINITY;
  double angleScale = 0;
  for (const auto& p : points) {
    angleScale = std::max({angleScale, std::abs(f.Val(p.Beta)),
                           std::abs(f.Val(p.Alpha)) * conditioning,
                           geometricRate != 0 ? std::abs(f.Val(p.M) / geometricRate) : 0.0});
  }
  for (const auto& p : points) {
    const std::string name = p.Name;
    const double F = f.Val(p.F), M = f.Val(p.M), alpha = f.Val(p.Alpha);
    c.Equal((name + ": M = F RH").c_str(), M, F * RH);
    // The rate inversion bends the leg at point 2 with the d it started from.
    if (!(rateInversion && p.F == Cell::F2)) {
      c.Equal((name + ": beta = beta(F)").c_str(), f.Val(p.Beta), bendingPerForce * F);
    }
    if (!rateInversion && geometricRate != 0 && (M != 0 || alpha != 0)) {
      c.Equal((name + ": alpha = M / cMa + beta").c_str(), alpha,
              M / geometricRate + f.Val(p.Beta), {angleScale});
    }
    c.Equal((name + ": sigma q = 32 M q / (pi d^3)").c_str(), f.Val(p.Sigma),
            32 * M * q / (Pi * d * d * d));
  }
  if (alpha2 != 0) {
    c.Equal("cMa = M2 / alpha 2", f.Val(S::cMa), f.Val(Cell::M2) / alpha2);
    c.Equal("cFa = cMa / RH", f.Val(S::cFa), f.Val(S::cMa) / RH);
  }

  // Body lengths: coil on coil, each twisted turn adds a coil's pitch.
  const double Lk0 = f.Val(S::Lk0);
  const double a = d + WireAllowance(f.WSCtrl.Werkstoff->Klasse, d);
  c.Equal("Lk0 = (n + 1) (d + allowance)", Lk0, (n + 1) * a, {n * a});
  for (const auto& p : points) {
    const double alpha = f.Val(p.Alpha);
    if (f.Val(p.Lk) == 0 && alpha == 0) continue;
    c.Equal((std::string(p.Name) + ": Lk = Lk0 + a alpha / 360").c_str(), f.Val(p.Lk),
            Lk0 + a * alpha / 360, {Lk0});
    c.AtMost((std::string(p.Name) + ": Lk0 <= Lk").c_str(), Lk0, f.Val(p.Lk), {}, {negative});
  }
  // The angles follow the moments, but not in the rate inversion, where the leg of point 2 was
  // bent with the old d.
  const TExcuse m1AboveM2 = c.Larger(Cell::M1, Cell::M2, 0);
  if (!rateInversion) {
    if (f.Val(S::Alpha1) != 0) {
      c.AtMost("alpha 1 <= alpha 2", f.Val(S::Alpha1), alpha2, {angleScale},
               {negative, legBending, m1AboveM2});
    }
    c.AtMost("alpha 2 <= alpha n", alpha2, f.Val(S::AlphaN), {angleScale},
             {negative, legBending, {23, ""}});
  }

  c.Equal("leg position = fraction of n * 360", f.Val(S::Alpha), Fraction(n) * 360, {n * 360});
  c.Equal("working angle = |alpha 2 - alpha 1|", f.Val(S::WorkingAngle),
          std::abs(alpha2 - f.Val(S::Alpha1)), {alpha2, f.Val(S::Alpha1)});
  c.Equal("St. = d", f.Val(Cell::St), d);
  c.Equal("wire length = n pi D + legs", f.Val(Cell::lDraht),
          n * Pi * D + f.Val(S::LSH) + f.Val(S::LSR), {n * Pi * D, f.Val(S::LSH), f.Val(S::LSR)});
  c.Equal("Lk0 / D", f.Val(S::Slenderness), Lk0 / D);
  return c.Ok();
}

}  // namespace dodovir::test
