// The compression spring form driven as a user drives it: typed keys, chosen materials and clicks;
// what reaches the spring is held against the core's own result for the same inputs.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include "CompressionFormHarness.h"
#include "ProgramLanguage.h"
#include "calc/common/Adjustments.h"
#include "model/Feder.h"
#include "model/LanguageChange.h"
#include "model/MessageTexts.h"
#include "model/StringList.h"

namespace dodovir::test {

namespace {

using TFields = std::vector<std::pair<const char*, const char*>>;

// One row of the pre-input table. Fields are typed in the listed order. Focus names the widget
// that must hold the keyboard focus afterwards: on a refusal it is the field the message blames,
// on acceptance it is EdtDDraht on the next page.
struct TPreInputCase {
  const char* Name;
  const char* Material;  // nullptr: none chosen
  bool ByDimensions;
  TFields Fields;
  const char* Message;  // nullptr: accepted
  const char* Focus;
};

// The material code of StandardInput, used by most rows; "04" in one accepted row checks that
// another material goes through the same way.
const char* const Std = "02";

// clang-format off
std::vector<TPreInputCase> PreInputCases() {
  // Each refused row expects exactly one message box. In "negative s1 before L0" both s1 and L0
  // are negative, yet the focus must land on EdtVorS1. The last row types F1 = -3 while F1 is
  // hidden, and must still be accepted.
  return {
      {"no material", nullptr, false, {{"EdtVorDe", "22"}, {"EdtVorF2", "100"}, {"EdtVorS2", "10"}},
       "Bitte wählen Sie einen Werkstoff aus.", "CmbVorWerkstoff"},
      {"negative De", Std, false, {{"EdtVorDe", "-22"}, {"EdtVorF2", "100"}, {"EdtVorS2", "10"}},
       "Bitte geben Sie gültige Werte ein.", "EdtVorDe"},
      {"negative s1 before L0", Std, false,
       {{"EdtVorDe", "22"}, {"EdtVorS1", "-1"}, {"EdtVorL0", "-40"}},
       "Bitte geben Sie gültige Werte ein.", "EdtVorS1"},
      {"Di and De", Std, false,
       {{"EdtVorDi", "18"}, {"EdtVorDe", "22"}, {"EdtVorF2", "100"}, {"EdtVorS2", "10"}},
       "Bitte geben Sie entweder Di oder De ein.", "EdtVorDe"},
      {"neither Di nor De", Std, false, {{"EdtVorF2", "100"}, {"EdtVorS2", "10"}},
       "Bitte geben Sie entweder Di oder De ein.", "EdtVorDi"},
      {"by dimensions without L0", Std, true,
       {{"EdtVorDe", "22"}, {"EdtVorD", "2"}, {"EdtVorN", "5"}},
       "Bitte geben Sie d, L0 und n ein.", "EdtVorL0"},
      {"R, F2 and s2", Std, false,
       {{"EdtVorDi", "18"}, {"EdtVorF2", "100"}, {"EdtVorS2", "10"}, {"EdtVorR", "10"}},
       "Bitte geben Sie nur maximal zwei der Größen R, F2, s2 ein.", "EdtVorF2"},
      {"one force without travel", Std, false, {{"EdtVorDi", "18"}, {"EdtVorF2", "100"}},
       "Bitte geben Sie mindestens eine Kraft und s oder R ein.", "EdtVorS2"},
      {"length without F2 or s2", Std, false,
       {{"EdtVorDi", "18"}, {"EdtVorF1", "50"}, {"EdtVorS1", "5"}, {"EdtVorL0", "40"}},
       "Bitte geben Sie F2 oder s2 ein.", "EdtVorF2"},
      {"working points and L0", Std, false,
       {{"EdtVorDi", "18"}, {"EdtVorF1", "50"}, {"EdtVorF2", "100"}, {"EdtVorL1", "35"},
        {"EdtVorL2", "30"}, {"EdtVorL0", "40"}},
       "Die Federwege sind überbestimmt.\nBitte geben Sie z.B. bei LO keinen Wert ein.", "EdtVorL0"},
      {"rate twice", Std, false,
       {{"EdtVorDi", "18"}, {"EdtVorF2", "100"}, {"EdtVorL0", "40"}, {"EdtVorL2", "30"},
        {"EdtVorF1", "50"}, {"EdtVorS1", "5"}},
       "Die Federrate ist überbestimmt.\nBitte geben Sie z.B. bei F1 und s1 keine Werte ein.",
       "EdtVorF1"},
      {"two lengths", Std, false,
       {{"EdtVorDi", "18"}, {"EdtVorR", "10"}, {"EdtVorF2", "100"}, {"EdtVorL0", "40"},
        {"EdtVorL1", "35"}},
       "Bitte geben Sie nur eine der Längen L0, L1 und L2 ein.", "EdtVorL1"},
      // Accepted.
      {"Di, F2, s2, L0", Std, false,
       {{"EdtVorDi", "17,5"}, {"EdtVorF2", "100"}, {"EdtVorS2", "10"}, {"EdtVorL0", "40"}},
       nullptr, "EdtDDraht"},
      {"no length", Std, false, {{"EdtVorDe", "22"}, {"EdtVorF2", "100"}, {"EdtVorS2", "10"}},
       nullptr, "EdtDDraht"},
      {"two working points", "04", false,
       {{"EdtVorDi", "18"}, {"EdtVorF1", "50"}, {"EdtVorF2", "100"}, {"EdtVorL1", "35"},
        {"EdtVorL2", "30"}},
       nullptr, "EdtDDraht"},
      // A hidden field is neither checked nor taken over.
      {"by dimensions, hidden F1 negative", Std, true,
       {{"EdtVorDe", "22"}, {"EdtVorD", "2,25"}, {"EdtVorL0", "40"}, {"EdtVorN", "5"},
        {"EdtVorF1", "-3"}},
       nullptr, "EdtDDraht"},
  };
}
// clang-format on

// What the core makes of the same page.
TCompressionPreInput CoreInput(const TPreInputCase& c) {
  // Builds the same input directly, without the form. Fields a row does not type keep the default
  // of TCompressionPreInput, as the untouched form fields do.
  TCompressionPreInput in;
  in.Werkstoff = c.Material != nullptr ? LstWerkstoff().FindByCode(c.Material) : nullptr;
  in.NachBaumass = c.ByDimensions;
  // Maps each pre-input field name to its member. A typed field missing from this table would
  // silently stay at its default and make the comparison with the core meaningless.
  const std::pair<const char*, double TCompressionPreInput::*> members[] = {
      {"EdtVorDi", &TCompressionPreInput::Di}, {"EdtVorDe", &TCompressionPreInput::De},
      {"EdtVorF1", &TCompressionPreInput::F1}, {"EdtVorF2", &TCompressionPreInput::F2},
      {"EdtVorS1", &TCompressionPreInput::s1}, {"EdtVorS2", &TCompressionPreInput::s2},
      {"EdtVorR", &TCompressionPreInput::R},   {"EdtVorL0", &TCompressionPreInput::L0},
      {"EdtVorL1", &TCompressionPreInput::L1}, {"EdtVorL2", &TCompressionPreInput::L2},
      {"EdtVorD", &TCompressionPreInput::d},   {"EdtVorN", &TCompressionPreInput::n}};
  // The text goes through Typed, as the form receives it, and any ',' becomes '.' for std::stod.
  // For example, "17,5" gives 17.5. For the hidden-F1 row the core input still carries F1 = -3
  // with NachBaumass set, so the core must also ignore it.
  for (const auto& [field, text] : c.Fields)
    for (const auto& [name, member] : members)
      if (std::string(name) == field)
        in.*member = std::stod(Typed(text).replace(',', '.').toStdString());
  return in;
}

// Every case gets a fresh harness, so messages, dialogs and the spring of one case cannot leak
// into the next.
TEST(CompressionForm, PreInputStepFollowsTheRulesAndDesignsAsTheCore) {
  for (const TPreInputCase& c : PreInputCases()) {
    SCOPED_TRACE(c.Name);
    TCompressionFormHarness h;
    h.Form.ShowPage(0);
    if (c.Material != nullptr) h.ChooseMaterial("CmbVorWerkstoff", c.Material);
    // The box is ticked before any typing, so EdtVorD and EdtVorN are already shown when their
    // text arrives.
    if (c.ByDimensions) h.Get<TCheckBox>("ChbNachBaumass").click();
    for (const auto& [field, text] : c.Fields) h.Type(field, text);
    h.Form.CalculatePage();

    // Refused rows: the step must stop on page 0 with the exclamation box titled "Voreingabe".
    if (c.Message != nullptr) {
      ASSERT_EQ(h.Messages.size(), 1u);
      EXPECT_EQ(h.Messages[0].Text.toStdString(), c.Message);
      EXPECT_EQ(h.Messages[0].Caption, "Voreingabe");
      EXPECT_EQ(h.Messages[0].Icon, TMsgIcon::Exclamation);
      EXPECT_EQ(h.Focused(), c.Focus);
      EXPECT_EQ(h.Form.CurrentPage(), 0);
      // A refused step leaves the spring as it was.
      EXPECT_FALSE(h.Spring.Modified);
      // The material stays null even when one was chosen: the spring takes it over only when the
      // step is accepted.
      EXPECT_EQ(h.Spring.WSCtrl.Werkstoff, nullptr);
      EXPECT_TRUE(h.Dialogs.empty());
      continue;
    }
    // Accepted rows: the core must accept the same input, and the spring the form built must match
    // the core's spring cell by cell.
    EXPECT_TRUE(h.Messages.empty());
    TDruckFeder core;
    ASSERT_TRUE(CheckCompressionPreInput(CoreInput(c)).Accepted);
    AcceptCompressionPreInput(core, CoreInput(c));
    ExpectSameSpring(h.Spring, core);
    EXPECT_EQ(h.Form.CurrentPage(), 1);
    EXPECT_EQ(h.Focused(), c.Focus);
    // The page shows what the spring holds.
    ExpectShows(h.Edit("EdtDDraht"), core.Val(Cell::d));
    ExpectShows(h.Edit("EdtR"), core.Val(Cell::R));
    ExpectShows(h.Edit("EdtTau2"), core.Val(Cell::tau2));
    // By dimensions, d is an input, so neither adjustment dialog opens and d and n stay editable.
    // Otherwise the wire dialog comes before the coil dialog, and d is a silver, read-only result.
    if (c.ByDimensions) {
      EXPECT_TRUE(h.Dialogs.empty());
      EXPECT_FALSE(h.Edit("EdtDDraht").isReadOnly());
      EXPECT_FALSE(h.Edit("EdtN").isReadOnly());
    } else {
      EXPECT_EQ(h.Dialogs, (std::vector<QString>{"FrmDrahtPass", "FrmWindPass"}));
      EXPECT_TRUE(h.Edit("EdtDDraht").isReadOnly());
      EXPECT_TRUE(IsSilver(h.Edit("EdtDDraht")));
    }
  }
}

TEST(CompressionForm, ByDimensionsSwapsTheLoadFieldsForDAndN) {
  TCompressionFormHarness h;
  auto& box = h.Get<TCheckBox>("ChbNachBaumass");
  const char* loads[] = {"EdtVorF1", "EdtVorF2", "EdtVorS1", "EdtVorS2", "EdtVorR"};
  // Starting from the unticked state, the loop ticks and then unticks. The if avoids clicking when
  // the box is already in the wanted state. L0 is the one load-page field shown in both modes.
  for (bool ticked : {true, false}) {
    if (box.isChecked() != ticked) box.click();
    for (const char* name : loads) EXPECT_EQ(h.Edit(name).isVisible(), !ticked) << name;
    EXPECT_EQ(h.Edit("EdtVorD").isVisible(), ticked);
    EXPECT_EQ(h.Edit("EdtVorN").isVisible(), ticked);
    EXPECT_TRUE(h.Edit("EdtVorL0").isVisible());
  }
}

TEST(CompressionForm, RecalculationTakesAChangedInput) {
  TCompressionFormHarness h;
  h.DesignStandardSpring();
  // The design's own dialogs are discarded, so only those of the recalculation are compared below.
  h.Dialogs.clear();
  ASSERT_EQ(h.Form.CurrentPage(), 1);
  ASSERT_FALSE(h.Edit("EdtF2").isReadOnly());
  h.Type("EdtF2", "120");
  h.Form.CalculatePage();

  TDruckFeder core;
  AcceptCompressionPreInput(core, StandardInput());
  core.Float(Cell::F2).Value = 120;
  // The core recalculates with a first argument of true, where d is computed; compare false in the
  // test below, where d is given.
  core.Calculate(true, true);
  ExpectSameSpring(h.Spring, core);
  ExpectShows(h.Edit("EdtR"), core.Val(Cell::R));
  ExpectShows(h.Edit("EdtDDraht"), core.Val(Cell::d));
  // The pre-input page follows the spring; d was computed, so both dialogs come again.
  ExpectShows(h.Edit("EdtVorF2"), 120);
  EXPECT_EQ(h.Dialogs, (std::vector<QString>{"FrmDrahtPass", "FrmWindPass"}));
}

TEST(CompressionForm, RecalculationWithAGivenDOffersOnlyTheCoils) {
  TCompressionFormHarness h;
  h.DesignStandardSpring();
  h.Dialogs.clear();
  // A double click makes d given and editable (see DoubleClickOnDTogglesGivenUnlessByDimensions),
  // so the typed 2.5 is taken as input.
  QTest::mouseDClick(&h.Edit("EdtDDraht"), Qt::LeftButton);
  h.Type("EdtDDraht", "2,5");
  h.Form.CalculatePage();

  TDruckFeder core;
  AcceptCompressionPreInput(core, StandardInput());
  core.Float(Cell::d).Given = true;
  core.Float(Cell::d).Value = 2.5;
  core.Calculate(false, true);
  ExpectSameSpring(h.Spring, core);
  // With d given only the coil dialog comes, not the wire dialog.
  EXPECT_EQ(h.Dialogs, (std::vector<QString>{"FrmWindPass"}));
}

// The control page works on its own spring. The core counterpart is filled cell by cell: De is
// marked given, d is only a value, then CalcKontrolle runs.
TEST(CompressionForm, ControlCalculationFillsTheResultsFromTheControlSpring) {
  TCompressionFormHarness h;
  h.DesignStandardSpring();
  const double openR = h.Spring.Val(Cell::R);
  h.Form.ShowPage(3);
  h.ChooseMaterial("CmbKonWerkstoff", "02");
  h.Type("EdtKonDDraht", "2,25");
  h.Type("EdtKonDe", "22");
  h.Type("EdtKonN", "5");
  h.Type("EdtKonL0", "40");
  h.Type("EdtKonL2", "30");
  h.Form.CalculatePage();

  TDruckFeder core;
  core.WSCtrl.Werkstoff = LstWerkstoff().FindByCode("02");
  core.Float(Cell::d).Value = 2.25;
  core.Float(Cell::De).Value = 22;
  core.Float(Cell::De).Given = true;
  core.Float(Cell::n).Value = 5;
  core.Float(Cell::L0).Value = 40;
  core.Float(Cell::L2).Value = 30;
  core.CalcKontrolle();
  const std::pair<const char*, int> results[] = {
      {"EdtAusDm", Cell::D},      {"EdtAusN", Cell::n},
      {"EdtAusLc", Cell::Lc},     {"EdtAusR", Cell::R},
      {"EdtAusF2", Cell::F2},     {"EdtAusTau2", Cell::tau2},
      {"EdtAusBeiwert", Cell::k}, {"EdtAusTauVerh1", Cell::Ratio2}};
  for (const auto& [name, cell] : results) ExpectShows(h.Edit(name), core.Val(cell));
  EXPECT_GT(h.Edit("EdtAusR").ValFloat(), 0);
  // A second measurement gives Di instead: the De shown from the first run must not win.
  h.Type("EdtKonDi", "18");
  EXPECT_TRUE(h.Edit("EdtKonDe").text().isEmpty());
  h.Form.CalculatePage();
  ExpectShows(h.Edit("EdtAusDm"), 18 + 2.25);

  // The open spring is not the control spring.
  EXPECT_EQ(h.Spring.Val(Cell::R), openR);
  EXPECT_NE(&h.Form.KontrollFeder(), static_cast<TFeder*>(&h.Spring));

  // Showing a spring again resets the control page.
  h.Form.ShowFeder(&h.Spring);
  EXPECT_TRUE(h.Edit("EdtAusR").text().isEmpty());
  EXPECT_TRUE(h.Edit("EdtKonDDraht").text().isEmpty());
  ExpectShows(h.Edit("EdtKonNtMinusN"), 2);
}

TEST(CompressionForm, DoubleClickOnDTogglesGivenUnlessByDimensions) {
  TCompressionFormHarness h;
  h.DesignStandardSpring();
  TNumEdit& d = h.Edit("EdtDDraht");
  // The first double click makes d given; the second makes it computed again. WireComputed always
  // reports the opposite of the given flag.
  for (bool given : {true, false}) {
    QTest::mouseDClick(&d, Qt::LeftButton);
    EXPECT_EQ(h.Spring.Given(Cell::d), given);
    EXPECT_EQ(d.isReadOnly(), !given);
    EXPECT_EQ(IsSilver(d), !given);
    EXPECT_EQ(h.Form.WireComputed(), !given);
  }

  // A spring designed by dimensions has d given from the start. Here the double click leaves it
  // given and editable instead of toggling it.
  TDruckFeder byDimensions;
  TCompressionPreInput in = StandardInput();
  in.NachBaumass = true;
  in.d = 2;
  in.n = 5;
  AcceptCompressionPreInput(byDimensions, in);
  h.Form.ShowFeder(&byDimensions);
  QTest::mouseDClick(&d, Qt::LeftButton);
  EXPECT_TRUE(byDimensions.Given(Cell::d));
  EXPECT_FALSE(d.isReadOnly());
  // This spring goes before the harness does: the form must not hold it then.
  h.Form.ShowFeder(&h.Spring);
}

TEST(CompressionForm, StandardDiameterChosenMakesDGivenWithoutCalculating) {
  TCompressionFormHarness h;
  h.DesignStandardSpring();
  const double R = h.Spring.Val(Cell::R);
  auto& list = h.Get<TComboBox>("CmbDDIN2076");
  // The standard diameters around the spring's d, in the user's notation, none chosen.
  TStringList expected;
  // The expected list uses the first character of the user's decimal separator, the notation the
  // combo box shows.
  StandardWireChoices(h.Spring, expected, TNumEdit::DecimalSeparator().at(0).toLatin1());
  ASSERT_GT(expected.Count(), 0);
  ASSERT_EQ(list.count(), expected.Count());
  for (int i = 0; i < list.count(); ++i)
    EXPECT_EQ(list.itemText(i).toStdString(), expected.TextAt(i));
  EXPECT_EQ(list.currentIndex(), -1);
  // Choosing the last standard diameter copies its value into d and marks d given. R compared
  // exactly shows that no calculation ran.
  const int last = list.count() - 1;
  list.setCurrentIndex(last);
  emit list.activated(last);
  EXPECT_TRUE(h.Spring.Given(Cell::d));
  EXPECT_FALSE(h.Edit("EdtDDraht").isReadOnly());
  EXPECT_DOUBLE_EQ(h.Edit("EdtDDraht").ValFloat(),
                   StandardWireChoiceValue(list.itemText(last).toStdString()));
  EXPECT_EQ(h.Spring.Val(Cell::R), R);
}

TEST(CompressionForm, CheckBoxesShowTheirCellsAndWindingDirectionsExcludeEachOther) {
  TDruckFeder spring;
  AcceptCompressionPreInput(spring, StandardInput());
  // Two flags are set directly, and Modified is reset so the test can show that merely displaying
  // the spring does not mark it changed.
  spring.Bool(Cell::WindLinks).Value = true;
  spring.Bool(Cell::Kugelgestrahlt).Value = true;
  spring.Modified = false;
  TCompressionFormHarness h;
  h.Form.ShowFeder(&spring);
  auto& links = h.Get<TCheckBox>("ChbWindLinks");
  auto& rechts = h.Get<TCheckBox>("ChbWindRechts");
  EXPECT_TRUE(links.isChecked());
  EXPECT_FALSE(rechts.isChecked());
  EXPECT_TRUE(h.Get<TCheckBox>("ChbKugelgestr").isChecked());
  // Geschliffen is not set here, so its ticked state reflects what AcceptCompressionPreInput left
  // in the spring.
  EXPECT_TRUE(h.Get<TCheckBox>("ChbGeschliffen").isChecked());
  EXPECT_FALSE(h.Get<TCheckBox>("ChbDauerfest").isChecked());
  EXPECT_FALSE(spring.Modified);  // showing changes nothing

  h.Form.ShowPage(1);
  // Right and left winding are exclusive: ticking right unticks left and clears the WindLinks flag
  // in the spring.
  QTest::mouseClick(&rechts, Qt::LeftButton);
  EXPECT_TRUE(rechts.isChecked());
  EXPECT_FALSE(links.isChecked());
  EXPECT_FALSE(spring.Flag(Cell::WindLinks));
  EXPECT_TRUE(spring.Modified);
  // Clicking the ticked box unticks it; the other follows.
  QTest::mouseClick(&rechts, Qt::LeftButton);
  EXPECT_TRUE(links.isChecked());
  EXPECT_TRUE(spring.Flag(Cell::WindLinks));
}

TEST(CompressionForm, MessagesExplainTheSelectedLineAndDynamicValuesHideForStaticSprings) {
  TDruckFeder spring;
  TCompressionPreInput in = StandardInput();
  // By dimensions, d = 1.5 and n = 1.5 yield at least two messages (asserted below), so row 1
  // exists. The title stays empty until a row is selected.
  in.NachBaumass = true;
  in.d = 1.5;
  in.n = 1.5;
  AcceptCompressionPreInput(spring, in);
  ASSERT_GE(spring.Meldungen.size(), 2u);
  TCompressionFormHarness h;
  h.Form.ShowFeder(&spring);
  h.Form.ShowPage(2);
  auto& list = h.Get<QListWidget>("LstMeldungen");
  ASSERT_EQ(list.count(), static_cast<int>(spring.Meldungen.size()));
  EXPECT_TRUE(h.Get<QLabel>("LblTitle").text().isEmpty());
  list.setCurrentRow(1);
  // Title and explanation come from the message texts for the selected message's code.
  const int code = spring.Meldungen[1].Code;
  EXPECT_EQ(h.Get<QLabel>("LblTitle").text().toStdString(), MsgTexts().Title(code));
  EXPECT_EQ(h.Get<QLabel>("LblText").text().toStdString(), MsgTexts().Explanation(code));
  EXPECT_FALSE(h.Get<QLabel>("LblText").text().isEmpty());

  // With Dauerfest unset, the panel PnlDynaHide is shown and the dynamic values such as EdtTauk2
  // are hidden. Setting the flag directly does not reach the form, so the spring is shown again
  // before checking the swap.
  EXPECT_TRUE(h.Get<QWidget>("PnlDynaHide").isVisible());
  EXPECT_FALSE(h.Edit("EdtTauk2").isVisible());
  spring.Bool(Cell::Dauerfest).Value = true;
  h.Form.ShowFeder(&spring);
  EXPECT_FALSE(h.Get<QWidget>("PnlDynaHide").isVisible());
  EXPECT_TRUE(h.Edit("EdtTauk2").isVisible());
  ExpectShows(h.Edit("EdtZusatzK"), spring.Val(Cell::k));
}

// The label that names `field`.
QLabel* LabelOf(QWidget& form, const QWidget& field) {
  // Returns the first label whose buddy is the field, or nullptr. The callers dereference the
  // result, so a field without a buddy label crashes the test rather than failing it.
  for (QLabel* label : form.findChildren<QLabel*>())
    if (label->buddy() == &field) return label;
  return nullptr;
}

TEST(CompressionForm, TextsFollowTheLanguage) {
  // The program-wide names (materials, explanations) go back to German after the test.
  struct TGermanAfter {
    ~TGermanAfter() { RefreshProgramTexts(); }
  } germanAfter;
  TDruckFeder spring;
  TCompressionPreInput in = StandardInput();
  in.NachBaumass = true;
  in.d = 1.5;
  in.n = 1.5;
  AcceptCompressionPreInput(spring, in);
  TCompressionFormHarness h;
  h.Form.ShowFeder(&spring);

  // While `english` lives, each layer is refreshed in turn: program-wide texts, the spring's
  // captions, then the form's own texts. Skipping one would leave that layer in German.
  const TProgramLanguage english(LangEnglish);
  RefreshProgramTexts();
  spring.SetCaptions();
  h.Form.SetTexts();
  EXPECT_EQ(h.Form.PageCaption(1), "&Properties");
  EXPECT_EQ(h.Get<QGroupBox>("GrpVorGrade").title(), "Quality grade to EN 15800");
  EXPECT_EQ(h.Get<QGroupBox>("GrpDurchmesser").title(), "Diameters [mm]");
  EXPECT_EQ(h.Get<TCheckBox>("ChbGeschliffen").text(), "Ends ground");
  EXPECT_EQ(LabelOf(h.Form, h.Edit("EdtBeiwert"))->text(), "Factor k");
  EXPECT_EQ(LabelOf(h.Form, h.Edit("EdtR"))->toolTip(), "Spring rate");
  EXPECT_TRUE(h.Get<TComboBox>("CmbWerkstoff").currentText().startsWith("Spring steel wire"));
  auto& list = h.Get<QListWidget>("LstMeldungen");
  ASSERT_EQ(list.count(), static_cast<int>(spring.Meldungen.size()));
  EXPECT_EQ(list.item(0)->text().toStdString(), spring.Meldungen[0].Text);

  // The pre-input step's message boxes speak English too.
  h.Form.ShowPage(0);
  // Clearing the material makes the pre-input step refuse with the material message, now in
  // English.
  TLstWerkstoff::SelectIn(&h.Get<TComboBox>("CmbVorWerkstoff"), nullptr);
  h.Form.CalculatePage();
  ASSERT_EQ(h.Messages.size(), 1u);
  EXPECT_EQ(h.Messages[0].Caption, "Input");
  EXPECT_EQ(h.Messages[0].Text, "Please select a material.");
}

TEST(CompressionForm, ANumberTooWideForItsFieldIsShownWhole) {
  // A heavy spring's wire weight in g with three decimals has more digits than a field holds.
  TCompressionFormHarness h;
  h.DesignStandardSpring();
  TNumEdit& weight = h.Edit("EdtDrahtgewicht");
  const int usual = weight.width();
  // The value 49600.125 needs more room than the usual width. processEvents lets the layout apply
  // before the field must be at least the text's advance plus 8 pixels.
  h.Spring.Float(Cell::mDraht).Value = 49600.125;
  h.Spring.WriteControls();
  QApplication::processEvents();
  EXPECT_EQ(weight.text(), Typed("49600,125"));
  EXPECT_GE(weight.width(), weight.fontMetrics().horizontalAdvance(weight.text()) + 8);
  // Back to a short number, back to the common width.
  h.Spring.Float(Cell::mDraht).Value = 10.4;
  h.Spring.WriteControls();
  QApplication::processEvents();
  EXPECT_EQ(weight.width(), usual);
}

TEST(CompressionForm, FieldStatesFollowGivenFlags) {
  TCompressionFormHarness h;
  h.DesignStandardSpring();
  // Given inputs are editable, results read-only; nt-n may always be corrected.
  for (const char* input : {"EdtDe", "EdtF2", "EdtS2", "EdtL0", "EdtNtMinusN"}) {
    EXPECT_FALSE(h.Edit(input).isReadOnly()) << input;
    EXPECT_FALSE(IsSilver(h.Edit(input))) << input;
  }
  // Computed results, including n and the tolerance EdtAbwDi, are read-only and silver.
  for (const char* result : {"EdtDi", "EdtR", "EdtN", "EdtFn", "EdtAbwDi", "EdtSa", "EdtTau2"}) {
    EXPECT_TRUE(h.Edit(result).isReadOnly()) << result;
    EXPECT_TRUE(IsSilver(h.Edit(result))) << result;
  }
  // After the design the form is on page 1 and reports help context 1002.
  EXPECT_EQ(h.Form.HelpContext(), 1002);
}

}  // namespace

}  // namespace dodovir::test
