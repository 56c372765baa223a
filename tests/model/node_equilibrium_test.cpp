// The load that the fasteners carry from the bars at the node: one sign
// convention for the load table's sums, its automatic balance and both
// member groups of the connection check. Hand values as each test says.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bramid_2_data.h"
#include "check_fasteners.h"
#include "knoten.h"
#include "ten_kn_design.h"

namespace {

constexpr double kPi = 3.141592653589793;

VM_POSITION at(double x, double y) {
  VM_POSITION p;
  p.pos[0] = x;
  p.pos[1] = y;
  return p;
}

// The truss diagonal of the report: the diagonal (side member, left end
// only) at alfa_sh = 45° onto a chord (middle member, both ends) at 0°.
BRAMID_2_INPUT diagonal_on_chord() {
  BRAMID_2_INPUT in;
  set_input_defaults(&in);
  in.alfa_sh = 45.0;
  in.alfa_mh = 0.0;
  in.seitig_sh = 1;
  in.seitig_mh = 0;
  return in;
}

// LK 2: N = 12 kN, M = 0.3 kNm on the diagonal; the table's bar 0 lies at
// δ = alfa_mh - alfa_sh = -45°: X = 12 cos(-45°) = 8.485281, Y = 12
// sin(-45°) = -8.485281 (the table's ΣH, ΣV), M = 0.3. The fasteners carry
// (X, -Y, M) in the directions A (the chord) and C (90° counter-clockwise):
// 8485.281 N, 8485.281 N, 0.3e6 Nmm, at +45° to the chord: along the
// diagonal. The automatic balance on the chord's left end (bar 2 at 0°)
// gives N = -8.485281, V = 8.485281, M = -0.3 (set_equilibrium: N = -(ΣX
// cos 0 + ΣY sin 0), V = ΣX sin 0 - ΣY cos 0), whose load the fasteners
// carry as (-ΣX, ΣY, -ΣM) of the chord: the same 8485.281 N, 8485.281 N,
// 0.3e6 Nmm. (Before, the chord's load came out at -45°, across the
// diagonal.) Tolerance 1e-6 N (rounding of cos 45°).
TEST(GroupLoad, TheDiagonalsLoadAlongItFromBothGroups) {
  const BRAMID_2_INPUT in = diagonal_on_chord();
  KNOTEN_SCHNITTGROESSEN k;
  k.staebe[0].N = 12.0;
  k.staebe[0].M = 0.3;
  Fill_Load_Members(in, &k);
  const double c = 12.0 * std::cos(kPi / 4.0);
  EXPECT_NEAR(k.resultierende[0], c, 1e-9);
  EXPECT_NEAR(k.resultierende[1], -c, 1e-9);

  const GROUP_LOAD side = Group_Load(in, k, kSideMembers);
  EXPECT_NEAR(side.F_a, 1000.0 * c, 1e-6);
  EXPECT_NEAR(side.F_c, 1000.0 * c, 1e-6);
  EXPECT_NEAR(side.M, 0.3e6, 1e-6);
  EXPECT_FALSE(Node_In_Equilibrium(in, k));

  k.set_equilibrium(2);
  EXPECT_NEAR(k.staebe[2].N, -c, 1e-9);
  EXPECT_NEAR(k.staebe[2].V, c, 1e-9);
  EXPECT_NEAR(k.staebe[2].M, -0.3, 1e-12);
  const GROUP_LOAD chord = Group_Load(in, k, kMiddleMember);
  EXPECT_NEAR(chord.F_a, 1000.0 * c, 1e-6);
  EXPECT_NEAR(chord.F_c, 1000.0 * c, 1e-6);
  EXPECT_NEAR(chord.M, 0.3e6, 1e-6);
  EXPECT_TRUE(Node_In_Equilibrium(in, k));
  // The force angle atan2(F_c, F_a) = 45° plus δ = -45° gives 0° (or 180°)
  // to the diagonal's grain.
  EXPECT_NEAR(std::sin(Normalised_Alpha_1(std::atan2(chord.F_c, chord.F_a), -kPi / 4.0)), 0.0, 1e-12);
}

// V of the diagonal as its sign picture draws it: at the diagonal's lower
// left end (outward at 225° in the drawing) V = 10 kN turned 90° clockwise
// from N points to 135°: it acts on the node with 10 (cos 135°, sin 135°);
// the fasteners carry the opposite, 7.071068 N·1000 along A and -7.071068
// along C, across the diagonal. From the table: X = -10 sin(-45°) = 7.071,
// Y = 10 cos(-45°) = 7.071, (X, -Y). Tolerance 1e-6 N.
TEST(GroupLoad, ShearOfTheDiagonalAcrossIt) {
  const BRAMID_2_INPUT in = diagonal_on_chord();
  KNOTEN_SCHNITTGROESSEN k;
  k.staebe[0].V = 10.0;
  const GROUP_LOAD side = Group_Load(in, k, kSideMembers);
  const double c = 10000.0 * std::cos(kPi / 4.0);
  EXPECT_NEAR(side.F_a, c, 1e-6);
  EXPECT_NEAR(side.F_c, -c, 1e-6);
  EXPECT_NEAR(side.M, 0.0, 1e-9);
}

// The table shows three decimals: a balancing bar rounded to them leaves
// sums of 0.00028 here (8.485 for 8.485281) and counts as equilibrium; a
// sum of 0.001 or more does not, nor a sum that is not a number.
TEST(GroupLoad, EquilibriumToTheTablesDecimals) {
  const BRAMID_2_INPUT in = diagonal_on_chord();
  KNOTEN_SCHNITTGROESSEN k;
  k.staebe[0].N = 12.0;
  k.staebe[2].N = -8.485;
  k.staebe[2].V = 8.485;
  EXPECT_TRUE(Node_In_Equilibrium(in, k));
  k.staebe[2].V = 8.4862;  // ΣV = -8.485281 + 8.4862 = 0.00092
  EXPECT_TRUE(Node_In_Equilibrium(in, k));
  k.staebe[2].V = 8.4863;  // 0.00102
  EXPECT_FALSE(Node_In_Equilibrium(in, k));
  k.staebe[2].V = 8.485;
  k.staebe[3].M = 0.001;
  EXPECT_FALSE(Node_In_Equilibrium(in, k));
  k.staebe[3].M = std::nan("");
  EXPECT_FALSE(Node_In_Equilibrium(in, k));
}

// A load on a bar that the members do not bring to the node (the member
// on the other side only) counts in no sum and in no group's load: the
// verdict takes the bars the load table and the list show, and their sums
// row (cal_resultant over the present bars) is the node's sum. Before, a
// moment of 5 kNm on the demo's missing right side member made its node
// "nicht im Gleichgewicht (ΣM = 5.000 kNm)" and its side members 153 %
// under a sums row of 0.
//
// Members at alfa_sh = 30°, alfa_mh = 0° (δ = -30°); the member's other end
// carries N = 10 kN at its table angle θ (δ, δ + 180°, 0°, 180°): ΣH = 10
// cos θ, ΣV = 10 sin θ, ΣM = 0. The group carries (ΣX, -ΣY, ΣM) of the side
// members, (-ΣX, ΣY, -ΣM) of the middle member, in N and Nmm. Tolerances
// 1e-9 kN, 1e-6 N (rounding of the sines).
TEST(GroupLoad, ALoadOnAMissingMemberEndCountsInNoSum) {
  struct Missing {
    int end, seitig_sh, seitig_mh, other;
    double H, V;  // the sums of N = 10 kN on the other end
    int group;
    double F_a, F_c;
  };
  const Missing missing[] = {
      {0, 2, 0, 1, -8.660254037844386, 5.0, kSideMembers, -8660.254037844386, -5000.0},  // other at 150°
      {1, 1, 0, 0, 8.660254037844386, -5.0, kSideMembers, 8660.254037844386, 5000.0},    // other at -30°
      {2, 0, 2, 3, -10.0, 0.0, kMiddleMember, 10000.0, 0.0},                             // other at 180°
      {3, 0, 1, 2, 10.0, 0.0, kMiddleMember, -10000.0, 0.0},                             // other at 0°
  };
  for (const Missing& m : missing)
    for (double NODE_BAR::*component : {&NODE_BAR::N, &NODE_BAR::V, &NODE_BAR::M}) {
      SCOPED_TRACE(testing::Message() << "end " << m.end << ", component "
                                      << (component == &NODE_BAR::N   ? "N"
                                          : component == &NODE_BAR::V ? "V"
                                                                      : "M"));
      BRAMID_2_INPUT in;
      set_input_defaults(&in);
      in.alfa_sh = 30.0;
      in.alfa_mh = 0.0;
      in.seitig_sh = m.seitig_sh;
      in.seitig_mh = m.seitig_mh;
      KNOTEN_SCHNITTGROESSEN k;
      k.staebe[m.end].*component = 5.0;
      EXPECT_TRUE(Loads_On_Absent_Bars(in, {k}));
      EXPECT_FALSE(Combinations_Carry_Loads(in, {k}));
      EXPECT_TRUE(Node_In_Equilibrium(in, k));

      k.staebe[m.other].N = 10.0;
      double sums[3];
      Node_Sums(in, k, sums);
      EXPECT_NEAR(sums[0], m.H, 1e-9);
      EXPECT_NEAR(sums[1], m.V, 1e-9);
      EXPECT_NEAR(sums[2], 0.0, 1e-9);
      Fill_Load_Members(in, &k);
      EXPECT_NEAR(k.resultierende[0], sums[0], 1e-9);
      EXPECT_NEAR(k.resultierende[1], sums[1], 1e-9);
      EXPECT_NEAR(k.resultierende[2], sums[2], 1e-9);
      const GROUP_LOAD g = Group_Load(in, k, m.group);
      EXPECT_NEAR(g.F_a, m.F_a, 1e-6);
      EXPECT_NEAR(g.F_c, m.F_c, 1e-6);
      EXPECT_NEAR(g.M, 0.0, 1e-6);
      EXPECT_TRUE(Combinations_Carry_Loads(in, {k}));
    }
}

// The fastener forces of a node in equilibrium do not depend on the member
// group they are taken from: crossing angles 0° to 180° in steps of 15°,
// one and two shear planes, each member from the left, the right and both
// sides, loads N, V, M alone and together, given at the side members and
// balanced at the middle member as the load table balances it, and the
// other way round. Five fasteners in no symmetry, so that every part of the
// load shows. Same to 1e-9 of the largest fastener force.
TEST(GroupLoad, BothGroupsGiveTheSameFastenerForcesAtEquilibrium) {
  auto data = std::make_unique<BRAMID_2_DATA>();
  BRAMID_2_DATA& d = *data;
  set_input_defaults(&d.input);
  d.vm_gruppe.positionen = {at(0, 0), at(60, 10), at(130, -25), at(40, 70), at(-35, 55)};
  struct Loads {
    double N, V, M;
  };
  const Loads loads[] = {{7.5, 0, 0}, {0, -4.25, 0}, {0, 0, 1.3}, {7.5, -4.25, 1.3}};
  for (int delta = 0; delta <= 180; delta += 15)
    for (int shear_planes = 1; shear_planes <= 2; ++shear_planes)
      for (int seitig_sh = 0; seitig_sh <= 2; ++seitig_sh)
        for (int seitig_mh = 0; seitig_mh <= 2; ++seitig_mh)
          for (const Loads& l : loads)
            for (int given = 0; given < 2; ++given) {
              BRAMID_2_INPUT& in = d.input;
              in.alfa_sh = 20.0;
              in.alfa_mh = 20.0 + delta;
              in.schnittig = shear_planes;
              in.seitig_sh = seitig_sh;
              in.seitig_mh = seitig_mh;
              // Loads at the present ends of one member, the first present
              // end of the other member balancing the node (the second
              // keeps a load of its own when both are there).
              KNOTEN_SCHNITTGROESSEN k;
              Fill_Load_Members(in, &k);
              const int loaded = given == 0 ? 0 : 2, balancing = given == 0 ? 2 : 0;
              for (int e = loaded; e < loaded + 2; ++e)
                if (k.staebe[e].vorhanden)
                  k.staebe[e] = {e,   QStringLiteral("Stab"), 1,  l.M * (e + 1), l.V * (1 + e % 2), l.N * (2 - e % 2),
                                 0.8, k.staebe[e].winkel,     0.0};
              const int first = k.staebe[balancing].vorhanden ? balancing : balancing + 1;
              if (first == balancing && k.staebe[balancing + 1].vorhanden) {
                k.staebe[balancing + 1].N = 2.0;
                k.staebe[balancing + 1].V = -1.0;
                k.staebe[balancing + 1].M = 0.4;
              }
              k.set_equilibrium(first);
              ASSERT_TRUE(Node_In_Equilibrium(in, k));
              d.lasten = {k};

              std::vector<VM_KRAFT> by_group[2];
              for (int group = 0; group < 2; ++group) {
                d.sum_last = group;
                ASSERT_EQ(d.check_nachweise_prepared(0), 0);
                for (const VM_POSITION& p : d.vm_gruppe.positionen)
                  by_group[group].push_back(Fastener_Force(d.vm_gruppe.lastfaelle[0], p));
              }
              double largest = 0.0;
              for (const VM_KRAFT& f : by_group[0]) largest = std::max(largest, f.F);
              ASSERT_GT(largest, 0.0);
              for (size_t j = 0; j < by_group[0].size(); ++j) {
                SCOPED_TRACE(testing::Message()
                             << "δ " << delta << ", shear planes " << shear_planes << ", sides " << seitig_sh << "/"
                             << seitig_mh << ", loads " << l.N << "/" << l.V << "/" << l.M << ", given at "
                             << (given ? "the middle member" : "the side members") << ", fastener " << j);
                EXPECT_NEAR(by_group[1][j].F_A, by_group[0][j].F_A, 1e-9 * largest);
                EXPECT_NEAR(by_group[1][j].F_C, by_group[0][j].F_C, 1e-9 * largest);
              }
            }
}

// Six screws 2 × 3 about the node (60 mm along the chord, 60 mm across),
// the diagonal of the report on the chord, one shear plane; LK 1: N = 6 kN,
// LK 2: N = 12 kN, M = 0.3 kNm on the diagonal.
struct Diagonal {
  std::unique_ptr<BRAMID_2_DATA> data = std::make_unique<BRAMID_2_DATA>();
  explicit Diagonal(int sum_last) {
    BRAMID_2_DATA& d = *data;
    set_input_defaults(&d.input);
    d.input = diagonal_on_chord();
    d.input.schnittig = 1;
    d.input.nw_verbindungsmittel = 1;
    for (double x : {-60.0, 0.0, 60.0})
      for (double y : {30.0, -30.0}) d.vm_gruppe.positionen.append(at(x, y));
    for (auto [N, M] : {std::pair{6.0, 0.0}, {12.0, 0.3}}) {
      KNOTEN_SCHNITTGROESSEN k;
      k.staebe[0].N = N;
      k.staebe[0].M = M;
      Fill_Load_Members(d.input, &k);
      d.lasten.append(k);
    }
    d.sum_last = sum_last;
  }
  void check() {
    ASSERT_EQ(data->check_nachweise_prepared(0), 0);
    const VM_CHECK_DESIGN design = Ten_kN_Design();
    Fastener_Check_Run(data.get(), design);
  }
};

// The chord chosen for the resultant while the loads stand at the diagonal
// only: the chord's bars bring nothing, the diagonal's bring
// G = (8485.28 N, 8485.28 N, 0.3e6 Nmm) (GroupLoad above). Hand values, R =
// 10 kN, n_ef = 1, rows of one:
// - LK 1: 6000/6 = 1000 N on each screw along the diagonal: u = 0.1;
// - LK 2: 2000 N along the diagonal (1414.21 N along and across the chord)
//   and the moment share M·(-Δy, Δx)/I_p, I_p = 4·(60² + 30²) + 2·30² =
//   19800 mm²; the screw at (60, -30): F_A = 1414.21 + 30·0.3e6/19800 =
//   1868.76 N, F_C = 1414.21 + 60·0.3e6/19800 = 2323.30 N, |F| = 2981.6 N,
//   u = 0.29816 (the row value (|cos 45°·F_A| + |sin 45°·F_C|)/R = 0.2964
//   is smaller).
// Both groups are designed, the diagonal's governs; the chord's asks 0 %.
// Before, the chord's zero load was designed: 0 %, a pass. To 1e-4 (the
// hand values' digits).
TEST(UnbalancedNode, DesignedForTheGroupThatAsksMore) {
  Diagonal j(1);
  j.check();
  BRAMID_2_DATA& d = *j.data;
  ASSERT_EQ(d.vm_ergebnisse.size(), 2);
  const double expected[2] = {0.1, 0.29816};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(d.vm_ergebnisse[i].max_ausnutzung, expected[i], 1e-4);
    EXPECT_EQ(d.vm_ergebnisse[i].ausnutzung_andere, 0.0);
    EXPECT_EQ(d.vm_gruppe.lastfaelle[i].gruppe, kSideMembers);
    EXPECT_EQ(d.vm_gruppe.andere_lastfaelle[i].gruppe, kMiddleMember);
  }
  const VM_KRAFT f = Fastener_Force(d.vm_gruppe.lastfaelle[1], d.vm_gruppe.positionen[5]);
  EXPECT_NEAR(f.F_A, 1868.76, 0.01);
  EXPECT_NEAR(f.F_C, 2323.30, 0.01);
  EXPECT_NEAR(d.vm_massgebend.ausnutzung, 0.29816, 1e-4);
  EXPECT_EQ(d.vm_massgebend.lastfall, 1);
  EXPECT_EQ(d.vm_massgebend.vm, 5);
  EXPECT_EQ(d.equilibrium_note(1).toStdString(),
            "Knoten nicht im Gleichgewicht (ΣH = 8.485 kN, ΣV = -8.485 kN, ΣM = 0.300 kNm): Verbindung bemessen für "
            "die Schnittgrößen beider Stabgruppen, maßgebend Seitenholz 1 mit 30 % (Seitenholz 2: 0 %).");
}

// The same node in equilibrium (the chord balanced as the load table
// balances it, to its three decimals): one load is designed, the chosen
// group's, with the same figures, and nothing is said about equilibrium.
TEST(UnbalancedNode, ANodeInEquilibriumDesignsTheChosenGroup) {
  Diagonal j(1);
  for (KNOTEN_SCHNITTGROESSEN& k : j.data->lasten) {
    k.set_equilibrium(2);
    for (double* v : {&k.staebe[2].N, &k.staebe[2].V, &k.staebe[2].M}) *v = std::round(*v * 1000.0) / 1000.0;
  }
  j.check();
  BRAMID_2_DATA& d = *j.data;
  const double expected[2] = {0.1, 0.29816};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(d.vm_ergebnisse[i].max_ausnutzung, expected[i], 1e-4);
    EXPECT_EQ(d.vm_ergebnisse[i].ausnutzung_andere, -1.0);
    EXPECT_EQ(d.vm_gruppe.lastfaelle[i].gruppe, kMiddleMember);
    EXPECT_EQ(d.vm_gruppe.andere_lastfaelle[i].gruppe, -1);
    EXPECT_TRUE(d.equilibrium_note(i).isEmpty());
  }
}

// The other way round: the side members chosen, but the chord carries more
// than the diagonal brings (bar 3: N = 30 kN, not balanced). The chord's
// load (N3 - N2, V2 - V3) = (30000 N, 0) gives 5000 N on each screw along
// the chord: u = 5000/10000 = 0.5 (the row along the chord n·|F_A|/(n_ef·R)
// the same); the diagonal's LK 1 asks 0.1. To 1e-12.
TEST(UnbalancedNode, TheMiddleMembersLoadGovernsWhenItAsksMore) {
  Diagonal j(0);
  j.data->lasten.removeLast();
  j.data->lasten[0].staebe[3].N = 30.0;
  j.check();
  BRAMID_2_DATA& d = *j.data;
  EXPECT_NEAR(d.vm_ergebnisse[0].max_ausnutzung, 0.5, 1e-12);
  EXPECT_NEAR(d.vm_ergebnisse[0].ausnutzung_andere, 0.1, 1e-12);
  EXPECT_EQ(d.vm_gruppe.lastfaelle[0].gruppe, kMiddleMember);
  EXPECT_NEAR(d.vm_gruppe.lastfaelle[0].F_a, 30000.0, 1e-9);
  EXPECT_NEAR(d.vm_massgebend.ausnutzung, 0.5, 1e-12);
  EXPECT_NE(d.equilibrium_note(0).indexOf(QStringLiteral("maßgebend Seitenholz 2 mit 50 % (Seitenholz 1: 10 %)")), -1);
}

// Loads that are all zero are no loads; one value on any bar is (every bar
// meets at the node of a new position).
TEST(UnbalancedNode, CombinationsWithoutAnyForceCarryNoLoads) {
  BRAMID_2_INPUT in;
  set_input_defaults(&in);
  QList<KNOTEN_SCHNITTGROESSEN> lasten = {KNOTEN_SCHNITTGROESSEN(), KNOTEN_SCHNITTGROESSEN()};
  EXPECT_FALSE(Combinations_Carry_Loads(in, {}));
  EXPECT_FALSE(Combinations_Carry_Loads(in, lasten));
  for (double* v : {&lasten[1].staebe[3].N, &lasten[1].staebe[3].V, &lasten[1].staebe[3].M}) {
    *v = 0.001;
    EXPECT_TRUE(Combinations_Carry_Loads(in, lasten));
    *v = 0.0;
  }
}

}  // namespace
