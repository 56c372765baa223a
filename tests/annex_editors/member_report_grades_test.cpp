// Timber grades of the member-design library: ids, names, families, the grade
// list of a host sheet and the allowable stresses of DIN 1052:1988.
#include <gtest/gtest.h>

#include "codepage.h"
#include "member_check.h"
#include "member_report_grades.h"
#include "platform.h"

TEST(MemberGrades, IdsOutsideEveryTableNameTheFirstSoftwoodGrade) {
  for (const int id : {15, 999, 1012, -1, 2008, 9006}) EXPECT_STREQ(Timber_Grade_Name(id), "C14") << id;
  EXPECT_STREQ(Timber_Grade_Name(9), "B16");  // not "BS16"
  EXPECT_EQ(Timber_Grade_Record(1012)->id, 1000);
}

TEST(MemberGrades, IdsByFamilyAndIndex) {
  EXPECT_EQ(Timber_Grade_Id(3, 7), 7);
  EXPECT_EQ(Timber_Grade_Id(10, 0), -1);
  EXPECT_EQ(Timber_Grade_Id(4, 5), 4005);
  EXPECT_EQ(Timber_Grade_Id(0, 5), 1005);
  EXPECT_EQ(Timber_Grade_Id(2, 1), 3001);
  EXPECT_STREQ(Timber_Grade_Name(4005), "C24 (S10)");
  // Every id of every family finds its own row.
  const int counts[10] = {12, 8, 8, 15, 12, 8, 8, 14, 7, 6};
  for (int family = 0; family < 10; ++family)
    for (int i = 0; i < counts[family]; ++i) {
      const int id = Timber_Grade_Id(family, i);
      EXPECT_EQ(Timber_Grade_Family(id), family) << id;
      EXPECT_EQ(Timber_Grade_Record(id)->id, id);
    }
  EXPECT_STREQ(Timber_Grade_Name(8000), "Träger GL70"_dos);
  EXPECT_STREQ(Timber_Grade_Name(7013), "GL32c");
  EXPECT_STREQ(Timber_Grade_Name(9005), "Q 27-75 (s)");
}

// Characteristic values of EN 338 and EN 1194 as the tables hold them (N/mm², kg/m³).
TEST(MemberGrades, CharacteristicValues) {
  const MEMBER_GRADE* c24 = Timber_Grade_Record(1005);
  EXPECT_DOUBLE_EQ(c24->E_0_mean, 11000);
  EXPECT_DOUBLE_EQ(c24->rho_k, 350);
  EXPECT_DOUBLE_EQ(c24->f_m_k, 24);
  EXPECT_DOUBLE_EQ(c24->f_c_90_k, 2.5);
  EXPECT_DOUBLE_EQ(c24->f_v_k, 2);
  // The DIN EN 1995 softwood rows differ only in f_v,k: 3.0 for C14 up to 4.0 from C24.
  EXPECT_DOUBLE_EQ(Timber_Grade_Record(4000)->f_v_k, 3);
  EXPECT_DOUBLE_EQ(Timber_Grade_Record(4004)->f_v_k, 3.8);
  EXPECT_DOUBLE_EQ(Timber_Grade_Record(4005)->f_v_k, 4);
  EXPECT_DOUBLE_EQ(Timber_Grade_Record(4011)->f_m_k, 50);
  EXPECT_DOUBLE_EQ(Timber_Grade_Record(6001)->f_t_90_k, 0.35);
  EXPECT_DOUBLE_EQ(Timber_Grade_Record(8004)->f_c_90_k, 37);
  EXPECT_DOUBLE_EQ(Timber_Grade_Record(9002)->G_mean, 60);
  // The old standard's rows carry no values.
  EXPECT_DOUBLE_EQ(Timber_Grade_Record(2)->f_m_k, 0);
}

TEST(MemberGrades, FamilyTexts) {
  EXPECT_STREQ(Timber_Family_Name(0), "Nadelholz");
  EXPECT_STREQ(Timber_Family_Name(3), "");
  EXPECT_STREQ(Timber_Family_Name(7), "Brettschichtholz");
  EXPECT_STREQ(Timber_Family_Name(9), "Kerto");
  EXPECT_STREQ(Timber_Family_Name(10), "nicht definiertes Material");
  EXPECT_STREQ(Timber_Family_Name(-1), "nicht definiertes Material");
}

TEST(MemberGrades, GradeListOfASheet) {
  platform::clear_recorded();
  const int ids[3] = {1005, 3002, 1005};
  EXPECT_EQ(Fill_Grade_List(nullptr, ids, 3, 1005), 2);  // the last position of the current id
  EXPECT_EQ(platform::recorded().size(), 3u);
  EXPECT_TRUE(platform::was_recorded("Fill_Stringlist_of_PS 0 GL28h (BS14)"));
  EXPECT_EQ(Fill_Grade_List(nullptr, ids, 3, 4005), 0);
  platform::clear_recorded();
  EXPECT_EQ(Fill_Grade_List(nullptr, nullptr, 3, 1005), 0);
  EXPECT_EQ(Fill_Grade_List(nullptr, ids, 0, 1005), 0);
  EXPECT_TRUE(platform::recorded().empty());

  EXPECT_EQ(Grade_Id_At(-1, ids, 3), 1001);
  EXPECT_EQ(Grade_Id_At(3, ids, 3), 1001);
  EXPECT_EQ(Grade_Id_At(1, ids, 3), 3002);
  EXPECT_EQ(Member_Report_Noop(), 0);
}

// Allowable stresses of DIN 1052:1988 (MN/m²): dry values, divided by 1.2 when
// weathered on all sides and by 1.5 when permanently wet; LH C keeps its values.
TEST(MemberGrades, AllowableStressesOfTheOldStandard) {
  GRADE_ALLOWABLES z;
  // S10 permanently wet: 8.5/1.5 = 5.667, 7/1.5 = 4.667, 10/1.5 = 6.667, 0.9/1.5 = 0.6, 1/1.5 = 0.667.
  EXPECT_EQ(Member_Grade_Values(1, 2, &z), 1);
  EXPECT_NEAR(z.sigma_D, 5.6667, 1e-4);
  EXPECT_NEAR(z.sigma_Z, 4.6667, 1e-4);
  EXPECT_NEAR(z.sigma_B, 6.6667, 1e-4);
  EXPECT_NEAR(z.tau_Q, 0.6, 1e-12);
  EXPECT_NEAR(z.tau_T, 0.6667, 1e-4);
  EXPECT_EQ(z.m, 2);
  // LH C whatever the moisture.
  for (const int moisture : {0, 1, 2}) {
    EXPECT_EQ(Member_Grade_Values(13, moisture, &z), 1);
    EXPECT_EQ(z.sigma_D, 20);
    EXPECT_EQ(z.sigma_Z, 15);
    EXPECT_EQ(z.sigma_B, 25);
    EXPECT_EQ(z.tau_Q, 2);
    EXPECT_EQ(z.tau_T, 2);
    EXPECT_EQ(z.m, 1);
  }
  // No grade: 0.001 five times and m = 1.
  for (const int grade : {15, -1, 99}) {
    EXPECT_EQ(Member_Grade_Values(grade, 0, &z), 0);
    EXPECT_EQ(z.sigma_D, 0.001);
    EXPECT_EQ(z.sigma_Z, 0.001);
    EXPECT_EQ(z.sigma_B, 0.001);
    EXPECT_EQ(z.tau_Q, 0.001);
    EXPECT_EQ(z.tau_T, 0.001);
    EXPECT_EQ(z.m, 1);
  }
  // The stored quotients are those of the division: S13 compression 11/1.2.
  EXPECT_EQ(Member_Grade_Values(2, 1, &z), 1);
  EXPECT_EQ(z.sigma_D, 11 / 1.2);
  EXPECT_EQ(z.sigma_D, 9.166666666666668);
  // A moisture outside 0..2 takes the dry values; S7 takes no tension and no torsion.
  EXPECT_EQ(Member_Grade_Values(0, 5, &z), 1);
  EXPECT_EQ(z.sigma_D, 6);
  EXPECT_EQ(z.sigma_Z, 0.001);
  EXPECT_EQ(z.tau_T, 0.001);
  EXPECT_EQ(Member_Grade_Values(0, 0, nullptr), 1);
}

// Every wet value is the dry one divided, to the last bit.
TEST(MemberGrades, WetTablesAreTheQuotientsOfTheDryOne) {
  for (int grade = 0; grade < 15; ++grade) {
    if (grade == 13) continue;
    GRADE_ALLOWABLES dry, weathered, wet;
    Member_Grade_Values(grade, 0, &dry);
    Member_Grade_Values(grade, 1, &weathered);
    Member_Grade_Values(grade, 2, &wet);
    const double d[5] = {dry.sigma_D, dry.sigma_Z, dry.sigma_B, dry.tau_Q, dry.tau_T};
    const double w1[5] = {weathered.sigma_D, weathered.sigma_Z, weathered.sigma_B, weathered.tau_Q, weathered.tau_T};
    const double w2[5] = {wet.sigma_D, wet.sigma_Z, wet.sigma_B, wet.tau_Q, wet.tau_T};
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(w1[i], d[i] / 1.2) << grade << " " << i;
      EXPECT_EQ(w2[i], d[i] / 1.5) << grade << " " << i;
    }
    EXPECT_EQ(weathered.m, dry.m);
    EXPECT_EQ(wet.m, dry.m);
  }
}

TEST(MemberGrades, OldMaterialTexts) {
  EXPECT_STREQ(Old_Grade_Text(1), "NH S10");
  EXPECT_STREQ(Old_Grade_Text(9), "BSH BS16");
  EXPECT_STREQ(Old_Grade_Text(15), "frei");
  EXPECT_STREQ(Old_Grade_Text(16), "?");
  EXPECT_STREQ(Moisture_Text(1), "allseitig bewittert");
  EXPECT_STREQ(Moisture_Text(-1), "?");
}
