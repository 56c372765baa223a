// The least timber thicknesses of connector joints, EN 1995-1-1, 8.9(2) (and
// 8.10 for the toothed plates): an outer timber member at least 2.25 h_e
// (code 25), an inner one 3.75 h_e (code 26), the same rule for the ring A1,
// the shear plate B1 and the toothed plates. A limit met exactly is met: the
// thicknesses are compared as typed, never as the binary product 2.25 h_e.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "annex_guard.h"
#include "catalogue.h"
#include "connector_catalogues.h"
#include "design_records.h"
#include "reduvorore.h"
#include "test_support.h"
#include "vm_checks.h"
#include "vm_driver.h"
#include "vm_nails.h"
#include "vm_steel_plate.h"
#include "vm_typed_limits.h"

namespace {

// A thickness as a user types it: its decimal text of three places read
// back (25.65), not the binary product of 2.25 and 11.4
// (25.650000000000002).
double typed(double x) {
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", x);
  return std::strtod(text, nullptr);
}

// ---- EN 1995-1-1, written out ---------------------------------------------
// Two C24 members (rho_k = 350 kg/m³), the force along the grain: k3 =
// min(1.75, rho_k/350) = 1 (8.65) and min(1.5, rho_k/350) = 1 (8.75), k_alpha
// = 1 (8.67), k2 = 1 (the end distance a3,t of the spacing rules, where k2 =
// 1), k4 = 1 between timber members (8.66).

// k1's term of one member (eq. (8.62), (8.73)): t / (3 h_e) for an outer
// member and t / (5 h_e) for the inner one, with the least thickness of 24 mm
// the library asks beside 3 h_e and 5 h_e (on the safe side of EN: a toothed
// plate C1 of h_e 7.4 in 16.65 mm has t / (3 h_e) = 0.75 by EN, 16.65 / 24 =
// 0.694 here). Beside a steel plate the library takes the inner member's term
// for the timber member, whichever it is.
double k1_term(double t, double multiple, double h_e) { return std::min(1.0, t / std::max(multiple * h_e, 24.0)); }

// Ring A1, eq. (8.61): F_v,0,Rk = min(k1 k2 k3 k4 35 d_c^1.5, k1 k3 h_e 31.5 d_c).
double en_ring(double d_c, double h_e, double k1) {
  return std::min(k1 * 35.0 * std::pow(d_c, 1.5), k1 * h_e * 31.5 * d_c);
}

// Shear plate B1 beside a steel plate, eq. (8.61) with k4 = 1.1 (8.66).
double en_shear_plate(double d_c, double h_e, double k1) {
  return std::min(k1 * 1.1 * 35.0 * std::pow(d_c, 1.5), k1 * h_e * 31.5 * d_c);
}

// Toothed plates, eq. (8.72): F_v,Rk = 18 k1 k2 k3 d_c^1.5 for C1 to C9, and
// 25 k1 k2 k3 d_c^1.5 for C10 and C11.
double en_toothed(int type, double d_c, double k1) {
  const bool large = type == FT_PLATE_C10 || type == FT_PLATE_C11;
  return (large ? 25.0 : 18.0) * k1 * std::pow(d_c, 1.5);
}

// The members of a joint: two timber members in one or two shear planes, a
// steel plate of 8 mm as member 1 (one side plate, or plates on both sides
// of a timber middle member), or as member 2 (a middle plate, or a point-side
// plate in one shear plane).
enum LAYOUT { TIMBER_1, TIMBER_2, SIDE_PLATE_1, SIDE_PLATES_2, MIDDLE_PLATE_2, POINT_PLATE_1 };
const char* const kLayoutName[] = {"two timber members, one shear plane",  "two timber members, two shear planes",
                                   "steel side plate, one shear plane",    "steel side plates, two shear planes",
                                   "steel middle plate, two shear planes", "steel plate as member 2, one shear plane"};

// One limit of a layout: which member it holds (1 or 2), 2.25 h_e (outer) or
// 3.75 h_e (inner), the code below it, and k1's term of that member.
struct LIMIT {
  LAYOUT layout;
  int member;
  double multiple;     // 2.25 or 3.75
  int code;            // 25 or 26
  double k1_multiple;  // 3 (side member 1) or 5
};
// clang-format off
const LIMIT kTimberLimits[] = {
    {TIMBER_1, 1, 2.25, 25, 3}, {TIMBER_1, 2, 2.25, 25, 5},  // one shear plane: both members are outer members
    {TIMBER_2, 1, 2.25, 25, 3}, {TIMBER_2, 2, 3.75, 26, 5},  // two: the side members outer, the middle member inner
};
const LIMIT kPlateLimits[] = {
    {SIDE_PLATE_1, 2, 2.25, 25, 5},    // the timber member is the outer member
    {SIDE_PLATES_2, 2, 3.75, 26, 5},   // between two plates: the inner member
    {MIDDLE_PLATE_2, 1, 2.25, 25, 5},  // both timber members beside the plate: outer members
    {POINT_PLATE_1, 1, 2.25, 25, 5},   // a side plate named the other way round
};
// clang-format on

// A connector of the catalogue row with its bolt (db_min of the row, f_u 400,
// clearance hole) in the layout; the thickness t for the member of the
// limit, the other timber member thick enough for k1 = 1 on its side.
VM_CALC_PARAM joint(int type, int row, const LIMIT& limit, double t) {
  const double d_c = Fastener_Diameter(type, row), h_e = Connector_Value(type, row, "he");
  VM_CALC_PARAM c = driver_record(type, d_c, 200, 1);
  c.row = row;
  const double bolt = Connector_Value(type, row, "db_min");
  c.bolt_d = c.d_b = bolt > 0.0 ? bolt : 12.0;
  c.f_u_k = 400;
  const double thick = typed(std::max(6.0 * h_e, 30.0));
  c.t_1 = c.t_2 = thick;
  c.n_shear = limit.layout == TIMBER_2 || limit.layout == SIDE_PLATES_2 || limit.layout == MIDDLE_PLATE_2 ? 2 : 1;
  if (limit.layout == SIDE_PLATE_1 || limit.layout == SIDE_PLATES_2) c = with_steel_side_plate(c, 8, 0, 5, thick);
  if (limit.layout == MIDDLE_PLATE_2 || limit.layout == POINT_PLATE_1) {
    c.kind_2 = MAT_STEEL_PLATE;
    c.grade_2 = 0;
    c.t_2 = 8;
  }
  (limit.member == 1 ? c.t_1 : c.t_2) = t;
  return c;
}

// Every row of the catalogue of a type at its limits: refused 0.01 mm below
// with the code, designed at the limit and 0.01 mm above it with EN's
// connector part.
void expect_limits(int type, const LIMIT& limit, int* checked) {
  const int rows = Fastener_Catalogue_Count(type);
  ASSERT_GT(rows, 0) << type;
  for (int row = 0; row < rows; ++row) {
    const double d_c = Fastener_Diameter(type, row), h_e = Connector_Value(type, row, "he");
    const double at = typed(limit.multiple * h_e);
    for (const double t : {typed(at - 0.01), at, typed(at + 0.01)}) {
      const std::string where = std::string(kLayoutName[limit.layout]) + ", type " + std::to_string(type) + ", d_c " +
                                std::to_string(d_c) + ", member " + std::to_string(limit.member) + ", t " +
                                std::to_string(t) + " for " + std::to_string(at);
      Erg_Verbindungsmittel r{};
      const int code = Design_Fastener(joint(type, row, limit, t), &r);
      if (t < at) {
        EXPECT_EQ(code, limit.code) << where;
        EXPECT_EQ(r.F_Rd, 0.0) << where;
        continue;
      }
      ASSERT_EQ(code, 0) << where;
      const double k1 = k1_term(t, limit.k1_multiple, h_e);
      const double F_c = Is_Ring_Or_Shear_Plate(type) ? en_ring(d_c, h_e, k1) : en_toothed(type, d_c, k1);
      // The library against the equations above; tolerance 1e-9 relative
      // (both in double precision, no rounding between).
      EXPECT_NEAR(r.k1, k1, 1e-12) << where;
      EXPECT_NEAR(r.F_c_Rk, F_c, F_c * 1e-9) << where;
      // A toothed plate's bolt carries its own part (8.10(1)); the ring none.
      if (Is_Toothed_Plate(type))
        EXPECT_GT(r.F_v_Rk, 0.0) << where;
      else
        EXPECT_EQ(r.F_v_Rk, 0.0) << where;
      EXPECT_GT(r.F_Rd, 0.0) << where;
      ++*checked;
    }
  }
}

}  // namespace

// Rings A1 (down to 1.83 h_e) were designed below 2.25 h_e: a side member of
// 30 mm with d_c 65, h_e 15 (2.25 h_e = 33.75 mm) was "Nachweis erfüllt".
// Now, as the toothed plates, refused below the limits, designed at them:
// every catalogue row of A1, C1, C5, C10 between timber members and of C2,
// C11 beside steel plates, at 2.25 h_e and 3.75 h_e, 0.01 mm below and above.
// Hand values of the first A1 row (d_c 65, h_e 15): 35 d_c^1.5 = 18341.64 N
// below 31.5 d_c h_e = 30712.5 N; at 33.75 mm k1 = 33.75 / 45 = 0.75,
// F_c,Rk = 13756.23 N; at 33.76 mm 13760.30 N; 33.74 mm refused (25). As the
// middle member of two shear planes 3.75 h_e = 56.25 mm: k1 = 56.25 / 75 =
// 0.75, the same 13756.23 N; 56.24 mm refused (26).
TEST(ConnectorThickness, EveryCatalogueRowIsRefusedBelowItsLimitsAndDesignedAtThem) {
  AnnexGuard annex(1);
  ConnectorCatalogues catalogues;
  ASSERT_TRUE(catalogues.ok);
  int checked = 0;
  for (const int type : {FT_RING_A1, FT_PLATE_C1, FT_PLATE_C5, FT_PLATE_C10})
    for (const LIMIT& limit : kTimberLimits) expect_limits(type, limit, &checked);
  for (const int type : {FT_PLATE_C2, FT_PLATE_C11})
    for (const LIMIT& limit : kPlateLimits) expect_limits(type, limit, &checked);
  // 21 rows between timber (A1 7, C1 7, C5 2, C10 5) in 4 limits, 9 beside
  // plates (C2 5, C11 4) in 4, each designed twice.
  EXPECT_EQ(checked, 2 * (4 * 21 + 4 * 9));

  // The figures of the first A1 row by hand (above); tolerance 0.01 N.
  Erg_Verbindungsmittel r{};
  ASSERT_EQ(Design_Fastener(joint(FT_RING_A1, 0, kTimberLimits[0], 33.75), &r), 0);
  EXPECT_NEAR(r.F_c_Rk, 13756.23, 0.01);
  ASSERT_EQ(Design_Fastener(joint(FT_RING_A1, 0, kTimberLimits[0], 33.76), &r), 0);
  EXPECT_NEAR(r.F_c_Rk, 13760.30, 0.01);
  ASSERT_EQ(Design_Fastener(joint(FT_RING_A1, 0, kTimberLimits[3], 56.25), &r), 0);
  EXPECT_NEAR(r.F_c_Rk, 13756.23, 0.01);
  EXPECT_EQ(Design_Fastener(joint(FT_RING_A1, 0, kTimberLimits[0], 30.0), &r), 25);
}

// The joints refused at exactly 2.25 h_e, 2.25 · 11.4 = 25.650000000000002,
// 2.25 · 7.4 = 16.650000000000002 and 2.25 · 14.3 = 32.175000000000004 in
// binary, are designed (eq. (8.72), (8.73) as above):
// - C2 d_c 95, h_e 11.4, behind a steel side plate of 8 mm, timber 25.65 mm:
//   k1 = 25.65 / max(5 h_e, 24) = 25.65 / 57 = 0.45, F_c,Rk = 0.45 · 18 ·
//   95^1.5 = 0.45 · 16667.02 = 7500.16 N;
// - C1 d_c 62, h_e 7.4, side member 16.65 mm of a single shear plane (the
//   other 60 mm): k1 = 16.65 / max(3 h_e, 24) = 0.69375, F_c,Rk = 0.69375 ·
//   18 · 62^1.5 = 0.69375 · 8787.39 = 6096.25 N (EN without the library's 24
//   mm: t / (3 h_e) = 0.75, 6590.54 N);
// - C1 d_c 117, h_e 14.3, side member 32.175 mm: k1 = 32.175 / 42.9 = 0.75,
//   F_c,Rk = 0.75 · 18 · 117^1.5 = 0.75 · 22779.87 = 17084.90 N.
// Tolerance 0.01 N.
TEST(ConnectorThickness, TheJointsOfExactly2_25HeThatBinaryProductsRefusedAreDesigned) {
  AnnexGuard annex(1);
  ConnectorCatalogues catalogues;
  ASSERT_TRUE(catalogues.ok);
  EXPECT_LT(25.65, 2.25 * 11.4);  // the fault: the binary product lies above the typed limit
  const struct {
    int type, row;
    LIMIT limit;
    double t, F_c_Rk;
  } rows[] = {
      {FT_PLATE_C2, 3, kPlateLimits[0], 25.65, 7500.16},
      {FT_PLATE_C1, 1, kTimberLimits[0], 16.65, 6096.25},
      {FT_PLATE_C1, 4, kTimberLimits[0], 32.175, 17084.90},
  };
  for (const auto& row : rows) {
    Erg_Verbindungsmittel r{};
    ASSERT_EQ(Design_Fastener(joint(row.type, row.row, row.limit, row.t), &r), 0) << row.t;
    EXPECT_NEAR(r.F_c_Rk, row.F_c_Rk, 0.01) << row.t;
    EXPECT_EQ(Design_Fastener(joint(row.type, row.row, row.limit, row.t - 0.01), &r), 25) << row.t;
  }
}

// The shear plate B1 (shipped without rows) takes the same rule: a row of
// d_c 67, h_e 11.4 beside a steel side plate of 8 mm. One shear plane: the
// timber member is the outer member, 2.25 h_e = 25.65 mm; k1 = 25.65 / max(5
// h_e, 24) = 0.45 (the library's term for the member holding the plate);
// F_c,Rk = min(1.1 · 35 · 67^1.5 = 21114.12, 31.5 · 67 · 11.4 = 24059.7) ·
// 0.45 = 9501.35 N (eq. (8.61), k4 = 1.1). Between plates on both sides the
// timber is the inner member: 3.75 h_e = 42.75 mm, k1 = 42.75 / 57 = 0.75,
// 15835.59 N. Below each: 25 and 26. Tolerance 0.01 N.
TEST(ConnectorThickness, AShearPlateTakesTheSameLimits) {
  AnnexGuard annex(1);
  zqtest::ScratchDir folder;
  folder.write("ec5_schduebel_B1.dat",
               "# dc he hc t t1 d1 d2 d3 d4 r h1 a1 a2 db_min db_max F\n1\n1\n"
               "67 11.4 15 4.5 0 0 0 12 0 0 0 0 0 12 12 763.8\n");
  Reset_Fastener_Catalogues();
  Set_CurOb_Privat_Datapath((folder.path() + "/").c_str());
  ASSERT_EQ(Read_ec5_schduebel_B1(), 1);
  ASSERT_EQ(Fastener_Catalogue_Count(FT_PLATE_B1), 1);
  ASSERT_DOUBLE_EQ(Connector_Value(FT_PLATE_B1, 0, "he"), 11.4);
  const struct {
    LIMIT limit;
    double t, F_c_Rk;
  } rows[] = {{kPlateLimits[0], 25.65, 9501.35}, {kPlateLimits[1], 42.75, 15835.59}};
  for (const auto& row : rows) {
    Erg_Verbindungsmittel r{};
    ASSERT_EQ(Design_Fastener(joint(FT_PLATE_B1, 0, row.limit, row.t), &r), 0) << row.t;
    EXPECT_NEAR(r.F_c_Rk, row.F_c_Rk, 0.01) << row.t;
    EXPECT_NEAR(r.F_c_Rk, en_shear_plate(67, 11.4, k1_term(row.t, 5, 11.4)), 1e-6) << row.t;
    EXPECT_EQ(Design_Fastener(joint(FT_PLATE_B1, 0, row.limit, row.t - 0.01), &r), row.limit.code) << row.t;
  }
  Reset_Fastener_Catalogues();
}

// The other limits of a rule against a product of typed values, decided the
// same way (Typed_Below_Product): each of these lay below its limit in
// binary though equal to it.
// - EN 1995-1-1 eq. (8.19), t >= 14 d: a nail of 4.2 mm in C24 of 58.8 mm
//   (14 · 4.2 = 58.800000000000004) was refused with 15 (the middle
//   member) and 14 (the side member); 2.2 and 8.8 mm likewise, and 7 d of
//   eq. (8.18) for the same diameters (7 · 4.2 = 29.400000000000002).
// - The density term where it governs, (13 d - 30) rho_k / 200 of (8.19)
//   and / 400 of (8.18): d 8.8 in C24, 84.4 · 1.75 = 147.7 mm (binary
//   147.70000000000002) and 73.85 mm.
// - 0.1 d of a plate's hole, 8.2.3(1): 0.42 for d 4.2 (as before).
// - The approvals' 1.2 d (a panel of 12.36 mm for d 10.3), 1.8 d1 of a
//   screw's head (3.78 mm for d1 2.1) and 3 D of the SPAX head (15.45 mm for
//   D 5.15).
TEST(ConnectorThickness, OtherLimitsOfTypedValuesAreMetAtTheLimit) {
  EXPECT_FALSE(Typed_Below_Product(58.8, 14.0, 4.2));
  EXPECT_TRUE(Typed_Below_Product(58.79, 14.0, 4.2));
  EXPECT_FALSE(Typed_Below_Product(25.65, 2.25, 11.4));
  EXPECT_TRUE(Typed_Below_Product(25.649999, 2.25, 11.4));
  EXPECT_FALSE(Typed_Below_Product(12.36, 1.2, 10.3));
  EXPECT_FALSE(Typed_Below_Product(3.78, 1.8, 2.1));
  EXPECT_TRUE(Typed_At_Least_Product(15.45, 3.0, 5.15));
  EXPECT_FALSE(Typed_At_Least_Product(15.449, 3.0, 5.15));
  EXPECT_FALSE(Typed_Below_Product(std::nan(""), 2.25, 11.4));
  EXPECT_FALSE(Typed_At_Least_Product(std::nan(""), 2.25, 11.4));
  EXPECT_FALSE(Typed_Below_Product(1e12, 2.25, 11.4));  // beyond six decimals: as it stands
  EXPECT_TRUE(Typed_Below_Product(1.0, 2.25, 1e12));
  EXPECT_FALSE(Clearance_Below_Tenth_Of_D(0.42, 4.2));
  EXPECT_TRUE(Clearance_Below_Tenth_Of_D(0.419999, 4.2));

  // Eq. (8.19) and (8.18) written out: t_min = max(14 d, (13 d - 30) rho_k /
  // 200) and max(7 d, (13 d - 30) rho_k / 400).
  struct Case {
    double d, rho, t;
    int eq_8_18;
  } at_limit[] = {
      {4.2, 350, 58.8, 0}, {2.2, 350, 30.8, 0}, {4.2, 350, 29.4, 1}, {8.8, 350, 147.7, 0}, {8.8, 350, 73.85, 1},
  };
  for (const Case& c : at_limit) {
    const double en = c.eq_8_18 ? std::max(7.0 * c.d, (13.0 * c.d - 30.0) * c.rho / 400.0)
                                : std::max(14.0 * c.d, (13.0 * c.d - 30.0) * c.rho / 200.0);
    EXPECT_NEAR(en, c.t, 1e-9) << c.d << " " << c.rho;  // the case is at the limit
    EXPECT_FALSE(Nail_Below_Splitting_Thickness(c.t, c.d, c.rho, c.eq_8_18)) << c.d << " " << c.rho;
    EXPECT_TRUE(Nail_Below_Splitting_Thickness(c.t - 0.01, c.d, c.rho, c.eq_8_18)) << c.d << " " << c.rho;
  }

  // Through the input checks: a nail of 4.2 mm without predrilling in two
  // C24 members of 58.8 mm passes (8.19); 58.7 mm is refused, the middle
  // member first (15), then the side member (14).
  AnnexGuard annex(1);
  VM_CALC_PARAM p = driver_record(FT_NAIL, 4.2, 120, 1);
  p.f_u_k = 600;
  p.t_1 = p.t_2 = 58.8;
  EXPECT_EQ(Check_Calc_Param(p), 0);
  p.t_2 = 58.7;
  EXPECT_EQ(Check_Calc_Param(p), 15);
  p.t_2 = 58.8;
  p.t_1 = 58.7;
  EXPECT_EQ(Check_Calc_Param(p), 14);
  // A nail of 8.8 mm: 147.7 mm by the density term of (8.19).
  p.d = 8.8;
  p.l = 260;
  p.t_1 = p.t_2 = 147.7;
  EXPECT_EQ(Check_Calc_Param(p), 0);
  p.t_2 = 147.69;
  EXPECT_EQ(Check_Calc_Param(p), 15);
}

// The penetrations of the axial part reach their limit as the lateral rules
// take it (Penetration_Below): a smooth nail 3.1 × 65 through 40.2 mm of C24
// (not predrilled, with the raised edge distances of eq. (8.18)) reaches 65
// - 40.2 = 24.8 mm = 8 d into the 60 mm member (24.799999999999997
// in binary) and is not refused with 149 ("... mindestens 8d"); by EN
// 1995-1-1, 8.3.2(7) its withdrawal capacity is 0 there (t_pen / (4 d) - 2 =
// 0), never below. Through 40.3 mm (24.7 mm) 149 stands.
TEST(ConnectorThickness, ANailsPenetrationOfExactly8dReachesIt) {
  AnnexGuard annex(1);
  VM_CALC_PARAM c = driver_record(FT_NAIL, 3.1, 65, 1);
  c.f_u_k = 600;
  c.d_head = 6.2;
  c.t_1 = 40.2;
  c.t_2 = 60;
  c.min_thickness_8_18 = 1;  // eq. (8.18): 7 d = 21.7 mm suffice against splitting
  c.rope_effect = 1;
  Erg_Verbindungsmittel r{};
  ASSERT_EQ(Design_Fastener(c, &r), 0);
  EXPECT_EQ(r.embed_status, 0);
  EXPECT_EQ(r.F_ax_Rk, 0.0);
  EXPECT_GE(r.F_ax_point, 0.0);
  c.t_1 = 40.3;
  ASSERT_EQ(Design_Fastener(c, &r), 0);
  EXPECT_EQ(r.embed_status, 149);
}
