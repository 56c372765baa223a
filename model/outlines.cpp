#include "outlines.h"

#include <QTransform>
#include <algorithm>
#include <cmath>

#include "angles.h"
#include "boost_qt.h"

namespace {

// A strip narrower or shorter than nothing by up to the tolerance on each
// side still holds the positions within the tolerance of both minimums.
constexpr double kClose = 2.0 * kAreaBoundaryTolerance;

QPolygonF ring_of(std::initializer_list<QPointF> points) {
  QPolygonF ring;
  for (const QPointF& p : points) ring.append(p);
  zq_geometry::correct(ring);
  return ring;
}

}  // namespace

double Flush_End_Offset(int flush, double h, double delta_deg) {
  if (!flush || !std::isfinite(delta_deg)) return 0.0;
  // Members within 1 degree of parallel (also of anti-parallel, 180 degrees)
  // meet along their length: a flush cut would run out of sight, the end
  // stays square.
  const double off_parallel = std::fabs(std::remainder(delta_deg, 180.0));
  if (!(off_parallel > 1.0)) return 0.0;
  return h / std::tan(Radians_From_Degrees(delta_deg));
}

QPolygonF Side_Member_Points(double h, double l1, double l2, double e1, double e2) {
  return ring_of({{l2 + e2, -h}, {e1 - l1, -h}, {-l1 - e1, h}, {l2 - e2, h}});
}

QPolygonF Middle_Member_Points(double h, double l1, double l2, double e1, double e2) {
  return ring_of({{l2 - e2, -h}, {-l1 - e1, -h}, {e1 - l1, h}, {l2 + e2, h}});
}

QPolygonF Long_Strip_Points(double h, double L) { return ring_of({{-L, h}, {-L, -h}, {L, -h}, {L, h}}); }

QPolygonF Cross_Section_Points(double t, double h) {
  return ring_of({{t / 2, -h}, {-t / 2, -h}, {-t / 2, h}, {t / 2, h}});
}

QPolygonF Member_Area(const MEMBER_STRIP& strip) {
  const int member = strip.member;
  const double h = strip.h, l1 = strip.l1, l2 = strip.l2, delta = strip.delta_deg, angle = strip.angle_deg;
  const double upper = strip.upper, lower = strip.lower, left = strip.left, right = strip.right;
  const int flush1 = strip.flush1, flush2 = strip.flush2;
  // Half height of the usable strip; the skew of a flush end follows it.
  const double g = h - (upper + lower) / 2.0;
  const double e1 = Flush_End_Offset(flush1, g, delta);
  const double e2 = Flush_End_Offset(flush2, g, delta);
  double x_left = -l1 + left, x_right = l2 - right;
  double y_low = lower - h, y_high = h - upper;
  // Side member: the lower corners lie at +e, the upper ones at -e from the
  // ends; the middle member the other way round.
  const double s = member == 0 ? 1.0 : -1.0;
  const double lower_edge = (x_right + s * e2) - (x_left + s * e1);
  const double upper_edge = (x_right - s * e2) - (x_left - s * e1);
  // Distances wider than the member: the strip would turn over and a ring
  // of the wrong side would look like an area. No room, no area.
  if (!(y_high - y_low >= -kClose) || !(lower_edge >= -kClose) || !(upper_edge >= -kClose)) return QPolygonF();
  // Distances that take the whole width (or length) within the tolerance
  // leave the line of positions that meet both minimums exactly: the strip
  // opens to the width of the tolerance, so that this line is an area.
  if (!(y_high - y_low > 0.0)) {
    const double mid = (y_low + y_high) / 2.0;
    y_low = mid - kAreaBoundaryTolerance / 2.0;
    y_high = mid + kAreaBoundaryTolerance / 2.0;
  }
  const double shortest = std::min(lower_edge, upper_edge);
  if (!(shortest > 0.0)) {
    const double widen = (kAreaBoundaryTolerance - shortest) / 2.0;
    x_left -= widen;
    x_right += widen;
  }
  QPolygonF ring;
  if (member == 0)
    ring = ring_of({{x_left + e1, y_low}, {x_left - e1, y_high}, {x_right - e2, y_high}, {x_right + e2, y_low}});
  else
    ring = ring_of({{x_left - e1, y_low}, {x_left + e1, y_high}, {x_right + e2, y_high}, {x_right - e2, y_low}});
  return Rotated(ring, angle);
}

QPolygonF Degenerate_Outline(void) { return ring_of({{-1, -1}, {-1, -1}, {1, 1}, {1, 1}}); }

QPolygonF Connection_Area(const QPolygonF& side_area, const QPolygonF& middle_area) {
  const std::vector<QPolygonF> parts = zq_geometry::intersection(side_area, middle_area);
  if (parts.empty()) return Degenerate_Outline();
  return parts.back();
}

int point_in_area(QPointF p, const QPolygonF& area) {
  if (area.isEmpty()) return 1;
  if (zq_geometry::within(p, area)) return 1;
  // EN 1995-1-1 gives the spacings and distances as minimums: a position
  // on the boundary of the permitted area (within the tolerance) meets them.
  // An outline that is no area (the degenerate outline) admits nothing.
  if (!zq_geometry::is_valid(area)) return 0;
  const double distance = zq_geometry::distance_to_outline(p, area);
  return distance >= 0.0 && distance <= kAreaBoundaryTolerance ? 1 : 0;
}

QPolygonF Rotated(const QPolygonF& polygon, double angle_deg) {
  QTransform rotation;
  rotation.rotate(angle_deg);
  return rotation.map(polygon);
}
