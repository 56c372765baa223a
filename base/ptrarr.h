// Growable array of untyped pointers. The array owns only its table of
// pointers, never the items. Slots at or beyond the count always hold null.
#pragma once

extern "C" {

typedef struct PTRARR {
  void** items;  // capacity slots, null while the capacity is 0
  int count;
  int capacity;
} PTRARR;

// Sort comparator: called with the two items themselves.
typedef int (*PTRARR_SORT_CMP)(const void* item_a, const void* item_b);
// Search comparator: called with a pointer to the item's slot and the key as
// given; 0 is a match, negative means the item lies before the key.
typedef int (*PTRARR_SEARCH_CMP)(const void* slot, const void* key);
// Predicate: called with the item and the key; non-zero is a match.
typedef int (*PTRARR_PREDICATE)(const void* item, const void* key);

PTRARR* PtrArr_New(int capacity);
int PtrArr_Init(PTRARR* array, int capacity);
void PtrArr_Clear(PTRARR* array);
void PtrArr_Delete(PTRARR* array);
int PtrArr_Resize(PTRARR* array, int capacity);
int PtrArr_Count(const PTRARR* array);
int PtrArr_Capacity(const PTRARR* array);
void* PtrArr_Get(const PTRARR* array, int index);
void* PtrArr_Set(PTRARR* array, int index, void* item);
void* PtrArr_Insert(PTRARR* array, int index, void* item);
void* PtrArr_Remove(PTRARR* array, int index);
void PtrArr_Sort(PTRARR* array, PTRARR_SORT_CMP compare);
void* PtrArr_Find(const PTRARR* array, const void* key, PTRARR_SEARCH_CMP compare, int* position);
void* PtrArr_Search(const PTRARR* array, const void* key, PTRARR_SEARCH_CMP compare, int* position);
void* PtrArr_Find_If(const PTRARR* array, const void* key, PTRARR_PREDICATE predicate, int* position);
}
