// Interaction with a scrollable view area: waiting while the mouse rests in
// it (rollover pictures, cursor shapes, tooltips), one click on an item
// (check boxes, radio buttons, selectable texts, selection areas, bitmap
// buttons, in-place fields, drop-down lists, text editors) and the
// configured shortcut keys.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "host_colour.h"
#include "host_editors.h"
#include "host_events.h"
#include "pixel_draw.h"
#include "pixel_surface.h"
#include "prop_sheet.h"
#include "view_area_p.h"

namespace {

using view_area::shortcuts_configured;

// Tooltip state: shown or not, its screen rectangle.
struct Tooltip {
  // Set by Show_Tooltip once the pixels below the tip are saved, and cleared by restore_tooltip,
  // so a rectangle that was not saved is not put back.
  bool shown = false;
  int l = 0, t = 0, r = 0, b = 0;
  bool coloured = false;
  int white = 0, black = 0;
} tooltip;

constexpr int kWorkBuffer = 512;  // in-place texts are edited in a buffer of this size

// clang-format off
constexpr unsigned char kUpArrow[26] = {
    0xFF, 0xF8, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0x82, 0x08, 0x87, 0x08, 0x8F, 0x88,
    0x9F, 0xC8, 0xBF, 0xE8, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0xFF, 0xF8};
constexpr unsigned char kOpenMarker[22] = {
    0x00, 0x00, 0x1F, 0x00, 0x3F, 0x80, 0x7F, 0xC0, 0x7F, 0xC0, 0x7F, 0xC0, 0x7F, 0xC0,
    0x7F, 0xC0, 0x3F, 0x80, 0x1F, 0x00, 0x00, 0x00};
// clang-format on

struct DropColours {
  // False until the first call of drop_colours(), which looks the colours up once and keeps them
  // for later lists.
  bool ready = false;
  int background = 0, frame = 0, highlight = 0, track = 0, white = 0, marker = 0;
};

DropColours& drop_colours() {
  static DropColours c;
  if (!c.ready) {
    c.background = Nearest_RGB_Color(235, 255, 255);
    c.frame = Nearest_Color_Index(0, 0, 0);
    c.highlight = Nearest_Color_Index(0, 80, 150);
    c.track = Nearest_RGB_Color(201, 237, 237);
    c.white = Nearest_RGB_Color(255, 255, 255);
    c.marker = Nearest_Color_Index(255, 0, 0);
    c.ready = true;
  }
  return c;
}

// An item without an activity pointer counts as active; with one, the value is read afresh at each
// call, so the program can switch items on and off.
bool active(const View_Area_Item* item) { return !item->activity || *item->activity != 0; }

// In these calls Pop_RFont selects a font and Push_RFont goes back to the former one, so each
// Pop_RFont needs its Push_RFont on the way out.
int width_in_font(const char* text, int font_flags) {
  Pop_RFont(font_flags);
  const int w = text_width_px(text);
  Push_RFont();
  return w;
}

// Takes mouse events until the left button is up. Without this the same press would still be seen
// by the next wait or the next list as a new click. The pass limit keeps a missed release from
// blocking for good.
void wait_for_release() {
  for (int guard = 0; M_LEFT && guard < 1000000; ++guard) Get_Mouse_Event();
}

// The screen frame of an area while it is worked on.
struct AreaFrame {
  Scrollable_View_Area* a;
  int L, T, R, B;  // screen rectangle
  int sx, sy;      // the host's scroll position
  // Turns an item's x into a screen x: with L = 100, sx = 40 and x = 60 the result is 120. Y()
  // does the same downwards.
  int X(int x) const { return L + x - sx; }
  int Y(int y) const { return T + y - sy; }
  // Paints with the scroll position held in this frame, so sx and sy must be brought up to date
  // before a repaint that follows scrolling. An area whose activity is not 1 is left unpainted.
  void repaint() const {
    if (a->activity == 1) Paint_View_Area(sx, sy, L, T, R, B, a);
  }
};

// Takes a snapshot: later scrolling does not reach the copy by itself, which is why field_edit
// writes the new position into its own frame.
AreaFrame frame_of(Scrollable_View_Area* a) {
  AreaFrame f{a, 0, 0, 0, 0, 0, 0};
  view_area::screen_rect(*a, &f.L, &f.T, &f.R, &f.B);
  Inquire_Scrollable_Area_PS(a->host_handle, &f.sx, &f.sy);
  return f;
}

// A bitmap button's picture of one state (0 inactive, 1 active, 2 rollover,
// 3 pressed), the viewport narrowed to the area.
void draw_button_state(const View_Area_Item* it, const AreaFrame& f, int state) {
  // The states lie side by side in one picture, each w wide, starting at row aux. With w = 24,
  // state 2 is read from columns 48 to 71.
  const int w = it->right - it->x, h = it->bottom - it->y;
  const int X = f.X(it->x), Y = f.Y(it->y), X2 = f.X(it->right), Y2 = f.Y(it->bottom);
  int v1, v2, v3, v4;
  // The old viewport is kept and put back after drawing. The narrowed one cuts off the part of a
  // button that is scrolled beyond the area's edge.
  pxQVwp(&v1, &v2, &v3, &v4);
  pxView(f.L, f.T, f.R, f.B);
  int r, g, b;
  pxQCR(it->aux2, &r, &g, &b);
  const int p = state * w;
  pxDrawPartialTransparentDIB(it->text, p, it->aux, p + w - 1, it->aux + h - 1, X, Y, X2 - 1, Y2 - 1, 201, -1, r, g, b);
  pxView(v1, v2, v3, v4);
  pxFlsh();
}

// The key is only looked at here, not taken, so Edit_View_Area still finds it after the wait has
// ended and can act on it.
bool shortcut_key_pending(const Scrollable_View_Area* a) {
  if (!shortcuts_configured()) return false;
  const int k = hitkey();
  return (k == 27 && view_area::shortcut_break) || (k == 13 && view_area::shortcut_ok) ||
         (k == 315 && view_area::shortcut_help);
}

// All four edges belong to the rectangle.
bool inside(int x, int y, int l, int t, int r, int b) { return x >= l && x <= r && y >= t && y <= b; }

// The conditions that end waiting in an area, the watched rectangle given.
bool wait_ends(const Scrollable_View_Area* a, int kind, int l, int t, int r, int b) {
  // Apart from the wheel, the conditions look at the present state of flag, mouse and keys rather
  // than at the event. That lets the caller ask again after a rollover with the event that ended
  // it.
  if (a->stop_flag && *a->stop_flag) return true;
  if (M_LEFT) return true;
  if (!inside(M_XPOS, M_YPOS, l, t, r, b)) return true;
  if (kind == YRD_WHEEL) return true;
  if (getkeymask() == 1) return true;
  if (a->key_wakeup && hitkey() != -1) return true;
  if (a->right_wakeup && M_RIGHT) return true;
  return shortcut_key_pending(a);
}

// Does nothing when no tip is up, so a rollover can call it on leaving whether or not its item has
// a tip text.
void restore_tooltip() {
  if (!tooltip.shown) return;
  Restore_Screen_Rectangle(tooltip.l, tooltip.t, tooltip.r, tooltip.b);
  tooltip.shown = false;
}

// --- drop-down lists -------------------------------------------------------------

// A drop-down list of n rows of the given height; the rows are drawn by the
// caller's painter.
struct DropDown {
  // There are n entries, v rows visible at once, f is the first visible entry and i the current
  // one. The moves keep i within 0 to n - 1 and, when there is a bar, f within 0 to n - v.
  int n = 0, v = 0, f = 0, i = 0;
  int left = 0, top = 0, LW = 0, H = 0, row = 13;
  // Height of the thumb and its distance in pixels below the top of the track, which starts 16
  // pixels under the list's top.
  int t = 0, pos = 0;
  // Pixels the thumb moves for one row of scrolling.
  double step = 0.0;
  // Entry drawn as highlighted, -1 for none. It can be -1 while i still holds the current entry.
  int highlighted = -1;
  bool has_bar() const { return v < n; }

  void thumb() {
    if (!has_bar()) return;
    pos = static_cast<int>(step * f + 0.5);
  }
  // Needs n, v, i and H to be final. The 32 pixels are the two arrow zones. With n = 40, v = 10, H
  // = 136 and i = 20, the thumb is 10 * 104 / 40 = 26 high, a row is 78 / 30 = 2.6 pixels, and f =
  // 15 puts the current entry mid-list with pos = 39. At f = 30 pos is 78, so the thumb ends
  // exactly at the track's end.
  void set_bar() {
    if (has_bar()) {
      t = std::max(6, v * (H - 32) / n);
      step = static_cast<double>(H - 32 - t) / (n - v);
      f = std::clamp(i - v / 2, 0, n - v);
      thumb();
    } else {
      t = f = 0;
    }
  }
  bool strictly_inside(int x, int y) const { return x > left && x < left + LW && y > top && y < top + H; }
};

template <class RowPainter>
void draw_drop_down(const DropDown& d, RowPainter paint_row) {
  const DropColours& c = drop_colours();
  const int kept = pxBuff(-1);
  pxFgc(c.background);
  pxRect(d.left, d.top, d.left + d.LW, d.top + d.H);
  pxFgc(c.frame);
  // The line pattern is set again before each of the four sides; pxSLn(0) ends it before the bar's
  // own lines are drawn.
  for (int k = 0; k < 4; ++k) {
    pxSULn(0xAAAAAAAA);
    if (k == 0) pxLine(d.left, d.top, d.left + d.LW, d.top);
    if (k == 1) pxLine(d.left, d.top + d.H, d.left + d.LW, d.top + d.H);
    if (k == 2) pxLine(d.left, d.top, d.left, d.top + d.H);
    if (k == 3) pxLine(d.left + d.LW, d.top, d.left + d.LW, d.top + d.H);
  }
  pxSLn(0);
  // The painter gets the entry's index, its place among the visible rows and whether it is
  // highlighted. The second test stops the loop at the last entry.
  for (int k = 0; k < d.v && d.f + k < d.n; ++k) paint_row(d.f + k, k, d.f + k == d.highlighted);
  if (d.has_bar()) {
    // The bar is drawn after the rows because these reach across the full width, and it has to
    // cover their right ends.
    const int x = d.left + d.LW;
    pxFgc(c.background);
    pxRect(x - 15, d.top + 1, x - 1, d.top + d.H - 1);
    pxFgc(c.frame);
    pxMask(x - 15, d.top + 3, x - 3, d.top + 15, kUpArrow, 2);
    pxMask(x - 15, d.top + d.H - 15, x - 3, d.top + d.H - 3, view_area::kFieldArrow, 2);
    pxFgc(c.track);
    pxRect(x - 13, d.top + 16, x - 5, d.top + d.H - 16);
    pxFgc(c.background);
    pxRect(x - 15, d.top + 16 + d.pos, x - 3, d.top + 16 + d.pos + d.t);
    pxFgc(c.frame);
    pxLine(x - 15, d.top + 16 + d.pos, x - 3, d.top + 16 + d.pos);
    pxLine(x - 15, d.top + 16 + d.pos + d.t, x - 3, d.top + 16 + d.pos + d.t);
    pxLine(x - 15, d.top + 16 + d.pos, x - 15, d.top + 16 + d.pos + d.t);
    pxLine(x - 3, d.top + 16 + d.pos, x - 3, d.top + 16 + d.pos + d.t);
  }
  pxBuff(kept);
  pxFlsh();
}

// Runs an open drop-down list; 1 when ended by Enter; stores the index
// through the pointer when ended by Enter or by a click on a row.
template <class RowPainter>
int run_drop_down(DropDown& d, int* index, RowPainter paint_row) {
  // Viewport, screen pixels, mouse position and mouse limits are all kept here and put back at the
  // end. Every way out of the loop is a break, so that the closing steps run.
  int v1, v2, v3, v4;
  pxQVwp(&v1, &v2, &v3, &v4);
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  // Has to come before the first drawing, as these pixels are what closing the list brings back.
  Save_Screen_Rectangle(d.left, d.top, d.left + d.LW, d.top + d.H);
  Save_Mouse_Position();
  Pop_Mouse_Move_Restriction(d.left, d.top, d.left + d.LW, d.top + d.H);
  // Puts the mouse on the current entry's row. The row test further down gives the same entry
  // back: with rows of 13, (13 * k + 6 - 2) / 13 is k, so the highlight does not jump when the
  // list opens.
  msStCu(d.left + d.LW / 2, d.top + 6 + (d.i - d.f) * d.row);
  d.highlighted = d.i;
  draw_drop_down(d, paint_row);
  int result = 0;
  bool store = false;
  YRD_MESSAGE rec;
  for (int guard = 0; guard < 1000000; ++guard) {
    InitYRDMessage(&rec);
    const int kind = GetYRDMessage(0x14022, &rec);
    if (kind == 0) break;
    const int bar_x = d.left + d.LW;
    if (kind == YRD_KEY) {
      const int k = getkey();
      // Key 328 goes one entry back and 336 one ahead, stopping at the ends.
      if (k == 328 || k == 336) {
        d.i = std::clamp(d.i + (k == 328 ? -1 : 1), 0, d.n - 1);
        // Scrolls just far enough to keep the current entry visible: with v = 5 and f = 0, moving
        // to entry 5 gives f = 1.
        if (d.i < d.f) d.f = d.i;
        if (d.i >= d.f + d.v) d.f = d.i - d.v + 1;
        d.thumb();
        d.highlighted = d.i;
        draw_drop_down(d, paint_row);
        continue;
      }
      if (k == 13) {
        result = 1;
        store = true;
      }
      // Any key other than the two moves and Enter closes the list with nothing stored.
      break;
    }
    if (kind == YRD_WHEEL && d.has_bar() && M_SCROLL != 0) {
      // List and current entry move together, so the highlight keeps its place on the screen. At
      // either end neither moves.
      if (M_SCROLL < 0 && d.f < d.n - d.v) ++d.f, ++d.i;
      if (M_SCROLL > 0 && d.f > 0) --d.f, --d.i;
      // The wheel movement is used up here, so that the next pass does not scroll by it again.
      M_SCROLL = 0;
      d.i = std::clamp(d.i, 0, d.n - 1);
      d.thumb();
    }
    if (!d.strictly_inside(M_XPOS, M_YPOS)) {
      // Leaving the list removes the highlight but keeps i, so Enter still stores the entry that
      // was current last.
      d.highlighted = -1;
      if (kind == YRD_LEFT_DOWN) break;  // a click outside stores nothing
      draw_drop_down(d, paint_row);
      continue;
    }
    // With a bar, the rightmost 14 columns belong to it and not to the rows.
    const bool over_rows = !d.has_bar() || M_XPOS < bar_x - 14;
    if (over_rows) {
      // Rows start 2 pixels below the top edge. With top = 100, rows of 13, f = 4 and the mouse at
      // 130, 28 / 13 = 2 gives entry 6. The clamp catches the spare pixels under the last row.
      d.i = std::clamp((M_YPOS - d.top - 2) / d.row + d.f, 0, d.n - 1);
      d.highlighted = d.i;
      if (kind == YRD_LEFT_DOWN) {
        store = true;
        break;
      }
      draw_drop_down(d, paint_row);
      continue;
    }
    if (kind == YRD_LEFT_DOWN && M_XPOS < bar_x - 3) {
      const int y = M_YPOS;
      if (y <= d.top + 14 || (y >= d.top + d.H - 14 && y < d.top + d.H - 3)) {
        // An arrow: one row per 100 ms while the button is held.
        const int delta = y <= d.top + 14 ? -1 : 1;
        // The step comes before the wait, so even a short click moves one row. The wait ends at
        // the release or after the period, whichever is first.
        do {
          const int nf = std::clamp(d.f + delta, 0, d.n - d.v);
          // Moves i by the distance really scrolled, so at the end of the list, where nf equals f,
          // it stays where it is.
          d.i = std::clamp(d.i + (nf - d.f), 0, d.n - 1);
          d.f = nf;
          d.thumb();
          draw_drop_down(d, paint_row);
          YRD_MESSAGE timer;
          InitYRDMessage(&timer);
          timer.period = 100;
          GetYRDMessage(YRD_LEFT_UP | YRD_TIMER, &timer);
        } while (M_LEFT);
      } else if (y < d.top + 16 + d.pos) {
        // A click above the thumb goes straight to the start, not one page back. The current entry
        // keeps its place in the window: f = 10 and i = 12 become 0 and 2.
        d.i = std::clamp(d.i - d.f, 0, d.n - 1);
        d.f = 0;
        d.thumb();
      } else if (y > d.top + 16 + d.pos + d.t) {
        const int nf = d.n - d.v;
        d.i = std::clamp(d.i + (nf - d.f), 0, d.n - 1);
        d.f = nf;
        d.thumb();
      } else {
        // Dragging the thumb.
        const int press_y = y, press_pos = d.pos;
        // Each pass reckons from the press, not from the last pass, so rounding does not add up.
        // The wanted thumb position divided by step gives the row: with step 2.6, press_pos 26 and
        // the mouse 13 pixels lower, 38.5 / 2.6 gives f = 14.
        for (int g = 0; M_LEFT && g < 1000000; ++g) {
          GetYRDMessage(YRD_LEFT_UP | YRD_MOUSE_MOVE, nullptr);
          const int nf = std::clamp(static_cast<int>(((M_YPOS + press_pos - press_y) - 0.5) / d.step), 0, d.n - d.v);
          d.i = std::clamp(d.i + (nf - d.f), 0, d.n - 1);
          d.f = nf;
          d.thumb();
          draw_drop_down(d, paint_row);
        }
      }
      draw_drop_down(d, paint_row);
    }
  }
  // A null index is allowed: the list then only reports how it ended.
  if (store && index) *index = d.i;
  // The release is awaited while the list is still up, so the press that chose a row does not act
  // on what appears beneath it.
  wait_for_release();
  Restore_Screen_Rectangle(d.left, d.top, d.left + d.LW, d.top + d.H);
  pxView(v1, v2, v3, v4);
  Push_Mouse_Move_Restriction();
  Restore_Mouse_Position();
  return result;
}

// --- field edits ---------------------------------------------------------------------

int in_place_width(const View_Area_Item* it) {
  // For this kind of item, bottom is the number of characters shown, not an edge. With an X 7
  // pixels wide and 20 characters the field is 160 pixels wide.
  return (width_in_font("X", it->font_flags) + 1) * std::min(it->bottom, kWorkBuffer - 1);
}

// The item's text serves as a printf format and must fit exactly one double. Without a format %g
// is used, without a number 0 is shown.
std::string float_text(const View_Area_Item* it) {
  char shown[kWorkBuffer];
  std::snprintf(shown, sizeof shown, it->text ? it->text : "%g", it->number ? *it->number : 0.0);
  return shown;
}

// Steps 1, 3, 4 and 5 of a field edit; the result of the editor.
int edit_field(View_Area_Item* it, const AreaFrame& f) {
  const int X = f.X(it->x), Y = f.Y(it->y);
  int r = 0;
  switch (it->kind) {
    case VA_LIST_BOX:
      r = Pick_List_Box_Entry(f.T, f.B, X, Y, it);
      break;
    case VA_CHOICE:
      r = Pick_Choice_Entry(X, Y, it);
      break;
    case VA_FLOAT:
      r = Short_Edit_Float(X - 8, Y - 14, it->text ? it->text : "%g", it->number);
      break;
    case VA_INPLACE_TEXT: {
      if (!it->text) break;
      // The text goes through a work buffer of 512 bytes: at most 511
      // characters are copied in, whatever the item's length; a longer text
      // keeps its tail behind what was edited.
      char work[kWorkBuffer];
      const int length = it->aux;
      const int n = std::min({length, kWorkBuffer - 1, static_cast<int>(std::strlen(it->text))});
      std::memcpy(work, it->text, static_cast<size_t>(n));
      work[n] = '\0';
      const std::string tail = length > n && static_cast<int>(std::strlen(it->text)) > n ? it->text + n : "";
      const int shown = std::min(it->bottom, kWorkBuffer - 1);
      // The mode has to be set before the editor starts, and is needed only when the field shows
      // fewer characters than it holds.
      if (shown < n) Set_Short_Edit_Text_Scrollmode(n);
      r = Short_Edit_Text(X - 8, Y - 14, work, shown, 0);
      const std::string edited = std::string(work).substr(0, static_cast<size_t>(n)) + tail;
      const size_t back = std::min(edited.size(), static_cast<size_t>(length));
      std::memcpy(it->text, edited.data(), back);
      it->text[back] = '\0';
      break;
    }
    default:
      break;
  }
  // The callback runs after every edit, whatever the editor returned, so it cannot take the call
  // as proof of a change. Its real type must match the kind: a float field passes the pointer, a
  // choice or list box the value. In-place texts get no call.
  if (it->change) {
    if (it->kind == VA_FLOAT)
      reinterpret_cast<VIEW_AREA_FLOAT_CHANGE>(it->change)(it->number);
    else if ((it->kind == VA_CHOICE || it->kind == VA_LIST_BOX) && it->value)
      reinterpret_cast<VIEW_AREA_INT_CHANGE>(it->change)(*it->value);
  }
  M_XPOS = X;
  M_YPOS = Y - 8;
  return r;
}

bool is_field(const View_Area_Item* it) {
  return it->kind == VA_FLOAT || it->kind == VA_INPLACE_TEXT || it->kind == VA_CHOICE || it->kind == VA_LIST_BOX;
}

// A field edit and, while the editor asks for it, the edits of the
// following active fields, each scrolled into view.
int field_edit(View_Area_Item* it, AreaFrame f) {
  // A button still held or keys still queued would otherwise go into the editor that opens next.
  wait_for_release();
  while (hitkey() != -1) getkey();
  int r = edit_field(it, f);
  f.repaint();
  // r changes only when a field is edited, so the walk passes over other items and inactive fields
  // until it finds the next field. A result of 0 or the end of the list stops it; it does not
  // start over at the first item.
  for (View_Area_Item* next = it->next; next && r != 0; next = next->next) {
    if (!is_field(next) || !active(next)) continue;
    int F = 0;
    switch (next->kind) {
      case VA_CHOICE:
        F = next->aux + 18;
        break;
      case VA_LIST_BOX:
        F = next->right + 20;
        break;
      case VA_INPLACE_TEXT:
        F = in_place_width(next);
        break;
      default: {
        F = width_in_font(float_text(next).c_str(), next->font_flags) + 2;
        // Rounds up to an even width: 31 + 2 = 33 becomes 34.
        if (F % 2) ++F;
        break;
      }
    }
    int sx = f.sx, sy = f.sy;
    // The right and bottom tests come after the left and top ones, so they decide when a field is
    // too large for the area. With L = 100, R = 400, x = 500 and F = 60, sx becomes 266 and the
    // field ends at 394, 6 pixels before the edge.
    if (next->x - sx < 9) sx = next->x - 9;
    if (next->y - sy < 13) sy = next->y - 13;
    if (f.L + next->x - sx + F + 5 >= f.R) sx = next->x + f.L + 6 + F - f.R;
    if (f.T + next->y - sy + 4 >= f.B) sy = next->y + f.T + 5 - f.B;
    // Fields close to the area's origin would give a negative scroll position, for example x = 4
    // gives -5.
    sx = std::max(sx, 0);
    sy = std::max(sy, 0);
    if (sx != f.sx || sy != f.sy) {
      // The new position goes to the area, to this frame and to the host. All three must agree, or
      // the editor would open beside the painted field.
      f.a->scroll_x = f.sx = sx;
      f.a->scroll_y = f.sy = sy;
      Set_Scrollable_Area_PS(f.a->host_handle, sx, sy);
      view_area::set_slider_activity(*f.a);
    }
    // Shows the field at its new place, along with changes made by the last edit, before the next
    // editor opens over it.
    f.repaint();
    r = edit_field(next, f);
  }
  f.repaint();
  return 1;
}

}  // namespace

extern "C" {

void Show_Tooltip(const char* text) {
  if (!text) return;
  if (!tooltip.coloured) {
    tooltip.white = Nearest_RGB_Color(255, 255, 255);
    tooltip.black = Nearest_RGB_Color(0, 0, 0);
    tooltip.coloured = true;
  }
  // The font stays selected until the text is drawn, since measuring and drawing must use the same
  // one.
  Pop_RFont(4096);
  int widest = 0, lines = 0;
  // Splits at line feeds. Empty lines count, so a text ending in a line feed gets one more, empty
  // line.
  for (const char* line = text; line;) {
    const char* end = std::strchr(line, '\n');
    const int n = end ? static_cast<int>(end - line) : static_cast<int>(std::strlen(line));
    int extents[4];
    pxQTxX(line, n, nullptr, nullptr, extents, nullptr);
    widest = std::max(widest, extents[1] - extents[0]);
    ++lines;
    line = end ? end + 1 : nullptr;
  }
  const int h = RFONT_HEIGHT;
  // Opens 20 pixels under the mouse. Two lines of height 14, the wider 80 pixels, give a box 90
  // wide and 33 high.
  int l = M_XPOS, t = M_YPOS + 20, r = l + widest + 10, b = t + lines * h + 5;
  // Near the right or bottom edge the box is moved, not cut: on a screen 1000 wide, r becomes 991
  // and l 901 for that same tip.
  if (r >= NPIXEL_X - 8) {
    r = NPIXEL_X - 9;
    l = r - widest - 10;
  }
  if (b >= NPIXEL_Y - 8) {
    b = NPIXEL_Y - 9;
    t = b - lines * h - 5;
  }
  // The saved rectangle is also recorded, because restore_tooltip has only this record to go by.
  // There is room for one tip at a time.
  Save_Screen_Rectangle(l, t, r, b);
  tooltip.l = l, tooltip.t = t, tooltip.r = r, tooltip.b = b;
  pxFgc(tooltip.white);
  pxRect(l, t, r, b);
  pxFgc(tooltip.black);
  pxLine(l, t, l, b);
  pxLine(r, t, r, b);
  pxLine(l, t, r, t);
  pxLine(l, b, r, b);
  int k = 1;
  for (const char* line = text; line; ++k) {
    const char* end = std::strchr(line, '\n');
    const int n = end ? static_cast<int>(end - line) : static_cast<int>(std::strlen(line));
    pxText(l + 5, t + k * h, line, n);
    line = end ? end + 1 : nullptr;
  }
  Push_RFont();
  tooltip.shown = true;
  pxFlsh();
}

void Wait_View_Area_Event(int index) {
  Scrollable_View_Area* a = view_area::slot(index);
  if (!a) return;
  YRD_MESSAGE rec;
  InitYRDMessage(&rec);
  // The timer wakes the wait regularly, so a stop flag set by other code is noticed even when
  // mouse and keys are idle.
  if (a->stop_flag) rec.period = 100;
  const AreaFrame f = frame_of(a);
  int wl = f.L, wt = f.T, wr = f.R, wb = f.B;
  // The watched rectangle is given in the area's coordinates and follows the scroll position;
  // without it the whole visible area is watched.
  if (a->watch_flag == 1) {
    wl = f.L + a->watch_left - f.sx, wt = f.T + a->watch_top - f.sy;
    wr = f.L + a->watch_right - f.sx, wb = f.T + a->watch_bottom - f.sy;
  }
  int mask = 0x84022;
  // Key and right-button events are asked for only when something here reacts to them.
  if (shortcuts_configured() || a->key_wakeup) mask |= 0x10000;
  if (a->right_wakeup) mask |= 0x8;
  if (a->stop_flag) mask |= 0x40000000;
  for (int guard = 0; guard < 1000000; ++guard) {
    if (a->stop_flag && *a->stop_flag) return;
    const int kind = GetYRDMessage(mask, &rec);
    if (kind == 0 || wait_ends(a, kind, wl, wt, wr, wb)) return;
    for (View_Area_Item* it = a->first; it; it = it->next) {
      const bool button = it->kind == VA_BITMAP_BUTTON && active(it);
      // A selection area without a cursor shape and without a tip has nothing to show, so resting
      // on it is not treated as a rollover.
      const bool select = it->kind == VA_SELECT_AREA && (it->aux || it->text);
      if (!button && !select) continue;
      const int X = f.X(it->x), Y = f.Y(it->y), X2 = f.X(it->right), Y2 = f.Y(it->bottom);
      if (!inside(M_XPOS, M_YPOS, X, Y, X2, Y2)) continue;
      // The two kinds keep these in different members: a button has its cursor in colour and its
      // tip in text2, a selection area uses aux and text.
      const int cursor = button ? it->colour : it->aux;
      const char* tip = button ? it->text2 : it->text;
      // The rollover picture is drawn before the tip, as the tip may lie over the button and saves
      // the pixels it covers.
      if (button) draw_button_state(it, f, 2);
      if (cursor) setMouseCursor(cursor);
      if (tip) Show_Tooltip(tip);
      int last = 0;
      for (int g = 0; g < 1000000; ++g) {
        if (a->stop_flag && *a->stop_flag) break;
        last = GetYRDMessage(mask, &rec);
        if (last == 0 || M_LEFT || !inside(M_XPOS, M_YPOS, X, Y, X2, Y2) ||
            !inside(M_XPOS, M_YPOS, f.L, f.T, f.R, f.B) || last == YRD_WHEEL || getkeymask() == 1 ||
            (a->key_wakeup && hitkey() != -1) || (a->right_wakeup && M_RIGHT) || shortcut_key_pending(a))
          break;
      }
      if (button) {
        // The tip goes first: its saved pixels may hold part of the rollover picture, which the
        // normal picture then has to paint over.
        restore_tooltip();
        draw_button_state(it, f, 1);
        if (cursor) setMouseCursor(0);
      } else {
        if (cursor) setMouseCursor(0);
        restore_tooltip();
      }
      if (last == YRD_WHEEL || getkeymask() == 1) return;
      // The event that ended the rollover may end the wait as well (a click
      // on the button, the mouse leaving the area): it is not lost.
      if (last == 0 || wait_ends(a, last, wl, wt, wr, wb)) return;
    }
  }
}

int Edit_View_Area(int index) {
  Scrollable_View_Area* a = view_area::slot(index);
  if (!a) return 0;
  // A press that is already down is handled at once, without waiting.
  if (M_LEFT == 0) Wait_View_Area_Event(index);
  if (getkeymask() == 1) return 0;
  if (M_LEFT == 0) {
    // With no button down, only a shortcut key can have an effect.
    if (!shortcuts_configured() || hitkey() == -1) return 0;
    const int k = hitkey();
    int* target = nullptr;
    int value = 0;
    // A key counts only if its shortcut is switched on and the area has a place for the result.
    if (k == 27 && view_area::shortcut_break && a->break_result) target = a->break_result, value = a->break_value;
    if (k == 13 && view_area::shortcut_ok && a->ok_result) target = a->ok_result, value = a->ok_value;
    if (k == 315 && view_area::shortcut_help && a->help_result) target = a->help_result, value = a->help_value;
    if (!target) return 0;
    *target = value;
    // The key is taken from the queue only after it has been used; otherwise it stays there for
    // the caller.
    getkey();
    return 1;
  }
  const AreaFrame f = frame_of(a);
  bool changed = false;
  // Every click first clears the selections of the selectable texts, wherever it lands, so that at
  // most the clicked one is set afterwards. A click on empty space therefore still returns 1 if
  // something was selected.
  for (View_Area_Item* it = a->first; it; it = it->next)
    if (it->kind == VA_SELECTABLE_TEXT && it->selection && *static_cast<int*>(it->selection) != 0) {
      *static_cast<int*>(it->selection) = 0;
      changed = true;
    }
  // Copied once so that all items are tested against the point of the click, even if the mouse
  // moves on meanwhile. The first item that accepts the click ends the search.
  const int mx = M_XPOS, my = M_YPOS;
  for (View_Area_Item* it = a->first; it; it = it->next) {
    const int X = f.X(it->x), Y = f.Y(it->y), X2 = f.X(it->right), Y2 = f.Y(it->bottom);
    switch (it->kind) {
      case VA_CHECKBOX:
      case VA_RADIO: {
        if (!active(it)) break;
        // The box lies to the left of X. Without a text, -9 ends the sensitive zone at X - 9, so
        // only the box itself reacts.
        const int w = it->text ? width_in_font(it->text, it->font_flags) : -9;
        if (!(mx >= X - 20 && mx <= X + w && my >= Y - 10 && my <= Y + 2)) break;
        int v = 0;
        if (it->value) {
          if (it->kind == VA_CHECKBOX)
            *it->value = *it->value == 0 ? 1 : 0;
          else
            *it->value = it->aux;
          v = *it->value;
        }
        // Gets the new value, or 0 if the item has no value pointer. It runs before the repaint,
        // which then shows what the callback changed as well.
        if (it->change) reinterpret_cast<VIEW_AREA_INT_CHANGE>(it->change)(v);
        f.repaint();
        wait_for_release();
        return 1;
      }
      case VA_BITMAP_BUTTON:
        if (!active(it) || !inside(mx, my, X, Y, X2, Y2)) break;
        // The pressed picture stays until the release. Where the mouse is by then does not matter:
        // the click counts.
        draw_button_state(it, f, 3);
        wait_for_release();
        draw_button_state(it, f, 1);
        // For a button, font_flags holds the number to be stored.
        if (it->value) *it->value = it->font_flags;
        f.repaint();
        return 1;
      case VA_SELECTABLE_TEXT: {
        const int w = width_in_font(it->text, it->font_flags);
        if (!(mx >= X - 2 && mx <= X + w + 2 && my >= Y - 9 && my <= Y + 2)) break;
        // Here selection points to an int, and data2 carries the number itself in the form of a
        // pointer.
        if (it->selection)
          *static_cast<int*>(it->selection) = static_cast<int>(reinterpret_cast<std::intptr_t>(it->data2));
        f.repaint();
        wait_for_release();
        return 1;
      }
      case VA_SELECT_AREA:
        if (!inside(mx, my, X, Y, X2, Y2)) break;
        // Unlike a selectable text, this kind stores data2 as a pointer, so selection must point
        // to a void*.
        if (it->selection) *static_cast<void**>(it->selection) = it->data2;
        f.repaint();
        wait_for_release();
        return 1;
      case VA_TEXT_EDITOR:
        if (!inside(mx, my, X, Y, X2, Y2)) break;
        // The editor gets screen coordinates and decides the result; with none installed the click
        // has no effect.
        return view_area::editor_run ? view_area::editor_run(index, it, X, Y, X2, Y2) : 0;
      case VA_FLOAT:
      case VA_INPLACE_TEXT:
      case VA_CHOICE: {
        if (!active(it)) break;
        int F = 0;
        if (it->kind == VA_FLOAT) F = width_in_font(float_text(it).c_str(), it->font_flags);
        if (it->kind == VA_INPLACE_TEXT) F = in_place_width(it);
        if (it->kind == VA_CHOICE) F = it->aux + 18;
        // Besides the hit, the field's line must be within the visible area: more than 11 pixels
        // below its top and clear of its bottom. An editor is thus not opened on a field that is
        // scrolled half out of view.
        if (mx >= X - 6 && my >= Y - 13 && my <= Y + 5 && it->y - f.sy > 11 && Y + 2 < f.B && mx <= X + F + 6)
          return field_edit(it, f);
        break;
      }
      case VA_LIST_BOX:
        if (active(it) && mx >= X && mx <= X + it->right + 20 && my >= Y && my <= Y + it->bottom + 5)
          return field_edit(it, f);
        break;
      default:
        break;
    }
  }
  const int result = changed ? 1 : 0;
  if (changed) f.repaint();
  wait_for_release();
  return result;
}

int Pick_Choice_Entry(int x, int y, View_Area_Item* item) {
  if (!item || item->aux2 <= 0) return 0;
  const auto* entries = static_cast<const PICK_ITEM*>(item->selection);
  if (!entries) return 0;
  const DropColours& c = drop_colours();
  DropDown d;
  d.n = item->aux2;
  d.i = std::clamp(item->value ? *item->value : 0, 0, d.n - 1);
  int w = item->aux;
  if (w % 2) ++w;
  d.LW = w + 32;
  d.left = x - 7;
  d.v = d.n;
  d.H = 13 * d.n + 6;
  // Opens below the field if the full list fits, else above, else on the roomier side with fewer
  // rows and a bar. With a screen 600 high, y = 300 and 30 entries, neither side holds 396 pixels,
  // so 252 / 13 = 19 rows open below, 253 high.
  const int below = NPIXEL_Y - y;
  if (d.H < below - 30) {
    d.top = y + 5;
  } else if (d.H < y - 30) {
    d.top = y - d.H - 13;
  } else if (y <= below) {
    d.top = y + 5;
    d.v = (below - 48) / 13;
    d.H = 13 * d.v + 6;
  } else {
    d.v = (y - 48) / 13;
    d.H = 13 * d.v + 6;
    d.top = y - d.H - 13;
  }
  d.v = std::max(1, d.v);
  // Comes after the placing, as the bar is worked out from the final v and H.
  d.set_bar();
  // The marker lies outside the list's own rectangle, so closing the list does not remove it; the
  // repaint in field_edit does.
  pxFgc(c.marker);
  pxMask(d.left + d.LW - 14, y - 9, d.left + d.LW - 4, y + 1, kOpenMarker, 2);
  const int font = item->font_flags;
  auto paint_row = [&](int entry, int k, bool high) {
    Pop_RFont(font);
    if (high) {
      pxFgc(c.highlight);
      pxRect(d.left + 2, d.top + 13 * k + 2, d.left + d.LW - 2, d.top + 13 * k + 16);
    }
    // A highlighted row takes the background colour for its text, any other row the colour stored
    // with its entry.
    pxFgc(high ? c.background : entries[entry].value);
    const char* text = entries[entry].text ? entries[entry].text : "";
    pxText(x, d.top + 13 + 13 * k, text, static_cast<int>(std::strlen(text)));
    Push_RFont();
  };
  return run_drop_down(d, item->value, paint_row);
}

int Pick_List_Box_Entry(int area_top, int area_bottom, int x, int y, View_Area_Item* item) {
  if (!item || item->aux2 <= 0) return 0;
  const DropColours& c = drop_colours();
  const int pw = item->right, ph = item->bottom;
  DropDown d;
  d.n = item->aux2;
  d.i = std::clamp(item->value ? *item->value : 0, 0, d.n - 1);
  d.row = std::max(1, ph + 4);
  // Height of the closed field, rounded up to even: entries 20 high give 25, then 26.
  int fh = ph + 5;
  if (fh % 2) ++fh;
  d.LW = pw + 20;
  if (d.LW % 2) ++d.LW;
  d.left = x;
  d.v = d.n;
  d.H = d.row * d.n + 6;
  // The room is measured within the area here, not on the whole screen as for a choice field.
  const int below = area_bottom - y - fh, above = y - area_top;
  if (d.H < below - 7) {
    d.top = y + fh;
  } else if (d.H < above - 15) {
    d.top = y - d.H;
  } else if (below < above - 8) {
    d.v = (above - 33) / d.row;
    d.H = d.row * d.v + 6;
    d.top = y - d.H;
  } else {
    d.v = (below - 25) / d.row;
    d.H = d.row * d.v + 6;
    d.top = y + fh;
  }
  // If less than a third of the entries would show, the list may leave the area and run down
  // towards the screen's bottom, with at most half the entries. With 40 entries, 5 rows in the
  // area and 12 on the screen, it gets 12.
  const int screen_rows = (NPIXEL_Y - y - d.row - 10) / d.row;
  if (3 * d.v < d.n && screen_rows > d.v) {
    d.v = std::min(screen_rows, d.n / 2);
    d.H = d.row * d.v + 6;
    d.top = y + fh;
  }
  d.v = std::max(1, d.v);
  d.set_bar();
  pxFgc(c.marker);
  pxMask(x + d.LW - 14, y + 4, x + d.LW - 4, y + 15, kOpenMarker, 2);
  auto paint_row = [&](int entry, int k, bool high) {
    const int row_top = d.top + d.row * k;
    if (high) {
      pxFgc(c.white);
      pxRect(d.left + 2, row_top + 1, d.left + d.LW - 2, row_top + d.row + 1);
      pxFgc(c.highlight);
      // Two nested rectangles make a frame two pixels thick.
      for (int o = 0; o < 2; ++o) {
        pxLine(d.left + 2 + o, row_top + 1 + o, d.left + d.LW - 2 - o, row_top + 1 + o);
        pxLine(d.left + 2 + o, row_top + d.row + 1 - o, d.left + d.LW - 2 - o, row_top + d.row + 1 - o);
        pxLine(d.left + 2 + o, row_top + 1 + o, d.left + 2 + o, row_top + d.row + 1 - o);
        pxLine(d.left + d.LW - 2 - o, row_top + 1 + o, d.left + d.LW - 2 - o, row_top + d.row + 1 - o);
      }
    }
    // The entries are pictures stacked in one bitmap, each ph high: entry 3 with ph = 20 starts at
    // row 60. The bitmap must therefore hold aux2 * ph rows.
    pxDrawPartialTransparentDIB(item->text, 0, entry * ph, pw, entry * ph + ph, d.left + 3, row_top + 3,
                                d.left + 3 + pw, row_top + 3 + ph, 201, -1, 255, 255, 255);
  };
  return run_drop_down(d, item->value, paint_row);
}

}  // extern "C"
