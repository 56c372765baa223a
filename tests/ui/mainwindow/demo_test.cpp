// The demo position of the connection mode through the window: every page
// shows its stored values, the connection taken back from the widgets
// passes its checks with margin, its governing dowel agrees with a hand
// calculation, and an engineer's whole road through the three modes, the
// fastener dialog, saving and the print list.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <cmath>
#include <memory>

#include "build_paths.h"
#include "busy_window.h"
#include "nad_ec5.h"
#include "nad_record.h"
#include "print_list.h"
#include "shear_planes.h"
#include "vm_subforms.h"

#include "window_fixture.h"

namespace {

using mainwindow_test::WindowTest;

const std::string kDemo = std::string(ZQ_TEST_DATA_DIR) + "/../../../../resources/demo/Demo_01.inp";

class Demo : public WindowTest {};

TEST_F(Demo, EveryPageShowsThePosition) {
  open(kDemo);
  MainWindowBramid_2* w = window.get();
  EXPECT_EQ(w->mode_combo->currentIndex(), 2);
  // Members: C24 side members 60/200 on a steel plate S235 of 10 mm.
  EXPECT_TRUE(w->rb_2_schnittig->isChecked());
  EXPECT_EQ(w->cb_holzguete_sh->currentText(), QStringLiteral("C24 (S10)"));
  EXPECT_TRUE(w->rb_holzart_stahl_mh->isChecked());
  EXPECT_EQ(w->cb_holzguete_mh->currentText(), QStringLiteral("S235 (St37)"));
  EXPECT_DOUBLE_EQ(w->sb_t_sh->value(), 60.0);
  EXPECT_DOUBLE_EQ(w->sb_t_mh->value(), 10.0);
  // Fastener: the dowel of 12 mm, S235.
  EXPECT_EQ(w->tree_vm->currentItem()->text(0), QStringLiteral("Stabdübel"));
  EXPECT_EQ(w->cob_vm_d->currentText(), QStringLiteral("12.00 mm"));
  EXPECT_EQ(w->cob_sd_guete->currentData().toInt(), 29);
  // Arrangement: a grid of 3 x 3 at 84 / 48 mm.
  EXPECT_TRUE(w->rb_anordnung_raster_ortho_SH->isChecked());
  EXPECT_EQ(w->sb_zeilen->value(), 3);
  EXPECT_DOUBLE_EQ(w->sb_vm_dx->value(), 84.0);
  // Loads: three combinations of different classes, balanced.
  ASSERT_EQ(w->model_lasten->rowCount(), 3);
  EXPECT_EQ(w->model_lasten->item(2, 0)->text(), QStringLiteral("LK 3 Wind"));
  // Capacity table: four columns and four rows.
  EXPECT_EQ(w->model_tabs->rowCount(), 4);
  EXPECT_EQ(w->model_tabz->rowCount(), 4);
  EXPECT_TRUE(w->pending_notes().isEmpty());
}

TEST_F(Demo, TheConnectionPassesItsChecks) {
  open(kDemo);
  window->maske2data();
  ASSERT_EQ(bramid_2_data.check_nachweise(0), 0);
  ASSERT_EQ(bramid_2_data.cal_nachweise(nullptr, nullptr, 1), 0);
  EXPECT_EQ(bramid_2_data.vm_gruppe.positionen.size(), 9);
  ASSERT_FALSE(bramid_2_data.check_results.isEmpty());
  for (const CHECK_RESULT& r : bramid_2_data.check_results) {
    SCOPED_TRACE(r.title.toStdString());
    EXPECT_GT(r.utilisation, 0.0);
    EXPECT_LT(r.utilisation, 0.9);
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// The demo position through the window as an engineer works it.

namespace {

class DemoFlow : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    copy_into_scratch(kDemo, "Demo_01.inp");
    // The print list as the program registers it at start.
    Register_Print_List();
    Set_Print_Busy_Window(Busy_Window_Open, Busy_Window_Close);
    std::snprintf(oli_path, sizeof oli_path, "%s", scratch.file("Demo_01.oli").c_str());
    std::snprintf(component_id, sizeof component_id, "Demo");
  }
  void TearDown() override {
    oli_path[0] = '\0';
    component_id[0] = '\0';
    WindowTest::TearDown();
  }
};

TEST_F(DemoFlow, EveryCheckHasAUtilisationAndTheDowelsMatchTheHandCalculation) {
  open(scratch.file("Demo_01.inp"));
  window->actionCalculation->trigger();
  const QVector<CHECK_RESULT>& r = bramid_2_data.check_results;
  ASSERT_EQ(r.size(), 4);
  for (const CHECK_RESULT& line : r) {
    SCOPED_TRACE(line.title.toStdString());
    EXPECT_TRUE(std::isfinite(line.utilisation));
    EXPECT_GT(line.utilisation, 0.0);
    EXPECT_LT(line.utilisation, 1.0);  // none "not verifiable" (99.9)
  }

  // By hand: dowel d = 12 mm, S235 (f_u,k = 360 N/mm²), in two C24 side
  // members t1 = 60 mm (rho_k = 350 kg/m³) on a slotted-in steel plate of
  // 10 mm, service class 1, German annex (gamma_M = 1.3).
  ASSERT_DOUBLE_EQ(Get_NAD_EC5()->gamma_m_connections, 1.3);
  const double d = 12.0, t1 = 60.0;
  const double M_y = 0.3 * 360.0 * std::pow(d, 2.6);                              // EN 1995-1-1 (8.30)
  const double f_h = 0.082 * (1.0 - 0.01 * d) * 350.0;                            // (8.32), along the grain
  const double f = f_h * t1 * d;                                                  // (8.13 f)
  const double g = f * (std::sqrt(2.0 + 4.0 * M_y / (f_h * d * t1 * t1)) - 1.0);  // (8.13 g), F_ax,Rk = 0
  const double h = 2.3 * std::sqrt(M_y * f_h * d);                                // (8.13 h)
  const double F_v_Rk = std::min({f, g, h});                                      // per shear plane
  // The three combinations pull the rod with 30, 45 and 55 kN onto the
  // grid of 3 x 3: 1/9 each (the load shared equally: no moment, no
  // eccentricity). The row of 3 along the grain at a1 = 84 mm:
  // n_ef = min(n, n^0.9 (a1 / 13 d)^0.25), EN 1995-1-1 (8.34).
  const double n_ef = std::min(3.0, std::pow(3.0, 0.9) * std::pow(84.0 / (13.0 * d), 0.25));
  struct Combination {
    double N, k_mod;  // kN; k_mod of C24 in service class 1, EN 1995-1-1 Table 3.1
  };
  const Combination combinations[] = {{30.0, 0.6}, {45.0, 0.8}, {55.0, 0.9}};
  double governing = 0.0;
  for (const Combination& c : combinations) {
    const double F = c.N * 1000.0 / 9.0;
    const double R = 2.0 * c.k_mod * F_v_Rk / 1.3;  // two shear planes
    governing = std::max(governing, std::max(F / R, 3.0 * F / (n_ef * R)));
  }
  // Within 0.5 % of the hand value (0.631, "LK 3 Wind").
  EXPECT_NEAR(r[0].utilisation, governing, 0.005 * governing);
  EXPECT_NEAR(governing, 0.631, 0.001);
  EXPECT_EQ(bramid_2_data.vm_massgebend.lastfall, 2);
}

TEST_F(DemoFlow, ANewEngineersWholeRoad) {
  open(scratch.file("Demo_01.inp"));
  MainWindowBramid_2* w = window.get();
  // Mode 2 as stored: calculate, the bars are set.
  w->actionCalculation->trigger();
  ASSERT_FALSE(w->result_bars[0]->isHidden());
  EXPECT_GT(w->result_bars[0]->value(), 0);

  // Mode 0 with automatic calculation: a new diameter recalculates at once.
  w->mode_combo->setCurrentIndex(0);
  w->action_cal_auto->trigger();
  ASSERT_TRUE(w->action_cal_auto->isChecked());
  ASSERT_FALSE(w->vm_erg_widerstand->isHidden());
  const QString before = w->vm_erg_widerstand->ui.lbw_FvRk->text();
  w->cob_vm_d->setCurrentIndex(w->cob_vm_d->findData(16.0));
  EXPECT_FALSE(w->vm_erg_widerstand->isHidden());
  EXPECT_NE(w->vm_erg_widerstand->ui.lbw_FvRk->text(), before);
  EXPECT_EQ(bramid_2_data.results_current, 1);
  EXPECT_FALSE(w->actionCalculation->isEnabled());

  // Mode 1: the calculation hides the panes; the table comes with the list.
  w->mode_combo->setCurrentIndex(1);
  w->actionCalculation->trigger();
  EXPECT_TRUE(w->vm_erg_widerstand->isHidden());

  // Back in mode 2: the grid's fastener dialog from the arrangement page; a
  // nail of another length, OK: the grid's mask holds it with its shear
  // planes.
  w->mode_combo->setCurrentIndex(2);
  w->tabWidget->setCurrentWidget(w->tab_anordnung);
  w->pb_vm_raster->click();
  Dialog_vm* dialog = w->vm_dialog;
  ASSERT_TRUE(dialog->isVisible());
  QTreeWidgetItemIterator it(dialog->tree_vm);
  for (; *it; ++it)
    if ((*it)->parent() && (*it)->data(0, Qt::UserRole).toInt() == 0) dialog->tree_vm->setCurrentItem(*it);
  ASSERT_EQ(dialog->tree_vm->currentItem()->data(0, Qt::UserRole).toInt(), 0);
  ASSERT_GT(dialog->cob_vm_l->count(), 1);
  for (int index : {0, dialog->cob_vm_l->count() - 1}) {
    dialog->cob_vm_l->setCurrentIndex(index);
    const double l = dialog->cob_vm_l->currentData().toDouble();
    dialog->buttonBox->button(QDialogButtonBox::Ok)->click();
    const VM_DATA_MASKE& m = input().vm_raster;
    EXPECT_EQ(m.vm_typ, 0);
    EXPECT_DOUBLE_EQ(m.l, l);
    EXPECT_EQ(m.schnittig, fastener_shear_planes(0, m.d, l, 60.0, 10.0, 2)) << l;
    w->pb_vm_raster->click();
  }
  const int planes_long = input().vm_raster.schnittig;
  const double length_long = input().vm_raster.l;
  dialog->buttonBox->button(QDialogButtonBox::Ok)->click();

  // Save: the file of version 104, read back into an equal record.
  w->actionDaten_sichern->trigger();
  EXPECT_FALSE(w->actionDaten_sichern->isEnabled());
  const std::string saved = scratch.read("Demo_01.inp");
  EXPECT_EQ(saved.substr(0, 5), " 104\n");
  auto copy = std::make_unique<BRAMID_2_DATA>();
  ASSERT_EQ(copy->read_input_file(scratch.file("Demo_01.inp").c_str()), 1);
  EXPECT_EQ(copy->input.vm_raster.vm_typ, 0);
  EXPECT_DOUBLE_EQ(copy->input.vm_raster.l, length_long);
  EXPECT_EQ(copy->input.vm_raster.schnittig, planes_long);
  ASSERT_TRUE(copy->write_input_file(scratch.file("again.inp").c_str()));
  EXPECT_EQ(scratch.read("again.inp"), saved);

  // The preview writes the print list and hands it to the viewer.
  platform::clear_recorded();
  w->actionDruckvorschau->trigger();
  EXPECT_TRUE(QFile::exists(QString::fromLocal8Bit(oli_path)));
  EXPECT_TRUE(platform::was_recorded(std::string("Quick_OLI_View Demo ") + oli_path));
}

}  // namespace
