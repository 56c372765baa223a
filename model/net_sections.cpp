#include "net_sections.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "angles.h"
#include "vm_factors.h"

namespace {

// The member's axis as the sections take it: along = x·s + y·c, across
// (turned) = x·c - y·s with the angle 90° - axis_deg, so that the fastener
// rows across the member are those of Group_Rows at that angle.
struct AxisFrame {
  double c, s;
  double along(const QPointF& p) const { return p.x() * s + p.y() * c; }
  double across(const QPointF& p) const { return p.x() * c - p.y() * s; }
};
AxisFrame axis_frame(double axis_deg) {
  const double a = Radians_From_Degrees(90.0 - axis_deg);
  return {std::cos(a), std::sin(a)};
}

double cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

// A centroid closer to the axis than this (mm) lies on it.
constexpr double kCentroidNoise = 1e-9;

// A zig-zag path governs a section only where its area is smaller than the
// straight section's by more than this share of the gross area: a path that
// deducts what the straight section deducts (the holes of its own line)
// leaves the straight section's figures as they were to the bit.
constexpr double kZigZagNoise = 1e-9;

// The staggered credit of one link of a zig-zag path, s² / (4 p) (mm; EN
// 1993-1-1, 6.2.2.2(4); EN 1999-1-1, 6.2.2.2): s the pitch of the two holes
// along the member's axis, p their spacing across it.
double Staggered_Credit(double s, double p) { return s * s / (4.0 * p); }

// Two holes follow each other on a zig-zag path across the member where
// they lie apart across the axis by at least the mean of their widths:
// holes that overlap across the axis never fail one after the other.
bool Links_Across(double p, double w_1, double w_2) { return p > 0.0 && p >= 0.5 * (w_1 + w_2); }

// The holes of a plate as the zig-zag paths take them: place along and
// across the axis, width and deduction; those that deduct nothing are left
// out.
struct PlateHoles {
  std::vector<int> index;  // point index
  std::vector<double> along, across, w, dA;
  // An upper bound of Σ dA of any path: the widest chain across the axis,
  // each neighbour at least (w + the least width) / 2 on.
  double deduction_bound = 0.0;
};

PlateHoles plate_holes(const MEMBER_SECTIONS& s, const std::vector<QPointF>& points,
                       const std::vector<MEMBER_HOLE>& holes, const AxisFrame& f) {
  PlateHoles ph;
  const int n = static_cast<int>(s.order.size());
  for (int k = 0; k < n; ++k) {
    const int i = s.order[k];
    if (!(holes[i].dA > 0.0)) continue;
    ph.index.push_back(i);
    ph.along.push_back(s.along[k]);
    ph.across.push_back(f.across(points[i]));
    ph.w.push_back(holes[i].w);
    ph.dA.push_back(holes[i].dA);
  }
  const int m = static_cast<int>(ph.index.size());
  if (m == 0) return ph;
  std::vector<int> by_across(m);
  std::iota(by_across.begin(), by_across.end(), 0);
  std::stable_sort(by_across.begin(), by_across.end(), [&ph](int a, int b) { return ph.across[a] < ph.across[b]; });
  const double w_min = *std::min_element(ph.w.begin(), ph.w.end());
  // The widest chain with the least width for every neighbour before: each
  // path's Σ dA is at most that (a prefix maximum over the holes across).
  std::vector<double> x(m), chain_max(m);
  for (int r = 0; r < m; ++r) x[r] = ph.across[by_across[r]];
  for (int r = 0; r < m; ++r) {
    const int i = by_across[r];
    // Neighbours strictly before across (p > 0) and at least (w + the
    // least width) / 2 away, a hair more taken (the bound stays one where
    // the rounding of p and of this place differ).
    const double reach = x[r] - 0.5 * (ph.w[i] + w_min) + 1e-9 * (1.0 + std::fabs(x[r]));
    const auto end =
        std::min(std::upper_bound(x.begin(), x.begin() + r, reach), std::lower_bound(x.begin(), x.begin() + r, x[r]));
    const int last = static_cast<int>(end - x.begin()) - 1;
    const double chain = ph.dA[i] + (last >= 0 ? chain_max[last] : 0.0);
    chain_max[r] = std::max(chain, r > 0 ? chain_max[r - 1] : 0.0);
  }
  ph.deduction_bound = chain_max[m - 1];
  return ph;
}

// The zig-zag path of the largest Σ dA - t Σ s²/(4 p) among those that
// cover each section (two or more holes, one at or before the section's
// place along the axis and one at or after it), where it deducts more than
// the straight section (deducted[k], its Σ dA); paths[k] empty where none
// does. Each covering path crosses the section's place between two holes
// that follow each other across the axis: it is the best path ending at the
// one (F), the link and the best path starting at the other (G). F and G
// are longest paths over the holes in the order across the axis; every link
// stamps its value on the sections its places along the axis span. A path
// deducts at most the bound of Σ dA less its credit, so a link whose credit
// alone takes what that leaves over the least straight deduction never
// makes one.
void Zig_Zag_Paths(const PlateHoles& ph, const std::vector<double>& along, const std::vector<double>& deducted,
                   double t, std::vector<std::vector<int>>* paths) {
  const int n_sections = static_cast<int>(along.size());
  paths->assign(static_cast<size_t>(n_sections), {});
  const int m = static_cast<int>(ph.index.size());
  if (m < 2 || n_sections == 0 || !(t > 0.0)) return;
  const double least = *std::min_element(deducted.begin(), deducted.end());
  const double budget = ph.deduction_bound - least;
  if (!(budget > kZigZagNoise * ph.deduction_bound)) return;
  std::vector<int> order(m);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&ph](int a, int b) { return ph.across[a] < ph.across[b]; });
  std::vector<double> x(m), a(m), w(m), dA(m);
  for (int r = 0; r < m; ++r) {
    x[r] = ph.across[order[r]];
    a[r] = ph.along[order[r]];
    w[r] = ph.w[order[r]];
    dA[r] = ph.dA[order[r]];
  }
  // The credit of the link q → r (q before r across), HUGE_VAL where the
  // two never follow each other, where the link cannot lie on a path that
  // deducts more than a straight section, or where it is not below limit,
  // which the caller asks for (a first look without the division, a hair
  // generous, leaves out only links the caller would leave out).
  auto credit = [&](int q, int r, double limit) {
    const double p = x[r] - x[q];
    if (!Links_Across(p, w[r], w[q])) return HUGE_VAL;
    const double bound = std::min(budget, limit);
    const double s = a[r] - a[q];
    if (!(bound > 0.0) || t * s * s > 4.0 * p * bound * (1.0 + 1e-9)) return HUGE_VAL;
    const double c = t * Staggered_Credit(s, p);
    return c < budget ? c : HUGE_VAL;
  };
  // F[r]: the best path ending at r (from holes before it across), G[r]:
  // the best path starting at r; prev and next their neighbours (-1: none).
  std::vector<double> F(m), G(m);
  std::vector<int> prev(m, -1), next(m, -1);
  for (int r = 0; r < m; ++r) {
    double best = 0.0;
    for (int q = 0; q < r; ++q) {
      const double c = credit(q, r, F[q] - best);
      if (c < HUGE_VAL && F[q] - c > best) {
        best = F[q] - c;
        prev[r] = q;
      }
    }
    F[r] = dA[r] + best;
  }
  for (int r = m - 1; r >= 0; --r) {
    double best = 0.0;
    for (int q = r + 1; q < m; ++q) {
      const double c = credit(r, q, G[q] - best);
      if (c < HUGE_VAL && G[q] - c > best) {
        best = G[q] - c;
        next[r] = q;
      }
    }
    G[r] = dA[r] + best;
  }
  // The first section at or after each hole along the axis and the first
  // after it: a link spans the sections from the one of its hole further
  // back to the one of the other.
  std::vector<int> from_section(m), to_section(m);
  for (int r = 0; r < m; ++r) {
    from_section[r] = static_cast<int>(std::lower_bound(along.begin(), along.end(), a[r]) - along.begin());
    to_section[r] = static_cast<int>(std::upper_bound(along.begin(), along.end(), a[r]) - along.begin());
  }
  // The largest value stamped on each section with the link that gave it:
  // a span of sections [first, last) is stamped on the two blocks of 2^level
  // sections that cover it (level[length]), the blocks handed down to the
  // sections at the end.
  std::vector<int> level(static_cast<size_t>(n_sections) + 1, 0);
  for (int L = 2; L <= n_sections; ++L) level[L] = level[L / 2] + 1;
  const int levels = level[n_sections] + 1;
  struct Stamp {
    double v = -HUGE_VAL;
    int q = -1, r = -1;
  };
  std::vector<std::vector<Stamp>> blocks(static_cast<size_t>(levels), std::vector<Stamp>(n_sections));
  auto stamp = [](Stamp* b, double v, int q, int r) {
    if (v > b->v) *b = Stamp{v, q, r};
  };
  for (int r = 1; r < m; ++r)
    for (int q = 0; q < r; ++q) {
      const double c = credit(q, r, F[q] + G[r] - least);
      if (!(c < HUGE_VAL)) continue;
      const double v = F[q] + G[r] - c;
      if (!(v > least)) continue;
      const int first = a[q] <= a[r] ? from_section[q] : from_section[r];
      const int last = a[q] <= a[r] ? to_section[r] : to_section[q];
      if (first >= last) continue;
      const int j = level[last - first];
      stamp(&blocks[j][first], v, q, r);
      stamp(&blocks[j][last - (1 << j)], v, q, r);
    }
  for (int j = levels - 1; j > 0; --j)
    for (int i = 0; i + (1 << j) <= n_sections; ++i) {
      const Stamp& b = blocks[j][i];
      if (b.q < 0) continue;
      stamp(&blocks[j - 1][i], b.v, b.q, b.r);
      stamp(&blocks[j - 1][i + (1 << (j - 1))], b.v, b.q, b.r);
    }
  for (int k = 0; k < n_sections; ++k) {
    const Stamp& b = blocks[0][k];
    const double v = b.v;
    const std::pair<int, int> best{b.q, b.r};
    if (best.first < 0 || !(v > deducted[k])) continue;
    std::vector<int>& path = (*paths)[static_cast<size_t>(k)];
    for (int q = best.first; q >= 0; q = prev[q]) path.push_back(order[q]);
    std::reverse(path.begin(), path.end());
    for (int r = best.second; r >= 0; r = next[r]) path.push_back(order[r]);
  }
}

// Each section of s that a zig-zag path undercuts takes the path: its area
// A - Σ dA + t Σ s²/(4 p), and its second moment with each of its holes a
// full strip (on the safe side: the rule gives the area alone); the weakest
// section again where one changed.
void zig_zag_sections(MEMBER_SECTIONS* s, const PlateHoles& ph, double t, double h) {
  const size_t n = s->sections.size();
  std::vector<double> along(n), deducted(n);
  for (size_t k = 0; k < n; ++k) {
    along[k] = s->sections[k].along;
    deducted[k] = s->A - s->sections[k].A_n;
  }
  std::vector<std::vector<int>> paths;
  Zig_Zag_Paths(ph, along, deducted, t, &paths);
  bool changed = false;
  for (size_t k = 0; k < n; ++k) {
    const std::vector<int>& path = paths[k];
    if (path.size() < 2u) continue;
    NET_SECTION& sec = s->sections[k];
    double sum_dA = 0.0, sum_credit = 0.0;
    std::vector<double> pitches, spacings;
    for (size_t r = 0; r < path.size(); ++r) {
      sum_dA += ph.dA[path[r]];
      if (r == 0) continue;
      const double pitch = std::fabs(ph.along[path[r]] - ph.along[path[r - 1]]);
      const double spacing = ph.across[path[r]] - ph.across[path[r - 1]];
      pitches.push_back(pitch);
      spacings.push_back(spacing);
      sum_credit += Staggered_Credit(pitch, spacing);
    }
    const double A_zigzag = s->A - sum_dA + t * sum_credit;
    if (!(A_zigzag < sec.A_n - kZigZagNoise * s->A)) continue;
    double A = s->A, I = s->I, e = 0.0, S = 0.0;
    for (int r : path)
      Section_Add_Strip(&I, &e, &S, &A, ph.across[r] - ph.w[r] / 2.0, ph.across[r] + ph.w[r] / 2.0, ph.dA[r], 0.0);
    sec.zigzag = true;
    sec.A_n = A_zigzag;
    sec.I_n = I;
    sec.e = std::fabs(e) < kCentroidNoise ? 0.0 : e;
    sec.W_n = h > 0.0 ? 2.0 * I / (h + 2.0 * std::fabs(sec.e)) : 0.0;
    sec.holes = static_cast<int>(path.size());
    sec.path.clear();
    for (int r : path) sec.path.push_back(ph.index[r]);
    sec.sum_d0 = sum_dA / t;
    sec.sum_s2_4p = sum_credit;
    sec.s = pitches;
    sec.p = spacings;
    changed = true;
  }
  if (!changed) return;
  s->weakest = -1;
  for (size_t k = 0; k < n; ++k)
    if (s->weakest < 0 || s->sections[k].A_n < s->sections[static_cast<size_t>(s->weakest)].A_n)
      s->weakest = static_cast<int>(k);
}

}  // namespace

MEMBER_SECTIONS Member_Net_Sections(const std::vector<QPointF>& points, const std::vector<MEMBER_HOLE>& holes,
                                    double axis_deg, double t, double h) {
  MEMBER_SECTIONS s;
  s.A = t * h;
  s.t = t;
  s.I = h * h * h * t / 12.0;
  s.W = h > 0.0 ? 2.0 * s.I / h : 0.0;
  const AxisFrame f = axis_frame(axis_deg);
  s.axis_deg = axis_deg;
  s.axis_c = f.c;
  s.axis_s = f.s;
  const int n = static_cast<int>(std::min(points.size(), holes.size()));
  if (n == 0) return s;
  std::vector<double> along(n);
  for (int i = 0; i < n; ++i) along[i] = f.along(points[i]);
  s.order.resize(n);
  std::iota(s.order.begin(), s.order.end(), 0);
  std::stable_sort(s.order.begin(), s.order.end(), [&along](int a, int b) { return along[a] < along[b]; });
  s.along.resize(n);
  for (int k = 0; k < n; ++k) s.along[k] = along[s.order[k]];
  double widest = 0.0;
  for (int i = 0; i < n; ++i) widest = std::max(widest, holes[i].tolerance);
  // A plate's holes for its zig-zag paths (a timber member keeps its
  // straight sections).
  bool plate = true;
  for (int i = 0; i < n; ++i) plate = plate && holes[i].plate;
  const PlateHoles ph = plate ? plate_holes(s, points, holes, f) : PlateHoles{};

  std::vector<int> cut;
  for (int k = 0; k < n;) {
    NET_SECTION sec;
    sec.begin = k;
    sec.along = s.along[k];
    int j = k + 1;
    while (j < n && s.along[j] - s.along[j - 1] < kSameSectionLine) ++j;
    sec.end = j;
    // The holes the section cuts: those less than their tolerance from it
    // along the axis, in the order of the points (the order of the sums).
    cut.clear();
    for (int m = k; m >= 0 && sec.along - s.along[m] < widest; --m)
      if (std::fabs(s.along[m] - sec.along) < holes[s.order[m]].tolerance) cut.push_back(s.order[m]);
    for (int m = k + 1; m < n && s.along[m] - sec.along < widest; ++m)
      if (std::fabs(s.along[m] - sec.along) < holes[s.order[m]].tolerance) cut.push_back(s.order[m]);
    std::sort(cut.begin(), cut.end());
    double A = s.A, I = s.I, e = 0.0, S = 0.0;
    for (int i : cut) {
      const MEMBER_HOLE& hole = holes[i];
      if (!(hole.dA > 0.0)) continue;
      const double x = f.across(points[i]);
      Section_Add_Strip(&I, &e, &S, &A, x - hole.w / 2.0, x + hole.w / 2.0, hole.dA, 0.0);
      ++sec.holes;
    }
    sec.A_n = A;
    sec.I_n = I;
    // About the net centroid the fibre furthest from it lies h/2 + |e| away
    // (EN 1993-1-1, 6.2.5(2); the timber's net section alike). Holes that
    // lie symmetric about the axis leave the centroid on it: what the turn
    // of their points into the member's frame leaves (cos 90° = 6e-17, far
    // below a nanometre) is no offset.
    sec.e = std::fabs(e) < kCentroidNoise ? 0.0 : e;
    e = sec.e;
    sec.W_n = h > 0.0 ? 2.0 * I / (h + 2.0 * std::fabs(e)) : 0.0;
    if (s.weakest < 0 || sec.A_n < s.sections[s.weakest].A_n) s.weakest = static_cast<int>(s.sections.size());
    s.sections.push_back(sec);
    k = j;
  }
  if (plate) zig_zag_sections(&s, ph, t, h);
  return s;
}

void Section_Forces(const MEMBER_SECTIONS& s, double axis_deg, const SECTION_BAR& bar, const QPointF& centroid,
                    const std::vector<QPointF>& points, const std::vector<QPointF>& forces,
                    std::vector<SECTION_FORCES>* out) {
  if (out == nullptr) return;
  const int n_sections = static_cast<int>(s.sections.size());
  out->assign(n_sections, SECTION_FORCES{});
  // The frame of the sections' own axis as they keep it (one turn per
  // arrangement, not per load).
  const AxisFrame f = axis_deg == s.axis_deg ? AxisFrame{s.axis_c, s.axis_s} : axis_frame(axis_deg);
  // u along the member's axis (along = p·u), w the direction in which the
  // bar runs into the joint, v at +90° to it.
  const double ux = f.s, uy = f.c;
  const double sign = bar.from_left ? 1.0 : -1.0;
  const double wx = sign * ux, wy = sign * uy, vx = -wy, vy = wx;
  // The bar's forces on the member (N, Nmm): N pulls it away from the node
  // (against w), V acts along v, the moment turns against the table's M.
  const double Bx = 1000.0 * (-bar.N * wx + bar.V * vx), By = 1000.0 * (-bar.N * wy + bar.V * vy);
  const double M_B = -1.0e6 * bar.M + cross(centroid.x(), centroid.y(), Bx, By);
  // Running sums of the fasteners before the section: their forces and
  // their moments about the node.
  double Fx = 0.0, Fy = 0.0, Mf = 0.0;
  int before = 0;
  // Every point of the sections has its force and place where the caller
  // gives them all (the sections' order holds the indexes 0 .. n - 1).
  const int n_given = static_cast<int>(std::min(forces.size(), points.size()));
  const bool all_given = n_given >= static_cast<int>(s.order.size());
  for (int step = 0; step < n_sections; ++step) {
    const int k = bar.from_left ? step : n_sections - 1 - step;
    const NET_SECTION& sec = s.sections[k];
    const double Px = sec.along * ux, Py = sec.along * uy;
    const double Tx = Bx + Fx, Ty = By + Fy;
    // The moment about the net section's centroid, e across the axis from
    // the section's point P on it (across = (c, -s) in the frame).
    const double M_sum = M_B + Mf - cross(Px, Py, Tx, Ty) - sec.e * cross(f.c, -f.s, Tx, Ty);
    SECTION_FORCES& r = (*out)[k];
    r.N = -(Tx * wx + Ty * wy) * 0.001;
    r.V = (Tx * vx + Ty * vy) * 0.001;
    r.M = -M_sum * 1.0e-6;
    r.before = before;
    for (int m = sec.begin; m < sec.end; ++m) {
      const int j = s.order[m];
      if (!all_given && (j < 0 || j >= n_given)) continue;
      Fx += forces[j].x();
      Fy += forces[j].y();
      Mf += cross(points[j].x(), points[j].y(), forces[j].x(), forces[j].y());
      ++before;
    }
  }
}
