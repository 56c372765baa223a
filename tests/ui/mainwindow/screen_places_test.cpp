// Every window and dialog opens inside the available area of a screen of
// 1280 x 800 (the case runs again on such a screen, see rerun_on_screen): the
// main window new, with a saved geometry that fits (kept as saved) and with
// one that does not (the 1200 x 996 of a larger screen), every dialog over
// the main window, the annex dialog too (it opened in the screen's corner);
// the members' thickness and width fields and, in the resistance mode, the
// result box lie whole inside the window without maximising it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>

#include <string>

#include "dialog_vm.h"
#include "dlg_an_vorlagen.h"
#include "exit_dialog.h"
#include "nad_select_dialog.h"
#include "options_dialog.h"
#include "options_dialog_an.h"
#include "test_support.h"
#include "vm_subforms.h"
#include "window_fixture.h"
#include "window_place.h"

namespace {

using mainwindow_test::DemoWindowIniTest;

class ScreenPlaces : public DemoWindowIniTest {
 protected:
  static QRect area() { return QGuiApplication::primaryScreen()->availableGeometry(); }
  // The window with the frame a window manager draws around it (this screen
  // has none: the frame the rule allows for around the client).
  static QRect framed(const QWidget* w) { return platform::window_frame_geometry(w); }
  // A widget lies whole inside the window and is not cut by what holds it.
  static void expect_whole_in_window(const QWidget* window, const QWidget* widget) {
    const QRect in_window(widget->mapTo(window, QPoint(0, 0)), widget->size());
    EXPECT_TRUE(window->rect().contains(in_window)) << widget->objectName().toStdString();
    EXPECT_EQ(widget->visibleRegion().boundingRect(), widget->rect()) << widget->objectName().toStdString();
  }
};

TEST_F(ScreenPlaces, EveryWindowAndDialogOpensInsideA1280x800Screen) {
  if (!zqtest::on_screen(1280, 800)) {
    std::string output;
    EXPECT_TRUE(zqtest::rerun_on_screen(1280, 800, &output)) << output;
    return;
  }
  // A new position: in the middle of the area, with the members' fields.
  MainWindowBramid_2* w = show_demo();
  EXPECT_TRUE(area().contains(framed(w)))
      << framed(w).x() << " " << framed(w).y() << " " << w->width() << " x " << w->height();
  EXPECT_NEAR(framed(w).center().x(), area().center().x(), 1);
  w->tabWidget->setCurrentWidget(w->tab_hoelzer);
  settle();
  for (const QWidget* field : std::initializer_list<const QWidget*>{w->sb_t_sh, w->sb_b_sh, w->sb_t_mh, w->sb_b_mh})
    expect_whole_in_window(w, field);

  // Every dialog, the first time over the main window.
  const auto expect_over_window = [&](QWidget* dialog) {
    settle();
    ASSERT_TRUE(dialog->isVisible()) << dialog->objectName().toStdString();
    EXPECT_TRUE(area().contains(framed(dialog))) << dialog->windowTitle().toStdString();
    EXPECT_NEAR(framed(dialog).center().x(), w->frameGeometry().center().x(), 1) << dialog->windowTitle().toStdString();
    dialog->hide();
  };
  w->actionNationalerAnhang->trigger();
  NA_SelectDialog* annex = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* d = qobject_cast<NA_SelectDialog*>(top)) annex = d;
  ASSERT_NE(annex, nullptr);
  expect_over_window(annex);
  w->options_dialog_an->show_options();
  expect_over_window(w->options_dialog_an);
  w->vorlagen_dialog->show_dialog();
  expect_over_window(w->vorlagen_dialog);
  w->actionEnde->trigger();
  expect_over_window(w->exit_dialog);
  w->pb_vm_raster->click();
  settle();
  EXPECT_TRUE(area().contains(framed(w->vm_dialog)));
  w->vm_dialog->buttonBox->button(QDialogButtonBox::Cancel)->click();

  // The resistance mode: its result box whole after a calculation.
  w->mode_combo->setCurrentIndex(0);
  w->tabWidget->setCurrentWidget(w->tab_hoelzer);
  w->actionCalculation->trigger();
  settle();
  EXPECT_TRUE(area().contains(framed(w)));
  ASSERT_TRUE(w->vm_erg_widerstand_2->isVisible());
  expect_whole_in_window(w, w->vm_erg_widerstand_2);
  w->options_dialog->show_options();
  expect_over_window(w->options_dialog);

  // A saved geometry that fits (its frame too): the window opens as it was
  // saved.
  w->mode_combo->setCurrentIndex(2);
  settle();
  w->setGeometry(60, 50, 1100, 700);
  settle();
  const QRect saved = w->geometry();
  ASSERT_TRUE(area().contains(framed(w)));
  w->saveSettings();
  w = show_demo();
  EXPECT_EQ(w->geometry(), saved);

  // One of a larger screen (1200 x 996 at the top left): its width kept, its
  // height bounded to the area, inside it. (The width is above the window's
  // smallest: the circle rows of the arrangement page show radii and start
  // angles with the six decimals the input file keeps, which took the
  // smallest width past the 1120 this case had.)
  w->setGeometry(0, 0, 1200, 996);
  settle();
  w->saveSettings();
  w = show_demo();
  EXPECT_TRUE(area().contains(framed(w))) << w->height();
  EXPECT_EQ(w->width(), 1200);
  EXPECT_EQ(framed(w).height(), area().height());
}

// After a check of the connection on a screen of 1280 x 800, its page of
// loads and checks shows the result bars: calculated on another page and the
// page opened then, calculated on the page scrolled to its top, and with the
// window maximised. The box of results lay below the page's lower edge (the
// page scrolls), maximised too, and nothing said it was there.
TEST_F(ScreenPlaces, TheConnectionsResultsShowOnTheirPageAfterACheck) {
  if (!zqtest::on_screen(1280, 800)) {
    std::string output;
    EXPECT_TRUE(zqtest::rerun_on_screen(1280, 800, &output)) << output;
    return;
  }
  MainWindowBramid_2* w = show_demo();
  ASSERT_EQ(w->mode_combo->currentIndex(), 2);
  QScrollBar* scroll = w->checks_area->verticalScrollBar();
  const auto expect_bars_in_view = [&](const char* when) {
    settle();
    int shown = 0;
    const QWidget* view = w->checks_area->viewport();
    for (const QProgressBar* bar : w->result_bars) {
      if (!bar || bar->isHidden()) continue;
      ++shown;
      EXPECT_TRUE(view->rect().contains(QRect(bar->mapTo(view, QPoint(0, 0)), bar->size()))) << when;
    }
    EXPECT_GE(shown, 4) << when;
  };
  const auto check_again = [&] {
    // An input changed and back: the results are out of date, the check
    // runs again.
    w->cb_mit_kh->toggle();
    w->cb_mit_kh->toggle();
    ASSERT_TRUE(w->actionCalculation->isEnabled());
    w->actionCalculation->trigger();
  };
  w->tabWidget->setCurrentWidget(w->tab_hoelzer);
  w->actionCalculation->trigger();
  settle();
  w->tabWidget->setCurrentWidget(w->tab_schnittgroessen);
  expect_bars_in_view("the page opened after the check");
  ASSERT_GT(scroll->maximum(), 0) << "this page fits this screen: the case tells nothing";
  scroll->setValue(0);
  check_again();
  expect_bars_in_view("checked on the page scrolled to its top");
  w->showMaximized();
  settle();
  scroll->setValue(0);
  check_again();
  expect_bars_in_view("maximised");
  // Scrolled back by the user, the page stays where the user left it until
  // the next check.
  scroll->setValue(0);
  w->tabWidget->setCurrentWidget(w->tab_hoelzer);
  w->tabWidget->setCurrentWidget(w->tab_schnittgroessen);
  settle();
  EXPECT_EQ(scroll->value(), 0);
}

}  // namespace
