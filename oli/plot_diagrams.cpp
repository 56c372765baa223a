// Values as pictures: a diagram of values along a member line, a chart frame
// that callers draw their curves into, and a small self-contained block with
// a curve through points.
//
// The member diagram draws into the open graphics block. The chart and the
// curve block open blocks of their own; the chart switch remembers whether
// the last chart was drawn, and the chart's end line and the curve block are
// written only while it is on.
#include <cmath>
#include <cstring>

#include "olve.h"
#include "plot_composite_internal.h"
#include "plot_composites.h"

using namespace zoliplot;

namespace {

// On at start; OliChartBegin turns it off when it refuses a chart.
bool chart_switch = true;

// Ticks a chart axis carries at most; a step finer than that leaves the axis
// without ticks (the page could not show them).
constexpr double kMaxTicks = 1000.0;

bool allocate_arrays(OLI_MEMBER_DIAGRAM* d, int n) {
  if (n <= 0 || n > 0x7fffffff / static_cast<int>(sizeof(double))) return false;
  const int bytes = n * static_cast<int>(sizeof(double));
  d->stations = static_cast<double*>(Mem_Realloc(d->stations, bytes, 1));
  d->values = static_cast<double*>(Mem_Realloc(d->values, bytes, 1));
  return true;
}

// Sign of a difference for the turning points; 0 counts as positive.
bool negative(double d) { return d < 0.0; }

// Decimals of the tick labels: 2 below a step of 0.1, 1 below 1, else 0;
// more, up to 3, when the step needs them: with one decimal the ticks of a
// step of 0.25 read 0.2, 0.5 and 0.8.
int tick_decimals(double step) {
  int d = 0;
  if (RoundToDecimals(step - 0.1, 2) < 0.0)
    d = 2;
  else if (RoundToDecimals(step - 1.0, 1) < 0.0)
    d = 1;
  while (d < 3 && std::fabs(RoundToDecimals(step, d) - RoundToDecimals(step, 3)) > 1e-9) ++d;
  return d;
}

// True when an axis from `from` to `to` gets ticks of the step.
bool has_ticks(double from, double to, double step) {
  if (!(step > 0.0)) return false;
  const double below = from < 0.0 ? -from / step : 0.0;
  const double above = to > 0.0 ? to / step : 0.0;
  return below + above <= kMaxTicks;
}

// Tick values of an axis: -step, -2 step, ... while above from, then step,
// 2 step, ... while below to (none at 0). Calls draw(t).
template <class Draw>
void for_each_tick(double from, double to, double step, Draw draw) {
  for (int k = 1; - k * step > from; ++k) draw(-k * step);
  for (int k = 1; k * step < to; ++k) draw(k * step);
}

}  // namespace

extern "C" {

void OliMemberDiagramInit(OLI_MEMBER_DIAGRAM* diagram, int n) {
  if (!diagram) return;
  *diagram = OLI_MEMBER_DIAGRAM{};
  diagram->colour = 11;
  diagram->offset_line = 1;
  diagram->value_scale = 1.0;
  diagram->label_offset = 0.3;
  diagram->decimals = 2;
  diagram->side = 1;
  diagram->count = allocate_arrays(diagram, n) ? n : 0;
}

void OliMemberDiagramCopy(OLI_MEMBER_DIAGRAM* target, const OLI_MEMBER_DIAGRAM* source) {
  if (!target || !source || target == source) return;
  double* stations = target->stations;
  double* values = target->values;
  *target = *source;
  target->stations = stations;
  target->values = values;
  if (source->count > 0 && source->stations && source->values && allocate_arrays(target, source->count)) {
    const size_t bytes = static_cast<size_t>(source->count) * sizeof(double);
    std::memcpy(target->stations, source->stations, bytes);
    std::memcpy(target->values, source->values, bytes);
  } else {
    Mem_Free(&target->stations);
    Mem_Free(&target->values);
    target->count = 0;
  }
}

void OliMemberDiagramFree(OLI_MEMBER_DIAGRAM* diagram) {
  if (!diagram) return;
  Mem_Free(&diagram->stations);
  Mem_Free(&diagram->values);
  diagram->count = 0;
}

void OliMemberDiagramWrite(const OLI_MEMBER_DIAGRAM* d) {
  if (!d || d->count <= 0 || !d->stations || !d->values) return;
  if (d->count > (0x7fffffff / static_cast<int>(sizeof(double)) - 2) / 3) return;  // no room for its points
  const double L = std::sqrt((d->x2 - d->x1) * (d->x2 - d->x1) + (d->y2 - d->y1) * (d->y2 - d->y1));
  if (!(L * OliPlotState.y_scale >= 0.1)) return;
  const double a = LineDirectionAngle(d->x1, d->y1, d->x2, d->y2);
  const int n = d->count;
  const double s = d->side ? -1.0 : 1.0;
  const double offset = d->label_offset / OliPlotState.y_scale;

  // In the frame of the line: n value ends, the second and the first point,
  // then the n stations and the n label points.
  const int bytes = (3 * n + 2) * static_cast<int>(sizeof(double));
  auto* px = static_cast<double*>(Mem_Realloc(nullptr, bytes, 1));
  auto* py = static_cast<double*>(Mem_Realloc(nullptr, bytes, 1));
  double* sx = px + n + 2;
  double* sy = py + n + 2;
  double* lx = sx + n;
  double* ly = sy + n;
  bool stations_finite = true;
  for (int i = 0; i < n; ++i) {
    stations_finite = stations_finite && std::isfinite(d->stations[i]);
    const double x = std::fmin(d->stations[i], L);
    const double end = s * d->value_scale * d->values[i];
    px[i] = sx[i] = lx[i] = x;
    py[i] = end;
    sy[i] = 0.0;
    ly[i] = d->values[i] > 0.0 ? end + s * offset : end - s * offset;
  }
  px[n] = L, py[n] = 0.0;
  px[n + 1] = 0.0, py[n + 1] = 0.0;
  UnrotateScalePoints(px, py, 3 * n + 2, d->x1, d->y1, a, 1.0);
  const double off_x = std::sin(a) * 0.1 / OliPlotState.y_scale;
  const double off_y = -std::cos(a) * 0.1 / OliPlotState.y_scale;
  const double mark = 0.25 / OliPlotState.y_scale;

  if (stations_finite && PageGuard().points(3 * n + 2, px, py).value(off_x).value(off_y).value(mark).ok()) {
    write_solid_style();
    write_select4(1);
    if (d->colour >= 0) OliPlotColourIndex(d->colour);
    OliPlotFilledPolygon(n + 2, px, py);
    OliPlotPolyline(n + 2, px, py);
    // Differences to the next value; the last repeats the one before it.
    auto diff = [&](int i) {
      if (i < 0 || n == 1) return 0.0;
      if (i >= n - 1) i = n - 2;
      return d->values[i + 1] - d->values[i];
    };
    for (int i = 0; i < n; ++i) {
      OliPlotLine(sx[i], sy[i], px[i], py[i]);
      const bool turning = negative(diff(i - 1)) != negative(diff(i));
      if (i == 0 || i == n - 1 || turning) OliPlotTextFormat(lx[i], ly[i], 4, 4, "%.*f", d->decimals, d->values[i]);
      if (turning) {
        const double mx = (sx[i] + px[i]) / 2.0, my = (sy[i] + py[i]) / 2.0;
        OliPlotColourIndex(0);
        OliPlotDot(mx, my, mark);
        write_select4(1);
        OliPlotArc(mx, my, mark, 0.0, 360.0);
        OliPlotTextFormat(mx, my, 4, 4, "%c", d->values[i] < 0.0 ? '-' : '+');
      }
    }
    write_solid_style();
    write_select4(3);
    OliPlotLine(d->x1, d->y1, d->x2, d->y2);
    if (d->offset_line) {
      write_select4(1);
      write_line_style(2, "0.1 0.1");
      OliPlotLine(d->x1 + off_x, d->y1 + off_y, d->x2 + off_x, d->y2 + off_y);
    }
  }
  Mem_Free(&px);
  Mem_Free(&py);
}

OLI_CHART* OliChartInit(OLI_CHART* chart) {
  if (!chart) return chart;
  *chart = OLI_CHART{};
  chart->width = chart->height = 5.0;
  chart->top = chart->right = chart->bottom = chart->left = 0.5;
  chart->x_to = chart->y_to = 100.0;
  chart->x_orientation = 1;
  chart->y_orientation = 0;
  chart->x_step = chart->y_step = -1.0;
  return chart;
}

int OliChartBegin(FILE* f, const OLI_CHART* chart) {
  chart_switch = true;
  if (!chart || RoundToDecimals(chart->x_to - chart->x_from, 3) <= 0.0 ||
      RoundToDecimals(chart->y_to - chart->y_from, 3) <= 0.0) {
    chart_switch = false;
    return 1;
  }
  const OLI_CHART& c = *chart;
  const double kx = (c.width - c.left - c.right) / (c.x_to - c.x_from);
  const double ky = (c.height - c.top - c.bottom) / (c.y_to - c.y_from);
  const bool x_down = c.x_orientation == 3;
  const bool y_down = c.y_orientation == 2;
  // The margins lie outside the value range at either end of each axis.
  const double wx1 = x_down ? c.x_to + c.left / kx : c.x_from - c.left / kx;
  const double wx2 = x_down ? c.x_from - c.right / kx : c.x_to + c.right / kx;
  const double wy1 = y_down ? c.y_to + c.bottom / ky : c.y_from - c.bottom / ky;
  const double wy2 = y_down ? c.y_from - c.top / ky : c.y_to + c.top / ky;
  // A frame narrower than its margins has no scale; no chart is drawn then.
  if (!(kx > 0.0 && ky > 0.0 && std::isfinite(wx1 * kx) && std::isfinite(wx2 * kx) && std::isfinite(wy1 * ky) &&
        std::isfinite(wy2 * ky) && std::isfinite(0.1 / kx) && std::isfinite(0.1 / ky))) {
    chart_switch = false;
    return 1;
  }

  OliPlotBeginPlain(f, wx1, wy1, wx2, wy2, kx, ky);
  const double dx = 0.1 / kx, dy = 0.1 / ky;
  write_text_height(0.25);
  write_value16(2);
  write_solid_style();
  OliPlotLine(c.x_from, 0.0, c.x_to, 0.0);
  double hx[3] = {c.x_to + 2 * dx, c.x_to, c.x_to};
  double hy[3] = {0.0, -dy, dy};
  fill_triangle_if_colour(hx, hy);
  OliPlotTextFormatAngled(c.x_to + 3 * dx, 0.0, 4, x_down ? 1 : 3, "%.99s", c.x_title);

  if (has_ticks(c.x_from, c.x_to, c.x_step)) {
    const int x_decimals = tick_decimals(c.x_step);
    write_text_height(0.2);
    for_each_tick(c.x_from, c.x_to, c.x_step, [&](double t) {
      const bool below = t < 0.0;
      const double ly = y_down ? (below ? 1.5 * dy : -1.5 * dy) : -2 * dy;
      const int v = y_down ? (below ? 0 : 2) : (below ? 2 : 0);
      OliPlotTextFormatAngled(t, ly, v, 4, "%.*f", x_decimals, t);
      write_select4(2);
      write_solid_style();
      OliPlotLine(t, -dy, t, dy);
      if (c.grid) {
        write_select4(1);
        write_line_style(2, "0.03 0.05");
        OliPlotLine(t, c.y_from, t, c.y_to);
      }
    });
  }

  write_select4(2);
  write_text_height(0.25);
  write_solid_style();
  OliPlotLine(0.0, c.y_from, 0.0, c.y_to);
  double vx[3] = {0.0, -dx, dx};
  double vy[3] = {c.y_to + 2 * dy, c.y_to, c.y_to};
  fill_triangle_if_colour(vx, vy);
  OliPlotTextFormatAngled(0.0, c.y_to + 2.5 * dy, y_down ? 0 : 2, 4, "%.99s", c.y_title);

  if (has_ticks(c.y_from, c.y_to, c.y_step)) {
    const int y_decimals = tick_decimals(c.y_step);
    write_text_height(0.2);
    for_each_tick(c.y_from, c.y_to, c.y_step, [&](double t) {
      if (x_down)
        OliPlotTextFormatAngled(1.5 * dx, t, 4, 3, "%.*f", y_decimals, t);
      else
        OliPlotTextFormatAngled(-1.5 * dx, t, 4, 1, "%.*f", y_decimals, t);
      write_select4(2);
      write_solid_style();
      OliPlotLine(-dx, t, dx, t);
      if (c.grid) {
        write_select4(1);
        write_line_style(2, "0.03 0.05");
        OliPlotLine(c.x_from, t, c.x_to, t);
      }
    });
  }
  return 0;
}

void OliChartEnd(void) {
  if (chart_switch) Print_To_File(OliPlotFile, " -1\n");
}

void OliPlotCurveBlock(FILE* f, int n, const double* xs, const double* ys, int xFlag, int yFlag, double width,
                       double height) {
  if (!chart_switch || n <= 0 || !xs || !ys) return;
  // The ranges always take in 0.
  double x_from = 0.0, x_to = 0.0, y_from = 0.0, y_to = 0.0;
  for (int i = 0; i < n; ++i) {
    if (!std::isfinite(xs[i]) || !std::isfinite(ys[i])) return;
    x_from = std::fmin(x_from, xs[i]);
    x_to = std::fmax(x_to, xs[i]);
    y_from = std::fmin(y_from, ys[i]);
    y_to = std::fmax(y_to, ys[i]);
  }
  // An empty value range has no scale: nothing is written.
  const double sx = width / (x_to - x_from);
  const double sy = height / (y_to - y_from);
  if (!(sx > 0.0 && sy > 0.0 && std::isfinite(sx) && std::isfinite(sy))) return;
  if (!std::isfinite(x_from * sx) || !std::isfinite(x_to * sx) || !std::isfinite(y_from * sy) ||
      !std::isfinite(y_to * sy))
    return;

  OLI_PLOT_STATE& st = OliPlotState;
  OliPlotFile = f;
  st.x_scale = sx;
  st.y_scale = sy;
  st.larger_scale = std::fmax(sx, sy);
  st.text_angle = 0.0;
  st.rotation = 0.0;
  st.angle_sign = 1.0;
  st.label_toggle = 0;
  Print_To_File(f, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
  Print_To_File(f, "%d\n", -1);
  double wx1 = x_from * sx - 1.0, wx2 = x_to * sx + 1.0;
  double wy1 = y_from * sy - 1.0, wy2 = y_to * sy + 1.0;
  if (xFlag != 1) SwapValues(&wx1, &wx2);
  if (yFlag != 0) SwapValues(&wy1, &wy2);
  Print_To_File(f, "%lf %lf %lf %lf\n", wx1, wx2, wy1, wy2);
  OliPlotLine(x_from, 0.0, x_to, 0.0);
  OliPlotLine(0.0, y_from, 0.0, y_to);
  for (int i = 0; i + 1 < n; ++i) OliPlotLine(xs[i], ys[i], xs[i + 1], ys[i + 1]);
  Print_To_File(f, " -1\n");
}

}  // extern "C"
