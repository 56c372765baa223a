// A text drawn into a rectangle of the current sheet with the host's pixel
// calls (not as an item of a view area): an optional decorated frame, an
// optional background and the text, clipped to the rectangle. The drawing
// colour and the clipping rectangle are left as they were.
#pragma once

extern "C" {

// Sheet pixels; text may be null; mode as pxBTxt takes it; frame style 0 or
// less: no frame (1 and 2 inset by 1 px, higher styles by 2); font below 0:
// the font in force; -10000 as text or fill colour leaves that part out.
void Draw_Text_Box(int x1, int y1, int x2, int y2, const char* text, int mode, int frame_style, int font_flags,
                   int text_colour, int fill_colour);

}  // extern "C"
