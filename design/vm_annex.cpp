// The annex blocks of the design library: gamma_M of EN 1995-1-1, 2.4.1.
#include "vm_annex.h"

// A null from the accessor leaves the pointer null, so the next call asks again.
const NAD_EC5_PARAM* Vm_Ec5(void) {
  if (Activ_NAD_EC5 == nullptr) Activ_NAD_EC5 = Get_NAD_EC5();
  return Activ_NAD_EC5;
}

const NAD_EC3_PARAM* Vm_Ec3(void) {
  if (Activ_NAD_EC3 == nullptr) Activ_NAD_EC3 = Get_NAD_EC3();
  return Activ_NAD_EC3;
}

const NAD_EC9_PARAM* Vm_Ec9(void) {
  if (Activ_NAD_EC9 == nullptr) Activ_NAD_EC9 = Get_NAD_EC9();
  return Activ_NAD_EC9;
}

// A null block counts as national rules off; otherwise 1 for nonzero national_mode.
int Vm_National_Rules(void) {
  const NAD_EC5_PARAM* ec5 = Vm_Ec5();
  return ec5 != nullptr && ec5->national_mode != 0 ? 1 : 0;
}
