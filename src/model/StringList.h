// A plain in-memory IStringList, for the model's own lists and for tests.
#pragma once

#include <string>
#include <vector>

#include "model/Controls.h"

namespace dodovir {

class TStringList : public IStringList {
public:
  struct TItem {
    std::string Text;
    TListNode* Object = nullptr;
  };
  void Clear() override { Items.clear(); }
  void Add(const std::string& text, TListNode* object) override { Items.push_back({text, object}); }
  int Count() const override { return static_cast<int>(Items.size()); }
  std::string TextAt(int index) const override;
  TListNode* ObjectAt(int index) const override;

  std::vector<TItem> Items;
};

// Selects the combo item whose object is `object` and returns its index; -1 and no selection when
// `object` is null or absent; -1 without action when `combo` is null.
int SelectObjectIn(IComboBox* combo, const TListNode* object);

// The object of line `index`; null for an index outside the list.
TListNode* ObjectAtIndex(const IStringList& list, int index);

}  // namespace dodovir
