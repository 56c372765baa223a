// The viewer under a window manager that frames it (openbox on an X server of
// its own, see rerun_under_window_manager) on a screen of 1280 x 800 and of
// 1366 x 768: its frame lies inside the screen's available area, and its user
// closes it with Esc, with Ctrl+W and with "Schließen" in its tool bar. It
// opened with its client at the top of the screen and its title bar and close
// button above the screen, and no key or entry of its own closed it.
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <string>

#include "build_paths.h"
#include "oliview_window.h"
#include "sample_lists.h"
#include "test_support.h"

namespace {

void run_under_window_manager(int width, int height) {
  std::string output;
  const zqtest::ManagedRun run = zqtest::rerun_under_window_manager(width, height, &output);
  if (run == zqtest::ManagedRun::kNotStarted) GTEST_SKIP() << output;
  EXPECT_TRUE(run == zqtest::ManagedRun::kPassed) << output;
}

void check_viewer_frame_and_close() {
  zqtest::ScratchDir dir;
  sample::write_connection_list(dir.file("list.oli"));
  oliview::ViewerWindow w;
  w.show_file(QString::fromStdString(dir.file("list.oli")), QString::fromUtf8(ZQ_OLIVIEW_PICTURES),
              QStringLiteral("Pos 1"));
  QAction* close = nullptr;
  for (QAction* a : w.findChildren<QAction*>())
    if (a->text() == QStringLiteral("Schließen")) close = a;
  ASSERT_NE(close, nullptr);
  const char* const ways[] = {"Esc", "Ctrl+W", "tool bar"};
  for (int way = 0; way < 3; ++way) {
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w)) << ways[way];
    EXPECT_EQ(zqtest::frame_fault(&w), "") << ways[way];
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w)) << ways[way];
    if (way == 0) QTest::keyClick(&w, Qt::Key_Escape);
    if (way == 1) QTest::keyClick(&w, Qt::Key_W, Qt::ControlModifier);
    if (way == 2) {
      // The entry stands on the screen, where a mouse reaches it.
      QWidget* button = w.findChild<QToolBar*>()->widgetForAction(close);
      ASSERT_NE(button, nullptr);
      ASSERT_TRUE(button->isVisible());
      EXPECT_TRUE(w.screen()->availableGeometry().contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())));
      QTest::mouseClick(button, Qt::LeftButton);
    }
    EXPECT_TRUE(QTest::qWaitFor([&w] { return !w.isVisible(); }, 2000)) << ways[way] << " did not close the viewer";
  }
}

TEST(ViewerFrames, OpensFramedInsideA1280x800ScreenAndItsUserClosesIt) {
  if (!zqtest::under_window_manager()) return run_under_window_manager(1280, 800);
  check_viewer_frame_and_close();
}

TEST(ViewerFrames, OpensFramedInsideA1366x768ScreenAndItsUserClosesIt) {
  if (!zqtest::under_window_manager()) return run_under_window_manager(1366, 768);
  check_viewer_frame_and_close();
}

}  // namespace
