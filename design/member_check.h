// Cross-section check of a timber member: normal stresses from an axial
// force and biaxial bending, shear stresses from two shear forces and
// torsion, the interaction checks of EN 1995-1-1, 6.2.3, 6.2.4 and 6.3, the
// fire design of EN 1995-1-2, 4.2 (reduced cross-section or reduced
// properties) and the governing utilisation.
//
// Units inside the engine: forces kN, moments kNm, section dimensions cm
// (shape 99: m), section values cm², cm³, cm⁴, stresses and strengths N/mm².
#pragma once

// Flags of MEMBER_SECTION::flags.
enum MEMBER_CHECK_FLAGS {
  MEMBER_CASE_VARIANT_1 = 1 << 0,
  MEMBER_CASE_VARIANT_2 = 1 << 1,
  MEMBER_SQUARED_BENDING_PASS = 1 << 2,  // second pass (lateral torsional buckling)
  MEMBER_AXIAL_AS_BENDING = 1 << 10,
  MEMBER_FIRE_DESIGN = 1 << 11,
  MEMBER_ANNEX_MODE = 1 << 26,
};

struct MEMBER_FORCES {
  double N;    // axial force, tension positive
  double V_1;  // shear forces
  double V_2;
  double T;    // torsional moment
  double M_1;  // bending moments
  double M_2;
};

struct MEMBER_SECTION {
  int flags = 0;
  int side = 0;         // side 1..4 of a reduction (0 none)
  int exposure = -1;    // fire exposure: 0 four sides, 1..4 three sides, 1000 side by side
  int fire_method = 1;  // 1 reduced properties, 2 reduced cross-section
  int kind = 0;         // MATERIAL_TYPE
  double gamma_M = 1.0;
  double k_mod = 1.0;
  double k_m = 1.0;
  double k_f_my = 1.0, k_f_mz = 1.0, k_f_t = 1.0;  // size factors (annex mode)
  double k_cr_1 = 1.0, k_cr_2 = 1.0;               // crack factors (annex mode)
  double k_f_T = 1.0;                              // torsional strength factor (annex mode)
  double f_m_y_k = 16, f_m_z_k = 16, f_t_0_k = 10, f_c_0_k = 17, f_v_k = 2.7;
  double reduction = 0;   // depth of the side reduction, cm
  double char_depth = 0;  // charring depth of every exposed side, cm
  double k_c_1 = 1.0, k_c_2 = 1.0;
  double k_crit_1 = 1.0, k_crit_2 = 1.0;
  const double* values = nullptr;  // given section values, indexed as Section_Properties
  int n_values = 0;
  int value_mask = 0;  // bit i: values[i] replaces section value i (i = 0..7)
  double char_1 = 0, char_2 = 0, char_3 = 0, char_4 = 0;
};

// The library's default member record.
MEMBER_SECTION Default_Member_Section();

struct SECTION_DIMS {
  float d[13] = {};
};

struct MEMBER_SECTION_VALUES {
  double e_1, e_2;  // eccentricities of N, cm
  double f_m_y_d, f_m_z_d, f_c_0_d, f_t_0_d, f_v_d;
  double k_c_1, k_c_2, k_crit_1, k_crit_2;
  int exposed_mask;
  int shape;
  double dims[6];
};

struct MEMBER_CHECK_RESULT {
  int reserved = 0;
  int case_code = 0;
  double f_m_y_d = 0, f_m_z_d = 0, f_t_0_d = 0, f_c_0_d = 0, f_v_d = 0, f_T_d = 0;
  double sigma_N = 0, sigma_y1 = 0, sigma_y2 = 0, sigma_z1 = 0, sigma_z2 = 0;
  double sigma_min = 0, sigma_max = 0;
  double tau_T = 0, tau_V = 0;
  double eta_c = 0;  // compression: the larger of σ_c/(k_c·f_c) and the interaction
  double eta_t = 0;  // interaction, tension
  double eta_v = 0;  // shear and torsion
  double eta_max = 0;
};

// Indexes of the section values of Section_Properties.
enum SECTION_VALUE {
  SV_A = 0,
  SV_W_T = 1,
  SV_W_2 = 2,
  SV_W_3 = 3,
  SV_W_4 = 4,
  SV_W_5 = 5,
  SV_A_v1 = 6,
  SV_A_v2 = 7,
  SV_I_1 = 8,
  SV_I_2 = 9,
  SV_I_T = 10,
  SV_z_c = 12,
  SV_y_left = 13,
  SV_y_right = 14,
  SV_H = 16,
};

// 0 when result is null, else 1.
int Member_Section_Check(const MEMBER_FORCES* forces, const MEMBER_SECTION* section,
                         const MEMBER_SECTION_VALUES* values, int shape, const SECTION_DIMS* dims,
                         MEMBER_CHECK_RESULT* result);

// What Member_Section_Check takes of the section before the forces and
// strengths: the residual section (or the given one) with the
// eccentricities of N and the exposed sides, the section values with the
// record's given ones in their place and the stress coefficients of the
// section values (without the crack factors). It depends on the shape, the
// dimensions and the record's side reduction, charring and given values,
// not on the forces, k_mod, γM or the strengths: a caller that checks one
// section under many loads works it out once.
struct MEMBER_SECTION_GEOMETRY {
  SECTION_DIMS dims;        // of the residual section, cm
  double e_1 = 0, e_2 = 0;  // eccentricities of N, m
  int exposed_mask = 0;
  double S[10] = {};  // indexed as Section_Properties
  // N/mm² per kN or kNm: σ_N, τ_T, σ of M_1 at both edges, of M_2 at both
  // edges, τ of V_1 and of V_2.
  double c_N = 0, c_T = 0, c_y1 = 0, c_y2 = 0, c_z1 = 0, c_z2 = 0, c_V1 = 0, c_V2 = 0;
};
MEMBER_SECTION_GEOMETRY Member_Section_Geometry(const MEMBER_SECTION& section, const MEMBER_SECTION_VALUES* values,
                                                int shape, const SECTION_DIMS* dims);
// Member_Section_Check on the geometry that Member_Section_Geometry gave for
// the same section, values, shape and dimensions: the same result, bit for
// bit.
int Member_Section_Check(const MEMBER_FORCES* forces, const MEMBER_SECTION* section,
                         const MEMBER_SECTION_VALUES* values, const MEMBER_SECTION_GEOMETRY& geometry,
                         MEMBER_CHECK_RESULT* result);
int Member_Section_Check_Basic(const MEMBER_FORCES* forces, const MEMBER_SECTION* section, int shape,
                               const SECTION_DIMS* dims, MEMBER_CHECK_RESULT* result);

// The first count of: A, W_T, W_2, W_3 (negative), W_4, W_5 (negative), A_v,1, A_v,2, I_1, I_2,
// I_T, 0, z_c, -w/2, w/2, 0, H. Returns 0.
int Section_Properties(int shape, const SECTION_DIMS* dims, double* out, int count);

// Torsion constant I_T (cm⁴) of a rectangle a × b; returns the torsional modulus W_T (cm³).
double Rect_Torsion_Constant(double* I_T, double a, double b);

// The change of a section by its side reduction and charring: widths and
// depth (cm) and the eccentricities of the normal force, and the mask of the
// exposed sides.
struct RESIDUAL_SECTION {
  double d_b, d_h;
  double d_z, d_y;
  int exposed_mask;
};
// The residual rectangle (shape 1) of the record's side reduction (side,
// reduction) and charring (exposure, fire_method, char_depth, char_1 ..
// char_4). 1 when the section changed; *out (may be null) is written in
// either case.
int Residual_Section(int shape, const MEMBER_SECTION& sec, RESIDUAL_SECTION* out);

// Family index of a member-design grade identifier, -1 when unknown.
int Timber_Grade_Family(int grade_id);
