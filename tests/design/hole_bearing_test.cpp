// Hole bearing at the minimum rows (EN 1993-1-8 Table 3.4):
// k1 = min(2.8 e2/d0 - 1.7, 1.4 p2/d0 - 1.7, 2.5) = min(1.66, 1.66, 2.5) = 1.66,
// alpha_b = min(p1/(3 d0) - 1/4, e1/(3 d0)) = min(0.4833, 0.4) = 0.4.
#include <gtest/gtest.h>

#include "vm_hole_bearing.h"

TEST(HoleBearing, MinimumRows) {
  for (double d : {6.0, 12.0, 24.0}) {
    for (int fitted : {0, 1}) {
      double k1 = 0, ab = 0;
      // f_u = 260 N/mm²: 1.66 x 0.4 x 260 = 172.64 N/mm².
      EXPECT_NEAR(Hole_Bearing(d, fitted, 260, &k1, &ab), 172.64, 1e-9);
      EXPECT_NEAR(k1, 1.66, 1e-12);
      EXPECT_NEAR(ab, 0.4, 1e-12);
      EXPECT_NEAR(Hole_Bearing_k1(d, fitted), 1.66, 1e-12);
      EXPECT_NEAR(Hole_Bearing_alpha_b(d, fitted), 0.4, 1e-12);
    }
  }
  // F_b,Rk = 0.664 x 260 x 5 x 12 = 10358.4 N.
  EXPECT_NEAR(Hole_Bearing_Full(12, 5, 0, 260, 0, 0, nullptr, nullptr), 10358.4, 1e-6);
  EXPECT_NEAR(Hole_Bearing(12, 0, 260, nullptr, nullptr), 172.64, 1e-9);
  // A fitted bolt without diameter has no hole to bear on.
  EXPECT_EQ(Hole_Bearing(0, 1, 260, nullptr, nullptr), 0.0);
}

// EN 1993-1-8 Table 3.4 with d0 = 13 mm, f_u = 360 N/mm², d = 12, t = 10:
// e2 = 0.5 d0 gives k1 = 2.8 · 0.5 - 1.7 = -0.3 and p1 = 0.5 d0 alpha_b =
// 0.5 / 3 - 0.25 = -0.0833; their product (+0.025) is no bearing, the hole
// bears nothing (a factor of 0 or below). At e2 = 1.2 d0, p1 = 2.2 d0:
// k1 1.66, alpha_b 0.4833 (e1 far), F_b,Rk = 1.66 · 0.48333 · 12 · 360 · 10
// = 34660.8 N. Tolerance 1e-6 N.
TEST(HoleBearing, FactorsOfNoValueBearNothing) {
  const double d0 = 13.0, r = 800.0 / 360.0;
  const double k1_close = Bearing_k1_edge(0.5 * d0, d0), alpha_close = Bearing_alpha_inner(0.5 * d0, d0, r);
  EXPECT_NEAR(k1_close, -0.3, 1e-12);
  EXPECT_NEAR(alpha_close, 0.5 / 3.0 - 0.25, 1e-12);
  EXPECT_EQ(Bearing_Resistance(k1_close, alpha_close, 12.0, 360.0, 10.0), 0.0);
  EXPECT_EQ(Bearing_Resistance(k1_close, 0.4, 12.0, 360.0, 10.0), 0.0);
  EXPECT_EQ(Bearing_Resistance(1.66, 0.0, 12.0, 360.0, 10.0), 0.0);
  const double k1 = Bearing_k1_edge(1.2 * d0, d0), alpha_b = Bearing_alpha_inner(2.2 * d0, d0, r);
  EXPECT_NEAR(Bearing_Resistance(k1, alpha_b, 12.0, 360.0, 10.0), 1.66 * (2.2 / 3.0 - 0.25) * 12.0 * 360.0 * 10.0,
              1e-6);
  EXPECT_NEAR(1.66 * (2.2 / 3.0 - 0.25) * 12.0 * 360.0 * 10.0, 34660.8, 0.05);
}
