// Member factors that read the material tables or the active annex.
#include <algorithm>
#include <cmath>

#include "holzgueten.h"
#include "member_factors.h"
#include "strength.h"
#include "vm_annex.h"

namespace {
// Solid rectangular softwood sections, whose σ_m,crit EN 1995-1-1, 6.3.3(3)
// gives by eq. (6.32): solid softwood and glued laminated timber of softwood.
// Hardwood (its E_0,05/G_0,05 lies above the softwood ratio of about 16 that
// eq. (6.32) rests on), laminated beech, LVL, panels and unknown kinds take
// eq. (6.31).
bool takes_eq_6_32(int kind) {
  return kind == MAT_SOFTWOOD || kind == MAT_SOFTWOOD_UNNAMED || kind == MAT_GLULAM_EN || kind == MAT_GLULAM_DIN;
}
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

double Ltb_Stiffness_Factor(int kind, int annex) {
  // German annex, NCI to 6.3.3(2): for glued laminated timber the product
  // E_0,05·G_0,05 of eq. (6.31) may be multiplied by 1.4 (field 60 of the block).
  return annex && (kind == MAT_GLULAM_EN || kind == MAT_GLULAM_DIN) ? Vm_Ec5()->ltb_factor_glulam : 1.0;
}

double K_crit_Section(int kind, int annex, double f_m_k, double l_ef, double E_05, double G_05, double I_z,
                      double I_tor, double W_y) {
  if (!(W_y > 0)) return 0;
  // σ_m,crit by eq. (6.31), λ²_rel,m = f_m,k/σ_m,crit by eq. (6.30), k_crit by eq. (6.34)
  const double sigma = Sigma_m_crit_General(Ltb_Stiffness_Factor(kind, annex) * E_05, I_z, G_05, I_tor, l_ef, W_y);
  return sigma > 0 ? K_crit_From_Slenderness_Squared(f_m_k / sigma) : 0;
}

double K_crit_Rect(int kind, int annex, double b, double h, double f_m_k, double l_ef, double E_05, double G_05) {
  const double depth = std::max(b, h), width = std::min(b, h);
  if (!(width > 0)) return 0;
  if (takes_eq_6_32(kind)) {
    // Eq. (6.32) holds E_0,05 alone: the annex's factor on E_0,05·G_0,05 of
    // eq. (6.31) does not enter it.
    const double sigma = Sigma_m_crit_Rect(width, depth, l_ef, E_05);
    return sigma > 0 ? K_crit_From_Slenderness_Squared(f_m_k / sigma) : 0;
  }
  const double I_z = depth * width * width * width / 12;  // cm⁴
  const double I_tor = Torsion_Beta(std::min(depth / width, 1000.0)) * depth * width * width * width;
  const double W_y = width * depth * depth / 6;  // cm³
  return K_crit_Section(kind, annex, f_m_k, l_ef, E_05, G_05, I_z, I_tor, W_y);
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
