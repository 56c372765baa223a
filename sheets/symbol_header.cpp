// Symbol column headers and legends.
#include "symbol_header.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "codepage.h"
#include "host_colour.h"
#include "olve.h"
#include "view_area.h"
#include "widget_kit_p.h"
#include "widget_shapes.h"

using namespace widget_kit;

namespace {

// Builds and draws table heads whose columns carry a symbol, an optional subscript and a unit, and
// lists the symbols with their descriptions as a legend. A header owns a heap array with a fixed
// capacity; adding a column fills the next slot and places it at the width reached so far. The
// drawing functions share the widget kit's current area, font and colour. A header has to be
// initialised with its capacity before columns are added, and freed at the end.
void default_column(SYMBOL_COLUMN* c, int index) {
  std::snprintf(c->description, sizeof c->description, "Welcher Faktor ?");
  std::snprintf(c->symbol, sizeof c->symbol, "???");
  c->subscript[0] = '\0';
  std::snprintf(c->unit, sizeof c->unit, "???");
  // 68 is the width 63 plus the gap 5, so default columns follow one another at 0, 68, 136.
  c->x = 68 * index;
  c->tag = 6;
  c->width = 63;
  c->gap = 5;
}

// The array passed in is resized, so it must be null or come from an earlier call; use the
// returned pointer afterwards. All entries are reset to defaults, including those that existed
// before. Room for one column is requested even if n is 0 or negative.
SYMBOL_COLUMN* default_columns(SYMBOL_COLUMN* columns, int n) {
  const int count = std::max(0, n);
  columns = static_cast<SYMBOL_COLUMN*>(
      Mem_Realloc(columns, std::max(1, count) * static_cast<int>(sizeof(SYMBOL_COLUMN)), 1));
  for (int i = 0; i < count; ++i) default_column(&columns[i], i);
  return columns;
}

// The gap does not count towards the centre. With x 10, a column at 68 and width 63, half the
// width rounds from 31.5 to 32 and the centre is 110.
int centre_of(int x, const SYMBOL_COLUMN& c) { return x + c.x + round_half_away(c.width / 2.0); }

void centred_text(int centre, int y, const char* text, int font) {
  const int w = Widget_Text_Width(text, font);
  Add_Text_to_View_Area(kit().area, centre - round_half_away(w * 0.5), y, text, font, kit().text_colour, 0);
}

// Decides in Draw_Symbol_Header whether room for a unit row is needed.
bool any_unit(int n, const SYMBOL_COLUMN* columns) {
  for (int i = 0; i < n; ++i)
    if (columns[i].unit[0]) return true;
  return false;
}

// The symbol and unit rows; shift moves the centres left.
void draw_rows(int x, int y, int n, const SYMBOL_COLUMN* columns, int shift, bool unit_row) {
  Set_Widget_Font(0x11000);
  Set_Widget_Text_Color(BLACK_CI);
  // With units the symbols move up to y - 31 to make room for the units at y - 15; without them
  // they stand at y - 16, just above the line.
  const int symbol_y = unit_row ? y - 31 : y - 16;
  for (int i = 0; i < n; ++i) {
    const SYMBOL_COLUMN& c = columns[i];
    const int centre = centre_of(x, c) - shift;
    // Symbols with a subscript go through the kit's label function; plain ones are centred here,
    // which needs a valid area.
    if (c.subscript[0])
      Add_Aligned_Unit_Label(centre, symbol_y, c.symbol, c.subscript, 2, 4, nullptr);
    else if (kit().area >= 0)
      centred_text(centre, symbol_y, c.symbol, Get_Widget_Font());
  }
  if (!unit_row) return;
  Set_Widget_Font(4096);
  Set_Widget_Text_Color(Nearest_Color_Index(160, 160, 164));
  for (int i = 0; i < n; ++i)
    if (kit().area >= 0) centred_text(centre_of(x, columns[i]) - shift, y - 15, columns[i].unit, 4096);
}

}  // namespace

extern "C" {

// Either argument may be null and its half is then skipped. The new columns are not attached to
// the header: its own pointer becomes null, a state Init_Symbol_Header can start from.
void Init_Symbol_Columns(SYMBOL_HEADER* header, int n, SYMBOL_COLUMN** columns) {
  if (header) {
    std::memset(header->settings, 0, sizeof header->settings);
    header->settings[1] = header->settings[2] = 1;
    header->count = 0;
    header->columns = nullptr;
    header->minimum_line_end = -1;
    header->capacity = 0;
  }
  if (columns) *columns = default_columns(*columns, n);
}

void Init_Symbol_Header(SYMBOL_HEADER* header, int n) {
  if (!header) return;
  // An array the header already has is reused by resizing, so this pointer must be null or a
  // former allocation, not uninitialised memory.
  SYMBOL_COLUMN* own = header->columns;
  header->first_setting = 0;
  header->left_offset = 0;
  std::memset(header->settings, 0, sizeof header->settings);
  header->settings[1] = header->settings[2] = 1;
  // The slots hold default texts, but with count 0 none is drawn until Add_Symbol_Column has
  // filled it.
  header->count = 0;
  header->minimum_line_end = -1;
  header->columns = default_columns(own, n);
  header->capacity = std::max(0, n);
}

void Free_Symbol_Header(SYMBOL_HEADER* header) {
  if (!header) return;
  header->count = 0;
  header->capacity = 0;
  Mem_Free(&header->columns);
}

int Symbol_Header_Width(const SYMBOL_HEADER* header) {
  if (!header) return 0;
  // The left offset and a margin of 8 come first: offset 0 and two columns of 63 plus 5 give 144.
  int w = header->left_offset + 8;
  for (int i = 0; i < header->count && header->columns; ++i) w += header->columns[i].width + header->columns[i].gap;
  return w;
}

SYMBOL_COLUMN* Add_Symbol_Column(SYMBOL_HEADER* header, const char* description, const char* symbol,
                                 const char* subscript, const char* unit, int tag, int width, int gap) {
  if (!header) return nullptr;
  // The array does not grow here; a full or uninitialised header prints a message and returns
  // null.
  if (!header->columns || header->count >= header->capacity) {
    Console_Printf("Symbolspalte \"%s\" nicht angelegt: der Kopf hat Platz für %d Spalten\n"_dos, symbol ? symbol : "",
                   header->capacity);
    return nullptr;
  }
  SYMBOL_COLUMN* c = &header->columns[header->count];
  // Texts too long for their field are cut, and null becomes an empty text.
  std::snprintf(c->description, sizeof c->description, "%.99s", description ? description : "");
  std::snprintf(c->symbol, sizeof c->symbol, "%.49s", symbol ? symbol : "");
  std::snprintf(c->subscript, sizeof c->subscript, "%.9s", subscript ? subscript : "");
  std::snprintf(c->unit, sizeof c->unit, "%.19s", unit ? unit : "");
  // Must be computed before count goes up, otherwise the column would be placed behind its own
  // width. The first column starts at the left offset plus 8.
  c->x = Symbol_Header_Width(header);
  c->tag = tag;
  c->width = width;
  c->gap = gap;
  ++header->count;
  return c;
}

int Draw_Symbol_Columns(int x, int y, int, int n, const SYMBOL_COLUMN* columns) {
  if (n <= 0 || !columns) return 0;
  // Unlike Draw_Symbol_Header this draws the unit row even if all units are empty, and leaves the
  // changed font and colour set.
  draw_rows(x, y, n, columns, 0, true);
  Set_Widget_Text_Color(BLACK_CI);
  Set_Widget_Lines(1);
  const SYMBOL_COLUMN& last = columns[n - 1];
  Add_Widget_Line(x, y - 9, x + last.x + last.width + last.gap, y - 9);
  return 0;
}

void Draw_Symbol_Header(int x, int y, const SYMBOL_HEADER* header) {
  if (!header || !header->columns) return;
  // Saved because draw_rows changes both; they are restored at the end.
  const int colour = Get_Widget_Text_Color(), font = Get_Widget_Font();
  const int n = header->count;
  draw_rows(x, y, n, header->columns, 4, any_unit(n, header->columns));
  Set_Widget_Text_Color(BLACK_CI);
  Set_Widget_Lines(1);
  int end = x + Symbol_Header_Width(header);
  // minimum_line_end is an x position, not a length, and can only extend the line: an end at 154
  // with a minimum of 300 gives 300. Zero or less has no effect.
  if (header->minimum_line_end > 0 && header->minimum_line_end > end) end = header->minimum_line_end;
  Add_Widget_Line(x, y - 9, end, y - 9);
  Set_Widget_Text_Color(colour);
  Set_Widget_Font(font);
}

void Draw_Symbol_Legend(int x, int y, int n, const SYMBOL_COLUMN* columns) {
  if (n <= 0 || !columns) return;
  // A first pass finds one width for all labels so that the descriptions line up. It is estimated
  // at 8 per symbol character, 6 per subscript character and 5 extra: 6 and 2 characters give 65;
  // smaller results stay at 50.
  int label_width = 50;
  for (int i = 0; i < n; ++i) {
    const SYMBOL_COLUMN& c = columns[i];
    if (!c.description[0]) continue;
    const int w = 8 * static_cast<int>(std::strlen(c.symbol)) + 6 * static_cast<int>(std::strlen(c.subscript)) + 5;
    label_width = std::max(label_width, w);
  }
  Set_Widget_Font(4096);
  Set_Widget_Text_Color(Nearest_Color_Index(128, 128, 128));
  for (int i = 0; i < n; ++i) {
    const SYMBOL_COLUMN& c = columns[i];
    if (!c.description[0]) continue;
    if (c.subscript[0])
      Add_Unit_Label(x, y, c.symbol, c.subscript, nullptr);
    else
      Add_Widget_Label(x, y, c.symbol, nullptr);
    Add_Widget_Label(x + label_width, y, c.description, nullptr);
    // Reached only for columns with a description, so skipped ones leave no blank line.
    y += 18;
  }
}

}  // extern "C"
