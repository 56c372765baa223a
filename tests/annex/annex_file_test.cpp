// Annex files: reading and loading, user files, the section finder and the
// one-time conversion of the older single annex file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "annex_fixture.h"
#include "build_paths.h"

using annextest::AnnexTest;
using annextest::stream_of;
using annextest::written;

namespace {

NAD_RECORD standard_record() {
  static NAD_RECORD r;
  NAD_Record_Defaults(&r);
  return r;
}

int read_text(const std::string& text, NAD_RECORD* r) {
  FILE* s = stream_of(text);
  const int result = Read_NAD_File(s, r);
  std::fclose(s);
  return result;
}

std::string section(const std::string& file, const std::string& tag) {
  const std::size_t start = file.find("\n" + tag + "\n");
  if (start == std::string::npos) return {};
  const std::size_t body = start + tag.size() + 2;
  const std::size_t end = file.find("\n\n#", body);
  return file.substr(body, end == std::string::npos ? std::string::npos : end - body);
}

}  // namespace

TEST_F(AnnexTest, SectionsAreFoundInAnyOrder) {
  NAD_RECORD r = standard_record();
  const std::string text =
      "NAD/Version 1\n\n 4 \xAE"
      "X\xAF 0\n\n\n#EC9\n 4\n 0\n 1.2 1.3 1.4 1.25 1.25 1.1 1.25 3.0 1.0\n 1.5\n"
      "\n\n#EC5\n 3\n 0\n 1\n 0 0.67 0.67 1.0\n 1\n 1.3 1.3 1.15 1.3 1.3 1.3\n 1.3 1.3 1.3 1.25 1.0\n 1.3 1.3\n 1\n"
      "\n\n#EC3\n EC3-1 Parameter\n 4 1.05 1.15 1.25 1.0 1.0 1.25 0 1.0\n 0.4 0.75 0 1.0 1 1.0\n";
  EXPECT_EQ(read_text(annextest::with_all_sections(text), &r), 1);
  EXPECT_EQ(r.kind, 4);
  EXPECT_STREQ(r.name, "X");
  EXPECT_DOUBLE_EQ(r.ec9.c_constant, 1.5);
  EXPECT_DOUBLE_EQ(r.ec5.gamma_m_lvl_plywood_osb, 1.15);
  EXPECT_EQ(r.ec5.version, 3);
  EXPECT_DOUBLE_EQ(r.ec3.ec3_1.gamma_m0, 1.05);
  // No " EC3-8 Parameter": that sub-block keeps its standard values.
  EXPECT_DOUBLE_EQ(r.ec3.ec3_8.gamma_m3, 1.25);
  EXPECT_EQ(r.ec3.ec3_8.version, 0);
}

TEST_F(AnnexTest, AFileWithoutTheVersionLineDoesNotLoad) {
  NAD_RECORD r = standard_record();
  EXPECT_EQ(read_text("Version 1\n 18 \xAE"
                      "X\xAF 1\n",
                      &r),
            0);
  EXPECT_EQ(r.kind, 19);
  EXPECT_STREQ(r.name, "EC-Standard");
  dram_.write("NADS/1.NAD",
              "\xEF\xBB\xBFNAD/Version 1\n\n 18 \xAE"
              "X\xAF 1\n");
  EXPECT_EQ(Load_NAD(1, "", &r), 0);
  EXPECT_EQ(Load_NAD(7, "", &r), 0);  // no such file
  EXPECT_EQ(Load_NAD(0, "Nirgendwo", &r), 0);
  EXPECT_EQ(r.kind, 19);
}

TEST_F(AnnexTest, LoadCopiesTheHeaderModeIntoEveryBlock) {
  write_user_file(1, 7, "Modus", 1);
  NAD_RECORD r = standard_record();
  EXPECT_EQ(Load_NAD(1, "", &r), 1);
  EXPECT_EQ(r.is_user, 1);
  EXPECT_EQ(r.ec5.national_mode, 1);
  EXPECT_EQ(r.ec3.na_mode, 1);
  EXPECT_EQ(r.ec9.national_mode, 1);
  EXPECT_EQ(r.ec2.national_mode, 1);
}

TEST_F(AnnexTest, StoredUserFileReadsBackAndTheShippedSectionsWriteBackUnchanged) {
  // The shipped German file: its EN 1993, EN 1995 and EN 1999 sections are
  // written back byte for byte by the block writers.
  NAD_RECORD r = standard_record();
  ASSERT_EQ(Load_NAD(0, "Deutschland", &r), 1);
  const std::string shipped = [] {
    std::FILE* f = std::fopen((std::string(ZQ_DIST_DIR) + "/data/NAD/Deutschland.NAD").c_str(), "rb");
    std::string t;
    for (int c; f && (c = std::fgetc(f)) != EOF;) t.push_back(static_cast<char>(c));
    if (f) std::fclose(f);
    return t;
  }();
  const std::string rewritten = written([&](FILE* s) { Write_NAD_File(s, &r); });
  EXPECT_EQ(rewritten.substr(0, 36), shipped.substr(0, 36));
  for (const char* tag : {"#EC3", "#EC5", "#EC9"}) {
    SCOPED_TRACE(tag);
    EXPECT_FALSE(section(shipped, tag).empty());
    EXPECT_EQ(section(rewritten, tag), section(shipped, tag));
  }

  Store_NAD_File(3, &r);
  NAD_RECORD back = standard_record();
  ASSERT_EQ(Load_NAD(3, "", &back), 1);
  EXPECT_EQ(back.kind, 18);
  EXPECT_STREQ(back.name, "Deutschland");
  EXPECT_EQ(NAD_EC5_Differs(&back.ec5, &r.ec5), 0);
  EXPECT_EQ(NAD_EC3_Differs(&back.ec3, &r.ec3), 0);
  EXPECT_EQ(NAD_EC9_Equal(&back.ec9, &r.ec9), 1);
}

TEST_F(AnnexTest, FindSectionStopsAtTheStopTagAndReturnsToItsStart) {
  FILE* s = stream_of("#NAD\n a\n EC5 Parameter 12\n 1\n#NAD\n EC3 Parameter\n");
  char line[64];
  std::fgets(line, sizeof(line), s);
  const long start = std::ftell(s);
  EXPECT_EQ(Find_NAD_Section(s, " EC3 Parameter", "#NAD", nullptr), 2);
  EXPECT_EQ(std::ftell(s), start);
  int number = 0;
  EXPECT_EQ(Find_NAD_Section(s, " EC5 Parameter", "#NAD", &number), 1);
  EXPECT_EQ(number, 12);
  std::fgets(line, sizeof(line), s);
  EXPECT_STREQ(line, " 1\n");
  const long here = std::ftell(s);
  EXPECT_EQ(Find_NAD_Section(s, " EC9", nullptr, nullptr), 0);
  EXPECT_EQ(std::ftell(s), here);
  std::fclose(s);
}

TEST_F(AnnexTest, ConversionOfTheOlderFileRunsOnceIntoNumberedFiles) {
  std::filesystem::remove_all(dram_.path() + "/NADS");
  // Three annexes of the older single file. No EN 1992 values stand in
  // them: the line "x" ends that reader before the key lines.
  dram_.write("NADs-EC2.DEF",
              "Alte Datei\n"
              "#NAD\n 18 \xAE"
              "Alt Eins\xAF\nx\n EC3 Parameter\n 1\n EC3-1 Parameter\n"
              " 4 1.0 1.1 1.25 1.0 1.0 1.15 1 1.0\n 0.4 0.75 0 1.0 1 1.0\n"
              " EC3-8 Parameter\n 4 1.25 1.0 1.0 1.0 1.1 1.1\n 3 1.2\n 1.0 1.15 1.15 1.35\n 1.0\n"
              " EC5 Parameter\n 2\n 1\n 1\n 0 0.67 0.67 1.0\n 1\n"
              "#NAD\n 5 \xAE"
              "Alt Zwei\xAF\n"
              "#NAD\n 6 \xAE"
              "Alt Drei\xAF\nx\n EC5 Parameter\n 1\n 1\n 1\n 0 0.67 0.67 1.0\n");
  Read_NAD_List();
  ASSERT_EQ(NAD_List.count, 5);
  EXPECT_STREQ(NAD_List.names[2], "Alt Eins");
  EXPECT_EQ(NAD_List.kinds[2], 18);
  EXPECT_STREQ(NAD_List.names[3], "Alt Zwei");
  EXPECT_STREQ(NAD_List.names[4], "Alt Drei");
  EXPECT_EQ(NAD_List.kinds[4], 6);

  NAD_RECORD r = standard_record();
  ASSERT_EQ(Load_NAD(1, "", &r), 1);
  EXPECT_EQ(r.na_mode, 0);
  EXPECT_DOUBLE_EQ(r.ec3.ec3_1.gamma_m1, 1.1);
  EXPECT_EQ(r.ec5.na1_load_duration, 1);
  EXPECT_EQ(r.ec5.na11_penetration, 1);
  // The header's na_mode 0 is copied into the blocks on load.
  EXPECT_EQ(r.ec5.national_mode, 0);
  ASSERT_EQ(Load_NAD(2, "", &r), 1);
  EXPECT_DOUBLE_EQ(r.ec3.ec3_1.gamma_m1, 1.0);
  ASSERT_EQ(Load_NAD(3, "", &r), 1);
  EXPECT_EQ(r.ec5.na1_load_duration, 1);
  EXPECT_EQ(r.ec5.na11_penetration, 0);

  // The folder marks the conversion as done: a changed older file is not
  // converted again.
  dram_.write("NADs-EC2.DEF",
              "#NAD\n 9 \xAE"
              "Neu\xAF\n");
  Store_NAD_File(3, nullptr);
  Read_NAD_List();
  EXPECT_EQ(NAD_List.count, 4);
  EXPECT_STREQ(NAD_List.names[3], "Alt Zwei");
}

TEST_F(AnnexTest, DeletingAUserFileMovesTheFilesBehindItDownSoThatNoneIsLost) {
  for (int n = 1; n <= 4; ++n) write_user_file(n, 17, "Anhang " + std::to_string(n), 0);
  const std::string third = dram_.read("NADS/3.NAD"), fourth = dram_.read("NADS/4.NAD");
  // Before, only Store_NAD_File(n, null) was there: the gap it left ended
  // the list, so the annexes behind it were no longer offered.
  int error = -1;
  EXPECT_EQ(Remove_NAD_User_File(2, &error), 1);
  EXPECT_EQ(error, 0);
  Read_NAD_List();
  ASSERT_EQ(NAD_List.count, 5);
  EXPECT_STREQ(NAD_List.names[2], "Anhang 1");
  EXPECT_STREQ(NAD_List.names[3], "Anhang 3");
  EXPECT_STREQ(NAD_List.names[4], "Anhang 4");
  EXPECT_EQ(dram_.read("NADS/2.NAD"), third);
  EXPECT_EQ(dram_.read("NADS/3.NAD"), fourth);
  EXPECT_FALSE(std::filesystem::exists(dram_.file("NADS/4.NAD")));

  // The last one goes alone; a number without a file is an error.
  EXPECT_EQ(Remove_NAD_User_File(3, &error), 1);
  EXPECT_EQ(Remove_NAD_User_File(3, &error), 0);
  EXPECT_EQ(error, ENOENT);
  Read_NAD_List();
  EXPECT_EQ(NAD_List.count, 4);
  // The writer tells why it failed.
  {
    // A folder that does not exist (without DRAM the store would fall back
    // to the shipped tree's folder, which an earlier run may have made).
    const std::string missing = dram_.file("no-such-folder");
    zqtest::EnvGuard no_folder("DRAM", missing.c_str());
    EXPECT_EQ(Store_NAD_File(1, &Activ_NAD, &error), 0);
    EXPECT_EQ(error, ENOENT);
  }
}
