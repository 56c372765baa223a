#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "annex_test_util.h"
#include "codepage.h"
#include "nad_file.h"
#include "nad_legacy.h"
#include "nad_record.h"
#include "test_support.h"

using annextest::written;

namespace {

// The parts of an annex in the older layout.
struct OldAnnex {
  NAD_EC2_PARAM ec2;
  NAD_EC3_PARAM ec3;
  NAD_EC5_PARAM ec5;
  NAD_EC0_PARAM ec0;  // its building factors and psi0..psi2 are the load factors
  bool with_load_factors = false;
  OldAnnex() {
    NAD_EC2_Defaults(&ec2);
    NAD_EC3_Defaults(&ec3);
    NAD_EC5_Defaults(&ec5);
    NAD_EC0_Defaults(&ec0);
  }
  // The three blocks behind their key lines and the optional load factors.
  std::string blocks() const {
    std::string text = written([&](FILE* f) { NAD_EC2_Write(f, &ec2); });
    text += " EC3 Parameter\n " + std::to_string(ec3.na_mode) + "\n";
    text += written([&](FILE* f) { NAD_EC3_Write(f, &ec3); });
    text += " EC5 Parameter\n";
    text += written([&](FILE* f) { NAD_EC5_Write(f, &ec5); });
    if (with_load_factors) {
      text += " Lastfaktoren 1\n";
      char buf[64];
      for (const auto& s : ec0.building_factors)
        for (const auto& p : s) {
          snprintf(buf, sizeof buf, " %.2f %.2f\n", p[0], p[1]);
          text += buf;
        }
      for (const auto& p : ec0.building_psi) {
        snprintf(buf, sizeof buf, " %.2f %.2f %.2f\n", p[0], p[1], p[2]);
        text += buf;
      }
    }
    return text;
  }
  std::string record(int kind, const std::string& name) const {
    return "#NAD\n " + std::to_string(kind) + " \xAE" + name + "\xAF\n" + blocks();
  }
};

// The older file: "Deutschland" with national rules, a user annex with EC
// rules and values of its own and load factors, and one with a long name.
OldAnnex germany() {
  OldAnnex a;
  NAD_EC2_Defaults_By_Kind(18, &a.ec2);
  a.ec2.national_mode = 1;
  a.ec3.na_mode = 1;
  a.ec5.national_mode = 1;
  return a;
}

OldAnnex office() {
  OldAnnex a;
  a.ec2.gamma_c[0] = 1.6;
  a.ec5.gamma_m_connections = 1.4;
  a.ec0.building_factors[0][1][0] = 1.6;  // gamma_Q
  a.ec0.building_psi[8][0] = 0.5;         // psi0 of wind
  a.with_load_factors = true;
  return a;
}

const std::string kLongName = "Anhang mit einem langen Namen!";  // 30 characters

std::string old_file() {
  OldAnnex plain;
  plain.ec2.delta_c_dev = 1.2;
  return "Anwendungsdokumente\n" + germany().record(18, "Deutschland") + office().record(4, "Mein B\x81ro") +
         plain.record(4, kLongName);
}

struct LegacyFixture : ::testing::Test {
  zqtest::ScratchDir dram;
  zqtest::EnvGuard env{"DRAM", dram.path().c_str()};
  void SetUp() override {
    dram.write("NADs-EC2.DEF", old_file());
    Reset_Legacy_NAD_List();
  }
  void TearDown() override { Reset_Legacy_NAD_List(); }

  // Reads the annex of an old input file and returns the name found.
  std::string match(const OldAnnex& embedded) {
    dram.write("old.inp", "ZQ-DORV Eingabe\n 4 12\nACTIV_NAD_EC2\n" + embedded.blocks() + "\n 7 8 9\n");
    FILE* f = fopen(dram.file("old.inp").c_str(), "rb");
    EXPECT_EQ(Read_NAD_Activ_EC2(f), 1);
    fclose(f);
    return Get_NAD_Legacy_Name();
  }
};

}  // namespace

TEST_F(LegacyFixture, ListOfTheOlderFile) {
  Read_Legacy_NAD_List();
  const LEGACY_NAD* r = Legacy_NAD_First();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->origin, LEGACY_NAD_BUILT_IN);
  EXPECT_STREQ(r->name, "EC-Standardparameter");
  r = r->next;
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->kind, 18);
  EXPECT_EQ(r->origin, LEGACY_NAD_FROM_FILE);
  EXPECT_EQ(r->ec2.national_mode, 1);
  EXPECT_EQ(r->ec2.delta_c_dev, 1.5);
  EXPECT_EQ(r->ec5.national_mode, 1);
  r = r->next;
  ASSERT_NE(r, nullptr);
  EXPECT_STREQ(r->name, "Mein B\x81ro");
  EXPECT_EQ(r->ec2.gamma_c[0], 1.6);
  EXPECT_EQ(r->load_factors[0][1][0], 1.6);
  EXPECT_EQ(r->psi[8][0], 0.5);
  r = r->next;
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(std::string(r->name), kLongName.substr(0, 25));  // a record without load factors ...
  EXPECT_EQ(r->ec2.delta_c_dev, 1.2);                        // ... does not swallow the next
  EXPECT_EQ(r->load_factors[0][1][0], 1.5);
  EXPECT_EQ(r->next, nullptr);
  EXPECT_STREQ(Get_NAD_Legacy_Name(), "Deutschland");  // the first of kind 18
}

TEST_F(LegacyFixture, EmbeddedAnnexMatchedByItsValues) {
  EXPECT_EQ(match(office()), "Mein B\x81ro");
  const LEGACY_NAD* r = Legacy_NAD_First();
  int n = 0;
  for (; r; r = r->next) ++n;
  EXPECT_EQ(n, 4);  // the embedded record was dropped
}

TEST_F(LegacyFixture, EmbeddedAnnexWithNationalRulesTakesTheFirstNationalAnnex) {
  OldAnnex embedded;
  embedded.ec5.national_mode = 1;  // values otherwise the EC standard values
  embedded.ec5.gamma_m_connections = 1.1;
  EXPECT_EQ(match(embedded), "Deutschland");
}

TEST_F(LegacyFixture, EmbeddedAnnexEqualToGermany) { EXPECT_EQ(match(germany()), "Deutschland"); }

TEST_F(LegacyFixture, UnmatchedAnnexIsALocalDefinition) {
  OldAnnex embedded;
  embedded.ec2.c_min_dur[3] = 7.0;
  EXPECT_EQ(match(embedded), "lokale Definitionen");
  EXPECT_EQ(Legacy_NAD_Current()->kind, LEGACY_NAD_KIND_INPUT);
  EXPECT_EQ(Legacy_NAD_Current()->origin, LEGACY_NAD_FROM_INPUT);
  EXPECT_EQ(Legacy_NAD_Current()->ec2.c_min_dur[3], 7.0);
  // The connection model activates the name found: a local definition means
  // "Deutschland".
  Set_NAD_Activ(Get_NAD_Legacy_Name());
  EXPECT_STREQ(Get_NAD_Activ_Name(), "Deutschland");
}

TEST_F(LegacyFixture, WithoutTheKeyOrTheList) {
  dram.write("new.inp",
             "ZQ-DORV Eingabe\nACTIV_NADNAME\n\xAE"
             "Deutschland\xAF\n");
  FILE* f = fopen(dram.file("new.inp").c_str(), "rb");
  EXPECT_EQ(Read_NAD_Activ_EC2(f), 0);
  fclose(f);
  EXPECT_STREQ(Get_NAD_Legacy_Name(), "Deutschland");
  // No record at all: the name is unknown.
  Free_Legacy_NAD_List();
  EXPECT_STREQ(Get_NAD_Legacy_Name(), "*** unbekannt ***");
}

TEST_F(LegacyFixture, NoOlderFile) {
  std::filesystem::remove(dram.file("NADs-EC2.DEF"));
  EXPECT_STREQ(Get_NAD_Legacy_Name(), "EC-Standardparameter");
  OldAnnex embedded;
  embedded.ec2.gamma_c[3] = 1.25;
  EXPECT_EQ(match(embedded), "lokale Definitionen");
}

TEST_F(LegacyFixture, OlderFileConvertedOnce) {
  Safeguard_Proper_Version();
  ASSERT_TRUE(std::filesystem::is_directory(dram.file("NADS")));
  for (int n = 1; n <= 3; ++n) EXPECT_TRUE(std::filesystem::exists(dram.file("NADS/" + std::to_string(n) + ".NAD")));
  EXPECT_FALSE(std::filesystem::exists(dram.file("NADS/4.NAD")));

  static NAD_RECORD r;
  NAD_Record_Defaults(&r);
  ASSERT_EQ(Load_NAD(2, nullptr, &r), 1);
  EXPECT_STREQ(r.name, "Mein B\x81ro");
  EXPECT_EQ(r.kind, 4);
  EXPECT_EQ(r.na_mode, 0);
  EXPECT_EQ(r.ec2.gamma_c[0], 1.6);
  EXPECT_EQ(r.ec2.version, 18);
  EXPECT_EQ(r.ec0.building_factors[0][1][0], 1.6);  // from the load factors
  EXPECT_EQ(r.ec0.building_psi[8][0], 0.5);
  EXPECT_EQ(r.ec0.bridge_factors[0][8][0], 1.45);  // standard: no bridge part in the older file
  EXPECT_EQ(r.ec6.gamma_m_acc, 1.5);

  NAD_Record_Defaults(&r);
  ASSERT_EQ(Load_NAD(1, nullptr, &r), 1);
  EXPECT_STREQ(r.name, "Deutschland");
  EXPECT_EQ(r.ec2.delta_c_dev, 1.5);
  EXPECT_EQ(r.ec2.national_mode, 0);  // the converted annex keeps na_mode 0

  // A second run leaves the files as they are.
  const std::string before = dram.read("NADS/1.NAD");
  dram.write("NADs-EC2.DEF", office().record(4, "Anders"));
  Safeguard_Proper_Version();
  EXPECT_EQ(dram.read("NADS/1.NAD"), before);
}

TEST(ModuleVersion, PatchesTheLastTwoCharacters) {
  zqtest::ScratchDir exec;
  zqtest::EnvGuard env("EXEC", exec.path().c_str());
  std::filesystem::create_directories(exec.file("modul"));
  struct Case {
    const char* text;
    const char* version;
  } cases[] = {
      {"4.0.12\nfoo <34 bar <56\n", "4.0.56"},  // the last pair wins
      {"4.0.12\r\n<ab\r\n", "4.0.ab"},
      {"7\n<ab\n", "7"},          // too short a version text: left alone
      {"4.0.1\nx<a\n", "4.0.1"},  // one character behind "<": left alone
      {"4.0.1\nx<\n", "4.0.1"},
      {"", ""},
  };
  for (const auto& c : cases) {
    exec.write("modul/VERSION", c.text);
    const char* v = Read_Module_Version("modul");
    ASSERT_NE(v, nullptr) << c.text;
    EXPECT_STREQ(v, c.version) << c.text;
  }
  EXPECT_EQ(Read_Module_Version("fehlt"), nullptr);
}
