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

TEST(Johansen, RopeShareLeavesTheModesWithoutRopeEffect) {
  AnnexGuard annex(1);
  // The driver adds dF to the total: the kernel takes it off modes a, b, g, h.
  const Erg_Verbindungsmittel a = lateral({"", 1, 1, 29, 0, 0, 12, 360, 0, 0, 8, 80, 0, 0}, 100.0);
  EXPECT_EQ(a.mode_k, 1);
  EXPECT_NEAR(a.F_v_Rk, 2424.576 - 100.0, 0.05);
  const Erg_Verbindungsmittel f = lateral({"", 1, 1, 29, 0, 0, 12, 360, 0, 0, 80, 80, 0, 0}, 100.0);
  EXPECT_EQ(f.mode_k, 6);
  EXPECT_NEAR(f.F_v_Rk, 7441.033, 0.05);
}

TEST(Johansen, ThreadedRodCoreDiameter) {
  // M16 threaded rod: d_s = 14.8 mm, M_y = 0.3 · 400 · 14.8^2.6 = 132391.99;
  // from 33 mm on d_s = 0.85 d: 34 mm -> 28.9 mm, M_y = 754250.55.
  EXPECT_NEAR(Johansen_Yield_Moment(30, 16, 400, 0, 1, 0), 132391.99, 0.01);
  EXPECT_NEAR(Johansen_Yield_Moment(30, 34, 400, 0, 1, 0), 754250.55, 0.01);
  // Wood screws: 0.15 f_u d^2.6 characteristic, 60 d^2.6 in the design kernel.
  EXPECT_NEAR(Johansen_Yield_Moment(2, 8, 400, 0, 0, 0), 0.15 * 400 * std::pow(8.0, 2.6), 1e-6);
  EXPECT_NEAR(Johansen_Yield_Moment(2, 8, 400, 0, 0, 1), 60 * std::pow(8.0, 2.6), 1e-6);
  EXPECT_DOUBLE_EQ(Johansen_Yield_Moment(46, 4.0, 600, 0, 0, 0), 3500.0);
  EXPECT_DOUBLE_EQ(Johansen_Yield_Moment(46, 4.2, 600, 0, 0, 0), 5000.0);
}

TEST(Johansen, DesignValues) {
  AnnexGuard annex(1);
  // k_mod 0.8, gamma_M 1.3 for both members, gamma_M,steel 1.1:
  // f_h,d = 0.8/1.3 · 25.256 = 15.54215, M_y,d = 69070.88/1.1 = 62791.71;
  // (f) sqrt(2 · 62791.71 · 15.54215 · 12) = 4839.632 below (d) 5729.6.
  Erg_Verbindungsmittel r{};
  r.dF_rope = 500.0;  // design rope share: off the modes without rope effect only
  EXPECT_EQ(Johansen_Timber_Design({1.3, 1.3, 1.1, 0.8, 0.8}, 1, {29, 12, 200, 90, 360, 0, 0, 0, 0},
                                   {0, 5, 80, 350, 0, nullptr}, {0, 5, 80, 350, 0, nullptr}, &r),
            0);
  EXPECT_EQ(r.mode_d, 6);
  EXPECT_NEAR(r.F_v_Rd, 4839.632, 0.05);
  EXPECT_NEAR(r.f_h1_d, 15.542154, 1e-6);
  EXPECT_NEAR(r.M_y_d, 62791.710, 1e-3);
  // Thin member 1: (a) 15.54215 · 8 · 12 = 1492.05 less the design rope
  // share the driver gives back: 992.047.
  r = Erg_Verbindungsmittel{};
  r.dF_rope = 500.0;
  Johansen_Timber_Design({1.3, 1.3, 1.1, 0.8, 0.8}, 1, {29, 12, 200, 90, 360, 0, 0, 0, 0}, {0, 5, 8, 350, 0, nullptr},
                         {0, 5, 80, 350, 0, nullptr}, &r);
  EXPECT_EQ(r.mode_d, 1);
  EXPECT_NEAR(r.F_v_Rd, 992.047, 0.05);
  // A partial factor that is not positive gives no design value.
  r = Erg_Verbindungsmittel{};
  Johansen_Timber_Design({0.0, 1.3, 1.1, 0.8, 0.8}, 1, {29, 12, 200, 90, 360, 0, 0, 0, 0}, {0, 5, 80, 350, 0, nullptr},
                         {0, 5, 80, 350, 0, nullptr}, &r);
  EXPECT_DOUBLE_EQ(r.F_v_Rd, 0.0);
}

TEST(Johansen, NailWithOneEffectiveShearPlaneUsesSingleShearModes) {
  AnnexGuard annex(1);
  // Nail d = 4 in double shear through 30 + 40 + 30: with l = 80 the point
  // reaches 10 mm into the second side member (< 4 d = 16): one effective
  // plane, single-shear modes. With l = 90 it reaches 20 mm: two planes.
  Erg_Verbindungsmittel r{};
  int mode = 0;
  Johansen_Timber_Lateral(1, 2, {0, 4, 80, 90, 600, 0, 0, 0, 0}, {0, 5, 30, 350, 0, nullptr},
                          {0, 5, 40, 350, 0, nullptr}, &r, &mode);
  EXPECT_GE(mode, 1);
  EXPECT_LE(mode, 6);
  r = Erg_Verbindungsmittel{};
  Johansen_Timber_Lateral(1, 2, {0, 4, 90, 90, 600, 0, 0, 0, 0}, {0, 5, 30, 350, 0, nullptr},
                          {0, 5, 40, 350, 0, nullptr}, &r, &mode);
  EXPECT_GE(mode, 7);
  EXPECT_LE(mode, 10);
}

TEST(DowelLateral, SimplifiedMethod) {
  AnnexGuard annex(1);
  // sqrt(2 b/(1+b)) sqrt(2 M_y f_h,1 d), b = 1: sqrt(2 · 69070.88 · 25.256 · 12)
  // = 6470.464; t1,req = 2.3 (1 + sqrt(1/2)) sqrt(M_y/(f_h d)) = 59.274 and
  // t2,req = 1.15 (2 + 2/sqrt 2) sqrt(M_y/(f_h d)) = 59.274 below 80.
  Erg_Verbindungsmittel r{};
  double R =
      Dowel_Lateral(1, {29, 12, 0, 90, 360, 0, 0, 1, 0}, {0, 5, 80, 350, 0, nullptr}, {0, 5, 80, 350, 0, nullptr}, &r);
  EXPECT_NEAR(R, 6470.464, 0.05);
  EXPECT_NEAR(r.F_v_Rk, 6470.464, 0.05);
  EXPECT_DOUBLE_EQ(r.red_factor, 1.0);
  EXPECT_NEAR(r.t1_req, 59.274, 1e-3);
  EXPECT_NEAR(r.t2_req, 59.274, 1e-3);
  // Member 1 of 40 mm: k = 40/59.274 -> 4366.488.
  r = Erg_Verbindungsmittel{};
  R = Dowel_Lateral(1, {29, 12, 0, 90, 360, 0, 0, 1, 0}, {0, 5, 40, 350, 0, nullptr}, {0, 5, 80, 350, 0, nullptr}, &r);
  EXPECT_NEAR(R, 4366.488, 0.05);
  EXPECT_NEAR(r.red_factor, 40.0 / 59.27385, 1e-6);
  // Not fitted: embedment with d + 1 = 13: 24.969 -> 6433.595.
  R = Dowel_Lateral(1, {29, 12, 0, 90, 360, 0, 0, 0, 0}, {0, 5, 80, 350, 0, nullptr}, {0, 5, 80, 350, 0, nullptr},
                    nullptr);
  EXPECT_NEAR(R, 6433.595, 0.05);
}
