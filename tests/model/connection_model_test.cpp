// The data object's outlines, spacings and fastener layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "boost_qt.h"
#include "bramid_2_data.h"
#include "platform.h"

namespace {

class ConnectionModel : public ::testing::Test {
 protected:
  void SetUp() override {
    set_input_defaults(&in());
    data().vm_gruppe.positionen.clear();
    data().results_current = 0;
    platform::clear_recorded();
  }
  static BRAMID_2_DATA& data() { return bramid_2_data; }
  static BRAMID_2_INPUT& in() { return bramid_2_data.input; }

  // Two C24 members crossing at 90 degrees, grid of bolts d = 12 mm.
  static void bolted_cross(double b_sh, double b_mh) {
    in().berechnungsmodus = BERECHNUNG_ANSCHLUSS;
    in().holzart_sh = in().holzart_mh = 0;
    in().guete_sh = in().guete_mh = 5;  // C24, rho_k = 350 kg/m^3
    in().alfa_sh = 0;
    in().alfa_mh = 90;
    in().b_sh = b_sh;
    in().b_mh = b_mh;
    VM_DATA_MASKE& k = in().vm_raster;
    k.vm_typ = 30;
    k.d = 12;
    in().anordnung = 0;
  }
};

std::vector<std::pair<double, double>> sorted_corners(const QPolygonF& ring) {
  std::vector<std::pair<double, double>> out;
  for (int i = 0; i + 1 < ring.size(); ++i) out.emplace_back(ring[i].x(), ring[i].y());
  std::sort(out.begin(), out.end());
  return out;
}

// Bolts d = 12 mm in C24, EN 1995-1-1 table 8.4:
//   a1 = (4 + |cos a|) d, a2 = 4 d, a3,t = max(7 d, 80), a3,c = max((1 + 6 |sin a|) d, 4 d),
//   a4,t = max((2 + 2 sin a) d, 3 d), a4,c = 3 d.
// The layout envelope takes a3,t at 0 degrees, the spacings at the larger of 0
// and 90 degrees (a1 along the grain), everything else at 90:
//   a1 = 60, a2 = 48, a3,t = 84, a3,c = 84, a4,t = 48, a4,c = 36.
TEST_F(ConnectionModel, SpacingEnvelopeOfTheLayout) {
  bolted_cross(200, 200);
  Erg_Verbindungsmittel at0{}, envelope{};
  data().cal_vm_abstaende(&in().vm_raster, &at0, 0, 0);
  const double expected_0[6] = {60, 48, 84, 48, 36, 36};
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(at0.a_1[i], expected_0[i], 1e-9) << i;
    EXPECT_NEAR(at0.a_2[i], expected_0[i], 1e-9) << i;
  }
  EXPECT_EQ(at0.rho_k_1, 350.0);
  EXPECT_EQ(at0.rho_k_2, 350.0);
  EXPECT_NE(at0.spacing_status_1, 0);
  data().cal_vm_abstaende_max(&in().vm_raster, &envelope);
  const double expected[6] = {60, 48, 84, 84, 48, 36};
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(envelope.a_1[i], expected[i], 1e-9) << i;
    EXPECT_NEAR(envelope.a_2[i], expected[i], 1e-9) << i;
  }
}

// Staples d = 2 mm along the grain (EN 1995-1-1 table 8.3): a1 = (10 + 5 |cos a|) d
// = 30 mm when the crown makes 30 degrees or more with the grain, else
// (15 + 5 |cos a|) d = 40 mm. The crown angle is given in degrees, to the
// side member's grain; the middle member crosses it at 90 degrees, so the
// crown makes 90 - crown with its grain (as the lines cross: 110 is 70).
TEST_F(ConnectionModel, StapleCrownAngleInDegrees) {
  bolted_cross(200, 200);
  VM_DATA_MASKE& k = in().vm_raster;
  k.vm_typ = 1;
  k.d = 2.0;
  struct Case {
    double crown, a1_side, a1_middle;
  };
  for (const Case& c : {Case{45.0, 30.0, 30.0}, Case{30.0, 30.0, 30.0}, Case{20.0, 40.0, 30.0}, Case{110.0, 30.0, 40.0},
                        Case{-160.0, 40.0, 30.0}}) {
    k.winkel_abstaende = c.crown;
    Erg_Verbindungsmittel e{};
    data().cal_vm_abstaende(&k, &e, 0, 0);
    EXPECT_NEAR(e.a_1[0], c.a1_side, 1e-9) << c.crown;
    EXPECT_NEAR(e.a_2[0], c.a1_middle, 1e-9) << c.crown;
  }
}

// Steel side plate: the bolt hole d0 = 13 mm gives a1 = a2 = 2.4 d0 = 31.2 and
// every end and edge distance 1.2 d0 = 15.6, whatever the angle.
TEST_F(ConnectionModel, SteelSidePlateTakesTheSteelRule) {
  bolted_cross(200, 200);
  in().holzart_sh = 12;
  in().guete_sh = 0;
  for (double angle : {0.0, 35.0, 90.0}) {
    Erg_Verbindungsmittel e{};
    data().cal_vm_abstaende(&in().vm_raster, &e, angle, angle);
    EXPECT_NEAR(e.a_1[0], 31.2, 1e-9);
    EXPECT_NEAR(e.a_1[1], 31.2, 1e-9);
    for (int i = 2; i < 6; ++i) EXPECT_NEAR(e.a_1[i], 15.6, 1e-9) << i;
    EXPECT_EQ(e.spacing_status_1, 0);
  }
}

// Edge and end distances reach the right edges: side member (b = 200, along x)
// with its upper edge loaded (a4,t = 30, lower a4,c = 40) and its left end
// loaded (a3,t = 70, right a3,c = 71); middle member (b = 240, at 90 degrees)
// with its upper edge loaded (50, lower 60) and its right end loaded (80,
// left 81). Long members: x in [-(120 - 50), 120 - 60], y in [40 - 100, 100 - 30].
// Members of 100 mm to each end: x in [-100 + 70, 100 - 71],
// y in [-100 + 81, 100 - 80] (the middle member's x becomes y).
TEST_F(ConnectionModel, ConnectionAreaTakesEachDistanceForItsEdge) {
  Erg_Verbindungsmittel e{};
  const double side[6] = {0, 0, 70, 71, 30, 40}, middle[6] = {0, 0, 80, 81, 50, 60};
  std::copy(side, side + 6, e.a_1);
  std::copy(middle, middle + 6, e.a_2);
  in().b_sh = 200;
  in().b_mh = 240;
  in().alfa_sh = 0;
  in().alfa_mh = 90;
  in().rand_sh_o_zug = in().rand_sh_l_zug = in().rand_mh_o_zug = in().rand_mh_r_zug = 1;
  struct Case {
    double length;
    std::vector<std::pair<double, double>> corners;
  } cases[] = {{500, {{-70, -60}, {-70, 70}, {60, -60}, {60, 70}}},
               {100, {{-30, -19}, {-30, 20}, {29, -19}, {29, 20}}}};
  for (const Case& c : cases) {
    in().l1_sh = in().l2_sh = in().l1_mh = in().l2_mh = c.length;
    const auto got = sorted_corners(data().makePolyAnschluss_vm(e));
    ASSERT_EQ(got.size(), 4u) << c.length;
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_NEAR(got[i].first, c.corners[i].first, 1e-9) << c.length << " " << i;
      EXPECT_NEAR(got[i].second, c.corners[i].second, 1e-9) << c.length << " " << i;
    }
  }
}

TEST_F(ConnectionModel, MemberViewsAndCrossSections) {
  in().b_sh = 100;
  in().b_mh = 160;
  in().alfa_sh = 20;
  in().alfa_mh = 50;
  // single fastener: the strip from -320 to 320 between -50 and 50, turned by
  // the angle between the members (-30 degrees)
  const QPolygonF strip = data().makePolySH(BERECHNUNG_EINZEL_VM);
  QPolygonF flat = strip;
  QTransform back;
  back.rotate(30);
  flat = back.map(flat);
  const auto corners = sorted_corners(flat);
  const double expected[4][2] = {{-320, -50}, {-320, 50}, {320, -50}, {320, 50}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(corners[i].first, expected[i][0], 1e-9);
    EXPECT_NEAR(corners[i].second, expected[i][1], 1e-9);
  }
  // a brush turns with the member
  QBrush brush(Qt::BDiagPattern);
  data().makePolySH(BERECHNUNG_ANSCHLUSS, &brush);
  EXPECT_NEAR(brush.transform().m12(), std::sin(20 * M_PI / 180), 1e-12);
  // flush end below 1 degree stays square
  in().alfa_mh = 20.5;
  in().buendig_l1_sh = 1;
  const auto square = sorted_corners(data().makePolySH(BERECHNUNG_ANSCHLUSS, nullptr, nullptr, nullptr, 0));
  EXPECT_NEAR(square[0].first, -500, 1e-9);
  EXPECT_NEAR(square[1].first, -500, 1e-9);
  // cross-section of the middle member: a given offset stays, none is computed
  in().t_mh = 60;
  in().alfa_mh = 0;
  QPolygonF q = data().makePoly_Quer_MH(BERECHNUNG_ANSCHLUSS, 250);
  EXPECT_NEAR(q.boundingRect().center().x(), 250, 1e-9);
  q = data().makePoly_Quer_MH(BERECHNUNG_ANSCHLUSS, 0);
  EXPECT_NEAR(q.boundingRect().center().x(), 500 + 90, 1e-9);  // l2_mh + max(1.5 t_mh, 40)
  in().seitig_mh = 1;
  q = data().makePoly_Quer_MH(BERECHNUNG_ANSCHLUSS, 0);
  EXPECT_NEAR(q.boundingRect().center().x(), -90 - 500, 1e-9);
}

TEST_F(ConnectionModel, GridOfTwoColumnsAndThreeRows) {
  bolted_cross(400, 400);
  in().zeilen = 3;
  in().spalten = 2;
  in().vm_dx = 60;
  in().vm_dy = 40;
  data().cal_Koordinaten_vm();
  const double expected[6][2] = {{-30, 40}, {-30, 0}, {-30, -40}, {30, 40}, {30, 0}, {30, -40}};
  ASSERT_EQ(data().vm_gruppe.positionen.size(), 6);
  for (int i = 0; i < 6; ++i) {
    const VM_POSITION& p = data().vm_gruppe.positionen[i];
    EXPECT_NEAR(p.pos[0], expected[i][0], 1e-9) << i;
    EXPECT_NEAR(p.pos[1], expected[i][1], 1e-9) << i;
    EXPECT_EQ(p.maske, &in().vm_raster);
    EXPECT_EQ(p.seite, 0);  // bolts: no driving side
  }
  EXPECT_EQ(data().vm_gruppe.L, 2);
  EXPECT_EQ(data().vm_gruppe.P, 3);
  EXPECT_EQ(data().vm_gruppe.layout_mark, -1);

  // The grid turns with the side member: (-30, 40) by 30 degrees.
  in().alfa_sh = 30;
  in().alfa_mh = 120;
  data().cal_Koordinaten_vm();
  ASSERT_EQ(data().vm_gruppe.positionen.size(), 6);
  const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
  EXPECT_NEAR(data().vm_gruppe.positionen[0].pos[0], -30 * c - 40 * s, 1e-9);
  EXPECT_NEAR(data().vm_gruppe.positionen[0].pos[1], -30 * s + 40 * c, 1e-9);
}

TEST_F(ConnectionModel, AlternateDrivingSidesMakeAChessboard) {
  bolted_cross(300, 300);
  VM_DATA_MASKE& k = in().vm_raster;
  k.vm_typ = 0;  // nails
  k.d = 3.1;
  k.vm_seitig = 0;
  in().zeilen = 2;
  in().spalten = 2;
  in().vm_dx = 60;
  in().vm_dy = 40;
  data().cal_Koordinaten_vm();
  std::vector<int> sides;
  for (const VM_POSITION& p : data().vm_gruppe.positionen) sides.push_back(p.seite);
  EXPECT_EQ(sides, (std::vector<int>{2, 1, 1, 2}));
  // three rows: the sides simply alternate through the columns
  in().zeilen = 3;
  data().cal_Koordinaten_vm();
  sides.clear();
  for (const VM_POSITION& p : data().vm_gruppe.positionen) sides.push_back(p.seite);
  EXPECT_EQ(sides, (std::vector<int>{1, 2, 1, 2, 1, 2}));
}

TEST_F(ConnectionModel, FourPointCircleAndASecondCircle) {
  bolted_cross(400, 400);
  in().anordnung = 3;
  in().vm_kreis1 = in().vm_raster;
  in().vm_kreis2 = in().vm_raster;
  in().n_r1 = 4;
  in().r1 = 50;
  in().n_r2 = 2;
  in().r2 = 100;
  in().r2_alfa = 45;
  data().cal_Koordinaten_vm();
  const double expected[4][2] = {{50, 0}, {0, 50}, {-50, 0}, {0, -50}};
  ASSERT_EQ(data().vm_gruppe.positionen.size(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(data().vm_gruppe.positionen[i].pos[0], expected[i][0], 1e-9);
    EXPECT_NEAR(data().vm_gruppe.positionen[i].pos[1], expected[i][1], 1e-9);
  }
  in().anordnung = 4;
  data().cal_Koordinaten_vm();
  ASSERT_EQ(data().vm_gruppe.positionen.size(), 6);
  EXPECT_EQ(data().vm_gruppe.positionen[4].maske, &in().vm_kreis2);
  EXPECT_NEAR(data().vm_gruppe.positionen[4].pos[0], 100 * std::cos(M_PI / 4), 1e-9);
  // positions outside the area are left out without a gap: on r = 180 the
  // points on the axes lie beyond x, y = +-164, the diagonal ones inside
  in().r2 = 180;
  in().n_r2 = 8;
  in().r2_alfa = 0;
  data().cal_Koordinaten_vm();
  ASSERT_EQ(data().vm_gruppe.positionen.size(), 8);
  const double r = 180 * std::cos(M_PI / 4);
  const double diagonal[4][2] = {{r, r}, {-r, r}, {-r, -r}, {r, -r}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(data().vm_gruppe.positionen[4 + i].pos[0], diagonal[i][0], 1e-9);
    EXPECT_NEAR(data().vm_gruppe.positionen[4 + i].pos[1], diagonal[i][1], 1e-9);
  }
}

// Bolts d = 12 in a side member 60 mm wide: the unloaded edges need 3 d = 36 mm
// each, 72 mm together. No position meets the distances, none is placed, and
// the connection check says so.
TEST_F(ConnectionModel, EdgeDistancesWiderThanTheMemberPlaceNoFastener) {
  bolted_cross(60, 400);
  in().zeilen = 1;
  in().spalten = 1;
  in().vm_dx = 60;
  in().vm_dy = 40;
  data().cal_Koordinaten_vm();
  EXPECT_TRUE(data().vm_gruppe.positionen.isEmpty());
  in().anordnung = 4;
  in().vm_kreis1 = in().vm_kreis2 = in().vm_raster;
  in().n_r1 = in().n_r2 = 1;
  data().cal_Koordinaten_vm();
  EXPECT_TRUE(data().vm_gruppe.positionen.isEmpty());

  data().results_current = 1;
  EXPECT_EQ(data().check_nachweise(1), 1);
  EXPECT_EQ(data().results_current, 0);
  EXPECT_TRUE(platform::was_recorded("Message_Box Fehler: Fehler! zu wenig Verbindungsmittel im Seitenholz\n"));
  // without the question nothing is shown
  platform::clear_recorded();
  EXPECT_EQ(data().check_nachweise(0), 1);
  EXPECT_TRUE(platform::recorded().empty());

  // 80 mm leave 8 mm: the single bolt at the node fits
  bolted_cross(80, 400);
  in().anordnung = 0;
  EXPECT_EQ(data().check_nachweise(1), 0);
  EXPECT_EQ(data().vm_gruppe.positionen.size(), 1);
}

// Dowels d = 12 in C24 (EN 1995-1-1 table 8.5): unloaded edges a4,c = 3 d = 36 mm.
// In a side member 108 mm wide two rows 36 mm apart lie exactly 36 mm from
// their edges (y = +-18): the distances are minimums, both rows are placed
// (they were refused as lying on the boundary of the permitted area). In a
// member 72 mm wide one row in the middle lies exactly 36 mm from both edges.
// 71.9 mm leave no place.
TEST_F(ConnectionModel, FastenersExactlyAtTheEdgeDistancesArePlaced) {
  bolted_cross(108, 400);
  in().vm_raster.vm_typ = 29;
  in().zeilen = 2;
  in().spalten = 3;
  in().vm_dx = 60;
  in().vm_dy = 36;
  data().cal_Koordinaten_vm();
  ASSERT_EQ(data().vm_gruppe.positionen.size(), 6);
  for (const VM_POSITION& p : data().vm_gruppe.positionen) EXPECT_NEAR(std::fabs(p.pos[1]), 18.0, 1e-9);
  // Placed, but the two rows 36 mm apart run along the grain of the middle
  // member (at 90 degrees), which asks a1 = (3 + 2) 12 = 60 (Table 8.5):
  // the check refuses them.
  EXPECT_EQ(data().check_nachweise(0), 1);
  EXPECT_TRUE(data().arrangement_refusal().contains(QStringLiteral("a1 = 36.0 mm < 60.0 mm")))
      << data().arrangement_refusal().toStdString();

  bolted_cross(72, 400);
  in().vm_raster.vm_typ = 29;
  in().zeilen = 1;
  data().cal_Koordinaten_vm();
  ASSERT_EQ(data().vm_gruppe.positionen.size(), 3);
  for (const VM_POSITION& p : data().vm_gruppe.positionen) EXPECT_NEAR(p.pos[1], 0.0, 1e-9);

  bolted_cross(71.9, 400);
  in().vm_raster.vm_typ = 29;
  data().cal_Koordinaten_vm();
  EXPECT_TRUE(data().vm_gruppe.positionen.isEmpty());
}

TEST_F(ConnectionModel, NearlyParallelMembersNeverThrow) {
  bolted_cross(200, 200);
  in().zeilen = 2;
  in().spalten = 2;
  in().vm_dx = 60;
  in().vm_dy = 40;
  in().buendig_l1_sh = in().buendig_l2_sh = in().buendig_l1_mh = in().buendig_l2_mh = 1;
  for (int anordnung : {0, 2}) {
    for (double delta : {0.0, 0.5, 1.2, 178.9, 179.5, 180.0, 181.0, -180.0}) {
      in().anordnung = anordnung;
      in().alfa_sh = 10;
      in().alfa_mh = 10 - delta;
      EXPECT_NO_THROW(data().cal_Koordinaten_vm()) << delta;
      // within 1 degree of parallel or anti-parallel the flush ends stay
      // square: the members overlap whole and hold every fastener
      if (std::fabs(std::remainder(delta, 180.0)) <= 1.0) {
        EXPECT_EQ(data().vm_gruppe.positionen.size(), 4) << anordnung << " " << delta;
      }
      for (const VM_POSITION& p : data().vm_gruppe.positionen) {
        EXPECT_LT(std::fabs(p.pos[0]), 1000) << delta;
        EXPECT_LT(std::fabs(p.pos[1]), 1000) << delta;
      }
    }
  }
}

}  // namespace
