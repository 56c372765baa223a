// Line loads at scale 1. The family draws (x, y) at (x, -y) with one interval
// per 200 units: the line (0, 0)-(400, 0) has n = 2, d = 200, stations at
// x = 0, 200, 400; its arrows have open heads of length 0.35 times their
// own length and half width 0.1 d = 20.
#include <string>

#include "composite_fixture.h"
#include "plot_composites.h"

using plottest::lines;
using plottest::PlotTest;
using plottest::without_negative_zero;

namespace {

// An open arrow of the family pointing down the page at x, from y 50 to 0.
std::string arrow_down(const std::string& x, const std::string& left, const std::string& right) {
  return " 30\n 1  " + x + " 0.000000 " + x + " 50.000000\n 1  " + x + " 0.000000 " + left + " 17.500000\n 1  " + x +
         " 0.000000 " + right + " 17.500000\n 31\n";
}

TEST_F(PlotTest, LineLoadYOnAFourHundredLine) {
  begin(-100, -100, 500, 500);
  // q1 = q2 = 50: load line at 50, three arrows of length 50 with heads
  // 17.5 long and 20 to either side.
  OliPlotLineLoadY(0, 0, 400, 0, 50, 50);
  EXPECT_EQ(without_negative_zero(out.take()),
            " 1  0.000000 0.000000 400.000000 0.000000\n"
            " 1  0.000000 50.000000 400.000000 50.000000\n" +
                arrow_down("0.000000", "-20.000000", "20.000000") +
                arrow_down("200.000000", "180.000000", "220.000000") +
                arrow_down("400.000000", "380.000000", "420.000000"));
}

TEST_F(PlotTest, LineLoadAlongTheLine) {
  begin(-100, -100, 500, 500);
  // q1 = 10, q2 = -10: q_0 = 10 points from x 0 to 200; q_1 = 0 (not above
  // 0) from 400 back to 200. Arrows of length d = 200, heads 70 long.
  OliPlotLineLoadAlong(0, 0, 400, 0, 10, -10);
  EXPECT_EQ(without_negative_zero(out.take()),
            " 1  0.000000 0.000000 400.000000 0.000000\n"
            " 30\n"
            " 1  200.000000 0.000000 0.000000 0.000000\n"
            " 1  200.000000 0.000000 130.000000 -20.000000\n"
            " 1  200.000000 0.000000 130.000000 20.000000\n"
            " 31\n"
            " 30\n"
            " 1  200.000000 0.000000 400.000000 0.000000\n"
            " 1  200.000000 0.000000 270.000000 20.000000\n"
            " 1  200.000000 0.000000 270.000000 -20.000000\n"
            " 31\n");
  // No load: the member line only.
  OliPlotLineLoadAlong(0, 0, 400, 0, 0, 0);
  EXPECT_EQ(out.take(), " 1  0.000000 0.000000 400.000000 0.000000\n");
}

TEST_F(PlotTest, LineLoadFamilyOnShortLinesAndZeroOrdinates) {
  begin(-100, -100, 500, 500);
  // A line of 100 units still gets one interval: arrows at both ends.
  OliPlotLineLoadX(0, 0, 0, 100, 10, 10);
  const auto short_line = lines(without_negative_zero(out.take()));
  ASSERT_EQ(short_line.size(), 2u + 2u * 5u);
  EXPECT_EQ(short_line[0], " 1  0.000000 0.000000 0.000000 -100.000000");  // drawn at (x, -y)
  EXPECT_EQ(short_line[1], " 1  -10.000000 0.000000 -10.000000 -100.000000");
  // At an ordinate of 0 the shaft has length 0 and the head lines 0.1 d.
  OliPlotLineLoadNormal(0, 0, 400, 0, 0, 0);
  const auto zero = lines(without_negative_zero(out.take()));
  ASSERT_GE(zero.size(), 7u);
  EXPECT_EQ(zero[3], " 1  0.000000 0.000000 0.000000 0.000000");
  EXPECT_EQ(zero[4], " 1  0.000000 0.000000 0.000000 -20.000000");
  EXPECT_EQ(zero[5], " 1  0.000000 0.000000 0.000000 20.000000");
}

// A filled vertical arrow of the uniform load (q 10, head 1.5 long, 0.75 to
// either side) with its empty label 1.5 above its tail.
std::string uniform_arrow(const std::string& x, const std::string& left, const std::string& right) {
  return " 30\n 20  55\n 1  " + x + " 1.500000 " + x + " 10.000000\n 18 3 " + x + " 0.000000 " + left + " 1.500000 " +
         right + " 1.500000 \n 13 0.300000\n 8 6\n 14 0.000000 0\n 10 " + x + " 11.500000 " + x +
         " 11.500000 202 \xAE\xAF\n 31\n";
}

TEST_F(PlotTest, UniformLoadRunsFromTheFirstPointWhenXFalls) {
  begin(-10, -10, 110, 110);
  // x2 < x1: 5 * 1 * (-100) + 0.0001 gives a negative count, so n = 2; the
  // arrows stand at x = 100, 50, 0. The label box 0.75 * 1 * 0.3 wide and
  // 1.3 * 0.3 high about (50, 5).
  OliPlotLineLoadUniform(100, 0, 0, 0, 10, 0.3, "q");
  EXPECT_EQ(without_negative_zero(out.take()), " 30\n 4 2\n 38 0   0\n 20  55\n 13 0.300000\n 8 6\n" +
                                                   uniform_arrow("100.000000", "99.250000", "100.750000") +
                                                   uniform_arrow("50.000000", "49.250000", "50.750000") +
                                                   uniform_arrow("0.000000", "-0.750000", "0.750000") +
                                                   " 1  100.000000 0.000000 0.000000 0.000000\n"
                                                   " 1  100.000000 10.000000 0.000000 10.000000\n"
                                                   " 20  0\n"
                                                   " 24  49.887500 5.195000 50.112500 4.805000\n"
                                                   " 14 0.000000 0\n"
                                                   " 10 50.000000 5.000000 50.000000 5.000000 210 \xAE"
                                                   "q\xAF\n"
                                                   " 31\n");
  // An upright line draws nothing.
  OliPlotLineLoadUniform(5, 0, 5.000001, 100, 10, 0.3, "q");
  EXPECT_EQ(out.take(), "");
}

TEST_F(PlotTest, LinearLoadWithEqualOrdinatesLabelsTheMiddleOfTheBand) {
  begin(-10, -10, 110, 110);
  // q1 = q2 = 10: the box about (50, 5) as for the uniform load; 0.5 * 100
  // gives 50 intervals, 51 arrows.
  OliPlotLineLoadLinear(0, 0, 100, 0, 10, 10, 0.3, "q");
  const std::string text = out.take();
  EXPECT_NE(text.find(" 24  49.887500 5.195000 50.112500 4.805000\n"), std::string::npos);
  EXPECT_NE(text.find(" 1  0.000000 10.000000 100.000000 10.000000\n"), std::string::npos);
  size_t arrows = 0;
  for (const auto& line : lines(text))
    if (line.substr(0, 6) == " 18 3 ") ++arrows;
  EXPECT_EQ(arrows, 51u);
  // From 0 to 20: the arrows grow by 20/50 from one to the next.
  OliPlotLineLoadLinear(0, 0, 100, 0, 0, 20, 0.3, "q");
  const auto grow = lines(without_negative_zero(out.take()));
  EXPECT_EQ(grow[13], " 1  2.000000 0.060000 2.000000 0.400000");  // the second arrow, 0.4 long
}

TEST_F(PlotTest, LinearLoadKeepsItsSideWhenYRunsDown) {
  // y runs down the window: every ordinate is turned over, the arrows and
  // the load line alike, so the load stays above the member on the page.
  begin(-10, 110, 110, -10);
  OliPlotLineLoadLinear(0, 0, 100, 0, 10, 10, 0.3, "q");
  const std::string text = out.take();
  EXPECT_NE(text.find(" 1  0.000000 -10.000000 100.000000 -10.000000\n"), std::string::npos);
  EXPECT_NE(text.find(" 1  0.000000 -1.500000 0.000000 -10.000000\n"), std::string::npos);
}

}  // namespace
