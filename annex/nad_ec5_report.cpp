// EN 1995 block: relevance of its report tables for the running application
// and the report of the active annex's parameters in the print list.
#include <cstdarg>

#include "codepage.h"
#include "nad_ec5.h"
#include "nad_hooks.h"
#include "nad_record.h"
#include "nad_registry.h"
#include "oliescape.h"
#include "olve.h"

namespace {

// Application numbers of the fixed relevance list (0: no entry). They are the
// maker's product numbers and come with the registry data.
int first_group[4] = {0, 0, 0, 0};
// The order counts: only the first number also gets the torsion table, so the two entries cannot
// be swapped.
int second_group[2] = {0, 0};

// The number 0 is turned away first, because empty places in the groups are 0 as well and an
// application without a number would otherwise match them.
bool in_group(const int* group, int n, int number) {
  if (number == 0) return false;
  for (int i = 0; i < n; ++i)
    if (group[i] == number) return true;
  return false;
}

// Writes one piece of report text; keeps the result of the last write.
struct Report {
  // The stream is borrowed and must outlive the object. Each put overwrites the last result, so it
  // speaks for the latest write only and not for the ones before it.
  FILE* stream;
  int last = 0;
  // The attribute lets the compiler check the arguments against the format; the indices are 2 and
  // 3 because the hidden this is argument 1. The first argument is always read as a format, so
  // text with a percent sign, such as "um 20%" in table 7, has to come in through "%s".
  void put(const char* format, ...) __attribute__((format(printf, 2, 3))) {
    va_list args;
    va_start(args, format);
    last = VPrint_To_File(stream, format, args);
    va_end(args);
  }
};

const char* on_off(int value, const char* on, const char* off) { return value ? on : off; }

// Opens the k_cr table but does not close it: the caller adds the lines of one rule and then the
// "#END_OF_TEXT". The bytes 0xCE with "\" and 0xCE with "r" enclose a subscript. A hex escape in
// C++ swallows every hex digit behind it, so a letter from a to f must not follow \xCE directly.
void table_5_heading(Report& r) {
  r.put("#SHOWTABLE\n0 1 2\n");
  r.put(" Rissfaktor\n");
  r.put(" Rissfaktor k\xCE\\cr\xCEr zur Festlegung der effektiven Querschnittsbreite\n");
  r.put(" bei der Ermittlung der Schubspannungen aus Querkraft\n");
  r.put("0 0 -1 -1 0\n");
}

// Fixed wording that takes nothing from the block. It serves table 5 and, when that table is off,
// the end of table 7.
void table_5_national_lines(Report& r) {
  r.put("%s", " k\xCE\\cr\xCEr = 2.0/fv,k   für Nadelholz\n"_dos);
  r.put("%s", " k\xCE\\cr\xCEr = 0.67       für Laubholz\n"_dos);
  r.put("%s", " k\xCE\\cr\xCEr = 2.5/fv,k   für Brettschichtholz\n"_dos);
  r.put(" k\xCE\\cr\xCEr = 1.0        sonst\n");
}

// The lead is put before both lines, so they can be indented together: table 5 passes an empty
// text, the end of table 7 one blank.
void table_5_ec_lines(Report& r, const char* lead) {
  r.put("%sk\xCE\\cr\xCEr = 0.67   für Voll- und Brettschichtholz\n"_dos, lead);
  r.put("%sk\xCE\\cr\xCEr = 1.00   sonst                         \n", lead);
}

// "γM = value" row of table 7: the chapter column (14 characters), the
// symbol and value, 21 blanks and the material.
void gamma_row(Report& r, const char* chapter, double value, const char* name) {
  // The visible widths add up to the start of the meaning column: 14 for the chapter, 9 for a
  // symbol and value such as 1.30, and 21 blanks make 44. A value of 10 or more would push the
  // material one place to the right.
  r.put("%s\xC0\xCE\\M\xCEr = %.2lf                     %s\n", chapter, value, name);
}

}  // namespace

// Copies the numbers, so the caller's arrays need not live on. A null array clears its group. The
// call has to come before the report, since the groups are looked up while the relevance is worked
// out.
void NAD_EC5_Set_App_Groups(const int first[4], const int second[2]) {
  for (int i = 0; i < 4; ++i) first_group[i] = first ? first[i] : 0;
  for (int i = 0; i < 2; ++i) second_group[i] = second ? second[i] : 0;
}

// Three sources in falling rank: the application's own flags, then the fixed groups, then the
// start value 1 for all tables. An application found in neither group therefore prints everything,
// and one found in both is treated as a member of the first.
void NAD_EC5_Relevance(void) {
  for (int& f : NAD_EC5_Report_Flags) f = 1;
  if (NAD_App_Has_Flags()) {
    // All nine flags come from the registry here and the fixed groups are not asked at all. The
    // first argument is 5 for this block; the EN 1996 block asks with 6.
    for (int i = 0; i < 9; ++i) NAD_EC5_Report_Flags[i] = NAD_Is_Relevant(5, i);
    return;
  }
  const int number = Get_NAD_App_Number();
  if (in_group(first_group, 4, number)) {
    for (int i = 0; i <= 6; ++i) NAD_EC5_Report_Flags[i] = 0;
    NAD_EC5_Report_Flags[7] = 1;
    NAD_EC5_Report_Flags[8] = 0;
  } else if (in_group(second_group, 2, number)) {
    for (int i = 0; i <= 6; ++i) NAD_EC5_Report_Flags[i] = 1;
    NAD_EC5_Report_Flags[7] = 0;
    // For the second number of the group this gives 0, so that application ends up with tables 0
    // to 6 only.
    NAD_EC5_Report_Flags[8] = number == second_group[0] ? 1 : 0;
  }
}

// Prints the tables in the order 1 to 5, 8, 6, 0 and 7, which is not the order of their numbers.
// Positions and margins set for one table act on the following ones, so moving a section also
// moves its neighbours on the page.
int NAD_EC5_Report(FILE* stream) {
  if (!stream) return 0;
  const NAD_EC5_PARAM* b = Get_NAD_EC5();
  // Has to run before the first look at a flag. The pointer below refers to the shared array
  // itself and not to a copy, so a change to the array during the report would show at once.
  NAD_EC5_Relevance();
  const int* flag = NAD_EC5_Report_Flags;
  Report r{stream};

  NAD_OLI_setFlags(stream, 896);
  NAD_OLI_setMarginsCM(stream, 1, 0.0f, 0.0f);
  NAD_OLI_reserveSpaceCM(stream, 6.0f);

  // The common heading with the annex name is left out when none of tables 0 to 7 is to be
  // printed.
  bool any = false;
  for (int i = 0; i <= 7; ++i) any = any || flag[i];
  if (any) {
    r.put("#SHOWTABLE\n1 3 0\n");
    r.put(" %s\n", "Ausgewählte Nachweisparameter des nationalen Anhangs"_dos);
    r.put(" %s\n", OliAsTyped(Get_NAD_Activ_Name()).c_str());  // the name as it was given
    r.put(" \n");
    r.put(" DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n");
    r.put("0 0 0 0 0\n");
    NAD_OLI_setYPositionCM(stream, 1, -0.5f);
  }
  // Remembers the height at which table 1 starts, in place 4. The matching restore after table 1
  // uses the same place and the same flag; the two must stay paired.
  if (flag[0]) NAD_OLI_storeYPosition(stream, 4);

  if (flag[1]) {
    r.put("#SHOWTABLE\n0 1 0\n");
    r.put(" Materialsicherheitsbeiwerte\n");
    r.put("1 0 -1 -1 2\n 27 45\n");
    r.put(" Bemessungssituation         Holzart            Wert\n");
    r.put("%s%.2f\n", " ständig und vorübergehend   Vollholz           "_dos, b->gamma_m_solid_timber);
    r.put("                             Brettschichtholz   %.2f\n", b->gamma_m_glulam);
    r.put("%s%.2f\n", " außergewöhnlich             alle Arten         "_dos, b->gamma_m_accidental);
    r.put(" Brandschutz                 alle Arten         %.2f\n", b->gamma_m_fire);
    r.put("#END_OF_TEXT\n");
    if (flag[0]) {
      // The next table stands to the right of this one.
      NAD_OLI_restoreYPosition(stream, 4);
      NAD_OLI_setMarginsCM(stream, 1, 11.0f, 0.0f);
    }
  }

  if (flag[2]) {
    // The texts stand in the order of the first index of k_mod and are all 12 characters wide in
    // print, so the figures line up. With the standard values the second row reads " lange
    // 0.70  0.70  0.55".
    static const char* const rows[5] = {" ständig    "_dos, " lange      ", " mittel     ", " kurz       ",
                                        " sehr kurz  "};
    r.put("#SHOWTABLE\n0 1 0\n");
    r.put(" Modifikationsbeiwerte\n");
    r.put("2 0 -1 -1 1\n 10\n");
    r.put("            Nutzungsklasse\n");
    r.put(" KLED        1     2     3\n");
    for (int kled = 0; kled < 5; ++kled)
      r.put("%s%.2f  %.2f  %.2f\n", rows[kled], b->k_mod[kled][0], b->k_mod[kled][1], b->k_mod[kled][2]);
    r.put("#END_OF_TEXT\n");
  }

  if (flag[3]) {
    r.put("#SHOWTABLE\n0 1 0\n");
    r.put(" Verformungsbeiwerte\n");
    r.put("2 0 -1 -1 1\n 10\n");
    r.put("            Nutzungsklasse\n");
    r.put(" KLED        1     2     3\n");
    r.put(" k\xCE\\def\xCEr =     %.2f  %.2f  %.2f\n", b->k_def[0], b->k_def[1], b->k_def[2]);
    r.put("#END_OF_TEXT\n");
  }

  if (flag[4]) {
    r.put("#SHOWTABLE\n0 1 1\n");
    r.put(" Verformungsgrenzwerte\n");
    r.put("%s", " gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2\n"_dos);
    r.put("1 0 -1 -1 1\n 10\n");
    r.put(" Nachweis     normal    Kragarm\n");
    // The limit is printed from its stored denominator, so 300 appears as l/300. The width of 3
    // keeps the columns straight for smaller numbers too: 50 becomes "l/ 50".
    r.put(" w\xCE\\inst\xCEr         l/%3.0f    l/%3.0f\n", b->w_inst_limit[0], b->w_inst_limit[1]);
    r.put(
        " w\xCE\\"
        "fin\xCEr          l/%3.0f    l/%3.0f\n",
        b->w_fin_limit[0], b->w_fin_limit[1]);
    r.put(" w\xCE\\net,fin\xCEr      l/%3.0f    l/%3.0f\n", b->w_net_fin_limit[0], b->w_net_fin_limit[1]);
    r.put("#END_OF_TEXT\n");
    // Takes back the 11 cm offset set after table 1, which has been in force for tables 2 to 4.
    // Without it the tables that follow would also stand to the right.
    if (flag[0]) {
      NAD_OLI_setMarginsCM(stream, 1, 0.0f, 0.0f);
      NAD_OLI_setYPositionCM(stream, 1, -6.2f);
    }
  }

  if (flag[5]) {
    // Only variant 1 selects the EC lines. Every other number, such as the 2 from
    // NAD_EC5_kcr_Choice, prints the national ones.
    table_5_heading(r);
    if (b->k_cr_variant == 1)
      table_5_ec_lines(r, "");
    else
      table_5_national_lines(r);
    r.put("#END_OF_TEXT\n");
  }

  if (flag[8]) {
    r.put("#SHOWTABLE\n0 2 0\n");
    r.put("%s", " Abminderungsfaktor zum Nachweis der Torsionsspannungen:\n");
    // Prints the pair as a formula. The standard values give "1 + 0.15 h/b" with a maximum of
    // 2.00; the national fallback of the reader gives 0.05 and 1.30, where the cap is reached at
    // h/b = 6.
    r.put(" k\xCE\\shape\xCEr = 1 + %.2f h/b, jedoch maximal %.2f\n", b->k_shape_factor, b->k_shape_max);
    r.put("0 0 0 0 0\n");
  }

  if (flag[6]) {
    r.put("#SHOWTABLE\n0 3 1\n");
    r.put(" Ermittlung der Netto-Enddurchbiegung nach EC5 (7.2): \n");
    r.put(
        " w\xCE\\net,fin\xCEr = w\xCE\\inst\xCEr + w\xCE\\"
        "creep\xCEr - w\xCE\\"
        "c\xCEr   mit w\xCE\\inst\xCEr aus\n");
    if (b->w_net_fin_combination == 1) {
      r.put(" charakteristischer Kombination\n");
      r.put("%s", " gemäß EC5 (7.2) (2.2)...(2.5)\n"_dos);
    } else {
      r.put("%s", " quasiständiger Kombination\n"_dos);
      r.put("%s", " gemäß NAD Deutschland Änderung A1, (NA.A1)\n"_dos);
    }
    r.put("0 0 0 0 0\n");
  }

  // Flag 0 has two jobs: it places the tables side by side further up and it switches on this
  // table of the slenderness factor.
  if (flag[0]) {
    r.put("#SHOWTABLE\n0 2 0\n");
    r.put("%s",
          " Ermittlung der bezogenen Kippschlankheit beim Biegedrillknicknachweis (nur für Brettschichtholz):\n"_dos);
    r.put(" Faktor gemäß NCI Zu 6.3.3(2) = %.2f\n"_dos, b->ltb_factor_glulam);
    r.put("0 0 0 0 0\n");
  }

  // Everything below belongs to table 7, the list of rules by chapter, so nothing may be added
  // after it that other tables need.
  if (!flag[7]) return 0;

  static const char* const blank14 = "              ";
  r.put("#SHOWTABLE\n0 0 0\n");
  r.put("1 0 -1 -1 2\n 12 42\n");
  r.put(" Kapitel      Wert                          Bedeutung\n");
  r.put(" 2.3.1.2(2)P  %s Zuordnung von Einwirkungen zu Klassen der Lasteinwirkungsdauer\n",
        on_off(b->na1_load_duration, "Tabelle NA.1 anwenden        ", "Tabelle NA.1 nicht anwenden  "));
  r.put("\n");
  r.put(" 2.4.1                                      Teilsicherheitsbeiwerte\n");
  // Only the first row names its chapter. The rows below pass 14 blanks of the same width, so that
  // the values stay in their column.
  gamma_row(r, " Tab. 2.3     ", b->gamma_m_solid_timber, "Vollholz");
  gamma_row(r, blank14, b->gamma_m_glulam, "Brettschichtholz");
  gamma_row(r, blank14, b->gamma_m_clt, "Brettsperrholz");
  gamma_row(r, blank14, b->gamma_m_lvl_plywood_osb, "LVL, Sperrholz, OSB");
  gamma_row(r, blank14, b->gamma_m_particle_board, "Spanplatten");
  gamma_row(r, blank14, b->gamma_m_hard_fibreboard, "Harte Faserplatten");
  gamma_row(r, blank14, b->gamma_m_medium_fibreboard, "Mittelharte Faserplatten");
  gamma_row(r, blank14, b->gamma_m_mdf, "MDF-Faserplatten");
  gamma_row(r, blank14, b->gamma_m_soft_fibreboard, "Weiche Faserplatten");
  gamma_row(r, blank14, b->gamma_m_connections, "Verbindungen");
  gamma_row(r, blank14, b->gamma_m_punched_metal_plates, "Nagelplatten");

  // The rows for steel and gypsum boards and those of the national switches appear only when
  // national rules are in force. With the EC rules the list ends after the punched metal plates.
  if (b->national_mode != 0) {
    gamma_row(r, blank14, b->gamma_m_steel_in_connections, "Stahl in Verbindungen");
    gamma_row(r, blank14, b->gamma_m_gypsum_boards, "Gipskarton, etc.");
    r.put("\n");
    // The switch texts are 29 characters wide, so that the meaning column
    // stands aligned.
    r.put(" 3.1.3        %s Modifikationsbeiwerte\n",
          on_off(b->na4_kmod, "Tabelle NA.4 anwenden        ", "Tabelle NA.4 nicht anwenden  "));
    r.put("\n");
    r.put(
        " 8.3.2        %s f\xCE\\"
        "ax\xCEr, f\xCE\\head\xCEr für profilierte Nägel\n"_dos,
        on_off(b->na15_profiled_nails, "Tabelle NA.15 anwenden       ", "Tabelle NA.15 nicht anwenden "));
    r.put("\n");
    r.put(" 8.3.1.2      %s Einschlagtiefen > 4 d\n",
          on_off(b->na11_penetration, "NA.11 anwenden               ", "NA.11 nicht anwenden         "));
    r.put("\n");
    r.put(" 8.5.3 (2)    %s Gewindestangen zulassen\n",
          on_off(b->na_threaded_rods, "Gewindestangen nach NAD      ", "keine Gewindestangen         "));
    r.put("\n");
    r.put(" 6.3.3 (7)    %s Biegedrillknicknachweis\n",
          on_off(b->na_lateral_torsional, "Biegedrillknicken nach NAD   ", "Biegedrillknicken nach EC 5  "));
    r.put("\n");
    r.put(" 8.2.4 (1)    %s Verbindungsmittel\n",
          on_off(b->na_simplified_fasteners, "vereinfachtes Verf. nach NAD ", "Verfahren nach EC 5          "));
    r.put("\n");
    // From here on value and meaning come as one text, so the padding sits inside it: "Abminderung
    // der Tragf." has 22 characters and 8 blanks, and 14 + 30 = 44 is again the start of the
    // meaning column.
    r.put(" 9.2.4.2      %s\n",
          on_off(b->na20_wall_reduction, "Abminderung der Tragf.        bei hor. Stoß und kurzen Tafeln"_dos,
                 "Keine Abminderung der Tragf."));
    r.put(" (NA.20)  \n");
    r.put(" 9.2.4.2      %s\n",
          on_off(b->na21_wall_increase, "Erhöhung der char. Tragf.     bei Schwellenpressung um 20%"_dos,
                 "Keine Erhöhung der char. Tragf."_dos));
    r.put(" (NA.21)  \n");
    r.put(" 6.1          %s\n",
          on_off(b->na816_tension_joints, "Abm. der Zugfestigkeit        bei sym. ausgeführten Zugverbindungen."_dos,
                 "keine Abm. der Zugfestigkeit      bei sym. ausgeführten Zugverbindungen."_dos));
    r.put(" (NA.8.1.6)  \n");
    r.put(" 8.6          %s\n",
          on_off(b->na86_bolt_hole, "Bohrlochdurchmesser bei       Stahlteilen um 1mm erhöhen"_dos,
                 "keine Erhöhung des Bohrlochdurchmessers bei Stahlteilen"_dos));
    r.put(" (NA.7)  \n");
    r.put("\n");
    r.put("#END_OF_TEXT\n");
    // Adds the k_cr rules here when table 5 was not printed, as for the first application group,
    // whose only table is this one. With table 5 on, the heading would appear twice.
    if (!flag[5]) {
      table_5_heading(r);
      table_5_national_lines(r);
    }
    r.put("\n");
  } else {
    r.put("\n\n");
    r.put("#END_OF_TEXT\n");
    table_5_heading(r);
    table_5_ec_lines(r, " ");
  }
  r.put("\n");
  r.put("#END_OF_TEXT\n");
  return r.last;
}
