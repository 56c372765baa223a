// The limits of the arrangement page by the rules of every member the
// fasteners pass through: the grid spacings that "min" fills and the fields
// refuse (naming the member and the rule), the places a circle holds at its
// radius, the radius of circle 2. Minimums by hand from EN 1995-1-1 Tables
// 8.4 and 8.5, the largest over every direction of the force.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include <cmath>

#include "window_fixture.h"

namespace {

using mainwindow_test::WindowTest;

const std::string kDemo = std::string(ZQ_TEST_DATA_DIR) + "/../../../../resources/demo/Demo_01.inp";

class ArrangementLimits : public WindowTest {
 protected:
  // The demo position (dowels of 12 mm, C24 side members on a steel middle
  // plate) changed by `change`, opened in the connection mode.
  template <class Change>
  MainWindowBramid_2* open_changed(Change change) {
    EXPECT_EQ(bramid_2_data.read_input_file(kDemo.c_str()), 1);
    change(input());
    const std::string path = scratch.file("changed.inp");
    EXPECT_EQ(bramid_2_data.write_input_file(path.c_str()), 1);
    MainWindowBramid_2* w = open(path);
    w->mode_combo->setCurrentIndex(2);
    return w;
  }
  // Two steel side plates on a C30 middle member 140 x 200, M16 bolts in 2
  // rows and 3 columns at dx, dy.
  static void two_plates(BRAMID_2_INPUT& in, double dx, double dy) {
    in.schnittig = 2;
    in.holzart_sh = 12;
    in.guete_sh = 5;
    in.t_sh = 10;
    in.holzart_mh = 0;
    in.guete_mh = 7;  // C30
    in.t_mh = 140;
    in.b_sh = in.b_mh = 200;
    in.zeilen = 2;
    in.spalten = 3;
    in.vm_dx = dx;
    in.vm_dy = dy;
    in.dx_min = in.dy_min = 0;
    in.vm_raster.vm_typ = 30;
    in.vm_raster.d = 16;
    in.vm_raster.l = 180;
    in.vm_raster.stahl_guete = -1;
    in.vm_raster.f_uk = 400;
  }
  // Circle 1 of 8 of the demo's dowels on r = 100 from 0°, members 300 deep.
  static void one_circle(BRAMID_2_INPUT& in) {
    in.anordnung = 3;
    in.r1 = 100;
    in.n_r1 = 8;
    in.n_r1_max = 0;
    in.r1_alfa = 0;
    in.vm_kreis1 = in.vm_raster;
    in.b_sh = in.b_mh = 300;
  }
  // A number typed into a field and the edit ended: true when it was taken.
  static bool typed(VESKSpinBox* box, const QString& keys) {
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, keys);
    const bool taken = box->finish_typed_edit();
    QCoreApplication::processEvents();  // the refusal's message
    return taken;
  }
};

// Bolts M16 through two steel plates into C30: the timber's a1 = (4 + 1) 16 =
// 80 and a2 = 4 * 16 = 64 govern over the plates' 2.4 * 18 = 43.2 (the page
// once filled 40.8). The fields refuse 45 and say which member and rule; a
// position stored with 45/45 keeps its values, the page says what they break
// and the calculation refuses them.
TEST_F(ArrangementLimits, TheGridKeepsTheTimbersSpacingsBesideSteelPlates) {
  MainWindowBramid_2* w = open_changed([](BRAMID_2_INPUT& in) { two_plates(in, 100, 100); });
  w->cb_dx_min->setChecked(true);
  w->cb_dy_min->setChecked(true);
  EXPECT_DOUBLE_EQ(w->sb_vm_dx->value(), 80.0);
  EXPECT_DOUBLE_EQ(w->sb_vm_dy->value(), 64.0);
  w->cb_dx_min->setChecked(false);
  w->cb_dy_min->setChecked(false);
  platform::clear_recorded();
  EXPECT_FALSE(typed(w->sb_vm_dx, QStringLiteral("45")));
  EXPECT_DOUBLE_EQ(w->sb_vm_dx->value(), 80.0);
  EXPECT_TRUE(platform::was_recorded("Rasterabstand dx: mindestens 80.0 mm (Mittenholz: DIN EN 1995-1-1, Tab. 8.4"));
  EXPECT_FALSE(typed(w->sb_vm_dy, QStringLiteral("45")));
  EXPECT_TRUE(platform::was_recorded("Rasterabstand dy: mindestens 64.0 mm (Mittenholz: DIN EN 1995-1-1, Tab. 8.4"));

  w = open_changed([](BRAMID_2_INPUT& in) { two_plates(in, 45, 45); });
  EXPECT_DOUBLE_EQ(w->sb_vm_dx->value(), 45.0);
  EXPECT_TRUE(w->lb_vm_raster_meldung->text().contains(
      QStringLiteral("Rasterabstand dx = 45.0 mm zu klein, mindestens 80.0 mm (Mittenholz")));
  EXPECT_TRUE(w->lb_vm_raster_meldung->text().contains(
      QStringLiteral("Rasterabstand dy = 45.0 mm zu klein, mindestens 64.0 mm (Mittenholz")));
  platform::clear_recorded();
  w->actionCalculation->trigger();
  EXPECT_TRUE(platform::was_recorded("Mittenholz (DIN EN 1995-1-1, Tab. 8.4): a1 = 45.0 mm < 80.0 mm"));
  EXPECT_TRUE(w->result_note_label->text().contains(QStringLiteral("a1 = 45.0 mm < 80.0 mm")));
}

// A spacing that no two fasteners have sets no limit and breaks none: a
// grid of one column has no dx, one of one row no dy (the demo's 12 mm
// dowels, a1 = 60, a2 = 36 in the C24 side members). The grid of 1 × 1 with
// 1 mm in both fields says nothing; 3 columns of 1 mm say dx, not dy.
TEST_F(ArrangementLimits, ASpacingWithoutTwoFastenersHasNoLimit) {
  MainWindowBramid_2* w = open_changed([](BRAMID_2_INPUT& in) {
    in.zeilen = in.spalten = 1;
    in.vm_dx = in.vm_dy = 1.0;
    in.dx_min = in.dy_min = 0;
  });
  EXPECT_FALSE(w->lb_vm_raster_meldung->text().contains(QStringLiteral("Rasterabstand")))
      << w->lb_vm_raster_meldung->text().toStdString();
  EXPECT_DOUBLE_EQ(w->sb_vm_dx->value(), 1.0);
  EXPECT_DOUBLE_EQ(w->sb_vm_dy->value(), 1.0);
  w->sb_spalten->setValue(3);
  EXPECT_TRUE(w->lb_vm_raster_meldung->text().contains(QStringLiteral("Rasterabstand dx = 1.0 mm zu klein")))
      << w->lb_vm_raster_meldung->text().toStdString();
  EXPECT_FALSE(w->lb_vm_raster_meldung->text().contains(QStringLiteral("Rasterabstand dy")));
}

// A diagonal (side member, at 45°) screwed onto a chord with wood screws of
// 8 mm (bolt rules, EN 1995-1-1 8.7.1(4), Table 8.4): in the diagonal, along
// its grain, a1 = (4 + 1) 8 = 40 (the crossing angle once gave
// (4 + cos 45°) 8 = 37.7). With the chord parallel the grid along the
// diagonal needs 40; with the chord at 0° the row runs at 45° to the chord's
// grain: min(40 / cos 45°, 32 / sin 45°) = 45.25, 45.3 in the field.
TEST_F(ArrangementLimits, ADiagonalsScrewsTakeTheAngleToEachMembersOwnGrain) {
  MainWindowBramid_2* w = open_changed([](BRAMID_2_INPUT& in) {
    in.schnittig = 1;
    in.holzart_sh = in.holzart_mh = 0;
    in.holzart_mh = 2;  // glued laminated timber
    in.t_sh = 60;
    in.t_mh = 120;
    in.b_sh = 160;
    in.b_mh = 240;
    in.alfa_sh = 45;
    in.alfa_mh = 45;
    in.anordnung = 0;
    in.zeilen = 2;
    in.spalten = 3;
    in.vm_dx = in.vm_dy = 100;
    in.vm_raster.vm_typ = 5;  // wood screw
    in.vm_raster.d = 8;
    in.vm_raster.l = 160;
    in.vm_raster.schnittig = 1;
  });
  w->cb_dx_min->setChecked(true);
  EXPECT_DOUBLE_EQ(w->sb_vm_dx->value(), 40.0);
  w->sb_alfa_mh->setValue(0.0);
  EXPECT_NEAR(w->sb_vm_dx->value(), 45.3, 1e-9);
  EXPECT_NEAR(40.0 / std::cos(M_PI / 4), 56.57, 0.01);  // the chord's a1 does not govern
  EXPECT_NEAR(32.0 / std::sin(M_PI / 4), 45.25, 0.01);
}

// Circle 1 of the demo's dowels d 12 (a1 = 60, a2 = 36 in the C24 side
// members), the first place at 0°: the places it holds follow its radius
// (r 52: 4, the chords of 5 places at 18° to the grain ask 60 / cos 18° =
// 63.09 > 61.13; r 40:
// 4; r 100: 10) whenever it changes. A count beyond stays as it is, and the
// page says so; a toggle of "max" fills the limit.
TEST_F(ArrangementLimits, ThePlacesOnACircleFollowItsRadius) {
  MainWindowBramid_2* w = open_changed(one_circle);
  EXPECT_DOUBLE_EQ(w->sb_n_r1->maximum(), 10.0);
  EXPECT_FALSE(w->lb_vm_kreis_meldung->text().contains(QStringLiteral("Kreis 1")));
  w->sb_r1->setValue(52.0);
  EXPECT_DOUBLE_EQ(w->sb_n_r1->value(), 8.0);
  EXPECT_TRUE(w->lb_vm_kreis_meldung->text().contains(
      QStringLiteral("Auf Kreis 1 mit r = 52.0 mm haben höchstens 4 Verbindungsmittel Platz: bei 5 wäre der "
                     "Abstand auf dem Kreis 2 r sin(180°/n) = 61.1 mm, nötig sind 63.1 mm")))
      << w->lb_vm_kreis_meldung->text().toStdString();
  platform::clear_recorded();
  EXPECT_FALSE(typed(w->sb_n_r1, QStringLiteral("9")));
  EXPECT_TRUE(platform::was_recorded("höchstens 4 Verbindungsmittel Platz"));
  struct Case {
    double r;
    double n;
  } const cases[] = {{52.0, 4.0}, {40.0, 4.0}, {100.0, 10.0}};
  for (const Case& c : cases) {
    w->sb_r1->setValue(c.r);
    w->cb_n_r1_max->toggle();
    EXPECT_DOUBLE_EQ(w->sb_n_r1->value(), c.n) << c.r;
    EXPECT_DOUBLE_EQ(w->sb_n_r1->maximum(), c.n) << c.r;
  }
  // 8 on r 100 are taken without a word.
  EXPECT_TRUE(typed(w->sb_n_r1, QStringLiteral("8")));
  EXPECT_DOUBLE_EQ(w->sb_n_r1->value(), 8.0);
  EXPECT_FALSE(w->lb_vm_kreis_meldung->text().contains(QStringLiteral("Kreis 1")));
}

// "2 Kreise" after "1 Kreis" puts circle 2 where its rules allow: r1 - 60 =
// 40 (the circles keep the larger spacing a1 = 60 of the dowels) and at most
// the 4 places that r 40 holds. Without room (r1 = 50) circle 2 keeps a
// positive radius and the page says why; no limit ever writes a radius of 0
// or below.
TEST_F(ArrangementLimits, TwoCirclesPresetCircleTwoWithinItsRules) {
  MainWindowBramid_2* w = open_changed([](BRAMID_2_INPUT& in) {
    one_circle(in);
    in.r2 = 0;
    in.n_r2 = 6;
  });
  w->rb_anordnung_2kreis->click();
  EXPECT_DOUBLE_EQ(w->sb_r2->value(), 40.0);
  EXPECT_DOUBLE_EQ(w->sb_n_r2->value(), 4.0);
  EXPECT_DOUBLE_EQ(w->sb_r2->minimum(), 10.0);

  w->rb_anordnung_1kreis->click();
  w->sb_r1->setValue(50.0);
  w->rb_anordnung_2kreis->click();
  EXPECT_GE(w->sb_r2->value(), 10.0);
  EXPECT_DOUBLE_EQ(w->sb_r2->minimum(), 10.0);
  EXPECT_TRUE(w->lb_vm_kreis_meldung->text().contains(QStringLiteral("Kreis 2 hat innerhalb von Kreis 1 keinen Platz")))
      << w->lb_vm_kreis_meldung->text().toStdString();
}

// Before a fastener is chosen for the circles no member sets their distance:
// the limit of r2 is r1 itself, and the sentence names no member.
TEST_F(ArrangementLimits, TheRadiusOfCircleTwoBeforeAFastenerIsChosen) {
  MainWindowBramid_2* w = open();
  w->mode_combo->setCurrentIndex(2);
  w->rb_anordnung_2kreis->click();
  ASSERT_DOUBLE_EQ(input().vm_kreis1.d, 0.0);
  w->sb_r1->setValue(100.0);
  platform::clear_recorded();
  EXPECT_FALSE(typed(w->sb_r2, QStringLiteral("150")));
  EXPECT_TRUE(platform::was_recorded("Kreis 2: r2 höchstens r1 - 0.0 mm = 100.0 mm (Mindestabstand der Kreise)."));
  EXPECT_FALSE(platform::was_recorded(", )"));
}

}  // namespace
