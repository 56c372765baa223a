// Lateral kernels of the simplified method of the German annex for nails,
// special nails and staples: the characteristic lateral capacity of one
// fastener and one shear plane (N), k · c · sqrt(2 M_y f_h d) with
// M_y = 0.3 f_u d^2.6 and the reduction factor k of the required
// thicknesses and the penetration.
//
// The joint as vm_joint.h gives it (d, l, f_u and predrilled of the
// fastener; the members' angles and free embedment laws are read only by
// the kernels that say so). Each kernel writes red_factor, f_u_k, M_y_Rk,
// f_h1_k and f_h2_k of the result record when it is not null; the
// penetration codes go to calc_messages.
//
// Clauses: DIN EN 1995-1-1/NA, NCI to 8.2 (the simplified method);
// EN 1995-1-1, 8.3.1.1 (nails: M_y,Rk eq. (8.14), f_h,k eq. (8.15) and
// (8.16), the point-side penetration), 8.3.1.3 (panel-to-timber), 8.4
// (staples as two nails).
#pragma once

#include <cstdint>

#include "vm_joint.h"
#include "vm_records.h"

// Nails, special nails and screws through a gypsum fibreboard member 1 (9):
// 0.7 k sqrt(2 M_y f_h,1 d); the members along the grain, without free laws.
long double Nail_Gypsum_Fibre_Lateral(const JOINT_FASTENER& f, const JOINT_MEMBER& m1, const JOINT_MEMBER& m2,
                                      Erg_Verbindungsmittel* result);
// Staples through a gypsum fibreboard member 1: 1.4 k sqrt(2 M_y f_h,1 d)
// (not predrilled, along the grain, without free laws).
long double Staple_Gypsum_Fibre_Lateral(const JOINT_FASTENER& f, const JOINT_MEMBER& m1, const JOINT_MEMBER& m2,
                                        Erg_Verbindungsmittel* result);
// Nails and special nails when exactly one member is a panel or engineered
// product, at the members' force-to-grain angles: k c_p sqrt(2 M_y f_h,p d);
// also writes panel_factor.
long double Nail_Panel_Lateral(int32_t shear_planes, const JOINT_FASTENER& f, const JOINT_MEMBER& m1,
                               const JOINT_MEMBER& m2, Erg_Verbindungsmittel* result);
// Staples (two legs, not predrilled, along the grain) in timber and panel
// joints; also writes panel_factor.
long double Staple_Lateral(int32_t shear_planes, const JOINT_FASTENER& f, const JOINT_MEMBER& m1,
                           const JOINT_MEMBER& m2, Erg_Verbindungsmittel* result);
// Nails between two timber members (along the grain) with the beta term:
// k sqrt(2 beta/(1+beta)) sqrt(2 M_y f_h,1 d); also writes beta and F_v_Rk.
long double Nail_Timber_Lateral(int32_t shear_planes, const JOINT_FASTENER& f, const JOINT_MEMBER& m1,
                                const JOINT_MEMBER& m2, Erg_Verbindungsmittel* result);

// Least timber thickness of nails against splitting, EN 1995-1-1 eq. (8.19)
// and (8.18).
long double Nail_Min_Thickness_Not_Predrilled(double d, double rho);
long double Nail_Min_Thickness(double d, double rho);
// Whether a member of thickness t lies below that least thickness, eq. (8.18)
// when eq_8_18 is set, else (8.19), with the member's rho_k: decided on the
// values as typed (Typed_Below_Product), so that a member of exactly 14 d
// (58.8 mm for a nail of 4.2 mm) is not below.
bool Nail_Below_Splitting_Thickness(double t, double d, double rho, int32_t eq_8_18);
// 800 for every kind but 5; gypsum board: 950 for 1 <= x <= 1.25, 680 for
// 1.25 < x <= 1.6, else 0.
long double Gypsum_Range_Value(double x, int32_t kind);

// The least tensile strength of a staple's wire (N/mm²) on which EN 1995-1-1,
// 8.4 bases a staple's yield moment: the design takes at least this.
inline constexpr double kStapleWireLeastTensileStrength = 800.0;

// EN 1995-1-1, 8.4(5): a staple whose crown makes 30° or less with the grain
// of the timber under the crown (member 1, crown angle theta_1 in degrees)
// carries 0.7 of its lateral capacity and rope share; 1 for every other
// fastener and crown angle.
double Staple_Crown_Factor(const VM_CALC_PARAM& c);
// EN 1995-1-1, 8.4(5): a staple per shear plane carries as two nails of the
// leg's diameter (2); every other fastener as itself (1).
double Staple_Legs(int32_t type);
