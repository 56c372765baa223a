// EN 1992 block of a national annex: the nationally determined parameters of
// EN 1992-1-1, EN 1992-1-2 and EN 1992-2. The timber design does not evaluate
// them; the block is kept so that annex files shared with other programs pass
// through unchanged.
//
// The annex file section names each value by its line and position
// (ndp_<line>_<pos>). The fields carry the names of what they mean where that
// is known; NAD_EC2_Fields() is the one table that ties every section value to
// its field, and the reader, writer, standard values, comparison and copy all
// work from it.
#pragma once

#include <cstddef>
#include <cstdio>

typedef struct NAD_EC2_PARAM {
  int national_mode;  // 0: EC recommendations; also the second value of line 17
  int version;        // layout version of the section read (18 now; 1 for the standard values)
  char exposure_class_names[12][5];
  char joint_surface_names[4][11];
  char situation_names[4][21];

  // Line 1: constant-or-function switches (1 constant, 2 function of x).
  int As_min_beam_mode, k2_mode, k4_mode, v_min_mode, nu_mode, v_l_min_mode, nu_l_mode, nu_1_mode, rho_w_min_mode;
  double delta_c_dev, delta_c_dur_st, delta_c_dur_add;  // cm
  double ndp_1_13, ndp_1_14;
  // Line 2.
  double As_min_beam, rho_w_min, ndp_2_3, gamma_cE;
  double k1_redistribution, k2_redistribution, k3_redistribution, k4_redistribution;
  // Line 3.
  double k5_redistribution, k6_redistribution, nu_torsion, C_Rd_c, v_min, k1_shear, nu_shear, C_lRd_c, v_l_min, k_l1;
  // Line 4.
  double nu_l_shear, cot_theta_min, cot_theta_max, ndp_4_4, nu_1, alpha_cw, k_flange, k1_fatigue, k3_crack, k4_crack;
  // Lines 5, 18: joint faces indented, rough, smooth, very smooth.
  double joint_c[4], joint_mu[4], joint_nu[4];
  // Lines 6, 7: per exposure class, cm.
  double c_min_dur[12], delta_c_dur_gamma[12];
  // Line 9.
  int nu_1l_mode;
  double nu_1l, ndp_9_3;
  // Line 10.
  int As_min_column_mode;
  double As_min_column;
  int As_vmin_wall_mode;
  double As_vmin_wall;
  // Line 11 (EN 1992-1-2).
  int lambda_c_mode;
  double lambda_c;
  int steel_class_fire;  // 0 class N, 1 class X
  // Line 12: simply supported, end span, interior span, flat slab, cantilever.
  double K_slenderness[5];
  // Line 13.
  double alpha_cc, alpha_cc_pl, alpha_ct_pl;
  // Line 14.
  double ndp_14_1;
  // Line 15.
  double beta_1, nu_l_torsion, ndp_15_3, beta_2, ndp_15_5, ndp_15_6, As_min_column_lower, ndp_15_8;
  // Lines 16, 28: persistent/transient, fatigue, earthquake, accidental.
  double gamma_c[4], gamma_s[4];
  // Line 17.
  int ndp_17_1;
  // Line 19.
  double alpha_lcc, alpha_lct;
  // Line 20 (EN 1992-1-2).
  int hsc_class_fire;  // 1 to 3
  double k_fire_section;
  // Lines 21, 22.
  double ndp_21_1, k_m_fire;
  // Line 23.
  int lambda_lim_mode;
  double lambda_lim;
  // Line 24.
  double ndp_24_1;
  // Line 25 (EN 1992-2).
  double alpha_cc_bridge, alpha_ct_bridge, C_Rd_c_bridge, v_min_bridge, k1_shear_bridge, cot_theta_min_bridge,
      cot_theta_max_bridge, alpha_cw_bridge, nu_1_bridge, k1_fatigue_bridge, As_min_column_bridge,
      As_min_column_lower_bridge;
  // Line 26 (EN 1992-2).
  int As_min_column_mode_bridge, v_min_mode_bridge, nu_1_mode_bridge;
  // Line 27: k1 to k5 of EN 1992-2, 7.2.
  double k_stress[5];
  // Line 28.
  double gamma_c_bridge[4], gamma_s_bridge[4];
  // Line 29: [0] pretensioned or unbonded, [1] post-tensioned bonded (5.10.9).
  double r_sup[2], r_inf[2];
  // Line 30: theta_0 = 1 / n (5.2).
  double theta_0_denominator;
} NAD_EC2_PARAM;

enum {
  NAD_EC2_LAYOUT = 18,  // layout version written
  NAD_EC2_VALUE_COUNT = 157,
};

// One value of the section. A value "not set" in a column keeps what the
// block holds when that column is applied.
enum NAD_EC2_FIELD_FLAGS {
  NAD_EC2_SKIPPED_IN_12 = 1,  // layout 12 holds a word there that is not read
  NAD_EC2_NOT_COMPARED = 2,   // neither compared nor copied (ndp_4_4, ndp_9_3)
  NAD_EC2_STANDARD_UNSET = 4,
  NAD_EC2_OTHER_UNSET = 8,
};

typedef struct NAD_EC2_FIELD {
  int line, pos;
  const char* ndp_name;    // name by place: "ndp_1_1", or the group name "cover_min[0]"
  const char* field_name;  // the record field: "As_min_beam_mode", "c_min_dur[0]"
  int is_int;
  size_t offset;       // of the value inside NAD_EC2_PARAM
  double standard;     // NAD_EC2_Defaults
  double other_kinds;  // NAD_EC2_Defaults_By_Kind for kinds other than 4 and 21
  int from_version;    // first layout version whose files hold the value
  int flags;
} NAD_EC2_FIELD;

// The table of the section values in file order (NAD_EC2_VALUE_COUNT rows;
// the version number of line 8 is not a row).
const NAD_EC2_FIELD* NAD_EC2_Fields(int* count);
// The row of a value by either of its names; null when there is none.
const NAD_EC2_FIELD* NAD_EC2_Find_Field(const char* name);
// The value of a row in a block as a double (an int value converted).
double NAD_EC2_Get(const NAD_EC2_PARAM* block, const NAD_EC2_FIELD* field);
void NAD_EC2_Put(NAD_EC2_PARAM* block, const NAD_EC2_FIELD* field, double value);

void NAD_EC2_Defaults(NAD_EC2_PARAM* block);
void NAD_EC2_Defaults_By_Kind(int kind, NAD_EC2_PARAM* block);
// The EN 1992 values of the shipped annex "Deutschland".
void NAD_EC2_Germany_Values(NAD_EC2_PARAM* block);
// 1 when written, 0 for a missing stream or block or a failed write.
int NAD_EC2_Write(FILE* stream, const NAD_EC2_PARAM* block);
// Reads the section of any layout version from the current position (after
// the tag line). 1 when the whole section was read; a missing or bad value
// ends the read with 0, the values read so far and the standard values of
// the rest staying, version 0.
int NAD_EC2_Read(FILE* stream, NAD_EC2_PARAM* block);
NAD_EC2_PARAM* NAD_EC2_Set_Mode(NAD_EC2_PARAM* block, int mode);
int NAD_EC2_Differs(const NAD_EC2_PARAM* a, const NAD_EC2_PARAM* b);
void NAD_EC2_Copy(NAD_EC2_PARAM* target, const NAD_EC2_PARAM* source);
int NAD_EC2_Check(NAD_EC2_PARAM* block, int repair);
