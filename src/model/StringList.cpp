// Bounds-checked access to the plain string list, so a stale index reads as "nothing".
#include "model/StringList.h"

namespace dodovir {

std::string TStringList::TextAt(int index) const {
  // A stale or negative index gives an empty text instead of reading outside the vector.
  if (index < 0 || index >= Count()) return {};
  return Items[static_cast<std::size_t>(index)].Text;
}

TListNode* TStringList::ObjectAt(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return Items[static_cast<std::size_t>(index)].Object;
}

int SelectObjectIn(IComboBox* combo, const TListNode* object) {
  if (combo == nullptr) return -1;
  // The value stays -1 unless an item's object is the very same pointer. Only the first match
  // counts.
  int found = -1;
  if (object != nullptr) {
    const IStringList& items = combo->Items();
    for (int i = 0; i < items.Count(); ++i) {
      if (items.ObjectAt(i) == object) {
        found = i;
        break;
      }
    }
  }
  // This is also called with -1, so a missing object clears any earlier selection.
  combo->SetItemIndex(found);
  return found;
}

TListNode* ObjectAtIndex(const IStringList& list, int index) {
  // Bounds are checked here, so a list implementation is never asked for an index outside its
  // count.
  if (index < 0 || index >= list.Count()) return nullptr;
  return list.ObjectAt(index);
}

}  // namespace dodovir
