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

// The demo's joint and its last combination, "LK 3 Wind" (the rod pulls
// with 55 kN), printed alone as the governing one:
// - two steel side plates S235 of 10 mm (f_u = 360, 200 wide) on C30 140 ×
//   200, double shear, M16 bolts FK 4.6 (f_ub = 400, d0 = 18) in 2 rows × 3
//   columns at a1 = a2 = 45 mm: αb,inner = 45/54 - 1/4 = 0.58, k1 =
//   min(2.5, 1.4·45/18 - 1.7) = 1.80 (two rows: edge bolts), F_b,Rk =
//   1.80·0.5833·16·360·10 = 60.48 kN, at the end (e1 = 77.5 mm, αb = 1)
//   103.68 kN; the rod pulls the side plates to the left, the bolts bear
//   on them towards the right: the right column's two bolts are end bolts
//   (F_b,Rd = 82.94 kN), the four others inner bolts (48.38 kN), the rule
//   asked for took all six as end bolts;
// - the demo's dowels of 12 mm (d0 = 12, f_ub = f_u = 360) in its steel
//   middle plate S235 of 10 mm on one circle of 8 places, r = 52 and r =
//   40: p1 = 2 r sin 22.5°, p2 = r (cos 22.5° - cos 67.5°); F_b,Rk of an
//   end dowel 68.40 and 35.67 kN, of an inner one 58.52 and 21.41 kN
//   (αb = 0.86 and 0.60, k1 = 1.58 and 0.83); no force on a circle runs
//   along a line of dowels: every dowel "min/min" with the inner value,
//   F_b,Rd = 46.81 and 17.13 kN (γM2 = 1.25).
// The two decimals of the list; the force F_tot,i and U as the check gives
// them (U = F / F_b,Rd to 0.01).
TEST_F(BearingPlaces, TheTableShowsEachFastenersPlace) {
  struct Case {
    const char* name;
    int circle;           // 0: the bolts' grid, else the circle's radius
    const char* chapter;  // a line of the chapter
    int n;
    int end;  // the end fasteners: x > 0 (1), or none (0)
    const char *end_place, *inner_place;
    double alpha_end, alpha_inner, k1, R_end, R_inner;
  } cases[] = {
      {"grid", 0, "F╬\\b,Rk╬r = 60.48 kN", 6, 1, "Ende/Rand", "innen/Rand", 1.0, 0.58, 1.80, 82.94, 48.38},
      {"r 52", 52, "F╬\\b,Rk,Rand╬r = 68.40 kN", 8, 0, "", "min/min", 0.0, 0.86, 1.58, 0.0, 46.81},
      {"r 40", 40, "F╬\\b,Rk,Rand╬r = 35.67 kN", 8, 0, "", "min/min", 0.0, 0.60, 0.83, 0.0, 17.13},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // The demo connection as read, changed before it is written.
    Read(std::string(ZQ_DEMO_DIR) + "/Demo_01.inp");
    data().sni_alle = 0;
    if (k.circle == 0) {
      in().holzart_sh = 12;  // steel plates
      in().guete_sh = 5;     // S235
      in().t_sh = 10.0;
      in().holzart_mh = 0;
      in().guete_mh = 7;  // C30
      in().t_mh = 140.0;
      in().zeilen = 2;
      in().spalten = 3;
      in().vm_dx = in().vm_dy = 45.0;
      VM_DATA_MASKE& m = in().vm_raster;
      m.vm_typ = 30;
      m.d = 16.0;
      m.bolzen_index = 4;
      m.stahl_guete = 23;  // FK 4.6
      m.f_uk = 400.0;
      m.l = 180.0;
    } else {
      in().anordnung = 3;
      in().r1 = k.circle;
      in().n_r1 = 8;
      in().r1_alfa = 0.0;
      in().vm_kreis1 = in().vm_raster;
    }
    const std::string dos = list();
    const std::string text = Utf8(dos);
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
      // Nr, F_tot,i, Lage, αb, k1, F_v,Rd, U
      const std::vector<std::string> c = cells(t[0].rows[i]);
      ASSERT_EQ(c.size(), 7u) << t[0].rows[i];
      const bool end = k.end == 1 && data().vm_gruppe.positionen[i].pos[0] > 1.0;
      EXPECT_EQ(c[2], end ? k.end_place : k.inner_place) << i;
      EXPECT_NEAR(std::stod(c[3]), end ? k.alpha_end : k.alpha_inner, 1e-9) << i;
      EXPECT_NEAR(std::stod(c[4]), k.k1, 1e-9) << i;
      const double R = end ? k.R_end : k.R_inner;
      EXPECT_NEAR(std::stod(c[5]), R, 1e-9) << i;
      EXPECT_NEAR(std::stod(c[6]), std::stod(c[1]) / R, 0.006) << i;
    }
  }
}

}  // namespace
}  // namespace printtest
