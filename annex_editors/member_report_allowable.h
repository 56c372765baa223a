// Member report: design to the old allowable-stress standard (DIN 1052:1988),
// for a member whose position 41 of MEMBER_VALUES is 0. The design lines
// (checks made, allowable stresses of the grade) go to member_report_file; the
// stress check writes forces, stresses and ratios to stress_report_file and
// computes without writing while that stream is null.
//
// Forces in kN and kNm (tension positive), section values in cm, stresses and
// allowable stresses in MN/m² (N/mm²).
#pragma once

#include "member_report.h"

// The record that the embedding program passes to the check texts.
struct MEMBER_CHECK_REQUEST {
  int check_code;  // Print_Member_Check
  int reserved_1;
  const double* factor;  // multiplies every allowable stress; printed as γ_M
  int reserved_2;
  const int* fire_method;  // null, or 2 for the reduced cross-section method
};

// Mask bits of Print_Allowable_Stresses_Masked and Allowable_Stress_Check.
enum ALLOWABLE_MASK {
  ALLOWABLE_NO_NORMAL = 1,  // no tension, compression and bending check
  ALLOWABLE_NO_SHEAR = 2,
  ALLOWABLE_NO_TORSION = 4,
  ALLOWABLE_NO_OMEGA = 8,
  ALLOWABLE_OWN_NORMAL_RATIO = 0x100000,  // Allowable_Stress_Check: the normal force gets a ratio of its own
};

// Result bits of Allowable_Stress_Check.
enum ALLOWABLE_RESULT {
  ALLOWABLE_CHECKED = 0x100000,  // a normal-stress or shear check was made
  ALLOWABLE_SHEAR_STRESS = 0x200000,
  ALLOWABLE_TORSION_STRESS = 0x400000,
};

// Outputs of Allowable_Stress_Check, in this order.
enum ALLOWABLE_OUTPUT {
  AO_SIGMA_1,  // σ_o at the top (biaxial: σ_max)
  AO_SIGMA_2,  // σ_u at the bottom (biaxial: σ_min)
  AO_TAU_Q,
  AO_SIGMA_C_EQ,
  AO_SIGMA_T_EQ,
  AO_TAU_T,
  AO_U,  // utilisation
  AO_COUNT
};

// Design lines of the hooked member; a non-zero `torsion` asks for torsion.
int Print_Allowable_Stresses(int key, const MEMBER_CHECK_REQUEST* request, int unused_1, int unused_2, int unused_3,
                             int torsion);
// The same with a mask and the line of the ω method.
int Print_Allowable_Stresses_Masked(int key, const MEMBER_CHECK_REQUEST* request, int unused_1, int unused_2,
                                    int unused_3, int torsion, int mask);

// Stresses and utilisation of a section under N, Q_y, Q_z, T, M_y, M_z; `factor`
// multiplies the allowable stresses. `out` (AO_COUNT doubles) may be null.
int Allowable_Stress_Check(double N, double Q_y, double Q_z, double T, double M_y, double M_z,
                           const MEMBER_RECORD* member, const void* unused_1, const MEMBER_VALUES* values,
                           double factor, double* out, int unused_2, int biaxial, int mask);
// Allowable_Stress_Check with the mask 8 (no ω).
int Allowable_Stress_Check_Plain(double N, double Q_y, double Q_z, double T, double M_y, double M_z,
                                 const MEMBER_RECORD* member, const void* unused_1, const MEMBER_VALUES* values,
                                 double factor, double* out, int unused_2, int biaxial);
// Normal stresses at the four corners (out: four doubles); 1 for timber
// (material class 1), else 0 with four zeros.
int Corner_Stresses(double N, double M_y, double M_z, const MEMBER_RECORD* member, const void* unused,
                    const MEMBER_VALUES* values, double* out);

// Utilisation U_τ of torsion and shear from the ratios r_T = τ_T/zul τ_T and
// r_Q = τ_Q/zul τ_Q: the root of r_T/U + (r_Q/U)^m = 1.
double Torsion_Shear_Interaction(double r_T, double r_Q, double m);
