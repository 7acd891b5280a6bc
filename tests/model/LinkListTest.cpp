// The intrusive list must keep its links, counts and ownership straight whatever is done to it.
#include "model/LinkList.h"

#include <vector>

#include <gtest/gtest.h>

namespace dodovir {
namespace {

// A node that reports its own destruction, so a test sees who frees what.
struct TNode : TListNode {
  explicit TNode(int id, int* freed = nullptr) : Id(id), Freed(freed) {}
  ~TNode() override {
    if (Freed) ++*Freed;
  }
  int Id;
  int* Freed;
};

// Ids in list order through the iteration protocol.
std::vector<int> Ids(const TLinkList& list) {
  std::vector<int> ids;
  TListNode* c;
  list.First(c);
  while (list.Next(c)) ids.push_back(static_cast<TNode*>(c)->Id);
  return ids;
}

// Every link agrees with its neighbour, Head/Tail are the ends and Count is the length.
void ExpectConsistent(const TLinkList& list) {
  int n = 0;
  const TListNode* prev = nullptr;
  for (const TListNode* p = list.Head; p != nullptr; p = p->Next) {
    EXPECT_EQ(p->Prev, prev);
    EXPECT_EQ(p->Owner, &list);
    prev = p;
    ++n;
  }
  EXPECT_EQ(list.Tail, prev);
  EXPECT_EQ(list.Count, n);
  EXPECT_EQ(list.IsEmpty(), n == 0);
}

TEST(LinkList, IterationOnEmptyOneAndMany) {
  TLinkList list;
  TListNode* c = nullptr;
  list.First(c);
  EXPECT_FALSE(list.Next(c));
  EXPECT_EQ(c, nullptr);

  auto* one = new TNode(1);
  list.Append(one);
  list.First(c);
  ASSERT_TRUE(list.Next(c));
  EXPECT_EQ(c, one);
  EXPECT_FALSE(list.Next(c));
  EXPECT_EQ(c, one);  // the cursor stays on the tail

  list.Append(new TNode(2));
  list.Append(new TNode(3));
  EXPECT_EQ(Ids(list), (std::vector<int>{1, 2, 3}));
  ExpectConsistent(list);
}

TEST(LinkList, InsertAfterPlacesAtHeadMiddleAndTail) {
  TLinkList list;
  auto* a = new TNode(1);
  list.InsertAfter(nullptr, a);  // into the empty list
  auto* c = new TNode(3);
  list.InsertAfter(a, c);  // after the tail: becomes the tail
  EXPECT_EQ(list.Tail, c);
  list.InsertAfter(a, new TNode(2));        // into the middle
  list.InsertAfter(nullptr, new TNode(0));  // at the head of a filled list
  EXPECT_EQ(Ids(list), (std::vector<int>{0, 1, 2, 3}));
  ExpectConsistent(list);
}

TEST(LinkList, RemoveUnlinksWithoutFreeingAtEveryPosition) {
  struct TCase {
    int Remove;
    std::vector<int> Left;
  };
  for (const TCase& tc : {TCase{1, {2, 3}}, TCase{2, {1, 3}}, TCase{3, {1, 2}}}) {
    SCOPED_TRACE(tc.Remove);
    int freed = 0;
    TNode* nodes[3];
    {
      TLinkList list;
      for (int i = 0; i < 3; ++i) list.Append(nodes[i] = new TNode(i + 1, &freed));
      TNode* gone = nodes[tc.Remove - 1];
      list.Remove(gone);
      EXPECT_EQ(Ids(list), tc.Left);
      ExpectConsistent(list);
      EXPECT_EQ(gone->Next, nullptr);
      EXPECT_EQ(gone->Prev, nullptr);
      EXPECT_EQ(gone->Owner, nullptr);
      EXPECT_EQ(freed, 0);
      delete gone;
    }
    EXPECT_EQ(freed, 3);  // the list freed the two it still held
  }
}

TEST(LinkList, RemovingTheOnlyNodeEmptiesTheList) {
  TLinkList list;
  TNode only(1);
  list.Append(&only);
  list.Remove(&only);
  EXPECT_EQ(list.Head, nullptr);
  EXPECT_EQ(list.Tail, nullptr);
  ExpectConsistent(list);
}

TEST(LinkList, NullAndForeignNodesAreIgnored) {
  int freed = 0;
  TLinkList mine, other;
  mine.Append(new TNode(1, &freed));
  mine.Append(new TNode(2, &freed));
  auto* foreign = new TNode(9, &freed);
  other.Append(foreign);
  TNode loose(7);

  mine.Remove(nullptr);
  mine.Delete(nullptr);
  mine.Remove(foreign);
  mine.Delete(foreign);
  mine.Remove(&loose);
  TNode rejected(5);
  mine.InsertAfter(foreign, &rejected);  // `after` is not ours: nothing is linked
  mine.InsertAfter(nullptr, &mine);      // nor is the list into itself
  EXPECT_EQ(rejected.Owner, nullptr);
  EXPECT_EQ(freed, 0);
  EXPECT_EQ(Ids(mine), (std::vector<int>{1, 2}));
  EXPECT_EQ(Ids(other), (std::vector<int>{9}));
  EXPECT_EQ(foreign->Owner, &other);
  ExpectConsistent(mine);
  ExpectConsistent(other);
}

TEST(LinkList, DeleteClearAndDestructorFreeTheNodes) {
  int freed = 0;
  {
    TLinkList list;
    for (int i = 1; i <= 4; ++i) list.Append(new TNode(i, &freed));
    list.Delete(list.Head->Next);
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 3, 4}));
    list.Clear();
    EXPECT_EQ(freed, 4);
    ExpectConsistent(list);
    list.Append(new TNode(5, &freed));  // usable again after Clear
    list.Append(new TNode(6, &freed));
    EXPECT_EQ(Ids(list), (std::vector<int>{5, 6}));
  }
  EXPECT_EQ(freed, 6);
}

TEST(LinkList, NodeHeldByAnotherListMovesOver) {
  TLinkList from, to;
  auto* n = new TNode(1);
  from.Append(new TNode(0));
  from.Append(n);
  to.Append(new TNode(2));
  to.InsertAfter(nullptr, n);
  EXPECT_EQ(Ids(from), (std::vector<int>{0}));
  EXPECT_EQ(Ids(to), (std::vector<int>{1, 2}));
  ExpectConsistent(from);
  ExpectConsistent(to);
}

TEST(LinkList, NodeFreedWhileLinkedLeavesItsList) {
  TLinkList list;
  list.Append(new TNode(1));
  auto* middle = new TNode(2);
  list.Append(middle);
  list.Append(new TNode(3));
  delete middle;
  EXPECT_EQ(Ids(list), (std::vector<int>{1, 3}));
  ExpectConsistent(list);
}

TEST(LinkList, CompareIsTheUnusedHookReturningMinusOne) {
  TLinkList list;
  TNode a(1), b(2);
  EXPECT_EQ(list.Compare(&a, &b), -1);
  EXPECT_EQ(list.Compare(&b, &a), -1);
}

}  // namespace
}  // namespace dodovir
