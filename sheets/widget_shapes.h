// The widget transform and the shapes of the widget kit: lines, frames,
// filled rectangles, circles, arcs, polygons, disks and dimension lines,
// given in a sheet's own coordinates (a drawing unit, an origin, a rotation)
// and added as line, rectangle and user-drawn items to the current widget
// area (widget_kit.h). Lines take the kit's text colour, filled shapes its
// fill colour.
//
// Transform of a point (x, y) into area pixels: X = scale x - offset x,
// Y = scale y - offset y, then (cos a X + sin a Y, cos a Y - sin a X); the
// shapes round each coordinate half away from zero.
#pragma once

extern "C" {

void Set_Widget_Transform(double offset_x, double offset_y, double angle, double scale);
double Widget_Scale(void);
void Transform_Widget_Point(double* x, double* y);
void Untransform_Widget_Point(double* x, double* y);
double Transformed_Distance(double x1, double y1, double x2, double y2);
// Lines (and frames, circles, arcs, outlines) are added only while the
// switch is 1.
void Set_Widget_Lines(int flag);
void Add_Widget_Line(double x1, double y1, double x2, double y2);
void Draw_Widget_Frame(double x1, double y1, double x2, double y2);
// The axis-parallel rectangle through the two transformed corners.
void Add_Widget_Rect(double x1, double y1, double x2, double y2);
int Add_Underlined_Widget_Label(int x, int y, const char* text, const int* active);
int Add_Boxed_Widget_Label(int x, int y, const char* text, const int* active);
// Draw callback of a filled polygon item (user data: its points).
void Paint_Widget_Polygon(int x1, int y1, int x2, int y2, void* points);

// World coordinates through the transform.
void Add_Widget_Circle(double cx, double cy, double radius);
void Add_Widget_Arc(double cx, double cy, double radius, double start, double end);  // radians
void Add_Widget_Polygon_Outline(int count, const double* xs, const double* ys);
void Add_Widget_Disk(double cx, double cy, double radius);
void Add_Widget_Polygon(int count, const double* xs, const double* ys);
// kind 0: y1, y2 in sheet pixels; 1: x1, x2; 3: all four; else world units.
// offset in pixels: the ticks reach from -5 px to the offset across the line.
void Add_Widget_Dimension_Line(int kind, double x1, double y1, double x2, double y2, double offset);

}  // extern "C"
