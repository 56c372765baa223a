// Value boxes outside a form sheet (no bindings), the framed label, the
// symbol column headers, the program hints panel and the framed text box.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <string>

#include "codepage.h"
#include "hints_panel.h"
#include "host_colour.h"
#include "message_output.h"
#include "pixel_draw.h"
#include "sheet_fixture.h"
#include "symbol_header.h"
#include "text_box.h"
#include "value_boxes.h"

namespace {

using namespace std::string_literals;
using sheettest::items;
using sheettest::recorded_with;
using sheettest::SheetTest;

// Draws boxes, labels, headers and panels into a view area and checks the returned widths and the
// items left in its list, where the newest item is the last. Messages and pixel calls are checked
// through the recorded lines instead. The widgets go to the currently selected widget area, so a
// test must create or select one first; deselecting it shows what they return without a target.
// The hints panel is also run through a click and a refill.
class ValueBoxes : public SheetTest {};

TEST_F(ValueBoxes, ABoxForCCharactersIsC8Plus15WideAndNothingWithoutAnArea) {
  const int a = area();
  double v = 1.5;
  // Six characters give 8 x 6 + 15 = 63. The number starts 7 px inside the box, at x 17, and its
  // format is built from the 6 characters and 2 decimals.
  EXPECT_EQ(Add_Value_Box(10, 30, &v, 6, 2, nullptr), 63);
  const auto f = items(a, VA_FLOAT).back();
  EXPECT_EQ(f->x, 17);
  EXPECT_STREQ(f->text, "%6.2f");
  EXPECT_EQ(Add_Value_Box(10, 30, &v, 0, 2, nullptr), 0);
  Select_Widget_Area(-1);
  EXPECT_EQ(Add_Value_Box(10, 30, &v, 6, 2, nullptr), 0);
}

TEST_F(ValueBoxes, AReadOnlyBoxStandsOnGreyInALighterText) {
  const int a = area();
  double v = 1.5;
  const int read_only = -1;
  Add_Value_Box(10, 30, &v, 4, 1, &read_only);
  const auto r = items(a, VA_RECT).back();
  EXPECT_EQ(r->colour, Nearest_RGB_Color(220, 220, 220));
  EXPECT_EQ(r->x, 10);
  EXPECT_EQ(r->y, 17);
  // The right edge is inclusive: four characters make 8 x 4 + 15 = 47 px, from 10 to 56.
  EXPECT_EQ(r->right, 10 + 47 - 1);
  EXPECT_EQ(r->bottom, 35);
  EXPECT_EQ(items(a, VA_FLOAT).back()->colour, ShadeColourIndex(BLACK_CI, 40.0));
  // The caller's -1 is not handed on; the item sees an activity of 0.
  EXPECT_EQ(*items(a, VA_FLOAT).back()->activity, 0);
}

TEST_F(ValueBoxes, ALimitedBoxHoldsItsValueAndHintsOnlyBeyondItsDecimals) {
  area();
  // Routes the messages to the host, where they are recorded; the hint checks below depend on it.
  Set_Message_Mode(MESSAGE_MODE_HOST);
  double v = 50.004;
  Add_Limited_Value_Box(10, 30, &v, 1.0, 8, 2, 0.0, 50.0, "Breite", nullptr);
  // 50.004 shows as 50.00 at two decimals, so it is set to the limit without a hint. 50.006 would
  // show as 50.01 and does give one.
  EXPECT_DOUBLE_EQ(v, 50.0);
  EXPECT_TRUE(recorded_with("PrintMessage").empty());
  v = 50.006;
  Add_Limited_Value_Box(10, 30, &v, 1.0, 8, 2, 0.0, 50.0, "Breite", nullptr);
  EXPECT_DOUBLE_EQ(v, 50.0);
  const auto hints = recorded_with("PrintMessage");
  ASSERT_EQ(hints.size(), 1u);
  EXPECT_EQ(hints[0], "PrintMessage HINWEIS: Breite darf den Wert 50.00 nicht "s + "überschreiten."_dos);
  v = -1.0;
  Add_Limited_Value_Box(10, 30, &v, 1.0, 8, 2, 0.0, 50.0, "Breite", nullptr);
  EXPECT_DOUBLE_EQ(v, 0.0);
  EXPECT_NE(recorded_with("PrintMessage").back().find("0.00 nicht unterschreiten"), std::string::npos);
}

TEST_F(ValueBoxes, LabelledBoxesCountTheirGapsAndUnits) {
  area();
  double v = 2.0;
  // "L" 11, 3, box 4 characters 47, 3, unit "m": 5 + 3 + 1 = 9.
  EXPECT_EQ(Add_Labelled_Value_Box(10, 30, "L", &v, 4, 1, "m", nullptr), 11 + 3 + 47 + 3 + 9);
  Select_Widget_Area(-1);
  // Without an area the text, box and unit count nothing, but the two gaps of 3 px remain.
  EXPECT_EQ(Add_Labelled_Value_Box(10, 30, "L", &v, 4, 1, "m", nullptr), 6);
}

TEST_F(ValueBoxes, AFramedLabelReservesItsShadowedTextAndTheFrame) {
  const int a = area();
  EXPECT_EQ(Add_Framed_Label(10, 30, "ab", nullptr), 16 + 5 + 6);
  EXPECT_EQ(items(a, VA_TEXT).back()->right, 2);
  // An empty label returns 8, not the 5 + 6 = 11 that are added to a text.
  EXPECT_EQ(Add_Framed_Label(10, 60, "", nullptr), 8);
}

TEST_F(ValueBoxes, ASymbolHeaderHasRoomForTheColumnsItWasMadeFor) {
  area();
  SYMBOL_HEADER header{};
  Init_Symbol_Header(&header, 3);
  for (int i = 0; i < 3; ++i) ASSERT_NE(Add_Symbol_Column(&header, "Faktor", "k", "mod", "-", 6, 63, 5), nullptr);
  // Each column takes its width of 63 plus the gap of 5, after a left margin of 8: 8 + 3 x 68 =
  // 212.
  EXPECT_EQ(Symbol_Header_Width(&header), 8 + 3 * 68);
  EXPECT_EQ(header.columns[1].x, 8 + 68);
  testing::internal::CaptureStdout();
  // The header has a fixed capacity of three. A fourth column gives a null pointer and a message
  // on stdout, and the count stays 3, so callers must check the result.
  EXPECT_EQ(Add_Symbol_Column(&header, "Faktor", "k", "def", "-", 6, 63, 5), nullptr);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("nicht angelegt"), std::string::npos);
  EXPECT_EQ(header.count, 3);
  Free_Symbol_Header(&header);
  EXPECT_EQ(header.columns, nullptr);
}

TEST_F(ValueBoxes, AHeaderWithoutUnitsDrawsItsSymbols15PxLower) {
  const int a = area();
  SYMBOL_HEADER header{};
  Init_Symbol_Header(&header, 2);
  Add_Symbol_Column(&header, "", "A", "", "", 6, 63, 5);
  Add_Symbol_Column(&header, "", "B", "", "", 6, 63, 5);
  Draw_Symbol_Header(0, 100, &header);
  const auto texts = items(a, VA_TEXT);
  // The empty descriptions, indices and units leave no text items, just the two symbols.
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0]->y, 100 - 16);
  const int before = sheettest::count_items(a);
  Draw_Symbol_Legend(0, 200, header.count, header.columns);  // no descriptions
  EXPECT_EQ(sheettest::count_items(a), before);
  Free_Symbol_Header(&header);
}

std::string texts_of(int a) {
  std::string all;
  // The bar after each text marks the item borders, so a search can check that separate items
  // follow one another in the expected order.
  for (View_Area_Item* t : items(a, VA_TEXT)) all += std::string(t->text) + "|";
  return all;
}

TEST_F(ValueBoxes, TheHintsPanelCountsTheHintsSwitchedOff) {
  const int a = Create_Scrollable_View_Area(100, 100, 500, 420, 0, 0);
  int switches[4] = {1, 1, 1, 1};
  Add_Program_Hints_Panel(a, switches, 400);
  EXPECT_NE(texts_of(a).find("Programmhinweisen ist|keiner|deaktiviert."), std::string::npos) << texts_of(a);
  auto button = items(a, VA_BITMAP_BUTTON).back();
  EXPECT_STREQ(button->text2, "0 Hinweis wieder aktivieren");
  EXPECT_EQ(*button->activity, 0);

  // A 0 marks a hint as switched off. The panel counts the zeros and picks singular or plural
  // wording from that count; with none, the button is inactive.
  switches[2] = 0;
  Clear_View_Area(a);
  Add_Program_Hints_Panel(a, switches, 400);
  EXPECT_NE(texts_of(a).find("ist|einer|"), std::string::npos);
  EXPECT_STREQ(items(a, VA_BITMAP_BUTTON).back()->text2, "1 Hinweis wieder aktivieren");

  switches[0] = switches[1] = 0;
  Clear_View_Area(a);
  Add_Program_Hints_Panel(a, switches, 400);
  EXPECT_NE(texts_of(a).find("sind|drei|"), std::string::npos);
  // Fetched again because clearing the area discarded the item the old pointer referred to.
  button = items(a, VA_BITMAP_BUTTON).back();
  EXPECT_STREQ(button->text2, "3 Hinweise wieder aktivieren");
  EXPECT_EQ(*button->activity, 1);
  // A click on the button (x (400 - 212) / 2 = 94, y 130), then the next fill.
  M_XPOS = 100 + 94 + 50;
  M_YPOS = 100 + 130 + 10;
  M_LEFT = 1;
  // The press is given in screen pixels, the release in sheet pixels. The sheet starts at (50,
  // 50), so screen x 244 is sheet x 194.
  platform::script_release(50 + 94 + 50, 50 + 130 + 10);
  EXPECT_EQ(Edit_View_Area(a), 1);
  Clear_View_Area(a);
  // The click alone is not the end of it: this refill must come before the switches are read. It
  // sets the three zeros back to 1, which makes the sum 4.
  Add_Program_Hints_Panel(a, switches, 400);
  EXPECT_EQ(switches[0] + switches[1] + switches[2] + switches[3], 4);
  EXPECT_NE(texts_of(a).find("keiner"), std::string::npos);
}

TEST_F(ValueBoxes, AFramedTextBoxInsetsItsFillAndTextAndRestoresTheDrawingState) {
  pxFgc(Nearest_RGB_Color(1, 2, 3));
  pxView(0, 0, 900, 700);
  platform::set_px_recording(true);
  Draw_Text_Box(100, 100, 300, 130, "Status", 209, 3, 4096, BLACK_CI, Nearest_RGB_Color(255, 255, 255));
  platform::set_px_recording(false);
  // The frame of 2 px leaves 102 to 298 for the fill; the text starts the indent of 3 further in,
  // at 105.
  EXPECT_FALSE(recorded_with("pxRect 102 102 298 128").empty());
  const auto texts = recorded_with("pxBTxt");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].rfind("pxBTxt 105 102 297 128", 0), 0u) << texts[0];
  // The box must give back the foreground colour and viewport set before the call, or later
  // drawing would use its own.
  EXPECT_EQ(pxQFgc(), Nearest_RGB_Color(1, 2, 3));
  int v1, v2, v3, v4;
  pxQVwp(&v1, &v2, &v3, &v4);
  EXPECT_EQ(v3, 900);
  // Drops the lines of the first box, which would otherwise make the two checks for no output
  // fail.
  platform::clear_recorded();
  platform::set_px_recording(true);
  // With -10000 for the last two arguments neither a fill nor a text is recorded.
  Draw_Text_Box(100, 100, 300, 130, "Status", 209, 0, -1, -10000, -10000);
  platform::set_px_recording(false);
  EXPECT_TRUE(recorded_with("pxRect").empty());
  EXPECT_TRUE(recorded_with("pxBTxt").empty());
}

}  // namespace
