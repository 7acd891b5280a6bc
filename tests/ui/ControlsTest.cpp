// The small control widgets seen through the model's interfaces, as the cells use them.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "model/LinkList.h"
#include "ui/Controls.h"

namespace dodovir::test {

namespace {

TEST(ControlsTest, ComboItemsKeepTheirRecords) {
  TListNode first, second;
  TComboBox combo;
  IComboBox& box = combo;
  box.Items().Add("Federstahldraht", &first);
  box.Items().Add("Öse", &second);
  box.Items().Add("ohne", nullptr);
  ASSERT_EQ(box.Items().Count(), 3);
  EXPECT_EQ(box.Items().TextAt(1), "Öse");
  EXPECT_EQ(box.Items().ObjectAt(0), &first);
  EXPECT_EQ(box.Items().ObjectAt(1), &second);
  EXPECT_EQ(box.Items().ObjectAt(2), nullptr);
  EXPECT_EQ(box.Items().ObjectAt(3), nullptr);
  EXPECT_EQ(box.Items().TextAt(-1), "");

  box.SetItemIndex(1);
  EXPECT_EQ(box.ItemIndex(), 1);
  box.SetItemIndex(7);
  EXPECT_EQ(box.ItemIndex(), -1);
  box.Items().Clear();
  EXPECT_EQ(box.Items().Count(), 0);
  EXPECT_EQ(box.ItemIndex(), -1);
}

TEST(ControlsTest, CheckBoxClickRunsTheClickHandler) {
  TCheckBox check;
  QSignalSpy clicked(&check, &QCheckBox::clicked);
  ICheckBox& box = check;
  box.SetChecked(true);
  EXPECT_EQ(clicked.count(), 0);  // setting the value is no click
  // The model writes a value and then runs the handlers: the value must stay as written.
  box.Click();
  EXPECT_TRUE(box.Checked());
  ASSERT_EQ(clicked.count(), 1);
  EXPECT_TRUE(clicked.front().front().toBool());
}

TEST(ControlsTest, TextEditAndRadioButton) {
  TTextEdit edit;
  ITextEdit& text = edit;
  text.SetText("Zugfeder Ø 2 – µ");
  EXPECT_EQ(text.Text(), "Zugfeder Ø 2 – µ");
  text.SetModified(true);
  EXPECT_TRUE(edit.isModified());

  TRadioButton radio;
  IRadioButton& button = radio;
  button.SetChecked(true);
  EXPECT_TRUE(button.Checked());
}

}  // namespace

}  // namespace dodovir::test
