// Damaged and missing annex files: the user is told when the annex shown is
// not the one the design uses, and no damaged file crashes or hangs a reader.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "annex_fixture.h"
#include "build_paths.h"
#include "codepage.h"
#include "nad_file.h"
#include "nad_legacy.h"
#include "nad_record.h"
#include "nad_wusl.h"
#include "olve.h"
#include "platform.h"

namespace {

using annextest::AnnexTest;

// Read in binary mode, so that the code page bytes and line ends stay as they are on disk. A file
// that cannot be opened gives an empty string, on which user_copy would throw.
std::string shipped_germany() {
  std::ifstream in(std::string(ZQ_DIST_DIR) + "/data/NAD/Deutschland.NAD", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The shipped German annex as user file 1 under another name.
std::string user_copy(const std::string& name) {
  std::string text = shipped_germany();
  // The literal is split because D is a hexadecimal digit and would otherwise be taken into the
  // escape \xAE. The same holds for the names starting with B and A further down.
  const std::string header =
      "\xAE"
      "Deutschland\xAF";
  text.replace(text.find(header), header.size(), "\xAE" + name + "\xAF");
  return text;
}

// Only the part of the message that follows the name, so it matches for any annex.
const char kNotRead[] = "kann nicht gelesen werden";

TEST_F(AnnexTest, AnAnnexFileThatCannotBeReadIsReported) {
  dram_.write("NADS/1.NAD", user_copy("Buero"));
  Read_NAD_List();
  platform::clear_recorded();
  Set_NAD_Activ("Buero");
  EXPECT_FALSE(platform::was_recorded(kNotRead));

  // damaged after listing: the standard values stand, and the user is told
  dram_.write("NADS/1.NAD", "kein Anhang\n");
  // Cleared before each activation, so that a message from an earlier step cannot satisfy the
  // check.
  platform::clear_recorded();
  // The old name is released first, since the global pointer owns its string. Setting it by hand
  // allows Activate_NAD to be called directly and its result to be checked.
  Mem_Free(&Activ_NAD_Name);
  Activ_NAD_Name = Mem_Strdup("Buero");
  EXPECT_EQ(Activate_NAD(), 0);
  EXPECT_STREQ(Activ_NAD.name, "EC-Standard");
  EXPECT_TRUE(
      platform::was_recorded("\xAE"
                             "Buero\xAF kann nicht gelesen werden"));

  // removed after listing
  std::remove(dram_.file("NADS/1.NAD").c_str());
  platform::clear_recorded();
  // The list is not read again, so it still names an annex whose file is gone.
  EXPECT_EQ(Activate_NAD(), 0);
  EXPECT_TRUE(platform::was_recorded(kNotRead));
}

TEST_F(AnnexTest, AMissingShippedAnnexIsReported) {
  zqtest::ScratchDir empty;
  zqtest::EnvGuard data("DATA", empty.path().c_str());
  platform::clear_recorded();
  Set_NAD_Activ("Deutschland");
  EXPECT_TRUE(
      platform::was_recorded("\xAE"
                             "Deutschland\xAF kann nicht gelesen werden"));
}

// Start and length of every white-space separated word.
std::vector<std::pair<size_t, size_t>> words(const std::string& text) {
  // Returns positions rather than copies, so that the caller can replace a word in place. For "ab
  // c" the result is (0,2) and (4,1).
  std::vector<std::pair<size_t, size_t>> out;
  size_t i = 0;
  auto blank = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
  while (i < text.size()) {
    while (i < text.size() && blank(text[i])) ++i;
    const size_t start = i;
    while (i < text.size() && !blank(text[i])) ++i;
    // Blanks at the end of the text leave an empty word, which is dropped here.
    if (i > start) out.emplace_back(start, i - start);
  }
  return out;
}

TEST_F(AnnexTest, DamagedUserAnnexFilesAreReadWithoutHarm) {
  const std::string whole = user_copy("Buero");
  std::vector<std::string> files;
  for (const auto& [start, length] : words(whole))
    for (const char* r : {"x", "-1", "2147483647", "1e308", "nan"}) {
      // Starts from the intact text each time, so every file carries exactly one damaged word.
      std::string damaged = whole;
      damaged.replace(start, length, r);
      files.push_back(damaged);
    }
  // Starts with a cut at 0, the empty file, and goes on in steps of 13 bytes.
  for (size_t cut = 0; cut < whole.size(); cut += 13) files.push_back(whole.substr(0, cut));
  std::string no_close = whole;
  no_close.erase(no_close.find('\xAF'), 1);  // the name never ends
  files.push_back(no_close);
  files.push_back(std::string(5000, '\xAE'));
  std::string garbage;
  for (unsigned i = 0, state = 7; i < 4096; ++i) {
    // A fixed start value gives the same bytes in every run, so a failure can be repeated.
    // Unsigned arithmetic wraps without harm; the first state is 3429651764, and bits 16 to 23 of
    // it give the byte 0x6C.
    state = state * 1103515245u + 12345u;
    garbage.push_back(static_cast<char>(state >> 16));
  }
  // A plausible first line stands before the random bytes, so they are met behind the header and
  // not only at the start of the file.
  files.push_back("NAD/Version 1\n\n 7 " + garbage);
  for (const std::string& f : files) {
    dram_.write("NADS/1.NAD", f);
    // Needed for each file, because the name of a user annex stands inside the file and may itself
    // be damaged.
    Read_NAD_List();
    Set_NAD_Activ("Buero");
    // whatever was read, the design factors stay admissible
    const NAD_EC5_PARAM* ec5 = Get_NAD_EC5();
    // A partial factor below 1 would raise the strength instead of lowering it. A value of nan
    // fails here too, as every comparison with it is false.
    EXPECT_GE(ec5->gamma_m_connections, 1.0);
    EXPECT_GE(ec5->gamma_m_solid_timber, 1.0);
    for (int kled = 0; kled < 5; ++kled)
      for (int sc = 0; sc < 3; ++sc) {
        EXPECT_GT(ec5->k_mod[kled][sc], 0.0);
        EXPECT_LE(ec5->k_mod[kled][sc], 2.0);
      }
  }
}

TEST_F(AnnexTest, DamagedOlderAnnexFileAndAnnexNameOfAnInputFile) {
  // The older single file: a record header and blocks that end anywhere.
  const std::string record =
      "#NAD\n 4 \xAE"
      "Alt\xAF\n EC2 Parameter\n 3\n 1 2 3\n EC3 Parameter\n 1\n EC5 Parameter\n 7 1\n";
  std::vector<std::string> files;
  // The limit is included, so the last entry is the complete record.
  for (size_t cut = 0; cut <= record.size(); ++cut) files.push_back(record.substr(0, cut));
  files.push_back("#NAD\n 4 \xAE" + std::string(3000, 'N'));  // no closing byte
  // A number too large for 32 bits, an empty name and the smallest 32-bit integer where the record
  // above has its count.
  files.push_back("#NAD\n 99999999999 \xAE\xAF\n EC2 Parameter\n -2147483648\n");
  for (const std::string& f : files) {
    dram_.write("NADs-EC2.DEF", f);
    // Drops the list of the previous round, so that each file is judged by itself.
    Reset_Legacy_NAD_List();
    Read_Legacy_NAD_List();
    EXPECT_NE(Get_NAD_Legacy_Name(), nullptr);
    FILE* input = annextest::stream_of("ACTIV_NAD_EC2\n" + f);
    Read_NAD_Activ_EC2(input);
    std::fclose(input);
  }
  Reset_Legacy_NAD_List();

  // The annex name of an input file without its closing byte.
  std::string long_name(2001, 'A');
  long_name[0] = '\xAE';
  // A name of 2001 bytes, the opening byte alone, and nothing at all after the keyword.
  for (const std::string& tail : {long_name, std::string("\xAE"), std::string()}) {
    FILE* input = annextest::stream_of("ACTIV_NADNAME\n" + tail);
    Read_NAD_ActivName(input);
    std::fclose(input);
    EXPECT_NE(Get_NAD_Activ_Name(), nullptr);
  }
}

TEST(ReviewWusl, DamagedWindAndSnowTableFilesAreReadWithinBounds) {
  auto read_text = [](const char* name) {
    std::ifstream in(std::string(ZQ_TEST_DATA_DIR) + "/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  };
  const std::string definitions = read_text("wusl_tabs.def");
  const std::string values = read_text("wusl_tabs.val");
  // An empty text would yield no damaged versions, and the loops below would pass without testing
  // anything.
  ASSERT_FALSE(definitions.empty());
  ASSERT_FALSE(values.empty());
  auto damaged_versions = [](const std::string& whole) {
    std::vector<std::string> out;
    // Besides the replacements used for the annex files, 0 and the smallest integer are tried,
    // which matter for counts and table numbers.
    for (const auto& [start, length] : words(whole))
      for (const char* r : {"x", "-1", "0", "2147483647", "-2147483648", "nan"}) {
        std::string d = whole;
        d.replace(start, length, r);
        out.push_back(d);
      }
    for (size_t cut = 0; cut < whole.size(); cut += 5) out.push_back(whole.substr(0, cut));
    return out;
  };
  // First damaged definitions with intact values, then the reverse. Nothing is expected of the
  // content: a round passes when reading and releasing come to an end.
  for (const std::string& d : damaged_versions(definitions)) {
    NAD_WUSL_TABLES b{};
    FILE* f = annextest::stream_of(d);
    Read_WUSL_Definitions_From(f, &b);
    std::fclose(f);
    FILE* g = annextest::stream_of(values);
    // The values meet whatever tables the damaged definitions have left, with sizes that may not
    // fit them. "Test2" also carries 12 relevance flags for 10 places.
    Read_WUSL_Values_From(g, "Test2", &b);
    std::fclose(g);
    WUSL_Free(&b);
  }
  for (const std::string& d : damaged_versions(values)) {
    NAD_WUSL_TABLES b{};
    FILE* f = annextest::stream_of(definitions);
    Read_WUSL_Definitions_From(f, &b);
    std::fclose(f);
    FILE* g = annextest::stream_of(d);
    Read_WUSL_Values_From(g, "Test2", &b);
    std::fclose(g);
    WUSL_Free(&b);
  }
}

}  // namespace
