// Characteristic strengths and stiffness values of the member materials.
//
// Strengths and moduli come back in kN/m^2 (the value in N/mm^2 times 1000);
// Material_f_t90_k gives N/mm^2. Every output may be null and is then
// skipped; an output that is not written keeps the caller's value.
//
// Stress selector: 0 panel loaded as plate (perpendicular to its plane),
// along the face grain; 1 plate, across; 2 in-plane, along; 3 in-plane,
// across; 4 plate and 5 in-plane for the boards without a face grain; 6 and 8
// tension and compression parallel to the grain (second output f_t,0,k, third
// f_c,0,k); 7 and 9 perpendicular to it (second f_t,90,k, third f_c,90,k).
#pragma once

extern "C" {

// The strengths of a section, kN/m^2: f_m,k, the second and third value by
// the selector, f_v,k and f_c,90,k.
struct MATERIAL_STRENGTHS {
  double f_m_k, second, third, f_v_k, f_c_90_k;
};
// The strengths of the material for a section of sizes h and b in mm (h is
// the panel thickness) into *out (may be null); a value the material does
// not give is not written, so the caller presets what it reads. With a
// size_factor output the size factor applies where it holds (to f_m,k and a
// tension parallel to the grain) and is written there; without it no size
// factor is applied. Returns 1, also for panel thicknesses outside every
// band; 0 for a grade outside the code's list or a code without values.
int Material_Strengths(int code, int grade, int service_class, int selector, double h, double b,
                       MATERIAL_STRENGTHS* out, double* size_factor);
// E_mean, G_mean, E_05 and G_05 by stiffness selector; thickness in mm.
int Material_Moduli(int code, int grade, int selector, double thickness, double* E_mean, double* G_mean, double* E_05,
                    double* G_05);
int Material_E90_mean(int code, int grade, double* E_90_mean);
// f_c,90,k in kN/m^2, 0 when undefined; parallel: loading parallel to the
// panel plane where the material distinguishes it.
double Material_f_c90_k(int code, int grade, int service_class, int parallel);
// f_t,90,k in N/mm^2, 0 when undefined; flag: the edgewise value where the
// material distinguishes it.
double Material_f_t90_k(int code, int flag);
// The particle-board values of Material_Strengths for one board (grade 0..3 =
// P4..P7) and thickness; nothing is written for a grade, selector or
// thickness without values. Returns 1.
int Panel_Values_By_Thickness(int grade, int selector, double* f_m_k, double thickness, double* second, double* third,
                              double* f_v_k, double* f_c_90_k);

}  // extern "C"
