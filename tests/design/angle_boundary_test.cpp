// The one angle conversion of the design library: the calculation record
// holds degrees, the rules take radians. A force at 30° to the grain gives
// the same design through the driver (record in degrees) as through the rule
// called directly with 30° in radians, and both the hand value of
// EN 1995-1-1.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "annex_guard.h"
#include "build_paths.h"
#include "catalogue.h"
#include "design_records.h"
#include "reduvorore.h"
#include "vm_connectors.h"
#include "vm_driver.h"
#include "vm_johansen.h"

namespace {

constexpr double k30Degrees = 30.0 * std::numbers::pi / 180.0;

// Dowel of 12 mm, f_u 360, in single shear between two C24 members of 80 mm,
// exact method, the force at 30° to the grain of both.
VM_CALC_PARAM dowel_at_30() {
  VM_CALC_PARAM c = driver_record(29, 12, 160, 1);
  c.f_u_k = 360;
  c.t_1 = c.t_2 = 80;
  c.alpha_1 = c.alpha_2 = 30.0;
  return c;
}

}  // namespace

// EN 1995-1-1 eq. (8.31) to (8.33): f_h,0,k = 0.082 (1 - 0.01 · 12) 350
// = 25.256 N/mm², k90 = 1.35 + 0.015 · 12 = 1.53, at 30°:
// f_h,30,k = 25.256 / (1.53 · 0.25 + 0.75) = 22.30110 N/mm²; M_y,Rk =
// 0.3 · 360 · 12^2.6 = 69070.88 Nmm (8.30). With beta = 1 mode (f) of
// eq. (8.6) governs: 1.15 sqrt(2 M_y,Rk f_h,30,k d) = 6992.205 N.
// Driver and kernel agree to 1e-9 relative (the test's radians are
// 30 π/180, the driver's those of the rules); the hand value to 0.05 N.
TEST(AngleBoundary, ForceAt30DegreesDriverAndRuleGiveTheSameDowel) {
  AnnexGuard annex(1);
  Erg_Verbindungsmittel driver{};
  ASSERT_EQ(Design_Fastener(dowel_at_30(), &driver), 0);

  Erg_Verbindungsmittel rule{};
  int32_t mode = 0;
  Johansen_Timber_Lateral(1, 1, {29, 12, 160, 90, 360, 0, 0, 0, 0}, {0, 5, 80, 350, k30Degrees, nullptr},
                          {0, 5, 80, 350, k30Degrees, nullptr}, &rule, &mode);

  EXPECT_EQ(driver.mode_k, mode);
  EXPECT_EQ(mode, MODE_F);
  EXPECT_NEAR(driver.F_v_Rk, rule.F_v_Rk, rule.F_v_Rk * 1e-9);
  EXPECT_NEAR(driver.f_h1_k, rule.f_h1_k, rule.f_h1_k * 1e-9);
  EXPECT_NEAR(driver.f_h1_k, 22.30110, 1e-5);
  EXPECT_NEAR(driver.F_v_Rk, 6992.205, 0.05);
}

// Ring connector A1 of the catalogue (row 0: d_c 65, h_e 15) between C24
// members of 40 and 80 mm: eq. (8.61) min(35 · 65^1.5, 31.5 · 65 · 15) =
// 18341.636 N, k1 = 40/45 (8.62), k3 = 1 (8.65); at 30°, eq. (8.66):
// k_alpha = 1 / (1.365 · 0.25 + 0.75) = 0.916380, F_c,Rk = 14940.368 N
// (0.05 N). The connector rule in radians gives the same to 1e-9 relative.
TEST(AngleBoundary, ForceAt30DegreesDriverAndRuleGiveTheSameRingConnector) {
  AnnexGuard annex(1);
  Reset_Fastener_Catalogues();
  Set_CurOb_Privat_Datapath((std::string(ZQ_DIST_DIR) + "/zq-bramid/data/").c_str());
  ASSERT_EQ(Read_ec5_ringduebel_a1(), 1);
  VM_CALC_PARAM c = dowel_at_30();
  c.type = 25;
  c.row = 0;
  c.d = 65;
  c.bolt_d = c.d_b = 12;
  c.t_1 = 40;
  Erg_Verbindungsmittel driver{};
  ASSERT_EQ(Design_Fastener(c, &driver), 0);
  const double rule = Ring_Connector_Lateral(65, 15, k30Degrees, 40, 80, 350, nullptr);
  EXPECT_NEAR(driver.F_c_Rk, rule, rule * 1e-9);
  EXPECT_NEAR(driver.k_alpha, 0.916380, 1e-6);
  EXPECT_NEAR(driver.F_c_Rk, 14940.368, 0.05);
  Reset_Fastener_Catalogues();
}
