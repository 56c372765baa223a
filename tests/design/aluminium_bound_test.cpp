// The hole bearing of an aluminium plate bounds the whole fastener beside it,
// in every method: F_v,Rk = min(F_v,Rk,timber; F_b,Rk / n) and F_v,Rd =
// min(F_v,Rd,timber; F_b,Rk / (n gamma_M2)), F_b,Rk = k1 alpha_b f_u d t
// (EN 1999-1-1, Table 8.5; k1 = 1.66 and alpha_b = 0.40 at the plate's least
// distances e1 = e2 = 1.2 d0, p1 = 2.2 d0, p2 = 2.4 d0, or at the distances
// of the connection's arrangement), a staple with its two holes, n the shear planes
// whose forces the hole carries (2 for a middle plate in two shear planes),
// gamma_M2 = 1.25 (Table 8.1) without k_mod (a resistance of the metal), the
// timber's values with their rope share and after every factor of the
// timber's rules (the raise by 20 %, a staple's crown). Joints worked by hand,
// one or more of each method; random joints in en_comparison_test.cpp.
//
// Before, the simplified and exact methods took F_v,Rd = k_mod F_v,Rk /
// gamma_M after the plate's cap on F_v,Rk (above the plate's design bearing
// where the timber governed F_v,Rk, k_mod on the metal where the plate did),
// the simplified method added the rope share above the cap, the raise by 20 %
// and a staple's crown factor came after it, and a nail, staple or screw
// through an aluminium side plate in the simplified method was not bounded at
// all.
#include <gtest/gtest.h>

#include <cmath>

#include "alguete.h"
#include "annex_guard.h"
#include "design_records.h"
#include "vm_driver.h"

namespace {

constexpr double kGammaM2 = 1.25;  // EN 1999-1-1, Table 8.1 (the annex guard's)

// A fastener in two shear planes through timber side members of t_side
// beside an aluminium middle plate of the alloy and thickness given, the
// force along the grain, k_mod given.
VM_CALC_PARAM middle_plate(int type, double d, double l, int method, int kind, int grade, double t_side, int alloy,
                           double t_plate, double k_mod) {
  VM_CALC_PARAM c = driver_record(type, d, l, method);
  c.n_shear = 2;
  c.kind_1 = kind;
  c.grade_1 = grade;
  c.t_1 = t_side;
  c.kind_2 = MAT_ALU_PLATE;
  c.grade_2 = alloy;
  c.t_2 = t_plate;
  c.insertion_angle = 90;
  c.d_head = 2.2 * d;
  c.l_ef = 0.6 * l;
  c.f_u_k = 600;
  c.compute_k_mod = 0;
  c.k_mod_given = k_mod;
  return c;
}

// The same through an aluminium side plate (member 1) into a timber member 2.
VM_CALC_PARAM side_plate(int type, double d, double l, int method, int alloy, double t_plate, int kind, int grade,
                         double t_timber) {
  VM_CALC_PARAM c = driver_record(type, d, l, method);
  c.kind_1 = MAT_ALU_PLATE;
  c.grade_1 = alloy;
  c.t_1 = t_plate;
  c.kind_2 = kind;
  c.grade_2 = grade;
  c.t_2 = t_timber;
  c.insertion_angle = 90;
  c.d_head = 2.2 * d;
  c.l_ef = 0.6 * l;
  c.f_u_k = 600;
  return c;
}

// The alloys of the cases: 6106 T6 (f_u 250), 6061 T4 < 25 mm (180), 6063
// T6 <= 25 mm (195), 6061 T6/T651 (290), 5005 O/H111 (100) of EN 1999-1-1,
// Table 3.2, each within its thickness range at the plate of its case (the
// cases of 195 N/mm² took 3005 H26, whose range 0 .. 3 mm gives no strength
// at 4.6 mm: refused now; 6063 T6 has the same f_u, every figure stays).
constexpr int k6106T6 = 80, k6061T4 = 64, k6063T6 = 70, k6061T6 = 37, k5005O = 12;

TEST(AluminiumBound, TheAlloysOfTheCases) {
  EXPECT_DOUBLE_EQ(Alu_Grade_fu(k6106T6), 250.0);
  EXPECT_DOUBLE_EQ(Alu_Grade_fu(k6061T4), 180.0);
  EXPECT_DOUBLE_EQ(Alu_Grade_fu(k6063T6), 195.0);
  EXPECT_DOUBLE_EQ(Alu_Grade_t_max(k6063T6), 25.0);
  EXPECT_DOUBLE_EQ(Alu_Grade_fu(k6061T6), 290.0);
  EXPECT_DOUBLE_EQ(Alu_Grade_fu(k5005O), 100.0);
}

// Simplified method, the timber governing F_v,Rk and the plate F_v,Rd. A
// predrilled nail 3.1 x 120 through GL30c 52.9 mm (rho_k 390) / aluminium
// 6106 T6 4.6 mm / GL30c 52.9 mm, k_mod 1.1:
//   f_h,k  = 0.082 (1 - 0.01 d) rho_k = 0.082 · 0.969 · 390 = 30.98862 N/mm² (8.16)
//   M_y,Rk = 0.3 f_u d^2.6 = 0.3 · 600 · 3.1^2.6 = 3410.460 Nmm (8.14)
//   t_req  = 4.6 sqrt(M_y / (d f_h)) = 27.41 mm < t1 = 52.9 mm: k = 1 (NA.8.2.5)
//   F_v,Rk,timber = k 2 sqrt(M_y f_h d) = 1144.770 N, F_v,Rd,timber = 1.1 ·
//          1144.770 / 1.1 = 1144.770 N (gamma_M 1.1 of the simplified method)
//   F_b,Rk = 1.66 · 0.40 · 250 · 3.1 · 4.6 = 2367.160 N; the middle plate's hole
//          bears both shear planes: F_b,Rk / 2 = 1183.580 N, F_b,Rk / (2 ·
//          1.25) = 946.864 N
//   F_v,Rk = min(1144.770; 1183.580) = 1144.770 N (the timber, mode and
//          gamma_M of the simplified method), F_v,Rd = min(1144.770;
//          946.864) = 946.864 N (the plate, mode_d 30).
// Before: F_v,Rd = k_mod F_v,Rk / gamma_M = 1144.770 N (+21 %). Tolerance
// 0.001 N.
TEST(AluminiumBound, SimplifiedMethodTheHoleBoundsTheDesignValue) {
  AnnexGuard annex(1);
  VM_CALC_PARAM c = middle_plate(FT_NAIL, 3.1, 120, 0, MAT_GLULAM_EN, 12, 52.9, k6106T6, 4.6, 1.1);
  c.predrilled = 1;
  Erg_Verbindungsmittel r{};
  ASSERT_EQ(Design_Fastener(c, &r), 0);
  EXPECT_DOUBLE_EQ(r.rho_k_1, 390.0);
  EXPECT_NEAR(r.F_b_Rk, 2367.160, 0.001);
  EXPECT_EQ(r.alu_planes, 2);
  EXPECT_NEAR(r.F_v_Rk, 1144.770, 0.001);
  EXPECT_NEAR(r.F_v_Rk_timber, 1144.770, 0.001);
  EXPECT_NEAR(r.F_v_Rd_timber, 1144.770, 0.001);
  EXPECT_NE(r.mode_k, 30);
  EXPECT_DOUBLE_EQ(r.gamma_M, 1.1);
  EXPECT_NEAR(r.F_v_Rd, 946.864, 0.001);
  EXPECT_EQ(r.mode_d, 30);
  EXPECT_NEAR(r.F_Rd, 946.864, 0.001);
}

// Exact method, the plate governing F_v,Rk and the timber F_v,Rd. A nail 3.1
// x 81.9 (not predrilled) through C16 60 mm (rho_k 310) / aluminium 6061 T4
// 3.6 mm / C16 60 mm: the point 81.9 - 63.6 = 18.3 mm deep in the second side
// member, t1 = min(60; 18.3) = 18.3 mm (8.3.1.1, Figure 8.4); k_mod 0.8:
//   f_h,k  = 0.082 rho_k d^-0.3 = 18.10369 N/mm² (8.15), M_y,Rk = 3410.460 Nmm
//   eq. (8.11): f = f_h t1 d = 1027.022, g = f [sqrt(2 + 4 M_y / (f_h d t1²)) - 1]
//          = 668.604, h = 2.3 sqrt(M_y f_h d) = 1006.233: g, F_v,Rk,timber =
//          668.604 N, F_v,Rd,timber = 0.8 · 668.604 / 1.3 = 411.449 N
//   F_b,Rk = 1.66 · 0.40 · 180 · 3.1 · 3.6 = 1333.843 N: per shear plane
//          666.922 N, design 666.922 / 1.25 = 533.537 N
//   F_v,Rk = min(668.604; 666.922) = 666.922 N (mode 30, gamma_M 1.25),
//          F_v,Rd = min(411.449; 533.537) = 411.449 N (the timber).
// Before: F_v,Rd = 0.8 · 666.922 / 1.25 = 426.830 N, above the timber's own
// design value (+3.7 %). Tolerance 0.001 N.
TEST(AluminiumBound, ExactMethodNeverAboveTheTimbersDesignValue) {
  AnnexGuard annex(1);
  VM_CALC_PARAM c = middle_plate(FT_NAIL, 3.1, 81.9, 1, MAT_SOFTWOOD, 1, 60, k6061T4, 3.6, 0.8);
  Erg_Verbindungsmittel r{};
  ASSERT_EQ(Design_Fastener(c, &r), 0);
  EXPECT_DOUBLE_EQ(r.rho_k_1, 310.0);
  EXPECT_NEAR(r.t_pen, 18.3, 1e-9);
  EXPECT_NEAR(r.F_v_Rk_timber, 668.604, 0.001);
  EXPECT_EQ(r.mode_k_timber, 17);  // mode g
  EXPECT_DOUBLE_EQ(r.gamma_M_timber, 1.3);
  EXPECT_NEAR(r.F_v_Rd_timber, 411.449, 0.001);
  EXPECT_NEAR(r.F_b_Rk, 1333.843, 0.001);
  EXPECT_NEAR(r.F_v_Rk, 666.922, 0.001);
  EXPECT_EQ(r.mode_k, 30);
  EXPECT_DOUBLE_EQ(r.gamma_M, kGammaM2);
  EXPECT_NEAR(r.F_v_Rd, 411.449, 0.001);
  EXPECT_NE(r.mode_d, 30);
}

// Simplified method with the rope effect: the plate bounds the rope share
// too, and the raise by 20 % comes before the bound. A smooth nail 2.8 x 110
// (head 6.2 mm, not predrilled) through C30 49.6 mm (rho_k 380) / aluminium
// 6063 T6 4.6 mm / C30 49.6 mm, k_mod 1.1:
//   f_h,k  = 0.082 · 380 · 2.8^-0.3 = 22.87968 N/mm², M_y,Rk = 0.3 · 600 ·
//          2.8^2.6 = 2617.480 Nmm; t_req = 29.40 mm < 49.6 mm: k = 1
//   lateral part 2 sqrt(M_y f_h d) = 818.985 N
//   F_ax,Rk = min(f_ax d t_pen; f_head d_h²) with f_ax = 20e-6 rho_k² = 2.888,
//          f_head = 70e-6 rho_k² = 10.108 N/mm² (8.25): min(2.888 · 2.8 ·
//          49.6 = 401.085; 10.108 · 6.2² = 388.552) = 388.552 N; the share
//          min(0.15 F_ax,Rk; 15 % of the lateral part) = 58.283 N (8.2.2(2),
//          the annex's 0.15 for round nails)
//   F_v,Rk,timber = 877.267 N = F_v,Rd,timber (1.1 / 1.1)
//   F_b,Rk = 1.66 · 0.40 · 195 · 2.8 · 4.6 = 1667.702 N: per shear plane
//          833.851 N, design 667.081 N
//   F_v,Rk = min(877.267; 833.851) = 833.851 N (mode 30, no rope share
//          left), F_v,Rd = min(877.267; 667.081) = 667.081 N.
// Before: 877.267 N for both (the share added above the cap; +5 % and +32 %).
// Raised by 20 % (9.2.4.2(5)): the timber 1.2 · 818.985 + 58.283 = 1041.064
// N, bounded the same: 833.851 N and 667.081 N (before, the cap of the
// lateral part came first, the raise after it). Tolerance 0.001 N.
TEST(AluminiumBound, SimplifiedMethodTheHoleBoundsTheRopeShareAndTheRaise) {
  AnnexGuard annex(1);
  VM_CALC_PARAM c = middle_plate(FT_NAIL, 2.8, 110, 0, MAT_SOFTWOOD, 7, 49.6, k6063T6, 4.6, 1.1);
  c.d_head = 6.2;
  c.rope_effect = 1;
  Erg_Verbindungsmittel r{};
  ASSERT_EQ(Design_Fastener(c, &r), 0);
  EXPECT_NEAR(r.F_ax_Rk, 388.552, 0.001);
  EXPECT_NEAR(r.dF_rope_timber, 58.283, 0.001);
  EXPECT_NEAR(r.F_v_Rk_timber, 877.267, 0.001);
  EXPECT_NEAR(r.F_v_Rd_timber, 877.267, 0.001);
  EXPECT_NEAR(r.F_b_Rk, 1667.702, 0.001);
  EXPECT_NEAR(r.F_v_Rk, 833.851, 0.001);
  EXPECT_EQ(r.mode_k, 30);
  EXPECT_DOUBLE_EQ(r.dF_rope, 0.0);
  EXPECT_NEAR(r.F_v_Rd, 667.081, 0.001);
  EXPECT_EQ(r.mode_d, 30);
  c.raise_lateral_20 = 1;
  ASSERT_EQ(Design_Fastener(c, &r), 0);
  EXPECT_NEAR(r.F_v_Rk_timber, 1041.064, 0.001);
  EXPECT_NEAR(r.F_v_Rk, 833.851, 0.001);
  EXPECT_NEAR(r.F_v_Rd, 667.081, 0.001);
}

// Design-value method, the plate governing F_v,Rk and the timber F_v,Rd: a
// bolt M12 (f_u 400, hole 13 mm) through an aluminium side plate 6061 T6 of
// 2.8 mm into C24 80 mm (rho_k 350), one shear plane, along the grain, k_mod
// 0.8 (medium term, service class 1), rope effect off:
//   the plate thin (2.8 <= 0.5 · 1.44 · 12 = 8.65 mm, an aluminium plate of
//          t counts as a steel plate of t / 1.44): eq. (8.9) a = 0.4 f_h t2 d,
//          b = c_f sqrt(2 M_y f_h d) with c_f = 1 (design-value method)
//   f_h,k  = 0.082 (1 - 0.01 · 13) 350 = 24.969 N/mm², M_y,Rk = 0.3 · 400 ·
//          12^2.6 = 76745.42 Nmm
//   characteristic: a = 9588.096, b = 6781.604 N: F_v,Rk,timber = 6781.604 N
//   design: f_h,d = 0.8 · 24.969 / 1.3 = 15.3655, M_y,d = M_y,Rk / 1.1:
//          a = 5900.367, b = 5072.352 N: F_v,Rd,timber = 5072.352 N
//   F_b,Rk = 1.66 · 0.40 · 290 · 12 · 2.8 = 6470.016 N (one shear plane),
//          design 5176.013 N
//   F_v,Rk = min(6781.604; 6470.016) = 6470.016 N (mode 30), F_v,Rd =
//          min(5072.352; 5176.013) = 5072.352 N (the timber, mode b).
// Before: F_v,Rd the same (the design-value method compared F_b,Rd). With
// k_mod 1.1 (very short term): F_v,Rd,timber = 5072.352 sqrt(1.1 / 0.8) =
// 5947.79 N (mode b) > 5176.013 N: the
// plate's, whatever k_mod. Tolerance 0.001 N.
TEST(AluminiumBound, DesignValueMethodTheSmallerOfBothInEachValue) {
  AnnexGuard annex(1);
  VM_CALC_PARAM c = side_plate(FT_BOLT, 12, 100, 2, k6061T6, 2.8, MAT_SOFTWOOD, 5, 80);
  c.f_u_k = 400;
  Erg_Verbindungsmittel r{};
  ASSERT_EQ(Design_Fastener(c, &r), 0);
  EXPECT_DOUBLE_EQ(r.k_mod_2, 0.8);
  EXPECT_EQ(r.plate_class, 0);
  EXPECT_NEAR(r.F_v_Rk_timber, 6781.604, 0.001);
  EXPECT_NEAR(r.F_v_Rd_timber, 5072.352, 0.001);
  EXPECT_NEAR(r.F_b_Rk, 6470.016, 0.001);
  EXPECT_EQ(r.alu_planes, 1);
  EXPECT_NEAR(r.F_v_Rk, 6470.016, 0.001);
  EXPECT_EQ(r.mode_k, 30);
  EXPECT_NEAR(r.F_v_Rd, 5072.352, 0.001);
  EXPECT_EQ(r.mode_d, 12);
  c.load_duration = 4;
  ASSERT_EQ(Design_Fastener(c, &r), 0);
  EXPECT_DOUBLE_EQ(r.k_mod_2, 1.1);
  EXPECT_NEAR(r.F_v_Rd_timber, 5072.352 * std::sqrt(1.1 / 0.8), 0.001);
  EXPECT_NEAR(r.F_v_Rd, 5176.013, 0.001);
  EXPECT_EQ(r.mode_d, 30);
}

// Simplified method, a nail through an aluminium side plate: bounded as
// every other road. Nail 4.2 x 60 (not predrilled) through 5005 O 2.0 mm into
// C24 60 mm, k_mod 0.8:
//   the plate thin (2.0 <= 0.5 · 1.44 · 4.2 = 3.03 mm): c_s = 1, t_req = 9 d
//          = 37.8 mm < t_pen = 58 mm: k = 1
//   f_h,k = 0.082 · 350 · 4.2^-0.3 = 18.65981, M_y,Rk = 0.3 · 600 · 4.2^2.6 =
//          7511.396: F_v,Rk,timber = k c_s sqrt(2 M_y f_h d) = 1085.059 N,
//          F_v,Rd,timber = 0.8 · 1085.059 / 1.1 = 789.134 N
//   F_b,Rk = 1.66 · 0.40 · 100 · 4.2 · 2.0 = 557.760 N, design 446.208 N
//   F_v,Rk = 557.760 N (mode 30), F_v,Rd = 446.208 N.
// Before: 1085.059 N and 789.134 N, no bound on this road (+95 %, +77 %).
// A staple 2.0 x 50 (wire 800 N/mm²) through 5005 O 0.6 mm into C24 60 mm,
// its crown at 20° (0.7, 8.4(5)), the plate thin, two legs each a nail of d
// (8.4(5)): F_v,Rk,timber = 0.7 · 2 sqrt(2 · 240 · 2^2.6 · 23.31164 · 2) =
// 0.7 · 2 · 368.350 = 515.690 N (f_h = 0.082 · 350 · 2^-0.3; it took one leg,
// 257.845 N), F_b,Rk = 1.66 · 0.40 · 100 · 2 · 0.6 = 79.680 N a hole; the
// staple stands with its two legs in two holes (8.4(5): two nails of the
// leg's diameter): F_v,Rk = min(515.690; 2 · 79.680) = 159.360 N, F_v,Rd =
// min(0.8 · 515.690 / 1.1; 159.360 / 1.25) = 127.488 N, the bound after the
// crown's factor (first: 257.845 N, no bound; then one hole, 79.680 N).
// Tolerance 0.001 N.
TEST(AluminiumBound, SimplifiedMethodThroughASidePlateIsBoundToo) {
  AnnexGuard annex(1);
  VM_CALC_PARAM c = side_plate(FT_NAIL, 4.2, 60, 0, k5005O, 2.0, MAT_SOFTWOOD, 5, 60);
  Erg_Verbindungsmittel r{};
  ASSERT_EQ(Design_Fastener(c, &r), 0);
  EXPECT_NEAR(r.F_v_Rk_timber, 1085.059, 0.001);
  EXPECT_NEAR(r.F_v_Rd_timber, 789.134, 0.001);
  EXPECT_NEAR(r.F_b_Rk, 557.760, 0.001);
  EXPECT_NEAR(r.F_v_Rk, 557.760, 0.001);
  EXPECT_NEAR(r.F_v_Rd, 446.208, 0.001);
  EXPECT_EQ(r.mode_k, 30);
  EXPECT_EQ(r.mode_d, 30);
  VM_CALC_PARAM s = side_plate(FT_STAPLE, 2.0, 50, 0, k5005O, 0.6, MAT_SOFTWOOD, 5, 60);
  s.f_u_k = 800;
  s.theta_1 = s.theta_2 = 20;
  ASSERT_EQ(Design_Fastener(s, &r), 0);
  EXPECT_NEAR(r.F_v_Rk_timber, 515.690, 0.001);
  EXPECT_NEAR(r.F_b_Rk, 79.680, 0.001);
  EXPECT_EQ(r.alu_holes, 2);
  EXPECT_NEAR(r.F_b_Rk_share, 159.360, 0.001);
  EXPECT_NEAR(r.F_v_Rk, 159.360, 0.001);
  EXPECT_NEAR(r.F_v_Rd, 127.488, 0.001);
}

// alpha_b is at most f_ub / f_u (EN 1999-1-1, Table 8.5): a wood screw d 6
// of a typed f_u,k of 100 N/mm² through 6061 T6 (f_u 290) 3 mm into C24 60
// mm: alpha_b = min(0.40; 100 / 290) = 0.34483, F_b,Rk = 1.66 · 0.34483 · 290
// · 6 · 3 = 1.66 · 100 · 18 = 2988.0 N (before, alpha_b 0.40: 3466.08 N).
// With f_u,k 400 N/mm²: alpha_b = min(0.40; 400 / 290) = 0.40, F_b,Rk =
// 1.66 · 0.40 · 290 · 18 = 3466.08 N as before. Tolerance 1e-9 relative.
TEST(AluminiumBound, AWeakFastenersSteelLowersAlphaB) {
  AnnexGuard annex(1);
  VM_CALC_PARAM c = side_plate(2, 6.0, 80, 0, k6061T6, 3.0, MAT_SOFTWOOD, 5, 60);
  c.f_u_k = 100;
  Erg_Verbindungsmittel r{};
  ASSERT_EQ(Design_Fastener(c, &r), 0);
  EXPECT_NEAR(r.alu_alpha_b, 100.0 / 290.0, 1e-12);
  EXPECT_NEAR(r.F_b_Rk, 2988.0, 2988.0 * 1e-9);
  c.f_u_k = 400;
  ASSERT_EQ(Design_Fastener(c, &r), 0);
  EXPECT_DOUBLE_EQ(r.alu_alpha_b, 0.4);
  EXPECT_NEAR(r.F_b_Rk, 3466.08, 3466.08 * 1e-9);
}

// A staple beside an aluminium middle plate, simplified method: its two
// legs stand in two holes and count as two nails in the timber (EN 1995-1-1,
// 8.4(5)). Staple 2.0 x 70 (wire 800 N/mm², crown along the grain: 0.7)
// through C24 40 mm / 5005 O 3.0 mm / C24 40 mm, k_mod 0.8:
//   the timber: 0.7 · 2 legs · 2 sqrt(M_y f_h d) = 0.7 · 2 · 2 sqrt(1455.088
//          · 23.31164 · 2) = 729.296 N (M_y = 240 d^2.6 (8.29), f_h = 0.082
//          rho_k d^-0.3 (8.15)), design 0.8 · 729.296 / 1.1 = 530.397 N
//   F_b,Rk = 1.66 · 0.40 · 100 · 2.0 · 3.0 = 398.400 N a hole; the middle
//          plate bears both shear planes, the staple two holes: 2 · 398.4 / 2
//          = 398.400 N, design 318.720 N per shear plane
//   F_v,Rk = min(729.296; 398.400) = 398.400 N, F_v,Rd = min(530.397;
//          318.720) = 318.720 N: the plate's. Before, one hole and one leg:
//          398.4 / 2 = 199.200 N, F_v,Rd 159.360 N (the timber 364.648 N).
//          Tolerance 0.001 N.
TEST(AluminiumBound, AStaplesTwoLegsStandInTwoHoles) {
  AnnexGuard annex(1);
  VM_CALC_PARAM c = middle_plate(FT_STAPLE, 2.0, 70, 0, MAT_SOFTWOOD, 5, 40, k5005O, 3.0, 0.8);
  c.f_u_k = 800;
  Erg_Verbindungsmittel r{};
  ASSERT_EQ(Design_Fastener(c, &r), 0);
  EXPECT_NEAR(r.F_v_Rk_timber, 729.296, 0.001);
  EXPECT_NEAR(r.F_v_Rd_timber, 530.397, 0.001);
  EXPECT_NEAR(r.F_b_Rk, 398.400, 0.001);
  EXPECT_EQ(r.alu_holes, 2);
  EXPECT_EQ(r.alu_planes, 2);
  EXPECT_NEAR(r.F_b_Rk_share, 398.400, 0.001);
  EXPECT_NEAR(r.F_b_Rd_share, 318.720, 0.001);
  EXPECT_NEAR(r.F_v_Rk, 398.400, 0.001);
  EXPECT_NEAR(r.F_v_Rd, 318.720, 0.001);
  EXPECT_EQ(r.mode_k, 30);
  EXPECT_EQ(r.mode_d, 30);
}

// In the connection the bound takes the distances of the arrangement, the
// bearing check's (the least place of the arrangement: e1 = e2 the smallest
// distance of a hole to the plate's edge, p1 and p2 the smaller spacings of
// both directions), EN 1999-1-1, Table 8.5: k1 = min(2.8 e2/d0 - 1.7; 1.4
// p2/d0 - 1.7; 2.5), alpha_b = min(e1/(3 d0); p1/(3 d0) - 0.25; f_ub/f_u;
// 1.0), F_b,Rk = k1 alpha_b d f_u t, d0 = d + 1 mm. One joint of each method,
// the cases above in an arrangement (tolerance 0.001 N):
//   simplified, the nail 3.1 beside 6106 T6 4.6 mm, e1 = e2 = 10, p1 = 15,
//     p2 = 12 mm, d0 = 4.1 mm: k1 = min(5.129; 2.39756; 2.5) = 2.39756,
//     alpha_b = min(0.81301; 0.96951; 2.4; 1) = 0.81301, F_b,Rk = 2.39756 ·
//     0.81301 · 3.1 · 250 · 4.6 = 6949.028 N: per shear plane 3474.514 N,
//     design 2779.611 N, both above the timber's 1144.770 N, which now
//     governs F_v,Rd too (at the least distances the plate's 946.864 N).
//   exact, the nail 3.1 x 81.9 beside 6061 T4 3.6 mm, a tight arrangement
//     e1 = e2 = 5, p1 = 10, p2 = 8 mm: k1 = min(1.71463; 1.03171; 2.5) =
//     1.03171, alpha_b = min(0.40650; 0.56301; 3.33; 1) = 0.40650, F_b,Rk =
//     842.477 N: F_v,Rk = min(668.604; 421.239) = 421.239 N, F_v,Rd =
//     min(411.449; 336.991) = 336.991 N, both the plate's (mode 30).
//   design values, the bolt M12 through 6061 T6 2.8 mm, one row along the
//     force (p1 without a neighbour), e1 = e2 = 30, p2 = 40 mm, d0 = 13 mm:
//     k1 = min(2.5; 2.5; 2.5) = 2.5 (2.8 · 30/13 and 1.4 · 40/13 above 4.2),
//     alpha_b = min(0.76923; -; 1.379; 1) = 0.76923, F_b,Rk = 18738.462 N,
//     design 14990.769 N: the timber's 6781.604 N and 5072.352 N govern (at
//     the least distances F_v,Rk was the plate's 6470.016 N).
TEST(AluminiumBound, TheArrangementsDistancesGiveTheHoleItsBearing) {
  AnnexGuard annex(1);
  const auto arranged = [](VM_CALC_PARAM c, double e, double p1, double p2) {
    c.plate_distances = {1, e, e, p1, p2};
    return c;
  };
  VM_CALC_PARAM simplified = middle_plate(FT_NAIL, 3.1, 120, 0, MAT_GLULAM_EN, 12, 52.9, k6106T6, 4.6, 1.1);
  simplified.predrilled = 1;
  Erg_Verbindungsmittel r{};
  ASSERT_EQ(Design_Fastener(arranged(simplified, 10, 15, 12), &r), 0);
  EXPECT_NEAR(r.alu_k1, 2.397561, 1e-6);
  EXPECT_NEAR(r.alu_alpha_b, 0.813008, 1e-6);
  EXPECT_DOUBLE_EQ(r.alu_d0, 4.1);
  EXPECT_NEAR(r.F_b_Rk, 6949.028, 0.001);
  EXPECT_NEAR(r.F_b_Rk_share, 3474.514, 0.001);
  EXPECT_NEAR(r.F_b_Rd_share, 2779.611, 0.001);
  EXPECT_NEAR(r.F_v_Rk, 1144.770, 0.001);
  EXPECT_NEAR(r.F_v_Rd, 1144.770, 0.001);
  EXPECT_NE(r.mode_d, 30);

  VM_CALC_PARAM exact = middle_plate(FT_NAIL, 3.1, 81.9, 1, MAT_SOFTWOOD, 1, 60, k6061T4, 3.6, 0.8);
  ASSERT_EQ(Design_Fastener(arranged(exact, 5, 10, 8), &r), 0);
  EXPECT_NEAR(r.alu_k1, 1.031707, 1e-6);
  EXPECT_NEAR(r.alu_alpha_b, 0.406504, 1e-6);
  EXPECT_NEAR(r.F_b_Rk, 842.477, 0.001);
  EXPECT_NEAR(r.F_v_Rk_timber, 668.604, 0.001);
  EXPECT_NEAR(r.F_v_Rk, 421.239, 0.001);
  EXPECT_NEAR(r.F_v_Rd, 336.991, 0.001);
  EXPECT_EQ(r.mode_k, 30);
  EXPECT_EQ(r.mode_d, 30);

  VM_CALC_PARAM design = side_plate(FT_BOLT, 12, 100, 2, k6061T6, 2.8, MAT_SOFTWOOD, 5, 80);
  design.f_u_k = 400;
  ASSERT_EQ(Design_Fastener(arranged(design, 30, HUGE_VAL, 40), &r), 0);
  EXPECT_DOUBLE_EQ(r.alu_d0, 13.0);
  EXPECT_DOUBLE_EQ(r.alu_k1, 2.5);
  EXPECT_NEAR(r.alu_alpha_b, 30.0 / 39.0, 1e-12);
  EXPECT_NEAR(r.F_b_Rk, 18738.462, 0.001);
  EXPECT_NEAR(r.F_v_Rk, 6781.604, 0.001);
  EXPECT_NEAR(r.F_v_Rd, 5072.352, 0.001);
  EXPECT_NE(r.mode_k, 30);
  EXPECT_EQ(r.mode_d, 12);
  // The road of the connection check gives the same to the bit.
  FASTENER_GROUP_DESIGN group;
  Erg_Verbindungsmittel load{};
  const VM_CALC_PARAM c = arranged(exact, 5, 10, 8);
  ASSERT_EQ(Design_Fastener_Group(c, &group), 0);
  ASSERT_EQ(Design_Fastener_Load(&group, c.alpha_1, c.alpha_2, c.k_mod_given, c.compute_k_mod, &load), 0);
  ASSERT_EQ(Design_Fastener(c, &r), 0);
  EXPECT_EQ(load.F_b_Rk, r.F_b_Rk);
  EXPECT_EQ(load.F_v_Rk, r.F_v_Rk);
  EXPECT_EQ(load.F_v_Rd, r.F_v_Rd);
}

// A hole that bears nothing at the arrangement's distances is refused, never
// designed as 0: e2 = 0.5 d0 gives k1 = 2.8 · 0.5 - 1.7 = -0.3 (code 177);
// e2 = 0.65 d0 gives k1 = 0.12 > 0 and is designed.
TEST(AluminiumBound, AHoleThatBearsNothingIsRefused) {
  AnnexGuard annex(1);
  VM_CALC_PARAM c = middle_plate(FT_NAIL, 3.1, 120, 0, MAT_GLULAM_EN, 12, 52.9, k6106T6, 4.6, 1.1);
  c.predrilled = 1;
  c.plate_distances = {1, 0.5 * 4.1, 0.5 * 4.1, 20.0, 20.0};
  Erg_Verbindungsmittel r{};
  EXPECT_EQ(Design_Fastener(c, &r), 177);
  c.plate_distances.e1 = c.plate_distances.e2 = 0.65 * 4.1;
  ASSERT_EQ(Design_Fastener(c, &r), 0);
  EXPECT_NEAR(r.alu_k1, 2.8 * 0.65 - 1.7, 1e-12);
  EXPECT_GT(r.F_v_Rd, 0.0);
}

// A joint without an aluminium plate keeps its figures and states them as
// the timber's (the dowel d 12 through C24 80 / 80 mm of driver_test.cpp,
// exact method: mode f 7441.033 N, 0.8 · 7441.033 / 1.3).
TEST(AluminiumBound, WithoutAnAluminiumPlateTheTimbersValuesStand) {
  AnnexGuard annex(1);
  VM_CALC_PARAM c = driver_record(FT_DOWEL, 12, 160, 1);
  c.f_u_k = 360;
  c.t_1 = c.t_2 = 80;
  c.moisture = 20;
  Erg_Verbindungsmittel r{};
  ASSERT_EQ(Design_Fastener(c, &r), 0);
  EXPECT_NEAR(r.F_v_Rk, 7441.033, 0.001);
  EXPECT_NEAR(r.F_v_Rd, 0.8 * 7441.033 / 1.3, 0.001);
  EXPECT_EQ(r.F_v_Rk_timber, r.F_v_Rk);
  EXPECT_EQ(r.F_v_Rd_timber, r.F_v_Rd);
  EXPECT_EQ(r.mode_k_timber, r.mode_k);
  EXPECT_EQ(r.alu_planes, 0);
  EXPECT_EQ(r.F_b_Rk, 0.0);
}

}  // namespace
