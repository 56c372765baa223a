// The design driver end to end. Members C24 (kind 0, grade 5, rho_k = 350),
// service class 1, medium-term load (k_mod = 0.8), EC5 gamma_M of
// connections 1.3 (test annex). Hand values of the 12 mm dowel, f_u = 360,
// t1 = t2 = 80 at 0° (EN 1995-1-1 eq. 8.6, 8.30, 8.32):
// f_h = 25.256 N/mm², M_y = 69070.88 Nmm; tolerance 0.05 N.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "annex_guard.h"
#include "vm_driver.h"

namespace {

VM_CALC_PARAM dowel_record(int method) {
  VM_CALC_PARAM c;
  std::memset(&c, 0, sizeof c);
  c.type = 29;
  c.d = c.d_b = 12;
  c.l = 160;
  c.f_u_k = 360;
  c.bolt_grade = -1;
  c.n_shear = 1;
  c.method = method;
  c.kind_1 = c.kind_2 = 0;
  c.grade_1 = c.grade_2 = 5;
  c.t_1 = c.t_2 = 80;
  c.service_class_1 = c.service_class_2 = 1;
  c.load_duration = 2;
  c.compute_k_mod = 1;
  c.k_mod_given = -1;
  c.gamma_M_1 = c.gamma_M_2 = 1.3;
  c.gamma_M_steel = 1.1;
  c.d_washer = -1;
  c.moisture = 20;
  return c;
}

}  // namespace

TEST(DesignFastener, DowelPerMethod) {
  AnnexGuard annex(1);
  struct Row {
    int method;
    int mode_k, mode_d;
    double gamma_M, F_v_Rk, F_v_Rd;
  } rows[] = {
      // simplified: sqrt(2 M_y f_h d) = 6470.464, gamma_M 1.1: 0.8 · 6470.464/1.1
      {0, 0, 0, 1.1, 6470.464, 0.8 * 6470.464 / 1.1},
      // exact: mode f 7441.033, gamma_M 1.3: 0.8 · 7441.033/1.3
      {1, 6, 0, 1.3, 7441.033, 0.8 * 7441.033 / 1.3},
      // design values: characteristic without 1.05/1.15 (6470.464); design
      // f_h,d = 0.8/1.3 f_h, M_y,d = M_y/1.1: mode f 4839.632
      {2, 6, 6, 1.0, 6470.464, 4839.632},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.method);
    Erg_Verbindungsmittel r;
    std::memset(&r, 0x5A, sizeof r);
    ASSERT_EQ(Design_Fastener(dowel_record(row.method), &r), 0);
    EXPECT_DOUBLE_EQ(r.rho_k_1, 350.0);
    EXPECT_DOUBLE_EQ(r.k_mod_1, 0.8);
    EXPECT_DOUBLE_EQ(r.k_mod_2, 0.8);
    EXPECT_EQ(r.mode_k, row.mode_k);
    if (row.method == 2) EXPECT_EQ(r.mode_d, row.mode_d);
    EXPECT_DOUBLE_EQ(r.gamma_M, row.gamma_M);
    EXPECT_NEAR(r.F_v_Rk, row.F_v_Rk, 0.05);
    EXPECT_NEAR(r.F_v_Rd, row.F_v_Rd, 0.05);
    EXPECT_DOUBLE_EQ(r.F_Rk, r.F_v_Rk);  // no connector part
    EXPECT_DOUBLE_EQ(r.F_Rd, r.F_v_Rd);
    EXPECT_DOUBLE_EQ(r.F_c_Rk, 0.0);
    EXPECT_EQ(r.n_shear_eff, 1);
    EXPECT_DOUBLE_EQ(r.dF_rope, 0.0);
    EXPECT_EQ(r.spacing_status_1, 5);  // dowel rules
    EXPECT_GT(r.K_ser, 0.0);
  }
}

TEST(DesignFastener, ResultsInKilonewtons) {
  AnnexGuard annex(1);
  VM_CALC_PARAM c = dowel_record(1);
  Erg_Verbindungsmittel n{}, k{};
  ASSERT_EQ(Design_Fastener(c, &n), 0);
  c.result_in_kN = 1;
  ASSERT_EQ(Design_Fastener(c, &k), 0);
  EXPECT_NEAR(k.F_v_Rk, 7.441033, 5e-5);
  EXPECT_NEAR(k.F_Rd, 0.8 * 7.441033 / 1.3, 5e-5);
  // Spacings, slip modulus and densities stay in mm, N/mm and kg/m³.
  EXPECT_DOUBLE_EQ(k.K_ser, n.K_ser);
  EXPECT_DOUBLE_EQ(k.a_1[0], n.a_1[0]);
  EXPECT_DOUBLE_EQ(k.rho_k_2, 350.0);
}

TEST(DesignFastener, GivenModificationFactor) {
  AnnexGuard annex(1);
  VM_CALC_PARAM c = dowel_record(1);
  c.compute_k_mod = 0;
  c.k_mod_given = 0.9;
  c.kind_1 = 12;  // steel side plate takes the given value as well
  c.t_1 = 12;
  c.fitted_bolt = 1;
  Erg_Verbindungsmittel r{};
  ASSERT_EQ(Design_Fastener(c, &r), 0);
  EXPECT_DOUBLE_EQ(r.k_mod_1, 0.9);
  EXPECT_DOUBLE_EQ(r.k_mod_2, 0.9);
  // thick plate, eq. (8.10 e): 2.3 sqrt(M_y f_h d) = 10523.210
  EXPECT_EQ(r.mode_k, 15);
  EXPECT_NEAR(r.F_v_Rk, 10523.210, 0.05);
  EXPECT_NEAR(r.F_v_Rd, 0.9 * 10523.210 / 1.3, 0.05);
  // Metal member 1: the computed k_mod of member 2 for both.
  c.compute_k_mod = 1;
  ASSERT_EQ(Design_Fastener(c, &r), 0);
  EXPECT_DOUBLE_EQ(r.k_mod_1, 0.8);
}

TEST(DesignFastener, RefusedInputLeavesTheRecord) {
  AnnexGuard annex(1);
  VM_CALC_PARAM c = dowel_record(1);
  c.kind_1 = c.kind_2 = 12;  // two metal members: code 12
  Erg_Verbindungsmittel r, before;
  std::memset(&r, 0x5A, sizeof r);
  std::memcpy(&before, &r, sizeof r);
  calc_messages.n_codes = 3;
  calc_messages.n_notes = 2;
  EXPECT_EQ(Design_Fastener(c, &r), 12);
  EXPECT_EQ(std::memcmp(&r, &before, sizeof r), 0);
  EXPECT_EQ(calc_messages.n_codes, 3);
  EXPECT_EQ(calc_messages.n_notes, 2);
  Calc_Messages_Clear();
}

TEST(DesignFastener, PenetrationRefusals) {
  AnnexGuard annex(1);
  VM_CALC_PARAM c = dowel_record(0);
  c.type = 0;  // nail d = 4
  c.d = 4;
  c.f_u_k = 600;
  c.t_1 = 30;
  c.t_2 = 60;
  c.l = 40;  // 10 mm into member 2, below 4 d
  c.min_thickness_8_18 = 1;  // least thickness 7 d against splitting
  Erg_Verbindungsmittel r{};
  EXPECT_EQ(Design_Fastener(c, &r), 8);
  // Double shear 30 + 40 + 30: with l = 80 the point reaches 10 mm into the
  // second side member (one effective plane): too short for double shear, 7;
  // with l = 60 it ends in the middle member: 7.
  c.n_shear = 2;
  c.t_2 = 40;
  c.l = 80;
  EXPECT_EQ(Design_Fastener(c, &r), 7);
  c.l = 60;
  EXPECT_EQ(Design_Fastener(c, &r), 7);
  // Long enough (20 mm into the second side member): computed.
  c.l = 90;
  EXPECT_EQ(Design_Fastener(c, &r), 0);
  EXPECT_EQ(r.n_shear_eff, 2);
  Calc_Messages_Clear();
}

TEST(DesignFastener, SpecialNails45And46UseTheExactMethod) {
  AnnexGuard annex(1);
  VM_CALC_PARAM c = dowel_record(0);
  c.type = 46;
  c.d = 4;
  c.l = 80;
  c.f_u_k = 500;
  c.min_thickness_8_18 = 1;
  c.t_1 = 30;
  c.t_2 = 60;
  Erg_Verbindungsmittel r{};
  ASSERT_EQ(Design_Fastener(c, &r), 0);
  // f_h = 0.082 · 350 · 4^-0.3 = 18.9353 (eq. 8.15), M_y = 3500 (d < 4.1),
  // point-side penetration 50 mm: mode f 1.15 sqrt(2 M_y f_h d) = 837.353.
  EXPECT_DOUBLE_EQ(r.f_u_k, 600.0);
  EXPECT_DOUBLE_EQ(r.gamma_M, 1.3);
  EXPECT_EQ(r.mode_k, 6);
  EXPECT_NEAR(r.F_v_Rk - r.dF_rope, 837.353, 0.05);
  Calc_Messages_Clear();
}

TEST(DesignFastener, DesignRopeShareOnlyOnModesThatCarryIt) {
  AnnexGuard annex(1);
  // M12 bolt 4.6 (f_u 400) with a 44 mm washer, not fitted (f_h with d + 1:
  // 24.969 N/mm²), design-value method. Design values: f_h,d = 0.8/1.3 · 24.969,
  // M_y,d = 76745.42/1.1.
  VM_CALC_PARAM c = dowel_record(2);
  c.type = 30;
  c.f_u_k = 400;
  c.d_washer = 44;
  c.rope_effect = 1;
  Erg_Verbindungsmittel r{};
  ASSERT_EQ(Design_Fastener(c, &r), 0);
  ASSERT_GT(r.dF_rope, 0.0);
  // mode f bends the bolt: 5072.352 + k dF/gamma_M (k = 0.8, gamma_M 1.3)
  EXPECT_EQ(r.mode_d, 6);
  EXPECT_NEAR(r.F_v_Rd, 5072.352 + 0.8 * r.dF_rope / 1.3, 0.05);
  EXPECT_NEAR(r.F_v_Rk, 6781.604 + r.dF_rope, 0.05);
  // Member 1 of 10 mm: mode a (embedment only) governs both values; neither
  // gains the rope share: a_k = 24.969 · 10 · 12, a_d = 15.3655 · 10 · 12.
  c.t_1 = 10;
  ASSERT_EQ(Design_Fastener(c, &r), 0);
  ASSERT_GT(r.dF_rope, 0.0);
  EXPECT_EQ(r.mode_k, 1);
  EXPECT_EQ(r.mode_d, 1);
  EXPECT_NEAR(r.F_v_Rk, 2996.280, 0.05);
  EXPECT_NEAR(r.F_v_Rd, 1843.865, 0.05);
}

TEST(DesignFastener, RopeModes) {
  for (int m : {3, 4, 5, 6, 9, 10, 12, 14, 15, 17, 18, 20, 22, 24, 28, 29}) EXPECT_EQ(Mode_Carries_Rope_Effect(m), 1) << m;
  for (int m : {0, 1, 2, 7, 8, 11, 13, 16, 19, 21, 23, 27, 30}) EXPECT_EQ(Mode_Carries_Rope_Effect(m), 0) << m;
}
