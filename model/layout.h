// Fastener layout of the connection mode as plain geometry: the points of a
// grid and of a circle around the node, and the driving side of a fastener.
// The data object's slot cal_Koordinaten_vm puts them together.
#pragma once

#include <QPointF>

// Shear of a diamond grid (arrangement 2): each row moves by dy / tan(alfa_sh
// - alfa_mh) along the grid, so that the columns follow the middle member.
// 0 for the other arrangements, for a single row and for members within 1
// degree of parallel (or anti-parallel, where the shear would run off to
// infinity).
double Diamond_Shear(int anordnung, int rows, double dy, double alfa_sh, double alfa_mh);

// Grid point of column c and row r, before the grid's rotation: columns at
// the spacing dx centred on the node, rows at dy from the top row down, each
// row moved by `shear`.
QPointF Grid_Point(int rows, int cols, double dx, double dy, double shear, int c, int r);

// Point i of n on a circle of radius r around the node, the first at the
// angle alfa0 (degrees), the others at equal angles counter-clockwise.
QPointF Circle_Point(double r, double alfa0_deg, int i, int n);

// Number of fasteners that an arrangement asks for: rows times columns of a
// grid (arrangements 0 to 2), the positions of circle 1 (3), of both circles
// (4); 0 for any other arrangement. A negative count asks for none; a count
// beyond int is held at its largest value.
int Requested_Fasteners(int anordnung, int zeilen, int spalten, int n_r1, int n_r2);

// Groups of the arrangement.
enum { LAYOUT_GRID = 0, LAYOUT_CIRCLE_1 = 1, LAYOUT_CIRCLE_2 = 2 };

// Driving side of a kept fastener: 0 none or both sides, 1 driven from the
// side member, 2 from the middle member; vm_seitig of the mask: 0 alternately,
// 1 both sides, 2 from side 1, 3 from side 2. *alternate is the side sign of
// the alternation (1: side 1 next); it changes sign each time the
// alternation hands out a side.
int Driving_Side(int vm_typ, int vm_seitig, int group, int* alternate);
