// Ready-made drawings of the plot writer: labelled arrows, level marks,
// supports, section lines and bar labels; member diagrams, charts and value
// curves; arrows and point loads; line loads; technical symbols, hatched
// edges and leader labels.
//
// They draw in world coordinates of the open graphics block through the
// primitives and texts of zoliplot.h; only the setting lines of the plot
// language (commands 4, 6, 7, 8, 13, 16, 23, 38 and the picture command 27)
// are written directly. A composite whose geometry would not reach the page as
// finite numbers (a block without scales, an infinite or undefined input)
// writes nothing at all.
#pragma once

#include <cstdio>

extern "C" {

// ---------------------------------------------------------------------------
// Plot symbols (sizes e in page centimetres unless stated)

// Arrow of page length L (cm) from (x, y) in the direction (radians), with a
// filled head, a tick across its tail and the text beyond its tip.
void OliPlotArrowLabelled(double x, double y, double L, double direction, const char* text);
// Level mark: triangle on the level point, the level line (c: its length
// factor) and two texts.
void OliPlotLevelMark(double x, double y, double c, const char* text1, const char* text2, int colour, double e);
void OliPlotLevelTriangle(double x, double y, const char* text, int fill, double e);
void OliPlotGroundLevelMark(double x, double y, const char* text, double e);
// Support triangle with its tip at (x, y), turned by the angle (degrees).
void OliPlotSupportSymbol(double x, double y, double angle, int colour, int hinge, int baseLine, double e);
void OliPlotFixedEndHatch(double x, double y, double angle, double e);
// Dimension-like line with open heads; an empty upper text leaves a gap for
// the gap text in the middle.
void OliPlotDoubleArrowLabelled(double x1, double y1, double x2, double y2, const char* upper, const char* gap);
// Reinforcing bar from P1 to P2 with its area, diameter and spacing, cover and
// number, and grade. Grade index 0 to 2 (BSt 220/340, BSt 420S, BSt 500S);
// diameter index 0 to 9 of the label table 6, 8, 12, 14, 16, 18, 20, 22, 25,
// 28 mm. A bar shorter than 5 world units, or an index outside its table,
// draws nothing.
void OliPlotRebarLabel(double x1, double y1, double x2, double y2, double e, int grade, double diameterIndex,
                       double spacing, double area, double cover, double count, int position);
// Dash-dot section line; the sign of e chooses the side of the end marks.
void OliPlotSectionLine(double x1, double y1, double x2, double y2, double e, const char* startText,
                        const char* endText);
void OliPlotBoldText(double x, double y, const char* text);

// ---------------------------------------------------------------------------
// Member diagrams and charts

// Values drawn across a member line at stations along it.
typedef struct OLI_MEMBER_DIAGRAM {
  int colour;           // colour index of the value area; negative: none written
  double x1, y1;        // first point of the member line (world)
  double x2, y2;        // second point
  int offset_line;      // nonzero: a dashed line 0.1 cm beside the member line
  int count;            // stations
  double* stations;     // distance of each station from the first point
  double* values;       // value at each station
  double value_scale;   // world units per value unit across the line
  double label_offset;  // cm beyond the value end at which a label stands
  int decimals;         // decimals of the value labels
  int side;             // nonzero: values drawn to the right of the line's direction
} OLI_MEMBER_DIAGRAM;

void OliMemberDiagramInit(OLI_MEMBER_DIAGRAM* diagram, int n);
void OliMemberDiagramCopy(OLI_MEMBER_DIAGRAM* target, const OLI_MEMBER_DIAGRAM* source);
void OliMemberDiagramFree(OLI_MEMBER_DIAGRAM* diagram);
void OliMemberDiagramWrite(const OLI_MEMBER_DIAGRAM* diagram);

// A chart frame: axes with arrow heads, titles, ticks and an optional grid,
// in a graphics block of its own that the caller draws into and closes with
// OliChartEnd.
typedef struct OLI_CHART {
  double width, height;               // page cm
  double top, right, bottom, left;    // margins, page cm
  double x_from, x_to, y_from, y_to;  // value ranges
  int x_orientation;                  // 1 ascending, 3 descending
  int y_orientation;                  // 0 ascending, 2 descending
  double x_step, y_step;              // tick steps; 0 or less: no ticks
  int grid;                           // nonzero: grid lines at the ticks
  char x_title[100];
  char y_title[100];
} OLI_CHART;

OLI_CHART* OliChartInit(OLI_CHART* chart);
// 0 when the chart was drawn, 1 when it was refused (empty value range).
int OliChartBegin(FILE* f, const OLI_CHART* chart);
void OliChartEnd(void);
// A small block of its own with both axes and a curve through the points.
void OliPlotCurveBlock(FILE* f, int n, const double* xs, const double* ys, int xFlag, int yFlag, double width,
                       double height);

// ---------------------------------------------------------------------------
// Value diagrams: a curve of values over a running coordinate inside the box
// (x1, y1)-(x2, y2); 1 when drawn, 0 when refused (nothing written). When all
// values are equal, value[0] and value[n - 1] are set to 0.

int OliPlotValueDiagram(double x1, double y1, double x2, double y2, const double* position, double* value, int n,
                        const char* axisLabel, const char* caption, double h);
int OliPlotValueDiagramSpaced(double x1, double y1, double x2, double y2, double s0, double s1, double* value, int n,
                              const char* axisLabel, const char* caption, double h);

// ---------------------------------------------------------------------------
// Arrows (world lengths; angles in radians; style 0 open, 1 outlined head,
// 2 filled head)

void OliPlotArrow(double x, double y, double angle, double L, double a, double b, int style);
void OliPlotArrowLabel(double x, double y, double angle, double L, double a, double b, int style, double h,
                       const char* label);
void OliPlotArrowBetween(double x1, double y1, double x2, double y2, double a, double b, int style);
void OliPlotMomentArrow(double cx, double cy, double r, double start, double end, double a, double b, int style,
                        double h, const char* label);
void OliPlotLoadArrowVertical(double x, double y, double L, const char* label);
void OliPlotLoadArrowHorizontal(double x, double y, double L, const char* label);

// ---------------------------------------------------------------------------
// Line loads

void OliPlotLineLoadUniform(double x1, double y1, double x2, double y2, double q, double h, const char* label);
void OliPlotLineLoadLinear(double x1, double y1, double x2, double y2, double q1, double q2, double h,
                           const char* label);
// The family draws every point (x, y) at (x, -y); one interval per 200 units
// of the line, at least one.
void OliPlotLineLoadAlong(double x1, double y1, double x2, double y2, double q1, double q2);
void OliPlotLineLoadX(double x1, double y1, double x2, double y2, double q1, double q2);
void OliPlotLineLoadY(double x1, double y1, double x2, double y2, double q1, double q2);
void OliPlotLineLoadNormal(double x1, double y1, double x2, double y2, double q1, double q2);

// ---------------------------------------------------------------------------
// Technical symbols, hatched edges and leader labels

// Symbol 0 to 7 of size s at (x, y); w is the length of types 4 and 5.
void OliPlotSymbol(int type, double s, double x, double y, double w);
// Hatched strip of width s along the edge; side 0 to 3 chooses the side and
// the slant of the strokes.
void OliPlotEdgeHatch(double x1, double y1, double x2, double y2, double s, int side);
void OliPlotLeaderLabel(double x1, double y1, double x2, double y2, double h, const char* format, ...)
    __attribute__((format(printf, 6, 7)));
void OliPlotLeaderMark(double x1, double y1, double x2, double y2, int noMark, double h, const char* format, ...)
    __attribute__((format(printf, 7, 8)));

}  // extern "C"
