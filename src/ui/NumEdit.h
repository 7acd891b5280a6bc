// The edit field of every number in the forms and dialogs: it filters typed keys so that only a
// well-formed number in the user's notation can be typed, and owns how a value looks on screen.
#pragma once

#include <QLineEdit>

#include "model/Controls.h"

namespace dodovir {

class TNumEdit : public QLineEdit, public INumEdit {
  Q_OBJECT

public:
  explicit TNumEdit(QWidget* parent = nullptr);

  bool PositiveOnly() const { return PositiveOnly_; }
  void SetPositiveOnly(bool positiveOnly) { PositiveOnly_ = positiveOnly; }
  bool EmptyOnZero() const { return EmptyOnZero_; }
  void SetEmptyOnZero(bool emptyOnZero) { EmptyOnZero_ = emptyOnZero; }
  int Decimals() const { return Decimals_; }
  // Re-formats the text at once; a negative count is ignored.
  void SetDecimals(int decimals);

  // Text that is not a complete number reads as 0; nothing is ever reported.
  double ValFloat() const;
  void SetValFloat(double value);
  // The value rounded to the nearest integer, halves to even.
  int ValInteger() const;
  void SetValInteger(int value);

  // INumEdit
  double FloatValue() const override { return ValFloat(); }
  void SetFloatValue(double value) override { SetValFloat(value); }
  bool ReadOnly() const override { return isReadOnly(); }
  void SetReadOnly(bool readOnly) override { setReadOnly(readOnly); }
  void SetColor(TControlColor color) override;
  void SetModified(bool modified) override { setModified(modified); }

  // The separator of the user's locale, e.g. "," on a German system.
  static QString DecimalSeparator();

signals:
  void DoubleClicked();

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
  // True when the typed character may go on to the edit; may change the text itself and consume.
  bool AcceptChar(const QString& ch);
  QString Format(double value, int decimals) const;

  bool PositiveOnly_ = true;
  bool EmptyOnZero_ = true;
  int Decimals_ = 0;
};

}  // namespace dodovir
