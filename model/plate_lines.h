// A plate's holes in the lines of their arrangement, read from the holes
// that stand. The bearing of a hole (EN 1993-1-8, Table 3.4; EN 1999-1-1,
// Table 8.5), the spacing across its lines (EN 1993-1-8, Table 3.3 and
// Figure 3.1; EN 1999-1-1, Table 8.2), the bound of a fastener beside an
// aluminium plate and the chapters that print them take this one reading.
//
// A grid's holes stand in two families of lines: its rows (along the grid's
// X, a1 apart in a row, the rows a2 apart) and its columns (from one row to
// the next; in a diamond grid each row moves by the shear s along the rows,
// so that the holes of a column stand b = sqrt(s² + a2²) apart and the
// columns a1 a2 / b = a1 |sin δ| apart, δ the angle between rows and
// columns). A force along a family reads the lines of that family: along
// the force p1 to the next hole of its own line ahead of it (none: an end
// hole, αb from e1), across it p2 to the next line of holes on either side
// (lines on both sides: an inner hole, k1 from p2; else an edge hole). A
// force along neither family takes the lesser value of both.
//
// Only the holes that stand count: a line is a line where one of its holes
// stands, and every spacing runs to the next hole and the next line that
// stand (a row that the layout left empty between two others puts them
// 2 a2 apart; a hole whose neighbour the layout left out has none that way).
// Spacings are whole multiples of the grid's own, so that a full grid reads
// a1, a2, b and a1 a2 / b to the bit.
//
// Frame: the drawing frame of the joint (mm); the unit vectors of the lines
// point along the rows towards the next column and along the columns
// towards the next row.
#pragma once

#include <QList>
#include <QMatrix>
#include <cmath>
#include <vector>

struct BRAMID_2_INPUT;
struct VM_POSITION;

// A grid's lines as its input lays them out: the spacing a1 of the holes
// in a row and a2 of the rows, the diamond's shear s (0 for a rectangular
// grid), the spacing b of the holes in a column and the columns' spacing
// a1 a2 / b across them, the acute angle δ between rows and columns
// (degrees; 90 for a rectangular grid), and the unit vectors of both
// families in the drawing frame (the grid's rotation applied).
struct GRID_LINES_GEOMETRY {
  double a1 = 0.0, a2 = 0.0;
  double shear = 0.0;
  double column_step = 0.0;     // b
  double across_columns = 0.0;  // a1 a2 / b (a1 where b is 0)
  double delta_deg = 90.0;
  double row[2] = {1.0, 0.0};
  double column[2] = {0.0, -1.0};
};
GRID_LINES_GEOMETRY Grid_Lines_Geometry(const BRAMID_2_INPUT& in, const QMatrix& rotation);

// The row and column of each position in the grid of the input (laid out
// by the rotation); false where a position cannot be placed (a rotation
// without an inverse, a spacing of 0 with several lines).
bool Grid_Hole_Indices(const QList<VM_POSITION>& positions, const BRAMID_2_INPUT& in, const GRID_LINES_GEOMETRY& g,
                       const QMatrix& rotation, std::vector<int>* row, std::vector<int>* column);

// One hole in one family of lines: the spacing to the next standing hole of
// its own line ahead of it (+, towards the next column of a row or the next
// row of a column) and behind it (-), and to the next line of standing holes
// on either side (infinite: none); the index of its line, and of the pair of
// neighbouring lines on either side in the family's `pairs` (-1: none).
struct HOLE_IN_LINES {
  double p1_plus = HUGE_VAL, p1_minus = HUGE_VAL;
  double p2_plus = HUGE_VAL, p2_minus = HUGE_VAL;
  int line = 0;
  int pair_plus = -1, pair_minus = -1;
  // p2 of the nearer line across (infinite: none); an inner hole across the
  // force has lines on both sides.
  double p2() const { return std::fmin(p2_plus, p2_minus); }
  bool lines_both_sides() const { return std::isfinite(p2_plus) && std::isfinite(p2_minus); }
  // p1 to the nearer hole of its own line either way (infinite: none).
  double p1() const { return std::fmin(p1_plus, p1_minus); }
};

// Two neighbouring lines of standing holes of a family: their indices, how
// many of the grid's line spacings lie between them, their spacing p2
// across, and whether their holes stand staggered (no hole of one stands
// opposite a hole of the other, within kAreaBoundaryTolerance).
struct LINE_PAIR {
  int first = 0, second = 0;
  int steps = 1;
  double p2 = 0.0;
  bool staggered = false;
};

// One family of lines (0 the rows, 1 the columns): the unit vector along
// its lines, the grid's spacing along them (p1 of neighbouring holes) and
// across them (p2 of neighbouring lines), each hole in it and each pair of
// neighbouring lines of standing holes, in the order across the family.
struct LINE_FAMILY {
  double unit[2] = {1.0, 0.0};
  double p1_step = 0.0, p2_step = 0.0;
  std::vector<HOLE_IN_LINES> holes;
  std::vector<LINE_PAIR> pairs;
};

// The holes of an arrangement in their lines. known: the holes stand in the
// two families of a grid; else (circles, a grid whose positions could not be
// placed) every hole takes the arrangement's own spacings in both families
// (`holes` hold them), and no force runs along a line.
struct PLATE_LINES {
  bool known = false;
  LINE_FAMILY family[2];
};

// The lines of the n holes of a grid from each hole's row and column.
PLATE_LINES Plate_Lines(const std::vector<int>& row, const std::vector<int>& column, const GRID_LINES_GEOMETRY& g);

// The lines of n holes that stand in no lines known (circles), each with the
// spacings p1 along and p2 across both families (infinite: none).
PLATE_LINES Unplaced_Plate_Lines(int n, double p1_rows, double p2_rows, double p1_columns, double p2_columns);
