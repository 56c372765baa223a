// EN 1990 report, compare and copy.
#include <gtest/gtest.h>

#include <string>

#include "nad_ec0_copy.h"
#include "nad_record.h"
#include "nad_report_fixture.h"
#include "nad_report_text.h"
#include "nad_reports.h"

using nadtest::NadReportTest;
using nadtest::pad;
using nadtest::written;

namespace {

// The width picks the tab stops, which lie at width + 1 and width + 7: 34 and 40 for 33, 38 and 44
// for 37. Counted from 0, these are the blanks before the two factors in a row of factor_row. A
// width other than 33 gets the stops of 37, so a third width needs its own branch. The heading
// must end with its own line break, as the tab line follows it directly.
std::string factor_head(const std::string& heading, int width) {
  return "#SHOWTABLE\n0 1 1\n" + heading + (width == 33 ? "1 0 -1 -1 2\n 34 40\n" : "1 0 -1 -1 2\n 38 44\n") + " " +
         pad("Einwirkungsart", width) + "  γÎ\\FsupÎr γÎ\\FinfÎr\n"_nad;
}

// A row of a factor table: label field, then both factors in fields of 5.
std::string factor_row(const std::string& label, int width, const char* sup, const char* inf) {
  // The factors come in as finished text such as " 1.35", so the expected rows do not depend on
  // the number formatting that is being tested.
  return " " + pad(label, width) + " " + sup + " " + inf + "\n";
}

// The _nad suffix on the last piece covers all adjacent literal pieces, because the language joins
// them before it applies the suffix. It turns each special character into one byte of the report's
// character set, so these texts can be compared byte by byte with the output.
const std::string kPersistent =
    " ÎHTeilsicherheitsfaktoren für Einwirkungen\n  der ständigen und vorübergehenden Bemessungssituation\n"_nad;
const std::string kAccidental =
    " ÎHTeilsicherheitsfaktoren für Einwirkungen\n  der außergewöhnlichen Bemessungssituation\n"_nad;
const std::string kSeismic = " ÎHTeilsicherheitsfaktoren für Einwirkungen\n  der Erdbebenbemessungssituation\n"_nad;
const std::string kServiceability =
    " ÎHTeilsicherheitsfaktoren für Einwirkungen\n  der Gebrauchstauglichkeits- und Ermüdungsnachweise\n"_nad;

// The title brings its own line break, and the annex name then stands on a second line after one
// blank.
std::string title_block(const std::string& title, const std::string& annex) {
  return "#SHOWTABLE\n1 1 0\n" + title + " " + annex + "\n0 0 -1 -1\n#END_OF_TEXT\n";
}

// The building part with the standard values of EN 1990 (Table A1.2(A) to
// A1.2(C), A1.3, Table A1.1) as the annex files of both shipped annexes
// hold them.
std::string building_part(const std::string& annex) {
  // Labels used in several tables are kept once. Those in plain ASCII need no _nad, since their
  // bytes stay the same.
  const std::string g = "ständige Lasten"_nad, q = "veränderliche Lasten"_nad,
                    fm = "Flüssigkeitsdruck/Maschinenlasten"_nad, z = "Zwang", p = "Vorspannung";
  // The layout marks between the tables belong to the compared text, so their order and their
  // numbers matter as much as the rows do.
  std::string t = "<flags 896><reserve 6.0>" + title_block(" Lastfaktoren (Hochbau) des nationalen Anhangs\n", annex) +
                  "<y 1 -0.5><store 4><margins 1 0.0 0.0>";
  t += factor_head(kPersistent, 33) + factor_row(g, 33, " 1.35", " 1.00") + factor_row(q, 33, " 1.50", " 0.00") +
       factor_row(fm, 33, " 1.35", " 0.00") + factor_row(z, 33, " 1.00", " 0.00") +
       factor_row(p, 33, " 1.00", " 1.00") + "#END_OF_TEXT\n";
  t += "<restore 4><margins 65537 9.5 0.0>";
  // Only this table and the seismic one have a sixth row, for the accidental or the seismic action
  // itself; the other two stop after prestress.
  t += factor_head(kAccidental, 33) + factor_row(g, 33, " 1.00", " 1.00") + factor_row(q, 33, " 1.00", " 0.00") +
       factor_row(fm, 33, " 1.00", " 0.00") + factor_row(z, 33, " 1.00", " 0.00") +
       factor_row(p, 33, " 1.00", " 1.00") + factor_row("außergewöhnliche Einwirkungen"_nad, 33, " 1.00", " 1.00") +
       "#END_OF_TEXT\n";
  t += "<y 4 0.0><margins 1 0.0 0.0><reserve 5.0><store 4>";
  t += factor_head(kSeismic, 33) + factor_row(g, 33, " 1.00", " 1.00") + factor_row(q, 33, " 1.00", " 0.00") +
       factor_row(fm, 33, " 1.00", " 0.00") + factor_row(z, 33, " 1.00", " 0.00") +
       factor_row(p, 33, " 1.00", " 1.00") + factor_row("Erdbeben", 33, " 1.00", " 1.00") + "#END_OF_TEXT\n";
  t += "<restore 4><margins 65537 9.5 0.0>";
  t += factor_head(kServiceability, 33) + factor_row(g, 33, " 1.00", " 1.00") + factor_row(q, 33, " 1.00", " 0.00") +
       factor_row(fm, 33, " 1.00", " 0.00") + factor_row(z, 33, " 1.00", " 0.00") +
       factor_row(p, 33, " 1.00", " 1.00") + "#END_OF_TEXT\n";
  t += "<y 4 0.0><margins 1 0.0 0.0><reserve 8.0>";
  t += "#SHOWTABLE\n0 1 1\n ÎHKombinationsbeiwerte\n"
       " Die Werte in der ψÎ\\2EÎr-Spalte sind die ψÎ\\2Îr-Werte für die Erdbebenbemessungssituation\n"
       "1 0 -1 -1 4\n 30 41 47 53\n"_nad;
  t += " " + pad("Einwirkung", 30) + " " + pad("Kategorie", 10) + "  ψÎ\\0Îr    ψÎ\\1Îr    ψÎ\\2Îr    ψÎ\\2EÎr \n"_nad;
  // The letters carry leading blanks where a single category is to stand in the middle of the
  // field: "  E " lines up under "A, B". An empty letter still fills its five bytes, so the
  // factors keep their columns.
  struct Psi {
    std::string label, letter;
    const char* values;
  };
  const Psi rows[] = {
      {"Wohn-, Büroräume"_nad, "A, B", " 0.70  0.50  0.30  0.30"},
      {"Versammlungs-, Verkaufsräume"_nad, "C, D", " 0.70  0.70  0.60  0.60"},
      {"Lagerräume"_nad, "  E ", " 1.00  0.90  0.80  0.80"},
      {"Fahrzeuge bis 30 kN", "  F ", " 0.70  0.70  0.60  0.60"},
      {"Fahrzeuge bis 160 kN", "  G ", " 0.70  0.50  0.30  0.30"},
      {"Dächer"_nad, "  H ", " 0.00  0.00  0.00  0.00"},
      {"Schnee/Eis bis 1000 m ü.NN"_nad, "", " 0.50  0.20  0.00  0.50"},
      {"Schnee/Eis über 1000 m ü.NN"_nad, "", " 0.70  0.50  0.20  0.50"},
      {"Wind", "", " 0.60  0.20  0.00  0.00"},
      {"Temperatur", "", " 0.60  0.50  0.00  0.00"},
      {"Baugrundsetzungen", "", " 1.00  1.00  1.00  1.00"},
      {"sonstige Einwirkungen", "", " 0.80  0.70  0.50  0.50"},
  };
  // The values begin at column 42, counted from 0 (1 + 30 + 3 + 5 + 3), which puts the tab stops
  // 41, 47 and 53 of the table head just before the first three factors.
  for (const Psi& r : rows) t += " " + pad(r.label, 30) + "   " + pad(r.letter, 5) + "   " + r.values + "\n";
  t += "#END_OF_TEXT\n";
  t += "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n"
       " ÎHAnmerkung:Îr Flüssigkeitsdruck/Maschinenlasten, Zwang sowie Baugrundsetzungen, sonstige Einwirkungen\n"
       "            sind nicht Teil der EN 1990 (Eurocode).\n#END_OF_TEXT\n<reset max margin>"_nad;
  return t;
}

// The tab lines are passed in whole and must fit the width. For 33 they are 34, 40 and 46, for 34
// they are 35, 41 and 47: always width + 1, then steps of 6 for a factor of five bytes and one
// blank.
std::string psi_head(const std::string& title, const char* tabs, int width) {
  return "#SHOWTABLE\n0 1 0\n" + title + tabs + " " + pad("Einwirkung", width) +
         "   ψÎ\\0Îr    ψÎ\\1Îr    ψÎ\\2Îr \n"_nad;
}

// The bridge part with the standard values of EN 1990 Annex A2 (Tables
// A2.1 to A2.4) of both shipped annexes.
std::string bridge_part(const std::string& annex, bool registered) {
  std::string t = "<flags 896><reserve 6.0>";
  // This opening block belongs to the bridge part alone; the building part has none, even when an
  // application is registered.
  if (registered) t += "#SHOWTABLE\n1 0 0\n Nationale Anhänge zu den Eurocodes\n0 0 -1 -1\n#END_OF_TEXT\n"_nad;
  t += title_block(" Lastfaktoren (Brückenbau) des nationalen Anhangs\n"_nad, annex) +
       "<y 1 -0.5><store 4><margins 1 0.0 0.0>";
  const std::string labels[12] = {"ständige Lasten"_nad,
                                  "Vorspannung linear",
                                  "Vorspannung nichtlinear",
                                  "Vorspannung lokal",
                                  "Setzung linear",
                                  "Setzung nichtlinear",
                                  "Straßenverkehr"_nad,
                                  "Fußgängerverkehr"_nad,
                                  "Schienenverkehr Lastgruppe 11 bis 31",
                                  "Schienenverkehr Lastgr. 16, 17, SW/2",
                                  "veränderliche Lasten"_nad,
                                  "Temperatur"};
  // Rows follow the order of the labels, each with the sup and then the inf factor. This table
  // serves the persistent situation only, while the next one serves the other three situations,
  // whose bridge factors are the same.
  const char* persistent[12][2] = {{" 1.35", " 1.00"}, {" 1.00", " 1.00"}, {" 1.00", " 1.00"}, {" 1.20", " 1.00"},
                                   {" 1.20", " 0.00"}, {" 1.35", " 0.00"}, {" 1.50", " 0.00"}, {" 1.50", " 0.00"},
                                   {" 1.45", " 0.00"}, {" 1.20", " 0.00"}, {" 1.50", " 0.00"}, {" 1.50", " 0.00"}};
  const char* other[12][2] = {{" 1.00", " 1.00"}, {" 1.00", " 1.00"}, {" 1.00", " 1.00"}, {" 1.00", " 1.00"},
                              {" 1.00", " 0.00"}, {" 1.00", " 0.00"}, {" 1.00", " 0.00"}, {" 1.00", " 0.00"},
                              {" 1.00", " 0.00"}, {" 1.00", " 0.00"}, {" 1.00", " 0.00"}, {" 1.00", " 0.00"}};
  const std::string* headings[4] = {&kPersistent, &kAccidental, &kSeismic, &kServiceability};
  // The tables form two pairs. The first of a pair comes after a store mark and the second begins
  // with the matching restore: table 0 uses the store written with the title, table 2 writes its
  // own.
  for (int s = 0; s < 4; ++s) {
    if (s == 1 || s == 3) t += "<restore 4><margins 65537 9.0 0.0>";
    if (s == 2) t += "<y 4 0.0><margins 1 0.0 0.0><reserve 5.0><store 4>";
    t += factor_head(*headings[s], 37);
    // Each of the four tables has the same twelve rows. Unlike in the building part, no row for
    // the accidental or seismic action is added, even though the block holds such a factor.
    for (int a = 0; a < 12; ++a)
      t += factor_row(labels[a], 37, (s == 0 ? persistent : other)[a][0], (s == 0 ? persistent : other)[a][1]);
    t += "#END_OF_TEXT\n";
  }
  t += "<y 4 0.0><margins 1 0.0 0.0><store 4><reserve 11.0>";

  // A null in values marks a line that carries a label and no factors; only the railway table uses
  // it.
  struct Row {
    std::string label;
    const char* values;
  };
  const Row road[] = {
      {"gr1a Doppelachse", " 0.75  0.75  0.00"},
      {"gr1a Gleichmäßig verteilte Last"_nad, " 0.40  0.40  0.00"},
      {"gr1a Geh- und Radwegbelastung", " 0.40  0.40  0.00"},
      {"gr1b (Einzelachse)", " 0.00  0.75  0.00"},
      {"gr2 (Horizontalkräfte"_nad, " 0.00  0.00  0.00"},
      {"gr3 (Gehwegbelastung)", " 0.00  0.40  0.00"},
      {"gr4 (LM4 - Menschengedränge)"_nad, " 0.00  0.00  0.00"},
      {"gr5 (LM5 - Spezialfahrzeuge)", " 0.00  0.00  0.00"},
      {"Wind ständige Bemessungssituation"_nad, " 0.60  0.20  0.00"},
      {"Temperatur", " 0.80  0.00  0.00"},
      {"Baugrundsetzungen", " 1.00  0.00  0.00"},
      {"Temperaturlasten", " 0.60  0.60  0.50"},
      {"Schneelasten (Bauzeit)", " 0.80  0.00  0.00"},
      {"Lasten aus Bauausführung"_nad, " 1.00  0.00  1.00"},
  };
  t += psi_head(" ÎHKombinationsbeiwerte Straßenbrücken\n"_nad, "1 0 -1 -1 3\n 34 40 46\n", 33);
  for (const Row& r : road) t += " " + pad(r.label, 33) + " " + r.values + "\n";
  t += "#END_OF_TEXT\n";
  // The labels carry two escapes of two bytes each: a field of 37 bytes.
  const Row foot[] = {
      {"gr1Î\\ Îr"_nad, " 0.40  0.40  0.00"}, {"QÎ\\fwkÎr"_nad, " 0.00  0.00  0.00"},
      {"gr2Î\\ Îr"_nad, " 0.00  0.00  0.00"}, {"FÎ\\wkÎr"_nad, " 0.30  0.20  0.00"},
      {"TÎ\\kÎr"_nad, " 0.60  0.60  0.50"},   {"QÎ\\Sn,kÎr"_nad, " 0.80  0.00  0.00"},
      {"QÎ\\cÎr"_nad, " 1.00  0.00  1.00"},
  };
  // The word in the column head holds no escapes and is padded to 33 bytes, while the rows below
  // need 33 + 4 = 37 to reach the same visible width.
  t += psi_head(" ÎHKombinationsbeiwerte Fußgängerbrücken\n"_nad, "1 0 -1 -1 3\n 34 40 46\n", 33);
  for (const Row& r : foot) t += " " + pad(r.label, 37) + " " + r.values + "\n";
  t += "#END_OF_TEXT\n";

  t += "<restore 4><margins 65537 9.0 0.0><reserve 12.0>";
  t += psi_head(" ÎHKombinationsbeiwerte Eisenbahnbrücken\n"_nad, "1 0 -1 -1 3\n 35 41 47\n", 34);
  // An "a" stands in place of the second factor where it depends on the number of loaded tracks;
  // the note below the table lists its values. A label too long for one line goes on in the next
  // row, which then has null values.
  const Row rail[] = {
      {"LM 71", " 0.80   a    0.00"},
      {"SW/0", " 0.80   a    0.00"},
      {"SW/2", " 0.00  1.00  0.00"},
      {"Unbeladener Zug", " 1.00  0.00  0.00"},
      {"HSLM", " 1.00  1.00  0.00"},
      {"Seitenstoä"_nad, " 1.00  0.80  0.00"},
      {"Lasten auf Dienstwege", " 0.80  0.50  0.00"},
      {"Betriebslastenzug", " 1.00  1.00  0.00"},
      {"Horizontaler Erddruck infolge", " 0.80   a    0.00"},
      {"Überschreitung der Verkehrslasten"_nad, nullptr},
      {"Aerodynamische Einwirkungen", " 0.80  0.50  0.00"},
      {"gr11 (LM 71 + SW/0)", " 0.80  0.80  0.00"},
      {"gr12 (LM 71 + SW/0)", " 0.80  0.80  0.00"},
      {"gr13 (Bremsen/Anfahren)", " 0.80  0.80  0.00"},
      {"gr14 (Zentrifugalkraft/Seitenstoß)"_nad, " 0.80  0.80  0.00"},
      {"gr15 (unbeladener Zug)", " 0.80  0.80  0.00"},
      {"gr16 (SW/2)", " 0.80  0.80  0.00"},
      {"gr17 (SW/2)", " 0.80  0.80  0.00"},
      {"gr21 (LM 71 +SW/0)", " 0.80  0.70  0.00"},
      {"gr22 (LM 71 +SW/0)", " 0.80  0.70  0.00"},
      {"gr23 (Bremsen/Anfahren)", " 0.80  0.70  0.00"},
      {"gr24 (Zentrifugalkraft/Seitenstoß)"_nad, " 0.80  0.70  0.00"},
      {"gr26 (SW/2)", " 0.80  0.70  0.00"},
      {"gr27 (SW/2)", " 0.80  0.70  0.00"},
      {"gr31 (LM 71 +SW/0)", " 0.80  0.60  0.00"},
      {"Aerodynamische Einwirkungen", " 0.80  0.50  0.00"},
      {"Allgemeine Lasten aus", " 0.80  0.50  0.00"},
      {"Instandhaltung für Dienstgehwege"_nad, nullptr},
  };
  // Rows without factors are still padded, so trailing blanks are part of the expected text: a
  // label of 33 bytes is followed by one blank before the line break.
  for (const Row& r : rail) t += " " + (r.values ? pad(r.label, 34) + " " + r.values : pad(r.label, 34)) + "\n";
  // The escapes of the last five labels widen their fields to 38 and 40 bytes.
  t += " " + pad("FÎ\\wkÎr   "_nad, 38) + "  0.75  0.50  0.00\n";
  // This label holds three escapes of two bytes, so its field is 34 + 6 = 40 bytes; the other four
  // hold two escapes and take 34 + 4 = 38.
  t += " " + pad("FÎ\\WÎ/**   Îr"_nad, 40) + "  1.00  0.00  0.00\n";
  t += " " + pad("TÎ\\kÎr   "_nad, 38) + "  0.60  0.60  0.50\n";
  t += " " + pad("QÎ\\Sn,kÎr (Bauausführung)   "_nad, 38) + "  0.80  0.00  0.00\n";
  t += " " + pad("QÎ\\cÎr   "_nad, 38) + "  1.00  0.00  1.00\n";
  t += "#END_OF_TEXT\n";
  // The three values of the note come from railway_a, the 0.60 on its third line from
  // railway_a[2], as the test with changed factors shows.
  t += "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n"
       " ÎHa Îr 0.80 wenn nur 1 Gleis belastet wird\n"
       "    0.70 wenn 2 Gleise gleichzeitg belastet werden\n"
       "    0.60 wenn 3 oder mehrere Gleise gleichzeitig\n"
       "    belastet werden\n#END_OF_TEXT\n<margins 1 0.0 0.0><reset max margin>"_nad;
  return t;
}

std::string ec0_report() {
  return written([](FILE* s) { NAD_EC0_Report(s); });
}

// Where two texts first differ, for a readable failure.
std::string first_difference(const std::string& a, const std::string& b) {
  // If one text is the beginning of the other, the index stops at the shorter length. substr
  // accepts a start equal to the size and gives an empty string, so the message then shows where
  // the text ends. For "abc" and "abd" it reports byte 2 with "c" and "d".
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  return "at byte " + std::to_string(i) + ":\n got: " + a.substr(i, 80) + "\nwant: " + b.substr(i, 80);
}

}  // namespace

// Both shipped annexes carry the standard EN 1990 values; the reports differ
// only in the annex named in the titles.
TEST_F(NadReportTest, Ec0ReportOfBothShippedAnnexes) {
  for (const char* annex : {"EC-Standardparameter", "Deutschland"}) {
    Set_NAD_Activ(annex);
    // No application is registered in this test, so the bridge part is expected without its
    // opening block.
    const std::string expected = building_part(annex) + bridge_part(annex, false);
    const std::string text = ec0_report();
    EXPECT_EQ(text, expected) << annex << " " << first_difference(text, expected);
  }
}

TEST_F(NadReportTest, Ec0ReportFollowsTheRelevanceOfBuildingsAndBridges) {
  Set_NAD_Activ("Deutschland");
  const std::string buildings = building_part("Deutschland");
  // Registered with every part (no flag strings): the bridge part opens with
  // the line on the national annexes.
  register_application("");
  EXPECT_EQ(ec0_report(), buildings + bridge_part("Deutschland", true));
  // EN 1990 string "01": bridges only; "10": buildings only; "00": nothing.
  register_application("01 0 0 0 0 0 0 0 0 0");
  // Dropping the building part leaves the bridge part unchanged, with its own title and opening
  // block.
  EXPECT_EQ(ec0_report(), bridge_part("Deutschland", true));
  register_application("10 0 0 0 0 0 0 0 0 0");
  EXPECT_EQ(ec0_report(), buildings);
  register_application("00 0 0 0 0 0 0 0 0 0");
  EXPECT_EQ(ec0_report(), "");
  EXPECT_EQ(written([](FILE*) { NAD_EC0_Report(nullptr); }), "");
}

TEST_F(NadReportTest, Ec0ReportPrintsTheFactorsOfTheActiveBlock) {
  Set_NAD_Activ("Deutschland");
  NAD_EC0_PARAM* b = Get_NAD_EC0();
  // The pointer leads to the active block itself, not to a copy. The old values are therefore kept
  // here and put back right after the report is taken, before any check can fail.
  const NAD_EC0_PARAM kept = *b;
  b->building_factors[0][1][0] = 1.45;  // gamma_Q,sup
  b->railway_bridge_psi[0][1] = 0.33;   // not printed: "a" stands there
  b->railway_a[2] = 0.55;
  b->bridge_factors[1][13][0] = 7.0;  // accidental action of bridges: edited, not printed
  const std::string text = ec0_report();
  *b = kept;
  // Index [0][1][0] is the first table, second row, sup column. Two blanks stand before 1.45: one
  // separates the fields, the other fills the factor to five bytes.
  EXPECT_NE(text.find(" " + pad("veränderliche Lasten"_nad, 33) + "  1.45  0.00\n"), std::string::npos);
  // This check and the next work because neither number occurs among the standard values of the
  // report.
  EXPECT_EQ(text.find("0.33"), std::string::npos);
  EXPECT_EQ(text.find("7.00"), std::string::npos);
  EXPECT_NE(text.find("    0.55 wenn 3 oder mehrere Gleise gleichzeitig\n"), std::string::npos);
}

TEST(NadEc0Copy, CompareWithinATenThousandthAndCopyKeepsTheLeadingInt) {
  NAD_EC0_PARAM a, b;
  NAD_EC0_Defaults(&a);
  NAD_EC0_Defaults(&b);
  b.version = 5;
  EXPECT_EQ(NAD_EC0_Differs(&a, &b), 0);  // the leading int alone
  b.railway_a[2] += 0.0002;
  EXPECT_EQ(NAD_EC0_Differs(&a, &b), 1);
  // Set afresh from a, so the earlier step of 0.0002 is gone and only 0.00005 remains, which is
  // below the limit of 0.0001.
  b.railway_a[2] = a.railway_a[2] + 0.00005;
  EXPECT_EQ(NAD_EC0_Differs(&a, &b), 0);
  // A value that is too small counts as much as one that is too large: the limit applies to the
  // size of the difference.
  b.building_factors[0][0][0] -= 0.0002;  // first factor of the block
  EXPECT_EQ(NAD_EC0_Differs(&a, &b), 1);
  // One missing block counts as a difference, two missing blocks as equal.
  EXPECT_EQ(NAD_EC0_Differs(&a, nullptr), 1);
  EXPECT_EQ(NAD_EC0_Differs(nullptr, nullptr), 0);

  b.footbridge_psi[3][1] = 0.9;
  // At this point b also differs in a building factor and slightly in railway_a, so the comparison
  // after the copy covers more than the one value set above.
  NAD_EC0_Copy(&a, &b);
  // The version of a stays 0 although b holds 5: the copy leaves out the same int that the
  // comparison ignores.
  EXPECT_EQ(a.version, 0);
  EXPECT_EQ(a.footbridge_psi[3][1], 0.9);
  EXPECT_EQ(NAD_EC0_Differs(&a, &b), 0);
  // A null on either side makes the copy do nothing, so the 0.9 must still be there afterwards.
  NAD_EC0_Copy(&a, nullptr);
  NAD_EC0_Copy(nullptr, &b);
  EXPECT_EQ(a.footbridge_psi[3][1], 0.9);
}

TEST(NadReportText, PrintListBytes) {
  // The character Î becomes the byte CE that opens each escape, while the ASCII characters of the
  // escape pass through unchanged.
  EXPECT_STREQ("γÎ\\M0Îr"_nad, "\xC0\xCE\\M0\xCEr");
  // Fifteen characters of two bytes each in UTF-8 become fifteen single bytes. The field widths in
  // the report tests count on this.
  EXPECT_STREQ("ψθβχεηλμνρσωταΔ"_nad, "\xB8\xB0\xBB\xBC\xBE\xC1\xC5\xC6\xC7\xCB\xCC\xD0\xD6\xE0\xA3");
  // The expected literal is split after \x81 because a hex escape takes in every hex digit that
  // follows, and the c of "cken" is one. After \xE1 and \x84 no split is needed, as g and n are
  // not hex digits.
  EXPECT_STREQ("Fußgängerbrücken cm² ≥"_nad,
               "Fu\xE1g\x84ngerbr\x81"
               "cken cm\xFD \xF2");
}
