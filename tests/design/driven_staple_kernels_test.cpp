// A staple is driven, never predrilled (EN 1995-1-1, 8.4(1) keeps for
// staples the rules of 8.3 for nails in holes that are not predrilled):
// every kernel that designs a staple takes it driven whatever the flag of
// its record says (a file's mask can hold it from an earlier nail). Each
// case calls a kernel directly with the flag set, so that it fails where
// that kernel's call of the rule (Designed_Predrilling) is taken out; the
// driver's record already clears the flag, and a test through it would not.
//
// By hand, staple 1.8 x 50 mm, f_u 800 N/mm², C24 (rho_k 350):
// M_y = 240 d^2.6 = 240 · 1.8^2.6 = 1106.419 Nmm (EN 1995-1-1, eq. (8.29));
// f_h driven = 0.082 rho_k d^-0.3 = 0.082 · 350 · 1.8^-0.3 = 24.060 N/mm²
// (eq. (8.15)); predrilled it would be 0.082 (1 - 0.01 d) rho_k = 28.183
// (eq. (8.16)), which the test tells apart. Tolerance 1e-3 N/mm², 0.01 N.
#include <gtest/gtest.h>

#include <cmath>

#include "annex_guard.h"
#include "holzgueten.h"
#include "vm_nails.h"
#include "vm_steel_plate.h"

namespace {

constexpr double kD = 1.8, kRho = 350.0;
const double kMy = 240.0 * std::pow(kD, 2.6);                   // eq. (8.29) with f_u 800
const double kFhDriven = 0.082 * kRho * std::pow(kD, -0.3);     // eq. (8.15)
const double kFhPredrilled = 0.082 * (1.0 - 0.01 * kD) * kRho;  // eq. (8.16), not to be taken

// The staple, its predrilled flag as given.
JOINT_FASTENER staple(int predrilled) { return {FT_STAPLE, kD, 50.0, 90.0, 800.0, predrilled, 0, 0, 0}; }

JOINT_MEMBER c24(double t) { return {MAT_SOFTWOOD, 5, t, kRho, 0.0, nullptr}; }

double v(long double x) { return static_cast<double>(x); }

TEST(DrivenStapleKernels, TheHandValuesTellDrivenFromPredrilled) {
  EXPECT_NEAR(kMy, 1106.419, 1e-3);
  EXPECT_NEAR(kFhDriven, 24.060, 1e-3);
  EXPECT_NEAR(kFhPredrilled, 28.183, 1e-3);
}

// Between two timber members (Staple_Lateral): C24 15 mm / C24 40 mm, both
// embedment strengths the driven 24.060, and the capacity of the staple
// without the flag, 467.97 N (2 k sqrt(2 M_y f_h d), k = 15 / 19.8455;
// Kernels.Staples).
TEST(DrivenStapleKernels, BetweenTimberMembers) {
  AnnexGuard annex(1);
  Erg_Verbindungsmittel driven{}, flagged{};
  const double F = v(Staple_Lateral(1, staple(0), c24(15.0), c24(40.0), &driven));
  const double F_flagged = v(Staple_Lateral(1, staple(1), c24(15.0), c24(40.0), &flagged));
  EXPECT_NEAR(F, 467.9726, 1e-2);
  EXPECT_EQ(F_flagged, F);
  EXPECT_NEAR(flagged.f_h1_k, kFhDriven, 1e-3);
  EXPECT_NEAR(flagged.f_h2_k, kFhDriven, 1e-3);
}

// Gypsum fibreboard 12.5 mm into C24 40 mm (Staple_Gypsum_Fibre_Lateral):
// the timber's embedment strength the driven 24.060, the capacity that of
// the staple without the flag (583.62 N, Kernels.GypsumFibreboard).
TEST(DrivenStapleKernels, ThroughGypsumFibreboard) {
  AnnexGuard annex(1);
  const JOINT_MEMBER board{MAT_GYPSUM_FIBREBOARD, 0, 12.5, 1150.0, 0.0, nullptr};
  Erg_Verbindungsmittel driven{}, flagged{};
  const double F = v(Staple_Gypsum_Fibre_Lateral(staple(0), board, c24(40.0), &driven));
  const double F_flagged = v(Staple_Gypsum_Fibre_Lateral(staple(1), board, c24(40.0), &flagged));
  EXPECT_NEAR(F, 583.62, 1e-2);
  EXPECT_EQ(F_flagged, F);
  EXPECT_NEAR(flagged.f_h2_k, kFhDriven, 1e-3);
}

// Through a steel middle plate into C24 40 mm (Plate_Middle_Lateral): two
// legs, each 2 sqrt(M_y f_h d) = √2 sqrt(2 M_y f_h d) (EN 1995-1-1, eq.
// (8.13)); t_req = 4.6 sqrt(M_y / (d f_h)) = 23.25 mm < 40 mm, k = 1:
// 2 · √2 · sqrt(2 · 1106.419 · 24.060 · 1.8) = 875.6 N.
TEST(DrivenStapleKernels, ThroughASteelMiddlePlate) {
  AnnexGuard annex(1);
  const double t_req = 4.6 * std::sqrt(kMy / (kD * kFhDriven));
  EXPECT_NEAR(t_req, 23.25, 0.01);
  const double expected = 2.0 * std::sqrt(2.0) * std::sqrt(2.0 * kMy * kFhDriven * kD);
  Erg_Verbindungsmittel flagged{};
  const double R = Plate_Middle_Lateral(staple(1), c24(40.0), &flagged);
  EXPECT_NEAR(R, expected, 1e-2);
  EXPECT_NEAR(flagged.f_h2_k, kFhDriven, 1e-3);
  Erg_Verbindungsmittel driven{};
  EXPECT_EQ(Plate_Middle_Lateral(staple(0), c24(40.0), &driven), R);
}

// Through a steel side plate of 1 mm (hole d + 1 mm: thin, t ≤ 0.5 d0 = 1.4
// mm, c_s = 1.0; EN 1995-1-1, 8.2.3) into C24 60 mm (Plate_Side_Small_Lateral):
// the timber's embedment strength the driven 24.060, and two legs of
// k c_s sqrt(2 M_y f_h d), the penetration of 49 mm reaching every minimum
// (k = 1): 2 · sqrt(2 · 1106.419 · 24.060 · 1.8) = 619.2 N.
TEST(DrivenStapleKernels, ThroughASteelSidePlate) {
  AnnexGuard annex(1);
  const JOINT_MEMBER plate{MAT_STEEL_PLATE, 0, 1.0, 0.0, 0.0, nullptr};
  const double expected = 2.0 * std::sqrt(2.0 * kMy * kFhDriven * kD);
  Erg_Verbindungsmittel flagged{};
  const double R = Plate_Side_Small_Lateral(1, staple(1), plate, 1.0, c24(60.0), &flagged);
  EXPECT_NEAR(R, expected, 1e-2);
  EXPECT_NEAR(flagged.f_h2_k, kFhDriven, 1e-3);
  EXPECT_EQ(flagged.plate_factor, 1.0);
  EXPECT_EQ(flagged.red_factor, 1.0);
  Erg_Verbindungsmittel driven{};
  EXPECT_EQ(Plate_Side_Small_Lateral(1, staple(0), plate, 1.0, c24(60.0), &driven), R);
}

}  // namespace
