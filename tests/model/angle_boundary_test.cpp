// The angle conversion between the connection check and the design library:
// the check gives the force directions of its load distribution in radians,
// the calculation record holds degrees. A force at 30° to the grain gives the
// same design through the connection check as through a direct call of the
// design driver with a record at 30°.
#include <gtest/gtest.h>

#include <cmath>

#include "angles.h"
#include "bolted_joint.h"
#include "bramid_2_data.h"
#include "calc_param.h"
#include "vm_driver.h"

namespace {

// The force of 3 kN at 30° to the grain of both members.
constexpr double kForceAngle = Radians_From_Degrees(30.0);

}  // namespace

// Hole of 13 mm: f_h,0,k = 0.082 (1 - 0.13) 350 = 24.969 N/mm², k90 =
// 1.35 + 0.015 · 13 = 1.545, at 30° f_h,30,k = 24.969 / (1.545 · 0.25 + 0.75)
// = 21.97492 N/mm² (EN 1995-1-1 eq. 8.31 to 8.33); M_y,Rk = 0.3 · 400 ·
// 12^2.6 = 76745.42 Nmm (8.30); beta = 1, mode (j) of eq. (8.7) governs:
// 1.05 f_h t1 d / 3 [sqrt(4 + 12 M_y / (f_h d t1²)) - 1] = 5487.895 N per
// shear plane. The check takes both planes: R_k = 10975.79 N, R = 0.8 R_k /
// 1.3 = 6754.33 N (0.5 %). The check and the direct design of a record at
// 30° agree to 1e-9 relative (the check's 30° come from the force's
// components).
TEST(AngleBoundary, ForceAt30DegreesCheckAndDirectDesignAgree) {
  // The middle member's right end: N along the member, V turned 90°
  // clockwise from it (the load table's signs), so the fasteners carry
  // (N, -V) along and across the grain; -V = 3 sin 30° gives +30°.
  BoltedJoint j(3.0 * std::cos(kForceAngle), -3.0 * std::sin(kForceAngle));
  BRAMID_2_DATA& d = j.d;
  ASSERT_EQ(d.check_nachweise(0), 0);
  ASSERT_EQ(d.vm_gruppe.positionen.size(), 1);
  ASSERT_EQ(d.cal_nachweise(nullptr, nullptr, 1), 0);
  ASSERT_EQ(d.vm_ergebnisse.size(), 1);
  const std::vector<VM_ERGEBNIS> results = d.fastener_results(0);
  ASSERT_EQ(results.size(), 1u);
  const VM_ERGEBNIS& e = results[0];
  ASSERT_EQ(e.code, 0);

  // The record the check designed with holds the force's 30° in degrees.
  VM_CALC_PARAM checked;
  Erg_Verbindungsmittel checked_result;
  ASSERT_EQ(d.fastener_design(0, 0, &checked_result, &checked), 0);
  EXPECT_NEAR(checked.alpha_1, 30.0, 1e-9);
  EXPECT_NEAR(checked.alpha_2, 30.0, 1e-9);

  // A direct design of the same fastener with a record at 30°.
  VM_CALC_PARAM direct;
  ASSERT_EQ(fill_calc_param_inline(&direct, &d, &d.input.vm_raster, 0, 2), 1);
  direct.alpha_1 = direct.alpha_2 = 30.0;
  direct.k_mod_given = d.vm_ergebnisse[0].k_mod;
  direct.compute_k_mod = 0;
  Erg_Verbindungsmittel r{};
  ASSERT_EQ(Design_Fastener(direct, &r), 0);

  EXPECT_NEAR(e.R_k, 2.0 * r.F_Rk, r.F_Rk * 1e-9);
  EXPECT_NEAR(e.R, 2.0 * r.F_Rd, r.F_Rd * 1e-9);
  EXPECT_NEAR(r.F_v_Rk, 5487.895, 5487.895 * 0.005);
  EXPECT_NEAR(e.R_k, 10975.79, 10975.79 * 0.005);
  EXPECT_NEAR(e.R, 6754.33, 6754.33 * 0.005);
}
