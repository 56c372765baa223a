// Ring and shear-plate connectors (EN 1995-1-1, 8.9 and 8.10): the capacity
// of the connector itself; its bolt is designed by the dowel and plate
// kernels. d_c connector diameter, h_e embedment depth, d bolt diameter,
// t1/t2 member thicknesses (mm), rho characteristic density (kg/m³),
// alpha_rad the force-to-grain angle in radians, as every rule of the library
// takes it (vm_angles.h). Capacities in N per connector. Each
// kernel writes its factors into the result record when it is not null.
#pragma once

#include <cstdint>

#include "vm_records.h"

// k90 of rings and shear plates, 1.3 + 0.001 d_c (EN 1995-1-1, eq. (8.68)).
double Connector_K90(double d_c);
// k_alpha = 1 / (k90 sin² alpha + cos² alpha), eq. (8.66).
double Connector_Angle_Factor(double d_c, double alpha_rad);

// Ring connector A1 (type 25) between two timber members, eq. (8.61) to
// (8.66): k1 k3 k_alpha min(35 d_c^1.5, 31.5 d_c h_e); k3 = rho/350, at most
// 1.75 above 350 kg/m³.
double Ring_Connector_Lateral(double d_c, double h_e, double alpha_rad, double t1, double t2, double rho,
                              Erg_Verbindungsmittel* result);

// Shear plate B1 (type 31): k1 k3 k_alpha min(1.1 · 35 d_c^1.5, 31.5 d_c h_e),
// member 2 of thickness t2 required max(5 h_e, 24 mm).
double Shear_Plate_Lateral(double d_c, double h_e, double alpha_rad, double t2, double rho,
                           Erg_Verbindungsmittel* result);

// Toothed plates C1, C2, C5 (18 d_c^1.5) and C10, C11 (25 d_c^1.5) between
// two timber members, eq. (8.72) to (8.75), and with a metal plate as member
// 1 (t, rho: the timber member). 0 for any other type. k2 and a3t_min are
// reported, not applied.
double Toothed_Plate_Lateral(int32_t type, double d_c, double d, double h_e, double t1, double t2, double rho,
                             Erg_Verbindungsmittel* result);
double Toothed_Plate_Steel_Lateral(int32_t type, double d_c, double d, double h_e, double t, double rho,
                                   Erg_Verbindungsmittel* result);
