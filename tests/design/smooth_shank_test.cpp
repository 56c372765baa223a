// A wood screw's smooth shank in the timber, as it lies there, whatever of
// the screw stands out of the timber: the lengths work it out once
// (FASTENER_LENGTHS::shank_point), the failure modes beside a steel or
// aluminium side plate take the shank's yield moment where it reaches 4 d
// into the timber (EN 1995-1-1 8.7.1(2)), and the print list states that
// length (tests/print/smooth_shank_line_test.cpp). Before, the kernels read
// l - t_1 - l_ef of the lateral joint's record, whose length was cut where
// the point leaves the timber but whose thread was not: the thread standing
// out counted as if it lay inside, and the shank came out that much short
// (a screw 6 x 106 with 45 mm of thread through 6 mm into 60 mm: 15 mm for
// the 55 mm that lie in the timber).
//
// Members C24 (rho_k 350 kg/m³) in service class 1, medium-term (k_mod 0.8),
// gamma_M 1.3, gamma_M,s 1.1; screws of f_u,k 400 N/mm², not predrilled,
// through S235 drilled to the screw (a thick plate from t = d on, 8.2.3(1));
// the German annex in force, no rope effect.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "alguete.h"
#include "annex_guard.h"
#include "design_records.h"
#include "en_1995_1_1.h"
#include "vm_driver.h"
#include "vm_lengths.h"
#include "vm_steel_plate.h"

namespace {

// A wood screw d x l with l_ef of thread through a plate of t_plate (kind 12
// steel or 16 aluminium, drilled to the screw) into C24 60 mm.
VM_CALC_PARAM screw_through_plate(double d, double l, double l_ef, double t_plate, int method, int plate_kind = 12) {
  VM_CALC_PARAM c = with_steel_side_plate(driver_record(2, d, l, method), t_plate, 0, 5, 60);
  c.kind_1 = plate_kind;
  c.l_ef = l_ef;
  c.f_u_k = 400;
  c.d1 = 0.7 * d;
  c.d_head = 2 * d;
  c.insertion_angle = 90;
  c.plate_hole = PLATE_HOLE_TIGHT;
  return c;
}

}  // namespace

// The lengths of a screw d 6 x 106 with 45 mm of thread through 6 mm into 60
// mm (the point 40 mm out of the timber), along its axis from the point: the
// timber spans 40..100, the thread 0..45, the shank 45..106. Inside the
// timber: thread 45 - 40 = 5 mm, shank 100 - 45 = 55 mm = clamp(l - l_ef -
// t_1, 0, t_2). The lateral joint is cut at the timber's far face, 6 + 60 =
// 66 mm, and its thread with it: 5 mm (before: 45 mm, l - t_1 - l_ef = 15
// mm). The point inside (l 60, thread 30, 54 mm deep): shank 60 - 30 - 6 =
// 24 mm, the joint as typed. The shank ending inside the plate (thread 102 of
// 106: the shank 4 mm long under the head, the plate 6 mm): none in the
// timber. A thread longer than what lies in the timber (90 of 106): shank
// 106 - 90 - 6 = 10 mm, thread 60 - 10 = 50 mm inside, 90 - 40 = 50 mm in
// the joint. Exact.
TEST(SmoothShank, TheLengthsHoldTheShankAndTheThreadAsTheyLieInTheTimber) {
  const struct {
    double l, l_ef, t_pen;
    double shank, thread, joint_l, joint_l_ef;
  } cases[] = {
      {106, 45, 100, 55, 5, 66, 5},
      {60, 30, 54, 24, 30, 60, 30},
      {106, 102, 100, 0, 60, 66, 62},
      {106, 90, 100, 10, 50, 66, 50},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << "l " << k.l << " l_ef " << k.l_ef);
    const VM_CALC_PARAM c = screw_through_plate(6, k.l, k.l_ef, 6, 1);
    const FASTENER_LENGTHS L = Fastener_Lengths(c, 1, k.t_pen);
    EXPECT_EQ(L.point_member, POINT_IN_MEMBER_2);
    EXPECT_NEAR(L.shank_point, k.shank, 1e-12);
    EXPECT_NEAR(L.thread_point, k.thread, 1e-12);
    EXPECT_NEAR(L.l, k.joint_l, 1e-12);
    EXPECT_NEAR(L.l_ef, k.joint_l_ef, 1e-12);
    // The design keeps the same lengths for its kernels and the list.
    Erg_Verbindungsmittel r{};
    ASSERT_EQ(Design_Fastener(c, &r), 0);
    EXPECT_NEAR(r.lengths.shank_point, k.shank, 1e-12);
  }
}

// The exact method through the side plate, by hand from EN 1995-1-1, each
// screw's governing mode of eq. (8.9) and (8.10), tolerance 0.05 N:
//   f_h,k = 0.082 rho_k d^-0.3 = 16.76627 N/mm² (d 6, eq. (8.15), 8.7.1(5)),
//           0.082 (1 - 0.01 d) rho_k = 26.404 N/mm² (d 8, eq. (8.32) at 0°,
//           8.7.1(4));
//   M_y,k = 0.3 f_u d^2.6 with the smooth shank's d (8.7.1(2), a shank of 4 d
//           and more in the timber): 12658.274 Nmm (d 6), 26743.313 Nmm
//           (d 8); the thread's 0.15 f_u d^2.6 otherwise (the annex's nominal
//           diameter): 6329.137 Nmm, 13371.657 Nmm;
//   (8.10 e) 2.3 sqrt(M_y f_h d), (8.10 d) f_h t d (sqrt(2 + 4 M_y / (f_h d
//           t²)) - 1), (8.9 b) 1.15 sqrt(2 M_y f_h d); between a thin and a
//           thick plate (1 - x) F_thin + x F_thick (8.2.3(1)).
// - 6 x 106, thread 45, 6 mm: the shank 55 mm, (8.10 e) 2595.428 N (before
//   1835.245 N with the thread's moment: +41.4 %);
// - 8 x 140, thread 60, 10 mm: the shank 60 mm (the whole timber), (8.10 e)
//   5466.575 N (before 3865.452 N);
// - the same 6 x 106 through 4 mm (x = 2 · 4/6 - 1 = 1/3): thin (8.9 b)
//   with the thread 1297.720 N, thick 2595.428 N: 1730.289 N (before
//   1476.891 N);
// - through an aluminium plate of 6 mm (x = 2 · 6 / (1.4422 · 6) - 1 =
//   0.386722, the annex's aluminium thickness), the timber's part 1799.570
//   N (before 1505.589 N);
// - the point inside the timber (6 x 60, thread 30, t = 54 mm): the shank
//   24 mm = 4 d, (8.10 d) 2574.771 N, as before;
// - the thread 31 of 60: the shank 23 mm < 4 d: the thread's moment,
//   (8.10 e) 1835.245 N, as before;
// - the shank ending inside the plate (6 x 106, thread 102): none in the
//   timber, the thread's (8.10 e) 1835.245 N, as before.
// F_v,Rd = k_mod F_v,Rk / gamma_M = 0.8 F_v,Rk / 1.3 (eq. (2.17)).
TEST(SmoothShank, TheExactMethodTakesTheShankAsItLiesInTheTimber) {
  AnnexGuard annex(1);
  const struct {
    double d, l, l_ef, t_plate;
    int plate_kind;
    double F_v_Rk;
    int mode;
  } cases[] = {
      {6, 106, 45, 6, 12, 2595.428, MODE_THICK_E},   {8, 140, 60, 10, 12, 5466.575, MODE_THICK_E},
      {6, 106, 45, 4, 12, 1730.289, MODE_BETWEEN_E}, {6, 106, 45, 6, 16, 1799.570, MODE_BETWEEN_E},
      {6, 60, 30, 6, 12, 2574.771, MODE_THICK_D},    {6, 60, 31, 6, 12, 1835.245, MODE_THICK_E},
      {6, 106, 102, 6, 12, 1835.245, MODE_THICK_E},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << "d " << k.d << " x " << k.l << " thread " << k.l_ef << " plate " << k.t_plate
                                    << " kind " << k.plate_kind);
    const VM_CALC_PARAM c = screw_through_plate(k.d, k.l, k.l_ef, k.t_plate, 1, k.plate_kind);
    Erg_Verbindungsmittel r{};
    ASSERT_EQ(Design_Fastener(c, &r), 0);
    EXPECT_NEAR(r.F_v_Rk_timber, k.F_v_Rk, 0.05);
    EXPECT_NEAR(r.F_v_Rd_timber, 0.8 * k.F_v_Rk / 1.3, 0.05);
    EXPECT_EQ(r.mode_k_timber, k.mode);
  }
}

// The design-value method, by hand: f_h,d = k_mod f_h,k / gamma_M = 0.8 /
// 1.3 f_h,k, M_y,d = M_y,k / 1.1 (the annex's design values, f_u 400), the
// modes without 1.15; F_v,Rk its characteristic values without 1.15.
// Tolerance 0.05 N.
// - 6 x 106, thread 45, 6 mm: (8.10 e) 2 sqrt(M_y,d f_h,d d) = 1688.061 N
//   (before 1193.639 N), F_v,Rk 2 sqrt(M_y f_h d) = 2256.894 N (before
//   1595.865 N);
// - 8 x 140, thread 60, 10 mm: 3555.449 N (before 1777.724 N, the shank of
//   0 mm the cut record gave, under the annex's limit of a hinge in the
//   thread: sqrt(2 M_y,d f_h,d d)); F_v,Rk 4753.543 N (before 3361.263 N).
TEST(SmoothShank, TheDesignValueMethodTakesTheShankAsItLiesInTheTimber) {
  AnnexGuard annex(1);
  const struct {
    double d, l, l_ef, t_plate;
    double F_v_Rd, F_v_Rk;
  } cases[] = {{6, 106, 45, 6, 1688.061, 2256.894}, {8, 140, 60, 10, 3555.449, 4753.543}};
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << "d " << k.d);
    const VM_CALC_PARAM c = screw_through_plate(k.d, k.l, k.l_ef, k.t_plate, 2);
    Erg_Verbindungsmittel r{};
    ASSERT_EQ(Design_Fastener(c, &r), 0);
    EXPECT_NEAR(r.F_v_Rd, k.F_v_Rd, 0.05);
    EXPECT_NEAR(r.F_v_Rk, k.F_v_Rk, 0.05);
    EXPECT_EQ(r.mode_d, MODE_THICK_E);
  }
}

// Where the design takes the shank's moment, which the list states with
// it: a wood screw through a steel or aluminium side plate in one shear
// plane, exact or design-value method, its shank 4 d and more in the timber
// (the example's 55 mm; 24 mm = 4 d is enough, 23.9 mm is not). The
// simplified method, two outer plates (eq. (8.12), (8.13)), a timber side
// member and a special nail take none.
TEST(SmoothShank, TheShanksMomentStandsWhereTheSidePlatesModesTakeIt) {
  const struct {
    int type, method, n_shear, kind_1;
    double shank;
    bool taken;
  } cases[] = {
      {2, 1, 1, 12, 55.0, true},  {2, 2, 1, 12, 55.0, true},  {10, 1, 1, 16, 55.0, true},
      {2, 1, 1, 12, 24.0, true},  {2, 1, 1, 12, 23.9, false}, {2, 0, 1, 12, 55.0, false},
      {2, 1, 2, 12, 55.0, false}, {2, 1, 1, 0, 55.0, false},  {16, 1, 1, 12, 55.0, false},
  };
  for (const auto& k : cases) {
    VM_CALC_PARAM c = screw_through_plate(6, 106, 45, 6, k.method, k.kind_1);
    c.type = k.type;
    c.n_shear = k.n_shear;
    FASTENER_LENGTHS L{};
    L.shank_point = k.shank;
    EXPECT_EQ(Side_Plate_Shank_Moment(c, L), k.taken)
        << k.type << " method " << k.method << " planes " << k.n_shear << " kind " << k.kind_1 << " " << k.shank;
  }
}

namespace {

// ---- The random comparison ---------------------------------------------------
//
// Wood screws d 3.5 to 12 mm (f_u,k 400 to 800 N/mm², predrilled or not)
// through a steel side plate (0.3 d to 1.6 d, drilled to the screw or in the
// hole of d + 1 mm), an aluminium side plate (0.3 d to 2.2 d) or a timber
// side member, into softwood or glulam, one shear plane, their point inside
// the timber or up to 40 mm beyond it, the thread from a fifth of the screw
// to all of it; the exact and the design-value method; no rope effect (the
// rope share is compared in en_comparison_test.cpp). EN 1995-1-1 written
// out in en_1995_1_1.h:
// - 8.7.1(2), (3): the smooth shank's d where the shank penetrates 4 d and
//   more into the member of the point (en::shank_in_member of the screw's
//   own length and thread: what stands out of the member holds none of it),
//   else the thread's; 8.7.1(4), (5) the embedment by 8.5.1 above 6 mm, by
//   8.3.1 up to 6 mm; t of the point side its penetration (8.3.1.1(8));
// - side plates eq. (8.9), (8.10), between them 8.2.3(1); timber eq. (8.6).
// The annex's rules that stand in the library, each named where it enters:
// (B1) the thread's yield moment 0.15 f_u,k d^2.6 with the nominal diameter
// for 1.1 d_1; (B2) the design-value method's f_h,d = k_mod f_h,k / gamma_M,
// M_y,d = M_y,k / 1.1, without 1.15 (and 1.05), a wood screw's f_u,k at most
// 400 N/mm² there; (B3) an aluminium plate classed as a steel plate of
// t / 1.4422. And the library's own, each below EN: the thin plate's mode b
// and timber to timber take the thread's moment (the shank's yield moment
// only in the thick plate's modes that bend the screw in the timber), a
// short shank in the timber its hinge in the thread; between two timber
// members the nail rules take the lighter member's density for both.
//
// Every designed joint: F_v,Rk and F_v,Rd (beside aluminium those of the
// timber, before the plate's hole bearing bounds them) at most 0.5 ‰ above
// EN. And where EN and the library take the same moment, equal to EN
// within 0.5 ‰: a thick plate whose timber holds the hinge of (8.10 e) in
// the screw's shank or its thread alone (the hinge 2 sqrt(M / (f_h d)) deep,
// no deeper than the shank reaches, or no shank of 4 d), a thin plate
// without a shank of 4 d, and between them both; timber to timber of one
// strength class with the thread's moment (B1).

struct GRADE {
  int kind, grade;
  double rho_k;
};
// EN 338:2016 Table 1, EN 14080:2013 Table 5.
const GRADE kGrades[] = {{0, 0, 290}, {0, 5, 350}, {0, 7, 380}, {2, 2, 385}, {2, 4, 425}, {2, 6, 440}};

enum SIDE { STEEL, ALUMINIUM, TIMBER };
const char* const kSideName[] = {"steel plate", "aluminium plate", "timber"};

struct SCREW_DRAW {
  SIDE side;
  const GRADE* g1;  // timber side member, else null
  const GRADE* g2;
  double clearance;  // of the plate's hole
  VM_CALC_PARAM c;
};

struct DRAWS {
  std::mt19937 rng{20260914u};
  double uni(double a, double b) { return a + (b - a) * (rng() / 4294967296.0); }
  int pick(int n) { return static_cast<int>(rng() % static_cast<uint32_t>(n)); }
};

SCREW_DRAW draw_screw(DRAWS& g) {
  static const double diameters[] = {3.5, 4.0, 4.5, 5.0, 6.0, 8.0, 10.0, 12.0};
  static const double steels[] = {400.0, 500.0, 600.0, 800.0};
  SCREW_DRAW j{};
  j.side = static_cast<SIDE>(g.pick(3));
  const double d = diameters[g.pick(8)];
  VM_CALC_PARAM& c = j.c;
  c = driver_record(2 + g.pick(9), d, 0.0, 1 + g.pick(2));
  c.insertion_angle = 90;
  c.f_u_k = steels[g.pick(4)];
  c.predrilled = g.pick(2);
  c.load_duration = g.pick(5);
  c.d1 = 0.65 * d;
  c.d_head = 2 * d;
  j.g2 = &kGrades[g.pick(6)];
  c.kind_2 = j.g2->kind;
  c.grade_2 = j.g2->grade;
  c.t_2 = g.uni(std::max(5.0 * d, 20.0), 15.0 * d);
  c.alpha_2 = g.uni(0.0, 90.0);
  if (j.side == TIMBER) {
    // One strength class in half of them.
    j.g1 = g.pick(2) ? j.g2 : &kGrades[g.pick(6)];
    c.kind_1 = j.g1->kind;
    c.grade_1 = j.g1->grade;
    c.t_1 = g.uni(std::max(4.0 * d, 12.0), 10.0 * d);
    c.alpha_1 = g.uni(0.0, 90.0);
  } else {
    c.kind_1 = j.side == STEEL ? MAT_STEEL_PLATE : MAT_ALU_PLATE;
    c.grade_1 = 0;
    c.t_1 = g.uni(std::max(1.0, 0.3 * d), (j.side == STEEL ? 1.6 : 2.2) * d);
    c.plate_hole = g.pick(3) == 0 ? PLATE_HOLE_D_PLUS_1 : PLATE_HOLE_TIGHT;
    j.clearance = c.plate_hole == PLATE_HOLE_TIGHT ? 0.0 : 1.0;
  }
  // The point from 4.5 d deep in the timber to 40 mm beyond it.
  c.l = c.t_1 + g.uni(4.5 * d, c.t_2 + 40.0);
  c.l_ef = g.uni(0.2, 1.0) * c.l;
  return j;
}

struct EN_SCREW {
  double F_v_Rk, F_v_Rd;
  bool equal;  // the library takes EN's moment and equals EN
  double shank;
};

EN_SCREW en_screw(const SCREW_DRAW& j) {
  const VM_CALC_PARAM& c = j.c;
  const double d = c.d;
  const double pi = 3.14159265358979323846;
  // The member of the point: its penetration (8.3.1.1(8)) and the smooth
  // shank in it (8.7.1(2)).
  const double penetration = c.l - c.t_1;
  const double t2 = std::min(c.t_2, penetration);
  EN_SCREW v{};
  v.shank = en::shank_in_member(c.l, c.l_ef, penetration, c.t_2);
  const bool shank = en::shank_diameter_counts(v.shank, d);
  // Embedment, 8.7.1(4), (5).
  const auto embedment = [&](const GRADE& gr, double alpha_deg) {
    if (en::screw_takes_bolt_rules(d))
      return en::f_h_alpha(en::f_h_0(gr.rho_k, d), en::k90_softwood(d), alpha_deg * pi / 180.0);
    return en::f_h_nail(gr.rho_k, d, c.predrilled != 0);
  };
  const double f2 = embedment(*j.g2, c.alpha_2);
  const double k2 = en::k_mod(en::kSolidRows, 1, c.load_duration);
  // M_y,k: the shank's (8.14 with d_ef = d), else (B1) the thread's; (B2) at
  // most 400 N/mm² in the design-value method.
  const auto moment = [&](double f_u, bool with_shank) { return (with_shank ? 1.0 : 0.5) * en::yield_moment(f_u, d); };
  const double f_u_d = std::min(c.f_u_k, 400.0);
  const double M_k = moment(c.f_u_k, shank), M_d = moment(f_u_d, shank) / 1.1;
  const double M_thread_k = moment(c.f_u_k, false), M_thread_d = moment(f_u_d, false) / 1.1;
  const en::ROPE none{0.0, en::kRopeScrew};
  // (B2) the design-value method's characteristic values without 1.05 and
  // 1.15.
  const double c_d = c.method == 1 ? 1.05 : 1.0, c_f = c.method == 1 ? 1.15 : 1.0;
  if (j.side == TIMBER) {
    const double f1 = embedment(*j.g1, c.alpha_1);
    const double k1 = en::k_mod(en::kSolidRows, 1, c.load_duration);
    const double k = std::sqrt(k1 * k2);
    v.F_v_Rk = en::smallest(en::single_shear(f1, f2, c.t_1, t2, d, M_k, c_d, c_f), none);
    v.F_v_Rd = c.method == 1
                   ? k * v.F_v_Rk / 1.3
                   : en::smallest(en::single_shear(k1 * f1 / 1.3, k2 * f2 / 1.3, c.t_1, t2, d, M_d, 1, 1), none);
    // (B1) with one strength class: the library's equations exactly.
    if (j.g1 == j.g2) {
      const double thread_k = en::smallest(en::single_shear(f1, f2, c.t_1, t2, d, M_thread_k, c_d, c_f), none);
      const double thread_d =
          c.method == 1
              ? k * thread_k / 1.3
              : en::smallest(en::single_shear(k1 * f1 / 1.3, k2 * f2 / 1.3, c.t_1, t2, d, M_thread_d, 1, 1), none);
      v.equal = true;
      v.F_v_Rk = std::min(v.F_v_Rk, thread_k);
      v.F_v_Rd = std::min(v.F_v_Rd, thread_d);
    }
    return v;
  }
  // (B3) and 8.2.3(1).
  const double t_plate = j.side == ALUMINIUM ? c.t_1 / 1.4422495703074083 : c.t_1;
  const double x = en::thick_plate_share(t_plate, d, j.clearance);
  const auto plate = [&](double f, double M, double c_f) {
    return en::plate_capacity(en::smallest(en::thin_single(f, t2, d, M, c_f), none),
                              en::smallest(en::thick_single(f, t2, d, M, c_f), none), x);
  };
  v.F_v_Rk = plate(f2, M_k, c_f);
  v.F_v_Rd = c.method == 1 ? k2 * v.F_v_Rk / 1.3 : plate(k2 * f2 / 1.3, M_d, 1.0);
  // Where the library takes EN's moment: the thin part without a shank of 4
  // d, the thick part with its hinge of (8.10 e) inside the shank, or no
  // shank of 4 d and the hinge inside the timber.
  const double f_hinge = c.method == 1 ? f2 : k2 * f2 / 1.3;
  const double M_hinge = c.method == 1 ? M_k : M_d;
  const bool thin_equal = x < 1.0 ? !shank : true;
  const bool thick_equal = x > 0.0 ? v.shank >= en::thick_plate_hinge_depth(M_hinge, f_hinge, d) : true;
  v.equal = thin_equal && thick_equal;
  return v;
}

std::string described(const SCREW_DRAW& j, const Erg_Verbindungsmittel& r, const EN_SCREW& en) {
  const VM_CALC_PARAM& c = j.c;
  char text[700];
  std::snprintf(text, sizeof text,
                "%s: type %d d %.1f l %.3f l_ef %.3f f_u %.0f predrilled %d method %d; t_1 %.3f (kind %d grade %d, "
                "hole +%.1f) t_2 %.3f (kind %d grade %d) alpha %.1f/%.1f duration %d; shank in the timber %.3f; "
                "library F_v,Rk %.3f F_v,Rd %.3f mode %d/%d; EN F_v,Rk %.3f F_v,Rd %.3f, equal %d",
                kSideName[j.side], c.type, c.d, c.l, c.l_ef, c.f_u_k, c.predrilled, c.method, c.t_1, c.kind_1,
                c.grade_1, j.clearance, c.t_2, c.kind_2, c.grade_2, c.alpha_1, c.alpha_2, c.load_duration, en.shank,
                r.F_v_Rk_timber, r.F_v_Rd_timber, r.mode_k_timber, r.mode_d_timber, en.F_v_Rk, en.F_v_Rd, en.equal);
  return text;
}

}  // namespace

// 6,000 drawn screws (fixed seed), see above. Besides the values, the
// lengths' shank must be EN's shank in the member of the point, to 1e-9 mm.
TEST(SmoothShank, RandomWoodScrewsTakeTheShankOfEnAndNeverExceedEn) {
  AnnexGuard annex(1);
  DRAWS g;
  int beyond = 0, shank_counts = 0, equal = 0, thick_shank_equal = 0;
  for (int i = 0; i < 6000; ++i) {
    const SCREW_DRAW j = draw_screw(g);
    Erg_Verbindungsmittel r{};
    const int32_t code = Design_Fastener(j.c, &r);
    ASSERT_EQ(code, 0) << described(j, r, en_screw(j));
    const EN_SCREW en = en_screw(j);
    if (j.c.l - j.c.t_1 > j.c.t_2) ++beyond;
    if (en::shank_diameter_counts(en.shank, j.c.d)) ++shank_counts;
    ASSERT_NEAR(r.lengths.shank_point, en.shank, 1e-9) << described(j, r, en);
    // At most 0.5 ‰ above EN.
    EXPECT_LE(r.F_v_Rk_timber, en.F_v_Rk * 1.0005) << described(j, r, en);
    EXPECT_LE(r.F_v_Rd_timber, en.F_v_Rd * 1.0005) << described(j, r, en);
    if (en.equal) {
      ++equal;
      if (j.side != TIMBER && en::shank_diameter_counts(en.shank, j.c.d) &&
          en::thick_plate_share(j.side == ALUMINIUM ? j.c.t_1 / 1.4422495703074083 : j.c.t_1, j.c.d, j.clearance) > 0.0)
        ++thick_shank_equal;
      EXPECT_NEAR(r.F_v_Rk_timber, en.F_v_Rk, en.F_v_Rk * 0.0005) << described(j, r, en);
      EXPECT_NEAR(r.F_v_Rd_timber, en.F_v_Rd, en.F_v_Rd * 0.0005) << described(j, r, en);
    }
  }
  // The draw reaches what it is meant to: points beyond the timber, shanks
  // of 4 d, the shank's moment in thick plates compared for equality.
  EXPECT_GT(beyond, 1000);
  EXPECT_GT(shank_counts, 1000);
  EXPECT_GT(equal, 2000);
  EXPECT_GT(thick_shank_equal, 300);
}
