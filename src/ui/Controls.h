// The widgets behind the model's control interfaces for drop-down lists, check boxes, radio
// buttons and text fields, so that cells can show and read their values.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "model/Controls.h"

namespace dodovir {

// The combo's items seen as the model's string list; each item keeps its record as item data.
class TComboItems : public IStringList {
public:
  explicit TComboItems(QComboBox& combo) : Combo_(combo) {}
  void Clear() override;
  void Add(const std::string& text, TListNode* object) override;
  int Count() const override;
  std::string TextAt(int index) const override;
  TListNode* ObjectAt(int index) const override;

private:
  QComboBox& Combo_;
};

class TComboBox : public QComboBox, public IComboBox {
  Q_OBJECT

public:
  explicit TComboBox(QWidget* parent = nullptr);
  IStringList& Items() override { return Items_; }
  int ItemIndex() const override { return currentIndex(); }
  void SetItemIndex(int index) override;

private:
  TComboItems Items_;
};

class TCheckBox : public QCheckBox, public ICheckBox {
  Q_OBJECT

public:
  explicit TCheckBox(QWidget* parent = nullptr) : QCheckBox(parent) {}
  explicit TCheckBox(const QString& text, QWidget* parent = nullptr) : QCheckBox(text, parent) {}
  bool Checked() const override { return isChecked(); }
  void SetChecked(bool checked) override { setChecked(checked); }
  // Runs the click handlers without changing the box: the model calls it after SetChecked so that
  // dependent controls follow the value it just wrote (a real click would undo that value).
  void Click() override { emit clicked(isChecked()); }
};

class TRadioButton : public QRadioButton, public IRadioButton {
  Q_OBJECT

public:
  explicit TRadioButton(QWidget* parent = nullptr) : QRadioButton(parent) {}
  explicit TRadioButton(const QString& text, QWidget* parent = nullptr)
      : QRadioButton(text, parent) {}
  bool Checked() const override { return isChecked(); }
  void SetChecked(bool checked) override { setChecked(checked); }
};

class TTextEdit : public QLineEdit, public ITextEdit {
  Q_OBJECT

public:
  explicit TTextEdit(QWidget* parent = nullptr) : QLineEdit(parent) {}
  std::string Text() const override { return text().toStdString(); }
  void SetText(const std::string& text) override { setText(QString::fromStdString(text)); }
  bool ReadOnly() const override { return isReadOnly(); }
  void SetModified(bool modified) override { setModified(modified); }
};

}  // namespace dodovir
