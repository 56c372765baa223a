// The member check engine of the design library (member_check.h) as the report
// texts call it. The report texts name the engine's records and outputs in the
// words of their own reports; this is the one place where the two meet.
//
// Records:
//   parameter record of the stress check  = MEMBER_SECTION
//   fire design values                    = MEMBER_SECTION_VALUES
//   result of the check                   = MEMBER_CHECK_RESULT
//   reduced rectangle (notch and charring) = Residual_Section
//
// Fields of MEMBER_SECTION (report word -> engine field):
//   flags: 1 buckling about y, 2 buckling about z, 4 lateral torsional buckling,
//          0x400 the normal force gets a ratio of its own, 0x800 fire,
//          0x4000000 rules of DIN EN 1995 -> the same bits (MEMBER_CASE_VARIANT_1,
//          MEMBER_CASE_VARIANT_2, MEMBER_SQUARED_BENDING_PASS, MEMBER_AXIAL_AS_BENDING,
//          MEMBER_FIRE_DESIGN, MEMBER_ANNEX_MODE); 0x2000000 "one bending axis only"
//          is carried along and not read by the engine.
//   notch_side -> side            notch_depth -> reduction     exposure -> exposure
//   method -> fire_method         material_class -> kind (see below)
//   gamma_M, k_mod -> gamma_M, k_mod                            k_red (k_m) -> k_m
//   k_h_y, k_h_z, k_h_t -> k_f_my, k_f_mz, k_f_t               k_shape -> k_f_T
//   k_cr_y, k_cr_z -> k_cr_1, k_cr_2                           charring -> char_depth
//   k_c_y, k_c_z -> k_c_1, k_c_2                               k_stab_y, k_stab_z -> k_crit_1, k_crit_2
//   charring_top, _left, _bottom, _right -> char_1 .. char_4
//   f_m_y_k, f_m_z_k, f_t_0_k, f_c_0_k, f_v_k: the same names
//   The engine's default record (Default_Member_Section) is the report's template:
//   exposure -1, method 1, all factors 1, strengths 16, 16, 10, 17, 2.7.
//
// Fields of MEMBER_SECTION_VALUES (fire design values): e_y, e_z -> e_1, e_2;
//   f_m_y_fi, f_m_z_fi, f_c_0_fi, f_t_0_fi -> f_m_y_d, f_m_z_d, f_c_0_d, f_t_0_d;
//   the double 0 -> f_v_d (no shear strength: shear is not checked in fire);
//   k_c_y, k_c_z, k_stab_y, k_stab_z -> k_c_1, k_c_2, k_crit_1, k_crit_2;
//   exposed -> exposed_mask; shape; b_fi, d_fi -> dims[0], dims[1].
//
// Fields of MEMBER_CHECK_RESULT: governing -> case_code; f_tor_d -> f_T_d;
//   sigma_0_d -> sigma_N; the bending stresses about y and z -> sigma_y1, sigma_y2,
//   sigma_z1, sigma_z2; sigma_d_min, sigma_d_max -> sigma_min, sigma_max;
//   tau_tor_d, tau_d -> tau_T, tau_V; U_compression, U_tension, U_shear and the
//   further value -> eta_c, eta_t, eta_v, eta_max.
//
// Outputs of Residual_Section: (Δb, Δh, Δz, Δy) there are (Δb, Δd, e_y, e_z)
//   here, in the same order and with the same signs: Δz there is the
//   eccentricity of the normal force across the width (e_y, left positive),
//   Δy there the one across the depth (e_z, bottom positive).
//
// Material: the report's material class (0 softwood, 1 hardwood, 2 glued
//   laminated timber, 3 other, 4 laminated veneer lumber) goes into `kind`
//   unchanged. The engine's factor k_fi of EN 1995-1-2, Table 2.1 (1.25, 1.25,
//   1.15, 1.0, 1.1 by `kind` 0..4 under DIN EN 1995; 1.25, 1.25, 1.15, else 1.0
//   under DIN 1052:2008) is indexed by exactly these classes; a MATERIAL_TYPE
//   code would give glulam of type 3 the factor of "other" and LVL none of its own.
#pragma once

#include "member_check.h"

namespace member_report {

// Reduction of a rectangle by a notch and charring, in the report's order:
// changes Δb and Δd of width and depth and the eccentricities e_y and e_z of the
// normal force (cm); 1 when anything was reduced. Null outputs are skipped.
int residual_rectangle(int shape, int notch_side, double notch_depth, int exposure, int method, double charring,
                       const double side_charring[4], double* d_b, double* d_d, double* e_y, double* e_z,
                       int* exposed_mask);

// The engine's material kind for a material class (see above).
inline int engine_material_kind(int material_class) { return material_class; }

// Material class of a member-design grade id: softwood 0, hardwood 1, glued
// laminated timber 2, veneer products and Kerto 4, any other 3.
int Member_Material_Class(int grade_id);

}  // namespace member_report
