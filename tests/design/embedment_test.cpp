// Embedment strengths (EN 1995-1-1 eq. 8.15, 8.16, 8.31 to 8.33, 8.36 and
// the panel rules) and slip modulus (Table 7.1), computed by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "annex_guard.h"
#include "design_records.h"
#include "vm_embedment.h"

namespace {

constexpr double kRad = 0.017453292519943295;

struct Pair {
  double f1 = -1, f2 = -1;
  int status = -1;
};

Pair embed(int type, double d, int predrilled, double a1_deg, double a2_deg, double t1, double t2, double rho1,
           double rho2, int k1, int k2, int g1 = 0, int g2 = 0, const EMBEDMENT_LAW* law1 = nullptr) {
  Pair p;
  p.status = Embedment_Strengths(type, d, predrilled, {k1, g1, t1, rho1, a1_deg * kRad, law1},
                                 {k2, g2, t2, rho2, a2_deg * kRad, nullptr}, &p.f1, &p.f2);
  return p;
}

}  // namespace

TEST(Embedment, NailsBetweenTimberMembers) {
  // Eq. (8.15): 0.082 rho d^-0.3; two solid members take the lower density.
  const double f350 = 0.082 * 350 * std::pow(4.0, -0.3);  // 18.935 N/mm²
  const double f420 = 0.082 * 420 * std::pow(4.0, -0.3);  // 22.722 N/mm²
  EXPECT_NEAR(f350, 18.935, 5e-4);
  Pair p = embed(0, 4, 0, 0, 0, 40, 60, 350, 420, 0, 0);
  EXPECT_NEAR(p.f1, f350, 1e-9);
  EXPECT_NEAR(p.f2, f350, 1e-9);
  EXPECT_EQ(p.status, 0);
  p = embed(0, 4, 0, 0, 0, 40, 60, 420, 350, 0, 0);
  EXPECT_NEAR(p.f1, f350, 1e-9);
  EXPECT_NEAR(p.f2, f350, 1e-9);
  // Softwood beside glulam: each member its own density.
  p = embed(0, 4, 0, 0, 0, 40, 60, 350, 420, 0, 2);
  EXPECT_NEAR(p.f1, f350, 1e-9);
  EXPECT_NEAR(p.f2, f420, 1e-9);
}

// Each member's embedment strength from its own density (EN 1995-1-1,
// 8.3.1.1); a pair rule of the annex may give a member a smaller density,
// never a larger one. Eq. (8.15), (8.36): 0.082 rho d^-0.3, plywood
// 0.11 rho d^-0.3; tolerance 5e-4 N/mm².
// - Special nail d 4.2 between GL32h (440) and GL24c (365), both glulam:
//   0.082 · 440 · 4.2^-0.3 = 23.458, 0.082 · 365 · 4.2^-0.3 = 19.460 (member 2
//   took member 1's density, 23.458, +20.5 %). The other way round the pair
//   rule's density 365 for member 2 is below its own 440: 19.460 stays.
// - Plywood pair 350/450, d 4: member 1 0.11 · 350 · 4^-0.3 = 25.401 (the
//   pair rule's 450 gave 32.658), member 2 32.658; 450/350: both 25.401.
// - Two solid members keep the lower density for both: C24/D30 350/530:
//   18.935 for both.
// - Laminated veneer lumber (Steico, kind 19) beside softwood: the annex
//   takes member 1's density where it is lower (350 for a member of 480:
//   18.935), its own where member 1's is higher (400 beside 480: 21.640).
TEST(Embedment, NailsTakeTheirOwnDensityOrALowerOne) {
  const double d4 = std::pow(4.0, -0.3), d42 = std::pow(4.2, -0.3);
  struct Row {
    const char* name;
    int type;
    double d, rho1, rho2;
    int k1, k2;
    double f1, f2;
  } rows[] = {
      {"GL32h beside GL24c", 16, 4.2, 440, 365, 2, 2, 0.082 * 440 * d42, 0.082 * 365 * d42},
      {"GL24c beside GL32h", 16, 4.2, 365, 440, 2, 2, 0.082 * 365 * d42, 0.082 * 365 * d42},
      {"plywood 350/450", 0, 4, 350, 450, 6, 6, 0.11 * 350 * d4, 0.11 * 450 * d4},
      {"plywood 450/350", 0, 4, 450, 350, 6, 6, 0.11 * 350 * d4, 0.11 * 350 * d4},
      {"C24 and D30", 0, 4, 350, 530, 0, 1, 0.082 * 350 * d4, 0.082 * 350 * d4},
      {"C24 beside LVL", 0, 4, 350, 480, 0, 19, 0.082 * 350 * d4, 0.082 * 350 * d4},
      {"hardwood beside LVL", 0, 4, 480, 400, 1, 19, 0.082 * 480 * d4, 0.082 * 400 * d4},
  };
  for (const Row& r : rows) {
    const Pair p = embed(r.type, r.d, 0, 0, 0, 40, 40, r.rho1, r.rho2, r.k1, r.k2);
    EXPECT_NEAR(p.f1, r.f1, 5e-4) << r.name;
    EXPECT_NEAR(p.f2, r.f2, 5e-4) << r.name;
  }
  EXPECT_NEAR(0.082 * 365 * d42, 19.460, 5e-4);
  EXPECT_NEAR(0.082 * 350 * d4, 18.935, 5e-4);
  EXPECT_NEAR(0.11 * 350 * d4, 25.401, 5e-4);
}

TEST(Embedment, PredrilledNailsOverEightMillimetresTakeTheBoltRule) {
  // EN 1995-1-1, 8.3.1.1(5): a predrilled nail d = 8.8 between two C24
  // members (rho 350). Nail rule 0.082 (1 - 0.088) 350 = 26.174 N/mm² for
  // both; bolt rule across the grain (eq. 8.31, 8.33): k90 = 1.35 + 0.015·8.8
  // = 1.482, 26.174/1.482 = 17.662 N/mm² for the member loaded at 90°.
  Pair p = embed(0, 8.8, 1, 90, 0, 60, 60, 350, 350, 0, 0);
  EXPECT_NEAR(p.f1, 17.662, 5e-4);
  EXPECT_NEAR(p.f2, 26.174, 5e-4);
  // Along the grain both rules agree; an 8 mm nail keeps the nail rule.
  p = embed(0, 8.8, 1, 0, 0, 60, 60, 350, 350, 0, 0);
  EXPECT_NEAR(p.f1, 26.174, 5e-4);
  p = embed(0, 8.0, 1, 90, 0, 60, 60, 350, 350, 0, 0);
  EXPECT_NEAR(p.f1, 0.082 * 0.92 * 350, 1e-9);
}

TEST(Embedment, AnnexRulesOfBeechAndIJoists) {
  // Predrilled nail d = 10 between two laminated beech members:
  // 0.082 (1 - 0.01 d) rho_1 x 0.8 for grade 1 = 28.339 N/mm².
  Pair p = embed(0, 10, 1, 0, 0, 40, 60, 480, 700, 17, 17, 1, 0);
  EXPECT_NEAR(p.f1, 0.082 * 0.9 * 480 * 0.8, 1e-9);
  EXPECT_NEAR(p.f2, 28.339, 5e-4);
  // Member 2's own grade is not looked at in the pair: 35.424 for both.
  p = embed(0, 10, 1, 0, 0, 40, 60, 480, 700, 17, 17, 0, 1);
  EXPECT_NEAR(p.f1, 35.424, 5e-4);
  EXPECT_NEAR(p.f2, 35.424, 5e-4);
  // Steel side plate and a thin I-joist web (t < 3.1 mm, grade 1):
  // 0.082 x 0.9 x 480 x 0.8 / 3 = 9.446 N/mm², the plate takes the same.
  p = embed(0, 10, 1, 0, 0, 5, 2.5, 480, 600, 12, -12, 0, 1);
  EXPECT_NEAR(p.f2, 9.446, 5e-4);
  EXPECT_NEAR(p.f1, p.f2, 1e-12);
  EXPECT_EQ(p.status, 0);
}

TEST(Embedment, BoltsAtAnAngle) {
  // Eq. (8.32): f_h,0 = 0.082 (1 - 0.01 x 12) 350 = 25.256; k90 = 1.35 + 0.015 x 12 = 1.53;
  // at 90°: 25.256 / 1.53 = 16.507 N/mm².
  Pair p = embed(30, 12, 1, 0, 90, 40, 60, 350, 350, 0, 0);
  EXPECT_NEAR(p.f1, 25.256, 5e-4);
  EXPECT_NEAR(p.f2, 16.507, 5e-4);
  EXPECT_NEAR(p.f2, 16.51, 5e-3);
  // A steel side plate takes the timber's value.
  p = embed(30, 12, 1, 0, 90, 8, 60, 0, 350, 12, 0);
  EXPECT_NEAR(p.f1, p.f2, 1e-12);
  EXPECT_EQ(p.status, 0);
  // Gypsum board has no embedment strength for bolts.
  EXPECT_EQ(embed(30, 12, 1, 0, 0, 12.5, 60, 700, 350, 5, 0).status, 158);
  EXPECT_EQ(embed(30, 12, 1, 0, 0, 60, 12.5, 350, 700, 0, 5).status, 159);
  EXPECT_EQ(embed(30, 12, 1, 0, 0, 12.5, 12.5, 700, 700, 5, 5).status, 159);
}

TEST(Embedment, PanelsAndLvl) {
  // OSB, t = 20, d = 4: 65 d^-0.7 t^0.1 = 33.233; predrilled 50 d^-0.6 t^0.2 = 39.622.
  Pair p = embed(0, 4, 0, 0, 0, 20, 60, 550, 350, 4, 0);
  EXPECT_NEAR(p.f1, 33.233, 5e-4);
  p = embed(0, 4, 1, 0, 0, 20, 60, 550, 350, 4, 0);
  EXPECT_NEAR(p.f1, 39.622, 5e-4);
  // Kerto-S, d = 4, alpha = 90°: 37 x 0.96 / (1.30 + 0.06) = 26.118.
  p = embed(0, 4, 0, 90, 0, 39, 60, 480, 350, 10, 0);
  EXPECT_NEAR(p.f1, 26.118, 5e-4);
  EXPECT_NEAR(Embedment_Lvl(4), 35.52, 1e-9);
}

TEST(Embedment, FreeLawAndMissingDiameter) {
  EMBEDMENT_LAW law{2.0, 1.0, 0.0, 0.0, 1};  // f_h = 2 d
  Pair p = embed(0, 4, 0, 0, 0, 40, 60, 350, 350, -999, 0, 0, 0, &law);
  EXPECT_NEAR(p.f1, 8.0, 1e-12);
  EXPECT_EQ(p.status, 0);
  law.on = 0;
  EXPECT_EQ(embed(0, 4, 0, 0, 0, 40, 60, 350, 350, -999, 0, 0, 0, &law).status, 158);
  // No diameter: no strength and a status, never an infinite value.
  p = embed(0, 0, 0, 0, 0, 40, 60, 350, 350, 0, 0);
  EXPECT_EQ(p.f1, 0.0);
  EXPECT_EQ(p.status, 159);
}

TEST(Embedment, K90AndTables) {
  EXPECT_NEAR(K90_Factor(12, 0), 1.53, 1e-12);
  EXPECT_NEAR(K90_Factor(12, 1), 1.08, 1e-12);
  EXPECT_NEAR(K90_Factor(12, 10), 1.48, 1e-12);
  EXPECT_EQ(K90_Factor(12, 12), 0.0);
  EXPECT_DOUBLE_EQ(Thread_Diameter(16), 14.8);
  EXPECT_NEAR(Thread_Diameter(34), 28.9, 1e-12);
  EXPECT_NEAR(Thread_Diameter(5), 4.25, 1e-12);
  EXPECT_DOUBLE_EQ(Assy_Yield_Moment(8), 23000);
  EXPECT_DOUBLE_EQ(Assy_Yield_Moment(2), 0);
  EXPECT_DOUBLE_EQ(Spax_Tensile_Capacity(6), 11000);
  EXPECT_DOUBLE_EQ(Assy_Tensile_Capacity(8, 1), 22000);
  EXPECT_DOUBLE_EQ(Assy_Tensile_Capacity(8, 0), 21500);
  EXPECT_DOUBLE_EQ(Assy_Tensile_Capacity(3, 0), 2800);
  EXPECT_DOUBLE_EQ(Screw_Value_Table_B(3), 1800);
  // EN 1995-1-1 eq. (8.14): M_y = 0.3 f_u d^2.6.
  EXPECT_NEAR(Yield_Moment_Round(4, 600), 0.3 * 600 * std::pow(4.0, 2.6), 1e-9);
  EXPECT_DOUBLE_EQ(Min_Thickness_3(6), 24);
  EXPECT_DOUBLE_EQ(Min_Thickness_5(6), 30);
}

// Table 7.1: dowels rho_m^1.5 d / 23; C24 rho_m = 420 (EN 338:2016):
// 420^1.5 x 12 / 23 = 4490.8 N/mm; beside a steel plate doubled (7.1(3)).
TEST(SlipModulus, DowelInC24) {
  AnnexGuard annex(1);
  const double k = Slip_Modulus(slip_record(29, 0, 12, 0, 5, 60, 0, 5, 80));
  EXPECT_NEAR(k, 4490.8, 0.05);
  EXPECT_NEAR(Slip_Modulus(slip_record(29, 0, 12, 12, 0, 8, 0, 5, 80)), 2 * k, 1e-6);
  // Nails without predrilling: rho_m^1.5 d^0.8 / 30.
  EXPECT_NEAR(Slip_Modulus(slip_record(0, 0, 4, 0, 5, 40, 0, 5, 60)), std::pow(420.0, 1.5) * std::pow(4.0, 0.8) / 30,
              1e-6);
  // Ring connector A1: d_c rho_m / 2.
  EXPECT_NEAR(Slip_Modulus(slip_record(25, 0, 65, 0, 5, 60, 0, 5, 80)), 65 * 420 / 2.0, 1e-6);
  EXPECT_EQ(Slip_Modulus(slip_record(47, 0, 12, 0, 5, 60, 0, 5, 80)), 0.0);
}

// Table 7.1 with the member's mean density rho_m (EN 1995-1-1, 7.1(1)), by
// hand, tolerance 0.1 N/mm:
//   dowel d 12 in GL32c (EN 14080:2013 Table 5: rho_k 400, rho_m 440):
//     440^1.5 · 12/23 = 4815.4 N/mm (1.2 rho_k = 480 gave 5486.8, 14 % stiffer);
//   in C24 (EN 338:2016 Table 1: rho_m 420 = 1.2 · 350): 420^1.5 · 12/23 = 4490.8;
//   GL32c beside a steel plate: 2 · 4815.4 = 9630.8;
//   GL32c / C24: sqrt(440 · 420)^1.5 · 12/23 = 4650.3;
//   a DIN class without a mean density, GL32c (BS16) rho_k 410: 1.2 rho_k = 492,
//     492^1.5 · 12/23 = 5693.8;
//   Kerto-S (rho_m 510): 510^1.5 · 12/23 = 6009.1.
TEST(SlipModulus, MeanDensityOfTheMembers) {
  AnnexGuard annex(1);
  EXPECT_NEAR(Slip_Modulus(slip_record(29, 0, 12, 2, 13, 60, 2, 13, 80)), 4815.4, 0.1);
  EXPECT_NEAR(Slip_Modulus(slip_record(29, 0, 12, 0, 5, 60, 0, 5, 80)), 4490.8, 0.1);
  EXPECT_NEAR(Slip_Modulus(slip_record(29, 0, 12, 12, 0, 8, 2, 13, 80)), 9630.8, 0.1);
  EXPECT_NEAR(Slip_Modulus(slip_record(29, 0, 12, 2, 13, 60, 0, 5, 80)), 4650.3, 0.1);
  EXPECT_NEAR(Slip_Modulus(slip_record(29, 0, 12, 3, 5, 60, 3, 5, 80)), 5693.8, 0.1);
  EXPECT_NEAR(Slip_Modulus(slip_record(29, 0, 12, 10, 0, 60, 10, 0, 80)), 6009.1, 0.1);
}
