// The copy rules between quantity cells and the form controls they may be linked to.
#include "model/Cells.h"

#include "model/Controls.h"
#include "model/Eyes.h"
#include "model/Materials.h"

namespace dodovir {

// --- TFloatCtrl -------------------------------------------------------------------------------

void TFloatCtrl::ReadControl() {
  // A read-only edit shows a result; reading it back would only round the value.
  if (Edit == nullptr || Edit->ReadOnly()) return;
  // The read-only test is what ties UpdateEditState to reading: a cell that is not Given has a
  // read-only edit, so its computed value is never overwritten from the form. After taking the
  // value, the edit's modified mark is cleared.
  Value = Edit->FloatValue();
  Edit->SetModified(false);
}

void TFloatCtrl::WriteControl() {
  if (Edit != nullptr) Edit->SetFloatValue(Value);
}

// Linking shows the cell's current value at once. Passing nullptr unlinks, and later reads and
// writes are then ignored.
void TFloatCtrl::LinkControl(INumEdit* edit) {
  Edit = edit;
  WriteControl();
}

void TFloatCtrl::SetValue(double value) {
  // Every change of the value goes straight to the linked edit, so form and cell stay in step.
  Value = value;
  WriteControl();
}

void TFloatCtrl::UpdateEditState() {
  if (Edit == nullptr) return;
  // Given decides both editability and colour. Marking a cell not Given therefore also stops
  // ReadControl from taking its edit.
  Edit->SetReadOnly(!Given);
  Edit->SetColor(Given ? TControlColor::Window : TControlColor::Silver);
}

// --- TStringCtrl ------------------------------------------------------------------------------

void TStringCtrl::ReadControl() {
  // The same rule as the numeric cell: a read-only text edit is never read back.
  if (Edit == nullptr || Edit->ReadOnly()) return;
  Text = Edit->Text();
  Edit->SetModified(false);
}

void TStringCtrl::WriteControl() {
  if (Edit != nullptr) Edit->SetText(Text);
}

void TStringCtrl::LinkControl(ITextEdit* edit) {
  Edit = edit;
  WriteControl();
}

// --- TWSCtrl ----------------------------------------------------------------------------------

void TWSCtrl::ReadControl() {
  // The material becomes whatever item the combo box has selected, as TLstWerkstoff::ItemAt
  // resolves it.
  if (ComboBox != nullptr) TakeSelection(*ComboBox);
}

void TWSCtrl::WriteControl() {
  // Selects the combo item that stands for the cell's material.
  if (ComboBox != nullptr) TLstWerkstoff::SelectIn(ComboBox, Werkstoff);
}

void TWSCtrl::LinkControl(IComboBox* combo) {
  ComboBox = combo;
  WriteControl();
}

void TWSCtrl::TakeSelection(IComboBox& combo) {
  Werkstoff = TLstWerkstoff::ItemAt(combo.Items(), combo.ItemIndex());
}

// --- TBoolCtrl --------------------------------------------------------------------------------

void TBoolCtrl::ReadControl() {
  if (CheckBox != nullptr) Value = CheckBox->Checked();
}

void TBoolCtrl::WriteControl() {
  if (CheckBox == nullptr) return;
  CheckBox->SetChecked(Value);
  // The box is set first and the handler runs after it, so dependent controls see the new state.
  CheckBox->Click();
}

void TBoolCtrl::LinkControl(ICheckBox* box) {
  CheckBox = box;
  WriteControl();
}

// --- TGGradCtrl -------------------------------------------------------------------------------

void TGGradCtrl::ReadControl() { ReadFrom(Radio1, Radio2, Radio3); }

void TGGradCtrl::WriteControl() { WriteTo(Radio1, Radio2, Radio3); }

// All three buttons are stored before the grade is shown, so WriteTo reaches each linked button.
void TGGradCtrl::LinkControl(IRadioButton* r1, IRadioButton* r2, IRadioButton* r3) {
  Radio1 = r1;
  Radio2 = r2;
  Radio3 = r3;
  WriteControl();
}

void TGGradCtrl::ReadFrom(IRadioButton* r1, IRadioButton* r2, IRadioButton* r3) {
  IRadioButton* const radios[] = {r1, r2, r3};
  for (int i = 0; i < 3; ++i) {
    // No break: with buttons 1 and 3 both checked, the grade ends as 3. Unlinked (null) buttons
    // are skipped.
    if (radios[i] != nullptr && radios[i]->Checked()) Grade = i + 1;
  }
}

void TGGradCtrl::WriteTo(IRadioButton* r1, IRadioButton* r2, IRadioButton* r3) const {
  // A grade outside 1..3 (a file may hold one) leaves every button unchecked.
  IRadioButton* const radios[] = {r1, r2, r3};
  for (int i = 0; i < 3; ++i) {
    // Every linked button is set, not only the matching one. Grade 2 checks button 2 and clears
    // buttons 1 and 3.
    if (radios[i] != nullptr) radios[i]->SetChecked(Grade == i + 1);
  }
}

// --- TOeseCtrl --------------------------------------------------------------------------------

void TOeseCtrl::ReadControl() {
  if (ComboBox != nullptr) TakeSelection(*ComboBox);
}

void TOeseCtrl::WriteControl() {
  if (ComboBox != nullptr) TLstOese::SelectIn(ComboBox, Oese);
}

void TOeseCtrl::LinkControl(IComboBox* combo) {
  ComboBox = combo;
  WriteControl();
}

void TOeseCtrl::TakeSelection(IComboBox& combo) {
  // The eye becomes whatever item the combo box has selected, as TLstOese::ItemAt resolves it.
  Oese = TLstOese::ItemAt(combo.Items(), combo.ItemIndex());
}

}  // namespace dodovir
