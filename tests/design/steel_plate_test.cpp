// Fasteners with steel and aluminium plates, EN 1995-1-1 eq. (8.9) to
// (8.13), and the simplified plate kernels. Hand values for the 12 mm dowel,
// f_u = 360, in C24 (rho_k = 350) at 0°: f_h = 25.256 N/mm²,
// M_y = 69070.88 Nmm; tolerance 0.05 N.
#include <gtest/gtest.h>

#include "design_records.h"

#include <cmath>
#include <cstring>

#include "annex_guard.h"
#include "vm_angles.h"
#include "vm_lengths.h"
#include "vm_steel_plate.h"

namespace {

VM_CALC_PARAM side_plate_12(double t_plate, double t_timber, int n_shear, int method) {
  return side_plate_record(12, t_plate, t_timber, n_shear, method);
}

Erg_Verbindungsmittel side(const VM_CALC_PARAM& c, double dF = 0.0) {
  Erg_Verbindungsmittel r{};
  r.rho_k_2 = 350;
  r.k_mod_2 = 0.8;
  r.dF_rope = dF;
  EXPECT_EQ(Plate_Side_Johansen_Lateral(c, Rule_Radians(c.alpha_2), &r), 0);
  EXPECT_EQ(Plate_Side_Johansen_Design(c, Rule_Radians(c.alpha_2), &r), 0);
  return r;
}

}  // namespace

TEST(PlateClass, ThinBetweenThick) {
  struct Row {
    int type, kind;
    double d, t;
    int cls;
    double x;
  } rows[] = {
      {29, 12, 12, 12.0, 2, 1.0},                                     // t = d: thick
      {29, 12, 12, 6.0, 0, 0.0},                                      // t = d/2: thin
      {29, 12, 12, 9.0, 1, 0.5},                                      // x = 2 · 9/12 - 1
      {29, 16, 12, 12.0, 1, 2 * 12 / (1.4422495703074083 * 12) - 1},  // aluminium needs 1.4422 d
      {29, 16, 12, 17.307, 2, 1.0},                                   // 1.4422 · 12 = 17.3070
      {23, 12, 6, 2.0, 2, 1.0},                                       // special nail on 2 mm steel: thick
      {23, 16, 6, 2.0, 0, 0.0},                                       // on 2 mm aluminium classified by d
      {45, 12, 4, 1.0, 2, -1.0},                                      // 45 and 46 always thick, factor -1
      {46, 16, 6, 1.0, 2, -1.0},
  };
  for (const Row& r : rows) {
    double x = -7;
    EXPECT_EQ(Plate_Thickness_Class(r.type, r.kind, r.d, r.t, &x), r.cls) << r.type << " " << r.t;
    EXPECT_NEAR(x, r.x, 1e-4) << r.type << " " << r.t;
  }
  EXPECT_EQ(Plate_Thickness_Class(29, 12, 12, 9.0, nullptr), 1);
}

TEST(SidePlate, SingleShearTable) {
  AnnexGuard annex(1);
  struct Row {
    const char* name;
    double t_plate, t_timber;
    int mode;
    double value;
  } rows[] = {
      // thick (t_p = d), eq. (8.10): c 24245.76, d 11242.936, e 2.3 sqrt(M_y f_h d) = 10523.210
      {"thick", 12, 80, 15, 10523.210},
      // thin, eq. (8.9): b = 1.15 sqrt(2 M_y f_h d) = 7441.033 below a = 10042.923
      {"thin", 5, 80, 12, 7441.033},
      // thin, short timber: mode a, eq. (8.9 a): 0.4 · 25.256 · 20 · 12 = 2424.576
      {"thin mode a", 5, 20, 11, 2424.576},
      // between, x = 0.5: (7441.033 + 10523.210)/2, mode of the thick part
      {"between", 9, 80, 29, 8982.122},
      // thick with short timber: c = 25.256 · 20 · 12 = 6061.44 below d 6477.137
      {"thick mode c", 12, 20, 13, 6061.440},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Erg_Verbindungsmittel r = side(side_plate_12(row.t_plate, row.t_timber, 1, 1));
    EXPECT_EQ(r.mode_k, row.mode);
    EXPECT_NEAR(r.F_v_Rk, row.value, 0.05);
    EXPECT_DOUBLE_EQ(r.gamma_M, 1.3);
    EXPECT_NEAR(r.f_h2_k, 25.256, 1e-9);
  }
}

// The rope share in the modes that carry it (eq. (8.9 b), (8.10 d, e),
// (8.12 k), (8.13 m)), each at most 25 % of its Johansen part for a bolt, the
// smallest complete value governing; between a thin and a thick plate the
// two complete capacities are interpolated (8.2.3(1)). Tolerance 0.05 N.
// Fitted bolt d 12, f_u 360, C24 at 0° (the dowel's values), share 100 N:
// thick plate, timber 20 mm: c = 6061.440 (no rope) below d 6477.137 + 100;
// timber 80 mm: e = 10523.210 + 100 = 10623.210 below d 11242.936 + 100.
// Fitted bolt d 10, f_u 400 (M_y = 47772.860), two outer plates of 8.1 mm,
// GL28h (rho 425) 52.6 mm at 8°: f_h = 0.082 · 0.9 · 425 / (1.5 sin²8 +
// cos²8) = 31.06416 (8.31); F_ax,Rk 8712 N, share 2178 N.
// Thin (8.12): j = 0.5 f_h t d = 8169.873; k = 1.15 sqrt(2 M_y f_h d) =
// 6265.176 + min(2178, 0.25 · 6265.176 = 1566.294) = 7831.469.
// Thick (8.13): l = 8169.873; m = 2.3 sqrt(M_y f_h d) = 8860.296 + 2178 =
// 11038.296: l = 8169.873. x = 2 · 8.1/10 - 1 = 0.62:
// 0.38 · 7831.469 + 0.62 · 8169.873 = 8041.280 (the share interpolated:
// 0.38 · 1566.294 = 595.192). Interpolating the Johansen parts and adding the
// share to the result gave 8153.5 (+1.4 %).
TEST(SidePlate, RopeShareInTheModesThatCarryIt) {
  AnnexGuard annex(1);
  struct Row {
    const char* name;
    double d, f_u, t_plate, t_timber, rho, alpha;
    int n_shear;
    double dF;
    int mode;
    double value, share;
  } rows[] = {
      {"thick, embedment", 12, 360, 12, 20, 350, 0, 1, 100, 13, 6061.440, 0.0},
      {"thick, two hinges", 12, 360, 12, 80, 350, 0, 1, 100, 15, 10623.210, 100.0},
      {"between, outer plates", 10, 400, 8.1, 52.6, 425, 8, 2, 2178, 23, 8041.280, 595.192},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    VM_CALC_PARAM c = side_plate_record(row.d, row.t_plate, row.t_timber, row.n_shear, 1);
    c.type = 30;
    c.f_u_k = row.f_u;
    c.alpha_2 = row.alpha;
    Erg_Verbindungsmittel r{};
    r.rho_k_2 = row.rho;
    r.dF_rope = row.dF;
    Plate_Side_Johansen_Lateral(c, Rule_Radians(c.alpha_2), &r);
    EXPECT_EQ(r.mode_k, row.mode);
    EXPECT_NEAR(r.F_v_Rk, row.value, 0.05);
    EXPECT_NEAR(r.dF_rope, row.share, 0.05);
  }
}

// The plate class the design takes (EN 1995-1-1 8.2.3(1)): thick only with
// a hole tolerance below 0.1 d, the tolerance of the one hole d0 that the
// plate's bearing, net section and spacings take, as the position states
// it: d + 1 mm by default, drilled to d, the normal holes of EN 1090-2
// (Table 11: 1 mm below M16, 2 mm to M24, 3 mm above) or a clearance given;
// a fitted bolt (a connector's too) d. By hand:
// - nail 4.2 and wood screw 8 by default: 5.2 and 9 mm, tolerance 1 mm
//   (>= 0.42 and 0.8): thin however thick the plate; drilled to d: thick;
// - M16 by default 17 (1 < 1.6: thick in 16 mm), in its normal hole 18
//   (2 >= 1.6: thin);
// - M30 in its normal hole 33: 3 = 0.1 d, not below it: thin;
// - the bolt M12 of a toothed plate C2 or C11: 13 by default (1 < 1.2), in a
//   hole drilled to it 12, in a side plate as in a middle plate.
TEST(PlateClass, OneHoleForTheDesignAndTheChecks) {
  AnnexGuard annex(1);
  struct Hole {
    int type;
    double d;
    int fitted, kind;
    double given, d0, tolerance;
  } holes[] = {
      {0, 4.2, 0, PLATE_HOLE_D_PLUS_1, 0, 5.2, 1},
      {0, 4.2, 0, PLATE_HOLE_TIGHT, 0, 4.2, 0},
      {0, 4.2, 0, PLATE_HOLE_NORMAL, 0, 5.2, 1},
      {5, 8, 0, PLATE_HOLE_D_PLUS_1, 0, 9, 1},
      {29, 12, 0, PLATE_HOLE_D_PLUS_1, 0, 13, 1},
      {29, 16, 1, PLATE_HOLE_TIGHT, 0, 16, 0},
      {30, 16, 0, PLATE_HOLE_D_PLUS_1, 0, 17, 1},
      {30, 16, 0, PLATE_HOLE_NORMAL, 0, 18, 2},
      {30, 20, 0, PLATE_HOLE_NORMAL, 0, 22, 2},
      {30, 24, 0, PLATE_HOLE_NORMAL, 0, 26, 2},
      {30, 30, 0, PLATE_HOLE_NORMAL, 0, 33, 3},
      {30, 16, 0, PLATE_HOLE_GIVEN, 0.5, 16.5, 0.5},
      {29, 12, 0, PLATE_HOLE_GIVEN, 1.2, 13.2, 1.2},
      {30, 16, 1, PLATE_HOLE_NORMAL, 0, 16, 0},
      {30, 12, 1, PLATE_HOLE_D_PLUS_1, 0, 12, 0},
      {30, 16, 0, 7, 0, 17, 1},  // a kind the rule does not know: the default
  };
  for (const Hole& h : holes) {
    const PLATE_HOLE p = Plate_Hole(h.type, h.d, 0.0, 0, h.fitted, {h.kind, h.given});
    EXPECT_NEAR(p.d0, h.d0, 1e-12) << h.type << " " << h.d << " " << h.fitted << " " << h.kind;
    EXPECT_DOUBLE_EQ(p.d, h.d);
    EXPECT_NEAR(p.tolerance, h.tolerance, 1e-12);
    // A clearance given is the tolerance as stated, not the difference d0 - d
    // (16.5 - 16 holds 0.5 exactly, 12 + 1.2 - 12 does not hold 1.2).
    if (h.kind == PLATE_HOLE_GIVEN) {
      EXPECT_EQ(p.tolerance, h.given);
    }
  }
  // The bolt of a connector (M12): by the rule, in a side plate as in a
  // middle plate (the hole knows no member); fitted, d.
  for (int type : {32, 33}) {
    EXPECT_DOUBLE_EQ(Plate_Hole(type, 50, 12, 0, 0, {PLATE_HOLE_D_PLUS_1, 0}).d0, 13.0) << type;
    EXPECT_DOUBLE_EQ(Plate_Hole(type, 50, 12, 0, 0, {PLATE_HOLE_TIGHT, 0}).d0, 12.0) << type;
    EXPECT_DOUBLE_EQ(Plate_Hole(type, 50, 12, 0, 1, {PLATE_HOLE_NORMAL, 0}).d0, 12.0) << type;
    EXPECT_EQ(Plate_Hole(type, 50, 12, 0, 0, {PLATE_HOLE_D_PLUS_1, 0}).tolerance, 1.0);
  }
  // The connectors made for two timber members are refused beside a plate
  // (code 174): nothing reads a hole of their own, and the forms ask none.
  for (int type : {25, 26, 27, 28}) EXPECT_FALSE(Plate_Hole_By_Rule(type, 0)) << type;
  for (int type : {0, 2, 5, 16, 29, 30, 31, 32, 33}) EXPECT_TRUE(Plate_Hole_By_Rule(type, 0)) << type;
  for (int type : {30, 31, 32, 33}) EXPECT_FALSE(Plate_Hole_By_Rule(type, 1)) << type;
  EXPECT_TRUE(Plate_Hole_By_Rule(29, 1));  // a dowel has no fitted form
  // The class of bolts in plates of their own thickness.
  struct Case {
    double d, t;
    int kind, cls;
  } cases[] = {{12, 12, PLATE_HOLE_D_PLUS_1, PLATE_THICK}, {16, 16, PLATE_HOLE_D_PLUS_1, PLATE_THICK},
               {16, 16, PLATE_HOLE_NORMAL, PLATE_THIN},    {20, 10, PLATE_HOLE_NORMAL, PLATE_THIN},
               {24, 24, PLATE_HOLE_NORMAL, PLATE_THICK},   {30, 30, PLATE_HOLE_NORMAL, PLATE_THIN},
               {10, 10, PLATE_HOLE_D_PLUS_1, PLATE_THIN},  {10, 10, PLATE_HOLE_TIGHT, PLATE_THICK}};
  for (const Case& k : cases) {
    const PLATE_HOLE p = Plate_Hole(30, k.d, 0, 0, 0, {k.kind, 0.0});
    EXPECT_EQ(Plate_Class_Of_Hole(30, 12, p.d, k.t, p.tolerance, nullptr, nullptr), k.cls) << k.d << " " << k.kind;
  }
  struct Row {
    int type;
    double d, t, clearance;
    int cls;
    double x;
    int by_clearance;
  } rows[] = {
      {30, 8, 11.5, 1.0, 0, 0.0, 1},   // M8 in 11.5 mm: 1 >= 0.8: thin, not thick
      {30, 8, 6.0, 1.0, 0, 0.0, 1},    // between by thickness: thin as well
      {30, 8, 4.0, 1.0, 0, 0.0, 0},    // thin by thickness
      {30, 10, 10.0, 1.0, 0, 0.0, 1},  // 1 = 0.1 d is not below it
      {30, 12, 12.0, 1.0, 2, 1.0, 0},  // 1 < 1.2: thick
      {30, 12, 9.0, 1.0, 1, 0.5, 0},
      {30, 8, 11.5, 0.0, 2, 1.0, 0},  // drilled to d: thick
      {0, 4.2, 5.0, 1.0, 0, 0.0, 1},  // nail in its hole of d + 1
      {0, 4.2, 5.0, 0.0, 2, 1.0, 0},
      {16, 6.0, 6.0, 1.0, 0, 0.0, 1},  // special nail of load class 1 by its hole
      {23, 6.0, 2.0, 1.0, 2, 1.0, 0},  // load class 3 on 2 mm: the annex's thick plate whatever the hole
      {23, 6.0, 1.9, 1.0, 0, 0.0, 0},
      {45, 4.0, 2.0, 1.0, 2, -1.0, 0},          // the approved nail by its approval
      {30, 12, 12.0, std::nan(""), 0, 0.0, 1},  // no number: no hole below 0.1 d
  };
  for (const Row& r : rows) {
    double x = -7;
    int by = -1;
    EXPECT_EQ(Plate_Class_Of_Hole(r.type, 12, r.d, r.t, r.clearance, &x, &by), r.cls)
        << r.type << " " << r.d << " " << r.t;
    EXPECT_NEAR(x, r.x, 1e-12) << r.type << " " << r.d << " " << r.t;
    EXPECT_EQ(by, r.by_clearance) << r.type << " " << r.d << " " << r.t;
  }
}

// Whether the design classes a plate thin, between or thick: a side plate
// (member 1) always; a plate as member 2 in one shear plane where a dowel, a
// bolt or a connector's bolt stands in it (the side plate of its joint named
// the other way round); never a middle plate between two shear planes, nor a
// plate as member 2 that nails, staples or screws are driven into (both eq.
// (8.11)). The member is the record's, 1 or 2.
TEST(PlateClass, WhetherTheDesignClassesAPlate) {
  struct Case {
    int type;
    PLATE_MEMBER member;
    int n_shear;
    bool classed;
  } const cases[] = {
      {FT_NAIL, PLATE_MEMBER_1, 1, true},
      {FT_NAIL, PLATE_MEMBER_1, 2, true},
      {FT_NAIL, PLATE_MEMBER_2, 1, false},
      {FT_STAPLE, PLATE_MEMBER_2, 1, false},
      {5, PLATE_MEMBER_2, 1, false},
      {44, PLATE_MEMBER_2, 1, false},
      {FT_DOWEL, PLATE_MEMBER_1, 2, true},
      {FT_DOWEL, PLATE_MEMBER_2, 1, true},
      {FT_DOWEL, PLATE_MEMBER_2, 2, false},
      {FT_BOLT, PLATE_MEMBER_2, 1, true},
      {FT_BOLT, PLATE_MEMBER_2, 2, false},
      {FT_PLATE_C2, PLATE_MEMBER_2, 1, true},
      {FT_PLATE_C11, PLATE_MEMBER_2, 2, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Plate_Is_Classed(c.type, c.member, c.n_shear), c.classed)
        << c.type << " " << c.member << " " << c.n_shear;
}

// Bolts (f_u 400) through a steel side plate into C24 (rho_k 350) 100 mm at
// 0°, one shear plane, the plate classified by the one hole it has and EN
// 1995-1-1 8.2.3(1). The timber's embedment takes the timber hole: d + 1 mm
// of an ordinary bolt (10.4.3, the library's safe side), d of a fitted bolt
// and a dowel: f_h = 0.082 (1 - 0.01 d_h) 350 (8.32); M_y = 0.3 · 400 ·
// d^2.6 (8.30). Thin (8.9): a = 0.4 f_h t d, b = 1.15 sqrt(2 M_y f_h d);
// thick (8.10): c = f_h t d, d = f_h t d (sqrt(2 + 4 M_y/(f_h d t²)) - 1),
// e = 2.3 sqrt(M_y f_h d). In the normal holes of steel construction (EN
// 1090-2, Table 11):
// - M12 in 12 mm (plate hole 13, 1 < 1.2: thick): f_h 24.969, M_y
//   76745.423, e = 11029.232 (mode 15);
// - M16 in 16 mm (plate hole 18, 2 >= 1.6: thin): f_h 23.821, M_y
//   162141.132, b = 12784.961 (mode 12);
// - M20 in 10 mm and in 15 mm (plate hole 22, 2 >= 2.0: thin): f_h 22.673,
//   a = 18138.400 (mode 11);
// - M24 in 24 mm (plate hole 26, 2 < 2.4: thick): f_h 21.525, d = 27706.249
//   (mode 14);
// - a fitted M16 and a dowel 16 drilled to d in 16 mm (hole 16: thick): f_h
//   24.108, e = 18189.260 (mode 15).
// In holes of d + 1 mm (the default):
// - M16 in 16 mm (1 < 1.6: thick): d = 18033.388 below e 18080.666 (mode
//   14), 41 % above the thin plate of the normal hole;
// - M20 in 15 mm (1 < 2.0, x = 2 · 15/20 - 1 = 0.5): thin a = 18138.400,
//   thick d = 22755.989: 20447.194 (mode 28);
// - a dowel 16 (17 mm, 1 < 1.6): thick as drilled to d, 18189.260.
// Tolerance 0.05 N.
TEST(SidePlate, BoltsInThePlateClassOfTheirHole) {
  AnnexGuard annex(1);
  struct Case {
    int type, fitted, hole;
    double d, t_p;
    int cls, mode;
    double R;
  } cases[] = {
      {30, 0, PLATE_HOLE_NORMAL, 12, 12, PLATE_THICK, 15, 11029.232},
      {30, 0, PLATE_HOLE_NORMAL, 16, 16, PLATE_THIN, 12, 12784.961},
      {30, 0, PLATE_HOLE_NORMAL, 20, 10, PLATE_THIN, 11, 18138.400},
      {30, 0, PLATE_HOLE_NORMAL, 20, 15, PLATE_THIN, 11, 18138.400},
      {30, 0, PLATE_HOLE_NORMAL, 24, 24, PLATE_THICK, 14, 27706.249},
      {30, 1, PLATE_HOLE_NORMAL, 16, 16, PLATE_THICK, 15, 18189.260},
      {29, 0, PLATE_HOLE_TIGHT, 16, 16, PLATE_THICK, 15, 18189.260},
      {30, 0, PLATE_HOLE_D_PLUS_1, 16, 16, PLATE_THICK, 14, 18033.388},
      {30, 0, PLATE_HOLE_D_PLUS_1, 20, 15, PLATE_BETWEEN, 28, 20447.194},
      {29, 0, PLATE_HOLE_D_PLUS_1, 16, 16, PLATE_THICK, 15, 18189.260},
  };
  for (const Case& k : cases) {
    VM_CALC_PARAM c = side_plate_record(k.d, k.t_p, 100, 1, 1);
    c.type = k.type;
    c.fitted_bolt = k.fitted;
    c.plate_hole = k.hole;
    c.f_u_k = 400;
    c.bolt_grade = -1;
    Erg_Verbindungsmittel r{};
    r.rho_k_2 = 350;
    Plate_Side_Johansen_Lateral(c, Rule_Radians(c.alpha_2), &r);
    EXPECT_EQ(r.plate_class, k.cls) << k.type << " " << k.d << " " << k.t_p << " " << k.hole;
    EXPECT_EQ(r.mode_k, k.mode) << k.type << " " << k.d << " " << k.t_p << " " << k.hole;
    EXPECT_NEAR(r.F_v_Rk, k.R, 0.05) << k.type << " " << k.d << " " << k.t_p << " " << k.hole;
  }
}

// M8 bolt 8.8 (f_u 800, M_y = 53486.627) in a hole of 9 mm through a steel
// plate of 11.5 mm into D40 (rho 550) 63.8 mm at 26°, single shear. The
// embedment of the hole d + 1 (the library's safe side): f_h = 0.082 · 0.91 ·
// 550 / (1.035 sin²26 + cos²26) = 40.76681. Thin plate (8.9): a = 0.4 f_h t d
// = 8322.951, b = 1.15 sqrt(2 M_y f_h d) = 6792.565 (EN with f_h of d: 6839.6).
// Taken as thick, e = 2.3 sqrt(M_y f_h d) = 9606.137 (+41 %).
TEST(SidePlate, OrdinaryBoltOfEightMillimetresIsInAThinPlate) {
  AnnexGuard annex(1);
  VM_CALC_PARAM c = side_plate_record(8, 11.5, 63.8, 1, 1);
  c.type = 30;
  c.fitted_bolt = 0;
  c.f_u_k = 800;
  c.kind_2 = 1;
  c.grade_2 = 4;
  c.alpha_2 = 26;
  Erg_Verbindungsmittel r{};
  r.rho_k_2 = 550;
  Plate_Side_Johansen_Lateral(c, Rule_Radians(c.alpha_2), &r);
  EXPECT_EQ(r.plate_class, 0);
  EXPECT_EQ(r.mode_k, 12);
  EXPECT_NEAR(r.f_h2_k, 40.76681, 1e-4);
  EXPECT_NEAR(r.F_v_Rk, 6792.565, 0.05);
  // Fitted (hole 8 mm): thick, mode e with f_h of d = 41.33314: 2.3 sqrt(M_y
  // f_h d) = 9672.631.
  c.fitted_bolt = 1;
  Plate_Side_Johansen_Lateral(c, Rule_Radians(c.alpha_2), &r);
  EXPECT_EQ(r.plate_class, 2);
  EXPECT_NEAR(r.F_v_Rk, 2.3 * std::sqrt(53486.627 * 41.33314 * 8), 0.05);
}

// Dowel d 12 between two S235 plates of 8 mm, GL28h (rho 425) 160 mm at 0°:
// the dowel's own steel, not the record's 600 N/mm² (the connection model's
// fixed value for dowels). f_h = 0.082 · 0.88 · 425 = 30.668 (8.32); x = 2 ·
// 8/12 - 1 = 1/3. "S275 (1052)" f_u 430: M_y = 0.3 · 430 · 12^2.6 =
// 82501.330; thin k = 1.15 sqrt(2 M_y f_h d) = 8961.417, thick m = 2.3
// sqrt(M_y f_h d) = 12673.357, j = l = 29441.28: 2/3 · 8961.417 + 1/3 ·
// 12673.357 = 10198.730. "S235 (1052)" f_u 360: 9331.750. With f_u 600 both
// gave 12047.238 (+18.1 % for S275).
TEST(SidePlate, DowelTakesTheSteelOfItsGrade) {
  AnnexGuard annex(1);
  struct Row {
    int grade;
    double f_u, value;
  } rows[] = {{30, 430, 10198.730}, {29, 360, 9331.750}};
  for (const Row& row : rows) {
    VM_CALC_PARAM c = side_plate_record(12, 8, 160, 2, 1);
    c.f_u_k = 600;
    c.bolt_grade = row.grade;
    Erg_Verbindungsmittel r{};
    r.rho_k_2 = 425;
    Plate_Side_Johansen_Lateral(c, 0.0, &r);
    EXPECT_DOUBLE_EQ(r.f_u_k, row.f_u);
    EXPECT_NEAR(r.F_v_Rk, row.value, 0.05) << row.grade;
  }
}

TEST(SidePlate, DoubleShearThickOuterPlates) {
  AnnexGuard annex(1);
  // eq. (8.13): l = 0.5 f_h t2 d = 12122.88, m = 2.3 sqrt(M_y f_h d) = 10523.210
  Erg_Verbindungsmittel r = side(side_plate_12(12, 80, 2, 1));
  EXPECT_EQ(r.mode_k, 22);
  EXPECT_NEAR(r.F_v_Rk, 10523.210, 0.05);
  // thin, eq. (8.12): k = 1.15 sqrt(2 M_y f_h d) = 7441.033 below j = 12122.88
  r = side(side_plate_12(5, 80, 2, 1));
  EXPECT_EQ(r.mode_k, 20);
  EXPECT_NEAR(r.F_v_Rk, 7441.033, 0.05);
}

TEST(SidePlate, DesignValues) {
  AnnexGuard annex(1);
  // f_h,d = 0.8/1.3 · 25.256 = 15.542154, M_y,d = 62791.710;
  // thick, d: 2 sqrt(M_y,d f_h,d d) = 2 sqrt(62791.71 · 15.542154 · 12)
  const double d_mode = 2.0 * std::sqrt(62791.710 * 15.542154 * 12);
  EXPECT_NEAR(d_mode, 6844.274, 0.01);
  Erg_Verbindungsmittel r = side(side_plate_12(12, 80, 1, 2));
  EXPECT_EQ(r.mode_d, 15);
  EXPECT_NEAR(r.F_v_Rd, 6844.274, 0.05);
  EXPECT_NEAR(r.f_h2_d, 15.542154, 1e-6);
  // method 2 characteristic: gamma_M 1.0, d = 2 sqrt(M_y f_h d) = 9150.617
  EXPECT_DOUBLE_EQ(r.gamma_M, 1.0);
  EXPECT_EQ(r.mode_k, 15);
  EXPECT_NEAR(r.F_v_Rk, 9150.617, 0.05);
}

TEST(MiddlePlate, Modes) {
  AnnexGuard annex(1);
  // eq. (8.11): f = f_h t1 d, g = f_h t1 d (sqrt(2 + 4 M_y/(f_h d t1²)) - 1),
  // h = 2.3 sqrt(M_y f_h d). t1 = 80: h 10523.210 below g 11242.936;
  // t1 = 30: g 6689.746 below f 9092.16 and h.
  Erg_Verbindungsmittel r{};
  int mode = 0;
  Plate_Middle_Johansen_Lateral(1, {29, 12, 0, 90, 360, 0, 0, 1, 0}, {0, 5, 80, 350, 0.0, nullptr}, &r, &mode);
  EXPECT_EQ(mode, 18);
  EXPECT_NEAR(r.F_v_Rk, 10523.210, 0.05);
  EXPECT_NEAR(r.F_v_Rd, 10523.210 / 1.3, 0.05);
  r = Erg_Verbindungsmittel{};
  Plate_Middle_Johansen_Lateral(1, {29, 12, 0, 90, 360, 0, 0, 1, 0}, {0, 5, 30, 350, 0.0, nullptr}, &r, &mode);
  EXPECT_EQ(mode, 17);
  EXPECT_NEAR(r.F_v_Rk, 6689.746, 0.05);
  // Design: f_h,d 15.542154, M_y,d 62791.71, t1 = 80:
  // h = 2 sqrt(62791.71 · 15.542154 · 12) = 6844.274.
  r = Erg_Verbindungsmittel{};
  Plate_Middle_Johansen_Design({1.3, 0.0, 1.1, 0.8, 0.0}, {29, 12, 0, 90, 360, 0, 0, 1, 0},
                               {0, 5, 80, 350, 0.0, nullptr}, &r);
  EXPECT_EQ(r.mode_d, 18);
  EXPECT_NEAR(r.F_v_Rd, 6844.274, 0.05);
}

TEST(SimplifiedPlate, MiddleAndSide) {
  AnnexGuard annex(1);
  // Middle plate: 2 sqrt(M_y f_h d) with t_req = 4.6 sqrt(M_y/(d f_h)) = 69.44:
  // 2 sqrt(69070.88 · 25.256 · 12) = 9150.617 for t = 80.
  Erg_Verbindungsmittel r{};
  double R = Plate_Middle_Lateral({29, 12, 0, 90, 360, 0, 0, 1, 0}, {0, 5, 80, 350, 0.0, nullptr}, &r);
  EXPECT_NEAR(R, 9150.617, 0.05);
  EXPECT_NEAR(r.t1_req, 4.6 * std::sqrt(69070.881 / (12 * 25.256)), 1e-3);
  EXPECT_NEAR(r.k90, 1.35 + 0.18, 1e-12);
  // At 90°: f_h = 25.256/1.53 = 16.50719, 2 sqrt(M_y f_h d) = 7397.836; with
  // t_req = 4.6 sqrt(M_y/(d f_h)) = 85.897 a member of 80 mm takes k = 80/85.897.
  R = Plate_Middle_Lateral({29, 12, 0, 90, 360, 0, 0, 1, 0}, {0, 5, 100, 350, 1.570796326795, nullptr}, &r);
  EXPECT_NEAR(R, 7397.836, 0.05);
  R = Plate_Middle_Lateral({29, 12, 0, 90, 360, 0, 0, 1, 0}, {0, 5, 80, 350, 1.570796326795, nullptr}, &r);
  EXPECT_NEAR(R, 7397.836 * 80 / 85.897028, 0.05);
  r = Erg_Verbindungsmittel{};
  Plate_Middle_Lateral({29, 8, 0, 90, 360, 0, 0, 1, 0}, {0, 5, 80, 350, 1.570796326795, nullptr}, &r);
  EXPECT_NEAR(r.k90, 1.35 + 0.12, 1e-12);  // every dowel, eq. (8.33)
  // A plywood member (no k90) keeps its finite strength at 90°.
  r = Erg_Verbindungsmittel{};
  R = Plate_Middle_Lateral({29, 12, 0, 90, 360, 0, 0, 1, 0}, {6, 0, 80, 450, 1.570796326795, nullptr}, &r);
  EXPECT_TRUE(std::isfinite(R));
  EXPECT_NEAR(r.f_h1_k, 0.082 * 0.88 * 450, 1e-9);
  // Side plates, thin (5 mm), single shear: sqrt(2 M_y f_h d) = 6470.464;
  // between (9 mm): mean of thin and thick.
  R = Plate_Side_Dowel_Lateral(1, {29, 12, 0, 90, 360, 0, 0, 1, 0}, 12, 0.0, 5, 12, {0, 5, 80, 350, 0.0, nullptr}, &r);
  EXPECT_NEAR(R, 6470.464, 0.05);
  EXPECT_EQ(r.plate_class, 0);
  R = Plate_Side_Dowel_Lateral(1, {29, 12, 0, 90, 360, 0, 0, 1, 0}, 12, 0.0, 9, 12, {0, 5, 80, 350, 0.0, nullptr}, &r);
  EXPECT_NEAR(R, 0.5 * 6470.464 + 0.5 * 9150.617, 0.05);
  EXPECT_EQ(r.plate_class, 1);
  EXPECT_DOUBLE_EQ(r.plate_interp, 0.5);
}

// Dowel d 8 (f_u 360) in C24 (rho_k 350) between two steel plates, 100 mm of
// timber (no reduction: the required thicknesses stay below 60 mm), per shear
// plane. EN 1995-1-1 8.6(1) takes the bolt rule for every dowel:
// f_h,0 = 0.082 (1 - 0.01 · 8) 350 = 26.404 (8.32), k90 = 1.35 + 0.015 · 8 = 1.47
// (8.33), f_h,alpha = f_h,0/(k90 sin² + cos²) (8.31): 26.404 at 0°, 21.3798 at 45°,
// 17.9619 at 90°. M_y = 0.3 · 360 · 8^2.6 = 24068.98 Nmm.
// Thick plates (8 mm = d), annex form of (8.13): 2 sqrt(M_y f_h d) = 4509.607,
// 4057.936, 3719.461 N. Thin plates (4 mm = 0.5 d), of (8.12): sqrt(2 M_y f_h d)
// = 3188.774, 2869.394, 2630.056 N. (With k90 = 1 every angle gave the 0° values,
// 21 % too much across the grain.) Tolerance 0.01 N.
TEST(SimplifiedPlate, DowelOfEightMillimetresAcrossTheGrain) {
  AnnexGuard annex(1);
  struct Case {
    double angle_deg, t_p, f_h, R;
    int plate_class;
  };
  const Case cases[] = {
      {0, 8, 26.404, 4509.607, PLATE_THICK},   {45, 8, 21.3798, 4057.936, PLATE_THICK},
      {90, 8, 17.9619, 3719.461, PLATE_THICK}, {0, 4, 26.404, 3188.774, PLATE_THIN},
      {45, 4, 21.3798, 2869.394, PLATE_THIN},  {90, 4, 17.9619, 2630.056, PLATE_THIN},
  };
  for (const Case& k : cases) {
    Erg_Verbindungsmittel r{};
    const double R = Plate_Side_Dowel_Lateral(2, {29, 8, 0, 90, 360, 0, 0, 1, 0}, 8, 0.0, k.t_p, 12,
                                              {0, 5, 100, 350, k.angle_deg * 0.017453292519943295, nullptr}, &r);
    EXPECT_NEAR(R, k.R, 0.01) << k.angle_deg << " " << k.t_p;
    EXPECT_NEAR(r.f_h2_k, k.f_h, 1e-4) << k.angle_deg << " " << k.t_p;
    EXPECT_NEAR(r.k90, 1.47, 1e-12);
    EXPECT_DOUBLE_EQ(r.red_factor, 1.0);
    EXPECT_EQ(r.plate_class, k.plate_class);
  }
}

// Wood screw d = 8, f_u = 400, through a thick 8 mm steel plate drilled to
// the screw into 60 mm of C24 at 0°, penetration 52 mm. f_h = 0.082 · 0.92 · 350 = 26.404 (eq.
// 8.32, predrilled), M_y = 0.15 · 400 · 8^2.6 = 13371.66 (thread, the annex's
// nominal-diameter rule), M_y,s = 26743.31 (smooth shank). Tolerance 0.05 N.
// - Thread over the whole length (l = l_ef = 60) or a smooth shank of 20 mm
//   in the timber (l_ef = 32, less than 4 d): the thread's moment in every
//   mode. c = 10984.06, d = f_h t d (sqrt(2 + 4 M_y/(f_h d t²)) - 1) =
//   4909.25, e = 1.15 · 2 sqrt(M_y f_h d) = 3865.452 (mode e). The shank's
//   moment in d and e gave d = 5260.80 (+36 %); with the hinge mixed of both
//   sqrt 2 sqrt((M_y,s + M_y) f_h d) = sqrt(6 M_y f_h d) it gave +22.5 %, with
//   2 sqrt(M_y,s f_h d) +41.4 %.
// - A smooth shank of 32 mm = 4 d in the timber (l_ef = 20): the shank's
//   moment (EN 1995-1-1 8.7.1(2)) in d and e: d = 5260.797 below e = 1.15 ·
//   2 sqrt(M_y,s f_h d) = 5466.57.
TEST(SidePlate, WoodScrewThreadInsideThePlate) {
  AnnexGuard annex(1);
  struct Row {
    double l_ef;
    int mode;
    double value;
  } rows[] = {{60, 15, 3865.452}, {32, 15, 3865.452}, {20, 14, 5260.797}};
  for (const Row& row : rows) {
    VM_CALC_PARAM c = side_plate_12(8, 60, 1, 1);
    c.type = 2;
    c.d = c.d_b = 8;
    c.l = 60;
    c.l_ef = row.l_ef;
    c.f_u_k = 400;
    c.fitted_bolt = 0;
    c.plate_hole = PLATE_HOLE_TIGHT;
    c.insertion_angle = 90;
    Erg_Verbindungsmittel r{};
    r.rho_k_2 = 350;
    r.t_pen = 52;
    // The screw's lengths as the driver gives them (the point 52 mm deep in
    // member 2, penetration state 1): the shank in the timber 60 - 8 - l_ef.
    r.lengths = Fastener_Lengths(c, 1, 52);
    Plate_Side_Johansen_Lateral(c, Rule_Radians(c.alpha_2), &r);
    EXPECT_EQ(r.mode_k, row.mode) << row.l_ef;
    EXPECT_NEAR(r.F_v_Rk, row.value, 0.05) << row.l_ef;
  }
}
