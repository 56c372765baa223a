// Steel grades against EN 1993-1-1, table 3.1 and EN 1993-1-8, table 3.1.
#include <gtest/gtest.h>

#include "stguete.h"

namespace {

// Nominal values of EN 1993-1-1, table 3.1 (N/mm^2): f_y and f_u for
// t <= 40 mm and for 40 mm < t <= 80 mm. A grade row holds one f_u for all
// thicknesses; it never exceeds the value of the standard for t <= 40 mm.
// f_u enters the hole bearing and the net section of plates and, for a
// dowel or bolt of that steel, the yield moment M_y,Rk = 0.3 f_u d^2.6
// (EN 1995-1-1, eq. (8.30)).
TEST(ReviewSteelGrades, StructuralSteelsFollowTableThreeOne) {
  struct Case {
    int number;
    const char* name;
    double f_y_40, f_u_40, f_y_80, f_u_80;
    double f_u;  // the row's single f_u
  };
  // clang-format off
  const Case cases[] = {
      {5, "S235", 235, 360, 215, 360, 360},
      {6, "S275", 275, 430, 255, 410, 410},
      {7, "S355", 355, 510, 335, 470, 490},
      {32, "S450", 440, 550, 410, 550, 550},
      {8, "S275 N/NL", 275, 390, 255, 370, 370},
      {10, "S355 N/NL", 355, 490, 335, 470, 470},
      {33, "S420 N/NL", 420, 520, 390, 520, 520},
      {12, "S460 N/NL", 460, 540, 430, 540, 540},
      {9, "S275 M/ML", 275, 370, 255, 360, 370},
      {11, "S355 M/ML", 355, 470, 335, 450, 450},
      {34, "S420 M/ML", 420, 520, 390, 500, 520},
      {13, "S460 M/ML", 460, 540, 430, 530, 530},
  };
  // clang-format on
  for (const Case& c : cases) {
    const int id = STEEL_EN_TABLE | c.number;
    SCOPED_TRACE(c.name);
    EXPECT_STREQ(Steel_Grade_Name(id), c.name);
    EXPECT_DOUBLE_EQ(Steel_Grade_f_y(id, 40.0), c.f_y_40);
    EXPECT_DOUBLE_EQ(Steel_Grade_f_y(id, 60.0), c.f_y_80);
    EXPECT_DOUBLE_EQ(Steel_Grade_Record(id)->f_u, c.f_u);
    EXPECT_LE(Steel_Grade_Record(id)->f_u, c.f_u_40);
  }
}

// S460 N/NL (EN 10025-3): f_u = 540 N/mm^2 at every thickness up to 80 mm,
// in both tables. With 550 a dowel of 12 mm would get
// M_y,Rk = 0.3 * 550 * 12^2.6 = 105 525 Nmm instead of 103 606 Nmm.
TEST(ReviewSteelGrades, S460NormalisedHasTheTensileStrengthOfTheStandard) {
  for (int id : {STEEL_EN_TABLE | 12, 12}) {
    SCOPED_TRACE(id);
    EXPECT_STREQ(Steel_Grade_Name(id), "S460 N/NL");
    EXPECT_DOUBLE_EQ(Steel_Grade_Record(id)->f_u, 540);
    EXPECT_DOUBLE_EQ(Steel_Grade_f_y(id, 40.0), 460);
    EXPECT_DOUBLE_EQ(Steel_Grade_f_y(id, 80.0), 430);
  }
}

// Bolt classes, EN 1993-1-8, table 3.1: f_yb and f_ub (N/mm^2), the same at
// every diameter.
TEST(ReviewSteelGrades, BoltClassesFollowTheStandard) {
  const struct {
    int number;
    const char* name;
    double f_yb, f_ub;
  } cases[] = {
      {23, "FK 4.6", 240, 400}, {24, "FK 4.8", 320, 400}, {25, "FK 5.6", 300, 500},
      {26, "FK 5.8", 400, 500}, {27, "FK 8.8", 640, 800}, {28, "FK 10.9", 900, 1000},
  };
  for (const auto& c : cases)
    for (int id : {STEEL_EN_TABLE | c.number, c.number}) {
      SCOPED_TRACE(c.name);
      EXPECT_STREQ(Steel_Grade_Name(id), c.name);
      EXPECT_DOUBLE_EQ(Steel_Grade_f_y(id, 10.0), c.f_yb);
      EXPECT_DOUBLE_EQ(Steel_Grade_f_y(id, 100.0), c.f_yb);
      EXPECT_DOUBLE_EQ(Steel_Grade_Record(id)->f_u, c.f_ub);
    }
}

}  // namespace
