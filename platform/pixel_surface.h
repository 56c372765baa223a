// The host's pixel graphics (the px calls), raster fonts, pictures and screen
// save/restore, as our stand-in provides them.
//
// Coordinates are screen pixels, y downwards, rectangles inclusive of both
// corners. Drawing goes with QPainter and our own raster into the backing
// image of the current sheet (prop_sheet.h), of an open screen patch (a
// saved screen rectangle that reaches beyond the sheet) and of a stand-in
// host screen for what lies outside every sheet; each sheet window shows its
// image.
//
// Colours are the host colour values of host_colour.h (packed RGB; negative
// values are named host colours). Drawing operation 0 copies, 3 inverts the
// pixels (XOR): drawing the same thing twice under 3 restores the screen.
//
// Raster fonts: a font word selects one of a fixed table (4096 and 0 the
// normal font, 4097 bold, 4098 the secondary font of units and exponents,
// 4099 the small font; the style bits 0x10000, 0x20000 and 0x40000 are
// ignored here). Every font has a fixed pitch, so a text of n bytes is
// n * pitch pixels wide on every machine: 8 a character in the normal and the
// bold font, 5 in the secondary, 6 in the small font. The glyphs are drawn from
// Liberation Mono: bytes of code page 437 as their characters, the bytes the
// host's fonts show as Greek letters (0xC0 gamma, 0xB8 psi, ...) as those.
#pragma once

extern "C" {

// Screen size and metrics of the selected raster font (host variables).
int Host_Screen_Width(void);
int Host_Screen_Height(void);
int Host_Font_Height(void);
int Host_Font_Width(void);
int Host_Font_Space(void);
#define NPIXEL_X (Host_Screen_Width())
#define NPIXEL_Y (Host_Screen_Height())
#define RFONT_HEIGHT (Host_Font_Height())
#define RFONT_WIDTH (Host_Font_Width())
#define RFONT_SPACE (Host_Font_Space())

// Drawing state.
void pxFgc(int colour);
int pxQFgc(void);
void pxView(int x1, int y1, int x2, int y2);  // viewport: drawing is clipped to it
void pxQVwp(int* x1, int* y1, int* x2, int* y2);
// -1: begin a buffered drawing (the screen shows it at the end); 0 direct,
// 1 buffered. Returns the mode before, for handing back.
int pxBuff(int mode);
void pxFlsh(void);                  // shows what was drawn now
void pxSBop(int op);                // drawing operation: 0 copy, 3 invert (XOR)
void pxSLn(int style);              // line style: 0 solid, 1 dotted, 2 dashed, 3 dash-dot
void pxSULn(unsigned int pattern);  // user line pattern, most significant bit first
// User fill pattern: 16 rows of 16 bits (low bits, most significant leftmost);
// selects it for the fills that follow until pxSFA(0).
void pxSUFA(const int* rows);
void pxSFA(int style);  // 0 solid fills
void pxQCR(int colour, int* r, int* g, int* b);

// Primitives.
void pxDot(int x, int y);
void pxLine(int x1, int y1, int x2, int y2);
void pxTkLn(int x1, int y1, int x2, int y2, int width);  // thick line, round ends
void pxRect(int x1, int y1, int x2, int y2);             // filled
void pxFill(int n, const int* xs, const int* ys);        // filled polygon
// A bit mask: rows of 16 bits (two bytes a row for up to 16 pixels, more
// bytes for wider masks, first byte's high bit leftmost), one pixel a bit.
// Mode 2 (and 0, 1) draws the set bits in the colour, 3 inverts them.
void pxMask(int x1, int y1, int x2, int y2, const unsigned char* bits, int mode);

// Raster texts (y the baseline; n bytes).
void pxText(int x, int y, const char* text, int n);
// Bold text. Mode 0, 256, 512, 1024: at (x1, y1) turned by 0, 90, 180 or 270
// degrees (256 reads upwards). Mode 200 and more: aligned in the box
// (x1, y1)-(x2, y2), m = mode - 200: m & 7 horizontal (1 left, 2 centred,
// 4 right), m & 8 the baseline on the box's middle (else centred), m & 16
// bold (else the plain face).
void pxBTxt(int x1, int y1, int x2, int y2, const char* text, int n, int mode);
// Extents of the first n bytes in the selected font: width and line height,
// extents[0..3] = left 0, right (the width), top (-ascent), bottom (descent),
// and the ascent.
void pxQTxX(const char* text, int n, int* width, int* height, int* extents, int* ascent);

// Graphic texts: height in pixels (pxChH), horizontal expansion (pxExpF),
// spacing as a fraction of the height (pxSpac), orientation (pxOrnt: the
// text is turned counter-clockwise by pi - angle, so pi is upright; a text
// that would stand on its head is turned upright about its anchor).
void pxChH(float height);
void pxExpF(float expansion);
void pxSpac(float spacing);
void pxOrnt(float angle, float slant);
void pxQGTX(const char* text, int n, float* extents);  // left, right, top, bottom
// Graphic text at the anchor (x1, y1); the mode as for pxBTxt (>= 200).
void pxGBTt(int x1, int y1, int x2, int y2, const char* text, int n, int mode);

// Raster fonts.
void Pop_RFont(int font_flags);  // selects a font, keeping the one before
void Push_RFont(void);           // returns to the font before
void Set_RFont(int font_flags);  // selects a font without keeping the one before

// Pictures: a picture file (BMP, found as the host finds it) stretched into
// the rectangle; pixels of the colour r, g, b stay transparent. The partial
// form copies the part (px1, py1)-(px2, py2) of the file. A missing picture
// draws a framed placeholder and is noted once. 1 when drawn from the file.
int pxDrawTransparentDIB(const char* file, int x1, int y1, int x2, int y2, int mode, int palette, int r, int g, int b);
int pxDrawPartialTransparentDIB(const char* file, int px1, int py1, int px2, int py2, int x1, int y1, int x2, int y2,
                                int mode, int palette, int r, int g, int b);
// The whole picture stretched into the rectangle, every pixel drawn.
int pxDrawDIB(const char* file, int x1, int y1, int x2, int y2);

// Screen save and restore: the pixels of the rectangle are kept (a stack)
// and put back by the matching restore. A rectangle that reaches beyond the
// current sheet (or is saved while no sheet is open) opens a screen patch
// there, a window on top that takes the drawing until the restore.
void Save_Screen_Rectangle(int x1, int y1, int x2, int y2);
void Restore_Screen_Rectangle(int x1, int y1, int x2, int y2);

// Pause: the screen shows what was drawn, then the program waits (the
// recording back-end records the call and returns at once).
void YRDSleep(int milliseconds);

}  // extern "C"

class QImage;

namespace platform {
// Records every px call as a line ("pxLine 1 2 3 4") while on; off at start.
void set_px_recording(bool on);
// The screen size of the stand-in (the recording back-end uses 1024 x 768
// until a test sets another).
void set_screen_size(int width, int height);
// The stand-in host screen outside the sheets.
const QImage& stand_in_screen();
}  // namespace platform
