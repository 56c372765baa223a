/*
 * Checks the plane geometry helpers against small figures worked out by hand: orientation,
 * rotation, angles, bisectors, points on lines, extents and simple shapes. Several helpers change
 * their arrays in place, so within a test the later expectations build on what the earlier calls
 * left behind. Results that pass through trigonometry or roots are compared within a tolerance,
 * while plain copies and reorderings must match exactly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "geometry.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTol = 1e-12;

TEST(Geometry, OrientationOfASquare) {
  double xs[4] = {0, 0, 1, 1}, ys[4] = {0, 1, 1, 0};  // clockwise
  EXPECT_EQ(OrientCounterClockwise(4, xs, ys), 4);
  // Turning the ring round reverses the arrays: the old last point (1,0) comes first and the old
  // first point (0,0) last.
  const double ex[4] = {1, 1, 0, 0}, ey[4] = {0, 1, 1, 0};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(xs[i], ex[i]);
    EXPECT_EQ(ys[i], ey[i]);
  }
  EXPECT_EQ(OrientCounterClockwise(4, xs, ys), 4);  // already counter-clockwise
  EXPECT_EQ(xs[0], 1.0);
  EXPECT_EQ(OrientClockwise(4, xs, ys), 4);
  EXPECT_EQ(xs[0], 0.0);
  EXPECT_EQ(ys[3], 0.0);
  double fx[4], fy[4];
  // Mirrored at y = 1/2 the clockwise square turns counter-clockwise again.
  EXPECT_EQ(FlipPointsY(4, xs, ys, 1.0, fx, fy), 4);
  // The shoelace sum is positive for a counter-clockwise ring, so its sign alone proves the
  // direction.
  const double area = 0.5 * ((fx[0] * fy[1] - fx[1] * fy[0]) + (fx[1] * fy[2] - fx[2] * fy[1]) +
                             (fx[2] * fy[3] - fx[3] * fy[2]) + (fx[3] * fy[0] - fx[0] * fy[3]));
  EXPECT_GT(area, 0.0);
}

TEST(Geometry, RotateScaleAndBack) {
  double x[1] = {1}, y[1] = {2};
  // (1,2) - (1,1) = (0,1); turned by -90 degrees gives (1,0); times 2: (2,0).
  RotateScalePoints(x, y, 1, 1, 1, kPi / 2, 2);
  EXPECT_NEAR(x[0], 2.0, kTol);
  EXPECT_NEAR(y[0], 0.0, kTol);
  // Undoes the steps in reverse: (2,0) halved is (1,0), turned by +90 degrees (0,1), plus the
  // centre (1,2).
  UnrotateScalePoints(x, y, 1, 1, 1, kPi / 2, 2);
  EXPECT_NEAR(x[0], 1.0, kTol);
  EXPECT_NEAR(y[0], 2.0, kTol);
  // Halves round away from zero; truncation or rounding to even would give 2 and -2.
  double a[2] = {2.5, -2.5}, b[2] = {0, 0};
  int ia[2], ib[2];
  RotateScalePointsToInt(a, b, 2, 0, 0, 0, 1, ia, ib);
  EXPECT_EQ(ia[0], 3);
  EXPECT_EQ(ia[1], -3);
}

TEST(Geometry, DirectionAngles) {
  // The two angles part only below the x axis to the right: towards (1,-1) the line gives -45
  // degrees, the vector 315. A zero-length direction still has a defined result, 270 degrees.
  struct Case {
    double x2, y2, line, vector;
  } cases[] = {
      {-1, -1, 5 * kPi / 4, 5 * kPi / 4}, {1, -1, -kPi / 4, 7 * kPi / 4},
      {0, 0, 3 * kPi / 2, 3 * kPi / 2},   {-1, 0, kPi, kPi},
      {0, 2, kPi / 2, kPi / 2},
  };
  for (const Case& k : cases) {
    EXPECT_NEAR(LineDirectionAngle(0, 0, k.x2, k.y2), k.line, kTol) << k.x2 << "," << k.y2;
    EXPECT_NEAR(VectorAngle(0, 0, k.x2, k.y2), k.vector, kTol) << k.x2 << "," << k.y2;
  }
  EXPECT_NEAR(AngleBetweenLines(0, 0, 1, 0, 0, 0, 0, 3), kPi / 2, kTol);
  EXPECT_NEAR(AngleBetweenLines(0, 0, 1, 0, 0, 0, -1, 0), kPi, kTol);
}

TEST(Geometry, Bisectors) {
  // The plain mean of 350 and 10 is 180, the wrong side; the bisector has to cross the wrap to 0.
  // For the opposite directions -90 and 90 both sides are equally near, and 180 is the one pinned
  // here.
  EXPECT_NEAR(BisectorDegrees(350, 10), 0.0, kTol);
  EXPECT_NEAR(BisectorDegrees(-90, 90), 180.0, kTol);
  EXPECT_NEAR(BisectorDegrees(30, 60), 45.0, kTol);
  EXPECT_NEAR(BisectorRadians(kPi / 6, kPi / 3), kPi / 4, 1e-12);
  EXPECT_NEAR(NormalizeRadians(-kPi / 2), 3 * kPi / 2, kTol);
  EXPECT_EQ(NormalizeRadians(1.0), 1.0);
}

TEST(Geometry, PointsAlongAndBesideLines) {
  double x, y;
  // A distance of 12 runs past the length 10 and returns 1; -3 counts back from the end, 10 - 3 =
  // 7, and returns 0.
  EXPECT_EQ(PointFromSegmentEnd(0, 0, 10, 0, 12, &x, &y), 1);
  EXPECT_NEAR(x, 12.0, kTol);
  EXPECT_NEAR(y, 0.0, kTol);
  EXPECT_EQ(PointFromSegmentEnd(0, 0, 10, 0, -3, &x, &y), 0);
  EXPECT_NEAR(x, 7.0, kTol);
  PointAlongLine(0, 0, 0, 10, 4, 0, &x, &y);  // vertical line
  EXPECT_NEAR(x, 0.0, kTol);
  EXPECT_NEAR(y, 4.0, kTol);
  PointAlongLine(0, 0, 3, 4, -5, 1, &x, &y);  // 5 back from the end (3,4)
  EXPECT_NEAR(x, 0.0, kTol);
  EXPECT_NEAR(y, 0.0, kTol);
  double x1 = 0, y1 = 0, x2 = 10, y2 = 0;
  // A positive offset moves the segment to the left of its direction, here upwards.
  ShiftSegment(&x1, &y1, &x2, &y2, 2);
  EXPECT_NEAR(x1, 0.0, kTol);
  EXPECT_NEAR(y1, 2.0, kTol);
  EXPECT_NEAR(x2, 10.0, kTol);
  EXPECT_NEAR(y2, 2.0, kTol);
  EXPECT_NEAR(DistancePointLine(5, 3, 0, 0, 10, 0), 3.0, kTol);
  EXPECT_NEAR(DistancePointLine(5, 3, 0, 0, 0, 10), 5.0, kTol);
  double px[2] = {2, 5}, py[2] = {7, -1};
  ProjectPointsOntoLine(2, px, py, 0, 1, 10, 1);
  EXPECT_NEAR(px[0], 2.0, kTol);
  EXPECT_NEAR(py[0], 1.0, kTol);
  EXPECT_NEAR(py[1], 1.0, kTol);
  EXPECT_EQ(MirrorValue(3, 5), 7.0);
}

TEST(Geometry, ExtentsAndShapes) {
  const double xs[3] = {-1, 4, 2}, ys[3] = {0, 1, 5};
  EXPECT_NEAR(ExtentAlongDirection(3, xs, ys, 0), 5.0, kTol);
  EXPECT_NEAR(ExtentAlongDirection(3, xs, ys, kPi / 2), 5.0, kTol);
  EXPECT_EQ(ExtentAlongDirection(0, xs, ys, 0), 2e100);
  double x0, y0, x1, y1;
  BoundingBox(3, xs, ys, &x0, &y0, &x1, &y1);
  EXPECT_EQ(x0, -1.0);
  EXPECT_EQ(y0, 0.0);
  EXPECT_EQ(x1, 4.0);
  EXPECT_EQ(y1, 5.0);
  // With no points the box stays inverted, its minimum 1e100 above its maximum -1e100, so a caller
  // must rule out an empty set before using it.
  BoundingBox(0, xs, ys, &x0, &y0, &x1, &y1);
  EXPECT_EQ(x0, 1e100);
  EXPECT_EQ(x1, -1e100);

  // A circle of radius 1 as a square on its corner: R = sqrt(pi/2), area pi.
  double cx[4], cy[4];
  EXPECT_EQ(CirclePolygon(1, 0, 0, 4, cx, cy), 0);
  EXPECT_NEAR(cx[0], std::sqrt(kPi / 2), 1e-12);
  EXPECT_NEAR(cy[0], 0.0, 1e-12);
  EXPECT_NEAR(cy[1], std::sqrt(kPi / 2), 1e-12);
  double area = 0;
  for (int i = 0; i < 4; ++i) area += 0.5 * (cx[i] * cy[(i + 1) % 4] - cx[(i + 1) % 4] * cy[i]);
  EXPECT_NEAR(area, kPi, 1e-12);

  double rx[4], ry[4];
  // Width 4 and height 2 about (1,1) span x from 1 - 2 to 1 + 2 and y from 0 to 2,
  // counter-clockwise from the lower left.
  RectangleCorners(4, 2, 1, 1, rx, ry);
  const double ex[4] = {-1, 3, 3, -1}, ey[4] = {0, 0, 2, 2};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(rx[i], ex[i]);
    EXPECT_EQ(ry[i], ey[i]);
  }
}

}  // namespace
