// The lines of the list that state what the design computed beside an
// aluminium plate and for a staple through a steel plate, from the file as
// zq-printlist writes it: the plate's hole bearing F_b,Rk = k1 alpha_b f_u d
// t (EN 1999-1-1, Table 8.5) with the rule of k1 and alpha_b at the plate's
// least distances (one fastener, the capacity table) or at the arrangement's
// (the connection, the bearing chapter's least place), and the bound F_v,Rk = min(F_v,Rk,Holz; F_b,Rk / n),
// F_v,Rd = min(k_mod F_v,Rk,Holz / gamma_M; F_b,Rk / (n gamma_M2)), in the
// resistance of one fastener, the connection (each fastener's row of its
// table) and the capacity table; the bearing chapter of an aluminium plate
// under EN 1999-1-1; the source of each fastener's f_u,k; the equation a
// staple through a steel side plate takes. Each test recomputes the lines'
// figures from the figures the list itself prints (tolerance: half a unit of
// the last printed digit, carried through the products), and holds the
// figures worked by hand.
#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "build_paths.h"
#include "print_fixture.h"
#include "print_list.h"

namespace printtest {
namespace {

// The position of a smooth nail 4.2 x 50 through C24 30 mm into C24 40 mm
// (user-defined, predrilled), written by the program's writer.
const std::string kShortNail = std::string(ZQ_TEST_DATA_DIR) + "/short_nail.inp";

// The figures of a bound line after its rule: the part after the second
// "= min(".
std::vector<double> Bound_Figures(const std::string& line) {
  const size_t first = line.find("= min(");
  const size_t second = first == std::string::npos ? first : line.find("= min(", first + 1);
  return second == std::string::npos ? std::vector<double>() : Figures(line.substr(second));
}

// The decimals with which a figure stands in a line ("0.889": 3), after its
// rule ("d t = ").
int Decimals(const std::string& line, double figure) {
  static const std::regex number("[0-9]+\\.([0-9]+)");
  const std::string rest = line.substr(line.find(" d t = "));
  for (auto it = std::sregex_iterator(rest.begin(), rest.end(), number); it != std::sregex_iterator(); ++it)
    if (std::stod(it->str()) == figure) return static_cast<int>((*it)[1].length());
  return 0;
}

class AluminiumLines : public PrintTest {
 protected:
  // The smooth nail 2.8 x 110 (head 6.2 mm, not predrilled), two
  // shear planes through C30 49.6 mm / aluminium 4.6 mm / C30 49.6 mm, the
  // force along the grain, rope effect on, load very short (k_mod 1.1),
  // resistance of one fastener in the method. The alloy is 6063 T6 <= 25 mm
  // (f_u 195): the 3005 H26 (f_u 195 too) holds for 0 .. 3 mm only
  // and is refused at 4.6 mm (EN 1999-1-1, Table 3.2); every figure stays.
  void Nail_Beside_6063(int method) {
    Read(kShortNail);
    in().berechnungsmodus = BERECHNUNG_EINZEL_VM;
    in().schnittig = 2;
    in().guete_sh = 7;  // C30
    in().t_sh = 49.6;
    in().holzart_mh = MAT_ALU_PLATE;
    in().guete_mh = 70;  // 6063 T6 <= 25 mm
    in().t_mh = 4.6;
    in().kled = 4;
    in().verfahren = method;
    VM_DATA_MASKE& m = in().vm_maske;
    m.vm_typ = FT_NAIL;
    m.d = m.frei_nagel_d = 2.8;
    m.l = m.frei_nagel_l = 110.0;
    m.dk = m.frei_nagel_dk = 6.2;
    m.frei = m.frei_nagel = 1;  // 2.8 x 110 is no row's: user-defined
    m.schnittig = 2;
    m.vorgebohrt = 0;
    m.rax_erhoehung = 1;
  }
  // The demo's grid of nine dowels d 12 through C24 / aluminium 6106 T6 4.6
  // mm / C24, two shear planes, the detailed list, in the method.
  void Demo_Beside_6106(int method) {
    Read(std::string(ZQ_DEMO_DIR) + "/Demo_01.inp");
    data().nw_vm_ausfuhrlich = 1;
    in().schnittig = 2;
    in().holzart_mh = MAT_ALU_PLATE;
    in().guete_mh = 80;  // 6106 T6
    in().t_mh = 4.6;
    in().verfahren = method;
  }
  // The F_b,Rk line's figures k1, alpha_b, f_u, d, t and F_b,Rk recomputed:
  // their product is the printed F_b,Rk; the share of a shear plane its
  // half. Returns the printed F_b,Rk.
  double Check_Bearing_Line(const std::string& list) {
    const std::string line =
        Line_From(list, "Lochleibung des Aluminiumblechs: F╬\\b,Rk╬r = k╬\\1╬r ║╬\\b╬r f╬\\u╬r d t = ");
    EXPECT_FALSE(line.empty()) << list;
    const std::vector<double> f = Figures(line.substr(line.find(" d t = ")));
    if (f.size() < 6) {
      ADD_FAILURE() << line;
      return 0.0;
    }
    // k1 · alpha_b · f_u · d · t: the factors as printed (exact at the
    // least distances, to their last decimal at an arrangement's), d and t to
    // their decimals.
    const double k1_digit = 0.5 * std::pow(10.0, -Decimals(line, f[0])),
                 alpha_digit = 0.5 * std::pow(10.0, -Decimals(line, f[1]));
    EXPECT_NEAR(f[0] * f[1] * f[2] * f[3] * f[4], f[5], 0.05 + f[5] * (1e-3 + k1_digit / f[0] + alpha_digit / f[1]))
        << line;
    if (line.find("beide Scherfugen") != std::string::npos) {
      EXPECT_NEAR(Number_After(line, "F╬\\b,Rk╬r / 2 = "), f[5] / 2.0, 0.051) << line;
    }
    const std::string k1 = Line_From(list, "k╬\\1╬r = min(2,8 e╬\\2╬r/d╬\\0╬r - 1,7; 1,4 p╬\\2╬r/d╬\\0╬r - 1,7; 2,5)");
    const std::string alpha = Line_From(list, "║╬\\b╬r = min(e╬\\1╬r/(3 d╬\\0╬r); p╬\\1╬r/(3 d╬\\0╬r) - 0,25;");
    const size_t k1_at = k1.rfind("2,5) = "), steel = alpha.rfind("0,25; "), result = alpha.rfind("1,0) = ");
    if (k1_at == std::string::npos || steel == std::string::npos || result == std::string::npos) {
      ADD_FAILURE() << k1 << "\n" << alpha;
      return f[5];
    }
    const double k1_printed = Number_After(k1.substr(k1_at), "2,5) = ");
    std::istringstream ratio(alpha.substr(steel + 6));
    double f_ub = 0.0, f_u = 0.0;
    char slash = 0;
    ratio >> f_ub >> slash >> f_u;
    const double alpha_b = Number_After(alpha.substr(result), "1,0) = ");
    EXPECT_NEAR(k1_printed, f[0], 1e-9) << k1;
    EXPECT_NEAR(alpha_b, f[1], 1e-9) << alpha;
    EXPECT_DOUBLE_EQ(f_u, f[2]) << alpha;
    if (k1.find("kleinste Abstände nach DIN EN 1999-1-1, Tab. 8.2") != std::string::npos) {
      // k1 and alpha_b by their rules at e1 = e2 = 1.2 d0, p1 = 2.2 d0, p2
      // = 2.4 d0 (the hole's d0 cancels): k1 = min(2.8 · 1.2 - 1.7; 1.4 ·
      // 2.4 - 1.7; 2.5) = 1.66, alpha_b = min(1.2 / 3; 2.2 / 3 - 0.25;
      // f_ub / f_u; 1).
      EXPECT_NEAR(k1_printed, std::min({2.8 * 1.2 - 1.7, 1.4 * 2.4 - 1.7, 2.5}), 0.005) << k1;
      EXPECT_NEAR(alpha_b, std::min({1.2 / 3.0, 2.2 / 3.0 - 0.25, f_ub / f_u, 1.0}), 0.005) << alpha;
      return f[5];
    }
    // The arrangement's distances as printed ("-": no neighbour, infinite):
    // k1 = min(2.8 e2/d0 - 1.7; 1.4 p2/d0 - 1.7; 2.5), alpha_b = min(e1/(3
    // d0); p1/(3 d0) - 0.25; f_ub/f_u; 1); the distances to 0.05 mm.
    const auto distance = [](const std::string& line, const std::string& what) {
      const double v = Number_After(line, what);
      return std::isnan(v) ? HUGE_VAL : v;
    };
    const double e2 = distance(k1, "mit e╬\\2╬r = "), p2 = distance(k1, ", p╬\\2╬r = "),
                 d0 = Number_After(k1, "d╬\\0╬r = "), e1 = distance(alpha, "mit e╬\\1╬r = "),
                 p1 = distance(alpha, ", p╬\\1╬r = ");
    EXPECT_GT(d0, 0.0) << k1;
    EXPECT_NEAR(k1_printed, std::min({2.8 * e2 / d0 - 1.7, 1.4 * p2 / d0 - 1.7, 2.5}), 0.005 + 0.14 / d0) << k1;
    EXPECT_NEAR(alpha_b, std::min({e1 / (3.0 * d0), p1 / (3.0 * d0) - 0.25, f_ub / f_u, 1.0}), 0.005 + 0.05 / d0)
        << alpha;
    EXPECT_NE(list.find("die kleinste Lage der Löcher unter den Kräften aller Lastkombinationen (auf der sicheren "
                        "Seite);\n"),
              std::string::npos);
    EXPECT_NE(list.find("p╬\\1╬r, p╬\\2╬r die kleinsten, die eine Lage nimmt\n"), std::string::npos);
    return f[5];
  }
};

// The resistance of one fastener beside an aluminium middle plate, each
// method: the timber's values "F_v,Rk,Holz", then the plate's lines, the
// bound recomputed from them. By hand (simplified method, k_mod 1.1):
// F_v,Rk,Holz = 2 sqrt(M_y f_h d) + min(0.15 F_ax,Rk; 15 %) = 818.985 +
// 58.283 = 877.267 N (M_y = 0.3 · 600 · 2.8^2.6 = 2617.480 Nmm, f_h = 0.082
// · 380 · 2.8^-0.3 = 22.87968, F_ax,Rk = f_head d_h² = 70e-6 · 380² · 6.2² =
// 388.552 N); F_b,Rk = 1.66 · 0.40 · 195 · 2.8 · 4.6 = 1667.702 N: F_v,Rk =
// min(877.3; 833.9) = 833.9 N, F_v,Rd = min(1.1 · 877.3 / 1.1; 1667.7 / (2 ·
// 1.25)) = 667.1 N. Before, the list stated 877.3 N for both, with no line
// of the bound.
TEST_F(AluminiumLines, TheResistanceOfOneFastenerStatesTheBoundItsFiguresGive) {
  for (int method = 0; method < 3; ++method) {
    SCOPED_TRACE(method);
    Nail_Beside_6063(method);
    const std::string list = Utf8(Printlist_Of_Position());
    const double F_b_Rk = Check_Bearing_Line(list);
    const std::string rk = Line_From(list, "F╬\\v,Rk╬r = min(F╬\\v,Rk,Holz╬r; F╬\\b,Rk╬r / 2) = min(");
    const std::vector<double> k = Bound_Figures(rk);
    ASSERT_EQ(k.size(), 3u) << rk;
    EXPECT_NEAR(k[1], F_b_Rk / 2.0, 0.051) << rk;
    EXPECT_NEAR(k[2], std::min(k[0], k[1]), 1e-9) << rk;
    // The timber's value is the one the lines above state.
    EXPECT_NE(list.find("F╬\\v,Rk,Holz╬r╬b = "), std::string::npos) << list;
    const std::string rd = Line_From(list, "F╬\\v,Rd╬r = min(");
    const std::vector<double> d = Bound_Figures(rd);
    if (method == 2) {
      // min(F_v,Rd,Holz; F_b,Rk / (2 γM2)) = min(a; F_b / (2 ∙ 1.25)) = c
      ASSERT_EQ(d.size(), 5u) << rd;
      EXPECT_NEAR(d[1], F_b_Rk, 0.05) << rd;
      EXPECT_NEAR(d[4], std::min(d[0], d[1] / (d[2] * d[3])), 0.051) << rd;
    } else {
      // min(k_mod F_v,Rk,Holz / γM; F_b,Rk / (2 γM2)) = min(k ∙ F / γ; F_b
      // / (2 ∙ γ2)) = min(a; b) = c
      ASSERT_EQ(d.size(), 9u) << rd;
      EXPECT_DOUBLE_EQ(d[0], 1.10) << rd;
      EXPECT_NEAR(d[1], k[0], 1e-9) << rd;
      EXPECT_NEAR(d[6], d[0] * d[1] / d[2], 0.051 + 1e-4 * d[6]) << rd;
      EXPECT_NEAR(d[7], d[3] / (d[4] * d[5]), 0.051) << rd;
      EXPECT_NEAR(d[8], std::min(d[6], d[7]), 1e-9) << rd;
      EXPECT_DOUBLE_EQ(d[5], 1.25) << rd;
    }
    if (method == 0) {
      // The hand values.
      EXPECT_NEAR(k[0], 877.3, 0.051) << rk;
      EXPECT_NEAR(k[2], 833.9, 0.051) << rk;
      EXPECT_NEAR(d[8], 667.1, 0.051) << rd;
    }
    EXPECT_NE(list.find("└╬\\M2╬r = 1.25 (DIN EN 1999-1-1, Tab. 8.1)"), std::string::npos);
  }
}

// The connection beside an aluminium middle plate: the demo's grid of nine
// dowels d 12 (S235, hole 12 mm) through C24 / 6106 T6 4.6 mm / C24, the
// exact method. Each group states the plate's bearing and the bound of its
// first fastener; the table states each fastener's F_v,Rd,Holz per shear
// plane beside F_v,Rk per shear plane, sum F_v,Rk and F_v,Rd (all shear
// planes): F_v,Rk <= F_b,Rk / 2 and F_v,Rd = sum F_v,Rk / F_v,Rk · min(F_v,Rd,Holz;
// F_b,Rk / (2 γM2)) of each row. By hand, with the arrangement's distances
// (EN 1999-1-1, Table 8.5; the list states them: e1 = e2 = 52 mm to the
// plate's edge, p1 = p2 = 48 mm, d0 = 12 mm): k1 = min(2.8 · 52/12 - 1.7;
// 1.4 · 48/12 - 1.7; 2.5) = 2.5, alpha_b = min(52/36; 48/36 - 0.25; 360/250;
// 1.0) = 1.0, F_b,Rk = 2.5 · 1.0 · 250 · 12 · 4.6 = 34500.0 N, per shear
// plane 17250.0 N, design 13800.0 N (before, at the least distances of Table
// 8.2: 1.66 · 0.40 · 250 · 12 · 4.6 = 9163.2 N); k_mod 0.9 of the demo's wind
// combination.
TEST_F(AluminiumLines, TheConnectionStatesTheBoundOfEveryFastener) {
  for (int method = 0; method < 3; ++method) {
    SCOPED_TRACE(method);
    Demo_Beside_6106(method);
    const std::string dos = Printlist_Of_Position();
    const std::string list = Utf8(dos);
    const double F_b_Rk = Check_Bearing_Line(list);
    EXPECT_NEAR(F_b_Rk, 34500.0, 0.05);
    // The first fastener's bound, stated under the group's values.
    const std::string rd = Line_From(list, "Nr. 1, ");
    EXPECT_NE(rd.find("F╬\\v,Rk╬r = min(F╬\\v,Rk,Holz╬r; F╬\\b,Rk╬r / 2) = min("), std::string::npos) << rd;
    // The factors under the combination's forces.
    EXPECT_NE(list.find("F╬\\v,Rd╬r = min("), std::string::npos);
    EXPECT_NE(
        list.find(method == 2 ? "mit └╬\\M2╬r = 1.25 (Lochleibung ohne k╬\\mod╬r, DIN EN 1999-1-1, Tab. 8.1), n = 2"
                              : "└╬\\M2╬r = 1.25 (Lochleibung des Aluminiumblechs ohne k╬\\mod╬r, DIN EN 1999-1-1, "
                                "Tab. 8.1), n = 2"),
        std::string::npos)
        << list;
    // Each row of the table recomputed from its own figures.
    const Table t = Fastener_Table(dos);
    // The heading line names the columns: ... F_v,Rd,Holz, F_v,Rk, sum
    // F_v,Rk, F_v,Rd, U_n,ef, U_F,v.
    ASSERT_FALSE(t.headings.empty());
    const std::string& h = t.headings.front();
    const size_t holz = h.find("F╬\\v,Rd,Holz╬r"), plane = h.find("F╬\\v,Rk╬r", holz),
                 sum = h.find("▓F╬\\v,Rk╬r", plane), rd_col = h.find("F╬\\v,Rd╬r", sum);
    ASSERT_TRUE(holz != std::string::npos && plane != std::string::npos && sum != std::string::npos &&
                rd_col != std::string::npos)
        << h;
    ASSERT_EQ(t.rows.size(), 9u);
    for (const std::string& row : t.rows) {
      // The row's figures: the label column holds text, the numbers follow
      // in the columns' order; the last five are F_v,Rd,Holz, F_v,Rk, sum
      // F_v,Rk, F_v,Rd, U_n,ef before U_F,v.
      const std::vector<double> n = Figures(Without_Escapes(row));
      ASSERT_GE(n.size(), 7u) << row;
      const double timber_d = n[n.size() - 6], per_plane = n[n.size() - 5], all = n[n.size() - 4],
                   design = n[n.size() - 3];
      EXPECT_LE(per_plane, F_b_Rk / 2.0 * 0.001 + 0.0005) << row;
      const double planes = all / per_plane;
      EXPECT_NEAR(design, planes * std::min(timber_d, F_b_Rk / 2.5 * 0.001), 0.002) << row;
    }
  }
}

// In the connection the fastener's bound takes the arrangement's distances,
// those of the bearing chapter, and the least place of its holes under
// their forces: the F_b,Rk, k1 and alpha_b of the group's values are the
// chapter's least place, and no line of the chapter's table has less (read from the list's own numbers; the
// chapter's figures to their two decimals). The demo's grid of nine dowels
// d 12 (hole 12 mm) beside 6106 T6 4.6 mm (f_u 250 N/mm², the dowel's S235
// f_ub 360), in each method.
TEST_F(AluminiumLines, TheFastenersBoundIsTheBearingChaptersLeastPlace) {
  for (int method = 0; method < 3; ++method) {
    SCOPED_TRACE(method);
    Demo_Beside_6106(method);
    in().nw_staebe = 1;
    const std::string dos = Printlist_Of_Position();
    const std::string list = Utf8(dos);
    const double F_b_Rk = Check_Bearing_Line(list);
    const std::string bound = Line_From(list, "Lochleibung des Aluminiumblechs: F╬\\b,Rk╬r = ");
    const std::vector<double> f = Figures(bound.substr(bound.find(" d t = ")));
    ASSERT_GE(f.size(), 2u) << bound;
    const std::string least =
        Line_From(list,
                  "Kleinste Lage der Löcher unter den Kräften aller Lastkombinationen, die jedes Verbindungsmittel "
                  "neben dem Aluminiumblech begrenzt: ");
    ASSERT_FALSE(least.empty()) << list;
    const double alpha_b = Number_After(least, "║╬\\b╬r = "), k1 = Number_After(least, "k╬\\1╬r = "),
                 F_b = Number_After(least, "F╬\\b,Rk╬r = ");
    EXPECT_NEAR(alpha_b, f[1], 0.005) << least;
    EXPECT_NEAR(k1, f[0], 0.005) << least;
    EXPECT_NEAR(F_b, F_b_Rk * 0.001, 0.005 + 0.00005) << least;
    // No hole of the chapter's table bears less: F_b,Rd of each row (kN, two
    // decimals) at least F_b,Rk / gamma_M2 of the bound.
    const double gamma_M2 =
        Number_After(list, "F╬\\b,Rd╬r = F╬\\b,Rk╬r / └╬\\M2╬r (DIN EN 1999-1-1, Tab. 8.5) mit └╬\\M2╬r = ");
    ASSERT_DOUBLE_EQ(gamma_M2, 1.25);
    const std::vector<Table> tables = Tables_With(dos, "Lage");
    ASSERT_FALSE(tables.empty());
    int rows = 0;
    for (const std::string& row : tables.back().rows) {
      // Nr, F_toti, (the place), p1, alpha_b, p2, k1, F_b,Rd, U (p1 and p2
      // "---" where e1 or e2 gives the factor).
      const std::vector<double> n = Figures(Without_Escapes(row));
      ASSERT_GE(n.size(), 6u) << row;
      ASSERT_LE(n.size(), 8u) << row;
      EXPECT_GE(n[n.size() - 2], F_b_Rk * 0.001 / gamma_M2 - 0.005) << row;
      ++rows;
    }
    EXPECT_EQ(rows, 9);
  }
}

// The bearing chapter of an aluminium plate cites EN 1999-1-1, Table 8.5,
// for F_b,Rk, the places and F_b,Rd, and says whose gamma_M2 it takes; a
// steel plate's keeps EN 1993-1-8, Table 3.4.
TEST_F(AluminiumLines, TheBearingChapterOfAnAluminiumPlateCitesEN1999) {
  Read(std::string(ZQ_DEMO_DIR) + "/Demo_01.inp");
  in().schnittig = 2;
  in().holzart_mh = MAT_ALU_PLATE;
  in().guete_mh = 80;
  in().t_mh = 4.6;
  in().nw_staebe = 1;
  std::string list = Utf8(Printlist_Of_Position());
  const size_t chapter = list.find("Lochleibungskräfte");
  ASSERT_NE(chapter, std::string::npos) << list;
  const std::string bearing = list.substr(chapter);
  EXPECT_EQ(bearing.find("1993-1-8, Tab. 3.4"), std::string::npos) << bearing;
  EXPECT_NE(bearing.find("innen (DIN EN 1999-1-1, Tab. 8.5)"), std::string::npos) << bearing;
  EXPECT_NE(bearing.find("Lage nach DIN EN 1999-1-1, Tab. 8.5: "), std::string::npos) << bearing;
  EXPECT_NE(bearing.find("F╬\\b,Rd╬r = F╬\\b,Rk╬r / └╬\\M2╬r (DIN EN 1999-1-1, Tab. 8.5) mit └╬\\M2╬r = 1.25 (der Wert "
                         "└╬\\M2╬r des Anhangs zu DIN EN 1993-1-8, Tab. 2.1)"),
            std::string::npos)
      << bearing;
  in().holzart_mh = MAT_STEEL_PLATE;
  in().guete_mh = 0;
  list = Utf8(Printlist_Of_Position());
  EXPECT_NE(list.find("F╬\\b,Rd╬r = F╬\\b,Rk╬r / └╬\\M2╬r (DIN EN 1993-1-8, Tab. 3.4) mit └╬\\M2╬r = 1.25 (Tab. 2.1)"),
            std::string::npos);
  EXPECT_EQ(list.find("1999-1-1, Tab. 8.5"), std::string::npos);
}

// The capacity table beside an aluminium plate states the bound of each
// cell with the plate's f_u and t, d the cell's: the demo's table of dowels
// (d 8 to 16 mm in rows, the side member 40 to 100 mm in columns, F_v,Rd)
// beside 1.0 mm of 6106 T6 as member 2, one shear plane. Each cell lies at
// or below 1.66 · 0.40 · f_u · d · t / γM2 from the line's figures, and the
// row of d 8 mm is the plate's in every column: 1.66 · 0.40 · 250 · 8 · 1.0
// / 1.25 = 1062.40 N (the timber's from 2079.82 N up).
TEST_F(AluminiumLines, TheCapacityTableStatesTheBoundOfItsCells) {
  Read(std::string(ZQ_DEMO_DIR) + "/Demo_03.inp");
  in().holzart_mh = MAT_ALU_PLATE;
  in().guete_mh = 80;
  in().t_mh = 1.0;
  in().zelle = 1;
  const std::string dos = Capture([](FILE* f) { Print_Capacity_Table(&bramid_2_data, f); });
  const std::string list = Utf8(dos);
  const std::string line = Line_From(list,
                                     "Neben dem Aluminiumblech: F╬\\v,Rd╬r = min(F╬\\v,Rd,Holz╬r; F╬\\b,Rk╬r / "
                                     "└╬\\M2╬r) mit F╬\\b,Rk╬r = k╬\\1╬r ║╬\\b╬r f╬\\u╬r d t = 1,66 ∙ min(0,40; "
                                     "f╬\\ub╬r/f╬\\u╬r) ∙ ");
  ASSERT_FALSE(line.empty()) << list;
  const std::vector<double> f = Figures(line.substr(line.find("f╬\\u╬r) ∙ ")));
  ASSERT_GE(f.size(), 2u) << line;
  const double f_u = f[0], t = f[1];
  EXPECT_DOUBLE_EQ(f_u, 250.0);
  EXPECT_DOUBLE_EQ(t, 1.0);
  const double gamma_M2 = Number_After(list, "└╬\\M2╬r = ");
  EXPECT_DOUBLE_EQ(gamma_M2, 1.25);
  const std::vector<Table> tables = Tables(dos);
  ASSERT_FALSE(tables.empty());
  int bound_cells = 0;
  for (const std::string& row : tables.back().rows) {
    const std::vector<double> n = Row_Numbers(row);
    ASSERT_GE(n.size(), 2u) << row;
    const double bound = 1.66 * 0.40 * f_u * n[0] * t / gamma_M2;
    for (size_t c = 1; c < n.size(); ++c) {
      EXPECT_LE(n[c], bound + 0.005) << row;
      if (std::fabs(n[c] - bound) <= 0.005) ++bound_cells;
    }
    if (n[0] == 8.0) {
      for (size_t c = 1; c < n.size(); ++c) EXPECT_NEAR(n[c], 1062.40, 0.005) << row;
    }
  }
  EXPECT_GE(bound_cells, 4);
}

// The source of each fastener's f_u,k in the connection's values: a nail's
// 600 N/mm² is the program's (nobody typed it), a staple's wire at least
// 800 N/mm² (typed 600), a wood screw's as typed, a SPAX screw's the
// program's in the exact method (its yield moment is the approval's) and
// the approval's 400 N/mm² in the simplified method's reduction.
TEST_F(AluminiumLines, EachSteelStrengthNamesWhereItComesFrom) {
  struct Case {
    int type;
    double f_uk;
    const char* text;
    int method = 1;
  } cases[] = {
      {FT_NAIL, 1.0, "f╬\\u,k╬r = 600 N/mm╬/2╬r (für Nägel vom Programm angesetzt, keine Eingabe)"},
      {FT_STAPLE, 600.0,
       "f╬\\u,k╬r = 800 N/mm╬/2╬r (Klammerdraht mit mindestens 800 N/mm╬/2╬r nach DIN EN 1995-1-1, Gl. (8.29), "
       "eingegeben 600)"},
      {2, 500.0, "f╬\\u,k╬r = 500 N/mm╬/2╬r (Eingabe)"},
      {FT_SPAX_S_TG, 1.0,
       "f╬\\u,k╬r = 600 N/mm╬/2╬r (vom Programm angesetzt, keine Eingabe; M╬\\y,Rk╬r nach der Zulassung)"},
      {FT_SPAX_S_TG, 1.0, "f╬\\u,k╬r = 400 N/mm╬/2╬r (Zulassung)", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Read(kShortNail);
    in().verfahren = c.method;
    VM_DATA_MASKE& m = in().vm_raster;
    m.vm_typ = c.type;
    m.f_uk = c.f_uk;
    if (c.type == FT_SPAX_S_TG) m.vm_index = m.l_index = 0;
    if (c.type == FT_STAPLE) {
      m.d = 1.8;
      m.dk = 11.0;
      m.vorgebohrt = 0;  // as the window stores a staple: driven
    }
    const std::string list = Utf8(Printlist_Of_Position());
    EXPECT_NE(list.find(c.text), std::string::npos) << list;
    // Only the typed steel is called an input.
    EXPECT_EQ(list.find("(Eingabe)") != std::string::npos, c.type == 2) << list;
  }
}

// A staple 1.8 x 50 (wire 800 N/mm²) through a steel side plate S235 of 2.0
// mm into C24 40 mm, the exact method: its legs take eq. (8.6) with the
// plate's thickness as t1 and the timber's embedment strength, which the
// lines say (they said "Gl. (8.9)" of the plate). By hand: f_h = 0.082 · 350
// · 1.8^-0.3 = 24.060 N/mm² (8.15), mode (8.6 a) f_h t1 d = 24.060 · 2.0 ·
// 1.8 = 86.62 N a leg; the staple 0.7 · 2 · 86.62 = 121.3 N (crown at 0°,
// 8.4(5)). EN 8.2.3 with the leg as a nail in a thin plate gives min(0.4
// f_h t2 d; 1.15 sqrt(2 M_y f_h d)) = min(692.9; 356.0) a leg (t2 = 40 mm,
// M_y = 240 · 1.8^2.6 = 1106.4 Nmm): 498.4 N, the design lies 76 % below it
// (kept: on the safe side). The (8.6 a) line is recomputed from its own
// figures.
TEST_F(AluminiumLines, AStapleThroughASteelPlateNamesTheEquationItTakes) {
  Staple_Through_Steel_Plate(1);
  const std::string list = Utf8(Printlist_Of_Position());
  EXPECT_EQ(list.find("8.2.3(1)), Gl. (8.9)"), std::string::npos) << list;
  EXPECT_NE(list.find("Klammer durch das Blech: jeder Schenkel nach Gl. (8.6) (DIN EN 1995-1-1, 8.2.2) wie zwischen "
                      "zwei Hölzern, das Blech mit t = 2.0 mm und f╬\\h,k╬r = 24.06 N/mm╬/2╬r des Holzes"),
            std::string::npos)
      << list;
  const std::string a = Line_From(list, "Gl. (8.6 a) f╬\\h,1,k╬r t╬\\1╬r d = ");
  const std::vector<double> f = Figures(a.substr(a.find(" d = ")));
  ASSERT_GE(f.size(), 4u) << a;
  EXPECT_NEAR(f[0] * f[1] * f[2], f[3], 0.05 + 0.005 * f[1] * f[2]) << a;
  EXPECT_NEAR(f[3], 86.6, 0.051) << a;
  EXPECT_NE(list.find("0,7 ∙ 2 ∙ 86.6 N = 121.3 N je Klammer"), std::string::npos) << list;
}

}  // namespace
}  // namespace printtest
