/*
 * Plane geometry on points held as separate x and y arrays or passed as single coordinates:
 * orienting, turning, projecting and measuring them. The line functions share one scheme:
 * LineDirectionAngle gives the direction, points are expressed along and across it, changed there
 * and turned back. Several functions overwrite the caller's arrays, so original coordinates needed
 * later must be copied first. Angles are in radians except in BisectorDegrees, and
 * counterclockwise is meant with y pointing up.
 */
#include "geometry.h"

#include <cmath>
#include <numbers>

#include "angles.h"
#include "olve.h"
#include "sorting.h"

namespace {

// An absolute tolerance in the unit of the coordinates, so segments shorter than this have no
// usable direction.
constexpr double kEqual = 0.00001;

struct Frame {
  double c, s;
};

Frame direction_frame(double x1, double y1, double x2, double y2) {
  const double t = LineDirectionAngle(x1, y1, x2, y2);
  return {std::cos(t), std::sin(t)};
}

double along(const Frame& f, double x, double y) { return x * f.c + y * f.s; }
double across(const Frame& f, double x, double y) { return y * f.c - x * f.s; }
// u and v come by value, so x and y may point to the coordinates they were computed from. A null
// pointer skips that coordinate.
void back(const Frame& f, double u, double v, double* x, double* y) {
  if (x) *x = u * f.c - v * f.s;
  if (y) *y = u * f.s + v * f.c;
}

// Shoelace sum, with the last point joined to the first: positive for counterclockwise order,
// negative for clockwise.
double signed_area(int n, const double* xs, const double* ys) {
  double sum = 0.0;
  for (int i = 0; i < n; ++i) {
    const int j = i + 1 == n ? 0 : i + 1;
    sum += xs[i] * ys[j] - xs[j] * ys[i];
  }
  return 0.5 * sum;
}

}  // namespace

extern "C" {

// Reverses the points in place when the sign of the area disagrees with the wanted sense. Only the
// lowest bit of ccw counts, and a polygon of zero area keeps its order.
int OrientPolygon(int n, double* xs, double* ys, int ccw) {
  if (n <= 0) return n;
  const double a = signed_area(n, xs, ys);
  const bool reverse = (ccw & 1) ? a < 0.0 : a > 0.0;
  if (!reverse) return n;
  const int bytes = n * static_cast<int>(sizeof(double));
  auto* tx = static_cast<double*>(Mem_Realloc(nullptr, bytes, 0));
  auto* ty = static_cast<double*>(Mem_Realloc(nullptr, bytes, 0));
  for (int i = 0; i < n; ++i) {
    tx[n - 1 - i] = xs[i];
    ty[n - 1 - i] = ys[i];
  }
  for (int i = 0; i < n; ++i) {
    xs[i] = tx[i];
    ys[i] = ty[i];
  }
  Mem_Free(&tx);
  Mem_Free(&ty);
  return n;
}

int OrientCounterClockwise(int n, double* xs, double* ys) { return OrientPolygon(n, xs, ys, 1); }
int OrientClockwise(int n, double* xs, double* ys) { return OrientPolygon(n, xs, ys, 0); }

// Mirroring turns the sense of rotation round, hence the final orienting. It may reverse the
// output, so outxs[i] need not belong to xs[i].
int FlipPointsY(int n, const double* xs, const double* ys, double c, double* outxs, double* outys) {
  for (int i = 0; i < n; ++i) {
    outxs[i] = xs[i];
    outys[i] = c - ys[i];
  }
  return OrientPolygon(n, outxs, outys, 1);
}

// Gives coordinates in a frame with its origin at (x0, y0), turned by angle; the origin is not
// added back. UnrotateScalePoints inverts this with the same arguments and a factor other than
// zero.
int RotateScalePoints(double* xs, double* ys, int n, double x0, double y0, double angle, double factor) {
  const double c = std::cos(angle), s = std::sin(angle);
  for (int i = 0; i < n; ++i) {
    const double dx = xs[i] - x0, dy = ys[i] - y0;
    xs[i] = factor * (c * dx + s * dy);
    ys[i] = factor * (c * dy - s * dx);
  }
  return n;
}

int UnrotateScalePoints(double* xs, double* ys, int n, double x0, double y0, double angle, double factor) {
  const double c = std::cos(angle), s = std::sin(angle);
  for (int i = 0; i < n; ++i) {
    const double u = xs[i] / factor, v = ys[i] / factor;
    xs[i] = x0 + c * u - s * v;
    ys[i] = y0 + s * u + c * v;
  }
  return n;
}

int RotateScalePointsToInt(double* xs, double* ys, int n, double x0, double y0, double angle, double factor, int* ixs,
                           int* iys) {
  RotateScalePoints(xs, ys, n, x0, y0, angle, factor);
  // The cast truncates toward zero, so the half is added away from zero: 2.5 gives 3 and -2.5
  // gives -3.
  const auto round_away = [](double v) { return static_cast<int>(v >= 0.0 ? v + 0.5 : v - 0.5); };
  for (int i = 0; i < n; ++i) {
    ixs[i] = round_away(xs[i]);
    iys[i] = round_away(ys[i]);
  }
  return n;
}

// The result runs from -π/2 to 3π/2 and is not normalised: (0,0) to (1,-1) gives -π/4, (0,0) to
// (-1,-1) gives 5π/4. Coincident points count as pointing down, 3π/2.
double LineDirectionAngle(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1;
  if (dx > -kEqual && dx < kEqual) return y2 > y1 ? std::numbers::pi / 2.0 : 3.0 * std::numbers::pi / 2.0;
  const double t = std::atan((y2 - y1) / dx);
  return x1 > x2 ? t + std::numbers::pi : t;
}

double VectorAngle(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1;
  if (std::fabs(dx) < kEqual) return dy > 0.0 ? std::numbers::pi / 2.0 : 3.0 * std::numbers::pi / 2.0;
  // Without this snap, a tiny negative dy with positive dx would give almost 2π instead of 0.
  if (std::fabs(dy) < kEqual) return dx > 0.0 ? 0.0 : std::numbers::pi;
  const double a = std::atan2(dy, dx);
  return a < 0.0 ? a + 2.0 * std::numbers::pi : a;
}

// The direction of each line counts: reversing one turns the angle into π minus it. Both lines
// need a length above zero.
double AngleBetweenLines(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
  const double px = x2 - x1, py = y2 - y1, qx = x4 - x3, qy = y4 - y3;
  const double c = (px * qx + py * qy) / std::sqrt((px * px + py * py) * (qx * qx + qy * qy));
  return std::atan2(std::sqrt(1.0 - c * c), c);
}

double BisectorDegrees(double a, double b) {
  while (RoundToDecimals(a, 3) < 0.0) a += 360.0;
  while (RoundToDecimals(b, 3) < 0.0) b += 360.0;
  if (a < b) SwapValues(&a, &b);
  double mid = (a + b) / 2.0;
  // More than 180 apart, the plain mean lies in the larger sector. For 200 and 10 the mean 105
  // becomes -75, then 285 below.
  if (RoundToDecimals(a - b - 180.0, 3) > 0.0) mid -= 180.0;
  while (RoundToDecimals(mid, 3) < 0.0) mid += 360.0;
  return mid;
}

double BisectorRadians(double a, double b) {
  return BisectorDegrees(a * kDegreesPerRadian, b * kDegreesPerRadian) * kRadiansPerDegree;
}

double NormalizeRadians(double a) {
  while (RoundToDecimals(a, 4) < 0.0) a += 2.0 * std::numbers::pi;
  return a;
}

// e runs in the line's direction from either end: on (0,0) to (10,0), e = 2 gives x = 2, or 12
// with from_end set.
void PointAlongLine(double x1, double y1, double x2, double y2, double e, int from_end, double* x, double* y) {
  const Frame f = direction_frame(x1, y1, x2, y2);
  const double u = e + (from_end ? along(f, x2, y2) : along(f, x1, y1));
  back(f, u, across(f, x1, y1), x, y);
}

// A positive e is measured from the first point, otherwise back from the second: on (0,0) to
// (10,0), 3 gives x = 3 and -3 gives 7. Returns 1 when the point falls outside the segment.
int PointFromSegmentEnd(double x1, double y1, double x2, double y2, double e, double* x, double* y) {
  const Frame f = direction_frame(x1, y1, x2, y2);
  const double u = e > 0.0 ? along(f, x1, y1) + e : along(f, x2, y2) + e;
  back(f, u, across(f, x1, y1), x, y);
  return std::fabs(e) > std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2)) ? 1 : 0;
}

// A positive d moves the segment to the left of its direction. Both ends are read before either is
// written.
void ShiftSegment(double* x1, double* y1, double* x2, double* y2, double d) {
  const Frame f = direction_frame(*x1, *y1, *x2, *y2);
  const double u1 = along(f, *x1, *y1), v1 = across(f, *x1, *y1) + d;
  const double u2 = along(f, *x2, *y2), v2 = across(f, *x2, *y2) + d;
  back(f, u1, v1, x1, y1);
  back(f, u2, v2, x2, y2);
}

double ExtentAlongDirection(int n, const double* xs, const double* ys, double angle) {
  if (n <= 0) return 2e100;
  const double c = std::cos(angle), s = std::sin(angle);
  double lo = 1e100, hi = -1e100;
  for (int i = 0; i < n; ++i) {
    const double p = xs[i] * c + ys[i] * s;
    if (p < lo) lo = p;
    if (p > hi) hi = p;
  }
  return std::fabs(hi - lo);
}

void ProjectPointsOntoLine(int n, double* xs, double* ys, double x1, double y1, double x2, double y2) {
  const Frame f = direction_frame(x1, y1, x2, y2);
  const double v = across(f, x1, y1);
  for (int i = 0; i < n; ++i) back(f, along(f, xs[i], ys[i]), v, &xs[i], &ys[i]);
}

// Distance to the unbounded line, not to the segment between the two points.
double DistancePointLine(double x0, double y0, double x1, double y1, double x2, double y2) {
  const double t = LineDirectionAngle(x1, y1, x2, y2);
  return std::fabs((y0 - y2) * std::cos(t) - (x0 - x2) * std::sin(t));
}

double MirrorValue(double a, double b) { return 2.0 * b - a; }

int CirclePolygon(double r, double cx, double cy, int n, double* xs, double* ys) {
  const double t = 2.0 * std::numbers::pi / n;
  // The radius is enlarged so that the polygon has the circle's area: n/2 · R² · sin t = π r². For
  // n = 4, R is about 1.253 r. Needs n of at least 3.
  const double R = r * std::sqrt(t / std::sin(t));
  for (int i = 0; i < n; ++i) {
    xs[i] = cx + R * std::cos(i * t);
    ys[i] = cy + R * std::sin(i * t);
  }
  return 0;
}

void RectangleCorners(double w, double h, double cx, double cy, double* xs, double* ys) {
  xs[0] = cx - w / 2.0, ys[0] = cy - h / 2.0;
  xs[1] = cx + w / 2.0, ys[1] = cy - h / 2.0;
  xs[2] = cx + w / 2.0, ys[2] = cy + h / 2.0;
  xs[3] = cx - w / 2.0, ys[3] = cy + h / 2.0;
}

// Without points the box comes back inverted, minima 1e100 and maxima -1e100. Null outputs are
// skipped.
void BoundingBox(int n, const double* xs, const double* ys, double* minx, double* miny, double* maxx, double* maxy) {
  double x0 = 1e100, y0 = 1e100, x1 = -1e100, y1 = -1e100;
  for (int i = 0; i < n; ++i) {
    if (xs[i] < x0) x0 = xs[i];
    if (xs[i] > x1) x1 = xs[i];
    if (ys[i] < y0) y0 = ys[i];
    if (ys[i] > y1) y1 = ys[i];
  }
  if (minx) *minx = x0;
  if (miny) *miny = y0;
  if (maxx) *maxx = x1;
  if (maxy) *maxy = y1;
}

}  // extern "C"
