// Colour arithmetic shared by the message windows and the print-list writer.
#pragma once

extern "C" {
// The RGB colour (0xRRGGBB) made lighter by percent per cent of the way to
// white in HLS space; every channel stays within 0..255.
int Shade_RGB(int rgb, double percent);
}
