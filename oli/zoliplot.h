// zoliplot: the plot writer of the print list. A drawing is a graphics block
// of numbered plot commands in page centimetres; callers draw in world
// coordinates and radians. The same drawing can be sent a second time as
// entity records into a plot-viewer file.
//
// Every writer goes through Print_To_File: with a null command stream nothing
// is written, while the state (extents, ids, colours) is still kept.
#pragma once

#include <cstdio>

#include "ptrarr.h"

extern "C" {

// ---------------------------------------------------------------------------
// Drawing state (one process-wide instance)

typedef struct OLI_PLOT_STATE {
  FILE* saved_file;  // the stream replaced by OliPlotRedirect
  double x_scale;    // page centimetres per world unit
  double y_scale;
  double larger_scale;    // the larger of the two scales
  double rotation;        // drawing rotation, radians
  double text_angle;      // radians; written as (text angle - rotation)
  double saved_rotation;  // one level of save and restore
  double saved_text_angle;
  double window_y_sum;  // y1 + y2 of the window (entity mirror)
  int x_direction;      // 1: x ascends, 3: x descends
  int y_direction;      // 0: y ascends, 2: y descends
  int y_reversed;       // 1 when y descends
  double angle_sign;    // +1 when both axes run the same way, else -1
  double extents[4];    // min x, min y, max x, max y (world, unrotated)
  int element_id;       // next ids of the entity records
  int point_id;
  int pen;      // attributes of the entity records
  int filling;  // -1: no area records
  int line_type;
  int font;
  int saved_pen;
  int saved_filling;
  int saved_line_type;
  int saved_font;
  int colour_flag;    // 0: every colour index is written as 0
  int verbose;        // RGB lines, second save/restore lines, markers
  int format_level;   // read by the text writer
  int line_rgb[3];    // unshaded, as last set
  double line_shade;  // percent
  int fill_rgb[3];
  double fill_shade;
  int last_object_id;
  int dimension_style;  // 1: nothing at the first point, 2: nothing at the second, 8: circles
  int label_toggle;     // side of labels that do not fit
  double entity_scale;  // paper units per drawing unit of the open viewer file
  int colour_count;     // colours of the viewer file's colour table
} OLI_PLOT_STATE;

extern OLI_PLOT_STATE OliPlotState;
// Where every command line goes; subsystem code writes some lines straight to it.
extern FILE* OliPlotFile;
// The plot-viewer file while it is open (null: no entity records).
extern FILE* OliPlotEntityFile;

// Command numbers of the plot language.
enum OLIPLOT_COMMAND {
  OLIPLOT_END = -1,
  OLIPLOT_LINE = 1,
  OLIPLOT_TEXT = 2,
  OLIPLOT_TEXT_ANGLED = 3,
  OLIPLOT_SELECT_4 = 4,
  OLIPLOT_LINE_WIDTH = 6,
  OLIPLOT_SELECT_7 = 7,
  OLIPLOT_SELECT_8 = 8,
  OLIPLOT_TEXT_ALIGNED = 9,
  OLIPLOT_TEXT_ALIGNED_ANGLED = 10,
  OLIPLOT_TEXT_HEIGHT = 13,
  OLIPLOT_TEXT_ANGLE = 14,
  OLIPLOT_VALUE_16 = 16,
  OLIPLOT_FILLED_POLYGON = 18,
  OLIPLOT_COLOUR_INDEX = 20,
  OLIPLOT_PAIR_23 = 23,
  OLIPLOT_RECTANGLE = 24,
  OLIPLOT_PICTURE = 27,
  OLIPLOT_SAVE = 30,
  OLIPLOT_RESTORE = 31,
  OLIPLOT_LINE_PATTERN = 38,
  OLIPLOT_LINE_RGB = 50,
  OLIPLOT_FILL_RGB = 51,
  OLIPLOT_SAVE_EXTRA = 52,
  OLIPLOT_RESTORE_EXTRA = 53,
  OLIPLOT_MARK_59 = 59,
  OLIPLOT_MARK_60 = 60,
  OLIPLOT_MARK_61 = 61,
  OLIPLOT_MARK_62 = 62,
  OLIPLOT_PICTURE_FILE = 75,
};

// ---------------------------------------------------------------------------
// Blocks, switches, state

// Opens a graphics block for the window (x1, y1)-(x2, y2) in world units;
// titles is null or six slots of 80 characters (480 in all).
void OliPlotBegin(FILE* f, double x1, double y1, double x2, double y2, double xScale, double yScale, double rotation,
                  const char* titles);
void OliPlotBeginUniform(FILE* f, double x1, double y1, double x2, double y2, double scale, double rotation,
                         const char* titles);
void OliPlotBeginPlain(FILE* f, double x1, double y1, double x2, double y2, double xScale, double yScale);
void OliPlotRedirect(FILE* f);
void OliPlotRestoreStream(void);

void OliPlotSetVerbose(int on);
int OliPlotGetVerbose(void);
void OliSetOutputFormatLevel(int level);
int OliGetOutputFormatLevel(void);

void OliPlotPushState(void);
void OliPlotPopState(void);
void OliPlotLinePattern(int kind);
void OliPlotMark59(void);
void OliPlotMark60(void);
void OliPlotMark61(void);
void OliPlotMarkedColourIndex(int id, int n);

// Index of the first standard scale 1:N (5 ... 1500) at which the extent fits
// the page area, or -1 with a message.
int OliPlotChooseScale(double width, double height, double extentX, double extentY);

// ---------------------------------------------------------------------------
// Primitives (world coordinates; arcs and sectors in degrees)

void OliPlotResetExtents(void);
void OliPlotGetExtents(double* minX, double* minY, double* maxX, double* maxY);
void OliPlotWorldToPage(double x, double y, double* px, double* py);
void OliPlotPageToWorldLength(double len, double* lx, double* ly);

void OliPlotLine(double x1, double y1, double x2, double y2);
void OliPlotRectangleOutline(double x1, double y1, double x2, double y2);
void OliPlotRectangleOutlineCentred(double cx, double cy, double w, double h);
int OliPlotPolyline(int n, const double* x, const double* y);
int OliPlotPolygonFill(int n, double* x, double* y);
int OliPlotFilledPolygon(int n, double* x, double* y);
void OliPlotTriangleFill(double* x, double* y);
void OliPlotPolygonWithOpenings(int n, double* x, double* y, int nPolys, const int* counts, double* px, double* py,
                                int nCircles, const double* cx, const double* cy, const double* areas);
void OliPlotRectangle(double x1, double y1, double x2, double y2);
void OliPlotRectangleCentred(double cx, double cy, double w, double h);
void OliPlotRectangleWithHole(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);
int OliPlotBar(double x1, double y1, double x2, double y2, double width, int outline);
void OliPlotArc(double cx, double cy, double d, double start, double sweep);
void OliPlotArcDirect(double cx, double cy, double d, double start, double sweep);
void OliPlotFilledSector(double cx, double cy, double d, double start, double sweep);
void OliPlotSlotOutline(double cx, double cy, double w, double h);
void OliPlotFilledSlot(double cx, double cy, double w, double h);
void OliPlotDot(double cx, double cy, double d);
void OliPlotRoundDot(double cx, double cy, double d);
void OliPlotRing(double cx, double cy, double dOuter, double dInner);

// ---------------------------------------------------------------------------
// Texts and labels

void OliPlotSetTextAngle(double a);
double OliPlotGetTextAngle(void);
void OliPlotTextPlain(double x, double y, const char* text);
void OliPlotTextAngled(double x, double y, const char* text);
void OliPlotText(double x, double y, const char* text);
void OliPlotTextRightAligned(double x, double y, const char* text);
void OliPlotTextBottomAligned(double x, double y, const char* text);
void OliPlotTextTopAligned(double x, double y, const char* text);
void OliPlotTextVertical(double x, double y, const char* text);
void OliPlotTextAligned(double x, double y, const char* text);
void OliPlotTextFormat(double x, double y, int v, int k, const char* format, ...) __attribute__((format(printf, 5, 6)));
void OliPlotTextFormatAngled(double x, double y, int v, int k, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
void OliPlotLabel(double x, double y, double h, const char* text);
void OliPlotNumberLabel(double x, double y, double h, int n);
void OliPlotFramedText(double x, double y, double h, double scale, const char* text);
void OliPlotCircledText(double x, double y, double h, double scale, const char* text);
void OliPlotCircledNumber(double x, double y, double h, double scale, int n);

// ---------------------------------------------------------------------------
// Colours (packed: red bits 0-7, green 8-15, blue 16-23)

void OliPlotSetColourFlag(int on);
void OliPlotColourIndex(int n);
void OliPlotResetColour(void);
void OliPlotLineColour(int r, int g, int b);
void OliPlotLineColourPacked(int rgb);
void OliPlotSetLineShade(double percent);
void OliPlotFillColour(int r, int g, int b);
void OliPlotFillColourPacked(int rgb);
void OliPlotSetFillShade(double percent);
void OliPlotShadeRgb(int* r, int* g, int* b, double percent);
int OliPlotLighterHostColour(int rgb, double percent);
int OliPlotDarkerHostColour(int rgb, double percent);
int OliPlotPackRgb(int r, int g, int b);
int OliPlotUnpackRgb(int rgb, int* r, int* g, int* b);

// ---------------------------------------------------------------------------
// Dimensions and axis symbol (s: size in page centimetres)

void OliPlotSetDimensionStyle(int flags);
double OliPlotDimension(double x1, double y1, double x2, double y2, double s, const char* text, const char* second,
                        double minLength, int mode);
double OliPlotDimensionUnits(int mode, double x1, double y1, double x2, double y2, double s, double unit);
double OliPlotDimensionUnitsChecked(double x1, double y1, double x2, double y2, double s, double unit, int mode);
double OliPlotDimensionMetres(double x1, double y1, double x2, double y2, double s);
double OliPlotDimensionTenths(double x1, double y1, double x2, double y2, double s, int mode);
double OliPlotDimensionLabel(double x1, double y1, double x2, double y2, double offset, double s, int mode);
void OliPlotProjectedDimensionChain(int n, const double* x, const double* y, double lx1, double ly1, double lx2,
                                    double ly2, double s);
void OliPlotAxisCross(double x, double y, const char* xText, const char* yText, double size, double angle);

// ---------------------------------------------------------------------------
// Dimension chains over a point list (items: records of two doubles x, y)

// Appends the point (x, y); 1, or 0 when no record could be allocated.
int PointListAppend(PTRARR* list, double x, double y);
// Sorts the points by the order code (0 x descending, 1 y descending, 2 x
// ascending, 3 y ascending), puts them on the dimension line at the position
// and dimensions every gap; unit "cm" (divided by factor), "mm" (whole part
// and tenths) or anything else (metres). The list is emptied and its records
// freed. Returns the largest value of the dimensions drawn, 0 for none.
double OliPlotDimensionChain(PTRARR* list, const char* unit, int order, double position, double size, double factor,
                             int mode);
// The same along the line through (refX, refY) with the direction angle.
double OliPlotDimensionChainAligned(PTRARR* list, const char* unit, double refX, double refY, double angle, double size,
                                    double factor, int mode);

// ---------------------------------------------------------------------------
// Plot-viewer file (entity stream)

// Writes the header, the tables and "*EOT" of a plot-viewer file. The tag is
// handed through from OliPlotEntityOpen unread (the formatting openers pass
// the title there).
typedef void (*OLI_ENTITY_HEADER_WRITER)(FILE* f, const char* tag, double x0, double y0, double width, double height);
void OliPlotEntityOpen(FILE* f, double x1, double y1, double x2, double y2, double scale, double rotation,
                       const char* tag, OLI_ENTITY_HEADER_WRITER header);
void OliPlotEntityOpenColour(FILE* f, double x1, double y1, double x2, double y2, double scale, double rotation,
                             const char* format, ...) __attribute__((format(printf, 8, 9)));
void OliPlotEntityOpenGrey(FILE* f, double x1, double y1, double x2, double y2, double scale, double rotation,
                           const char* format, ...) __attribute__((format(printf, 8, 9)));
void VistromeWriteTables(FILE* f, const char* title, double x0, double y0, double width, double height);
void VistromeWriteGreyTables(FILE* f, const char* title, double x0, double y0, double width, double height);
void OliPlotEntityClose(void);
void OliPlotEntitySetPen(int n);
void OliPlotEntitySetFilling(int n);
void OliPlotEntitySetLineType(int n);
void OliPlotEntitySetFont(int n);
void OliPlotEntitySetLayer(int n);

// The fill-pattern sheet: the colour indexes 0 to 64 as numbered cells, six
// to a row. OliPlotShowFillPatterns writes it into ".TMP" of the base folder,
// whole or not at all, and shows that file in the print-list viewer
// (Quick_OLI_View) only when it was written whole.
void OliPlotFillPatternSheet(FILE* f);
void OliPlotShowFillPatterns(void);

}  // extern "C"
