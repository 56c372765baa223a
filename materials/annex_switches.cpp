// Values of the active EN 1995 parameter block read by the material tables.
#include "annex_switches.h"

int Annex_k_mod_Mean_Switch() { return 0; }
int Annex_k_cr_Variant() { return 1; }
double Annex_k_cr_Solid() { return 0.67; }
double Annex_k_cr_Other() { return 1.0; }
