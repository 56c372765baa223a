// Plot primitives: command lines of lines, polylines, polygons, rectangles,
// arcs, sectors, slots, dots and rings, and the extents they widen.
#include <cmath>

#include "plot_fixture.h"

using plottest::lines;
using plottest::PlotTest;

namespace {
int corner_count(const std::string& line) {
  // " 18 n x y x y ...": the numbers after the count, in pairs.
  int numbers = 0;
  bool in_number = false;
  for (char c : line) {
    const bool part = c != ' ';
    if (part && !in_number) ++numbers;
    in_number = part;
  }
  return (numbers - 2) / 2;
}
}  // namespace

TEST_F(PlotTest, LineIsScaledAndRotated) {
  begin(0, 0, 10, 10, 2.0);
  OliPlotLine(1, 2, 3, 4);
  EXPECT_EQ(out.take(), " 1  2.000000 4.000000 6.000000 8.000000\n");
  // Rotation pi/2: (1, 0) turned by -pi/2 is (0, -1); the extents stay
  // in world coordinates before the rotation.
  begin(0, 0, 10, 10, 1.0, M_PI / 2);
  OliPlotResetExtents();
  OliPlotLine(1, 0, 2, 0);
  EXPECT_EQ(out.take(), " 1  0.000000 -1.000000 0.000000 -2.000000\n");
  double e[4];
  OliPlotGetExtents(&e[0], &e[1], &e[2], &e[3]);
  EXPECT_EQ(e[0], 1.0);
  EXPECT_EQ(e[1], 0.0);
  EXPECT_EQ(e[2], 2.0);
  EXPECT_EQ(e[3], 0.0);
}

TEST_F(PlotTest, PolylineClosedOpenAndNothing) {
  begin(0, 0, 10, 10);
  const double x[3] = {0, 4, 4};
  const double y[3] = {0, 0, 3};
  OliPlotPolyline(3, x, y);
  EXPECT_EQ(out.take(),
            " 1  0.000000 0.000000 4.000000 0.000000\n"
            " 1  4.000000 0.000000 4.000000 3.000000\n"
            " 1  0.000000 0.000000 4.000000 3.000000\n");
  OliPlotPolyline(-3, x, y);
  EXPECT_EQ(out.take(),
            " 1  0.000000 0.000000 4.000000 0.000000\n"
            " 1  4.000000 0.000000 4.000000 3.000000\n");
  OliPlotPolyline(-1, x, y);
  OliPlotPolyline(1, x, y);
  OliPlotPolyline(0, x, y);
  EXPECT_EQ(out.take(), "");
  // Two points: the one segment twice.
  OliPlotPolyline(2, x, y);
  EXPECT_EQ(lines(out.take()).size(), 2u);
}

TEST_F(PlotTest, FilledPolygonKeepsTheCallersArrays) {
  begin(0, 0, 10, 10, 1.0, M_PI / 2);
  double x[3] = {1, 2, 1};
  double y[3] = {0, 0, 1};
  EXPECT_EQ(OliPlotPolygonFill(3, x, y), 3);
  // (x, y) turned by -pi/2 is (y, -x).
  EXPECT_EQ(out.take(), " 18 3 0.000000 -1.000000 0.000000 -2.000000 1.000000 -1.000000 \n");
  EXPECT_EQ(x[1], 2.0);
  EXPECT_EQ(y[2], 1.0);
  // No corners: the count 0 and nothing else; the extents stay untouched.
  OliPlotResetExtents();
  EXPECT_EQ(OliPlotPolygonFill(0, x, y), 0);
  EXPECT_EQ(out.take(), " 18 0 \n");
  double minx;
  OliPlotGetExtents(&minx, nullptr, nullptr, nullptr);
  EXPECT_EQ(minx, 1e100);
  // Without colours nothing is filled, and n comes back.
  OliPlotSetColourFlag(0);
  EXPECT_EQ(OliPlotFilledPolygon(3, x, y), 3);
  EXPECT_EQ(out.take(), "");
}

TEST_F(PlotTest, RectangleCornersFollowTheWindowDirections) {
  // Both axes ascend: upper-left corner, then lower-right.
  begin(0, 0, 15, 26);
  OliPlotRectangle(3, 2, 1, 4);
  EXPECT_EQ(out.take(), " 24  1.000000 4.000000 3.000000 2.000000\n");
  // y runs downwards: the smaller y first, the larger second.
  begin(0, 26, 15, 0);
  OliPlotRectangle(1, 2, 3, 4);
  EXPECT_EQ(out.take(), " 24  1.000000 2.000000 3.000000 4.000000\n");
  OliPlotRectangleCentred(2, 3, 2, 2);
  EXPECT_EQ(out.take(), " 24  1.000000 2.000000 3.000000 4.000000\n");
}

TEST_F(PlotTest, RectangleWithHoleOnlyWhenInside) {
  begin(0, 0, 10, 10);
  OliPlotRectangleWithHole(0, 0, 4, 4, 3, 3, 1, 1);
  EXPECT_EQ(out.take(), " 24  0.000000 4.000000 4.000000 0.000000\n 20  0\n 24  1.000000 3.000000 3.000000 1.000000\n");
  OliPlotRectangleWithHole(0, 0, 4, 4, 0, 1, 3, 3);
  EXPECT_EQ(out.take(), " 24  0.000000 4.000000 4.000000 0.000000\n 20  0\n");
}

TEST_F(PlotTest, SectorOfFortyFiveDegreesHasSevenCorners) {
  begin(0, 0, 5, 3);
  OliPlotFilledSector(0, 0, 2, 0, 45);
  // Centre, the point at 0, the points at pi/16 .. 4pi/16, the point at pi/4:
  // cos/sin 11.25 deg = 0.980785/0.195090, 22.5 deg = 0.923880/0.382683,
  // 33.75 deg = 0.831470/0.555570, 45 deg = 0.707107.
  EXPECT_EQ(out.take(),
            " 18 7 0.000000 0.000000 1.000000 0.000000 0.980785 0.195090 0.923880 0.382683"
            " 0.831470 0.555570 0.707107 0.707107 0.707107 0.707107\n");
  double e[4];
  OliPlotGetExtents(&e[0], &e[1], &e[2], &e[3]);
  EXPECT_EQ(e[0], -2.0);
  EXPECT_EQ(e[3], 2.0);
}

TEST_F(PlotTest, ArcFromMinusThirtyOverSixtyDegrees) {
  begin(0, 0, 5, 3);
  OliPlotArc(0, 0, 2, -30, 60);
  // Drawn from 330 deg to 390 deg: the start point, every multiple of
  // 5.625 deg (pi/32) from 331.875 deg to 388.125 deg, then the end point.
  // sin 360 deg as a double is -2.4e-16, which prints as -0.000000.
  EXPECT_EQ(out.take(),
            " 1  0.866025 -0.500000 0.881921 -0.471397\n"
            " 1  0.881921 -0.471397 0.923880 -0.382683\n"
            " 1  0.923880 -0.382683 0.956940 -0.290285\n"
            " 1  0.956940 -0.290285 0.980785 -0.195090\n"
            " 1  0.980785 -0.195090 0.995185 -0.098017\n"
            " 1  0.995185 -0.098017 1.000000 -0.000000\n"
            " 1  1.000000 -0.000000 0.995185 0.098017\n"
            " 1  0.995185 0.098017 0.980785 0.195090\n"
            " 1  0.980785 0.195090 0.956940 0.290285\n"
            " 1  0.956940 0.290285 0.923880 0.382683\n"
            " 1  0.923880 0.382683 0.881921 0.471397\n"
            " 1  0.881921 0.471397 0.866025 0.500000\n");
}

TEST_F(PlotTest, ArcChordsAndEnd) {
  begin(0, 0, 5, 3);
  OliPlotArc(0, 0, 2, 0, 90);
  std::vector<std::string> quarter = lines(out.take());
  // 16 chords of pi/32 and the closing line to the point at pi/2.
  ASSERT_EQ(quarter.size(), 17u);
  EXPECT_EQ(quarter.front(), " 1  1.000000 0.000000 0.995185 0.098017");
  EXPECT_EQ(quarter.back().substr(quarter.back().size() - 17), "0.000000 1.000000");
  // Beyond 180 degrees the chords are pi/16: 270 deg = 24 chords and the end.
  OliPlotArc(0, 0, 2, 0, 270);
  EXPECT_EQ(lines(out.take()).size(), 25u);
  // An absurd start angle draws in reasonable time.
  OliPlotArc(0, 0, 2, -1e30, 10);
  OliPlotArc(0, 0, 2, NAN, 10);
  out.take();
}

TEST_F(PlotTest, DotsRingsAndSlots) {
  begin(0, 0, 10, 10);
  OliPlotResetExtents();
  OliPlotDot(1, 1, 2);
  const std::string dot = out.take();
  EXPECT_EQ(corner_count(dot), 32);
  EXPECT_EQ(dot.substr(0, 27), " 18 32 2.000000 1.000000 1.");
  EXPECT_EQ(dot.substr(dot.size() - 1), "\n");
  EXPECT_NE(dot.substr(dot.size() - 2), " \n");
  double e[4];
  OliPlotGetExtents(&e[0], &e[1], &e[2], &e[3]);
  EXPECT_EQ(e[0], -1.0);  // the full diameter each side
  EXPECT_EQ(e[2], 3.0);

  OliPlotRing(0, 0, 4, 2);
  EXPECT_EQ(corner_count(out.take()), 66);
  OliPlotFilledSlot(0, 0, 4, 2);
  EXPECT_EQ(corner_count(out.take()), 34);
  OliPlotFilledSlot(0, 0, 2, 4);
  EXPECT_EQ(corner_count(out.take()), 34);
  OliPlotSlotOutline(0, 0, 4, 2);
  EXPECT_EQ(lines(out.take()).size(), 34u);
}

TEST_F(PlotTest, RoundDotStaysRoundOnThePage) {
  OliPlotBeginPlain(out.file(), 0, 0, 10, 10, 1.0, 2.0);
  out.take();
  OliPlotRoundDot(0, 1, 2);
  // The corner at pi/2: y = 1 * 2 + 1 * 1 (radius times the x scale).
  const std::string line = out.take();
  EXPECT_NE(line.find(" 0.000000 3.000000 "), std::string::npos);
  OliPlotDot(0, 1, 2);
  EXPECT_NE(out.take().find(" 0.000000 4.000000 "), std::string::npos);
}

TEST_F(PlotTest, BarFilledAndOutlined) {
  begin(0, 0, 10, 10);
  OliPlotBar(0, 0, 4, 0, 2, 1);
  EXPECT_EQ(out.take(),
            " 18 4 0.000000 -1.000000 4.000000 -1.000000 4.000000 1.000000 0.000000 1.000000 \n"
            " 1  0.000000 -1.000000 4.000000 -1.000000\n"
            " 1  4.000000 -1.000000 4.000000 1.000000\n"
            " 1  4.000000 1.000000 0.000000 1.000000\n"
            " 1  0.000000 -1.000000 0.000000 1.000000\n");
}

TEST_F(PlotTest, WorldAndPageConversions) {
  OliPlotBeginPlain(out.file(), 0, 0, 10, 10, 0.5, 0.25);
  double px = 0, py = 0, lx = 0, ly = 0;
  OliPlotWorldToPage(4, 8, &px, &py);
  EXPECT_EQ(px, 2.0);
  EXPECT_EQ(py, 2.0);
  OliPlotWorldToPage(4, 8, nullptr, nullptr);
  OliPlotPageToWorldLength(1.0, &lx, &ly);
  EXPECT_EQ(lx, 2.0);
  EXPECT_EQ(ly, 4.0);
}

TEST_F(PlotTest, PolygonWithOpenings) {
  begin(0, 0, 10, 10);
  double x[4] = {0, 6, 6, 0};
  double y[4] = {0, 0, 6, 6};
  const int counts[1] = {3};
  double px[3] = {1, 2, 1};
  double py[3] = {1, 1, 2};
  const double cx[1] = {4}, cy[1] = {4}, areas[1] = {M_PI};  // radius 1
  OliPlotPolygonWithOpenings(4, x, y, 1, counts, px, py, 1, cx, cy, areas);
  const std::vector<std::string> l = lines(out.take());
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[0], " 18 4 0.000000 0.000000 6.000000 0.000000 6.000000 6.000000 0.000000 6.000000 ");
  EXPECT_EQ(l[1], " 20  0");
  EXPECT_EQ(l[2], " 18 3 1.000000 1.000000 2.000000 1.000000 1.000000 2.000000 ");
  EXPECT_EQ(l[3].substr(0, 42), " 18 32 5.000000 4.000000 4.980785 4.195090");
  EXPECT_EQ(corner_count(l[3]), 32);
  // Missing opening arrays are no openings.
  OliPlotPolygonWithOpenings(4, x, y, 1, counts, nullptr, nullptr, 1, cx, cy, nullptr);
  EXPECT_EQ(lines(out.take()).size(), 2u);
}
