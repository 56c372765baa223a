// Withdrawal and head pull-through parameters (German annex load classes,
// rho_k counted up to 500 kg/m³; SPAX and ASSY approvals), washer areas and
// the penetration-ratio factor. Values by hand from the formulas.
#include <gtest/gtest.h>

#include <cmath>

#include "annex_guard.h"
#include "vm_withdrawal.h"

namespace {
double v(long double x) { return static_cast<double>(x); }
constexpr double kPi = 3.14159265358979323846;
}  // namespace

TEST(Withdrawal, NailsStaplesAndSpecialNails) {
  AnnexGuard annex(1);
  struct Case {
    int type;
    double moisture;
    int predrilled, core;
    double rho, f_ax;
  };
  // clang-format off
  const Case cases[] = {
      {0, 12, 0, 0, 350, 2.45},            // 20e-6 · 350²
      {0, 12, 0, 0, 600, 5.0},             // rho counted up to 500
      {0, 12, 0, 0, 500, 5.0},
      {1, 12, 0, 0, 350, 2.45},            // staple
      {1, 25, 0, 0, 350, 2.45 * 2 / 3.0},  // moist: 1.6333
      {16, 12, 0, 0, 350, 3.675},          // class 1: 30e-6 · 350²
      {16, 12, 1, 0, 350, 0.0},            // predrilled class 1
      {20, 12, 1, 0, 350, 0.0},            // predrilled class 2
      {20, 12, 0, 0, 350, 4.9},            // class 2
      {24, 12, 1, 0, 350, 6.125},          // class 3 keeps its value predrilled
      {24, 12, 1, 1, 350, 6.125 * 0.7},    // hole not wider than the core
      {40, 12, 0, 0, 350, 6.125},
      {30, 12, 0, 0, 350, 0.0},            // not a nail
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_NEAR(v(Nail_Withdrawal_Parameter(c.type, c.moisture, c.predrilled, c.core, c.rho)), c.f_ax, 1e-9);
  }
  // Head classes A to F: 60e-6 to 160e-6 rho²; nails and staples 70e-6.
  const int types[] = {0, 1, 16, 17, 18, 34, 35, 36, 2};
  const double factors[] = {70e-6, 70e-6, 60e-6, 80e-6, 100e-6, 120e-6, 140e-6, 160e-6, 0};
  for (int i = 0; i < 9; ++i) {
    EXPECT_NEAR(v(Nail_Head_Parameter(types[i], 0, 350)), factors[i] * 122500, 1e-9);
    EXPECT_NEAR(v(Nail_Head_Parameter(types[i], 1, 700)), factors[i] * 250000 * 2 / 3, 1e-9);
  }
}

TEST(Withdrawal, NationalRulesOff) {
  AnnexGuard annex(0);
  EXPECT_NEAR(v(Nail_Withdrawal_Parameter(0, 12, 0, 0, 350)), 2.45, 1e-9);
  EXPECT_NEAR(v(Nail_Withdrawal_Parameter(16, 12, 0, 0, 350)), 3.675, 1e-9);
  EXPECT_EQ(v(Nail_Withdrawal_Parameter(22, 12, 0, 0, 350)), 0.0);
  EXPECT_NEAR(v(Nail_Head_Parameter(1, 0, 350)), 8.575, 1e-9);
  EXPECT_EQ(v(Nail_Head_Parameter(17, 0, 350)), 0.0);
  EXPECT_EQ(v(Screw_Withdrawal_Parameter(2, 0, 0, 350, 6)), 0.0);
  EXPECT_EQ(v(Screw_Withdrawal_Parameter(11, 0, 0, 350, 6)), 0.0);
  EXPECT_EQ(v(Screw_Head_Parameter(2, 0, 350, 40, 12, 0)), 0.0);
  EXPECT_EQ(v(Screw_Head_Parameter(11, 0, 350, 40, 12, 0)), 0.0);
  // The approval head functions do not depend on the switch.
  EXPECT_NEAR(v(Spax_Head_Parameter(11, 0, 12, 4, -1, 40, 0)), 15.0, 1e-9);
  EXPECT_NEAR(v(Assy_Head_Parameter(9, -1, 5, 40, 0)), 13.0, 1e-9);
}

TEST(Withdrawal, Screws) {
  AnnexGuard annex(1);
  // Wood screws: classes 60e-6, 70e-6, 80e-6 rho² (rho up to 500).
  EXPECT_NEAR(v(Screw_Withdrawal_Parameter(2, 0, 0, 350, 6)), 7.35, 1e-9);
  EXPECT_NEAR(v(Screw_Withdrawal_Parameter(6, 0, 0, 600, 6)), 17.5, 1e-9);
  EXPECT_NEAR(v(Screw_Withdrawal_Parameter(10, 0, 0, 350, 6)), 9.8, 1e-9);
  // SPAX and ASSY columns by diameter.
  struct Case {
    double d, spax, assy;
  };
  const Case cases[] = {{3, 14, 12}, {5, 14, 12},    {5.5, 14, 10}, {6, 12, 11.5}, {7, 12, 11.5},
                        {8, 12, 11}, {10, 11.5, 10}, {12, 11, 10},  {14, 10, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d);
    EXPECT_EQ(v(Screw_Withdrawal_Parameter(11, 0, 0, 350, c.d)), c.spax);
    EXPECT_EQ(v(Screw_Withdrawal_Parameter(14, 0, 0, 350, c.d)), c.assy);
    EXPECT_EQ(v(Spax_Withdrawal_Parameter(c.d)), c.spax);
    EXPECT_EQ(v(Assy_Withdrawal_Parameter(c.d)), c.assy);
  }
  // Wood-screw heads A, B, C.
  EXPECT_NEAR(v(Screw_Head_Parameter(2, 0, 350, 40, 12, 0)), 7.35, 1e-9);
  EXPECT_NEAR(v(Screw_Head_Parameter(6, 0, 350, 40, 12, 0)), 9.8, 1e-9);
  EXPECT_NEAR(v(Screw_Head_Parameter(10, 0, 350, 40, 12, 0)), 12.25, 1e-9);
}

TEST(Withdrawal, SpaxHeads) {
  AnnexGuard annex(1);
  // Head 12 mm: countersunk 27 - 12 = 15, washer head 29 - 12 = 17.
  EXPECT_NEAR(v(Spax_Head_Parameter(11, 0, 12, 4, -1, 40, 0)), 15.0, 1e-9);
  EXPECT_NEAR(v(Spax_Head_Parameter(12, 0, 12, 4, -1, 40, 0)), 17.0, 1e-9);
  EXPECT_NEAR(v(Spax_Head_Parameter(11, 0, 12, 4, 20, 40, 0)), 17.0, 1e-9);  // a washer: washer-head row
  EXPECT_NEAR(v(Spax_Head_Parameter(44, 2, 12, 4, -1, 40, 0)), 15.0, 1e-9);  // user head kind 2
  EXPECT_NEAR(v(Spax_Head_Parameter(44, 3, 12, 4, -1, 40, 0)), 17.0, 1e-9);
  // Bands: 20 mm washer head 13, countersunk 11 - 0.2 · 4 = 10.2; 33 mm: 0.
  EXPECT_NEAR(v(Spax_Head_Parameter(12, 0, 20, 4, -1, 40, 0)), 13.0, 1e-9);
  EXPECT_NEAR(v(Spax_Head_Parameter(11, 0, 20, 4, -1, 40, 0)), 10.2, 1e-9);
  EXPECT_EQ(v(Spax_Head_Parameter(11, 0, 33, 4, -1, 40, 0)), 0.0);
  // Screw_Head_Parameter caps the head at 32 mm: 11 - 0.2 · 16 = 7.8, 16 - 0.5 · 16 = 8.
  EXPECT_NEAR(v(Screw_Head_Parameter(11, 0, 350, 40, 33, 0)), 7.8, 1e-9);
  EXPECT_NEAR(v(Screw_Head_Parameter(11, 0, 350, 40, 33, 1)), 8.0, 1e-9);
  EXPECT_NEAR(v(Spax_Head_Parameter_Flag(11, 0, 33, 4, 0, 40, 0)), 7.8, 1e-9);
  // Under a 10 mm OSB panel (450 kg/m³): a 6 mm head keeps its row value
  // (29 - 6 = 23), Screw_Head_Parameter takes 80e-6 · 380² = 11.552; a 12 mm
  // head needs 14.4 mm of panel: 0 in both.
  EXPECT_NEAR(v(Spax_Head_Parameter(12, 0, 6, 3, -1, 10, 4)), 23.0, 1e-9);
  EXPECT_NEAR(v(Screw_Head_Parameter(12, 4, 450, 10, 6, 0)), 11.552, 1e-9);
  EXPECT_EQ(v(Spax_Head_Parameter(12, 0, 12, 4, -1, 10, 4)), 0.0);
  EXPECT_EQ(v(Screw_Head_Parameter(12, 4, 450, 10, 12, 0)), 0.0);
  // Panels of 12 to 20 mm: 8; OSB under 8 mm and gypsum board under 12 mm: 0.
  EXPECT_NEAR(v(Spax_Head_Parameter(12, 0, 12, 4, -1, 15, 4)), 8.0, 1e-9);
  EXPECT_EQ(v(Spax_Head_Parameter(12, 0, 6, 3, -1, 7, 4)), 0.0);
  EXPECT_EQ(v(Spax_Head_Parameter(12, 0, 6, 3, -1, 11, 5)), 0.0);
  // A head smaller than 1.8 d1.
  EXPECT_EQ(v(Spax_Head_Parameter(11, 0, 8, 4.5, -1, 40, 0)), 0.0);
}

TEST(Withdrawal, AssyHeads) {
  AnnexGuard annex(1);
  EXPECT_NEAR(v(Assy_Head_Parameter(9, -1, 5, 40, 0)), 13.0, 1e-9);
  EXPECT_EQ(v(Assy_Head_Parameter(9, -1, 5.1, 40, 0)), 0.0);  // 9 < 1.8 · 5.1
  EXPECT_NEAR(v(Assy_Head_Parameter(20, -1, 5, 40, 0)), 10.0, 1e-9);
  EXPECT_NEAR(v(Assy_Head_Parameter(24, 24, 5, 40, 0)), 10.0, 1e-9);
  EXPECT_NEAR(v(Assy_Head_Parameter(9, -1, 5, 15, 6)), 8.0, 1e-9);
  EXPECT_NEAR(v(Assy_Head_Parameter_Nominal(9, 5, 40, 0)), 13.0, 1e-9);
  EXPECT_EQ(v(Assy_Head_Parameter_Nominal(9, 6, 40, 0)), 0.0);
}

TEST(Withdrawal, AreasAndRatioFactor) {
  EXPECT_NEAR(v(Washer_Area(12, 44)), kPi / 4 * (44 * 44 - 13 * 13), 1e-9);
  EXPECT_NEAR(v(Washer_Area_Limited(12, 0, 0, 10)), kPi / 4 * (48 * 48 - 13 * 13), 1e-9);
  EXPECT_NEAR(v(Washer_Area_Limited(12, 0, 0, 3)), kPi / 4 * (36 * 36 - 13 * 13), 1e-9);
  EXPECT_NEAR(v(Washer_Bearing_Area(12, 44)), 3 * kPi / 4 * (44 * 44 - 14 * 14), 1e-9);
  struct Case {
    double l;
    int variant;
    double factor;
  };
  // d = 4: r = 15 -> 1; r = 12 -> 0.85 + 0.075; r = 8 -> 0.7 + 0.05;
  // r = 5: variant 1 0.5 + 0.2/3, variant 0 0.5; r = 2: 0.25 and 0.2.
  const Case cases[] = {{60, 0, 1.0}, {48, 0, 0.925}, {32, 1, 0.75}, {20, 1, 0.5 + 0.2 / 3},
                        {20, 0, 0.5}, {8, 1, 0.25},   {8, 0, 0.2},   {40, 1, 0.85}};
  for (const Case& c : cases) EXPECT_NEAR(v(Penetration_Ratio_Factor(4, c.l, c.variant)), c.factor, 1e-12);
}
