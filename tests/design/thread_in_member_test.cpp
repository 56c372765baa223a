// Only the thread inside the member that holds the point withdraws a
// fastener (EN 1995-1-1 8.3.2, 8.7.2(4): l_ef is the point-side penetration
// of the threaded part), and a wood screw with less than 6 d of it has no
// withdrawal capacity (8.7.2(3)) and so no rope share (8.2.2(2)). Before, the
// design withdrew a wood screw over min(l_ef, t_pen) and tested t_pen for 6
// d: a screw d 8 with 40 mm of thread in 60 mm of C24 took F_ax,Rk 4412.2 N
// and a rope share of 1103.1 N, and a point standing 20 mm out of its member
// counted the thread beyond the member's face (60 mm of thread withdrawn for
// the 40 mm inside). The lengths of the fastener in its joint are worked out
// once (Fastener_Lengths) and read by the lateral and the axial part.
//
// Members C24 (rho_k 350 kg/m³, f_c,90,k 2.5 N/mm²), service class 1,
// medium-term (k_mod 0.8), gamma_M 1.3, force along the grain, the exact
// method with the rope effect unless stated; the German annex in force.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "annex_guard.h"
#include "design_records.h"
#include "vm_axial.h"
#include "vm_checks.h"
#include "vm_driver.h"
#include "vm_lengths.h"
#include "vm_simplified.h"

namespace {

constexpr double kKmodOverGamma = 0.8 / 1.3;

// A wood screw (type 2, withdrawal class 1) d, core 0.625 d (k_d of eq.
// (8.40) applies), head 2 d, a washer wide enough that the point side
// governs, f_u,k 400 N/mm², square to the members.
VM_CALC_PARAM wood_screw(double d, double l, double l_ef, int n_shear, double t_1, double t_2, int method = 1) {
  VM_CALC_PARAM c = driver_record(2, d, l, method);
  c.d1 = 0.625 * d;
  c.d_head = 2.0 * d;
  c.d_washer = 5.0 * d;
  c.l_ef = l_ef;
  c.f_u_k = 400;
  c.n_shear = n_shear;
  c.t_1 = t_1;
  c.t_2 = t_2;
  c.insertion_angle = 90;
  c.rope_effect = 1;
  return c;
}

Erg_Verbindungsmittel designed(const VM_CALC_PARAM& c) {
  Erg_Verbindungsmittel r{};
  EXPECT_EQ(Design_Fastener(c, &r), 0);
  return r;
}

}  // namespace

// Where the fastener lies, from the penetration rules' state and t_pen (the
// rules' own values for these joints), along the axis from the point:
//   one shear plane, t_1 40, t_2 60, l 100: the point at the far face of
//     member 2, P = 100 - 40 = 60 = T; the thread [0, 40] lies inside: 40;
//     member 1 is [60, 100]: no thread in it; the lateral joint as typed.
//   the same with l 120, l_ef 60 (state 4, t_pen 60): P = 80 > T = 60, the
//     member spans [20, 80]: 40 of the thread inside it; the lateral part's
//     length cut to 40 + 60 = 100.
//   two shear planes 60 / 60 / 60, l 200, l_ef 80 (state 4, t_pen 60): the
//     point in the second side member, P = 200 - 120 = 80, T = 60: 60.
//   a nail 4.2 x 170 through 70 / 60 / 70 (state 3, t_pen 40): the point 40
//     deep in the second side member (T = 70); the lateral joint t1 =
//     min(70, 40) = 40 and l = 40 + 170 - 70 = 140.
//   a user SPAX of double thread (L1 30 under the head, L2 50 at the point),
//     l 120 through 40 into 60 (state 4): the threads [0, 50] and [90, 120],
//     member 2 [20, 80]: 30; member 1 [80, 120]: 30. With L1 80 and L2 60
//     the threads overlap on [40, 60]: member 2 holds [20, 80], 60 once.
//   at 30° to the grain (sin 0.5), l 120 through 20 into 60: 60 - 20 = 40
//     across, P = 80 along the axis, T = 120; member 1 is 40 deep along the
//     axis, [80, 120], and holds 20 of a thread of 100.
//   a fastener that ends in member 1 (state 0): no point member, nothing.
// Tolerance 1e-9 mm.
TEST(ThreadInMember, WhereTheFastenerAndItsThreadLie) {
  AnnexGuard annex(1);
  struct Case {
    const char* name;
    VM_CALC_PARAM c;
    int32_t state;
    double t_pen;
    int32_t point_member;
    double point_depth, member_depth, penetration, thread_point, thread_head;
    double t1, p, l;
  };
  VM_CALC_PARAM spax = wood_screw(8, 120, 0, 1, 40, 60);
  spax.type = FT_SPAX_USER;
  spax.user_spax.thread_kind = 1;
  spax.user_spax.l_ef_head = 30;
  spax.user_spax.l_ef = 50;
  VM_CALC_PARAM overlap = spax;
  overlap.user_spax.l_ef_head = 80;
  overlap.user_spax.l_ef = 60;
  VM_CALC_PARAM inclined = wood_screw(8, 120, 100, 1, 20, 60);
  inclined.insertion_angle = 30;
  VM_CALC_PARAM nail = wood_screw(4.2, 170, 102, 2, 70, 60);
  nail.type = FT_NAIL;
  const Case cases[] = {
      {"one plane, inside", wood_screw(8, 100, 40, 1, 40, 60), 2, 60, POINT_IN_MEMBER_2, 60, 60, 60, 40, 0, 40, 60,
       100},
      {"one plane, beyond", wood_screw(8, 120, 60, 1, 40, 60), 4, 60, POINT_IN_MEMBER_2, 80, 60, 60, 40, 0, 40, 60,
       100},
      {"two planes, beyond", wood_screw(8, 200, 80, 2, 60, 60), 4, 60, POINT_IN_SECOND_SIDE_MEMBER, 80, 60, 60, 60, 0,
       60, 60, 200},
      {"nail, second side member", nail, 3, 40, POINT_IN_SECOND_SIDE_MEMBER, 40, 70, 40, 40, 70, 40, 60, 140},
      {"double thread", spax, 4, 60, POINT_IN_MEMBER_2, 80, 60, 60, 30, 30, 40, 60, 100},
      {"double thread overlapping", overlap, 4, 60, POINT_IN_MEMBER_2, 80, 60, 60, 60, 40, 40, 60, 100},
      {"at 30 degrees", inclined, 2, 40, POINT_IN_MEMBER_2, 80, 120, 40, 80, 20, 20, 40, 120},
      {"ends in member 1", wood_screw(8, 30, 20, 1, 40, 60), 0, 30, POINT_IN_NO_MEMBER, 0, 0, 0, 0, 20, 40, 30, 30},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const FASTENER_LENGTHS L = Fastener_Lengths(k.c, k.state, k.t_pen);
    EXPECT_EQ(L.point_member, k.point_member);
    EXPECT_NEAR(L.point_depth, k.point_depth, 1e-9);
    EXPECT_NEAR(L.point_member_depth, k.member_depth, 1e-9);
    EXPECT_NEAR(L.penetration, k.penetration, 1e-9);
    EXPECT_NEAR(L.thread_point, k.thread_point, 1e-9);
    EXPECT_NEAR(L.thread_head, k.thread_head, 1e-9);
    EXPECT_NEAR(L.t1, k.t1, 1e-9);
    EXPECT_NEAR(L.p, k.p, 1e-9);
    EXPECT_NEAR(L.l, k.l, 1e-9);
    EXPECT_DOUBLE_EQ(L.t_pen, k.t_pen);
  }
}

// 6 d is decided on the values as typed: 6 · 1.1 is 6.6000000000000005 in
// binary, and a thread of 6.6 mm reaches it; 47.99 mm lies below 6 · 8.
TEST(ThreadInMember, SixDiametersAreDecidedAsTyped) {
  EXPECT_FALSE(Thread_Below_Six_D(6.6, 1.1));
  EXPECT_FALSE(Thread_Below_Six_D(48.0, 8.0));
  EXPECT_TRUE(Thread_Below_Six_D(47.99, 8.0));
  EXPECT_TRUE(Thread_Below_Six_D(6.599999, 1.1));
}

// Wood screws d 8 (f_u,k 400, core 5 mm, washer 40 mm) with less than,
// exactly and more than 6 d = 48 mm of thread inside the member of the point,
// the point inside that member and 20 mm beyond it, in one shear plane (C24
// 40 / 60) and two (C24 60 / 60 / 60, the point in the second side member).
// By hand:
//   F_ax,Rk = f_ax,k d l_ef k_d / (1.2 cos² α + sin² α)       eq. (8.38), α 90°
//   f_ax,k  = 0.52 d^-0.5 l_ef^-0.1 rho_k^0.8                 eq. (8.39)
//   k_d     = min(d / 8; 1) = 1                                 eq. (8.40)
//   l_ef 48: f_ax,k 13.539065, F_ax,Rk 5199.00 N; 56: 13.331959, 5972.72 N;
//   60: 13.240295, 6355.34 N (40: 13.788175, 4412.22 N, before).
//   Less than 6 d of thread (8.7.2(3)): F_ax,Rk = 0 (code 152), no rope share.
//   The washer bears 3 · 2.5 · pi/4 (40² - 9²) = 8947.4 N (8.5.2(2)): the
//   point side governs.
// The lateral part (the annex: M_y,Rk = 0.15 f_u,k d^2.6 = 13371.66 Nmm of
// the nominal diameter; f_h,0,k = 0.082 (1 - 0.01 d) rho_k = 26.404 N/mm²,
// eq. (8.32), beta 1): eq. (8.6) f and (8.7) k, 1.15 sqrt(2 M_y f_h d) =
// 2733.29 N per shear plane, govern with the rope share dF = F_ax,Rk / 4
// (100 % of that part allowed for screws, 8.2.2(2)); the next, (8.6) d, is
// 3298.41 N, (8.7) j 4387.18 N (t1 56) and 4666.87 N (t1 60), each with
// the same share. F_v,Rd = 0.8 F_v,Rk / 1.3.
// Before: the point beyond its member withdrew all its thread (l_ef 60 in
// one shear plane: F_ax,Rk 6355.34 N, F_v,Rk 4322.12 N for 2733.29 N,
// +58 %), and 40 mm of thread (5 d) in 60 mm withdrew 4412.22 N, F_v,Rk
// 3836.34 N (+40 %). Tolerance 0.01 N.
TEST(ThreadInMember, WoodScrewsWithdrawTheThreadInsideThePointsMember) {
  AnnexGuard annex(1);
  struct Case {
    const char* name;
    int n_shear;
    double t_1, t_2, l, l_ef;
    double thread;  // inside the point's member
    double F_ax;
  };
  const double J = 2733.29;
  const Case cases[] = {
      {"one plane, inside, 5 d", 1, 40, 60, 100, 40, 40, 0.0},
      {"one plane, inside, 6 d", 1, 40, 60, 100, 48, 48, 5199.00},
      {"one plane, inside, 7 d", 1, 40, 60, 100, 56, 56, 5972.72},
      {"one plane, 20 beyond, 5 d of 60", 1, 40, 60, 120, 60, 40, 0.0},
      {"one plane, 20 beyond, 6 d of 68", 1, 40, 60, 120, 68, 48, 5199.00},
      {"one plane, 20 beyond, 7 d of 76", 1, 40, 60, 120, 76, 56, 5972.72},
      {"two planes, inside, 5 d", 2, 60, 60, 176, 40, 40, 0.0},
      {"two planes, inside, 6 d", 2, 60, 60, 176, 48, 48, 5199.00},
      {"two planes, inside, 7 d", 2, 60, 60, 176, 56, 56, 5972.72},
      {"two planes, 20 beyond, 5 d of 60", 2, 60, 60, 200, 60, 40, 0.0},
      {"two planes, 20 beyond, 6 d of 68", 2, 60, 60, 200, 68, 48, 5199.00},
      {"two planes, 20 beyond, 7.5 d of 80", 2, 60, 60, 200, 80, 60, 6355.34},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const VM_CALC_PARAM c = wood_screw(8, k.l, k.l_ef, k.n_shear, k.t_1, k.t_2);
    const Erg_Verbindungsmittel r = designed(c);
    EXPECT_NEAR(r.lengths.thread_point, k.thread, 1e-9);
    EXPECT_NEAR(r.F_ax_Rk, k.F_ax, 0.01);
    EXPECT_NEAR(r.dF_rope, k.F_ax / 4.0, 0.01);
    EXPECT_NEAR(r.F_v_Rk, J + k.F_ax / 4.0, 0.01);
    EXPECT_NEAR(r.F_v_Rd, kKmodOverGamma * (J + k.F_ax / 4.0), 0.01);
    if (k.F_ax > 0.0) {
      EXPECT_NEAR(r.l_ef_point, k.thread, 1e-9);
    } else {
      EXPECT_EQ(r.embed_status, 152);
      EXPECT_EQ(Wood_Screw_Withdrawal_Refusal(c, r.lengths), WOOD_SCREW_THREAD_BELOW_6D);
    }
  }
}

// The issue's figures. A wood screw d 8 with 40 mm of thread (5 d) in 60 mm
// of C24 (t_1 40, l 100, the point at the far face): no withdrawal capacity
// and no rope share in every method; before F_ax,Rk = 0.52 · 8^-0.5 ·
// 40^-0.1 · 350^0.8 · 8 · 40 = 4412.22 N and dF = 1103.05 N. The lateral
// design goes on: F_v,Rk is that of the same joint without the rope effect
// (exact method 2733.29 N as above).
// A wood screw d 12 (core 7.5, washer 60) with 63.3 mm of thread in 103 mm
// of C24 (t_1 60, l 163): below 6 d = 72 mm, no withdrawal; before f_ax,k
// = 0.52 · 12^-0.5 · 63.3^-0.1 · 350^0.8 = 10.752929, F_ax,Rk 8167.92 N, dF
// 2041.98 N. With 72 mm: f_ax,k 10.615340, F_ax,Rk = 10.615340 · 12 · 72 =
// 9171.65 N (k_d = min(12/8; 1) = 1), dF 2292.91 N. Lateral: M_y,Rk = 60 ·
// 12^2.6 = 38372.71 Nmm, f_h,0,k = 0.082 · 0.88 · 350 = 25.256 N/mm²,
// (8.6) f 1.15 sqrt(2 M_y f_h d) = 5546.22 N governs (d: 7019.20 N):
// F_v,Rk 5546.22 N (before 7588.20 N, +37 %) and 5546.22 + 2292.91 =
// 7839.13 N. Tolerance 0.01 N.
TEST(ThreadInMember, TheIssuesScrews) {
  AnnexGuard annex(1);
  for (int method = 0; method <= 2; ++method) {
    SCOPED_TRACE(method);
    VM_CALC_PARAM c = wood_screw(8, 100, 40, 1, 40, 60, method);
    const Erg_Verbindungsmittel r = designed(c);
    EXPECT_EQ(r.F_ax_Rk, 0.0);
    EXPECT_EQ(r.dF_rope, 0.0);
    EXPECT_EQ(r.embed_status, 152);
    c.rope_effect = 0;
    const Erg_Verbindungsmittel without = designed(c);
    EXPECT_NEAR(r.F_v_Rk, without.F_v_Rk, 1e-9);
    EXPECT_NEAR(r.F_v_Rd, without.F_v_Rd, 1e-9);
    if (method == 1) {
      EXPECT_NEAR(r.F_v_Rk, 2733.29, 0.01);
    }
  }
  struct Case {
    double l_ef, F_ax, F_v;
  };
  for (const Case& k : {Case{63.3, 0.0, 5546.22}, Case{72.0, 9171.65, 7839.13}}) {
    SCOPED_TRACE(k.l_ef);
    const Erg_Verbindungsmittel r = designed(wood_screw(12, 163, k.l_ef, 1, 60, 103));
    EXPECT_NEAR(r.F_ax_Rk, k.F_ax, 0.01);
    EXPECT_NEAR(r.dF_rope, k.F_ax / 4.0, 0.01);
    EXPECT_NEAR(r.F_v_Rk, k.F_v, 0.01);
  }
}

// Every other family that withdraws over a thread or a profiled length takes
// only the part inside the point's member (member 1's for a head-side
// thread), each here with its point 10 to 20 mm out of its member, where the
// figure changes. By hand:
//   special nail type 24 (load class 3: f_ax,k = 50e-6 · 350² = 6.125,
//     head C: 12.25 · 9² = 992.25 N), d 4, l 80 through C24 30 into 40,
//     profiled 40: the point 10 mm out, 30 mm of the profile inside;
//     below 8 d = 32: times 0.5 · 30 / 4 - 3 = 0.75 (8.3.2(7)): 6.125 · 4
//     · 30 · 0.75 = 551.25 N (before 6.125 · 4 · 40 = 980 N); dF = F_ax/4 =
//     137.81 N, at most 50 % of the mode's part; eq. (8.6) with f_h =
//     0.082 · 350 · 4^-0.3 = 18.935, M_y = 0.3 · 600 · 4^2.6 = 6616.50:
//     d 1012.07 + 137.81 = 1149.88 N (before 1257.07 N); l 70, the point at
//     the far face: all 40 mm, 980 N.
//   SPAX type 11 d 6 (washer 20: 13 · 20² = 5200 N), l 120 through 40 into
//     60, thread 60: 40 inside, 12 · 6 · 40 = 2880 N (before 4320 N).
//   ASSY type 14 d 8, full thread 110 of l 120, through 40 into 60: the
//     point side 60 inside, 11 · 8 · 60 = 5280 N; the thread in member 1
//     [80, 120] ∩ [0, 110] = 30 mm, 11 · 8 · 30 = 2640 N, below the head
//     13 · 14.5² = 2733.25 N, which governs (before the length cut to the
//     members moved the thread 20 mm towards the head: 40 mm, 3520 N).
//   resin-coated staple d 1.8, crown 50 mm at 45°, l 80 through 30 into 40,
//     coated 45 mm: 35 inside (before 36 = 20 d): 2 · 40e-6 · 350² · 1.8 ·
//     35 = 617.40 N (before 635.04 N); head 8.575 · 50 · 1.8 = 771.75 N.
//   approved nail CSA (46) d 4 through 3 mm of steel into 40 mm, l 60,
//     profiled 50: the point 17 mm out, 33 mm inside: 13.8 · 4 · 33 =
//     1821.60 N (before 13.8 · 4 · 40 = 2208 N).
// Tolerance 0.01 N.
TEST(ThreadInMember, OtherFamiliesWithdrawTheThreadInsideTheirMember) {
  AnnexGuard annex(1);
  struct Case {
    const char* name;
    VM_CALC_PARAM c;
    double l_ef_point, F_ax;
  };
  VM_CALC_PARAM special = driver_record(24, 4, 80, 1);
  special.d_head = 9;
  special.l_ef = 40;
  special.f_u_k = 600;
  special.t_1 = 30;
  special.t_2 = 40;
  special.min_thickness_8_18 = 1;  // 7 d against splitting, eq. (8.18)
  special.rope_effect = 1;
  VM_CALC_PARAM special_inside = special;
  special_inside.l = 70;
  VM_CALC_PARAM spax = wood_screw(6, 120, 60, 1, 40, 60);
  spax.type = FT_SPAX_S_TG;
  spax.d1 = 4;
  spax.d_head = 12;
  spax.d_washer = 20;
  VM_CALC_PARAM assy = wood_screw(8, 120, 110, 1, 40, 60);
  assy.type = FT_ASSY_VG_Z;
  assy.d1 = 5;
  assy.d_head = 14.5;
  assy.d_washer = -1;
  assy.spruce_fir_pine = 1;
  VM_CALC_PARAM staple = driver_record(FT_STAPLE, 1.8, 80, 1);
  staple.d_head = 50;
  staple.l_ef = 45;
  staple.f_u_k = 800;
  staple.resin_coated = 1;
  staple.theta_1 = staple.theta_2 = 45;
  staple.t_1 = 30;
  staple.t_2 = 40;
  staple.rope_effect = 1;
  VM_CALC_PARAM csa = with_steel_side_plate(driver_record(FT_SIMPSON_CSA, 4, 60, 1), 3, 0, 5, 40);
  csa.l_ef = 50;
  csa.f_u_k = 600;
  csa.min_thickness_8_18 = 1;
  csa.rope_effect = 1;
  const Case cases[] = {
      {"special nail, beyond", special, 30, 551.25},
      {"special nail, at the face", special_inside, 40, 980.0},
      {"SPAX, beyond", spax, 40, 2880.0},
      {"ASSY, full thread beyond", assy, 60, 2733.25},
      {"resin-coated staple, beyond", staple, 35, 617.40},
      {"approved nail CSA, beyond", csa, 33, 1821.60},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const Erg_Verbindungsmittel r = designed(k.c);
    EXPECT_NEAR(r.l_ef_point, k.l_ef_point, 1e-9);
    EXPECT_NEAR(r.F_ax_Rk, k.F_ax, 0.01);
  }
  const Erg_Verbindungsmittel a = designed(assy);
  EXPECT_NEAR(a.l_ef_head, 30.0, 1e-9);
  EXPECT_NEAR(a.F_ax_head_thread, 2640.0, 0.01);
  const Erg_Verbindungsmittel n = designed(special);
  EXPECT_NEAR(n.dF_rope, 551.25 / 4.0, 0.01);
  EXPECT_NEAR(n.F_v_Rk, 1012.07 + 551.25 / 4.0, 0.01);
}

// The lateral and the axial part read one computation of the lengths: the
// result record's lengths are those of the record as typed and the
// penetration rules' outcome, the lateral part's t1 is theirs, the withdrawal
// took their thread, and the library's axial entry of its own and a group
// designed for many loads take the same (exactly).
TEST(ThreadInMember, TheLateralAndTheAxialPartReadOneComputationOfTheLengths) {
  AnnexGuard annex(1);
  const VM_CALC_PARAM joints[] = {wood_screw(8, 120, 68, 1, 40, 60), wood_screw(8, 176, 56, 2, 60, 60),
                                  wood_screw(8, 200, 68, 2, 60, 60), wood_screw(8, 100, 40, 1, 40, 60)};
  for (const VM_CALC_PARAM& c : joints) {
    SCOPED_TRACE(c.l);
    const Erg_Verbindungsmittel r = designed(c);
    PENETRATION pen{};
    const int32_t state =
        Penetration_And_Reduction(c.n_shear, {c.type, c.d, c.l, c.insertion_angle, c.f_u_k, 0, 0, 0, 0},
                                  {c.kind_1, c.grade_1, c.t_1, r.rho_k_1, 0.0, nullptr},
                                  {c.kind_2, c.grade_2, c.t_2, r.rho_k_2, 0.0, nullptr}, &pen);
    const FASTENER_LENGTHS L = Fastener_Lengths(c, state, pen.t_pen);
    EXPECT_EQ(r.lengths.point_member, L.point_member);
    EXPECT_EQ(r.lengths.thread_point, L.thread_point);
    EXPECT_EQ(r.lengths.penetration, L.penetration);
    EXPECT_EQ(r.t_pen, L.t_pen);
    if (c.n_shear == 2) {
      EXPECT_EQ(r.t1_lateral, L.t1);
    }
    if (r.F_ax_Rk > 0.0) {
      EXPECT_EQ(r.l_ef_point, L.thread_point);
    }
    VM_CALC_PARAM k = c;
    k.k_mod_given = 0.8;
    k.compute_k_mod = 0;
    Erg_Verbindungsmittel a{};
    ASSERT_EQ(Axial_Design(k, &a), 0);
    EXPECT_EQ(a.F_ax_Rk, r.F_ax_Rk);
    FASTENER_GROUP_DESIGN group;
    ASSERT_EQ(Design_Fastener_Group(c, &group), 0);
    Erg_Verbindungsmittel g{};
    for (int load = 0; load < 2; ++load) {
      ASSERT_EQ(Design_Fastener_Load(&group, 0.0, 0.0, -1, 1, &g), 0);
      EXPECT_EQ(g.F_ax_Rk, r.F_ax_Rk);
      EXPECT_EQ(g.dF_rope, r.dF_rope);
      EXPECT_EQ(g.F_v_Rk, r.F_v_Rk);
    }
  }
  Calc_Messages_Clear();
}

// A nail 4.2 x 170 (head 9.24 mm, f_u,k 600) through C24 70 / 60 / 70, two
// shear planes, the exact method with the rope effect: the point lies 170 -
// 130 = 40 mm deep in the second side member. The rope effect of the last
// round withdraws it over those 40 mm; before, over the middle member's
// 60 mm (the cut length 140 put the point 10 mm deep, below 4 d, which the
// penetration rule replaced by t_2 = 60). By hand, with t1 = min(70, 40) =
// 40 (8.3.1.1(7)):
//   f_ax,k = 20e-6 · 350² = 2.45 N/mm² (8.3.2), 40 mm = 9.52 d, below 12 d:
//   times 40 / (4 · 4.2) - 2 = 0.380952 (8.3.2(7)): F_ax,Rk = 2.45 · 4.2 ·
//   40 · 0.380952 = 156.80 N (head 8.575 · 9.24² · 0.380952 = 278.90 N);
//   dF = 0.15 F_ax,Rk = 23.52 N (the annex's share of round nails);
//   f_h = 0.082 · 350 · 4.2^-0.3 = 18.6598, M_y = 0.3 · 600 · 4.2^2.6 =
//   7511.40 Nmm; eq. (8.7) k 1.15 sqrt(2 M_y f_h d) = 1247.82 N governs
//   with min(dF; 0.15 · 1247.82) = 23.52 N: F_v,Rk = 1271.34 N (j 1286.23 +
//   23.52; g 3134.85, h 2351.14).
//   Before: F_ax,Rk = 2.45 · 4.2 · 60 = 617.40 N, dF = 92.61 N, F_v,Rk =
//   1247.82 + 92.61 = 1340.43 N: the change is -5.2 %.
// Tolerance 0.01 N.
TEST(ThreadInMember, RopeEffectOfANailThroughATimberMiddleMember) {
  AnnexGuard annex(1);
  VM_CALC_PARAM c = driver_record(FT_NAIL, 4.2, 170, 1);
  c.n_shear = 2;
  c.t_1 = 70;
  c.t_2 = 60;
  c.f_u_k = 600;
  c.d_head = 9.24;
  c.insertion_angle = 90;
  c.rope_effect = 1;
  const Erg_Verbindungsmittel r = designed(c);
  EXPECT_EQ(r.lengths.point_member, POINT_IN_SECOND_SIDE_MEMBER);
  EXPECT_NEAR(r.t1_lateral, 40.0, 1e-9);
  EXPECT_NEAR(r.F_ax_Rk, 156.80, 0.01);
  EXPECT_NEAR(r.dF_rope, 23.52, 0.01);
  EXPECT_NEAR(r.F_v_Rk, 1271.34, 0.01);
  EXPECT_EQ(r.mode_k, 10);
  Calc_Messages_Clear();
}
