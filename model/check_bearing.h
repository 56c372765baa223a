// Bearing of the fasteners in a steel or aluminium plate of the joint:
// EN 1993-1-8, Table 3.4 (and the same rules for aluminium plates),
// F_b,Rd = k1·αb·d·f_u·t / γM2 for end or edge fasteners and for inner ones.
#pragma once

#include "bramid_2_input.h"
#include "vm_records.h"

class BRAMID_2_DATA;
struct LOCHLEIBUNG_MASSGEBEND;

// Whether the connection checks the bearing of its plate: a steel or
// aluminium side member always, a metal middle member with the member
// checks. The window's result list and the print list both ask this.
bool Bearing_Check_Applies(const BRAMID_2_INPUT& in);

// f_ub of the SPAX and ASSY screws in the bearing of a plate (N/mm²): their
// approvals give their yield moments, no steel strength of the design.
inline constexpr double kApprovedScrewBearingSteel = 500.0;

struct BEARING_FACTORS {
  double alpha_end = 0.0, alpha_inner = 0.0;  // αb
  double k1_end = 0.0, k1_inner = 0.0;        // k1
  double F_end = 0.0, F_inner = 0.0;          // F_b before the partial factor (N)
};

// The bolts in a plate: d the fastener diameter, d0 the hole diameter, t the
// plate thickness (mm), f_u of the plate and f_ub of the fastener (N/mm²),
// the end and edge distances e1, e2 and the spacings p1, p2 (mm) along and
// across the force, infinite where there is no neighbour (it bounds
// nothing then); steel: 1 when the joint has a steel plate (k1 of an edge
// fastener also bounded by 1.4·p2/d0 - 1.7), 0 for an aluminium plate.
struct BEARING_CASE {
  double d, d0, t;
  double f_u, f_ub;
  double e1, e2, p1, p2;
  int steel;
};
void Bearing_Resistances(const BEARING_CASE& b, BEARING_FACTORS* out);

// The place of a fastener in its plate for the bearing of its force, as
// EN 1993-1-8, Table 3.4 distinguishes them: along the force an end fastener
// (no fastener ahead of it in its line towards the plate's end: αb from e1)
// or an inner one (p1 ahead: αb from p1); across the force an edge fastener
// (in an outer line: k1 from e2, and from p2 where there are lines across)
// or an inner one (lines on both sides: k1 from p2). Where a force runs
// along no line of fasteners (moments, circles) the place is not known
// (BEARING_OBLIQUE): the smaller of both places. Along no line of a grid, a
// fastener with fasteners ahead of it along both lines is still an inner
// one along the force (the smaller αb of both lines), and one with
// fasteners on all four sides an inner one across it.
enum BEARING_PLACE_CLASS { BEARING_INNER = 0, BEARING_END = 1, BEARING_OBLIQUE = 2 };
struct BEARING_PLACE {
  int along = BEARING_OBLIQUE;   // αb
  int across = BEARING_OBLIQUE;  // k1
  int line = -1;                 // the force runs along 0 the rows, 1 the columns, -1 neither
};

// A force runs along a line when its direction is less than 1° off it.
constexpr double kBearingOffLine = 0.017452406437283512;  // sin 1°

// Neighbour bits of a grid fastener: another fastener further on in its own
// row (towards the next or the previous column) or in its own column
// (towards the next or the previous row).
enum {
  BEARING_ROW_PLUS = 1,
  BEARING_ROW_MINUS = 2,
  BEARING_COLUMN_PLUS = 4,
  BEARING_COLUMN_MINUS = 8,
};
// The bits of the n fasteners of a grid from each fastener's column and row.
void Bearing_Grid_Neighbours(const int* column, const int* row, int n, int* bits);

// The place of a fastener with the neighbour bits for a force on the plate
// in the direction (ux, uy), with row and column the unit vectors of the
// grid's rows (towards the next column) and columns (towards the next row);
// no direction (a zero force): along neither.
BEARING_PLACE Bearing_Place(double ux, double uy, const double row[2], const double column[2], int bits);

// What the place of a fastener takes from the direction of its force: the
// line it runs along (0 the rows, 1 the columns, -1 neither) and the
// neighbour bits that lie ahead of the fastener (one bit along a line, one
// of each line along neither); ahead 0: the place is not known (no
// direction, or lines that do not span the plane). A place depends on the
// direction only through this class: the check works the places out once
// per arrangement and class (Bearing_Place_Of), not per combination.
struct BEARING_DIRECTION {
  int line = -1;
  int ahead = 0;
};
BEARING_DIRECTION Bearing_Direction(double ux, double uy, const double row[2], const double column[2]);
// The place of a fastener with the neighbour bits for a force of the class.
BEARING_PLACE Bearing_Place_Of(const BEARING_DIRECTION& direction, int bits);

// αb and k1 at a place, from the factors of a force along the rows and of a
// force along the columns (the same on circles); along neither line: an
// inner place the smaller of both lines' inner values, a place not known
// the smallest of all.
void Bearing_Place_Factors(const BEARING_PLACE& place, const BEARING_FACTORS& rows, const BEARING_FACTORS& columns,
                           double* alpha_b, double* k1);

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

// The distances of the arrangement in its metal plate that the bearing of
// the holes takes (mm), into m's e1, e2 (both the smallest distance of a hole
// to the plate's outline, rand_vm and rand_seite naming where: on the safe
// side for every hole), p1, p2 (along and across a force along the grid's
// rows; on circles their own spacings), p1_2, p2_2 (along the columns), a
// spacing without neighbours infinite; and for a grid whose positions it can
// place its lines (linien, zeile, spalte) and the neighbour bits of each
// fastener (nachbarn). One computation for the bearing check and for the
// bound of a fastener beside an aluminium plate.
void Bearing_Arrangement_Distances(BRAMID_2_DATA* data, LOCHLEIBUNG_MASSGEBEND* m);

// The distances that the fastener's bound beside an aluminium plate takes
// in the connection (EN 1999-1-1, Table 8.5): e1, e2 and the least of the
// arrangement's spacings along (p1, p1_2) and across (p2, p2_2) a force of
// either line, the least place of the arrangement (on the safe side where
// the bearing check knows two places, as its "min" place). Known only where
// a member is an aluminium plate.
PLATE_DISTANCES Arrangement_Plate_Distances(BRAMID_2_DATA* data);

// The acute angle δ between a grid's rows and its columns (degrees): 90 for a
// rectangular grid, the angle between the members for a diamond grid whose
// rows are sheared (Diamond_Shear); across its columns the next column lies
// a1 |sin δ| away.
double Grid_Lines_Angle(const BRAMID_2_INPUT& in);
