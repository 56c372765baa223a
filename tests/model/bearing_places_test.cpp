// The place of every fastener in its plate for the bearing of its own force
// (EN 1993-1-8, Table 3.4): along the force an end or an inner fastener, by
// whether a fastener lies ahead of it; across the force an edge or an inner
// fastener; the smaller of both where the force runs along no line. Checked
// on the grid alone and through the connection check, against values by
// hand from Table 3.4.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <random>
#include <utility>
#include <vector>

#include "bearing_direction_rule.h"
#include "bolted_joint.h"
#include "check_bearing.h"
#include "holzgueten.h"

namespace {

// A 3 × 3 grid, rows along +x, the next row below (the column vector (0, -1)).
// Each case: the fastener's column and row, the direction of its force on
// the plate (degrees from +x, or none), and the place expected.
TEST(BearingPlace, AlongAndAcrossTheForceOnAGrid) {
  const std::vector<int> column = {0, 0, 0, 1, 1, 1, 2, 2, 2}, row = {0, 1, 2, 0, 1, 2, 0, 1, 2};
  GRID_LINES_GEOMETRY g;
  g.a1 = g.a2 = g.column_step = g.across_columns = 50.0;
  const PLATE_LINES lines = Plate_Lines(row, column, g);
  const double along_rows[2] = {1.0, 0.0}, along_columns[2] = {0.0, -1.0};
  const int E = BEARING_END, I = BEARING_INNER, O = BEARING_OBLIQUE;
  struct Case {
    int c, r;
    double degrees;  // NAN: no force
    int along, across, line;
  } cases[] = {
      {1, 1, 0.0, I, I, 0},    // the centre: fasteners ahead and on both sides
      {2, 1, 0.0, E, I, 0},    // the last column, bearing towards +x: nothing ahead
      {0, 1, 0.0, I, I, 0},    // the first column: the others ahead
      {0, 1, 180.0, E, I, 0},  // ... bearing towards -x: nothing ahead
      {1, 0, 0.0, I, E, 0},    // the top row: no row above it, an edge fastener
      {1, 0, 90.0, E, I, 1},   // bearing up, along its column: nothing above it
      {1, 2, 90.0, I, I, 1},   // the bottom row bearing up: the others ahead
      {0, 1, 90.0, I, E, 1},   // along its column, the first column: an edge fastener
      {1, 1, 0.9, I, I, 0},    // less than 1° off the row: along it
      {2, 1, 1.1, O, O, -1},   // more: along no line, and not surrounded: neither place known
      {1, 1, 45.0, I, I, -1},  // fasteners ahead along both lines and on all four sides
      {2, 0, 45.0, O, O, -1},  // the top right corner bearing outwards
      {0, 2, 45.0, I, O, -1},  // the bottom left corner bearing inwards: fasteners ahead
      {1, 1, NAN, O, O, -1},   // no force: no direction
  };
  for (const Case& k : cases) {
    const int j = k.c * 3 + k.r;
    const double a = k.degrees * M_PI / 180.0;
    const BEARING_DIRECTION d = std::isnan(k.degrees)
                                    ? Bearing_Direction(0.0, 0.0, along_rows, along_columns)
                                    : Bearing_Direction(std::cos(a), std::sin(a), along_rows, along_columns);
    const BEARING_PLACE p = Bearing_Place_In_Lines(lines, j, d);
    EXPECT_EQ(p.along, k.along) << k.c << " " << k.r << " " << k.degrees;
    EXPECT_EQ(p.across, k.across) << k.c << " " << k.r << " " << k.degrees;
    EXPECT_EQ(p.line, k.line) << k.c << " " << k.r << " " << k.degrees;
  }
}

// The direction class of a force, from the rule's own terms written out
// with angles (bearing_direction_rule.h: atan2; a force within 1e-9 rad of
// across a line along neither, where the cosine and the check's product
// round differently, left out), and compared for forces
// of lengths from 1e-150 to 1e150 N in random directions (those within 1e-9
// rad of 1° off a line, where angles and the check's sine round
// differently, left out), in directions 1e-6 rad inside and outside 1° of
// each line on both sides, along the lines and across them, and for no
// force, NaN and infinite components; on a square grid, one turned by 30°,
// a diamond grid whose columns lean 40° from the normal of the rows, and
// one whose next row lies above (the other turn from the rows to the
// columns).
TEST(BearingPlace, TheDirectionClassAsTheRuleStatesIt) {
  using bearing_rule::kDegree;
  const auto off_line = bearing_rule::Off_Line;
  const auto rule = bearing_rule::Direction_By_Angles;
  const double turn = 30.0 * kDegree, lean = 40.0 * kDegree;
  struct Grid {
    double row[2], column[2];
  } grids[] = {{{1.0, 0.0}, {0.0, -1.0}},
               {{std::cos(turn), std::sin(turn)}, {std::sin(turn), -std::cos(turn)}},
               {{1.0, 0.0}, {std::sin(lean), -std::cos(lean)}},
               {{1.0, 0.0}, {0.0, 1.0}}};
  std::mt19937_64 random(63);
  std::uniform_real_distribution<double> angle(-M_PI, M_PI), exponent(-150.0, 150.0);

  for (const Grid& g : grids) {
    const auto expect_rule = [&](double vx, double vy) {
      const BEARING_DIRECTION got = Bearing_Direction(vx, vy, g.row, g.column), want = rule(vx, vy, g.row, g.column);
      const double a = std::atan2(vy, vx);
      if (want.line < 0 && want.ahead != 0 &&
          (std::fabs(std::cos(a - std::atan2(g.row[1], g.row[0]))) < 1e-9 ||
           std::fabs(std::cos(a - std::atan2(g.column[1], g.column[0]))) < 1e-9))
        return;
      EXPECT_EQ(got.line, want.line) << vx << " " << vy;
      EXPECT_EQ(got.ahead, want.ahead) << vx << " " << vy;
    };
    const double lines[2] = {std::atan2(g.row[1], g.row[0]), std::atan2(g.column[1], g.column[0])};
    for (int i = 0; i < 20000; ++i) {
      const double a = angle(random), length = std::pow(10.0, exponent(random));
      if (std::fabs(off_line(a, lines[0]) - kDegree) < 1e-9 || std::fabs(off_line(a, lines[1]) - kDegree) < 1e-9)
        continue;
      expect_rule(length * std::cos(a), length * std::sin(a));
    }
    // 1e-6 rad inside and outside 1° of each line, both ways along it and
    // on both sides.
    for (const double l : lines)
      for (double ahead : {0.0, M_PI})
        for (double side : {1.0, -1.0})
          for (double off : {kDegree - 1e-6, kDegree + 1e-6})
            for (double length : {1.0, 3.7e4, 1e-120, 1e120}) {
              const double a = l + ahead + side * off;
              expect_rule(length * std::cos(a), length * std::sin(a));
            }
    for (const double l : lines)
      for (double k : {1.0, -1.0, 1e-300, 1e300}) {
        expect_rule(k * std::cos(l), k * std::sin(l));
        expect_rule(k * std::cos(l + M_PI / 2), k * std::sin(l + M_PI / 2));
      }
    for (const auto& [vx, vy] : std::initializer_list<std::pair<double, double>>{{0.0, 0.0},
                                                                                 {-0.0, 0.0},
                                                                                 {NAN, 1.0},
                                                                                 {1.0, NAN},
                                                                                 {INFINITY, 1.0},
                                                                                 {1.0, -INFINITY},
                                                                                 {4.9e-324, 0.0},
                                                                                 {1e308, 1e308},
                                                                                 {1e-320, 1e-320}})
      expect_rule(vx, vy);
  }
}

// Two steel side plates S235 of 10 mm (f_u = 360) on C30 140 × 200, double
// shear, M16 bolts FK 4.6 (f_ub = 400) in the normal holes of steel
// construction (EN 1090-2, Table 11: d0 = 18) in 2 rows × 3 columns at
// a1 = 45 mm (along the member) and a2 mm across it, loaded through the
// middle member by N or V = 60 kN: 10 kN a bolt, 5 kN on each plate. The
// plates are 200 wide: e1 = e2 = 100 - a2/2 (77.5 or 70), αb,end =
// min(400/360, 1, e1/54) = 1 and 2.8 e2/d0 - 1.7 > 2.5. EN 1993-1-8, Table
// 3.4, with d·f_u·t = 16·360·10 = 57600 N:
// - a2 = 45, force along the rows (p1 = 45, p2 = 45): αb,inner = 45/54 -
//   1/4 = 0.583333, k1 = min(2.5, 1.4·45/18 - 1.7) = 1.8 for edge and inner
//   bolts: F_b,Rk = 60480 N inner, 103680 N at the end;
// - a2 = 60, force along the rows (p1 = 45, p2 = 60): k1 = min(2.5, 1.4·60/18
//   - 1.7 = 2.967) = 2.5: 84000 N inner, 144000 N at the end;
// - a2 = 60, force across (along the columns: p1 = 60, p2 = 45): αb,inner =
//   60/54 - 1/4 = 0.861111, k1 = 1.8: 89280 N inner, 103680 N at the end.
// V is N turned 90° clockwise (the load table's signs): at the middle
// member's right end V = -60 kN pulls the bolts towards +y.
// Each bolt bears on a side plate in the direction of the force on it; the
// end bolts are those with no bolt ahead of them, the others inner bolts
// (the rule asked for took all six as end bolts). Across the force two
// rows give no inner bolt, three columns one. F_b,Rd = F_b,Rk / 1.25; the
// utilisation 5000 / F_b,Rd. Tolerance 0.01 N and 1e-9. (The C30 asks a1 =
// 80 and a2 = 64 mm, which the connection check refuses; the bearing rule is
// tested on the grid as laid out.)
TEST(BearingPlace, SidePlatesTwoRowsOfThreeBolts) {
  struct Case {
    double a2, N, V;
    double F_inner, F_end;
    int end_x, end_y;     // the end bolts: x or y of this sign (0: any)
    int across_inner_x0;  // the bolts at x = 0 are inner across the force
  } cases[] = {
      {45.0, 60.0, 0.0, 60480.0, 103680.0, +1, 0, 0},
      {45.0, -60.0, 0.0, 60480.0, 103680.0, -1, 0, 0},
      {60.0, 60.0, 0.0, 84000.0, 144000.0, +1, 0, 0},
      {60.0, 0.0, -60.0, 89280.0, 103680.0, 0, +1, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "a2 " << k.a2 << " N " << k.N << " V " << k.V);
    BoltedJoint j(k.N, k.V);
    BRAMID_2_INPUT& in = j.d.input;
    in.holzart_sh = MAT_STEEL_PLATE;
    in.guete_sh = 5;  // S235
    in.t_sh = 10;
    in.guete_mh = 7;  // C30
    in.t_mh = 140;
    in.zeilen = 2;
    in.spalten = 3;
    in.vm_dx = 45;
    in.vm_dy = k.a2;
    in.nw_staebe = 1;
    in.vm_raster.d = 16;
    in.vm_raster.bolzen_index = 4;
    in.vm_raster.stahl_guete = 23;  // FK 4.6
    in.vm_raster.blech_loch = PLATE_HOLE_NORMAL;
    ASSERT_EQ(j.check_as_laid_out(), 0);
    ASSERT_EQ(j.d.vm_gruppe.positionen.size(), 6);
    ASSERT_EQ(j.d.cal_nachweise(nullptr, nullptr, 1), 0);
    const LOCHLEIBUNG_MASSGEBEND& m = j.d.lochleibung_massgebend;
    EXPECT_NEAR(m.e1, 100.0 - k.a2 / 2.0, 1e-9);
    if (k.a2 == 45.0) {
      EXPECT_NEAR(m.alpha_b_innen, 0.583333333, 1e-9);
      EXPECT_NEAR(m.k1_innen, 1.8, 1e-9);
      EXPECT_NEAR(m.F_b_innen, 60480.0, 0.01);
      EXPECT_NEAR(m.F_b_rand, 103680.0, 0.01);
    }
    double u_max = 0.0;
    for (int i = 0; i < 6; ++i) {
      const double x = j.d.vm_gruppe.positionen[i].pos[0], y = j.d.vm_gruppe.positionen[i].pos[1];
      const bool end = k.end_x != 0 ? x * k.end_x > 1.0 : y * k.end_y > 1.0;
      const bool across_inner = k.across_inner_x0 && std::fabs(x) < 1.0;
      const LOCHLEIBUNG_ZEILE z = j.d.bearing_line(0, i);
      EXPECT_EQ(z.rand, end ? BEARING_END : BEARING_INNER) << x << " " << y;
      EXPECT_EQ(z.quer, across_inner ? BEARING_INNER : BEARING_END) << x << " " << y;
      const double F_b_Rd = (end ? k.F_end : k.F_inner) / 1.25;
      EXPECT_NEAR(z.F, 5000.0, 1e-6);
      EXPECT_NEAR(z.F_b_Rd, F_b_Rd, 0.01) << x << " " << y;
      EXPECT_NEAR(z.ausnutzung, 5000.0 / F_b_Rd, 1e-9) << x << " " << y;
      u_max = std::max(u_max, 5000.0 / F_b_Rd);
    }
    // The inner bolts govern: 5000 / 48384 = 0.103340 for the joint of 45/45
    // (0.060282 when all six counted as end bolts).
    EXPECT_NEAR(m.ausnutzung, u_max, 1e-9);
    ASSERT_FALSE(j.d.check_results.isEmpty());
    EXPECT_EQ(j.d.check_results.back().title, QStringLiteral("Lochleibung"));
    EXPECT_NEAR(j.d.check_results.back().utilisation, u_max, 1e-9);
  }
}

// Dowels of 12 mm in holes drilled to d (d0 = d = 12, f_ub = f_u = 360) on one circle of 8 in a
// steel middle plate S235 of 10 mm, 200 wide, between C24 side members:
// p1 = 2 r sin 22.5°, p2 = r (cos 22.5° - cos 67.5°), e1 = e2 = 100 - r;
// d·f_u·t = 43200 N. EN 1993-1-8, Table 3.4:
// - r = 52: p1 = 39.7991, p2 = 28.1422; αb,end = 1, αb,inner = 39.7991/36 -
//   1/4 = 0.855530, k1 = 1.4·28.1422/12 - 1.7 = 1.583256: F_b,end =
//   68396.7 N (used for all eight before), F_b,inner = 58515.4 N;
// - r = 40: p1 = 30.6147, p2 = 21.6478: αb,inner = 0.600408, k1 = 0.825582:
//   F_b,end = 35665.1 N, F_b,inner = 21413.6 N.
// No force on a circle runs along a line of dowels: every dowel takes the
// smaller place, F_b,Rd = F_b,inner / 1.25. Tolerance 0.1 N. (The chords
// are below the side members' 5 d = 60 mm, which the connection check
// refuses; the bearing rule is tested on the circles as laid out.)
TEST(BearingPlace, CirclesTakeTheSmallerPlace) {
  struct Case {
    double r, F_end, F_inner;
  } cases[] = {{52.0, 68396.7, 58515.4}, {40.0, 35665.1, 21413.6}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.r);
    BoltedJoint j(24.0, 0.0);
    BRAMID_2_INPUT& in = j.d.input;
    in.t_sh = 60;
    in.holzart_mh = MAT_STEEL_PLATE;
    in.guete_mh = 5;  // S235
    in.t_mh = 10;
    in.nw_staebe = 1;
    in.anordnung = 3;
    in.r1 = k.r;
    in.n_r1 = 8;
    in.r1_alfa = 0;
    in.vm_kreis1 = in.vm_raster;
    VM_DATA_MASKE& m = in.vm_kreis1;
    m.vm_typ = FT_DOWEL;
    m.d = 12;
    m.blech_loch = PLATE_HOLE_TIGHT;
    m.l = 130;
    m.bolzen_index = 3;
    m.stahl_guete = 29;  // S235
    m.f_uk = 360;
    ASSERT_EQ(j.check_as_laid_out(), 0);
    ASSERT_EQ(j.d.vm_gruppe.positionen.size(), 8);
    ASSERT_EQ(j.d.cal_nachweise(nullptr, nullptr, 1), 0);
    EXPECT_NEAR(j.d.lochleibung_massgebend.F_b_rand, k.F_end, 0.1);
    EXPECT_NEAR(j.d.lochleibung_massgebend.F_b_innen, k.F_inner, 0.1);
    for (int i = 0; i < 8; ++i) {
      const LOCHLEIBUNG_ZEILE z = j.d.bearing_line(0, i);
      EXPECT_EQ(z.rand, BEARING_OBLIQUE) << i;
      EXPECT_EQ(z.quer, BEARING_OBLIQUE) << i;
      EXPECT_NEAR(z.F_b_Rd, k.F_inner / 1.25, 0.1) << i;
    }
  }
}

}  // namespace

namespace {

// A connector's bolt bears in the plate with its own diameter, its own steel
// and the plate's hole: a single-sided toothed ring C11 (d_c 50, its M12
// bolt in the default hole d0 = 12 + 1 = 13 mm, FK 4.6: f_ub 400) in a side
// plate S355
// (f_u 490) of 10 mm, one bolt 100 mm from every edge, e1 = e2 = 100 mm (EN
// 1993-1-8, Table 3.4): αb = min(f_ub/f_u; 1,0; e1/(3 d0)) = min(0.81633;
// 1; 2.564) = 0.81633, k1 = min(2.8 e2/d0 - 1.7; 2.5) = 2.5, F_b,Rk = k1 αb
// d f_u t = 2.5 · 0.81633 · 12 · 490 · 10 = 120000 N. The check took d =
// d_c = 50 mm and the strength typed with the mask (800 N/mm², αb = 1):
// 612500 N, 5.1 times the bolt's. Tolerance 0.01 N.
TEST(BearingPlace, AConnectorsBoltBearsWithItsOwnDiameterAndSteel) {
  bramid_2_data.read_input_file("");  // the catalogues
  BoltedJoint j(5.0, 0.0);
  BRAMID_2_INPUT& in = j.d.input;
  in.schnittig = 1;
  in.holzart_sh = MAT_STEEL_PLATE;
  in.guete_sh = 7;  // S355
  in.t_sh = 10;
  in.nw_staebe = 1;
  VM_DATA_MASKE& k = in.vm_raster;
  k.vm_typ = FT_PLATE_C11;
  k.vm_index = 0;
  k.d = 50;
  k.bolzen_index = 3;  // M12
  k.stahl_guete = 23;  // FK 4.6
  k.f_uk = 800;        // a strength the mask holds from another fastener
  k.schnittig = 1;
  ASSERT_EQ(j.check_as_laid_out(), 0);
  ASSERT_EQ(j.d.cal_nachweise(nullptr, nullptr, 1), 0);
  const LOCHLEIBUNG_MASSGEBEND& m = j.d.lochleibung_massgebend;
  ASSERT_EQ(m.gruppen.size(), 1);
  EXPECT_DOUBLE_EQ(m.gruppen[0].d, 12.0);
  EXPECT_DOUBLE_EQ(m.gruppen[0].d0, 13.0);
  EXPECT_DOUBLE_EQ(m.gruppen[0].f_ub, 400.0);
  EXPECT_NEAR(m.e1, 100.0, 1e-9);
  EXPECT_NEAR(m.F_b_rand, 120000.0, 0.01);
}

}  // namespace
