// The tension spring's calculation: a worked example through the final stage, every input case
// the Given flags select, the wire searches, the eyes, the control spring and an invariant over
// wild input.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "calc/InvariantCheck.h"
#include "calc/SpringFixture.h"
#include "calc/common/Formulas.h"
#include "calc/common/Goodman.h"
#include "calc/tension/TensionSpring.h"
#include "model/Eyes.h"

namespace dodovir {
namespace {

using test::ExpectCells;
using test::Give;
using test::Material;
using test::TTraceScope;
using Strings = std::vector<std::string>;

constexpr double Pi = std::numbers::pi;
// Message text that every failing case expects as the spring's only message, with code 0.
const std::string Incomplete = "Berechnung unvollständig";
// Trace texts compared in order with TTraceScope::Texts(): one for the case where no length is
// given, one for the step that sets the lengths from the eye heights.
const char* const NoLength = "Keine Länge vorgegeben";
const char* const FollowEyes = "Laengen mit LH1 LH2 angepasst";

// The invariant test passes "" for "no eye at all", so SetEyes may store whatever FindByCode
// returns for a code it lacks.
TOese* EyeShape(const char* code) { return LstOese().FindByCode(code); }

// Eye shapes are set before Calculate because the eye heights, Lk and the initial tension guidance
// read them.
void SetEyes(TZugFeder& f, const char* code1, const char* code2) {
  f.Eye(Cell::Oese1).Oese = EyeShape(code1);
  f.Eye(Cell::Oese2).Oese = EyeShape(code2);
}

// --- the worked example -------------------------------------------------------------------------

// Material 03, d = 2, De = 20 (D = 18, Di = 16, w = 9), n = 10, F0 = 5, F1 = 20, s2 = 10, a
// quarter coil bound in each eye, full German eyes whose heights follow from Di.
TEST(TensionWorkedExample, FinalStageFromGeometryAndForces) {
  // Cells are entered through Give, which marks them as given; the Given flags choose the input
  // case.
  TZugFeder f;
  f.WSCtrl.Werkstoff = Material("03");
  Give(f, Cell::d, 2);
  Give(f, Cell::De, 20);
  Give(f, Cell::n, 10);
  Give(f, Cell::F0, 5);
  Give(f, Cell::F1, 20);
  Give(f, Cell::F2, 999);  // replaced: with n given the geometry fixes F2 from s2
  Give(f, Cell::s2, 10);
  // Two quarter coils add up to ntMinusN = 0.5, so nt = 10 + 0.5 = 10.5, which also sets the wire
  // length below.
  f.Float(Cell::Zug::NfW1).Value = 0.25;
  f.Float(Cell::Zug::NfW2).Value = 0.25;
  // The scope gathers the texts the calculation traces, so Texts() afterwards shows which input
  // case was taken.
  TTraceScope trace;
  // The two flags are the ComputeD and ComputeN of the mode cases; both false means neither d nor
  // n is searched here.
  ASSERT_TRUE(f.Calculate(false, false));
  // No length is given, so the no-length case runs and is followed by the eye adjustment.
  EXPECT_EQ(TTraceScope::Texts(), (Strings{NoLength, FollowEyes}));
  EXPECT_TRUE(f.LengthsFollowEyes);

  // Rate G d^4 / (8 D^3 n) with G = 81500, d^4 = 16, D = 18 and n = 10: 1304000 / 466560 ≈ 2.7949,
  // checked directly on the next line.
  const double R = 81500.0 * 16 / (8 * 18 * 18 * 18 * 10);
  EXPECT_NEAR(f.Val(Cell::R), 2.7949, 5e-5);
  // Expected minimum tensile strength of material 03 at d = 2; the admissible shear stress is 0.45
  // of it.
  const double rm = 2220 - 790 * std::log10(2.0);
  const double tauZul = 0.45 * rm;
  // 9.5 / 8.25 is (w + 0.5) / (w - 0.75) for w = 9, the same form as 10.5 / 9.25 for w = 10 in the
  // no-length case below.
  const double k = 9.5 / 8.25;
  // Fn solves k * tau(F) = tauZul for F: pi * tauZul * d^3 / (8 D) / k with d^3 = 8, which is why
  // tauKn equals tauZul and RatioKn is 1.
  const double fn = Pi * tauZul * 8 / (8 * 18) / k;
  // Lk = (nt + 1) d = 11.5 * 2 = 23, and each eye height is 0.8 Di = 12.8 for Di = 16.
  const double L0 = 11.5 * 2 + 2 * 12.8;  // Lk + LH1 + LH2
  // Shear stress per newton is 8 D / (pi d^3); the tau cells are this times F1, F2 or Fn.
  const double tau = 8 * 18 / (Pi * 8);   // shear stress per newton
  // With n given the rate is fixed, so F2 = F0 + s2 R = 5 + 10 * 2.7949 ≈ 32.95 replaces the given
  // 999.
  const double F2 = 5 + 10 * R;
  // Goodman data of material 03, not shot-peened, d = 2: c 455, b 730, a 992.5.
  const double tauK1 = k * tau * 20;
  // The admissible upper stress rises linearly from 455 at zero lower stress, by (992.5 - 455) /
  // 730 per unit of tauK1.
  const double upper = 455 + tauK1 * (992.5 - 455) / 730;
  // TolF0, TolF1 and TolF2 all add to this base: 0.075, 0.3 and 1.5 % of F2.
  const double forceBase =
      std::pow(1.851296004 + 208.0337873 / 324, 2) * (5.472084891 / 10 + 0.707439791);
  const double eyeTolerance =
      (1.532827354 + 5.639846917 * std::sqrt(10.0) + 1.667156136 + 6.233893861 * std::sqrt(10.0)) /
      2;
  // Wire length nt * pi * D; for d = 2 the cross-section pi d^2 / 4 is exactly pi, which is the pi
  // in the expected mass.
  const double wireLength = 10.5 * Pi * 18;
  // s1 = (F1 - F0) / R = 15 / R, L1 and L2 are L0 plus their travels, and sh is the distance
  // between the two working travels.
  ExpectCells(f, {{Cell::D, 18},
                  {Cell::Di, 16},
                  {Cell::R, R},
                  {Cell::F2, F2},
                  {Cell::s1, 15 / R},
                  {Cell::ntMinusN, 0.5},
                  {Cell::nt, 10.5},
                  {Cell::Zug::Lk, 23},
                  {Cell::Zug::LH1, 12.8},
                  {Cell::Zug::LH2, 12.8},
                  {Cell::L0, L0},
                  {Cell::L1, L0 + 15 / R},
                  {Cell::L2, L0 + 10},
                  {Cell::RmMin, rm},
                  {Cell::tauZul, tauZul},
                  {Cell::w, 9},
                  {Cell::k, k},
                  {Cell::Fn, fn},
                  {Cell::sn, (fn - 5) / R},
                  {Cell::Ln, L0 + (fn - 5) / R},
                  {Cell::Zug::OesenStellung, 0},
                  {Cell::Zug::Slenderness, 23.0 / 18},
                  {Cell::tau1, tau * 20},
                  {Cell::tau2, tau * F2},
                  {Cell::tauN, tau * fn},
                  {Cell::Zug::tauK0, k * tau * 5},
                  {Cell::Zug::tauK1, tauK1},
                  {Cell::Zug::tauK2, k * tau * F2},
                  {Cell::Zug::tauKn, tauZul},  // Fn is where the corrected stress reaches tau zul
                  {Cell::N, GoodmanCycles},
                  {Cell::tauKoZul, upper},
                  {Cell::tauKhZul, upper - tauK1},
                  {Cell::Zug::RatioK2, k * tau * F2 / tauZul},
                  {Cell::Zug::RatioKn, 1},
                  {Cell::Zug::RatioK2Ko, k * tau * F2 / upper},
                  {Cell::Zug::RatioKhKh, 0},
                  {Cell::St, 2},
                  {Cell::StW, std::atan(2 / (Pi * 18)) * 180 / Pi},
                  {Cell::lDraht, wireLength},
                  {Cell::mDraht, Pi * wireLength * 7.85 / 1000},
                  {Cell::Zug::RichtkraftAutomat, Pi * 8 * rm * (0.075 - 0.00375 * 9) / (8 * 18)},
                  {Cell::Zug::RichtkraftBank, Pi * 8 * rm * (0.135 - 0.00625 * 9) / (8 * 18)},
                  {Cell::fe, 3560 * 2 / (10 * 324.0) * std::sqrt(81500 / 7.85)},
                  {Cell::DhMin, 2 * 3 + 20 + 0.45 + 0.3},  // eye allowance 1.5 d, A_D 0.45
                  {Cell::TolD, 0.45},
                  {Cell::TolDi, 0.45},
                  {Cell::TolDe, 0.45},
                  {Cell::TolL0, 1.3},
                  {Cell::Zug::TolF0, forceBase + 0.075},
                  {Cell::Zug::TolF1, forceBase + 0.3},
                  {Cell::Zug::TolF2, forceBase + 1.5 * F2 / 100},
                  {Cell::Zug::TolOesenStellung, eyeTolerance},
                  {Cell::sh, std::abs(10 - 15 / R)}});
  // Two working points, F1 and F2. The calculation leaves no message and marks the spring as
  // changed.
  EXPECT_EQ(f.Lastpunkte, 2);
  EXPECT_TRUE(f.Meldungen.empty());
  EXPECT_TRUE(f.Modified);

  // The characteristic lists s1, s2 and sn against their forces. The fourth point stays zero. A
  // and B give the line F = F0 + R s.
  TCharacteristic c;
  f.GetCharacteristic(c);
  EXPECT_EQ(c.Label, "s1:F1;s2:F2;sn:Fn;");
  EXPECT_DOUBLE_EQ(c.X[2], f.Val(Cell::sn));
  EXPECT_DOUBLE_EQ(c.Y[2], f.Val(Cell::Fn));
  EXPECT_EQ(c.X[3], 0);
  EXPECT_EQ(c.Y[3], 0);
  EXPECT_EQ(c.A, 5);
  EXPECT_DOUBLE_EQ(c.B, R);

  // GetGoodmanData returns the cycle count and places the working point at tauK1 below and k *
  // tau2, that is tauK2, above.
  TGoodmanData g;
  EXPECT_EQ(f.GetGoodmanData(g), GoodmanCycles);
  EXPECT_DOUBLE_EQ(g.Record.Lower, f.Val(Cell::Zug::tauK1));
  EXPECT_DOUBLE_EQ(g.Record.Upper, f.Val(Cell::tau2) * k);
}

// --- the input cases ----------------------------------------------------------------------------

struct TModeCase {
  const char* Name;
  bool ComputeD, ComputeN, NachBaumass;
  std::vector<test::TCellValue> Given;  // besides material 02, d = 2, D = 20 and F0 = 5
  bool Ok;
  Strings Trace;
  std::vector<test::TCellValue> Expected;
};

// Lets gtest print a failing parameter as its name instead of the struct's bytes.
void PrintTo(const TModeCase& c, std::ostream* os) { *os << c.Name; }

class TensionModeCases : public testing::TestWithParam<TModeCase> {};

TEST_P(TensionModeCases, SolvesFromTheGivenCells) {
  const TModeCase& c = GetParam();
  TZugFeder f;
  f.WSCtrl.Werkstoff = Material("02");
  Give(f, Cell::d, 2);
  Give(f, Cell::D, 20);
  Give(f, Cell::F0, 5);
  // NachBaumass selects the by-dimensions path that the ByDimensions case takes.
  f.Bool(Cell::NachBaumass).Value = c.NachBaumass;
  for (const test::TCellValue& g : c.Given) Give(f, g.Cell, g.Value);
  TTraceScope trace;
  // The case must end with the expected result and the exact sequence of traced texts.
  EXPECT_EQ(f.Calculate(c.ComputeD, c.ComputeN), c.Ok);
  EXPECT_EQ(TTraceScope::Texts(), c.Trace);
  // Checked one cell at a time, so each mismatch is reported on its own.
  for (const test::TCellValue& e : c.Expected) ExpectCells(f, {e});
  // A failed calculation must leave exactly one message: the incomplete text with code 0.
  if (!c.Ok) {
    EXPECT_EQ(test::MessageTexts(f), Strings{Incomplete});
    EXPECT_EQ(test::MessageCodes(f), std::vector<int>{0});
    return;
  }
  // Whatever fixed them, the lengths hang together with the travels.
  const bool follows = !c.Trace.empty() && c.Trace.back() == FollowEyes;
  EXPECT_EQ(f.LengthsFollowEyes, follows);
  if (follows) {
    EXPECT_NEAR(f.Val(Cell::L0),
                f.Val(Cell::Zug::Lk) + f.Val(Cell::Zug::LH1) + f.Val(Cell::Zug::LH2), 1e-9);
  }
  // A zero length or travel counts as unset, so the rule L = L0 + s is checked only where both are
  // set.
  for (const auto& [L, s] : {std::pair{Cell::L1, Cell::s1}, std::pair{Cell::L2, Cell::s2}}) {
    if (f.Val(L) != 0 && f.Val(s) != 0) {
      EXPECT_NEAR(f.Val(L), f.Val(Cell::L0) + f.Val(s), 1e-9);
    }
  }
}

// n from R where R is a result: G d^4 / (8 D^3 R) with d = 2, D = 20 and R = 2.
constexpr double RateOf10Coils = 2.0375;  // the rate of n = 10 with d = 2, D = 20

// Each case is named by its Name field. RateWithL0 gives s2 = (25 - 5) / 2 = 10, L2 = 60 and n =
// 1304000 / (8 * 8000 * 2) = 10.1875. In ForcesAndLengths, R = (30 - 10) / (70 - 60) = 2, s1 = (10
// - 5) / 2 = 2.5, and L0 = 60 - 2.5 = 57.5 overrides the given 99. The failing cases stop on equal
// lengths or forces, a zero travel, or a zero rate.
INSTANTIATE_TEST_SUITE_P(
    Tension, TensionModeCases,
    testing::Values(
        TModeCase{"RateWithL0",
                  false,
                  true,
                  false,
                  {{Cell::R, 2}, {Cell::F2, 25}, {Cell::L0, 50}},
                  true,
                  {"R ist vorgegeben"},
                  {{Cell::s2, 10},
                   {Cell::L2, 60},
                   {Cell::F1, 0},
                   {Cell::s1, 0},
                   {Cell::L1, 0},
                   {Cell::L0, 50},
                   {Cell::n, 10.1875}}},
        TModeCase{"RateWithL2AndS1",
                  false,
                  true,
                  false,
                  {{Cell::R, 2}, {Cell::F2, 25}, {Cell::L2, 60}, {Cell::s1, 4}},
                  true,
                  {"R ist vorgegeben"},
                  {{Cell::L0, 50}, {Cell::F1, 13}, {Cell::L1, 54}}},
        TModeCase{"RateOnlyWithL1",
                  false,
                  true,
                  false,
                  {{Cell::R, 2}, {Cell::L1, 55}},
                  true,
                  {"PrevCalc: L1 ist vorgegeben", "R ist vorgegeben"},
                  {{Cell::L0, 0}, {Cell::L1, 55}, {Cell::L2, 0}, {Cell::F2, 0}, {Cell::s2, 0}}},
        TModeCase{"ZeroRateWithLength",
                  false,
                  true,
                  false,
                  {{Cell::R, 0}, {Cell::L0, 50}},
                  false,
                  {},
                  {}},
        TModeCase{"ForcesAndLengths",
                  false,
                  true,
                  false,
                  {{Cell::F1, 10}, {Cell::F2, 30}, {Cell::L1, 60}, {Cell::L2, 70}, {Cell::L0, 99}},
                  true,
                  {"F1, F2 und L1, L2 sind vorgegeben"},
                  {{Cell::R, 2}, {Cell::s2, 12.5}, {Cell::s1, 2.5}, {Cell::L0, 57.5}}},
        TModeCase{"EqualLengthsStop",
                  false,
                  true,
                  false,
                  {{Cell::F1, 10}, {Cell::F2, 30}, {Cell::L1, 60}, {Cell::L2, 60}},
                  false,
                  {},
                  {}},
        TModeCase{"EqualForcesStop",
                  false,
                  true,
                  false,
                  {{Cell::F1, 30}, {Cell::F2, 30}, {Cell::L1, 60}, {Cell::L2, 70}},
                  false,
                  {},
                  {}},
        TModeCase{"F2L2L0WithF1",
                  false,
                  true,
                  false,
                  {{Cell::F2, 25}, {Cell::L2, 60}, {Cell::L0, 50}, {Cell::F1, 15}},
                  true,
                  {"F2 und L2, L0 sind vorgegeben"},
                  {{Cell::s2, 10}, {Cell::R, 2}, {Cell::s1, 5}, {Cell::L1, 55}}},
        TModeCase{"F2L2L0WithL1",
                  false,
                  true,
                  false,
                  {{Cell::F2, 25}, {Cell::L2, 60}, {Cell::L0, 50}, {Cell::L1, 54}},
                  true,
                  {"F2 und L2, L0 sind vorgegeben"},
                  {{Cell::s1, 4}, {Cell::F1, 13}}},
        TModeCase{"F2L2L0WithoutTravel",
                  false,
                  true,
                  false,
                  {{Cell::F2, 25}, {Cell::L2, 50}, {Cell::L0, 50}},
                  false,
                  {},
                  {}},
        // F2 = F0 gives R = 0, and F1 could not be placed.
        TModeCase{"F2L2L0WithoutRateForF1",
                  false,
                  true,
                  false,
                  {{Cell::F2, 5}, {Cell::L2, 60}, {Cell::L0, 50}, {Cell::F1, 10}},
                  false,
                  {},
                  {}},
        TModeCase{"F1L1L0WithS2",
                  false,
                  true,
                  false,
                  {{Cell::F1, 15}, {Cell::L1, 55}, {Cell::L0, 50}, {Cell::s2, 10}},
                  true,
                  {"F1 und L1, L0 sind vorgegeben"},
                  {{Cell::s1, 5}, {Cell::R, 2}, {Cell::F2, 25}, {Cell::L2, 60}}},
        TModeCase{"F2S2WithL1",
                  false,
                  true,
                  false,
                  {{Cell::F2, 25}, {Cell::s2, 10}, {Cell::s1, 5}, {Cell::L1, 55}},
                  true,
                  {"F2 und s2 sind vorgegeben"},
                  {{Cell::R, 2}, {Cell::F1, 15}, {Cell::L0, 50}, {Cell::L2, 60}}},
        TModeCase{"F2WithZeroTravel",
                  false,
                  true,
                  false,
                  {{Cell::F2, 25}, {Cell::s2, 0}, {Cell::L0, 50}},
                  false,
                  {},
                  {}},
        TModeCase{"F1S1WithL0",
                  false,
                  true,
                  false,
                  {{Cell::F1, 15}, {Cell::s1, 5}, {Cell::L0, 50}},
                  true,
                  {"F1 und s1 sind vorgegeben"},
                  {{Cell::R, 2}, {Cell::L1, 55}, {Cell::F2, 0}, {Cell::s2, 0}, {Cell::L2, 0}}},
        TModeCase{"F1S1S2WithL2",
                  false,
                  true,
                  false,
                  {{Cell::F1, 15}, {Cell::s1, 5}, {Cell::s2, 10}, {Cell::L2, 60}},
                  true,
                  {"F1 und s1 sind vorgegeben"},
                  {{Cell::R, 2}, {Cell::F2, 25}, {Cell::L0, 50}, {Cell::L1, 55}}},
        // Nothing fixes the lengths, so even the given L0 follows the eyes; the rate stays the
        // geometry's.
        TModeCase{"DefaultWithL0",
                  false,
                  false,
                  false,
                  {{Cell::n, 10}, {Cell::L0, 50}},
                  true,
                  {"Default, nichts vorgegeben", FollowEyes},
                  {{Cell::R, RateOf10Coils}, {Cell::F2, 0}, {Cell::L0, 11 * 2 + 2 * 14.4}}},
        TModeCase{"ByDimensions",
                  true,
                  true,
                  true,
                  {{Cell::n, 10}, {Cell::L0, 50}, {Cell::L2, 60}, {Cell::F1, 7}},
                  true,
                  {},
                  {{Cell::R, RateOf10Coils},
                   {Cell::s2, 10},
                   {Cell::F2, 5 + 10 * RateOf10Coils},
                   {Cell::s1, 0},
                   {Cell::F1, 0},
                   {Cell::L1, 0},
                   {Cell::L0, 50}}},
        TModeCase{"GeometryNeedsCoils", false, false, false, {{Cell::F2, 25}}, false, {}, {}},
        TModeCase{"NoLengthRate",
                  false,
                  true,
                  false,
                  {{Cell::R, 2}, {Cell::F2, 25}, {Cell::s1, 5}},
                  true,
                  {NoLength, FollowEyes},
                  {{Cell::s2, 10}, {Cell::F1, 15}}},
        TModeCase{"NoLengthZeroRateWithForce",
                  false,
                  true,
                  false,
                  {{Cell::R, 0}, {Cell::F2, 25}},
                  false,
                  {},
                  {}},
        TModeCase{"NoLengthF2S2",
                  false,
                  true,
                  false,
                  {{Cell::F2, 25}, {Cell::s2, 10}, {Cell::F1, 15}},
                  true,
                  {NoLength, FollowEyes},
                  {{Cell::R, 2}, {Cell::s1, 5}}},
        TModeCase{"NoLengthZeroTravel",
                  false,
                  true,
                  false,
                  {{Cell::F2, 25}, {Cell::s2, 0}},
                  false,
                  {},
                  {}},
        TModeCase{"NoLengthF1S1",
                  false,
                  true,
                  false,
                  {{Cell::F1, 15}, {Cell::s1, 5}, {Cell::s2, 10}},
                  true,
                  {NoLength, FollowEyes},
                  {{Cell::R, 2}, {Cell::F2, 25}}},
        // No working point: the spring still has the rate of its geometry, and the travel to
        // Fn = pi * 0.45 Rm(2) * 8 / 160 / (10.5 / 9.25) = 109.4247 N is (Fn - F0) / R.
        TModeCase{"NoLengthNothing",
                  false,
                  false,
                  false,
                  {{Cell::n, 10}},
                  true,
                  {NoLength, FollowEyes},
                  {{Cell::R, RateOf10Coils},
                   {Cell::F1, 0},
                   {Cell::F2, 0},
                   {Cell::s1, 0},
                   {Cell::s2, 0},
                   {Cell::sn, 51.2513861894771}}},
        // d from the rate needs a rate: a case that fixes none leaves the spring incomplete.
        TModeCase{"WireFromNoRate", true, false, false, {{Cell::n, 10}}, false, {NoLength}, {}},
        // n from R: with R 0 there is no n.
        TModeCase{"CoilsNeedRate", false, true, false, {}, false, {NoLength}, {}}),
    [](const testing::TestParamInfo<TModeCase>& info) { return std::string(info.param.Name); });

// R is set without being marked as given. If it is still 7 afterwards, the calculation stopped
// before writing any result.
TEST(TensionModes, NoMaterialStopsBeforeAnyResult) {
  TZugFeder f;
  Give(f, Cell::d, 2);
  Give(f, Cell::D, 20);
  Give(f, Cell::n, 10);
  f.Float(Cell::R).Value = 7;
  EXPECT_FALSE(f.Calculate(false, false));
  EXPECT_EQ(test::MessageTexts(f), Strings{Incomplete});
  EXPECT_EQ(f.Val(Cell::R), 7);
  // A change of language translates the one message rather than checking half a spring.
  f.SetCaptions();
  EXPECT_EQ(test::MessageTexts(f), Strings{Incomplete});
}

// Without eyes, by dimensions, the body is the spring: L0 = (n + 1) d.
TEST(TensionModes, WithoutEyesByDimensionsTheBodyIsTheSpring) {
  // Each case gives two of d, L0 and n. L0 = (n + 1) d = 21 * 2 = 42 yields the third, and with
  // Calculate(true, true) d and n may be solved.
  struct TCase {
    std::vector<test::TCellValue> Given;
  };
  for (const TCase& c :
       {TCase{{{Cell::d, 2}, {Cell::L0, 42}}}, TCase{{{Cell::d, 2}, {Cell::n, 20}}},
        TCase{{{Cell::L0, 42}, {Cell::n, 20}}}}) {
    TZugFeder f;
    f.WSCtrl.Werkstoff = Material("02");
    SetEyes(f, "KEINE", "KEINE");
    f.Bool(Cell::NachBaumass).Value = true;
    Give(f, Cell::De, 20);
    for (const test::TCellValue& g : c.Given) Give(f, g.Cell, g.Value);
    TTraceScope trace;
    // The first given cell names the case in the failure output.
    ASSERT_TRUE(f.Calculate(true, true)) << "given cell " << c.Given[0].Cell;
    EXPECT_EQ(TTraceScope::Texts(), Strings{"Sonderfall: nach Baumaß und keine Ösen"});
    ExpectCells(f, {{Cell::d, 2},
                    {Cell::n, 20},
                    {Cell::nt, 20},
                    {Cell::Zug::Lk, 42},
                    {Cell::L0, 42},
                    {Cell::Zug::LH1, 0},
                    {Cell::Zug::LH2, 0}});
    // Without eyes the lengths do not come from eye heights, so the flag stays false.
    EXPECT_FALSE(f.LengthsFollowEyes);
  }
  // One eye left: the ordinary case by dimensions, which needs n.
  TZugFeder f;
  f.WSCtrl.Werkstoff = Material("02");
  SetEyes(f, "KEINE", "GD");
  f.Bool(Cell::NachBaumass).Value = true;
  Give(f, Cell::De, 20);
  Give(f, Cell::d, 2);
  Give(f, Cell::L0, 42);
  EXPECT_FALSE(f.Calculate(false, false));
}

// --- eyes ---------------------------------------------------------------------------------------

TEST(TensionEyes, MissingHeightsFollowTheShapeAndTheLengthsFollowTheEyes) {
  // Di = 15 gives LH1 = 0.8 * 15 = 12, while HK's 2.0 * 15 = 30 is not used because LH2 already
  // has 20. Lk = (10 + 1) * 2 = 22, L0 = 54 and L2 = 64. L1 stays 0 because no F1 is given.
  TZugFeder f;
  f.WSCtrl.Werkstoff = Material("02");
  SetEyes(f, "GD", "HK");  // LH/Di 0.8 and 2.0
  Give(f, Cell::d, 2);
  Give(f, Cell::Di, 15);
  Give(f, Cell::n, 10);
  Give(f, Cell::F2, 30);
  Give(f, Cell::s2, 10);
  f.Float(Cell::Zug::LH2).Value = 20;  // a height of its own stays
  ASSERT_TRUE(f.Calculate(false, false));
  ExpectCells(f, {{Cell::Zug::LH1, 12},
                  {Cell::Zug::LH2, 20},
                  {Cell::Zug::Lk, 22},
                  {Cell::L0, 22 + 12 + 20},
                  {Cell::L2, 54 + 10},
                  {Cell::L1, 0}});

  // The eye adjustment moves the lengths with new heights.
  f.Float(Cell::Zug::LH2).Value = 18;
  // AdjustLengthsToEyes can also be called alone. It rebuilds L0 = 22 + 12 + 18 = 52 and moves L2
  // by the same amount to 62, while the unset L1 stays 0.
  f.AdjustLengthsToEyes();
  ExpectCells(f, {{Cell::L0, 52}, {Cell::L2, 62}, {Cell::L1, 0}});
}

// The same n = 10.75 gives 90 with two GDSH eyes but 270 with two GD eyes, so the eye position
// depends on the shapes as well as the fractional coils.
TEST(TensionEyes, PositionCountsTheRaisedEyes) {
  struct TCase {
    double N;
    const char* Eye1;
    const char* Eye2;
    double Position;
  };
  for (const TCase& c : {TCase{10.25, "GDSH", "GDSH", 270}, TCase{10.75, "GDSH", "GDSH", 90},
                         TCase{10.75, "GD", "GD", 270}, TCase{10.5, "HKSH", "GD", 270}}) {
    TZugFeder f;
    f.WSCtrl.Werkstoff = Material("02");
    SetEyes(f, c.Eye1, c.Eye2);
    Give(f, Cell::d, 2);
    Give(f, Cell::De, 20);
    Give(f, Cell::n, c.N);
    ASSERT_TRUE(f.Calculate(false, false));
    EXPECT_NEAR(f.Val(Cell::Zug::OesenStellung), c.Position, 1e-9) << c.N << " " << c.Eye1;
  }
}

// A winding bench bends eyes only; hooks and end pieces that carry a hook or bolt need the
// machine's initial tension.
TEST(TensionEyes, BenchGuidanceOnlyForEyesTheBenchCanBend) {
  struct TCase {
    const char* Eye1;
    const char* Eye2;
    bool Bench;
  };
  for (const TCase& c :
       {TCase{"GD", "EN", true}, TCase{"GSES", "KEINE", true}, TCase{"HK", "GD", false},
        TCase{"GD", "HKSH", false}, TCase{"HKER", "GD", false}, TCase{"GD", "GBER", false}}) {
    TZugFeder f;
    f.WSCtrl.Werkstoff = Material("02");
    SetEyes(f, c.Eye1, c.Eye2);
    Give(f, Cell::d, 2);
    Give(f, Cell::De, 20);
    Give(f, Cell::n, 10);
    ASSERT_TRUE(f.Calculate(false, false));
    EXPECT_GT(f.Val(Cell::Zug::RichtkraftAutomat), 0) << c.Eye1 << " " << c.Eye2;
    EXPECT_EQ(f.Val(Cell::Zug::RichtkraftBank) > 0, c.Bench) << c.Eye1 << " " << c.Eye2;
  }
  // CalcInitialTensionGuides runs alone on directly set d, D and RmMin. With a null eye the bench
  // guide is 0, but the automatic guide is still computed.
  TZugFeder f;  // one eye missing altogether
  f.Eye(Cell::Oese2).Oese = nullptr;
  f.Float(Cell::d).Value = 2;
  f.Float(Cell::D).Value = 18;
  f.Float(Cell::RmMin).Value = 1800;
  f.CalcInitialTensionGuides();
  EXPECT_GT(f.Val(Cell::Zug::RichtkraftAutomat), 0);
  EXPECT_EQ(f.Val(Cell::Zug::RichtkraftBank), 0);
}

// Each case sets the cells directly with LH1 = Di, so only LH2, D and w vary. A DhMin of 0 means
// no sleeve diameter results.
TEST(TensionEyes, SleeveDiameterNeedsBothEyeAllowancesAndTheDiameterTolerance) {
  struct TCase {
    double D;
    double LH2;
    double DhMin;
  };
  // d = 1, grade 2: w = D = 11 gives allowances of 1.5 d and A_D 0.35 (10 < D <= 16).
  for (const TCase& c :
       {TCase{11.0, 12.0, 2 * 1.5 + 12 + 0.35 + 0.3}, TCase{11.0, 16.0, 0},  // LH2 above 1.5 Di
        TCase{11.0, 0, 0},                                                   // no height
        TCase{13.0, 15.0, 0},   // w above 12: no allowance
        TCase{3.5, 2.0, 0}}) {  // w below 4: no diameter tolerance
    // For D = 11: Di = 10, De = 12, and DhMin = 2 * 1.5 * 1 + 12 + 0.35 + 0.3 = 15.65. With LH2 =
    // 16, LH2 is above 1.5 Di = 15.
    TZugFeder f;
    f.Float(Cell::d).Value = 1;
    f.Float(Cell::D).Value = c.D;
    f.Float(Cell::Di).Value = c.D - 1;
    f.Float(Cell::De).Value = c.D + 1;
    f.Float(Cell::w).Value = c.D;
    f.Float(Cell::Zug::LH1).Value = c.D - 1;
    f.Float(Cell::Zug::LH2).Value = c.LH2;
    f.CalcSleeveDiameter();
    EXPECT_NEAR(f.Val(Cell::DhMin), c.DhMin, 1e-12) << "D " << c.D << ", LH2 " << c.LH2;
  }
}

// --- stress factor ------------------------------------------------------------------------------

TEST(TensionFormulas, WithoutFactorKTheCorrectedStressesAreTheShearStresses) {
  // With MitBeiwertK false, k is exactly 1, so every tauK equals its tau and Fn loses the division
  // by k.
  TZugFeder f;
  f.WSCtrl.Werkstoff = Material("02");
  f.Bool(Cell::MitBeiwertK).Value = false;
  Give(f, Cell::d, 2);
  Give(f, Cell::De, 20);
  Give(f, Cell::n, 10);
  Give(f, Cell::F2, 30);
  Give(f, Cell::s2, 10);
  ASSERT_TRUE(f.Calculate(false, false));
  EXPECT_EQ(f.Val(Cell::k), 1.0);
  EXPECT_GT(f.Val(Cell::tau2), 0);
  EXPECT_EQ(f.Val(Cell::Zug::tauK2), f.Val(Cell::tau2));
  EXPECT_NEAR(f.Val(Cell::Fn), Pi * f.Val(Cell::tauZul) * 8 / (8 * 18), 1e-9);
}

// --- wire diameter searches ---------------------------------------------------------------------

TEST(TensionWireDiameter, DesignFindsDWhereTheCorrectedStressAtTheDesignForceIsAdmissible) {
  // No d and no n are given. The rate comes from F2 / s2 = 90 / 10 = 9 because F0 is not given. d
  // comes from the stress search, D = De - d, and n from the rate formula.
  TZugFeder f;
  f.WSCtrl.Werkstoff = Material("02");
  Give(f, Cell::De, 20);
  Give(f, Cell::F2, 90);
  Give(f, Cell::s2, 10);
  ASSERT_TRUE(f.Calculate(true, true));
  const double d = f.Val(Cell::d), D = f.Val(Cell::D), k = f.Val(Cell::k);
  ASSERT_GT(d, 0);
  EXPECT_EQ(D, 20 - d);
  // The search ran on Fn = 90 / 0.9 with k inside; the final stage takes k out again.
  EXPECT_NEAR(f.Val(Cell::Fn), 100, 1e-9);
  // The search ends within a tolerance, so the corrected stress at Fn meets tauZul only to about
  // 1e-3.
  EXPECT_NEAR(k * ShearStress(100, d, D) / f.Val(Cell::tauZul), 1, 1e-3);
  EXPECT_NEAR(f.Val(Cell::R), 9, 1e-12);
  // n solves G d^4 / (8 D^3 n) = R for the found d and D.
  EXPECT_NEAR(f.Val(Cell::n), 81500 * std::pow(d, 4) / (8 * std::pow(D, 3) * 9), 1e-9);
}

// Without a travel the rate is needed after the d search, so d is set but the spring stays
// incomplete.
TEST(TensionWireDiameter, DesignWithoutATravelHasNoRateAndStops) {
  TZugFeder f;
  f.WSCtrl.Werkstoff = Material("02");
  Give(f, Cell::De, 20);
  Give(f, Cell::F2, 90);
  EXPECT_FALSE(f.Calculate(true, true));
  EXPECT_GT(f.Val(Cell::d), 0);  // the search ran before R was needed
  EXPECT_EQ(test::MessageTexts(f), Strings{Incomplete});
}

// ComputeD only: d is searched so that the rate of 10 coils on D = 16 + d is 2.5, and Fn then
// follows from that d.
TEST(TensionWireDiameter, RecalculationFindsDOfRateAndCoils) {
  TZugFeder f;
  f.WSCtrl.Werkstoff = Material("02");
  Give(f, Cell::Di, 16);
  Give(f, Cell::n, 10);
  Give(f, Cell::R, 2.5);
  ASSERT_TRUE(f.Calculate(true, false));
  const double d = f.Val(Cell::d);
  EXPECT_EQ(f.Val(Cell::D), 16 + d);
  EXPECT_NEAR(81500 * std::pow(d, 4) / (8 * std::pow(16 + d, 3) * 10) / 2.5, 1, 1e-3);
  EXPECT_NEAR(f.Val(Cell::Fn) * f.Val(Cell::k),
              Pi * f.Val(Cell::tauZul) * std::pow(d, 3) / (8 * (16 + d)), 1e-9);
}

// Without a material both search kinds fail and clear a d that was already set.
TEST(TensionWireDiameter, SearchWithoutMaterialClearsD) {
  TZugFeder f;
  f.Float(Cell::d).Value = 2;
  EXPECT_FALSE(f.CalcDDraht(false));
  EXPECT_EQ(f.Val(Cell::d), 0);
  f.Float(Cell::d).Value = 2;
  EXPECT_FALSE(f.CalcDDraht(true));
  EXPECT_EQ(f.Val(Cell::d), 0);
}

// --- control spring -----------------------------------------------------------------------------

TEST(TensionControl, RecalculatesFromMeasuredDimensions) {
  // Measured values are set without Given. CalcKontrolle returns false here yet still fills every
  // cell checked below.
  TZugFeder f;
  f.WSCtrl.Werkstoff = Material("02");
  f.Float(Cell::d).Value = 2;
  Give(f, Cell::De, 20);
  f.Float(Cell::n).Value = 10;
  f.Float(Cell::ntMinusN).Value = 1;
  f.Float(Cell::L0).Value = 60;
  f.Float(Cell::L1).Value = 65;
  f.Float(Cell::L2).Value = 0;  // not measured
  f.Float(Cell::F0).Value = 5;
  f.Float(Cell::Zug::LH1).Value = 12.8;
  f.Float(Cell::Zug::LH2).Value = 12.8;
  f.Meldungen = {{"earlier", 0}};
  // nt = n + ntMinusN = 11 and Lk = (11 + 1) * 2 = 24. The travels are s1 = L1 - L0 = 5 and, since
  // L2 is 0, s2 = 0, which gives F2 = F0.
  EXPECT_FALSE(f.CalcKontrolle());

  const double R = 81500.0 * 16 / (8 * 18 * 18 * 18 * 10);
  const double k = 9.5 / 8.25;
  const double fn = Pi * 0.45 * (1980 - 740 * std::log10(2.0)) * 8 / (8 * 18) / k;
  ExpectCells(f, {{Cell::D, 18},
                  {Cell::R, R},
                  {Cell::nt, 11},
                  {Cell::Zug::Lk, 24},
                  {Cell::Fn, fn},
                  {Cell::sn, (fn - 5) / R},
                  {Cell::Ln, 60 + (fn - 5) / R},
                  {Cell::s1, 5},
                  {Cell::F1, 5 + 5 * R},
                  {Cell::s2, 0},
                  {Cell::F2, 5},
                  {Cell::Zug::tauKn, 0.45 * (1980 - 740 * std::log10(2.0))},
                  {Cell::sh, 5},
                  {Cell::TolL0, 1.3},
                  {Cell::DhMin, 26.75}});
  // CalcKontrolle keeps earlier messages and adds none in this case.
  EXPECT_EQ(test::MessageTexts(f), Strings{"earlier"});
}

// A missing material or a missing n stops the check before the rate is written, so R stays 0.
TEST(TensionControl, StopsWithoutMaterialOrCoils) {
  TZugFeder noMaterial;
  noMaterial.Float(Cell::d).Value = 2;
  noMaterial.Float(Cell::De).Value = 20;
  noMaterial.Float(Cell::n).Value = 10;
  EXPECT_FALSE(noMaterial.CalcKontrolle());
  EXPECT_EQ(noMaterial.Val(Cell::R), 0);

  TZugFeder noCoils;
  noCoils.WSCtrl.Werkstoff = Material("02");
  noCoils.Float(Cell::d).Value = 2;
  noCoils.Float(Cell::De).Value = 20;
  EXPECT_FALSE(noCoils.CalcKontrolle());
  EXPECT_EQ(noCoils.Val(Cell::R), 0);
}

// --- invariant: whatever the input, no cell is left infinite or NaN -----------------------------

TEST(TensionInvariant, EveryFloatCellStaysFiniteForWildInput) {
  // The seed is printed with any failure so the same wild inputs can be drawn again.
  const std::uint32_t seed = test::InvariantSeed("TensionInvariant");
  SCOPED_TRACE(testing::Message() << "seed " << seed);
  test::TWildValues value(seed);

  // The input cells whose Given flags choose the case; every combination is visited once.
  static constexpr int inputs[] = {Cell::d,  Cell::Di, Cell::D,  Cell::De, Cell::L0,
                                   Cell::L1, Cell::L2, Cell::s1, Cell::s2, Cell::F1,
                                   Cell::F2, Cell::R,  Cell::n};
  // 13 inputs give 8192 masks; bit i of a mask marks inputs[i] as given.
  constexpr int Combinations = 1 << std::size(inputs);
  const char* const codes[] = {"02", "03", "05", "07", "12", "16", "17", "18", "19"};
  // "" stands for no eye, so null eye shapes are exercised too.
  const char* const eyes[] = {"GD", "KEINE", "GDSH", "HK", "EN", "GDSCHH", "HKER", ""};

  for (int mask = 0; mask < Combinations; ++mask) {
    struct TInput {
      double Values[std::size(inputs)];
      double F0, LH[2], Coils[2];
      const char* Code;
      const char* Eyes[2];
      bool Flags[3];
      int Grades[2];
    } in;
    for (double& v : in.Values) v = value();
    in.F0 = value();
    for (int i = 0; i < 2; ++i) {
      // A coin decides zero, so the branches for missing eye heights and end coils are visited.
      in.LH[i] = value.Coin() ? 0 : value();
      in.Coils[i] = value.Coin() ? 0 : value();
      in.Eyes[i] = eyes[value.Below(std::size(eyes))];
    }
    // When Below(8) yields 0 there is no material, covering the early-stop paths.
    in.Code = value.Below(8) == 0 ? nullptr : codes[value.Below(std::size(codes))];
    for (bool& b : in.Flags) b = value.Coin();
    for (int& g : in.Grades) g = static_cast<int>(value.Below(5));

    auto setUp = [&](TZugFeder& f) {
      f.WSCtrl.Werkstoff = in.Code ? Material(in.Code) : nullptr;
      for (std::size_t i = 0; i < std::size(inputs); ++i) {
        f.Float(inputs[i]).Value = in.Values[i];
        f.Float(inputs[i]).Given = (mask >> i) & 1;
      }
      Give(f, Cell::F0, in.F0);
      SetEyes(f, in.Eyes[0], in.Eyes[1]);  // "" is no eye at all
      f.Float(Cell::Zug::LH1).Value = in.LH[0];
      f.Float(Cell::Zug::LH2).Value = in.LH[1];
      f.Float(Cell::Zug::NfW1).Value = in.Coils[0];
      f.Float(Cell::Zug::NfW2).Value = in.Coils[1];
      // ntMinusN reuses the first coil value, so it may be zero or wild as well.
      f.Float(Cell::ntMinusN).Value = in.Coils[0];
      f.Bool(Cell::MitBeiwertK).Value = in.Flags[0];
      f.Bool(Cell::Dauerfest).Value = in.Flags[1];
      f.Bool(Cell::NachBaumass).Value = in.Flags[2];
      // Grades range over 0 to 4, the values Below(5) yields.
      f.Grade(Cell::GradAbm).Grade = in.Grades[0];
      f.Grade(Cell::GradKraft).Grade = in.Grades[1];
    };
    // The diagrams read every spring, calculated or not.
    const bool ok =
        test::ExpectEveryCalculationStaysFinite<TZugFeder>(setUp, mask, [](TZugFeder& f) {
          TCharacteristic c;
          f.GetCharacteristic(c);
          TGoodmanData g;
          f.GetGoodmanData(g);
        });
    // The first failing mask ends the loop; the printed seed and mask reproduce it.
    if (!ok) return;  // one failing input is enough to replay with the seed
  }
}

}  // namespace
}  // namespace dodovir
