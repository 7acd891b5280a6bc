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

}  // namespace dodovir
