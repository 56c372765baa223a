// Section properties of polygons, checked against the closed forms of a
// b x h rectangle: A = b h, S_x = A y_c, S_y = A x_c, I_x = b h^3 / 3 about
// its lower edge, I_y = h b^3 / 3 about its left edge, I_xy = b^2 h^2 / 4 for
// a rectangle in the first quadrant at the origin.
#include <gtest/gtest.h>

#include <cmath>

#include "polygon.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTol = 1e-9;

// The 4 x 2 rectangle at the origin, counter-clockwise.
struct Rectangle {
  double x[4] = {0, 4, 4, 0};
  double y[4] = {0, 0, 2, 2};
};

TEST(PolygonSection, RectangleCounterClockwise) {
  const Rectangle r;
  EXPECT_NEAR(PolygonArea(4, r.x, r.y), 8.0, kTol);
  EXPECT_NEAR(PolygonPerimeter(4, r.x, r.y), 12.0, kTol);
  double cx = -1, cy = -1;
  EXPECT_EQ(PolygonCentroid(4, r.x, r.y, &cx, &cy), 0);
  EXPECT_NEAR(cx, 2.0, kTol);
  EXPECT_NEAR(cy, 1.0, kTol);
  const CENTROID_POINT c = PolygonCentroidRecord(4, r.x, r.y);
  EXPECT_NEAR(c.x, 2.0, kTol);
  EXPECT_NEAR(c.y, 1.0, kTol);
  // S_x = A y_c = 8 * 1, S_y = A x_c = 8 * 2.
  EXPECT_NEAR(PolygonStaticMomentX(4, r.x, r.y), 8.0, kTol);
  EXPECT_NEAR(PolygonStaticMomentY(4, r.x, r.y), 16.0, kTol);
  // I_x = 4 * 2^3 / 3 = 32/3, I_y = 2 * 4^3 / 3 = 128/3, I_xy = 4^2 * 2^2 / 4 = 16.
  EXPECT_NEAR(PolygonInertiaX(4, r.x, r.y), 32.0 / 3.0, kTol);
  EXPECT_NEAR(PolygonInertiaY(4, r.x, r.y), 128.0 / 3.0, kTol);
  EXPECT_NEAR(PolygonInertiaXY(4, r.x, r.y), 16.0, kTol);
}

TEST(PolygonSection, ClockwiseGivesTheSameAreaAndCentroidAndNegativeMoments) {
  const double x[4] = {0, 0, 4, 4};
  const double y[4] = {0, 2, 2, 0};
  EXPECT_NEAR(PolygonArea(4, x, y), 8.0, kTol);
  double cx, cy;
  PolygonCentroid(4, x, y, &cx, &cy);
  EXPECT_NEAR(cx, 2.0, kTol);
  EXPECT_NEAR(cy, 1.0, kTol);
  EXPECT_NEAR(PolygonStaticMomentX(4, x, y), -8.0, kTol);
  EXPECT_NEAR(PolygonStaticMomentY(4, x, y), -16.0, kTol);
  EXPECT_NEAR(PolygonInertiaX(4, x, y), -32.0 / 3.0, kTol);
  EXPECT_NEAR(PolygonInertiaY(4, x, y), -128.0 / 3.0, kTol);
  EXPECT_NEAR(PolygonInertiaXY(4, x, y), -16.0, kTol);
}

TEST(PolygonSection, TriangleAreaAndCentroid) {
  // Area 3 * 3 / 2; centroid at a third of each leg.
  const double x[3] = {0, 3, 0};
  const double y[3] = {0, 0, 3};
  EXPECT_NEAR(PolygonArea(3, x, y), 4.5, kTol);
  const CENTROID_POINT c = PolygonCentroidRecord(3, x, y);
  EXPECT_NEAR(c.x, 1.0, kTol);
  EXPECT_NEAR(c.y, 1.0, kTol);
}

TEST(PolygonSection, PrincipalAxesOfTheRectangleMoveItToItsCentroid) {
  Rectangle r;
  double b = 0, h = 0, phi = 1;
  EXPECT_EQ(PolygonPrincipalAxes(4, r.x, r.y, &b, &h, &phi), 0);
  // I about the centroid: 4 * 2^3 / 12 = 8/3 about x, 2 * 4^3 / 12 = 32/3
  // about y, no product: phi = 0, h = sqrt(8 sqrt(1/4)) = 2, b = 8 / 2 = 4.
  EXPECT_NEAR(phi, 0.0, kTol);
  EXPECT_NEAR(b, 4.0, kTol);
  EXPECT_NEAR(h, 2.0, kTol);
  const double ex[4] = {-2, 2, 2, -2}, ey[4] = {-1, -1, 1, 1};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(r.x[i], ex[i], kTol);
    EXPECT_NEAR(r.y[i], ey[i], kTol);
  }
}

TEST(PolygonSection, PrincipalAxesOfTheTurnedRectangle) {
  // Turned by +30 degrees: I_x = 8/3 cos^2 + 32/3 sin^2 = 14/3, I_y = 26/3,
  // I_xy = sin cos (32/3 - 8/3) = 2 sqrt(3); phi = atan(4 sqrt(3) / -4) / 2
  // = -pi/6. Turned by -30 degrees the product changes sign: phi = +pi/6.
  for (const double turn : {kPi / 6.0, -kPi / 6.0}) {
    Rectangle r;
    for (int i = 0; i < 4; ++i) {
      const double x = r.x[i], y = r.y[i];
      r.x[i] = x * std::cos(turn) - y * std::sin(turn);
      r.y[i] = x * std::sin(turn) + y * std::cos(turn);
    }
    double b, h, phi;
    PolygonPrincipalAxes(4, r.x, r.y, &b, &h, &phi);
    EXPECT_NEAR(phi, -turn, kTol);
    EXPECT_NEAR(b, 4.0, kTol);
    EXPECT_NEAR(h, 2.0, kTol);
  }
}

TEST(PolygonSection, EveryAxisOfASquareIsPrincipal) {
  // I_x = I_y and I_xy = 0: the angle 0 and the square's own sides.
  double x[4] = {1, 4, 4, 1};
  double y[4] = {1, 1, 4, 4};
  double b, h, phi;
  PolygonPrincipalAxes(4, x, y, &b, &h, &phi);
  EXPECT_EQ(phi, 0.0);
  EXPECT_NEAR(b, 3.0, kTol);
  EXPECT_NEAR(h, 3.0, kTol);
}

TEST(PolygonSection, NoVertices) {
  double x[1] = {5}, y[1] = {6};
  double cx = 1, cy = 1;
  PolygonCentroid(0, x, y, &cx, &cy);
  EXPECT_TRUE(std::isnan(cx));
  EXPECT_TRUE(std::isnan(cy));
  EXPECT_EQ(PolygonArea(0, x, y), 0.0);
  EXPECT_EQ(PolygonPerimeter(0, x, y), 0.0);
  EXPECT_EQ(PolygonInertiaX(0, x, y), 0.0);
  double b, h, phi;
  PolygonPrincipalAxes(0, x, y, &b, &h, &phi);
  EXPECT_TRUE(std::isnan(b) && std::isnan(h) && std::isnan(phi));
  EXPECT_EQ(x[0], 5.0);
}

}  // namespace
