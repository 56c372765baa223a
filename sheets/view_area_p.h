// Internals of the view areas shared by their files.
#pragma once

#include "view_area.h"

namespace view_area {

// The shortcut settings of the host (0: not configured), read on the first
// creation of an area.
extern int shortcut_break, shortcut_ok, shortcut_help, shortcut_jump;
inline bool shortcuts_configured() { return shortcut_break || shortcut_ok || shortcut_help || shortcut_jump; }

// The slot of an index in use, or null (index outside 0..19 or a free slot).
Scrollable_View_Area* slot(int index);
// Sliders active when the content exceeds the visible size.
void set_slider_activity(Scrollable_View_Area& area);
// The area's rectangle on the screen (its rectangle plus the displacement).
void screen_rect(const Scrollable_View_Area& area, int* L, int* T, int* R, int* B);

// The text editor routines, when registered.
extern VIEW_AREA_EDITOR_DRAW editor_draw;
extern VIEW_AREA_EDITOR_RUN editor_run;

// Built-in masks of the drop-down lists (13 x 13, mode 2).
extern const unsigned char kFieldArrow[26];

}  // namespace view_area
