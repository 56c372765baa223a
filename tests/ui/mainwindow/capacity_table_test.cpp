// The capacity-table page: an equidistant column or row definition gives the
// values that the list shows and the record (and so the print list) takes.
#include <gtest/gtest.h>

#include <QStandardItemModel>

#include "window_fixture.h"

namespace {

using mainwindow_test::WindowTest;

class CapacityTable : public WindowTest {
 protected:
  // The value shown in a cell of the column list (first or second value).
  double shown(int row, int column) const {
    const QAbstractItemModel* model = window->tv_tabs_spaltenwerte->model();
    return model->data(model->index(row, column), Qt::EditRole).toDouble();
  }
};

// Mended: the first value, increment and count of "Spaltenwerte äquidistant"
// were stored and changed nothing: the table ran over the list.
TEST_F(CapacityTable, EquidistantColumnsShowAndStoreTheirValues) {
  open();
  MainWindowBramid_2* w = window.get();
  w->mode_combo->setCurrentIndex(1);
  choose_type(0);  // nails: diameter and length
  w->rb_tabs_d_l->setChecked(true);
  // A list typed first, in place of the new position's one row.
  w->rb_tabs_werte->setChecked(true);
  ASSERT_EQ(w->model_tabs->rowCount(), 1);
  w->tabs_click(w->model_tabs->index(0, 2));
  ASSERT_EQ(w->model_tabs->rowCount(), 0);
  w->pb_tabs_new->click();
  w->pb_tabs_new->click();
  // Then equidistant: d = 3.0, 4.0, 5.0 with l = 60, 70, 80.
  w->rb_tabs_aequidistand->setChecked(true);
  w->sb_tabs_mind->setValue(3.0);
  w->sb_tabs_dd->setValue(1.0);
  w->sb_tabs_minl->setValue(60.0);
  w->sb_tabs_dl->setValue(10.0);
  w->sb_tabs_Anzahl->setValue(3);
  ASSERT_EQ(w->tv_tabs_spaltenwerte->model()->rowCount(), 3);
  EXPECT_FALSE(w->tv_tabs_spaltenwerte->isEnabled());
  const double d[3] = {3.0, 4.0, 5.0}, l[3] = {60.0, 70.0, 80.0};
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(shown(i, 0), d[i]) << i;
    EXPECT_DOUBLE_EQ(shown(i, 1), l[i]) << i;
  }
  w->maske2data();
  BRAMID_2_INPUT& in = input();
  EXPECT_EQ(in.tabs_verteilung, 0);
  EXPECT_DOUBLE_EQ(in.tabs_anzahl, 3.0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(in.tabs_werte_1[i], d[i]) << i;
    EXPECT_DOUBLE_EQ(in.tabs_werte_2[i], l[i]) << i;
  }
  // A count above what a list holds cannot be entered.
  EXPECT_EQ(w->sb_tabs_Anzahl->maximum(), 30);

  // Back to the list: the list typed before, unchanged.
  w->rb_tabs_werte->setChecked(true);
  EXPECT_EQ(w->tv_tabs_spaltenwerte->model(), w->model_tabs);
  ASSERT_EQ(w->model_tabs->rowCount(), 2);
  w->maske2data();
  EXPECT_DOUBLE_EQ(in.tabs_anzahl, 2.0);
  EXPECT_DOUBLE_EQ(in.tabs_werte_1[0], 6.0);

  // Saved equidistant and opened again: the same values.
  w->rb_tabs_aequidistand->setChecked(true);
  w->maske2data();
  ASSERT_TRUE(bramid_2_data.write_input_file(scratch.file("table.inp").c_str()));
  w = open(scratch.file("table.inp"));
  EXPECT_TRUE(w->rb_tabs_aequidistand->isChecked());
  ASSERT_EQ(w->tv_tabs_spaltenwerte->model()->rowCount(), 3);
  EXPECT_DOUBLE_EQ(shown(1, 0), 4.0);
  EXPECT_DOUBLE_EQ(shown(2, 1), 80.0);
}

// A file whose equidistant choice was never entered (first value and
// increment 0) runs over its list, and the page shows the list chosen.
TEST_F(CapacityTable, AnUnenteredEquidistantChoiceShowsTheList) {
  open();
  input().tabs_verteilung = 0;
  input().tabs_min = input().tabs_delta = 0.0;
  input().tabs_anzahl = 2;
  input().tabs_werte_1[0] = 40.0;
  input().tabs_werte_1[1] = 60.0;
  ASSERT_TRUE(bramid_2_data.write_input_file(scratch.file("table.inp").c_str()));
  MainWindowBramid_2* w = open(scratch.file("table.inp"));
  EXPECT_TRUE(w->rb_tabs_werte->isChecked());
  EXPECT_EQ(w->tv_tabs_spaltenwerte->model(), w->model_tabs);
  EXPECT_DOUBLE_EQ(shown(1, 0), 60.0);
}

}  // namespace
