// What the result pane says besides the bars: fasteners that the layout
// leaves out, why none fits, a position without loads or without a chosen
// check, results of removed loads; the greyed overhangs that follow the
// width; the class and k_mod of the fastener dialog's design values.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>

#include <cmath>

#include "codepage.h"
#include "dialog_vm.h"
#include "dialog_window.h"
#include "dlg_an_vorlagen.h"
#include "print_list.h"
#include "vm_subforms.h"
#include "window_fixture.h"

namespace {

using mainwindow_test::DemoWindowTest;

class ResultNotes : public DemoWindowTest {
 protected:
  void SetUp() override {
    DemoWindowTest::SetUp();
    // No check has run yet, as in a program just started.
    bramid_2_data.vm_ergebnisse.clear();
    bramid_2_data.vm_massgebend = VM_MASSGEBEND{};
  }
  int shown_rows() const {
    int n = 0;
    for (int i = 0; i < MainWindowBramid_2::result_row_count; ++i) n += window->result_bars[i]->isHidden() ? 0 : 1;
    return n;
  }
  // The note below the rows, its lines joined by blanks (the pane breaks
  // long lines).
  QString note() const {
    const QLabel* l = window->result_note_label;
    return l->isHidden() ? QString() : l->text().replace(QLatin1Char('\n'), QLatin1Char(' '));
  }
  // The print list of the last preview, as UTF-8.
  std::string list() const { return cp437::to_utf8(scratch.read("demo.oli")); }
};

// Demo_01 with members 108 mm deep and the rows of the 3 x 3 dowel grid
// (d = 12 mm) 36 mm apart: the outer rows lie 54 - 36 = 18 mm from the
// side member's edges, where EN 1995-1-1 table 8.5 asks a4,c = 3 d = 36 mm.
// Only the middle row of three dowels is placed; the note says that six of
// the nine are not checked, and the three are checked as before. Under a
// fifth of the loads the three pass with that warning: the box is amber
// (#ffe599, text #7a5a00), not the green of a plain pass (it was green).
TEST_F(ResultNotes, FastenersThatTheLayoutLeavesOutAreNamed) {
  open(scratch.file("demo.inp"));
  MainWindowBramid_2* w = window.get();
  w->sb_b_sh->setValue(108.0);
  w->sb_b_mh->setValue(108.0);
  w->sb_vm_dy->setValue(36.0);
  w->actionCalculation->trigger();
  ASSERT_EQ(bramid_2_data.vm_gruppe.positionen.size(), 3);
  EXPECT_EQ(bramid_2_data.vm_gruppe.requested, 9);
  EXPECT_EQ(note().toStdString(),
            std::string("Nur 3 von 9 Verbindungsmitteln liegen im zulässigen Bereich; die übrigen 6 "
                        "werden nicht nachgewiesen."));
  EXPECT_EQ(shown_rows(), 4);
  EXPECT_EQ(w->result_name_labels[0]->text(), QStringLiteral("Verbindungsmittel"));
  // Three dowels under the demo's 55 kN fail (U 1.89): red, warning or not.
  ASSERT_GT(bramid_2_data.max_utilisation, 1.001);
  EXPECT_EQ(w->gb_ergebnisse->property("outcome").toString(), QStringLiteral("fail"));
  EXPECT_TRUE(w->gb_ergebnisse->styleSheet().contains(QStringLiteral("#ff9999")));
  // The greyed overhang read from the file (700 mm, not the preset of twice
  // the width) stays.
  EXPECT_DOUBLE_EQ(w->sb_l1_SH->value(), 700.0);

  // The print list says the same in its results chapter.
  w->actionDruckvorschau->trigger();
  const std::string text = list();
  const std::size_t results = text.find("nur maßgebende Lastfallkombination");
  ASSERT_NE(results, std::string::npos);
  EXPECT_NE(text.find("Nur 3 von 9 Verbindungsmitteln liegen im zulässigen Bereich; die übrigen 6 werden nicht "
                      "nachgewiesen.",
                      results),
            std::string::npos);

  // A fifth of the loads: the three pass, beside the warning: amber.
  for (int c = 0; c < w->model_lasten->rowCount(); ++c)
    for (int row = 0; row < 2; ++row) w->model_lasten->item(c, 0)->child(row, 2)->setText(QStringLiteral("11"));
  w->actionCalculation->trigger();
  EXPECT_TRUE(note().startsWith(QStringLiteral("Nur 3 von 9 "))) << note().toStdString();
  ASSERT_LE(bramid_2_data.max_utilisation, 1.001);
  EXPECT_EQ(w->gb_ergebnisse->property("outcome").toString(), QStringLiteral("warning"));
  EXPECT_TRUE(w->gb_ergebnisse->styleSheet().startsWith(
      QStringLiteral("QGroupBox { background-color: #ffe599; color : #7a5a00;")));
  EXPECT_TRUE(w->result_note_label->styleSheet().contains(QStringLiteral("#7a5a00")));

  // All nine fit again (rows 48 mm apart in members 200 mm deep): no note.
  w->sb_b_sh->setValue(200.0);
  w->sb_b_mh->setValue(200.0);
  w->sb_vm_dy->setValue(48.0);
  w->actionCalculation->trigger();
  EXPECT_EQ(bramid_2_data.vm_gruppe.positionen.size(), 9);
  EXPECT_TRUE(note().isEmpty());
  EXPECT_EQ(w->gb_ergebnisse->property("outcome").toString(), QStringLiteral("ok"));
  EXPECT_TRUE(w->gb_ergebnisse->styleSheet().contains(QStringLiteral("#bcffcf")));
}

// Side members 30 mm wide: no dowel of 12 mm keeps its edge distances. The
// message and the pane name what bounds the area, with the values:
// a4,c = 3 d = 36 mm at the unloaded edges (EN 1995-1-1 table 8.5), 72 mm
// together against b = 30 mm; the unloaded ends keep a3,c = max(a3,t |sin
// α|; 3 d) = 84 mm for a force across the grain (a3,t = max(7 d; 80 mm) =
// 84 mm), against the overhangs of 700 mm (left) and 200 mm (right).
TEST_F(ResultNotes, WhenNoneFitsThePaneNamesWhatBoundsTheArea) {
  open(scratch.file("demo.inp"));
  MainWindowBramid_2* w = window.get();
  w->sb_b_sh->setValue(30.0);
  platform::clear_recorded();
  w->actionCalculation->trigger();
  const std::string width = "Seitenholz: Breite b = 30 mm < Randabstände a4,c (oben) + a4,c (unten) = 36 + 36 = 72 mm";
  const std::string ends =
      "Seitenholz: Überstand links l1 = 700 mm ≥ Hirnholzabstand a3,c = 84 mm, rechts l2 = 200 mm ≥ Hirnholzabstand "
      "a3,c = 84 mm";
  EXPECT_TRUE(platform::was_recorded("Message_Box Fehler: Fehler! zu wenig Verbindungsmittel im Seitenholz\n"));
  EXPECT_TRUE(platform::was_recorded(width));
  EXPECT_TRUE(platform::was_recorded(ends));
  EXPECT_EQ(shown_rows(), 0);
  // The pane keeps what leaves no room; the message has every limit.
  EXPECT_TRUE(note().contains(QString::fromStdString(width)));
  EXPECT_FALSE(note().contains(QString::fromStdString(ends)));
  EXPECT_TRUE(
      note().startsWith(QStringLiteral("Fehler! zu wenig Verbindungsmittel im Seitenholz Kein "
                                       "Verbindungsmittel liegt im zulässigen Bereich; ihn begrenzen:")));
}

// The greyed overhang of a connected end is twice the side member's width
// as a template (or a side radio) sets it; it follows the width.
TEST_F(ResultNotes, TheGreyedOverhangFollowsTheWidth) {
  open(scratch.file("demo.inp"));
  MainWindowBramid_2* w = window.get();
  Set_Dialogs_Main_Window(w);
  // The T-joint "rb_T_l2a": the side members connected on the right (the
  // right end greyed, 2 x 200; the left free, 0.75 x 200), the middle member
  // on both sides (both greyed, 2 x 200).
  Dlg_an_vorlagen* templates = w->vorlagen_dialog;
  templates->show_dialog();
  templates->template_button(13)->setChecked(true);
  templates->sb_alfa->setValue(90.0);
  templates->buttonBox->button(QDialogButtonBox::Ok)->click();
  Set_Dialogs_Main_Window(nullptr);
  ASSERT_TRUE(w->rb_re_SH->isChecked());
  ASSERT_TRUE(w->rb_lire_MH->isChecked());
  ASSERT_DOUBLE_EQ(w->sb_l2_SH->value(), 400.0);
  ASSERT_DOUBLE_EQ(w->sb_l1_SH->value(), 150.0);
  ASSERT_DOUBLE_EQ(w->sb_l1_MH->value(), 400.0);
  ASSERT_DOUBLE_EQ(w->sb_l2_MH->value(), 400.0);
  ASSERT_FALSE(w->sb_l2_SH->isEnabled());
  w->sb_b_sh->setValue(260.0);
  EXPECT_DOUBLE_EQ(w->sb_l2_SH->value(), 520.0);
  EXPECT_DOUBLE_EQ(w->sb_l1_MH->value(), 520.0);
  EXPECT_DOUBLE_EQ(w->sb_l2_MH->value(), 520.0);
  EXPECT_DOUBLE_EQ(w->sb_l1_SH->value(), 150.0);  // the free end keeps what it holds
  w->maske2data();
  EXPECT_DOUBLE_EQ(input().l2_sh, 520.0);
  EXPECT_DOUBLE_EQ(input().l1_mh, 520.0);
  // A free end typed by the engineer stays when the width changes again.
  w->sb_l1_SH->setValue(333.0);
  w->sb_b_sh->setValue(100.0);
  EXPECT_DOUBLE_EQ(w->sb_l2_SH->value(), 200.0);
  EXPECT_DOUBLE_EQ(w->sb_l1_SH->value(), 333.0);
  // The side radios preset in the same way.
  w->rb_lire_SH->click();
  w->sb_b_sh->setValue(120.0);
  EXPECT_DOUBLE_EQ(w->sb_l1_SH->value(), 240.0);
  EXPECT_DOUBLE_EQ(w->sb_l2_SH->value(), 240.0);
}

// "Alle Lasten löschen", "ja": the red result of the removed loads goes at
// once and the calculation is offered; calculated without loads, nothing is
// verified: no rows, a neutral box, the note, also in the print list, where
// no verdict of a utilisation of zero stands.
TEST_F(ResultNotes, APositionWithoutLoadsIsNoPass) {
  open(scratch.file("demo.inp"));
  MainWindowBramid_2* w = window.get();
  for (int c = 0; c < w->model_lasten->rowCount(); ++c)
    for (int row = 0; row < 2; ++row) w->model_lasten->item(c, 0)->child(row, 2)->setText(QStringLiteral("275"));
  w->actionCalculation->trigger();
  ASSERT_EQ(shown_rows(), 4);
  ASSERT_TRUE(w->gb_ergebnisse->styleSheet().contains(QStringLiteral("#ff9999")));
  ASSERT_FALSE(w->actionCalculation->isEnabled());

  platform::queue_answer(1);
  w->pb_last_delete_all->click();
  EXPECT_EQ(w->model_lasten->rowCount(), 0);
  EXPECT_EQ(shown_rows(), 0);
  EXPECT_TRUE(w->gb_ergebnisse->styleSheet().isEmpty());
  EXPECT_TRUE(w->actionCalculation->isEnabled());

  w->actionDruckvorschau->trigger();
  EXPECT_EQ(shown_rows(), 0);
  EXPECT_TRUE(w->gb_ergebnisse->styleSheet().isEmpty());
  EXPECT_EQ(note().toStdString(), std::string("Keine Lasten: es gibt nichts nachzuweisen."));
  EXPECT_TRUE(platform::was_recorded("Quick_OLI_View"));
  const std::string text = list();
  EXPECT_NE(text.find("Keine Lasten: es gibt nichts nachzuweisen."), std::string::npos);
  EXPECT_EQ(text.find("Nachweis erfüllt"), std::string::npos);
  EXPECT_EQ(text.find("Maximale Ausnutzung"), std::string::npos);
}

// Removing one combination takes the results of the check away as well.
TEST_F(ResultNotes, RemovingACombinationClearsItsResults) {
  open(scratch.file("demo.inp"));
  MainWindowBramid_2* w = window.get();
  w->actionCalculation->trigger();
  ASSERT_EQ(shown_rows(), 4);
  const QStandardItem* delete_cell = w->model_lasten->item(2, 0)->child(1, 0);
  platform::queue_answer(1);  // "ja", delete it
  w->last_click(delete_cell->index());
  EXPECT_EQ(w->model_lasten->rowCount(), 2);
  EXPECT_EQ(shown_rows(), 0);
  EXPECT_TRUE(w->gb_ergebnisse->styleSheet().isEmpty());
  EXPECT_TRUE(w->actionCalculation->isEnabled());
}

// A new position checked with both checks switched off: a neutral box that
// says so, not an empty green box.
TEST_F(ResultNotes, NoCheckChosenIsSaidInANeutralBox) {
  open();
  MainWindowBramid_2* w = window.get();
  w->mode_combo->setCurrentIndex(2);
  w->cb_nw_verbindungsmittel->setChecked(false);
  w->cb_nw_staebe->setChecked(false);
  // The new position's grid holds one fastener: "ja", set the moments to 0.
  platform::queue_answer(1);
  w->actionCalculation->trigger();
  EXPECT_EQ(shown_rows(), 0);
  EXPECT_TRUE(w->gb_ergebnisse->styleSheet().isEmpty());
  EXPECT_EQ(note().toStdString(), std::string("Kein Nachweis gewählt"));
  // A check chosen again, still without loads: the note of the loads.
  w->cb_nw_verbindungsmittel->setChecked(true);
  platform::queue_answer(1);
  w->actionCalculation->trigger();
  EXPECT_EQ(note().toStdString(), std::string("Keine Lasten: es gibt nichts nachzuweisen."));
  EXPECT_TRUE(w->gb_ergebnisse->styleSheet().isEmpty());
}

// The fastener dialog designs the grid's dowel with the class and k_mod of
// the combination that governs the joint's fastener check ("LK 3 Wind",
// class "kurz": k_mod = 0.9 for C24 in service class 1, EN 1995-1-1 table
// 3.1; the steel plate takes the timber's value) and says so beside the
// values. EN 1995-1-1 (2.17): F_v,Rd = k_mod F_v,Rk / gamma_M with gamma_M =
// 1.3 for connections (German annex); shown to the newton, so within 1 N.
// Before the first check it takes the first combination ("LK 1 ständig",
// k_mod = 0.6), and says that.
TEST_F(ResultNotes, TheFastenerDialogSaysWhichClassAndKmodItAssumed) {
  open(scratch.file("demo.inp"));
  MainWindowBramid_2* w = window.get();
  w->tabWidget->setCurrentWidget(w->tab_anordnung);
  w->pb_vm_raster->click();
  Dialog_vm* dialog = w->vm_dialog;
  const auto newton = [](const QLabel* l) { return l->text().section(QLatin1Char(' '), 0, 0).toDouble(); };
  const Ui::vm_erg_widerstand& pane = dialog->vm_erg_widerstand->ui;
  ASSERT_FALSE(dialog->vm_erg_widerstand->isHidden());
  EXPECT_EQ(pane.lb_kmod->text().toStdString().rfind("Bemessung mit KLED ständig,<br>k<sub>mod</sub> = 0.600 aus „LK 1 "
                                                     "ständig“,<br>",
                                                     0),
            0u)
      << pane.lb_kmod->text().toStdString();
  // The angles it designs with: the force along the plate, the side
  // members' grain along it too (the demo's members lie at 0°).
  EXPECT_NE(pane.lb_kmod->text().toStdString().find(
                "Kraft in Richtung des Mittenblechs, Kraft-Faserwinkel α<sub>1</sub> = 0.0° (Seitenholz);"),
            std::string::npos);
  EXPECT_NEAR(newton(pane.lbw_FvRd), 0.6 * newton(pane.lbw_FvRk) / 1.3, 1.0);
  dialog->buttonBox->button(QDialogButtonBox::Cancel)->click();

  w->actionCalculation->trigger();
  ASSERT_EQ(bramid_2_data.vm_massgebend.lastfall, 2);
  // The check's results of that combination (the open dialog works on the
  // group, and they are then no longer its results).
  const std::vector<VM_ERGEBNIS> results = bramid_2_data.fastener_results(2);
  ASSERT_FALSE(results.empty());
  w->pb_vm_raster->click();
  EXPECT_FALSE(pane.lb_kmod->isHidden());
  EXPECT_EQ(pane.lb_kmod->text().toStdString().rfind(
                "Bemessung mit KLED kurz,<br>k<sub>mod</sub> = 0.900 aus „LK 3 Wind“,<br>", 0),
            0u)
      << pane.lb_kmod->text().toStdString();
  const double rk = newton(pane.lbw_FvRk), rd = newton(pane.lbw_FvRd);
  EXPECT_NEAR(rd, 0.9 * rk / 1.3, 1.0);
  // The joint's capacity of a dowel in that combination: both shear planes
  // of the value shown (the force runs along the grain, as the dialog
  // assumes).
  const VM_ERGEBNIS& e = results[0];
  EXPECT_NEAR(e.R, 2.0 * rd, 2.0);
  dialog->buttonBox->button(QDialogButtonBox::Cancel)->click();
}

}  // namespace
