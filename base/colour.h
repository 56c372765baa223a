// Colour arithmetic shared by the message windows and the print-list writer.
#pragma once

extern "C" {
// RGB -> HLS -> RGB after Fishkin (Graphics Gems): the lightness is scaled by
// (1 + percent/100), hue and saturation stay; a negative percentage darkens.
// Every channel comes back within 0..255.
void Shade_RGB_Channels(int* r, int* g, int* b, double percent);
// The same without the limit: a lightened white comes out above 255.
void Shade_RGB_Unclamped(int* r, int* g, int* b, double percent);
// The same for a colour packed as 0xRRGGBB.
int Shade_RGB(int rgb, double percent);
}
