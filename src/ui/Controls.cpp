// The combo box keeps each item's record in its item data, so the model gets back the record it
// added without a parallel list that could drift.
#include "ui/Controls.h"

namespace dodovir {

void TComboItems::Clear() { Combo_.clear(); }

void TComboItems::Add(const std::string& text, TListNode* object) {
  Combo_.addItem(QString::fromStdString(text),
                 QVariant::fromValue(reinterpret_cast<quintptr>(object)));
}

int TComboItems::Count() const { return Combo_.count(); }

std::string TComboItems::TextAt(int index) const {
  if (index < 0 || index >= Combo_.count()) return {};
  return Combo_.itemText(index).toStdString();
}

TListNode* TComboItems::ObjectAt(int index) const {
  if (index < 0 || index >= Combo_.count()) return nullptr;
  return reinterpret_cast<TListNode*>(Combo_.itemData(index).value<quintptr>());
}

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent), Items_(*this) {}

void TComboBox::SetItemIndex(int index) {
  setCurrentIndex(index >= 0 && index < count() ? index : -1);
}

}  // namespace dodovir
