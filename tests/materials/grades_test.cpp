// Steel and aluminium grades.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "alguete.h"
#include "codepage.h"
#include "platform.h"
#include "stguete.h"

namespace {

// f_y by thickness band in both tables (EN 10025-2 / EN 1993-1-1 table 3.1:
// S355 355 up to 40 mm, 335 above; DIN 18800: 360 up to 40 mm).
TEST(SteelGrades, YieldStrengthInBothBandsOfBothTables) {
  struct Case {
    // The STEEL_EN_TABLE bit chooses the table and the low part the row: 7 alone is "S355 (St52)",
    // the same row with the bit is "S355".
    int id;
    const char* name;
    // The thickness limit belongs to the lower band: 40 mm still gives 235 for S235, while 40.1 mm
    // gives 215. Bolt grade 27 has the same 640 at 10 and 100 mm.
    double t, f_y;
  };
  // clang-format off
  const Case cases[] = {
      {STEEL_EN_TABLE | 7, "S355", 30, 355},  {STEEL_EN_TABLE | 7, "S355", 40, 355},
      {STEEL_EN_TABLE | 7, "S355", 50, 335},  {7, "S355 (St52)", 30, 360},
      {7, "S355 (St52)", 50, 335},            {STEEL_EN_TABLE | 5, "S235", 40, 235},
      {STEEL_EN_TABLE | 5, "S235", 40.1, 215}, {5, "S235 (St37)", 10, 240},
      {5, "S235 (St37)", 60, 215},            {6, "S275 (St44)", 10, 275},
      {27, "FK 8.8", 10, 640},                {27, "FK 8.8", 100, 640},
      {29, "S235 (1052)", 10, 240},           {STEEL_EN_TABLE | 43, "S550GD", 2, 550},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_STREQ(Steel_Grade_Name(c.id), c.name) << c.id;
    EXPECT_DOUBLE_EQ(Steel_Grade_f_y(c.id, c.t), c.f_y) << c.id << " " << c.t;
  }
  EXPECT_DOUBLE_EQ(Steel_Grade_Record(23)->f_u, 400);
  EXPECT_DOUBLE_EQ(Steel_Grade_Record(31)->f_u, 510);
  EXPECT_DOUBLE_EQ(Steel_Grade_Record(STEEL_EN_TABLE | 0)->f_y_1, 235);
  double G = 0;
  // The shear modulus comes back through the pointer, which may be null when the caller wants E
  // alone.
  EXPECT_DOUBLE_EQ(Steel_Grade_E(7, &G), 210000);
  EXPECT_DOUBLE_EQ(G, 81000);
  EXPECT_DOUBLE_EQ(Steel_Grade_E(7, nullptr), 210000);
}

TEST(SteelGrades, UnknownIdsGiveTheTablesDefault) {
  EXPECT_STREQ(Steel_Grade_Name(44), "?????");
  EXPECT_STREQ(Steel_Grade_Name(STEEL_EN_TABLE | 44), "?????");
  EXPECT_DOUBLE_EQ(Steel_Grade_f_y(44, 10), 240);
  EXPECT_DOUBLE_EQ(Steel_Grade_f_y(STEEL_EN_TABLE | 44, 10), 235);
  // No user grade 3 is stored at this point, so the EN bit leads to the EN default. At 50 mm that
  // is its upper band, 215.
  EXPECT_DOUBLE_EQ(Steel_Grade_f_y(STEEL_EN_TABLE | STEEL_USER_BIT | 3, 50), 215);
  EXPECT_EQ(Steel_Default_Grade(1), Steel_Grade_Record(STEEL_EN_TABLE | 99));
  EXPECT_EQ(Steel_Default_Grade(0), Steel_Grade_Record(-1));
  const int ids[2] = {5, 7};
  EXPECT_EQ(Steel_Pick_List_Id(1, ids, 2), 7);
  // A position outside the list falls back to the first id, here 5, for a position too large as
  // well as for a negative one.
  EXPECT_EQ(Steel_Pick_List_Id(2, ids, 2), 5);
  EXPECT_EQ(Steel_Pick_List_Id(-1, ids, 2), 5);
}

// f_y/gamma_M0 and the shear strength f_y/(gamma sqrt 3) (EN 1993-1-1, (6.18)):
// S235 (EN), 30 mm, gamma 1.1: 213.636, 213.636, 123.343, 213.636.
TEST(SteelGrades, DesignStrengths) {
  double out[4] = {};
  EXPECT_EQ(Steel_Design_Strengths(STEEL_EN_TABLE | 5, 30, 1.1, out), 1);
  EXPECT_NEAR(out[0], 213.636, 1e-3);
  EXPECT_NEAR(out[1], 213.636, 1e-3);
  EXPECT_NEAR(out[2], 123.343, 1e-3);
  EXPECT_NEAR(out[3], 213.636, 1e-3);
  // A partial factor of zero or below writes zeros instead of dividing by it. The return value
  // stays 1, because it reports whether the grade was known, not whether the strengths are usable.
  EXPECT_EQ(Steel_Design_Strengths(STEEL_EN_TABLE | 5, 30, 0, out), 1);
  EXPECT_EQ(out[0] + out[1] + out[2] + out[3], 0.0);
  EXPECT_EQ(Steel_Design_Strengths(STEEL_EN_TABLE | 5, 30, -1.1, out), 1);
  EXPECT_EQ(out[0], 0.0);
  // An unknown grade writes the default grade's values and says so.
  EXPECT_EQ(Steel_Design_Strengths(50, 10, 1.0, out), 0);
  EXPECT_DOUBLE_EQ(out[0], 240);
  // Without an output array the result is 0 too, even for the known grade 5.
  EXPECT_EQ(Steel_Design_Strengths(5, 10, 1.0, nullptr), 0);
}

TEST(SteelGrades, UserGrades) {
  // User grades live in one store shared by the whole program, so the test starts from an empty
  // one to make the counts below hold.
  Steel_Grades_Clear();
  // Starting from a copy of a built-in row fills the fields that the test does not set itself.
  STEEL_GRADE g = *Steel_Grade_Record(7);
  char name[] = "S355 user";
  g.id = 3;
  g.name = name;
  g.f_y_1 = 300;
  // The caller gives a bare number; the returned id carries the user bit and is the one to use for
  // lookups and removal.
  EXPECT_EQ(Steel_Grade_Add(&g), STEEL_USER_BIT | 3);
  std::strcpy(name, "changed");  // the stored grade owns its name
  EXPECT_STREQ(Steel_Grade_Name(STEEL_USER_BIT | 3), "S355 user");
  g.f_y_1 = 310;
  g.name = nullptr;
  EXPECT_EQ(Steel_Grade_Add(&g), STEEL_USER_BIT | 3);
  EXPECT_EQ(Steel_User_Count(), 1);
  EXPECT_STREQ(Steel_Grade_Name(STEEL_USER_BIT | 3), "?????");
  EXPECT_DOUBLE_EQ(Steel_Grade_f_y(STEEL_USER_BIT | 3, 10), 310);
  g.id = 4;
  g.name = "second";
  EXPECT_EQ(Steel_Grade_Add(&g), STEEL_USER_BIT | 4);
  EXPECT_STREQ(Steel_User_Grade(1)->name, "second");
  // Index 2 is one past the two stored grades and gives the EN default, not null.
  EXPECT_EQ(Steel_User_Grade(2), Steel_Default_Grade(1));
  EXPECT_EQ(Steel_Grade_Remove(STEEL_USER_BIT | 3), 1);
  EXPECT_EQ(Steel_Grade_Remove(STEEL_USER_BIT | 3), 0);
  EXPECT_EQ(Steel_User_Count(), 1);
  // After the first grade is removed, the second must still be found under its own id, wherever it
  // now sits in the store.
  EXPECT_STREQ(Steel_Grade_Name(STEEL_USER_BIT | 4), "second");
  EXPECT_EQ(Steel_Grade_Add(nullptr), 0);
  Steel_Grades_Clear();
  EXPECT_EQ(Steel_User_Count(), 0);
}

TEST(SteelGrades, PickListNamesGoToTheSheet) {
  platform::clear_recorded();
  const int ids[3] = {5, 7, 27};
  // The result is the position of the current id 7 in the list, here 1.
  EXPECT_EQ(Steel_Fill_Pick_List(nullptr, ids, 3, 7), 1);
  EXPECT_TRUE(platform::was_recorded("Fill_Stringlist_of_PS 0 S355 (St52)"));
  EXPECT_TRUE(platform::was_recorded("Fill_Stringlist_of_PS 0 FK 8.8"));
  // An id that is not in the list also gives 0, the same as a match in first place, so the result
  // alone does not tell the two apart.
  EXPECT_EQ(Steel_Fill_Pick_List(nullptr, ids, 3, 99), 0);
}

// EN 1999-1-1, table 3.2b: 6082 T6 extrusions; table rows 42 and 43.
TEST(AluGrades, BuiltInRows) {
  // Rows 42 and 43 share one name and differ by thickness: 0 to 6 mm and 6.001 to 12.5 mm. The row
  // fixes the band, so the name alone does not identify the strengths: f_o is 260 in one and 255
  // in the other.
  EXPECT_STREQ(Alu_Grade_Name(42), "6082 T6/T651");
  EXPECT_DOUBLE_EQ(Alu_Grade_t_min(42), 0);
  EXPECT_DOUBLE_EQ(Alu_Grade_t_max(42), 6);
  EXPECT_DOUBLE_EQ(Alu_Grade_f_o(42), 260);
  EXPECT_DOUBLE_EQ(Alu_Grade_fu(42), 310);
  EXPECT_STREQ(Alu_Grade_Name(43), "6082 T6/T651");
  EXPECT_DOUBLE_EQ(Alu_Grade_t_min(43), 6.001);
  EXPECT_DOUBLE_EQ(Alu_Grade_t_max(43), 12.5);
  EXPECT_DOUBLE_EQ(Alu_Grade_f_o(43), 255);
  EXPECT_DOUBLE_EQ(Alu_Grade_fu(43), 300);
  EXPECT_STREQ(Alu_Grade_Alloy(42), "6082");
  EXPECT_STREQ(Alu_Grade_Temper(42), "T6/T651");
  // Names in code page 437: "≤" is byte 0xF3, "ä" 0x84.
  EXPECT_STREQ(Alu_Grade_Temper(30), "O/H111, t \xF3 50 mm");
  EXPECT_STREQ(Alu_Grade_Temper(95), "T6, l\x84ngs");
  EXPECT_STREQ(Alu_Grade_Alloy(13), "5005/5005A");
  const ALU_GRADE* g = Alu_Grade_Record(96);
  EXPECT_STREQ(g->name, "6082 T6 (T)");
  EXPECT_DOUBLE_EQ(g->E, 70000);
  EXPECT_DOUBLE_EQ(g->G, 27000);
  EXPECT_STREQ(g->buckling_class, "A");
  EXPECT_DOUBLE_EQ(Alu_Grade_Record(0)->n_p, 23);
  EXPECT_DOUBLE_EQ(Alu_Grade_Record(12)->rho_o_haz, 1);
}

TEST(AluGrades, DefaultGrade) {
  Alu_Grades_Clear();
  // 97 is the first number after the last built-in row, 96. The user id is unknown because the
  // store was just cleared.
  for (int id : {97, 1000, ALU_USER_BIT | 1, -1}) {
    const ALU_GRADE* g = Alu_Grade_Record(id);
    EXPECT_EQ(g, Alu_Default_Grade()) << id;
    EXPECT_STREQ(Alu_Grade_Name(id), "?????");
    EXPECT_STREQ(Alu_Grade_Alloy(id), "?????");
    EXPECT_STREQ(Alu_Grade_Temper(id), "?????");
    EXPECT_DOUBLE_EQ(Alu_Grade_t_min(id), 0);
    EXPECT_DOUBLE_EQ(Alu_Grade_t_max(id), 10);
    EXPECT_DOUBLE_EQ(Alu_Grade_f_o(id), 180);
    EXPECT_DOUBLE_EQ(Alu_Grade_fu(id), 220);
  }
  // The default record carries the id 97, so looking up its own id leads back to it.
  EXPECT_EQ(Alu_Default_Grade()->id, 97);
  EXPECT_EQ(Alu_User_Grade(0), Alu_Default_Grade());
}

TEST(AluGrades, UserGrades) {
  Alu_Grades_Clear();
  ALU_GRADE g = *Alu_Grade_Record(42);
  std::string name = "user 6082", alloy = "6082", temper = "T6 user";
  g.id = 5;
  g.name = name.c_str();
  g.alloy = alloy.c_str();
  g.temper = temper.c_str();
  g.f_u = 300;
  EXPECT_EQ(Alu_Grade_Add(&g), ALU_USER_BIT | 5);
  g.f_u = 290;
  EXPECT_EQ(Alu_Grade_Add(&g), ALU_USER_BIT | 5);
  EXPECT_EQ(Alu_User_Count(), 1);
  // The stored grade keeps its texts after the caller's are gone.
  name = "overwritten text of the caller";
  temper = "also overwritten";
  EXPECT_STREQ(Alu_Grade_Name(ALU_USER_BIT | 5), "user 6082");
  EXPECT_STREQ(Alu_Grade_Temper(ALU_USER_BIT | 5), "T6 user");
  EXPECT_DOUBLE_EQ(Alu_Grade_fu(ALU_USER_BIT | 5), 290);
  // The stored record holds the full id with the user bit, although 5 was passed in.
  EXPECT_EQ(Alu_Grade_Record(ALU_USER_BIT | 5)->id, ALU_USER_BIT | 5);

  ALU_GRADE blank = g;
  blank.id = 0x8000 | 7;
  // Null texts are accepted and read back as the placeholder.
  blank.name = blank.alloy = blank.temper = nullptr;
  EXPECT_EQ(Alu_Grade_Add(&blank), ALU_USER_BIT | 7);
  EXPECT_STREQ(Alu_Grade_Alloy(ALU_USER_BIT | 7), "?????");
  EXPECT_EQ(Alu_User_Count(), 2);
  EXPECT_EQ(Alu_User_Grade(1)->id, ALU_USER_BIT | 7);

  const int ids[3] = {42, ALU_USER_BIT | 5, 97};
  platform::clear_recorded();
  EXPECT_EQ(Alu_Fill_Pick_List(nullptr, ids, 3, ALU_USER_BIT | 5), 1);
  EXPECT_TRUE(platform::was_recorded("Fill_Stringlist_of_PS 0 6082"));
  EXPECT_TRUE(platform::was_recorded("Fill_Stringlist_of_PS 0 ?????"));
  EXPECT_EQ(Alu_Pick_List_Id(2, ids, 3), 97);
  // Past the end this list gives 0, where the steel list gives its first id.
  EXPECT_EQ(Alu_Pick_List_Id(3, ids, 3), 0);

  EXPECT_EQ(Alu_Grade_Remove(ALU_USER_BIT | 5), 1);
  EXPECT_EQ(Alu_Grade_Remove(ALU_USER_BIT | 5), 0);
  EXPECT_EQ(Alu_User_Count(), 1);
  EXPECT_STREQ(Alu_Grade_Name(ALU_USER_BIT | 5), "?????");
  EXPECT_EQ(Alu_Grade_Add(nullptr), 0);
  // Emptying the store keeps these grades out of tests that run later in the same process.
  Alu_Grades_Clear();
  EXPECT_EQ(Alu_User_Count(), 0);
}

}  // namespace
