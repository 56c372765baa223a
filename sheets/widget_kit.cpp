// The widget kit's base: state, area registration, width rules, labels and
// level colours.
#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "host_colour.h"
#include "message_output.h"
#include "olve.h"
#include "pixel_draw.h"
#include "pixel_surface.h"
#include "sheet_loop.h"
#include "view_area.h"
#include "widget_buttons.h"
#include "widget_kit_p.h"
#include "widget_shapes.h"

namespace widget_kit {
namespace {

constexpr int kMaxRegistrations = 20;
// Used as a stack: the records below registration_count are in force, and an unregistered one is
// reset to an empty record.
Registration registrations[kMaxRegistrations];
int registration_count = 0;

// Level colours.
double level_base = 10.0, level_step = 20.0;
// A -1 in entry 0 means that the palette has not been filled yet; the setters and readers test
// only that entry and fill all three colours when they find it.
int palette_a[3] = {-1, -1, -1};
int palette_b[3] = {-1, -1, -1};

void fill_palette_a() {
  palette_a[0] = BLACK_CI;
  palette_a[1] = Nearest_Color_Index(132, 97, 66);
  palette_a[2] = Nearest_Color_Index(64, 128, 192);
}
void fill_palette_b() {
  palette_b[0] = BLACK_CI;
  palette_b[1] = Nearest_Color_Index(100, 72, 49);
  palette_b[2] = Nearest_Color_Index(0, 0, 150);
}

// The upper limit is tested first and both limits belong to the higher level. With base 10 and
// step 20, values below 30 give entry 0, 30 to 49 entry 1, and 50 or more entry 2.
int level_entry(int value) {
  const double v = value;
  if (v >= level_base + 2.0 * level_step) return 2;
  if (v >= level_base + level_step) return 1;
  return 0;
}

constexpr int kStyleBits = 0x70000;

std::string formatted(const char* format, va_list args) {
  // Longer results are cut to 255 characters; a null format gives an empty text.
  char text[256] = {};
  std::vsnprintf(text, sizeof text, format ? format : "", args);
  return text;
}

// Font flags of the unit labels: the base font with the style bits asked.
int unit_font(int base, int styles) { return base + styles; }

}  // namespace

// The state is created on the first call, so it is ready for use even during the start-up of other
// source files.
KitState& kit() {
  static KitState k;
  return k;
}

// The loop runs to the end on purpose of its result: if an area is registered twice, the latest
// record wins. The pointer leads into the table, so it must not be kept across
// Unregister_Widget_Area.
const Registration* registration_of(int area) {
  const Registration* found = nullptr;
  for (int i = 0; i < registration_count; ++i)
    if (registrations[i].area == area) found = &registrations[i];
  return found;
}

int grey() { return Nearest_RGB_Color(198, 195, 198); }

// Halves move away from zero: 2.5 gives 3 and -2.5 gives -3.
int round_half_away(double v) { return static_cast<int>(v < 0 ? std::ceil(v - 0.5) : std::floor(v + 0.5)); }

// The order is left, right, top, bottom, unlike the left, top, right, bottom of
// Register_Widget_Area. This form leaves the last activity unchanged.
void set_last_rect(int left, int right, int top, int bottom) {
  KitState& k = kit();
  k.last_left = left, k.last_right = right, k.last_top = top, k.last_bottom = bottom;
}

void set_last_rect(int left, int right, int top, int bottom, int activity) {
  set_last_rect(left, right, top, bottom);
  kit().last_activity = activity;
}

// The labels draw through here. The colour is settled from the activity at this moment, and a null
// text is drawn as an empty one.
void add_text(int x, int y, const char* text, int font_flags, const int* active) {
  const KitState& k = kit();
  Add_Text_to_View_Area(k.area, x, y, text ? text : "", font_flags, activity_of(active) ? k.text_colour : grey(), 0);
}

}  // namespace widget_kit

using namespace widget_kit;

extern "C" {

// --- state ---

void Select_Widget_Area(int area) {
  // The first selection also connects the message output's screen drawing, once per process.
  static bool hooks = false;
  if (!hooks) {
    Register_Widget_Kit_Hooks();
    hooks = true;
  }
  KitState& k = kit();
  k.area = area;
  k.font = 4096;
  k.text_colour = Nearest_Color_Index(0, 0, 0);
  k.fill_colour = Nearest_Color_Index(255, 255, 255);
  // These values remain for an area without a registration; a registered one replaces them below.
  k.area_left = k.area_top = -1000;
  reset_hover_tables();
  if (const Registration* r = registration_of(area)) {
    k.hover_element = r->hover_element;
    k.area_left = r->left;
    k.area_top = r->top;
    k.sheet_x = r->sheet_x;
    k.sheet_y = r->sheet_y;
  }
}

int Get_Widget_Area(void) { return kit().area; }
void Set_Widget_Font(int font_flags) { kit().font = font_flags; }
int Get_Widget_Font(void) { return kit().font; }
int Set_Widget_Text_Color(int colour) { return kit().text_colour = colour; }
int Get_Widget_Text_Color(void) { return kit().text_colour; }
void Set_Widget_Background_Color(int colour) { kit().fill_colour = colour; }
int Get_Widget_Background_Color(void) { return kit().fill_colour; }

// --- registration ---

void Register_Widget_Area(int hover_element, int area, int left, int top, int right, int bottom, int* sheet_x,
                          int* sheet_y) {
  // With 20 records in use the call changes nothing.
  if (registration_count >= kMaxRegistrations) return;
  registrations[registration_count++] = Registration{hover_element, area, left, top, right, bottom, sheet_x, sheet_y};
  // Only the step from none to one installs the hover function; further areas share it. The flag
  // set here is what Enable_Widget_Hover consults.
  if (registration_count == 1) {
    Define_Call_Allways_Function(Widget_Hover_Function);
    Activate_Call_Allways_Function(1);
    kit().hover_registered = 1;
  }
}

void Unregister_Widget_Area(void) {
  if (registration_count <= 0) return;
  // Always takes the newest record, without naming an area, so areas must be unregistered in the
  // reverse order of their registration.
  Registration& r = registrations[--registration_count];
  // The sheet's position ints go with the sheet that registered them.
  KitState& k = kit();
  // Compared first because another sheet's area may be selected by now, and its pointers must
  // stay. Pointers that do match are cleared, so the kit no longer refers to ints of a sheet that
  // is going away.
  if (k.sheet_x == r.sheet_x) k.sheet_x = nullptr;
  if (k.sheet_y == r.sheet_y) k.sheet_y = nullptr;
  r = Registration{};
  if (registration_count == 0) {
    // Must precede the switch-off: afterwards the hover function is no longer called and could not
    // take a shown tooltip or rollover away.
    hide_hover();
    Activate_Call_Allways_Function(0);
    k.hover_registered = 0;
  }
}

// Switching on has no effect while no area is registered.
void Enable_Widget_Hover(int on) { Activate_Call_Allways_Function(on && kit().hover_registered ? 1 : 0); }

int Widget_Area_Count(void) { return registration_count; }

// --- widths ---

int Escaped_Text_Width(const char* text) {
  if (!text) return 0;
  const int n = static_cast<int>(std::strlen(text));
  // A writable copy is needed because the loop ends each part in place with a null character.
  char* copy = static_cast<char*>(Mem_Realloc(nullptr, n + 1, 1));
  std::memcpy(copy, text, static_cast<size_t>(n) + 1);
  int width = 0;
  char* p = copy;
  for (;;) {
    // Each pass measures the plain text up to an escape, then the segment up to the closing
    // escape. For "ab", 0xCE, "C3 red", 0xCE, "Ccd" it adds the widths of "ab", "red" and "cd";
    // the colour number and both escape letters are left out.
    char* esc = std::strchr(p, '\xCE');
    if (!esc) {
      width += text_width_px(p);
      break;
    }
    *esc = '\0';
    width += text_width_px(p);
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(esc[1])));
    // If the text ends right after the escape, the segment starts at the terminator instead of
    // behind it.
    char* segment = esc[1] ? esc + 2 : esc + 1;
    char* close = std::strchr(segment, '\xCE');
    bool go_on = false;
    char* next = nullptr;
    if (close) {
      // The first test guards the second: when the closing escape is the last character, nothing
      // behind the terminator is read. Without text after the closing letter the loop ends.
      go_on = close[1] != '\0' && close[2] != '\0';
      next = close + 2;
      *close = '\0';
    }
    // Segments with a letter other than C or B add no width.
    if (letter == 'C') {
      const char* blank = std::strchr(segment, ' ');
      if (blank && blank[1]) width += text_width_px(blank + 1);
    } else if (letter == 'B') {
      if (std::strlen(segment) >= 2) width += text_width_px(segment);
    }
    if (!go_on) break;
    p = next;
  }
  Mem_Free(&copy);
  return width;
}

int Widget_Text_Width(const char* text, int font_flags) {
  // The style bits are removed before the font is selected, and a flat 2 px stands in for their
  // effect. A text of 40 px reserves 43 px, or 45 px with a style.
  const int styled = (font_flags & kStyleBits) ? 2 : 0;
  Pop_RFont(font_flags & ~kStyleBits);
  const int w = Escaped_Text_Width(text ? text : "");
  Push_RFont();
  return w > 0 ? w + styled + 3 : styled;
}

int Widget_Column_Width(const char* texts, int stride, int count, int font_flags) {
  // An empty column still gets the base width of 33 px.
  if (!texts || count <= 0) return 33;
  int widest = 0;
  for (int i = 0; i < count; ++i) {
    const int w = Widget_Text_Width(texts + static_cast<long>(i) * stride, font_flags);
    if (w > widest) widest = w;
  }
  // The integer division cuts to a multiple of 8: a widest caption of 45 px gives 40 + 33 = 73.
  return widest / 8 * 8 + 33;
}

// --- labels ---

int Add_Widget_Label(int x, int y, const char* text, const int* active) {
  if (kit().area < 0) return 0;
  add_text(x, y, text, kit().font, active);
  return Widget_Text_Width(text, kit().font);
}

int Add_Widget_Label_Printf(int x, int y, const char* format, ...) {
  if (kit().area < 0) return 0;
  va_list args;
  va_start(args, format);
  const std::string text = formatted(format, args);
  va_end(args);
  // The formatted labels take no activity pointer, and null draws them as active.
  return Add_Widget_Label(x, y, text.c_str(), nullptr);
}

int Add_Shadowed_Widget_Label(int x, int y, const char* text, const int* active) {
  if (kit().area < 0) return 0;
  // The same flags serve drawing and measuring, so the 2 px for the style are included in the
  // result.
  const int font = kit().font | 0x20000;
  add_text(x, y, text, font, active);
  return Widget_Text_Width(text, font);
}

int Add_Shadowed_Widget_Label_Printf(int x, int y, const char* format, ...) {
  if (kit().area < 0) return 0;
  va_list args;
  va_start(args, format);
  const std::string text = formatted(format, args);
  va_end(args);
  return Add_Shadowed_Widget_Label(x, y, text.c_str(), nullptr);
}

int Add_Secondary_Widget_Label(int x, int y, const char* text, const int* active) {
  if (kit().area < 0) return 0;
  const int font = kit().font + 2;
  add_text(x, y, text, font, active);
  return Widget_Text_Width(text, font);
}

int Add_Bold_Secondary_Widget_Label(int x, int y, const char* text, const int* active) {
  if (kit().area < 0) return 0;
  // The style bit is set before the 2 is added: 4096 becomes 69632 and then 69634.
  const int font = (kit().font | 0x10000) + 2;
  add_text(x, y, text, font, active);
  return Widget_Text_Width(text, font);
}

int Add_Aligned_Widget_Label(int x, int y, const char* text, int vertical, int horizontal, const int* active) {
  if (kit().area < 0) return 0;
  const int w = Widget_Text_Width(text, kit().font);
  // The text is placed by its baseline, so a top at y = 100 becomes baseline 109 and a middle
  // becomes 105.
  if (vertical == 0) y += 9;
  if (vertical == 4) y += 5;
  if (horizontal == 1) x -= w;
  if (horizontal == 4) x -= round_half_away(w * 0.5);
  add_text(x, y, text, kit().font, active);
  return w;
}

int Add_Aligned_Unit_Label(int x, int y, const char* caption, const char* unit, int vertical, int horizontal,
                           const int* active) {
  if (kit().area < 0) return 0;
  // Only the style bits of the kit font are used; the raster fonts are fixed at 4096 for the
  // caption and 4098 for the unit.
  const int styles = kit().font & kStyleBits;
  const int caption_font = unit_font(4096, styles), units_font = unit_font(4098, styles);
  const bool has_unit = unit && *unit;
  const int w1 = Widget_Text_Width(caption, caption_font);
  // The extra pixel is the gap between caption and unit. Both widths are needed before drawing,
  // because the alignment shifts the pair as a whole.
  const int w2 = has_unit ? Widget_Text_Width(unit, units_font) + 1 : 0;
  const int w = w1 + w2;
  if (vertical == 0) y += 9;
  if (vertical == 4) y += 5;
  if (horizontal == 1) x -= w;
  if (horizontal == 4) x -= round_half_away(w * 0.5);
  add_text(x, y, caption, caption_font, active);
  if (has_unit) add_text(x + w1 + 1, y + 1, unit, units_font, active);
  return w;
}

namespace {
int unit_label(int x, int y, const char* caption, const char* unit, const char* exponent, bool bold,
               const int* active) {
  // Only style 1 is carried over from the kit font, unlike Add_Aligned_Unit_Label, which keeps all
  // three style bits.
  const int style1 = bold || (kit().font & 0x10000) ? 0x10000 : 0;
  const int caption_font = 4096 + style1, units_font = 4098 + style1;
  const bool has_unit = unit && *unit;
  const int w1 = Widget_Text_Width(caption, caption_font);
  const int w2 = has_unit ? Widget_Text_Width(unit, units_font) + 1 : 0;
  add_text(x, y, caption, caption_font, active);
  if (has_unit) add_text(x + w1 + 1, y + 1, unit, units_font, active);
  int w = w1 + w2;
  if (exponent) {
    // The exponent moves back over the unit's gap pixel. With a caption of 40 px, a unit of 15 px
    // and an exponent of 10 px, w is 56, the exponent starts at x + 55 and the result is 65.
    const int u = has_unit ? 1 : 0;
    add_text(x + w - u, y - 5, exponent, units_font, active);
    w += Widget_Text_Width(exponent, units_font) - u;
  }
  return w;
}
}  // namespace

int Add_Unit_Label(int x, int y, const char* caption, const char* unit, const int* active) {
  if (kit().area < 0) return 0;
  // The null exponent skips the exponent step entirely.
  return unit_label(x, y, caption, unit, nullptr, false, active);
}

int Add_Bold_Unit_Label(int x, int y, const char* caption, const char* unit, const int* active) {
  if (kit().area < 0) return 0;
  return unit_label(x, y, caption, unit, nullptr, true, active);
}

int Add_Unit_Exponent_Label(int x, int y, const char* caption, const char* unit, const char* exponent,
                            const int* active) {
  if (kit().area < 0) return 0;
  // A null exponent becomes an empty text here, so the exponent step still runs and takes the gap
  // pixel off the width when there is a unit.
  return unit_label(x, y, caption, unit, exponent ? exponent : "", false, active);
}

int Add_Centred_Widget_Label(int y, const char* text, const int* active) {
  const KitState& k = kit();
  if (k.area < 0) return 0;
  const int w = Widget_Text_Width(text, k.font);
  // The middle of the area's registered rectangle, found by the area's index
  // (as Select_Widget_Area finds it); an area without a registration takes
  // its own rectangle.
  int middle = 0;
  if (const Registration* r = registration_of(k.area)) {
    middle = (r->left + r->right) / 2;
  } else if (k.area < 20) {
    // An unregistered area numbered 20 or above is not looked up and leaves the middle at 0.
    middle = (View_Areas[k.area].left + View_Areas[k.area].right) / 2;
  }
  // With a middle of 170 and a width of 45, the label starts at 170 - 23 = 147.
  add_text(middle - round_half_away(w * 0.5), y, text, k.font, active);
  return w;
}

int Add_Selectable_Widget_Label(int x, int y, const char* text, void* data, void** target, const int* active) {
  const KitState& k = kit();
  if (k.area < 0) return 0;
  add_text(x, y, text, k.font, active);
  const int w = Widget_Text_Width(text, k.font);
  // An inactive label is drawn but gets no selection area. The activity is read only now, so a
  // later change of the caller's int does not add one.
  if (activity_of(active)) {
    // The clickable rectangle reaches from 10 px above the baseline down to it, over the full
    // reserved width.
    Add_Select_Area_to_View_Area(k.area, x, y - 10, x + w, y, data, target);
    Set_Select_Area_Cursor(k.area, 18);
  }
  return w;
}

// --- level colours ---

void Reset_Level_Thresholds(void) {
  level_base = 10.0;
  level_step = 20.0;
}
void Set_Level_Base(double value) { level_base = value; }
void Set_Level_Step(double value) { level_step = value; }
// The result is cut to a whole number: base 10 and step 2.5 give 12 for n = 1, while level_entry
// compares with the uncut 12.5.
int Level_Threshold(int n) { return static_cast<int>(n * level_step + level_base); }

// Refills both palettes at once, which discards colours set one by one.
void Reset_Level_Colours(void) {
  fill_palette_a();
  fill_palette_b();
}

void Set_Level_Colour_A(int index, int colour) {
  // Filling must come before the assignment; otherwise a later read could find entry 0 still unset
  // and overwrite the new colour. An index outside 0 to 2 goes to the nearer end.
  if (palette_a[0] == -1) fill_palette_a();
  palette_a[index > 2 ? 2 : index < 0 ? 0 : index] = colour;
}

void Set_Level_Colour_B(int index, int colour) {
  if (palette_b[0] == -1) fill_palette_b();
  palette_b[index > 2 ? 2 : index < 0 ? 0 : index] = colour;
}

int Level_Colour_A(int value) {
  if (palette_a[0] == -1) fill_palette_a();
  return palette_a[level_entry(value)];
}

int Level_Colour_B(int value) {
  if (palette_b[0] == -1) fill_palette_b();
  return palette_b[level_entry(value)];
}

// --- the message output's screen drawing ---

namespace {

int screen_label(int x, int y, const char* text, int font_flags, int colour, int style) {
  // The kit's font and text colour are borrowed for one label and restored afterwards, so widgets
  // added next are unaffected. Any style other than 1 gives a plain label.
  const int font = Get_Widget_Font(), text_colour = Get_Widget_Text_Color();
  Set_Widget_Font(font_flags);
  Set_Widget_Text_Color(colour);
  const int w = style == 1 ? Add_Shadowed_Widget_Label(x, y, text, nullptr) : Add_Widget_Label(x, y, text, nullptr);
  Set_Widget_Font(font);
  Set_Widget_Text_Color(text_colour);
  return w;
}

// The message output gives colours as 0xRRGGBB (negative: a named host
// colour).
int host_colour_of(int rgb) {
  if (rgb < 0) return rgb;
  // 0x4080C0, for example, is split into 64, 128 and 192.
  return Nearest_RGB_Color((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

void screen_rect(int x1, int y1, int x2, int y2, int rgb, int filled) {
  // A filled rectangle takes the kit's fill colour and a frame its text colour, so each branch
  // saves and restores just the one it changes.
  if (filled) {
    const int fill = Get_Widget_Background_Color();
    Set_Widget_Background_Color(host_colour_of(rgb));
    Add_Widget_Rect(x1, y1, x2, y2);
    Set_Widget_Background_Color(fill);
  } else {
    const int text_colour = Get_Widget_Text_Color();
    Set_Widget_Text_Color(host_colour_of(rgb));
    Draw_Widget_Frame(x1, y1, x2, y2);
    Set_Widget_Text_Color(text_colour);
  }
}

}  // namespace

void Register_Widget_Kit_Hooks(void) {
  // Static because its address is handed over and must remain valid after this function returns;
  // repeated calls pass the same table.
  static const SCREEN_DRAW_HOOKS hooks = {screen_label, screen_rect};
  Set_Screen_Draw_Hooks(&hooks);
}

}  // extern "C"
