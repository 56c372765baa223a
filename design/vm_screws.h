// Lateral kernels of the simplified method of the German annex for screws:
// wood screws (types 2..10) and the self-tapping SPAX (11..13, 44) and ASSY
// (14, 15, 43) families. Each returns the characteristic lateral capacity of
// one screw and one shear plane in N,
// k sqrt(2 beta/(1+beta)) sqrt(2 M_y f_h,1 d), and writes F_v_Rk,
// red_factor, beta, f_u_k, M_y_Rk, f_h1_k and f_h2_k of the result record
// when it is not null.
//
// d, l, t in mm; densities kg/m³; alpha_1, alpha_2 force-to-grain angles in
// RADIANS; screw_angle the insertion angle in degrees; law_1, law_2 the free
// embedment laws (may be null).
#pragma once

#include <cstdint>

#include "vm_records.h"

long double Wood_Screw_Lateral(int32_t shear_planes, double d, double l, double f_u, int32_t predrilled, double t1,
                               double t2, double rho1, double rho2, double alpha_1, double alpha_2, int32_t kind1,
                               int32_t kind2, int32_t grade1, int32_t grade2, const EMBEDMENT_LAW* law_1,
                               const EMBEDMENT_LAW* law_2, Erg_Verbindungsmittel* result);

// M_y of the approvals (SPAX 90 d^2.6, stainless 60 d^2.6; the ASSY tables);
// f_u_k is reported as 400 N/mm² whatever was entered.
long double Self_Tapping_Screw_Lateral(int32_t shear_planes, int32_t type, double d, double l, double screw_angle,
                                       int32_t predrilled, int32_t stainless, double t1, double t2, double rho1,
                                       double rho2, double alpha_1, double alpha_2, int32_t kind1, int32_t kind2,
                                       int32_t grade1, int32_t grade2, const EMBEDMENT_LAW* law_1,
                                       const EMBEDMENT_LAW* law_2, Erg_Verbindungsmittel* result);

// Partial factor of the lateral part: 1.0 in the design-value method
// (method 2), else gamma_M of connections of the active annex.
long double Lateral_Gamma_M(int32_t method);
