// Damaged input files and failed saves: a cut annex block, an annex that is
// not installed, values cut to the limits of their fields, saving through a
// symbolic link and onto a full disk.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>

#include "bramid_2_data.h"
#include "bramid_2_input.h"
#include "build_paths.h"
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

std::string fixture(const char* name) { return read_bytes(std::string(ZQ_TEST_DATA_DIR) + "/" + name); }

int line_of(const std::string& text, std::size_t at) {
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

std::size_t files_in(const std::string& folder) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++n;
  return n;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

class DamagedInputFile : public ::testing::Test {
 protected:
  void SetUp() override {
    Set_NAD_Activ("EC-Standardparameter");
    platform::clear_recorded();
  }
  void TearDown() override { Set_NAD_Activ("Deutschland"); }
  // The text, as a position file, does not read; the message of the read
  // names the line and the field.
  void expect_refused(BRAMID_2_DATA& d, const std::string& text, const std::string& message) {
    dir.write("B1_01.inp", text);
    platform::clear_recorded();
    EXPECT_EQ(d.read_input_file(dir.file("B1_01.inp").c_str()), 0);
    EXPECT_TRUE(platform::was_recorded("Message_Box Fehler: Fehler beim Lesen der Eingabedatei in " + message +
                                       "\n\nAlle Eingabewerte ab dieser Zeile"))
        << message;
  }
  zqtest::ScratchDir dir;
};

}  // namespace

TEST_F(DamagedInputFile, AFileCutInsideItsAnnexBlockIsAReadErrorAtItsLine) {
  // The fixture: the version-103 file cut inside the name of its annex
  // (line 174). Before, it read as complete and switched to "Deutschland",
  // and the next save wrote "Deutschland" over the file.
  const std::string cut = fixture("input_v103_annex_cut.inp");
  dir.write("B1_01.inp", cut);
  BRAMID_2_DATA d;
  EXPECT_EQ(d.read_input_file(dir.file("B1_01.inp").c_str()), 0);
  EXPECT_TRUE(platform::was_recorded("Message_Box Fehler: Fehler beim Lesen der Eingabedatei in Zeile 174"));
  EXPECT_STREQ(Get_NAD_Activ_Name(), "EC-Standardparameter");  // nothing was activated
  EXPECT_EQ(d.input.zeilen, 2);                                // what was read stays
  // The next save keeps the cut file beside the new one.
  ASSERT_EQ(d.write_input_file(dir.file("B1_01.inp").c_str()), 1);
  EXPECT_EQ(read_bytes(dir.file("B1_01.inp.bak")), cut);

  // Every cut from the end of the last reserve line up to the closing byte
  // of the name is such a read error, at the line in which the file ends;
  // from the closing byte on the file is whole.
  const std::string whole = fixture("input_v103.inp");
  const std::size_t block = whole.find("\n\nACTIV_NADNAME");
  const std::size_t closing = whole.find('\xAF', block);
  for (std::size_t n = block + 1; n < whole.size(); ++n) {
    const std::string text = whole.substr(0, n);
    dir.write("B1_02.inp", text);
    platform::clear_recorded();
    Set_NAD_Activ("EC-Standardparameter");
    BRAMID_2_DATA e;
    const int status = e.read_input_file(dir.file("B1_02.inp").c_str());
    if (n <= closing) {
      EXPECT_EQ(status, 0) << n;
      EXPECT_TRUE(
          platform::was_recorded("Fehler beim Lesen der Eingabedatei in Zeile " + std::to_string(line_of(text, n))))
          << n;
      EXPECT_STREQ(Get_NAD_Activ_Name(), "EC-Standardparameter") << n;
    } else {
      EXPECT_EQ(status, 1) << n;
      EXPECT_STREQ(Get_NAD_Activ_Name(), "Deutschland") << n;
    }
  }
}

TEST_F(DamagedInputFile, AnAnnexThatIsNotInstalledIsNamedWithTheOneActiveNow) {
  // Before, "Deutschland" became active without a word.
  const std::string text = replaced(fixture("input_v103.inp"),
                                    "\xAE"
                                    "Deutschland\xAF",
                                    "\xAE\x99sterreich\xAF");
  dir.write("B1_01.inp", text);
  BRAMID_2_DATA d;
  EXPECT_EQ(d.read_input_file(dir.file("B1_01.inp").c_str()), 1);
  EXPECT_STREQ(Get_NAD_Activ_Name(), "Deutschland");
  EXPECT_TRUE(
      platform::was_recorded("Draw_Message Der Nationale Anhang \xAE\x99sterreich\xAF ist nicht installiert. | "
                             "Es gilt jetzt der Nationale Anhang \xAE"
                             "Deutschland\xAF."));
}

// Fault mended: the numbers of the file were taken as they came. A crossing
// angle of nan gave a list with "Kreuzungswinkel = nan", a k_mod of inf or
// -7.5 stood in the load table while the checks took the class's, and counts
// and lengths beyond their fields were cut without the read failing. Now a
// number that is not finite, or outside the range of its field, stops the
// read at its line as a damaged place does: the message names the line and
// the field, and the fields of that line and of every line after it keep
// the defaults of a new position. One case for each group of fields.
TEST_F(DamagedInputFile, ANumberThatIsNotFiniteOrOutsideItsFieldStopsTheReadAtItsLine) {
  const struct {
    const char* from;
    const char* to;
    const char* message;
  } cases[] = {
      // members (line 3): the angle of the middle member
      {" 10.00 120.13 12.346 0.000 ", " 10.00 120.13 12.346 nan ",
       "Zeile 3: Winkel zwischen Kraft und Faser im Mittelholz in ° (alfa_mh) = nan ist keine endliche Zahl."},
      {" 2 0 12 1 5 1 2 3\n", " 2 0 12 1 5 1 2 12\n",
       "Zeile 2: Klasse der Lasteinwirkungsdauer (kled) = 12 liegt nicht in 0 bis 8."},
      // the fastener of the single check (line 6)
      {" 16.00 30.00 60.00 50.000 10.000 20.00\n", " inf 30.00 60.00 50.000 10.000 20.00\n",
       "Zeile 6: Durchmesser d in mm (Einzelnachweis) = inf ist keine endliche Zahl."},
      // drawings (line 8): beyond a double
      {" 15.00 10.00\n", " 1e400 10.00\n",
       "Zeile 8: Breite der Zeichnungen in cm (graf_breite) = 1e400 ist keine endliche Zahl."},
      // capacity table (line 12)
      {" 6.00 0.00 0.00 0.00\n", " 6.00 0.00 nan 0.00\n",
       "Zeile 12: Zeilenwert der Tabelle (tabz_werte_1) = nan ist keine endliche Zahl."},
      // load combinations (line 62): k_mod and force of the first bar
      {" 0 1.500000 -2.250000 10.000000 0.900000\n", " 0 1.500000 -2.250000 10.000000 inf\n",
       "Zeile 62: k_mod, Stab 1 der Lastfallkombination 1 = inf ist keine endliche Zahl."},
      {" 2 0.000000 0.000000 -10.000000 0.800000\n", " 2 0.000000 0.000000 -10.000000 -7.5\n",
       "Zeile 66: k_mod, Stab 3 der Lastfallkombination 1 = -7.5 liegt nicht in 0 bis 2."},
      {" 0 1.500000 -2.250000 10.000000 0.900000\n", " 0 1.500000 -2.250000 1e9 0.900000\n",
       "Zeile 62: Normalkraft N in kN, Stab 1 der Lastfallkombination 1 = 1e9 liegt nicht in -9999 bis 9999."},
      // members of the connection (line 87) and their lengths (line 89)
      {" 0 0 0 160.000000 200.000000 0 1\n", " 0 0 0 1e300 200.000000 0 1\n",
       "Zeile 87: Breite des Seitenholzes in mm (b_sh) = 1e300 liegt nicht in 1 bis 9999 (0 steht für \"nicht "
       "gesetzt\")."},
      {" 960.000000 500.000000", " 960.000000 -1e300",
       "Zeile 89: Länge des Seitenholzes in mm (l2_sh) = -1e300 liegt nicht in 0 bis 9999."},
      // arrangement (line 91)
      {" 4  0  2  3  1  0  0  0   0  0\n", " 4  0  2147483647  3  1  0  0  0   0  0\n",
       "Zeile 91: Zeilen des Rasters (zeilen) = 2147483647 liegt nicht in 1 bis 999 (0 steht für \"nicht gesetzt\")."},
      // the grid's fastener (line 101)
      {" 12.00 0.00 0.00 0.000 0.000\n", " -nan 0.00 0.00 0.000 0.000\n",
       "Zeile 101: Durchmesser d in mm (Raster) = -nan ist keine endliche Zahl."},
      // the reserve of the tail (line 168)
      {" 35.000000 0.000000 18.000000 0.300000 96", " 35.000000 0.000000 18.000000 0.300000 inf",
       "Zeile 168: Reservewert = inf ist keine endliche Zahl."},
      // the hole in a plate: of the grid's fastener (line 120), of the single
      // fastener (lines 165, 168)
      {" 15.500000 2 0.000000 96", " 15.500000 4 0.000000 96",
       "Zeile 120: Loch im Blech (blech_loch) (Raster) = 4 liegt nicht in 0 bis 3."},
      {" 15.500000 2 0.000000 96", " 15.500000 2 -0.500000 96",
       "Zeile 120: Lochspiel im Blech in mm (blech_lochspiel) (Raster) = -0.500000 liegt nicht in 0 bis 10."},
      {" 15.500000 2 0.000000 96", " 15.500000 2 nan 96",
       "Zeile 120: Lochspiel im Blech in mm (blech_lochspiel) (Raster) = nan ist keine endliche Zahl."},
      {" 1  1  0 2 0 1 0 1 3 96\n", " 1  1  0 2 0 1 0 1 -1 96\n",
       "Zeile 165: Loch im Blech (blech_loch) (Einzelnachweis) = -1 liegt nicht in 0 bis 3."},
      {" 35.000000 0.000000 18.000000 0.300000 96", " 35.000000 0.000000 18.000000 12.000000 96",
       "Zeile 168: Lochspiel im Blech in mm (blech_lochspiel) (Einzelnachweis) = 12.000000 liegt nicht in 0 bis "
       "10."},
  };
  const std::string whole = fixture("input_v104.inp");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    BRAMID_2_DATA d;
    expect_refused(d, replaced(whole, c.from, c.to), c.message);
    // No number of the file that is not finite reached the record.
    const BRAMID_2_INPUT& in = d.input;
    for (double v : {in.t_sh, in.alfa_mh, in.vm_maske.d, in.graf_breite, in.b_sh, in.l2_sh, in.vm_raster.d, in.vm_dy})
      EXPECT_TRUE(std::isfinite(v));
    for (const KNOTEN_SCHNITTGROESSEN& last : d.lasten)
      for (const NODE_BAR& bar : last.staebe) EXPECT_TRUE(std::isfinite(bar.k_mod));
  }

  // From the refused line on every field has its default: the line itself
  // (t_sh stands before the angle), the lines behind it, the combinations.
  dir.write("B1_01.inp", replaced(whole, " 10.00 120.13 12.346 0.000 ", " 10.00 120.13 12.346 nan "));
  BRAMID_2_DATA d;
  BRAMID_2_INPUT defaults;
  set_input_defaults(&defaults);
  EXPECT_EQ(d.read_input_file(dir.file("B1_01.inp").c_str()), 0);
  EXPECT_EQ(d.input.schnittig, 2);  // line 2 was read
  EXPECT_EQ(d.input.t_sh, defaults.t_sh);
  EXPECT_EQ(d.input.alfa_sh, defaults.alfa_sh);
  EXPECT_EQ(d.input.alfa_mh, defaults.alfa_mh);
  EXPECT_EQ(d.input.vm_maske.d, defaults.vm_maske.d);
  EXPECT_TRUE(d.lasten.isEmpty());
  // A refused combination is not kept: the one before it is.
  dir.write("B1_01.inp", replaced(whole, " 6\n  Stab\n 0 0.000000 0.000000 0.000000 0.800000\n",
                                  " 6\n  Stab\n 0 0.000000 0.000000 0.000000 nan\n"));
  EXPECT_EQ(d.read_input_file(dir.file("B1_01.inp").c_str()), 0);
  EXPECT_EQ(d.lasten.size(), 1);
  // The next save keeps the file as it was.
  EXPECT_EQ(d.write_input_file(dir.file("B1_01.inp").c_str()), 1);
  EXPECT_TRUE(std::filesystem::exists(dir.file("B1_01.inp.bak")));
}

// Fault mended: the load table writes k_mod 0 into the rows of a steel or
// aluminium plate when a class is chosen (the plate takes none), and 0 into
// the rows of a timber member whose material has no k_mod for its service
// class; the reader refused such a file ("k_mod, Stab 1 der
// Lastfallkombination 1 = 0 liegt nicht in 0.1 bis 2") and the position
// opened at the defaults from that line on. A plate row's k_mod is read
// whatever finite number it holds, nothing uses it; a timber row's from 0
// to 2. Written and read again, the record is the same. (The fixture's side
// member is a steel plate: bars 1 and 2; the middle member softwood.)
TEST_F(DamagedInputFile, APlateRowsKmodIsReadWhateverItHoldsAndATimberRowsZero) {
  const std::string whole = fixture("input_v103.inp");
  const std::string plate_row = " 0 1.500000 -2.250000 10.000000 0.900000\n";
  const std::string timber_row = " 2 0.000000 0.000000 -10.000000 0.800000\n";
  const struct {
    std::string from, to;
    double k_mod;
    int bar;
  } cases[] = {
      {plate_row, " 0 1.500000 -2.250000 10.000000 0.000000\n", 0.0, 0},
      {plate_row, " 0 1.500000 -2.250000 10.000000 5.000000\n", 5.0, 0},
      {plate_row, " 0 1.500000 -2.250000 10.000000 -1.000000\n", -1.0, 0},
      {timber_row, " 2 0.000000 0.000000 -10.000000 0.000000\n", 0.0, 2},
      {timber_row, " 2 0.000000 0.000000 -10.000000 2.000000\n", 2.0, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    dir.write("B1_01.inp", replaced(whole, c.from, c.to));
    platform::clear_recorded();
    BRAMID_2_DATA d;
    EXPECT_EQ(d.read_input_file(dir.file("B1_01.inp").c_str()), 1);
    EXPECT_FALSE(platform::was_recorded("Message_Box"));
    ASSERT_EQ(d.lasten.size(), 2);
    EXPECT_EQ(d.lasten[0].staebe[c.bar].k_mod, c.k_mod);
    // Written, it keeps the row; read and written again, the same file.
    ASSERT_EQ(d.write_input_file(dir.file("B1_02.inp").c_str()), 1);
    const std::string written = dir.read("B1_02.inp");
    EXPECT_NE(written.find(c.to), std::string::npos);
    BRAMID_2_DATA again;
    EXPECT_EQ(again.read_input_file(dir.file("B1_02.inp").c_str()), 1);
    ASSERT_EQ(again.write_input_file(dir.file("B1_03.inp").c_str()), 1);
    EXPECT_TRUE(dir.read("B1_03.inp") == written);
  }
  // Beyond 2 a timber row is refused as before; a plate row takes no
  // number that is not finite.
  for (const auto& [from, to, message] :
       {std::tuple{timber_row, std::string(" 2 0.000000 0.000000 -10.000000 2.5\n"),
                   "Zeile 66: k_mod, Stab 3 der Lastfallkombination 1 = 2.5 liegt nicht in 0 bis 2."},
        std::tuple{plate_row, std::string(" 0 1.500000 -2.250000 10.000000 nan\n"),
                   "Zeile 62: k_mod, Stab 1 der Lastfallkombination 1 = nan ist keine endliche Zahl."}}) {
    BRAMID_2_DATA d;
    expect_refused(d, replaced(whole, from, to), message);
  }
}

// Fault mended: "%d" took the leading digits of a number a whole-number
// field cannot hold ("1e308" as the version: 1) and the read failed at the
// next line with no field named ("Zeile 2"); a number beyond an int came in
// as another one. The word is judged as a whole, and the message names its
// own line and field, as for every other field.
TEST_F(DamagedInputFile, ANumberAWholeNumberFieldCannotTakeIsNamedAtItsOwnLine) {
  const struct {
    const char* from;
    const char* to;
    const char* message;
  } cases[] = {
      {" 103\n", " 1e308\n", "Zeile 1: Version der Eingabedatei = 1e308 ist keine ganze Zahl."},
      {"\n2\n", "\n1e308\n", "Zeile 58: Anzahl der Lastfallkombinationen = 1e308 ist keine ganze Zahl."},
      {" 2 0 12 1 5 1 2 3\n", " 2 2.5 12 1 5 1 2 3\n",
       "Zeile 2: Holzart des Mittelholzes (holzart_mh) = 2.5 ist keine ganze Zahl."},
      {" 2 0 12 1 5 1 2 3\n", " 2 0 12 1 5 1 2 99999999999\n",
       "Zeile 2: Klasse der Lasteinwirkungsdauer (kled) = 99999999999 liegt nicht in 0 bis 8."},
      {" 2 0 12 1 5 1 2 3\n", " 2 0 12 1 4294967301 1 2 3\n",
       "Zeile 2: Güte des Mittelholzes (guete_mh) = 4294967301 liegt nicht in -2147483648 bis 2147483647."},
      // a bar's number, read without a blank before the next value
      {" 0 1.500000 -2.250000 10.000000 0.900000\n", " 0.5 1.500000 -2.250000 10.000000 0.900000\n",
       "Zeile 62: Nummer, Stab 1 der Lastfallkombination 1 = 0.5 ist keine ganze Zahl."},
      // the arrangement (a step of the tail) and the grid's fastener type
      {" 4  0  2  3  1  0  0  0   0  0\n", " 4e0  0  2  3  1  0  0  0   0  0\n",
       "Zeile 91: Anordnung der Verbindungsmittel (anordnung) = 4e0 ist keine ganze Zahl."},
      {"\n 30 2 0 0 0 0\n 12.00", "\n 30x 2 0 0 0 0\n 12.00",
       "Zeile 100: Verbindungsmitteltyp (vm_typ) (Raster) = 30x ist keine ganze Zahl."},
  };
  const std::string whole = fixture("input_v103.inp");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    BRAMID_2_DATA d;
    expect_refused(d, replaced(whole, c.from, c.to), c.message);
  }
}

TEST_F(DamagedInputFile, AValueTheProgramReplacesIsNamedInTheMessageOfTheRead) {
  // faktor_genau (the seventh value of line 3): no input field sets it, and
  // below 1.0 it would make the fastener stronger than its characteristic
  // value; the program takes its 1.1 and says so.
  std::string text = replaced(fixture("input_v103.inp"), " 0.00 0.00 1.100 1.300", " 0.00 0.00 0.010 1.300");
  dir.write("B1_01.inp", text);
  BRAMID_2_DATA d;
  EXPECT_EQ(d.read_input_file(dir.file("B1_01.inp").c_str()), 1);
  EXPECT_EQ(d.input.faktor_genau, 1.1);
  const std::string path = dir.file("B1_01.inp");
  EXPECT_TRUE(platform::was_recorded("Message_Box Hinweis: Die Eingabedatei \"" + path +
                                     "\" ist beschädigt.\n\nWerte außerhalb ihrer Eingabegrenzen wurden geändert:\n"
                                     "Beiwert des Fließmoments (faktor_genau): 0.010 → 1.1"));

  // With a read error the changes stand below its message.
  platform::clear_recorded();
  dir.write("B1_01.inp", replaced(text, " 0 0 40.000000 0\n", " 0 x 40.000000 0\n"));
  EXPECT_EQ(d.read_input_file(dir.file("B1_01.inp").c_str()), 0);
  EXPECT_TRUE(
      platform::was_recorded("\n\nWerte außerhalb ihrer Eingabegrenzen wurden geändert:\n"
                             "Beiwert des Fließmoments (faktor_genau): 0.010 → 1.1"));
  // A whole file within its limits says nothing.
  platform::clear_recorded();
  dir.write("B1_01.inp", fixture("input_v103.inp"));
  EXPECT_EQ(d.read_input_file(dir.file("B1_01.inp").c_str()), 1);
  EXPECT_FALSE(platform::was_recorded("Message_Box"));
}

TEST_F(DamagedInputFile, AnInputFileThatIsAFifoIsNotWaitedFor) {
  // Before, opening it waited for a writer forever (the program's start).
  ASSERT_EQ(::mkfifo(dir.file("B1_01.inp").c_str(), 0666), 0);
  BRAMID_2_DATA d;
  EXPECT_EQ(d.read_input_file(dir.file("B1_01.inp").c_str()), 0);
  EXPECT_TRUE(platform::was_recorded("Message_Box Fehler: Die Eingabedatei \"" + dir.file("B1_01.inp") +
                                     "\" kann nicht gelesen werden (keine gewöhnliche Datei)."));
  // Nor is it replaced by a save, nor copied.
  EXPECT_EQ(d.write_input_file(dir.file("B1_01.inp").c_str()), 0);
  EXPECT_EQ(std::filesystem::status(dir.file("B1_01.inp")).type(), std::filesystem::file_type::fifo);
  EXPECT_EQ(files_in(dir.path()), 1u);
}

TEST_F(DamagedInputFile, SavingThroughASymbolicLinkWritesTheLinkedFileAndKeepsTheLink) {
  // Before, the link was replaced by a regular file and the linked file kept
  // its old content.
  std::filesystem::create_directories(dir.file("projekt"));
  dir.write("projekt/B1_01.inp", "alt\n");
  ASSERT_EQ(::symlink("projekt/B1_01.inp", dir.file("B1_01.inp").c_str()), 0);
  BRAMID_2_DATA d;
  d.input.t_sh = 42.0;
  ASSERT_EQ(d.write_input_file(dir.file("B1_01.inp").c_str()), 1);
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file("B1_01.inp")));
  const std::string saved = dir.read("projekt/B1_01.inp");
  EXPECT_EQ(saved.rfind(" 104\n", 0), 0u);
  EXPECT_NE(saved.find(" 42.00 "), std::string::npos);
  EXPECT_EQ(files_in(dir.path()), 2u);  // the link and the folder
  EXPECT_EQ(files_in(dir.file("projekt")), 1u);
}

TEST_F(DamagedInputFile, ASaveOntoAFullDiskSaysWhetherAnOldFileStays) {
  BRAMID_2_DATA d;
  const std::string old_path = dir.file("B1_01.inp");
  dir.write("B1_01.inp", "alt\n");
  const std::string new_path = dir.file("B1_02.inp");
  {
    zqtest::FileSizeLimit full(1000);
    EXPECT_EQ(d.write_input_file(old_path.c_str()), 0);
    EXPECT_EQ(d.write_input_file(new_path.c_str()), 0);
  }
  EXPECT_EQ(dir.read("B1_01.inp"), "alt\n");
  EXPECT_TRUE(platform::was_recorded("Message_Box Fehler: Die Eingabedatei \"" + old_path +
                                     "\" konnte nicht gespeichert werden (File too large). "
                                     "Die bisherige Datei bleibt unverändert."));
  // Before, a new file was said to stay unchanged although there was none.
  EXPECT_FALSE(std::filesystem::exists(new_path));
  EXPECT_TRUE(platform::was_recorded("Message_Box Fehler: Die Eingabedatei \"" + new_path +
                                     "\" konnte nicht geschrieben werden (File too large). "
                                     "Es wurde keine Datei angelegt."));
  EXPECT_FALSE(platform::was_recorded(new_path + "\" konnte nicht gespeichert werden"));
  EXPECT_EQ(files_in(dir.path()), 1u);
}
