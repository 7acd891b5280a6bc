// The intrusive doubly linked list that holds materials, eye shapes and report blocks.
#pragma once

namespace dodovir {

class TLinkList;

class TListNode {
public:
  TListNode() = default;
  TListNode(const TListNode&) = delete;
  TListNode& operator=(const TListNode&) = delete;
  // A node freed while still linked unlinks itself first, so its list never keeps a dangling link.
  virtual ~TListNode();

  TListNode* Next = nullptr;
  TListNode* Prev = nullptr;
  TLinkList* Owner = nullptr;
};

// Owns its nodes: Delete, Clear and the destructor free them.
class TLinkList : public TListNode {
public:
  TLinkList() = default;
  ~TLinkList() override;

  TListNode* Head = nullptr;
  TListNode* Tail = nullptr;
  int Count = 0;

  bool IsEmpty() const { return Head == nullptr; }
  // Links `node` after `after`, or at the head when `after` is null. A node still held by another
  // list leaves that list first. Ignored when `node` is null, is `after` or this list itself, or
  // when `after` is not in this list.
  void InsertAfter(TListNode* after, TListNode* node);
  void Append(TListNode* node) { InsertAfter(Tail, node); }
  // Unlinks without freeing; null and nodes of other lists are ignored.
  void Remove(TListNode* node);
  // Unlinks and frees; null and nodes of other lists are ignored (they are not ours to free).
  void Delete(TListNode* node);
  void Clear();

  // Iteration: First sets the cursor to null; Next advances it (to the head from null) and
  // returns false at the tail or on an empty list.
  //   TListNode* c; list.First(c); while (list.Next(c)) { ... }
  void First(TListNode*& cursor) const { cursor = nullptr; }
  bool Next(TListNode*& cursor) const;

  // Ordering hook that no list uses.
  virtual int Compare(const TListNode* a, const TListNode* b) const;
};

}  // namespace dodovir
