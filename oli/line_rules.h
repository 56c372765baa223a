// The comparison rules of the intersection and polygon routines (not for other
// folders): the slope form of a line, parallel lines, the intersection of two
// lines, and the tests "between" and "equal" at k decimals.
//
// These rules are the library's own: two x values closer than 0.00001 make a
// line vertical (slope 1e100), slopes closer than 0.00001 are parallel, and
// positions are compared after rounding to a fixed number of decimals, so
// that results do not flip with rounding noise.
#pragma once

#include <cmath>

#include "geometry.h"
#include "sorting.h"

namespace linerules {

constexpr double kEqual = 0.00001;
constexpr double kVerticalSlope = 1e100;

// y = t + m x through (xa, ya) and (xb, yb); a vertical line keeps its x.
struct SlopeForm {
  bool vertical;
  double m;  // 1e100 when vertical
  double t;
  double x;  // the x of a vertical line (xa)
};

inline SlopeForm slope_form(double xa, double ya, double xb, double yb) {
  const double dx = xa - xb;
  if (dx > -kEqual && dx < kEqual) return {true, kVerticalSlope, 0.0, xa};
  const double m = (yb - ya) / (xb - xa);
  return {false, m, ya - m * xa, xa};
}

inline bool parallel(const SlopeForm& a, const SlopeForm& b) {
  const double d = a.m - b.m;
  return (a.vertical && b.vertical) || (d > -kEqual && d < kEqual);
}

// The intersection of two lines that are not parallel.
inline void intersect(const SlopeForm& a, const SlopeForm& b, double* x, double* y) {
  if (a.vertical) {
    *x = a.x;
    *y = b.t + b.m * *x;
  } else if (b.vertical) {
    *x = b.x;
    *y = a.t + a.m * *x;
  } else {
    *x = (b.t - a.t) / (a.m - b.m);
    *y = a.t + a.m * *x;
  }
}

// p lies between a and b (either order) at k decimals.
inline bool between(double p, double a, double b, int k) {
  return (RoundToDecimals(a - p, k) <= 0.0 && RoundToDecimals(p - b, k) <= 0.0) ||
         (RoundToDecimals(b - p, k) <= 0.0 && RoundToDecimals(p - a, k) <= 0.0);
}

// (x, y) lies within the segment's box at k decimals.
inline bool within(double x, double y, double xa, double ya, double xb, double yb, int k) {
  return between(x, xa, xb, k) && between(y, ya, yb, k);
}

inline bool equal(double a, double b, int k) { return RoundToDecimals(std::fabs(a - b), k) == 0.0; }
inline bool equal_points(double xa, double ya, double xb, double yb, int k) {
  return equal(xa, xb, k) && equal(ya, yb, k);
}

// The direction frame of a line: u along it, v across it (positive to the left).
struct Frame {
  double c, s;
  double u(double x, double y) const { return x * c + y * s; }
  double v(double x, double y) const { return y * c - x * s; }
  void back(double u, double v, double* x, double* y) const {
    *x = u * c - v * s;
    *y = u * s + v * c;
  }
};

inline Frame frame(double x1, double y1, double x2, double y2) {
  const double t = LineDirectionAngle(x1, y1, x2, y2);
  return {std::cos(t), std::sin(t)};
}

}  // namespace linerules
