// The load table: combinations with one row per member end at the node, the
// sums, the automatic resultant, k_mod by class, deleting, and a class that
// a damaged file brings.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QRadioButton>
#include <QStandardItemModel>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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
  // The class list of a combination, opened as a click on the class does.
  QComboBox* class_combo(int combination) const {
    const QModelIndex index = cell(combination, 0, 0)->index();
    // A list open elsewhere closes first, as when the focus leaves it.
    QAbstractItemDelegate* delegate = window->tv_lasten->itemDelegateForColumn(0);
    for (QComboBox* open : window->tv_lasten->viewport()->findChildren<QComboBox*>())
      if (window->tv_lasten->indexWidget(index) != open) emit delegate->closeEditor(open);
    window->last_click(index);
    auto* combo = qobject_cast<QComboBox*>(window->tv_lasten->indexWidget(index));
    if (combo) combo->hidePopup();
    return combo;
  }
  // The class of a combination as its cell holds it.
  int load_class(int combination) const { return cell(combination, 0, 0)->data(Qt::UserRole + 3).toInt(); }
  double value(int combination, int row, int column) const { return cell(combination, row, column)->text().toDouble(); }
  // The rows of every combination as a user sees them: name and class, and
  // per child row the member's name (and the bar's own name that the table
  // keeps), the numbers of the cells (six digits),
  // whether the forces can be edited, and the sums' colours.
  std::vector<std::string> rows() const {
    std::vector<std::string> out;
    QStandardItemModel* m = window->model_lasten;
    for (int k = 0; k < m->rowCount(); ++k) {
      out.push_back(QStringLiteral("%1 | %2 %3")
                        .arg(m->item(k, 0)->text(), cell(k, 0, 0)->text())
                        .arg(load_class(k))
                        .toStdString());
      for (int r = 0; r < child_rows(k); ++r) {
        QString line = QStringLiteral("  %1:").arg(r);
        for (int c = 1; c <= 5; ++c) {
          const QStandardItem* item = cell(k, r, c);
          if (!item) {
            line += QStringLiteral(" -");
          } else if (c == 1) {
            line += QLatin1Char(' ') + item->text() + QLatin1Char('(') + item->data(Qt::UserRole + 2).toString() +
                    QLatin1Char(')');
          } else if (!item->text().isEmpty()) {
            line += QStringLiteral(" %1").arg(item->data(Qt::EditRole).toDouble(), 0, 'f', 6);
            if (c <= 4 && !item->isEnabled()) line += QLatin1Char('#');
            if (r == child_rows(k) - 1) line += QLatin1Char('/') + item->foreground().color().name();
          }
        }
        out.push_back(line.toStdString());
      }
    }
    return out;
  }
  // What a rebuild of the table would show after a change: the records of
  // the table before it, made anew with the widgets as they are after it.
  std::vector<std::string> rebuilt_after(const std::function<void()>& change) {
    window->maske2Last();
    const QList<KNOTEN_SCHNITTGROESSEN> before = bramid_2_data.lasten;
    change();
    const std::vector<std::string> in_place = rows();
    window->model_lasten->removeRows(0, window->model_lasten->rowCount());
    for (const KNOTEN_SCHNITTGROESSEN& last : before) window->newLast(last);
    if (window->rb_sum_Last_auto_SH->isChecked() || window->rb_sum_Last_auto_MH->isChecked())
      window->set_auto_sum_last();
    const std::vector<std::string> rebuilt = rows();
    EXPECT_EQ(in_place, rebuilt);
    return in_place;
  }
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
  EXPECT_EQ(load_class(0), 3);
  EXPECT_EQ(class_combo(0)->currentIndex(), 3);
  EXPECT_EQ(cell(0, 1, 0)->text(), QStringLiteral("löschen"));
  EXPECT_EQ(cell(0, 0, 1)->text(), QStringLiteral("Seitenholz 1 links"));
  EXPECT_EQ(cell(0, 1, 1)->text(), QStringLiteral("Seitenholz 2 rechts"));
  EXPECT_EQ(cell(0, 2, 1)->text(), QStringLiteral("ΣH, ΣM, ΣV"));
  // k_mod as the calculation takes it: EN 1995-1-1, Table 3.1, solid timber
  // (C24), service class 1, short-term action: 0.90.
  EXPECT_EQ(cell(0, 0, 5)->text(), QStringLiteral("0.900"));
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
  // The plain middle-member choice frees the cells with their last values:
  // nothing had been typed into them (the zeros of a new row), so nothing is
  // asked.
  window->rb_sum_Last_MH->click();
  EXPECT_TRUE(cell(0, 1, 2)->isEnabled());
  EXPECT_NEAR(value(0, 1, 2), -7.660, 5e-4);
  EXPECT_FALSE(platform::was_recorded("automatische Ausgleich"));
}

// The diagonal of a truss (side member, one side, at 45 degrees) carries the
// typed loads; the chord (middle member, both sides) none. "auto Seitenholz
// 1" balances the diagonal against the chord, which turns its loads into
// zeros; switching the balance off offers the typed loads back.
TEST_F(Loads, SwitchingTheBalanceOffGivesBackTheTypedLoads) {
  open_connection();
  window->sb_delta->setValue(45.0);
  window->rb_li_SH->click();
  window->rb_lire_MH->click();
  window->pb_last_new->click();
  window->pb_last_new->click();
  const auto type_loads = [this] {
    cell(0, 0, 2)->setText(QStringLiteral("6"));
    cell(1, 0, 2)->setText(QStringLiteral("12"));
    cell(1, 0, 3)->setText(QStringLiteral("0.3"));
  };
  type_loads();
  const auto typed_loads_back = [this] {
    EXPECT_DOUBLE_EQ(value(0, 0, 2), 6.0);
    EXPECT_DOUBLE_EQ(value(1, 0, 2), 12.0);
    EXPECT_DOUBLE_EQ(value(1, 0, 3), 0.3);
    EXPECT_TRUE(cell(1, 0, 2)->isEnabled());
    // The sums of the loads given back. By hand: N = 12 kN at 45 degrees,
    // H = N cos 45 = 8.485, V = N sin 45 = 8.485, M = 0.3; three decimals.
    const int sums = child_rows(1) - 1;
    EXPECT_NEAR(value(1, sums, 2), 8.485, 5e-4);
    EXPECT_NEAR(value(1, sums, 4), 8.485, 5e-4);
    EXPECT_NEAR(value(1, sums, 3), 0.3, 5e-4);
  };
  const auto balanced_to_zero = [this] {
    for (int k : {0, 1})
      for (int c : {2, 3, 4}) {
        EXPECT_DOUBLE_EQ(value(k, 0, c), 0.0) << k << c;
        EXPECT_FALSE(cell(k, 0, c)->isEnabled()) << k << c;
      }
  };
  const std::string question = "Der automatische Ausgleich hat die eingegebenen Lasten von \"Seitenholz 1\"";

  // "ja": the typed loads come back, the cells can be edited again.
  window->rb_sum_Last_auto_SH->click();
  balanced_to_zero();
  platform::clear_recorded();
  platform::queue_answer(1);
  window->rb_sum_Last_SH->click();
  EXPECT_TRUE(platform::was_recorded(question));
  typed_loads_back();

  // "nein": the balanced loads stay; asked again later, nothing is offered
  // (those loads were given up).
  window->rb_sum_Last_auto_SH->click();
  platform::queue_answer(0);
  window->rb_sum_Last_SH->click();
  EXPECT_DOUBLE_EQ(value(1, 0, 2), 0.0);
  EXPECT_TRUE(cell(1, 0, 2)->isEnabled());
  platform::clear_recorded();
  window->rb_sum_Last_auto_SH->click();
  window->rb_sum_Last_SH->click();
  EXPECT_FALSE(platform::was_recorded(question));

  // The balance moved to the other member gives the first one's loads back
  // before the other is balanced against them.
  type_loads();
  window->rb_sum_Last_auto_SH->click();
  balanced_to_zero();
  platform::clear_recorded();
  platform::queue_answer(1);
  window->rb_sum_Last_auto_MH->click();
  EXPECT_TRUE(platform::was_recorded(question));
  EXPECT_DOUBLE_EQ(value(1, 0, 2), 12.0);
  EXPECT_TRUE(cell(1, 0, 2)->isEnabled());
  EXPECT_FALSE(cell(1, 1, 2)->isEnabled());
  // What the calculation takes is what the table shows.
  window->maske2Last();
  ASSERT_EQ(bramid_2_data.lasten.size(), 2);
  EXPECT_DOUBLE_EQ(bramid_2_data.lasten[1].staebe[SH_LINKS].N, 12.0);
  EXPECT_DOUBLE_EQ(bramid_2_data.lasten[1].staebe[SH_LINKS].M, 0.3);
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
  // k_mod of the material for "frei" is undefined: the cell's 1.1 stays.
  EXPECT_EQ(bramid_2_data.lasten[0].kled, 8);
  EXPECT_DOUBLE_EQ(bramid_2_data.lasten[0].staebe[0].k_mod, 1.1);
  EXPECT_NEAR(bramid_2_data.lasten[1].staebe[0].k_mod, 0.90, 1e-12);
  class_combo(0)->setCurrentIndex(3);
  EXPECT_FALSE(cell(0, 0, 5)->isEnabled());
  EXPECT_NEAR(value(0, 0, 5), 0.90, 1e-12);
}

TEST_F(Loads, DeletingAsksForOneAndForAll) {
  open_connection();
  window->pb_last_new->click();
  window->pb_last_new->click();
  window->model_lasten->item(1, 0)->setText(QStringLiteral("LK 2"));
  platform::queue_answer(0);
  window->pb_last_delete_all->click();
  EXPECT_TRUE(platform::was_recorded("Wirklich alle Lasten löschen ?"));
  EXPECT_EQ(window->model_lasten->rowCount(), 2);
  // The delete cell asks for its own combination: "nein" keeps it, "ja"
  // removes it.
  platform::queue_answer(0);
  window->last_click(cell(1, 1, 0)->index());
  EXPECT_TRUE(platform::was_recorded("Lastkombination \"LK 2\" wirklich löschen ?"));
  EXPECT_EQ(window->model_lasten->rowCount(), 2);
  platform::queue_answer(1);
  window->last_click(cell(1, 1, 0)->index());
  ASSERT_EQ(window->model_lasten->rowCount(), 1);
  EXPECT_EQ(window->model_lasten->item(0, 0)->text(), QStringLiteral("Last"));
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
  EXPECT_EQ(load_class(0), 3);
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

namespace {

using mainwindow_test::WindowTest;

class LoadsInPlace : public Loads {};

// Changes that touch every combination (crossing angle, shear planes, sides,
// material, grade, service class) update the rows in place; what they show is
// what a rebuild from the records shows.
TEST_F(LoadsInPlace, ChangesOfEveryCombinationGiveTheRowsOfARebuild) {
  open_connection();
  window->rb_li_SH->click();
  window->rb_lire_MH->click();
  for (int i = 0; i < 3; ++i) window->pb_last_new->click();
  const char* forces[3][3] = {{"10", "2", "-3"}, {"4.5", "0", "1.25"}, {"-7", "1", "0"}};
  for (int k = 0; k < 3; ++k) {
    window->model_lasten->item(k, 0)->setText(QStringLiteral("LK %1").arg(k + 1));
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 3; ++c) cell(k, r, 2 + c)->setText(QString::fromLatin1(forces[k][c]));
  }
  class_combo(1)->setCurrentIndex(0);
  class_combo(2)->setCurrentIndex(8);  // "frei": k_mod as typed
  cell(2, 0, 5)->setText(QStringLiteral("1.1"));

  rebuilt_after([&] { window->sb_delta->setValue(35.0); });
  rebuilt_after([&] { window->rb_2_schnittig->click(); });
  // A new end appears with zero forces; an end that goes takes its values.
  rebuilt_after([&] { window->rb_lire_SH->click(); });
  EXPECT_EQ(child_rows(0), 5);
  rebuilt_after([&] { window->rb_re_MH->click(); });
  EXPECT_EQ(child_rows(0), 4);
  EXPECT_EQ(cell(0, 2, 1)->text(), QStringLiteral("Mittenholz rechts"));
  rebuilt_after([&] { window->rb_holzart_OSB_mh->click(); });
  rebuilt_after([&] { window->cb_holzguete_mh->setCurrentIndex(1); });
  rebuilt_after([&] { window->cob_nkl_sh->setCurrentIndex(2); });
  // With the automatic resultant the balancing rows follow the angle.
  window->rb_sum_Last_auto_MH->click();
  rebuilt_after([&] { window->sb_delta->setValue(80.0); });
  for (int k = 0; k < 3; ++k)
    for (int c = 2; c <= 4; ++c) EXPECT_LT(std::fabs(value(k, child_rows(k) - 1, c)), 5e-4) << k << " " << c;
  rebuilt_after([&] { window->rb_1_schnittig->click(); });
  rebuilt_after([&] { window->rb_li_SH->click(); });
  EXPECT_EQ(child_rows(0), 2 + 1);
}

// The sums follow the middle member's angle, which reaches the crossing
// angle with its signals blocked.
TEST_F(LoadsInPlace, TheSumsFollowTheMiddleMembersAngle) {
  open(std::string(ZQ_TEST_DATA_DIR) + "/../../../../resources/demo/Demo_01.inp");
  ASSERT_EQ(window->model_lasten->rowCount(), 3);
  ASSERT_TRUE(window->rb_li_SH->isChecked());
  ASSERT_TRUE(window->rb_re_MH->isChecked());
  window->sb_alfa_mh->setValue(60.0);
  EXPECT_DOUBLE_EQ(window->sb_delta->value(), 60.0);
  // By hand (the sums' formulas of the node): the side members' end at
  // delta = 60 with N, the plate's end at 180 with N; LK 1 N = 30, LK 2 45,
  // LK 3 55 kN. SumH = N cos 60 - N = -N/2, SumV = N sin 60, SumM = 0;
  // three decimals in the cells.
  const double n[3] = {30.0, 45.0, 55.0};
  for (int k = 0; k < 3; ++k) {
    const int sums = child_rows(k) - 1;
    EXPECT_NEAR(value(k, sums, 2), -n[k] / 2.0, 5e-4) << k;
    EXPECT_NEAR(value(k, sums, 3), 0.0, 5e-4) << k;
    EXPECT_NEAR(value(k, sums, 4), n[k] * std::sqrt(3.0) / 2.0, 5e-4) << k;
    EXPECT_EQ(cell(k, sums, 2)->foreground().color(), QColor(Qt::darkRed)) << k;
    EXPECT_EQ(cell(k, sums, 3)->foreground().color(), QColor(Qt::darkGreen)) << k;
  }
  EXPECT_EQ(cell(1, child_rows(1) - 1, 2)->text(), QStringLiteral("-22.500"));
  EXPECT_EQ(cell(1, child_rows(1) - 1, 4)->text(), QStringLiteral("38.971"));
  // Back to 0: the node balances again, and the sums say so in green.
  window->sb_alfa_mh->setValue(0.0);
  for (int k = 0; k < 3; ++k)
    for (int c = 2; c <= 4; ++c) {
      EXPECT_NEAR(value(k, child_rows(k) - 1, c), 0.0, 5e-4) << k;
      EXPECT_EQ(cell(k, child_rows(k) - 1, c)->foreground().color(), QColor(Qt::darkGreen)) << k;
    }
  // An edit that unbalances a combination turns its sums red at once.
  cell(0, 0, 2)->setText(QStringLiteral("31"));
  EXPECT_EQ(cell(0, child_rows(0) - 1, 2)->text(), QStringLiteral("1.000"));
  EXPECT_EQ(cell(0, child_rows(0) - 1, 2)->foreground().color(), QColor(Qt::darkRed));
}

// The table shows the k_mod that the calculation takes: for a new
// combination, and after a change of a member's material, grade or service
// class.
TEST_F(LoadsInPlace, KmodIsTheOneTheCalculationTakes) {
  open_connection();
  window->rb_li_SH->click();
  window->rb_re_MH->click();
  window->pb_last_new->click();
  window->pb_last_new->click();
  class_combo(1)->setCurrentIndex(8);
  cell(1, 0, 5)->setText(QStringLiteral("1.2"));
  const auto shown_is_calculated = [&] {
    window->maske2Last();
    ASSERT_EQ(bramid_2_data.lasten.size(), 2);
    for (int r = 0; r < 2; ++r) {
      const int end = cell(0, r, 1)->data(Qt::UserRole + 1).toInt();
      EXPECT_NEAR(value(0, r, 5), bramid_2_data.lasten[0].staebe[end].k_mod, 5e-4) << r;
    }
  };
  // EN 1995-1-1, Table 3.1, short-term action ("kurz"), solid timber C24 in
  // service class 1 for both members: 0.90.
  EXPECT_EQ(cell(0, 0, 5)->text(), QStringLiteral("0.900"));
  EXPECT_EQ(cell(0, 1, 5)->text(), QStringLiteral("0.900"));
  shown_is_calculated();
  // Side member in service class 3: solid timber, short-term, 0.70.
  window->cob_nkl_sh->setCurrentIndex(2);
  EXPECT_NEAR(value(0, 0, 5), 0.70, 1e-12);
  EXPECT_NEAR(value(0, 1, 5), 0.90, 1e-12);
  shown_is_calculated();
  // Middle member of OSB: OSB/2 (EN 300), service class 1, short-term 0.85;
  // OSB/3 0.90.
  window->rb_holzart_OSB_mh->click();
  window->cb_holzguete_mh->setCurrentIndex(0);
  EXPECT_NEAR(value(0, 1, 5), 0.85, 1e-12);
  shown_is_calculated();
  window->cb_holzguete_mh->setCurrentIndex(1);
  EXPECT_NEAR(value(0, 1, 5), 0.90, 1e-12);
  shown_is_calculated();
  // A free class keeps the k_mod typed.
  EXPECT_DOUBLE_EQ(value(1, 0, 5), 1.2);
  // The file read again shows what was stored.
  window->maske2data();
  ASSERT_EQ(bramid_2_data.write_input_file(scratch.file("kmod.inp").c_str()), 1);
  open(scratch.file("kmod.inp"));
  EXPECT_NEAR(value(0, 0, 5), 0.70, 1e-12);
  EXPECT_NEAR(value(0, 1, 5), 0.90, 1e-12);
  EXPECT_DOUBLE_EQ(value(1, 0, 5), 1.2);
  // Read again, the free class's k_mod can still be typed; the others follow
  // their class.
  EXPECT_TRUE(cell(1, 0, 5)->isEnabled());
  EXPECT_FALSE(cell(0, 0, 5)->isEnabled());
}

}  // namespace

namespace {

class LoadRecords : public Loads {
 protected:
  // The records of the table read from every cell, as the calculation read
  // them before it kept them beside the cells: presence and angles from the
  // members page, name and class of each combination, and per member row the
  // bar's own name and the numbers its cells read as.
  QList<KNOTEN_SCHNITTGROESSEN> read_back() const {
    QList<KNOTEN_SCHNITTGROESSEN> out;
    QStandardItemModel* m = window->model_lasten;
    for (int k = 0; k < m->rowCount(); ++k) {
      KNOTEN_SCHNITTGROESSEN last;
      window->fill_load_members(&last);
      last.name = m->item(k, 0)->text();
      last.kled = load_class(k);
      for (int r = 0; r < child_rows(k) - 1; ++r) {
        const QStandardItem* name = cell(k, r, 1);
        NODE_BAR& bar = last.staebe[name->data(Qt::UserRole + 1).toInt()];
        bar.name = name->data(Qt::UserRole + 2).toString();
        bar.N = cell(k, r, 2)->data(Qt::EditRole).toDouble();
        bar.M = cell(k, r, 3)->data(Qt::EditRole).toDouble();
        bar.V = cell(k, r, 4)->data(Qt::EditRole).toDouble();
        bar.k_mod = cell(k, r, 5)->data(Qt::EditRole).toDouble();
      }
      out.append(last);
    }
    return out;
  }
  std::vector<std::pair<const char*, std::function<void()>>> edit_kinds();
  // The window's save, read by a data object of its own, gives the record
  // that was saved: read whole and without a word, and written again it is
  // the same file.
  void expect_save_reads_back() {
    window->actionDaten_sichern->setEnabled(true);
    platform::clear_recorded();
    window->actionDaten_sichern->trigger();
    EXPECT_FALSE(platform::was_recorded("Message_Box"));
    const std::string saved = scratch.read(std::filesystem::path(inp_path).filename().string());
    auto back = std::make_unique<BRAMID_2_DATA>();
    EXPECT_EQ(back->read_input_file(inp_path), 1);
    EXPECT_FALSE(platform::was_recorded("Message_Box"));
    ASSERT_EQ(back->write_input_file(scratch.file("again.inp").c_str()), 1);
    EXPECT_EQ(scratch.read("again.inp"), saved);
  }
  // What the calculation takes (maske2Last) is what the cells hold: the same
  // numbers to the last bit; k_mod the cell's under the class "frei", else
  // the members' factor, which the cell shows to three decimals.
  void expect_calculation_takes_the_cells() {
    const QList<KNOTEN_SCHNITTGROESSEN> cells = read_back();
    window->maske2Last();
    const QList<KNOTEN_SCHNITTGROESSEN>& taken = bramid_2_data.lasten;
    ASSERT_EQ(taken.size(), cells.size());
    for (int k = 0; k < cells.size(); ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(taken[k].name, cells[k].name);
      EXPECT_EQ(taken[k].kled, cells[k].kled);
      for (int end = 0; end < kStaebe; ++end) {
        SCOPED_TRACE(end);
        const NODE_BAR &a = taken[k].staebe[end], &b = cells[k].staebe[end];
        EXPECT_EQ(a.vorhanden, b.vorhanden);
        EXPECT_EQ(a.winkel, b.winkel);
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.N, b.N);
        EXPECT_EQ(a.M, b.M);
        EXPECT_EQ(a.V, b.V);
        if (cells[k].kled == 8)
          EXPECT_EQ(a.k_mod, b.k_mod);
        else
          EXPECT_NEAR(a.k_mod, b.k_mod, 5e-4);
      }
    }
  }
};

// The kinds of edit of the table, one after the other on the demo (built
// from a file, a new combination, typed forces, names and classes, the
// changes of the members page that touch every combination, plates, the
// automatic resultant, deleting, the modes, another position).
std::vector<std::pair<const char*, std::function<void()>>> LoadRecords::edit_kinds() {
  const std::string demo = std::string(ZQ_TEST_DATA_DIR) + "/../../../../resources/demo/";
  copy_into_scratch(demo + "Demo_01.inp", "demo.inp");
  copy_into_scratch(demo + "Demo_02.inp", "other.inp");
  const auto open_position = [this](const char* name) {
    open(scratch.file(name));
    window->mode_combo->setCurrentIndex(2);
  };
  open_position("demo.inp");
  EXPECT_EQ(window->model_lasten->rowCount(), 3);
  const auto m = [this] { return window->model_lasten; };
  return {
      {"read from the file", [] {}},
      {"new combinations",
       [this] {
         window->pb_last_new->click();
         window->pb_last_new->click();
       }},
      {"forces typed", [this] { cell(3, 0, 2)->setText(QStringLiteral("12.5")); }},
      {"forces from the field's editor (a number)",
       [this, m] {
         m()->setData(cell(3, 1, 3)->index(), 4.25, Qt::EditRole);
         m()->setData(cell(4, 0, 4)->index(), -1.0 / 3.0, Qt::EditRole);
       }},
      {"a text that is no number", [this] { cell(4, 1, 2)->setText(QStringLiteral("x")); }},
      {"a combination renamed", [m] { m()->item(1, 0)->setText(QStringLiteral("Wind")); }},
      {"a class chosen", [this] { class_combo(0)->setCurrentIndex(1); }},
      {"the class \"frei\" with k_mod typed",
       [this] {
         class_combo(2)->setCurrentIndex(8);
         cell(2, 0, 5)->setText(QStringLiteral("1.15"));
       }},
      {"the crossing angle", [this] { window->sb_delta->setValue(30.0); }},
      {"the shear planes", [this] { window->rb_1_schnittig->click(); }},
      {"an end added", [this] { window->rb_lire_MH->click(); }},
      {"a force of the new end", [this] { cell(3, 2, 2)->setText(QStringLiteral("-3")); }},
      {"an end dropped", [this] { window->rb_li_MH->click(); }},
      {"the side member's ends swapped", [this] { window->rb_re_SH->click(); }},
      {"a material", [this] { window->rb_holzart_BSH_EC_sh->click(); }},
      {"a grade", [this] { window->cb_holzguete_sh->setCurrentIndex(2); }},
      {"a service class", [this] { window->cob_nkl_sh->setCurrentIndex(1); }},
      // A plate takes no k_mod: its rows get 0 when a class is chosen.
      {"the side member a steel plate", [this] { window->rb_holzart_stahl_sh->click(); }},
      {"a class chosen beside the steel plate", [this] { class_combo(0)->setCurrentIndex(2); }},
      {"the class \"frei\" beside the steel plate", [this] { class_combo(1)->setCurrentIndex(8); }},
      {"a class chosen again after \"frei\"", [this] { class_combo(1)->setCurrentIndex(4); }},
      {"the middle member an aluminium plate",
       [this] {
         window->rb_holzart_NH_sh->click();
         window->rb_2_schnittig->click();
         window->rb_holzart_aluminium_mh->click();
       }},
      {"a class chosen beside the aluminium plate", [this] { class_combo(0)->setCurrentIndex(0); }},
      // OSB/2 has no k_mod in service class 3: its rows get 0 as well.
      {"a member without a k_mod for its service class",
       [this] {
         window->rb_holzart_OSB_mh->click();
         window->cb_holzguete_mh->setCurrentIndex(0);
         window->cob_nkl_mh->setCurrentIndex(2);
       }},
      {"a class chosen for it", [this] { class_combo(0)->setCurrentIndex(3); }},
      {"the automatic resultant",
       [this] {
         // A force typed into the middle member's row (SH right, MH left):
         // the balance writes over it and offers it back when switched off.
         ASSERT_EQ(cell(0, 1, 1)->data(Qt::UserRole + 1).toInt(), 2);
         cell(0, 1, 2)->setText(QStringLiteral("5.5"));
         window->rb_sum_Last_auto_MH->click();
       }},
      {"a force under the automatic resultant", [this] { cell(0, 0, 2)->setText(QStringLiteral("17")); }},
      {"the angle under the automatic resultant", [this] { window->sb_delta->setValue(45.0); }},
      {"the automatic resultant off, the typed forces given back",
       [this] {
         platform::clear_recorded();
         platform::queue_answer(1);
         window->rb_sum_Last_MH->click();
         EXPECT_TRUE(platform::was_recorded("Der automatische Ausgleich hat die eingegebenen Lasten von"));
       }},
      {"one combination deleted",
       [this, m] {
         const int before = m()->rowCount();
         platform::queue_answer(1);
         window->last_click(cell(1, 1, 0)->index());
         EXPECT_EQ(m()->rowCount(), before - 1);
       }},
      {"a row put in by the model itself",
       [this, m] {
         auto* combination = new QStandardItem(m()->item(0, 0)->text() + QStringLiteral(" Kopie"));
         for (int r = 0; r < child_rows(0); ++r)
           for (int c = 0; c <= 5; ++c)
             if (const QStandardItem* from = cell(0, r, c)) combination->setChild(r, c, from->clone());
         m()->insertRow(1, combination);
       }},
      {"the moments zeroed for a single fastener",
       [this] {
         const int rows = window->sb_zeilen->value(), columns = window->sb_spalten->value();
         window->sb_zeilen->setValue(1);
         window->sb_spalten->setValue(1);
         platform::queue_answer(1);
         window->actionCalculation->trigger();
         window->sb_zeilen->setValue(rows);
         window->sb_spalten->setValue(columns);
       }},
      {"the modes of one fastener and of the table, and back",
       [this] {
         window->mode_combo->setCurrentIndex(0);
         window->mode_combo->setCurrentIndex(1);
         window->mode_combo->setCurrentIndex(2);
       }},
      {"another position opened", [open_position] { open_position("other.inp"); }},
      {"all deleted",
       [this] {
         platform::queue_answer(1);
         window->pb_last_delete_all->click();
       }},
      {"a new one after that", [this] { window->pb_last_new->click(); }},
  };
}

// After each kind of edit the records the calculation takes are those a
// reading of every cell gives.
TEST_F(LoadRecords, AfterEveryKindOfEditTheCalculationTakesWhatTheCellsHold) {
  for (const auto& [what, edit] : edit_kinds()) {
    SCOPED_TRACE(what);
    edit();
    platform::clear_answers();
    expect_calculation_takes_the_cells();
  }
  EXPECT_EQ(window->model_lasten->rowCount(), 1);
}

// Fault mended: a class chosen in the table wrote k_mod 0 into the rows of a
// steel or aluminium plate (and of a member whose material has no k_mod for
// its service class), and the reader refused the file the window had saved:
// "Fehler beim Lesen der Eingabedatei in Zeile 68: k_mod, Stab 4 der
// Lastfallkombination 1 = 0 liegt nicht in 0.1 bis 2". After each kind of
// edit the window's save reads back whole to the same record: written again
// it is the same file.
TEST_F(LoadRecords, AfterEveryKindOfEditTheSavedPositionReadsBackAsSaved) {
  for (const auto& [what, edit] : edit_kinds()) {
    SCOPED_TRACE(what);
    edit();
    platform::clear_answers();
    expect_save_reads_back();
  }
}

// Every material of either member (the plates among them) in every service
// class, after a class is chosen in the table: the saved position reads back
// as saved. (The materials without a k_mod for a service class leave 0 in
// their rows, as a plate does.)
TEST_F(LoadRecords, EveryMemberInEveryServiceClassReadsBackAfterAClassChoice) {
  const std::string demo = std::string(ZQ_TEST_DATA_DIR) + "/../../../../resources/demo/";
  copy_into_scratch(demo + "Demo_01.inp", "demo.inp");
  open(scratch.file("demo.inp"));
  window->mode_combo->setCurrentIndex(2);
  window->rb_2_schnittig->click();
  const char* const kinds[] = {"NH",        "LH",         "BSH_EC",        "BSH_DIN",     "OSB",
                               "sperrholz", "spanplatte", "faserplatte",   "gipskarton",  "fermacell",
                               "kerto_s",   "kerto_q",    "baubuche_gl70", "baubuche_pl", "steico_lvl",
                               "stahl",     "aluminium"};
  for (const char* member : {"sh", "mh"}) {
    QComboBox* service = std::string(member) == "sh" ? window->cob_nkl_sh : window->cob_nkl_mh;
    for (const char* kind : kinds) {
      window->rb_holzart_NH_sh->click();
      window->rb_holzart_NH_mh->click();
      auto* radio = window->findChild<QRadioButton*>(QStringLiteral("rb_holzart_%1_%2").arg(kind, member));
      ASSERT_NE(radio, nullptr) << kind << member;
      radio->click();
      for (int sc = 0; sc < service->count(); ++sc) {
        SCOPED_TRACE(std::string(member) + " " + kind + " NKL " + std::to_string(sc + 1));
        const auto* items = qobject_cast<QStandardItemModel*>(service->model());
        if (items && items->item(sc) && !items->item(sc)->isEnabled()) continue;
        service->setCurrentIndex(sc);
        // A class chosen anew (the same one again changes nothing), and
        // "frei" or "ständig".
        QComboBox* first = class_combo(0);
        first->setCurrentIndex(first->currentIndex() == 2 ? 3 : 2);
        QComboBox* second = class_combo(1);
        second->setCurrentIndex(second->currentIndex() == 8 ? 0 : 8);
        expect_save_reads_back();
      }
    }
  }
}

}  // namespace
