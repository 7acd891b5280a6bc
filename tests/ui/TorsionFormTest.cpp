// The torsion spring form driven as a user drives it: typed keys, chosen materials and clicks;
// what reaches the spring is held against the core's own result for the same inputs.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "ProgramLanguage.h"
#include "TorsionFormHarness.h"
#include "calc/common/Adjustments.h"
#include "model/Feder.h"
#include "model/LanguageChange.h"

namespace dodovir::test {

namespace {

namespace S = Cell::Schenkel;

using TFields = std::vector<std::pair<const char*, const char*>>;

// One run of the pre-input page. The test chooses the material, ticks the box if asked and types
// `Fields` in the listed order. A non-null `Message` is the one refusal expected, and `Focus` is
// the field the refusal leaves focused on page 0. A null `Message` means the page is accepted, and
// `Focus` is then the field focused on page 1, which is EdtDDraht in every accepted case below.
struct TPreInputCase {
  const char* Name;
  const char* Material;  // nullptr: none chosen
  // Ticks ChbNachBaumass before any field is typed, and becomes `NachBaumass` of the core input.
  bool ByDimensions;
  // Pairs of field object name and typed text, with a comma as the decimal mark. `CoreInput` maps
  // the same pairs onto the core input, so a name missing from its table reaches the form but not
  // the core.
  TFields Fields;
  const char* Message;  // nullptr: accepted
  // The object name `Focused()` of the harness must report after the step.
  const char* Focus;
};

// The material code of the standard spring, the same one `StandardTorsionInput` uses.
const char* const Std = "02";

// clang-format off
std::vector<TPreInputCase> PreInputCases() {
  // Each refused case breaks the rules in a way that leaves just one message. "no lever arm" also
  // has a negative Di and still gets the lever arm message. "negative M1 before alpha 1" has both
  // values negative, and focus goes to M1. Each case builds its own harness, so the order of the
  // list does not matter.
  return {
      {"no material", nullptr, false,
       {{"EdtVorDe", "20"}, {"EdtVorM2", "2000"}, {"EdtVorAlpha2", "90"}, {"EdtRH", "20"}},
       "Bitte wählen Sie einen Werkstoff aus.", "CmbVorWerkstoff"},
      // The lever arm is asked for before any other value is looked at.
      {"no lever arm", Std, false,
       {{"EdtVorDi", "-16"}, {"EdtVorDe", "20"}, {"EdtVorM2", "2000"}, {"EdtVorAlpha2", "90"}},
       "Bitte geben Sie gültige Werte für die Schenkeleigenschaften ein.", "EdtRH"},
      {"negative De", Std, false,
       {{"EdtVorDe", "-20"}, {"EdtVorM2", "2000"}, {"EdtVorAlpha2", "90"}, {"EdtRH", "20"}},
       "Bitte geben Sie gültige Werte ein.", "EdtVorDe"},
      {"negative M1 before alpha 1", Std, false,
       {{"EdtVorDe", "20"}, {"EdtVorM1", "-1"}, {"EdtVorAlpha1", "-5"}, {"EdtRH", "20"}},
       "Bitte geben Sie gültige Werte ein.", "EdtVorM1"},
      {"Di and De", Std, false,
       {{"EdtVorDi", "16"}, {"EdtVorDe", "20"}, {"EdtVorM2", "2000"}, {"EdtVorAlpha2", "90"},
        {"EdtRH", "20"}},
       "Bitte geben Sie entweder Di oder De ein.", "EdtVorDe"},
      {"neither Di nor De", Std, false,
       {{"EdtVorM2", "2000"}, {"EdtVorAlpha2", "90"}, {"EdtRH", "20"}},
       "Bitte geben Sie entweder Di oder De ein.", "EdtVorDi"},
      {"by dimensions without n", Std, true,
       {{"EdtVorDe", "20"}, {"EdtVorD", "2,5"}, {"EdtRH", "20"}},
       "Bitte geben Sie d und n ein.", "EdtVorN"},
      {"by dimensions without d", Std, true,
       {{"EdtVorDe", "20"}, {"EdtVorN", "6"}, {"EdtRH", "20"}},
       "Bitte geben Sie d und n ein.", "EdtVorD"},
      {"F1 and M1", Std, false,
       {{"EdtVorDi", "16"}, {"EdtVorF1", "40"}, {"EdtVorM1", "800"}, {"EdtVorF2", "100"},
        {"EdtVorAlpha2", "90"}, {"EdtRH", "20"}},
       "Bitte geben Sie entweder F1 oder M1 ein.", "EdtVorF1"},
      {"F2 and M2", Std, false,
       {{"EdtVorDi", "16"}, {"EdtVorF2", "100"}, {"EdtVorM2", "2000"}, {"EdtVorAlpha2", "90"},
        {"EdtRH", "20"}},
       "Bitte geben Sie entweder F2 oder M2 ein.", "EdtVorF2"},
      {"no load at point 2", Std, false,
       {{"EdtVorDi", "16"}, {"EdtVorM1", "800"}, {"EdtVorAlpha2", "90"}, {"EdtRH", "20"}},
       "Bitte geben Sie F2 oder M2 ein.", "EdtVorF2"},
      {"no alpha 2", Std, false,
       {{"EdtVorDi", "16"}, {"EdtVorF2", "100"}, {"EdtRH", "20"}},
       "Bitte geben Sie alpha2 ein.", "EdtVorAlpha2"},
      {"F1 and alpha 1", Std, false,
       {{"EdtVorDi", "16"}, {"EdtVorM2", "2000"}, {"EdtVorAlpha1", "30"}, {"EdtVorAlpha2", "90"},
        {"EdtVorF1", "40"}, {"EdtRH", "20"}},
       "Bitte geben Sie nur eine der Größen F1, M1 und alpha1 ein.", "EdtVorF1"},
      {"M1 and alpha 1", Std, false,
       {{"EdtVorDi", "16"}, {"EdtVorM2", "2000"}, {"EdtVorAlpha1", "30"}, {"EdtVorAlpha2", "90"},
        {"EdtVorM1", "800"}, {"EdtRH", "20"}},
       "Bitte geben Sie nur eine der Größen F1, M1 und alpha1 ein.", "EdtVorM1"},
      // Accepted.
      {"Di, F2, alpha 2", Std, false,
       {{"EdtVorDi", "16"}, {"EdtVorF2", "100"}, {"EdtVorAlpha2", "90"}, {"EdtRH", "20"}},
       nullptr, "EdtDDraht"},
      {"torques and legs", Std, false,
       {{"EdtVorDe", "20"}, {"EdtVorM1", "800"}, {"EdtVorM2", "2000"}, {"EdtVorAlpha2", "90"},
        {"EdtRH", "20"}, {"EdtLSH", "25"}, {"EdtLSR", "30"}},
       nullptr, "EdtDDraht"},
      {"alpha 1 and force 2", "04", false,
       {{"EdtVorDe", "24,5"}, {"EdtVorF2", "80"}, {"EdtVorAlpha1", "20"}, {"EdtVorAlpha2", "75,5"},
        {"EdtRH", "32,25"}, {"EdtLSR", "12"}},
       nullptr, "EdtDDraht"},
      // No load is needed; the hidden loads are neither checked nor taken over.
      {"by dimensions, hidden loads", Std, true,
       {{"EdtVorDe", "20"}, {"EdtVorD", "2,5"}, {"EdtVorN", "6,25"}, {"EdtRH", "20"},
        {"EdtVorF1", "-3"}, {"EdtVorM2", "2000"}},
       nullptr, "EdtDDraht"},
  };
}
// clang-format on

// "2,5" as a number.
double Number(const char* text) {
  // Replaces every comma with a dot before `std::stod`, so "2,5" becomes 2.5 and "32,25" becomes
  // 32.25.
  std::string s(text);
  std::replace(s.begin(), s.end(), ',', '.');
  return std::stod(s);
}

// What the core makes of the same page.
TTorsionPreInput CoreInput(const TPreInputCase& c) {
  // Starts from a default-constructed input, so every member no field names keeps the struct's
  // default, as an empty field does on the page.
  TTorsionPreInput in;
  // With no material chosen the core input also carries none.
  in.Werkstoff = c.Material != nullptr ? LstWerkstoff().FindByCode(c.Material) : nullptr;
  in.NachBaumass = c.ByDimensions;
  // Maps each field name to the `TTorsionPreInput` member it fills. Only these thirteen fields can
  // reach the core.
  const std::pair<const char*, double TTorsionPreInput::*> members[] = {
      {"EdtVorDi", &TTorsionPreInput::Di},
      {"EdtVorDe", &TTorsionPreInput::De},
      {"EdtVorF1", &TTorsionPreInput::F1},
      {"EdtVorF2", &TTorsionPreInput::F2},
      {"EdtVorM1", &TTorsionPreInput::M1},
      {"EdtVorM2", &TTorsionPreInput::M2},
      {"EdtVorAlpha1", &TTorsionPreInput::Alpha1},
      {"EdtVorAlpha2", &TTorsionPreInput::Alpha2},
      {"EdtVorD", &TTorsionPreInput::d},
      {"EdtVorN", &TTorsionPreInput::n},
      {"EdtRH", &TTorsionPreInput::RH},
      {"EdtLSH", &TTorsionPreInput::LSH},
      {"EdtLSR", &TTorsionPreInput::LSR}};
  // The names are compared as `std::string` because `field` and `name` are distinct pointers even
  // when their texts match. For example, {"EdtVorD", "2,5"} matches `&TTorsionPreInput::d` and
  // sets `in.d` to 2.5.
  for (const auto& [field, text] : c.Fields)
    for (const auto& [name, member] : members)
      if (std::string(name) == field) in.*member = Number(text);
  return in;
}

TEST(TorsionForm, PreInputStepFollowsTheRulesAndDesignsAsTheCore) {
  for (const TPreInputCase& c : PreInputCases()) {
    SCOPED_TRACE(c.Name);
    // A fresh harness per case, so the messages, dialogs and spring state of one case cannot leak
    // into the next.
    TTorsionFormHarness h;
    // A resting arm's distance left over from before goes back to 0 with the step.
    h.Spring.Float(S::RR).Value = 7;
    h.Form.ShowPage(0);
    if (c.Material != nullptr) h.ChooseMaterial("CmbVorWerkstoff", c.Material);
    // The box is clicked rather than set, so the form's own toggle handling runs before typing.
    // That handling hides the load fields, yet the last case still types into them.
    if (c.ByDimensions) h.Get<TCheckBox>("ChbNachBaumass").click();
    for (const auto& [field, text] : c.Fields) h.Type(field, text);
    // Runs the step of the page being shown, here the pre-input check.
    h.Form.CalculatePage();

    if (c.Message != nullptr) {
      // Message boxes are collected by the harness instead of being shown, so exactly one box must
      // have been raised.
      ASSERT_EQ(h.Messages.size(), 1u);
      EXPECT_EQ(h.Messages[0].Text.toStdString(), c.Message);
      EXPECT_EQ(h.Messages[0].Caption, "Voreingabe");
      EXPECT_EQ(h.Messages[0].Icon, TMsgIcon::Exclamation);
      EXPECT_EQ(h.Focused(), c.Focus);
      EXPECT_EQ(h.Form.CurrentPage(), 0);
      // A refused step leaves the spring as it was.
      EXPECT_FALSE(h.Spring.Modified);
      // The material was chosen on the page, yet the spring still has none, which shows that
      // nothing on the page is written to the spring before the check passes.
      EXPECT_EQ(h.Spring.WSCtrl.Werkstoff, nullptr);
      EXPECT_EQ(h.Spring.Val(S::RR), 7);
      // A refused step raises none of the wire or coil dialogs.
      EXPECT_TRUE(h.Dialogs.empty());
      // The core comparison below applies only to accepted pages.
      continue;
    }
    EXPECT_TRUE(h.Messages.empty());
    TSchenkelFeder core;
    const TTorsionPreInput in = CoreInput(c);
    // The core must accept the same input, so a case cannot pass by the form accepting what the
    // core refuses.
    ASSERT_TRUE(CheckTorsionPreInput(in).Accepted);
    // Builds the reference spring from the same input through the core alone.
    AcceptTorsionPreInput(core, in);
    ExpectSameTorsionSpring(h.Spring, core);
    // The spring held 7 and the page never typed RR, yet the accepted step leaves it at 0.
    EXPECT_EQ(h.Spring.Val(S::RR), 0);
    EXPECT_EQ(h.Form.CurrentPage(), 1);
    EXPECT_EQ(h.Focused(), c.Focus);
    // The pages show what the spring holds.
    ExpectShows(h.Edit("EdtDDraht"), core.Val(Cell::d));
    ExpectShows(h.Edit("EdtM2"), core.Val(Cell::M2));
    ExpectShows(h.Edit("EdtcMa"), core.Val(S::cMa));
    ExpectShows(h.Edit("EdtSigmaq2"), core.Val(S::SigmaQ2));
    // The pre-input page is filled again from the spring: the legs as they are, the other
    // numbers where they are given.
    ExpectShows(h.Edit("EdtRH"), in.RH);
    ExpectShows(h.Edit("EdtLSR"), in.LSR);
    // A load field shows the spring's value only when that cell is given, and 0 otherwise. In the
    // "torques and legs" case, for example, M1 800 and M2 2000 come back while both force fields
    // show 0. In the hidden-loads case, the typed -3 and 2000 are not expected back unless the
    // core marks those cells given.
    for (const auto& [load, cell] :
         {std::pair{"EdtVorF1", Cell::F1}, std::pair{"EdtVorF2", Cell::F2},
          std::pair{"EdtVorM1", Cell::M1}, std::pair{"EdtVorM2", Cell::M2}})
      ExpectShows(h.Edit(load), core.Given(cell) ? core.Val(cell) : 0);
    // A design by dimensions already has d and n, so no wire or coil dialog follows and both
    // fields stay editable.
    if (c.ByDimensions) {
      EXPECT_TRUE(h.Dialogs.empty());
      EXPECT_FALSE(h.Edit("EdtDDraht").isReadOnly());
      EXPECT_FALSE(h.Edit("EdtN").isReadOnly());
    } else {
      // Otherwise the wire dialog comes first, then the coil dialog. The computed d is then shown
      // as a read-only result.
      EXPECT_EQ(h.Dialogs, (std::vector<QString>{"FrmDrahtPass", "FrmWindPass"}));
      EXPECT_TRUE(h.Edit("EdtDDraht").isReadOnly());
      EXPECT_TRUE(IsSilver(h.Edit("EdtDDraht")));
    }
  }
}

// Ticks the box, then unticks it, so both directions of the swap are checked on one form.
TEST(TorsionForm, ByDimensionsSwapsTheLoadFieldsForDAndN) {
  TTorsionFormHarness h;
  auto& box = h.Get<TCheckBox>("ChbNachBaumass");
  for (bool ticked : {true, false}) {
    // A click toggles the box, so it is clicked only when its state differs from the one wanted.
    if (box.isChecked() != ticked) box.click();
    for (const char* load : {"EdtVorF1", "EdtVorF2", "EdtVorM1", "EdtVorM2"})
      EXPECT_EQ(h.Edit(load).isVisible(), !ticked) << load;
    EXPECT_EQ(h.Edit("EdtVorD").isVisible(), ticked);
    EXPECT_EQ(h.Edit("EdtVorN").isVisible(), ticked);
    for (const char* always : {"EdtVorAlpha1", "EdtVorAlpha2", "EdtRH", "EdtLSH", "EdtLSR"})
      EXPECT_TRUE(h.Edit(always).isVisible()) << always;
  }
  // The resting arm's distance is never offered.
  EXPECT_FALSE(h.Edit("EdtRR").isVisible());
}

// A leg field drops the typed minus, so "-12,5" reads as 12.5. The alpha 1 field keeps it, which
// shows the rule belongs to each field and not to the whole form.
TEST(TorsionForm, LegFieldsTakeNoSign) {
  TTorsionFormHarness h;
  for (const char* leg : {"EdtRH", "EdtLSH", "EdtLSR"}) {
    h.Type(leg, "-12,5");
    EXPECT_DOUBLE_EQ(h.Edit(leg).ValFloat(), 12.5) << leg;
  }
  h.Type("EdtVorAlpha1", "-12,5");
  EXPECT_DOUBLE_EQ(h.Edit("EdtVorAlpha1").ValFloat(), -12.5);
}

TEST(TorsionForm, RecalculationTakesChangedInputsAndTheStressFactorSwitch) {
  TTorsionFormHarness h;
  h.DesignStandardSpring();
  // Forgets the dialogs of the pre-input step, so the final check sees only those raised by the
  // recalculation.
  h.Dialogs.clear();
  ASSERT_EQ(h.Form.CurrentPage(), 1);
  // M2 was given in the pre-input, so it is an input on page 1 and can be typed over.
  ASSERT_FALSE(h.Edit("EdtM2").isReadOnly());
  auto& factor = h.Get<TCheckBox>("ChbMitBeiwert");
  ASSERT_TRUE(factor.isChecked());
  // A real mouse click, so the switch changes through the same event path the user takes.
  QTest::mouseClick(&factor, Qt::LeftButton);
  h.Type("EdtM2", "2200");
  h.Form.CalculatePage();

  // The reference repeats the user's steps on the core: the standard design, then M2 set to 2200
  // and the factor switched off, then a new calculation.
  TSchenkelFeder core;
  AcceptTorsionPreInput(core, StandardTorsionInput());
  core.Float(Cell::M2).Value = 2200;
  core.Bool(Cell::MitBeiwertQ).Value = false;
  core.Calculate(true, true);
  ExpectSameTorsionSpring(h.Spring, core);
  // With the factor switched off, q is exactly 1, and both q fields show that 1.
  EXPECT_DOUBLE_EQ(h.Spring.Val(S::q), 1);
  ExpectShows(h.Edit("EdtBeiwert"), 1);
  ExpectShows(h.Edit("EdtZusatzQ"), 1);
  ExpectShows(h.Edit("EdtZusatzSigmazul"), core.Val(S::SigmaZul));
  ExpectShows(h.Edit("EdtDDraht"), core.Val(Cell::d));
  ExpectShows(h.Edit("EdtDelta"), core.Val(S::Alpha));
  // The pre-input page follows the spring; d was computed, so both dialogs come again.
  ExpectShows(h.Edit("EdtVorM2"), 2200);
  // d stays a computed value, so the recalculation offers the standard wire first and then the
  // coils, as the pre-input step did.
  EXPECT_EQ(h.Dialogs, (std::vector<QString>{"FrmDrahtPass", "FrmWindPass"}));
}

TEST(TorsionForm, RecalculationWithAGivenDOffersOnlyTheCoils) {
  TTorsionFormHarness h;
  h.DesignStandardSpring();
  h.Dialogs.clear();
  // After the pre-input step EdtDDraht is read-only, as the first test checks. The double-click
  // comes before typing into it.
  QTest::mouseDClick(&h.Edit("EdtDDraht"), Qt::LeftButton);
  h.Type("EdtDDraht", "3");
  h.Form.CalculatePage();

  TSchenkelFeder core;
  AcceptTorsionPreInput(core, StandardTorsionInput());
  // The reference marks d as given with 3 before calculating, as typing it on the page does.
  core.Float(Cell::d).Given = true;
  core.Float(Cell::d).Value = 3;
  core.Calculate(false, true);
  ExpectSameTorsionSpring(h.Spring, core);
  // With d given, only the coil dialog follows.
  EXPECT_EQ(h.Dialogs, (std::vector<QString>{"FrmWindPass"}));
}

TEST(TorsionForm, ControlCalculationFillsTheResultsFromTheControlSpring) {
  struct TCase {
    const char* N;
    bool WithFactor;
  };
  // n = 9 leaves the legs at 0°, which is a position and shown as one.
  for (const TCase& c : {TCase{"9,25", true}, TCase{"9", false}}) {
    SCOPED_TRACE(c.N);
    TTorsionFormHarness h;
    h.DesignStandardSpring();
    // Kept to show afterwards that the control calculation does not touch the open spring.
    const double openM2 = h.Spring.Val(Cell::M2);
    // Page 3 is the control page; its fields and material choice are separate from the design
    // pages.
    h.Form.ShowPage(3);
    h.ChooseMaterial("CmbKonWerkstoff", "02");
    h.Type("EdtKonDDraht", "2,8");
    h.Type("EdtKonDe", "20");
    h.Type("EdtKonN", c.N);
    h.Type("EdtKonRH", "20,125");
    h.Type("EdtKonAlpha1", "36");
    h.Type("EdtKonAlpha2", "90");
    auto& factor = h.Get<TCheckBox>("ChbKonMitBeiwert");
    EXPECT_TRUE(factor.isChecked());
    if (!c.WithFactor) factor.click();
    h.Form.CalculatePage();

    // The reference control spring is filled with the same numbers. Only De is marked given, and d
    // is set as a value.
    TSchenkelFeder core;
    core.WSCtrl.Werkstoff = LstWerkstoff().FindByCode("02");
    core.Float(Cell::d).Value = 2.8;
    core.Float(Cell::De).Value = 20;
    core.Float(Cell::De).Given = true;
    core.Float(Cell::n).Value = Number(c.N);
    core.Float(S::RH).Value = 20.125;
    core.Float(S::Alpha1).Value = 36;
    core.Float(S::Alpha2).Value = 90;
    core.Bool(Cell::MitBeiwertQ).Value = c.WithFactor;
    core.CalcKontrolle();
    // Pairs each result field on the control page with the cell of the reference control spring it
    // must show.
    const std::pair<const char*, int> results[] = {{"EdtAusDDraht", Cell::d},
                                                   {"EdtAusDm", Cell::D},
                                                   {"EdtAusN", Cell::n},
                                                   {"EdtAusRH", S::RH},
                                                   {"EdtAusAlpha1", S::Alpha1},
                                                   {"EdtAusAlpha2", S::Alpha2},
                                                   {"EdtAusM1", Cell::M1},
                                                   {"EdtAusM2", Cell::M2},
                                                   {"EdtAuscMa", S::cMa},
                                                   {"EdtAusF1", Cell::F1},
                                                   {"EdtAusF2", Cell::F2},
                                                   {"EdtAuscFa", S::cFa},
                                                   {"EdtAusDelta", S::Alpha},
                                                   {"EdtAusLk0", S::Lk0},
                                                   {"EdtAusBeiwert", S::q},
                                                   {"EdtAusSigmaq1", S::SigmaQ1},
                                                   {"EdtAusSigmaq2", S::SigmaQ2},
                                                   {"EdtAusSigmaqN", S::SigmaQn},
                                                   {"EdtAusSigmaVerh1", S::RatioQ2},
                                                   {"EdtAusSigmaVerh2", S::RatioQn}};
    for (const auto& [name, cell] : results) ExpectShows(h.Edit(name), core.Val(cell));
    EXPECT_GT(h.Edit("EdtAusM2").ValFloat(), 0);
    // q differs from 1 exactly when the factor is on, so the second case must give q = 1.
    EXPECT_EQ(c.WithFactor, core.Val(S::q) != 1);
    // With n = 9 the legs sit at 0°, and the field still shows a number rather than staying empty.
    EXPECT_FALSE(h.Edit("EdtAusDelta").text().isEmpty());
    // The open spring is not the control spring.
    EXPECT_EQ(h.Spring.Val(Cell::M2), openM2);

    // Showing a spring again resets the control page.
    h.Form.ShowFeder(&h.Spring);
    // Showing the spring again empties both the control inputs and the control results.
    for (const char* name :
         {"EdtAusM2", "EdtAusDelta", "EdtKonRH", "EdtKonAlpha1", "EdtKonAlpha2", "EdtKonDDraht"})
      EXPECT_TRUE(h.Edit(name).text().isEmpty()) << name;
    // The factor switch is ticked again even after the second case unticked it, and the form's
    // control spring carries the flag and a `Beta2` of 0.
    EXPECT_TRUE(factor.isChecked());
    EXPECT_TRUE(h.Form.KontrollFeder().Flag(Cell::MitBeiwertQ));
    EXPECT_EQ(h.Form.KontrollFeder().Val(S::Beta2), 0);
  }
}

TEST(TorsionForm, FieldStatesFollowGivenFlags) {
  TTorsionFormHarness h;
  h.DesignStandardSpring();
  // Given inputs are editable, results read-only; the leg position is shown even at 0°.
  for (const char* input : {"EdtDe", "EdtM1", "EdtM2", "EdtAlpha2"}) {
    EXPECT_FALSE(h.Edit(input).isReadOnly()) << input;
    EXPECT_FALSE(IsSilver(h.Edit(input))) << input;
  }
  // Everything computed from those inputs is read-only and shaded, as `IsSilver` checks.
  for (const char* result :
       {"EdtDi", "EdtF2", "EdtAlpha1", "EdtDelta", "EdtAbwDelta", "EdtcMa", "EdtLk0", "EdtBeta2",
        "EdtN", "EdtDdAlpha2", "EdtSigmazul", "EdtSigmaVerh1"}) {
    EXPECT_TRUE(h.Edit(result).isReadOnly()) << result;
    EXPECT_TRUE(IsSilver(h.Edit(result))) << result;
  }
  // One decimal, and zero is not blanked, so a leg position of 0° is still shown.
  EXPECT_EQ(h.Edit("EdtDelta").Decimals(), 1);
  EXPECT_FALSE(h.Edit("EdtDelta").EmptyOnZero());
  // The help context follows the page: 3002 on page 1 after the design, 3001 on page 0.
  EXPECT_EQ(h.Form.HelpContext(), 3002);
  h.Form.ShowPage(0);
  EXPECT_EQ(h.Form.HelpContext(), 3001);
  // What the form carries but does not offer.
  for (const char* hidden : {"EdtAbwF1", "EdtAbwF2", "EdtRR"})
    EXPECT_FALSE(h.Edit(hidden).isVisibleTo(&h.Form)) << hidden;
  EXPECT_FALSE(h.Get<TCheckBox>("ChbDoppelterKoerper").isVisibleTo(&h.Form));
}

// The label that names `field`.
QLabel* LabelOf(QWidget& form, const QWidget& field) {
  // Returns the first label whose buddy is `field`, or nullptr if no label has it.
  for (QLabel* label : form.findChildren<QLabel*>())
    if (label->buddy() == &field) return label;
  return nullptr;
}

TEST(TorsionForm, TextsFollowTheLanguage) {
  // The program-wide names (materials, explanations) go back to German after the test.
  struct TGermanAfter {
    // Declared before `english`, so it is destroyed after it. The refresh therefore runs once that
    // language object is gone, and it also runs when an ASSERT ends the test early.
    ~TGermanAfter() { RefreshProgramTexts(); }
  } germanAfter;
  TTorsionFormHarness h;
  EXPECT_EQ(h.Get<QGroupBox>("GrpVorGrade").title(), "Gütegrad nach DIN 2194");
  EXPECT_EQ(h.Get<TCheckBox>("ChbMitBeiwert").text(), "Mit Beiwert q");
  EXPECT_EQ(LabelOf(h.Form, h.Edit("EdtBeiwert"))->text(), "Beiwert q");
  // The design fills the pages, so the language switch below acts on a form that holds a spring.
  h.DesignStandardSpring();

  const TProgramLanguage english(LangEnglish);
  // Switching takes three steps in this order: the program-wide texts, then the spring's captions,
  // then the form's own texts.
  RefreshProgramTexts();
  h.Spring.SetCaptions();
  h.Form.SetTexts();
  // The page caption keeps its `&` mnemonic marker.
  EXPECT_EQ(h.Form.PageCaption(2), "&Stresses");
  EXPECT_EQ(h.Get<QGroupBox>("GrpVorGrade").title(), "Quality grade to DIN 2194");
  EXPECT_EQ(h.Get<QGroupBox>("GrpHebelarm").title(), "Lever arm");
  EXPECT_EQ(h.Get<QGroupBox>("GrpMomente").title(), "Torques [Nmm]");
  EXPECT_EQ(LabelOf(h.Form, h.Edit("EdtRH"))->text(),
            "RH   (distance from centre of spring body to point of load application)");
  EXPECT_EQ(LabelOf(h.Form, h.Edit("EdtLSR"))->text(), "Leg length");
  EXPECT_EQ(h.Get<TCheckBox>("ChbMitBeiwert").text(), "With factor q");
  EXPECT_EQ(h.Get<TCheckBox>("ChbKonMitBeiwert").text(), "With factor q");
  EXPECT_EQ(LabelOf(h.Form, h.Edit("EdtAusBeiwert"))->text(), "Factor q");
  EXPECT_EQ(LabelOf(h.Form, h.Edit("EdtDelta"))->toolTip(), "Leg position, unloaded");
  // The fields of both legs' groups stand in one column in the new language too.
  QApplication::processEvents();
  // Positions are mapped into form coordinates because the three fields sit in different group
  // boxes.
  const int lever = h.Edit("EdtRH").mapTo(&h.Form, QPoint()).x();
  EXPECT_EQ(h.Edit("EdtLSH").mapTo(&h.Form, QPoint()).x(), lever);
  EXPECT_EQ(h.Edit("EdtLSR").mapTo(&h.Form, QPoint()).x(), lever);

  // The pre-input step's message boxes speak English too.
  h.Form.ShowPage(0);
  // An empty lever arm is the refusal of the "no lever arm" case, now with an English caption and
  // text.
  h.Edit("EdtRH").clear();
  h.Form.CalculatePage();
  ASSERT_EQ(h.Messages.size(), 1u);
  EXPECT_EQ(h.Messages[0].Caption, "Input");
  EXPECT_EQ(h.Messages[0].Text, "Please enter valid values for the leg properties.");
}

// The dialogs after the pre-input: the next standard wire diameter, then the leg position.
// The spring ends as the core's wire and coil adjustments leave it, and the form shows it.
TEST(TorsionForm, WireAndCoilDialogsAfterThePreInputAdjustTheSpringAsTheCore) {
  // The expected end state comes from the core alone. It takes the standard design, then the next
  // standard wire, which must be thicker than the computed d, and then the coil count that puts
  // the legs at 270°.
  TSchenkelFeder core;
  AcceptTorsionPreInput(core, StandardTorsionInput());
  const double next = NextStandardWire(core);
  ASSERT_GT(next, core.Val(Cell::d));
  ApplyStandardWire(core, next);
  const double legs = 270;
  AdjustCoils(core, CoilsForLegPosition(legs, core.Val(Cell::n)), 0, false);

  TTorsionFormHarness h;
  // Each dialog the form would run comes here instead and is shown active, so clicks move focus as
  // they do for the user. The wire dialog gets the entry whose value equals `next`, and its OK
  // result is returned. The coil dialog gets 270 typed and OK clicked, and the hook returns
  // Rejected; the checks below still expect the spring at 270°.
  h.AnswerDialog = [next](QDialog& dialog) {
    ShowActive(dialog);
    if (dialog.objectName() == "FrmDrahtPass") {
      auto& list = Child<TComboBox>(dialog, "CmbD");
      // If several entries match `next`, the last one stays selected.
      for (int i = 0; i < list.count(); ++i)
        if (StandardWireChoiceValue(list.itemText(i).toStdString()) == next)
          list.setCurrentIndex(i);
      QTest::mouseClick(&Child<QPushButton>(dialog, "BtnOK"), Qt::LeftButton);
      return dialog.result();
    }
    EXPECT_EQ(Child<QLabel>(dialog, "LblTitel").text(), "M, F, alpha werden angeglichen!");
    // Because the dialog is active, the click itself moves focus into the angle field before the
    // text replaces its content.
    ClickAndType(dialog, "EdtWinkel", "270");
    QTest::mouseClick(&Child<QPushButton>(dialog, "BtnOK"), Qt::LeftButton);
    return int{QDialog::Rejected};
  };
  // The design step raises both dialogs, which the hook above answers.
  h.DesignStandardSpring();
  EXPECT_EQ(h.Dialogs, (std::vector<QString>{"FrmDrahtPass", "FrmWindPass"}));
  ExpectSameTorsionSpring(h.Spring, core);
  // The chosen wire is taken as a given d, so the field is editable afterwards.
  EXPECT_TRUE(h.Spring.Given(Cell::d));
  EXPECT_DOUBLE_EQ(h.Spring.Val(S::Alpha), legs);
  ExpectShows(h.Edit("EdtDDraht"), next);
  EXPECT_FALSE(h.Edit("EdtDDraht").isReadOnly());
  ExpectShows(h.Edit("EdtN"), core.Val(Cell::n));
  ExpectShows(h.Edit("EdtDelta"), legs);
  ExpectShows(h.Edit("EdtM2"), core.Val(Cell::M2));
  ExpectShows(h.Edit("EdtAlpha2"), core.Val(S::Alpha2));
}

}  // namespace

}  // namespace dodovir::test
