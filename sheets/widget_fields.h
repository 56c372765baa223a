// Text fields, the density field, check boxes, radio buttons and picture
// widgets of the widget kit (widget_kit.h), and the accessors of the open
// form sheets' integer bindings.
//
// State of a text field or check box (pointer to the caller's int): 1
// editable, -1 shown in the text colour but not editable, any other value
// inactive (grey). The radio button and the picture widgets take a plain
// activity pointer (non-zero active). Each widget leaves its rectangle in the
// kit's last widget rectangle, for a tooltip (widget_buttons.h).
#pragma once

extern "C" {

// An in-place text field over the caller's buffer, in the fixed font (8 px a
// character); returns the width (text + 16, 13 for an empty text).
int Add_Text_Field(int x, int y, char* buffer, int unused, const int* state);
// The buffer first becomes exactly n characters (cut or padded with blanks);
// it must hold n + 1 bytes.
int Add_Padded_Text_Field(int x, int y, char* buffer, int n, const int* state);
// Padded to the larger of n and visible, showing visible characters;
// returns visible x 8 + 19.
int Add_Sized_Text_Field(int x, int y, char* buffer, int n, int visible, const int* state);

// A density field (kg/m³, eight characters and one decimal) held within 500
// and 2200 by its change callback while the innermost form sheet is open.
int Add_Density_Field(int x, int y, double* value, int* active);
void Clamp_Density_Field(double* value);

// The integer bindings of the open form sheets (any level).
void Set_Form_Int_Binding(int* target, int value);
int Form_Int_Binding(const int* target);  // -99999999 when not bound

int Add_Widget_Radio(int x, int y, const char* caption, int value, int* selection, int* active);
int Add_Widget_Checkbox(int x, int y, const char* caption, int* checked, const int* state);

// Pictures (the area given): a clickable picture rectangle, and radio
// buttons and check boxes drawn as pictures.
void Add_Picture_Select(int area, double x, double y, double h, double w, int vertical, int horizontal,
                        const char* active_picture, const char* inactive_picture, int colour, void* data, void** target,
                        int active);
void Add_Picture_Radio(int area, double x, double y, int value, int* selection, const char* selected,
                       const char* not_selected, const char* selected_inactive, const char* not_selected_inactive,
                       int* active);
void Add_Picture_Checkbox(int area, double x, double y, int* checked, const char* checked_picture,
                          const char* unchecked_picture, const char* checked_inactive, const char* unchecked_inactive,
                          int* active);

}  // extern "C"
