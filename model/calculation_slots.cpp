// Slots of the data object that start a calculation: the resistance of one
// fastener (mode 0 and the fastener dialog) and the preparation of the
// connection check.
#include "bramid_2_data.h"
#include "calc_param.h"
#include "vm_driver.h"

int BRAMID_2_DATA::cal_nachweise(Erg_Verbindungsmittel* ret, VM_DATA_MASKE* vm_maske, int nachweis_cal) {
  switch (input.berechnungsmodus) {
    case BERECHNUNG_EINZEL_VM: {
      if (!vm_maske || !ret) return 0;
      VM_CALC_PARAM record;
      fill_calc_param_inline(&record, this, vm_maske, 0, input.schnittig);
      const int code = Design_Fastener(record, ret);
      results_current = 1;
      return code;
    }
    case BERECHNUNG_TABELLE:
      return 0;  // the capacity table is computed while the print list is written
    case BERECHNUNG_ANSCHLUSS:
      return cal_nachweise_anschluss(nachweis_cal);
    default:
      return 0;
  }
}

int BRAMID_2_DATA::cal_nachweise_vm_maske(Erg_Verbindungsmittel* vm_erg, VM_DATA_MASKE* vm_maske, int switch_holz,
                                          int schnittig) {
  if (!vm_erg || !vm_maske) return 0;
  VM_CALC_PARAM record;
  fill_calc_param_inline(&record, this, vm_maske, switch_holz, schnittig);
  const int code = Design_Fastener(record, vm_erg);
  results_current = 1;
  return code;
}

int BRAMID_2_DATA::check_nachweise(int show_message) {
  cal_Koordinaten_vm();
  return check_nachweise_prepared(show_message);
}
