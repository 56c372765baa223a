// The strengths of a steel or aluminium plate by its thickness: f_y of the
// steel table's two ranges (t <= t1, t1 < t <= t2), f_u the lesser of the
// table's and EN 1993-1-1, Table 3.1's for the range where Table 3.1 names
// the grade, none above t2; an aluminium grade's f_o and f_u within t_min
// .. t_max (EN 1999-1-1, Table 3.2), none outside. Each limit is met at the
// limit and left just beyond it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "alguete.h"
#include "holzgueten.h"
#include "plate_strength.h"
#include "steel_table_3_1.h"
#include "stguete.h"

namespace {

// By hand, from the table's rows and Table 3.1: S355 (t1 40, t2 80, table
// f_u 490) at 50 mm: f_y 335, f_u min(490; 470) = 470; S235 at 40 mm 235 /
// 360, at 40.001 mm 215 / 360, at 100 mm 215 / 360, above none; S355 M/ML
// at 10 mm 355 / min(450; 470) = 450; S420 M/ML at 50 mm 390 / min(520;
// 500) = 500; S460 N/NL 460 / 540; S355 (1052) at 10 mm 360 / min(510;
// 490) = 490; the sheet pile S 355 GP (EN 10248, not in Table 3.1) 355 /
// 480 of the table. Exact.
TEST(PlateStrength, SteelByHand) {
  const struct {
    int number;
    double t, f_y, f_u;
    int range, designed, en;
  } cases[] = {
      {7, 50.0, 335, 470, 2, 1, 1},  {5, 40.0, 235, 360, 1, 1, 1},  {5, 40.001, 215, 360, 2, 1, 1},
      {5, 100.0, 215, 360, 2, 1, 1}, {5, 100.001, 0, 0, 0, 0, 1},   {11, 10.0, 355, 450, 1, 1, 1},
      {34, 50.0, 390, 500, 2, 1, 1}, {12, 10.0, 460, 540, 1, 1, 1}, {31, 10.0, 360, 490, 1, 1, 1},
      {17, 10.0, 355, 480, 1, 1, 0}, {7, 80.0, 335, 470, 2, 1, 1},  {7, 80.0000001, 0, 0, 0, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.number) + " at " + std::to_string(c.t));
    const PLATE_STRENGTH s = Steel_Plate_Strength(STEEL_EN_TABLE | c.number, c.t);
    EXPECT_EQ(s.designed, c.designed);
    EXPECT_EQ(s.range, c.range);
    EXPECT_EQ(s.en_1993_row, c.en);
    EXPECT_EQ(s.f_y, c.f_y);
    EXPECT_EQ(s.f_u, c.f_u);
  }
}

// Every steel of both tables at thicknesses on both sides of t1, between t1
// and t2, at t2 and just above it: f_y by the range, f_u the lesser of the
// table's and Table 3.1's (the column by t: up to 40 mm the first), the
// table's own where Table 3.1 does not name the steel; none above t2.
TEST(PlateStrength, EverySteelOnBothSidesOfItsLimits) {
  for (const int table : {static_cast<int>(STEEL_EN_TABLE), 0}) {
    for (int number = 0; number < STEEL_BUILTIN_COUNT; ++number) {
      const int id = table | number;
      const STEEL_GRADE* g = Steel_Grade_Record(id);
      const zqtest::TABLE_3_1_ROW* r = zqtest::Table_3_1_Row(g->name);
      SCOPED_TRACE(g->name);
      for (const double t :
           {1.0, g->t1 - 0.01, g->t1, g->t1 + 0.01, 0.5 * (g->t1 + g->t2), g->t2, g->t2 + 1e-9, g->t2 + 0.01, 999.0}) {
        SCOPED_TRACE(t);
        const PLATE_STRENGTH s = Steel_Plate_Strength(id, t);
        if (t > g->t2) {
          EXPECT_EQ(s.designed, 0);
          EXPECT_EQ(s.f_y, 0.0);
          EXPECT_EQ(s.f_u, 0.0);
          EXPECT_EQ(s.t_to, g->t2);
          continue;
        }
        EXPECT_EQ(s.designed, 1);
        EXPECT_EQ(s.f_y, t <= g->t1 ? g->f_y_1 : g->f_y_2);
        const double f_u = r == nullptr ? g->f_u : std::min(g->f_u, t <= 40.0 ? r->f_u_40 : r->f_u_80);
        EXPECT_EQ(s.f_u, f_u);
        EXPECT_EQ(s.en_1993_row, r != nullptr ? 1 : 0);
        // The table's f_y agrees with Table 3.1 where it names the steel
        // (the DIN table and the "(1052)" rows keep 240 and 360 for t <=
        // 40 mm).
        if (r != nullptr && table == STEEL_EN_TABLE && std::strstr(g->name, "1052") == nullptr) {
          EXPECT_EQ(s.f_y, t <= 40.0 ? r->f_y_40 : r->f_y_80);
        }
      }
    }
  }
  // A plate that is not a number has no strength.
  EXPECT_EQ(Steel_Plate_Strength(STEEL_EN_TABLE | 5, std::nan("")).designed, 0);
}

// The aluminium grades: 3004 H14 (0 .. 6 mm) at 6 mm f_o 180, f_u 220, at
// 6.0000001 mm none; 6082 T6/T651 of 6.001 .. 12.5 mm (grade 43) at 6 mm
// none, at 6.001 mm 255 / 300; every grade at t_min, t_max and within them
// with its f_o and f_u, just outside none.
TEST(PlateStrength, AluminiumWithinItsAlloysRange) {
  EXPECT_EQ(Alu_Plate_Strength(0, 6.0).designed, 1);
  EXPECT_EQ(Alu_Plate_Strength(0, 6.0).f_y, 180.0);
  EXPECT_EQ(Alu_Plate_Strength(0, 6.0).f_u, 220.0);
  EXPECT_EQ(Alu_Plate_Strength(0, 6.0000001).designed, 0);
  EXPECT_EQ(Alu_Plate_Strength(43, 6.0).designed, 0);
  EXPECT_EQ(Alu_Plate_Strength(43, 6.001).designed, 1);
  EXPECT_EQ(Alu_Plate_Strength(43, 6.001).f_y, 255.0);
  EXPECT_EQ(Alu_Plate_Strength(43, 6.001).f_u, 300.0);
  EXPECT_EQ(Alu_Plate_Strength(0, std::nan("")).designed, 0);
  for (int id = 0; id < ALU_BUILTIN_COUNT; ++id) {
    const ALU_GRADE* g = Alu_Grade_Record(id);
    SCOPED_TRACE(g->name);
    for (const double t : {g->t_min, 0.5 * (g->t_min + g->t_max), g->t_max}) {
      const PLATE_STRENGTH s = Alu_Plate_Strength(id, t);
      EXPECT_EQ(s.designed, 1) << t;
      EXPECT_EQ(s.f_y, g->f_o);
      EXPECT_EQ(s.f_u, g->f_u);
      EXPECT_EQ(s.t_from, g->t_min);
      EXPECT_EQ(s.t_to, g->t_max);
    }
    EXPECT_EQ(Alu_Plate_Strength(id, g->t_max + 1e-9).designed, 0);
    if (g->t_min > 0.0) {
      EXPECT_EQ(Alu_Plate_Strength(id, g->t_min - 1e-9).designed, 0);
    }
  }
}

// A steel plate's grade as the material lists give it (0: S235, 1 to 3:
// S355, higher: the steel of that number), aluminium by its grade; no
// strengths for a member that is no plate.
TEST(PlateStrength, OfAMemberKind) {
  EXPECT_EQ(Plate_Strength(MAT_STEEL_PLATE, 0, 50.0, STEEL_EN_TABLE).f_y, 215.0);
  EXPECT_EQ(Plate_Strength(MAT_STEEL_PLATE, 2, 50.0, STEEL_EN_TABLE).f_u, 470.0);
  EXPECT_EQ(Plate_Strength(MAT_STEEL_PLATE, 0, 10.0, 0).f_y, 240.0);  // the DIN table
  EXPECT_EQ(Plate_Strength(MAT_ALU_PLATE, 37, 8.0, STEEL_EN_TABLE).f_u, 290.0);
  EXPECT_EQ(Plate_Strength(MAT_SOFTWOOD, 5, 40.0, STEEL_EN_TABLE).designed, 0);
}

}  // namespace
