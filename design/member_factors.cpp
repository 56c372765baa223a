#include "member_factors.h"

#include <algorithm>
#include <cmath>

#include "holzgueten.h"

namespace {
// π of eq. (6.31), cut after twelve decimals as the rule has always been
// evaluated (3e-13 relative to π); kept so that k_crit stays as it was.
constexpr double kPiOfEq6_31 = 3.141592653589;
}  // namespace

double Size_Factor_Lvl(double h) { return h > 1 && h <= 600 ? std::min(std::pow(600 / h, 0.14), 1.1) : 1.0; }

double Torsion_Beta(double r) {
  static constexpr double kRatio[] = {1, 1.25, 1.5, 2, 3, 4, 6, 10, 1000};
  static constexpr double kBeta[] = {0.14, 0.171, 0.196, 0.229, 0.263, 0.281, 0.299, 0.313, 0.333};
  int i = 0;
  while (i < 7 && !(kRatio[i + 1] > r)) ++i;  // first interval whose upper bound exceeds r
  return kBeta[i] + (kBeta[i + 1] - kBeta[i]) * (r - kRatio[i]) / (kRatio[i + 1] - kRatio[i]);
}

double K_crit_From_Slenderness_Squared(double l2) {
  if (l2 <= 0.5625) return 1.0;                                      // λ_rel,m ≤ 0.75
  if (l2 <= 1.9599999999999997) return 1.56 - 0.75 * std::sqrt(l2);  // λ_rel,m ≤ 1.4
  return 1.0 / l2;
}

double Sigma_m_crit_Rect(double b, double h, double l_ef, double E_05) {
  // 0.78·b²·E_0,05/(h·l_ef) with b and h in m (the 0.01 of cm to m once)
  return 0.78 * b * b * E_05 / (h * l_ef) * 0.01;
}

double Sigma_m_crit_General(double E_05, double I_z, double G_05, double I_tor, double l_ef, double W_y) {
  // cm⁴ under the root and cm³ below: 10⁻⁸ m⁴ / (m · 10⁻⁶ m³) = 0.01
  return kPiOfEq6_31 * std::sqrt(E_05 * I_z * G_05 * I_tor) / (l_ef * W_y) * 0.01;
}

double Column_k_c(double E, double f_c, double beta_c, double l_ef, double h, double* i_out, double* lambda_out,
                  double* lambda_rel_out, double* k_out) {
  const double i = 0.289 * h;
  const double lambda = i != 0 ? l_ef / i : 0;
  const double lambda_rel = E > 0 ? Relative_Slenderness(lambda, f_c, E) : 0;
  const double k = Buckling_k(beta_c, lambda_rel);
  if (i_out) *i_out = i;
  if (lambda_out) *lambda_out = lambda;
  if (lambda_rel_out) *lambda_rel_out = lambda_rel;
  if (k_out) *k_out = k;
  return Buckling_k_c(k, lambda_rel);
}

double Support_k_c90(int kind, double l_1, double h) {
  if (l_1 < 2 * h) return 1.0;
  switch (kind) {
    case MAT_SOFTWOOD:
      return 1.25;
    case MAT_GLULAM_EN:
    case MAT_GLULAM_DIN:
    case MAT_BAUBUCHE_GL75:
      return 1.5;
    case MAT_STEICO_LVL:
      return h < 80 ? 1.25 : 1.0;
    default:
      return 1.0;
  }
}

double Support_k_c90_B(int kind, double l_1, double h) { return Support_k_c90(kind, l_1, h); }

double Fire_k0(int is_protected, double t, double t_ch) {
  if (is_protected && t_ch >= 20) return std::min(t / t_ch, 1.0);
  return std::min(0.05 * t, 1.0);
}

double Fire_k_mod_fi(int exposure, double d_ef, double b, double h) {
  const double b_r = b - 2 * d_ef, h_r = h - 2 * d_ef;
  double p = 0, A = b * h;
  switch (exposure) {
    case 0:
      p = 2 * (b_r + h_r), A = b_r * h_r;
      break;
    case 1:
    case 3:
      p = b_r + 2 * (h - d_ef), A = b_r * (h - d_ef);
      break;
    case 2:
    case 4:
      p = h_r + 2 * (b - d_ef), A = (b - d_ef) * h_r;
      break;
    default:
      break;
  }
  // EN 1995-1-2 eq. (4.2), bending strength: 1 − p/(200·A_r), p in m, A_r in m²
  return A > 0 ? 1 - p / (200 * A) : 0.001;
}

double Fire_Char_Depth(double beta_n, double t, double t_f, double t_ch, double k_2, double k_3) {
  // k0·d0 with d0 = 7 mm (EN 1995-1-2, 4.2.2)
  double k0_d0 = 7 * std::min(t / 20, 1.0);
  if (t_ch >= 20) k0_d0 = t_ch <= t ? 7 : 7 * t / t_ch;
  if (t_ch <= 0.01) return beta_n * t + (t >= 20 ? 7 : 0.35 * t);
  if (t_ch < t_f - 0.001) return k0_d0 + beta_n * (t_f - t_ch) + (25 + k_2 * beta_n * (t_ch - t_f)) / k_3;
  return k0_d0 + 25;
}

double Notch_k_v(double k_n, double i, double h, double alpha, double x) {
  const double sh = std::sqrt(h);
  const double v = k_n * (1 + 1.1 * std::sqrt(i) * i / sh) /
                   (sh * (std::sqrt(alpha * (1 - alpha)) + 0.8 * (x / h) * std::sqrt(1 / alpha - alpha * alpha)));
  return std::min(1.0, v);
}

double Taper_k_m_alpha_Tension(double f_m, double f_v, double f_t90, double tan_theta) {
  const double a = f_m * tan_theta / (0.75 * f_v), b = f_m * tan_theta * tan_theta / f_t90;
  return std::min(1.0, 1 / std::sqrt(1 + a * a + b * b));
}

double Taper_k_m_alpha_Compression(double f_m, double f_v, double f_c90, double tan_theta) {
  const double a = f_m * tan_theta / (1.5 * f_v), b = f_m * tan_theta * tan_theta / f_c90;
  return 1 / std::sqrt(1 + a * a + b * b);
}

double Root_Product_Quotient(double a, double b, double c, double d) { return a * std::sqrt(b * c) / d; }

double Straightness_Factor(int kind) { return static_cast<unsigned>(kind) <= 1u ? 0.2 : 0.1; }

double Relative_Slenderness(double lambda, double f_c, double E) {
  return (lambda * 0.318309886183769708) * std::sqrt(f_c / E);
}

double Buckling_k(double beta_c, double lambda_rel) {
  return 0.5 * (1 + beta_c * (lambda_rel - 0.3) + lambda_rel * lambda_rel);
}

double Buckling_k_c(double k, double lambda_rel) {
  return std::min(1.0, 1 / (k + std::sqrt(k * k - lambda_rel * lambda_rel)));
}

double Stress_Ratio_Root(double a, double b) { return std::fabs(b) > 1e-17 ? std::sqrt(a / b) : 0; }
