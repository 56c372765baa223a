// Damaged fastener catalogue files: every word of each shipped file replaced
// by damage, the files cut anywhere, garbage, over-long lines. A file that is
// not read whole is reported; the rows kept are whole and admissible; the
// accessors stay inside the rows whatever index they are asked for.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "build_paths.h"
#include "catalogue.h"
#include "platform.h"
#include "reduvorore.h"
#include "test_support.h"

namespace {

// The trailing slash matters, because file names are appended to this path as they stand.
const std::string kShipped = std::string(ZQ_DIST_DIR) + "/zq-bramid/data/";

// Binary mode keeps carriage returns, so the offsets from words() and the cuts refer to the exact
// bytes. A file that cannot be opened gives an empty string, which the caller has to reject.
std::string read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct File {
  const char* name;
  int (*read)();
  // With -1 read_and_use checks only the reader's report and skips the accessors, which need a
  // code.
  int type;  // a type code the catalogue serves
};

const File kFiles[] = {
    {"ec5_nagel.dat", Read_ec5_nagel, 0},
    {"ec5_klammer.dat", Read_ec5_klammer, 1},
    {"ec5_schraube.dat", Read_ec5_schraube, 2},
    {"ec5_assy_plus_vg_z.dat", Read_ec5_assy_plus_vg_z, 14},
    {"ec5_assy_plus_vg_s.dat", Read_ec5_assy_plus_vg_s, 15},
    {"ec5_spax_s_vg.dat", Read_ec5_spax_s_vg, 13},
    {"ec5_spax_s_tg.dat", Read_ec5_spax_s_tg, 11},
    {"ec5_spax_t_tg.dat", Read_ec5_spax_t_tg, 12},
    {"ec5_sondernagel.dat", Read_ec5_sondernagel, 16},
    {"ec5_ringduebel_a1.dat", Read_ec5_ringduebel_a1, 25},
    {"ec5_schduebel_c1.dat", Read_ec5_schduebel_c1, 26},
    {"ec5_schduebel_B1.dat", Read_ec5_schduebel_B1, 31},
    {"ec5_schduebel_c11.dat", Read_ec5_schduebel_c11, 33},
    {"ec5_simpson_csa.dat", Read_ec5_simpson_csa, -1},
};

// Gives each word as offset and length, so that it can be replaced in place with the rest of the
// file unchanged: "1 \n31" gives (0, 1) and (3, 2).
std::vector<std::pair<size_t, size_t>> words(const std::string& text) {
  std::vector<std::pair<size_t, size_t>> out;
  size_t i = 0;
  auto blank = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
  while (i < text.size()) {
    while (i < text.size() && blank(text[i])) ++i;
    const size_t start = i;
    while (i < text.size() && !blank(text[i])) ++i;
    // Blanks at the end of the text leave start at its end; without this test they would add an
    // empty word.
    if (i > start) out.emplace_back(start, i - start);
  }
  return out;
}

class ReviewCatalogue : public ::testing::Test {
 protected:
  // Rows read by an earlier test are dropped, and the readers are pointed at the scratch directory
  // where read_and_use writes its files.
  void SetUp() override {
    Reset_Fastener_Catalogues();
    Set_CurOb_Privat_Datapath(scratch.path().c_str());
  }
  void TearDown() override {
    Reset_Fastener_Catalogues();
    Set_CurOb_Privat_Datapath(kShipped.c_str());
  }
  bool reported() const {
    for (const std::string& line : platform::recorded())
      if (line.find("Katalogdatei") != std::string::npos) return true;
    return false;
  }
  // Reads the text as the file and asks every accessor of the type.
  void read_and_use(const File& f, const std::string& text, const std::string& what) {
    scratch.write(f.name, text);
    Reset_Fastener_Catalogues();
    // Messages are cleared before the read, since reported() searches all recorded lines and would
    // otherwise accept one left by the previous file.
    platform::clear_recorded();
    const int ok = f.read();
    // Only a failed read must be reported. Success is allowed, because some replacements change
    // nothing that counts, such as "0" put in place of "0".
    if (!ok) {
      EXPECT_TRUE(reported()) << f.name << ": " << what;
    }
    if (f.type < 0) return;
    const int n = Fastener_Catalogue_Count(f.type);
    EXPECT_GE(n, 0);
    EXPECT_LE(n, CATALOGUE_MAX_ROWS);
    // Two rows before the first and two after the last are asked for as well; there the calls only
    // have to return.
    for (int row = -2; row < n + 2; ++row) {
      const double d = Fastener_Diameter(f.type, row);
      if (row >= 0 && row < n) {
        EXPECT_GT(d, 0.0) << f.name << ": " << what;
      }
      const int lengths = Fastener_Length_Count(f.type, row);
      // The limit of 70 ends the loop even if damage has produced a huge length count.
      for (int j = -1; j < lengths + 2 && j < 70; ++j) {
        const double l = Fastener_Length(f.type, row, j);
        if (j >= 0 && j < lengths) {
          EXPECT_GT(l, 0.0) << f.name << ": " << what;
        }
        (void)Fastener_Length_Ef(f.type, row, j);
      }
    }
    int count = 0;
    Diameter_Pick_List_1(f.type, 0, &count);
    EXPECT_LE(count, 50);
  }
  zqtest::ScratchDir scratch;
};

TEST_F(ReviewCatalogue, DamagedFilesAreReportedAndKeepOnlyWholeRows) {
  for (const File& f : kFiles) {
    const std::string whole = read_bytes(kShipped + f.name);
    ASSERT_FALSE(whole.empty()) << f.name;
    for (const auto& [start, length] : words(whole)) {
      if (whole[start] == '#') continue;  // comment lines
      // No number, a negative, zero, the largest 32-bit int (one more overflows), a double too
      // large for a float, and two words that common number parsers accept although comparisons
      // with nan are false.
      for (const char* r : {"x", "-1", "0", "2147483647", "1e308", "nan", "inf"}) {
        std::string damaged = whole;
        damaged.replace(start, length, r);
        read_and_use(f, damaged, std::to_string(start) + " " + r);
      }
    }
    // The cut at 0 gives an empty file, and every cut stays below the full size, so the intact
    // file is never passed here.
    for (size_t cut = 0; cut < whole.size(); cut += 11) read_and_use(f, whole.substr(0, cut), "cut");
  }
}

TEST_F(ReviewCatalogue, GarbageAndOverLongLinesAreReported) {
  std::string garbage;
  for (unsigned i = 0, state = 3; i < 8192; ++i) {
    // Unsigned arithmetic wraps, so the fixed start value gives the same bytes in each run. The
    // shift skips the low bits, which repeat after short periods in such a generator.
    state = state * 1103515245u + 12345u;
    garbage.push_back(static_cast<char>(state >> 16));
  }
  std::string many_lengths = "1\n1\n4.0 8.0";
  for (int i = 0; i < 500; ++i) many_lengths += " 40";
  const std::string long_word = "1\n1\n" + std::string(100000, '7') + "\n";
  for (const File& f : kFiles) {
    for (const std::string& text :
         {garbage, many_lengths, long_word, std::string("1\n31\n"), std::string("1\n-5\n"), std::string()}) {
      // The first 12 characters are enough to label a failure without printing 100000 digits; for
      // the empty text substr(0, 12) is still valid.
      read_and_use(f, text, text.substr(0, 12));
    }
  }
}

TEST_F(ReviewCatalogue, AMissingFileIsReported) {
  for (const File& f : kFiles) {
    Reset_Fastener_Catalogues();
    platform::clear_recorded();
    // This test writes nothing to its scratch directory, so no reader finds its file.
    EXPECT_EQ(f.read(), 0) << f.name;
    EXPECT_TRUE(reported()) << f.name;
    if (f.type >= 0) {
      EXPECT_EQ(Fastener_Catalogue_Count(f.type), 0);
    }
  }
}

}  // namespace
