// The px calls of the stand-in on its screen image: fonts, lines, fills, the
// inverting operation, pictures and screen save/restore.
#include <gtest/gtest.h>

#include <QImage>

#include <cstdio>
#include <string>

#include "host_colour.h"
#include "pixel_surface.h"
#include "platform.h"
#include "stand_in_p.h"
#include "test_support.h"

namespace {

class PixelSurface : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::clear_recorded();
    platform::set_px_recording(false);
    pxSBop(0);
    pxSLn(0);
    pxSFA(0);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxFgc(Nearest_RGB_Color(255, 255, 255));
    pxRect(0, 0, 200, 200);  // a white field to draw on
  }
  static QRgb at(int x, int y) { return platform::stand_in_screen().pixel(x, y) & 0xFFFFFF; }
  static QRgb rgb(int r, int g, int b) { return qRgb(r, g, b) & 0xFFFFFF; }
};

TEST_F(PixelSurface, EveryFontHasAFixedPitch) {
  // Widths are n times the pitch, the same on every machine: 8 a character
  // in the normal font (also font word 0), 5 in the secondary, 6 in the small.
  int extents[4];
  Pop_RFont(4096);
  pxQTxX("Auswahl:", 8, nullptr, nullptr, extents, nullptr);
  EXPECT_EQ(extents[1] - extents[0], 64);
  EXPECT_EQ(RFONT_WIDTH + RFONT_SPACE, 8);
  Push_RFont();
  Pop_RFont(0x11002);  // style bits do not change the font
  pxQTxX("abcdefghij", 10, nullptr, nullptr, extents, nullptr);
  EXPECT_EQ(extents[1] - extents[0], 50);
  Push_RFont();
  Pop_RFont(4099);
  pxQTxX("abc", 3, nullptr, nullptr, extents, nullptr);
  EXPECT_EQ(extents[1] - extents[0], 18);
  pxQTxX("abc", 0, nullptr, nullptr, extents, nullptr);
  EXPECT_EQ(extents[1] - extents[0], 0);
  Push_RFont();
  Push_RFont();  // one too many: the normal font, no fault
  EXPECT_EQ(RFONT_HEIGHT, 14);
}

TEST_F(PixelSurface, TheHostsGreekBytesAreDrawnAsGreekLetters) {
  using platform::standin::glyph_of;
  EXPECT_EQ(glyph_of(0xC0), QChar(u'γ'));
  EXPECT_EQ(glyph_of(0xB8), QChar(u'ψ'));
  EXPECT_EQ(glyph_of(0xE0), QChar(u'α'));
  EXPECT_EQ(glyph_of(0x84), QChar(u'ä'));  // the rest through the code page
  EXPECT_EQ(glyph_of(0xE1), QChar(u'ß'));
  // Drawn: a gamma differs from the box corner that code page 437 has there.
  pxFgc(Nearest_RGB_Color(0, 0, 0));
  pxText(20, 40, "\xC0", 1);
  pxText(40, 40, "\xC0", 1);
  int differing = 0, inked = 0;
  for (int y = 28; y < 46; ++y)
    for (int x = 18; x < 30; ++x) {
      inked += at(x, y) != rgb(255, 255, 255);
      differing += at(x, y) != at(x + 20, y);
    }
  EXPECT_GT(inked, 5);
  EXPECT_EQ(differing, 0);  // the same glyph each time
}

TEST_F(PixelSurface, LinesHonourTheirPatternAndTheViewport) {
  pxFgc(Nearest_RGB_Color(0, 0, 0));
  pxSULn(0xAAAAAAAA);  // every other pixel, starting with the first
  pxLine(10, 10, 20, 10);
  EXPECT_EQ(at(10, 10), rgb(0, 0, 0));
  EXPECT_EQ(at(11, 10), rgb(255, 255, 255));
  EXPECT_EQ(at(12, 10), rgb(0, 0, 0));
  pxSLn(0);
  pxView(50, 50, 60, 60);
  pxLine(40, 55, 70, 55);
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  EXPECT_EQ(at(49, 55), rgb(255, 255, 255));
  EXPECT_EQ(at(50, 55), rgb(0, 0, 0));
  EXPECT_EQ(at(60, 55), rgb(0, 0, 0));
  EXPECT_EQ(at(61, 55), rgb(255, 255, 255));
  // A filled rectangle includes both corners, in either order.
  pxFgc(Nearest_RGB_Color(0, 0, 255));
  pxRect(90, 90, 80, 80);
  EXPECT_EQ(at(80, 80), rgb(0, 0, 255));
  EXPECT_EQ(at(90, 90), rgb(0, 0, 255));
  EXPECT_EQ(at(91, 90), rgb(255, 255, 255));
}

TEST_F(PixelSurface, DrawingTwiceUnderTheInvertingOperationRestoresTheScreen) {
  pxFgc(Nearest_RGB_Color(200, 30, 30));
  pxRect(100, 100, 150, 140);
  const QImage before = platform::stand_in_screen().copy();
  pxSBop(3);
  for (int pass = 0; pass < 2; ++pass) {
    pxLine(90, 95, 160, 150);
    pxTkLn(95, 100, 140, 100, 4);
    const int xs[] = {100, 130, 120}, ys[] = {100, 110, 135};
    pxFill(3, xs, ys);
    pxText(105, 120, "XOR", 3);
    if (pass == 0) {
      EXPECT_NE(platform::stand_in_screen(), before);
    }
  }
  pxSBop(0);
  EXPECT_EQ(platform::stand_in_screen(), before);
}

TEST_F(PixelSurface, NamedHostColoursComeFromOneTable) {
  int r, g, b;
  pxQCR(-1, &r, &g, &b);  // the sheet background
  EXPECT_EQ(GetYRDColor(-1), Nearest_RGB_Color(r, g, b));
  pxQCR(Nearest_RGB_Color(300, 12, -5), &r, &g, &b);
  EXPECT_EQ(r, 255);
  EXPECT_EQ(g, 12);
  EXPECT_EQ(b, 0);
  pxFgc(-9);
  pxDot(5, 5);
  EXPECT_EQ(at(5, 5), rgb(0, 0, 0));
}

// A 4 x 2 picture: red, green (transparent), blue, white / black row.
void write_picture(const std::string& path) {
  QImage p(4, 2, QImage::Format_RGB32);
  p.setPixel(0, 0, qRgb(255, 0, 0));
  p.setPixel(1, 0, qRgb(0, 128, 0));
  p.setPixel(2, 0, qRgb(0, 0, 255));
  p.setPixel(3, 0, qRgb(255, 255, 255));
  for (int x = 0; x < 4; ++x) p.setPixel(x, 1, qRgb(0, 0, 0));
  ASSERT_TRUE(p.save(QString::fromStdString(path), "BMP"));
}

TEST_F(PixelSurface, PicturesAreFoundWhateverTheLetterCaseAndKeepTheirTransparentColour) {
  zqtest::ScratchDir dir;
  dir.enter();
  write_picture(dir.file("Probe.BMP"));
  pxFgc(Nearest_RGB_Color(9, 9, 9));
  pxRect(10, 150, 20, 160);
  EXPECT_EQ(pxDrawPartialTransparentDIB("probe.bmp", 0, 0, 3, 0, 10, 150, 13, 150, 201, -1, 0, 128, 0), 1);
  EXPECT_EQ(at(10, 150), rgb(255, 0, 0));
  EXPECT_EQ(at(11, 150), rgb(9, 9, 9));  // transparent: the screen stays
  EXPECT_EQ(at(12, 150), rgb(0, 0, 255));
  // The whole picture stretched to twice its size.
  EXPECT_EQ(pxDrawTransparentDIB("PROBE.bmp", 30, 150, 37, 153, 201, -1, 1, 2, 3), 1);
  EXPECT_EQ(at(30, 150), rgb(255, 0, 0));
  EXPECT_EQ(at(31, 151), rgb(255, 0, 0));
  EXPECT_EQ(at(37, 153), rgb(0, 0, 0));
}

TEST_F(PixelSurface, AMissingPictureDrawsAFramedPlaceholderAndIsNotedOnce) {
  EXPECT_EQ(pxDrawTransparentDIB("NAD\\nicht_da.bmp", 60, 150, 80, 170, 201, -1, 0, 0, 0), 0);
  EXPECT_EQ(pxDrawTransparentDIB("NAD\\nicht_da.bmp", 60, 150, 80, 170, 201, -1, 0, 0, 0), 0);
  EXPECT_EQ(at(60, 160), rgb(150, 150, 150));  // the frame
  EXPECT_EQ(at(65, 152), rgb(236, 236, 236));  // the inside
  int notes = 0;
  for (const auto& line : platform::recorded()) notes += line == "Bild fehlt: NAD\\nicht_da.bmp";
  EXPECT_EQ(notes, 1);
}

TEST_F(PixelSurface, ASavedScreenRectangleComesBackAsItWas) {
  pxFgc(Nearest_RGB_Color(10, 200, 10));
  pxRect(20, 20, 60, 60);
  const QImage before = platform::stand_in_screen().copy();
  Save_Screen_Rectangle(30, 30, 50, 50);
  pxFgc(Nearest_RGB_Color(0, 0, 0));
  pxRect(25, 25, 55, 55);
  Restore_Screen_Rectangle(30, 30, 50, 50);
  // Inside the rectangle everything is back; outside the new drawing stays.
  EXPECT_EQ(at(30, 30), rgb(10, 200, 10));
  EXPECT_EQ(at(50, 50), rgb(10, 200, 10));
  EXPECT_EQ(at(25, 25), rgb(0, 0, 0));
  Restore_Screen_Rectangle(30, 30, 50, 50);  // nothing saved any more: nothing happens
  EXPECT_EQ(at(25, 25), rgb(0, 0, 0));
}

TEST_F(PixelSurface, RecordedCallsAndTheRecordedSleep) {
  platform::set_px_recording(true);
  pxLine(1, 2, 3, 4);
  const int xs[] = {1, 2}, ys[] = {3, 4};
  pxFill(2, xs, ys);
  YRDSleep(30);
  platform::set_px_recording(false);
  pxLine(5, 6, 7, 8);
  EXPECT_TRUE(platform::was_recorded("pxLine 1 2 3 4"));
  EXPECT_TRUE(platform::was_recorded("pxFill 2 1,3 2,4"));
  EXPECT_TRUE(platform::was_recorded("YRDSleep 30"));
  EXPECT_FALSE(platform::was_recorded("pxLine 5 6 7 8"));
}

}  // namespace
