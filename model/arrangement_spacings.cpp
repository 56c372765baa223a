#include "arrangement_spacings.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "angles.h"
#include "layout.h"
#include "outlines.h"

namespace {

constexpr double kInfinite = std::numeric_limits<double>::infinity();

// The offset (dx, dy) along and across an axis at angle_deg.
struct Local {
  double along, across;
};
// The axis at angle_deg by its cosine and sine.
struct Axis {
  double c, s;
};
Axis axis(double angle_deg) {
  const double a = Radians_From_Degrees(angle_deg);
  return {std::cos(a), std::sin(a)};
}
Local local(double dx, double dy, const Axis& x) { return {dx * x.c + dy * x.s, -dx * x.s + dy * x.c}; }
Local local(double dx, double dy, double angle_deg) { return local(dx, dy, axis(angle_deg)); }

// A rule with its grain's axis worked out once, for many pairs.
struct RuleOnAxis {
  PAIR_RULE rule;
  Axis grain;
};
RuleOnAxis on_axis(const PAIR_RULE& rule) { return {rule, axis(rule.grain_deg)}; }
bool kept(const RuleOnAxis& r, double dx, double dy) {
  if (r.rule.plate) return std::hypot(dx, dy) >= r.rule.a1 - kAreaBoundaryTolerance;
  const Local l = local(dx, dy, r.grain);
  return std::fabs(l.along) >= r.rule.a1 - kAreaBoundaryTolerance ||
         std::fabs(l.across) >= r.rule.a2 - kAreaBoundaryTolerance;
}

}  // namespace

PAIR_RULE Larger_Rule(const PAIR_RULE& a, const PAIR_RULE& b) {
  PAIR_RULE r = a;
  r.plate = a.plate || b.plate;
  r.a1 = std::max(a.a1, b.a1);
  r.a2 = std::max(a.a2, b.a2);
  return r;
}

bool Pair_Kept(const PAIR_RULE& rule, double dx, double dy) { return kept(on_axis(rule), dx, dy); }

double Step_Minimum(const PAIR_RULE& rule, double dir_deg) {
  if (rule.plate) return rule.a1;
  // The unit step's parts along and across the grain.
  const Local unit =
      local(std::cos(Radians_From_Degrees(dir_deg)), std::sin(Radians_From_Degrees(dir_deg)), rule.grain_deg);
  const double c = std::fabs(unit.along), s = std::fabs(unit.across);
  const double along = c > 0.0 ? rule.a1 / c : kInfinite;
  const double across = s > 0.0 ? rule.a2 / s : kInfinite;
  return std::min(along, across);
}

MEMBER_SPACINGS Arrangement_Spacings(const QVector<QPointF>& points, const QVector<PAIR_RULE>& rules,
                                     const QVector<int>* groups) {
  MEMBER_SPACINGS out{kInfinite, kInfinite};
  const int n = std::min(points.size(), rules.size());
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      if (groups && groups->value(i) == groups->value(j)) continue;
      const PAIR_RULE rule = Larger_Rule(rules[i], rules[j]);
      const double dx = points[j].x() - points[i].x(), dy = points[j].y() - points[i].y();
      if (rule.plate) {
        const double distance = std::hypot(dx, dy);
        out.a1 = out.a2 = std::min(out.a1, distance);
      } else {
        // The pair counts where it comes nearer to its minimum: along the
        // grain when its distance along it reaches the larger share of a1,
        // else across it.
        const Local l = local(dx, dy, rule.grain_deg);
        const double along = std::fabs(l.along), across = std::fabs(l.across);
        if (along * rule.a2 >= across * rule.a1)
          out.a1 = std::min(out.a1, along);
        else
          out.a2 = std::min(out.a2, across);
      }
      if (out.first < 0 && !Pair_Kept(rule, dx, dy)) {
        out.first = i;
        out.second = j;
      }
    }
  }
  return out;
}

double Circle_Chord(double r, int n) {
  if (n < 2) return 0.0;
  return 2.0 * r * std::sin(std::numbers::pi / n);
}

double Circle_Chord_Minimum(double alfa0_deg, int n, const QVector<PAIR_RULE>& rules) {
  if (n < 2) return 0.0;
  double minimum = 0.0;
  for (int i = 0; i < n; ++i) {
    // The chord from place i to place i + 1 runs at right angles to the
    // radius halfway between them.
    const double direction = alfa0_deg + (i + 0.5) * 360.0 / n + 90.0;
    for (const PAIR_RULE& rule : rules) minimum = std::max(minimum, Step_Minimum(rule, direction));
  }
  return minimum;
}

namespace {

// Every two of the n places on the circle keep every rule. Places further
// apart than the longest step any rule asks for keep it whatever their
// direction, so only that many neighbours are compared. The places are
// worked out as the pairs need them: a count that is too large fails at its
// first pair, and the search from 999 places down stays a few thousand
// points, not half a million. Each place is worked out once: places[i] holds
// place i of n where of[i] is n (the slots serve every count of the search,
// none cleared); each rule's grain once.
struct CirclePlaces {
  std::vector<QPointF> places;
  std::vector<int> of;
};
// longest: the longest step any rule asks for.
bool circle_kept(double r, double alfa0_deg, int n, const std::vector<RuleOnAxis>& rules, double longest,
                 CirclePlaces& cache) {
  if (cache.of.size() < static_cast<std::size_t>(n)) {
    cache.places.resize(static_cast<std::size_t>(n));
    cache.of.resize(static_cast<std::size_t>(n), 0);
  }
  const auto place = [&](int i) -> QPointF {
    const auto at = static_cast<std::size_t>(i);
    if (cache.of[at] != n) {
      cache.places[at] = Circle_Point(r, alfa0_deg, i, n);
      cache.of[at] = n;
    }
    return cache.places[at];
  };
  for (int k = 1; k <= n / 2; ++k) {
    if (2.0 * r * std::sin(std::numbers::pi * k / n) >= longest + kAreaBoundaryTolerance) break;
    for (int i = 0; i < n; ++i) {
      const QPointF p = place(i);
      const QPointF q = place((i + k) % n);
      for (const RuleOnAxis& on : rules)
        if (!kept(on, q.x() - p.x(), q.y() - p.y())) return false;
    }
  }
  return true;
}

}  // namespace

int Circle_Max_Count(double r, double alfa0_deg, const QVector<PAIR_RULE>& rules, int n_max) {
  if (n_max < 1) return 0;
  if (!(r > 0.0)) return 1;
  // No chord shorter than the least step of any rule can be kept: a start
  // for the count from above.
  double least = kInfinite;
  for (const PAIR_RULE& rule : rules) least = std::min(least, rule.plate ? rule.a1 : std::min(rule.a1, rule.a2));
  int n = n_max;
  if (least > 0.0 && std::isfinite(least)) {
    if (least > 2.0 * r + kAreaBoundaryTolerance) return 1;
    const double half_angle = std::asin(std::min(1.0, least / (2.0 * r)));
    if (half_angle > 0.0) n = std::min<double>(n_max, std::floor(std::numbers::pi / half_angle) + 1.0);
  }
  std::vector<RuleOnAxis> on;
  on.reserve(static_cast<std::size_t>(rules.size()));
  for (const PAIR_RULE& rule : rules) on.push_back(on_axis(rule));
  double longest = 0.0;
  for (const PAIR_RULE& rule : rules) longest = std::max(longest, rule.plate ? rule.a1 : std::hypot(rule.a1, rule.a2));
  CirclePlaces cache;
  for (; n >= 2; --n)
    if (circle_kept(r, alfa0_deg, n, on, longest, cache)) return n;
  return 1;
}

EDGE_DISTANCES Point_Edge_Distances(const QPointF& p, const MEMBER_STRIP_OUTLINE& m) {
  // The side member's ends lean one way, the middle member's the other
  // (Side_Member_Points, Middle_Member_Points).
  const double s = m.member == 0 ? -1.0 : 1.0;
  const Local l = local(p.x(), p.y(), m.angle_deg);
  const double skew = m.h > 0.0 ? l.across / m.h : 0.0;
  const double x_left = -m.l1 + s * m.e1 * skew;
  const double x_right = m.l2 + s * m.e2 * skew;
  return {m.h - l.across, m.h + l.across, l.along - x_left, x_right - l.along};
}

EDGE_DISTANCES Arrangement_Edge_Distances(const QVector<QPointF>& points, const MEMBER_STRIP_OUTLINE& m) {
  EDGE_DISTANCES d{kInfinite, kInfinite, kInfinite, kInfinite};
  for (const QPointF& p : points) {
    const EDGE_DISTANCES e = Point_Edge_Distances(p, m);
    d.upper = std::min(d.upper, e.upper);
    d.lower = std::min(d.lower, e.lower);
    d.left = std::min(d.left, e.left);
    d.right = std::min(d.right, e.right);
  }
  return d;
}
