#include "vm_axial.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

#include "angles.h"
#include "holzgueten.h"
#include "stguete.h"
#include "strength.h"
#include "vm_angles.h"
#include "vm_annex.h"
#include "vm_checks.h"
#include "vm_embedment.h"
#include "vm_factors.h"
#include "vm_lengths.h"
#include "vm_simplified.h"
#include "vm_typed_limits.h"
#include "vm_withdrawal.h"

namespace {

bool metal(int32_t kind) { return Is_Metal_Plate(kind); }
bool panel(int32_t kind) { return Is_Panel_Or_Engineered(kind); }

// Length along the fastener axis of a depth x measured perpendicular to the
// members (s = sin of the insertion angle).
double along_axis(double x, double s) { return s > 0.0 ? x / s : std::numeric_limits<double>::max(); }

double density_factor(double rho) { return rho > 0.0 ? std::pow(rho / 350.0, 0.8) : 0.0; }

// Outcome of one family rule.
struct Axial {
  int32_t refusal = 0;    // code that refuses the axial part
  int32_t note = 0;       // code that stands beside the result
  double F_point = 0.0;   // point side
  double F_head = 0.0;    // head side (pull-through, washer or thread)
  double F_thread = 0.0;  // thread in member 1
  double f_head = 0.0;    // head pull-through parameter used
  double f_ax = 0.0;      // withdrawal parameter used
  double l_head = 0.0;    // thread length in member 1
  double l_point = 0.0;   // effective length in member 2
  double k_d = 0.0;       // diameter factor of wood screws
  bool k_d_applies = false;
  int32_t steel_governs = 0;
};

struct Context {
  const VM_CALC_PARAM& p;
  const FASTENER_LENGTHS& L;  // where the fastener and its thread lie
  double t_pen;               // the fastener inside the point's member, across the members
  double f_c90;
  double rho1, rho2;  // densities of the members
  double rho2_rec;    // density of member 2 as the caller stored it
  double s, c;        // sin and cos of the insertion angle
};

// Plain nails, EN 1995-1-1 8.3.2 with the annex parameters.
Axial nail(const Context& x) {
  Axial a;
  const VM_CALC_PARAM& p = x.p;
  const double d = p.d;
  if (Vm_National_Rules() && p.predrilled) {
    a.refusal = 148;
    return a;
  }
  if (Penetration_Below(x.t_pen, 8.0 * d)) {
    a.refusal = 149;
    return a;
  }
  const double r = std::min(x.rho2_rec, 500.0);
  a.f_ax = 20e-6 * r * r;
  a.f_head = Nail_Head_Parameter(0, p.fibre_saturated, x.rho1);
  a.l_point = x.t_pen;
  a.F_point = a.f_ax * d * x.t_pen;
  a.F_head = a.f_head * p.d_head * p.d_head;
  if (x.t_pen < 12.0 * d) {  // 8.3.2(7): linear between 8 d and 12 d
    // At 8 d itself 0, also where the penetration's sum of lengths leaves it
    // a rounding short (Penetration_Below took it for 8 d).
    const double factor = std::max(0.0, x.t_pen / (4.0 * d) - 2.0);
    a.F_point *= factor;
    a.F_head *= factor;
  }
  return a;
}

Axial special_nail_rule(const Context& x) {
  Axial a;
  const VM_CALC_PARAM& p = x.p;
  const double d = p.d, D = p.d_head;
  // The profiled length inside the point's member (8.3.2(4)).
  const double l = std::min({p.l_ef, along_axis(x.t_pen, x.s), x.t_pen, x.L.thread_point});
  if (Penetration_Below(x.t_pen, 6.0 * d)) a.note = 150;
  a.f_ax = Nail_Withdrawal_Parameter(p.type, p.moisture, p.predrilled, p.predrilled_core, x.rho2_rec);
  const int32_t k1 = p.kind_1;
  if (k1 == MAT_OSB || k1 == MAT_PLYWOOD || k1 == MAT_PARTICLE_BOARD || k1 == MAT_KERTO_S || k1 == MAT_KERTO_Q) {
    if (p.t_1 <= 11.99) {
      a.F_head = 400.0;
      a.f_head = D > 0.0 ? 400.0 / (D * D) : 0.0;
    } else {
      if (p.t_1 <= 19.99) {
        a.f_head = 8.0;
      } else if (Is_Special_Nail_DEF(p.type)) {
        a.f_head = Vm_National_Rules() ? (p.fibre_saturated ? 9.626666666666667 : 14.44) : 0.0;
      } else {
        a.f_head = Nail_Head_Parameter(p.type, p.fibre_saturated, 380.0);
      }
      a.F_head = a.f_head * D * D;
    }
  } else {
    a.f_head = Nail_Head_Parameter(p.type, p.fibre_saturated, x.rho1);
    a.F_head = a.f_head * D * D;
  }
  a.l_point = l;
  a.F_point = a.f_ax * l * d;
  if (l < 8.0 * d) a.F_point *= std::max(0.0, 0.5 * l / d - 3.0);
  return a;
}

// Staples, EN 1995-1-1 8.4 with the annex rules (two legs).
Axial staple(const Context& x) {
  Axial a;
  const VM_CALC_PARAM& p = x.p;
  const double d = p.d;
  if (!Vm_National_Rules()) return a;
  if (Penetration_Below(x.t_pen, 12.0 * d)) {
    a.refusal = 151;
    return a;
  }
  const int32_t k1 = p.kind_1;
  if (((k1 == MAT_PLYWOOD || k1 == MAT_FIBREBOARD || k1 == MAT_KERTO_S || k1 == MAT_KERTO_Q) && p.t_1 < 6.0) ||
      (k1 == MAT_OSB && p.t_1 < 8.0))
    return a;
  double l = std::min(x.t_pen, 20.0 * d);
  // The crown's angle to the grain of either member, as the lines cross.
  const double crown_1 = Staple_Crown_Acute_Deg(p.theta_1), crown_2 = Staple_Crown_Acute_Deg(p.theta_2);
  if (p.resin_coated && crown_1 > 29.9 && crown_2 > 29.9) {
    const double r = std::min(x.rho2_rec, 500.0);
    a.f_ax = 40e-6 * r * r;
    l = std::min({l, p.l_ef, x.L.thread_point});  // the coated length inside the point's member
    a.F_point = 2.0 * a.f_ax * d * l;
    if (l < 8.0 * d) a.F_point *= std::max(0.0, 0.5 * l / d - 3.0);
  } else {
    a.f_ax = Nail_Withdrawal_Parameter(1, p.moisture, p.predrilled, p.predrilled_core, x.rho2_rec);
    a.F_point = 2.0 * a.f_ax * d * l;
  }
  a.l_point = l;
  a.f_head = Nail_Head_Parameter(1, p.fibre_saturated, x.rho1);
  a.F_head = a.f_head * p.d_head * d;  // crown width b = d_head
  if (crown_1 < 30.0 || crown_2 < 30.0) {
    a.F_point *= 0.7;
    a.F_head *= 0.7;
  }
  return a;
}

double washer_bearing(double f_c90, double D_w, double d) {
  return 3.0 * f_c90 * std::numbers::pi / 4.0 * (D_w * D_w - (d + 1.0) * (d + 1.0));
}

// Wood screws, EN 1995-1-1 eq. (8.38) to (8.40), withdrawn over the thread
// inside the point's member (l_ef, 8.7.2(4)); with less than 6 d of it
// (8.7.2(3)), or a penetration below 6 d, the screw has no withdrawal
// capacity.
Axial wood_screw(const Context& x) {
  Axial a;
  const VM_CALC_PARAM& p = x.p;
  const double d = p.d;
  const double l = Wood_Screw_Withdrawal_Thread(p, x.L);
  if (Wood_Screw_Withdrawal_Refusal(p, x.L) != WOOD_SCREW_WITHDRAWS) {
    a.refusal = 152;
    return a;
  }
  a.f_ax = l > 0.0 && d > 0.0 ? 0.52 * std::pow(d, -0.5) * std::pow(l, -0.1) * std::pow(x.rho2, 0.8) : 0.0;
  double k_d = 1.0;
  const double ratio = d > 0.0 ? p.d1 / d : 0.0;
  if (ratio >= 0.6 && ratio <= 0.751 && d > 5.9 && d < 12.1) {
    k_d = std::min(d / 8.0, 1.0);
    a.k_d = k_d;
    a.k_d_applies = true;
  }
  a.l_point = l;
  a.F_point = a.f_ax * d * l * k_d / (1.2 * x.c * x.c + x.s * x.s);
  if (p.d_washer <= p.d_head) {
    a.f_head = Screw_Head_Parameter(p.type, p.kind_1, x.rho1, p.t_1, p.d_head, 0);
    a.F_head = a.f_head * p.d_head * p.d_head;
  } else {
    const double D_w = metal(p.kind_1) ? std::min(12.0 * p.t_1, 4.0 * d) : p.d_washer;
    a.F_head = washer_bearing(x.f_c90, D_w, d);
  }
  return a;
}

// Only the thread inside a member withdraws: the threads a family rule gives
// bounded by those inside the point's member and inside member 1.
void threads_in_members(const Context& x, Axial* a) {
  a->l_point = std::min(a->l_point, x.L.thread_point);
  a->l_head = std::min(a->l_head, x.L.thread_head);
}

// The record whose thread is the one inside the point's member (the
// buckling check's withdrawal side).
VM_CALC_PARAM thread_in_point_member(const Context& x) {
  VM_CALC_PARAM q = x.p;
  q.l_ef = std::min(q.l_ef, x.L.thread_point);
  return q;
}

// Thread lengths of the user-defined screws by thread kind: partial or full
// thread (0, 2) or a thread under the head as well (double thread).
void user_thread_lengths(const USER_SCREW& u, bool double_thread, const Context& x, Axial* a) {
  const double L1 = u.l_ef_head, L2 = u.l_ef;
  const double in_2 = along_axis(x.t_pen, x.s), in_1 = along_axis(x.p.t_1, x.s);
  if (double_thread) {
    a->l_point = std::min(L2, in_2) + std::max(0.0, L1 - in_1);
    a->l_head = std::min(L1, in_1) + std::max(0.0, L2 - in_2);
  } else {
    a->l_point = std::min(L2, in_2);
    a->l_head = std::max(0.0, L2 - in_2);
  }
}

// Refusals of thin members common to both screw families.
int32_t thin_member_refusal(const VM_CALC_PARAM& p, int32_t plywood_code, int32_t panel_code) {
  if ((p.kind_1 == MAT_PLYWOOD && p.t_1 < 6.0) || (p.kind_2 == MAT_PLYWOOD && p.t_2 < 6.0)) return plywood_code;
  if ((panel(p.kind_1) && p.t_1 < 8.0) || (panel(p.kind_2) && p.t_2 < 8.0)) return panel_code;
  if (!metal(p.kind_1) && Typed_Below_Product(p.t_1, 1.2, p.d)) return 146;
  if (Typed_Below_Product(p.t_2, 1.2, p.d)) return 147;
  return 0;
}

// SPAX screws by ETA-12/0114.
Axial spax(const Context& x, Erg_Verbindungsmittel* result) {
  Axial a;
  const VM_CALC_PARAM& p = x.p;
  const double d = p.d, alpha = p.insertion_angle;
  a.refusal = thin_member_refusal(p, 144, 145);
  if (a.refusal == 0 && alpha < 30.0)
    a.refusal = alpha < 15.0 && (Is_Timber_Or_Glulam(p.kind_1) || Is_Timber_Or_Glulam(p.kind_2)) ? 1014 : 1013;
  if (a.refusal) return a;

  bool head_thread = false;
  if (p.type == FT_SPAX_S_TG || p.type == FT_SPAX_T_TG) {
    a.l_point = std::min(p.l_ef, along_axis(x.t_pen, x.s));
  } else if (p.type == FT_SPAX_S_VG) {
    a.l_point = std::min(p.l_ef, along_axis(x.t_pen, x.s));
    a.l_head = p.l_ef - along_axis(x.t_pen, x.s);
    head_thread = true;
  } else {
    user_thread_lengths(p.user_spax, p.user_spax.thread_kind == 1, x, &a);
    head_thread = true;
  }
  threads_in_members(x, &a);

  const double angle = x.s * x.s + 1.2 * x.c * x.c;
  a.f_ax = Screw_Withdrawal_Parameter(p.type, 0, 0, x.rho2, d);
  a.F_point = a.f_ax * d * a.l_point * density_factor(x.rho2) / angle;
  const double F_tens = p.stainless ? Spax_Tensile_Capacity_Stainless(d) : Spax_Tensile_Capacity(d);
  a.steel_governs = F_tens < a.F_point ? 1 : 0;
  a.F_point = std::min(a.F_point, F_tens);

  const double rho_head = panel(p.kind_1) ? std::min(x.rho1, 380.0) : x.rho1;
  const double D = p.type == FT_SPAX_T_TG ? p.d_head : std::max(p.d_head, p.d_washer);
  if (p.type == FT_SPAX_USER) {
    a.f_head =
        Spax_Head_Parameter(FT_SPAX_USER, p.user_spax.head_kind, std::min(D, 32.0), p.d1, p.d_washer, p.t_1, p.kind_1);
  } else {
    a.f_head = Screw_Head_Parameter(p.type, p.kind_1, rho_head, p.t_1, D, p.d_washer > p.d_head ? 1 : 0);
  }
  const double D_c = std::min(D, 32.0);
  const double k_h = Typed_At_Least_Product(p.t_1, 3.0, D) ? 1.3 : 1.0;
  a.F_head = a.f_head * D_c * D_c * density_factor(rho_head) * k_h;
  if (panel(p.kind_1) && p.t_1 < 12.0) a.F_head = std::min(a.F_head, 400.0);
  if (p.type != FT_SPAX_USER && Typed_Below_Product(p.d_head, 1.8, p.d1)) a.F_head = 0.0;

  if (head_thread) {
    a.F_thread =
        Screw_Withdrawal_Parameter(FT_SPAX_S_VG, 0, 0, x.rho1, d) * d * a.l_head * density_factor(x.rho1) / angle;
    a.F_head = std::max(a.F_head, a.F_thread);
  }
  Screw_Buckling(thread_in_point_member(x), x.t_pen, result);
  return a;
}

// ASSY screws by ETA-11/0190.
Axial assy(const Context& x, Erg_Verbindungsmittel* result) {
  Axial a;
  const VM_CALC_PARAM& p = x.p;
  const double d = p.d, alpha = p.insertion_angle;
  a.refusal = thin_member_refusal(p, 142, 143);
  if (a.refusal == 0 && alpha < 30.0) a.refusal = 1015;
  if (a.refusal) return a;

  bool full_thread = true;
  if (p.type == FT_ASSY_USER) {
    const int32_t thread = p.user_assy.thread_kind;
    user_thread_lengths(p.user_assy, thread == 1 || thread == 3, x, &a);
    full_thread = thread == 2;
  } else {
    a.l_point = std::min(p.l_ef, along_axis(x.t_pen, x.s));
    a.l_head = along_axis(p.t_1 + p.l_ef - p.l, x.s);
    if (x.s <= 0.0) a.l_head = 0.0;
  }
  threads_in_members(x, &a);

  const double k_ax = alpha >= 45.0 ? 1.0 : 0.3 + 0.7 * alpha / 45.0;
  a.f_ax = Screw_Withdrawal_Parameter(p.type, 0, 0, x.rho2, d);
  a.F_point = k_ax * a.f_ax * d * a.l_point * density_factor(x.rho2);
  const double F_tens = p.stainless ? Screw_Value_Table_B(d) : Assy_Tensile_Capacity(d, full_thread ? 1 : 0);
  a.steel_governs = F_tens < a.F_point ? 1 : 0;
  a.F_point = std::min(a.F_point, F_tens);

  double rho_head = x.rho1;
  const int32_t k1 = p.kind_1;
  if (k1 == MAT_BAUBUCHE_GL75 || k1 == MAT_BAUBUCHE_PANEL)
    rho_head = std::min(x.rho1, 730.0);
  else if (k1 == MAT_HARDWOOD || k1 == MAT_STEICO_LVL || k1 == MAT_KERTO_S || k1 == MAT_KERTO_Q)
    rho_head = std::min(x.rho1, 590.0);
  else if (panel(k1))
    rho_head = std::min(x.rho1, 380.0);
  const double D = std::max(p.d_head, p.d_washer);
  a.f_head = Assy_Head_Parameter(D, p.d_washer, p.d1, p.t_1, k1);
  const double D_c = std::min(D, 32.0);
  a.F_head = a.f_head * D_c * D_c * density_factor(rho_head);
  if (panel(k1) && p.t_1 < 12.0) a.F_head = std::min(a.F_head, 400.0);

  a.F_thread = k_ax * a.f_ax * d * a.l_head * density_factor(x.rho1);
  a.F_head = std::max(a.F_head, a.F_thread);

  // Buckling of the compressed screw with the withdrawal side of the
  // approval (no k_ax, no density or angle factor).
  Screw_Buckling(thread_in_point_member(x), x.t_pen, result);
  if (result != nullptr) {
    const double l_b = std::min({p.l_ef, along_axis(x.t_pen, x.s), x.L.thread_point});
    const double gamma = std::max(p.gamma_M_1, p.gamma_M_2);
    result->f_ax_b_k = a.f_ax;
    result->f_ax_b_d = gamma > 0.0 ? std::sqrt(result->k_mod_1 * result->k_mod_2) * a.f_ax / gamma : 0.0;
    result->F_ax_b_Rk = a.f_ax * d * l_b;
    result->F_ax_b_Rd = result->f_ax_b_d * d * l_b;
    result->F_buckling_Rk = std::min(result->F_ax_b_Rk, result->N_b_Rk);
    result->F_buckling_Rd = std::min(result->F_ax_b_Rd, result->N_b_Rd);
    result->buckling_governs_k = result->F_ax_b_Rk >= result->N_b_Rk ? 1 : 0;
    result->buckling_governs_d = result->F_ax_b_Rd >= result->N_b_Rd ? 1 : 0;
  }
  return a;
}

// Bolts: washer bearing 3 f_c,90 A (EN 1995-1-1 8.5.2(2)) and the tensile
// capacity of the bolt.
Axial bolt(const Context& x) {
  Axial a;
  const VM_CALC_PARAM& p = x.p;
  const double d = p.d;
  const double A_w = static_cast<double>(Washer_Area(d, p.d_washer));
  double A = A_w;
  // 8.5.2(3): a steel plate under the head or nut bears like a washer of
  // min(12 t, 4 d). A plate as middle member in double shear lies under
  // neither: head and nut bear on the timber side members through their
  // washers.
  const bool plate_under_an_end = metal(p.kind_1) || (metal(p.kind_2) && p.n_shear == 1);
  if (plate_under_an_end) {
    const double t_plate = metal(p.kind_1) ? p.t_1 : p.t_2;
    const double D_p = std::min(12.0 * t_plate, 4.0 * d);
    const double A_p = static_cast<double>(Washer_Area(d, D_p));
    A = p.n_shear == 1 && A_w <= A_p ? A_w : A_p;
  }
  const double F_bearing = 3.0 * x.f_c90 * A;
  // Tensile capacity of the bolt or threaded rod, EN 1993-1-8 Table 3.4:
  // F_t,Rk = k2 f_u,b A_s with k2 = 0.9 and the tensile stress area A_s of
  // the thread, also for a tensile strength typed in (bolt_grade < 0).
  double f_ub;
  if (p.bolt_grade < 0) {
    f_ub = p.f_u_k;
  } else {
    const STEEL_GRADE* grade = Steel_Grade_Record(p.bolt_grade);
    f_ub = grade != nullptr ? grade->f_u : 0.0;
  }
  const double F_tens = 0.9 * f_ub * Bolt_Stress_Area(d);
  a.F_point = a.F_head = std::min(F_bearing, F_tens);
  return a;
}

// Fasteners driven through a metal plate (45, 46).
Axial plate_fastener(const Context& x) {
  Axial a;
  const VM_CALC_PARAM& p = x.p;
  const double d = p.d;
  const double l = std::min({p.l_ef, x.t_pen, x.L.thread_point});
  if (p.type == FT_SIMPSON_CNA) {
    const double rho = x.rho2_rec;
    a.f_ax = l > 0.0 ? std::min((rho / 320.0) * (rho / 320.0) * (10.92 - 0.0158 * d - 0.0968 * l),
                                0.0175 * rho * (1.0 + 1.5 * d / l))
                     : 0.0;
  } else {
    a.f_ax = d >= 4.1 ? 15.0 : 13.8;
  }
  a.l_point = std::max(l, 0.0);
  a.F_point = l > 0.0 ? a.f_ax * d * l : 0.0;
  a.F_head = 0.0;  // only a metal member 1 holds the head
  return a;
}

}  // namespace

double Wood_Screw_Withdrawal_Thread(const VM_CALC_PARAM& p, const FASTENER_LENGTHS& lengths) {
  const double s = std::sin(p.insertion_angle * kRadiansPerDegree);
  return std::min({p.l_ef, along_axis(lengths.penetration, s), lengths.thread_point});
}

int32_t Wood_Screw_Withdrawal_Refusal(const VM_CALC_PARAM& p, const FASTENER_LENGTHS& lengths) {
  if (Thread_Below_Six_D(Wood_Screw_Withdrawal_Thread(p, lengths), p.d)) return WOOD_SCREW_THREAD_BELOW_6D;
  if (Penetration_Below(lengths.penetration, 6.0 * p.d)) return WOOD_SCREW_PENETRATION_BELOW_6D;
  return WOOD_SCREW_WITHDRAWS;
}

long double Axial_Capacity(VM_CALC_PARAM p, const FASTENER_LENGTHS& lengths, double f_c90,
                           Erg_Verbindungsmittel* result) {
  AXIAL_VALUES v;
  return Axial_Capacity_Values(p, lengths, f_c90, result, &v);
}

long double Axial_Capacity(VM_CALC_PARAM p, double t_pen, double f_c90, Erg_Verbindungsmittel* result) {
  return Axial_Capacity(p, Point_Inside_Lengths(p, t_pen), f_c90, result);
}

int32_t Axial_Values_Complete(int32_t type) { return Is_Spax_Screw(type) || Is_Assy_Screw(type) ? 0 : 1; }

long double Axial_Capacity_Values(VM_CALC_PARAM p, const FASTENER_LENGTHS& lengths, double f_c90,
                                  Erg_Verbindungsmittel* result, AXIAL_VALUES* v) {
  *v = AXIAL_VALUES{};
  if (result == nullptr) return 0.0L;
  double rho1 = 0.0, rho2 = 0.0;
  Material_rho_k(p.kind_1, p.grade_1, p.t_1, &rho1, p.user_material);
  Material_rho_k(p.kind_2, p.grade_2, p.t_2, &rho2, p.user_material);
  const double alpha = p.insertion_angle * kRadiansPerDegree;
  // The point's member withdraws it: member 2, or in two shear planes the
  // second side member (of member 1's material), where the penetration rules
  // put the point of a fastener reaching through the middle member (EN
  // 1995-1-1 8.3.2, 8.7.2: the density of the point-side member). Before, the
  // middle member's density was taken there, also a steel plate's (capped at
  // 500 kg/m³ for a nail's f_ax,k: twice that of C24). Between metal side
  // plates the middle member's stands, as it did.
  const bool far_side = lengths.point_member == POINT_IN_SECOND_SIDE_MEMBER && !metal(p.kind_1);
  const double rho_point = far_side ? rho1 : rho2;
  // The driver stores the densities before; a record that does not hold one
  // yet takes the material's.
  const double rho_point_rec =
      far_side ? (result->rho_k_1 > 0.0 ? result->rho_k_1 : rho1) : (result->rho_k_2 > 0.0 ? result->rho_k_2 : rho2);
  const Context x{p,         lengths,       lengths.penetration, f_c90,          rho1,
                  rho_point, rho_point_rec, std::sin(alpha),     std::cos(alpha)};

  const int32_t type = p.type;
  Axial a;
  if (type == FT_NAIL)
    a = nail(x);
  else if (Is_Classed_Special_Nail(type))
    a = special_nail_rule(x);
  else if (type == FT_STAPLE)
    a = staple(x);
  else if (Is_Wood_Screw(type))
    a = wood_screw(x);
  else if (Is_Spax_Screw(type))
    a = spax(x, result);
  else if (Is_Assy_Screw(type))
    a = assy(x, result);
  else if (type == FT_BOLT)
    a = bolt(x);
  else if (Is_Toothed_Plate(type)) {
    // The washer of the connector's bolt bears on the timber (EN 1995-1-1,
    // 8.5.2(2)); without a washer wider than the hole nothing bears.
    a.F_point = a.F_head = 3.0 * f_c90 * static_cast<double>(Washer_Area(p.bolt_d, p.d_washer));
  } else if (Is_Plate_Nail(type)) {
    a = plate_fastener(x);
  }
  if (a.refusal) {
    v->refusal = a.refusal;
    return Axial_Apply(*v, result);
  }

  double F = metal(p.kind_1) ? a.F_point : std::min(a.F_point, a.F_head);
  F = std::max(F, 0.0) * 1.0;
  if (type == FT_STAPLE && p.moisture > 20.0) a.note = 1009;
  v->note = a.note;
  v->f_head_k = a.f_head;
  v->F_ax_head_thread = a.F_thread;
  v->F_ax_point = a.F_point;
  v->F_head_side = metal(p.kind_1) ? F : a.F_head;
  v->l_ef_head = a.l_head;
  v->l_ef_point = a.l_point;
  v->F = F;
  if (a.steel_governs) {
    v->F_ax_Rd = 0.8 * F;
  } else {
    const double gamma = std::max(p.gamma_M_1, p.gamma_M_2);
    v->F_ax_Rd = gamma > 0.0 ? std::sqrt(result->k_mod_1 * result->k_mod_2) * F / gamma : 0.0;
  }
  v->has_f_ax_nail = !Is_Plate_Nail(type);
  if (v->has_f_ax_nail)
    v->f_ax_nail = Nail_Withdrawal_Parameter(type, p.moisture, p.predrilled, p.predrilled_core, x.rho2_rec);
  v->f_head_k_copy = a.f_head;
  v->has_k_d = a.k_d_applies;
  v->k_d = a.k_d;
  v->f_ax_k = a.f_ax;
  v->rho_k_1 = rho1;
  v->rho_k_2 = rho2;
  v->steel_governs = a.steel_governs;
  return Axial_Apply(*v, result);
}

long double Axial_Apply(const AXIAL_VALUES& v, Erg_Verbindungsmittel* result) {
  if (result == nullptr) return 0.0L;
  if (v.refusal) {
    result->embed_status = v.refusal;
    return 0.0L;
  }
  if (v.note) result->embed_status = v.note;
  result->f_head_k = v.f_head_k;
  result->F_ax_head_thread = v.F_ax_head_thread;
  result->F_ax_point = v.F_ax_point;
  result->F_head_side = v.F_head_side;
  result->l_ef_head = v.l_ef_head;
  result->l_ef_point = v.l_ef_point;
  result->F_ax_min = v.F;
  result->F_ax_Rk = v.F;
  result->F_ax_Rd = v.F_ax_Rd;
  if (v.has_f_ax_nail) result->f_ax_nail = v.f_ax_nail;
  result->f_head_k_copy = v.f_head_k_copy;
  if (v.has_k_d) result->k_d = v.k_d;
  result->f_ax_k = v.f_ax_k;
  result->axial_unit = 1.0;
  result->rho_k_1 = v.rho_k_1;
  result->rho_k_2 = v.rho_k_2;
  result->group_factor = 1.0;
  result->steel_governs = v.steel_governs;
  return v.F;
}

int32_t Axial_Check_Applies(int32_t type, int32_t resin_coated, int32_t predrilled, int32_t /*unused*/, int32_t kind_1,
                            int32_t kind_2) {
  if ((Is_Kerto(kind_1) && kind_2 == MAT_STEEL_PLATE) || (kind_1 == MAT_STEEL_PLATE && Is_Kerto(kind_2)) ||
      kind_1 == MAT_GYPSUM_BOARD)
    return 0;
  if (type == FT_STAPLE) return resin_coated ? 1 : 0;
  if (Is_Nail(type)) {
    if (predrilled) return 0;
    if (!Vm_National_Rules()) return 1;
    return Is_Timber_Or_Glulam(kind_1) || panel(kind_1) || metal(kind_1) ? 1 : 0;
  }
  if (Is_Screw(type) || type == FT_BOLT || Is_Toothed_Plate(type)) return 1;
  return 0;
}

long double Rope_Effect_Share(VM_CALC_PARAM p, double X, const FASTENER_LENGTHS& lengths, double f_c90,
                              Erg_Verbindungsmittel* result) {
  if (!Axial_Check_Applies(p.type, p.resin_coated, p.predrilled, p.fitted_bolt, p.kind_1, p.kind_2)) return 0.0L;
  const double F_ax = Axial_Capacity(p, lengths, f_c90, result);
  return Rope_Effect_Share_Of(p, X, F_ax, result);
}

long double Rope_Effect_Share(VM_CALC_PARAM p, double X, double t_pen, double f_c90, Erg_Verbindungsmittel* result) {
  return Rope_Effect_Share(p, X, Point_Inside_Lengths(p, t_pen), f_c90, result);
}

double Rope_Effect_Limit(int32_t type) {
  // EN 1995-1-1 8.2.2(2): round nails 15 %, other nails 50 %, bolts 25 %,
  // screws 100 %; the approved nail CSA 40 %.
  if (Is_Screw(type)) return 1.0;
  if (type == FT_NAIL || type == FT_STAPLE) return 0.15;
  if (Is_Classed_Special_Nail(type)) return 0.5;
  if (type == FT_SIMPSON_CSA) return 0.4;
  if (type == FT_BOLT || Is_Toothed_Plate(type)) return 0.25;
  return 0.0;
}

long double Rope_Effect_Share_Of(const VM_CALC_PARAM& p, double X, double F_ax, Erg_Verbindungsmittel* result) {
  const int32_t type = p.type;
  double dF;
  if (type == FT_SIMPSON_CNA) {
    dF = 0.6 * F_ax;
  } else {
    const double share = Rope_Effect_Limit(type);
    dF = std::min(share * X, F_ax / 4.0);
    // The limit is a share of the lateral (Johansen) part, not of the axial
    // capacity: where the record already holds the lateral part, the rope
    // effect never exceeds that share of it.
    if (result != nullptr && result->F_v_Rk > 0.0) dF = std::min(dF, share * result->F_v_Rk);
  }
  if (result != nullptr) result->dF_rope = dF;
  return dF;
}

double Rope_Share_Of_Mode(const ROPE_EFFECT& rope, double J) {
  if (!(rope.dF > 0.0) || !(J > 0.0)) return 0.0;
  if (rope.type == FT_SIMPSON_CNA) return rope.dF;
  return std::min(rope.dF, Rope_Effect_Limit(rope.type) * J);
}

namespace {

// Compression strength perpendicular to the grain (N/mm²) of a member from
// the strength tables.
double member_f_c90(int32_t kind, int32_t grade, int32_t service_class, double t) {
  int32_t selector = 0;
  if (Is_Strength_Class_Timber(kind) || kind == MAT_BAUBUCHE_GL75)
    selector = 7;
  else if (kind == MAT_OSB || kind == MAT_GYPSUM_BOARD || kind == MAT_PLYWOOD || kind == MAT_KERTO_S ||
           kind == MAT_KERTO_Q || kind == MAT_BAUBUCHE_PANEL || kind == MAT_STEICO_LVL || kind == MAT_STEICO_GLVL)
    selector = 1;
  else if (kind == MAT_PARTICLE_BOARD || kind == MAT_FIBREBOARD || kind == MAT_GYPSUM_FIBREBOARD)
    selector = 4;
  MATERIAL_STRENGTHS s{};
  Material_Strengths(kind, grade, service_class, selector, t, t, &s, nullptr);
  return s.f_c_90_k * 0.001;
}

}  // namespace

int32_t Axial_Design(VM_CALC_PARAM p, Erg_Verbindungsmittel* result) {
  if (result == nullptr) return 0;
  std::memset(result, 0, sizeof *result);
  calc_messages.n_codes = 0;
  calc_messages.n_notes = 0;
  Material_rho_k(p.kind_1, p.grade_1, p.t_1, &result->rho_k_1, p.user_material);
  Material_rho_k(p.kind_2, p.grade_2, p.t_2, &result->rho_k_2, p.user_material);
  result->gamma_M = 1.0;
  result->gamma_M_conn = 1.0;

  const bool metal1 = metal(p.kind_1), metal2 = metal(p.kind_2);
  if (p.compute_k_mod || p.k_mod_given < 1e-7) {
    if (!metal1)
      Material_k_mod(p.kind_1, p.grade_1, p.service_class_1, p.load_duration, &result->k_mod_1, p.user_material);
    if (!metal2)
      Material_k_mod(p.kind_2, p.grade_2, p.service_class_2, p.load_duration, &result->k_mod_2, p.user_material);
    if (metal1) result->k_mod_1 = result->k_mod_2;
    if (metal2) result->k_mod_2 = result->k_mod_1;
  } else {
    result->k_mod_1 = result->k_mod_2 = p.k_mod_given;
  }

  const double f1 = Is_User_Grade(p.grade_1) ? p.user_material[USER_F_C90_K]
                                             : member_f_c90(p.kind_1, p.grade_1, p.service_class_1, p.t_1);
  const double f2 = member_f_c90(p.kind_2, p.grade_2, p.service_class_2, p.t_2);
  const double f_c90 = metal1 ? f2 : (p.n_shear == 1 ? std::min(f1, f2) : f1);

  // Bolts, dowels and connectors read the point side's thickness only.
  FASTENER_LENGTHS lengths = Point_Inside_Lengths(p, p.t_2);
  if (Is_Nail_Staple_Or_Screw(p.type)) {
    if (p.d > 0.0 && p.l > 0.0) {
      if (!Is_Screw(p.type)) p.insertion_angle = 90.0;
      // The members as the penetration rule reads them (no angle; the free
      // law of member 1 only).
      const JOINT_MEMBER m1{p.kind_1, p.grade_1, p.t_1, result->rho_k_1, 0.0, &p.user_embedment};
      const JOINT_MEMBER m2{p.kind_2, p.grade_2, p.t_2, result->rho_k_2, 0.0, nullptr};
      const JOINT_FASTENER f{p.type, p.d, p.l, p.insertion_angle, p.f_u_k, p.predrilled, p.stainless, 0, 0};
      PENETRATION pen{0.0, result->n_shear_eff, 0.0, result->t1_req, result->t2_req};
      const int32_t state = Penetration_And_Reduction(p.n_shear, f, m1, m2, &pen);
      result->n_shear_eff = pen.n_shear_eff;
      result->t1_req = pen.t1_req;
      result->t2_req = pen.t2_req;
      result->t_pen = pen.t_pen;
      p.d_head = std::max(p.d_head, p.d);
      // The fastener's own length and thread in the members, as the driver
      // takes them: the point's member and what of the fastener lies in it.
      lengths = Fastener_Lengths(p, state, pen.t_pen);
    } else {
      lengths = Point_Inside_Lengths(p, 0.0);
    }
    result->lengths = lengths;
  }
  result->F_ax_Rk = Axial_Capacity(p, lengths, f_c90, result);
  if (p.result_in_kN) {
    result->F_ax_Rk *= 0.001;
    result->F_ax_Rd *= 0.001;
  }
  return 0;
}
