/*
 * Paints straight onto the sheet from back to front, frame, background, then text, between saving
 * and restoring the drawing state; a frame also narrows the clip for the parts after it.
 */
#include "text_box.h"

#include <cstring>

#include "pixel_surface.h"
#include "prop_sheet.h"

extern "C" void Draw_Text_Box(int x1, int y1, int x2, int y2, const char* text, int mode, int frame_style,
                              int font_flags, int text_colour, int fill_colour) {
  constexpr int kLeaveOut = -10000;
  const int saved_colour = pxQFgc();
  int v1, v2, v3, v4;
  pxQVwp(&v1, &v2, &v3, &v4);
  pxView(x1, y1, x2, y2);
  int m = 0;
  if (frame_style > 0) {
    Draw_Funny_Area_to_PS(frame_style, x1, y1, x2, y2, 0);
    m = frame_style <= 2 ? 1 : 2;
    pxView(x1 + m, y1 + m, x2 - m, y2 - m);
  }
  if (fill_colour != kLeaveOut) {
    pxFgc(fill_colour);
    pxRect(x1 + m, y1 + m, x2 - m, y2 - m);
  }
  if (text && text_colour != kLeaveOut) {
    if (font_flags >= 0) Pop_RFont(font_flags);
    pxFgc(text_colour);
    // Frame style 1 with x1 = 10 gives m = 1, so the text starts at 14; unframed text starts at x1
    // itself.
    const int left = frame_style > 0 ? x1 + m + 3 : x1;
    const int right = frame_style > 0 ? x2 - m - 1 : x2;
    pxBTxt(left, y1 + m, right, y2 - m, text, static_cast<int>(std::strlen(text)), mode);
    if (font_flags >= 0) Push_RFont();
  }
  pxFgc(saved_colour);
  pxView(v1, v2, v3, v4);
  pxFlsh();
}
