// Simplified lateral kernels of nails, special nails and staples
// (DIN EN 1995-1-1/NA, NCI to 8.2; EN 1995-1-1, 8.3.1, 8.4).
#include "vm_nails.h"

#include <algorithm>
#include <cmath>

#include "vm_angles.h"
#include "vm_checks.h"
#include "vm_embedment.h"
#include "vm_simplified.h"
#include "vm_typed_limits.h"

namespace {

bool metal(int32_t kind) { return Is_Metal_Plate(kind); }

enum class Kernel { gypsum_nail, gypsum_staple, panel_nail, staple, timber_nail };

bool is_staple(Kernel k) { return k == Kernel::gypsum_staple || k == Kernel::staple; }

// Inputs of the common steps of all kernels: each kernel gives the members
// as it reads them.
struct Input {
  Kernel kernel;
  int32_t shear_planes;
  JOINT_FASTENER f;
  JOINT_MEMBER m1, m2;
};

// A member as the kernels that read no angle take it: along the grain.
JOINT_MEMBER along_grain(JOINT_MEMBER m) {
  m.alpha_rad = 0.0;
  return m;
}

// A member along the grain without its free embedment law (the
// gypsum-fibreboard kernels read none).
JOINT_MEMBER along_grain_without_law(JOINT_MEMBER m) {
  m.alpha_rad = 0.0;
  m.law = nullptr;
  return m;
}

struct Common {
  double M_y = 0.0;
  double f_h1 = 0.0, f_h2 = 0.0;  // at the load direction
  double beta = 0.0;              // f_h2 / f_h1
  double k = 0.0;
};

// Steps shared by the kernels: yield moment, embedment strengths, required
// thicknesses at 90°, member-1 minimum, penetration and reduction factor.
Common common_steps(const Input& in) {
  Common c;
  const bool staple = is_staple(in.kernel);
  const bool metal1 = metal(in.m1.kind);
  const double d = in.f.d, t1 = in.m1.t, t2 = in.m2.t;
  c.M_y = d > 0.0 ? 0.3 * in.f.f_u * std::pow(d, 2.6) : 0.0;

  // At the load direction (only the panel kernel's members carry an angle).
  // The staple kernels take their staple driven whatever its flag: the one
  // place of that rule for every staple kernel.
  const int32_t predrilled = Designed_Predrilling(staple ? FT_STAPLE : FT_NAIL, in.f.predrilled);
  Embedment_Strengths(FT_NAIL, d, predrilled, in.m1, in.m2, &c.f_h1, &c.f_h2);
  c.beta = c.f_h1 > 0.0 ? c.f_h2 / c.f_h1 : 0.0;

  double f1_90 = 0.0, f2_90 = 0.0;
  const int32_t predrilled_90 = in.kernel == Kernel::timber_nail ? 0 : predrilled;
  JOINT_MEMBER r1 = in.m1, r2 = in.m2;
  r1.alpha_rad = r2.alpha_rad = kRuleRightAngle;
  Embedment_Strengths(staple ? FT_STAPLE : FT_NAIL, d, predrilled_90, r1, r2, &f1_90, &f2_90);
  const double beta90 = f1_90 > 0.0 ? f2_90 / f1_90 : 0.0;
  const auto root = [&](double f) { return f > 0.0 ? std::sqrt(c.M_y / (f * d)) : 0.0; };

  const double t1_req = metal1 ? 0.1 : 2.3 * (1.0 + std::sqrt(beta90 / (1.0 + beta90))) * root(f1_90);

  // The gypsum-fibreboard kernels classify the penetration (one shear plane)
  // before the required thickness of member 2.
  const bool gypsum = in.kernel == Kernel::gypsum_nail || in.kernel == Kernel::gypsum_staple;
  const int32_t planes = gypsum ? 1 : in.shear_planes;
  double pen = 0.0;
  int32_t state = 0;
  if (gypsum) state = Penetration_Check(planes, d, in.f.l, 90.0, t1, t2, &pen, nullptr);

  double t2_req;
  const double S = std::sqrt(1.0 + beta90);
  if (metal1) {
    t2_req = staple ? 4.6 * root(f2_90) : Plate_Nail_Required_Thickness(d, t1, in.m1.kind);
  } else if (staple) {
    t2_req = 1.15 * (4.0 / S) * root(f2_90);
  } else {
    const int32_t again = Penetration_Check(planes, d, in.f.l, 90.0, t1, t2, nullptr, nullptr);
    t2_req = again == 1 || again == 2 ? 1.15 * (2.0 + 2.0 / S) * root(f2_90) : 1.15 * (4.0 / S) * root(f2_90);
  }

  const double u = Simplified_Member_1_Minimum(t1_req, FT_NAIL, d, in.m1.kind, in.m1.grade);
  const double k1 = metal1 ? 1.0 : (u > t1 ? t1 / u : 1.0);
  if (!gypsum) state = Penetration_Check(planes, d, in.f.l, 90.0, t1, t2, &pen, nullptr);
  c.k = Simplified_Reduction(state, d, t2, u, t2_req, k1, &pen);
  return c;
}

// Panel factor c_p of nails and staples in a panel of kind 4..8; 0 otherwise.
double panel_factor(int32_t kind, int32_t grade) {
  switch (kind) {
    case MAT_GYPSUM_BOARD:
      return 1.1;
    case MAT_PLYWOOD:
      return grade == 0 || grade == 1 || grade == 2 || Is_User_Grade(grade) ? 0.9 : 0.8;
    case MAT_OSB:
    case MAT_PARTICLE_BOARD:
      return 0.8;
    case MAT_FIBREBOARD:
      return 0.7;
    default:
      return 0.0;
  }
}

void write_fields(Erg_Verbindungsmittel* r, const Common& c, double f_u) {
  if (r == nullptr) return;
  r->red_factor = c.k;
  r->f_u_k = f_u;
  r->M_y_Rk = c.M_y;
  r->f_h1_k = c.f_h1;
  r->f_h2_k = c.f_h2;
}

double root_2_My_fh_d(const Common& c, double f_h, double d) { return std::sqrt(std::max(0.0, 2.0 * c.M_y * f_h * d)); }

}  // namespace

long double Nail_Gypsum_Fibre_Lateral(const JOINT_FASTENER& f, const JOINT_MEMBER& m1, const JOINT_MEMBER& m2,
                                      Erg_Verbindungsmittel* result) {
  const Input in{Kernel::gypsum_nail, 1, f, along_grain_without_law(m1), along_grain_without_law(m2)};
  const double d = f.d, t1 = m1.t;
  Common c = common_steps(in);
  if (t1 < 7.0 * d) c.k *= t1 / (7.0 * d);
  if (t1 <= 12.5 && d > 2.5) c.k *= 2.5 / d;
  write_fields(result, c, f.f_u);
  return 0.7 * c.k * root_2_My_fh_d(c, c.f_h1, d);
}

long double Staple_Gypsum_Fibre_Lateral(const JOINT_FASTENER& f, const JOINT_MEMBER& m1, const JOINT_MEMBER& m2,
                                        Erg_Verbindungsmittel* result) {
  const Input in{Kernel::gypsum_staple, 1, f, along_grain_without_law(m1), along_grain_without_law(m2)};
  const double d = f.d, t1 = m1.t;
  Common c = common_steps(in);
  if (t1 < 7.0 * d) c.k *= t1 / (7.0 * d);
  write_fields(result, c, f.f_u);
  return 1.4 * c.k * root_2_My_fh_d(c, c.f_h1, d);
}

long double Nail_Panel_Lateral(int32_t shear_planes, const JOINT_FASTENER& f, const JOINT_MEMBER& m1,
                               const JOINT_MEMBER& m2, Erg_Verbindungsmittel* result) {
  double c_p = panel_factor(m1.kind, m1.grade);
  const Input in{Kernel::panel_nail, shear_planes, f, m1, m2};
  const Common c = common_steps(in);
  double f_hp = c.f_h1;
  if (Is_Sheet_Panel(m2.kind)) {
    c_p = panel_factor(m2.kind, m2.grade);
    f_hp = c.f_h2;
  } else if (Is_Panel_Or_Engineered(m2.kind)) {
    // No panel factor for these products: the joint carries nothing here.
    c_p = 0.0;
    f_hp = c.f_h2;
  }
  write_fields(result, c, f.f_u);
  if (result != nullptr) result->panel_factor = c_p;
  return c.k * c_p * root_2_My_fh_d(c, f_hp, f.d);
}

long double Staple_Lateral(int32_t shear_planes, const JOINT_FASTENER& f, const JOINT_MEMBER& m1,
                           const JOINT_MEMBER& m2, Erg_Verbindungsmittel* result) {
  const int32_t kind1 = m1.kind, kind2 = m2.kind;
  const bool panel1 = Is_Sheet_Panel(kind1);
  const double c_p = panel1 ? panel_factor(kind1, m1.grade) : 0.0;
  const Input in{Kernel::staple, shear_planes, f, along_grain(m1), along_grain(m2)};
  const Common c = common_steps(in);
  const double B = 2.0 * c.M_y * c.f_h1 * f.d;
  double capacity;
  const bool timber1 = Is_Timber_Or_Glulam(kind1);
  if (kind1 == MAT_SOFTWOOD && kind2 == MAT_SOFTWOOD) {
    capacity = 2.0 * c.k * std::sqrt(std::max(0.0, B));
  } else if (timber1) {
    capacity = 2.0 * c.k * std::sqrt(std::max(0.0, B * 2.0 * c.beta / (1.0 + c.beta)));
  } else {
    capacity = c.k * std::sqrt(std::max(0.0, B)) * 2.0 * c_p;
  }
  write_fields(result, c, f.f_u);
  if (result != nullptr && panel1) result->panel_factor = c_p;
  return capacity;
}

long double Nail_Timber_Lateral(int32_t shear_planes, const JOINT_FASTENER& f, const JOINT_MEMBER& m1,
                                const JOINT_MEMBER& m2, Erg_Verbindungsmittel* result) {
  const Input in{Kernel::timber_nail, shear_planes, f, along_grain(m1), along_grain(m2)};
  const Common c = common_steps(in);
  const double capacity = c.k * std::sqrt(2.0 * c.beta / (1.0 + c.beta)) * root_2_My_fh_d(c, c.f_h1, f.d);
  write_fields(result, c, f.f_u);
  if (result != nullptr) {
    result->beta = c.beta;
    result->F_v_Rk = capacity;
  }
  return capacity;
}

long double Nail_Min_Thickness_Not_Predrilled(double d, double rho) {
  return std::max(14.0 * d, (13.0 * d - 30.0) * rho / 200.0);
}

long double Nail_Min_Thickness(double d, double rho) { return std::max(7.0 * d, (13.0 * d - 30.0) * rho / 400.0); }

bool Nail_Below_Splitting_Thickness(double t, double d, double rho, int32_t eq_8_18) {
  // t < max(k d, (13 d - 30) rho / c) is t below either term.
  const double k = eq_8_18 ? 7.0 : 14.0, c = eq_8_18 ? 400.0 : 200.0;
  return Typed_Below_Product(t, k, d) || Typed_Below_Product(t, 13.0 * d - 30.0, rho / c);
}

long double Gypsum_Range_Value(double x, int32_t kind) {
  if (kind != MAT_GYPSUM_BOARD) return 800.0L;
  if (x >= 1.0 && x <= 1.25) return 950.0L;
  if (x > 1.25 && x <= 1.6) return 680.0L;
  return 0.0L;
}

double Staple_Crown_Factor(const VM_CALC_PARAM& c) {
  return c.type == FT_STAPLE && Staple_Crown_Acute_Deg(c.theta_1) <= 30.0 ? 0.7 : 1.0;
}

double Staple_Legs(int32_t type) { return type == FT_STAPLE ? 2.0 : 1.0; }
