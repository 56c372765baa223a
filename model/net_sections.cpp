#include "net_sections.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <numeric>
#include <utility>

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

// The share of a best path's value by which a neighbour search looks
// beyond what can improve it: links that equal it in the last digits are
// seen, and the first across of equal ones is taken.
constexpr double kTieSlack = 1e-9;

// The staggered credit of one link of a zig-zag path, s² / (4 p) (mm; EN
// 1993-1-1, 6.2.2.2(4); EN 1999-1-1, 6.2.2.2): s the pitch of the two holes
// along the member's axis, p their spacing across it.
double Staggered_Credit(double s, double p) { return s * s / (4.0 * p); }

// Two holes follow each other on a zig-zag path across the member where the
// second lies further across the axis than the first (p > 0): EN 1993-1-1,
// 6.2.2.2(4) bounds p no further, and a step between holes closer across
// than their width is a link like any other. Holes at one place across (p =
// 0) are no link: one behind the other along the axis (s ≠ 0) their credit
// s²/(4 p) grows without bound as p goes to 0, so a path through them never
// gives less; on one point (s = 0) they are one hole twice, which the
// connection refuses before any member check (two fasteners on one point),
// and their straight section deducts both.
bool Links_Across(double p) { return p > 0.0; }

// The holes of a plate as the zig-zag paths take them: place along and
// across the axis, width, deduction and the net section of the hole's line
// (its straight section); those that deduct nothing are left out.
struct PlateHoles {
  std::vector<int> index;  // point index
  std::vector<int> rank;   // its place in the order along the axis (MEMBER_SECTIONS::order)
  std::vector<double> along, across, w, dA;
  std::vector<int> section;  // filled once the straight sections stand
  // An upper bound of Σ dA of any path: a path takes at most one hole of each
  // place across the axis, so at most the largest deduction of each place.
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
    ph.rank.push_back(k);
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
  for (int r = 0; r < m;) {
    const double x = ph.across[by_across[r]];
    double largest = ph.dA[by_across[r]];
    for (++r; r < m && ph.across[by_across[r]] == x; ++r) largest = std::max(largest, ph.dA[by_across[r]]);
    ph.deduction_bound += largest;
  }
  return ph;
}

// The holes of a plate in the order across the axis (x, each hole's rank
// in it), with their place along (a), width, deduction and section, and
// bins across the axis for the search of a hole's neighbours: bin b holds
// the holes whose place across lies in [x0 + b·width, x0 + (b+1)·width),
// in the order along the axis.
struct AcrossHoles {
  std::vector<int> hole;  // index into PlateHoles
  std::vector<double> x, a, w, dA;
  std::vector<int> section;
  double w_min = 0.0;
  double x0 = 0.0, width = 1.0;
  std::vector<int> bin;        // of each rank
  std::vector<int> bin_start;  // bins + 1 offsets into members
  std::vector<int> members;    // ranks, by bin and then along
  std::vector<double> members_along;
  std::vector<double> bin_lo, bin_hi;    // the least and largest place across in each bin
  std::vector<int> bin_first, bin_last;  // the least and largest rank in each bin
  int bins() const { return static_cast<int>(bin_start.size()) - 1; }
  // The bin of a place across, at most `last` (0 for a place that is not a
  // number).
  int bin_of(double place, int last) const {
    const double b = std::floor((place - x0) / width);
    return b >= 0.0 ? (b < last ? static_cast<int>(b) : last) : 0;
  }
};

AcrossHoles across_holes(const PlateHoles& ph) {
  AcrossHoles h;
  const int m = static_cast<int>(ph.index.size());
  h.hole.resize(m);
  std::iota(h.hole.begin(), h.hole.end(), 0);
  std::stable_sort(h.hole.begin(), h.hole.end(), [&ph](int a, int b) { return ph.across[a] < ph.across[b]; });
  h.x.resize(m);
  h.a.resize(m);
  h.w.resize(m);
  h.dA.resize(m);
  h.section.resize(m);
  for (int r = 0; r < m; ++r) {
    const int i = h.hole[r];
    h.x[r] = ph.across[i];
    h.a[r] = ph.along[i];
    h.w[r] = ph.w[i];
    h.dA[r] = ph.dA[i];
    h.section[r] = ph.section[i];
  }
  h.w_min = *std::min_element(h.w.begin(), h.w.end());
  // Bins of the least width, at most four a hole.
  h.x0 = h.x.front();
  const double extent = h.x.back() - h.x0;
  h.width = std::max({h.w_min, extent / (4.0 * m), 1e-9 * (1.0 + std::fabs(h.x0) + extent)});
  // (The bins follow the order across: floor is monotone.)
  const int bins = h.bin_of(h.x.back(), 4 * m) + 1;
  std::vector<int>& bin = h.bin;
  bin.resize(m);
  h.bin_start.assign(static_cast<size_t>(bins) + 1, 0);
  h.bin_lo.assign(static_cast<size_t>(bins), HUGE_VAL);
  h.bin_hi.assign(static_cast<size_t>(bins), -HUGE_VAL);
  h.bin_first.assign(static_cast<size_t>(bins), m);
  h.bin_last.assign(static_cast<size_t>(bins), -1);
  for (int r = 0; r < m; ++r) {
    const int b = bin[r] = h.bin_of(h.x[r], bins - 1);
    ++h.bin_start[static_cast<size_t>(b) + 1];
    h.bin_lo[b] = std::min(h.bin_lo[b], h.x[r]);
    h.bin_hi[b] = std::max(h.bin_hi[b], h.x[r]);
    h.bin_first[b] = std::min(h.bin_first[b], r);
    h.bin_last[b] = std::max(h.bin_last[b], r);
  }
  for (int b = 0; b < bins; ++b) h.bin_start[b + 1] += h.bin_start[b];
  h.members.resize(m);
  std::iota(h.members.begin(), h.members.end(), 0);
  std::stable_sort(h.members.begin(), h.members.end(),
                   [&](int p, int q) { return bin[p] != bin[q] ? bin[p] < bin[q] : h.a[p] < h.a[q]; });
  h.members_along.resize(m);
  for (int k = 0; k < m; ++k) h.members_along[k] = h.a[h.members[k]];
  return h;
}

// The work of finding the band of a bin (two halvings), in the units of the
// search's work: a bin looked at, a hole of a band, a blocker weighed, each
// about what one pair of holes costs in the search over every pair.
constexpr long long kBandSearchWork = 8;

// The holes that a path may link to a hole o (the pivot) on one side of it
// across the axis: those whose link's credit t s²/(4 p) stays below what
// the caller can still take (the bound), and that no hole between them
// shadows. A hole b between o and a candidate c (across) shadows the link c
// – o where the path through b deducts at least as much: dA_b is at least
// what b's two links credit more than the one link,
//   c_cb + c_bo - c_co = t (s p_b - s_b p)² / (4 p (p - p_b) p_b)
// (s, p the candidate's offsets from o along and across, s_b, p_b the
// blocker's; s²/(4 p) is convex, the identity that of its two parts). That
// path spans the sections the link spans, and its two links give every
// value of the link (the best paths ending and starting at each hole take
// b in its place): a link that b shadows is never needed. The holes are
// looked at bin by bin away from o, within the band along the axis that the
// bound leaves; the search ends where every slope s / p the bound leaves
// is shadowed for every hole further away (each blocker shadows an
// interval of slopes that only widens with p).
class NeighbourSearch {
 public:
  NeighbourSearch(const AcrossHoles& h, double t) : h_(h), t_(t) {}

  // Calls visit(c, p, s) for each such hole c on the side dir (-1 before o
  // across, +1 after it), p = |x_c - x_o| and s = a_c - a_o; bound(k) gives
  // what the caller can still take from the holes up to rank k (dir -1) or
  // from rank k on (+1); it may shrink as visit runs. False where the scan
  // stopped after `allowance` units of work (none: no end), some holes not
  // looked at.
  template <class Bound, class Visit>
  bool scan(int o, int dir, const Bound& bound, const Visit& visit, long long allowance = -1) {
    const long long stop = allowance < 0 ? LLONG_MAX : work_ + allowance;
    blockers_.clear();
    const AcrossHoles& h = h_;
    const double xo = h.x[o], ao = h.a[o];
    const int bins = h.bins();
    // The search ends where the blockers shadow every slope; that is looked
    // at again where the holes lie half as far again, or twice as far
    // without a new blocker.
    double p_checked = 0.0;
    size_t blockers_checked = 0;
    // From the pivot's own bin away from it: every hole of a bin further on
    // lies further away across than those of the bins before.
    for (int b = h.bin[o]; b >= 0 && b < bins; b += dir) {
      if (++work_ > stop) return false;
      const int first = h.bin_start[b], last = h.bin_start[b + 1];
      if (first == last) continue;
      // The holes still to come: those of this bin and the bins further on.
      const int limit = dir < 0 ? std::min(h.bin_last[b], o - 1) : std::max(h.bin_first[b], o + 1);
      if (limit < 0 || limit >= static_cast<int>(h.x.size())) return true;
      double B = bound(limit);
      if (!(B > 0.0)) return true;
      const double p_near = std::max(dir < 0 ? xo - h.bin_hi[b] : h.bin_lo[b] - xo, 0.0);
      const double p_far = dir < 0 ? xo - h.bin_lo[b] : h.bin_hi[b] - xo;
      if (!Links_Across(p_far)) continue;
      if (p_near > 0.0 && p_near >= (blockers_.size() > blockers_checked ? 1.5 : 2.0) * p_checked) {
        if (shadowed(p_near, B)) return true;
        p_checked = p_near;
        blockers_checked = blockers_.size();
      }
      // The band along the axis of the credits below the bound (a hair
      // wider).
      const double band = std::sqrt(4.0 * B * p_far / t_) * (1.0 + 1e-9) + 1e-9 * (1.0 + std::fabs(ao));
      const auto begin = h.members_along.begin();
      const int from = static_cast<int>(std::lower_bound(begin + first, begin + last, ao - band) - begin);
      const int to = static_cast<int>(std::upper_bound(begin + from, begin + last, ao + band) - begin);
      work_ += kBandSearchWork + (to - from);
      for (int k = from; k < to; ++k) {
        if (work_ > stop) return false;
        const int c = h.members[k];
        const double p = dir < 0 ? xo - h.x[c] : h.x[c] - xo;
        if (!Links_Across(p)) continue;
        const double s = h.a[c] - ao;
        B = bound(limit);
        if (!(B > 0.0)) return true;
        if (t_ * s * s > 4.0 * p * B * (1.0 + 1e-9)) continue;
        if (shadows(p, s)) continue;
        blockers_.push_back({p, s, h.dA[c]});
        visit(c, p, s);
      }
    }
    return true;
  }

 private:
  struct Blocker {
    double p, s, dA;
  };
  // Whether a blocker shadows the candidate at p, s (a margin of a
  // billionth keeps every link the rounding might need).
  bool shadows(double p, double s) {
    for (const Blocker& b : blockers_) {
      ++work_;
      const double p_1 = p - b.p;
      if (!Links_Across(p_1)) continue;
      const double lever = s * b.p - b.s * p;
      if (t_ * lever * lever < 4.0 * b.dA * p_1 * b.p * p * (1.0 - 1e-9)) return true;
    }
    return false;
  }
  // Whether every hole at least p away is shadowed where its credit stays
  // below B: the slopes |s / p'| <= sqrt(4 B / (t p)) all within the
  // intervals of the blockers that link to any hole that far, |σ p_b - s_b|
  // < R with R² = 4 dA_b p_b (p - p_b) / (t p) (it grows with p).
  bool shadowed(double p, double B) {
    const double window = std::sqrt(4.0 * B / (t_ * p)) * (1.0 + 1e-9);
    work_ += 4 * static_cast<long long>(blockers_.size());
    intervals_.clear();
    for (const Blocker& b : blockers_) {
      if (!Links_Across(p - b.p)) continue;
      const double R = std::sqrt(4.0 * b.dA * b.p * (p - b.p) / (t_ * p) * (1.0 - 1e-9));
      intervals_.emplace_back((b.s - R) / b.p, (b.s + R) / b.p);
    }
    std::sort(intervals_.begin(), intervals_.end());
    double covered = -window;
    for (const auto& [from, to] : intervals_) {
      if (!(from < covered)) return false;
      covered = std::max(covered, to);
      if (covered > window) return true;
    }
    return false;
  }

  const AcrossHoles& h_;
  const double t_;
  long long work_ = 0;  // the work of the scans so far
  std::vector<Blocker> blockers_;
  std::vector<std::pair<double, double>> intervals_;
};

// The zig-zag path of the largest Σ dA - t Σ s²/(4 p) among those that
// cover each section (two or more holes, one in the section's line or
// before it along the axis and one in it or after it), where it deducts
// more than the straight section (deducted[k], its Σ dA); paths[k] empty
// where none does. Each covering path crosses the section between two
// holes that follow each other across the axis: it is the best path ending
// at the one (F), the link and the best path starting at the other (G).
// F and G are longest paths over the holes in the order across the axis;
// every link stamps its value on the sections from its one hole's line to
// the other's. Every section's best deducts at least its straight section
// and the best path through each of its holes, so only links that deduct
// more than the least of these are stamped; a path deducts at most the
// bound of Σ dA less its credit, so a link whose credit takes what that
// leaves over that least never is one; a link that a hole between shadows
// (NeighbourSearch) never gives a value that the two links through that
// hole do not give.
struct ZIG_ZAG_PATHS {
  std::vector<int> hole;                  // PlateHoles index of each rank across
  std::vector<int> prev, next;            // each rank's neighbours on its best paths (-1: none)
  std::vector<std::pair<int, int>> link;  // of each section the link of its path, {-1, -1} where none
  // The path through the link {q, r}: the best path ending at q, then the
  // best starting at r, as PlateHoles indexes in the order across.
  std::vector<int> path(std::pair<int, int> l) const {
    std::vector<int> out;
    for (int q = l.first; q >= 0; q = prev[q]) out.push_back(hole[q]);
    std::reverse(out.begin(), out.end());
    for (int r = l.second; r >= 0; r = next[r]) out.push_back(hole[r]);
    return out;
  }
};

// How a pass looks at the links of each hole: by the neighbour search, or
// by every pair of the hole and the holes before (or after) it. Both give
// the hole the same values: the pairs only add links that the search leaves
// out as not mattering. The checks' search (automatic) lets the neighbour
// search take for each hole at most the work that every pair takes for a
// hole on average, (n - 1) / 2 pairs of n holes (its units weigh about as
// much as a pair), and looks at every pair where it would take more; after
// such a hole it looks at every pair for the next 1, 3, 7, ... holes
// directly, each hole the search serves halving that again (holes far
// apart or along a curve leave the search few blockers to end on). A pass
// thus costs about what the search over every pair costs at most.
class PassEffort {
 public:
  PassEffort(ZIG_ZAG_SEARCH mode, int holes) : mode_(mode), allowance_(std::max(1, (holes - 1) / 2)) {}
  // The links of one hole: scan(allowance) runs the neighbour search (false
  // where it stopped at the allowance), reset() undoes what a stopped
  // search gave, every_pair() looks at every pair.
  template <class Scan, class Reset, class EveryPair>
  void hole(const Scan& scan, const Reset& reset, const EveryPair& every_pair) {
    if (mode_ == ZIG_ZAG_SEARCH::neighbours) {
      scan(-1);
      return;
    }
    if (mode_ == ZIG_ZAG_SEARCH::automatic && skip_ == 0) {
      if (scan(allowance_)) {
        backoff_ /= 2;
        return;
      }
      reset();
      backoff_ = std::min(2 * backoff_ + 1, kLongestBackoff);
      skip_ = backoff_ + 1;
    }
    if (skip_ > 0) --skip_;
    every_pair();
  }

 private:
  static constexpr long long kLongestBackoff = 1 << 20;
  const ZIG_ZAG_SEARCH mode_;
  const long long allowance_;
  long long backoff_ = 0, skip_ = 0;
};

void Zig_Zag_Paths(const PlateHoles& ph, int n_sections, const std::vector<double>& deducted, double t, double A,
                   ZIG_ZAG_SEARCH mode, ZIG_ZAG_PATHS* paths) {
  paths->link.assign(static_cast<size_t>(n_sections), {-1, -1});
  const int m = static_cast<int>(ph.index.size());
  if (m < 2 || n_sections == 0 || !(t > 0.0)) return;
  // A path governs a section only where it deducts more than the section by
  // kZigZagNoise of the gross area; no path deducts more than the bound of
  // Σ dA, nor more than the best path of all.
  const double least = *std::min_element(deducted.begin(), deducted.end());
  const double noise = kZigZagNoise * A;
  const double budget = ph.deduction_bound - least;
  if (!(budget > noise)) return;
  const AcrossHoles h = across_holes(ph);
  NeighbourSearch search(h, t);
  // The credit of a link of offsets s, p.
  auto credit = [&](double s, double p) { return t * Staggered_Credit(s, p); };
  // F[r]: the best path ending at r (from holes before it across), G[r]:
  // the best path starting at r; prev and next their neighbours (-1: none;
  // of equal ones the first across, so the search also looks at the links
  // that only equal the best found: kTieSlack).
  std::vector<double> F(m), G(m);
  std::vector<int> prev(m, -1), next(m, -1);
  // The largest F of the ranks up to k, and of G from rank k on: what a
  // link to the holes still to come can give at most.
  std::vector<double> F_upto(m), G_from(m);
  {
    PassEffort effort(mode, m);
    for (int r = 0; r < m; ++r) {
      double best = 0.0;
      auto visit = [&](int q, double p, double s) {
        const double v = F[q] - credit(s, p);
        if (v > best || (v == best && prev[r] >= 0 && q < prev[r])) {
          best = v;
          prev[r] = q;
        }
      };
      effort.hole(
          [&](long long allowance) {
            return search.scan(
                r, -1, [&](int k) { return F_upto[k] - best + kTieSlack * F_upto[k]; }, visit, allowance);
          },
          [&] {
            best = 0.0;
            prev[r] = -1;
          },
          [&] {
            for (int q = 0; q < r; ++q)
              if (Links_Across(h.x[r] - h.x[q])) visit(q, h.x[r] - h.x[q], h.a[q] - h.a[r]);
          });
      F[r] = h.dA[r] + best;
      F_upto[r] = std::max(F[r], r > 0 ? F_upto[r - 1] : 0.0);
    }
  }
  // The best path of all deducts no more than a section: none governs.
  if (!(F_upto[m - 1] > least + noise)) return;
  {
    PassEffort effort(mode, m);
    for (int q = m - 1; q >= 0; --q) {
      double best = 0.0;
      auto visit = [&](int r, double p, double s) {
        const double v = G[r] - credit(s, p);
        if (v > best || (v == best && next[q] >= 0 && r < next[q])) {
          best = v;
          next[q] = r;
        }
      };
      effort.hole(
          [&](long long allowance) {
            return search.scan(
                q, +1, [&](int k) { return G_from[k] - best + kTieSlack * G_from[k]; }, visit, allowance);
          },
          [&] {
            best = 0.0;
            next[q] = -1;
          },
          [&] {
            for (int r = q + 1; r < m; ++r)
              if (Links_Across(h.x[r] - h.x[q])) visit(r, h.x[r] - h.x[q], h.a[r] - h.a[q]);
          });
      G[q] = h.dA[q] + best;
      G_from[q] = std::max(G[q], q + 1 < m ? G_from[q + 1] : 0.0);
    }
  }
  // Each section's best path deducts at least its straight section and the
  // best path through each of its holes, F + G - dA, which the links of
  // that hole stamp on it: a link that deducts less than the least of these
  // (by more than the rounding of the two sums) governs no section.
  double least_link = HUGE_VAL;
  {
    std::vector<double> through(deducted);
    for (int r = 0; r < m; ++r) {
      double& v = through[static_cast<size_t>(h.section[r])];
      v = std::max(v, F[r] + G[r] - h.dA[r]);
    }
    least_link = *std::min_element(through.begin(), through.end());
    least_link -= kTieSlack * (std::fabs(least_link) + F_upto[m - 1] + G_from[0]);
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
  // Each hole's links to the holes before it, in their order across (of
  // equal values the first stamped stays).
  struct Link {
    int q;
    double v;
  };
  std::vector<Link> links;
  PassEffort effort(mode, m);
  for (int r = 0; r < m; ++r) {
    links.clear();
    auto visit = [&](int q, double p, double s) {
      const double v = F[q] + G[r] - credit(s, p);
      if (v > least_link) links.push_back({q, v});
    };
    // A link whose credit takes what the bound of Σ dA leaves over that
    // least deducts no more than it.
    effort.hole(
        [&](long long allowance) {
          return search.scan(
              r, -1, [&](int k) { return std::min(ph.deduction_bound - least_link, F_upto[k] + G[r] - least_link); },
              visit, allowance);
        },
        [&] { links.clear(); },
        [&] {
          for (int q = 0; q < r; ++q)
            if (Links_Across(h.x[r] - h.x[q])) visit(q, h.x[r] - h.x[q], h.a[q] - h.a[r]);
        });
    std::sort(links.begin(), links.end(), [](const Link& x, const Link& y) { return x.q < y.q; });
    for (const Link& l : links) {
      const int first = std::min(h.section[l.q], h.section[r]);
      const int last = std::max(h.section[l.q], h.section[r]) + 1;
      const int j = level[last - first];
      stamp(&blocks[j][first], l.v, l.q, r);
      stamp(&blocks[j][last - (1 << j)], l.v, l.q, r);
    }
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
    if (b.q >= 0 && b.v > deducted[k]) paths->link[static_cast<size_t>(k)] = {b.q, b.r};
  }
  paths->hole = h.hole;
  paths->prev = std::move(prev);
  paths->next = std::move(next);
}

// Each section of s that a zig-zag path undercuts takes the path: its area
// A - Σ dA + t Σ s²/(4 p), and its second moment with each of its holes a
// full strip (on the safe side: the rule gives the area alone); the weakest
// section again where one changed.
void zig_zag_sections(MEMBER_SECTIONS* s, PlateHoles* holes, double t, double h, ZIG_ZAG_SEARCH search) {
  const PlateHoles& ph = *holes;
  const size_t n = s->sections.size();
  std::vector<double> deducted(n);
  // Each hole stands in the section of its line (the places along the axis
  // of one line differ in their last digits where the member is turned).
  std::vector<int> section_of_rank(s->order.size());
  for (size_t k = 0; k < n; ++k) {
    deducted[k] = s->A - s->sections[k].A_n;
    for (int i = s->sections[k].begin; i < s->sections[k].end; ++i)
      section_of_rank[static_cast<size_t>(i)] = static_cast<int>(k);
  }
  holes->section.resize(ph.rank.size());
  for (size_t i = 0; i < ph.rank.size(); ++i) holes->section[i] = section_of_rank[static_cast<size_t>(ph.rank[i])];
  ZIG_ZAG_PATHS paths;
  Zig_Zag_Paths(ph, static_cast<int>(n), deducted, t, s->A, search, &paths);
  // The figures of each path, worked out once for the sections that share
  // it (by its link).
  std::map<std::pair<int, int>, NET_SECTION> figures;
  bool changed = false;
  for (size_t k = 0; k < n; ++k) {
    const std::pair<int, int> link = paths.link[k];
    if (link.first < 0) continue;
    auto [it, fresh] = figures.try_emplace(link);
    NET_SECTION& f = it->second;
    if (fresh) {
      const std::vector<int> path = paths.path(link);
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
      f.s = SHARED_VALUES<double>(std::move(pitches));
      f.p = SHARED_VALUES<double>(std::move(spacings));
      f.A_n = s->A - sum_dA + t * sum_credit;
      double A = s->A, I = s->I, e = 0.0, S = 0.0;
      for (int r : path)
        Section_Add_Strip(&I, &e, &S, &A, ph.across[r] - ph.w[r] / 2.0, ph.across[r] + ph.w[r] / 2.0, ph.dA[r], 0.0);
      f.I_n = I;
      f.e = std::fabs(e) < kCentroidNoise ? 0.0 : e;
      f.W_n = h > 0.0 ? 2.0 * I / (h + 2.0 * std::fabs(f.e)) : 0.0;
      f.holes = static_cast<int>(path.size());
      std::vector<int> points;
      for (int r : path) points.push_back(ph.index[r]);
      f.path = SHARED_VALUES<int>(std::move(points));
      f.sum_d0 = sum_dA / t;
      f.sum_s2_4p = sum_credit;
    }
    NET_SECTION& sec = s->sections[k];
    if (f.holes < 2 || !(f.A_n < sec.A_n - kZigZagNoise * s->A)) continue;
    sec.zigzag = true;
    sec.A_n = f.A_n;
    sec.I_n = f.I_n;
    sec.e = f.e;
    sec.W_n = f.W_n;
    sec.holes = f.holes;
    sec.path = f.path;
    sec.sum_d0 = f.sum_d0;
    sec.sum_s2_4p = f.sum_s2_4p;
    sec.s = f.s;
    sec.p = f.p;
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
                                    double axis_deg, double t, double h, ZIG_ZAG_SEARCH search) {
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
  PlateHoles ph = plate ? plate_holes(s, points, holes, f) : PlateHoles{};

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
  if (plate) zig_zag_sections(&s, &ph, t, h, search);
  return s;
}

namespace {

// Equal in value (QPointF compares fuzzily; a value that is not a number equals none).
bool Same_Point(const QPointF& a, const QPointF& b) { return a.x() == b.x() && a.y() == b.y(); }
}  // namespace

std::shared_ptr<const MEMBER_SECTIONS> MEMBER_SECTIONS_KEPT::get(const std::vector<QPointF>& points,
                                                                 const std::vector<MEMBER_HOLE>& holes, double axis_deg,
                                                                 double t, double h) {
  const bool same = sections_ && axis_deg == axis_deg_ && t == t_ && h == h_ &&
                    std::equal(points.begin(), points.end(), points_.begin(), points_.end(), Same_Point) &&
                    holes == holes_;
  if (same) return sections_;
  sections_ = std::make_shared<const MEMBER_SECTIONS>(Member_Net_Sections(points, holes, axis_deg, t, h));
  points_ = points;
  holes_ = holes;
  axis_deg_ = axis_deg;
  t_ = t;
  h_ = h;
  return sections_;
}

void Weakest_Net_Section(const MEMBER_SECTIONS& s, double* A_n, double* I_n, double* W_n) {
  double A = s.A, I = s.I, W = s.W;
  if (s.weakest >= 0) {
    const NET_SECTION& weakest = s.sections[static_cast<size_t>(s.weakest)];
    A = weakest.A_n;
    I = weakest.I_n;
    W = weakest.W_n;
  }
  if (A_n) *A_n = A;
  if (I_n) *I_n = I;
  if (W_n) *W_n = W;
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
