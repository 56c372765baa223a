// Point in polygon, boundary length inside, sampled overlap, clipping,
// scaling, growing and offsetting of polygons, and vertex clean-up.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "olve.h"
#include "polygon.h"

namespace {

constexpr double kTol = 1e-9;

// The square (0,0), (2,0), (2,2), (0,2).
struct Square {
  double x[4] = {0, 2, 2, 0};
  double y[4] = {0, 0, 2, 2};
};

void expect_points(const double* x, const double* y, const std::vector<double>& ex, const std::vector<double>& ey) {
  for (size_t i = 0; i < ex.size(); ++i) {
    EXPECT_NEAR(x[i], ex[i], kTol) << "point " << i;
    EXPECT_NEAR(y[i], ey[i], kTol) << "point " << i;
  }
}

TEST(PointInPolygon, InsideOutsideAndOnTheBoundary) {
  const Square s;
  struct Case {
    double px, py;
    int expected;
  };
  // The ray from (1, 1) towards (4, 4) runs through the corner (2, 2): that
  // pass stops and the retry towards (4, 8) decides. (1, 0.5) towards
  // (4, 4) meets the right edge at y = 0.5 + 3.5/3 * 1 inside the edge.
  const Case cases[] = {{1, 1, 1}, {3, 1, 0}, {2, 1, 2}, {0, 0, 2}, {1, 0.5, 1}, {-1, 1, 0}, {1, 3, 0}, {0, 1, 2}};
  for (const Case& c : cases) EXPECT_EQ(PointInPolygon(4, s.x, s.y, c.px, c.py), c.expected) << c.px << ", " << c.py;
}

TEST(PointInPolygon, ARayThroughAVertexIsTurned) {
  // From (-1, -1) and from (0.5, 0.5) the first ray, towards (4, 4), runs
  // along y = x through the corners (0, 0) and (2, 2); the retry towards
  // (4, 8) crosses the top and the left side (outside) or the top side only
  // (inside).
  const Square s;
  EXPECT_EQ(PointInPolygon(4, s.x, s.y, -1, -1), 0);
  EXPECT_EQ(PointInPolygon(4, s.x, s.y, 0.5, 0.5), 1);
  EXPECT_EQ(PointInPolygon(4, s.x, s.y, 3, 3), 0);
}

TEST(PolygonContainment, LengthInsideAnotherSquare) {
  // The square (0,0)-(2,2) against (1,-1)-(3,3): the right side whole (2),
  // half of the bottom and of the top side (1 + 1).
  const Square s;
  const double bx[4] = {1, 3, 3, 1}, by[4] = {-1, -1, 3, 3};
  EXPECT_NEAR(LengthInsidePolygon(4, s.x, s.y, 4, bx, by), 4.0, kTol);
  EXPECT_EQ(LengthInsidePolygon(0, s.x, s.y, 4, bx, by), 0.0);
}

TEST(PolygonContainment, SampledOverlap) {
  const double ax[4] = {0, 1, 1, 0}, ay[4] = {0, 0, 1, 1};
  double area, width, height;
  // Identical unit squares: 100 x 100 cells of 0.01, every centre inside.
  EXPECT_EQ(PolygonOverlapSampled(4, ax, ay, 4, ax, ay, &area, &width, &height), 1);
  EXPECT_NEAR(area, 1.0, 1e-9);
  EXPECT_NEAR(width, 0.99, 1e-9);
  EXPECT_NEAR(PolygonOverlapArea(4, ax, ay, 4, ax, ay), 1.0, 1e-9);
  // Two squares side by side over a 3 x 1 box: 100 rows and 200 columns;
  // the right square (2..3) and the left one share no cell.
  const double bx[4] = {2, 3, 3, 2};
  EXPECT_EQ(PolygonOverlapSampled(4, ax, ay, 4, bx, ay, &area, &width, &height), 0);
  EXPECT_EQ(area, 0.0);
  EXPECT_EQ(width, -2e100);
  EXPECT_EQ(height, -2e100);
  EXPECT_EQ(PolygonOverlapArea(4, ax, ay, 4, bx, ay), 0.0);
  // The half-overlapping square (0.5..1.5): a 1.5 x 1 box of 100 rows and
  // 150 columns of 0.01; the centres 0.505 ... 0.995 of 50 columns count.
  const double cx[4] = {0.5, 1.5, 1.5, 0.5};
  EXPECT_NEAR(PolygonOverlapArea(4, ax, ay, 4, cx, ay), 0.5, 1e-9);
  // A degenerate box (all points in one place): no cells.
  const double px[1] = {1}, py[1] = {1};
  EXPECT_EQ(PolygonOverlapSampled(1, px, py, 1, px, py, &area, &width, &height), 0);
  EXPECT_EQ(width, -2e100);
}

TEST(PolygonClipping, SquareByAnUprightLine) {
  const Square s;
  const double lx[2] = {1, 1}, ly[2] = {0, 2};  // upwards: its left side is x < 1
  double* px = nullptr;
  double* py = nullptr;
  int count = -1;
  EXPECT_EQ(ClipPolygonByLine(4, s.x, s.y, lx, ly, &count, &px, &py), 1);
  ASSERT_EQ(count, 4);
  expect_points(px, py, {0, 1, 1, 0}, {0, 0, 2, 2});
  // Downwards the right half stays.
  const double dy[2] = {2, 0};
  EXPECT_EQ(ClipPolygonByLine(4, s.x, s.y, lx, dy, &count, &px, &py), 1);
  ASSERT_EQ(count, 4);
  expect_points(px, py, {1, 2, 2, 1}, {0, 0, 2, 2});
  // A line beside the square keeps it whole, without crossings.
  const double fx[2] = {5, 5};
  EXPECT_EQ(ClipPolygonByLine(4, s.x, s.y, fx, ly, &count, &px, &py), 0);
  EXPECT_EQ(count, 4);
  // Through two corners: each corner on the line comes in twice.
  const double gx[2] = {0, 2}, gy[2] = {0, 2};
  EXPECT_EQ(ClipPolygonByLine(4, s.x, s.y, gx, gy, &count, &px, &py), 1);
  ASSERT_EQ(count, 5);
  expect_points(px, py, {0, 2, 2, 0, 0}, {0, 2, 2, 2, 0});
  Mem_Free(&px);
  Mem_Free(&py);
}

TEST(PolygonOffsets, ScaleGrowAndOffsetTheSquare) {
  Square a, b, c;
  EXPECT_EQ(ScalePolygonAboutCentroid(4, a.x, a.y, 2.0), 0);
  expect_points(a.x, a.y, {-1, 3, 3, -1}, {-1, -1, 3, 3});
  EXPECT_EQ(GrowPolygonAboutCentroid(4, b.x, b.y, 1.0, 1.0), 0);
  expect_points(b.x, b.y, {-1, 3, 3, -1}, {-1, -1, 3, 3});
  // Along the bisectors by sqrt(2): one outwards in x and in y.
  EXPECT_EQ(OffsetPolygonVertices(4, c.x, c.y, std::sqrt(2.0)), 0);
  expect_points(c.x, c.y, {-1, 3, 3, -1}, {-1, -1, 3, 3});
  // A vertex on the centroid's x does not move across.
  double tx[3] = {0, 2, 1}, ty[3] = {0, 0, 3};
  GrowPolygonAboutCentroid(3, tx, ty, 1.0, 1.0);
  expect_points(tx, ty, {-1, 3, 1}, {-1, -1, 4});
  // No area, no centroid: the vertices stay as they are.
  double lx[3] = {0, 1, 2}, ly[3] = {0, 1, 2};
  EXPECT_EQ(ScalePolygonAboutCentroid(3, lx, ly, 2.0), -1);
  EXPECT_EQ(OffsetPolygonVertices(3, lx, ly, 1.0), -1);
  EXPECT_EQ(GrowPolygonAboutCentroid(3, lx, ly, 1.0, 1.0), -1);
  expect_points(lx, ly, {0, 1, 2}, {0, 1, 2});
}

TEST(PolygonOffsets, ParallelPolylines) {
  // Open: every edge moves 1 to its left.
  double ox[3] = {0, 10, 10}, oy[3] = {0, 0, 10};
  OffsetPolyline(ox, oy, -3, 1.0);
  expect_points(ox, oy, {0, 9, 9}, {1, 1, 10});
  // Closed counter-clockwise square: inwards by 1.
  double sx[4] = {0, 10, 10, 0}, sy[4] = {0, 0, 10, 10};
  OffsetPolyline(sx, sy, 4, 1.0);
  expect_points(sx, sy, {1, 9, 9, 1}, {1, 1, 9, 9});
  // Two points: the one edge; straight on: the midpoint of the shifted ends.
  double tx[2] = {0, 4}, ty[2] = {0, 0};
  OffsetPolyline(tx, ty, 2, -2.0);
  expect_points(tx, ty, {0, 4}, {-2, -2});
  double ux[3] = {0, 5, 10}, uy[3] = {0, 0, 0};
  OffsetPolyline(ux, uy, -3, 1.0);
  expect_points(ux, uy, {0, 5, 10}, {1, 1, 1});
  // Out of range counts are ignored.
  double vx[1] = {3}, vy[1] = {4};
  OffsetPolyline(vx, vy, 1, 1.0);
  EXPECT_EQ(vx[0], 3.0);
  std::vector<double> wx(100, 1.0), wy(100, 2.0);
  OffsetPolyline(wx.data(), wy.data(), -100, 1.0);
  EXPECT_EQ(wy[0], 2.0);
}

TEST(VertexCleanUp, RepeatedPointsRightTurnsAndCrossings) {
  double rx[4] = {0, 0, 1, 1}, ry[4] = {0, 0, 0, 1};
  EXPECT_EQ(RemoveRepeatedPoints(4, rx, ry), 3);
  expect_points(rx, ry, {0, 1, 1}, {0, 0, 1});
  // Every point equal: nothing stays, the arrays keep their values.
  double ex[2] = {5, 5}, ey[2] = {5, 5.000001};
  EXPECT_EQ(RemoveRepeatedPoints(2, ex, ey), 0);
  EXPECT_EQ(ey[1], 5.000001);

  // The counter-clockwise L shape: its reflex corner (1, 1) turns right.
  double lx[6] = {0, 2, 2, 1, 1, 0}, ly[6] = {0, 0, 1, 1, 2, 2};
  EXPECT_EQ(RemoveRightTurns(6, lx, ly), 5);
  expect_points(lx, ly, {0, 2, 2, 1, 0}, {0, 0, 1, 2, 2});

  const double bx[4] = {0, 2, 2, 0}, by[4] = {0, 2, 0, 2};  // bow-tie
  EXPECT_EQ(CountSelfCrossings(4, bx, by, 1), 1);
  const Square s;
  EXPECT_EQ(CountSelfCrossings(4, s.x, s.y, 1), 0);
  // A T-junction: the end of the second edge on the first edge counts.
  const double tx[4] = {0, 4, 2, 2}, ty[4] = {0, 0, 3, 0};
  EXPECT_EQ(CountSelfCrossings(4, tx, ty, 0), 1);
}

}  // namespace
