// The torsion spring's calculation: a hand-worked spring, the modes the flags select and their
// round trips, point 1, the wire search, the control spring and an invariant over wild input.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/InvariantCheck.h"
#include "calc/SpringFixture.h"
#include "calc/common/Goodman.h"
#include "calc/common/Relaxation.h"
#include "calc/torsion/TorsionSpring.h"
#include "model/FakeControls.h"

namespace dodovir {
namespace {

namespace S = Cell::Schenkel;
using test::ExpectCells;
using test::Give;
using test::Material;
using test::TTraceScope;
using Strings = std::vector<std::string>;

constexpr double Pi = std::numbers::pi;
// The single message every early stop leaves, with code 0, replacing what was there.
const std::string Incomplete = "Berechnung unvollständig";

// --- the worked spring --------------------------------------------------------------------------

// Material 02, d = 2, De = 22 (D = 20), n = 6.25, RH = 30, legs 25 and 15, alpha 2 = 90. Values
// worked out by hand from the formulas.
constexpr double GeometricRate = 7.191403480063274;  // E d^4 / (3666.6 D n)
constexpr double F2Ref = 21.096149198930913;         // cFa alpha 2 / Y
// F2Ref times RH 30.
constexpr double M2Ref = 632.8844759679274;
constexpr double Beta2Ref = 1.9943029587377696;
constexpr double F1Ref = 7.032049732976971;  // at alpha 1 = 30
// Point 1 is a third of point 2 because alpha 1 is a third of alpha 2: M1Ref = M2Ref / 3 and
// Beta1Ref = Beta2Ref / 3.
constexpr double M1Ref = 210.96149198930914;
constexpr double Beta1Ref = 0.66476765291259;
// RmRef is 1980 − 740 log10(d) at d = 2, the form the design test checks: 1980 − 222.76 = 1757.24.
constexpr double RmRef = 1757.237803208654;
// SigmaZulRef is 0.7 × RmRef.
constexpr double SigmaZulRef = 1230.0664622460577;
// (w + 0.07) / (w − 0.75) at w = D / d = 10.
constexpr double QRef = 10.07 / 9.25;
// The moment at the stress limit, π d³ σzul / (32 q): 966.09 / 1.0886 = 887.42.
constexpr double MnRef = 887.4230831995894;
// MnRef divided by the shown rate M2Ref / 90 = 7.032.
constexpr double AlphaNRef = 126.19692933029143;

// The geometry of the worked spring without alpha 1 and without calculating, so each test picks
// point 1 and the mode itself.
void SetUpGeometry(TSchenkelFeder& f) {
  f.WSCtrl.Werkstoff = Material("02");
  Give(f, Cell::d, 2);
  Give(f, Cell::De, 22);
  Give(f, Cell::n, 6.25);
  Give(f, S::Alpha2, 90);
  f.Float(S::RH).Value = 30;
  f.Float(S::LSH).Value = 25;
  f.Float(S::LSR).Value = 15;
}

TEST(TorsionWorkedSpring, FromGeometryAndAngles) {
  TSchenkelFeder f;
  SetUpGeometry(f);
  Give(f, S::Alpha1, 30);
  // The fake combo box receives the list of standard wire diameters; its first entry is checked
  // below.
  test::TFakeComboBox wires;
  f.DIN2076Combo = &wires;
  ASSERT_TRUE(f.Calculate(false, false));

  // D = De − d = 20 and w = 10 feed q; Fn is Mn over RH 30, and the working angle is alpha 2 −
  // alpha 1 = 60.
  ExpectCells(f, {{Cell::D, 20},
                  {Cell::Di, 18},
                  {Cell::F2, F2Ref},
                  {Cell::M2, M2Ref},
                  {S::Beta2, Beta2Ref},
                  {Cell::F1, F1Ref},
                  {Cell::M1, M1Ref},
                  {S::Beta1, Beta1Ref},
                  {Cell::RmMin, RmRef},
                  {S::SigmaZul, SigmaZulRef},
                  {Cell::w, 10},
                  {S::q, QRef},
                  {Cell::Mn, MnRef},
                  {Cell::Fn, MnRef / 30},
                  {S::BetaN, 2.796387883855794},
                  {S::AlphaN, AlphaNRef},
                  // The rate the spring shows includes the leg bending: M2 / alpha 2, below the
                  // geometric rate.
                  {S::cMa, M2Ref / 90},
                  {S::cFa, M2Ref / 90 / 30},
                  {S::Lk0, 7.25 * 2.035},
                  {S::Lk1, 14.923333333333334},
                  {S::Lk2, 15.2625},
                  {S::Lkn, 15.467113197742064},
                  {S::Alpha, 90},  // n = 6.25: a quarter turn
                  {S::Slenderness, 7.25 * 2.035 / 20},
                  {S::SigmaQ1, 292.4159412056632},
                  {S::SigmaQ2, 877.2478236169896},
                  {S::SigmaQn, SigmaZulRef},
                  {S::RatioQ2, 0.7131710769637327},
                  {S::RatioQn, 1},
                  {Cell::St, 2},
                  {Cell::StW, 1.8231657208141387},
                  {Cell::lDraht, 432.69908169872417},
                  {Cell::mDraht, 10.671009411796128},
                  {Cell::fe, 0},
                  // Loaded mean diameter 6.25 * 20 / (6.25 + 90 / 360) = 19.2307...; d = 2.
                  {S::Di2, 17.23076923076923},
                  {S::De2, 21.23076923076923},
                  {S::DdAlpha1, 16.458354993203173},
                  {S::DdAlpha2, 16.036345890813344},
                  {S::DdAlphaN, 15.792062064098074},
                  {S::WorkingAngle, 60}});
  // The geometric rate would give M2 = 7.19 × 90 = 647.2; the leg bending lowers it to 632.9.
  EXPECT_LT(f.Val(S::cMa), GeometricRate);
  EXPECT_TRUE(f.Meldungen.empty());
  EXPECT_TRUE(f.Modified);
  ASSERT_GT(wires.List.Count(), 0);
  EXPECT_EQ(wires.List.TextAt(0), "1,90");  // the standard diameters around d
}

// Each way to give point 1 leads to the same point on the worked spring.
TEST(TorsionWorkedSpring, Point1FromMomentForceOrAngle) {
  const struct {
    int Cell;
    double Value;
  } cases[] = {{Cell::M1, M1Ref}, {Cell::F1, F1Ref}, {S::Alpha1, 30}};
  // Each case gives just one of M1, F1 and alpha 1; the other two and beta 1 are derived and must
  // meet the worked values to 1e-9.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Cell);
    TSchenkelFeder f;
    SetUpGeometry(f);
    Give(f, c.Cell, c.Value);
    ASSERT_TRUE(f.Calculate(false, false));
    ExpectCells(f, {{Cell::M1, M1Ref}, {Cell::F1, F1Ref}, {S::Alpha1, 30}, {S::Beta1, Beta1Ref}},
                1e-9);
  }
}

TEST(TorsionWorkedSpring, OpenPoint1IsCleared) {
  TSchenkelFeder f;
  SetUpGeometry(f);
  // Stale values with alpha 1 not given must all be zeroed, so nothing of point 1 survives without
  // an input.
  for (int cell : {Cell::M1, Cell::F1, S::Alpha1, S::Beta1, S::Lk1, S::DdAlpha1})
    f.Float(cell).Value = 5;  // left from an earlier calculation
  ASSERT_TRUE(f.Calculate(false, false));
  for (int cell : {Cell::M1, Cell::F1, S::Alpha1, S::Beta1, S::Lk1, S::DdAlpha1})
    EXPECT_EQ(f.Val(cell), 0) << cell;
  // Without alpha 1 the working angle is alpha 2 itself.
  ExpectCells(f, {{Cell::M2, M2Ref}, {S::WorkingAngle, 90}});
}

TEST(TorsionWorkedSpring, WithoutCorrectionFactor) {
  TSchenkelFeder f;
  SetUpGeometry(f);
  f.Bool(Cell::MitBeiwertQ).Value = false;
  ASSERT_TRUE(f.Calculate(false, false));
  // With q = 1 the stress is 32 M / (π d³), with d³ = 8.
  ExpectCells(f, {{S::q, 1},
                  {S::SigmaQ2, 32 * M2Ref / (Pi * 8)},
                  // Mn is the stress limit itself now.
                  {Cell::Mn, Pi * SigmaZulRef * 8 / 32},
                  {S::RatioQn, 1}});
}

// --- modes and their round trips ----------------------------------------------------------------

// Every mode solves the worked spring back from what the others computed.
TEST(TorsionModes, CoilsFromTheLoadOfPoint2) {
  TSchenkelFeder f;
  f.WSCtrl.Werkstoff = Material("02");
  Give(f, Cell::d, 2);
  Give(f, Cell::De, 22);
  Give(f, Cell::F2, F2Ref);
  Give(f, S::Alpha2, 90);
  f.Float(S::RH).Value = 30;
  // With F2 given instead of n, n comes back as 6.25 and M2 as F2 × RH.
  ASSERT_TRUE(f.Calculate(false, true));
  ExpectCells(f, {{Cell::n, 6.25}, {Cell::M2, M2Ref}, {S::Beta2, Beta2Ref}, {Cell::Mn, MnRef}});
}

TEST(TorsionModes, RateInversionGivesTheWireOfTheCoils) {
  TSchenkelFeder f;
  f.WSCtrl.Werkstoff = Material("02");
  f.Float(Cell::d).Value = 2;  // held from before: the leg bending uses it
  f.Float(Cell::D).Value = 20;
  Give(f, Cell::De, 22);
  Give(f, Cell::n, 6.25);
  Give(f, Cell::F2, F2Ref);
  Give(f, S::Alpha2, 90);
  f.Float(S::RH).Value = 30;
  // With n, De and F2 given, the flags (true, false) solve d and D of the worked spring.
  ASSERT_TRUE(f.Calculate(true, false));
  ExpectCells(f, {{Cell::d, 2}, {Cell::D, 20}, {Cell::RmMin, RmRef}, {Cell::Mn, MnRef}});

  f.Float(Cell::d).Value = 0;  // nothing to bend the legs with
  EXPECT_FALSE(f.Calculate(true, false));
}

TEST(TorsionModes, DesignFindsTheWireOfTheStressLimit) {
  TSchenkelFeder f;
  f.WSCtrl.Werkstoff = Material("02");
  Give(f, Cell::De, 22);
  Give(f, Cell::M2, M2Ref);
  Give(f, S::Alpha2, 90);
  f.Float(S::RH).Value = 30;
  // Only De, M2 and alpha 2 are given; d, D and n are all found.
  ASSERT_TRUE(f.Calculate(true, true));
  const double d = f.Val(Cell::d);
  // Mn = M2 / 0.9 meets sigma zul of the wire found, so M2 uses 90 % of it.
  ExpectCells(f, {{Cell::Mn, M2Ref / 0.9},
                  {Cell::RmMin, 1980 - 740 * std::log10(d)},
                  {Cell::D, 22 - d},
                  {S::RatioQn, 1},
                  {S::RatioQ2, 0.9}},
              1e-4);

  // The spring found carries F2 at alpha 2 when recalculated from its d and n.
  TSchenkelFeder check;
  // A second spring from the found d and n alone, calculated forward, must reproduce M2 and the
  // rate.
  check.WSCtrl.Werkstoff = Material("02");
  Give(check, Cell::d, d);
  Give(check, Cell::De, 22);
  Give(check, Cell::n, f.Val(Cell::n));
  Give(check, S::Alpha2, 90);
  check.Float(S::RH).Value = 30;
  ASSERT_TRUE(check.Calculate(false, false));
  ExpectCells(check, {{Cell::M2, M2Ref}, {S::cMa, f.Val(S::cMa)}}, 1e-9);
}

TEST(TorsionModes, MomentWinsOverForceAtPoint2) {
  TSchenkelFeder f;
  f.WSCtrl.Werkstoff = Material("02");
  Give(f, Cell::d, 2);
  Give(f, Cell::De, 22);
  Give(f, Cell::M2, 600);
  // F2 = 999 disagrees with M2 = 600; M2 is used and F2 becomes 600 / 30 = 20.
  Give(f, Cell::F2, 999);
  Give(f, S::Alpha2, 90);
  f.Float(S::RH).Value = 30;
  ASSERT_TRUE(f.Calculate(false, true));
  ExpectCells(f, {{Cell::M2, 600}, {Cell::F2, 20}, {S::cMa, 600.0 / 90}});
}

TEST(TorsionModes, TracesWhichLoadOfPoint2WasGiven) {
  const struct {
    std::vector<int> Given;
    const char* Line;
  } cases[] = {{{Cell::M2, Cell::F2}, "M2 vorgegeben"},
               {{Cell::F2}, "F2 vorgegeben"},
               {{}, "Default, nichts vorgegeben"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Line);
    TSchenkelFeder f;
    SetUpGeometry(f);
    f.Float(Cell::M2).Value = 700;  // a stale result is no load
    for (int cell : c.Given) Give(f, cell, 600);
    // Each case opens its own trace scope, and exactly one line is expected from its calculation.
    TTraceScope trace;
    f.Calculate(false, true);
    EXPECT_EQ(TTraceScope::Texts(), Strings{c.Line});
    // With no load given, the stale 700 is cleared.
    if (c.Given.empty()) {
      EXPECT_EQ(f.Val(Cell::M2), 0);
    }
  }
}

TEST(TorsionModes, OverallDimensionsGiveCoilsFromBodyLength) {
  TSchenkelFeder f;
  f.WSCtrl.Werkstoff = Material("03");  // class C: allowance 0.02 at d = 2
  // NachBaumass takes overall dimensions; with Lk0 given, the coils come from the body length.
  f.Bool(Cell::NachBaumass).Value = true;
  Give(f, Cell::d, 2);
  Give(f, S::Lk0, 33);
  Give(f, Cell::De, 22);
  Give(f, S::Alpha2, 90);
  f.Float(S::RH).Value = 30;
  ASSERT_TRUE(f.Calculate(true, true));  // both flags count as false in this mode
  // n = Lk0 / (d + 0.02) − 1 = 33 / 2.02 − 1 = 15.337, and Lk0 stays as given.
  ExpectCells(f, {{Cell::n, 33 / 2.02 - 1}, {S::Lk0, 33}, {Cell::d, 2}});
  EXPECT_NEAR(f.Val(Cell::n), 15.337, 5e-4);
  ExpectCells(f, {{S::cMa, f.Val(Cell::M2) / 90}});

  // Without alpha 2 the rate stays the geometric one instead of stopping.
  TSchenkelFeder open;
  open.WSCtrl.Werkstoff = Material("03");
  open.Bool(Cell::NachBaumass).Value = true;
  Give(open, Cell::d, 2);
  Give(open, Cell::n, 6.25);
  Give(open, Cell::De, 22);
  open.Float(S::RH).Value = 30;
  ASSERT_TRUE(open.Calculate(false, false));
  ExpectCells(open, {{S::cMa, GeometricRate}, {Cell::M2, 0}});
}

TEST(TorsionModes, StopsEarlyWithOnlyItsMessage) {
  const struct {
    const char* Name;
    void (*Break)(TSchenkelFeder&);
  } cases[] = {
      {"NoLeverRadius", [](TSchenkelFeder& f) { f.Float(S::RH).Value = 0; }},
      {"NoMaterial", [](TSchenkelFeder& f) { f.WSCtrl.Werkstoff = nullptr; }},
      {"NoAlpha2", [](TSchenkelFeder& f) { f.Float(S::Alpha2).Value = 0; }},
      {"NoCoils", [](TSchenkelFeder& f) { f.Float(Cell::n).Value = 0; }},
      {"NoCoilDiameter", [](TSchenkelFeder& f) { f.Float(Cell::De).Value = 2; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TSchenkelFeder f;
    SetUpGeometry(f);
    // In NoCoilDiameter, De = 2 equals d, leaving D = De − d = 0.
    c.Break(f);
    // The old message must not survive: only the incomplete message with code 0 remains.
    f.Meldungen = {{"old", 21}};
    EXPECT_FALSE(f.Calculate(false, false));
    EXPECT_EQ(test::MessageTexts(f), Strings{Incomplete});
    EXPECT_EQ(test::MessageCodes(f), std::vector<int>{0});
  }
}

// --- the wire search ----------------------------------------------------------------------------

TEST(TorsionWireDiameter, SearchThatDoesNotSettleIsTracedAndKeepsItsLastEstimate) {
  // With De fixed a thicker wire raises q, which asks for a thicker wire still: near this moment
  // the estimates crawl through a bottleneck and pass 30 ends the search.
  TSchenkelFeder f;
  f.WSCtrl.Werkstoff = Material("02");
  Give(f, Cell::De, 10);
  // Mn is set directly, with no calculation before it, as the moment CalcDDraht sizes against.
  f.Float(Cell::Mn).Value = 3400;
  TTraceScope trace;
  // The call returns true although the search gave up; the abort shows only in the trace.
  EXPECT_TRUE(f.CalcDDraht());
  EXPECT_EQ(TTraceScope::Texts(), Strings{"CalcDDraht abgebrochen"});
  // Mn afterwards is 3400 times q of the final wire, about 2.40.
  ExpectCells(f, {{Cell::d, 4.2816063830203515},
                  {Cell::D, 10 - 4.2816063830203515},
                  {Cell::RmMin, 1512.6110129930626},
                  {Cell::Mn, 8161.156580783188}},  // multiplied by q of that wire
              1e-9);
}

TEST(TorsionWireDiameter, SearchWithoutStressBasisOrMaterial) {
  TSchenkelFeder f;
  f.WSCtrl.Werkstoff = Material("02");
  // tauFaktor 0 leaves no stress to size against: the search still returns true but sets d to 0.
  f.Float(Cell::tauFaktor).Value = 0;
  Give(f, Cell::De, 22);
  f.Float(Cell::Mn).Value = 700;
  EXPECT_TRUE(f.CalcDDraht());
  EXPECT_EQ(f.Val(Cell::d), 0);
  Give(f, Cell::M2, 700);
  Give(f, S::Alpha2, 90);
  f.Float(S::RH).Value = 30;
  EXPECT_FALSE(f.Calculate(true, true));  // no wire, no rate

  // Without material, CalcDDraht fails and zeroes the d held before.
  f.WSCtrl.Werkstoff = nullptr;
  f.Float(Cell::d).Value = 3;
  EXPECT_FALSE(f.CalcDDraht());
  EXPECT_EQ(f.Val(Cell::d), 0);
}

// --- the control spring -------------------------------------------------------------------------

TEST(TorsionControl, RecalculatesFromMeasuredDimensionsWithoutLegBending) {
  // Control keeps the measured d, n and angles, takes the geometric rate without leg bending and
  // overwrites every stale load: each moment is its angle times that rate.
  const struct {
    double Alpha1, Alpha2;
  } cases[] = {{30, 90}, {30, 0}, {0, 90}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Alpha1 << " " << c.Alpha2);
    TSchenkelFeder f;
    f.WSCtrl.Werkstoff = Material("02");
    f.Float(Cell::d).Value = 2;
    Give(f, Cell::De, 22);
    f.Float(Cell::n).Value = 6.25;
    f.Float(S::RH).Value = 30;
    f.Float(S::Alpha1).Value = c.Alpha1;
    f.Float(S::Alpha2).Value = c.Alpha2;
    // The stale loads of 5 must be replaced, by zero where the angle is zero.
    for (int cell : {Cell::M1, Cell::F1, Cell::M2, Cell::F2}) f.Float(cell).Value = 5;
    f.Meldungen = {{"kept", 22}};
    // The return value is false for these inputs; the cells carry the result.
    EXPECT_FALSE(f.CalcKontrolle());
    ExpectCells(f, {{Cell::D, 20},
                    {S::cMa, GeometricRate},
                    {S::cFa, GeometricRate / 30},
                    {Cell::Mn, MnRef},
                    {Cell::Fn, MnRef / 30},
                    {S::AlphaN, MnRef / GeometricRate},
                    {Cell::M1, c.Alpha1 * GeometricRate},
                    {Cell::F1, c.Alpha1 * GeometricRate / 30},
                    {Cell::M2, c.Alpha2 * GeometricRate},
                    {Cell::F2, c.Alpha2 * GeometricRate / 30},
                    {S::Lk0, 7.25 * 2.035},
                    {S::Alpha, 90},
                    {S::RatioQn, 1},
                    {S::WorkingAngle, std::abs(c.Alpha2 - c.Alpha1)}});
    EXPECT_GT(f.Val(S::TolAlpha), 0);  // tolerances are part of the recalculation
    // Old messages are kept, unlike an early stop of Calculate, which replaces them.
    EXPECT_EQ(test::MessageTexts(f), Strings{"kept"});
  }
}

TEST(TorsionControl, StopsWithoutMaterialCoilsOrLeverRadius) {
  const struct {
    const char* Name;
    const char* Code;
    double n, RH;
  } cases[] = {{"NoMaterial", nullptr, 6.25, 30}, {"NoCoils", "02", 0, 30},
               {"NoLeverRadius", "02", 6.25, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TSchenkelFeder f;
    f.WSCtrl.Werkstoff = c.Code ? Material(c.Code) : nullptr;
    f.Float(Cell::d).Value = 2;
    Give(f, Cell::De, 22);
    f.Float(Cell::n).Value = c.n;
    f.Float(S::RH).Value = c.RH;
    f.Float(S::Alpha2).Value = 90;
    EXPECT_FALSE(f.CalcKontrolle());
    EXPECT_EQ(f.Val(Cell::M2), 0);
    EXPECT_EQ(f.Val(Cell::Fn), 0);
  }
}

// --- diagram data -------------------------------------------------------------------------------

TEST(TorsionDiagrams, CharacteristicOfMomentOverAngle) {
  TSchenkelFeder f;
  SetUpGeometry(f);
  Give(f, S::Alpha1, 30);
  ASSERT_TRUE(f.Calculate(false, false));
  TCharacteristic c;
  c.Label = "old";
  f.GetCharacteristic(c);
  // The three points alpha 1, alpha 2 and alpha n with their moments, followed by zeros.
  const double x[4] = {30, 90, AlphaNRef, 0};
  const double y[4] = {M1Ref, M2Ref, MnRef, 0};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(c.X[i], x[i], 1e-9) << i;
    EXPECT_NEAR(c.Y[i], y[i], 1e-9) << i;
  }
  // The label replaces the old text; each pair ends with a semicolon.
  EXPECT_EQ(c.Label, "alpha 1:M1;alpha 2:M2;alpha n:Mn;");
  EXPECT_EQ(c.A, 0);
  EXPECT_DOUBLE_EQ(c.B, M2Ref / 90);

  TGoodmanData goodman;
  goodman.UpperLimit = 5;
  goodman.Record.Upper = 5;
  // GetGoodmanData answers 0 and zeroes the upper values filled in beforehand; GetRelaxationData
  // answers -1.
  EXPECT_EQ(f.GetGoodmanData(goodman), 0);
  EXPECT_EQ(goodman.UpperLimit, 0);
  EXPECT_EQ(goodman.Record.Upper, 0);
  TRelaxationData relaxation;
  EXPECT_EQ(f.GetRelaxationData(relaxation), -1);
}

// --- invariant: whatever the input, no cell is left infinite or NaN -----------------------------

TEST(TorsionInvariant, EveryFloatCellStaysFiniteForWildInput) {
  const std::uint32_t seed = test::InvariantSeed("TorsionInvariant");
  // The seed goes into every failure message, so the failing input can be replayed.
  SCOPED_TRACE(testing::Message() << "seed " << seed);
  test::TWildValues wild(seed);
  // Angles and coil counts that meet: n + alpha / 360 = 0 winds the spring shut.
  const double turns[] = {1, -1, 90, 360, -360, 6.25, -6.25};
  // One value in four comes from turns, where n + alpha / 360 can reach zero.
  auto value = [&]() { return wild.Below(4) == 0 ? turns[wild.Below(std::size(turns))] : wild(); };
  // The input cells whose Given flags choose the mode; every combination is visited once.
  static constexpr int inputs[] = {Cell::d,   Cell::Di, Cell::D,  Cell::De, S::Lk0,   S::Alpha1,
                                   S::Alpha2, Cell::F1, Cell::F2, Cell::M1, Cell::M2, Cell::n};
  // 12 inputs give 4096 masks.
  constexpr int Combinations = 1 << std::size(inputs);
  static constexpr int others[] = {S::RH, S::LSH, S::LSR, S::cMa, Cell::Mn};
  const char* const codes[] = {"02", "03", "05", "07", "12", "16", "17", "18", "19"};

  for (int mask = 0; mask < Combinations; ++mask) {
    // Inputs are drawn once per mask and kept in TInput, so setUp builds the same spring again
    // each time it is called.
    struct TInput {
      double Values[std::size(inputs)];
      double Others[std::size(others)];
      const char* Code;
      bool Flags[2];
      int Grades[2];
    } in;
    for (double& v : in.Values) v = value();
    for (double& v : in.Others) v = value();
    // No material one time in eight, so the stops without material are reached too.
    in.Code = wild.Below(8) == 0 ? nullptr : codes[wild.Below(std::size(codes))];
    for (bool& b : in.Flags) b = wild.Coin();
    // Grades run from 0 to 4.
    for (int& g : in.Grades) g = static_cast<int>(wild.Below(5));

    auto setUp = [&](TSchenkelFeder& f) {
      f.WSCtrl.Werkstoff = in.Code ? Material(in.Code) : nullptr;
      for (std::size_t i = 0; i < std::size(inputs); ++i) {
        f.Float(inputs[i]).Value = in.Values[i];
        // Bit i of mask sets the Given flag of inputs[i].
        f.Float(inputs[i]).Given = (mask >> i) & 1;
      }
      for (std::size_t i = 0; i < std::size(others); ++i) f.Float(others[i]).Value = in.Others[i];
      f.Bool(Cell::MitBeiwertQ).Value = in.Flags[0];
      f.Bool(Cell::NachBaumass).Value = in.Flags[1];
      f.Grade(Cell::GradAbm).Grade = in.Grades[0];
      f.Grade(Cell::GradKraft).Grade = in.Grades[1];
    };
    const bool ok = test::ExpectEveryCalculationStaysFinite<TSchenkelFeder>(setUp, mask);
    if (!ok) return;  // one failing input is enough to replay with the seed
  }
}

}  // namespace
}  // namespace dodovir
