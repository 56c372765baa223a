// One file, one design: a number of the input file that the window's field
// cannot hold as it stands (more decimals than the file keeps, a form the
// program never writes, a count that is no whole number, a value below the
// field's least one, a diameter its list does not offer) is refused at its
// line with its field named, by every reader of the position; what the
// field holds is read whole. Before, zq-printlist designed such a value and
// the window's first save wrote another one without a word (a dowel of
// 12.37 mm saved as 12 mm, t = 60.007 as 60.01, "4.37" columns as 5, "1e-7"
// as 0, "0x5" read as 5).
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <string>
#include <vector>

#include "bramid_2_data.h"
#include "build_paths.h"
#include "calc_param.h"
#include "input_file.h"
#include "nad_record.h"
#include "platform.h"
#include "test_support.h"

namespace {

// The demo connection as the program writes it (version 104: every line of
// the file, three load combinations, the three groups of the connection).
std::string demo_file() {
  return zqtest::read_file(std::string(ZQ_TEST_DATA_DIR) + "/../../../resources/demo/Demo_01.inp");
}
std::string fixture(const char* name) { return zqtest::read_file(std::string(ZQ_TEST_DATA_DIR) + "/" + name); }

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// A word of the file that is a number as the program writes it.
struct NumberWord {
  std::size_t start, length;
  int line;
};

bool is_number(const std::string& w) {
  std::size_t i = w[0] == '-' ? 1 : 0, digits = 0;
  while (i < w.size() && std::isdigit(static_cast<unsigned char>(w[i]))) ++i, ++digits;
  if (digits == 0) return false;
  if (i == w.size()) return true;
  if (w[i] != '.') return false;
  const std::size_t point = i++;
  while (i < w.size() && std::isdigit(static_cast<unsigned char>(w[i]))) ++i;
  return i == w.size() && i > point + 1;
}

// Every number of the file before its annex block (names are words that
// are no numbers).
std::vector<NumberWord> number_words(const std::string& text) {
  std::vector<NumberWord> out;
  const std::size_t end = text.find("ACTIV_NADNAME");
  int line = 1;
  std::size_t i = 0;
  while (i < end) {
    if (text[i] == '\n') ++line;
    if (text[i] == ' ' || text[i] == '\n' || text[i] == '\r') {
      ++i;
      continue;
    }
    const std::size_t start = i;
    while (i < end && text[i] != ' ' && text[i] != '\n' && text[i] != '\r') ++i;
    if (is_number(text.substr(start, i - start))) out.push_back({start, i - start, line});
  }
  return out;
}

class FileValues : public ::testing::Test {
 protected:
  void SetUp() override {
    Set_NAD_Activ("Deutschland");
    platform::clear_recorded();
  }
  // The text as a position file: the read status.
  int read(BRAMID_2_DATA& d, const std::string& text) {
    dir.write("B1_01.inp", text);
    platform::clear_recorded();
    return d.read_input_file(dir.file("B1_01.inp").c_str());
  }
  // The text is refused with the message of the line and its reason.
  void expect_refused(const std::string& text, const std::string& message) {
    BRAMID_2_DATA d;
    EXPECT_EQ(read(d, text), 0) << message;
    EXPECT_TRUE(platform::was_recorded("Message_Box Fehler: Fehler beim Lesen der Eingabedatei in " + message +
                                       ".\n\nAlle Eingabewerte ab dieser Zeile"))
        << message;
  }
  zqtest::ScratchDir dir;
};

// Every number in four shares, each a case of its own, so that they run side
// by side.
constexpr int kNumberShares = 4;
class FileValuesNumbers : public FileValues, public ::testing::WithParamInterface<int> {};

// Every number of a file the program wrote, changed into a form that C
// formatted input takes and the program never writes, is refused at its own
// line: one decimal more than written (a seventh of "%lf", a third of
// "%.2lf", any of a whole number), an exponent, a hexadecimal number, a
// plus sign. The file itself reads.
TEST_P(FileValuesNumbers, EveryNumberInAFormTheProgramDoesNotWriteIsRefusedAtItsLine) {
  const std::string whole = demo_file();
  {
    BRAMID_2_DATA d;
    ASSERT_EQ(read(d, whole), 1);
    EXPECT_FALSE(platform::was_recorded("Message_Box"));
  }
  const std::vector<NumberWord> numbers = number_words(whole);
  ASSERT_GT(numbers.size(), 700u);
  const auto begin = std::chrono::steady_clock::now();
  for (std::size_t i = static_cast<std::size_t>(GetParam()); i < numbers.size(); i += kNumberShares) {
    const NumberWord& n = numbers[i];
    const std::string word = whole.substr(n.start, n.length);
    const bool real = word.find('.') != std::string::npos;
    const std::string forms[] = {
        word + (real ? "1" : ".5"),  // one decimal more
        word + "e0",                 // an exponent
        "0x" + word,                 // hexadecimal
        "+" + word,                  // a plus sign
    };
    for (const std::string& form : forms) {
      std::string text = whole;
      text.replace(n.start, n.length, form);
      BRAMID_2_DATA d;
      EXPECT_EQ(read(d, text), 0) << "line " << n.line << ": " << form;
      EXPECT_TRUE(platform::was_recorded("Fehler beim Lesen der Eingabedatei in Zeile " + std::to_string(n.line) + ":"))
          << "line " << n.line << ": " << form;
    }
  }
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count(), 20.0);
}

INSTANTIATE_TEST_SUITE_P(Shares, FileValuesNumbers, ::testing::Range(0, kNumberShares));

// A value the window's field cannot hold, in each group of fields: refused
// at its line, the field and the reason named (every value from that line on
// has the default of a new position, and the next save keeps the file as
// .bak: both tested with the read errors of the file).
TEST_F(FileValues, AValueTheWindowCannotHoldIsRefusedWithItsField) {
  const std::string demo = demo_file();
  const std::string v104 = fixture("input_v104.inp");
  // The demo as a position of its single fastener (it checks the
  // connection), which designs the dowel of that mask; the fixture with its
  // grid placed (it holds two circles), which designs the grid's bolt.
  const std::string demo_single = replaced(demo, "\n 2 0 0 0 0 0\n3\n", "\n 0 0 0 0 0 0\n3\n");
  const std::string v104_grid = replaced(v104, "\n 4  0  2  3  1", "\n 0  0  2  3  1");
  const struct {
    const std::string* file;
    const char* from;
    const char* to;
    const char* message;
  } cases[] = {
      // The dowel of the single check: d from its list (row 3, 12 mm); 12.37
      // and 16 are no diameter of that row.
      {&demo_single, "\n 12.00 0.00 0.00 130.000", "\n 12.37 0.00 0.00 130.000",
       "Zeile 6: Durchmesser d in mm (Einzelnachweis) = 12.37 ist nicht der Durchmesser der gewählten Zeile der "
       "Liste (Katalogzeile 3: 12 mm; die Liste hält 6, 8, 10, 12, 16, 20, 24 mm)"},
      {&demo_single, "\n 12.00 0.00 0.00 130.000", "\n 16.00 0.00 0.00 130.000",
       "Zeile 6: Durchmesser d in mm (Einzelnachweis) = 16.00 ist nicht der Durchmesser der gewählten Zeile der "
       "Liste (Katalogzeile 3: 12 mm; die Liste hält 6, 8, 10, 12, 16, 20, 24 mm)"},
      // a row the list does not have
      {&demo_single, "\n 3 0 3\n", "\n 7 0 3\n",
       "Zeile 45: Katalogzeile (vm_index) (Einzelnachweis) = 7 liegt nicht in 0 bis 6"},
      // the grid's bolt: a diameter of the bolts' list (its dialog offers no other)
      {&v104_grid, "\n 12.00 0.00 0.00 0.000 0.000\n", "\n 12.50 0.00 0.00 0.000 0.000\n",
       "Zeile 101: Durchmesser d in mm (Raster) = 12.50 ist kein Durchmesser der Liste (6, 8, 10, 12, 16, 20, 24, 30 "
       "mm)"},
      // one decimal more than the file keeps: a thickness "%.2lf", a width "%lf"
      {&demo, "\n 60.00 10.00 0.000", "\n 60.007 10.00 0.000",
       "Zeile 3: Dicke des Seitenholzes in mm (t_sh) = 60.007 hat mehr als 2 Nachkommastellen, die die "
       "Eingabedatei hält"},
      {&demo, " 200.000000 200.000000 0 0\n", " 200.0000001 200.000000 0 0\n",
       "Zeile 97: Breite des Seitenholzes in mm (b_sh) = 200.0000001 hat mehr als 6 Nachkommastellen, die die "
       "Eingabedatei hält"},
      // below the field's least value: a thickness, a width, a radius, f_u,k
      {&demo, "\n 60.00 10.00 0.000", "\n 0.50 10.00 0.000",
       "Zeile 3: Dicke des Seitenholzes in mm (t_sh) = 0.50 liegt nicht in 1 bis 999"},
      {&demo, " 200.000000 200.000000 0 0\n", " 0.500000 200.000000 0 0\n",
       "Zeile 97: Breite des Seitenholzes in mm (b_sh) = 0.500000 liegt unter 1, dem kleinsten Wert des "
       "Eingabefeldes (0 "
       "steht für \"nicht gesetzt\")"},
      {&demo, "\n 100.000000 60.000000 0.000000\n", "\n 5.000000 60.000000 0.000000\n",
       "Zeile 103: Radius von Kreis 1 in mm (r1) = 5.000000 liegt unter 10, dem kleinsten Wert des Eingabefeldes (0 "
       "steht für \"nicht gesetzt\")"},
      {&demo, "\n 0 0.000000 0 360.000000\n", "\n 0 0.000000 0 0.500000\n",
       "Zeile 116: Zugfestigkeit f_u,k in N/mm² (Raster) = 0.500000 liegt unter 1, dem kleinsten Wert des "
       "Eingabefeldes "
       "(0 steht für \"nicht gesetzt\")"},
      // counts: the capacity table's columns (a whole number of at most 30),
      // the number of fasteners
      {&demo, "\n 8.00 2.00 4.00 8.00 2.00 4.00\n", "\n 8.00 2.00 4.37 8.00 2.00 4.00\n",
       "Zeile 11: Anzahl der Tabellenspalten (tabs_anzahl) = 4.37 ist keine ganze Zahl"},
      {&demo, "\n 8.00 2.00 4.00 8.00 2.00 4.00\n", "\n 8.00 2.00 -77777.5 8.00 2.00 4.00\n",
       "Zeile 11: Anzahl der Tabellenspalten (tabs_anzahl) = -77777.5 liegt nicht in 0 bis 30"},
      {&demo, "\n 8.00 2.00 4.00 8.00 2.00 4.00\n", "\n 8.00 2.00 31.00 8.00 2.00 4.00\n",
       "Zeile 11: Anzahl der Tabellenspalten (tabs_anzahl) = 31.00 liegt nicht in 0 bis 30"},
      {&demo, "\n 0 0 0.000000 0 360.000000 1.300000\n", "\n -2 0 0.000000 0 360.000000 1.300000\n",
       "Zeile 46: Anzahl der Verbindungsmittel (anzahl_vm) = -2 liegt nicht in 0 bis 2147483647"},
      // the capacity table's first value beyond the field's 100 (zq-printlist
      // designed 120, the window showed and saved 99.99): the field's range
      // 1 to 100 stated, with the 0 of an axis never entered (it read "0 bis
      // 100")
      {&demo, "\n 8.00 2.00 4.00 8.00 2.00 4.00\n", "\n 120.00 2.00 4.00 8.00 2.00 4.00\n",
       "Zeile 11: erster Spaltenwert der Tabelle (tabs_min) = 120.00 liegt nicht in 1 bis 100 (0 steht für \"nicht "
       "gesetzt\")"},
      // a value below the field's range as the file holds it, not as "1e-07"
      {&demo, "\n 60.00 10.00 0.000", "\n 0.0000001 10.00 0.000",
       "Zeile 3: Dicke des Seitenholzes in mm (t_sh) = 0.0000001 liegt nicht in 1 bis 999"},
      // below the field's resolution: "0.0000001" has seven decimals, "1e-7"
      // is no number as the file writes it
      {&demo, "\n 700.000000 200.000000", "\n 0.0000001 200.000000",
       "Zeile 99: Länge des Seitenholzes in mm (l1_sh) = 0.0000001 hat mehr als 6 Nachkommastellen, die die "
       "Eingabedatei hält"},
      {&demo, "\n 15.00 10.00\n 68 0.00\n", "\n 15.00 10.00\n 68 1e-7\n",
       "Zeile 9: vorgegebener Abstand a1 in mm (a1_wert) = 1e-7 ist keine Zahl, wie die Eingabedatei sie schreibt "
       "(Ziffern mit Dezimalpunkt, ohne Exponent)"},
      // hexadecimal and a plus sign: a real, a whole number
      {&demo, "\n 15.00 10.00\n 68 0.00\n", "\n 15.00 10.00\n 68 0x5\n",
       "Zeile 9: vorgegebener Abstand a1 in mm (a1_wert) = 0x5 ist keine Zahl, wie die Eingabedatei sie schreibt "
       "(Ziffern mit Dezimalpunkt, ohne Exponent)"},
      {&demo, "\n 0  0  3  3  0  0  1  0   0  0\n", "\n 0  0  0x5  3  0  0  1  0   0  0\n",
       "Zeile 101: Zeilen des Rasters (zeilen) = 0x5 ist keine ganze Zahl"},
      {&demo, "\n 0  0  3  3  0  0  1  0   0  0\n", "\n 0  0  +3  3  0  0  1  0   0  0\n",
       "Zeile 101: Zeilen des Rasters (zeilen) = +3 ist keine ganze Zahl, wie die Eingabedatei sie schreibt (Ziffern "
       "ohne Vorzeichen \"+\")"},
      // a switch of a check box: 0 or 1
      {&demo, "\n 1  1  1 0 0 1 0 0 1 96\n", "\n 1  2  1 0 0 1 0 0 1 96\n",
       "Zeile 175: Nachweis der Stäbe (nw_staebe) = 2 liegt nicht in 0 bis 1"},
      // a screw-in angle below the field's 30°
      {&demo, "\n 28.000000 90.000000 44.000000 44.000000\n", "\n 28.000000 20.000000 44.000000 44.000000\n",
       "Zeile 95: Einschraubwinkel in ° (einschraubwinkel_frei) (Einzelnachweis) = 20.000000 liegt unter 30, dem "
       "kleinsten Wert des Eingabefeldes (0 steht für \"nicht gesetzt\")"},
      // a plate's grade that the material table does not name (the windows
      // show none; the design took the table's default grade for it)
      {&v104, "\n 2 0 12 1 5 1 2 3\n", "\n 2 0 12 44 5 1 2 3\n",
       "Zeile 2: Güte des Seitenholzes (guete_sh) = 44 ist keine Güte, die die Materialtabelle für ein Stahlblech "
       "nennt (0 bis 43)"},
      {&demo, "\n 2 12 0 5 5 1 1 2\n", "\n 2 12 0 5 -1 1 1 2\n",
       "Zeile 2: Güte des Mittelholzes (guete_mh) = -1 ist keine Güte, die die Materialtabelle für ein Stahlblech "
       "nennt (0 bis 43)"},
      {&demo, "\n 2 12 0 5 5 1 1 2\n", "\n 2 16 0 5 97 1 1 2\n",
       "Zeile 2: Güte des Mittelholzes (guete_mh) = 97 ist keine Güte, die die Materialtabelle für ein "
       "Aluminiumblech nennt (0 bis 96)"},
      // A refusal states the number as the file holds it, in every field:
      // its digits and trailing zeros as written, a form the program does
      // not write as it stands, also where the field is refused against one
      // read after it (a diameter by its list, a row beyond the list, a
      // plate's grade). Before, about 35 fields restated it ("t_sh = 0.5"
      // for "0.50", "r1 = 5" for "5.000", "= 1e-07", "= 2" for "+2", "= 16"
      // for "16.0", "= 7" for "07", "= 44" for "044"); at the edges of t_sh
      // (1 to 999, two decimals) a hundredth beyond each.
      {&demo, "\n 60.00 10.00 0.000", "\n 0.99 10.00 0.000",
       "Zeile 3: Dicke des Seitenholzes in mm (t_sh) = 0.99 liegt nicht in 1 bis 999"},
      {&demo, "\n 60.00 10.00 0.000", "\n 999.01 10.00 0.000",
       "Zeile 3: Dicke des Seitenholzes in mm (t_sh) = 999.01 liegt nicht in 1 bis 999"},
      {&demo, "\n 60.00 10.00 0.000", "\n 1e-7 10.00 0.000",
       "Zeile 3: Dicke des Seitenholzes in mm (t_sh) = 1e-7 liegt nicht in 1 bis 999"},
      {&demo, "\n 100.000000 60.000000 0.000000\n", "\n 5.000 60.000000 0.000000\n",
       "Zeile 103: Radius von Kreis 1 in mm (r1) = 5.000 liegt unter 10, dem kleinsten Wert des Eingabefeldes (0 "
       "steht für \"nicht gesetzt\")"},
      {&demo, "\n 1  1  1 0 0 1 0 0 1 96\n", "\n 1  +2  1 0 0 1 0 0 1 96\n",
       "Zeile 175: Nachweis der Stäbe (nw_staebe) = +2 liegt nicht in 0 bis 1"},
      {&demo_single, "\n 12.00 0.00 0.00 130.000", "\n 16.0 0.00 0.00 130.000",
       "Zeile 6: Durchmesser d in mm (Einzelnachweis) = 16.0 ist nicht der Durchmesser der gewählten Zeile der "
       "Liste (Katalogzeile 3: 12 mm; die Liste hält 6, 8, 10, 12, 16, 20, 24 mm)"},
      {&demo_single, "\n 3 0 3\n", "\n 07 0 3\n",
       "Zeile 45: Katalogzeile (vm_index) (Einzelnachweis) = 07 liegt nicht in 0 bis 6"},
      {&demo, "\n 2 12 0 5 5 1 1 2\n", "\n 2 12 0 5 044 1 1 2\n",
       "Zeile 2: Güte des Mittelholzes (guete_mh) = 044 ist keine Güte, die die Materialtabelle für ein Stahlblech "
       "nennt (0 bis 43)"},
      // the angle between the members beyond the field's ±360°
      {&v104, " 10.00 120.13 12.346 0.000 ", " 10.00 120.13 12.346 400.000 ",
       "Zeile 3: Winkel zwischen Kraft und Faser im Mittelholz in ° (alfa_mh) = 400.000: der Winkel zwischen den "
       "Hölzern (alfa_mh - alfa_sh = 387.654) liegt nicht in -360 bis 360"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    expect_refused(replaced(*c.file, c.from, c.to), c.message);
  }

  // Refused against a field read later, the reading stops at the field all
  // the same: the dowel's line and every line after it keep the defaults
  // of a new position, the lines before it are read.
  BRAMID_2_DATA d;
  BRAMID_2_INPUT defaults;
  set_input_defaults(&defaults);
  ASSERT_EQ(read(d, replaced(demo_single, "\n 12.00 0.00 0.00 130.000", "\n 12.37 0.00 0.00 130.000")), 0);
  EXPECT_EQ(d.input.t_sh, 60.0);                       // line 3
  EXPECT_EQ(d.input.vm_maske.vm_typ, FT_DOWEL);        // line 5
  EXPECT_EQ(d.input.vm_maske.d, defaults.vm_maske.d);  // line 6
  EXPECT_EQ(d.input.vm_maske.vm_index, defaults.vm_maske.vm_index);
  EXPECT_EQ(d.input.vm_raster.d, 0.0);  // the connection's groups start at 0
  EXPECT_TRUE(d.lasten.isEmpty());
}

// A diameter the window's list cannot show refuses a position only where
// the position designs that fastener: the single fastener in the modes of
// one fastener and the capacity table, a group of the connection where its
// arrangement places it. Elsewhere no road designs it, and the file reads
// whole (before, the demo's connection refused a single fastener it never
// designs at line 6, and the window opened it with the defaults of a new
// position from there on).
TEST_F(FileValues, ADiameterTheListCannotShowRefusesOnlyWhereThePositionDesignsIt) {
  const std::string demo = demo_file();                // the connection: a grid of dowels of 12 mm
  const std::string v104 = fixture("input_v104.inp");  // the connection: two circles, a grid bolt of 12 mm
  const struct {
    const std::string* file;
    const char* from;
    const char* to;
    double (*value)(const BRAMID_2_DATA&);
    double want;
  } cases[] = {
      // the single fastener: a dowel of 12.37 mm, a row beyond the list
      {&demo, "\n 12.00 0.00 0.00 130.000", "\n 12.37 0.00 0.00 130.000",
       [](const BRAMID_2_DATA& d) { return d.input.vm_maske.d; }, 12.37},
      {&demo, "\n 3 0 3\n", "\n 7 0 3\n", [](const BRAMID_2_DATA& d) { return double(d.input.vm_maske.vm_index); },
       7.0},
      // the grid's bolt of the fixture's circles, and of the demo's grid in
      // its mode of the single fastener
      {&v104, "\n 12.00 0.00 0.00 0.000 0.000\n", "\n 12.50 0.00 0.00 0.000 0.000\n",
       [](const BRAMID_2_DATA& d) { return d.input.vm_raster.d; }, 12.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    BRAMID_2_DATA d;
    EXPECT_EQ(read(d, replaced(*c.file, c.from, c.to)), 1);
    EXPECT_FALSE(platform::was_recorded("Message_Box"));
    EXPECT_EQ(c.value(d), c.want);
  }
  // The demo's grid of dowels in the mode of its single fastener.
  const std::string single = replaced(demo, "\n 2 0 0 0 0 0\n3\n", "\n 0 0 0 0 0 0\n3\n");
  BRAMID_2_DATA d;
  EXPECT_EQ(read(d, replaced(single, "\n 29 2 0 0 0 0\n 12.00 0.00", "\n 29 2 0 0 0 0\n 12.50 0.00")), 1);
  EXPECT_EQ(d.input.vm_raster.d, 12.5);
  EXPECT_FALSE(platform::was_recorded("Message_Box"));
}

// What the fields hold is read whole, in every form the program and its
// earlier versions write: fewer decimals than kept, trailing zeros ("%lf"
// of a field of two decimals), 0 for a size not set, the side member's angle
// and the circles' start angles to ±360°, a dowel without a row as the window
// saves it, a bolt of the grid whose row its dialog has not chosen.
TEST_F(FileValues, WhatTheFieldsHoldIsReadWhole) {
  const std::string demo = demo_file();
  const std::string v104 = fixture("input_v104.inp");
  struct Change {
    const char* from;
    const char* to;
  };
  const struct {
    const std::string* file;
    std::vector<Change> changes;
    double (*value)(const BRAMID_2_DATA&);
    double want;
  } cases[] = {
      {&demo,
       {{"\n 60.00 10.00 0.000", "\n 60.000000 10.00 0.000"}},
       [](const BRAMID_2_DATA& d) { return d.input.t_sh; },
       60.0},
      {&demo,
       {{"\n 60.00 10.00 0.000", "\n 60 10.00 0.000"}},
       [](const BRAMID_2_DATA& d) { return d.input.t_sh; },
       60.0},
      {&demo,
       {{"\n 60.00 10.00 0.000", "\n 999.00 10.00 0.000"}},
       [](const BRAMID_2_DATA& d) { return d.input.t_sh; },
       999.0},
      {&demo,
       {{"\n 60.00 10.00 0.000", "\n 1.01 10.00 0.000"}},
       [](const BRAMID_2_DATA& d) { return d.input.t_sh; },
       1.01},
      {&demo,
       {{" 200.000000 200.000000 0 0\n", " 0.000000 200.000000 0 0\n"}},
       [](const BRAMID_2_DATA& d) { return d.input.b_sh; },
       0.0},
      {&demo,
       {{" 200.000000 200.000000 0 0\n", " 9999.000000 200.000000 0 0\n"}},
       [](const BRAMID_2_DATA& d) { return d.input.b_sh; },
       9999.0},
      {&demo,
       {{" 200.000000 200.000000 0 0\n", " 1.000001 200.000000 0 0\n"}},
       [](const BRAMID_2_DATA& d) { return d.input.b_sh; },
       1.000001},
      {&v104,
       {{" 10.00 120.13 12.346 0.000 ", " 10.00 120.13 -270.125 0.000 "}},
       [](const BRAMID_2_DATA& d) { return d.input.alfa_sh; },
       -270.125},
      // the angle between the members at the field's 360°
      {&v104,
       {{" 10.00 120.13 12.346 0.000 ", " 10.00 120.13 12.346 372.346 "}},
       [](const BRAMID_2_DATA& d) { return d.input.alfa_mh; },
       372.346},
      {&demo,
       {{"\n 48.000000 0.000000 0.000000", "\n 48.000000 -359.999999 0.000000"}},
       [](const BRAMID_2_DATA& d) { return d.input.r1_alfa; },
       -359.999999},
      // the capacity table's first value at the field's 100
      {&demo,
       {{"\n 8.00 2.00 4.00 8.00 2.00 4.00\n", "\n 100.00 2.00 4.00 8.00 2.00 4.00\n"}},
       [](const BRAMID_2_DATA& d) { return d.input.tabs_min; },
       100.0},
      {&demo,
       {{"\n 8.00 2.00 4.00 8.00 2.00 4.00\n", "\n 8.00 2.00 30.00 8.00 2.00 4.00\n"}},
       [](const BRAMID_2_DATA& d) { return d.input.tabs_anzahl; },
       30.0},
      // no column: at least one, as before
      {&demo,
       {{"\n 8.00 2.00 4.00 8.00 2.00 4.00\n", "\n 8.00 2.00 0.00 8.00 2.00 4.00\n"}},
       [](const BRAMID_2_DATA& d) { return d.input.tabs_anzahl; },
       1.0},
      {&demo,
       {{"\n 0  0  3  3  0  0  1  0   0  0\n", "\n 0  0  0  3  0  0  1  0   0  0\n"}},
       [](const BRAMID_2_DATA& d) { return double(d.input.zeilen); },
       0.0},
      {&demo,
       {{"\n 6  4  96  0\n", "\n 0  4  96  0\n"}},
       [](const BRAMID_2_DATA& d) { return double(d.input.n_r1); },
       0.0},
      // the dowel without a row, as the window saves a row its list lacks
      {&demo,
       {{"\n 12.00 0.00 0.00 130.000", "\n 0.00 0.00 0.00 130.000"}, {"\n 3 0 3\n", "\n -1 0 3\n"}},
       [](const BRAMID_2_DATA& d) { return d.input.vm_maske.d; },
       0.0},
      // the edges of t_sh, 1 and 999 mm
      {&demo,
       {{"\n 60.00 10.00 0.000", "\n 1.00 10.00 0.000"}},
       [](const BRAMID_2_DATA& d) { return d.input.t_sh; },
       1.0},
      {&demo,
       {{"\n 60.00 10.00 0.000", "\n 999.00 10.00 0.000"}},
       [](const BRAMID_2_DATA& d) { return d.input.t_sh; },
       999.0},
      // the grid's bolt of 12 mm, its dialog's row not chosen (row 0)
      {&v104, {}, [](const BRAMID_2_DATA& d) { return d.input.vm_raster.d; }, 12.0},
  };
  for (const auto& c : cases) {
    std::string text = *c.file;
    for (const Change& change : c.changes) text = replaced(text, change.from, change.to);
    SCOPED_TRACE(c.changes.empty() ? "" : c.changes.front().to);
    BRAMID_2_DATA d;
    EXPECT_EQ(read(d, text), 1);
    EXPECT_FALSE(platform::was_recorded("Message_Box"));
    EXPECT_EQ(c.value(d), c.want);
  }
}

// The capacity table's first values and steps take 1 to 100 as their fields
// do, or 0 for an axis never entered: a value beyond the field states its
// range, 1 to 100 (it read "0 bis 100", a range the field does not take),
// one between 0 and 1 the field's least value. At the edges: 0.00, 1.00 and
// 100.00 read; -0.01, 0.99 and 100.01 are refused; the first of the line of
// the values (tabs_min) and the last of the line of the lengths
// (tabz_delta_l) alike.
TEST_F(FileValues, ACapacityTableValueBeyondItsFieldStatesTheFieldsRange) {
  const std::string demo = demo_file();
  const std::string values = "\n 8.00 2.00 4.00 8.00 2.00 4.00\n";
  const std::string lengths = "\n 60.00 20.00 60.00 20.00\n";
  const struct {
    const std::string* line;
    const char* to;
    const char* message;  // empty: read
  } cases[] = {
      {&values, "\n 100.01 2.00 4.00 8.00 2.00 4.00\n",
       "Zeile 11: erster Spaltenwert der Tabelle (tabs_min) = 100.01 liegt nicht in 1 bis 100 (0 steht für \"nicht "
       "gesetzt\")"},
      {&values, "\n 0.99 2.00 4.00 8.00 2.00 4.00\n",
       "Zeile 11: erster Spaltenwert der Tabelle (tabs_min) = 0.99 liegt unter 1, dem kleinsten Wert des "
       "Eingabefeldes (0 steht für \"nicht gesetzt\")"},
      {&values, "\n -0.01 2.00 4.00 8.00 2.00 4.00\n",
       "Zeile 11: erster Spaltenwert der Tabelle (tabs_min) = -0.01 liegt nicht in 1 bis 100 (0 steht für \"nicht "
       "gesetzt\")"},
      {&values, "\n 100.00 2.00 4.00 8.00 2.00 4.00\n", ""},
      {&values, "\n 1.00 2.00 4.00 8.00 2.00 4.00\n", ""},
      {&values, "\n 0.00 2.00 4.00 8.00 2.00 4.00\n", ""},
      {&lengths, "\n 60.00 20.00 60.00 120.00\n",
       "Zeile 47: Längenschritt der Tabellenzeilen (tabz_delta_l) = 120.00 liegt nicht in 1 bis 100 (0 steht für "
       "\"nicht gesetzt\")"},
      {&lengths, "\n 60.00 20.00 60.00 100.01\n",
       "Zeile 47: Längenschritt der Tabellenzeilen (tabz_delta_l) = 100.01 liegt nicht in 1 bis 100 (0 steht für "
       "\"nicht gesetzt\")"},
      {&lengths, "\n 60.00 20.00 60.00 100.00\n", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    const std::string text = replaced(demo, *c.line, c.to);
    if (*c.message) {
      expect_refused(text, c.message);
      continue;
    }
    BRAMID_2_DATA d;
    EXPECT_EQ(read(d, text), 1);
    EXPECT_FALSE(platform::was_recorded("Message_Box"));
  }
}

// A file that ends early is refused at the line in which it ends, naming
// the field that is missing: inside the load combinations the combination
// and its value, in the head the field of the line that follows, after the
// combinations the first field of the unchecked part. The combinations read
// whole before the end stand. Before, the reading named the count of its
// steps, six lines past the end from line 44 on (three steps each on lines
// 43 and 44, two on 46), and no field: a file cut after the count of
// combinations (line 58) was refused "in Zeile 64".
TEST_F(FileValues, AFileThatEndsEarlyIsRefusedWhereItEndsNamingTheMissingField) {
  const std::string demo = demo_file();
  // The demo's first `lines` lines, each with its line end.
  const auto first_lines = [&demo](int lines) {
    std::size_t end = 0;
    for (int i = 0; i < lines; ++i) end = demo.find('\n', end) + 1;
    return demo.substr(0, end);
  };
  const struct {
    std::string text;
    const char* message;
    int combinations;  // read whole and kept
  } cases[] = {
      {"", "Zeile 1: Version der Eingabedatei fehlt", 0},
      {first_lines(43), "Zeile 44: Einschraubwinkel in ° (einschraubwinkel) (Einzelnachweis) fehlt", 0},
      {first_lines(58), "Zeile 59: Name der Lastfallkombination 1 fehlt", 0},
      {first_lines(59), "Zeile 60: Klasse der Lasteinwirkungsdauer der Lastfallkombination 1 fehlt", 0},
      {first_lines(60), "Zeile 61: Name, Stab 1 der Lastfallkombination 1 fehlt", 0},
      {first_lines(61), "Zeile 62: Nummer, Stab 1 der Lastfallkombination 1 fehlt", 0},
      // cut in its line, without a line end: M and V of bar 1 read
      {first_lines(61) + " 0 0.000000 0.000000",
       "Zeile 62: Normalkraft N in kN, Stab 1 der Lastfallkombination 1 fehlt", 0},
      {first_lines(78), "Zeile 79: Name der Lastfallkombination 3 fehlt", 2},
      {first_lines(87), "Zeile 88: Nummer, Stab 4 der Lastfallkombination 3 fehlt", 2},
      {first_lines(88), "Zeile 89: Verbindungsmittel einer Einheit (einheit_n1) fehlt", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    expect_refused(c.text, std::string(c.message) + ": die Eingabedatei endet hier");
    BRAMID_2_DATA d;
    EXPECT_EQ(read(d, c.text), 0);
    EXPECT_EQ(d.lasten.size(), c.combinations);
  }
}

}  // namespace
