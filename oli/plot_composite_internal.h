// Shared helpers of the plot composites (not for other folders): the setting
// lines of the plot language and the guard that keeps non-finite numbers off
// the command lines.
#pragma once

#include <cmath>

#include "plot_internal.h"

namespace zoliplot {

// " 4 %d", " 6 %lf", " 7 %d", " 8 %d", " 13 %lf", " 16 %lf", " 23 %d %d".
void write_select4(int v);
void write_line_width(double w);
void write_select7(int v);
void write_select8(int v);
void write_text_height(double h);
void write_value16(double v);
void write_pair23(int a, int b);
// " 38 %d %s %d": solid (0, " ", 0) or dashes of the given lengths.
void write_solid_style();
void write_line_style(int count, const char* lengths);

// The points of an arrow in world coordinates: tip P0, head corners P1 and
// P2, tail P3, base of the head P4 and label point P5, laid out along +x with
// the tip at the origin (P1 (-a, -b/2), P2 (-a, b/2), P3 (-L, 0), P4 (-a, 0),
// P5 (-L - b, 0)), then turned by the angle and moved to (x, y).
struct ArrowFrame {
  double x[6];
  double y[6];
};
ArrowFrame arrow_frame(double x, double y, double angle, double L, double a, double b);

// A filled triangle, drawn only while the colour flag is 1.
void fill_triangle_if_colour(double* x, double* y);

// Collects the numbers of a drawing before anything is written: false as soon
// as one of them is not finite, or would not be finite once it is rotated and
// scaled onto the page (with room for the small sums the composites form).
class PageGuard {
 public:
  PageGuard& value(double v) {
    ok_ = ok_ && std::isfinite(v) && std::isfinite(8.0 * v * scale());
    return *this;
  }
  PageGuard& point(double x, double y) {
    ok_ = ok_ && std::isfinite(x) && std::isfinite(y) && std::isfinite(8.0 * (std::fabs(x) + std::fabs(y)) * scale());
    return *this;
  }
  PageGuard& points(int n, const double* xs, const double* ys) {
    for (int i = 0; i < n && ok_; ++i) point(xs[i], ys[i]);
    return *this;
  }
  bool ok() const { return ok_; }

 private:
  static double scale() {
    const double sx = std::fabs(OliPlotState.x_scale);
    const double sy = std::fabs(OliPlotState.y_scale);
    return std::fmax(1.0, std::fmax(sx, sy));
  }
  bool ok_ = true;
};

inline const char* text_or_empty(const char* text) { return text ? text : ""; }

}  // namespace zoliplot
