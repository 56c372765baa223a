// Plot colours: the colour index of filled shapes (command 20) and, in
// verbose mode, the RGB line and fill colours (commands 50 and 51), lightened
// or darkened by a shade percentage in HLS space.
#include <algorithm>
#include <cmath>

#include "host_colour.h"
#include "olve.h"
#include "plot_internal.h"

namespace {

int clamp_channel(int v) { return std::clamp(v, 0, 255); }

// Rounds half away from zero.
int round_half_away(double v) { return static_cast<int>(v >= 0.0 ? std::floor(v + 0.5) : std::ceil(v - 0.5)); }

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

// RGB -> HLS -> RGB after Fishkin (Graphics Gems): the lightness is scaled by
// (1 + percent/100), hue and saturation stay. The channels come back limited
// to 0..255, since a lightened white would otherwise leave the colour range.
void OliPlotShadeRgb(int* r, int* g, int* b, double percent) {
  if (!r || !g || !b) return;
  const double R = *r / 255.0, G = *g / 255.0, B = *b / 255.0;
  const double v = std::max({R, G, B});
  const double m = std::min({R, G, B});
  double L = (v + m) / 2.0;
  double H = 0.0, S = 0.0;
  if (L > 0.0 && v - m > 0.0) {
    const double vm = v - m;
    S = L <= 0.5 ? vm / (v + m) : vm / (2.0 - v - m);
    const double r2 = (v - R) / vm, g2 = (v - G) / vm, b2 = (v - B) / vm;
    if (R == v)
      H = G == m ? 5.0 + b2 : 1.0 - g2;
    else if (G == v)
      H = B == m ? 1.0 + r2 : 3.0 - b2;
    else
      H = R == m ? 3.0 + g2 : 5.0 - r2;
    H /= 6.0;
  }
  L *= 1.0 + percent / 100.0;
  const double V = L <= 0.5 ? L * (1.0 + S) : L + S - L * S;
  double out[3] = {0.0, 0.0, 0.0};
  if (V > 0.0) {
    H *= 6.0;
    if (H >= 6.0) H = 0.0;  // a hue of a full turn is red again
    const int sextant = static_cast<int>(H);
    const double M = 2.0 * L - V;
    const double sv = (V - M) / V;
    const double f = H - sextant;
    const double vsf = V * sv * f;
    const double mid1 = M + vsf;
    const double mid2 = V - vsf;
    switch (sextant) {
      case 0: out[0] = V, out[1] = mid1, out[2] = M; break;
      case 1: out[0] = mid2, out[1] = V, out[2] = M; break;
      case 2: out[0] = M, out[1] = V, out[2] = mid1; break;
      case 3: out[0] = M, out[1] = mid2, out[2] = V; break;
      case 4: out[0] = mid1, out[1] = M, out[2] = V; break;
      default: out[0] = V, out[1] = M, out[2] = mid2; break;
    }
  }
  *r = clamp_channel(round_half_away(out[0] * 255.0));
  *g = clamp_channel(round_half_away(out[1] * 255.0));
  *b = clamp_channel(round_half_away(out[2] * 255.0));
}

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
