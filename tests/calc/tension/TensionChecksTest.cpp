// The tension spring's tolerances of the quality grades and the messages of its checks: each
// limit broken alone, their order, their boundaries, the eyes and the language.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "calc/SpringFixture.h"
#include "calc/tension/TensionSpring.h"
#include "i18n/Language.h"
#include "model/Eyes.h"
#include "model/ScopedTranslation.h"

namespace dodovir {
namespace {

using test::ExpectCells;
using test::Give;
using test::Material;
using Strings = std::vector<std::string>;

// Looks up an eye shape in the eye list by its code, so that a message case can put another shape
// on either end of the checked spring.
TOese* EyeShape(const char* code) { return LstOese().FindByCode(code); }

// --- tolerances ---------------------------------------------------------------------------------

// d = 1, D = 10, n = 10: B = (1.025377939 + 30.35255109 / 100)², N = 5.472084891 / 10 +
// 0.707439791.
TEST(TensionTolerances, ForceToleranceOfEachGivenForce) {
  // Grade 2 gives the plain TolF2 of 2.9657 at d = 1, D = 10, n = 10, F2 = 50; grade 1 and grade 3
  // scale it by their factor Q of 0.63 and 1.6, and grade 0 gives no tolerance at all.
  const struct {
    int Grade;
    double Q, TolF2;
  } cases[] = {{2, 1, 2.9657}, {1, 0.63, 2.9657 * 0.63}, {3, 1.6, 2.9657 * 1.6}, {0, 0, 0}};
  for (const auto& c : cases) {
    TZugFeder f;
    f.Float(Cell::d).Value = 1;
    f.Float(Cell::D).Value = 10;
    f.Float(Cell::n).Value = 10;
    f.Float(Cell::F0).Value = 0;
    f.Float(Cell::F1).Value = 20;
    f.Float(Cell::F2).Value = 50;
    f.Grade(Cell::GradKraft).Grade = c.Grade;
    f.CalcTolerances();
    SCOPED_TRACE(testing::Message() << "grade " << c.Grade);
    // The allowed error is relative, 5e-5 times TolF2, but never below 5e-5 itself, so the grade-0
    // case with an expected 0 still has a margin.
    EXPECT_NEAR(f.Val(Cell::Zug::TolF2), c.TolF2, 5e-5 * std::max(1.0, c.TolF2));
    // F1 and F2 share the coil part, so their difference is only the force share: 1.5 % of F2 - F1
    // = 30, times Q. At grade 2 that is 0.45.
    EXPECT_NEAR(f.Val(Cell::Zug::TolF2) - f.Val(Cell::Zug::TolF1), 1.5 * 30 / 100 * c.Q, 1e-12);
    EXPECT_EQ(f.Val(Cell::Zug::TolF0), 0);  // F0 = 0: no tolerance
  }
  // Outside 3 <= n <= 200 the coil factor is 0 and only the share of the force remains.
  TZugFeder f;
  // With n = 2.5 the coil factor drops out, and 1.5 % of F0 = 4 gives 0.06, so the grade factor
  // here is 1.
  f.Float(Cell::d).Value = 1;
  f.Float(Cell::D).Value = 10;
  f.Float(Cell::n).Value = 2.5;
  f.Float(Cell::F0).Value = 4;
  f.CalcTolerances();
  EXPECT_NEAR(f.Val(Cell::Zug::TolF0), 0.06, 1e-12);
}

TEST(TensionTolerances, CoilDiameterToleranceNeedsAMaterialWithTolerances) {
  // D = 120 at grade 2 only gets a tolerance once a material that defines tolerances is set;
  // without one every diameter tolerance stays 0.
  TZugFeder f;
  f.Float(Cell::w).Value = 10;
  f.Float(Cell::D).Value = 120;
  f.Grade(Cell::GradAbm).Grade = 2;
  f.CalcTolerances();
  EXPECT_EQ(f.Val(Cell::TolD), 0);  // no material

  f.WSCtrl.Werkstoff = Material("02");
  f.CalcTolerances();
  // The tolerance of D is copied to the inner and outer diameter unchanged.
  ExpectCells(f, {{Cell::TolD, 1.9}, {Cell::TolDi, 1.9}, {Cell::TolDe, 1.9}});
  f.Grade(Cell::GradAbm).Grade = 1;  // grade 1 ends at D = 100 for tension springs
  f.CalcTolerances();
  EXPECT_EQ(f.Val(Cell::TolD), 0);

  // A material with TolDefiniert = false clears all three diameter tolerances even at a grade that
  // covers D = 120.
  TWerkstoff untoleranced;
  untoleranced.TolDefiniert = false;
  f.WSCtrl.Werkstoff = &untoleranced;
  f.Grade(Cell::GradAbm).Grade = 2;
  f.CalcTolerances();
  ExpectCells(f, {{Cell::TolD, 0}, {Cell::TolDi, 0}, {Cell::TolDe, 0}});
}

TEST(TensionTolerances, LengthAndEyePositionFollowTheGradeForDimensions) {
  TZugFeder f;
  f.Float(Cell::w).Value = 9;
  f.Float(Cell::n).Value = 10;
  f.Float(Cell::L0).Value = 48.6;
  f.Grade(Cell::GradAbm).Grade = 3;
  f.Grade(Cell::GradKraft).Grade = 1;  // not for these two
  f.CalcTolerances();
  // The eye position tolerance is the mean of two terms of the form a + b·sqrt(n) at n = 10,
  // scaled by 1.6 for grade 3 of the dimensions.
  const double eye =
      (1.532827354 + 5.639846917 * std::sqrt(10.0) + 1.667156136 + 6.233893861 * std::sqrt(10.0)) /
      2;
  ExpectCells(f, {{Cell::TolL0, 2.2}, {Cell::Zug::TolOesenStellung, 1.6 * eye}});
}

TEST(TensionTolerances, TheToleranceStepSetsTheLoadPointCase) {
  // Both forces given give case 2, one of them gives case 3, none gives 0, and a calculation by
  // dimensions gives 0 whatever is given.
  const struct {
    bool F1, F2, ByDimensions;
    int Case;
  } cases[] = {{true, true, false, 2},
               {false, true, false, 3},
               {true, false, false, 3},
               {false, false, false, 0},
               {true, true, true, 0}};
  for (const auto& c : cases) {
    TZugFeder f;
    // Lastpunkte starts at 7, so every expected case shows that CalcTolerances overwrites it
    // rather than leaving it.
    f.Lastpunkte = 7;
    f.Float(Cell::F1).Given = c.F1;
    f.Float(Cell::F2).Given = c.F2;
    f.Bool(Cell::NachBaumass).Value = c.ByDimensions;
    f.CalcTolerances();
    EXPECT_EQ(f.Lastpunkte, c.Case) << c.F1 << c.F2 << c.ByDimensions;
  }
}

// --- messages -----------------------------------------------------------------------------------

const std::string Negative = "Ungültige Ergebnisse (negative Werte)";
// The double spaces around ">" are part of the message and must match exactly.
const std::string TauK2 = "Zul. Schubspannung überschritten (tau k2  >  tau zul)";
const std::string TauKn = "Zul. Schubspannung überschritten (tau kn  >  tau zul)";
const std::string AdjustEyes = "Ösenanpassung durchführen";
const std::string EyeFactor = "Ösenhöhenfaktor außerhalb der Toleranz";

// A spring whose results break no limit: full German eyes with LH = 0.8 Di that agree with L0.
void CheckedSpring(TZugFeder& f) {
  // The values fit together: LH = 0.8 · Di = 12.8, L0 = Lk + LH1 + LH2 = 23 + 25.6 = 48.6, and L1
  // = L0 + s1 = 55. In addition, w = 9 ≥ 4, d = 2 ≤ dMax = 20, F1 < F2 < Fn and both stress ratios
  // are ≤ 1.
  const test::TCellValue cells[] = {
      {Cell::d, 2},           {Cell::dMax, 20},       {Cell::Di, 16},
      {Cell::nt, 10.5},       {Cell::n, 10},          {Cell::w, 9},
      {Cell::Zug::Lk, 23},    {Cell::Zug::LH1, 12.8}, {Cell::Zug::LH2, 12.8},
      {Cell::L0, 48.6},       {Cell::L1, 55},         {Cell::L2, 58.6},
      {Cell::Ln, 70},         {Cell::s1, 6.4},        {Cell::s2, 10},
      {Cell::sn, 21.4},       {Cell::F0, 5},          {Cell::F1, 20},
      {Cell::F2, 30},         {Cell::Fn, 100},        {Cell::Zug::RatioK2, 0.5},
      {Cell::Zug::RatioKn, 1}};
  // Only the values are written; the given flags stay as the spring has them.
  for (const test::TCellValue& c : cells) f.Float(c.Cell).Value = c.Value;
}

// Sets the heights and moves L0 with them, so that only the heights themselves are checked.
void SetHeights(TZugFeder& f, double lh1, double lh2) {
  f.Float(Cell::Zug::LH1).Value = lh1;
  f.Float(Cell::Zug::LH2).Value = lh2;
  // For example, (12.8, 12.8) with Lk = 23 gives L0 = 48.6 again, so the length check against the
  // eyes stays quiet.
  f.Float(Cell::L0).Value = f.Val(Cell::Zug::Lk) + lh1 + lh2;
}

// Break turns the checked spring into one that breaks a limit; Texts and Codes are the messages
// expected afterwards, in their order.
struct TMessageCase {
  const char* Name;
  std::function<void(TZugFeder&)> Break;
  Strings Texts;
  std::vector<int> Codes;
};

// Lets gtest print a failing case by its name instead of by its bytes.
void PrintTo(const TMessageCase& c, std::ostream* os) { *os << c.Name; }

class TensionMessageCases : public testing::TestWithParam<TMessageCase> {};

TEST_P(TensionMessageCases, EachLimitGivesItsLine) {
  const TMessageCase& c = GetParam();
  TZugFeder f;
  CheckedSpring(f);
  f.CheckResults();
  // The streamed front() is only evaluated when the assertion fails, that is when the list is not
  // empty. The clean start proves that every later message comes from Break alone.
  ASSERT_TRUE(f.Meldungen.empty()) << test::MessageTexts(f).front();
  c.Break(f);
  f.CheckResults();
  EXPECT_EQ(test::MessageTexts(f), c.Texts);
  EXPECT_EQ(test::MessageCodes(f), c.Codes);
}

// Captures cell and value by copy, so the returned function outlives the call that made it.
std::function<void(TZugFeder&)> Set(int cell, double value) {
  return [cell, value](TZugFeder& f) { f.Float(cell).Value = value; };
}

// The last argument names each instance by its Name, so the names must be valid gtest identifiers.
INSTANTIATE_TEST_SUITE_P(
    Tension, TensionMessageCases,
    testing::Values(
        TMessageCase{"WireAboveMaximum",
                     Set(Cell::d, 20.001),
                     {"Drahtdurchmesser größer Maximaldrahtstärke"},
                     {0}},
        TMessageCase{"TotalCoilsBelow3", Set(Cell::nt, 2.999), {"Gesamtwindungen kleiner 3"}, {0}},
        TMessageCase{"ActiveCoilsBelow3",
                     [](TZugFeder& f) {
                       // nt = 4.5 keeps the total coils at 3 or above, so only the active-coil
                       // message appears.
                       f.Float(Cell::n).Value = 2.5;
                       f.Float(Cell::nt).Value = 4.5;
                     },
                     {"Federnde Windungen kleiner 3"},
                     {13}},
        // Without eyes the heights are 0 and the body may reach past L0 within the 0.1 mm.
        TMessageCase{"BodyLongerThanSpring",
                     [](TZugFeder& f) {
                       f.Eye(Cell::Oese1).Oese = EyeShape("KEINE");
                       f.Eye(Cell::Oese2).Oese = EyeShape("KEINE");
                       SetHeights(f, 0, 0);
                       // After SetHeights(f, 0, 0), L0 equals Lk = 23; the body is 0.05 longer,
                       // which raises code 17 while the eye length check still tolerates it.
                       f.Float(Cell::Zug::Lk).Value = f.Val(Cell::L0) + 0.05;
                     },
                     {"Länge unbelasteter Federkörper größer Ungespannte Federlänge"},
                     {17}},
        TMessageCase{
            "F1AboveF2", Set(Cell::F1, 30.001), {"Federkraft vorgespannt größer Federkraft"}, {0}},
        TMessageCase{"F2AboveFn",
                     Set(Cell::F2, 100.001),
                     {"Federkraft größer Höchstkraft bei statischer Belastung"},
                     {15}},
        // F1 above Fn with F2 below it is also F1 above F2.
        TMessageCase{"F1AboveFn",
                     Set(Cell::F1, 100.001),
                     {"Federkraft vorgespannt größer Federkraft",
                      "Federkraft vorgespannt größer Höchstkraft bei statischer Belastung"},
                     {0, 15}},
        TMessageCase{
            "SpringIndexBelow4", Set(Cell::w, 3.999), {"Wickelverhältnis kleiner 4"}, {14}},
        TMessageCase{"TauK2", Set(Cell::Zug::RatioK2, 1.00002), {TauK2}, {11}},
        TMessageCase{"TauKn", Set(Cell::Zug::RatioKn, 1.00002), {TauKn}, {12}},
        TMessageCase{"LengthOffTheEyes", Set(Cell::L0, 48.6 + 0.11), {AdjustEyes}, {16}},
        TMessageCase{"LengthShortOfTheEyes", Set(Cell::L0, 48.6 - 0.11), {AdjustEyes}, {16}},
        // A hook has no LH/Di rule, so only the missing or negative height counts.
        TMessageCase{"EyeWithoutHeight",
                     [](TZugFeder& f) {
                       // The hook's height of 0 keeps L0 consistent through SetHeights, so only
                       // the missing height can raise code 16.
                       f.Eye(Cell::Oese1).Oese = EyeShape("HK");
                       SetHeights(f, 0, 12.8);
                     },
                     {AdjustEyes},
                     {16}},
        TMessageCase{"NegativeHeight",
                     [](TZugFeder& f) {
                       f.Eye(Cell::Oese1).Oese = EyeShape("HK");
                       SetHeights(f, -0.5, 12.8);
                     },
                     {AdjustEyes},
                     {16}},
        TMessageCase{"EyeWithoutShape",
                     [](TZugFeder& f) { f.Eye(Cell::Oese2).Oese = nullptr; },
                     {AdjustEyes},
                     {16}},
        TMessageCase{"EyeHeightFactor",
                     [](TZugFeder& f) { SetHeights(f, 0.79 * 16, 12.8); },
                     {EyeFactor},
                     {18}},
        // Exactly at a limit is no message.
        TMessageCase{"AtTheLimits",
                     [](TZugFeder& f) {
                       // Each value sits exactly on its limit: d = dMax, nt = n = 3, F1 = F2 = Fn,
                       // w = 4, and both ratios are 1.00001, while 1.00002 would break them. The
                       // heights are 0.795 and 1.1 times Di, and L0 is 0.1 past the eyes, whereas
                       // 0.11 breaks.
                       f.Float(Cell::d).Value = 20;
                       f.Float(Cell::nt).Value = 3;
                       f.Float(Cell::n).Value = 3;
                       // With F1 and F2 both at Fn = 100, none of the three force comparisons is
                       // strict, so none fires.
                       for (int F : {Cell::F1, Cell::F2}) f.Float(F).Value = f.Val(Cell::Fn);
                       f.Float(Cell::w).Value = 4;
                       f.Float(Cell::Zug::RatioK2).Value = 1.00001;
                       f.Float(Cell::Zug::RatioKn).Value = 1.00001;
                       SetHeights(f, 0.795 * 16, 1.1 * 16);
                       f.Float(Cell::L0).Value += 0.1;
                     },
                     {},
                     {}},
        TMessageCase{"BodyAsLongAsTheSpringWithoutEyes",
                     [](TZugFeder& f) {
                       // The eyes are gone and L0 = Lk exactly, so a body exactly as long as the
                       // spring raises nothing.
                       f.Eye(Cell::Oese1).Oese = EyeShape("KEINE");
                       f.Eye(Cell::Oese2).Oese = EyeShape("KEINE");
                       SetHeights(f, 0, 0);
                     },
                     {},
                     {}}),
    [](const testing::TestParamInfo<TMessageCase>& info) { return std::string(info.param.Name); });

TEST(TensionMessages, AnyNegativeResultGivesOneMessage) {
  // R is not set by CheckedSpring but is still checked for a sign. Each of these twelve cells,
  // made slightly negative on its own, must give the negative message once, first and with code 0.
  for (int cell : {Cell::L0, Cell::L1, Cell::L2, Cell::Ln, Cell::s1, Cell::s2, Cell::sn, Cell::F0,
                   Cell::F1, Cell::F2, Cell::Fn, Cell::R}) {
    TZugFeder f;
    CheckedSpring(f);
    f.Float(cell).Value = -0.001;
    f.CheckResults();
    const Strings texts = test::MessageTexts(f);
    ASSERT_FALSE(texts.empty()) << cell;
    EXPECT_EQ(texts[0], Negative) << cell;
    EXPECT_EQ(f.Meldungen[0].Code, 0) << cell;
    EXPECT_EQ(std::count(texts.begin(), texts.end(), Negative), 1) << cell;
  }
}

TEST(TensionMessages, AllLimitsBrokenComeInTheOrderOfTheChecks) {
  TZugFeder f;
  CheckedSpring(f);
  f.Float(Cell::s1).Value = -1;
  f.Float(Cell::d).Value = 25;
  f.Float(Cell::nt).Value = 2.5;
  f.Float(Cell::n).Value = 0.5;
  // Lk = 60 beyond L0 = 48.6 raises both code 17 and code 16.
  f.Float(Cell::Zug::Lk).Value = 60;  // longer than L0, and the eyes no longer fit
  f.Float(Cell::F1).Value = 300;
  // Three force messages follow from this: F1 > F2 (code 0), F2 > Fn (code 15) and F1 > Fn (code
  // 15), in that order.
  f.Float(Cell::F2).Value = 200;  // F1 > F2 > Fn
  f.Float(Cell::w).Value = 3;
  f.Float(Cell::Zug::RatioK2).Value = 2;
  f.Float(Cell::Zug::RatioKn).Value = 2;
  // 0.5 · Di = 8 breaks the German eye's lower bound of 0.8 and adds code 18 last.
  f.Float(Cell::Zug::LH1).Value = 0.5 * 16;
  f.CheckResults();
  EXPECT_EQ(test::MessageCodes(f),
            (std::vector<int>{0, 0, 0, 13, 17, 0, 15, 15, 14, 11, 12, 16, 18}));
  const Strings texts = test::MessageTexts(f);
  ASSERT_EQ(texts.size(), 13u);
  EXPECT_EQ(texts[0], Negative);
  EXPECT_EQ(texts[2], "Gesamtwindungen kleiner 3");
  EXPECT_EQ(texts[11], AdjustEyes);
  EXPECT_EQ(texts[12], EyeFactor);
}

// The LH/Di rules of the shapes with their rounding margin of 0.005; "Keine Öse" is not checked.
TEST(TensionMessages, EyeHeightFactorAtTheEdgesOfEachRule) {
  // The pairs straddle each edge by its 0.005 margin. For German eyes the range 0.8..1.1 accepts
  // 0.795 and 1.105; for GDSH, 0.895..1.105 passes; for GDSCHH the upper edge is 1.005. HK has no
  // rule and KEINE is skipped.
  const struct {
    const char* Code;  // for both eyes
    double Ratio;
    bool Message;
  } cases[] = {
      {"GD", 0.795, false},    {"GD", 0.79, true},     {"GD", 1.105, false},
      {"GD", 1.11, true},      {"GDSH", 1.105, false}, {"GDSH", 1.106, true},
      {"GDSH", 0.895, false},  {"GDSH", 0.894, true},  {"GDSCHH", 1.005, false},
      {"GDSCHH", 1.006, true}, {"HK", 5, false},       {"KEINE", 0.5, false},
  };
  for (const auto& c : cases) {
    TZugFeder f;
    CheckedSpring(f);
    f.Eye(Cell::Oese1).Oese = EyeShape(c.Code);
    f.Eye(Cell::Oese2).Oese = EyeShape(c.Code);
    // Both ends get the same ratio, so a single message means the check reports once, not once per
    // eye.
    SetHeights(f, c.Ratio * 16, c.Ratio * 16);
    f.CheckResults();
    EXPECT_EQ(test::MessageTexts(f), c.Message ? Strings{EyeFactor} : Strings{})
        << c.Code << " " << c.Ratio;
  }
  // Without Di there is no ratio: 0 breaks the German eye's rule.
  TZugFeder f;
  CheckedSpring(f);
  // With Di = 0 the ratio is taken as 0, below every lower bound.
  f.Float(Cell::Di).Value = 0;
  f.CheckResults();
  EXPECT_EQ(test::MessageTexts(f), Strings{EyeFactor});
}

TEST(TensionMessages, ACalculationEndsWithTheChecks) {
  TZugFeder f;
  f.WSCtrl.Werkstoff = Material("02");
  Give(f, Cell::d, 2);
  // De = 8 and d = 2 give D = 6, so w = 6 / 2 = 3 < 4. n = 2 is also below 3, and so is nt.
  Give(f, Cell::De, 8);  // w = 3
  Give(f, Cell::n, 2);
  // Calculate still returns true; check messages do not fail a calculation.
  ASSERT_TRUE(f.Calculate(false, false));
  EXPECT_EQ(test::MessageTexts(f),
            (Strings{"Gesamtwindungen kleiner 3", "Federnde Windungen kleiner 3",
                     "Wickelverhältnis kleiner 4"}));
  EXPECT_EQ(test::MessageCodes(f), (std::vector<int>{0, 13, 14}));
}

// F1 given below F0: the rate comes out negative while every force, travel and length stays
// positive, so only R shows that no spring can do this. Material 02, d = 2, De = 22 (D = 20,
// Di = 18), n a result, German eyes (LH = 0.8 * 18 = 14.4):
//   R  = (F1 - F0) / s1 = (150 - 200) / 10 = -5 N/mm
//   n  = G d^4 / (8 D^3 R) = 81500 * 16 / (8 * 8000 * -5) = -4.075
//   L0 = Lk + LH1 + LH2 = (n + 1) d + 28.8 = 22.65, L1 = L0 + s1 = 32.65
//   Fn = pi * 0.45 Rm(2) * d^3 / (8 D) / k = 109.4247 N with k = 10.5 / 9.25,
//   sn = (Fn - F0) / R = 18.115
TEST(TensionMessages, AForceBelowTheInitialTensionGivesANegativeRateAndTheMessage) {
  TZugFeder f;
  f.WSCtrl.Werkstoff = Material("02");
  Give(f, Cell::d, 2);
  Give(f, Cell::De, 22);
  Give(f, Cell::F0, 200);
  Give(f, Cell::F1, 150);
  Give(f, Cell::s1, 10);
  // The second argument is true here and false in the calculation above; both calculations
  // succeed.
  ASSERT_TRUE(f.Calculate(false, true));
  ExpectCells(f, {{Cell::R, -5},
                  {Cell::n, -4.075},
                  {Cell::L0, 22.65},
                  {Cell::L1, 32.65},
                  {Cell::sn, 18.11506012778808}});
  // R is left out because it is the only negative result.
  for (int cell : {Cell::L0, Cell::L1, Cell::L2, Cell::Ln, Cell::s1, Cell::s2, Cell::sn, Cell::F0,
                   Cell::F1, Cell::F2, Cell::Fn}) {
    EXPECT_GE(f.Val(cell), 0) << cell;
  }
  EXPECT_EQ(test::MessageTexts(f),
            (Strings{Negative, "Gesamtwindungen kleiner 3", "Federnde Windungen kleiner 3",
                     "Federkraft vorgespannt größer Federkraft",  // F2 = 0: no point 2
                     "Federkraft vorgespannt größer Höchstkraft bei statischer Belastung"}));
}

// --- language -----------------------------------------------------------------------------------

TEST(TensionMessages, FollowALanguageChange) {
  // Each row holds a text id and its German, English and French text; the check messages are built
  // from these pieces.
  test::TScopedTranslation translation({
      {10004, "Berechnung unvollständig", "Calculation incomplete", "Calcul incomplet"},
      {12002, "kleiner", "less than", "inférieur à"},
      {12003, "größer", "greater than", "supérieur à"},
      {12032, AdjustEyes, "Carry out eye adjustment", "Effectuer l'ajustement des anneaux"},
      {13240, "Federnde Windungen", "Active coils", "Spires actives"},
      {13280, "Drahtdurchmesser", "Wire diameter", "Diamètre du fil"},
      {13209, "Maximaldrahtstärke", "Max. wire diameter", "Diamètre de fil max."},
  });
  translation.Select(LangGerman);
  TZugFeder f;
  CheckedSpring(f);
  f.Float(Cell::d).Value = 25;
  f.Float(Cell::n).Value = 2;
  // L0 = 40 no longer fits Lk + LH1 + LH2 = 48.6, which adds the eye adjustment message.
  f.Float(Cell::L0).Value = 40;
  f.CheckResults();
  ASSERT_EQ(test::MessageTexts(f), (Strings{"Drahtdurchmesser größer Maximaldrahtstärke",
                                            "Federnde Windungen kleiner 3", AdjustEyes}));

  translation.Select(LangEnglish);
  // SetCaptions rebuilds the texts from the stored pieces in the selected language while the codes
  // stay unchanged.
  f.SetCaptions();
  EXPECT_EQ(test::MessageTexts(f),
            (Strings{"Wire diameter greater than Max. wire diameter", "Active coils less than 3",
                     "Carry out eye adjustment"}));
  EXPECT_EQ(test::MessageCodes(f), (std::vector<int>{0, 13, 16}));

  // A calculation that stopped early keeps only its message in the new language.
  Give(f, Cell::De, 20);
  // CheckedSpring sets no material, so Calculate stops early and returns false.
  ASSERT_FALSE(f.Calculate(false, false));  // no material
  translation.Select(LangFrench);
  f.SetCaptions();
  // The three check messages are gone; only the stop message remains, now in French.
  EXPECT_EQ(test::MessageTexts(f), Strings{"Calcul incomplet"});
}

}  // namespace
}  // namespace dodovir
