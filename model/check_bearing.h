// Bearing of the fasteners in a steel or aluminium plate of the joint:
// EN 1993-1-8, Table 3.4 (and the same rules for aluminium plates),
// F_b,Rd = k1·αb·d·f_u·t / γM2 for end or edge fasteners and for inner ones.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "bramid_2_input.h"
#include "edge_loads.h"
#include "plate_lines.h"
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

// A force runs along a line when its direction is less than 1° off it; it
// runs across a line (no way ahead along it) where its component along the
// line is at most this part of the force.
constexpr double kBearingOffLine = 0.017452406437283512;  // sin 1°
constexpr double kBearingAcrossLine = 1e-12;

// The direction of a force in the families of lines: along the rows
// ahead (towards the next column) or behind, along the columns ahead
// (towards the next row) or behind; along neither, one bit of each.
enum {
  BEARING_ROW_PLUS = 1,
  BEARING_ROW_MINUS = 2,
  BEARING_COLUMN_PLUS = 4,
  BEARING_COLUMN_MINUS = 8,
};

// What the place of a fastener takes from the direction of its force: the
// line it runs along (0 the rows, 1 the columns, -1 neither) and the
// directions in which the holes ahead of it lie (one bit along a line, one
// of each family along neither); ahead 0: the place is not known (no
// direction, or lines that do not span the plane). A place depends on the
// direction only through this class: the check works each hole's places
// out once per arrangement and class, not per combination.
struct BEARING_DIRECTION {
  int line = -1;
  int ahead = 0;
};
BEARING_DIRECTION Bearing_Direction(double ux, double uy, const double row[2], const double column[2]);
// The number of direction classes (0 not known, 1 to 4 along a line, 5 to
// 8 along neither) and each class's number and direction.
constexpr int kBearingDirectionClasses = 9;
int Bearing_Direction_Class(const BEARING_DIRECTION& d);
BEARING_DIRECTION Bearing_Direction_Of_Class(int k);

// The class of the direction of many forces on one plate, as
// Bearing_Direction_Class(Bearing_Direction(...)) gives it, from the force's
// components F_A, F_C along the directions A and C of a load distribution:
// the plate bears along (ux, uy) = sign (c F_A - s F_C, s F_A + c F_C), c and
// s the cosine and sine of the angle of A, sign 1 or -1 (the plate bears with
// or against the force). The class depends on the direction alone and
// changes only at twelve angles of it: 1° either side of each line both
// ways along it, and across each line. A force is read, without a root or
// an angle:
// - by a table of its direction (a measure from the ratio F_A / (|F_A| +
//   |F_C|) and the sign of F_C, 4096 steps round the circle): each step
//   that lies more than 1e-6 of the measure (a microradian at least) from
//   every one of those angles holds the class of its directions;
// - else by products of the components with the lines turned into A and C,
//   against the square of the force, the thresholds (1° off a line, 1e-12
//   of the force across one) with margins of 1e-12 and 1e-13 of the force
//   (the rounding of either side is below 1e-15);
// - else (within those margins, or a square of no safe size: 0, tiny,
//   huge, infinite, not a number) by Bearing_Direction itself.
class BEARING_DIRECTION_READER {
 public:
  BEARING_DIRECTION_READER(const double row[2], const double column[2]);
  // The direction of A (c, s) and the sign of the bearing for the forces
  // that follow (the table is made again only where they change).
  void set_frame(double c, double s, int sign);
  // The class of the force (F_A, F_C); F_A² + F_C² given (as the magnitude
  // of the force takes it).
  int class_of(double F_A, double F_C, double square) const {
    if (table_made_ && square >= kLeast && square <= kMost) {
      const uint8_t k = table_[table_step(F_A, F_C)];
      if (k != kUndecided) return k;
    }
    return by_products(F_A, F_C, square);
  }
  // The classes of the forces (F_A[j], F_C[j]), j < n, into classes[j]
  // (kNoForce where the force's square, F_A² + F_C², is not above 0: a
  // force that does not count), each as class_of reads it; the measures of
  // all directions first, in one pass over the forces.
  static constexpr uint8_t kNoForce = 254;
  void classes_of(const double* F_A, const double* F_C, int n, uint8_t* classes);
  // The same in two steps: the step of the table of each force (one pass
  // without a branch; a force of no safe size gets none), and the class of
  // one force from its step.
  const double* steps_of(const double* F_A, const double* F_C, int n);
  int class_at(double step, double F_A, double F_C) const {
    if (step <= kLastStep) {
      const uint8_t k = table_[static_cast<size_t>(static_cast<int>(step))];
      if (k != kUndecided) return k;
    }
    // A force that counts (its magnitude above 0 or not a number, as its
    // square is) read by the products.
    const double square = F_A * F_A + F_C * F_C;
    return square <= 0.0 ? kNoForce : by_products(F_A, F_C, square);
  }
  // The class by the products alone (class_of's second step).
  int by_products(double F_A, double F_C, double square) const {
    if (!fast_ || !(square >= kLeast && square <= kMost)) return direct(F_A, F_C);
    for (int line = 0; line < 2; ++line) {
      const double along = F_A * turned_[line][0] + F_C * turned_[line][1];
      const double off = F_A * turned_[line][1] - F_C * turned_[line][0];
      const double off2 = off * off;
      if (off2 < kOffIn * square) {
        if (!(along * along > 0.25 * square)) return direct(F_A, F_C);
        return line == 0 ? (along > 0.0 ? 1 : 2) : (along > 0.0 ? 3 : 4);
      }
      if (!(off2 > kOffOut * square)) return direct(F_A, F_C);
    }
    if (!spans_) return 0;
    const double a = F_A * turned_[0][0] + F_C * turned_[0][1], b = F_A * turned_[1][0] + F_C * turned_[1][1];
    const double a2 = a * a, b2 = b * b;
    if (a2 > kAcrossOut * square && b2 > kAcrossOut * square) return a > 0.0 ? (b > 0.0 ? 5 : 6) : (b > 0.0 ? 7 : 8);
    if (a2 < kAcrossIn * square || b2 < kAcrossIn * square) return 0;
    return direct(F_A, F_C);
  }
  // The class as Bearing_Direction reads it.
  int direct(double F_A, double F_C) const;

 private:
  // The squares of the thresholds with their margins, and the range of
  // squares of a force that the products and the table read.
  static constexpr double kOffIn = (kBearingOffLine - 1e-12) * (kBearingOffLine - 1e-12);
  static constexpr double kOffOut = (kBearingOffLine + 1e-12) * (kBearingOffLine + 1e-12);
  static constexpr double kAcrossIn = (kBearingAcrossLine - 1e-13) * (kBearingAcrossLine - 1e-13);
  static constexpr double kAcrossOut = (kBearingAcrossLine + 1e-13) * (kBearingAcrossLine + 1e-13);
  static constexpr double kLeast = 1e-200, kMost = 1e200;
  // The range of |F_A| + |F_C| that the table reads: the measure of the
  // direction to the rounding of its division.
  static constexpr double kLeastSum = 1e-100, kMostSum = 1e100;
  // The table: steps of the direction's measure (0 to 4 round the circle),
  // and the entry of a step whose directions are not all of one class.
  static constexpr int kStepsPerQuadrant = 1024;
  static constexpr double kLastStep = 4.0 * kStepsPerQuadrant;
  static constexpr uint8_t kUndecided = 255;
  // The measure of the direction (F_A, F_C), both finite and not both 0:
  // 2 + (1 - F_A / (|F_A| + |F_C|)) with the sign of F_C, from 0 (against
  // A, from below) through 2 (along A) to 4 (against A, from above), growing
  // with the angle (which grows once to twice as fast); written without a
  // branch, so that a loop over many forces runs in vector registers.
  static double direction_measure(double F_A, double F_C) {
    return 2.0 + std::copysign(1.0 - F_A / (std::fabs(F_A) + std::fabs(F_C)), F_C);
  }
  static size_t table_step(double F_A, double F_C) {
    return static_cast<size_t>(direction_measure(F_A, F_C) * kStepsPerQuadrant);
  }
  void make_table();
  double row_[2], column_[2];
  // The lines in the frame of A and C, times the sign.
  double turned_[2][2] = {{0.0, 0.0}, {0.0, 0.0}};
  double c_ = 1.0, s_ = 0.0;
  int sign_ = 1;
  bool units_ = false;        // both lines of about unit length
  bool unit_length_ = false;  // both of unit length (within 1e-12)
  bool fast_ = false;         // the lines and the frame of about unit length: the products read
  bool spans_ = false;        // the lines span the plane (Bearing_Direction's test)
  bool framed_ = false;
  bool table_made_ = false;
  // The class of each step (4 kStepsPerQuadrant, and one that holds none
  // for the measure 4: against A from above, the end of the circle).
  std::array<uint8_t, 4 * kStepsPerQuadrant + 1> table_{};
  // The steps of the forces (storage used again).
  std::vector<double> steps_;
};

// The place of hole j of the lines (plate_lines.h) for a force of the
// class: along the force an inner hole where a hole of its own line stands
// ahead of it, across the force an inner hole where lines of holes stand on
// both sides; along neither family an inner hole where it is one in both,
// else the smaller of both places (BEARING_OBLIQUE); not known where the
// holes stand in no lines or the force has no direction.
BEARING_PLACE Bearing_Place_In_Lines(const PLATE_LINES& lines, int j, const BEARING_DIRECTION& d);

// What the factors of a hole take besides its lines: the end and edge
// distances e1, e2 (mm), the hole d0 (mm), f_u of the plate and f_ub of the
// fastener (N/mm²), and whether the plate is steel (k1 of an edge hole then
// also from 1.4 p2/d0 - 1.7, EN 1993-1-8, Table 3.4; an aluminium plate's
// from e2 alone, EN 1999-1-1, Table 8.5).
struct HOLE_BEARING_VALUES {
  double e1 = 0.0, e2 = 0.0, d0 = 0.0, f_u = 0.0, f_ub = 0.0;
  int steel = 0;
};
// The bearing of hole j for a force of the class: its place, αb and k1 of
// the place, and the spacings they took with the family of p2 (infinite, -1:
// e1 or e2 alone). At an inner place along a line αb takes p1 to the next
// hole ahead, at an end place e1; k1 at an inner place p2 to the nearer line
// across, at an edge place e2 (steel: and p2). Along neither line the lesser
// of both places: at a place not known the least of every value of both
// families (αb of p1 to the nearer hole of its line either way). One
// reading for the bearing check, the spacing check, the bound of a fastener
// beside an aluminium plate and the lists.
struct HOLE_BEARING {
  BEARING_PLACE place;
  double alpha_b = 0.0, k1 = 0.0;
  double p1 = HUGE_VAL, p2 = HUGE_VAL;
  int p2_family = -1;
};
HOLE_BEARING Hole_Bearing_Reading(const PLATE_LINES& lines, int j, const BEARING_DIRECTION& d,
                                  const HOLE_BEARING_VALUES& values);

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
// rows as typed; on circles their own spacings), p1_2, p2_2 (along the
// columns), a spacing without neighbours infinite; and the holes in their
// lines as they stand (loecher, plate_lines.h), with the unit vectors of
// the lines (zeile, spalte) where they stand in a grid's lines (linien).
void Bearing_Arrangement_Distances(BRAMID_2_DATA* data, LOCHLEIBUNG_MASSGEBEND* m);

// The plate of the arrangement as its bearing reads it: the distances and
// lines above, the plate (f_u, t, steel or not, the side that bears), each
// fastener group with its fastener, hole and f_ub, and the factors at the
// spacings as typed (the bearing chapter's first lines). False where no
// fastener group applies (an arrangement without a fastener).
bool Bearing_Plate_Setup(BRAMID_2_DATA* data, LOCHLEIBUNG_MASSGEBEND* m);

// The direction classes of the forces that the load distribution puts on
// each hole of the plate (those that count: above zero, or not a number;
// under the loads of both member groups where the node is not in
// equilibrium), each with the first combination (from 0) that puts it.
// known false where the distribution is not that of the arrangement and its
// load table: the forces are not known.
struct PLATE_HOLE_FORCES {
  bool known = false;
  std::vector<std::array<int, kBearingDirectionClasses>> first;
};
PLATE_HOLE_FORCES Plate_Hole_Forces(const BRAMID_2_DATA& data, const LOCHLEIBUNG_MASSGEBEND& m);

// Where the forces of the load distribution first read each family of lines
// at each hole (what the bound of Table 3.3 / 8.2 across the forces asks):
// of each hole and family (0 the rows, 1 the columns) the first combination
// (from 0) whose force on the hole runs along the family's lines or along
// neither (-1: none), and whether it runs along them (of a combination's two
// loads the lesser class); known false where the forces are not known.
struct PLATE_LINE_LOADS {
  struct LOAD {
    int combination = -1;
    int along = 0;
  };
  bool known = false;
  std::vector<std::array<LOAD, 2>> hole;
};
// From the classes of the forces (the same as of the distribution).
PLATE_LINE_LOADS Plate_Line_Loads(const PLATE_HOLE_FORCES& forces);
// From the load distribution, read only until every hole has read both
// families.
PLATE_LINE_LOADS Plate_Line_Loads(const BRAMID_2_DATA& data, const LOCHLEIBUNG_MASSGEBEND& m);

// The classes of the holes' forces kept with what they were worked out from:
// the load distribution's record (EDGE_FORCES: the positions and every load,
// bit for bit) and how the plate reads a direction (the side that bears, the
// unit vectors of its lines, whether its holes stand in lines). The bearing
// check gathers them on its way through every force (keep); the bound
// beside an aluminium plate (before the bearing), the sentence of holes
// that bear nothing, the spacing check after the bearing and the list ask
// them in turn; they are worked out once. The record is compared where it
// stands (Edge_Forces_Current), not read into a second copy.
class PLATE_FORCE_MEMO {
 public:
  const PLATE_HOLE_FORCES& of(const BRAMID_2_DATA& data, const LOCHLEIBUNG_MASSGEBEND& m);
  // Whether the classes kept are those of the data object and the plate.
  bool current(const BRAMID_2_DATA& data, const LOCHLEIBUNG_MASSGEBEND& m) const;
  // The classes of the data object and the plate, gathered elsewhere (the
  // bearing check reads every force on every hole, and gathers them on the
  // way), kept as of would have worked them out.
  void keep(const BRAMID_2_DATA& data, const LOCHLEIBUNG_MASSGEBEND& m, PLATE_HOLE_FORCES forces);
  // How many times the classes were worked out by of.
  int worked_out() const { return worked_out_; }

 private:
  struct READING {
    int richtung = 0;
    EDGE_NUMBER zeile[2], spalte[2];
    bool known = false;
    bool operator==(const READING&) const = default;
  };
  static READING reading_of(const LOCHLEIBUNG_MASSGEBEND& m);
  EDGE_FORCES forces_;
  READING reading_;
  bool valid_ = false;
  PLATE_HOLE_FORCES kept_;
  int worked_out_ = 0;
};

// Where the forces of the load distribution run on the holes of the plate's
// grid: the first combination (from 0) whose force on some hole runs along
// its rows, along its columns, and along neither line (-1: none); known false
// where the holes stand in no lines of a grid or the forces are not known.
struct PLATE_FORCE_DIRECTIONS {
  bool known = false;
  int along_rows = -1, along_columns = -1, oblique = -1;
};
PLATE_FORCE_DIRECTIONS Plate_Force_Directions(BRAMID_2_DATA* data);

// The distances that the fastener's bound beside an aluminium plate takes
// in the connection (EN 1999-1-1, Table 8.5): those of the least place that
// the holes' readings take under the forces of the load distribution (each
// hole at the place its force gives it, as the bearing check reads it; e1
// or e2 where an end or edge value is among them, else infinite; p1 and p2
// the least spacings of the inner values), so that the bound is never above
// the bearing of a hole under its force; where no force is known, every
// place of every hole. Known only where a member is an aluminium plate.
PLATE_DISTANCES Arrangement_Plate_Distances(BRAMID_2_DATA* data);

// The acute angle δ between a grid's rows and its columns (degrees): 90 for a
// rectangular grid, the angle between the members for a diamond grid whose
// rows are sheared (Diamond_Shear); across its columns the next column lies
// a1 |sin δ| away.
double Grid_Lines_Angle(const BRAMID_2_INPUT& in);
