#include "vm_johansen.h"

#include <algorithm>
#include <cmath>

#include "vm_checks.h"
#include "vm_embedment.h"
#include "vm_screws.h"
#include "vm_simplified.h"

namespace {

// Fasteners whose point-side penetration limits the middle or point-side
// member: nails, special nails, staples and wood screws.
bool penetration_limited(int32_t type) { return Is_Nail(type) || type == FT_STAPLE || Is_Wood_Screw(type); }

// Shear planes and point-side thickness after the penetration rule: n' = 1
// turns a double-shear joint into a single-shear one.
void penetration_rule(int32_t type, int32_t* n, double d, double l, double screw_angle, double t1, double* t2) {
  if (!penetration_limited(type)) return;
  double t2p = *t2;
  int32_t n_eff = 0;
  Penetration_Check(*n, d, l, screw_angle, t1, *t2, &t2p, &n_eff);
  if (*n == 2) {
    if (n_eff == 2) return;  // full thickness of the middle member
    if (n_eff == 1) *n = 1;
  }
  *t2 = t2p;
}

}  // namespace

namespace {

double yield_moment(int32_t type, double d, double f_u, int32_t stainless, int32_t threaded, int32_t design) {
  if (Is_Spax_Screw(type)) return stainless ? Spax_Yield_Moment_Stainless(d) : Spax_Yield_Moment(d);
  if (Is_Assy_Screw(type)) return stainless ? Assy_Yield_Moment_Stainless(d) : Assy_Yield_Moment(d);
  if (type == FT_BOLT && threaded) return Yield_Moment_Round(Thread_Diameter(d), f_u);
  if (Is_Wood_Screw(type)) return Yield_Moment_Half(d, design ? Wood_Screw_Design_f_u(f_u) : f_u);
  if (type == FT_SIMPSON_CSA) return d < 4.1 ? 3500.0 : 5000.0;
  return Yield_Moment_Round(d, f_u);
}

}  // namespace

double Wood_Screw_Design_f_u(double f_u) { return std::min(f_u, 400.0); }

double Johansen_Yield_Moment(int32_t type, double d, double f_u, int32_t stainless, int32_t threaded, int32_t design) {
  // A fastener group checked under many loads asks for the same yield moment
  // (a power of d) with every load: the last value of each kind is kept.
  struct Last {
    bool valid = false;
    int32_t type = 0, stainless = 0, threaded = 0;
    double d = 0.0, f_u = 0.0, value = 0.0;
  };
  thread_local Last last[2];
  Last& l = last[design ? 1 : 0];
  if (l.valid && l.type == type && l.d == d && l.f_u == f_u && l.stainless == stainless && l.threaded == threaded)
    return l.value;
  const double value = yield_moment(type, d, f_u, stainless, threaded, design);
  l = Last{true, type, stainless, threaded, d, f_u, value};
  return value;
}

double Johansen_Modes(int32_t n, const JOHANSEN_VALUES& v_in, double c_d, double c_f, const ROPE_EFFECT& rope,
                      int32_t* mode, double* share) {
  const double f_h1 = v_in.f_h1, f_h2 = v_in.f_h2, t1 = v_in.t1, t2 = v_in.t2, d = v_in.d, M_y = v_in.M_y;
  const double beta = f_h1 != 0.0 ? f_h2 / f_h1 : 0.0;
  // The Johansen part of each mode and whether the mode carries the rope
  // effect (8.2.2(2): the modes in which the fastener bends).
  double v[6];
  bool rope_mode[6] = {false, false, true, true, true, true};
  int32_t first = 0, count = 0;
  // Mode with the yield moment in one member (d in single shear, j in double
  // shear), EN 1995-1-1 eq. (8.6 d) and (8.7 j).
  const double m1 =
      c_d * (f_h1 * t1 * d / (2.0 + beta)) *
      (std::sqrt(2.0 * beta * (1.0 + beta) + 4.0 * beta * (2.0 + beta) * M_y / (f_h1 * d * t1 * t1)) - beta);
  // Two plastic hinges, eq. (8.6 f) and (8.7 k).
  const double m2 = c_f * std::sqrt(2.0 * beta / (1.0 + beta)) * std::sqrt(2.0 * M_y * f_h1 * d);
  if (n == 1) {
    const double r = t2 / t1;
    v[0] = f_h1 * t1 * d;
    v[1] = f_h2 * t2 * d;
    v[2] = (f_h1 * t1 * d / (1.0 + beta)) *
           (std::sqrt(beta + 2.0 * beta * beta * (1.0 + r + r * r) + beta * beta * beta * r * r) - beta * (1.0 + r));
    v[3] = m1;
    v[4] = c_d * (f_h1 * t2 * d / (1.0 + 2.0 * beta)) *
           (std::sqrt(2.0 * beta * beta * (1.0 + beta) + 4.0 * beta * (1.0 + 2.0 * beta) * M_y / (f_h1 * d * t2 * t2)) -
            beta);
    v[5] = m2;
    first = MODE_A;
    count = 6;
  } else if (n == 2) {
    v[0] = f_h1 * t1 * d;
    v[1] = 0.5 * f_h2 * t2 * d;
    v[2] = m1;
    v[3] = m2;
    rope_mode[0] = rope_mode[1] = false;
    rope_mode[2] = rope_mode[3] = true;
    first = MODE_G;
    count = 4;
  } else {
    if (mode != nullptr) *mode = MODE_G;
    if (share != nullptr) *share = 0.0;
    return 0.0;
  }
  // The complete value of each mode, eq. (8.6), (8.7): the Johansen part and,
  // where the mode carries it, its rope share. The smallest governs; a value
  // that is not a number (zero thickness or embedment strength in a
  // denominator) never does.
  double rope_share[6] = {};
  for (int32_t i = 0; i < count; ++i) {
    if (rope_mode[i] && !std::isnan(v[i])) rope_share[i] = Rope_Share_Of_Mode(rope, v[i]);
    v[i] += rope_share[i];
  }
  int32_t best = 0;
  for (int32_t i = 1; i < count; ++i)
    if (v[i] < v[best] || std::isnan(v[best])) best = i;
  if (mode != nullptr) *mode = first + best;
  const bool none = std::isnan(v[best]);
  if (share != nullptr) *share = none ? 0.0 : rope_share[best];
  return none ? 0.0 : v[best];
}

double Dowel_Lateral(int32_t shear_planes, const JOINT_FASTENER& f, const JOINT_MEMBER& m1, const JOINT_MEMBER& m2,
                     Erg_Verbindungsmittel* result) {
  const double d = f.d, t1 = m1.t, t2 = m2.t, f_u = f.f_u;
  const bool metal1 = Is_Metal_Plate(m1.kind);
  // The required thicknesses of a dowel.
  JOINT_FASTENER dowel = f;
  dowel.type = FT_DOWEL;
  dowel.predrilled = 1;
  // 1. Required thickness of member 1 (a dowel; a plate needs none).
  const double t1_req = metal1 ? 0.1 : static_cast<double>(Required_Thickness_1(dowel, 0.0, m1, m2));
  // 2. Required thickness of member 2.
  double t2_req = 0.0;
  if (shear_planes == 1) {
    t2_req = static_cast<double>(Required_Thickness_2_Single(dowel, 0.0, m1, m2));
  } else {
    double f1 = 0.0, f2 = 0.0;
    Embedment_Strengths(FT_DOWEL, d, 0, m1, m2, &f1, &f2);
    const double beta0 = f1 != 0.0 ? f2 / f1 : 0.0;
    t2_req = 1.15 * (4.0 / std::sqrt(1.0 + beta0)) * std::sqrt(Yield_Moment_Round(d, f_u) / (f2 * d));
  }
  // 3. Yield moment, with the core diameter of a threaded rod.
  const double M_y = Yield_Moment_Round(f.threaded ? Thread_Diameter(d) : d, f_u);
  // 4. Embedment strengths in the hole of d + 1 mm unless fitted.
  double f_h1 = 0.0, f_h2 = 0.0;
  const int32_t status = Embedment_Strengths(FT_DOWEL, f.fitted ? d : d + 1.0, 1, m1, m2, &f_h1, &f_h2);
  const double beta = f_h1 != 0.0 ? f_h2 / f_h1 : 0.0;
  // 5. Reduction for members thinner than required.
  double k = 1.0;
  if (t1_req > t1 || t2_req > t2) k = std::min(t1 / t1_req, t2 / t2_req);
  if (std::isnan(k)) k = 0.0;
  const double R = k * std::sqrt(2.0 * beta / (1.0 + beta)) * std::sqrt(2.0 * M_y * f_h1 * d);
  if (result != nullptr) {
    result->embed_status = status;
    result->t1_req = std::max(result->t1_req, t1_req);
    result->t2_req = std::max(result->t2_req, t2_req);
    result->f_u_k = f_u;
    result->M_y_Rk = M_y;
    result->f_h1_k = f_h1;
    result->f_h2_k = f_h2;
    result->beta = beta;
    result->red_factor = k;
    result->F_v_Rk = R;
  }
  return R;
}

int32_t Johansen_Timber_Lateral(int32_t method, int32_t shear_planes, const JOINT_FASTENER& f, const JOINT_MEMBER& m1,
                                const JOINT_MEMBER& m2, Erg_Verbindungsmittel* result, int32_t* mode) {
  const int32_t type = f.type;
  const double d = f.d;
  double f_h1 = 0.0, f_h2 = 0.0;
  const int32_t status =
      Embedment_Strengths(type, Fastener_Hole_Diameter(type, d, f.fitted), f.predrilled, m1, m2, &f_h1, &f_h2);
  const double M_y = Johansen_Yield_Moment(type, d, f.f_u, f.stainless, f.threaded, 0);
  int32_t n = shear_planes;
  double t2p = m2.t;
  penetration_rule(type, &n, d, f.l, f.insertion_angle_deg, m1.t, &t2p);
  const bool exact = method != 2;
  const double dF = result != nullptr ? result->dF_rope : 0.0;
  int32_t governing = 0;
  double share = 0.0;
  double R = Johansen_Modes(n, {f_h1, f_h2, m1.t, t2p, d, M_y}, exact ? 1.05 : 1.0, exact ? 1.15 : 1.0, {dF, type},
                            &governing, &share);
  if (type == FT_STAPLE && m1.kind == MAT_GYPSUM_FIBREBOARD && d > 1.5) {  // staples in gypsum fibreboard
    R *= 1.5 / d;
    share *= 1.5 / d;
  }
  if (result != nullptr) {
    result->dF_rope = share;
    result->embed_status = status;
    result->gamma_M = static_cast<double>(Lateral_Gamma_M(method));
    result->mode_k = governing;
    result->red_factor = 1.0;
    result->M_y_Rk = M_y;
    result->f_u_k = f.f_u;
    result->f_h1_k = f_h1;
    result->f_h2_k = f_h2;
    result->beta = f_h1 != 0.0 ? f_h2 / f_h1 : 0.0;
    result->F_v_Rk = R;
  }
  if (mode != nullptr) *mode = governing;
  return 0;
}

int32_t Johansen_Timber_Design(const DESIGN_FACTORS& g, int32_t shear_planes, const JOINT_FASTENER& f,
                               const JOINT_MEMBER& m1, const JOINT_MEMBER& m2, Erg_Verbindungsmittel* result) {
  const int32_t type = f.type;
  const double d = f.d;
  double f_h1 = 0.0, f_h2 = 0.0;
  Embedment_Strengths(type, Fastener_Hole_Diameter(type, d, f.fitted), f.predrilled, m1, m2, &f_h1, &f_h2);
  // A partial factor that is not positive gives no design value (never a
  // division by zero or a negative strength).
  const double f_h1_d = g.gamma_M_1 > 0.0 ? g.k_mod_1 / g.gamma_M_1 * f_h1 : 0.0;
  const double f_h2_d = g.gamma_M_2 > 0.0 ? g.k_mod_2 / g.gamma_M_2 * f_h2 : 0.0;
  const double M_y = Johansen_Yield_Moment(type, d, f.f_u, f.stainless, f.threaded, 1);
  const double M_y_d = g.gamma_M_steel > 0.0 ? M_y / g.gamma_M_steel : 0.0;
  int32_t n = shear_planes;
  double t2p = m2.t;
  penetration_rule(type, &n, d, f.l, f.insertion_angle_deg, m1.t, &t2p);
  if (result == nullptr) return 0;
  result->M_y_d = M_y_d;
  result->f_u_k = f.f_u;
  result->f_h1_d = f_h1_d;
  result->f_h2_d = f_h2_d;
  if (std::fabs(f_h1_d) <= 0.00001) {
    result->F_v_Rd = 0.0;
    result->dF_rope = 0.0;
    return 0;
  }
  int32_t governing = 0;
  // The design rope share that the driver stores in dF_rope enters the modes
  // with rope effect, as in the characteristic kernel.
  double share = 0.0;
  double R =
      Johansen_Modes(n, {f_h1_d, f_h2_d, m1.t, t2p, d, M_y_d}, 1.0, 1.0, {result->dF_rope, type}, &governing, &share);
  if (type == FT_STAPLE && m1.kind == MAT_GYPSUM_FIBREBOARD && d > 1.5) {
    R *= 1.5 / d;
    share *= 1.5 / d;
  }
  result->dF_rope = share;
  result->mode_d = governing;
  result->red_factor = 1.0;
  // The ratio of the design values has a field of its own: the driver runs
  // this kernel after the characteristic one, whose beta stays as it is.
  result->beta_d = f_h2_d / f_h1_d;
  result->F_v_Rd = R;
  return 0;
}
