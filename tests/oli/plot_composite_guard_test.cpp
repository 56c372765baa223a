// No composite lets an infinite or undefined number onto a command line:
// with such an input, or without the scales of an open block, a composite
// writes nothing or only finite numbers.
#include <cmath>
#include <functional>
#include <limits>

#include "composite_fixture.h"
#include "plot_composites.h"

using plottest::all_finite;
using plottest::PlotTest;

namespace {

// Every composite with one bad number v in a coordinate or size.
std::vector<std::function<void(double)>> composites() {
  // A failure names its composite only by its index in this list, counted from 0, so a new entry
  // shifts the numbers after it. Each entry must also make sense for an ordinary v, because the
  // test without scales draws the whole list with 1.0.
  return {
      [](double v) { OliPlotArrowLabelled(v, 0, 2, 0, "t"); },
      [](double v) { OliPlotArrowLabelled(0, 0, 2, v, "t"); },
      [](double v) { OliPlotLevelMark(0, v, 1, "a", "b", 1, 1); },
      [](double v) { OliPlotLevelTriangle(0, 0, "a", 1, v); },
      [](double v) { OliPlotGroundLevelMark(v, 0, "a", 1); },
      [](double v) { OliPlotSupportSymbol(0, 0, v, 1, 1, 1, 1); },
      [](double v) { OliPlotFixedEndHatch(0, 0, 0, v); },
      [](double v) { OliPlotDoubleArrowLabelled(0, 0, v, 0, "", "g"); },
      [](double v) { OliPlotRebarLabel(0, 0, 40, 0, 0.1, 1, 2, v, 1, 0.03, 2, 1); },
      [](double v) { OliPlotSectionLine(0, 0, 10, v, 1, "A", "A"); },
      [](double v) { OliPlotBoldText(v, 0, "b"); },
      [](double v) { OliPlotArrow(0, 0, v, 4, 1, 1, 2); },
      [](double v) { OliPlotArrowLabel(0, 0, 1, v, 1, 1, 2, 0.3, "l"); },
      [](double v) { OliPlotArrowBetween(0, 0, v, 4, 1, 1, 0); },
      [](double v) { OliPlotMomentArrow(0, 0, 5, 0, v, 1, 1, 0, 0.3, "m"); },
      [](double v) { OliPlotLoadArrowVertical(0, 0, v, "p"); },
      [](double v) { OliPlotLoadArrowHorizontal(v, 0, 4, "p"); },
      [](double v) { OliPlotLineLoadUniform(0, 0, 10, 0, v, 0.3, "q"); },
      [](double v) { OliPlotLineLoadLinear(0, 0, 10, 0, 1, v, 0.3, "q"); },
      [](double v) { OliPlotLineLoadAlong(0, 0, 400, v, 1, 1); },
      [](double v) { OliPlotLineLoadX(0, 0, 400, 0, v, 1); },
      [](double v) { OliPlotLineLoadY(v, 0, 400, 0, 1, 1); },
      [](double v) { OliPlotLineLoadNormal(0, 0, 400, 0, 1, v); },
      [](double v) { OliPlotSymbol(1, v, 0, 0, 1); },
      [](double v) { OliPlotEdgeHatch(0, 0, 10, 0, v, 1); },
      [](double v) { OliPlotLeaderLabel(0, 0, v, 3, 0.25, "%s", "a"); },
      [](double v) { OliPlotLeaderMark(0, 0, 2, 3, 0, v, "%s", "a"); },
      [](double v) {
        double values[3] = {1, v, 2};
        const double position[3] = {0, 1, 2};
        OliPlotValueDiagram(0, 0, 10, 10, position, values, 3, "L", "", 0.5);
      },
      [](double v) {
        double values[2] = {1, 2};
        OliPlotValueDiagramSpaced(0, 0, 10, 10, 0, v, values, 2, "L", "", 0.5);
      },
      [](double v) {
        // Two writes test two bad places one at a time, first a value and then a station. Both
        // land in the same text.
        OLI_MEMBER_DIAGRAM d;
        OliMemberDiagramInit(&d, 2);
        d.x2 = 10;
        d.stations[1] = 10;
        d.values[1] = v;
        OliMemberDiagramWrite(&d);
        // Without this reset the second write would carry two bad numbers, and a refusal could be
        // due to the value alone.
        d.values[1] = 1;
        d.stations[0] = v;
        OliMemberDiagramWrite(&d);
        OliMemberDiagramFree(&d);
      },
  };
}

TEST_F(PlotTest, NoBadNumberReachesACommandLine) {
  // 1e308 is finite, but twice it is past the largest double, about 1.8e308, so it finds results
  // that overflow although the input itself is finite.
  const double bad[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                        -std::numeric_limits<double>::infinity(), 1e308};
  for (const double v : bad) {
    begin(-50, -50, 450, 450);
    int i = 0;
    for (const auto& draw : composites()) {
      draw(v);
      // Taking the text after each draw ties it to one composite.
      const std::string text = out.take();
      EXPECT_TRUE(all_finite(text)) << "composite " << i << " with " << v << ":\n" << text;
      ++i;
    }
  }
}

// The stream is set by hand because begin would open a block. The commands do have somewhere to
// go, so an empty text means that the composites declined to draw.
TEST_F(PlotTest, WithoutScalesTheCompositesThatNeedThemDrawNothing) {
  // No block opened: the scales are 0, and page sizes have no world length.
  OliPlotFile = out.file();
  OliPlotArrowLabelled(0, 0, 2, 0, "t");
  OliPlotLevelMark(0, 0, 1, "a", "b", 1, 1);
  OliPlotDoubleArrowLabelled(0, 0, 10, 0, "u", "g");
  OliPlotSectionLine(0, 0, 10, 0, 1, "A", "A");
  OliPlotLeaderLabel(0, 0, 2, 3, 0.25, "%s", "a");
  OliPlotLineLoadUniform(0, 0, 10, 0, 1, 0.3, "q");
  EXPECT_EQ(out.take(), "");
  // The others draw at the page's origin, with finite numbers.
  for (const auto& draw : composites()) draw(1.0);
  // The input 1.0 is harmless, so an infinite or undefined number here could only come from the
  // missing scales.
  EXPECT_TRUE(all_finite(out.take()));
}

TEST_F(PlotTest, ChartAndCurveBlockRefuseBadRanges) {
  OLI_CHART c;
  OliChartInit(&c);
  c.x_to = std::numeric_limits<double>::infinity();
  EXPECT_EQ(OliChartBegin(out.file(), &c), 1);
  OliChartInit(&c);
  // The margins take 3 + 3 = 6 cm of a frame that is 5 cm wide by default.
  c.left = c.right = 3;  // margins wider than the frame
  EXPECT_EQ(OliChartBegin(out.file(), &c), 1);
  OliChartInit(&c);
  c.x_step = 1e-9;  // finer than a page can show: the axis keeps no ticks
  EXPECT_EQ(OliChartBegin(out.file(), &c), 0);
  const std::string chart = out.take();
  EXPECT_TRUE(all_finite(chart));
  // These are 4 header lines, the window and 7 lines for each axis, as in a chart without a tick
  // step. Nothing was taken after the two refusals, so the count also shows that they wrote
  // nothing.
  EXPECT_EQ(plottest::lines(chart).size(), 19u);
  const double xs[2] = {0, std::numeric_limits<double>::quiet_NaN()}, ys[2] = {0, 1};
  // A refused chart switches curve blocks off, but the last chart was accepted, so the empty text
  // is due to the NaN in xs.
  OliPlotCurveBlock(out.file(), 2, xs, ys, 1, 0, 4, 4);
  EXPECT_EQ(out.take(), "");
}

}  // namespace
