// The pick-list store of the legacy property sheets: lists of (colour, text)
// entries for materials, grades, screw properties, fastener kinds and the
// lengths of a catalogue row. Built once by Pick_Lists_Init (every builder
// calls it first) and kept for the run; texts are code page 437. A returned
// list is overwritten by the next call of the same builder.
#pragma once

#include "pick_item.h"

extern "C" {

void Pick_Lists_Init(void);

// Grade list of a MATERIAL_TYPE code, or a list number: -1 timber kinds, -2
// service classes, -3 material kinds, -4 loading kinds of panels, -5 timber
// kinds with "Brettschicht EC" in grey. Every entry gets the colour (the
// "-----" entry of the codes 14 and 15 and the empty service-class entry keep
// colour 0). Null for -999 and codes without a list (width 4, count 1).
PICK_ITEM* Grade_Pick_List(int code, int* width, int* count, int colour);

// Fastener kinds by flag bits (0x20 "ohne Verbund", 0x10 "Klebeverbindung",
// 1 dowel-type fasteners, 2 dowel and bolt, 4 connectors, 8 their partners);
// codes[i] := the entry of the older selection list (0 .. 19).
PICK_ITEM* Fastener_Kind_Pick_List(int flags, int colour, int* count, int* codes);

// Choice lists of the panel kinds (width 11, count 7) and of the material
// kinds of panels, LVL, free and none (width 11, count 10).
PICK_CHOICE* Panel_Kind_Choice_List(int* width, int* count, int colour);
PICK_CHOICE* Material_Kind_Choice_List(int* width, int* count, int colour);

// The offered lengths of a catalogue row as "%3.0f mm" texts (up to 60, the
// most a nail row holds); count 0 for a type without lengths or a row
// outside the catalogue.
PICK_ITEM* Fastener_Length_Pick_List(int type, int row, int colour, int* count);

// Where a choice field stands in a legacy sheet's view area: at x, y in the
// font, showing the characters.
struct CHOICE_FIELD_PLACE {
  int sheet;
  int x, y;
  int font_flags;
  int shown;
};
// Shows a choice list of count entries in the field (active while *activity
// is non-zero; items receives the entries) and returns the code of the entry
// at the position; -1 when count >= 100, the position is null or outside
// 0 .. count - 1 (nothing shown).
int Pick_List_Choose(const CHOICE_FIELD_PLACE& field, const PICK_CHOICE* list, PICK_ITEM* items, int count,
                     int* position, int* activity);

// Raises a stored list index by one when it is 2 or more (input files older
// than format version 27); returns the new value.
int Upgrade_Old_Index(int* index);

const char* Fastener_Approval_Suffix_A(int type);
const char* Fastener_Approval_Suffix_B(int type);

}  // extern "C"
