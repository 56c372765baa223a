// Picture buttons, text buttons, rollovers and tooltips of the widget kit,
// with the hover function called at mouse positions set by the test.
#include <gtest/gtest.h>

#include <QImage>

#include <sys/stat.h>

#include <string>

#include "host_colour.h"
#include "sheet_fixture.h"
#include "test_support.h"
#include "widget_buttons.h"
#include "widget_fields.h"

namespace {

using sheettest::items;
using sheettest::recorded_with;
using sheettest::SheetTest;

// An area (100, 100) - (500, 400) registered with the kit under an escape
// area, the sheet not moved: an area point (x, y) lies on the screen at
// (100 + x, 100 + y).
class WidgetButtons : public SheetTest {
 protected:
  void SetUp() override {
    SheetTest::SetUp();
    a = Create_Scrollable_View_Area(100, 100, 500, 400, 0, 0);
    escape = Add_Escape_Area_to_PS(100, 100, 500, 400, 3, 77);
    // Selecting comes after registering because the selection looks up the area's registration. dx
    // and dy are handed over by address, so they are members that live as long as the fixture.
    Register_Widget_Area(escape, a, 100, 100, 500, 400, &dx, &dy);
    Select_Widget_Area(a);
  }
  // The hover function takes no arguments and reads the mouse from M_XPOS and M_YPOS, so both are
  // set in screen coordinates before the call.
  void hover_at(int x, int y) {
    M_XPOS = 100 + x;
    M_YPOS = 100 + y;
    Widget_Hover_Function();
  }
  int a = -1, escape = 0;
  int dx = 0, dy = 0;
};

// Lines count from 0, so index 4 holds "5", and the lines "6" and "7" are dropped. The second
// tooltip becomes entry 1 without another widget being added; its 150 characters split into 99 +
// 51.
TEST_F(WidgetButtons, ATooltipKeepsFiveLinesAndSplitsLongLinesAfter99Characters) {
  int on = 1;
  Add_Widget_Radio(50, 113, "R", 1, &on, &on);
  Add_Widget_Tooltip("1\n2\n3\n4\n5\n6\n7", 0, 0);
  ASSERT_EQ(Widget_Tooltip_Count(), 1);
  EXPECT_EQ(Widget_Tooltip_Line_Count(0), 5);
  EXPECT_STREQ(Widget_Tooltip_Line(0, 4), "5");
  const std::string long_line(150, 'x');
  Add_Widget_Tooltip(long_line.c_str(), 0, 0);
  ASSERT_EQ(Widget_Tooltip_Line_Count(1), 2);
  EXPECT_EQ(std::string(Widget_Tooltip_Line(1, 0)).size(), 99u);
  EXPECT_EQ(std::string(Widget_Tooltip_Line(1, 1)).size(), 51u);
}

// The tooltip belongs to the widget added just before it. The last argument of the radio button is
// its activity, the one before it the selection, so only off and on differ here. Selecting even
// the same area again empties the tooltip list, so tooltips have to be added after the selection.
TEST_F(WidgetButtons, AnInactiveWidgetGetsNoTooltipAndSelectingTheAreaDropsThem) {
  int selection = 1, off = 0;
  Add_Widget_Radio(50, 113, "R", 1, &selection, &off);
  Add_Widget_Tooltip("Hinweis", 0, 0);
  EXPECT_EQ(Widget_Tooltip_Count(), 0);
  int on = 1;
  Add_Widget_Radio(50, 113, "R", 1, &selection, &on);
  Add_Widget_Tooltip("Hinweis", 0, 0);
  EXPECT_EQ(Widget_Tooltip_Count(), 1);
  Select_Widget_Area(a);
  EXPECT_EQ(Widget_Tooltip_Count(), 0);
}

TEST_F(WidgetButtons, ATooltipAboveItsWidgetEndsFivePixelsOverIt) {
  int on = 1;
  // The radio button's rectangle: x 50 .. 81 ("R" 11 + 20), y 100 .. 118.
  Add_Widget_Radio(50, 113, "R", 1, &on, &on);
  Add_Widget_Tooltip("Hi", 0, 0);
  // Recording covers the hover call alone, so the first saved rectangle is the tooltip's.
  platform::set_px_recording(true);
  hover_at(60, 110);
  platform::set_px_recording(false);
  EXPECT_EQ(Widget_Tooltip_Shown(), 1);
  // Width 6 + 16 + 3 = 25, height 18; left edge at the middle x 65; bottom
  // at area y 95.
  const auto saved = recorded_with("Save_Screen_Rectangle");
  ASSERT_FALSE(saved.empty());
  // Screen values are area values plus 100: left 100 + 65 = 165, right 165 + 25 = 190, bottom 100
  // + 95 = 195, top 195 - 18 = 177. The 95 is the radio button's top, 100, less the five pixels.
  EXPECT_EQ(saved[0], "Save_Screen_Rectangle 165 177 190 195");
  hover_at(0, 300);
  EXPECT_EQ(Widget_Tooltip_Shown(), 0);
}

TEST_F(WidgetButtons, MovingOntoAnotherWidgetKeepsTheFirstTooltipUntilLeavingBoth) {
  int on = 1;
  Add_Widget_Radio(50, 113, "R", 1, &on, &on);
  Add_Widget_Tooltip("erster", 1, 0);
  // The first rectangle ends at x 81, so this one adjoins it and the mouse can cross over without
  // touching free ground.
  Add_Widget_Radio(82, 113, "S", 2, &on, &on);
  Add_Widget_Tooltip("zweiter", 1, 0);
  // The area is painted before the picture is taken, so the later comparisons differ by the
  // tooltip alone.
  Show_View_Area(a);
  const QImage before = platform::sheet_image();
  hover_at(60, 110);
  ASSERT_EQ(Widget_Tooltip_Shown(), 1);
  // Without this check the final comparison would also pass if no tooltip had ever been painted.
  EXPECT_NE(platform::sheet_image(), before);
  platform::clear_recorded();
  platform::set_px_recording(true);
  hover_at(90, 110);  // the second widget
  platform::set_px_recording(false);
  // A new tooltip would first save the screen under it; no such record means the first one stayed
  // untouched.
  EXPECT_TRUE(recorded_with("Save_Screen_Rectangle").empty());
  EXPECT_EQ(Widget_Tooltip_Shown(), 1);
  hover_at(300, 300);
  EXPECT_EQ(Widget_Tooltip_Shown(), 0);
  EXPECT_EQ(platform::sheet_image(), before);  // the pixels under it are back
}

// The mouse stands at (60, 110), a point inside the radio button that shows a tooltip in the tests
// above. The escape area's activity of -1 is therefore what holds it back.
TEST_F(WidgetButtons, NoTooltipWhileTheAreasEscapeAreaIsInactive) {
  int on = 1;
  Add_Widget_Radio(50, 113, "R", 1, &on, &on);
  Add_Widget_Tooltip("Hi", 0, 0);
  Change_Activity_PS(escape, -1);
  hover_at(60, 110);
  EXPECT_EQ(Widget_Tooltip_Shown(), 0);
}

// Alignment code 4 puts the middle at x 50. Both ends count, so 1 to 100 are 100 pixels, and the
// right edge is the left plus 99. The caption's x is then 1 + 40 = 41 and its y 40 + 14 = 54.
TEST_F(WidgetButtons, ATextButtonOfWidth100CentredAt50SpansOneTo100) {
  int chosen = 0;
  void* target = nullptr;
  Add_Framed_Text_Button(a, 50, 40, 100, 0, 4, BLACK_CI, BLACK_CI, 0, "OK", &chosen, &target, 1);
  const auto lines = items(a, VA_LINE);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0]->x, 1);
  EXPECT_EQ(lines[0]->right, 100);
  EXPECT_EQ(lines[0]->y, 40);
  EXPECT_EQ(lines[1]->bottom, 58);
  // The caption centred: (99 - (16 + 3)) / 2 = 40 from the left edge, 14 below the top.
  EXPECT_EQ(items(a, VA_TEXT).back()->x, 41);
  EXPECT_EQ(items(a, VA_TEXT).back()->y, 54);
  EXPECT_EQ(items(a, VA_SELECT_AREA).size(), 1u);
  EXPECT_EQ(Widget_Rollover_Count(), 1);
}

TEST_F(WidgetButtons, WithoutARegisteredAreaTextButtonsAndRolloversAddNothing) {
  Unregister_Widget_Area();
  // The selection is repeated so that the kit looks for the registration again and finds none.
  Select_Widget_Area(a);
  const int before = sheettest::count_items(a);
  Add_Text_Button(a, 50, 40, 100, 0, 0, "Text", nullptr, nullptr, 1);
  Add_Rollover_Picture(a, 10, 10, 20, 20, 0, 0, "a.bmp", "b.bmp", "c.bmp", "d.bmp", WHITE_CI, nullptr, nullptr, 1);
  EXPECT_EQ(sheettest::count_items(a), before);
  EXPECT_EQ(Widget_Rollover_Count(), 0);
}

TEST_F(WidgetButtons, LeavingARolloverPictureRedrawsItsNormalPictureAndAFramedButtonTheScreen) {
  Add_Rollover_Picture(a, 10, 10, 20, 40, 0, 0, "Normal.bmp", "Grau.bmp", "Hell.bmp", "GrauHell.bmp", WHITE_CI, nullptr,
                       nullptr, 1);
  Add_Framed_Text_Button(a, 200, 10, 80, 0, 0, BLACK_CI, BLACK_CI, 0, "Knopf", nullptr, nullptr, 1);
  platform::set_px_recording(true);
  hover_at(20, 20);
  EXPECT_FALSE(recorded_with("pxDrawTransparentDIB Hell.bmp").empty());
  // Clearing between the steps lets each check see the records of one mouse move only.
  platform::clear_recorded();
  hover_at(300, 300);
  EXPECT_FALSE(recorded_with("pxDrawTransparentDIB Normal.bmp").empty());
  platform::clear_recorded();
  hover_at(220, 20);  // the framed button: its caption in bold
  EXPECT_EQ(recorded_with("pxText").size(), 2u);
  platform::clear_recorded();
  hover_at(300, 300);
  platform::set_px_recording(false);
  // A framed button has no picture to draw again, so leaving it puts back the saved screen; the
  // next check makes sure that no picture is drawn instead.
  EXPECT_FALSE(recorded_with("Restore_Screen_Rectangle").empty());
  EXPECT_TRUE(recorded_with("pxDrawTransparentDIB").empty());
}

TEST_F(WidgetButtons, TheComponentImportButtonIsGreyWithoutTheInternalForcesTool) {
  // EXEC points to an empty folder, so the tool is not found until the test writes it there.
  zqtest::ScratchDir exec;
  zqtest::EnvGuard guard("EXEC", exec.path().c_str());
  int clicked = 0, on = 1;
  const int w = Add_Component_Import_Button(10, 40, nullptr, 5, &clicked, &on);
  const int grey = Nearest_RGB_Color(198, 195, 198);
  for (View_Area_Item* t : items(a, VA_TEXT)) EXPECT_EQ(t->colour, grey) << t->text;
  // The button is inactive although on is 1, so the missing tool outweighs the caller's activity.
  EXPECT_EQ(*items(a, VA_BITMAP_BUTTON)[0]->activity, 0);
  EXPECT_GT(w, 0);
  // Installed: the labels in the text colour and the product picture.
  exec.write("Quarnix.exe", "#!/bin/sh\n");
  ASSERT_EQ(chmod(exec.file("Quarnix.exe").c_str(), 0755), 0);
  Select_Widget_Area(a);
  // The grey items of the first call must go, or index 0 below would still find them.
  Clear_View_Area(a);
  Add_Component_Import_Button(10, 40, nullptr, 5, &clicked, &on);
  EXPECT_EQ(items(a, VA_TEXT)[0]->colour, BLACK_CI);
  EXPECT_EQ(std::string(items(a, VA_BITMAP)[0]->text), "SniZQ.bmp");
  EXPECT_EQ(*items(a, VA_BITMAP_BUTTON)[0]->activity, 1);
}

TEST_F(WidgetButtons, PictureSelectionsStartByTheirAlignment) {
  int data = 0;
  void* target = nullptr;
  // The size is given as height 20, then width 25. The half width 12.5 is cut to 12, unlike the
  // labels' rounding, so the picture runs from 88 to 88 + 25 = 113.
  Add_Picture_Select(a, 100, 50, 20, 25, 0, 4, "Bild.bmp", nullptr, WHITE_CI, &data, &target, 1);
  EXPECT_EQ(items(a, VA_BITMAP)[0]->x, 88);  // 100 - trunc(12.5)
  EXPECT_EQ(items(a, VA_SELECT_AREA)[0]->right, 113);
}

}  // namespace
