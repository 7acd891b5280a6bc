// The compression spring's calculation: the worked example, every mode the Given flags select,
// the wire diameter climb, the control spring, single formulas and an invariant over wild input.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/CompressionFixture.h"
#include "calc/InvariantCheck.h"
#include "calc/common/Goodman.h"
#include "calc/common/Relaxation.h"
#include "calc/common/WireDiameters.h"

namespace dodovir {
namespace {

using test::ExpectCells;
using test::Give;
using test::Material;
using test::SetUpWorkedExample;
using test::TTraceScope;
using Strings = std::vector<std::string>;

constexpr double Pi = std::numbers::pi;
// The message text that each failing mode case expects as its only message, together with message
// code 0.
const std::string Incomplete = "Berechnung unvollständig";

// --- the worked example -------------------------------------------------------------------------

// Rm min and what follows from it for d = 2, D = 20.
const double RmMin02 = 1980 - 740 * std::log10(2.0);
// The allowed shear stress is taken as half of Rm min: about 1980 - 222.8 = 1757.2 for Rm min,
// giving about 878.6.
const double TauZul02 = RmMin02 / 2;
// The force at which the uncorrected stress 8 D F / (pi d^3) reaches the allowed stress, so F = pi
// d^3 tau / (8 D); with d = 2 and D = 20 that is pi * tau * 8 / 160, about 138.0 N.
const double FnStress02 = Pi * TauZul02 * 8 / 160;

// The worked spring is material 02, d = 2 and D = 20, with the rate 10 and a travel of 10 to the
// second point. Calculate's first argument says whether d is a result and the second whether the
// spring is designed; here d is given and the spring is designed.
TEST(CompressionWorkedExample, GroundStaticSpringFromForceAndTravel) {
  TDruckFeder f;
  SetUpWorkedExample(f);
  // Collects the trace texts written while it lives; Texts() at the end of the test reads them.
  TTraceScope trace;
  ASSERT_TRUE(f.Calculate(false, true));

  // The travel to the stress-limited point is Fn / R, about 13.80.
  const double sn = FnStress02 / 10;
  // The free length is the length at the least coil gaps (Ln = 9.09375) plus that travel, about
  // 22.89.
  const double L0 = 9.09375 + sn;
  // Here nt = n + 2 and Lc = nt * d. Sa = Ln - Lc. Without a first working point, L1, F1 and s1
  // stay 0. Also sc = L0 - Lc is the travel to block and Fc = R * sc. Di and De are D -/+ d.
  ExpectCells(f, {{Cell::R, 10},
                  {Cell::n, 2.0375},
                  {Cell::nt, 4.0375},
                  {Cell::Lc, 8.075},
                  {Cell::Sa, 1.01875},
                  {Cell::Ln, 9.09375},
                  {Cell::Sa2, 1.01875},
                  {Cell::RmMin, RmMin02},
                  {Cell::tauZul, TauZul02},
                  {Cell::Fn, FnStress02},
                  {Cell::sn, sn},
                  {Cell::L0, L0},
                  {Cell::L2, L0 - 10},
                  {Cell::L1, 0},
                  {Cell::F1, 0},
                  {Cell::s1, 0},
                  {Cell::sc, L0 - 8.075},
                  {Cell::Fc, 10 * (L0 - 8.075)},
                  {Cell::Di, 18},
                  {Cell::De, 22}});
  // The result chain on the same spring, values worked out by hand.
  ExpectCells(f, {{Cell::w, 10},
                  {Cell::k, 10.5 / 9.25},
                  {Cell::Slenderness, L0 / 20},
                  {Cell::tau2, 636.6197723675814},
                  {Cell::tauN, 8 * 20 * FnStress02 / (Pi * 8)},
                  {Cell::Ratio2, 0.7245687193903252},
                  {Cell::St, (L0 - 3) / 2.0375},
                  {Cell::lDraht, 253.68360677737576},
                  {Cell::mDraht, 6.2562188597955295},
                  {Cell::fe, 890.1564865748176},
                  {Cell::F03, 0.3 * FnStress02},
                  {Cell::F07, 0.7 * FnStress02},
                  {Cell::sh, 10},
                  {Cell::N, 0},  // material 02 has no fatigue data
                  {Cell::TolD, 0.45},
                  {Cell::TolL0, 0.8641549670390676},
                  {Cell::TolF2, 10.141549670390676},
                  {Cell::e1, 0.05 * L0},
                  {Cell::e2, 0.03 * 22}},
              1e-7);
  // StW is compared to three decimals only, unlike the cells above.
  EXPECT_NEAR(f.Val(Cell::StW), 8.833, 0.001);
  // A clean run leaves no messages and marks the spring as changed.
  EXPECT_TRUE(f.Meldungen.empty());
  EXPECT_TRUE(f.Modified);
  // Without given lengths no mode line is traced, only the branch at the end.
  EXPECT_EQ(TTraceScope::Texts(), Strings{"Keine Länge vorgegeben"});
}

// With dynamic loading the least gaps are widened by a factor of 1.5. The stress-limited force is
// divided by the stress factor k, so it is based on the corrected stress.
TEST(CompressionWorkedExample, DynamicLoadingWidensGapsAndReducesFn) {
  TDruckFeder f;
  SetUpWorkedExample(f);
  // Only the dynamic flag differs from the static worked example.
  f.Bool(Cell::Dauerfest).Value = true;
  ASSERT_TRUE(f.Calculate(false, true));
  // k = (w + 0.5) / (w - 0.75) with w = D / d = 10, about 1.135.
  const double k = 10.5 / 9.25;
  // 1.5 times the static gap sum 1.01875, about 1.528.
  const double Sa = 1.5 * 1.01875;
  // Lc is unchanged, and Fn / k is about 121.6 N, so sn is about 12.16 and L0 is about 21.76.
  const double L0 = 8.075 + Sa + FnStress02 / k / 10;
  ExpectCells(f, {{Cell::Sa, Sa},
                  {Cell::Ln, 8.075 + Sa},
                  {Cell::Fn, FnStress02 / k},
                  {Cell::sn, FnStress02 / k / 10},
                  {Cell::L0, L0},
                  {Cell::L2, L0 - 10}});
}

// Unground ends add 1.5 coils to the block count and raise the amount taken off L0 for the pitch
// from 3 to 6. The diameter increase is also computed, and e1 and e2 become 0.
TEST(CompressionWorkedExample, UngroundEndsAddCoilsToBlockAndChangePitchAndDiameterIncrease) {
  TDruckFeder f;
  SetUpWorkedExample(f);
  f.Bool(Cell::Geschliffen).Value = false;
  ASSERT_TRUE(f.Calculate(false, true));
  // The block length is (nt + 1.5) * d = 5.5375 * 2 = 11.075.
  const double Lc = (4.0375 + 1.5) * 2;
  const double L0 = Lc + 1.01875 + FnStress02 / 10;
  const double S = (L0 - 5) / 2.0375;
  // The diameter increase is De plus 0.1 (S^2 - 0.8 S d - 0.2 d^2) / D, written here with d = 2
  // and d^2 = 4, where S is taken from L0 - 5.
  const double Dec = 0.1 * (S * S - 0.8 * S * 2 - 0.2 * 4) / 20 + 22;
  ExpectCells(f, {{Cell::Lc, 11.075},
                  {Cell::L0, L0},
                  {Cell::St, (L0 - 6) / 2.0375},
                  {Cell::Dec, Dec},
                  // w = 10, D = 20, grade 2: 0.45 either side
                  {Cell::DhMin, 0.45 + Dec + 0.3},
                  {Cell::DdMax, 18 - 0.45 - 0.2},
                  {Cell::e1, 0},
                  {Cell::e2, 0}});
}

// --- the modes of the working points ------------------------------------------------------------

struct TModeCase {
  // Names the instantiated test and is what PrintTo shows.
  const char* Name;
  // The first two flags become Calculate's two arguments. NachBaumass is set as the spring's own
  // flag before the given cells.
  bool DComputed, Design, NachBaumass;
  std::vector<test::TCellValue> Given;  // besides material 02, d = 2 and D = 20
  // The value Calculate is expected to return.
  bool Ok;
  // The exact trace texts in their order, empty where no mode line is written.
  Strings Trace;
  // Each expected cell is checked on its own after the run, whatever Calculate returned.
  std::vector<test::TCellValue> Expected;
};

// Lets gtest print a failing parameter by its name instead of as raw bytes.
void PrintTo(const TModeCase& c, std::ostream* os) { *os << c.Name; }

class CompressionModeCases : public testing::TestWithParam<TModeCase> {};

// Every case starts from the same spring, material 02 with d = 2 and D = 20. The rate from that
// geometry with n = 2.0375 is 10, which is why the lengths below work out to round numbers.
TEST_P(CompressionModeCases, SolvesFromTheGivenCells) {
  const TModeCase& c = GetParam();
  TDruckFeder f;
  f.WSCtrl.Werkstoff = Material("02");
  Give(f, Cell::d, 2);
  Give(f, Cell::D, 20);
  f.Bool(Cell::NachBaumass).Value = c.NachBaumass;
  // The given cells are applied after d and D, in the order the case lists them.
  for (const test::TCellValue& g : c.Given) Give(f, g.Cell, g.Value);
  TTraceScope trace;
  // Both the return value and the trace are checked before any cell.
  EXPECT_EQ(f.Calculate(c.DComputed, c.Design), c.Ok);
  EXPECT_EQ(TTraceScope::Texts(), c.Trace);
  for (const test::TCellValue& e : c.Expected) ExpectCells(f, {e});
  // A failed calculation must leave exactly one message, the incomplete text with code 0.
  if (!c.Ok) {
    EXPECT_EQ(test::MessageTexts(f), Strings{Incomplete});
    EXPECT_EQ(test::MessageCodes(f), std::vector<int>{0});
  }
}

// Trace text expected after a mode that also derives the lengths.
const char* const Lengths = "Längen wurden berechnet";
// Trace text of the branch taken when no length is given at all.
const char* const NoLength = "Keine Länge vorgegeben";

// The case name doubles as the gtest name, so each name must be unique and a valid identifier.
// Worked example for BothForcesAndLengths: R = (F2 - F1) / (L1 - L2) = 50 / 5 = 10, s1 = F1 / R =
// 5 and L0 = L1 + s1 = 40, which replaces the given 99. With L1 = L2 in EqualLengthsStop the rate
// has no length difference to come from, and Calculate returns false.
INSTANTIATE_TEST_SUITE_P(
    Compression, CompressionModeCases,
    testing::Values(
        TModeCase{"RateGiven", false, true, false,
                  {{Cell::R, 10}, {Cell::F2, 100}, {Cell::L0, 40}}, true,
                  {"R vorgegeben", Lengths},
                  {{Cell::s2, 10}, {Cell::L2, 30}, {Cell::L1, 40}, {Cell::F1, 0}, {Cell::s1, 0}}},
        TModeCase{"ByDimensions", false, true, true,
                  {{Cell::n, 2.0375}, {Cell::L0, 40}, {Cell::L2, 30}, {Cell::L1, 35}}, true, {},
                  {{Cell::R, 10}, {Cell::s2, 10}, {Cell::F2, 100}, {Cell::s1, 5}, {Cell::F1, 50}}},
        TModeCase{"ByDimensionsWithoutL1", false, true, true,
                  {{Cell::n, 2.0375}, {Cell::L0, 40}, {Cell::L2, 30}, {Cell::F1, 7}}, true, {},
                  {{Cell::F2, 100}, {Cell::s1, 0}, {Cell::F1, 0}, {Cell::L1, 0}}},
        // The given L0 is replaced by the one the two points imply.
        TModeCase{"BothForcesAndLengths", false, true, false,
                  {{Cell::F1, 50}, {Cell::F2, 100}, {Cell::L1, 35}, {Cell::L2, 30}, {Cell::L0, 99}},
                  true, {"F1, F2 und L1, L2 sind vorgegeben"},
                  {{Cell::R, 10}, {Cell::s1, 5}, {Cell::s2, 10}, {Cell::L0, 40}}},
        TModeCase{"EqualLengthsStop", false, true, false,
                  {{Cell::F1, 50}, {Cell::F2, 100}, {Cell::L1, 30}, {Cell::L2, 30}}, false,
                  {"F1, F2 und L1, L2 sind vorgegeben"}, {}},
        TModeCase{"F2L2L0WithL1", false, true, false,
                  {{Cell::F2, 100}, {Cell::L2, 30}, {Cell::L0, 40}, {Cell::L1, 35}}, true,
                  {"F2 und L2, L0 sind vorgegeben"},
                  {{Cell::s2, 10}, {Cell::R, 10}, {Cell::s1, 5}, {Cell::F1, 50}}},
        TModeCase{"F2L2L0WithF1", false, true, false,
                  {{Cell::F2, 100}, {Cell::L2, 30}, {Cell::L0, 40}, {Cell::F1, 50}}, true,
                  {"F2 und L2, L0 sind vorgegeben"}, {{Cell::s1, 5}, {Cell::L1, 35}}},
        TModeCase{"F2L2L0WithoutTravel", false, true, false,
                  {{Cell::F2, 100}, {Cell::L2, 40}, {Cell::L0, 40}}, false,
                  {"F2 und L2, L0 sind vorgegeben"}, {}},
        TModeCase{"F1L1L0WithS2", false, true, false,
                  {{Cell::F1, 50}, {Cell::L1, 35}, {Cell::L0, 40}, {Cell::s2, 10}}, true,
                  {"F1 und L1, L0 sind vorgegeben"},
                  {{Cell::s1, 5}, {Cell::R, 10}, {Cell::F2, 100}, {Cell::L2, 30}}},
        TModeCase{"F2S2WithL0", false, true, false,
                  {{Cell::F2, 100}, {Cell::s2, 10}, {Cell::L0, 40}}, true,
                  {"F2 und s2 sind vorgegeben", Lengths},
                  {{Cell::R, 10}, {Cell::L2, 30}, {Cell::L1, 40}, {Cell::s1, 0}}},
        TModeCase{"F2S2WithL2AndF1", false, true, false,
                  {{Cell::F2, 100}, {Cell::s2, 10}, {Cell::L2, 30}, {Cell::F1, 50}}, true,
                  {"F2 und s2 sind vorgegeben", Lengths},
                  {{Cell::s1, 5}, {Cell::L0, 40}, {Cell::L1, 35}}},
        TModeCase{"F2WithZeroTravel", false, true, false,
                  {{Cell::F2, 100}, {Cell::s2, 0}, {Cell::L0, 40}}, false,
                  {"F2 und s2 sind vorgegeben"}, {}},
        TModeCase{"F1S1WithL1", false, true, false,
                  {{Cell::F1, 50}, {Cell::s1, 5}, {Cell::L1, 35}}, true,
                  {"F1 und s1 sind vorgegeben", Lengths},
                  {{Cell::R, 10}, {Cell::L0, 40}, {Cell::F2, 0}, {Cell::s2, 0}, {Cell::L2, 40}}},
        // Nothing to take a rate from: R is cleared and the calculation cannot finish.
        TModeCase{"DefaultWithL0", false, true, false, {{Cell::L0, 40}}, false,
                  {"Default, nichts vorgegeben", Lengths}, {{Cell::R, 0}}},
        // With n an input the forces follow from the geometry, replacing the given F2.
        TModeCase{"CoilAdjustmentForceFromLengths", false, false, false,
                  {{Cell::n, 2.0375}, {Cell::F2, 999}, {Cell::L2, 30}, {Cell::L0, 40}}, true,
                  {"F2 und L2, L0 sind vorgegeben"}, {{Cell::F2, 100}, {Cell::R, 10}}},
        TModeCase{"NoLengthRateGiven", false, true, false, {{Cell::R, 10}, {Cell::F2, 100}},
                  true, {NoLength},
                  {{Cell::s2, 10}, {Cell::L2, 9.09375 + FnStress02 / 10 - 10}, {Cell::L1, 0}}},
        TModeCase{"NoLengthZeroRateWithForce", false, true, false,
                  {{Cell::R, 0}, {Cell::F1, 50}}, false, {}, {}},
        TModeCase{"NoLengthF1S1", false, true, false, {{Cell::F1, 50}, {Cell::s1, 5}}, true,
                  {NoLength},
                  {{Cell::R, 10}, {Cell::L1, 9.09375 + FnStress02 / 10 - 5}, {Cell::L2, 0}}},
        TModeCase{"NoLengthNothing", false, true, false, {}, false, {}, {{Cell::R, 0}}}),
    [](const testing::TestParamInfo<TModeCase>& info) { return std::string(info.param.Name); });

// With L0 fixed, the maximum point sits at Ln = Lc + Sa = 9.09375. So sn = 40 - 9.09375, about
// 30.91, and Fn is about 309 N, more than twice the stress limit of about 138 N.
TEST(CompressionModes, LengthBoundPointIgnoresTheStressLimitedFn) {
  // Bound (L0 given): the maximum point sits at the least coil gaps, even above the stress limit.
  TDruckFeder bound;
  bound.WSCtrl.Werkstoff = Material("02");
  Give(bound, Cell::d, 2);
  Give(bound, Cell::D, 20);
  Give(bound, Cell::F2, 100);
  Give(bound, Cell::L2, 30);
  Give(bound, Cell::L0, 40);
  ASSERT_TRUE(bound.Calculate(false, true));
  // Ln is taken from the spring's own cells, so the check does not depend on how the gaps were
  // derived.
  const double least = bound.Val(Cell::Lc) + bound.Val(Cell::Sa);
  ExpectCells(bound, {{Cell::Ln, least}, {Cell::sn, 40 - least}, {Cell::Fn, 10 * (40 - least)}});
  EXPECT_GT(bound.Val(Cell::Fn), FnStress02);
  // RatioN above 1 shows the stress at Fn exceeds what is allowed.
  EXPECT_GT(bound.Val(Cell::RatioN), 1);

  // Not bound (only L1 given with a rate): Fn stays at the stress limit.
  TDruckFeder loose;
  loose.WSCtrl.Werkstoff = Material("02");
  Give(loose, Cell::d, 2);
  Give(loose, Cell::D, 20);
  Give(loose, Cell::R, 10);
  Give(loose, Cell::F2, 100);
  Give(loose, Cell::L1, 45);
  ASSERT_TRUE(loose.Calculate(false, true));
  ExpectCells(loose, {{Cell::L0, 45}, {Cell::Fn, FnStress02}, {Cell::Ln, 45 - FnStress02 / 10}});
}

// Without a material the calculation returns false before filling R or G, which stay at 0.
TEST(CompressionModes, NoMaterialStopsBeforeAnyResult) {
  TDruckFeder f;
  SetUpWorkedExample(f);
  f.WSCtrl.Werkstoff = nullptr;
  EXPECT_FALSE(f.Calculate(false, true));
  EXPECT_EQ(test::MessageTexts(f), Strings{Incomplete});
  EXPECT_EQ(f.Val(Cell::R), 0);
  EXPECT_EQ(f.Val(Cell::G), 0);
}

// --- d as a result --------------------------------------------------------------------------------

TEST(CompressionWireDiameter, DesignFindsDFromTheForceWithReserve) {
  // Only D, F2 and s2 are given. Calculate(true, true) makes d a result.
  TDruckFeder f;
  f.WSCtrl.Werkstoff = Material("02");
  Give(f, Cell::D, 20);
  Give(f, Cell::F2, 100);
  Give(f, Cell::s2, 10);
  ASSERT_TRUE(f.Calculate(true, true));
  // d carries Fn = F2 / 0.9 at tau zul of its own Rm min.
  const double d = f.Val(Cell::d);
  const double tauZul = (1980 - 740 * std::log10(d)) / 2;
  // The stress is compared within 0.5, since d comes from a search rather than a closed formula.
  EXPECT_NEAR(8 * 20 * (100 / 0.9) / (Pi * d * d * d), tauZul, 0.5);
  ExpectCells(f, {{Cell::tauZul, tauZul}, {Cell::Di, 20 - d}, {Cell::De, 20 + d}});
}

// A force-sized thin wire over L0 = 200 gives coils whose pitch exceeds 0.7 Di. Calculate is
// expected to step up through the standard diameters until the pitch fits.
TEST(CompressionWireDiameter, ClimbsStandardDiametersUntilThePitchFits) {
  // A long spring of thin wire would have few, wide-open coils.
  auto setUp = [](TDruckFeder& f) {
    f.WSCtrl.Werkstoff = Material("02");
    Give(f, Cell::De, 20);
    Give(f, Cell::F2, 100);
    Give(f, Cell::s2, 10);
    // The long free length is what makes the pitch too open for the force-sized wire.
    Give(f, Cell::L0, 200);
  };
  TDruckFeder first;
  setUp(first);
  // Solve runs a single pass without the climb, giving the d the force alone requires.
  ASSERT_TRUE(first.Solve(true, true));  // one pass: the d the force asks for
  const double dForce = first.Val(Cell::d);
  // Precondition of the test: the force-sized d really is too open, so a climb must happen.
  ASSERT_GT(first.Val(Cell::St), 0.7 * first.Val(Cell::Di));

  TDruckFeder f;
  setUp(f);
  ASSERT_TRUE(f.Calculate(true, true));
  const double d = f.Val(Cell::d);
  // After the climb the pitch fits, and no message is left.
  EXPECT_LE(f.Val(Cell::St), 0.7 * f.Val(Cell::Di));
  EXPECT_TRUE(f.Meldungen.empty());
  // The final d must be an element of the standard series, not an interpolated value.
  const auto it = std::find(StandardWireDiameters.begin(), StandardWireDiameters.end(), d);
  ASSERT_NE(it, StandardWireDiameters.end()) << d;
  // The standard diameter below still coils too open.
  const double below = *(it - 1);
  ASSERT_GT(below, dForce);
  TDruckFeder thinner;
  setUp(thinner);
  Give(thinner, Cell::d, below);
  // Calculated with that lower d given, the pitch still exceeds 0.7 Di, so the climb stopped at
  // the first standard diameter that fits.
  ASSERT_TRUE(thinner.Calculate(false, true));
  EXPECT_GT(thinner.Val(Cell::St), 0.7 * thinner.Val(Cell::Di));
}

// With De = 300 and L0 = 1e7 no diameter gives a fitting pitch. The climb ends at d = 20 with the
// pitch still too open.
TEST(CompressionWireDiameter, ClimbStopsAtTheEndOfTheSeries) {
  TDruckFeder f;
  f.WSCtrl.Werkstoff = Material("02");
  Give(f, Cell::De, 300);
  Give(f, Cell::F2, 100);
  Give(f, Cell::s2, 10);
  Give(f, Cell::L0, 1e7);
  ASSERT_TRUE(f.Calculate(true, true));
  EXPECT_EQ(f.Val(Cell::d), 20);
  EXPECT_GT(f.Val(Cell::St), 0.7 * f.Val(Cell::Di));
  EXPECT_EQ(test::MessageCodes(f).at(0), 4);  // the pitch message reports it
}

// In coil adjustment (Calculate(true, false)) d follows from the rate and the coils. With De = 22,
// d = 2 gives D = De - d = 20, the worked example's geometry and rate 10, compared within 1e-4.
TEST(CompressionWireDiameter, RateSearchGivesDOfRateAndCoils) {
  // Coil adjustment with d a result: d from R and n with D following the given De.
  TDruckFeder f;
  f.WSCtrl.Werkstoff = Material("02");
  Give(f, Cell::De, 22);
  Give(f, Cell::F2, 100);
  Give(f, Cell::s2, 10);
  Give(f, Cell::n, 2.0375);
  ASSERT_TRUE(f.Calculate(true, false));
  ExpectCells(f, {{Cell::d, 2}, {Cell::D, 20}, {Cell::R, 10}}, 1e-4);
}

// With tauFaktor = 0 there is no allowed stress to size the wire by. CalcDDraht still succeeds but
// leaves d = 0. Without a material, both searches return false.
TEST(CompressionWireDiameter, SearchWithoutStressBasisGivesZeroD) {
  TDruckFeder f;
  f.WSCtrl.Werkstoff = Material("02");
  f.Float(Cell::tauFaktor).Value = 0;
  Give(f, Cell::D, 20);
  EXPECT_TRUE(f.CalcDDraht(100));
  EXPECT_EQ(f.Val(Cell::d), 0);
  f.WSCtrl.Werkstoff = nullptr;
  EXPECT_FALSE(f.CalcDDraht(100));
  EXPECT_FALSE(f.CalcDDrahtRate());
}

TEST(CompressionWireDiameter, SearchThatDoesNotSettleIsTracedAndKeepsItsLastValue) {
  // Di = 0 given makes D = d, so d -> (8 n R / G)^(1/4) d^(3/4): the gap to the fixed point 20
  // shrinks by only a quarter per pass, too slowly for 30 passes from d-min.
  TDruckFeder f;
  f.WSCtrl.Werkstoff = Material("02");
  // G is set by hand because no material supplies it here.
  f.Float(Cell::G).Value = 81500;
  Give(f, Cell::Di, 0);
  f.Float(Cell::n).Value = 10;
  // With D = d the rate formula reduces to R = G d / (8 n), so R = 20375 puts the fixed point at d
  // = 8 n R / G = 80 * 20375 / 81500 = 20.
  f.Float(Cell::R).Value = 20 * 81500.0 / 80;
  TTraceScope trace;
  // A search that does not settle still returns true and only writes a trace line.
  EXPECT_TRUE(f.CalcDDrahtRate());
  EXPECT_EQ(TTraceScope::Texts(), Strings{"CalcDDraht abgebrochen"});
  EXPECT_GT(f.Val(Cell::d), 19.9);
  EXPECT_LT(f.Val(Cell::d), 20 - 0.0001);
  // D and RmMin follow the last d the search reached, not the fixed point.
  ExpectCells(f, {{Cell::D, f.Val(Cell::d)}, {Cell::RmMin, 1980 - 740 * std::log10(f.Val(Cell::d))}});
}

// --- the control spring ---------------------------------------------------------------------------

struct TControlCase {
  const char* Name;
  // A zero length means the length is not measured and must be derived.
  double L0, L1, L2;
  // The dynamic flag, which widens the gaps and divides Fn by k as in the worked example.
  bool Dauerfest;
  std::vector<test::TCellValue> Expected;
};

void PrintTo(const TControlCase& c, std::ostream* os) { *os << c.Name; }

class CompressionControlCases : public testing::TestWithParam<TControlCase> {};

// The control spring is recalculated from measured dimensions: d, De, n and the lengths. Only De
// is flagged as given.
TEST_P(CompressionControlCases, RecalculatesFromMeasuredDimensions) {
  const TControlCase& c = GetParam();
  TDruckFeder f;
  f.WSCtrl.Werkstoff = Material("02");
  f.Float(Cell::d).Value = 2;
  f.Float(Cell::De).Value = 22;
  f.Float(Cell::De).Given = true;
  f.Float(Cell::n).Value = 2.0375;
  f.Float(Cell::L0).Value = c.L0;
  f.Float(Cell::L1).Value = c.L1;
  f.Float(Cell::L2).Value = c.L2;
  f.Bool(Cell::Dauerfest).Value = c.Dauerfest;
  // A message is seeded beforehand to show that CalcKontrolle keeps existing messages and adds
  // none.
  f.Meldungen = {{"kept", 7}};
  // CalcKontrolle returns false in each of these cases, yet it still fills the cells checked
  // below.
  EXPECT_FALSE(f.CalcKontrolle());
  // D = De - d = 20, which with n = 2.0375 gives the rate 10. Also nt = n + 2 and Lc = nt * d =
  // 8.075.
  ExpectCells(f, {{Cell::D, 20}, {Cell::R, 10}, {Cell::nt, 4.0375}, {Cell::Lc, 8.075}});
  for (const test::TCellValue& e : c.Expected) ExpectCells(f, {e});
  // These follow from whatever Ln, L0, s1 and s2 the case produced, so they hold for every case.
  ExpectCells(f, {{Cell::Sa2, f.Val(Cell::Ln) - 8.075},
                  {Cell::sc, f.Val(Cell::L0) - 8.075},
                  {Cell::Fc, 10 * (f.Val(Cell::L0) - 8.075)},
                  {Cell::F1, 10 * f.Val(Cell::s1)},
                  {Cell::F2, 10 * f.Val(Cell::s2)}});
  EXPECT_EQ(test::MessageTexts(f), Strings{"kept"});
}

// With L0 = 0 the free length comes from the stress limit, Ln + Fn / R, about 22.89. With L0 = 40
// the force comes from the free length instead: sn = 40 - 9.09375 and Fn = 10 * sn, about 309 N. A
// zero L1 or L2 gives a zero travel at that point.
INSTANTIATE_TEST_SUITE_P(
    Compression, CompressionControlCases,
    testing::Values(
        TControlCase{"FreeLengthFromStress", 0, 0, 0, false,
                     {{Cell::Ln, 9.09375},
                      {Cell::Fn, FnStress02},
                      {Cell::sn, FnStress02 / 10},
                      {Cell::L0, 9.09375 + FnStress02 / 10},
                      {Cell::s1, 0},
                      {Cell::s2, 0}}},
        TControlCase{"FreeLengthFromStressDynamic", 0, 12, 0, true,
                     {{Cell::Ln, 8.075 + 1.5 * 1.01875},
                      {Cell::Fn, FnStress02 * 9.25 / 10.5},
                      {Cell::L0, 8.075 + 1.5 * 1.01875 + FnStress02 * 9.25 / 105},
                      {Cell::s1, 8.075 + 1.5 * 1.01875 + FnStress02 * 9.25 / 105 - 12}}},
        TControlCase{"FnFromFreeLength", 40, 35, 0, false,
                     {{Cell::sn, 40 - 9.09375},
                      {Cell::Fn, 10 * (40 - 9.09375)},
                      {Cell::L0, 40},
                      {Cell::s1, 5},
                      {Cell::s2, 0}}}),
    [](const testing::TestParamInfo<TControlCase>& info) { return std::string(info.param.Name); });

// Each of the two missing inputs alone stops the control calculation before the rate is set.
TEST(CompressionControl, StopsWithoutMaterialOrCoils) {
  TDruckFeder f;
  Give(f, Cell::d, 2);
  Give(f, Cell::D, 20);
  f.Float(Cell::n).Value = 2;
  EXPECT_FALSE(f.CalcKontrolle());
  EXPECT_EQ(f.Val(Cell::R), 0);
  f.WSCtrl.Werkstoff = Material("02");
  f.Float(Cell::n).Value = 0;
  EXPECT_FALSE(f.CalcKontrolle());
  EXPECT_EQ(f.Val(Cell::R), 0);
}

// --- single formulas ------------------------------------------------------------------------------

TEST(CompressionFormulas, StressFactorOfTheSpringIndex) {
  // k = (w + 0.5) / (w - 0.75) with w = D / d. For d = 4 and D = 3, w = 0.75 makes the denominator
  // 0, and k comes out as 1. For d = 0, w counts as 0, giving 0.5 / -0.75, about -0.667.
  const struct {
    double d, D, k;
  } cases[] = {{4, 3, 1}, {2, 20, 10.5 / 9.25}, {1, 4, 4.5 / 3.25}, {0, 20, 0.5 / -0.75}};
  for (const auto& c : cases) {
    TDruckFeder f;
    f.Float(Cell::d).Value = c.d;
    f.Float(Cell::D).Value = c.D;
    f.CalcStressFactor();
    EXPECT_DOUBLE_EQ(f.Val(Cell::k), c.k) << "d " << c.d << ", D " << c.D;
  }
}

// sK is the buckling travel for each of four seating factors, and LK = L0 - sK is the matching
// buckling length. Both stay 0 when the ratio G / E is 1 or negative, when E or L0 is 0, or for a
// short spring.
TEST(CompressionFormulas, BucklingPerSeatingFactor) {
  const struct {
    const char* Name;
    double G, E, L0;
    double sK[4];
  } cases[] = {
      {"long spring", 81500, 206000, 200,
       {1.383247026869738, 5.604787604201869, 11.655104994549706, 23.742937472145968}},
      {"G/E = 1", 80000, 80000, 200, {0, 0, 0, 0}},
      {"G/E = -0.5", -40000, 80000, 200, {0, 0, 0, 0}},
      {"E = 0", 81500, 0, 200, {0, 0, 0, 0}},
      {"L0 = 0", 81500, 206000, 0, {0, 0, 0, 0}},
      {"short spring, c < 0", 81500, 206000, 22.9, {0, 0, 0, 0}},
  };
  // The order is that of the expected values, from seating factor 2 down to 0.5, so sK grows along
  // each row.
  const int sK[] = {Cell::sK2, Cell::sK1, Cell::sK07, Cell::sK05};
  const int LK[] = {Cell::LK2, Cell::LK1, Cell::LK07, Cell::LK05};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TDruckFeder f;
    f.Float(Cell::G).Value = c.G;
    f.Float(Cell::E).Value = c.E;
    f.Float(Cell::L0).Value = c.L0;
    f.Float(Cell::D).Value = 20;
    f.CalcBuckling();
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(f.Val(sK[i]), c.sK[i], 1e-9) << "seating " << i;
      EXPECT_NEAR(f.Val(LK[i]), c.sK[i] != 0 ? c.L0 - c.sK[i] : 0, 1e-9) << "seating " << i;
    }
  }
}

// Material 03 allows 455 for both stress limits at d = 2. At F2 = 100 both RatioK2 and RatioKh
// exceed 1, and N drops to 0. At F2 = 50 neither does, and N is the full GoodmanCycles.
TEST(CompressionFormulas, FatigueLifeAndItsLossWhenBothLimitsAreExceeded) {
  // Material 03 (fatigue data, d = 2 not peened: c 455, b 730, a 992.5), F1 = 0.
  for (const double F2 : {50.0, 100.0}) {
    TDruckFeder f;
    SetUpWorkedExample(f);
    f.WSCtrl.Werkstoff = Material("03");
    f.Float(Cell::F2).Value = F2;
    f.Float(Cell::s2).Value = F2 / 10;
    ASSERT_TRUE(f.Calculate(false, true));
    ExpectCells(f, {{Cell::tauKoZul, 455}, {Cell::tauKhZul, 455}});
    // The 1.00001 margin keeps a ratio that only rounds above 1 from counting as exceeded.
    const bool exceeded = f.Val(Cell::RatioK2) > 1.00001 && f.Val(Cell::RatioKh) > 1.00001;
    EXPECT_EQ(exceeded, F2 == 100) << F2;
    EXPECT_EQ(f.Val(Cell::N), exceeded ? 0 : GoodmanCycles) << F2;

    // The diagram still gets the evaluation and the spring's own corrected stresses.
    TGoodmanData data;
    // GetGoodmanData returns GoodmanCycles even when N is 0, so the diagram is drawn either way.
    EXPECT_EQ(f.GetGoodmanData(data), GoodmanCycles);
    EXPECT_DOUBLE_EQ(data.UpperLimit, 455);
    // The lower stress is 0 because F1 = 0. The upper is the corrected stress k * tau2.
    EXPECT_DOUBLE_EQ(data.Record.Lower, 0);
    EXPECT_DOUBLE_EQ(data.Record.Upper, f.Val(Cell::k) * f.Val(Cell::tau2));
  }
}

// A 0.5 mm wire has no fatigue row of its own and is rated with the 1 mm row. CalcStresses runs
// alone here, with tauZul set by hand.
TEST(CompressionFormulas, ThinWireIsRatedWithTheOneMillimetreFatigueData) {
  TDruckFeder f;
  f.WSCtrl.Werkstoff = Material("04");
  f.Float(Cell::d).Value = 0.5;
  f.Float(Cell::D).Value = 5;
  f.Float(Cell::tauZul).Value = 1000;
  f.CalcStresses();
  EXPECT_EQ(f.Val(Cell::N), GoodmanCycles);
  EXPECT_DOUBLE_EQ(f.Val(Cell::tauKoZul), 500);  // c of the 1 mm row, not peened
}

TEST(CompressionDiagrams, CharacteristicAndRelaxation) {
  TDruckFeder f;
  SetUpWorkedExample(f);
  f.WSCtrl.Werkstoff = Material("03");
  ASSERT_TRUE(f.Calculate(false, true));

  // Points are listed in the label's order: s1:F1, s2:F2, sn:Fn and sc:Fc at indices 0 to 3.
  TCharacteristic c;
  f.GetCharacteristic(c);
  EXPECT_EQ(c.Label, "s1:F1;s2:F2;sn:Fn;sc:Fc;");
  EXPECT_EQ(c.X[1], 10);
  EXPECT_EQ(c.Y[1], 100);
  EXPECT_EQ(c.X[3], f.Val(Cell::sc));
  EXPECT_EQ(c.Y[2], f.Val(Cell::Fn));
  // A is 0 and B equals the rate of 10.
  EXPECT_EQ(c.A, 0);
  EXPECT_EQ(c.B, 10);

  TRelaxationData r;
  // A return of 0 means relaxation data were found for the material.
  ASSERT_EQ(f.GetRelaxationData(r), 0);
  EXPECT_EQ(r.Temperatures, (std::vector<double>{20, 40, 80}));
  EXPECT_EQ(r.Diameter, 1);  // the table diameter at or below d = 2
  ASSERT_EQ(r.LossF2.size(), 3u);
  // 20 °C, fitted coefficients for d = 2: R(tau) = (A + B tau^1.5)^2 percent of the force.
  const double A = -0.30374485 + 0.31485361 * std::sqrt(2.0);
  const double B = std::sqrt(-8.8388426e-10 + 3.2786181e-09 * std::sqrt(2.0));
  const double tau2 = f.Val(Cell::tau2);
  EXPECT_NEAR(r.LossF2[0], std::pow(A + B * std::pow(tau2, 1.5), 2) * 100 / 100, 1e-9);
  // With F1 = 0 there is no force at the first point to lose.
  EXPECT_EQ(r.LossF1, (std::vector<double>{0, 0, 0}));  // F1 = 0
  EXPECT_EQ(r.Tau2, tau2);

  f.WSCtrl.Werkstoff = Material("02");  // no relaxation data
  // Without relaxation data the call returns -1 and clears the losses.
  EXPECT_EQ(f.GetRelaxationData(r), -1);
  EXPECT_TRUE(r.LossF2.empty());
}

// --- invariant: whatever the input, no cell is left infinite or NaN -----------------------------

TEST(CompressionInvariant, EveryFloatCellStaysFiniteForWildInput) {
  // The seed is named per test and shown in every failure message, so a failing input can be
  // replayed.
  const std::uint32_t seed = test::InvariantSeed("CompressionInvariant");
  SCOPED_TRACE(testing::Message() << "seed " << seed);
  // Every random draw below comes from this generator, so the whole run depends on the seed alone.
  test::TWildValues value(seed);

  // The input cells whose Given flags choose the mode; every combination is visited once.
  static constexpr int inputs[] = {Cell::d,  Cell::Di, Cell::D,  Cell::De, Cell::L0,
                                   Cell::L1, Cell::L2, Cell::s1, Cell::s2, Cell::F1,
                                   Cell::F2, Cell::R,  Cell::n};
  // 13 input cells give 2^13 = 8192 Given combinations. Bit i of the mask flags inputs[i] as
  // given.
  constexpr int Combinations = 1 << std::size(inputs);
  // Material codes drawn from, besides no material at all.
  const char* const codes[] = {"02", "03", "05", "07", "12", "16", "17", "18", "19"};

  for (int mask = 0; mask < Combinations; ++mask) {
    // The input is drawn once per mask, before setUp. Each spring the check builds then gets the
    // same values.
    struct TInput {
      double Values[std::size(inputs)];
      double EndCoils;
      const char* Code;
      bool Flags[4];
      int Grades[2];
    } in;
    for (double& v : in.Values) v = value();
    in.EndCoils = value();
    // One draw in eight (Below(8) == 0) leaves the spring without a material. Otherwise one of the
    // codes is chosen.
    in.Code = value.Below(8) == 0 ? nullptr : codes[value.Below(std::size(codes))];
    for (bool& b : in.Flags) b = value.Coin();
    // Both tolerance grades are drawn from 0 to 4.
    for (int& g : in.Grades) g = static_cast<int>(value.Below(5));

    auto setUp = [&](TDruckFeder& f) {
      f.WSCtrl.Werkstoff = in.Code ? Material(in.Code) : nullptr;
      for (std::size_t i = 0; i < std::size(inputs); ++i) {
        f.Float(inputs[i]).Value = in.Values[i];
        f.Float(inputs[i]).Given = (mask >> i) & 1;
      }
      f.Float(Cell::ntMinusN).Value = in.EndCoils;
      f.Bool(Cell::Dauerfest).Value = in.Flags[0];
      f.Bool(Cell::Geschliffen).Value = in.Flags[1];
      f.Bool(Cell::Kugelgestrahlt).Value = in.Flags[2];
      f.Bool(Cell::NachBaumass).Value = in.Flags[3];
      f.Grade(Cell::GradAbm).Grade = in.Grades[0];
      f.Grade(Cell::GradKraft).Grade = in.Grades[1];
    };
    // The setUp lambda captures the input by reference, so it must be used within this pass of the
    // loop.
    const bool ok = test::ExpectEveryCalculationStaysFinite<TDruckFeder>(setUp, mask);
    if (!ok) return;  // one failing input is enough to replay with the seed
  }
}

}  // namespace
}  // namespace dodovir
