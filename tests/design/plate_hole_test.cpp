// Fasteners in a steel plate by the hole they stand in: the position states
// the hole (d + 1 mm by default, drilled to d, the normal holes of EN
// 1090-2, a clearance given), and the plate is thick only where t >= d and
// the clearance lies below 0.1 d, thin where t <= 0.5 d, between the two the
// linear interpolation of both capacities (EN 1995-1-1, 8.2.3(1)); special
// nails of load class 3 on plates of 2 mm and more count as thick whatever
// the hole (German annex). Hand values through the design, and random
// joints against the equations of EN 1995-1-1, 8.2.3 (en_1995_1_1.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>

#include "annex_guard.h"
#include "catalogue.h"
#include "connector_catalogues.h"
#include "design_records.h"
#include "en_1995_1_1.h"
#include "vm_driver.h"
#include "vm_steel_plate.h"

namespace {

// A fastener through a steel plate S235 (member 1) into a timber member,
// one shear plane, exact method, rope effect off, the plate's hole of the
// kind given.
VM_CALC_PARAM through_plate(int type, double d, double l, double t_plate, int wood_kind, int wood_grade,
                            double t_timber, int hole) {
  VM_CALC_PARAM c = with_steel_side_plate(driver_record(type, d, l, 1), t_plate, wood_kind, wood_grade, t_timber);
  c.insertion_angle = 90;
  c.plate_hole = hole;
  return c;
}

}  // namespace

// By hand, one shear plane, the exact method (eq. (8.9) thin: a = 0.4 f_h t
// d, b = 1.15 sqrt(2 M_y f_h d); eq. (8.10) thick: c = f_h t d, d = f_h t d
// (sqrt(2 + 4 M_y/(f_h d t²)) - 1), e = 2.3 sqrt(M_y f_h d)); F_v,Rd = 0.8
// F_v,Rk / 1.3 (k_mod of the timber, service class 1, medium term):
// - nail 4.2 x 100 (f_u 600) through 5 mm into GL24h 100 mm (rho_k 385),
//   t = 95 mm: f_h = 0.082 · 385 · 4.2^-0.3 = 20.526 (8.15), M_y = 0.3 · 600
//   · 4.2^2.6 = 7511.40 (8.14); thin b = 1308.723 (a 3275.9), thick e =
//   1850.814 (d 3503.6, c 8189.8), 41 % more. In its default hole of 5.2 mm
//   and in the normal hole (both 1 mm >= 0.42): thin; drilled to d: thick.
//   In 3 mm, drilled to d, x = 2 · 3/4.2 - 1 = 0.428571: 0.571429 · 1308.723
//   + 0.428571 · 1850.814 = 1541.048 (mode e as the thick part); in its
//   default hole thin.
// - wood screw 8 x 80 threaded over its length (f_u 400) through 10 mm into
//   C24 100 mm (rho_k 350), t = 70 mm: f_h = 0.082 · 0.92 · 350 = 26.404
//   (8.32), M_y = 0.15 · 400 · 8^2.6 = 13371.66 (the annex's thread): thin b
//   = 2733.287, thick e = 3865.452. Default hole 9 mm (1 >= 0.8): thin; a
//   clearance of 0.7 mm given (< 0.8): thick; 0.8 mm: thin.
// - bolt M16 (f_u 400) through 16 mm into C24 100 mm: f_h of its timber hole
//   d + 1 = 0.082 · 0.83 · 350 = 23.821, M_y = 162141.13: thick d =
//   18033.388 (e 18080.67) in the default hole of 17 mm (1 < 1.6) and
//   drilled to d; in the normal hole of 18 mm (2 >= 1.6) thin b = 12784.961.
// - special nail of load class 3B, 4.0 x 60 (f_u 600), through 2 mm into C24
//   100 mm, t = 58 mm: f_h = 0.082 · 350 · 4^-0.3 = 18.935, M_y = 6616.50:
//   thick by the annex in any hole, e = 1628.186 (thin b 1151.301); of load
//   class 1A in 4 mm and its default hole: thin, b = 1151.301.
// Tolerance 0.05 N.
TEST(PlateHole, EveryFastenerInThePlateTakesTheClassOfItsHole) {
  AnnexGuard annex(1);
  struct Case {
    const char* name;
    VM_CALC_PARAM c;
    int plate_class, mode;
    double F_v_Rk;
  };
  VM_CALC_PARAM nail = through_plate(FT_NAIL, 4.2, 100, 5, MAT_GLULAM_EN, 2, 100, PLATE_HOLE_D_PLUS_1);
  nail.f_u_k = 600;
  VM_CALC_PARAM thin_nail_plate = nail;
  thin_nail_plate.t_1 = 3;
  thin_nail_plate.l = 98;
  VM_CALC_PARAM screw = through_plate(5, 8, 80, 10, MAT_SOFTWOOD, 5, 100, PLATE_HOLE_D_PLUS_1);
  screw.l_ef = 80;
  screw.f_u_k = 400;
  VM_CALC_PARAM bolt = through_plate(FT_BOLT, 16, 116, 16, MAT_SOFTWOOD, 5, 100, PLATE_HOLE_D_PLUS_1);
  bolt.f_u_k = 400;
  VM_CALC_PARAM special = through_plate(23, 4.0, 60, 2, MAT_SOFTWOOD, 5, 100, PLATE_HOLE_D_PLUS_1);
  special.f_u_k = 600;
  special.l_ef = 40;
  const auto with = [](VM_CALC_PARAM c, int hole, double clearance = 0.0) {
    c.plate_hole = hole;
    c.plate_hole_clearance = clearance;
    return c;
  };
  VM_CALC_PARAM class_1 = special;
  class_1.type = 16;
  class_1.t_1 = 4;
  class_1.l = 62;
  const Case cases[] = {
      {"nail, default hole", nail, PLATE_THIN, 12, 1308.723},
      {"nail, normal hole", with(nail, PLATE_HOLE_NORMAL), PLATE_THIN, 12, 1308.723},
      {"nail, drilled to d", with(nail, PLATE_HOLE_TIGHT), PLATE_THICK, 15, 1850.814},
      {"nail in 3 mm, drilled to d", with(thin_nail_plate, PLATE_HOLE_TIGHT), PLATE_BETWEEN, 29, 1541.048},
      {"nail in 3 mm, default hole", thin_nail_plate, PLATE_THIN, 12, 1308.723},
      {"screw, default hole", screw, PLATE_THIN, 12, 2733.287},
      {"screw, 0.7 mm given", with(screw, PLATE_HOLE_GIVEN, 0.7), PLATE_THICK, 15, 3865.452},
      {"screw, 0.8 mm given", with(screw, PLATE_HOLE_GIVEN, 0.8), PLATE_THIN, 12, 2733.287},
      {"M16, default hole", bolt, PLATE_THICK, 14, 18033.388},
      {"M16, drilled to d", with(bolt, PLATE_HOLE_TIGHT), PLATE_THICK, 14, 18033.388},
      {"M16, normal hole", with(bolt, PLATE_HOLE_NORMAL), PLATE_THIN, 12, 12784.961},
      {"special nail 3B on 2 mm", special, PLATE_THICK, 15, 1628.186},
      {"special nail 1A on 4 mm", class_1, PLATE_THIN, 12, 1151.301},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Erg_Verbindungsmittel r{};
    ASSERT_EQ(Design_Fastener(k.c, &r), 0);
    EXPECT_EQ(r.plate_class, k.plate_class);
    EXPECT_EQ(r.mode_k, k.mode);
    EXPECT_NEAR(r.F_v_Rk, k.F_v_Rk, 0.05);
    EXPECT_NEAR(r.F_v_Rd, 0.8 * k.F_v_Rk / 1.3, 0.05);
  }
  Calc_Messages_Clear();
}

// The simplified method of the German annex (NA.8.2.5) for the nail above:
// k c_s sqrt(2 M_y f_h d) with k = 1 (95 mm of penetration), c_s = 1.0 for a
// thin plate, 1.4 for a thick one: 1138.020 N in the default hole, 1593.228
// N drilled to d; F_v,Rd with gamma_M 1.1. Tolerance 0.05 N.
TEST(PlateHole, TheSimplifiedMethodTakesThePlateOfTheHole) {
  AnnexGuard annex(1);
  for (const int hole : {PLATE_HOLE_D_PLUS_1, PLATE_HOLE_TIGHT}) {
    SCOPED_TRACE(hole);
    VM_CALC_PARAM c = through_plate(FT_NAIL, 4.2, 100, 5, MAT_GLULAM_EN, 2, 100, hole);
    c.f_u_k = 600;
    c.method = 0;
    Erg_Verbindungsmittel r{};
    ASSERT_EQ(Design_Fastener(c, &r), 0);
    const bool thick = hole == PLATE_HOLE_TIGHT;
    EXPECT_EQ(r.plate_class, thick ? PLATE_THICK : PLATE_THIN);
    EXPECT_DOUBLE_EQ(r.plate_factor, thick ? 1.4 : 1.0);
    EXPECT_DOUBLE_EQ(r.red_factor, 1.0);
    EXPECT_NEAR(r.F_v_Rk, thick ? 1593.228 : 1138.020, 0.05);
    EXPECT_NEAR(r.F_v_Rd, 0.8 * r.F_v_Rk / 1.1, 1e-9);
  }
  Calc_Messages_Clear();
}

// The bolt of a toothed plate beside a steel plate is classed by the hole of
// the plate as an ordinary bolt is (its own hole in the connector, d + 0.4
// of C2 and d1 = d + 0.5 of C11, made the plate thick). C2, d_c 50 (h_e 5.6),
// bolt M10 FK 4.6 (f_u 400) through 10 mm into C24 80 mm, one shear plane,
// exact method: f_h of the timber hole d + 1 = 0.082 · 0.89 · 350 = 25.543,
// M_y = 0.3 · 400 · 10^2.6 = 47772.86. In the default hole of 11 mm (1 mm =
// 0.1 d, not below it): thin, b = 1.15 sqrt(2 M_y f_h d) = 5681.191 (a
// 8173.76); drilled to d: thick, e = 2.3 sqrt(M_y f_h d) = 8034.418; a
// fitted bolt: thick, with f_h of d = 0.082 · 0.9 · 350 = 25.83: e =
// 8079.429. The connector: 18 d_c^1.5 = 6363.961 (k1 = 1: 80 >= 5 h_e; k3 =
// 1), F_Rk = 12045.152 in the default hole. C11, d_c 50, its bolt M12 in 12
// mm: the default hole of 13 mm (1 < 1.2) leaves the plate thick. Tolerance
// 0.05 N.
TEST(PlateHole, AConnectorsBoltBesideAPlateTakesTheClassOfItsHole) {
  AnnexGuard annex(1);
  ConnectorCatalogues catalogues;
  ASSERT_TRUE(catalogues.ok);
  struct Case {
    const char* name;
    int type, hole, fitted;
    double bolt_d, t_plate;
    int plate_class;
    double F_v_Rk, F_c_Rk;
  } cases[] = {
      {"C2 M10, default hole", FT_PLATE_C2, PLATE_HOLE_D_PLUS_1, 0, 10, 10, PLATE_THIN, 5681.191, 6363.961},
      {"C2 M10, normal hole", FT_PLATE_C2, PLATE_HOLE_NORMAL, 0, 10, 10, PLATE_THIN, 5681.191, 6363.961},
      {"C2 M10, drilled to d", FT_PLATE_C2, PLATE_HOLE_TIGHT, 0, 10, 10, PLATE_THICK, 8034.418, 6363.961},
      {"C2 M10, fitted", FT_PLATE_C2, PLATE_HOLE_D_PLUS_1, 1, 10, 10, PLATE_THICK, 8079.429, 6363.961},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    VM_CALC_PARAM c = through_plate(k.type, 50, 90, k.t_plate, MAT_SOFTWOOD, 5, 80, k.hole);
    c.row = 0;
    c.bolt_d = c.d_b = k.bolt_d;
    c.bolt_grade = 23;  // FK 4.6
    c.f_u_k = 600;
    c.fitted_bolt = k.fitted;
    Erg_Verbindungsmittel r{};
    ASSERT_EQ(Design_Fastener(c, &r), 0);
    EXPECT_EQ(r.plate_class, k.plate_class);
    EXPECT_NEAR(r.F_v_Rk, k.F_v_Rk, 0.05);
    EXPECT_NEAR(r.F_c_Rk, k.F_c_Rk, 0.05);
    EXPECT_NEAR(r.F_Rk, k.F_v_Rk + k.F_c_Rk, 0.1);
  }
  VM_CALC_PARAM c11 = through_plate(FT_PLATE_C11, 50, 92, 12, MAT_SOFTWOOD, 5, 80, PLATE_HOLE_D_PLUS_1);
  c11.row = 0;
  c11.bolt_d = c11.d_b = 12;
  c11.bolt_grade = 23;
  Erg_Verbindungsmittel r{};
  ASSERT_EQ(Design_Fastener(c11, &r), 0);
  EXPECT_EQ(r.plate_class, PLATE_THICK);
  Calc_Messages_Clear();
}

// A steel plate as member 2 in one shear plane is the side plate of its
// joint: the bolt of a toothed plate stands in its hole, which classes the
// plate and gives its spacings (the hole of the connector, d_c, is no hole
// of this plate). C2 d_c 62 (h_e 7.5), bolt M16 FK 4.6 (f_u 400), C24 80 mm
// (member 1) on S235 10 mm, one shear plane, exact method, along the grain:
// f_h of the timber hole d + 1 = 0.082 (1 - 0.01 · 17) 350 = 23.821 (8.32),
// M_y = 0.3 · 400 · 16^2.6 = 162141.13 (8.30); x = 2 · 10/16 - 1 = 0.25 with
// a clearance below 0.1 d = 1.6 mm (8.2.3(1)): F_v,Rk = 0.75 min(a, b) + 0.25
// min(c, d, e) with (8.9) a = 0.4 f_h t d = 12196.352, b = 1.15 sqrt(2 M_y
// f_h d) = 12784.961 and (8.10) c = f_h t d = 30490.88, d = f_h t d (sqrt(2 +
// 4 M_y/(f_h d t²)) - 1) = 15406.602, e = 2.3 sqrt(M_y f_h d) = 18080.666:
// 12998.914 N; the connector 18 d_c^1.5 = 8787.393 N (8.72, k1 = k2 = k3 =
// 1). The plate's spacings (EN 1993-1-8, Table 3.3) 2.4 d0 and 1.2 d0: d0 =
// 16 mm drilled to d, 17 mm by default. Tolerance 0.05 N, 1e-9 mm.
TEST(PlateHole, APlateAsMember2InOneShearPlaneHoldsTheBoltOfAToothedPlate) {
  AnnexGuard annex(1);
  ConnectorCatalogues catalogues;
  for (const int hole : {PLATE_HOLE_TIGHT, PLATE_HOLE_D_PLUS_1}) {
    SCOPED_TRACE(hole);
    VM_CALC_PARAM c = driver_record(FT_PLATE_C2, 62, 90, 1);
    c.row = 1;
    c.bolt_d = c.d_b = 16;
    c.bolt_grade = 23;
    c.t_1 = 80;
    c.kind_2 = MAT_STEEL_PLATE;
    c.grade_2 = 0;
    c.t_2 = 10;
    c.insertion_angle = 90;
    c.plate_hole = hole;
    Erg_Verbindungsmittel r{};
    ASSERT_EQ(Design_Fastener(c, &r), 0);
    EXPECT_EQ(r.plate_class, PLATE_BETWEEN);
    EXPECT_NEAR(r.F_v_Rk, 12998.914, 0.05);
    EXPECT_NEAR(r.F_c_Rk, 8787.393, 0.05);
    const double d0 = hole == PLATE_HOLE_TIGHT ? 16.0 : 17.0;
    EXPECT_NEAR(r.a_2[0], 2.4 * d0, 1e-9);
    EXPECT_NEAR(r.a_2[1], 2.4 * d0, 1e-9);
    for (int i = 2; i < 6; ++i) EXPECT_NEAR(r.a_2[i], 1.2 * d0, 1e-9) << i;
  }
  Calc_Messages_Clear();
}

// ---------------------------------------------------------------------------
// Random joints through steel plates, each in the hole its record states,
// designed by the library and by the equations of EN 1995-1-1, 8.2.3,
// written out from the clause (en_1995_1_1.h, not the library's formulas): the
// library's F_v,Rk and F_v,Rd must never lie more than 0.5 % above them, and
// no joint may be designed at 0 without a message code. A joint that fails
// is printed whole.
//
// Drawn (fixed seed): nails, special nails, wood screws, dowels, bolts
// (fitted or not) and the bolts of the toothed plates C2 and C11, through one
// steel side plate, between two (bolts and dowels) or with the plate as the
// point-side member; the hole by default (d + 1 mm), drilled to d, the normal
// holes of EN 1090-2 or a clearance of 0 to 0.25 d given; plates of 0.3 d to
// 1.6 d; C24, C30, GL24h, GL28h and D40 (rho_k of EN 338, EN 14080) at 0° to
// 90°; service classes 1 to 3, load durations permanent to instantaneous;
// rope effect on and off (not for the connectors' bolts); the exact and the
// design-value method.
//
// The EN side:
// - the plate (8.2.3(1)): thick where t >= d and the clearance d0 - d of
//   the stated hole lies below 0.1 d; thin where t <= 0.5 d or the clearance
//   is 0.1 d or more; between, F = (1 - x) F_thin + x F_thick with x = 2 t/d -
//   1; the hole's clearance: 1 mm by default, 0 drilled to d and for a fitted
//   bolt (a connector's too), the given one, the normal clearance of EN
//   1090-2, Table 11 (1 mm below M16, 2 mm from M16 to M24, 3 mm above);
// - the modes: one shear plane eq. (8.9) a, b and (8.10) c, d, e; two
//   shear planes eq. (8.12) j, k and (8.13) l, m; the rope effect F_ax,Rk/4
//   in b, c, d, k, m, limited to the percentage of 8.2.2(2) of each mode's
//   Johansen part (round nails 15 %, other nails 50 %, screws 100 %, bolts
//   25 %, dowels 0);
// - embedment: nails and screws up to 6 mm eq. (8.15), (8.16), other
//   fasteners eq. (8.31) to (8.33) with d, k90 = 1.35 + 0.015 d (softwood,
//   glulam), 0.90 + 0.015 d (hardwood); yield moment 0.3 f_u,k d^2.6 (8.14,
//   8.30) with the fastener's own steel;
// - nails and screws: t of the timber the point-side penetration (8.3.1.1(8));
// - F_v,Rd = k_mod F_v,Rk / 1.3 (Table 3.1, German annex Table NA.2).
// The annex's rules that stand in the library: (A1) wood screws with M_y,k
// = 0.15 f_u,k d^2.6 unless a smooth shank of 4 d reaches into the timber;
// (A2) special nails of load class 3 on plates of 2 mm and more are thick
// plates whatever their hole; (A3) round nails take 0.15 F_ax,Rk as their
// rope share; (A4) the design-value method with f_h,d = k_mod f_h,k /
// gamma_M, M_y,d = M_y,k / 1.1, without 1.15, and the rope share k_mod
// F_ax,Rk/4 / gamma_M. The library's embedment of an ordinary bolt in a
// timber hole of d + 1 mm lies below eq. (8.32) with d: no exception.
namespace {

enum PLATED { NAIL, SPECIAL_NAIL, WOOD_SCREW, DOWEL, BOLT, CONNECTOR_BOLT, PLATED_KINDS };
const char* const kPlatedName[] = {"nail", "special nail", "wood screw", "dowel", "bolt", "connector bolt"};
enum PLATE_PLACE { ONE_SIDE_PLATE, TWO_SIDE_PLATES, POINT_SIDE_PLATE };

// The timber: kind and grade index of the program's tables, rho_k.
struct TIMBER {
  int kind, grade;
  double rho_k;
};
const TIMBER kTimbers[] = {{0, 5, 350}, {0, 7, 380}, {2, 2, 385}, {2, 4, 425}, {1, 4, 550}};

struct PLATED_JOINT {
  PLATED kind;
  PLATE_PLACE place;
  TIMBER timber;
  double f_u;  // the fastener's steel
  double d;    // the fastener in the hole (a connector's bolt)
  VM_CALC_PARAM c;
};

struct RANDOM {
  std::mt19937 bits{20260311u};
  double in(double a, double b) { return a + (b - a) * (bits() / 4294967296.0); }
  int below(int n) { return static_cast<int>(bits() % static_cast<uint32_t>(n)); }
};

PLATED_JOINT draw(RANDOM& g) {
  PLATED_JOINT j{};
  j.kind = static_cast<PLATED>(g.below(PLATED_KINDS));
  const bool small = j.kind <= WOOD_SCREW;
  j.place = small || j.kind == CONNECTOR_BOLT ? ONE_SIDE_PLATE : static_cast<PLATE_PLACE>(g.below(3));
  j.timber = kTimbers[g.below(5)];
  static const double nails[] = {2.5, 3.1, 3.8, 4.2, 4.6, 5.0, 5.5, 6.0, 7.0, 8.0};
  static const double specials[] = {3.0, 4.0, 4.2, 5.0, 6.0};
  static const int special_types[] = {16, 18, 21, 22, 23, 24};
  static const double screws[] = {4.0, 5.0, 6.0, 8.0, 10.0, 12.0};
  static const double dowels[] = {6.0, 8.0, 10.0, 12.0, 16.0, 20.0, 24.0};
  static const double bolts[] = {6.0, 8.0, 10.0, 12.0, 16.0, 20.0, 24.0, 30.0};
  int type = FT_NAIL;
  double d = 0.0;
  switch (j.kind) {
    case NAIL:
      d = nails[g.below(10)];
      break;
    case SPECIAL_NAIL:
      type = special_types[g.below(6)];
      d = specials[g.below(5)];
      break;
    case WOOD_SCREW:
      type = 2 + g.below(9);
      d = screws[g.below(6)];
      break;
    case DOWEL:
      type = FT_DOWEL;
      d = dowels[g.below(7)];
      break;
    case BOLT:
      type = FT_BOLT;
      d = bolts[g.below(8)];
      break;
    default:
      type = g.below(2) ? FT_PLATE_C2 : FT_PLATE_C11;
      d = 50.0;  // row 0 of both catalogues: d_c 50
      break;
  }
  VM_CALC_PARAM& c = j.c;
  c = driver_record(type, d, 0.0, 1 + g.below(2));
  c.insertion_angle = 90.0;
  c.load_duration = g.below(5);
  c.service_class_1 = c.service_class_2 = 1 + g.below(3);
  c.gamma_M_1 = c.gamma_M_2 = 1.3;
  c.gamma_M_steel = 1.1;
  c.rope_effect = j.kind == CONNECTOR_BOLT ? 0 : g.below(2);
  c.n_shear = j.place == TWO_SIDE_PLATES ? 2 : 1;
  j.d = d;
  if (j.kind == CONNECTOR_BOLT) {
    // C2 row 0 takes the bolts M10 to M20, C11 row 0 the M12.
    static const double c2_bolts[] = {10.0, 12.0, 16.0, 20.0};
    j.d = type == FT_PLATE_C2 ? c2_bolts[g.below(4)] : 12.0;
    c.bolt_d = c.d_b = j.d;
  }
  // The stated hole.
  c.plate_hole = g.below(PLATE_HOLE_KINDS);
  c.plate_hole_clearance = c.plate_hole == PLATE_HOLE_GIVEN ? g.in(0.0, 0.25 * j.d) : 0.0;
  // The plate and the timber.
  const double t_plate = std::max(1.0, g.in(0.3 * j.d, 1.6 * j.d));
  const double t_timber = g.in(std::max(2.0 * j.d, 8.0), 15.0 * j.d) + (j.kind == CONNECTOR_BOLT ? 30.0 : 0.0);
  const double alpha = j.kind == CONNECTOR_BOLT ? 0.0 : g.in(0.0, 90.0);
  const bool plate_first = j.place != POINT_SIDE_PLATE;
  c.kind_1 = plate_first ? MAT_STEEL_PLATE : j.timber.kind;
  c.grade_1 = plate_first ? 0 : j.timber.grade;
  c.t_1 = plate_first ? t_plate : t_timber;
  c.alpha_1 = plate_first ? 0.0 : alpha;
  c.kind_2 = plate_first ? j.timber.kind : MAT_STEEL_PLATE;
  c.grade_2 = plate_first ? j.timber.grade : 0;
  c.t_2 = plate_first ? t_timber : t_plate;
  c.alpha_2 = plate_first ? alpha : 0.0;
  // The fastener.
  if (small) {
    c.l = t_plate + g.in(4.0 * d, t_timber + 2.0 * d);
    c.d_head = 2.2 * d;
    c.d1 = 0.65 * d;
    c.predrilled = j.kind == WOOD_SCREW ? g.below(2) : g.below(4) == 0;
    c.l_ef = j.kind == WOOD_SCREW ? g.in(0.3, 1.0) * c.l : 0.7 * c.l;
    static const double special_steels[] = {600.0, 800.0}, screw_steels[] = {300.0, 400.0, 500.0, 800.0};
    c.f_u_k = j.kind == NAIL ? 600.0 : j.kind == SPECIAL_NAIL ? special_steels[g.below(2)] : screw_steels[g.below(4)];
    j.f_u = c.f_u_k;
  } else {
    c.l = (c.n_shear == 2 ? 2.0 * t_plate : t_plate) + t_timber;
    c.d_washer = 3.0 * j.d;
    c.f_u_k = 600.0;
    if (j.kind == DOWEL) {
      static const int grades[] = {29, 30, 31};
      static const double strengths[] = {360.0, 430.0, 510.0};  // S235, S275, S355
      const int k = g.below(3);
      c.bolt_grade = grades[k];
      j.f_u = strengths[k];
    } else {
      c.fitted_bolt = g.below(2);
      // FK 4.6 and 8.8 (EN ISO 898-1), or a strength given.
      const int k = g.below(3);
      c.bolt_grade = k == 0 ? 23 : k == 1 ? 27 : -1;
      j.f_u = k == 0 ? 400.0 : k == 1 ? 800.0 : g.in(360.0, 1000.0);
      if (k == 2) c.f_u_k = j.f_u;
    }
  }
  return j;
}

// d0 - d of the stated hole: EN 1090-2, Table 11 for the normal holes.
double stated_clearance(const PLATED_JOINT& j) {
  const VM_CALC_PARAM& c = j.c;
  const bool fitted = (j.kind == BOLT || j.kind == CONNECTOR_BOLT) && c.fitted_bolt;
  if (fitted || c.plate_hole == PLATE_HOLE_TIGHT) return 0.0;
  if (c.plate_hole == PLATE_HOLE_GIVEN) return c.plate_hole_clearance;
  if (c.plate_hole == PLATE_HOLE_NORMAL) return j.d < 16.0 ? 1.0 : j.d <= 24.0 ? 2.0 : 3.0;
  return 1.0;
}

// The share x of the thick plate, 8.2.3(1), by the stated hole; (A2).
double thick_share(const PLATED_JOINT& j, double t_plate) {
  if (j.c.type >= 22 && j.c.type <= 24 && t_plate >= 2.0) return 1.0;
  return en::thick_plate_share(t_plate, j.d, stated_clearance(j));
}

struct EN_RESULT {
  double F_v_Rk, F_v_Rd;
};

EN_RESULT en_result(const PLATED_JOINT& j, double F_ax_Rk) {
  const VM_CALC_PARAM& c = j.c;
  const bool plate_first = j.place != POINT_SIDE_PLATE;
  const double t_plate = plate_first ? c.t_1 : c.t_2;
  double t = plate_first ? c.t_2 : c.t_1;
  const double alpha = (plate_first ? c.alpha_2 : c.alpha_1) * 3.14159265358979323846 / 180.0;
  const double d = j.d, rho = j.timber.rho_k;
  const bool small = j.kind <= WOOD_SCREW;
  if (small) t = std::min(t, c.l - t_plate);  // 8.3.1.1(8)
  // Embedment: (8.15), (8.16) or (8.31) to (8.33).
  const bool nail_rules = j.kind == NAIL || j.kind == SPECIAL_NAIL || (j.kind == WOOD_SCREW && d <= 6.0);
  const double k90 = j.timber.kind == 1 ? en::k90_hardwood(d) : en::k90_softwood(d);
  const double f_h =
      nail_rules ? en::f_h_nail(rho, d, c.predrilled != 0) : en::f_h_alpha(en::f_h_0(rho, d), k90, alpha);
  // Yield moment; (A1) with the smooth shank inside the timber that holds
  // the point (8.7.1(2)), what stands out of it not counted.
  const double shank = plate_first ? en::shank_in_member(c.l, c.l_ef, c.l - t_plate, c.t_2) : c.l - t_plate - c.l_ef;
  const bool thread_only = j.kind == WOOD_SCREW && shank < 4.0 * d;
  const double M = (thread_only ? 0.5 : 1.0) * en::yield_moment(j.f_u, d);
  // Rope share, 8.2.2(2); (A3).
  static const double percentage[] = {en::kRopeRoundNail, en::kRopeOtherNail, en::kRopeScrew,
                                      en::kRopeDowel,     en::kRopeBolt,      en::kRopeBolt};
  const double dF = c.rope_effect ? (j.kind == NAIL ? 0.15 : 0.25) * F_ax_Rk : 0.0;
  const double x = thick_share(j, t_plate);
  const double k_mod = en::k_mod(en::kSolidRows, plate_first ? c.service_class_2 : c.service_class_1, c.load_duration);
  // The thin and the thick plate's modes: one shear plane (8.9), (8.10), two
  // (8.12), (8.13).
  const bool one = c.n_shear == 1;
  const auto capacity = [&](double f, double M_y, double c_f, double rope) {
    const en::ROPE r{rope, percentage[j.kind]};
    const double thin = en::smallest(one ? en::thin_single(f, t, d, M_y, c_f) : en::thin_double(f, t, d, M_y, c_f), r);
    const double thick =
        en::smallest(one ? en::thick_single(f, t, d, M_y, c_f) : en::thick_double(f, t, d, M_y, c_f), r);
    return en::plate_capacity(thin, thick, x);
  };
  EN_RESULT v;
  v.F_v_Rk = capacity(f_h, M, 1.15, dF);
  v.F_v_Rd =
      c.method == 1 ? k_mod * v.F_v_Rk / 1.3 : capacity(k_mod * f_h / 1.3, M / 1.1, 1.0, k_mod * dF / 1.3);  // (A4)
  return v;
}

std::string described(const PLATED_JOINT& j, const Erg_Verbindungsmittel& r, const EN_RESULT& en, int code) {
  const VM_CALC_PARAM& c = j.c;
  std::ostringstream s;
  s << kPlatedName[j.kind] << " (type " << c.type << ") d " << j.d << " f_u " << j.f_u << " l " << c.l << " l_ef "
    << c.l_ef << " predrilled " << c.predrilled << "; hole " << c.plate_hole << " clearance " << c.plate_hole_clearance
    << " fitted " << c.fitted_bolt << "; place " << j.place << " method " << c.method << " rope " << c.rope_effect
    << " SC " << c.service_class_1 << " duration " << c.load_duration << "\n  members: kind " << c.kind_1 << " t "
    << c.t_1 << " at " << c.alpha_1 << "°, kind " << c.kind_2 << " t " << c.t_2 << " at " << c.alpha_2
    << "°\n  library: code " << code << " F_v,Rk " << r.F_v_Rk << " F_v,Rd " << r.F_v_Rd << " mode " << r.mode_k << "/"
    << r.mode_d << " class " << r.plate_class << " x " << r.plate_interp << " F_ax,Rk " << r.F_ax_Rk
    << "\n  EN: F_v,Rk " << en.F_v_Rk << " F_v,Rd " << en.F_v_Rd;
  return s.str();
}

}  // namespace

TEST(PlateHoleComparison, RandomJointsInTheirStatedHoleNeverExceedTheEquationsOfEN) {
  AnnexGuard annex(1);
  annex.ec5().gamma_m_glulam = 1.3;
  ConnectorCatalogues catalogues;
  ASSERT_TRUE(catalogues.ok);
  RANDOM g;
  int designed = 0, unsafe = 0, zero = 0, thick = 0;
  int per_kind[PLATED_KINDS] = {};
  for (int i = 0; i < 5000; ++i) {
    const PLATED_JOINT j = draw(g);
    Erg_Verbindungsmittel r{};
    const int code = Design_Fastener(j.c, &r);
    if (code != 0) continue;
    ++designed;
    ++per_kind[j.kind];
    if (r.plate_class == PLATE_THICK) ++thick;
    const EN_RESULT en = en_result(j, r.F_ax_Rk);
    if (!(r.F_v_Rk > 0.0) || !(r.F_v_Rd > 0.0)) {
      if (++zero <= 10) ADD_FAILURE() << "designed at 0, joint " << i << ": " << described(j, r, en, code);
      continue;
    }
    if (r.F_v_Rk > en.F_v_Rk * 1.005 || r.F_v_Rd > en.F_v_Rd * 1.005) {
      if (++unsafe <= 25) ADD_FAILURE() << "joint " << i << ": " << described(j, r, en, code);
    }
  }
  EXPECT_EQ(unsafe, 0) << "of " << designed << " designed joints";
  EXPECT_EQ(zero, 0) << "of " << designed << " designed joints";
  for (int k = 0; k < PLATED_KINDS; ++k) EXPECT_GT(per_kind[k], 300) << kPlatedName[k];
  EXPECT_GT(thick, 300);  // thick plates are reached as well
  Calc_Messages_Clear();
}
