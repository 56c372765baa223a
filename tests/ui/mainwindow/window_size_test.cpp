// The main window keeps its size unless the engineer changes it: opening the
// fastener dialog, the connection mode, another fastener (on the fastener
// page and in the dialog), texts that grow beside the arrangement and a
// dialog opened again leave the window as it was, and the controls that
// stand above a message of the arrangement page stay where they are.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QPushButton>

#include <string>

#include "dialog_vm.h"
#include "window_fixture.h"

namespace {

using mainwindow_test::DemoWindowTest;

class WindowSize : public DemoWindowTest {
 protected:
  // The window's size after an input, with the events it caused run.
  template <class Input>
  void expect_same_size(const std::string& what, Input input) {
    const QSize before = window->size();
    // Where the watched controls stand in the window (a control of a hidden
    // page counts where the page shows it).
    const auto places = [this] {
      QList<QPoint> p;
      for (const QWidget* c : watched) p << c->mapTo(window.get(), QPoint(0, 0));
      return p;
    };
    const QList<QPoint> at = places();
    input();
    settle();
    EXPECT_EQ(window->size(), before) << what;
    const QList<QPoint> now = places();
    for (int i = 0; i < watched.size(); ++i)
      EXPECT_EQ(now[i], at[i]) << what << ": " << watched[i]->objectName().toStdString();
  }
  // Controls that must not move from under the mouse: the spacings' "min"
  // boxes of the arrangement page and the calculate button of the tool bar.
  QList<const QWidget*> watched;
  // A fastener entry of the dialog's tree made current, as a click does.
  static void choose_in_dialog(Dialog_vm* d, int type) {
    QTreeWidgetItemIterator it(d->tree_vm);
    for (; *it; ++it)
      if ((*it)->parent() && (*it)->data(0, Qt::UserRole).toInt() == type) d->tree_vm->setCurrentItem(*it);
  }
};

TEST_F(WindowSize, TheWindowKeepsItsSizeThroughTheInputs) {
  MainWindowBramid_2* w = show_demo();
  Dialog_vm* d = w->vm_dialog;
  watched = {w->toolBar->widgetForAction(w->actionCalculation)};
  expect_same_size("connection mode", [&] { w->mode_combo->setCurrentIndex(2); });
  expect_same_size("arrangement page", [&] { w->tabWidget->setCurrentWidget(w->tab_anordnung); });
  watched << w->cb_dx_min << w->cb_dy_min;
  expect_same_size("grid dialog opened", [&] { w->pb_vm_raster->click(); });
  for (int type : {0, 11, 30, 28, 33, 29})
    expect_same_size("type " + std::to_string(type) + " in the dialog", [&] { choose_in_dialog(d, type); });
  expect_same_size("dialog cancelled", [&] { d->buttonBox->button(QDialogButtonBox::Cancel)->click(); });
  expect_same_size("two circles", [&] { w->rb_anordnung_2kreis->click(); });
  expect_same_size("circle 2 dialog opened", [&] { w->pb_vm_kreis2->click(); });
  expect_same_size("a nail for circle 2", [&] { choose_in_dialog(d, 0); });
  expect_same_size("dialog taken", [&] { d->buttonBox->button(QDialogButtonBox::Ok)->click(); });
  expect_same_size("circle 2 reopened", [&] { w->pb_vm_kreis2->click(); });
  expect_same_size("dialog closed", [&] { d->buttonBox->button(QDialogButtonBox::Cancel)->click(); });
  expect_same_size("resistance mode", [&] { w->mode_combo->setCurrentIndex(0); });
  expect_same_size("fastener page", [&] { w->tabWidget->setCurrentWidget(w->tab_verbindungsmittel); });
  for (int type : {0, 16, 1, 5, 11, 15, 43, 44, 29, 30, 25, 26, 27, 28})
    expect_same_size("type " + std::to_string(type) + " on the page", [&] { choose_type(type); });
}

}  // namespace
