// The compression spring's tolerances of the quality grades and the messages of its checks:
// each limit broken alone, their order, their boundaries and their language.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/CompressionFixture.h"
#include "i18n/Language.h"
#include "model/ScopedTranslation.h"

namespace dodovir {
namespace {

using test::ExpectCells;
using test::Give;
using test::Material;
using Strings = std::vector<std::string>;

// --- tolerances ---------------------------------------------------------------------------------

TEST(CompressionTolerances, CoilDiameterToleranceAndItsBounds) {
  // Spring index w, mean diameter D, quality grade and the expected tolerance; w = 8.01 already
  // moves to the next column (0.45), w below 4 or above 20, D above 200 and grade 0 all give 0.
  const struct {
    double w, D;
    int grade;
    double tol;
  } cases[] = {
      {8, 20, 2, 0.35},  // w = 8 still in the first column
      {8.01, 20, 2, 0.45}, {3.99, 20, 2, 0},  {20.01, 20, 2, 0}, {8, 200.5, 2, 0},
      {8, 1.0, 1, 0.05},   {14, 200, 3, 5.7}, {8, 20, 0, 0},
  };
  for (const auto& c : cases) {
    TDruckFeder f;
    // Material "02" carries tolerance tables; without them the next test expects every diameter
    // tolerance to be 0.
    f.WSCtrl.Werkstoff = Material("02");
    f.Float(Cell::w).Value = c.w;
    f.Float(Cell::D).Value = c.D;
    f.Grade(Cell::GradAbm).Grade = c.grade;
    f.CalcTolerances();
    SCOPED_TRACE(testing::Message() << "w " << c.w << ", D " << c.D << ", grade " << c.grade);
    // All four diameter tolerances receive the same value for a given case.
    ExpectCells(f, {{Cell::TolD, c.tol}, {Cell::TolDi, c.tol}, {Cell::TolDe, c.tol},
                    {Cell::TolDec, c.tol}});
  }
}

TEST(CompressionTolerances, CoilDiameterToleranceNeedsAMaterialWithTolerances) {
  TDruckFeder f;
  f.Float(Cell::w).Value = 8;
  f.Float(Cell::D).Value = 20;
  f.CalcTolerances();
  EXPECT_EQ(f.Val(Cell::TolD), 0);
  // The spring keeps a pointer to this local, which must outlive the second CalcTolerances call;
  // TolDefiniert false makes the material count as having no tolerances.
  TWerkstoff untoleranced;
  untoleranced.TolDefiniert = false;
  f.WSCtrl.Werkstoff = &untoleranced;
  f.CalcTolerances();
  EXPECT_EQ(f.Val(Cell::TolD), 0);
}

// AF for d = 2, D = 20 and the coil factors of n = 2.0375 and of n <= 2.
const double AF2 = 5.6234453441686325;
const double KF20375 = 1.536700215171779;
const double KF2 = 1.5502953565;
// AF halfway between the rows d = 0.07 and d = 0.08, for D = 20.
const double AFMid = 0.01375368379495774;

// Inputs of one force case (d, D, n, rate R, loads F1 and F2, force and dimension grades) and the
// expected tolerances of F1, F2 and L0.
struct TForceCase {
  const char* Name;
  double d, D, n, R, F1, F2;
  int gradKraft, gradAbm;
  double TolF1, TolF2, TolL0;
};

// From the cases: the force tolerance is AF times KF plus 1.5 % of the force (0.75 for F1 = 50,
// 1.5 for F2 = 100), scaled by 0.63 in grade 1; a zero force gets no tolerance; TolL0 is AF times
// KF divided by R, scaled by 1.6 in grade 3 and 0 for R = 0; a d outside the table leaves only the
// 1.5 % term.
TEST(CompressionTolerances, ForceAndFreeLengthTolerances) {
  const TForceCase cases[] = {
      {"worked example", 2, 20, 2.0375, 10, 0, 100, 2, 2, 0, AF2 * KF20375 + 1.5,
       AF2 * KF20375 / 10},
      {"grade 1 forces, grade 3 length", 2, 20, 2.0375, 10, 50, 100, 1, 3,
       (AF2 * KF20375 + 0.75) * 0.63, (AF2 * KF20375 + 1.5) * 0.63, AF2 * KF20375 * 1.6 / 10},
      {"grade 0", 2, 20, 2.0375, 10, 50, 100, 0, 0, 0, 0, 0},
      {"n below 2 counts as 2", 2, 20, 1.5, 10, 0, 0, 2, 2, 0, 0, AF2 * KF2 / 10},
      {"d between table rows", 0.075, 20, 2, 1, 0, 0, 2, 2, 0, 0, AFMid * KF2},
      {"no rate", 2, 20, 2, 0, 0, 0, 2, 2, 0, 0, 0},
      {"d outside the table", 16.5, 20, 2, 10, 100, 0, 2, 2, 1.5, 0, 0},
  };
  for (const TForceCase& c : cases) {
    // The case name identifies which of the seven rows failed, since all rows share one loop.
    SCOPED_TRACE(c.Name);
    TDruckFeder f;
    f.WSCtrl.Werkstoff = Material("02");
    f.Float(Cell::d).Value = c.d;
    f.Float(Cell::D).Value = c.D;
    f.Float(Cell::n).Value = c.n;
    f.Float(Cell::R).Value = c.R;
    f.Float(Cell::F1).Value = c.F1;
    f.Float(Cell::F2).Value = c.F2;
    f.Grade(Cell::GradKraft).Grade = c.gradKraft;
    f.Grade(Cell::GradAbm).Grade = c.gradAbm;
    f.CalcTolerances();
    ExpectCells(f, {{Cell::TolF1, c.TolF1}, {Cell::TolF2, c.TolF2}, {Cell::TolL0, c.TolL0}});
  }
}

// e1 and e2 depend on L0 = 40 and De = 22: grades 1, 2 and 3 give 1.2/0.33, 2/0.66 and 3.2/1.32,
// while grades 0 and 4 or unground ends give 0.
TEST(CompressionTolerances, SquarenessAndParallelismOnlyForGroundEnds) {
  const struct {
    bool ground;
    int grade;
    double e1, e2;
  } cases[] = {{true, 1, 1.2, 0.33}, {true, 2, 2, 0.66}, {true, 3, 3.2, 1.32},
               {true, 0, 0, 0},      {true, 4, 0, 0},    {false, 2, 0, 0}};
  for (const auto& c : cases) {
    TDruckFeder f;
    f.Bool(Cell::Geschliffen).Value = c.ground;
    f.Grade(Cell::GradAbm).Grade = c.grade;
    f.Float(Cell::L0).Value = 40;
    f.Float(Cell::De).Value = 22;
    // The 9s would survive if CalcTolerances skipped the cells; the expected zeros show they are
    // overwritten in every case.
    f.Float(Cell::e1).Value = 9;  // stale values are replaced
    f.Float(Cell::e2).Value = 9;
    f.CalcTolerances();
    SCOPED_TRACE(testing::Message() << "ground " << c.ground << ", grade " << c.grade);
    ExpectCells(f, {{Cell::e1, c.e1}, {Cell::e2, c.e2}});
  }
}

// The load point count is recomputed on each call: two given forces give 2, and switching to
// design by dimensions drops it to 0 although F1 and F2 stay given.
TEST(CompressionTolerances, RefreshTheLoadPointCase) {
  TDruckFeder f;
  f.Float(Cell::F1).Given = true;
  f.Float(Cell::F2).Given = true;
  f.CalcTolerances();
  EXPECT_EQ(f.Lastpunkte, 2);
  f.Bool(Cell::NachBaumass).Value = true;
  f.CalcTolerances();
  EXPECT_EQ(f.Lastpunkte, 0);
}

// --- messages -----------------------------------------------------------------------------------

// The worked example, calculated: it breaks no limit.
void CalculatedSpring(TDruckFeder& f) {
  // The ASSERTs return from this helper only, so a caller keeps running after a failure here
  // unless it checks for fatal failures itself.
  test::SetUpWorkedExample(f);
  ASSERT_TRUE(f.Calculate(false, true));
  ASSERT_TRUE(f.Meldungen.empty());
}

// Break alters the already calculated spring so that one limit is broken; Texts and Codes list the
// expected messages in the order the checks produce them.
struct TMessageCase {
  const char* Name;
  std::function<void(TDruckFeder&)> Break;
  Strings Texts;
  std::vector<int> Codes;
};

void PrintTo(const TMessageCase& c, std::ostream* os) { *os << c.Name; }

// Compared byte for byte with the German default texts, including the double spaces around the
// comparison signs.
const std::string Negative = "Ungültige Ergebnisse (negative Werte)";
const std::string Pitch = "Fertigung nicht möglich! (St. > 0.7*Di)";
const std::string Shear = "Zul. Schubspannung überschritten (tau 2  >  tau zul)";
const std::string Upper = "Zul. Oberspannung überschritten (tau k2  >  tau ko zul)";
const std::string Stroke = "Zul. Hubspannung überschritten (tau kh  >  tau kh zul)";

// Returns a lambda that captures cell and value by copy, so the case can be stored in the
// parameter list and run after this call has returned.
auto Set(int cell, double value) {
  return [cell, value](TDruckFeder& f) { f.Float(cell).Value = value; };
}
// Also switches to dynamic loading, since the fatigue limits are only checked then, as the static
// case below shows.
auto Dynamic(int cell, double value) {
  return [cell, value](TDruckFeder& f) {
    f.Bool(Cell::Dauerfest).Value = true;
    f.Float(cell).Value = value;
  };
}

class CompressionMessageCases : public testing::TestWithParam<TMessageCase> {};

// CheckResults runs without a new calculation, so the altered cell reaches the checks exactly as
// Break left it.
TEST_P(CompressionMessageCases, EachLimitBrokenAlone) {
  const TMessageCase& c = GetParam();
  TDruckFeder f;
  CalculatedSpring(f);
  c.Break(f);
  f.CheckResults();
  EXPECT_EQ(test::MessageTexts(f), c.Texts);
  EXPECT_EQ(test::MessageCodes(f), c.Codes);
}

// In the order of the checks; F1 above Fn cannot happen without F1 above F2 or F2 above Fn.
INSTANTIATE_TEST_SUITE_P(
    Compression, CompressionMessageCases,
    testing::Values(
        TMessageCase{"NegativeLength", Set(Cell::L1, -0.001), {Negative}, {0}},
        TMessageCase{"PitchAboveLimit", Set(Cell::St, 0.7 * 18 + 1e-9), {Pitch}, {4}},
        TMessageCase{"WireAboveMaximum", Set(Cell::d, 20.01),
                     {"Drahtdurchmesser größer Maximaldrahtstärke"}, {0}},
        TMessageCase{"TooFewTotalCoils", Set(Cell::nt, 2.99), {"Gesamtwindungen kleiner 3"}, {6}},
        TMessageCase{"TooFewActiveCoils", Set(Cell::n, 1.99), {"Federnde Windungen kleiner 2"},
                     {5}},
        TMessageCase{"F1AboveF2", Set(Cell::F1, 100.5), {"F1 größer F2"}, {0}},
        TMessageCase{"F2AboveFn", Set(Cell::F2, 140), {"F2 größer Fn"}, {8}},
        TMessageCase{"F1AboveFnWithF2",
                     [](TDruckFeder& f) {
                       // F2 = 150 is above Fn and F1 = 140 stays below F2 but above Fn, so only
                       // the two Fn messages appear, F2's first, both with code 8.
                       f.Float(Cell::F2).Value = 150;
                       f.Float(Cell::F1).Value = 140;
                     },
                     {"F2 größer Fn", "F1 größer Fn"}, {8, 8}},
        TMessageCase{"SpringIndexBelow4", Set(Cell::w, 3.99), {"Wickelverhältnis kleiner 4"}, {7}},
        TMessageCase{"ShearStress", Set(Cell::Ratio2, 1.0001), {Shear}, {1}},
        TMessageCase{"UpperStress", Dynamic(Cell::RatioK2, 1.0001), {Upper}, {2}},
        TMessageCase{"StrokeStress", Dynamic(Cell::RatioKh, 1.0001), {Stroke}, {3}},
        // Exactly at a limit is no message.
        TMessageCase{"AtTheLimits",
                     [](TDruckFeder& f) {
                       // Every value sits exactly on its limit; a ratio of 1.00001 passes while
                       // 1.0001 fails, so the ratio checks allow a small margin above 1.
                       f.Bool(Cell::Dauerfest).Value = true;
                       // Uses the spring's own Di so the pitch equals 0.7 * Di exactly instead of
                       // depending on a hard-coded diameter.
                       f.Float(Cell::St).Value = 0.7 * f.Val(Cell::Di);
                       f.Float(Cell::d).Value = 20;
                       f.Float(Cell::nt).Value = 3;
                       f.Float(Cell::n).Value = 2;
                       f.Float(Cell::F2).Value = f.Val(Cell::Fn);
                       f.Float(Cell::F1).Value = f.Val(Cell::Fn);
                       f.Float(Cell::w).Value = 4;
                       for (int r : {Cell::Ratio2, Cell::RatioK2, Cell::RatioKh})
                         f.Float(r).Value = 1.00001;
                     },
                     {}, {}},
        // The fatigue limits concern dynamic loading only.
        TMessageCase{"StaticSpringIgnoresFatigue",
                     [](TDruckFeder& f) {
                       // Ratios of 5 would break both fatigue limits, yet without Dauerfest
                       // nothing is reported.
                       f.Float(Cell::RatioK2).Value = 5;
                       f.Float(Cell::RatioKh).Value = 5;
                     },
                     {}, {}}),
    [](const testing::TestParamInfo<TMessageCase>& info) { return std::string(info.param.Name); });

// A fresh calculated spring for each of the thirteen cells; whichever cell is negative, the
// message comes first, with code 0, and only once.
TEST(CompressionMessages, AnyNegativeResultGivesOneMessage) {
  for (int cell : {Cell::L0, Cell::L1, Cell::L2, Cell::Ln, Cell::Lc, Cell::s1, Cell::s2, Cell::sn,
                   Cell::sc, Cell::F1, Cell::F2, Cell::Fn, Cell::Fc}) {
    TDruckFeder f;
    CalculatedSpring(f);
    f.Float(cell).Value = -0.001;
    f.CheckResults();
    const Strings texts = test::MessageTexts(f);
    ASSERT_FALSE(texts.empty()) << cell;
    EXPECT_EQ(texts[0], Negative) << cell;
    EXPECT_EQ(f.Meldungen[0].Code, 0) << cell;
    EXPECT_EQ(std::count(texts.begin(), texts.end(), Negative), 1) << cell;
  }
}

// With every limit broken together, twelve messages come out, and their codes show the order:
// negative values, pitch, wire, total coils, active coils, F1 over F2, F2 and F1 over Fn, spring
// index, then shear, upper and stroke stress.
TEST(CompressionMessages, AllLimitsBrokenComeInTheOrderOfTheChecks) {
  TDruckFeder f;
  CalculatedSpring(f);
  f.Bool(Cell::Dauerfest).Value = true;
  f.Float(Cell::Lc).Value = -1;
  f.Float(Cell::St).Value = 100;
  f.Float(Cell::d).Value = 25;
  f.Float(Cell::nt).Value = 2.5;
  f.Float(Cell::n).Value = 0.5;
  f.Float(Cell::F1).Value = 300;
  f.Float(Cell::F2).Value = 200;  // F1 > F2 > Fn
  f.Float(Cell::w).Value = 3;
  for (int r : {Cell::Ratio2, Cell::RatioK2, Cell::RatioKh}) f.Float(r).Value = 2;
  f.CheckResults();
  EXPECT_EQ(test::MessageCodes(f), (std::vector<int>{0, 4, 0, 6, 5, 0, 8, 8, 7, 1, 2, 3}));
  EXPECT_EQ(f.Meldungen[5].Text, "F1 größer F2");
  EXPECT_EQ(f.Meldungen[6].Text, "F2 größer Fn");
  EXPECT_EQ(f.Meldungen[7].Text, "F1 größer Fn");
}

// The message left by CheckResults must be replaced, not kept: after a calculation that cannot
// find a rate, only "Berechnung unvollständig" with code 0 remains.
TEST(CompressionMessages, ACalculationThatStopsEarlyLeavesOnlyItsMessage) {
  TDruckFeder f;
  CalculatedSpring(f);
  f.Float(Cell::Ratio2).Value = 2;
  f.CheckResults();
  ASSERT_EQ(f.Meldungen.size(), 1u);
  Give(f, Cell::F1, 50);
  Give(f, Cell::L1, 30);
  Give(f, Cell::L2, 30);  // F1, F2, L1 = L2: no rate
  EXPECT_FALSE(f.Calculate(false, true));
  EXPECT_EQ(test::MessageTexts(f), Strings{"Berechnung unvollständig"});
  EXPECT_EQ(test::MessageCodes(f), std::vector<int>{0});
}

// --- language -----------------------------------------------------------------------------------

TEST(CompressionMessages, FollowALanguageChange) {
  // Each row gives an id and its German, English and French texts; messages are put together from
  // parts, so "Gesamtwindungen" plus "kleiner" plus 3 becomes "Total coils less than 3" in
  // English.
  test::TScopedTranslation translation({
      {10004, "Berechnung unvollständig", "Calculation incomplete", "Calcul incomplet"},
      {12002, "kleiner", "less than", "inférieur à"},
      {12003, "größer", "greater than", "supérieur à"},
      {12014, Shear, "Perm. shear stress exceeded (tau 2  >  tau zul)", "dépassée"},
      {13241, "Gesamtwindungen", "Total coils", "Spires totales"},
  });
  translation.Select(LangGerman);
  TDruckFeder f;
  CalculatedSpring(f);
  f.Float(Cell::nt).Value = 2.5;
  f.Float(Cell::F1).Value = 120;
  f.Float(Cell::F2).Value = 110;
  f.Float(Cell::Ratio2).Value = 2;
  f.CheckResults();
  ASSERT_EQ(test::MessageTexts(f),
            (Strings{"Gesamtwindungen kleiner 3", "F1 größer F2", Shear}));

  translation.Select(LangEnglish);
  // SetCaptions re-renders the messages already present in the newly selected language; the codes
  // 6, 0 and 1 stay as they were.
  f.SetCaptions();
  EXPECT_EQ(test::MessageTexts(f),
            (Strings{"Total coils less than 3", "F1 greater than F2",
                     "Perm. shear stress exceeded (tau 2  >  tau zul)"}));
  EXPECT_EQ(test::MessageCodes(f), (std::vector<int>{6, 0, 1}));
}

TEST(CompressionMessages, AnEarlyStopStaysAnEarlyStopInTheNewLanguage) {
  test::TScopedTranslation translation(
      {{10004, "Berechnung unvollständig", "Calculation incomplete", "Calcul incomplet"}});
  translation.Select(LangGerman);
  TDruckFeder f;
  test::SetUpWorkedExample(f);
  f.Float(Cell::s2).Value = 0;  // F2 with a zero travel: no rate
  // The zero travel leaves Calculate without a rate, so it fails and leaves only its stop message.
  ASSERT_FALSE(f.Calculate(false, true));
  translation.Select(LangFrench);
  f.SetCaptions();
  // Checking the half-computed cells would list limits of a spring that was never completed.
  EXPECT_EQ(test::MessageTexts(f), Strings{"Calcul incomplet"});
}

}  // namespace
}  // namespace dodovir
