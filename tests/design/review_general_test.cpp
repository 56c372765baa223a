// Review cases of the general fastener values and the design driver,
// computed by hand from EN 1995-1-1 (7.1, Table 7.1, 8.2.2(2), 8.3.1.1(8),
// 8.5.1.1(4), 8.5.2, Tables 8.2 and 8.4, 2.4.1, 2.3.2.1(4)) with the annex
// values of the test block (gamma_M of connections 1.3, simplified method
// 1.1). C24 rho_k 350, GL24h rho_k 385; k_mod of solid timber and glulam:
// service class 1 medium-term 0.8, service class 2 short-term 0.9.
#include <gtest/gtest.h>

#include "design_records.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "annex_guard.h"
#include "catalogue.h"
#include "reduvorore.h"
#include "test_support.h"
#include "vm_axial.h"
#include "vm_driver.h"
#include "vm_embedment.h"
#include "vm_nef.h"
#include "vm_records.h"
#include "vm_spacing.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRad = 0.017453292519943295;

VM_CALC_PARAM base_record(int type, double d, double l, int method) { return driver_record(type, d, l, method); }

}  // namespace

// Table 7.1 with the mean densities rho_m of the members (EN 338:2016 C24
// 420, EN 14080:2013 GL24h 420) and the geometric mean of two members,
// 7.1(2), doubled beside steel (7.1(3)).
TEST(ReviewSlip, DowelBetweenTwoGradesAndNailBesideSteel) {
  // Dowel d 16, C24 / GL24h: sqrt(420 · 420)^1.5 · 16/23 = 5987.783 N/mm
  // (with 1.2 rho_k, (1.2 sqrt(350 · 385))^1.5 · 16/23 = 6431.475 was 7 % stiffer).
  EXPECT_NEAR(Slip_Modulus(slip_record(29, 1, 16, 0, 5, 50, 2, 2, 100)), 5987.783, 0.01);
  // Nail d 4 not predrilled beside a steel plate on C24:
  // 2 · 420^1.5 · 4^0.8/30 = 1739.525 N/mm.
  EXPECT_NEAR(Slip_Modulus(slip_record(0, 0, 4, 12, 0, 3, 0, 5, 60)), 1739.525, 0.01);
  // Staple d 1.53, C24/C24: 420^1.5 · 1.53^0.8/80 = 151.195 N/mm per staple
  // (Table 7.1; twice that would overrate the joint's stiffness).
  EXPECT_NEAR(Slip_Modulus(slip_record(1, 0, 1.53, 0, 5, 20, 0, 5, 60)), 151.195, 0.01);
}

// Effective number in a row, eq. (8.17) and (8.34) with the linear
// interpolation to n at 90°.
TEST(ReviewEffectiveNumber, NailsAndDowels) {
  AnnexGuard annex(1);
  // Nails d 4 not predrilled, a1 = 48 mm = 12 d: k_ef = 0.85 + 0.15 · 2/4 = 0.925;
  // 6^0.925 = 5.245536 (tolerance 1e-6).
  EXPECT_NEAR(Effective_Number_Nails(4, 0, 6, 48, 0), 5.245536, 1e-6);
  // Dowels d 16, n 4, a1 = 112 = 7 d, 30°: n0 = 4^0.9 (112/208)^0.25 = 2.982927;
  // (2.982927 · 60 + 4 · 30)/90 = 3.321952.
  EXPECT_NEAR(Effective_Number_Dowels(16, 4, 112, 30), 3.321952, 1e-6);
}

// Table 8.2, nail d 6 without predrilling in timber of 420 < rho_k <= 500 at 30°:
// a1 = (7 + 8 cos)d = 83.569, a2 = 7d = 42, a3,t = (15 + 5 cos)d = 115.981,
// a3,c = 15d = 90, a4,t = (7 + 5 sin)d = 57, a4,c = 7d = 42 (tolerance 1e-3 mm).
// Predrilled nail d 3.4 at 0°: a1 = (4 + 1)d = 17, a2 = 3d = 10.2,
// a3,t = (7 + 5)d = 40.8, a3,c = 7d = 23.8, a4,t = 3d = 10.2, a4,c = 3d = 10.2.
TEST(ReviewSpacings, NailsHeavyTimberAndPredrilled) {
  AnnexGuard annex(1);
  double a[6];
  Min_Spacings({0, 0, 0, 0, 0, 450, 6, 6, 30 * kRad, 90, 0}, a);
  const double heavy[6] = {83.569, 42, 115.981, 90, 57, 42};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(a[i], heavy[i], 1e-3) << i;
  Min_Spacings({0, 1, 0, 0, 0, 350, 3.4, 3.4, 0.0, 90, 0}, a);
  const double pre[6] = {17, 10.2, 40.8, 23.8, 10.2, 10.2};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(a[i], pre[i], 1e-3) << i;
}

// Bolt M12 4.6 through a steel plate as middle member (timber-steel-timber):
// head and nut bear through their washers on the timber side members, so
// the washer area governs, 8.5.2(2): 3 · 2.5 · pi/4 (44² - 13²) = 10408.489 N.
// The plate rule of 8.5.2(3) (a washer of min(12 t, 4 d) = 48 mm) applies
// only where a steel plate lies under the head or nut; it would give
// 12576.188 N here, a fifth more than the washers can carry.
TEST(ReviewAxial, BoltThroughAMiddlePlateBearsOnItsWashers) {
  AnnexGuard annex(1);
  Calc_Messages_Clear();
  VM_CALC_PARAM p = base_record(30, 12, 140, 1);
  p.f_u_k = 400;
  p.n_shear = 2;
  p.kind_2 = 12;
  p.grade_2 = 0;
  p.t_1 = 60;
  p.t_2 = 10;
  p.d_washer = 44;
  Erg_Verbindungsmittel r{};
  r.rho_k_1 = r.rho_k_2 = 350;
  r.k_mod_1 = r.k_mod_2 = 0.8;
  EXPECT_NEAR(static_cast<double>(Axial_Capacity(p, 10, 2.5, &r)), 3 * 2.5 * kPi / 4 * (44 * 44 - 13 * 13), 1e-3);
  // With the plate as member 1 (both ends on steel plates) the plate rule
  // stays: 12576.188 N.
  p.kind_1 = 12;
  p.grade_1 = 0;
  p.kind_2 = 0;
  p.grade_2 = 5;
  p.t_1 = 10;
  p.t_2 = 60;
  r = Erg_Verbindungsmittel{};
  r.rho_k_1 = r.rho_k_2 = 350;
  EXPECT_NEAR(static_cast<double>(Axial_Capacity(p, 60, 2.5, &r)), 3 * 2.5 * kPi / 4 * (48 * 48 - 13 * 13), 1e-3);
}

// Rope effect of a round nail, 8.2.2(2). Nail d 4, head 10, C24/C24,
// t_pen 60 (>= 12 d): f_ax = 20e-6 · 350² = 2.45, f_head = 70e-6 · 350² = 8.575;
// F_ax = min(2.45 · 4 · 60 = 588, 8.575 · 100 = 857.5) = 588 N (eq. 8.23).
// The share is taken as min(0.15 F_ax, F_ax/4) = 88.2 N, below EN's F_ax/4 =
// 147 N (conservative), and never above 15 % of the lateral part: with a
// lateral part of 500 N, 75 N.
TEST(ReviewAxial, RoundNailRopeShare) {
  AnnexGuard annex(1);
  Calc_Messages_Clear();
  VM_CALC_PARAM p = base_record(0, 4, 100, 0);
  p.t_1 = 40;
  p.t_2 = 60;
  p.d_head = 10;
  Erg_Verbindungsmittel r{};
  r.rho_k_1 = r.rho_k_2 = 350;
  r.k_mod_1 = r.k_mod_2 = 0.8;
  EXPECT_NEAR(static_cast<double>(Axial_Capacity(p, 60, 2.5, &r)), 588.0, 1e-6);
  r.F_v_Rk = 1000.0;
  EXPECT_NEAR(static_cast<double>(Rope_Effect_Share(p, 588.0, 60, 2.5, &r)), 88.2, 1e-6);
  r.F_v_Rk = 500.0;
  EXPECT_NEAR(static_cast<double>(Rope_Effect_Share(p, 588.0, 60, 2.5, &r)), 75.0, 1e-6);
}

namespace {

// The design driver's review cases, each a record from the starting record
// (base_record: type, d, l, method) with its changes, designed by the
// driver (code 0), and the fields of the result with their hand values: a
// mode, or a value to its tolerance (kExact: to the last bits).
constexpr double kExact = -1.0;
struct HAND_MODE {
  const char* name;
  int32_t Erg_Verbindungsmittel::*field;
  int value;
};
struct HAND_VALUE {
  const char* name;
  double Erg_Verbindungsmittel::*field;
  double value, tolerance;
};
struct DRIVER_CASE {
  const char* name;
  int type;
  double d, l;
  int method;
  void (*record)(VM_CALC_PARAM* c);
  std::vector<HAND_MODE> modes;
  std::vector<HAND_VALUE> values;
};

#define MODE(f, v) \
  HAND_MODE { #f, &Erg_Verbindungsmittel::f, v }
#define VALUE(f, v, tol) \
  HAND_VALUE { #f, &Erg_Verbindungsmittel::f, v, tol }

// The records of the cases.
void dowel_glulam_middle(VM_CALC_PARAM* c) {
  c->f_u_k = 360;
  c->n_shear = 2;
  c->kind_2 = 2;
  c->grade_2 = 2;
  c->t_1 = 50;
  c->t_2 = 100;
  c->alpha_2 = 90;
  c->service_class_1 = c->service_class_2 = 2;
  c->load_duration = 3;
  c->rope_effect = 1;
}
void nail_through_osb(VM_CALC_PARAM* c) {
  c->f_u_k = 600;
  c->kind_1 = 4;
  c->grade_1 = 1;  // OSB/3
  c->t_1 = 12;
  c->t_2 = 60;
}
void fitted_bolt_with_washer(VM_CALC_PARAM* c, double t_1) {
  c->f_u_k = 400;
  c->fitted_bolt = 1;
  c->t_1 = t_1;
  c->t_2 = 100;
  c->d_washer = 68;
  c->rope_effect = 1;
}
void bolt_in_plate_as_member_2(VM_CALC_PARAM* c) {
  c->f_u_k = 400;
  c->fitted_bolt = 1;
  c->t_1 = 100;
  c->kind_2 = 12;
  c->grade_2 = 0;
  c->t_2 = 4;
}

const DRIVER_CASE kDriverCases[] = {
    // Driver, exact method: dowel d 16 S235 in double shear, C24 sides t1 = 50
    // at 0°, GL24h middle t2 = 100 at 90°, service class 2, short-term
    // (k_mod 0.9 both). f_h1 = 24.108, f_h2 = 26.5188/1.59 = 16.678491,
    // beta = 0.691824; eq. (8.7): g 19286.4, h 13342.792, j 8805.483, k 11034.597.
    // F_v,Rk = 8805.483 per shear plane (dowels: no rope effect);
    // F_v,Rd = 0.9 · 8805.483/1.3 = 6096.104. Method 2: f_h,d = 0.9/1.3 f_h,
    // M_y,d = M_y/1.1: j = 6264.502.
    {"dowel in double shear, glulam middle member",
     29,
     16,
     200,
     1,
     dowel_glulam_middle,
     {MODE(mode_k, 9), MODE(n_shear_eff, 2)},
     {VALUE(rho_k_2, 385.0, kExact), VALUE(k_mod_1, 0.9, kExact), VALUE(k_mod_2, 0.9, kExact),
      VALUE(dF_rope, 0.0, kExact), VALUE(F_v_Rk, 8805.483, 0.05), VALUE(F_v_Rd, 6096.104, 0.05),
      VALUE(K_ser, 5987.783, 0.01)}},  // K_ser: see ReviewSlip
    {"dowel in double shear, glulam middle member, design-value method",
     29,
     16,
     200,
     2,
     dowel_glulam_middle,
     {MODE(mode_d, 9)},
     {VALUE(F_v_Rd, 6264.502, 0.05)}},
    // Driver, simplified method: nail d 3.4 x 80 (f_u 600) not predrilled,
    // C24/C24, t1 = 24, t2 = 80, medium-term service class 1 (k_mod 0.8),
    // gamma_M 1.1: F_v,Rk = 584.326 (see the simplified-method review case),
    // F_v,Rd = 0.8 · 584.326/1.1 = 424.964.
    {"nail, simplified method",
     0,
     3.4,
     80,
     0,
     [](VM_CALC_PARAM* c) {
       c->f_u_k = 600;
       c->t_1 = 24;
       c->t_2 = 80;
       c->d_head = 8;
       c->min_thickness_8_18 = 1;  // t1 >= max(7 d, (13 d - 30) rho/400) = 23.8, eq. (8.18)
     },
     {},
     {VALUE(gamma_M, 1.1, kExact), VALUE(F_v_Rk, 584.326, 0.01), VALUE(F_v_Rd, 424.964, 0.01)}},
    // Driver, exact method: nail d 2.8 x 60 (f_u 600) not predrilled through
    // OSB/3 of 12 mm into C24, service class 1, medium-term (k_mod 0.7 and 0.8,
    // gamma_M 1.3 both). EN 1995-1-1 eq. (8.22): f_h,1,k = 65 · 2.8^-0.7 · 12^0.1
    // = 40.5341; eq. (8.15): f_h,2,k = 0.082 · 350 · 2.8^-0.3 = 21.0734 N/mm²;
    // beta = f_h,2,k/f_h,1,k = 0.519893 (tolerance 1e-6). The design-value kernel,
    // which the driver also runs, keeps its own ratio
    // (0.8/1.3 · 21.0734)/(0.7/1.3 · 40.5341) = 0.594163; beta stays the
    // characteristic one (it showed 0.594 beside the characteristic strengths).
    {"beta of the characteristic record is the ratio of the characteristic strengths",
     0,
     2.8,
     60,
     1,
     nail_through_osb,
     {},
     {VALUE(k_mod_1, 0.7, kExact), VALUE(k_mod_2, 0.8, kExact), VALUE(f_h1_k, 40.5341, 1e-4),
      VALUE(f_h2_k, 21.0734, 1e-4), VALUE(beta, 0.519893, 1e-6), VALUE(beta_d, 0.594163, 1e-6)}},
    {"beta of the characteristic record, design-value method",
     0,
     2.8,
     60,
     2,
     nail_through_osb,
     {},
     {VALUE(beta, 0.519893, 1e-6), VALUE(beta_d, 0.594163, 1e-6)}},
    // Rope effect of a bolt in the exact method, 8.2.2(2): at most 25 % of the
    // Johansen part. Fitted M16 4.6 in single shear, C24/C24 at 0°, t1 = 35,
    // t2 = 100, washer 68 mm: f_h = 24.108, M_y = 162141.13;
    // eq. (8.6): a 13500.480, b 38572.8, c 12860.3, d 8737.601, e 15152.4,
    // f 12861.7 -> Johansen part 8737.601 (mode d).
    // F_ax = 3 · 2.5 · pi/4 (68² - 17²) = 25535.258 (tension 0.8 · 400 · 201.06
    // higher); share = min(F_ax/4 = 6383.8, 0.25 · 8737.601 = 2184.400).
    // F_v,Rk = min(a 13500.480, d + 2184.400 = 10922.001) = 10922.001 (mode d).
    // Taking the unlimited F_ax/4 off mode a would pick a and return 13500.480.
    {"bolt rope share limited by the Johansen part",
     30,
     16,
     160,
     1,
     [](VM_CALC_PARAM* c) { fitted_bolt_with_washer(c, 35); },
     {MODE(mode_k, 4)},
     {VALUE(F_ax_Rk, 25535.258, 0.01), VALUE(dF_rope, 2184.400, 0.01), VALUE(F_v_Rk, 10922.001, 0.05),
      VALUE(F_v_Rd, 0.8 * 10922.001 / 1.3, 0.05)}},
    // The same bolt with t1 = 30 in the design-value method, whose
    // characteristic modes carry no 1.05/1.15: Johansen part d = 8501.826/1.05 =
    // 8096.977, share min(6383.8, 0.25 · 8096.977) = 2024.244. Design modes
    // (f_h,d = 0.8/1.3 · 24.108 = 14.835692, M_y,d = 162141.13/1.1, no
    // 1.05/1.15): a 7121.132, b 23737.108, c 7919.074, d 5944.322, e 9323.466,
    // f 8365.254; the design share 0.8/1.3 · 6383.8 = 3928.5, at most 25 % of the
    // design mode's own Johansen part: d + 1486.080 = 7430.402.
    // F_v,Rd = min(a 7121.132, d + share 7430.402) = 7121.132 (mode a): the
    // share may not lift mode d above the embedment mode a.
    {"design rope share never lifts above a mode without it",
     30,
     16,
     160,
     2,
     [](VM_CALC_PARAM* c) { fitted_bolt_with_washer(c, 30); },
     {MODE(mode_d, 1)},
     {VALUE(dF_rope, 2024.244, 0.01), VALUE(F_v_Rd, 7121.132, 0.05)}},
    // t1 = 25: a = 14.835692 · 25 · 16 = 5934.277, d = 5915.136 (design modes);
    // d + share exceeds a, so a governs (a share limited by the lateral part
    // with the share already taken off gave 6416.6, 8 % above a).
    {"design rope share, t1 = 25",
     30,
     16,
     160,
     2,
     [](VM_CALC_PARAM* c) { fitted_bolt_with_washer(c, 25); },
     {MODE(mode_d, 1)},
     {VALUE(F_v_Rd, 5934.277, 0.05)}},
    // Thicker member 1 (t1 = 35): design mode d 6024.327 with its share 25 %
    // = 1506.082: 7530.409 stays below a (8307.988). (The share was limited by
    // k_mod/gamma_M of 25 % of the characteristic part, 1280.234.)
    {"design rope share, t1 = 35",
     30,
     16,
     160,
     2,
     [](VM_CALC_PARAM* c) { fitted_bolt_with_washer(c, 35); },
     {MODE(mode_d, 4)},
     {VALUE(F_v_Rd, 7530.409, 0.05), VALUE(dF_rope_d, 1506.082, 0.05)}},
    // Hole bearing in an aluminium side plate, EN 1999-1-1 Table 8.5 with
    // gamma_M2 = 1.25 of Table 8.1 (bearing of plates), not gamma_M1 = 1.1.
    // M12 bolt 4.6 not fitted, 2 mm plate 6061 T6 (f_u 290): d0 = 13,
    // k1 = 1.66, alpha_b = 0.4 at the least distances:
    // F_b,Rk = 1.66 · 0.4 · 290 · 12 · 2 = 4621.44 N (below the timber modes,
    // thin plate mode b 1.15 sqrt(2 M_y f_h d) = 7798.845 N);
    // F_v,Rd = min(k_mod F_v,Rk,timber / gamma_M; F_b,Rk / gamma_M2) =
    // min(0.8 · 7798.845 / 1.3; 4621.44 / 1.25) = 3697.152 N: the metal's
    // bearing takes no k_mod (it was 0.8 · 4621.44 / 1.25 = 2957.722 N).
    {"aluminium hole bearing takes the bearing factor",
     30,
     12,
     160,
     1,
     [](VM_CALC_PARAM* c) {
       c->f_u_k = 400;
       c->kind_1 = 16;
       c->grade_1 = 37;
       c->t_1 = 2;
       c->t_2 = 80;
     },
     {MODE(mode_k, 30)},
     {VALUE(F_b_Rk, 4621.44, 0.01), VALUE(gamma_M, 1.25, kExact), VALUE(F_b_Rd, 4621.44 / 1.25, 0.01),
      VALUE(F_v_Rd, 3697.152, 0.01)}},
    // A fitted M16 bolt 4.6 in one shear plane, C24 t1 = 100 at 0° as member 1
    // and a 4 mm steel plate as member 2 (thin: t <= 0.5 d). It is the joint of
    // a thin side plate, eq. (8.9): a = 0.4 · 24.108 · 100 · 16 = 15429.12,
    // b = 1.15 sqrt(2 M_y f_h d) = 12861.749 (M_y = 162141.13): b (mode 12).
    // The middle-plate equations (8.11) would give 2.3 sqrt(M_y f_h d) = 18189.260.
    // Simplified method: thin plate sqrt(2 M_y f_h d) = 11184.129 (t_req =
    // 3.926 sqrt(M_y/(d f_h)) = 80.50 < 100), not sqrt 2 times that.
    {"single shear with the plate as member two",
     30,
     16,
     120,
     1,
     bolt_in_plate_as_member_2,
     {MODE(mode_k, 12)},
     {VALUE(F_v_Rk, 12861.749, 0.05), VALUE(rho_k_1, 350.0, kExact), VALUE(f_h1_k, 24.108, 1e-9)}},
    {"single shear with the plate as member two, simplified method",
     30,
     16,
     120,
     0,
     bolt_in_plate_as_member_2,
     {},
     {VALUE(F_v_Rk, 11184.129, 0.05), VALUE(F_v_Rd, 0.8 * 11184.129 / 1.1, 0.05)}},
};

#undef MODE
#undef VALUE

}  // namespace

TEST(ReviewDriver, EveryCaseGivesItsHandValues) {
  for (const DRIVER_CASE& k : kDriverCases) {
    SCOPED_TRACE(k.name);
    AnnexGuard annex(1);
    VM_CALC_PARAM c = base_record(k.type, k.d, k.l, k.method);
    k.record(&c);
    Erg_Verbindungsmittel r{};
    ASSERT_EQ(Design_Fastener(c, &r), 0);
    for (const HAND_MODE& m : k.modes) EXPECT_EQ(r.*m.field, m.value) << m.name;
    for (const HAND_VALUE& v : k.values) {
      if (v.tolerance == kExact)
        EXPECT_DOUBLE_EQ(r.*v.field, v.value) << v.name;
      else
        EXPECT_NEAR(r.*v.field, v.value, v.tolerance) << v.name;
    }
  }
}

// Shear plate B1 (d_c 67, h_e 15, one row of a catalogue of the test) between
// two C24 members t1 = 40, t2 = 80 at 0°: the shear plate joins a steel or
// aluminium plate to timber, and the fastener tree greys it between two
// timber members; the design refuses it there with the tree's reason (176).
// (Designed before with EN 1995-1-1 8.9, k4 = 1 of a timber-to-timber
// joint: 17061.913 N.) Beside a steel side plate of 10 mm: eq. (8.61) with
// the k4 = 1.1 of steel-to-timber joints, min(1.1 · 35 · 67^1.5, 31.5 · 67 ·
// 15) = min(21114.117, 31657.5); k1 = min(1, 80/75) = 1 (eq. 8.62 with t2 of
// at least 5 h_e); k3 = 1; 0°: F = 21114.117 N.
TEST(ReviewDriver, ShearPlateBetweenTimberMembersHasNoSteelFactor) {
  AnnexGuard annex(1);
  zqtest::ScratchDir dir;
  dir.write("ec5_schduebel_B1.dat",
            "# B1 of the test\n"
            "1\n"
            "1\n"
            "67 15 30 5 5 67 67 13 13 0 15 0 0 12 12 1000\n");
  Reset_Fastener_Catalogues();
  Set_CurOb_Privat_Datapath((dir.path() + "/").c_str());
  ASSERT_EQ(Read_ec5_schduebel_B1(), 1);
  VM_CALC_PARAM c = base_record(31, 67, 140, 1);
  c.row = 0;
  c.bolt_d = c.d_b = 12;
  c.t_1 = 40;
  c.t_2 = 80;
  Erg_Verbindungsmittel r{};
  EXPECT_EQ(Design_Fastener(c, &r), 176);
  c.kind_1 = 12;
  c.grade_1 = 0;
  c.t_1 = 10;
  ASSERT_EQ(Design_Fastener(c, &r), 0);
  // Tolerance 0.05 N.
  EXPECT_NEAR(r.F_c_Rk, 21114.117, 0.05);
  EXPECT_NEAR(r.F_c_Rd, 0.8 * 21114.117 / 1.3, 0.05);
  Reset_Fastener_Catalogues();
}
