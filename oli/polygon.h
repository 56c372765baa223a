// Plane polygons held as two parallel arrays (xs, ys) of n vertices; the last
// vertex connects back to the first and is not repeated. y points up, so
// counter-clockwise is the positive sense.
//
// Section properties: closed-form sums over the edges (Green's theorem). The
// moments are signed (positive for a counter-clockwise polygon) and refer to
// the coordinate axes.
//
// Containment, clipping and offsets: point in polygon (0 outside, 1 inside,
// 2 on the boundary), the boundary length of one polygon inside another, a
// sampled overlap area, clipping by a line, scaling, growing and offsetting,
// and clean-up of vertex lists. Comparisons use the library's rules of
// intersections.h.
#pragma once

extern "C" {

typedef struct CENTROID_POINT {
  double x;
  double y;
} CENTROID_POINT;

// Centroid; both outputs are cleared to 0 first. n < 1 gives NaN, a polygon
// of zero area has no centroid (infinite or undefined values). Returns 0.
int PolygonCentroid(int n, const double* xs, const double* ys, double* cx, double* cy);
CENTROID_POINT PolygonCentroidRecord(int n, const double* xs, const double* ys);
double PolygonArea(int n, const double* xs, const double* ys);           // never negative
double PolygonPerimeter(int n, const double* xs, const double* ys);      // closed boundary
double PolygonStaticMomentX(int n, const double* xs, const double* ys);  // integral of y
double PolygonStaticMomentY(int n, const double* xs, const double* ys);  // integral of x
double PolygonInertiaX(int n, const double* xs, const double* ys);       // integral of y^2
double PolygonInertiaY(int n, const double* xs, const double* ys);       // integral of x^2
double PolygonInertiaXY(int n, const double* xs, const double* ys);      // integral of x y
// Moves the polygon to its centroid in place and writes the angle of the
// principal axes (radians, measured clockwise from x) and the sides b (along
// that axis) and h (across it) of the rectangle with the polygon's area and
// its ratio of principal moments (I1 / I2 = h^2 / b^2). When every axis is a principal
// axis (a square, a regular polygon), phi is 0 and b = h. Returns 0.
int PolygonPrincipalAxes(int n, double* xs, double* ys, double* b, double* h, double* phi);

int PointInPolygon(int n, const double* xs, const double* ys, double px, double py);
double LengthInsidePolygon(int n, const double* xs, const double* ys, int m, const double* xs2, const double* ys2);
// Overlap of two polygons sampled on a grid of cells over both; the width and
// height of the overlap's extent (-2e100 when there is none). 1 when the
// area is above 0.
int PolygonOverlapSampled(int n, const double* xs, const double* ys, int m, const double* xs2, const double* ys2,
                          double* area, double* width, double* height);
double PolygonOverlapArea(int n, const double* xs, const double* ys, int m, const double* xs2, const double* ys2);
// The part of the polygon left of the directed line (lxs[0], lys[0]) ->
// (lxs[1], lys[1]) into *pxs, *pys (reallocated; null when empty), its count
// into *count; 1 when a crossing point was inserted.
int ClipPolygonByLine(int n, const double* xs, const double* ys, const double* lxs, const double* lys, int* count,
                      double** pxs, double** pys);
// The centroid operations leave a polygon without a centroid (zero area)
// unchanged and return -1; otherwise 0.
int ScalePolygonAboutCentroid(int n, double* xs, double* ys, double factor);
int GrowPolygonAboutCentroid(int n, double* xs, double* ys, double a, double b);
int OffsetPolygonVertices(int n, double* xs, double* ys, double d);
// n > 0: closed polygon of n vertices; n < 0: open polyline of -n points;
// nothing unless 2 <= |n| <= 99. Positive d moves to the left of the path.
void OffsetPolyline(double* xs, double* ys, int n, double d);
int RemoveRightTurns(int n, double* xs, double* ys);
int RemoveRepeatedPoints(int n, double* xs, double* ys);
int CountSelfCrossings(int n, const double* xs, const double* ys, int closed);

}  // extern "C"
