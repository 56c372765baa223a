// Bound value boxes of the form sheets.
#include "value_boxes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "codepage.h"
#include "form_sheet_p.h"
#include "host_colour.h"
#include "message_output.h"
#include "pixel_draw.h"
#include "sorting.h"
#include "view_area.h"
#include "widget_kit_p.h"
#include "widget_shapes.h"

using namespace widget_kit;

namespace {

// The fields get pointers to these two instead of to the caller's state, because a state of -1 or
// 2 must mean read-only. They are shared by the boxes, so neither may be changed.
int editable = 1;
int read_only = 0;

// No state pointer means editable.
int state_of(const int* state) { return state ? *state : 1; }

int* activity_of_state(const int* state) { return state_of(state) == 1 ? &editable : &read_only; }

int text_colour_of_state(const int* state, int text_colour) {
  switch (state_of(state)) {
    case 1:
      return text_colour;
    case -1:
      return ShadeColourIndex(text_colour, 40.0);
    default:
      return grey();
  }
}

// 6 characters give 63 px.
int box_width(int c) { return c * 8 + 15; }

// The grey background of a read-only box (state -1).
void read_only_background(int x, int y, int width, const int* state) {
  // Called before the field is added, so the grey comes first and the number after it.
  if (state_of(state) != -1) return;
  Set_Widget_Background_Color(Nearest_RGB_Color(220, 220, 220));
  Add_Widget_Rect(x, y + 5, x + width - 1, y - 13);
}

// The float field of a box over the double with the format.
void add_field(int x, int y, double* value, const char* format, int colour, const int* state) {
  // The mask passes on just the style bits of the kit's font. The text starts 7 px inside the box.
  Add_Float_to_View_Area(kit().area, x + 7, y, value, format, kit().font & 0x70000, colour, activity_of_state(state));
}

// Returns the box width, or 0 with nothing added when there is no area, no character or no value.
int scaled_box(int x, int y, double* value, double factor, int c, int d, int colour, const int* state) {
  if (kit().area < 0 || c < 1 || !value) return 0;
  const int w = box_width(c);
  read_only_background(x, y, w, state);
  // A page can be filled repeatedly, so a value already bound is not bound a second time. A factor
  // of 1.0 needs no binding; either way the field edits *value itself.
  if (factor != 1.0 && !form_sheet::find_scaled(value)) form_sheet::bind_scaled(value, factor);
  char format[32];
  // c = 8 and d = 2 build the format "%8.2f".
  std::snprintf(format, sizeof format, "%%%d.%df", c, d);
  add_field(x, y, value, format, text_colour_of_state(state, colour), state);
  set_last_rect(x, x + w, y - 13, y + 5, state_of(state));
  return w;
}

std::string number_text(double v, int d) {
  char format[16], text[64];
  std::snprintf(format, sizeof format, "%%.%df", d);
  std::snprintf(text, sizeof text, format, v);
  return text;
}

// A box for an int through its bound double; write_always writes the double
// into the int also for a binding made now.
int int_box(int x, int y, int* value, int c, const int* state, bool limited, int minimum, int maximum) {
  if (kit().area < 0 || c < 1 || !value) return 0;
  form_sheet::IntBinding* b = form_sheet::find_int_innermost(value);
  const bool existed = b != nullptr;
  if (!b) b = form_sheet::bind_int(value);
  const int w = box_width(c);
  if (!b) {
    // The binding list is full: the int is shown, not edited.
    read_only_background(x, y, w, state);
    char text[32];
    std::snprintf(text, sizeof text, "%*d", c, *value);
    Add_Text_to_View_Area(kit().area, x + 7, y, text, kit().font & 0x70000, grey(), 0);
    set_last_rect(x, x + w, y - 13, y + 5, 0);
    return w;
  }
  // An existing binding may hold an edited number, which is brought back into the int here: 8.6
  // becomes 9. A limited box with a new binding leaves the int alone.
  if (!limited || existed) *value = static_cast<int>(form_sheet::round_half_away(b->value));
  if (limited)
    b->value = std::clamp(b->value, static_cast<double>(minimum), static_cast<double>(std::max(minimum, maximum)));
  read_only_background(x, y, w, state);
  char format[16];
  // The double is shown without decimals, so it reads like an int.
  std::snprintf(format, sizeof format, "%%%d.0f", c);
  add_field(x, y, &b->value, format, text_colour_of_state(state, kit().text_colour), state);
  set_last_rect(x, x + w, y - 13, y + 5, state_of(state));
  return w;
}

}  // namespace

extern "C" {

int Add_Scaled_Value_Box(int x, int y, double* value, double factor, int c, int d, const int* state) {
  return scaled_box(x, y, value, factor, c, d, kit().text_colour, state);
}

int Add_Value_Box(int x, int y, double* value, int c, int d, const int* state) {
  return scaled_box(x, y, value, 1.0, c, d, kit().text_colour, state);
}

int Add_Coloured_Value_Box(int x, int y, double* value, int c, int d, int colour, const int* state) {
  return scaled_box(x, y, value, 1.0, c, d, colour, state);
}

// Returns the whole width, for placing what follows. A 40 px label, a box for 6 characters and a
// 20 px unit give 43 + 66 + 20 = 129; an absent label or unit takes no room.
int Add_Labelled_Value_Box(int x, int y, const char* label, double* value, int c, int d, const char* unit,
                           const int* state) {
  int at = x;
  if (label && *label) at += Add_Widget_Label(at, y, label, state) + 3;
  at += Add_Value_Box(at, y, value, c, d, state) + 3;
  if (unit && *unit) at += Add_Unit_Label(at, y, "", unit, state);
  return at - x;
}

int Add_Subscript_Value_Box(int x, int y, const char* label, const char* subscript, double* value, double factor, int c,
                            int d, const char* unit, const int* state) {
  int at = x;
  if (label && *label) at += Add_Unit_Label(at, y, label, subscript ? subscript : "", state) + 3;
  at += Add_Scaled_Value_Box(at, y, value, factor, c, d, state) + 3;
  // The unit goes in where the label above has its subscript, with an empty main text.
  if (unit && *unit) at += Add_Unit_Label(at, y, "", unit, state);
  return at - x;
}

int Add_Limited_Value_Box(int x, int y, double* value, double factor, int c, int d, double minimum, double maximum,
                          const char* name, const int* state) {
  // The box is added before the value is limited. The field keeps a pointer, so it still shows the
  // limited number.
  const int w = Add_Scaled_Value_Box(x, y, value, factor, c, d, state);
  if (!value || kit().area < 0 || c < 1) return w;
  if (name) {
    const char* verb = nullptr;
    double limit = 0.0;
    // The excess is rounded to the shown decimals first, so a difference too small to be seen
    // gives no hint; the value is limited all the same.
    if (RoundToDecimals(*value - maximum, d) > 0.0) {
      verb = "überschreiten"_dos;
      limit = maximum;
    } else if (RoundToDecimals(*value - minimum, d) < 0.0) {
      verb = "unterschreiten";
      limit = minimum;
    }
    if (verb) {
      char hint[400];
      std::snprintf(hint, sizeof hint, "%s darf den Wert %s nicht %s", name, number_text(limit, d).c_str(), verb);
      Output_Hint(0, "%s", hint);
    }
  }
  *value = std::min(std::max(*value, minimum), maximum);
  return w;
}

int Add_Int_Box(int x, int y, int* value, int c, const int* state) {
  // The zeros are ignored when limited is false.
  return int_box(x, y, value, c, state, false, 0, 0);
}

int Add_Limited_Int_Box(int x, int y, int* value, int c, int minimum, int maximum, const int* state) {
  return int_box(x, y, value, c, state, true, minimum, maximum);
}

int Add_Framed_Label(int x, int y, const char* text, const int* state) {
  Add_Widget_Rect(x - 3, y + 5, x + Widget_Text_Width(text, kit().font) + 3, y - 12);
  if (kit().area < 0) return 6;
  const int font = kit().font | 0x20000;
  // State 0 alone turns the label grey; unlike in the boxes, -1 keeps the text colour.
  const int colour = state_of(state) == 0 ? grey() : kit().text_colour;
  Add_Text_to_View_Area(kit().area, x, y, text ? text : "", font, colour, 0);
  // The shadowed text's reserved width (text + 5, 2 for none) and the frame.
  return Widget_Text_Width(text, font) + 6;
}

}  // extern "C"
