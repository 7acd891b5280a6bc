// The pre-input rules decide which combinations of loads and angles describe a torsion spring; a
// rule out of order or a wrong focus sends the user to the wrong field, and an acceptance that
// takes over a hidden field, gives the lever arm a Given flag or keeps a resting-arm distance
// changes the calculation behind the user's back.
#include "calc/torsion/TorsionPreInput.h"

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/InvariantCheck.h"
#include "calc/SpyFeder.h"
#include "calc/torsion/TorsionSpring.h"
#include "model/Materials.h"

namespace dodovir {
namespace {

using F = TPreInputField;
namespace S = Cell::Schenkel;

// Uses EXPECT rather than ASSERT, so an unknown code is reported and null is still returned to the
// caller.
TWerkstoff* Material(const char* code) {
  TWerkstoff* material = LstWerkstoff().FindByCode(code);
  EXPECT_NE(material, nullptr) << code;
  return material;
}

// One pre-input check: the values typed, the message expected and the field that should receive
// focus.
struct TRuleCase {
  const char* Name;
  TTorsionPreInput Values;  // the material is added unless NoMaterial
  const char* Message;      // empty: accepted
  F Focus;
  // Only the no-material cases set this; all others get material 02 from CheckCases.
  bool NoMaterial = false;
};

constexpr const char* Legs = "Bitte geben Sie gültige Werte für die Schenkeleigenschaften ein.";
constexpr const char* Valid = "Bitte geben Sie gültige Werte ein.";
constexpr const char* DiOrDe = "Bitte geben Sie entweder Di oder De ein.";
constexpr const char* DAndN = "Bitte geben Sie d und n ein.";
constexpr const char* F1OrM1 = "Bitte geben Sie entweder F1 oder M1 ein.";
constexpr const char* F2OrM2 = "Bitte geben Sie entweder F2 oder M2 ein.";
constexpr const char* NoSecondLoad = "Bitte geben Sie F2 oder M2 ein.";
constexpr const char* NoAlpha2 = "Bitte geben Sie alpha2 ein.";
constexpr const char* OneOfFirstPoint =
    "Bitte geben Sie nur eine der Größen F1, M1 und alpha1 ein.";
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// Runs every case even after a failure, each tagged with its Name through SCOPED_TRACE.
void CheckCases(const std::vector<TRuleCase>& cases) {
  for (const TRuleCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TTorsionPreInput values = c.Values;
    // The material goes into a copy, so the case table itself keeps whatever it listed.
    if (!c.NoMaterial) values.Werkstoff = Material("02");
    const TPreInputResult result = CheckTorsionPreInput(values);
    // A result counts as accepted exactly when its message is empty.
    EXPECT_EQ(result.Accepted, std::string(c.Message).empty());
    EXPECT_EQ(result.Message, c.Message);
    // Focus is compared through PreInputFieldName, so a mismatch prints field names.
    EXPECT_EQ(PreInputFieldName(result.Focus), PreInputFieldName(c.Focus));
  }
}

TEST(TorsionPreInputRules, EachRuleRejectsWithItsMessageAndFocus) {
  // Names carry the rule's number; each "X before Y" case breaks both rules and expects X's
  // message. Order seen: material, lever arm and legs, Di/De, d and n when by dimensions, F1/M1,
  // F2/M2, a second load, alpha 2, then only one of F1, M1 and alpha 1.
  CheckCases({
      {"1 no material",
       {.Di = 16, .F2 = 10, .Alpha2 = 90, .RH = 30},
       "Bitte wählen Sie einen Werkstoff aus.",
       F::Material,
       true},
      {"1 before 2",
       {.Di = 16, .F2 = 10, .Alpha2 = 90},
       "Bitte wählen Sie einen Werkstoff aus.",
       F::Material,
       true},
      // The lever arm is asked for before any other value is looked at.
      {"2 RH empty", {.Di = 16, .F2 = 10, .Alpha2 = 90}, Legs, F::RH},
      {"2 RH empty, everything else wrong", {.Di = -1, .De = -1, .F1 = -1}, Legs, F::RH},
      {"2 RH negative", {.Di = 16, .F2 = 10, .Alpha2 = 90, .RH = -30}, Legs, F::RH},
      {"2 RH not a number", {.Di = 16, .F2 = 10, .Alpha2 = 90, .RH = NaN}, Legs, F::RH},
      {"2 RH infinite", {.Di = 16, .F2 = 10, .Alpha2 = 90, .RH = Inf}, Legs, F::RH},
      {"2 lever leg negative",
       {.Di = 16, .F2 = 10, .Alpha2 = 90, .RH = 30, .LSH = -1},
       Legs,
       F::LSH},
      {"2 resting leg not a number",
       {.Di = 16, .F2 = 10, .Alpha2 = 90, .RH = 30, .LSR = NaN},
       Legs,
       F::LSR},
      {"4 neither Di nor De", {.F2 = 10, .Alpha2 = 90, .RH = 30}, DiOrDe, F::Di},
      {"4 both Di and De", {.Di = 16, .De = 20, .F2 = 10, .Alpha2 = 90, .RH = 30}, DiOrDe, F::De},
      {"5 d missing", {.NachBaumass = true, .De = 20, .n = 6, .RH = 30}, DAndN, F::d},
      {"5 d and n missing", {.NachBaumass = true, .De = 20, .RH = 30}, DAndN, F::d},
      {"5 n missing", {.NachBaumass = true, .De = 20, .d = 2, .RH = 30}, DAndN, F::n},
      {"6 F1 and M1",
       {.Di = 16, .F1 = 5, .F2 = 10, .M1 = 100, .Alpha2 = 90, .RH = 30},
       F1OrM1,
       F::F1},
      {"6 before 7",
       {.Di = 16, .F1 = 5, .F2 = 10, .M1 = 100, .M2 = 300, .Alpha2 = 90, .RH = 30},
       F1OrM1,
       F::F1},
      {"7 F2 and M2", {.Di = 16, .F2 = 10, .M2 = 300, .Alpha2 = 90, .RH = 30}, F2OrM2, F::F2},
      {"8 first point only", {.Di = 16, .F1 = 5, .Alpha2 = 90, .RH = 30}, NoSecondLoad, F::F2},
      {"8 before 9", {.Di = 16, .M1 = 100, .RH = 30}, NoSecondLoad, F::F2},
      {"9 alpha 2 missing", {.Di = 16, .F2 = 10, .Alpha1 = 30, .RH = 30}, NoAlpha2, F::Alpha2},
      {"9 before 10", {.Di = 16, .F1 = 5, .M2 = 300, .Alpha1 = 30, .RH = 30}, NoAlpha2, F::Alpha2},
      {"10 F1 and alpha 1",
       {.Di = 16, .F1 = 5, .M2 = 300, .Alpha1 = 30, .Alpha2 = 90, .RH = 30},
       OneOfFirstPoint,
       F::F1},
      {"10 M1 and alpha 1",
       {.Di = 16, .F2 = 10, .M1 = 100, .Alpha1 = 30, .Alpha2 = 90, .RH = 30},
       OneOfFirstPoint,
       F::M1},
  });
}

// The invalid-value check runs after the lever-arm rule, since every case gives a valid RH, and
// before the Di/De rule; NaN and infinity are rejected like negatives.
TEST(TorsionPreInputRules, TheFirstInvalidShownFieldIsFocused) {
  // Each case holds two bad values; the earlier one in the page's order wins.
  CheckCases({
      {"d before Di", {.NachBaumass = true, .Di = -1, .d = -2, .n = 6, .RH = 30}, Valid, F::d},
      {"Di before De", {.Di = -1, .De = -1, .RH = 30}, Valid, F::Di},
      {"De before F1", {.De = -1, .F1 = -1, .RH = 30}, Valid, F::De},
      {"F1 before F2", {.Di = 16, .F1 = -1, .F2 = -1, .RH = 30}, Valid, F::F1},
      {"F2 before M1", {.Di = 16, .F2 = -1, .M1 = -1, .RH = 30}, Valid, F::F2},
      {"M1 before M2", {.Di = 16, .M1 = -1, .M2 = -1, .RH = 30}, Valid, F::M1},
      {"M2 before alpha 1", {.Di = 16, .M2 = -1, .Alpha1 = -1, .RH = 30}, Valid, F::M2},
      {"alpha 1 before alpha 2",
       {.Di = 16, .Alpha1 = -1, .Alpha2 = -1, .RH = 30},
       Valid,
       F::Alpha1},
      {"alpha 2 before n",
       {.NachBaumass = true, .Di = 16, .Alpha2 = -1, .d = 2, .n = -1, .RH = 30},
       Valid,
       F::Alpha2},
      {"n last", {.NachBaumass = true, .Di = 16, .d = 2, .n = -1, .RH = 30}, Valid, F::n},
      // Before the Di/De rule: a bad value is reported even when Di and De are both missing.
      {"before Di or De", {.M2 = -1, .RH = 30}, Valid, F::M2},
      {"not a number", {.Di = NaN, .F2 = 10, .Alpha2 = 90, .RH = 30}, Valid, F::Di},
      {"infinite", {.Di = 16, .F2 = 10, .Alpha2 = Inf, .RH = 30}, Valid, F::Alpha2},
  });
}

TEST(TorsionPreInputRules, AcceptsCompleteInputsAndIgnoresHiddenFields) {
  // Loads are hidden when the spring is described by its dimensions, and d and n when it is not;
  // hidden fields are neither checked nor rejected.
  CheckCases({
      {"F2 at alpha 2", {.Di = 16, .F2 = 10, .Alpha2 = 90, .RH = 30}, "", F::None},
      {"M2 at alpha 2", {.De = 20, .M2 = 300, .Alpha2 = 90, .RH = 30}, "", F::None},
      {"two forces", {.Di = 16, .F1 = 5, .F2 = 10, .Alpha2 = 90, .RH = 30}, "", F::None},
      {"M1 and F2", {.Di = 16, .F2 = 10, .M1 = 100, .Alpha2 = 90, .RH = 30}, "", F::None},
      {"two angles and M2",
       {.Di = 16, .M2 = 300, .Alpha1 = 30, .Alpha2 = 90, .RH = 30},
       "",
       F::None},
      {"with leg lengths",
       {.Di = 16, .F2 = 10, .Alpha2 = 90, .RH = 30, .LSH = 40, .LSR = 25},
       "",
       F::None},
      // No load is needed when the spring is described by its dimensions.
      {"by dimensions", {.NachBaumass = true, .De = 20, .d = 2, .n = 6, .RH = 30}, "", F::None},
      {"by dimensions, negative hidden loads",
       {.NachBaumass = true, .De = 20, .F1 = -5, .M2 = -1, .d = 2, .n = 6, .RH = 30},
       "",
       F::None},
      {"by dimensions, hidden F1 with M1",
       {.NachBaumass = true, .De = 20, .F1 = 5, .M1 = 100, .d = 2, .n = 6, .RH = 30},
       "",
       F::None},
      {"hidden negative d and n",
       {.Di = 16, .F2 = 10, .Alpha2 = 90, .d = -2, .n = -6, .RH = 30},
       "",
       F::None},
  });
}

// --- acceptance --------------------------------------------------------------------------------

// A spring that was designed before, with flags and values the new inputs must replace.
void Preset(TSchenkelFeder& f) {
  // Material 04, grades 1 and by-dimensions switched on differ from what the tests type, so each
  // can show it was replaced.
  f.WSCtrl.Werkstoff = Material("04");
  f.Grade(Cell::GradAbm).Grade = 1;
  f.Grade(Cell::GradKraft).Grade = 1;
  f.Bool(Cell::NachBaumass).Value = true;
  // Seven cells hold 33 and a Given flag that acceptance must drop unless the new input gives them
  // again.
  for (const int cell : {Cell::d, Cell::D, Cell::n, Cell::F1, Cell::M1, S::Lk0, S::Alpha1}) {
    f.Float(cell).Value = 33;
    f.Float(cell).Given = true;
  }
  // Lever arm, leg lengths and RR hold 7 without Given flags, so copying or clearing them shows.
  for (const int cell : {S::RH, S::LSH, S::RR, S::LSR}) f.Float(cell).Value = 7;
}

TEST(TorsionPreInputAccept, TakesOverExactlyTheShownGivenInputs) {
  TSchenkelFeder f;
  Preset(f);
  // By-dimensions is left false here, so d and n are hidden and d must not become a given input.
  const TTorsionPreInput values{.Werkstoff = Material("02"),
                                .GradAbm = 3,
                                .GradKraft = 0,  // no button ticked: the grade stays
                                .De = 20,
                                .M1 = 100,
                                .M2 = 300,
                                .Alpha2 = 90,
                                .d = 2,  // hidden
                                .n = 6,
                                .RH = 30,
                                .LSH = 40,
                                .LSR = 25};
  ASSERT_TRUE(CheckTorsionPreInput(values).Accepted);
  AcceptTorsionPreInput(f, values);

  // The whole serialized Given list is compared, so any flag left from Preset or set on the hidden
  // d would change the string.
  EXPECT_EQ(f.GetGivenList(), "DM,4,;LN,;FW,2,;KR,;MO,2,3,;FR,;WI,");
  EXPECT_EQ(f.Val(Cell::De), 20);
  EXPECT_EQ(f.Val(Cell::M1), 100);
  EXPECT_EQ(f.Val(Cell::M2), 300);
  EXPECT_EQ(f.Val(S::Alpha2), 90);
  EXPECT_EQ(f.WSCtrl.Werkstoff, Material("02"));
  EXPECT_EQ(f.Grade(Cell::GradAbm).Grade, 3);
  EXPECT_EQ(f.Grade(Cell::GradKraft).Grade, 1);
  // By-dimensions follows the typed value, false here, even though Preset left it true.
  EXPECT_FALSE(f.Flag(Cell::NachBaumass));
}

TEST(TorsionPreInputAccept, ByDimensionsGivesDAndNAndLeavesTheHiddenLoads) {
  TSchenkelFeder f;
  Preset(f);
  // Switched off first, so only acceptance can turn it on again.
  f.Bool(Cell::NachBaumass).Value = false;
  const TTorsionPreInput values{.Werkstoff = Material("02"),
                                .GradAbm = 1,
                                .GradKraft = 3,
                                .NachBaumass = true,
                                .De = 22,
                                .F1 = -5,  // hidden
                                .M2 = 7,   // hidden
                                .Alpha1 = 10,
                                .Alpha2 = 90,
                                .d = 2,
                                .n = 6.25,
                                .RH = 30};
  ASSERT_TRUE(CheckTorsionPreInput(values).Accepted);
  AcceptTorsionPreInput(f, values);

  EXPECT_EQ(f.GetGivenList(), "DM,1,4,;LN,;FW,1,2,;KR,;MO,;FR,;WI,1,");
  EXPECT_EQ(f.Val(Cell::d), 2);
  EXPECT_EQ(f.Val(Cell::n), 6.25);
  EXPECT_EQ(f.Val(S::Alpha1), 10);
  // Only shows the hidden values were not taken; the cells may still hold whatever they held
  // before.
  EXPECT_NE(f.Val(Cell::F1), -5);
  EXPECT_NE(f.Val(Cell::M2), 7);
  EXPECT_TRUE(f.Flag(Cell::NachBaumass));
  EXPECT_EQ(f.Grade(Cell::GradKraft).Grade, 3);
}

TEST(TorsionPreInputAccept, MarksInputsThenStartsTheTraceAndDesigns) {
  // Tracing stays on for this test; a trace is started first so the check below shows that
  // acceptance starts a new one.
  const test::TTraceOn trace;
  TraceStart("an earlier calculation");
  for (const bool calculated : {true, false}) {
    SCOPED_TRACE(calculated);
    test::TSpyFeder<TSchenkelFeder> f;
    Preset(f);
    // Result sets what the spy's Calculate returns, which AcceptTorsionPreInput must pass back for
    // both true and false.
    f.Result = calculated;
    EXPECT_EQ(AcceptTorsionPreInput(
                  f, {.Werkstoff = Material("02"), .Di = 16, .F2 = 10, .Alpha2 = 90, .RH = 30}),
              calculated);
    // Input marks are updated before the design calculation runs, with both of its arguments true.
    EXPECT_EQ(f.Events, (std::vector<std::string>{"UpdateInputMarks", "Calculate(true, true)"}));
    // The Given list captured at the moment Calculate is called, so the flags are all set before
    // the calculation reads them.
    EXPECT_EQ(f.GivenAtCalculate, "DM,2,;LN,;FW,2,;KR,3,;MO,;FR,;WI,");
    // Only the new trace title remains; the earlier calculation's entry is gone.
    EXPECT_EQ(test::TraceTexts(), std::vector<std::string>{"*** Schenkelfeder, Voreingabe"});
  }
}

TEST(TorsionPreInputAccept, LeverArmAndLegsAreCopiedAndTheRestingArmStartsAtTheCentre) {
  // Run against the spring's own calculation: it must not put a resting-arm distance back.
  const TTorsionPreInput accepted[] = {
      {.Werkstoff = Material("02"),
       .Di = 16,
       .F2 = 10,
       .Alpha2 = 90,
       .RH = 30,
       .LSH = 40,
       .LSR = 25},
      {.Werkstoff = Material("02"), .De = 20, .M2 = 300, .Alpha1 = 30, .Alpha2 = 90, .RH = 12.5},
      {.Werkstoff = Material("02"),
       .NachBaumass = true,
       .De = 20,
       .d = 2,
       .n = 6.25,
       .RH = 30,
       .LSH = 15},
  };
  // Each accepted input is checked first, so acceptance is only tried on inputs the rules pass.
  for (const TTorsionPreInput& values : accepted) {
    SCOPED_TRACE(values.RH);
    ASSERT_TRUE(CheckTorsionPreInput(values).Accepted);
    TSchenkelFeder f;
    Preset(f);
    // The lever arm must be in place before the calculation turns forces into moments.
    EXPECT_TRUE(AcceptTorsionPreInput(f, values));
    // RR is 0 after acceptance although Preset left 7 and the real calculation has run.
    EXPECT_EQ(f.Val(S::RR), 0);
    EXPECT_EQ(f.Val(S::RH), values.RH);
    // A case without leg lengths expects the struct's default, so the preset 7 is overwritten too.
    EXPECT_EQ(f.Val(S::LSH), values.LSH);
    EXPECT_EQ(f.Val(S::LSR), values.LSR);
    // They are no inputs of the calculation modes.
    for (const int cell : {S::RH, S::LSH, S::RR, S::LSR}) EXPECT_FALSE(f.Given(cell)) << cell;
  }
}

TEST(TorsionPreInputFill, ShowsGivenCellsAndTheLegsWhateverTheirFlags) {
  TSchenkelFeder f;
  f.WSCtrl.Werkstoff = Material("04");
  f.Bool(Cell::NachBaumass).Value = true;
  f.Grade(Cell::GradAbm).Grade = 3;
  f.Grade(Cell::GradKraft).Grade = 1;
  const int pageCells[] = {Cell::d,  Cell::Di, Cell::De,  Cell::F1,  Cell::F2,
                           Cell::M1, Cell::M2, S::Alpha1, S::Alpha2, Cell::n};
  // Values 10 to 19 in page order stand for computed results, only some of them given.
  for (int i = 0; i < 10; ++i) f.Float(pageCells[i]).Value = 10 + i;  // computed results
  for (const int cell : {Cell::d, Cell::De, Cell::F1, Cell::M2, S::Alpha2}) {
    f.Float(cell).Given = true;
  }
  f.Float(S::RH).Value = 30;
  f.Float(S::LSH).Value = 40;
  f.Float(S::LSR).Value = 25;

  const TTorsionPreInput v = FillTorsionPreInput(f);
  EXPECT_EQ(v.Werkstoff, Material("04"));
  EXPECT_TRUE(v.NachBaumass);
  EXPECT_EQ(v.GradAbm, 3);
  EXPECT_EQ(v.GradKraft, 1);
  const double shown[] = {v.d, v.Di, v.De, v.F1, v.F2, v.M1, v.M2, v.Alpha1, v.Alpha2, v.n};
  // Given cells show their values, d 10, De 12, F1 13, M2 16 and alpha 2 18, and the rest show 0;
  // n shows 0 although by-dimensions is on, because it is not given.
  const double expected[] = {10, 0, 12, 13, 0, 0, 16, 0, 18, 0};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(shown[i], expected[i]) << "field " << i;
  // Lever arm and legs come back with their values, though none of them carries a Given flag.
  EXPECT_EQ(v.RH, 30);
  EXPECT_EQ(v.LSH, 40);
  EXPECT_EQ(v.LSR, 25);
}

TEST(TorsionPreInputFill, AcceptedInputsComeBackUnchanged) {
  // What the user typed and the calculation used must reappear on the page afterwards.
  for (const TTorsionPreInput& typed : {TTorsionPreInput{.Werkstoff = Material("02"),
                                       .GradAbm = 1,
                                       .GradKraft = 3,
                                       .Di = 16,
                                       .F2 = 10,
                                       .M1 = 100,
                                       .Alpha2 = 90,
                                       .RH = 30,
                                       .LSH = 40,
                                       .LSR = 25},
                                        TTorsionPreInput{.Werkstoff = Material("04"),
                                        .NachBaumass = true,
                                        .De = 20,
                                        .Alpha1 = 10,
                                        .Alpha2 = 90,
                                        .d = 2,
                                        .n = 6.25,
                                        .RH = 12.5}}) {
    TSchenkelFeder f;
    // The return value is ignored; acceptance also runs the calculation, so the fill reads the
    // page after it.
    AcceptTorsionPreInput(f, typed);
    const TTorsionPreInput back = FillTorsionPreInput(f);
    EXPECT_EQ(back.Werkstoff, typed.Werkstoff);
    EXPECT_EQ(back.NachBaumass, typed.NachBaumass);
    EXPECT_EQ(back.GradAbm, typed.GradAbm);
    EXPECT_EQ(back.GradKraft, typed.GradKraft);
    // All thirteen fields are compared, so fields left untyped must come back as their defaults
    // too.
    const double sent[] = {typed.d,  typed.Di,  typed.De,     typed.F1,     typed.F2,
                           typed.M1, typed.M2,  typed.Alpha1, typed.Alpha2, typed.n,
                           typed.RH, typed.LSH, typed.LSR};
    const double got[] = {back.d,      back.Di,     back.De, back.F1, back.F2,  back.M1, back.M2,
                          back.Alpha1, back.Alpha2, back.n,  back.RH, back.LSH, back.LSR};
    for (int i = 0; i < 13; ++i) EXPECT_EQ(got[i], sent[i]) << "field " << i;
  }
}

// --- invariant: whatever the rules accept designs a spring without infinity or NaN --------------

TEST(TorsionPreInputInvariant, AcceptedInputsDesignFiniteSprings) {
  using V = TTorsionPreInput;
  // The ten fields that can become Given inputs, as member pointers the invariant helper sets to
  // varied values.
  static constexpr double V::*fields[] = {&V::Di, &V::De,     &V::F1,     &V::F2, &V::M1,
                                          &V::M2, &V::Alpha1, &V::Alpha2, &V::d,  &V::n};
  // Runs the rules and the acceptance on each varied input; the lambda fills the fields outside
  // that list on every run.
  test::ExpectAcceptedPreInputStaysFinite<TSchenkelFeder>(
      "TorsionPreInputInvariant", fields, CheckTorsionPreInput, AcceptTorsionPreInput,
      [](V& v, test::TWildValues& wild) {
        // Lever arm and legs are no Given inputs: copied whatever they hold.
        v.RH = test::WildFieldValue(wild, true);
        v.LSH = test::WildFieldValue(wild, true);
        v.LSR = test::WildFieldValue(wild, true);
      });
}

}  // namespace
}  // namespace dodovir
