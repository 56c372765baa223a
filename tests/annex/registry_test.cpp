// Application registry: the relevance rules of the reports.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "annex_fixture.h"
#include "codepage.h"
#include "nad_ec6.h"

using annextest::AnnexTest;

namespace {

class RegistryTest : public AnnexTest {
 protected:
  void SetUp() override {
    AnnexTest::SetUp();
    std::filesystem::create_directories(exec_.path() + "/holzbau");
    std::filesystem::create_directories(exec_.path() + "/stahl");
    std::filesystem::create_directories(exec_.path() + "/leer");
    // Flag strings: part 5 has the word 1101, the other parts the word 0.
    exec_.write("holzbau/APP0042.DEF",
                "#NAME \xAEHolzbau\xAF\n#SERVICE \xAE"
                "Balken\xAF\n#NADS -1 0 0 0 0 0 1101 0 0 0 0\n");
    // A mask without flag strings, names on the following lines.
    exec_.write("stahl/APP0107.DEF", "#NADS 40\n#NAME\n\xAEstahlbau\xAF\n#GROUP egal\n\xAEStützen\xAF\n"_dos);
    // Ignored: mask 0, no number behind APP, number 0.
    exec_.write("leer/APP0009.DEF", "#NADS 0\n");
    exec_.write("leer/APPX.DEF", "#NADS 5\n");
    exec_.write("leer/APP0000.DEF", "#NADS 5\n");
  }

  zqtest::ScratchDir exec_;
  zqtest::EnvGuard exec_env_{"EXEC", exec_.path().c_str()};
};

int entry_of(int number) {
  for (int i = 0; i < NAD_App_Count(); ++i)
    if (NAD_App_Entry(i)->number == number) return i;
  return -1;
}

}  // namespace

TEST_F(RegistryTest, UnregisteredApplicationFindsEveryParameterRelevant) {
  Read_App_Registry();
  EXPECT_EQ(NAD_App_Count(), 2);
  // The host reports no application number: not registered.
  EXPECT_EQ(Get_NAD_App_Number(), 0);
  EXPECT_EQ(nad_app_unregistered, 1);
  EXPECT_EQ(NAD_App_Part_Mask(), 623);
  EXPECT_EQ(NAD_App_Has_Flags(), 1);
  for (int part : {0, 3, 5, 9, 12})
    for (int position : {0, 2, 20}) EXPECT_EQ(NAD_Is_Relevant(part, position), 1);
}

TEST_F(RegistryTest, EntriesAreReadFromTheFiles) {
  Read_App_Registry();
  const int holz = entry_of(42);
  const int stahl = entry_of(107);
  ASSERT_GE(holz, 0);
  ASSERT_GE(stahl, 0);
  const NAD_APPLICATION* h = NAD_App_Entry(holz);
  EXPECT_STREQ(h->name, "HOLZBAU");
  EXPECT_STREQ(h->service, "Balken");
  EXPECT_EQ(h->has_flag_strings, 1);
  EXPECT_EQ(h->part_mask, 1 << 5);
  EXPECT_STREQ(h->flags[5], "1101");
  EXPECT_EQ(h->flags[3], nullptr);
  const NAD_APPLICATION* s = NAD_App_Entry(stahl);
  EXPECT_STREQ(s->name, "STAHLBAU");
  EXPECT_STREQ(s->service, "Stützen"_dos);
  EXPECT_EQ(s->part_mask, 40);
  EXPECT_EQ(s->has_flag_strings, 0);
}

TEST_F(RegistryTest, FlagStringsDecideTheRelevanceOfEachPosition) {
  Read_App_Registry();
  NAD_Choose_App(entry_of(42));
  EXPECT_EQ(Get_NAD_App_Number(), 42);
  EXPECT_EQ(nad_app_unregistered, 0);
  EXPECT_EQ(NAD_App_Has_Flags(), 1);
  EXPECT_EQ(NAD_Is_Relevant(5, 0), 1);
  EXPECT_EQ(NAD_Is_Relevant(5, 2), 0);
  EXPECT_EQ(NAD_Is_Relevant(5, 3), 1);
  EXPECT_EQ(NAD_Is_Relevant(5, 20), 0);  // beyond the string
  EXPECT_EQ(NAD_Is_Relevant(3, 0), 1);   // its word was 0: no string
  EXPECT_EQ(NAD_Is_Relevant(10, 0), 1);

  // "alle Regeln darstellen": every parameter again.
  NAD_Choose_App(-1);
  EXPECT_EQ(NAD_Is_Relevant(5, 2), 1);
  EXPECT_EQ(Get_NAD_App_Number(), 0);
}

TEST_F(RegistryTest, EuropeanTimberReportFollowsTheFlagStrings) {
  Read_App_Registry();
  NAD_Choose_App(entry_of(42));
  NAD_EC5_Relevance();
  const int expected[9] = {1, 1, 0, 1, 0, 0, 0, 0, 0};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(NAD_EC5_Report_Flags[i], expected[i]) << i;
}

TEST_F(RegistryTest, ApplicationsWithoutFlagStringsUseTheFixedList) {
  Read_App_Registry();
  NAD_Choose_App(entry_of(107));
  EXPECT_EQ(NAD_App_Has_Flags(), 0);
  // Not in the fixed list: every table.
  NAD_EC5_Relevance();
  for (int f : NAD_EC5_Report_Flags) EXPECT_EQ(f, 1);
  // First group: only the table of national rules.
  const int first[4] = {3, 107, 5, 6};
  NAD_EC5_Set_App_Groups(first, nullptr);
  NAD_EC5_Relevance();
  const int only_7[9] = {0, 0, 0, 0, 0, 0, 0, 1, 0};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(NAD_EC5_Report_Flags[i], only_7[i]) << i;
  // Second group, its first number: all but table 7, with the torsion table.
  const int second[2] = {107, 8};
  NAD_EC5_Set_App_Groups(nullptr, second);
  NAD_EC5_Relevance();
  const int all_but_7[9] = {1, 1, 1, 1, 1, 1, 1, 0, 1};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(NAD_EC5_Report_Flags[i], all_but_7[i]) << i;
}

TEST_F(RegistryTest, Ec6SituationRowsOfApplicationsWithoutFlagStrings) {
  Read_App_Registry();
  NAD_Choose_App(entry_of(107));
  int rows = -1, situations = -1;
  // Without the two application numbers every row shows.
  NAD_EC6_Relevance(&rows, &situations);
  EXPECT_EQ(rows, 1);
  EXPECT_EQ(situations, 1);
  const std::string accidental =
      "au\xE1"
      "ergew\x94hnliche Bemessungssituation\n";
  EXPECT_NE(annextest::written([](FILE* s) { NAD_EC6_Report(s); }).find(accidental), std::string::npos);
  // With them: only the two show the accidental and seismic rows.
  const int other[2] = {3, 5};
  NAD_EC6_Set_App_Numbers(other);
  NAD_EC6_Relevance(&rows, &situations);
  EXPECT_EQ(rows, 1);
  EXPECT_EQ(situations, 0);
  const std::string text = annextest::written([](FILE* s) { NAD_EC6_Report(s); });
  EXPECT_EQ(text.find(accidental), std::string::npos);
  EXPECT_NE(text.find(" 2.4.4        \xC0\xCE\\M\xCEr = "), std::string::npos);
  const int these[2] = {3, 107};
  NAD_EC6_Set_App_Numbers(these);
  NAD_EC6_Relevance(&rows, &situations);
  EXPECT_EQ(situations, 1);
  NAD_EC6_Set_App_Numbers(nullptr);
  // Flag strings decide by themselves (part 6 has the word 0: every row).
  NAD_Choose_App(entry_of(42));
  NAD_EC6_Set_App_Numbers(other);
  NAD_EC6_Relevance(&rows, &situations);
  EXPECT_EQ(situations, 1);
  NAD_EC6_Set_App_Numbers(nullptr);
}
