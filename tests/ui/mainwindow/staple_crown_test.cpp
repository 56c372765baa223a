// A staple's crown angle is the one its group's fastener dialog shows: the
// connection and its list design with it (they took the fastener page's);
// the field keeps the input file's angle (160 stayed 160 nowhere: the field
// took 0 to 90), so a position opened and saved is written as it was read.
// A staple chosen for the first time designs what the dialog shows.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QPushButton>

#include <memory>
#include <string>

#include "codepage.h"
#include "dialog_vm.h"
#include "print_list.h"
#include "vm_subforms.h"
#include "window_fixture.h"

namespace {

using mainwindow_test::DemoWindowTest;

// The staple of the catalogue's first row, 1.53 x 35 mm (f_u,k 800 N/mm²),
// single shear, OSB/3 12 mm (head side) on C24 60 mm, driven 35 - 12 = 23 mm
// into the C24, the exact method (EN 1995-1-1, (8.6)), no rope effect:
//   M_y,Rk  = 0.3 f_u,k d^2.6 = 0.3 * 800 * 1.53^2.6       = 725.12 Nmm (8.14)
//   f_h,1,k = 65 d^-0.7 t^0.1 = 65 * 1.53^-0.7 * 12^0.1    = 61.880 N/mm² (8.22)
//   f_h,2,k = 0.082 rho_k d^-0.3 = 0.082 * 350 * 1.53^-0.3 = 25.262 N/mm² (8.15)
//   beta = 0.40825; (8.6) a 1136.1, b 889.0, c 402.5, d 375.2, e 387.1,
//   f 1.15 sqrt(2 beta / (1 + beta)) sqrt(2 M_y f_h,1 d) = 324.47 N a leg;
//   a staple, two nails (EN 1995-1-1, 8.4): 2 * 324.47 = 648.94 N, with its
//   crown at 30° or less to the grain 0.7 * 648.94 = 454.26 N.
constexpr double kStapleRk = 648.94;
constexpr double kStapleRkFlat = 454.26;

class StapleCrown : public DemoWindowTest {
 protected:
  // The demo's members made the staple joint above, as the engineer clicks
  // them; the demo's grid of 3 x 3.
  MainWindowBramid_2* staple_joint() {
    MainWindowBramid_2* w = open(scratch.file("demo.inp"));
    staple_members(w);
    return w;
  }
  // The grid's fastener dialog, the staple chosen in it.
  Dialog_vm* grid_dialog_with_staple() {
    window->pb_vm_raster->click();
    Dialog_vm* d = window->vm_dialog;
    for (QTreeWidgetItemIterator it(d->tree_vm); *it; ++it)
      if ((*it)->parent() && (*it)->data(0, Qt::UserRole).toInt() == FT_STAPLE) d->tree_vm->setCurrentItem(*it);
    return d;
  }
  std::string list() const { return cp437::to_utf8(scratch.read("demo.oli")); }
};

// Mended: "Winkel Klammerrücken-Faser" 20° and 45° in the grid's dialog gave
// the connection and its list the same F_v,Rk (the fastener page's angle was
// designed, 0°: the factor 0.7 at both), while the spacings followed the
// dialog. Typed at 20° the connection takes 0.7, at 45° not, in its design
// and its list, as the dialog shows.
TEST_F(StapleCrown, TheAngleTypedInTheDialogIsTheOneTheConnectionDesigns) {
  staple_joint();
  struct Case {
    double crown, rk;
    const char* listed;  // the list's F_v,Rk of a fastener, in kN ("╬\\" .. "╬r": subscript)
    const char* angle;   // the list's crown angle under the crown (the OSB) and the factor taken
  };
  for (const Case& c :
       {Case{20.0, kStapleRkFlat, "F╬\\v,Rk╬r = 0.4543 kN",
             "Klammerrücken-Faserwinkel ╗ = 20.0 ° ≤ 30° => Abminderung gem. 8.4(5) mit 0,7"},
        Case{45.0, kStapleRk, "F╬\\v,Rk╬r = 0.6489 kN",
             "Klammerrücken-Faserwinkel ╗ = 45.0 ° > 30° => keine Abminderung gem. 8.4(5)"},
        Case{160.0, kStapleRkFlat, "F╬\\v,Rk╬r = 0.4543 kN",
             "Klammerrücken-Faserwinkel ╗ = 160.0 ° (zwischen den Linien 20.0 °) ≤ 30° => Abminderung gem. 8.4(5) "
             "mit 0,7"}}) {
    SCOPED_TRACE(c.crown);
    Dialog_vm* d = grid_dialog_with_staple();
    d->vm_ben_klammer->ui.sb_winkel_faser->setValue(c.crown);
    // The dialog's own design, in whole newtons.
    EXPECT_EQ(d->vm_erg_widerstand->ui.lbw_FvRk->text(), QStringLiteral("%1 N").arg(c.rk, 0, 'f', 0));
    d->buttonBox->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(input().vm_raster.winkel_abstaende, c.crown);
    window->actionDruckvorschau->trigger();
    // Hand values above; the design's figures to 0.01 N.
    Erg_Verbindungsmittel erg{};
    ASSERT_EQ(bramid_2_data.fastener_design(0, 0, &erg), 0);
    EXPECT_NEAR(erg.F_Rk, c.rk, 0.01);
    // The list's figure of each fastener, 4 digits of kN.
    EXPECT_NE(list().find(c.listed), std::string::npos) << c.listed;
    EXPECT_NE(list().find(c.angle), std::string::npos) << c.angle;
  }
}

// Mended: the field took 0 to 90°, so a position whose crowns make 160°,
// -30° and 135° with the grain (the input file keeps -720 to 720°, the design
// takes the acute angle between the lines) was written back with 90°, 0° and
// 90° by a save without an edit, and by the grid's dialog closed with OK: the
// staple then designed without the factor 0.7, 43 % stronger. The window
// writes what it read; the dialog keeps the angle.
TEST_F(StapleCrown, AnglesBeyondTheRightAngleAreWrittenAsRead) {
  // A grid of staples as the window stores it, its crown at 160°, the
  // fastener page's staple at 135°; the circles' staples at -30° and 135°.
  MainWindowBramid_2* w = open(scratch.file("demo.inp"));
  Dialog_vm* d = grid_dialog_with_staple();
  d->vm_ben_klammer->ui.sb_winkel_faser->setValue(160.0);
  d->buttonBox->button(QDialogButtonBox::Ok)->click();
  w->vm_ben_klammer->ui.sb_winkel_faser->setValue(135.0);
  w->actionDaten_sichern->trigger();
  auto data = std::make_unique<BRAMID_2_DATA>();
  ASSERT_EQ(data->read_input_file(scratch.file("demo.inp").c_str()), 1);
  ASSERT_EQ(data->input.vm_raster.winkel_abstaende, 160.0);
  ASSERT_EQ(data->input.alfa_klammer_sh, 135.0);
  data->input.vm_kreis1 = data->input.vm_raster;
  data->input.vm_kreis1.winkel_abstaende = -30.0;
  data->input.vm_kreis2 = data->input.vm_raster;
  data->input.vm_kreis2.winkel_abstaende = 135.0;
  ASSERT_TRUE(data->write_input_file(scratch.file("crowns.inp").c_str()));
  const std::string before = scratch.read("crowns.inp");

  w = open(scratch.file("crowns.inp"));
  EXPECT_EQ(w->vm_ben_klammer->ui.sb_winkel_faser->value(), 135.0);
  w->actionDaten_sichern->trigger();
  EXPECT_EQ(scratch.read("crowns.inp"), before);

  // The grid's dialog shows and keeps the group's angle; OK without an edit
  // leaves the file as it was.
  w->pb_vm_raster->click();
  EXPECT_EQ(w->vm_dialog->vm_ben_klammer->ui.sb_winkel_faser->value(), 160.0);
  w->vm_dialog->buttonBox->button(QDialogButtonBox::Ok)->click();
  EXPECT_EQ(input().vm_raster.winkel_abstaende, 160.0);
  w->actionDaten_sichern->setEnabled(true);
  w->actionDaten_sichern->trigger();
  EXPECT_EQ(scratch.read("crowns.inp"), before);
}

// Mended: choosing "Klammer" the first time showed d 1.53 mm and length
// 35 mm, but the design took the length field's 1.0 mm and f_u,k 1.0 (or the
// bolt's 400) and refused with "fuk = 0", then "Einschlagtiefe < 4 d". Now the
// staple of the list's row is designed as shown (the hand value above), and a
// refusal names the field and the value that fail.
TEST_F(StapleCrown, AStapleChosenFirstDesignsWhatTheDialogShows) {
  staple_joint();
  Dialog_vm* d = grid_dialog_with_staple();
  const Ui::vm_benutzer_klammer& staple = d->vm_ben_klammer->ui;
  EXPECT_EQ(d->cob_vm_d->currentData().toDouble(), 1.53);
  EXPECT_EQ(d->cob_vm_l->currentData().toDouble(), 35.0);
  EXPECT_EQ(staple.sb_d->value(), 1.53);
  EXPECT_EQ(staple.sb_l->value(), 35.0);
  EXPECT_EQ(d->sb_frei_fuk->value(), 800.0);
  EXPECT_TRUE(d->vm_erg_fehler->isHidden()) << d->vm_erg_fehler->ui.lb_fehler->text().toStdString();
  // The crown along the grain (0°): the factor 0.7 (hand value above).
  EXPECT_EQ(d->vm_erg_widerstand->ui.lbw_FvRk->text(), QStringLiteral("454 N"));
  EXPECT_EQ(input().vm_raster.l, 35.0);
  EXPECT_EQ(input().vm_raster.f_uk, 800.0);

  // Another length of the list: the design follows (40 mm).
  d->cob_vm_l->setCurrentIndex(d->cob_vm_l->findData(40.0));
  EXPECT_EQ(staple.sb_l->value(), 40.0);
  EXPECT_EQ(input().vm_raster.l, 40.0);

  // A strength below 10 N/mm² names the field and the value.
  d->sb_frei_fuk->setValue(5.0);
  EXPECT_TRUE(d->vm_erg_fehler->isVisible());
  EXPECT_TRUE(d->vm_erg_fehler->ui.lb_fehler->text().contains(QStringLiteral("fu,k = 5.0 N/mm²")))
      << d->vm_erg_fehler->ui.lb_fehler->text().toStdString();
  d->sb_frei_fuk->setValue(800.0);
  // A user-defined staple of 16 mm: 16 - 12 = 4.0 mm into the C24, below
  // the 4 d = 6.1 mm from which the design counts a shear plane, named with
  // the length.
  d->vm_ben_klammer->ui.gb_frei->setChecked(true);
  d->vm_ben_klammer->ui.sb_l->setValue(16.0);
  const QString refusal = d->vm_erg_fehler->ui.lb_fehler->text().replace(QLatin1Char('\n'), QLatin1Char(' '));
  EXPECT_TRUE(refusal.contains(QStringLiteral("tpen = 4.0 mm < 4 d = 6.1 mm bei l = 16.0 mm")))
      << refusal.toStdString();
  d->buttonBox->button(QDialogButtonBox::Cancel)->click();

  // The fastener page of the resistance mode alike: the staple chosen there
  // the first time designs the list's row (hand value above, crown 0°).
  MainWindowBramid_2* w = window.get();
  w->mode_combo->setCurrentIndex(0);
  choose_type(FT_STAPLE);
  EXPECT_EQ(w->vm_ben_klammer->ui.sb_l->value(), 35.0);
  EXPECT_EQ(w->sb_frei_fuk->value(), 800.0);
  w->actionCalculation->trigger();
  EXPECT_EQ(input().vm_maske.l, 35.0);
  EXPECT_TRUE(w->vm_erg_fehler->isHidden()) << w->vm_erg_fehler->ui.lb_fehler->text().toStdString();
  EXPECT_EQ(w->vm_erg_widerstand->ui.lbw_FvRk->text(), QStringLiteral("454 N"));
}

}  // namespace
