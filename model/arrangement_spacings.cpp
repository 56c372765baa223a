#include "arrangement_spacings.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "angles.h"
#include "check_shared.h"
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

namespace {

// One pair of the arrangement at the offset (dx, dy) under its rule: the
// spacing it counts with into out, and whether it keeps the rule.
bool count_pair(const RuleOnAxis& r, double dx, double dy, MEMBER_SPACINGS* out) {
  if (r.rule.plate) {
    const double distance = std::hypot(dx, dy);
    out->a1 = out->a2 = std::min(out->a1, distance);
  } else {
    // The pair counts where it comes nearer to its minimum: along the
    // grain when its distance along it reaches the larger share of a1,
    // else across it.
    const Local l = local(dx, dy, r.grain);
    const double along = std::fabs(l.along), across = std::fabs(l.across);
    if (along * r.rule.a2 >= across * r.rule.a1)
      out->a1 = std::min(out->a1, along);
    else
      out->a2 = std::min(out->a2, across);
  }
  return kept(r, dx, dy);
}

// Every pair compared: what the search below gives where it can, and the
// spacings of arrangements it does not take (several rules, lines of
// fasteners exactly at the boundary between along and across the grain).
MEMBER_SPACINGS every_pair(const QVector<QPointF>& points, const QVector<PAIR_RULE>& rules,
                           const QVector<int>* groups) {
  MEMBER_SPACINGS out{kInfinite, kInfinite};
  const int n = std::min(points.size(), rules.size());
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      if (groups && groups->value(i) == groups->value(j)) continue;
      const RuleOnAxis r = on_axis(Larger_Rule(rules[i], rules[j]));
      if (!count_pair(r, points[j].x() - points[i].x(), points[j].y() - points[i].y(), &out) && out.first < 0) {
        out.first = i;
        out.second = j;
      }
    }
  }
  return out;
}

bool same_rule(const PAIR_RULE& a, const PAIR_RULE& b) {
  return a.plate == b.plate && a.a1 == b.a1 && a.a2 == b.a2 && a.grain_deg == b.grain_deg;
}

// The one rule that every pair compared keeps: of all points, or with
// groups the larger of the rules of two groups (pairs of one group are not
// compared); each group's points must have one rule. The groups' indexes
// 0 and 1 into group. ONE_RULE, SEVERAL_RULES, or NO_PAIR where all points
// lie in one group.
enum { ONE_RULE, SEVERAL_RULES, NO_PAIR };
int one_rule(const QVector<PAIR_RULE>& rules, const QVector<int>* groups, int n, PAIR_RULE* rule,
             std::vector<int>* group) {
  const PAIR_RULE* of[2] = {nullptr, nullptr};
  int values[2] = {0, 0}, count = 0;
  group->assign(static_cast<size_t>(n), 0);
  for (int i = 0; i < n; ++i) {
    const int value = groups ? groups->value(i) : 0;
    int g = 0;
    while (g < count && values[g] != value) ++g;
    if (g == count) {
      if (count == 2) return SEVERAL_RULES;
      values[count] = value;
      of[count++] = &rules[i];
    }
    if (!same_rule(*of[g], rules[i])) return SEVERAL_RULES;
    (*group)[static_cast<size_t>(i)] = g;
  }
  if (groups == nullptr) {
    *rule = *of[0];
    return ONE_RULE;
  }
  if (count < 2) return NO_PAIR;
  // The larger rule takes its grain from either: both the same.
  if (of[0]->grain_deg != of[1]->grain_deg) return SEVERAL_RULES;
  *rule = Larger_Rule(*of[0], *of[1]);
  return ONE_RULE;
}

// The least (P_j + Q_j) - (P_i + Q_i) over the pairs of points where j
// dominates i (P_i <= P_j and Q_i <= Q_j, not both equal: points on one
// place are near pairs, which the search compares anyway), with two groups
// only pairs of different groups: the points in the order of P, the largest
// P + Q of the points before them kept for every Q in a Fenwick tree of
// maxima. Infinite without such a pair.
double least_dominance_gap(const std::vector<double>& P, const std::vector<double>& Q, const std::vector<int>& group,
                           bool two_groups) {
  const int n = static_cast<int>(P.size());
  // Each point's rank among the distinct values of Q, from 1.
  std::vector<int> order(n), rank(n);
  for (int i = 0; i < n; ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](int a, int b) { return Q[a] < Q[b]; });
  int m = 0;
  for (int k = 0; k < n; ++k) rank[order[k]] = k > 0 && Q[order[k]] == Q[order[k - 1]] ? m : ++m;
  std::sort(order.begin(), order.end(), [&](int a, int b) { return P[a] < P[b] || (P[a] == P[b] && Q[a] < Q[b]); });
  std::vector<double> tree((two_groups ? 2 : 1) * static_cast<size_t>(m + 1), -kInfinite);
  double* trees[2] = {tree.data(), tree.data() + (two_groups ? m + 1 : 0)};
  double gap = kInfinite;
  for (int from = 0; from < n;) {
    int to = from;
    while (to < n && P[order[to]] == P[order[from]] && Q[order[to]] == Q[order[from]]) ++to;
    for (int k = from; k < to; ++k) {
      const int j = order[k], g = two_groups ? group[j] : 0;
      const double* t = trees[two_groups ? 1 - g : 0];
      double before = -kInfinite;
      for (int r = rank[j]; r > 0; r -= r & -r) before = std::max(before, t[r]);
      if (before > -kInfinite) gap = std::min(gap, P[j] + Q[j] - before);
    }
    for (int k = from; k < to; ++k) {
      const int j = order[k];
      double* t = trees[two_groups ? group[j] : 0];
      for (int r = rank[j]; r <= m; r += r & -r) t[r] = std::max(t[r], P[j] + Q[j]);
    }
    from = to;
  }
  return gap;
}

// Every pair of points less than H apart in both u and v (and some further
// apart) compared exactly, through cells of size H: the points sorted by
// their cells once, each cell against itself and its neighbours ahead.
MEMBER_SPACINGS compare_near(const QVector<QPointF>& points, const RuleOnAxis& r, const std::vector<double>& u,
                             const std::vector<double>& v, const std::vector<int>* group, double H) {
  struct Cell {
    long long x, y;
    int i;
  };
  const int n = static_cast<int>(u.size());
  // A cell a little wider than H: a difference below H never spans two
  // cells, however its quotients round.
  const double size = H * (1.0 + 1e-9);
  std::vector<Cell> cells(n);
  for (int i = 0; i < n; ++i)
    cells[i] = {static_cast<long long>(std::floor(u[i] / size)), static_cast<long long>(std::floor(v[i] / size)), i};
  const auto before = [](const Cell& a, const Cell& b) {
    return a.x < b.x || (a.x == b.x && (a.y < b.y || (a.y == b.y && a.i < b.i)));
  };
  std::sort(cells.begin(), cells.end(), before);
  MEMBER_SPACINGS out{kInfinite, kInfinite};
  // A pair as every_pair compares it (the first point the one of the lower
  // index); of the pairs that break the rule the first in that order.
  const auto compare = [&](int a, int b) {
    const int i = std::min(a, b), j = std::max(a, b);
    if (group != nullptr && (*group)[i] == (*group)[j]) return;
    if (count_pair(r, points[j].x() - points[i].x(), points[j].y() - points[i].y(), &out)) return;
    if (out.first < 0 || i < out.first || (i == out.first && j < out.second)) {
      out.first = i;
      out.second = j;
    }
  };
  const long long ahead[4][2] = {{0, 1}, {1, -1}, {1, 0}, {1, 1}};
  for (size_t from = 0; from < cells.size();) {
    size_t to = from;
    while (to < cells.size() && cells[to].x == cells[from].x && cells[to].y == cells[from].y) ++to;
    for (size_t a = from; a < to; ++a)
      for (size_t b = a + 1; b < to; ++b) compare(cells[a].i, cells[b].i);
    for (const auto& d : ahead) {
      const Cell key{cells[from].x + d[0], cells[from].y + d[1], -1};
      for (auto it = std::lower_bound(cells.begin(), cells.end(), key, before);
           it != cells.end() && it->x == key.x && it->y == key.y; ++it)
        for (size_t a = from; a < to; ++a) compare(cells[a].i, it->i);
    }
    from = to;
  }
  return out;
}

// The spacings through the pairs of near points, as every_pair gives them,
// or false where the search cannot show that it found them all.
//
// The points are taken in units of the rule's minimums, u along the grain
// in a1, v across it in a2 (a plate: both in a1): a pair that breaks the
// rule lies less than 1 apart in both. The least spacing along the grain
// belongs to a pair whose |Δv| is at most its |Δu| (|Δu| the spacing), the
// least across it to one whose |Δu| is at most its |Δv|: the least of each
// kind, each kind widened by a millionth so that it holds every pair that
// counts with it, comes from a sweep over the points in the diagonal frame
// (least_dominance_gap, O(n log n)). Every pair less than H apart in both u
// and v, H the largest of these and 1, is then compared exactly
// (compare_near, O(n) for arrangements as a layout makes them). A spacing
// found below H in its units is the least of all pairs (a pair not compared
// lies at least H apart in u or in v), and a kind without a pair in the
// sweep has none. Where a pair at the boundary of the kinds leaves a kind
// short of that, H grows to the spacing found, or doubles, a few times.
bool near_pairs(const QVector<QPointF>& points, const QVector<PAIR_RULE>& rules, const QVector<int>* groups,
                MEMBER_SPACINGS* result) {
  const int n = std::min(points.size(), rules.size());
  PAIR_RULE rule;
  std::vector<int> group;
  if (n < 2) return false;
  switch (one_rule(rules, groups, n, &rule, &group)) {
    case SEVERAL_RULES:
      return false;
    case NO_PAIR:
      *result = MEMBER_SPACINGS{kInfinite, kInfinite};
      return true;
    default:
      break;
  }
  const RuleOnAxis r = on_axis(rule);
  const double A = rule.a1, B = rule.plate ? rule.a1 : rule.a2;
  if (!(A > 0.0 && B > 0.0 && std::isfinite(A) && std::isfinite(B))) return false;
  // The units must leave the rounding of the coordinates far below the
  // margins of the search.
  double extent = 0.0;
  for (int i = 0; i < n; ++i) extent = std::max(extent, std::fabs(points[i].x()) + std::fabs(points[i].y()));
  if (!(extent / std::min(A, B) < 1e6)) return false;

  std::vector<double> u(n), v(n);
  for (int i = 0; i < n; ++i) {
    const Local l = local(points[i].x(), points[i].y(), r.grain);
    u[i] = l.along / A;
    v[i] = l.across / B;
  }
  constexpr double kWide = 1.0 + 1e-6;
  const bool two = groups != nullptr;
  std::vector<double> P(n), Q(n);
  const auto least = [&](const std::vector<double>& along, const std::vector<double>& across) {
    for (int i = 0; i < n; ++i) {
      P[i] = kWide * along[i] + across[i];
      Q[i] = kWide * along[i] - across[i];
    }
    return least_dominance_gap(P, Q, group, two) / (2.0 * kWide);
  };
  const double least_along = least(u, v), least_across = least(v, u);
  // H in the units of the kind: covering a spacing m.
  const auto covering = [&](double m) { return m * kWide + 1e-9; };
  // A plate: the nearest pair, at most √2 times the least |Δu| or |Δv| of
  // all pairs; timber: the least of each kind.
  double H = kWide;
  if (rule.plate) {
    const double m = std::min(least_along, least_across);
    if (std::isfinite(m)) H = std::max(H, covering(std::sqrt(2.0) * m));
  } else {
    for (double m : {least_along, least_across})
      if (std::isfinite(m)) H = std::max(H, covering(m));
  }
  for (int attempt = 0; attempt < 4; ++attempt) {
    const MEMBER_SPACINGS out = compare_near(points, r, u, v, two ? &group : nullptr, H);
    const double bound = H * (1.0 - 1e-7);
    // Whether a kind's least spacing is shown, and the H that would show it.
    double next = H;
    const auto shown = [&](double found, double least_kind, double unit) {
      if (std::isfinite(found) ? found <= unit * bound : !std::isfinite(least_kind)) return true;
      next = std::max(next, std::isfinite(found) ? covering(found / unit) : 2.0 * H);
      return false;
    };
    const bool along = shown(out.a1, rule.plate ? 1.0 : least_along, A);
    const bool across = rule.plate || shown(out.a2, least_across, B);
    if (along && across) {
      *result = out;
      return true;
    }
    H = next;
  }
  return false;
}

}  // namespace

MEMBER_SPACINGS Arrangement_Spacings(const QVector<QPointF>& points, const QVector<PAIR_RULE>& rules,
                                     const QVector<int>* groups) {
  MEMBER_SPACINGS out;
  if (near_pairs(points, rules, groups, &out)) return out;
  return every_pair(points, rules, groups);
}

std::vector<int> First_Near_Points(const std::vector<QPointF>& points, double distance) {
  const int n = static_cast<int>(points.size());
  std::vector<int> first(static_cast<size_t>(n), -1);
  if (!(distance > 0.0)) return first;
  const auto near = [&](int i, int j) {
    return std::hypot(points[j].x() - points[i].x(), points[j].y() - points[i].y()) < distance;
  };
  // A cell a little wider than the distance: two points nearer than it lie
  // in the same or in neighbouring cells. A point whose coordinates are not
  // finite is near none (its offsets are not finite).
  const double size = distance * (1.0 + 1e-9);
  const auto finite = [](const QPointF& p) { return std::isfinite(p.x()) && std::isfinite(p.y()); };
  const auto far = [size](const QPointF& p) {
    return std::fabs(p.x() / size) > 1e15 || std::fabs(p.y() / size) > 1e15;
  };
  if (std::any_of(points.begin(), points.end(), [&](const QPointF& p) { return finite(p) && far(p); })) {
    // Far beyond any joint (cells no integer holds): every pair compared.
    for (int i = 0; i < n; ++i)
      for (int j = i + 1; j < n && first[i] < 0; ++j)
        if (near(i, j)) first[i] = j;
    return first;
  }
  struct Cell {
    long long x, y;
    int i;
  };
  std::vector<Cell> cells;
  cells.reserve(points.size());
  for (int i = 0; i < n; ++i)
    if (finite(points[i]))
      cells.push_back({static_cast<long long>(std::floor(points[i].x() / size)),
                       static_cast<long long>(std::floor(points[i].y() / size)), i});
  const auto before = [](const Cell& a, const Cell& b) {
    return a.x < b.x || (a.x == b.x && (a.y < b.y || (a.y == b.y && a.i < b.i)));
  };
  std::sort(cells.begin(), cells.end(), before);
  for (const Cell& c : cells) {
    // In each of the nine cells about it the points after it in the order
    // of their index, up to the first near one.
    int best = -1;
    for (long long dx = -1; dx <= 1; ++dx)
      for (long long dy = -1; dy <= 1; ++dy)
        for (auto it = std::upper_bound(cells.begin(), cells.end(), Cell{c.x + dx, c.y + dy, c.i}, before);
             it != cells.end() && it->x == c.x + dx && it->y == c.y + dy && (best < 0 || it->i < best); ++it)
          if (near(c.i, it->i)) {
            best = it->i;
            break;
          }
    first[static_cast<size_t>(c.i)] = best;
  }
  return first;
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

SHORTFALL_TEXTS Shortfall_Texts(double value, double minimum) {
  const FIGURES_APART f = Figures_Apart(value, minimum, false, 1, 5);
  return {f.value + QStringLiteral(" mm"), f.limit + QStringLiteral(" mm")};
}
