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

void write_colour(const char* format, const int rgb[3], double shade) {
  int r = rgb[0], g = rgb[1], b = rgb[2];
  OliPlotShadeRgb(&r, &g, &b, shade);
  if (OliPlotState.verbose) Print_To_File(OliPlotFile, format, r, g, b);
}

void set_line(int r, int g, int b) {
  OliPlotState.line_rgb[0] = r;
  OliPlotState.line_rgb[1] = g;
  OliPlotState.line_rgb[2] = b;
  write_colour("50 %d %d %d\n", OliPlotState.line_rgb, OliPlotState.line_shade);
}

void set_fill(int r, int g, int b) {
  OliPlotState.fill_rgb[0] = r;
  OliPlotState.fill_rgb[1] = g;
  OliPlotState.fill_rgb[2] = b;
  write_colour("51 %d %d %d\n", OliPlotState.fill_rgb, OliPlotState.fill_shade);
}

}  // namespace

extern "C" {

void OliPlotSetColourFlag(int on) { OliPlotState.colour_flag = on; }

void OliPlotColourIndex(int n) {
  if (OliPlotState.colour_flag == 1)
    Print_To_File(OliPlotFile, " 20  %d\n", n);
  else
    Print_To_File(OliPlotFile, " 20  0\n");
}

void OliPlotResetColour(void) { OliPlotColourIndex(0); }

void OliPlotLineColour(int r, int g, int b) { set_line(r, g, b); }

void OliPlotLineColourPacked(int rgb) {
  int r, g, b;
  OliPlotUnpackRgb(rgb, &r, &g, &b);
  set_line(r, g, b);
}

void OliPlotSetLineShade(double percent) {
  OliPlotState.line_shade = percent;
  write_colour("50 %d %d %d\n", OliPlotState.line_rgb, percent);
}

void OliPlotFillColour(int r, int g, int b) { set_fill(r, g, b); }

void OliPlotFillColourPacked(int rgb) {
  int r, g, b;
  OliPlotUnpackRgb(rgb, &r, &g, &b);
  set_fill(r, g, b);
}

void OliPlotSetFillShade(double percent) {
  OliPlotState.fill_shade = percent;
  write_colour("51 %d %d %d\n", OliPlotState.fill_rgb, percent);
}

void OliPlotShadeRgb(int* r, int* g, int* b, double percent) { Shade_RGB_Channels(r, g, b, percent); }

int OliPlotLighterHostColour(int rgb, double percent) {
  int r, g, b;
  OliPlotUnpackRgb(rgb, &r, &g, &b);
  OliPlotShadeRgb(&r, &g, &b, percent);
  return Nearest_RGB_Color(r, g, b);
}

int OliPlotDarkerHostColour(int rgb, double percent) { return OliPlotLighterHostColour(rgb, -percent); }

int OliPlotPackRgb(int r, int g, int b) {
  return clamp_channel(r) | (clamp_channel(g) << 8) | (clamp_channel(b) << 16);
}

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
