// The end and edge distances of the arrangement against the loaded (a3,t,
// a4,t) or unloaded (a3,c, a4,c) minimums: an end or edge is loaded where a
// fastener's force on the member points towards it in some load combination
// (EN 1995-1-1, Figure 8.7, Tables 8.4 and 8.5, with the angle α of that
// force to the grain), or where the engineer ticked it; a tick can only add
// one. And one hole d0 for each fastener in a plate: its net section, its
// bearing and its minimum spacings of EN 1993-1-8, Table 3.3, also on
// circles. Expected values by hand as each test says.
#include <gtest/gtest.h>

#include <cmath>

#include "bolted_joint.h"
#include "bramid_2_data.h"
#include "vm_driver.h"
#include "vm_steel_plate.h"

namespace {

// M12 bolts (d = 12) in 2 × 2 through C24 side members 2 × 50/200 at 0°
// and a C24 middle member 100/166 at 120°, the grid along the middle
// member (rows at ±43.5 mm across it: 83 - 43.5 = 39.5 mm to its edges),
// 60 mm along it; the middle member's bar from the right carries N and V.
struct SkewBolts : BoltedJoint {
  SkewBolts(double N, double V) : BoltedJoint(0.0, 0.0) {
    BRAMID_2_INPUT& in = d.input;
    in.t_sh = 50;
    in.b_sh = 200;
    in.t_mh = 100;
    in.b_mh = 166;
    in.alfa_sh = 0;
    in.alfa_mh = 120;
    in.anordnung = 1;  // the grid along the middle member
    in.zeilen = in.spalten = 2;
    in.vm_dx = 60;
    in.vm_dy = 87;
    in.seitig_sh = 0;
    in.seitig_mh = 2;
    in.vm_raster.l = 200;
    KNOTEN_SCHNITTGROESSEN k;
    Fill_Load_Members(in, &k);
    k.staebe[3].N = N;
    k.staebe[3].V = V;
    d.lasten = {k};
    d.sum_last = 1;
  }
};

// The middle member's edges, 39.5 mm from the bolts (EN 1995-1-1, Table 8.4,
// d = 12): a4,c = 3 d = 36; a4,t = max((2 + 2 sin α) d, 3 d) on the edge the
// bolts' forces point to: α = 90° (V alone) 48 mm, refused; α = 150° (N =
// -√3, V = 1: the force at 30° to the grain on the other side, sin α =
// 0.5) 36 mm, kept; α = 0° (N alone) no edge loaded, 36 mm, kept. Ticked as
// loaded ("oben Zug (a4t)"), the upper edge takes a4,t = 48 also under N
// alone: the layout keeps the bolts 48 mm from it (the area of the ticked
// edges), the upper row is left out and said so. The lower row that stays
// lies 87/2 = 43.5 mm below the member's axis, where N acts: about the two
// bolts' centroid N turns with M' = -43.5·N (I_p = 2·30² = 1800 mm²), each
// bolt takes N/2 along the grain and 30·43.5·N/1800 = 0.725·N across it,
// towards the lower edge for the one: α = atan(1.45) = 55.408°, a4,t = (2 +
// 2·0.82321)·12 = 43.757 mm > 39.5 mm, refused (it was kept at α = 0).
TEST(LoadedEdges, TheEdgeTheForcePointsToTakesA4t) {
  struct Case {
    const char* name;
    double N, V;
    int tick_upper;
    bool refused;
    int placed;
    const char* reason;
  } const cases[] = {
      {"across the grain", 0.0, 10.0, 0, true, 4, "39.5 mm < a4,t = 48.0 mm (Last 1: Kraft zum Rand, α = 90.0°)"},
      {"at 30° to the grain", -10.0 * std::sqrt(3.0), 10.0, 0, false, 4, ""},
      {"along the grain", 10.0, 0.0, 0, false, 4, ""},
      {"along the grain, ticked", 10.0, 0.0, 1, true, 2,
       "39.5 mm < a4,t = 43.8 mm (Last 1: Kraft zum Rand, α = 55.408°)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SkewBolts j(c.N, c.V);
    j.d.input.rand_mh_o_zug = c.tick_upper;
    EXPECT_EQ(j.d.check_nachweise(0), c.refused ? 1 : 0);
    ASSERT_EQ(j.d.vm_gruppe.positionen.size(), c.placed);
    if (c.placed < 4) {
      EXPECT_TRUE(j.d.omitted_fasteners_note().startsWith(QStringLiteral("Nur 2 von 4")));
      for (const SPACING_LINE& l : j.d.arrangement_spacing_lines())
        if (l.member == QStringLiteral("Mittenholz")) {
          EXPECT_EQ(l.reason[EDGE_UPPER].why, EDGE_TICKED);
          EXPECT_NEAR(l.upper_min, 48.0, 1e-9);
        }
    }
    const QString refusal = j.d.arrangement_refusal();
    if (c.refused) {
      EXPECT_TRUE(refusal.contains(QStringLiteral("Mittenholz, Rand ")) &&
                  refusal.contains(QString::fromUtf8(c.reason)))
          << refusal.toStdString();
    } else {
      EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
    }
  }
  // The line of the middle member states the edge's fastener, its distance
  // and minimum and why (the force at 30°: a4,t = (2 + 2·0.5)·12 = 36).
  SkewBolts j(-10.0 * std::sqrt(3.0), 10.0);
  ASSERT_EQ(j.d.check_nachweise(0), 0);
  for (const SPACING_LINE& l : j.d.arrangement_spacing_lines()) {
    if (l.member != QStringLiteral("Mittenholz")) continue;
    const int loaded = l.reason[EDGE_UPPER].why == EDGE_LOADED_BY_FORCE ? EDGE_UPPER : EDGE_LOWER;
    const int other = loaded == EDGE_UPPER ? EDGE_LOWER : EDGE_UPPER;
    ASSERT_EQ(l.reason[loaded].why, EDGE_LOADED_BY_FORCE);
    EXPECT_NEAR(l.reason[loaded].alpha_deg, 30.0, 1e-6);
    EXPECT_EQ(l.reason[other].why, EDGE_UNLOADED);
    const double minimum[4] = {l.left_min, l.right_min, l.upper_min, l.lower_min};
    const double value[4] = {l.left, l.right, l.upper, l.lower};
    EXPECT_NEAR(minimum[loaded], 36.0, 1e-9);
    EXPECT_NEAR(value[loaded], 39.5, 1e-9);
    EXPECT_NEAR(minimum[other], 36.0, 1e-9);
  }
}

// Dowels d = 12 on one circle of 8 places on r = 262 from 90° in C24
// members 600 mm deep: the place at the top lies 300 - 262 = 38 mm from the
// upper edge (Table 8.5, a4,c = 3 d = 36, a4,t = max((2 + 2 sin α) d, 3 d)).
// A moment alone turns its force along the grain there (α = 0: a4,t = 36,
// kept), and the places beside it at 45° have 300 - 185.3 = 114.7 mm; a
// shear force across the members loads the upper edge of one member and the
// lower of the other at α = 90°: a4,t = 48 > 38, refused.
TEST(LoadedEdges, ACircleUnderAMomentAndUnderAShearForce) {
  struct Case {
    double M, V;
    bool refused;
  } const cases[] = {{5.0, 0.0, false}, {0.0, 10.0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.V);
    BoltedJoint j(0.0, 0.0);
    BRAMID_2_INPUT& in = j.d.input;
    in.b_sh = in.b_mh = 600;
    in.anordnung = 3;
    in.r1 = 262;
    in.n_r1 = 8;
    in.r1_alfa = 90;
    in.vm_raster.vm_typ = FT_DOWEL;
    in.vm_kreis1 = in.vm_raster;
    in.seitig_sh = 1;
    in.seitig_mh = 2;
    KNOTEN_SCHNITTGROESSEN k;
    Fill_Load_Members(in, &k);
    k.staebe[3].M = c.M;
    k.staebe[3].V = c.V;
    j.d.lasten = {k};
    EXPECT_EQ(j.d.check_nachweise(0), c.refused ? 1 : 0) << j.d.arrangement_refusal().toStdString();
    ASSERT_EQ(j.d.vm_gruppe.positionen.size(), 8);
    if (c.refused) {
      EXPECT_TRUE(j.d.arrangement_refusal().contains(
          QStringLiteral("Verbindungsmittel 1: 38.0 mm < a4,t = 48.0 mm (Last 1: Kraft zum Rand, α = 90.0°)")))
          << j.d.arrangement_refusal().toStdString();
    }
  }
}

// One hole d0 of each fastener in a steel middle plate (S235, f_u 360, 10 x
// 200 mm, between C24 40 mm), as the group states it: by default d + 1 (M16
// 17, M12 13, dowel 12 13 mm), the normal holes of steel construction (EN
// 1090-2, Table 11: M16 18, M12 13, dowel 12 13), drilled to d (16, 12,
// 12), a clearance of 0.5 mm given (16.5, 12.5, 12.5); the bolt M12 of a
// toothed plate C2 or C11 (d_c 50) as an ordinary bolt (13, 12, 12.5 mm;
// before, the hole of the connector, 50 mm). The plate's minimum spacings
// 2.4 d0 and end and edge distances 1.2 d0 (EN 1993-1-8, Table 3.3), its
// net section 10 (200 - d0) (one hole) and its bearing's d0 are that one
// hole, and so is the hole of the design's record. The bearing (Table 3.4)
// of the fastener d_b (f_ub 400) at e1 = e2 = 100 mm: alpha_b = min(400/360,
// 1, 100/(3 d0)) = 1, k1 = min(2.8 · 100/d0 - 1.7, 2.5) = 2.5, F_b,Rk = 2.5
// d_b 360 · 10 (with d0 = 50 mm: alpha_b 0.667).
TEST(PlateHole, OneHoleForSpacingsNetSectionAndBearing) {
  ASSERT_EQ(bramid_2_data.read_input_file(""), 1);  // the connectors' catalogues
  struct Case {
    int type;
    double d;
    int bolt_index, hole;
    double d0, d_b;
  } const cases[] = {
      {FT_BOLT, 16, 4, PLATE_HOLE_D_PLUS_1, 17.0, 16},     {FT_BOLT, 12, 3, PLATE_HOLE_D_PLUS_1, 13.0, 12},
      {FT_DOWEL, 12, 3, PLATE_HOLE_D_PLUS_1, 13.0, 12},    {FT_BOLT, 16, 4, PLATE_HOLE_NORMAL, 18.0, 16},
      {FT_BOLT, 12, 3, PLATE_HOLE_NORMAL, 13.0, 12},       {FT_DOWEL, 12, 3, PLATE_HOLE_NORMAL, 13.0, 12},
      {FT_BOLT, 16, 4, PLATE_HOLE_TIGHT, 16.0, 16},        {FT_DOWEL, 12, 3, PLATE_HOLE_TIGHT, 12.0, 12},
      {FT_BOLT, 16, 4, PLATE_HOLE_GIVEN, 16.5, 16},        {FT_DOWEL, 12, 3, PLATE_HOLE_GIVEN, 12.5, 12},
      {FT_PLATE_C2, 50, 3, PLATE_HOLE_D_PLUS_1, 13.0, 12}, {FT_PLATE_C2, 50, 3, PLATE_HOLE_TIGHT, 12.0, 12},
      {FT_PLATE_C11, 50, 3, PLATE_HOLE_GIVEN, 12.5, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    SCOPED_TRACE(c.d0);
    BoltedJoint j(20.0, 0.0);
    BRAMID_2_INPUT& in = j.d.input;
    in.holzart_mh = MAT_STEEL_PLATE;
    in.guete_mh = 0;
    in.t_mh = 10;
    in.nw_staebe = 1;
    in.vm_raster.vm_typ = c.type;
    in.vm_raster.d = c.d;
    in.vm_raster.bolzen_index = c.bolt_index;
    in.vm_raster.blech_loch = c.hole;
    in.vm_raster.blech_lochspiel = c.hole == PLATE_HOLE_GIVEN ? 0.5 : 7.0;  // read only when given
    Erg_Verbindungsmittel e{};
    j.d.cal_vm_abstaende(&in.vm_raster, &e, 0.0, 0.0);
    EXPECT_NEAR(e.a_2[0], 2.4 * c.d0, 1e-9);
    EXPECT_NEAR(e.a_2[1], 2.4 * c.d0, 1e-9);
    for (int i = 2; i < 6; ++i) EXPECT_NEAR(e.a_2[i], 1.2 * c.d0, 1e-9);
    ASSERT_EQ(j.d.check_nachweise(0), 0);
    ASSERT_EQ(j.d.cal_nachweise(nullptr, nullptr, 1), 0);
    EXPECT_NEAR(j.d.member_hole(&in.vm_raster, 1).w, c.d0, 1e-9);
    EXPECT_NEAR(j.d.member_results[MH_RECHTS].A_n, 10.0 * (200.0 - c.d0), 1e-9);
    const LOCHLEIBUNG_MASSGEBEND& b = j.d.lochleibung_massgebend;
    EXPECT_NEAR(b.d0, c.d0, 1e-9);
    EXPECT_NEAR(b.alpha_b_rand, 1.0, 1e-12);
    EXPECT_NEAR(b.k1_rand, 2.5, 1e-12);
    EXPECT_NEAR(b.F_b_rand, 2.5 * c.d_b * 360.0 * 10.0, 1e-6);
    // The record the fastener was designed with holds the same hole, and
    // the design's spacings of the plate take it.
    EXPECT_NEAR(Plate_Hole_Of_Record(j.d.calc_param).d0, c.d0, 1e-9);
    Erg_Verbindungsmittel r{};
    ASSERT_EQ(Design_Fastener(j.d.calc_param, &r), 0);
    EXPECT_NEAR(r.a_2[0], 2.4 * c.d0, 1e-9);
  }
}

// Dowels d = 12 on one circle of r = 100 in a steel middle plate drilled to
// d (d0 = 12):
// across a force along a chord the next line of places lies p2 = r (cos(π/n)
// - cos(3π/n)) away, its places staggered, so that EN 1993-1-8, Table 3.3
// (footnote 5, Figure 3.1 b) asks p2 >= 1.2 d0 = 14.4 mm where every two
// places are 2.4 d0 = 28.8 mm apart: n = 12: p2 = 100 (cos 15° - cos 45°) =
// 25.88 mm, kept (the chord 2·100 sin 15° = 51.76 mm); n = 20: p2 = 100
// (cos 9° - cos 27°) = 9.67 mm < 14.4, refused (the chord 31.29 mm keeps
// 28.8; the timber's own spacings are those of a circle in C24 300 deep).
TEST(PlateHole, ACirclesLineSpacingInAPlate) {
  struct Case {
    int n;
    double p2;
    bool refused;
  } const cases[] = {{12, 25.882, false}, {20, 9.668, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    BoltedJoint j(20.0, 0.0);
    BRAMID_2_INPUT& in = j.d.input;
    in.holzart_mh = MAT_STEEL_PLATE;
    in.guete_mh = 0;
    in.t_mh = 10;
    in.b_sh = in.b_mh = 300;
    in.anordnung = 3;
    in.r1 = 100;
    in.n_r1 = c.n;
    in.r1_alfa = 0;
    in.vm_raster.vm_typ = FT_DOWEL;
    in.vm_raster.blech_loch = PLATE_HOLE_TIGHT;
    in.vm_kreis1 = in.vm_raster;
    j.d.cal_Koordinaten_vm();
    const QVector<CIRCLE_PLATE_SPACING> p = j.d.circle_plate_spacings();
    ASSERT_EQ(p.size(), 1);
    EXPECT_NEAR(p[0].p2, c.p2, 0.0005);
    EXPECT_NEAR(p[0].p2_min, 14.4, 1e-9);
    EXPECT_NEAR(p[0].d0, 12.0, 1e-9);
    const QString refusal = j.d.arrangement_refusal();
    EXPECT_EQ(refusal.contains(QStringLiteral("Reihenabstand p2")), c.refused) << refusal.toStdString();
  }
}

}  // namespace
