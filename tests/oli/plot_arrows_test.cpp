// Arrows and point loads: command lines written by hand from the arrow frame
// (tip P0 (0, 0), head corners (-a, -+b/2), tail (-L, 0), base of the head
// (-a, 0), label point (-L - b, 0)), turned by the direction and moved to the
// tip. Blocks at scale 1, so page centimetres equal world units.
#include <cmath>

#include "composite_fixture.h"
#include "plot_composites.h"

using plottest::PlotTest;
using plottest::texts_of;
using plottest::without_negative_zero;

namespace {

constexpr double kPi = 3.14159265358979323846;

TEST_F(PlotTest, ArrowStylesAtAngleZero) {
  begin(0, 0, 20, 20);
  // Tip (10, 5), L 4, a 1, b 1: head corners (9, 4.5), (9, 5.5), tail (6, 5).
  OliPlotArrow(10, 5, 0, 4, 1, 1, 0);
  EXPECT_EQ(out.take(),
            " 30\n"
            " 1  10.000000 5.000000 6.000000 5.000000\n"
            " 1  10.000000 5.000000 9.000000 4.500000\n"
            " 1  10.000000 5.000000 9.000000 5.500000\n"
            " 31\n");
  OliPlotArrow(10, 5, 0, 4, 1, 1, 1);
  EXPECT_EQ(out.take(),
            " 30\n"
            " 1  9.000000 5.000000 6.000000 5.000000\n"
            " 1  10.000000 5.000000 9.000000 4.500000\n"
            " 1  9.000000 4.500000 9.000000 5.500000\n"
            " 1  10.000000 5.000000 9.000000 5.500000\n"
            " 31\n");
  OliPlotArrow(10, 5, 0, 4, 1, 1, 2);
  EXPECT_EQ(out.take(),
            " 30\n"
            " 20  55\n"
            " 1  9.000000 5.000000 6.000000 5.000000\n"
            " 18 3 10.000000 5.000000 9.000000 4.500000 9.000000 5.500000 \n"
            " 31\n");
  OliPlotSetColourFlag(0);
  OliPlotArrow(10, 5, 0, 4, 1, 1, 2);
  EXPECT_EQ(out.take(),
            " 30\n"
            " 20  0\n"
            " 1  9.000000 5.000000 6.000000 5.000000\n"
            " 31\n");
  OliPlotSetColourFlag(1);
  OliPlotArrow(10, 5, 0, 4, 1, 1, 7);  // no such style: the state only
  EXPECT_EQ(out.take(), " 30\n 31\n");
}

TEST_F(PlotTest, LabelledArrowTakesItsSelectorsFromTheAngle) {
  begin(0, 0, 20, 20);
  // -pi/2 is taken as 3pi/2 (pointing down): the tail (10, 14) lies above
  // the tip, the label point (10, 15) above it, aligned by its top middle
  // (v 0, k 4: 192 + 2 + 8 = 202).
  OliPlotArrowLabel(10, 10, -kPi / 2, 4, 1, 1, 0, 0.3, "F");
  EXPECT_EQ(without_negative_zero(out.take()),
            " 30\n"
            " 1  10.000000 10.000000 10.000000 14.000000\n"
            " 1  10.000000 10.000000 9.500000 11.000000\n"
            " 1  10.000000 10.000000 10.500000 11.000000\n"
            " 13 0.300000\n"
            " 8 6\n"
            " 14 0.000000 0\n"
            " 10 10.000000 15.000000 10.000000 15.000000 202 \xAE"
            "F\xAF\n"
            " 31\n");
  // 7 lies above 7pi/4: v 4, k 1 (192 + 4 + 16 = 212) at the label point
  // (10 - 5 cos 7, 10 - 5 sin 7).
  OliPlotArrowLabel(10, 10, 7, 4, 1, 1, 0, 0.3, "G");
  const std::string text = out.take();
  EXPECT_NE(text.find(" 10 6.230489 6.715067 6.230489 6.715067 212 \xAE"
                      "G\xAF\n"),
            std::string::npos)
      << text;
  // The label is text: a per-cent sign stays what it is.
  OliPlotArrowLabel(10, 10, 0, 4, 1, 1, 0, 0.3, "50%s");
  EXPECT_EQ(texts_of(out.take(), " 10 "), std::vector<std::string>{"50%s"});
}

TEST_F(PlotTest, ArrowBetweenTwoPoints) {
  begin(-10, -10, 10, 10);
  // From (3, 4) to the tip (0, 0): L 5, direction atan2(4, 3) + pi, so
  // cos = -0.6 and sin = -0.8; P1 (-1, -0.5) turns to (0.2, 1.1), P2 to (1, 0.5).
  OliPlotArrowBetween(0, 0, 3, 4, 1, 1, 0);
  EXPECT_EQ(without_negative_zero(out.take()),
            " 30\n"
            " 1  0.000000 0.000000 3.000000 4.000000\n"
            " 1  0.000000 0.000000 0.200000 1.100000\n"
            " 1  0.000000 0.000000 1.000000 0.500000\n"
            " 31\n");
}

TEST_F(PlotTest, MomentArrowFromZeroToAQuarterTurn) {
  begin(-10, -10, 10, 10);
  OliPlotMomentArrow(0, 0, 5, 0, kPi / 2, 1, 1, 0, 0.3, "M");
  const auto lines = plottest::lines(without_negative_zero(out.take()));
  // The arc of radius 5 from 0 to 90 degrees in chords of pi/32, starting
  // at (5, 0) and ending in (0, 5).
  ASSERT_GE(lines.size(), 19u);
  EXPECT_EQ(lines[0], " 30");
  EXPECT_EQ(lines[1], " 1  5.000000 0.000000 4.975924 0.490086");
  size_t arc_end = 1;
  while (arc_end < lines.size() && lines[arc_end].substr(0, 4) == " 1  ") ++arc_end;
  EXPECT_GE(arc_end - 1, 16u);
  EXPECT_EQ(lines[arc_end - 1].substr(lines[arc_end - 1].size() - 17), "0.000000 5.000000");
  // The arrow at E = (0, 5) along the tangent pi: its tip (-1, 5), its tail
  // the end of the arc, the label point (1, 5) aligned by its left middle
  // (v 4, k 3: 192 + 1 + 16 = 209).
  const std::vector<std::string> arrow(lines.begin() + arc_end, lines.end());
  EXPECT_EQ(arrow, (std::vector<std::string>{
                       " 30", " 1  -1.000000 5.000000 0.000000 5.000000", " 1  -1.000000 5.000000 0.000000 5.500000",
                       " 1  -1.000000 5.000000 0.000000 4.500000", " 13 0.300000", " 8 6", " 14 0.000000 0",
                       " 10 1.000000 5.000000 1.000000 5.000000 209 \xAE"
                       "M\xAF",
                       " 31", " 31"}));
}

TEST_F(PlotTest, VerticalLoadArrowKeepsItsLookWhenYRunsDown) {
  // Upwards window: the tail 4 above the tip, the head 0.6 long.
  begin(0, 0, 20, 20);
  OliPlotLoadArrowVertical(5, 5, 4, "P");
  EXPECT_EQ(out.take(),
            " 30\n 4 2\n 38 0   0\n 20  55\n"
            " 1  5.000000 5.600000 5.000000 9.000000\n"
            " 18 3 5.000000 5.000000 5.300000 5.600000 4.700000 5.600000 \n"
            " 13 0.220000\n 8 6\n 14 0.000000 0\n"
            " 10 5.000000 9.900000 5.000000 9.900000 210 \xAE"
            "P\xAF\n"
            " 31\n");
  // y runs down the window: drawn with -L, so the tail again lies above the
  // tip on the page.
  begin(0, 20, 20, 0);
  OliPlotLoadArrowVertical(5, 5, 4, "P");
  EXPECT_EQ(out.take(),
            " 30\n 4 2\n 38 0   0\n 20  55\n"
            " 1  5.000000 4.400000 5.000000 1.000000\n"
            " 18 3 5.000000 5.000000 4.700000 4.400000 5.300000 4.400000 \n"
            " 13 0.220000\n 8 6\n 14 0.000000 0\n"
            " 10 5.000000 0.100000 5.000000 0.100000 210 \xAE"
            "P\xAF\n"
            " 31\n");
}

TEST_F(PlotTest, HorizontalLoadArrowFollowsTheXDirection) {
  begin(0, 0, 20, 20);
  OliPlotLoadArrowHorizontal(5, 5, 4, "H");
  EXPECT_EQ(out.take(),
            " 30\n 4 2\n 38 0   0\n 20  55\n"
            " 1  5.600000 5.000000 9.000000 5.000000\n"
            " 18 3 5.000000 5.000000 5.600000 5.300000 5.600000 4.700000 \n"
            " 13 0.220000\n 8 6\n 14 0.000000 0\n"
            " 10 9.900000 5.000000 9.900000 5.000000 226 \xAE"
            "H\xAF\n"
            " 31\n");
  // x runs to the left: the tail stays right of the tip on the page.
  begin(20, 0, 0, 20);
  OliPlotLoadArrowHorizontal(5, 5, 4, "H");
  const auto lines = plottest::lines(out.take());
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[4], " 1  4.400000 5.000000 1.000000 5.000000");
}

}  // namespace
