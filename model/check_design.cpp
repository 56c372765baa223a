// The design of one fastener inside the fastener check: the calculation
// record of the position's fastener for the force direction of the load
// combination, then the design driver.
#include "bramid_2_data.h"
#include "calc_param.h"
#include "check_fasteners.h"
#include "vm_driver.h"

namespace {

// Driven from the middle member in single shear: the members change places
// in the calculation record.
int swapped(const BRAMID_2_DATA* data, const VM_POSITION& position) {
  return position.seite == 2 && data->input.schnittig == 1 ? 1 : 0;
}

double row_tolerance(void* context, const VM_POSITION& position) {
  auto* data = static_cast<BRAMID_2_DATA*>(context);
  if (position.maske == nullptr) return 0.0;
  VM_CALC_PARAM record{};
  if (!fill_calc_param_2(&record, data, position.maske, 0.0, 0.0, swapped(data, position), position.maske->schnittig))
    return 0.0;
  return record.d;
}

int design(void* context, const VM_POSITION& position, double alfa_1, double winkel, int, int, double k_mod,
           VM_CALC_PARAM* record, Erg_Verbindungsmittel* erg) {
  auto* data = static_cast<BRAMID_2_DATA*>(context);
  if (position.maske == nullptr) return -1;
  // alfa_1: the force to the side member's grain; winkel: to the middle
  // member's grain. Both follow their members when these change places.
  if (!fill_calc_param_2(record, data, position.maske, alfa_1, winkel, swapped(data, position),
                         position.maske->schnittig))
    return -1;
  record->k_mod_given = k_mod;
  record->compute_k_mod = 0;
  return Design_Fastener(*record, erg);
}

}  // namespace

int BRAMID_2_DATA::cal_nw_verbindungsmittel() {
  VM_CHECK_DESIGN d;
  d.context = this;
  d.row_tolerance = row_tolerance;
  d.design = design;
  return Fastener_Check_Run(this, d);
}
