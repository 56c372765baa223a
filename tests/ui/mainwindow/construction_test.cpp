// The main window as the constructor leaves it: a new position without an
// input file, the lists and tables it adds to the form, and the geometry at
// start.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QStandardItemModel>
#include <QToolBar>

#include "mainwindow_rules.h"
#include "table_delegates.h"
#include "window_fixture.h"

namespace {

using mainwindow_test::WindowTest;

class Construction : public WindowTest {};

TEST_F(Construction, ANewPositionOpensWithTheDefaultsUnsaved) {
  open();
  MainWindowBramid_2* w = window.get();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("ZQ-DORV, Position 7: Zugstab"));
  // The defaults of the input record on the members page.
  EXPECT_TRUE(w->rb_1_schnittig->isChecked());
  EXPECT_TRUE(w->rb_kled_mittel->isChecked());
  EXPECT_TRUE(w->rb_holzart_NH_sh->isChecked());
  EXPECT_EQ(w->cb_holzguete_sh->currentText(), QStringLiteral("C24 (S10)"));
  EXPECT_DOUBLE_EQ(w->sb_t_sh->value(), 30.0);
  EXPECT_DOUBLE_EQ(w->sb_t_mh->value(), 60.0);
  EXPECT_EQ(w->tree_vm->currentItem()->text(0), QStringLiteral("Bolzen"));
  EXPECT_EQ(w->mode_combo->currentIndex(), 0);
  // Sixteen result rows, hidden, with an empty bar and "0 %".
  for (int r = 0; r < MainWindowBramid_2::result_row_count; ++r) {
    SCOPED_TRACE(r);
    EXPECT_TRUE(w->result_bars[r]->isHidden());
    EXPECT_TRUE(w->result_name_labels[r]->isHidden());
    EXPECT_TRUE(w->result_value_labels[r]->isHidden());
    EXPECT_EQ(w->result_value_labels[r]->text(), QStringLiteral("0 %"));
    EXPECT_EQ(w->result_bars[r]->value(), 0);
    EXPECT_EQ(w->result_bars[r]->maximum(), 120);
    EXPECT_EQ(w->result_bars[r]->styleSheet(), w->bar_style_ok);
  }
  EXPECT_EQ(w->result_bars[16], nullptr);
  // Not saved yet, so closing asks.
  EXPECT_TRUE(w->actionDaten_sichern->isEnabled());
}

TEST_F(Construction, ListsTheWindowAdds) {
  open();
  MainWindowBramid_2* w = window.get();
  ASSERT_EQ(w->cob_vm_guete->count(), 10);
  EXPECT_EQ(w->cob_vm_guete->itemText(9), QStringLiteral("fuk frei"));
  EXPECT_EQ(w->cob_vm_guete->itemData(9).toInt(), -99);
  EXPECT_EQ(w->cob_vm_guete->itemText(7), QStringLiteral("S275 (1052)"));
  ASSERT_EQ(w->cob_sd_guete->count(), 3);
  EXPECT_EQ(w->cob_sd_guete->itemData(0).toInt(), 29);
  QComboBox* bolts = w->vm_duebel->ui.cob_bolzen;
  ASSERT_EQ(bolts->count(), 7);
  EXPECT_EQ(bolts->itemText(0), QStringLiteral("6.00 mm"));
  EXPECT_EQ(bolts->itemText(6), QStringLiteral("24.00 mm"));
  EXPECT_EQ(w->vm_ben_assy->ui.cob_ben_kopf->count(), 11);
  EXPECT_EQ(w->vm_ben_spax->ui.cob_ben_spitze->count(), 3);
  ASSERT_EQ(w->cob_nkl_mh->count(), 3);
  EXPECT_EQ(w->cob_nkl_mh->itemData(2).toInt(), 3);
  EXPECT_EQ(w->kled_names.size(), 9);
  EXPECT_EQ(w->kled_names.value(8), QStringLiteral("frei"));
  // The fastener tree: four groups, the one wood-screw item with code 5.
  ASSERT_EQ(w->tree_vm->topLevelItemCount(), 4);
  EXPECT_EQ(w->tree_vm->topLevelItem(1)->child(0)->text(0), QStringLiteral("Holzschraube"));
  EXPECT_EQ(w->tree_vm->topLevelItem(1)->child(0)->data(0, Qt::UserRole).toInt(), 5);
  EXPECT_FALSE(w->tree_vm->topLevelItem(0)->flags() & Qt::ItemIsSelectable);
  // The option texts carry the long design messages, 40 characters a line.
  EXPECT_TRUE(w->cb_douglasie->text().startsWith(QStringLiteral("Douglasie\n")));
  for (const QString& line : w->cb_mindestdicke_t->text().split(QLatin1Char('\n')))
    EXPECT_LE(line.size(), 40) << line.toStdString();
}

TEST_F(Construction, TablesAndTheirDelegates) {
  open();
  MainWindowBramid_2* w = window.get();
  auto* d = qobject_cast<SpinBoxDelegate*>(w->tv_tabs_spaltenwerte->itemDelegateForColumn(0));
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d, w->delegate_tabs_d);
  EXPECT_EQ(w->model_tabs->columnCount(), 3);
  EXPECT_EQ(w->model_tabs->headerData(0, Qt::Horizontal).toString(), QStringLiteral("d [mm]"));
  EXPECT_EQ(w->model_lasten->columnCount(), 6);
  EXPECT_EQ(w->model_lasten->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Lastkombination\nKLED"));
  EXPECT_EQ(w->tv_lasten->itemDelegateForColumn(2), w->delegate_last_nd);
  EXPECT_EQ(w->tv_lasten->itemDelegateForColumn(3), w->delegate_last_md);
  EXPECT_EQ(w->tv_lasten->itemDelegateForColumn(4), w->delegate_last_vd);
  EXPECT_EQ(w->delegate_last_kmod->decimals(), 3);
  EXPECT_EQ(w->delegate_last_nd->decimals(), 3);  // the data object's table decimals
  EXPECT_EQ(w->tv_lasten->header()->sectionResizeMode(2), QHeaderView::Stretch);
}

TEST_F(Construction, ToolBarCaptionStandsLeftOfTheModeSelector) {
  open();
  window->resize(1600, 900);
  window->show();
  QCoreApplication::processEvents();
  EXPECT_LT(window->mode_label->mapToGlobal(QPoint()).x(), window->mode_combo->mapToGlobal(QPoint()).x());
  EXPECT_EQ(window->mode_label->text(), QStringLiteral("Berechnungsmodus   "));
  EXPECT_EQ(window->mode_combo->itemData(2).toInt(), 2);
  window->hide();
}

// The window's dialogs are windows of their own: they go with it, so that a
// program that builds many windows (these tests, the window benchmark) does
// not grow with each.
TEST_F(Construction, ADestroyedWindowLeavesNoWidgetBehind) {
  const auto settle = [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); };
  open();
  window.reset();
  settle();
  const int windows = QApplication::topLevelWidgets().size();
  const int widgets = QApplication::allWidgets().size();
  open();
  // Every combo box of the window and its dialogs with its pop-up built.
  for (QWidget* w : QApplication::allWidgets())
    if (auto* box = qobject_cast<QComboBox*>(w)) box->view();
  EXPECT_GT(QApplication::topLevelWidgets().size(), windows);
  window.reset();
  settle();
  EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);
  EXPECT_EQ(QApplication::allWidgets().size(), widgets);
}

TEST(StartGeometry, APartlyHiddenWindowIsCentredAtNinetyPercent) {
  // 1920 x 1040 available: 0.9 -> 1728 x 936; left 960 - 864 = 96, top
  // 520 - 468 = 52.
  EXPECT_EQ(start_geometry(QRect(-8, 10, 800, 600), QRect(0, 0, 1920, 1040)), QRect(96, 52, 1728, 936));
  EXPECT_EQ(start_geometry(QRect(20, -1, 800, 600), QRect(0, 0, 1920, 1040)), QRect(96, 52, 1728, 936));
  // An edge at 0 or beyond stays.
  EXPECT_EQ(start_geometry(QRect(0, 0, 800, 600), QRect(0, 0, 1920, 1040)), QRect(0, 0, 800, 600));
  // Available area off the origin (a task bar at the left): centred in it.
  EXPECT_EQ(start_geometry(QRect(-8, 0, 800, 600), QRect(100, 0, 1000, 800)), QRect(150, 40, 900, 720));
}

}  // namespace
