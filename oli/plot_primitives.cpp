// Plot primitives: lines, polylines, filled polygons, rectangles, bars, arcs,
// sectors, slots, dots and rings in world coordinates, written as command
// lines of the current graphics block (and as entity records while the
// plot-viewer file is open).
#include <cmath>

#include "olve.h"
#include "plot_internal.h"

using namespace zoliplot;

namespace zoliplot {

// Expects coordinates already turned by rotate(); it neither rotates nor widens the extents, so a
// caller such as write_segment does both first.
void write_line_command(double rx1, double ry1, double rx2, double ry2) {
  Print_To_File(OliPlotFile, " 1  %lf %lf %lf %lf\n", page_x(rx1), page_y(ry1), page_x(rx2), page_y(ry2));
}

}  // namespace zoliplot

namespace {

// Smallest and largest x and y of the corners into the extents.
void widen_points(int n, const double* x, const double* y) {
  // An empty list leaves the extents untouched; the seeding from x[0] and y[0] below needs at
  // least one point.
  if (n <= 0) return;
  double minx = x[0], maxx = x[0], miny = y[0], maxy = y[0];
  for (int i = 1; i < n; ++i) {
    if (x[i] < minx) minx = x[i];
    if (x[i] > maxx) maxx = x[i];
    if (y[i] < miny) miny = y[i];
    if (y[i] > maxy) maxy = y[i];
  }
  // The lower left and upper right corners of the box are enough, since widen() tests a point
  // against both the minima and the maxima. The coordinates are unrotated world values.
  widen(minx, miny);
  widen(maxx, maxy);
}

// The 32 corners of a circle about a rotated centre, y scaled as given.
void write_circle_corners(double rcx, double rcy, double r, bool round_on_page) {
  // The count must match the 32 pairs written below. The last corner lies at 31 pi/16, so the
  // first one is not repeated.
  Print_To_File(OliPlotFile, " 18 %d", 32);
  for (int j = 0; j < 32; ++j) {
    const double a = j * std::numbers::pi / 16.0;
    const double px = (rcx + r * std::cos(a)) * OliPlotState.x_scale;
    // With x_scale 2, y_scale 1 and r 3, the half width on the page is 6 in both cases; the half
    // height is also 6 when round_on_page is set, and 3 otherwise.
    const double py = round_on_page ? rcy * OliPlotState.y_scale + r * OliPlotState.x_scale * std::sin(a)
                                    : (rcy + r * std::sin(a)) * OliPlotState.y_scale;
    Print_To_File(OliPlotFile, " %lf %lf", px, py);
  }
  Print_To_File(OliPlotFile, "\n");
}

// d is the diameter. The round_on_page choice reaches only the command file; the entity ring gets
// the same centre and radius either way.
void dot(double cx, double cy, double d, bool round_on_page) {
  widen(cx - d, cy - d);
  widen(cx + d, cy + d);
  const double r = d / 2.0;
  double rcx, rcy;
  rotate(cx, cy, &rcx, &rcy);
  write_circle_corners(rcx, rcy, r, round_on_page);
  // Tested before the group is opened, so that the group calls, the area header and the ring are
  // issued together or not at all.
  if (entity_open() && OliPlotState.filling >= 0) {
    entity_group(true);
    entity_area_header(0);
    entity_circle_ring(rcx, rcy, r);
    entity_group(false);
  }
}

// Raises an angle by whole turns until it is no longer below the limit. An
// absurdly distant angle is first brought near in one step, so that no input
// keeps the loop running for ages.
void raise_by_turns(double* a, double limit) {
  const double turn = 2.0 * std::numbers::pi;
  // Whole turns leave the direction unchanged. For a limit of 0 and an angle of -2000.5 turns this
  // adds 2000 turns, and the loop then adds the last one, giving 0.5. An angle already above the
  // limit is not reduced.
  if (limit - *a > 1000.0 * turn) *a += std::floor((limit - *a) / turn) * turn;
  while (*a < limit) *a += turn;
}

// Orders two rotated values in the direction of the window's axis.
void order(double* a, double* b, bool ascending) {
  // Equal values stay as they are. Ascending turns (5, 2) into (2, 5); descending keeps (5, 2).
  if ((ascending && *a > *b) || (!ascending && *a < *b)) {
    const double t = *a;
    *a = *b;
    *b = t;
  }
}

void write_rectangle_command(double x1, double y1, double x2, double y2) {
  // The y values go out crossed, the second corner's first, so callers must pass corners already
  // ordered along the axes.
  Print_To_File(OliPlotFile, " 24  %lf %lf %lf %lf\n", page_x(x1), page_y(y2), page_x(x2), page_y(y1));
}

// Command 1 of a world segment, the extents widened; with its entity record
// when asked.
void write_segment(double x1, double y1, double x2, double y2, bool with_entity) {
  // The extents collect the world coordinates as given, before rotation; the command and the
  // entity record below use the rotated ones.
  widen(x1, y1);
  widen(x2, y2);
  double rx1, ry1, rx2, ry2;
  rotate(x1, y1, &rx1, &ry1);
  rotate(x2, y2, &rx2, &ry2);
  write_line_command(rx1, ry1, rx2, ry2);
  if (with_entity) entity_line(rx1, ry1, rx2, ry2);
}

// The command 24 of a rectangle given by two world corners: the extents
// widened, the corners rotated and ordered the way the window's axes run;
// the rotated, ordered corners are returned.
void write_outer_rectangle(double x1, double y1, double x2, double y2, double* rx1, double* ry1, double* rx2,
                           double* ry2) {
  widen(x1, y1);
  widen(x2, y2);
  // Two opposite corners are rotated and the result stays parallel to the window's axes: a quarter
  // turn of (0, 0)-(4, 2) gives an upright rectangle 2 wide and 4 high.
  rotate(x1, y1, rx1, ry1);
  rotate(x2, y2, rx2, ry2);
  // OliPlotBegin sets x_direction to 1 when x grows across the window and y_direction to 0 when y
  // grows; the other values mean a falling axis.
  order(rx1, rx2, OliPlotState.x_direction == 1);
  order(ry1, ry2, OliPlotState.y_direction == 0);
  write_rectangle_command(*rx1, *ry1, *rx2, *ry2);
}

// The entity ring of a rectangle of rotated corners (flag 0: rectangles and
// openings); last_4_decimals as for entity_ring.
void entity_rectangle_ring(double rx1, double ry1, double rx2, double ry2, bool last_4_decimals) {
  // The corners run round the edge, down one side and back along the other, so that no two edges
  // of the ring cross.
  const double xs[4] = {rx1, rx1, rx2, rx2};
  const double ys[4] = {ry1, ry2, ry2, ry1};
  entity_ring(4, xs, ys, 0, last_4_decimals);
}

// The arc's chords; direct arcs write their own command lines without entity
// records.
void arc(double cx, double cy, double d, double start, double sweep, bool direct) {
  const double r = d / 2.0;
  double s = Radians_From_Degrees(start);
  double e = s + Radians_From_Degrees(sweep);
  // Must come before raise_by_turns, which needs finite angles, and before the group is opened,
  // since a return after that would leave it open.
  if (!std::isfinite(s) || !std::isfinite(e)) return;
  // Sweeps up to 180 degrees get chords of 5.625 degrees, larger ones 11.25 degrees. A negative
  // sweep also takes the finer step.
  const double step = sweep <= 180.0 ? std::numbers::pi / 32.0 : std::numbers::pi / 16.0;
  entity_group(true);
  raise_by_turns(&s, 0.0);
  // The end is lifted to or above the start, so the arc runs towards growing angles: start 0 with
  // sweep -90 ends at 270 degrees and covers three quarters of the circle.
  raise_by_turns(&e, s);
  double px = cx + r * std::cos(s);
  double py = cy + r * std::sin(s);
  // Draws from the running point (px, py) to the new one and moves the running point there, so the
  // calls must come in order along the arc.
  auto chord = [&](double qx, double qy) {
    if (direct)
      write_segment(px, py, qx, qy, false);
    else
      OliPlotLine(px, py, qx, qy);
    px = qx;
    py = qy;
  };
  // Chords end at whole multiples of the step, not at steps counted from the start. Start 10 and
  // sweep 20 degrees give ends at 11.25, 16.875, 22.5 and 28.125, and the chord after the loop
  // reaches 30.
  for (int k = 0;; ++k) {
    const double a = k * step;
    // Bounds the loop to two turns. A start below 360 degrees with a sweep of up to 360 keeps the
    // end within that range.
    if (a >= 4.0 * std::numbers::pi) break;
    if (s < a && a <= e) chord(cx + r * std::cos(a), cy + r * std::sin(a));
    // Rounding to 5 decimals counts a grid angle that falls a hair short of the end as having
    // reached it.
    if (RoundToDecimals(a - e, 5) >= 0.0) break;
  }
  chord(cx + r * std::cos(e), cy + r * std::sin(e));
  entity_group(false);
}

}  // namespace

extern "C" {

void OliPlotResetExtents(void) {
  double* e = OliPlotState.extents;
  // The inverted limits mark empty extents: the first widen() replaces all four, so a point (3, 4)
  // gives 3, 4, 3, 4. OliPlotBegin does not do this reset, so extents carry over between blocks
  // unless the caller asks for it.
  e[0] = e[1] = 1e100;
  e[2] = e[3] = -1e100;
}

void OliPlotGetExtents(double* minX, double* minY, double* maxX, double* maxY) {
  const double* e = OliPlotState.extents;
  // Null targets are skipped. With nothing drawn since a reset, the minima are 1e100 and the
  // maxima -1e100, so a minimum above its maximum tells the caller that the extents are empty.
  if (minX) *minX = e[0];
  if (minY) *minY = e[1];
  if (maxX) *maxX = e[2];
  if (maxY) *maxY = e[3];
}

void OliPlotWorldToPage(double x, double y, double* px, double* py) {
  // Takes the same path as a drawn line's end point, rotation first and page conversion second,
  // but leaves the extents alone.
  double rx, ry;
  rotate(x, y, &rx, &ry);
  if (px) *px = page_x(rx);
  if (py) *py = page_y(ry);
}

void OliPlotPageToWorldLength(double len, double* lx, double* ly) {
  // Lengths are scaled per axis without rotation: 2 page units at a scale of 0.5 are 4 world
  // units. The scales start at zero, so OliPlotBegin must have set them before this division.
  if (lx) *lx = len / OliPlotState.x_scale;
  if (ly) *ly = len / OliPlotState.y_scale;
}

void OliPlotLine(double x1, double y1, double x2, double y2) { write_segment(x1, y1, x2, y2, true); }

void OliPlotRectangleOutline(double x1, double y1, double x2, double y2) {
  OliPlotLine(x1, y1, x1, y2);
  OliPlotLine(x1, y2, x2, y2);
  OliPlotLine(x2, y2, x2, y1);
  OliPlotLine(x2, y1, x1, y1);
}

void OliPlotRectangleOutlineCentred(double cx, double cy, double w, double h) {
  OliPlotRectangleOutline(cx - w / 2.0, cy - h / 2.0, cx + w / 2.0, cy + h / 2.0);
}

int OliPlotPolyline(int n, const double* x, const double* y) {
  if (!x || !y) return n;
  // The sign of n picks the form: 4 draws three edges and the closing one, -4 draws the same three
  // edges and stays open. Values from -1 to 1 draw nothing.
  if (n >= 2) {
    for (int i = 0; i + 1 < n; ++i) OliPlotLine(x[i], y[i], x[i + 1], y[i + 1]);
    OliPlotLine(x[0], y[0], x[n - 1], y[n - 1]);
  } else if (n <= -2) {
    for (int i = 0; i + 1 < -n; ++i) OliPlotLine(x[i], y[i], x[i + 1], y[i + 1]);
  }
  return n;
}

namespace {

// Command 18: a filled polygon of count corners, each rotated into the
// window (the caller's arrays stay as they are).
void write_polygon_command(int count, const double* xs, const double* ys) {
  Print_To_File(OliPlotFile, " 18 %d", count);
  for (int i = 0; i < count; ++i) {
    double rx, ry;
    rotate(xs[i], ys[i], &rx, &ry);
    Print_To_File(OliPlotFile, " %lf %lf", page_x(rx), page_y(ry));
  }
  Print_To_File(OliPlotFile, " \n");
}

// The entity ring of a polygon: one line record per edge, the last linked to
// the first; filled is the record's fill flag.
void write_entity_ring(int count, const double* xs, const double* ys, int filled) {
  OLI_PLOT_STATE& st = OliPlotState;
  Print_To_File(OliPlotEntityFile, " %d", count);
  const int first = st.point_id;
  for (int i = 0; i < count; ++i) {
    double rx, ry;
    rotate(xs[i], ys[i], &rx, &ry);
    // Each record names its own point and the next one. Three corners starting at point id 7 link
    // to 8, 9 and back to 7, and leave point_id at 10 for the next ring.
    const int link = i == count - 1 ? first : st.point_id + 1;
    Print_To_File(OliPlotEntityFile, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 %d 0.0 )\n", st.element_id, st.point_id, rx,
                  mirror_y(ry), link, st.pen, filled);
    ++st.element_id;
    ++st.point_id;
  }
}

}  // namespace

int OliPlotPolygonFill(int n, double* x, double* y) {
  // Unusable input becomes an empty polygon: the arrays are not read, a command with count 0 is
  // still written, and 0 is returned.
  if (n < 0 || !x || !y) n = 0;
  widen_points(n, x, y);
  write_polygon_command(n, x, y);
  if (entity_area_header(0)) write_entity_ring(n, x, y, 1);
  return n;
}

int OliPlotFilledPolygon(int n, double* x, double* y) {
  // With the colour flag off nothing is written, the extents do not grow, and n comes back
  // unchecked.
  if (OliPlotState.colour_flag == 1) return OliPlotPolygonFill(n, x, y);
  return n;
}

void OliPlotTriangleFill(double* x, double* y) { OliPlotPolygonFill(3, x, y); }

void OliPlotPolygonWithOpenings(int n, double* x, double* y, int nPolys, const int* counts, double* px, double* py,
                                int nCircles, const double* cx, const double* cy, const double* areas) {
  // The counts are settled before anything is written, because the area header announces the
  // number of openings ahead of their rings.
  if (n < 0 || !x || !y) n = 0;
  if (nPolys < 0 || !counts || !px || !py) nPolys = 0;
  if (nCircles < 0 || !cx || !cy || !areas) nCircles = 0;
  widen_points(n, x, y);
  write_polygon_command(n, x, y);
  const bool area = entity_area_header(nPolys + nCircles);
  if (area) write_entity_ring(n, x, y, 0);
  // The openings are painted over the filled outline, so they must follow it. The colour stays at
  // index 0 on return; a caller that needs its own colour afterwards saves and restores the state
  // around the call.
  OliPlotColourIndex(0);
  int offset = 0;
  for (int k = 0; k < nPolys; ++k) {
    // A count of zero or less still produces an empty ring, which keeps the number of rings equal
    // to the number announced in the header.
    const int count = counts[k] > 0 ? counts[k] : 0;
    // px and py hold the openings one after another: with counts 4 and 3, the second opening
    // starts at index 4.
    write_polygon_command(count, px + offset, py + offset);
    if (area) write_entity_ring(count, px + offset, py + offset, 0);
    offset += count;
  }
  for (int k = 0; k < nCircles; ++k) {
    // A circle is given by its area, not its diameter: 314.16 gives a radius of about 10. A
    // negative area becomes radius 0, which avoids the root of a negative number.
    const double r = std::sqrt(std::fmax(areas[k], 0.0) / std::numbers::pi);
    double rcx, rcy;
    rotate(cx[k], cy[k], &rcx, &rcy);
    write_circle_corners(rcx, rcy, r, false);
    if (area) entity_circle_ring(rcx, rcy, r);
  }
}

void OliPlotRectangle(double x1, double y1, double x2, double y2) {
  double rx1, ry1, rx2, ry2;
  write_outer_rectangle(x1, y1, x2, y2, &rx1, &ry1, &rx2, &ry2);
  if (entity_area_header(0)) entity_rectangle_ring(rx1, ry1, rx2, ry2, true);
}

void OliPlotRectangleCentred(double cx, double cy, double w, double h) {
  OliPlotRectangle(cx - w / 2.0, cy - h / 2.0, cx + w / 2.0, cy + h / 2.0);
}

void OliPlotRectangleWithHole(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
  double rx1, ry1, rx2, ry2;
  write_outer_rectangle(x1, y1, x2, y2, &rx1, &ry1, &rx2, &ry2);
  // Set before the hole is tested, so the colour is index 0 afterwards even if no hole is drawn.
  OliPlotColourIndex(0);
  double rx3, ry3, rx4, ry4;
  rotate(x3, y3, &rx3, &ry3);
  rotate(x4, y4, &rx4, &ry4);
  order(&rx3, &rx4, true);
  order(&ry3, &ry4, true);
  // The comparison is strict: a hole that touches or crosses the outer edge is left out of both
  // the command and the entity records.
  const bool hole = rx3 > rx1 && rx4 < rx2 && ry3 > ry1 && ry4 < ry2;
  if (hole) write_rectangle_command(rx3, ry3, rx4, ry4);
  if (entity_area_header(hole ? 1 : 0)) {
    entity_rectangle_ring(rx1, ry1, rx2, ry2, true);
    if (hole) entity_rectangle_ring(rx3, ry3, rx4, ry4, false);
  }
}

int OliPlotBar(double x1, double y1, double x2, double y2, double width, int outline) {
  // The corners in the bar's own frame, turned back about the first point.
  const double a = VectorAngle(x1, y1, x2, y2);
  // The bar is first laid along the x axis with its width split evenly about it: length 10 and
  // width 2 give (0, -1), (10, -1), (10, 1), (0, 1).
  const double len = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
  double xs[4] = {0.0, len, len, 0.0};
  double ys[4] = {-width / 2.0, -width / 2.0, width / 2.0, width / 2.0};
  UnrotateScalePoints(xs, ys, 4, x1, y1, a, 1.0);
  if (OliPlotState.colour_flag == 1) OliPlotPolygonFill(4, xs, ys);
  // The positive count makes the polyline close itself. The outline does not depend on the colour
  // flag, and the fill has left the corner arrays unchanged.
  if (outline) OliPlotPolyline(4, xs, ys);
  return 0;
}

void OliPlotArc(double cx, double cy, double d, double start, double sweep) { arc(cx, cy, d, start, sweep, false); }

void OliPlotArcDirect(double cx, double cy, double d, double start, double sweep) {
  arc(cx, cy, d, start, sweep, true);
}

void OliPlotFilledSector(double cx, double cy, double d, double start, double sweep) {
  widen(cx - d, cy - d);
  widen(cx + d, cy + d);
  const double r = d / 2.0;
  double s = Radians_From_Degrees(start);
  double e = s + Radians_From_Degrees(sweep);
  // Nothing has been written yet at this point, though the extents have already grown.
  if (!std::isfinite(s) || !std::isfinite(e)) return;
  raise_by_turns(&s, 0.0);
  raise_by_turns(&e, s);
  // The intermediate corners at whole steps of pi/16 strictly after the start.
  int first = -1, count = 0;
  // The corners are counted in a first pass because the command states their number before the
  // coordinates. Start 0 and sweep 30 degrees find 11.25 and 22.5, so first is 1 and count is 2.
  for (int k = 0; k <= 64; ++k) {
    const double a = k * std::numbers::pi / 16.0;
    if (s < a && a <= e) {
      if (first < 0) first = k;
      ++count;
    }
    if (RoundToDecimals(a - e, 5) >= 0.0) break;
  }
  const double xs = OliPlotState.x_scale;
  const double ys = OliPlotState.y_scale;
  entity_group(true);
  // The three extra corners are the centre, the start and the end of the arc.
  Print_To_File(OliPlotFile, " 18 %d", 3 + count);
  Print_To_File(OliPlotFile, " %lf %lf", cx * xs, cy * ys);
  Print_To_File(OliPlotFile, " %lf %lf", (cx + r * std::cos(s)) * xs, (cy + r * std::sin(s)) * ys);
  // first stays at -1 when no grid angle lies within the sweep; the test k >= 0 then skips the
  // loop.
  for (int k = first; k >= 0 && k < first + count; ++k) {
    const double a = k * std::numbers::pi / 16.0;
    Print_To_File(OliPlotFile, " %lf %lf", (cx + r * std::cos(a)) * xs, (cy + r * std::sin(a)) * ys);
  }
  Print_To_File(OliPlotFile, " %lf %lf", (cx + r * std::cos(e)) * xs, (cy + r * std::sin(e)) * ys);
  Print_To_File(OliPlotFile, "\n");
  entity_group(false);
}

void OliPlotSlotOutline(double cx, double cy, double w, double h) {
  const double step = std::numbers::pi / 16.0;
  // Sixteen chords of pi/16 make a half turn from a0, so a0 decides which way the end bulges: 0
  // towards larger y, pi towards smaller y, pi/2 to the left and 3 pi/2 to the right.
  auto half = [&](double mx, double my, double r, double a0) {
    for (int k = 0; k < 16; ++k) {
      const double a = a0 + k * step;
      const double b = a + step;
      OliPlotLine(mx + r * std::cos(a), my + r * std::sin(a), mx + r * std::cos(b), my + r * std::sin(b));
    }
  };
  if (w <= h) {
    const double r = w / 2.0;
    half(cx, cy + h / 2.0, r, 0.0);
    OliPlotLine(cx - w / 2.0, cy + h / 2.0, cx - w / 2.0, cy - h / 2.0);
    half(cx, cy - h / 2.0, r, std::numbers::pi);
    OliPlotLine(cx + w / 2.0, cy - h / 2.0, cx + w / 2.0, cy + h / 2.0);
  } else {
    const double r = h / 2.0;
    // The centres are set in by the end radius, so that the round ends reach cx - w/2 and cx +
    // w/2: w 6 and h 2 put them 2 either side of cx.
    const double left = cx - w / 2.0 + h / 2.0;
    const double right = cx + w / 2.0 - h / 2.0;
    half(left, cy, r, std::numbers::pi / 2.0);
    OliPlotLine(left, cy - h / 2.0, right, cy - h / 2.0);
    half(right, cy, r, 3.0 * std::numbers::pi / 2.0);
    OliPlotLine(right, cy + h / 2.0, left, cy + h / 2.0);
  }
}

void OliPlotFilledSlot(double cx, double cy, double w, double h) {
  const double xs = OliPlotState.x_scale;
  const double ys = OliPlotState.y_scale;
  const double step = std::numbers::pi / 16.0;
  auto half = [&](double mx, double my, double r, double a0) {
    for (int k = 0; k < 16; ++k) {
      const double a = a0 + k * step;
      Print_To_File(OliPlotFile, " %lf %lf", (mx + r * std::cos(a)) * xs, (my + r * std::sin(a)) * ys);
    }
  };
  auto corner = [&](double x, double y) { Print_To_File(OliPlotFile, " %lf %lf", x * xs, y * ys); };
  if (w > h) {
    const double left = cx - w / 2.0 + h / 2.0;
    const double right = cx + w / 2.0 - h / 2.0;
    widen(left, cy - h / 2.0);
    widen(right, cy + h / 2.0);
    // Two halves of 16 corners and one single corner after each make 34; a change to the loop in
    // half must change this count too.
    Print_To_File(OliPlotFile, " 18 %d", 34);
    half(left, cy, h / 2.0, std::numbers::pi / 2.0);
    corner(right, cy - h / 2.0);
    half(right, cy, h / 2.0, 3.0 * std::numbers::pi / 2.0);
    corner(left, cy + h / 2.0);
  } else {
    // The extents span the two end circles' centres across, as for a lying slot.
    widen(cx - w / 2.0 + h / 2.0, cy - h / 2.0);
    widen(cx + w / 2.0 - h / 2.0, cy + h / 2.0);
    Print_To_File(OliPlotFile, " 18 %d", 34);
    half(cx, cy + h / 2.0, w / 2.0, 0.0);
    // The loop in half stops one step short of the half turn, so this adds the end point of the
    // upper arc before the outline goes down the side.
    corner(cx - w / 2.0, cy + h / 2.0);
    half(cx, cy - h / 2.0, w / 2.0, std::numbers::pi);
    corner(cx + w / 2.0, cy - h / 2.0);
  }
  Print_To_File(OliPlotFile, "\n");
}

void OliPlotDot(double cx, double cy, double d) { dot(cx, cy, d, false); }

void OliPlotRoundDot(double cx, double cy, double d) { dot(cx, cy, d, true); }

void OliPlotRing(double cx, double cy, double dOuter, double dInner) {
  widen(cx - dOuter, cy - dOuter);
  widen(cx + dOuter, cy + dOuter);
  double rcx, rcy;
  rotate(cx, cy, &rcx, &rcy);
  const double xs = OliPlotState.x_scale;
  const double ys = OliPlotState.y_scale;
  // Both circles form one polygon of 2 x 33 corners. In each, j = 32 repeats the first corner, so
  // the circle is closed before the outline passes to the other one at angle 0.
  Print_To_File(OliPlotFile, " 18 %d", 66);
  for (const double r : {dOuter / 2.0, dInner / 2.0}) {
    for (int j = 0; j <= 32; ++j) {
      const double a = j * std::numbers::pi / 16.0;
      Print_To_File(OliPlotFile, " %lf %lf", (rcx + r * std::cos(a)) * xs, (rcy + r * std::sin(a)) * ys);
    }
  }
  Print_To_File(OliPlotFile, "\n");
  if (entity_open() && OliPlotState.filling >= 0) {
    entity_group(true);
    // The 1 announces the inner circle as an opening, so the outer ring must be written first and
    // the inner one after it.
    entity_area_header(1);
    entity_circle_ring(rcx, rcy, dOuter / 2.0);
    entity_circle_ring(rcx, rcy, dInner / 2.0);
    entity_group(false);
  }
}

}  // extern "C"
