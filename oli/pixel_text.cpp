// Pixel drawing: raster texts at world points, text bars, coloured texts and
// the shading of colours by a percentage of their lightness.
#include <cstring>

#include "colour.h"
#include "host_colour.h"
#include "pixel_draw.h"
#include "pixel_internal.h"
#include "pixel_surface.h"

namespace {

// Measures and draws raster texts and the bars behind them. The PixelText functions take world
// points and convert them through pixel::device_point, while the bars and coloured texts take
// device pixels. Pop_RFont selects the font before measuring or drawing and Push_RFont follows, so
// the two calls must stay paired.
int length(const char* text) { return text ? static_cast<int>(std::strlen(text)) : 0; }

}  // namespace

extern "C" {

int text_width_px(const char* text) {
  if (!text) return 0;
  int extents[4];
  pxQTxX(text, length(text), nullptr, nullptr, extents, nullptr);
  return extents[1] - extents[0];
}

// Flag 0x10000 is removed before the font is selected and only changes the margin: a text of 40
// pixels gives 43 without it and 45 with it.
int PixelTextWidth(const char* text, int font_flags) {
  Pop_RFont(font_flags & ~0x10000);
  const int w = text_width_px(text);
  Push_RFont();
  return (font_flags & 0x10000) ? w + 5 : w + 3;
}

void PixelText(double x, double y, const char* text, int font_flags, int bold) {
  int X, Y;
  pixel::device_point(x, y, &X, &Y);
  Pop_RFont(font_flags);
  pxText(X, Y, text, length(text));
  if (bold) pxText(X + 1, Y, text, length(text));
  Push_RFont();
}

void PixelTextPlain(double x, double y, const char* text, int font_flags) {
  int X, Y;
  pixel::device_point(x, y, &X, &Y);
  Pop_RFont(font_flags);
  pxText(X, Y, text, length(text));
  Push_RFont();
}

void PixelTextBold(double x, double y, const char* text, int font_flags) {
  int X, Y;
  pixel::device_point(x, y, &X, &Y);
  Pop_RFont(font_flags);
  pxText(X, Y, text, length(text));
  pxText(X + 1, Y, text, length(text));
  Push_RFont();
}

void PixelTextRight(double x, double y, const char* text, int font_flags) {
  int X, Y;
  pixel::device_point(x, y, &X, &Y);
  // Measured before the font is selected here, because PixelTextWidth has its own Pop and Push
  // pair. A text of 40 is shifted by 38, or by 40 with flag 0x10000.
  const int shift = PixelTextWidth(text, font_flags) - 5;
  Pop_RFont(font_flags);
  pxText(X - shift, Y, text, length(text));
  Push_RFont();
}

void PixelTextAligned(double x, double y, const char* text, int font_flags, int style, int alignment) {
  // The mode passed on is a base for the style plus an offset for the alignment: style 4 with
  // alignment 1 gives 208 + 4 = 212.
  const int base = style == 0 ? 200 : style == 4 ? 208 : 224;
  const int offset = alignment == 1 ? 4 : alignment == 4 ? 2 : 1;
  int X, Y;
  pixel::device_point(x, y, &X, &Y);
  Pop_RFont(font_flags);
  pxBTxt(X - 5, Y - 5, X + 5, Y + 5, text, length(text), base + offset);
  Push_RFont();
}

// Allows 8 pixels per character, so 2.5 characters reach to x + 20. The colour stays selected
// afterwards, unlike in PixelColourBar.
void PixelBar(int x, int y, double characters, int colour) {
  pxFgc(colour);
  pxRect(x - 1, y + 3, static_cast<int>(x + 8.0 * characters), y - 10);
}

void PixelColourBar(int x, int y, double characters) {
  const int saved = pxQFgc();
  pxFgc(GetYRDColor(-1));
  pxRect(x - 1, y + 3, static_cast<int>(x + 8.0 * characters), y - 10);
  pxFgc(saved);
}

void PixelColouredText(int x, int y, const char* text, int font_flags, int colour) {
  const int saved = pxQFgc();
  Pop_RFont(font_flags);
  pxFgc(colour);
  pxText(x, y, text, length(text));
  Push_RFont();
  pxFgc(saved);
}

void PixelColouredTextBox(int x, int y, const char* text, int font_flags, int state) {
  // State -1 gives colour -6, state 0 gives -1 and any other state -9.
  const int colour = state == -1 ? -6 : state == 0 ? -1 : -9;
  PixelColouredText(x, y, text, font_flags, colour);
}

void ShadeRGB(int* r, int* g, int* b, double percent) { Shade_RGB_Unclamped(r, g, b, percent); }

// Goes from index to RGB and back to the nearest available colour, so small percentages may return
// the same index.
int ShadeColourIndex(int colour, double percent) {
  int r, g, b;
  pxQCR(colour, &r, &g, &b);
  ShadeRGB(&r, &g, &b, percent);
  return Nearest_RGB_Color(r, g, b);
}

}  // extern "C"
