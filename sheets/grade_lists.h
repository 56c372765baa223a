// Grade choice lists of concrete and reinforcing steel, with separator lines
// and the free entry "frei", and the two free-definition sheets
// ("Betonparameter", "Stahlparameter") in which the user edits a concrete or
// steel record (concrete_records.h) on a one-page form sheet.
#pragma once

#include "concrete_records.h"

extern "C" {

// Entry flags.
enum {
  GRADE_OLD_CONCRETE = 1,
  GRADE_LIGHTWEIGHT = 2,
  GRADE_FREE_CONCRETE = 4,
  GRADE_OLD_STEEL = 0x10,
  GRADE_FREE_STEEL = 32,
  GRADE_SEPARATOR = 0x1000,
};

typedef struct GRADE_CHOICE_LIST {
  int kind;        // concrete: the full-list argument; steel: the kind
  int factor_row;  // concrete: 1 when options bit 3 asks for the stress-block factor row
  int count;
  int entry_length;  // bytes per entry text: 9 concrete, 13 steel
  char* texts;       // count x entry_length bytes, each zero-terminated
  int* colours;      // host colour of each entry
  int* flags;
  int* ids;  // grade id; -1 for separators
} GRADE_CHOICE_LIST;

// options: bit 0 the old classes B15 .. B55 (and, with full, a separator),
// bit 1 the lightweight classes, bit 2 the free entry, bit 3 the factor
// row. full 0: only the old classes. Ids: old 0..4, normal 5..19,
// lightweight 5..15, free 20.
GRADE_CHOICE_LIST* Concrete_Grade_List(int full, int options);
// kind 0: the three old steels; else also "BSt 500 (A)" / "(B)" (kind 2:
// "B500A" / "B500B") and "frei" (id 5).
GRADE_CHOICE_LIST* Steel_Grade_List(int kind);
int Grade_List_Index(const GRADE_CHOICE_LIST* list, int id, int mask);
void Grade_List_Entry(const GRADE_CHOICE_LIST* list, int index, int* id, int* flags);
void Free_Grade_List(GRADE_CHOICE_LIST* list);
// Non-zero: a free entry shows a link that opens the free-definition sheet;
// 0 (at start): the parameter rows are drawn in place.
void Set_Grade_List_Option(int value);
int Grade_List_Option(void);

// The free-definition sheets: the record starts as "C25/30" (density 2200)
// or "BSt 500 (A)"; cancelling leaves it there. 1 confirmed, 0 cancelled.
int Define_Concrete_Parameters(CONCRETE_GRADE* record);
int Define_Steel_Parameters(REBAR_STEEL* record);

}  // extern "C"
