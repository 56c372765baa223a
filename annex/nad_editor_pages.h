// What the annex store adds to the parameter editor sheets of the annex
// library: the row painters of the EN 1995, EN 1996 and EN 1999 tables, the
// picture callback of the EN 1995 editor, the EN 1993 and EN 1996 editor
// pages, and the view-options sheet "Darstellungsoptionen" of the
// application registry. The sheets are view areas (sheets/view_area.h) of a
// legacy sheet; texts are code page 437.
#pragma once

#include "nad_ec3.h"
#include "nad_ec6.h"

// The shared drawing of the annex editor sheets' tables: the colours of the
// table columns (234, 255, 251) and the heading bars (205, 254, 244), taken
// from the host palette once; the two shaded columns (x 4 to 56 and 200 to
// 382) from top to bottom; the non-empty texts at x 10, 67 and 206 on line y;
// a section's heading bar across the sheet with the check box of its title.
int NAD_Table_Row_Colour();
int NAD_Table_Heading_Colour();
void NAD_Table_Shade(int area, int top, int bottom);
void NAD_Table_Texts(int area, int y, const char* chapter, const char* parameter, const char* explanation,
                     int font_flags);
void NAD_Table_Section_Bar(int area, int y, const char* title, int* open, int* activity);

// The font of an editor table's chapter text at x 10: the row's font, or a
// smaller one where it would run into a parameter text at x 67 (this
// system's sheet fonts are wider than the host's).
int NAD_Table_Chapter_Font(const char* chapter, const char* parameter, int font_flags);

// Row of an EN 1995 editor table: when height > 0 the chapter column (x 4 to
// 56) and the explanation column (x 200 to 382) shaded from y - 10 to
// y + height (a height of 1 counts as 2); the non-empty texts at x 10, 67
// and 206 on the line y, black. Returns y + height.
int NAD_EC5_Table_Row(int area, int y, int height, const char* chapter, const char* parameter, const char* explanation,
                      int font_flags);
// Row of the EN 1996 editor table: when height != 0 the two columns shaded
// from y - 5 to y + height; texts as above. Returns y + height.
int NAD_EC6_Table_Row(int area, int y, int height, const char* chapter, const char* parameter, const char* explanation,
                      int font_flags);
// Row of the EN 1999 editor table, of the same form as the EN 1996 row.
int NAD_EC9_Table_Row(int area, int y, int height, const char* chapter, const char* parameter, const char* explanation,
                      int font_flags);

// The picture file of the EN 1995 editor: nine pictures, one below the
// other, the transparent colour RGB(255, 251, 240).
extern const char* const kNadEc5PictureFile;
// Top row and height of picture 1 to 9 in that file (index 0 unused); every
// picture is 394 pixels wide.
struct NAD_EC5_PICTURE_PIECE {
  int top;
  int height;
};
extern const NAD_EC5_PICTURE_PIECE kNadEc5PicturePieces[10];
constexpr int kNadEc5PictureWidth = 394;
// Draw callback of the EN 1995 editor's picture items: user data points at
// the picture number; 1 to 9 draws that picture at (x1, y1), anything else
// (0, above 9, a null pointer) nothing.
void NAD_EC5_Picture(int x1, int y1, int x2, int y2, void* number);

// Fills the area with the EN 1993-1-1/-1-2 and EN 1993-1-8/-1-5/-1-9/-6
// editors of the block (the annex library's, registered with
// Set_NAD_EC3_Editors) and shows it; flag non-zero: values editable.
void NAD_EC3_Editor_Page(int area, NAD_EC3_PARAM* block, int flag);
// Fills the area with the editor of the EN 1996 block and shows it. The
// section "EN 1996-1-1 (Eurocode 6)" opens and closes with its check box
// (the state is kept for the process); flag non-zero: values editable.
void NAD_EC6_Editor_Page(int area, NAD_EC6_PARAM* block, int flag);
// The open flag of the EN 1996 page's section (initially 1).
extern int nad_ec6_page_open;

// The sheet "Darstellungsoptionen": all rules, or the reports optimised for
// one registered application. 1 when confirmed with "ok" (the choice is then
// current, NAD_Choose_App), 0 when cancelled or closed (nothing changes).
int Select_App_View_Sheet(void);
// Height of that sheet for n registered applications: 18 n + 130, at most
// the screen height less 59.
int App_View_Sheet_Height(int applications);
