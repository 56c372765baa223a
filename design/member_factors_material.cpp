// Member factors that read the material tables or the active annex.
#include <algorithm>
#include <cmath>

#include "holzgueten.h"
#include "member_factors.h"
#include "strength.h"
#include "vm_annex.h"

namespace {
// π of the relative slenderness of eq. (6.30), cut after twelve decimals as
// the rule has always been evaluated (3e-13 relative to π); kept so that k_crit
// stays as it was.
constexpr double kPiOfEq6_30 = 3.141592653589;
}  // namespace

double Size_Factor(int kind, int grade, double h) {
  double rho_k = 0;
  Material_rho_k(kind, grade, h, &rho_k, nullptr);
  // EN 1995-1-1, 3.2(3): solid timber up to 700 kg/m³, depth below 150 mm
  if (Is_Solid_Timber(kind) && rho_k <= 700 && h > 1 && h <= 150) return std::min(std::pow(150 / h, 0.2), 1.3);
  // EN 1995-1-1, 3.3(3): glued laminated timber, depth below 600 mm
  if (Is_Glulam(kind) && h > 1 && h <= 600) return std::min(std::pow(600 / h, 0.1), 1.1);
  return 1.0;
}

double K_crit_Rect(int annex, double b, double h, double f_m_k, double l_ef, double E_05, double G_05) {
  b *= 0.01;  // cm to m
  h *= 0.01;
  const double depth = std::max(b, h), width = std::min(b, h);
  if (width <= 0) return 0;
  const double I_z = depth * width * width * width / 12;
  const double W = width * depth * depth / 6;
  const double ratio = std::min(depth / width, 1000.0);
  double beta = Torsion_Beta(ratio);
  if (annex) beta *= Vm_Ec5()->ltb_factor_glulam;
  const double I_tor = beta * depth * width * width * width;
  // λ²_rel,m = W·f_m,k·l_ef / (π·sqrt(E_0.05·I_z·G_0.05·I_tor)), EN 1995-1-1 eq. (6.30), (6.31)
  const double root = std::sqrt(E_05 * I_z * G_05 * I_tor);
  if (!(root > 0)) return 0;
  return K_crit_From_Slenderness_Squared(W * f_m_k * l_ef / (kPiOfEq6_30 * root));
}

double Column_k_c_Material(int kind, int grade, double l_ef, double h, double b, double* i, double* lambda,
                           double* lambda_rel, double* k) {
  struct Group {
    double beta_c;
    int modulus_selector, strength_selector;
  };
  Group g;
  switch (kind) {
    case MAT_SOFTWOOD:
    case MAT_HARDWOOD:
      g = {0.2, 6, 6};
      break;  // solid timber, EN 1995-1-1 eq. (6.29)
    case MAT_GLULAM_EN:
    case MAT_GLULAM_DIN:
    case MAT_BAUBUCHE_GL75:
      g = {0.1, 6, 6};
      break;  // glued laminated timber and LVL
    case MAT_OSB:
    case MAT_PLYWOOD:
    case MAT_BAUBUCHE_PANEL:
    case MAT_STEICO_LVL:
    case MAT_STEICO_GLVL:
      g = {0.1, 2, 5};
      break;
    case MAT_GYPSUM_BOARD:
    case MAT_PARTICLE_BOARD:
    case MAT_FIBREBOARD:
      g = {0.1, 5, 5};
      break;
    default:
      return 0;  // no material values for other kinds
  }
  double E_05 = 0;
  Material_Moduli(kind, grade, g.modulus_selector, b, nullptr, nullptr, &E_05, nullptr);
  // The compressive strength f_c,0,k is the third output of the strength
  // selectors used here (the second is the tensile strength).
  MATERIAL_STRENGTHS s{};
  Material_Strengths(kind, grade, 2, g.strength_selector, b, h, &s, nullptr);
  const double f_c = s.third;
  return Column_k_c(E_05 * 0.001, f_c * 0.001, g.beta_c, l_ef, h, i, lambda, lambda_rel, k);
}
