// The text editor item of the view areas (kind 19): a multi-line text in
// the caller's buffer, wrapped at word boundaries, with a blue cursor line
// and a highlighted selection; edited with the keys (cursor, page, Home,
// End, Backspace, Delete, Enter), the mouse (cursor, dragging a selection,
// the wheel), the clipboard (Ctrl+A, C, V, X) and a right-click menu
// "Sonderzeichen" with the host's special-character picker.
//
// Design notes.
// 1. The text's last character ends it for the editor: the cursor never
//    passes it, select-all leaves it out, Delete does not remove it. The
//    buffer holds at most the maximum length given to the adder.
// 2. The line table holds the start of every display line and one entry for
//    the end of the text; Draw_Text_Editor rebuilds it on every drawing.
// 3. An editing run starts with a click on the item in Edit_View_Area and
//    lasts until a click outside the editor; it returns 0.
// 4. Geometry of an editor (x1, y1)-(x2, y2): text from x1 + 7, first
//    baseline y1 + 16, 14 px a line, (y2 - y1 - 22) / 14 + 1 lines visible,
//    lines up to (x2 - x1) - 20 px wide.
#pragma once

#include "view_area.h"

extern "C" {

// Lays out and draws the editor's content into its screen rectangle.
void Draw_Text_Editor(View_Area_Item* item, int x1, int y1, int x2, int y2);
// The editing run on the item at its screen rectangle (area index first).
int Run_Text_Editor(int area, View_Area_Item* item, int x1, int y1, int x2, int y2);
// Handler of the menu entry "Sonderzeichen".
void Pick_Special_Character(void);
// Registers the two routines with the view areas (done by
// Register_View_Area_Items).
void Register_Text_Editor(void);

}  // extern "C"
