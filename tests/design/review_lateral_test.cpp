// Review cases of the lateral kernels, computed by hand from EN 1995-1-1
// (eq. 8.6, 8.7, 8.9 to 8.13, 8.30 to 8.33, 8.61 to 8.73) for members and
// fasteners of German practice: C24 (rho_k 350), GL24h (rho_k 385), dowels
// S235 (f_u 360), bolts 4.6 (f_u 400), nails f_u 600.
// Embedment: f_h,0 = 0.082 (1 - 0.01 d) rho, k90 = 1.35 + 0.015 d; d = 16:
// f_h,0 = 24.108 (C24), 26.5188 (GL24h); k90 = 1.59.
// M_y = 0.3 f_u d^2.6: d 16 S235 145927.019 Nmm, 4.6 162141.132 Nmm.
// Tolerance 0.05 N on capacities unless said otherwise.
#include <gtest/gtest.h>

#include "design_records.h"

#include <cmath>
#include <cstring>

#include "annex_guard.h"
#include "vm_angles.h"
#include "vm_connectors.h"
#include "vm_johansen.h"
#include "vm_screws.h"
#include "vm_simplified.h"
#include "vm_steel_plate.h"

namespace {

constexpr double kRad = 0.017453292519943295;

VM_CALC_PARAM side_plates(double t_plate, double t_timber, int n_shear) {
  return side_plate_record(16, t_plate, t_timber, n_shear, 1);
}

Erg_Verbindungsmittel side(const VM_CALC_PARAM& c) {
  Erg_Verbindungsmittel r{};
  r.rho_k_2 = 350;
  r.k_mod_2 = 0.8;
  EXPECT_EQ(Plate_Side_Johansen_Lateral(c, Rule_Radians(c.alpha_2), &r), 0);
  return r;
}

}  // namespace

// Double shear between timber members with the middle member loaded across
// the grain: dowel d 16, t1 = 50 (0°), t2 = 100 (90°), both C24.
// f_h,2 = 24.108/1.59 = 15.162264, beta = 0.628931.
// eq. (8.7): g = 19286.4, h = 0.5 f_h2 t2 d = 12129.811,
// j = 1.05 f_h1 t1 d/(2+b) [sqrt(2b(1+b) + 4b(2+b) M_y/(f_h1 d t1²)) - b] = 8607.624,
// k = 1.15 sqrt(2b/(1+b)) sqrt(2 M_y f_h1 d) = 10722.261: j governs (mode 9).
TEST(ReviewJohansen, DoubleShearMiddleMemberAcrossTheGrain) {
  AnnexGuard annex(1);
  Erg_Verbindungsmittel r{};
  int mode = 0;
  Johansen_Timber_Lateral(1, 2, {29, 16, 200, 90, 360, 0, 0, 1, 0}, {0, 5, 50, 350, 0.0, nullptr},
                          {0, 5, 100, 350, 90 * kRad, nullptr}, &r, &mode);
  EXPECT_EQ(mode, 9);
  EXPECT_NEAR(r.F_v_Rk, 8607.624, 0.05);
  EXPECT_NEAR(r.f_h2_k, 15.162264, 1e-6);
  EXPECT_NEAR(r.M_y_Rk, 145927.019, 1e-3);
  // Design values (method 2): f_h,d = 0.9/1.3 f_h, M_y,d = M_y/1.1, no 1.05
  // and 1.15: g 13352.123, h 8397.562, j 6119.926, k 7396.764.
  r = Erg_Verbindungsmittel{};
  Johansen_Timber_Design({1.3, 1.3, 1.1, 0.9, 0.9}, 2, {29, 16, 200, 90, 360, 0, 0, 1, 0},
                         {0, 5, 50, 350, 0.0, nullptr}, {0, 5, 100, 350, 90 * kRad, nullptr}, &r);
  EXPECT_EQ(r.mode_d, 9);
  EXPECT_NEAR(r.F_v_Rd, 6119.926, 0.05);
}

// Single shear, fitted M16 bolt 4.6 between GL24h (member 1) and C24.
// t1 = 40, t2 = 100, both at 0°: f_h1 = 26.5188, f_h2 = 24.108, beta = 0.909091.
// eq. (8.6): a 16972.032, b 38572.8, c 13145.886, d 9433.242, e 15402.230,
// f 13164.420: mode d (4) governs.
// t1 = t2 = 60 with member 2 at 90° (f_h2 = 15.162264): a 25458.048,
// b 14555.774, c 8191.879, d 10232.012, e 8385.633, f 11505.990: mode c (3).
TEST(ReviewJohansen, SingleShearModesCAndD) {
  AnnexGuard annex(1);
  Erg_Verbindungsmittel r{};
  int mode = 0;
  Johansen_Timber_Lateral(1, 1, {30, 16, 140, 90, 400, 0, 0, 1, 0}, {2, 2, 40, 385, 0.0, nullptr},
                          {0, 5, 100, 350, 0.0, nullptr}, &r, &mode);
  EXPECT_EQ(mode, 4);
  EXPECT_NEAR(r.F_v_Rk, 9433.242, 0.05);
  r = Erg_Verbindungsmittel{};
  Johansen_Timber_Lateral(1, 1, {30, 16, 120, 90, 400, 0, 0, 1, 0}, {2, 2, 60, 385, 0.0, nullptr},
                          {0, 5, 60, 350, 90 * kRad, nullptr}, &r, &mode);
  EXPECT_EQ(mode, 3);
  EXPECT_NEAR(r.F_v_Rk, 8191.879, 0.05);
}

// Steel side plates, dowel d 16 S235, C24 t2 = 100 at 0°.
// Thin plates (t_p = 4 <= 0.5 d) in double shear, eq. (8.12):
// j = 0.5 f_h t2 d = 19286.4, k = 1.15 sqrt(2 M_y f_h d) = 12201.726 (mode 20).
// One plate of 10 mm (x = 2 t/d - 1 = 0.25), eq. (8.9)/(8.10) interpolated:
// thin b 12201.726; thick e = 2.3 sqrt(M_y f_h d) = 17255.847 (d 18003.470,
// c 38572.8); 0.75 · 12201.726 + 0.25 · 17255.847 = 13465.256 (mode 29).
TEST(ReviewSidePlate, ThinDoubleShearAndInterpolatedSingleShear) {
  AnnexGuard annex(1);
  Erg_Verbindungsmittel r = side(side_plates(4, 100, 2));
  EXPECT_EQ(r.mode_k, 20);
  EXPECT_NEAR(r.F_v_Rk, 12201.726, 0.05);
  r = side(side_plates(10, 100, 1));
  EXPECT_EQ(r.mode_k, 29);
  EXPECT_NEAR(r.F_v_Rk, 13465.256, 0.05);
}

// Thin plate, short timber: mode a of EN 1995-1-1 eq. (8.9 a) is
// 0.4 f_h,k t2 d (the German annex does not change it). t_p = 4, t2 = 30:
// 0.4 · 24.108 · 30 · 16 = 4628.736 N (below b 12201.726; tolerance 0.05 N).
// The factor sqrt 2 - 1 gave 4793.213, 3.6 % above the standard.
// The design-value kernel takes the same factor: f_h,d = 0.8/1.3 · 24.108
// = 14.835692, 0.4 · 14.835692 · 30 · 16 = 2848.453 N (below b,d).
TEST(ReviewSidePlate, ThinPlateModeAUsesTheFactorOfTheStandard) {
  AnnexGuard annex(1);
  VM_CALC_PARAM c = side_plates(4, 30, 1);
  const Erg_Verbindungsmittel r = side(c);
  EXPECT_EQ(r.mode_k, 11);
  EXPECT_NEAR(r.F_v_Rk, 4628.736, 0.05);
  c.method = 2;
  c.gamma_M_2 = 1.3;
  c.gamma_M_steel = 1.1;
  Erg_Verbindungsmittel d{};
  d.rho_k_2 = 350;
  d.k_mod_2 = 0.8;
  Plate_Side_Johansen_Design(c, Rule_Radians(c.alpha_2), &d);
  EXPECT_EQ(d.mode_d, 11);
  EXPECT_NEAR(d.F_v_Rd, 2848.453, 0.05);
}

// Steel plate as middle member, fitted M16 bolt 4.6, GL24h side members
// t1 = 60 loaded at 90°: f_h = 26.5188/1.59 = 16.678491; eq. (8.11):
// f 16011.351, g = f_h t1 d [sqrt(2 + 4 M_y/(f_h d t1²)) - 1] = 10176.432,
// h = 2.3 sqrt(M_y f_h d) = 15129.090: g (17) governs.
TEST(ReviewMiddlePlate, AcrossTheGrain) {
  AnnexGuard annex(1);
  Erg_Verbindungsmittel r{};
  int mode = 0;
  Plate_Middle_Johansen_Lateral(1, {30, 16, 0, 90, 400, 0, 0, 1, 0}, {2, 2, 60, 385, 90 * kRad, nullptr}, &r, &mode);
  EXPECT_EQ(mode, 17);
  EXPECT_NEAR(r.F_v_Rk, 10176.432, 0.05);
  EXPECT_NEAR(r.f_h1_k, 16.678491, 1e-6);
}

// Connectors, eq. (8.61) to (8.73).
TEST(ReviewConnectors, RingShearPlateToothedPlate) {
  // A1 d_c 65, h_e 15, alpha 30°, t1 40, t2 60, rho 350:
  // k_alpha = 1/(1.365 · 0.25 + 0.75) = 0.916380; F0 = min(35 · 65^1.5,
  // 31.5 · 65 · 15) = 18341.636; k1 = min(1, 40/45, 60/75) = 0.8; k3 = 1:
  // 0.8 · 0.916380 · 18341.636 = 13446.331.
  Erg_Verbindungsmittel r{};
  EXPECT_NEAR(Ring_Connector_Lateral(65, 15, 30 * kRad, 40, 60, 350, &r), 13446.331, 0.05);
  EXPECT_NEAR(r.k1, 0.8, 1e-12);
  // B1 d_c 67, h_e 15, alpha 90°, t2 80, GL24h: k_alpha = 1/1.367,
  // F0 = min(1.1 · 35 · 67^1.5, 31.5 · 67 · 15) = 21114.117, k3 = 385/350 = 1.1,
  // k1 = min(1, 80/75) = 1: 16990.146.
  r = Erg_Verbindungsmittel{};
  EXPECT_NEAR(Shear_Plate_Lateral(67, 15, 90 * kRad, 80, 385, &r), 16990.146, 0.05);
  // C1 d_c 62 with M12, h_e 15, t1 40, t2 80, GL24h: k1 = 40/45, k3 = 1.1:
  // 18 · 62^1.5 · 0.888889 · 1.1 = 8592.117 (eq. 8.72; k2 reported, not applied).
  r = Erg_Verbindungsmittel{};
  EXPECT_NEAR(Toothed_Plate_Lateral(26, 62, 12, 15, 40, 80, 385, &r), 8592.117, 0.05);
  EXPECT_NEAR(r.a3t_min, 84.0, 1e-9);  // max(7 · 12, 80, 1.1 · 62)
}

// Simplified method of the annex for a nail d 3.4 (f_u 600) not predrilled,
// C24/C24, t1 = 24, l = 80, t2 = 80 (penetration 56):
// M_y = 0.3 · 600 · 3.4^2.6 = 4336.284 Nmm, f_h = 0.082 · 350 · 3.4^-0.3 = 19.881000;
// t1,req = 1.15 (2 sqrt(b/(1+b)) + 2) sqrt(M_y/(f_h d)) = 31.447694 = t2,req
// (b = 1); k = 24/31.447694 = 0.763172;
// R = k sqrt(2 M_y f_h d) = 0.763172 · 765.654 = 584.326 N.
TEST(ReviewSimplified, NailTooThinSideMember) {
  AnnexGuard annex(1);
  Erg_Verbindungsmittel r{};
  const double R = static_cast<double>(Nail_Lateral_Capacity(
      1, {0, 3.4, 80, 90, 600, 0, 0, 0, 0}, {0, 5, 24, 350, 0.0, nullptr}, {0, 5, 80, 350, 0.0, nullptr}, &r));
  EXPECT_NEAR(R, 584.326, 0.01);
  EXPECT_NEAR(r.red_factor, 0.763172, 1e-6);
  EXPECT_NEAR(r.f_h1_k, 19.881000, 1e-6);
}

// Simplified method of the annex for a dowel d 16 (f_u 360) in single shear,
// C24 t1 = 60 at 0°, C24 t2 = 60 at 90°: f_h1 = 24.108, f_h2 = 15.162264,
// beta = 0.628931, M_y = 145927.019.
// R0 = sqrt(2b/(1+b)) sqrt(2 M_y f_h1 d) = 9323.706;
// t1,req = 1.15 (2 sqrt(b/(1+b)) + 2) sqrt(M_y/(f_h1 d)) = 72.533,
// t2,req = 1.15 (2/sqrt(1+b) + 2) sqrt(M_y/(f_h2 d)) = 100.608;
// k = min(60/72.533, 60/100.608) = 0.596376; R = 5560.435 N.
TEST(ReviewSimplified, DowelAcrossTheGrainThinMembers) {
  AnnexGuard annex(1);
  Erg_Verbindungsmittel r{};
  const double R = Dowel_Lateral(1, {29, 16, 0, 90, 360, 0, 0, 1, 0}, {0, 5, 60, 350, 0.0, nullptr},
                                 {0, 5, 60, 350, 90 * kRad, nullptr}, &r);
  EXPECT_NEAR(R, 5560.435, 0.05);
  EXPECT_NEAR(r.red_factor, 0.596376, 1e-6);
  EXPECT_NEAR(r.t1_req, 72.533, 1e-3);
  EXPECT_NEAR(r.t2_req, 100.608, 1e-3);
}

// Wood screw d 8 (f_u 400, set in predrilled holes from 8 mm on, bolt-type
// embedment above 6 mm), GL24h member 1 t1 = 30 at 0°, C24 member 2 at 90°,
// l = 100, t2 = 80. D = 8^2.6; capacity M_y = 0.15 · 400 D = 60 D.
// f_h1 = 0.082 · 0.92 · 385 = 29.0444, f_h2 = 0.082 · 0.92 · 350/1.47 =
// 17.961905 (k90 = 1.35 + 0.015 · 8), beta = 0.618429;
// at 90° both: beta90 = 350/385; t1,req = 2.3 (1 + sqrt(b90/(1+b90)))
// sqrt(60 D/(f_h1,90 d)) = 35.752504; t2,req = 4.6/sqrt(1+b90)
// sqrt(120 D/(f_h2,90 d)) = 45.418 < penetration 70.
// k = 30/35.752504 = 0.839102; R = k sqrt(2b/(1+b)) sqrt(2 M_y f_h1 d) =
// 0.839102 · 2179.199 = 1828.571 N.
TEST(ReviewScrews, WoodScrewEightMillimetresAcrossTheGrain) {
  AnnexGuard annex(1);
  Erg_Verbindungsmittel r{};
  const double R = static_cast<double>(Wood_Screw_Lateral(
      1, {2, 8, 100, 90, 400, 0, 0, 0, 0}, {2, 2, 30, 385, 0.0, nullptr}, {0, 5, 80, 350, 90 * kRad, nullptr}, &r));
  EXPECT_NEAR(R, 1828.571, 0.01);
  EXPECT_NEAR(r.red_factor, 0.839102, 1e-6);
  EXPECT_NEAR(r.f_h2_k, 17.961905, 1e-6);
}
