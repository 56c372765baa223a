// Bearing of a bolt in the hole of a metal plate (EN 1993-1-8, Table 3.4;
// EN 1999-1-1, Table 8.5), with the plate's distances at the minimum rows of
// Steel_Bolt_Min_Spacings: e1 = e2 = 1.2 d0, p1 = 2.2 d0, p2 = 2.4 d0.
// The plate of a steel-to-timber joint (EN 1995-1-1, 8.2.3) is checked by
// the steel and aluminium standards; EN 1995-1-1 gives no formula here.
#pragma once

#include <cstdint>

// k1 · alpha_b · x; k1 and alpha_b through the optional outputs.
double Hole_Bearing(double d, int32_t fitted, double x, double* k1, double* alpha_b);
// F_b,Rk = k1 · alpha_b · f_u · t · d.
double Hole_Bearing_Full(double d, double t, int32_t fitted, double f_u, double unused_1, double unused_2, double* k1,
                         double* alpha_b);
// alpha_b = min(p1/(3 d0) - 1/4, e1/(3 d0)).
double Hole_Bearing_alpha_b(double d, int32_t fitted);
// min(1.4 p2/d0 - 1.7, 2.5).
double Hole_Bearing_k1(double d, int32_t fitted);
