// Bearing of a bolt in the hole of a metal plate (EN 1993-1-8, Table 3.4;
// EN 1999-1-1, Table 8.5): F_b,Rk = k1 alpha_b d f_u t, k1 from the edge
// distance e2 and the spacing p2 across the force, alpha_b from the end
// distance e1 and the spacing p1 along it. Where the arrangement is not
// known (one fastener, the capacity table), the plate's distances are its
// least ones (EN 1999-1-1, Table 8.2; the minimum rows of
// Steel_Bolt_Min_Spacings): e1 = e2 = 1.2 d0, p1 = 2.2 d0, p2 = 2.4 d0.
// The plate of a steel-to-timber joint (EN 1995-1-1, 8.2.3) is checked by
// the steel and aluminium standards; EN 1995-1-1 gives no formula here.
#pragma once

#include <cstdint>

// k1 · alpha_b · x at the least distances; k1 and alpha_b through the
// optional outputs.
double Hole_Bearing(double d, int32_t fitted, double x, double* k1, double* alpha_b);
// F_b,Rk = k1 · alpha_b · f_u · t · d at the least distances.
double Hole_Bearing_Full(double d, double t, int32_t fitted, double f_u, double unused_1, double unused_2, double* k1,
                         double* alpha_b);
// alpha_b = min(p1/(3 d0) - 1/4, e1/(3 d0)) at the least distances.
double Hole_Bearing_alpha_b(double d, int32_t fitted);
// min(1.4 p2/d0 - 1.7, 2.5) at the least distances.
double Hole_Bearing_k1(double d, int32_t fitted);

// The factors of the tables at given distances (mm; a spacing without a
// neighbour is infinite and bounds nothing), d0 the hole, r = f_ub / f_u of
// the fastener's and the plate's steel or alloy. Both tables alike:
// k1 from c·x/d0 (2.8 e2/d0 at an edge, 1.4 p2/d0 inside): c·x/d0 - 1.7, at
// most 2.5.
double Bearing_k1(double c_times_ratio);
// k1 of an edge fastener, 2.8 e2/d0 - 1.7, and of an inner one, 1.4 p2/d0 -
// 1.7, each at most 2.5.
double Bearing_k1_edge(double e2, double d0);
double Bearing_k1_inner(double p2, double d0);
// alpha_b of an end fastener, min(e1/(3 d0); f_ub/f_u; 1.0), and of an inner
// one, min(p1/(3 d0) - 1/4; f_ub/f_u; 1.0).
double Bearing_alpha_end(double e1, double d0, double r);
double Bearing_alpha_inner(double p1, double d0, double r);
// F_b,Rk = k1 alpha_b d f_u t (N); 0 where k1 or alpha_b is not above 0.
double Bearing_Resistance(double k1, double alpha_b, double d, double f_u, double t);

// The distances of the holes of an arrangement in a plate (mm): the end and
// edge distances e1, e2 and the spacings p1 along and p2 across the force,
// the least of the arrangement (infinite without a neighbour).
struct HOLE_DISTANCES {
  double e1, e2, p1, p2;
};
// k1 and alpha_b of a fastener at the least place of the arrangement, the
// smaller of an edge and an inner fastener's k1 and of an end and an inner
// fastener's alpha_b (on the safe side where its place is not known).
void Hole_Bearing_Least_Place(const HOLE_DISTANCES& a, double d0, double r, double* k1, double* alpha_b);
