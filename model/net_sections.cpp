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

}  // namespace

MEMBER_SECTIONS Member_Net_Sections(const std::vector<QPointF>& points, const std::vector<MEMBER_HOLE>& holes,
                                    double axis_deg, double t, double h) {
  MEMBER_SECTIONS s;
  s.A = t * h;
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
