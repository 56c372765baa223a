// Damaged input files: every word of a complete version-103 file replaced by
// a non-number, by huge and negative values, and the file cut at every line.
// Each damaged file must be read to a status with a message or to a record
// that the layout and the design take without a crash or an endless loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bramid_2_data.h"
#include "build_paths.h"
#include "codepage.h"
#include "input_file.h"
#include "nad_record.h"
#include "platform.h"
#include "test_support.h"

namespace {

std::string read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string whole_file() { return read_bytes(std::string(ZQ_TEST_DATA_DIR) + "/input_v103.inp"); }

// Start and length of every blank-separated word of the text.
std::vector<std::pair<size_t, size_t>> words(const std::string& text) {
  std::vector<std::pair<size_t, size_t>> out;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\n')) ++i;
    const size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\n') ++i;
    if (i > start) out.emplace_back(start, i - start);
  }
  return out;
}

// Reads the file and runs what a loaded position runs next: the fastener
// layout and the design of each fastener group. The read status.
int read_and_use(const std::string& path) {
  BRAMID_2_DATA d;
  const int status = d.read_input_file(path.c_str());
  d.cal_Koordinaten_vm();
  VM_DATA_MASKE* masks[4] = {&d.input.vm_maske, &d.input.vm_raster, &d.input.vm_kreis1, &d.input.vm_kreis2};
  for (VM_DATA_MASKE* m : masks) {
    Erg_Verbindungsmittel result{};
    d.cal_nachweise_vm_maske(&result, m, 0, d.input.schnittig);
    Erg_Verbindungsmittel spacings{};
    d.cal_vm_abstaende_max(m, &spacings);
  }
  return status;
}

class ReviewInputFile : public ::testing::Test {
 protected:
  void SetUp() override {
    Set_NAD_Activ("Deutschland");
    platform::clear_recorded();
  }
  zqtest::ScratchDir dir;
};

// Every word in four shares, each a case of its own, so that they run side by
// side (a share takes seconds under the sanitizers).
constexpr int kWordShares = 4;
class ReviewInputFileWords : public ReviewInputFile, public ::testing::WithParamInterface<int> {};

TEST_P(ReviewInputFileWords, EveryWordReplacedByDamageIsReadOrRefused) {
  const std::string whole = whole_file();
  const auto all = words(whole);
  ASSERT_GT(all.size(), 500u);
  const char* const replacements[] = {"x", "-1", "2147483647", "99999999999", "1e308", "nan"};
  const std::string path = dir.file("B1_01.inp");
  for (size_t w = GetParam(); w < all.size(); w += kWordShares) {
    const auto& [start, length] = all[w];
    for (const char* r : replacements) {
      std::string damaged = whole;
      damaged.replace(start, length, r);
      dir.write("B1_01.inp", damaged);
      platform::clear_recorded();
      const auto begin = std::chrono::steady_clock::now();
      const int status = read_and_use(path);
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
      EXPECT_LT(seconds, 5.0) << "word at " << start << " replaced by " << r;
      if (status == 0) {
        EXPECT_TRUE(platform::was_recorded("Fehler beim Lesen der Eingabedatei in Zeile"))
            << "word at " << start << " replaced by " << r;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shares, ReviewInputFileWords, ::testing::Range(0, kWordShares));

TEST_F(ReviewInputFile, FileCutAnywhereIsReadOrRefused) {
  const std::string whole = whole_file();
  const std::string path = dir.file("B1_01.inp");
  for (size_t cut = 0; cut < whole.size(); cut += 7) {
    dir.write("B1_01.inp", whole.substr(0, cut));
    platform::clear_recorded();
    const int status = read_and_use(path);
    if (status == 0) {
      EXPECT_TRUE(platform::was_recorded("Fehler beim Lesen der Eingabedatei in Zeile")) << cut;
    }
  }
}

TEST_F(ReviewInputFile, BinaryGarbageIsRefused) {
  std::string garbage;
  unsigned state = 12345;
  for (int i = 0; i < 4096; ++i) {
    state = state * 1103515245u + 12345u;
    garbage.push_back(static_cast<char>(state >> 16));
  }
  dir.write("B1_01.inp", garbage);
  EXPECT_EQ(read_and_use(dir.file("B1_01.inp")), 0);
  EXPECT_TRUE(platform::was_recorded("Fehler beim Lesen der Eingabedatei in Zeile 1"));
}

}  // namespace

namespace {

// The hand-written file with the given words of the arrangement line
// " 4  0  2  3  1  0  0  0   0  0" (arrangement, area shown, rows, columns, ...)
// and of the circle line " 6  10  96  0" (positions on circle 1 and 2).
std::string with_arrangement(const std::string& grid, const std::string& circles) {
  std::string text = whole_file();
  const std::string grid_line = " 4  0  2  3  1  0  0  0   0  0\n";
  const std::string circle_line = " 6  10  96  0\n";
  text.replace(text.find(grid_line), grid_line.size(), grid);
  text.replace(text.find(circle_line), circle_line.size(), circles);
  return text;
}

TEST_F(ReviewInputFile, HugeGridAndCircleCountsAreRefusedAtTheirLine) {
  // Counts beyond what the fields take (999) were cut to 999 before; now the
  // read stops at their line (91 the grid, 95 the circles) and every field
  // from there on keeps its default (0 rows, columns and positions).
  struct Case {
    const char* grid;
    const char* circles;
    int status, anordnung, zeilen, spalten, n_r1, n_r2;
    const char* says;
  };
  const Case cases[] = {
      // refused: the record of a new position from the line on (one row
      // and column, one fastener on each circle)
      {" 0  0  2147483647  2  1  0  0  0   0  0\n", " 6  10  96  0\n", 0, 0, 1, 1, 1, 1,
       "Zeile 91: Zeilen des Rasters (zeilen) = 2147483647 liegt nicht in 1 bis 999 (0 steht für \"nicht gesetzt\")."},
      {" 1  0  3  1000  1  0  0  0   0  0\n", " 6  10  96  0\n", 0, 0, 1, 1, 1, 1,
       "Zeile 91: Spalten des Rasters (spalten) = 1000 liegt nicht in 1 bis 999 (0 steht für \"nicht gesetzt\")."},
      {" 4  0  2  3  1  0  0  0   0  0\n", " 2147483647  99999  96  0\n", 0, 4, 2, 3, 1, 1,
       "Zeile 95: Verbindungsmittel auf Kreis 1 (n_r1) = 2147483647 liegt nicht in 1 bis 999 (0 steht für \"nicht "
       "gesetzt\")."},
      // the largest values the fields take are kept
      {" 2  0  999  1  1  0  0  0   0  0\n", " 999  999  96  0\n", 1, 2, 999, 1, 999, 999, ""},
      {" 2  0  1  999  1  0  0  0   0  0\n", " 1  1  96  0\n", 1, 2, 1, 999, 1, 1, ""},
  };
  for (const Case& c : cases) {
    dir.write("B1_01.inp", with_arrangement(c.grid, c.circles));
    platform::clear_recorded();
    BRAMID_2_DATA d;
    ASSERT_EQ(d.read_input_file(dir.file("B1_01.inp").c_str()), c.status) << c.grid;
    if (*c.says)
      EXPECT_TRUE(platform::was_recorded(c.says)) << c.says;
    else
      EXPECT_FALSE(platform::was_recorded("Message_Box"));
    EXPECT_EQ(d.input.anordnung, c.anordnung);
    EXPECT_EQ(d.input.zeilen, c.zeilen) << c.grid;
    EXPECT_EQ(d.input.spalten, c.spalten) << c.grid;
    EXPECT_EQ(d.input.n_r1, c.n_r1) << c.circles;
    EXPECT_EQ(d.input.n_r2, c.n_r2) << c.circles;
    const auto begin = std::chrono::steady_clock::now();
    d.cal_Koordinaten_vm();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    EXPECT_LT(seconds, 10.0) << c.grid;
    EXPECT_LE(d.vm_gruppe.positionen.size(), 999 * 999);
  }
}

TEST_F(ReviewInputFile, AbsurdMemberSizesAreRefusedAtTheirLine) {
  // b_sh, b_mh of the line " 0 0 0 160.000000 200.000000 0 1" (line 87) and
  // the member lengths of " 960.000000 500.000000 500.000000 500.000000"
  // (line 89). Before, they were cut to 9999 (nan to 0) and the read went
  // on.
  const std::string widths = " 0 0 0 160.000000 200.000000 0 1\n";
  const std::string lengths = " 960.000000 500.000000 500.000000 500.000000\n";
  const struct {
    const char* widths;
    const char* lengths;
    const char* says;
  } cases[] = {
      {" 0 0 0 1e300 nan 0 1\n", " 960.000000 500.000000 500.000000 500.000000\n",
       "Zeile 87: Breite des Seitenholzes in mm (b_sh) = 1e300 liegt nicht in 1 bis 9999 (0 steht für \"nicht "
       "gesetzt\")."},
      {" 0 0 0 160.000000 nan 0 1\n", " 960.000000 500.000000 500.000000 500.000000\n",
       "Zeile 87: Breite des Mittelholzes in mm (b_mh) = nan ist keine endliche Zahl."},
      {" 0 0 0 160.000000 200.000000 0 1\n", " 2147483647 -1e300 500.5 10000\n",
       "Zeile 89: Länge des Seitenholzes in mm (l1_sh) = 2147483647 liegt nicht in 0 bis 9999."},
  };
  for (const auto& c : cases) {
    std::string text = whole_file();
    text.replace(text.find(widths), widths.size(), c.widths);
    text.replace(text.find(lengths), lengths.size(), c.lengths);
    dir.write("B1_01.inp", text);
    platform::clear_recorded();
    BRAMID_2_DATA d;
    ASSERT_EQ(d.read_input_file(dir.file("B1_01.inp").c_str()), 0) << c.says;
    EXPECT_TRUE(platform::was_recorded(c.says)) << c.says;
    for (double v : {d.input.b_sh, d.input.b_mh, d.input.l1_sh, d.input.l2_sh, d.input.l1_mh, d.input.l2_mh})
      EXPECT_TRUE(v >= 0.0 && v <= 9999.0) << v;
    d.cal_Koordinaten_vm();  // no overflow in the area intersection
  }
}

}  // namespace

namespace {

int line_of(const std::string& text, size_t at) {
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

// The fixture file with `damaged` in place of the first `original` from
// `from` on, written as B1_01.inp of `dir` and read into `d`: the line
// where `word` stands in it (0 when `original` is not there).
int read_damaged(std::string& text, size_t from, const char* original, const char* damaged, const char* word,
                 const zqtest::ScratchDir& dir, BRAMID_2_DATA& d) {
  const size_t at = from == std::string::npos ? from : text.find(original, from);
  EXPECT_NE(at, std::string::npos) << original;
  if (at == std::string::npos) return 0;
  text.replace(at, std::strlen(original), damaged);
  dir.write("B1_01.inp", text);
  platform::clear_recorded();
  EXPECT_EQ(d.read_input_file(dir.file("B1_01.inp").c_str()), 0) << damaged;
  return line_of(text, text.find(word, at));
}

// A word of the input file that its field cannot take is named with its
// field, at the line where it stands: a non-number where a number belongs
// ("x", "5,5" with a decimal comma), a name longer than the 99 bytes a name
// holds, a name with a raw tab or blank in it. Before, the first two gave
// "Fehler beim Lesen der Eingabedatei in Zeile N." without the field (and
// for "5,5", or a word in the unchecked part, at a later line), the last
// two read the rest of the name as the next field and broke off lines later.
struct WordCase {
  const char* after;     // the damaged word stands in the text after this
  const char* original;  // ... in place of this
  const char* damaged;
  const char* word;  // where it begins in the damaged text
  const char* reason;
};

TEST_F(ReviewInputFile, AWordItsFieldCannotTakeIsNamedAtItsLine) {
  const WordCase cases[] = {
      // Checked steps of the head: a real, a whole number.
      {"", " 10.00 120.13 12.346", " 10.00 x 12.346", "x", "Dicke des Mittelholzes in mm (t_mh) = x ist keine Zahl"},
      {"", " 10.00 120.13 12.346", " 10.00 120,13 12.346", "120,13",
       "Dicke des Mittelholzes in mm (t_mh) = 120,13 ist keine Zahl (das Dezimalzeichen ist der Punkt)"},
      {"", " 2 0 12 1 5 1 2 3", " 2 0 12 1 5 x 2 3", "x",
       "Nutzungsklasse des Seitenholzes (nkl_sh) = x ist keine Zahl"},
      {"", " 16.00 30.00 60.00", " 16.00 30mm 60.00", "30mm",
       "Kopfdurchmesser d_k in mm (Einzelnachweis) = 30mm ist keine Zahl"},
      // A force of a combination.
      {"Last", " 0 1.500000 -2.250000", " 0 1.5 -2,25", "-2,25",
       "Querkraft V in kN, Stab 1 der Lastfallkombination 1 = -2,25 ist keine Zahl (das Dezimalzeichen ist der Punkt)"},
      // The part that is read without the line counter: a length of a member.
      {"", " 960.000000 500.000000", " 9,6 500.000000", "9,6",
       "Länge des Seitenholzes in mm (l1_sh) = 9,6 ist keine Zahl (das Dezimalzeichen ist der Punkt)"},
      // Names: 100 bytes; a raw tab or blank.
      {"",
       " Gr\x94\xE1"
       "te\xFELast\n",
       " AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA\n",
       "AAAA", "Name der Lastfallkombination 1 hat 100 Bytes, die Eingabedatei hält höchstens 99"},
      {"",
       " Gr\x94\xE1"
       "te\xFELast\n",
       " Gr\x94\xE1"
       "te\tLast\n",
       "Gr", "Name der Lastfallkombination 1 enthält einen Tabulator (nach \"Größte\")"},
      {"", "  Mitte\xFElinks\n", "  Mitte links\n", "Mitte",
       "Name, Stab 3 der Lastfallkombination 1 enthält ein Leerzeichen (nach \"Mitte\")"},
      {"",
       " Assy\xFE"
       "8x100\n",
       " Assy\t8x100\n", "Assy", "Name (Einzelnachweis, Benutzerschraube 1) enthält einen Tabulator (nach \"Assy\")"},
      // A screw name of a fastener group of the layout, in the unchecked part.
      {" 12.00 0.00 0.00 0.000 0.000\n", " \xFE\n", " AB\tCD\n", "AB",
       "Name (Raster, Benutzerschraube 1) enthält einen Tabulator (nach \"AB\")"},
  };
  for (const WordCase& c : cases) {
    std::string text = whole_file();
    BRAMID_2_DATA d;
    const int line = read_damaged(text, text.find(c.after), c.original, c.damaged, c.word, dir, d);
    const std::string message =
        "Fehler beim Lesen der Eingabedatei in Zeile " + std::to_string(line) + ": " + c.reason + ".";
    EXPECT_TRUE(platform::was_recorded(message)) << message;
  }
}

// Every file the program writes still reads: names of 99 bytes and names
// with every byte the cells take, written and read back.
TEST_F(ReviewInputFile, NamesOfTheFullLengthAndEveryCharacterStillRead) {
  BRAMID_2_DATA d;
  ASSERT_EQ(d.read_input_file((std::string(ZQ_TEST_DATA_DIR) + "/input_v103.inp").c_str()), 1);
  QString all;
  for (int b = 0x20; b < 0x100; ++b)
    if (b != 0x7F) all += QChar(cp437::table[b]);
  d.lasten[0].name = all.left(99);
  d.lasten[1].name = all.mid(99, 99);
  d.lasten[1].staebe[2].name = all.mid(198);
  d.lasten[1].staebe[3].name = QString(99, QChar(0x256C));
  std::snprintf(d.input.vm_maske.benutzer_1.name, sizeof d.input.vm_maske.benutzer_1.name, "%s",
                std::string(99, 'S').c_str());
  ASSERT_EQ(d.write_input_file(dir.file("B1_01.inp").c_str()), 1);
  BRAMID_2_DATA e;
  ASSERT_EQ(e.read_input_file(dir.file("B1_01.inp").c_str()), 1);
  EXPECT_EQ(e.lasten[0].name, all.left(99));
  EXPECT_EQ(e.lasten[1].name, all.mid(99, 99));
  EXPECT_EQ(e.lasten[1].staebe[2].name, all.mid(198));
  EXPECT_EQ(e.lasten[1].staebe[3].name, QString(99, QChar(0x256C)));
  EXPECT_EQ(std::string(e.input.vm_maske.benutzer_1.name), std::string(99, 'S'));
}

TEST_F(ReviewInputFile, AWordInTheUncheckedPartIsReportedAndTheFileKept) {
  // A word that is no number after the load combinations, or a negative
  // number of load combinations, would leave every later field at its default
  // without a word; the next save would then overwrite the user's file.
  struct Case {
    const char* original;
    const char* damaged;
    const char* word;  // where the reader gets stuck
  };
  const Case cases[] = {
      {" 0 0 40.000000 0\n", " 0 x 40.000000 0\n", "x"},
      {" 960.000000 500.000000 500.000000 500.000000\n", " 960.000000 5OO.000000 500.000000 500.000000\n", "OO"},
      {" 100  50  0\n", " 100  50  0\xAF\n", "\xAF"},
      {"2\n G", "-1\n G", "G"},
  };
  for (const Case& c : cases) {
    std::string text = whole_file();
    BRAMID_2_DATA d;
    const int line = read_damaged(text, 0, c.original, c.damaged, c.word, dir, d);
    EXPECT_TRUE(platform::was_recorded("Fehler beim Lesen der Eingabedatei in Zeile " + std::to_string(line)))
        << c.damaged << " line " << line;
    // the first save keeps the damaged file beside the new one
    ASSERT_EQ(d.write_input_file(dir.file("B1_01.inp").c_str()), 1);
    EXPECT_EQ(read_bytes(dir.file("B1_01.inp.bak")), text);
    std::remove(dir.file("B1_01.inp.bak").c_str());
  }
}

TEST_F(ReviewInputFile, AFileEndingInTheUncheckedPartIsReported) {
  // A cut file of the current version loses the arrangement and the masks of
  // the layout: what was read stays, the first missing line is named.
  const std::string whole = whole_file();
  const std::string cut = whole.substr(0, whole.find(" 100  50  0\n"));
  dir.write("B1_01.inp", cut);
  BRAMID_2_DATA d;
  EXPECT_EQ(d.read_input_file(dir.file("B1_01.inp").c_str()), 0);
  EXPECT_TRUE(platform::was_recorded("Fehler beim Lesen der Eingabedatei in Zeile " +
                                     std::to_string(line_of(cut, cut.size()))));
  EXPECT_EQ(d.input.l1_sh, 960.0);
  EXPECT_EQ(d.input.zeilen, 2);
}

}  // namespace

namespace {

TEST_F(ReviewInputFile, SteelStrengthAndYieldMomentFactorStayAdmissible) {
  // Line 3 holds faktor_genau as its seventh word (1.100), line 46 the f_u,k
  // of the main mask as its fifth (0.000000). A factor below 1.0 is
  // replaced by 1.1 and named; a number that is no finite number, and an
  // f_u,k beyond the 9999 N/mm² of the fastener page's field, stop the read
  // at their line (before, f_u,k was cut to 999 and a factor of nan became
  // 1.1; then the read stopped above 999 N/mm², the fastener dialog's limit,
  // so that 1200 N/mm² typed on the fastener page and saved could not be
  // read back).
  struct Case {
    const char* factor;
    const char* f_uk;
    int status;
    double want_factor, want_f_uk;
  };
  // clang-format off
  const Case cases[] = {
      {"1.100", "0.000000", 1, 1.1, 0.0},  // as written
      {"1.250", "800.000000", 1, 1.25, 800.0},  // a larger factor is on the safe side
      {"0.010", "999", 1, 1.1, 999.0},
      {"-1.1", "999", 1, 1.1, 999.0},
      {"1.100", "1200.5", 1, 1.1, 1200.5},
      {"1.100", "9999", 1, 1.1, 9999.0},
      {"1.100", "9999.000001", 0, 1.1, 0.0},
      {"0.010", "1e300", 0, 1.1, 0.0},
      {"0.000", "nan", 0, 1.1, 0.0},
      {"1.100", "99999", 0, 1.1, 0.0},
      {"nan", "800", 0, 1.1, 0.0},  // refused in line 3: line 46 is not read
  };
  // clang-format on
  for (const Case& c : cases) {
    std::string text = whole_file();
    const std::string line3 = " 10.00 120.13 12.346 0.000 0.00 0.00 1.100 1.300 0.80 0.90\n";
    const std::string line46 = " 3 0 0.000000 0 0.000000 1.300000\n";
    text.replace(text.find(line3), line3.size(),
                 std::string(" 10.00 120.13 12.346 0.000 0.00 0.00 ") + c.factor + " 1.300 0.80 0.90\n");
    text.replace(text.find(line46), line46.size(), std::string(" 3 0 0.000000 0 ") + c.f_uk + " 1.300000\n");
    dir.write("B1_01.inp", text);
    BRAMID_2_DATA d;
    ASSERT_EQ(d.read_input_file(dir.file("B1_01.inp").c_str()), c.status) << c.factor << " " << c.f_uk;
    EXPECT_EQ(d.input.faktor_genau, c.want_factor) << c.factor;
    EXPECT_EQ(d.input.vm_maske.f_uk, c.want_f_uk) << c.f_uk;
  }
}

}  // namespace

namespace {

TEST_F(ReviewInputFile, HugeNumbersInFilesOfOlderVersions) {
  // The readers of older versions shift grades and catalogue indexes by a
  // few steps; no value of a damaged file may overflow there.
  const std::string whole = whole_file();
  const std::string body = whole.substr(whole.find('\n'));
  const std::string path = dir.file("B1_01.inp");
  for (const char* version : {"1", "13", "21", "23", "26"}) {
    const std::string text = std::string(" ") + version + body;
    for (const auto& [start, length] : words(text)) {
      if (start == 1 || start > 1300) continue;  // the version itself; words no older reader takes
      for (const char* r : {"2147483647", "-2147483648"}) {
        std::string damaged = text;
        damaged.replace(start, length, r);
        dir.write("B1_01.inp", damaged);
        platform::clear_recorded();
        read_and_use(path);
      }
    }
  }
}

}  // namespace

namespace {

TEST_F(ReviewInputFile, OlderVersionShiftsDoNotOverflow) {
  // Line 2: schnittig, holzart_mh, holzart_sh, guete_sh, guete_mh, ...;
  // line 5 begins with the fastener type (twice); line 45 holds vm_index.
  const std::string whole = whole_file();
  const std::string body = whole.substr(whole.find('\n'));
  const std::string line2 = " 2 0 12 1 5 1 2 3\n";
  const std::string line5 = " 30 30 12 0 0 0 0 0\n";
  const std::string line45 = " 4 0 4\n";
  struct Case {
    const char* version;
    const char* line2;
    const char* line5;
    const char* line45;
    int guete_sh, guete_mh, vm_index;
  };
  const Case cases[] = {
      // grades of version 13 and earlier move by 1 for kind 4 (the row comes
      // from the old combined index 12 there)
      {"13", " 2 4 4 2147483647 2147483646 1 2 3\n", " 30 30 12 0 0 0 0 0\n", " 4 0 4\n", 2147483647, 2147483647, 12},
      {"13", " 2 4 4 6 7 1 2 3\n", " 30 30 12 0 0 0 0 0\n", " 4 0 4\n", 7, 8, 12},
      // SPAX rows of version 23 and earlier move by 2
      {"23", " 2 0 12 1 5 1 2 3\n", " 11 11 12 0 0 0 0 0\n", " 2147483647 0 4\n", 1, 5, 2147483647},
      {"23", " 2 0 12 1 5 1 2 3\n", " 11 11 12 0 0 0 0 0\n", " 1 0 4\n", 1, 5, 3},
  };
  for (const Case& c : cases) {
    std::string text = std::string(" ") + c.version + body;
    text.replace(text.find(line2), line2.size(), c.line2);
    text.replace(text.find(line5), line5.size(), c.line5);
    text.replace(text.find(line45), line45.size(), c.line45);
    dir.write("B1_01.inp", text);
    BRAMID_2_DATA d;
    d.read_input_file(dir.file("B1_01.inp").c_str());
    EXPECT_EQ(d.input.guete_sh, c.guete_sh) << c.line2;
    EXPECT_EQ(d.input.guete_mh, c.guete_mh) << c.line2;
    EXPECT_EQ(d.input.vm_maske.vm_index, c.vm_index) << c.line45;
  }
}

}  // namespace
