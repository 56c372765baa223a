#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "capture.h"
#include "codepage.h"
#include "oli_fixture.h"
#include "olicombination.h"
#include "olve.h"

namespace {

class Combinations : public OliTest {
 protected:
  void TearDown() override {
    OliCombinationTableFree(&t);
    OliTest::TearDown();
  }
  OLI_COMBINATION_TABLE t{};
};

// Runs first in this program: no table written yet.
TEST_F(Combinations, TextBeforeAnyTableIsQuestionMarks) {
  EXPECT_STREQ(OliCombinationText(0), "???");
  EXPECT_STREQ(OliCombinationText(-1), "???");
}

TEST_F(Combinations, FactorisationTexts) {
  OliCombinationTableInit(6, 6, &t);
  EXPECT_EQ(t.names_off, 1);
  EXPECT_EQ(t.load_case_numbers[4], 5);
  t.load_case_numbers[3] = 7;
  t.load_case_numbers[5] = -1;
  auto set = [&](int r, int k, double f1, double f2) {
    t.rows[r].first[k] = f1;
    t.rows[r].second[k] = f2;
  };
  auto only = [&](int r, std::initializer_list<int> cases) {
    for (int k = 0; k < 6; ++k) set(r, k, 0.0, 1.0);
    for (int k : cases) set(r, k, 1.0, 1.0);
  };
  // 0: two load cases with 1.35 and 1.0 form one group in parentheses.
  only(0, {0, 1});
  set(0, 0, 1.35, 1.0);
  set(0, 1, 1.35, 1.0);
  // 1: factors 1 stand alone by name, also in a group (no parentheses).
  only(1, {0, 2, 4});
  // 2: number -1 is never written; a factor 0 leaves the load case out.
  only(2, {0, 5, 2});
  set(2, 2, 1.5, 0.0);
  // 3: the load case of index 3 with number 7, without a name callback.
  only(3, {3});
  // 4: a second factor other than 1; then a single load case with its factor.
  only(4, {0, 4});
  set(4, 0, 1.35, 0.9);
  set(4, 4, 1.5, 1.0);
  // 5: nothing qualifies.
  only(5, {});
  OliCombinationTableWrite(nullptr, &t);
  EXPECT_EQ(std::string(OliCombinationText(0)), "1.35╬/.╬r(Lf1+Lf2)"_dos);
  EXPECT_EQ(std::string(OliCombinationText(1)), "Lf1+Lf3+Lf5");
  EXPECT_EQ(std::string(OliCombinationText(2)), "Lf1");
  EXPECT_EQ(std::string(OliCombinationText(3)), "Lf7");
  EXPECT_EQ(std::string(OliCombinationText(4)), "1.35╬/.╬r0.9╬/.╬rLf1+1.5╬/.╬rLf5"_dos);
  EXPECT_EQ(std::string(OliCombinationText(5)), "");
  EXPECT_STREQ(OliCombinationText(6), "???");
}

TEST_F(Combinations, LoadCaseNamesFromTheCallback) {
  OliCombinationTableInit(2, 1, &t);
  t.load_case_name = [](int k) -> const char* { return k == 0 ? "G" : nullptr; };
  t.rows[0].first[1] = 1.5;
  OliCombinationTableWrite(nullptr, &t);
  EXPECT_EQ(std::string(OliCombinationText(0)), "G+1.5╬/.╬r???"_dos);
}

// The row line of a combination "1.35<dot>(Lf1+Lf2)" in the table below.
std::string group_row(int number) {
  char nr[8];
  std::snprintf(nr, sizeof nr, " %3d", number);
  return std::string(nr) + "  1.35╬/.╬r(Lf1+Lf2)    \n"_dos;
}

TEST_F(Combinations, ElevenCombinationsSetTheLongTableFlagsFirst) {
  OliCombinationTableInit(2, 11, &t);
  t.situations_off = 1;
  for (int r = 0; r < 11; ++r) t.rows[r].first[0] = t.rows[r].first[1] = 1.35;
  Capture c;
  OliCombinationTableWrite(c.f(), &t);
  // Text 18 bytes (14 printed): cell length 19; the column is 19 wide so
  // that no printed character is cut (the heading "Faktorisierung" centred
  // with l = round((19 - 14) / 2) = 3); boundary after the row numbers at 4.
  std::string expected =
      "#LAYOUT FLAGS 640\n#LAYOUT MOVE 1 0.1\n#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 1\n 4.000000\n"
      "  ╬rLK    ╬rFaktorisierung   \n"_dos;
  for (int r = 1; r <= 11; ++r) expected += group_row(r);
  expected += "#END_OF_TEXT\n#LAYOUT MOVE 1 -0.4\n#LAYOUT FLAGS 896\n";
  EXPECT_EQ(c.text(), expected);
}

TEST_F(Combinations, TenCombinationsNeedNoLongTableFlags) {
  OliCombinationTableInit(2, 10, &t);
  t.situations_off = 1;
  for (int r = 0; r < 10; ++r) t.rows[r].first[0] = t.rows[r].first[1] = 1.35;
  Capture c;
  OliCombinationTableWrite(c.f(), &t);
  EXPECT_EQ(c.text().rfind("#LAYOUT MOVE 1 0.1\n#SHOWTABLE\n", 0), 0u);
  Capture empty;
  OLI_COMBINATION_TABLE none;
  OliCombinationTableInit(2, 0, &none);
  OliCombinationTableWrite(empty.f(), &none);
  OliCombinationTableFree(&none);
  EXPECT_EQ(empty.text(), "#LAYOUT FLAGS 896\n");
  EXPECT_STREQ(OliCombinationText(0), "???");
}

TEST_F(Combinations, NamesAndSituationsOfThirtyCharactersStayWhole) {
  OliCombinationTableInit(1, 2, &t);
  t.names_off = 0;
  t.flags_switch = 1;
  t.situation_text = [](int s) -> const char* {
    static const std::string p = "ständig"_dos, v = "vorübergehend"_dos;
    return s == 0 ? p.c_str() : v.c_str();
  };
  t.rows[0].name = Mem_Strdup("Eigengewicht und Schnee");
  t.rows[1].name = Mem_Strdup("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345678");  // cut to 30
  t.rows[1].situation = 1;
  t.rows[0].first[0] = 1.35;
  Capture c;
  OliCombinationTableWrite(c.f(), &t);
  // Widths: names 30 + 1 = 31, situations max(13 + 1, "Bemessungssit." 14 + 1) = 15,
  // factorisation max(13, "Faktorisierung" 14 + 1) = 15; boundaries 4, 36, 52.
  // Options 9: no unit line and the structure line's tail.
  EXPECT_EQ(c.text(),
            "#LAYOUT MOVE 1 0.1\n#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 3 0 0 0 0 0 0 0 2\n"
            " 4.000000 36.000000 52.000000\n"
            "  ╬rLK           ╬rBezeichnung            ╬rBemessungssit.  ╬rFaktorisierung \n"
            "   1  Eigengewicht und Schnee         ständig         1.35╬/.╬rLf1      \n"
            "   2  ABCDEFGHIJKLMNOPQRSTUVWXYZ0123  vorübergehend   Lf1           \n"
            "#END_OF_TEXT\n#LAYOUT MOVE 1 -0.4\n#LAYOUT FLAGS 896\n"_dos);
}

TEST_F(Combinations, FreeEmptiesTheTable) {
  OliCombinationTableInit(3, 2, &t);
  t.rows[1].name = Mem_Strdup("LK 2");
  t.load_case_name = [](int) -> const char* { return "x"; };
  const int before = Mem_Live_Count();
  OliCombinationTableFree(&t);
  EXPECT_EQ(Mem_Live_Count(), before - 7);  // numbers, rows, four factor arrays, one name
  EXPECT_EQ(t.load_case_count, 0);
  EXPECT_EQ(t.combination_count, 0);
  EXPECT_EQ(t.rows, nullptr);
  EXPECT_EQ(t.load_case_name, nullptr);
  OliCombinationTableInit(-2, -1, &t);
  EXPECT_EQ(t.load_case_count, 0);
  EXPECT_EQ(t.combination_count, 0);
}

}  // namespace
