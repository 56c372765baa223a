// Input checks of a fastener design and the penetration classification of
// nails, staples and screws.
#pragma once

#include <cstdint>

#include "vm_records.h"

// 0 when the case may be computed, else the message code of the first failed
// check (minimum thicknesses against splitting, approval conditions of the
// self-tapping screw families, panel and plate combinations, diameters and
// lengths).
int32_t Check_Calc_Param(VM_CALC_PARAM param);

// Refusals of cases that no rule designs, which Check_Calc_Param returns
// (texts in vm_messages.cpp): a connector whose catalogue holds no row for
// it (the empty catalogue of the shear plate B1); a member whose material
// has no k_mod in its service class (EN 1995-1-1, Table 3.1: OSB,
// particleboard, fibreboard and gypsum boards in the classes the table
// leaves empty, the Steico products, the laminated beech panel and the
// I-joists in service class 3); a dowel, bolt or screw of the bolt rules
// (eq. (8.31) to (8.33)) in fibreboard or gypsum plasterboard, for which
// EN 1995-1-1 gives no embedment strength; a ring A1 or a double-sided
// toothed plate C1, C5, C10 beside a steel or aluminium plate, for which
// 8.9 and 8.10 give no capacity; any other fastener that the materials of
// its members rule out (vm_member_rule.h: a connector beside a panel, B1,
// C2, C11 without a metal plate, the approved nails without a metal side
// plate), refused first, before every other check; an aluminium plate
// outside the thickness range of its grade (EN 1999-1-1, Table 3.2), for
// which the grade gives no f_u of the hole bearing that bounds the fastener
// (plate_strength.h).
enum {
  NO_CATALOGUE_ROW_CODE = 170,
  NO_K_MOD_CODE = 171,
  NO_BOARD_EMBEDMENT_CODE = 172,
  // The driver's refusal of a lateral part of 0 in the simplified method
  // (the exact methods take 157, "Fv,Rk nicht ermittelbar").
  NO_SIMPLIFIED_RULE_CODE = 173,
  TIMBER_CONNECTOR_BESIDE_PLATE_CODE = 174,
  // The driver's refusal of a k_mod taken from a load-duration class for
  // which a member's material has none in its service class (EN 1995-1-1,
  // Table 3.1: medium fibreboard in service class 2 but for short and
  // instantaneous actions; the free class).
  NO_LOAD_DURATION_K_MOD_CODE = 175,
  FASTENER_RULED_OUT_BY_MEMBERS_CODE = 176,
  // The driver's refusal of a fastener beside an aluminium plate whose hole
  // bears nothing at the arrangement's distances (k1 or alpha_b of EN
  // 1999-1-1, Table 8.5 not above 0: a hole nearer to the plate's edge than
  // 0.61 d0 or to its neighbour than 0.75 d0).
  ALUMINIUM_HOLE_REFUSED_CODE = 177,
  // An aluminium plate outside the thickness range of its grade (EN
  // 1999-1-1, Table 3.2 gives its f_o and f_u only there).
  ALU_PLATE_THICKNESS_CODE = 178,
};

// The member (1 or 2) that is an aluminium plate outside the thickness
// range of its grade, member 1 first; 0 where there is none.
int32_t Alu_Plate_Outside_Range(const VM_CALC_PARAM& param);

// The member (1 or 2) whose material has no k_mod in its service class for
// any load-duration class, member 1 first; 0 when both have one (metal
// plates, user values and no member always).
int32_t Member_Without_K_Mod(const VM_CALC_PARAM& param);

// Whether the design takes k_mod from the record's load-duration class (it
// computes k_mod, or the caller gives none) rather than the caller's
// k_mod_given.
bool K_Mod_Of_Load_Duration(const VM_CALC_PARAM& param);

// The member (1 or 2) whose material has no k_mod in its service class for
// the record's load-duration class, member 1 first; 0 when both have one.
int32_t Member_Without_Load_Duration_K_Mod(const VM_CALC_PARAM& param);

// Whether a penetration lies below the depth a rule asks (4 d, d, 8 d, ...):
// a penetration equal to the depth reaches it, also where the lengths it is
// computed from leave it a rounding error short (30 + 40 + 13.6 - 30 - 40 =
// 13.599999999999994 for 4 d of a nail of 3.4 mm).
bool Penetration_Below(double penetration, double depth);

// Penetration of a nail, staple or screw of length l at the insertion angle
// (axis to grain, degrees) through member 1 (t1) into member 2 (t2), in
// single or double shear (n). Returns 0 no usable point-side penetration, 1
// or 2 the point ends in member 2, 3 the point ends in the second side member
// of a double-shear joint, 4 the fastener passes through. Appends its codes
// and notes to calc_messages. Both outputs may be null.
int32_t Penetration_Check(int32_t n, double d, double l, double insertion_angle_deg, double t1, double t2,
                          double* penetration, int32_t* effective_planes);

// Nails driven into the central member of a three-member connection from
// both faces may overlap there only where t - t2 > 4 d (EN 1995-1-1,
// 8.3.1.1(7), Figure 8.4): t the central member's thickness, t2 the
// point-side penetration of the nails into it, mm. Decided on the values as
// typed (vm_typed_limits.h): t - t2 exactly 4 d does not exceed 4 d.
bool Nail_Overlap_Allowed(double t, double t2, double d);

// How the fasteners of the two faces meet in the central member: they do not
// overlap (their penetrations into it, each at most its thickness, sum to no
// more than it), they overlap as EN 1995-1-1, 8.3.1.1(7) allows, or closer to
// the far faces than it allows.
enum NAIL_OVERLAP_STATE {
  NAIL_OVERLAP_NONE = 0,
  NAIL_OVERLAP_ALLOWED = 1,
  NAIL_OVERLAP_REFUSED = 2,
};

// Two fasteners of diameter d and the lengths l_1 and l_2 driven into one
// middle member (t_middle) from both faces, through side members t_side_1
// and t_side_2, at the insertion angles angle_1_deg and angle_2_deg. With
// flag set, a penetration is counted only up to the thickness of the middle
// member.
struct TWO_SIDED_DRIVING {
  double t_side_1, t_middle, t_side_2;
  double l_1, l_2;
  double d;
  double angle_1_deg, angle_2_deg;
  int32_t flag;
};

// n_segments: how many point-side penetrations reach the least depth (4 d
// under the national rules, else d); overlap: a NAIL_OVERLAP_STATE of the two
// penetrations into the middle member (each at most its thickness), the
// deeper of them taken as t2 of the rule (its point nearer the other face);
// t2: that penetration. Returns n_segments; appends nothing. The outputs may
// be null.
int32_t Penetration_Check_Two_Sided(const TWO_SIDED_DRIVING& x, int32_t* n_segments, int32_t* overlap,
                                    double* t2 = nullptr);
// The same for fasteners driven at right angles.
int32_t Penetration_Overlap_Check(double t_side_1, double t_middle, double t_side_2, double l_1, double l_2, double d,
                                  int32_t flag, int32_t* n_segments, int32_t* overlap, double* t2 = nullptr);
