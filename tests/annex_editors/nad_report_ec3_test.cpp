// EN 1993 reports, their registration with the annex store, and the
// catalogue of standard titles.
#include <gtest/gtest.h>

#include <string>

#include "nad_ec3.h"
#include "nad_ec9.h"
#include "nad_record.h"
#include "nad_registry.h"
#include "nad_report_fixture.h"
#include "nad_report_text.h"
#include "nad_reports.h"
#include "nad_standard_titles.h"

using nadtest::NadReportTest;
using nadtest::pad;
using nadtest::written;

namespace {

// Every expected section is framed by this pair: designation() ends with kHead, and whoever calls
// it appends the rows and then kEnd. A section without rows is thus kHead followed directly by
// kEnd.
const std::string kHead =
    "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n Kapitel      Wert                          Bedeutung\n";
const std::string kEnd = "#END_OF_TEXT\n";

// Builds a small closed table with the name of the standard and the annex, then the marker that
// the fixture's y_position prints for a move of -0.5, then the head of the next table. That second
// table is left open, so the caller has to add kEnd.
std::string designation(const std::string& name, const std::string& annex) {
  return "#SHOWTABLE\n0 0 1\n " + name + ", NA " + annex + "\n0 0 -1 -1\n#END_OF_TEXT\n<y 1 -0.5>" + kHead;
}

// A value line: 14 blanks, the symbol in 11 bytes, " = ", the value in 5,
// 15 blanks, the explanation in 40.
std::string value_line(const std::string& symbol, const char* value, const std::string& meaning) {
  // The widths count bytes after the _nad conversion, because pad() goes by size(). The value is
  // not padded here, so callers pass all 5 bytes, as in "1.00 "; a row then has 14 + 11 + 3 + 5 +
  // 15 + 40 = 88 bytes before the newline.
  return std::string(14, ' ') + pad(symbol, 11) + " = " + value + std::string(15, ' ') + pad(meaning, 40) + "\n";
}

const std::string kM0 = "γÎ\\M0Îr"_nad, kM1 = "γÎ\\M1Îr"_nad, kM2 = "γÎ\\M2Îr"_nad;

// The EN 1993 reports of the German annex as shipped (DIN EN 1993-1-1/NA:
// gamma_M0 1.00, gamma_M1 1.10, gamma_M2 1.25; accidental 1.00/1.00/1.15;
// EN 1993-1-8 gamma_M3 1.25, gamma_M3,ser 1.10, gamma_M7 1.10; EN 1993-1-5
// note 3, eta 1.20; EN 1993-1-9 gamma_Mf 1.00/1.15 and 1.15/1.35), with
// every parameter relevant.
std::string german_reports() {
  // The sections stand in the order the store writes them, which is not numerical: EN 1993-1-8
  // comes before EN 1993-1-5. The tests compare this text as a whole, so order and blanks matter
  // as much as the values.
  const std::string d = "Deutschland";
  std::string t = designation("DIN EN 1993-1-1 (EC 3, Hochbau)", d);
  t += " 6.1(1)                                     Teilsicherheitsbeiwerte für Baustahl\n"_nad;
  t += value_line(kM0, "1.00 ", "Querschnittsversagen") + value_line(kM1, "1.10 ", "Stabilitätsversagen"_nad) +
       value_line(kM2, "1.25 ", "Bruchversagen infolge Zug");
  t += "                                            bzw. Beanspruchbarkeit von Schrauben,\n"
       "                                            Schweißnähten, Blechen auf Lochleibung\n"
       "              außergewöhnliche Situation    Teilsicherheitsbeiwerte für Baustahl\n"_nad;
  t += value_line(kM0, "1.00 ", "Querschnittsversagen") + value_line(kM1, "1.00 ", "Stabilitätsversagen"_nad) +
       value_line(kM2, "1.15 ", "Bruchversagen infolge Zug");
  // Written out instead of using value_line() because the clause number stands in the left
  // columns, and because the symbols here are not padded: " = " follows β directly.
  t += " 6.3.2.2(2)   Faktor f zur Modifizierung    Biegedrillknicken\n"
       "              von χÎ\\LTÎr ansetzen              Allgemeiner Fall\n"
       " 6.3.2.3(1)   λÎ\\LT,0Îr = 0.40                  Schlankheitsgrad Gl. (6.57)\n"
       "              β = 0.75                      Korrekturfaktor Gl. (6.57)\n"
       " 6.3.2.3(2)   Faktor f = 1.00               Berechnung des Abminderungsfaktors χÎ\\LTÎr\n"_nad +
       kEnd;
  t += designation("DIN EN 1993-1-2 (EC 3, Brandfall)", d) +
       " 2.3(1)       Brandfall                     Teilsicherheitsbeiwert für\n"_nad +
       value_line("γÎ\\M,fiÎr"_nad, "1.00 ", "mechanisches Versagen") + kEnd;
  // The rows are not in index order: gamma_M7 comes before gamma_M5.
  t += designation("DIN EN 1993-1-8 (EC 3, Anschlüsse)"_nad, d) +
       " 2.2(2)                                     Teilsicherheitsbeiwerte für Anschlüsse\n"_nad;
  // gamma_M3,ser and gamma_M6,ser fill their 11 bytes exactly.
  t += value_line("γÎ\\M3Îr"_nad, "1.25 ", "Gleitfestigkeit (Kat.C, GZT)") +
       "              γÎ\\M3,serÎr = 1.10                Gleitfestigkeit (Kat.B, GZG)            \n"_nad +
       value_line("γÎ\\M4Îr"_nad, "1.00 ", "Injektionsschrauben") +
       "              γÎ\\M6,serÎr = 1.00                Bolzen (GZG)                            \n"_nad +
       value_line("γÎ\\M7Îr"_nad, "1.10 ", "Vorspannung hochfester Schrauben") +
       value_line("γÎ\\M5Îr"_nad, "1.00 ", "Hohlprofile in Fachwerken") + kEnd;
  t += designation("DIN EN 1993-1-5 (EC 3, Plattenbeulen)", d) +
       " 3.1(1)       Anmerkung 3                   zur Berücksichtigung der Schubverzerrungen\n"
       " 5.1(2)       η = 1.20                      Beiwert zur Berechnung des Schubbeulens\n"_nad +
       kEnd;
  // A table of two by two: the columns are low and high consequences of damage, the rows damage
  // tolerance and failure without warning. High consequences without warning, for example, give
  // 1.35.
  t += designation("DIN EN 1993-1-9 (EC 3, Ermüdung)"_nad, d) +
       " 3(7)         Schadensfolgen                Teilsicherheitsbeiwert für Ermüdung\n"
       "              niedrig        hoch           \n"
       "              γÎ\\MfÎr = 1.00     γÎ\\MfÎr = 1.15     Schadenstoleranz\n"
       "              γÎ\\MfÎr = 1.15     γÎ\\MfÎr = 1.35     Versagen ohne Vorankündigung\n"_nad +
       kEnd;
  // The two blanks before "=" are right: the symbol has 10 bytes, one less than gamma_M3,ser, so
  // one blank fills the field of 11 and the other belongs to " = ".
  t += designation("DIN EN 1993-6 (EC 3, Kranbahnen)", d) +
       " 7.5(1)       γÎ\\M,serÎr  = 1.00                Teilsicherheitsbeiwert (GZG)\n"_nad + kEnd;
  return t;
}

// Places the flag string of EN 1993 at part index 3 of the ten words and "0" at the other nine.
// The string may be shorter than ten characters, as in "1001"; the positions it lacks then count
// as clear.
std::string ec3_words(const std::string& ec3) { return "0 0 0 " + ec3 + " 0 0 0 0 0 0"; }

// The writer covers EN 1993-1-2 as well when its lines are relevant, so an expected text may hold
// two sections.
std::string ec3_1() {
  return written([](FILE* s) { NAD_EC3_1_Report(s); });
}

// Shortens the failure message for texts too long to compare by eye. If one text is the beginning
// of the other, i stops at the shorter length, where substr() still is valid and gives an empty
// string: "abc" against "abcd" reports byte 3, got nothing, want "d".
std::string first_difference(const std::string& a, const std::string& b) {
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  return "at byte " + std::to_string(i) + ":\n got: " + a.substr(i, 80) + "\nwant: " + b.substr(i, 80);
}

// Runs with the German annex active and lets a test change the EN 1993 parameters in place: they
// are copied in SetUp and written back in TearDown, so a change does not reach the next test.
class Ec3ReportTest : public NadReportTest {
 protected:
  void SetUp() override {
    NadReportTest::SetUp();
    // Chosen after the base class has reset the registry and before the copy is taken, so that
    // kept_ holds the values of the German annex.
    Set_NAD_Activ("Deutschland");
    kept_ = *Get_NAD_EC3();
  }
  // The parameters go back first, while the state the test worked with still stands; the base
  // class resets the registry after that.
  void TearDown() override {
    *Get_NAD_EC3() = kept_;
    NadReportTest::TearDown();
  }
  NAD_EC3_PARAM kept_{};
};

}  // namespace

// The first expectation needs a store without registered reports. NadReportTest::TearDown passes
// null to Set_NAD_Editor_Reports, so a test that ran earlier in the same process leaves none
// behind.
TEST_F(Ec3ReportTest, GermanAnnexThroughTheStoreAfterRegistration) {
  // Unregistered, the store writes only its title block.
  const std::string frame =
      "<flags 896><margins 1 0.0 0.0><reserve 6.0>#SHOWTABLE\n1 1 0\n"
      " Ausgewählte Bemessungsparameter des nationalen Anhangs\n Deutschland\n0 0 -1 -1\n#END_OF_TEXT\n<y 1 -0.5>"_nad;
  EXPECT_EQ(written([](FILE* s) { NAD_EC3_Report(s); }), frame);
  Register_NAD_Editor_Reports();
  const std::string text = written([](FILE* s) { NAD_EC3_Report(s); });
  // Registration must leave the title block as it was and add the six sections directly behind it.
  const std::string expected = frame + german_reports();
  EXPECT_EQ(text, expected) << first_difference(text, expected);
  // Print_NAD_Reports writes EN 1992 first, then EN 1993, 1995 and 1999;
  // Print_NAD_EC0_Report the EN 1990 report.
  const std::string all = written([](FILE* s) { Print_NAD_Reports(s); });
  const std::size_t ec2 = all.find(" DIN EN 1992-1-1 (EC 2, Hochbau), NA Deutschland\n");
  // Searching for the whole text also shows that nothing is written between the EN 1993 sections.
  const std::size_t ec3 = all.find(german_reports());
  const std::size_t ec5 = all.find(" DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n");
  // These checks must come before the comparisons: npos is the largest size_t, so a missing EN
  // 1995 report would otherwise pass as standing behind EN 1993.
  ASSERT_NE(ec2, std::string::npos);
  ASSERT_NE(ec3, std::string::npos);
  ASSERT_NE(ec5, std::string::npos);
  EXPECT_LT(ec2, ec3);
  EXPECT_LT(ec3, ec5);
  EXPECT_NE(written([](FILE* s) { Print_NAD_EC0_Report(s); }).find(" Lastfaktoren (Hochbau) des nationalen Anhangs\n"),
            std::string::npos);
}

// Each case registers the application again with another flag string, whose characters are the
// relevance positions counted from 0. "0111101111", for example, clears positions 0 and 5.
TEST_F(Ec3ReportTest, LinesFollowTheRelevancePositions) {
  const std::string d = "Deutschland";
  // Positions 0 and 5 clear: the designation and an empty EN 1993-1-1 table.
  register_application(ec3_words("0111101111"));
  EXPECT_EQ(ec3_1(), designation("DIN EN 1993-1-1 (EC 3, Hochbau)", d) + kEnd +
                         designation("DIN EN 1993-1-2 (EC 3, Brandfall)", d) +
                         " 2.3(1)       Brandfall                     Teilsicherheitsbeiwert für\n"_nad +
                         value_line("γÎ\\M,fiÎr"_nad, "1.00 ", "mechanisches Versagen") + kEnd);
  // Position 0 clear, 4 set: no accidental lines either.
  register_application(ec3_words("0000100000"));
  EXPECT_EQ(ec3_1(), designation("DIN EN 1993-1-1 (EC 3, Hochbau)", d) + kEnd);
  // Position 1 clear: no gamma_M2 and no lines on bolts, welds and bearing;
  // position 2 clear: the persistent situation is named.
  register_application(ec3_words("10001"));
  // Position 4 is set and brings the accidental block, but with position 1 clear that block loses
  // its gamma_M2 line too.
  EXPECT_EQ(ec3_1(), designation("DIN EN 1993-1-1 (EC 3, Hochbau)", d) +
                         " 6.1(1)       ständige/vorüberg. Situation  Teilsicherheitsbeiwerte für Baustahl\n"_nad +
                         value_line(kM0, "1.00 ", "Querschnittsversagen") +
                         value_line(kM1, "1.10 ", "Stabilitätsversagen"_nad) +
                         "              außergewöhnliche Situation    Teilsicherheitsbeiwerte für Baustahl\n"_nad +
                         value_line(kM0, "1.00 ", "Querschnittsversagen") +
                         value_line(kM1, "1.00 ", "Stabilitätsversagen"_nad) + kEnd);
  // Positions 0 and 3 set, 2 clear: EN 1993-1-8 is printed (the editor
  // shows no section for it); 6, 7, 8 clear: no EN 1993-1-5, -1-9, -6.
  register_application(ec3_words("1001"));
  EXPECT_NE(written([](FILE* s) {
              NAD_EN1993_1_8_Report(s);
            }).find(" DIN EN 1993-1-8 (EC 3, Anschlüsse), NA Deutschland\n"_nad),
            std::string::npos);
  // Starts at -1 so that the 0 expected below can come only from the report itself, which returns
  // it when it writes nothing.
  int result = -1;
  EXPECT_EQ(written([&](FILE* s) { result = NAD_EN1993_1_5_Report(s); }), "");
  EXPECT_EQ(result, 0);
  EXPECT_EQ(written([](FILE* s) { NAD_EN1993_1_9_Report(s); }), "");
  EXPECT_EQ(written([](FILE* s) { NAD_EN1993_6_Report(s); }), "");
  // Position 3 alone is not enough: with position 0 clear the EN 1993-1-8 report stays empty.
  register_application(ec3_words("0001"));
  EXPECT_EQ(written([](FILE* s) { NAD_EN1993_1_8_Report(s); }), "");
}

// With positions 0 to 4 clear and 5 to 9 set, the clauses on lateral torsional buckling remain.
// The parameters are changed through the reference and step by step, so each case builds on the
// one before.
TEST_F(Ec3ReportTest, FactorFAndCoefficientKc) {
  register_application(ec3_words("0000011111"));
  NAD_EC3_1_PARAM& p = Get_NAD_EC3()->ec3_1;
  p.chi_lt_modified = 0;
  p.f_given = 1;
  // The value lies exactly between 0.87 and 0.88 and is printed as 0.88. A given f also wins over
  // k_c: kc_from_table is set as well, yet the line shows the factor.
  p.f_value = 0.875;  // two decimals, whatever k_c says
  p.kc_from_table = 1;
  EXPECT_NE(
      ec3_1().find("              von χÎ\\LTÎr nicht ansetzen        Allgemeiner Fall\n"
                   " 6.3.2.3(1)   λÎ\\LT,0Îr = 0.40                  Schlankheitsgrad Gl. (6.57)\n"
                   "              β = 0.75                      Korrekturfaktor Gl. (6.57)\n"
                   " 6.3.2.3(2)   Faktor f = 0.88               Berechnung des Abminderungsfaktors χÎ\\LTÎr\n"_nad),
      std::string::npos);
  // kc_from_table is still 1 from the first case, so the line now names the table instead of a
  // number.
  p.f_given = 0;
  EXPECT_NE(ec3_1().find(
                " 6.3.2.3(2)   Beiwert kÎ\\cÎr aus Tabelle 6.6    Berechnung des Abminderungsfaktors χÎ\\LTÎr\n"_nad),
            std::string::npos);
  // With both flags clear the coefficient itself is printed, to three decimals: 0.94 becomes
  // 0.940.
  p.kc_from_table = 0;
  p.kc_value = 0.94;
  EXPECT_NE(
      ec3_1().find(" 6.3.2.3(2)   Beiwert kÎ\\cÎr = 0.940            Berechnung des Abminderungsfaktor χÎ\\LTÎr\n"_nad),
      std::string::npos);
}

TEST_F(NadReportTest, StandardTitles) {
  // The function fills this array from the front and returns the number of lines. Eight entries
  // are enough here, the longest answer being the 6 lines of index 19.
  const char* lines[8] = {};
  Set_NAD_Activ("Deutschland");
  EXPECT_EQ(NAD_Standard_Titles(12, lines), 5);
  EXPECT_STREQ(lines[0], "DIN EN 1993-1-1, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -");
  EXPECT_STREQ(lines[3], "  DIN EN 1993-1-1/A1, Ergänzungen zur DIN EN 1993-1-1, Ausgabe Juli 2014"_dos);
  EXPECT_STREQ(lines[4], "DIN EN 1993-1-1/NA, Nationaler Anhang zur DIN EN 1993-1-1, Ausgabe Dezember 2018");
  EXPECT_EQ(NAD_Standard_Titles(19, lines), 6);
  EXPECT_STREQ(lines[5], "  Teil 10: Ergänzende Bestimmungen, Ausgabe Mai 2012"_dos);
  // The longest line: index 24, 108 characters.
  EXPECT_EQ(NAD_Standard_Titles(24, lines), 3);
  EXPECT_EQ(std::string(lines[0]).size(), 108u);
  // An index outside the catalogue gives one empty line and the count 1, unlike indices 6 and 7
  // below, which give 0.
  for (int index : {33, 100, -1}) {
    EXPECT_EQ(NAD_Standard_Titles(index, lines), 1) << index;
    EXPECT_STREQ(lines[0], "") << index;
  }
  // Index 6 (and 7): nothing, the array keeps what it held.
  const char* marker = "kept";
  lines[0] = marker;
  EXPECT_EQ(NAD_Standard_Titles(6, lines), 0);
  EXPECT_EQ(NAD_Standard_Titles(7, lines), 0);
  // Compares the pointers, not the text, so it shows that the entry was not written at all.
  EXPECT_EQ(lines[0], marker);
  // A second call overwrites the lines of the first.
  NAD_Standard_Titles(2, lines);
  // The pointer stays usable but its text changes with the next call, so a caller who needs both
  // titles has to copy the first.
  const char* first = lines[0];
  NAD_Standard_Titles(5, lines);
  EXPECT_STREQ(first, "DIN-Fachbericht 101: Einwirkungen auf Brücken, März 2009"_dos);
  // The two switches choose DIN 1045-1 of 2008 and the prestandard of EN 1992-1-2.
  EXPECT_EQ(NAD_Standard_Titles(1, lines), 4);
  Set_Standard_Designation_Edition(0);
  EXPECT_EQ(NAD_Standard_Titles(1, lines), 3);
  EXPECT_STREQ(lines[1], "  Ausgabe August 2008");
  // Both switches are put back by hand, as the fixture's TearDown does not touch them and later
  // tests would see other titles.
  Set_Standard_Designation_Edition(1);
  Set_Standard_Title_Switch(1);
  EXPECT_EQ(NAD_Standard_Titles(10, lines), 4);
  EXPECT_STREQ(lines[3], "DIN V ENV 1992-1-2/NA, Nationaler Anhang zur DIN V ENV 1992-1-2, DIN-Fachbericht 92, 2000");
  Set_Standard_Title_Switch(0);
  // The array still shows the result of the call made with the switch on; setting it back does not
  // alter lines already delivered.
  EXPECT_STREQ(lines[0],
               "DIN V ENV 1992-1-2, Eurocode 2 (Vornorm): Planung von Stahlbeton- und Spannbetontragwerken -");

  // Any other annex, also one named "deutschland", gets no national annex lines.
  Set_NAD_Activ("EC-Standardparameter");
  // Index 12 drops from 5 lines to 4, index 19 from 6 to 3.
  EXPECT_EQ(NAD_Standard_Titles(12, lines), 4);
  EXPECT_EQ(NAD_Standard_Titles(19, lines), 3);
  write_user_annex("deutschland");
  Set_NAD_Activ("deutschland");
  // Without this check the last expectation could pass for the wrong reason, since the annex
  // active before also gives 4 lines.
  ASSERT_STREQ(Get_NAD_Activ_Name(), "deutschland");
  EXPECT_EQ(NAD_Standard_Titles(12, lines), 4);
}
