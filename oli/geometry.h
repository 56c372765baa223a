// Plane geometry on point sets held as two parallel arrays (x values, y
// values): polygon orientation, the world-to-drawing transform, direction
// angles, bisectors, points along lines, distances, extents and a few shape
// generators. Angles are radians unless a name says degrees; y points up, so
// counter-clockwise is the positive sense of rotation.
//
// Direction frame of a line P1->P2: a line with |x2 - x1| < 0.00001 is
// vertical with the direction pi/2 (upwards) or 3pi/2 (downwards or of zero
// length); any other has atan((y2 - y1)/(x2 - x1)), plus pi when x1 > x2. In
// the frame a point has the along-coordinate u = x cos t + y sin t and the
// across-coordinate v = y cos t - x sin t; positive v lies to the left.
#pragma once

extern "C" {

int OrientPolygon(int n, double* xs, double* ys, int ccw);
int OrientCounterClockwise(int n, double* xs, double* ys);
int OrientClockwise(int n, double* xs, double* ys);
int FlipPointsY(int n, const double* xs, const double* ys, double c, double* outxs, double* outys);

// World to drawing frame in place: moved by minus the origin, rotated by
// minus the angle, scaled by the factor.
int RotateScalePoints(double* xs, double* ys, int n, double x0, double y0, double angle, double factor);
int UnrotateScalePoints(double* xs, double* ys, int n, double x0, double y0, double angle, double factor);
int RotateScalePointsToInt(double* xs, double* ys, int n, double x0, double y0, double angle, double factor, int* ixs,
                           int* iys);

double LineDirectionAngle(double x1, double y1, double x2, double y2);  // [-pi/2, 3pi/2)
double VectorAngle(double x1, double y1, double x2, double y2);         // [0, 2pi)
double AngleBetweenLines(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                         double y4);  // [0, pi]
double BisectorDegrees(double a, double b);
// The same bisector with arguments and result in radians.
double BisectorRadians(double a, double b);
double NormalizeRadians(double a);

void PointAlongLine(double x1, double y1, double x2, double y2, double e, int from_end, double* x, double* y);
int PointFromSegmentEnd(double x1, double y1, double x2, double y2, double e, double* x, double* y);
void ShiftSegment(double* x1, double* y1, double* x2, double* y2, double d);
double ExtentAlongDirection(int n, const double* xs, const double* ys, double angle);
void ProjectPointsOntoLine(int n, double* xs, double* ys, double x1, double y1, double x2, double y2);
double DistancePointLine(double x0, double y0, double x1, double y1, double x2, double y2);
double MirrorValue(double a, double b);
int CirclePolygon(double r, double cx, double cy, int n, double* xs, double* ys);
void RectangleCorners(double w, double h, double cx, double cy, double* xs, double* ys);
void BoundingBox(int n, const double* xs, const double* ys, double* minx, double* miny, double* maxx, double* maxy);

}  // extern "C"
