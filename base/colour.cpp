#include "colour.h"

#include <algorithm>
#include <cmath>

namespace {

int clamp_channel(int v) { return std::clamp(v, 0, 255); }

// Rounds half away from zero.
int round_half_away(double v) { return static_cast<int>(v >= 0.0 ? std::floor(v + 0.5) : std::ceil(v - 0.5)); }

}  // namespace

extern "C" {

// RGB -> HLS -> RGB after Fishkin (Graphics Gems): the lightness is scaled by
// (1 + percent/100), hue and saturation stay. The channels are not limited:
// a lightened white comes out above 255.
void Shade_RGB_Unclamped(int* r, int* g, int* b, double percent) {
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
      case 0:
        out[0] = V, out[1] = mid1, out[2] = M;
        break;
      case 1:
        out[0] = mid2, out[1] = V, out[2] = M;
        break;
      case 2:
        out[0] = M, out[1] = V, out[2] = mid1;
        break;
      case 3:
        out[0] = M, out[1] = mid2, out[2] = V;
        break;
      case 4:
        out[0] = mid1, out[1] = M, out[2] = V;
        break;
      default:
        out[0] = V, out[1] = M, out[2] = mid2;
        break;
    }
  }
  *r = round_half_away(out[0] * 255.0);
  *g = round_half_away(out[1] * 255.0);
  *b = round_half_away(out[2] * 255.0);
}

// The same, the channels limited to 0..255, since a lightened white would
// otherwise leave the colour range.
void Shade_RGB_Channels(int* r, int* g, int* b, double percent) {
  if (!r || !g || !b) return;
  Shade_RGB_Unclamped(r, g, b, percent);
  *r = clamp_channel(*r);
  *g = clamp_channel(*g);
  *b = clamp_channel(*b);
}

int Shade_RGB(int rgb, double percent) {
  int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
  Shade_RGB_Channels(&r, &g, &b, percent);
  return (r << 16) | (g << 8) | b;
}

}  // extern "C"
