/*
 * Checks a growing array of untyped pointers: storing, inserting, removing, resizing, sorting and
 * searching. Stored items are compared by address, so the tests see which pointer is held and not
 * just equal text. Two rules run through the tests: slots from the count up to the capacity hold
 * null, and a refused index yields null without changing the count.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "ptrarr.h"

namespace {

char A[] = "A", B[] = "B", C[] = "C", D[] = "D";

int by_text(const void* a, const void* b) {
  return std::strcmp(static_cast<const char*>(a), static_cast<const char*>(b));
}
int reverse_text(const void* a, const void* b) { return -by_text(a, b); }
// Search comparator: slot pointer and key as given.
int slot_vs_key(const void* slot, const void* key) {
  // The search passes the address of the slot, hence one more dereference than in by_text, which
  // gets the items themselves.
  return std::strcmp(*static_cast<const char* const*>(slot), static_cast<const char*>(key));
}
// Returns nonzero for a match, the reverse of a comparator, where 0 means equal.
int same_first_letter(const void* item, const void* key) {
  return *static_cast<const char*>(item) == *static_cast<const char*>(key);
}

// Every slot at or beyond the count holds null.
void expect_tail_null(const PTRARR* a) {
  for (int i = a->count; i < a->capacity; ++i) EXPECT_EQ(a->items[i], nullptr) << i;
}

}  // namespace

// Growth goes to the larger of the size needed and the old capacity plus ten: index 25 in an empty
// array needs 26, and index 26 then gives max(27, 36) = 36.
TEST(PtrArr, SetGrowsToNeededOrTenMore) {
  PTRARR* a = PtrArr_New(0);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->items, nullptr);
  EXPECT_EQ(PtrArr_Set(a, 25, A), nullptr);
  EXPECT_EQ(PtrArr_Capacity(a), 26);  // needed 26 > 0 + 10
  EXPECT_EQ(PtrArr_Count(a), 26);
  // The count follows the highest index stored, so the gap from 0 to 24 counts as items that are
  // null.
  for (int i = 0; i < 25; ++i) EXPECT_EQ(PtrArr_Get(a, i), nullptr);
  EXPECT_EQ(PtrArr_Get(a, 25), A);
  PtrArr_Set(a, 26, B);
  EXPECT_EQ(PtrArr_Capacity(a), 36);  // 26 + 10 > needed 27
  EXPECT_EQ(PtrArr_Count(a), 27);
  // Replacing returns the old item; beyond the count nothing was there.
  EXPECT_EQ(PtrArr_Set(a, 25, C), A);
  EXPECT_EQ(PtrArr_Set(a, -1, C), nullptr);
  EXPECT_EQ(PtrArr_Count(a), 27);
  expect_tail_null(a);
  PtrArr_Delete(a);
}

TEST(PtrArr, InsertRemoveAndBounds) {
  PTRARR a;
  ASSERT_EQ(PtrArr_Init(&a, 2), 1);
  PtrArr_Set(&a, 0, A);
  PtrArr_Set(&a, 1, B);
  EXPECT_EQ(PtrArr_Insert(&a, 0, C), C);  // full: grows to 12
  EXPECT_EQ(PtrArr_Capacity(&a), 12);
  ASSERT_EQ(PtrArr_Count(&a), 3);
  EXPECT_EQ(PtrArr_Get(&a, 0), C);
  EXPECT_EQ(PtrArr_Get(&a, 1), A);
  EXPECT_EQ(PtrArr_Get(&a, 2), B);
  EXPECT_EQ(PtrArr_Get(&a, 3), nullptr);  // index == count
  EXPECT_EQ(PtrArr_Get(&a, -1), nullptr);
  EXPECT_EQ(PtrArr_Insert(&a, -2, D), nullptr);
  // Insert at or beyond the count stores as Set does.
  EXPECT_EQ(PtrArr_Insert(&a, 5, D), D);
  EXPECT_EQ(PtrArr_Count(&a), 6);
  EXPECT_EQ(PtrArr_Remove(&a, 5), D);
  EXPECT_EQ(PtrArr_Count(&a), 5);
  EXPECT_EQ(a.items[5], nullptr);
  EXPECT_EQ(PtrArr_Remove(&a, 1), A);
  EXPECT_EQ(PtrArr_Get(&a, 1), B);
  // After the two removals the count is 4, so index 4 is one past the last item and nothing is
  // removed.
  EXPECT_EQ(PtrArr_Remove(&a, 4), nullptr);  // not below the count
  expect_tail_null(&a);
  // Resize cuts the count; 0 clears.
  ASSERT_EQ(PtrArr_Resize(&a, 1), 1);
  EXPECT_EQ(PtrArr_Count(&a), 1);
  EXPECT_EQ(PtrArr_Capacity(&a), 1);
  ASSERT_EQ(PtrArr_Resize(&a, 0), 1);
  EXPECT_EQ(a.items, nullptr);
  EXPECT_EQ(PtrArr_Capacity(&a), 0);
  PtrArr_Clear(&a);
}

TEST(PtrArr, SortPutsNullsLast) {
  PTRARR* a = PtrArr_New(0);
  PtrArr_Set(a, 0, A);
  PtrArr_Set(a, 1, nullptr);
  PtrArr_Set(a, 2, B);
  PtrArr_Set(a, 3, nullptr);
  // The comparator calls strcmp and cannot take null, so the sort has to keep the empty slots away
  // from it.
  PtrArr_Sort(a, reverse_text);  // orders B before A
  EXPECT_EQ(PtrArr_Get(a, 0), B);
  EXPECT_EQ(PtrArr_Get(a, 1), A);
  EXPECT_EQ(PtrArr_Get(a, 2), nullptr);
  EXPECT_EQ(PtrArr_Get(a, 3), nullptr);
  PtrArr_Delete(a);
}

TEST(PtrArr, BinarySearchAndLinearFind) {
  PTRARR* a = PtrArr_New(4);
  char* items[] = {B, C, D};
  for (int i = 0; i < 3; ++i) PtrArr_Set(a, i, items[i]);
  struct Case {
    const char* key;
    const char* item;
    int position;
  } cases[] = {
      {"B", B, 0},        {"C", C, 1}, {"D", D, 2}, {"A", nullptr, 0},  // below all items
      {"E", nullptr, 3},                                                // above all items: the count
      {"BB", nullptr, 1},                                               // between B and C
  };
  for (const auto& c : cases) {
    // Starts at a value that is no valid position, so a search that fails to write it shows up.
    // For a missing key the position is the insertion point: BB belongs before C, at 1.
    int position = -7;
    EXPECT_EQ(PtrArr_Search(a, c.key, slot_vs_key, &position), c.item) << c.key;
    EXPECT_EQ(position, c.position) << c.key;
  }
  int position = -7;
  EXPECT_EQ(PtrArr_Find(a, "C", slot_vs_key, &position), C);
  EXPECT_EQ(position, 1);
  EXPECT_EQ(PtrArr_Find(a, "X", slot_vs_key, &position), nullptr);
  // The linear search reports the count, 3, for a missing item, not an insertion point.
  EXPECT_EQ(position, 3);
  EXPECT_EQ(PtrArr_Find_If(a, "Dora", same_first_letter, &position), D);
  EXPECT_EQ(position, 2);
  PTRARR* empty = PtrArr_New(0);
  EXPECT_EQ(PtrArr_Search(empty, "A", slot_vs_key, &position), nullptr);
  EXPECT_EQ(position, 0);
  EXPECT_EQ(PtrArr_Find(empty, "A", slot_vs_key, &position), nullptr);
  EXPECT_EQ(position, 0);
  PtrArr_Delete(empty);
  PtrArr_Delete(a);
}
