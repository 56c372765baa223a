// Member diagrams, charts and curve blocks.
#include <cmath>

#include "composite_fixture.h"
#include "olve.h"
#include "plot_composites.h"

using plottest::lines;
using plottest::PlotTest;
using plottest::texts_of;
using plottest::without_negative_zero;

namespace {

class MemberDiagramTest : public PlotTest {
 protected:
  void SetUp() override {
    PlotTest::SetUp();
    begin(-5, -10, 20, 10);
    // The member (0, 0)-(10, 0) with stations 0, 5, 10; values drawn to the
    // right of the line (down), one world unit per value unit.
    OliMemberDiagramInit(&d, 3);
    d.x2 = 10;
    const double stations[3] = {0, 5, 10};
    for (int i = 0; i < 3; ++i) d.stations[i] = stations[i];
  }
  void TearDown() override {
    OliMemberDiagramFree(&d);
    PlotTest::TearDown();
  }
  OLI_MEMBER_DIAGRAM d;
};

TEST_F(MemberDiagramTest, TurningPointGetsItsLabelAndSignMark) {
  // Values 1, 3, 2: the differences +2, -1 (and -1 repeated at the end)
  // change sign at the middle station, which gets a label and a "+" mark.
  // Value ends at y = -v, labels 0.3 further out.
  d.values[0] = 1, d.values[1] = 3, d.values[2] = 2;
  OliMemberDiagramWrite(&d);
  const std::string text = without_negative_zero(out.take());
  const auto all = lines(text);
  ASSERT_GE(all.size(), 9u);
  EXPECT_EQ(all[0], " 38 0   0");
  EXPECT_EQ(all[1], " 4 1");
  EXPECT_EQ(all[2], " 20  11");
  EXPECT_EQ(all[3],
            " 18 5 0.000000 -1.000000 5.000000 -3.000000 10.000000 -2.000000 10.000000 0.000000 0.000000 0.000000 ");
  EXPECT_EQ(all[8], " 1  0.000000 -1.000000 0.000000 0.000000");  // the polygon closed
  EXPECT_EQ(all[9], " 1  0.000000 0.000000 0.000000 -1.000000");  // the first ordinate
  EXPECT_EQ(all[10],
            " 9 0.000000 -1.300000 0.000000 -1.300000 210 \xAE"
            "1.00\xAF");
  EXPECT_EQ(texts_of(text, " 9 "), (std::vector<std::string>{"1.00", "3.00", "+", "2.00"}));
  // The mark at the middle of the ordinate (5, -1.5): a cleared dot and a
  // circle of 0.25 around the sign.
  EXPECT_NE(text.find(" 20  0\n 18 32 5.125000 -1.500000 "), std::string::npos);
  EXPECT_NE(text.find(" 9 5.000000 -1.500000 5.000000 -1.500000 210 \xAE+\xAF"), std::string::npos);
  // Then the member line and the dashed line 0.1 beside it (to the right).
  EXPECT_NE(text.find(" 38 0   0\n 4 3\n 1  0.000000 0.000000 10.000000 0.000000\n"
                      " 4 1\n 38 2 0.1 0.1 0\n 1  0.000000 -0.100000 10.000000 -0.100000\n"),
            std::string::npos);
}

TEST_F(MemberDiagramTest, StationBeyondTheLineAndShortLines) {
  d.stations[2] = 15;  // beyond the length 10: drawn at the end
  d.values[0] = d.values[1] = d.values[2] = 2;
  d.offset_line = 0;
  d.side = 0;  // to the left: up
  OliMemberDiagramWrite(&d);
  const std::string text = out.take();
  EXPECT_NE(text.find(" 1  10.000000 0.000000 10.000000 2.000000\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("15.000000"), std::string::npos);
  // Equal values: labels at the ends only, above the value ends.
  EXPECT_EQ(texts_of(text, " 9 "), (std::vector<std::string>{"2.00", "2.00"}));
  EXPECT_NE(text.find(" 9 0.000000 2.300000"), std::string::npos);
  // A station that is no number draws nothing (not at the end of the line).
  d.stations[1] = std::nan("");
  OliMemberDiagramWrite(&d);
  EXPECT_EQ(out.take(), "");
  d.stations[1] = 5;
  // A member of 0.09 cm on the page draws nothing.
  d.x2 = 0.09;
  OliMemberDiagramWrite(&d);
  EXPECT_EQ(out.take(), "");
}

TEST_F(MemberDiagramTest, CopyResizesAndFrees) {
  d.values[1] = 7;
  OLI_MEMBER_DIAGRAM c;
  OliMemberDiagramInit(&c, 1);
  OliMemberDiagramCopy(&c, &d);
  ASSERT_EQ(c.count, 3);
  EXPECT_EQ(c.values[1], 7.0);
  EXPECT_EQ(c.stations[2], 10.0);
  EXPECT_NE(c.values, d.values);
  OLI_MEMBER_DIAGRAM empty;
  OliMemberDiagramInit(&empty, 0);
  OliMemberDiagramCopy(&c, &empty);
  EXPECT_EQ(c.count, 0);
  EXPECT_EQ(c.values, nullptr);
  OliMemberDiagramFree(&c);
  OliMemberDiagramFree(&empty);
}

TEST_F(PlotTest, ChartWithTitlesAndNoTicks) {
  OLI_CHART c;
  OliChartInit(&c);
  std::snprintf(c.x_title, sizeof c.x_title, "x");
  std::snprintf(c.y_title, sizeof c.y_title, "y");
  // 5 x 5 cm with margins of 0.5: 4 cm for 100 units, 0.04 cm per unit;
  // the window -12.5 .. 112.5 each way, 0.1 cm = 2.5 units.
  EXPECT_EQ(OliChartBegin(out.file(), &c), 0);
  EXPECT_EQ(out.take(),
            "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n"
            "-0.500000 4.500000 -0.500000 4.500000\n"
            " 13 0.250000\n 16 2.000000\n 38 0   0\n"
            " 1  0.000000 0.000000 4.000000 0.000000\n"
            " 18 3 4.200000 0.000000 4.000000 -0.100000 4.000000 0.100000 \n"
            " 14 0.000000 0\n"
            " 10 4.300000 0.000000 4.300000 0.000000 209 \xAE"
            "x\xAF\n"
            " 4 2\n 13 0.250000\n 38 0   0\n"
            " 1  0.000000 0.000000 0.000000 4.000000\n"
            " 18 3 0.000000 4.200000 -0.100000 4.000000 0.100000 4.000000 \n"
            " 14 0.000000 0\n"
            " 10 0.000000 4.250000 0.000000 4.250000 226 \xAE"
            "y\xAF\n");
  OliChartEnd();
  EXPECT_EQ(out.take(), " -1\n");
}

TEST_F(PlotTest, DescendingChartKeepsItsMarginsOutsideTheValues) {
  // x descending: the window runs from x to + left margin (112.5) to x from
  // - right margin (-12.5); the x title stands right-aligned (k 1: 212).
  OLI_CHART c;
  OliChartInit(&c);
  c.x_orientation = 3;
  EXPECT_EQ(OliChartBegin(out.file(), &c), 0);
  const auto all = lines(out.take());
  EXPECT_EQ(all[4], "4.500000 -0.500000 -0.500000 4.500000");
  EXPECT_EQ(all[11], " 10 4.300000 0.000000 4.300000 0.000000 212 \xAE\xAF");
}

TEST_F(PlotTest, ChartRefusedForAnEmptyRange) {
  OLI_CHART c;
  OliChartInit(&c);
  c.x_to = c.x_from;
  EXPECT_EQ(OliChartBegin(out.file(), &c), 1);
  OliChartEnd();
  const double xs[2] = {0, 1}, ys[2] = {0, 1};
  OliPlotCurveBlock(out.file(), 2, xs, ys, 1, 0, 4, 4);  // off with the chart
  EXPECT_EQ(out.take(), "");
  OliChartInit(&c);
  EXPECT_EQ(OliChartBegin(out.file(), &c), 0);  // on again
  out.take();
  OliChartEnd();
  EXPECT_EQ(out.take(), " -1\n");
}

TEST_F(PlotTest, ChartTickDecimals) {
  struct Case {
    double to, step;
    std::vector<std::string> labels;  // after the x title
  };
  // Below 0.1: two decimals; below 1: one; else none; more when the step
  // needs them (0.25 read 0.2, 0.5, 0.8 with one). No tick at 0 or at the end.
  const Case cases[] = {{0.2, 0.05, {"0.05", "0.10", "0.15"}},
                        {2, 0.5, {"0.5", "1.0", "1.5"}},
                        {10, 2, {"2", "4", "6", "8"}},
                        {1, 0.25, {"0.25", "0.50", "0.75"}},
                        {5, 1.5, {"1.5", "3.0", "4.5"}}};
  for (const Case& k : cases) {
    OLI_CHART c;
    OliChartInit(&c);
    c.x_to = k.to;
    c.x_step = k.step;
    ASSERT_EQ(OliChartBegin(out.file(), &c), 0);
    std::vector<std::string> texts = texts_of(out.take(), " 10 ");
    ASSERT_EQ(texts.size(), k.labels.size() + 2);  // the two (empty) titles
    EXPECT_EQ(std::vector<std::string>(texts.begin() + 1, texts.end() - 1), k.labels);
  }
}

TEST_F(PlotTest, CurveBlockAndItsEmptyRange) {
  // x 0..2 on 4 cm: 2 cm per unit; y 0..2 on 2 cm: 1 cm per unit; the
  // window 1 cm around.
  const double xs[3] = {0, 1, 2}, ys[3] = {0, 2, 1};
  OliPlotCurveBlock(out.file(), 3, xs, ys, 1, 0, 4, 2);
  EXPECT_EQ(out.take(),
            "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n"
            "-1.000000 5.000000 -1.000000 3.000000\n"
            " 1  0.000000 0.000000 4.000000 0.000000\n"
            " 1  0.000000 0.000000 0.000000 2.000000\n"
            " 1  0.000000 0.000000 2.000000 2.000000\n"
            " 1  2.000000 2.000000 4.000000 1.000000\n"
            " -1\n");
  // All x values 0: no scale, nothing written.
  const double zero[3] = {0, 0, 0};
  OliPlotCurveBlock(out.file(), 3, zero, ys, 1, 0, 4, 2);
  EXPECT_EQ(out.take(), "");
  // Flags 0 and 1 exchange the window ends.
  OliPlotCurveBlock(out.file(), 3, xs, ys, 0, 1, 4, 2);
  EXPECT_EQ(lines(out.take())[4], "5.000000 -1.000000 3.000000 -1.000000");
}

}  // namespace
