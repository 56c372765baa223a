/*
 * Keeps a growable table of untyped pointers and offers indexed access, sorting and three kinds of
 * lookup on it. PtrArr_Set and PtrArr_Insert call grow_to before they write, and grow_to and
 * PtrArr_Resize both reach set_capacity, where an existing table is reallocated and new slots are
 * nulled. Every step that moves the count keeps the slots beyond it null, because a later write
 * past the end turns them into visible gaps. PtrArr_Search relies on an order that PtrArr_Sort or
 * careful inserts must have set up, while PtrArr_Find and PtrArr_Find_If scan in any order.
 */
#include "ptrarr.h"

#include <cstdlib>
#include <cstring>

#include "dbg_alloc.h"

namespace {

const char kFile[] = "ptrarr.cpp";
const char kLabel[] = "null";

// Comparator of the sort in progress (the sort is not re-entrant).
PTRARR_SORT_CMP sort_compare = nullptr;

// Null items go after all others; two nulls are equal.
int compare_slots(const void* a, const void* b) {
  // qsort passes slot addresses, so one dereference yields the items. The null tests come first,
  // so sort_compare never receives a null.
  const void* item_a = *static_cast<void* const*>(a);
  const void* item_b = *static_cast<void* const*>(b);
  if (!item_a) return item_b ? 1 : 0;
  if (!item_b) return -1;
  return sort_compare(item_a, item_b);
}

// Gives the table exactly n slots (n > 0), new slots null; false when memory
// fails (the array is unchanged).
bool set_capacity(PTRARR* a, int n) {
  // The result stays in a local until it is checked, so a failure does not overwrite the pointer
  // to the old table.
  void** table =
      static_cast<void**>(Dbg_Realloc(kFile, __LINE__, kLabel, a->items, static_cast<size_t>(n) * sizeof(void*)));
  if (!table) return false;
  for (int i = a->capacity; i < n; ++i) table[i] = nullptr;
  a->items = table;
  a->capacity = n;
  // Shrinking cuts the count as well; the pointers dropped this way are forgotten, and their items
  // are not freed.
  if (a->count > n) a->count = n;
  return true;
}

// Makes room for `needed` slots: the larger of the needed size and the old
// capacity + 10.
bool grow_to(PTRARR* a, int needed) {
  if (needed <= a->capacity) return true;
  // With capacity 10, a need of 11 gives 20 slots, while a need of 50 gives exactly 50.
  const int grown = a->capacity + 10;
  return set_capacity(a, needed > grown ? needed : grown);
}

// The slot must already exist. Writing past the count leaves null gaps: with count 3 and i 5 the
// count becomes 6 and slots 3 and 4 read as null.
void store(PTRARR* a, int i, void* item) {
  a->items[i] = item;
  if (i >= a->count) a->count = i + 1;
}

}  // namespace

extern "C" {

// Overwrites the fields without freeing a table, so an array in use must go through PtrArr_Clear
// first. If the allocation fails, the array is still a valid empty one.
int PtrArr_Init(PTRARR* array, int capacity) {
  if (!array) return 0;
  array->items = nullptr;
  array->count = 0;
  array->capacity = 0;
  if (capacity <= 0) return 1;
  array->items = static_cast<void**>(Dbg_Calloc(kFile, __LINE__, kLabel, static_cast<size_t>(capacity), sizeof(void*)));
  if (!array->items) return 0;
  array->capacity = capacity;
  return 1;
}

PTRARR* PtrArr_New(int capacity) {
  auto* array = static_cast<PTRARR*>(Dbg_Calloc(kFile, __LINE__, kLabel, 1, sizeof(PTRARR)));
  if (!array) return nullptr;
  if (!PtrArr_Init(array, capacity)) {
    Dbg_Free(kFile, __LINE__, kLabel, array);
    return nullptr;
  }
  return array;
}

void PtrArr_Clear(PTRARR* array) {
  if (!array) return;
  Dbg_Free(kFile, __LINE__, kLabel, array->items);
  array->items = nullptr;
  array->count = 0;
  array->capacity = 0;
}

// Only for arrays from PtrArr_New, since the structure itself is freed too; one set up by
// PtrArr_Init ends with PtrArr_Clear.
void PtrArr_Delete(PTRARR* array) {
  if (!array) return;
  PtrArr_Clear(array);
  Dbg_Free(kFile, __LINE__, kLabel, array);
}

int PtrArr_Resize(PTRARR* array, int capacity) {
  if (!array) return 0;
  if (capacity <= 0) {
    PtrArr_Clear(array);
    return 1;
  }
  return set_capacity(array, capacity) ? 1 : 0;
}

int PtrArr_Count(const PTRARR* array) { return array ? array->count : 0; }

int PtrArr_Capacity(const PTRARR* array) { return array ? array->capacity : 0; }

void* PtrArr_Get(const PTRARR* array, int index) {
  if (!array || index < 0 || index >= array->count) return nullptr;
  return array->items[index];
}

// Returns the item replaced. Null can mean an empty slot, a new slot or a failure, so the result
// alone does not prove success.
void* PtrArr_Set(PTRARR* array, int index, void* item) {
  if (!array || index < 0) return nullptr;
  // The largest int is refused because index + 1 would overflow.
  if (index == 2147483647 || !grow_to(array, index + 1)) return nullptr;
  // Read after growing, because the table may have moved; growing leaves the count alone, so the
  // test still sees the old one.
  void* old = index < array->count ? array->items[index] : nullptr;
  store(array, index, item);
  return old;
}

// At or beyond the count this stores like PtrArr_Set; below it, the later items move up by one.
void* PtrArr_Insert(PTRARR* array, int index, void* item) {
  if (!array || index < 0) return nullptr;
  if (index >= array->count) {
    if (index == 2147483647 || !grow_to(array, index + 1)) return nullptr;
    store(array, index, item);
    return item;
  }
  if (!grow_to(array, array->count + 1)) return nullptr;
  // The ranges overlap, hence memmove. With count 4 and index 1, three pointers move from slot 1
  // to slot 2.
  std::memmove(array->items + index + 1, array->items + index,
               static_cast<size_t>(array->count - index) * sizeof(void*));
  array->items[index] = item;
  ++array->count;
  return item;
}

void* PtrArr_Remove(PTRARR* array, int index) {
  if (!array || index < 0 || index >= array->count) return nullptr;
  void* removed = array->items[index];
  std::memmove(array->items + index, array->items + index + 1,
               static_cast<size_t>(array->count - index - 1) * sizeof(void*));
  --array->count;
  // The last slot still holds a duplicate after the shift and must be nulled.
  array->items[array->count] = nullptr;
  return removed;
}

void PtrArr_Sort(PTRARR* array, PTRARR_SORT_CMP compare) {
  if (!array || !compare || array->count < 2) return;
  // qsort has no context argument, so the comparator travels through this variable. Items that
  // compare equal may end up in any order.
  sort_compare = compare;
  std::qsort(array->items, static_cast<size_t>(array->count), sizeof(void*), compare_slots);
  sort_compare = nullptr;
}

// On a miss the position is the count. It also tells a matched null item, whose position lies
// below the count, from no match.
void* PtrArr_Find(const PTRARR* array, const void* key, PTRARR_SEARCH_CMP compare, int* position) {
  const int n = array ? array->count : 0;
  if (compare)
    for (int i = 0; i < n; ++i)
      if (compare(&array->items[i], key) == 0) {
        if (position) *position = i;
        return array->items[i];
      }
  if (position) *position = n;
  return nullptr;
}

// Needs items in ascending order under this comparator. A miss yields the position where
// PtrArr_Insert would keep that order; among several matches any one may be returned.
void* PtrArr_Search(const PTRARR* array, const void* key, PTRARR_SEARCH_CMP compare, int* position) {
  const int n = array ? array->count : 0;
  auto result = [&](int at, void* item) {
    if (position) *position = at;
    return item;
  };
  if (n < 1 || !compare) return result(0, nullptr);
  int c = compare(&array->items[n - 1], key);
  if (c == 0) return result(n - 1, array->items[n - 1]);
  if (c < 0) return result(n, nullptr);
  c = compare(&array->items[0], key);
  if (c == 0) return result(0, array->items[0]);
  if (c > 0) return result(0, nullptr);
  // Items before low lie before the key, and items from high on lie after it. For 10, 20, 30 and
  // key 25, middle 1 sets low to 2, middle 2 sets high to 2, and the result is position 2.
  int low = 0, high = n;
  while (low < high) {
    const int middle = (low + high) / 2;
    c = compare(&array->items[middle], key);
    if (c == 0) return result(middle, array->items[middle]);
    if (c < 0)
      low = middle + 1;
    else
      high = middle;
  }
  return result(low, nullptr);
}

void* PtrArr_Find_If(const PTRARR* array, const void* key, PTRARR_PREDICATE predicate, int* position) {
  const int n = array ? array->count : 0;
  if (predicate)
    for (int i = 0; i < n; ++i)
      if (predicate(array->items[i], key)) {
        if (position) *position = i;
        return array->items[i];
      }
  if (position) *position = n;
  return nullptr;
}

}  // extern "C"
