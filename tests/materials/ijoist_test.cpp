// Composite I-joist and wall-stud products.
#include <gtest/gtest.h>

#include <cstring>

#include "ijoist.h"

namespace {

TEST(IJoist, ProductRowsAndFamilyValues) {
  // The argument scales the moduli: E is stored as 13734 x 1000, while EI keeps its table value
  // 1203.
  IJOIST_FAMILY* joists = IJoist_Ensure_Joists(1000);
  // An ASSERT, because row 10 is read right after it.
  ASSERT_EQ(joists->count, 18);
  EXPECT_STREQ(joists->name, "Steico Joist");
  const IJOIST_PRODUCT& p = joists->rows[10];
  EXPECT_STREQ(p.name, "SJ LVL,HB 60/300");
  EXPECT_EQ(p.index, 10);
  EXPECT_DOUBLE_EQ(p.b, 60);
  EXPECT_DOUBLE_EQ(p.h, 300);
  EXPECT_DOUBLE_EQ(p.EI, 1203);
  EXPECT_DOUBLE_EQ(p.h_f, 39);
  // The web height is what the two flanges leave over: 300 - 78 = 222.
  EXPECT_DOUBLE_EQ(p.h_w, 300 - 2 * 39);
  EXPECT_DOUBLE_EQ(p.I, 8759);
  EXPECT_DOUBLE_EQ(p.E, 13734.0 * 1000);
  EXPECT_DOUBLE_EQ(p.k5, 4.8);
  EXPECT_DOUBLE_EQ(joists->flange_modulus_1, 13800.0 * 1000);
  EXPECT_DOUBLE_EQ(joists->web_thickness, 6);

  IJOIST_FAMILY* walls = IJoist_Ensure_Walls(1000);
  ASSERT_EQ(walls->count, 8);
  EXPECT_STREQ(walls->rows[7].name, "SW LVL,HB 60/300");
  EXPECT_DOUBLE_EQ(walls->flange_value_1, 26);
  // Every row: h_w = h - 2 h_f.
  for (const IJOIST_FAMILY* f : {joists, walls})
    for (int i = 0; i < f->count; ++i) EXPECT_DOUBLE_EQ(f->rows[i].h_w, f->rows[i].h - 2 * f->rows[i].h_f);
}

TEST(IJoist, FindRow) {
  const IJOIST_FAMILY* joists = IJoist_Ensure_Joists(1000);
  // Half a millimetre off in height and width still finds the 300 x 60 row.
  EXPECT_EQ(IJoist_Find_Row(joists, 300.5, 60.5), 10);
  EXPECT_EQ(IJoist_Find_Row(joists, 300, 75), 3);  // first row of that height
  // A height that matches no row gives -1; a width that matches none, as above, does not.
  EXPECT_EQ(IJoist_Find_Row(joists, 250, 60), -1);
  EXPECT_EQ(IJoist_Find_Row(nullptr, 300, 60), -1);
  IJOIST_FAMILY empty;
  std::memset(&empty, 0, sizeof empty);
  EXPECT_EQ(IJoist_Find_Row(&empty, 300, 60), -1);
}

// Joist 60/300: b = 60, h_f = 39, h_w = 222, t_w = 6.
TEST(IJoist, SectionValues) {
  const IJOIST_FAMILY* joists = IJoist_Ensure_Joists(1000);
  EXPECT_DOUBLE_EQ(IJoist_Flange_Area(joists, 10), 2 * 60 * 39);  // 4680 mm^2
  // 480 * 4680 + 6 * 900 * 222 = 2246400 + 1198800
  EXPECT_DOUBLE_EQ(IJoist_Mass(joists, 10), 3445200);
  double o1 = 0, o2 = 0, o3 = 0;
  // (max(20, 30) + 30 + 60) 78 + 3 6 222 = 9360 + 3996
  IJoist_Bearing_Values(joists, 10, 20, 50, &o1, &o2, &o3);
  // The first length, 20, is raised to 30 before use, while the 50 behind o2 enters as it is: 140
  // x 78 + 3996 = 14916.
  EXPECT_DOUBLE_EQ(o1, 13356);
  EXPECT_DOUBLE_EQ(o2, (50 + 30 + 60) * 78 + 3996);
  EXPECT_DOUBLE_EQ(o3, 13356);
  IJoist_Bearing_Values(joists, 10, 20, 50, nullptr, nullptr, nullptr);
  // 18 is one past the last row. Bad indexes give 0 instead of reading outside the table.
  EXPECT_DOUBLE_EQ(IJoist_Flange_Area(joists, 18), 0);
  EXPECT_DOUBLE_EQ(IJoist_Mass(joists, -1), 0);
}

TEST(IJoist, PickListsAndKmod) {
  int width = 0, count = 0;
  PICK_ITEM* items = IJoist_Joist_Pick_List(&width, &count, 3);
  ASSERT_NE(items, nullptr);
  EXPECT_EQ(width, 13);
  EXPECT_EQ(count, 18);
  EXPECT_STREQ(items[17].text, "SJ LVL,HB 90/400");
  EXPECT_EQ(items[0].value, 3);
  // The list is one shared array: the second call recolours it, so the pointer from the first call
  // now shows 5. Whoever needs the old colours must copy them.
  EXPECT_EQ(IJoist_Joist_Pick_List(&width, &count, 5), items);
  EXPECT_EQ(items[0].value, 5);
  items = IJoist_Wall_Pick_List(&width, &count, 0);
  EXPECT_EQ(count, 8);
  EXPECT_STREQ(items[0].text, "SW LVL,HB 45/160");

  EXPECT_DOUBLE_EQ(IJoist_k_mod(1, 5), 0.975);
  EXPECT_DOUBLE_EQ(IJoist_k_mod(2, 3), 0.6);
  // Arguments without a table value give 0.0, which would make a strength multiplied by it vanish,
  // so callers must check for it.
  EXPECT_DOUBLE_EQ(IJoist_k_mod(3, 3), 0.0);
  EXPECT_DOUBLE_EQ(IJoist_k_mod(1, 8), 0.0);
  EXPECT_DOUBLE_EQ(LVL_k_mod_Class12(2, 5), 1.0);
  EXPECT_DOUBLE_EQ(LVL_k_mod_Class12_B(1, 7), 1.1);
  EXPECT_DOUBLE_EQ(LVL_k_mod_Class12(3, 0), 0.0);
}

}  // namespace
