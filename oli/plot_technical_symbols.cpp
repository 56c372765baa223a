// Small technical symbols drawn at a point, a hatched strip along an edge and
// leader labels (a leader line with a shelf carrying a text, optionally with
// a small right-angled triangle after it).
//
// These composites also set the entity attributes of the plot-viewer file for
// what they draw. Each saves the drawing state first and restores it at its
// end, so the caller's rotation, text angle, colours, line style and entity
// attributes come back. Entity attributes are touched only while the
// plot-viewer file is open, since only then does the restore bring them back.
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <numbers>

#include "olve.h"
#include "plot_composite_internal.h"
#include "plot_composites.h"

using namespace zoliplot;

namespace {

bool mirrored() { return OliPlotState.y_direction == 2; }

void entity_attributes(int line_type, int pen, int filling) {
  if (!entity_open()) return;
  if (line_type >= 0) OliPlotEntitySetLineType(line_type);
  if (pen >= 0) OliPlotEntitySetPen(pen);
  if (filling >= 0) OliPlotEntitySetFilling(filling);
}

// A filled shape: its colour index, the entity attributes (line type 0, pen 1,
// the filling), then the polygon while the colour flag is 1.
void filled_shape(int n, double* x, double* y, int colour, int filling) {
  OliPlotColourIndex(colour);
  entity_attributes(0, 1, filling);
  OliPlotFilledPolygon(n, x, y);
}

void filled_rectangle(double xa, double xb, double ya, double yb, int colour, int filling) {
  double x[4] = {xa, xb, xb, xa};
  double y[4] = {ya, ya, yb, yb};
  filled_shape(4, x, y, colour, filling);
}

void centre_line(double xa, double xb, double y) {
  write_line_width(0.015);
  write_line_style(4, "0.28 0.05 0.04 0.05");
  entity_attributes(2, -1, -1);
  OliPlotLine(xa, y, xb, y);
}

// Hexagon of the symbols 2 and 3: corners at +-rx across and +-ry, top and
// bottom at +-2 ry.
void hexagon(double x, double y, double rx, double ry, int colour, int filling) {
  double hx[6] = {x + rx, x, x - rx, x - rx, x, x + rx};
  double hy[6] = {y - ry, y - 2 * ry, y - ry, y + ry, y + 2 * ry, y + ry};
  filled_shape(6, hx, hy, colour, filling);
}

void thick_solid_pen3() {
  write_line_width(0.035);
  write_solid_style();
  entity_attributes(0, 3, -1);
}

void draw_symbol(int type, double s, double x, double y, double w) {
  const double H = s / 2.0;
  // The bands of the symbols 0 and 1 over [xa, xb]; their outer colours
  // change places in a mirrored window, so that the darker band stays on top.
  auto bands = [&](double xa, double xb) {
    filled_rectangle(xa, xb, y - H, y - s / 4, mirrored() ? 1 : 19, mirrored() ? 4 : 1);
    filled_rectangle(xa, xb, y - s / 4, y + s / 4, 11, 3);
    filled_rectangle(xa, xb, y + s / 4, y + H, mirrored() ? 19 : 1, mirrored() ? 1 : 4);
  };
  const double turn = mirrored() ? -1.0 : 1.0;  // the hooks point down in a mirrored window
  switch (type) {
    case 0:
      filled_rectangle(x - 4, x, y - H - 4, y + H + 4, 1, 4);
      bands(x - H - 4, x - 4);
      centre_line(x - H - 4 - s, x - 4 + s, y);
      break;
    case 1:
      filled_rectangle(x, x + 4, y - H - 4, y + H + 4, 1, 4);
      bands(x + 4, x + 4 + H);
      filled_rectangle(x + 4 + H, x + 9 + H, y - H + 0.16 * s, y + H - 0.16 * s, 20, 3);
      centre_line(x + 4 - s, x + 4 + H + s, y);
      break;
    case 2:
    case 3:
      hexagon(x, y, 0.433 * s, s / 4, 43, 3);
      if (type == 3) hexagon(x, y, 0.216 * s, s / 8, 1, 4);
      write_line_width(0.015);
      write_solid_style();
      OliPlotLine(x - 0.8 * s, y, x + 0.8 * s, y);
      OliPlotLine(x, y - 0.8 * s, x, y + 0.8 * s);
      break;
    case 4:
    case 5:
      thick_solid_pen3();
      OliPlotLine(x - H, y, x + w + H, y);
      OliPlotLine(x - s / 4, y - s / 4, x - s / 4, y + s / 4);
      OliPlotLine(x + w + s / 4, y - s / 4, x + w + s / 4, y + s / 4);
      if (type == 4) {
        OliPlotLine(x + w + s / 4, y + turn * s / 4, x + w + H, y + turn * H);
        OliPlotLine(x + w + H, y + turn * H, x + w + H + 0.12 * s, y + turn * 0.38 * s);
      }
      break;
    case 6:
    case 7:
      thick_solid_pen3();
      OliPlotLine(x, y - 0.6 * s, x, y + 0.6 * s);
      OliPlotLine(x - 0.6 * s, y, x + 0.6 * s, y);
      OliPlotColourIndex(64);
      entity_attributes(-1, -1, 0);
      OliPlotDot(x, y, 0.2 * s);
      if (type == 6) {
        OliPlotLine(x, y, x + 0.426 * s, y + turn * 0.426 * s);
        OliPlotLine(x + 0.426 * s, y + turn * 0.426 * s, x + 0.546 * s, y + turn * 0.246 * s);
      }
      break;
    default:
      break;
  }
}

// Offset of the far edge, step along the edge and stroke of one side of the
// hatch, for an edge in the direction a.
struct HatchVectors {
  double ox, oy, tx, ty, dx, dy;
};
HatchVectors hatch_vectors(double a, double s, int side) {
  const double sa = std::sin(a), ca = std::cos(a);
  const double m = std::sin(a - std::numbers::pi / 4), n = std::cos(a - std::numbers::pi / 4);
  switch (side) {
    case 0:
      return {-s * sa, -s * ca, -s * ca, -s * sa, 1.41 * s * m, -1.41 * s * n};
    case 1:
      return {s * sa, s * ca, s * ca, s * sa, 1.41 * s * m, 1.41 * s * n};
    case 2:
      return {s * sa,
              -s * ca,
              -s * ca,
              s * sa,
              1.41 * s * std::sin(a + std::numbers::pi / 4),
              1.41 * s * std::cos(a + std::numbers::pi / 4)};
    case 3:
      return {-s * sa, s * ca, s * ca, -s * sa, 1.41 * s * m, 1.41 * s * n};
    default:
      return {0, 0, 0, 0, 0, 0};
  }
}

// True when the direction lies within 0.00001 of a multiple of pi/2; k is
// that multiple.
bool axis_parallel(double a, double* k) {
  *k = std::round(a / (std::numbers::pi / 2.0));
  return std::fabs(a - *k * std::numbers::pi / 2.0) < 0.00001;
}

// At most this many hatch strokes are written into the viewer file.
constexpr int kMaxStrokes = 10000;

// The strokes of an edge parallel to an axis, into the viewer file only: from
// the strip's lowest and leftmost corner in steps along the edge (rotated and,
// in a mirrored window, mirrored coordinates as every entity record).
void hatch_strokes(const double* cx, const double* cy, const HatchVectors& v) {
  double rx[4], ry[4];
  for (int i = 0; i < 4; ++i) {
    rotate(cx[i], cy[i], &rx[i], &ry[i]);
    ry[i] = mirror_y(ry[i]);
  }
  double minx, miny, maxx, maxy;
  BoundingBox(4, rx, ry, &minx, &miny, &maxx, &maxy);
  const double edge_max_x = std::fmax(rx[0], rx[1]);
  const double edge_max_y = std::fmax(ry[0], ry[1]);
  const double step_x = std::fabs(v.tx), step_y = std::fabs(v.ty);
  if (step_x + step_y == 0.0) return;  // no side, or no width: nothing to walk
  OLI_PLOT_STATE& st = OliPlotState;
  double X = minx, Y = miny;
  for (int i = 0; i < kMaxStrokes && X <= edge_max_x && Y <= edge_max_y; ++i) {
    if (X + v.dx < maxx && Y + v.dy < maxy) {
      Print_To_File(OliPlotEntityFile, "-line @%d ( @%d %lf %lf ) #%d %d %d 1 0.0\n", st.element_id, st.point_id, X, Y,
                    st.point_id + 1, st.pen, st.line_type);
      Print_To_File(OliPlotEntityFile, "-point @%d %lf %lf\n", st.point_id + 1, X + v.dx, Y + v.dy);
      st.element_id += 1;
      st.point_id += 2;
    }
    X += step_x;
    Y += step_y;
  }
}

// The label of the leader operations: formatted once into at most 255
// characters, trailing blanks removed.
struct LeaderText {
  char text[256];
  int length;
};
void format_leader(LeaderText* t, const char* format, va_list args) {
  t->text[0] = '\0';
  if (format) std::vsnprintf(t->text, sizeof t->text, format, args);
  int n = static_cast<int>(std::strlen(t->text));
  while (n > 0 && t->text[n - 1] == ' ') t->text[--n] = '\0';
  t->length = n;
}

// The end of the leader: the shelf end when it is strictly nearer to the
// leader's start than the knee is.
bool leader_to_shelf_end(double x1, double y1, double x2, double y2, double xe) {
  const double to_end = (xe - x1) * (xe - x1) + (y2 - y1) * (y2 - y1);
  const double to_knee = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
  return to_end < to_knee;
}

}  // namespace

extern "C" {

void OliPlotSymbol(int type, double s, double x, double y, double w) {
  const double reach = 2.0 * std::fabs(s) + std::fabs(w) + 9.0;
  if (!PageGuard().point(x, y).point(std::fabs(x) + reach, std::fabs(y) + reach).ok()) return;
  OliPlotPushState();
  write_line_width(0.02);
  draw_symbol(type, s, x, y, w);
  OliPlotPopState();
}

void OliPlotEdgeHatch(double x1, double y1, double x2, double y2, double s, int side) {
  const double a = LineDirectionAngle(x1, y1, x2, y2);
  double k;
  const bool parallel = axis_parallel(a, &k);
  HatchVectors v = hatch_vectors(a, s, side);
  if (!parallel) {
    // On a sloped edge the strip lies parallel to it, at the distance s along
    // its normal, on the side the same hatch takes on the nearest axis.
    const HatchVectors near = hatch_vectors(k * std::numbers::pi / 2.0, s, side);
    const double nx = -std::sin(a), ny = std::cos(a);
    const double toward = near.ox * nx + near.oy * ny;
    const double d = toward > 0.0 ? std::fabs(s) : toward < 0.0 ? -std::fabs(s) : 0.0;
    v.ox = d * nx;
    v.oy = d * ny;
  }
  double cx[4] = {x1, x2, x2 + v.ox, x1 + v.ox};
  double cy[4] = {y1, y2, y2 + v.oy, y1 + v.oy};
  if (!PageGuard().points(4, cx, cy).value(v.dx).value(v.dy).ok()) return;

  OliPlotPushState();
  write_line_width(0.0);
  write_line_style(2, "0.01 0.55");
  OliPlotColourIndex(45);
  OliPlotLine(x1, y1, x2, y2);
  OliPlotLine(cx[2], cy[2], cx[3], cy[3]);
  if (entity_open()) {
    entity_attributes(0, 0, -1);
    if (parallel) hatch_strokes(cx, cy, v);
  }
  // The strip's fill goes to the print list only: the viewer file has the strokes.
  FILE* entity = OliPlotEntityFile;
  OliPlotEntityFile = nullptr;
  OliPlotFilledPolygon(4, cx, cy);
  OliPlotEntityFile = entity;
  OliPlotPopState();
}

void OliPlotLeaderLabel(double x1, double y1, double x2, double y2, double h, const char* format, ...) {
  LeaderText t;
  va_list args;
  va_start(args, format);
  format_leader(&t, format, args);
  va_end(args);
  const double unit = h / OliPlotState.y_scale;
  const double xe = x2 + unit * (t.length + 1);
  const double ty = OliPlotState.y_reversed == 1 ? y2 - 0.2 * unit : y2 + 0.2 * unit;
  if (!PageGuard().point(x1, y1).point(x2, y2).point(xe, ty).value(unit).ok()) return;
  const bool to_end = leader_to_shelf_end(x1, y1, x2, y2, xe);

  OliPlotPushState();
  write_select4(1);
  write_solid_style();
  if (entity_open()) {
    entity_attributes(0, 0, 5);
    OliPlotEntitySetFont(4);
  }
  OliPlotLine(x1, y1, to_end ? xe : x2, y2);
  OliPlotLine(x2, y2, xe, y2);
  if (to_end)
    OliPlotTextFormatAngled(xe - 0.6 * unit, ty, 2, 1, "%s", t.text);
  else
    OliPlotTextFormatAngled(x2 + 0.6 * unit, ty, 2, 3, "%s", t.text);
  OliPlotPopState();
}

void OliPlotLeaderMark(double x1, double y1, double x2, double y2, int noMark, double h, const char* format, ...) {
  LeaderText t;
  va_list args;
  va_start(args, format);
  format_leader(&t, format, args);
  va_end(args);
  const double unit = h / OliPlotState.y_scale;
  const double xe = x2 + (t.length + 2) * 0.82 * unit;
  const double r = OliPlotState.y_reversed == 1 ? -h : h;
  const double ty = y2 + 0.2 * r / OliPlotState.y_scale;
  double tx[3], tyy[3];
  tx[0] = x2 + 0.96 * t.length * unit, tyy[0] = ty;
  tx[1] = tx[0] + unit, tyy[1] = ty;
  tx[2] = tx[0], tyy[2] = ty + r / OliPlotState.y_scale;
  if (!PageGuard().point(x1, y1).point(x2, y2).point(xe, ty).points(3, tx, tyy).value(h).ok()) return;
  const bool to_end = leader_to_shelf_end(x1, y1, x2, y2, xe);

  OliPlotPushState();
  write_select4(1);
  write_solid_style();
  write_text_height(h);
  OliPlotLine(x1, y1, to_end ? xe : x2, y2);
  OliPlotLine(x2, y2, xe, y2);
  OliPlotTextFormatAngled(x2 + 0.1 * unit, ty, 2, 3, "%s", t.text);
  OliPlotColourIndex(1);
  entity_attributes(-1, -1, 0);
  if (noMark == 0) fill_triangle_if_colour(tx, tyy);
  write_select4(2);
  if (noMark == 0) {
    OliPlotLine(tx[0], tyy[0], tx[1], tyy[1]);
    OliPlotLine(tx[1], tyy[1], tx[2], tyy[2]);
    OliPlotLine(tx[0], tyy[0], tx[2], tyy[2]);
  }
  OliPlotPopState();
}

}  // extern "C"
