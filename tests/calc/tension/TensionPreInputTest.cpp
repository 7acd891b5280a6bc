// The tension pre-input rules decide which inputs describe a spring with its two eyes: a rule out
// of order or a wrong focus sends the user to the wrong field, and an acceptance that takes over an
// emptied eye field or forgets F0 changes the calculation behind the user's back.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "calc/InvariantCheck.h"
#include "calc/SpyFeder.h"
#include "calc/tension/TensionPreInput.h"
#include "calc/tension/TensionSpring.h"
#include "model/Eyes.h"
#include "model/Materials.h"
#include "model/ScopedTranslation.h"

namespace dodovir {
namespace {

using F = TPreInputField;

// Looks up a material by its code in the material list.
TWerkstoff* Material(const char* code) { return LstWerkstoff().FindByCode(code); }
TOese* Eye(const char* code) {
  TOese* eye = LstOese().FindByCode(code);
  // An unknown code fails at the lookup itself, not later as a puzzling null eye.
  EXPECT_NE(eye, nullptr) << code;
  return eye;
}

struct TRuleCase {
  // Name labels the case in the failure trace through SCOPED_TRACE.
  const char* Name;
  TTensionPreInput Values;  // material and "GD" eyes are added where the case leaves them out
  const char* Message;      // empty: accepted
  F Focus;
  // With Bare the missing material and eyes stay missing, so the rules for them can be reached.
  bool Bare = false;  // take the values as they are
};

void CheckCases(const std::vector<TRuleCase>& cases) {
  for (const TRuleCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TTensionPreInput values = c.Values;
    if (!c.Bare) {
      // Only empty slots are filled: material 02 and German eyes at both ends.
      if (values.Werkstoff == nullptr) values.Werkstoff = Material("02");
      if (values.Oese1 == nullptr) values.Oese1 = Eye("GD");
      if (values.Oese2 == nullptr) values.Oese2 = Eye("GD");
    }
    const TPreInputResult result = CheckTensionPreInput(values);
    // Message must not be null; an empty text means the rules must accept and the expected focus
    // is None.
    EXPECT_EQ(result.Accepted, std::string(c.Message).empty());
    EXPECT_EQ(result.Message, c.Message);
    // The foci are compared by their names, so a failure prints readable fields.
    EXPECT_EQ(PreInputFieldName(result.Focus), PreInputFieldName(c.Focus));
  }
}

constexpr const char* BothEyes = "Bitte wählen Sie beide Ösenformen aus.";
constexpr const char* OneSided = "\"Keine Öse\" darf nur beidseitig gewählt werden.";
constexpr const char* Coils = "Bitte geben Sie die \"nicht federnden Windungen\" ein.";
constexpr const char* Valid = "Bitte geben Sie gültige Werte ein.";
constexpr const char* DiOrDe = "Bitte geben Sie entweder Di oder De ein.";
constexpr const char* NoLengths =
    "Wenn \"Keine Öse\" gewählt ist, sind keine Längeneingaben möglich (L0, L1, L2).\r\n\n"
    "Oder führen Sie eine Berechnung nach Baumaß durch.";
constexpr const char* TwoOfDL0N =
    "Bitte geben Sie bei der Baumaßberechnung \"ohne Ösen\" zwei der Größen d, L0, n ein.";
constexpr const char* DL0N = "Bitte geben Sie d, L0 und n ein.";
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// One case for each way a rule rejects, in the order of the rules.
std::vector<TRuleCase> RejectionCases() {
  TOese* gd = Eye("GD");
  TOese* none = Eye("KEINE");
  // HKER needs its inactive coils typed, unlike an eye bent from the wire.
  TOese* hook = Eye("HKER");  // an end piece
  // Material comes first, then eye shapes, then one-sided "Keine Öse", then end-piece coils, then
  // invalid values, then Di/De, then lengths without eyes, then by-dimension inputs, and finally
  // the load rules.
  return {
      {"material",
       {.Oese1 = gd, .Oese2 = gd, .Di = 15, .F2 = 100, .s2 = 10},
       "Bitte wählen Sie einen Werkstoff aus.",
       F::Material,
       true},
      {"no eye shape",
       {.Werkstoff = Material("02"), .Di = 15, .F2 = 100, .s2 = 10},
       BothEyes,
       F::EyeShape1,
       true},
      {"eye 2 missing",
       {.Werkstoff = Material("02"), .Oese1 = gd, .Di = 15, .F2 = 100, .s2 = 10},
       BothEyes,
       F::EyeShape2,
       true},
      {"eye 1 missing",
       {.Werkstoff = Material("02"), .Oese2 = gd, .Di = 15, .F2 = 100, .s2 = 10},
       BothEyes,
       F::EyeShape1,
       true},
      {"no eye at end 1 only",
       {.Oese1 = none, .Di = 15, .F2 = 100, .s2 = 10},
       OneSided,
       F::EyeShape2},
      {"no eye at end 2 only",
       {.Oese2 = none, .Di = 15, .F2 = 100, .s2 = 10},
       OneSided,
       F::EyeShape1},
      {"end piece 1 without coils",
       {.Oese1 = hook, .Oese2 = hook, .NfW2 = 1, .Di = 15, .F2 = 100, .s2 = 10},
       Coils,
       F::NfW1},
      {"end piece 2 without coils",
       {.Oese1 = hook, .Oese2 = hook, .NfW1 = 1, .Di = 15, .F2 = 100, .s2 = 10},
       Coils,
       F::NfW2},
      {"end piece coils take no sign",
       {.Oese1 = hook, .NfW1 = -2, .Di = 15, .F2 = 100, .s2 = 10},
       Coils,
       F::NfW1},
      {"negative force", {.Di = 15, .F1 = -5, .F2 = 100, .s2 = 10}, Valid, F::F1},
      {"F0 not a number", {.F0 = NaN, .Di = 15, .F2 = 100, .s2 = 10}, Valid, F::F0},
      {"neither Di nor De", {.F2 = 100, .s2 = 10}, DiOrDe, F::Di},
      {"both Di and De", {.Di = 15, .De = 19, .F2 = 100, .s2 = 10}, DiOrDe, F::De},
      {"no eyes, L0 and L2",
       {.Oese1 = none, .Oese2 = none, .Di = 15, .F2 = 100, .L0 = 60, .L2 = 80},
       NoLengths,
       F::L0},
      {"no eyes, L1",
       {.Oese1 = none, .Oese2 = none, .Di = 15, .F2 = 100, .L1 = 70},
       NoLengths,
       F::L1},
      {"no eyes, L2",
       {.Oese1 = none, .Oese2 = none, .Di = 15, .F2 = 100, .L2 = 80},
       NoLengths,
       F::L2},
      {"by dimensions without eyes, all three",
       {.NachBaumass = true, .Oese1 = none, .Oese2 = none, .Di = 15, .L0 = 42, .d = 2, .n = 20},
       TwoOfDL0N,
       F::L0},
      {"by dimensions without eyes, d alone",
       {.NachBaumass = true, .Oese1 = none, .Oese2 = none, .Di = 15, .d = 2},
       TwoOfDL0N,
       F::L0},
      {"by dimensions with eyes, n missing",
       {.NachBaumass = true, .Di = 15, .L0 = 60, .d = 2},
       DL0N,
       F::n},
      {"by dimensions with eyes, d missing",
       {.NachBaumass = true, .Di = 15, .L0 = 60, .n = 10},
       DL0N,
       F::d},
      // The load rules are the compression page's; one per kind shows they are reached.
      {"R, F2, s2",
       {.Di = 15, .F2 = 100, .s2 = 10, .R = 9},
       "Bitte geben Sie nur maximal zwei der Größen R, F2, s2 ein.",
       F::F2},
      {"no force without length",
       {.Di = 15, .R = 9},
       "Bitte geben Sie mindestens eine Kraft und s oder R ein.",
       F::F2},
      {"two working points and L0",
       {.Di = 15, .F1 = 50, .F2 = 100, .L0 = 60, .L1 = 65, .L2 = 70},
       "Die Federwege sind überbestimmt.\nBitte geben Sie z.B. bei LO keinen Wert ein.",
       F::L0},
      {"length without second point",
       {.Di = 15, .F1 = 50, .s1 = 5, .L0 = 60},
       "Bitte geben Sie F2 oder s2 ein.",
       F::F2},
      {"two lengths",
       {.Di = 15, .F2 = 100, .R = 9, .L0 = 60, .L1 = 65},
       "Bitte geben Sie nur eine der Längen L0, L1 und L2 ein.",
       F::L1},
  };
}

TEST(TensionPreInputRules, EachRuleRejectsWithItsMessageAndFocus) { CheckCases(RejectionCases()); }

// An English text is selected, so a rule that looks up the wrong id shows the wrong English text
// or none and fails.
TEST(TensionPreInputRules, MessagesComeFromTheirTableTexts) {
  // A wrong id keeps the German default but shows another text once a translation is loaded.
  test::TScopedTranslation texts({
      {12611, BothEyes, "both eyes", "x"},
      {12614, OneSided, "no eye on both ends", "x"},
      {12612, Coils, "inactive coils", "x"},
      {12615, "Wenn \"Keine Öse\" ...", "no lengths", "x"},
      {12616, "Oder ...", "by dimensions", "x"},
      {12635, TwoOfDL0N, "two of d, L0, n", "x"},
  });
  texts.Select(LangEnglish);
  TOese* none = Eye("KEINE");
  TOese* hook = Eye("HKER");
  CheckCases({
      {"12611",
       {.Werkstoff = Material("02"), .Oese1 = Eye("GD"), .Di = 15},
       "both eyes",
       F::EyeShape2,
       true},
      {"12614", {.Oese1 = none, .Di = 15}, "no eye on both ends", F::EyeShape2},
      {"12612", {.Oese1 = hook, .Oese2 = hook, .Di = 15}, "inactive coils", F::NfW1},
      {"12615 with 12616",
       {.Oese1 = none, .Oese2 = none, .Di = 15, .L1 = 60},
       "no lengths\r\n\nby dimensions",
       F::L1},
      {"12635",
       {.NachBaumass = true, .Oese1 = none, .Oese2 = none, .Di = 15, .d = 2},
       "two of d, L0, n",
       F::L0},
  });
}

TEST(TensionPreInputRules, RulesRunInTheirOrder) {
  // Each case breaks two rules; the earlier one is reported.
  TOese* none = Eye("KEINE");
  TOese* hook = Eye("HKER");
  // The negative Di in the first two cases would itself be rejected, yet the earlier eye and coil
  // rules are reported first.
  CheckCases({
      {"eyes before invalid values",
       {.Werkstoff = Material("02"), .Oese1 = Eye("GD"), .Di = -15},
       BothEyes,
       F::EyeShape2,
       true},
      {"coils before invalid values", {.Oese2 = hook, .Di = -15}, Coils, F::NfW2},
      {"invalid values before Di or De", {.F2 = -1}, Valid, F::F2},
      {"Di or De before lengths without eyes",
       {.Oese1 = none, .Oese2 = none, .L1 = 60},
       DiOrDe,
       F::Di},
  });
}

TEST(TensionPreInputRules, AcceptsWhatTheFormAccepts) {
  TOese* none = Eye("KEINE");
  // A negative F0 is accepted, while a negative F1 is rejected above.
  CheckCases({
      {"F2, s2 without length", {.Di = 15, .F2 = 100, .s2 = 10}, "", F::None},
      {"negative F0", {.F0 = -3, .Di = 15, .F2 = 100, .s2 = 10}, "", F::None},
      {"F2 at L2 and L0", {.F0 = 5, .De = 19, .F2 = 100, .L0 = 60, .L2 = 80}, "", F::None},
      {"eye bent from the wire ignores its coils",
       {.NfW1 = -1, .NfW2 = NaN, .Di = 15, .F2 = 100, .s2 = 10},
       "",
       F::None},
      {"end piece with its coils",
       {.Oese1 = Eye("GBER"), .NfW1 = 1.5, .Di = 15, .F2 = 100, .s2 = 10},
       "",
       F::None},
      {"no eyes without length",
       {.Oese1 = none, .Oese2 = none, .Di = 15, .F2 = 100, .s2 = 10},
       "",
       F::None},
      {"by dimensions without eyes, d and L0",
       {.NachBaumass = true, .Oese1 = none, .Oese2 = none, .Di = 15, .L0 = 42, .d = 2},
       "",
       F::None},
      {"by dimensions without eyes, L0 and n",
       {.NachBaumass = true, .Oese1 = none, .Oese2 = none, .Di = 15, .L0 = 42, .n = 20},
       "",
       F::None},
      {"by dimensions with eyes, hidden negative loads",
       {.NachBaumass = true, .Di = 15, .F1 = -1, .R = -2, .L0 = 60, .d = 2, .n = 10},
       "",
       F::None},
  });
}

// --- acceptance --------------------------------------------------------------------------------

// A spring designed before, with flags and values the new inputs must replace.
void Preset(TZugFeder& f) {
  // Every value and flag here differs from what the accepted inputs bring, so an acceptance that
  // forgets a field shows up as a leftover 33, 44, material 04 or grade 1.
  f.WSCtrl.Werkstoff = Material("04");
  f.Grade(Cell::GradAbm).Grade = 1;
  f.Grade(Cell::GradKraft).Grade = 1;
  f.Bool(Cell::NachBaumass).Value = true;
  for (const int cell : {Cell::d, Cell::D, Cell::n, Cell::F1, Cell::L1, Cell::F0}) {
    f.Float(cell).Value = 33;
    f.Float(cell).Given = true;
  }
  for (const int cell : {Cell::Zug::LH1, Cell::Zug::NfW1, Cell::Zug::m1, Cell::Zug::LH2,
                         Cell::Zug::NfW2, Cell::Zug::m2}) {
    f.Float(cell).Value = 44;
  }
  // LH1 stays given through acceptance, because the given flag of LH1 is not changed by the page.
  f.Float(Cell::Zug::LH1).Given = true;  // not the page's to change
}

TEST(TensionPreInputAccept, TakesTheShownInputsAndTheEyes) {
  test::TSpyFeder<TZugFeder> f;
  Preset(f);
  const TTensionPreInput values{.Werkstoff = Material("02"),
                                .GradAbm = 3,
                                .GradKraft = 0,  // no button ticked: the grade stays
                                .Oese1 = Eye("HKER"),
                                .Oese2 = Eye("GD"),
                                .LH1 = 20,
                                .NfW1 = 1.5,
                                .m1 = 4,
                                .LH2 = 12,
                                .NfW2 = 2,  // emptied: an eye bent from the wire has none
                                .m2 = 3,
                                .Di = 15,
                                .F2 = 100,
                                .s2 = 10,
                                .L0 = 60,
                                .d = 2,  // hidden
                                .n = 8};
  ASSERT_TRUE(CheckTensionPreInput(values).Accepted);
  // f is a spy, so the recorded calls can be checked after acceptance.
  AcceptTensionPreInput(f, values);

  // F0 is given although its field is empty: the design has no initial tension.
  EXPECT_EQ(f.GivenAtCalculate, "DM,2,;LN,1,;FW,3,;KR,1,3,;MO,;FR,;WI,");
  EXPECT_EQ(f.Val(Cell::F0), 0);
  EXPECT_EQ(f.Val(Cell::Di), 15);
  EXPECT_EQ(f.Val(Cell::F2), 100);
  EXPECT_EQ(f.Val(Cell::s2), 10);
  EXPECT_EQ(f.Val(Cell::L0), 60);
  // d is hidden outside a calculation by dimensions, so the preset 33 stays.
  EXPECT_EQ(f.Val(Cell::d), 33);  // hidden fields are not taken
  EXPECT_EQ(f.Eye(Cell::Oese1).Oese, Eye("HKER"));
  EXPECT_EQ(f.Eye(Cell::Oese2).Oese, Eye("GD"));
  const int eyeCells[] = {Cell::Zug::LH1, Cell::Zug::NfW1, Cell::Zug::m1,
                          Cell::Zug::LH2, Cell::Zug::NfW2, Cell::Zug::m2};
  // NfW2 comes out as 0, not 2, because a German eye has no inactive coils; the other eye fields
  // are taken as typed.
  const double eyeValues[] = {20, 1.5, 4, 12, 0, 3};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(f.Val(eyeCells[i]), eyeValues[i]) << "eye field " << i;
  // LH1 keeps the given flag from Preset, while LH2 is not given.
  EXPECT_TRUE(f.Given(Cell::Zug::LH1));
  EXPECT_FALSE(f.Given(Cell::Zug::LH2));
  EXPECT_EQ(f.WSCtrl.Werkstoff, Material("02"));
  EXPECT_EQ(f.Grade(Cell::GradAbm).Grade, 3);
  // GradKraft = 0 in the inputs leaves the preset grade 1.
  EXPECT_EQ(f.Grade(Cell::GradKraft).Grade, 1);
  // NachBaumass is replaced by the typed false.
  EXPECT_FALSE(f.Flag(Cell::NachBaumass));
}

TEST(TensionPreInputAccept, ByDimensionsWithoutEyesGivesOnlyTheTypedOnes) {
  test::TSpyFeder<TZugFeder> f;
  Preset(f);
  // LH1 and m2 are typed but empty out because both ends have no eye.
  const TTensionPreInput values{.Werkstoff = Material("02"),
                                .NachBaumass = true,
                                .Oese1 = Eye("KEINE"),
                                .Oese2 = Eye("KEINE"),
                                .LH1 = 5,  // emptied with "Keine Öse"
                                .m2 = 2,
                                .F0 = 4,
                                .De = 20,
                                .F2 = 7,  // hidden
                                .L0 = 42,
                                .d = 2};
  ASSERT_TRUE(CheckTensionPreInput(values).Accepted);
  AcceptTensionPreInput(f, values);
  EXPECT_EQ(f.GivenAtCalculate, "DM,1,4,;LN,1,;FW,;KR,1,;MO,;FR,;WI,");
  EXPECT_EQ(f.Val(Cell::F0), 4);
  // Both emptied eye fields come out as 0, and the preset 44 is gone.
  EXPECT_EQ(f.Val(Cell::Zug::LH1), 0);
  EXPECT_EQ(f.Val(Cell::Zug::m2), 0);
  EXPECT_TRUE(f.Flag(Cell::NachBaumass));
}

TEST(TensionPreInputAccept, MarksInputsThenStartsTheTraceAndDesigns) {
  // TTraceOn turns tracing on for this scope; the earlier trace text shows that acceptance starts
  // a new trace instead of appending.
  const test::TTraceOn trace;
  TraceStart("an earlier calculation");
  for (const bool calculated : {true, false}) {
    SCOPED_TRACE(calculated);
    test::TSpyFeder<TZugFeder> f;
    // The spy's Calculate returns Result, and AcceptTensionPreInput passes that value back.
    f.Result = calculated;
    const TTensionPreInput values{.Werkstoff = Material("02"),
                                  .Oese1 = Eye("GD"),
                                  .Oese2 = Eye("GD"),
                                  .Di = 15,
                                  .F2 = 100,
                                  .s2 = 10};
    EXPECT_EQ(AcceptTensionPreInput(f, values), calculated);
    // The input marks are updated before the design runs with both arguments true.
    EXPECT_EQ(f.Events, (std::vector<std::string>{"UpdateInputMarks", "Calculate(true, true)"}));
    EXPECT_EQ(test::TraceTexts(), std::vector<std::string>{"*** Zugfeder, Voreingabe"});
  }
}

TEST(TensionPreInputAccept, TheCalculationCompletesTheEyesAndTheDimensions) {
  {
    SCOPED_TRACE("no length: L0 follows the eyes, whose heights come from their shapes");
    TZugFeder f;
    const TTensionPreInput typed{.Werkstoff = Material("02"),
                                 .GradAbm = 1,
                                 .Oese1 = Eye("GD"),
                                 .Oese2 = Eye("HD"),
                                 .m2 = 3,
                                 .F0 = 5,
                                 .Di = 15,
                                 .F2 = 100,
                                 .s2 = 10};
    ASSERT_TRUE(AcceptTensionPreInput(f, typed));
    // GD and HD take their heights from Di = 15: 0.8 · 15 = 12 and 0.6 · 15 = 9, so L0 = Lk + 21.
    EXPECT_DOUBLE_EQ(f.Val(Cell::Zug::LH1), 12);  // 0.8 * Di
    EXPECT_DOUBLE_EQ(f.Val(Cell::Zug::LH2), 9);   // 0.6 * Di
    EXPECT_DOUBLE_EQ(f.Val(Cell::L0), f.Val(Cell::Zug::Lk) + 21);
    // The page shows what was typed, and the heights the calculation found.
    const TTensionPreInput back = FillTensionPreInput(f);
    EXPECT_EQ(back.GradAbm, 1);
    EXPECT_EQ(back.Oese2, Eye("HD"));
    EXPECT_DOUBLE_EQ(back.LH1, 12);
    EXPECT_EQ(back.m2, 3);
    // L0, d and n were not typed and are 0 in typed; the page must show them as 0, although the
    // calculation filled them.
    const double sent[] = {typed.F0, typed.Di, typed.F2, typed.s2, typed.L0, typed.d, typed.n};
    const double got[] = {back.F0, back.Di, back.F2, back.s2, back.L0, back.d, back.n};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(got[i], sent[i]) << "field " << i;
  }
  {
    SCOPED_TRACE("by dimensions without eyes: the missing n follows from d and L0");
    TZugFeder f;
    const TTensionPreInput typed{.Werkstoff = Material("02"),
                                 .NachBaumass = true,
                                 .Oese1 = Eye("KEINE"),
                                 .Oese2 = Eye("KEINE"),
                                 .De = 20,
                                 .L0 = 42,
                                 .d = 2};
    ASSERT_TRUE(CheckTensionPreInput(typed).Accepted);
    ASSERT_TRUE(AcceptTensionPreInput(f, typed));
    EXPECT_TRUE(f.Given(Cell::d));
    EXPECT_FALSE(f.Given(Cell::n));
    // Without eyes Lk = L0 = 42, and Lk = (n + 1) · d gives n = 42 / 2 - 1 = 20.
    EXPECT_DOUBLE_EQ(f.Val(Cell::n), 20);
    EXPECT_DOUBLE_EQ(f.Val(Cell::Zug::Lk), 42);
    // n is a result, not given, so the page leaves it empty.
    EXPECT_EQ(FillTensionPreInput(f).n, 0);  // a result, not an input
  }
}

// --- the page from a spring --------------------------------------------------------------------

TEST(TensionPreInputFill, ShowsGivenNumbersAndTheEyeFieldsTheShapesUse) {
  struct TCase {
    const char* Eye1;
    const char* Eye2;
    double Shown[6];  // LH1, NfW1, m1, LH2, NfW2, m2
  };
  // GD uses LH and m but not the coils, HKER uses all three fields, and KEINE or no shape uses
  // none of them.
  const TCase cases[] = {
      {"GD", "HKER", {1, 0, 3, 4, 5, 6}},
      {"KEINE", "KEINE", {0, 0, 0, 0, 0, 0}},
      {nullptr, "SLES", {0, 0, 0, 4, 5, 6}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Eye1 ? c.Eye1 : "none") + "/" + c.Eye2);
    TZugFeder f;
    f.WSCtrl.Werkstoff = Material("04");
    f.Bool(Cell::NachBaumass).Value = true;
    f.Grade(Cell::GradAbm).Grade = 3;
    f.Eye(Cell::Oese1).Oese = c.Eye1 ? Eye(c.Eye1) : nullptr;
    f.Eye(Cell::Oese2).Oese = Eye(c.Eye2);
    const int eyeCells[] = {Cell::Zug::LH1, Cell::Zug::NfW1, Cell::Zug::m1,
                            Cell::Zug::LH2, Cell::Zug::NfW2, Cell::Zug::m2};
    // The eye fields are not given yet are shown where the shape uses them; they are shown by
    // shape, not by the given flag.
    for (int i = 0; i < 6; ++i) f.Float(eyeCells[i]).Value = i + 1;  // not given
    const int pageCells[] = {Cell::F0, Cell::d, Cell::Di, Cell::De, Cell::F1, Cell::F2, Cell::s1,
                             Cell::s2, Cell::R, Cell::L0, Cell::L1, Cell::L2, Cell::n};
    for (int i = 0; i < 13; ++i) f.Float(pageCells[i]).Value = 10 + i;
    // Only the given cells appear on the page: F0 = 10, De = 13, F1 = 14, L2 = 21 and n = 22; d,
    // Di, F2, s1, s2, R, L0 and L1 show 0.
    for (const int cell : {Cell::F0, Cell::De, Cell::F1, Cell::L2, Cell::n}) {
      f.Float(cell).Given = true;
    }

    const TTensionPreInput v = FillTensionPreInput(f);
    EXPECT_EQ(v.Werkstoff, Material("04"));
    EXPECT_TRUE(v.NachBaumass);
    EXPECT_EQ(v.GradAbm, 3);
    EXPECT_EQ(v.Oese1, f.Eye(Cell::Oese1).Oese);
    EXPECT_EQ(v.Oese2, Eye(c.Eye2));
    const double eyes[] = {v.LH1, v.NfW1, v.m1, v.LH2, v.NfW2, v.m2};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(eyes[i], c.Shown[i]) << "eye field " << i;
    const double shown[] = {v.F0, v.d, v.Di, v.De, v.F1, v.F2, v.s1,
                            v.s2, v.R, v.L0, v.L1, v.L2, v.n};
    const double expected[] = {10, 0, 0, 13, 14, 0, 0, 0, 0, 0, 0, 21, 22};
    for (int i = 0; i < 13; ++i) EXPECT_EQ(shown[i], expected[i]) << "field " << i;
  }
}

TEST(TensionPreInputFill, EyePanelFollowsTheShape) {
  const struct {
    const char* Code;  // nullptr: nothing selected
    const char* Rule;
    bool HeightOpen, CoilsOpen;
  } cases[] = {
      {nullptr, "", false, false},
      {"GD", "LH / Di = 0.8..1.1", true, false},
      {"HKER", "", true, true},
      {"KEINE", "LH = 0.0", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Code ? c.Code : "none");
    // A null shape gives an empty rule and keeps both fields closed, while KEINE closes them and
    // states LH = 0.0.
    const TEyePanel panel = EyePanelOf(c.Code ? Eye(c.Code) : nullptr);
    EXPECT_EQ(panel.Rule, c.Rule);
    EXPECT_EQ(panel.HeightOpen, c.HeightOpen);
    EXPECT_EQ(panel.CoilsOpen, c.CoilsOpen);
  }
}

// --- invariant: whatever the rules accept designs a spring without infinity or NaN --------------

TEST(TensionPreInputInvariant, AcceptedInputsDesignFiniteSprings) {
  using V = TTensionPreInput;
  // These twelve fields and the lambda below are passed to the helper with the check and accept
  // functions; the lambda fills the eye fields and F0.
  static constexpr double V::*fields[] = {&V::Di, &V::De, &V::F1, &V::F2, &V::s1, &V::s2,
                                          &V::R,  &V::L0, &V::L1, &V::L2, &V::d,  &V::n};
  test::ExpectAcceptedPreInputStaysFinite<TZugFeder>(
      "TensionPreInputInvariant", fields, CheckTensionPreInput, AcceptTensionPreInput,
      [](V& v, test::TWildValues& wild) {
        // Any shape or none at each end, and eye fields empty or wild.
        const auto anyEye = [&wild] {
          return LstOese().FindByCode(EyeCodes[wild.Below(std::size(EyeCodes))]);
        };
        v.Oese1 = anyEye();
        // When Below(3) gives 0, both ends share one shape, so matched pairs such as two "KEINE"
        // are drawn on purpose.
        v.Oese2 = wild.Below(3) == 0 ? v.Oese1 : anyEye();
        for (double* eyeField : {&v.LH1, &v.NfW1, &v.m1, &v.LH2, &v.NfW2, &v.m2}) {
          *eyeField = test::WildFieldValue(wild, true);
        }
        // F0 is either 0 or any wild value, negative included, since negative F0 is accepted.
        v.F0 = wild.Coin() ? 0 : wild();  // F0 alone may be negative
      });
}

}  // namespace
}  // namespace dodovir
