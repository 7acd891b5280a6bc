// Bounds-checked access to the plain string list, so a stale index reads as "nothing".
#include "model/StringList.h"

namespace dodovir {

std::string TStringList::TextAt(int index) const {
  if (index < 0 || index >= Count()) return {};
  return Items[static_cast<std::size_t>(index)].Text;
}

TListNode* TStringList::ObjectAt(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return Items[static_cast<std::size_t>(index)].Object;
}

}  // namespace dodovir
