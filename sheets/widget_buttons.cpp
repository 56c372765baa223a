// Picture buttons, rollovers, tooltips and the hover function of the widget
// kit.
#include "widget_buttons.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "codepage.h"
#include "host_colour.h"
#include "host_events.h"
#include "pixel_draw.h"
#include "pixel_surface.h"
#include "prop_sheet.h"
#include "reduvorore.h"
#include "view_area.h"
#include "widget_kit_p.h"

using namespace widget_kit;

namespace {

// Builds buttons out of view area items and records their rectangles, in area coordinates, in a
// tooltip table and a rollover table. Widget_Hover_Function compares the mouse with these tables
// and draws tips and rollovers straight onto the screen, saving the pixels beneath and restoring
// them when the mouse leaves. A tooltip belongs to the kit's last rectangle, so Add_Widget_Tooltip
// must directly follow its button. Once a table has 100 entries, further tips or rollovers are
// dropped while the buttons themselves are still added.
constexpr int kMaxEntries = 100;

// One tip, already broken into lines and measured, so that showing it needs no further layout.
struct Tooltip {
  // The element that was current at registration; hit accepts the entry only while that element's
  // state is 1.
  int hover = -1;
  int left = 0, right = 0, top = 0, bottom = 0;
  int lines = 0;
  // Up to five lines of 99 characters, each with room for its terminator.
  char text[5][100] = {};
  int width = 0, height = 0;
  int vertical = 0, horizontal = 0;
};

// One hover effect: a picture, a redrawn caption or both.
struct Rollover {
  int hover = -1;
  // The pictures and the caption are kept as pointers, not copied, so the strings must outlive the
  // entry.
  const char* normal = nullptr;
  const char* rollover = nullptr;
  int left = 0, right = 0, top = 0, bottom = 0;
  // A colour index; it is converted to RGB when the picture is drawn.
  int transparent = 0;
  const char* caption = nullptr;
  // Bit 0x10000 asks for a second pass 1 px to the right; the remaining bits are font flags.
  int caption_flags = 0;
  int caption_x = 0, caption_y = 0;
  int caption_colour = 0;
};

Tooltip tooltips[kMaxEntries];
// Entries below the count are valid; anything above is left over and is cleared when the slot is
// taken again.
int tooltip_count = 0;
Rollover rollovers[kMaxEntries];
int rollover_count = 0;

// Keeps the screen rectangles that were actually saved, so restoring hits the same pixels even if
// the area has scrolled or the sheet has moved since.
struct HoverState {
  bool tooltip_shown = false;
  int tl = 0, tt = 0, tr = 0, tb = 0;  // screen rectangle of the tooltip
  bool rollover_shown = false;
  int shown = -1;                      // the rollover entry shown
  int rl = 0, rt = 0, rr = 0, rb = 0;  // screen rectangle saved under it
} hover;

// Module activity flags of the import buttons.
int component_import_active = 0;
// At module level, so its address stays valid after the function that hands it out has returned.
int file_import_active = 0;

// Screen point of an area point, and the mouse in area coordinates.
void area_offset(int* ox, int* oy) {
  // Sheet position plus area position minus scroll. With 200, 10 and 30 the offset is 180: area x
  // 50 is drawn at 230, and a mouse at 230 is at area x 50.
  const KitState& k = kit();
  int sx = 0, sy = 0;
  Inquire_View_Area_Scroll(k.area, &sx, &sy);
  *ox = (k.sheet_x ? *k.sheet_x : 0) + k.area_left - sx;
  *oy = (k.sheet_y ? *k.sheet_y : 0) + k.area_top - sy;
}

bool hit(int hover_element, int left, int right, int top, int bottom, int mx, int my) {
  // The comparisons are strict, so the border pixels of a rectangle do not count as inside.
  return ActivState_of_Button_PS(hover_element) == 1 && left < mx && mx < right && top < my && my < bottom;
}

// Uses the kit's current area; the callers make sure first that there is one.
void add_bitmap_button(int x, int y, int w, int h, const char* strip, int row, int transparent, const char* tip,
                       int click_value, int* click_target, int* active) {
  Add_Bitmap_Button_to_View_Area(kit().area, x, y, w, h, strip, row, transparent, 18, tip, click_value, click_target,
                                 active);
}

// The rectangle of a picture at (x, y) of the size, by the alignment codes.
void aligned_rect(double x, double y, double h, double w, int vertical, int horizontal, int* l, int* t, int* r,
                  int* b) {
  // The codes say which point of the picture (x, y) is: horizontal 1 the right edge, 4 the centre;
  // vertical 2 the bottom, 4 the centre; otherwise left and top. With x 100 and w 51, centring
  // gives left 75 and right 126.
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

// Prepares the next free slot without counting it. The caller raises rollover_count once the entry
// has something to show; otherwise the slot is simply reused. Returns null when the table is full.
Rollover* new_rollover() {
  if (rollover_count >= kMaxEntries) return nullptr;
  Rollover& r = rollovers[rollover_count];
  r = Rollover{};
  r.hover = kit().hover_element;
  return &r;
}

// A text button: frame, caption and rollover entry (the background picture,
// if any, is added by the caller before).
void text_button(int area, double x, double y, double w, int vertical, int horizontal, int text_colour,
                 int frame_colour, const char* caption, void* data, void** target, int active,
                 const char* normal_picture, const char* rollover_picture, bool count_pictures) {
  // The button covers w pixels including both border lines. With x 200, w 100 and centring, L is
  // 151 and R is 250.
  const double W = w - 1;
  double left = x, top = y;
  if (horizontal == 1) left = x - W;
  if (horizontal == 4) left = x - std::trunc(W * 0.5);
  if (vertical == 2) top = y - 18;
  if (vertical == 4) top = y - 9;
  const int L = static_cast<int>(left), T = static_cast<int>(top);
  const int R = static_cast<int>(std::trunc(left + W)), B = T + 18;
  const int caption_flags = active ? 0x10000 : 0;
  // An inactive button overrides the caller's colours with greys and gets no select area, so it
  // cannot be clicked.
  if (!active) {
    frame_colour = Nearest_RGB_Color(196, 196, 196);
    text_colour = grey();
  }
  if (active) {
    Add_Select_Area_to_View_Area(area, L, T, R, B, data, target);
    Set_Select_Area_Cursor(area, 18);
  }
  Add_Line_to_View_Area(area, L, T, R, T, frame_colour);
  Add_Line_to_View_Area(area, R, T, R, B, frame_colour);
  Add_Line_to_View_Area(area, R, B, L, B, frame_colour);
  Add_Line_to_View_Area(area, L, B, L, T, frame_colour);
  int cx = L + static_cast<int>(std::trunc(W * 0.5));
  if (caption && *caption) {
    Pop_RFont(0);
    const int v = Escaped_Text_Width(caption);
    Push_RFont();
    // Centres the caption, allowing 3 px beyond its measured width. With L 151, W 99 and a width
    // of 40, it starts at 151 + 28 = 179.
    cx = L + static_cast<int>(std::trunc((W - (v + 3)) * 0.5));
  }
  const int cy = T + 14;
  if (caption) Add_Text_to_View_Area(area, cx, cy, caption, 0, text_colour, 0);
  if (Rollover* r = new_rollover()) {
    r->normal = normal_picture;
    r->rollover = rollover_picture;
    r->left = L, r->right = R - 1, r->top = T, r->bottom = B;
    // Matches the white transparency used for the background picture in Add_Text_Button.
    r->transparent = WHITE_CI;
    r->caption = caption;
    // An active button's caption is drawn doubled while the mouse is over it, an inactive one's
    // stays single.
    r->caption_flags = caption_flags;
    r->caption_x = cx, r->caption_y = cy;
    r->caption_colour = text_colour;
    // An entry that would draw nothing is not counted, so its slot stays free.
    if (caption || (count_pictures && rollover_picture)) ++rollover_count;
  }
  // Makes this button the one that a following Add_Widget_Tooltip refers to.
  set_last_rect(L, R - 1, T, B, active);
}

void draw_tooltip(const Tooltip& t) {
  int ox = 0, oy = 0;
  area_offset(&ox, &oy);
  // The tip starts at the middle of the widget and extends right, or left for horizontal 3.
  int left = static_cast<int>(std::trunc((t.left + t.right) * 0.5));
  if (t.horizontal == 3) left -= t.width;
  // Leaves a 5 px gap, below the widget for a nonzero vertical, otherwise above. With a widget top
  // of 100 and a height of 30, the tip runs from 65 to 95.
  const int top = t.vertical != 0 ? t.bottom + 5 : t.top - 5 - t.height;
  const int l = left + ox, tp = top + oy, r = l + t.width, b = tp + t.height;
  // Must come before any drawing, or the tip itself would be saved as background.
  Save_Screen_Rectangle(l, tp, r, b);
  hover.tl = l, hover.tt = tp, hover.tr = r, hover.tb = b;
  const int saved = pxQFgc();
  pxFgc(Nearest_Color_Index(255, 255, 255));
  pxRect(l, tp, r, b);
  const int dark = Nearest_Color_Index(64, 64, 64);
  pxFgc(dark);
  pxLine(l, tp, r, tp);
  pxLine(r, tp, r, b);
  pxLine(l, b, r, b);
  pxLine(l, tp, l, b);
  Pop_RFont(4096);
  // Lines are 12 px apart, the same step Add_Widget_Tooltip uses for the height.
  for (int k = 1; k <= t.lines; ++k)
    pxText(l + 3, tp + 12 * k, t.text[k - 1], static_cast<int>(std::strlen(t.text[k - 1])));
  Push_RFont();
  pxFgc(saved);
  pxFlsh();
}

void draw_rollover_picture(const char* picture, int colour, int l, int t, int r, int b) {
  int cr = 0, cg = 0, cb = 0;
  pxQCR(colour, &cr, &cg, &cb);
  pxDrawTransparentDIB(picture, l, t, r, b, 201, -1, cr, cg, cb);
}

}  // namespace

namespace widget_kit {
// Empties both tables but leaves the screen alone; a tip or rollover still showing is taken away
// by hide_hover.
void reset_hover_tables() {
  tooltip_count = 0;
  rollover_count = 0;
}

// Takes down whatever is showing and returns to the initial state, so the next hover call starts
// afresh. Calling it with nothing shown changes nothing on the screen.
void hide_hover() {
  if (hover.tooltip_shown) Restore_Screen_Rectangle(hover.tl, hover.tt, hover.tr, hover.tb);
  if (hover.rollover_shown) Restore_Screen_Rectangle(hover.rl, hover.rt, hover.rr, hover.rb);
  hover = HoverState{};
}
}  // namespace widget_kit

extern "C" {

int Add_Clear_Loads_Button(int x, int y, const char* tooltip, int click_value, int* click_target, int* active) {
  // Without an area nothing is added and the negative area number is returned.
  if (kit().area < 0) return kit().area;
  add_bitmap_button(x, y, 51, 36, "SniGrImportButton.bmp", 36, Nearest_RGB_Color(198, 222, 228), tooltip, click_value,
                    click_target, active);
  return Add_Widget_Label(x + 51, y + 12, ".... alle Lastkollektive löschen"_dos, active);
}

int Add_Component_Import_Button(int x, int y, const char* caption, int click_value, int* click_target, int* active) {
  // Active only if the installation check succeeds; after that the caller's flag decides, with
  // null meaning active. The flag is read once, at this call.
  component_import_active = quarnix_installed() ? (active ? *active : 1) : 0;
  // A fixed width stands in for the measured one when there is no area to lay out in.
  if (kit().area < 0) return 75;
  char text[256];
  std::snprintf(text, sizeof text, "%s", caption ? caption : "Lagergrößen importieren aus "_dos);
  const int c = Add_Widget_Label(x, y, text, &component_import_active);
  if (component_import_active)
    Add_Bitmap_to_View_Area(kit().area, "SniZQ.bmp", x + c, y - 12, x + c + 55, y + 2, WHITE_CI);
  else
    Add_Widget_Label(x + c, y, "ZQ-", &component_import_active);
  // The next label starts 21 px on, whether the picture or the text was placed.
  int f = x + c + 21;
  f += Add_Widget_Label(f, y, "Programmen ...", &component_import_active);
  add_bitmap_button(f + 3, y - 23, 51, 33, "SniGrImportButton.bmp", 0, WHITE_CI, "Werte aus YRD-Bauteil\nimportieren",
                    click_value, click_target, &component_import_active);
  // The total width: f already includes the labels, then come a 3 px gap and the 51 px button.
  // Labels of 150 and 80 give 150 + 21 + 80 + 54 = 305.
  return f + 54 - x;
}

int Add_File_Import_Button(int x, int y, const char* caption, int click_value, int* click_target, int* active) {
  file_import_active = active ? *active : 1;
  char text[300];
  std::snprintf(text, sizeof text, "%s Datei ...", caption ? caption : "Lastkollektive importieren aus");
  // Without an area e stays at x and the result is 54, just the gap and the button.
  int e = x;
  if (kit().area >= 0) e = x + Add_Widget_Label(x, y, text, &file_import_active);
  if (kit().area >= 0)
    add_bitmap_button(e + 3, y - 16, 51, 36, "SniGrImportButton.bmp", 76, WHITE_CI,
                      "Werte aus ASCII-Datei\nimportieren", click_value, click_target, &file_import_active);
  return e + 54 - x;
}

int Add_Explorer_Button(int x, int y, int click_value, int* click_target, int* active) {
  if (kit().area < 0) return 0;
  add_bitmap_button(x, y, 38, 38, "deskbuts.bmp", 250, Nearest_RGB_Color(255, 251, 240),
                    "Aufruf Eplorer um Datei zu finden", click_value, click_target, active);
  // The width taken up, for placing what comes next; without an area it is 0.
  return 38;
}

void Add_Rollover_Picture(int area, double x, double y, double h, double w, int vertical, int horizontal,
                          const char* picture, const char* inactive_picture, const char* rollover_picture,
                          const char* inactive_rollover_picture, int colour, void* data, void** target, int active) {
  // Without a registered hover function not even the plain picture is added.
  if (!kit().hover_registered) return;
  int l, t, r, b;
  aligned_rect(x, y, h, w, vertical, horizontal, &l, &t, &r, &b);
  // May be null when the table is full; the picture and its select area are still added then, just
  // without a rollover.
  Rollover* entry = new_rollover();
  if (entry) {
    entry->left = l, entry->right = r, entry->top = t, entry->bottom = b;
    entry->transparent = colour;
    entry->caption_colour = BLACK_CI;
  }
  // An inactive picture gets its own pair of images but no select area, so it can still react to
  // the mouse without being clickable.
  if (active) {
    if (picture) Add_Bitmap_to_View_Area(area, picture, l, t, r, b, colour);
    Add_Select_Area_to_View_Area(area, l, t, r, b, data, target);
    Set_Select_Area_Cursor(area, 18);
    if (entry) entry->normal = picture, entry->rollover = rollover_picture;
  } else {
    if (inactive_picture) Add_Bitmap_to_View_Area(area, inactive_picture, l, t, r, b, colour);
    if (entry) entry->normal = inactive_picture, entry->rollover = inactive_rollover_picture;
  }
  // Only an entry with a rollover picture is kept; the slot is otherwise taken by the next button.
  if (entry && entry->rollover) ++rollover_count;
  set_last_rect(l, r, t, b, active);
}

void Add_Framed_Text_Button(int area, double x, double y, double w, int vertical, int horizontal, int text_colour,
                            int frame_colour, int, const char* caption, void* data, void** target, int active) {
  if (!kit().hover_registered) return;
  // No pictures are passed, so hovering redraws only the caption, and a button without one gets no
  // entry.
  text_button(area, x, y, w, vertical, horizontal, text_colour, frame_colour, caption, data, target, active, nullptr,
              nullptr, false);
}

void Add_Text_Button(int area, double x, double y, double w, int vertical, int horizontal, const char* caption,
                     void* data, void** target, int active) {
  if (!kit().hover_registered) return;
  // The same placement arithmetic as in text_button. Both must be changed together, or the
  // background would no longer fit the frame.
  const double W = w - 1;
  double left = x, top = y;
  if (horizontal == 1) left = x - W;
  if (horizontal == 4) left = x - std::trunc(W * 0.5);
  if (vertical == 2) top = y - 18;
  if (vertical == 4) top = y - 9;
  const int L = static_cast<int>(left), T = static_cast<int>(top), R = static_cast<int>(std::trunc(left + W));
  // Added before the frame and caption, so that these are painted over it.
  Add_Bitmap_to_View_Area(area, active ? "textbuttonbg.bmp" : "TextButtonBgInaktive.bmp", L, T, R, T + 18, WHITE_CI);
  text_button(area, x, y, w, vertical, horizontal, active ? BLACK_CI : grey(),
              active ? Nearest_RGB_Color(144, 144, 144) : Nearest_RGB_Color(196, 196, 196), caption, data, target,
              active, active ? "TextButtonBg.bmp" : "TextButtonBgInaktive.bmp",
              active ? "TextButtonBg_ro.bmp" : "TextButtonBgInaktive_ro.bmp", true);
}

void Add_Widget_Tooltip(const char* text, int vertical, int horizontal) {
  const KitState& k = kit();
  // A tip for an inactive widget is dropped, as is a null text or one that finds the table full.
  if (!k.hover_registered || k.last_activity == 0 || !text || tooltip_count >= kMaxEntries) return;
  Tooltip& t = tooltips[tooltip_count];
  // Clearing the slot also supplies the terminators: at most 99 characters are written per line,
  // so the last byte stays zero.
  t = Tooltip{};
  int line = 0, column = 0;
  for (const char* p = text; *p; ++p) {
    if (*p == '\n') {
      // Text after the fifth line is dropped.
      if (line == 4) break;
      ++line;
      column = 0;
      continue;
    }
    // Overlong lines are broken at 99 characters regardless of words: 120 characters without a
    // newline become lines of 99 and 21.
    if (column == 99) {
      if (line == 4) break;
      ++line;
      column = 0;
    }
    t.text[line][column++] = *p;
  }
  t.lines = line + 1;
  // 12 px per line plus a 6 px margin, so two lines give 30.
  t.height = t.lines * 12 + 6;
  int widest = 0;
  Pop_RFont(4096);
  for (int i = 0; i < t.lines; ++i) {
    // Measured in the same font that draw_tooltip uses; a different one would make the box too
    // narrow or too wide. Empty lines count as 0.
    const int w = t.text[i][0] ? Escaped_Text_Width(t.text[i]) + 3 : 0;
    widest = std::max(widest, w);
  }
  Push_RFont();
  t.width = 6 + widest;
  t.hover = k.hover_element;
  // Copies the rectangle, so buttons added later do not move the tip.
  t.left = k.last_left, t.right = k.last_right, t.top = k.last_top, t.bottom = k.last_bottom;
  t.vertical = vertical;
  t.horizontal = horizontal;
  ++tooltip_count;
}

void Widget_Hover_Function(void) {
  // With the area gone only the saved pixels are put back; the tables are not consulted.
  if (kit().area < 0) {
    if (hover.tooltip_shown) Restore_Screen_Rectangle(hover.tl, hover.tt, hover.tr, hover.tb);
    if (hover.rollover_shown) Restore_Screen_Rectangle(hover.rl, hover.rt, hover.rr, hover.rb);
    hover.tooltip_shown = hover.rollover_shown = false;
    return;
  }
  int ox = 0, oy = 0;
  area_offset(&ox, &oy);
  // The mouse is converted to area coordinates, since the tables are independent of scrolling and
  // sheet position.
  const int mx = M_XPOS - ox, my = M_YPOS - oy;

  int tip = -1;
  // The first matching entry wins, so for overlapping widgets the one registered earlier shows its
  // tip.
  for (int i = 0; i < tooltip_count && tip < 0; ++i) {
    const Tooltip& t = tooltips[i];
    if (hit(t.hover, t.left, t.right, t.top, t.bottom, mx, my)) tip = i;
  }
  // Drawing happens only on the change from hidden to shown, so repeated calls with a resting
  // mouse neither flicker nor save the tip as its own background.
  if (tip >= 0 && !hover.tooltip_shown) {
    draw_tooltip(tooltips[tip]);
    hover.tooltip_shown = true;
  } else if (tip < 0 && hover.tooltip_shown) {
    Restore_Screen_Rectangle(hover.tl, hover.tt, hover.tr, hover.tb);
    hover.tooltip_shown = false;
    pxFlsh();
  }

  // Rollovers are looked up independently of tips, so a widget can show both.
  int over = -1;
  for (int i = 0; i < rollover_count && over < 0; ++i) {
    const Rollover& r = rollovers[i];
    if (hit(r.hover, r.left, r.right, r.top, r.bottom, mx, my)) over = i;
  }
  if (over >= 0 && !hover.rollover_shown) {
    const Rollover& r = rollovers[over];
    hover.rl = r.left + ox, hover.rt = r.top + oy, hover.rr = r.right + ox, hover.rb = r.bottom + oy;
    // The pixels are saved before the rollover picture and caption cover them.
    Save_Screen_Rectangle(hover.rl, hover.rt, hover.rr, hover.rb);
    if (r.rollover) draw_rollover_picture(r.rollover, r.transparent, hover.rl, hover.rt, hover.rr, hover.rb);
    if (r.caption) {
      const int saved = pxQFgc();
      // The doubling bit is this module's own and is removed before the value goes to the font
      // call.
      Pop_RFont(r.caption_flags & ~0x10000);
      pxFgc(r.caption_colour);
      const int n = static_cast<int>(std::strlen(r.caption));
      pxText(r.caption_x + ox, r.caption_y + oy, r.caption, n);
      // The second pass, 1 px to the right, thickens the caption.
      if (r.caption_flags & 0x10000) pxText(r.caption_x + ox + 1, r.caption_y + oy, r.caption, n);
      Push_RFont();
      pxFgc(saved);
    }
    pxFlsh();
    hover.rollover_shown = true;
    hover.shown = over;
  } else if (over >= 0) {
    hover.shown = over;
  } else if (hover.rollover_shown) {
    Restore_Screen_Rectangle(hover.rl, hover.rt, hover.rr, hover.rb);
    // reset_hover_tables may have emptied the table while the rollover was showing, so the
    // remembered index is checked before use.
    if (hover.shown >= 0 && hover.shown < rollover_count) {
      const Rollover& r = rollovers[hover.shown];
      if (r.normal)
        draw_rollover_picture(r.normal, r.transparent, r.left + ox, r.top + oy, r.right + ox, r.bottom + oy);
    }
    pxFlsh();
    hover.rollover_shown = false;
    hover.shown = -1;
  }
}

int Widget_Tooltip_Count(void) { return tooltip_count; }
int Widget_Rollover_Count(void) { return rollover_count; }
int Widget_Tooltip_Shown(void) { return hover.tooltip_shown ? 1 : 0; }
int Widget_Rollover_Shown(void) { return hover.rollover_shown ? 1 : 0; }

const char* Widget_Tooltip_Line(int i, int line) {
  // Returns null for an entry or line out of range. Otherwise the pointer leads into the table
  // itself, so its text changes when the slot is reused.
  if (i < 0 || i >= tooltip_count || line < 0 || line >= tooltips[i].lines) return nullptr;
  return tooltips[i].text[line];
}

// An index out of range gives 0, so a loop over the lines ends at once.
int Widget_Tooltip_Line_Count(int i) { return i >= 0 && i < tooltip_count ? tooltips[i].lines : 0; }

}  // extern "C"
