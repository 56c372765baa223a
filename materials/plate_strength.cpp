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
    {"S 355",      355, 510, 335, 470},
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

// A steel number Table 3.1 does not name: the sheet piles "S ... GP" of
// EN 10248, "St Sp", the bolt classes "FK"; and the sheet steels "S...GD"
// of EN 10346, which EN 1993-1-3 designs within its range of thickness.
constexpr int kNotNamed = -1;
constexpr int kSheetSteel = -2;

// The row of Table 3.1 of each steel number of the tables (stguete.h) that
// is an EN 10025 steel: the old names S235JR .. S235J0 and S355J0 are
// EN 10025-2 steels, "S235 (1052)" .. "S355 (1052)" the same steels with
// the values DIN 1052 gave them.
// clang-format off
constexpr int kRowOfNumber[] = {
    0, 0, 0, 0, 2, 0, 1, 2,      // 0-3 S235JR..S235J0, 4 S355J0, 5 S235, 6 S275, 7 S355
    4, 8, 5, 9, 7, 11,           // 8 S275 N/NL, 9 S275 M/ML, 10 S355 N/NL, 11 S355 M/ML, 12 S460 N/NL, 13 S460 M/ML
    kNotNamed, kNotNamed, kNotNamed, kNotNamed, kNotNamed, kNotNamed,  // 14-19 S 240 GP .. S 430 GP
    kNotNamed, kNotNamed,                                              // 20, 21 St Sp 460, St Sp 500
    kNotNamed, kNotNamed, kNotNamed, kNotNamed, kNotNamed, kNotNamed, kNotNamed,  // 22-28 FK 3.6 .. FK 10.9
    0, 1, 2, 3,                  // 29 S235 (1052), 30 S275 (1052), 31 S355 (1052), 32 S450
    6, 10,                       // 33 S420 N/NL, 34 S420 M/ML
    kSheetSteel, kSheetSteel, kSheetSteel, kSheetSteel, kSheetSteel,  // 35-39 S220GD .. S350GD
    kSheetSteel, kSheetSteel, kSheetSteel, kSheetSteel,               // 40-43 S390GD .. S550GD
};
// clang-format on
static_assert(std::size(kRowOfNumber) == STEEL_BUILTIN_COUNT, "one row a steel number");

// Table 3.1's first column holds up to 40 mm, its second from there to 80
// mm; beyond it gives nothing.
constexpr double kTable31FirstRange = 40.0;
constexpr double kTable31LastRange = 80.0;

// EN 1993-1-3, 3.2.4(1): its rules for cold-formed members and sheeting
// hold for steel of a core thickness 0.45 mm <= t_cor <= 15 mm; the sheet
// steels of EN 10346 that the tables hold are designed within it only. The
// plate's t as typed stands for t_cor (its coating makes t_cor the less).
constexpr double kSheetSteelFrom = 0.45;
constexpr double kSheetSteelTo = 15.0;

// A sheet steel of EN 10346 (not a user grade).
bool sheet_steel(int steel_id) {
  const int number = steel_id & 0xFFFF;
  return (steel_id & STEEL_USER_BIT) == 0 && number >= 0 && number < STEEL_BUILTIN_COUNT &&
         kRowOfNumber[number] == kSheetSteel;
}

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
  s.sheet_steel = sheet_steel(steel_id) ? 1 : 0;
  if (s.sheet_steel && !(t >= kSheetSteelFrom && t <= kSheetSteelTo)) {
    // Outside the range EN 1993-1-3 designs sheet steel for.
    s.t_from = kSheetSteelFrom;
    s.t_to = kSheetSteelTo;
    return s;
  }
  if (t <= g->t1) {
    s.range = 1;
    s.t_from = 0.0;
    s.t_to = g->t1;
    s.f_y_table = g->f_y_1;
  } else if (t <= g->t2) {
    s.range = 2;
    s.t_from = g->t1;
    s.t_to = g->t2;
    s.f_y_table = g->f_y_2;
  } else {
    // Thicker than the table's ranges (or no number): no strength.
    s.t_from = 0.0;
    s.t_to = g->t2;
    return s;
  }
  if (s.sheet_steel) {
    // The table's range within the one EN 1993-1-3 designs.
    s.t_from = std::max(s.t_from, kSheetSteelFrom);
    s.t_to = std::min(s.t_to, kSheetSteelTo);
  }
  s.designed = 1;
  s.f_y = s.f_y_table;
  s.f_u = g->f_u;
  if (s.en_1993_row && t <= kTable31LastRange) {
    // Each the lesser of the table's and Table 3.1's: the DIN table's and
    // DIN 1052's f_y 240 and 360 stand above Table 3.1's 235 and 355.
    s.en_1993_values = 1;
    const bool first = t <= kTable31FirstRange;
    s.f_y_en_1993 = first ? row.f_y_40 : row.f_y_80;
    s.f_u_en_1993 = first ? row.f_u_40 : row.f_u_80;
    s.en_1993_from = first ? 0.0 : kTable31FirstRange;
    s.en_1993_to = first ? kTable31FirstRange : kTable31LastRange;
    s.f_y = std::min(s.f_y, s.f_y_en_1993);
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
