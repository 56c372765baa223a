#include "vm_embedment.h"

#include <algorithm>
#include <cmath>

#include "holzgueten.h"

namespace {

// Embedment class of the fastener: dowel-type rules (eq. 8.31 to 8.33) or
// nail rules (eq. 8.15, 8.16 and the panel formulas of 8.3.1.3).
bool bolt_class(int32_t type, double d, int32_t predrilled) {
  if (!Is_Mechanical_Fastener(type)) return true;
  if (Is_Connector(type) || Is_Dowel_Or_Bolt(type)) return true;
  if (Is_Wood_Screw(type) && d > 6.01) return true;
  if (Is_Screw(type) && predrilled && d > 8.01) return true;
  return false;
}

// Denominator of eq. (8.31): k90 sin² alpha + cos² alpha.
double angle_denominator(double d, int32_t kind, double alpha_rad) {
  const double s = std::sin(alpha_rad), c = std::cos(alpha_rad);
  return K90_Factor(d, kind) * s * s + c * c;
}

// The density the LVL rows of the nail class take: member 1's where it is
// known and not above the member's own, else the member's own.
double pair_density(double rho_1, double rho_own) { return rho_1 > 0.0 ? std::min(rho_1, rho_own) : rho_own; }

bool predrill_reduced(int32_t kind) { return kind == MAT_STEICO_LVL || kind == MAT_STEICO_GLVL || Is_I_Joist(kind); }

// The table value of one member (not a metal plate); *defined is cleared
// where the kind has no formula. rho_1 is the density of member 1, which the
// LVL products of the nail class use for either member where it is not above
// the member's own (EN 1995-1-1, 8.3.1.1: each member's embedment strength
// from its own density); without a density of member 1 (a plate or no
// member as the plate kernels pass it) the member takes its own; reduce_08
// allows their predrilled factor 0.8.
double member_value(const JOINT_MEMBER& m, bool cls_b, int32_t predrilled, double d, double rho_1, bool reduce_08,
                    bool* defined) {
  *defined = true;
  const double k = 1.0 - 0.01 * d;
  switch (m.kind) {
    case MAT_SOFTWOOD:
    case MAT_HARDWOOD:
    case MAT_GLULAM_EN:
    case MAT_GLULAM_DIN:
    case MAT_BAUBUCHE_GL75:
      if (cls_b) return 0.082 * k * m.rho_k / angle_denominator(d, m.kind, m.alpha_rad);
      return Embedment_Timber(d, m.rho_k, predrilled);
    case MAT_BAUBUCHE_PANEL:
    case MAT_STEICO_LVL:
    case MAT_STEICO_GLVL:
    case MAT_IJOIST_WALL:
    case MAT_IJOIST_JOIST:
      if (cls_b) return 0.082 * k * m.rho_k / angle_denominator(d, m.kind, m.alpha_rad);
      if (!predrilled) return 0.082 * pair_density(rho_1, m.rho_k) * std::pow(d, -0.3);
      return 0.082 * k * pair_density(rho_1, m.rho_k) * (reduce_08 && predrill_reduced(m.kind) ? 0.8 : 1.0);
    case MAT_OSB:
    case MAT_PARTICLE_BOARD:
      return Embedment_Osb(d, m.t, cls_b ? 1 : predrilled);
    case MAT_GYPSUM_BOARD:
      if (!cls_b) return Embedment_Gypsum(d, m.t);
      break;
    case MAT_PLYWOOD:
      return Embedment_Plywood(d, m.rho_k, cls_b ? 1 : predrilled);
    case MAT_FIBREBOARD:
      if (!cls_b) return Embedment_Hardboard(d, m.t);
      break;
    case MAT_GYPSUM_FIBREBOARD:
      return 7.0 * std::pow(d, -0.7) * std::pow(m.t, 0.9);
    case MAT_KERTO_S:
    case MAT_KERTO_Q:
      return Embedment_Lvl(d) / angle_denominator(d, m.kind, m.alpha_rad);
    default:
      break;
  }
  *defined = false;
  return 0.0;
}

// Annex rules of the nail class for laminated beech and thin I-joist webs.
double nail_class_factor(const JOINT_MEMBER& m, double d) {
  double f = 1.0;
  if (m.kind == MAT_BAUBUCHE_GL75 && m.grade == 1 && d > 7.9) f *= 0.8;
  if (Is_I_Joist(m.kind) && m.grade != 0 && m.t < 3.1) f /= 3.0;
  return f;
}

double free_law(const EMBEDMENT_LAW& law, double d, double t, double rho) {
  return law.factor * std::pow(d, law.exp_d) * std::pow(t, law.exp_t) * std::pow(rho, law.exp_rho);
}

}  // namespace

int32_t Designed_Predrilling(int32_t type, int32_t predrilled) { return type == FT_STAPLE ? 0 : predrilled; }

bool Wood_Screw_Predrilled_By_Rule(int32_t type, double d) { return Is_Wood_Screw(type) && d >= 8.0; }

bool Embedment_Bolt_Class(int32_t type, double d, int32_t predrilled) {
  return bolt_class(type, d, predrilled || Wood_Screw_Predrilled_By_Rule(type, d));
}

double Fastener_Hole_Diameter(int32_t type, double d, int32_t fitted) {
  return type == FT_BOLT && !fitted ? d + 1.0 : d;
}

int32_t Embedment_Strengths(int32_t type, double d, int32_t predrilled, const JOINT_MEMBER& m1, const JOINT_MEMBER& m2,
                            double* f_h1, double* f_h2) {
  const int32_t kind_1 = m1.kind, kind_2 = m2.kind;
  const double rho_1 = m1.rho_k, rho_2 = m2.rho_k;
  if (!(d > 0.0)) {  // no diameter: no embedment strength
    if (f_h1 != nullptr) *f_h1 = 0.0;
    if (f_h2 != nullptr) *f_h2 = 0.0;
    return !Is_Metal_Plate(kind_2) ? 159 : !Is_Metal_Plate(kind_1) ? 158 : 0;
  }
  if (Wood_Screw_Predrilled_By_Rule(type, d)) predrilled = 1;
  const bool cls_b = bolt_class(type, d, predrilled);
  const bool metal_1 = Is_Metal_Plate(kind_1), metal_2 = Is_Metal_Plate(kind_2);
  double f1 = 0.0, f2 = 0.0;
  bool def = true;

  if (cls_b) {
    if (!metal_1) f1 = member_value(m1, true, predrilled, d, rho_1, true, &def);
    if (!metal_2) f2 = member_value(m2, true, predrilled, d, rho_1, true, &def);
    if (metal_1 && !metal_2) f1 = f2;
    if (metal_2 && !metal_1) f2 = f1;
  } else if (Is_Solid_Timber(kind_1) && Is_Solid_Timber(kind_2)) {
    // Two solid timber members: the lower density for both (no angle).
    f1 = f2 = Embedment_Timber(d, std::min(rho_1, rho_2), predrilled);
  } else if (kind_1 == kind_2 && !metal_1) {
    // A pair of the same kind: the pair's density where it is not above the
    // member's own (EN 1995-1-1, 8.3.1.1: each member from its own density).
    if (kind_1 == MAT_PLYWOOD) {
      f1 = Embedment_Plywood(d, std::min(rho_1, rho_2), predrilled);
      f2 = Embedment_Plywood(d, rho_2, predrilled);
    } else {
      f1 = member_value(m1, false, predrilled, d, rho_1, true, &def) * nail_class_factor(m1, d);
      JOINT_MEMBER m2r = m2;
      m2r.rho_k = std::min(rho_1, rho_2);
      if (kind_2 == MAT_BAUBUCHE_GL75 && !(rho_2 < rho_1)) {
        f2 = f1;
      } else {
        f2 = member_value(m2r, false, predrilled, d, rho_1, false, &def) * nail_class_factor(m2, d);
      }
    }
  } else {
    if (!metal_2) f2 = member_value(m2, false, predrilled, d, rho_1, kind_1 != kind_2, &def) * nail_class_factor(m2, d);
    if (!metal_1)
      f1 = member_value(m1, false, predrilled, d, rho_1, true, &def) * nail_class_factor(m1, d);
    else if (!metal_2)
      f1 = f2;
  }

  // EN 1995-1-1, 8.3.1.1(5): nails of more than 8 mm take the embedment
  // strength of bolts, which falls with the angle to the grain (eq. 8.31);
  // the nail rule has no angle term and would overrate a load across the
  // grain. The lower of the two stands.
  if (!cls_b && Is_Nail(type) && predrilled && d > 8.01) {
    const auto bolt_value = [&](const JOINT_MEMBER& m) {
      return 0.082 * (1.0 - 0.01 * d) * m.rho_k / angle_denominator(d, m.kind, m.alpha_rad);
    };
    if (!metal_1 && Is_Strength_Class_Timber(kind_1)) f1 = std::min(f1, bolt_value(m1));
    if (!metal_2 && Is_Strength_Class_Timber(kind_2)) f2 = std::min(f2, bolt_value(m2));
    if (metal_1 && !metal_2) f1 = f2;
  }

  // Free laws of user materials.
  if (m1.law != nullptr && m1.law->on && kind_1 == MAT_USER) f1 = free_law(*m1.law, d, m1.t, rho_1);
  if (m2.law != nullptr && m2.law->on && kind_2 == MAT_USER) f2 = free_law(*m2.law, d, m2.t, rho_2);

  int32_t status = 0;
  if (!metal_1 && f1 <= 0.001) status = 158;
  if (!metal_2 && f2 <= 0.001) status = 159;
  if (f_h1 != nullptr) *f_h1 = f1;
  if (f_h2 != nullptr) *f_h2 = f2;
  return status;
}

double K90_Constant(int32_t kind) {
  switch (kind) {
    case MAT_SOFTWOOD:
    case MAT_GLULAM_EN:
    case MAT_GLULAM_DIN:
    case MAT_SOLID_UNNAMED:
      return 1.35;
    case MAT_HARDWOOD:
    case MAT_BAUBUCHE_GL75:
      return 0.90;
    case MAT_KERTO_S:
    case MAT_KERTO_Q:
    case MAT_SOFTWOOD_UNNAMED:
    case MAT_BAUBUCHE_PANEL:
    case MAT_STEICO_LVL:
    case MAT_STEICO_GLVL:
    case MAT_IJOIST_WALL:
    case MAT_IJOIST_JOIST:
      return 1.30;
    default:
      return 0.0;
  }
}

double K90_Factor(double d, int32_t kind) {
  const double a = K90_Constant(kind);
  return a > 0.0 ? a + 0.015 * d : 0.0;
}

double Embedment_Osb(double d, double t, int32_t predrilled) {
  return predrilled ? 50.0 * std::pow(d, -0.6) * std::pow(t, 0.2) : 65.0 * std::pow(d, -0.7) * std::pow(t, 0.1);
}

double Embedment_Timber(double d, double rho, int32_t predrilled) {
  return predrilled ? 0.082 * rho * (1.0 - 0.01 * d) : 0.082 * rho * std::pow(d, -0.3);
}

double Embedment_Plywood(double d, double rho, int32_t predrilled) {
  return predrilled ? 0.11 * rho * (1.0 - 0.01 * d) : 0.11 * rho * std::pow(d, -0.3);
}

double Embedment_Hardboard(double d, double t) { return 30.0 * std::pow(d, -0.3) * std::pow(t, 0.6); }
double Embedment_Gypsum(double d, double t) { return 3.9 * std::pow(d, -0.6) * std::pow(t, 0.7); }
double Embedment_Lvl(double d) { return 37.0 * (1.0 - 0.01 * d); }

double Embedment_Screw_Angled(double d, double rho, double alpha, double beta, double epsilon) {
  const auto sq = [](double x) { return x * x; };
  const double denominator = ((0.5 + 0.024 * d) * sq(std::sin(alpha)) + sq(std::cos(alpha))) *
                             (1.2 * sq(std::cos(beta)) + sq(std::sin(beta))) *
                             (2.5 * sq(std::cos(epsilon)) + sq(std::sin(epsilon)));
  return 0.082 * rho * std::pow(d, -0.15) / denominator;
}

namespace {

struct Step {
  double from;
  double value;
};

// The first row whose threshold d reaches gives the value.
template <std::size_t N>
double table_value(const Step (&rows)[N], double d, double otherwise) {
  for (const Step& r : rows)
    if (d >= r.from) return r.value;
  return otherwise;
}

}  // namespace

double Thread_Diameter(double d) {
  // Core diameters of metric threads M6 to M30 (ISO 898-1 stress sections).
  static const Step rows[] = {{30, 27.9}, {24, 22.2}, {20, 18.5}, {16, 14.8},
                              {12, 10.9}, {10, 9.08}, {8, 7.23},  {6, 5.39}};
  if (d >= 33.0) return 0.85 * d;
  return table_value(rows, d, 0.85 * d);
}

double Bolt_Stress_Area(double d) {
  // Nominal stress areas A_s,nom of metric coarse threads (ISO 898-1:2013,
  // Table 4), mm², one size a line from the largest down.
  // clang-format off
  static const Step rows[] = {
      {39, 976},
      {36, 817},
      {33, 694},
      {30, 561},
      {27, 459},
      {24, 353},
      {22, 303},
      {20, 245},
      {18, 192},
      {16, 157},
      {14, 115},
      {12, 84.3},
      {10, 58.0},
      {8, 36.6},
      {7, 28.9},
      {6, 20.1},
      {5, 14.2},
      {4, 8.78},
      {3.5, 6.78},
      {3, 5.03},
  };
  // clang-format on
  // Between two sizes the smaller one's area (never more than the bolt
  // has); below M3 the M3 area in proportion to d².
  if (!(d > 0.0)) return 0.0;
  return table_value(rows, d, 5.03 * (d / 3.0) * (d / 3.0));
}

double Yield_Moment_Round(double d, double f_u) { return 0.3 * f_u * std::pow(d, 2.6); }
double Yield_Moment_Half(double d, double f_u) { return 0.15 * f_u * std::pow(d, 2.6); }

double Simpson_Yield_Moment(double d, int32_t variant) {
  if (variant == 2) return 4270.0;
  return d < 4.1 ? 3500.0 : 5000.0;
}

double Spax_Yield_Moment(double d) { return 90.0 * std::pow(d, 2.6); }
double Spax_Yield_Moment_Stainless(double d) { return 60.0 * std::pow(d, 2.6); }

double Assy_Yield_Moment(double d) {
  static const Step rows[] = {{13.9, 86000}, {11.9, 58000}, {9.9, 36000}, {7.9, 23000}, {5.9, 10000},
                              {4.9, 5900},   {4.4, 3700},   {3.9, 3300},  {3.4, 1700},  {2.9, 1600}};
  return table_value(rows, d, 0.0);
}

double Assy_Yield_Moment_Stainless(double d) {
  static const Step rows[] = {{9.9, 20000}, {7.9, 11000}, {6.4, 6800}, {5.9, 5500}, {5.4, 4400},
                              {4.9, 2800},  {4.4, 2300},  {3.9, 1900}, {3.4, 1400}, {2.9, 900}};
  return table_value(rows, d, 0.0);
}

double Spax_Tensile_Capacity(double d) {
  static const Step rows[] = {{11.99, 38000}, {9.99, 28000}, {7.99, 17000}, {6.99, 13000}, {5.99, 11000}, {5.59, 9900},
                              {4.99, 7900},   {4.49, 6400},  {3.99, 5000},  {3.49, 3800},  {2.99, 2800},  {2.49, 2000}};
  return table_value(rows, d, 0.0);
}

double Spax_Tensile_Capacity_Stainless(double d) {
  static const Step rows[] = {{11.99, 28000}, {9.99, 20000}, {7.99, 13000}, {6.99, 10000}, {5.99, 7100}, {5.59, 6200},
                              {4.99, 4900},   {4.49, 4200},  {3.99, 3800},  {3.49, 2900},  {2.99, 2100}};
  return table_value(rows, d, 0.0);
}

double Assy_Tensile_Capacity(double d, int32_t variant) {
  static const Step with_variant[] = {{13.9, 62000}, {11.9, 45000}, {9.9, 33000}, {7.9, 22000}, {6.9, 15000},
                                      {5.9, 12500},  {4.9, 7900},   {4.4, 5300},  {3.9, 5000},  {3.4, 3000}};
  static const Step without[] = {{13.9, 62000}, {11.9, 41000}, {9.9, 26000}, {7.9, 21500}, {6.9, 15000},
                                 {5.9, 12500},  {4.9, 7900},   {4.4, 5300},  {3.9, 5000},  {3.4, 3000}};
  return variant ? table_value(with_variant, d, 2800.0) : table_value(without, d, 2800.0);
}

double Screw_Value_Table_B(double d) {
  static const Step rows[] = {{9.9, 19000}, {7.9, 12000}, {6.4, 8300}, {5.9, 7100}, {5.4, 5900},
                              {4.9, 4200},  {4.4, 3600},  {3.9, 3100}, {3.4, 2400}};
  return table_value(rows, d, 1800.0);
}

double Min_Thickness_3(double x) { return std::max(3.0 * x, 24.0); }
double Min_Thickness_5(double x) { return std::max(5.0 * x, 24.0); }

double Mean_Density(int32_t kind, int32_t grade, double t, const double* user_material) {
  double rho_m = 0.0;
  if (Material_rho_mean(kind, grade, &rho_m) && rho_m > 0.0) return rho_m;
  // No mean density in the material's table: 1.2 rho_k (C24: 420 = 1.2 · 350).
  double rho_k = 0.0;
  Material_rho_k(kind, grade, t, &rho_k, user_material);
  return 1.2 * rho_k;
}

double Slip_Modulus(const VM_CALC_PARAM& c) {
  const int32_t type = c.type, predrilled = c.predrilled;
  const double d = c.d;
  const double rho_m1 = Mean_Density(c.kind_1, c.grade_1, c.t_1, c.user_material);
  const double rho_m2 = Mean_Density(c.kind_2, c.grade_2, c.t_2, c.user_material);
  const bool metal_1 = Is_Metal_Plate(c.kind_1), metal_2 = Is_Metal_Plate(c.kind_2);
  // EN 1995-1-1, 7.1(2): two members of different mean densities take
  // sqrt(rho_m,1 rho_m,2); beside a metal plate the timber member's.
  double rho_m;
  if (metal_1)
    rho_m = rho_m2;
  else if (metal_2)
    rho_m = rho_m1;
  else
    rho_m = std::sqrt(rho_m1 * rho_m2);
  const double r15 = std::pow(rho_m, 1.5);

  double k;
  if (Is_Dowel_Or_Bolt(type)) {
    k = r15 * d / 23.0;
  } else if (Is_Nail_Or_Screw(type)) {
    k = predrilled ? r15 * d / 23.0 : r15 * std::pow(d, 0.8) / 30.0;
  } else if (type == FT_STAPLE) {
    // Table 7.1: rho_m^1.5 d^0.8/80 per staple and shear plane (a staple is
    // one fastener here, though it carries like two nails).
    k = r15 * std::pow(d, 0.8) / 80.0;
  } else if (Is_Ring_Or_Shear_Plate(type) || Is_Large_Toothed_Plate(type)) {
    k = 0.5 * d * rho_m;
  } else if (Is_Toothed_Plate(type)) {
    k = 0.375 * d * rho_m;
  } else {
    k = 0.0;
  }
  // 7.1(3): steel-to-timber joints.
  if (metal_1 || metal_2) k *= 2.0;
  return k;
}
