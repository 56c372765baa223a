// Strengths of steel and aluminium plates by their thickness.
#include "plate_strength.h"

#include <algorithm>
#include <iterator>

#include "alguete.h"
#include "holzgueten.h"
#include "material_names.h"
#include "stguete.h"

namespace {

// EN 1993-1-1:2005 + AC:2009, Table 3.1 (nominal values of hot rolled
// structural steel), the rows of the grades the steel table holds: the
// grade, f_y and f_u for t <= 40 mm, f_y and f_u for 40 < t <= 80 mm
// (N/mm²).
// clang-format off
constexpr EN_1993_STEEL kTable31[] = {
    // EN 10025-2
    {"S 235",      235, 360, 215, 360},
    {"S 275",      275, 430, 255, 410},
    {"S 355",      355, 490, 335, 470},
    {"S 450",      440, 550, 410, 550},
    // EN 10025-3
    {"S 275 N/NL", 275, 390, 255, 370},
    {"S 355 N/NL", 355, 490, 335, 470},
    {"S 420 N/NL", 420, 520, 390, 520},
    {"S 460 N/NL", 460, 540, 430, 540},
    // EN 10025-4
    {"S 275 M/ML", 275, 370, 255, 360},
    {"S 355 M/ML", 355, 470, 335, 450},
    {"S 420 M/ML", 420, 520, 390, 500},
    {"S 460 M/ML", 460, 540, 430, 530},
};
// clang-format on

// The row of Table 3.1 of each steel number of the tables (stguete.h) that
// is an EN 10025 steel: the old names S235JR .. S235J0 and S355J0 are
// EN 10025-2 steels, "S235 (1052)" .. "S355 (1052)" the same steels with
// the values DIN 1052 gave them. -1: Table 3.1 does not name the steel
// (sheet piles "S ... GP" of EN 10248, "St Sp", the bolt classes "FK",
// the sheet steels "S...GD" of EN 10346).
// clang-format off
constexpr int kRowOfNumber[] = {
    0, 0, 0, 0, 2, 0, 1, 2,      // 0-3 S235JR..S235J0, 4 S355J0, 5 S235, 6 S275, 7 S355
    4, 8, 5, 9, 7, 11,           // 8 S275 N/NL, 9 S275 M/ML, 10 S355 N/NL, 11 S355 M/ML, 12 S460 N/NL, 13 S460 M/ML
    -1, -1, -1, -1, -1, -1,      // 14-19 S 240 GP .. S 430 GP
    -1, -1,                      // 20, 21 St Sp 460, St Sp 500
    -1, -1, -1, -1, -1, -1, -1,  // 22-28 FK 3.6 .. FK 10.9
    0, 1, 2, 3,                  // 29 S235 (1052), 30 S275 (1052), 31 S355 (1052), 32 S450
    6, 10,                       // 33 S420 N/NL, 34 S420 M/ML
    -1, -1, -1, -1, -1, -1, -1, -1, -1,  // 35-43 S220GD .. S550GD
};
// clang-format on
static_assert(std::size(kRowOfNumber) == STEEL_BUILTIN_COUNT, "one row a steel number");

// Table 3.1's first column holds up to 40 mm.
constexpr double kTable31FirstRange = 40.0;

}  // namespace

bool En_1993_Table_3_1(int steel_number, EN_1993_STEEL* row) {
  if (steel_number < 0 || steel_number >= STEEL_BUILTIN_COUNT) return false;
  const int r = kRowOfNumber[steel_number];
  if (r < 0) return false;
  if (row != nullptr) *row = kTable31[r];
  return true;
}

PLATE_STRENGTH Steel_Plate_Strength(int steel_id, double t) {
  const STEEL_GRADE* g = Steel_Grade_Record(steel_id);
  PLATE_STRENGTH s;
  s.t1 = g->t1;
  s.f_u_table = g->f_u;
  EN_1993_STEEL row{};
  s.en_1993_row = (steel_id & STEEL_USER_BIT) == 0 && En_1993_Table_3_1(steel_id & 0xFFFF, &row) ? 1 : 0;
  if (t <= g->t1) {
    s.range = 1;
    s.t_from = 0.0;
    s.t_to = g->t1;
    s.f_y = g->f_y_1;
  } else if (t <= g->t2) {
    s.range = 2;
    s.t_from = g->t1;
    s.t_to = g->t2;
    s.f_y = g->f_y_2;
  } else {
    // Thicker than the table's ranges (or no number): no strength.
    s.t_from = 0.0;
    s.t_to = g->t2;
    return s;
  }
  s.designed = 1;
  s.f_u = g->f_u;
  if (s.en_1993_row) {
    // Beyond 80 mm (S235 to 100 mm) the second column, as EN 10025-2 gives
    // S235 360 N/mm² up to 100 mm.
    s.f_u_en_1993 = t <= kTable31FirstRange ? row.f_u_40 : row.f_u_80;
    s.f_u = std::min(s.f_u, s.f_u_en_1993);
  }
  return s;
}

PLATE_STRENGTH Alu_Plate_Strength(int grade_id, double t) {
  const ALU_GRADE* g = Alu_Grade_Record(grade_id);
  PLATE_STRENGTH s;
  s.t_from = g->t_min;
  s.t_to = s.t1 = g->t_max;
  s.f_u_table = g->f_u;
  if (!(t >= g->t_min && t <= g->t_max)) return s;
  s.designed = 1;
  s.range = 1;
  s.f_y = g->f_o;
  s.f_u = g->f_u;
  return s;
}

PLATE_STRENGTH Plate_Strength(int kind, int grade, double t, int steel_table) {
  if (kind == MAT_STEEL_PLATE) return Steel_Plate_Strength(Steel_Plate_Steel(grade) | steel_table, t);
  if (kind == MAT_ALU_PLATE) return Alu_Plate_Strength(grade, t);
  return PLATE_STRENGTH{};
}
