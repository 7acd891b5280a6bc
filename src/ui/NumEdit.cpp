// Key filtering and formatting of the numeric edit field. The value lives only in the text, so
// every rule here works on the text, the caret and the selection as they stand.
#include "ui/NumEdit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QPalette>
#include <climits>
#include <cmath>

#include "support/NumberText.h"

namespace dodovir {

namespace {

const QChar Minus = QLatin1Char('-');

// The background of result fields.
const QColor Silver(0xC0, 0xC0, 0xC0);

}  // namespace

TNumEdit::TNumEdit(QWidget* parent) : QLineEdit(parent) {
  setText(QStringLiteral("0"));
  setInputMethodHints(Qt::ImhFormattedNumbersOnly);
}

QString TNumEdit::DecimalSeparator() {
  // A separator of more than one character cannot be typed with one key; such a locale types a
  // point instead.
  const QString sep = QLocale().decimalPoint();
  return sep.size() == 1 ? sep : QStringLiteral(".");
}

QString TNumEdit::Format(double value, int decimals) const {
  QString text = QString::fromStdString(FloatToStrDec(value, decimals, '.'));
  return text.replace(QLatin1Char('.'), DecimalSeparator());
}

void TNumEdit::SetDecimals(int decimals) {
  if (decimals < 0) return;
  Decimals_ = decimals;
  SetValFloat(ValFloat());
}

double TNumEdit::ValFloat() const {
  QString t = text();
  if (t.isEmpty() || t == Minus) return 0;
  // Parsing in the point notation keeps the process's C locale out of it.
  const qsizetype sep = t.indexOf(DecimalSeparator());
  if (sep >= 0) t[sep] = QLatin1Char('.');
  double value = 0;
  if (!TryStrToFloatDec(t.toStdString(), '.', value) || !std::isfinite(value)) return 0;
  return value;
}

void TNumEdit::SetValFloat(double value) {
  if (EmptyOnZero_ && value == 0) {
    setText(QString());
    return;
  }
  setText(Format(value, Decimals_));
  if (PositiveOnly_ && value < 0) setText(QString());
}

int TNumEdit::ValInteger() const {
  // The default rounding mode rounds halves to the even neighbour.
  const double rounded = std::nearbyint(ValFloat());
  if (rounded >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (rounded <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(rounded);
}

void TNumEdit::SetValInteger(int value) {
  if (EmptyOnZero_ && value == 0) {
    setText(QString());
    return;
  }
  setText(Format(value, 0));
  if (PositiveOnly_ && value < 0) setText(QString());
}

void TNumEdit::SetColor(TControlColor color) {
  QPalette pal = palette();
  pal.setColor(QPalette::Base, color == TControlColor::Silver
                                   ? Silver
                                   : QApplication::palette(this).color(QPalette::Base));
  setPalette(pal);
}

bool TNumEdit::AcceptChar(const QString& ch) {
  if (isReadOnly()) return false;
  const QString sep = DecimalSeparator();
  const QString t = text();
  const int caret = hasSelectedText() ? selectionStart() : cursorPosition();
  const bool selected = hasSelectedText();
  const int p = static_cast<int>(t.indexOf(sep)) + 1;  // 1-based, 0 when there is none
  const bool hasMinus = t.contains(Minus);

  if (ch == Minus) {
    if (PositiveOnly_ || caret != 0) return false;
    return !(hasMinus && !selected);
  }
  if (ch == sep) {
    if (Decimals_ == 0) return false;
    if (caret == 0 && hasMinus) return false;
    if (p == 0 && !t.startsWith(Minus) && caret == 0) {
      selectAll();
      insert(QStringLiteral("0") + sep);
      return false;
    }
    if (p > 0) return false;
    // Directly behind a leading sign the zero is completed as well: "-" gives "-0,".
    if (caret == 1 && t.startsWith(Minus)) {
      insert(QStringLiteral("0") + sep);
      return false;
    }
    return true;
  }
  if (ch.size() == 1 && ch[0] >= QLatin1Char('0') && ch[0] <= QLatin1Char('9')) {
    if (caret == 0 && !selected && hasMinus) return false;
    if (p > 0 && caret >= p) {
      if (selected) del();
      if (text().size() - p >= Decimals_) return false;
    }
    return true;
  }
  return false;
}

void TNumEdit::keyPressEvent(QKeyEvent* event) {
  QString typed = event->text();
  const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
  bool printable = !typed.isEmpty() && !shortcut;
  for (const QChar c : typed)
    if (c.unicode() < 32 || c.unicode() == 127) printable = false;
  if (!printable) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  // The keypad's decimal key means the separator whatever the keyboard layout prints.
  if ((event->modifiers() & Qt::KeypadModifier) &&
      (typed == QLatin1String(".") || typed == QLatin1String(",")))
    typed = DecimalSeparator();

  event->accept();
  for (const QChar c : typed) {
    if (!AcceptChar(QString(c))) continue;
    QKeyEvent single(QEvent::KeyPress, event->key(), event->modifiers(), QString(c),
                     event->isAutoRepeat());
    QLineEdit::keyPressEvent(&single);
  }
}

void TNumEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // A context menu on the field is no leaving.
  if (event->reason() == Qt::PopupFocusReason) return;
  if (EmptyOnZero_ && text().isEmpty()) return;
  const QString formatted = Format(ValFloat(), Decimals_);
  if (formatted == text()) return;
  const bool modified = isModified();
  setText(formatted);
  setModified(modified);
}

void TNumEdit::mouseDoubleClickEvent(QMouseEvent* event) {
  QLineEdit::mouseDoubleClickEvent(event);
  emit DoubleClicked();
}

}  // namespace dodovir
