/*
 * Turns the integer codes of timber fasteners into German names, approval suffixes, picture files
 * and entries of a selection list, and converts such entries back into codes. The names of screws
 * and special nails are computed from the offset in their code range, the other names come from
 * one table. Names are built in code page 437 and returned in static buffers, so a text lasts
 * until the next call of the same function. The pick lists for user-defined screws are filled from
 * name tables on first use and then kept.
 */
#include "fastener_types.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "codepage.h"

namespace {

// Specific name and family wording of the codes without a grouped name;
// a null family wording means "same as the name".
struct TypeName {
  int code;
  const char* name;
  const char* family;
  // Null when the type has no picture; Add_Fastener_Picture then draws nothing.
  const char* picture;
};

// The rows are found by their code, so their order is free. Screws and special nails need no row,
// because their ranges are tested before the table is searched.
const TypeName kTypeNames[] = {
    {-2, "ohne Verbund", nullptr, nullptr},
    {-1, "Klebeverbindung", nullptr, nullptr},
    {0, "Nagel", nullptr, "Nagel.bmp"},
    {1, "Klammer", nullptr, nullptr},
    {11, "SPAX Senkkopf Teilgewinde", nullptr, "SPAX_Teil_Senk.bmp"},
    {12, "SPAX Tellerkopf Teilgewinde", nullptr, "SPAX_Teil_Teller.bmp"},
    {13, "SPAX Senkkopf Vollgewinde", nullptr, "SPAX_Voll.bmp"},
    {14, "ASSY-plus VG Zylinderkopf", nullptr, "SPAX_Voll.bmp"},
    {15, "ASSY-plus VG Senkfräst.kopf"_dos, nullptr, "SPAX_Voll.bmp"},
    {25, "Ringdübel A1"_dos, "Ringdübel A1/B1"_dos, "Ringduebel_A1.bmp"},
    {26, "Scheibendübel C1"_dos, "Scheibendübel C1/C2"_dos, "Scheibenduebel_C1.bmp"},
    {27, "Scheibendübel C5"_dos, nullptr, "Scheibenduebel_C5.bmp"},
    {28, "Scheibendübel C10"_dos, "Scheibendübel C10/C11"_dos, "Scheibenduebel_C10.bmp"},
    {29, "Stabdübel"_dos, nullptr, "Stabduebel_G10.bmp"},
    {30, "Bolzen", nullptr, "Bolzen.bmp"},
    {31, "Scheibendübel B1"_dos, "Scheibendübel B1/A1"_dos, "Scheibenduebel_B1.bmp"},
    {32, "Scheibendübel C2"_dos, "Scheibendübel C2/C1"_dos, "Scheibenduebel_C2.bmp"},
    {33, "Scheibendübel C11"_dos, "Scheibendübel C11/C10"_dos, "Scheibenduebel_C11.bmp"},
    {43, "ASSY benutzerdefiniert", nullptr, nullptr},
    {44, "SPAX benutzerdefiniert", nullptr, nullptr},
    {45, "Simpson CNA", nullptr, "SonderNagel.bmp"},
    {46, "Simpson CSA", nullptr, "SonderNagel.bmp"},
};

const char* const kUndefined = "nicht definiert";

// Null for a code without a row, which write_name turns into kUndefined and Fastener_Picture_File
// passes on as null.
const TypeName* find_type(int type) {
  for (const TypeName& t : kTypeNames)
    if (t.code == type) return &t;
  return nullptr;
}

bool is_screw(int type) { return type >= FT_SCREW_FIRST && type <= FT_SCREW_LAST; }
bool is_special_nail_1(int type) { return type >= FT_SPECIAL_NAIL_FIRST && type <= FT_SPECIAL_NAIL_LAST; }
bool is_special_nail_2(int type) { return type >= FT_SPECIAL_NAIL2_FIRST && type <= FT_SPECIAL_NAIL2_LAST; }

// Each function that returns a text has its own buffer, so a name and a suffix can be used in the
// same expression. Two names from the same function cannot: the second call overwrites the first.
char g_name[64];
char g_name_latin1[64];
char g_suffix[32];

void copy_text(char* buffer, std::size_t size, const char* text) { std::snprintf(buffer, size, "%s", text); }

// The name in code page 437, written into the buffer.
void write_name(char* buffer, std::size_t size, int type, int family) {
  if (is_screw(type)) {
    if (family) return copy_text(buffer, size, "Holzschraube");
    const int k = type - FT_SCREW_FIRST;  // 3 (w - 1) + h
    // Offset 5 gives 5 / 3 + 1 = 2 and 'A' + 5 % 3 = 'C', hence "Schraube 2C".
    std::snprintf(buffer, size, "Schraube %d%c", k / 3 + 1, 'A' + k % 3);
    return;
  }
  if (is_special_nail_1(type) || is_special_nail_2(type)) {
    if (family) return copy_text(buffer, size, "Sondernagel");
    const int k = is_special_nail_1(type) ? type - FT_SPECIAL_NAIL_FIRST : type - FT_SPECIAL_NAIL2_FIRST;
    // Both ranges count the number from 1 and differ in the letters. Offset 4 in the second range
    // gives number 4 / 3 + 1 = 2 and letter 4 % 3 + 3 = 4, hence "Sondernagel 2E"; in the first
    // range it is "Sondernagel 2B".
    const int letter = is_special_nail_1(type) ? k % 3 : k % 3 + 3;  // A..C, D..F
    std::snprintf(buffer, size, "Sondernagel %d%c", k / 3 + 1, 'A' + letter);
    return;
  }
  const TypeName* t = find_type(type);
  if (!t) return copy_text(buffer, size, kUndefined);
  // With family set, code 25 gives the wording for the pair, "Ringdübel A1/B1", while code 29 has
  // no family wording and keeps "Stabdübel".
  copy_text(buffer, size, family && t->family ? t->family : t->name);
}

// Variant name tables of the user-defined screws.
// clang-format off
const char* const kAssyHeads[ASSY_HEAD_COUNT] = {
    "Senkkopf",      "Senkfrästaschenkopf"_dos, "Senkfräsrippenkopf"_dos, "Linsenkopf",
    "Scheibenkopf",  "Scheibenkopf II",         "Zylinderkopf",           "Panhead Kopf",
    "Kombi-/Sechskantkopf", "Balkenschuhschraubenkopf", "Top Head Kopf"};
// clang-format on
const char* const kSpaxHeads[SPAX_HEAD_COUNT] = {"Tellerkopf", "Zylinderkopf",     "Senkkopf", "Halbrundkopf",
                                                 "Linsenkopf", "Rückwandkopf"_dos, "Zierkopf"};
// The position in these tables is the index the name functions take and the row in the pick lists,
// so reordering entries changes the meaning of an index. Too many texts for the count do not
// compile; too few leave null entries at the end.
const char* const kAssyThreads[ASSY_THREAD_COUNT] = {"Teilgewinde", "Unterkopfgewinde", "Vollgewinde", "Doppelgewinde"};
const char* const kSpaxThreads[SPAX_THREAD_COUNT] = {"Teilgewinde", "Doppelgewinde", "Vollgewinde"};
const char* const kAssyTips[ASSY_TIP_COUNT] = {"Spitzengewinde", "Ring- / Gegengewinde",
                                               "Plus Bohrspitze Pyramidenform", "Plus Bohrspitze Spitzenform"};
const char* const kSpaxTips[SPAX_TIP_COUNT] = {"Normalspitze", "CUT-Spitze", "4CUT-Spitze"};

const char* const kAssyDiameters[ASSY_DIAMETER_COUNT] = {"3.0", "3.5", "4.0", "4.5",  "5.0",
                                                         "6.0", "7.0", "8.0", "10.0", "12.0"};
const char* const kSpaxDiameters[SPAX_DIAMETER_COUNT] = {"2.0", "2.5", "3.0", "3.5", "4.0",  "4.5",
                                                         "5.0", "6.0", "7.0", "8.0", "10.0", "12.0"};

// N comes from the table itself, so the bound follows its size. An index outside it, negative ones
// included, gives null.
template <int N>
const char* table_entry(const char* const (&table)[N], int index) {
  return index >= 0 && index < N ? table[index] : nullptr;
}

// The two pick-list sets, shared with the pick-list store of the material
// names: one run-once flag per set.
struct AssySet {
  bool built = false;
  PICK_ITEM heads[ASSY_HEAD_COUNT];
  PICK_ITEM threads[ASSY_THREAD_COUNT];
  PICK_ITEM tips[ASSY_TIP_COUNT];
  PICK_ITEM diameters[ASSY_DIAMETER_COUNT];
} g_assy;

struct SpaxSet {
  bool built = false;
  PICK_ITEM heads[SPAX_HEAD_COUNT];
  PICK_ITEM threads[SPAX_THREAD_COUNT];
  PICK_ITEM tips[SPAX_TIP_COUNT];
  PICK_ITEM diameters[SPAX_DIAMETER_COUNT];
} g_spax;

// List and texts must have the same length N, so a list cannot be paired with the table of another
// size.
template <int N>
void fill(PICK_ITEM (&list)[N], const char* const (&texts)[N], int colour) {
  for (int i = 0; i < N; ++i) list[i] = PICK_ITEM{colour, texts[i]};
}

}  // namespace

extern "C" {

const char* Fastener_Type_Name(int type, int family) {
  write_name(g_name, sizeof g_name, type, family);
  return g_name;
}

// Builds the name in code page 437 first and converts it byte by byte, so both versions have the
// same length.
const char* Fastener_Type_Name_Latin1(int type, int family) {
  char dos[64];
  write_name(dos, sizeof dos, type, family);
  std::size_t i = 0;
  for (; dos[i] && i + 1 < sizeof g_name_latin1; ++i) {
    // Without the cast, bytes from 0x80 on could be negative where char is signed and would index
    // before the table.
    const char16_t u = cp437::table[static_cast<unsigned char>(dos[i])];
    // Code points below 0x100 equal their Latin-1 byte: ü is 0x81 in code page 437, U+00FC in the
    // table and 0xFC in the result. Others have no Latin-1 byte and become a question mark.
    g_name_latin1[i] = u < 0x100 ? static_cast<char>(u) : '?';
  }
  g_name_latin1[i] = '\0';
  return g_name_latin1;
}

const char* Fastener_Approval_Suffix(int type) {
  // Types without an entry give an empty text. The others bring their own comma and blank, so the
  // result can be appended to a name without a test.
  const char* text = "";
  switch (type) {
    case FT_SPAX_S_TG:
    case FT_SPAX_T_TG:
      text = ", ABZ-9.1-449";
      break;
    case FT_SPAX_S_VG:
      text = ", ETA-12/0114";
      break;
    case FT_ASSY_VG_Z:
    case FT_ASSY_VG_S:
      text = ", ETA-11/0190";
      break;
    case FT_SIMPSON_CNA:
    case FT_SIMPSON_CSA:
      text = ", ETA-04/0013";
      break;
    default:
      break;
  }
  copy_text(g_suffix, sizeof g_suffix, text);
  return g_suffix;
}

const char* Assy_Head_Name(int index) { return table_entry(kAssyHeads, index); }
const char* Spax_Head_Name(int index) { return table_entry(kSpaxHeads, index); }
const char* Assy_Thread_Name(int index) { return table_entry(kAssyThreads, index); }
const char* Spax_Thread_Name(int index) { return table_entry(kSpaxThreads, index); }
const char* Assy_Tip_Name(int index) { return table_entry(kAssyTips, index); }
const char* Spax_Tip_Name(int index) { return table_entry(kSpaxTips, index); }

void Build_Assy_Pick_Set(void) {
  // Filled once and not refreshed. The pick-list functions hand out these arrays themselves, so
  // what a caller changes in them is still there on the next call.
  if (g_assy.built) return;
  fill(g_assy.heads, kAssyHeads, 0);
  fill(g_assy.threads, kAssyThreads, 0);
  fill(g_assy.tips, kAssyTips, 0);
  fill(g_assy.diameters, kAssyDiameters, BLACK_CI);
  g_assy.built = true;
}

void Build_Spax_Pick_Set(void) {
  if (g_spax.built) return;
  fill(g_spax.heads, kSpaxHeads, 0);
  fill(g_spax.threads, kSpaxThreads, 0);
  fill(g_spax.tips, kSpaxTips, 0);
  fill(g_spax.diameters, kSpaxDiameters, BLACK_CI);
  g_spax.built = true;
}

// The comma operator runs the build first, so the list is filled before its address is returned.
PICK_ITEM* Assy_Head_Pick_List(void) { return Build_Assy_Pick_Set(), g_assy.heads; }
PICK_ITEM* Assy_Thread_Pick_List(void) { return Build_Assy_Pick_Set(), g_assy.threads; }
PICK_ITEM* Assy_Tip_Pick_List(void) { return Build_Assy_Pick_Set(), g_assy.tips; }
PICK_ITEM* Assy_Diameter_Pick_List(void) { return Build_Assy_Pick_Set(), g_assy.diameters; }
PICK_ITEM* Spax_Head_Pick_List(void) { return Build_Spax_Pick_Set(), g_spax.heads; }
PICK_ITEM* Spax_Thread_Pick_List(void) { return Build_Spax_Pick_Set(), g_spax.threads; }
PICK_ITEM* Spax_Tip_Pick_List(void) { return Build_Spax_Pick_Set(), g_spax.tips; }
PICK_ITEM* Spax_Diameter_Pick_List(void) { return Build_Spax_Pick_Set(), g_spax.diameters; }

// Negative results are not measures: -1 is a head without a value, -10 a head index above 10 and
// -20 a diameter other than 3.0 or 3.5. Head 4 with d = 3.5 gives 7.8, with d = 4.0 it gives -20.
// As head is unsigned, a negative index passed in becomes a large one and ends at -10.
double Assy_Small_Screw_Head_Value(unsigned int head, double d) {
  static const double kValues[ASSY_HEAD_COUNT] = {5.9, 5.9, 5.9, 4.9, 7.8, -1.0, -1.0, 5.8, -1.0, -1.0, 5.25};
  if (std::fabs(d - 3.0) < 0.1 || std::fabs(d - 3.5) < 0.1) return head > 10 ? -10.0 : kValues[head];
  return -20.0;
}

// Null stands both for an unknown type and for a known one without a picture.
const char* Fastener_Picture_File(int type) {
  if (is_screw(type)) return "Schraube.bmp";
  if (is_special_nail_1(type) || is_special_nail_2(type)) return "SonderNagel.bmp";
  const TypeName* t = find_type(type);
  return t ? t->picture : nullptr;
}

int Add_Fastener_Picture(int type, int area, int x, int y, int flags) {
  const char* file = Fastener_Picture_File(type);
  if (!file) return 0;
  // The picture takes a rectangle of 153 by 100 with its corner at x, y.
  Add_Bitmap_to_View_Area(area, file, x, y, x + 153, y + 100, flags);
  return 1;
}

// Returns the entry number of the type, or -1 for an unknown one. The two class indices are
// written only for screws and special nails; for the rest they keep what the caller had in them.
// Fastener_Type_From_Selection is the inverse and must be changed together with this function.
int Fastener_Type_To_Selection(int type, int* a, int* b) {
  const auto classes = [&](int ca, int cb) {
    // Either pointer may be null when the caller needs just the entry.
    if (a) *a = ca;
    if (b) *b = cb;
  };
  if (type == FT_NONE) return 0;
  if (type == FT_GLUED) return 1;
  if (type == FT_NAIL) return 2;
  if (type == FT_STAPLE) return 3;
  if (is_screw(type)) {
    classes((type - FT_SCREW_FIRST) / 3, (type - FT_SCREW_FIRST) % 3);
    return 4;
  }
  // Relies on consecutive codes: the distance from the first code is the distance from entry 5.
  // The ranges starting at entries 11 and 17 work the same way.
  if (type >= FT_SPAX_S_TG && type <= FT_ASSY_VG_S) return 5 + (type - FT_SPAX_S_TG);
  if (is_special_nail_1(type)) {
    classes((type - FT_SPECIAL_NAIL_FIRST) / 3, (type - FT_SPECIAL_NAIL_FIRST) % 3);
    return 10;
  }
  if (is_special_nail_2(type)) {
    // The shifts by 1 and 3 keep the second range apart from the first under the common entry 10.
    // Offset 4 gives a = 4 / 3 + 1 = 2 and b = 4 % 3 + 3 = 4, and the way back gives 3 * (2 - 1) +
    // (4 - 3) = 4.
    classes((type - FT_SPECIAL_NAIL2_FIRST) / 3 + 1, (type - FT_SPECIAL_NAIL2_FIRST) % 3 + 3);
    return 10;
  }
  if (type >= FT_RING_A1 && type <= FT_PLATE_C10) return 11 + (type - FT_RING_A1);
  if (type == FT_DOWEL) return 15;
  if (type == FT_BOLT) return 16;
  if (type >= FT_PLATE_B1 && type <= FT_PLATE_C11) return 17 + (type - FT_PLATE_B1);
  return -1;
}

// The row is the position in the shown list, and entries translates it into the entry number, so a
// list may leave entries out or order them differently. There is no upper check: entries must hold
// more than row numbers.
int Fastener_Type_From_Selection(int row, int a, int b, const int* entries) {
  if (!entries || row < 0) return -1;
  const int entry = entries[row];
  const auto in = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
  switch (entry) {
    case 0:
      return FT_NONE;
    case 1:
      return FT_GLUED;
    case 2:
      return FT_NAIL;
    case 3:
      return FT_STAPLE;
    case 4:
      return in(a, 0, 2) && in(b, 0, 2) ? FT_SCREW_FIRST + 3 * a + b : -1;
    case 10:
      // b tells the two ranges apart, 0 to 2 for the first and 3 to 5 for the second. Combinations
      // outside both, such as a = 0 with b = 3, give -1.
      if (in(a, 0, 2) && in(b, 0, 2)) return FT_SPECIAL_NAIL_FIRST + 3 * a + b;
      if (in(a, 1, 3) && in(b, 3, 5)) return FT_SPECIAL_NAIL2_FIRST + 3 * (a - 1) + (b - 3);
      return -1;
    case 15:
      return FT_DOWEL;
    case 16:
      return FT_BOLT;
    default:
      break;
  }
  if (in(entry, 5, 9)) return FT_SPAX_S_TG + (entry - 5);
  if (in(entry, 11, 14)) return FT_RING_A1 + (entry - 11);
  if (in(entry, 17, 19)) return FT_PLATE_B1 + (entry - 17);
  return -1;
}

// Types without a partner, and those that already are the second, come back unchanged, so a
// repeated call does no harm.
int Connector_Second_Of_Pair(int type) {
  switch (type) {
    case FT_RING_A1:
      return FT_PLATE_B1;
    case FT_PLATE_C1:
      return FT_PLATE_C2;
    case FT_PLATE_C10:
      return FT_PLATE_C11;
    default:
      return type;
  }
}

// The reverse of Connector_Second_Of_Pair. Both members of a pair give the same code here, so
// comparing the results tells whether two types belong together.
int Connector_First_Of_Pair(int type) {
  switch (type) {
    case FT_PLATE_B1:
      return FT_RING_A1;
    case FT_PLATE_C2:
      return FT_PLATE_C1;
    case FT_PLATE_C11:
      return FT_PLATE_C10;
    default:
      return type;
  }
}

}  // extern "C"
