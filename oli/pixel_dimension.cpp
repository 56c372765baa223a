// Pixel drawing: arrows, the axis cross and dimensions with their values
// written in the manner of construction drawings.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>

#include "geometry.h"
#include "olve.h"
#include "pixel_draw.h"
#include "pixel_internal.h"
#include "pixel_surface.h"
#include "sorting.h"

namespace {

// Graphic text width: the second x extent less the first.
double graphic_width(const char* text, int n) {
  float ext[4];
  pxQGTX(text, n, ext);
  return ext[1] - ext[0];
}

}  // namespace

extern "C" {

// The head is limited first by the arrow's length and then by its own: length 6 with a head of 10
// by 8 gives a head of 6 by 6.
void PixelArrow(double x1, double y1, double x2, double y2, double head_length, double head_width, int filled) {
  const double L = std::hypot(x2 - x1, y2 - y1);
  const double h = std::fmin(L, head_length);
  const double w = std::fmin(h, head_width);
  const double theta = LineDirectionAngle(x1, y1, x2, y2);
  // The tip is stored three times; two copies become the barbs. In the rotated frame the shaft
  // runs along x, so the barbs need only plain offsets before all four points are turned back.
  double xs[4] = {x1, x2, x2, x2}, ys[4] = {y1, y2, y2, y2};
  RotateScalePoints(xs, ys, 4, 0.0, 0.0, theta, 1.0);
  xs[2] -= h, ys[2] -= w / 2.0;  // barb P
  xs[3] -= h, ys[3] += w / 2.0;  // barb Q
  RotateScalePoints(xs, ys, 4, 0.0, 0.0, -theta, 1.0);
  PixelLine(xs[0], ys[0], xs[1], ys[1]);
  if (filled == 1) {
    int* dx = static_cast<int*>(Mem_Realloc(nullptr, 3 * static_cast<int>(sizeof(int)), 0));
    int* dy = static_cast<int*>(Mem_Realloc(nullptr, 3 * static_cast<int>(sizeof(int)), 0));
    pixel::device_point(xs[1], ys[1], &dx[0], &dy[0]);
    pixel::device_point(xs[2], ys[2], &dx[1], &dy[1]);
    pixel::device_point(xs[3], ys[3], &dx[2], &dy[2]);
    pxFill(3, dx, dy);
    Mem_Free(&dx);
    Mem_Free(&dy);
  } else {
    PixelLine(xs[2], ys[2], xs[1], ys[1]);
    PixelLine(xs[3], ys[3], xs[1], ys[1]);
  }
}

void PixelAxisCross(double x0, double y0, const char* x_label, const char* y_label, double lx, double ly, double angle,
                    double scale) {
  // Dividing by scale turns the lengths into world units; scale must not be 0. At scale 50 an lx
  // of 100 becomes 2.
  double xs[2] = {0.0, lx / scale}, ys[2] = {0.0, ly / scale};
  UnrotateScalePoints(xs, ys, 2, x0, y0, angle, 1.0);
  const double ex = xs[1], ey = ys[1];
  // Only ex and ey come from the rotated end point, so both arrows stay parallel to the world axes
  // whatever the angle.
  PixelArrow(x0, y0, ex, y0, 10.0 / scale, 8.0 / scale, 1);
  PixelArrow(x0, y0, x0, ey, 10.0 / scale, 8.0 / scale, 1);
  int X, Y;
  // Each Pop_RFont is matched by a Push_RFont after the label, and both run even when the label is
  // null, which keeps the calls paired.
  Pop_RFont(4096);
  if (y_label) {
    pixel::device_point(x0 + 6.0 / scale, ey, &X, &Y);
    pxText(X, Y, y_label, static_cast<int>(std::strlen(y_label)));
  }
  Push_RFont();
  Pop_RFont(4096);
  if (x_label) {
    pixel::device_point(ex, y0 - 6.0 / scale, &X, &Y);
    pxText(X, Y, x_label, static_cast<int>(std::strlen(x_label)));
  }
  Push_RFont();
}

void PixelDimension(int mode, double x1, double y1, double x2, double y2, const char* main_text, const char* small_text,
                    double extension) {
  // 1. Graphic text settings and the widths of both texts.
  pxExpF(0.7f);
  pxSpac(0.1f);
  pxChH(12.0f);
  int nm = 0, ns = 0;
  double W = 0.0;
  if (main_text) {
    nm = static_cast<int>(std::strlen(main_text));
    // The width is a difference of x extents, so the text has to lie level while it is measured.
    pxOrnt(0.0f, 0.0f);
    W += graphic_width(main_text, nm);
  }
  pxChH(8.4f);
  if (small_text) {
    ns = static_cast<int>(std::strlen(small_text));
    pxOrnt(0.0f, 0.0f);
    W += graphic_width(small_text, ns);
  }
  // 2. The frame of the caller's values.
  double ox, oy, a, sx, sy;
  pixel::transform(&ox, &oy, &a, &sx, &sy);
  // With frame angle 0, mode 0 turns both y values from pixels into world units: origin 2, scale
  // 50 and y 100 give 4. Mode 1 does the same for x, and other modes take the values as they are.
  if (mode == 0) {
    const double vy = y1 / sy;
    y1 = oy + vy * std::cos(a);
    y2 = oy + (y2 / sy) * std::cos(a) + std::sin(a) * (ox - vy * std::sin(a)) / sx;
  } else if (mode == 1) {
    const double ux = x1 / sx;
    x1 = ox + ux * std::cos(a);
    x2 = ox + (x2 / sx) * std::cos(a) - std::sin(a) * (ux * std::sin(a) + oy) / sy;
  }
  // 3. Into the frame of the line.
  const double theta = LineDirectionAngle(x1, y1, x2, y2);
  double lx[2] = {x1, x2}, ly[2] = {y1, y2};
  RotateScalePoints(lx, ly, 2, 0.0, 0.0, theta, 1.0);
  const double e = lx[0], g = ly[0], h = lx[1], o = ly[1];
  // 4. Five pixels and the extension in world units.
  const double ax = std::fabs(sx), ay = std::fabs(sy);
  // The absolute scales keep these lengths positive when an axis is flipped. At 50 pixels per unit
  // F is 0.1, and an extension of 20 gives 0.4.
  const double F = 5.0 / ax, L = extension / ay;
  // The sign makes the overhang point outwards at both ends, whichever point comes first along x.
  const double s = h - e >= 0.0 ? 1.0 : -1.0;
  // 5. The ten points of the dimension in the line's frame.
  double px[10] = {e, h, e, e - s * F, e, h, h + s * F, h, (e + h) / 2.0, (e + h) / 2.0 - s * W / (2.0 * ax)};
  double py[10] = {g, o, g - F, g, g + L, o - F, o, o + L, g + 10.0 / ay, g + 10.0 / ay + s * L / 2.0};
  // 6. Back into the world and onto the device.
  RotateScalePoints(px, py, 10, 0.0, 0.0, -theta, 1.0);
  // Points 3 and 6 end the dimension line, 2 and 4 the first extension line, 5 and 7 the second; 8
  // and 9 anchor the main and the small text.
  int X[10], Y[10];
  for (int i = 0; i < 10; ++i) pixel::device_point(px[i], py[i], &X[i], &Y[i]);
  // 7. Dimension line and extension lines.
  pxLine(X[3], Y[3], X[6], Y[6]);
  pxLine(X[2], Y[2], X[4], Y[4]);
  pxLine(X[5], Y[5], X[7], Y[7]);
  // 8. The texts along the line.
  pxOrnt(static_cast<float>(std::numbers::pi - theta), 0.0f);
  // The heights must be the ones used for measuring above, or the offset computed from W no longer
  // fits the texts.
  pxChH(12.0f);
  if (nm > 0) pxGBTt(X[8], Y[8], X[8], Y[8], main_text, nm, 210);
  pxChH(8.4f);
  if (ns > 0) pxGBTt(X[9], Y[9], X[9], Y[9], small_text, ns, 210);
}

void PixelDimensionValue(int mode, double x1, double y1, double x2, double y2, double extension) {
  const double D = RoundToDecimals(std::hypot(x2 - x1, y2 - y1), 3);
  if (D < 0.01) return;
  const double l = 100.0 * D;
  // The small addend guards against products just below a whole number: 100 times 0.29 comes out
  // slightly under 29 and would be cut to 28.
  int m = static_cast<int>(l + 0.0001);
  const double f = l - m;
  const double q = RoundToDecimals(f, 2);
  char main_text[64], small_text[2] = "";
  // With three decimals in D, a remainder of 0.3 to 0.7 becomes the raised 5, less is dropped and
  // more rounds up: 0.247 gives 24 with a 5, 0.248 gives 25.
  if (q >= 0.25 && q < 0.74999) std::strcpy(small_text, "5");
  if (D < 1.0) {
    if (small_text[0])
      std::snprintf(main_text, sizeof main_text, "%d", m);
    else
      std::snprintf(main_text, sizeof main_text, "%.0f", l);
  } else {
    // Rounds up only where no raised 5 was set: 3.178 leaves 0.8 and becomes 3.18, while 3.172
    // leaves 0.2 and stays 3.17.
    if (RoundToDecimals(f - 0.75, 2) >= 0.0) m += 1;
    std::snprintf(main_text, sizeof main_text, "%.2f", 0.01 * m);
  }
  PixelDimension(mode, x1, y1, x2, y2, main_text, small_text, extension);
}

}  // extern "C"
