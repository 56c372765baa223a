// Plot symbols, technical symbols, edge hatching and leader labels at scale 1.
#include <cmath>

#include "composite_fixture.h"
#include "plot_composites.h"

using plottest::lines;
using plottest::MemStream;
using plottest::PlotTest;
using plottest::texts_of;
using plottest::without_negative_zero;

namespace {

void no_header(FILE*, const char*, double, double, double, double) {}

// A block with the plot-viewer file open on `ent`; the ids start at 1.
class SymbolEntityTest : public PlotTest {
 protected:
  void open(double x1, double y1, double x2, double y2) {
    begin(x1, y1, x2, y2);
    OliPlotEntityOpen(ent.file(), x1, y1, x2, y2, 1.0, 0.0, nullptr, no_header);
    ent.take();
    OliPlotState.element_id = 1;
    OliPlotState.point_id = 1;
  }
  void TearDown() override {
    OliPlotEntityFile = nullptr;
    PlotTest::TearDown();
  }
  MemStream ent;
};

TEST_F(PlotTest, SymbolTypesTwoAndEight) {
  begin(-20, -20, 20, 20);
  // Type 2 of size 10: the hexagon with corners 0.433 * 10 across and
  // 10/4 up and down, top and bottom at 10/2; the cross reaches 0.8 * 10.
  OliPlotSymbol(2, 10, 0, 0, 0);
  EXPECT_EQ(without_negative_zero(out.take()),
            " 30\n 6 0.020000\n 20  43\n"
            " 18 6 4.330000 -2.500000 0.000000 -5.000000 -4.330000 -2.500000 -4.330000 2.500000 0.000000 5.000000 "
            "4.330000 2.500000 \n"
            " 6 0.015000\n 38 0   0\n"
            " 1  -8.000000 0.000000 8.000000 0.000000\n"
            " 1  0.000000 -8.000000 0.000000 8.000000\n"
            " 31\n");
  OliPlotSymbol(8, 10, 0, 0, 0);
  EXPECT_EQ(out.take(), " 30\n 6 0.020000\n 31\n");
}

TEST_F(PlotTest, SymbolsInAMirroredWindow) {
  // y runs down: type 0 puts colour 1 on the lower band and 19 on the upper
  // one; type 4 turns its hook downwards.
  begin(-20, 20, 20, -20);
  OliPlotSymbol(0, 8, 0, 0, 0);
  const std::vector<std::string> all = lines(out.take());
  std::vector<std::string> colours;
  for (const auto& line : all)
    if (line.substr(0, 4) == " 20 ") colours.push_back(line);
  EXPECT_EQ(colours, (std::vector<std::string>{" 20  1", " 20  1", " 20  11", " 20  19"}));
  OliPlotSymbol(4, 4, 0, 0, 10);
  const std::string hook = out.take();
  // (x + w + s/4, y - s/4) to (x + w + H, y - H), then on to y - 0.38 s.
  EXPECT_NE(hook.find(" 1  11.000000 -1.000000 12.000000 -2.000000\n"), std::string::npos) << hook;
  EXPECT_NE(hook.find(" 1  12.000000 -2.000000 12.480000 -1.520000\n"), std::string::npos) << hook;
}

TEST_F(SymbolEntityTest, EdgeHatchWithTheViewerFileOpen) {
  open(-5, -5, 15, 15);
  // The edge (0, 0)-(10, 0), side 1: the strip above, strokes of
  // (1.41 sin(-pi/4), 1.41 cos(-pi/4)) = (-0.997021, 0.997021) from
  // (0, 0), (1, 0), ... (10, 0) into the viewer file only.
  OliPlotEdgeHatch(0, 0, 10, 0, 1, 1);
  EXPECT_EQ(without_negative_zero(out.take()),
            " 30\n 6 0.000000\n 38 2 0.01 0.55 0\n 20  45\n"
            " 1  0.000000 0.000000 10.000000 0.000000\n"
            " 1  10.000000 1.000000 0.000000 1.000000\n"
            " 18 4 0.000000 0.000000 10.000000 0.000000 10.000000 1.000000 0.000000 1.000000 \n"
            " 31\n");
  std::string expected =
      "-line @1 ( @1 0.000000 0.000000 ) #2 0 0 1 0.0\n-point @2 10.000000 0.000000\n"
      "-line @2 ( @3 10.000000 1.000000 ) #4 0 0 1 0.0\n-point @4 0.000000 1.000000\n";
  for (int k = 0; k <= 10; ++k) {
    char stroke[160];
    std::snprintf(stroke, sizeof stroke,
                  "-line @%d ( @%d %d.000000 0.000000 ) #%d 0 0 1 0.0\n-point @%d %.6f 0.997021\n", 3 + k, 5 + 2 * k, k,
                  6 + 2 * k, 6 + 2 * k, k - 0.997021);
    expected += stroke;
  }
  EXPECT_EQ(ent.take(), expected);
  EXPECT_EQ(OliPlotState.element_id, 14);
  EXPECT_EQ(OliPlotState.point_id, 27);
}

TEST_F(PlotTest, EdgeHatchWithTheViewerFileClosed) {
  begin(-5, -5, 15, 15);
  OliPlotEdgeHatch(0, 0, 10, 0, 1, 1);
  EXPECT_EQ(out.take(),
            " 30\n 6 0.000000\n 38 2 0.01 0.55 0\n 20  45\n"
            " 1  0.000000 0.000000 10.000000 0.000000\n"
            " 1  10.000000 1.000000 0.000000 1.000000\n"
            " 18 4 0.000000 0.000000 10.000000 0.000000 10.000000 1.000000 0.000000 1.000000 \n"
            " 31\n");
  // Side 0 of an upright edge running up: the strip on its left.
  OliPlotEdgeHatch(0, 0, 0, 10, 1, 0);
  EXPECT_NE(without_negative_zero(out.take()).find(" 1  -1.000000 10.000000 -1.000000 0.000000\n"), std::string::npos);
}

TEST_F(PlotTest, EdgeHatchOnASlopedEdgeLiesParallelToIt) {
  begin(-5, -5, 15, 15);
  // The edge (0, 0)-(4, 3), 5 long, nearest the x axis: side 1 lies above,
  // at 2 along the left normal (-3/5, 4/5).
  OliPlotEdgeHatch(0, 0, 4, 3, 2, 1);
  EXPECT_NE(out.take().find(" 1  2.800000 4.600000 -1.200000 1.600000\n"), std::string::npos);
}

TEST_F(PlotTest, LeaderLabels) {
  begin(-5, -5, 15, 15);
  // "AB  " counts as "AB": the shelf 0.25 * 3 long; the knee (2, 3) is
  // nearer to (0, 0) than the shelf end, so the leader ends there and the
  // label starts 0.15 after it (v 2, k 3: 225), 0.05 above the shelf.
  OliPlotLeaderLabel(0, 0, 2, 3, 0.25, "%s", "AB  ");
  EXPECT_EQ(out.take(),
            " 30\n 4 1\n 38 0   0\n"
            " 1  0.000000 0.000000 2.000000 3.000000\n"
            " 1  2.000000 3.000000 2.750000 3.000000\n"
            " 14 0.000000 0\n"
            " 10 2.150000 3.050000 2.150000 3.050000 225 \xAE"
            "AB\xAF\n"
            " 31\n");
  // From the right the shelf end is nearer: the label ends before it (228).
  OliPlotLeaderLabel(10, 3, 2, 3, 0.25, "%d%%", 5);
  EXPECT_EQ(out.take(),
            " 30\n 4 1\n 38 0   0\n"
            " 1  10.000000 3.000000 2.750000 3.000000\n"
            " 1  2.000000 3.000000 2.750000 3.000000\n"
            " 14 0.000000 0\n"
            " 10 2.600000 3.050000 2.600000 3.050000 228 \xAE"
            "5%\xAF\n"
            " 31\n");
  // Formatted once into at most 255 characters.
  const std::string long_label(300, 'x');
  OliPlotLeaderLabel(0, 0, 2, 3, 0.25, "%s", long_label.c_str());
  EXPECT_EQ(texts_of(out.take(), " 10 "), std::vector<std::string>{std::string(255, 'x')});
  // A formatted per-cent sign is written as it is.
  OliPlotLeaderMark(0, 0, 2, 3, 1, 0.25, "%s", "a%d");
  const std::string mark = out.take();
  EXPECT_EQ(texts_of(mark, " 10 "), std::vector<std::string>{"a%d"});
  // No mark: colour index 1 and command 4 with 2, no triangle.
  EXPECT_NE(mark.find(" 20  1\n 4 2\n 31\n"), std::string::npos) << mark;
  EXPECT_EQ(mark.find(" 18 "), std::string::npos);
  OliPlotLeaderMark(0, 0, 2, 3, 0, 0.25, "%s", "a");
  const std::string with_mark = out.take();
  EXPECT_NE(with_mark.find(" 18 3 "), std::string::npos);
  EXPECT_NE(with_mark.find(" 4 2\n 1  "), std::string::npos);
}

TEST_F(PlotTest, DoubleArrowLeavesAGapForItsText) {
  begin(-5, -5, 15, 15);
  // No upper text: a gap of 4 * 0.25 / 4 = 0.0625 per character on each side
  // of the middle; heads 0.35 long at +-0.314159 rad.
  OliPlotDoubleArrowLabelled(0, 0, 10, 0, "", "ABCD");
  EXPECT_EQ(without_negative_zero(out.take()),
            " 30\n 6 0.017000\n"
            " 1  0.000000 0.000000 4.750000 0.000000\n"
            " 1  5.250000 0.000000 10.000000 0.000000\n"
            " 1  0.332870 0.108156 0.000000 0.000000\n"
            " 1  0.332870 -0.108156 0.000000 0.000000\n"
            " 1  9.667130 -0.108156 10.000000 0.000000\n"
            " 1  9.667130 0.108156 10.000000 0.000000\n"
            " 13 0.250000\n"
            " 14 0.000000 0\n"
            " 10 5.000000 0.200000 5.000000 0.200000 210 \xAE\xAF\n"
            " 14 0.000000 0\n"
            " 10 5.000000 0.000000 5.000000 0.000000 210 \xAE"
            "ABCD\xAF\n"
            " 31\n");
}

TEST_F(PlotTest, RebarLabelAndSectionLine) {
  begin(-50, -50, 50, 50);
  OliPlotRebarLabel(0, 0, 4, 0, 0.1, 2, 4, 15, 13.4, 0.03, 2, 1);    // 4 long: nothing
  OliPlotRebarLabel(0, 0, 40, 0, 0.1, 3, 4, 15, 13.4, 0.03, 2, 1);   // no grade 3
  OliPlotRebarLabel(0, 0, 40, 0, 0.1, 2, 10, 15, 13.4, 0.03, 2, 1);  // no diameter 10
  EXPECT_EQ(out.take(), "");
  // Diameter index 4 is 16 mm; texts across the bar at 1.6 e, 4.8 e, -1.6 e
  // and -4 e; the picture 8.48 e left of and 1.3 e above the diameter text.
  OliPlotRebarLabel(0, 0, 40, 0, 0.1, 2, 4, 15, 13.4, 0.03, 2, 1);
  const std::string text = without_negative_zero(out.take());
  EXPECT_EQ(texts_of(text, " 10 "),
            (std::vector<std::string>{"13.40 cm\xFD", "   16/15.0", "C=3cm V=2", "BSt 500S Nr. 1"}));
  EXPECT_NE(text.find(" 27 19.2 0.6 %FONT%\\DURCHM.OCM\n 14 0.000000 0\n 10 20.000000 0.480000 "), std::string::npos)
      << text;
  // Without texts a section line is its dash-dot line alone.
  OliPlotSectionLine(0, 0, 10, 0, 1, nullptr, nullptr);
  EXPECT_EQ(out.take(),
            " 30\n 6 0.025000\n 38 4 0.2 0.07 0.008 0.07 0\n"
            " 1  0.000000 0.000000 10.000000 0.000000\n"
            " 20  64\n 38 0   0\n 13 0.250000\n 8 6\n 31\n");
}

TEST_F(PlotTest, LabelledArrowWithoutColourHasNoHead) {
  begin(-5, -5, 15, 15);
  OliPlotSetColourFlag(0);
  // Page length 2: shaft to 1.8, tick 0.4 across, text at 2.4.
  OliPlotArrowLabelled(0, 0, 2, 0, "N");
  EXPECT_EQ(without_negative_zero(out.take()),
            " 30\n 4 4\n 38 0   0\n 20  0\n 13 0.500000\n 8 6\n"
            " 1  0.000000 0.000000 1.800000 0.000000\n"
            " 14 0.000000 0\n"
            " 10 2.400000 0.000000 2.400000 0.000000 210 \xAE"
            "N\xAF\n"
            " 1  0.000000 -0.200000 0.000000 0.200000\n"
            " 31\n");
}

TEST_F(PlotTest, SupportBaseLineLiesBelowTheTriangleInEveryWindow) {
  // Upwards: the triangle's base 0.15 below the tip, the base line 0.19.
  begin(-5, -5, 15, 15);
  OliPlotSupportSymbol(5, 5, 0, 1, 0, 1, 1);
  EXPECT_NE(out.take().find(" 1  5.080000 4.810000 4.920000 4.810000\n"), std::string::npos);
  // y runs down: the triangle turns over to stay below the tip on the page,
  // and its base line with it, 0.19 beyond the tip.
  begin(-5, 15, 15, -5);
  OliPlotSupportSymbol(5, 5, 0, 1, 0, 1, 1);
  EXPECT_NE(out.take().find(" 1  5.080000 5.190000 4.920000 5.190000\n"), std::string::npos);
}

TEST_F(SymbolEntityTest, BoldTextIsOneGroupOfFourCopies) {
  open(-5, -5, 15, 15);
  OliPlotBoldText(1, 2, "T");
  EXPECT_EQ(out.take(),
            " 2 1.000000 2.000000 \xAET\xAF\n"
            " 2 1.010000 2.000000 \xAET\xAF\n"
            " 2 1.000000 2.010000 \xAET\xAF\n"
            " 2 1.010000 2.010000 \xAET\xAF\n");
  const auto records = lines(ent.take());
  ASSERT_EQ(records.size(), 10u);
  EXPECT_EQ(records.front(), "-opengroup");
  EXPECT_EQ(records[1], "-text / 1 2 0 2 1 7 1.000000 2.000000 0. 1.2 0. 0.");
  EXPECT_EQ(records.back(), "-closegroup");
}

}  // namespace
