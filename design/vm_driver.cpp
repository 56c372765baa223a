#include "vm_driver.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "alguete.h"
#include "catalogue.h"
#include "holzgueten.h"
#include "stguete.h"
#include "strength.h"
#include "vm_annex.h"
#include "vm_axial.h"
#include "vm_checks.h"
#include "vm_connectors.h"
#include "vm_embedment.h"
#include "vm_hole_bearing.h"
#include "vm_johansen.h"
#include "vm_nails.h"
#include "vm_screws.h"
#include "vm_simplified.h"
#include "vm_spacing.h"
#include "vm_steel_plate.h"

namespace {

constexpr double kRadPerDeg = 0.017453292519944444;

bool metal(int32_t kind) { return kind == 12 || kind == 16; }

// Set while a group designed for many loads runs a load: the design-value
// kernels are left out where their result is not read (see
// Design_Fastener_Load).
thread_local bool many_loads = false;

// The simplified and exact methods take F_v_Rd = k_mod F_v_Rk / gamma_M in
// step 25 whenever gamma_M > 0; the design-value kernel's F_v_Rd is then
// read only by the hole bearing of an aluminium member.
bool design_kernel_unread(const VM_CALC_PARAM& c, const Erg_Verbindungsmittel& r) {
  return many_loads && (c.method == 0 || c.method == 1) && r.gamma_M > 0.0 && c.kind_1 != 16 && c.kind_2 != 16;
}
bool small_fastener(int32_t type) { return Is_Screw(type) || Is_Nail(type) || type == 1; }

// The six distances of a member beside a metal plate from the hole d0.
void plate_distances(double d0, double* a) {
  a[0] = a[1] = 2.4 * d0;
  a[2] = a[3] = a[4] = a[5] = 1.2 * d0;
}

int32_t member_spacings(int32_t type, const VM_CALC_PARAM& c, int32_t kind, double rho, double d, double d_bolt,
                        double alpha_deg, double theta, double* a) {
  return Min_Spacings(type, c.predrilled, c.fitted_bolt, c.douglas_fir, c.min_thickness_8_18, kind, rho, d, d_bolt,
                      alpha_deg * kRadPerDeg, theta, c.t_1, c.t_2, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5]);
}

bool user_spax_rules(const VM_CALC_PARAM& c, int32_t kind) {
  const bool solid = kind == 17 || kind == -10 || (kind >= 0 && kind <= 3);
  return c.type == 44 && !c.predrilled && solid && (c.user_spax.tip_kind == 1 || c.user_spax.tip_kind == 2);
}

// Step 6: minimum spacings of both members.
void spacings(const VM_CALC_PARAM& c, Erg_Verbindungsmittel* r) {
  const bool metal1 = metal(c.kind_1);
  const int32_t kind2 = metal1 ? 12 : c.kind_2;
  if (Is_Connector(c.type)) {
    if (metal1) {
      double d0 = c.type == 31 ? Connector_Value(31, c.row, "d3") : c.bolt_d;
      if (!c.fitted_bolt) d0 += 1.0;
      plate_distances(d0, r->a_1);
    } else {
      r->spacing_status_1 = member_spacings(c.type, c, c.kind_1, r->rho_k_1, c.d, c.bolt_d, c.alpha_1, c.theta_1,
                                            r->a_1);
    }
    r->spacing_status_2 = member_spacings(c.type, c, kind2, r->rho_k_2, c.d, c.bolt_d, c.alpha_2, c.theta_2, r->a_2);
    return;
  }
  if (metal1) {
    const bool clearance = !c.fitted_bolt || (c.type == 30 && c.bolt_hole_clearance);
    plate_distances(clearance ? c.d + 1.0 : c.d, r->a_1);
  } else if (user_spax_rules(c, c.kind_1)) {
    double* a = r->a_1;
    User_Spax_Min_Spacings(c.user_spax, c.predrilled, c.kind_1, c.alpha_1 * kRadPerDeg, &a[0], &a[1], &a[2], &a[3],
                           &a[4], &a[5]);
  } else {
    r->spacing_status_1 = member_spacings(c.type, c, c.kind_1, r->rho_k_1, c.d, c.d, c.alpha_1, c.theta_1, r->a_1);
  }
  if (user_spax_rules(c, kind2)) {
    double* a = r->a_2;
    User_Spax_Min_Spacings(c.user_spax, c.predrilled, kind2, c.alpha_2 * kRadPerDeg, &a[0], &a[1], &a[2], &a[3], &a[4],
                           &a[5]);
  } else {
    r->spacing_status_2 = member_spacings(c.type, c, kind2, r->rho_k_2, c.d, c.d, c.alpha_2, c.theta_2, r->a_2);
  }
}

// Step 11: compression strength perpendicular to the grain under the head
// (N/mm²).
double compression_perpendicular(const VM_CALC_PARAM& c) {
  const bool metal1 = metal(c.kind_1);
  double f1 = 0.0;
  if (!metal1) {
    f1 = c.grade_1 == -999 || c.grade_1 == 14 ? c.user_material[USER_F_C90_K] * 1000.0
                                               : Material_f_c90_k(c.kind_1, c.grade_1, c.service_class_1, 1);
  }
  const double f2 = Material_f_c90_k(c.kind_2, c.grade_2, c.service_class_2, 1);
  double f = metal1 ? f2 : f1;
  if (c.type == 30 && c.n_shear == 1 && !metal1 && !metal(c.kind_2)) f = std::min(f1, f2);
  return f * 0.001;
}

// Step 12: point-side penetration for the axial part.
double axial_penetration(const VM_CALC_PARAM& c, const Erg_Verbindungsmittel& r) {
  double t_p = c.t_2;
  if (small_fastener(c.type)) {
    Penetration_And_Reduction(c.type, c.f_u_k, c.n_shear, c.d, c.l, c.insertion_angle, 0, c.stainless, c.threaded_rod,
                              0, c.t_1, c.t_2, r.rho_k_1, r.rho_k_2, c.kind_1, c.kind_2, c.grade_1, c.grade_2,
                              &c.user_embedment, &c.user_embedment, &t_p, nullptr, nullptr, nullptr, nullptr);
  }
  return t_p;
}

// Step 13: axial capacity and rope-effect share.
void axial_part(const VM_CALC_PARAM& c, double t_p, double f_c90, Erg_Verbindungsmittel* r) {
  r->F_ax_Rk = static_cast<double>(Axial_Capacity(c, t_p, f_c90, r));
  double dF = 0.0;
  if (c.rope_effect == 1 && Axial_Check_Applies(c.type, c.resin_coated, c.predrilled, c.fitted_bolt, c.kind_1,
                                                c.kind_2))
    dF = static_cast<double>(Rope_Effect_Share(c, r->F_ax_Rk, t_p, f_c90, r));
  r->dF_rope = dF;
}

// Step 24 for a group designed for many loads: the axial capacity after the
// lateral part depends on the record as the lateral part leaves it (the
// same for every load of the group), the penetration, the densities and
// k_mod, not on the angles: its values are kept and written again while
// these stay. The SPAX and ASSY screws write their buckling values
// directly; they are computed each time.
void second_axial_part(FASTENER_GROUP_DESIGN* g, const VM_CALC_PARAM& c, double t_p, double f_c90,
                       Erg_Verbindungsmittel* r) {
  if (!g->axial_complete) {
    axial_part(c, t_p, f_c90, r);
    return;
  }
  const double key[9] = {r->k_mod_1, r->k_mod_2, r->rho_k_2, t_p, c.l, c.l_ef, c.d_head, c.f_u_k, c.d_b};
  const bool kept = g->axial_2_valid && std::memcmp(key, g->axial_2_key, sizeof key) == 0;
  if (kept) {
    Axial_Apply(g->axial_2, r);
  } else {
    Axial_Capacity_Values(c, t_p, f_c90, r, &g->axial_2);
    std::memcpy(g->axial_2_key, key, sizeof key);
    g->axial_2_valid = 1;
  }
  r->F_ax_Rk = static_cast<double>(static_cast<long double>(g->axial_2.refusal ? 0.0 : g->axial_2.F));
  double dF = 0.0;
  if (c.rope_effect == 1 && Axial_Check_Applies(c.type, c.resin_coated, c.predrilled, c.fitted_bolt, c.kind_1,
                                                c.kind_2)) {
    if (r->rho_k_2 == key[2]) {
      // Rope_Effect_Share computes the same axial capacity again.
      const double F_ax = static_cast<double>(Axial_Apply(g->axial_2, r));
      dF = static_cast<double>(Rope_Effect_Share_Of(c, r->F_ax_Rk, F_ax, r));
    } else {
      dF = static_cast<double>(Rope_Effect_Share(c, r->F_ax_Rk, t_p, f_c90, r));
    }
  }
  r->dF_rope = dF;
}

// Tensile strength of a bolt or dowel: its steel grade, or the input.
double bolt_strength(const VM_CALC_PARAM& c) {
  if (c.bolt_grade < 0) return c.f_u_k;
  const STEEL_GRADE* g = Steel_Grade_Record(c.bolt_grade);
  return g != nullptr ? g->f_u : c.f_u_k;
}

// Step 19: hole bearing of an aluminium plate member of grade g and
// thickness t for a bolt of diameter d.
void aluminium_check(const VM_CALC_PARAM& c, int32_t grade, double t, double d, Erg_Verbindungsmittel* r) {
  // Bearing of an aluminium plate: gamma_M2 (EN 1999-1-1, Table 8.1), not the
  // factor of instability gamma_M1.
  r->gamma_M_alu = Vm_Ec9()->gamma_m2;
  r->alu_f_u = Alu_Grade_fu(grade & 0xFFFF);
  const double x = Hole_Bearing(d, c.fitted_bolt, r->alu_f_u, &r->alu_k1, &r->alu_alpha_b);
  r->F_b_Rk = x * d * t;
  r->F_b_Rd = r->gamma_M_alu > 0.0 ? r->F_b_Rk / r->gamma_M_alu : 0.0;
  if (r->F_b_Rk < r->F_v_Rk) {
    r->F_v_Rk = r->F_b_Rk;
    r->mode_k = 30;
    r->gamma_M = r->gamma_M_alu;
  }
  if (r->F_b_Rd < r->F_v_Rd) {
    r->F_v_Rd = r->F_b_Rd;
    r->mode_d = 30;
  }
}

// Diameter of the bolt in the plate hole: the bolt of a connector, else d.
double hole_bolt_diameter(const VM_CALC_PARAM& c) { return Is_Connector(c.type) ? c.bolt_d : c.d; }

void aluminium_member_1(const VM_CALC_PARAM& c, Erg_Verbindungsmittel* r) {
  if (c.kind_1 == 16) aluminium_check(c, c.grade_1, c.t_1, hole_bolt_diameter(c), r);
}
void aluminium_member_2(const VM_CALC_PARAM& c, Erg_Verbindungsmittel* r) {
  if (c.kind_2 == 16) aluminium_check(c, c.grade_2, c.t_2, hole_bolt_diameter(c), r);
}

// Step 20: partial factor of the simplified method.
void simplified_gamma(const VM_CALC_PARAM& c, Erg_Verbindungsmittel* r) {
  if (r->mode_k == 30) r->gamma_M = Vm_Ec9()->gamma_m2;
  else if (c.method >= 0 && c.method <= 2) r->gamma_M = 1.1;
  else r->gamma_M = Vm_Ec5()->gamma_m_connections;
}

// The design kernels of the design-value method take the design rope share
// (k_mod/gamma_M of the characteristic share) off the modes without rope
// effect; step 25 gives it back to them or adds it to a mode with rope
// effect. Other methods recompute the design value from F_v_Rk: no share.
double design_rope_share(const VM_CALC_PARAM& c, const Erg_Verbindungsmittel& r) {
  const double g = std::max(c.gamma_M_1, c.gamma_M_2);
  if (c.method != 2 || !(g > 0.0)) return 0.0;
  return std::sqrt(r.k_mod_1 * r.k_mod_2) * r.dF_rope / g;
}

// Runs a design kernel with the design rope share in the record.
template <typename Kernel>
int32_t with_design_share(const VM_CALC_PARAM& c, Erg_Verbindungsmittel* r, Kernel kernel) {
  const double characteristic = r->dF_rope;
  r->dF_rope = design_rope_share(c, *r);
  const int32_t status = kernel();
  r->dF_rope = characteristic;
  return status;
}

// The failure-mode pair between two timber members.
int32_t johansen_pair(const VM_CALC_PARAM& c, int32_t type, double d, int32_t predrilled, int32_t threaded, double t2,
                      double f_u, Erg_Verbindungsmittel* r) {
  const double a1 = c.alpha_1 * kRadPerDeg, a2 = c.alpha_2 * kRadPerDeg;
  const EMBEDMENT_LAW* law = &c.user_embedment;
  Johansen_Timber_Lateral(c.method, c.n_shear, d, c.l, c.insertion_angle, predrilled, c.stainless, c.fitted_bolt,
                          threaded, type, a1, a2, c.t_1, t2, r->rho_k_1, r->rho_k_2, c.kind_1, c.kind_2, c.grade_1,
                          c.grade_2, f_u, law, law, r);
  if (design_kernel_unread(c, *r)) return 0;
  return with_design_share(c, r, [&] {
    return Johansen_Timber_Design(c.gamma_M_1, c.gamma_M_2, c.gamma_M_steel, r->k_mod_1, r->k_mod_2, c.n_shear, d,
                                  c.l, c.insertion_angle, predrilled, c.stainless, c.fitted_bolt, threaded, type, a1,
                                  a2, c.t_1, t2, r->rho_k_1, r->rho_k_2, c.kind_1, c.kind_2, c.grade_1, c.grade_2,
                                  f_u, law, law, r);
  });
}

int32_t middle_plate_pair(const VM_CALC_PARAM& c, double f_ub, Erg_Verbindungsmittel* r) {
  const double a1 = c.alpha_1 * kRadPerDeg;
  Plate_Middle_Johansen_Lateral(c.method, c.d, c.type, c.predrilled, c.stainless, c.threaded_rod, c.fitted_bolt, a1,
                                c.t_1, r->rho_k_1, c.kind_1, c.grade_1, f_ub, r);
  if (design_kernel_unread(c, *r)) return 0;
  return with_design_share(c, r, [&] {
    return Plate_Middle_Johansen_Design(c.gamma_M_1, c.gamma_M_steel, r->k_mod_1, c.d, c.type, c.predrilled,
                                        c.stainless, c.threaded_rod, c.fitted_bolt, a1, c.t_1, r->rho_k_1, c.kind_1,
                                        c.grade_1, f_ub, r);
  });
}

int32_t side_plate_pair(const VM_CALC_PARAM& c, Erg_Verbindungsmittel* r) {
  Plate_Side_Johansen_Lateral(c, r);
  if (design_kernel_unread(c, *r)) return 0;
  return with_design_share(c, r, [&] { return Plate_Side_Johansen_Design(c, r); });
}

// Step 15: nails, staples and screws. Returns a refusal code (6, 7, 8), a
// positive design status, or 0 with *status the design status.
int32_t small_fastener_lateral(VM_CALC_PARAM& c, Erg_Verbindungsmittel* r, int32_t* status) {
  if (c.type == 1) c.f_u_k = std::max(c.f_u_k, 800.0);
  if (c.d <= 0.0 || c.l <= 0.0) return 0;
  const EMBEDMENT_LAW* law = &c.user_embedment;
  int32_t n_eff = 0;
  const int32_t state = Penetration_And_Reduction(
      c.type, c.f_u_k, c.n_shear, c.d, c.l, c.insertion_angle, c.predrilled, c.stainless, 0, 0, c.t_1, c.t_2,
      r->rho_k_1, r->rho_k_2, c.kind_1, c.kind_2, c.grade_1, c.grade_2, law, law, &r->t_pen, &n_eff, nullptr,
      &r->t1_req, &r->t2_req);
  r->n_shear_eff = n_eff;
  c.d_b = c.d;
  const int32_t refusal = Penetration_Refusal(c.n_shear, n_eff, r->t_pen, c.d, state);
  if (refusal != 0) return refusal;
  c.d_head = std::max(c.d_head, c.d);
  // Length and point-side thickness handed to the kernels.
  const double s = std::sin(c.insertion_angle * kRadPerDeg);
  double p;
  if (c.n_shear == 1) {
    p = std::min(c.t_2, r->t_pen);
    if (Is_Special_Nail(c.type) && p > c.l) p = c.l;
    else if (c.t_1 + p < c.l * s) c.l = (c.t_1 + p) / s;
  } else {
    p = c.t_2;
    if (Is_Special_Nail(c.type) && p > c.l) p = c.l;
    else if (c.t_1 / s > r->t_pen) c.l = r->t_pen + c.l - c.t_1 / s;
  }
  c.l_ef = std::min(c.l_ef, c.l);
  const double a1 = c.alpha_1 * kRadPerDeg, a2 = c.alpha_2 * kRadPerDeg;
  const bool metal1 = metal(c.kind_1), metal2 = metal(c.kind_2);
  const double f_ub = bolt_strength(c);
  if (c.method == 0) {
    if (c.kind_1 == 9) {
      r->F_v_Rk = c.type == 1 ? static_cast<double>(Staple_Gypsum_Fibre_Lateral(
                                    c.d, c.l, c.f_u_k, c.t_1, p, r->rho_k_1, r->rho_k_2, 9, c.kind_2, c.grade_1,
                                    c.grade_2, r))
                              : static_cast<double>(Nail_Gypsum_Fibre_Lateral(c.d, c.l, c.f_u_k, c.predrilled, c.t_1,
                                                                              p, r->rho_k_1, r->rho_k_2, 9, c.kind_2,
                                                                              c.grade_1, c.grade_2, r));
    } else if (!metal1 && !metal2) {
      long double v;
      if (c.type == 1)
        v = Staple_Lateral(c.n_shear, c.d, c.l, c.f_u_k, c.t_1, p, r->rho_k_1, r->rho_k_2, c.kind_1, c.kind_2,
                           c.grade_1, c.grade_2, law, law, r);
      else if (Is_Wood_Screw(c.type))
        v = Wood_Screw_Lateral(c.n_shear, c.d, c.l, c.f_u_k, 0, c.t_1, p, r->rho_k_1, r->rho_k_2, a1, a2, c.kind_1,
                               c.kind_2, c.grade_1, c.grade_2, law, law, r);
      else if (Is_Screw(c.type))
        v = Self_Tapping_Screw_Lateral(c.n_shear, c.type, c.d, c.l, c.insertion_angle, c.predrilled, c.stainless,
                                       c.t_1, p, r->rho_k_1, r->rho_k_2, a1, a2, c.kind_1, c.kind_2, c.grade_1,
                                       c.grade_2, law, law, r);
      else if (Is_Panel_Or_Engineered(c.kind_1) != Is_Panel_Or_Engineered(c.kind_2))
        v = Nail_Panel_Lateral(c.n_shear, c.d, c.l, c.f_u_k, c.predrilled, c.t_1, p, r->rho_k_1, r->rho_k_2, a1, a2,
                               c.kind_1, c.kind_2, c.grade_1, c.grade_2, law, law, r);
      else
        v = Nail_Lateral_Capacity(c.n_shear, c.d, c.l, c.f_u_k, c.predrilled, 0, c.t_1, p, r->rho_k_1, r->rho_k_2,
                                  a1, a2, c.kind_1, c.kind_2, c.grade_1, c.grade_2, law, law, r);
      r->F_v_Rk = static_cast<double>(v);
    } else if (metal1) {
      Plate_Side_Small_Lateral(c.type, c.n_shear, c.d, c.l, c.insertion_angle, p, c.predrilled, c.stainless, c.t_1,
                               a2, c.f_u_k, c.kind_1, c.kind_2, c.grade_1, c.grade_2, r->rho_k_2, r);
    } else {
      r->F_v_Rk = Plate_Middle_Lateral(c.type, c.d, c.t_1, c.predrilled, c.stainless, c.fitted_bolt, c.threaded_rod,
                                       a1, f_ub, c.kind_1, c.grade_1, r->rho_k_1, law, law, r);
      aluminium_member_2(c, r);
    }
    simplified_gamma(c, r);
    return 0;
  }
  int32_t st = 0;
  if (c.type == 1) {
    st = johansen_pair(c, 0, c.d, 0, 0, p, c.f_u_k, r);
    r->F_v_Rk *= 2.0;  // two legs
    r->F_v_Rd *= 2.0;
  } else if (!metal1 && !metal2) {
    st = johansen_pair(c, c.type, c.d, c.predrilled, c.threaded_rod, p, c.f_u_k, r);
  } else if (metal1) {
    side_plate_pair(c, r);
  } else {
    st = middle_plate_pair(c, f_ub, r);
    aluminium_member_2(c, r);
  }
  aluminium_member_1(c, r);
  *status = st;
  return st > 0 ? st : 0;
}

// The values of the result record that belong to member 1 and member 2.
void swap_member_results(Erg_Verbindungsmittel* r) {
  std::swap(r->rho_k_1, r->rho_k_2);
  std::swap(r->k_mod_1, r->k_mod_2);
  std::swap(r->f_h1_k, r->f_h2_k);
  std::swap(r->f_h1_d, r->f_h2_d);
  std::swap(r->t1_req, r->t2_req);
}

int32_t dowel_lateral(const VM_CALC_PARAM& c, Erg_Verbindungsmittel* r, int32_t* status);

// A dowel or bolt in one shear plane with the metal plate as member 2 is the
// joint of a side plate (EN 1995-1-1 eq. 8.9, 8.10) with the members named
// the other way round; the middle-plate equations (8.11) would count a thin
// plate as a thick one.
int32_t point_side_plate(const VM_CALC_PARAM& c, Erg_Verbindungsmittel* r, int32_t* status) {
  VM_CALC_PARAM m = c;
  std::swap(m.kind_1, m.kind_2);
  std::swap(m.grade_1, m.grade_2);
  std::swap(m.t_1, m.t_2);
  std::swap(m.alpha_1, m.alpha_2);
  std::swap(m.theta_1, m.theta_2);
  std::swap(m.service_class_1, m.service_class_2);
  std::swap(m.gamma_M_1, m.gamma_M_2);
  swap_member_results(r);
  const int32_t code = dowel_lateral(m, r, status);
  swap_member_results(r);
  return code;
}

// Step 16: dowels and bolts.
int32_t dowel_lateral(const VM_CALC_PARAM& c, Erg_Verbindungsmittel* r, int32_t* status) {
  if (!metal(c.kind_1) && metal(c.kind_2) && c.n_shear != 2) return point_side_plate(c, r, status);
  const double f_ub = bolt_strength(c);
  const double a1 = c.alpha_1 * kRadPerDeg, a2 = c.alpha_2 * kRadPerDeg;
  const EMBEDMENT_LAW* law = &c.user_embedment;
  const bool metal1 = metal(c.kind_1), metal2 = metal(c.kind_2);
  r->n_shear_eff = c.n_shear == 2 ? 2 : 1;
  if (c.method == 0) {
    if (!metal1 && !metal2) {
      r->F_v_Rk = Dowel_Lateral(c.n_shear, c.d, c.stainless, c.type == 30 ? c.fitted_bolt : 1, c.threaded_rod, c.t_1,
                                c.t_2, r->rho_k_2, r->rho_k_1, c.kind_1, c.kind_2, c.grade_1, c.grade_2, f_ub, a1, a2,
                                law, law, r);
    } else if (!metal1) {
      r->F_v_Rk = Plate_Middle_Lateral(c.type, c.d, c.t_1, c.predrilled, c.stainless, c.fitted_bolt, c.threaded_rod,
                                       a1, f_ub, c.kind_1, c.grade_1, r->rho_k_1, law, law, r);
      aluminium_member_2(c, r);
    } else {
      r->F_v_Rk = Plate_Side_Dowel_Lateral(c.type, c.n_shear, c.d, c.d, c.t_2, c.predrilled, c.stainless,
                                           c.fitted_bolt, c.threaded_rod, c.t_1, a2, f_ub, c.kind_1, c.kind_2,
                                           c.grade_2, r->rho_k_2, r);
    }
    simplified_gamma(c, r);
    aluminium_member_1(c, r);
    return 0;
  }
  int32_t st = 0;
  if (!metal1 && !metal2) {
    st = johansen_pair(c, c.type, c.d, 0, c.threaded_rod, c.t_2, f_ub, r);
  } else if (metal1) {
    side_plate_pair(c, r);
  } else {
    st = middle_plate_pair(c, f_ub, r);
    aluminium_member_2(c, r);
  }
  aluminium_member_1(c, r);
  *status = st;
  return st > 0 ? st : 0;
}

// Step 17: toothed-plate connectors with their bolt.
int32_t toothed_plate(const VM_CALC_PARAM& c, Erg_Verbindungsmittel* r, int32_t* status) {
  const double h_e = Connector_Value(c.type, c.row, "he");
  const double f_ub = bolt_strength(c);
  const double a1 = c.alpha_1 * kRadPerDeg, a2 = c.alpha_2 * kRadPerDeg;
  const EMBEDMENT_LAW* law = &c.user_embedment;
  const bool metal1 = metal(c.kind_1);
  int32_t st = 0;
  if (!metal1) {
    if (c.method == 0) {
      r->F_v_Rk = Dowel_Lateral(c.n_shear, c.bolt_d, c.stainless, c.fitted_bolt, c.threaded_rod, c.t_1, c.t_2,
                                r->rho_k_2, r->rho_k_1, c.kind_1, c.kind_2, c.grade_1, c.grade_2, f_ub, a1, a2, law,
                                law, r);
      simplified_gamma(c, r);
    } else {
      st = johansen_pair(c, 30, c.bolt_d, 0, c.threaded_rod, c.t_2, f_ub, r);
      if (st > 0) return st;
    }
  } else {
    if (c.method == 0) {
      r->F_v_Rk = Plate_Side_Dowel_Lateral(30, c.n_shear, c.bolt_d, c.d_b, c.t_2, c.predrilled, c.stainless,
                                           c.fitted_bolt, c.threaded_rod, c.t_1, a2, f_ub, c.kind_1, c.kind_2,
                                           c.grade_2, r->rho_k_2, r);
      simplified_gamma(c, r);
    } else {
      side_plate_pair(c, r);
    }
    aluminium_member_1(c, r);
  }
  *status = st;
  r->n_shear_eff = c.n_shear == 2 ? 2 : 1;
  const double d_c = Fastener_Diameter(c.type, c.row);
  r->F_c_Rk = metal1 ? Toothed_Plate_Steel_Lateral(c.type, d_c, c.bolt_d, h_e, c.t_2, r->rho_k_2, r)
                     : Toothed_Plate_Lateral(c.type, d_c, c.bolt_d, h_e, c.t_1, c.t_2,
                                             std::min(r->rho_k_1, r->rho_k_2), r);
  r->gamma_M_conn = std::max(c.gamma_M_1, c.gamma_M_2);
  return 0;
}

// Step 18: ring connector A1 and shear plate B1 (no bolt part).
void ring_or_shear_plate(const VM_CALC_PARAM& c, Erg_Verbindungsmittel* r) {
  const double h_e = Connector_Value(c.type, c.row, "he");
  // A shear plate between two timber members carries like a ring connector,
  // EN 1995-1-1 8.9 with k4 = 1; the 1.1 of the shear-plate kernel belongs
  // to steel-to-timber joints.
  if (c.type == 25 || !metal(c.kind_1)) {
    const double k1 = Connector_Angle_Factor(c.d, c.alpha_1), k2 = Connector_Angle_Factor(c.d, c.alpha_2);
    r->F_c_Rk = Ring_Connector_Lateral(c.d, h_e, k2 > k1 ? c.alpha_1 : c.alpha_2, c.t_1, c.t_2,
                                       std::min(r->rho_k_1, r->rho_k_2), r);
  } else {
    r->F_c_Rk = Shear_Plate_Lateral(c.d, h_e, c.alpha_2, c.t_2, r->rho_k_2, r);
  }
  r->gamma_M_conn = c.gamma_M_1;
  r->n_shear_eff = c.n_shear == 2 ? 2 : 1;
}

// Steps 14 to 18: the lateral part of the fastener's family. Returns a
// refusal code or 0; *status is the design kernel's status.
int32_t lateral_part(VM_CALC_PARAM& c, Erg_Verbindungsmittel* r, int32_t* status) {
  if (small_fastener(c.type)) return small_fastener_lateral(c, r, status);
  if (c.type == 29 || c.type == 30) {
    c.d_b = c.d;
    return dowel_lateral(c, r, status);
  }
  if (c.type == 26 || c.type == 27 || c.type == 28 || c.type == 32 || c.type == 33) return toothed_plate(c, r, status);
  if (c.type == 25 || c.type == 31) ring_or_shear_plate(c, r);
  return 0;
}

// The failure-mode kernels take the rope share off the modes without rope
// effect and the driver gives it back at the end; the governing value is
// exact only when that share is the one the modes with rope effect receive.
// EN 1995-1-1 8.2.2(2) limits the share to a percentage of the Johansen part,
// so the share is first limited by the lateral part without rope effect (a
// trial run on copies; its messages are dropped).
void limit_rope_share_by_lateral_part(const VM_CALC_PARAM& c, double t_p, double f_c90, Erg_Verbindungsmittel* r) {
  if (!(r->dF_rope > 0.0) || (c.method != 1 && c.method != 2)) return;
  VM_CALC_PARAM trial = c;
  Erg_Verbindungsmittel lateral = *r;
  lateral.dF_rope = 0.0;
  const int32_t n_codes = calc_messages.n_codes, n_notes = calc_messages.n_notes;
  int32_t status = 0;
  const int32_t code = lateral_part(trial, &lateral, &status);
  calc_messages.n_codes = n_codes;
  calc_messages.n_notes = n_notes;
  if (code != 0 || !(lateral.F_v_Rk > 0.0)) return;
  Erg_Verbindungsmittel scratch = *r;
  scratch.F_v_Rk = lateral.F_v_Rk;
  r->dF_rope = std::min(r->dF_rope, static_cast<double>(Rope_Effect_Share(c, r->F_ax_Rk, t_p, f_c90, &scratch)));
}

}  // namespace

int32_t Mode_Carries_Rope_Effect(int32_t mode) {
  switch (mode) {
    case 3: case 4: case 5: case 6: case 9: case 10:      // between timber members
    case 12: case 14: case 15: case 28: case 29:          // side plate, single shear
    case 20: case 22: case 24:                            // side plates, double shear
    case 17: case 18:                                     // middle plate
      return 1;
    default:
      return 0;
  }
}

namespace {

// Steps 1 to 8 and 10 to 12: the part of a design that depends neither on
// the force-to-grain angles nor on k_mod (the spacings, which depend on the
// angles, only when asked). Step 9 follows in the load part; it writes only
// the two k_mod, which steps 10 to 12 do not read.
int32_t group_part(const VM_CALC_PARAM& calc, bool with_spacings, FASTENER_GROUP_DESIGN* g) {
  VM_CALC_PARAM& c = g->calc;  // the driver's own copy
  c = calc;
  // 1. User screws.
  if (c.type == 43) Copy_User_Assy_Inputs(&c);
  if (c.type == 44) Copy_User_Spax_Inputs(&c);
  // 2. Input checks; a refusal leaves the result record as it was.
  g->code = Check_Calc_Param(c);
  g->axial_valid = 0;
  g->axial_2_valid = 0;
  g->many_loads = with_spacings ? 0 : 1;
  if (g->code != 0) return g->code;
  // 3. Clear.
  Erg_Verbindungsmittel& r = g->base;
  std::memset(&r, 0, sizeof r);
  calc_messages.n_codes = 0;
  calc_messages.n_notes = 0;
  // 4. Densities.
  Material_rho_k(c.kind_1, c.grade_1, c.t_1, &r.rho_k_1, c.user_material);
  Material_rho_k(c.kind_2, c.grade_2, c.t_2, &r.rho_k_2, c.user_material);
  // 5. Special nails of the approvals: the exact method with 600 N/mm².
  if (c.type == 45 || c.type == 46) {
    c.method = 1;
    c.f_u_k = 600.0;
  }
  // 6. to 8.
  if (with_spacings) spacings(c, &r);
  r.K_ser = Slip_Modulus(c.type, c.predrilled, c.d, c.kind_1, c.grade_1, c.t_1, c.kind_2, c.grade_2, c.t_2,
                         c.user_material);
  r.gamma_M = r.gamma_M_conn = 1.0;
  // 9. (computed values) Modification factors of the materials; a metal
  // member takes the other member's value.
  {
    Erg_Verbindungsmittel k = r;
    const bool m1 = metal(c.kind_1), m2 = metal(c.kind_2);
    if (!m2) Material_k_mod(c.kind_2, c.grade_2, c.service_class_2, c.load_duration, &k.k_mod_2, c.user_material);
    if (!m1) Material_k_mod(c.kind_1, c.grade_1, c.service_class_1, c.load_duration, &k.k_mod_1, c.user_material);
    if (m1) k.k_mod_1 = k.k_mod_2;
    if (m2) k.k_mod_2 = k.k_mod_1;
    g->k_mod_1 = k.k_mod_1;
    g->k_mod_2 = k.k_mod_2;
  }
  // 10. to 12.
  if (!Is_Screw(c.type)) c.insertion_angle = 90.0;
  g->f_c90 = compression_perpendicular(c);
  g->t_p = axial_penetration(c, r);
  g->small = small_fastener(c.type) ? 1 : 0;
  g->axial_complete = Axial_Values_Complete(c.type);
  g->work = c;
  return 0;
}

// Step 9 and steps 13 to 27 for one pair of angles and one k_mod.
int32_t load_part(FASTENER_GROUP_DESIGN* g, double alpha_1, double alpha_2, double k_mod_given,
                  int32_t compute_k_mod, Erg_Verbindungsmittel* result) {
  // The working copy: the fields that the lateral part changes come back
  // from the group's record.
  VM_CALC_PARAM& c = g->work;
  c.f_u_k = g->calc.f_u_k;
  c.d_b = g->calc.d_b;
  c.d_head = g->calc.d_head;
  c.l = g->calc.l;
  c.l_ef = g->calc.l_ef;
  c.alpha_1 = alpha_1;
  c.alpha_2 = alpha_2;
  c.k_mod_given = k_mod_given;
  c.compute_k_mod = compute_k_mod;
  Erg_Verbindungsmittel& r = *result;
  // 9. Modification factors.
  double k_mod_1 = k_mod_given, k_mod_2 = k_mod_given;
  if (c.compute_k_mod || c.k_mod_given < 1e-7) {
    k_mod_1 = g->k_mod_1;
    k_mod_2 = g->k_mod_2;
  }
  const double theta = std::min(c.theta_1, c.theta_2);
  double f_c90 = g->f_c90;
  double t_p = g->t_p;
  // 13. The first axial part reads neither the angles nor the lateral part:
  // the same for every load of the same k_mod.
  if (g->axial_valid && g->axial_k_mod_1 == k_mod_1 && g->axial_k_mod_2 == k_mod_2) {
    r = g->axial;
  } else {
    r = g->base;
    r.k_mod_1 = k_mod_1;
    r.k_mod_2 = k_mod_2;
    axial_part(c, t_p, f_c90, &r);
    g->axial = r;
    g->axial_k_mod_1 = k_mod_1;
    g->axial_k_mod_2 = k_mod_2;
    g->axial_valid = 1;
  }
  limit_rope_share_by_lateral_part(c, t_p, f_c90, &r);
  // The failure-mode kernels take this share off the modes without rope
  // effect; it is what such a mode gets back at the end.
  const double dF_first = r.dF_rope;
  // 14. to 18. Lateral part.
  int32_t status = 0;
  const int32_t code = lateral_part(c, &r, &status);
  if (code != 0) return code;
  // 21. Raised capacity of nails, staples and screws.
  if ((c.raise_lateral_20 || c.raise_lateral_20_b) && c.kind_1 != 9 && g->small) {
    r.F_v_Rk *= 1.2;
    r.F_v_Rd *= 1.2;
  }
  // 22. to 24. Axial part again on the record as it now stands (the lateral
  // part changes neither the members nor the type: f_c90 stays).
  t_p = g->small ? axial_penetration(c, r) : c.t_2;
  const bool flat_staple = c.type == 1 && theta < 30.0;
  if (flat_staple) {
    r.F_v_Rk *= 0.7;
    r.F_v_Rd *= 0.7;
  }
  if (g->many_loads)
    second_axial_part(g, c, t_p, f_c90, &r);
  else
    axial_part(c, t_p, f_c90, &r);
  if (flat_staple) r.dF_rope *= 0.7;
  // 25. Sums and design values. The rope share is added to the fastener part
  // where the governing mode bends the fastener. A mode without rope effect
  // of the failure-mode methods gets back exactly what its kernel took off
  // (the second rope share may be smaller, being limited by the lateral
  // part, and would otherwise cut that mode's capacity). The hole bearing of
  // an aluminium plate gains nothing from the rope effect.
  const double dF = r.dF_rope;
  const bool failure_modes = c.method == 1 || c.method == 2;
  if (r.mode_k == 30) {
    // nothing added
  } else if (failure_modes && r.mode_k != 0 && !Mode_Carries_Rope_Effect(r.mode_k)) {
    r.F_v_Rk += dF_first * (c.type == 1 ? 2.0 : 1.0) * (flat_staple ? 0.7 : 1.0);
  } else {
    r.F_v_Rk += dF;
  }
  r.F_Rk = r.F_v_Rk + r.F_c_Rk;
  const double k = std::sqrt(r.k_mod_1 * r.k_mod_2);
  if (c.method == 0 || c.method == 1) {
    // The hole bearing of an aluminium plate is a resistance of the metal
    // (EN 1999-1-1, Table 8.5): a short load duration must not raise it, so
    // k_mod above 1 does not apply to it.
    const double k_v = r.mode_k == 30 ? std::min(k, 1.0) : k;
    r.F_v_Rd = r.gamma_M > 0.0 ? k_v * r.F_v_Rk / r.gamma_M : k_v * r.F_v_Rd;
  } else if (c.method == 2) {
    // Design rope share with the members' material factor where the
    // governing design mode bends the fastener; a mode without rope effect
    // gets back exactly what its design kernel took off (as above).
    const double g = std::max(c.gamma_M_1, c.gamma_M_2);
    if (g > 0.0 && r.mode_d != 30) {
      if (Mode_Carries_Rope_Effect(r.mode_d))
        r.F_v_Rd += k * dF / g;
      else if (r.mode_d != 0)
        r.F_v_Rd += k * dF_first / g * (c.type == 1 ? 2.0 : 1.0) * (flat_staple ? 0.7 : 1.0);
    }
  }
  // A connector factor that was not given falls back to gamma_M of
  // connections of the annex, never to a division by zero.
  if (!(r.gamma_M_conn > 0.0)) r.gamma_M_conn = Vm_Ec5()->gamma_m_connections;
  r.F_c_Rd = r.gamma_M_conn > 0.0 ? k * r.F_c_Rk / r.gamma_M_conn : 0.0;
  r.F_Rd = r.F_v_Rd + r.F_c_Rd;
  // 26. Units.
  if (c.result_in_kN) {
    for (double* v : {&r.F_c_Rk, &r.F_c_Rd, &r.F_v_Rk, &r.F_v_Rd, &r.F_Rk, &r.F_Rd, &r.F_ax_Rk, &r.F_ax_Rd,
                      &r.dF_rope})
      *v *= 0.001;
  }
  // 27.
  return status < 0 ? status : 0;
}

}  // namespace

int32_t Design_Fastener(VM_CALC_PARAM calc, Erg_Verbindungsmittel* result) {
  if (result == nullptr) return 0;
  FASTENER_GROUP_DESIGN group;
  const int32_t check = group_part(calc, true, &group);
  if (check != 0) return check;
  return load_part(&group, calc.alpha_1, calc.alpha_2, calc.k_mod_given, calc.compute_k_mod, result);
}

int32_t Design_Fastener_Group(const VM_CALC_PARAM& calc, FASTENER_GROUP_DESIGN* group) {
  if (group == nullptr) return 0;
  return group_part(calc, false, group);
}

int32_t Design_Fastener_Load(FASTENER_GROUP_DESIGN* group, double alpha_1, double alpha_2, double k_mod_given,
                             int32_t compute_k_mod, Erg_Verbindungsmittel* result) {
  if (group == nullptr || result == nullptr) return 0;
  if (group->code != 0) return group->code;
  calc_messages.n_codes = 0;
  calc_messages.n_notes = 0;
  many_loads = group->many_loads != 0;
  const int32_t code = load_part(group, alpha_1, alpha_2, k_mod_given, compute_k_mod, result);
  many_loads = false;
  return code;
}
