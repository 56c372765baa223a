// Intersections of lines, rays, segments, circles and polylines, the overlap
// of two circles and of two parallel segments, and the position of a point
// relative to a circle.
//
// Points are doubles; polylines are two parallel arrays (xs, ys) of n points
// with n - 1 edges, or n edges with the closed flag set (the last back to the
// first point). Comparisons use the library's rules: lines closer than
// 0.00001 to vertical count as vertical, slopes closer than 0.00001 as
// parallel, and positions are compared at a fixed number of decimals.
//
// Growable results: the caller passes pointers to two double pointers (null
// or blocks of Mem_Realloc); they are reallocated to the points found, or
// freed and left null when there are none. Fixed results: two caller arrays
// with room for the stated maximum.
#pragma once

extern "C" {

// 1 when two circles of radii r1 and r2 whose centres lie d apart overlap
// (touching counts), with the common area, the depth r1 + r2 - d of the
// overlap and the length of the common chord; else 0 with all three 0. One
// circle inside the other: the smaller circle's area, and its diameter as
// depth and chord.
int CircleOverlap(double r1, double r2, double d, double* area, double* depth, double* chord);
double CircleOverlapArea(double r1, double r2, double d);
// 1 and the overlap (x1, y1)-(x2, y2) when two parallel segments overlap.
int ParallelSegmentOverlap(double xa1, double ya1, double xa2, double ya2, double xb1, double yb1, double xb2,
                           double yb2, double* x1, double* y1, double* x2, double* y2);
// 0 and the intersection of the lines P1P2 and P3P4; 1 and (0, 0) when parallel.
int LineIntersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, double* x,
                     double* y);
// 1 when the segments meet (within both at 5 decimals); the lines' crossing
// is written also when they do not.
int SegmentIntersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                        double* x, double* y);
int RaySegmentIntersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                           double* x, double* y);
// 1 when the line meets the segment, 2 when the segment lies on the line.
int LineSegmentIntersection(double* x, double* y, const double* lxs, const double* lys, const double* sxs,
                            const double* sys);
// 0, 1 (tangent: both slots hold the point) or 2; slot 0 holds the point met
// first walking from the line's first point towards its second.
int CircleLineIntersection(double cx, double cy, double r, const double* xs, const double* ys, double* outxs,
                           double* outys);
int CircleSegmentIntersection(double cx, double cy, double r, const double* xs, const double* ys, int withEnds,
                              double* outxs, double* outys);
int CircleSegmentPoints(double cx, double cy, double r, const double* xs, const double* ys, double* outxs,
                        double* outys);
int CircleRayIntersection(double cx, double cy, double r, const double* xs, const double* ys, double* outxs,
                          double* outys);

int CirclePolylineIntersections(int n, const double* xs, const double* ys, int closed, double cx, double cy, double r,
                                double** outxs, double** outys);
// At most 11 points.
int CirclePolylineIntersectionsFixed(int n, const double* xs, const double* ys, int closed, double cx, double cy,
                                     double r, double* outxs, double* outys);
int LinePolylineIntersections(int n, const double* xs, const double* ys, int closed, const double* lxs,
                              const double* lys, double** outxs, double** outys);
// At most 10 points.
int LinePolylineIntersectionsFixed(int n, const double* xs, const double* ys, int closed, const double* lxs,
                                   const double* lys, double* outxs, double* outys);
int SegmentPolylineIntersections(int n, const double* xs, const double* ys, int closed, double x1, double y1, double x2,
                                 double y2, double** outxs, double** outys);
// At most 10 points.
int SegmentPolylineIntersectionsFixed(int n, const double* xs, const double* ys, int closed, double x1, double y1,
                                      double x2, double y2, double* outxs, double* outys);
int PolylinePolylineIntersections(int n, const double* xs, const double* ys, int closed, int m, const double* xs2,
                                  const double* ys2, int closed2, double** outxs, double** outys);
// 0 outside, 1 inside, 2 on the circle (at 5 decimals).
int PointCircleRelation(double px, double py, double r, double cx, double cy);

}  // extern "C"
