#include "host_colour.h"

namespace {

int channel(int v) { return v < 0 ? 0 : v > 255 ? 255 : v; }

int pack(int r, int g, int b) { return channel(r) | (channel(g) << 8) | (channel(b) << 16); }

// The host's named colours, by code -1, -2, ... (one row a code).
struct NamedColour {
  int code;
  int r, g, b;
};
constexpr NamedColour kNamedColours[] = {
    {-1, 212, 208, 200},   // sheet background
    {-2, 255, 255, 255},   // light edge of raised elements
    {-3, 128, 128, 128},   // shadow edge
    {-4, 64, 64, 64},      // dark shadow edge
    {-5, 10, 36, 106},     // caption bar
    {-6, 96, 96, 96},      // text of a read-only field
    {-7, 255, 255, 255},   // caption text
    {-8, 0, 80, 150},      // highlight
    {-9, 0, 0, 0},         // text of an editable field
    {-10, 255, 255, 255},  // field background
    {-11, 58, 110, 165},   // screen background outside the sheets
    {-12, 236, 233, 216},  // menu background (whole-screen sheets)
};

}  // namespace

extern "C" {

int Nearest_RGB_Color(int r, int g, int b) { return pack(r, g, b); }

int Nearest_Color_Index(int r, int g, int b) { return pack(r, g, b); }

int GetYRDColor(int code) {
  if (code >= 0) return code;
  for (const NamedColour& c : kNamedColours)
    if (c.code == code) return pack(c.r, c.g, c.b);
  return 0;  // an unknown code draws black
}

}  // extern "C"

namespace platform {

void host_colour_parts(int colour, int* r, int* g, int* b) {
  const int v = GetYRDColor(colour);
  if (r) *r = v & 0xFF;
  if (g) *g = (v >> 8) & 0xFF;
  if (b) *b = (v >> 16) & 0xFF;
}

}  // namespace platform
