// The text editor item: layout and drawing, the editing run, the clipboard
// and the special characters.
#include "text_editor.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "host_colour.h"
#include "host_editors.h"
#include "host_events.h"
#include "pixel_surface.h"
#include "reduvorore.h"
#include "view_area_p.h"

namespace {

using State = View_Area_Editor_State;

// Set by Run_Text_Editor for the length of a run and null outside it. Editor_Text_Width picks its
// measuring rule by it, and the menu handler, which gets no argument, finds its editor through it.
State* current = nullptr;  // the editor in its editing run

struct Colours {
  bool ready = false;
  int cursor = 0, selection = 0, fill = 0, scroll = 0;
};

// The colour indices are looked up on the first call and kept, so drawing does not search for them
// again.
const Colours& colours() {
  static Colours c;
  if (!c.ready) {
    c.cursor = Nearest_RGB_Color(0, 0, 255);
    c.selection = Nearest_RGB_Color(153, 180, 209);
    c.fill = Nearest_RGB_Color(255, 140, 140);
    c.scroll = Nearest_RGB_Color(88, 199, 143);
    c.ready = true;
  }
  return c;
}

State* state_of(View_Area_Item* item) { return item ? static_cast<State*>(item->data2) : nullptr; }

char* text_end(const State* s) { return s->text + std::strlen(s->text); }

// The last character of the text, where the cursor stops (the text start for
// an empty text).
char* last_position(const State* s) {
  // For "abc\n" this is index 3, the newline itself, not the terminator after it.
  char* end = text_end(s);
  return end > s->text ? end - 1 : s->text;
}

// Width of the first n characters: 8n - 3 in font 0 while editing, else the
// host's text extents in the font selected now.
int Editor_Text_Width(const char* text, int n) {
  if (n <= 0 || !text) return 0;
  if (current && current->font_flags == 0) return 8 * n - 3;
  int extents[4] = {0, 0, 0, 0};
  pxQTxX(text, n, nullptr, nullptr, extents, nullptr);
  return extents[1] - extents[0];
}

// Grows the table fourfold, from 50 entries to 200, then 800. If the memory runs out the entry is
// dropped and count stays put, so count never exceeds capacity.
void append_line(State* s, char* start) {
  if (s->count >= s->capacity) {
    const int capacity = std::max(50, s->capacity * 4);
    auto** lines = static_cast<char**>(std::realloc(s->lines, static_cast<size_t>(capacity) * sizeof(char*)));
    if (!lines) return;  // the table keeps what it has
    s->lines = lines;
    s->capacity = capacity;
  }
  s->lines[s->count++] = start;
}

// Length of the display line starting at p (see the layout rule).
int line_length(const char* p, int available) {
  // p must not stand on the terminator: the result would be 0. For other text it is at least 1,
  // which is what lets the layout loop in Draw_Text_Editor advance.
  if (p[0] == '\n') return 1;
  int plen = 0;
  while (p[plen] && p[plen] != '\n') ++plen;
  const bool has_lf = p[plen] == '\n';
  const int visible = plen;
  if (has_lf) ++plen;
  if (visible <= 1) return plen;
  // Finds the first prefix that is too wide, then goes back to the last space, which stays on this
  // line. "hello world" in 61 px while editing in font 0: n = 9 needs 69 px, the space is at index
  // 5, so the line is "hello " with length 6.
  for (int n = 1; n <= plen - 1; ++n) {
    if (Editor_Text_Width(p, n) <= available) continue;
    // A newline right behind the prefix is taken into this line, so it does not make an empty line
    // of its own.
    int m = p[n] == '\n' ? n + 1 : n;
    for (int i = std::min(m, plen - 1); i >= 1; --i)
      if (p[i] == ' ') return i + 1;
    return std::min(m, plen);
  }
  return plen;
}

// Uses the rectangle stored by Run_Text_Editor. Drawing rebuilds the line table and paints over
// the cursor, so callers show the cursor again afterwards.
void redraw(State* s) { Draw_Text_Editor(s->item, s->x1, s->y1, s->x2, s->y2); }

// Takes the last line that starts at or before the cursor. This relies on ascending line starts,
// so the table must belong to the present text: after a change, redraw first.
int cursor_line(const State* s) {
  int l = 0;
  for (int i = 0; i < s->count; ++i)
    if (s->lines[i] <= s->cursor) l = i;
  return l;
}

// cursor_x = 0 stands for "no cursor on the screen"; the line is erased by drawing it again in the
// background colour.
void Hide_Editor_Cursor(State* s) {
  if (!s->cursor_x) return;
  pxFgc(s->background);
  pxLine(s->cursor_x, s->cursor_y - 10, s->cursor_x, s->cursor_y + 4);
  s->cursor_x = 0;
}

void Show_Editor_Cursor(State* s) {
  if (s->cursor_x) Hide_Editor_Cursor(s);
  if (s->count <= 0) return;
  const int l = cursor_line(s);
  // Lines first to first + span are visible, both included; a cursor outside them is not drawn.
  if (l < s->first || l > s->first + s->span) return;
  const int before = static_cast<int>(s->cursor - s->lines[l]);
  // With x1 = 100 and three characters before the cursor in font 0: 100 + 7 + 21 + 2 = 130. At a
  // line start it is 107.
  const int X = s->x1 + 7 + (before > 0 ? Editor_Text_Width(s->lines[l], before) + 2 : 0);
  const int Y = s->y1 + 16 + (l - s->first) * 14;
  pxFgc(colours().cursor);
  pxLine(X, Y - 10, X, Y + 4);
  s->cursor_x = X;
  s->cursor_y = Y;
  pxFlsh();
}

void Scroll_Editor_to_Cursor(State* s) {
  const int l = cursor_line(s);
  if (l < s->first) {
    s->first = l;
    redraw(s);
  }
  if (s->first < l - s->span) {
    s->first = l - s->span;
    redraw(s);
  }
}

// Cursor erased, editor redrawn, scrolled to the cursor, cursor shown.
void full_redraw(State* s) {
  Hide_Editor_Cursor(s);
  redraw(s);
  Scroll_Editor_to_Cursor(s);
  Show_Editor_Cursor(s);
}

void Editor_Cursor_from_Mouse(State* s) {
  if (s->count <= 0) return;
  int l = (M_YPOS - s->y1 - 7) / 14 + s->first;
  l = std::clamp(l, 0, s->count - 1);
  // The last table entry is the end of the text, not a line with characters, so a click there or
  // below goes to the last character.
  if (l == s->count - 1) {
    s->cursor = last_position(s);
    return;
  }
  const char* line = s->lines[l];
  const int len = static_cast<int>(s->lines[l + 1] - line);
  const int mx = M_XPOS - s->x1 - 7;
  auto boundary = [&](int k) { return Editor_Text_Width(line, k) + 2; };
  int k = 0;
  // Stops at the first boundary right of the mouse; the step after the loop chooses the nearer
  // neighbour. In font 0 the boundaries are 2, 7, 15, 23: at mx = 9 the loop ends with k = 2, and
  // 7 is nearer than 15, so k = 1.
  while (k < len && line[k] && line[k] != '\n') {
    if (mx < boundary(k)) break;
    ++k;
  }
  if (k > 0 && std::abs(mx - boundary(k - 1)) < std::abs(boundary(k) - mx)) --k;
  // A wrapped line has no newline to stop at, and position len would already be the start of the
  // next line.
  if (k >= len) k = len - 1;
  s->cursor = s->lines[l] + std::max(0, k);
  s->cursor = std::clamp(s->cursor, s->text, last_position(s));
}

void Editor_Clear_Selection(State* s) {
  s->selection_start = s->selection_end = nullptr;
  redraw(s);
  Show_Editor_Cursor(s);
}

void Editor_Move_Cursor(State* s, int dc, int dl) {
  Editor_Clear_Selection(s);
  s->cursor += dc;
  s->cursor = std::clamp(s->cursor, s->text, last_position(s));
  if (dl != 0) {
    int l = cursor_line(s);
    // Entry count - 1 is the end of the text, so count - 2 is the last line to move down from.
    if ((l == 0 && dl < 0) || (l >= s->count - 2 && dl > 0)) return;
    // The column is kept in pixels, not characters, because line widths differ in a proportional
    // font. With three characters before the cursor in font 0 the target is 21, and the loop below
    // stops at offset 3, where 21 + 2 is no longer below it.
    const int target = Editor_Text_Width(s->lines[l], static_cast<int>(s->cursor - s->lines[l]));
    l = std::clamp(l + dl, 0, s->count - 1);
    char* c = s->lines[l];
    const char* next = l + 1 < s->count ? s->lines[l + 1] : nullptr;
    while (*c && *c != '\n' && Editor_Text_Width(s->lines[l], static_cast<int>(c - s->lines[l])) + 2 < target) {
      // Keeps the cursor on the chosen line instead of running on to the start of the next one.
      if (next && c + 1 >= next) break;
      ++c;
    }
    s->cursor = c;
  }
  s->cursor = std::clamp(s->cursor, s->text, last_position(s));
  Hide_Editor_Cursor(s);
  Scroll_Editor_to_Cursor(s);
  Show_Editor_Cursor(s);
}

// Without a selection nothing is touched, so callers may call it unconditionally before inserting.
void Editor_Delete_Selection(State* s) {
  if (!s->selection_start || s->selection_start == s->selection_end) return;
  char* a = std::min(s->selection_start, s->selection_end);
  char* b = std::max(s->selection_start, s->selection_end);
  const size_t removed = static_cast<size_t>(b - a);
  const size_t rest = std::strlen(b);
  std::memmove(a, b, rest + 1);
  // Clears the bytes the text no longer uses. Deleting "bc" from "abcdef" moves "def" and its
  // terminator to index 1 and zeroes the two bytes behind.
  std::memset(a + rest + 1, 0, removed);
  s->selection_start = s->selection_end = nullptr;
  s->cursor = a;
  Hide_Editor_Cursor(s);
  // The line table still holds the old line starts, so the redraw has to come before the
  // scrolling, which looks up the cursor's line.
  redraw(s);
  Scroll_Editor_to_Cursor(s);
  Show_Editor_Cursor(s);
  s->length = static_cast<int>(std::strlen(s->text));
}

// At the maximum length the character is dropped, though the selection has gone by then. A full
// text has its terminator at text[max_length], so the caller's buffer needs max_length + 1 bytes.
// The line table is stale until the caller redraws.
void Editor_Insert_Char(State* s, int c) {
  Editor_Delete_Selection(s);
  if (s->length >= s->max_length) return;
  std::memmove(s->cursor + 1, s->cursor, std::strlen(s->cursor) + 1);
  *s->cursor = static_cast<char>(c == 13 ? 10 : c);
  ++s->cursor;
  ++s->length;
}

// Needs start before end. The selection has no terminator of its own inside the text, hence the
// temporary copy.
void Copy_Editor_Selection(const char* start, const char* end) {
  if (!start || !end || end <= start) return;
  const size_t n = static_cast<size_t>(end - start);
  char* copy = static_cast<char*>(std::malloc(n + 1));
  if (!copy) return;
  std::memcpy(copy, start, n);
  copy[n] = '\0';
  YRDSetClipboardText(copy);
  std::free(copy);
}

void Draw_Editor_Indicators(State* s) {
  const Colours& c = colours();
  const int saved = pxQFgc();
  if (s->max_length > 0) {
    // The fill bar grows with the used length: 50 of 200 characters over 300 px gives 75 px. The
    // cast keeps the division from being done in integers.
    const int f = static_cast<int>(static_cast<double>(s->length) / s->max_length * (s->x2 - s->x1 - 7));
    pxFgc(c.fill);
    pxRect(s->x1 + 2, s->y2 - 3, s->x1 + 2 + f, s->y2 - 2);
  }
  if (s->count > s->span && s->count > 1) {
    const double h = s->y2 - s->y1 - 4;
    // With h = 200, 21 entries, span 9 and first 5, the bar runs from 50 to 150. At first + span =
    // count - 2 its lower end reaches h.
    const int a = static_cast<int>(s->first * h / (s->count - 1));
    const int b = static_cast<int>((s->first + s->span + 1) * h / (s->count - 1));
    pxFgc(c.scroll);
    pxRect(s->x2 - 3, s->y1 + 2 + a, s->x2 - 2, s->y1 + 2 + b);
  }
  pxFgc(saved);
  pxFlsh();
}

YRD_MENU_ENTRY menu_entries[1] = {{"Sonderzeichen", 1, nullptr, "_SPEC", 0, Pick_Special_Character}};
YRD_MENU menu = {1, 13, 0, 0, 0, menu_entries};

// The selection while the mouse drags from the press point.
void drag(State* s) {
  const int px = M_XPOS, py = M_YPOS;
  // The fixed end of the selection. Redrawing does not move the text, so the pointer stays valid
  // through the drag.
  char* const press_cursor = s->cursor;
  bool selected = false;
  YRD_MESSAGE record;
  InitYRDMessage(&record);
  record.period = 50;
  for (int guard = 0; M_LEFT && guard < 1000000; ++guard) {
    if (GetYRDMessage(0x40000021, &record) == 0) break;
    if (!M_LEFT) break;
    // Up to 5 px of movement still counts as a plain click.
    if (!selected && std::abs(M_XPOS - px) <= 5 && std::abs(M_YPOS - py) <= 5) continue;
    // With the mouse below or above the editor the text scrolls one line per pass, slowed by the
    // sleep, and the selection follows.
    if (M_YPOS >= s->y2 && s->first + s->span < s->count - 2) {
      ++s->first;
      redraw(s);
      YRDSleep(50);
    } else if (M_YPOS <= s->y1 && s->first > 0) {
      --s->first;
      redraw(s);
      YRDSleep(50);
    }
    Hide_Editor_Cursor(s);
    Editor_Cursor_from_Mouse(s);
    if (s->cursor != press_cursor) {
      s->selection_start = std::min(s->cursor, press_cursor);
      s->selection_end = std::max(s->cursor, press_cursor);
      selected = true;
      redraw(s);
    }
    Show_Editor_Cursor(s);
  }
  // A click without a drag drops the selection left from before.
  if (!selected) Editor_Clear_Selection(s);
}

void handle_key(State* s, int k) {
  const bool has_selection = s->selection_start && s->selection_start != s->selection_end;
  switch (k) {
    case 3:  // Ctrl+C
      if (has_selection) Copy_Editor_Selection(s->selection_start, s->selection_end);
      return;
    case 24:  // Ctrl+X
      // The copy has to come first, since deleting moves the following text over the selection.
      if (has_selection) Copy_Editor_Selection(s->selection_start, s->selection_end);
      Editor_Delete_Selection(s);
      full_redraw(s);
      return;
    case 22: {  // Ctrl+V
      Editor_Delete_Selection(s);
      constexpr int kBuffer = 5000;
      char* buffer = static_cast<char*>(std::malloc(kBuffer + 1));
      if (buffer) {
        const int n = YRDGetClipboardText(buffer, kBuffer + 1);
        // Pasting stops at the maximum length and drops the rest. The cast keeps characters above
        // 127 from turning negative.
        for (int i = 0; i < n && s->length < s->max_length; ++i)
          Editor_Insert_Char(s, static_cast<unsigned char>(buffer[i]));
        std::free(buffer);
      }
      full_redraw(s);
      return;
    }
    case 1: {  // Ctrl+A
      s->selection_start = s->text;
      s->selection_end = last_position(s);
      s->cursor = s->selection_end;
      Hide_Editor_Cursor(s);
      Scroll_Editor_to_Cursor(s);
      full_redraw(s);
      return;
    }
    case 331:
      Editor_Move_Cursor(s, -1, 0);
      return;
    case 333:
      Editor_Move_Cursor(s, 1, 0);
      return;
    case 328:
      Editor_Move_Cursor(s, 0, -1);
      return;
    case 336:
      Editor_Move_Cursor(s, 0, 1);
      return;
    case 329:
      // span + 1 lines are visible, so a page step leaves one line of the old page in view.
      Editor_Move_Cursor(s, 0, -s->span);
      return;
    case 337:
      Editor_Move_Cursor(s, 0, s->span);
      return;
    case 327:
    case 335: {
      s->selection_start = s->selection_end = nullptr;
      // 327 goes to the start of the line, 335 to the character before the next line's start,
      // which is the newline or the space it was wrapped at.
      const int l = cursor_line(s);
      if (k == 327)
        s->cursor = s->lines[l];
      else if (l + 1 < s->count)
        s->cursor = s->lines[l + 1] - 1;
      s->cursor = std::clamp(s->cursor, s->text, last_position(s));
      full_redraw(s);
      return;
    }
    case 375:
    case 373:
      s->selection_start = s->selection_end = nullptr;
      s->cursor = k == 375 ? s->text : last_position(s);
      full_redraw(s);
      return;
    case 13:
      Editor_Insert_Char(s, 13);
      full_redraw(s);
      return;
    case 8:
      if (has_selection) {
        Editor_Delete_Selection(s);
      } else if (s->cursor > s->text) {
        std::memmove(s->cursor - 1, s->cursor, std::strlen(s->cursor) + 1);
        --s->cursor;
        --s->length;
      }
      full_redraw(s);
      return;
    case 339:
      if (has_selection) {
        Editor_Delete_Selection(s);
      } else if (std::strlen(s->cursor) >= 2) {
        std::memmove(s->cursor, s->cursor + 1, std::strlen(s->cursor + 1) + 1);
        --s->length;
      }
      full_redraw(s);
      return;
    default:
      // Other codes insert nothing and just cause a redraw.
      if (k >= 32 && k <= 255) Editor_Insert_Char(s, k);
      full_redraw(s);
      return;
  }
}

}  // namespace

extern "C" {

void Draw_Text_Editor(View_Area_Item* item, int x1, int y1, int x2, int y2) {
  State* s = state_of(item);
  if (!s || !item->text) return;
  s->text = item->text;
  const Colours& c = colours();
  int v1, v2, v3, v4;
  pxQVwp(&v1, &v2, &v3, &v4);
  // Intersects the editor with the clip in force, so an editor scrolled partly out of its area
  // does not paint outside it.
  pxView(std::max(x1, v1) + 1, std::max(y1, v2) + 1, std::min(x2, v3) - 1, std::min(y2, v4) - 1);
  const int saved = pxQFgc();
  pxFgc(item->aux2);
  pxRect(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
  // A height of 120 gives (120 - 22) / 14 = 7, that is 8 visible lines.
  s->span = (y2 - y1 - 22) / 14;
  pxFgc(item->colour);
  Pop_RFont(s->font_flags);
  const int available = (x2 - x1) - 20;
  const int x = x1 + 7;
  // Row relative to the first visible line, negative for lines scrolled off the top; y starts to
  // advance at row 0.
  int k = -s->first;
  int y = y1 + 16;
  s->count = 0;
  char* p = s->text;
  for (;;) {
    // Lines outside the view are entered too, as cursor movement needs the whole table. The end of
    // the text is entered before the loop breaks, so an empty text has one entry.
    append_line(s, p);
    if (*p == '\0') break;
    const int length = line_length(p, available);
    char* next = p + length;
    if (k >= 0 && k <= s->span) {
      // The part of the selection on this line is drawn before the text so that it lies behind it.
      if (s->selection_start && s->selection_start != s->selection_end && s->selection_start <= next &&
          p <= s->selection_end) {
        const char* a = std::max<const char*>(s->selection_start, p);
        const char* b = std::min<const char*>(s->selection_end, next);
        const int xa = x + Editor_Text_Width(p, static_cast<int>(a - p)) + 1;
        const int xb = x + Editor_Text_Width(p, static_cast<int>(b - p));
        pxFgc(c.selection);
        pxRect(xa, y - 10, xb + 1, y + 2);
        pxFgc(item->colour);
      }
      const int shown = length - (p[length - 1] == '\n' ? 1 : 0);
      if (shown > 0) pxText(x, y, p, shown);
    }
    if (k >= 0) y += 14;
    ++k;
    p = next;
  }
  // The background fill has wiped the cursor line, so there is nothing left to erase.
  s->cursor_x = 0;
  Push_RFont();
  pxFgc(saved);
  pxView(v1, v2, v3, v4);
}

int Run_Text_Editor(int area, View_Area_Item* item, int x1, int y1, int x2, int y2) {
  State* s = state_of(item);
  Scrollable_View_Area* a = view_area::slot(area);
  if (!s || !a || !item->text) return 0;
  int v1, v2, v3, v4;
  pxQVwp(&v1, &v2, &v3, &v4);
  int L, T, R, B;
  view_area::screen_rect(*a, &L, &T, &R, &B);
  pxView(L, T, R, B);
  int w1, w2, w3, w4;
  pxQVwp(&w1, &w2, &w3, &w4);
  pxView(std::max(x1, L), std::max(y1, T), std::min(x2, R), std::min(y2, B));
  s->x1 = x1, s->y1 = y1, s->x2 = x2, s->y2 = y2;
  s->background = item->aux2;
  s->text_colour = item->colour;
  s->text = item->text;
  s->item = item;
  // The caller may have changed the text between runs.
  s->length = static_cast<int>(std::strlen(s->text));
  // The cursor survives from an earlier run unless it is outside the present text.
  if (!s->cursor || s->cursor < s->text || s->cursor > text_end(s)) s->cursor = s->text;
  current = s;
  Pop_RFont(s->font_flags);
  // The mouse position is looked up in the line table, which this redraw builds.
  redraw(s);
  Editor_Cursor_from_Mouse(s);
  Show_Editor_Cursor(s);
  Draw_Editor_Indicators(s);
  // Waits for the release of the click that started the run.
  GetYRDMessage(YRD_LEFT_UP, nullptr);
  for (int guard = 0; guard < 10000000; ++guard) {
    const int kind = GetYRDMessage(0x1400A, nullptr);
    if (kind == 0) break;
    if (kind == YRD_WHEEL) {
      if (M_SCROLL < 0 && s->first + s->span < s->count - 2) {
        // The cursor moves along with the scrolled text; Editor_Move_Cursor does the redrawing.
        ++s->first;
        Editor_Move_Cursor(s, 0, 1);
      } else if (M_SCROLL > 0 && s->first > 0) {
        --s->first;
        Editor_Move_Cursor(s, 0, -1);
      }
      M_SCROLL = 0;
      Draw_Editor_Indicators(s);
      continue;
    }
    if (kind == YRD_LEFT_DOWN) {
      if (M_XPOS < x1 || M_XPOS > x2 || M_YPOS < y1 || M_YPOS > y2) break;
      Hide_Editor_Cursor(s);
      Editor_Cursor_from_Mouse(s);
      Show_Editor_Cursor(s);
      drag(s);
      Draw_Editor_Indicators(s);
      continue;
    }
    if (kind == YRD_RIGHT_DOWN) {
      // The menu opens when the button is released.
      for (int g = 0; M_RIGHT && g < 1000000; ++g)
        if (GetYRDMessage(YRD_RIGHT_UP, nullptr) == 0) break;
      Menue_Manager(&menu);
      full_redraw(s);
      Draw_Editor_Indicators(s);
      continue;
    }
    const int key = getkey();
    if (key >= 0) {
      handle_key(s, key);
      Draw_Editor_Indicators(s);
    }
  }
  // The run ends: no cursor, the first line on top, no selection.
  Hide_Editor_Cursor(s);
  s->first = 0;
  s->selection_start = s->selection_end = nullptr;
  redraw(s);
  Push_RFont();
  pxView(w1, w2, w3, w4);
  pxView(v1, v2, v3, v4);
  // Cleared after the last redraw, which still measures the text by the rule of the run.
  current = nullptr;
  pxFlsh();
  return 0;
}

// A negative code means nothing to insert. The redraw is left to Run_Text_Editor, which does it
// once the menu returns.
void Pick_Special_Character(void) {
  const int c = Get_UserSelected_SpecialCharacter();
  if (c < 0 || !current) return;
  Editor_Delete_Selection(current);
  if (current->length < current->max_length) Editor_Insert_Char(current, c);
}

void Register_Text_Editor(void) { Set_Text_Editor_Routines(Draw_Text_Editor, Run_Text_Editor); }

}  // extern "C"
