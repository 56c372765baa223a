// Failure modes between two timber members (EN 1995-1-1 eq. 8.6 and 8.7) and
// the simplified method of the German annex for dowels and bolts. Expected
// values computed by hand: f_h,0 = 0.082 (1 - 0.01 d) rho (eq. 8.32),
// k90 = 1.35 + 0.015 d (eq. 8.33), M_y = 0.3 f_u d^2.6 (eq. 8.30).
// For the 12 mm dowel, f_u = 360, C24 (rho_k = 350):
// f_h,0 = 25.256 N/mm², f_h,90 = 16.50719 N/mm², M_y = 69070.88 Nmm.
#include <gtest/gtest.h>

#include <cmath>

#include "annex_guard.h"
#include "vm_johansen.h"

namespace {

constexpr double kRad = 0.017453292519943295;

struct Case {
  const char* name;
  int method, n, type, fitted, threaded;
  double d, f_u, a1, a2, t1, t2;
  int mode;
  double value;  // N per shear plane, tolerance 0.05 N
};

Erg_Verbindungsmittel lateral(const Case& c, double dF = 0.0) {
  Erg_Verbindungsmittel r{};
  r.dF_rope = dF;
  int mode = -1;
  EXPECT_EQ(Johansen_Timber_Lateral(c.method, c.n, {c.type, c.d, 200, 90, c.f_u, 0, 0, c.fitted, c.threaded},
                                    {0, 5, c.t1, 350, c.a1 * kRad, nullptr}, {0, 5, c.t2, 350, c.a2 * kRad, nullptr},
                                    &r, &mode),
            0);
  EXPECT_EQ(mode, r.mode_k);
  return r;
}

}  // namespace

TEST(Johansen, CharacteristicModesTable) {
  AnnexGuard annex(1);
  const Case cases[] = {
      // eq. (8.6 f): 1.15 sqrt(2 b/(1+b)) sqrt(2 M_y f_h d), b = 1.
      {"dowel 0/0", 1, 1, 29, 0, 0, 12, 360, 0, 0, 80, 80, 6, 7441.033},
      // member 2 at 90°: b = 16.50719/25.256 = 0.65359; (f) 6615.886 < (e) 6865.2
      {"dowel 0/90", 1, 1, 29, 0, 0, 12, 360, 0, 90, 80, 80, 6, 6615.886},
      // eq. (8.7 k) with g 18184.3, h 15153.6, j 7520.7
      {"double 60/100", 1, 2, 29, 0, 0, 12, 360, 0, 0, 60, 100, 10, 7441.033},
      // M12 bolt 4.6 not fitted: f_h with d + 1 = 13: 24.969 N/mm²; M_y = 76745.42
      {"bolt M12 4.6", 1, 1, 30, 0, 0, 12, 400, 0, 0, 80, 80, 6, 7798.845},
      // thin member 1: (a) f_h t1 d = 25.256 · 8 · 12 below (d) 4952.5
      {"thin side", 1, 1, 29, 0, 0, 12, 360, 0, 0, 8, 80, 1, 2424.576},
      // design-value method, characteristic values: no 1.05, no 1.15:
      // (f) sqrt(2 M_y f_h d) = 6470.464 below (d) 8923.4
      {"method 2", 2, 1, 29, 0, 0, 12, 360, 0, 0, 80, 80, 6, 6470.464},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Erg_Verbindungsmittel r = lateral(c);
    EXPECT_EQ(r.mode_k, c.mode);
    EXPECT_NEAR(r.F_v_Rk, c.value, 0.05);
    EXPECT_DOUBLE_EQ(r.red_factor, 1.0);
  }
}

TEST(Johansen, PartialFactorAndFields) {
  AnnexGuard annex(1);
  annex.ec5().gamma_m_connections = 1.3;
  Erg_Verbindungsmittel r = lateral({"", 1, 1, 29, 0, 0, 12, 360, 0, 90, 80, 80, 0, 0});
  EXPECT_DOUBLE_EQ(r.gamma_M, 1.3);
  EXPECT_NEAR(r.f_h1_k, 25.256, 1e-9);
  EXPECT_NEAR(r.f_h2_k, 16.507190, 1e-6);
  EXPECT_NEAR(r.beta, 0.653595, 1e-6);
  EXPECT_NEAR(r.M_y_Rk, 69070.881, 1e-3);
  EXPECT_DOUBLE_EQ(r.f_u_k, 360.0);
  r = lateral({"", 2, 1, 29, 0, 0, 12, 360, 0, 0, 80, 80, 0, 0});
  EXPECT_DOUBLE_EQ(r.gamma_M, 1.0);
}

TEST(Johansen, FittedBoltUsesNominalDiameter) {
  AnnexGuard annex(1);
  // A fitted bolt takes f_h with d = 12: 25.256; M_y with f_u = 400: 76745.42;
  // (f) 1.15 sqrt(2 · 76745.42 · 25.256 · 12) = 7843.5.
  const Erg_Verbindungsmittel r = lateral({"", 1, 1, 30, 1, 0, 12, 400, 0, 0, 80, 80, 0, 0});
  EXPECT_NEAR(r.f_h1_k, 25.256, 1e-9);
  EXPECT_NEAR(r.F_v_Rk, 1.15 * std::sqrt(2.0 * 76745.42329 * 25.256 * 12), 0.01);
  EXPECT_NEAR(r.F_v_Rk, 7843.52, 0.05);
}

// The rope share F_ax,Rk/4 belongs to the modes that carry it (eq. (8.6 c)
// to (f)), each limited to the percentage of its own Johansen part of
// 8.2.2(2); the smallest complete value governs. Tolerance 0.05 N.
//
// Wood screw d 8 (f_u 500; the annex's M_y = 0.15 · 500 · 8^2.6 = 16714.57),
// C40 (rho 400) head side 10.2 mm at 31°, D35 (rho 540) at 47°, penetration
// 99.8 mm, F_ax,Rk = 614.4 N, share 153.6 N (100 % for screws). Bolt rules
// (d > 6): f_h,1 = 0.082 · 0.92 · 400 / (1.47 sin²31 + cos²31) = 26.8309,
// f_h,2 = 0.082 · 0.92 · 540 / (1.02 sin²47 + cos²47) = 40.3064, beta 1.50224.
// a = f_h,1 t1 d = 2189.400; d = 1.05 (...) = 2180.281 + 153.6 = 2333.881;
// f = 3375.539 + 153.6: a governs with 2189.400 and no share (the share added
// after a choice by the Johansen parts alone gave d + 153.6 = 2333.9, +6.6 %).
// Head side 40 mm: a 8585.882, d 3656.422 + 153.6, f 3375.539 + 153.6 =
// 3529.139 governs.
// Round nail d 4 (f_u 600, M_y 6616.503) in C24 40/40, not predrilled:
// f_h = 0.082 · 350 · 4^-0.3 = 18.935 (8.15); share 300 N (0.15 · 2000):
// f = 1.15 sqrt(2 · 6616.503 · 18.935 · 4) = 1151.301, limited to 15 %:
// 172.695, 1323.997 (c, d, e lie above with their own 15 %).
TEST(Johansen, RopeShareInTheModesThatCarryIt) {
  AnnexGuard annex(1);
  struct Row {
    const char* name;
    JOINT_FASTENER f;
    JOINT_MEMBER m1, m2;
    double dF;
    int mode;
    double value, share;
  } rows[] = {
      {"screw, embedment of the head side",
       {2, 8, 110, 90, 500, 0, 0, 0, 0},
       {0, 9, 10.2, 400, 31 * kRad, nullptr},
       {1, 3, 104, 540, 47 * kRad, nullptr},
       153.6,
       1,
       2189.400,
       0.0},
      {"screw, two hinges",
       {2, 8, 139.8, 90, 500, 0, 0, 0, 0},
       {0, 9, 40, 400, 31 * kRad, nullptr},
       {1, 3, 104, 540, 47 * kRad, nullptr},
       153.6,
       6,
       3529.139,
       153.6},
      {"round nail, 15 % of its Johansen part",
       {0, 4, 80, 90, 600, 0, 0, 0, 0},
       {0, 5, 40, 350, 0, nullptr},
       {0, 5, 40, 350, 0, nullptr},
       300.0,
       6,
       1323.997,
       172.695},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Erg_Verbindungsmittel r{};
    r.dF_rope = row.dF;
    Johansen_Timber_Lateral(1, 1, row.f, row.m1, row.m2, &r);
    EXPECT_EQ(r.mode_k, row.mode);
    EXPECT_NEAR(r.F_v_Rk, row.value, 0.05);
    EXPECT_NEAR(r.dF_rope, row.share, 0.05);
  }
  // A dowel carries no rope share (0 %).
  Erg_Verbindungsmittel r = lateral({"", 1, 1, 29, 0, 0, 12, 360, 0, 0, 80, 80, 0, 0}, 100.0);
  EXPECT_EQ(r.mode_k, 6);
  EXPECT_NEAR(r.F_v_Rk, 7441.033, 0.05);
  EXPECT_DOUBLE_EQ(r.dF_rope, 0.0);
}

TEST(Johansen, ThreadedRodCoreDiameter) {
  // M16 threaded rod: d_s = 14.8 mm, M_y = 0.3 · 400 · 14.8^2.6 = 132391.99;
  // from 33 mm on d_s = 0.85 d: 34 mm -> 28.9 mm, M_y = 754250.55.
  EXPECT_NEAR(Johansen_Yield_Moment(30, 16, 400, 0, 1, 0), 132391.99, 0.01);
  EXPECT_NEAR(Johansen_Yield_Moment(30, 34, 400, 0, 1, 0), 754250.55, 0.01);
  // Wood screws: 0.15 f_u d^2.6 characteristic, in the design kernel with
  // f_u 400 (60 d^2.6), or the screw's own below it: class 3.6 (f_u 300)
  // takes 45 d^2.6.
  EXPECT_NEAR(Johansen_Yield_Moment(2, 8, 400, 0, 0, 0), 0.15 * 400 * std::pow(8.0, 2.6), 1e-6);
  EXPECT_NEAR(Johansen_Yield_Moment(2, 8, 400, 0, 0, 1), 60 * std::pow(8.0, 2.6), 1e-6);
  EXPECT_NEAR(Johansen_Yield_Moment(2, 8, 800, 0, 0, 1), 60 * std::pow(8.0, 2.6), 1e-6);
  EXPECT_NEAR(Johansen_Yield_Moment(2, 8, 300, 0, 0, 1), 45 * std::pow(8.0, 2.6), 1e-6);
  EXPECT_DOUBLE_EQ(Johansen_Yield_Moment(46, 4.0, 600, 0, 0, 0), 3500.0);
  EXPECT_DOUBLE_EQ(Johansen_Yield_Moment(46, 4.2, 600, 0, 0, 0), 5000.0);
}

TEST(Johansen, DesignValues) {
  AnnexGuard annex(1);
  // k_mod 0.8, gamma_M 1.3 for both members, gamma_M,steel 1.1:
  // f_h,d = 0.8/1.3 · 25.256 = 15.54215, M_y,d = 69070.88/1.1 = 62791.71;
  // (f) sqrt(2 · 62791.71 · 15.54215 · 12) = 4839.632 below (d) 5729.6.
  Erg_Verbindungsmittel r{};
  EXPECT_EQ(Johansen_Timber_Design({1.3, 1.3, 1.1, 0.8, 0.8}, 1, {29, 12, 200, 90, 360, 0, 0, 0, 0},
                                   {0, 5, 80, 350, 0, nullptr}, {0, 5, 80, 350, 0, nullptr}, &r),
            0);
  EXPECT_EQ(r.mode_d, 6);
  EXPECT_NEAR(r.F_v_Rd, 4839.632, 0.05);
  EXPECT_NEAR(r.f_h1_d, 15.542154, 1e-6);
  EXPECT_NEAR(r.M_y_d, 62791.710, 1e-3);
  // A partial factor that is not positive gives no design value.
  r = Erg_Verbindungsmittel{};
  Johansen_Timber_Design({0.0, 1.3, 1.1, 0.8, 0.8}, 1, {29, 12, 200, 90, 360, 0, 0, 0, 0}, {0, 5, 80, 350, 0, nullptr},
                         {0, 5, 80, 350, 0, nullptr}, &r);
  EXPECT_DOUBLE_EQ(r.F_v_Rd, 0.0);
}

// The design rope share of the design-value method in the modes that carry
// it. Fitted bolt M12, f_u 400, C24 on both sides at 0°: f_h,d = 0.8/1.3 ·
// 25.256 = 15.542154, M_y,d = 76745.42/1.1 = 69768.567; bolts 25 %.
// t1 80, share 500: f = sqrt(2 M_y,d f_h,d d) = 5101.420 + 500 = 5601.420.
// t1 80, share 2000: f + 25 % = 5101.420 + 1275.355 = 6376.776 (c + 1545.065
// and d + 1452.597 above it).
// t1 20, share 500: a = 15.542154 · 20 · 12 = 3730.117 governs; d = 3607.768
// is the lowest Johansen part, but with its share 4107.768 lies above a.
// t1 8: a = 1492.047. Tolerance 0.05 N.
TEST(Johansen, DesignRopeShareInTheModesThatCarryIt) {
  AnnexGuard annex(1);
  struct Row {
    double t1, dF;
    int mode;
    double value, share;
  } rows[] = {
      {80, 500, 6, 5601.420, 500.0},
      {80, 2000, 6, 6376.776, 1275.355},
      {20, 500, 1, 3730.117, 0.0},
      {8, 500, 1, 1492.047, 0.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.t1);
    Erg_Verbindungsmittel r{};
    r.dF_rope = row.dF;
    Johansen_Timber_Design({1.3, 1.3, 1.1, 0.8, 0.8}, 1, {30, 12, 200, 90, 400, 0, 0, 1, 0},
                           {0, 5, row.t1, 350, 0, nullptr}, {0, 5, 80, 350, 0, nullptr}, &r);
    EXPECT_EQ(r.mode_d, row.mode);
    EXPECT_NEAR(r.F_v_Rd, row.value, 0.05);
    EXPECT_NEAR(r.dF_rope, row.share, 0.05);
  }
}
