// Pixel drawing: the world-to-device transform, the line rule and the
// primitives (dots, lines, bands, rectangles, circles, polygons).
#include <cmath>

#include "olve.h"
#include "pixel_draw.h"
#include "pixel_internal.h"
#include "pixel_surface.h"

namespace {

// Maps world points to device pixels and draws the basic shapes with the result. The transform,
// line width and line style are shared state of the file: set them before drawing, and they hold
// for all later calls. Outlines go through world_segment, which rounds the ends and hands them to
// device_segment, where width and style choose the way of drawing. Filled shapes round their
// corners and go to pxFill or pxRect. The initial state maps world units straight to pixels.
struct PixelTransformState {
  double ox = 0.0, oy = 0.0, angle = 0.0, sx = 1.0, sy = 1.0;
};

PixelTransformState PixelTransform;
// At 0 device_segment draws nothing, so all outlines vanish, while PixelDot still sets its single
// pixel.
int PixelLineWidth = 1;
int PixelLineStyle = 0;

// A 72nd of a full turn in radians; circles and large dots have 72 corners.
constexpr double kFiveDegrees = 0.0872664625997164739;

// Fill patterns, first row first.
// clang-format off
constexpr int kDots[16] = {0x5555, 0x0000, 0x5555, 0x0000, 0x5555, 0x0000, 0x5555, 0x0000,
                           0x5555, 0x0000, 0x5555, 0x0000, 0x5555, 0x0000, 0x5555, 0x0000};
constexpr int kWaves[16] = {0x0810, 0x0660, 0x9189, 0x6006, 0x0810, 0x0660, 0x9189, 0x6006,
                            0x0810, 0x0660, 0x9189, 0x6006, 0x0810, 0x0660, 0x9189, 0x6006};
constexpr int kVerticalLines[16] = {0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111,
                                    0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111};
// clang-format on

// The line rule on rounded device ends.
void device_segment(int x1, int y1, int x2, int y2) {
  const int w = PixelLineWidth, style = PixelLineStyle;
  if (w <= 0) return;
  if (w == 1) {
    pxLine(x1, y1, x2, y2);
    return;
  }
  // Only widths 2 and 3 can show a pattern. Wider lines are drawn solid whatever the style.
  if (style == 0 || w > 3) {
    pxTkLn(x1, y1, x2, y2, w);
    return;
  }
  // A patterned line of width 2 or 3: thin parallel lines, each starting
  // its pattern afresh.
  static const int kOffsets[] = {1, 0, -1};
  // Flat lines are stacked in y and steep ones in x, so that the copies lie side by side. Width 2
  // uses the offsets 1 and 0, width 3 all three.
  const bool flat = std::abs(x2 - x1) > std::abs(y2 - y1);
  for (int i = 0; i < w; ++i) {
    pxSLn(style);
    const int o = kOffsets[i];
    if (flat)
      pxLine(x1, y1 + o, x2, y2 + o);
    else
      pxLine(x1 + o, y1, x2 + o, y2);
  }
}

void world_segment(double x1, double y1, double x2, double y2) {
  int a1, b1, a2, b2;
  pixel::device_point(x1, y1, &a1, &b1);
  pixel::device_point(x2, y2, &a2, &b2);
  device_segment(a1, b1, a2, b2);
}

// Fills n world points through pxFill, their device points in two arrays
// from the allocator.
void fill_world(int n, const double* xs, const double* ys) {
  int* dx = static_cast<int*>(Mem_Realloc(nullptr, n * static_cast<int>(sizeof(int)), 0));
  int* dy = static_cast<int*>(Mem_Realloc(nullptr, n * static_cast<int>(sizeof(int)), 0));
  for (int i = 0; i < n; ++i) pixel::device_point(xs[i], ys[i], &dx[i], &dy[i]);
  pxFill(n, dx, dy);
  Mem_Free(&dx);
  Mem_Free(&dy);
}

}  // namespace

namespace pixel {

// The cast alone would pull negative values toward zero; this gives 3 for 2.5 and -3 for -2.5.
int round_half_away(double v) { return static_cast<int>(v >= 0.0 ? v + 0.5 : v - 0.5); }

// Shifts by the origin, turns by minus the angle, then scales. With origin (10, 0), angle 0 and sx
// = 2 a world x of 15 gives 10. The inputs are copies, so the outputs may be the same variables,
// as in PixelWorldToDevice.
void to_device(double x, double y, double* X, double* Y) {
  const PixelTransformState& t = PixelTransform;
  const double dx = x - t.ox, dy = y - t.oy;
  const double c = std::cos(t.angle), s = std::sin(t.angle);
  *X = (c * dx + s * dy) * t.sx;
  *Y = (c * dy - s * dx) * t.sy;
}

void device_point(double x, double y, int* X, int* Y) {
  double a, b;
  to_device(x, y, &a, &b);
  *X = round_half_away(a);
  *Y = round_half_away(b);
}

void transform(double* ox, double* oy, double* angle, double* sx, double* sy) {
  *ox = PixelTransform.ox;
  *oy = PixelTransform.oy;
  *angle = PixelTransform.angle;
  *sx = PixelTransform.sx;
  *sy = PixelTransform.sy;
}

}  // namespace pixel

extern "C" {

// Neither scale may be 0 if PixelDeviceToWorld is used, because it divides by both.
void PixelSetTransform(double ox, double oy, double angle, double sx, double sy) {
  PixelTransform = PixelTransformState{ox, oy, angle, sx, sy};
}

double PixelScaleX(void) { return PixelTransform.sx; }
double PixelScaleY(void) { return PixelTransform.sy; }

// Two pointers mean a point, which is shifted, turned and scaled. One alone means a length, which
// is only multiplied by its scale.
void PixelWorldToDevice(double* x, double* y) {
  if (x && y) {
    pixel::to_device(*x, *y, x, y);
    return;
  }
  if (x) *x *= PixelTransform.sx;
  if (y) *y *= PixelTransform.sy;
}

// Undoes to_device in reverse order: divide by the scales, turn back, add the origin. With origin
// (10, 0) and sx = 2 a device x of 10 gives 15 again. It needs both coordinates, since the turn
// mixes them.
void PixelDeviceToWorld(double* x, double* y) {
  if (!x || !y) return;
  const PixelTransformState& t = PixelTransform;
  const double u = *x / t.sx, v = *y / t.sy;
  const double c = std::cos(t.angle), s = std::sin(t.angle);
  *x = u * c - v * s + t.ox;
  *y = u * s + v * c + t.oy;
}

// Measured in device pixels from the unrounded points.
double PixelDistance(double x1, double y1, double x2, double y2) {
  double a1, b1, a2, b2;
  pixel::to_device(x1, y1, &a1, &b1);
  pixel::to_device(x2, y2, &a2, &b2);
  return std::sqrt((a2 - a1) * (a2 - a1) + (b2 - b1) * (b2 - b1));
}

void PixelSetLineWidth(int width) { PixelLineWidth = width < 0 ? 0 : width; }

// Stored as well as passed on, because device_segment sets the style again for each line of a
// patterned bundle.
void PixelSetLineStyle(int style) {
  PixelLineStyle = style;
  pxSLn(style);
}

int PixelCurrentLineStyle(void) { return PixelLineStyle; }

// The pattern is not reset here. A PixelBand with a pattern of its own replaces it and ends with
// pxSFA(0).
void PixelFillDots(void) { pxSUFA(kDots); }
void PixelFillWaves(void) { pxSUFA(kWaves); }
void PixelFillVerticalLines(void) { pxSUFA(kVerticalLines); }

void PixelDot(double x, double y) {
  double X, Y;
  pixel::to_device(x, y, &X, &Y);
  // Widths up to 2 give at most 1 and a single pixel; width 3 gives radius 2 and width 5 radius 3,
  // drawn as a polygon of 72 corners.
  const int r = static_cast<int>(PixelLineWidth / 2.0 + 0.5);
  if (r <= 1) {
    pxDot(static_cast<int>(X), static_cast<int>(Y));  // truncated toward zero
    return;
  }
  int xs[72], ys[72];
  for (int k = 0; k < 72; ++k) {
    xs[k] = pixel::round_half_away(X + r * std::cos(k * kFiveDegrees));
    ys[k] = pixel::round_half_away(Y + r * std::sin(k * kFiveDegrees));
  }
  pxFill(72, xs, ys);
}

void PixelLine(double x1, double y1, double x2, double y2) { world_segment(x1, y1, x2, y2); }

void PixelBand(double x1, double y1, double x2, double y2, double width, const int* pattern) {
  const double dx = x2 - x1;
  double s, c;
  // A vertical band would divide by zero in the slope, so its sine and cosine are set directly.
  if (dx > -0.00001 && dx < 0.00001) {
    s = 1.0;
    c = 6.123233995736766e-17;
  } else {
    const double phi = std::atan((y2 - y1) / dx);
    s = std::sin(phi);
    c = std::cos(phi);
  }
  // Half the width, perpendicular to the axis. From (0, 0) to (10, 0) with width 4, m is 0 and l
  // is 2, so the corners lie at y = 2 and y = -2.
  const double m = s * width / 2.0, l = c * width / 2.0;
  const double xs[4] = {x1 - m, x2 - m, x2 + m, x1 + m};
  const double ys[4] = {y1 + l, y2 + l, y2 - l, y1 - l};
  if (pattern) pxSUFA(pattern);
  fill_world(4, xs, ys);
  if (pattern) pxSFA(0);
}

// Each corner is transformed, so the outline turns with the transform.
void PixelRectOutline(double x1, double y1, double x2, double y2) {
  world_segment(x1, y1, x2, y1);
  world_segment(x2, y1, x2, y2);
  world_segment(x2, y2, x1, y2);
  world_segment(x1, y2, x1, y1);
}

void PixelRectOutlineCentred(double x, double y, double w, double h) {
  const double x1 = x - w / 2.0, y1 = y - h / 2.0;
  PixelRectOutline(x1, y1, x1 + w, y1 + h);
}

// Only two opposite corners are transformed and pxRect fills between them, so the area matches
// PixelRectOutline only while the transform has no turn.
void PixelFillRect(double x1, double y1, double x2, double y2) {
  int a1, b1, a2, b2;
  pixel::device_point(x1, y1, &a1, &b1);
  pixel::device_point(x2, y2, &a2, &b2);
  pxRect(a1, b1, a2, b2);
}

void PixelFillRectCentred(double x, double y, double w, double h) {
  PixelFillRect(x - w / 2.0, y - h / 2.0, x + w / 2.0, y + h / 2.0);
}

void PixelClearRect(double x1, double y1, double x2, double y2) {
  const int saved = pxQFgc();
  pxFgc(-1);
  PixelFillRect(x1, y1, x2, y2);
  pxFgc(saved);
}

void PixelCircleOutline(double x, double y, double r) {
  double px[73], py[73];
  for (int k = 0; k <= 72; ++k) {
    px[k] = x + r * std::cos(k * kFiveDegrees);
    py[k] = y + r * std::sin(k * kFiveDegrees);
  }
  for (int k = 0; k < 72; ++k) {
    // The last segment ends at point 0 itself, not at the recomputed point 72, so the circle
    // closes on the same pixel.
    const int next = k == 71 ? 0 : k + 1;
    world_segment(px[k], py[k], px[next], py[next]);
  }
}

// The corners are computed in world units, so different x and y scales make it an ellipse, as with
// the outline.
void PixelFillCircle(double x, double y, double r) {
  double px[72], py[72];
  for (int k = 0; k < 72; ++k) {
    px[k] = x + r * std::cos(k * kFiveDegrees);
    py[k] = y + r * std::sin(k * kFiveDegrees);
  }
  int dx[72], dy[72];
  for (int k = 0; k < 72; ++k) pixel::device_point(px[k], py[k], &dx[k], &dy[k]);
  pxFill(72, dx, dy);
}

void PixelPolygonOutline(int n, const double* xs, const double* ys) {
  if (n < 1 || !xs || !ys) return;
  for (int i = 0; i < n; ++i) {
    // The last point connects back to the first, so the caller need not repeat it.
    const int next = i == n - 1 ? 0 : i + 1;
    world_segment(xs[i], ys[i], xs[next], ys[next]);
  }
}

void PixelFillPolygon(int n, const double* xs, const double* ys) {
  if (n < 1 || !xs || !ys) return;
  fill_world(n, xs, ys);
}

}  // extern "C"
