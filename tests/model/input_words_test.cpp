// A word of the input file that its field cannot take is named with its
// field, at the line where it stands: a non-number where a number belongs
// ("x", "5,5" with a decimal comma), a name longer than the 99 bytes a name
// holds, a name with a raw tab or blank in it. Before, the first two gave
// "Fehler beim Lesen der Eingabedatei in Zeile N." without the field (and
// for "5,5", or a word in the unchecked part, at a later line), the last
// two read the rest of the name as the next field and broke off lines later.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bramid_2_data.h"
#include "build_paths.h"
#include "codepage.h"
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

int line_of(const std::string& text, size_t offset) {
  int line = 1;
  for (size_t i = 0; i < offset && i < text.size(); ++i)
    if (text[i] == '\n') ++line;
  return line;
}

class InputWords : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::set_backend(platform::Backend::Recording);
    platform::clear_recorded();
  }
  void TearDown() override { Set_NAD_Activ("Deutschland"); }
  zqtest::ScratchDir dir;
};

struct Case {
  const char* after;     // the damaged word stands in the text after this
  const char* original;  // ... in place of this
  const char* damaged;
  const char* word;  // where it begins in the damaged text
  const char* reason;
};

TEST_F(InputWords, AWordItsFieldCannotTakeIsNamedAtItsLine) {
  const Case cases[] = {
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
  for (const Case& c : cases) {
    std::string text = whole_file();
    const size_t from = text.find(c.after);
    ASSERT_NE(from, std::string::npos) << c.after;
    const size_t at = text.find(c.original, from);
    ASSERT_NE(at, std::string::npos) << c.damaged;
    text.replace(at, std::strlen(c.original), c.damaged);
    const int line = line_of(text, text.find(c.word, at));
    dir.write("B1_01.inp", text);
    platform::clear_recorded();
    BRAMID_2_DATA d;
    EXPECT_EQ(d.read_input_file(dir.file("B1_01.inp").c_str()), 0) << c.damaged;
    const std::string message =
        "Fehler beim Lesen der Eingabedatei in Zeile " + std::to_string(line) + ": " + c.reason + ".";
    EXPECT_TRUE(platform::was_recorded(message)) << message;
  }
}

// Every file the program writes still reads: names of 99 bytes and names
// with every byte the cells take, written and read back.
TEST_F(InputWords, NamesOfTheFullLengthAndEveryCharacterStillRead) {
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

}  // namespace
