// The crack factor k_cr of a timber member's shear stress (EN 1995-1-1,
// 6.1.7(2)) as the active national annex gives it, and where it comes from.
#pragma once

#include "nad_ec5.h"

enum CRACK_FACTOR_RULE {
  CRACK_GENERAL = 0,               // the annex's value of other materials
  CRACK_FIXED = 1,                 // the annex's fixed value of solid timber and glulam
  CRACK_NATIONAL_BY_STRENGTH = 2,  // German annex: k_cr = numerator / f_v,k
  CRACK_NATIONAL_FIXED = 3,        // German annex: laminated beech GL75, 1.0
};

struct CRACK_FACTOR {
  double k_cr = 1.0;
  int rule = CRACK_GENERAL;
  double numerator = 0.0;  // 2.0 (solid timber) or 2.5 (glulam) by strength
};

// k_cr of a member of the MATERIAL_TYPE kind with the characteristic shear
// strength f_v_k (N/mm²) under the annex: its rule switch 2 the German
// rule (2.0 / f_v,k for solid timber, 2.5 / f_v,k for glulam, 1.0 for
// laminated beech GL75), else its fixed value of solid timber and glulam;
// every other material, and one without a shear strength, the general value.
CRACK_FACTOR Crack_Factor_Rule(const NAD_EC5_PARAM& annex, int kind, double f_v_k);
