// The demo position of the connection mode through the window: every page
// shows its stored values, and the connection taken back from the widgets
// passes its checks with margin.
#include <gtest/gtest.h>

#include <QStandardItemModel>

#include "window_fixture.h"

namespace {

using mainwindow_test::WindowTest;

const char* const kDemo = ZQ_TEST_DATA_DIR "/../../../../resources/demo/Demo_01.inp";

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
