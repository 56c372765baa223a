// EN 1995-1-1 as the design tests compare the library with it, written out
// from the standard's clauses and tables (never by calling the library's
// formulas): k_mod of Table 3.1, the embedment strengths of section 8, the
// yield moment, the failure modes of the European yield model for timber
// and for steel plates with the class of a plate by its thickness and hole,
// the rope effect's limits, a screw's smooth shank in the member of its
// point (8.7.1), and the point side of the axial capacity of nails and
// screws. What the German annex or a product's
// approval changes stays in the test that takes it, named there.
//
// Units: N, mm, N/mm², kg/m³; angles in radians where not said.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace en {

// ---- k_mod, Table 3.1 ------------------------------------------------------

// The rows of one material by service class 1 to 3 (null where the table
// gives none); each row permanent, long, medium, short, instantaneous, -1
// where the table gives none.
struct KMOD_ROWS {
  const double* sc[3];
};
// clang-format off
inline constexpr double kSolid12[5] = {0.60, 0.70, 0.80, 0.90, 1.10};  // solid timber, glulam, LVL, plywood
inline constexpr double kSolid3[5]  = {0.50, 0.55, 0.65, 0.70, 0.90};
inline constexpr double kBoardA1[5] = {0.30, 0.45, 0.65, 0.85, 1.10};  // OSB/2, P4, P5, hardboard HB.LA
inline constexpr double kBoardA2[5] = {0.20, 0.30, 0.45, 0.60, 0.80};  // P5, hardboard HB.HLA1/2
inline constexpr double kBoardB1[5] = {0.40, 0.50, 0.70, 0.90, 1.10};  // OSB/3, OSB/4, P6, P7
inline constexpr double kBoardB2[5] = {0.30, 0.40, 0.55, 0.70, 0.90};  // OSB/3, OSB/4, P7
inline constexpr double kMedium1[5] = {0.20, 0.40, 0.60, 0.80, 1.10};  // medium-hard fibreboard MBH.LA, MBH.HLS
inline constexpr double kMedium2[5] = {-1.0, -1.0, -1.0, 0.45, 0.80};  // MBH.HLS1/2
inline constexpr KMOD_ROWS kSolidRows   = {{kSolid12, kSolid12, kSolid3}};  // solid timber, glulam, LVL, plywood
inline constexpr KMOD_ROWS kOsb2        = {{kBoardA1, nullptr, nullptr}};
inline constexpr KMOD_ROWS kOsb3        = {{kBoardB1, kBoardB2, nullptr}};   // and OSB/4
inline constexpr KMOD_ROWS kBoardDryA   = {{kBoardA1, nullptr, nullptr}};    // P4
inline constexpr KMOD_ROWS kBoardHumidA = {{kBoardA1, kBoardA2, nullptr}};   // P5, hardboard
inline constexpr KMOD_ROWS kBoardDryB   = {{kBoardB1, nullptr, nullptr}};    // P6
inline constexpr KMOD_ROWS kBoardHumidB = {{kBoardB1, kBoardB2, nullptr}};   // P7
inline constexpr KMOD_ROWS kMediumFibre = {{kMedium1, kMedium2, nullptr}};
// clang-format on

// k_mod of a material in service class 1 to 3 and load-duration class 0
// (permanent) to 4 (instantaneous); -1 where the table gives none.
inline double k_mod(const KMOD_ROWS& rows, int service_class, int duration) {
  const double* row = rows.sc[service_class - 1];
  return row != nullptr ? row[duration] : -1.0;
}

// ---- Embedment strengths, 8.3.1 and 8.5.1 ----------------------------------

// eq. (8.15) nails not predrilled, (8.16) predrilled (and screws up to 6 mm,
// 8.7.1(4)); no angle term.
inline double f_h_nail(double rho_k, double d, bool predrilled) {
  return predrilled ? 0.082 * (1.0 - 0.01 * d) * rho_k : 0.082 * rho_k * std::pow(d, -0.3);
}
// eq. (8.32): bolts, dowels and screws above 6 mm along the grain.
inline double f_h_0(double rho_k, double d) { return 0.082 * (1.0 - 0.01 * d) * rho_k; }
// eq. (8.33): k90 of softwood, LVL and hardwood.
inline double k90_softwood(double d) { return 1.35 + 0.015 * d; }
inline double k90_lvl(double d) { return 1.30 + 0.015 * d; }
inline double k90_hardwood(double d) { return 0.90 + 0.015 * d; }
// eq. (8.31): at the angle alpha to the grain.
inline double f_h_alpha(double f_h_0, double k90, double alpha) {
  const double s = std::sin(alpha), c = std::cos(alpha);
  return f_h_0 / (k90 * s * s + c * c);
}
// Panels, 8.3.1.3: nails in plywood eq. (8.20), hardboard (8.21),
// particleboard and OSB (8.22).
inline double f_h_plywood_nail(double rho_k, double d) { return 0.11 * rho_k * std::pow(d, -0.3); }
inline double f_h_hardboard_nail(double d, double t) { return 30.0 * std::pow(d, -0.3) * std::pow(t, 0.6); }
inline double f_h_board_nail(double d, double t) { return 65.0 * std::pow(d, -0.7) * std::pow(t, 0.1); }
// 8.5.1.1(3): bolts in plywood eq. (8.36), particleboard and OSB (8.37).
inline double f_h_plywood_bolt(double rho_k, double d) { return 0.11 * (1.0 - 0.01 * d) * rho_k; }
inline double f_h_board_bolt(double d, double t) { return 50.0 * std::pow(d, -0.6) * std::pow(t, 0.2); }

// ---- Yield moment ------------------------------------------------------------

// eq. (8.14) round nails, (8.30) bolts and dowels: 0.3 f_u,k d^2.6.
inline double yield_moment(double f_u, double d) { return 0.3 * f_u * std::pow(d, 2.6); }
// eq. (8.29): one leg of a staple.
inline double staple_yield_moment(double d) { return 240.0 * std::pow(d, 2.6); }
// 8.4(5): a staple whose crown makes 30° or less with the grain of the timber
// under the crown (theta in degrees from 0 to 90).
inline double staple_crown_factor(double theta_deg) { return theta_deg <= 30.0 ? 0.7 : 1.0; }

// ---- The failure modes, 8.2.2 and 8.2.3 -------------------------------------

// One failure mode: its Johansen part and whether it carries the rope effect.
struct MODE {
  double J;
  bool rope;
};

// 8.2.2(2): the rope effect's share F_ax,Rk/4 of a mode is at most this part
// of its Johansen part.
inline constexpr double kRopeRoundNail = 0.15;
inline constexpr double kRopeOtherNail = 0.50;
inline constexpr double kRopeScrew = 1.00;
inline constexpr double kRopeBolt = 0.25;
inline constexpr double kRopeDowel = 0.0;

// The rope share dF of the modes that carry it, at most p times the mode's
// Johansen part.
struct ROPE {
  double dF;
  double p;
};
inline double complete(const MODE& m, const ROPE& r) {
  return m.J + (m.rope && m.J > 0.0 ? std::min(r.dF, r.p * m.J) : 0.0);
}
inline double smallest(const std::vector<MODE>& modes, const ROPE& rope) {
  double v = 1e300;
  for (const MODE& m : modes) v = std::min(v, complete(m, rope));
  return v;
}

// eq. (8.6 a) to (f), single shear between timber; c_d = 1.05 and c_f = 1.15
// (the factors of modes d, e and f).
inline std::vector<MODE> single_shear(double f1, double f2, double t1, double t2, double d, double M, double c_d,
                                      double c_f) {
  const double b = f2 / f1, r = t2 / t1;
  return {
      {f1 * t1 * d, false},
      {f2 * t2 * d, false},
      {f1 * t1 * d / (1 + b) * (std::sqrt(b + 2 * b * b * (1 + r + r * r) + b * b * b * r * r) - b * (1 + r)), true},
      {c_d * f1 * t1 * d / (2 + b) * (std::sqrt(2 * b * (1 + b) + 4 * b * (2 + b) * M / (f1 * d * t1 * t1)) - b), true},
      {c_d * f1 * t2 * d / (1 + 2 * b) *
           (std::sqrt(2 * b * b * (1 + b) + 4 * b * (1 + 2 * b) * M / (f1 * d * t2 * t2)) - b),
       true},
      {c_f * std::sqrt(2 * b / (1 + b)) * std::sqrt(2 * M * f1 * d), true}};
}
// eq. (8.7 g) to (k), double shear between timber.
inline std::vector<MODE> double_shear(double f1, double f2, double t1, double t2, double d, double M, double c_d,
                                      double c_f) {
  const double b = f2 / f1;
  return {
      {f1 * t1 * d, false},
      {0.5 * f2 * t2 * d, false},
      {c_d * f1 * t1 * d / (2 + b) * (std::sqrt(2 * b * (1 + b) + 4 * b * (2 + b) * M / (f1 * d * t1 * t1)) - b), true},
      {c_f * std::sqrt(2 * b / (1 + b)) * std::sqrt(2 * M * f1 * d), true}};
}
// Steel plates; f, t of the timber, c_f = 1.15 (the hinge modes).
// eq. (8.9 a, b): a thin plate, single shear.
inline std::vector<MODE> thin_single(double f, double t, double d, double M, double c_f) {
  return {{0.4 * f * t * d, false}, {c_f * std::sqrt(2 * M * f * d), true}};
}
// eq. (8.10 c, d, e): a thick plate, single shear.
inline std::vector<MODE> thick_single(double f, double t, double d, double M, double c_f) {
  return {{f * t * d * (std::sqrt(2 + 4 * M / (f * d * t * t)) - 1), true},
          {2 * c_f * std::sqrt(M * f * d), true},
          {f * t * d, false}};
}
// eq. (8.11 f, g, h): a steel plate of any thickness as the middle member.
inline std::vector<MODE> middle_plate(double f, double t, double d, double M, double c_f) {
  return {{f * t * d, false},
          {f * t * d * (std::sqrt(2 + 4 * M / (f * d * t * t)) - 1), true},
          {2 * c_f * std::sqrt(M * f * d), true}};
}
// eq. (8.12 j, k) thin and (8.13 l, m) thick outer plates; t the middle
// member.
inline std::vector<MODE> thin_double(double f, double t, double d, double M, double c_f) {
  return {{0.5 * f * t * d, false}, {c_f * std::sqrt(2 * M * f * d), true}};
}
inline std::vector<MODE> thick_double(double f, double t, double d, double M, double c_f) {
  return {{0.5 * f * t * d, false}, {2 * c_f * std::sqrt(M * f * d), true}};
}

// 8.2.3(1): the share x of the thick plate's capacity in F = (1 - x) F_thin +
// x F_thick. A plate is thick where t >= d and its hole's clearance d0 - d
// lies below 0.1 d (compared as 10 clearance < d, so that 0.1 d is not below
// itself), thin where t <= 0.5 d or the clearance is 0.1 d or more; between
// the two x = 2 t/d - 1.
inline double thick_plate_share(double t_plate, double d, double clearance) {
  if (!(10.0 * clearance < d) || t_plate <= 0.5 * d) return 0.0;
  return t_plate >= d ? 1.0 : 2.0 * t_plate / d - 1.0;
}
// The capacity of a plate of the share x.
inline double plate_capacity(double thin, double thick, double x) { return (1.0 - x) * thin + x * thick; }

// ---- Screws, 8.7.1 -----------------------------------------------------------

// The smooth shank of a screw l long with l_ef of thread at its point that
// lies inside the member holding the point: the point lies P deep beyond the
// member's inner face, the member is T deep (along the axis, as in
// thread_in_member below); the shank spans [l_ef, l] counted from the point,
// the member [P - T, P]. What stands out of the member holds nothing of it.
inline double shank_in_member(double l, double l_ef, double P, double T) {
  return std::max(0.0, std::min(l, P) - std::max(l_ef, P - T));
}
// 8.7.1(2): the rules of 8.2 with the effective diameter d_ef the smooth
// shank's d, provided the smooth shank penetrates into the member containing
// the point by not less than 4 d; otherwise (8.7.1(3)) d_ef = 1.1 times the
// thread's root diameter.
inline bool shank_diameter_counts(double shank_in_point_member, double d) { return shank_in_point_member >= 4.0 * d; }
// 8.7.1(4), (5): the embedment of a screw above 6 mm by the bolt rules of
// 8.5.1, of 6 mm and less by the nail rules of 8.3.1.
inline bool screw_takes_bolt_rules(double d) { return d > 6.0; }
// eq. (8.10 d) of a thick plate: the hinge in the timber lies where the
// shear force vanishes, F / (f_h d) from the plate, with F = 2 sqrt(M f_h d)
// the capacity of the two hinges: 2 sqrt(M / (f_h d)) deep.
inline double thick_plate_hinge_depth(double M, double f, double d) { return 2.0 * std::sqrt(M / (f * d)); }

// ---- Axial capacity of nails and screws, 8.3.2 and 8.7.2 -------------------

// The part of a thread (a profiled length) l_ef long at the point that lies
// inside the member holding the point, which alone withdraws (8.3.2(4):
// t_pen "the length of the threaded part in the pointside member"; 8.7.2(4):
// l_ef "the penetration length of the threaded part"): the point lies P
// deep beyond the member's inner face, the member is T deep (both along the
// axis); the thread spans [P - l_ef, P], the member [0, T].
inline double thread_in_member(double l_ef, double P, double T) {
  return std::max(0.0, std::min(P, T) - std::max(0.0, P - l_ef));
}
// The point side of a smooth nail (8.3.2(2), eq. (8.24)): f_ax,k d t_pen with
// t_pen at least 8 d and, below 12 d, times t_pen / (4 d) - 2 (8.3.2(7)).
inline double smooth_nail_point(double f_ax, double d, double t_pen) {
  if (t_pen < 8.0 * d) return 0.0;
  return f_ax * d * t_pen * (t_pen < 12.0 * d ? t_pen / (4.0 * d) - 2.0 : 1.0);
}
// The point side of another nail (eq. (8.23)): f_ax,k d t_pen with t_pen,
// the profiled length in the member, at least 6 d and, below 8 d, times
// t_pen / (2 d) - 3 (8.3.2(7)).
inline double threaded_nail_point(double f_ax, double d, double t_pen) {
  if (t_pen < 6.0 * d) return 0.0;
  return f_ax * d * t_pen * (t_pen < 8.0 * d ? t_pen / (2.0 * d) - 3.0 : 1.0);
}
// A screw's withdrawal, eq. (8.38) F_ax,alpha,Rk = f_ax,k d l_ef k_d / (1.2
// cos² alpha + sin² alpha), (8.39) f_ax,k = 0.52 d^-0.5 l_ef^-0.1 rho_k^0.8,
// (8.40) k_d = min(d/8; 1), of l_ef, the thread in the member of the point;
// with less than 6 d of it none (8.7.2(3)).
inline double screw_withdrawal(double d, double l_ef, double rho_k, double k_d, double alpha) {
  if (l_ef < 6.0 * d) return 0.0;
  const double f_ax = 0.52 * std::pow(d, -0.5) * std::pow(l_ef, -0.1) * std::pow(rho_k, 0.8);
  const double s = std::sin(alpha), c = std::cos(alpha);
  return f_ax * d * l_ef * k_d / (1.2 * c * c + s * s);
}

}  // namespace en
