// What the model asks of a form's controls. The desktop program implements these with widgets,
// the tests with small fakes; the model never knows a widget.
#pragma once

#include <string>

namespace dodovir {

class TListNode;

enum class TControlColor { Window, Silver };

// A list of texts, each with an optional record (a material, an eye shape) as its object.
class IStringList {
public:
  virtual ~IStringList() = default;
  virtual void Clear() = 0;
  virtual void Add(const std::string& text, TListNode* object) = 0;
  virtual int Count() const = 0;
  virtual std::string TextAt(int index) const = 0;
  virtual TListNode* ObjectAt(int index) const = 0;
};

// A drop-down list: items and the selected item (-1 for none).
class IComboBox {
public:
  virtual ~IComboBox() = default;
  virtual IStringList& Items() = 0;
  virtual int ItemIndex() const = 0;
  virtual void SetItemIndex(int index) = 0;
};

// The numeric edit field.
class INumEdit {
public:
  virtual ~INumEdit() = default;
  virtual double FloatValue() const = 0;
  virtual void SetFloatValue(double value) = 0;
  virtual bool ReadOnly() const = 0;
  virtual void SetReadOnly(bool readOnly) = 0;
  virtual void SetColor(TControlColor color) = 0;
  virtual void SetModified(bool modified) = 0;
};

class ITextEdit {
public:
  virtual ~ITextEdit() = default;
  virtual std::string Text() const = 0;
  virtual void SetText(const std::string& text) = 0;
  virtual bool ReadOnly() const = 0;
  virtual void SetModified(bool modified) = 0;
};

class ICheckBox {
public:
  virtual ~ICheckBox() = default;
  virtual bool Checked() const = 0;
  virtual void SetChecked(bool checked) = 0;
  // Runs the box's click handler, if it has one, so that dependent controls follow.
  virtual void Click() = 0;
};

class IRadioButton {
public:
  virtual ~IRadioButton() = default;
  virtual bool Checked() const = 0;
  virtual void SetChecked(bool checked) = 0;
};

}  // namespace dodovir
