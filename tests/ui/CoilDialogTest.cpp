// The coil adjustment dialog on a compression spring shown in its form: fields by spring type,
// repeated recalculation with fixed coils, the coil list and the command's entry point.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "CompressionFormHarness.h"
#include "calc/common/Adjustments.h"
#include "calc/common/WireDiameters.h"
#include "model/StringList.h"
#include "ui/CoilDialog.h"

namespace dodovir::test {

namespace {

template <typename T>
T& Child(QWidget& parent, const char* name) {
  T* widget = parent.findChild<T*>(QString::fromLatin1(name));
  if (widget == nullptr) throw std::runtime_error(name);
  return *widget;
}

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

}  // namespace

}  // namespace dodovir::test
