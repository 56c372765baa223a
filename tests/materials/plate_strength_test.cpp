// The strengths of a steel or aluminium plate by its thickness: f_y and f_u
// of the steel table's two ranges (t <= t1, t1 < t <= t2), each the lesser
// of the table's and EN 1993-1-1, Table 3.1's where Table 3.1 gives the
// grade at that thickness (to 80 mm), none above t2; a sheet steel of
// EN 10346 only within EN 1993-1-3, 3.2.4(1)'s 0.45 .. 15 mm; an aluminium
// grade's f_o and f_u within t_min .. t_max (EN 1999-1-1, Table 3.2), none
// outside. Each limit is met at the limit and left just beyond it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "alguete.h"
#include "holzgueten.h"
#include "plate_strength.h"
#include "steel_table_3_1.h"
#include "stguete.h"

namespace {

// A sheet steel of EN 10346 by its name ("S220GD" .. "S550GD").
bool sheet_steel_name(const std::string& name) { return name.size() > 2 && name.ends_with("GD"); }

// By hand, from the table's rows and Table 3.1: S355 (t1 40, t2 80, table
// f_u 490) at 50 mm: f_y 335, f_u min(490; 470) = 470; at 10 mm f_y 355,
// f_u min(490; 510) = 490; S235 at 40 mm 235 / 360, at 40.001 mm 215 /
// 360, at 90 and 100 mm the table's 215 / 360 alone (Table 3.1 ends at 80
// mm), above none; S355 M/ML at 10 mm 355 / min(450; 470) = 450; S420 M/ML
// at 50 mm 390 / min(520; 500) = 500; S460 N/NL 460 / 540; "S235 (1052)"
// at 10 mm min(240; 235) = 235 / 360; "S355 (1052)" at 10 mm min(360; 355)
// = 355 / min(510; 510) = 510, at 50 mm 335 / min(510; 470) = 470; the
// sheet pile S 355 GP (EN 10248, not in Table 3.1) 355 / 480 of the table;
// the sheet steel S550GD 550 / 560 at 0.45 and 15 mm, none at 0.449,
// 15.001 and 45 mm (EN 1993-1-3, 3.2.4(1)). Exact.
TEST(PlateStrength, SteelByHand) {
  const struct {
    int number;
    double t, f_y, f_u;
    int range, designed, en;
  } cases[] = {
      {7, 50.0, 335, 470, 2, 1, 1},   {7, 10.0, 355, 490, 1, 1, 1},  {5, 40.0, 235, 360, 1, 1, 1},
      {5, 40.001, 215, 360, 2, 1, 1}, {5, 90.0, 215, 360, 2, 1, 1},  {5, 100.0, 215, 360, 2, 1, 1},
      {5, 100.001, 0, 0, 0, 0, 1},    {11, 10.0, 355, 450, 1, 1, 1}, {34, 50.0, 390, 500, 2, 1, 1},
      {12, 10.0, 460, 540, 1, 1, 1},  {29, 10.0, 235, 360, 1, 1, 1}, {31, 10.0, 355, 510, 1, 1, 1},
      {31, 50.0, 335, 470, 2, 1, 1},  {17, 10.0, 355, 480, 1, 1, 0}, {7, 80.0, 335, 470, 2, 1, 1},
      {7, 80.0000001, 0, 0, 0, 0, 1}, {43, 0.45, 550, 560, 1, 1, 0}, {43, 15.0, 550, 560, 1, 1, 0},
      {43, 0.449, 0, 0, 0, 0, 0},     {43, 15.001, 0, 0, 0, 0, 0},   {43, 45.0, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.number) + " at " + std::to_string(c.t));
    const PLATE_STRENGTH s = Steel_Plate_Strength(STEEL_EN_TABLE | c.number, c.t);
    EXPECT_EQ(s.designed, c.designed);
    EXPECT_EQ(s.range, c.range);
    EXPECT_EQ(s.en_1993_row, c.en);
    EXPECT_EQ(s.en_1993_values, c.en && c.designed && c.t <= 80.0 ? 1 : 0);
    EXPECT_EQ(s.f_y, c.f_y);
    EXPECT_EQ(s.f_u, c.f_u);
  }
  // S550GD beyond its range: the range EN 1993-1-3 gives it.
  const PLATE_STRENGTH beyond = Steel_Plate_Strength(STEEL_EN_TABLE | 43, 45.0);
  EXPECT_EQ(beyond.sheet_steel, 1);
  EXPECT_EQ(beyond.t_from, 0.45);
  EXPECT_EQ(beyond.t_to, 15.0);
}

// The rows of Table 3.1 the program holds are the standard's: for every
// steel number the library gives a row for, the row of the test's copy
// (steel_table_3_1.h, written out from EN 1993-1-1:2005 + AC:2009) by the
// steel's name, number for number; where the library gives none, the copy
// names none either; every row of the copy is reached. Exact.
TEST(PlateStrength, TableThreeOneRowsAreTheStandards) {
  // The standard's numbers of the rows that moved, written out again: S 355
  // (EN 10025-2) f_u 510 up to 40 mm.
  EN_1993_STEEL s355{};
  ASSERT_TRUE(En_1993_Table_3_1(7, &s355));
  EXPECT_EQ(s355.f_y_40, 355.0);
  EXPECT_EQ(s355.f_u_40, 510.0);
  EXPECT_EQ(s355.f_y_80, 335.0);
  EXPECT_EQ(s355.f_u_80, 470.0);
  std::vector<std::string> reached;
  for (int number = 0; number < STEEL_BUILTIN_COUNT; ++number) {
    const char* name = Steel_Grade_Name(STEEL_EN_TABLE | number);
    SCOPED_TRACE(name);
    const zqtest::TABLE_3_1_ROW* copy = zqtest::Table_3_1_Row(name);
    EN_1993_STEEL row{};
    const bool named = En_1993_Table_3_1(number, &row);
    ASSERT_EQ(named, copy != nullptr);
    if (!named) continue;
    std::string grade = row.grade;
    grade.erase(std::remove(grade.begin(), grade.end(), ' '), grade.end());
    std::string expected = copy->grade;
    expected.erase(std::remove(expected.begin(), expected.end(), ' '), expected.end());
    EXPECT_EQ(grade, expected);
    EXPECT_EQ(row.f_y_40, copy->f_y_40);
    EXPECT_EQ(row.f_u_40, copy->f_u_40);
    EXPECT_EQ(row.f_y_80, copy->f_y_80);
    EXPECT_EQ(row.f_u_80, copy->f_u_80);
    reached.push_back(copy->grade);
  }
  for (const zqtest::TABLE_3_1_ROW& r : zqtest::kSteelTable31)
    EXPECT_NE(std::find(reached.begin(), reached.end(), r.grade), reached.end()) << r.grade;
  EXPECT_FALSE(En_1993_Table_3_1(STEEL_BUILTIN_COUNT, nullptr));
  EXPECT_FALSE(En_1993_Table_3_1(-1, nullptr));
}

// Every steel of both tables at thicknesses on both sides of t1, between t1
// and t2, at t2 and just above it, and at 80 mm and just above (the end of
// Table 3.1): f_y and f_u by the range, each the lesser of the table's and
// Table 3.1's (its first column up to 40 mm, its second to 80 mm) where
// Table 3.1 names the steel, so that f_y never stands above Table 3.1's; the
// table's own where Table 3.1 does not name the steel or ends; none above
// t2; a sheet steel only within 0.45 .. 15 mm, which is then the range
// that holds t; where Table 3.1 gives values, its column that holds t.
TEST(PlateStrength, EverySteelOnBothSidesOfItsLimits) {
  for (const int table : {static_cast<int>(STEEL_EN_TABLE), 0}) {
    for (int number = 0; number < STEEL_BUILTIN_COUNT; ++number) {
      const int id = table | number;
      const STEEL_GRADE* g = Steel_Grade_Record(id);
      const zqtest::TABLE_3_1_ROW* r = zqtest::Table_3_1_Row(g->name);
      const bool sheet = sheet_steel_name(g->name);
      SCOPED_TRACE(g->name);
      for (const double t : {0.449, 0.45, 1.0, 15.0, 15.001, g->t1 - 0.01, g->t1, g->t1 + 0.01, 0.5 * (g->t1 + g->t2),
                             80.0, 80.001, g->t2, g->t2 + 1e-9, g->t2 + 0.01, 999.0}) {
        SCOPED_TRACE(t);
        const PLATE_STRENGTH s = Steel_Plate_Strength(id, t);
        EXPECT_EQ(s.sheet_steel, sheet ? 1 : 0);
        if (sheet ? t < 0.45 || t > 15.0 : t > g->t2) {
          EXPECT_EQ(s.designed, 0);
          EXPECT_EQ(s.f_y, 0.0);
          EXPECT_EQ(s.f_u, 0.0);
          EXPECT_EQ(s.t_to, sheet ? 15.0 : g->t2);
          continue;
        }
        EXPECT_EQ(s.designed, 1);
        // The range that holds t: the table's, a sheet steel's within
        // EN 1993-1-3's 0.45 .. 15 mm.
        EXPECT_EQ(s.t_from, sheet ? 0.45 : t <= g->t1 ? 0.0 : g->t1);
        EXPECT_EQ(s.t_to, sheet ? 15.0 : t <= g->t1 ? g->t1 : g->t2);
        const double table_f_y = t <= g->t1 ? g->f_y_1 : g->f_y_2;
        const bool en = r != nullptr && t <= 80.0;
        EXPECT_EQ(s.en_1993_row, r != nullptr ? 1 : 0);
        EXPECT_EQ(s.en_1993_values, en ? 1 : 0);
        EXPECT_EQ(s.f_y_table, table_f_y);
        EXPECT_EQ(s.f_u_table, g->f_u);
        EXPECT_EQ(s.f_y, en ? std::min(table_f_y, t <= 40.0 ? r->f_y_40 : r->f_y_80) : table_f_y);
        EXPECT_EQ(s.f_u, en ? std::min(g->f_u, t <= 40.0 ? r->f_u_40 : r->f_u_80) : g->f_u);
        // Table 3.1's column that holds t: t <= 40 mm, 40 < t <= 80 mm.
        EXPECT_EQ(s.en_1993_from, en && t > 40.0 ? 40.0 : 0.0);
        EXPECT_EQ(s.en_1993_to, en ? (t <= 40.0 ? 40.0 : 80.0) : 0.0);
        // f_y never above Table 3.1's where it names the steel.
        if (en) {
          EXPECT_LE(s.f_y, t <= 40.0 ? r->f_y_40 : r->f_y_80);
          EXPECT_EQ(s.f_y_en_1993, t <= 40.0 ? r->f_y_40 : r->f_y_80);
          EXPECT_EQ(s.f_u_en_1993, t <= 40.0 ? r->f_u_40 : r->f_u_80);
        }
      }
    }
  }
  // A plate that is not a number has no strength.
  EXPECT_EQ(Steel_Plate_Strength(STEEL_EN_TABLE | 5, std::nan("")).designed, 0);
  EXPECT_EQ(Steel_Plate_Strength(STEEL_EN_TABLE | 43, std::nan("")).designed, 0);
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
  // The DIN table's S235 has f_y 240, above Table 3.1's 235.
  EXPECT_EQ(Plate_Strength(MAT_STEEL_PLATE, 0, 10.0, 0).f_y, 235.0);
  EXPECT_EQ(Plate_Strength(MAT_STEEL_PLATE, 0, 10.0, 0).f_y_table, 240.0);
  EXPECT_EQ(Plate_Strength(MAT_ALU_PLATE, 37, 8.0, STEEL_EN_TABLE).f_u, 290.0);
  EXPECT_EQ(Plate_Strength(MAT_SOFTWOOD, 5, 40.0, STEEL_EN_TABLE).designed, 0);
}

}  // namespace
