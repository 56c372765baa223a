// Dimensions and the axis symbol: a measured line between two points with
// extension strokes, end marks and its value (whole part as the main text, a
// smaller raised second text for the fraction), the wrappers that measure and
// format a distance, a projected dimension chain, and two labelled arrows
// marking a coordinate system.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "olve.h"
#include "plot_internal.h"

using namespace zoliplot;

namespace {

// Label requests of the wrappers: the requested mode mapped on whether the
// label fits, and the length below which the label moves aside.
void map_mode(int requested, double value, double t, int* mode, double* min_length) {
  if ((requested == -2 || requested == 2) && value < t) {
    *mode = requested < 0 ? -1 : 1;
    *min_length = 0.0;
  } else if (requested == -2 || requested == 2) {
    *mode = 0;
    *min_length = 0.0;
  } else if (requested == -1 || requested == 1) {
    *mode = requested;
    *min_length = t;
  } else {
    *mode = 0;
    *min_length = t;
  }
}

double distance(double x1, double y1, double x2, double y2) {
  return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

// Main and second text in the dimensions' metre convention: centimetres below
// 1 m, metres with two decimals from 1 m, a half centimetre as a raised 5.
// False when the distance is below 0.01 and nothing is drawn.
bool metres_texts(double dist, char* main, char* second, int size) {
  const double L = RoundToDecimals(dist, 3);
  if (L < 0.01) return false;
  const double c = 100.0 * L;
  double w = std::trunc(c + 0.0001);
  const double f = c - w;
  const double fr = RoundToDecimals(f, 2);
  const bool half = fr >= 0.25 && fr < 0.74999;
  if (L < 1.0) {
    if (half)
      std::snprintf(main, size, "%d", static_cast<int>(w));
    else
      std::snprintf(main, size, "%.0f", c);
  } else {
    if (RoundToDecimals(f - 0.75, 2) >= 0.0) w += 1.0;
    std::snprintf(main, size, "%.2f", w / 100.0);
  }
  std::snprintf(second, size, "%s", half ? "5" : "");
  return true;
}

double metres_dimension(double x1, double y1, double x2, double y2, double s) {
  char main[64], second[64];
  if (!metres_texts(distance(x1, y1, x2, y2), main, second, sizeof main)) return 0.0;
  const double min_length = s * 1.68 * static_cast<double>(std::strlen(main)) / OliPlotState.x_scale;
  return OliPlotDimension(x1, y1, x2, y2, s, main, second, min_length, 0);
}

}  // namespace

extern "C" {

void OliPlotSetDimensionStyle(int flags) { OliPlotState.dimension_style = flags; }

double OliPlotDimension(double x1, double y1, double x2, double y2, double s, const char* text, const char* second,
                        double minLength, int mode) {
  OLI_PLOT_STATE& st = OliPlotState;
  OliPlotPushState();
  rotate(x1, y1, &x1, &y1);
  rotate(x2, y2, &x2, &y2);
  st.rotation = 0.0;  // everything below works in the rotated frame

  const double len = RoundToDecimals(distance(x1, y1, x2, y2), 2);
  if (!(len >= 0.01)) {
    OliPlotPopState();
    return 0.0;
  }
  const double xs = st.x_scale, ys = st.y_scale;

  Print_To_File(OliPlotFile, " 4 %d\n", 1);
  if (entity_open()) OliPlotEntitySetPen(1);
  Print_To_File(OliPlotFile, " 38 %d %s %d\n", 0, " ", 0);
  if (entity_open()) OliPlotEntitySetLineType(0);

  // The dimension line runs s centimetres past each point.
  const double a = LineDirectionAngle(x1, y1, x2, y2);
  const double c = s * std::cos(a);
  const double d = s * std::sin(a);
  OliPlotLine(x1 - c / xs, y1 - d / ys, x2 + c / xs, y2 + d / ys);

  const bool at_first = !(st.dimension_style & 1);
  const bool at_second = !(st.dimension_style & 2);
  const double px[2] = {x1, x2};
  const double py[2] = {y1, y2};
  const bool mark[2] = {at_first, at_second};
  // Extension strokes across the line: 4 s to one side, 2 s to the other.
  for (int i = 0; i < 2; ++i)
    if (mark[i]) OliPlotLine(px[i] - 4.0 * d / xs, py[i] + 4.0 * c / ys, px[i] + 2.0 * d / xs, py[i] - 2.0 * c / ys);
  if (st.dimension_style & 8) {
    // Small open circles of 0.075 cm on the page.
    OliPlotColourIndex(0);
    for (int i = 0; i < 2; ++i) {
      if (!mark[i]) continue;
      OliPlotDot(px[i], py[i], 0.075 / xs);
      OliPlotArc(px[i], py[i], 0.075 / xs, 0.0, 360.0);
    }
  } else {
    // Oblique ticks at 45 degrees to the line, 0.4*sqrt(2)*s each way.
    const double b = a + std::numbers::pi / 4.0;
    const double r = 0.5656854249492381 * s;
    const double q = 1.5 * r * std::cos(b) / xs;
    double p = 1.5 * r * std::sin(b) / ys;
    if (st.y_reversed == 1) p = -p;
    for (int i = 0; i < 2; ++i)
      if (mark[i]) OliPlotLine(px[i] - q, py[i] - p, px[i] + q, py[i] + p);
  }

  double ta = a + (st.y_reversed == 1 ? std::numbers::pi : 0.0);
  ta *= st.angle_sign;
  while (ta > 2.0 * std::numbers::pi) ta -= 2.0 * std::numbers::pi;
  st.text_angle = ta;
  if (entity_open()) OliPlotEntitySetFont(2);

  const double h = 2.1 * s;
  Print_To_File(OliPlotFile, " 13 %lf\n", h);
  Print_To_File(OliPlotFile, " 8 %d\n", 6);

  const char* main_text = text ? text : "";
  const int n = static_cast<int>(std::strlen(main_text));
  double factor, result;
  if (minLength > len && mode == 0) {
    // A label that does not fit moves aside, alternately nearer and farther.
    if (st.label_toggle == 0) {
      st.label_toggle = 1;
      factor = 2.8;
      result = 2.0;
    } else {
      st.label_toggle = 0;
      factor = 4.0;
      result = 3.2;
    }
  } else {
    st.label_toggle = 0;
    factor = 0.8;
    result = 0.0;
  }
  const double u = factor * 2.0 * s / ys;
  const double sa = std::sin(a), ca = std::cos(a);
  double tx, ty;
  if (mode == 1) {
    tx = x2 + n * s * ca / xs - u * sa;
    ty = y2 + n * s * sa / ys + u * ca;
  } else if (mode == -1) {
    tx = x1 - n * s * ca / xs - u * sa;
    ty = y1 - n * s * sa / ys + u * ca;
  } else {
    tx = (x1 + x2) / 2.0 - u * sa;
    ty = (y1 + y2) / 2.0 + u * ca;
  }
  OliPlotTextAligned(tx, ty, main_text);

  if (second && second[0]) {
    // A quarter of the text height higher, moved along by 0.4 h per character.
    Print_To_File(OliPlotFile, " 13 %lf\n", 0.75 * h);
    const double e = (h - 0.75 * h) / ys;
    const double g = st.angle_sign * 0.4 * h * n / xs;
    OliPlotTextAngled(tx - e * sa + g * ca, ty + e * ca + g * sa, second);
  }
  OliPlotPopState();
  return result;
}

double OliPlotDimensionTenths(double x1, double y1, double x2, double y2, double s, int mode) {
  const double L = RoundToDecimals(distance(x1, y1, x2, y2), 1);
  const double w = std::trunc(L + 0.0001);
  const double f = L - w;
  char main[64], second[64];
  std::snprintf(main, sizeof main, "%.0f", w);
  if (f < 0.05)
    std::snprintf(second, sizeof second, " ");
  else
    std::snprintf(second, sizeof second, "%.0lf", f * 10.0);
  const double t = s * 2.0 * static_cast<double>(std::strlen(main)) / OliPlotState.larger_scale;
  int passed_mode;
  double min_length;
  map_mode(mode, L, t, &passed_mode, &min_length);
  return OliPlotDimension(x1, y1, x2, y2, s, main, second, min_length, passed_mode);
}

double OliPlotDimensionLabel(double x1, double y1, double x2, double y2, double offset, double s, int mode) {
  const double a = std::atan2(y2 - y1, x2 - x1);
  const double dx = -offset * std::sin(a);
  const double dy = offset * std::cos(a);
  return OliPlotDimensionTenths(x1 + dx, y1 + dy, x2 + dx, y2 + dy, s, mode);
}

double OliPlotDimensionUnits(int mode, double x1, double y1, double x2, double y2, double s, double unit) {
  // A unit of (nearly) zero has no length to count in: nothing is drawn.
  if (!(std::fabs(unit) >= 0.00001)) return 0.0;
  const bool halves = unit > 0.0;
  unit = std::fabs(unit);
  const double L = RoundToDecimals(distance(x1, y1, x2, y2) / unit, 1);
  const double w = std::trunc(L + 0.0001);
  const double f = L - w;
  double v = w;
  if (halves && f >= 0.74999) v = RoundToDecimals(L, 0);
  char main[64], second[64];
  if (v < 100.0)
    std::snprintf(main, sizeof main, "%.0f", v);
  else
    std::snprintf(main, sizeof main, "%.2f", v * 0.01);
  if (halves)
    std::snprintf(second, sizeof second, "%s", f < 0.25 || f >= 0.74999 ? "" : "5");
  else
    std::snprintf(second, sizeof second, "%.0lf", f * 10.0);
  const double t = s * 2.0 * static_cast<double>(std::strlen(main)) / (unit * OliPlotState.larger_scale);
  int passed_mode;
  double min_length;
  map_mode(mode, L, t, &passed_mode, &min_length);
  return OliPlotDimension(x1, y1, x2, y2, s, main, second, min_length * unit, passed_mode);
}

double OliPlotDimensionUnitsChecked(double x1, double y1, double x2, double y2, double s, double unit, int mode) {
  if (std::fabs(unit) < 0.00001) return 0.0;
  return OliPlotDimensionUnits(mode, x1, y1, x2, y2, s, unit);
}

double OliPlotDimensionMetres(double x1, double y1, double x2, double y2, double s) {
  return metres_dimension(x1, y1, x2, y2, s);
}

void OliPlotProjectedDimensionChain(int n, const double* x, const double* y, double lx1, double ly1, double lx2,
                                    double ly2, double s) {
  if (n < 2 || !x || !y) return;
  double* px = nullptr;
  double* py = nullptr;
  Copy_Double_Array(n, &px, x);
  Copy_Double_Array(n, &py, y);
  ProjectPointsOntoLine(n, px, py, lx1, ly1, lx2, ly2);
  int* index = static_cast<int*>(Mem_Realloc(nullptr, n * static_cast<int>(sizeof(int)), 0));
  const bool vertical = RoundToDecimals(std::fabs(lx2 - lx1), 5) == 0.0;
  if (vertical)
    SortIndexByValueDir(n, py, index, ly2 > ly1);
  else
    SortIndexByValueDir(n, px, index, lx2 > lx1);
  for (int k = 0; k + 1 < n; ++k) {
    const int i = index[k], j = index[k + 1];
    if (RoundToDecimals(distance(px[i], py[i], px[j], py[j]), 3) >= 0.01)
      metres_dimension(px[i], py[i], px[j], py[j], s);
  }
  Mem_Free(&index);
  Mem_Free(&px);
  Mem_Free(&py);
}

void OliPlotAxisCross(double x, double y, const char* xText, const char* yText, double size, double angle) {
  OliPlotPushState();
  Print_To_File(OliPlotFile, " 4 %d\n", 4);
  OliPlotLinePattern(0);
  OliPlotColourIndex(55);
  Print_To_File(OliPlotFile, " 13 %lf\n", std::max(size / 4.0, 0.1875));
  Print_To_File(OliPlotFile, " 8 %d\n", 6);
  const double e = size / OliPlotState.larger_scale;
  const double f = 0.2 * e;
  const double g = 0.1 * e;
  // x arrow: shaft, head, label point; y arrow the same turned by 90 degrees.
  double xs[2][6] = {{0.0, e - g, e, e - f, e - f, e}, {0.0, 0.0, 0.0, -g, g, -1.5 * f}};
  double ys[2][6] = {{0.0, 0.0, 0.0, g, -g, -1.5 * f}, {0.0, e - g, e, e - f, e - f, e}};
  const char* labels[2] = {xText, yText};
  for (int k = 0; k < 2; ++k) {
    UnrotateScalePoints(xs[k], ys[k], 6, x, y, angle, 1.0);
    OliPlotLine(xs[k][0], ys[k][0], xs[k][1], ys[k][1]);
    if (OliPlotState.colour_flag == 1) OliPlotTriangleFill(xs[k] + 2, ys[k] + 2);
    OliPlotText(xs[k][5], ys[k][5], labels[k]);
  }
  OliPlotPopState();
}

}  // extern "C"
