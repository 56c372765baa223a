// The effective number of fasteners in a row parallel to the grain, in
// tables over the number n and the angle between force and grain (0° to 90°
// in steps of 15°): EN 1995-1-1 eq. (8.34)/(8.35) for dowels and bolts,
// (8.71) for ring and shear-plate connectors, 8.3.1.1(8) for nails, staples
// and small screws, and the approval's rule for LVL members. For the
// connection, the effective numbers of its rows as the check took them.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "calc_param.h"
#include "check_records.h"
#include "input_file.h"
#include "print_internal.h"
#include "print_list.h"
#include "vm_driver.h"
#include "vm_nef.h"
#include "zoliwrt.h"

using namespace zqprint;

namespace {

constexpr int kAngles = 7;  // 0°, 15°, ..., 90°

// The common form: heading, then a table of n from first to last against the
// seven angles.
void nef_table(FILE* file, int first, int last, const std::function<double(int n, double angle)>& nef) {
  const int rows = last - first + 1;
  std::vector<double> counts(rows);
  std::vector<std::vector<double>> values(kAngles, std::vector<double>(rows));
  for (int r = 0; r < rows; ++r) {
    counts[r] = first + r;
    for (int a = 0; a < kAngles; ++a) values[a][r] = nef(first + r, 15.0 * a);
  }
  Columns c(1 + kAngles);
  Set_Column(c[0], "n/║"_dos, "-/-", 4, 0, counts.data());
  for (int a = 0; a < kAngles; ++a) {
    char heading[16];
    std::snprintf(heading, sizeof heading, "%.0lf%s", 15.0 * a, "°"_dos);
    Set_Column(c[1 + a], heading, "-", 8, 4, values[a].data());
  }
  Write_Table(file, c, 1 + kAngles, rows);
}

void heading(FILE* file) {
  OliHeadingPlain(file, 2, "%s", "Wirksame Anzahl in Faserrichtung hintereinander liegender Verbindungsmittel");
}

bool is_lvl(int kind) { return Is_Kerto(kind); }

// Thickness of the LVL rule.
double lvl_thickness(BRAMID_2_DATA* data) {
  BRAMID_2_INPUT& in = data->input;
  const double tS = in.t_sh, tM = in.t_mh;
  if (in.schnittig == 1) return std::min(tS, tM);
  if (Is_Metal_Plate(in.holzart_sh)) return tM;
  if (in.schnittig == 2 && !Is_Metal_Plate(in.holzart_mh)) return std::min(2 * tS, tM);
  VM_CALC_PARAM rec;
  fill_calc_param_inline(&rec, data, &in.vm_maske, 0, in.schnittig);
  Erg_Verbindungsmittel e{};
  double t = std::min(tS, tM);
  if (Design_Fastener(rec, &e) == 0 && e.f_h1_k > 0.0 && rec.d > 0.0)
    t = std::min(t, 2.0 * std::sqrt(e.M_y_Rk / (e.f_h1_k * rec.d)));
  return t;
}

// The connection's rows: one group per member direction, count n, mean
// spacing a1 and fastener, with the fasteners it holds (numbers from 1).
struct ROW_GROUP {
  int n = 1;
  double a1 = 0.0, n_ef = 1.0;
  double n_ef_bolt = 0.0;  // the bolts of toothed-plate connectors (eq. (8.34)), 0 for other fasteners
  const VM_DATA_MASKE* mask = nullptr;
  QVector<int> numbers;
};

// A row's spacing a1 as the list states it: a grid's spacing as typed, a
// spacing the fasteners' places give with three decimals at most.
std::string a1_text(double a1) { return Stated_Decimals_Text(a1, 1, 3); }

// n_ef of eq. (8.34) with n, a1 and d put in.
std::string dowel_equation(int n, double a1, double d, double n_ef) {
  char text[256];
  std::snprintf(text, sizeof text,
                "n╬\\ef╬r = min{n; n╬/0,9╬r (a╬\\1╬r / (13 d))╬/0,25╬r} = min{%d; %d╬/0,9╬r (%s / %s)╬/0,25╬r} = %.3lf "
                "(Gl. (8.34), d = %s mm)"_dos,
                n, n, a1_text(a1).c_str(), Stated_Decimals_Text(13.0 * d, 1).c_str(), n_ef,
                Stated_Decimals_Text(d, 1).c_str());
  return text;
}

// The equation of n_ef for the fastener of the record, with the row's n and
// a1 put in (EN 1995-1-1: dowels, bolts and screws above 6 mm eq. (8.34),
// nails, staples and small screws 8.3.1.1(8), connectors eq. (8.71)).
std::string nef_equation(const VM_CALC_PARAM& r, const ROW_GROUP& g) {
  char text[256];
  const int n = g.n;
  if (Is_Connector(r.type)) {
    if (n > CONNECTORS_IN_ROW_MAX)
      std::snprintf(text, sizeof text, "%s",
                    "keine wirksame Anzahl: Gl. (8.71) gilt bis n = 20, nicht nachweisbar"_dos);
    else
      std::snprintf(text, sizeof text,
                    "n╬\\ef╬r = 2 + (1 - n/20) (n - 2) = 2 + (1 - %d/20) (%d - 2) = %.3lf (Gl. (8.71))"_dos, n, n,
                    g.n_ef);
  } else if (Is_Dowel_Or_Bolt(r.type) || (Is_Screw(r.type) && r.d > 6.0)) {
    return dowel_equation(n, g.a1, r.d, g.n_ef);
  } else {
    const double k = Effective_Number_Nails_Exponent(r.d, r.predrilled, g.a1);
    // k_ef and a1 / d with the decimals that give n_ef and a1 back as
    // printed.
    const int k_decimals = Factor_Decimals(
        k, 3, [n](double kef) { return std::pow(n, kef); }, Printed(g.n_ef, 3), 3);
    const std::string a1 = a1_text(g.a1);
    const int ratio_decimals = Factor_Decimals(
        g.a1 / r.d, 2, [&r](double ratio) { return ratio * r.d; }, QString::fromStdString(a1).toDouble(),
        Stated_Decimals(g.a1, 1, 3));
    std::snprintf(
        text, sizeof text,
        "n╬\\ef╬r = n╬/kef╬r = %d╬/%.*lf╬r = %.3lf, k╬\\ef╬r nach Tab. 8.1 für a╬\\1╬r = %.*lf d, d = %s mm, %s "
        "(8.3.1.1(8))"_dos,
        n, k_decimals, k, g.n_ef, ratio_decimals, g.a1 / r.d, Stated_Decimals_Text(r.d, 1).c_str(),
        r.predrilled ? "vorgebohrt" : "nicht vorgebohrt");
  }
  return text;
}

// A paragraph of at most 250 bytes: a lead and a list of numbers, the list
// continued on further paragraphs where it is longer.
void numbers_paragraphs(FILE* file, const std::string& lead, const std::string& numbers) {
  std::string line = lead;
  size_t from = 0;
  while (from < numbers.size()) {
    size_t take = numbers.size() - from;
    if (line.size() + take > 250) {
      const size_t cut = numbers.rfind(", ", from + 250 - line.size());
      take = cut != std::string::npos && cut > from ? cut + 1 - from : take;
    }
    line += numbers.substr(from, take);
    from += take;
    while (from < numbers.size() && numbers[from] == ' ') ++from;
    OliText(file, "%s", line.c_str());
    line = "  ";
  }
}

const char* fastener_word(int type) {
  if (type == FT_STAPLE) return "Klammern";
  if ((type >= FT_SCREW_FIRST && type <= FT_ASSY_VG_S) || type == FT_ASSY_USER || type == FT_SPAX_USER ||
      type == FT_SIMPSON_CSA)
    return "Schrauben";
  return "Nägel"_dos;
}

}  // namespace

void Print_Effective_Number(FILE* file, double d, double a1) {
  heading(file);
  Print_Line(file,
             "Tabelle für Stabdübel und Bolzen mit ╬bd = %s mm, a╬\\1╬r╬b = %s mm╬r nach DIN EN 1995-1-1, Gl. "
             "(8.34)+(8.35)"_dos,
             Stated_Decimals_Text(d, 1).c_str(), a1_text(a1).c_str());
  nef_table(file, 2, 20, [&](int n, double angle) { return Effective_Number_Dowels(d, n, a1, angle); });
}

void Print_Effective_Number_Section(BRAMID_2_DATA* data, FILE* file, double a1) {
  if (!data) return;
  const BRAMID_2_INPUT& in = data->input;
  const VM_DATA_MASKE& m = in.vm_maske;
  const int type = m.vm_typ;
  double d = m.d;
  if (type == FT_ASSY_USER) d = m.benutzer_1.d;
  if (type == FT_SPAX_USER) d = m.benutzer_2.d;

  if (is_lvl(in.holzart_sh) || is_lvl(in.holzart_mh)) {
    const double t = lvl_thickness(data);
    heading(file);
    Print_Line(file, "╬bd = %s mm, a╬\\1╬r╬b = %s mm t = %s mm╬r nach Zulassung Z--.1-847, 3.2.1"_dos,
               Stated_Decimals_Text(d, 1).c_str(), a1_text(a1).c_str(), Stated_Decimals_Text(t, 1, 3).c_str());
    nef_table(file, 2, 20, [&](int n, double angle) { return Effective_Number_Variant(d, n, a1, t, angle); });
  } else if (Is_Connector(type)) {
    heading(file);
    OliText(file, "%s", "Tabelle für Ring- und Scheibendübel nach DIN EN 1995-1-1, Gl. (8.71)"_dos);
    nef_table(file, 2, 10, [&](int n, double angle) { return Effective_Number_Connectors(n, angle); });
    Print_Effective_Number(file, Connector_Bolt_Diameter(m.bolzen_index), a1);
  } else if (type == FT_DOWEL || type == FT_BOLT || (Is_Screw(type) && d > 6.0)) {
    Print_Effective_Number(file, d, a1);
  } else if (Is_Nail(type) || type == FT_STAPLE || Is_Screw(type)) {
    heading(file);
    Print_Line(file, "Tabelle für %s %s mit ╬bd = %s mm, a╬\\1╬r╬b = %s mm╬r nach DIN EN 1995-1-1, 8.3.1.1(8)"_dos,
               fastener_word(type), m.vorgebohrt ? "vorgebohrt" : "nicht vorgebohrt",
               Stated_Decimals_Text(d, 1).c_str(), a1_text(a1).c_str());
    OliText(file, "%s", "Gilt, wenn die Nägel in einer Reihe rechtwinklig zur Faserrichtung"_dos);
    OliText(file, "%s", "nicht um mindestens 1d gegeneinander versetzt angeordnet sind");
    const int predrilled = m.vorgebohrt;
    nef_table(file, 2, 20, [&](int n, double angle) { return Effective_Number_Nails(d, predrilled, n, a1, angle); });
  }
}

void Print_Row_Effective_Numbers(BRAMID_2_DATA* data, FILE* file) {
  if (!data || !file || data->vm_ergebnisse.isEmpty()) return;
  const BRAMID_2_INPUT& in = data->input;
  const QList<VM_POSITION>& positions = data->vm_gruppe.positionen;
  const int a = std::clamp(data->vm_massgebend.lastfall, 0, static_cast<int>(data->vm_ergebnisse.size()) - 1);
  const std::vector<VM_ERGEBNIS> results = data->fastener_results(a);
  const int n = std::min(static_cast<int>(positions.size()), static_cast<int>(results.size()));
  if (n == 0) return;
  // Rows of fasteners only where a group has one (a new position's grid has
  // none).
  if (std::none_of(positions.begin(), positions.begin() + n,
                   [](const VM_POSITION& p) { return p.maske && Fastener_Chosen(*p.maske); }))
    return;
  // The fastener record of each group of fasteners (grid, circle 1, circle 2).
  std::vector<std::pair<const VM_DATA_MASKE*, VM_CALC_PARAM>> records;
  auto record_of = [&](int j) -> const VM_CALC_PARAM* {
    for (const auto& r : records)
      if (r.first == positions[j].maske) return &r.second;
    // The record as the check assembled it, also where its design failed.
    Erg_Verbindungsmittel erg{};
    VM_CALC_PARAM record{};
    data->fastener_design(a, j, &erg, &record);
    if (!(record.d > 0.0)) return nullptr;
    records.emplace_back(positions[j].maske, record);
    return &records.back().second;
  };

  const double delta = in.alfa_mh - in.alfa_sh;
  const bool one_direction = std::fabs(std::remainder(delta, 180.0)) < 1e-9;
  OliText(
      file, "%s",
      "╬bWirksame Anzahl n╬\\ef╬r je Reihe╬r (DIN EN 1995-1-1, 8.1.2(4), (5)): Verbindungsmittel hintereinander längs "
      "der Faser tragen die Kraftkomponente längs der Reihe mit n╬\\ef╬r; quer zur Faser gilt n╬\\ef╬r = n (Gl. "
      "(8.35)), das deckt U╬\\F,v╬r ab."_dos);
  OliText(
      file, "%s",
      "n╬\\ef╬r ist der Wert längs der Faser, nicht über den Kraft-Faser-Winkel interpoliert: die Interpolation nach "
      "8.5.1.1(4) gilt für die ganze Kraft, nicht für ihre Komponente längs der Reihe."_dos);
  const char* name_2 = Member_2_Name(in.schnittig, in.holzart_mh);
  const char* name_1 = Member_1_Name(in.schnittig, in.holzart_sh);
  bool any_two_parts = false, any_one_part = false;
  for (int direction = 2; direction >= (one_direction ? 2 : 1); --direction) {
    std::vector<ROW_GROUP> groups;
    for (int j = 0; j < n; ++j) {
      const VM_POSITION& p = positions[j];
      ROW_GROUP g;
      g.n = direction == 2 ? p.n_reihe_2 : p.n_reihe_1;
      g.a1 = g.n > 1 ? (direction == 2 ? p.a_reihe_2 : p.a_reihe_1) : 0.0;
      g.n_ef = direction == 2 ? results[j].n_ef_2 : results[j].n_ef_1;
      if (results[j].R_bolt > 0.0) g.n_ef_bolt = direction == 2 ? results[j].n_ef_bolt_2 : results[j].n_ef_bolt_1;
      g.mask = p.maske;
      auto same = [&](const ROW_GROUP& h) {
        return h.n == g.n && h.mask == g.mask && std::fabs(h.a1 - g.a1) < 0.05 && std::fabs(h.n_ef - g.n_ef) < 5e-4 &&
               std::fabs(h.n_ef_bolt - g.n_ef_bolt) < 5e-4;
      };
      auto it = std::find_if(groups.begin(), groups.end(), same);
      if (it == groups.end()) it = groups.insert(groups.end(), g);
      it->numbers.append(j + 1);
    }
    char lead[160];
    for (const ROW_GROUP& g : groups) {
      const VM_CALC_PARAM* r = record_of(g.numbers.first() - 1);
      // A toothed plate's two parts, each with its own n_ef.
      const bool two_parts = r != nullptr && Is_Toothed_Plate(r->type) && g.n_ef_bolt > 0.0;
      any_two_parts = any_two_parts || two_parts;
      any_one_part = any_one_part || !two_parts;
      std::string line, bolt_line;
      if (g.n < 2) {
        line = "n = 1, n╬\\ef╬r = 1"_dos;
      } else if (r != nullptr) {
        char head[64];
        std::snprintf(head, sizeof head, "n = %d, a╬\\1╬r = %s mm: "_dos, g.n, a1_text(g.a1).c_str());
        line = head + std::string(two_parts ? "Dübel "_dos : "") + nef_equation(*r, g);
        if (two_parts) bolt_line = "  Bolzen " + dowel_equation(g.n, g.a1, r->bolt_d, g.n_ef_bolt);
      } else {
        continue;
      }
      // The fasteners in the lead where they are few, else on lines of
      // their own below.
      const std::string numbers = dos(Fastener_Numbers_Text(g.numbers));
      const bool short_list = numbers.size() <= 40;
      const std::string where = short_list ? " (Nr. " + numbers + ")" : std::string();
      if (one_direction)
        std::snprintf(lead, sizeof lead, "Reihen längs der Faser%s: "_dos, where.c_str());
      else
        std::snprintf(lead, sizeof lead, "Reihen längs %s (Index %d)%s: "_dos, direction == 2 ? name_2 : name_1,
                      direction, where.c_str());
      OliText(file, "%s%s", lead, line.c_str());
      if (!bolt_line.empty()) OliText(file, "%s", bolt_line.c_str());
      if (!short_list) numbers_paragraphs(file, "  Nr. ", numbers);
    }
  }
  // The angle between the members as typed.
  const std::string delta_text = Stated_Decimals_Text(delta, 1, kMemberAngleDecimals);
  if (any_two_parts) {
    // The row's capacity of toothed plates: each part with its own number
    // (the connectors eq. (8.71), the bolts eq. (8.34) with the bolt's d),
    // both along the row for the force component along it.
    OliText(file, "%s",
            "Zahnscheibendübel: je Reihe n╬\\ef,Dübel╬r F╬\\c,Rd╬r + n╬\\ef,Bolzen╬r (F╬\\v,Rd╬r - F╬\\c,Rd╬r), "
            "F╬\\c,Rd╬r der Dübelanteil unter der Tabelle der Lastkombination, F╬\\v,Rd╬r - F╬\\c,Rd╬r der "
            "Bolzenanteil (DIN EN 1995-1-1, 8.10)"_dos);
    if (one_direction)
      OliText(file, "%s",
              "U╬\\n,ef╬r = n |F╬\\totH╬r| / (n╬\\ef,Dübel╬r F╬\\c,Rd╬r + n╬\\ef,Bolzen╬r (F╬\\v,Rd╬r - "
              "F╬\\c,Rd╬r)) mit F╬\\totH╬r längs der Faser (der Reihe)"_dos);
    else
      Print_Line(file,
                 "U╬\\n,ef╬r = max{n╬\\2╬r |F╬\\totH╬r| / R╬\\2╬r; n╬\\1╬r (|cos δ F╬\\totH╬r| + |sin δ "
                 "F╬\\totV╬r|) / R╬\\1╬r} mit R╬\\i╬r = n╬\\ef,Dübel,i╬r F╬\\c,Rd╬r + n╬\\ef,Bolzen,i╬r "
                 "(F╬\\v,Rd╬r - F╬\\c,Rd╬r), δ = %s° (Faser %s gegen %s)"_dos,
                 delta_text.c_str(), name_2, name_1);
    if (!any_one_part) return;
  }
  if (one_direction)
    OliText(file, "%s",
            "U╬\\n,ef╬r = n |F╬\\totH╬r| / (n╬\\ef╬r F╬\\v,Rd╬r) mit F╬\\totH╬r längs der Faser (der Reihe) und "
            "F╬\\v,Rd╬r der "
            "Tabelle, der Tragfähigkeit unter ║╬\\toti╬r (nicht größer als die längs der Faser)"_dos);
  else
    Print_Line(file,
               "U╬\\n,ef╬r = max{n╬\\2╬r |F╬\\totH╬r| / (n╬\\ef,2╬r F╬\\v,Rd╬r); n╬\\1╬r (|cos δ F╬\\totH╬r| + |sin δ "
               "F╬\\totV╬r|) / (n╬\\ef,1╬r F╬\\v,Rd╬r)} mit δ = %s° (Faser %s gegen %s), F╬\\totH╬r längs der "
               "Faser %s"_dos,
               delta_text.c_str(), name_2, name_1, name_2);
}
