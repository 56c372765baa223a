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

// The host's picture of an option (radio) button, 12 x 12.
extern const YRD_PICTURE* const RADIO_BUTTON_LAYOUT;

// Defines a sheet on the rectangle with the title in its caption bar (an
// empty title: no caption bar); it becomes the current sheet and the target
// of the px calls. Returns 1.
int Define_Prop_Sheet(int x1, int y1, int x2, int y2, int flag1, int flag2, const char* title, int elements, int flag3);
// The next sheet defined gets no raised border (a whole-screen sheet).
void Set_NoFrameFlag_to_Next_PropSheet(void);
// Hands the host two ints that it keeps at the current sheet's displacement
// from now on (after every move of the sheet) until the sheet is undefined.
void Prop_Sheet_Displacement(int* dx, int* dy);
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
// The code with which Esc and closing the window end a sheet that has no
// cancel button, no click-outside code and no window's OK.
void Set_Close_Code_of_PS(int code);

// Elements. Each returns its handle (0 without a current sheet).
// A button of the picture's size plus a 1-pixel frame at (x, y).
int Add_Single_Button_to_PS(int x, int y, int kind, int code, int flag, const YRD_PICTURE* picture, int flag2);
// A button that opens the help at the topic and does not end the loop.
int Add_Help_Button_to_PS(int x, int y, const char* topic);
int Add_Help_to_PS(int x, int y, int flag1, int flag2, int flag3, const char* topic);  // the same
// events: 1 a click in the area ends the loop, 2 also a mouse move over it.
int Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int events, int code);
// The escape area reports mouse moves over it as well.
void Set_Escape_Area_to_MouseMoveEvent(int handle);
// 1 while the element is active, -1 while inactive; 0 for no element.
int ActivState_of_Button_PS(int handle);

// A number field at (x, y), its top-left corner, for the given number of
// characters, showing *value in the printf format. Activity 1 editable, -1
// inactive (greyed, not editable). A click edits the number in place; after
// the edit the loop ends with the code when it is not 0. The caller owns the
// double.
int Add_Float_to_PS(int x, int y, int characters, const char* format, int activity, int code, double* value);
// Two arrows beside the field that step its value up and down by step,
// held within minimum and maximum (an edit is held there too); a step ends
// the loop with the field's code when it is not 0.
void Add_SingleStep_to_Float(int field, double step, double minimum, double maximum);
// An option button at (x, y) that puts value into *choice when clicked and
// ends the loop with the code (not 0); the buttons sharing the int show
// which one is chosen.
int Add_Alternativ_Button_to_PS(int x, int y, int value, int code, int flag1, int flag2, int flag3,
                                const YRD_PICTURE* layout, int* choice);
// A caption at (x, y) (the baseline) that belongs to the button: a click on
// it clicks the button. Returns the button.
int Add_Aligned_Connected_Text_to_Button_of_PS(int button, int x, int y, const char* text, int font_flags,
                                               int alignment, int colour, int inactive_colour, int flag);

// A register (a row of tabs over a page) from (x1, y1) to (x2, y2), the tabs
// from y1 to row_bottom. Its members, numbered from 1 in the order added,
// span x1 to x2 on the tab row; a click on an active member selects it and
// ends the loop with its code. A member of zero width is not shown.
int Add_Register_to_PS(int x1, int y1, int x2, int y2, int row_bottom);
int Add_Member_to_Register_PS(int register_handle, int x1, int x2, int activity, int code);
void Select_Register_Member_PS(int register_handle, int member);
int Selected_Register_Member_PS(int register_handle);

// Text and lines drawn onto the current sheet (sheet pixels; y the baseline
// of the text), in the sheet's text colour and the given colour.
void Draw_Funny_Text_to_PS(int x, int y, const char* text, int font_flags, int mode);
void Draw_Funny_Line_to_PS(int x1, int y1, int x2, int y2, int colour);
void Change_Action_State_PS(int handle, int state);  // 0: the button acts on the press
void Reset_Button_Frame(int handle);                 // a flat frame
void Set_Comment_to_Button_PS(int handle, const char* text);
// The button keeps what is drawn inside its frame now as its face.
void Snap_Colored_Layout_of_Single_Button(int handle);
// 1 active, -1 inactive (a button is then hidden, a slider greyed, an area
// no longer painted by the host, a number field or option button greyed, a
// register member no longer clickable); activating an area paints it, and a
// number field shows its value again.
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
