// Buttons of the widget kit and its hover effects: bitmap buttons from
// picture strips (import buttons, the file-browse button), clickable
// pictures with a rollover picture, text buttons with a frame or a picture
// background, and tooltips of up to five lines. The hover effects are drawn
// by Widget_Hover_Function, which the host calls on every pass of its event
// handling once an area is registered with the kit (widget_kit.h).
//
// Design notes.
// 1. Tooltips and rollovers (100 each) are registered while a page is
//    filled and dropped by the next Select_Widget_Area.
// 2. A tooltip or rollover shows while the mouse lies strictly inside the
//    registered rectangle and the area's hover element is active; the saved
//    screen is restored (or a rollover's normal picture redrawn) when the
//    mouse leaves every registered rectangle.
// 3. Alignment codes of the pictures and text buttons: vertical 2 the
//    bottom, 4 the middle, else the top at y; horizontal 1 the right end, 4
//    the middle, else the left end at x.
#pragma once

extern "C" {

int Add_Clear_Loads_Button(int x, int y, const char* tooltip, int click_value, int* click_target, int* active);
int Add_Component_Import_Button(int x, int y, const char* caption, int click_value, int* click_target, int* active);
int Add_File_Import_Button(int x, int y, const char* caption, int click_value, int* click_target, int* active);
int Add_Explorer_Button(int x, int y, int click_value, int* click_target, int* active);

void Add_Rollover_Picture(int area, double x, double y, double h, double w, int vertical, int horizontal,
                          const char* picture, const char* inactive_picture, const char* rollover_picture,
                          const char* inactive_rollover_picture, int colour, void* data, void** target, int active);
void Add_Framed_Text_Button(int area, double x, double y, double w, int vertical, int horizontal, int text_colour,
                            int frame_colour, int unused, const char* caption, void* data, void** target, int active);
void Add_Text_Button(int area, double x, double y, double w, int vertical, int horizontal, const char* caption,
                     void* data, void** target, int active);

// A tooltip of the widget added last (vertical 0: above it, else below;
// horizontal 3: the box's right edge at the widget's middle, else its left
// edge there).
void Add_Widget_Tooltip(const char* text, int vertical, int horizontal);

void Widget_Hover_Function(void);

// Inquiries for tests and callers: how many tooltips and rollovers are
// registered now, and whether one is shown.
int Widget_Tooltip_Count(void);
int Widget_Rollover_Count(void);
int Widget_Tooltip_Shown(void);
int Widget_Rollover_Shown(void);
// The lines of tooltip i (null beyond the count or the lines).
const char* Widget_Tooltip_Line(int i, int line);
int Widget_Tooltip_Line_Count(int i);

}  // extern "C"
