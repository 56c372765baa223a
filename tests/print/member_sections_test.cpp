// A checking engineer recomputes the member and bearing lines of the list
// that zq-printlist writes from what the list states alone: the governing
// net section of each member with its N_d and M_d, τ_d from the crack
// factor and the area the list names, and each bearing line from the
// plate's and the fastener's values, the distances and the equations the
// chapter prints. Expected values by hand as each test says.
#include <cmath>
#include <regex>

#include "build_paths.h"
#include "print_fixture.h"

namespace printtest {
namespace {

class MemberSections : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    Read(std::string(ZQ_DEMO_DIR) + "/Demo_01.inp");
    data().sni_alle = 0;
  }
  // The first number after a text in the list (NaN when it is not there).
  static double after(const std::string& text, const std::string& what, size_t from = 0) {
    const size_t at = text.find(what, from);
    if (at == std::string::npos) return std::nan("");
    return std::stod(text.substr(at + what.size()));
  }
};

// The joint of the report: the demo's C24 side members (2 × 60 mm), now
// 240 deep, beside its steel plate 10/240, dowels 12 in 2 rows and 4
// columns at 72/60 mm; "LK 3 Wind" (k_mod 0.9) with N = 40 kN, V = -8 kN,
// M = 3 kNm on the side members' bar, the plate's balancing the node. The
// side members' first line of holes, 108 mm before the centroid, carries M
// = 3 + 0.108·8 = 3.864 kNm with N = 40 kN (A_n = 120·(240 - 24) = 25920
// mm², W_n = 1130112 mm³): σ_0,d = 1.54, σ_m,d = ∓3.42 N/mm², U_σ = 1.5432 /
// (0.9·14.5/1.3) + 3.4191 / (0.9·24/1.3) = 0.1537 + 0.2058 = 0.36 (EN
// 1995-1-1, eq. (6.17)). Their shear V_d = 8 + 2·4.4878 + 2·0.8293 =
// 18.634 kN in the section after the second column; the list states k_cr
// = 2.0 / f_v,k = 2.0/4.0 = 0.5 (German annex, NCI to 6.1.7(2)) and the
// area: τ_d = 1.5·18634 / (0.5·25920) = 2.157 N/mm². The checker's
// recomputation of τ_d from the printed V_d, k_cr and A_n agrees with the
// printed τ_d to its two decimals.
TEST_F(MemberSections, TheGoverningSectionAndTauCanBeRecomputed) {
  in().b_sh = in().b_mh = 240.0;
  in().zeilen = 2;
  in().spalten = 4;
  in().dx_min = in().dy_min = 0;
  in().vm_dx = 72.0;
  in().vm_dy = 60.0;
  KNOTEN_SCHNITTGROESSEN last = data().lasten[2];
  last.staebe[0].N = 40.0;
  last.staebe[0].V = -8.0;
  last.staebe[0].M = 3.0;
  last.set_equilibrium(3);
  data().lasten = {last};
  const std::string dos = Printlist_Of_Position(), text = Utf8(dos);
  const std::vector<Table> side = Tables_With(dos, "f╬\\m,d");
  ASSERT_EQ(side.size(), 1u);
  ASSERT_EQ(side[0].rows.size(), 1u);
  // Last, f_m,d, f_t,d, f_c,d, f_v,d, N_d, M_d, σ_0,d, σ_mo,d, σ_mu,d, V_d,
  // τ_d, U_σ, U_τ.
  const std::vector<double> s = Row_Numbers(side[0].rows[0]);
  ASSERT_EQ(s.size(), 14u);
  EXPECT_NEAR(s[5], 40.0, 0.0005);
  EXPECT_NEAR(s[6], 3.864, 0.0005);
  EXPECT_NEAR(s[7], 1.54, 0.005);
  EXPECT_NEAR(std::fabs(s[8]), 3.42, 0.005);
  EXPECT_NEAR(std::fabs(s[10]), 18.634, 0.0005);
  EXPECT_NEAR(s[11], 2.16, 0.005);
  EXPECT_NEAR(s[12], 0.36, 0.005);
  EXPECT_NE(text.find("Last 1: x = 108.0 mm, 2 Löcher, 0 Verbindungsmittel davor: A╬\\n╬r = 25920 mm╬/2╬r, W╬\\n╬r = "
                      "1130112 mm╬/3╬r, N╬\\d╬r = 40.000 kN, M╬\\d╬r = 3.864 kNm (N╬\\d,Stab╬r = 40.000 kN, "
                      "V╬\\d,Stab╬r = -8.000 kN, M╬\\d,Stab╬r = 3.000 kNm)"),
            std::string::npos)
      << text;
  // τ_d from the line alone.
  const std::string tau = "╓╬\\d╬r = 1,5 V╬\\d╬r / (k╬\\cr╬r A╬\\n╬r) mit A╬\\n╬r = ";
  const size_t at = text.find(tau);
  ASSERT_NE(at, std::string::npos);
  const double A_n = after(text, tau);
  const double k_cr = after(text, "f╬\\v,k╬r = 2.0 / 4.00 = ", at);
  EXPECT_NEAR(A_n, 25920.0, 0.5);
  EXPECT_NEAR(k_cr, 0.5, 0.0005);
  EXPECT_NE(text.find("(DIN EN 1995-1-1/NA, NCI zu 6.1.7(2))", at), std::string::npos);
  EXPECT_NEAR(1.5 * std::fabs(s[10]) * 1000.0 / (k_cr * A_n), s[11], 0.005);
}

// The demo's plate narrowed to 160 mm (rows at ±48: e = 80 - 48 = 32 mm
// to its edges), its dowels of 12 mm (d0 = d = 12, f_ub = 360) in S235
// (f_u = 360), t = 10, γM2 = 1.25, the demo's loads along the members. The
// checker takes d, d0, t, f_u, f_ub, e1 = e2, p1, p2 and γM2 from the
// chapter and recomputes every line with the equations it states (EN
// 1993-1-8, Table 3.4): Ende: αb = min(f_ub/f_u; 1; e1/(3 d0)) = 32/36 =
// 0.889, innen: min(1; 84/36 - 0.25) = 1; Rand: k1 = min(2.8·32/12 - 1.7;
// 1.4·48/12 - 1.7; 2.5) = 2.5, innen min(3.9; 2.5) = 2.5; F_v,Rd = k1 αb d
// f_u t / γM2: 76.80 kN at the ends, 86.40 kN inside. Each row states the
// spacings it took: p1 of an inner hole, p2 of an inner one (or of an edge
// hole where 1.4 p2/d0 - 1.7 governs), "---" where e1 or e2 does.
TEST_F(MemberSections, EachBearingLineFromThePrintedValuesAlone) {
  in().b_mh = 160.0;
  const std::string dos = Printlist_Of_Position(), text = Utf8(dos);
  const double t = after(text, "Mittenblech: t = "), f_u = after(text, "f╬\\u╬r = ");
  const double d = after(text, "Verbindungsmittel d = "), f_ub = after(text, "f╬\\ub╬r = ");
  const double d0 = after(text, "Lochdurchmesser im Blech d╬\\0╬r = ");
  const double e = after(text, "e╬\\1╬r = e╬\\2╬r = ");
  const size_t lines = text.find("p╬\\1╬r = ");
  ASSERT_NE(lines, std::string::npos);
  const double p1 = after(text, "p╬\\1╬r = ", lines), p2 = after(text, "p╬\\2╬r = ", lines);
  const double gamma = after(text, "└╬\\M2╬r = ");
  EXPECT_DOUBLE_EQ(t, 10.0);
  EXPECT_DOUBLE_EQ(f_u, 360.0);
  EXPECT_DOUBLE_EQ(d0, 12.0);
  EXPECT_DOUBLE_EQ(e, 32.0);
  EXPECT_DOUBLE_EQ(p1, 84.0);
  EXPECT_DOUBLE_EQ(p2, 48.0);
  EXPECT_DOUBLE_EQ(gamma, 1.25);
  const std::vector<Table> bearing = Tables_With(dos, "Lage");
  ASSERT_EQ(bearing.size(), 1u);
  ASSERT_EQ(bearing[0].rows.size(), 9u);
  int ends = 0;
  for (const std::string& row : bearing[0].rows) {
    SCOPED_TRACE(row);
    const std::string r = Without_Escapes(row);
    const std::smatch m = [&r] {
      std::smatch x;
      std::regex_search(
          r, x,
          std::regex("(Ende|innen)/(Rand|innen)\\s+(---|[0-9.]+)\\s+([0-9.]+)\\s+(---|[0-9.]+)\\s+([0-9.]+)"
                     "\\s+([0-9.]+)"));
      return x;
    }();
    ASSERT_EQ(m.size(), 8u);
    // The row's own spacings (those of the holes that stand; "---" where e1
    // or e2 gives the value): here the grid's as the chapter states them.
    const double row_p1 = m[3] == "---" ? p1 : std::stod(m[3]), row_p2 = m[5] == "---" ? p2 : std::stod(m[5]);
    EXPECT_EQ(m[3] == "---", m[1] == "Ende");
    if (m[3] != "---") {
      EXPECT_DOUBLE_EQ(row_p1, p1);
    }
    if (m[5] != "---") {
      EXPECT_DOUBLE_EQ(row_p2, p2);
    }
    const double ratio = std::min(f_ub / f_u, 1.0);
    const double alpha_b =
        m[1] == "Ende" ? std::min(ratio, e / (3.0 * d0)) : std::min(ratio, row_p1 / (3.0 * d0) - 0.25);
    const double k1 = m[2] == "Rand" ? std::min({2.8 * e / d0 - 1.7, 1.4 * row_p2 / d0 - 1.7, 2.5})
                                     : std::min(1.4 * row_p2 / d0 - 1.7, 2.5);
    EXPECT_NEAR(std::stod(m[4]), alpha_b, 0.005);
    EXPECT_NEAR(std::stod(m[6]), k1, 0.005);
    EXPECT_NEAR(std::stod(m[7]), k1 * alpha_b * d * f_u * t / gamma * 0.001, 0.005);
    ends += m[1] == "Ende" ? 1 : 0;
  }
  EXPECT_GT(ends, 0);
  // The distance the check took, where it lies and how it was used: the
  // smallest of all holes for each hole, said plainly.
  EXPECT_NE(text.find("für jedes Loch: der kleinste Abstand aller Löcher zum Blechrand (Nr. 1, Rand oben), nicht der "
                      "Abstand des einzelnen Lochs, in und quer zu jeder Kraft angesetzt (auf der sicheren Seite)"),
            std::string::npos);
}

}  // namespace
}  // namespace printtest
