// Load combinations at the node: construction, resultant and equilibrium.
#include <gtest/gtest.h>

#include "bramid_2_input.h"
#include "knoten.h"

namespace {

constexpr double kTol = 1e-12;

TEST(LoadCombination, NewCombinationHasItsDefaults) {
  KNOTEN_SCHNITTGROESSEN k;
  EXPECT_EQ(k.name, QStringLiteral("Last"));
  EXPECT_EQ(k.kled, 3);
  for (int i = 0; i < kStaebe; ++i) {
    EXPECT_EQ(k.staebe[i].nummer, i);
    EXPECT_EQ(k.staebe[i].name, QStringLiteral("Stab"));
    EXPECT_EQ(k.staebe[i].vorhanden, 0);
    EXPECT_EQ(k.staebe[i].M, 0.0);
    EXPECT_EQ(k.staebe[i].N, 0.0);
    EXPECT_EQ(k.staebe[i].V, 0.0);
    EXPECT_EQ(k.staebe[i].k_mod, 0.8);
    EXPECT_EQ(k.staebe[i].winkel, 0.0);
  }
  for (double r : k.resultierende) EXPECT_EQ(r, 0.0);
}

TEST(LoadCombination, ResultantOfThePresentBars) {
  KNOTEN_SCHNITTGROESSEN k;
  k.staebe[0].N = 7.0;  // absent: not counted
  k.cal_resultant();
  EXPECT_EQ(k.resultierende[0], 0.0);
  EXPECT_EQ(k.resultierende[1], 0.0);
  EXPECT_EQ(k.resultierende[2], 0.0);

  // A bar at 90 degrees: N = 10 acts along +y, V = 10 along -x
  // (X = N cos θ - V sin θ, Y = N sin θ + V cos θ).
  KNOTEN_SCHNITTGROESSEN a;
  a.staebe[1].vorhanden = 1;
  a.staebe[1].winkel = 90.0;
  a.staebe[1].N = 10.0;
  a.cal_resultant();
  EXPECT_NEAR(a.resultierende[0], 0.0, kTol);
  EXPECT_NEAR(a.resultierende[1], 10.0, kTol);

  KNOTEN_SCHNITTGROESSEN b;
  b.staebe[1].vorhanden = 1;
  b.staebe[1].winkel = 90.0;
  b.staebe[1].V = 10.0;
  b.cal_resultant();
  EXPECT_NEAR(b.resultierende[0], -10.0, kTol);
  EXPECT_NEAR(b.resultierende[1], 0.0, kTol);

  // Two bars and moments: bar 0 at 0° N = 5 V = 2 M = 1.5, bar 3 at 30°
  // N = 4 M = -0.5: x = 5 + 4 cos 30° = 8.464101615, y = 2 + 4 sin 30° = 4.
  KNOTEN_SCHNITTGROESSEN c;
  c.staebe[0] = {0, QStringLiteral("Stab"), 1, 1.5, 2.0, 5.0, 0.8, 0.0, 0.0};
  c.staebe[3] = {3, QStringLiteral("Stab"), 1, -0.5, 0.0, 4.0, 0.8, 30.0, 0.0};
  c.cal_resultant();
  EXPECT_NEAR(c.resultierende[0], 8.464101615137754, 1e-12);
  EXPECT_NEAR(c.resultierende[1], 4.0, 1e-12);
  EXPECT_NEAR(c.resultierende[2], 1.0, 1e-12);
}

TEST(LoadCombination, EquilibriumOfTheNode) {
  // Bars 0 (0°, N = 5) and 1 (90°, N = 3) present, bar 2 at 180°: bar 2 gets
  // N = 5 and V = 3, so X = -5 and Y = -3, and M = -(M0 + M1).
  KNOTEN_SCHNITTGROESSEN k;
  k.staebe[0].vorhanden = 1;
  k.staebe[0].N = 5.0;
  k.staebe[0].M = 2.0;
  k.staebe[1].vorhanden = 1;
  k.staebe[1].winkel = 90.0;
  k.staebe[1].N = 3.0;
  k.staebe[1].M = 0.25;
  k.staebe[2].winkel = 180.0;
  k.staebe[2].k_mod = 0.9;
  k.staebe[2].name = QStringLiteral("Summe");
  k.staebe[3].N = 100.0;  // absent: ignored
  k.set_equilibrium(2);
  EXPECT_NEAR(k.staebe[2].N, 5.0, 1e-12);
  EXPECT_NEAR(k.staebe[2].V, 3.0, 1e-12);
  EXPECT_NEAR(k.staebe[2].M, -2.25, 1e-12);
  EXPECT_NEAR(k.staebe[2].force_x(), -5.0, 1e-12);
  EXPECT_NEAR(k.staebe[2].force_y(), -3.0, 1e-12);
  // Its own flag, k_mod, name and angle stay.
  EXPECT_EQ(k.staebe[2].vorhanden, 0);
  EXPECT_EQ(k.staebe[2].k_mod, 0.9);
  EXPECT_EQ(k.staebe[2].name, QStringLiteral("Summe"));
  EXPECT_EQ(k.staebe[2].winkel, 180.0);
  // Counted as present, the node is in equilibrium.
  k.staebe[2].vorhanden = 1;
  k.cal_resultant();
  EXPECT_NEAR(k.resultierende[0], 0.0, 1e-12);
  EXPECT_NEAR(k.resultierende[1], 0.0, 1e-12);
  EXPECT_NEAR(k.resultierende[2], 0.0, 1e-12);
}

TEST(LoadCombination, EquilibriumAtAnObliqueBar) {
  // Bar 3 at 45° balances bar 0 (0°, N = 10, V = 0): it must carry X = -10,
  // Y = 0: N = -10 cos 45° = -7.0710678, V = 10 sin 45° = 7.0710678.
  KNOTEN_SCHNITTGROESSEN k;
  k.staebe[0].vorhanden = 1;
  k.staebe[0].N = 10.0;
  k.staebe[3].winkel = 45.0;
  k.set_equilibrium(3);
  EXPECT_NEAR(k.staebe[3].N, -7.0710678118654755, 1e-12);
  EXPECT_NEAR(k.staebe[3].V, 7.0710678118654755, 1e-12);
  EXPECT_NEAR(k.staebe[3].force_x(), -10.0, 1e-12);
  EXPECT_NEAR(k.staebe[3].force_y(), 0.0, 1e-12);
}

// The bars at the node from the members, as the load table sets them: the
// side members' ends by seitig_sh at δ = alfa_mh - alfa_sh = 60° and 240°,
// the middle member's by seitig_mh at 0° and 180°. Side member left pulling
// with N = 45 and the middle member right with 45: ΣH = 45 cos 60° - 45 =
// -22.5, ΣV = 45 sin 60° = 38.9711; forces of absent bars do not count.
TEST(LoadCombination, BarsFromTheMembers) {
  BRAMID_2_INPUT in;
  set_input_defaults(&in);
  in.alfa_sh = 10.0;
  in.alfa_mh = 70.0;
  in.seitig_sh = 1;  // left only
  in.seitig_mh = 2;  // right only
  KNOTEN_SCHNITTGROESSEN k;
  k.staebe[0].N = 45.0;
  k.staebe[1].N = 99.0;  // absent
  k.staebe[3].N = 45.0;
  Fill_Load_Members(in, &k);
  const int present[kStaebe] = {1, 0, 0, 1};
  const double angles[kStaebe] = {60.0, 240.0, 0.0, 180.0};
  for (int i = 0; i < kStaebe; ++i) {
    EXPECT_EQ(k.staebe[i].vorhanden, present[i]) << i;
    EXPECT_NEAR(k.staebe[i].winkel, angles[i], kTol) << i;
  }
  EXPECT_NEAR(k.resultierende[0], -22.5, 1e-9);
  EXPECT_NEAR(k.resultierende[1], 38.9711, 1e-4);
  EXPECT_NEAR(k.resultierende[2], 0.0, kTol);
  in.seitig_sh = in.seitig_mh = 0;
  Fill_Load_Members(in, &k);
  for (int i = 0; i < kStaebe; ++i) EXPECT_EQ(k.staebe[i].vorhanden, 1) << i;
}

}  // namespace
