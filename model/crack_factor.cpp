// Crack factor k_cr of the shear check (EN 1995-1-1, 6.1.7 (2)) from the
// active national annex.
#include "bramid_2_data.h"
#include "nad_record.h"
#include "numeric.h"

MEMBER_SECTION* BRAMID_2_DATA::set_crack_factor(MEMBER_SECTION* record) {
  if (!record) return nullptr;
  const NAD_EC5_PARAM* b = Activ_NAD_EC5 ? Activ_NAD_EC5 : Get_NAD_EC5();
  Set_Bit(1, &record->flags, 26);  // the crack factors are given
  record->k_cr_1 = record->k_cr_2 = b->k_cr_other;
  const int kind = record->kind;
  if (b->k_cr_variant != 2) {
    // Fixed values: one for solid timber and glued laminated timber.
    if (!Is_Solid_Timber(kind) && !Is_Glulam(kind)) return nullptr;
    record->k_cr_1 = record->k_cr_2 = b->k_cr_solid_glulam;
    return record;
  }
  // National rule: k_cr = 2.0 / f_v,k (solid timber), 2.5 / f_v,k (glued
  // laminated timber), 1.0 for laminated beech GL75. A record without a shear strength
  // keeps the general factor.
  double k;
  if (Is_Solid_Timber(kind)) {
    k = 2.0;
  } else if (kind == MAT_BAUBUCHE_GL75) {
    record->k_cr_1 = record->k_cr_2 = 1.0;
    return record;
  } else if (Is_Glulam(kind)) {
    k = 2.5;
  } else {
    return nullptr;
  }
  if (!(record->f_v_k > 0.0)) return nullptr;
  record->k_cr_1 = record->k_cr_2 = k / record->f_v_k;
  return record;
}
