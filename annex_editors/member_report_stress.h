// Member report: the limit-state stress check of a cross-section (DIN 1052:2008
// or DIN EN 1995) with the member check engine of the design library, and the
// fire design values of a rectangle by the reduced-properties or the reduced
// cross-section method (EN 1995-1-2, 4.2.2 and 4.2.3).
//
// Forces in kN and kNm (tension positive), dimensions in cm, strengths and
// stresses in MN/m² (N/mm²). The texts go to stress_report_file; while it is
// null the check computes without writing. How the engine's records are named
// here: member_report_engine.h.
#pragma once

#include "member_check.h"
#include "member_report.h"

// Mask bits of Member_Stress_Check_Report.
enum STRESS_CHECK_MASK {
  STRESS_NO_BUCKLING_Y = 8,
  STRESS_NO_TILTING = 0x10,
  STRESS_NO_BUCKLING_Z = 0x20,
  STRESS_FIRE = 0x10000,
  STRESS_FIRE_REDUCED_SECTION = 0x20000,  // else the reduced-properties method
  STRESS_OWN_NORMAL_RATIO = 0x100000,
  STRESS_EN_1995 = 0x200000,  // else DIN 1052:2008
};

// Flags of the parameter record that the report sets (see member_report_engine.h).
enum MEMBER_REPORT_FLAGS {
  MEMBER_ONE_BENDING_AXIS = 0x2000000,
};

// Outputs of Member_Stress_Check_Report, in this order.
enum STRESS_OUTPUT {
  SO_SIGMA_D_MAX,
  SO_SIGMA_D_MIN,
  SO_TAU_D,
  SO_TAU_TOR_D,
  SO_U_COMPRESSION,
  SO_U_TENSION,
  SO_U_SHEAR,
  SO_U_MAX,
  SO_COUNT
};

// The stress check of the member; `out` (SO_COUNT doubles) may be null. Returns 0
// when no check is made, else the engine's result with the bit 0x100000.
int Member_Stress_Check_Report(double N, double V_y, double V_z, double T, double M_y, double M_z,
                               const MEMBER_RECORD* member, const void* unused_1, const MEMBER_VALUES* values,
                               double gamma_M, double k_mod, double* out, int unused_2, int biaxial, int mask,
                               int fire_case);
// The same, with the fire case from position 123 of the values.
int Member_Stress_Check_Entry(double N, double V_y, double V_z, double T, double M_y, double M_z,
                              const MEMBER_RECORD* member, const void* unused_1, const MEMBER_VALUES* values,
                              double gamma_M, double k_mod, double* out, int unused_2, int biaxial, int mask);

// Fire design values of a rectangle (shape 1) of b = dims->d[0], d = dims->d[1]
// from the notch, the charring and the strengths of the parameter record;
// 1 on success, 0 for another shape, a null output or a section that burns
// through.
int Fire_Design_Values(const MEMBER_SECTION* params, int shape, const SECTION_DIMS* dims, MEMBER_SECTION_VALUES* out);

// Factor k_fi of the 20 % fractile (EN 1995-1-2, Table 2.1) by material class
// (0 softwood, 1 hardwood, 2 glulam, 3 other, 4 LVL); DIN 1052:2008 when `en` is false.
double Fire_k_fi(int material_class, bool en);
