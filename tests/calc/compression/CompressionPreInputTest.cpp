// The pre-input rules decide which combinations of inputs describe a compression spring; a rule
// out of order or a wrong focus sends the user to the wrong field, and an acceptance that takes
// over a hidden or empty field changes the calculation mode behind the user's back.
#include "calc/compression/CompressionPreInput.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/compression/CompressionSpring.h"
#include "calc/InvariantCheck.h"
#include "calc/SpyFeder.h"
#include "model/Materials.h"
#include "model/ScopedTranslation.h"

namespace dodovir {
namespace {

using F = TPreInputField;

// Looks the material up by code in the global list; EXPECT_NE records a missing code and still
// returns null instead of aborting the test.
TWerkstoff* Material(const char* code) {
  TWerkstoff* material = LstWerkstoff().FindByCode(code);
  EXPECT_NE(material, nullptr) << code;
  return material;
}

// One rule case: the inputs, the expected message (empty means accepted) and the field that should
// receive the focus.
struct TRuleCase {
  const char* Name;
  TCompressionPreInput Values;  // the material is added unless NoMaterial
  const char* Message;          // empty: accepted
  F Focus;
  bool NoMaterial = false;
};

// German default texts that the rules must produce when no translation has been loaded.
constexpr const char* Valid = "Bitte geben Sie gültige Werte ein.";
constexpr const char* DiOrDe = "Bitte geben Sie entweder Di oder De ein.";
constexpr const char* DL0N = "Bitte geben Sie d, L0 und n ein.";
constexpr const char* ForceAndSOrR = "Bitte geben Sie mindestens eine Kraft und s oder R ein.";
constexpr const char* ForceAndTravel =
    "Bitte geben Sie mindestens eine Kraft und einen Federweg ein.";
// Non-finite inputs, used to check that NaN and infinity count as invalid values.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// Adds material "02" unless the case opts out; acceptance must match an empty message, and the
// focus is compared by name so a failure prints readable field names.
void CheckCases(const std::vector<TRuleCase>& cases) {
  for (const TRuleCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TCompressionPreInput values = c.Values;
    if (!c.NoMaterial) values.Werkstoff = Material("02");
    const TPreInputResult result = CheckCompressionPreInput(values);
    EXPECT_EQ(result.Accepted, std::string(c.Message).empty());
    EXPECT_EQ(result.Message, c.Message);
    EXPECT_EQ(PreInputFieldName(result.Focus), PreInputFieldName(c.Focus));
  }
}

// One case for each way a rule can reject.
std::vector<TRuleCase> RejectionCases() {
  // Each case name starts with the number of the rule it targets; its inputs pass the rules before
  // it, so that rule is the one that rejects, for example both Di and De focus De while neither
  // focuses Di.
  return {
      {"1 no material",
       {.De = 20, .F2 = 100, .s2 = 10},
       "Bitte wählen Sie einen Werkstoff aus.",
       F::Material,
       true},
      {"3 neither Di nor De", {.F2 = 100, .s2 = 10}, DiOrDe, F::Di},
      {"3 both Di and De", {.Di = 16, .De = 20, .F2 = 100, .s2 = 10}, DiOrDe, F::De},
      {"4 d missing", {.NachBaumass = true, .De = 20, .L0 = 40, .n = 8}, DL0N, F::d},
      {"4 L0 and n missing", {.NachBaumass = true, .De = 20, .d = 2}, DL0N, F::L0},
      {"4 n missing", {.NachBaumass = true, .De = 20, .L0 = 40, .d = 2}, DL0N, F::n},
      {"5 R, F2, s2",
       {.Di = 16, .F2 = 100, .s2 = 10, .R = 10},
       "Bitte geben Sie nur maximal zwei der Größen R, F2, s2 ein.",
       F::F2},
      {"6 R, F1, s1",
       {.Di = 16, .F1 = 50, .s1 = 5, .R = 10},
       "Bitte geben Sie nur maximal zwei der Größen R, F1, s1 ein.",
       F::F1},
      {"7 L0, L2, s2",
       {.Di = 16, .s2 = 10, .L0 = 50, .L2 = 40},
       "Bitte geben Sie nur maximal zwei der Größen L0, L2, s2 ein.",
       F::L0},
      {"8 L0, L1, s1",
       {.Di = 16, .s1 = 5, .L0 = 50, .L1 = 45},
       "Bitte geben Sie nur maximal zwei der Größen L0, L1, s1 ein.",
       F::L0},
      {"9 F2, s2, F1, s1",
       {.Di = 16, .F1 = 50, .F2 = 100, .s1 = 5, .s2 = 10},
       "Bitte geben Sie nur maximal drei der Größen F2, s2, F1, s1 ein.",
       F::s1},
      {"10 no force", {.Di = 16, .R = 10}, ForceAndSOrR, F::F2},
      {"10 F2 alone", {.Di = 16, .F2 = 100}, ForceAndSOrR, F::s2},
      {"10 F1 alone", {.Di = 16, .F1 = 50}, ForceAndSOrR, F::s1},
      {"10 F1 and s2", {.Di = 16, .F1 = 50, .s2 = 10}, ForceAndSOrR, F::s1},
      {"11 with s1",
       {.Di = 16, .F1 = 50, .F2 = 100, .s1 = 5, .L1 = 45, .L2 = 40},
       "Die Federwege sind überbestimmt.\nBitte geben Sie z.B. bei R, s1 und s2 keinen Wert ein.",
       F::s1},
      {"11 with s2",
       {.Di = 16, .F1 = 50, .F2 = 100, .s2 = 10, .L1 = 45, .L2 = 40},
       "Die Federwege sind überbestimmt.\nBitte geben Sie z.B. bei R, s1 und s2 keinen Wert ein.",
       F::s2},
      {"11 with R",
       {.Di = 16, .F1 = 50, .F2 = 100, .R = 10, .L1 = 45, .L2 = 40},
       "Die Federwege sind überbestimmt.\nBitte geben Sie z.B. bei R, s1 und s2 keinen Wert ein.",
       F::R},
      {"11 with L0",
       {.Di = 16, .F1 = 50, .F2 = 100, .L0 = 50, .L1 = 45, .L2 = 40},
       "Die Federwege sind überbestimmt.\nBitte geben Sie z.B. bei LO keinen Wert ein.",
       F::L0},
      {"12 with R",
       {.Di = 16, .F2 = 100, .R = 10, .L0 = 50, .L2 = 40},
       "Der Federweg s2 ist überbestimmt.\nBitte geben Sie bei R, L0 oder L2 keinen Wert ein.",
       F::R},
      {"12 with F1 and s1",
       {.Di = 16, .F1 = 50, .F2 = 100, .s1 = 5, .L0 = 50, .L2 = 40},
       "Die Federrate ist überbestimmt.\nBitte geben Sie z.B. bei F1 und s1 keine Werte ein.",
       F::F1},
      {"13 with R",
       {.Di = 16, .F1 = 50, .R = 10, .L0 = 50, .L1 = 45},
       "Der Federweg s1 ist überbestimmt.\nBitte geben Sie bei R, L0 oder L1 keinen Wert ein.",
       F::R},
      {"13 with F2 and s2",
       {.Di = 16, .F1 = 50, .F2 = 100, .s2 = 10, .L0 = 50, .L1 = 45},
       "Die Federrate ist überbestimmt.\nBitte geben Sie z.B. bei F2 und s2 keine Werte ein.",
       F::F2},
      {"14 no second point",
       {.Di = 16, .F1 = 50, .s1 = 5, .L0 = 50},
       "Bitte geben Sie F2 oder s2 ein.",
       F::F2},
      {"14 F2 without travel", {.Di = 16, .F2 = 100, .L1 = 45}, ForceAndTravel, F::s2},
      {"14 s2 without force", {.Di = 16, .s2 = 10, .L1 = 45}, ForceAndTravel, F::F2},
      {"14 two lengths",
       {.Di = 16, .F2 = 100, .R = 10, .L0 = 50, .L1 = 45},
       "Bitte geben Sie nur eine der Längen L0, L1 und L2 ein.",
       F::L1},
  };
}

TEST(CompressionPreInputRules, EachRuleRejectsWithItsMessageAndFocus) {
  CheckCases(RejectionCases());
}

// Switches the program to the shipped translation file in German and back.
class TShippedGerman {
public:
  // Saves the current translation file and language, then loads the file named by DODOVIR_LNG_FILE
  // and selects German.
  TShippedGerman()
      : OldFile_(Translations().FileName()), OldLanguage_(Translations().CurrentLanguage()) {
    Translations().SetFileName(DODOVIR_LNG_FILE);
    Translations().Select(LangGerman);
  }
  ~TShippedGerman() {
    Translations().SetFileName(OldFile_);
    // A language of -1 is not selected again; only a previously chosen language is restored.
    if (OldLanguage_ != -1) Translations().Select(OldLanguage_);
  }

private:
  std::string OldFile_;
  int OldLanguage_;
};

TEST(CompressionPreInputRules, MessagesComeFromTheirTableTexts) {
  // A wrong id leaves the default intact but shows another text once a translation is loaded.
  const TShippedGerman german;
  // Without German coming from the loaded file, the defaults would match even when a message id is
  // wrong, so the comparison would prove nothing.
  ASSERT_EQ(Translations().BlockLanguage(), LangGerman);
  CheckCases(RejectionCases());
}

// The page order is d, Di, De, F1, F2, s1, s2, R, L0, L1, L2, n; d and n count only in the
// by-dimensions mode, and NaN and infinity are rejected like negative values.
TEST(CompressionPreInputRules, TheFirstInvalidShownFieldIsFocused) {
  // Each case holds two bad values; the earlier one in the page's order wins.
  CheckCases({
      {"d before Di", {.NachBaumass = true, .Di = -1, .L0 = 40, .d = -2, .n = 8}, Valid, F::d},
      {"Di before De", {.Di = -1, .De = -1}, Valid, F::Di},
      {"De before F1", {.De = -1, .F1 = -1}, Valid, F::De},
      {"F1 before F2", {.Di = 16, .F1 = -1, .F2 = -1}, Valid, F::F1},
      {"F2 before s1", {.Di = 16, .F2 = -1, .s1 = -1}, Valid, F::F2},
      {"s1 before s2", {.Di = 16, .s1 = -1, .s2 = -1}, Valid, F::s1},
      {"s2 before R", {.Di = 16, .s2 = -1, .R = -1}, Valid, F::s2},
      {"R before L0", {.Di = 16, .R = -1, .L0 = -1}, Valid, F::R},
      {"L0 before L1", {.Di = 16, .L0 = -1, .L1 = -1}, Valid, F::L0},
      {"L1 before L2", {.Di = 16, .L1 = -1, .L2 = -1}, Valid, F::L1},
      {"L2 before n", {.NachBaumass = true, .Di = 16, .L2 = -1, .d = 2, .n = -1}, Valid, F::L2},
      {"n last", {.NachBaumass = true, .Di = 16, .L0 = 40, .d = 2, .n = -1}, Valid, F::n},
      // Before the Di/De rule: a bad value is reported even when Di and De are both missing.
      {"before Di or De", {.F2 = -1}, Valid, F::F2},
      {"not a number", {.Di = NaN, .F2 = 100, .s2 = 10}, Valid, F::Di},
      {"infinite", {.Di = 16, .F2 = 100, .s2 = Inf}, Valid, F::s2},
  });
}

// Fields hidden by the mode are not checked: F1 and R by dimensions, d and n otherwise, so
// negative values there are still accepted.
TEST(CompressionPreInputRules, AcceptsCompleteInputsAndIgnoresHiddenFields) {
  CheckCases({
      {"by dimensions", {.NachBaumass = true, .De = 20, .L0 = 40, .d = 2, .n = 8}, "", F::None},
      {"by dimensions, negative hidden F1 and R",
       {.NachBaumass = true, .De = 20, .F1 = -5, .R = -1, .L0 = 40, .d = 2, .n = 8},
       "",
       F::None},
      {"hidden negative d and n",
       {.Di = 16, .F2 = 100, .s2 = 10, .d = -2, .n = -8},
       "",
       F::None},
      {"F2, s2 without length", {.Di = 16, .F2 = 100, .s2 = 10}, "", F::None},
      {"R, F1 without length", {.De = 20, .F1 = 50, .R = 10}, "", F::None},
      {"F1, s1 without length", {.De = 20, .F1 = 50, .s1 = 5}, "", F::None},
      {"two working points with L1, L2",
       {.Di = 16, .F1 = 50, .F2 = 100, .L1 = 45, .L2 = 40},
       "",
       F::None},
      {"F2 at L2 and L0", {.Di = 16, .F2 = 100, .L0 = 50, .L2 = 40}, "", F::None},
      {"F2 at L2 and L0, with F1", {.Di = 16, .F1 = 50, .F2 = 100, .L0 = 50, .L2 = 40}, "", F::None},
      {"F1 at L1 and L0, with s2",
       {.Di = 16, .F1 = 50, .s2 = 10, .L0 = 50, .L1 = 45},
       "",
       F::None},
      {"F2, s2, L0", {.Di = 16, .F2 = 100, .s2 = 10, .L0 = 50}, "", F::None},
      {"R, F2, L0", {.Di = 16, .F2 = 100, .R = 10, .L0 = 50}, "", F::None},
  });
}

// A two-line message is built from the translated texts of ids 12690 and 12663, joined with a line
// break.
TEST(CompressionPreInputRules, TwoLineMessagesJoinTheirTranslatedLines) {
  test::TScopedTranslation texts({
      {12690, "Die Federwege sind überbestimmt.", "The deflections are overdetermined.", "x"},
      {12663, "Bitte geben Sie z.B. bei R, s1 und s2 keinen Wert ein.",
       "Please leave R, s1 and s2, for example, empty.", "y"},
  });
  texts.Select(LangEnglish);
  const TPreInputResult result = CheckCompressionPreInput({.Werkstoff = Material("02"),
                                                           .Di = 16,
                                                           .F1 = 50,
                                                           .F2 = 100,
                                                           .R = 10,
                                                           .L1 = 45,
                                                           .L2 = 40});
  EXPECT_EQ(result.Message,
            "The deflections are overdetermined.\nPlease leave R, s1 and s2, for example, empty.");
}

// --- acceptance --------------------------------------------------------------------------------

// A spring that was designed before, with flags and values the new inputs must replace.
void Preset(TDruckFeder& f) {
  // A spring with material "04", grades 1, both flags set and seven cells given as 33, so any
  // value or flag that is not replaced shows up in the assertions.
  f.WSCtrl.Werkstoff = Material("04");
  f.Grade(Cell::GradAbm).Grade = 1;
  f.Grade(Cell::GradKraft).Grade = 1;
  f.Bool(Cell::Dauerfest).Value = true;
  f.Bool(Cell::NachBaumass).Value = true;
  for (const int cell : {Cell::d, Cell::D, Cell::n, Cell::nt, Cell::F1, Cell::Fn, Cell::L1}) {
    f.Float(cell).Value = 33;
    f.Float(cell).Given = true;
  }
}

// The given list afterwards holds only the accepted, shown inputs; the preset cells and the hidden
// d are dropped, a grade of 0 keeps grade 1, and both flags take the new false values.
TEST(CompressionPreInputAccept, TakesOverExactlyTheShownGivenInputs) {
  TDruckFeder f;
  Preset(f);
  const TCompressionPreInput values{.Werkstoff = Material("02"),
                                    .Dauerfest = false,
                                    .GradAbm = 3,
                                    .GradKraft = 0,  // no button ticked: the grade stays
                                    .De = 20,
                                    .F2 = 100,
                                    .s2 = 10,
                                    .L0 = 50,
                                    .d = 2,  // hidden
                                    .n = 8};
  ASSERT_TRUE(CheckCompressionPreInput(values).Accepted);
  AcceptCompressionPreInput(f, values);

  EXPECT_EQ(f.GetGivenList(), "DM,4,;LN,1,;FW,3,;KR,3,;MO,;FR,;WI,");
  EXPECT_EQ(f.Val(Cell::De), 20);
  EXPECT_EQ(f.Val(Cell::F2), 100);
  EXPECT_EQ(f.Val(Cell::s2), 10);
  EXPECT_EQ(f.Val(Cell::L0), 50);
  EXPECT_EQ(f.WSCtrl.Werkstoff, Material("02"));
  EXPECT_EQ(f.Grade(Cell::GradAbm).Grade, 3);
  EXPECT_EQ(f.Grade(Cell::GradKraft).Grade, 1);
  EXPECT_FALSE(f.Flag(Cell::Dauerfest));
  EXPECT_FALSE(f.Flag(Cell::NachBaumass));
}

// In the by-dimensions mode d and n become given while the hidden loads F1 = -5 and F2 = 7 are not
// copied into the spring.
TEST(CompressionPreInputAccept, ByDimensionsGivesDAndNAndLeavesTheHiddenLoads) {
  TDruckFeder f;
  Preset(f);
  f.Bool(Cell::NachBaumass).Value = false;
  const TCompressionPreInput values{.Werkstoff = Material("02"),
                                    .Dauerfest = true,
                                    .GradAbm = 1,
                                    .GradKraft = 3,
                                    .NachBaumass = true,
                                    .De = 22,
                                    .F1 = -5,  // hidden
                                    .F2 = 7,   // hidden
                                    .L0 = 40,
                                    .L1 = 30,
                                    .d = 2,
                                    .n = 8};
  ASSERT_TRUE(CheckCompressionPreInput(values).Accepted);
  AcceptCompressionPreInput(f, values);

  EXPECT_EQ(f.GetGivenList(), "DM,1,4,;LN,1,2,;FW,;KR,;MO,;FR,;WI,1,");
  EXPECT_EQ(f.Val(Cell::d), 2);
  EXPECT_EQ(f.Val(Cell::n), 8);
  EXPECT_EQ(f.Val(Cell::De), 22);
  EXPECT_EQ(f.Val(Cell::L0), 40);
  EXPECT_EQ(f.Val(Cell::L1), 30);
  EXPECT_NE(f.Val(Cell::F1), -5);
  EXPECT_NE(f.Val(Cell::F2), 7);
  EXPECT_TRUE(f.Flag(Cell::NachBaumass));
  EXPECT_TRUE(f.Flag(Cell::Dauerfest));
  EXPECT_EQ(f.Grade(Cell::GradAbm).Grade, 1);
  EXPECT_EQ(f.Grade(Cell::GradKraft).Grade, 3);
}

// TraceStart writes an earlier entry; afterwards the trace must hold only the new start line,
// whether or not the design succeeds.
TEST(CompressionPreInputAccept, MarksInputsThenStartsTheTraceAndDesigns) {
  const test::TTraceOn trace;
  TraceStart("an earlier calculation");
  for (const bool calculated : {true, false}) {
    SCOPED_TRACE(calculated);
    test::TSpyFeder<TDruckFeder> f;
    Preset(f);
    // The spy's Calculate reports this value, and AcceptCompressionPreInput must return it
    // unchanged.
    f.Result = calculated;
    const TCompressionPreInput values{
        .Werkstoff = Material("02"), .Di = 16, .F2 = 100, .s2 = 10};
    EXPECT_EQ(AcceptCompressionPreInput(f, values), calculated);
    // The input marks must be set before the design, and GivenAtCalculate confirms the given list
    // is already complete when Calculate runs.
    EXPECT_EQ(f.Events, (std::vector<std::string>{"UpdateInputMarks", "Calculate(true, true)"}));
    EXPECT_EQ(f.GivenAtCalculate, "DM,2,;LN,;FW,3,;KR,3,;MO,;FR,;WI,");
    // A rejected design is shown by the spring's messages, not by the trace.
    EXPECT_EQ(test::TraceTexts(), std::vector<std::string>{"*** Druckfeder, Voreingabe"});
  }
}

// Only cells marked Given are copied into the page values; all others read 0 even though they hold
// computed results.
TEST(CompressionPreInputFill, ShowsOnlyGivenCells) {
  TDruckFeder f;
  f.WSCtrl.Werkstoff = Material("04");
  f.Bool(Cell::Dauerfest).Value = true;
  f.Bool(Cell::NachBaumass).Value = true;
  f.Grade(Cell::GradAbm).Grade = 3;
  f.Grade(Cell::GradKraft).Grade = 1;
  const int pageCells[] = {Cell::d,  Cell::Di, Cell::De, Cell::F1, Cell::F2, Cell::s1,
                           Cell::s2, Cell::R,  Cell::L0, Cell::L1, Cell::L2, Cell::n};
  // Each cell gets 10 + i so every expected number names its place in pageCells: d = 10, De = 12,
  // F1 = 13, L2 = 20, n = 21.
  for (int i = 0; i < 12; ++i) f.Float(pageCells[i]).Value = 10 + i;  // computed results
  for (const int cell : {Cell::d, Cell::De, Cell::F1, Cell::L2, Cell::n}) {
    f.Float(cell).Given = true;
  }

  const TCompressionPreInput v = FillCompressionPreInput(f);
  EXPECT_EQ(v.Werkstoff, Material("04"));
  EXPECT_TRUE(v.Dauerfest);
  EXPECT_TRUE(v.NachBaumass);
  EXPECT_EQ(v.GradAbm, 3);
  EXPECT_EQ(v.GradKraft, 1);
  const double shown[] = {v.d, v.Di, v.De, v.F1, v.F2, v.s1, v.s2, v.R, v.L0, v.L1, v.L2, v.n};
  const double expected[] = {10, 0, 12, 13, 0, 0, 0, 0, 0, 0, 20, 21};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(shown[i], expected[i]) << "field " << i;
}

// Covers both modes; n = 8.25 checks that fractional values are returned exactly, not rounded.
TEST(CompressionPreInputFill, AcceptedInputsComeBackUnchanged) {
  // What the user typed and the calculation used must reappear on the page afterwards.
  for (const TCompressionPreInput& typed :
       {TCompressionPreInput{.Werkstoff = Material("02"),
                             .GradAbm = 1,
                             .GradKraft = 3,
                             .Di = 16,
                             .F1 = 50,
                             .F2 = 100,
                             .L1 = 45,
                             .L2 = 40},
        TCompressionPreInput{.Werkstoff = Material("04"),
                             .Dauerfest = true,
                             .NachBaumass = true,
                             .De = 20,
                             .L0 = 40,
                             .d = 2,
                             .n = 8.25}}) {
    TDruckFeder f;
    AcceptCompressionPreInput(f, typed);
    // Fill must read back from the spring exactly what Accept stored, including the flags, grades
    // and material.
    const TCompressionPreInput back = FillCompressionPreInput(f);
    EXPECT_EQ(back.Werkstoff, typed.Werkstoff);
    EXPECT_EQ(back.Dauerfest, typed.Dauerfest);
    EXPECT_EQ(back.NachBaumass, typed.NachBaumass);
    EXPECT_EQ(back.GradAbm, typed.GradAbm);
    EXPECT_EQ(back.GradKraft, typed.GradKraft);
    const double sent[] = {typed.d,  typed.Di, typed.De, typed.F1, typed.F2, typed.s1,
                           typed.s2, typed.R,  typed.L0, typed.L1, typed.L2, typed.n};
    const double got[] = {back.d,  back.Di, back.De, back.F1, back.F2, back.s1,
                          back.s2, back.R,  back.L0, back.L1, back.L2, back.n};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(got[i], sent[i]) << "field " << i;
  }
}

// --- invariant: whatever the rules accept designs a spring without infinity or NaN --------------

TEST(CompressionPreInputInvariant, AcceptedInputsDesignFiniteSprings) {
  using V = TCompressionPreInput;
  // Pointers to the twelve numeric inputs the helper fills with random values; the last lambda
  // also sets Dauerfest from a random coin toss.
  static constexpr double V::*fields[] = {&V::Di, &V::De, &V::F1, &V::F2, &V::s1, &V::s2,
                                          &V::R,  &V::L0, &V::L1, &V::L2, &V::d,  &V::n};
  test::ExpectAcceptedPreInputStaysFinite<TDruckFeder>(
      "CompressionPreInputInvariant", fields, CheckCompressionPreInput, AcceptCompressionPreInput,
      [](V& v, test::TWildValues& wild) { v.Dauerfest = wild.Coin(); });
}

}  // namespace
}  // namespace dodovir
