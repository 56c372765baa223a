// Dimensions, their value texts, projected chains and the axis symbol.
#include <cmath>
#include <string>

#include "plot_fixture.h"

using plottest::lines;
using plottest::PlotTest;
using plottest::texts_of;

namespace {
struct Labels {
  std::string main, second;
};
// The main text (command 10) and the raised second text (command 3).
Labels labels_of(const std::string& text) {
  Labels l;
  const auto main = texts_of(text, " 10 ");
  const auto second = texts_of(text, " 3 ");
  if (!main.empty()) l.main = main[0];
  if (!second.empty()) l.second = second[0];
  return l;
}
}  // namespace

TEST_F(PlotTest, DimensionOfTenthsLineByLine) {
  begin(0, 0, 20, 20);
  // From (0, 0) to (12.34, 0) at s = 0.1: the line runs s past each point,
  // strokes 4s up and 2s down, ticks of 1.5 * 0.4 * sqrt(2) * s * cos 45 deg
  // = 0.06 each way. Text height 2.1 s = 0.21; label 0.8 * 2s = 0.16 above the
  // middle; the second text 0.25 * 0.21 = 0.0525 higher and 0.4 * 0.21 * 2 =
  // 0.168 further along, in height 0.75 * 0.21 = 0.1575.
  EXPECT_EQ(OliPlotDimensionTenths(0, 0, 12.34, 0, 0.1, 0), 0.0);
  EXPECT_EQ(out.take(),
            " 30\n"
            " 4 1\n"
            " 38 0   0\n"
            " 1  -0.100000 0.000000 12.440000 0.000000\n"
            " 1  0.000000 0.400000 0.000000 -0.200000\n"
            " 1  12.340000 0.400000 12.340000 -0.200000\n"
            " 1  -0.060000 -0.060000 0.060000 0.060000\n"
            " 1  12.280000 -0.060000 12.400000 0.060000\n"
            " 13 0.210000\n"
            " 8 6\n"
            " 14 0.000000 0\n"
            " 10 6.170000 0.160000 6.170000 0.160000 210 \xAE"
            "12\xAF\n"
            " 13 0.157500\n"
            " 14 0.000000 0\n"
            " 3 6.338000 0.212500 \xAE"
            "3\xAF\n"
            " 31\n");
}

TEST_F(PlotTest, DimensionLabelTable) {
  begin(0, 0, 500, 500);
  struct Case {
    const char* what;
    double length;
    int kind;  // 0 tenths, 1 units of 1, 2 units of -1, 3 metres
    const char* main;
    const char* second;
  } cases[] = {
      {"tenths 12.34", 12.34, 0, "12", "3"},     {"tenths 12.0", 12.0, 0, "12", " "},
      {"units 12.3", 12.3, 1, "12", "5"},        {"units 12.8", 12.8, 1, "13", ""},
      {"units 12.2", 12.2, 1, "12", ""},         {"units 250", 250.0, 1, "2.50", ""},
      {"tenth units 12.3", 12.3, 2, "12", "3"},  {"metres 0.376", 0.376, 3, "37", "5"},
      {"metres 0.372", 0.372, 3, "37", ""},      {"metres 0.378", 0.378, 3, "38", ""},
      {"metres 1.2351", 1.2351, 3, "1.23", "5"}, {"metres 1.2376", 1.2376, 3, "1.24", ""},
  };
  for (const Case& c : cases) {
    switch (c.kind) {
      case 0:
        OliPlotDimensionTenths(0, 0, c.length, 0, 0.1, 0);
        break;
      case 1:
        OliPlotDimensionUnits(0, 0, 0, c.length, 0, 0.1, 1.0);
        break;
      case 2:
        OliPlotDimensionUnits(0, 0, 0, c.length, 0, 0.1, -1.0);
        break;
      default:
        OliPlotDimensionMetres(0, 0, c.length, 0, 0.1);
        break;
    }
    const Labels l = labels_of(out.take());
    EXPECT_EQ(l.main, c.main) << c.what;
    EXPECT_EQ(l.second, c.second) << c.what;
  }
  // Below 0.01 m the metres convention draws nothing at all.
  OliPlotDimensionMetres(0, 0, 0.005, 0, 0.1);
  EXPECT_EQ(out.take(), "");
}

TEST_F(PlotTest, ZeroLengthDimensionOnlySavesAndRestores) {
  begin(0, 0, 10, 10);
  EXPECT_EQ(OliPlotDimension(1, 1, 1, 1, 0.1, "0", "", 0, 0), 0.0);
  EXPECT_EQ(out.take(), " 30\n 31\n");
  OliPlotSetVerbose(1);
  OliPlotDimension(1, 1, 1.004, 1, 0.1, "0", "", 0, 0);
  EXPECT_EQ(out.take(), " 30\n 52\n 31\n 53\n");
  // A unit of zero counts nothing and draws nothing.
  EXPECT_EQ(OliPlotDimensionUnitsChecked(0, 0, 5, 0, 0.1, 0.0, 0), 0.0);
  EXPECT_EQ(OliPlotDimensionUnits(0, 0, 0, 5, 0, 0.1, 0.0), 0.0);
  EXPECT_EQ(out.take(), "");
}

TEST_F(PlotTest, LabelsThatDoNotFitAlternateSides) {
  begin(0, 0, 10, 10);
  // Length 1 with minLength 5: moved aside by 2.8 * 2s, then 4 * 2s, then 2.8 again.
  EXPECT_EQ(OliPlotDimension(0, 0, 1, 0, 0.1, "1", "", 5, 0), 2.0);
  EXPECT_EQ(texts_of(out.take(), " 10 0.500000 0.560000").size(), 1u);
  EXPECT_EQ(OliPlotDimension(0, 0, 1, 0, 0.1, "1", "", 5, 0), 3.2);
  EXPECT_EQ(texts_of(out.take(), " 10 0.500000 0.800000").size(), 1u);
  EXPECT_EQ(OliPlotDimension(0, 0, 1, 0, 0.1, "1", "", 5, 0), 2.0);
  out.take();
  // A label that fits resets the alternation.
  EXPECT_EQ(OliPlotDimension(0, 0, 1, 0, 0.1, "1", "", 0, 0), 0.0);
  EXPECT_EQ(OliPlotDimension(0, 0, 1, 0, 0.1, "1", "", 5, 0), 2.0);
  // A new block starts with the nearer side again.
  begin(0, 0, 10, 10);
  EXPECT_EQ(OliPlotDimension(0, 0, 1, 0, 0.1, "1", "", 5, 0), 2.0);
}

TEST_F(PlotTest, ModeTwoPutsAShortLabelAfterTheSecondPoint) {
  begin(0, 0, 100, 100);
  // 0.15 gives the main text "0" (one character): t = 0.1 * 2 * 1 / 1 = 0.2
  // exceeds the length, so the label goes after the second point:
  // x = 0.15 + 1 * 0.1, y = 0.8 * 2 * 0.1.
  OliPlotDimensionTenths(0, 0, 0.15, 0, 0.1, 2);
  EXPECT_EQ(texts_of(out.take(), " 10 0.250000 0.160000").size(), 1u);
  // A long one sits in the middle.
  OliPlotDimensionTenths(0, 0, 30, 0, 0.1, 2);
  EXPECT_EQ(texts_of(out.take(), " 10 15.000000 0.160000").size(), 1u);
  // -2 with a short one: before the first point.
  OliPlotDimensionTenths(0, 0, 0.15, 0, 0.1, -2);
  EXPECT_EQ(texts_of(out.take(), " 10 -0.100000 0.160000").size(), 1u);
}

TEST_F(PlotTest, DimensionStyles) {
  begin(0, 0, 10, 10);
  // Style 3: neither strokes nor ticks, only the dimension line.
  OliPlotSetDimensionStyle(3);
  OliPlotDimension(0, 0, 5, 0, 0.1, "5", "", 0, 0);
  std::string text = out.take();
  int line_count = 0;
  for (const std::string& l : lines(text)) line_count += l.rfind(" 1  ", 0) == 0;
  EXPECT_EQ(line_count, 1);
  // Style 8: open circles of 0.075 cm at both points.
  OliPlotSetDimensionStyle(8);
  OliPlotDimension(0, 0, 5, 0, 0.1, "5", "", 0, 0);
  text = out.take();
  EXPECT_NE(text.find(" 20  0\n 18 32 0.037500 0.000000"), std::string::npos);
  EXPECT_NE(text.find(" 18 32 5.037500 0.000000"), std::string::npos);
}

TEST_F(PlotTest, DimensionTextAngles) {
  begin(0, 0, 20, 20);
  // From (10, 0) back to (0, 0): direction pi, the text reads upside down.
  OliPlotDimension(10, 0, 0, 0, 0.1, "10", "", 0, 0);
  EXPECT_NE(out.take().find(" 14 180.000000 0\n"), std::string::npos);
  // In a window whose y descends the text turns by pi and mirrors.
  begin(0, 20, 20, 0);
  OliPlotDimension(0, 0, 10, 0, 0.1, "10", "", 0, 0);
  EXPECT_NE(out.take().find(" 14 -180.000000 0\n"), std::string::npos);
  // Rotation and text angle come back after the dimension.
  begin(0, 0, 20, 20, 1.0, 0.3);
  OliPlotDimension(0, 0, 10, 0, 0.1, "10", "", 0, 0);
  EXPECT_EQ(OliPlotState.rotation, 0.3);
  EXPECT_EQ(OliPlotState.text_angle, 0.0);
}

TEST_F(PlotTest, DimensionLabelIsOffsetSideways) {
  begin(0, 0, 20, 20);
  OliPlotDimensionLabel(0, 0, 10, 0, 2, 0.1, 0);
  // The line moves to y = 2 and runs s past both points.
  EXPECT_NE(out.take().find(" 1  -0.100000 2.000000 10.100000 2.000000\n"), std::string::npos);
}

TEST_F(PlotTest, ProjectedChainOfUnsortedPoints) {
  begin(0, 0, 100, 100);
  // Points at x = 3, 1, 2 projected onto the line y = 5 (left to right): the
  // gaps 1 -> 2 and 2 -> 3 in metres, each "1.00".
  const double x[3] = {3, 1, 2};
  const double y[3] = {0, 7, 1};
  OliPlotProjectedDimensionChain(3, x, y, 0, 5, 10, 5, 0.1);
  const std::string text = out.take();
  EXPECT_NE(text.find(" 1  0.900000 5.000000 2.100000 5.000000\n"), std::string::npos);
  EXPECT_NE(text.find(" 1  1.900000 5.000000 3.100000 5.000000\n"), std::string::npos);
  EXPECT_EQ(texts_of(text, " 10 "), (std::vector<std::string>{"1.00", "1.00"}));
  // Right to left: the same gaps in the other direction.
  OliPlotProjectedDimensionChain(3, x, y, 10, 5, 0, 5, 0.1);
  EXPECT_NE(out.take().find(" 1  3.100000 5.000000 1.900000 5.000000\n"), std::string::npos);
}

TEST_F(PlotTest, AxisCross) {
  begin(0, 0, 10, 10);
  OliPlotAxisCross(0, 0, "x", "y", 1.0, 0.0);
  // e = 1, head 0.2 long and 0.1 wide each side; labels 1.5 * 0.2 off the axis.
  EXPECT_EQ(out.take(),
            " 30\n 4 4\n 38 0   0\n 20  55\n 13 0.250000\n 8 6\n"
            " 1  0.000000 0.000000 0.900000 0.000000\n"
            " 18 3 1.000000 0.000000 0.800000 0.100000 0.800000 -0.100000 \n"
            " 9 1.000000 -0.300000 1.000000 -0.300000 210 \xAE"
            "x\xAF\n"
            " 1  0.000000 0.000000 0.000000 0.900000\n"
            " 18 3 0.000000 1.000000 -0.100000 0.800000 0.100000 0.800000 \n"
            " 9 -0.300000 1.000000 -0.300000 1.000000 210 \xAE"
            "y\xAF\n"
            " 31\n");
  // Without colours: shafts and labels, no heads.
  OliPlotSetColourFlag(0);
  OliPlotAxisCross(0, 0, "x", "y", 0.5, 0.0);
  const std::string text = out.take();
  EXPECT_EQ(text.find(" 18 "), std::string::npos);
  EXPECT_NE(text.find(" 13 0.187500\n"), std::string::npos);
  EXPECT_EQ(texts_of(text, " 9 ").size(), 2u);
}
