// Shared helpers of the plot writer's source files (not for other folders).
#pragma once

#include <cstdarg>
#include <cstdio>
#include <numbers>
#include <string>

#include "angles.h"
#include "geometry.h"
#include "sorting.h"
#include "zoliplot.h"

namespace zoliplot {

// A world point rotated about the origin by minus the drawing rotation.
void rotate(double x, double y, double* rx, double* ry);
// Page coordinates of a rotated point.
inline double page_x(double rx);
inline double page_y(double ry);

// Widens the extents by one world point.
void widen(double x, double y);

// The text with CR, LF and the delimiter bytes 0xAE/0xAF made blanks, so that
// it can never end its command line or its text field early.
std::string clean_text(const char* text);

// The text of a printf format and its arguments, cut to the 255 bytes of a
// plot text or title; empty without a format.
void format_text(char (&text)[256], const char* format, va_list args);

// Writes one command 1 line of already rotated points (page factor applied
// here) and widens nothing.
void write_line_command(double rx1, double ry1, double rx2, double ry2);

// Entity records (written only while the entity stream is open; coordinates
// rotated, mirrored here when the window's y descends).
bool entity_open();
double mirror_y(double y);
void entity_line(double rx1, double ry1, double rx2, double ry2);
// Area header "-area / k F\n"; returns false when the filling is below 0.
bool entity_area_header(int openings);
// One ring: " n" then n point records; m is the flag (1 general polygons, 0
// rectangles and openings); last_4_decimals writes the last point "%.4f".
void entity_ring(int n, const double* xs, const double* ys, int m, bool last_4_decimals);
// A circle ring: " 2", the top and the bottom with the radius.
void entity_circle_ring(double cx, double cy, double radius);
void entity_group(bool open);
// Text record; angle_text is null for a real angle (then angle is written
// "%lf"), else the fixed text "0." or "90.".
void entity_text(double x, double y, int alignment, double angle, const char* angle_text, const char* text);

}  // namespace zoliplot

inline double zoliplot::page_x(double rx) { return rx * OliPlotState.x_scale; }
inline double zoliplot::page_y(double ry) { return ry * OliPlotState.y_scale; }
