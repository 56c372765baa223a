// Picker sheets and the screen drawings of fasteners and timber, on the
// stand-in's surface with a scripted user.
#include <gtest/gtest.h>

#include <QImage>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "host_colour.h"
#include "host_events.h"
#include "host_script.h"
#include "pixel_draw.h"
#include "pixel_surface.h"
#include "platform.h"
#include "prop_sheet.h"

namespace {

std::vector<std::string> lines_starting(const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& l : platform::recorded())
    if (l.rfind(prefix, 0) == 0) out.push_back(l);
  return out;
}

class PixelSheets : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::clear_recorded();
    platform::clear_script();
    platform::set_px_recording(false);
    PickerRowMouse[0] = PickerRowMouse[1] = 0;
    PixelSetTransform(0.0, 0.0, 0.0, 1.0, 1.0);
  }
  void TearDown() override { platform::set_px_recording(false); }
};

const char* const kTips[] = {"eins", "zwei", "drei", "vier"};

TEST_F(PixelSheets, ARowOfFourButtonsGetsItsWidthAndAnswersClicks) {
  // Four 24 x 24 buttons under a short title: 4 * 24 + 3 * 5 + 16 = 127
  // wide, 14 + 24 + 20 = 58 high, the first button 7 pixels from the left
  // edge; the buttons' top lies rh + 12 = 26 below the sheet's top (rh = 14).
  // Button 2 spans 7 + 29 = 36 .. 36 + 25 of the sheet.
  platform::script_click(40, 30);
  EXPECT_EQ(PixelPickerRow(0, 0, 100, 100, "Wahl", 24, 24, 4, kTips, "keins.bmp"), 2);
  EXPECT_EQ(lines_starting("Define_Prop_Sheet"), std::vector<std::string>{"Define_Prop_Sheet 100 100 227 158 "});
  // Beside the buttons and outside the sheet: 99.
  platform::script_click(4, 30);
  EXPECT_EQ(PixelPickerRow(0, 0, 100, 100, "Wahl", 24, 24, 4, kTips, "keins.bmp"), 99);
  platform::script_click_screen(20, 20);
  EXPECT_EQ(PixelPickerRow(0, 0, 100, 100, "Wahl", 24, 24, 4, kTips, "keins.bmp"), 99);
  platform::script_click(8, 27);  // the first button's first pixel row inside its frame
  EXPECT_EQ(PixelPickerRow(0, 0, 100, 100, "Wahl", 24, 24, 4, kTips, "keins.bmp"), 1);
}

TEST_F(PixelSheets, ALongTitleWidensTheRow) {
  // A title of 25 characters is 200 pixels: width 200 + 16 = 216, the
  // buttons centred: trunc((216 - 111) / 2) - 1 = 51.
  platform::clear_recorded();
  platform::script_click(52, 27);
  EXPECT_EQ(PixelPickerRow(0, 0, 10, 10, "Verbindungsmittel waehlen", 24, 24, 4, kTips, "keins.bmp"), 1);
  EXPECT_EQ(lines_starting("Define_Prop_Sheet"), std::vector<std::string>{"Define_Prop_Sheet 10 10 226 68 "});
  platform::script_click(50, 27);
  EXPECT_EQ(PixelPickerRow(0, 0, 10, 10, "Verbindungsmittel waehlen", 24, 24, 4, kTips, "keins.bmp"), 99);
}

TEST_F(PixelSheets, TheMouseReturnsToWhereTheUserLeftItRelativeToTheSheet) {
  // First opening: on the first button, (7 + 1 + 12, 14 + 12 + 12).
  platform::script_click(70, 40);
  PixelPickerRow(0, 0, 100, 100, "Wahl", 24, 24, 4, kTips, "keins.bmp");
  EXPECT_TRUE(platform::was_recorded("msStCu 120 138"));
  EXPECT_EQ(PickerRowMouse[0], 70);
  EXPECT_EQ(PickerRowMouse[1], 40);
  // The next opening elsewhere puts the mouse at the same place of the sheet.
  platform::clear_recorded();
  PixelPickerRow(0, 0, 300, 200, "Wahl", 24, 24, 4, kTips, "keins.bmp");
  EXPECT_TRUE(platform::was_recorded("msStCu 370 240"));
}

TEST_F(PixelSheets, TheZoomLeavesTheScreenAsItWas) {
  pxFgc(Nearest_RGB_Color(90, 140, 200));
  pxRect(0, 0, 400, 400);
  const QImage before = platform::stand_in_screen().copy();
  platform::set_px_recording(true);
  PixelZoomRect(10, 10, 20, 20, 100, 120, 300, 260);
  platform::set_px_recording(false);
  EXPECT_EQ(platform::stand_in_screen(), before);
  // Seven frames, each drawn, shown for 10 ms and drawn again.
  EXPECT_EQ(lines_starting("YRDSleep 10").size(), 7u);
  EXPECT_EQ(lines_starting("pxLine").size(), 56u);
  // Frame 3: 10 + 3 * (100 - 10) / 6 = 55, 10 + 3 * 110 / 6 = 65, ...
  EXPECT_TRUE(platform::was_recorded("pxLine 55 65 160 65"));
  EXPECT_TRUE(platform::was_recorded("pxLine 100 120 300 120"));
}

TEST_F(PixelSheets, AListOfPicturesWithCaptions) {
  // Width: 24 + 16 = 40, or the caption: 24 + 32 + 21 = 77 for "vier" (32 px).
  platform::clear_recorded();
  platform::script_click(60, 14 + 12 + 29 + 5);  // the second button, right-aligned at 77 - 8 - 24 = 45
  EXPECT_EQ(PixelPickerList(0, 0, 100, 100, "", 24, 24, 4, kTips, "keins.bmp"), 2);
  // Height: 14 + 20 + 4 * 24 + 3 * 5 = 145.
  EXPECT_EQ(lines_starting("Define_Prop_Sheet"), std::vector<std::string>{"Define_Prop_Sheet 100 100 177 245 "});
}

// The part of the picture file that a head drew: its width.
int drawn_part_width() {
  for (const auto& l : platform::recorded())
    if (l.rfind("pxDrawPartialTransparentDIB", 0) == 0) {
      int x1, y1, x2, y2;
      char file[64];
      std::sscanf(l.c_str(), "pxDrawPartialTransparentDIB %63s %d %d %d %d", file, &x1, &y1, &x2, &y2);
      return x2 - x1 + 1;
    }
  return -1;
}

TEST_F(PixelSheets, HeadsChooseTheirPictureBySize) {
  struct Case {
    const char* what;
    int size, picture;
  };
  platform::set_px_recording(true);
  auto width = [](auto draw, int size) {
    platform::clear_recorded();
    draw(size);
    return drawn_part_width();
  };
  auto nail = [](int c) { PixelNailHead(50, 50, c); };
  auto screw = [](int c) { PixelScrewHead(50, 50, c); };
  auto bolt = [](int c) { PixelBoltHead(50, 50, c, 0); };
  auto nut = [](int c) { PixelBoltHead(50, 50, c, 1); };
  auto washer = [](int c) { PixelWasher(50, 50, c); };
  // Nails clamp to 2 .. 19; screws round up to even; bolts 57 -> row 24
  // (56 px), 58 and 61 -> row 25 (60 px), 62 -> row 26 (64 px), 89 -> row 32
  // (88 px); washers row trunc((c + 5) / 10) - 1: 14 -> 10 px, 15 -> 20 px,
  // 400 -> 320 px; small sizes draw a nail head of their size.
  EXPECT_EQ(width(nail, 1), 2);
  EXPECT_EQ(width(nail, 25), 19);
  EXPECT_EQ(width(screw, 7), 8);
  EXPECT_EQ(width(screw, 4), 4);
  EXPECT_EQ(width(screw, 99), 60);
  EXPECT_EQ(width(bolt, 57), 56);
  EXPECT_EQ(width(bolt, 58), 60);
  EXPECT_EQ(width(bolt, 61), 60);
  EXPECT_EQ(width(nut, 62), 64);
  EXPECT_EQ(width(bolt, 89), 88);
  EXPECT_EQ(width(bolt, 6), 6);
  EXPECT_EQ(width(washer, 14), 10);
  EXPECT_EQ(width(washer, 15), 20);
  EXPECT_EQ(width(washer, 400), 320);
  EXPECT_EQ(width(washer, 4), 4);
  // The hot spot, the middle of the head, lands on the point.
  platform::clear_recorded();
  PixelScrewHead(50, 50, 20);
  const auto l = lines_starting("pxDrawPartialTransparentDIB")[0];
  int x1, y1, x2, y2, dx1, dy1, dx2, dy2;
  std::sscanf(l.c_str(), "pxDrawPartialTransparentDIB %*s %d %d %d %d %d %d %d %d", &x1, &y1, &x2, &y2, &dx1, &dy1,
              &dx2, &dy2);
  EXPECT_EQ(dx2 - dx1, 19);
  EXPECT_EQ(dx1, 40);
  EXPECT_EQ(dy1, 40);
  EXPECT_EQ(ValueBandIndex(70.1), 3);
  EXPECT_EQ(ValueBandIndex(100.1), 5);
  EXPECT_EQ(ValueBandIndex(55.0), 1);
}

TEST_F(PixelSheets, HeadPicturesAreShippedAndDrawn) {
  // The pictures of the program's data folder, the screen pixel under the
  // hot spot of a washer is its hole (transparent), beside it the steel.
  pxFgc(Nearest_RGB_Color(1, 2, 3));
  pxRect(0, 0, 300, 300);
  PixelWasherWorld(100.0, 100.0, 100.0);  // outer 100 px, the hole a quarter of it each side
  EXPECT_EQ(platform::stand_in_screen().pixel(100, 100) & 0xFFFFFF, qRgb(1, 2, 3) & 0xFFFFFF);
  EXPECT_NE(platform::stand_in_screen().pixel(60, 100) & 0xFFFFFF, qRgb(1, 2, 3) & 0xFFFFFF);
  EXPECT_EQ(platform::stand_in_screen().pixel(40, 100) & 0xFFFFFF, qRgb(1, 2, 3) & 0xFFFFFF);
}

TEST_F(PixelSheets, TheFastenerSymbolWithoutAPatternIsAnOutlineAndCentreLines) {
  platform::set_px_recording(true);
  PixelFastenerSymbol(100, 100, 20, 1, 0, 0.0);
  const auto colours = lines_starting("pxFgc");
  EXPECT_EQ(colours, (std::vector<std::string>{"pxFgc " + std::to_string(Nearest_RGB_Color(253, 248, 232)), "pxFgc 0",
                                               "pxFgc 0"}));
  // The first outline point is the top (0, -10); offsets are rounded by
  // adding 0.5 and truncating toward zero: -10 + 0.5 -> -9.
  const auto fills = lines_starting("pxFill");
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].rfind("pxFill 60 100,91 ", 0), 0u) << fills[0];
  EXPECT_TRUE(platform::was_recorded("pxLine 100 89 100 112"));  // 1.2 r = 12: -11.5 -> -11, 12.5 -> 12
  EXPECT_TRUE(platform::was_recorded("pxLine 89 100 112 100"));
  platform::clear_recorded();
  PixelFastenerSymbol(100, 100, 20, 0, 1, 0.0);  // a square with its top-right quarter
  EXPECT_TRUE(platform::was_recorded("pxFill 4 110,91 91,91 91,110 110,110"));
  EXPECT_TRUE(platform::was_recorded("pxFill 4 110,91 100,91 100,100 110,100"));
}

TEST_F(PixelSheets, ATimberRectangleGetsOneGrainLinePerRowAndBevelledEdges) {
  platform::set_px_recording(true);
  // Counter-clockwise on the screen: top-left, bottom-left, bottom-right, top-right.
  const int xs[] = {0, 0, 40, 40}, ys[] = {0, 10, 10, 0};
  PixelTimberPolygon(4, xs, ys, 0.0);
  const auto& rec = platform::recorded();
  // The fill is the mean of the grain colours.
  ASSERT_GE(rec.size(), 23u);
  EXPECT_EQ(rec[0], "pxFgc " + std::to_string(Nearest_RGB_Color(240, 204, 157)));
  EXPECT_EQ(rec[1].rfind("pxFill 4 ", 0), 0u);
  // Scan lines s = 0.5 .. 9.5: ten grain lines from u = 0 to 40, each in the
  // next colour of the table (its first three rows given by the rule).
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(rec[2 + 2 * k].rfind("pxFgc ", 0), 0u);
    EXPECT_EQ(rec[3 + 2 * k], "pxLine 0 " + std::to_string(k) + " 40 " + std::to_string(k));
  }
  EXPECT_EQ(rec[2], "pxFgc " + std::to_string(Nearest_RGB_Color(240, 207, 164)));
  EXPECT_EQ(rec[4], "pxFgc " + std::to_string(Nearest_RGB_Color(241, 207, 161)));
  EXPECT_EQ(rec[6], "pxFgc " + std::to_string(Nearest_RGB_Color(242, 206, 158)));
  // Light edge: the top edge (40,0 -> 0,0) has nx = -1, ny = 0, d = 0.707 >
  // 0.5: two white lines moved down (nx <= ny); the left edge (0,0 -> 0,10)
  // has ny = -1: two lines moved right.
  EXPECT_EQ(rec[22], "pxFgc " + std::to_string(Nearest_RGB_Color(255, 255, 255)));
  EXPECT_EQ(std::vector<std::string>(rec.begin() + 23, rec.begin() + 27),
            (std::vector<std::string>{"pxLine 40 1 0 1", "pxLine 40 2 0 2", "pxLine 1 0 1 10", "pxLine 2 0 2 10"}));
  // Dark edge (177, 133, 73): the bottom edge (nx = 1) moved up, the right
  // edge (ny = 1) moved left.
  EXPECT_EQ(rec[27], "pxFgc " + std::to_string(Nearest_RGB_Color(177, 133, 73)));
  EXPECT_EQ(rec[28], "pxLine 0 9 40 9");
  EXPECT_EQ(rec[29], "pxLine 39 10 39 0");
  EXPECT_EQ(rec[30], "pxFgc 0");  // the black outline
  // An edge of 6 pixels has no bevel.
  platform::clear_recorded();
  const int sx[] = {6, 0, 6}, sy[] = {0, 0, 40};
  PixelTimberPolygon(3, sx, sy, 0.0);
  for (int o : {-1, 1, 2})
    EXPECT_FALSE(platform::was_recorded("pxLine 6 " + std::to_string(o) + " 0 " + std::to_string(o)));
}

}  // namespace
