// The few values of the active EN 1995 parameter block that the material
// tables read.
#pragma once

// Load-duration class short/very short takes the mean of the k_mod values of
// short and very short (non-zero) or those of short (0).
int Annex_k_mod_Mean_Switch();
// k_cr variant: 2 the national values, any other the EC values.
int Annex_k_cr_Variant();
// k_cr of solid timber and glued laminated timber, and of other materials,
// in the EC variant.
double Annex_k_cr_Solid();
double Annex_k_cr_Other();
