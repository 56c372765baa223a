// The figures of the connection's list that a checker recomputes, as
// zq-printlist writes the list: the effective number of every row (its
// equation with n, a1 and d: EN 1995-1-1 eq. (8.34), n^k_ef of 8.3.1.1(8),
// eq. (8.71)) and how U_n,ef follows from it, recomputed for every fastener
// from the printed values alone; and what the list states of rings and
// toothed plates: the partial factor the design takes, the connector's
// equation with its factors (8.9, 8.10), the table its spacings come from
// and the loaded end that may be reduced with k2. Hand values from the
// equations of the standard. The demo made into a timber joint: C24 (ρk =
// 350 kg/m³), side members 60 mm and middle member 100 mm in double shear,
// 200 mm wide, 600 mm long each way.
#include <cmath>
#include <functional>
#include <map>
#include <regex>
#include <sstream>

#include "build_paths.h"
#include "catalogue.h"
#include "print_fixture.h"
#include "vm_factors.h"

namespace printtest {
namespace {

// The printed rows of one direction: each fastener's n and n_ef.
struct ROW {
  int n = 1;
  double n_ef = 1.0;
};
using DIRECTION = std::map<int, ROW>;  // fastener number -> its row

// "1-2, 6-7" -> 1, 2, 6, 7.
std::vector<int> numbers_of(const std::string& runs) {
  std::vector<int> out;
  std::istringstream in(runs);
  for (std::string run; std::getline(in, run, ',');) {
    const size_t dash = run.find('-');
    const int first = std::stoi(run.substr(0, dash)),
              last = dash == std::string::npos ? first : std::stoi(run.substr(dash + 1));
    for (int k = first; k <= last; ++k) out.push_back(k);
  }
  return out;
}

class TimberConnection : public PrintTest {
 protected:
  // The demo position made into the timber joint; a grid along the grain,
  // every combination printed.
  void timber_joint() {
    Read(std::string(ZQ_DEMO_DIR) + "/Demo_01.inp");
    in().schnittig = 2;
    in().holzart_sh = in().holzart_mh = 0;
    in().guete_sh = in().guete_mh = 5;
    in().t_sh = 60;
    in().t_mh = 100;
    in().b_sh = in().b_mh = 200;
    in().b_sh_min = in().b_mh_min = 0;
    in().l1_sh = in().l2_sh = in().l1_mh = in().l2_mh = 600.0;
    in().alfa_sh = in().alfa_mh = 0.0;
    in().anordnung = 0;
    in().dx_min = in().dy_min = 0;
    data().sni_alle = 1;
  }
  void loads(double N, double V) {
    for (KNOTEN_SCHNITTGROESSEN& last : data().lasten)
      for (int bar : {0, 3}) {
        last.staebe[bar].N = N;
        last.staebe[bar].V = V;
      }
  }
  // The rows the list states, by direction (2: along the middle member,
  // 1: along the side members; a list of one direction fills both), and δ.
  static void printed_rows(const std::string& text, DIRECTION rows[3], double* delta) {
    const std::regex group(R"(Reihen längs (.*?) \(Nr\. ([0-9, -]+)\): n = (\d+)(.*))");
    const std::regex nef(R"(= ([0-9.]+)( \(Gl\.|, k))");
    *delta = 0.0;
    for (const std::string& line : Lines(text)) {
      std::smatch m;
      if (std::regex_search(line, m, std::regex(R"(mit δ = ([-0-9.]+)°)"))) *delta = std::stod(m[1]);
      if (!std::regex_search(line, m, group)) continue;
      ROW row;
      row.n = std::stoi(m[3]);
      std::smatch v;
      const std::string rest = m[4];
      if (row.n > 1) {
        EXPECT_TRUE(std::regex_search(rest, v, nef)) << line;
        row.n_ef = std::stod(v[1]);
      }
      const std::string where = m[1];
      for (int k : numbers_of(m[2])) {
        if (where.find("Index 1") == std::string::npos) rows[2][k] = row;
        if (where.find("Index 2") == std::string::npos) rows[1][k] = row;
      }
    }
  }
  // Every fastener table of the list: U_n,ef recomputed from the printed n,
  // n_ef, F_totH, F_totV, F_v,Rd and δ, against the printed U_n,ef (two
  // decimals: 0.005, with 0.001 for the rounding of the printed inputs).
  // Returns the number of rows compared.
  static int recompute(const std::string& dos, const DIRECTION rows[3], double delta_deg) {
    const double c = std::cos(delta_deg * M_PI / 180.0), s = std::sin(delta_deg * M_PI / 180.0);
    int compared = 0;
    for (const Table& t : Fastener_Tables(dos)) {
      // The fastener tables: Nr, F_Mi, F_MHi, F_MVi, F_totHi, F_totVi, ...,
      // F_v,Rd, U_n,ef, U_F,v.
      for (const std::string& row : t.rows) {
        std::istringstream in(Without_Escapes(row));
        std::vector<std::string> cells;
        for (std::string cell; in >> cell;) cells.push_back(cell);
        EXPECT_GE(cells.size(), 10u) << row;
        if (cells.size() < 10) continue;
        const size_t U = cells.size() - 2;
        const int nr = std::stoi(cells[0]);
        const double FH = std::fabs(std::stod(cells[4])), FV = std::fabs(std::stod(cells[5]));
        const double Rd = std::stod(cells[U - 1]);
        const ROW& r2 = rows[2].at(nr);
        const ROW& r1 = rows[1].at(nr);
        // U_n,ef = max{n_2 |F_totH| / (n_ef,2 F_v,Rd); n_1 (|cos δ F_totH| +
        // |sin δ F_totV|) / (n_ef,1 F_v,Rd)}.
        const double u =
            std::max(r2.n * FH / (r2.n_ef * Rd), r1.n * (std::fabs(c) * FH + std::fabs(s) * FV) / (r1.n_ef * Rd));
        EXPECT_NEAR(std::stod(cells[U]), u, 0.006) << row;
        ++compared;
      }
    }
    return compared;
  }
  // Three connectors in a row 140 mm apart along the grain (the demo's
  // combinations: the governing "LK 3 Wind", k_mod = 0.90).
  void connectors(int type, int row, double d_c, int bolt_index) {
    timber_joint();
    data().sni_alle = 0;
    in().zeilen = 1;
    in().spalten = 3;
    in().vm_dx = 140;
    in().vm_dy = 100;
    VM_DATA_MASKE& m = in().vm_raster;
    m.vm_typ = type;
    m.vm_index = row;
    m.d = d_c;
    m.bolzen_index = bolt_index;
    in().vm_maske = m;
  }
  // The connector's bolt as the window designs the single fastener's: FK 4.6
  // of the bolts' list, the washer of the washer table's size.
  static void with_the_windows_bolt(VM_DATA_MASKE* m) {
    m->stahl_guete = 23;
    m->unterleg_calc = m->du_auto_calc = 1;
    m->du = Washer_Outer_Diameter(Bolt_Diameters.d[m->bolzen_index], 0);
  }
  // The number after a text of the list (UTF-8), NaN where the text is not.
  static double after(const std::string& text, const std::string& what) {
    const size_t at = text.find(what);
    if (at == std::string::npos) return std::nan("");
    return std::stod(text.substr(at + what.size()));
  }
};

// Each case: the printed n_ef of one row by hand, and U_n,ef of every fastener
// recomputed from the list.
// - The grid of the report: 2 rows of 4 dowels d = 12 mm, a1 = 72 mm, under
//   N = 26.5 kN and V = 26.3 kN (the force at 44.8° to the grain): n_ef =
//   min{4; 4^0.9 (72 / 156)^0.25} = 3.4822 * 0.82424 = 2.870 (eq. (8.34)),
//   not interpolated over the angle (it was (2.870 * 45.2 + 4 * 44.8) / 90 =
//   3.43, U_n,ef 17 % low).
// - The same dowels in a 3 x 3 grid of 84 mm where the middle member crosses
//   the side members at 30°: rows along both grains, U_n,ef the larger of
//   both; along the side members n = 3, a1 = 84: 3^0.9 (84 / 156)^0.25 =
//   2.6879 * 0.85662 = 2.302.
// - A row of three rings A1 d_c = 65 mm, 140 mm apart: n_ef = 2 + (1 -
//   3/20) (3 - 2) = 2.850 (eq. (8.71)).
// - Nails d = 4 mm, not predrilled, two rows of five 40 mm = 10 d apart, one
//   shear plane: k_ef = 0.85 (Table 8.1), n_ef = 5^0.85 = 3.928.
// Tolerance: the printed three decimals, 0.0005.
TEST_F(TimberConnection, TheListStatesEachRowsEffectiveNumberAndUFollowsFromIt) {
  struct Case {
    const char* name;
    std::function<void(BRAMID_2_INPUT&)> set;
    double N, V;
    int direction, fastener;  // the row whose n_ef is checked by hand
    double n_ef;
  } cases[] = {
      {"dowel grid at 44.8°",
       [](BRAMID_2_INPUT& in) {
         in.zeilen = 2;
         in.spalten = 4;
         in.vm_dx = 72.0;
         in.vm_dy = 60.0;
       },
       26.5, 26.3, 2, 1, 2.870},
      {"members crossing at 30°",
       [](BRAMID_2_INPUT& in) {
         in.alfa_mh = 30.0;
         in.b_sh = in.b_mh = 300;
         in.zeilen = in.spalten = 3;
         in.vm_dx = in.vm_dy = 84.0;
       },
       10.0, 9.93, 1, 1, 2.302},
      {"rings",
       [](BRAMID_2_INPUT& in) {
         in.zeilen = 1;
         in.spalten = 3;
         in.vm_dx = 140;
         in.vm_dy = 100;
         in.vm_raster.vm_typ = 25;
         in.vm_raster.vm_index = 0;
         in.vm_raster.d = 65;
         in.vm_raster.bolzen_index = 3;
       },
       30.0, 10.0, 2, 2, 2.850},
      {"nails",
       [](BRAMID_2_INPUT& in) {
         in.schnittig = in.vm_raster.schnittig = 1;
         in.t_sh = in.t_mh = 60;
         in.zeilen = 2;
         in.spalten = 5;
         in.vm_dx = 40;
         in.vm_dy = 40;
         in.vm_raster.vm_typ = 0;
         in.vm_raster.vm_index = 0;
         in.vm_raster.d = 4;
         in.vm_raster.l = 100;
         in.vm_raster.vorgebohrt = 0;
       },
       6.0, 2.0, 2, 1, 3.928},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    timber_joint();
    k.set(in());
    loads(k.N, k.V);
    const std::string dos = Printlist_Of_Position();
    const std::string text = Utf8(dos);
    DIRECTION rows[3];
    double delta = 0.0;
    printed_rows(text, rows, &delta);
    ASSERT_TRUE(rows[k.direction].count(k.fastener)) << text.substr(text.find("Wirksame Anzahl n"), 2000);
    EXPECT_NEAR(rows[k.direction][k.fastener].n_ef, k.n_ef, 0.0005);
    EXPECT_GT(recompute(dos, rows, delta), 0);
    EXPECT_EQ(text.find("Nicht nachweisbar"), std::string::npos);
  }
}

// Toothed plates C10 (d_c 65, M16 FK 4.6) three in a row 140 mm apart, the
// force at an angle to the grain and a moment on the group, so that each
// fastener has its own force and direction: the row's capacity takes each
// part with its own number along the row (EN 1995-1-1, 8.10: the connectors
// eq. (8.71), the bolts eq. (8.34) with the bolt's d), and a checker
// recomputes U_n,ef of every fastener from the list alone: U_n,ef = n
// |F_totH| / (n_ef,Dübel F_c,Rd + n_ef,Bolzen (F_v,Rd - F_c,Rd)) with n and
// both n_ef of the effective-number section, F_totH and F_v,Rd of the table
// and the connector part F_c,Rd under it. By hand: n_ef,Dübel = 2 + (1 -
// 3/20)(3 - 2) = 2.850; n_ef,Bolzen = min{3; 3^0.9 (140 / 208)^0.25} =
// 2.6879 · 0.90579 = 2.435. The list stated neither the bolts' number in the
// section nor the connector part, and said the bolts' number was
// interpolated over the angle (8.5.1.1(4)), which the check does not do.
// Tolerance: the printed decimals (n_ef 0.0005, U_n,ef 0.006).
TEST_F(TimberConnection, AToothedPlateRowStatesBothPartsAndUFollowsFromThem) {
  connectors(28, 1, 65, 4);
  loads(30.0, 12.0);
  for (KNOTEN_SCHNITTGROESSEN& last : data().lasten) last.staebe[0].M = last.staebe[3].M = 1.5;
  const std::string dos = Printlist_Of_Position();
  const std::string text = Utf8(dos);
  EXPECT_EQ(text.find("8.5.1.1(4) (DIN"), std::string::npos);
  // The section's rows: the connectors' and the bolts' numbers.
  std::map<int, ROW> connector_rows, bolt_rows;
  const std::vector<std::string> lines = Lines(text);
  const std::regex group(
      R"(Reihen längs (.*?) \(Nr\. ([0-9, -]+)\): n = (\d+), .*Dübel .* = ([0-9.]+) \(Gl\. \(8\.71\)\))");
  const std::regex bolt(R"(^ *Bolzen .* = ([0-9.]+) \(Gl\. \(8\.34\), d = 16\.0 mm\))");
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    std::smatch m, b;
    if (!std::regex_search(lines[i], m, group)) continue;
    // The bolts' line is the next paragraph.
    size_t next = i + 1;
    while (next < lines.size() && !std::regex_search(lines[next], b, bolt) &&
           lines[next].find("Reihen") == std::string::npos)
      ++next;
    ASSERT_TRUE(next < lines.size() && !b.empty()) << lines[i];
    for (int k : numbers_of(m[2])) {
      connector_rows[k] = {std::stoi(m[3]), std::stod(m[4])};
      bolt_rows[k] = {std::stoi(m[3]), std::stod(b[1])};
    }
  }
  ASSERT_EQ(connector_rows.size(), 3u) << text.substr(text.find("Wirksame Anzahl n"), 1500);
  EXPECT_NEAR(connector_rows[2].n_ef, 2.850, 0.0005);
  EXPECT_NEAR(bolt_rows[2].n_ef, 2.435, 0.0005);
  // The connector part under each combination's table, in their order.
  std::vector<double> F_c;
  for (const std::string& line : lines)
    if (line.find("Dübelanteil F╬\\c,Rd╬r = ") != std::string::npos)
      F_c.push_back(after(line, "Dübelanteil F╬\\c,Rd╬r = "));
  size_t table = 0;
  int compared = 0;
  for (const Table& t : Fastener_Tables(dos)) {
    ASSERT_LT(table, F_c.size());
    const double Fc = F_c[table++];
    for (const std::string& row : t.rows) {
      std::istringstream in(Without_Escapes(row));
      std::vector<std::string> cells;
      for (std::string cell; in >> cell;) cells.push_back(cell);
      ASSERT_GE(cells.size(), 10u) << row;
      const size_t U = cells.size() - 2;
      const int nr = std::stoi(cells[0]);
      const double FH = std::fabs(std::stod(cells[4])), Rd = std::stod(cells[U - 1]);
      const ROW& c = connector_rows.at(nr);
      const ROW& b = bolt_rows.at(nr);
      const double u = c.n * FH / (c.n_ef * Fc + b.n_ef * (Rd - Fc));
      EXPECT_NEAR(std::stod(cells[U]), u, 0.006) << row;
      // The connectors' number for the whole would give less.
      EXPECT_LT(c.n * FH / (c.n_ef * Rd), u) << row;
      ++compared;
    }
  }
  EXPECT_EQ(compared, 3);
}

// Ring A1, d_c = 65 mm, h_e = 15 mm, force along the grain: it has no bolt
// part, and F_v,Rd takes γM = 1.30 of connections (Table 2.3; the list said
// "γM = 1.00 (Verbindungen, Tab. 2.3), Dübelanteil mit γM = 1.30"). F_v,0,Rk =
// min{k1 k2 k3 k4 35 d_c^1.5; k1 k3 h_e 31.5 d_c} = min{35 * 524.0468;
// 15 * 31.5 * 65} = min{18341.64; 30712.5} = 18341.6 N (eq. (8.61)) with k1
// = 1 (t1 = 60 >= 3 h_e = 45, t2 = 100 >= 5 h_e = 75), k2 = 1 (a3,t >= 2
// d_c), k3 = 350 / 350 = 1, k4 = 1; at α = 0 F_v,α,Rk the same (eq.
// (8.67)), k90 = 1.3 + 0.065 = 1.365 (eq. (8.68)); two shear planes:
// F_v,Rk = 36.6833 kN, F_v,Rd = 0.90 * 36683.3 / 1.30 = 25.3961 kN.
// With side members of 40 mm and the force at 30° to the grain (N = 30 cos
// 30°, V = 30 sin 30°): k1 = 40 / 45 = 0.889, F_v,0,Rk = 0.8889 * 18341.64 =
// 16303.7 N, F_v,α,Rk = 16303.7 / (1.365 * 0.25 + 0.75) = 14940.4 N.
// Tolerance: the printed decimals.
TEST_F(TimberConnection, TheRingStatesItsOwnPartialFactorAndItsEquation) {
  connectors(25, 0, 65, 3);
  std::string text = Utf8(Printlist_Of_Position());
  EXPECT_NE(text.find("└╬\\M╬r = 1.30 (Verbindungen, DIN EN 1995-1-1, 2.4.1, Tab. 2.3)"), std::string::npos);
  EXPECT_EQ(text.find("└╬\\M╬r = 1.00"), std::string::npos);
  EXPECT_EQ(text.find("Dübelanteil"), std::string::npos);
  // No bolt enters the ring's design: no steel, yield moment or embedment
  // of one is stated (the list said "f_u,k = 0 N/mm²", "M_y,Rk = ... = 0 Nmm").
  EXPECT_NE(text.find("Ring- oder Scheibendübel ohne Bolzenanteil"), std::string::npos);
  EXPECT_EQ(text.find("f╬\\u,k╬r = 0 N"), std::string::npos);
  EXPECT_EQ(text.find("M╬\\y,Rk╬r = 0,3 f"), std::string::npos);
  EXPECT_NEAR(after(text, "Nr. 3: F╬\\v,Rk╬r = "), 36.6833, 0.00006);
  EXPECT_NEAR(after(text, "=> F╬\\v,Rd╬r = "), 25.3961, 0.00006);
  EXPECT_NEAR(after(text, "31,5 d╬\\c╬r} = "), 18341.6, 0.06);
  EXPECT_NEAR(after(text, "cos╬/2╬r║) = "), 18341.6, 0.06);
  EXPECT_NEAR(after(text, "t╬\\2╬r / max(5 h╬\\e╬r; 24 mm)} = "), 1.0, 0.005);
  EXPECT_NEAR(after(text, "k╬\\3╬r = min{1,75; ╦╬\\k╬r / 350} = "), 1.0, 0.005);
  EXPECT_NEAR(after(text, "k╬\\90╬r = 1,3 + 0,001 d╬\\c╬r = "), 1.365, 0.0005);
  EXPECT_NE(text.find("k╬\\4╬r = 1.0 (Holz-Holz, Gl. (8.65))"), std::string::npos);

  connectors(25, 0, 65, 3);
  in().t_sh = 40;
  for (KNOTEN_SCHNITTGROESSEN& last : data().lasten)
    for (int bar : {0, 3}) {
      last.staebe[bar].N = 30 * std::cos(M_PI / 6);
      last.staebe[bar].V = 30 * std::sin(M_PI / 6);
    }
  text = Utf8(Printlist_Of_Position());
  EXPECT_NEAR(after(text, "t╬\\2╬r / max(5 h╬\\e╬r; 24 mm)} = "), 0.89, 0.005);
  EXPECT_NEAR(after(text, "31,5 d╬\\c╬r} = "), 40.0 / 45.0 * 35 * std::pow(65.0, 1.5), 0.06);
  EXPECT_NEAR(after(text, "cos╬/2╬r║) = "), 40.0 / 45.0 * 35 * std::pow(65.0, 1.5) / (1.365 * 0.25 + 0.75), 0.06);
  EXPECT_NEAR(std::fabs(after(text, "mit ║ = ")), 30.0, 0.05);
}

// Toothed plates C10 (d_c = 65 mm, M16) and C1 (d_c = 62 mm, M12). The
// spacings of C10 and C11 are those of Table 8.9 (8.10(4)), of C1, C2, C5
// Table 8.8; the list cited the rings' Table 8.7 for C10. Minimums of the
// arrangement, the larger over the directions of the force (each at least
// the bolt's, Table 8.4):
// - C10: a1 = (1.2 + 0.8) d_c = 130 (not Table 8.8's 1.5 d_c = 97.5), a2 =
//   1.2 d_c = 78 (bolt 4 d = 64), a3 = 2 d_c = 130 (the loaded end, and the
//   unloaded end at 90°: (0.4 + 1.6) d_c), a4 = max(0.6 d_c, 3 d) = 48;
// - C1: a1 = (1.2 + 0.3) d_c = 93, a2 = 74.4, a3 = 1.5 d_c = 93 (loaded
//   end, k2 = 1 by eq. (8.74); unloaded at 90° (0.9 + 0.6) d_c; the bolt's
//   max(7 d, 80) = 84), a4 = max(0.6 d_c, 3 d) = 37.2.
// The connector part: F_c,Rk = 25 k1 k2 k3 d_c^1.5 = 25 * 524.0468 =
// 13101.2 N (C10), 18 * 62^1.5 = 18 * 488.1885 = 8787.4 N (C1), k1 = k2 =
// k3 = 1 (eq. (8.72)); with the printed bolt part, two shear planes,
// F_v,Rk = 2 (F_c,Rk + F_v,Rk,bolt) (to the printed 0.1 N).
TEST_F(TimberConnection, ToothedPlatesCiteTheirTableAndStateTheirParts) {
  struct Case {
    int type, row, bolt;
    double d_c;
    const char* table;
    double minimums[6];
    int factor;
    double F_c;
  } cases[] = {
      {28, 1, 4, 65, "Seitenhölzer: DIN EN 1995-1-1, Tab. 8.9\n", {130, 78, 130, 130, 48, 48}, 25, 13101.2},
      {26, 1, 3, 62, "Seitenhölzer: DIN EN 1995-1-1, Tab. 8.8\n", {93, 74.4, 93, 93, 37.2, 37.2}, 18, 8787.4},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.type);
    connectors(k.type, k.row, k.d_c, k.bolt);
    const std::string text = Utf8(Printlist_Of_Position());
    EXPECT_NE(text.find(k.table), std::string::npos);
    EXPECT_EQ(text.find("Tab. 8.7"), std::string::npos);
    // The minimums below the middle member's "vorh." line.
    const std::vector<std::string> lines = Lines(text);
    int rows = 0;
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
      if (lines[i].find("Mittenholz") == std::string::npos || lines[i].find("vorh.") == std::string::npos) continue;
      const std::vector<double> v = Row_Numbers(lines[i + 1], "min.");
      ASSERT_EQ(v.size(), 6u) << lines[i + 1];
      for (int j = 0; j < 6; ++j) EXPECT_NEAR(v[j], k.minimums[j], 0.05) << j;
      ++rows;
    }
    EXPECT_EQ(rows, 1);
    const std::string head = "k╬\\2╬r k╬\\3╬r d╬\\c╬r╬/1,5╬r = ";
    EXPECT_NE(text.find(std::to_string(k.factor) + " k╬\\1╬r " + head), std::string::npos);
    const double F_c = after(text, head), F_v = after(text, "dazu der Bolzen (8.5): F╬\\v,Rk╬r = ");
    EXPECT_NEAR(F_c, k.F_c, 0.06);
    EXPECT_NEAR(after(text, "Nr. 3: F╬\\v,Rk╬r = "), 2 * (F_c + F_v) * 0.001, 0.0002);
  }
}

// The resistance chapter of one toothed plate: the loaded end may be reduced
// to a3,t,min with k2 = a3,t,min / (2 d_c) for C10 (eq. (8.76), (8.77)) and
// a3,t,min / (1.5 d_c) for C1 (eq. (8.74), (8.75)); the list said "auf
// 1,1 d_c" for both. C10, d_c = 65, M16: max(1.5 * 65; 7 * 16; 80) = 112
// mm, k2 = 112 / 130 = 0.862; C1, d_c = 62, M12: max(1.1 * 62; 7 * 12;
// 80) = 84 mm, k2 = 84 / 93 = 0.903. A ring at 340° to the grain keeps the
// unloaded end of Table 8.7 at 1.2 d_c = 78 mm (the unloaded end sees the
// force at 160°; it took (0.4 + 1.6 sin 20°) 65 = 61.6 mm) and states F_v,α,Rk
// = 18341.64 / (1.365 sin² 20° + cos² 20°) = 18341.64 / 1.042697 = 17590.6 N.
// The toothed plate's bolt FK 4.6 bears with the washer the window designs
// every connector's bolt with, of the washer table's size: 3 f_c,90,k A_w
// (EN 1995-1-1, 8.5.2(2)) in C24 (f_c,90,k 2.5 N/mm²) over the washer's
// ring outside the hole of d + 1: M16, d_U 56 mm: 7.5 · π/4 (56² - 17²) =
// 16770.2 N; M12, d_U 44 mm: 7.5 · π/4 (44² - 13²) = 10408.5 N, below the
// bolt's tension 0.9 · 400 · A_s (56520 N, 30348 N). Before, the file's
// bolt without a washer (which the window never designs) stated 0 N there.
TEST_F(TimberConnection, TheResistanceChapterStatesTheLoadedEndAndTheRing) {
  struct Case {
    int type, row, bolt;
    double d_c;
    const char* line;
    double F_head;  // of the bolt's washer, by hand above
  } cases[] = {
      {28, 1, 4, 65,
       "a╬\\3,t╬r darf auf max{1,5 d╬\\c╬r; 7 d; 80 mm} = 112 mm reduziert werden, wenn die Dübeltragfähigkeit mit "
       "k╬\\2╬r = a╬\\3,t╬r / (2 d╬\\c╬r) = 0.862 abgemindert wird (DIN EN 1995-1-1, Gl. (8.76), (8.77))",
       16770.2},
      {26, 1, 3, 62,
       "a╬\\3,t╬r darf auf max{1,1 d╬\\c╬r; 7 d; 80 mm} = 84 mm reduziert werden, wenn die Dübeltragfähigkeit mit "
       "k╬\\2╬r = a╬\\3,t╬r / (1,5 d╬\\c╬r) = 0.903 abgemindert wird (DIN EN 1995-1-1, Gl. (8.74), (8.75))",
       10408.5},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.type);
    connectors(k.type, k.row, k.d_c, k.bolt);
    in().berechnungsmodus = 0;
    with_the_windows_bolt(&in().vm_maske);
    const std::string text = Utf8(Printlist_Of_Position());
    EXPECT_NE(text.find(k.line), std::string::npos);
    // The withdrawal lines of the bolt with its washer (tolerance: the
    // printed decimal).
    EXPECT_NEAR(after(text, "ê F╬\\head,k╬r = "), k.F_head, 0.05);
    EXPECT_NEAR(after(text, "(Kopfziehen), F╬\\ax,k╬r = "), k.F_head, 0.05);
  }
  connectors(25, 0, 65, 3);
  in().berechnungsmodus = 0;
  with_the_windows_bolt(&in().vm_maske);
  in().alfa_sh = in().alfa_mh = 340.0;
  const std::string text = Utf8(Printlist_Of_Position());
  // The spacing table's rows: a1, a2, a3,t, a4,t, a3,c, a4,c, strengths.
  int rows = 0;
  for (const std::string& line : Lines(text)) {
    const std::vector<double> v = Row_Numbers(line, "Seitenhölzer");
    if (v.size() < 6) continue;
    EXPECT_NEAR(v[4], 78.0, 0.05) << line;
    ++rows;
  }
  EXPECT_EQ(rows, 1);
  EXPECT_NEAR(after(text, "cos╬/2╬r║) = "), 17590.6, 0.05);
}

// Rings A1 (d_c 65, h_e 15) at their least thicknesses in the connection,
// EN 1995-1-1, 8.9(2), through zq-printlist: side members of 33.74 mm (below
// 2.25 h_e = 33.75 mm) or a middle member of 56.24 mm (below 3.75 h_e =
// 56.25 mm) are refused, exit 5, and nothing says "Nachweis erfüllt"; at the limits
// the rings are designed: k1 = 33.75 / (3 h_e) = 0.75 and 56.25 / (5 h_e) =
// 0.75 (eq. (8.62)), F_v,0,Rk = 0.75 · min{35 · 65^1.5; 31.5 · 65 · 15} =
// 0.75 · 18341.64 = 13756.2 N per shear plane (eq. (8.61)), two shear
// planes 27.5125 kN (N = 30 kN on the row: the rings carry it). Before,
// rings were designed below 2.25 h_e. Tolerance: the printed decimals.
TEST_F(TimberConnection, RingsBelowTheirLeastThicknessAreNotCheckedAndAtItAreDesigned) {
  const struct {
    double t_sh, t_mh;
    const char* refusal;
  } cases[] = {
      {33.74, 100, "Mindestholzdicke (2.25*he) des Seitenholz unterschritten, gem. 8.9 (2)"},
      {33.75, 100, nullptr},
      {60, 56.24, "Mindestholzdicke (3.75*he) des Mittenholz unterschritten, gem. 8.9 (2)"},
      {60, 56.25, nullptr},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.t_sh) + " / " + std::to_string(k.t_mh));
    connectors(25, 0, 65, 3);
    loads(30.0, 0.0);
    in().t_sh = k.t_sh;
    in().t_mh = k.t_mh;
    int exit_code = -1;
    const std::string text = Utf8(Printlist_Of_Position(&exit_code));
    if (k.refusal != nullptr) {
      EXPECT_EQ(exit_code, 5);
      EXPECT_NE(text.find(std::string("Nicht nachweisbar (Nr. 1-3): ") + k.refusal), std::string::npos);
      EXPECT_NE(
          text.find("Maximale Ausnutzung der Verbindungsmittel nicht ermittelbar > 1 => ╬bNachweis nicht erfüllt"),
          std::string::npos);
      EXPECT_EQ(text.find("Maximale Ausnutzung der Verbindungsmittel U"), std::string::npos);
    } else {
      EXPECT_EQ(exit_code, 0);
      EXPECT_NEAR(after(text, "Nr. 3: F╬\\v,Rk╬r = "), 27.5125, 0.00006);
      bool verdict = false;
      for (const std::string& line : Lines(text))
        if (line.find("Maximale Ausnutzung der Verbindungsmittel U") != std::string::npos)
          verdict = line.find("≤ 1 => ╬bNachweis erfüllt") != std::string::npos;
      EXPECT_TRUE(verdict);
      EXPECT_EQ(text.find("Mindestholzdicke"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace printtest
