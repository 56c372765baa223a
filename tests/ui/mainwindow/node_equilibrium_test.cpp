// The truss diagonal of the report through the window: a C24 diagonal 60 ×
// 160 at 45° on a GL24h chord 120 × 240, 2 × 3 wood screws 8 × 160 in one
// shear plane, loads on the diagonal only. Whichever member takes the
// resultant, the screws are designed for what the diagonal brings; the
// automatic balance on the chord gives them the same forces.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>

#include "codepage.h"
#include "dialog_vm.h"
#include "print_list.h"
#include "window_fixture.h"

namespace {

using mainwindow_test::WindowTest;

// A wood screw ("Holzschraube") of the fastener tree.
constexpr int kWoodScrew = 5;

const std::string kDemo = std::string(ZQ_TEST_DATA_DIR) + "/../../../../resources/demo/Demo_01.inp";

class Diagonal : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    copy_into_scratch(kDemo, "demo.inp");
    std::snprintf(oli_path, sizeof oli_path, "%s", scratch.file("demo.oli").c_str());
    Register_Print_List();
  }
  void TearDown() override {
    oli_path[0] = '\0';
    WindowTest::TearDown();
  }

  QStandardItem* cell(int combination, int row, int column) const {
    return window->model_lasten->item(combination, 0)->child(row, column);
  }
  // The note below the rows, its lines joined by blanks.
  QString note() const {
    const QLabel* l = window->result_note_label;
    return l->isHidden() ? QString() : l->text().replace(QLatin1Char('\n'), QLatin1Char(' '));
  }
  double fasteners() const { return bramid_2_data.check_results.value(0).utilisation; }

  // The joint of the report, its loads on the diagonal: LK 1 ständig N = 6
  // kN, LK 2 Schnee N = 12 kN, M = 0.3 kNm, LK 3 Wind N = 6 kN; the chord's
  // ends unloaded. The diagonal reaches overhang mm beyond the node (the
  // screws' last column 60 mm before it): its end is loaded by the screws'
  // forces, a3,t = max(7 d, 80 mm) = 80 mm for screws of 8 mm (EN 1995-1-1,
  // Table 8.4); the preset of the side radio (0.75 b = 120 mm) leaves 60.
  void diagonal_on_chord(double overhang = 140.0) {
    open(scratch.file("demo.inp"));
    MainWindowBramid_2* w = window.get();
    w->rb_1_schnittig->click();
    w->rb_holzart_NH_sh->click();
    w->cb_holzguete_sh->setCurrentIndex(w->cb_holzguete_sh->findText(QStringLiteral("C24 (S10)")));
    ASSERT_GE(w->cb_holzguete_sh->currentIndex(), 0);
    w->sb_t_sh->setValue(60.0);
    w->sb_b_sh->setValue(160.0);
    w->rb_holzart_BSH_EC_mh->click();
    w->cb_holzguete_mh->setCurrentIndex(w->cb_holzguete_mh->findText(QStringLiteral("GL24h")));
    ASSERT_GE(w->cb_holzguete_mh->currentIndex(), 0);
    w->sb_t_mh->setValue(120.0);
    w->sb_b_mh->setValue(240.0);
    w->sb_alfa_sh->setValue(45.0);
    w->sb_alfa_mh->setValue(0.0);
    w->rb_li_SH->click();
    w->rb_lire_MH->click();
    w->sb_l2_SH->setValue(overhang);
    w->rb_anordnung_raster_ortho_SH->click();
    w->sb_zeilen->setValue(2);
    w->sb_spalten->setValue(3);
    w->sb_vm_dx->setValue(60.0);
    w->sb_vm_dy->setValue(60.0);
    // The grid's wood screw 8 × 160 in its dialog.
    w->tabWidget->setCurrentWidget(w->tab_anordnung);
    w->pb_vm_raster->click();
    Dialog_vm* dialog = w->vm_dialog;
    QTreeWidgetItemIterator it(dialog->tree_vm);
    for (; *it; ++it)
      if ((*it)->parent() && (*it)->data(0, Qt::UserRole).toInt() == kWoodScrew) dialog->tree_vm->setCurrentItem(*it);
    dialog->cob_vm_d->setCurrentIndex(dialog->cob_vm_d->findData(8.0));
    dialog->cob_vm_l->setCurrentIndex(dialog->cob_vm_l->findData(160.0));
    ASSERT_GE(dialog->cob_vm_l->currentIndex(), 0);
    dialog->buttonBox->button(QDialogButtonBox::Ok)->click();
    ASSERT_EQ(input().vm_raster.vm_typ, kWoodScrew);
    ASSERT_DOUBLE_EQ(input().vm_raster.d, 8.0);
    // Rows: the diagonal's left end, the chord's two ends, the sums.
    const double loads[3][2] = {{6.0, 0.0}, {12.0, 0.3}, {6.0, 0.0}};
    ASSERT_EQ(w->model_lasten->rowCount(), 3);
    for (int k = 0; k < 3; ++k) {
      ASSERT_EQ(w->model_lasten->item(k, 0)->rowCount(), 4);
      for (int row = 0; row < 3; ++row)
        for (int column = 2; column <= 4; ++column) cell(k, row, column)->setText(QStringLiteral("0"));
      cell(k, 0, 2)->setText(QString::number(loads[k][0]));
      cell(k, 0, 3)->setText(QString::number(loads[k][1]));
    }
  }
};

// The diagonal's loads give the screws the same utilisation whichever
// member takes the resultant, and the note says per combination that the
// node is not in equilibrium and that the diagonal's load governed (the
// chord's ends bring nothing: 0 %). Before, "Seitenholz 2" designed the
// screws for the chord's zero forces: 0 %, green. The automatic balance on
// the chord then gives the chord the diagonal's forces with the load
// table's signs: the screws get the same forces (to the three decimals the
// table holds: 1e-3 relative), and nothing is said about equilibrium.
TEST_F(Diagonal, TheScrewsCarryWhatTheDiagonalBringsWhateverTheChoice) {
  diagonal_on_chord();
  MainWindowBramid_2* w = window.get();
  w->rb_sum_Last_SH->click();
  w->actionCalculation->trigger();
  const double side = fasteners();
  ASSERT_GT(side, 0.1) << bramid_2_data.arrangement_message().toStdString();
  const QString by_side = note();

  w->rb_sum_Last_MH->click();
  w->actionCalculation->trigger();
  EXPECT_EQ(fasteners(), side);
  EXPECT_EQ(note(), by_side);
  const QString percent = QString::number(bramid_2_data.vm_ergebnisse[1].max_ausnutzung * 100.0, 'f', 0);
  EXPECT_NE(note().indexOf(QStringLiteral("LK 2 Schnee: Knoten nicht im Gleichgewicht: beide Stabgruppen bemessen, "
                                          "maßgebend Seitenholz 1 mit %1 % (Seitenholz 2: 0 %).")
                               .arg(percent)),
            -1)
      << note().toStdString();
  for (const char* name : {"LK 1 ständig: Knoten nicht", "LK 3 Wind: Knoten nicht"})
    EXPECT_NE(note().indexOf(QString::fromUtf8(name)), -1) << name;

  // The list says the same under the loads and beside the forces.
  w->actionDruckvorschau->trigger();
  const std::string list = cp437::to_utf8(scratch.read("demo.oli"));
  EXPECT_NE(list.find("▓H, ▓M, ▓V nicht 0: resultierende Kraft oder Auflager ansetzen an: Seitenholz 2"),
            std::string::npos);
  EXPECT_NE(list.find("maßgebend Seitenholz 1 mit " + percent.toStdString() + " % (Seitenholz 2: 0 %)."),
            std::string::npos);

  w->rb_sum_Last_auto_MH->click();
  w->actionCalculation->trigger();
  EXPECT_NEAR(fasteners(), side, 1e-3 * side);
  // No node out of equilibrium: the note holds the screws' penetration alone.
  EXPECT_EQ(note().indexOf(QStringLiteral("Gleichgewicht")), -1) << note().toStdString();
  EXPECT_TRUE(note().startsWith(QStringLiteral("Raster: Eindringtiefe der Spitze t_pen = "))) << note().toStdString();
  // The chord's left end balances the node: N = -12 cos 45° = -8.485, V =
  // +8.485, M = -0.3 (the load table's signs, as before).
  EXPECT_EQ(cell(1, 1, 2)->text(), QStringLiteral("-8.485"));
  EXPECT_EQ(cell(1, 1, 4)->text(), QStringLiteral("8.485"));
  EXPECT_EQ(cell(1, 1, 3)->text(), QStringLiteral("-0.300"));
}

// The diagonal ending 60 mm beyond the last column of screws, whose forces
// point towards that end: the window refuses the calculation with the
// loaded end's rule (a3,t = 80 mm, the end the forces point to), says why
// in the message and beside the results, and shows no result.
TEST_F(Diagonal, TheWindowRefusesALoadedEndTooShort) {
  diagonal_on_chord(120.0);
  MainWindowBramid_2* w = window.get();
  platform::clear_recorded();
  w->actionCalculation->trigger();
  const char* reason =
      "Seitenholz 1, Ende rechts (DIN EN 1995-1-1, Tab. 8.4): Verbindungsmittel 5: 60.0 mm < a3,t = 80.0 mm (Last 1: "
      "Kraft zum Ende, α = 0.0°)";
  EXPECT_TRUE(platform::was_recorded(reason));
  EXPECT_NE(note().indexOf(QStringLiteral("a3,t = 80.0 mm")), -1) << note().toStdString();
  EXPECT_TRUE(w->result_bars[0]->isHidden());
  EXPECT_EQ(bramid_2_data.results_current, 0);
}

// Combinations whose bars carry no force and no moment leave nothing to
// verify: the pane says "Keine Lasten", as for a position without
// combinations, instead of bars at 0 % in a green box.
TEST_F(Diagonal, CombinationsWithoutForcesAreNoLoads) {
  diagonal_on_chord();
  MainWindowBramid_2* w = window.get();
  for (int k = 0; k < 3; ++k) cell(k, 0, 2)->setText(QStringLiteral("0"));
  cell(1, 0, 3)->setText(QStringLiteral("0"));
  w->actionCalculation->trigger();
  EXPECT_EQ(note().toStdString(), std::string("Keine Lasten: es gibt nichts nachzuweisen."));
  EXPECT_TRUE(w->result_bars[0]->isHidden());
  w->actionDruckvorschau->trigger();
  const std::string list = cp437::to_utf8(scratch.read("demo.oli"));
  EXPECT_NE(list.find("Keine Lasten: es gibt nichts nachzuweisen."), std::string::npos);
  EXPECT_EQ(list.find("Nachweis erfüllt"), std::string::npos);
}

}  // namespace
