// Intersections of lines, rays, segments, circles and polylines.
#include "intersections.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

#include "line_rules.h"
#include "olve.h"
#include "point_collector.h"

using namespace linerules;

namespace {

// Where fixed arrays or counting alone take the points.
struct FixedArrays {
  double* xs;
  double* ys;
  int count = 0;
  // No bounds check here: the caller's loop must stop in time, since count grows without regard to
  // the room in xs and ys.
  void add(double x, double y) {
    xs[count] = x;
    ys[count] = y;
    ++count;
  }
};

// Rounding can lift a ratio such as c / (2 r) slightly above 1, where asin would return NaN.
double clamp_unit(double v) { return std::clamp(v, -1.0, 1.0); }

// The outputs are zeroed first, so a caller gets defined values on each path. Three cases follow:
// apart, one circle within the other, and two circular segments joined at the common chord.
int circle_overlap(double r1, double r2, double d, double* area, double* depth, double* chord) {
  *area = *depth = *chord = 0.0;
  // Touching circles (d = r1 + r2) pass this test: further down s - d is 0, so chord and area come
  // out as 0 while the result is still 1.
  if (r1 + r2 - d < 0.0) return 0;
  // The extent of the overlap along the line of the centres.
  *depth = r1 + r2 - d;
  // Catches concentric circles too: with d = 0 one of the two conditions holds, so the division by
  // d below is not reached with zero.
  if (r1 + d <= r2 || r2 + d <= r1) {
    const double r = std::min(r1, r2);
    *area = std::numbers::pi * r * r;
    *depth = *chord = 2.0 * r;
    return 1;
  }
  // The common chord: twice the height over d of the triangle r1, r2, d (Heron).
  const double s = (r1 + r2 + d) / 2.0;
  // Example: r1 = r2 = 5 and d = 6 give s = 8, the root of 8 * 3 * 3 * 2 is 12, and c = 4 / 6 * 12
  // = 8, matching the 3-4-5 triangle with half chord 4.
  const double c = (4.0 / d) * std::sqrt(s * (s - r1) * (s - r2) * (s - d));
  *chord = c;
  // The angle the chord spans at each centre. asin ends at pi/2, so the angle is at most pi and A1
  // and A2 start as the smaller segments. For r = 5 and c = 8 it is 1.855, and the segment 12.5 *
  // (1.855 - 0.96) = 11.18.
  const double a1 = 2.0 * std::asin(clamp_unit(c / (2.0 * r1)));
  const double a2 = 2.0 * std::asin(clamp_unit(c / (2.0 * r2)));
  double A1 = r1 * r1 / 2.0 * (a1 - std::sin(a1));
  double A2 = r2 * r2 / 2.0 * (a2 - std::sin(a2));
  // When the smaller circle's centre lies inside the larger one, on its side
  // of the chord, the smaller circle contributes its larger segment.
  const double centre_to_chord_end = std::sqrt(d * d + c * c / 4.0);
  // Example: r1 = 5, d = 2 and a half chord of 4 give sqrt(4 + 16) = 4.47 < 5, so A2 is replaced
  // by the rest of its circle. Equal radii need no such step, as the chord then lies midway
  // between the centres.
  if (r1 > r2 && r1 > centre_to_chord_end)
    A2 = std::numbers::pi * r2 * r2 - A2;
  else if (r1 < r2 && r2 > centre_to_chord_end)
    A1 = std::numbers::pi * r1 * r1 - A1;
  *area = A1 + A2;
  return 1;
}

// Line-line crossing of two lines through the given points, when not parallel.
bool cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, double* x,
           double* y) {
  const SlopeForm a = slope_form(x1, y1, x2, y2);
  const SlopeForm b = slope_form(x3, y3, x4, y4);
  // On false x and y stay unwritten, so a caller that hands the point on must preset it.
  if (parallel(a, b)) return false;
  intersect(a, b, x, y);
  return true;
}

// Edges of a polyline: its number, and the end points of edge i.
int edge_count(int n, int closed) { return n < 2 ? 0 : closed ? n : n - 1; }
void edge(const double* xs, const double* ys, int n, int i, double* xa, double* ya, double* xb, double* yb) {
  // The wrap to point 0 happens only for i = n - 1, an index edge_count admits only for closed
  // polylines.
  const int j = i + 1 == n ? 0 : i + 1;
  *xa = xs[i], *ya = ys[i], *xb = xs[j], *yb = ys[j];
}

// Crossings of the segment P1P2 with the edges of a polyline, in edge order:
// not parallel, within the edge and within P1P2 at 5 decimals.
template <class Sink>
void segment_crossings(int n, const double* xs, const double* ys, int closed, double x1, double y1, double x2,
                       double y2, int limit, Sink& sink) {
  const int edges = edge_count(n, closed);
  // An edge adds at most one point, so testing the limit once per edge keeps the count from
  // passing it.
  for (int i = 0; i < edges && sink.count < limit; ++i) {
    double xa, ya, xb, yb, x, y;
    edge(xs, ys, n, i, &xa, &ya, &xb, &yb);
    if (!cross(x1, y1, x2, y2, xa, ya, xb, yb, &x, &y)) continue;
    // cross works on endless lines, so the point must be checked against both segments. It already
    // lies on both lines, which is why a test against their boxes is enough.
    if (within(x, y, xa, ya, xb, yb, 5) && within(x, y, x1, y1, x2, y2, 5)) sink.add(x, y);
  }
}

// Adapts the collector to the sinks above.
struct CollectorSink {
  Collector& c;
  // segment_crossings reads count as a field, so it is refreshed from the collector after each
  // add. It starts at 0 and therefore expects a collector that is still empty.
  int count = 0;
  void add(double x, double y) {
    c.add(x, y);
    count = c.count();
  }
};

}  // namespace

extern "C" {

int CircleOverlap(double r1, double r2, double d, double* area, double* depth, double* chord) {
  double a, e, c;
  const int result = circle_overlap(r1, r2, d, &a, &e, &c);
  // The results go through locals so that a caller may pass null for the values it does not need.
  if (area) *area = a;
  if (depth) *depth = e;
  if (chord) *chord = c;
  return result;
}

double CircleOverlapArea(double r1, double r2, double d) {
  double a, e, c;
  circle_overlap(r1, r2, d, &a, &e, &c);
  return a;
}

int ParallelSegmentOverlap(double xa1, double ya1, double xa2, double ya2, double xb1, double yb1, double xb2,
                           double yb2, double* x1, double* y1, double* x2, double* y2) {
  // Each segment becomes the diagonal of its box, lower left to upper right.
  const double ax0 = std::min(xa1, xa2), ax1 = std::max(xa1, xa2);
  const double ay0 = std::min(ya1, ya2), ay1 = std::max(ya1, ya2);
  const double bx0 = std::min(xb1, xb2), bx1 = std::max(xb1, xb2);
  const double by0 = std::min(yb1, yb2), by1 = std::max(yb1, yb2);
  const SlopeForm a = slope_form(ax0, ay0, ax1, ay1);
  const SlopeForm b = slope_form(bx0, by0, bx1, by1);
  const double dm = a.m - b.m;
  // Two vertical lines pass as well: both slopes are 1e100 and their difference is 0.
  if (!(dm > -kEqual && dm < kEqual)) return 0;
  // One segment must start within the other's x range. Equality counts, so segments that only
  // share an end overlap in a single point.
  if (!((ax0 >= bx0 && ax0 <= bx1) || (bx0 >= ax0 && bx0 <= ax1))) return 0;
  // The larger of the starts and the smaller of the ends bound the overlap: (0, 0)-(4, 4) and (2,
  // 2)-(6, 6) give (2, 2)-(4, 4).
  const double lo_x = std::max(ax0, bx0), hi_x = std::min(ax1, bx1);
  double lo_y, hi_y;
  if (a.m > -kEqual && a.m < kEqual) {
    if (ay0 != by0) return 0;
    lo_y = hi_y = ay0;
  } else {
    lo_y = std::max(ay0, by0), hi_y = std::min(ay1, by1);
    if (lo_y > hi_y) return 0;
  }
  // Written only on success; on a return of 0 the caller's variables keep their old values.
  if (x1) *x1 = lo_x;
  if (y1) *y1 = lo_y;
  if (x2) *x2 = hi_x;
  if (y2) *y2 = hi_y;
  return 1;
}

int LineIntersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, double* x,
                     double* y) {
  double px = 0.0, py = 0.0;
  // The result runs opposite to the segment functions: here 0 means that a crossing was found.
  const int result = cross(x1, y1, x2, y2, x3, y3, x4, y4, &px, &py) ? 0 : 1;
  if (x) *x = px;
  if (y) *y = py;
  return result;
}

int SegmentIntersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                        double* x, double* y) {
  double px = 0.0, py = 0.0;
  // Parallel lines leave this 0 and the point (0, 0), even when the segments lie on one another.
  int result = 0;
  if (cross(x1, y1, x2, y2, x3, y3, x4, y4, &px, &py))
    result = within(px, py, x1, y1, x2, y2, 5) && within(px, py, x3, y3, x4, y4, 5) ? 1 : 0;
  if (x) *x = px;
  if (y) *y = py;
  return result;
}

int RaySegmentIntersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                           double* x, double* y) {
  // The ray is replaced by a long segment so that the segment test can be reused. Its reach is at
  // least 1e6 and grows with the largest coordinate: 5000 gives 5e6.
  const double far = 1000.0 * std::max({1000.0, x1, y1, x2, y2, x3, y3, x4, y4});
  double fx, fy;
  PointAlongLine(x1, y1, x2, y2, far, 0, &fx, &fy);
  return SegmentIntersection(x1, y1, fx, fy, x3, y3, x4, y4, x, y);
}

int LineSegmentIntersection(double* x, double* y, const double* lxs, const double* lys, const double* sxs,
                            const double* sys) {
  const SlopeForm line = slope_form(lxs[0], lys[0], lxs[1], lys[1]);
  const SlopeForm seg = slope_form(sxs[0], sys[0], sxs[1], sys[1]);
  double px = 0.0, py = 0.0;
  int result;
  if (parallel(line, seg)) {
    const Frame f = frame(lxs[0], lys[0], lxs[1], lys[1]);
    // The across-coordinate is constant along a line, so for parallel lines one end of the segment
    // is enough to measure the gap. The point stays (0, 0) in this branch, also for result 2.
    const double distance = f.v(sxs[0], sys[0]) - f.v(lxs[0], lys[0]);
    result = RoundToDecimals(distance, 8) == 0.0 ? 2 : 0;
  } else {
    intersect(line, seg, &px, &py);
    // Only the segment limits the crossing; the two points of the line merely fix its position and
    // direction. The test uses 8 decimals, finer than the 5 of SegmentIntersection.
    result = within(px, py, sxs[0], sys[0], sxs[1], sys[1], 8) ? 1 : 0;
  }
  if (x) *x = px;
  if (y) *y = py;
  return result;
}

// Works in the line's direction frame, where the line has one constant v: D is the signed distance
// of the centre from it and uc the centre's position along it. Circle (0, 0) with r = 5 and line
// (0, 3)-(1, 3): D = -3, uc = 0, h = 4, points (-4, 3) and (4, 3).
int CircleLineIntersection(double cx, double cy, double r, const double* xs, const double* ys, double* outxs,
                           double* outys) {
  const Frame f = frame(xs[0], ys[0], xs[1], ys[1]);
  const double v = f.v(xs[0], ys[0]);
  const double D = f.v(cx, cy) - v;
  const double uc = f.u(cx, cy);
  // A miss returns without touching the output slots.
  if (RoundToDecimals(std::fabs(D) - r, 5) > 0.0) return 0;
  if (RoundToDecimals(std::fabs(std::fabs(D) - r), 5) == 0.0) {
    f.back(uc, v, &outxs[0], &outys[0]);
    outxs[1] = outxs[0];
    outys[1] = outys[0];
    return 1;
  }
  // The two tests above leave only |D| < r, so the root is taken of a positive number. Without the
  // tangent case a D slightly over r would give NaN.
  const double h = std::sqrt(r * r - D * D);
  f.back(uc - h, v, &outxs[0], &outys[0]);
  f.back(uc + h, v, &outxs[1], &outys[1]);
  return 2;
}

int CircleSegmentPoints(double cx, double cy, double r, const double* xs, const double* ys, double* outxs,
                        double* outys) {
  outxs[0] = outxs[1] = outys[0] = outys[1] = 0.0;
  double px[2], py[2];
  // A tangent line returns 1 and so counts as no intersection here.
  if (CircleLineIntersection(cx, cy, r, xs, ys, px, py) < 2) return 0;
  int count = 0;
  for (int i = 0; i < 2; ++i) {
    if (!within(px[i], py[i], xs[0], ys[0], xs[1], ys[1], 5)) continue;
    // Hits are packed from slot 0: if only the second crossing lies on the segment, it still lands
    // in slot 0 and slot 1 keeps its zeros.
    outxs[count] = px[i];
    outys[count] = py[i];
    ++count;
  }
  return count;
}

int CircleSegmentIntersection(double cx, double cy, double r, const double* xs, const double* ys, int withEnds,
                              double* outxs, double* outys) {
  if (withEnds) return CircleSegmentPoints(cx, cy, r, xs, ys, outxs, outys);
  outxs[0] = outxs[1] = outys[0] = outys[1] = 0.0;
  double px[2], py[2];
  if (CircleLineIntersection(cx, cy, r, xs, ys, px, py) < 2) return 0;
  // A crossing at an end of the segment is no crossing here.
  if (equal_points(px[0], py[0], xs[0], ys[0], 5) || equal_points(px[1], py[1], xs[1], ys[1], 5)) return 0;
  int count = 0;
  for (int i = 0; i < 2; ++i) {
    if (!within(px[i], py[i], xs[0], ys[0], xs[1], ys[1], 5)) continue;
    outxs[count] = px[i];
    outys[count] = py[i];
    ++count;
  }
  return count;
}

int CircleRayIntersection(double cx, double cy, double r, const double* xs, const double* ys, double* outxs,
                          double* outys) {
  // Same substitution as in RaySegmentIntersection; CircleSegmentPoints then sorts out the
  // crossings behind the ray's start.
  const double far = 1000.0 * std::max({1000.0, xs[0], xs[1], ys[0], ys[1]});
  double sx[2] = {xs[0], 0.0}, sy[2] = {ys[0], 0.0};
  PointAlongLine(xs[0], ys[0], xs[1], ys[1], far, 0, &sx[1], &sy[1]);
  return CircleSegmentPoints(cx, cy, r, sx, sy, outxs, outys);
}

int CirclePolylineIntersections(int n, const double* xs, const double* ys, int /*closed*/, double cx, double cy,
                                double r, double** outxs, double** outys) {
  Collector c(outxs, outys);
  for (int i = 0; i + 1 < n; ++i) {
    double px[2], py[2];
    // Passing xs + i and ys + i makes points i and i + 1 the line. Edges that only touch the
    // circle return 1 and are skipped.
    if (CircleLineIntersection(cx, cy, r, xs + i, ys + i, px, py) != 2) continue;
    for (int k = 0; k < 2; ++k)
      if (within(px[k], py[k], xs[i], ys[i], xs[i + 1], ys[i + 1], 5)) c.add(px[k], py[k]);
  }
  return c.finish();
}

int CirclePolylineIntersectionsFixed(int n, const double* xs, const double* ys, int /*closed*/, double cx, double cy,
                                     double r, double* outxs, double* outys) {
  FixedArrays out{outxs, outys};
  // One edge can add two points, so a count of 9 may still grow to 11; the caller's arrays need
  // that room although the test stops at 9.
  for (int i = 0; i + 1 < n && out.count <= 9; ++i) {
    double px[2], py[2];
    if (CircleLineIntersection(cx, cy, r, xs + i, ys + i, px, py) != 2) continue;
    for (int k = 0; k < 2; ++k)
      if (within(px[k], py[k], xs[i], ys[i], xs[i + 1], ys[i + 1], 5)) out.add(px[k], py[k]);
  }
  return out.count;
}

int LinePolylineIntersections(int n, const double* xs, const double* ys, int closed, const double* lxs,
                              const double* lys, double** outxs, double** outys) {
  Collector c(outxs, outys);
  const SlopeForm line = slope_form(lxs[0], lys[0], lxs[1], lys[1]);
  double last_x = 0.0, last_y = 0.0;
  const int edges = edge_count(n, closed);
  for (int i = 0; i < edges; ++i) {
    double xa, ya, xb, yb, x, y;
    edge(xs, ys, n, i, &xa, &ya, &xb, &yb);
    const SlopeForm e = slope_form(xa, ya, xb, yb);
    // An edge lying on the line is skipped as parallel; its ends can still be found through the
    // neighbouring edges.
    if (parallel(line, e)) continue;
    intersect(line, e, &x, &y);
    if (!within(x, y, xa, ya, xb, yb, 8)) continue;
    // A line through a vertex is found on both adjoining edges, and the second find is dropped.
    // The count test keeps the initial (0, 0) from swallowing a real first crossing at the origin.
    if (c.count() > 0 && equal_points(x, y, last_x, last_y, 6)) continue;
    c.add(x, y);
    last_x = x, last_y = y;
  }
  return c.finish();
}

int LinePolylineIntersectionsFixed(int n, const double* xs, const double* ys, int closed, const double* lxs,
                                   const double* lys, double* outxs, double* outys) {
  FixedArrays out{outxs, outys};
  const SlopeForm line = slope_form(lxs[0], lys[0], lxs[1], lys[1]);
  const int edges = edge_count(n, closed);
  for (int i = 0; i < edges && out.count < 10; ++i) {
    double xa, ya, xb, yb, x, y;
    edge(xs, ys, n, i, &xa, &ya, &xb, &yb);
    const SlopeForm e = slope_form(xa, ya, xb, yb);
    if (parallel(line, e)) continue;
    intersect(line, e, &x, &y);
    if (!within(x, y, xa, ya, xb, yb, 8)) continue;
    // Compared at 5 decimals, one coarser than in the growable form: crossings 0.000003 apart
    // merge here but stay two there.
    if (out.count > 0 && equal_points(x, y, outxs[out.count - 1], outys[out.count - 1], 5)) continue;
    out.add(x, y);
  }
  return out.count;
}

int SegmentPolylineIntersections(int n, const double* xs, const double* ys, int closed, double x1, double y1, double x2,
                                 double y2, double** outxs, double** outys) {
  Collector c(outxs, outys);
  CollectorSink sink{c};
  segment_crossings(n, xs, ys, closed, x1, y1, x2, y2, INT_MAX, sink);
  // A crossing at the closing vertex, found on its two edges, counts once.
  const int last = c.count() - 1;
  // last >= 1 keeps a single crossing from being compared with itself and dropped.
  if (closed && last >= 1 && c.x(last) == c.x(0) && c.y(last) == c.y(0)) c.drop_last();
  return c.finish();
}

int SegmentPolylineIntersectionsFixed(int n, const double* xs, const double* ys, int closed, double x1, double y1,
                                      double x2, double y2, double* outxs, double* outys) {
  FixedArrays out{outxs, outys};
  // Only the edge walk is shared with the growable form. The closing-vertex step is not part of
  // this one, so the two counts can differ.
  segment_crossings(n, xs, ys, closed, x1, y1, x2, y2, 10, out);
  return out.count;
}

int PolylinePolylineIntersections(int n, const double* xs, const double* ys, int closed, int m, const double* xs2,
                                  const double* ys2, int closed2, double** outxs, double** outys) {
  Collector c(outxs, outys);
  const int edges = edge_count(n, closed);
  for (int i = 0; i < edges; ++i) {
    double xa, ya, xb, yb;
    edge(xs, ys, n, i, &xa, &ya, &xb, &yb);
    // Both start as null for each edge because the callee reallocates whatever block it is given;
    // the points are copied into c before the blocks are freed below.
    double* px = nullptr;
    double* py = nullptr;
    const int found = SegmentPolylineIntersections(m, xs2, ys2, closed2, xa, ya, xb, yb, &px, &py);
    for (int k = 0; k < found; ++k) {
      // A crossing at the vertex shared with the previous edge counts once.
      const int last = c.count() - 1;
      // Only the first find of an edge can repeat the end of the previous one, hence k == 0. The
      // match is exact, without rounding.
      if (k == 0 && last >= 0 && px[0] == c.x(last) && py[0] == c.y(last)) continue;
      c.add(px[k], py[k]);
    }
    Mem_Free(&px);
    Mem_Free(&py);
  }
  return c.finish();
}

int PointCircleRelation(double px, double py, double r, double cx, double cy) {
  // Signed distance from the circle, negative inside. With r = 5 around (0, 0), (3, 4) gives 0 and
  // returns 2, (3, 3) gives -0.76 and returns 1, (4, 4) gives 0.66 and returns 0.
  const double e = std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy)) - r;
  if (RoundToDecimals(std::fabs(e), 5) == 0.0) return 2;
  return RoundToDecimals(e, 5) < 0.0 ? 1 : 0;
}

}  // extern "C"
