// Crack factor k_cr of the shear check (EN 1995-1-1, 6.1.7 (2)) from the
// active national annex.
#include "crack_factor.h"

#include "bramid_2_data.h"
#include "holzgueten.h"
#include "nad_record.h"
#include "numeric.h"

CRACK_FACTOR Crack_Factor_Rule(const NAD_EC5_PARAM& annex, int kind, double f_v_k) {
  CRACK_FACTOR c;
  c.k_cr = annex.k_cr_other;
  if (annex.k_cr_variant != 2) {
    // Fixed values: one for solid timber and glued laminated timber.
    if (!Is_Solid_Timber(kind) && !Is_Glulam(kind)) return c;
    c.k_cr = annex.k_cr_solid_glulam;
    c.rule = CRACK_FIXED;
    return c;
  }
  // National rule: k_cr = 2.0 / f_v,k (solid timber), 2.5 / f_v,k (glued
  // laminated timber), 1.0 for laminated beech GL75. A material without a
  // shear strength keeps the general factor.
  if (kind == MAT_BAUBUCHE_GL75) {
    c.k_cr = 1.0;
    c.rule = CRACK_NATIONAL_FIXED;
    return c;
  }
  double numerator;
  if (Is_Solid_Timber(kind))
    numerator = 2.0;
  else if (Is_Glulam(kind))
    numerator = 2.5;
  else
    return c;
  if (!(f_v_k > 0.0)) return c;
  c.k_cr = numerator / f_v_k;
  c.numerator = numerator;
  c.rule = CRACK_NATIONAL_BY_STRENGTH;
  return c;
}

CRACK_FACTOR BRAMID_2_DATA::crack_factor(int kind, double f_v_k) const {
  const NAD_EC5_PARAM* b = Activ_NAD_EC5 ? Activ_NAD_EC5 : Get_NAD_EC5();
  return Crack_Factor_Rule(*b, kind, f_v_k);
}

MEMBER_SECTION* BRAMID_2_DATA::set_crack_factor(MEMBER_SECTION* record) {
  if (!record) return nullptr;
  Set_Bit(1, &record->flags, 26);  // the crack factors are given
  const CRACK_FACTOR c = crack_factor(record->kind, record->f_v_k);
  record->k_cr_1 = record->k_cr_2 = c.k_cr;
  return c.rule == CRACK_GENERAL ? nullptr : record;
}
