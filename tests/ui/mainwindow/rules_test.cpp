// Input rules of the members, fastener and arrangement pages against values
// worked out by hand from EN 1995-1-1, EN 1993-1-8 and the washer table.
#include <gtest/gtest.h>

#include <QSignalBlocker>
#include <QStandardItemModel>

#include <cmath>
#include <cstring>

#include "catalogue.h"
#include "mainwindow_rules.h"
#include "window_fixture.h"

namespace {

using mainwindow_test::WindowTest;

class Rules : public WindowTest {
 protected:
  // Chooses the diameter of the current fastener by its value (mm).
  void choose_diameter(double d) {
    const int index = window->cob_vm_d->findData(d);
    ASSERT_GE(index, 0) << d;
    window->cob_vm_d->setCurrentIndex(index);
  }
  // A dowel of diameter d (S235) in a fastener mask of the connection.
  static void dowel(VM_DATA_MASKE* m, double d, int fitted = 0, int type = 29) {
    std::memset(m, 0, sizeof *m);
    m->vm_typ = type;
    m->d = d;
    m->stahl_guete = 29;
    m->passbolzen = fitted;
    m->schnittig = 1;
  }
};

// ---------------------------------------------------------------------------
// Members page.

TEST_F(Rules, MinimumWidthOfADowelInC24FollowsTheEdgeDistances) {
  open();
  window->cb_b_SH_min->setChecked(false);
  choose_type(29);
  choose_diameter(12.0);
  window->maske2data();
  window->cb_b_SH_min->setChecked(true);
  // EN 1995-1-1, Table 8.5, dowel d = 12: a4,c = 3 d = 36, a4,t =
  // max((2 + 2 sin alpha) d, 3 d). alpha 0: b = 2 a4,c = 72.0; alpha 90:
  // b = 2 (2 + 2) 12 = 96.0 (exact to the field's decimal).
  EXPECT_DOUBLE_EQ(window->sb_b_sh->value(), 72.0);
  EXPECT_FALSE(window->sb_b_sh->isEnabled());
  window->sb_alfa_faser->setValue(90.0);
  EXPECT_DOUBLE_EQ(window->sb_b_sh->value(), 96.0);
  // The middle member at alpha + delta = 90 + (-90) = 0 takes a4,c: 72.
  window->cb_b_MH_min->setChecked(true);
  window->sb_delta->setValue(-90.0);
  EXPECT_DOUBLE_EQ(window->sb_b_mh->value(), 72.0);
  // Outside the resistance mode the box changes nothing.
  window->mode_combo->setCurrentIndex(2);
  window->cb_b_SH_min->setChecked(false);
  EXPECT_FALSE(window->sb_b_sh->isEnabled());
}

TEST(RuleFunctions, TheUnloadedEdgeDistanceCountsBelowATenthOfADegree) {
  // 2 a4,c below |alpha| = 0.1 degrees, 2 a4,t from there on.
  EXPECT_DOUBLE_EQ(member_min_width(40.0, 30.0, 0.05), 60.0);
  EXPECT_DOUBLE_EQ(member_min_width(40.0, 30.0, -0.05), 60.0);
  EXPECT_DOUBLE_EQ(member_min_width(40.0, 30.0, 0.1), 80.0);
}

TEST_F(Rules, OverhangPresetsFollowTheConnectedSides) {
  open();
  window->sb_b_sh->setValue(100.0);
  window->rb_li_SH->click();
  window->rb_lire_SH->click();
  // Both sides: both overhangs 2 b = 200, neither can be entered.
  EXPECT_DOUBLE_EQ(window->sb_l1_SH->value(), 200.0);
  EXPECT_DOUBLE_EQ(window->sb_l2_SH->value(), 200.0);
  EXPECT_FALSE(window->sb_l1_SH->isEnabled());
  EXPECT_FALSE(window->sb_l2_SH->isEnabled());
  // Right only: the free left end 0.75 b = 75 (entered), the right 200.
  window->cb_buendig_l1_SH->setChecked(true);
  window->rb_re_SH->click();
  EXPECT_DOUBLE_EQ(window->sb_l1_SH->value(), 75.0);
  EXPECT_TRUE(window->sb_l1_SH->isEnabled());
  EXPECT_FALSE(window->cb_buendig_l1_SH->isChecked());
  EXPECT_DOUBLE_EQ(window->sb_l2_SH->value(), 200.0);
  EXPECT_FALSE(window->sb_l2_SH->isEnabled());
  // The middle member's presets use the side member's width as well.
  window->rb_li_MH->click();
  EXPECT_DOUBLE_EQ(window->sb_l1_MH->value(), 200.0);
  EXPECT_DOUBLE_EQ(window->sb_l2_MH->value(), 75.0);
}

TEST_F(Rules, ThicknessesByMaterialAndGrade) {
  open();
  MainWindowBramid_2* w = window.get();
  // Kerto-Q "27-69 mm": a thickness of 80 is clamped to 69.
  w->rb_holzart_kerto_q_sh->setChecked(true);
  w->fill_cb_Holzguete_sh(false);
  {
    const QSignalBlocker block(w->cb_holzguete_sh);
    w->cb_holzguete_sh->setCurrentIndex(1);
  }
  w->sb_t_sh->setValue(80.0);
  w->set_t_sh();
  EXPECT_DOUBLE_EQ(w->sb_t_sh->value(), 69.0);
  EXPECT_DOUBLE_EQ(w->sb_t_sh->minimum(), 27.0);
  // Fermacell "12,5 mm" sets 12.5 and locks the field.
  w->rb_holzart_fermacell_mh->click();
  w->cb_holzguete_mh->setCurrentIndex(1);
  EXPECT_EQ(w->cb_holzguete_mh->currentText(), QStringLiteral("12,5 mm"));
  EXPECT_DOUBLE_EQ(w->sb_t_mh->value(), 12.5);
  EXPECT_FALSE(w->sb_t_mh->isEnabled());
  // Laminated beech panel "Q 40 mm": 40.
  w->rb_holzart_baubuche_pl_mh->click();
  w->cb_holzguete_mh->setCurrentIndex(2);
  EXPECT_DOUBLE_EQ(w->sb_t_mh->value(), 40.0);
  // Steico "LVL R": 21 to 90.
  w->rb_holzart_steico_lvl_mh->click();
  EXPECT_DOUBLE_EQ(w->sb_t_mh->minimum(), 21.0);
  EXPECT_DOUBLE_EQ(w->sb_t_mh->maximum(), 90.0);
}

TEST_F(Rules, SimpsonNailsAskAMinimumSidePlate) {
  // Simpson CNA in a steel side plate: 1 mm up to d 4.3, 1.2 mm above, 2.0
  // mm above 5.9; an aluminium plate 2.0 mm for every d; CSA in steel 1 mm.
  EXPECT_DOUBLE_EQ(simpson_plate_min_thickness(45, true, false, 4.0), 1.0);
  EXPECT_DOUBLE_EQ(simpson_plate_min_thickness(45, true, false, 5.0), 1.2);
  EXPECT_DOUBLE_EQ(simpson_plate_min_thickness(45, true, false, 6.0), 2.0);
  EXPECT_DOUBLE_EQ(simpson_plate_min_thickness(45, false, true, 4.0), 2.0);
  EXPECT_DOUBLE_EQ(simpson_plate_min_thickness(46, true, false, 6.0), 1.0);
  EXPECT_DOUBLE_EQ(simpson_plate_min_thickness(46, false, true, 6.0), 2.0);
  // In the window (the shipped CNA catalogue holds d = 4.0 only).
  open();
  window->rb_holzart_stahl_sh->click();
  choose_type(45);
  EXPECT_DOUBLE_EQ(window->sb_t_sh->minimum(), 1.0);
  window->rb_holzart_aluminium_sh->click();
  EXPECT_DOUBLE_EQ(window->sb_t_sh->minimum(), 2.0);
}

TEST_F(Rules, GradeListsOfTheMaterials) {
  open();
  MainWindowBramid_2* w = window.get();
  w->rb_holzart_LH_sh->click();
  EXPECT_EQ(w->cb_holzguete_sh->currentText(), QStringLiteral("D18"));
  w->rb_holzart_NH_sh->click();
  EXPECT_EQ(w->cb_holzguete_sh->count(), 12);
  EXPECT_EQ(w->cb_holzguete_sh->currentText(), QStringLiteral("C24 (S10)"));
  // Laminated beech disables service class 3, softwood enables it again.
  w->cob_nkl_sh->setCurrentIndex(1);
  w->rb_holzart_baubuche_gl70_sh->click();
  auto* model = qobject_cast<QStandardItemModel*>(w->cob_nkl_sh->model());
  EXPECT_FALSE(model->item(2)->isEnabled());
  EXPECT_EQ(w->cob_nkl_sh->currentIndex(), 1);
  w->rb_holzart_NH_sh->click();
  EXPECT_TRUE(model->item(2)->isEnabled());
  // Plates list their grades with identifiers.
  w->rb_2_schnittig->click();
  w->rb_holzart_aluminium_mh->click();
  EXPECT_EQ(w->cb_holzguete_mh->count(), 51);
  EXPECT_EQ(w->cb_holzguete_mh->itemText(30), QStringLiteral("5083 O/H111 ≤ 50"));
  EXPECT_EQ(w->cb_holzguete_mh->itemData(50).toInt(), 50);
  // A metal middle member locks the side member's metal radios.
  EXPECT_FALSE(w->rb_holzart_stahl_sh->isEnabled());
  w->rb_holzart_NH_mh->click();
  EXPECT_TRUE(w->rb_holzart_stahl_sh->isEnabled());
  // In double shear a steel side member locks the middle member's plates.
  w->rb_holzart_stahl_sh->click();
  EXPECT_FALSE(w->rb_holzart_stahl_mh->isEnabled());
  EXPECT_EQ(w->cb_holzguete_sh->itemText(1), QStringLiteral("S355 (St52)"));
  EXPECT_EQ(w->cb_holzguete_sh->itemData(1).toInt(), 7);
  // The grade names come from the material tables.
  EXPECT_EQ(grade_name_list(19), QStringList({"R", "X t≤24", "X t≥27"}));
  EXPECT_EQ(grade_name_list(-1), QStringList({"---"}));
  EXPECT_EQ(grade_name_list(14), QStringList({"---"}));
}

TEST_F(Rules, ShearCaseCaptionsAndMemberChecks) {
  open();
  window->mode_combo->setCurrentIndex(2);  // the connection mode opens these pages
  MainWindowBramid_2* w = window.get();
  w->cb_nw_staebe->setChecked(true);
  w->rb_2_schnittig->click();
  EXPECT_EQ(w->gb_sh->title(), QStringLiteral("Seitenhölzer"));
  EXPECT_EQ(w->rb_sum_Last_auto_MH->text(), QStringLiteral("auto Mittenholz"));
  EXPECT_EQ(w->vm_dialog->rb_1seitig1->text(), QStringLiteral("einseitig von vorn (Seitenhölzer)"));
  EXPECT_EQ(w->vm_dialog->rb_1seitig2->text(), QStringLiteral("einseitig von hinten ( Mittenholz)"));
  EXPECT_TRUE(w->cb_Zuganschluss->isEnabled());
  w->cb_Zuganschluss->setChecked(true);
  EXPECT_TRUE(w->rb_zug_NA4->isEnabled());
  // Unchecking the member checks disables their options, checks stay.
  w->cb_nw_staebe->setChecked(false);
  EXPECT_FALSE(w->cb_mit_kh->isEnabled());
  EXPECT_FALSE(w->cb_Zuganschluss->isEnabled());
  EXPECT_FALSE(w->rb_zug_NA1->isEnabled());
  EXPECT_TRUE(w->cb_Zuganschluss->isChecked());
  // Single shear: the tension joint goes, the captions are "Seitenholz 1/2".
  w->rb_1_schnittig->click();
  EXPECT_FALSE(w->cb_Zuganschluss->isChecked());
  EXPECT_EQ(w->gb_mh->title(), QStringLiteral("Seitenholz 2"));
  EXPECT_EQ(w->rb_zelle_fhad_SH->text(), QStringLiteral("fha,d Seitenholz 1"));
}

TEST_F(Rules, AnAnnexChangeMakesTheResultsStaleAndOffersSaving) {
  open();
  window->actionDaten_sichern->setEnabled(false);
  bramid_2_data.results_current = 1;
  window->na_select_click();
  EXPECT_EQ(bramid_2_data.results_current, 0);
  EXPECT_TRUE(window->actionDaten_sichern->isEnabled());
  EXPECT_TRUE(window->actionCalculation->isEnabled());
}

// ---------------------------------------------------------------------------
// Fastener options.

TEST_F(Rules, WashersFollowTheirFastener) {
  open();
  MainWindowBramid_2* w = window.get();
  // Washer table, series 0: d 11 to 13 -> 44, 15 to 17 -> 56.
  choose_type(5);
  w->vm_ben_schraube->ui.cb_frei_schraube_du_auto->setChecked(true);
  w->vm_ben_schraube->ui.sb_frei_schraube_d->setValue(12.0);
  EXPECT_DOUBLE_EQ(w->vm_ben_schraube->ui.sb_frei_schraube_du->value(), 44.0);
  choose_type(30);
  w->vm_unterleg->ui.cb_du_auto->setChecked(true);
  choose_diameter(16.0);
  EXPECT_DOUBLE_EQ(w->vm_unterleg->ui.sb_du->value(), 56.0);
  // SPAX countersunk (11), series 3: d 7 to below 9 -> 25.
  choose_type(11);
  w->vm_spax_assy->ui.cb_frei_du_auto->setChecked(true);
  choose_diameter(8.0);
  EXPECT_DOUBLE_EQ(w->vm_spax_assy->ui.sb_frei_du->value(), 25.0);
  // ASSY countersunk (15) d 10: turned series 2 -> 30, pressed series 1 -> 33.
  choose_type(15);
  choose_diameter(10.0);
  w->vm_spax_assy->ui.rb_u_gedreht->setChecked(true);
  w->set_auto_unterleg();
  EXPECT_DOUBLE_EQ(w->vm_spax_assy->ui.sb_frei_du->value(), 30.0);
  w->vm_spax_assy->ui.rb_u_gepresst->setChecked(true);
  w->set_auto_unterleg();
  EXPECT_DOUBLE_EQ(w->vm_spax_assy->ui.sb_frei_du->value(), 33.0);
}

TEST_F(Rules, GradeSetsTheTensileStrength) {
  open();  // a bolt
  QComboBox* grades = window->cob_vm_guete;
  grades->setCurrentIndex(grades->findText(QStringLiteral("FK 5.6")));
  grades->setCurrentIndex(grades->findText(QStringLiteral("FK 4.6")));
  EXPECT_DOUBLE_EQ(window->sb_frei_fuk->value(), 400.0);
  EXPECT_FALSE(window->sb_frei_fuk->isEnabled());
  grades->setCurrentIndex(grades->findText(QStringLiteral("FK 8.8")));
  EXPECT_DOUBLE_EQ(window->sb_frei_fuk->value(), 800.0);
  grades->setCurrentIndex(grades->findData(-99));
  EXPECT_TRUE(window->sb_frei_fuk->isEnabled());
  EXPECT_DOUBLE_EQ(window->sb_frei_fuk->value(), 800.0);
}

TEST_F(Rules, PredrillingOfWoodScrewsAndTheBoxPair) {
  open();
  MainWindowBramid_2* w = window.get();
  choose_type(5);
  // Above 8.01 mm a wood screw is predrilled; up to it the engineer decides.
  choose_diameter(10.0);
  EXPECT_TRUE(w->cb_vorgebohrt->isChecked());
  EXPECT_FALSE(w->cb_vorgebohrt->isEnabled());
  choose_diameter(6.0);
  EXPECT_TRUE(w->cb_vorgebohrt->isEnabled());
  // A box that the program checked takes two clicks to be unchecked; then a
  // click checks it and the next one unchecks it.
  w->cb_vorgebohrt->click();
  EXPECT_TRUE(w->cb_vorgebohrt->isChecked());
  w->cb_vorgebohrt->click();
  EXPECT_FALSE(w->cb_vorgebohrt->isChecked());
  w->cb_vorgebohrt->click();
  EXPECT_TRUE(w->cb_vorgebohrt->isChecked());
  w->cb_vorgebohrt->click();
  EXPECT_FALSE(w->cb_vorgebohrt->isChecked());
  // A user-defined diameter of 12 mm decides as a catalogue row does.
  w->vm_ben_schraube->ui.gb_frei->setChecked(true);
  ASSERT_FALSE(w->cb_vorgebohrt->isChecked());
  w->vm_ben_schraube->ui.sb_frei_schraube_d->setValue(12.0);
  EXPECT_TRUE(w->cb_vorgebohrt->isChecked());
  EXPECT_FALSE(w->cob_vm_d->isEnabled());
}

TEST_F(Rules, StapleIncreaseOnlyWhenResinCoated) {
  open();
  choose_type(1);
  EXPECT_FALSE(window->cb_rax_erhoehung822->isEnabled());
  EXPECT_TRUE(window->lbl_vm_pic->isHidden());  // no picture of staples
  window->cb_geharzt->setChecked(true);
  EXPECT_TRUE(window->cb_rax_erhoehung822->isEnabled());
  EXPECT_FALSE(window->cb_rax_erhoehung822->isChecked());
}

TEST_F(Rules, ThreadOfTheUserScrewsAsksTheHeadSideLength) {
  open();
  Ui::vm_benutzer_spax& spax = window->vm_ben_spax->ui;
  spax.cob_ben_gewinde->setCurrentIndex(1);  // "Doppelgewinde"
  EXPECT_TRUE(spax.sb_ben_lef_k->isEnabled());
  spax.cob_ben_gewinde->setCurrentIndex(2);
  EXPECT_FALSE(spax.sb_ben_lef_k->isEnabled());
  Ui::vm_benutzer_assy& assy = window->vm_ben_assy->ui;
  assy.cob_ben_gewinde->setCurrentIndex(1);  // "Unterkopfgewinde"
  EXPECT_TRUE(assy.lbl_lefk->isEnabled());
  // A countersunk ASSY head locks the automatic washer on and offers the
  // washer kinds.
  choose_type(43);
  assy.cob_ben_kopf->setCurrentIndex(6);
  assy.cob_ben_kopf->setCurrentIndex(0);  // "Senkkopf"
  EXPECT_TRUE(assy.cb_ben_du_auto->isChecked());
  EXPECT_FALSE(assy.cb_ben_du_auto->isEnabled());
  EXPECT_TRUE(assy.rb_u_gedreht->isEnabled());
  assy.cob_ben_kopf->setCurrentIndex(6);  // "Zylinderkopf"
  EXPECT_TRUE(assy.cb_ben_du_auto->isEnabled());
  EXPECT_FALSE(assy.rb_u_gedreht->isEnabled());
}

TEST_F(Rules, ConnectorsOfferOnlyTheBoltsTheyTake) {
  open();
  window->rb_holzart_stahl_sh->click();
  choose_type(31);  // shear plate B1: its catalogue ships without rows
  EXPECT_EQ(window->cob_vm_d->count(), 0);
  QComboBox* bolts = window->vm_duebel->ui.cob_bolzen;
  auto* model = qobject_cast<QStandardItemModel*>(bolts->model());
  for (int i = 0; i < bolts->count(); ++i) EXPECT_TRUE(model->item(i)->isEnabled()) << i;
  // A connector with a row: only the bolts within its bounds.
  window->rb_holzart_NH_sh->click();
  choose_type(26);
  ASSERT_GT(window->cob_vm_d->count(), 0);
  const double lo = Connector_Value(26, window->cob_vm_d->currentIndex(), "db_min");
  const double hi = Connector_Value(26, window->cob_vm_d->currentIndex(), "db_max");
  for (int i = 0; i < bolts->count(); ++i) {
    const double d = bolts->itemData(i).toDouble();
    EXPECT_EQ(model->item(i)->isEnabled(), lo <= d && d <= hi) << d;
  }
  EXPECT_TRUE(model->item(bolts->currentIndex())->isEnabled());
}

// ---------------------------------------------------------------------------
// Arrangement page.

TEST_F(Rules, GridSpacingsOfADowelGroup) {
  open();
  // Dowel d = 12 in C24 (EN 1995-1-1, Table 8.5, largest over every
  // direction of the force: a1 = (3 + 2) d = 60, a2 = 3 d = 36). The side
  // member at 90°, the middle member at 90 + 30 = 120°; the grid along the
  // side member. A row (at 90°) runs along the side member's grain (60) and
  // at 30° to the middle member's: min(60 / cos 30° = 69.28, 36 / sin 30° =
  // 72) = 69.28. A column (at 0°) runs across the side member (36) and at 60°
  // to the middle member: min(60 / cos 60° = 120, 36 / sin 60° = 41.57).
  dowel(&input().vm_raster, 12.0);
  window->sb_alfa_faser->setValue(90.0);
  window->sb_delta->setValue(30.0);
  window->sb_zeilen->setValue(2);
  window->sb_spalten->setValue(2);
  window->cb_dx_min->setChecked(true);
  // The field keeps one decimal, rounded up: 69.3 (value and limit).
  EXPECT_NEAR(60.0 / std::cos(30.0 * M_PI / 180.0), 69.282, 1e-3);
  EXPECT_NEAR(window->sb_vm_dx->value(), 69.3, 1e-9);
  EXPECT_NEAR(window->sb_vm_dx->minimum(), 69.3, 1e-9);
  window->cb_dy_min->setChecked(true);
  EXPECT_NEAR(36.0 / std::sin(60.0 * M_PI / 180.0), 41.569, 1e-3);
  EXPECT_NEAR(window->sb_vm_dy->value(), 41.6, 1e-9);
}

TEST_F(Rules, CircleLimitsOfDowelGroups) {
  open();
  // Along the grain (alpha 0, delta 0) a dowel's a1 = 5 d: d 8 -> 40,
  // d 14 -> 70, d 12 -> 60 (EN 1995-1-1, Table 8.5); r2 at most r1 less the
  // largest. 10 places of the 12 mm dowels on r 100, the first at 0°: chords
  // of 61.80 along the grain (60), at 36° (min(74.2, 61.25)) and at 72°
  // (37.9); 11 would leave a chord of 56.35 at 8.2° to the grain (60.6).
  dowel(&input().vm_kreis1, 8.0);
  dowel(&input().vm_kreis2, 14.0);
  window->rb_anordnung_2kreis->click();
  window->sb_r1->setValue(200.0);
  EXPECT_DOUBLE_EQ(window->sb_r2->maximum(), 130.0);
  window->sb_r1->setValue(150.0);
  EXPECT_DOUBLE_EQ(window->sb_r2->maximum(), 80.0);
  dowel(&input().vm_kreis1, 12.0);
  window->sb_r1->setValue(100.0);
  window->cb_n_r1_max->setChecked(true);
  EXPECT_DOUBLE_EQ(window->sb_n_r1->value(), 10.0);
  EXPECT_DOUBLE_EQ(window->sb_n_r1->maximum(), 10.0);
  // Circle 2 without a fastener chosen (no spacing): the count stays free.
  std::memset(&input().vm_kreis2, 0, sizeof input().vm_kreis2);
  window->set_arrangement_limits();  // the mask changed behind the page's back
  window->sb_n_r2->setValue(17.0);
  window->cb_n_r2_max->setChecked(true);
  EXPECT_DOUBLE_EQ(window->sb_n_r2->value(), 17.0);
  EXPECT_DOUBLE_EQ(window->sb_n_r2->maximum(), 999.0);
}

TEST_F(Rules, BoltInASteelSidePlate) {
  open();
  window->rb_holzart_stahl_sh->click();
  // EN 1993-1-8, Table 3.3 at its lower limits with the plate's hole d0,
  // the one its design, net section and bearing take: a fitted M16 bolt in
  // a hole of its d, p = 2.4 d0 = 38.4, e = 1.2 d0 = 19.2; an ordinary M16
  // in the default hole d + 1 = 17 mm, 40.8 and 20.4, in the normal hole of
  // steel construction d + 2 = 18 mm, 43.2 and 21.6; a dowel of 16 mm in the
  // default hole 40.8 and 20.4, drilled to d 38.4 and 19.2.
  VM_DATA_MASKE bolt;
  dowel(&bolt, 16.0, 1, 30);
  Erg_Verbindungsmittel e{};
  window->cal_mask_spacings(&bolt, &e, 0.0, 0.0);
  EXPECT_NEAR(e.a_1[0], 38.4, 1e-9);
  EXPECT_NEAR(e.a_1[1], 38.4, 1e-9);
  for (int i = 2; i < 6; ++i) EXPECT_NEAR(e.a_1[i], 19.2, 1e-9) << i;
  bolt.passbolzen = 0;
  window->cal_mask_spacings(&bolt, &e, 0.0, 0.0);
  EXPECT_NEAR(e.a_1[0], 40.8, 1e-9);
  EXPECT_NEAR(e.a_1[5], 20.4, 1e-9);
  bolt.blech_loch = PLATE_HOLE_NORMAL;
  window->cal_mask_spacings(&bolt, &e, 0.0, 0.0);
  EXPECT_NEAR(e.a_1[0], 43.2, 1e-9);
  EXPECT_NEAR(e.a_1[5], 21.6, 1e-9);
  VM_DATA_MASKE pin;
  dowel(&pin, 16.0);
  window->cal_mask_spacings(&pin, &e, 0.0, 0.0);
  EXPECT_NEAR(e.a_1[0], 40.8, 1e-9);
  EXPECT_NEAR(e.a_1[5], 20.4, 1e-9);
  pin.blech_loch = PLATE_HOLE_TIGHT;
  window->cal_mask_spacings(&pin, &e, 0.0, 0.0);
  EXPECT_NEAR(e.a_1[0], 38.4, 1e-9);
  EXPECT_NEAR(e.a_1[5], 19.2, 1e-9);
}

// The fastener page asks the hole in a plate while a member is a steel or
// aluminium plate and the fastener no fitted bolt, its clearance while the
// hole is one of a clearance given.
TEST_F(Rules, TheHoleInAPlateIsAskedBesideAPlate) {
  open();
  EXPECT_FALSE(window->w_blech_loch->isEnabled());
  window->rb_holzart_stahl_sh->click();
  EXPECT_TRUE(window->w_blech_loch->isEnabled());
  EXPECT_FALSE(window->sb_blech_lochspiel->isEnabled());
  window->cob_blech_loch->setCurrentIndex(window->cob_blech_loch->findData(PLATE_HOLE_GIVEN));
  EXPECT_TRUE(window->sb_blech_lochspiel->isEnabled());
  window->cb_passbolzen->setChecked(true);  // the bolt of a new position
  EXPECT_FALSE(window->w_blech_loch->isEnabled());
  window->cb_passbolzen->setChecked(false);
  window->rb_holzart_aluminium_sh->click();
  EXPECT_TRUE(window->w_blech_loch->isEnabled());
  window->rb_holzart_NH_sh->click();
  EXPECT_FALSE(window->w_blech_loch->isEnabled());
  window->rb_2_schnittig->click();  // a middle plate in two shear planes
  window->rb_holzart_stahl_mh->click();
  EXPECT_TRUE(window->w_blech_loch->isEnabled());
}

TEST_F(Rules, ArrangementTypesEnableTheirInputs) {
  open();
  window->mode_combo->setCurrentIndex(2);  // the connection mode opens these pages
  window->rb_anordnung_1kreis->click();
  EXPECT_TRUE(window->gb_anordnung_kreis->isEnabled());
  EXPECT_FALSE(window->gb_anordnung_raster->isEnabled());
  EXPECT_TRUE(window->sb_r1->isEnabled());
  EXPECT_FALSE(window->sb_r2->isEnabled());
  window->rb_anordnung_2kreis->click();
  EXPECT_TRUE(window->pb_vm_kreis2->isEnabled());
  window->rb_anordnung_raster_raute->click();
  EXPECT_FALSE(window->gb_anordnung_kreis->isEnabled());
  EXPECT_TRUE(window->gb_anordnung_raster->isEnabled());
}

TEST_F(Rules, TheFastenerDialogOpensOnTheGroupOfItsButton) {
  open();
  window->mode_combo->setCurrentIndex(2);  // the connection mode opens these pages
  window->rb_anordnung_2kreis->click();
  window->sb_t_sh->setValue(48.0);
  window->pb_vm_kreis2->click();
  EXPECT_TRUE(window->vm_dialog->isVisible());
  EXPECT_EQ(window->vm_dialog->windowTitle(), QStringLiteral("Verbindungsmittel Kreis 2"));
  EXPECT_EQ(window->vm_dialog->vm_maske, &input().vm_kreis2);
  // The record was brought up to date before the dialog took it.
  EXPECT_DOUBLE_EQ(window->vm_dialog->t_sh, 48.0);
  window->vm_dialog->hide();
}

}  // namespace
