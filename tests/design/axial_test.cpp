// Axial capacity F_ax,Rk by family and the rope-effect share, computed by
// hand from EN 1995-1-1 8.3.2, 8.4, 8.5.2, 8.7.2 (eq. 8.38 to 8.40), the
// annex parameters and the screw approvals. Members C24 (rho_k 350 kg/m³,
// f_c,90,k 2.5 N/mm²) unless stated. Tolerances 0.01 N unless stated.
#include <gtest/gtest.h>

#include <cmath>

#include "annex_guard.h"
#include "vm_axial.h"
#include "vm_embedment.h"
#include "vm_records.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kFk46 = 23;  // bolt strength class 4.6, f_u,b = 400 N/mm²

VM_CALC_PARAM record(int type, double d, double t1 = 40, double t2 = 60) {
  VM_CALC_PARAM p{};
  p.type = type;
  p.d = d;
  p.t_1 = t1;
  p.t_2 = t2;
  p.kind_1 = p.kind_2 = 0;
  p.grade_1 = p.grade_2 = 5;  // C24
  p.n_shear = 1;
  p.insertion_angle = 90;
  p.moisture = 12;
  p.gamma_M_1 = p.gamma_M_2 = 1.3;
  p.d_washer = -1;
  p.f_u_k = 600;
  return p;
}

Erg_Verbindungsmittel fresh() {
  Erg_Verbindungsmittel r{};
  r.rho_k_1 = r.rho_k_2 = 350;
  r.k_mod_1 = r.k_mod_2 = 0.8;
  return r;
}

double axial(const VM_CALC_PARAM& p, double t_pen, Erg_Verbindungsmittel* r, double f_c90 = 2.5) {
  return static_cast<double>(Axial_Capacity(p, t_pen, f_c90, r));
}

class Axial : public ::testing::Test {
 protected:
  void SetUp() override { Calc_Messages_Clear(); }
  AnnexGuard annex{1};
};

}  // namespace

TEST_F(Axial, NailAtThreePenetrations) {
  // d = 4, head 9: f_ax = 20e-6 · 350² = 2.45, f_head = 70e-6 · 350² = 8.575.
  // t_pen 60: F_point = 2.45 · 4 · 60 = 588, F_head = 8.575 · 81 = 694.575.
  // t_pen 40 = 10 d: both times 40/16 - 2 = 0.5: 196 and 347.29.
  // t_pen 30 < 8 d: refused with 149.
  VM_CALC_PARAM p = record(0, 4);
  p.d_head = 9;
  Erg_Verbindungsmittel r = fresh();
  EXPECT_NEAR(axial(p, 60, &r), 588.0, 1e-9);
  EXPECT_NEAR(r.F_ax_point, 588.0, 1e-9);
  EXPECT_NEAR(r.F_head_side, 694.575, 1e-9);
  EXPECT_NEAR(r.f_ax_k, 2.45, 1e-12);
  EXPECT_NEAR(r.f_head_k, 8.575, 1e-12);
  EXPECT_NEAR(r.f_head_k_copy, 8.575, 1e-12);
  EXPECT_NEAR(r.f_ax_nail, 2.45, 1e-12);
  EXPECT_NEAR(r.F_ax_Rk, 588.0, 1e-9);
  EXPECT_NEAR(r.F_ax_min, 588.0, 1e-9);
  // sqrt(0.8 · 0.8) · 588 / 1.3 = 361.846 N.
  EXPECT_NEAR(r.F_ax_Rd, 361.846, 1e-3);
  EXPECT_EQ(r.axial_unit, 1.0);
  EXPECT_EQ(r.group_factor, 1.0);
  EXPECT_EQ(r.rho_k_1, 350.0);

  r = fresh();
  EXPECT_NEAR(axial(p, 40, &r), 196.0, 1e-9);
  EXPECT_NEAR(r.F_head_side, 347.2875, 1e-9);

  r = fresh();
  r.F_ax_Rk = -5;
  EXPECT_EQ(axial(p, 30, &r), 0.0);
  EXPECT_EQ(r.embed_status, 149);
  EXPECT_EQ(r.F_ax_Rk, -5.0);  // a refusal leaves the fields as they were

  // Predrilled plain nails carry no axial load under the annex.
  p.predrilled = 1;
  r = fresh();
  EXPECT_EQ(axial(p, 60, &r), 0.0);
  EXPECT_EQ(r.embed_status, 148);
}

TEST_F(Axial, SpecialNails) {
  // Type 24 (load class 3, head class C), d = 4, head 9, l_ef 60:
  // f_ax = 50e-6 · 350² = 6.125, F_point = 6.125 · 60 · 4 = 1470;
  // f_head = 100e-6 · 350² = 12.25, F_head = 12.25 · 81 = 992.25.
  VM_CALC_PARAM p = record(24, 4);
  p.d_head = 9;
  p.l_ef = 60;
  Erg_Verbindungsmittel r = fresh();
  EXPECT_NEAR(axial(p, 60, &r), 992.25, 1e-9);
  EXPECT_NEAR(r.F_ax_point, 1470.0, 1e-9);
  // Penetration 20 mm = 5 d: note 150, l = 20 < 8 d: 6.125 · 20 · 4 ·
  // (0.5 · 5 - 3 < 0 -> 0) = 0.
  r = fresh();
  EXPECT_EQ(axial(p, 20, &r), 0.0);
  EXPECT_EQ(r.embed_status, 150);
  // l = 28 = 7 d: factor 0.5 · 7 - 3 = 0.5: 6.125 · 28 · 4 · 0.5 = 343.
  r = fresh();
  EXPECT_NEAR(axial(p, 28, &r), 343.0, 1e-9);
  // Under a 10 mm OSB member the head side is 400 N.
  p.kind_1 = 4;
  p.grade_1 = 1;
  p.t_1 = 10;
  r = fresh();
  EXPECT_NEAR(axial(p, 60, &r), 400.0, 1e-9);
  EXPECT_NEAR(r.f_head_k, 400.0 / 81, 1e-12);
  // 15 mm OSB: f_head = 8, 8 · 81 = 648.
  p.t_1 = 15;
  r = fresh();
  EXPECT_NEAR(axial(p, 60, &r), 648.0, 1e-9);
}

TEST_F(Axial, Staples) {
  // d = 1.8, crown width 11, t_pen 40: l = min(40, 20 d = 36).
  // Crown angles 0° (below 30°: x 0.7): f_ax = 2.45,
  // F_point = 0.7 · 2 · 2.45 · 1.8 · 36 = 222.264; F_head = 0.7 · 8.575 · 11 · 1.8 = 118.85.
  // Resin coated with both angles 45°: f_ax = 40e-6 · 350² = 4.9,
  // F_point = 2 · 4.9 · 1.8 · 36 = 635.04; F_head = 169.785.
  VM_CALC_PARAM p = record(1, 1.8, 20, 40);
  p.d_head = 11;
  p.resin_coated = 1;
  p.l_ef = 50;
  Erg_Verbindungsmittel r = fresh();
  EXPECT_NEAR(axial(p, 40, &r), 118.8495, 1e-9);
  EXPECT_NEAR(r.F_ax_point, 222.264, 1e-9);
  p.theta_1 = p.theta_2 = 45;
  r = fresh();
  EXPECT_NEAR(axial(p, 40, &r), 169.785, 1e-9);
  EXPECT_NEAR(r.F_ax_point, 635.04, 1e-9);
  // Moist timber: a note, the value stands (withdrawal 2/3 without resin).
  p.resin_coated = 0;
  p.moisture = 25;
  r = fresh();
  EXPECT_NEAR(axial(p, 40, &r), 169.785, 1e-9);
  EXPECT_NEAR(r.F_ax_point, 2 * 2.45 * 2 / 3.0 * 1.8 * 36, 1e-9);
  EXPECT_EQ(r.embed_status, 1009);
  // Penetration below 12 d is refused.
  r = fresh();
  EXPECT_EQ(axial(p, 20, &r), 0.0);
  EXPECT_EQ(r.embed_status, 151);
  // Without the national rules staples have no axial capacity.
  AnnexGuard off(0);
  r = fresh();
  EXPECT_EQ(axial(p, 40, &r), 0.0);
}

TEST_F(Axial, WoodScrews) {
  // Type 2, d 6, d1 4, head 12, l_ef 60, t_pen 60: eq. (8.40):
  // f_ax = 0.52 · 6^-0.5 · 60^-0.1 · 350^0.8 = 15.2886; k_d = 6/8 = 0.75;
  // F_point = 15.2886 · 6 · 60 · 0.75 = 4127.92 N (eq. 8.38 at 90°);
  // head 7.35 · 144 = 1058.4 N.
  VM_CALC_PARAM p = record(2, 6);
  p.d1 = 4;
  p.d_head = 12;
  p.l_ef = 60;
  Erg_Verbindungsmittel r = fresh();
  EXPECT_NEAR(axial(p, 60, &r), 1058.4, 1e-9);
  EXPECT_NEAR(r.F_ax_point, 4127.915, 1e-2);
  EXPECT_NEAR(r.f_ax_k, 15.28858, 1e-4);
  EXPECT_NEAR(r.k_d, 0.75, 1e-12);
  // At 45° the thread length stays 60 (min(60, 60/sin 45)), divided by
  // 1.2 cos² + sin² = 1.1: 3752.65 N.
  p.insertion_angle = 45;
  r = fresh();
  axial(p, 60, &r);
  EXPECT_NEAR(r.F_ax_point, 3752.650, 1e-2);
  // A 24 mm washer: bearing 3 · 2.5 · pi/4 (24² - 7²) = 3104.29 N governs.
  p.insertion_angle = 90;
  p.d_washer = 24;
  r = fresh();
  EXPECT_NEAR(axial(p, 60, &r), 3104.286, 1e-2);
  // Penetration below 6 d is refused.
  r = fresh();
  EXPECT_EQ(axial(p, 30, &r), 0.0);
  EXPECT_EQ(r.embed_status, 152);
}

TEST_F(Axial, SpaxScrews) {
  // Type 11, d 6, d1 4, head 12, t_1 40, l_ef 60, t_pen 60:
  // head 15 · 144 · (350/350)^0.8 · 1.3 (t_1 >= 3 · 12) = 2808 N;
  // point 12 · 6 · 60 = 4320 N; steel 11000 N.
  VM_CALC_PARAM p = record(11, 6);
  p.d1 = 4;
  p.d_head = 12;
  p.l_ef = 60;
  Erg_Verbindungsmittel r = fresh();
  EXPECT_NEAR(axial(p, 60, &r), 2808.0, 1e-9);
  EXPECT_NEAR(r.F_ax_point, 4320.0, 1e-9);
  EXPECT_EQ(r.steel_governs, 0);
  p.t_1 = 35.9;  // below 3 D: k_h = 1, 2160 N
  r = fresh();
  EXPECT_NEAR(axial(p, 60, &r), 2160.0, 1e-9);

  // d 3, d1 2, head 6, 20 mm washer, l_ef = t_pen = 80: point 14 · 3 · 80 =
  // 3360 N above the steel 2800 N (stainless 2100 N); F_ax,Rd = 0.8 · 2800.
  p = record(11, 3, 80, 100);
  p.d1 = 2;
  p.d_head = 6;
  p.d_washer = 20;
  p.l_ef = 80;
  r = fresh();
  EXPECT_NEAR(axial(p, 80, &r), 2800.0, 1e-9);
  EXPECT_EQ(r.steel_governs, 1);
  EXPECT_NEAR(r.F_ax_Rd, 2240.0, 1e-9);
  p.stainless = 1;
  r = fresh();
  EXPECT_NEAR(axial(p, 80, &r), 2100.0, 1e-9);

  // Refusals: insertion angle 20° (1013), 10° in timber (1014), member 2
  // thinner than 1.2 d (147), OSB member 1 of 7 mm (145).
  struct Refusal {
    double angle, t1, t2;
    int kind1, code;
  };
  const Refusal refusals[] = {{20, 40, 60, 0, 1013}, {10, 40, 60, 0, 1014}, {90, 40, 3, 0, 147},
                              {90, 7, 60, 4, 145},   {90, 5, 60, 6, 144},   {90, 3, 60, 0, 146}};
  for (const Refusal& c : refusals) {
    VM_CALC_PARAM q = record(11, 3, c.t1, c.t2);
    q.kind_1 = c.kind1;
    q.insertion_angle = c.angle;
    r = fresh();
    EXPECT_EQ(axial(q, 60, &r), 0.0);
    EXPECT_EQ(r.embed_status, c.code);
  }
}

TEST_F(Axial, AssyScrews) {
  // Type 14, d 8, l_ef 80, l 120, t_1 40, t_pen 60 at 30°:
  // k_ax = 0.3 + 0.7 · 30/45 = 0.76667; l_point = min(80, 60/0.5) = 80;
  // F_point = 0.76667 · 11 · 8 · 80 = 5397.33 N; steel 22000 N.
  VM_CALC_PARAM p = record(14, 8, 40, 80);
  p.d1 = 5;
  p.d_head = 14.5;
  p.l = 120;
  p.l_ef = 80;
  p.insertion_angle = 30;
  Erg_Verbindungsmittel r = fresh();
  axial(p, 60, &r);
  EXPECT_NEAR(r.F_ax_point, 5397.333, 1e-3);
  // Head 13 · 14.5² = 2733.25 N; thread in member 1 (40 + 80 - 120)/0.5 = 0.
  EXPECT_NEAR(r.F_ax_Rk, 2733.25, 1e-9);
  EXPECT_NEAR(r.f_ax_b_k, 11.0, 1e-12);
  EXPECT_NEAR(r.F_ax_b_Rk, 11.0 * 8 * 80, 1e-9);
  p.insertion_angle = 29;
  r = fresh();
  EXPECT_EQ(axial(p, 60, &r), 0.0);
  EXPECT_EQ(r.embed_status, 1015);
}

TEST_F(Axial, BoltsAndPlateFasteners) {
  // Bolt d 12 with a 44 mm washer: 3 · 2.5 · pi/4 (44² - 13²) = 10408.49 N
  // (8.5.2(2)); steel 0.9 · 400 · 84.3 = 30348 N (EN 1993-1-8 Table 3.4).
  VM_CALC_PARAM p = record(30, 12, 60, 60);
  p.d_washer = 44;
  p.bolt_grade = kFk46;
  Erg_Verbindungsmittel r = fresh();
  EXPECT_NEAR(axial(p, 60, &r), 10408.489, 1e-3);
  // Beside a 10 mm steel plate in double shear: D = min(12 · 10, 4 · 12) = 48,
  // 3 · 2.5 · pi/4 (48² - 13²) = 12576.19 N.
  p.kind_1 = 12;
  p.grade_1 = 0;
  p.t_1 = 10;
  p.n_shear = 2;
  r = fresh();
  EXPECT_NEAR(axial(p, 60, &r), 12576.188, 1e-3);
  // The steel governs a small bolt: d 6, washer 60: bearing
  // 3 · 2.5 · pi/4 (3600 - 49) = 20915 N > F_t,Rk = k2 f_u,b A_s
  // = 0.9 · 400 · 20.1 = 7236 N (EN 1993-1-8 Table 3.4, A_s of M6 by
  // ISO 898-1), the same whether the tensile strength comes from the grade
  // (4.6) or is typed in (grade < 0).
  p = record(30, 6, 60, 60);
  p.d_washer = 60;
  p.bolt_grade = kFk46;
  r = fresh();
  EXPECT_NEAR(axial(p, 60, &r), 7236.0, 1e-6);
  p.bolt_grade = -1;
  p.f_u_k = 400;
  r = fresh();
  EXPECT_NEAR(axial(p, 60, &r), 7236.0, 1e-6);

  // Type 45 through a steel plate, d 4, l_ef 40, t_pen 40, rho 350:
  // f_ax = min((350/320)² (10.92 - 0.0632 - 3.872), 0.0175 · 350 · 1.15)
  //      = min(8.3555, 7.04375) = 7.04375; F = 7.04375 · 4 · 40 = 1127.0 N.
  p = record(45, 4, 3, 60);
  p.kind_1 = 12;
  p.grade_1 = 0;
  p.l_ef = 40;
  r = fresh();
  EXPECT_NEAR(axial(p, 40, &r), 1127.0, 1e-9);
  // Type 46 d 4: f_ax 13.8; without a metal member 1 nothing.
  p.type = 46;
  r = fresh();
  EXPECT_NEAR(axial(p, 40, &r), 13.8 * 4 * 40, 1e-9);
  p.kind_1 = 0;
  p.grade_1 = 5;
  r = fresh();
  EXPECT_EQ(axial(p, 40, &r), 0.0);
  // Dowels carry nothing axially.
  r = fresh();
  EXPECT_EQ(axial(record(29, 12), 60, &r), 0.0);
}

// A washer no wider than the bolt's hole bears on nothing: no washer (d_washer
// -1), a bolt M16 or the M16 of a toothed plate C10 gave "F_head,k = 3 · 2.5
// · pi/4 ((-1)² - 17²) = -1696.46 N" (8.5.2(2) with a negative area),
// which the resistance mode printed. Each value is 0 now; with a washer of
// 58 mm: 3 · 2.5 · pi/4 (58² - 17²) = 18113.0 N (the bolt of the connector;
// f_c,90,k 2.5). A bolt's area beside a thin plate (D = min(12 · 1.2, 4 ·
// 24) = 14.4 < 25) neither. Tolerance 0.01 N.
TEST_F(Axial, AWasherNoWiderThanTheHoleBearsOnNothing) {
  struct Case {
    int type;
    double washer, F;
  } cases[] = {{30, -1, 0.0}, {30, 10, 0.0}, {28, -1, 0.0}, {28, 58, 3 * 2.5 * kPi / 4 * (58 * 58 - 17 * 17)}};
  for (const Case& k : cases) {
    VM_CALC_PARAM p = record(k.type, k.type == 28 ? 50 : 16, 60, 60);
    p.bolt_d = 16;
    p.d_washer = k.washer;
    p.bolt_grade = kFk46;
    Erg_Verbindungsmittel r = fresh();
    EXPECT_NEAR(axial(p, 60, &r), k.F, 0.01) << k.type << " " << k.washer;
    EXPECT_NEAR(r.F_head_side, k.F, 0.01) << k.type << " " << k.washer;
    EXPECT_NEAR(r.F_ax_point, k.F, 0.01) << k.type << " " << k.washer;
  }
  VM_CALC_PARAM p = record(30, 24, 1.2, 60);
  p.kind_1 = 12;
  p.grade_1 = 0;
  p.d_washer = -1;
  p.bolt_grade = kFk46;
  Erg_Verbindungsmittel r = fresh();
  EXPECT_EQ(axial(p, 60, &r), 0.0);
  EXPECT_GE(r.F_head_side, 0.0);
}

TEST_F(Axial, CheckApplies) {
  struct Case {
    int type, resin, predrilled, kind1, kind2, applies;
  };
  // clang-format off
  const Case cases[] = {
      {0, 0, 0, 0, 0, 1},   {0, 0, 1, 0, 0, 0},    {0, 0, 0, 14, 0, 0},  {0, 0, 0, 12, 0, 1},
      {0, 0, 0, 4, 0, 1},   {1, 0, 0, 0, 0, 0},    {1, 1, 0, 0, 0, 1},   {2, 0, 1, 0, 0, 1},
      {30, 0, 0, 0, 0, 1},  {29, 0, 0, 0, 0, 0},   {25, 0, 0, 0, 0, 0},  {26, 0, 0, 0, 0, 1},
      {2, 0, 0, 10, 12, 0}, {2, 0, 0, 12, 11, 0},  {2, 0, 0, 5, 0, 0},   {24, 0, 0, 0, 0, 1},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type * 1000 + c.kind1);
    EXPECT_EQ(Axial_Check_Applies(c.type, c.resin, c.predrilled, 0, c.kind1, c.kind2), c.applies);
  }
  AnnexGuard off(0);
  EXPECT_EQ(Axial_Check_Applies(0, 0, 0, 0, 14, 0), 1);
}

TEST_F(Axial, RopeEffectShare) {
  // Each family: the share rule min(share · X, F_ax/4) with X = F_ax, and
  // the limit of EN 1995-1-1 8.2.2(2) by the lateral part F_v_Rk already in
  // the record (0 = not yet known: no limit).
  VM_CALC_PARAM nail = record(0, 4);
  nail.d_head = 9;  // F_ax 588
  VM_CALC_PARAM screw = record(2, 6);
  screw.d1 = 4;
  screw.d_head = 12;
  screw.l_ef = 60;  // F_ax 1058.4
  VM_CALC_PARAM special = record(24, 4);
  special.d_head = 9;
  special.l_ef = 60;  // F_ax 992.25
  VM_CALC_PARAM staple = record(1, 1.8, 20, 40);
  staple.d_head = 11;
  staple.resin_coated = 1;
  staple.theta_1 = staple.theta_2 = 45;
  staple.l_ef = 50;  // t_pen 40: F_ax 169.785
  VM_CALC_PARAM bolt = record(30, 12, 60, 60);
  bolt.d_washer = 44;
  bolt.bolt_grade = kFk46;  // F_ax 10408.49
  VM_CALC_PARAM t45 = record(45, 4, 3, 60);
  t45.kind_1 = 12;
  t45.grade_1 = 0;
  t45.l_ef = 40;  // F_ax 1127.0
  VM_CALC_PARAM t46 = t45;
  t46.type = 46;  // F_ax 13.8 · 160 = 2208

  struct Case {
    const char* name;
    const VM_CALC_PARAM* p;
    double t_pen, F_ax, F_v, dF;
  };
  const Case cases[] = {
      // Round nail: 0.15 · 588 = 88.2 < 588/4; EN: min(147, 0.15 · 1001.13 = 150.17): the rule gives less, stands.
      {"nail", &nail, 60, 588.0, 1001.1316, 88.2},
      {"nail first call", &nail, 60, 588.0, 0.0, 88.2},
      // A weak lateral part (400 N): EN allows 0.15 · 400 = 60.
      {"nail weak", &nail, 60, 588.0, 400.0, 60.0},
      // Wood screw: F_ax/4 = 264.6 (100 % of the lateral part 1128.45 is more).
      {"wood screw", &screw, 60, 1058.4, 1128.447, 264.6},
      // Special nail: min(0.5 · 992.25, 248.06) = 248.06; lateral 400 N: 200.
      {"special nail", &special, 60, 992.25, 0.0, 248.0625},
      {"special nail weak", &special, 60, 992.25, 400.0, 200.0},
      // Staple: 0.15 · 169.785 = 25.468.
      {"staple", &staple, 40, 169.785, 619.14, 25.46775},
      // Bolt with a large washer: the rule gives 10408.49/4 = 2602.12; the
      // Johansen part of mode (c) for t1 = t2 = 60 mm, M12 4.6 in C24 is
      // 7532.19 N (f_h = 25.256, eq. 8.6(c)): EN allows 25 % = 1883.05.
      {"bolt first call", &bolt, 60, 10408.489, 0.0, 2602.122},
      {"bolt", &bolt, 60, 10408.489, 7532.192, 1883.048},
      // Type 45: 0.6 F_ax; type 46: F_ax/4 (0.4 F_ax is more).
      {"45", &t45, 40, 1127.0, 0.0, 676.2},
      {"46", &t46, 40, 2208.0, 0.0, 552.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Erg_Verbindungsmittel r = fresh();
    r.F_v_Rk = c.F_v;
    const double dF = static_cast<double>(Rope_Effect_Share(*c.p, c.F_ax, c.t_pen, 2.5, &r));
    EXPECT_NEAR(r.F_ax_Rk, c.F_ax, 1e-3);
    EXPECT_NEAR(dF, c.dF, 1e-3);
    EXPECT_NEAR(r.dF_rope, c.dF, 1e-3);
  }
  // A round nail d 3 (head 7.5) in D30 (530 kg/m³, counted as 500): F_ax =
  // min(5.0 · 3 · 60, 17.5 · 7.5²) = 900 N; the simplified lateral part is
  // sqrt(2 · 3131.755 · 31.2574 · 3) = 766.38 N. The share rule gives
  // 0.15 · 900 = 135 N, EN 8.2.2(2) min(225, 0.15 · 766.38) = 114.96 N.
  VM_CALC_PARAM hard = record(0, 3);
  hard.kind_1 = hard.kind_2 = 1;
  hard.grade_1 = hard.grade_2 = 2;
  hard.d_head = 7.5;
  Erg_Verbindungsmittel h = fresh();
  h.rho_k_2 = 530;
  h.F_v_Rk = 766.3836;
  EXPECT_NEAR(static_cast<double>(Rope_Effect_Share(hard, 900, 60, 5.3, &h)), 114.9575, 1e-3);
  EXPECT_NEAR(h.F_ax_Rk, 900.0, 1e-9);

  // A dowel has no rope effect and stores nothing.
  Erg_Verbindungsmittel r = fresh();
  r.dF_rope = -1;
  EXPECT_EQ(Rope_Effect_Share(record(29, 12), 1000, 60, 2.5, &r), 0.0L);
  EXPECT_EQ(r.dF_rope, -1.0);
}

// Rope share of an M12 4.6 bolt whose washer carries more than the bolt:
// washer 80 mm, 3 · 2.5 · pi/4 (80² - 13²) = 36703.6 N (8.5.2(2)); the bolt
// F_t,Rk = k2 f_u,b A_s = 0.9 · 400 · 84.3 = 30348 N (EN 1993-1-8 Table 3.4,
// A_s of M12 by ISO 898-1) governs, and the share min(0.25 X, F_ax/4) with
// X = F_ax is 7587 N (tolerance 1e-3 N). On the gross area, 0.8 · 400 ·
// pi · 12²/4 = 36191.1 N gave 9047.8 N, 19 % more. A threaded rod takes the
// same area.
TEST_F(Axial, BoltTensileCapacityOnTheStressArea) {
  VM_CALC_PARAM p = record(30, 12, 60, 60);
  p.d_washer = 80;
  p.bolt_grade = kFk46;
  Erg_Verbindungsmittel r = fresh();
  EXPECT_NEAR(axial(p, 60, &r), 30348.0, 1e-3);
  r = fresh();
  EXPECT_NEAR(static_cast<double>(Rope_Effect_Share(p, 30348.0, 60, 2.5, &r)), 7587.0, 1e-3);
  p.threaded_rod = 1;
  r = fresh();
  EXPECT_NEAR(axial(p, 60, &r), 30348.0, 1e-3);
  // Between two sizes the smaller one's area: M16 157, d 17 also 157 mm².
  EXPECT_DOUBLE_EQ(Bolt_Stress_Area(16), 157.0);
  EXPECT_DOUBLE_EQ(Bolt_Stress_Area(17), 157.0);
  EXPECT_DOUBLE_EQ(Bolt_Stress_Area(24), 353.0);
}

TEST_F(Axial, AxialDesign) {
  // Nail d 4, l 100, head 9, t1 40, t2 60 in C24 with k_mod 0.8 given:
  // t_pen 60, F_ax,Rk 588 N, F_ax,Rd 361.846 N; in kN 0.588.
  VM_CALC_PARAM p = record(0, 4);
  p.l = 100;
  p.l_ef = 100;
  p.d_head = 9;
  p.k_mod_given = 0.8;
  p.result_in_kN = 1;
  Erg_Verbindungsmittel r{};
  calc_messages.n_codes = 3;
  EXPECT_EQ(Axial_Design(p, &r), 0);
  EXPECT_NEAR(r.F_ax_Rk, 0.588, 1e-12);
  EXPECT_NEAR(r.F_ax_Rd, 0.361846, 1e-6);
  EXPECT_NEAR(r.t_pen, 60.0, 1e-12);
  EXPECT_EQ(r.n_shear_eff, 1);
  EXPECT_NEAR(r.t1_req, 36.6979, 1e-4);
  EXPECT_EQ(r.rho_k_1, 350.0);
  EXPECT_EQ(r.k_mod_1, 0.8);
  // The counts were cleared before the penetration codes: 86 only (60 >= 8 d),
  // twice in the one penetration call (its required thickness asks the
  // classification again); a second call on a length cut to the members
  // decided the point's member once more and added 86 twice.
  EXPECT_EQ(calc_messages.n_codes, 2);
  // A bolt takes t_2 and min(f_c90) of both members (2.5 N/mm² for C24).
  VM_CALC_PARAM b = record(30, 12, 60, 60);
  b.d_washer = 44;
  b.bolt_grade = kFk46;
  b.k_mod_given = 0.8;
  r = Erg_Verbindungsmittel{};
  Axial_Design(b, &r);
  EXPECT_NEAR(r.F_ax_Rk, 10408.489, 1e-3);
}
