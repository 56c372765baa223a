// Plot symbols: a labelled arrow, level marks, support and fixed-end symbols,
// a double arrow with texts, a reinforcing-bar label, a section line and a
// bold text.
//
// Sizes e are page centimetres; a page length becomes a world length by
// dividing by the x scale across x and by the y scale across y. Every symbol
// but the bold text saves the drawing state first and restores it at its end.
// Orientation signs: sx is e when x ascends and -e otherwise, sy likewise for
// y, so that a mark keeps its look on the page in every window.
#include <cmath>
#include <cstring>
#include <numbers>

#include "olve.h"
#include "plot_composite_internal.h"
#include "plot_composites.h"

using namespace zoliplot;

namespace {

// Page centimetres per world unit, so a page length is divided by it: at a scale of 2, 0.16 cm
// becomes 0.08 world units.
double xs() { return OliPlotState.x_scale; }
double ys() { return OliPlotState.y_scale; }

double sign_x(double e) { return OliPlotState.x_direction == 3 ? -e : e; }
double sign_y(double e) { return OliPlotState.y_direction == 2 ? -e : e; }

// Counts bytes, not drawn width, so callers multiply it by an assumed share of the text height;
// null counts as 0.
double text_length(const char* text) { return text ? static_cast<double>(std::strlen(text)) : 0.0; }

// The triangle of the level marks, its tip on the level point.
struct Triangle {
  // Corner 0 is the tip, 1 and 2 are the ends of the base. The arrays go unchanged to the guard,
  // the fill and the outline.
  double x[3];
  double y[3];
};
// Base 0.32 e wide and 0.22 e from the tip. With e = 1 and both scales 2, dx is 0.08 and dy 0.11;
// a descending y makes dy negative, which puts the base at smaller y.
Triangle level_triangle(double x, double y, double e) {
  const double dx = 0.16 * sign_x(e) / xs();
  const double dy = 0.22 * sign_y(e) / ys();
  return {{x, x + dx, x - dx}, {y, y + dy, y + dy}};
}

// Diameters (mm) of the bar label, by diameter index.
constexpr int kLabelDiameters[10] = {6, 8, 12, 14, 16, 18, 20, 22, 25, 28};
// Indexed by the grade argument of OliPlotRebarLabel, which refuses values outside 0 to 2; a
// longer table needs that test widened too.
const char* const kRebarGrades[3] = {"BSt 220/340", "BSt 420S", "BSt 500S"};

}  // namespace

extern "C" {

// Builds the arrow along a local x axis with its tail at the origin, then lets UnrotateScalePoints
// place it at (x, y) in the given direction, in radians. L is a page length, and the head, the
// tail stroke and the text height all grow with it.
void OliPlotArrowLabelled(double x, double y, double L, double direction, const char* text) {
  const double h = 0.2 * L / xs();
  const double g = 0.2 * L / ys();
  // The shaft runs across the page in the scale of its own axis.
  double l = L / OliPlotState.larger_scale;
  // The four axis directions from 0 to 1.5 pi, matched to four decimals, use the scale of their
  // own axis; other values keep larger_scale.
  if (RoundToDecimals(direction, 4) == 0.0 || RoundToDecimals(direction - std::numbers::pi, 4) == 0.0)
    l = L / xs();
  else if (RoundToDecimals(direction - std::numbers::pi / 2.0, 4) == 0.0 ||
           RoundToDecimals(direction - 1.5 * std::numbers::pi, 4) == 0.0)
    l = L / ys();
  // Point 0 is the tail, 1 the shaft's end, 2 to 4 the head with its tip first, 5 the text anchor.
  // The shaft ends halfway into the head so that it does not blunt the tip. With L = 1 and scales
  // of 1 it runs to 0.9, the head from 0.8 to 1, and the text sits at 1.2.
  double px[6] = {0.0, l - h / 2.0, l, l - h, l - h, l + h};
  double py[6] = {0.0, 0.0, 0.0, g / 2.0, -g / 2.0, 0.0};
  UnrotateScalePoints(px, py, 6, x, y, direction, 1.0);
  // The stroke across the tail, as long as the head and centred on (x, y); it is built along x and
  // turned a further quarter turn.
  double tx[2] = {-h / 2.0, h / 2.0};
  double ty[2] = {0.0, 0.0};
  UnrotateScalePoints(tx, ty, 2, x, y, direction + std::numbers::pi / 2.0, 1.0);
  // The test comes before the push: a return after it would leave a saved state that nobody
  // restores. The other symbols here that save the state keep the same order.
  if (!PageGuard().points(6, px, py).points(2, tx, ty).value(L).ok()) return;

  OliPlotPushState();
  write_select4(4);
  write_solid_style();
  OliPlotColourIndex(55);
  write_text_height(0.25 * L);
  write_select8(6);
  OliPlotLine(px[0], py[0], px[1], py[1]);
  fill_triangle_if_colour(px + 2, py + 2);
  OliPlotTextAligned(px[5], py[5], text);
  OliPlotLine(tx[0], ty[0], tx[1], ty[1]);
  OliPlotPopState();
}

// The level line runs 0.17 e to one side of the tip and c times e to the other, so c is a multiple
// of e: c = 3 with e = 0.5 gives 1.5 cm. text1 stands above the triangle, the smaller text2 beside
// it.
void OliPlotLevelMark(double x, double y, double c, const char* text1, const char* text2, int colour, double e) {
  Triangle t = level_triangle(x, y, e);
  const double sx = sign_x(e), sy = sign_y(e);
  PageGuard guard;
  // These expressions are repeated in the drawing calls below; change both together, or the guard
  // tests points that are not drawn.
  guard.points(3, t.x, t.y).point(x - 0.17 * sx / xs(), y).point(x + c * sx / xs(), y);
  guard.point(x - 0.14 * sx / xs(), y + 0.33 * sy / ys()).point(x + 0.25 * sx / xs(), y + 0.1 * sy / ys());
  guard.value(0.05 * e / xs());
  if (!guard.ok()) return;

  OliPlotPushState();
  write_line_width(0.035 * e);
  OliPlotColourIndex(colour);
  OliPlotPolyline(3, t.x, t.y);
  fill_triangle_if_colour(t.x, t.y);
  OliPlotLine(x - 0.17 * sx / xs(), y, x + c * sx / xs(), y);
  write_text_height(0.24 * e);
  // OliPlotTextAngled reads the angle from the shared state, so it must be set first or the
  // caller's angle would tilt both texts.
  OliPlotSetTextAngle(0.0);
  OliPlotTextAngled(x - 0.14 * sx / xs(), y + 0.33 * sy / ys(), text1);
  write_text_height(0.2 * e);
  write_select8(0);
  write_line_width(0.02 * e);
  write_value16(0.05 * e / xs());
  OliPlotTextAngled(x + 0.25 * sx / xs(), y + 0.1 * sy / ys(), text2);
  OliPlotPopState();
}

void OliPlotLevelTriangle(double x, double y, const char* text, int fill, double e) {
  Triangle t = level_triangle(x, y, e);
  const double tx = x - 0.14 * sign_x(e) / xs();
  const double ty = y + 0.33 * sign_y(e) / ys();
  if (!PageGuard().points(3, t.x, t.y).point(tx, ty).value(e).ok()) return;

  OliPlotPushState();
  // fill chooses just the colour index; the fill and outline calls run either way.
  OliPlotColourIndex(fill ? 64 : 0);
  fill_triangle_if_colour(t.x, t.y);
  OliPlotPolyline(3, t.x, t.y);
  write_text_height(0.24 * e);
  OliPlotSetTextAngle(0.0);
  OliPlotTextAngled(tx, ty, text);
  OliPlotPopState();
}

// Adds two shortening strokes beyond the tip, 0.32 e and 0.2 e wide, to the filled level triangle.
// The nested call restores the state it found, so the strokes take the caller's colour, not index
// 64.
void OliPlotGroundLevelMark(double x, double y, const char* text, double e) {
  const double sx = sign_x(e), sy = sign_y(e);
  // ax and bx are offsets from x, while ay and by are finished coordinates.
  const double ax = 0.16 * sx / xs(), ay = y - 0.08 * sy / ys();
  const double bx = 0.1 * sx / xs(), by = y - 0.16 * sy / ys();
  Triangle t = level_triangle(x, y, e);
  PageGuard guard;
  // Includes the triangle and text point that OliPlotLevelTriangle tests again, so that a failure
  // there does not leave the two strokes standing alone.
  guard.points(3, t.x, t.y).point(x - 0.14 * sx / xs(), y + 0.33 * sy / ys()).point(x + ax, ay).point(x + bx, by);
  if (!guard.ok()) return;

  OliPlotPushState();
  OliPlotLevelTriangle(x, y, text, 1, e);
  OliPlotLine(x - ax, ay, x + ax, ay);
  OliPlotLine(x - bx, by, x + bx, by);
  OliPlotPopState();
}

// The triangle's tip is the supported point and angle is in degrees. colour applies to the
// triangle and base line; the hinge switches to index 0.
void OliPlotSupportSymbol(double x, double y, double angle, int colour, int hinge, int baseLine, double e) {
  const double ox = OliPlotState.x_direction == 3 ? -1.0 : 1.0;
  const double oy = OliPlotState.y_direction == 2 ? -1.0 : 1.0;
  const double half = 0.08 * e * ox / xs();
  const double m = -0.15 * e * oy / ys();
  // The base line lies beyond the triangle's base on the side away from the
  // tip, in a window whose y descends as well.
  const double base = m - 0.04 * e * oy / ys();
  // Points 0 to 2 are the triangle, 3 and 4 the base line. With e = 1, scales of 1 and ascending
  // axes, the triangle's base is at -0.15 and the line at -0.19.
  double px[5] = {0.0, half, -half, half, -half};
  double py[5] = {0.0, m, m, base, base};
  UnrotateScalePoints(px, py, 5, x, y, Radians_From_Degrees(-angle), 1.0);
  const double d = 0.065 * e / xs();
  if (!PageGuard().points(5, px, py).value(d).value(e).ok()) return;

  OliPlotPushState();
  OliPlotColourIndex(colour);
  fill_triangle_if_colour(px, py);
  write_line_width(0.015 * e);
  OliPlotPolyline(3, px, py);
  if (baseLine) OliPlotLine(px[3], py[3], px[4], py[4]);
  if (hinge) {
    // Drawn last so that the hinge lies over the filled tip; index 0 is also what the cleared
    // boxes and discs of the text labels use.
    OliPlotColourIndex(0);
    OliPlotArc(x, y, d, 0.0, 360.0);
    OliPlotDot(x, y, d);
  }
  OliPlotPopState();
}

void OliPlotFixedEndHatch(double x, double y, double angle, double e) {
  const double b = 0.15 * e / xs();
  const double c = 0.1 * e / ys();
  // Corners run from one end of the base line over the top to its other end; the hatch below
  // relies on 3 to 0 being the base and 2 the top corner above 3.
  double px[4] = {b, b, -b, -b};
  double py[4] = {0.0, c, c, 0.0};
  UnrotateScalePoints(px, py, 4, x, y, Radians_From_Degrees(-angle), 1.0);
  if (!PageGuard().points(4, px, py).value(e).ok()) return;

  OliPlotPushState();
  write_line_width(0.015 * e);
  OliPlotLine(px[0], py[0], px[3], py[3]);
  write_select4(1);
  // Six strokes from the base line to the top, slanting by a sixth.
  const double stepx = (px[0] - px[3]) / 6.0, stepy = (py[0] - py[3]) / 6.0;
  // Steps come from the turned corners, so the strokes follow the angle. Unturned, with e = 1 and
  // scales of 1, the first goes from -0.10 on the base to -0.15 on top, the last from 0.15 to
  // 0.10.
  for (int k = 1; k <= 6; ++k)
    OliPlotLine(px[3] + k * stepx, py[3] + k * stepy, px[2] + (k - 1) * stepx, py[2] + (k - 1) * stepy);
  OliPlotPopState();
}

// With a null or empty upper text, the gap text stands in a break at the middle of the line;
// otherwise the line is unbroken and the two texts stand 0.2 cm to either side.
void OliPlotDoubleArrowLabelled(double x1, double y1, double x2, double y2, const char* upper, const char* gap) {
  const double a = LineDirectionAngle(x1, y1, x2, y2);
  const double c = std::cos(a), s = std::sin(a);
  const double large = OliPlotState.larger_scale;
  const bool no_upper = !upper || !upper[0];
  // Half the break, estimated from the text length: 8 characters at a larger_scale of 1 give 0.5,
  // a break of 1.0. At 0 the two half lines meet in the middle.
  const double f = no_upper ? text_length(gap) * 0.25 / (4.0 * large) : 0.0;
  const double mx = (x1 + x2) / 2.0, my = (y1 + y2) / 2.0;
  const double head = 0.35 / large;
  const double nx = -s * 0.2 / ys(), ny = c * 0.2 / ys();
  PageGuard guard;
  guard.point(x1, y1).point(x2, y2).value(f).value(head).point(mx + nx, my + ny).point(mx - nx, my - ny);
  if (!guard.ok()) return;

  OliPlotPushState();
  write_line_width(0.017);
  OliPlotLine(x1, y1, mx - f * c, my - f * s);
  OliPlotLine(mx + f * c, my + f * s, x2, y2);
  // Open heads of 18 degrees at both ends.
  for (const double side : {0.314159, -0.314159})
    OliPlotLine(x1 + head * std::cos(a + side), y1 + head * std::sin(a + side), x1, y1);
  // Subtracts where the first end adds, so both heads open towards the middle.
  for (const double side : {0.314159, -0.314159})
    OliPlotLine(x2 - head * std::cos(a + side), y2 - head * std::sin(a + side), x2, y2);
  OliPlotSetTextAngle(a);
  write_text_height(0.25);
  OliPlotTextAligned(mx + nx, my + ny, upper);
  if (no_upper)
    OliPlotTextAligned(mx, my, gap);
  else
    OliPlotTextAligned(mx - nx, my - ny, gap);
  OliPlotPopState();
}

void OliPlotRebarLabel(double x1, double y1, double x2, double y2, double e, int grade, double diameterIndex,
                       double spacing, double area, double cover, double count, int position) {
  // Bars shorter than 5 world units get no label; the squares are compared, so (0,0) to (3,4) with
  // exactly 25 still gets one.
  if ((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1) < 25.0) return;
  // A grade or diameter outside the tables has no text to show: no label.
  const double index = std::floor(diameterIndex + 0.0001);
  // The small addition above lifts 2.99995 to index 3, diameter 14. The negated range test also
  // refuses a NaN, which must not reach the cast to int.
  if (grade < 0 || grade > 2 || !(index >= 0.0 && index <= 9.0)) return;
  const int diameter = kLabelDiameters[static_cast<int>(index)];

  const double a = LineDirectionAngle(x1, y1, x2, y2);
  const double c = std::cos(a), s = std::sin(a);
  const double m = e * c, u = e * s;
  const double mx = (x1 + x2) / 2.0, my = (y1 + y2) / 2.0;
  // Across the bar, page lengths turned into world lengths.
  auto across = [&](double len, double* px, double* py) {
    *px = mx - s * len / ys();
    *py = my + c * len / ys();
  };
  // Half the length of the 45 degree slash, about 0.85 e, which reaches 0.6 e along and 0.6 e
  // across the bar.
  const double slash = 1.5 * 0.5657 * e;
  const double sl_x = slash * std::cos(a + std::numbers::pi / 4.0) / xs(),
               sl_y = slash * std::sin(a + std::numbers::pi / 4.0) / ys();
  double area_x, area_y, dia_x, dia_y, cover_x, cover_y, grade_x, grade_y;
  // Positive lengths lie on one side of the bar, negative on the other: area and diameter against
  // cover and grade.
  across(1.6 * e, &area_x, &area_y);
  across(4.8 * e, &dia_x, &dia_y);
  across(-1.6 * e, &cover_x, &cover_y);
  across(-4 * e, &grade_x, &grade_y);
  PageGuard guard;
  guard.point(x1, y1).point(x2, y2).value(m / xs()).value(u / ys()).value(6 * u / xs()).value(6 * m / ys());
  guard.value(sl_x).value(sl_y).point(area_x, area_y).point(dia_x, dia_y).point(cover_x, cover_y);
  guard.point(grade_x, grade_y).value(e).value(spacing).value(area).value(100.0 * cover).value(count);
  if (!guard.ok()) return;

  OliPlotPushState();
  write_select4(1);
  write_solid_style();
  OliPlotLine(x1 - m / xs(), y1 - u / ys(), x2 + m / xs(), y2 + u / ys());
  // Stroke at right angles to the bar, 6 e towards the diameter text at 4.8 e and 4.4 e towards
  // the grade text at 4 e, so it spans both rows.
  auto end_tick = [&](double px, double py) {
    OliPlotLine(px - 6 * u / xs(), py + 6 * m / ys(), px + 4.4 * u / xs(), py - 4.4 * m / ys());
  };
  end_tick(x1, y1);
  end_tick(x2, y2);
  OliPlotLine(x1 - sl_x, y1 - sl_y, x1 + sl_x, y1 + sl_y);
  OliPlotLine(x2 - sl_x, y2 - sl_y, x2 + sl_x, y2 + sl_y);

  OliPlotSetTextAngle(a);
  write_text_height(2.1 * e);
  write_select8(6);
  OliPlotTextFormatAngled(area_x, area_y, 4, 4, "%5.2f cm\375", area);
  // The diameter sign is a picture of the host's font folder, placed on the
  // page left of the diameter text, whose leading blanks leave it room.
  double page_x, page_y;
  // The picture command is written directly in page coordinates, without the conversion the text
  // functions do themselves.
  OliPlotWorldToPage(dia_x, dia_y, &page_x, &page_y);
  Print_To_File(OliPlotFile, " 27 %.1f %.1f %%FONT%%\\%s\n", page_x - 8.48 * e, page_y + 1.3 * e, "DURCHM.OCM");
  OliPlotTextFormatAngled(dia_x, dia_y, 4, 4, "   %d/%4.1f", diameter, spacing);
  write_text_height(1.8 * e);
  OliPlotTextFormatAngled(cover_x, cover_y, 4, 4, "C=%.0fcm V=%.0f", 100.0 * cover, count);
  // A position below 1 leaves the number out; grade 1 with position 7 gives "BSt 420S Nr. 7".
  if (position >= 1)
    OliPlotTextFormatAngled(grade_x, grade_y, 4, 4, "%s Nr. %i", kRebarGrades[grade], position);
  else
    OliPlotTextFormatAngled(grade_x, grade_y, 4, 4, "%s", kRebarGrades[grade]);
  OliPlotPopState();
}

// The sign of e picks the side to which the end legs, 2 e long, turn. A null text drops the leg,
// head and text at its end; an empty one drops just the text.
void OliPlotSectionLine(double x1, double y1, double x2, double y2, double e, const char* startText,
                        const char* endText) {
  const double a = LineDirectionAngle(x1, y1, x2, y2);
  const double c = std::cos(a), s = std::sin(a);
  const double ax = x1 - 2 * e * s / xs(), ay = y1 + 2 * e * c / ys();
  const double bx = x2 - 2 * e * s / xs(), by = y2 + 2 * e * c / ys();
  // Opposite in sign to e, so the head's base lies back towards the section line and its tip on
  // the leg's outer end.
  const double q = e > 0.0 ? -0.26 / OliPlotState.larger_scale : 0.26 / OliPlotState.larger_scale;
  auto offset = [&](const char* text) {
    // Distance of the text beyond the tip, growing with its length: one character gives 1.5 * 0.25
    // / 2.7, about 0.14 cm. It takes the sign of e to stay on the outer side.
    const double t = (text_length(text) + 0.5) * 0.25 / (2.7 * xs());
    return e < 0.0 ? -t : t;
  };
  const double ts = offset(startText), te = offset(endText);
  PageGuard guard;
  guard.point(x1, y1).point(x2, y2).point(ax, ay).point(bx, by).value(q).value(ts).value(te);
  if (!guard.ok()) return;

  OliPlotPushState();
  write_line_width(0.025);
  write_line_style(4, "0.2 0.07 0.008 0.07");
  if (startText) OliPlotLine(ax, ay, x1, y1);
  OliPlotLine(x1, y1, x2, y2);
  if (endText) OliPlotLine(x2, y2, bx, by);
  OliPlotColourIndex(64);
  // Ends the dash pattern, which is meant for the legs and the section line, before the heads are
  // filled.
  write_solid_style();
  if (startText) {
    double tx[3] = {ax, ax + q * std::cos(a + 2 * std::numbers::pi / 3), ax + q * std::cos(a + std::numbers::pi / 3)};
    double ty[3] = {ay, ay + q * std::sin(a + 2 * std::numbers::pi / 3), ay + q * std::sin(a + std::numbers::pi / 3)};
    fill_triangle_if_colour(tx, ty);
  }
  if (endText) {
    // The same two directions as at the start, a + 120 and a + 60 degrees, written as their
    // opposites with q subtracted.
    double tx[3] = {bx, bx - q * std::cos(a - std::numbers::pi / 3), bx - q * std::cos(a - 2 * std::numbers::pi / 3)};
    double ty[3] = {by, by - q * std::sin(a - std::numbers::pi / 3), by - q * std::sin(a - 2 * std::numbers::pi / 3)};
    fill_triangle_if_colour(tx, ty);
  }
  write_text_height(0.25);
  write_select8(6);
  if (startText && startText[0]) OliPlotTextAligned(ax - ts * s, ay + ts * c, startText);
  if (endText && endText[0]) OliPlotTextAligned(bx - te * s, by + te * c, endText);
  OliPlotPopState();
}

// Sets no attributes, so it needs no saved state. OliPlotTextPlain ignores rotation and text
// angle, so the copies stay level at the unrotated point.
void OliPlotBoldText(double x, double y, const char* text) {
  const double dx = 0.01 / xs(), dy = 0.01 / ys();
  // The other two copies combine these same coordinates. The return must stay ahead of
  // entity_group(true), or the group would be left open.
  if (!PageGuard().point(x, y).point(x + dx, y + dy).ok()) return;
  // Four copies a hundredth of a centimetre apart; one group in the viewer file.
  entity_group(true);
  OliPlotTextPlain(x, y, text);
  OliPlotTextPlain(x + dx, y, text);
  OliPlotTextPlain(x, y + dy, text);
  OliPlotTextPlain(x + dx, y + dy, text);
  entity_group(false);
}

}  // extern "C"
