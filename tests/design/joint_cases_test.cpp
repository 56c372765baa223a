// Joints through the whole design (Design_Fastener) whose rule once lay
// beside the clause: staples at their crown angle (EN 1995-1-1, 8.4), nails
// through a steel plate into LVL (8.3.1.1, 8.2.3), a nail whose far-side
// penetration is exactly 4 d, toothed plates between 2.25 h_e and 3 h_e and
// beside a metal middle plate (8.10), and the cases no rule designs, which
// are refused and never designed at 0. C24 members (rho_k 350) in service
// class 1 under a medium load (k_mod 0.8), gamma_M 1.3, exact method.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "annex_guard.h"
#include "catalogue.h"
#include "codepage.h"
#include "connector_catalogues.h"
#include "design_records.h"
#include "vm_checks.h"
#include "vm_driver.h"
#include "vm_messages.h"

namespace {

// Staple d 1.8 (f_u raised to 800) through 30 mm of C24 into C24 of 60 mm,
// penetration 40 mm, no rope effect.
VM_CALC_PARAM staple(double theta_1, double theta_2) {
  VM_CALC_PARAM c = driver_record(FT_STAPLE, 1.8, 70, 1);
  c.f_u_k = 800;
  c.t_1 = 30;
  c.t_2 = 60;
  c.d_head = 11;
  c.l_ef = 40;
  c.theta_1 = theta_1;
  c.theta_2 = theta_2;
  return c;
}

// A connector with its bolt (bolt_d, f_u 400, clearance hole) between C24
// members, exact method, no rope effect.
VM_CALC_PARAM connector(int type, int row, double d_c, double bolt_d) {
  VM_CALC_PARAM c = driver_record(type, d_c, 200, 1);
  c.row = row;
  c.bolt_d = c.d_b = bolt_d;
  c.f_u_k = 400;
  return c;
}

}  // namespace

// A staple carries as two nails (eq. (8.6), each leg with t1 = 30, t2 = 40,
// f_h = 0.082 · 350 · 1.8^-0.3 = 24.0603 (8.16), M_y = 0.3 · 800 · 1.8^2.6 =
// 1106.42 (8.14)); mode f governs: 1.15 sqrt(2 M_y f_h d) = 356.007 N, the
// staple 712.015 N. EN 1995-1-1, 8.4(5): 0.7 of it, 498.410 N, where the
// crown makes 30° or less with the grain of the timber under the crown
// (member 1, theta_1); member 2's angle (which the connection model gives as
// theta_1 minus the angle between the members' grains, down to -90°) does
// not count. F_v,Rd = 0.8 F_v,Rk / 1.3. Tolerance 0.05 N.
TEST(JointCases, StaplesAreReducedByTheCrownAngleToTheGrainUnderTheCrown) {
  AnnexGuard annex(1);
  const double full = 712.015, flat = 0.7 * 712.015;
  const struct {
    double theta_1, theta_2, F_v_Rk;
  } rows[] = {
      {90, 90, full}, {45, 90, full},  {30.1, 90, full}, {30, 90, flat},  {20, 90, flat},  {0, 0, flat},
      {90, 20, full}, {90, -60, full}, {30, -60, flat},  {60, -30, full}, {150, 60, flat}, {-20, 70, flat},
  };
  for (const auto& row : rows) {
    Erg_Verbindungsmittel r{};
    ASSERT_EQ(Design_Fastener(staple(row.theta_1, row.theta_2), &r), 0);
    EXPECT_NEAR(r.F_v_Rk, row.F_v_Rk, 0.05) << row.theta_1 << " / " << row.theta_2;
    EXPECT_NEAR(r.F_v_Rd, 0.8 * row.F_v_Rk / 1.3, 0.05) << row.theta_1 << " / " << row.theta_2;
  }
  Calc_Messages_Clear();
}

// Every rule of the crown reads the angle between the crown's line and the
// grain's, 0° to 90° (160° and -20° are 20°, 150° is 30°, -60° is 60°), for
// the resin-coated staple above (l_ef 40, force along the grain of both):
// - lateral, EN 1995-1-1 8.4: 0.7 · 712.015 = 498.410 N at 30° or less to
//   member 1's grain, else 712.015 N;
// - withdrawal (the annex): l = min(t_pen 40, 20 d = 36, l_ef) = 36; resin
//   coated with both crowns above 29.9°: f_ax = 40e-6 · 350² = 4.9, F_point =
//   2 f_ax d l = 635.04 N; otherwise f_ax = 20e-6 · 350² = 2.45 and 0.7 of
//   both parts below 30° to either grain: F_point = 0.7 · 2 · 2.45 · 1.8 · 36
//   = 222.264 N; F_head = 70e-6 · 350² · b d = 8.575 · 11 · 1.8 = 169.785 N,
//   0.7 of it 118.850 N; F_ax,Rk the smaller of the two;
// - a1 of Table 8.3 along the grain: (10 + 5) d = 27 mm at 30° and more,
//   (15 + 5) d = 36 mm below.
// Before, the withdrawal and the spacings took the angle as given: 160°
// counted as 30° and more, -60° as below 30°. Tolerance 1e-3 N, 1e-9 mm.
TEST(JointCases, EveryCrownRuleReadsTheAngleBetweenTheLines) {
  AnnexGuard annex(1);
  const double full = 712.015, flat = 0.7 * 712.015;
  const struct {
    double theta_1, theta_2, F_v_Rk, F_point, F_ax_Rk, a1_1, a1_2;
  } rows[] = {
      {30, 90, flat, 635.04, 169.785, 27, 27},    {150, 90, flat, 635.04, 169.785, 27, 27},
      {160, 90, flat, 222.264, 118.8495, 36, 27}, {-20, 90, flat, 222.264, 118.8495, 36, 27},
      {90, 160, full, 222.264, 118.8495, 27, 36}, {90, -60, full, 635.04, 169.785, 27, 27},
      {-150, 210, flat, 635.04, 169.785, 27, 27},
  };
  for (const auto& row : rows) {
    VM_CALC_PARAM c = staple(row.theta_1, row.theta_2);
    c.resin_coated = 1;
    Erg_Verbindungsmittel r{};
    ASSERT_EQ(Design_Fastener(c, &r), 0) << row.theta_1 << " / " << row.theta_2;
    EXPECT_NEAR(r.F_v_Rk, row.F_v_Rk, 1e-3) << row.theta_1 << " / " << row.theta_2;
    EXPECT_NEAR(r.F_ax_point, row.F_point, 1e-3) << row.theta_1 << " / " << row.theta_2;
    EXPECT_NEAR(r.F_ax_Rk, row.F_ax_Rk, 1e-3) << row.theta_1 << " / " << row.theta_2;
    EXPECT_NEAR(r.a_1[0], row.a1_1, 1e-9) << row.theta_1 << " / " << row.theta_2;
    EXPECT_NEAR(r.a_2[0], row.a1_2, 1e-9) << row.theta_1 << " / " << row.theta_2;
  }
  Calc_Messages_Clear();
}

// Nail d 6 (f_u 600, not predrilled) through a steel plate of 6 mm into 104
// mm of Steico LVL (rho_k 480) or of the laminated beech panel (rho_k 730)
// at 11°: each member by its own density, as Kerto behind a plate. f_h =
// 0.082 rho 6^-0.3 (8.16): 22.9937 and 34.9697 N/mm²; M_y = 0.3 · 600 ·
// 6^2.6 = 18987.41 Nmm (8.14). Drilled to d, the plate of t = d is thick
// (8.2.3(1)): (8.10 d) 2.3 sqrt(M_y f_h d) = 3722.556 and 4590.733 N governs
// (d: 6199.7, 9295.7; c: 14348.1, 21821.1). In the default hole of d + 1 mm
// the plate is thin: (8.9 b) 1.15 sqrt(2 M_y f_h d) = 2632.244 and 3246.138
// N. The simplified method of the annex: c_s sqrt(2 M_y f_h d) with the same
// f_h, c_s 1.4 for the thick plate, 1.0 for the thin one, and no reduction
// (the point side's 104 mm lie beyond 10 d): 3204.471 and 3951.820 N thick,
// 2288.908 and 2822.729 N thin; F_v,Rd = 0.8 F_v,Rk / 1.1 (its gamma_M).
// Before, the kernels took the plate's density 0 for these products:
// F_v,Rk = 0 with code 0. Tolerance 0.05 N.
TEST(JointCases, NailsThroughASteelPlateIntoLvlTakeTheMembersOwnDensity) {
  AnnexGuard annex(1);
  const struct {
    int kind, hole, plate_class;
    double F_v_Rk, simplified;
  } rows[] = {{MAT_STEICO_LVL, PLATE_HOLE_TIGHT, 2, 3722.556, 3204.471},
              {MAT_BAUBUCHE_PANEL, PLATE_HOLE_TIGHT, 2, 4590.733, 3951.820},
              {MAT_STEICO_LVL, PLATE_HOLE_D_PLUS_1, 0, 2632.244, 2288.908},
              {MAT_BAUBUCHE_PANEL, PLATE_HOLE_D_PLUS_1, 0, 3246.138, 2822.729}};
  for (const auto& row : rows) {
    VM_CALC_PARAM c = driver_record(FT_NAIL, 6, 110, 1);
    c.f_u_k = 600;
    c.kind_1 = MAT_STEEL_PLATE;
    c.grade_1 = 0;
    c.t_1 = 6;
    c.kind_2 = row.kind;
    c.grade_2 = 0;
    c.t_2 = 104;
    c.alpha_2 = 11;
    c.d_head = 12;
    c.plate_hole = row.hole;
    Erg_Verbindungsmittel r{};
    ASSERT_EQ(Design_Fastener(c, &r), 0) << row.kind;
    EXPECT_EQ(r.plate_class, row.plate_class) << row.kind;
    EXPECT_NEAR(r.F_v_Rk, row.F_v_Rk, 0.05) << row.kind;
    EXPECT_NEAR(r.F_v_Rd, 0.8 * row.F_v_Rk / 1.3, 0.05) << row.kind;
    c.method = 0;
    ASSERT_EQ(Design_Fastener(c, &r), 0) << row.kind;
    EXPECT_NEAR(r.F_v_Rk, row.simplified, 0.05) << row.kind;
    EXPECT_NEAR(r.F_v_Rd, 0.8 * row.simplified / 1.1, 0.05) << row.kind;
  }
  Calc_Messages_Clear();
}

// A predrilled nail in two shear planes, C24 30 / 40 / 30 mm, whose point
// reaches exactly 4 d into the second side member (l = 70 + 4 d): the message
// says "< 4 d", so 4 d counts, though 30 + 40 + 13.6 - 30 - 40 lies a
// rounding error below 13.6. Eq. (8.7) with t1 = 4 d (8.3.1.1(7)), t2 = 40,
// f_h = 0.082 (1 - 0.01 d) 350 (8.15), M_y = 0.3 · 600 · d^2.6: mode j
// governs, 737.121 N (d 3.4) and 1087.139 N (d 4.2). A millimetre shorter
// the joint is refused (7). Tolerance 0.05 N.
TEST(JointCases, AFarSidePenetrationOfExactlyFourDiametersCounts) {
  AnnexGuard annex(1);
  const struct { double d, F_v_Rk; } rows[] = {{3.4, 737.121}, {4.2, 1087.139}};
  for (const auto& row : rows) {
    VM_CALC_PARAM c = driver_record(FT_NAIL, row.d, 30 + 40 + 4 * row.d, 1);
    c.f_u_k = 600;
    c.n_shear = 2;
    c.t_1 = 30;
    c.t_2 = 40;
    c.d_head = 2 * row.d;
    c.predrilled = 1;
    Erg_Verbindungsmittel r{};
    ASSERT_EQ(Design_Fastener(c, &r), 0) << row.d;
    EXPECT_EQ(r.n_shear_eff, 2) << row.d;
    EXPECT_NEAR(r.F_v_Rk, row.F_v_Rk, 0.05) << row.d;
    c.l -= 1.0;
    EXPECT_EQ(Design_Fastener(c, &r), 7) << row.d;
  }
  EXPECT_FALSE(Penetration_Below(30 + 40 + 13.6 - 30 - 40, 4 * 3.4));
  EXPECT_TRUE(Penetration_Below(13.59, 4 * 3.4));
  Calc_Messages_Clear();
}

// Toothed plates with their bolt (EN 1995-1-1, 8.10; bolt M16 f_u 400, hole
// d + 1 in f_h, eq. (8.32) f_h = 0.082 (1 - 0.01 · 17) 350 = 23.821 N/mm²,
// M_y = 0.3 · 400 · 16^2.6 = 162141.13 Nmm):
// - C1 row 0 (d_c 50, h_e 6) between C24 members of 15 and 60 mm, one shear
//   plane: the side member lies between 2.25 h_e = 13.5 and 3 h_e = 18 mm,
//   which the message of code 25 allows; k1 = min(1, 15 / max(3 h_e, 24),
//   60 / max(5 h_e, 24)) = 0.625 (eq. (8.73) with the library's 24 mm),
//   F_c,Rk = 18 k1 d_c^1.5 = 3977.476 N (eq. (8.72), k3 = 1). Refused
//   before (t1 < 3 h_e).
// - C2 row 1 (d_c 62, h_e 7.5) and C11 row 1 (d_c 65, h_e 12) on both sides
//   of a steel middle plate of 8 mm, C24 60 and 80 mm, two shear planes:
//   each side a steel-to-timber joint. Connector per shear plane, k1 =
//   min(1, t / max(5 h_e, 24)) = 1: 18 · 62^1.5 = 8787.393 N, 25 · 65^1.5 =
//   13101.169 N. Bolt per shear plane, eq. (8.11) with c_f 1.15: mode g,
//   f_h t d (sqrt(2 + 4 M_y / (f_h d t²)) - 1) = 13091.495 N (t 60) and
//   15406.602 N (t 80). Before, the plate was taken for timber: C2 F_c,Rk =
//   18 · (8/37.5) · 62^1.5 = 1874.6 N.
// Tolerance 0.05 N.
TEST(JointCases, ToothedPlatesBetweenTheLimitsAndBesideAMetalMiddlePlate) {
  AnnexGuard annex(1);
  ConnectorCatalogues catalogues;
  ASSERT_TRUE(catalogues.ok);
  {
    VM_CALC_PARAM c = connector(FT_PLATE_C1, 0, 50, 16);
    c.t_1 = 15;
    c.t_2 = 60;
    Erg_Verbindungsmittel r{};
    ASSERT_EQ(Design_Fastener(c, &r), 0);
    EXPECT_NEAR(r.k1, 0.625, 1e-12);
    EXPECT_NEAR(r.F_c_Rk, 3977.476, 0.05);
    EXPECT_GT(r.F_v_Rk, 0.0);
  }
  const struct {
    int type, row;
    double d_c, t, F_c_Rk, F_v_Rk;
  } rows[] = {{FT_PLATE_C2, 1, 62, 60, 8787.393, 13091.495}, {FT_PLATE_C11, 1, 65, 80, 13101.169, 15406.602}};
  for (const auto& row : rows) {
    VM_CALC_PARAM c = connector(row.type, row.row, row.d_c, 16);
    c.n_shear = 2;
    c.t_1 = row.t;
    c.kind_2 = MAT_STEEL_PLATE;
    c.grade_2 = 0;
    c.t_2 = 8;
    Erg_Verbindungsmittel r{};
    ASSERT_EQ(Design_Fastener(c, &r), 0) << row.type;
    EXPECT_NEAR(r.F_c_Rk, row.F_c_Rk, 0.05) << row.type;
    EXPECT_NEAR(r.F_v_Rk, row.F_v_Rk, 0.05) << row.type;
    EXPECT_NEAR(r.F_Rk, row.F_c_Rk + row.F_v_Rk, 0.1) << row.type;
    EXPECT_NEAR(r.F_Rd, 0.8 * (row.F_c_Rk + row.F_v_Rk) / 1.3, 0.1) << row.type;
    EXPECT_EQ(r.n_shear_eff, 2) << row.type;
    // The plate as member 2 in one shear plane: the joint of a side plate
    // named the other way round; the connector on the steel as above.
    c.n_shear = 1;
    ASSERT_EQ(Design_Fastener(c, &r), 0) << row.type;
    EXPECT_NEAR(r.F_c_Rk, row.F_c_Rk, 0.05) << row.type;
    EXPECT_GT(r.F_v_Rk, 0.0) << row.type;
  }
}

// Cases no rule designs are refused with their message, and the result
// record stays as it was (the input checks run first): a connector without
// a catalogue row (the shipped B1 catalogue is empty), a member whose
// material has no k_mod in its service class (EN 1995-1-1, Table 3.1), a
// wood screw of 8 mm through fibreboard (no embedment strength in EN
// 1995-1-1 for the bolt rules of 8.7.1(3)). Before, each was designed with
// F_v,Rk or F_v,Rd = 0 and code 0. A ring A1 or a double-sided toothed plate
// C1, C5, C10 beside a steel or aluminium plate (8.9, 8.10 give them no
// capacity there): before, designed as steel to timber (C1 d_c 62 beside a
// middle plate of 8 mm: F_c,Rk 8787.4 N; C10 d_c 65: 13101.2 N).
TEST(JointCases, CasesWithoutARuleAreRefusedNotDesignedAtZero) {
  AnnexGuard annex(1);
  ConnectorCatalogues catalogues;
  ASSERT_TRUE(catalogues.ok);
  // C1 and C10 beside a steel middle plate of 8 mm (two shear planes), C5
  // behind a steel side plate, A1 beside an aluminium plate as member 2.
  VM_CALC_PARAM c1 = connector(FT_PLATE_C1, 1, 62, 16);
  c1.n_shear = 2;
  c1.t_1 = 60;
  c1.kind_2 = MAT_STEEL_PLATE;
  c1.grade_2 = 0;
  c1.t_2 = 8;
  VM_CALC_PARAM c10 = c1;
  c10.type = FT_PLATE_C10;
  c10.d = 65;
  VM_CALC_PARAM c5 = connector(FT_PLATE_C5, 0, 100, 16);
  c5 = with_steel_side_plate(c5, 10, 0, 5, 80);
  VM_CALC_PARAM a1 = connector(FT_RING_A1, 0, 65, 12);
  a1.t_1 = 80;
  a1.kind_2 = MAT_ALU_PLATE;
  a1.grade_2 = 0;
  a1.t_2 = 10;
  VM_CALC_PARAM b1 = connector(FT_PLATE_B1, 0, 65, 12);
  b1.kind_1 = MAT_STEEL_PLATE;
  b1.grade_1 = 0;
  b1.t_1 = 8;
  b1.t_2 = 80;
  VM_CALC_PARAM osb = driver_record(FT_NAIL, 4, 100, 1);
  osb.f_u_k = 600;
  osb.kind_1 = MAT_OSB;
  osb.grade_1 = 0;  // OSB/2: service class 1 only
  osb.t_1 = 18;
  osb.t_2 = 80;
  osb.service_class_1 = 2;
  VM_CALC_PARAM lvl = driver_record(FT_BOLT, 12, 200, 2);
  lvl.f_u_k = 400;
  lvl.kind_2 = MAT_STEICO_LVL;
  lvl.grade_2 = 0;
  lvl.t_1 = 60;
  lvl.t_2 = 120;
  lvl.service_class_1 = lvl.service_class_2 = 3;
  VM_CALC_PARAM screw = driver_record(2, 8, 112, 1);
  screw.f_u_k = 400;
  screw.kind_1 = MAT_FIBREBOARD;
  screw.grade_1 = 0;
  screw.t_1 = 12;
  screw.t_2 = 100;
  screw.d1 = 5.6;
  screw.d_head = 14;
  screw.l_ef = 60;
  const struct {
    const char* name;
    VM_CALC_PARAM c;
    int code;
  } rows[] = {{"B1 without a row", b1, NO_CATALOGUE_ROW_CODE},
              {"OSB/2 in service class 2", osb, NO_K_MOD_CODE},
              {"Steico LVL in service class 3", lvl, NO_K_MOD_CODE},
              {"wood screw 8 through fibreboard", screw, NO_BOARD_EMBEDMENT_CODE},
              {"C1 beside a steel middle plate", c1, TIMBER_CONNECTOR_BESIDE_PLATE_CODE},
              {"C10 beside a steel middle plate", c10, TIMBER_CONNECTOR_BESIDE_PLATE_CODE},
              {"C5 behind a steel side plate", c5, TIMBER_CONNECTOR_BESIDE_PLATE_CODE},
              {"A1 beside an aluminium plate", a1, TIMBER_CONNECTOR_BESIDE_PLATE_CODE}};
  for (const auto& row : rows) {
    Erg_Verbindungsmittel r;
    std::memset(&r, 0x5A, sizeof r);
    Erg_Verbindungsmittel untouched;
    std::memcpy(&untouched, &r, sizeof r);
    EXPECT_EQ(Design_Fastener(row.c, &r), row.code) << row.name;
    EXPECT_EQ(std::memcmp(&r, &untouched, sizeof r), 0) << row.name;
    // A fastener group designed for many loads refuses the same.
    FASTENER_GROUP_DESIGN g;
    EXPECT_EQ(Design_Fastener_Group(row.c, &g), row.code) << row.name;
    EXPECT_EQ(Design_Fastener_Load(&g, 0, 0, 0.8, 0, &r), row.code) << row.name;
  }
  // The neighbours are designed: OSB/2 in service class 1, Steico in 2.
  osb.service_class_1 = 1;
  lvl.service_class_1 = lvl.service_class_2 = 2;
  for (const VM_CALC_PARAM& c : {osb, lvl}) {
    Erg_Verbindungsmittel r{};
    EXPECT_EQ(Design_Fastener(c, &r), 0);
    EXPECT_GT(r.F_v_Rd, 0.0);
  }
  Calc_Messages_Clear();
}

// A k_mod taken from a load-duration class for which a member's material has
// none in its service class is refused with its material, service class and
// class, never designed: medium fibreboard (MBH.HLS) in service class 2 has
// by EN 1995-1-1 Table 3.1 only 0.45 (short) and 0.80 (instantaneous);
// accidental and earthquake take the instantaneous value, short/very short
// the short one (the annex's mean switch off), the free class none. C24 in
// service class 2 has the solid timber row 0.60, 0.70, 0.80, 0.90, 1.10. A
// k_mod the caller gives is the caller's.
TEST(JointCases, AKmodOfALoadDurationClassWithoutOneIsRefused) {
  AnnexGuard annex(1);
  VM_CALC_PARAM c = driver_record(FT_NAIL, 4, 60, 1);
  c.f_u_k = 600;
  c.kind_1 = MAT_FIBREBOARD;
  c.grade_1 = 1;  // medium
  c.t_1 = 15;
  c.t_2 = 80;
  c.service_class_1 = c.service_class_2 = 2;
  constexpr double none = -1.0;
  const struct {
    int load_duration;
    double k_board, k_timber;
  } rows[] = {{LDC_PERMANENT, none, 0.60},  {LDC_LONG, none, 0.70},       {LDC_MEDIUM, none, 0.80},
              {LDC_SHORT, 0.45, 0.90},      {LDC_VERY_SHORT, 0.80, 1.10}, {LDC_SHORT_VERY_SHORT, 0.45, 0.90},
              {LDC_ACCIDENTAL, 0.80, 1.10}, {LDC_EARTHQUAKE, 0.80, 1.10}, {LDC_FREE, none, none}};
  for (const auto& row : rows) {
    c.load_duration = row.load_duration;
    Erg_Verbindungsmittel r;
    std::memset(&r, 0x5A, sizeof r);
    Erg_Verbindungsmittel untouched;
    std::memcpy(&untouched, &r, sizeof r);
    const int code = Design_Fastener(c, &r);
    if (row.k_board == none) {
      EXPECT_EQ(code, NO_LOAD_DURATION_K_MOD_CODE) << row.load_duration;
      EXPECT_EQ(std::memcmp(&r, &untouched, sizeof r), 0) << row.load_duration;
      continue;
    }
    ASSERT_EQ(code, 0) << row.load_duration;
    EXPECT_DOUBLE_EQ(r.k_mod_1, row.k_board) << row.load_duration;
    EXPECT_DOUBLE_EQ(r.k_mod_2, row.k_timber) << row.load_duration;
    // EN 1995-1-1 (2.17) with k_mod = sqrt(k_mod,1 k_mod,2) (2.3.2.1(2)) and
    // gamma_M 1.3: F_v,Rd = k_mod F_v,Rk / gamma_M, to 1e-12 of F_v,Rk.
    EXPECT_NEAR(r.F_v_Rd, std::sqrt(row.k_board * row.k_timber) * r.F_v_Rk / 1.3, 1e-12 * r.F_v_Rk)
        << row.load_duration;
  }
  c.load_duration = LDC_PERMANENT;
  EXPECT_EQ(cp437::to_utf8(Calc_Message_Text_Of(NO_LOAD_DURATION_K_MOD_CODE, c)),
            "Kein kmod für Faserplatte Mittelhart in Nutzungsklasse 2 bei der Lasteinwirkungsdauer ständig nach DIN "
            "EN 1995-1-1, Tab. 3.1: keine Bemessung möglich");
  // The group part does not refuse: the load part refuses a k_mod of the
  // class, designs with one given.
  FASTENER_GROUP_DESIGN g;
  ASSERT_EQ(Design_Fastener_Group(c, &g), 0);
  Erg_Verbindungsmittel r{};
  EXPECT_EQ(Design_Fastener_Load(&g, 0, 0, -1.0, 0, &r), NO_LOAD_DURATION_K_MOD_CODE);
  EXPECT_EQ(Design_Fastener_Load(&g, 0, 0, 0.5, 1, &r), NO_LOAD_DURATION_K_MOD_CODE);
  EXPECT_EQ(Design_Fastener_Load(&g, 0, 0, 0.5, 0, &r), 0);
  EXPECT_DOUBLE_EQ(r.k_mod_1, 0.5);
  c.compute_k_mod = 0;
  c.k_mod_given = 0.5;
  EXPECT_EQ(Design_Fastener(c, &r), 0);
  Calc_Messages_Clear();
}

// The simplified method of the annex has no rule for nails and staples with
// a member of LVL (Nail_Panel_Lateral and Staple_Lateral give it no panel
// factor): refused with its message, never a capacity of 0 with code 0. The
// exact method designs the same joints by EN 1995-1-1 (8.6).
TEST(JointCases, TheSimplifiedMethodRefusesWhatItHasNoRuleFor) {
  AnnexGuard annex(1);
  const struct {
    int type;
    double d;
    int kind_1, kind_2;
  } rows[] = {{FT_NAIL, 4.2, MAT_KERTO_S, MAT_SOFTWOOD},
              {FT_NAIL, 4.2, MAT_SOFTWOOD, MAT_STEICO_LVL},
              {FT_STAPLE, 1.8, MAT_KERTO_Q, MAT_SOFTWOOD},
              {FT_STAPLE, 1.8, MAT_BAUBUCHE_PANEL, MAT_SOFTWOOD}};
  for (const auto& row : rows) {
    VM_CALC_PARAM c = driver_record(row.type, row.d, 110, 0);
    c.f_u_k = 800;
    c.kind_1 = row.kind_1;
    c.grade_1 = row.kind_1 == MAT_SOFTWOOD ? 5 : 0;
    c.kind_2 = row.kind_2;
    c.grade_2 = row.kind_2 == MAT_SOFTWOOD ? 5 : 0;
    c.t_1 = 60;  // 14 d of the nail against splitting, (8.19)
    c.t_2 = 70;
    c.d_head = row.type == FT_STAPLE ? 11 : 9;
    c.l_ef = 40;
    c.theta_1 = c.theta_2 = 90;
    Erg_Verbindungsmittel r{};
    EXPECT_EQ(Design_Fastener(c, &r), NO_SIMPLIFIED_RULE_CODE) << row.type << " " << row.kind_1 << "/" << row.kind_2;
    c.method = 1;
    EXPECT_EQ(Design_Fastener(c, &r), 0) << row.type << " " << row.kind_1 << "/" << row.kind_2;
    EXPECT_GT(r.F_v_Rd, 0.0);
  }
  Calc_Messages_Clear();
}
