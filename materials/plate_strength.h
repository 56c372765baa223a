// plate_strength: which f_y (aluminium: f_o) and f_u a steel or aluminium
// plate of a thickness t has, the one place the member check, the bearing
// check and the fastener design take a plate's strengths from.
//
// Steel (a steel id of stguete.h): f_y of the table's two thickness ranges,
// t <= t1 and t1 < t <= t2; f_u the lesser of the table's and EN 1993-1-1,
// Table 3.1's for that range where Table 3.1 names the grade (the EN 10025-2
// to -4 steels), the table's own for the grades Table 3.1 does not name
// (sheet piles, cast steels, bolt classes, sheet steels, user grades). A
// plate thicker than t2 has none: the table gives no value there.
//
// Aluminium (a grade id of alguete.h): f_o and f_u of the grade, for t_min
// <= t <= t_max (EN 1999-1-1, Table 3.2); outside that range none.
//
// A thickness is decided as given (a limit is met at the limit: t = t2 is
// designed, anything above it is not); a thickness that is not a number is
// outside every range.
#pragma once

struct PLATE_STRENGTH {
  int designed = 0;          // 1: the grade gives strengths at this thickness
  double f_y = 0.0;          // steel f_y, aluminium f_o (N/mm²); 0 where not designed
  double f_u = 0.0;          // N/mm²; 0 where not designed
  int range = 0;             // steel: 1 for t <= t1, 2 for t1 < t <= t2; aluminium: 1; 0 where not designed
  double t_from = 0;         // the thickness range (mm) that holds t: steel 0 .. t1 or t1 .. t2, aluminium
  double t_to = 0;           // t_min .. t_max; where not designed the grade's whole range (0 .. t2, t_min .. t_max)
  double t1 = 0;             // steel: the table's t1 (the end of the first range); aluminium: t_max
  double f_u_table = 0.0;    // the table's own f_u of the grade
  int en_1993_row = 0;       // steel: 1 where EN 1993-1-1, Table 3.1 names the grade (f_u the lesser of both)
  double f_u_en_1993 = 0.0;  // steel: Table 3.1's f_u for the range where it names the grade
};

// The strengths of a steel plate of the steel `steel_id` (with the table
// selector of stguete.h) and thickness t (mm).
PLATE_STRENGTH Steel_Plate_Strength(int steel_id, double t);

// The strengths of an aluminium plate of grade `grade_id` and thickness t.
PLATE_STRENGTH Alu_Plate_Strength(int grade_id, double t);

// The strengths of a plate of the member kind (MAT_STEEL_PLATE: its grade
// the steel plate's grade of the material lists, Steel_Plate_Steel, in the
// table that `steel_table` selects, STEEL_EN_TABLE or 0; MAT_ALU_PLATE: the
// aluminium grade); nothing designed for another kind.
PLATE_STRENGTH Plate_Strength(int kind, int grade, double t, int steel_table);

// EN 1993-1-1, Table 3.1 (EN 10025-2 to -4), for the steel number of the
// tables it names: f_y and f_u for t <= 40 mm and for 40 < t <= 80 mm
// (N/mm²), and the grade's designation. False for a number Table 3.1 does
// not name (and for a user grade).
struct EN_1993_STEEL {
  const char* grade;
  double f_y_40, f_u_40, f_y_80, f_u_80;
};
bool En_1993_Table_3_1(int steel_number, EN_1993_STEEL* row);
