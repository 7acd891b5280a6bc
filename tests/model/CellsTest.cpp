// The forms keep no values of their own, so every copy rule between cell and control is held here.
#include "model/Cells.h"

#include <gtest/gtest.h>

#include "FakeControls.h"
#include "model/Eyes.h"
#include "model/Materials.h"

namespace dodovir {
namespace {

using test::TFakeCheckBox;
using test::TFakeComboBox;
using test::TFakeNumEdit;
using test::TFakeRadioButton;
using test::TFakeTextEdit;

// ReadControl copies the edit's number into the cell only while the edit is writable, and then
// clears the edit's Modified flag. A read-only edit leaves both the cell value and the flag as
// they were.
TEST(Cells, FloatReadsOnlyAnEditableEdit) {
  TFakeNumEdit edit;
  TFloatCtrl cell;
  cell.LinkControl(&edit);
  cell.Value = 1.5;

  edit.Value = 7;
  edit.Modified = true;
  edit.IsReadOnly = true;
  cell.ReadControl();
  EXPECT_EQ(cell.Value, 1.5);  // a shown result is not read back
  EXPECT_TRUE(edit.Modified);

  edit.IsReadOnly = false;
  cell.ReadControl();
  EXPECT_EQ(cell.Value, 7);
  EXPECT_FALSE(edit.Modified);
}

// LinkControl pushes the cell's current value into the edit at once, so 99 becomes 2.5. SetValue
// both stores the new value and shows it.
TEST(Cells, FloatShowsItsValueOnLinkAndSetValue) {
  TFakeNumEdit edit;
  edit.Value = 99;
  TFloatCtrl cell;
  cell.Value = 2.5;
  cell.LinkControl(&edit);
  EXPECT_EQ(edit.Value, 2.5);
  cell.SetValue(4);
  EXPECT_EQ(edit.Value, 4);
}

// With no linked control, every read, write and edit-state call does nothing and keeps the cell's
// value, while SetValue still stores 5. Flag, grade and material cells behave the same way.
TEST(Cells, CellsWithoutControlIgnoreReadAndWrite) {
  TFloatCtrl number;
  number.Value = 3;
  number.ReadControl();
  number.WriteControl();
  number.UpdateEditState();
  number.SetValue(5);
  EXPECT_EQ(number.Value, 5);

  TBoolCtrl flag;
  flag.Value = true;
  flag.ReadControl();
  flag.WriteControl();
  EXPECT_TRUE(flag.Value);

  TGGradCtrl grade;
  grade.Grade = 3;
  grade.ReadControl();
  grade.WriteControl();
  EXPECT_EQ(grade.Grade, 3);

  TWSCtrl material;
  TWerkstoff steel;
  material.Werkstoff = &steel;
  material.ReadControl();
  material.WriteControl();
  EXPECT_EQ(material.Werkstoff, &steel);
}

// A cell that is not Given is shown as a computed result, with a read-only edit on a silver
// background. A given cell is editable on the normal window colour.
TEST(Cells, UpdateEditStateFollowsGiven) {
  TFakeNumEdit edit;
  TFloatCtrl cell;
  cell.LinkControl(&edit);

  cell.Given = false;
  cell.UpdateEditState();
  EXPECT_TRUE(edit.IsReadOnly);
  EXPECT_EQ(edit.Color, TControlColor::Silver);

  cell.Given = true;
  cell.UpdateEditState();
  EXPECT_FALSE(edit.IsReadOnly);
  EXPECT_EQ(edit.Color, TControlColor::Window);
}

// Text cells keep the number-cell rules: linking shows the text, a read-only edit is not read
// back, and an editable edit is copied and its Modified flag cleared.
TEST(Cells, StringReadsOnlyAnEditableEdit) {
  TFakeTextEdit edit;
  TStringCtrl cell;
  cell.Text = "20";
  cell.LinkControl(&edit);
  EXPECT_EQ(edit.Value, "20");

  edit.Value = "80";
  edit.IsReadOnly = true;
  cell.ReadControl();
  EXPECT_EQ(cell.Text, "20");

  edit.IsReadOnly = false;
  edit.Modified = true;
  cell.ReadControl();
  EXPECT_EQ(cell.Text, "80");
  EXPECT_FALSE(edit.Modified);
}

// Writing a check box sets Checked first and then calls Click, so the OnClick handler, which
// captures by reference, sees true rather than the old state. ReadControl only reads Checked and
// fires no click, so Clicks stays 1.
TEST(Cells, BoolWriteRunsTheClickHandlerAfterSettingTheState) {
  TFakeCheckBox box;
  bool stateSeenByHandler = false;
  box.OnClick = [&] { stateSeenByHandler = box.Value; };
  TBoolCtrl cell;
  cell.Value = true;
  cell.LinkControl(&box);
  EXPECT_TRUE(box.Value);
  EXPECT_EQ(box.Clicks, 1);
  EXPECT_TRUE(stateSeenByHandler);  // dependent controls see the new state

  box.Value = false;
  cell.ReadControl();
  EXPECT_FALSE(cell.Value);
  EXPECT_EQ(box.Clicks, 1);  // reading does not click
}

// ReadFrom visits the three buttons in order, and each checked one overwrites Grade with its
// position 1..3, so the last checked button wins. For example, {true,false,true} starting from 2
// gives 3. With none checked, the previous Grade stays.
TEST(Cells, GradeReadTakesTheLastCheckedButtonAndKeepsItWhenNoneIs) {
  struct TCase {
    bool Checked[3];
    int Before;
    int Expected;
  };
  const TCase cases[] = {
      {{false, false, false}, 3, 3},  // none checked keeps the grade
      {{true, false, false}, 2, 1},
      {{false, true, false}, 3, 2},
      {{false, false, true}, 1, 3},
      {{true, false, true}, 2, 3},  // a later checked button overrides an earlier one
      {{true, true, false}, 3, 2},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Checked[0] << c.Checked[1] << c.Checked[2]);
    TFakeRadioButton r[3];
    for (int i = 0; i < 3; ++i) r[i].Value = c.Checked[i];
    TGGradCtrl cell;
    cell.Grade = c.Before;
    cell.ReadFrom(&r[0], &r[1], &r[2]);
    EXPECT_EQ(cell.Grade, c.Expected);
  }
}

// Writing checks exactly the button whose position equals Grade and unchecks the others. Linking
// with the default grade 2 therefore clears r1 and r3 and checks r2, and grade 7 leaves all three
// unchecked.
TEST(Cells, GradeWriteChecksExactlyItsButton) {
  TFakeRadioButton r1, r2, r3;
  r1.Value = true;
  r3.Value = true;
  TGGradCtrl cell;  // grade 2 by default
  cell.LinkControl(&r1, &r2, &r3);
  EXPECT_FALSE(r1.Value);
  EXPECT_TRUE(r2.Value);
  EXPECT_FALSE(r3.Value);

  cell.Grade = 7;  // a file may hold any integer
  cell.WriteControl();
  EXPECT_FALSE(r1.Value || r2.Value || r3.Value);

  cell.Grade = 1;
  // A null button is skipped, and the buttons that are present are still set: r1 checked, r3
  // cleared.
  cell.WriteTo(&r1, nullptr, &r3);  // a missing button is skipped
  EXPECT_TRUE(r1.Value);
  EXPECT_FALSE(r3.Value);
}

// Material and eye cells select by record, never by position or text.
TEST(Cells, MaterialCellSelectsByObject) {
  TWerkstoff a, b, absent;
  TFakeComboBox combo;
  combo.List.Add("A", &a);
  combo.List.Add("B", &b);

  // The combo is searched for the item whose object is the cell's record. b is the second item, so
  // the index is 1, and a record that is not in the list gives -1.
  TWSCtrl cell;
  cell.Werkstoff = &b;
  cell.LinkControl(&combo);
  EXPECT_EQ(combo.Index, 1);

  cell.Werkstoff = &absent;
  cell.WriteControl();
  EXPECT_EQ(combo.Index, -1);

  // Reading maps the selected index back to its object, and index -1 yields a null record.
  combo.Index = 0;
  cell.ReadControl();
  EXPECT_EQ(cell.Werkstoff, &a);
  combo.Index = -1;
  cell.ReadControl();
  EXPECT_EQ(cell.Werkstoff, nullptr);
}

// TakeSelection copies the record selected in some other combo but does not link to it, so
// ComboBox stays null for both cell kinds.
TEST(Cells, TakeSelectionReadsAnotherComboWithoutLinkingIt) {
  TWerkstoff a;
  TFakeComboBox other;
  other.List.Add("A", &a);
  other.Index = 0;
  TWSCtrl cell;
  cell.TakeSelection(other);
  EXPECT_EQ(cell.Werkstoff, &a);
  EXPECT_EQ(cell.ComboBox, nullptr);

  TOese eye;
  TFakeComboBox eyes;
  eyes.List.Add("Öse", &eye);
  eyes.Index = 0;
  TOeseCtrl eyeCell;
  eyeCell.TakeSelection(eyes);
  EXPECT_EQ(eyeCell.Oese, &eye);
  EXPECT_EQ(eyeCell.ComboBox, nullptr);
}

// Eye cells follow the material rules: a null Oese writes index -1, and reading index 0 yields the
// first record.
TEST(Cells, EyeCellSelectsByObject) {
  TOese first, second;
  TFakeComboBox combo;
  combo.List.Add("1", &first);
  combo.List.Add("2", &second);

  TOeseCtrl cell;
  cell.Oese = &second;
  cell.LinkControl(&combo);
  EXPECT_EQ(combo.Index, 1);
  cell.Oese = nullptr;
  cell.WriteControl();
  EXPECT_EQ(combo.Index, -1);

  combo.Index = 0;
  cell.ReadControl();
  EXPECT_EQ(cell.Oese, &first);
}

}  // namespace
}  // namespace dodovir
