// A design for the tests of the fastener check: every fastener has the
// capacity F_Rd = 10 kN (F_Rk = 13 kN) in every direction, in rows of one
// (no row tolerance) with n_ef = 1 (a type without effective number).
#pragma once

#include "check_fasteners.h"

inline double No_Rows(void*, const VM_POSITION&) { return 0.0; }

inline VM_LOAD_DESIGN Ten_kN(void*, const VM_POSITION&, double, double, double, const VM_CALC_PARAM** record) {
  static VM_CALC_PARAM param;
  param = VM_CALC_PARAM{};
  param.type = -1;
  param.n_shear = 1;
  *record = &param;
  VM_LOAD_DESIGN d;
  d.F_Rd = 10000.0;
  d.F_Rk = 13000.0;
  return d;
}

inline VM_CHECK_DESIGN Ten_kN_Design() { return VM_CHECK_DESIGN{nullptr, No_Rows, Ten_kN}; }
