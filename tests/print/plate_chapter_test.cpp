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
  // Each figure of the plate's chapter from the list's own numbers: the
  // strengths of its strength line (f_y,k or f_o, f_u), the factors (γM0 or
  // γM1, γM2), A_n and W_n of its section line, A_n of its τ line. Returns
  // the printed row.
  static std::vector<double> Recompute(const std::string& whole, const std::string& dos, const std::string& strength,
                                       const std::string& f_u_name, const std::string& gamma_y) {
    // The plate's chapter: from its heading to its verdict.
    const size_t from = whole.find("Mittenblech rechts╬r mit A╬\\n╬r = ");
    const size_t to = whole.find("Maximale Ausnutzung des Stabes", from);
    EXPECT_NE(from, std::string::npos);
    EXPECT_NE(to, std::string::npos);
    if (from == std::string::npos || to == std::string::npos) return {};
    const std::string list = whole.substr(from, whole.find('\n', to) - from);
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
// The list states f_y,k = 335 (40 < t ≤ 80 mm, the steel table) and f_u,k =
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
            "Stahlblech S355 (St52), t = 50.0 mm: f╬\\y,k╬r = 335 N/mm╬/2╬r (40 mm < t ≤ 80 mm, Stahltabelle), "
            "f╬\\u,k╬r = 470 N/mm╬/2╬r (40 mm < t ≤ 80 mm, DIN EN 1993-1-1, Tab. 3.1; Stahltabelle 490)");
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

}  // namespace
}  // namespace printtest
