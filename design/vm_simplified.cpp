// Required thicknesses, penetration reduction and the nail kernel of the
// simplified method (DIN EN 1995-1-1/NA, NCI to 8.2; EN 1995-1-1, 8.3.1).
#include "vm_simplified.h"

#include <algorithm>
#include <cmath>

#include "vm_angles.h"
#include "vm_checks.h"
#include "vm_embedment.h"

namespace {

// Works out how thick the members must be for a fastener to reach its full simplified capacity,
// and how far the capacity drops when they are thinner or the point is too short. The
// Required_Thickness functions combine a yield moment with embedment strengths;
// Simplified_Member_1_Minimum then applies the limits for panels. Penetration_Check supplies a
// state that Simplified_Reduction turns into the factor k. Penetration_And_Reduction runs this
// chain for nails, staples and screws, and Nail_Lateral_Capacity repeats it with nail rules and
// multiplies k into the capacity.
constexpr double kAluReference = 1.4422495703074083;  // cube root of 3: aluminium plate against steel

bool metal(int32_t kind) { return Is_Metal_Plate(kind); }

// Yield moment of the required-thickness rules (Nmm). wood_screw_60: the
// 60 d^2.6 of wood screws that only the member-1 rules use.
double yield_moment(int32_t type, double d, double f_u, int32_t stainless, int32_t threaded, bool wood_screw_60) {
  if (!(d > 0.0)) return 0.0;  // no diameter, no bending resistance
  // For both self-tapping families the moment depends on the diameter and the steel kind alone;
  // f_u is not read.
  if (Is_Spax_Screw(type)) return stainless ? Spax_Yield_Moment_Stainless(d) : Spax_Yield_Moment(d);
  if (Is_Assy_Screw(type)) return stainless ? Assy_Yield_Moment_Stainless(d) : Assy_Yield_Moment(d);
  // A threaded rod bends in its thread, so the smaller thread diameter replaces d.
  if (type == FT_BOLT && threaded) return 0.3 * f_u * std::pow(Thread_Diameter(d), 2.6);
  if (type == FT_SIMPSON_CSA) return d < 4.1 ? 3500.0 : 5000.0;
  if (Is_Wood_Screw(type) && wood_screw_60) return 60.0 * std::pow(d, 2.6);
  return 0.3 * f_u * std::pow(d, 2.6);
}

// A bolt that is not fitted sits in a hole 1 mm wider.
double hole_diameter(int32_t type, double d, int32_t fitted) { return type == FT_BOLT && !fitted ? d + 1.0 : d; }

// A zero strength or moment gives 0, so the required thickness built on it is 0 and causes no
// reduction.
double safe_sqrt_ratio(double a, double b) { return b > 0.0 && a > 0.0 ? std::sqrt(a / b) : 0.0; }

struct Pair {
  double f1 = 0.0, f2 = 0.0;
};

// Both members' embedment strengths in the fastener's hole.
Pair embedment(const JOINT_FASTENER& f, const JOINT_MEMBER& m1, const JOINT_MEMBER& m2) {
  Pair p;
  Embedment_Strengths(f.type, hole_diameter(f.type, f.d, f.fitted), f.predrilled, m1, m2, &p.f1, &p.f2);
  return p;
}

// The members as the required thicknesses of the reduction factor read
// them: at 90° to the grain.
JOINT_MEMBER at_right_angle(JOINT_MEMBER m) {
  m.alpha_rad = kRuleRightAngle;
  return m;
}

// Grows from 1 at beta = 0 to 1.707 at beta = 1. The guards keep the root and the division defined
// for a beta at or below zero.
double penetration_factor_1(double beta) {
  return beta > -1.0 ? 1.0 + std::sqrt(std::max(beta, 0.0) / (1.0 + beta)) : 1.0;
}

// The nail rows of a metal member 1 (the plain formula plus the rules of the
// special nails).
double metal_nail_t2_req(int32_t type, double d, double t1, int32_t kind1) {
  if (Is_Plate_Nail(type)) return 8.0 * d;
  if (Is_Special_Nail_3ABC(type)) {
    // The aluminium limit is the 2 mm of steel times the cube root of 3, the same ratio as
    // kAluReference. Thinner plates fall through to the interpolated rule below.
    const double thick = kind1 == MAT_ALU_PLATE ? 2.8844991406148166 : 2.0;
    if (t1 >= thick) return 10.0 * d;
  }
  return Plate_Nail_Required_Thickness(d, t1, kind1);
}

}  // namespace

long double Required_Thickness_1(const JOINT_FASTENER& f, double h_e, const JOINT_MEMBER& m1, const JOINT_MEMBER& m2) {
  // A connector's required thickness follows from its embedment depth h_e alone, so the fastener's
  // values are not needed.
  if (Is_Timber_Connector(f.type)) return Min_Thickness_3(h_e);
  const double d = f.d;
  // The last argument selects the 60 d^2.6 moment for wood screws; the member 2 rules pass false
  // and get 0.3 f_u d^2.6.
  const double M_y = yield_moment(f.type, d, f.f_u, f.stainless, f.threaded, true);
  const Pair e = embedment(f, m1, m2);
  const double beta = e.f1 > 0.0 ? e.f2 / e.f1 : 0.0;
  double t_req = 2.3 * penetration_factor_1(beta) * safe_sqrt_ratio(M_y, e.f1 * d);
  if (Is_Panel_Or_Engineered(m1.kind) && Is_Self_Tapping_Screw(f.type)) t_req = std::max(t_req, 1.2 * d);
  return t_req;
}

long double Required_Thickness_1_Plate(const JOINT_FASTENER& f, double h_e, const JOINT_MEMBER& m1,
                                       const JOINT_MEMBER& m2) {
  // This small value lets a metal side member pass any thickness comparison, since the timber
  // formula has no meaning for it.
  if (metal(m1.kind)) return 0.1;
  return Required_Thickness_1(f, h_e, m1, m2);
}

long double Required_Thickness_2_Single(const JOINT_FASTENER& f, double h_e, const JOINT_MEMBER& m1,
                                        const JOINT_MEMBER& m2) {
  if (Is_Timber_Connector(f.type)) return Min_Thickness_3(h_e);
  const double d = f.d;
  const double M_y = yield_moment(f.type, d, f.f_u, f.stainless, f.threaded, false);
  const Pair e = embedment(f, m1, m2);
  const double beta = e.f1 > 0.0 ? e.f2 / e.f1 : 0.0;
  // With equal members beta is 1 and the factor is 1.15 (2 + 1.414) = 3.93, the same as for member
  // 1.
  double t_req = 1.15 * (2.0 + 2.0 / std::sqrt(1.0 + beta)) * safe_sqrt_ratio(M_y, e.f2 * d);
  // A panel on either side is enough for the 1.2 d lower limit, while Required_Thickness_1 looks
  // at member 1 only.
  if ((Is_Panel_Or_Engineered(m1.kind) || Is_Panel_Or_Engineered(m2.kind)) && Is_Self_Tapping_Screw(f.type))
    t_req = std::max(t_req, 1.2 * d);
  return t_req;
}

long double Required_Thickness_2(int32_t shear_planes, const JOINT_FASTENER& f, double h_e, const JOINT_MEMBER& m1,
                                 const JOINT_MEMBER& m2) {
  if (Is_Timber_Connector(f.type)) return Min_Thickness_5(h_e);
  const double d = f.d;
  const double M_y = yield_moment(f.type, d, f.f_u, f.stainless, f.threaded, false);
  const Pair e = embedment(f, m1, m2);
  // S is the root of 1 + beta; without an embedment strength in member 1 beta counts as 0 and S is
  // 1.
  const double S = std::sqrt(1.0 + (e.f1 > 0.0 ? e.f2 / e.f1 : 0.0));
  const double R = safe_sqrt_ratio(M_y, e.f2 * d);
  if (f.type == FT_NAIL) {
    // The point of a plain nail that ends in member 2 works in single shear.
    const int32_t state = Penetration_Check(shear_planes, d, f.l, f.insertion_angle_deg, m1.t, m2.t, nullptr, nullptr);
    // States 1 and 2 use the single shear expression, which asks for more: at beta = 1 the factor
    // is 3.93, against 3.25 for a member loaded from both sides.
    if (state == 1 || state == 2) return 1.15 * (2.0 / S + 2.0) * R;
    return 4.6 / S * R;
  }
  return 1.15 * (4.0 / S) * R;
}

namespace {

// The required thickness factor · sqrt(M_y/(d f_h)) of a timber member
// between steel plates.
long double steel_plate_thickness(double factor, const JOINT_FASTENER& f, double h_e, const JOINT_MEMBER& m) {
  if (Is_Timber_Connector(f.type)) return Min_Thickness_5(h_e);
  const double M_y = yield_moment(f.type, f.d, f.f_u, f.stainless, f.threaded, false);
  // Passing the same member twice makes the pair rules return its own strength, so e.f1 is that of
  // the timber.
  const Pair e = embedment(f, m, m);
  return factor * safe_sqrt_ratio(M_y, f.d * e.f1);
}

}  // namespace

long double Required_Thickness_Steel_Double(const JOINT_FASTENER& f, double h_e, const JOINT_MEMBER& m) {
  // The factor is 4.6 / sqrt(2), the double shear factor of Required_Thickness_2 at beta = 1.
  return steel_plate_thickness(3.2526911934581184, f, h_e, m);
}

long double Required_Thickness_Steel_Single(const JOINT_FASTENER& f, double h_e, const JOINT_MEMBER& m) {
  // The factor is 1.15 (2 + sqrt(2)), the single shear factor of Required_Thickness_2_Single at
  // beta = 1.
  return steel_plate_thickness(3.926345596729059, f, h_e, m);
}

double Simplified_Member_1_Minimum(double t1_req, int32_t type, double d, int32_t kind1, int32_t grade1) {
  if (Is_Sheet_Panel(kind1)) {
    double m = 7.0;
    // Tested before the board kinds, so a self-tapping screw gets 1.2 d in every sheet panel. For
    // other fasteners the board decides: d = 4 in fibreboard needs at least 24 mm.
    if (Is_Self_Tapping_Screw(type)) {
      m = 1.2;
    } else if (kind1 == MAT_GYPSUM_BOARD) {
      m = 10.0;
    } else if (kind1 == MAT_FIBREBOARD) {
      m = 6.0;
    } else if (kind1 == MAT_PLYWOOD) {
      const bool low = grade1 == 0 || grade1 == 1 || grade1 == 2 || Is_User_Grade(grade1);
      m = low ? 7.0 : 6.0;
    }
    return std::max(t1_req, m * d);
  }
  if (kind1 == MAT_GYPSUM_FIBREBOARD) return 7.0 * d;
  return t1_req;
}

double Plate_Nail_Required_Thickness(double d, double t1, int32_t kind1) {
  // An aluminium plate must be thicker than a steel one to count as thick: for d = 4 the reference
  // is 5.77 mm instead of 4 mm.
  const double reference = kind1 == MAT_ALU_PLATE ? kAluReference * d : d;
  double c;
  // The 0.0005 mm tolerance lets a plate typed exactly as thick as the reference count as thick
  // despite rounding; the thin limit has the same margin.
  if (t1 + 0.0005 >= reference) {
    c = 10.0;  // thick plate
  } else if (0.5 * reference >= t1 - 0.0005) {
    c = 9.0;  // thin plate
  } else {
    // x runs from 0 at half the reference to 1 at the full reference. Steel with d = 4 and t1 = 3
    // gives x = 0.5, c = 9.5 and a required thickness of 38 mm.
    const double x = 2.0 * t1 / reference - 1.0;
    c = 9.0 * (1.0 - x) + 10.0 * x;
  }
  return c * d;
}

// Turns the penetration state into the factor k between no capacity and full capacity. t_pen is
// input and output, and a null pointer counts as zero penetration. The caller passes the required
// thickness of member 1 after its panel limits, together with the k1 already formed from it.
double Simplified_Reduction(int32_t state, double d, double t2, double t1_req_u, double t2_req, double k1,
                            double* t_pen) {
  const double pen = t_pen != nullptr ? *t_pen : 0.0;
  switch (state) {
    case 0:
      return 0.0;
    case 1:
    case 2:
      // A point less than 4 d deep carries nothing, so with d = 5 a depth of 15 mm gives 0. Beyond
      // that the factor is proportional: 30 mm of 40 mm required gives 0.75, unless k1 is smaller.
      if (Penetration_Below(pen, 4.0 * d)) return 0.0;
      return std::min(k1, t2_req > pen ? pen / t2_req : 1.0);
    case 3: {
      const double k2 = t2_req > t2 ? t2 / t2_req : 1.0;
      if (Penetration_Below(pen, 4.0 * d)) {
        // A point too short for the second shear plane is not counted there, so the penetration
        // reported back is the full thickness of member 2.
        if (t_pen != nullptr) *t_pen = t2;
      } else if (pen < t1_req_u) {
        // The point side now stands for the side member: 20 mm of penetration with 25 mm required
        // gives 0.8.
        k1 = pen / t1_req_u;
      }
      return std::min(k1, k2);
    }
    default:
      return 1.0;
  }
}

int32_t Penetration_And_Reduction(int32_t shear_planes, const JOINT_FASTENER& f, const JOINT_MEMBER& m1,
                                  const JOINT_MEMBER& m2, PENETRATION* out) {
  const int32_t type = f.type;
  const double d = f.d, t1 = m1.t, t2 = m2.t;
  const bool metal1 = metal(m1.kind);
  const bool nail = Is_Nail(type);
  const bool handled = nail || type == FT_STAPLE || Is_Screw(type);
  // Returns before out is written, so the caller must have set it beforehand. The 0 returned here
  // is also the state that Simplified_Reduction answers with no capacity.
  if (!handled) return 0;

  // The required thicknesses of the reduction take the members at 90° and
  // the fastener's plain shank.
  JOINT_FASTENER plain = f;
  // Clearing the flag on a copy keeps the caller's fastener unchanged for its other rules.
  plain.threaded = 0;
  const JOINT_MEMBER a1 = at_right_angle(m1), a2 = at_right_angle(m2);
  double t1r = metal1 ? 0.1 : static_cast<double>(Required_Thickness_1(plain, 0.0, a1, a2));

  double pen = 0.0;
  int32_t planes = 0;
  const int32_t state = Penetration_Check(shear_planes, d, f.l, f.insertion_angle_deg, t1, t2, &pen, &planes);

  double t2r;
  if (!metal1) {
    t2r = static_cast<double>(Required_Thickness_2(shear_planes, plain, 0.0, a1, a2));
  } else if (nail) {
    t2r = metal_nail_t2_req(type, d, t1, m1.kind);
  } else {
    // Staples and screws beside a metal plate: the thick-plate rule
    // 4.6 sqrt(M_y/(f_h,2 d)) with member 2 alone at 90°.
    const double M_y = yield_moment(type, d, f.f_u, f.stainless, 0, false);
    const Pair e = embedment(f, a2, a2);
    t2r = 4.6 * safe_sqrt_ratio(M_y, e.f2 * d);
  }

  t1r = Simplified_Member_1_Minimum(t1r, type, d, m1.kind, m1.grade);
  const double k1 = metal1 ? 1.0 : (t1r > t1 ? t1 / t1r : 1.0);
  // pen goes in by address and may come back as t2, so the record below has to be filled after
  // this call.
  const double factor = Simplified_Reduction(state, d, t2, t1r, t2r, k1, &pen);

  if (out != nullptr) *out = PENETRATION{pen, planes, factor, t1r, t2r};
  return state;
}

// Translates the penetration outcome into a message code, 0 meaning no refusal. In two shear
// planes, one effective plane gives 8 when the point is below 4 d and 7 otherwise. With d = 4 a
// depth of 10 mm is below 16 mm and gives 8. Code 6 is reached only when none of the earlier tests
// has answered.
int32_t Penetration_Refusal(int32_t shear_planes, int32_t n_shear_eff, double t_pen, double d, int32_t state) {
  if (shear_planes == 2) {
    if (n_shear_eff == 1) return Penetration_Below(t_pen, 4.0 * d) ? 8 : 7;
    if (n_shear_eff <= 0) return 7;
  } else if (n_shear_eff == 0 && Penetration_Below(t_pen, 4.0 * d)) {
    return 8;
  }
  return state == 0 ? 6 : 0;
}

long double Nail_Lateral_Capacity(int32_t shear_planes, const JOINT_FASTENER& f, const JOINT_MEMBER& m1,
                                  const JOINT_MEMBER& m2, Erg_Verbindungsmittel* result) {
  // The record is required here, unlike in the screw kernels, because the status codes are written
  // into it.
  if (result == nullptr) return 0.0L;
  const double d = f.d, t1 = m1.t, t2 = m2.t;
  const bool metal1 = metal(m1.kind);
  const double M_y = d > 0.0 ? 0.3 * f.f_u * std::pow(d, 2.6) : 0.0;

  double f_h1 = 0.0, f_h2 = 0.0;
  // These strengths use the real grain angles and enter the capacity; f90 below serves the
  // required thicknesses only.
  result->embed_status = Embedment_Strengths(FT_NAIL, d, f.predrilled, m1, m2, &f_h1, &f_h2);
  JOINT_FASTENER nail = f;
  nail.type = FT_NAIL;
  nail.fitted = 1;
  const Pair f90 = embedment(nail, at_right_angle(m1), at_right_angle(m2));
  const double beta90 = f90.f1 > 0.0 ? f90.f2 / f90.f1 : 0.0;

  const double t1r = metal1 ? 0.1 : 2.3 * penetration_factor_1(beta90) * safe_sqrt_ratio(M_y, f90.f1 * d);

  double pen = 0.0;
  // The nail is taken as driven at right angles, so the insertion angle of the fastener is not
  // read.
  const int32_t state = Penetration_Check(shear_planes, d, f.l, 90.0, t1, t2, &pen, nullptr);

  double t2r;
  if (metal1) {
    t2r = Plate_Nail_Required_Thickness(d, t1, m1.kind);
  } else {
    const double S = std::sqrt(1.0 + beta90);
    const double R = safe_sqrt_ratio(M_y, d * f90.f2);
    const int32_t again = Penetration_Check(shear_planes, d, f.l, 90.0, t1, t2, nullptr, nullptr);
    // The same choice as for plain nails in Required_Thickness_2: states 1 and 2 take the single
    // shear expression.
    t2r = again == 1 || again == 2 ? 1.15 * (2.0 / S + 2.0) * R : 1.15 * (4.0 / S) * R;
  }

  const double u = Simplified_Member_1_Minimum(t1r, FT_NAIL, d, m1.kind, m1.grade);
  const double k1 = metal1 ? 1.0 : (u > t1 ? t1 / u : 1.0);
  const double k = Simplified_Reduction(state, d, t2, u, t2r, k1, &pen);
  // Set after the embedment call on purpose: a penetration message replaces the status which that
  // call left.
  if (state == 0) result->embed_status = 6;
  if (state >= 4) result->embed_status = 11;

  // There is no beta term as in the screw kernels; the expression equals theirs at beta = 1.
  const double capacity = k * std::sqrt(std::max(0.0, 2.0 * M_y * f_h1 * d));
  result->F_v_Rk = capacity;
  result->red_factor = k;
  result->f_u_k = f.f_u;
  result->M_y_Rk = M_y;
  result->f_h1_k = f_h1;
  result->f_h2_k = f_h2;
  return capacity;
}

// For d = 10 mm and rho = 350 kg/m³ this gives 0.082 · 0.9 · 350 = 25.8 N/mm².
long double Embedment_Parallel_Predrilled(double d, double rho) { return 0.082 * (1.0 - 0.01 * d) * rho; }

int32_t Embedment_Strength_Single(double* f_h, int32_t type, double d, int32_t predrilled, const JOINT_MEMBER& m) {
  // A metal member has no embedment strength by these rules, so 0 is a valid answer here and no
  // message code is returned.
  if (metal(m.kind)) {
    if (f_h != nullptr) *f_h = 0.0;
    return 0;
  }
  // One member on both sides of the pair: the pair rules of two equal
  // members give each member its own value.
  double f1 = 0.0;
  // Without a diameter f1 stays 0 and the function ends with code 158, as for a member whose
  // strength comes out as zero.
  if (d > 0.0) Embedment_Strengths(type, d, predrilled, m, m, &f1, nullptr);
  if (f_h != nullptr) *f_h = f1;
  return f1 <= 0.001 ? 158 : 0;
}
