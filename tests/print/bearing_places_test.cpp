// The bearing table of the list that zq-printlist writes shows every
// fastener's place in its plate (along and across its own force), the αb
// and k1 of that place and the resistance they give, EN 1993-1-8, Table 3.4.
// Expected values by hand as the test says.
#include <cmath>

#include "build_paths.h"
#include "print_fixture.h"

namespace printtest {
namespace {

class BearingPlaces : public PrintTest {
 protected:
  // The data object written as a position and its list made by
  // zq-printlist.
  std::string list() {
    const std::string inp = dir.file("Bearing_01.inp"), oli = dir.file("Bearing_01.oli");
    EXPECT_EQ(data().write_input_file(inp.c_str()), 1);
    std::string out;
    EXPECT_EQ(Run_Program(ZQ_PRINTLIST_PROGRAM, {inp, oli}, &out), 0) << out;
    return dir.read("Bearing_01.oli");
  }
  // The bearing tables (the heading "Lage").
  static std::vector<Table> bearing_tables(const std::string& dos) {
    std::vector<Table> out;
    for (const Table& t : Tables(dos))
      for (const std::string& h : t.headings)
        if (h.find("Lage") != std::string::npos) {
          out.push_back(t);
          break;
        }
    return out;
  }
  // The cells of a row split at the blanks, the escapes of the table writer
  // (emphasis) left out.
  static std::vector<std::string> cells(const std::string& row) {
    std::vector<std::string> out;
    std::string cell;
    for (char ch : Without_Escapes(row) + " ") {
      if (ch == ' ' || ch == '\t') {
        if (!cell.empty()) out.push_back(cell);
        cell.clear();
      } else {
        cell += ch;
      }
    }
    return out;
  }
};

// The demo's dowels of 12 mm (d0 = d = 12, f_ub = f_u = 360) in its steel
// middle plate S235 of 10 mm (f_u = 360) between C24 side members, double
// shear, parallel members, loaded across the grain: every combination
// with V = 10.8 kN on the plate (and on the side members) in place of its
// axial force, the governing one printed alone. Every member keeps its
// minimum spacings: the timber those of dowels, EN 1995-1-1 Table 8.5, the
// largest over the directions of the force (a1 = 5 d = 60 along the grain,
// a2 = 3 d = 36 across it, a4,t = 4 d = 48, a3 = 7 d = 84), the plate
// 2.4 d0 = 28.8 and e = 1.2 d0 = 14.4 (EN 1993-1-8, Table 3.3, with the
// dowel's hole d0 = d = 12 mm that its bearing takes as well); the members
// are 500 long each way. EN 1993-1-8, Table 3.4, e1 = e2 = e the least
// distance of a dowel to the plate's outline, d·f_u·t = 12·360·10 = 43200 N,
// F_b,Rd = F_b,Rk / 1.25:
// - the grid: 3 rows × 3 columns at 60 along the grain and 36 across it, the
//   side members 200 wide, the plate 104 (e = 52 - 36 = 16 mm). The force
//   runs along the columns: p1 = 36, p2 = 60; αb,inner = 36/36 - 1/4 =
//   0.75, αb,end = min(1, 16/36) = 0.444444; k1,inner = min(2.5, 1.4·60/12 -
//   1.7 = 5.3) = 2.5, at the edge k1 = min(2.8·16/12 - 1.7, 5.3) = 2.033333.
//   V of the load table turns the bar's axis clockwise: the plate's force
//   on the dowels runs across the grain towards -y, they bear on it towards
//   +y: the top row's dowels (y > 0) are end dowels, the others inner ones;
//   across the force the middle column (x = 0) is inner, the outer columns
//   edge dowels. F_b,Rk: Ende/Rand 0.444444·2.033333·43200 = 39040 N,
//   Ende/innen 0.444444·2.5·43200 = 48000 N, innen/Rand 0.75·2.033333·43200
//   = 65880 N, innen/innen 0.75·2.5·43200 = 81000 N; F_b,Rd = 31.23, 38.40,
//   52.70 and 64.80 kN; the chapter's line of a force along the columns:
//   F_b,Rk = 81.00 kN, at the edge k1 = 2.03;
// - a circle of 8 dowels of r = 90 (the first at 0°), the side members 300
//   wide, the plate 240 (e = 120 - 90 = 30 mm): the chord 2·90·sin 22.5° =
//   68.88 mm keeps the timber's minimum, the largest over the chords of
//   min(a1/|cos θ|, a2/|sin θ|) (θ the chord's angle to the grain, 22.5° or
//   67.5°): min(60/cos 22.5°, 36/sin 22.5°) = 64.94 mm; p1 = 68.88,
//   p2 = 90 (cos 22.5° - cos 67.5°) = 48.71: αb,inner = min(1, f_ub/f_u) = 1
//   (p1/(3 d0) = 1.91 > 1.25), k1,inner = min(2.5, 1.4·48.71/12 - 1.7 =
//   3.98) = 2.5; at the end αb = min(1, 30/36) = 0.833333, k1 = min(2.5,
//   2.8·30/12 - 1.7 = 5.3, 3.98) = 2.5: F_b,Rk,Rand = 2.5·0.833333·43200 =
//   90000 N. No force on a circle runs along a line of dowels: every dowel
//   "min/min" with the smaller values, αb = 0.83, k1 = 2.5, F_b,Rd = 72.00
//   kN.
// The centroid of either arrangement lies at the node: each dowel carries
// F_tot,i = 10.8/9 = 1.20 kN on the grid, 10.8/8 = 1.35 kN on the circle. The
// two decimals of the list (tolerance 1e-9 on the printed figure); U =
// F / F_b,Rd to 0.01. Each row states the spacings its factors took: p1 =
// 36 of an inner dowel along the force, p2 = 60 of an inner one across it,
// "---" where e1 or e2 gives the value (the edge's k1 2.03 below 5.3 of
// p2; on the circle αb from e1, and k1 = 2.5 from e2 first of the equal
// values).
TEST_F(BearingPlaces, TheTableShowsEachFastenersPlace) {
  struct Place {
    const char* text;
    const char *p1, *p2;
    double alpha_b, k1, R;
  };
  const Place end_edge{"Ende/Rand", "---", "---", 0.44, 2.03, 31.23},
      end_inner{"Ende/innen", "---", "60.00", 0.44, 2.50, 38.40},
      inner_edge{"innen/Rand", "36.0", "---", 0.75, 2.03, 52.70},
      inner_inner{"innen/innen", "36.0", "60.00", 0.75, 2.50, 64.80},
      circle{"min/min", "---", "---", 0.83, 2.50, 72.00};
  struct Case {
    const char* name;
    int r;                // 0: the grid, else the circle's radius
    double b_sh, b_mh;    // widths of the side members and the plate
    const char* chapter;  // a line of the chapter
    int n;
    double F;  // each dowel's force, kN
  } cases[] = {
      {"grid", 0, 200.0, 104.0, "F╬\\b,Rk╬r = 81.00 kN, am Rand k╬\\1╬r = 2.03", 9, 1.20},
      {"r 90", 90, 300.0, 240.0, "F╬\\b,Rk,Rand╬r = 90.00 kN", 8, 1.35},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // The demo connection as read, changed before it is written.
    Read(std::string(ZQ_DEMO_DIR) + "/Demo_01.inp");
    data().sni_alle = 0;
    in().alfa_sh = in().alfa_mh = 0.0;
    in().b_sh = k.b_sh;
    in().b_mh = k.b_mh;
    in().b_sh_min = in().b_mh_min = 0;
    in().l1_sh = in().l2_sh = in().l1_mh = in().l2_mh = 500.0;
    in().buendig_l1_sh = in().buendig_l2_sh = in().buendig_l1_mh = in().buendig_l2_mh = 0;
    if (k.r == 0) {
      in().anordnung = 0;
      in().zeilen = in().spalten = 3;
      in().dx_min = in().dy_min = 0;
      in().vm_dx = 60.0;
      in().vm_dy = 36.0;
    } else {
      in().anordnung = 3;
      in().r1 = k.r;
      in().n_r1 = 8;
      in().n_r1_max = 0;
      in().r1_alfa = 0.0;
      in().vm_kreis1 = in().vm_raster;
    }
    // Every combination across the grain.
    for (KNOTEN_SCHNITTGROESSEN& last : data().lasten)
      for (int bar : {0, 3}) {
        last.staebe[bar].N = 0.0;
        last.staebe[bar].V = 10.8;
      }
    const std::string dos = list();
    const std::string text = Utf8(dos);
    EXPECT_NE(text.find("Die Anordnung hält die Mindestabstände aller Bauteile ein."), std::string::npos);
    EXPECT_NE(text.find(k.chapter), std::string::npos);
    // The legend of the places, whole.
    EXPECT_NE(text.find("Lage nach DIN EN 1993-1-8, Tab. 3.4"), std::string::npos);
    EXPECT_NE(text.find("oder innen (k╬\\1╬r aus p╬\\2╬r)\n"), std::string::npos);
    EXPECT_NE(text.find("es gilt der kleinere Wert beider Lagen\n"), std::string::npos);
    const std::vector<Table> t = bearing_tables(dos);
    ASSERT_EQ(t.size(), 1u);
    ASSERT_EQ(static_cast<int>(t[0].rows.size()), k.n);
    // The positions in the order of the table's rows, as the program lays
    // them out.
    data().cal_Koordinaten_vm();
    ASSERT_EQ(static_cast<int>(data().vm_gruppe.positionen.size()), k.n);
    for (int i = 0; i < k.n; ++i) {
      // Nr, F_tot,i, Lage, p1, αb, p2, k1, F_b,Rd, U
      const std::vector<std::string> c = cells(t[0].rows[i]);
      ASSERT_EQ(c.size(), 9u) << t[0].rows[i];
      const double x = data().vm_gruppe.positionen[i].pos[0], y = data().vm_gruppe.positionen[i].pos[1];
      const bool end = y > 1.0, across_inner = std::fabs(x) < 1.0;
      const Place& p = k.r != 0 ? circle
                       : end    ? (across_inner ? end_inner : end_edge)
                                : (across_inner ? inner_inner : inner_edge);
      EXPECT_NEAR(std::stod(c[1]), k.F, 1e-9) << i;
      EXPECT_EQ(c[2], p.text) << i;
      EXPECT_EQ(c[3], p.p1) << i;
      EXPECT_NEAR(std::stod(c[4]), p.alpha_b, 1e-9) << i;
      EXPECT_EQ(c[5], p.p2) << i;
      EXPECT_NEAR(std::stod(c[6]), p.k1, 1e-9) << i;
      EXPECT_NEAR(std::stod(c[7]), p.R, 1e-9) << i;
      EXPECT_NEAR(std::stod(c[8]), std::stod(c[1]) / p.R, 0.006) << i;
    }
  }
}

// The force of a hole in the bearing table is the fastener's force through
// that plate: the whole F_tot,i of the fastener table through one plate in
// one shear plane and through a middle plate, half of it through each of two
// side plates. The demo's dowels of 12 mm, its first combination alone (both
// tables belong to it), S235 plates of 10 mm. Tolerance: the two decimals of
// the bearing table beside the three of the fastener table.
TEST_F(BearingPlaces, TheForceOfAHoleIsTheFastenersForceThroughThatPlate) {
  struct Case {
    const char* name;
    int shear_planes;
    bool side_plate;
    double share;
  } cases[] = {
      {"one plate, one shear plane", 1, true, 1.0},
      {"middle plate", 2, false, 1.0},
      {"two side plates", 2, true, 0.5},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Read(std::string(ZQ_DEMO_DIR) + "/Demo_01.inp");
    data().nw_vm_ausfuhrlich = 1;
    data().lasten = {data().lasten.first()};
    in().schnittig = k.shear_planes;
    in().vm_raster.schnittig = k.shear_planes;
    if (k.side_plate) {
      std::swap(in().holzart_sh, in().holzart_mh);
      std::swap(in().guete_sh, in().guete_mh);
      in().t_sh = 10.0;
      in().t_mh = 60.0;
    }
    in().vm_raster.l = k.shear_planes == 1 ? in().t_sh + in().t_mh : 2.0 * in().t_sh + in().t_mh;
    const std::string dos = list();
    const std::vector<Table> bearing = bearing_tables(dos);
    ASSERT_EQ(bearing.size(), 1u);
    const std::vector<Table> all = Fastener_Tables(dos);
    ASSERT_EQ(all.size(), 1u);
    const Table* fasteners = &all[0];
    ASSERT_EQ(bearing[0].rows.size(), fasteners->rows.size());
    for (size_t i = 0; i < fasteners->rows.size(); ++i) {
      const std::string& row = fasteners->rows[i];
      // Nr, F_Mi, F_MHi, F_MVi, F_totHi, F_totVi, F_toti, ...
      const std::vector<double> f = Row_Numbers(row.substr(0, row.find("Gl.")));
      ASSERT_GE(f.size(), 7u) << row;
      const std::vector<std::string> c = cells(bearing[0].rows[i]);
      ASSERT_EQ(c.size(), 9u) << bearing[0].rows[i];
      EXPECT_GT(f[6], 0.1) << row;
      EXPECT_NEAR(std::stod(c[1]), k.share * f[6], 0.0051) << i;
    }
  }
}

// Printed alone, the fastener table and the bearing table each belong to
// their own governing combination and say so. The demo with its first
// combination raised to 40 kN: the fasteners govern in "LK 1 ständig" (40 /
// 0.6 = 66.7 kN per k_mod above 55 / 0.9 = 61.1 of "LK 3 Wind"), the
// bearing, which takes no k_mod, in "LK 3 Wind" (55 kN above 40 kN).
TEST_F(BearingPlaces, EachTablePrintedAloneNamesWhatItGoverns) {
  Read(std::string(ZQ_DEMO_DIR) + "/Demo_01.inp");
  for (NODE_BAR& bar : data().lasten[0].staebe) bar.N *= 40.0 / 30.0;
  const std::string text = Utf8(list());
  const size_t fasteners = text.find("Maßgebende Lastkombination der Verbindungsmittel (größte Ausnutzung");
  ASSERT_NE(fasteners, std::string::npos) << text;
  EXPECT_GT(fasteners, text.find("LK 1 ständig", text.find("Ergebnisse Verbindungsmittel")));
  EXPECT_NE(text.find("Maßgebende Lastkombination der Lochleibung; die der Verbindungsmittel ist LK 1 ständig"),
            std::string::npos);
  EXPECT_GT(text.find("Maßgebende Lastkombination der Lochleibung"), text.rfind("LK 3 Wind"));
  // With the same governing combination the bearing names none other.
  Read(std::string(ZQ_DEMO_DIR) + "/Demo_01.inp");
  const std::string same = Utf8(list());
  EXPECT_NE(same.find("Maßgebende Lastkombination der Lochleibung\n"), std::string::npos);
}

}  // namespace
}  // namespace printtest
