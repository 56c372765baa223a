// Simplified lateral kernels of screws (DIN EN 1995-1-1/NA, NCI to 8.2;
// EN 1995-1-1, 8.7.1).
#include "vm_screws.h"

#include <algorithm>
#include <cmath>

#include "vm_angles.h"
#include "vm_annex.h"
#include "vm_checks.h"
#include "vm_embedment.h"
#include "vm_simplified.h"

namespace {

// Computes the simplified lateral capacity of wood screws and self-tapping screws. Both kernels
// find a yield moment, the embedment strengths at the real grain angles and a reduction factor k
// for thin members or short penetration, then combine them in this helper. Wood_Screw_Lateral
// works out k step by step with its own yield moments, while Self_Tapping_Screw_Lateral takes it
// from Penetration_And_Reduction. A ratio beta that is not positive gives capacity 0.
double capacity_with_beta(double k, double beta, double M_y, double f_h1, double d) {
  if (!(beta > 0.0)) return 0.0;
  return k * std::sqrt(2.0 * beta / (1.0 + beta)) * std::sqrt(std::max(0.0, 2.0 * M_y * f_h1 * d));
}

}  // namespace

long double Wood_Screw_Lateral(int32_t shear_planes, const JOINT_FASTENER& f, const JOINT_MEMBER& m1,
                               const JOINT_MEMBER& m2, Erg_Verbindungsmittel* result) {
  const double d = f.d, t1 = m1.t, t2 = m2.t;
  // Three yield moments: the capacity takes 0.15 f_u d^2.6, the required
  // thickness of member 1 60 d^2.6, that of member 2 0.3 f_u d^2.6.
  const double D = d > 0.0 ? std::pow(d, 2.6) : 0.0;
  const double M_y = 0.15 * f.f_u * D, M_y_1 = 60.0 * D, M_y_2 = 0.3 * f.f_u * D;

  double f_h1 = 0.0, f_h2 = 0.0;
  Embedment_Strengths(FT_SCREW_FIRST, d, f.predrilled, m1, m2, &f_h1, &f_h2);
  // Without an embedment strength the required thickness becomes 0 instead of a division by zero.
  const auto root = [d](double M, double f) { return f > 0.0 ? std::sqrt(M / (f * d)) : 0.0; };

  const bool metal1 = Is_Metal_Plate(m1.kind);
  double t1_req, t2_req, pen = 0.0;
  int32_t state;
  JOINT_MEMBER r1 = m1, r2 = m2;
  // The required thicknesses are taken at right angles to the grain, whatever the load direction;
  // only the strengths in the capacity follow the real angles.
  r1.alpha_rad = r2.alpha_rad = kRuleRightAngle;
  if (!metal1) {
    double f1_90 = 0.0, f2_90 = 0.0;
    Embedment_Strengths(FT_SCREW_FIRST, d, f.predrilled, r1, r2, &f1_90, &f2_90);
    const double beta90 = f1_90 > 0.0 ? f2_90 / f1_90 : 0.0;
    // With equal members beta90 is 1 and the factor before the root is 2.3 (1 + 0.707) = 3.93; for
    // member 2 below it is 4.6 / 1.414 = 3.25.
    t1_req = 2.3 * (1.0 + std::sqrt(beta90 / (1.0 + beta90))) * root(M_y_1, f1_90);
    state = Penetration_Check(shear_planes, d, f.l, 90.0, t1, t2, &pen, nullptr);
    t2_req = 1.15 * (4.0 / std::sqrt(1.0 + beta90)) * root(M_y_2, f2_90);
  } else {
    state = Penetration_Check(shear_planes, d, f.l, 90.0, t1, t2, &pen, nullptr);
    // Member 2 alone, on both sides of the pair (with the grade and the free
    // law each side had).
    JOINT_MEMBER alone_1 = r2, alone_2 = r2;
    alone_1.grade = m1.grade;
    alone_1.law = m1.law;
    double f2_90 = 0.0;
    Embedment_Strengths(FT_SCREW_FIRST, d, f.predrilled, alone_1, alone_2, nullptr, &f2_90);
    t2_req = 4.6 * root(M_y_2, f2_90);
    // A metal side member needs no timber thickness, so a token value stands here and k1 below is
    // fixed at 1.
    t1_req = 0.1;
  }

  const double u = Simplified_Member_1_Minimum(t1_req, FT_SCREW_FIRST, d, m1.kind, m1.grade);
  // A member thinner than required lowers the capacity in proportion: t1 = 30 with u = 40 gives k1
  // = 0.75.
  const double k1 = metal1 ? 1.0 : (u > t1 ? t1 / u : 1.0);
  const double k = Simplified_Reduction(state, d, t2, u, t2_req, k1, &pen);

  const double beta = f_h1 > 0.0 ? f_h2 / f_h1 : 0.0;
  const double capacity = capacity_with_beta(k, beta, M_y, f_h1, d);
  if (result != nullptr) {
    result->F_v_Rk = capacity;
    result->red_factor = k;
    result->beta = beta;
    result->f_u_k = f.f_u;
    result->M_y_Rk = M_y;
    result->f_h1_k = f_h1;
    result->f_h2_k = f_h2;
  }
  return capacity;
}

long double Self_Tapping_Screw_Lateral(int32_t shear_planes, const JOINT_FASTENER& f, const JOINT_MEMBER& m1,
                                       const JOINT_MEMBER& m2, Erg_Verbindungsmittel* result) {
  const int32_t type = f.type;
  const double d = f.d;
  // Stays 0 for a type of neither family or without a diameter, which makes the capacity 0.
  double M_y = 0.0;
  if (!(d > 0.0)) {
    // no diameter: nothing to compute
  } else if (Is_Spax_Screw(type))
    M_y = f.stainless ? Spax_Yield_Moment_Stainless(d) : Spax_Yield_Moment(d);
  else if (Is_Assy_Screw(type))
    M_y = f.stainless ? Assy_Yield_Moment_Stainless(d) : Assy_Yield_Moment(d);

  double f_h1 = 0.0, f_h2 = 0.0;
  Embedment_Strengths(type, d, f.predrilled, m1, m2, &f_h1, &f_h2);

  // The reduction factor with the f_u of the approvals and no fitted shank.
  JOINT_FASTENER approval = f;
  approval.f_u = 400.0;
  approval.fitted = 0;
  // Zeroed first because Penetration_And_Reduction leaves it unwritten for a type it does not
  // handle; k is then 0.
  PENETRATION pen{};
  Penetration_And_Reduction(shear_planes, approval, m1, m2, &pen);
  const double k = pen.k;

  const double beta = f_h1 > 0.0 ? f_h2 / f_h1 : 0.0;
  const double capacity = capacity_with_beta(k, beta, M_y, f_h1, d);
  if (result != nullptr) {
    result->F_v_Rk = capacity;
    result->red_factor = k;
    result->beta = beta;
    result->f_u_k = 400.0;
    result->M_y_Rk = M_y;
    result->f_h1_k = f_h1;
    result->f_h2_k = f_h2;
  }
  return capacity;
}

long double Lateral_Gamma_M(int32_t method) {
  // Method 2 already computes with design values of yield moment and embedment strength, so a
  // further partial factor would count twice.
  if (method == 2) return 1.0L;
  return Vm_Ec5()->gamma_m_connections;
}
