// The pixel drawing layer: quick on-screen sketches drawn with the host's px
// calls (platform/pixel_surface.h) from world coordinates.
//
// Frame: a world point (x, y) becomes the device point
//   X = (cos a * dx + sin a * dy) * sx,  Y = (cos a * dy - sin a * dx) * sy,
// dx = x - ox, dy = y - oy, with the origin (ox, oy) in world units, the
// angle a in radians and the scales sx, sy in pixels per world unit
// (initially origin 0, angle 0, scales 1). Device points are int pixels with
// y downwards, rounded half away from zero unless an operation says else.
//
// One process-wide line width (pixels, initially 1; 0 draws no lines) and
// line style shape every line drawn through the line rule of PixelLine.
#pragma once

#include "prop_sheet.h"

extern "C" {

// --- transform and primitives ---
void PixelSetTransform(double ox, double oy, double angle, double sx, double sy);
double PixelScaleX(void);
double PixelScaleY(void);
// In place, not rounded: the point (both pointers), or a length times the
// x scale (x only) or the y scale (y only).
void PixelWorldToDevice(double* x, double* y);
void PixelDeviceToWorld(double* x, double* y);
double PixelDistance(double x1, double y1, double x2, double y2);  // pixels
void PixelSetLineWidth(int width);
void PixelSetLineStyle(int style);
int PixelCurrentLineStyle(void);
void PixelFillDots(void);
void PixelFillWaves(void);
void PixelFillVerticalLines(void);
void PixelDot(double x, double y);
void PixelLine(double x1, double y1, double x2, double y2);
// A filled strip of the width along the segment; the fill pattern (16 rows)
// or null for a solid fill.
void PixelBand(double x1, double y1, double x2, double y2, double width, const int* pattern);
void PixelRectOutline(double x1, double y1, double x2, double y2);
void PixelRectOutlineCentred(double x, double y, double w, double h);
void PixelFillRect(double x1, double y1, double x2, double y2);
void PixelFillRectCentred(double x, double y, double w, double h);
void PixelClearRect(double x1, double y1, double x2, double y2);
void PixelCircleOutline(double x, double y, double r);
void PixelFillCircle(double x, double y, double r);
void PixelPolygonOutline(int n, const double* xs, const double* ys);
void PixelFillPolygon(int n, const double* xs, const double* ys);

// --- arrows, axis cross and dimensions ---
// Shaft from (x1, y1) to the tip (x2, y2); the head is never longer than
// the arrow and never wider than it is long; filled 1 fills it, any other
// value draws it open.
void PixelArrow(double x1, double y1, double x2, double y2, double head_length, double head_width, int filled);
void PixelAxisCross(double x0, double y0, const char* x_label, const char* y_label, double lx, double ly, double angle,
                    double scale);
// Dimension line 5 pixels beyond both points, extension lines of the given
// length (world units), the main text and a raised small text; mode 0 and 1
// convert the y or the x values first (as the caller's frame asks).
void PixelDimension(int mode, double x1, double y1, double x2, double y2, const char* main_text, const char* small_text,
                    double extension);
// The distance of the points as construction drawings write it:
// centimetres below one unit (0.125 -> "12" with a raised "5"), two
// decimals from one unit on (2.345 -> "2.34" with "5", 1.248 -> "1.25");
// below 0.01 nothing.
void PixelDimensionValue(int mode, double x1, double y1, double x2, double y2, double extension);

// --- texts and colours ---
// Width in pixels of the text in the font selected now (the host's text
// extents); 0 for a null text. Selects no font itself.
int text_width_px(const char* text);
int PixelTextWidth(const char* text, int font_flags);  // width + 3 (+ 5 with 0x10000)
void PixelText(double x, double y, const char* text, int font_flags, int bold);
void PixelTextPlain(double x, double y, const char* text, int font_flags);
void PixelTextBold(double x, double y, const char* text, int font_flags);
void PixelTextRight(double x, double y, const char* text, int font_flags);
void PixelTextAligned(double x, double y, const char* text, int font_flags, int style, int alignment);
void PixelBar(int x, int y, double characters, int colour);
void PixelColourBar(int x, int y, double characters);
void PixelColouredText(int x, int y, const char* text, int font_flags, int colour);
void PixelColouredTextBox(int x, int y, const char* text, int font_flags, int state);
// Lightened (percent > 0) or darkened in HLS; not limited to 0..255.
void ShadeRGB(int* r, int* g, int* b, double percent);
int ShadeColourIndex(int colour, double percent);

// --- picker sheets ---
void PixelZoomRect(int fx1, int fy1, int fx2, int fy2, int tx1, int ty1, int tx2, int ty2);
int PixelBlankRaster(YRD_PICTURE* picture, int bw, int bh);
// A modal sheet of n picture buttons (bw x bh) in a row under the title, or
// in a column with the tips as captions; the pictures come side by side
// (stacked) from the file at the button pitch, grey 192, 192, 192 being
// transparent. Returns the button's number 1 .. n, 99 when dismissed.
int PixelPickerRow(int fx, int fy, int x, int y, const char* title, int bw, int bh, int n, const char* const* tips,
                   const char* file);
int PixelPickerList(int fx, int fy, int x, int y, const char* title, int bw, int bh, int n, const char* const* tips,
                    const char* file);
int PixelViewCheckButton(int x, int y, int code);
// The mouse positions relative to the sheets when each picker last closed
// (0: not yet known).
extern int PickerRowMouse[2];
extern int PickerListMouse[2];

// --- screen drawing of fasteners and timber ---
void PixelTimberPolygon(int n, const int* xs, const int* ys, double grain_angle);
void PixelNailHead(int x, int y, int size);
void PixelScrewHead(int x, int y, int size);
void PixelBoltHead(int x, int y, int size, int variant);
void PixelWasher(int x, int y, int size);
void PixelFastenerSymbol(int x, int y, int diameter, int circular, int pattern, double angle);
int ValueBandIndex(double value);
void PixelTimberPolygonWorld(int n, const double* xs, const double* ys, double grain_angle);
void PixelNailHeadWorld(double x, double y, double size);
void PixelScrewHeadWorld(double x, double y, double size);
void PixelBoltHeadWorld(double x, double y, double size, int variant);
void PixelWasherWorld(double x, double y, double size);
void PixelFastenerSymbolWorld(double x, double y, double diameter, int circular, int pattern, double angle);

}  // extern "C"
