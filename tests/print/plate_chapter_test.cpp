// The chapters of a steel or aluminium plate recompute from the list's own
// numbers: its strengths at its thickness with their source, the factors,
// each cell of its table (f_y,d, f_u,d, f_v,d, σ_y,d from N_d, M_d and the
// section's A_n, W_n, τ_v,d from V_d and the A_n stated for it, σ_sv,d and
// the four utilisations), which resistance governs, the verdict; the
// bearing's f_u; an aluminium plate's class from d' = 3^(1/3) d. A plate its
// grade gives no strengths for is refused (exit 5 of zq-printlist), in the
// connection and, aluminium, in the resistance of one fastener. Expected
// values by hand as each test says; the recomputation takes the printed
// figures (tolerance: half a unit of the last printed digit, carried
// through).
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "build_paths.h"
#include "print_fixture.h"

namespace printtest {
namespace {

// The first line of the list (UTF-8) that holds a text, from the text on;
// empty where none does.
std::string Line_From(const std::string& list, const std::string& what) {
  const size_t at = list.find(what);
  if (at == std::string::npos) return std::string();
  return list.substr(at, list.find('\n', at) - at);
}

class PlateChapter : public PrintTest {
 protected:
  // Demo_01 with its middle plate made the plate given, b = 200 mm, dowels
  // of d in zeilen x spalten at dx / dy, the plate's holes normal (EN 1090-2,
  // Table 11), one combination "LK 3" with N on the side members' bar and
  // the plate's balancing the node.
  void Plate(int kind, int grade, double t, double d, int rows, int columns, double dx, double dy, double N) {
    Read(std::string(ZQ_DEMO_DIR) + "/Demo_01.inp");
    data().sni_alle = 0;
    in().holzart_mh = kind;
    in().guete_mh = grade;
    in().t_mh = t;
    in().b_sh = in().b_mh = 200.0;
    in().zeilen = rows;
    in().spalten = columns;
    in().dx_min = in().dy_min = 0;
    in().vm_dx = dx;
    in().vm_dy = dy;
    VM_DATA_MASKE& m = in().vm_raster;
    m.d = d;
    m.l = 2 * in().t_sh + t;
    m.blech_loch = PLATE_HOLE_NORMAL;
    KNOTEN_SCHNITTGROESSEN last = data().lasten[2];
    for (NODE_BAR& bar : last.staebe) bar.N = bar.V = bar.M = 0.0;
    last.staebe[0].N = N;
    last.set_equilibrium(3);
    data().lasten = {last};
  }
  // The plate's table row (its numbers: Last, f_y,d, f_u,d, f_v,d, N_d, M_d,
  // σ_y,d, V_d, τ_v,d, σ_sv,d, U_σsv, U_σ,y, U_σ,u, U_τ).
  static std::vector<double> Plate_Row(const std::string& dos) {
    const std::vector<Table> plate = Tables_With(dos, "f╬\\u,d");
    if (plate.size() != 1u || plate[0].rows.size() != 1u) return {};
    return Row_Numbers(plate[0].rows[0]);
  }
  // The plate's chapter: from its heading to its verdict; empty where
  // there is none.
  static std::string Chapter(const std::string& whole) {
    const size_t from = whole.find("Mittenblech rechts╬r mit A╬\\n╬r = ");
    const size_t to = whole.find("Maximale Ausnutzung des Stabes", from);
    EXPECT_NE(from, std::string::npos);
    EXPECT_NE(to, std::string::npos);
    if (from == std::string::npos || to == std::string::npos) return std::string();
    return whole.substr(from, whole.find('\n', to) - from);
  }
  // Each figure of the plate's chapter from the list's own numbers: the
  // strengths of its strength line (f_y,k or f_o, f_u), the factors (γM0 or
  // γM1, γM2), A_n and W_n of its section line, A_n of its τ line. Returns
  // the printed row.
  static std::vector<double> Recompute(const std::string& whole, const std::string& dos, const std::string& strength,
                                       const std::string& f_u_name, const std::string& gamma_y) {
    const std::string list = Chapter(whole);
    if (list.empty()) return {};
    const double f_y = Number_After(list, strength), f_u = Number_After(list, f_u_name);
    const double g_y = Number_After(list, gamma_y), g_u = Number_After(list, "└╬\\M2╬r = ");
    const std::string section = Line_From(list, "Verbindungsmittel davor: A╬\\n╬r = ");
    const double A_n = Number_After(section, "A╬\\n╬r = "), W_n = Number_After(section, "W╬\\n╬r = ");
    const double A_v = Number_After(list, "╓╬\\v,d╬r = 1,5 V╬\\d╬r / A╬\\n╬r mit A╬\\n╬r = ");
    const std::vector<double> p = Plate_Row(dos);
    EXPECT_EQ(p.size(), 14u);
    if (p.size() != 14u) return p;
    EXPECT_NEAR(p[1], f_y / g_y, 0.005);                      // f_y,d = f_y / γM0 (γM1)
    EXPECT_NEAR(p[2], 0.9 * f_u / g_u, 0.005);                // f_u,d = 0,9 f_u / γM2
    EXPECT_NEAR(p[3], p[1] / std::sqrt(3.0), 0.005 + 0.003);  // f_v,d = f_y,d / √3
    const double sigma = std::fabs(p[4]) * 1000.0 / A_n + std::fabs(p[5]) * 1e6 / W_n;
    EXPECT_NEAR(std::fabs(p[6]), sigma, 0.005 + sigma * 2e-3);  // |N|/A_n + |M|/W_n (A_n, W_n whole)
    const double tau = 1.5 * std::fabs(p[7]) * 1000.0 / A_v;
    EXPECT_NEAR(std::fabs(p[8]), tau, 0.005 + tau * 1e-3);
    EXPECT_NEAR(p[9], std::sqrt(p[6] * p[6] + 3.0 * p[8] * p[8]), 0.01);
    EXPECT_NEAR(p[10], p[9] / p[1], 0.005 + 1e-4);
    EXPECT_NEAR(p[11], std::fabs(p[6]) / p[1], 0.005 + 1e-4);
    EXPECT_NEAR(p[12], std::fabs(p[6]) / p[2], 0.005 + 1e-4);
    EXPECT_NEAR(p[13], std::fabs(p[8]) / p[3], 0.005 + 1e-4);
    // The governing resistance named with both values as the table prints
    // them, and the verdict the largest utilisation.
    const bool fracture = p[2] < p[1];
    EXPECT_NE(list.find(fracture ? "maßgebend für ╠╬\\y,d╬r ist der Bruch im Nettoquerschnitt"
                                 : "maßgebend für ╠╬\\y,d╬r ist das Fließen"),
              std::string::npos);
    const double u_max = std::max({p[10], p[11], p[12], p[13]});
    EXPECT_NEAR(Number_After(Line_From(list, "Maximale Ausnutzung des Stabes U╬\\max╬r = "), "U╬\\max╬r = "), u_max,
                0.0051);
    return p;
  }
};

// The lead's joint: C24 60 mm – aluminium 3004 H14 4 × 200 mm – C24 60 mm,
// 40 dowels of 8 mm (5 rows 30 mm apart, 8 columns 40 mm apart), the plate's
// holes d0 = 9 mm, N = 100 kN. The list states f_o = 180, f_u = 220 N/mm²
// for 0 ≤ t ≤ 6 mm (EN 1999-1-1, Table 3.2), γM1 = 1.10, γM2 = 1.25; A_n =
// 4 · (200 - 5 · 9) = 620 mm², σ = 100000 / 620 = 161.29 N/mm²: U_σ,y =
// 161.29 / 163.64 = 0.99, U_σ,u = 161.29 / 158.40 = 1.02, the fracture
// governs: "U_max = 1.02 > 1 => Nachweis nicht erfüllt" (the list said 0.99,
// "erfüllt"). The chapter cites EN 1999-1-1 (6.2.1(5), 6.2.3(1), 6.1.3) and
// not EN 1993-1-1; the bearing states f_u = 220 with its source.
TEST_F(PlateChapter, TheAluminiumPlateRecomputesAndFailsByFracture) {
  Plate(MAT_ALU_PLATE, 0, 4.0, 8.0, 5, 8, 40.0, 30.0, 100.0);
  const std::string dos = Printlist_Of_Position(), list = Utf8(dos);
  const std::string strength = Line_From(list, "Aluminiumblech 3004 H14, t = 4.0 mm: ");
  EXPECT_EQ(strength,
            "Aluminiumblech 3004 H14, t = 4.0 mm: f╬\\o╬r = 180 N/mm╬/2╬r, f╬\\u╬r = 220 N/mm╬/2╬r (0 ≤ t ≤ 6 mm, DIN "
            "EN 1999-1-1, Tab. 3.2)");
  EXPECT_NE(list.find("f╬\\y,d╬r = f╬\\o╬r / └╬\\M1╬r, f╬\\v,d╬r = f╬\\y,d╬r / √3 mit └╬\\M1╬r = 1.10 (DIN EN "
                      "1999-1-1, 6.1.3)"),
            std::string::npos);
  EXPECT_NE(list.find("f╬\\u,d╬r = 0,9 f╬\\u╬r / └╬\\M2╬r mit └╬\\M2╬r = 1.25 (Bruch im Nettoquerschnitt, DIN EN "
                      "1999-1-1, 6.1.3 und 6.2.3(1))"),
            std::string::npos);
  const std::vector<double> p = Recompute(list, dos, "f╬\\o╬r = ", "f╬\\u╬r = ", "└╬\\M1╬r = ");
  ASSERT_EQ(p.size(), 14u);
  EXPECT_NEAR(p[4], 100.0, 0.0005);
  EXPECT_NEAR(p[6], 161.29, 0.005);
  EXPECT_NEAR(p[11], 0.99, 0.005);
  EXPECT_NEAR(p[12], 1.02, 0.005);
  EXPECT_NE(list.find("5 Löcher, 0 Verbindungsmittel davor: A╬\\n╬r = 620 mm╬/2╬r"), std::string::npos);
  EXPECT_NE(list.find("Maximale Ausnutzung des Stabes U╬\\max╬r = 1.02 > 1 => ╬bNachweis nicht erfüllt╬r"),
            std::string::npos);
  EXPECT_NE(list.find("(DIN EN 1999-1-1, 6.2.1(5))"), std::string::npos);
  EXPECT_NE(list.find("(Bruch im Nettoquerschnitt, DIN EN 1999-1-1, 6.2.3(1))"), std::string::npos);
  EXPECT_NE(list.find("Last 1: maßgebend für ╠╬\\y,d╬r ist der Bruch im Nettoquerschnitt, f╬\\u,d╬r = 158.40 < "
                      "f╬\\y,d╬r = 163.64 N/mm╬/2╬r"),
            std::string::npos);
  // The member chapter and the spacings of the aluminium plate cite its own
  // standard.
  EXPECT_EQ(list.find("1993-1-1"), std::string::npos);
  EXPECT_NE(list.find("Mittenblech: DIN EN 1999-1-1, Tab. 8.2 (2,4 d0, 1,2 d0; d0 = 9 mm)"), std::string::npos);
  EXPECT_EQ(list.find("1993-1-8, Tab. 3.3"), std::string::npos);
  EXPECT_NE(list.find("Mittenblech: t = 4.0 mm, f╬\\u╬r = 220 N/mm╬/2╬r (0 ≤ t ≤ 6 mm, DIN EN 1999-1-1, Tab. 3.2)"),
            std::string::npos);
}

// A steel middle plate S355 of 50 mm, one M16 bolt (d0 18 mm), N = 500 kN.
// The list states f_y,k = 335 (40 < t ≤ 80 mm, the steel table and Table
// 3.1, which give the same) and f_u,k =
// min(490; 470) = 470 N/mm² (EN 1993-1-1, Table 3.1; the table's 490 named),
// γM0 = 1.00, γM2 = 1.25 (German annex): f_y,d = 335.00, f_u,d = 338.40, the
// yield governs; A_n = 50 · (200 - 18) = 9100 mm², σ = 54.95 N/mm², U_σ,y =
// 0.16; the bearing's f_u 470.
TEST_F(PlateChapter, AThickSteelPlateStatesTheStrengthsOfItsThickness) {
  Plate(MAT_STEEL_PLATE, 1, 50.0, 16.0, 1, 1, 80.0, 60.0, 500.0);
  in().vm_raster.vm_typ = FT_BOLT;
  in().vm_raster.bolzen_index = 4;
  in().vm_raster.l = 2 * in().t_sh + 50.0 + 30.0;
  const std::string dos = Printlist_Of_Position(), list = Utf8(dos);
  EXPECT_EQ(Line_From(list, "Stahlblech S355 (St52), t = 50.0 mm: "),
            "Stahlblech S355 (St52), t = 50.0 mm: f╬\\y,k╬r = 335 N/mm╬/2╬r (40 mm < t ≤ 80 mm, Stahltabelle und DIN "
            "EN 1993-1-1, Tab. 3.1), f╬\\u,k╬r = 470 N/mm╬/2╬r (40 mm < t ≤ 80 mm, DIN EN 1993-1-1, Tab. 3.1; "
            "Stahltabelle 490)");
  const std::vector<double> p = Recompute(list, dos, "f╬\\y,k╬r = ", "f╬\\u,k╬r = ", "└╬\\M0╬r = ");
  ASSERT_EQ(p.size(), 14u);
  EXPECT_NEAR(p[1], 335.0, 0.005);
  EXPECT_NEAR(p[2], 338.4, 0.005);
  EXPECT_NEAR(p[6], 500000.0 / 9100.0, 0.005);
  EXPECT_NE(list.find("ist das Fließen, f╬\\y,d╬r = 335.00 ≤ f╬\\u,d╬r = 338.40 N/mm╬/2╬r"), std::string::npos);
  EXPECT_NE(list.find("Mittenblech: t = 50.0 mm, f╬\\u╬r = 470 N/mm╬/2╬r (40 mm < t ≤ 80 mm, DIN EN 1993-1-1, Tab. "
                      "3.1; Stahltabelle 490)"),
            std::string::npos);
  EXPECT_NE(list.find("(DIN EN 1993-1-1, 6.2.1(5) und (7))"), std::string::npos);
}

// Each strength of a steel plate's line names the source whose value it
// prints (the lesser of the steel table's and EN 1993-1-1, Table 3.1's
// where Table 3.1 gives the grade at t; one source after both where it is
// the same), by hand from the two tables:
// - S235 of 90 mm: the table's 215 and 360 for 40 < t ≤ 100 mm; Table 3.1
//   ends at 80 mm (it was cited for 360).
// - S355 of 10 mm: f_y 355 both; f_u the table's 490, Table 3.1's 510 (EN
//   10025-2; it was cited for 490).
// - S355 M/ML of 10 mm: f_y 355 both; f_u the table's 450, Table 3.1's 470
//   (EN 10025-4; it was cited for 450).
// - "S235 (1052)" of 10 mm: f_y Table 3.1's 235 below the table's 240 (it
//   took 240); f_u 360 both.
// - S550GD of 15 mm and S350GD of 2 mm (EN 10346): 550 / 560 and 350 / 420
//   of the table, for the range EN 1993-1-3, 3.2.4(1) designs them in,
//   0.45 ≤ t ≤ 15 mm (it was the table's "t ≤ 40 mm", and that standard
//   was not named).
// - S235 (St37) of 50 and 80 mm: 215 and 360 both, for Table 3.1's column
//   40 < t ≤ 80 mm (it was the table's 40 < t ≤ 100 mm, cited as Table
//   3.1's too); of 80.5 mm the table's alone for its 40 < t ≤ 100 mm; of
//   40 mm 235 and 360 both, t ≤ 40 mm (the EN table the annex selects;
//   "S235 (1052)" above is the case of a table's f_y above Table 3.1's).
// - The sheet pile S 355 GP of 50 mm (EN 10248): the table's 330 / 480
//   for its 40 < t ≤ 80 mm; Table 3.1 does not name it. The bolt class FK
//   4.6 of 10 mm: the table's 240 / 400 for its t ≤ 80 mm (t1 = t2 = 80).
// The bearing chapter's f_u names its source likewise, and the plate's
// figures recompute from the line (Recompute).
TEST_F(PlateChapter, EachStrengthNamesTheSourceOfItsFigure) {
  const struct {
    int grade;
    double t;
    const char* line;
    const char* bearing;
  } cases[] = {
      {0, 90.0,
       "Stahlblech S235 (St37), t = 90.0 mm: f╬\\y,k╬r = 215 N/mm╬/2╬r, f╬\\u,k╬r = 360 N/mm╬/2╬r (40 mm < t ≤ 100 "
       "mm, Stahltabelle; DIN EN 1993-1-1, Tab. 3.1 reicht nur bis 80 mm)",
       "f╬\\u╬r = 360 N/mm╬/2╬r (40 mm < t ≤ 100 mm, Stahltabelle; DIN EN 1993-1-1, Tab. 3.1 reicht nur bis 80 mm)"},
      {1, 10.0,
       "Stahlblech S355 (St52), t = 10.0 mm: f╬\\y,k╬r = 355 N/mm╬/2╬r (t ≤ 40 mm, Stahltabelle und DIN EN 1993-1-1, "
       "Tab. 3.1), f╬\\u,k╬r = 490 N/mm╬/2╬r (t ≤ 40 mm, Stahltabelle; DIN EN 1993-1-1, Tab. 3.1: 510)",
       "f╬\\u╬r = 490 N/mm╬/2╬r (t ≤ 40 mm, Stahltabelle; DIN EN 1993-1-1, Tab. 3.1: 510)"},
      {11, 10.0,
       "Stahlblech S355 M/ML, t = 10.0 mm: f╬\\y,k╬r = 355 N/mm╬/2╬r (t ≤ 40 mm, Stahltabelle und DIN EN 1993-1-1, "
       "Tab. 3.1), f╬\\u,k╬r = 450 N/mm╬/2╬r (t ≤ 40 mm, Stahltabelle; DIN EN 1993-1-1, Tab. 3.1: 470)",
       "f╬\\u╬r = 450 N/mm╬/2╬r (t ≤ 40 mm, Stahltabelle; DIN EN 1993-1-1, Tab. 3.1: 470)"},
      {29, 10.0,
       "Stahlblech S235 (1052), t = 10.0 mm: f╬\\y,k╬r = 235 N/mm╬/2╬r (t ≤ 40 mm, DIN EN 1993-1-1, Tab. 3.1; "
       "Stahltabelle 240), f╬\\u,k╬r = 360 N/mm╬/2╬r (t ≤ 40 mm, Stahltabelle und DIN EN 1993-1-1, Tab. 3.1)",
       "f╬\\u╬r = 360 N/mm╬/2╬r (t ≤ 40 mm, Stahltabelle und DIN EN 1993-1-1, Tab. 3.1)"},
      {43, 15.0,
       "Stahlblech S550GD, t = 15.0 mm: f╬\\y,k╬r = 550 N/mm╬/2╬r, f╬\\u,k╬r = 560 N/mm╬/2╬r (0.45 ≤ t ≤ 15 mm "
       "nach DIN EN 1993-1-3, 3.2.4(1); Stahltabelle)",
       "f╬\\u╬r = 560 N/mm╬/2╬r (0.45 ≤ t ≤ 15 mm nach DIN EN 1993-1-3, 3.2.4(1); Stahltabelle)"},
      {39, 2.0,
       "Stahlblech S350GD, t = 2.0 mm: f╬\\y,k╬r = 350 N/mm╬/2╬r, f╬\\u,k╬r = 420 N/mm╬/2╬r (0.45 ≤ t ≤ 15 mm "
       "nach DIN EN 1993-1-3, 3.2.4(1); Stahltabelle)",
       "f╬\\u╬r = 420 N/mm╬/2╬r (0.45 ≤ t ≤ 15 mm nach DIN EN 1993-1-3, 3.2.4(1); Stahltabelle)"},
      {0, 50.0,
       "Stahlblech S235 (St37), t = 50.0 mm: f╬\\y,k╬r = 215 N/mm╬/2╬r, f╬\\u,k╬r = 360 N/mm╬/2╬r (40 mm < t ≤ 80 "
       "mm, Stahltabelle und DIN EN 1993-1-1, Tab. 3.1)",
       "f╬\\u╬r = 360 N/mm╬/2╬r (40 mm < t ≤ 80 mm, Stahltabelle und DIN EN 1993-1-1, Tab. 3.1)"},
      {0, 80.0,
       "Stahlblech S235 (St37), t = 80.0 mm: f╬\\y,k╬r = 215 N/mm╬/2╬r, f╬\\u,k╬r = 360 N/mm╬/2╬r (40 mm < t ≤ 80 "
       "mm, Stahltabelle und DIN EN 1993-1-1, Tab. 3.1)",
       "f╬\\u╬r = 360 N/mm╬/2╬r (40 mm < t ≤ 80 mm, Stahltabelle und DIN EN 1993-1-1, Tab. 3.1)"},
      {0, 80.5,
       "Stahlblech S235 (St37), t = 80.5 mm: f╬\\y,k╬r = 215 N/mm╬/2╬r, f╬\\u,k╬r = 360 N/mm╬/2╬r (40 mm < t ≤ 100 "
       "mm, Stahltabelle; DIN EN 1993-1-1, Tab. 3.1 reicht nur bis 80 mm)",
       "f╬\\u╬r = 360 N/mm╬/2╬r (40 mm < t ≤ 100 mm, Stahltabelle; DIN EN 1993-1-1, Tab. 3.1 reicht nur bis 80 mm)"},
      {0, 40.0,
       "Stahlblech S235 (St37), t = 40.0 mm: f╬\\y,k╬r = 235 N/mm╬/2╬r, f╬\\u,k╬r = 360 N/mm╬/2╬r (t ≤ 40 mm, "
       "Stahltabelle und DIN EN 1993-1-1, Tab. 3.1)",
       "f╬\\u╬r = 360 N/mm╬/2╬r (t ≤ 40 mm, Stahltabelle und DIN EN 1993-1-1, Tab. 3.1)"},
      {17, 50.0,
       "Stahlblech S 355 GP, t = 50.0 mm: f╬\\y,k╬r = 330 N/mm╬/2╬r, f╬\\u,k╬r = 480 N/mm╬/2╬r (40 mm < t ≤ 80 mm, "
       "Stahltabelle; DIN EN 1993-1-1, Tab. 3.1 nennt die Güte nicht)",
       "f╬\\u╬r = 480 N/mm╬/2╬r (40 mm < t ≤ 80 mm, Stahltabelle; DIN EN 1993-1-1, Tab. 3.1 nennt die Güte nicht)"},
      {23, 10.0,
       "Stahlblech FK 4.6, t = 10.0 mm: f╬\\y,k╬r = 240 N/mm╬/2╬r, f╬\\u,k╬r = 400 N/mm╬/2╬r (t ≤ 80 mm, "
       "Stahltabelle; DIN EN 1993-1-1, Tab. 3.1 nennt die Güte nicht)",
       "f╬\\u╬r = 400 N/mm╬/2╬r (t ≤ 80 mm, Stahltabelle; DIN EN 1993-1-1, Tab. 3.1 nennt die Güte nicht)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    Plate(MAT_STEEL_PLATE, c.grade, c.t, 12.0, 2, 2, 60.0, 40.0, 100.0);
    const std::string dos = Printlist_Of_Position(), list = Utf8(dos);
    const std::string head = std::string(c.line).substr(0, std::string(c.line).find(": ") + 2);
    EXPECT_EQ(Line_From(list, head), c.line);
    EXPECT_NE(Line_From(list, "Mittenblech: t = ").find(c.bearing), std::string::npos)
        << Line_From(list, "Mittenblech: t = ");
    EXPECT_EQ(Recompute(list, dos, "f╬\\y,k╬r = ", "f╬\\u,k╬r = ", "└╬\\M0╬r = ").size(), 14u);
  }
}

// A plate names the fracture of its net section only in tension (EN
// 1993-1-1 and EN 1999-1-1, 6.2.3, bound a net section in tension). S355 of
// 10 mm (γM0 = 1.00, γM2 = 1.25): f_y,d = 355 / 1.00 = 355.00, f_u,d = 0.9 ·
// 490 / 1.25 = 352.80 N/mm²; the lead's aluminium 3004 H14 of 4 mm: f_y,d =
// 180 / 1.10 = 163.64, f_u,d = 0.9 · 220 / 1.25 = 158.40 N/mm². Pulled
// (N > 0) the chapter names the fracture, which governs; pushed (N < 0) it
// names none and says what its check is (|σ| on the net section against
// f_y,d, on the safe side of 6.2.4, and by the program's rule against f_u,d
// too), with the same figures (exact, as printed).
TEST_F(PlateChapter, ACompressedPlateNamesNoFracture) {
  const struct {
    int kind, grade;
    double t, d;
    int rows, columns;
    double dx, dy, N;
    const char *clauses, *compression, *values;
  } cases[] = {
      {MAT_STEEL_PLATE, 1, 10.0, 12.0, 2, 2, 60.0, 40.0, 300.0, "DIN EN 1993-1-1, 6.1 und 6.2.3(2) b)",
       "DIN EN 1993-1-1, 6.2.4", "f╬\\u,d╬r = 352.80 < f╬\\y,d╬r = 355.00 N/mm╬/2╬r"},
      {MAT_ALU_PLATE, 0, 4.0, 8.0, 5, 8, 40.0, 30.0, 100.0, "DIN EN 1999-1-1, 6.1.3 und 6.2.3(1)",
       "DIN EN 1999-1-1, 6.2.4", "f╬\\u,d╬r = 158.40 < f╬\\y,d╬r = 163.64 N/mm╬/2╬r"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clauses);
    Plate(c.kind, c.grade, c.t, c.d, c.rows, c.columns, c.dx, c.dy, c.N);
    const std::string pulled_dos = Printlist_Of_Position();
    const std::string pulled = Chapter(Utf8(pulled_dos));
    Plate(c.kind, c.grade, c.t, c.d, c.rows, c.columns, c.dx, c.dy, -c.N);
    const std::string pushed_dos = Printlist_Of_Position();
    const std::string pushed = Chapter(Utf8(pushed_dos));
    // In tension the fracture, where it governs.
    EXPECT_NE(pulled.find(std::string("(Bruch im Nettoquerschnitt, ") + c.clauses + ")"), std::string::npos) << pulled;
    EXPECT_NE(
        pulled.find(std::string("Last 1: maßgebend für ╠╬\\y,d╬r ist der Bruch im Nettoquerschnitt, ") + c.values),
        std::string::npos)
        << pulled;
    // In compression none, and what the check is.
    EXPECT_EQ(pushed.find("Bruch"), std::string::npos) << pushed;
    EXPECT_NE(pushed.find(std::string("(wie ") + c.clauses +
                          " unter Zug; bei N╬\\d╬r ≤ 0 Regel des Programms, auf der sicheren Seite)"),
              std::string::npos)
        << pushed;
    EXPECT_NE(pushed.find(std::string("U╬\\╠,u╬r = |╠╬\\y,d╬r| / f╬\\u,d╬r (bei N╬\\d╬r ≤ 0 Regel des "
                                      "Programms, auf der sicheren Seite von ") +
                          c.compression +
                          "), U╬\\╠sv╬r = ╠╬\\sv,d╬r / f╬\\y,d╬r, U╬\\╓╬r = |╓╬\\v,d╬r| / "
                          "f╬\\v,d╬r\n"),
              std::string::npos)
        << pushed;
    // The tensile chapter's line whole as well (neither is cut).
    EXPECT_NE(pulled.find("U╬\\╓╬r = |╓╬\\v,d╬r| / f╬\\v,d╬r\n"), std::string::npos) << pulled;
    EXPECT_EQ(Line_From(pushed, "Last 1, N╬\\d╬r"),
              std::string("Last 1, N╬\\d╬r < 0 (Druck): geprüft wird |╠╬\\y,d╬r| im Nettoquerschnitt gegen "
                          "f╬\\y,d╬r (auf der sicheren Seite von ") +
                  c.compression + ") und nach der Regel des Programms auch gegen f╬\\u,d╬r; maßgebend ist " + c.values);
    // The same figures either way, N_d and σ_y,d with their sign.
    std::vector<double> p = Plate_Row(pulled_dos), q = Plate_Row(pushed_dos);
    ASSERT_EQ(p.size(), 14u);
    ASSERT_EQ(q.size(), 14u);
    EXPECT_EQ(q[4], -p[4]);
    EXPECT_EQ(q[6], -p[6]);
    q[4] = p[4];
    q[6] = p[6];
    EXPECT_EQ(q, p);
  }
}

// An aluminium side plate 6061 T6/T651 of 10 mm beside a dowel of 12 mm in
// a hole of 12 mm (drilled to it): thick from d' = 3^(1/3) · 12 = 17.307 mm,
// thin up to 0.5 d' = 8.65 mm, between: x = 2 t / d' - 1 = 20 / 17.307 - 1 =
// 0.156 (a steel plate of 10 mm: 2 · 10 / 12 - 1 = 0.667). The list states
// the rule and d', and x recomputes from them (0.0005).
TEST_F(PlateChapter, AnAluminiumPlatesClassStatesItsRule) {
  Read(std::string(ZQ_DEMO_DIR) + "/Demo_01.inp");
  in().schnittig = 1;
  in().holzart_sh = MAT_ALU_PLATE;
  in().guete_sh = 37;  // 6061 T6/T651, 0 .. 12.5 mm
  in().t_sh = 10.0;
  in().holzart_mh = MAT_SOFTWOOD;
  in().guete_mh = 5;
  in().t_mh = 100.0;
  in().vm_raster.schnittig = 1;
  in().vm_raster.l = 100.0;
  in().vm_raster.blech_loch = PLATE_HOLE_TIGHT;
  Loads_Onto_Present_Ends();
  const std::string list = Utf8(Printlist_Of_Position());
  const std::string rule = Line_From(list, "Blech aus Aluminium: d' = 3╬/1/3╬r ∙ d = 1,4422 ∙ 12.0 = ");
  ASSERT_FALSE(rule.empty()) << list;
  EXPECT_NE(rule.find("Regel des Programms, DIN EN 1995-1-1, 8.2.3(1) nennt nur Stahlbleche)"), std::string::npos);
  const double d_prime = Number_After(rule, "1,4422 ∙ 12.0 = ");
  EXPECT_NEAR(d_prime, 17.307, 0.0005);
  const std::string between = Line_From(list, "Blech t = 10.0 mm zwischen 0,5 d' und d'");
  ASSERT_FALSE(between.empty()) << list;
  const double x = Number_After(between, "x = 2 t / d' - 1 = ");
  EXPECT_NEAR(x, 2.0 * 10.0 / d_prime - 1.0, 0.0005);
  EXPECT_NEAR(x, 0.156, 0.0005);
  EXPECT_NE(between.find("(DIN EN 1995-1-1, 8.2.3(1))"), std::string::npos) << between;
  // The input chapter's plate line with x and d'.
  EXPECT_NE(list.find("interpoliert mit x = 2 t / d' - 1 = 0.156 (d' = 17.307 mm)"), std::string::npos);
}

// Refused: an aluminium middle plate 3004 H14 of 8 mm (its alloy 0 .. 6 mm)
// and a steel plate S355 of 90 mm (t2 = 80 mm) in the connection, and the
// aluminium one in the resistance of one fastener: exit 5, the list and
// zq-printlist say why ("nicht bemessen: ..."), no verdict. At 6 mm and 80
// mm they are designed (exit 0).
TEST_F(PlateChapter, APlateWithoutStrengthsAtItsThicknessIsRefused) {
  const struct {
    const char* name;
    int kind, grade, mode;
    double t;
    const char* message;
  } cases[] = {
      {"Alu_08", MAT_ALU_PLATE, 0, BERECHNUNG_ANSCHLUSS, 8.0,
       "Mittenblech: Aluminiumblech 3004 H14: t = 8 mm liegt außerhalb von 0 bis 6 mm, dem Dickenbereich der "
       "Legierung nach DIN EN 1999-1-1, Tab. 3.2; die Verbindung kann nicht bemessen werden."},
      {"Steel_90", MAT_STEEL_PLATE, 1, BERECHNUNG_ANSCHLUSS, 90.0,
       "Mittenblech: Stahlblech S355 (St52): t = 90 mm > 80 mm; die Stahltabelle und DIN EN 1993-1-1, Tab. 3.1 "
       "geben fy und fu der Güte nur bis t = 80 mm; die Verbindung kann nicht bemessen werden."},
      {"Alu_08_one", MAT_ALU_PLATE, 0, BERECHNUNG_EINZEL_VM, 8.0,
       "Aluminiumblech 3004 H14: t = 8 mm liegt außerhalb von 0 bis 6 mm, dem Dickenbereich der Legierung nach DIN "
       "EN 1999-1-1, Tab. 3.2: keine Bemessung möglich"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Read(std::string(ZQ_DEMO_DIR) + "/Demo_01.inp");
    in().holzart_mh = c.kind;
    in().guete_mh = c.grade;
    in().t_mh = c.t;
    in().berechnungsmodus = c.mode;
    in().vm_maske = in().vm_raster;
    in().vm_raster.l = in().vm_maske.l = 2 * in().t_sh + c.t;
    std::string list, said;
    EXPECT_EQ(Printlist_Named(c.name, &list, &said), 5) << said;
    EXPECT_NE(list.find(c.message), std::string::npos) << list;
    EXPECT_NE(said.find("nicht bemessen: "), std::string::npos) << said;
    EXPECT_NE(said.find(c.message), std::string::npos) << said;
    EXPECT_EQ(list.find("Maximale Ausnutzung des Stabes"), std::string::npos);
    // At the end of the range: designed.
    in().t_mh = c.kind == MAT_ALU_PLATE ? 6.0 : 80.0;
    in().vm_raster.l = in().vm_maske.l = 2 * in().t_sh + in().t_mh;
    EXPECT_EQ(Printlist_Named(std::string(c.name) + "_at", &list, &said), 0) << said;
  }
}

// A middle plate 10 × 200 mm (steel S235; aluminium 6061 T6/T651, which
// cites EN 1999-1-1, 6.2.2.2) whose axis turns 10° from the
// side members', along which 4 rows × 2 columns of dowels 12 (holes d0 = 13
// mm) stand 40 / 60 mm apart: in the plate the four holes of a column are
// staggered, each neighbour s = 40 sin 10° = 6.946 mm along and p = 40 cos
// 10° = 39.392 mm across its axis, so a straight section cuts at most 3
// (1610 mm²) and the zig-zag through the four governs (EN 1993-1-1,
// 6.2.2.2(4)): Σ s²/(4 p) = 3 · 6.946² / (4 · 39.392) = 0.919 mm, A_n =
// 2000 - 10 · (52 - 0.919) = 1489.19 mm². The list states the line with
// its figures, which recompute: A_n from A, t, Σ d0 and Σ s²/(4 p) (half a
// unit of the last digit of each, times t), Σ s²/(4 p) from the printed
// links (each s and p to 0.05 mm), and the row's A_n and σ take it.
TEST_F(PlateChapter, AZigZagSectionStatesItsFigures) {
  const double kPi = std::acos(-1.0);
  const struct {
    int kind, grade;
    const char* clause;
  } plates[] = {{MAT_STEEL_PLATE, 0, "(DIN EN 1993-1-1, 6.2.2.2(4))"},
                {MAT_ALU_PLATE, 37, "(DIN EN 1999-1-1, 6.2.2.2)"}};
  for (const auto& plate : plates) {
    SCOPED_TRACE(plate.clause);
    Plate(plate.kind, plate.grade, 10.0, 12.0, 4, 2, 60.0, 40.0, 100.0);
    in().alfa_mh = in().alfa_sh + 10.0;
    const std::string dos = Printlist_Of_Position(), list = Utf8(dos);
    const std::string line = Line_From(list, "Last 1: Zickzack-Schnitt durch ");
    ASSERT_FALSE(line.empty()) << list;
    EXPECT_NE(line.find(std::string("Zickzack-Schnitt durch 4 Löcher ") + plate.clause +
                        ": A╬\\n╬r = A - t (▓ d╬\\0╬r - ▓ s╬/2╬r / (4 p)) = "),
              std::string::npos)
        << line;
    const std::vector<double> f = Figures(line.substr(line.find("(4 p)) = ") + 9));
    ASSERT_GE(f.size(), 5u) << line;
    const double A = f[0], t = f[1], d0 = f[2], credit = f[3], A_n = f[4];
    EXPECT_NEAR(A, 2000.0, 0.5);
    EXPECT_NEAR(t, 10.0, 0.05);
    EXPECT_NEAR(d0, 52.0, 0.05);
    EXPECT_NEAR(A_n, A - t * (d0 - credit), 0.5 + t * (0.05 + 0.005));
    EXPECT_NEAR(A_n, 1489.19, 0.5);
    EXPECT_NEAR(credit,
                3.0 * std::pow(40.0 * std::sin(10.0 * kPi / 180.0), 2) / (4.0 * 40.0 * std::cos(10.0 * kPi / 180.0)),
                0.005);
    // Σ s²/(4 p) from the links as printed.
    const std::string links = Line_From(list, "Last 1: Zickzack-Schnitt, s / p von Loch zu Loch: ");
    const std::vector<double> sp = Figures(links.substr(links.find("Loch zu Loch: ") + 14));
    ASSERT_EQ(sp.size(), 6u) << links;
    double sum = 0.0;
    for (size_t l = 0; l < 3; ++l) {
      EXPECT_NEAR(sp[2 * l], 6.946, 0.05);
      EXPECT_NEAR(sp[2 * l + 1], 39.392, 0.05);
      sum += sp[2 * l] * sp[2 * l] / (4.0 * sp[2 * l + 1]);
    }
    EXPECT_NEAR(sum, credit, 0.005 + 3 * (2 * 7.0 * 0.05 / 157.0));
    // The row's line before it: the path's holes and its area, from which
    // σ = |N_d| / A_n + |M_d| / W_n of the table follows (the turned plate
    // leaves the node out of balance: the other member group's forces).
    const size_t at = list.find("Last 1: Zickzack-Schnitt durch ");
    const size_t row_at = list.rfind("Last 1: x = ", at);
    ASSERT_NE(row_at, std::string::npos);
    const std::string row = list.substr(row_at, list.find('\n', row_at) - row_at);
    EXPECT_NE(row.find("4 Löcher, "), std::string::npos) << row;
    EXPECT_NEAR(Number_After(row, "A╬\\n╬r = "), A_n, 0.0);
    const double W_n = Number_After(row, "W╬\\n╬r = "), N = Number_After(row, "N╬\\d╬r = "),
                 M = Number_After(row, "M╬\\d╬r = ");
    const std::vector<double> p = Plate_Row(dos);
    ASSERT_EQ(p.size(), 14u);
    const double sigma = std::fabs(N) * 1000.0 / A_n + std::fabs(M) * 1e6 / W_n;
    EXPECT_NEAR(std::fabs(p[6]), sigma, 0.005 + sigma * 2e-3);  // A_n and W_n printed whole
  }
}

// The cells of a table row (UTF-8) split at blanks, each with whether the
// table writer underlined it.
struct Cell {
  std::string text;
  bool underlined;
};
std::vector<Cell> Cells(const std::string& row) {
  const std::string underline = "╬u";
  std::vector<Cell> cells;
  std::string text;
  bool marked = false, in_underline = false;
  for (size_t i = 0; i <= row.size(); ++i) {
    if (i == row.size() || row[i] == ' ') {
      if (!text.empty()) cells.push_back({text, marked});
      text.clear();
      marked = in_underline;
      continue;
    }
    if (row.compare(i, underline.size(), underline) == 0) {
      in_underline = marked = true;
      i += underline.size() - 1;
    } else if (row.compare(i, std::string("╬r").size(), "╬r") == 0) {
      in_underline = false;
      i += std::string("╬r").size() - 1;
    } else if (row.compare(i, std::string("╬").size(), "╬") == 0) {
      i += std::string("╬").size();  // another escape and its code letter
    } else {
      text += row[i];
    }
  }
  return cells;
}

// Every combination printed (all-combinations switch): the plate's table
// underlines the f_u,d of the combination that the line under it names as
// governing ("Last k: maßgebend für σ_y,d ist ..., f_u,d = ..."), the value
// that line states, and no other; U_σ,u its largest, as the utilisations
// are marked. S235 of 8 mm, 3 x 3 dowels 8 mm; f_u,d = 0.9 · 360 / γM2
// (EN 1993-1-1, 6.2.3(2)): 0.9 · 360 / 1.25 = 259.20 N/mm² in the
// fundamental situation, above it in the accidental one (γM2 ≤ 1.25). The
// member governs where its utilisation is largest, here where N is (all
// rows have the same section):
// - combination 1 fundamental under N, 2 accidental under 1.5 N: 2 governs;
//   its f_u,d (≥ 259.20) is marked, not the least, row 1's 259.20 (marked
//   before, beside a line that named row 2's);
// - four fundamental combinations under N, 0.5 N, 1.5 N, 0.75 N: every f_u,d
//   259.20, combination 3 governs and only its cell is marked (row 1 of the
//   equal values was).
TEST_F(PlateChapter, TheGoverningFudAndUsigmaUAreMarked) {
  const struct {
    std::vector<double> factors;  // of N, per combination
    std::vector<bool> accidental;
    size_t governing;  // the row (from 0) that governs
  } cases[] = {{{1.0, 1.5}, {false, true}, 1}, {{1.0, 0.5, 1.5, 0.75}, {false, false, false, false}, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.factors.size());
    Reset_Data_Object();
    Plate(MAT_STEEL_PLATE, 0, 8.0, 8.0, 3, 3, 40.0, 30.0, 60.0);
    const KNOTEN_SCHNITTGROESSEN first = data().lasten[0];
    data().lasten.clear();
    for (size_t i = 0; i < c.factors.size(); ++i) {
      KNOTEN_SCHNITTGROESSEN last = first;
      if (c.accidental[i]) last.kled = 6;
      last.staebe[0].N *= c.factors[i];
      last.set_equilibrium(3);
      data().lasten.append(last);
    }
    data().sni_alle = 1;
    ASSERT_EQ(data().check_nachweise(0), 0) << data().arrangement_message().toStdString();
    ASSERT_EQ(data().cal_nachweise(nullptr, nullptr, 1), 0);
    int result = -1;
    const std::string dos = Write_List(&result), list = Utf8(dos);
    EXPECT_EQ(result, 0);
    const std::vector<Table> plate = Tables_With(dos, "f╬\\u,d");
    ASSERT_EQ(plate.size(), 1u) << list;
    ASSERT_EQ(plate[0].rows.size(), c.factors.size());
    // Columns: Last, f_y,d, f_u,d, f_v,d, N_d, M_d, σ_y,d, V_d, τ_v,d,
    // σ_sv,d, U_σsv, U_σ,y, U_σ,u, U_τ.
    constexpr size_t kFud = 2, kUsu = 12;
    std::vector<std::vector<Cell>> rows;
    for (const std::string& row : plate[0].rows) {
      rows.push_back(Cells(row));
      ASSERT_EQ(rows.back().size(), 14u) << row;
    }
    const std::string named = Line_From(list, "Last " + std::to_string(c.governing + 1) + ": maßgebend für ");
    ASSERT_FALSE(named.empty()) << list;
    size_t largest_u = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
      SCOPED_TRACE(r);
      const double f_u_d = std::stod(rows[r][kFud].text);
      if (c.accidental[r]) {
        EXPECT_GT(f_u_d, 259.20);
      } else {
        EXPECT_EQ(rows[r][kFud].text, "259.20");
      }
      EXPECT_EQ(rows[r][kFud].underlined, r == c.governing) << plate[0].rows[r];
      if (std::stod(rows[r][kUsu].text) > std::stod(rows[largest_u][kUsu].text)) largest_u = r;
    }
    // The marked f_u,d is the one the line states.
    EXPECT_EQ(Number_After(named, "f╬\\u,d╬r = "), std::stod(rows[c.governing][kFud].text)) << named;
    for (size_t r = 0; r < rows.size(); ++r) EXPECT_EQ(rows[r][kUsu].underlined, r == largest_u) << plate[0].rows[r];
    EXPECT_EQ(largest_u, c.governing);
  }
}

}  // namespace
}  // namespace printtest
