// The design driver end to end. Members C24 (kind 0, grade 5, rho_k = 350),
// service class 1, medium-term load (k_mod = 0.8), EC5 gamma_M of
// connections 1.3 (test annex). Hand values of the 12 mm dowel, f_u = 360,
// t1 = t2 = 80 at 0° (EN 1995-1-1 eq. 8.6, 8.30, 8.32):
// f_h = 25.256 N/mm², M_y = 69070.88 Nmm; tolerance 0.05 N.
#include <gtest/gtest.h>

#include "design_records.h"

#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "annex_guard.h"
#include "build_paths.h"
#include "catalogue.h"
#include "reduvorore.h"
#include "vm_driver.h"

namespace {

VM_CALC_PARAM dowel_record(int method) {
  VM_CALC_PARAM c = driver_record(29, 12, 160, method);
  c.f_u_k = 360;
  c.t_1 = c.t_2 = 80;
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
    if (row.method == 2) {
      EXPECT_EQ(r.mode_d, row.mode_d);
    }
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
  // thick plate, eq. (8.10 d): 2.3 sqrt(M_y f_h d) = 10523.210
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
  c.l = 40;                  // 10 mm into member 2, below 4 d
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
  // Between two timber members the approved nails, made to be driven through
  // a metal side plate, are refused (the fastener tree greys them there).
  EXPECT_EQ(Design_Fastener(c, &r), 176);
  // Through a steel side plate of 2 mm, which the approval of the nails
  // takes as a thick plate: f_h = 0.082 · 350 · 4^-0.3 = 18.9349 (eq. 8.15),
  // M_y = 3500 (d < 4.1), the point passes the 60 mm member: eq. (8.10)
  // min(f_h t2 d = 4544.4, f_h t2 d (sqrt(2 + 4 M_y/(f_h d t2²)) - 1) =
  // 1964.3, 2.3 sqrt(M_y f_h d) = 1184.197). Tolerance 0.05 N.
  c.kind_1 = 12;
  c.grade_1 = 0;
  c.t_1 = 2;
  ASSERT_EQ(Design_Fastener(c, &r), 0);
  EXPECT_DOUBLE_EQ(r.f_u_k, 600.0);
  EXPECT_DOUBLE_EQ(r.gamma_M, 1.3);
  EXPECT_NEAR(r.F_v_Rk - r.dF_rope, 1184.197, 0.05);
  Calc_Messages_Clear();
}

// A nail through a steel middle plate is designed with its own steel,
// whatever steel grade its record still holds: the fastener dialog shows a
// nail no grade, and one left from a bolt or a dowel chosen before gave the
// nail the grade's f_u (FK 3.6: 300 N/mm², 1247.8 N, -29 %; FK 8.8: 800
// N/mm², 2037.7 N, +15 %). Nail 4.2 x 130, not predrilled, C24 (rho_k 350)
// of 60 mm either side of an S235 plate of 5 mm (the point 65 mm deep, so
// t1 = 60 mm), two shear planes, exact method, no rope effect:
//   f_h,k  = 0.082 · 350 · 4.2^-0.3 = 18.6598 N/mm²        (eq. 8.15)
//   M_y,Rk = 0.3 · 600 · 4.2^2.6    = 7511.396 Nmm          (eq. 8.14)
//   eq. (8.11), per shear plane: f f_h t1 d = 4702.271, g f_h t1 d
//   [sqrt(2 + 4 M_y/(f_h d t1²)) - 1] = 2122.494, h 2.3 sqrt(M_y f_h d) =
//   1764.682 N, governing h. Tolerance 0.01 Nmm and 0.05 N.
TEST(DesignFastener, NailThroughAMiddlePlateTakesItsOwnSteelWhateverGradeTheRecordHolds) {
  AnnexGuard annex(1);
  VM_CALC_PARAM c = driver_record(0, 4.2, 130, 1);
  c.f_u_k = 600;  // the record's steel of a nail (the connection model's 600)
  c.n_shear = 2;
  c.t_1 = 60;
  c.kind_2 = 12;
  c.grade_2 = 0;
  c.t_2 = 5;
  for (int grade : {-1, 0, 22, 23, 27, 29, 31}) {
    SCOPED_TRACE(grade);
    c.bolt_grade = grade;
    Erg_Verbindungsmittel r{};
    ASSERT_EQ(Design_Fastener(c, &r), 0);
    EXPECT_DOUBLE_EQ(r.f_u_k, 600.0);
    EXPECT_NEAR(r.M_y_Rk, 7511.396, 0.01);
    EXPECT_NEAR(r.F_v_Rk, 1764.682, 0.05);
  }
  Calc_Messages_Clear();
}

// M12 bolt 4.6 (f_u 400) with a 44 mm washer, not fitted (f_h with d + 1:
// 0.082 · 0.87 · 350 = 24.969 N/mm²), design-value method, C24 80/80 at 0°,
// k_mod 0.8. F_ax,Rk = 3 f_c,90 pi/4 (44² - 13²) = 10408.489 (washer bearing,
// f_c,90 2.5; the steel's 0.9 · 400 · 84.3 = 30348 lies above), share
// F_ax,Rk/4 = 2602.122, at most 25 % of a mode's Johansen part (8.2.2(2)).
// Characteristic (no 1.05/1.15): f = sqrt(2 M_y f_h d) = 6781.604 + 1695.401 =
// 8477.005 (d, e 8922.212 + 2230.553). Design: f_h,d = 0.8/1.3 · 24.969,
// M_y,d = 76745.42/1.1, f = 5072.352 + min(0.8 · 2602.122/1.3 = 1601.306,
// 1268.088) = 6340.440. Member 1 of 10 mm: mode a (no rope share) governs
// both: 24.969 · 10 · 12 = 2996.280, 15.3655 · 10 · 12 = 1843.865. Tolerance
// 0.05 N.
TEST(DesignFastener, DesignRopeShareOnlyOnModesThatCarryIt) {
  AnnexGuard annex(1);
  VM_CALC_PARAM c = dowel_record(2);
  c.type = 30;
  c.f_u_k = 400;
  c.d_washer = 44;
  c.rope_effect = 1;
  Erg_Verbindungsmittel r{};
  ASSERT_EQ(Design_Fastener(c, &r), 0);
  EXPECT_NEAR(r.F_ax_Rk, 10408.489, 0.01);
  EXPECT_EQ(r.mode_k, 6);
  EXPECT_EQ(r.mode_d, 6);
  EXPECT_NEAR(r.F_v_Rk, 8477.005, 0.05);
  EXPECT_NEAR(r.dF_rope, 1695.401, 0.05);
  EXPECT_NEAR(r.F_v_Rd, 6340.440, 0.05);
  EXPECT_NEAR(r.dF_rope_d, 1268.088, 0.05);
  c.t_1 = 10;
  ASSERT_EQ(Design_Fastener(c, &r), 0);
  EXPECT_EQ(r.mode_k, 1);
  EXPECT_EQ(r.mode_d, 1);
  EXPECT_NEAR(r.F_v_Rk, 2996.280, 0.05);
  EXPECT_NEAR(r.F_v_Rd, 1843.865, 0.05);
  EXPECT_DOUBLE_EQ(r.dF_rope, 0.0);
  EXPECT_DOUBLE_EQ(r.dF_rope_d, 0.0);
}

TEST(DesignFastener, RopeModes) {
  for (int m : {3, 4, 5, 6, 9, 10, 12, 14, 15, 17, 18, 20, 22, 24, 28, 29})
    EXPECT_EQ(Mode_Carries_Rope_Effect(m), 1) << m;
  for (int m : {0, 1, 2, 7, 8, 11, 13, 16, 19, 21, 23, 27, 30}) EXPECT_EQ(Mode_Carries_Rope_Effect(m), 0) << m;
}

TEST(DesignFastener, AluminiumSidePlateHoleBearingGoverns) {
  AnnexGuard annex(1);
  annex.ec9().gamma_m1 = 1.1;
  annex.ec9().gamma_m2 = 1.15;  // bearing takes gamma_M2, EN 1999-1-1 Table 8.1
  // M12 bolt, f_u 400, not fitted, through a 2 mm plate of 6061 T6 (grade 37,
  // f_u = 290): d0 = 13, alpha_b = min(2.2/3 - 1/4, 1.2/3) = 0.4,
  // k1 = min(1.4 · 2.4 - 1.7, 2.5) = 1.66 (EN 1999-1-1 Table 8.5 at the least
  // distances); F_b,Rk = 1.66 · 0.4 · 290 · 12 · 2 = 4621.44 below the thin
  // plate mode b 1.15 sqrt(2 M_y f_h d) = 7798.845 (f_h with d + 1).
  VM_CALC_PARAM c = dowel_record(1);
  c.type = 30;
  c.f_u_k = 400;
  c.kind_1 = 16;
  c.grade_1 = 37;
  c.t_1 = 2;
  Erg_Verbindungsmittel r{};
  ASSERT_EQ(Design_Fastener(c, &r), 0);
  EXPECT_DOUBLE_EQ(r.alu_f_u, 290.0);
  EXPECT_NEAR(r.F_b_Rk, 4621.44, 0.01);
  EXPECT_EQ(r.mode_k, 30);
  EXPECT_DOUBLE_EQ(r.gamma_M, 1.15);
  EXPECT_NEAR(r.F_v_Rk, 4621.44, 0.01);
  // F_v,Rd = min(k_mod F_v,Rk,timber / gamma_M; F_b,Rk / gamma_M2) = min(0.8 ·
  // 7798.845 / 1.3; 4621.44 / 1.15) = min(4799.29; 4018.64): the plate's,
  // without k_mod (a resistance of the metal, EN 1999-1-1, Table 8.5). Before,
  // k_mod 0.8 lowered it to 3214.91.
  EXPECT_NEAR(r.F_v_Rd, 4621.44 / 1.15, 0.01);
  EXPECT_NEAR(r.F_v_Rk_timber, 7798.845, 0.01);
  // A very short load (k_mod 1.1 of the timber) does not raise the metal's
  // bearing resistance either: F_b,Rd = F_b,Rk / gamma_M2.
  c.load_duration = 4;
  ASSERT_EQ(Design_Fastener(c, &r), 0);
  EXPECT_EQ(r.mode_k, 30);
  EXPECT_NEAR(r.F_v_Rd, 4621.44 / 1.15, 0.01);
  c.load_duration = 2;
  // A 6 mm plate bears 13864.32: the timber modes govern.
  c.t_1 = 6;
  ASSERT_EQ(Design_Fastener(c, &r), 0);
  EXPECT_NE(r.mode_k, 30);
  EXPECT_NEAR(r.F_b_Rk, 13864.32, 0.01);
}

TEST(DesignFastener, RingConnectorA1FromTheCatalogue) {
  AnnexGuard annex(1);
  Reset_Fastener_Catalogues();
  Set_CurOb_Privat_Datapath((std::string(ZQ_DIST_DIR) + "/zq-bramid/data/").c_str());
  ASSERT_EQ(Read_ec5_ringduebel_a1(), 1);
  // Row 0: d_c = 65, h_e = 15. EN eq. (8.61): min(35 · 65^1.5, 31.5 · 65 · 15)
  // = 18341.636; member 1 of 40 mm against 3 h_e = 45: k1 = 0.8889 (eq. 8.62);
  // k3 = 350/350 (eq. 8.65); 0°: k_alpha = 1. F = 16303.677.
  VM_CALC_PARAM c = dowel_record(1);
  c.type = 25;
  c.row = 0;
  c.d = 65;
  c.bolt_d = c.d_b = 12;
  c.t_1 = 40;
  Erg_Verbindungsmittel r{};
  ASSERT_EQ(Design_Fastener(c, &r), 0);
  EXPECT_NEAR(r.F_c_Rk, 16303.677, 0.05);
  EXPECT_NEAR(r.k1, 0.888889, 1e-6);
  EXPECT_DOUBLE_EQ(r.F_v_Rk, 0.0);  // no bolt part for A1
  EXPECT_DOUBLE_EQ(r.gamma_M_conn, 1.3);
  EXPECT_NEAR(r.F_c_Rd, 0.8 * 16303.677 / 1.3, 0.05);
  EXPECT_DOUBLE_EQ(r.F_Rk, r.F_v_Rk + r.F_c_Rk);
  EXPECT_DOUBLE_EQ(r.F_Rd, r.F_v_Rd + r.F_c_Rd);
  EXPECT_EQ(r.n_shear_eff, 1);
  // Member 2 at 90°: k_alpha = 1/(1.3 + 0.065) (eq. 8.66) with the angle whose
  // factor is the smaller.
  c.alpha_2 = 90;
  ASSERT_EQ(Design_Fastener(c, &r), 0);
  EXPECT_NEAR(r.F_c_Rk, 16303.677 / 1.365, 0.05);
  Reset_Fastener_Catalogues();
}

TEST(DesignFastener, StaplesTwoLegsLeastStrengthAndFlatCrown) {
  AnnexGuard annex(1);
  // Staple d = 1.5, l = 50 through 24 mm into 40 mm (point 26 mm deep), exact
  // method. f_h = 0.082 · 350 · 1.5^-0.3 = 25.07 (eq. 8.15); f_u at least 800:
  // M_y = 0.3 · 800 · 1.5^2.6; mode f 1.15 sqrt(2 M_y f_h d) = 263.518 per leg.
  VM_CALC_PARAM c = dowel_record(1);
  c.type = 1;
  c.d = 1.5;
  c.l = 50;
  c.f_u_k = 600;
  c.t_1 = 24;
  c.t_2 = 40;
  c.theta_1 = c.theta_2 = 45;
  c.min_thickness_8_18 = 1;
  Erg_Verbindungsmittel r{};
  ASSERT_EQ(Design_Fastener(c, &r), 0);
  EXPECT_DOUBLE_EQ(r.f_u_k, 800.0);
  EXPECT_EQ(r.mode_k, 6);
  EXPECT_NEAR(r.F_v_Rk, 2 * 263.518, 0.05);
  // 900 N/mm² stays: 279.503 per leg.
  c.f_u_k = 900;
  ASSERT_EQ(Design_Fastener(c, &r), 0);
  EXPECT_NEAR(r.F_v_Rk, 2 * 279.503, 0.05);
  // Crown at less than 30° to the grain in one member: 70 %.
  c.theta_1 = 20;
  c.theta_2 = 40;
  ASSERT_EQ(Design_Fastener(c, &r), 0);
  EXPECT_NEAR(r.F_v_Rk, 0.7 * 2 * 279.503, 0.05);
  EXPECT_NEAR(r.F_v_Rd, 0.8 * 0.7 * 2 * 279.503 / 1.3, 0.05);
  Calc_Messages_Clear();
}

TEST(DesignFastener, ToothedPlateC10WithItsBolt) {
  AnnexGuard annex(1);
  Reset_Fastener_Catalogues();
  Set_CurOb_Privat_Datapath((std::string(ZQ_DIST_DIR) + "/zq-bramid/data/").c_str());
  ASSERT_EQ(Read_ec5_schduebel_c10(), 1);
  // Row 0: d_c = 50, h_e = 12, M12 bolt (f_u 400, hole d + 1).
  // Connector, eq. (8.72): 25 d_c^1.5 = 8838.835 (k1 = 1: 40 >= 3 h_e, 80 >= 5 h_e;
  // k3 = 1). Bolt, t1 = 40, t2 = 80: f_h = 24.969, M_y = 76745.42,
  // mode d 6012.455 (eq. 8.6 d with 1.05).
  VM_CALC_PARAM c = dowel_record(1);
  c.type = 28;
  c.row = 0;
  c.d = 50;
  c.bolt_d = c.d_b = 12;
  c.f_u_k = 400;
  c.t_1 = 40;
  Erg_Verbindungsmittel r{};
  ASSERT_EQ(Design_Fastener(c, &r), 0);
  EXPECT_EQ(r.mode_k, 4);
  EXPECT_NEAR(r.F_v_Rk, 6012.455, 0.05);
  EXPECT_NEAR(r.F_c_Rk, 8838.835, 0.05);
  EXPECT_NEAR(r.F_Rk, 6012.455 + 8838.835, 0.1);
  EXPECT_NEAR(r.F_v_Rd, 0.8 * 6012.455 / 1.3, 0.05);
  EXPECT_NEAR(r.F_c_Rd, 0.8 * 8838.835 / 1.3, 0.05);
  EXPECT_NEAR(r.F_Rd, r.F_v_Rd + r.F_c_Rd, 1e-9);
  // a3,t,min = max(7 · 12, 80, 1.5 · 50) = 84, k2 = 84/100 (eq. 8.74).
  EXPECT_DOUBLE_EQ(r.a3t_min, 84.0);
  EXPECT_DOUBLE_EQ(r.k2, 0.84);
  EXPECT_EQ(r.n_shear_eff, 1);
  Reset_Fastener_Catalogues();
}

// Rings, shear plates and toothed plates take gamma_M of connections (EN
// 1995-1-1, 2.4.1, Table 2.3: 1.3), as every fastener does, whatever the
// members' own factors: glulam GL24h (rho_k 385) members of 40 and 80 mm,
// service class 1, medium term (k_mod 0.8). Under the German annex every
// factor is 1.3; with the EN values of Table 2.3 glulam takes 1.25, which
// the connectors took (ring: member 1's, toothed plate: the larger of both).
// - ring A1 row 0 (d_c 65, h_e 15): min(35 · 65^1.5, 31.5 · 65 · 15) =
//   18341.636 (8.61), k1 = 40/45 = 0.888889 (8.62), k3 = 385/350 = 1.1
//   (8.64): F_c,Rk = 17934.044 N, F_c,Rd = 0.8 · 17934.044/1.3 = 11036.335 N
//   (with 1.25: 11477.788);
// - C10 row 0 (d_c 50, h_e 12): 25 · 50^1.5 = 8838.835 (8.72), k1 = 1 (40 >=
//   3 h_e, 80 >= 5 h_e), k3 = min(1.5; 1.1) = 1.1: F_c,Rk = 9722.718 N,
//   F_c,Rd = 0.8 · 9722.718/1.3 = 5983.211 N (with 1.25: 6222.540).
// Tolerance 0.05 N.
TEST(DesignFastener, ConnectorsTakeTheFactorOfConnections) {
  Reset_Fastener_Catalogues();
  Set_CurOb_Privat_Datapath((std::string(ZQ_DIST_DIR) + "/zq-bramid/data/").c_str());
  ASSERT_EQ(Read_ec5_ringduebel_a1(), 1);
  ASSERT_EQ(Read_ec5_schduebel_c10(), 1);
  for (const int national : {1, 0}) {
    AnnexGuard annex(national);
    annex.ec5().gamma_m_glulam = national ? 1.3 : 1.25;
    struct Case {
      int type;
      double d_c, F_c_Rk, F_c_Rd;
    } cases[] = {{25, 65, 17934.044, 11036.335}, {28, 50, 9722.718, 5983.211}};
    for (const Case& k : cases) {
      VM_CALC_PARAM c = dowel_record(1);
      c.type = k.type;
      c.row = 0;
      c.d = k.d_c;
      c.bolt_d = c.d_b = 12;
      c.f_u_k = 400;
      c.kind_1 = c.kind_2 = 2;
      c.grade_1 = c.grade_2 = 2;
      c.t_1 = 40;
      c.gamma_M_1 = c.gamma_M_2 = national ? 1.3 : 1.25;
      Erg_Verbindungsmittel r{};
      ASSERT_EQ(Design_Fastener(c, &r), 0) << k.type;
      EXPECT_DOUBLE_EQ(r.gamma_M_conn, 1.3) << k.type << " " << national;
      EXPECT_NEAR(r.F_c_Rk, k.F_c_Rk, 0.05) << k.type;
      EXPECT_NEAR(r.F_c_Rd, k.F_c_Rd, 0.05) << k.type << " " << national;
    }
  }
  Reset_Fastener_Catalogues();
}

// Each member's minimum spacings by its own material: a steel plate those of
// EN 1993-1-8, Table 3.3 (dowel d 12 in a hole drilled to d: d0 = 12, p =
// 2.4 d0 = 28.8, e = 1.2 d0 = 14.4; in the default hole d0 = 13: 31.2 and
// 15.6), the C24 member beside it those of EN 1995-1-1, Table
// 8.5 at alpha 0 (a1 = (3 + 2) d = 60, a2 = 3 d = 36, a3,t = max(7 d, 80) =
// 84). The plate as the middle member (member 2) once took the timber rules.
// Tolerance 1e-9 mm.
TEST(DesignFastener, EachMemberTakesTheSpacingRulesOfItsOwnMaterial) {
  AnnexGuard annex(1);
  const double plate[6] = {28.8, 28.8, 14.4, 14.4, 14.4, 14.4};
  const double timber[3] = {60.0, 36.0, 84.0};
  for (const bool plate_first : {true, false}) {
    VM_CALC_PARAM c = side_plate_record(12, 8, 80, 1, 1);
    if (!plate_first) {
      std::swap(c.kind_1, c.kind_2);
      std::swap(c.grade_1, c.grade_2);
      std::swap(c.t_1, c.t_2);
    }
    Erg_Verbindungsmittel by_default{};
    Design_Fastener(c, &by_default);
    EXPECT_NEAR((plate_first ? by_default.a_1 : by_default.a_2)[0], 31.2, 1e-9);
    EXPECT_NEAR((plate_first ? by_default.a_1 : by_default.a_2)[2], 15.6, 1e-9);
    c.plate_hole = PLATE_HOLE_TIGHT;
    Erg_Verbindungsmittel r{};
    Design_Fastener(c, &r);
    const double* p = plate_first ? r.a_1 : r.a_2;
    const double* t = plate_first ? r.a_2 : r.a_1;
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(p[i], plate[i], 1e-9) << "plate " << i << " first " << plate_first;
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(t[i], timber[i], 1e-9) << "timber " << i << " first " << plate_first;
    EXPECT_EQ(plate_first ? r.spacing_status_2 : r.spacing_status_1, 5);  // Table 8.5
  }
}
