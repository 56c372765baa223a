// Internals of the widget kit shared by its files.
#pragma once

#include "widget_kit.h"

namespace widget_kit {

struct Registration {
  int hover_element = -1;
  int area = -1;
  int left = 0, top = 0, right = 0, bottom = 0;
  int* sheet_x = nullptr;
  int* sheet_y = nullptr;
};

struct KitState {
  int area = -1;
  int font = 4096;
  int text_colour = 0;
  int fill_colour = 0xFFFFFF;
  int hover_element = -1;
  int area_left = -1000, area_top = -1000;
  int* sheet_x = nullptr;
  int* sheet_y = nullptr;
  // The rectangle of the widget added last (area coordinates) and its
  // activity value.
  int last_left = 0, last_right = 0, last_top = 0, last_bottom = 0, last_activity = 0;
  int hover_registered = 0;
};

KitState& kit();

// The registration record of an area (the last one registered for it), or
// null.
const Registration* registration_of(int area);

// The grey of inactive captions (198, 195, 198).
int grey();
// Value of an activity pointer: null counts as active (1).
inline int activity_of(const int* active) { return active ? *active : 1; }
// Rounds half away from zero.
int round_half_away(double v);

void set_last_rect(int left, int right, int top, int bottom);
void set_last_rect(int left, int right, int top, int bottom, int activity);

// Drops the tooltips and rollovers (Select_Widget_Area).
void reset_hover_tables();
// Takes a tooltip or rollover shown off the screen (the last area is
// unregistered: its sheet is about to go).
void hide_hover();

// The label core: adds the text at x, y in the font and the colour of the
// activity; no check of the area.
void add_text(int x, int y, const char* text, int font_flags, const int* active);

}  // namespace widget_kit
