// Values of the active EN 1995 parameter block read by the material tables.
#include "annex_switches.h"

#include "nad_ec5.h"
#include "nad_record.h"

namespace {

// The active block; the accessor starts the annex store the first time.
const NAD_EC5_PARAM* active() {
  if (!Activ_NAD_EC5) Activ_NAD_EC5 = Get_NAD_EC5();
  return Activ_NAD_EC5;
}

}  // namespace

int Annex_k_mod_Mean_Switch() { return active()->kled_short_mean; }
int Annex_k_cr_Variant() { return active()->k_cr_variant; }
double Annex_k_cr_Solid() { return active()->k_cr_solid_glulam; }
double Annex_k_cr_Other() { return active()->k_cr_other; }
