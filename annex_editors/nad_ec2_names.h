// The EN 1992 values that the annex editors and reports need beyond the
// fields the block names: eight parameters that the annex file names only by
// their place (ndp_<line>_<pos>). This is the one table that says which place
// holds which of them; the sheet and the report both look values up here.
#pragma once

#include "nad_ec2.h"

// The row of a value by its name in the editors (alpha_ct, gamma_c_sls,
// gamma_s_sls, k_p, cot_theta_fz, cot_theta_fd, gamma_F_fat,
// k1_bar_spacing), or by either name the block knows (NAD_EC2_Find_Field);
// null when there is none.
const NAD_EC2_FIELD* NAD_EC2_Editor_Field(const char* name);
// Address of a double value of the block by such a name; null when the name
// is unknown or names an int.
double* NAD_EC2_Editor_Value(NAD_EC2_PARAM* block, const char* name);
const double* NAD_EC2_Editor_Value(const NAD_EC2_PARAM* block, const char* name);
