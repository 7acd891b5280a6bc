// The coil adjustment dialog: its fields by spring type, repeated recalculation with fixed
// coils, the coil list, the eye position of tension springs and the leg position of torsion
// springs that follow n and set it, and the command's entry point.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "CompressionFormHarness.h"
#include "TorsionFormHarness.h"
#include "calc/common/Adjustments.h"
#include "calc/common/WireDiameters.h"
#include "calc/tension/TensionPreInput.h"
#include "calc/tension/TensionSpring.h"
#include "model/Eyes.h"
#include "model/StringList.h"
#include "ui/CoilDialog.h"

namespace dodovir::test {

namespace {

TEST(CoilDialog, CompressionSpringOffersCoilsAndEndCoilsButNoAngle) {
  TCompressionFormHarness h;
  h.DesignStandardSpring();
  TFrmWindPass dialog(&h.Form);
  dialog.ShowFeder(&h.Spring);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Windungsanpassung");
  EXPECT_EQ(Child<QLabel>(dialog, "LblTitel").text(), "R, F, s werden angeglichen!");
  ExpectShows(Child<TNumEdit>(dialog, "EdtN"), h.Spring.Val(Cell::n));
  EXPECT_DOUBLE_EQ(dialog.StartN(), h.Spring.Val(Cell::n));
  auto& ntMinusN = Child<TNumEdit>(dialog, "EdtNtMinusN");
  EXPECT_FALSE(ntMinusN.isReadOnly());
  ExpectShows(ntMinusN, 2);
  auto& angle = Child<TNumEdit>(dialog, "EdtWinkel");
  EXPECT_FALSE(angle.isEnabled());
  EXPECT_TRUE(angle.text().isEmpty());

  // The list holds the quarter steps around n, as the core lists them, none chosen.
  TStringList expected;
  CoilNumberChoices(expected, h.Spring.Val(Cell::n), TNumEdit::DecimalSeparator().at(0).toLatin1());
  auto& list = Child<TComboBox>(dialog, "CmbN");
  ASSERT_EQ(list.count(), expected.Count());
  for (int i = 0; i < list.count(); ++i)
    EXPECT_EQ(list.itemText(i).toStdString(), expected.TextAt(i));
  EXPECT_EQ(list.currentIndex(), -1);
}

TEST(CoilDialog, BerechnenRecalculatesWithFixedCoilsAndTheFormFollows) {
  TCompressionFormHarness h;
  h.DesignStandardSpring();
  TDruckFeder core;
  AcceptCompressionPreInput(core, StandardInput());

  TFrmWindPass dialog(&h.Form);
  dialog.ShowFeder(&h.Spring);
  dialog.show();
  auto& n = Child<TNumEdit>(dialog, "EdtN");
  // Twice in a row: the second run starts from the first one's spring.
  for (const auto& [typed, coils, ends] :
       {std::tuple{"4", 4.0, "2,5"}, std::tuple{"4,25", 4.25, "2,5"}}) {
    n.clear();
    QTest::keyClicks(&n, Typed(typed));
    auto& ntMinusN = Child<TNumEdit>(dialog, "EdtNtMinusN");
    ntMinusN.clear();
    QTest::keyClicks(&ntMinusN, Typed(ends));
    QTest::mouseClick(&Child<QPushButton>(dialog, "BtnOK"), Qt::LeftButton);

    AdjustCoils(core, coils, 2.5, true);
    ExpectSameSpring(h.Spring, core);
    EXPECT_DOUBLE_EQ(h.Spring.Val(Cell::n), coils);
    EXPECT_DOUBLE_EQ(dialog.StartN(), coils);
    ExpectShows(h.Edit("EdtN"), coils);
    ExpectShows(h.Edit("EdtNt"), coils + 2.5);
    ExpectShows(h.Edit("EdtR"), core.Val(Cell::R));
    EXPECT_TRUE(dialog.isVisible());
  }
  EXPECT_TRUE(dialog.Calculated());
}

TEST(CoilDialog, ChosenCoilNumberSetsNAndTypingClearsTheChoice) {
  TCompressionFormHarness h;
  h.DesignStandardSpring();
  TFrmWindPass dialog(&h.Form);
  dialog.ShowFeder(&h.Spring);
  dialog.show();
  auto& list = Child<TComboBox>(dialog, "CmbN");
  auto& n = Child<TNumEdit>(dialog, "EdtN");
  ASSERT_GE(list.count(), 2);
  list.setCurrentIndex(1);
  emit list.activated(1);
  EXPECT_EQ(n.text(), list.itemText(1));
  EXPECT_EQ(list.currentIndex(), 1);
  QTest::keyClick(&n, Qt::Key_Backspace);
  EXPECT_EQ(list.currentIndex(), -1);
}

TEST(CoilDialog, CommandReportsWhetherTheSpringWasRecalculated) {
  TCompressionFormHarness h;
  h.DesignStandardSpring();
  const double n = h.Spring.Val(Cell::n);
  // Closed at once: nothing changes.
  EXPECT_FALSE(ExecuteCoilAdjustment(h.Spring, &h.Form));
  EXPECT_DOUBLE_EQ(h.Spring.Val(Cell::n), n);

  h.AnswerDialog = [](QDialog& dialog) {
    auto& edit = Child<TNumEdit>(dialog, "EdtN");
    edit.clear();
    QTest::keyClicks(&edit, Typed("6"));
    QTest::mouseClick(&Child<QPushButton>(dialog, "BtnOK"), Qt::LeftButton);
    return int{QDialog::Rejected};
  };
  EXPECT_TRUE(ExecuteCoilAdjustment(h.Spring, &h.Form));
  EXPECT_DOUBLE_EQ(h.Spring.Val(Cell::n), 6);
  ExpectShows(h.Edit("EdtN"), 6);
  // The pre-input page follows too: n is no given input there.
  EXPECT_TRUE(h.Edit("EdtVorN").text().isEmpty());
}

// --- eye and leg position ---------------------------------------------------------------------

// A tension spring designed through the core with eye 1 and eye 2 of the given codes.
void DesignTension(TZugFeder& spring, const char* eye1, const char* eye2) {
  TTensionPreInput in;
  in.Werkstoff = LstWerkstoff().FindByCode("02");
  in.Oese1 = LstOese().FindByCode(eye1);
  in.Oese2 = LstOese().FindByCode(eye2);
  in.De = 20;
  in.F1 = 50;
  in.F2 = 150;
  in.s2 = 20;
  in.L0 = 60;
  ASSERT_TRUE(CheckTensionPreInput(in).Accepted);
  ASSERT_TRUE(AcceptTensionPreInput(spring, in));
}

// Every number of two springs, their given flags and messages.
void ExpectSameCells(const TFeder& shown, const TFeder& core) {
  EXPECT_EQ(shown.GetGivenList(), core.GetGivenList());
  for (int cell = Cell::FirstFloat; cell <= Cell::LastFloat; ++cell)
    EXPECT_DOUBLE_EQ(shown.Val(cell), core.Val(cell)) << "cell " << cell;
  ASSERT_EQ(shown.Meldungen.size(), core.Meldungen.size());
  for (std::size_t i = 0; i < core.Meldungen.size(); ++i)
    EXPECT_EQ(shown.Meldungen[i].Text, core.Meldungen[i].Text);
}

// While alive, the dialogs that ExecDialog runs are answered by `answer`.
class TDialogAnswer {
public:
  explicit TDialogAnswer(std::function<int(QDialog&)> answer) { SetDialogHook(std::move(answer)); }
  ~TDialogAnswer() { SetDialogHook({}); }
  TDialogAnswer(const TDialogAnswer&) = delete;
  TDialogAnswer& operator=(const TDialogAnswer&) = delete;
};

// The edge cases of the position: the field follows n as typed, and a typed position sets the
// coils from the whole coils of the spring's n when the dialog opened.
TEST(CoilDialog, PositionFollowsNAndATypedPositionSetsN) {
  struct TCase {
    const char* Name;
    int Art;
    const char* Eye1;
    const char* Eye2;
    double StartN;
    const char* TypedN;
    double Position;  // shown for the typed n
    const char* TypedPosition;
    double NewN;
  };
  const TCase cases[] = {
      {"two plain eyes", ArtZug, "GD", "GD", 10.25, "10,25", 90, "180", 10.5},
      {"one raised eye", ArtZug, "GDSH", "GD", 10, "10", 90, "0", 9.75},
      {"torsion legs", ArtSchenkel, nullptr, nullptr, 6.25, "6,25", 90, "270", 6.75},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TZugFeder tension;
    TSchenkelFeder torsion;
    TFeder* spring = &torsion;
    if (c.Art == ArtZug) {
      DesignTension(tension, c.Eye1, c.Eye2);
      spring = &tension;
    } else {
      AcceptTorsionPreInput(torsion, StandardTorsionInput());
    }
    spring->Float(Cell::n).Value = c.StartN;
    TFrmWindPass dialog;
    dialog.ShowFeder(spring);
    ShowActive(dialog);
    EXPECT_DOUBLE_EQ(dialog.StartN(), c.StartN);
    auto& n = Child<TNumEdit>(dialog, "EdtN");
    auto& angle = Child<TNumEdit>(dialog, "EdtWinkel");
    auto& list = Child<TComboBox>(dialog, "CmbN");
    auto& ntMinusN = Child<TNumEdit>(dialog, "EdtNtMinusN");
    EXPECT_TRUE(n.hasFocus());
    EXPECT_TRUE(angle.isEnabled());
    EXPECT_FALSE(angle.isReadOnly());
    EXPECT_TRUE(ntMinusN.isReadOnly());
    EXPECT_TRUE(IsSilver(ntMinusN));
    // A torsion spring has no end coils to show.
    EXPECT_EQ(ntMinusN.isEnabled(), c.Art == ArtZug);
    if (c.Art == ArtZug) {
      EXPECT_EQ(Child<QLabel>(dialog, "LblTitel").text(), "R, F, s werden angeglichen!");
      ExpectShows(angle, spring->Val(Cell::Zug::OesenStellung));
    } else {
      EXPECT_EQ(Child<QLabel>(dialog, "LblTitel").text(), "M, F, alpha werden angeglichen!");
      EXPECT_TRUE(ntMinusN.text().isEmpty());
      ExpectShows(angle, spring->Val(Cell::Schenkel::Alpha));
    }

    // A coil number from the list: n takes it, the list keeps it, the position follows.
    ASSERT_GE(list.count(), 2);
    list.setFocus(Qt::MouseFocusReason);
    list.setCurrentIndex(1);
    emit list.activated(1);
    EXPECT_EQ(n.text(), list.itemText(1));
    EXPECT_EQ(list.currentIndex(), 1);
    ExpectShows(angle, EyePositionOf(*spring, n.ValFloat()));

    // Typed n: the list lets go of its choice, the position follows.
    ClickAndType(dialog, "EdtN", c.TypedN);
    EXPECT_EQ(list.currentIndex(), -1);
    ExpectShows(angle, c.Position);

    // A typed position sets n and is not written back while the user types it.
    ClickAndType(dialog, "EdtWinkel", c.TypedPosition);
    ExpectShows(n, c.NewN);
    EXPECT_EQ(angle.text(), Typed(c.TypedPosition));
    // Leaving the field shows the position with its decimal and leaves n alone.
    QTest::mouseClick(&n, Qt::LeftButton);
    EXPECT_EQ(angle.text(), Typed(c.TypedPosition) + TNumEdit::DecimalSeparator() + "0");
    ExpectShows(n, c.NewN);
    // Nothing was calculated.
    EXPECT_DOUBLE_EQ(spring->Val(Cell::n), c.StartN);
  }
}

// One action in the dialog, then "Berechnen".
struct TCoilStep {
  const char* Field;  // "EdtWinkel" or "EdtN"
  const char* Text;
};

// What the core makes of the steps on its own spring: each typed position gives n from the
// coils of the last calculation, as the command line's --eye-position and --leg-position do.
void AdjustAsTheCore(TFeder& core, const std::vector<TCoilStep>& steps) {
  for (const TCoilStep& step : steps) {
    std::string text = step.Text;
    std::replace(text.begin(), text.end(), ',', '.');
    const double value = std::stod(text);
    const double n = std::string(step.Field) == "EdtWinkel"
                         ? CoilsForEyePosition(core, value, core.Val(Cell::n))
                         : value;
    AdjustCoils(core, n, core.Val(Cell::ntMinusN), !core.Given(Cell::d));
  }
}

// Runs the steps in the dialog that ExecuteCoilAdjustment opens; the dialog is then closed.
bool AdjustInTheDialog(TFeder& spring, QWidget* parent, const std::vector<TCoilStep>& steps) {
  std::vector<double> startN;
  TDialogAnswer answer([&](QDialog& dialog) {
    ShowActive(dialog);
    for (const TCoilStep& step : steps) {
      ClickAndType(dialog, step.Field, step.Text);
      QTest::mouseClick(&Child<QPushButton>(dialog, "BtnOK"), Qt::LeftButton);
      EXPECT_TRUE(dialog.isVisible());
      startN.push_back(static_cast<TFrmWindPass&>(dialog).StartN());
    }
    return int{QDialog::Rejected};
  });
  const bool calculated = ExecuteCoilAdjustment(spring, parent);
  // StartN follows every calculation.
  EXPECT_EQ(startN.size(), steps.size());
  if (!startN.empty()) {
    EXPECT_DOUBLE_EQ(startN.back(), spring.Val(Cell::n));
  }
  return calculated;
}

// A position that is no quarter coil gives an n with more digits than the field shows; the
// spring still gets the position typed. A typed n counts as shown.
const std::vector<TCoilStep> PositionSteps = {
    {"EdtWinkel", "100"}, {"EdtN", "7,5"}, {"EdtWinkel", "45"}};

TEST(CoilDialog, TensionSpringByEyePositionRecalculatesAsTheCore) {
  TZugFeder spring;
  TZugFeder core;
  DesignTension(spring, "GDSH", "GD");
  DesignTension(core, "GDSH", "GD");
  QWidget host;
  EXPECT_TRUE(AdjustInTheDialog(spring, &host, PositionSteps));
  AdjustAsTheCore(core, PositionSteps);
  ExpectSameCells(spring, core);
  EXPECT_NEAR(EyePositionOf(spring, spring.Val(Cell::n)), 45, 1e-9);
  EXPECT_NEAR(spring.Val(Cell::Zug::OesenStellung), 45, 1e-9);
}

TEST(CoilDialog, TorsionSpringByLegPositionRecalculatesAsTheCoreAndTheFormFollows) {
  TTorsionFormHarness h;
  h.DesignStandardSpring();
  TSchenkelFeder core;
  AcceptTorsionPreInput(core, StandardTorsionInput());
  h.Form.ShowPage(1);
  h.AnswerDialog = {};
  EXPECT_TRUE(AdjustInTheDialog(h.Spring, &h.Form, PositionSteps));
  AdjustAsTheCore(core, PositionSteps);
  ExpectSameCells(h.Spring, core);
  EXPECT_NEAR(h.Spring.Val(Cell::Schenkel::Alpha), 45, 1e-9);
  ExpectShows(h.Edit("EdtN"), core.Val(Cell::n));
  ExpectShows(h.Edit("EdtDelta"), 45);
  ExpectShows(h.Edit("EdtcMa"), core.Val(Cell::Schenkel::cMa));
  ExpectShows(h.Edit("EdtM2"), core.Val(Cell::M2));
}

}  // namespace

}  // namespace dodovir::test
