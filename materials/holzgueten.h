// HolzGueten: the member materials of a joint.
//
// A member material is named by a MATERIAL_TYPE code and a grade index
// counted from 0 within the code's grade list. This header holds the codes,
// the strength-class tables of solid timber, glued laminated timber and
// laminated beech, and the factors that the design reads per material:
// k_mod, k_def, the characteristic density, k_cr, weight density, charring
// rate and the panel thickness limits. The characteristic strengths and
// stiffness values are in strength.h.
//
// Every operation here is a free function over static tables: nothing is
// allocated, nothing is written after start-up. Operations that give a value
// through an output return 1 when the value is defined and 0 when it is not;
// an output that is not written keeps the caller's value, so callers preset
// their outputs.
#pragma once

#include <cstdint>

extern "C" {

// MATERIAL_TYPE: the code of a member material as the input file and the
// calculation record store it (an int32_t in the records).
enum MATERIAL_TYPE : int32_t {
  MAT_SOFTWOOD = 0,    // solid softwood, EN 338 C classes
  MAT_HARDWOOD = 1,    // solid hardwood, EN 338 D classes
  MAT_GLULAM_EN = 2,   // glued laminated timber, EN 14080 classes
  MAT_GLULAM_DIN = 3,  // glued laminated timber, DIN classes (BS..)
  MAT_OSB = 4,
  MAT_GYPSUM_BOARD = 5,  // gypsum plasterboard
  MAT_PLYWOOD = 6,
  MAT_PARTICLE_BOARD = 7,
  MAT_FIBREBOARD = 8,
  MAT_GYPSUM_FIBREBOARD = 9,  // Fermacell
  MAT_KERTO_S = 10,
  MAT_KERTO_Q = 11,
  MAT_STEEL_PLATE = 12,
  MAT_SOFTWOOD_UNNAMED = 13,  // softwood rows without a display name
  MAT_FREE = 14,              // free (user) values
  MAT_NONE = 15,              // no member
  MAT_ALU_PLATE = 16,
  MAT_BAUBUCHE_GL75 = 17,   // laminated beech glulam
  MAT_BAUBUCHE_PANEL = 18,  // laminated beech panel
  MAT_STEICO_LVL = 19,
  MAT_SOLID_UNNAMED = -10,  // solid timber kind without display name
  MAT_STEICO_GLVL = -11,
  MAT_IJOIST_WALL = -12,   // composite I-joist wall stud
  MAT_IJOIST_JOIST = -13,  // composite I-joist
  MAT_USER = -999          // user values, as code or as grade
};

// The groups of member materials that the rules tell apart. Each says whether
// the code belongs to the group.
//
// Steel and aluminium plates.
inline constexpr bool Is_Metal_Plate(int32_t k) { return k == MAT_STEEL_PLATE || k == MAT_ALU_PLATE; }
// Solid timber: softwood, hardwood and the solid kind without a display name.
inline constexpr bool Is_Solid_Timber(int32_t k) {
  return k == MAT_SOLID_UNNAMED || k == MAT_SOFTWOOD || k == MAT_HARDWOOD;
}
// Glued laminated timber: the EN and DIN classes and laminated beech GL75.
inline constexpr bool Is_Glulam(int32_t k) {
  return k == MAT_GLULAM_EN || k == MAT_GLULAM_DIN || k == MAT_BAUBUCHE_GL75;
}
inline constexpr bool Is_Timber_Or_Glulam(int32_t k) { return Is_Solid_Timber(k) || Is_Glulam(k); }
// The strength classes of EN 338 and the glulam classes (0 .. 3).
inline constexpr bool Is_Strength_Class_Timber(int32_t k) { return k >= MAT_SOFTWOOD && k <= MAT_GLULAM_DIN; }
// The panels OSB, gypsum plasterboard, plywood, particle board and fibreboard (4 .. 8).
inline constexpr bool Is_Sheet_Panel(int32_t k) { return k >= MAT_OSB && k <= MAT_FIBREBOARD; }
// The boards among them and gypsum fibreboard: every panel but plywood.
inline constexpr bool Is_Board_Panel(int32_t k) {
  return k == MAT_OSB || k == MAT_GYPSUM_BOARD || k == MAT_PARTICLE_BOARD || k == MAT_FIBREBOARD ||
         k == MAT_GYPSUM_FIBREBOARD;
}
// Kerto-S and Kerto-Q.
inline constexpr bool Is_Kerto(int32_t k) { return k == MAT_KERTO_S || k == MAT_KERTO_Q; }
// The composite I-joist products.
inline constexpr bool Is_I_Joist(int32_t k) { return k == MAT_IJOIST_JOIST || k == MAT_IJOIST_WALL; }
// Solid timber of the strength classes, glued laminated timber and LVL, with
// the products designed as these: laminated beech (glulam and panel), the
// Steico products and the I-joists. They take k_def of solid timber (EN
// 1995-1-1, Table 3.2) and gamma_M of solid timber (softwood, hardwood) or
// of glulam (the others).
inline constexpr bool Is_Timber_Glulam_Or_Lvl(int32_t k) {
  return k == MAT_SOFTWOOD || k == MAT_HARDWOOD || k == MAT_GLULAM_EN || k == MAT_GLULAM_DIN || Is_Kerto(k) ||
         k == MAT_BAUBUCHE_GL75 || k == MAT_BAUBUCHE_PANEL || k == MAT_STEICO_LVL || k == MAT_STEICO_GLVL ||
         Is_I_Joist(k);
}
// Panels and engineered products: the panels 4 .. 9, Kerto, laminated beech
// panels, the Steico products, the I-joists (and, as the rules read it, the
// solid kind without a display name, -10).
inline constexpr bool Is_Panel_Or_Engineered(int32_t k) {
  return (k >= MAT_IJOIST_JOIST && k <= MAT_SOLID_UNNAMED) || (k >= MAT_OSB && k <= MAT_KERTO_Q) ||
         k == MAT_BAUBUCHE_PANEL || k == MAT_STEICO_LVL;
}
// A grade that stands for the user's values: MAT_USER, and (as several
// design rules take it) the grade 14, the code of free values given as grade.
inline constexpr bool Is_User_Grade(int32_t grade) { return grade == MAT_USER || grade == MAT_FREE; }

// Load-duration classes as passed to the operations.
enum {
  LDC_PERMANENT = 0,
  LDC_LONG = 1,
  LDC_MEDIUM = 2,
  LDC_SHORT = 3,
  LDC_VERY_SHORT = 4,
  LDC_SHORT_VERY_SHORT = 5,
  LDC_ACCIDENTAL = 6,
  LDC_EARTHQUAKE = 7,
  LDC_FREE = 8
};

// The user material record is read as an array of doubles counted from 0
// (its name text starts at the record's fifth byte and ends before
// USER_RHO_K). It must hold at least USER_MATERIAL_DOUBLES doubles.
enum {
  USER_RHO_K = 21,    // characteristic density, kg/m^3
  USER_F_C90_K = 31,  // f_c,90,k, N/mm^2
  USER_K_MOD = 38,    // k_mod at USER_K_MOD + 5 (service class - 1) + load-duration class 0..4
  USER_MATERIAL_DOUBLES = USER_K_MOD + 15
};

// One strength class. Moduli and strengths in N/mm^2, density in kg/m^3.
typedef struct TIMBER_GRADE {
  const char* name;
  double E_0_mean;
  double E_90_mean;
  double G_mean;
  double rho_k;
  double f_m_k;
  double f_t_0_k;
  double f_t_90_k;
  double f_c_0_k;
  double f_c_90_k;
  double f_v_k;
  double rho_mean;  // mean density of the standard's table; 0 where it gives none
} TIMBER_GRADE;

enum {
  SOFTWOOD_GRADE_COUNT = 12,
  HARDWOOD_GRADE_COUNT = 8,
  GLULAM_EN_GRADE_COUNT = 14,
  GLULAM_DIN_GRADE_COUNT = 8,
  GL75_GRADE_COUNT = 2
};

extern const TIMBER_GRADE Softwood_Grades[SOFTWOOD_GRADE_COUNT];
extern const TIMBER_GRADE Hardwood_Grades[HARDWOOD_GRADE_COUNT];
extern const TIMBER_GRADE Glulam_EN_Grades[GLULAM_EN_GRADE_COUNT];
extern const TIMBER_GRADE Glulam_DIN_Grades[GLULAM_DIN_GRADE_COUNT];
// The DIN classes once more, with the shear strengths that the strength
// operations give for them (and tensile strengths perpendicular to the grain
// that nothing reads).
extern const TIMBER_GRADE Glulam_DIN_Shear_Grades[GLULAM_DIN_GRADE_COUNT];
extern const TIMBER_GRADE GL75_Grades[GL75_GRADE_COUNT];

// The strength-class row of a code and grade (codes 0, 13, 1, 2, 3, 17), or
// null when the code has no table or the grade is outside it.
const TIMBER_GRADE* Timber_Grade_Row(int code, int grade);

// Modification factor k_mod (EN 1995-1-1, 3.1.3) by service class 0..3 and
// load-duration class; user is the user material record or null.
int Material_k_mod(int code, int grade, int service_class, int load_duration, double* k_mod, const double* user);
// Deformation factor k_def (EN 1995-1-1, 3.1.4); writes 0 where undefined and
// always returns 1. The output may be null.
int Material_k_def(int code, int grade, int service_class, double* k_def);
// Characteristic density in kg/m^3; thickness in mm (particle and fibre board).
int Material_rho_k(int code, int grade, double thickness, double* rho_k, const double* user);
// Mean density rho_mean in kg/m^3 where the material's standard or approval
// gives one (the strength classes of EN 338 and EN 14080, laminated beech,
// Kerto); returns 0 and leaves the output for every other material (panels,
// the DIN glulam classes, Steico products, user values), for which the
// caller falls back on a value of its own.
int Material_rho_mean(int code, int grade, double* rho_mean);
// Crack factor k_cr of the shear check (EN 1995-1-1, 6.1.7(2)); h, b in mm.
double Material_k_cr(int code, int grade, double h, double b);
// Weight density in kN/m^3; for the I-joist products a weight per length in
// kN/m; 0 when undefined.
double Material_Weight_Density(int code, int grade);
// Notional charring rate beta_n in mm/min (EN 1995-1-2, table 3.1).
double Material_Charring_Rate(int code, int grade);
// Thickness limits of the panel codes 4..8 in mm.
double Panel_Thickness_Min(int code);
double Panel_Thickness_Max(int code);
// Length factor of LVL in tension, min((3000/l)^0.06, 1.1); l in mm.
double LVL_Length_Factor(double length);
// Factor of laminated beech in compression by service class and size s in mm.
double Baubuche_Compression_Factor(int service_class, double size);

}  // extern "C"
