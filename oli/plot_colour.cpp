// Plot colours: the colour index of filled shapes (command 20) and, in
// verbose mode, the RGB line and fill colours (commands 50 and 51), lightened
// or darkened by a shade percentage in HLS space.
#include <algorithm>
#include <cmath>

#include "colour.h"
#include "host_colour.h"
#include "olve.h"
#include "plot_internal.h"

namespace {

int clamp_channel(int v) { return std::clamp(v, 0, 255); }

// The shade is applied to local copies, so the stored colour stays unshaded and repeated shade
// changes do not add up.
void write_colour(const char* format, const int rgb[3], double shade) {
  int r = rgb[0], g = rgb[1], b = rgb[2];
  OliPlotShadeRgb(&r, &g, &b, shade);
  if (OliPlotState.verbose) Print_To_File(OliPlotFile, format, r, g, b);
}

// The line colour (command 50) or the fill colour (command 51) of the state.
struct Colour_Slot {
  // Both pointers lead into OliPlotState, so writing through a slot changes the global state, even
  // when verbose mode is off and no line is written.
  int* rgb;
  double* shade;
  const char* format;
};

Colour_Slot line_slot() { return {OliPlotState.line_rgb, &OliPlotState.line_shade, "50 %d %d %d\n"}; }
Colour_Slot fill_slot() { return {OliPlotState.fill_rgb, &OliPlotState.fill_shade, "51 %d %d %d\n"}; }

void set_rgb(const Colour_Slot& slot, int r, int g, int b) {
  slot.rgb[0] = r;
  slot.rgb[1] = g;
  slot.rgb[2] = b;
  write_colour(slot.format, slot.rgb, *slot.shade);
}

void set_packed(const Colour_Slot& slot, int rgb) {
  int r, g, b;
  OliPlotUnpackRgb(rgb, &r, &g, &b);
  set_rgb(slot, r, g, b);
}

// The colour set earlier is written again with the new shade, so the change takes effect without
// another colour call.
void set_shade(const Colour_Slot& slot, double percent) {
  *slot.shade = percent;
  write_colour(slot.format, slot.rgb, percent);
}

}  // namespace

extern "C" {

void OliPlotSetColourFlag(int on) { OliPlotState.colour_flag = on; }

// With a colour flag other than 1 the index is replaced by 0, whatever n is.
void OliPlotColourIndex(int n) {
  if (OliPlotState.colour_flag == 1)
    Print_To_File(OliPlotFile, " 20  %d\n", n);
  else
    Print_To_File(OliPlotFile, " 20  0\n");
}

void OliPlotResetColour(void) { OliPlotColourIndex(0); }

void OliPlotLineColour(int r, int g, int b) { set_rgb(line_slot(), r, g, b); }

void OliPlotLineColourPacked(int rgb) { set_packed(line_slot(), rgb); }

void OliPlotSetLineShade(double percent) { set_shade(line_slot(), percent); }

void OliPlotFillColour(int r, int g, int b) { set_rgb(fill_slot(), r, g, b); }

void OliPlotFillColourPacked(int rgb) { set_packed(fill_slot(), rgb); }

void OliPlotSetFillShade(double percent) { set_shade(fill_slot(), percent); }

void OliPlotShadeRgb(int* r, int* g, int* b, double percent) { Shade_RGB_Channels(r, g, b, percent); }

// The packed colour is split, shaded and then passed to Nearest_RGB_Color, so the result may
// differ from the exact shade.
int OliPlotLighterHostColour(int rgb, double percent) {
  int r, g, b;
  OliPlotUnpackRgb(rgb, &r, &g, &b);
  OliPlotShadeRgb(&r, &g, &b, percent);
  return Nearest_RGB_Color(r, g, b);
}

// Only the sign of the percentage differs, so a negative value here shades the opposite way.
int OliPlotDarkerHostColour(int rgb, double percent) { return OliPlotLighterHostColour(rgb, -percent); }

// Red takes the lowest byte. Clamping keeps a channel from spilling into its neighbour: (300, 128,
// 0) becomes 255 + 128 * 256 = 33023.
int OliPlotPackRgb(int r, int g, int b) {
  return clamp_channel(r) | (clamp_channel(g) << 8) | (clamp_channel(b) << 16);
}

// Each output pointer may be null. The return value is the blue channel when b is given, otherwise
// the packed colour unchanged: 33023 gives 255, 128 and 0, and returns 0.
int OliPlotUnpackRgb(int rgb, int* r, int* g, int* b) {
  if (r) *r = rgb & 0xFF;
  if (g) *g = (rgb >> 8) & 0xFF;
  if (b) {
    *b = (rgb >> 16) & 0xFF;
    return *b;
  }
  return rgb;
}

}  // extern "C"
