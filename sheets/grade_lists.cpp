// Grade choice lists and the free-definition sheets of concrete and steel.
#include "grade_lists.h"

#include <cstdio>
#include <cstring>

#include "form_sheet.h"
#include "grade_pickers.h"
#include "host_colour.h"
#include "olve.h"
#include "view_areas.h"

namespace {

// Kept between calls for Set_Grade_List_Option and Grade_List_Option; the list builders below do
// not read it.
int link_option = 0;

struct Colours {
  int green, black, brown, blue, orange;
};

Colours colours() {
  return Colours{Nearest_Color_Index(0, 164, 0), BLACK_CI, Nearest_Color_Index(155, 126, 66),
                 Nearest_Color_Index(0, 0, 255), Nearest_Color_Index(234, 164, 0)};
}

// The capacity is fixed here, as add never enlarges the arrays, so a builder must ask for its
// longest variant. A capacity of 0 or less still allocates one entry. The ids start at -1, the
// value that also marks separators.
GRADE_CHOICE_LIST* new_list(int capacity, int entry_length) {
  auto* list = static_cast<GRADE_CHOICE_LIST*>(Mem_Realloc(nullptr, sizeof(GRADE_CHOICE_LIST), 1));
  list->entry_length = entry_length;
  const int n = capacity > 0 ? capacity : 1;
  list->texts = static_cast<char*>(Mem_Realloc(nullptr, n * entry_length, 1));
  list->colours = static_cast<int*>(Mem_Realloc(nullptr, n * static_cast<int>(sizeof(int)), 1));
  list->flags = static_cast<int*>(Mem_Realloc(nullptr, n * static_cast<int>(sizeof(int)), 1));
  list->ids = static_cast<int*>(Mem_Realloc(nullptr, n * static_cast<int>(sizeof(int)), 1));
  for (int i = 0; i < n; ++i) list->ids[i] = -1;
  return list;
}

// Texts lie in one block of fixed slots: with entry_length 9, entry 2 starts at byte 18 and holds
// up to 8 characters, longer text being cut. There is no check against the capacity.
void add(GRADE_CHOICE_LIST* list, const char* text, int colour, int flags, int id) {
  const int i = list->count++;
  std::snprintf(list->texts + static_cast<long>(i) * list->entry_length, static_cast<size_t>(list->entry_length), "%s",
                text);
  list->colours[i] = colour;
  list->flags[i] = flags;
  list->ids[i] = id;
}

void add_separator(GRADE_CHOICE_LIST* list) { add(list, "-------", colours().orange, GRADE_SEPARATOR, -1); }

// The free-definition sheets keep their descriptors and a copy of the record.
struct FreeSheet {
  // Set once the descriptors have their defaults. Later openings skip the initialisation, so
  // values the runner writes back, such as start_page, carry over.
  bool ready = false;
  FORM_SHEET_DESC sheet{};
  FORM_PAGE_DESC page{};
};

FreeSheet concrete_sheet, steel_sheet;

}  // namespace

extern "C" {

GRADE_CHOICE_LIST* Concrete_Grade_List(int full, int options) {
  static const char* const kOld[5] = {"B15", "B25", "B35", "B45", "B55"};
  const Colours c = colours();
  // 35 is the full list with options 1, 2 and 4: 5 old grades, 15 normal, 11 lightweight, 1 free
  // and 3 separators. Adding an entry means raising it.
  GRADE_CHOICE_LIST* list = new_list(full ? 35 : 5, 9);
  list->kind = full;
  // Option 8 adds no entry; it is only recorded in the list, for the short form too.
  list->factor_row = (options & 8) ? 1 : 0;
  if (options & 1)
    for (int i = 0; i < 5; ++i) add(list, kOld[i], c.green, GRADE_OLD_CONCRETE, i);
  if (!full) return list;
  if (options & 1) add_separator(list);
  for (int i = 0; i < 15; ++i) add(list, Concrete_Class_Names[0][i], c.black, 0, 5 + i);
  if (options & 2) {
    add_separator(list);
    // These ids run from 5 to 15 and repeat those of the normal classes, so only GRADE_LIGHTWEIGHT
    // tells the two groups apart.
    for (int i = 0; i < 11; ++i) add(list, Concrete_Class_Names[1][i], c.brown, GRADE_LIGHTWEIGHT, 5 + i);
  }
  if (options & 4) {
    add_separator(list);
    add(list, "frei", c.blue, GRADE_FREE_CONCRETE, 20);
  }
  return list;
}

GRADE_CHOICE_LIST* Steel_Grade_List(int kind) {
  const Colours c = colours();
  GRADE_CHOICE_LIST* list = new_list(kind == 0 ? 3 : 8, 13);
  list->kind = kind;
  add(list, "BSt 220/340", c.green, GRADE_OLD_STEEL, 0);
  add(list, "BSt 420 S", c.green, GRADE_OLD_STEEL, 1);
  add(list, "BSt 500 S", c.green, GRADE_OLD_STEEL, 2);
  if (kind == 0) return list;
  add_separator(list);
  add(list, kind == 2 ? "B500A" : "BSt 500 (A)", c.black, 0, 3);
  add(list, kind == 2 ? "B500B" : "BSt 500 (B)", c.black, 0, 4);
  add_separator(list);
  add(list, "frei", c.blue, GRADE_FREE_STEEL, 5);
  return list;
}

// The first match wins, so an id used twice needs a mask: in a full concrete list, id 7 with mask
// 0 finds the normal class, with GRADE_LIGHTWEIGHT the lightweight one. A result of 0 can mean the
// first entry or no match.
int Grade_List_Index(const GRADE_CHOICE_LIST* list, int id, int mask) {
  if (!list) return 0;
  for (int i = 0; i < list->count; ++i)
    if (list->ids[i] == id && (mask == 0 || (list->flags[i] & mask))) return i;
  return 0;
}

// A separator counts as the entry above it: with the old grades shown, index 5 of the full
// concrete list yields B55 at index 4. A null list or an index out of range gives id -1 and flags
// 0.
void Grade_List_Entry(const GRADE_CHOICE_LIST* list, int index, int* id, int* flags) {
  if (id) *id = -1;
  if (flags) *flags = 0;
  if (!list || index < 0 || index >= list->count) return;
  while (index > 0 && (list->flags[index] & GRADE_SEPARATOR)) --index;
  if (id) *id = list->ids[index];
  if (flags) *flags = list->flags[index];
}

void Free_Grade_List(GRADE_CHOICE_LIST* list) {
  if (!list) return;
  Mem_Free(&list->texts);
  Mem_Free(&list->colours);
  Mem_Free(&list->flags);
  Mem_Free(&list->ids);
  // Last, because the array pointers freed above live in this block. Only the local pointer is
  // passed on, so the caller's own copy must not be used afterwards.
  Mem_Free(&list);
}

void Set_Grade_List_Option(int value) { link_option = value; }
int Grade_List_Option(void) { return link_option; }

int Define_Concrete_Parameters(CONCRETE_GRADE* record) {
  if (!record) return 0;
  FreeSheet& s = concrete_sheet;
  if (!s.ready) {
    Init_Form_Sheet_Descriptor(&s.sheet);
    Init_Form_Page_Descriptors(1, &s.page);
    s.ready = true;
  }
  Concrete_Grade_Init(record, 3, 0, 2200.0);
  // Taken after the initialisation, so cancelling returns to the initialised record, not
  // necessarily to what the caller passed in.
  const CONCRETE_GRADE copy = *record;
  // The fill callback has no parameter for the record, so it must be set before the sheet runs.
  Set_Concrete_Parameter_Record(record);
  std::snprintf(s.page.caption, sizeof s.page.caption, "Betonparameter");
  s.page.horizontal_slider = s.page.vertical_slider = 0;
  s.page.fill = Concrete_Parameter_Page;
  std::snprintf(s.sheet.title, sizeof s.sheet.title, "Freie Definition des Betons");
  s.sheet.height = 220;
  // 500, not 440: the caption of the E_cm check box ends at 480 in the
  // fixed-pitch fonts of the sheets.
  s.sheet.width = 500;
  const int result = Run_Form_Page(&s.sheet, &s.page);
  Set_Concrete_Parameter_Record(nullptr);
  // Widgets edit the record in place and the runner keeps those edits on cancel, so the copy
  // undoes them. A sheet refused for too deep nesting also returns 0 and ends here.
  if (result == 0) *record = copy;
  return result;
}

int Define_Steel_Parameters(REBAR_STEEL* record) {
  if (!record) return 0;
  FreeSheet& s = steel_sheet;
  if (!s.ready) {
    Init_Form_Sheet_Descriptor(&s.sheet);
    Init_Form_Page_Descriptors(1, &s.page);
    s.ready = true;
  }
  Rebar_Steel_Init(record, 0);
  // As with concrete, the copy follows the initialisation and is what a cancelled sheet restores.
  const REBAR_STEEL copy = *record;
  Set_Steel_Parameter_Record(record);
  std::snprintf(s.page.caption, sizeof s.page.caption, "Stahlparameter");
  s.page.horizontal_slider = s.page.vertical_slider = 0;
  s.page.fill = Steel_Parameter_Page;
  std::snprintf(s.sheet.title, sizeof s.sheet.title, "Freie Definition des Stahls");
  s.sheet.height = 170;
  s.sheet.width = 470;
  const int result = Run_Form_Page(&s.sheet, &s.page);
  // Detaches the page from the caller's record, which may not outlive this call.
  Set_Steel_Parameter_Record(nullptr);
  if (result == 0) *record = copy;
  return result;
}

}  // extern "C"
