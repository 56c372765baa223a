// The truss diagonal of the report through zq-printlist: a C24 diagonal
// 60 × 160 at 45° on a GL24h chord 120 × 240, 2 × 3 wood screws 8 × 160 in
// one shear plane, a grid of 60 mm along and across the diagonal; LK 1 N =
// 6 kN, LK 2 N = 12 kN and M = 0.3 kNm, LK 3 N = 6 kN on the diagonal, the
// chord chosen for the resultant (the position as the window saved it).
#include <algorithm>
#include <cmath>

#include "build_paths.h"
#include "print_fixture.h"

namespace printtest {
namespace {

class UnbalancedNode : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    Read(std::string(ZQ_TEST_DATA_DIR) + "/diagonal_on_chord.inp");
    // The screws' forces point towards the diagonal's right end, 60 mm beyond
    // the last column: a loaded end, a3,t = max(7 d, 80 mm) = 80 mm for
    // screws of 8 mm (EN 1995-1-1, Table 8.4), which the check refuses. Its
    // end 20 mm further out keeps it; the screws and their forces stay.
    in().l2_sh += 20.0;
  }
  // Per combination printed (the governing one) the fasteners' F_tot,i
  // (kN), sorted, and α_tot,i (°) in fastener order.
  struct Forces {
    std::vector<double> F, alpha;
  };
  static std::vector<Forces> forces(const std::string& dos) {
    std::vector<Forces> out;
    for (const Table& t : Fastener_Tables(dos)) {
      Forces f;
      for (const std::string& row : t.rows) {
        const std::vector<double> v = Row_Numbers(row);  // Nr, F_M, F_MH, F_MV, F_totH, F_totV, F_tot, α, ...
        if (v.size() < 8) continue;
        f.F.push_back(v[6]);
        f.alpha.push_back(v[7]);
      }
      std::sort(f.F.begin(), f.F.end());
      out.push_back(f);
    }
    return out;
  }
};

// The screw forces by hand, whichever member group they are taken from, in
// the governing LK 2 (the list prints the governing combination): 12/6 = 2 kN along the diagonal and the share of M =
// 0.3 kNm, perpendicular to the radius from the centroid: I_p = 4 (60² + 30²) + 2 · 30² = 19800 mm², M/I_p = 15.15
// N/mm; along the diagonal 2000 ± 30 · 15.15 = 2454.5 or 1545.5 N, across it ±60 · 15.15 = ±909.1 N at the outer
// columns: |F| = 1545.5, 2454.5 (the middle column, at 45°), √(1545.5² +
// 909.1²) = 1793.0 and √(2454.5² + 909.1²) = 2617.5 N (twice each). The
// three decimals of the list: 0.0005 kN, 0.05°.
void expect_hand_values(const std::vector<double>& F, const std::vector<double>& alpha) {
  const std::vector<double> want = {1.5455, 1.7930, 1.7930, 2.4545, 2.6175, 2.6175};
  ASSERT_EQ(F.size(), want.size());
  for (size_t j = 0; j < F.size(); ++j) EXPECT_NEAR(F[j], want[j], 0.0006) << j;
  // The middle column (fasteners 3 and 4): along the diagonal.
  ASSERT_EQ(alpha.size(), 6u);
  EXPECT_NEAR(alpha[2], 45.0, 0.05);
  EXPECT_NEAR(alpha[3], 45.0, 0.05);
}

// The chord chosen, its ends unloaded: the node is not in equilibrium, the
// screws are designed for what the diagonal brings (before: for the chord's
// zero forces, 0 %), and the list says so under each table of loads and
// beside the forces.
TEST_F(UnbalancedNode, TheChordChosenTheScrewsCarryTheDiagonalsLoad) {
  ASSERT_EQ(data().sum_last, 1);
  const std::string dos = Printlist_Of_Position(), text = Utf8(dos);
  const std::vector<Forces> f = forces(dos);
  ASSERT_EQ(f.size(), 1u);
  expect_hand_values(f[0].F, f[0].alpha);
  EXPECT_EQ(Count(text, "▓H, ▓M, ▓V nicht 0: resultierende Kraft oder Auflager ansetzen an: Seitenholz 2"), 3);
  EXPECT_EQ(Count(text,
                  "Knoten nicht im Gleichgewicht (ΣH = 8.485 kN, ΣV = -8.485 kN, ΣM = 0.300 kNm): Verbindung "
                  "bemessen für die Schnittgrößen beider Stabgruppen, maßgebend Seitenholz 1 mit "),
            2);
  EXPECT_EQ(Count(text, "(Seitenholz 2: 0 %)."), 4);
  EXPECT_NE(text.find("N╬\\d╬r = 8.485 kN, V╬\\d╬r = 8.485 kN, M╬\\v,d╬r = 0.300 KNm"), std::string::npos);
}

// "auto Seitenholz 2": the chord's left end balances the node, as the load
// table writes it (three decimals): N = -12 cos 45° = -8.485, V = +8.485,
// M = -0.3 for LK 2, -4.243 / +4.243 for LK 1 and LK 3. The screws get the
// same forces from the chord's bars as from the diagonal's (before: at
// -45°, across the diagonal), and nothing is said about equilibrium.
TEST_F(UnbalancedNode, TheAutomaticBalanceGivesTheScrewsTheSameForces) {
  data().sum_last = 3;
  const double c[3] = {4.243, 8.485, 4.243};
  for (int i = 0; i < 3; ++i) {
    NODE_BAR& chord = data().lasten[i].staebe[2];
    chord.N = -c[i];
    chord.V = c[i];
    chord.M = i == 1 ? -0.3 : 0.0;
  }
  const std::string dos = Printlist_Of_Position(), text = Utf8(dos);
  const std::vector<Forces> f = forces(dos);
  ASSERT_EQ(f.size(), 1u);
  expect_hand_values(f[0].F, f[0].alpha);
  EXPECT_EQ(text.find("nicht im Gleichgewicht"), std::string::npos);
  EXPECT_EQ(text.find("nicht 0: resultierende Kraft"), std::string::npos);
}

}  // namespace
}  // namespace printtest
