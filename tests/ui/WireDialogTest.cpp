// The wire diameter dialog: the DIN 2076 choices around d, the refusal without a choice, and the
// chosen diameter taken as the given d of a recalculated spring.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "CompressionFormHarness.h"
#include "calc/common/Adjustments.h"
#include "model/StringList.h"
#include "ui/WireDialog.h"

namespace dodovir::test {

namespace {

// Child finds a widget by its object name and throws a runtime_error carrying that name when none
// matches, so a renamed control fails the test loudly.
template <typename T>
T& Child(QWidget& parent, const char* name) {
  T* widget = parent.findChild<T*>(QString::fromLatin1(name));
  if (widget == nullptr) throw std::runtime_error(name);
  return *widget;
}

// Chooses the item that stands for `d` and presses "OK".
void ChooseAndConfirm(QDialog& dialog, double d) {
  auto& list = Child<TComboBox>(dialog, "CmbD");
  // Items are compared with == on the parsed value, so only an exact match is chosen; the loop
  // does not stop, so with several matches the last one wins.
  for (int i = 0; i < list.count(); ++i)
    if (StandardWireChoiceValue(list.itemText(i).toStdString()) == d) list.setCurrentIndex(i);
  // This ASSERT returns only from the helper, so when no item matches, OK is never pressed.
  ASSERT_NE(list.currentIndex(), -1) << "no item " << d;
  QTest::mouseClick(&Child<QPushButton>(dialog, "BtnOK"), Qt::LeftButton);
}

TEST(WireDialog, OffersTheStandardDiametersAroundDAndRefusesOkWithoutAChoice) {
  TCompressionFormHarness h;
  h.DesignStandardSpring();
  const double d = h.Spring.Val(Cell::d);
  TFrmDrahtPass dialog(&h.Form);
  dialog.ShowFeder(&h.Spring);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Drahtdurchmesser nach DIN 2076");
  ExpectShows(Child<TNumEdit>(dialog, "EdtD"), d);
  EXPECT_TRUE(Child<TNumEdit>(dialog, "EdtD").isReadOnly());

  TStringList expected;
  // The expected texts are built with the same decimal separator the edits use, so the items can
  // be compared as plain strings.
  StandardWireChoices(h.Spring, expected, TNumEdit::DecimalSeparator().at(0).toLatin1());
  auto& list = Child<TComboBox>(dialog, "CmbD");
  ASSERT_GT(expected.Count(), 0);
  ASSERT_EQ(list.count(), expected.Count());
  for (int i = 0; i < list.count(); ++i)
    EXPECT_EQ(list.itemText(i).toStdString(), expected.TextAt(i));
  // No item is preselected, which is why the OK press below meets the refusal.
  EXPECT_EQ(list.currentIndex(), -1);

  // Earlier messages are dropped so that only the refusal is counted.
  h.Messages.clear();
  QTest::mouseClick(&Child<QPushButton>(dialog, "BtnOK"), Qt::LeftButton);
  ASSERT_EQ(h.Messages.size(), 1u);
  EXPECT_EQ(h.Messages[0].Text, "Bitte wählen Sie einen Drahtdurchmesser aus.");
  EXPECT_EQ(h.Messages[0].Caption, "Drahtdurchmesser nach DIN 2076");
  EXPECT_EQ(h.Messages[0].Icon, TMsgIcon::Information);
  // After the refusal the dialog stays open and the spring keeps its computed d, not marked as
  // given.
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_NE(dialog.result(), QDialog::Accepted);
  EXPECT_DOUBLE_EQ(h.Spring.Val(Cell::d), d);
  EXPECT_FALSE(h.Spring.Given(Cell::d));
}

TEST(WireDialog, SpringWithoutMaterialHasNoChoices) {
  TDruckFeder bare;
  TFrmDrahtPass dialog;
  dialog.ShowFeder(&bare);
  EXPECT_EQ(Child<TComboBox>(dialog, "CmbD").count(), 0);
}

TEST(WireDialog, NextStandardDiameterAfterThePreInputBecomesTheGivenD) {
  TCompressionFormHarness h;
  TDruckFeder core;
  AcceptCompressionPreInput(core, StandardInput());
  const double next = NextStandardWire(core);
  ASSERT_GT(next, core.Val(Cell::d));
  // The wire dialog takes the next diameter; the coil dialog that follows is closed.
  h.AnswerDialog = [next](QDialog& dialog) {
    // Only the wire dialog is answered; every other dialog, the coil dialog included, is rejected.
    if (dialog.objectName() != "FrmDrahtPass") return int{QDialog::Rejected};
    dialog.show();
    ChooseAndConfirm(dialog, next);
    return dialog.result();
  };
  h.DesignStandardSpring();
  EXPECT_EQ(h.Dialogs, (std::vector<QString>{"FrmDrahtPass", "FrmWindPass"}));

  // The reference spring takes the same diameter directly, and both springs must then agree in
  // every value, including R.
  ApplyStandardWire(core, next);
  ExpectSameSpring(h.Spring, core);
  EXPECT_DOUBLE_EQ(h.Spring.Val(Cell::d), next);
  EXPECT_TRUE(h.Spring.Given(Cell::d));
  TNumEdit& d = h.Edit("EdtDDraht");
  // A given d is shown in an editable edit without the silver look.
  EXPECT_FALSE(d.isReadOnly());
  EXPECT_FALSE(IsSilver(d));
  ExpectShows(d, next);
  ExpectShows(h.Edit("EdtR"), core.Val(Cell::R));
}

}  // namespace

}  // namespace dodovir::test
