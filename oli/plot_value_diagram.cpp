// Value diagrams: a curve of values over a running coordinate inside a box of
// the drawing. The running coordinate runs upwards, the values to the right;
// the area between the curve and the base line of the values is filled, and
// a value scale with ticks and numbers runs along the top edge.
//
// Three cases decide where the base line lies: all values 0 or more (the
// base line at the left edge, where the smallest value lies), values of both
// signs (the zero line) and all values 0 or less (the right edge, where the
// largest value lies). All values zero draws the frame of the positive case
// without curve and ticks. The n + 2 points of the curve are held in fixed
// arrays; nothing is allocated.
#include <cmath>
#include <cstdio>
#include <numbers>

#include "plot_composite_internal.h"
#include "plot_composites.h"

using namespace zoliplot;

namespace {

constexpr int kMaxPoints = 100;
constexpr int kRoom = 108;
constexpr double kEqual = 0.00001;
// A backstop for the tick loops, far above the twenty or so ticks a scale has.
constexpr int kMaxTickSteps = 1000;

enum class Sign { kPositive, kMixed, kNegative, kAllZero };

// Tick step and decimals of the value scale: the half range brought into
// [1, 10] by powers of ten, its whole part times that power.
struct TickStep {
  double tick;
  int decimals;
};
TickStep tick_step(double range) {
  double half = range / 2.0;
  double factor = 1.0;
  int decimals = 0;
  if (half <= 1e-7 || (half >= 1.0 && half <= 10.0)) {
  } else if (half > 10.0) {
    int m = 0;
    while (half > 10.0 && m < 10000) half /= 10.0, ++m;
    factor = std::pow(10.0, m);
  } else {
    int k = 0;
    while (half < 1.0 && k < 1000) half *= 10.0, ++k;
    factor = std::pow(10.0, -k);
    decimals = k;
  }
  return {std::trunc(half + 0.0001) * factor, decimals};
}

int value_diagram(bool spaced, double x1, double y1, double x2, double y2, const double* position, double s0, double s1,
                  double* value, int n, const char* axisLabel, const char* caption, double h) {
  if (!spaced && n < 1) return 0;
  if (!value || (!spaced && !position)) return 0;
  caption = text_or_empty(caption);
  axisLabel = text_or_empty(axisLabel);
  if (caption[0]) y1 += 1.3 * h;
  // Refused further down as well; checked here so that no position beyond
  // the fixed room is read.
  if (n < 2 || n > kMaxPoints) return 0;

  double pmin = 0.0, pmax = 0.0;
  if (!spaced) {
    pmin = pmax = position[0];
    for (int i = 1; i < n; ++i) pmin = std::fmin(pmin, position[i]), pmax = std::fmax(pmax, position[i]);
  }
  const double running = spaced ? s1 - s0 : pmax - pmin;
  if (!(running >= 0.1)) return 0;
  const double xa = x1 + h - 0.04;
  if (!(x2 - xa >= 0.1) || !(y2 - y1 >= 0.1)) return 0;

  // Values, with the first and last set to 0 when all are equal.
  double v[kMaxPoints];
  double vmin = 1e30, vmax = -1e30;
  for (int i = 0; i < n; ++i) {
    v[i] = value[i];
    vmin = std::fmin(vmin, v[i]);
    vmax = std::fmax(vmax, v[i]);
  }
  double range = vmax - vmin;
  const bool all_equal = range > -kEqual && range < kEqual;
  if (all_equal) {
    v[0] = v[n - 1] = 0.0;
    if (vmax > 0.0) {
      vmin = 0.0, range = vmax;
    } else if (vmin < 0.0) {
      vmax = 0.0, range = -vmin;
    }
  }
  const bool flat = range > -kEqual && range < kEqual;
  const double sx = flat ? 1.0 : (x2 - xa) / range;
  const double w = flat ? range : range * sx;
  const Sign sign = vmin >= 0.0 && vmax > 0.0  ? Sign::kPositive
                    : vmin < 0.0 && vmax > 0.0 ? Sign::kMixed
                    : vmin >= 0.0              ? Sign::kAllZero
                                               : Sign::kNegative;
  const double x0 = sign == Sign::kPositive ? xa : sign == Sign::kMixed ? xa - vmin * sx : x2;

  // The curve: a closing point at x0 before the first and after the last.
  double X[kRoom], Y[kRoom];
  for (int i = 0; i < n; ++i) {
    X[i + 1] = xa + (v[i] - vmin) * sx;
    Y[i + 1] = spaced ? y1 + i * (y2 - y1) / (n - 1) : y1 + position[i] * (y2 - y1) / running;
  }
  X[0] = X[n + 1] = x0;
  Y[0] = Y[1];
  Y[n + 1] = Y[n];
  double xmin = 1e51, xmax = -1e51, ymin = 1e51, ymax = -1e51;
  for (int i = 0; i < n + 2; ++i) {
    xmin = std::fmin(xmin, X[i]), xmax = std::fmax(xmax, X[i]);
    ymin = std::fmin(ymin, Y[i]), ymax = std::fmax(ymax, Y[i]);
  }
  if (spaced) xmin = xa, xmax = x2, ymin = y1, ymax = y2;
  const double base = sign == Sign::kNegative ? xmax : sign == Sign::kMixed ? x0 : xmin;
  const double label_x = sign == Sign::kNegative ? xmax + 0.8 * h + 0.04 : base - 0.8 * h - 0.04;
  const double mid_y = (ymin + ymax) / 2.0;
  const double number_y = ymax + 0.08 + 0.4 * h;

  PageGuard guard;
  guard.points(n + 2, X, Y).point(xmin + w, ymax).point(label_x, mid_y).point(xmax, ymin - 0.95 * h);
  guard.point(xmin, number_y).value(h).value(vmin).value(vmax);
  if (!guard.ok()) return 0;
  if (all_equal) value[0] = value[n - 1] = 0.0;

  OliPlotPushState();
  OliPlotColourIndex(11);
  write_line_width(0.015);
  if (range > kEqual) {
    OliPlotFilledPolygon(n + 2, X, Y);
    OliPlotPolyline(n + 2, X, Y);
  }
  write_line_width(0.04);
  OliPlotLine(base, ymin, base, ymax);
  OliPlotLine(xmin, ymax, xmin + w, ymax);

  write_line_width(0.01);
  OliPlotSetTextAngle(0.0);
  write_select8(6);
  write_text_height(0.8 * h);
  if (range > kEqual) {
    const TickStep step = tick_step(range);
    auto number = [&](double x, double t) {
      char text[400];  // room for every finite double at up to 20 decimals
      std::snprintf(text, sizeof text, "%.*f", step.decimals < 20 ? step.decimals : 20, t);
      OliPlotTextAligned(x, number_y, text);
    };
    auto tick = [&](double t) {
      const double x = xa + (t - vmin) * sx;
      OliPlotLine(x, ymax - 0.06, x, ymax + 0.06);
      number(x, t);
    };
    if (step.tick > 0.0) {
      if (sign == Sign::kPositive) {
        // From the first multiple at or below the smallest value.
        const double first = std::fmax(1.0, std::floor(vmin / step.tick));
        for (int i = 0; i < kMaxTickSteps && (first + i) * step.tick <= vmax; ++i)
          if ((first + i) * step.tick > vmin) tick((first + i) * step.tick);
      } else if (sign == Sign::kNegative) {
        // Only the ticks on the scale, from the largest value downwards.
        const double first = std::fmax(1.0, std::floor(-vmax / step.tick));
        for (int i = 0; i < kMaxTickSteps && -(first + i) * step.tick >= vmin; ++i)
          if (-(first + i) * step.tick <= vmax) tick(-(first + i) * step.tick);
      } else {
        number(x0, 0.0);
        for (int k = 1; k < kMaxTickSteps && -k * step.tick >= vmin; ++k) tick(-k * step.tick);
        for (int k = 1; k < kMaxTickSteps && k * step.tick <= vmax; ++k) tick(k * step.tick);
      }
    }
  }

  write_select7(7);
  OliPlotResetColour();
  write_pair23(1, 0);
  if (spaced) {
    OliPlotTextVertical(label_x, mid_y, axisLabel);
    if (caption[0]) OliPlotText((xa + x2) / 2.0, y1 - 0.95 * h, caption);
  } else {
    write_text_height(h);
    OliPlotSetTextAngle(std::numbers::pi / 2.0);
    OliPlotTextAligned(label_x, mid_y, axisLabel);
    OliPlotSetTextAngle(0.0);
    if (caption[0]) OliPlotTextAligned((xmin + xmax) / 2.0, ymin - 0.95 * h, caption);
  }
  OliPlotPopState();
  return 1;
}

}  // namespace

extern "C" {

int OliPlotValueDiagram(double x1, double y1, double x2, double y2, const double* position, double* value, int n,
                        const char* axisLabel, const char* caption, double h) {
  return value_diagram(false, x1, y1, x2, y2, position, 0.0, 0.0, value, n, axisLabel, caption, h);
}

int OliPlotValueDiagramSpaced(double x1, double y1, double x2, double y2, double s0, double s1, double* value, int n,
                              const char* axisLabel, const char* caption, double h) {
  return value_diagram(true, x1, y1, x2, y2, nullptr, s0, s1, value, n, axisLabel, caption, h);
}

}  // extern "C"
