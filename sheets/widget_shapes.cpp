// The widget transform, its shapes and the transformed sketch geometry.
#include "widget_shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "geometry.h"
#include "pixel_surface.h"
#include "view_area.h"
#include "widget_kit_p.h"

using namespace widget_kit;

namespace {

// Read when a shape is added, so items already added keep their pixels. The offsets are subtracted
// after scaling and are therefore in pixels; the angle is in radians.
struct Transform {
  double offset_x = 0.0, offset_y = 0.0, angle = 0.0, scale = 1.0;
  int lines = 1;
} transform;

// The points of one filled polygon item: each item keeps its own (its user
// data). The kit holds them until their item is gone from every area.
struct PolygonPoints {
  std::vector<int> xs, ys;
};

// Owns the points; the items carry only the raw pointer as user data.
std::vector<PolygonPoints*>& polygon_store() {
  static std::vector<PolygonPoints*> store;
  return store;
}

// Frees the points whose items were cleared or released.
void collect_polygons() {
  auto& store = polygon_store();
  // Points are live while a polygon item of an area with a host handle of 0 or more refers to
  // them; items of areas with a negative handle do not count.
  std::vector<const void*> live;
  for (const Scrollable_View_Area& a : View_Areas) {
    if (a.host_handle < 0) continue;
    for (const View_Area_Item* it = a.first; it; it = it->next)
      if (it->kind == VA_CUSTOM && it->draw == Paint_Widget_Polygon) live.push_back(it->user_data);
  }
  // remove_if applies the predicate exactly once to each element, so deleting inside it frees no
  // polygon twice.
  store.erase(std::remove_if(store.begin(), store.end(),
                             [&](PolygonPoints* p) {
                               if (std::find(live.begin(), live.end(), p) != live.end()) return false;
                               delete p;
                               return true;
                             }),
              store.end());
}

int rounded(double v) { return round_half_away(v); }

// With scale 2, offsets 10 and 0 and angle 0, (30, 5) becomes (50, 10). The inputs come by value,
// so Transform_Widget_Point may pass the same variables as outputs.
void transformed(double x, double y, double* tx, double* ty) {
  const double X = transform.scale * x - transform.offset_x, Y = transform.scale * y - transform.offset_y;
  const double c = std::cos(transform.angle), s = std::sin(transform.angle);
  *tx = c * X + s * Y;
  *ty = c * Y - s * X;
}

void line_between(double x1, double y1, double x2, double y2) {
  double X1, Y1, X2, Y2;
  transformed(x1, y1, &X1, &Y1);
  transformed(x2, y2, &X2, &Y2);
  if (transform.lines == 1)
    Add_Line_to_View_Area(kit().area, rounded(X1), rounded(Y1), rounded(X2), rounded(Y2), kit().text_colour);
}

// Lines between area pixels already transformed (dimension lines).
void pixel_line(double X1, double Y1, double X2, double Y2) {
  // Does not look at the line switch, so dimension lines are added even while it is off.
  Add_Line_to_View_Area(kit().area, rounded(X1), rounded(Y1), rounded(X2), rounded(Y2), kit().text_colour);
}

constexpr double kStep5 = 0.0872664626;  // 5 degrees in radians

}  // namespace

extern "C" {

void Set_Widget_Transform(double offset_x, double offset_y, double angle, double scale) {
  transform.offset_x = offset_x;
  transform.offset_y = offset_y;
  transform.angle = angle;
  transform.scale = scale;
}

double Widget_Scale(void) { return transform.scale; }

void Transform_Widget_Point(double* x, double* y) {
  if (!x || !y) return;
  transformed(*x, *y, x, y);
}

void Untransform_Widget_Point(double* x, double* y) {
  if (!x || !y || transform.scale == 0.0) return;
  // Undoes transformed in reverse order: rotate back, add the offset, divide by the scale. With
  // scale 2, offset 10 and angle 0, pixel 50 gives (50 + 10) / 2 = 30.
  const double c = std::cos(transform.angle), s = std::sin(transform.angle);
  // Copied because *x is overwritten before *y is computed from both.
  const double X = *x, Y = *y;
  *x = (c * X - s * Y + transform.offset_x) / transform.scale;
  *y = (s * X + c * Y + transform.offset_y) / transform.scale;
}

// Offsets cancel and the rotation keeps lengths, so this is the distance times the absolute scale,
// unrounded: (0, 0) to (3, 4) at scale 2 gives 10.
double Transformed_Distance(double x1, double y1, double x2, double y2) {
  double X1, Y1, X2, Y2;
  transformed(x1, y1, &X1, &Y1);
  transformed(x2, y2, &X2, &Y2);
  return std::hypot(X2 - X1, Y2 - Y1);
}

void Set_Widget_Lines(int flag) { transform.lines = flag; }

void Add_Widget_Line(double x1, double y1, double x2, double y2) { line_between(x1, y1, x2, y2); }

void Draw_Widget_Frame(double x1, double y1, double x2, double y2) {
  Add_Widget_Line(x1, y1, x2, y1);
  Add_Widget_Line(x2, y1, x2, y2);
  Add_Widget_Line(x2, y2, x1, y2);
  Add_Widget_Line(x1, y2, x1, y1);
}

void Add_Widget_Rect(double x1, double y1, double x2, double y2) {
  double X1, Y1, X2, Y2;
  transformed(x1, y1, &X1, &Y1);
  transformed(x2, y2, &X2, &Y2);
  // A rotation or a negative scale can swap the corners, so they are sorted after the transform,
  // not before.
  const int l = rounded(std::min(X1, X2)), r = rounded(std::max(X1, X2));
  const int t = rounded(std::min(Y1, Y2)), b = rounded(std::max(Y1, Y2));
  Add_Rect_to_View_Area(kit().area, l, t, r, b, kit().fill_colour);
}

int Add_Underlined_Widget_Label(int x, int y, const char* text, const int* active) {
  if (kit().area < 0) return 0;
  const int w = Widget_Text_Width(text, kit().font);
  Add_Widget_Line(x - 2, y + 3, x + w + 2, y + 3);
  return Add_Widget_Label(x, y, text, active) + 4;
}

int Add_Boxed_Widget_Label(int x, int y, const char* text, const int* active) {
  if (kit().area < 0) return 0;
  const int w = Widget_Text_Width(text, kit().font);
  // The larger y may come first, since Add_Widget_Rect sorts the corners itself.
  Add_Widget_Rect(x - 3, y + 5, x + w + 3, y - 12);
  return Add_Widget_Label(x, y, text, active) + 6;
}

void Paint_Widget_Polygon(int x1, int y1, int x2, int y2, void* points) {
  const auto* p = static_cast<const PolygonPoints*>(points);
  if (!p || p->xs.empty()) return;
  const int n = static_cast<int>(p->xs.size());
  // The shift goes into copies: the stored points serve every repaint, and shifting them in place
  // would add up.
  std::vector<int> xs(p->xs), ys(p->ys);
  for (int i = 0; i < n; ++i) {
    xs[i] += x1;
    ys[i] += y1;
  }
  const int saved = pxQFgc();
  pxFgc(kit().fill_colour);
  pxFill(n, xs.data(), ys.data());
  pxLine(x1, y1, x2, y2);
  pxFgc(saved);
}

void Add_Widget_Circle(double cx, double cy, double radius) {
  double px[73], py[73];
  double a = 0.0;
  for (int j = 0; j <= 72; ++j, a += kStep5) {
    px[j] = cx + radius * std::cos(a);
    py[j] = cy + radius * std::sin(a);
  }
  // 72 chords of 5 degrees. The last one returns to point 0 instead of using point 72, so the
  // summed rounding of the angle leaves no gap.
  for (int j = 0; j < 71; ++j) Add_Widget_Line(px[j], py[j], px[j + 1], py[j + 1]);
  Add_Widget_Line(px[71], py[71], px[0], py[0]);
}

void Add_Widget_Arc(double cx, double cy, double radius, double start, double end) {
  // Written as a negation so that a NaN angle also returns here.
  if (!(end > start)) return;
  double px[73], py[73];
  int n = 0;
  // Points are set every 5 degrees while the angle stays below the end. The cap of 73 points
  // limits the arc to 72 chords, one full turn, and keeps the writes inside the arrays.
  for (double a = start; n < 73; a += kStep5) {
    px[n] = cx + radius * std::cos(a);
    py[n] = cy + radius * std::sin(a);
    ++n;
    if (!(a + kStep5 < end)) break;
  }
  for (int j = 0; j + 1 < n; ++j) Add_Widget_Line(px[j], py[j], px[j + 1], py[j + 1]);
}

void Add_Widget_Polygon_Outline(int count, const double* xs, const double* ys) {
  if (count <= 0 || !xs || !ys) return;
  for (int i = 0; i < count; ++i) {
    // The modulo joins the last point to the first, so callers need not repeat it.
    const int k = (i + 1) % count;
    Add_Widget_Line(xs[i], ys[i], xs[k], ys[k]);
  }
}

void Add_Widget_Disk(double cx, double cy, double radius) {
  // The disk is a stack of rectangles with corners on the circle. A larger radius, compared in
  // world units before scaling, gets finer steps: 16 rectangles below 10, 32 below 100, otherwise
  // 64.
  const double d = radius < 10 ? std::numbers::pi / 32 : radius < 100 ? std::numbers::pi / 64 : std::numbers::pi / 128;
  for (int k = 0;; ++k) {
    const double theta = k * d;
    if (!(theta < std::numbers::pi / 2)) break;
    Add_Widget_Rect(cx + radius * std::sin(theta), cy + radius * std::cos(theta), cx - radius * std::sin(theta),
                    cy - radius * std::cos(theta));
  }
}

void Add_Widget_Polygon(int count, const double* xs, const double* ys) {
  if (count <= 0 || !xs || !ys || kit().area < 0) return;
  // Each polygon item keeps its own points (all items painting the polygon
  // added last would draw the same shape everywhere).
  collect_polygons();
  auto* p = new PolygonPoints;
  int min_x = 0, min_y = 0;
  for (int i = 0; i < count; ++i) {
    double X, Y;
    transformed(xs[i], ys[i], &X, &Y);
    p->xs.push_back(rounded(X));
    p->ys.push_back(rounded(Y));
    min_x = std::min(min_x, p->xs.back());
    min_y = std::min(min_y, p->ys.back());
  }
  // Stored only after collect_polygons has run: no item refers to these points yet, so a
  // collection at this moment would free them.
  polygon_store().push_back(p);
  // The item sits at 0, 0 because the points are already area pixels; the painter adds the
  // position it is called with.
  Add_Custom_Item_to_View_Area(kit().area, 0, 0, min_x, min_y, p, Paint_Widget_Polygon);
}

void Add_Widget_Dimension_Line(int kind, double x1, double y1, double x2, double y2, double offset) {
  const double s = transform.scale != 0.0 ? transform.scale : 1.0;
  // Pixel lengths as world units, since the points pass through the transform again at the end: at
  // scale 2, the 5 px become 2.5 and an offset of 20 becomes 10.
  const double e = 5.0 / s, h = offset / s;
  // Coordinates given in sheet pixels become world units first; a single
  // coordinate takes the other of its point as it stands.
  auto to_world = [&](double* x, double* y, bool take_x, bool take_y) {
    // Works on copies so that a coordinate already in world units keeps its value. At angle 0 each
    // result depends on its own coordinate alone.
    double wx = *x, wy = *y;
    Untransform_Widget_Point(&wx, &wy);
    if (take_x) *x = wx;
    if (take_y) *y = wy;
  };
  if (kind == 0) {
    to_world(&x1, &y1, false, true);
    to_world(&x2, &y2, false, true);
  } else if (kind == 1) {
    to_world(&x1, &y1, true, false);
    to_world(&x2, &y2, true, false);
  } else if (kind == 3) {
    to_world(&x1, &y1, true, true);
    to_world(&x2, &y2, true, true);
  }
  const double angle = LineDirectionAngle(x1, y1, x2, y2);
  // Into the frame of the line: P1 at the origin, the line along x.
  double fx[2] = {x1, x2}, fy[2] = {y1, y2};
  RotateScalePoints(fx, fy, 2, x1, y1, angle, 1.0);
  // The sign follows the direction of the line, so it runs 5 px past both ends: at scale 1, ends 0
  // and 100 give -5 to 105, ends 0 and -100 give 5 to -105.
  const double u = fx[1] >= fx[0] ? e : -e;
  // Six points in the frame: the line and the two ticks; back to world units.
  double px[6] = {fx[0] - u, fx[1] + u, fx[0], fx[0], fx[1], fx[1]};
  // The points are used in pairs: 0 and 1 are the line, 2 and 3 the tick at the first point, 4 and
  // 5 the tick at the second.
  double py[6] = {0.0, 0.0, -e, h, -e, h};
  UnrotateScalePoints(px, py, 6, x1, y1, angle, 1.0);
  double X[6], Y[6];
  for (int i = 0; i < 6; ++i) transformed(px[i], py[i], &X[i], &Y[i]);
  pixel_line(X[0], Y[0], X[1], Y[1]);
  pixel_line(X[2], Y[2], X[3], Y[3]);
  pixel_line(X[4], Y[4], X[5], Y[5]);
}

}  // extern "C"
