// Withdrawal parameter f_ax,k and head pull-through parameter f_head,k
// (N/mm²) of every fastener family: nails, staples and wood screws by the
// load classes of the German annex (proportional to rho_k², rho_k counted up
// to 500 kg/m³), the SPAX and ASSY families by their approvals
// (ETA-12/0114, ETA-11/0190); washer areas and a penetration-ratio factor.
//
// rho in kg/m³, d, d1 (core), d_h (head), t (member under the head) in mm;
// kind is the MATERIAL_TYPE of the member under the head; d_washer -1 when
// no washer is used.
//
// Clauses: EN 1995-1-1, 8.3.2 (axially loaded nails: f_ax,k and f_head,k),
// 8.4 (staples), 8.7.2 (axially loaded screws) and 8.5.2 (washers), with the
// parameters of the German annex DIN EN 1995-1-1/NA, NCI to 8.3.2 and 8.7.2.
#pragma once

#include <cstdint>

// Withdrawal of nails (0), staples (1) and special nails (16..24, 34..42).
long double Nail_Withdrawal_Parameter(int32_t type, double moisture, int32_t predrilled, int32_t predrilled_core,
                                      double rho);
// Head pull-through of nails, staples and special nails; 2/3 when the timber
// was at fibre saturation when driven.
long double Nail_Head_Parameter(int32_t type, int32_t fibre_saturated, double rho);
// Withdrawal of wood screws (2..10), SPAX (11..13, 44) and ASSY (14, 15, 43);
// 0 while the national rules are off. The two ints have no effect.
long double Screw_Withdrawal_Parameter(int32_t type, int32_t unused_1, int32_t unused_2, double rho, double d);
// Head pull-through of wood screws and SPAX 11..13; washer: a washer larger
// than the head is used. 0 while the national rules are off.
long double Screw_Head_Parameter(int32_t type, int32_t kind, double rho, double t, double d_h, int32_t washer);
// The approval columns by diameter alone.
long double Assy_Withdrawal_Parameter(double d);
long double Spax_Withdrawal_Parameter(double d);
// Head pull-through of ASSY screws (with and without washer argument).
long double Assy_Head_Parameter(double d_h, double d_washer, double d1, double t, int32_t kind);
long double Assy_Head_Parameter_Nominal(double d_h, double d, double t, int32_t kind);
// Head pull-through of SPAX screws including the user-defined type 44;
// head_variant is the head kind of the user screw.
long double Spax_Head_Parameter(int32_t type, int32_t head_variant, double d_h, double d1, double d_washer, double t,
                                int32_t kind);
long double Spax_Head_Parameter_Flag(int32_t type, int32_t head_variant, double d_h, double d1, int32_t washer,
                                     double t, int32_t kind);
// The bearing area of a washer of outer diameter D round a bolt of d in a
// hole of d + 1 mm: pi/4 (D² - (d + 1)²), and 0 where the washer is no wider
// than the hole (D = -1: no washer).
long double Washer_Area(double d, double D);
// The same with D = min(4 d, 12 t_plate); the two ints have no effect.
long double Washer_Area_Limited(double d, int32_t unused_1, int32_t unused_2, double t_plate);
// 3 pi/4 (D² - (d + 2)²).
long double Washer_Bearing_Area(double d, double D);
// A factor between 0 and 1 of the ratio l/d (variant 0 or 1).
long double Penetration_Ratio_Factor(double d, double l, int32_t variant);
