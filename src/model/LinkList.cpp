// The intrusive list under the material, eye and report lists; every link change lives here.
#include "model/LinkList.h"

namespace dodovir {

TListNode::~TListNode() {
  if (Owner != nullptr) Owner->Remove(this);
}

TLinkList::~TLinkList() { Clear(); }

void TLinkList::InsertAfter(TListNode* after, TListNode* node) {
  if (node == nullptr || node == after || node == this) return;
  if (after != nullptr && after->Owner != this) return;
  if (node->Owner != nullptr) node->Owner->Remove(node);

  node->Prev = after;
  node->Next = after != nullptr ? after->Next : Head;
  if (node->Next != nullptr)
    node->Next->Prev = node;
  else
    Tail = node;
  if (after != nullptr)
    after->Next = node;
  else
    Head = node;
  node->Owner = this;
  ++Count;
}

void TLinkList::Remove(TListNode* node) {
  // The Owner test keeps a foreign node from rewiring our Head/Tail.
  if (node == nullptr || node->Owner != this) return;
  if (node->Prev != nullptr)
    node->Prev->Next = node->Next;
  else
    Head = node->Next;
  if (node->Next != nullptr)
    node->Next->Prev = node->Prev;
  else
    Tail = node->Prev;
  node->Next = nullptr;
  node->Prev = nullptr;
  node->Owner = nullptr;
  --Count;
}

void TLinkList::Delete(TListNode* node) {
  if (node == nullptr || node->Owner != this) return;
  Remove(node);
  delete node;
}

void TLinkList::Clear() {
  while (Head != nullptr) Delete(Head);
  Head = nullptr;
  Tail = nullptr;
  Count = 0;
}

bool TLinkList::Next(TListNode*& cursor) const {
  if (Head == nullptr || cursor == Tail) return false;
  if (cursor == nullptr) {
    cursor = Head;
    return true;
  }
  // A cursor from another list must not lead the walk out of this one.
  if (cursor->Owner != this || cursor->Next == nullptr) return false;
  cursor = cursor->Next;
  return true;
}

int TLinkList::Compare(const TListNode*, const TListNode*) const { return -1; }

}  // namespace dodovir
