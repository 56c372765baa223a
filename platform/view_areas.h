// Items of the scrollable view areas of the host's legacy property sheets,
// as the libraries below the sheet toolkit call them, and the host's colour
// lookup. The sheet toolkit (sheets/view_area.h) registers its own item
// routines with Set_View_Area_Item_Hooks when it creates its first area;
// until then each call is recorded as one line by the platform layer and
// nothing is drawn.
#pragma once

#include "host_colour.h"

extern "C" {

// One entry of a pick list or choice field: the colour with which the sheet
// draws the entry and its text (code page 437).
typedef struct PICK_ITEM {
  int value;
  const char* text;
} PICK_ITEM;

// A bitmap item: the file (name without folder, found as the host finds
// pictures), its rectangle in content coordinates and the colour that stays
// transparent.
void Add_Bitmap_to_View_Area(int area, const char* bitmap_file, int left, int top, int right, int bottom,
                             int transparent_colour);

// A choice field at (x, y) showing the entry entries[*chosen] in a field of
// the given number of characters; an index outside 0..count-1 is set to 0.
// The field is active while *activity is non-zero.
void Add_Choice_Field_to_View_Area(int area, int x, int y, PICK_ITEM* entries, int font_flags, int shown, int count,
                                   int* chosen, int* activity);

typedef struct VIEW_AREA_ITEM_HOOKS {
  void (*bitmap)(int area, const char* bitmap_file, int left, int top, int right, int bottom, int transparent_colour);
  void (*choice_field)(int area, int x, int y, PICK_ITEM* entries, int font_flags, int shown, int count, int* chosen,
                       int* activity);
} VIEW_AREA_ITEM_HOOKS;
// Null (or a null member) returns to the recording stand-in.
void Set_View_Area_Item_Hooks(const VIEW_AREA_ITEM_HOOKS* hooks);

// The host's colour indexes of black and white.
#define BLACK_CI 0
#define WHITE_CI 0xFFFFFF

}  // extern "C"
