// plate_strength: which f_y (aluminium: f_o) and f_u a steel or aluminium
// plate of a thickness t has, the one place the member check, the bearing
// check and the fastener design take a plate's strengths from.
//
// Steel (a steel id of stguete.h): the table's f_y and f_u of its two
// thickness ranges, t <= t1 and t1 < t <= t2; each the lesser of the
// table's and EN 1993-1-1, Table 3.1's where Table 3.1 gives the grade at
// that thickness (the EN 10025-2 to -4 steels up to 80 mm), the table's own
// where it does not (beyond 80 mm; sheet piles, cast steels, bolt classes,
// sheet steels, user grades). A plate thicker than t2 has none: the table
// gives no value there. A sheet steel of EN 10346 ("S220GD" .. "S550GD")
// has them only within the core thickness EN 1993-1-3, 3.2.4(1) designs,
// 0.45 mm <= t <= 15 mm (the plate's t as typed stands for it): that is
// then the range that holds t, whatever the table's 40 / 100 mm.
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
  double t_from = 0;         // the thickness range (mm) that holds t: steel 0 .. t1 or t1 .. t2 (a sheet
  double t_to = 0;           // steel 0.45 .. 15), aluminium t_min .. t_max; where not designed the grade's
                             // whole range (0 .. t2, t_min .. t_max, a sheet steel's 0.45 .. 15)
  double t1 = 0;             // steel: the table's t1 (the end of the first range); aluminium: t_max
  double f_y_table = 0.0;    // steel: the table's own f_y for the range; 0 where not designed
  double f_u_table = 0.0;    // the table's own f_u of the grade
  int en_1993_row = 0;       // steel: 1 where EN 1993-1-1, Table 3.1 names the grade
  int en_1993_values = 0;    // steel: 1 where Table 3.1 also gives the grade at t (t <= 80 mm; designed)
  double f_y_en_1993 = 0.0;  // steel: Table 3.1's f_y at t where it gives one (f_y the lesser of both)
  double f_u_en_1993 = 0.0;  // steel: Table 3.1's f_u at t where it gives one (f_u the lesser of both)
  double en_1993_from = 0;   // steel: the column of Table 3.1 that holds t, 0 .. 40 or 40 .. 80 mm, where
  double en_1993_to = 0;     // it gives values; 0 .. 0 where not
  int sheet_steel = 0;       // steel: 1 for a sheet steel of EN 10346 (EN 1993-1-3, 3.2.4(1): 0.45 .. 15 mm)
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
