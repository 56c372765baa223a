// The load table: combinations with one row per member end at the node, the
// sums, the automatic resultant, k_mod by class, deleting, and a class that
// a damaged file brings.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QStandardItemModel>

#include <cmath>

#include "window_fixture.h"

namespace {

using mainwindow_test::WindowTest;

class Loads : public WindowTest {
 protected:
  // The load table's page is open in the connection mode.
  void open_connection() {
    open();
    window->mode_combo->setCurrentIndex(2);
  }
  QStandardItem* cell(int combination, int row, int column) const {
    return window->model_lasten->item(combination, 0)->child(row, column);
  }
  int child_rows(int combination) const { return window->model_lasten->item(combination, 0)->rowCount(); }
  QComboBox* class_combo(int combination) const {
    return qobject_cast<QComboBox*>(window->tv_lasten->indexWidget(cell(combination, 0, 0)->index()));
  }
  double value(int combination, int row, int column) const { return cell(combination, row, column)->text().toDouble(); }
};

TEST_F(Loads, ACombinationHasARowPerMemberEndAndItsSums) {
  open_connection();
  window->rb_li_SH->click();
  window->rb_re_MH->click();
  window->pb_last_new->click();
  ASSERT_EQ(window->model_lasten->rowCount(), 1);
  EXPECT_EQ(window->model_lasten->item(0, 0)->text(), QStringLiteral("Last"));
  // Two member rows and the sums row; class and delete cell in column 0.
  ASSERT_EQ(child_rows(0), 3);
  EXPECT_EQ(cell(0, 0, 0)->text(), QStringLiteral("kurz"));
  EXPECT_EQ(class_combo(0)->currentIndex(), 3);
  EXPECT_EQ(cell(0, 1, 0)->text(), QStringLiteral("löschen"));
  EXPECT_EQ(cell(0, 0, 1)->text(), QStringLiteral("Seitenholz 1 links"));
  EXPECT_EQ(cell(0, 1, 1)->text(), QStringLiteral("Seitenholz 2 rechts"));
  EXPECT_EQ(cell(0, 2, 1)->text(), QStringLiteral("ΣH, ΣM, ΣV"));
  EXPECT_EQ(cell(0, 0, 5)->text(), QStringLiteral("0.800"));
  EXPECT_FALSE(cell(0, 0, 5)->isEnabled());
  // Two shear planes: the members are named "Seitenhölzer" and "Mittenholz".
  window->rb_2_schnittig->click();
  EXPECT_EQ(cell(0, 0, 1)->text(), QStringLiteral("Seitenhölzer links"));
  EXPECT_EQ(cell(0, 1, 1)->text(), QStringLiteral("Mittenholz rechts"));
}

TEST_F(Loads, TheAutomaticResultantBalancesTheNode) {
  open_connection();
  window->sb_delta->setValue(30.0);
  window->rb_li_SH->click();
  window->pb_last_new->click();
  // Side member left (end 0, at delta = 30) loaded with N 10, V 2, M 3 kN,
  // kNm; the middle member on both sides (ends 2 at 0 and 3 at 180).
  cell(0, 0, 2)->setText(QStringLiteral("10"));
  cell(0, 0, 4)->setText(QStringLiteral("2"));
  cell(0, 0, 3)->setText(QStringLiteral("3"));
  window->rb_sum_Last_auto_MH->click();
  // By hand: H' = 10 cos 30 - 2 sin 30 = 7.660, V' = 10 sin 30 + 2 cos 30 =
  // 6.732, M' = 3. End 2 (at 0): N = -H' = -7.660, V = -V' = -6.732, M = -3;
  // end 3 keeps its own values (0). Three decimals in the cells.
  EXPECT_NEAR(value(0, 1, 2), -7.660, 5e-4);
  EXPECT_NEAR(value(0, 1, 4), -6.732, 5e-4);
  EXPECT_NEAR(value(0, 1, 3), -3.0, 5e-4);
  EXPECT_FALSE(cell(0, 1, 2)->isEnabled());
  EXPECT_FALSE(cell(0, 2, 2)->isEnabled());
  EXPECT_TRUE(cell(0, 0, 2)->isEnabled());
  // After a rebuild the sums of the cells are below half their last digit
  // and shown in green.
  window->update_last_tview();
  const int sums = child_rows(0) - 1;
  for (int c = 2; c <= 4; ++c) {
    EXPECT_LT(std::fabs(value(0, sums, c)), 5e-4) << c;
    EXPECT_EQ(cell(0, sums, c)->foreground().color(), QColor(Qt::darkGreen)) << c;
  }
  // The plain middle-member choice frees the cells with their last values.
  window->rb_sum_Last_MH->click();
  EXPECT_TRUE(cell(0, 1, 2)->isEnabled());
  EXPECT_NEAR(value(0, 1, 2), -7.660, 5e-4);
}

TEST_F(Loads, KmodFollowsTheClassUnlessItIsFree) {
  open_connection();
  window->pb_last_new->click();
  window->pb_last_new->click();
  // EN 1995-1-1, Table 3.1: solid timber (C24), service class 1, short-term
  // action: k_mod = 0.90; medium-term: 0.80.
  class_combo(0)->setCurrentIndex(2);
  EXPECT_NEAR(value(0, 0, 5), 0.80, 1e-12);
  class_combo(0)->setCurrentIndex(3);
  EXPECT_NEAR(value(0, 0, 5), 0.90, 1e-12);
  // "frei" opens the cells of its own combination only.
  class_combo(0)->setCurrentIndex(8);
  EXPECT_TRUE(cell(0, 0, 5)->isEnabled());
  EXPECT_FALSE(cell(1, 0, 5)->isEnabled());
  cell(0, 0, 5)->setText(QStringLiteral("1.1"));
  window->maske2Last();
  ASSERT_EQ(bramid_2_data.lasten.size(), 2);
  // The class cell still reads "kurz": k_mod of the material for "frei" is
  // undefined, so the cell's 1.1 stays.
  EXPECT_EQ(bramid_2_data.lasten[0].kled, 8);
  EXPECT_DOUBLE_EQ(bramid_2_data.lasten[0].staebe[0].k_mod, 1.1);
  EXPECT_NEAR(bramid_2_data.lasten[1].staebe[0].k_mod, 0.90, 1e-12);
  class_combo(0)->setCurrentIndex(3);
  EXPECT_FALSE(cell(0, 0, 5)->isEnabled());
  EXPECT_NEAR(value(0, 0, 5), 0.90, 1e-12);
}

TEST_F(Loads, DeletingAsksForAllAndNotForOne) {
  open_connection();
  window->pb_last_new->click();
  window->pb_last_new->click();
  platform::queue_answer(0);
  window->pb_last_delete_all->click();
  EXPECT_TRUE(platform::was_recorded("Wirklich alle Lasten löschen ?"));
  EXPECT_EQ(window->model_lasten->rowCount(), 2);
  // The delete cell removes its combination at once.
  window->last_click(cell(0, 1, 0)->index());
  EXPECT_EQ(window->model_lasten->rowCount(), 1);
  platform::queue_answer(1);
  window->pb_last_delete_all->click();
  EXPECT_EQ(window->model_lasten->rowCount(), 0);
  window->maske2data();
  EXPECT_TRUE(bramid_2_data.lasten.isEmpty());
}

TEST_F(Loads, RebuildsFollowTheSidesAndTheAngle) {
  open_connection();
  window->rb_li_SH->click();
  window->rb_li_MH->click();
  window->pb_last_new->click();
  cell(0, 0, 2)->setText(QStringLiteral("4"));
  ASSERT_EQ(child_rows(0), 3);
  // A second connected end of the middle member adds its row with zero
  // forces and k_mod 0.8; the forces of the others stay.
  window->rb_lire_MH->click();
  ASSERT_EQ(child_rows(0), 4);
  EXPECT_EQ(cell(0, 2, 1)->text(), QStringLiteral("Seitenholz 2 rechts"));
  EXPECT_DOUBLE_EQ(value(0, 2, 2), 0.0);
  EXPECT_DOUBLE_EQ(value(0, 0, 2), 4.0);
  // The angle: N = 4 at delta 90 gives H = 0, V = 4.
  window->sb_delta->setValue(90.0);
  EXPECT_NEAR(value(0, 3, 2), 0.0, 5e-4);
  EXPECT_NEAR(value(0, 3, 4), 4.0, 5e-4);
  EXPECT_DOUBLE_EQ(value(0, 0, 2), 4.0);
}

TEST_F(Loads, AnUnknownClassInAFileTakesShortTermAndTellsTheEngineer) {
  open_connection();
  KNOTEN_SCHNITTGROESSEN last;
  last.name = QStringLiteral("Sturm");
  last.kled = 9;
  bramid_2_data.lasten.append(last);
  last.name = QStringLiteral("Eigengewicht");
  last.kled = -1;
  bramid_2_data.lasten.append(last);
  bramid_2_data.write_input_file(scratch.file("classes.inp").c_str());
  open(scratch.file("classes.inp"));
  ASSERT_EQ(window->model_lasten->rowCount(), 2);
  EXPECT_EQ(cell(0, 0, 0)->text(), QStringLiteral("kurz"));
  EXPECT_EQ(class_combo(0)->currentIndex(), 3);
  EXPECT_EQ(class_combo(1)->currentIndex(), 3);
  ASSERT_EQ(window->pending_notes().size(), 2);
  EXPECT_TRUE(window->pending_notes().at(0).contains(QStringLiteral("\"Sturm\"")));
  QCoreApplication::processEvents();
  EXPECT_TRUE(platform::was_recorded("Klasse der Lasteinwirkungsdauer (9)"));
  EXPECT_TRUE(platform::was_recorded("Klasse der Lasteinwirkungsdauer (-1)"));
  window->maske2data();
  EXPECT_EQ(bramid_2_data.lasten[0].kled, 3);
}

}  // namespace
