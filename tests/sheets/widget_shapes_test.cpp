// The widget transform and its shapes: points, rounding, lines, rectangles,
// circles, arcs, disks, filled polygons and dimension lines.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <cmath>
#include <numbers>

#include "host_colour.h"
#include "sheet_fixture.h"
#include "widget_shapes.h"

namespace {

using sheettest::items;
using sheettest::SheetTest;

class WidgetShapes : public SheetTest {
 protected:
  // The transform and the line switch are shared state that outlasts a test. They go back to no
  // offset, no turn, scale 1 and lines on, so that the next test does not inherit them.
  void TearDown() override {
    Set_Widget_Transform(0, 0, 0, 1);
    Set_Widget_Lines(1);
    SheetTest::TearDown();
  }
};

// With y growing downwards, a positive quarter turn takes (10, 0) to (0, -10), which is up on the
// screen. Both calls change the point in place, so the second starts from the first one's result.
// The tolerance is needed because the cosine of a rounded pi / 2 is not exactly 0.
TEST_F(WidgetShapes, AQuarterTurnTakesTheXAxisUpAndBack) {
  Set_Widget_Transform(0, 0, std::numbers::pi / 2, 1);
  double x = 10, y = 0;
  Transform_Widget_Point(&x, &y);
  EXPECT_NEAR(x, 0.0, 1e-12);
  EXPECT_NEAR(y, -10.0, 1e-12);
  Untransform_Widget_Point(&x, &y);
  EXPECT_NEAR(x, 10.0, 1e-12);
  EXPECT_NEAR(y, 0.0, 1e-12);
  // Scale and offset: X = 2 x - 5.
  Set_Widget_Transform(5, 1, 0, 2);
  // The offset is subtracted after scaling: 2 x 10 - 5 = 15 and 2 x 3 - 1 = 5. In a distance the
  // offset cancels out, which leaves 2 x 5 = 10.
  x = 10, y = 3;
  Transform_Widget_Point(&x, &y);
  EXPECT_DOUBLE_EQ(x, 15.0);
  EXPECT_DOUBLE_EQ(y, 5.0);
  EXPECT_DOUBLE_EQ(Transformed_Distance(0, 0, 3, 4), 10.0);
}

// The values at exactly one half show the rule: 2.5 becomes 3, -2.5 becomes -3 and -10.5 becomes
// -11, while 10.4 falls to 10. With the switch at 0 the frame adds no lines, so their number stays
// 1, but the filled rectangle is still added.
TEST_F(WidgetShapes, ShapesRoundHalfAwayFromZeroAndLinesFollowTheirSwitch) {
  const int a = area();
  Add_Widget_Line(2.5, -2.5, 10.4, -10.5);
  const auto lines = items(a, VA_LINE);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->x, 3);
  EXPECT_EQ(lines[0]->y, -3);
  EXPECT_EQ(lines[0]->right, 10);
  EXPECT_EQ(lines[0]->bottom, -11);
  Set_Widget_Lines(0);
  Draw_Widget_Frame(0, 0, 10, 10);
  Add_Widget_Rect(0, 0, 10, 10);
  EXPECT_EQ(items(a, VA_LINE).size(), 1u);
  EXPECT_EQ(items(a, VA_RECT).size(), 1u);
}

TEST_F(WidgetShapes, ARotatedRectangleStaysParallelToTheScreen) {
  const int a = area();
  Set_Widget_Transform(0, 0, std::numbers::pi / 2, 1);
  // (10, 0) -> (0, -10); (20, 5) -> (5, -20).
  Add_Widget_Rect(10, 0, 20, 5);
  // The turn swaps which corner is the upper one, so the item holds the smaller coordinates as its
  // top left: y -20 before -10.
  const auto r = items(a, VA_RECT).back();
  EXPECT_EQ(r->x, 0);
  EXPECT_EQ(r->y, -20);
  EXPECT_EQ(r->right, 5);
  EXPECT_EQ(r->bottom, -10);
}

TEST_F(WidgetShapes, ACircleIsSeventyTwoLinesFromFiveDegreeSteps) {
  const int a = area();
  Add_Widget_Circle(0, 0, 10);
  const auto lines = items(a, VA_LINE);
  ASSERT_EQ(lines.size(), 72u);
  // 10 cos 5° = 9.96 and 10 sin 5° = 0.87, rounded.
  EXPECT_EQ(lines[0]->x, 10);
  EXPECT_EQ(lines[0]->y, 0);
  EXPECT_EQ(lines[0]->right, 10);
  EXPECT_EQ(lines[0]->bottom, 1);
  EXPECT_EQ(lines[71]->right, 10);  // the last back to the first point
  EXPECT_EQ(lines[71]->bottom, 0);
}

// The single segment runs from 0° to 5°, and none follows from there to 10°. An end angle below
// the start adds nothing, so the count stays 1.
TEST_F(WidgetShapes, AnArcOfTenDegreesIsOneSegmentAndABackwardArcNone) {
  const int a = area();
  Add_Widget_Arc(0, 0, 100, 0.0, 10.0 * std::numbers::pi / 180.0);
  ASSERT_EQ(items(a, VA_LINE).size(), 1u);
  EXPECT_EQ(items(a, VA_LINE)[0]->right, 100);  // 100 cos 5° = 99.62
  EXPECT_EQ(items(a, VA_LINE)[0]->bottom, 9);   // 100 sin 5° = 8.72
  Add_Widget_Arc(0, 0, 100, 1.0, 0.5);
  EXPECT_EQ(items(a, VA_LINE).size(), 1u);
}

TEST_F(WidgetShapes, ADiskOfRadiusFiveIsSixteenRectangles) {
  const int a = area();
  Add_Widget_Disk(50, 50, 5);
  EXPECT_EQ(items(a, VA_RECT).size(), 16u);  // theta = k pi/32, k = 0 .. 15
  Add_Widget_Disk(50, 50, 50);
  // The items of both disks add up in the area: 16 for radius 5 and 32 more for radius 50.
  EXPECT_EQ(items(a, VA_RECT).size(), 16u + 32u);
}

// The points are (0, 0) and (100, 0), so the main line runs from -5 to 105. The two cross lines
// stand on the points themselves, starting 5 above and going down to the last argument, 20.
TEST_F(WidgetShapes, AHorizontalDimensionLineReachesFivePixelsPastItsEnds) {
  const int a = area();
  Add_Widget_Dimension_Line(2, 0, 0, 100, 0, 20);
  const auto lines = items(a, VA_LINE);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]->x, -5);
  EXPECT_EQ(lines[0]->right, 105);
  EXPECT_EQ(lines[0]->y, 0);
  EXPECT_EQ(lines[1]->x, 0);
  EXPECT_EQ(lines[1]->y, -5);
  EXPECT_EQ(lines[1]->bottom, 20);
  EXPECT_EQ(lines[2]->x, 100);
  EXPECT_EQ(lines[2]->y, -5);
  EXPECT_EQ(lines[2]->bottom, 20);
}

// Each filled polygon keeps its own points: two polygons paint two shapes.
TEST_F(WidgetShapes, TwoFilledPolygonsPaintTwoDifferentShapes) {
  const int a = area();
  Set_Widget_Background_Color(Nearest_RGB_Color(200, 0, 0));
  const double left_x[3] = {10, 60, 10}, left_y[3] = {10, 10, 60};
  const double right_x[3] = {300, 350, 350}, right_y[3] = {200, 200, 250};
  Add_Widget_Polygon(3, left_x, left_y);
  Add_Widget_Polygon(3, right_x, right_y);
  // Painting starts only after both polygons are added, so points kept in one shared place would
  // show the second shape twice.
  Show_View_Area(a);
  const QImage img = platform::sheet_image();
  // Screen = area top-left (100, 100) + point; the sheet starts at (50, 50).
  auto at = [&](int x, int y) { return QColor(img.pixel(100 + x - 50, 100 + y - 50)); };
  EXPECT_EQ(at(20, 20), QColor(200, 0, 0));
  EXPECT_EQ(at(340, 230), QColor(200, 0, 0));
  // This point lies within the second triangle's bounding box but beyond its slanted side, where y
  // - 200 may not exceed x - 300: here 30 against 20, at (340, 230) 30 against 40.
  EXPECT_NE(at(320, 230), QColor(200, 0, 0));  // outside the second triangle
}

// "ab" reserves 2 x 8 + 3 = 19. The underline reaches 2 past each end, from 18 to 41, which makes
// the 4; the box's top lies 12 above the label's y, at 68.
TEST_F(WidgetShapes, UnderlinedAndBoxedLabelsReserveFourAndSixPixelsMore) {
  const int a = area();
  EXPECT_EQ(Add_Underlined_Widget_Label(20, 40, "ab", nullptr), 19 + 4);
  EXPECT_EQ(items(a, VA_LINE).back()->x, 18);
  EXPECT_EQ(items(a, VA_LINE).back()->right, 20 + 19 + 2);
  EXPECT_EQ(Add_Boxed_Widget_Label(20, 80, "ab", nullptr), 19 + 6);
  EXPECT_EQ(items(a, VA_RECT).back()->y, 68);
}

}  // namespace
