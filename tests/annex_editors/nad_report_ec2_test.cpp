// EN 1992 report and the relevance flags of the EN 1992 parameters.
#include <gtest/gtest.h>

#include <string>

#include "nad_ec2_names.h"
#include "nad_ec2_relevance.h"
#include "nad_record.h"
#include "nad_registry.h"
#include "nad_report_fixture.h"
#include "nad_report_text.h"
#include "nad_reports.h"

using nadtest::NadReportTest;
using nadtest::written;

namespace {

// The lines of the three tables for the standard values of EN 1992-1-1,
// EN 1992-1-2 and EN 1992-2 (the recommended values the annex file
// "Standard.NAD" holds), an application that needs every parameter, and no
// national mode: typed from the report's line formats.
const std::string kBuildingLines =
    " 2.4.2.4(1)                                 Teilsicherheitsbeiwerte für Beton und Betonstahl\n"
    "              γÎ\\cÎr = 1.50   γÎ\\sÎr = 1.15         ständige und vorübergehende Bemessungssituation\n"
    "              γÎ\\cÎr = 1.50   γÎ\\sÎr = 1.15         Bemessungssituation für Ermüdung\n"
    "              γÎ\\cÎr = 1.50   γÎ\\sÎr = 1.15         Bemessungssituation für Erdbeben\n"
    "              γÎ\\cÎr = 1.20   γÎ\\sÎr = 1.00         außergewöhnliche Bemessungssituation\n"
    " 2.4.2.4(2)   γÎ\\cÎr = 1.00   γÎ\\sÎr = 1.00         Grenzzustand der Gebrauchstauglichkeit\n"
    " 5.10.9(1)P                                 Streuung der Vorspannkraft\n"
    "              PÎ\\supÎr = 1.05   PÎ\\infÎr = 0.90     Sofortiger oder ohne Verbund\n"
    "              PÎ\\supÎr = 1.10   PÎ\\infÎr = 0.90     Nachträglicher Verbund\n"
    " 3.1.6(1)P    αÎ\\ccÎr = 1.00                    Abminderungsbeiwert für die Betondruckfestigkeit\n"
    " 3.1.6(2)P    αÎ\\ctÎr = 1.00                    Abminderungsbeiwert für die Betonzugfestigkeit\n"
    " 4.4.1.2(5)   Exp.Kl.  CÎ\\min,durÎr  ΔcÎ\\dur,γÎr    Mindestbetondeckung in Abhängigkeit von der\n"
    "                ---      0.00      0.00     Expositionsklasse CÎ\\min,durÎr [cm]\n"
    " 4.4.1.2(6)     X0       1.00      0.00     Mindestbetondeckung: additives Sicherheitselement ΔcÎ\\dur,γÎr [cm]\n"
    "                XC1      1.50      0.00     \n"
    "                XC2      2.50      0.00     \n"
    "                XC3      2.50      0.00     \n"
    "                XC4      3.00      0.00     \n"
    "                XD1      3.50      0.00     \n"
    "                XD2      4.00      0.00     \n"
    "                XD3      4.50      0.00     \n"
    "                XS1      3.50      0.00     \n"
    "                XS2      4.00      0.00     \n"
    "                XS3      4.50      0.00     \n"
    " 4.4.1.2(7)   ΔcÎ\\dur,stÎr  = 0.00              Mindestbetondeckung: Verwendung von rostfreiem Stahl [cm]\n"
    " 4.4.1.2(8)   ΔcÎ\\dur,addÎr = 0.00              Mindestbetondeckung: Beton mit zusätzlichem Schutz [cm]\n"
    " 4.4.1.3(1)P  ΔcÎ\\devÎr     = 1.00              Vorhaltemaß für die Betondeckung [cm]\n"
    " 5.2(6)       θÎ\\0Îr = 1/200                    Imperfektion: Grundwert der Schiefstellung\n"
    " 5.5(4)       kÎ\\1Îr = 0.44                     Umlagerung: Beiwerte zur Ermittlung des erlaubten\n"
    "              kÎ\\2Îr = 1.25 (0.6+0.0014/εÎ\\cu2Îr)               Umlagerungsverhältnisses\n"
    "              kÎ\\3Îr = 0.54                                 \n"
    "              kÎ\\4Îr = 1.25 (0.6+0.0014/εÎ\\cu2Îr)               \n"
    "              kÎ\\5Îr = 0.70                                 \n"
    "              kÎ\\6Îr = 0.80                                 \n"
    " 5.8.3.1(1)   λÎ\\limÎr = 10.78 / nÎ/1/2Îr           Grenzwert der Schlankheit für Einzeldruckglieder\n"
    " 5.8.6(3)     γÎ\\cEÎr = 1.20                    Teilsicherheitsbeiwert für den E-Modul beim Nachweis\n"
    "                                            der Knicksicherheit (Th. II. O. im Zust. 2)\n"
    " 6.2.2(1)     CÎ\\Rd,cÎr =  0.18 / γÎ\\cÎr            Beiwerte zur Ermittlung des Querkraftwiderstandes\n"
    "              νÎ\\minÎr = 0.0525/γÎ\\cÎr kÎ/3/2Îr fÎ\\ckÎrÎ/1/2Îr  \n"
    "              kÎ\\1Îr = 0.15                     \n"
    " 6.2.2(6)     νÎ\\VÎr = 0.600(1 - fÎ\\ckÎr/250)       Festigkeitsabminderungsbeiwert für Querkraft\n"
    " 6.3.2(4)     νÎ\\TÎr = 0.600(1 - fÎ\\ckÎr/250)       Festigkeitsabminderungsbeiwert für Torsion\n"
    " 6.2.3(2)     min cot θ = 1.00              untere Grenze der Druckstrebenneigung\n"
    "              max cot θ = 2.50              obere Grenze der Druckstrebenneigung\n"
    " 6.2.3(3)     αÎ\\cwÎr = 1.00                    Beiwert zur Berücksichtigung des Spannungszustands im Druckgurt\n"
    "              νÎ\\1Îr = 0.600(1 - fÎ\\ckÎr/250)       Beiwert zur Ermittlung der maximalen "
    "Querkrafttragfähigkeit\n"
    " 6.2.4(4)     cot θÎ\\fzÎr = 1.00                Anschlüsse: Druckstrebenneigung für Zuggurte\n"
    "              cot θÎ\\fdÎr = 1.20                Anschlüsse: Druckstrebenneigung für Druckgurte\n"
    " 6.2.4(6)     k = 0.40                      Anschlüsse: Beiwert für die aufnehmbare Zugspannung ohne\n"
    "                                                        Anschlussbewehrung\n"
    " 6.2.5(1)     c = 0.50, μ = 0.90, ν = 0.60  Fugen: Rauhigkeitsbeiwerte für verzahnte Fugen\n"
    "              c = 0.40, μ = 0.70, ν = 0.60         raue Fugen\n"
    "              c = 0.20, μ = 0.60, ν = 0.60         glatte Fugen\n"
    "              c = 0.05, μ = 0.50, ν = 0.60         sehr glatte Fugen\n"
    " 6.8.4(1)     γÎ\\F,fatÎr = 1.00                 Ermüdung: Sicherheitsbeiwert für die Einwirkungen\n"
    " 6.8.7(1)     kÎ\\1Îr = 0.85                     Ermüdung: Beiwert zur Ermittlung der Bemessungsfestigkeit des\n"
    "                                                      Betons\n"
    " 7.3.4(3)     kÎ\\3Îr = 3.40                     Risse: Beiwert zur Ermittlung des maximalen Rissabstands bei\n"
    "                                                   abgeschlossenem Rissbild\n"
    "              kÎ\\4Îr = 0.425                    Risse: Beiwert zur Ermittlung des maximalen Rissabstands bei\n"
    "                                                   abgeschlossenem Rissbild\n"
    " 7.4.2(2)     KÎ\\Einfeld    Îr = 1.00           Verformungen ohne direkte Berechnung (Biegeschlankheit):\n"
    "              KÎ\\Endfeld    Îr = 1.30           Beiwert zur Berücksichtigung des statischen Systems\n"
    "              KÎ\\Mittelfeld Îr = 1.50 \n"
    "              KÎ\\Flachdecke Îr = 1.20 \n"
    "              KÎ\\Kragträger Îr = 0.40 \n"
    " 8.2(2)       kÎ\\1Îr = 1.00                     Stababstände: Beiwert für den lichten Abstand zwischen\n"
    "                                                          parallelen Betonstählen oder Stahllagen\n"
    " 9.2.1.1(1)   AÎ\\s,minÎr =  0.26 fÎ\\ctmÎr/fÎ\\ykÎr bÎ\\tÎr d\n"
    "                     ≥ 0.0013 bÎ\\tÎr d          Mindestbewehrung für Balken und Platten [cm²]\n"
    " 9.2.1.2(1)   βÎ\\1Îr = 0.15                     Mindeststützmomente an gelenkigen Endauflagern:\n"
    "                                            Anteil des größten Feldmoments am Stützmoment\n"
    " 9.2.1.4(1)   βÎ\\2Îr = 0.25                     Verankerung der unteren Bewehrung an Endauflagern:\n"
    "                                            Mindestanteil der größten Feldbewehrung an der unteren Bew.\n"
    " 9.2.2(5)     ρÎ\\w,minÎr = 0.080 fÎ\\ckÎrÎ/1/2Îr / fÎ\\ykÎr   Mindestbewehrungsgrad der Querkraftbewehrung\n"
    " 9.5.2(2)     AÎ\\s,minÎr = 0.100 NÎ\\EdÎr/fÎ\\ydÎr\n                     ≥ 0.002 AÎ\\cÎr             "
    "Mindestbewehrung für Stützen [cm²]\n"
    " 9.6.2(1)     AÎ\\s,vminÎr = 0.002 AÎ\\cÎr            Vertikale Mindestbewehrung für Wände [cm²]\n"
    " 11.3.5(1)    αÎ\\lccÎr = 0.85                   Leichtbeton: Abminderungsbeiwert für die Betondruckfestigkeit\n"
    " 11.3.5(2)    αÎ\\lctÎr = 0.85                   Leichtbeton: Abminderungsbeiwert für die Betonzugfestigkeit\n"
    " 11.6.1(1)    CÎ\\lRd,cÎr = 0.15 / γÎ\\cÎr            Leichtbeton: Beiwerte zur Ermittlung des "
    "Querkraftwiderstandes\n"
    "              νÎ\\l,minÎr = 0.0420 kÎ/3/2Îr fÎ\\lckÎrÎ/1/2Îr               \n"
    "              kÎ\\l1Îr = 0.15                                 \n"
    " 11.6.1(2)    νÎ\\lÎr = 0.500 ηÎ\\1Îr (1 - fÎ\\lckÎr/250)  Leichtbeton: Festigkeitsabminderungsbeiwert für "
    "Querkraft\n"
    "              νÎ\\lÎr = 0.500 ηÎ\\1Îr (1 - fÎ\\lckÎr/250)  Leichtbeton: Festigkeitsabminderungsbeiwert für "
    "Torsion\n"
    " 11.6.2(1)    νÎ\\1lÎr = 0.500 ηÎ\\1Îr (1 - fÎ\\lckÎr/250) Leichtbeton: Beiwert zur Ermittlung der maximalen\n"
    "                                                         Querkrafttragfähigkeit\n"
    " 12.3.1(1)    αÎ\\cc,plÎr = 0.80                 unbew.Beton: Abminderungsbeiwert für die Betondruckfestigkeit\n"
    "              αÎ\\ct,plÎr = 0.80                 unbew.Beton: Abminderungsbeiwert für die Betonzugfestigkeit\n"
    " 12.6.3(2)    kÎ\\pÎr = 1.50                     unbew.Beton: Beiwert zur Ermittlung der Bemessungsspannung\n"
    "                                                         bei der Querkraftbemessung\n"_nad;
// Rows of the fire table for the same standard values. Only k and k_m print a number, with three
// decimals. The strength rows print a class with its table, and the conductivity row refers to the
// design options, so changes to those are not seen as changed figures here.
const std::string kFireLines =
    " 3.2.3(5)     Klasse N (Tabelle 3.2a)       Betonstahl-Klasse zur Beschreibung der Spannungs-Dehnungs-\n"
    "                                            beziehung bei erhöhten Temperaturen\n"
    " 3.3.3(1)     λÎ\\cÎr = λÎ\\coÎr oder λÎ\\cuÎr             thermische Leitfähigkeit des Betons\n"
    "              s. Bemessungsoptionen         λÎ\\coÎr oberer Grenzwert, λÎ\\cuÎr unterer Grenzwert n. 3.3.3(2)\n"
    " 6.1(5)       Klasse 1 (Tabelle 6.1N)       hochfester Beton: Beton-Klasse zur Beschreibung der\n"
    "                                                              Festigkeitsreduktion\n"
    " 6.4.2.1(3)   k = 1.100                     hochfester Beton: Beiwert für die Querschnittsreduktion\n"
    " 6.4.2.2(2)   kÎ\\mÎr = 0.950                    hochfester Beton: Beiwert für die Momententragfähigkeit\n"
    "                                                              bei Brandbeanspruchung in der Zugzone\n"_nad;
// Many rows repeat figures of the building table, but alpha_cc is 0.85 here and 1.00 there, so a
// report that took the building value for the bridge part would fail. The symbol k_1 stands for
// three different parameters in this table: 0.15 for shear, 0.85 for fatigue and 0.60 for the
// concrete stress.
const std::string kBridgeLines =
    " 3.1.6(101)P  αÎ\\ccÎr = 0.85                    Abminderungsbeiwert für die Betondruckfestigkeit\n"
    " 3.1.6(102)P  αÎ\\ctÎr = 1.00                    Abminderungsbeiwert für die Betonzugfestigkeit\n"
    " 6.2.2(101)   CÎ\\Rd,cÎr =  0.18 / γÎ\\cÎr            Beiwerte zur Ermittlung des Querkraftwiderstandes\n"
    "              νÎ\\minÎr = 0.0525/γÎ\\cÎr kÎ/3/2Îr fÎ\\ckÎrÎ/1/2Îr  \n"
    "              kÎ\\1Îr = 0.15                     \n"
    " 6.2.3(2)     min cot θ = 1.00              untere Grenze der Druckstrebenneigung\n"
    "              max cot θ = 2.50              obere Grenze der Druckstrebenneigung\n"
    " 6.2.3(103)   αÎ\\cwÎr = 1.00                    Beiwert zur Berücksichtigung des Spannungszustands im Druckgurt\n"
    "              νÎ\\1Îr = 0.600(1 - fÎ\\ckÎr/250)       Beiwert zur Ermittlung der maximalen "
    "Querkrafttragfähigkeit\n"
    " 6.8.7(101)   kÎ\\1Îr = 0.85                     Ermüdung: Beiwert zur Ermittlung der Bemessungsfestigkeit des\n"
    "                                                      Betons\n"
    " 7.2(102)     kÎ\\1Îr = 0.60                     Beiwert zur Ermittlung der zul. Betondruckspannung\n"
    " 7.2(3)       kÎ\\2Îr = 0.45                     Beiwert zur Ermittlung der Betondruckspannung für\n"
    "                                                        lineares Kriechen\n"
    " 7.2(3)       kÎ\\3Îr = 0.80                     Beiwert zur Ermittlung der Stahlspannung\n"
    " 7.2(3)       kÎ\\4Îr = 1.00                     Beiwert zur Ermittlung der Stahlspannung für\n"
    "                                                        indirekte Einwirkungen\n"
    " 7.2(3)       kÎ\\5Îr = 0.65                     Beiwert zur Ermittlung der Spannstahlspannung\n"
    " 9.5.2(2)     AÎ\\s,minÎr = 0.100 NÎ\\EdÎr/fÎ\\ydÎr\n                     ≥ 0.002 AÎ\\cÎr             Mindestbewehrung für Stützen [cm²]\n"_nad;

// Leaves the table open: the parameter rows follow directly and kEnd has to close it. The three
// parts of the report share this head with tab stops 12 and 42, and a part without relevant rows
// is just this head followed by kEnd.
const std::string kHead =
    "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n Kapitel      Wert                          Bedeutung\n";

// Stands once at the top of the whole report. The explicit std::string makes the additions that
// follow string concatenations. The annex name gets a line of its own below the title.
std::string title(const std::string& annex) {
  return std::string(
             "<flags 896><reserve 6.0>#SHOWTABLE\n1 1 0\n Ausgewählte Bemessungsparameter des nationalen Anhangs\n"_nad) +
         " " + annex + "\n0 0 -1 -1\n#END_OF_TEXT\n<y 1 -0.5>";
}

// Unlike the heads of the other two parts, this one names the annex again and starts without
// reserve and margin marks, because it follows directly after the title.
std::string building_designation(const std::string& annex) {
  return "#SHOWTABLE\n0 0 1\n DIN EN 1992-1-1 (EC 2, Hochbau), NA " + annex + "\n0 0 -1 -1\n#END_OF_TEXT\n<y 1 -0.5>" +
         kHead;
}

// Head of the fire part and of the bridge part. The designation has to be given in the bytes of
// the report, which is why the callers write the ü of the bridge title as \x81.
std::string part_head(const std::string& designation) {
  return "<reserve 4.0>#SHOWTABLE\n0 0 1\n " + designation +
         "\n0 0 -1 -1\n#END_OF_TEXT\n<y 1 -0.5><margins 1 0.0 0.0>" + kHead;
}

// Closes a table opened by kHead. It is kept apart from the row texts so that a test can put a
// selection of rows, or none, between the two.
const std::string kEnd = "#END_OF_TEXT\n";

std::string ec2_report() {
  return written([](FILE* s) { NAD_EC2_Report(s); });
}

// An EN 1992 flag string of 33 positions with '1' at the positions given.
std::string ec2_flags(std::initializer_list<int> on) {
  // Valid positions are 0 to 32; the loop below writes without a range check. For example {0, 31}
  // gives a 1, thirty zeros, another 1 and a final 0.
  std::string s(33, '0');
  for (int p : on) s[p] = '1';
  return s;
}

// The registry words of the ten part indexes with the EN 1992 string at 2.
std::string words_with_ec2(const std::string& ec2) { return "0 0 " + ec2 + " 0 0 0 0 0 0 0"; }

std::string first_difference(const std::string& a, const std::string& b) {
  // Stops at the first unequal byte or at the end of the shorter text, where substr still accepts
  // the index and returns an empty string. The unnamed namespace keeps this function apart from
  // the one of the same name in the EN 1990 tests.
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  return "at byte " + std::to_string(i) + ":\n got: " + a.substr(i, 80) + "\nwant: " + b.substr(i, 80);
}

// Keeps the active EN 1992 block and restores it at the end of a test.
class Ec2ReportTest : public NadReportTest {
 protected:
  // The base fixture must run first, because the annex can only be chosen once its registry and
  // folders are set up. The standard annex is the one whose figures the expected rows hold.
  void SetUp() override {
    NadReportTest::SetUp();
    Set_NAD_Activ("EC-Standardparameter");
  }
  void TearDown() override {
    // Writes the default values into the active block rather than putting back a saved copy, so a
    // test may change any field without keeping the old value. GoogleTest calls TearDown even
    // after a failed assertion in the test body. It runs before the base fixture's part, while the
    // registry that gives access to the block is still set up.
    NAD_EC2_Defaults(Get_NAD_EC2());
    NadReportTest::TearDown();
  }
};

}  // namespace

TEST_F(Ec2ReportTest, StandardValuesWithEveryParameter) {
  // The parts follow in fixed order: title, building rules, fire, bridges. Each has its own head
  // and its own end mark.
  const std::string expected = title("EC-Standardparameter") + building_designation("EC-Standardparameter") +
                               kBuildingLines + kEnd + part_head("DIN EN 1992-1-2 (EC 2, Brandfall)") + kFireLines +
                               kEnd +
                               part_head(
                                   "DIN EN 1992-2 (EC 2, Betonbr\x81"
                                   "cken)") +
                               kBridgeLines + kEnd;
  const std::string text = ec2_report();
  // The streamed message is evaluated only when the comparison fails. It narrows a text of several
  // thousand bytes down to the first place that differs.
  EXPECT_EQ(text, expected) << first_difference(text, expected);
  // The EN 1992-1-1 part alone, and nothing for a missing stream.
  int result = -1;
  // Called on its own, this part writes neither the title nor the parts for fire and bridges. It
  // returns a positive number after writing and 0 when there is no stream.
  const std::string alone = written([&](FILE* s) { result = NAD_EN1992_1_1_Report(s); });
  EXPECT_EQ(alone, building_designation("EC-Standardparameter") + kBuildingLines + kEnd);
  EXPECT_GT(result, 0);
  EXPECT_EQ(NAD_EN1992_1_1_Report(nullptr), 0);
  NAD_EC2_Report(nullptr);  // no crash, nothing to write to
}

TEST_F(Ec2ReportTest, NoRelevantParameterLeavesTitleDesignationAndAnEmptyTable) {
  // Every position 0, also 30 and 31: position 30 is set all the same.
  register_application(words_with_ec2(ec2_flags({})));
  // The building part keeps its designation and an empty table, while the fire and bridge parts
  // vanish together with their heads.
  EXPECT_EQ(ec2_report(), title("EC-Standardparameter") + building_designation("EC-Standardparameter") + kEnd);
  // Fills NAD_EC2_Report_Flags from the string of the registered application. The flags are not
  // tied to the registration, so the call is repeated after each new one before they are read.
  NAD_EC2_Relevance();
  // With 30 and 31 both 0 no set of rules would be chosen, so the building rules at position 30
  // are switched on. Position 31 for bridges stays as given.
  EXPECT_EQ(NAD_EC2_Report_Flags[30], 1);
  EXPECT_EQ(NAD_EC2_Report_Flags[31], 0);
  // A string shorter than 33 positions leaves the missing ones 0.
  register_application(words_with_ec2("1"));
  NAD_EC2_Relevance();
  EXPECT_EQ(NAD_EC2_Report_Flags[0], 1);
  EXPECT_EQ(NAD_EC2_Report_Flags[1], 0);
  EXPECT_EQ(NAD_EC2_Report_Flags[32], 0);
}

TEST_F(Ec2ReportTest, WithoutTheBuildingRulesThePartialFactorsAreThoseOfBridges) {
  NAD_EC2_PARAM* b = Get_NAD_EC2();
  // The standard values give 1.50 for both, so without this change the test could not tell which
  // of the two was printed.
  b->gamma_c_bridge[0] = 1.35;  // distinct from gamma_c[0] = 1.50
  // Position 0 brings the partial factors and position 31 the bridge rules. As 31 is on, position
  // 30 is not forced on as it is when both are 0, and the building rules stay off.
  register_application(words_with_ec2(ec2_flags({0, 31})));
  const std::string expected =
      title("EC-Standardparameter") + building_designation("EC-Standardparameter") +
      " 2.4.2.4(1)                                 Teilsicherheitsbeiwerte für Beton und Betonstahl\n"
      "              γÎ\\cÎr = 1.35   γÎ\\sÎr = 1.15         ständige und vorübergehende Bemessungssituation\n"
      " 2.4.2.4(2)   γÎ\\cÎr = 1.00   γÎ\\sÎr = 1.00         Grenzzustand der Gebrauchstauglichkeit\n"
      " 5.10.9(1)P                                 Streuung der Vorspannkraft\n"
      "              PÎ\\supÎr = 1.05   PÎ\\infÎr = 0.90     Sofortiger oder ohne Verbund\n"
      "              PÎ\\supÎr = 1.10   PÎ\\infÎr = 0.90     Nachträglicher Verbund\n"_nad +
      kEnd +
      part_head(
          "DIN EN 1992-2 (EC 2, Betonbr\x81"
          "cken)") +
      kEnd;
  EXPECT_EQ(ec2_report(), expected);
}

TEST_F(Ec2ReportTest, SwitchesNationalModeAndTheLowerBoundOfColumns) {
  NAD_EC2_PARAM* b = Get_NAD_EC2();
  // Position 30 selects the building rules; the other four bring the rows checked below, so the
  // report is short and each text can be searched for on its own.
  register_application(words_with_ec2(ec2_flags({8, 13, 21, 25, 30})));
  // lambda_lim as a constant is printed also in national mode; as a function
  // national mode prints "s. NA-DE", as for A_s,min of beams and k_p.
  b->national_mode = 1;
  // Mode 1 prints the constant from lambda_lim, mode 2 the function. Both are tried with national
  // mode on, as only the function gives way to the reference to the national annex.
  b->lambda_lim_mode = 1;
  b->lambda_lim = 25.0;
  // Exactly 0.0001 still counts as no lower bound: the limit has to be exceeded before the second
  // line is printed.
  b->As_min_column_lower = 0.0001;  // no lower bound line
  std::string text = ec2_report();
  EXPECT_NE(
      text.find(
          " 5.8.3.1(1)   λÎ\\limÎr = 25.00                  Grenzwert der Schlankheit für Einzeldruckglieder\n"_nad),
      std::string::npos);
  EXPECT_NE(
      text.find(" 9.2.1.1(1)   AÎ\\s,minÎr s. NA-DE               Mindestbewehrung für Balken und Platten [cm²]\n"_nad),
      std::string::npos);
  EXPECT_NE(
      text.find(
          " 12.6.3(2)    kÎ\\pÎr s. NA-DE                   unbew.Beton: Beiwert zur Ermittlung der Bemessungsspannung\n"_nad),
      std::string::npos);
  // The row for columns keeps its formula in national mode, unlike the one for beams. Without a
  // lower bound the description moves up to the line of the formula.
  EXPECT_NE(
      text.find(" 9.5.2(2)     AÎ\\s,minÎr = 0.100 NÎ\\EdÎr/fÎ\\ydÎr        Mindestbewehrung für Stützen [cm²]\n"_nad),
      std::string::npos);
  b->lambda_lim_mode = 2;
  // Just above the limit, so the line with the lower bound appears, although 0.00011 is shown as
  // 0.000 with three decimals. The formula line then ends early and the description stands on the
  // second line.
  b->As_min_column_lower = 0.00011;
  // The changes act on the active block, so the report has to be written again before they can be
  // seen.
  text = ec2_report();
  EXPECT_NE(
      text.find(
          " 5.8.3.1(1)   λÎ\\limÎr s. NA-DE                 Grenzwert der Schlankheit für Einzeldruckglieder\n"_nad),
      std::string::npos);
  EXPECT_NE(
      text.find(" 9.5.2(2)     AÎ\\s,minÎr = 0.100 NÎ\\EdÎr/fÎ\\ydÎr\n                     ≥ 0.000 AÎ\\cÎr             "
                "Mindestbewehrung für Stützen [cm²]\n"_nad),
      std::string::npos);
  // Constants of A_s,min of columns: the value with two decimals.
  b->As_min_column_mode = 1;
  // With mode 1 the constant takes the place of the formula: 4.5 is printed as 4.50.
  b->As_min_column = 4.5;
  b->As_min_column_lower = 0.0;
  EXPECT_NE(
      ec2_report().find(" 9.5.2(2)     AÎ\\s,minÎr = 4.50                 Mindestbewehrung für Stützen [cm²]\n"_nad),
      std::string::npos);
}

TEST_F(Ec2ReportTest, TorsionLinesFollowTheirOwnPositions) {
  // Positions 11 and 12 switch on the two torsion lines without the shear lines that stand above
  // them in the full table.
  register_application(words_with_ec2(ec2_flags({11, 12, 30})));
  // The second line has no chapter number. In the full table 11.6.1(2) stands on the shear line
  // above it, and it is not moved down when that line is missing.
  const std::string lines =
      " 6.3.2(4)     νÎ\\TÎr = 0.600(1 - fÎ\\ckÎr/250)       Festigkeitsabminderungsbeiwert für Torsion\n"
      "              νÎ\\lÎr = 0.500 ηÎ\\1Îr (1 - fÎ\\lckÎr/250)  Leichtbeton: Festigkeitsabminderungsbeiwert für Torsion\n"_nad;
  EXPECT_EQ(ec2_report(), title("EC-Standardparameter") + building_designation("EC-Standardparameter") + lines + kEnd);
}

TEST_F(Ec2ReportTest, RelevanceOfARegisteredApplicationWithoutFlagStrings) {
  register_application("");
  // Without presets every parameter shows.
  NAD_EC2_Relevance();
  // Covers all positions, including 30 and 31, so building and bridge rules are both on in this
  // case.
  for (int k = 0; k < NAD_EC2_RELEVANCE_POSITIONS; ++k) EXPECT_EQ(NAD_EC2_Report_Flags[k], 1) << k;
  // With presets: the fixed flags 0, 2 and 30, and the preset of the number.
  const NAD_EC2_APP_PRESET presets[] = {{7, "0000000100", 0}, {42, "0000001", 1}};
  // Only the entry with the number of the registered application counts. Here that is 42: its
  // string has the 1 at position 6, and its last field of 1 selects position 31 in place of 30.
  // The entry for 7 would set position 7, which has to stay 0.
  NAD_EC2_Set_App_Presets(presets, 2);
  NAD_EC2_Relevance();
  // The flags are joined into one string of digits, so a single comparison covers all 33 and a
  // failure shows the whole pattern.
  std::string got;
  for (int f : NAD_EC2_Report_Flags) got += static_cast<char>('0' + f);
  EXPECT_EQ(got, "101000100000000000000000000000010");  // 0, 2, 6; 31 in place of 30
  const NAD_EC2_APP_PRESET other[] = {{7, "0000000100", 0}};
  // This table has no entry for the application, so only the fixed flags 0, 2 and 30 remain.
  // Having presets without a match is thus not the same as having no presets, which shows
  // everything.
  NAD_EC2_Set_App_Presets(other, 1);
  NAD_EC2_Relevance();
  // Without this the new digits would be added to those of the first pattern.
  got.clear();
  for (int f : NAD_EC2_Report_Flags) got += static_cast<char>('0' + f);
  EXPECT_EQ(got, "101000000000000000000000000000100");
  // An application that is not registered sees everything.
  NAD_Choose_App(-1);
  // Presets are still set at this point, so the result shows that they have no effect on an
  // application that is not registered.
  NAD_EC2_Relevance();
  for (int k = 0; k < NAD_EC2_RELEVANCE_POSITIONS; ++k) EXPECT_EQ(NAD_EC2_Report_Flags[k], 1) << k;
}

TEST(NadEc2Names, EveryNameOfTheEditorsFindsADouble) {
  NAD_EC2_PARAM b;
  // Works on a local block filled with the defaults, so the test needs neither the fixture nor an
  // active annex.
  NAD_EC2_Defaults(&b);
  // Recommended values of EN 1992-1-1 that the places hold: gamma_C = gamma_S
  // = 1.0 in the serviceability limit state (2.4.2.4(2)), k = 1.5 of
  // 12.6.3(2), alpha_ct = 1.0 (3.1.6(2)P), gamma_F,fat = 1.0 (6.8.4(1)),
  // k1 = 1 of 8.2(2); exact values of the annex file.
  const struct {
    const char* name;
    double value;
  } cases[] = {{"gamma_c_sls", 1.0}, {"gamma_s_sls", 1.0},    {"k_p", 1.5},          {"alpha_ct", 1.0},
               {"gamma_F_fat", 1.0}, {"k1_bar_spacing", 1.0}, {"cot_theta_fz", 1.0}, {"cot_theta_fd", 1.2},
               {"alpha_cc", 1.0},    {"ndp_23_2", 10.78}};
  for (const auto& c : cases) {
    // Looks the field up by name and returns a pointer into the block passed in, so the value read
    // is the one that NAD_EC2_Defaults has just set.
    const double* v = NAD_EC2_Editor_Value(&b, c.name);
    // A fatal check, since the next line reads through the pointer. The name is added to the
    // message because the loop runs over many fields.
    ASSERT_NE(v, nullptr) << c.name;
    EXPECT_DOUBLE_EQ(*v, c.value) << c.name;
  }
  // The name is known, but its field is not a double, so no pointer to a value is given. The last
  // check finds the same name through NAD_EC2_Editor_Field, which also covers fields of other
  // types.
  EXPECT_EQ(NAD_EC2_Editor_Value(&b, "lambda_lim_mode"), nullptr);  // an int
  EXPECT_EQ(NAD_EC2_Editor_Value(&b, "no_such_value"), nullptr);
  EXPECT_NE(NAD_EC2_Editor_Field("lambda_lim_mode"), nullptr);
}
