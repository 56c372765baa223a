// The widget kit's base: the width rules, labels, the area registration and
// the level colours. Widths are counted in the stand-in's fixed-pitch fonts:
// 8 px a character in the normal font 4096, 5 in the secondary font 4098,
// 6 in the small font 4099.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "host_colour.h"
#include "message_output.h"
#include "pixel_surface.h"
#include "sheet_fixture.h"
#include "widget_kit_p.h"

namespace {

using sheettest::items;
using sheettest::SheetTest;

class WidgetKit : public SheetTest {};

int escaped_width(const std::string& text) {
  Pop_RFont(4096);
  const int w = Escaped_Text_Width(text.c_str());
  Push_RFont();
  return w;
}

TEST_F(WidgetKit, ACaptionReservesItsWidthAndThreePixelsAndTwoMoreWithAStyle) {
  EXPECT_EQ(Widget_Text_Width("", 4096), 0);
  EXPECT_EQ(Widget_Text_Width("", 4096 | 0x20000), 2);
  EXPECT_EQ(Widget_Text_Width("a", 4096), 8 + 3);
  EXPECT_EQ(Widget_Text_Width("abc", 4096 | 0x10000), 24 + 2 + 3);
  EXPECT_EQ(Widget_Text_Width("abc", 4098), 15 + 3);  // measured without the style bits, in the secondary font
}

TEST_F(WidgetKit, AColumnIsAsWideAsItsWidestCaptionCutToEightPixelsPlus33) {
  // Seven characters of the small font with style 1: 7 x 6 + 2 + 3 = 47,
  // cut to 40, plus 33 = 73.
  const char texts[3][10] = {"ab", "abcdefg", "abc"};
  EXPECT_EQ(Widget_Column_Width(&texts[0][0], 10, 3, 4099 | 0x10000), 73);
  EXPECT_EQ(Widget_Column_Width(&texts[0][0], 10, 0, 4096), 33);
}

TEST_F(WidgetKit, EscapedTextsAreMeasuredByTheirPlainPartsColourTextsAndBoldSegments) {
  // "ab", a colour segment "12 word" closed by an escape, then "cd": 2 + 4 + 2 characters.
  EXPECT_EQ(escaped_width("ab\xCE"
                          "C12 word\xCE"
                          "rcd"),
            8 * 8);
  // Ending in the escape and one letter: the text stops after the segment.
  EXPECT_EQ(escaped_width("ab\xCE"
                          "Bxyz\xCE"
                          "r"),
            5 * 8);
  // A bold segment of one character adds nothing, one of two counts.
  EXPECT_EQ(escaped_width("ab\xCE"
                          "Bx\xCE"
                          "rcd"),
            4 * 8);
  EXPECT_EQ(escaped_width("ab\xCE"
                          "bxy\xCE"
                          "rcd"),
            6 * 8);
  // A colour segment without text after the blank adds nothing.
  EXPECT_EQ(escaped_width("ab\xCE"
                          "C12 \xCE"
                          "rcd"),
            4 * 8);
}

TEST_F(WidgetKit, AlignedLabelsMoveByTheAlignmentRule) {
  const int a = area();
  Set_Widget_Font(4099);  // "ab": 12 px, reserved 15
  EXPECT_EQ(Add_Aligned_Widget_Label(100, 50, "ab", 2, 4, nullptr), 15);
  EXPECT_EQ(items(a, VA_TEXT).back()->x, 100 - 8);  // 15 x 0.5 rounded half away from zero
  Add_Aligned_Widget_Label(100, 50, "ab", 0, 1, nullptr);
  EXPECT_EQ(items(a, VA_TEXT).back()->x, 100 - 15);
  EXPECT_EQ(items(a, VA_TEXT).back()->y, 59);  // code 0: y names the top
  Add_Aligned_Widget_Label(100, 50, "ab", 4, 0, nullptr);
  EXPECT_EQ(items(a, VA_TEXT).back()->y, 55);
}

TEST_F(WidgetKit, UnitLabelsPutTheUnitOnePixelRightAndLowerInTheSecondaryFont) {
  const int a = area();
  // "f" 8 + 3 = 11; unit "ck" 10 + 3 + 1 = 14.
  EXPECT_EQ(Add_Unit_Label(20, 40, "f", "ck", nullptr), 11 + 14);
  const auto texts = items(a, VA_TEXT);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1]->x, 20 + 11 + 1);
  EXPECT_EQ(texts[1]->y, 41);
  EXPECT_EQ(texts[1]->font_flags, 4098);
  // An exponent stands 5 px higher, one pixel back over the unit's gap.
  EXPECT_EQ(Add_Unit_Exponent_Label(20, 80, "A", "cm", "2", nullptr), 11 + 14 + 8 - 1);
  EXPECT_EQ(items(a, VA_TEXT).back()->x, 20 + 25 - 1);
  EXPECT_EQ(items(a, VA_TEXT).back()->y, 75);
}

TEST_F(WidgetKit, LabelsWithoutAnAreaAddNothingAndInactiveOnesAreGrey) {
  Select_Widget_Area(-1);
  EXPECT_EQ(Add_Widget_Label(10, 10, "Text", nullptr), 0);
  EXPECT_EQ(Add_Unit_Label(10, 10, "f", "ck", nullptr), 0);
  const int a = area();
  const int inactive = 0;
  Add_Widget_Label(10, 20, "Text", &inactive);
  EXPECT_EQ(items(a, VA_TEXT).back()->colour, Nearest_RGB_Color(198, 195, 198));
  Add_Shadowed_Widget_Label(10, 40, "Text", nullptr);
  EXPECT_EQ(items(a, VA_TEXT).back()->right, 2);  // text style 2
}

TEST_F(WidgetKit, ASelectedAreaWithoutRegistrationKeepsItsPositionUnknown) {
  const int a = area();
  Select_Widget_Area(a);
  EXPECT_EQ(widget_kit::kit().area_left, -1000);
  EXPECT_EQ(widget_kit::kit().area_top, -1000);
  int sx = 0, sy = 0;
  Register_Widget_Area(7, a, 100, 110, 500, 400, &sx, &sy);
  Select_Widget_Area(a);
  EXPECT_EQ(widget_kit::kit().area_left, 100);
  EXPECT_EQ(widget_kit::kit().area_top, 110);
  EXPECT_EQ(widget_kit::kit().hover_element, 7);
}

TEST_F(WidgetKit, TwentyRegistrationsAtMostAndTheLastOneOffSwitchesTheHoverFunctionOff) {
  EXPECT_EQ(Call_Allways_Function_Active(), 0);
  for (int i = 0; i < 21; ++i) Register_Widget_Area(1, 0, 0, 0, 10, 10, nullptr, nullptr);
  EXPECT_EQ(Widget_Area_Count(), 20);
  EXPECT_EQ(Call_Allways_Function_Active(), 1);
  for (int i = 0; i < 19; ++i) Unregister_Widget_Area();
  EXPECT_EQ(Call_Allways_Function_Active(), 1);
  Unregister_Widget_Area();
  EXPECT_EQ(Call_Allways_Function_Active(), 0);
  Unregister_Widget_Area();  // an empty table: nothing
  EXPECT_EQ(Widget_Area_Count(), 0);
}

// The centred label finds its area's registration by the area index, not at
// the area's position in the table.
TEST_F(WidgetKit, ACentredLabelStandsOnTheMiddleOfItsOwnAreasRegistration) {
  int a = -1;
  for (int i = 0; i < 6; ++i) a = Create_Scrollable_View_Area(10, 10, 60, 60, 0, 0);
  ASSERT_EQ(a, 5);
  Register_Widget_Area(1, 2, 0, 0, 1000, 50, nullptr, nullptr);  // another area first
  Register_Widget_Area(2, 5, 100, 10, 300, 60, nullptr, nullptr);
  Select_Widget_Area(5);
  // Middle (100 + 300) / 2 = 200; "abcd" reserves 35, half of it 18.
  EXPECT_EQ(Add_Centred_Widget_Label(30, "abcd", nullptr), 35);
  EXPECT_EQ(items(5, VA_TEXT).back()->x, 200 - 18);
}

TEST_F(WidgetKit, ASelectableLabelGetsASelectionAreaWhileActive) {
  const int a = area();
  void* chosen = nullptr;
  int data = 0;
  const int w = Add_Selectable_Widget_Label(20, 40, "Link", &data, &chosen, nullptr);
  const auto areas = items(a, VA_SELECT_AREA);
  ASSERT_EQ(areas.size(), 1u);
  EXPECT_EQ(areas[0]->x, 20);
  EXPECT_EQ(areas[0]->y, 30);
  EXPECT_EQ(areas[0]->right, 20 + w);
  EXPECT_EQ(areas[0]->aux, 18);  // the hand cursor
  const int off = 0;
  Add_Selectable_Widget_Label(20, 60, "Link", &data, &chosen, &off);
  EXPECT_EQ(items(a, VA_SELECT_AREA).size(), 1u);
}

TEST_F(WidgetKit, LevelColoursStepAtTheBasePlusOneAndTwoSteps) {
  Reset_Level_Thresholds();
  Reset_Level_Colours();
  EXPECT_EQ(Level_Colour_A(29), BLACK_CI);
  EXPECT_EQ(Level_Colour_A(30), Nearest_Color_Index(132, 97, 66));
  EXPECT_EQ(Level_Colour_A(50), Nearest_Color_Index(64, 128, 192));
  EXPECT_EQ(Level_Colour_B(50), Nearest_Color_Index(0, 0, 150));
  EXPECT_EQ(Level_Threshold(2), 50);
  Set_Level_Colour_A(7, 123);  // beyond 2: entry 2
  EXPECT_EQ(Level_Colour_A(60), 123);
  Reset_Level_Colours();
}

// The message output's screen mode draws through the kit's labels and
// rectangles into the selected area.
TEST_F(WidgetKit, TheScreenModeOfTheMessageOutputDrawsWithTheKit) {
  const int a = area();
  Set_Message_Mode(MESSAGE_MODE_SCREEN);
  Output_Message("Hinweis im Blatt");
  Set_Message_Mode(MESSAGE_MODE_HOST);
  const auto texts = items(a, VA_TEXT);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_STREQ(texts[0]->text, "Hinweis im Blatt");
  EXPECT_EQ(texts[0]->x, 15);
  EXPECT_EQ(Get_Widget_Font(), 4096);  // the kit's state is left as it was
}

}  // namespace
