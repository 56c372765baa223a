// The host's legacy property sheets, as our stand-in provides them: every
// sheet from Define_Prop_Sheet to Undefine_Prop_Sheet is a top-level Qt
// window that shows the sheet's backing image (pixel_surface.h draws into
// it); its buttons are drawn into the image, each scrollable area is a child
// widget with real scroll bars whose items the area's paint callback draws.
//
// Coordinates are sheet pixels: screen pixels as they were when the sheet was
// defined. When the user drags the sheet by its caption, the sheet moves on
// the screen by the displacement (Inquire_Prop_Sheet_Displacement); drawing
// then happens at sheet pixels plus the displacement.
//
// The sheet loop Edit_Prop_Sheet runs until an element ends it and returns
// that element's code: a button (on release; on press after
// Change_Action_State_PS(handle, 0)), an escape area (on a click, or also on
// a mouse move, as its events flag says), a click outside the sheet (after
// Set_ClickOutsideEvent_to_PS), Enter (the OK button's code), Esc or closing
// the window (the cancel code: the code of the button with the break
// picture, else the click-outside code, else the window's OK code). A wheel
// turn over a scrollable area with a slider scrolls it.
#pragma once

extern "C" {

// A button picture of the host: width, height, bytes a row (0: every row is
// the same first row) and the rows, one bit a pixel, most significant first.
typedef struct YRD_PICTURE {
  int width;
  int height;
  int bytes_per_row;
  const unsigned char* rows;
} YRD_PICTURE;

// The host's symbolic button pictures (22 x 22): cancel, OK and help.
extern const YRD_PICTURE* const SYMBOLIC_BREAK_RASTER;
extern const YRD_PICTURE* const SYMBOLIC_OK_RASTER;
extern const YRD_PICTURE* const SYMBOLIC_HELP_RASTER;

// Defines a sheet on the rectangle with the title in its caption bar (an
// empty title: no caption bar); it becomes the current sheet and the target
// of the px calls. Returns 1.
int Define_Prop_Sheet(int x1, int y1, int x2, int y2, int flag1, int flag2, const char* title, int elements, int flag3);
void Activate_Prop_Sheet(void);  // shows the window
int Edit_Prop_Sheet(void);       // runs the sheet loop; the code that ended it
void Undefine_Prop_Sheet(void);  // closes the current sheet
// Moves a rectangle onto the screen (keeping its size where it fits).
void Check_Prop_Sheet_Frames(int* x1, int* y1, int* x2, int* y2);
void Inquire_Prop_Sheet_Displacement(int* dx, int* dy);
// The window's own OK button (in the caption bar), which ends the loop with
// the code; Enter does the same.
void Set_Windows_OK_Button(int code);
void Set_ClickOutsideEvent_to_PS(int code);
// The code of the window's break action (Esc, closing the window): it goes
// before the cancel button's code.
void Set_Windows_Break_Button(int code);

// Elements. Each returns its handle (0 without a current sheet).
// A button of the picture's size plus a 1-pixel frame at (x, y).
int Add_Single_Button_to_PS(int x, int y, int kind, int code, int flag, const YRD_PICTURE* picture, int flag2);
// A button that opens the help at the topic and does not end the loop.
int Add_Help_Button_to_PS(int x, int y, const char* topic);
// events: 1 a click in the area ends the loop, 2 also a mouse move over it.
int Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int events, int code);
// The escape area ends the loop also on a mouse move over it (events 2).
void Set_Escape_Area_to_MouseMoveEvent(int handle);
void Change_Action_State_PS(int handle, int state);  // 0: the button acts on the press
void Reset_Button_Frame(int handle);                 // a flat frame
void Set_Comment_to_Button_PS(int handle, const char* text);
// The button keeps what is drawn inside its frame now as its face.
void Snap_Colored_Layout_of_Single_Button(int handle);
// 1 active, -1 inactive (a button is then hidden, a slider greyed, an area
// no longer painted by the host); activating an area paints it.
void Change_Activity_PS(int handle, int activity);

// Scrollable areas: the host calls paint(0, scroll x, scroll y, left, top,
// right, bottom in screen pixels, data) whenever the visible part must be
// drawn (shown, scrolled).
typedef void (*PS_AREA_PAINT)(int unused, int scroll_x, int scroll_y, int left, int top, int right, int bottom,
                              void* data);
int Add_Scrollable_Area_to_PS(int x1, int y1, int x2, int y2, int flag1, int flag2, int step_x, int step_y,
                              PS_AREA_PAINT paint, void* data, int flag3);
// Sliders beside the area (17 pixels wide, right of / below its rectangle).
int Add_VSlider_to_Scrollable_Area(int area, int a, int b, int c, int d);
int Add_HSlider_to_Scrollable_Area(int area, int a, int b, int c, int d);
// A wheel notch or an arrow click moves the fraction of the visible size.
void Set_VSlider_Speed(int slider, double fraction, double unused);
void Set_HSlider_Speed(int slider, double fraction, double unused);
void Resize_Origin_of_Scrollable_Area_PS(int area, int content_width, int content_height);
// Scrolls to the position, kept within 0 and the content size less the
// visible size.
void Set_Scrollable_Area_PS(int area, int x, int y);
void Inquire_Scrollable_Area_PS(int area, int* x, int* y);
void Set_Scrollable_Area_PS_Frameflag(int a, int b, int flag, int area, int flag2);
// Moves the area to the rectangle in screen pixels.
void Reshape_Scrollable_Area_PS(int area, int x1, int y1, int x2, int y2, int a, int b, int c, int d);
// A sunken frame (two pixels) around the rectangle.
void Draw_Funny_Area_to_PS(int kind, int x1, int y1, int x2, int y2, int flag);
// A box in the sheets' face: filled in the sheet background colour with a
// raised frame (light left and top, dark right and bottom).
void Draw_Prop_Sheet_Box(int x1, int y1, int x2, int y2);

}  // extern "C"

class QImage;
class QWidget;

namespace platform {
// The current sheet's image with every pending area painted, and its window
// (null without a sheet or without a widget application).
QImage sheet_image();
QWidget* sheet_window();
// Number of sheets defined now.
int sheet_count();
}  // namespace platform
