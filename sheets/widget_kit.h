// The widget kit of the legacy sheets: ready-made widgets (labels, fields,
// buttons, frames) put into a scrollable view area (view_area.h) as its
// items. This header is the kit's base: its current state (the area that
// receives the widgets, font flags, text and fill colours), the registration
// of view areas for the hover effects (tooltips and rollovers,
// widget_buttons.h), the width rules by which every widget measures its
// captions, the labels and the level colours.
//
// Design notes.
// 1. One kit state for the process. Select_Widget_Area is its only reset:
//    font 4096, text colour black, fill colour white, and it drops the
//    tooltips and rollovers registered before.
// 2. Positions are content pixels of the current area, y growing
//    downwards; a label's y is its baseline. Every widget returns the width
//    it reserved, so that a caller chains widgets along a line.
// 3. Font flags: the bits 0x10000, 0x20000, 0x40000 select the text styles
//    1 to 3 of the area's text items; the rest select the raster font (4096
//    normal, + 2 the secondary font of units and exponents).
// 4. Activity: widgets take a pointer to an int owned by the caller; 0 draws
//    the caption in grey (a null pointer counts as active). Labels marked *
//    in the comments add nothing and return 0 while no area is selected.
// 5. The registration table (20 records, last in, first out) tells the
//    hover function where each area lies on the screen; the first record
//    switches the hover function on with the host's call-always function,
//    the last one unregistered switches it off.
#pragma once

extern "C" {

// --- state ---
void Select_Widget_Area(int area);
int Get_Widget_Area(void);
void Set_Widget_Font(int font_flags);
int Get_Widget_Font(void);
int Set_Widget_Text_Color(int colour);  // returns the colour
int Get_Widget_Text_Color(void);
void Set_Widget_Background_Color(int colour);
int Get_Widget_Background_Color(void);

// --- area registration ---
// hover element: the escape area laid over the view area (the hover effects
// show while it is active); the area's rectangle in sheet pixels; where the
// sheet's owner keeps the sheet's displacement on the screen.
void Register_Widget_Area(int hover_element, int area, int left, int top, int right, int bottom, int* sheet_x,
                          int* sheet_y);
void Unregister_Widget_Area(void);
void Enable_Widget_Hover(int on);
int Widget_Area_Count(void);

// --- widths ---
// Width of a text that may carry print-list escapes (0xCE and a letter):
// the plain parts, the text of a colour segment after its colour number and
// a bold segment of at least two characters; measured in the font in force.
int Escaped_Text_Width(const char* text);
// The width a widget reserves for a caption: text width + 3 (+ 2 with a
// style bit), 0 (2 with a style bit) for an empty caption.
int Widget_Text_Width(const char* text, int font_flags);
// The width of a column of count captions lying stride bytes apart: the
// largest reserved width cut down to a multiple of 8, plus 33.
int Widget_Column_Width(const char* texts, int stride, int count, int font_flags);

// --- labels (return the width reserved; * nothing without an area) ---
int Add_Widget_Label(int x, int y, const char* text, const int* active);                                   // *
int Add_Widget_Label_Printf(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));  // *
int Add_Shadowed_Widget_Label(int x, int y, const char* text, const int* active);                          // * style 2
int Add_Shadowed_Widget_Label_Printf(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));  // *
int Add_Secondary_Widget_Label(int x, int y, const char* text, const int* active);       // * font + 2
int Add_Bold_Secondary_Widget_Label(int x, int y, const char* text, const int* active);  // * + style 1
// vertical: 0 y is the top, 4 the middle, else the baseline; horizontal: 1 x
// is the right end, 4 the middle, else the left end.
int Add_Aligned_Widget_Label(int x, int y, const char* text, int vertical, int horizontal, const int* active);  // *
int Add_Aligned_Unit_Label(int x, int y, const char* caption, const char* unit, int vertical, int horizontal,
                           const int* active);  // *
// A caption in the normal font and its unit in the secondary font, 1 px
// lower, right after it.
int Add_Unit_Label(int x, int y, const char* caption, const char* unit, const int* active);       // *
int Add_Bold_Unit_Label(int x, int y, const char* caption, const char* unit, const int* active);  // *
int Add_Unit_Exponent_Label(int x, int y, const char* caption, const char* unit, const char* exponent,
                            const int* active);  // *
// Centred on the middle of the current area's registered rectangle.
int Add_Centred_Widget_Label(int y, const char* text, const int* active);  // *
// A label that the user can click while active: a selection area over it
// stores data through target.
int Add_Selectable_Widget_Label(int x, int y, const char* text, void* data, void** target, const int* active);  // *

// --- level colours ---
void Reset_Level_Thresholds(void);
void Set_Level_Base(double value);
void Set_Level_Step(double value);
int Level_Threshold(int n);
void Reset_Level_Colours(void);
void Set_Level_Colour_A(int index, int colour);
void Set_Level_Colour_B(int index, int colour);
int Level_Colour_A(int value);
int Level_Colour_B(int value);

// Registers the kit's labels and rectangles as the screen drawing of the
// message output (base's Set_Screen_Draw_Hooks). Done by
// Register_View_Area_Items as well.
void Register_Widget_Kit_Hooks(void);

}  // extern "C"
