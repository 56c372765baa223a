/*
 * Serves the colour-and-text lists of the legacy sheets from one file-wide store, g. The list
 * builders call Pick_Lists_Init first, which fills the grade lists once; after that
 * Grade_Pick_List only recolours the stored entries, while the kind, length and choice lists are
 * written anew into fixed arrays on each call. The returned pointers lead into this shared
 * storage, which the caller does not free. Pick_List_Choose goes the other way: it reduces a
 * choice list to sheet entries, shows them and turns the position back into a code.
 */
#include "pick_lists.h"

#include <climits>
#include <cstdio>
#include <vector>

#include "alguete.h"
#include "catalogue.h"
#include "codepage.h"
#include "fastener_types.h"
#include "holzgueten.h"
#include "ijoist.h"
#include "material_names_internal.h"
#include "olve.h"

namespace {

constexpr int kTextSize = 50;
// Room for the entries 0 to 19: with all flag bits set the groups of Fastener_Kind_Pick_List give
// 1 + 1 + 9 + 2 + 4 + 3 = 20.
constexpr int kKindEntries = 20;
// A nail row offers up to 60 lengths: the length list holds them all.
constexpr int kLengthEntries = CATALOGUE_MAX_NAIL_LENGTHS;

const char* const kServiceClasses[] = {" 1", " 2", " 3", ""};
// clang-format off
const char* const kMaterialKinds[] = {
    "Nadelholz",  "Laubholz",         "Brettschicht EC", "Brettschicht DIN", "OSB",
    "Gipskarton", "Sperrholz",        "Spanplatte",      "Faserplatte",      "Fermacell",
    "Kerto-S",    "Kerto-Q",          "Stahlblech",      "Furnierschichtholz", "Frei",
    "Ohne",       "Aluminiumblech",   "Baubuche GL75",   "Baubuche Platte"};
// clang-format on
const char* const kLoadingKinds[] = {"Platte parallel", "Platte senkrecht", "Scheibe parallel", "Scheibe senkrecht"};

struct GradeList {
  int width = 0;
  std::vector<PICK_ITEM> items;
  int fixed_colour_from = -1;  // entries from here on keep colour 0 (-1: none)
};

struct Store {
  bool built = false;
  // Sized once in Pick_Lists_Init and not resized later, so the entry pointers that
  // Grade_Pick_List returns stay valid.
  std::vector<GradeList> lists;  // by slot, see slot_of
  PICK_ITEM kinds[kKindEntries];
  char kind_texts[kKindEntries][kTextSize];
  PICK_ITEM lengths[kLengthEntries];
  char length_texts[kLengthEntries][kTextSize];
  PICK_CHOICE panel_kinds[7];
  PICK_CHOICE material_kinds[10];
  char* material_kind_copies[8] = {};
  int grey = -1;
} g;

// Codes with a grade list, and the list numbers.
const int kListCodes[] = {0,  1,  2,  3,  4,  5,   6,   7,   8,  9,  10, 11, 12, 14,
                          15, 16, 17, 18, 19, -11, -12, -13, -1, -2, -3, -4, -5};

// The position in kListCodes is also the index in g.lists: code 14 sits at slot 13, because 13 has
// no list and yields -1.
int slot_of(int code) {
  for (int i = 0; i < static_cast<int>(sizeof kListCodes / sizeof kListCodes[0]); ++i)
    if (kListCodes[i] == code) return i;
  return -1;
}

int width_of(int code) {
  switch (code) {
    case 0:
    case 7:
    case 8:
    case 10:
    case 11:
    case 19:
    case -11:
      return 7;
    case 1:
      return 3;
    case 2:
    case 3:
      return 10;
    case 4:
    case 5:
    case 6:
      return 6;
    case 9:
      return 5;
    case 12:
      return 9;
    case 14:
    case 15:
      return 4;
    case 16:
      return 15;
    case 17:
      return 8;
    case 18:
      return 11;
    case -12:
      return 16;
    case -13:
      return 17;
    case -2:
      return 2;
    default:
      return 14;  // -1, -3, -4, -5
  }
}

// N comes from the array itself, and n takes just its leading entries: kMaterialKinds with n = 4
// gives "Nadelholz" to "Brettschicht DIN".
template <int N>
void add_texts(GradeList& list, const char* const (&texts)[N], int n = N) {
  for (int i = 0; i < n && i < N; ++i) list.items.push_back(PICK_ITEM{0, texts[i]});
}

// The colour 0 set here is a placeholder, since Grade_Pick_List sets the colours on each request.
// In the default branch position i holds grade i, and a grade count of 0 leaves the list empty.
void build_grade_list(int code, GradeList& list) {
  list.width = width_of(code);
  switch (code) {
    case 12:
      list.items = {PICK_ITEM{0, "S235 (St37)"}, PICK_ITEM{0, "S355 (St52)"}};
      break;
    case 14:
    case 15:
      list.items = {PICK_ITEM{0, "-----"}};
      list.fixed_colour_from = 0;
      break;
    case 16:
      for (int id = 0; id < ALU_BUILTIN_COUNT; ++id) list.items.push_back(PICK_ITEM{0, Alu_Grade_Name(id)});
      break;
    case -1:
    case -5:
      add_texts(list, kMaterialKinds, 4);
      break;
    case -2:
      add_texts(list, kServiceClasses);
      list.fixed_colour_from = 3;
      break;
    case -3:
      add_texts(list, kMaterialKinds, 9);
      break;
    case -4:
      add_texts(list, kLoadingKinds);
      break;
    default:
      for (int i = 0; i < material_names::grade_count(code); ++i)
        list.items.push_back(PICK_ITEM{0, material_names::grade_name(code, i)});
      break;
  }
}

// Entry of the older selection list -> the fastener type whose family wording
// names it.
int type_of_entry(int entry) {
  int identity[20];
  for (int i = 0; i < 20; ++i) identity[i] = i;
  return Fastener_Type_From_Selection(entry, 0, 0, identity);
}

// Stores the text pointer without copying, so the text must outlive the list: a literal or one of
// g.material_kind_copies.
void set_choice(PICK_CHOICE& c, const char* text, int code, int colour) {
  c.value = colour;
  c.text = text;
  c.code = code;
}

}  // namespace

extern "C" {

void Pick_Lists_Init(void) {
  Build_Assy_Pick_Set();
  Build_Spax_Pick_Set();
  if (g.built) return;
  IJoist_Ensure_Walls(1000);
  IJoist_Ensure_Joists(1000);
  g.lists.resize(sizeof kListCodes / sizeof kListCodes[0]);
  for (int i = 0; i < static_cast<int>(g.lists.size()); ++i) build_grade_list(kListCodes[i], g.lists[i]);
  for (int i = 0; i < kKindEntries; ++i) g.kinds[i] = PICK_ITEM{0, g.kind_texts[i]};
  for (int i = 0; i < kLengthEntries; ++i) g.lengths[i] = PICK_ITEM{0, g.length_texts[i]};
  g.built = true;
}

PICK_ITEM* Grade_Pick_List(int code, int* width, int* count, int colour) {
  Pick_Lists_Init();
  const int slot = code == MAT_USER ? -1 : slot_of(code);
  if (slot < 0) {
    if (width) *width = 4;
    if (count) *count = 1;
    return nullptr;
  }
  GradeList& list = g.lists[slot];
  // The entries are shared between callers and still carry the last caller's colour, so each one
  // is set again.
  for (int i = 0; i < static_cast<int>(list.items.size()); ++i)
    list.items[i].value = list.fixed_colour_from >= 0 && i >= list.fixed_colour_from ? 0 : colour;
  // Has to follow the loop, which has just given entry 2 the caller's colour.
  if (code == -5) {
    if (g.grey < 0) g.grey = Nearest_RGB_Color(190, 190, 190);
    list.items[2].value = g.grey;
  }
  if (width) *width = list.width;
  if (count) *count = static_cast<int>(list.items.size());
  return list.items.data();
}

PICK_ITEM* Fastener_Kind_Pick_List(int flags, int colour, int* count, int* codes) {
  Pick_Lists_Init();
  struct Group {
    int bit;
    int first, last;
  };
  // The order of this table is the order shown: flags 3 give entries 2 to 10 and then 15 and 16,
  // so codes[9] is 15. The caller's codes array needs room for 20 when all bits can be set.
  const Group groups[] = {{0x20, 0, 0}, {0x10, 1, 1}, {1, 2, 10}, {2, 15, 16}, {4, 11, 14}, {8, 17, 19}};
  int n = 0;
  for (const Group& grp : groups) {
    if (!(flags & grp.bit)) continue;
    for (int entry = grp.first; entry <= grp.last && n < kKindEntries; ++entry, ++n) {
      std::snprintf(g.kind_texts[n], kTextSize, "%s", Fastener_Type_Name(type_of_entry(entry), 1));
      g.kinds[n] = PICK_ITEM{colour, g.kind_texts[n]};
      if (codes) codes[n] = entry;
    }
  }
  if (count) *count = n;
  return g.kinds;
}

PICK_CHOICE* Panel_Kind_Choice_List(int* width, int* count, int colour) {
  Pick_Lists_Init();
  const char* const texts[] = {"OSB", "Gipskarton", "Sperrholz", "Spanplatte", "Faserplatte", "Fermacell", ""};
  const int kinds[] = {4, 5, 6, 7, 8, 9, 19};
  for (int i = 0; i < 7; ++i) set_choice(g.panel_kinds[i], texts[i], kinds[i], colour);
  if (width) *width = 11;
  if (count) *count = 7;
  return g.panel_kinds;
}

PICK_CHOICE* Material_Kind_Choice_List(int* width, int* count, int colour) {
  Pick_Lists_Init();
  for (int i = 0; i < 8; ++i) {
    // Frees the copy of the previous call, so text pointers kept from an earlier list are no
    // longer valid.
    Mem_Free(&g.material_kind_copies[i]);
    g.material_kind_copies[i] = Mem_Strdup(kMaterialKinds[4 + i]);  // "OSB" .. "Kerto-Q", codes 4..11
    set_choice(g.material_kinds[i], g.material_kind_copies[i], 4 + i, colour);
  }
  set_choice(g.material_kinds[8], "Frei", 14, colour);
  set_choice(g.material_kinds[9], "Ohne", 15, colour);
  if (width) *width = 11;
  if (count) *count = 10;
  return g.material_kinds;
}

PICK_ITEM* Fastener_Length_Pick_List(int type, int row, int colour, int* count) {
  Pick_Lists_Init();
  int n = Fastener_Length_Count(type, row);
  if (n > kLengthEntries) n = kLengthEntries;
  for (int j = 0; j < n; ++j) {
    // Rounds to whole millimetres and pads to three places, 80 becoming " 80 mm", so texts up to
    // 999 mm have equal length.
    std::snprintf(g.length_texts[j], kTextSize, "%3.0f mm", Fastener_Length(type, row, j));
    g.lengths[j] = PICK_ITEM{colour, g.length_texts[j]};
  }
  if (count) *count = n;
  return g.lengths;
}

int Pick_List_Choose(const CHOICE_FIELD_PLACE& field, const PICK_CHOICE* list, PICK_ITEM* items, int count,
                     int* position, int* activity) {
  // An empty list is refused as well, as no valid position lies below a count of 0. items must
  // have room for count entries.
  if (count >= 100 || !position || *position < 0 || *position >= count || !list || !items) return -1;
  for (int i = 0; i < count; ++i) items[i] = PICK_ITEM{list[i].value, list[i].text};
  Add_Choice_Field_to_View_Area(field.sheet, field.x, field.y, items, field.font_flags, field.shown, count, position,
                                activity);
  return list[*position].code;
}

// Index 1 stays 1 and 2 becomes 3, which leaves 2 free. A second call would shift the value again,
// so it may run just once for each index read.
int Upgrade_Old_Index(int* index) {
  if (!index) return 0;
  if (*index >= 2 && *index < INT_MAX) ++*index;  // a damaged file's index must not overflow
  return *index;
}

const char* Fastener_Approval_Suffix_A(int type) { return Fastener_Approval_Suffix(type); }
const char* Fastener_Approval_Suffix_B(int type) { return Fastener_Approval_Suffix(type); }

}  // extern "C"
