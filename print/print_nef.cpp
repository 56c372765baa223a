// The effective number of fasteners in a row parallel to the grain, in
// tables over the number n and the angle between force and grain (0° to 90°
// in steps of 15°): EN 1995-1-1 eq. (8.34)/(8.35) for dowels and bolts,
// (8.71) for ring and shear-plate connectors, 8.3.1.1(8) for nails, staples
// and small screws, and the approval's rule for LVL members.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "calc_param.h"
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
             "Tabelle für Stabdübel und Bolzen mit ╬bd = %.1lf mm, a╬\\1╬r╬b = %.1lf mm╬r nach DIN EN 1995-1-1, Gl. "
             "(8.34)+(8.35)"_dos,
             d, a1);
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
    Print_Line(file, "╬bd = %.1lf mm, a╬\\1╬r╬b = %.1lf mm t = %.1lf mm╬r nach Zulassung Z--.1-847, 3.2.1"_dos, d, a1,
               t);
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
    Print_Line(file,
               "Tabelle für %s %s mit ╬bd = %.1lf mm, a╬\\1╬r╬b = %.1lf mm╬r nach DIN EN 1995-1-1, 8.3.1.1(8)"_dos,
               fastener_word(type), m.vorgebohrt ? "vorgebohrt" : "nicht vorgebohrt", d, a1);
    OliText(file, "%s", "Gilt, wenn die Nägel in einer Reihe rechtwinklig zur Faserrichtung"_dos);
    OliText(file, "%s", "nicht um mindestens 1d gegeneinander versetzt angeordnet sind");
    const int predrilled = m.vorgebohrt;
    nef_table(file, 2, 20, [&](int n, double angle) { return Effective_Number_Nails(d, predrilled, n, a1, angle); });
  }
}
