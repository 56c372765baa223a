// Section properties of plane polygons: area, perimeter, centroid, first and
// second moments about the coordinate axes and the principal axes.
//
// With the cross term c_i = x_i y_(i+1) - x_(i+1) y_i of edge i:
//   A   = |sum c_i| / 2
//   S_x = sum c_i (y_i + y_(i+1)) / 6              (integral of y dA)
//   S_y = sum c_i (x_i + x_(i+1)) / 6              (integral of x dA)
//   I_x = sum c_i (y_i^2 + y_i y_(i+1) + y_(i+1)^2) / 12
//   I_y = sum c_i (x_i^2 + x_i x_(i+1) + x_(i+1)^2) / 12
//   I_xy = sum c_i (2 x_i y_i + x_i y_(i+1) + x_(i+1) y_i + 2 x_(i+1) y_(i+1)) / 24
#include <cmath>
#include <limits>

#include "polygon.h"

namespace {

constexpr double kSixth = 0.16666666666666666;
constexpr double kTwelfth = 0.08333333333333333;
constexpr double kTwentyFourth = 0.041666666666666664;

// Sum over the edges of c_i times term(x_i, y_i, x_(i+1), y_(i+1)).
template <class Term>
double edge_sum(int n, const double* xs, const double* ys, Term term) {
  double sum = 0.0;
  for (int i = 0; i < n; ++i) {
    const int j = i + 1 == n ? 0 : i + 1;
    const double c = xs[i] * ys[j] - xs[j] * ys[i];
    sum += c * term(xs[i], ys[i], xs[j], ys[j]);
  }
  return sum;
}

double cross_sum(int n, const double* xs, const double* ys) {
  return edge_sum(n, xs, ys, [](double, double, double, double) { return 1.0; });
}

double inertia_x(int n, const double* xs, const double* ys) {
  return edge_sum(n, xs, ys, [](double, double ya, double, double yb) { return ya * ya + ya * yb + yb * yb; }) *
         kTwelfth;
}

double inertia_y(int n, const double* xs, const double* ys) {
  return edge_sum(n, xs, ys, [](double xa, double, double xb, double) { return xa * xa + xa * xb + xb * xb; }) *
         kTwelfth;
}

double inertia_xy(int n, const double* xs, const double* ys) {
  return edge_sum(n, xs, ys,
                  [](double xa, double ya, double xb, double yb) {
                    return 2.0 * xa * ya + xa * yb + xb * ya + 2.0 * xb * yb;
                  }) *
         kTwentyFourth;
}

}  // namespace

extern "C" {

int PolygonCentroid(int n, const double* xs, const double* ys, double* cx, double* cy) {
  if (cx) *cx = 0.0;
  if (cy) *cy = 0.0;
  const CENTROID_POINT c = PolygonCentroidRecord(n, xs, ys);
  if (cx) *cx = c.x;
  if (cy) *cy = c.y;
  return 0;
}

CENTROID_POINT PolygonCentroidRecord(int n, const double* xs, const double* ys) {
  if (n < 1) return {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};
  const double c3 = 3.0 * cross_sum(n, xs, ys);
  const double sx = edge_sum(n, xs, ys, [](double xa, double, double xb, double) { return xa + xb; });
  const double sy = edge_sum(n, xs, ys, [](double, double ya, double, double yb) { return ya + yb; });
  return {sx / c3, sy / c3};
}

double PolygonArea(int n, const double* xs, const double* ys) {
  return n < 1 ? 0.0 : std::fabs(cross_sum(n, xs, ys)) / 2.0;
}

double PolygonPerimeter(int n, const double* xs, const double* ys) {
  double sum = 0.0;
  for (int i = 0; i < n; ++i) {
    const int j = i + 1 == n ? 0 : i + 1;
    sum += std::sqrt((xs[i] - xs[j]) * (xs[i] - xs[j]) + (ys[i] - ys[j]) * (ys[i] - ys[j]));
  }
  return sum;
}

double PolygonStaticMomentX(int n, const double* xs, const double* ys) {
  return edge_sum(n, xs, ys, [](double, double ya, double, double yb) { return ya + yb; }) * kSixth;
}

double PolygonStaticMomentY(int n, const double* xs, const double* ys) {
  return edge_sum(n, xs, ys, [](double xa, double, double xb, double) { return xa + xb; }) * kSixth;
}

double PolygonInertiaX(int n, const double* xs, const double* ys) { return inertia_x(n, xs, ys); }
double PolygonInertiaY(int n, const double* xs, const double* ys) { return inertia_y(n, xs, ys); }
double PolygonInertiaXY(int n, const double* xs, const double* ys) { return inertia_xy(n, xs, ys); }

int PolygonPrincipalAxes(int n, double* xs, double* ys, double* b, double* h, double* phi) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  if (n < 1) {
    if (b) *b = nan;
    if (h) *h = nan;
    if (phi) *phi = nan;
    return 0;
  }
  double cx, cy;
  PolygonCentroid(n, xs, ys, &cx, &cy);
  for (int i = 0; i < n; ++i) {
    xs[i] -= cx;
    ys[i] -= cy;
  }
  const double area = cross_sum(n, xs, ys) / 2.0;
  const double ix = inertia_x(n, xs, ys);
  const double iy = inertia_y(n, xs, ys);
  const double ixy = inertia_xy(n, xs, ys);
  // Equal moments without a product moment: every axis is a principal axis,
  // and the formula's 0/0 has no value. The axes of the coordinates are taken.
  const double scale = std::fabs(ix + iy);
  const bool any_axis = std::fabs(ix - iy) <= 1e-12 * scale && std::fabs(ixy) <= 1e-12 * scale;
  const double angle = any_axis ? 0.0 : 0.5 * std::atan(2.0 * ixy / (ix - iy));
  const double s = (ix + iy) / 2.0, d = (ix - iy) / 2.0;
  const double i1 = s + d * std::cos(2.0 * angle) + ixy * std::sin(2.0 * angle);
  const double i2 = s - d * std::cos(2.0 * angle) - ixy * std::sin(2.0 * angle);
  const double height = std::sqrt(std::fabs(area) * std::sqrt(i1 / i2));
  if (phi) *phi = angle;
  if (h) *h = height;
  if (b) *b = std::fabs(area) / height;
  return 0;
}

}  // extern "C"
