// Effective number of fasteners in a row, EN 1995-1-1 8.3.1.1(8), 8.5.1.1(4),
// 8.9(4), computed by hand; tolerance 5e-4.
#include <gtest/gtest.h>

#include <cmath>

#include "vm_nef.h"

TEST(EffectiveNumber, SmallRowsUnchanged) {
  for (int n : {0, 1}) {
    EXPECT_EQ(Effective_Number_Dowels(12, n, 60, 0), n);
    EXPECT_EQ(Effective_Number_Connectors(n, 0), n);
    EXPECT_EQ(Effective_Number_Nails(4, 0, n, 40, 0), n);
    EXPECT_EQ(Effective_Number_Variant(12, n, 60, 1, 0), n);
    EXPECT_EQ(Effective_Number_Power(n), n);
  }
}

// Eq. (8.34): five dowels d = 12, a1 = 60 mm: 5^0.9 (60/156)^0.25 = 3.352;
// at 90° n_ef = n = 5; in between linear: 45° gives 4.176.
TEST(EffectiveNumber, FiveDowels) {
  const double n0 = std::pow(5.0, 0.9) * std::pow(60.0 / 156.0, 0.25);
  EXPECT_NEAR(n0, 3.352, 5e-4);
  EXPECT_NEAR(Effective_Number_Dowels(12, 5, 60, 0), 3.352, 5e-4);
  EXPECT_NEAR(Effective_Number_Dowels(12, 5, 60, 90), 5.0, 1e-12);
  EXPECT_NEAR(Effective_Number_Dowels(12, 5, 60, 45), 4.176, 5e-4);
  EXPECT_NEAR(Effective_Number_Dowels(12, 5, 60, 135), 4.176, 5e-4);
  EXPECT_NEAR(Effective_Number_Dowels(12, 5, 60, -45), 4.176, 5e-4);
  EXPECT_NEAR(Effective_Number_Dowels(12, 5, 60, 405), 4.176, 5e-4);
  // Wide spacing: never more than n.
  EXPECT_NEAR(Effective_Number_Dowels(12, 5, 1000, 0), 5.0, 1e-12);
  EXPECT_NEAR(Effective_Number(30, 12, 0, 5, 60, 0), n0, 1e-12);
  EXPECT_NEAR(Effective_Number(11, 8, 0, 5, 60, 0), Effective_Number_Dowels(8, 5, 60, 0), 1e-12);
}

// Table 8.1: k_ef 1.0 (a1 >= 14d), 0.85 (10d), 0.7 (7d), 0.5 (4d, predrilled).
TEST(EffectiveNumber, NailsTable81) {
  EXPECT_NEAR(Effective_Number_Nails(4, 0, 10, 40, 0), std::pow(10.0, 0.85), 1e-9);  // 7.079
  EXPECT_NEAR(Effective_Number_Nails(4, 0, 10, 60, 0), 10.0, 1e-12);
  EXPECT_NEAR(Effective_Number_Nails(4, 0, 10, 20, 0), std::pow(10.0, 0.5), 1e-9);
  EXPECT_NEAR(Effective_Number_Nails(4, 1, 10, 20, 0), std::pow(10.0, 0.5 + 0.2 / 3), 1e-9);
  EXPECT_NEAR(Effective_Number_Nails(4, 1, 10, 16, 0), std::pow(10.0, 0.5), 1e-9);
  // 8.5 d between the rows: 0.7 + 0.15 x 1.5/3 = 0.775.
  EXPECT_NEAR(Effective_Number_Nails(4, 0, 10, 34, 0), std::pow(10.0, 0.775), 1e-9);
  // At 45° the mean of n_0 and n; the angle beyond 90° never gives more than n.
  const double at45 = (std::pow(10.0, 0.85) + 10.0) / 2;
  EXPECT_NEAR(Effective_Number_Nails(4, 0, 10, 40, 45), at45, 1e-9);
  EXPECT_NEAR(Effective_Number_Nails(4, 0, 10, 40, 135), at45, 1e-9);
  EXPECT_NEAR(Effective_Number(1, 1.5, 0, 10, 60, 0), Effective_Number_Nails(1.5, 0, 10, 60, 0), 1e-12);
}

// EN 1995-1-1 eq. (8.71): n_ef = 2 + (1 - n/20)(n - 2) for rows of up to 20
// connectors, by hand (exact to 1e-12):
//   n = 4: 2 + 0.8 · 2 = 3.6;   n = 10: 2 + 0.5 · 8 = 6;
//   n = 11: 2 + 0.45 · 9 = 6.05 (the largest value);
//   n = 15: 2 + 0.25 · 13 = 5.25 (falling after 11, not held at 6.05);
//   n = 20: 2 + 0 · 18 = 2.
// Beyond 20 the standard gives no value: 0, no effective number.
TEST(EffectiveNumber, ConnectorsFollowEquation871UpToTwenty) {
  EXPECT_NEAR(Effective_Number_Connectors(4, 0), 3.6, 1e-12);
  EXPECT_NEAR(Effective_Number_Connectors(10, 0), 6.0, 1e-12);
  EXPECT_NEAR(Effective_Number_Connectors(11, 0), 6.05, 1e-12);
  EXPECT_NEAR(Effective_Number_Connectors(15, 0), 5.25, 1e-12);
  EXPECT_NEAR(Effective_Number_Connectors(20, 0), 2.0, 1e-12);
  EXPECT_EQ(Effective_Number_Connectors(21, 0), 0.0);
  EXPECT_EQ(Effective_Number_Connectors(30, 0), 0.0);
  EXPECT_NEAR(Effective_Number(25, 65, 0, 15, 200, 0), 5.25, 1e-12);
  EXPECT_EQ(Effective_Number(25, 65, 0, 30, 200, 0), 0.0);
}

TEST(EffectiveNumber, VariantAndPower) {
  // 0.02 a1 x / d² with a1 = 60, x = 1, d = 12: (1.2/144)^0.25.
  EXPECT_NEAR(Effective_Number_Variant(12, 5, 60, 1, 0), std::pow(5.0, 0.9) * std::pow(60 * 0.02 / 144.0, 0.25), 1e-9);
  EXPECT_NEAR(Effective_Number_Power(5), std::pow(5.0, 0.9), 1e-12);
  EXPECT_EQ(Effective_Number(47, 12, 0, 5, 60, 0), 5.0);
}
