// EN 1993 reports: the partial factors and further nationally determined
// parameters of steel design of the active annex, one table per part
// (EN 1993-1-1 with -1-2, -1-8, -1-5, -1-9, -6), each line where the running
// application needs it.
#include <cstdio>

#include "nad_ec3.h"
#include "nad_record.h"
#include "nad_report_frame.h"
#include "nad_report_text.h"
#include "nad_reports.h"

namespace {

// Writes the EN 1993 tables of the print list from the annex store. Each report fetches its
// parameter record, calls NAD_EC3_Relevance and only then reads flag, which decides whether a
// table appears and which lines it holds. Parts 1-1 and 1-2 read the record ec3_1, the other parts
// ec3_8. A table runs from table_start over the value lines to table_end, and the result of the
// last write is handed back, except by the EN 1993-6 report, which returns nothing.
const int* const flag = NAD_EC3_Report_Flags;

// Designations of NAD_Standard_Name.
constexpr int kEn1993_1_1 = 12;
// The same indexes select the full titles in kCatalogue of nad_standard_titles.cpp (31 is EN
// 1993-1-2 there too), so a change of number concerns both.
constexpr int kEn1993_1_2 = 31;
constexpr int kEn1993_1_8 = 13;
constexpr int kEn1993_1_5 = 24;
constexpr int kEn1993_1_9 = 26;
constexpr int kEn1993_6 = 27;

// One parameter line: 14 blanks, the symbol in a field of 11 bytes (escapes
// counted), the value and the explanation in a field of 40.
void value_line(NadReport& r, const char* symbol, double value, const char* meaning) {
  // The precision .11 cuts a longer symbol. The index "M3,ser" gives exactly 11 bytes: the letter,
  // two bytes to open the subscript, six of index and two to return to plain text. A two-digit
  // index with ",ser" would lose the last byte and with it the return to plain text. With the four
  // escape bytes taking no width, the explanation starts 44 characters in, under the heading
  // Bedeutung.
  r.put("              %-11.11s = %-5.2lf               %-40s\n", symbol, value, meaning);
}

// gamma_M with the index "M<n>", or "M<n>,ser" for a serviceability factor.
void gamma_line(NadReport& r, int index, bool serviceability, double value, const char* meaning) {
  char symbol[32];
  // The conversion by _nad leaves "%d" as it is, since ASCII characters keep their bytes, so the
  // converted text still works as a format.
  std::snprintf(symbol, sizeof symbol, serviceability ? "γÎ\\M%d,serÎr"_nad : "γÎ\\M%dÎr"_nad, index);
  value_line(r, symbol, value, meaning);
}

// Designation block with the annex, then the table head.
void table_start(NadReport& r, int designation) {
  NAD_Report_Designation(r, designation, true);
  NAD_Report_Table_Head(r);
}

// Closes the table that NAD_Report_Table_Head leaves open; the designation block before it has its
// own end mark.
void table_end(NadReport& r) { r.text("#END_OF_TEXT\n"); }

}  // namespace

int NAD_EC3_1_Report(FILE* stream) {
  if (!stream) return 0;
  const NAD_EC3_1_PARAM& p = Get_NAD_EC3()->ec3_1;
  NAD_EC3_Relevance();
  NadReport r{stream};
  table_start(r, kEn1993_1_1);
  // flag[1], flag[2] and flag[4] only matter inside this block. With flag[0] and flag[5] both 0
  // the table still appears, with its head and no lines.
  if (flag[0]) {
    if (flag[2])
      r.text(" 6.1(1)                                     Teilsicherheitsbeiwerte für Baustahl\n"_nad);
    else
      r.text(" 6.1(1)       ständige/vorüberg. Situation  Teilsicherheitsbeiwerte für Baustahl\n"_nad);
    gamma_line(r, 0, false, p.gamma_m0, "Querschnittsversagen");
    gamma_line(r, 1, false, p.gamma_m1, "Stabilitätsversagen"_nad);
    if (flag[1]) gamma_line(r, 2, false, p.gamma_m2, "Bruchversagen infolge Zug");
    // Continues the explanation of gamma_M2 printed just above, so it needs flag[1] as well as
    // flag[2].
    if (flag[1] && flag[2]) {
      r.text("                                            bzw. Beanspruchbarkeit von Schrauben,\n");
      r.text("                                            Schweißnähten, Blechen auf Lochleibung\n"_nad);
    }
    if (flag[4]) {
      r.text("              außergewöhnliche Situation    Teilsicherheitsbeiwerte für Baustahl\n"_nad);
      gamma_line(r, 0, false, p.gamma_m0_acc, "Querschnittsversagen");
      gamma_line(r, 1, false, p.gamma_m1_acc, "Stabilitätsversagen"_nad);
      if (flag[1]) gamma_line(r, 2, false, p.gamma_m2_acc, "Bruchversagen infolge Zug");
    }
  }
  if (flag[5]) {
    r.text(" 6.3.2.2(2)   Faktor f zur Modifizierung    Biegedrillknicken\n");
    if (p.chi_lt_modified)
      r.text("              von χÎ\\LTÎr ansetzen              Allgemeiner Fall\n"_nad);
    else
      r.text("              von χÎ\\LTÎr nicht ansetzen        Allgemeiner Fall\n"_nad);
    r.put(" 6.3.2.3(1)   λÎ\\LT,0Îr = %-5.2lf                 Schlankheitsgrad Gl. (6.57)\n"_nad, p.lambda_lt0);
    r.put("              β = %-5.2lf                     Korrekturfaktor Gl. (6.57)\n"_nad, p.beta_lt);
    // The order sets the precedence: a given f hides both k_c variants, and the k_c value is
    // printed, with three decimals, only when neither f nor the table is chosen.
    if (p.f_given)
      r.put(" 6.3.2.3(2)   Faktor f = %-5.2lf              Berechnung des Abminderungsfaktors χÎ\\LTÎr\n"_nad,
            p.f_value);
    else if (p.kc_from_table)
      r.text(" 6.3.2.3(2)   Beiwert kÎ\\cÎr aus Tabelle 6.6    Berechnung des Abminderungsfaktors χÎ\\LTÎr\n"_nad);
    else
      r.put(" 6.3.2.3(2)   Beiwert kÎ\\cÎr = %-5.3lf            Berechnung des Abminderungsfaktor χÎ\\LTÎr\n"_nad,
            p.kc_value);
  }
  table_end(r);
  // The first table is already closed here, so the fire part gets a designation and a head of its
  // own, and the returned result then comes from this second table.
  if (flag[9]) {
    table_start(r, kEn1993_1_2);
    r.text(" 2.3(1)       Brandfall                     Teilsicherheitsbeiwert für\n"_nad);
    value_line(r, "γÎ\\M,fiÎr"_nad, p.gamma_m_fi, "mechanisches Versagen");
    table_end(r);
  }
  return r.last;
}

int NAD_EN1993_1_8_Report(FILE* stream) {
  if (!stream) return 0;
  const NAD_EC3_8_PARAM& p = Get_NAD_EC3()->ec3_8;
  NAD_EC3_Relevance();
  // Joint factors need flag[0] as well as flag[3]; leaving before the first write is what makes 0
  // mean that nothing was written.
  if (!flag[0] || !flag[3]) return 0;
  NadReport r{stream};
  table_start(r, kEn1993_1_8);
  r.text(" 2.2(2)                                     Teilsicherheitsbeiwerte für Anschlüsse\n"_nad);
  gamma_line(r, 3, false, p.gamma_m3, "Gleitfestigkeit (Kat.C, GZT)");
  gamma_line(r, 3, true, p.gamma_m3_ser, "Gleitfestigkeit (Kat.B, GZG)");
  gamma_line(r, 4, false, p.gamma_m4, "Injektionsschrauben");
  gamma_line(r, 6, true, p.gamma_m6_ser, "Bolzen (GZG)");
  gamma_line(r, 7, false, p.gamma_m7, "Vorspannung hochfester Schrauben");
  gamma_line(r, 5, false, p.gamma_m5, "Hohlprofile in Fachwerken");
  table_end(r);
  return r.last;
}

int NAD_EN1993_1_5_Report(FILE* stream) {
  if (!stream) return 0;
  const NAD_EC3_8_PARAM& p = Get_NAD_EC3()->ec3_8;
  NAD_EC3_Relevance();
  if (!flag[6]) return 0;
  NadReport r{stream};
  table_start(r, kEn1993_1_5);
  r.put(" 3.1(1)       Anmerkung %d                   zur Berücksichtigung der Schubverzerrungen\n"_nad,
        p.shear_lag_note);
  r.put(" 5.1(2)       η = %-5.2lf                     Beiwert zur Berechnung des Schubbeulens\n"_nad, p.eta);
  table_end(r);
  return r.last;
}

int NAD_EN1993_1_9_Report(FILE* stream) {
  if (!stream) return 0;
  const NAD_EC3_8_PARAM& p = Get_NAD_EC3()->ec3_8;
  NAD_EC3_Relevance();
  if (!flag[7]) return 0;
  NadReport r{stream};
  table_start(r, kEn1993_1_9);
  r.text(" 3(7)         Schadensfolgen                Teilsicherheitsbeiwert für Ermüdung\n"_nad);
  r.text("              niedrig        hoch           \n");
  // Two by two factors: the columns are low and high consequence of failure, the rows damage
  // tolerance and failure without warning. The argument order must follow the column heads niedrig
  // and hoch.
  r.put("              γÎ\\MfÎr = %-5.2lf    γÎ\\MfÎr = %-5.2lf    Schadenstoleranz\n"_nad, p.gamma_mf_tolerant_low,
        p.gamma_mf_tolerant_high);
  r.put("              γÎ\\MfÎr = %-5.2lf    γÎ\\MfÎr = %-5.2lf    Versagen ohne Vorankündigung\n"_nad,
        p.gamma_mf_safe_low, p.gamma_mf_safe_high);
  table_end(r);
  return r.last;
}

void NAD_EN1993_6_Report(FILE* stream) {
  if (!stream) return;
  const NAD_EC3_8_PARAM& p = Get_NAD_EC3()->ec3_8;
  NAD_EC3_Relevance();
  if (!flag[8]) return;
  NadReport r{stream};
  table_start(r, kEn1993_6);
  // Written directly because gamma_line would put a number behind the M, and this symbol has none.
  r.put(" 7.5(1)       γÎ\\M,serÎr  = %-5.2lf               Teilsicherheitsbeiwert (GZG)\n"_nad, p.gamma_m_ser_crane);
  table_end(r);
}
