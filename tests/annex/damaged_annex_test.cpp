// Damaged annex files and full disks: a cut annex file is a read error that
// names its file and line, the standard values stand with the warning, and
// no annex file, export or wind and snow values file is left cut or empty.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "annex_fixture.h"
#include "build_paths.h"
#include "codepage.h"
#include "nad_wusl.h"
#include "platform.h"

using annextest::AnnexTest;
using annextest::stream_of;

namespace {

std::string read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string shipped(const char* name) { return read_bytes(std::string(ZQ_DIST_DIR) + "/data/NAD/" + name); }

// The line in which a text ends: the line of its last byte that is no blank.
int last_line(const std::string& text) {
  std::size_t end = text.find_last_not_of(" \t\r\n");
  if (end == std::string::npos) end = 0;
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(end), '\n'));
}

int line_of(const std::string& text, std::size_t at) {
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

int read_text(const std::string& text, NAD_RECORD* r, int* line) {
  FILE* s = stream_of(text);
  const int result = Read_NAD_File(s, r, line);
  std::fclose(s);
  return result;
}

std::size_t files_in(const std::string& folder) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++n;
  return n;
}

}  // namespace

TEST_F(AnnexTest, EveryCutOfTheShippedFilesAfterTheVersionLineIsAReadErrorAtTheLineWhereTheFileEnds) {
  // Before, a file cut anywhere after "NAD/Version 1" loaded as complete: the
  // header's name stood above the standard values of every block behind the
  // cut. Now only the whole file loads; a cut one leaves the record alone and
  // names the line in which it ends.
  for (const char* name : {"Deutschland.NAD", "Standard.NAD"}) {
    SCOPED_TRACE(name);
    const std::string whole = shipped(name);
    ASSERT_GT(whole.size(), 4000u);
    static NAD_RECORD r;
    NAD_Record_Defaults(&r);
    int line = -1;
    ASSERT_EQ(read_text(whole, &r, &line), 1);
    EXPECT_EQ(line, 0);
    const std::string version_line = "NAD/Version 1";
    for (std::size_t cut = version_line.size(); cut < whole.size(); ++cut) {
      const std::string text = whole.substr(0, cut);
      NAD_Record_Defaults(&r);
      line = 0;
      ASSERT_EQ(read_text(text, &r, &line), 0) << "cut at " << cut;
      ASSERT_EQ(line, last_line(text)) << "cut at " << cut;
      ASSERT_EQ(r.kind, 19) << "cut at " << cut;
      ASSERT_STREQ(r.name, "EC-Standard") << "cut at " << cut;
    }
  }
}

TEST_F(AnnexTest, AFileWithoutASectionOrWithADamagedOneIsAReadError) {
  const std::string whole = shipped("Deutschland.NAD");
  static NAD_RECORD r;
  struct Case {
    const char* what;
    std::string text;
    int line;
  };
  std::string no_ec6 = whole;
  no_ec6.replace(no_ec6.find("#EC6"), 4, "#EC7");
  std::string damaged_ec5 = whole;
  damaged_ec5.replace(damaged_ec5.find(" 0.60 0.70 0.80 0.90 1.10"), 5, " x.60");
  std::string open_name = whole;
  open_name.erase(open_name.find('\xAF'), 1);
  const Case cases[] = {
      {"header only",
       "NAD/Version 1\n\n 18 \xAE"
       "Deutschland\xAF 1\n",
       3},
      {"no EN 1996 section", no_ec6, last_line(whole)},
      {"a word in the EN 1995 section", damaged_ec5, line_of(damaged_ec5, damaged_ec5.find("x.60"))},
      {"a name without its closing byte", open_name, last_line(whole)},
  };
  for (const Case& c : cases) {
    NAD_Record_Defaults(&r);
    int line = 0;
    EXPECT_EQ(read_text(c.text, &r, &line), 0) << c.what;
    EXPECT_EQ(line, c.line) << c.what;
    EXPECT_STREQ(r.name, "EC-Standard") << c.what;
  }
}

TEST_F(AnnexTest, ACutGermanAnnexGivesTheStandardValuesWithTheFileAndLineNamed) {
  // The fixture: the shipped "Deutschland.NAD" cut after 3,000 of its 4,250
  // bytes, inside the EN 1992 section (line 179). Before, "Deutschland" was
  // active with the EN 1995 switch of table NA.4 at 0 instead of 1 and
  // nothing was said.
  zqtest::ScratchDir data;
  std::filesystem::create_directories(data.path() + "/NAD");
  data.write("NAD/Deutschland.NAD", read_bytes(std::string(ZQ_TEST_DATA_DIR) + "/Deutschland_3000.NAD"));
  data.write("NAD/Standard.NAD", shipped("Standard.NAD"));
  zqtest::EnvGuard data_env("DATA", data.path().c_str());
  platform::clear_recorded();

  Set_NAD_Activ("Deutschland");
  EXPECT_STREQ(Get_NAD_Activ_Name(), "Deutschland");
  EXPECT_EQ(Activ_NAD.kind, 19);
  EXPECT_STREQ(Activ_NAD.name, "EC-Standard");
  EXPECT_EQ(Get_NAD_Mode(), 0);
  EXPECT_EQ(Get_NAD_EC5()->na4_kmod, 0);
  EXPECT_EQ(Get_NAD_EC5()->national_mode, 0);
  const std::string file = data.path() + "/NAD/Deutschland.NAD";
  EXPECT_TRUE(platform::was_recorded("PrintMessage FEHLER: Die Datei " + file +
                                     " des Nationalen Anhangs ist in Zeile 179 besch\x84"
                                     "digt oder unvollst\x84ndig!"));
  EXPECT_TRUE(
      platform::was_recorded("Nationaler Anhang \xAE"
                             "Deutschland\xAF kann nicht gelesen werden"));
  EXPECT_TRUE(platform::was_recorded("es gelten die EC-Standardparameter"));

  // The whole file loads the German values again.
  data.write("NAD/Deutschland.NAD", shipped("Deutschland.NAD"));
  platform::clear_recorded();
  Set_NAD_Activ("Deutschland");
  EXPECT_EQ(Activ_NAD.kind, 18);
  EXPECT_EQ(Get_NAD_EC5()->na4_kmod, 1);
  EXPECT_FALSE(platform::was_recorded("FEHLER"));
}

TEST_F(AnnexTest, AnUnknownNameWithoutTheWarningSheetIsToldInAMessage) {
  // Until the warning sheet is registered, the user learns from a message
  // that the design runs with "Deutschland" instead of the annex named.
  Set_NAD_Sheets(nullptr, nullptr);
  platform::clear_recorded();
  FILE* in = stream_of("\n\nACTIV_NADNAME\n\xAE\x99sterreich\xAF\n0\n");
  Read_NAD_ActivName(in);
  std::fclose(in);
  EXPECT_STREQ(Get_NAD_Activ_Name(), "Deutschland");
  EXPECT_TRUE(
      platform::was_recorded("Draw_Message Der Nationale Anhang \xAE\x99sterreich\xAF ist nicht installiert. | "
                             "Es gilt jetzt der Nationale Anhang \xAE"
                             "Deutschland\xAF."));
  // An installed annex, "lokale Definitionen" and no key at all say nothing.
  platform::clear_recorded();
  Set_NAD_Activ("EC-Standardparameter");
  Set_NAD_Activ("lokale Definitionen");
  in = stream_of("VERSION 23\n");
  Read_NAD_ActivName(in);
  std::fclose(in);
  EXPECT_FALSE(platform::was_recorded("Draw_Message"));
}

TEST_F(AnnexTest, TheAnnexBlockOfAnInputFileTellsWhetherItIsWhole) {
  struct Case {
    const char* text;
    int result;
    const char* name;
  };
  const Case cases[] = {
      {"x\n\n\nACTIV_NADNAME\n\xAETest\xAF\n0\n", 1, "Test"},
      {"x\n\n\nACTIV_NADNAME\n\xAETest\xAF", 1, "Test"},
      {"x\n\n\nACTIV_NADNAME\n\xAETes", -1, ""},
      {"x\n\n\nACTIV_NADNAME\n", -1, ""},
      {"x\n\n\nACTIV_NADNAME\nTest\n", -1, ""},
      {"x\n\n\nACTIV_NAD", 0, ""},
      {"x\n", 0, ""},
  };
  for (const Case& c : cases) {
    FILE* in = stream_of(c.text);
    char name[64] = "vorher";
    EXPECT_EQ(Find_NAD_ActivName(in, name, sizeof name), c.result) << c.text;
    EXPECT_STREQ(name, c.name) << c.text;
    std::fclose(in);
  }
}

TEST_F(AnnexTest, UserAnnexFileExportAndWindAndSnowValuesOnAFullDiskKeepTheOldFiles) {
  // Before, each was written in place: a full disk left a cut or empty file.
  Set_NAD_Activ("Deutschland");
  ASSERT_EQ(Store_NAD_File(1, &Activ_NAD), 1);
  const std::string old_annex = dram_.read("NADS/1.NAD");
  const std::string stem = dram_.file("export");
  ASSERT_EQ(Write_NAD_Export_File(stem.c_str()), 1);
  const std::string old_export = dram_.read("export_EC2.NAD");
  dram_.write("WUSL-NADs.def", "#NAD\nAlt\n1\n\n");
  const std::size_t entries = files_in(dram_.path());
  {
    zqtest::FileSizeLimit full(1000);
    NAD_Record_Set_Name(&Activ_NAD, "Neu");
    EXPECT_EQ(Store_NAD_File(1, &Activ_NAD), 0);
    EXPECT_EQ(Write_NAD_Export_File(stem.c_str()), 0);
    std::string big(2000, 'x');
    EXPECT_EQ(Store_WUSL_Values(1, big.c_str(), Get_NAD_WUSL()), 0);
    EXPECT_EQ(Store_WUSL_Values(0, big.c_str(), Get_NAD_WUSL()), 0);
  }
  EXPECT_EQ(dram_.read("NADS/1.NAD"), old_annex);
  EXPECT_EQ(dram_.read("export_EC2.NAD"), old_export);
  EXPECT_EQ(dram_.read("WUSL-NADs.def"), "#NAD\nAlt\n1\n\n");
  // No temporary file is left behind.
  EXPECT_EQ(files_in(dram_.path()), entries);
  EXPECT_EQ(files_in(dram_.path() + "/NADS"), 1u);

  // With room, appending keeps the values of the other annexes.
  EXPECT_EQ(Store_WUSL_Values(1, "Neu", Get_NAD_WUSL()), 1);
  EXPECT_EQ(dram_.read("WUSL-NADs.def").rfind("#NAD\nAlt\n1\n\n#NAD\nNeu\n", 0), 0u);
}

TEST_F(AnnexTest, AConversionOntoAFullDiskLeavesNothingSaysSoAndRunsAgainAtTheNextStart) {
  // Before, the conversion wrote cut and empty annex files, said nothing and
  // never ran again (its folder existed); the list showed an empty name.
  std::filesystem::remove_all(dram_.path() + "/NADS");
  const std::string older =
      "#NAD\n 18 \xAE"
      "Alt Eins\xAF\nx\n EC5 Parameter\n 2\n 1\n 1\n 0 0.67 0.67 1.0\n 1\n"
      "#NAD\n 5 \xAE"
      "Alt Zwei\xAF\n"
      "#NAD\n 6 \xAE"
      "Alt Drei\xAF\n";
  dram_.write("NADs-EC2.DEF", older);
  platform::clear_recorded();
  {
    // Each converted file has more than 4,000 bytes.
    zqtest::FileSizeLimit full(4000);
    Read_NAD_List();
  }
  EXPECT_EQ(NAD_List.count, 2);
  EXPECT_FALSE(std::filesystem::exists(dram_.path() + "/NADS"));
  EXPECT_EQ(files_in(dram_.path()), 1u);  // the older file alone
  EXPECT_EQ(dram_.read("NADs-EC2.DEF"), older);
  EXPECT_TRUE(platform::was_recorded(
      "PrintMessage FEHLER: Die Nationalen Anh\x84nge der Datei " + dram_.file("NADs-EC2.DEF") +
      " konnten nicht in einzelne Dateien umgestellt werden (File too large). Die Datei bleibt unver\x84ndert und "
      "wird beim n\x84"
      "chsten Programmstart erneut umgestellt; bis dahin stehen ihre Anh\x84nge nicht zur Auswahl!"));

  // Not again in the same run, even with room now.
  platform::clear_recorded();
  Read_NAD_List();
  EXPECT_EQ(NAD_List.count, 2);
  EXPECT_FALSE(platform::was_recorded("umgestellt"));

  // The next start converts the file.
  NAD_Conversion_Restart();
  Read_NAD_List();
  ASSERT_EQ(NAD_List.count, 5);
  EXPECT_STREQ(NAD_List.names[2], "Alt Eins");
  EXPECT_STREQ(NAD_List.names[4], "Alt Drei");
  static NAD_RECORD r;
  NAD_Record_Defaults(&r);
  EXPECT_EQ(Load_NAD(1, "", &r), 1);
  EXPECT_EQ(r.ec5.na1_load_duration, 1);
  EXPECT_FALSE(platform::was_recorded("FEHLER"));
}
