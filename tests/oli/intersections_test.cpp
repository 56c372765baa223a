// Intersections of lines, segments, circles and polylines, and circle
// overlaps, against hand-computed geometry.
#include <gtest/gtest.h>

#include <cmath>

#include "intersections.h"
#include "olve.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTol = 1e-9;

TEST(CircleOverlap, TouchingApartInsideAndHalfway) {
  double area = -1, depth = -1, chord = -1;
  // Touching: r1 + r2 - d = 0 still overlaps, with nothing in common.
  EXPECT_EQ(CircleOverlap(1, 1, 2, &area, &depth, &chord), 1);
  EXPECT_NEAR(area, 0.0, kTol);
  EXPECT_NEAR(depth, 0.0, kTol);
  EXPECT_EQ(CircleOverlap(1, 1, 3, &area, &depth, &chord), 0);
  EXPECT_EQ(area, 0.0);
  EXPECT_EQ(depth, 0.0);
  EXPECT_EQ(chord, 0.0);
  // Inside, centred or not: the small circle's area pi, its diameter 2.
  for (const double d : {1.0, 2.0}) {
    const double big = d == 1.0 ? 3.0 : 5.0;
    EXPECT_EQ(CircleOverlap(1, big, d, &area, &depth, &chord), 1);
    EXPECT_NEAR(area, kPi, kTol);
    EXPECT_NEAR(depth, 2.0, kTol);
    EXPECT_NEAR(chord, 2.0, kTol);
  }
  // Unit circles 1 apart: chord sqrt(3) (the height of the equilateral
  // triangles), two segments of 120 degrees: 2 (pi/3 - sqrt(3)/4) =
  // 2 pi/3 - sqrt(3)/2 = 1.2284; depth 1 + 1 - 1.
  EXPECT_EQ(CircleOverlap(1, 1, 1, &area, &depth, &chord), 1);
  EXPECT_NEAR(chord, std::sqrt(3.0), kTol);
  EXPECT_NEAR(area, 2.0 * kPi / 3.0 - std::sqrt(3.0) / 2.0, kTol);
  EXPECT_NEAR(area, 1.2284, 5e-5);
  EXPECT_NEAR(depth, 1.0, kTol);
  EXPECT_NEAR(CircleOverlapArea(1, 1, 1), area, kTol);
  EXPECT_EQ(CircleOverlapArea(1, 1, 3), 0.0);
}

TEST(CircleOverlap, SmallCircleWhoseCentreLiesInsideTheLargeOne) {
  // r1 = 5, r2 = 1, d = 4.5: the small centre lies inside the large circle,
  // on its side of the chord. Heron: s = 5.25, chord = 4/4.5 sqrt(5.25 *
  // 0.25 * 4.25 * 0.75). The large circle gives its small segment, the small
  // one its large segment. The depth along the centre line is
  // r1 + r2 - d = 1.5: from 3.5 (near side of the small circle) to 5.
  const double c = 4.0 / 4.5 * std::sqrt(5.25 * 0.25 * 4.25 * 0.75);
  const double a1 = 2.0 * std::asin(c / 10.0), a2 = 2.0 * std::asin(c / 2.0);
  const double expected = 12.5 * (a1 - std::sin(a1)) + (kPi - 0.5 * (a2 - std::sin(a2)));
  double area, depth, chord;
  EXPECT_EQ(CircleOverlap(5, 1, 4.5, &area, &depth, &chord), 1);
  EXPECT_NEAR(chord, c, kTol);
  EXPECT_NEAR(area, expected, kTol);
  EXPECT_NEAR(depth, 1.5, kTol);
  // The same pair the other way round.
  EXPECT_EQ(CircleOverlap(1, 5, 4.5, &area, &depth, &chord), 1);
  EXPECT_NEAR(area, expected, kTol);
  EXPECT_NEAR(depth, 1.5, kTol);
}

TEST(LineIntersections, LinesAndSegments) {
  double x = -1, y = -1;
  // y = x and y = -x + 2 meet in (1, 1).
  EXPECT_EQ(LineIntersection(0, 0, 2, 2, 0, 2, 2, 0, &x, &y), 0);
  EXPECT_NEAR(x, 1.0, kTol);
  EXPECT_NEAR(y, 1.0, kTol);
  EXPECT_EQ(LineIntersection(1, 0, 1, 5, 3, 0, 3, 5, &x, &y), 1);  // two verticals
  EXPECT_EQ(x, 0.0);
  EXPECT_EQ(y, 0.0);
  EXPECT_EQ(SegmentIntersection(0, 0, 1, 1, 0, 1, 1, 0, &x, &y), 1);
  EXPECT_NEAR(x, 0.5, kTol);
  EXPECT_NEAR(y, 0.5, kTol);
  // The lines cross at (1, 1), outside both segments.
  EXPECT_EQ(SegmentIntersection(0, 0, 1, 1, 2, 0, 3, -1, &x, &y), 0);
  EXPECT_NEAR(x, 1.0, kTol);
  // The ray from (0, 0) through (1, 1) reaches the segment (5, 0)-(5, 10).
  EXPECT_EQ(RaySegmentIntersection(0, 0, 1, 1, 5, 0, 5, 10, &x, &y), 1);
  EXPECT_NEAR(x, 5.0, kTol);
  EXPECT_NEAR(y, 5.0, kTol);
  EXPECT_EQ(RaySegmentIntersection(1, 1, 0, 0, 5, 0, 5, 10, &x, &y), 0);  // the ray points away
}

TEST(LineIntersections, LineAndSegment) {
  const double lx[2] = {0, 1}, ly[2] = {0, 0};  // the line y = 0
  const double on_x[2] = {1, 3}, on_y[2] = {0, 0};
  const double across_x[2] = {1, 1}, across_y[2] = {1, -1};
  const double above_x[2] = {1, 3}, above_y[2] = {1, 1};
  double x = -1, y = -1;
  EXPECT_EQ(LineSegmentIntersection(&x, &y, lx, ly, on_x, on_y), 2);
  EXPECT_EQ(x, 0.0);
  EXPECT_EQ(LineSegmentIntersection(&x, &y, lx, ly, across_x, across_y), 1);
  EXPECT_NEAR(x, 1.0, kTol);
  EXPECT_NEAR(y, 0.0, kTol);
  EXPECT_EQ(LineSegmentIntersection(&x, &y, lx, ly, above_x, above_y), 0);
}

TEST(ParallelSegments, OverlapOfCollinearAndHorizontalSegments) {
  double x1, y1, x2, y2;
  // On y = x: (0,0)-(4,4) and (2,2)-(6,6) share (2,2)-(4,4).
  EXPECT_EQ(ParallelSegmentOverlap(0, 0, 4, 4, 6, 6, 2, 2, &x1, &y1, &x2, &y2), 1);
  EXPECT_EQ(x1, 2.0);
  EXPECT_EQ(y1, 2.0);
  EXPECT_EQ(x2, 4.0);
  EXPECT_EQ(y2, 4.0);
  EXPECT_EQ(ParallelSegmentOverlap(0, 1, 5, 1, 3, 1, 8, 1, &x1, &y1, &x2, &y2), 1);
  EXPECT_EQ(x1, 3.0);
  EXPECT_EQ(x2, 5.0);
  EXPECT_EQ(y1, 1.0);
  EXPECT_EQ(y2, 1.0);
  EXPECT_EQ(ParallelSegmentOverlap(0, 1, 5, 1, 3, 2, 8, 2, &x1, &y1, &x2, &y2), 0);  // other height
  EXPECT_EQ(ParallelSegmentOverlap(0, 0, 1, 1, 2, 2, 3, 3, &x1, &y1, &x2, &y2), 0);  // apart
  EXPECT_EQ(ParallelSegmentOverlap(0, 0, 1, 1, 0, 0, 1, 2, &x1, &y1, &x2, &y2), 0);  // not parallel
}

TEST(CircleIntersections, LineSegmentAndRay) {
  double x[2] = {9, 9}, y[2] = {9, 9};
  const double lx[2] = {-2, 2}, ly[2] = {0, 0};
  EXPECT_EQ(CircleLineIntersection(0, 0, 1, lx, ly, x, y), 2);
  EXPECT_NEAR(x[0], -1.0, kTol);
  EXPECT_NEAR(y[0], 0.0, kTol);
  EXPECT_NEAR(x[1], 1.0, kTol);
  // Walking the other way meets (1, 0) first.
  const double rx[2] = {2, -2};
  EXPECT_EQ(CircleLineIntersection(0, 0, 1, rx, ly, x, y), 2);
  EXPECT_NEAR(x[0], 1.0, kTol);
  EXPECT_NEAR(x[1], -1.0, kTol);
  EXPECT_NEAR(y[0], 0.0, kTol);
  // The tangent y = 1: one point, in both slots.
  const double ty[2] = {1, 1};
  EXPECT_EQ(CircleLineIntersection(0, 0, 1, lx, ty, x, y), 1);
  EXPECT_NEAR(x[0], 0.0, kTol);
  EXPECT_NEAR(y[0], 1.0, kTol);
  EXPECT_NEAR(x[1], 0.0, kTol);
  EXPECT_NEAR(y[1], 1.0, kTol);
  // A miss leaves the slots alone.
  const double my[2] = {3, 3};
  x[0] = 7;
  EXPECT_EQ(CircleLineIntersection(0, 0, 1, lx, my, x, y), 0);
  EXPECT_EQ(x[0], 7.0);

  const double sx[2] = {0, 2}, sy[2] = {0, 0};
  EXPECT_EQ(CircleSegmentPoints(0, 0, 1, sx, sy, x, y), 1);
  EXPECT_NEAR(x[0], 1.0, kTol);
  const double tx[2] = {-1, 1};
  EXPECT_EQ(CircleSegmentPoints(0, 0, 1, tx, ty, x, y), 0);  // a tangent counts as none

  // The segment (-1, 0)-(0.5, 0) starts on the circle.
  const double ex[2] = {-1, 0.5}, ey[2] = {0, 0};
  EXPECT_EQ(CircleSegmentIntersection(0, 0, 1, ex, ey, 1, x, y), 1);
  EXPECT_NEAR(x[0], -1.0, kTol);
  EXPECT_EQ(CircleSegmentIntersection(0, 0, 1, ex, ey, 0, x, y), 0);

  // The ray from the centre towards +x leaves through (1, 0) only.
  const double ax[2] = {0, 0.5}, ay[2] = {0, 0};
  EXPECT_EQ(CircleRayIntersection(0, 0, 1, ax, ay, x, y), 1);
  EXPECT_NEAR(x[0], 1.0, kTol);
  EXPECT_NEAR(y[0], 0.0, kTol);
}

TEST(CircleIntersections, PointRelation) {
  EXPECT_EQ(PointCircleRelation(1.000004, 0, 1, 0, 0), 2);
  EXPECT_EQ(PointCircleRelation(0.5, 0, 1, 0, 0), 1);
  EXPECT_EQ(PointCircleRelation(2, 0, 1, 0, 0), 0);
}

// The closed unit square.
const double kSquareX[4] = {0, 1, 1, 0};
const double kSquareY[4] = {0, 0, 1, 1};

TEST(PolylineIntersections, LineThroughTheUnitSquare) {
  double* x = nullptr;
  double* y = nullptr;
  const double lx[2] = {-5, 5}, half[2] = {0.5, 0.5}, zero[2] = {0, 0};
  ASSERT_EQ(LinePolylineIntersections(4, kSquareX, kSquareY, 1, lx, half, &x, &y), 2);
  EXPECT_NEAR(x[0], 1.0, kTol);
  EXPECT_NEAR(y[0], 0.5, kTol);
  EXPECT_NEAR(x[1], 0.0, kTol);
  EXPECT_NEAR(y[1], 0.5, kTol);
  // Along the bottom edge: found on the two upright edges only.
  ASSERT_EQ(LinePolylineIntersections(4, kSquareX, kSquareY, 1, lx, zero, &x, &y), 2);
  EXPECT_NEAR(x[0], 1.0, kTol);
  EXPECT_NEAR(y[0], 0.0, kTol);
  EXPECT_NEAR(x[1], 0.0, kTol);
  // Open, the square has no left edge.
  ASSERT_EQ(LinePolylineIntersections(4, kSquareX, kSquareY, 0, lx, half, &x, &y), 1);
  // A line that misses: the arrays are freed and left null.
  const double far[2] = {7, 7};
  EXPECT_EQ(LinePolylineIntersections(4, kSquareX, kSquareY, 1, lx, far, &x, &y), 0);
  EXPECT_EQ(x, nullptr);
  EXPECT_EQ(y, nullptr);
  double fx[10], fy[10];
  EXPECT_EQ(LinePolylineIntersectionsFixed(4, kSquareX, kSquareY, 1, lx, half, fx, fy), 2);
  EXPECT_NEAR(fx[1], 0.0, kTol);
}

TEST(PolylineIntersections, SegmentAndCircleAcrossTheSquare) {
  double* x = nullptr;
  double* y = nullptr;
  // The segment (0.5, -1)-(0.5, 0.5) leaves through the bottom edge only.
  ASSERT_EQ(SegmentPolylineIntersections(4, kSquareX, kSquareY, 1, 0.5, -1, 0.5, 0.5, &x, &y), 1);
  EXPECT_NEAR(x[0], 0.5, kTol);
  EXPECT_NEAR(y[0], 0.0, kTol);
  // Through the corner (0, 0), met on the last and the first edge: at the
  // closing vertex it counts once.
  ASSERT_EQ(SegmentPolylineIntersections(4, kSquareX, kSquareY, 1, -1, -1, 0.5, 0.5, &x, &y), 1);
  EXPECT_NEAR(x[0], 0.0, kTol);
  double fx[10], fy[10];
  EXPECT_EQ(SegmentPolylineIntersectionsFixed(4, kSquareX, kSquareY, 1, -1, -1, 0.5, 0.5, fx, fy), 2);

  // The circle about (0.5, 0.5) of radius 0.5 touches each side once: the
  // tangents count as none. Of radius 0.6 it crosses each of the three
  // edges of the open polyline twice.
  EXPECT_EQ(CirclePolylineIntersections(4, kSquareX, kSquareY, 1, 0.5, 0.5, 0.5, &x, &y), 0);
  ASSERT_EQ(CirclePolylineIntersections(4, kSquareX, kSquareY, 1, 0.5, 0.5, 0.6, &x, &y), 6);
  // Bottom edge: 0.5 -+ sqrt(0.36 - 0.25), slot 0 first.
  EXPECT_NEAR(x[0], 0.5 - std::sqrt(0.11), kTol);
  EXPECT_NEAR(x[1], 0.5 + std::sqrt(0.11), kTol);
  EXPECT_NEAR(y[1], 0.0, kTol);
  EXPECT_EQ(CirclePolylineIntersectionsFixed(4, kSquareX, kSquareY, 1, 0.5, 0.5, 0.6, fx, fy), 6);
  Mem_Free(&x);
  Mem_Free(&y);
}

TEST(PolylineIntersections, FixedVariantsKeepTheirCapacities) {
  // A zigzag of 20 edges across y = 0.5, each crossed once.
  double zx[21], zy[21];
  for (int i = 0; i <= 20; ++i) zx[i] = i, zy[i] = i % 2;
  const double lx[2] = {-1, 30}, ly[2] = {0.5, 0.5};
  double fx[12], fy[12];
  EXPECT_EQ(LinePolylineIntersectionsFixed(21, zx, zy, 0, lx, ly, fx, fy), 10);
  EXPECT_EQ(SegmentPolylineIntersectionsFixed(21, zx, zy, 0, -1, 0.5, 30, 0.5, fx, fy), 10);
  double* x = nullptr;
  double* y = nullptr;
  EXPECT_EQ(LinePolylineIntersections(21, zx, zy, 0, lx, ly, &x, &y), 20);
  EXPECT_NEAR(x[19], 19.5, kTol);
  // A circle crossing every edge twice: the walk stops after the edge that
  // takes the count beyond 9, at 10.
  double cx[21], cy[21];
  for (int i = 0; i <= 20; ++i) cx[i] = i % 2 ? 10 : -10, cy[i] = 0.1 * i - 1;
  EXPECT_EQ(CirclePolylineIntersectionsFixed(21, cx, cy, 0, 0, 0, 5, fx, fy), 10);
  Mem_Free(&x);
  Mem_Free(&y);
}

TEST(PolylineIntersections, TwoPolylines) {
  // The square (0.5, 0.5)-(1.5, 1.5) against the unit square: its bottom
  // edge leaves through x = 1, its left edge through y = 1.
  const double bx[4] = {0.5, 1.5, 1.5, 0.5}, by[4] = {0.5, 0.5, 1.5, 1.5};
  double* x = nullptr;
  double* y = nullptr;
  ASSERT_EQ(PolylinePolylineIntersections(4, bx, by, 1, 4, kSquareX, kSquareY, 1, &x, &y), 2);
  EXPECT_NEAR(x[0], 1.0, kTol);
  EXPECT_NEAR(y[0], 0.5, kTol);
  EXPECT_NEAR(x[1], 0.5, kTol);
  EXPECT_NEAR(y[1], 1.0, kTol);
  Mem_Free(&x);
  Mem_Free(&y);
}

}  // namespace
