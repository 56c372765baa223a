// Text fields, density field, check boxes, radio buttons and picture
// widgets.
#include "widget_fields.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "form_sheet_p.h"
#include "host_colour.h"
#include "pixel_draw.h"
#include "pixel_surface.h"
#include "view_area.h"
#include "widget_kit_p.h"
#include "widget_shapes.h"

using namespace widget_kit;

namespace {

// Activity ints of the items: editable and not editable.
int editable = 1;
// Both ints are handed out by address as an item's activity pointer, in place of the caller's
// state, which may hold -1. They must keep their values, since text fields and check boxes share
// them.
int not_editable = 0;

// Only a state of exactly 1 yields the editable int. The choice is made when the item is added,
// not each time the state changes.
int* activity_of_state(const int* state) { return state && *state == 1 ? &editable : &not_editable; }

// A null state is read as 1 here but counts as not editable in activity_of_state, so such a field
// looks like state -1: text colour, no editing.
int colour_of_state(const int* state) {
  const int s = state ? *state : 1;
  return s == 1 || s == -1 ? kit().text_colour : grey();
}

// Measures in raster font 0, the same font flags that Add_Text_Field gives its item. The two font
// calls must stay paired around the measurement, or a different font would remain in force for
// later drawing.
int fixed_width(const char* text) {
  Pop_RFont(0);
  const int w = text_width_px(text);
  Push_RFont();
  return w;
}

void pad_buffer(char* buffer, int n) {
  if (!buffer || n < 0) return;
  char format[32];
  // Width and precision are both n, so the text is padded and cut in one step: n = 5 builds
  // "%-5.5s", which turns "AB" into "AB" plus three blanks and "ABCDEFG" into "ABCDE".
  std::snprintf(format, sizeof format, "%%-%d.%ds", n, n);
  // The copy is required because snprintf must not read from the buffer it is writing.
  const std::string old(buffer);
  std::snprintf(buffer, static_cast<size_t>(n) + 1, format, old.c_str());
}

// Turns an anchor point, size and alignment codes into a rectangle. Half sizes are truncated: x =
// 100, w = 25 and horizontal 4 give left 100 - 12 = 88 and right 113.
void picture_rect(double x, double y, double h, double w, int vertical, int horizontal, int* l, int* t, int* r,
                  int* b) {
  double left = x, top = y;
  if (horizontal == 1) left = x - w;
  if (horizontal == 4) left = x - std::trunc(w * 0.5);
  if (vertical == 2) top = y - h;
  if (vertical == 4) top = y - std::trunc(h * 0.5);
  *l = static_cast<int>(left);
  *t = static_cast<int>(top);
  *r = static_cast<int>(left + w);
  *b = static_cast<int>(top + h);
}

}  // namespace

extern "C" {

int Add_Text_Field(int x, int y, char* buffer, int, const int* state) {
  if (kit().area < 0 || !buffer) return 0;
  Add_Inplace_Text_to_View_Area(kit().area, x + 7, y, buffer, 0, colour_of_state(state), activity_of_state(state));
  // The width follows the present content: ten characters reserve 80 + 16 = 96 px.
  const int w = buffer[0] ? fixed_width(buffer) + 16 : 13;
  set_last_rect(x, x + w, y - 13, y + 5);
  return w;
}

int Add_Padded_Text_Field(int x, int y, char* buffer, int n, const int* state) {
  // Padding comes before the area check in Add_Text_Field, so the buffer is changed even when no
  // area is selected. The added blanks count towards the width.
  pad_buffer(buffer, n);
  return Add_Text_Field(x, y, buffer, n, state);
}

// The buffer must hold the larger of n and visible, plus one byte. The result covers only the
// visible part, whereas the last widget rectangle spans the whole padded text: n = 20 and visible
// = 10 return 99, but the rectangle is 176 px wide.
int Add_Sized_Text_Field(int x, int y, char* buffer, int n, int visible, const int* state) {
  Add_Padded_Text_Field(x, y, buffer, n > visible ? n : visible, state);
  // The call names no item, so it stays directly behind the one that adds the field. Its condition
  // repeats the checks under which a field was really added.
  if (kit().area >= 0 && buffer) Set_Inplace_Text_Length(kit().area, visible);
  return visible * 8 + 19;
}

int Add_Density_Field(int x, int y, double* value, int* active) {
  // The width is returned even when nothing is added, so widgets chained along the line keep their
  // places.
  if (kit().area < 0 || !value) return 79;
  char format[16];
  std::snprintf(format, sizeof format, "%%%d.%df", 8, 1);
  const int colour = active && *active == 0 ? grey() : kit().text_colour;
  // The mask keeps only the style bits of the kit font and drops its raster font bits.
  Add_Float_to_View_Area(kit().area, x + 7, y, value, format, kit().font & 0x70000, colour, active);
  // A value that is already bound keeps its present limits and gets no second record.
  if (!form_sheet::find_clamp(value)) form_sheet::add_clamp(value, 500.0, 2200.0);
  Set_Change_Callback_of_View_Item(kit().area, reinterpret_cast<VIEW_AREA_CHANGE_FN>(Clamp_Density_Field));
  return 79;
}

void Clamp_Density_Field(double* value) {
  const form_sheet::ClampBinding* c = form_sheet::find_clamp(value);
  // Without a binding there are no limits and the value stays as it is. With 500 and 2200, an
  // entry of 450 becomes 500 and 2500 becomes 2200.
  if (!c) return;
  if (*value < c->minimum) *value = c->minimum;
  if (*value > c->maximum) *value = c->maximum;
}

void Set_Form_Int_Binding(int* target, int value) {
  form_sheet::IntBinding* b = form_sheet::find_int(target);
  // An unbound target is left unwritten as well, so the caller's int changes only together with
  // its binding.
  if (!b) return;
  *target = value;
  b->value = value;
}

// Reads the caller's int itself, not the copy held in the binding.
int Form_Int_Binding(const int* target) { return form_sheet::find_int(target) ? *target : -99999999; }

int Add_Widget_Radio(int x, int y, const char* caption, int value, int* selection, int* active) {
  if (kit().area < 0) return 0;
  const bool on = !active || *active != 0;
  const bool selected = selection && *selection == value;
  // Style 1 marks the selected button, but only while it is active.
  const int flags = kit().font | (selected && on ? 0x10000 : 0);
  Add_Radio_Button_to_View_Area(kit().area, x + 20, y, caption ? caption : "", flags, on ? kit().text_colour : grey(),
                                value, selection, active);
  // Measured with the plain kit font, without the selection's style bit, so the reserved width is
  // the same whether or not the button is selected.
  const int w = caption && *caption ? Widget_Text_Width(caption, kit().font) + 20 : 13;
  set_last_rect(x, x + w, y - 13, y + 5, on ? 1 : 0);
  return w;
}

int Add_Widget_Checkbox(int x, int y, const char* caption, int* checked, const int* state) {
  KitState& k = kit();
  if (k.area < 0) return 0;
  const int s = state ? *state : 1;
  const int flags = k.font | (checked && *checked && s ? 0x10000 : 0);
  const int fill = k.fill_colour;
  // On this one background colour an enabled or read-only box gets a white 10 x 10 px square
  // first. An inactive box keeps the background. The kit's fill colour is borrowed for the square
  // and put back below.
  if (fill == Nearest_RGB_Color(255, 251, 240) && (s == 1 || s == -1)) {
    k.fill_colour = Nearest_RGB_Color(255, 255, 255);
    Add_Widget_Rect(x, y, x + 10, y - 10);
  }
  Add_Checkbox_to_View_Area(k.area, x + 20, y, caption, flags, colour_of_state(state), checked,
                            activity_of_state(state));
  // Read-only: the caption once more in the text colour over the box's own.
  if (s == -1 && caption) Add_Text_to_View_Area(k.area, x + 20, y, caption, flags, k.text_colour, 0);
  k.fill_colour = fill;
  const int w = caption && *caption ? Widget_Text_Width(caption, k.font) + 20 : 13;
  set_last_rect(x, x + w, y - 13, y + 5, s);
  return w;
}

void Add_Picture_Select(int area, double x, double y, double h, double w, int vertical, int horizontal,
                        const char* active_picture, const char* inactive_picture, int colour, void* data, void** target,
                        int active) {
  int l, t, r, b;
  picture_rect(x, y, h, w, vertical, horizontal, &l, &t, &r, &b);
  // Recorded before the branches, so a tooltip finds the rectangle even if no picture is given.
  set_last_rect(l, r, t, b, active);
  if (active) {
    if (active_picture) Add_Bitmap_to_View_Area(area, active_picture, l, t, r, b, colour);
    // The selection area does not depend on the picture: with a null active picture the rectangle
    // can still be clicked.
    Add_Select_Area_to_View_Area(area, l, t, r, b, data, target);
    Set_Select_Area_Cursor(area, 18);
  } else if (inactive_picture) {
    Add_Bitmap_to_View_Area(area, inactive_picture, l, t, r, b, colour);
  }
}

void Add_Picture_Radio(int area, double x, double y, int value, int* selection, const char* selected,
                       const char* not_selected, const char* selected_inactive, const char* not_selected_inactive,
                       int* active) {
  const int X = static_cast<int>(std::trunc(x)), Y = static_cast<int>(std::trunc(y));
  // The item has an empty caption and sits 20 px to the right, as in Add_Widget_Radio; the 12 x 12
  // picture at x shows the state. That picture is picked from the selection as it stands during
  // this call.
  Add_Radio_Button_to_View_Area(area, static_cast<int>(std::trunc(x + 20)), Y, "", 0, WHITE_CI, value, selection,
                                active);
  const bool on = !active || *active != 0;
  const bool is_selected = selection && *selection == value;
  const char* picture =
      on ? (is_selected ? selected : not_selected) : (is_selected ? selected_inactive : not_selected_inactive);
  // Truncated after the subtraction: y = 100.7 gives top 90 and bottom 102.
  const int top = static_cast<int>(std::trunc(y - 10));
  if (picture) Add_Bitmap_to_View_Area(area, picture, X, top, X + 12, top + 12, WHITE_CI);
  set_last_rect(X, X + 12, top, top + 12, on ? 1 : 0);
}

void Add_Picture_Checkbox(int area, double x, double y, int* checked, const char* checked_picture,
                          const char* unchecked_picture, const char* checked_inactive, const char* unchecked_inactive,
                          int* active) {
  const int X = static_cast<int>(std::trunc(x)), Y = static_cast<int>(std::trunc(y));
  // Same scheme as Add_Picture_Radio, with any non-zero value of the caller's int counting as
  // checked.
  Add_Checkbox_to_View_Area(area, static_cast<int>(std::trunc(x + 20)), Y, "", 0, WHITE_CI, checked, active);
  const bool on = !active || *active != 0;
  const bool is_checked = checked && *checked;
  const char* picture =
      on ? (is_checked ? checked_picture : unchecked_picture) : (is_checked ? checked_inactive : unchecked_inactive);
  const int top = static_cast<int>(std::trunc(y - 10));
  if (picture) Add_Bitmap_to_View_Area(area, picture, X, top, X + 12, top + 12, WHITE_CI);
  set_last_rect(X, X + 12, top, top + 12, on ? 1 : 0);
}

}  // extern "C"
