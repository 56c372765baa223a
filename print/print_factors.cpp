// The factors that the figures of the connection's list hold, stated where
// they are used: the national annex in force (with what departs from the
// annex the position asks for), k_mod and γM of the fasteners' F_v,Rd, γM
// of each member's check and γM2 of the bearing check.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "check_members.h"
#include "check_shared.h"
#include "holzgueten.h"
#include "knoten.h"
#include "material_names.h"
#include "nad_record.h"
#include "oliescape.h"
#include "print_internal.h"
#include "vm_factors.h"
#include "vm_records.h"
#include "zoliwrt.h"

namespace zqprint {

namespace {

bool accidental(int kled) { return kled == 6 || kled == 7; }

// The partial factors of the printed combinations: the one of the persistent
// and transient combinations and, when one is printed, the accidental one
// ("1.30" or "1.30, in außergewöhnlichen Kombinationen 1.00").
std::string factors_text(const std::vector<double>& normal, const std::vector<double>& exceptional) {
  char text[120];
  std::string out;
  if (!normal.empty()) {
    std::snprintf(text, sizeof text, "%.2lf", normal.front());
    out = text;
  }
  if (!exceptional.empty()) {
    std::snprintf(text, sizeof text, "%s%.2lf", out.empty() ? "" : ", in außergewöhnlichen Kombinationen "_dos,
                  exceptional.front());
    out += text;
  }
  return out;
}

// A staple stands with its two legs in two holes of an aluminium plate: its
// F_b,Rk in the bound is that of both.
const char* staple_holes(const Erg_Verbindungsmittel& erg) {
  return erg.alu_holes == 2 ? ", F╬\\b,Rk╬r der Klammer: 2 Löcher"_dos : "";
}

// Where the lateral partial factor of the timber's rules comes from.
const char* lateral_factor_source(const VM_CALC_PARAM& record) {
  if (record.method == 0) return "vereinfachter Nachweis, DIN EN 1995-1-1/NA, NA.8.2.4";
  return "Verbindungen, DIN EN 1995-1-1, Tab. 2.3";
}

// A connector: how its part was designed, for the fastener j whose factors
// stand above, and where the line above does not work it through, the sum of
// a toothed plate's two parts with their own factors.
void connector_lines(BRAMID_2_DATA* data, FILE* file, int j, const VM_CALC_PARAM& record,
                     const Erg_Verbindungsmittel& erg, double k_mod, double R, bool worked) {
  const std::vector<std::string> lines = Connector_Part_Lines(record, erg, data->input.anordnung == 4 ? 0.85 : 1.0);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i == 0)
      OliText(file, "Nr. %d: %s", j + 1, lines[i].c_str());
    else
      OliText(file, "%s", lines[i].c_str());
  }
  if (lines.empty() || worked || record.method == 2 || !(R > 0.0) || Is_Ring_Or_Shear_Plate(record.type)) return;
  if (Aluminium_Bound_Applies(erg)) {
    // The bolt's part as the plate's bearing bounds it (stated above).
    Print_Line(
        file,
        "Nr. %d: F╬\\v,Rd╬r = F╬\\v,Rd,Bolzen╬r + k╬\\mod╬r F╬\\c,Rk╬r / └╬\\M,Dübel╬r = (%.1lf + %.2lf ∙ %.1lf / "
        "%.2lf) N x %d Scherfläche(n) = %.4lf kN"_dos,
        j + 1, erg.F_v_Rd, k_mod, erg.F_c_Rk, erg.gamma_M_conn, data->input.schnittig == 2 ? 2 : 1, R * 0.001);
    return;
  }
  Print_Line(file,
             "Nr. %d: F╬\\v,Rd╬r = k╬\\mod╬r (F╬\\v,Rk╬r / └╬\\M╬r + F╬\\c,Rk╬r / └╬\\M,Dübel╬r) = %.2lf (%.1lf / "
             "%.2lf + %.1lf / "
             "%.2lf) N x %d Scherfläche(n) = %.4lf kN"_dos,
             j + 1, k_mod, erg.F_v_Rk, erg.gamma_M, erg.F_c_Rk, erg.gamma_M_conn, data->input.schnittig == 2 ? 2 : 1,
             R * 0.001);
}

}  // namespace

std::string Annex_In_Force_Name() { return OliAsTyped(Get_NAD_Display_Name()); }

void Print_Annex_Notes(FILE* file) {
  // The names of annexes and files in them as they were given.
  for (const std::string& note : NAD_Activation_Notes()) OliTextMarked(file, OliAsTyped(note).c_str(), 0);
}

void Print_Fastener_Factors(BRAMID_2_DATA* data, FILE* file, int a, const std::vector<VM_ERGEBNIS>& results) {
  if (!data || a < 0 || a >= data->vm_ergebnisse.size()) return;
  const VM_LASTFALL_ERGEBNIS& le = data->vm_ergebnisse[a];
  const int n = static_cast<int>(results.size());
  // The governing fastener of the combination, else the first designed.
  int j = le.massgebend;
  if (j < 0 || j >= n || results[static_cast<size_t>(j)].code != 0) {
    j = -1;
    for (int i = 0; i < n && j < 0; ++i)
      if (results[static_cast<size_t>(i)].code == 0) j = i;
  }
  if (j < 0) return;
  Erg_Verbindungsmittel erg{};
  VM_CALC_PARAM record{};
  if (data->fastener_design(a, j, &erg, &record) != 0) return;
  const double k_mod = le.k_mod;
  // The governing mode of this fastener worked through with its values: of
  // the design value in the design-value method (its mode is the table's
  // "Fall"), and of the characteristic value.
  char where[32];
  std::snprintf(where, sizeof where, "Nr. %d: ", j + 1);
  // The modes give the design's own values: two circles take 0.85 of them
  // in the tables (said with the arrangement), never in the equations.
  Erg_Verbindungsmittel own = erg;
  if (data->input.anordnung == 4 && data->fastener_design(a, j, &own, nullptr, false) != 0) own = erg;
  if (record.method == 2) Print_Mode_Value_Lines(file, record, own, true, where);
  Print_Mode_Value_Lines(file, record, own, false, where);
  if (data->input.anordnung == 4 && own.F_v_Rk != erg.F_v_Rk)
    Print_Line(file, "%sF╬\\v,Rk╬r = 0,85 ∙ %.1lf N = %.1lf N je Scherfuge (zwei Kreise; in den Tabellen)"_dos, where,
               own.F_v_Rk, erg.F_v_Rk);
  if (record.method == 2) {
    // The design-value method: the design values of the embedment strengths
    // and of the yield moment enter the equations.
    OliText(file,
            "F╬\\v,Rd╬r nach dem Bemessungswerte-Verfahren mit f╬\\h,i,d╬r = k╬\\mod╬r f╬\\h,i,k╬r / └╬\\M,i╬r und "
            "M╬\\y,d╬r = M╬\\y,k╬r / └╬\\M,s╬r: k╬\\mod╬r = %.2lf, └╬\\M,1╬r = %.2lf, └╬\\M,2╬r = %.2lf, └╬\\M,s╬r = "
            "%.2lf"_dos,
            k_mod, record.gamma_M_1, record.gamma_M_2, record.gamma_M_steel);
    if (Aluminium_Bound_Applies(erg))
      OliText(file,
              "neben dem Aluminiumblech F╬\\v,Rd╬r = min(F╬\\v,Rd,Holz╬r; F╬\\b,Rk╬r / (n └╬\\M2╬r)) mit └╬\\M2╬r = "
              "%.2lf (Lochleibung ohne k╬\\mod╬r, DIN EN 1999-1-1, Tab. 8.1), n = %d (Scherfugen am Loch)%s"_dos,
              erg.gamma_M_alu, erg.alu_planes, staple_holes(erg));
    connector_lines(data, file, j, record, erg, k_mod, results[static_cast<size_t>(j)].R, false);
    return;
  }
  std::string text;
  char part[300];
  // Rings and shear plates have no bolt part: the connector's factor is that
  // of F_v,Rd (the factor of a bolt part, 1 before any design, does not
  // apply). Beside an aluminium plate the timber's factor, and the plate's
  // bearing bounds the value.
  const bool connector_only = Is_Ring_Or_Shear_Plate(record.type);
  const bool alu = Aluminium_Bound_Applies(erg);
  const double gamma = connector_only ? erg.gamma_M_conn : alu ? erg.gamma_M_timber : erg.gamma_M;
  std::snprintf(part, sizeof part,
                alu ? "F╬\\v,Rd╬r = min(k╬\\mod╬r F╬\\v,Rk,Holz╬r / └╬\\M╬r; F╬\\b,Rk╬r / (n └╬\\M2╬r)) mit "
                      "k╬\\mod╬r = %.2lf (Lastkombination, DIN EN 1995-1-1, Gl. (2.6)), └╬\\M╬r = %.2lf (%s)"_dos
                    : "F╬\\v,Rd╬r = k╬\\mod╬r F╬\\v,Rk╬r / └╬\\M╬r mit k╬\\mod╬r = %.2lf (Lastkombination, DIN EN "
                      "1995-1-1, Gl. (2.6)), └╬\\M╬r = %.2lf (%s)"_dos,
                k_mod, gamma, connector_only ? Connector_Gamma_Source() : lateral_factor_source(record));
  text = part;
  if (alu) {
    // The plate's factors in a paragraph of their own (a paragraph holds
    // 255 bytes).
    OliText(file, "%s", text.c_str());
    std::snprintf(part, sizeof part,
                  "└╬\\M2╬r = %.2lf (Lochleibung des Aluminiumblechs ohne k╬\\mod╬r, DIN EN 1999-1-1, Tab. 8.1), n = "
                  "%d (Scherfugen am Loch des Blechs)%s"_dos,
                  erg.gamma_M_alu, erg.alu_planes, staple_holes(erg));
    text = part;
  }
  if (!connector_only && erg.F_c_Rk > 0.0 && std::fabs(erg.gamma_M_conn - gamma) > 1e-9) {
    std::snprintf(part, sizeof part, ", Dübelanteil mit └╬\\M╬r = %.2lf (%s)"_dos, erg.gamma_M_conn,
                  Connector_Gamma_Source());
    text += part;
  }
  // One fastener worked through, where the table's capacity is k_mod times
  // the characteristic one over γM (beside an aluminium plate the lines of
  // each group's fastener values work the bound through).
  const VM_ERGEBNIS& e = results[static_cast<size_t>(j)];
  const double expected = gamma > 0.0 ? k_mod * e.R_k / gamma : 0.0;
  const bool worked = !alu && e.R > 0.0 && std::fabs(expected - e.R) <= 1e-9 * e.R;
  if (worked) {
    std::snprintf(part, sizeof part, "; Nr. %d: F╬\\v,Rk╬r = %.4lf kN => F╬\\v,Rd╬r = %.4lf kN"_dos, j + 1,
                  e.R_k * 0.001, e.R * 0.001);
    // A paragraph holds 255 bytes: a longer line goes on in a second one.
    if (text.size() + std::strlen(part) > 250) {
      OliText(file, "%s", text.c_str());
      text = part + 2;
    } else {
      text += part;
    }
  }
  OliText(file, "%s", text.c_str());
  connector_lines(data, file, j, record, erg, k_mod, e.R, worked);
}

namespace {

// A thickness range as the list states it: "t ≤ 40 mm", "40 mm < t ≤ 80
// mm", or, where its lower limit belongs to it, "0.45 ≤ t ≤ 15 mm" (a
// sheet steel's range of EN 1993-1-3) and an aluminium grade's "0 ≤ t ≤ 6
// mm" (its limits as the table gives them).
std::string range_text(double from, double to, bool from_included) {
  const std::string low = Stated_Decimals_Text(from, 0), high = Stated_Decimals_Text(to, 0);
  char text[80];
  if (from_included)
    std::snprintf(text, sizeof text, "%s ≤ t ≤ %s mm"_dos, low.c_str(), high.c_str());
  else if (from > 0.0)
    std::snprintf(text, sizeof text, "%s mm < t ≤ %s mm"_dos, low.c_str(), high.c_str());
  else
    std::snprintf(text, sizeof text, "t ≤ %s mm"_dos, high.c_str());
  return text;
}

// Where a steel plate's strength comes from, of the table's value `table`
// and Table 3.1's `en` at its thickness (the strength the lesser of both
// where Table 3.1 gives one): each source whose value it is, the other's
// value beside where that is higher, each with a range that it gives.
// - A sheet steel of EN 10346: the range EN 1993-1-3, 3.2.4(1) designs it
//   in (the table's own 40 / 100 mm reach further), the table's figures.
// - A grade Table 3.1 does not name, or a thickness beyond its 80 mm: the
//   table's range and figures, and why Table 3.1 is not compared.
// - Table 3.1 compared: the range both give (its column within the table's
//   range: S235's 40 < t ≤ 100 mm of the table is 40 < t ≤ 80 mm there).
std::string steel_source(const PLATE_STRENGTH& s, double table, double en) {
  char text[200];
  if (s.sheet_steel) {
    std::snprintf(text, sizeof text, "(%s nach DIN EN 1993-1-3, 3.2.4(1); Stahltabelle)",
                  range_text(s.t_from, s.t_to, true).c_str());
    return text;
  }
  if (!s.en_1993_values) {
    const char* why = s.en_1993_row ? "reicht nur bis 80 mm" : "nennt die Güte nicht"_dos;
    std::snprintf(text, sizeof text, "(%s, Stahltabelle; DIN EN 1993-1-1, Tab. 3.1 %s)",
                  range_text(s.t_from, s.t_to, false).c_str(), why);
    return text;
  }
  const std::string range = range_text(std::max(s.t_from, s.en_1993_from), std::min(s.t_to, s.en_1993_to), false);
  if (en < table)
    std::snprintf(text, sizeof text, "(%s, DIN EN 1993-1-1, Tab. 3.1; Stahltabelle %.0lf)", range.c_str(), table);
  else if (table < en)
    std::snprintf(text, sizeof text, "(%s, Stahltabelle; DIN EN 1993-1-1, Tab. 3.1: %.0lf)", range.c_str(), en);
  else
    std::snprintf(text, sizeof text, "(%s, Stahltabelle und DIN EN 1993-1-1, Tab. 3.1)", range.c_str());
  return text;
}

// What f_u,d of a plate stands for, with the clauses that give it: the
// fracture of the net section where a printed combination pulls the plate;
// else the clauses' rule for tension, which the program keeps for a plate
// without tension on the safe side.
std::string fracture_source(bool pulled, const char* clauses) {
  if (pulled) return std::string("Bruch im Nettoquerschnitt, ") + clauses;
  return std::string("wie ") + clauses + " unter Zug; bei N╬\\d╬r ≤ 0 Regel des Programms, auf der sicheren Seite"_dos;
}

}  // namespace

bool Plate_Pulled(const BRAMID_2_DATA* data, int member, const std::vector<int>& rows) {
  if (!data || member < 0 || member > 3) return false;
  const QVector<MEMBER_CASE_RESULT>& cases = data->member_case_results[member];
  return std::any_of(rows.begin(), rows.end(),
                     [&](int row) { return row >= 0 && row < cases.size() && cases[row].schnittgroessen[0] > 0.0; });
}

std::string Plate_f_u_Source(const BRAMID_2_INPUT& in, int group) {
  const int kind = group == kSideMembers ? in.holzart_sh : in.holzart_mh;
  const PLATE_STRENGTH s = Member_Plate_Strength(in, group);
  if (kind != MAT_ALU_PLATE) return steel_source(s, s.f_u_table, s.f_u_en_1993);
  return "(" + range_text(s.t_from, s.t_to, true) + ", DIN EN 1999-1-1, Tab. 3.2)";
}

void Print_Member_Factors(BRAMID_2_DATA* data, FILE* file, int member, const std::vector<int>& rows) {
  if (!data || member < 0 || member > 3 || rows.empty()) return;
  const BRAMID_2_INPUT& in = data->input;
  const bool side = member < 2;
  const int kind = side ? in.holzart_sh : in.holzart_mh;
  const QVector<MEMBER_CASE_RESULT>& cases = data->member_case_results[member];
  std::vector<double> normal, exceptional, normal_2, exceptional_2;
  const auto add = [](std::vector<double>& list, double gamma) {
    if (std::find(list.begin(), list.end(), gamma) == list.end()) list.push_back(gamma);
  };
  for (int row : rows) {
    if (row < 0 || row >= cases.size() || row >= data->lasten.size()) continue;
    const MEMBER_CASE_RESULT& cr = cases[row];
    const double gamma = kind == MAT_STEEL_PLATE ? cr.gamma_m_stahl
                         : kind == MAT_ALU_PLATE ? cr.gamma_m_alu
                                                 : cr.gamma_m;
    const int kled = data->lasten[row].kled;
    add(accidental(kled) ? exceptional : normal, gamma);
    if (Is_Metal_Plate(kind)) add(accidental(kled) ? exceptional_2 : normal_2, Plate_Gamma_M2(kind, kled));
  }
  if (normal.empty() && exceptional.empty()) return;
  const std::string factors = factors_text(normal, exceptional);
  if (Is_Metal_Plate(kind)) {
    // The strengths at the plate's thickness, then the factors of its yield
    // and of its net section's fracture.
    const int group = side ? kSideMembers : kMiddleMember;
    const PLATE_STRENGTH s = Member_Plate_Strength(in, group);
    const std::string name = Material_Name(kind, side ? in.guete_sh : in.guete_mh);
    const std::string t = Stated_Decimals_Text(side ? in.t_sh : in.t_mh, 1);
    const std::string factors_2 = factors_text(normal_2, exceptional_2);
    if (kind == MAT_STEEL_PLATE) {
      // Each strength with its source; one source after both where it is
      // the same.
      const std::string f_y_source = steel_source(s, s.f_y_table, s.f_y_en_1993);
      const std::string f_u_source = Plate_f_u_Source(in, group);
      if (f_y_source == f_u_source)
        OliText(file, "%s, t = %s mm: f╬\\y,k╬r = %.0lf N/mm╬/2╬r, f╬\\u,k╬r = %.0lf N/mm╬/2╬r %s"_dos, name.c_str(),
                t.c_str(), s.f_y, s.f_u, f_u_source.c_str());
      else
        OliText(file, "%s, t = %s mm: f╬\\y,k╬r = %.0lf N/mm╬/2╬r %s, f╬\\u,k╬r = %.0lf N/mm╬/2╬r %s"_dos, name.c_str(),
                t.c_str(), s.f_y, f_y_source.c_str(), s.f_u, f_u_source.c_str());
      OliText(
          file,
          "f╬\\y,d╬r = f╬\\y,k╬r / └╬\\M0╬r, f╬\\v,d╬r = f╬\\y,d╬r / √3 mit └╬\\M0╬r = %s (DIN EN 1993-1-1, 6.1)"_dos,
          factors.c_str());
      OliText(file, "f╬\\u,d╬r = 0,9 f╬\\u,k╬r / └╬\\M2╬r mit └╬\\M2╬r = %s (%s)"_dos, factors_2.c_str(),
              fracture_source(Plate_Pulled(data, member, rows), "DIN EN 1993-1-1, 6.1 und 6.2.3(2) b)").c_str());
    } else {
      OliText(file, "%s, t = %s mm: f╬\\o╬r = %.0lf N/mm╬/2╬r, f╬\\u╬r = %.0lf N/mm╬/2╬r %s"_dos, name.c_str(),
              t.c_str(), s.f_y, s.f_u, Plate_f_u_Source(in, group).c_str());
      OliText(
          file,
          "f╬\\y,d╬r = f╬\\o╬r / └╬\\M1╬r, f╬\\v,d╬r = f╬\\y,d╬r / √3 mit └╬\\M1╬r = %s (DIN EN 1999-1-1, 6.1.3)"_dos,
          factors.c_str());
      OliText(file, "f╬\\u,d╬r = 0,9 f╬\\u╬r / └╬\\M2╬r mit └╬\\M2╬r = %s (%s)"_dos, factors_2.c_str(),
              fracture_source(Plate_Pulled(data, member, rows), "DIN EN 1999-1-1, 6.1.3 und 6.2.3(1)").c_str());
    }
  } else
    OliText(file,
            "f╬\\d╬r = k╬\\mod╬r f╬\\k╬r / └╬\\M╬r mit k╬\\mod╬r der Lastkombination und └╬\\M╬r = %s (DIN EN "
            "1995-1-1, 2.4.1, Tab. 2.3)"_dos,
            factors.c_str());
}

const char* Bearing_Rule(const BRAMID_2_INPUT& in) {
  const int plate = Is_Metal_Plate(in.holzart_sh) ? in.holzart_sh : in.holzart_mh;
  return plate == MAT_ALU_PLATE ? "DIN EN 1999-1-1, Tab. 8.5" : "DIN EN 1993-1-8, Tab. 3.4";
}

void Print_Bearing_Factor(FILE* file, double gamma_m2, const BRAMID_2_INPUT& in) {
  const int plate = Is_Metal_Plate(in.holzart_sh) ? in.holzart_sh : in.holzart_mh;
  // The check takes gamma_M2 of the annex's block of EN 1993 for an
  // aluminium plate as well (EN 1999-1-1, Table 8.1 recommends the same
  // 1.25 for bearing); the line says whose it is.
  if (plate == MAT_ALU_PLATE)
    OliText(file,
            "F╬\\b,Rd╬r = F╬\\b,Rk╬r / └╬\\M2╬r (DIN EN 1999-1-1, Tab. 8.5) mit └╬\\M2╬r = %.2lf (der Wert "
            "└╬\\M2╬r des Anhangs zu DIN EN 1993-1-8, Tab. 2.1)"_dos,
            gamma_m2);
  else
    OliText(file, "F╬\\b,Rd╬r = F╬\\b,Rk╬r / └╬\\M2╬r (DIN EN 1993-1-8, Tab. 3.4) mit └╬\\M2╬r = %.2lf (Tab. 2.1)"_dos,
            gamma_m2);
}

double Load_Table_Gamma(const BRAMID_2_INPUT& in, int end, int kled) {
  const bool side = end < MH_LINKS;
  const int kind = side ? in.holzart_sh : in.holzart_mh, grade = side ? in.guete_sh : in.guete_mh;
  if (Is_Metal_Plate(kind)) return Plate_Gamma_M(kind, grade, kled);
  return Gamma_M(kind, grade, accidental(kled) ? 1 : 0);
}

}  // namespace zqprint
