// In-memory stand-ins for the form controls, so model tests can watch what the model does.
#pragma once

#include <functional>
#include <string>

#include "model/Controls.h"
#include "model/StringList.h"

namespace dodovir::test {

class TFakeNumEdit : public INumEdit {
public:
  double FloatValue() const override { return Value; }
  void SetFloatValue(double value) override { Value = value; }
  bool ReadOnly() const override { return IsReadOnly; }
  void SetReadOnly(bool readOnly) override { IsReadOnly = readOnly; }
  void SetColor(TControlColor color) override { Color = color; }
  void SetModified(bool modified) override { Modified = modified; }

  double Value = 0;
  bool IsReadOnly = false;
  TControlColor Color = TControlColor::Window;
  bool Modified = false;
};

class TFakeTextEdit : public ITextEdit {
public:
  std::string Text() const override { return Value; }
  void SetText(const std::string& text) override { Value = text; }
  bool ReadOnly() const override { return IsReadOnly; }
  void SetModified(bool modified) override { Modified = modified; }

  std::string Value;
  bool IsReadOnly = false;
  bool Modified = false;
};

// Counts clicks and runs an optional handler, as a real box runs its OnClick.
class TFakeCheckBox : public ICheckBox {
public:
  bool Checked() const override { return Value; }
  void SetChecked(bool checked) override { Value = checked; }
  void Click() override {
    ++Clicks;
    if (OnClick) OnClick();
  }

  bool Value = false;
  int Clicks = 0;
  std::function<void()> OnClick;
};

class TFakeRadioButton : public IRadioButton {
public:
  bool Checked() const override { return Value; }
  void SetChecked(bool checked) override { Value = checked; }

  bool Value = false;
};

// Like a real drop-down, an index outside the items selects nothing.
class TFakeComboBox : public IComboBox {
public:
  IStringList& Items() override { return List; }
  int ItemIndex() const override { return Index; }
  void SetItemIndex(int index) override {
    ++SetCalls;
    Index = index >= 0 && index < List.Count() ? index : -1;
  }

  TStringList List;
  int Index = -1;
  int SetCalls = 0;  // shows whether the model touched the selection at all
};

}  // namespace dodovir::test
