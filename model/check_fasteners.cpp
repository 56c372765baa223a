#include "check_fasteners.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "angles.h"
#include "bramid_2_data.h"
#include "check_shared.h"
#include "holzgueten.h"
#include "vm_checks.h"
#include "vm_nef.h"

namespace {

// k_mod of the joint in one load combination, EN 1995-1-1 (2.6): the root of
// the two members' k_mod that the calculation takes (Member_K_Mod), with the
// load table's value as the given one (the class "frei"). A steel or
// aluminium plate takes the value of the timber member it joins (a
// steel-to-timber joint has the k_mod of its timber). A member that has
// none is refused before (material_refusal); the load distribution of a
// given arrangement (check_nachweise_prepared) designs it with the load
// table's value.
double joint_k_mod(const BRAMID_2_INPUT& in, int kled, double table_k_mod) {
  const MEMBER_K_MOD sh = Member_K_Mod(in, SH_LINKS, kled), mh = Member_K_Mod(in, MH_LINKS, kled);
  const auto taken = [table_k_mod](const MEMBER_K_MOD& m) {
    return m.source == K_MOD_SOURCE::MEMBER ? m.factor : table_k_mod;
  };
  double k_sh = taken(sh), k_mh = taken(mh);
  if (sh.source == K_MOD_SOURCE::PLATE) k_sh = k_mh;
  if (mh.source == K_MOD_SOURCE::PLATE) k_mh = k_sh;
  return std::sqrt(k_sh * k_mh);
}

}  // namespace

double Load_Table_K_Mod(const BRAMID_2_INPUT& in, const KNOTEN_SCHNITTGROESSEN& last) {
  const NODE_BAR* s = last.staebe;
  for (int end = 0; end < kStaebe; ++end)
    if (s[end].vorhanden && !Is_Metal_Plate(end < MH_LINKS ? in.holzart_sh : in.holzart_mh)) return s[end].k_mod;
  for (int end = 0; end < kStaebe; ++end)
    if (s[end].vorhanden) return s[end].k_mod;
  return s[0].k_mod;
}

double Combination_K_Mod(const BRAMID_2_INPUT& in, const KNOTEN_SCHNITTGROESSEN& last) {
  return joint_k_mod(in, last.kled, Load_Table_K_Mod(in, last));
}

namespace {

// The effective number of a row of n fasteners at the mean spacing a along
// the row, for the force component along the row (EN 1995-1-1, 8.1.2(4),
// (5)): dowels, bolts and screws above 6 mm eq. (8.34), nails, staples and
// small screws n^k_ef (8.3.1.1(8)), connectors eq. (8.71). It does not
// depend on the force's angle: the component across the row takes n_ef = n
// (eq. (8.35)), which |F|/R covers, and the interpolation to n over the
// angle (8.5.1.1(4)) belongs to the whole force, not to its component along
// the row (taken with the component it would count the angle twice).
double effective_number(const VM_CALC_PARAM& p, int n, double a) {
  if (Is_Connector(p.type)) return Effective_Number_Connectors(n, 0.0);
  if (Is_Dowel_Or_Bolt(p.type) || (Is_Screw(p.type) && p.d > 6.0)) return Effective_Number_Dowels_Along(p.d, n, a);
  if (Is_Nail_Staple_Or_Screw(p.type)) return Effective_Number_Nails_Along(p.d, p.predrilled, n, a);
  return 1.0;
}

// The effective number of the bolts of a row of toothed-plate connectors:
// the bolts' own, EN 1995-1-1 eq. (8.34) with the bolt diameter, for the
// force component along the row as above (the connectors' eq. (8.71) holds
// for the connector part alone); 0 for every other fastener.
double effective_number_bolt(const VM_CALC_PARAM& p, int n, double a) {
  return Is_Toothed_Plate(p.type) ? Effective_Number_Dowels_Along(p.bolt_d, n, a) : 0.0;
}

// Utilisations of one fastener (Fastener_Utilisation) under the force of
// magnitude F with the components F_A, F_C, with cos δ and sin δ; e holds R,
// and of a toothed-plate connector R_bolt and the bolts' n_ef.
int utilisation(double F, double F_A, double F_C, const VM_POSITION& position, const VM_ERGEBNIS& e, double cos_delta,
                double sin_delta, double* u_F_out, double* u_row_out) {
  const double R = e.R;
  double u_F = 0.0, u_row = 0.0;
  bool ok = R > 0.0 && std::isfinite(R);
  if (ok) {
    u_F = F / R;
    const double u_2 = position.n_reihe_2 * std::fabs(F_A) / Row_Capacity(position.n_ef_2, R, e.n_ef_bolt_2, e.R_bolt);
    const double u_1 = position.n_reihe_1 * (std::fabs(cos_delta * F_A) + std::fabs(sin_delta * F_C)) /
                       Row_Capacity(position.n_ef_1, R, e.n_ef_bolt_1, e.R_bolt);
    u_row = std::max(u_2, u_1);
    // A utilisation that is not a number verifies nothing.
    ok = std::isfinite(u_F) && std::isfinite(u_row);
  }
  if (!ok) {
    *u_F_out = *u_row_out = kNotVerifiableUtilisation;
    return 0;
  }
  *u_F_out = u_F;
  *u_row_out = u_row;
  return 1;
}

// The positions sorted by their cross coordinate y' once, so that the row of
// each position (the positions whose y' lies within its tolerance of its own)
// is one band of that order, found by bisection, and the least and largest
// x' of the band come from tables of the least and largest x' of every run of
// 2^k positions of the order: a search over all rows in O(n log n), not
// O(n²). A position whose y' is not finite lies in no other position's row
// (no difference with it lies within a tolerance).
class ROW_BANDS {
 public:
  ROW_BANDS(const std::vector<double>& xr, const std::vector<double>& yr) : xr_(xr), yr_(yr) {
    for (int i = 0; i < static_cast<int>(yr.size()); ++i)
      if (std::isfinite(yr[i])) order_.push_back(i);
    std::sort(order_.begin(), order_.end(), [&yr](int a, int b) { return yr[a] < yr[b]; });
    const size_t m = order_.size();
    std::vector<double> lo(m), hi(m);
    for (size_t k = 0; k < m; ++k) lo[k] = hi[k] = xr[order_[k]];
    least_.push_back(lo);
    largest_.push_back(hi);
    for (size_t w = 1; 2 * w <= m; w *= 2) {
      const std::vector<double>& l = least_.back();
      const std::vector<double>& h = largest_.back();
      std::vector<double> l2(m - 2 * w + 1), h2(m - 2 * w + 1);
      for (size_t k = 0; k + 2 * w <= m; ++k) {
        l2[k] = std::min(l[k], l[k + w]);
        h2[k] = std::max(h[k], h[k + w]);
      }
      least_.push_back(std::move(l2));
      largest_.push_back(std::move(h2));
    }
  }
  // The row of position i: its count (i included) and the least and largest
  // x' of its positions, each as the plain search over all positions gives
  // it (std::min and std::max from x'_i on: an equal value keeps x'_i's).
  struct BAND {
    int count = 1;
    double lo = 0.0, hi = 0.0;
  };
  BAND band(int i, double tolerance) const {
    BAND b;
    b.lo = b.hi = xr_[i];
    const double y = yr_[i];
    if (!(std::fabs(y - y) < tolerance)) return b;
    // |y - y'| < tolerance holds for one band of y' about y (a rounded
    // difference grows with the distance).
    const auto in_row = [&](int k) { return std::fabs(y - yr_[k]) < tolerance; };
    const auto first =
        std::partition_point(order_.begin(), order_.end(), [&](int k) { return yr_[k] < y && !in_row(k); });
    const auto last = std::partition_point(first, order_.end(), [&](int k) { return yr_[k] <= y || in_row(k); });
    const size_t from = static_cast<size_t>(first - order_.begin()), to = static_cast<size_t>(last - order_.begin());
    b.count = static_cast<int>(to - from);
    size_t k = 0;
    while ((size_t{2} << k) <= to - from) ++k;
    const size_t w = size_t{1} << k;
    b.lo = std::min(b.lo, std::min(least_[k][from], least_[k][to - w]));
    b.hi = std::max(b.hi, std::max(largest_[k][from], largest_[k][to - w]));
    return b;
  }

 private:
  const std::vector<double>& xr_;
  const std::vector<double>& yr_;
  std::vector<int> order_;
  std::vector<std::vector<double>> least_, largest_;
};

}  // namespace

void cal_vm_schwerpunkt(VM_GRUPPE* g, double angle_deg) {
  if (g == nullptr) return;
  double sw = 0.0, sxw = 0.0, syw = 0.0;
  g->sum_x2 = g->sum_y2 = g->sum_abs_x = 0.0;
  for (VM_POSITION& p : g->positionen) {
    p.gewicht = 1.0;
    const double x = p.pos[0], y = p.pos[1];
    sw += p.gewicht;
    sxw += x * p.gewicht;
    syw += y * p.gewicht;
    g->sum_abs_x += std::fabs(x);
    g->sum_x2 += x * x;
    g->sum_y2 += y * y;
  }
  if (std::fabs(sw) < 1e-7) return;

  g->x_s = sxw / sw;
  g->y_s = syw / sw;
  double ip = 0.0;
  for (VM_POSITION& p : g->positionen) {
    const double dx = g->x_s - p.pos[0], dy = g->y_s - p.pos[1];
    p.r_schwerpunkt = std::sqrt(dx * dx + dy * dy);
    p.winkel_schwerpunkt = std::atan2(dy, dx);
    ip += p.r_schwerpunkt * p.r_schwerpunkt;
  }
  g->I_p = ip;
  g->r_s = std::sqrt(g->x_s * g->x_s + g->y_s * g->y_s);
  if (g->x_s > 0) g->r_s = -g->r_s;
  g->phi_s = Degrees_From_Radians(std::atan2(g->y_s, -g->x_s)) - angle_deg;
  g->e_y = g->e_x = g->k_s = 0.0;

  // k_s in the frame of the grid (positions mapped through the inverse of
  // the grid's transformation).
  const QMatrix& m = g->matrix;
  const double det = m.m11() * m.m22() - m.m12() * m.m21();
  if (std::fabs(det) > 1e-12) {
    auto map = [&](double x, double y, double* X, double* Y) {
      const double u = x - m.dx(), v = y - m.dy();
      *X = (m.m22() * u - m.m21() * v) / det;
      *Y = (-m.m12() * u + m.m11() * v) / det;
    };
    double Xs, Ys;
    map(g->x_s, g->y_s, &Xs, &Ys);
    double num = 0.0, den = 0.0;
    for (const VM_POSITION& p : g->positionen) {
      double X, Y;
      map(p.pos[0], p.pos[1], &X, &Y);
      num += std::fabs(Xs - X);
      den += (Xs - X) * (Xs - X) + (Ys - Y) * (Ys - Y);
    }
    if (std::fabs(den) > 1e-7) g->k_s = num / den;
  }
}

GROUP_ECCENTRICITY Group_Eccentricity(double x_s, double y_s, double size, double phi_deg) {
  // The centroid along A and C: a_s = x_s cos φ + y_s sin φ, c_s = -x_s sin φ
  // + y_s cos φ. The moment of (F_a, F_c) at the centroid about the node is
  // a_s·F_c - c_s·F_a = F_a·e_x + F_c·e_y with e_x = -c_s, e_y = a_s. A
  // centroid at the node gives +0 in both, so that M' = M - (F_a·0 + F_c·0)
  // is M to the bit, as for a group without eccentricity; so does one that
  // the rounding of the sums leaves off the node of a layout symmetric about
  // it (circles: 1e-14 mm), within 1e-9 of the group's size.
  GROUP_ECCENTRICITY e;
  if (!(std::hypot(x_s, y_s) > 1e-9 * size)) return e;
  const double phi = Radians_From_Degrees(phi_deg), c = std::cos(phi), s = std::sin(phi);
  e.e_x = -(-x_s * s + y_s * c);
  e.e_y = x_s * c + y_s * s;
  return e;
}

QPointF Group_Load_Point(const VM_LASTFALL& lf) {
  if (lf.e_x == 0.0 && lf.e_y == 0.0) return QPointF(lf.x_s, lf.y_s);
  return QPointF(0.0, 0.0);
}

VM_LASTFALL Load_Distribution(const VM_GRUPPE& g, double F_a, double M, double F_c, double k_mod, double phi_deg) {
  const int n = static_cast<int>(g.positionen.size());
  // The load acts at the node, the fasteners turn about their centroid: M'
  // = M - (F_a·e_x + F_c·e_y) with the centroid's offset from the node (the
  // group's own e_x, e_y, kept 0, add to it).
  const double size = n > 0 && g.I_p > 0.0 ? std::sqrt(g.I_p / n) : 0.0;
  const GROUP_ECCENTRICITY e = Group_Eccentricity(g.x_s, g.y_s, size, phi_deg);
  const double e_x = g.e_x + e.e_x, e_y = g.e_y + e.e_y;
  VM_LASTFALL lf(n, g.I_p, g.x_s, g.y_s, g.r_s, e_y, e_x, g.phi_s, F_a, M, F_c, k_mod);
  lf.M_strich = M - (F_a * e_x + F_c * e_y);
  lf.M_exzentrisch = F_a * e_x + F_c * e_y;
  lf.phi = phi_deg;
  return lf;
}

void cal_vm_kraefte(VM_GRUPPE* g, double F_a, double M, double F_c, double k_mod, double phi_deg) {
  if (g == nullptr) return;
  g->lastfaelle.append(Load_Distribution(*g, F_a, M, F_c, k_mod, phi_deg));
}

const VM_LASTFALL* Other_Group_Load(const VM_GRUPPE& g, int i) {
  if (i < 0 || i >= g.andere_lastfaelle.size() || g.andere_lastfaelle[i].gruppe < 0) return nullptr;
  return &g.andere_lastfaelle[i];
}

VM_KRAFT Fastener_Force(const VM_LASTFALL& lf, const VM_POSITION& position) {
  VM_KRAFT k;
  const bool shares = lf.n > 1 && lf.I_p > 0.0;
  k.cal(lf.F_a, lf.M_strich, lf.F_c, position, lf.n, lf.x_s, lf.y_s, shares ? lf.I_p : 0.0, lf.phi);
  return k;
}

void VM_FORCES::find_levers(const VM_LASTFALL& lf, const QList<VM_POSITION>& positions) {
  const double c = std::cos(Radians_From_Degrees(lf.phi)), s = std::sin(Radians_From_Degrees(lf.phi));
  levers_.resize(static_cast<size_t>(positions.size()));
  for (int j = 0; j < positions.size(); ++j)
    levers_[static_cast<size_t>(j)] = Fastener_Lever(positions[j], lf.x_s, lf.y_s, c, s);
  phi_ = lf.phi;
  x_s_ = lf.x_s;
  y_s_ = lf.y_s;
  valid_ = true;
}

void VM_FORCES::direction(const VM_LASTFALL& lf, double* c, double* s) {
  if (!(have_direction_ && lf.phi == direction_phi_ && std::signbit(lf.phi) == std::signbit(direction_phi_))) {
    const double phi = Radians_From_Degrees(lf.phi);
    direction_c_ = std::cos(phi);
    direction_s_ = std::sin(phi);
    direction_phi_ = lf.phi;
    have_direction_ = true;
  }
  *c = direction_c_;
  *s = direction_s_;
}

int VM_FORCES::components(const VM_LASTFALL& lf, const QList<VM_POSITION>& positions, std::vector<double>* F_A,
                          std::vector<double>* F_C) {
  const int n = std::max(0, std::min(static_cast<int>(positions.size()), lf.n));
  F_A->resize(static_cast<size_t>(n));
  F_C->resize(static_cast<size_t>(n));
  double* A = F_A->data();
  double* C = F_C->data();
  // Fastener_Shares for every fastener: the shares of the forces are the
  // same for all, the moment's (-ΔC·M'/I_p, ΔA·M'/I_p) in this order of
  // operations; without a moment share 0 is added, as there.
  const bool shares = lf.n > 1 && lf.I_p > 0.0;
  const double F_a_n = lf.n > 1 ? lf.F_a / lf.n : lf.F_a, F_c_n = lf.n > 1 ? lf.F_c / lf.n : lf.F_c;
  if (!shares) {
    for (int j = 0; j < n; ++j) {
      A[j] = F_a_n + 0.0;
      C[j] = F_c_n + 0.0;
    }
    return n;
  }
  const VM_HEBEL* h = levers(lf, positions).data();
  const double M = lf.M_strich, ip = lf.I_p;
  for (int j = 0; j < n; ++j) {
    A[j] = F_a_n + -h[j].dC * M / ip;
    C[j] = F_c_n + h[j].dA * M / ip;
  }
  return n;
}

double max_vm_kraft(VM_GRUPPE* g, double M, double F, int, double angle_deg) {
  if (g == nullptr) return 0.0;
  if (g->I_p < 0.0) cal_vm_schwerpunkt(g, angle_deg);
  const double den = g->sum_x2 + g->sum_y2;
  const double moment = den > 0.0 ? 0.5 * std::fabs(M) * g->sum_abs_x / den : 0.0;
  return 0.5 * std::fabs(F) + moment;
}

void cal_vm_reihen(QList<VM_POSITION>* positionen, const double* tolerance, double angle_1_deg, double angle_2_deg) {
  if (positionen == nullptr) return;
  const int n = static_cast<int>(positionen->size());
  std::vector<double> xr(n), yr(n);
  for (int dir = 0; dir < 2; ++dir) {
    const double a = Radians_From_Degrees(dir == 0 ? angle_1_deg : angle_2_deg);
    const double c = std::cos(a), s = std::sin(a);
    for (int i = 0; i < n; ++i) {
      const VM_POSITION& p = (*positionen)[i];
      xr[i] = p.pos[0] * c - p.pos[1] * s;
      yr[i] = p.pos[0] * s + p.pos[1] * c;
    }
    const ROW_BANDS bands(xr, yr);
    for (int i = 0; i < n; ++i) {
      // The row of position i: every position whose y' lies less than the
      // tolerance from its own (i itself when the tolerance is above 0).
      const ROW_BANDS::BAND row = bands.band(i, tolerance != nullptr ? tolerance[i] : 0.0);
      VM_POSITION& p = (*positionen)[i];
      const int count = std::max(1, row.count);
      (dir == 0 ? p.n_reihe_1 : p.n_reihe_2) = count;
      if (count > 1) (dir == 0 ? p.a_reihe_1 : p.a_reihe_2) = (row.hi - row.lo) / (count - 1);
    }
  }
}

double cal_nef_1(const VM_CALC_PARAM& param, VM_POSITION* position, double) {
  if (position == nullptr) return 1.0;
  position->n_ef_1 = effective_number(param, position->n_reihe_1, position->a_reihe_1);
  return position->n_ef_1;
}

double cal_nef_2(const VM_CALC_PARAM& param, VM_POSITION* position, double) {
  if (position == nullptr) return 1.0;
  position->n_ef_2 = effective_number(param, position->n_reihe_2, position->a_reihe_2);
  return position->n_ef_2;
}

double Combination_Demand(const VM_LASTFALL_ERGEBNIS& r) {
  return r.nicht_nachweisbar > 0 ? kNotVerifiable : r.max_ausnutzung;
}

int Fastener_Utilisation(const VM_KRAFT& kraft, const VM_POSITION& position, double R, double delta, VM_ERGEBNIS* e) {
  if (e == nullptr) return 0;
  VM_ERGEBNIS with_R = *e;
  with_R.R = R;
  return utilisation(kraft.F, kraft.F_A, kraft.F_C, position, with_R, std::cos(delta), std::sin(delta),
                     &e->ausnutzung_F, &e->ausnutzung_reihe);
}

namespace {

// The pair designed last in a combination (the check makes its design once
// more at the end).
struct LAST_PAIR {
  int j = -1;
  double alfa_1 = 0.0, winkel = 0.0;
};

// The fasteners of one combination under one load, as the fastener check
// designs them. What is the same for every combination of a check is worked
// out once: cos δ and sin δ, the fasteners' levers about the centroid (the
// direction A is the same for all), and of each position the effective
// numbers of its two rows and its share of the shear planes (from its
// fastener's record at its first design). The rows of the positions are
// those the check found (cal_vm_reihen).
class FASTENER_PASS {
 public:
  // keep_in_positions: the positions keep their effective numbers (the
  // check); a pass that works a combination out again leaves them.
  FASTENER_PASS(BRAMID_2_DATA* data, const VM_CHECK_DESIGN& design, bool keep_in_positions)
      : data_(data),
        design_(design),
        keep_(keep_in_positions),
        positionen_(data->vm_gruppe.positionen),
        n_(static_cast<int>(positionen_.size())),
        shear_factor_(data->input.schnittig == 2 ? 2.0 : 1.0),
        delta_(Radians_From_Degrees(data->input.alfa_mh - data->input.alfa_sh)),
        cos_delta_(std::cos(delta_)),
        sin_delta_(std::sin(delta_)),
        forces_(n_),
        work_(static_cast<size_t>(n_)),
        places_(static_cast<size_t>(n_)) {
    // The positions in place (the list is not shared while the check runs).
    for (int j = 0; j < n_; ++j) places_[static_cast<size_t>(j)] = &positionen_[j];
  }

  // Every fastener under the load lf with k_mod: their results into
  // results, whether each could be verified into verified, and into lfe
  // the combination's number of fasteners, its largest utilisation and
  // governing fastener (ties to the later one), its k_mod and its count of
  // fasteners not verifiable; the pair designed last into *pair.
  void run(const VM_LASTFALL& lf, double k_mod, VM_LASTFALL_ERGEBNIS* lfe, std::vector<VM_ERGEBNIS>* results,
           std::vector<char>* verified, LAST_PAIR* pair) {
    lfe->max_ausnutzung = 0.0;
    lfe->massgebend = -1;
    lfe->k_mod = k_mod;
    lfe->nicht_nachweisbar = 0;
    // The fasteners' forces in this load (their components; each one's
    // magnitude and angles in a pass of their own, so that the angles do
    // not wait for the designs).
    const int n_here = forces_.components(lf, positionen_, &F_A_, &F_C_);
    lfe->n_vm = n_here;
    results->resize(static_cast<size_t>(n_here));
    verified->assign(static_cast<size_t>(n_here), 0);
    magnitude_.resize(static_cast<size_t>(n_here));
    angle_.resize(static_cast<size_t>(n_here));
    angle_1_.resize(static_cast<size_t>(n_here));
    for (int j = 0; j < n_here; ++j) {
      const size_t k = static_cast<size_t>(j);
      magnitude_[k] = Fastener_Magnitude(F_A_[k], F_C_[k]);
      angle_[k] = Fastener_Angle(F_A_[k], F_C_[k]);
      angle_1_[k] = Normalised_Alpha_1(angle_[k], delta_);
    }
    for (int j = 0; j < n_here; ++j) {
      const size_t k = static_cast<size_t>(j);
      VM_ERGEBNIS& e = (*results)[k];
      e = one(j, angle_1_[k], angle_[k], k_mod, pair);
      if (utilisation(magnitude_[k], F_A_[k], F_C_[k], *places_[k], e, cos_delta_, sin_delta_, &e.ausnutzung_F,
                      &e.ausnutzung_reihe)) {
        (*verified)[k] = 1;
        const double u = e.ausnutzung();
        if (u >= lfe->max_ausnutzung) {
          lfe->max_ausnutzung = u;
          lfe->massgebend = j;
        }
      }
      if (!(e.ausnutzung() < kNotVerifiableUtilisation)) ++lfe->nicht_nachweisbar;
    }
  }

  // The record of the fastener designed last (null before any design).
  const VM_CALC_PARAM* last_param() const { return last_param_; }

 private:
  // What each position keeps for every combination.
  struct POSITION_WORK {
    bool have_nef = false;
    double nef_1 = 1.0, nef_2 = 1.0;
    double bolt_1 = 0.0, bolt_2 = 0.0;  // the bolts of toothed-plate connectors
    double base = 1.0;                  // share of the shear planes (single-shear nails from alternate sides)
    bool connector = false;
  };

  // Fastener j designed for the angles alfa_1 and winkel (radians) and
  // k_mod: its result, all but the utilisations.
  VM_ERGEBNIS one(int j, double alfa_1, double winkel, double k_mod, LAST_PAIR* pair) {
    VM_POSITION& position = *places_[static_cast<size_t>(j)];
    POSITION_WORK& w = work_[static_cast<size_t>(j)];
    VM_ERGEBNIS e;
    const VM_CALC_PARAM* param = nullptr;
    VM_LOAD_DESIGN d;
    if (design_.design != nullptr)
      d = design_.design(design_.context, position, alfa_1, winkel, k_mod, &param);
    else
      d.code = -1;
    e.code = d.code;
    static const VM_CALC_PARAM kNoRecord{};
    if (param == nullptr) param = &kNoRecord;
    last_param_ = param;
    *pair = {j, alfa_1, winkel};

    if (!w.have_nef) {
      w.nef_1 = effective_number(*param, position.n_reihe_1, position.a_reihe_1);
      w.nef_2 = effective_number(*param, position.n_reihe_2, position.a_reihe_2);
      w.bolt_1 = effective_number_bolt(*param, position.n_reihe_1, position.a_reihe_1);
      w.bolt_2 = effective_number_bolt(*param, position.n_reihe_2, position.a_reihe_2);
      const int seitig = position.maske != nullptr ? position.maske->vm_seitig : 1;
      w.base = param->n_shear == 1 && Is_Nail_Staple_Or_Screw(param->type) && seitig != 1 && data_->input.schnittig == 2
                   ? 0.5
                   : 1.0;
      w.connector = Is_Connector(param->type) != 0;
      w.have_nef = true;
      // The position keeps its effective numbers (the same in every load).
      if (keep_) {
        position.n_ef_1 = w.nef_1;
        position.n_ef_2 = w.nef_2;
      }
    }
    const double base = w.base;
    if (e.code == 0) {
      double F_Rk = d.F_Rk, F_Rd = d.F_Rd, F_bolt = d.F_v_Rd;
      if (data_->input.anordnung == 4) {
        F_Rk *= 0.85;
        F_Rd *= 0.85;
        F_bolt *= 0.85;
      }
      // The capacity of the fastener with its connector part; of a
      // connector, the bolt's part beside it.
      e.R = F_Rd * base * shear_factor_;
      e.R_k = F_Rk * base * shear_factor_;
      e.R_bolt = w.bolt_1 > 0.0 ? F_bolt * base * shear_factor_ : 0.0;
    } else {
      // A design that failed gives no capacity: the fastener cannot be verified.
      e.R = e.R_k = 0.0;
    }
    e.mode = param->method == 2 ? d.mode_d : d.mode_k;

    e.n_ef_1 = w.nef_1;
    e.n_ef_2 = w.nef_2;
    if (w.bolt_1 > 0.0) {
      e.n_ef_bolt_1 = w.bolt_1;
      e.n_ef_bolt_2 = w.bolt_2;
    }
    // A row longer than the effective-number rule reaches (connectors,
    // eq. (8.71)) has no n_ef: the fastener cannot be verified, and its
    // code says why unless the design itself failed.
    if (w.connector && std::max(position.n_reihe_1, position.n_reihe_2) > CONNECTORS_IN_ROW_MAX) {
      if (e.code == 0) e.code = NEF_UNDEFINED_CODE;
      e.R = e.R_k = 0.0;
    }
    return e;
  }

  BRAMID_2_DATA* data_;
  const VM_CHECK_DESIGN& design_;
  const bool keep_;
  QList<VM_POSITION>& positionen_;
  const int n_;
  const double shear_factor_;
  const double delta_, cos_delta_, sin_delta_;
  VM_FORCES forces_;
  std::vector<POSITION_WORK> work_;
  std::vector<VM_POSITION*> places_;
  std::vector<double> F_A_, F_C_, magnitude_, angle_, angle_1_;
  const VM_CALC_PARAM* last_param_ = nullptr;
};

// Keeps fastener j of combination i once for each code it could not be
// verified with (codes[j]: the codes kept so far).
void keep_not_verifiable(BRAMID_2_DATA* data, std::vector<std::vector<int>>* codes, int i, int j, int code) {
  std::vector<int>& kept = (*codes)[static_cast<size_t>(j)];
  if (std::find(kept.begin(), kept.end(), code) != kept.end()) return;
  kept.push_back(code);
  data->vm_nicht_nachweisbar.append({i, j, code});
}

}  // namespace

int Fastener_Check_Run(BRAMID_2_DATA* data, const VM_CHECK_DESIGN& design) {
  if (data == nullptr) return 0;
  data->check_count += 1;
  data->vm_massgebend.ausnutzung = 0.0;
  data->vm_nicht_nachweisbar.clear();
  QVector<VM_LASTFALL_ERGEBNIS>& results = data->vm_ergebnisse;
  const BRAMID_2_INPUT& in = data->input;

  // Rows along the side member's grain (direction 1) and along the middle
  // member's grain (direction 2).
  QList<VM_POSITION>& positionen = data->vm_gruppe.positionen;
  const int n = static_cast<int>(positionen.size());
  std::vector<double> tolerance(n, 0.0);
  for (int j = 0; j < n; ++j)
    tolerance[j] = design.row_tolerance != nullptr ? design.row_tolerance(design.context, positionen[j]) : 0.0;
  cal_vm_reihen(&positionen, tolerance.data(), -in.alfa_sh, -in.alfa_mh);

  FASTENER_PASS pass(data, design, true);
  const int n_lf = std::min(static_cast<int>(data->vm_gruppe.lastfaelle.size()), static_cast<int>(data->lasten.size()));
  results.resize(n_lf);
  // The pair designed last (its design is made once more at the end).
  int last_i = -1;
  LAST_PAIR last_pair;
  double last_k_mod = 0.0;

  // The fasteners' results of one combination under either load; only the
  // governing values of each combination are kept.
  std::vector<VM_ERGEBNIS> chosen, other;
  std::vector<char> verified, other_verified, other_governs(n_lf, 0);
  std::vector<std::vector<int>> codes(static_cast<size_t>(n));
  VM_LASTFALL_ERGEBNIS other_result;
  for (int i = 0; i < n_lf; ++i) {
    const KNOTEN_SCHNITTGROESSEN& last = data->lasten[i];
    VM_LASTFALL_ERGEBNIS& lfe = results[i];
    const double k_mod = joint_k_mod(in, last.kled, data->vm_gruppe.lastfaelle[i].k_mod);
    LAST_PAIR pair;
    pass.run(data->vm_gruppe.lastfaelle[i], k_mod, &lfe, &chosen, &verified, &pair);
    lfe.ausnutzung_andere = -1.0;
    // A node not in equilibrium: the fasteners are designed for the load of
    // either member group, and the one that asks more of them governs (the
    // chosen one on a tie); its load takes the combination's place.
    if (const VM_LASTFALL* o = Other_Group_Load(data->vm_gruppe, i)) {
      LAST_PAIR other_pair;
      pass.run(*o, k_mod, &other_result, &other, &other_verified, &other_pair);
      if (Combination_Demand(other_result) > Combination_Demand(lfe)) {
        std::swap(lfe, other_result);
        chosen.swap(other);
        verified.swap(other_verified);
        other_governs[static_cast<size_t>(i)] = 1;
        pair = other_pair;
      }
      lfe.ausnutzung_andere = Combination_Demand(other_result);
    }
    // The fastener utilisation and its governing pair, in fastener order
    // (ties to the later fastener and combination), and the fasteners that
    // could not be verified.
    for (int j = 0; j < lfe.n_vm; ++j) {
      const VM_ERGEBNIS& e = chosen[static_cast<size_t>(j)];
      if (!verified[static_cast<size_t>(j)]) {
        data->vm_massgebend.ausnutzung = kNotVerifiable;
        data->vm_massgebend.vm = j;
        data->vm_massgebend.lastfall = i;
      } else if (e.ausnutzung() >= data->vm_massgebend.ausnutzung) {
        data->vm_massgebend.ausnutzung = e.ausnutzung();
        data->vm_massgebend.vm = j;
        data->vm_massgebend.lastfall = i;
      }
      // A design that failed has no capacity (FASTENER_PASS::one).
      if (!(e.ausnutzung() < kNotVerifiableUtilisation)) keep_not_verifiable(data, &codes, i, j, e.code);
    }
    if (pair.j >= 0) {
      last_i = i;
      last_pair = pair;
      last_k_mod = k_mod;
    }
  }
  // The governing load takes each combination's place, for the checks and
  // the print list that read it.
  Take_Governing_Loads(&data->vm_gruppe, other_governs);
  // The record of the fastener designed last stays for the print list, with
  // the messages of its design.
  if (last_i >= 0 && design.finish != nullptr)
    design.finish(design.context, positionen[last_pair.j], last_pair.alfa_1, last_pair.winkel, last_k_mod);
  else if (pass.last_param() != nullptr)
    data->calc_param = *pass.last_param();
  return 0;
}

int Fastener_Combination_Results(BRAMID_2_DATA* data, const VM_CHECK_DESIGN& design, int lastfall,
                                 std::vector<VM_ERGEBNIS>* results) {
  if (results == nullptr) return 0;
  results->clear();
  if (data == nullptr || lastfall < 0 || lastfall >= data->vm_ergebnisse.size() ||
      lastfall >= data->vm_gruppe.lastfaelle.size())
    return 0;
  const VM_LASTFALL_ERGEBNIS& kept = data->vm_ergebnisse[lastfall];
  if (kept.n_vm > data->vm_gruppe.positionen.size()) return 0;
  // The check's governing load of the combination (Take_Governing_Loads)
  // with the k_mod it was designed with.
  FASTENER_PASS pass(data, design, false);
  VM_LASTFALL_ERGEBNIS again;
  std::vector<char> verified;
  LAST_PAIR pair;
  pass.run(data->vm_gruppe.lastfaelle[lastfall], kept.k_mod, &again, results, &verified, &pair);
  // Results that do not give the values the check kept are not its results
  // (the input changed since).
  if (again.n_vm != kept.n_vm || again.max_ausnutzung != kept.max_ausnutzung || again.massgebend != kept.massgebend ||
      again.nicht_nachweisbar != kept.nicht_nachweisbar)
    results->clear();
  return static_cast<int>(results->size());
}
