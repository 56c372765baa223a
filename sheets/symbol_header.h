// Symbol column headers and their legend: the columns of a table of factors
// drawn on a sheet, each with a formula symbol, an optional subscript and a
// unit, and a legend of the symbols with a description each, drawn into the
// current widget area (widget_kit.h).
#pragma once

extern "C" {

typedef struct SYMBOL_COLUMN {
  char description[100];  // "Welcher Faktor ?"
  char spare1;
  char symbol[50];  // "???"
  char spare2;
  char subscript[10];  // ""
  char spare3;
  char unit[20];  // "???"
  char spare4;
  int x;      // left edge relative to the header's x: 68 x column index
  int tag;    // 6; kept, not drawn
  int width;  // 63
  int gap;    // 5
} SYMBOL_COLUMN;

typedef struct SYMBOL_HEADER {
  int first_setting;
  int left_offset;
  int settings[5];  // 0, 1, 1, 0, 0
  int count;
  SYMBOL_COLUMN* columns;
  int minimum_line_end;  // -1; above 0 and beyond the width: the underline runs to it
  int capacity;          // columns the initialiser made room for
} SYMBOL_HEADER;

void Init_Symbol_Columns(SYMBOL_HEADER* header, int n, SYMBOL_COLUMN** columns);
void Init_Symbol_Header(SYMBOL_HEADER* header, int n);
void Free_Symbol_Header(SYMBOL_HEADER* header);
int Symbol_Header_Width(const SYMBOL_HEADER* header);
// The next column at x = the header width so far; null (and a console line)
// when the header has no room for another column.
SYMBOL_COLUMN* Add_Symbol_Column(SYMBOL_HEADER* header, const char* description, const char* symbol,
                                 const char* subscript, const char* unit, int tag, int width, int gap);
int Draw_Symbol_Columns(int x, int y, int unused, int n, const SYMBOL_COLUMN* columns);
void Draw_Symbol_Header(int x, int y, const SYMBOL_HEADER* header);
void Draw_Symbol_Legend(int x, int y, int n, const SYMBOL_COLUMN* columns);

}  // extern "C"
