// Grade pickers and the material parameter pages of concrete and steel.
#include "grade_pickers.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <vector>

#include "codepage.h"
#include "form_sheet_p.h"
#include "host_colour.h"
#include "pixel_draw.h"
#include "value_boxes.h"
#include "view_area.h"
#include "widget_fields.h"
#include "widget_kit_p.h"
#include "widget_shapes.h"

using namespace widget_kit;

namespace {

// The state of every widget of the pickers and pages: editable.
int picker_state = 1;

// The entry tables of the choice fields: a field keeps a pointer to its
// table while it exists, so the tables live on; an identical table is
// reused.
std::deque<std::vector<PICK_ITEM>>& entry_tables() {
  // Links handed to fields point into the inner vectors. A deque keeps its elements in place when
  // it grows at the end, so adding a table leaves earlier pointers valid.
  static std::deque<std::vector<PICK_ITEM>> tables;
  return tables;
}

// Returns the stored table equal to entries in length, colours and texts, or appends a copy. A
// sheet that redraws the same list therefore adds no new table on each fill.
PICK_ITEM* entry_table(const std::vector<PICK_ITEM>& entries) {
  for (auto& t : entry_tables())
    if (t.size() == entries.size() &&
        std::equal(t.begin(), t.end(), entries.begin(),
                   [](const PICK_ITEM& a, const PICK_ITEM& b) { return a.value == b.value && a.text == b.text; }))
      return t.data();
  entry_tables().push_back(entries);
  return entry_tables().back().data();
}

// The links of the free entries: a click stores the link's address into
// its flag; the next fill of the editor opens the free-definition sheet.
int concrete_link = 1, steel_link = 1;
void* concrete_link_flag = nullptr;
void* steel_link_flag = nullptr;

// Records shown by the page callbacks, which receive no record of their own. Only the pointers are
// kept, so a record must outlive the pages that show it.
CONCRETE_GRADE* concrete_record = nullptr;
REBAR_STEEL* steel_record = nullptr;

// Moves the caller's index up past separators: with a separator at 5, index 5 becomes 4. It stops
// at entry 0 whatever that entry is, and leaves a negative index or one past the end unchanged.
void step_off_separator(const GRADE_CHOICE_LIST* list, int* index) {
  if (!list || !index) return;
  while (*index > 0 && *index < list->count && (list->flags[*index] & GRADE_SEPARATOR)) --*index;
}

// The entry chosen, or the nearest one above it that is not a separator.
void chosen_entry(const GRADE_CHOICE_LIST* list, int index, int* id, int* flags) {
  Grade_List_Entry(list, index, id, flags);
}

// A label with a subscript, a box and a unit on one row: the value shown
// through the display factor.
void value_row(int x, int y, const char* symbol, const char* subscript, double* value, double factor, int d,
               const char* unit, const int* state) {
  Add_Unit_Label(x, y, symbol, subscript, &picker_state);
  const int w = Add_Scaled_Value_Box(x + 75, y, value, factor, 8, d, state);
  if (unit && *unit) Add_Unit_Label(x + 75 + w + 3, y, "", unit, &picker_state);
}

// A value in its stored unit while a form sheet may show it scaled.
double stored_value(double* value) {
  // A scaled binding means the variable currently holds stored value times factor. A strength
  // shown as 25 with factor 0.001 gives back 25 / 0.001 = 25000. The zero test avoids a division
  // by zero; without a binding the value is taken as it is.
  const form_sheet::ScaleBinding* b = form_sheet::find_scaled(value);
  return b && b->factor != 0.0 ? *value / b->factor : *value;
}

// Inverse of stored_value: writes a value given in the stored unit in whichever unit the variable
// holds at this moment.
void set_shown_value(double* value, double stored) {
  const form_sheet::ScaleBinding* b = form_sheet::find_scaled(value);
  *value = b ? stored * b->factor : stored;
}

}  // namespace

extern "C" {

// Copies the packed texts into a lasting entry table, sizes the field by the widest text and lays
// the choice field over it. State 1 is editable, -1 is read-only on a grey plate with shaded text,
// and other values give grey read-only text. A null state counts as 1.
int Add_Choice_Picker(int x, int y, const char* texts, const int* colours, int entry_length, int count, int* index,
                      const int* state) {
  KitState& k = kit();
  const int s = state ? *state : 1;
  int text_colour = k.text_colour;
  if (s == -1) text_colour = ShadeColourIndex(k.text_colour, 40.0);
  if (s != 1 && s != -1) text_colour = grey();
  // Static, because their addresses are passed on to the field and must stay valid after this call
  // returns.
  static int editable = 1, read_only = 0;
  int* activity = s == 1 ? &editable : &read_only;
  // Checked before the entry vector is sized from count. An entry needs at least two bytes, one
  // character and its terminating zero.
  if (k.area < 0 || count < 1 || entry_length < 2 || !texts) return 0;
  std::vector<PICK_ITEM> entries(static_cast<size_t>(count));
  int widest = 0;
  for (int i = 0; i < count; ++i) {
    const char* text = texts + static_cast<long>(i) * entry_length;
    // The caller's colours take precedence, so the shaded or grey state colour shows only when
    // colours is null. With entry_length 9, entry 2 starts at byte 18.
    entries[i] = PICK_ITEM{colours ? colours[i] : text_colour, text};
    widest = std::max(widest, Widget_Text_Width(text, k.font));
  }
  // The width is counted in whole 8 px steps: a widest text of 75 px gives c = 9 and a picker 9 *
  // 8 + 33 = 105 px wide.
  const int c = widest / 8;
  // The plate goes in before the field so that the field lies on top of it.
  if (s == -1) {
    k.fill_colour = Nearest_RGB_Color(220, 220, 220);
    Add_Widget_Rect(x, y + 5, x + 8 * c + 33, y - 13);
  }
  Add_Choice_Field_to_View_Area(k.area, x + 7, y, entry_table(entries), k.font, c, count, index, activity);
  set_last_rect(x, x + 8 * c + 33, y - 13, y + 5, s);
  return 8 * c + 33;
}

int Add_Grade_Picker(int x, int y, const GRADE_CHOICE_LIST* list, int* index, const int* state) {
  if (!list) return 0;
  step_off_separator(list, index);
  return Add_Choice_Picker(x, y, list->texts, list->colours, list->entry_length, list->count, index, state);
}

namespace {
// Returns 0 because the label and picker share one row and add no height below it.
int grade_field(int x, int y, const char* label, const GRADE_CHOICE_LIST* list, int* index) {
  Set_Widget_Text_Color(BLACK_CI);
  if (Get_Widget_Area() >= 0)
    Add_Text_to_View_Area(Get_Widget_Area(), x, y, label, Get_Widget_Font() | 0x20000, BLACK_CI, 0);
  step_off_separator(list, index);
  Add_Grade_Picker(x + 75, y, list, index, &picker_state);
  return 0;
}
}  // namespace

int Add_Concrete_Grade_Field(int, int x, int y, CONCRETE_GRADE*, const GRADE_CHOICE_LIST* list, int* index) {
  return grade_field(x, y, "Betongüte"_dos, list, index);
}

int Add_Steel_Grade_Field(int, int x, int y, REBAR_STEEL*, const GRADE_CHOICE_LIST* list, int* index) {
  return grade_field(x, y, "Stahlgüte"_dos, list, index);
}

// A click on the link takes effect at the next fill: the sheet runs first, and the rows below are
// then drawn from the edited record. The flag is cleared before the sheet opens, so a fill during
// the sheet does not open it again.
int Add_Steel_Grade_Editor(int area, int x, int y, REBAR_STEEL* record, const GRADE_CHOICE_LIST* list, int* index) {
  if (steel_link_flag == &steel_link) {
    steel_link_flag = nullptr;
    Define_Steel_Parameters(record);
  }
  steel_link_flag = nullptr;
  grade_field(x, y, "Stahlgüte"_dos, list, index);
  if (!list || !index || *index >= list->count) return 0;
  int id = -1;
  chosen_entry(list, *index, &id, nullptr);
  // Id 5 is the free steel; the fixed grades need no further rows.
  if (id != 5) return 0;
  if (Grade_List_Option()) {
    Set_Widget_Text_Color(Nearest_Color_Index(0, 0, 255));
    Add_Selectable_Widget_Label(x, y + 23, "-> Stahlparameter definieren", &steel_link, &steel_link_flag,
                                &picker_state);
    Set_Widget_Text_Color(BLACK_CI);
    return 23;
  }
  // The parameter rows start at y + 23, the row the link would otherwise take, and the height is
  // 107 instead of 23.
  return Fill_Steel_Parameters(area, x, y, record);
}

// Here x is the left edge of the picker. The rows below put their labels at x - 75, so the caller
// must leave that space free.
int Add_Concrete_Grade_Editor(int area, int x, int y, CONCRETE_GRADE* record, const GRADE_CHOICE_LIST* list,
                              int* index) {
  if (concrete_link_flag == &concrete_link) {
    concrete_link_flag = nullptr;
    Define_Concrete_Parameters(record);
  }
  concrete_link_flag = nullptr;
  step_off_separator(list, index);
  Add_Grade_Picker(x, y, list, index, &picker_state);
  if (!list || !index) return 0;
  int height = 0;
  if (*index < list->count) {
    int id = -1, flags = 0;
    chosen_entry(list, *index, &id, &flags);
    if (id == 20) {
      if (Grade_List_Option()) {
        Set_Widget_Text_Color(Nearest_Color_Index(0, 0, 255));
        Add_Selectable_Widget_Label(x - 75, y + 23, "-> Betonparameter definieren", &concrete_link, &concrete_link_flag,
                                    &picker_state);
        Set_Widget_Text_Color(BLACK_CI);
        return 23;
      }
      // The first parameter row lies 57 px below the y passed on, so y - 34 puts it at y + 23,
      // directly under the picker. This branch returns before the factor row, since the parameter
      // rows already contain alpha.
      return record ? Fill_Concrete_Parameters(area, x - 75, y - 34, record) : 0;
    }
    if ((flags & GRADE_LIGHTWEIGHT) && record) {
      Add_Widget_Label(x - 75, y + 23, "Rohdichte", &picker_state);
      const int w = Add_Density_Field(x, y + 23, &record->rho, &picker_state);
      Add_Unit_Label(x + w + 3, y + 23, "", "kg/m\xFA", &picker_state);
      height = 23;
    }
  }
  // The factor row follows the density row if there is one: at y + 23 without it, at y + 46 with
  // it. Both rows together return a height of 46.
  if (list->factor_row && record) {
    const int row = y + height + 23;
    Add_Unit_Label(x - 75, row, "\xBA", "c", &picker_state);
    Add_Value_Box(x, row, &record->alpha, 8, 3, &picker_state);
    height += 23;
  }
  return height;
}

int Add_Labelled_Concrete_Grade_Editor(int area, int x, int y, CONCRETE_GRADE* record, const GRADE_CHOICE_LIST* list,
                                       int* index) {
  Set_Widget_Text_Color(BLACK_CI);
  if (Get_Widget_Area() >= 0)
    Add_Text_to_View_Area(Get_Widget_Area(), x, y, "Betongüte"_dos, Get_Widget_Font() | 0x20000, BLACK_CI, 0);
  return Add_Concrete_Grade_Editor(area, x + 75, y, record, list, index);
}

// Returns the same height for a null record, although nothing is drawn then.
int Fill_Concrete_Parameters(int area, int x, int y, CONCRETE_GRADE* record) {
  if (!record) return 183;
  Add_Bitmap_to_View_Area(area, "tools\\bemop_fcd.bmp", x + 200, y, x + 420, y + 192, Nearest_RGB_Color(239, 253, 238));
  // Density, held within 500 and 2200 kg/m³.
  Add_Widget_Label(x, y + 57, "Rohdichte", &picker_state);
  const int dw = Add_Density_Field(x + 75, y + 57, &record->rho, &picker_state);
  Add_Unit_Label(x + 75 + dw + 3, y + 57, "", "kg/m\xFA", &picker_state);
  value_row(x, y + 80, "\xBA", "c", &record->alpha, 1.0, 3, "", &picker_state);
  value_row(x, y + 103, "f", "ck", &record->f_ck, 0.001, 2, "MN/m\xFD", &picker_state);
  // The strain boxes use a negative factor: a stored -0.002 times -1000 shows as 2. The sign is
  // drawn in front of the box by two overlapping dashes.
  Add_Widget_Label(x + 65, y + 126, "-", &picker_state);
  Add_Widget_Label(x + 68, y + 126, "-", &picker_state);
  value_row(x, y + 126, "\xBE", "c2", &record->eps_c2, -1000.0, 3, "\x89", &picker_state);
  Add_Widget_Label(x + 65, y + 149, "-", &picker_state);
  Add_Widget_Label(x + 68, y + 149, "-", &picker_state);
  value_row(x, y + 149, "\xBE", "c2u", &record->eps_c2u, -1000.0, 3, "\x89", &picker_state);
  value_row(x, y + 172, "n", "c", &record->n, 1.0, 2, "", &picker_state);
  // E_cm: read-only while it follows f_ck.
  static int read_only = -1;
  const int* e_state = record->kind ? &read_only : &picker_state;
  Add_Unit_Label(x, y + 207, "E", "cm", &picker_state);
  const int ew = Add_Scaled_Value_Box(x + 75, y + 207, &record->E_cm, 0.001, 8, 1, e_state);
  const int uw = Add_Unit_Label(x + 75 + ew + 3, y + 207, "", "MN/m\xFD", &picker_state);
  // Recomputed on each fill while kind is set, so E_cm follows an edited f_ck. Either variable may
  // be held scaled now, hence f_ck is read back to its stored unit and E_cm written through its
  // binding.
  if (record->kind) set_shown_value(&record->E_cm, Concrete_E_cm(stored_value(&record->f_ck)));
  // The checkbox edits kind itself, so a change shows in the state of the E_cm box at the next
  // fill.
  Add_Widget_Checkbox(x + 75 + ew + 3 + uw + 15, y + 207, "E-Modul automatisch ermitteln", &record->kind,
                      &picker_state);
  return 183;
}

int Fill_Steel_Parameters(int area, int x, int y, REBAR_STEEL* record) {
  if (!record) return 107;
  Add_Bitmap_to_View_Area(area, "tools\\bemop_fyk.bmp", x + 220, y, x + 436, y + 141, Nearest_RGB_Color(239, 253, 238));
  value_row(x, y + 23, "f", "yk", &record->f_yk, 0.001, 2, "MN/m\xFD", &picker_state);
  value_row(x, y + 46, "f", "tk", &record->f_tk, 0.001, 2, "MN/m\xFD", &picker_state);
  // The steel strain is stored positive, unlike the concrete strains: 0.025 shows as 25.
  value_row(x, y + 69, "\xBE", "su", &record->eps_uk, 1000.0, 3, "\x89", &picker_state);
  value_row(x, y + 92, "E", "s", &record->E, 0.001, 1, "MN/m\xFD", &picker_state);
  return 107;
}

// The record must be set before the sheet fills this page; with none set the page stays empty.
void Concrete_Parameter_Page(int area, int) {
  if (concrete_record) Fill_Concrete_Parameters(area, 20, 0, concrete_record);
}

void Steel_Parameter_Page(int area, int) {
  if (steel_record) Fill_Steel_Parameters(area, 20, 15, steel_record);
}

void Set_Concrete_Parameter_Record(CONCRETE_GRADE* record) { concrete_record = record; }
void Set_Steel_Parameter_Record(REBAR_STEEL* record) { steel_record = record; }

}  // extern "C"
