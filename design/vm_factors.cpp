/*
 * Turns member materials and fastener data into the factors, design strengths, net-section areas
 * and labels used in checking a connection. Strengths come from the material tables in kN/m² and
 * are converted to N/mm² before the partial factor from Gamma_M divides them. The active annex
 * records, read afresh on each call, steer the partial factors, the crack factor and the
 * tension-joint reduction, so results change with the annex. Where such a record is null, the
 * functions fall back to 0 or to a fixed factor. Other shared state is the global bolt list,
 * initialised before each lookup, and the static label buffer of Equation_Label.
 */
#include "vm_factors.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>

#include "angles.h"
#include "catalogue.h"
#include "codepage.h"
#include "holzgueten.h"
#include "stguete.h"
#include "strength.h"
#include "vm_annex.h"
#include "vm_nails.h"

// The accidental test comes before the look at the kind, so that factor applies to every kind,
// even one that would otherwise give 0. A result of 0, from a null annex record or an unlisted
// kind, is not a divisor: the design-strength functions turn it into a strength of 0.
double Gamma_M(int32_t kind, int32_t fibreboard_variant, int32_t accidental) {
  const NAD_EC5_PARAM* ec5 = Vm_Ec5();
  if (ec5 == nullptr) return 0.0;
  if (accidental) return ec5->gamma_m_accidental;
  if (Is_Timber_Glulam_Or_Lvl(kind))
    return kind == MAT_SOFTWOOD || kind == MAT_HARDWOOD ? ec5->gamma_m_solid_timber : ec5->gamma_m_glulam;
  switch (kind) {
    case MAT_OSB:
    case MAT_PLYWOOD:
      return ec5->gamma_m_lvl_plywood_osb;
    case MAT_GYPSUM_BOARD:
    case MAT_GYPSUM_FIBREBOARD:
      return ec5->gamma_m_gypsum_boards;
    case MAT_PARTICLE_BOARD:
      return ec5->gamma_m_particle_board;
    case MAT_FIBREBOARD:
      if (fibreboard_variant == 0) return ec5->gamma_m_hard_fibreboard;
      if (fibreboard_variant == 1) return ec5->gamma_m_medium_fibreboard;
      return ec5->gamma_m_soft_fibreboard;
    case MAT_STEEL_PLATE:
      return ec5->gamma_m_steel_in_connections;
    // Aluminium takes its factor from the EC9 record, which can be null while the EC5 record is
    // present; the result is then 0.
    case MAT_ALU_PLATE: {
      const NAD_EC9_PARAM* ec9 = Vm_Ec9();
      return ec9 != nullptr ? ec9->gamma_m0 : 0.0;
    }
    case 20:  // not a material of the tables; the annex rule gives it 1.3
      return 1.3;
    default:
      return 0.0;
  }
}

namespace {

// The field called second is used as the tensile strength and third as the compressive strength
// parallel to the stress cases below. The order must match the braced return in strengths(), which
// fills the fields by position.
struct Strengths {
  double f_m_k = 0, second = 0, third = 0, f_v_k = 0, f_c_90_k = 0;  // kN/m²
};

Strengths strengths(int32_t kind, int32_t grade, int32_t service_class, int32_t selector, double h, double b,
                    double* size_factor) {
  MATERIAL_STRENGTHS m{};
  Material_Strengths(kind, grade, service_class, selector, h, b, &m, size_factor);
  return Strengths{m.f_m_k, m.second, m.third, m.f_v_k, m.f_c_90_k};
}

// kN/m² to a design value in N/mm².
double design(double value_kn_m2, double k_mod, double gamma_M) {
  // The negated comparison also catches NaN. Example: 24000 kN/m² with k_mod 0.8 and gamma_M 1.3
  // gives 24 · 0.8 / 1.3 = 14.8 N/mm².
  if (!(gamma_M > 0.0)) return 0.0;
  return value_kn_m2 * 0.001 * k_mod / gamma_M;
}

// Reduction of the tensile strength in symmetric tension joints (annex
// switch): 0.4 for predrilled nails, staples and dowels, 2/3 otherwise.
double tension_joint_factor(int32_t type, int32_t predrilled) {
  const NAD_EC5_PARAM* ec5 = Vm_Ec5();
  if (ec5 == nullptr || ec5->na816_tension_joints == 0) return 1.0;
  // Predrilling counts for nails only; staples and dowels get 0.4 either way, and a nail that is
  // not predrilled gets 2/3.
  if ((Is_Nail(type) && predrilled) || type == FT_STAPLE || type == FT_DOWEL) return 0.4;
  return 2.0 / 3.0;
}

}  // namespace

double Material_f_m_d(int32_t kind, int32_t grade, int32_t selector, double h, double b, double k_mod, double gamma_M,
                      double* size_factor) {
  return design(strengths(kind, grade, 2, selector, h, b, size_factor).f_m_k, k_mod, gamma_M);
}

double Material_f_t_d(int32_t kind, int32_t grade, int32_t selector, double h, double b, double k_mod, double gamma_M,
                      double* size_factor) {
  return design(strengths(kind, grade, 2, selector, h, b, size_factor).second, k_mod, gamma_M);
}

// Always reads the tables with selector 6 and passes h for both depth and width; the unnamed
// parameter has no effect. Unlike its neighbours, it passes on the caller's service class instead
// of 2.
double Material_f_c_d(int32_t kind, int32_t grade, int32_t service_class, int32_t, double h, double k_mod,
                      double gamma_M) {
  return design(strengths(kind, grade, service_class, 6, h, h, nullptr).third, k_mod, gamma_M);
}

// Under the national rules softwood and glulam drop the table value for a fixed 4.0 or 3.5 N/mm²,
// whatever the grade; otherwise their table value is cut to 67 %. All other kinds, hardwood
// included, keep the table value in both cases.
double Material_f_v_d(int32_t kind, int32_t grade, int32_t selector, double h, double k_mod, double gamma_M) {
  double f_v = strengths(kind, grade, 2, selector, h, h, nullptr).f_v_k;
  const bool national = Vm_National_Rules() != 0;
  if (national) {
    if (kind == MAT_SOFTWOOD)
      f_v = 4000.0;
    else if (Is_Glulam(kind))
      f_v = 3500.0;
  } else if (kind == MAT_SOFTWOOD || Is_Glulam(kind)) {
    f_v = 0.67 * f_v;
  }
  return design(f_v, k_mod, gamma_M);
}

// Despite the _d in its name this is the characteristic value in N/mm², without k_mod or gamma_M;
// Material_f_t_d_Joint_Design applies those.
double Material_f_t_d_Joint(int32_t type, int32_t predrilled, const MEMBER_STRENGTH_CASE& m, double* size_factor) {
  const double f_t = strengths(m.kind, m.grade, 2, m.selector, m.h, m.b, size_factor).second * 0.001;
  return f_t * tension_joint_factor(type, predrilled);
}

double Material_f_t_d_Joint_Design(int32_t type, int32_t predrilled, const MEMBER_STRENGTH_CASE& m, double k_mod,
                                   double gamma_M, double* size_factor) {
  // Returns before the tables are read, so size_factor is left untouched here, whereas
  // Material_f_t_d still passes it on when gamma_M is not positive.
  if (!(gamma_M > 0.0)) return 0.0;
  return Material_f_t_d_Joint(type, predrilled, m, size_factor) * k_mod / gamma_M;
}

double Unit_Factor(void) { return 1.0; }

double K_cr(int32_t kind, double f_v_k) {
  const NAD_EC5_PARAM* ec5 = Vm_Ec5();
  if (ec5 == nullptr) return 1.0;
  if (ec5->k_cr_variant == 2) {
    if (kind == MAT_HARDWOOD) return 0.67;
    if (kind == MAT_SOFTWOOD || Is_Glulam(kind)) {
      if (!(f_v_k > 0.0)) return 1.0;  // no shear strength: nothing to reduce
      // Makes the product k_cr · f_v_k a constant 2.0 (softwood) or 2.5 N/mm² (glulam),
      // independent of the grade: f_v_k = 4.0 in softwood gives 0.5. f_v_k must therefore be in
      // N/mm², not in the kN/m² of the tables.
      return (kind == MAT_SOFTWOOD ? 2.0 : 2.5) / f_v_k;
    }
    return 1.0;
  }
  switch (kind) {
    case MAT_SOFTWOOD:
    case MAT_HARDWOOD:
    case MAT_GLULAM_EN:
    case MAT_GLULAM_DIN:
    case MAT_BAUBUCHE_GL75:
    case MAT_SOLID_UNNAMED:
      return ec5->k_cr_solid_glulam;
    default:
      return ec5->k_cr_other;
  }
}

double Material_Factor(int32_t kind) {
  if (kind == MAT_SOFTWOOD || kind == MAT_HARDWOOD) return 1.25;
  // A range test on the enum: any kind numbered between these two gets 1.15, so renumbering or
  // inserting kinds changes the result.
  if (kind >= MAT_GLULAM_EN && kind <= MAT_KERTO_Q) return 1.15;
  if (kind == MAT_BAUBUCHE_GL75 || kind == MAT_BAUBUCHE_PANEL || kind == MAT_STEICO_LVL || kind == MAT_STEICO_GLVL ||
      Is_I_Joist(kind))
    return 1.1;
  return 1.0;
}

int32_t Material_Equation_Class(int32_t kind, double x) {
  switch (kind) {
    case MAT_STEICO_GLVL:
    case MAT_PARTICLE_BOARD:
    case MAT_FIBREBOARD:
    case MAT_GYPSUM_FIBREBOARD:
    case MAT_KERTO_S:
    case MAT_KERTO_Q:
    case MAT_BAUBUCHE_PANEL:
    case MAT_STEICO_LVL:
      return 5;
    case MAT_SOFTWOOD:
    case MAT_HARDWOOD:
    case MAT_GLULAM_EN:
    case MAT_GLULAM_DIN:
    case MAT_BAUBUCHE_GL75:
      // The bounds are exclusive: x = 1 or x = -1 already gives the higher class, here and for the
      // boards below. The kinds of class 5 ignore x.
      return (x > -1.0 && x < 1.0) ? 6 : 7;
    case MAT_OSB:
    case MAT_GYPSUM_BOARD:
    case MAT_PLYWOOD:
      return (x > -1.0 && x < 1.0) ? 2 : 3;
    default:
      return -1;
  }
}

const char* Equation_Label(int32_t n) {
  static char buffer[64];
  if (n == 30) {
    std::snprintf(buffer, sizeof buffer, "%s", "Alu-Lochleibungsspannung");
    return buffer;
  }
  // Letters of the failure modes: timber-to-timber a..f (single shear) and
  // g, h, j, k (double shear); steel plates as EN 1995-1-1, 8.2.3: (8.9) a,
  // b; (8.10) c with sqrt(2 + 4 M_y/(f_h d t²)), d 2.3 sqrt(M_y f_h d), e
  // f_h t d; (8.11) f, g, h; (8.12) j, k; (8.13) l, m. A value between a thin
  // and a thick plate carries the letter of its thick part.
  struct Mode {
    int32_t code;
    char letter;
  };
  // Several codes share a letter (13 and 27 are both e, 21 and 23 both l), so a label cannot be
  // turned back into its code.
  static const Mode plate_modes[] = {
      {11, 'a'}, {12, 'b'}, {13, 'e'}, {14, 'c'}, {15, 'd'}, {16, 'f'}, {17, 'g'}, {18, 'h'}, {19, 'j'},
      {20, 'k'}, {21, 'l'}, {22, 'm'}, {23, 'l'}, {24, 'm'}, {27, 'e'}, {28, 'c'}, {29, 'd'},
  };
  int letter;
  // ASCII offsets: 1 gives a and 8 gives h, while 9 and 10 shift by one more to skip the letter i
  // and give j and k.
  if (n <= 8)
    letter = n + 96;
  else if (n <= 10)
    letter = n + 97;
  else {
    // A fallback for codes the table does not hold, such as 25 and 26; a table entry overwrites
    // it.
    letter = n + 87;
    for (const Mode& m : plate_modes)
      if (m.code == n) letter = m.letter;
  }
  std::snprintf(buffer, sizeof buffer, "Gl.(%c)", static_cast<char>(letter));
  return buffer;
}

const char* Verification_Method_Text(int32_t method, int32_t annex_flag) {
  switch (method) {
    case 0:
      return annex_flag ? "Vereinfachter Nachweis nach NAD 8.2.1" : "Vereinfachter Nachweis";
    case 1:
      return annex_flag ? "Genauer Nachweis nach DIN EN 1995, 8.2.2" : "Genauer Nachweis";
    case 2:
      return "Bemessungswerte-Verfahren";
    default:
      return "";
  }
}

// The result record is also an input: k_mod_1 and k_mod_2 must be set in it before the call. Two
// resistances are found, withdrawal of the thread and buckling of the core, and the smaller one
// governs. A null record returns 0 just as a completed run does.
int32_t Screw_Buckling(VM_CALC_PARAM p, double x, Erg_Verbindungsmittel* r) {
  if (r == nullptr) return 0;
  const double alpha = Radians_From_Degrees(p.insertion_angle);
  const double sin_a = std::sin(alpha), cos_a = std::cos(alpha);
  const double d = p.d, d1 = p.d1;

  // 1. Plastic resistance of the core.
  const double f_y_k = p.stainless ? 500.0 : 1000.0;
  const double N_pl_k = f_y_k * std::numbers::pi * d1 * d1 / 4.0;
  const NAD_EC3_PARAM* ec3 = Vm_Ec3();
  const double gamma_M1 = ec3 != nullptr ? ec3->ec3_1.gamma_m1 : 1.1;
  const double N_pl_d = gamma_M1 > 0.0 ? N_pl_k / gamma_M1 : 0.0;

  // 2. Embedded length and density of member 1.
  const double l_embedded = sin_a > 0.0 ? std::min(p.l_ef, x / sin_a) : p.l_ef;
  double rho_k = 0.0;
  Material_rho_k(p.kind_1, p.grade_1, p.t_1, &rho_k, p.user_material);

  // 3. Withdrawal parameter by diameter.
  double f_ax_k;
  // The upper limits carry 0.001 mm so that a nominal 8, 10 or 12 with rounding noise stays in its
  // class. The first limit has no such margin: exactly 6.0 takes 12.0.
  if (d < 6.0)
    f_ax_k = 14.0;
  else if (d <= 8.001)
    f_ax_k = 12.0;
  else if (d <= 10.001)
    f_ax_k = 11.5;
  else if (d <= 12.001)
    f_ax_k = 11.0;
  else
    f_ax_k = 10.0;
  const double gamma_M = std::max(p.gamma_M_1, p.gamma_M_2);
  // Both members share one design value: the geometric mean of their k_mod (0.8 and 0.9 give
  // 0.849) over the larger of their gamma_M.
  const double f_ax_d = gamma_M > 0.0 ? std::sqrt(r->k_mod_1 * r->k_mod_2) * f_ax_k / gamma_M : 0.0;

  // 4. Withdrawal resistance, EN 1995-1-1 eq. (8.38) with the withdrawal
  //    parameter of the approval at rho_a = 350 kg/m³ scaled by (rho_k/350)^0.8
  //    (eq. 8.40a): a denser member holds the thread better, never worse.
  const double denominator = 1.2 * cos_a * cos_a + sin_a * sin_a;
  const double density = std::pow(rho_k / 350.0, 0.8);
  const double F_ax_Rk = f_ax_k * d * l_embedded * density / denominator;
  const double F_ax_Rd = f_ax_d * d * l_embedded * density / denominator;

  // 5. Elastically bedded bar: foundation modulus, critical load, slenderness
  //    and the reduction factor of buckling curve c (imperfection 0.49).
  const double c_h = (0.19 + 0.012 * d) * rho_k * (90.0 + p.insertion_angle) / 180.0;
  // The constant is pi/64, for the second moment of area of a solid round core.
  const double I = 0.04908738521234375 * std::pow(d1, 4.0);
  const double N_ki_k = std::sqrt(c_h * 210000.0 * I);
  // Without bedding or core N_ki_k is 0 and lambda_k is set to 0, which makes chi 1. The final
  // minimum is still 0, since zero density zeroes the withdrawal resistance and a zero core the
  // plastic one.
  const double lambda_k = N_ki_k > 0.0 ? std::sqrt(N_pl_k / N_ki_k) : 0.0;
  const double k = 0.5 * (1.0 + 0.49 * (lambda_k - 0.2) + lambda_k * lambda_k);
  // 0.04 is lambda_k = 0.2 squared, where the formula itself reaches 1, so there is no jump.
  // Example: d = 8, d1 = 5, rho_k = 350, 90°, not stainless: N_pl_k = 19635 N, N_ki_k about 25400
  // N, lambda_k 0.88, k 1.05 and chi 0.61, so N_b_Rk is about 12000 N.
  const double chi = lambda_k * lambda_k > 0.04 ? 1.0 / (k + std::sqrt(k * k - lambda_k * lambda_k)) : 1.0;

  // 6. Buckling resistance and the block.
  r->chi_b = chi;
  r->lambda_k = lambda_k;
  r->k_b = k;
  r->N_ki_k = N_ki_k;
  r->N_pl_k = N_pl_k;
  r->N_pl_d = N_pl_d;
  r->f_y_k = f_y_k;
  r->c_h = c_h;
  r->E_s = 210000.0;
  r->I_core = I;
  r->gamma_M1_steel = gamma_M1;
  r->N_b_Rk = chi * N_pl_k;
  r->F_ax_b_Rk = F_ax_Rk;
  r->N_b_Rd = chi * N_pl_d;
  r->F_ax_b_Rd = F_ax_Rd;
  r->f_ax_b_k = f_ax_k;
  r->f_ax_b_d = f_ax_d;
  r->F_buckling_Rk = std::min(r->F_ax_b_Rk, r->N_b_Rk);
  r->F_buckling_Rd = std::min(r->F_ax_b_Rd, r->N_b_Rd);
  // The characteristic and design levels are compared separately because their partial factors
  // differ, so the two flags can disagree. A tie counts as buckling.
  r->buckling_governs_k = r->F_ax_b_Rk >= r->N_b_Rk ? 1 : 0;
  r->buckling_governs_d = r->F_ax_b_Rd >= r->N_b_Rd ? 1 : 0;
  return 0;
}

double Bolt_List_Diameter(int32_t bolt_index) {
  Init_Dowel_Bolt_Diameters();
  // Lookup stops after eight entries even if count is larger.
  if (bolt_index < 0 || bolt_index >= Bolt_Diameters.count || bolt_index >= 8) return 0.0;
  return Bolt_Diameters.d[bolt_index];
}

double Fastener_Grade_f_u(const VM_CALC_PARAM& c) {
  // A negative bolt_grade means that no grade is named. A grade without a record falls back to
  // f_u_k as well.
  if (c.bolt_grade < 0) return c.f_u_k;
  const STEEL_GRADE* g = Steel_Grade_Record(c.bolt_grade);
  return g != nullptr ? g->f_u : c.f_u_k;
}

double Fastener_Steel_f_u(const VM_CALC_PARAM& c) {
  if (Is_Dowel_Or_Bolt(c.type) || Is_Connector(c.type)) return Fastener_Grade_f_u(c);
  if (Is_Plate_Nail(c.type)) return kPlateNailTensileStrength;
  if (c.type == FT_STAPLE) return std::max(c.f_u_k, kStapleWireLeastTensileStrength);
  return c.f_u_k;
}

AREA_DEDUCTION Fastener_Area_Deduction_Parts(int32_t type, double d, int32_t row, int32_t bolt_index,
                                             int32_t predrilled, int32_t fitted, double t) {
  AREA_DEDUCTION a;
  if (type == FT_STAPLE) {
    // A staple is counted with both legs, hence 2 d, and its predrilling is ignored. Exactly 6 mm
    // still removes nothing.
    if (d > 6.0) a = {0.0, 2.0 * d, t};
  } else if (Is_Nail_Or_Screw(type)) {
    if (predrilled || d > 6.0) a = {0.0, d, t};
  } else if (Is_Connector(type)) {
    // Ring and shear-plate connectors lie in a groove of depth he: the bolt
    // hole runs through the rest of the member.
    if (Is_Ring_Or_Shear_Plate(type)) t -= Connector_Value(type, row, "he");
    // The bolt hole gets 1 mm of clearance unless fitted. For a ring with he = 15 in t = 80 and an
    // unfitted 16 mm bolt, the hole is 17 mm over 65 mm, or 1105 mm², plus F.
    a = {Connector_Value(type, row, "F"), Bolt_List_Diameter(bolt_index) + (fitted ? 0.0 : 1.0), t};
  } else if (type == FT_DOWEL) {
    a = {0.0, d, t};
  } else if (type == FT_BOLT) {
    a = {0.0, fitted ? d : d + 1.0, t};
  }
  return a;
}

double Fastener_Area_Deduction(int32_t type, double d, int32_t row, int32_t bolt_index, int32_t predrilled,
                               int32_t fitted, double t) {
  const AREA_DEDUCTION a = Fastener_Area_Deduction_Parts(type, d, row, bolt_index, predrilled, fitted, t);
  return a.connector + a.width * a.length;
}

// Not interchangeable with Fastener_Area_Deduction: nails follow a different formula and limit
// here, and types without a case report their diameter as width but an area of 0.
double Fastener_Area_Deduction_Cat(int32_t type, int32_t row, int32_t bolt_index, int32_t predrilled, int32_t fitted,
                                   double t, double* width) {
  const double b = Fastener_Diameter(type, row);
  double w = b, area = 0.0;
  switch (type) {
    case FT_NAIL:
      w = b - 1.0;
      // A predrilled nail with b = 8 in t = 50 removes 7 · 50 · 0.9 = 315 mm².
      area = (predrilled || b > 7.0) ? (b - 1.0) * t * 0.9 : 0.0;
      break;
    case FT_BOLT:
      w = fitted ? b : b + 1.0;
      area = t * w;
      break;
    case FT_DOWEL:
      area = t * b;
      break;
    case FT_PLATE_B1:
      w = Connector_Value(FT_PLATE_B1, row, "d3");
      area = t * w;
      break;
    case FT_PLATE_C2:
    case FT_PLATE_C11: {
      const double c = Bolt_List_Diameter(bolt_index) + 1.0;
      area = t * c;
      // For these connectors the reported width is the mean of connector and hole diameter, while
      // the area covers the hole alone, so area is not t · w.
      w = (b + c) / 2.0;
      break;
    }
    default:
      break;
  }
  if (width != nullptr) *width = w;
  return area;
}

void Section_Add_Strip(double* I, double* z, double* S, double* A, double a, double b, double c, double n) {
  const double I0 = I ? *I : 0.0, z0 = z ? *z : 0.0, S0 = S ? *S : 0.0, A0 = A ? *A : 0.0;
  const double m = c * (n - 1.0);
  const double A1 = A0 + m;
  const double S1 = S0 + m * (a + b) / 2.0;
  const double z1 = A1 != 0.0 ? S1 / A1 : 0.0;  // an empty section has its centroid at 0
  const double I1 = I0 + m * (a * a + a * b + b * b) / 3.0 + A0 * z0 * z0 - A1 * z1 * z1;
  if (I) *I = I1;
  if (z) *z = z1;
  if (S) *S = S1;
  if (A) *A = A1;
}

double Bolt_Washer_Minimum(double d) { return 3.0 * d; }

double Washer_Outer_Diameter(double d, int32_t series) {
  // Outer diameters of the washer series by bolt diameter (mm); -1: none.
  struct Row {
    double from, to;
    bool to_inclusive;
    double outer[4];
  };
  // clang-format off
  static const Row rows[] = {
      {0.1, 4.5, false, {20, -1, -1, -1}},  {5, 7, false, {22, 22, 22, 18}},   {7, 9, false, {28, 28, 25, 25}},
      {9, 11, false, {34, 33, 30, 32}},     {11, 13, true, {44, 42, -1, 40}},  {13, 15, true, {50, -1, -1, -1}},
      {15, 17, true, {56, -1, -1, -1}},     {19, 21, false, {72, -1, -1, -1}}, {23, 25, true, {85, -1, -1, -1}},
      {29, 31, true, {105, -1, -1, -1}},
  };
  // clang-format on
  if (series < 0 || series > 3) return -1.0;
  // The first matching row wins, so d = 13 takes the 11 to 13 row. Diameters in the gaps between
  // rows, such as 18, give -1, as does a series the row lacks: d = 12 gives 42 in series 1 but -1
  // in series 2.
  for (const Row& r : rows) {
    const bool inside = d >= r.from && (r.to_inclusive ? d <= r.to : d < r.to);
    if (inside) return r.outer[series];
  }
  return -1.0;
}

int32_t Default_User_Screw(int32_t type, USER_SCREW* s) {
  if (s == nullptr) return 0;
  // Set before the type is tested, so it changes the record even when the function returns 0.
  s->option_4 = 1;
  if (!Is_User_Screw(type)) return 0;
  const bool assy = type == FT_ASSY_USER;
  std::snprintf(s->name, sizeof s->name, "%-26s", assy ? "Assy" : "Spax");
  s->option_1 = 1;
  s->head_kind = assy ? 6 : 1;
  s->thread_kind = 2;
  s->tip_kind = 0;
  s->stainless = 0;
  s->washer = 0;
  s->option_2 = assy ? 1 : 3;
  s->d = 8.0;
  s->d_head = 10.0;
  s->d1 = 5.0;
  s->l = 100.0;
  s->l_ef_head = 20.0;
  s->l_ef = 20.0;
  s->d_washer = 28.0;
  s->insertion_angle = 90.0;
  return 1;
}

int32_t Always_Zero(void) { return 0; }
int32_t Always_Zero_B(void) { return 0; }
int32_t Always_Zero_C(void) { return 0; }
int32_t Always_One(void) { return 1; }
