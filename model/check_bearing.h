// Bearing of the fasteners in a steel or aluminium plate of the joint:
// EN 1993-1-8, Table 3.4 (and the same rules for aluminium plates),
// F_b,Rd = k1·αb·d·f_u·t / γM2 for end or edge fasteners and for inner ones.
#pragma once

struct BEARING_FACTORS {
  double alpha_end = 0.0, alpha_inner = 0.0;  // αb
  double k1_end = 0.0, k1_inner = 0.0;        // k1
  double F_end = 0.0, F_inner = 0.0;          // F_b before the partial factor (N)
};

// The bolts in a plate: d the fastener diameter, d0 the hole diameter, t the
// plate thickness (mm), f_u of the plate and f_ub of the fastener (N/mm²),
// the end and edge distances e1, e2 and the spacings p1, p2 (mm); steel: 1
// when the joint has a steel plate (k1 of an end fastener also bounded by
// 1.4·p2/d0 - 1.7), 0 for an aluminium plate.
struct BEARING_CASE {
  double d, d0, t;
  double f_u, f_ub;
  double e1, e2, p1, p2;
  int steel;
};
void Bearing_Resistances(const BEARING_CASE& b, BEARING_FACTORS* out);

// End (1) or inner (0) class of the n fasteners of a grid from each
// fastener's own column and row: a fastener in the first or last occupied
// column, or at the top or bottom of its own column, is an end or edge
// fastener.
void Bearing_Grid_Classes(const int* column, const int* row, int n, int* end);

// Spacings of fasteners on circles for their bearing (mm): along the force
// p1, the distance 2 r sin(π/n) between neighbouring places, along which
// the force of the group's moment runs; across it p2, the distance from
// that chord to the next line of places parallel to it, r (cos(π/n) -
// cos(3π/n)). Of two circles (n2 places on r2) the smaller of each, p2 also
// at most the distance |r1 - r2| between the circles. A circle of one place
// gives no p1, one of fewer than three places no p2: a spacing without
// neighbours is infinite and bounds nothing.
struct CIRCLE_SPACINGS {
  double p1, p2;
};
CIRCLE_SPACINGS Circle_Bearing_Spacings(int n1, double r1, int n2, double r2);
