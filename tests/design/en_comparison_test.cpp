// Random joints designed by the fastener library and by the equations of
// EN 1995-1-1, section 8, written out below from the clauses (not the
// library's formulas): the library's F_v,Rk and F_v,Rd must never lie more
// than 0.5 % above them. A joint that does is printed whole.
//
// Drawn (fixed seed): nails, special nails, wood screws, dowels and bolts
// (fitted and in clearance holes, threaded rods; in plates M6 to M30); between two timber
// members in one and two shear planes, through a steel side plate, between
// two steel side plates, beside a steel middle plate, with the plate as the
// point-side member; softwood, hardwood and glued laminated timber of the
// strength classes below; thicknesses from 2 d to 15 d, plates from 0.3 d to
// 1.6 d; angles 0° to 90°; service classes 1 to 3, the load-duration classes
// permanent to instantaneous; rope effect on and off; the exact and the
// design-value method.
//
// The EN side, by clause:
// - embedment: nails (and screws up to 6 mm) eq. (8.15), (8.16); dowels,
//   bolts and screws above 6 mm eq. (8.31) to (8.33), each member with its
//   own density (8.3.1.1(5), 8.5.1.1(2));
// - yield moment: eq. (8.14) and (8.30), 0.3 f_u,k d^2.6, with the fastener's
//   own steel;
// - single shear eq. (8.6), double shear eq. (8.7), steel plates eq. (8.9) to
//   (8.13), a plate thick when t >= d and its hole tolerance below 0.1 d, thin
//   when t <= 0.5 d, between them the linear interpolation of the two complete
//   capacities (8.2.3(1)); every fastener but a fitted bolt sits in the
//   plate's default hole of d + 1 mm, so that nails, screws, dowels and
//   bolts up to 10 mm are never in a thick plate;
// - the rope effect F_ax,Rk/4 in the modes that carry it, each limited to
//   the percentage of its own Johansen part of 8.2.2(2): round nails 15 %,
//   other nails 50 %, screws 100 %, bolts 25 %, dowels 0 %;
// - nails and screws: t of the point side is the penetration (8.3.1.1(8)),
//   in two shear planes t1 the smaller of the head-side thickness and the
//   point-side penetration;
// - F_v,Rd = k_mod F_v,Rk / gamma_M with k_mod of Table 3.1 (the root of
//   both members' values, 2.3.2.1(2)) and gamma_M 1.3 (German annex, as EN
//   Table 2.3).
//
// The German annex's rules that stand in the library, each named where it
// enters below: (A1) wood screws with the nominal diameter and M_y,k =
// 0.15 f_u,k d^2.6 wherever a smooth shank of at least 4 d does not reach
// into the member of the point (EN 8.7.1 takes 1.1 d1 and 0.3 f_u,k d_ef^2.6
// there); (A2) special nails of load class 3 (A to C) on steel plates of
// 2 mm and more count as thick plates; (A3) round nails take 0.15 F_ax,Rk as
// their rope share (below F_ax,Rk/4); (A4) the design-value method: the
// modes with f_h,d = k_mod f_h,k / gamma_M and M_y,d = M_y,k / gamma_M,s
// (1.1), without the factors 1.05 and 1.15, and the rope share
// k_mod F_ax,Rk/4 / gamma_M. The hole of d + 1 mm that the library takes for
// the embedment of an ordinary bolt lies on the safe side of eq. (8.32) with
// d and needs no exception here; nor do the threaded rod's core diameter
// and the design-value method's characteristic values without 1.05 and
// 1.15.
//
// F_ax,Rk (section 8.7.2, 8.3.2, 8.5.2 and the annex's withdrawal values) is
// not part of this comparison: the library's value enters the rope share.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "annex_guard.h"
#include "design_records.h"
#include "vm_driver.h"

namespace {

// ---- Data of the standards -------------------------------------------------

// Characteristic densities: EN 338:2016 Tables 1 and 3, EN 14080:2013 Table 5
// (kind and grade index of the program's material tables).
struct GRADE {
  int kind, grade;
  const char* name;
  double rho_k;
};
// clang-format off
const GRADE kGrades[] = {
    {0, 0, "C14", 290}, {0, 2, "C18", 320}, {0, 5, "C24", 350}, {0, 7, "C30", 380},
    {0, 9, "C40", 400}, {0, 11, "C50", 430},
    {1, 0, "D18", 475}, {1, 3, "D35", 540}, {1, 4, "D40", 550}, {1, 7, "D70", 800},
    {2, 2, "GL24h", 385}, {2, 4, "GL28h", 425}, {2, 6, "GL32h", 440}, {2, 9, "GL24c", 365},
    {2, 13, "GL32c", 400},
};
// k_mod, EN 1995-1-1 Table 3.1, solid timber and glued laminated timber:
// service classes 1 and 2, 3; permanent, long, medium, short, instantaneous.
const double kKmod[2][5] = {{0.60, 0.70, 0.80, 0.90, 1.10}, {0.50, 0.55, 0.65, 0.70, 0.90}};
// Steel of dowels (the program's grades "S235/S275/S355 (1052)") and bolts
// (EN ISO 898-1 classes 4.6, 5.6, 8.8, 10.9): grade id and f_u,k.
struct STEEL {
  int id;
  double f_u;
};
const STEEL kDowelSteel[] = {{29, 360}, {30, 430}, {31, 510}};
const STEEL kBoltSteel[] = {{23, 400}, {25, 500}, {27, 800}, {28, 1000}};
// clang-format on
constexpr double kGammaM = 1.3;       // connections and timber, German annex Table NA.2
constexpr double kGammaSteel = 1.1;   // (A4) steel in bending, design-value method
constexpr double kTolerance = 0.005;  // unsafe by more than 0.5 % fails

double k_mod_of(int service_class, int duration) { return kKmod[service_class == 3 ? 1 : 0][duration]; }

// ---- The equations of EN 1995-1-1, section 8 -------------------------------

// eq. (8.15) and (8.16): nails (and screws up to 6 mm), no angle term.
double f_h_nail(double rho, double d, bool predrilled) {
  return predrilled ? 0.082 * (1.0 - 0.01 * d) * rho : 0.082 * rho * std::pow(d, -0.3);
}
// eq. (8.31) to (8.33): bolts, dowels, screws above 6 mm.
double f_h_bolt(double rho, double d, double alpha, int kind) {
  const double f_h0 = 0.082 * (1.0 - 0.01 * d) * rho;
  const double k90 = kind == 1 ? 0.90 + 0.015 * d : 1.35 + 0.015 * d;
  const double s = std::sin(alpha), c = std::cos(alpha);
  return f_h0 / (k90 * s * s + c * c);
}
// eq. (8.14), (8.30).
double yield_moment(double f_u, double d) { return 0.3 * f_u * std::pow(d, 2.6); }

// One failure mode: its Johansen part and whether it carries the rope effect.
struct MODE {
  double J;
  bool rope;
};

// The rope share of 8.2.2(2): dF, at most p times the mode's Johansen part.
struct ROPE {
  double dF;  // F_ax,Rk/4 (round nails: A3)
  double p;   // percentage of the Johansen part
};
double complete(const MODE& m, const ROPE& r) { return m.J + (m.rope && m.J > 0.0 ? std::min(r.dF, r.p * m.J) : 0.0); }
double smallest(const std::vector<MODE>& modes, const ROPE& rope) {
  double v = 1e300;
  for (const MODE& m : modes) v = std::min(v, complete(m, rope));
  return v;
}

// eq. (8.6 a) to (f); c_d = 1.05, c_f = 1.15 (A4: 1 in design values).
std::vector<MODE> single_shear(double f1, double f2, double t1, double t2, double d, double M, double c_d, double c_f) {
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
// eq. (8.7 g) to (k).
std::vector<MODE> double_shear(double f1, double f2, double t1, double t2, double d, double M, double c_d, double c_f) {
  const double b = f2 / f1;
  return {
      {f1 * t1 * d, false},
      {0.5 * f2 * t2 * d, false},
      {c_d * f1 * t1 * d / (2 + b) * (std::sqrt(2 * b * (1 + b) + 4 * b * (2 + b) * M / (f1 * d * t1 * t1)) - b), true},
      {c_f * std::sqrt(2 * b / (1 + b)) * std::sqrt(2 * M * f1 * d), true}};
}
// eq. (8.9) thin and (8.10) thick side plate, single shear; f, t of the timber.
std::vector<MODE> thin_single(double f, double t, double d, double M, double c_f) {
  return {{0.4 * f * t * d, false}, {c_f * std::sqrt(2 * M * f * d), true}};
}
std::vector<MODE> thick_single(double f, double t, double d, double M, double c_f) {
  return {{f * t * d * (std::sqrt(2 + 4 * M / (f * d * t * t)) - 1), true},
          {2 * c_f * std::sqrt(M * f * d), true},
          {f * t * d, false}};
}
// eq. (8.11): a steel plate of any thickness as the middle member.
std::vector<MODE> middle_plate(double f, double t, double d, double M, double c_f) {
  return {{f * t * d, false},
          {f * t * d * (std::sqrt(2 + 4 * M / (f * d * t * t)) - 1), true},
          {2 * c_f * std::sqrt(M * f * d), true}};
}
// eq. (8.12) thin and (8.13) thick outer plates; t the middle member.
std::vector<MODE> thin_double(double f, double t, double d, double M, double c_f) {
  return {{0.5 * f * t * d, false}, {c_f * std::sqrt(2 * M * f * d), true}};
}
std::vector<MODE> thick_double(double f, double t, double d, double M, double c_f) {
  return {{0.5 * f * t * d, false}, {2 * c_f * std::sqrt(M * f * d), true}};
}

// ---- The drawn joints ------------------------------------------------------

enum FAMILY { NAIL, SPECIAL_NAIL, WOOD_SCREW, DOWEL, BOLT, FAMILIES };
enum LAYOUT { TIMBER_SINGLE, TIMBER_DOUBLE, SIDE_PLATE, SIDE_PLATES, MIDDLE_PLATE, POINT_PLATE, LAYOUTS };
const char* const kFamilyName[] = {"nail", "special nail", "wood screw", "dowel", "bolt"};
const char* const kLayoutName[] = {"timber 1 plane",        "timber 2 planes",    "steel side plate",
                                   "two steel side plates", "steel middle plate", "steel plate as member 2"};

struct DRAW {
  FAMILY family;
  LAYOUT layout;
  VM_CALC_PARAM c;
  const GRADE* g1;  // null for a steel plate
  const GRADE* g2;
  double f_u;  // the fastener's own steel
};

// A value in [a, b) and an index below n, from the generator alone (the
// same draws on every platform).
struct DRAWS {
  std::mt19937 rng{20261215u};
  double uni(double a, double b) { return a + (b - a) * (rng() / 4294967296.0); }
  int pick(int n) { return static_cast<int>(rng() % static_cast<uint32_t>(n)); }
  template <typename T, size_t N>
  const T& any(const T (&list)[N]) {
    return list[pick(static_cast<int>(N))];
  }
};

DRAW draw_joint(DRAWS& g) {
  DRAW j{};
  j.family = static_cast<FAMILY>(g.pick(FAMILIES));
  const bool small = j.family <= WOOD_SCREW;
  if (small) {
    const LAYOUT small_layouts[] = {TIMBER_SINGLE, TIMBER_DOUBLE, SIDE_PLATE};
    j.layout = g.any(small_layouts);
  } else {
    j.layout = static_cast<LAYOUT>(g.pick(LAYOUTS));
  }
  static const double nail_d[] = {2.5, 3.1, 3.4, 3.8, 4.2, 4.6, 5.0, 5.5, 6.0, 7.0, 8.0};
  static const double special_d[] = {3.0, 3.5, 4.0, 4.2, 5.0, 6.0};
  static const double screw_d[] = {4.0, 5.0, 6.0, 8.0, 10.0, 12.0};
  static const double dowel_d[] = {6.0, 8.0, 10.0, 12.0, 16.0, 20.0, 24.0};
  static const double bolt_d[] = {6.0, 8.0, 10.0, 12.0, 16.0, 20.0, 24.0, 30.0};
  static const double plate_bolt_d[] = {6.0, 8.0, 10.0, 12.0, 14.0, 16.0, 18.0, 20.0, 22.0, 24.0, 27.0, 30.0};
  static const int special_types[] = {16, 18, 20, 22, 23, 24, 34, 37, 40, 42};
  double d = 0.0;
  int type = 0;
  switch (j.family) {
    case NAIL:
      d = g.any(nail_d);
      type = FT_NAIL;
      break;
    case SPECIAL_NAIL:
      d = g.any(special_d);
      type = g.any(special_types);
      break;
    case WOOD_SCREW:
      d = g.any(screw_d);
      type = 2 + g.pick(9);
      break;
    case DOWEL:
      d = g.any(dowel_d);
      type = FT_DOWEL;
      break;
    default:
      // Bolts in plates from M12 to M30 as well: their plates' holes take
      // the clearances of EN 1993-1-8.
      d = j.layout == TIMBER_SINGLE || j.layout == TIMBER_DOUBLE ? g.any(bolt_d) : g.any(plate_bolt_d);
      type = FT_BOLT;
      break;
  }
  VM_CALC_PARAM& c = j.c;
  c = driver_record(type, d, 0.0, 1 + g.pick(2));
  c.insertion_angle = 90.0;
  c.rope_effect = g.pick(2);
  c.load_duration = g.pick(5);
  c.service_class_1 = 1 + g.pick(3);
  c.service_class_2 = 1 + g.pick(3);
  c.gamma_M_1 = c.gamma_M_2 = kGammaM;
  c.gamma_M_steel = kGammaSteel;
  c.n_shear = j.layout == TIMBER_DOUBLE || j.layout == SIDE_PLATES || j.layout == MIDDLE_PLATE ? 2 : 1;
  const bool plate_1 = j.layout == SIDE_PLATE || j.layout == SIDE_PLATES;
  const bool plate_2 = j.layout == MIDDLE_PLATE || j.layout == POINT_PLATE;
  j.g1 = plate_1 ? nullptr : &g.any(kGrades);
  j.g2 = plate_2 ? nullptr : &g.any(kGrades);
  auto timber = [&](const GRADE* gr, int32_t* kind, int32_t* grade, double* t, double* alpha) {
    if (gr == nullptr) {
      *kind = MAT_STEEL_PLATE;
      *grade = 0;
      *t = g.uni(std::max(1.0, 0.3 * d), 1.6 * d);
      *alpha = 0.0;
    } else {
      *kind = gr->kind;
      *grade = gr->grade;
      *t = g.uni(std::max(2.0 * d, 8.0), 15.0 * d);
      *alpha = g.uni(0.0, 90.0);
    }
  };
  timber(j.g1, &c.kind_1, &c.grade_1, &c.t_1, &c.alpha_1);
  timber(j.g2, &c.kind_2, &c.grade_2, &c.t_2, &c.alpha_2);
  // The fastener: length (small fasteners by the penetration drawn), head,
  // thread, steel.
  if (small) {
    const double through = c.t_1 + (c.n_shear == 2 ? c.t_2 : 0.0);
    const double beyond = c.n_shear == 2 ? c.t_1 : c.t_2;
    c.l = through + g.uni(4.0 * d, beyond + 2.0 * d);
    c.d_head = 2.2 * d;
    c.d1 = 0.65 * d;
    c.predrilled = j.family == WOOD_SCREW ? g.pick(2) : g.pick(4) == 0;
    c.l_ef = j.family == WOOD_SCREW ? g.uni(0.3, 1.0) * c.l : 0.7 * c.l;
    static const double nail_fu[] = {600.0, 800.0};
    static const double screw_fu[] = {300.0, 400.0, 500.0, 800.0};
    c.f_u_k = j.family == NAIL ? 600.0 : j.family == SPECIAL_NAIL ? g.any(nail_fu) : g.any(screw_fu);
    c.bolt_grade = -1;
    j.f_u = c.f_u_k;
  } else {
    c.l = (c.n_shear == 2 ? 2.0 * c.t_1 : c.t_1) + c.t_2;
    c.d_washer = 3.0 * d;
    if (j.family == DOWEL) {
      // The connection model gives a dowel f_u,k = 600 and its grade.
      const STEEL& s = g.any(kDowelSteel);
      c.bolt_grade = s.id;
      c.f_u_k = 600.0;
      c.fitted_bolt = g.pick(2);
      j.f_u = s.f_u;
    } else {
      c.fitted_bolt = g.pick(2);
      c.threaded_rod = g.pick(8) == 0;
      if (g.pick(3) == 0) {
        c.bolt_grade = -1;
        c.f_u_k = g.uni(360.0, 1000.0);
        j.f_u = c.f_u_k;
      } else {
        const STEEL& s = g.any(kBoltSteel);
        c.bolt_grade = s.id;
        c.f_u_k = 600.0;
        j.f_u = s.f_u;
      }
    }
  }
  return j;
}

// ---- EN evaluation of one drawn joint -------------------------------------

struct EN_VALUES {
  double F_v_Rk, F_v_Rd;
};

// The percentage of 8.2.2(2) for the drawn family.
double rope_percentage(FAMILY f) {
  switch (f) {
    case NAIL:
      return 0.15;
    case SPECIAL_NAIL:
      return 0.50;
    case WOOD_SCREW:
      return 1.00;
    case BOLT:
      return 0.25;
    default:
      return 0.0;
  }
}

// The capacity of one layout with the embedment strengths f1, f2 (f2 the
// timber beside a plate), the yield moment M, the factors c_d, c_f and the
// rope share.
double en_capacity(const DRAW& j, double f1, double f2, double t1, double t2, double M, double c_d, double c_f,
                   const ROPE& rope) {
  const VM_CALC_PARAM& c = j.c;
  const double d = c.d;
  switch (j.layout) {
    case TIMBER_SINGLE:
      return smallest(single_shear(f1, f2, t1, t2, d, M, c_d, c_f), rope);
    case TIMBER_DOUBLE:
      return smallest(double_shear(f1, f2, t1, t2, d, M, c_d, c_f), rope);
    case MIDDLE_PLATE:
      return smallest(middle_plate(f1, t1, d, M, c_f), rope);
    default:
      break;
  }
  // A plate as member 1 (as member 2 in one shear plane: the same joint).
  const bool point_plate = j.layout == POINT_PLATE;
  const double t_p = point_plate ? c.t_2 : c.t_1;
  const double f = point_plate ? f1 : f2;
  const double t = point_plate ? t1 : t2;
  // 8.2.3(1): thick when t_p >= d and the hole tolerance below 0.1 d
  // (compared as 10 tolerance < d). The records state no hole: every
  // fastener in the default hole of d + 1 mm (the hole the plate's bearing
  // takes), a fitted bolt in a hole of d. (A2) load class 3 A to C on 2 mm
  // and more.
  const double tolerance = j.family == BOLT && c.fitted_bolt ? 0.0 : 1.0;
  const bool close_hole = 10.0 * tolerance < d;
  const bool class3 = c.type >= 22 && c.type <= 24 && t_p >= 2.0;
  double x = 0.0;
  if (class3 || (t_p >= d && close_hole))
    x = 1.0;
  else if (t_p > 0.5 * d && close_hole)
    x = 2.0 * t_p / d - 1.0;
  const bool two = j.layout == SIDE_PLATES;
  const double thin = smallest(two ? thin_double(f, t, d, M, c_f) : thin_single(f, t, d, M, c_f), rope);
  const double thick = smallest(two ? thick_double(f, t, d, M, c_f) : thick_single(f, t, d, M, c_f), rope);
  return (1.0 - x) * thin + x * thick;
}

EN_VALUES en_values(const DRAW& j, double F_ax) {
  const VM_CALC_PARAM& c = j.c;
  const double d = c.d;
  const bool small = j.family <= WOOD_SCREW;
  // Thicknesses: nails and screws by their penetration (8.3.1.1(8)).
  double t1 = c.t_1, t2 = c.t_2;
  double shank_in_point = 0.0;  // smooth shank of a wood screw in the member of the point
  if (small) {
    if (c.n_shear == 2) {
      t1 = std::min(c.t_1, c.l - c.t_1 - c.t_2);
      shank_in_point = c.l - c.l_ef - c.t_1 - c.t_2;
    } else {
      t2 = std::min(c.t_2, c.l - c.t_1);
      shank_in_point = c.l - c.l_ef - c.t_1;
    }
  }
  // Embedment, each member with its own density.
  auto f_h = [&](const GRADE* gr, double alpha_deg) {
    if (gr == nullptr) return 0.0;
    const double a = alpha_deg * 3.14159265358979323846 / 180.0;
    const bool bolt_rules = j.family == DOWEL || j.family == BOLT || (j.family == WOOD_SCREW && d > 6.0);
    return bolt_rules ? f_h_bolt(gr->rho_k, d, a, gr->kind) : f_h_nail(gr->rho_k, d, c.predrilled != 0);
  };
  const double f1 = f_h(j.g1, c.alpha_1), f2 = f_h(j.g2, c.alpha_2);
  // Yield moment; (A1) wood screws 0.15 f_u d^2.6 unless a smooth shank of
  // 4 d reaches into the member of the point (EN 8.7.1(2)).
  const bool shank = j.family == WOOD_SCREW && shank_in_point >= 4.0 * d;
  const double M = j.family == WOOD_SCREW && !shank ? 0.5 * yield_moment(j.f_u, d) : yield_moment(j.f_u, d);
  // Rope share: F_ax,Rk/4, (A3) round nails 0.15 F_ax,Rk.
  const double dF = c.rope_effect ? (j.family == NAIL ? 0.15 : 0.25) * F_ax : 0.0;
  const double p = rope_percentage(j.family);
  // k_mod of the joint: the timber's, the root of both between timber.
  const double k1 = j.g1 ? k_mod_of(c.service_class_1, c.load_duration) : 0.0;
  const double k2 = j.g2 ? k_mod_of(c.service_class_2, c.load_duration) : 0.0;
  const double k_mod = j.g1 && j.g2 ? std::sqrt(k1 * k2) : std::max(k1, k2);
  EN_VALUES v;
  v.F_v_Rk = en_capacity(j, f1, f2, t1, t2, M, 1.05, 1.15, {dF, p});
  if (c.method == 1) {
    v.F_v_Rd = k_mod * v.F_v_Rk / kGammaM;
  } else {
    // (A4) the design-value method.
    const double kd1 = j.g1 ? k1 : k2, kd2 = j.g2 ? k2 : k1;
    v.F_v_Rd = en_capacity(j, kd1 * f1 / kGammaM, kd2 * f2 / kGammaM, t1, t2, M / kGammaSteel, 1.0, 1.0,
                           {k_mod * dF / kGammaM, p});
  }
  return v;
}

std::string describe(const DRAW& j, const Erg_Verbindungsmittel& r, const EN_VALUES& en) {
  const VM_CALC_PARAM& c = j.c;
  char s[900];
  std::snprintf(s, sizeof s,
                "%s (type %d) d %.1f l %.1f l_ef %.1f f_u %.0f (grade %d, record f_u %.0f) fitted %d threaded %d "
                "predrilled %d, %s, method %d, rope %d, SC %d/%d, duration %d\n"
                "  member 1: %s t %.2f alpha %.1f; member 2: %s t %.2f alpha %.1f\n"
                "  library F_v,Rk %.1f F_v,Rd %.1f (mode %d/%d, dF %.1f, F_ax,Rk %.1f, plate class %d x %.3f)\n"
                "  EN      F_v,Rk %.1f F_v,Rd %.1f",
                kFamilyName[j.family], c.type, c.d, c.l, c.l_ef, j.f_u, c.bolt_grade, c.f_u_k, c.fitted_bolt,
                c.threaded_rod, c.predrilled, kLayoutName[j.layout], c.method, c.rope_effect, c.service_class_1,
                c.service_class_2, c.load_duration, j.g1 ? j.g1->name : "steel plate", c.t_1, c.alpha_1,
                j.g2 ? j.g2->name : "steel plate", c.t_2, c.alpha_2, r.F_v_Rk, r.F_v_Rd, r.mode_k, r.mode_d, r.dF_rope,
                r.F_ax_Rk, r.plate_class, r.plate_interp, en.F_v_Rk, en.F_v_Rd);
  return s;
}

TEST(EnComparison, RandomJointsNeverExceedTheEquationsOfSection8) {
  AnnexGuard annex(1);
  annex.ec5().gamma_m_glulam = kGammaM;
  DRAWS draws;
  int designed = 0, unsafe = 0;
  int per_family[FAMILIES] = {};
  for (int i = 0; i < 6000; ++i) {
    const DRAW j = draw_joint(draws);
    Erg_Verbindungsmittel r{};
    if (Design_Fastener(j.c, &r) != 0 || !(r.F_v_Rk > 0.0)) continue;
    ++designed;
    ++per_family[j.family];
    const EN_VALUES en = en_values(j, r.F_ax_Rk);
    const bool k_unsafe = r.F_v_Rk > en.F_v_Rk * (1.0 + kTolerance);
    const bool d_unsafe = r.F_v_Rd > en.F_v_Rd * (1.0 + kTolerance);
    if (k_unsafe || d_unsafe) {
      if (++unsafe <= 25) ADD_FAILURE() << "joint " << i << ": " << describe(j, r, en);
    }
  }
  EXPECT_EQ(unsafe, 0) << "of " << designed << " designed joints";
  // Every family is compared on many joints.
  for (int f = 0; f < FAMILIES; ++f) EXPECT_GT(per_family[f], 300) << kFamilyName[f];
}

}  // namespace
