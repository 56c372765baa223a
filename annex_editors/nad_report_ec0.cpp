// EN 1990 report: the partial factors of actions (EN 1990 A1.3, A2.4) and the
// combination factors psi (EN 1990 table A1.1, A2.1 to A2.3) of the active
// annex, for buildings and for bridges, each where the running application
// needs them.
#include "nad_ec0.h"
#include "nad_hooks.h"
#include "nad_record.h"
#include "nad_registry.h"
#include "nad_report_frame.h"
#include "nad_report_text.h"
#include "nad_reports.h"

namespace {

// Relevance positions of EN 1990 (part index 0).
constexpr int kBuildings = 0;
// The two positions are asked separately in NAD_EC0_Report, so a report can hold the building
// part, the bridge part, both in that order, or no table at all.
constexpr int kBridges = 1;

// Margin mode of the right-hand table of a pair.
constexpr int kRightTable = 0x10001;

// The index is the design situation and has to stay in step with building_factors, bridge_factors
// and kBuildingRows. Each heading ends its own lines, because factor_table writes the column line
// directly behind it.
const char* const kSituationHeadings[NAD_EC0_SITUATIONS] = {
    " ÎHTeilsicherheitsfaktoren für Einwirkungen\n  der ständigen und vorübergehenden Bemessungssituation\n"_nad,
    " ÎHTeilsicherheitsfaktoren für Einwirkungen\n  der außergewöhnlichen Bemessungssituation\n"_nad,
    " ÎHTeilsicherheitsfaktoren für Einwirkungen\n  der Erdbebenbemessungssituation\n"_nad,
    " ÎHTeilsicherheitsfaktoren für Einwirkungen\n  der Gebrauchstauglichkeits- und Ermüdungsnachweise\n"_nad,
};

// The position of a label is also the row of its factors in building_factors[s]. Position 5 is
// printed in situation 1 alone and position 6 in situation 2 alone, as kBuildingRows selects them.
const char* const kBuildingActions[NAD_EC0_BUILDING_ACTIONS] = {
    "ständige Lasten"_nad,
    "veränderliche Lasten"_nad,
    "Flüssigkeitsdruck/Maschinenlasten"_nad,
    "Zwang",
    "Vorspannung",
    "außergewöhnliche Einwirkungen"_nad,
    "Erdbeben",
};

// Actions printed per situation of buildings (-1 ends a list).
const int kBuildingRows[NAD_EC0_SITUATIONS][7] = {
    {0, 1, 2, 3, 4, -1},
    {0, 1, 2, 3, 4, 5, -1},
    {0, 1, 2, 3, 4, 6, -1},
    {0, 1, 2, 3, 4, -1},
};

// Both members are printed with %s, so an action without a category letter holds an empty string,
// not a null pointer.
struct Category {
  const char* label;
  const char* letter;
};
// Row c names the values of building_psi[c], so the order is fixed by the parameter block. If
// NAD_EC0_CATEGORIES grew without a new row here, the members of the missing row would be null
// pointers.
const Category kCategories[NAD_EC0_CATEGORIES] = {
    {"Wohn-, Büroräume"_nad, "A, B"},
    {"Versammlungs-, Verkaufsräume"_nad, "C, D"},
    {"Lagerräume"_nad, "  E "},
    {"Fahrzeuge bis 30 kN", "  F "},
    {"Fahrzeuge bis 160 kN", "  G "},
    {"Dächer"_nad, "  H "},
    {"Schnee/Eis bis 1000 m ü.NN"_nad, ""},
    {"Schnee/Eis über 1000 m ü.NN"_nad, ""},
    {"Wind", ""},
    {"Temperatur", ""},
    {"Baugrundsetzungen", ""},
    {"sonstige Einwirkungen", ""},
};

// Bridge actions 0 to 12 (11 is not used; 13 and 14 are edited on the sheet
// only and not printed).
const char* const kBridgeActions[13] = {
    "ständige Lasten"_nad,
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
    "",
    "Temperatur",
};
// The list has no -1 at its end; bridges() derives the count of 12 from the array size and
// factor_table stops there.
const int kBridgeRows[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12};

// The index is the row in road_bridge_psi. None of these labels holds an escape, so a field of 33
// bytes also prints 33 characters.
const char* const kRoadActions[NAD_EC0_ROAD_ACTIONS] = {
    "gr1a Doppelachse",
    "gr1a Gleichmäßig verteilte Last"_nad,
    "gr1a Geh- und Radwegbelastung",
    "gr1b (Einzelachse)",
    "gr2 (Horizontalkräfte"_nad,
    "gr3 (Gehwegbelastung)",
    "gr4 (LM4 - Menschengedränge)"_nad,
    "gr5 (LM5 - Spezialfahrzeuge)",
    "Wind ständige Bemessungssituation"_nad,
    "Temperatur",
    "Baugrundsetzungen",
    "Temperaturlasten",
    "Schneelasten (Bauzeit)",
    "Lasten aus Bauausführung"_nad,
};

// Each label holds two escapes of two bytes: the field of 37 bytes prints 33
// characters.
const char* const kFootActions[NAD_EC0_FOOT_ACTIONS] = {
    "gr1Î\\ Îr"_nad, "QÎ\\fwkÎr"_nad, "gr2Î\\ Îr"_nad, "FÎ\\wkÎr"_nad, "TÎ\\kÎr"_nad, "QÎ\\Sn,kÎr"_nad, "QÎ\\cÎr"_nad,
};

// The index is the row in railway_bridge_psi, and bridges() handles some positions by number: 0, 1
// and 8 print the letter a, 8 and 25 continue on a second line, and 26 onwards hold escapes.
// Inserting or moving a label means adjusting those numbers too.
const char* const kRailActions[NAD_EC0_RAIL_ACTIONS] = {
    "LM 71",
    "SW/0",
    "SW/2",
    "Unbeladener Zug",
    "HSLM",
    "Seitenstoä"_nad,
    "Lasten auf Dienstwege",
    "Betriebslastenzug",
    "Horizontaler Erddruck infolge",
    "Aerodynamische Einwirkungen",
    "gr11 (LM 71 + SW/0)",
    "gr12 (LM 71 + SW/0)",
    "gr13 (Bremsen/Anfahren)",
    "gr14 (Zentrifugalkraft/Seitenstoß)"_nad,
    "gr15 (unbeladener Zug)",
    "gr16 (SW/2)",
    "gr17 (SW/2)",
    "gr21 (LM 71 +SW/0)",
    "gr22 (LM 71 +SW/0)",
    "gr23 (Bremsen/Anfahren)",
    "gr24 (Zentrifugalkraft/Seitenstoß)"_nad,
    "gr26 (SW/2)",
    "gr27 (SW/2)",
    "gr31 (LM 71 +SW/0)",
    "Aerodynamische Einwirkungen",
    "Allgemeine Lasten aus",
    "FÎ\\wkÎr   "_nad,
    "FÎ\\WÎ/**   Îr"_nad,
    "TÎ\\kÎr   "_nad,
    "QÎ\\Sn,kÎr (Bauausführung)   "_nad,
    "QÎ\\cÎr   "_nad,
};

// One table of partial factors: heading, column line, head, one row per
// action (label, gamma_sup, gamma_inf). `width` is the label field.
template <std::size_t A>
void factor_table(NadReport& r, const char* heading, int width, const char* const* labels,
                  const double (&factors)[A][2], const int* rows, int count) {
  r.text("#SHOWTABLE\n0 1 1\n");
  r.text(heading);
  // The column positions are the blanks before the two numbers: one leading blank plus a label of
  // 33 puts them at 34 and, after a number of 5 and its blank, at 40. A width of 37 moves both by
  // 4. A further width would need its own line here.
  if (width == 33)
    r.text("1 0 -1 -1 2\n 34 40\n");
  else
    r.text("1 0 -1 -1 2\n 38 44\n");
  r.put(" %-*s  γÎ\\FsupÎr γÎ\\FinfÎr\n"_nad, width, "Einwirkungsart");
  // Building lists end at -1; without it the zeros that fill the rest of a row would print action
  // 0 again. The count is tested first, so a list without an end mark is not read past its end.
  for (int i = 0; i < count && rows[i] >= 0; ++i) {
    const int a = rows[i];
    r.put(" %-*s %5.2lf %5.2lf\n", width, labels[a], factors[a][0], factors[a][1]);
  }
  r.text("#END_OF_TEXT\n");
}

// Returns to the height stored under 4 before the left table was written, then moves the left
// margin, so the next table starts beside it. The caller must have stored that height first.
void right_hand_table(FILE* f, float left) {
  NAD_OLI_restoreYPosition(f, 4);
  NAD_OLI_setMarginsCM(f, kRightTable, left, 0.0f);
}

// Below the longer of the two tables of a pair, full width again.
void below_pair(FILE* f) {
  NAD_OLI_setYPositionCM(f, 4, 0.0f);
  NAD_OLI_setMarginsCM(f, 1, 0.0f, 0.0f);
}

void buildings(NadReport& r, const NAD_EC0_PARAM* b) {
  FILE* f = r.stream;
  NAD_OLI_setFlags(f, 896);
  NAD_OLI_reserveSpaceCM(f, 6.0f);
  NAD_Report_Title_Block(r, " Lastfaktoren (Hochbau) des nationalen Anhangs\n");
  NAD_OLI_setYPositionCM(f, 1, -0.5f);
  NAD_OLI_storeYPosition(f, 4);
  NAD_OLI_setMarginsCM(f, 1, 0.0f, 0.0f);
  for (int s = 0; s < NAD_EC0_SITUATIONS; ++s) {
    if (s == 1 || s == 3) right_hand_table(f, 9.5f);
    if (s == 2) {
      below_pair(f);
      // Space for the second pair is reserved before the height is stored, so the stored height
      // already reflects the reservation. It replaces that of the first pair, which is finished
      // here.
      NAD_OLI_reserveSpaceCM(f, 5.0f);
      NAD_OLI_storeYPosition(f, 4);
    }
    // The width of 33 is just filled by the longest building label,
    // "Flüssigkeitsdruck/Maschinenlasten".
    factor_table(r, kSituationHeadings[s], 33, kBuildingActions, b->building_factors[s], kBuildingRows[s], 7);
  }
  below_pair(f);
  NAD_OLI_reserveSpaceCM(f, 8.0f);

  r.text("#SHOWTABLE\n0 1 1\n");
  r.text(" ÎHKombinationsbeiwerte\n"_nad);
  r.text(" Die Werte in der ψÎ\\2EÎr-Spalte sind die ψÎ\\2Îr-Werte für die Erdbebenbemessungssituation\n"_nad);
  r.text("1 0 -1 -1 4\n 30 41 47 53\n");
  r.put(" %-30s %-10s  ψÎ\\0Îr    ψÎ\\1Îr    ψÎ\\2Îr    ψÎ\\2EÎr \n"_nad, "Einwirkung", "Kategorie");
  for (int c = 0; c < NAD_EC0_CATEGORIES; ++c) {
    const double* psi = b->building_psi[c];
    r.put(" %-30s   %-5s   %5.2lf %5.2lf %5.2lf %5.2lf\n", kCategories[c].label, kCategories[c].letter, psi[0], psi[1],
          psi[2], psi[3]);
  }
  r.text("#END_OF_TEXT\n");

  r.text("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
  r.text(
      " ÎHAnmerkung:Îr Flüssigkeitsdruck/Maschinenlasten, Zwang sowie Baugrundsetzungen, sonstige Einwirkungen\n"_nad);
  r.text("            sind nicht Teil der EN 1990 (Eurocode).\n");
  r.text("#END_OF_TEXT\n");
  NAD_OLI_resetMaxMargin(f);
}

// The width counts bytes, so a label with escapes needs 2 more for each of them, or its numbers
// slip to the left of the column.
void psi_row(NadReport& r, int width, const char* label, const double* psi) {
  r.put(" %-*s %5.2lf %5.2lf %5.2lf\n", width, label, psi[0], psi[1], psi[2]);
}

void bridges(NadReport& r, const NAD_EC0_PARAM* b) {
  FILE* f = r.stream;
  NAD_OLI_setFlags(f, 896);
  NAD_OLI_reserveSpaceCM(f, 6.0f);
  // The building part has no such heading; here it precedes the title block unless
  // nad_app_unregistered is set.
  if (!nad_app_unregistered) {
    r.text("#SHOWTABLE\n1 0 0\n");
    r.text(" Nationale Anhänge zu den Eurocodes\n"_nad);
    r.text("0 0 -1 -1\n");
    r.text("#END_OF_TEXT\n");
  }
  NAD_Report_Title_Block(r, " Lastfaktoren (Brückenbau) des nationalen Anhangs\n"_nad);
  NAD_OLI_setYPositionCM(f, 1, -0.5f);
  NAD_OLI_storeYPosition(f, 4);
  NAD_OLI_setMarginsCM(f, 1, 0.0f, 0.0f);
  const int rows = static_cast<int>(sizeof(kBridgeRows) / sizeof(kBridgeRows[0]));
  for (int s = 0; s < NAD_EC0_SITUATIONS; ++s) {
    if (s == 1 || s == 3) right_hand_table(f, 9.0f);
    if (s == 2) {
      below_pair(f);
      NAD_OLI_reserveSpaceCM(f, 5.0f);
      NAD_OLI_storeYPosition(f, 4);
    }
    // Bridge labels reach 36 characters, as in "Schienenverkehr Lastgruppe 11 bis 31", hence the
    // wider field of 37.
    factor_table(r, kSituationHeadings[s], 37, kBridgeActions, b->bridge_factors[s], kBridgeRows, rows);
  }
  below_pair(f);
  NAD_OLI_storeYPosition(f, 4);
  NAD_OLI_reserveSpaceCM(f, 11.0f);

  // Road bridges, and footbridges below them.
  r.text("#SHOWTABLE\n0 1 0\n");
  r.text(" ÎHKombinationsbeiwerte Straßenbrücken\n"_nad);
  r.text("1 0 -1 -1 3\n 34 40 46\n");
  r.put(" %-33s   ψÎ\\0Îr    ψÎ\\1Îr    ψÎ\\2Îr \n"_nad, "Einwirkung");
  for (int a = 0; a < NAD_EC0_ROAD_ACTIONS; ++a) psi_row(r, 33, kRoadActions[a], b->road_bridge_psi[a]);
  r.text("#END_OF_TEXT\n");
  r.text("#SHOWTABLE\n0 1 0\n");
  r.text(" ÎHKombinationsbeiwerte Fußgängerbrücken\n"_nad);
  r.text("1 0 -1 -1 3\n 34 40 46\n");
  r.put(" %-33s   ψÎ\\0Îr    ψÎ\\1Îr    ψÎ\\2Îr \n"_nad, "Einwirkung");
  for (int a = 0; a < NAD_EC0_FOOT_ACTIONS; ++a) psi_row(r, 37, kFootActions[a], b->footbridge_psi[a]);
  r.text("#END_OF_TEXT\n");

  // Railway bridges beside them.
  right_hand_table(f, 9.0f);
  NAD_OLI_reserveSpaceCM(f, 12.0f);
  r.text("#SHOWTABLE\n0 1 0\n");
  r.text(" ÎHKombinationsbeiwerte Eisenbahnbrücken\n"_nad);
  r.text("1 0 -1 -1 3\n 35 41 47\n");
  r.put(" %-34s   ψÎ\\0Îr    ψÎ\\1Îr    ψÎ\\2Îr \n"_nad, "Einwirkung");
  for (int a = 0; a < NAD_EC0_RAIL_ACTIONS; ++a) {
    const double* psi = b->railway_bridge_psi[a];
    // The letter with its blanks takes 7 characters, as much as a blank, a number of 5 and a
    // blank, so psi2 stays in its column. The stored psi1 of these rows is not printed.
    if (a == 0 || a == 1 || a == 8) {
      // psi1 of these actions is the factor a of the note below the table.
      r.put(" %-34s %5.2lf   a   %5.2lf\n", kRailActions[a], psi[0], psi[2]);
    } else if (a == 27) {
      // This label has three escapes of two bytes: 34 + 6 = 40. The other labels from 26 onwards
      // have two, which gives 38.
      psi_row(r, 40, kRailActions[a], psi);
    } else {
      psi_row(r, a >= 26 ? 38 : 34, kRailActions[a], psi);
    }
    // The label of this action runs over two lines; its numbers stand on the first, and the second
    // holds text alone.
    if (a == 8) r.put(" %-34s\n", "Überschreitung der Verkehrslasten"_nad);
    if (a == 25) r.put(" %-34s\n", "Instandhaltung für Dienstgehwege"_nad);
  }
  r.text("#END_OF_TEXT\n");

  r.text("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
  r.put(" ÎHa Îr %4.2lf wenn nur 1 Gleis belastet wird\n"_nad, b->railway_a[0]);
  r.put("    %4.2lf wenn 2 Gleise gleichzeitg belastet werden\n", b->railway_a[1]);
  r.put("    %4.2lf wenn 3 oder mehrere Gleise gleichzeitig\n", b->railway_a[2]);
  r.text("    belastet werden\n");
  r.text("#END_OF_TEXT\n");
  NAD_OLI_setMarginsCM(f, 1, 0.0f, 0.0f);
  NAD_OLI_resetMaxMargin(f);
}

}  // namespace

// Does nothing without a stream. Each part sets its own flags and margins and ends with full width
// and a reset maximum margin, so either can run without the other.
void NAD_EC0_Report(FILE* stream) {
  if (!stream) return;
  const NAD_EC0_PARAM* b = Get_NAD_EC0();
  NadReport r{stream};
  if (NAD_Is_Relevant(0, kBuildings)) buildings(r, b);
  if (NAD_Is_Relevant(0, kBridges)) bridges(r, b);
}
