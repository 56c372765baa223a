// Line loads: rows of load arrows between a member line and the load line at
// the distance of the load ordinate.
//
// The two vertical loads (uniform and linear) draw in the block's world
// coordinates, with the label in a cleared box in the middle of the load
// band. The family (along the line, along x, along y, across the line) draws
// every point (x, y) of its arguments at (x, -y), with one interval per 200
// units of the line and open arrow heads.
#include <cmath>
#include <cstring>
#include <numbers>

#include "plot_composite_internal.h"
#include "plot_composites.h"

using namespace zoliplot;

namespace {

constexpr int kArrowColour = 55;
// Arrows turned to point down the y axis.
constexpr double kDown = 4.71238898038469;
// At most this many intervals along one line: a longer row of arrows is
// spread over them (the page could not show more).
constexpr double kMaxIntervals = 1000.0;

// Interval count of the vertical loads: per page centimetre of the x extent
// (factor 5 for the uniform, 0.5 for the linear load), at least 2.
int vertical_intervals(double factor, double dx) {
  const double n = std::trunc(factor * OliPlotState.larger_scale * dx + 0.0001);
  if (!(n >= 2.0)) return 2;
  return static_cast<int>(std::fmin(n, kMaxIntervals));
}

// Filled load arrow with its tip at (x, y), pointing in the direction, of
// length Q with the head length 0.15 Q and the half width 0.075 Q.
ArrowFrame vertical_arrow(double x, double y, double angle, double Q) {
  return arrow_frame(x, y, angle, Q, 0.15 * Q, 0.15 * Q);
}

void draw_shaft_and_head(ArrowFrame& f) {
  OliPlotColourIndex(kArrowColour);
  OliPlotLine(f.x[4], f.y[4], f.x[3], f.y[3]);
  fill_triangle_if_colour(f.x, f.y);
}

// The label in a cleared box centred at (cx, cy).
void label_box(double cx, double cy, double h, const char* label) {
  const double n = static_cast<double>(std::strlen(label));
  OliPlotRectangleCentred(cx, cy, 0.75 * n * h / OliPlotState.larger_scale, 1.3 * h / OliPlotState.larger_scale);
  OliPlotSetTextAngle(0.0);
  OliPlotTextAligned(cx, cy, label);
}

void begin_vertical_load(double h) {
  OliPlotPushState();
  write_select4(2);
  write_solid_style();
  OliPlotColourIndex(kArrowColour);
  write_text_height(h);
  write_select8(6);
}

bool vertical_load_fits(double x1, double y1, double x2, double y2, double qa, double qb, double h, const char* label) {
  PageGuard guard;
  guard.point(x1, y1).point(x2, y2).point(x1, y1 + qa).point(x2, y2 + qb).point(x1, y1 - qa).point(x2, y2 - qb);
  guard.value(h).value(h / OliPlotState.larger_scale).value(std::strlen(label) * h / OliPlotState.larger_scale);
  return guard.ok();
}

enum class Family { kAlong, kX, kY, kNormal };

void line_load_family(Family kind, double x1, double y1, double x2, double y2, double q1, double q2) {
  const double length = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
  // One interval per 200 units; a shorter line still gets one, so that its
  // load shows with an arrow at each end.
  const double nd = std::trunc(0.005 * length);
  const int n = nd >= 1.0 ? static_cast<int>(std::fmin(nd, kMaxIntervals)) : 1;
  const double d = length / n;
  const double phi = std::atan2(-(y2 - y1), x2 - x1);
  const double c = std::cos(phi), s = std::sin(phi);
  // Drawn at (x, -y); 0 - y keeps a zero ordinate from turning into -0.
  const double X1 = x1, Y1 = 0.0 - y1, X2 = x2, Y2 = 0.0 - y2;
  const double qmax = std::fmax(std::fabs(q1), std::fabs(q2));

  PageGuard guard;
  guard.point(X1, Y1).point(X2, Y2).value(d).value(q1).value(q2).point(std::fabs(X1) + qmax, std::fabs(Y1) + qmax);
  guard.point(std::fabs(X2) + qmax, std::fabs(Y2) + qmax);
  if (!guard.ok()) return;

  OliPlotLine(X1, Y1, X2, Y2);
  auto point = [&](int i, double* px, double* py) {
    *px = X1 + i * d * c;
    *py = Y1 + i * d * s;
  };
  auto ordinate = [&](int i) { return q1 - i * (q1 - q2) / n; };

  if (kind == Family::kAlong) {
    for (int i = 0; i < n; ++i) {
      const double q = ordinate(i);
      if (std::fabs(q) <= 0.000001 && q2 == 0.0) return;
      double tx, ty;
      if (q > 0.0) {
        point(i + 1, &tx, &ty);
        OliPlotArrow(tx, ty, phi, d, 0.35 * d, 0.2 * d, 0);
      } else {
        point(i, &tx, &ty);
        OliPlotArrow(tx, ty, phi + std::numbers::pi, d, 0.35 * d, 0.2 * d, 0);
      }
    }
    return;
  }

  // The tail O of arrow i, which points from O to its tip P.
  auto tail = [&](int i, double px, double py, double* ox, double* oy) {
    const double q = ordinate(i);
    switch (kind) {
      case Family::kX:
        *ox = px - q, *oy = py;
        break;
      case Family::kY:
        *ox = px, *oy = py + q;
        break;
      default:
        *ox = px + q * -s, *oy = py + q * c;
        break;
    }
  };
  double px, py, ox0, oy0, oxn, oyn;
  point(0, &px, &py);
  tail(0, px, py, &ox0, &oy0);
  point(n, &px, &py);
  tail(n, px, py, &oxn, &oyn);
  OliPlotLine(ox0, oy0, oxn, oyn);
  for (int i = 0; i <= n; ++i) {
    double ox, oy;
    point(i, &px, &py);
    tail(i, px, py, &ox, &oy);
    const double Q = std::sqrt((ox - px) * (ox - px) + (oy - py) * (oy - py));
    OliPlotArrow(px, py, std::atan2(py - oy, px - ox), Q, 0.35 * Q, 0.2 * d, 0);
  }
}

}  // namespace

extern "C" {

void OliPlotLineLoadUniform(double x1, double y1, double x2, double y2, double q, double h, const char* label) {
  const double dx = x2 - x1;
  if (dx > -0.00001 && dx < 0.00001) return;
  label = text_or_empty(label);
  if (!vertical_load_fits(x1, y1, x2, y2, q, q, h, label)) return;
  const int n = vertical_intervals(5.0, dx);
  const double step_x = dx / n, step_y = (y2 - y1) / n;
  begin_vertical_load(h);
  for (int i = 0; i <= n; ++i) {
    ArrowFrame f = vertical_arrow(x1 + i * step_x, y1 + i * step_y, kDown, q);
    OliPlotPushState();
    draw_shaft_and_head(f);
    write_text_height(h);
    write_select8(6);
    OliPlotSetTextAngle(0.0);
    OliPlotTextFormatAngled(f.x[5], f.y[5], 0, 4, "%s", "");
    OliPlotPopState();
  }
  OliPlotLine(x1, y1, x2, y2);
  OliPlotLine(x1, y1 + q, x2, y2 + q);
  OliPlotColourIndex(0);
  label_box((x1 + x2) / 2.0, (y1 + y2 + q) / 2.0, h, label);
  OliPlotPopState();
}

void OliPlotLineLoadLinear(double x1, double y1, double x2, double y2, double q1, double q2, double h,
                           const char* label) {
  const double dx = x2 - x1;
  if (dx > -0.00001 && dx < 0.00001) return;
  label = text_or_empty(label);
  if (!vertical_load_fits(x1, y1, x2, y2, q1, q2, h, label)) return;
  // Where y runs down the window the whole load is drawn with the ordinates
  // turned over, so that it keeps its side of the member on the page.
  if (OliPlotState.y_direction == 2) q1 = -q1, q2 = -q2;
  const int n = vertical_intervals(0.5, dx);
  const double step_x = dx / n, step_y = (y2 - y1) / n;
  const double dq = (q2 - q1) / n;
  begin_vertical_load(h);
  for (int i = 0; i <= n; ++i) {
    ArrowFrame f = vertical_arrow(x1 + i * step_x, y1 + i * step_y, -std::numbers::pi / 2.0, q1 + i * dq);
    OliPlotPushState();
    draw_shaft_and_head(f);
    OliPlotPopState();
  }
  OliPlotLine(x1, y1, x2, y2);
  OliPlotLine(x1, y1 + q1, x2, y2 + q2);
  OliPlotColourIndex(0);
  // The ordinate one step beyond the last arrow.
  const double q = q1 + (n + 1) * dq;
  label_box((x1 + x2) / 2.0, (y1 + y2 + q) / 2.0, h, label);
  OliPlotPopState();
}

void OliPlotLineLoadAlong(double x1, double y1, double x2, double y2, double q1, double q2) {
  line_load_family(Family::kAlong, x1, y1, x2, y2, q1, q2);
}

void OliPlotLineLoadX(double x1, double y1, double x2, double y2, double q1, double q2) {
  line_load_family(Family::kX, x1, y1, x2, y2, q1, q2);
}

void OliPlotLineLoadY(double x1, double y1, double x2, double y2, double q1, double q2) {
  line_load_family(Family::kY, x1, y1, x2, y2, q1, q2);
}

void OliPlotLineLoadNormal(double x1, double y1, double x2, double y2, double q1, double q2) {
  line_load_family(Family::kNormal, x1, y1, x2, y2, q1, q2);
}

}  // extern "C"
