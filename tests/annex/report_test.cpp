// Print-list reports of the EN 1995 and EN 1999 blocks, and the frame of
// the EN 1993 report.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "annex_fixture.h"
#include "codepage.h"

using annextest::AnnexTest;
using annextest::written;

namespace {

const std::string kGammaM = "\xC0\xCE\\M\xCEr";  // gamma with the subscript M

// A row of partial factors of table 7: chapter column, symbol, value, 21
// blanks, material.
std::string gamma_row(const std::string& chapter, const std::string& value, const std::string& name) {
  // The blanks bring the material to the column of "Bedeutung": 14 for the chapter, 2 for the
  // visible symbol, 3 for the equals sign with its blanks, 4 for the value and 21 blanks make 44.
  return chapter + kGammaM + " = " + value + std::string(21, ' ') + name + "\n";
}

// As wide as the chapter column, for rows that continue the chapter named above them.
const std::string kBlank14(14, ' ');

// The closing <store 4> is the partner of the <restore 4> after table 1. Pass false for a report
// in which the tables 1 to 4 are off, since the mark is then not written.
std::string heading(const char* annex, bool store = true) {
  return "<flags 896><margins 1 0.0 0.0><reserve 6.0>"
         "#SHOWTABLE\n1 3 0\n" +
         std::string(" Ausgewählte Nachweisparameter des nationalen Anhangs\n"_dos) + " " + annex +
         "\n \n DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n0 0 0 0 0\n<y 1 -0.5>" + (store ? "<store 4>" : "");
}

// Stops before the rows, because the same heading is followed by different bodies and can stand in
// two places: at table 5 itself and again behind table 7.
const std::string kTable5Heading =
    "#SHOWTABLE\n0 1 2\n Rissfaktor\n"
    " Rissfaktor k\xCE\\cr\xCEr zur Festlegung der effektiven Querschnittsbreite\n"
    " bei der Ermittlung der Schubspannungen aus Querkraft\n"
    "0 0 -1 -1 0\n";

// The German form of the rows. It is expected under the heading of table 5, or behind table 7 when
// table 5 is switched off.
const std::string kTable5National =
    " k\xCE\\cr\xCEr = 2.0/fv,k   für Nadelholz\n"
    " k\xCE\\cr\xCEr = 0.67       für Laubholz\n"
    " k\xCE\\cr\xCEr = 2.5/fv,k   für Brettschichtholz\n"
    " k\xCE\\cr\xCEr = 1.0        sonst\n"_dos;

// The tables 1 to 4 of an annex with the EC values of k_mod, k_def and the
// deflection limits (EN 1995-1-1 tables 3.1, 3.2, 7.2) and gamma_M 1.3/1.3/1.0/1.0.
const std::string kTables1To4 =
    "#SHOWTABLE\n0 1 0\n Materialsicherheitsbeiwerte\n1 0 -1 -1 2\n 27 45\n"
    " Bemessungssituation         Holzart            Wert\n"
    " ständig und vorübergehend   Vollholz           1.30\n"
    "                             Brettschichtholz   1.30\n"
    " außergewöhnlich             alle Arten         1.00\n"
    " Brandschutz                 alle Arten         1.00\n"
    "#END_OF_TEXT\n"
    "<restore 4><margins 1 11.0 0.0>"
    "#SHOWTABLE\n0 1 0\n Modifikationsbeiwerte\n2 0 -1 -1 1\n 10\n            Nutzungsklasse\n"
    " KLED        1     2     3\n"
    " ständig    0.60  0.60  0.50\n"
    " lange      0.70  0.70  0.55\n"
    " mittel     0.80  0.80  0.65\n"
    " kurz       0.90  0.90  0.70\n"
    " sehr kurz  1.10  1.10  0.90\n"
    "#END_OF_TEXT\n"
    "#SHOWTABLE\n0 1 0\n Verformungsbeiwerte\n2 0 -1 -1 1\n 10\n            Nutzungsklasse\n"
    " KLED        1     2     3\n"
    " k\xCE\\def\xCEr =     0.60  0.80  2.00\n"
    "#END_OF_TEXT\n"
    "#SHOWTABLE\n0 1 1\n Verformungsgrenzwerte\n gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2\n"
    "1 0 -1 -1 1\n 10\n Nachweis     normal    Kragarm\n"
    " w\xCE\\inst\xCEr         l/300    l/150\n"
    " w\xCE\\"
    "fin\xCEr          l/200    l/100\n"
    " w\xCE\\net,fin\xCEr      l/300    l/150\n"
    "#END_OF_TEXT\n"
    "<margins 1 0.0 0.0><y 1 -6.2>"_dos;

// na1_text must be 29 characters wide, padded with blanks: with the 14 of the chapter column and
// the blank that follows, the meaning then starts at column 44 like the other rows.
std::string table_7_start(const char* na1_text) {
  return "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n Kapitel      Wert                          Bedeutung\n"
         " 2.3.1.2(2)P  " +
         std::string(na1_text) + " Zuordnung von Einwirkungen zu Klassen der Lasteinwirkungsdauer\n\n" +
         " 2.4.1                                      Teilsicherheitsbeiwerte\n";
}

// Only the value for LVL, plywood and OSB differs between the two annexes tested: 1.20 with the
// standard values, 1.30 for Germany. The first row names the chapter and the others leave that
// column blank.
std::string partial_factor_rows(const char* lvl) {
  return gamma_row(" Tab. 2.3     ", "1.30", "Vollholz") + gamma_row(kBlank14, "1.30", "Brettschichtholz") +
         gamma_row(kBlank14, "1.30", "Brettsperrholz") + gamma_row(kBlank14, lvl, "LVL, Sperrholz, OSB") +
         gamma_row(kBlank14, "1.30", "Spanplatten") + gamma_row(kBlank14, "1.30", "Harte Faserplatten") +
         gamma_row(kBlank14, "1.30", "Mittelharte Faserplatten") + gamma_row(kBlank14, "1.30", "MDF-Faserplatten") +
         gamma_row(kBlank14, "1.30", "Weiche Faserplatten") + gamma_row(kBlank14, "1.30", "Verbindungen") +
         gamma_row(kBlank14, "1.25", "Nagelplatten");
}

// Usable only while table 7 is on, because the report returns 0 without it and the check here
// would fail. The start value -1 makes the check fail too if the report never sets a result.
std::string ec5_report() {
  int result = -1;
  const std::string text = written([&](FILE* s) { result = NAD_EC5_Report(s); });
  EXPECT_GT(result, 0);
  return text;
}

}  // namespace

TEST_F(AnnexTest, Ec5ReportOfTheStandardAnnex) {
  Set_NAD_Activ("EC-Standardparameter");
  // Table 5 is expected twice here: first with rows that start at the margin, then behind table 7
  // with a leading blank in each row.
  const std::string expected =
      heading("EC-Standardparameter") + kTables1To4 + kTable5Heading +
      "k\xCE\\cr\xCEr = 0.67   für Voll- und Brettschichtholz\n"
      "k\xCE\\cr\xCEr = 1.00   sonst                         \n"
      "#END_OF_TEXT\n"
      "#SHOWTABLE\n0 2 0\n Abminderungsfaktor zum Nachweis der Torsionsspannungen:\n"
      " k\xCE\\shape\xCEr = 1 + 0.15 h/b, jedoch maximal 2.00\n0 0 0 0 0\n"
      "#SHOWTABLE\n0 3 1\n Ermittlung der Netto-Enddurchbiegung nach EC5 (7.2): \n"
      " w\xCE\\net,fin\xCEr = w\xCE\\inst\xCEr + w\xCE\\"
      "creep\xCEr - w\xCE\\"
      "c\xCEr   mit w\xCE\\inst\xCEr aus\n"
      " charakteristischer Kombination\n gemäß EC5 (7.2) (2.2)...(2.5)\n0 0 0 0 0\n"
      "#SHOWTABLE\n0 2 0\n"
      " Ermittlung der bezogenen Kippschlankheit beim Biegedrillknicknachweis (nur für Brettschichtholz):\n"
      " Faktor gemäß NCI Zu 6.3.3(2) = 1.00\n0 0 0 0 0\n"_dos +
      table_7_start("Tabelle NA.1 nicht anwenden  ") + partial_factor_rows("1.20") +
      // Without national rules: the table ends, and table 5 follows in the EC
      // form with a leading blank.
      "\n\n#END_OF_TEXT\n" + kTable5Heading +
      " k\xCE\\cr\xCEr = 0.67   für Voll- und Brettschichtholz\n"
      " k\xCE\\cr\xCEr = 1.00   sonst                         \n"
      "\n#END_OF_TEXT\n"_dos;
  // The whole text is compared, so a changed blank line, layout tag or order of tables fails as
  // well as a wrong value.
  EXPECT_EQ(ec5_report(), expected);
}

TEST_F(AnnexTest, Ec5ReportOfTheGermanAnnex) {
  Set_NAD_Activ("Deutschland");
  const std::string text = ec5_report();
  // The start reaches as far as the torsion table. Its German limit takes effect from h/b = 6: 1 +
  // 0.05 * 6 = 1.30, while h/b = 8 would give 1.40 and is held at 1.30.
  const std::string expected_start = heading("Deutschland") + kTables1To4 + kTable5Heading + kTable5National +
                                     "#END_OF_TEXT\n"
                                     "#SHOWTABLE\n0 2 0\n Abminderungsfaktor zum Nachweis der Torsionsspannungen:\n"
                                     " k\xCE\\shape\xCEr = 1 + 0.05 h/b, jedoch maximal 1.30\n0 0 0 0 0\n";
  // substr stops at the end of a text that is too short, so such a report shows up as a difference
  // and not as an exception.
  EXPECT_EQ(text.substr(0, expected_start.size()), expected_start);
  // Table 6: w_inst from the quasi-permanent combination (NA.A1).
  EXPECT_NE(text.find(" quasiständiger Kombination\n gemäß NAD Deutschland Änderung A1, (NA.A1)\n0 0 0 0 0\n"_dos),
            std::string::npos);
  // Table 0: E_0,05 G_0,05 of glulam times 1.4 (NCI to 6.3.3(2)).
  EXPECT_NE(text.find(" Faktor gemäß NCI Zu 6.3.3(2) = 1.40\n"_dos), std::string::npos);
  // The table is compared with the end of the report. After its own end mark come only blank lines
  // and a second end mark: table 5 was already printed with the German rules and is not repeated.
  const std::string table_7 =
      table_7_start("Tabelle NA.1 anwenden        ") + partial_factor_rows("1.30") +
      gamma_row(kBlank14, "1.30", "Stahl in Verbindungen") + gamma_row(kBlank14, "1.30", "Gipskarton, etc.") +
      "\n"
      " 3.1.3        Tabelle NA.4 anwenden         Modifikationsbeiwerte\n\n"
      " 8.3.2        Tabelle NA.15 anwenden        f\xCE\\"
      "ax\xCEr, f\xCE\\head\xCEr für profilierte Nägel\n\n"
      " 8.3.1.2      NA.11 anwenden                Einschlagtiefen > 4 d\n\n"
      " 8.5.3 (2)    Gewindestangen nach NAD       Gewindestangen zulassen\n\n"
      " 6.3.3 (7)    Biegedrillknicken nach NAD    Biegedrillknicknachweis\n\n"
      " 8.2.4 (1)    vereinfachtes Verf. nach NAD  Verbindungsmittel\n\n"
      " 9.2.4.2      Abminderung der Tragf.        bei hor. Stoß und kurzen Tafeln\n (NA.20)  \n"
      " 9.2.4.2      Erhöhung der char. Tragf.     bei Schwellenpressung um 20%\n (NA.21)  \n"
      " 6.1          Abm. der Zugfestigkeit        bei sym. ausgeführten Zugverbindungen.\n (NA.8.1.6)  \n"
      " 8.6          Bohrlochdurchmesser bei       Stahlteilen um 1mm erhöhen\n (NA.7)  \n"
      "\n#END_OF_TEXT\n"
      "\n"
      "\n#END_OF_TEXT\n"_dos;
  // Has to stop the test: with a shorter text the unsigned subtraction below would wrap, and
  // substr would throw.
  ASSERT_GE(text.size(), table_7.size());
  EXPECT_EQ(text.substr(text.size() - table_7.size()), table_7);
}

TEST_F(AnnexTest, Ec5ReportSwitchLinesFollowTheirOwnFields) {
  Set_NAD_Activ("Deutschland");
  // The fields are changed after the annex is activated, since activation fills this block with
  // the values of the annex. The report reads the same block and so shows the change.
  NAD_EC5_PARAM* ec5 = Get_NAD_EC5();
  ec5->na_simplified_fasteners = 0;
  ec5->na86_bolt_hole = 0;
  const std::string text = ec5_report();
  // This line keeps its national wording although the switch for the fasteners, printed next to
  // it, is off; each line must look at its own field.
  EXPECT_NE(text.find(" 6.3.3 (7)    Biegedrillknicken nach NAD    Biegedrillknicknachweis\n"), std::string::npos);
  EXPECT_NE(text.find(" 8.2.4 (1)    Verfahren nach EC 5           Verbindungsmittel\n"), std::string::npos);
  EXPECT_NE(text.find(" 8.6          keine Erhöhung des Bohrlochdurchmessers bei Stahlteilen\n (NA.7)  \n"_dos),
            std::string::npos);
}

namespace {

// Gives the tests a registry with a single application, number 42, whose flag strings switch
// single tables off. A test may overwrite the file, as long as it does so before
// Read_App_Registry.
class ReportRelevanceTest : public AnnexTest {
 protected:
  void SetUp() override {
    AnnexTest::SetUp();
    std::filesystem::create_directories(exec_.path() + "/holzbau");
    // After -1 come the words of the parts, counted from 0. Part 5 has 111110010: tables 0 to 4
    // and 7 on, tables 5, 6 and 8 off. Part 9 has 101, whose middle 0 drops the third row of the
    // EC9 report.
    exec_.write("holzbau/APP0042.DEF", "#NADS -1 0 0 0 0 0 111110010 0 0 0 101\n");
  }
  zqtest::ScratchDir exec_;
  // Must stand after exec_, because members are built in the order of their declaration and this
  // one needs the path.
  zqtest::EnvGuard exec_env_{"EXEC", exec_.path().c_str()};
};

}  // namespace

TEST_F(ReportRelevanceTest, WithoutTable5TheGermanRulesOfKcrFollowTable7) {
  Read_App_Registry();
  // Index 0 is application 42, the only entry; the registry has to be read first.
  NAD_Choose_App(0);
  Set_NAD_Activ("Deutschland");
  const std::string text = ec5_report();
  EXPECT_EQ(text.find("#SHOWTABLE\n0 3 1\n"), std::string::npos);  // table 6 off
  // Equal positions from both ends mean that the heading does not occur twice. The comparison of
  // the tail then shows that its one place is behind table 7.
  EXPECT_EQ(text.find(kTable5Heading), text.rfind(kTable5Heading));
  const std::string tail = " (NA.7)  \n\n#END_OF_TEXT\n" + kTable5Heading + kTable5National + "\n\n#END_OF_TEXT\n";
  ASSERT_GE(text.size(), tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST_F(ReportRelevanceTest, FirstGroupPrintsOnlyTheTableOfNationalRules) {
  // Mask 32 is 1 << 5, part 5 alone. Without flag strings the choice of tables falls to the
  // application groups set below.
  exec_.write("holzbau/APP0042.DEF", "#NADS 32\n");
  Read_App_Registry();
  NAD_Choose_App(0);
  const int first[4] = {42, 0, 0, 0};
  NAD_EC5_Set_App_Groups(first, nullptr);
  Set_NAD_Activ("Deutschland");
  const std::string text = ec5_report();
  // rfind with position 0 tests only the start of the text. Table 7 follows the heading directly,
  // so none of the tables 0 to 6 was printed in between.
  EXPECT_EQ(text.rfind(heading("Deutschland", false) + table_7_start("Tabelle NA.1 anwenden        "), 0), 0u);
  // With table 7 off, nothing but the frame is written and the result is 0.
  const int second[2] = {42, 0};
  // The null pointer takes 42 out of the first group, so that only the second group can decide.
  NAD_EC5_Set_App_Groups(nullptr, second);
  int result = -1;
  // Calls the report directly, because ec5_report() demands a result above 0.
  const std::string without_7 = written([&](FILE* s) { result = NAD_EC5_Report(s); });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(without_7.find("#SHOWTABLE\n0 0 0\n"), std::string::npos);
  EXPECT_NE(without_7.find("#SHOWTABLE\n0 2 0\n Abminderungsfaktor"), std::string::npos);  // table 8
}

namespace {

// Builds a row whose widths are counted in bytes, with the meaning at column 44 again: 14 blanks,
// 7 visible columns of symbol, 3 for the equals sign, 5 for the value and 15 blanks.
std::string ec9_row(const std::string& symbol, const char* value, const std::string& meaning) {
  // A symbol with a two-character subscript has 7 bytes, 3 of them visible, and gets 4 blanks,
  // which makes 7 columns on paper. More than 11 bytes are not allowed, since the unsigned count
  // would wrap.
  std::string padded_symbol = symbol + std::string(11 - symbol.size(), ' ');
  // At most 40 bytes. Umlauts must already be in the one-byte code page, or they would count twice
  // and the row would lose blanks.
  std::string padded_meaning = meaning + std::string(40 - meaning.size(), ' ');
  return kBlank14 + padded_symbol + " = " + value + std::string(15, ' ') + padded_meaning + "\n";
}

}  // namespace

TEST_F(ReportRelevanceTest, Ec9ReportWithAndWithoutTheThirdRow) {
  Set_NAD_Activ("Deutschland");
  // EN 1999-1-1 recommended values: gamma_M0 = gamma_M1 = 1.10, gamma_M2 = 1.25, C = 1.2.
  const std::string head =
      "<flags 896><reserve 6.0>#SHOWTABLE\n0 0 1\n DIN EN 1999-1-1 (EC 9)\n0 0 -1 -1\n#END_OF_TEXT\n<y 1 -0.5>"
      "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n Kapitel      Wert                          Bedeutung\n"
      " 6.1.3(1)     Teilsicherheitsbeiwerte für   Querschnitte / Bauteile \n"_dos;
  const std::string rows_613 = ec9_row("\xC0\xCE\\M0\xCEr", "1.10 ", "Querschnittsversagen") +
                               ec9_row("\xC0\xCE\\M1\xCEr", "1.10 ", "Stabilitätsversagen"_dos);
  const std::string row_3 = ec9_row("\xC0\xCE\\M2\xCEr", "1.25 ", "Bruchversagen infolge Zug");
  // Put together by hand, because C has no subscript bytes: ec9_row would pad it to 11 visible
  // columns instead of the 7 used here.
  const std::string row_c = " 6.2.1(5)     Beanspruchbark. d. Querschn.\n" + kBlank14 + "C" + std::string(6, ' ') +
                            " = 1.20 " + std::string(15, ' ') + "Konstante, ANMERKUNG 2" + std::string(18, ' ') + "\n";
  const std::string connections = " 8.1.1(2)     Teilsicherheitsbeiwerte für   Anschlüsse\n"_dos +
                                  ec9_row("\xC0\xCE\\Mp\xCEr", "1.25 ", "Bolzenverbindungen") +
                                  ec9_row("\xC0\xCE\\Mw\xCEr", "1.25 ", "Schweißverbindungen"_dos);
  const std::string full = written([](FILE* s) { NAD_EC9_Report(s); });
  EXPECT_EQ(full.substr(0, head.size() + rows_613.size() + row_3.size() + row_c.size() + connections.size()),
            head + rows_613 + row_3 + row_c + connections);
  // 15 is the length of the expected end: two line feeds, the 12 characters of the mark and one
  // more line feed.
  EXPECT_EQ(full.substr(full.size() - 15), "\n\n#END_OF_TEXT\n");

  // Registered with the part-9 word 101: the third row is left out, the
  // constant C stays.
  Read_App_Registry();
  NAD_Choose_App(0);
  const std::string reduced = written([](FILE* s) { NAD_EC9_Report(s); });
  // The constant C now follows the stability row directly, with no gap where the third row stood.
  EXPECT_EQ(reduced.substr(0, head.size() + rows_613.size() + row_c.size()), head + rows_613 + row_c);
}

TEST_F(AnnexTest, Ec3ReportWritesItsFrameAndTheRegisteredPartReports) {
  Set_NAD_Activ("Deutschland");
  // Static, so that the lambdas below can use it without a capture. It is emptied first because it
  // keeps its content when the test is repeated in the same run.
  static std::string calls;
  calls.clear();
  // The braces set every callback to null that is not assigned below.
  NAD_EDITOR_REPORTS reports{};
  reports.ec3_1 = [](FILE*) { calls += "1-1 "; };
  reports.en1993_6 = [](FILE*) { calls += "6 "; };
  reports.ec2 = [](FILE*) { calls += "EC2 "; };
  reports.ec0 = [](FILE*) { calls += "EC0 "; };
  // Written before the callbacks are registered, so the text holds the frame alone.
  const std::string frame = written([](FILE* s) { NAD_EC3_Report(s); });
  EXPECT_EQ(frame,
            "<flags 896><margins 1 0.0 0.0><reserve 6.0>#SHOWTABLE\n1 1 0\n"
            " Ausgewählte Bemessungsparameter des nationalen Anhangs\n Deutschland\n0 0 -1 -1\n#END_OF_TEXT\n"
            "<y 1 -0.5>"_dos);
  Set_NAD_Editor_Reports(&reports);
  const std::string all = written([](FILE* s) {
    Print_NAD_Reports(s);
    Print_NAD_EC0_Report(s);
  });
  // Withdrawn before reports goes out of scope, so that no later test reaches these callbacks.
  Set_NAD_Editor_Reports(nullptr);
  // Each callback ran exactly once: EC2 before the two parts of EC3, whatever the order of
  // assignment above, and EC0 last.
  EXPECT_EQ(calls, "EC2 1-1 6 EC0 ");
  // The EC5 and EC9 reports need no callback; they appear in the same output as the registered
  // ones.
  EXPECT_NE(all.find(" DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n"), std::string::npos);
  EXPECT_NE(all.find(" DIN EN 1999-1-1 (EC 9)\n"), std::string::npos);
}
