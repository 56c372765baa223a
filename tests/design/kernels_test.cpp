// Lateral kernels of the simplified method for nails in panels, staples,
// gypsum fibreboard, nails between timber members with the beta term, wood
// screws and the SPAX and ASSY screws. Reference values by hand:
// M_y = 0.3 f_u d^2.6 (staples f_u 800: 240 d^2.6), f_h by eq. (8.15) and the
// panel formulas, t1,req = 2.3 (1 + sqrt(beta/(1+beta))) sqrt(M_y/(f_h,1 d)),
// k = t1/max(t1,req, m d), capacity k c sqrt(2 M_y f_h d). Tolerance 0.01 N.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "annex_guard.h"
#include "vm_nails.h"
#include "vm_screws.h"

namespace {

double v(long double x) { return static_cast<double>(x); }

class Kernels : public ::testing::Test {
 protected:
  void SetUp() override { Calc_Messages_Clear(); }
  AnnexGuard annex{1};
};

}  // namespace

TEST_F(Kernels, NailsWithOnePanelMember) {
  // d 3, l 50, member 1 of 10 mm into 40 mm softwood (350), f_u 600:
  // M_y = 3131.755 Nmm. OSB/3 (550): f_h,1 = 65 · 3^-0.7 · 10^0.1 = 37.925,
  // k = 10/21, c_p 0.8: 0.47619 · 0.8 · sqrt(2 · 3131.755 · 37.925 · 3) = 321.59 N.
  // Plywood (600): f_h,1 = 0.11 · 600 · 3^-0.3 = 47.469; grade 3: k = 10/18,
  // c_p 0.8: 419.75 N; grade 1: k = 10/21, c_p 0.9: 404.76 N.
  struct Case {
    int kind1, grade1;
    double rho1, F, k, c_p;
  };
  const Case cases[] = {{4, 1, 550, 321.5914, 10.0 / 21, 0.8},
                        {6, 3, 600, 419.7501, 10.0 / 18, 0.8},
                        {6, 1, 600, 404.7590, 10.0 / 21, 0.9}};
  for (const Case& c : cases) {
    Erg_Verbindungsmittel r{};
    const double F =
        v(Nail_Panel_Lateral(1, {0, 3, 50, 90, 600, 0, 0, 0, 0}, {c.kind1, c.grade1, 10, c.rho1, 0, nullptr},
                             {0, 5, 40, 350, 0, nullptr}, &r));
    SCOPED_TRACE(c.kind1 * 10 + c.grade1);
    EXPECT_NEAR(F, c.F, 1e-2);
    EXPECT_NEAR(r.red_factor, c.k, 1e-12);
    EXPECT_DOUBLE_EQ(r.panel_factor, c.c_p);
    EXPECT_NEAR(r.M_y_Rk, 3131.755, 1e-3);
  }
  // LVL (kind 10) beside softwood, either way round: no panel factor, 0.
  Erg_Verbindungsmittel r{};
  EXPECT_EQ(v(Nail_Panel_Lateral(1, {0, 3, 50, 90, 600, 0, 0, 0, 0}, {0, 5, 40, 350, 0, nullptr},
                                 {10, 0, 40, 480, 0, nullptr}, &r)),
            0.0);
  EXPECT_EQ(r.panel_factor, 0.0);
  EXPECT_EQ(v(Nail_Panel_Lateral(1, {0, 3, 50, 90, 600, 0, 0, 0, 0}, {10, 0, 40, 480, 0, nullptr},
                                 {0, 5, 40, 350, 0, nullptr}, &r)),
            0.0);
}

TEST_F(Kernels, Staples) {
  // d 1.8, f_u 800: M_y = 240 · 1.8^2.6 = 1106.419 Nmm; softwood 350:
  // f_h = 0.082 · 350 · 1.8^-0.3 = 24.060; t1,req = 19.8455 mm.
  // t1 = 15, l = 50, t2 = 40: k = 15/19.8455 = 0.75584;
  // softwood on both sides 2 k sqrt(2 M_y f_h d) = 467.97 N.
  struct Case {
    int kind1, kind2;
    double rho1, rho2, t1, F, c_p;
  };
  const Case cases[] = {
      {0, 0, 350, 350, 15, 467.9726, 0.0},
      // Softwood with glulam (385): beta = 1.1, t1,req = 20.0389 mm,
      // 2 · (15/20.0389) · sqrt(2 M_y f_h,1 d · 2.2/2.1) = 474.36 N.
      {0, 2, 350, 385, 15, 474.3613, 0.0},
      // OSB member 1 (10 mm, 550): f_h,1 = 65 · 1.8^-0.7 · 10^0.1 = 54.228,
      // u = max(12.036, 7 d = 12.6): k = 10/12.6, two legs with c_p 0.8: 590.16 N.
      {4, 0, 550, 350, 10, 590.1628, 0.8},
  };
  for (const Case& c : cases) {
    Erg_Verbindungsmittel r{};
    const double F = v(Staple_Lateral(1, {1, 1.8, 50, 90, 800, 0, 0, 0, 0}, {c.kind1, 0, c.t1, c.rho1, 0.0, nullptr},
                                      {c.kind2, 0, 40, c.rho2, 0.0, nullptr}, &r));
    SCOPED_TRACE(c.kind1 * 10 + c.kind2);
    EXPECT_NEAR(F, c.F, 1e-2);
    EXPECT_NEAR(r.M_y_Rk, 1106.4193, 1e-3);
    EXPECT_DOUBLE_EQ(r.panel_factor, c.c_p);
  }
  // A staple that stays in member 1: 0.
  Erg_Verbindungsmittel r{};
  EXPECT_EQ(v(Staple_Lateral(1, {1, 1.8, 15, 90, 800, 0, 0, 0, 0}, {0, 0, 15, 350, 0.0, nullptr},
                             {0, 0, 40, 350, 0.0, nullptr}, &r)),
            0.0);
  EXPECT_EQ(calc_messages.notes[0], 84);
}

TEST_F(Kernels, GypsumFibreboard) {
  // Nail d 2.8, f_u 600, l 50, member 1 gypsum fibreboard into softwood (40):
  // f_h,1 = 7 · 2.8^-0.7 · t^0.9; u = 7 d = 19.6; k = (t/19.6)² and · 2.5/2.8
  // for t <= 12.5 mm. t = 12.5: f_h,1 = 33.060, k = 0.363153, 0.7 k sqrt(...) = 176.96 N;
  // t = 12.6: f_h,1 = 33.298, k = 0.413265, 202.10 N.
  Erg_Verbindungsmittel r{};
  EXPECT_NEAR(v(Nail_Gypsum_Fibre_Lateral({0, 2.8, 50, 90, 600, 0, 0, 0, 0}, {9, 0, 12.5, 1150, 0.0, nullptr},
                                          {0, 5, 40, 350, 0.0, nullptr}, &r)),
              176.9607, 1e-2);
  EXPECT_NEAR(r.red_factor, 0.3631532, 1e-6);
  // The classification runs twice: code 86 twice.
  EXPECT_EQ(std::vector<int>(calc_messages.codes, calc_messages.codes + calc_messages.n_codes),
            (std::vector<int>{86, 86}));
  EXPECT_NEAR(v(Nail_Gypsum_Fibre_Lateral({0, 2.8, 50.1, 90, 600, 0, 0, 0, 0}, {9, 0, 12.6, 1150, 0.0, nullptr},
                                          {0, 5, 40, 350, 0.0, nullptr}, &r)),
              202.1032, 1e-2);
  // Staples: 1.4 k sqrt(2 M_y f_h,1 d) without the 2.5/d rule; d 1.8, f_u 800,
  // t = 12.5 < 7 d = 12.6: k = (12.5/12.6)² = 0.98419;
  // f_h,1 = 7 · 1.8^-0.7 · 12.5^0.9 = 45.043: 1.4 · 0.98419 · sqrt(2 · 1106.419 · 45.043 · 1.8) = 583.62 N.
  const double f = 7 * std::pow(1.8, -0.7) * std::pow(12.5, 0.9);
  const double expected = 1.4 * (12.5 / 12.6) * (12.5 / 12.6) * std::sqrt(2 * 1106.4193 * f * 1.8);
  EXPECT_NEAR(expected, 583.62, 1e-2);
  EXPECT_NEAR(v(Staple_Gypsum_Fibre_Lateral({1, 1.8, 50, 90, 800, 0, 0, 0, 0}, {9, 0, 12.5, 1150, 0.0, nullptr},
                                            {0, 5, 40, 350, 0.0, nullptr}, &r)),
              expected, 1e-2);
}

TEST_F(Kernels, NailBetweenTimberWithBeta) {
  // d 4, C24 (350) into glulam (385): beta = 1.1, t1,req 37.056 < 40, t2,req
  // 34.641 < 60: k = 1; sqrt(2.2/2.1) · 1001.13 = 1024.69 N.
  Erg_Verbindungsmittel r{};
  EXPECT_NEAR(v(Nail_Timber_Lateral(1, {0, 4, 100, 90, 600, 0, 0, 0, 0}, {0, 5, 40, 350, 0.0, nullptr},
                                    {2, 2, 60, 385, 0.0, nullptr}, &r)),
              1024.6909, 1e-2);
  EXPECT_NEAR(r.beta, 1.1, 1e-12);
  EXPECT_NEAR(r.F_v_Rk, 1024.6909, 1e-2);
  EXPECT_DOUBLE_EQ(r.red_factor, 1.0);
}

TEST_F(Kernels, WoodScrews) {
  // d 6 in C24 (f_h = 0.082 · 350 · 6^-0.3 = 16.766), D = 6^2.6.
  // f_u 400: M_y = 60 D = 6329.14; t1,req (60 D) = 31.143, t2,req (120 D)
  // = 36.487; t1 40, l 100: k = 1, sqrt(2 M_y f_h d) = 1128.45 N.
  // f_u 600: capacity with 90 D (1382.06 N at k = 1); t1 30, l 70 (point
  // 40 mm): k = min(30/31.143, 40/44.687 (180 D)) = 0.895114: 1237.10 N.
  struct Case {
    double f_u, t1, l, F, k, M_y;
  };
  const Case cases[] = {{400, 40, 100, 1128.4469, 1.0, 6329.1371}, {600, 30, 70, 1237.1003, 0.8951136, 9493.7056}};
  for (const Case& c : cases) {
    Erg_Verbindungsmittel r{};
    EXPECT_NEAR(v(Wood_Screw_Lateral(1, {2, 6, c.l, 90, c.f_u, 0, 0, 0, 0}, {0, 5, c.t1, 350, 0, nullptr},
                                     {0, 5, 60, 350, 0, nullptr}, &r)),
                c.F, 1e-2);
    EXPECT_NEAR(r.red_factor, c.k, 1e-6);
    EXPECT_NEAR(r.M_y_Rk, c.M_y, 1e-3);
    EXPECT_NEAR(r.F_v_Rk, c.F, 1e-2);
    EXPECT_DOUBLE_EQ(r.beta, 1.0);
    EXPECT_DOUBLE_EQ(r.f_u_k, c.f_u);
  }
}

TEST_F(Kernels, SelfTappingScrews) {
  // SPAX d 6 carbon: M_y = 90 · 6^2.6 = 9493.71; t1,req 38.143; t1 30,
  // l 80 (point 50 mm > t2,req 31.60): k = 30/38.143 = 0.786518: 1087.01 N.
  // Stainless: 60 · 6^2.6; t1 40: k = 1, 1128.45 N. f_u_k reported 400.
  // ASSY d 8 carbon (table 23000 Nmm), f_h = 15.380: t1,req 53.682, t1 40,
  // l 120: k = 0.745126, sqrt(2 · 23000 · 15.38 · 8) = 2379.04: 1772.69 N.
  struct Case {
    int type, stainless;
    double d, t1, l, t2, F, k, M_y;
  };
  const Case cases[] = {{11, 0, 6, 30, 80, 60, 1087.0149, 0.7865181, 9493.7056},
                        {11, 1, 6, 40, 100, 60, 1128.4469, 1.0, 6329.1371},
                        {14, 0, 8, 40, 120, 80, 2379.0379 * 40 / 53.682162, 40 / 53.682162, 23000}};
  for (const Case& c : cases) {
    Erg_Verbindungsmittel r{};
    SCOPED_TRACE(c.type * 10 + c.stainless);
    EXPECT_NEAR(v(Self_Tapping_Screw_Lateral(1, {c.type, c.d, c.l, 90, 400, 0, c.stainless, 0, 0},
                                             {0, 5, c.t1, 350, 0, nullptr}, {0, 5, c.t2, 350, 0, nullptr}, &r)),
                c.F, 1e-2);
    EXPECT_NEAR(r.red_factor, c.k, 1e-6);
    EXPECT_NEAR(r.M_y_Rk, c.M_y, 1e-3);
    EXPECT_DOUBLE_EQ(r.f_u_k, 400.0);
  }
  // A type outside both families has no yield moment: 0.
  Erg_Verbindungsmittel r{};
  EXPECT_EQ(v(Self_Tapping_Screw_Lateral(1, {2, 6, 100, 90, 400, 0, 0, 0, 0}, {0, 5, 40, 350, 0, nullptr},
                                         {0, 5, 60, 350, 0, nullptr}, &r)),
            0.0);
}

TEST_F(Kernels, SmallFunctions) {
  EXPECT_DOUBLE_EQ(v(Lateral_Gamma_M(2)), 1.0);
  EXPECT_DOUBLE_EQ(v(Lateral_Gamma_M(0)), 1.3);
  EXPECT_DOUBLE_EQ(v(Lateral_Gamma_M(1)), 1.3);
  // Eq. (8.19): max(14 d, (13 d - 30) rho/200); eq. (8.18) with 7 d and /400.
  EXPECT_DOUBLE_EQ(v(Nail_Min_Thickness_Not_Predrilled(4, 350)), 56.0);
  EXPECT_DOUBLE_EQ(v(Nail_Min_Thickness_Not_Predrilled(8, 350)), 129.5);
  EXPECT_DOUBLE_EQ(v(Nail_Min_Thickness(8, 350)), 64.75);
  EXPECT_DOUBLE_EQ(v(Nail_Min_Thickness(4, 350)), 28.0);
  EXPECT_EQ(v(Gypsum_Range_Value(1.1, 4)), 800.0);
  EXPECT_EQ(v(Gypsum_Range_Value(1.1, 5)), 950.0);
  EXPECT_EQ(v(Gypsum_Range_Value(1.25, 5)), 950.0);
  EXPECT_EQ(v(Gypsum_Range_Value(1.5, 5)), 680.0);
  EXPECT_EQ(v(Gypsum_Range_Value(1.7, 5)), 0.0);
}

TEST_F(Kernels, AbsurdDiametersGiveZeroNotNaN) {
  for (double d : {0.0, -4.0}) {
    Erg_Verbindungsmittel r{};
    SCOPED_TRACE(d);
    EXPECT_EQ(v(Nail_Panel_Lateral(1, {0, d, 50, 90, 600, 0, 0, 0, 0}, {4, 0, 10, 550, 0, nullptr},
                                   {0, 5, 40, 350, 0, nullptr}, &r)),
              0.0);
    EXPECT_EQ(v(Staple_Lateral(1, {1, d, 50, 90, 800, 0, 0, 0, 0}, {0, 0, 15, 350, 0.0, nullptr},
                               {0, 0, 40, 350, 0.0, nullptr}, &r)),
              0.0);
    EXPECT_EQ(v(Nail_Timber_Lateral(1, {0, d, 100, 90, 600, 0, 0, 0, 0}, {0, 5, 40, 350, 0.0, nullptr},
                                    {2, 2, 60, 385, 0.0, nullptr}, &r)),
              0.0);
    EXPECT_EQ(v(Wood_Screw_Lateral(1, {2, d, 100, 90, 400, 0, 0, 0, 0}, {0, 5, 40, 350, 0, nullptr},
                                   {0, 5, 60, 350, 0, nullptr}, &r)),
              0.0);
    EXPECT_EQ(v(Self_Tapping_Screw_Lateral(1, {11, d, 100, 90, 400, 0, 0, 0, 0}, {0, 5, 40, 350, 0, nullptr},
                                           {0, 5, 60, 350, 0, nullptr}, &r)),
              0.0);
    EXPECT_FALSE(std::isnan(r.M_y_Rk));
  }
}
