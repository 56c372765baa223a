// Nails and screws in two shear planes through a steel or aluminium middle
// plate: t1 of the timber side members is the smaller of the side member's
// thickness and the point-side penetration into the second side member (EN
// 1995-1-1 8.3.1.1, Figure 8.4), in the failure modes of eq. (8.11), their
// design values and the reduction of the simplified method; the axial part
// (the rope effect) withdraws the point over that penetration from the
// second side member. Before, the middle-plate rules took the side member's
// whole thickness: a nail 4.2 x 100 through 60 / 5 / 60 mm (35 mm of
// penetration) gave 1764.7 N (mode h) for EN's 1428.7 N (mode g), +23.5 %.
// Hand values from the equations, a table of joints, and random joints
// against the equations written out in en_1995_1_1.h.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>

#include "alguete.h"
#include "annex_guard.h"
#include "design_records.h"
#include "en_1995_1_1.h"
#include "vm_axial.h"
#include "vm_checks.h"
#include "vm_driver.h"
#include "vm_steel_plate.h"

namespace {

constexpr double kGammaM = 1.3;      // connections (the annex guard's), members
constexpr double kGammaSteel = 1.1;  // the yield moment in the design-value method
constexpr double kKmod = 0.8;        // C24 in service class 1, medium term (Table 3.1)

// A fastener in two shear planes: C24 side members of 60 mm (rho_k 350)
// beside a middle plate of 5 mm (S235, or aluminium), the force along the
// grain, rope effect off.
VM_CALC_PARAM middle_plate_joint(int type, double d, double l, int method, int plate_kind = MAT_STEEL_PLATE) {
  VM_CALC_PARAM c = driver_record(type, d, l, method);
  c.n_shear = 2;
  c.t_1 = 60;
  c.kind_2 = plate_kind;
  c.grade_2 = 0;
  c.t_2 = 5;
  c.insertion_angle = 90;
  c.d_head = 2.2 * d;
  c.l_ef = 0.6 * l;
  return c;
}

// The table's hand values, per shear plane (N). Nail d 4.2, f_u,k 600
// (smooth, not predrilled); wood screw d 6, f_u,k 400, not predrilled.
//   f_h,k  = 0.082 rho_k d^-0.3                  (eq. 8.15; screws up to 6 mm 8.7.1(4))
//          nail 18.659805, screw 16.766273 N/mm²
//   M_y,Rk = 0.3 f_u,k d^2.6                     (eq. 8.14) nail 7511.396 Nmm;
//            the screw 0.15 f_u,k d^2.6 (German annex: the nominal diameter
//            with half the moment) 6329.137 Nmm
//   t1     = min(60, l - 60 - 5): l = 100 -> 35 mm; 125 -> 60 mm (the point
//            at the far face); 130 -> 60 mm (the point 5 mm beyond it)
//   eq. (8.11): f = f_h t1 d, g = f_h t1 d [sqrt(2 + 4 M_y / (f_h d t1²)) - 1],
//            h = 2.3 sqrt(M_y f_h d) (1.15 = c_f); the smallest governs.
//   exact method (1): F_v,Rk as above, F_v,Rd = k_mod F_v,Rk / gamma_M.
//   design values (2): F_v,Rk the modes with c_f = 1; F_v,Rd the modes with
//            f_h,d = k_mod f_h,k / gamma_M and M_y,d = M_y,Rk / 1.1.
//   simplified method (0, German annex for a plate between timber):
//            F_v,Rk = k 2 sqrt(M_y f_h,k d) with the fastener's own f_h,k
//            above, k = min(1, t1 / t_req), t_req = 4.6 sqrt(0.3 f_u,k
//            d^2.6 / (f_h,k d)) = 45.0339 (nail), 51.6002 mm (screw);
//            F_v,Rd = k_mod F_v,Rk / 1.1. With k = 1 it is mode h with c_f = 1,
//            the design-value method's F_v,Rk.
// Before, every case took t1 = 60 mm (the l = 125 values), and the
// simplified method the bolt rule 0.082 (1 - 0.01 d) rho_k for f_h (nail
// 27.4946, screw 26.978 N/mm²: 1447.66 N for 1192.60 N, +21 %).
struct TableCase {
  const char* name;
  int type;
  double d, f_u, l;
  int method;
  int plate_kind;
  double F_v_Rk, F_v_Rd;
  int mode_k, mode_d;  // governing modes (0: not the failure modes)
};
// clang-format off
const TableCase kTable[] = {
    // The nail, penetration shorter than, equal to and beyond the side member.
    {"nail exact 35",        FT_NAIL, 4.2, 600, 100, 1, MAT_STEEL_PLATE, 1428.66, 879.18, 17, 17},
    {"nail exact 60",        FT_NAIL, 4.2, 600, 125, 1, MAT_STEEL_PLATE, 1764.68, 1085.96, 18, 18},
    {"nail exact beyond",    FT_NAIL, 4.2, 600, 130, 1, MAT_STEEL_PLATE, 1764.68, 1085.96, 18, 18},
    {"nail design 35",       FT_NAIL, 4.2, 600, 100, 2, MAT_STEEL_PLATE, 1428.66, 960.77, 17, 17},
    {"nail design 60",       FT_NAIL, 4.2, 600, 125, 2, MAT_STEEL_PLATE, 1534.51, 1147.75, 18, 18},
    {"nail design beyond",   FT_NAIL, 4.2, 600, 130, 2, MAT_STEEL_PLATE, 1534.51, 1147.75, 18, 18},
    {"nail simplified 35",   FT_NAIL, 4.2, 600, 100, 0, MAT_STEEL_PLATE, 1192.60, 867.35, 0, 0},
    {"nail simplified 60",   FT_NAIL, 4.2, 600, 125, 0, MAT_STEEL_PLATE, 1534.51, 1116.00, 0, 0},
    {"nail simplified beyond", FT_NAIL, 4.2, 600, 130, 0, MAT_STEEL_PLATE, 1534.51, 1116.00, 0, 0},
    // An aluminium middle plate: the same modes (its hole bearing, far
    // above, does not govern).
    {"nail aluminium 35",    FT_NAIL, 4.2, 600, 100, 1, MAT_ALU_PLATE, 1428.66, 879.18, 17, 17},
    {"nail aluminium simplified 35", FT_NAIL, 4.2, 600, 100, 0, MAT_ALU_PLATE, 1192.60, 867.35, 0, 0},
    // The wood screw.
    {"screw exact 35",       2, 6.0, 400, 100, 1, MAT_STEEL_PLATE, 1707.90, 1051.01, 17, 17},
    {"screw exact 60",       2, 6.0, 400, 125, 1, MAT_STEEL_PLATE, 1835.24, 1129.38, 18, 18},
    {"screw design 35",      2, 6.0, 400, 100, 2, MAT_STEEL_PLATE, 1595.86, 1121.76, 18, 17},
    {"screw design beyond",  2, 6.0, 400, 130, 2, MAT_STEEL_PLATE, 1595.86, 1193.64, 18, 18},
    {"screw simplified 35",  2, 6.0, 400, 100, 0, MAT_STEEL_PLATE, 1082.46, 787.25, 0, 0},
    {"screw simplified 60",  2, 6.0, 400, 125, 0, MAT_STEEL_PLATE, 1595.86, 1160.63, 0, 0},
};
// clang-format on

}  // namespace

// Whether the design left a message code.
bool code_written(int code) {
  for (int i = 0; i < std::min<int>(calc_messages.n_codes, CALC_MESSAGE_LIST_SIZE); ++i)
    if (calc_messages.codes[i] == code) return true;
  return false;
}

// Tolerance 0.01 N (the hand values' rounding); t1_lateral exactly the
// smaller thickness.
TEST(MiddlePlatePenetration, SideMemberIsTheSmallerOfItsThicknessAndThePenetration) {
  AnnexGuard annex(1);
  for (const TableCase& k : kTable) {
    SCOPED_TRACE(k.name);
    VM_CALC_PARAM c = middle_plate_joint(k.type, k.d, k.l, k.method, k.plate_kind);
    c.f_u_k = k.f_u;
    Erg_Verbindungsmittel r{};
    ASSERT_EQ(Design_Fastener(c, &r), 0);
    EXPECT_NEAR(r.F_v_Rk, k.F_v_Rk, 0.01);
    EXPECT_NEAR(r.F_v_Rd, k.F_v_Rd, 0.01);
    if (k.mode_k != 0) {
      EXPECT_EQ(r.mode_k, k.mode_k);
      EXPECT_EQ(r.mode_d, k.mode_d);
    }
    EXPECT_DOUBLE_EQ(r.t1_lateral, std::min(60.0, k.l - 65.0));
  }
  Calc_Messages_Clear();
}

// The axial part of these joints, the rope effect's source: the point lies
// t_pen deep in the second side member (C24, rho_k 350), which withdraws it.
// Smooth nail d 4.2, head d_h = 9.24 mm, rope effect on, exact method:
//   f_ax,k   = 20e-6 rho_k² = 2.45 N/mm²,   f_head,k = 70e-6 rho_k² = 8.575 (eq. 8.25, 8.26)
//   F_ax,Rk  = min(f_ax,k d t_pen, f_head,k d_h²)   (8.3.2; the head part 732.12 N)
//   t_pen 60 (l = 125): 2.45 · 4.2 · 60 = 617.40 N;
//   t_pen 35 = 8.33 d (l = 100): times (t_pen / (4 d) - 2) = 0.083333
//            (8.3.2(7)): 30.01 N.
//   dF = 0.15 F_ax,Rk (the annex's share of round nails, below F_ax,Rk/4),
//   at most 15 % of the mode's part (8.2.2(2)): 92.61 N on h (1764.68), 4.50
//   N on g (1428.66): F_v,Rk 1857.29 and 1433.16 N.
// Before, the point took the plate's density (capped at 500 kg/m³: the head
// part 732.1 N governed, dF 109.8 N) and, for l = 100, a length cut to a
// symmetric joint (10 mm of penetration, no axial part, and the messages 8
// "below 4 d" and 137 "below 8 d" for a nail 8.33 d deep). Between timber
// members (C24 60 / GL28h 40 / C24, nail 4.2 x 160, t_pen 60 mm) the point
// is the side member's as well: 617.40 N (the middle member's rho_k 425 gave
// the head's 732.1 N). The library's axial entry of its own (Axial_Design)
// takes the same penetration. Tolerance 0.01 N.
TEST(MiddlePlatePenetration, RopeEffectWithdrawsThePointFromTheSecondSideMember) {
  AnnexGuard annex(1);
  struct Case {
    const char* name;
    double l;
    int middle_kind, middle_grade;
    double t_middle;
    double F_ax_Rk, dF, F_v_Rk;
  };
  const Case cases[] = {
      {"plate, 60 mm deep", 125, MAT_STEEL_PLATE, 0, 5, 617.40, 92.61, 1857.29},
      {"plate, 35 mm deep", 100, MAT_STEEL_PLATE, 0, 5, 30.01, 4.50, 1433.16},
      {"glulam middle member", 160, MAT_GLULAM_EN, 4, 40, 617.40, -1, -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    VM_CALC_PARAM c = middle_plate_joint(FT_NAIL, 4.2, k.l, 1);
    c.f_u_k = 600;
    c.kind_2 = k.middle_kind;
    c.grade_2 = k.middle_grade;
    c.t_2 = k.t_middle;
    c.rope_effect = 1;
    Erg_Verbindungsmittel r{};
    ASSERT_EQ(Design_Fastener(c, &r), 0);
    EXPECT_NEAR(r.F_ax_Rk, k.F_ax_Rk, 0.01);
    if (k.dF >= 0.0) {
      EXPECT_NEAR(r.dF_rope, k.dF, 0.01);
      EXPECT_NEAR(r.F_v_Rk, k.F_v_Rk, 0.01);
    }
    // Every penetration here is 8 d (33.6 mm) or more.
    EXPECT_FALSE(code_written(8));
    EXPECT_FALSE(code_written(137));
    c.k_mod_given = kKmod;
    c.compute_k_mod = 0;
    Erg_Verbindungsmittel a{};
    ASSERT_EQ(Axial_Design(c, &a), 0);
    EXPECT_NEAR(a.F_ax_Rk, k.F_ax_Rk, 0.01);
  }
  Calc_Messages_Clear();
}

// Random joints (fixed seed): smooth nails and wood screws up to 6 mm,
// predrilled or not, through a steel middle plate between softwood or glulam
// side members, simplified, exact and design-value method, at any angle to
// the grain, in
// every service class and load duration, rope effect off. EN 1995-1-1,
// written out in en_1995_1_1.h: f_h,k by eq. (8.15) or (8.16), M_y,Rk by eq.
// (8.14) (the wood screw's half of it, German annex), eq. (8.11) with t1 =
// min(t_1, l - t_1 - t_plate), c_f 1.15 (exact) or 1 (design values, where
// f_h,d = k_mod f_h,k / gamma_M and M_y,d = M_y,Rk / 1.1), F_v,Rd = k_mod
// F_v,Rk / gamma_M in the exact method, k_mod of Table 3.1; the simplified
// method k 2 sqrt(M_y,Rk f_h,k d) with k = min(1, t1 / t_req), t_req = 4.6
// sqrt(0.3 f_u,k d^2.6 / (f_h,k d)) and F_v,Rd = k_mod F_v,Rk / 1.1. The library
// equals them within 1e-9 (relative) both ways; a penetration below 4 d (the
// annex's least) leaves one shear plane: refused with 8.
TEST(MiddlePlatePenetration, RandomJointsEqualTheEquationsOfEq811) {
  AnnexGuard annex(1);
  struct Grade {
    int kind, grade;
    double rho_k;
  };
  const Grade grades[] = {{0, 0, 290}, {0, 2, 320}, {0, 5, 350}, {0, 7, 380},
                          {0, 9, 400}, {2, 2, 385}, {2, 4, 425}, {2, 6, 440}};
  const double nail_d[] = {2.5, 3.1, 3.4, 3.8, 4.2, 4.6, 5.0, 5.5, 6.0, 7.0, 8.0};
  const double screw_d[] = {3.5, 4.0, 4.5, 5.0, 6.0};
  std::mt19937 rng(20260214u);
  const auto uni = [&rng](double a, double b) { return a + (b - a) * (rng() / 4294967296.0); };
  const auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<uint32_t>(n)); };
  int designed = 0, refused_short = 0, faults = 0;
  for (int i = 0; i < 400; ++i) {
    const bool screw = pick(3) == 0;
    const double d = screw ? screw_d[pick(5)] : nail_d[pick(11)];
    const Grade& g = grades[pick(8)];
    VM_CALC_PARAM c = driver_record(screw ? 2 + pick(9) : FT_NAIL, d, 0.0, pick(3));
    c.n_shear = 2;
    c.kind_1 = g.kind;
    c.grade_1 = g.grade;
    c.t_1 = uni(7.0 * d, 16.0 * d);
    c.alpha_1 = uni(0.0, 90.0);
    c.kind_2 = MAT_STEEL_PLATE;
    c.grade_2 = 0;
    c.t_2 = uni(std::max(1.0, 0.3 * d), 1.6 * d);
    c.insertion_angle = 90;
    c.predrilled = pick(3) == 0;
    c.f_u_k = screw ? (pick(2) ? 400.0 : 300.0) : 600.0;
    c.service_class_1 = c.service_class_2 = 1 + pick(3);
    c.load_duration = pick(5);
    const double t_pen = uni(2.0 * d, c.t_1 + 2.0 * d);  // into the second side member
    c.l = c.t_1 + c.t_2 + t_pen;
    c.d_head = 2.2 * d;
    c.l_ef = uni(0.4, 1.0) * c.l;
    Erg_Verbindungsmittel r{};
    const int code = Design_Fastener(c, &r);
    std::ostringstream joint;
    joint << "joint " << i << ": type " << c.type << " d " << d << " l " << c.l << " t_1 " << c.t_1 << " plate "
          << c.t_2 << " rho_k " << g.rho_k << " predrilled " << c.predrilled << " method " << c.method;
    // The input checks first (the splitting thickness of 8.3.1.2(6), (7)),
    // then the annex's least penetration of a second shear plane.
    if (Check_Calc_Param(c) != 0) continue;
    if (t_pen < 4.0 * d) {
      ++refused_short;
      if (code != 8 && ++faults <= 10) ADD_FAILURE() << joint.str() << ": code " << code << ", expected 8";
      continue;
    }
    if (code != 0) {
      if (++faults <= 10) ADD_FAILURE() << joint.str() << ": refused with " << code;
      continue;
    }
    ++designed;
    // EN 1995-1-1.
    const double t1 = std::min(c.t_1, t_pen);
    const double f_h = en::f_h_nail(g.rho_k, d, c.predrilled != 0);
    const double M = (screw ? 0.5 : 1.0) * en::yield_moment(c.f_u_k, d);
    const double k_mod = en::k_mod(en::kSolidRows, c.service_class_1, c.load_duration);
    const en::ROPE none{0.0, 0.0};
    double F_v_Rk, F_v_Rd;
    if (c.method == 0) {
      const double t_req = 4.6 * std::sqrt(en::yield_moment(c.f_u_k, d) / (d * f_h));
      F_v_Rk = std::min(1.0, t1 / t_req) * 2.0 * std::sqrt(M * f_h * d);
      F_v_Rd = k_mod * F_v_Rk / kGammaSteel;
    } else if (c.method == 1) {
      F_v_Rk = en::smallest(en::middle_plate(f_h, t1, d, M, 1.15), none);
      F_v_Rd = k_mod * F_v_Rk / kGammaM;
    } else {
      F_v_Rk = en::smallest(en::middle_plate(f_h, t1, d, M, 1.0), none);
      F_v_Rd = en::smallest(en::middle_plate(k_mod * f_h / kGammaM, t1, d, M / kGammaSteel, 1.0), none);
    }
    const bool equal = std::fabs(r.F_v_Rk - F_v_Rk) <= 1e-9 * F_v_Rk && std::fabs(r.F_v_Rd - F_v_Rd) <= 1e-9 * F_v_Rd;
    if (!equal && ++faults <= 10)
      ADD_FAILURE() << joint.str() << ": library F_v,Rk " << r.F_v_Rk << " F_v,Rd " << r.F_v_Rd << ", EN " << F_v_Rk
                    << " " << F_v_Rd << " (t1 " << t1 << ")";
  }
  EXPECT_EQ(faults, 0);
  EXPECT_GT(designed, 200);
  EXPECT_GT(refused_short, 10);
  Calc_Messages_Clear();
}

// The hole of an aluminium plate bears the dowel's forces of the shear
// planes beside it (EN 1999-1-1, Table 8.5: F_b,Rk = k1 alpha_b f_u d t,
// F_b,Rd = F_b,Rk / gamma_M2): a middle plate between two timber side
// members bears both, so that one shear plane takes at most F_b,Rk / 2; a
// side plate of two shear planes bears its own. Dowel d 12 (fitted), C24 of
// 60 mm beside an aluminium plate of t (grade 0), force along the grain;
// the annex's spacings e1 = 1.2 d0, p1 = 2.2 d0, p2 = 2.4 d0: k1 = min(1.4 ·
// 2.4 - 1.7; 2.5) = 1.66, alpha_b = min(e1 / (3 d0); p1 / (3 d0) - 1/4; 1)
// = 0.4; gamma_M2 1.25 (the annex guard's). The timber's modes lie far above
// (mode h of eq. (8.11), 2.3 sqrt(M_y f_h d) = 10.5 kN). Before, a middle
// plate's shear plane took the whole F_b,Rk: twice the plate's bearing.
// Tolerance 1e-9 relative.
TEST(MiddlePlatePenetration, AnAluminiumMiddlePlatesHoleBearsBothShearPlanes) {
  AnnexGuard annex(1);
  const double f_u = Alu_Grade_fu(0);
  ASSERT_GT(f_u, 100.0);
  struct Case {
    const char* name;
    bool middle;
    double t;
    int method;
    double planes;  // shear planes whose forces the plate's hole bears
  };
  const Case cases[] = {
      {"middle, simplified", true, 3.0, 0, 2},
      {"middle, exact", true, 3.0, 1, 2},
      {"middle, design values", true, 3.0, 2, 2},
      {"side plates, exact", false, 2.0, 1, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    VM_CALC_PARAM c = middle_plate_joint(FT_DOWEL, 12.0, 0.0, k.method, MAT_ALU_PLATE);
    c.f_u_k = 360;
    c.t_2 = k.t;
    if (!k.middle) {
      std::swap(c.kind_1, c.kind_2);
      std::swap(c.grade_1, c.grade_2);
      std::swap(c.t_1, c.t_2);
    }
    c.l = 2.0 * c.t_1 + c.t_2;
    Erg_Verbindungsmittel r{};
    ASSERT_EQ(Design_Fastener(c, &r), 0);
    const double F_b_Rk = 1.66 * 0.4 * f_u * 12.0 * k.t;
    EXPECT_NEAR(r.F_b_Rk, F_b_Rk, 1e-9 * F_b_Rk);
    EXPECT_EQ(r.mode_k, 30);
    EXPECT_NEAR(r.F_v_Rk, F_b_Rk / k.planes, 1e-9 * F_b_Rk);
    // F_v,Rd = min(k_mod F_v,Rk,timber / gamma_M; F_b,Rk / (planes
    // gamma_M2)) in every method: the plate's F_b,Rk / (planes 1.25), without
    // k_mod (a resistance of the metal), below the timber's 0.8 · 10.5 kN /
    // 1.3 = 6.5 kN. Before, the simplified and exact methods took k_mod 0.8
    // of it as well.
    EXPECT_NEAR(r.F_v_Rd, F_b_Rk / 1.25 / k.planes, 1e-9 * F_b_Rk);
    EXPECT_EQ(r.mode_d, 30);
  }
  Calc_Messages_Clear();
}
