// Member areas, the connection area and the layout points.
#include <gtest/gtest.h>

#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <vector>

#include "boost_qt.h"
#include "layout.h"
#include "outlines.h"

namespace {

// Corners of a closed ring without the closing point, sorted.
std::vector<std::pair<double, double>> corners(const QPolygonF& ring) {
  std::vector<std::pair<double, double>> out;
  for (int i = 0; i + 1 < ring.size(); ++i) out.emplace_back(ring[i].x(), ring[i].y());
  std::sort(out.begin(), out.end());
  return out;
}

void expect_corners(const QPolygonF& ring, std::vector<std::pair<double, double>> expected) {
  std::sort(expected.begin(), expected.end());
  const auto got = corners(ring);
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].first, expected[i].first, 1e-9) << i;
    EXPECT_NEAR(got[i].second, expected[i].second, 1e-9) << i;
  }
}

double ring_area(const QPolygonF& ring) { return std::fabs(boost::geometry::area(ring)); }

}  // namespace

// Side member 200 mm wide along x, middle member 240 mm wide at 90 degrees;
// lengths 500 mm to every end. Side member: upper edge 30, lower edge 40, ends
// 70. Middle member: upper edge 50, lower edge 60, ends 80.
//   side strip:   x in [-500 + 70, 500 - 70], y in [40 - 100, 100 - 30] = [-60, 70]
//   middle strip: x in [-420, 420], y in [60 - 120, 120 - 50] = [-60, 70],
//                 turned by 90 degrees (x, y) -> (-y, x): x in [-70, 60], y in [-420, 420]
//   intersection: x in [-70, 60], y in [-60, 70]
TEST(ConnectionArea, MembersCrossingAtRightAngles) {
  const QPolygonF side = Member_Area({0, 100, 500, 500, 0, 0, -90, 30, 40, 70, 70, 0});
  const QPolygonF middle = Member_Area({1, 120, 500, 500, 0, 0, -90, 50, 60, 80, 80, 90});
  expect_corners(side, {{-430, -60}, {-430, 70}, {430, 70}, {430, -60}});
  const QPolygonF area = Connection_Area(side, middle);
  expect_corners(area, {{-70, -60}, {-70, 70}, {60, 70}, {60, -60}});
  EXPECT_NEAR(ring_area(area), 130.0 * 130.0, 1e-6);
  EXPECT_EQ(point_in_area(QPointF(0, 0), area), 1);
  // The distances are minimums: on the boundary (within 0.01 mm) is allowed.
  EXPECT_EQ(point_in_area(QPointF(-70, 0), area), 1);
  EXPECT_EQ(point_in_area(QPointF(60, 70), area), 1);  // a corner
  EXPECT_EQ(point_in_area(QPointF(-70.009, 0), area), 1);
  EXPECT_EQ(point_in_area(QPointF(-70.02, 0), area), 0);
  EXPECT_EQ(point_in_area(QPointF(61, 0), area), 0);
}

// Flush ends at 45 degrees: the usable strip of half height g = 50 - (10 + 10) / 2
// = 40 has its left end cut by e = 40 / tan 45 = 40: lower corner at x = -l1 + end
// distance + 40, upper corner at -40.
TEST(ConnectionArea, FlushEndSkewsTheStrip) {
  const QPolygonF side = Member_Area({0, 50, 200, 300, 1, 0, 45, 10, 10, 20, 30, 0});
  expect_corners(side, {{-180 + 40, -40}, {-180 - 40, 40}, {270, 40}, {270, -40}});
  const QPolygonF middle = Member_Area({1, 50, 200, 300, 1, 0, 45, 10, 10, 20, 30, 0});
  expect_corners(middle, {{-180 - 40, -40}, {-180 + 40, 40}, {270, 40}, {270, -40}});
  // Below 1 degree the end stays square.
  EXPECT_EQ(Flush_End_Offset(1, 40, 0.5), 0.0);
  EXPECT_EQ(Flush_End_Offset(0, 40, 45), 0.0);
}

TEST(ConnectionArea, DistancesWiderThanTheMemberLeaveNoArea) {
  // edge distances 60 + 50 > width 100
  EXPECT_TRUE(Member_Area({0, 50, 500, 500, 0, 0, -90, 60, 50, 70, 70, 0}).isEmpty());
  // end distances 300 + 300 > length 250 + 250
  EXPECT_TRUE(Member_Area({1, 120, 250, 250, 0, 0, -90, 50, 60, 300, 300, 90}).isEmpty());
  // wider than the member by more than twice the tolerance: no room
  EXPECT_TRUE(Member_Area({0, 50, 500, 500, 0, 0, -90, 50, 50.03, 70, 70, 0}).isEmpty());
  // Exactly the width: the line 50 mm from both edges meets both minimums;
  // the strip opens to the tolerance's width around it. So does a length
  // taken whole by the end distances.
  for (const QPolygonF& line : {Member_Area({0, 50, 500, 500, 0, 0, -90, 50, 50, 70, 70, 0}),
                                Member_Area({0, 50, 500, 500, 0, 0, -90, 50.01, 50.01, 70, 70, 0}),
                                Member_Area({0, 50, 100, 100, 0, 0, -90, 10, 10, 100, 100, 0})}) {
    ASSERT_FALSE(line.isEmpty());
    EXPECT_EQ(point_in_area(QPointF(0, 0), line), 1);
    EXPECT_EQ(point_in_area(QPointF(0.5, 0.5), line), 0);
  }
  const QPolygonF middle = Member_Area({1, 120, 500, 500, 0, 0, -90, 50, 60, 80, 80, 90});
  const QPolygonF area = Connection_Area(QPolygonF(), middle);
  EXPECT_GT(area.size(), 2);  // the degenerate outline, not "no restriction"
  EXPECT_NEAR(ring_area(area), 0.0, 1e-12);
  EXPECT_EQ(point_in_area(QPointF(0, 0), area), 0);
  EXPECT_EQ(point_in_area(QPointF(0.5, 0.5), area), 0);
}

TEST(ConnectionArea, MembersThatDoNotOverlapGiveTheDegenerateOutline) {
  const QPolygonF side = Member_Area({0, 50, 100, 100, 0, 0, 0, 10, 10, 10, 10, 0});
  QPolygonF far = side;
  far.translate(0, 500);
  const QPolygonF area = Connection_Area(side, far);
  expect_corners(area, {{-1, -1}, {-1, -1}, {1, 1}, {1, 1}});
  EXPECT_EQ(point_in_area(QPointF(0, 0), area), 0);
}

TEST(ConnectionArea, NearlyParallelMembersNeverThrow) {
  for (double delta :
       {0.0, 0.5, 1.0, 1.0001, 1.5, 5.0, 89.9, 175.0, 179.0, 179.5, 180.0, 180.5, -179.9, -0.3, 359.5, 360.0}) {
    for (int flush : {0, 1}) {
      QPolygonF area;
      EXPECT_NO_THROW({
        const QPolygonF side = Member_Area({0, 60, 400, 400, flush, flush, delta, 20, 20, 50, 50, delta});
        const QPolygonF middle = Member_Area({1, 80, 400, 400, flush, flush, delta, 25, 25, 50, 50, 0});
        area = Connection_Area(side, middle);
        for (double x = -100; x <= 100; x += 25) point_in_area(QPointF(x, 0), area);
      }) << delta;
      const bool degenerate = ring_area(area) < 1e-9;
      EXPECT_TRUE(degenerate || zq_geometry::is_valid(area)) << delta;
      for (const QPointF& p : area) {
        EXPECT_LT(std::fabs(p.x()), 1e4) << delta;
        EXPECT_LT(std::fabs(p.y()), 1e4) << delta;
      }
    }
  }
}

TEST(Geometry, InvalidRingsAreNoArea) {
  QPolygonF bow_tie;
  bow_tie << QPointF(0, 0) << QPointF(10, 10) << QPointF(10, 0) << QPointF(0, 10) << QPointF(0, 0);
  EXPECT_EQ(zq_geometry::is_valid(bow_tie), 0);
  QPolygonF square;
  square << QPointF(-5, -5) << QPointF(-5, 5) << QPointF(5, 5) << QPointF(5, -5);
  zq_geometry::correct(square);
  EXPECT_EQ(zq_geometry::is_valid(square), 1);
  EXPECT_TRUE(zq_geometry::intersection(bow_tie, square).empty());
  EXPECT_EQ(zq_geometry::within(QPointF(1, 5), bow_tie), 0);
  QPolygonF nan_ring = square;
  nan_ring[1].setX(std::nan(""));
  EXPECT_EQ(zq_geometry::is_valid(nan_ring), 0);
  EXPECT_TRUE(zq_geometry::intersection(nan_ring, square).empty());
  // distance to the outline, also from inside
  EXPECT_NEAR(zq_geometry::distance_to_outline(QPointF(0, 0), square), 5.0, 1e-12);
  EXPECT_NEAR(zq_geometry::distance_to_outline(QPointF(8, 0), square), 3.0, 1e-12);
  EXPECT_EQ(zq_geometry::distance_to_outline(QPointF(8, 0), QPolygonF()), -1.0);
  EXPECT_EQ(point_in_area(QPointF(1e6, 1e6), QPolygonF()), 1);  // no area: no restriction
}

TEST(Outlines, LongStripOfTheSingleFastenerModes) {
  // L = 4 max(50, 80) = 320
  const QPolygonF strip = Rotated(Long_Strip_Points(50, 4 * std::max(50.0, 80.0)), 30);
  const QPolygonF flat = Rotated(strip, -30);
  expect_corners(flat, {{-320, -50}, {-320, 50}, {320, -50}, {320, 50}});
  EXPECT_NEAR(strip[0].x(), -320 * std::cos(M_PI / 6) - 50 * std::sin(M_PI / 6), 1e-9);
}

TEST(Layout, GridOfTwoColumnsAndThreeRows) {
  const double expected[6][2] = {{-30, 40}, {-30, 0}, {-30, -40}, {30, 40}, {30, 0}, {30, -40}};
  int k = 0;
  for (int c = 0; c < 2; ++c)
    for (int r = 0; r < 3; ++r, ++k) {
      const QPointF p = Grid_Point(3, 2, 60, 40, 0, c, r);
      EXPECT_NEAR(p.x(), expected[k][0], 1e-12);
      EXPECT_NEAR(p.y(), expected[k][1], 1e-12);
    }
}

TEST(Layout, DiamondGridShear) {
  // dy / tan(alfa_sh - alfa_mh) = 40 / tan 45 = 40
  EXPECT_NEAR(Diamond_Shear(2, 3, 40, 45, 0), 40.0, 1e-12);
  EXPECT_EQ(Diamond_Shear(0, 3, 40, 45, 0), 0.0);
  EXPECT_EQ(Diamond_Shear(2, 1, 40, 45, 0), 0.0);
  EXPECT_EQ(Diamond_Shear(2, 3, 40, 0.5, 0), 0.0);
  EXPECT_EQ(Diamond_Shear(2, 3, 40, 180, 0), 0.0);
  // rows shift by the shear, the column stays centred: row 0 at -40, row 2 at +40
  EXPECT_NEAR(Grid_Point(3, 1, 60, 40, 40, 0, 0).x(), -40.0, 1e-12);
  EXPECT_NEAR(Grid_Point(3, 1, 60, 40, 40, 0, 2).x(), 40.0, 1e-12);
}

TEST(Layout, FourPointCircle) {
  const double expected[4][2] = {{50, 0}, {0, 50}, {-50, 0}, {0, -50}};
  for (int i = 0; i < 4; ++i) {
    const QPointF p = Circle_Point(50, 0, i, 4);
    EXPECT_NEAR(p.x(), expected[i][0], 1e-12);
    EXPECT_NEAR(p.y(), expected[i][1], 1e-12);
  }
}

TEST(Layout, DrivingSides) {
  struct Case {
    int type, seitig, group, side;
  } cases[] = {
      {30, 2, LAYOUT_GRID, 0},     {29, 0, LAYOUT_CIRCLE_1, 0}, {25, 3, LAYOUT_CIRCLE_2, 0},  // no small fastener
      {0, 1, LAYOUT_GRID, 0},      {0, 2, LAYOUT_GRID, 1},      {0, 3, LAYOUT_GRID, 2},
      {16, 3, LAYOUT_CIRCLE_1, 2}, {0, 2, LAYOUT_CIRCLE_2, 1},  {0, 3, LAYOUT_CIRCLE_2, 1},
      {0, 1, LAYOUT_CIRCLE_2, 0},  {1, 3, LAYOUT_GRID, 2},      {1, 3, LAYOUT_CIRCLE_1, 1},
      {1, 1, LAYOUT_CIRCLE_1, 0},  {1, 2, LAYOUT_CIRCLE_2, 1},  {5, 3, LAYOUT_CIRCLE_2, 2},
      {44, 2, LAYOUT_CIRCLE_2, 1}, {14, 1, LAYOUT_CIRCLE_1, 0},
  };
  for (const Case& c : cases) {
    int f = 1;
    EXPECT_EQ(Driving_Side(c.type, c.seitig, c.group, &f), c.side) << c.type << " " << c.seitig << " " << c.group;
    EXPECT_EQ(f, 1);  // only the alternation turns the sign
  }
  int f = 1;
  EXPECT_EQ(Driving_Side(0, 0, LAYOUT_CIRCLE_2, &f), 1);
  EXPECT_EQ(Driving_Side(0, 0, LAYOUT_CIRCLE_2, &f), 2);
  EXPECT_EQ(Driving_Side(0, 0, LAYOUT_CIRCLE_2, &f), 1);
}
