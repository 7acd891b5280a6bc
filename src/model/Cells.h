// Quantity cells: each holds one value of a spring and may be linked to one control of a form.
#pragma once

#include <string>

namespace dodovir {

class INumEdit;
class ITextEdit;
class ICheckBox;
class IRadioButton;
class IComboBox;
class TWerkstoff;
class TOese;

class TDataCtrl {
public:
  virtual ~TDataCtrl() = default;
  std::string Symbol;   // short symbol, for example "tau k2"
  std::string Caption;  // translated long name

  // Copy the linked control into the cell / show the cell in the linked control.
  // A cell without a linked control ignores both.
  virtual void ReadControl() {}
  virtual void WriteControl() {}
};

class TFloatCtrl : public TDataCtrl {
public:
  bool Given = false;  // the value is an input of the user
  INumEdit* Edit = nullptr;
  double Value = 0;

  void ReadControl() override;
  void WriteControl() override;
  void LinkControl(INumEdit* edit);
  void SetValue(double value);
  // Read-only and silver when not Given, editable with the window colour when Given.
  void UpdateEditState();
};

class TStringCtrl : public TDataCtrl {
public:
  ITextEdit* Edit = nullptr;
  std::string Text;

  void ReadControl() override;
  void WriteControl() override;
  void LinkControl(ITextEdit* edit);
};

class TWSCtrl : public TDataCtrl {
public:
  IComboBox* ComboBox = nullptr;
  TWerkstoff* Werkstoff = nullptr;

  void ReadControl() override;
  void WriteControl() override;
  void LinkControl(IComboBox* combo);
  // Werkstoff := the selected item of `combo`, without linking it.
  void TakeSelection(IComboBox& combo);
};

class TBoolCtrl : public TDataCtrl {
public:
  ICheckBox* CheckBox = nullptr;
  bool Value = false;

  void ReadControl() override;
  // Also runs the box's click handler, so that dependent controls follow.
  void WriteControl() override;
  void LinkControl(ICheckBox* box);
};

class TGGradCtrl : public TDataCtrl {
public:
  IRadioButton* Radio1 = nullptr;
  IRadioButton* Radio2 = nullptr;
  IRadioButton* Radio3 = nullptr;
  int Grade = 2;

  void ReadControl() override;
  void WriteControl() override;
  void LinkControl(IRadioButton* r1, IRadioButton* r2, IRadioButton* r3);
  // The same on any three radio buttons; a later checked button overrides an earlier one,
  // none checked keeps the grade.
  void ReadFrom(IRadioButton* r1, IRadioButton* r2, IRadioButton* r3);
  void WriteTo(IRadioButton* r1, IRadioButton* r2, IRadioButton* r3) const;
};

class TOeseCtrl : public TDataCtrl {
public:
  IComboBox* ComboBox = nullptr;
  TOese* Oese = nullptr;

  void ReadControl() override;
  void WriteControl() override;
  void LinkControl(IComboBox* combo);
  void TakeSelection(IComboBox& combo);
};

}  // namespace dodovir
