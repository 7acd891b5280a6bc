// The tension spring form driven as a user drives it: typed keys, chosen materials and eye shapes,
// clicks; what reaches the spring is held against the core's own result for the same inputs, and
// the adjustments that follow a design step are opened in their order.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <cstring>
#include <map>

#include "ProgramLanguage.h"
#include "TensionFormHarness.h"
#include "calc/tension/EyeAdjustment.h"
#include "model/LanguageChange.h"
#include "ui/EyePicture.h"

namespace dodovir::test {

namespace {

using TFields = std::vector<std::pair<const char*, const char*>>;

// Name labels each failure through SCOPED_TRACE, so a broken case can be found among the others
// run in one test.
struct TPreInputCase {
  const char* Name;
  const char* Material;  // nullptr: none chosen
  const char* Eye1;      // eye codes; nullptr: none chosen (a new spring has full German eyes)
  const char* Eye2;
  // When true the test clicks ChbNachBaumass before typing any field, and CoreInput sets
  // NachBaumass to match.
  bool ByDimensions;
  // Pairs of field object name and text, typed in this order; for accepted cases every name must
  // also be a key of CoreInput's member map, or members.at throws.
  TFields Fields;
  const char* Message;  // nullptr: accepted
  // Object name expected to hold focus afterwards: the offending control when refused, EdtDDraht
  // on page 1 when accepted.
  const char* Focus;
  std::vector<QString> Dialogs;  // opened after an accepted step, in order
};

// The material code of StandardTensionInput, shared by most cases.
const char* const Std = "02";
// Dialog object names in the order the form opens them after a step where d is computed and both
// ends have eyes; other cases expect a shorter list.
const std::vector<QString> AllAdjustments = {"FrmDrahtPass", "FrmWindPass", "FrmOesen"};
// The pre-input page entries of StandardTensionInput, typed as the user would type them.
const TFields Loads = {{"EdtVorDe", "20"}, {"EdtVorF0", "5"},  {"EdtVorF1", "20"},
                       {"EdtVorF2", "45"}, {"EdtVorS2", "20"}, {"EdtVorL0", "60"}};

// Takes the base list by value so Loads itself stays untouched; the extra pairs are appended and
// so typed after the base fields.
TFields With(TFields fields, const TFields& more) {
  fields.insert(fields.end(), more.begin(), more.end());
  return fields;
}

// clang-format off
std::vector<TPreInputCase> PreInputCases() {
  // Refused cases come first, each expecting exactly one message and a focus; accepted ones have a
  // nullptr message. Decimal commas such as "1,5" are typed as a user of the German form types
  // them.
  return {
      {"no material", nullptr, "GD", "GD", false, Loads,
       "Bitte wählen Sie einen Werkstoff aus.", "CmbVorWerkstoff", {}},
      {"only the first eye", Std, "GD", nullptr, false, Loads,
       "Bitte wählen Sie beide Ösenformen aus.", "CmbOeseForm2", {}},
      {"no eye", Std, nullptr, nullptr, false, Loads,
       "Bitte wählen Sie beide Ösenformen aus.", "CmbOeseForm1", {}},
      {"no eye on the first side only", Std, "KEINE", "GD", false, Loads,
       "\"Keine Öse\" darf nur beidseitig gewählt werden.", "CmbOeseForm2", {}},
      {"no eye on the second side only", Std, "GD", "KEINE", false, Loads,
       "\"Keine Öse\" darf nur beidseitig gewählt werden.", "CmbOeseForm1", {}},
      {"end piece without its coils", Std, "HKER", "GD", false, Loads,
       "Bitte geben Sie die \"nicht federnden Windungen\" ein.", "EdtNfW1", {}},
      {"second end piece without its coils", Std, "GD", "GSES", false, Loads,
       "Bitte geben Sie die \"nicht federnden Windungen\" ein.", "EdtNfW2", {}},
      {"negative De", Std, "GD", "GD", false,
       {{"EdtVorDe", "-20"}, {"EdtVorF2", "45"}, {"EdtVorS2", "20"}},
       "Bitte geben Sie gültige Werte ein.", "EdtVorDe", {}},
      {"Di and De", Std, "GD", "GD", false, With(Loads, {{"EdtVorDi", "17"}}),
       "Bitte geben Sie entweder Di oder De ein.", "EdtVorDe", {}},
      {"no eyes with a length", Std, "KEINE", "KEINE", false,
       {{"EdtVorDe", "20"}, {"EdtVorF2", "45"}, {"EdtVorS2", "20"}, {"EdtVorL1", "70"}},
       "Wenn \"Keine Öse\" gewählt ist, sind keine Längeneingaben möglich (L0, L1, L2).\r\n\n"
       "Oder führen Sie eine Berechnung nach Baumaß durch.", "EdtVorL1", {}},
      {"by dimensions without eyes, all three", Std, "KEINE", "KEINE", true,
       {{"EdtVorDe", "20"}, {"EdtVorD", "1,5"}, {"EdtVorL0", "30"}, {"EdtVorN", "10"}},
       "Bitte geben Sie bei der Baumaßberechnung \"ohne Ösen\" zwei der Größen d, L0, n ein.",
       "EdtVorL0", {}},
      {"by dimensions with eyes, n missing", Std, "GD", "GD", true,
       {{"EdtVorDe", "20"}, {"EdtVorD", "1,5"}, {"EdtVorL0", "60"}},
       "Bitte geben Sie d, L0 und n ein.", "EdtVorN", {}},
      {"R, F2 and s2", Std, "GD", "GD", false, With(Loads, {{"EdtVorR", "2"}}),
       "Bitte geben Sie nur maximal zwei der Größen R, F2, s2 ein.", "EdtVorF2", {}},
      // Accepted.
      {"full German eyes", Std, "GD", "GD", false, Loads, nullptr, "EdtDDraht", AllAdjustments},
      {"an end piece with its coils, heights given", "04", "HKER", "HD", false,
       With(Loads, {{"EdtNfW1", "1,5"}, {"EdtLH1", "30"}, {"EdtLH2", "10,25"}, {"EdtM2", "4"}}),
       nullptr, "EdtDDraht", AllAdjustments},
      {"F0 left empty", Std, "GD", "EN", false,
       {{"EdtVorDi", "17"}, {"EdtVorF2", "45"}, {"EdtVorS2", "20"}}, nullptr, "EdtDDraht",
       AllAdjustments},
      {"by dimensions with eyes", Std, "GD", "GD", true,
       {{"EdtVorDe", "20"}, {"EdtVorD", "1,5"}, {"EdtVorL0", "60"}, {"EdtVorN", "10"},
        {"EdtVorF0", "4"}},
       nullptr, "EdtDDraht", {"FrmOesen"}},
      // Without eyes the body's two quantities give the third; no adjustment is offered.
      {"by dimensions without eyes, n open", Std, "KEINE", "KEINE", true,
       {{"EdtVorDe", "20"}, {"EdtVorD", "1,5"}, {"EdtVorL0", "30"}, {"EdtVorF1", "-3"}},
       nullptr, "EdtDDraht", {}},
  };
}
// clang-format on

// What the core makes of the same page.
TTensionPreInput CoreInput(const TPreInputCase& c) {
  // Members not named in the case's Fields stay as a default-constructed TTensionPreInput has
  // them, which stands for fields left empty on the page.
  TTensionPreInput in;
  in.Werkstoff = c.Material != nullptr ? LstWerkstoff().FindByCode(c.Material) : nullptr;
  in.Oese1 = c.Eye1 != nullptr ? LstOese().FindByCode(c.Eye1) : nullptr;
  in.Oese2 = c.Eye2 != nullptr ? LstOese().FindByCode(c.Eye2) : nullptr;
  in.NachBaumass = c.ByDimensions;
  using V = TTensionPreInput;
  // Maps each page field to the member it fills; at() throws std::out_of_range for a name missing
  // here.
  const std::map<std::string, double V::*> members = {
      {"EdtVorDi", &V::Di},  {"EdtVorDe", &V::De}, {"EdtVorF0", &V::F0}, {"EdtVorF1", &V::F1},
      {"EdtVorF2", &V::F2},  {"EdtVorS1", &V::s1}, {"EdtVorS2", &V::s2}, {"EdtVorR", &V::R},
      {"EdtVorL0", &V::L0},  {"EdtVorL1", &V::L1}, {"EdtVorL2", &V::L2}, {"EdtVorD", &V::d},
      {"EdtVorN", &V::n},    {"EdtLH1", &V::LH1},  {"EdtLH2", &V::LH2},  {"EdtNfW1", &V::NfW1},
      {"EdtNfW2", &V::NfW2}, {"EdtM1", &V::m1},    {"EdtM2", &V::m2}};
  // The text goes through Typed as TypeInto sends it, then commas become dots so std::stod can
  // parse it: "10,25" gives 10.25.
  for (const auto& [field, text] : c.Fields)
    in.*members.at(field) = std::stod(Typed(text).replace(',', '.').toStdString());
  return in;
}

// ASSERT_* inside the loop returns from the whole test, so a failed assertion skips the remaining
// cases, not only the current one.
TEST(TensionForm, PreInputStepFollowsTheRulesAndDesignsAsTheCore) {
  for (const TPreInputCase& c : PreInputCases()) {
    SCOPED_TRACE(c.Name);
    // A new harness per case, so no case sees another's messages, dialogs or spring.
    TTensionFormHarness h;
    h.Form.ShowPage(0);
    if (c.Material != nullptr) h.ChooseMaterial("CmbVorWerkstoff", c.Material);
    // Called even with nullptr, so a case can clear the eye that a new spring shows.
    h.ChooseEye(1, c.Eye1);
    h.ChooseEye(2, c.Eye2);
    if (c.ByDimensions) h.Get<TCheckBox>("ChbNachBaumass").click();
    for (const auto& [field, text] : c.Fields) h.Type(field, text);
    // Page 0's calculation runs the pre-input checks and, only if they pass, designs the spring
    // and moves on.
    h.Form.CalculatePage();

    if (c.Message != nullptr) {
      // Exactly one message box per refused step; an assertion, since the following lines read
      // Messages[0].
      ASSERT_EQ(h.Messages.size(), 1u);
      EXPECT_EQ(h.Messages[0].Text.toStdString(), c.Message);
      EXPECT_EQ(h.Messages[0].Caption, "Voreingabe");
      EXPECT_EQ(h.Messages[0].Icon, TMsgIcon::Exclamation);
      EXPECT_EQ(h.Focused(), c.Focus);
      // A refused step keeps the user on the pre-input page.
      EXPECT_EQ(h.Form.CurrentPage(), 0);
      // A refused step leaves the spring as it was.
      EXPECT_FALSE(h.Spring.Modified);
      // The material chosen on the page did not reach the spring.
      EXPECT_EQ(h.Spring.WSCtrl.Werkstoff, nullptr);
      EXPECT_TRUE(h.Dialogs.empty());
      continue;
    }
    // The streamed text is only evaluated when the expectation fails, and then Messages holds at
    // least one entry.
    EXPECT_TRUE(h.Messages.empty()) << h.Messages[0].Text.toStdString();
    TZugFeder core;
    // The core must accept the same input too, or the comparison below would be meaningless.
    ASSERT_TRUE(CheckTensionPreInput(CoreInput(c)).Accepted);
    // CoreInput is built again here; it depends only on the case, so both calls give the same
    // input.
    AcceptTensionPreInput(core, CoreInput(c));
    ExpectSameTensionSpring(h.Spring, core);
    // F0 is an input even when it was left empty.
    EXPECT_TRUE(h.Spring.Given(Cell::F0));
    // An accepted step moves the form to page 1.
    EXPECT_EQ(h.Form.CurrentPage(), 1);
    EXPECT_EQ(h.Focused(), c.Focus);
    // Compares the dialogs in the order they were opened, not only which ones.
    EXPECT_EQ(h.Dialogs, c.Dialogs);
    // The pages show what the spring holds, the pre-input page the eye heights it found.
    ExpectShowsValue(h.Edit("EdtDDraht"), core.Val(Cell::d));
    ExpectShowsValue(h.Edit("EdtR"), core.Val(Cell::R));
    ExpectShowsValue(h.Edit("EdtF0"), core.Val(Cell::F0));
    ExpectShowsValue(h.Edit("EdtTauk2"), core.Val(Cell::Zug::tauK2));
    ExpectShowsValue(h.Edit("EdtOeseStlg"), core.Val(Cell::Zug::OesenStellung));
    // Eye heights are checked only for springs with eyes; for KEINE there is nothing to compare.
    if (!IsNoEye(core.Eye(Cell::Oese1).Oese)) {
      ExpectShowsValue(h.Edit("EdtLH1"), core.Val(Cell::Zug::LH1));
      ExpectShowsValue(h.Edit("EdtLH2"), core.Val(Cell::Zug::LH2));
    }
    // d is a result, and so read-only, unless designing by dimensions makes it an input.
    EXPECT_EQ(h.Edit("EdtDDraht").isReadOnly(), !c.ByDimensions);
  }
}

// What the eye panel shows for one shape on side 1 of a designed spring.
struct TEyePanelCase {
  // The eye code chosen on side 1.
  const char* Code;
  // The expected text of LblLhDef1; empty for HKER.
  const char* Rule;
  // HeightOpen governs both EdtLH1 and EdtM1, CoilsOpen governs EdtNfW1.
  bool HeightOpen, CoilsOpen;
  // The expected TEyePicture::Typ after the choice.
  int Picture;
};

// Side 1 is switched between shapes on one harness, so each case also shows what the previous
// choice left behind.
TEST(TensionForm, EyePanelFollowsTheChosenShape) {
  TTensionFormHarness h;
  // Heights, coils and openings of the spring that the panel shows again for a shape using them.
  TTensionPreInput in = StandardTensionInput();
  // HKER with nonzero coils and opening so the spring holds a value for every field the panel can
  // open.
  in.Oese1 = LstOese().FindByCode("HKER");
  in.NfW1 = 1.25;
  in.m1 = 3;
  AcceptTensionPreInput(h.Spring, in);
  const double lh1 = h.Spring.Val(Cell::Zug::LH1), m1 = h.Spring.Val(Cell::Zug::m1),
               nfw1 = h.Spring.Val(Cell::Zug::NfW1);
  // A positive product means none of the three is zero, so a closed field showing 0 cannot be
  // confused with a restored value.
  ASSERT_GT(lh1 * m1 * nfw1, 0);
  // Loads the spring into the form before the panel is worked on.
  h.Form.ShowFeder(&h.Spring);
  h.Form.ShowPage(0);
  auto& picture = h.Get<TEyePicture>("ImgOese");
  EXPECT_EQ(picture.Typ(), 0);  // nothing is worked on yet

  // After KEINE closes the fields, GDSCHH reopens them with the spring's lh1 and m1, so closing a
  // field does not lose the spring's value.
  const TEyePanelCase cases[] = {
      {"GD", "LH / Di = 0.8..1.1", true, false, 2},
      {"HKER", "", true, true, 9},
      {"KEINE", "LH = 0.0", false, false, 0},
      {"GDSCHH", "LH / Di <= 1.0", true, false, 13},
  };
  for (const TEyePanelCase& c : cases) {
    SCOPED_TRACE(c.Code);
    h.ChooseEye(1, c.Code);
    EXPECT_EQ(h.Get<QLabel>("LblLhDef1").text().toStdString(), c.Rule);
    EXPECT_EQ(h.Edit("EdtLH1").isEnabled(), c.HeightOpen);
    EXPECT_EQ(h.Edit("EdtM1").isEnabled(), c.HeightOpen);
    EXPECT_EQ(h.Edit("EdtNfW1").isEnabled(), c.CoilsOpen);
    // An open field shows the spring's value; a closed one shows 0 within the field's rounding.
    ExpectShowsValue(h.Edit("EdtLH1"), c.HeightOpen ? lh1 : 0);
    ExpectShowsValue(h.Edit("EdtM1"), c.HeightOpen ? m1 : 0);
    ExpectShowsValue(h.Edit("EdtNfW1"), c.CoilsOpen ? nfw1 : 0);
    if (!c.HeightOpen) {
      EXPECT_TRUE(h.Edit("EdtLH1").text().isEmpty());
    }
    // The picture follows the shape just chosen on side 1.
    EXPECT_EQ(picture.Typ(), c.Picture);
    EXPECT_EQ(h.Get<QLabel>("LblOese").text(), "Ösenform 1");
  }
  // Entering a field of the other end shows that end's shape.
  h.Edit("EdtLH2").setFocus();
  // Side 2 still holds the spring's GD eye, so the picture is type 2, as GD gave on side 1.
  EXPECT_EQ(picture.Typ(), 2);
  EXPECT_EQ(h.Get<QLabel>("LblOese").text(), "Ösenform 2");

  // Without a selection everything of that end is empty and closed.
  h.ChooseEye(1, nullptr);
  // Clearing the choice also clears the rule label.
  EXPECT_TRUE(h.Get<QLabel>("LblLhDef1").text().isEmpty());
  for (const char* name : {"EdtLH1", "EdtNfW1", "EdtM1"}) {
    EXPECT_FALSE(h.Edit(name).isEnabled()) << name;
    EXPECT_TRUE(h.Edit(name).text().isEmpty()) << name;
  }
  // Showing the spring again brings its shapes back and clears the picture.
  h.Form.ShowFeder(&h.Spring);
  // ShowFeder puts HKER back in side 1's list although the panel was cleared.
  EXPECT_EQ(h.Get<TComboBox>("CmbOeseForm1").currentText().toStdString(),
            LstOese().FindByCode("HKER")->Name);
  ExpectShowsValue(h.Edit("EdtNfW1"), nfw1);
  // Showing the spring again leaves the picture at type 0, as at the start.
  EXPECT_EQ(picture.Typ(), 0);
}

// Types 1 to 13 have pictures; 0 and 14 to 15 do not.
TEST(TensionForm, EveryShapeHasItsPictureButNoEye) {
  for (int typ = 0; typ <= 15; ++typ)
    EXPECT_EQ(TEyePicture::HasPicture(typ), typ >= 1 && typ <= 13) << typ;
  // Each picture draws something different from the others.
  TEyePicture picture;
  // Sized once to its hint so every grab has the same size and images can be compared.
  picture.resize(picture.sizeHint());
  std::vector<QImage> drawn;
  for (int typ = 1; typ <= 13; ++typ) {
    picture.SetTyp(typ);
    drawn.push_back(picture.grab().toImage());
    // drawn[other] holds type other + 1, so each new image is compared with every earlier one, 78
    // comparisons in all.
    for (int other = 0; other + 1 < typ; ++other)
      EXPECT_NE(drawn.back(), drawn[other]) << typ << " looks like " << other + 1;
  }
  // A type without a picture is taken as 0.
  picture.SetTyp(14);
  EXPECT_EQ(picture.Typ(), 0);
}

// The recalculation's dialogs, by how the spring was designed.
struct TRecalculationCase {
  // Labels the case in SCOPED_TRACE.
  const char* Name;
  // Designs the spring by dimensions with d 1.5 and L0 and n set by its eyes.
  bool ByDimensions;
  // Eye code used on both ends.
  const char* Eyes;
  bool GiveD;  // d made an input by a double-click and typed before recalculating
  // Expected dialog object names in opening order.
  std::vector<QString> Dialogs;
};

TEST(TensionForm, RecalculationTakesAChangedInputAndOffersTheAdjustments) {
  // A given d withholds the coil adjustment; designing by dimensions leaves only the eye
  // adjustment, and none without eyes.
  const TRecalculationCase cases[] = {
      {"d computed", false, "GD", false, AllAdjustments},
      {"d given", false, "GD", true, {"FrmWindPass", "FrmOesen"}},
      {"by dimensions", true, "GD", false, {"FrmOesen"}},
      {"by dimensions without eyes", true, "KEINE", false, {}},
  };
  for (const TRecalculationCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TTensionPreInput in = StandardTensionInput();
    // Both ends get the same shape.
    in.Oese1 = in.Oese2 = LstOese().FindByCode(c.Eyes);
    if (c.ByDimensions) {
      in.NachBaumass = true;
      in.d = 1.5;
      // Without eyes only two of d, L0, n may be given, so n is left 0 and L0 is 30; with eyes all
      // three are given, n 10 and L0 60.
      in.n = IsNoEye(in.Oese1) ? 0 : 10;
      in.L0 = IsNoEye(in.Oese1) ? 30 : 60;
    }
    TTensionFormHarness h;
    AcceptTensionPreInput(h.Spring, in);
    h.Form.ShowFeder(&h.Spring);
    h.Form.ShowPage(1);
    if (c.GiveD) {
      // The double-click comes first since d is read-only when computed; keys typed before it
      // would not reach the field.
      QTest::mouseDClick(&h.Edit("EdtDDraht"), Qt::LeftButton);
      h.Type("EdtDDraht", "1,5");
    }
    // F0 must accept keys on page 1, or the recalculation would see no change.
    ASSERT_FALSE(h.Edit("EdtF0").isReadOnly());
    h.Type("EdtF0", "7,5");
    h.Form.CalculatePage();

    TZugFeder core;
    AcceptTensionPreInput(core, in);
    // Mirrors the typed F0 in the core spring.
    core.Float(Cell::F0).Value = 7.5;
    if (c.GiveD) {
      core.Float(Cell::d).Given = true;
      core.Float(Cell::d).Value = 1.5;
    }
    // The core recalculates with its first argument false once d is given, true while d is
    // computed.
    core.Calculate(!core.Given(Cell::d), true);
    ExpectSameTensionSpring(h.Spring, core);
    ExpectShowsValue(h.Edit("EdtR"), core.Val(Cell::R));
    // The F0 tolerance follows the new F0 as well.
    ExpectShowsValue(h.Edit("EdtAbwF0"), core.Val(Cell::Zug::TolF0));
    // The pre-input page follows the spring.
    ExpectShowsValue(h.Edit("EdtVorF0"), 7.5);
    // The dialogs offered depend on how d and the eyes were decided, per the case table.
    EXPECT_EQ(h.Dialogs, c.Dialogs);
  }
}

// Calls the adjustment handlers directly instead of through a design step.
TEST(TensionForm, AdjustmentHandlersRespectDimensionsAndEyes) {
  TTensionFormHarness h;
  h.DesignStandardSpring();
  // Drops the dialogs opened by the design step so only the handlers' ones are counted.
  h.Dialogs.clear();
  // Ticking "Berechnung nach Baumaß" on the pre-input page is enough to withhold the coils.
  auto& byDimensions = h.Get<TCheckBox>("ChbNachBaumass");
  // The first click ticks the box; the click below unticks it again.
  byDimensions.click();
  // With the box ticked the coil adjustment opens no dialog.
  h.Form.BtnWindungenAnpassenClick();
  EXPECT_TRUE(h.Dialogs.empty());
  byDimensions.click();
  h.Form.BtnWindungenAnpassenClick();
  h.Form.BtnOesenAnpassenClick();
  // Unticked, both handlers open their dialogs in the order they were called.
  EXPECT_EQ(h.Dialogs, (std::vector<QString>{"FrmWindPass", "FrmOesen"}));

  // A spring without eyes has nothing to adjust at its ends.
  TTensionPreInput in = StandardTensionInput();
  in.Oese1 = in.Oese2 = LstOese().FindByCode("KEINE");
  // L0 is 0 because a spring without eyes takes no length inputs.
  in.L0 = 0;
  TZugFeder noEyes;
  AcceptTensionPreInput(noEyes, in);
  // The form now shows noEyes; h.Spring stays as it was.
  h.Form.ShowFeder(&noEyes);
  h.Dialogs.clear();
  h.Form.BtnOesenAnpassenClick();
  EXPECT_TRUE(h.Dialogs.empty());
}

// Runs once confirming the dialog and once cancelling it, each on a fresh harness.
TEST(TensionForm, ConfirmedEyeAdjustmentReachesTheFormAndCancelChangesNothing) {
  for (const bool confirm : {true, false}) {
    SCOPED_TRACE(confirm ? "OK" : "Abbrechen");
    TTensionFormHarness h;
    AcceptTensionPreInput(h.Spring, StandardTensionInput());
    h.Form.ShowFeder(&h.Spring);
    // Reset so the check on Modified below sees only what the dialog did.
    h.Spring.Modified = false;
    const std::string given = h.Spring.GetGivenList();
    const double lh1 = h.Spring.Val(Cell::Zug::LH1), lh2 = h.Spring.Val(Cell::Zug::LH2);
    // The sum of both eye heights: setting LH1 to 20 leaves target - 20 for LH2, e.g. 25 if target
    // were 45.
    const double target = h.Spring.Val(Cell::L0) - h.Spring.Val(Cell::Zug::Lk);
    // Answers the modal dialog the handler opens, doing what a user would, and hands back the
    // result its button set.
    h.AnswerDialog = [confirm](QDialog& dialog) {
      // The dialog's own controls are found by name inside the dialog, not in the form.
      ChooseEyeIn(ChildOf<TComboBox>(dialog, "CmbOeseForm2"), "EN");
      TypeInto(ChildOf<TNumEdit>(dialog, "EdtLH1"), "20");
      QTest::mouseClick(&ChildOf<QPushButton>(dialog, confirm ? "BtnOK" : "BtnAbbruch"),
                        Qt::LeftButton);
      return dialog.result();
    };
    h.Form.BtnOesenAnpassenClick();
    // Only the eye adjustment was opened.
    ASSERT_EQ(h.Dialogs, std::vector<QString>{"FrmOesen"});

    TZugFeder core;
    AcceptTensionPreInput(core, StandardTensionInput());
    if (confirm) {
      // The same changes the dialog was given, applied through the core.
      TEyeChanges changes;
      changes.Oese2 = LstOese().FindByCode("EN");
      changes.LH1 = 20;
      AdjustEyes(core, changes);
    }
    ExpectSameTensionSpring(h.Spring, core);
    // Confirmed or not, the adjustment leaves the set of given quantities alone.
    EXPECT_EQ(h.Spring.GetGivenList(), given);
    EXPECT_EQ(h.Spring.Modified, confirm);
    // The pre-input page shows the spring's eyes; the messages its checks.
    EXPECT_DOUBLE_EQ(h.Spring.Val(Cell::Zug::LH1), confirm ? 20 : lh1);
    // The second height absorbs the change to the first, keeping the sum at target.
    EXPECT_DOUBLE_EQ(h.Spring.Val(Cell::Zug::LH2), confirm ? target - 20 : lh2);
    ExpectShowsValue(h.Edit("EdtLH1"), h.Spring.Val(Cell::Zug::LH1));
    ExpectShowsValue(h.Edit("EdtLH2"), h.Spring.Val(Cell::Zug::LH2));
    EXPECT_EQ(h.Get<TComboBox>("CmbOeseForm2").currentText().toStdString(),
              LstOese().FindByCode(confirm ? "EN" : "GD")->Name);
    // The form lists as many messages as the core's checks produce.
    EXPECT_EQ(h.Get<QListWidget>("LstMeldungen").count(), static_cast<int>(core.Meldungen.size()));
  }
}

// Runs with the factor k ticked and unticked.
TEST(TensionForm, ControlCalculationUsesF0AndTheFactorK) {
  for (const bool withK : {true, false}) {
    SCOPED_TRACE(withK ? "with k" : "without k");
    TTensionFormHarness h;
    h.DesignStandardSpring();
    // Kept to show the control calculation leaves the designed spring alone.
    const double openR = h.Spring.Val(Cell::R);
    h.Form.ShowPage(3);
    auto& factor = h.Get<TCheckBox>("ChbKonMitBeiwert");
    // The factor is ticked when the page is first shown.
    EXPECT_TRUE(factor.isChecked());
    if (!withK) factor.click();
    // The control page has its own material list, separate from the pre-input page.
    h.ChooseMaterial("CmbKonWerkstoff", "02");
    h.Type("EdtKonDDraht", "1,5");
    h.Type("EdtKonDe", "20");
    h.Type("EdtKonN", "4,25");
    h.Type("EdtKonL0", "60");
    h.Type("EdtKonL1", "67,5");
    h.Type("EdtKonL2", "80");
    h.Type("EdtKonF0", "5");
    h.Form.CalculatePage();

    TZugFeder core;
    core.WSCtrl.Werkstoff = LstWerkstoff().FindByCode("02");
    core.Bool(Cell::MitBeiwertK).Value = withK;
    // The same values as typed, plus ntMinusN set to 0 explicitly.
    for (const auto& [cell, value] : {std::pair{Cell::d, 1.5},
                                      {Cell::De, 20.0},
                                      {Cell::n, 4.25},
                                      {Cell::L0, 60.0},
                                      {Cell::L1, 67.5},
                                      {Cell::L2, 80.0},
                                      {Cell::F0, 5.0},
                                      {Cell::ntMinusN, 0.0}})
      core.Float(cell).Value = value;
    // De is marked given, as on the control page only De is typed.
    core.Float(Cell::De).Given = true;
    // The control calculation of the core, compared below with the page's output fields.
    core.CalcKontrolle();
    const std::pair<const char*, int> results[] = {
        {"EdtAusDm", Cell::D},
        {"EdtAusLk", Cell::Zug::Lk},
        {"EdtAusR", Cell::R},
        {"EdtAusF1", Cell::F1},
        {"EdtAusF2", Cell::F2},
        {"EdtAusBeiwert", Cell::k},
        {"EdtAusTauk0", Cell::Zug::tauK0},
        {"EdtAusTauk2", Cell::Zug::tauK2},
        {"EdtAusTauVerh2", Cell::Zug::RatioKn},
        {"EdtAusF0Bank", Cell::Zug::RichtkraftBank},
        {"EdtAusF0Automat", Cell::Zug::RichtkraftAutomat}};
    // Each output equals the core's value rounded to that field's decimals.
    for (const auto& [name, cell] : results) ExpectShowsValue(h.Edit(name), core.Val(cell));
    // F2 lies above the 5 N typed for F0.
    EXPECT_GT(h.Edit("EdtAusF2").ValFloat(), 5);
    // The control spring takes the factor flag from the page, separately from h.Spring.
    EXPECT_EQ(h.Form.KontrollFeder().Flag(Cell::MitBeiwertK), withK);
    EXPECT_EQ(h.Spring.Val(Cell::R), openR);

    // Showing a spring again resets the control page, the factor ticked again.
    h.Form.ShowFeder(&h.Spring);
    // ShowFeder empties the control page's outputs and inputs.
    EXPECT_TRUE(h.Edit("EdtAusR").text().isEmpty());
    EXPECT_TRUE(h.Edit("EdtKonF0").text().isEmpty());
    EXPECT_TRUE(factor.isChecked());
  }
}

// Checks editability and colour against the standard spring's given flags.
TEST(TensionForm, FieldStatesFollowGivenFlags) {
  TTensionFormHarness h;
  h.DesignStandardSpring();
  // Inputs of the standard spring are editable and not silver.
  for (const char* input : {"EdtDe", "EdtF0", "EdtF1", "EdtF2", "EdtS2", "EdtL0"}) {
    EXPECT_FALSE(h.Edit(input).isReadOnly()) << input;
    EXPECT_FALSE(IsSilverField(h.Edit(input))) << input;
  }
  // Results are read-only and shown in silver, colour C0C0C0.
  for (const char* result :
       {"EdtDi", "EdtR", "EdtN", "EdtNtMinusN", "EdtLk", "EdtF0Bank", "EdtAbwF0", "EdtOeseStlg",
        "EdtAbwOeseStlg", "EdtTauk2", "EdtBeiwert"}) {
    EXPECT_TRUE(h.Edit(result).isReadOnly()) << result;
    EXPECT_TRUE(IsSilverField(h.Edit(result))) << result;
  }
  // The eye position 0 is a position, not a missing value.
  h.Spring.Float(Cell::Zug::OesenStellung).Value = 0;
  h.Spring.WriteControls();
  // Unlike a closed eye height field, which is left blank.
  EXPECT_FALSE(h.Edit("EdtOeseStlg").text().isEmpty());
  // The fatigue stresses of the compression spring have no place here.
  EXPECT_FALSE(h.Edit("EdtTaukozul").isVisible());
  EXPECT_FALSE(h.Edit("EdtTaukhzul").isVisible());
  EXPECT_TRUE(h.Get<TCheckBox>("ChbMitBeiwert").isChecked());
  EXPECT_EQ(h.Form.HelpContext(), 2002);
}

// Checks German texts first, then switches to English and checks again.
TEST(TensionForm, TextsFollowTheLanguage) {
  // Declared before english, so it is destroyed after it: TProgramLanguage restores the old
  // language first, then the program texts are refreshed in it.
  struct TGermanAfter {
    ~TGermanAfter() { RefreshProgramTexts(); }
  } germanAfter;
  TTensionFormHarness h;
  AcceptTensionPreInput(h.Spring, StandardTensionInput());
  h.Form.ShowFeder(&h.Spring);
  // German texts on the shown spring before any switch.
  EXPECT_EQ(h.Get<TCheckBox>("ChbMitBeiwert").text(), "Mit Beiwert k");
  EXPECT_EQ(h.Get<QGroupBox>("GrpVorGrade").title(), "Gütegrad nach DIN 2097");

  // Loads the built translation file and selects English until the end of the test.
  const TProgramLanguage english(LangEnglish);
  // Program texts, then the spring's captions, then the form's texts are refreshed, in this order.
  RefreshProgramTexts();
  h.Spring.SetCaptions();
  h.Form.SetTexts();
  EXPECT_EQ(h.Get<QGroupBox>("GrpF0Richt").title(), "F0 setting [N]");
  EXPECT_EQ(h.Get<TCheckBox>("ChbKonMitBeiwert").text(), "With factor k");
  EXPECT_EQ(h.Get<QLabel>("LblFederkoerper").text(), "Spring body:");
  // Tooltips are translated as well as captions.
  EXPECT_EQ(h.Get<QLabel>("LblLhDef1").toolTip(), "Target range of eye height factor");
  // The eye lists speak English and keep their choice.
  auto& eyes = h.Get<TComboBox>("CmbOeseForm1");
  EXPECT_EQ(eyes.currentText(), "Full German eye");
  // The list holds 14 entries after translation, with GD still chosen.
  EXPECT_EQ(eyes.count(), 14);
}

}  // namespace

}  // namespace dodovir::test
