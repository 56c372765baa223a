// The design of one fastener inside the fastener check.
#include "bramid_2_data.h"
#include "check_fasteners.h"

namespace {

double row_tolerance(void*, const VM_POSITION& position) {
  return position.maske != nullptr ? position.maske->d : 0.0;
}

// The calculation record of the position: the fastener of its mask.
int design(void*, const VM_POSITION& position, double, double, int anzahl, int, double k_mod, VM_CALC_PARAM* p,
           Erg_Verbindungsmittel*) {
  const VM_DATA_MASKE* k = position.maske;
  if (k == nullptr) return -1;
  p->type = k->vm_typ;
  p->row = k->vm_index;
  p->bolt_index = k->bolzen_index;
  p->predrilled = k->vorgebohrt;
  p->fitted_bolt = k->passbolzen;
  p->d = k->d;
  p->n_shear = k->schnittig;
  p->n_fasteners = anzahl;
  p->k_mod_given = k_mod;
  p->compute_k_mod = 0;
  // No design driver is linked to the check: without a computed capacity
  // the fastener cannot be verified.
  return -1;
}

}  // namespace

int BRAMID_2_DATA::cal_nw_verbindungsmittel() {
  VM_CHECK_DESIGN d;
  d.row_tolerance = row_tolerance;
  d.design = design;
  return Fastener_Check_Run(this, d);
}
