// Host colour values: the host library hands out one int per colour for its
// drawing calls. Ours is the colour itself, packed red in bits 0-7, green in
// bits 8-15 and blue in bits 16-23.
//
// Negative values are the host's named colour codes (the sheet background -1,
// the text colours -6 and -9, ...); they stand for the colour of one table
// (host_colour.cpp) wherever a colour is drawn or its parts are asked.
#pragma once

// Named host colours of the sheets: the face of buttons (the sheet
// background) and the background of menus and whole-screen sheets.
#define BUTTON_CI (-1)
#define MENUE_CI (-12)

extern "C" {
// The host's colour value for r, g, b (each limited to 0..255).
int Nearest_RGB_Color(int r, int g, int b);
// The host's palette index of r, g, b: here the same packed value.
int Nearest_Color_Index(int r, int g, int b);
// The colour value of a named host colour code (-1 the sheet background, ...);
// a value of 0 or more is returned as it is.
int GetYRDColor(int code);
}

namespace platform {
// Red, green and blue of a host colour value or named code (each 0..255).
void host_colour_parts(int colour, int* r, int* g, int* b);
}  // namespace platform
