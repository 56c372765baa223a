// Arrows of the print-list drawings: straight arrows at a point, labelled
// arrows, arrows between two points, moment arrows and point-load arrows.
//
// An arrow is laid out in its own frame with the tip at the origin, pointing
// along +x: tip P0 (0, 0), head corners P1 (-a, -b/2) and P2 (-a, b/2), tail
// P3 (-L, 0), base of the head P4 (-a, 0) and label point P5 (-L - b, 0). The
// points are turned by the direction and moved to the tip. Every arrow saves
// the drawing state first and restores it at its end.
#include <cmath>
#include <numbers>

#include "plot_composite_internal.h"
#include "plot_composites.h"

using namespace zoliplot;

namespace {

constexpr int kArrowColour = 55;

// Style 0: open head; 1: shaft and outlined head; 2: shaft and filled head.
void draw_arrow(ArrowFrame& f, int style) {
  switch (style) {
    case 0:
      OliPlotLine(f.x[0], f.y[0], f.x[3], f.y[3]);
      OliPlotLine(f.x[0], f.y[0], f.x[1], f.y[1]);
      OliPlotLine(f.x[0], f.y[0], f.x[2], f.y[2]);
      break;
    case 1:
      OliPlotLine(f.x[4], f.y[4], f.x[3], f.y[3]);
      OliPlotPolyline(3, f.x, f.y);
      break;
    case 2:
      OliPlotColourIndex(kArrowColour);
      OliPlotLine(f.x[4], f.y[4], f.x[3], f.y[3]);
      fill_triangle_if_colour(f.x, f.y);
      break;
    default:
      break;
  }
}

// An angle below 0 raised by whole turns into [0, 2pi); others unchanged.
double raise_negative_angle(double angle) {
  const double turn = 2.0 * std::numbers::pi;
  if (angle < 0.0) angle += std::ceil(-angle / turn) * turn;
  while (angle < 0.0) angle += turn;
  return angle;
}

// Vertical and horizontal selector of the label at the tail of an arrow
// pointing in the direction (radians, 0 or more): the label lies beyond the
// tail, so it is aligned by the side that faces the arrow.
void label_selectors(double angle, int* v, int* k) {
  if (angle < std::numbers::pi / 4.0 || angle >= 7.0 * std::numbers::pi / 4.0) {
    *v = 4, *k = 1;
  } else if (angle < 3.0 * std::numbers::pi / 4.0) {
    *v = 2, *k = 4;
  } else if (angle < 5.0 * std::numbers::pi / 4.0) {
    *v = 4, *k = 3;
  } else {
    *v = 0, *k = 4;
  }
}

// The point-load arrow of both directions; along_x chooses the horizontal one.
void load_arrow(double x, double y, double L, const char* label, bool along_x) {
  const double c = 0.15 * L;
  // Shaft, head corners and label point; the head's tip is (x, y).
  double sx1, sy1, sx2, sy2, lx, ly;
  double hx[3], hy[3];
  if (along_x) {
    sx1 = x + c, sy1 = y, sx2 = x + L, sy2 = y;
    hx[0] = x, hy[0] = y, hx[1] = x + c, hy[1] = y + c / 2.0, hx[2] = x + c, hy[2] = y - c / 2.0;
    lx = x + L + 1.5 * c, ly = y;
  } else {
    sx1 = x, sy1 = y + c, sx2 = x, sy2 = y + L;
    hx[0] = x, hy[0] = y, hx[1] = x + c / 2.0, hy[1] = y + c, hx[2] = x - c / 2.0, hy[2] = y + c;
    lx = x, ly = y + L + 1.5 * c;
  }
  PageGuard guard;
  guard.point(sx1, sy1).point(sx2, sy2).points(3, hx, hy).point(lx, ly);
  if (!guard.ok()) return;
  OliPlotPushState();
  write_select4(2);
  write_solid_style();
  OliPlotColourIndex(kArrowColour);
  OliPlotLine(sx1, sy1, sx2, sy2);
  fill_triangle_if_colour(hx, hy);
  write_text_height(0.22);
  write_select8(6);
  if (along_x)
    OliPlotTextFormatAngled(lx, ly, 2, 4, "%s", text_or_empty(label));
  else
    OliPlotTextFormatAngled(lx, ly, 4, 4, "%s", text_or_empty(label));
  OliPlotPopState();
}

}  // namespace

extern "C" {

void OliPlotArrow(double x, double y, double angle, double L, double a, double b, int style) {
  ArrowFrame f = arrow_frame(x, y, angle, L, a, b);
  if (!PageGuard().points(5, f.x, f.y).ok()) return;
  OliPlotPushState();
  draw_arrow(f, style);
  OliPlotPopState();
}

void OliPlotArrowBetween(double x1, double y1, double x2, double y2, double a, double b, int style) {
  const double L = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
  OliPlotArrow(x1, y1, std::atan2(y2 - y1, x2 - x1) + std::numbers::pi, L, a, b, style);
}

void OliPlotArrowLabel(double x, double y, double angle, double L, double a, double b, int style, double h,
                       const char* label) {
  if (!std::isfinite(angle)) return;
  angle = raise_negative_angle(angle);
  ArrowFrame f = arrow_frame(x, y, angle, L, a, b);
  if (!PageGuard().points(6, f.x, f.y).value(h).ok()) return;
  OliPlotPushState();
  draw_arrow(f, style);
  write_text_height(h);
  write_select8(6);
  OliPlotSetTextAngle(0.0);
  int v, k;
  label_selectors(angle, &v, &k);
  OliPlotTextFormatAngled(f.x[5], f.y[5], v, k, "%s", text_or_empty(label));
  OliPlotPopState();
}

void OliPlotMomentArrow(double cx, double cy, double r, double start, double end, double a, double b, int style,
                        double h, const char* label) {
  const double ex = cx + r * std::cos(end);
  const double ey = cy + r * std::sin(end);
  const double t = end + std::numbers::pi / 2.0;
  const double tip_x = ex + a * std::cos(t);
  const double tip_y = ey + a * std::sin(t);
  PageGuard guard;
  guard.point(cx, cy).value(r).value(start).point(ex, ey).point(tip_x, tip_y).value(a).value(b).value(h);
  if (!guard.ok()) return;
  OliPlotPushState();
  OliPlotArc(cx, cy, 2.0 * std::fabs(r), start * kDegreesPerRadian, (end - start) * kDegreesPerRadian);
  // An arrow as long as its head, whose head's base is the end of the arc.
  OliPlotArrowLabel(tip_x, tip_y, t, a, a, b, style, h, label);
  OliPlotPopState();
}

void OliPlotLoadArrowVertical(double x, double y, double L, const char* label) {
  // The arrow keeps its look on the page when y runs down the window.
  if (OliPlotState.y_direction == 2) L = -L;
  load_arrow(x, y, L, label, false);
}

void OliPlotLoadArrowHorizontal(double x, double y, double L, const char* label) {
  // The horizontal twin follows the x direction of the window, so that its
  // tail stays on the same side of the tip on the page.
  if (OliPlotState.x_direction == 3) L = -L;
  load_arrow(x, y, L, label, true);
}

}  // extern "C"
