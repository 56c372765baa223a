// Bound value boxes: editable number fields with optional label and unit,
// put into the current widget area while a page of a form sheet is filled.
// They edit the caller's data in place: a double directly or through a
// display factor, an int through a bound double (form_sheet.h, note 2).
//
// State (pointer to the caller's int): 1 editable in the kit's text colour;
// -1 read-only on a grey (220, 220, 220) background, the text lightened by
// 40 %; any other value read-only in grey. A box for c characters is
// c x 8 + 15 px wide and spans y - 13 to y + 5 around the text line y.
#pragma once

extern "C" {

int Add_Scaled_Value_Box(int x, int y, double* value, double factor, int c, int d, const int* state);
int Add_Value_Box(int x, int y, double* value, int c, int d, const int* state);
int Add_Coloured_Value_Box(int x, int y, double* value, int c, int d, int colour, const int* state);
int Add_Labelled_Value_Box(int x, int y, const char* label, double* value, int c, int d, const char* unit,
                           const int* state);
int Add_Subscript_Value_Box(int x, int y, const char* label, const char* subscript, double* value, double factor, int c,
                            int d, const char* unit, const int* state);
// The displayed value is held within minimum and maximum (display units); a
// name given, a value beyond them is reported as a hint first.
int Add_Limited_Value_Box(int x, int y, double* value, double factor, int c, int d, double minimum, double maximum,
                          const char* name, const int* state);
int Add_Int_Box(int x, int y, int* value, int c, const int* state);
int Add_Limited_Int_Box(int x, int y, int* value, int c, int minimum, int maximum, const int* state);
int Add_Framed_Label(int x, int y, const char* text, const int* state);

}  // extern "C"
