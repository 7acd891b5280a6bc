// The torsion spring's tolerances of the quality grades, its load-point case and the messages of
// its checks: each limit broken alone, their order, their boundaries and their language.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/SpringFixture.h"
#include "calc/torsion/TorsionSpring.h"
#include "i18n/Language.h"
#include "model/ScopedTranslation.h"

namespace dodovir {
namespace {

namespace S = Cell::Schenkel;
using test::ExpectCells;
using test::Give;
using test::Material;
using Strings = std::vector<std::string>;

// Material 02, d = 2, De = 22 (D = 20, w = 10), n = 6.25, RH = 30, alpha 1 = 30, alpha 2 = 90.
void CalculatedSpring(TSchenkelFeder& f) {
  f.WSCtrl.Werkstoff = Material("02");
  Give(f, Cell::d, 2);
  Give(f, Cell::De, 22);
  Give(f, Cell::n, 6.25);
  Give(f, S::Alpha1, 30);
  Give(f, S::Alpha2, 90);
  // Unlike the other inputs, the lever arm is written straight into its cell instead of through
  // Give.
  f.Float(S::RH).Value = 30;
  // ASSERT in a helper only returns from the helper, so the caller's test goes on; both checks
  // demand a successful calculation with no messages, so any message a later test sees comes from
  // what it changes afterwards.
  ASSERT_TRUE(f.Calculate(false, false));
  ASSERT_TRUE(f.Meldungen.empty());
}

// A material like 02 whose moment tolerance constant is set, as a record with one would be.
struct TMaterialWithMomentConstant : TWerkstoff {
  // Copies the physical and strength data of material 02 under its own code, so a spring built
  // with it calculates like 02; only the moment tolerance constant differs.
  explicit TMaterialWithMomentConstant(int constant) {
    const TWerkstoff& base = *Material("02");
    Code = "99";
    EModul = base.EModul;
    GModul = base.GModul;
    Dichte = base.Dichte;
    dMin = base.dMin;
    dMax = base.dMax;
    RmA = base.RmA;
    RmB = base.RmB;
    Klasse = base.Klasse;
    MomentToleranceConstant = constant;
  }
};

// --- tolerances ---------------------------------------------------------------------------------

TEST(TorsionTolerances, OfTheWorkedSpring) {
  TSchenkelFeder f;
  f.Float(S::TolF1).Value = 3;  // never toleranced on a torsion spring
  f.Float(S::TolF2).Value = 3;
  // The two force tolerances are set before the calculation, so the zeros expected below show that
  // it overwrites them.
  CalculatedSpring(f);
  // Worked numbers: 0.025 * 20 = 0.5 and 2^0.17 is about 1.125, giving about 0.4444 for all three
  // diameters; TolM1 and TolM2 stay 0 because material 02 defines no moment tolerance constant.
  ExpectCells(f, {{Cell::TolD, 0.4444213405832851},  // 0.025 D / d^0.17
                  {Cell::TolDi, 0.4444213405832851},
                  {Cell::TolDe, 0.4444213405832851},
                  {S::TolAlpha, 30.554842885150514},
                  {S::TolLk0, 2.9147377662510565},
                  {S::TolF1, 0},
                  {S::TolF2, 0},
                  {S::TolM1, 0},
                  {S::TolM2, 0}});
}

// Only n and w are set and CalcTolerances runs alone, without a calculation; grade 2 is the base,
// grade 1 scales it by 0.63, grade 3 by 1.6, and grade 0 gives no tolerance.
TEST(TorsionTolerances, LegPositionByGrade) {
  const struct {
    int Grade;
    double Expected;
  } cases[] = {{2, 39.062158258239904},  // 10^0.76 * 2.4 * sqrt(8), about 39.06 degrees
               {1, 0.63 * 39.062158258239904},
               {3, 1.6 * 39.062158258239904}, {0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Grade);
    TSchenkelFeder f;
    f.Float(Cell::n).Value = 10;
    f.Float(Cell::w).Value = 8;
    f.Grade(Cell::GradAbm).Grade = c.Grade;
    f.CalcTolerances();
    EXPECT_NEAR(f.Val(S::TolAlpha), c.Expected, 1e-9);
  }
  TSchenkelFeder none;  // no coils, no spring index: nothing to tolerance
  none.Float(Cell::d).Value = 2;
  none.Float(Cell::w).Value = 8;
  // d and w alone, with n left unset, give neither the leg-position tolerance nor the body-length
  // tolerance.
  none.CalcTolerances();
  EXPECT_EQ(none.Val(S::TolAlpha), 0);
  EXPECT_EQ(none.Val(S::TolLk0), 0);
}

// Without any material TolD stays 0, and a material that is set but has TolDefiniert false leaves
// TolDe at 0 as well.
TEST(TorsionTolerances, CoilDiameterNeedsAMaterialWithTolerances) {
  TSchenkelFeder f;
  f.Float(Cell::d).Value = 2;
  f.Float(Cell::D).Value = 20;
  f.CalcTolerances();
  EXPECT_EQ(f.Val(Cell::TolD), 0);
  TMaterialWithMomentConstant material(0);
  material.TolDefiniert = false;
  f.WSCtrl.Werkstoff = &material;
  f.CalcTolerances();
  EXPECT_EQ(f.Val(Cell::TolDe), 0);
}

TEST(TorsionTolerances, NoMaterialDefinesAMomentTolerance) {
  TListNode* c;
  LstWerkstoff().First(c);
  while (LstWerkstoff().Next(c)) {
    // Every list node reached here must be a material record, or the cast yields null and the loop
    // stops.
    const auto* material = dynamic_cast<const TWerkstoff*>(c);
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->MomentToleranceConstant, 0) << material->Code;
    EXPECT_FALSE(MomentToleranceDefined(material)) << material->Code;
  }
  // A missing material counts as one without a moment tolerance.
  EXPECT_FALSE(MomentToleranceDefined(nullptr));
  const TMaterialWithMomentConstant defined(5);
  EXPECT_TRUE(MomentToleranceDefined(&defined));
}

// The moment tolerance goes to the given moment, to M2 unless only M1 was given; the load-point
// case counts the points given by moment or force.
TEST(TorsionTolerances, MomentToleranceAndLoadPointCase) {
  // Worked numbers: 2^3 * 1.3 * 5 = 52, and 6.25^0.24 is about 1.552 and sqrt(10) about 3.162, so
  // 52 / 4.909 is about 10.59.
  const double tolerance = 10.592345533518845;  // d^3 * 1.3 * 5 / (n^0.24 * sqrt(w)), grade 2
  const struct {
    const char* Name;
    std::vector<int> Given;
    bool ByDimensions;
    int TolCell;
    // Expected Lastpunkte is 4 for one given load point, 5 for two, and 0 when none is given or
    // the spring is described by its dimensions.
    int Lastpunkte;
  } cases[] = {
      {"OnlyM2", {Cell::M2}, false, S::TolM2, 4},
      {"M1AndM2", {Cell::M1, Cell::M2}, false, S::TolM2, 5},
      {"OnlyM1", {Cell::M1}, false, S::TolM1, 4},
      {"F1AndF2", {Cell::F1, Cell::F2}, false, S::TolM2, 5},
      {"M1AndF2", {Cell::M1, Cell::F2}, false, S::TolM1, 5},
      {"None", {}, false, S::TolM2, 0},
      {"ByDimensions", {Cell::M1, Cell::M2}, true, S::TolM2, 0},
  };
  // Constant 5 is the factor in the tolerance formula above.
  TMaterialWithMomentConstant material(5);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TSchenkelFeder f;
    f.WSCtrl.Werkstoff = &material;
    f.Float(Cell::d).Value = 2;
    f.Float(Cell::n).Value = 6.25;
    f.Float(Cell::w).Value = 10;
    f.Float(S::TolM1).Value = 7;  // left from an earlier calculation
    f.Float(S::TolM2).Value = 7;
    f.Bool(Cell::NachBaumass).Value = c.ByDimensions;
    // Preset to 9 so every case, the zero cases included, shows that CalcTolerances assigns it.
    f.Lastpunkte = 9;
    // Every case expects the same tolerance with every given value at 100, so only which cells are
    // given decides the outcome.
    for (int cell : c.Given) Give(f, cell, 100);
    f.CalcTolerances();
    EXPECT_EQ(f.Lastpunkte, c.Lastpunkte);
    // The tolerance cell not chosen must be cleared to 0, not left at the 7 set above.
    const int other = c.TolCell == S::TolM1 ? S::TolM2 : S::TolM1;
    EXPECT_NEAR(f.Val(c.TolCell), tolerance, 1e-9);
    EXPECT_EQ(f.Val(other), 0);
  }

  TSchenkelFeder f;  // the grade for forces scales it
  f.WSCtrl.Werkstoff = &material;
  f.Float(Cell::d).Value = 2;
  f.Float(Cell::n).Value = 6.25;
  f.Float(Cell::w).Value = 10;
  // Grade 3 scales the moment tolerance by 1.6, the same factor the leg-position grades use.
  f.Grade(Cell::GradKraft).Grade = 3;
  f.CalcTolerances();
  EXPECT_NEAR(f.Val(S::TolM2), 1.6 * tolerance, 1e-9);
  f.Float(Cell::n).Value = 0;  // no coils: no tolerance
  f.CalcTolerances();
  EXPECT_EQ(f.Val(S::TolM2), 0);
}

// --- messages -----------------------------------------------------------------------------------

const std::string Negative = "Ungültige Ergebnisse (negative Werte)";
const std::string LegBending = "Schenkelabbiegung unzulässig";
// The limit is strict: StressAtPoint2Limit sets the ratio to exactly 0.9 and expects no message.
const std::string Stress2 = "Zul. Biegespannung überschritten (sigma q2  >  0.90 * sigma zul)";
const std::string StressN = "Zul. Biegespannung überschritten (sigma qn  >  sigma zul)";

// Break changes a calculated spring; Texts and Codes are the full message list CheckResults must
// then hold, in order.
struct TMessageCase {
  const char* Name;
  std::function<void(TSchenkelFeder&)> Break;
  Strings Texts;
  std::vector<int> Codes;
};

// Lets gtest print a failing parameter by its Name instead of dumping the bytes of the struct with
// its std::function.
void PrintTo(const TMessageCase& c, std::ostream* os) { *os << c.Name; }

// Captures cell and value by value, so the returned lambda can outlive the call.
auto Set(int cell, double value) {
  return [cell, value](TSchenkelFeder& f) { f.Float(cell).Value = value; };
}

class TorsionMessageCases : public testing::TestWithParam<TMessageCase> {};

// Only the result cells are changed and only the checks run again, without recalculating, so each
// check reads the cells exactly as broken.
TEST_P(TorsionMessageCases, EachLimitBrokenAlone) {
  const TMessageCase& c = GetParam();
  TSchenkelFeder f;
  CalculatedSpring(f);
  c.Break(f);
  f.CheckResults();
  EXPECT_EQ(test::MessageTexts(f), c.Texts);
  EXPECT_EQ(test::MessageCodes(f), c.Codes);
}

// Codes seen here: 0 for negative results, the wire maximum and M1 above M2, 24 for leg bending,
// 23 for a moment above Mn, 21 and 22 for the two stress ratios.
INSTANTIATE_TEST_SUITE_P(
    Torsion, TorsionMessageCases,
    testing::Values(
        TMessageCase{"NegativeBodyLength", Set(S::Lk1, -0.001), {Negative}, {0}},
        TMessageCase{"NegativeLegBending", Set(S::Beta2, -0.001), {LegBending}, {24}},
        TMessageCase{"WireAboveMaximum", Set(Cell::d, 20.01),
                     {"Drahtdurchmesser größer Maximaldrahtstärke"}, {0}},
        TMessageCase{"M1AboveM2", Set(Cell::M1, 700),
                     {"Drehmoment vorgespannt größer Drehmoment gespannt"}, {0}},
        TMessageCase{"M2AboveMn", Set(Cell::M2, 900),
                     {"Drehmoment gespannt größer Höchstes Drehmoment"}, {23}},
        TMessageCase{"M1AboveMnWithM2",
                     [](TSchenkelFeder& f) {
                       // M1 stays below M2, so no M1-above-M2 message appears, and the two
                       // messages against Mn come with M2's first.
                       f.Float(Cell::M2).Value = 960;
                       f.Float(Cell::M1).Value = 950;
                     },
                     {"Drehmoment gespannt größer Höchstes Drehmoment",
                      "Drehmoment vorgespannt größer Höchstes Drehmoment"},
                     {23, 23}},
        TMessageCase{"StressAtPoint2", Set(S::RatioQ2, 0.905), {Stress2}, {21}},
        TMessageCase{"StressAtPoint2Limit", Set(S::RatioQ2, 0.9), {}, {}},
        TMessageCase{"StressAtMaximum", Set(S::RatioQn, 1.0001), {StressN}, {22}},
        TMessageCase{"StressAtMaximumBelow", Set(S::RatioQn, 0.95), {}, {}},
        // Exactly at every limit is no message.
        TMessageCase{"AtTheLimits",
                     [](TSchenkelFeder& f) {
                       // 20 is the largest wire accepted for material 02, as WireAboveMaximum
                       // shows at 20.01; Beta1 at 0 is not negative, and both moments equal Mn.
                       f.Float(Cell::d).Value = 20;
                       f.Float(S::Beta1).Value = 0;
                       f.Float(Cell::M1).Value = f.Val(Cell::Mn);
                       f.Float(Cell::M2).Value = f.Val(Cell::Mn);
                       f.Float(S::RatioQ2).Value = TSchenkelFeder::RatioLimit2;
                       f.Float(S::RatioQn).Value = TSchenkelFeder::RatioLimitN;
                     },
                     {}, {}}),
    [](const testing::TestParamInfo<TMessageCase>& info) { return std::string(info.param.Name); });

// However many negative results there are, the negative message appears once and first; negative
// leg-bending angles instead give the leg-bending message alone.
TEST(TorsionMessages, AnyNegativeResultGivesOneMessage) {
  for (int cell : {S::Lk0, S::Lk1, S::Lk2, S::Lkn, S::Alpha1, S::Alpha2, S::AlphaN, Cell::F1,
                   Cell::F2, Cell::Fn, Cell::M1, Cell::M2, Cell::Mn}) {
    TSchenkelFeder f;
    CalculatedSpring(f);
    f.Float(cell).Value = -0.001;
    f.CheckResults();
    const Strings texts = test::MessageTexts(f);
    ASSERT_FALSE(texts.empty()) << cell;
    EXPECT_EQ(texts[0], Negative) << cell;
    EXPECT_EQ(std::count(texts.begin(), texts.end(), Negative), 1) << cell;
  }
  for (int cell : {S::Beta1, S::Beta2, S::BetaN}) {
    TSchenkelFeder f;
    CalculatedSpring(f);
    f.Float(cell).Value = -0.001;
    f.CheckResults();
    EXPECT_EQ(test::MessageTexts(f), Strings{LegBending}) << cell;
  }
}

// Every check fires once: negative, leg bending, wire, M1 above M2, M2 above Mn, M1 above Mn,
// stress at point 2, stress at the maximum.
TEST(TorsionMessages, AllLimitsBrokenComeInTheOrderOfTheChecks) {
  TSchenkelFeder f;
  CalculatedSpring(f);
  f.Float(S::Lk2).Value = -1;
  f.Float(S::BetaN).Value = -1;
  f.Float(Cell::d).Value = 25;
  f.Float(Cell::M1).Value = 1000;
  f.Float(Cell::M2).Value = 950;  // M1 > M2 > Mn
  f.Float(S::RatioQ2).Value = 2;
  f.Float(S::RatioQn).Value = 2;
  f.CheckResults();
  EXPECT_EQ(test::MessageCodes(f), (std::vector<int>{0, 24, 0, 0, 23, 23, 21, 22}));
  // Index 3 shares code 0 with the negative and wire messages, so its text tells them apart.
  EXPECT_EQ(test::MessageTexts(f)[3], "Drehmoment vorgespannt größer Drehmoment gespannt");
}

TEST(TorsionMessages, LeverInsideTheCoilBendsTheLegsBackwards) {
  TSchenkelFeder f;
  f.WSCtrl.Werkstoff = Material("02");
  Give(f, Cell::d, 2);
  Give(f, Cell::De, 22);
  Give(f, Cell::n, 6.25);
  Give(f, S::Alpha2, 90);
  f.Float(S::RH).Value = 8;  // 4 RH^2 < D^2
  // The messages are read right after Calculate with no CheckResults call, so a successful
  // calculation runs the checks itself.
  ASSERT_TRUE(f.Calculate(false, false));
  EXPECT_LT(f.Val(S::Beta2), 0);
  EXPECT_LT(f.Val(S::BetaN), 0);
  const Strings texts = test::MessageTexts(f);
  ASSERT_NE(std::find(texts.begin(), texts.end(), LegBending), texts.end());
  // The position of the text in MessageTexts is used as an index into Meldungen, so the two lists
  // are in the same order.
  EXPECT_EQ(f.Meldungen[std::find(texts.begin(), texts.end(), LegBending) - texts.begin()].Code,
            24);
}

TEST(TorsionMessages, FollowALanguageChange) {
  // Each row gives a text id and its German, English and French texts for the duration of the
  // test.
  test::TScopedTranslation translation({
      {10004, "Berechnung unvollständig", "Calculation incomplete", "Calcul incomplet"},
      {12003, "größer", "greater than", "supérieur à"},
      {12052, LegBending, "Leg deflection not permissible", "Flexion des branches inadmissible"},
      {13360, "Drehmoment vorgespannt", "Preload torque", "Couple de précontrainte"},
      {13361, "Drehmoment gespannt", "Loaded torque", "Couple sous charge"},
  });
  translation.Select(LangGerman);
  TSchenkelFeder f;
  CalculatedSpring(f);
  f.Float(S::Beta1).Value = -1;
  f.Float(Cell::M1).Value = 700;
  f.CheckResults();
  ASSERT_EQ(test::MessageTexts(f),
            (Strings{LegBending, "Drehmoment vorgespannt größer Drehmoment gespannt"}));

  translation.Select(LangEnglish);
  // SetCaptions rebuilds the texts of the existing messages in the selected language without
  // recalculating; their codes stay as they were.
  f.SetCaptions();
  EXPECT_EQ(test::MessageTexts(f), (Strings{"Leg deflection not permissible",
                                            "Preload torque greater than Loaded torque"}));
  EXPECT_EQ(test::MessageCodes(f), (std::vector<int>{24, 0}));

  // A calculation that stopped early stays one: its cells are half-computed.
  f.Float(S::RH).Value = 0;
  // A lever arm of 0 makes the calculation fail.
  ASSERT_FALSE(f.Calculate(false, false));
  translation.Select(LangFrench);
  f.SetCaptions();
  // After the failure the earlier leg and moment messages are gone, and only the
  // incomplete-calculation message is translated.
  EXPECT_EQ(test::MessageTexts(f), Strings{"Calcul incomplet"});
}

}  // namespace
}  // namespace dodovir
