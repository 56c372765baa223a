/*
 * Gives the one global data object its start values and, in a separate step, fetches the annex
 * pointers.
 */
#include "bramid_2_data.h"

#include "nad_record.h"

BRAMID_2_DATA::BRAMID_2_DATA()
    : QObject(nullptr),
      results_current(0),
      sum_last(0),
      check_count(0),
      max_utilisation(0.0),
      vorlage_winkel(0.0),
      vorlage(0),
      cal_auto(0),
      nk_sni(3),
      masstab_optimal(0),
      import_mat(0),
      import_geo(0),
      slider_sh(0),
      slider_mh(0),
      option(1),
      skizze_snidef(0),
      sni_alle(0),
      koor_vm(0),
      nw_vm_ausfuhrlich(1),
      input{},
      calc_param{} {
  // The body runs after input{} has initialised the record, so this mode stays.
  input.berechnungsmodus = BERECHNUNG_EINZEL_VM;
}

BRAMID_2_DATA::~BRAMID_2_DATA() = default;

// The constructor does not call this.
void BRAMID_2_DATA::refresh_nad_pointers() {
  Activ_NAD_EC5 = Get_NAD_EC5();
  Activ_NAD_EC3 = Get_NAD_EC3();
  Activ_NAD_EC9 = Get_NAD_EC9();
}

BRAMID_2_DATA bramid_2_data;
