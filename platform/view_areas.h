// Items of the scrollable view areas of the host's legacy property sheets,
// as the libraries below the sheet toolkit call them, and the host's colour
// lookup. The sheet toolkit registers its own item routines with
// Set_View_Area_Item_Hooks; until it has, each call is recorded as one line
// by the platform layer and nothing is drawn.
#pragma once

#include "host_colour.h"

extern "C" {

// One entry of a pick list or choice field: the colour with which the sheet
// draws the entry and its text (code page 437).
typedef struct PICK_ITEM {
  int value;
  const char* text;
} PICK_ITEM;

// A bitmap item: the file (name without folder, found by the toolkit), its
// rectangle and flags. Returns the area's new content extent; an area that is
// not open gives its negative state.
int Add_Bitmap_to_View_Area(int area, const char* bitmap_file, int x1, int y1, int x2, int y2, int flags);

// A choice field showing one entry of items[0..count-1]; an index outside
// 0..count-1 is reset to 0.
int Add_Choice_Field_to_View_Area(int area, int pos1, int pos2, PICK_ITEM* items, int arg1, int arg2, int count,
                                  int* chosen, int* changed);

typedef struct VIEW_AREA_ITEM_HOOKS {
  int (*bitmap)(int area, const char* bitmap_file, int x1, int y1, int x2, int y2, int flags);
  int (*choice_field)(int area, int pos1, int pos2, PICK_ITEM* items, int arg1, int arg2, int count, int* chosen,
                      int* changed);
} VIEW_AREA_ITEM_HOOKS;
// Null (or a null member) returns to the recording stand-in.
void Set_View_Area_Item_Hooks(const VIEW_AREA_ITEM_HOOKS* hooks);

// The host's colour index of black.
#define BLACK_CI 0

}  // extern "C"
