// Plot texts, labels and colours.
#include <cmath>
#include <string>

#include "host_colour.h"
#include "plot_fixture.h"

using plottest::lines;
using plottest::PlotTest;

TEST_F(PlotTest, TextWithEachAlignmentCode) {
  begin(0, 0, 10, 10, 2.0);
  OliPlotText(1, 2, "a");
  OliPlotTextRightAligned(1, 2, "b");
  OliPlotTextBottomAligned(1, 2, "c");
  OliPlotTextTopAligned(1, 2, "d");
  OliPlotTextVertical(1, 2, "e");
  OliPlotTextPlain(1, 2, "f");
  OliPlotTextAngled(1, 2, "g");
  OliPlotTextAligned(1, 2, "h");
  EXPECT_EQ(out.take(),
            " 9 2.000000 4.000000 2.000000 4.000000 210 \xAE"
            "a\xAF\n"
            " 9 2.000000 4.000000 2.000000 4.000000 212 \xAE"
            "b\xAF\n"
            " 9 2.000000 4.000000 2.000000 4.000000 226 \xAE"
            "c\xAF\n"
            " 9 2.000000 4.000000 2.000000 4.000000 202 \xAE"
            "d\xAF\n"
            " 9 2.000000 4.000000 2.000000 4.000000 466 \xAE"
            "e\xAF\n"
            " 2 2.000000 4.000000 \xAE"
            "f\xAF\n"
            " 14 0.000000 0\n"
            " 3 2.000000 4.000000 \xAE"
            "g\xAF\n"
            " 14 0.000000 0\n"
            " 10 2.000000 4.000000 2.000000 4.000000 210 \xAE"
            "h\xAF\n");
}

TEST_F(PlotTest, SelectorsOfTheFormattedTexts) {
  begin(0, 0, 10, 10);
  struct Case {
    int v, k, code;
  } cases[] = {
      {4, 4, 210},  // 192 + 2 + 16: centred both ways
      {2, 3, 225},  // 192 + 1 + 32: left end, bottom
      {7, 9, 225},  // unknown selectors: left end, bottom
      {0, 1, 204},  // 192 + 4 + 8: right end, top
  };
  for (const Case& c : cases) {
    OliPlotTextFormat(1, 1, c.v, c.k, "%d mm", 12);
    EXPECT_EQ(out.take(), " 9 1.000000 1.000000 1.000000 1.000000 " + std::to_string(c.code) +
                              " \xAE"
                              "12 mm\xAF\n")
        << c.v << " " << c.k;
  }
  OliPlotTextFormatAngled(1, 1, 2, 3, "%s", "x");
  EXPECT_EQ(out.take(),
            " 14 0.000000 0\n 10 1.000000 1.000000 1.000000 1.000000 225 \xAE"
            "x\xAF\n");
  // A formatted text longer than 255 characters is cut to 255.
  OliPlotTextFormat(0, 0, 4, 4, "%s", std::string(300, 'y').c_str());
  EXPECT_EQ(plottest::texts_of(out.take(), " 9")[0], std::string(255, 'y'));
}

TEST_F(PlotTest, LineBreaksAndDelimitersInATextBecomeBlanks) {
  begin(0, 0, 10, 10);
  // A line feed or 0xAF would end the command; the rest would be read as
  // commands of their own.
  OliPlotText(0, 0, "Stab 1\n 1  0 0 9 9\xAF\r\xAE");
  OliPlotTextAngled(0, 0, "a\nb");
  OliPlotTextFormat(0, 0, 4, 4, "%s",
                    "c\xAF"
                    "d");
  const std::string text = out.take();
  EXPECT_EQ(text,
            " 9 0.000000 0.000000 0.000000 0.000000 210 \xAE"
            "Stab 1  1  0 0 9 9   \xAF\n"
            " 14 0.000000 0\n 3 0.000000 0.000000 \xAE"
            "a b\xAF\n"
            " 9 0.000000 0.000000 0.000000 0.000000 210 \xAE"
            "c d\xAF\n");
  EXPECT_EQ(lines(text).size(), 4u);
}

TEST_F(PlotTest, TextAngleAndRotation) {
  begin(0, 0, 10, 10);
  OliPlotSetTextAngle(7.0);
  EXPECT_DOUBLE_EQ(OliPlotGetTextAngle(), 7.0 - 2 * M_PI);
  OliPlotSetTextAngle(4 * M_PI);
  EXPECT_DOUBLE_EQ(OliPlotGetTextAngle(), 2 * M_PI);
  OliPlotSetTextAngle(-1.0);
  EXPECT_EQ(OliPlotGetTextAngle(), -1.0);
  OliPlotState.angle_sign = -1.0;
  OliPlotSetTextAngle(1.0);
  EXPECT_EQ(OliPlotGetTextAngle(), -1.0);

  // Rotation 0.5 rad, text angle 0: -0.5 rad = -28.647890 deg; the aligned
  // text goes to the rotated point, the centred one to the given point.
  begin(0, 0, 10, 10, 1.0, 0.5);
  OliPlotTextAligned(2, 0, "r");
  OliPlotText(2, 0, "u");
  // (2, 0) turned by -0.5: (2 cos 0.5, -2 sin 0.5) = (1.755165, -0.958851).
  EXPECT_EQ(out.take(),
            " 14 -28.647890 0\n"
            " 10 1.755165 -0.958851 1.755165 -0.958851 210 \xAE"
            "r\xAF\n"
            " 9 2.000000 0.000000 2.000000 0.000000 210 \xAE"
            "u\xAF\n");
}

TEST_F(PlotTest, BoxedAndCircledLabels) {
  OliPlotBeginPlain(out.file(), 0, 0, 10, 10, 1.0, 0.5);
  out.take();
  // Half height b = 0.8 * 0.5 / 0.5 = 0.8; one character: a square box.
  OliPlotLabel(5, 5, 0.5, "A");
  EXPECT_EQ(out.take(),
            " 13 0.500000\n 30\n 20  0\n"
            " 24  4.200000 2.900000 5.800000 2.100000\n"
            " 1  4.200000 2.100000 4.200000 2.900000\n"
            " 1  4.200000 2.900000 5.800000 2.900000\n"
            " 1  5.800000 2.900000 5.800000 2.100000\n"
            " 1  5.800000 2.100000 4.200000 2.100000\n"
            " 14 0.000000 0\n"
            " 10 5.000000 2.500000 5.000000 2.500000 210 \xAE"
            "A\xAF\n"
            " 31\n");
  // Three characters: half width 0.8 * 3 * b = 2.4 b.
  OliPlotNumberLabel(5, 5, 0.5, 123);
  const std::vector<std::string> l = lines(out.take());
  EXPECT_EQ(l[3], " 24  3.080000 2.900000 6.920000 2.100000");

  // A circled 7: diameter 1.5 * 1.52 * h / scale = 2.28 with h = 1, scale 1.
  begin(0, 0, 10, 10);
  OliPlotCircledNumber(0, 0, 1, 1, 7);
  std::vector<std::string> c = lines(out.take());
  EXPECT_EQ(c[0], " 30");
  EXPECT_EQ(c[1], " 38 0   0");
  EXPECT_EQ(c[2], " 20  0");
  EXPECT_EQ(c[3], " 4 2");
  EXPECT_EQ(c[4].substr(0, 24), " 18 32 1.140000 0.000000");
  EXPECT_EQ(c.back(), " 31");
  // 12: diameter 2 * 1.52 = 3.04.
  OliPlotCircledNumber(0, 0, 1, 1, 12);
  c = lines(out.take());
  EXPECT_EQ(c[4].substr(0, 24), " 18 32 1.520000 0.000000");
  OliPlotFramedText(0, 0, 1, 2, "B");
  c = lines(out.take());
  EXPECT_EQ(c[0], " 4 2");
  EXPECT_EQ(c[3], " 24  -0.400000 0.400000 0.400000 -0.400000");
}

TEST_F(PlotTest, ColourIndexAndFlag) {
  begin(0, 0, 10, 10);
  OliPlotColourIndex(32);
  OliPlotResetColour();
  OliPlotSetColourFlag(0);
  OliPlotColourIndex(32);
  EXPECT_EQ(out.take(), " 20  32\n 20  0\n 20  0\n");
}

TEST_F(PlotTest, RgbColoursOnlyInVerboseMode) {
  begin(0, 0, 10, 10);
  OliPlotLineColour(200, 0, 0);
  EXPECT_EQ(out.take(), "");
  EXPECT_EQ(OliPlotState.line_rgb[0], 200);
  OliPlotSetVerbose(1);
  OliPlotLineColour(200, 0, 0);
  OliPlotFillColourPacked(OliPlotPackRgb(1, 2, 3));
  EXPECT_EQ(out.take(), "50 200 0 0\n51 1 2 3\n");
  // The shade applies to the stored colour at once and to later colours.
  OliPlotLineColour(100, 62, 15);
  out.take();
  OliPlotSetLineShade(20);
  OliPlotSetFillShade(0);
  EXPECT_EQ(out.take(), "50 120 74 18\n51 1 2 3\n");
  EXPECT_EQ(OliPlotState.line_rgb[0], 100);  // kept unshaded
}

TEST_F(PlotTest, ShadingInHlsSpace) {
  // L = (v + m)/2 scaled by 1 + p/100, hue and saturation kept (worked by hand):
  // (100, 62, 15): L = 0.2255, S = 0.7391; at +20 % every channel grows by 1.2.
  // (255, 100, 100): L = 0.6961, S = 1; V stays 1, M = 2L - 1.
  struct Case {
    int r, g, b;
    double p;
    int er, eg, eb;
  } cases[] = {
      {100, 62, 15, 20, 120, 74, 18},
      {100, 62, 15, -20, 80, 50, 12},
      {255, 100, 100, 20, 255, 171, 171},
      {255, 100, 100, -20, 255, 29, 29},
      {10, 200, 30, 0, 10, 200, 30},
      {90, 90, 90, 50, 135, 135, 135},
      {40, 80, 120, -100, 0, 0, 0},
      // A lightened white would be 306: the channels stay within 0..255.
      {255, 255, 255, 20, 255, 255, 255},
      {200, 200, 255, 40, 255, 255, 255},
  };
  for (const Case& c : cases) {
    int r = c.r, g = c.g, b = c.b;
    OliPlotShadeRgb(&r, &g, &b, c.p);
    EXPECT_EQ(r, c.er) << c.r << " " << c.g << " " << c.b << " " << c.p;
    EXPECT_EQ(g, c.eg) << c.r << " " << c.g << " " << c.b << " " << c.p;
    EXPECT_EQ(b, c.eb) << c.r << " " << c.g << " " << c.b << " " << c.p;
  }
}

TEST_F(PlotTest, PackingAndHostColours) {
  const int packed = OliPlotPackRgb(300, -5, 128);
  EXPECT_EQ(packed, 255 | (0 << 8) | (128 << 16));
  int r = -1, g = -1, b = -1;
  EXPECT_EQ(OliPlotUnpackRgb(packed, &r, &g, &b), 128);
  EXPECT_EQ(r, 255);
  EXPECT_EQ(g, 0);
  EXPECT_EQ(OliPlotUnpackRgb(packed, &r, nullptr, nullptr), packed);
  EXPECT_EQ(OliPlotLighterHostColour(OliPlotPackRgb(100, 62, 15), 20), Nearest_RGB_Color(120, 74, 18));
  EXPECT_EQ(OliPlotDarkerHostColour(OliPlotPackRgb(100, 62, 15), 20), Nearest_RGB_Color(80, 50, 12));
}
