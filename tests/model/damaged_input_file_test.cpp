// Damaged input files and failed saves: a cut annex block, an annex that is
// not installed, values cut to the limits of their fields, saving through a
// symbolic link and onto a full disk.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bramid_2_data.h"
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

TEST_F(DamagedInputFile, ValuesCutToTheLimitsOfTheirFieldsAreNamedInTheMessageOfTheRead) {
  // Grid rows (line 157), the member widths and lengths (lines 153 and 155)
  // and faktor_genau (the seventh value of line 3). Before, they were
  // changed without a word.
  std::string text = fixture("input_v103.inp");
  text = replaced(text, " 4  0  2  3  1  0  0  0   0  0\n", " 4  0  2147483647  3  1  0  0  0   0  0\n");
  text = replaced(text, " 0 0 0 160.000000 200.000000 0 1\n", " 0 0 0 1e300 nan 0 1\n");
  text = replaced(text, " 960.000000 500.000000", " 960.000000 -1e300");
  text = replaced(text, " 0.00 0.00 1.100 1.300", " 0.00 0.00 0.010 1.300");
  dir.write("B1_01.inp", text);
  BRAMID_2_DATA d;
  EXPECT_EQ(d.read_input_file(dir.file("B1_01.inp").c_str()), 1);
  EXPECT_EQ(d.input.zeilen, 999);
  EXPECT_EQ(d.input.faktor_genau, 1.1);
  const std::string path = dir.file("B1_01.inp");
  EXPECT_TRUE(platform::was_recorded("Message_Box Hinweis: Die Eingabedatei \"" + path +
                                     "\" ist beschädigt.\n\nWerte außerhalb ihrer Eingabegrenzen wurden geändert:\n"
                                     "Zeilen des Rasters (zeilen): 2147483647 → 999\n"
                                     "Breite des Seitenholzes in mm (b_sh): 1e+300 → 9999\n"
                                     "Breite des Mittelholzes in mm (b_mh): nan → 0\n"
                                     "Länge des Seitenholzes in mm (l2_sh): -1e+300 → 0\n"
                                     "Beiwert des Fließmoments (faktor_genau): 0.01 → 1.1"));

  // With a read error the changes stand below its message.
  platform::clear_recorded();
  dir.write("B1_01.inp", replaced(text, " 0 0 40.000000 0\n", " 0 x 40.000000 0\n"));
  EXPECT_EQ(d.read_input_file(dir.file("B1_01.inp").c_str()), 0);
  EXPECT_TRUE(
      platform::was_recorded("\n\nWerte außerhalb ihrer Eingabegrenzen wurden geändert:\n"
                             "Beiwert des Fließmoments (faktor_genau): 0.01 → 1.1"));
  // A whole file within its limits says nothing.
  platform::clear_recorded();
  dir.write("B1_01.inp", fixture("input_v103.inp"));
  EXPECT_EQ(d.read_input_file(dir.file("B1_01.inp").c_str()), 1);
  EXPECT_FALSE(platform::was_recorded("Message_Box"));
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
  EXPECT_EQ(saved.rfind(" 103\n", 0), 0u);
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
