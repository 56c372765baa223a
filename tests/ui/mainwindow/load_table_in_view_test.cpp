// The page of loads and checks with the window maximised under a window
// manager that frames it (openbox on an X server of its own, see
// rerun_under_window_manager) on the two laptop screens, 1366 x 768 and
// 1280 x 800: the load table's buttons "neue Schnittgrößenkombination" and
// "Alle Lasten löschen" lie whole in view without scrolling, and a check of
// the connection shows its results without moving the load table. The whole
// page scrolled as one: at 1366 x 768 the new-combination button lay below
// the screen's edge, at 1280 x 800 "Alle Lasten löschen" was cut, and every
// check scrolled the page down to the results, the table's head and first
// combination out of view.
#include <gtest/gtest.h>

#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTreeView>
#include <QWindow>

#include <string>

#include "test_support.h"
#include "window_fixture.h"

namespace {

using mainwindow_test::DemoWindowIniTest;

class LoadTableInView : public DemoWindowIniTest {
 protected:
  static void run_under_window_manager(int width, int height) {
    std::string output;
    const zqtest::ManagedRun run = zqtest::rerun_under_window_manager(width, height, &output);
    if (run == zqtest::ManagedRun::kNotStarted) GTEST_SKIP() << output;
    EXPECT_TRUE(run == zqtest::ManagedRun::kPassed) << output;
  }

  // The widget whole on the screen as the user sees it: inside the window's
  // client, not cut by what holds it, and inside the screen's available area.
  static std::string cut(const QWidget* window, const QWidget* widget) {
    const QRect in_window(widget->mapTo(window, QPoint(0, 0)), widget->size());
    const QRect on_screen(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    std::string fault;
    if (!widget->isVisible()) fault += " not shown;";
    if (!window->rect().contains(in_window)) fault += " outside the window;";
    if (widget->visibleRegion().boundingRect() != widget->rect()) fault += " cut by what holds it;";
    if (!window->screen()->availableGeometry().contains(on_screen)) fault += " outside the screen;";
    return fault.empty() ? fault : widget->objectName().toStdString() + ":" + fault;
  }

  void check_maximised_page() {
    MainWindowBramid_2* w = show_demo();
    ASSERT_EQ(w->mode_combo->currentIndex(), 2);
    w->showMaximized();
    const QRect area = w->screen()->availableGeometry();
    // Maximised and framed: the frame fills the available area.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          return w->isMaximized() && w->windowHandle()->frameGeometry().size() == area.size() &&
                 w->windowHandle()->frameMargins().top() >= 10;
        },
        5000))
        << w->windowHandle()->frameGeometry().width() << " x " << w->windowHandle()->frameGeometry().height();
    settle();
    EXPECT_EQ(zqtest::frame_fault(w), "");
    w->tabWidget->setCurrentWidget(w->tab_schnittgroessen);
    settle();
    for (const QWidget* button : {static_cast<QWidget*>(w->pb_last_new), static_cast<QWidget*>(w->pb_last_delete_all)})
      EXPECT_EQ(cut(w, button), "");
    EXPECT_EQ(cut(w, w->tv_lasten), "");

    // A check of the connection: its results come into view in their column,
    // the table stays where it stood, scrolled as it was, its buttons in view.
    const QPoint table_at = w->tv_lasten->mapToGlobal(QPoint(0, 0));
    const QSize table_size = w->tv_lasten->size();
    const int table_scrolled = w->tv_lasten->verticalScrollBar()->value();
    ASSERT_TRUE(w->actionCalculation->isEnabled());
    w->actionCalculation->trigger();
    settle();
    ASSERT_FALSE(w->result_bars[0]->isHidden());
    EXPECT_EQ(w->tv_lasten->mapToGlobal(QPoint(0, 0)), table_at);
    EXPECT_EQ(w->tv_lasten->size(), table_size);
    EXPECT_EQ(w->tv_lasten->verticalScrollBar()->value(), table_scrolled);
    for (const QWidget* button : {static_cast<QWidget*>(w->pb_last_new), static_cast<QWidget*>(w->pb_last_delete_all)})
      EXPECT_EQ(cut(w, button), "");
    const int rows = bramid_2_data.check_results.size();
    ASSERT_GT(rows, 0);
    for (int i = 0; i < rows; ++i) EXPECT_EQ(cut(w, w->result_bars[i]), "") << i;
  }
};

TEST_F(LoadTableInView, TheLoadTableStaysWholeAndInViewOnA1366x768Screen) {
  if (!zqtest::under_window_manager()) return run_under_window_manager(1366, 768);
  check_maximised_page();
}

TEST_F(LoadTableInView, TheLoadTableStaysWholeAndInViewOnA1280x800Screen) {
  if (!zqtest::under_window_manager()) return run_under_window_manager(1280, 800);
  check_maximised_page();
}

}  // namespace
