// The pixel drawing layer: the calls it hands the host, checked against
// values worked out by hand from its rules.
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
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

// The recorded px calls, in order.
std::vector<std::string> px_calls() {
  std::vector<std::string> calls;
  for (const auto& l : platform::recorded())
    if (l.rfind("px", 0) == 0) calls.push_back(l);
  return calls;
}

bool has(const std::string& line) {
  for (const auto& l : platform::recorded())
    if (l == line) return true;
  return false;
}

class PixelDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    PixelSetTransform(0.0, 0.0, 0.0, 1.0, 1.0);
    PixelSetLineWidth(1);
    PixelSetLineStyle(0);
    pxSFA(0);
    platform::clear_recorded();
    platform::clear_script();
    platform::set_px_recording(true);
  }
  void TearDown() override {
    platform::set_px_recording(false);
    PixelSetLineWidth(1);
    PixelSetLineStyle(0);
  }
};

TEST_F(PixelDraw, WorldPointsAreRoundedHalfAwayFromZero) {
  // Initial transform: device = world; 3.5 -> 4, -2.5 -> -3.
  PixelLine(3.5, -2.5, 3.5, -2.5);
  EXPECT_TRUE(has("pxLine 4 -3 4 -3"));
  // Origin (10, 20), a quarter turn, scales 2 and -3: the world point
  // (11, 20) has dx = 1, dy = 0, so X = (cos a * 1) * 2 = 0 and
  // Y = (-sin a * 1) * -3 = 3.
  PixelSetTransform(10.0, 20.0, M_PI / 2, 2.0, -3.0);
  double x = 11.0, y = 20.0;
  PixelWorldToDevice(&x, &y);
  EXPECT_NEAR(x, 0.0, 1e-12);
  EXPECT_NEAR(y, 3.0, 1e-12);
  PixelDeviceToWorld(&x, &y);
  EXPECT_NEAR(x, 11.0, 1e-12);
  EXPECT_NEAR(y, 20.0, 1e-12);
  double length = 5.0;
  PixelWorldToDevice(nullptr, &length);  // a length times the y scale alone
  EXPECT_DOUBLE_EQ(length, -15.0);
  EXPECT_NEAR(PixelDistance(10, 20, 11, 20), 3.0, 1e-12);
}

TEST_F(PixelDraw, DotsGrowWithTheLineWidth) {
  // r = trunc(W / 2 + 0.5): widths 0, 1 and 2 give one dot at the point
  // truncated toward zero; width 3 a 72-gon of radius 2.
  PixelSetLineWidth(0);
  PixelDot(3.7, -2.7);
  PixelLine(0, 0, 10, 10);
  PixelSetLineWidth(2);
  PixelDot(5.9, 6.9);
  EXPECT_EQ(px_calls(), (std::vector<std::string>{"pxDot 3 -2", "pxDot 5 6"}));
  platform::clear_recorded();
  PixelSetLineWidth(3);
  PixelDot(10.0, 20.0);
  const auto calls = px_calls();
  ASSERT_EQ(calls.size(), 1u);
  // k = 0: (12, 20); k = 18 (90 degrees): (10, 22); k = 36: (8, 20).
  EXPECT_EQ(calls[0].rfind("pxFill 72 12,20 12,20 12,20 12,21 12,21 12,21", 0), 0u) << calls[0];
  EXPECT_NE(calls[0].find(" 10,22 "), std::string::npos);
  EXPECT_NE(calls[0].find(" 8,20 "), std::string::npos);
}

TEST_F(PixelDraw, PatternedLinesOfWidthTwoAndThreeAreThinParallelLines) {
  PixelSetLineStyle(1);
  PixelSetLineWidth(2);
  platform::clear_recorded();
  PixelLine(0, 0, 10, 2);  // flat: offsets +1, 0 in y
  PixelLine(5, 10, 3, 0);  // steep, drawn upwards: offsets in x
  EXPECT_EQ(px_calls(), (std::vector<std::string>{"pxSLn 1", "pxLine 0 1 10 3", "pxSLn 1", "pxLine 0 0 10 2", "pxSLn 1",
                                                  "pxLine 6 10 4 0", "pxSLn 1", "pxLine 5 10 3 0"}));
  platform::clear_recorded();
  PixelSetLineWidth(3);
  PixelLine(0, 0, 0, 5);
  EXPECT_EQ(px_calls(), (std::vector<std::string>{"pxSLn 1", "pxLine 1 0 1 5", "pxSLn 1", "pxLine 0 0 0 5", "pxSLn 1",
                                                  "pxLine -1 0 -1 5"}));
  platform::clear_recorded();
  PixelSetLineStyle(0);
  PixelLine(0, 0, 4, 4);
  PixelSetLineWidth(5);
  PixelLine(0, 0, 4, 4);
  EXPECT_EQ(px_calls(), (std::vector<std::string>{"pxSLn 0", "pxTkLn 0 0 4 4 3", "pxTkLn 0 0 4 4 5"}));
}

TEST_F(PixelDraw, BandsOutlinesAndPolygons) {
  // A vertical band (the same x at both ends) is offset in x only: s = 1,
  // c ~ 6e-17, so m = 2 and l ~ 0 for the width 4.
  PixelBand(10, 0, 10, 20, 4.0, nullptr);
  EXPECT_TRUE(has("pxFill 4 8,0 8,20 12,20 12,0"));
  platform::clear_recorded();
  const double xs[] = {3.0}, ys[] = {4.0};
  PixelPolygonOutline(1, xs, ys);  // one segment of length zero
  PixelPolygonOutline(0, xs, ys);
  EXPECT_EQ(px_calls(), (std::vector<std::string>{"pxLine 3 4 3 4"}));
  platform::clear_recorded();
  PixelRectOutlineCentred(10, 10, 4, 2);
  EXPECT_EQ(px_calls(),
            (std::vector<std::string>{"pxLine 8 9 12 9", "pxLine 12 9 12 11", "pxLine 12 11 8 11", "pxLine 8 11 8 9"}));
  platform::clear_recorded();
  PixelClearRect(0, 0, 2, 2);
  EXPECT_EQ(px_calls(), (std::vector<std::string>{"pxFgc -1", "pxRect 0 0 2 2", "pxFgc " + std::to_string(pxQFgc())}));
}

TEST_F(PixelDraw, ArrowHeadsAreBoundedByTheArrow) {
  // An arrow 4 long with head length 10 and width 8: h = min(4, 10) = 4,
  // w = min(4, 8) = 4; the barbs lie at (0, -2) and (0, 2) for the tip (4, 0).
  PixelArrow(0, 0, 4, 0, 10, 8, 1);
  EXPECT_TRUE(has("pxLine 0 0 4 0"));
  EXPECT_TRUE(has("pxFill 3 4,0 0,-2 0,2"));
  platform::clear_recorded();
  PixelArrow(0, 0, 4, 0, 10, 8, 2);  // any other value: an open head
  EXPECT_EQ(px_calls(), (std::vector<std::string>{"pxLine 0 0 4 0", "pxLine 0 -2 4 0", "pxLine 0 2 4 0"}));
}

// The texts a dimension drew (main text, then the raised small one).
std::vector<std::string> dimension_texts() {
  std::vector<std::string> texts;
  for (const auto& l : platform::recorded())
    if (l.rfind("pxGBTt", 0) == 0) texts.push_back(l.substr(l.rfind(' ') + 1));
  return texts;
}

TEST_F(PixelDraw, DimensionValuesAreWrittenAsConstructionDrawingsWriteThem) {
  // D = 0.125: l = 12.5, m = 12, q = 0.5 -> "12" with a raised "5".
  // D = 0.37: l = 37, q = 0 -> "37". D = 2.345: m = 234, q = 0.5, f - 0.75 < 0
  // -> "2.34" with "5". D = 1.248: m = 124, q = 0.8, f - 0.75 = 0.05 >= 0
  // -> m = 125, "1.25". D = 0.004 < 0.01: nothing.
  struct Case {
    double d;
    std::vector<std::string> texts;
  };
  const Case cases[] = {{0.125, {"12", "5"}}, {0.37, {"37"}}, {2.345, {"2.34", "5"}}, {1.248, {"1.25"}}, {0.004, {}}};
  for (const Case& c : cases) {
    platform::clear_recorded();
    PixelDimensionValue(2, 0.0, 0.0, c.d, 0.0, 1.0);
    EXPECT_EQ(dimension_texts(), c.texts) << c.d;
  }
}

TEST_F(PixelDraw, ADimensionLineReachesFivePixelsBeyondBothPointsOutward) {
  // Right to left along y = 0: theta = pi, so the line frame turns the
  // points to e = -100, h = -10 (s = +1); points 3 and 6 lie 5 px beyond.
  PixelDimension(2, 100.0, 0.0, 10.0, 0.0, nullptr, nullptr, 20.0);
  const auto calls = px_calls();
  ASSERT_GE(calls.size(), 3u);
  EXPECT_TRUE(has("pxLine 105 0 5 0"));
  EXPECT_TRUE(has("pxLine 100 5 100 -20"));
  EXPECT_TRUE(has("pxLine 10 5 10 -20"));
  EXPECT_TRUE(dimension_texts().empty());
}

TEST_F(PixelDraw, TextWidthsModesAndColouredTexts) {
  EXPECT_EQ(PixelTextWidth(nullptr, 4096), 3);
  EXPECT_EQ(PixelTextWidth(nullptr, 4096 | 0x10000), 5);
  EXPECT_EQ(PixelTextWidth("abc", 4096), 24 + 3);
  PixelTextAligned(10, 10, "A", 4096, 4, 1);  // 208 + 4
  PixelTextAligned(10, 10, "B", 4096, 7, 2);  // 224 + 1
  EXPECT_TRUE(has("pxBTxt 5 5 15 15 212 A"));
  EXPECT_TRUE(has("pxBTxt 5 5 15 15 225 B"));
  PixelTextRight(100, 10, "abc", 4096);  // X - (27 - 5)
  EXPECT_TRUE(has("pxText 78 10 abc"));
  platform::clear_recorded();
  pxFgc(77);
  PixelColouredTextBox(1, 2, "x", 4096, 5);
  PixelColouredTextBox(1, 2, "x", 4096, 0);
  PixelColouredTextBox(1, 2, "x", 4096, -1);
  EXPECT_EQ(px_calls(), (std::vector<std::string>{"pxFgc 77", "pxFgc -9", "pxText 1 2 x", "pxFgc 77", "pxFgc -1",
                                                  "pxText 1 2 x", "pxFgc 77", "pxFgc -6", "pxText 1 2 x", "pxFgc 77"}));
  platform::clear_recorded();
  PixelBar(10, 20, 2.5, 5);
  EXPECT_TRUE(has("pxRect 9 23 30 10"));
}

TEST_F(PixelDraw, ShadingScalesTheLightnessInHlsWithoutALimit) {
  // (200, 50, 50): L = 0.490, S = 0.6, H = 0; L' = 1.2 L = 0.588,
  // v = L' + S - L'S = 0.835, m = 2L' - v = 0.341 -> (213, 87, 87).
  int r = 200, g = 50, b = 50;
  ShadeRGB(&r, &g, &b, 20.0);
  EXPECT_EQ(r, 213);
  EXPECT_EQ(g, 87);
  EXPECT_EQ(b, 87);
  // White +40: L' = 1.4, S = 0, so every component is 1.4 * 255 = 357.
  r = g = b = 255;
  ShadeRGB(&r, &g, &b, 40.0);
  EXPECT_EQ(r, 357);
  EXPECT_EQ(b, 357);
  r = 12, g = 200, b = 99;
  ShadeRGB(&r, &g, &b, 0.0);
  EXPECT_EQ(r, 12);
  EXPECT_EQ(g, 200);
  EXPECT_EQ(b, 99);
  ShadeRGB(&r, &g, &b, -100.0);
  EXPECT_EQ(r + g + b, 0);
  // A grey keeps grey: 100 -> 0.392 * 1.1 * 255 = 110.
  r = g = b = 100;
  ShadeRGB(&r, &g, &b, 10.0);
  EXPECT_EQ(r, 110);
  EXPECT_EQ(g, 110);
  EXPECT_EQ(ShadeColourIndex(Nearest_RGB_Color(255, 255, 255), 40.0), Nearest_RGB_Color(255, 255, 255));
}

}  // namespace
