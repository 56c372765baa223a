#include "vm_checks.h"

#include <algorithm>
#include <cmath>

#include "angles.h"
#include "catalogue.h"
#include "holzgueten.h"
#include "plate_strength.h"
#include "vm_annex.h"
#include "vm_embedment.h"
#include "vm_member_rule.h"
#include "vm_nails.h"
#include "vm_typed_limits.h"

namespace {

bool metal(int32_t kind) { return Is_Metal_Plate(kind); }
bool panel(int32_t kind) { return Is_Panel_Or_Engineered(kind); }
bool board(int32_t kind) { return Is_Board_Panel(kind); }
bool timber_like(int32_t kind) { return Is_Timber_Or_Glulam(kind); }
bool either(const VM_CALC_PARAM& p, int32_t kind) { return p.kind_1 == kind || p.kind_2 == kind; }

// Conditions of the SPAX-type approval (Z-9.1-449, ETA-12/0114).
int32_t check_spax(const VM_CALC_PARAM& p) {
  const double d = p.d, t1 = p.t_1, t2 = p.t_2;
  const int32_t k1 = p.kind_1, k2 = p.kind_2;
  const bool not_predrilled = p.predrilled == 0;

  if (board(k2)) return 64;
  if (board(k1) && Typed_Below_Product(t1, 1.2, d)) return 65;
  if ((k1 == MAT_PLYWOOD || k1 == MAT_FIBREBOARD) && t1 < 6.0) return 65;
  if (k1 == MAT_GYPSUM_FIBREBOARD && t1 < 6.0) return 65;
  if ((k1 == MAT_OSB || k1 == MAT_PARTICLE_BOARD) && t1 < 8.0) return 65;
  if (k1 != MAT_GYPSUM_FIBREBOARD && !metal(k1) && !panel(k1) && t1 < 12.0) return 65;
  if (either(p, MAT_GYPSUM_BOARD)) return 27;
  if (either(p, MAT_GYPSUM_FIBREBOARD)) return 28;
  if (panel(k1) && p.d_washer < p.d_head && d > 11.9) return 34;
  if (panel(k1) && Typed_Below_Product(t1, 1.2, d)) return 33;
  if (panel(k2) && Typed_Below_Product(t2, 1.2, d)) return 33;

  if (p.type == FT_SPAX_S_VG && not_predrilled) {
    if (!panel(k1) && !metal(k1) && t1 < 30.0) return 36;
    const bool middle_lines = !metal(k2);
    if (middle_lines && !panel(k1) && t2 < 30.0) return 39;
    if (!metal(k1) && t1 < 80.0 && d >= 12.0) return 38;
    if (!panel(k1) && !metal(k1) && t1 < 40.0 && d >= 10.0) return 37;
    if (middle_lines && d >= 12.0 && t2 < 80.0) return 41;
    if (middle_lines && !panel(k1) && t2 < 40.0 && d >= 10.0) return 40;
  }

  if (not_predrilled) {
    if (either(p, MAT_HARDWOOD)) return 63;
    if (d >= 8.0 && (timber_like(k1) || timber_like(k2)) && p.spruce_fir_pine == 0) return 58;
  }
  if (p.n_shear == 2 && metal(k1)) return 10;
  if (d < 3.0) return 4;
  if (p.l < 10.0) return 5;
  return 0;
}

// Conditions of the ASSY-type approval (ETA-11/0190).
int32_t check_assy(const VM_CALC_PARAM& p) {
  const double d = p.d, t1 = p.t_1, t2 = p.t_2;
  const int32_t k1 = p.kind_1, k2 = p.kind_2;

  if (either(p, MAT_GYPSUM_BOARD)) return 29;
  if (either(p, MAT_GYPSUM_FIBREBOARD)) return 31;
  if (p.type == FT_ASSY_VG_Z && metal(k1)) return 32;
  if (panel(k1) && Typed_Below_Product(t1, 1.2, d)) return 35;
  if (!metal(k1) && !board(k1)) {
    if (t1 < 80.0 && d >= 12.0) return 51;
    if (t1 < 40.0 && d >= 10.0) return 50;
    if (t1 < 30.0 && d > 7.99) return 49;
    if (t1 < 24.0) return 47;
  }
  if (!metal(k2) && !board(k2)) {
    if (t2 < 80.0 && d >= 12.0) return 55;
    if (t2 < 40.0 && d >= 10.0) return 54;
    if (t2 < 30.0 && d > 7.9) return 53;
    if (t2 < 24.0) return 48;
  }
  if (d >= 8.0 && (timber_like(k1) || timber_like(k2)) && p.predrilled == 0 && p.spruce_fir_pine == 0) return 57;
  if (board(k2)) return 30;
  if (p.stainless == 0) {
    if (d > 4.0 && (p.service_class_1 == 3 || p.service_class_2 == 3)) return 59;
    if (d < 4.001 && !(p.service_class_1 == 1 && p.service_class_2 == 1)) return 60;
  }
  if (p.n_shear == 2 && metal(k1)) return 10;
  if (d < 3.0) return 4;
  if (p.l < 20.0) return 5;
  return 0;
}

// The timber members' thicknesses of a connector joint, EN 1995-1-1, 8.9(2),
// which 8.10 takes for the toothed plates: an outer timber member at least
// 2.25 h_e (code 25), an inner one 3.75 h_e (code 26); between these and 3
// h_e, 5 h_e the capacity falls with k1 (eq. (8.62), (8.73)). A metal plate
// needs no thickness: the timber member beside a metal side plate is the
// outer member of one shear plane and the inner member of two; beside a
// metal middle plate (member 2) both timber members are outer members, as
// both members are in one shear plane between timber. Decided on the
// thicknesses and h_e as typed: a member of exactly 2.25 h_e is not below.
int32_t connector_thickness_refusal(const VM_CALC_PARAM& p, double he) {
  const auto below = [he](double t, double factor) { return Typed_Below_Product(t, factor, he); };
  const bool single = p.n_shear != 2;
  if (metal(p.kind_1)) {
    if (single) return below(p.t_2, 2.25) ? 25 : 0;
    return below(p.t_2, 3.75) ? 26 : 0;
  }
  if (metal(p.kind_2)) return below(p.t_1, 2.25) ? 25 : 0;
  if (below(p.t_1, 2.25)) return 25;
  if (single) return below(p.t_2, 2.25) ? 25 : 0;
  return below(p.t_2, 3.75) ? 26 : 0;
}

// Ring and shear-plate connectors: the joint they are made for, a row of the
// catalogue, the service class (annex) and the member thicknesses, the same
// for the ring A1, the shear plate B1 and the toothed plates. The ring A1 and
// the double-sided toothed plates C1, C5, C10 join two timber members: 8.9
// and 8.10 give them no capacity beside a steel or aluminium plate (the
// joints of a plate take B1, C2, C11); the rule of the members refuses them
// before (code 174).
int32_t check_connector(const VM_CALC_PARAM& p) {
  const int32_t type = p.type;
  if (Vm_National_Rules() && Is_Ring_Or_Shear_Plate(type) && (p.service_class_1 == 3 || p.service_class_2 == 3))
    return 81;
  if (p.row < 0 || p.row >= Fastener_Catalogue_Count(type)) return NO_CATALOGUE_ROW_CODE;
  return connector_thickness_refusal(p, Connector_Value(type, p.row, "he"));
}

// Whether a member has a k_mod in its service class for a load-duration
// class (EN 1995-1-1, Table 3.1): a value above 0 in the material table; a
// metal plate, user values and no member always.
bool k_mod_for(int32_t kind, int32_t grade, int32_t service_class, int32_t load_duration) {
  if (metal(kind) || kind == MAT_USER || kind == MAT_FREE || kind == MAT_NONE || Is_User_Grade(grade)) return true;
  double k = 0.0;
  return Material_k_mod(kind, grade, service_class, load_duration, &k, nullptr) == 1 && k > 0.0;
}

// Whether a member has a k_mod in its service class for any load-duration
// class, permanent to instantaneous.
bool k_mod_defined(int32_t kind, int32_t grade, int32_t service_class) {
  for (int32_t load_duration = LDC_PERMANENT; load_duration <= LDC_VERY_SHORT; ++load_duration)
    if (k_mod_for(kind, grade, service_class, load_duration)) return true;
  return false;
}

// Dowels, bolts and screws of the bolt rules in fibreboard or gypsum
// plasterboard: EN 1995-1-1 gives these boards an embedment strength for
// nails (and screws of the nail rules, 8.7.1(4)) only.
bool board_without_embedment(const VM_CALC_PARAM& p) {
  if (Is_Connector(p.type) || !Is_Mechanical_Fastener(p.type)) return false;
  if (!Embedment_Bolt_Class(p.type, p.d, p.predrilled)) return false;
  const auto without = [](int32_t kind) { return kind == MAT_FIBREBOARD || kind == MAT_GYPSUM_BOARD; };
  return without(p.kind_1) || without(p.kind_2);
}

int32_t check_nail_splitting(const VM_CALC_PARAM& p, double rho1, double rho2) {
  if (p.predrilled) return 0;
  const bool solid_1 = Is_Solid_Timber(p.kind_1), solid_2 = Is_Solid_Timber(p.kind_2);
  const int32_t eq_8_18 = p.min_thickness_8_18;
  if (solid_2 && Nail_Below_Splitting_Thickness(p.t_2, p.d, rho2, eq_8_18)) {
    if (eq_8_18) return p.n_shear == 2 ? 20 : 19;
    return p.n_shear == 2 ? 16 : 15;
  }
  if (solid_1 && Nail_Below_Splitting_Thickness(p.t_1, p.d, rho1, eq_8_18)) return eq_8_18 ? 18 : 14;
  return 0;
}

}  // namespace

int32_t Check_Calc_Param(VM_CALC_PARAM p) {
  double rho1 = 0.0, rho2 = 0.0;
  Material_rho_k(p.kind_1, p.grade_1, p.t_1, &rho1, p.user_material);
  Material_rho_k(p.kind_2, p.grade_2, p.t_2, &rho2, p.user_material);

  const int32_t type = p.type;
  if (Is_Glued_Or_None(type)) return 0;
  // A fastener the members are not made for (the rule by which the fastener
  // tree greys its entry) is never designed.
  if (const int32_t code = Fastener_Member_Code(type, p.kind_1, p.kind_2)) return code;
  if (p.f_u_k < 10.0 && (Is_Wood_Screw(type) || type == FT_STAPLE || Is_Special_Nail(type))) return 82;
  if (metal(p.kind_1) && metal(p.kind_2)) return 12;
  // An aluminium plate whose grade gives no strength at its thickness: its
  // hole bearing, which bounds the fastener, has no f_u.
  if (Alu_Plate_Outside_Range(p) != 0) return ALU_PLATE_THICKNESS_CODE;
  if (Is_Spax_Screw(type)) {
    if (const int32_t code = check_spax(p)) return code;
  } else if (Is_Assy_Screw(type)) {
    if (const int32_t code = check_assy(p)) return code;
  } else if (Is_Connector(type)) {
    if (const int32_t code = check_connector(p)) return code;
  }
  if (Is_Special_Nail(type) && !Vm_National_Rules()) return 89;
  if (Member_Without_K_Mod(p) != 0) return NO_K_MOD_CODE;
  if (board_without_embedment(p)) return NO_BOARD_EMBEDMENT_CODE;
  if (Is_Nail(type) || type == FT_STAPLE) return check_nail_splitting(p, rho1, rho2);
  return 0;
}

int32_t Alu_Plate_Outside_Range(const VM_CALC_PARAM& p) {
  if (p.kind_1 == MAT_ALU_PLATE && !Alu_Plate_Strength(p.grade_1 & 0xFFFF, p.t_1).designed) return 1;
  if (p.kind_2 == MAT_ALU_PLATE && !Alu_Plate_Strength(p.grade_2 & 0xFFFF, p.t_2).designed) return 2;
  return 0;
}

int32_t Member_Without_K_Mod(const VM_CALC_PARAM& p) {
  if (!k_mod_defined(p.kind_1, p.grade_1, p.service_class_1)) return 1;
  if (!k_mod_defined(p.kind_2, p.grade_2, p.service_class_2)) return 2;
  return 0;
}

bool K_Mod_Of_Load_Duration(const VM_CALC_PARAM& p) { return p.compute_k_mod != 0 || p.k_mod_given < 1e-7; }

int32_t Member_Without_Load_Duration_K_Mod(const VM_CALC_PARAM& p) {
  if (!k_mod_for(p.kind_1, p.grade_1, p.service_class_1, p.load_duration)) return 1;
  if (!k_mod_for(p.kind_2, p.grade_2, p.service_class_2, p.load_duration)) return 2;
  return 0;
}

bool Penetration_Below(double penetration, double depth) {
  // Lengths are given to a hundredth of a millimetre at most: a nanometre
  // covers the rounding of their sums and differences, nothing a rule asks.
  constexpr double kLengthTolerance = 1e-9;
  return penetration < depth - kLengthTolerance;
}

int32_t Penetration_Check(int32_t n, double d, double l, double insertion_angle_deg, double t1, double t2,
                          double* penetration, int32_t* effective_planes) {
  const double m = l * std::sin(insertion_angle_deg * kRadiansPerDegree);  // depth perpendicular to the members
  const double g = 4.0 * d;
  const double h = Vm_National_Rules() ? 4.0 * d : d;
  int32_t result = 0, planes = 0;
  double pen = 0.0;

  if (m <= t1) {  // the fastener does not leave member 1
    Calc_Message_Add_Note(84);
    pen = m;
  } else {
    const double u = m - t1;
    if (u <= t2) {  // the point ends in member 2
      if (m > t2 - u) {
        Calc_Message_Add_Code(86);
        result = n == 2 ? 2 : 1;
        if (Penetration_Below(u, g)) Calc_Message_Add_Code(8);
      } else {
        Calc_Message_Add_Code(85);
        result = t2 - u > 0.0 ? 2 : 1;
        if (!Penetration_Below(u, h) && Penetration_Below(u, g)) Calc_Message_Add_Code(8);
      }
      planes = Penetration_Below(u, h) ? 0 : 1;
      pen = u;
    } else if (n == 1) {  // the point leaves member 2
      result = 4;
      pen = t2;
      planes = Penetration_Below(t2, h) ? 0 : 1;
      if (planes == 1 && Penetration_Below(t2, g)) Calc_Message_Add_Code(8);
    } else if (n == 2) {
      const double w = u - t2;  // length in the second side member, as thick as member 1
      if (w <= t1) {
        Calc_Message_Add_Code(87);
        result = 3;
        pen = w;
        planes = Penetration_Below(w, h) ? 1 : 2;
        if (Penetration_Below(w, g)) Calc_Message_Add_Code(8);
      } else {
        Calc_Message_Add_Note(88);
        result = 4;
        pen = t1;
        planes = Penetration_Below(t1, h) ? 1 : 2;
        if (planes == 2 && Penetration_Below(t1, g)) Calc_Message_Add_Code(8);
      }
    } else {
      pen = u;
    }
  }
  if (Penetration_Below(pen, 8.0 * d)) Calc_Message_Add_Code(137);  // 8.3.1.2(1)
  if (penetration != nullptr) *penetration = pen;
  if (effective_planes != nullptr) *effective_planes = planes;
  return result;
}

bool Nail_Overlap_Allowed(double t, double t2, double d) {
  // EN 1995-1-1, 8.3.1.1(7): 4 d < t - t2.
  return Typed_Below_Product(4.0 * d, 1.0, t - t2);
}

int32_t Penetration_Check_Two_Sided(const TWO_SIDED_DRIVING& x, int32_t* n_segments, int32_t* overlap, double* t2) {
  const double h = Vm_National_Rules() ? 4.0 * x.d : x.d;
  const double reach_1 = x.l_1 * std::sin(x.angle_1_deg * kRadiansPerDegree) - x.t_side_1;
  const double reach_2 = x.l_2 * std::sin(x.angle_2_deg * kRadiansPerDegree) - x.t_side_2;
  double p1 = reach_1, p2 = reach_2;
  if (x.flag) {
    p1 = std::min(p1, x.t_middle);
    p2 = std::min(p2, x.t_middle);
  }
  const int32_t segments = (Penetration_Below(p1, h) ? 0 : 1) + (Penetration_Below(p2, h) ? 0 : 1);
  // Inside the middle member: the deeper point lies nearer the other face.
  const double in_1 = std::min(reach_1, x.t_middle), in_2 = std::min(reach_2, x.t_middle);
  const double deeper = std::max(in_1, in_2);
  int32_t state = NAIL_OVERLAP_NONE;
  if (Typed_Below_Product(x.t_middle, 1.0, in_1 + in_2))
    state = Nail_Overlap_Allowed(x.t_middle, deeper, x.d) ? NAIL_OVERLAP_ALLOWED : NAIL_OVERLAP_REFUSED;
  if (n_segments != nullptr) *n_segments = segments;
  if (overlap != nullptr) *overlap = state;
  if (t2 != nullptr) *t2 = deeper;
  return segments;
}

int32_t Penetration_Overlap_Check(double t_side_1, double t_middle, double t_side_2, double l_1, double l_2, double d,
                                  int32_t flag, int32_t* n_segments, int32_t* overlap, double* t2) {
  return Penetration_Check_Two_Sided({t_side_1, t_middle, t_side_2, l_1, l_2, d, 90.0, 90.0, flag}, n_segments, overlap,
                                     t2);
}
