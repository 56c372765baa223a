// Under a window manager that frames every window (openbox on an X server of
// its own, see rerun_under_window_manager) on a screen of 1280 x 800 and of
// 1366 x 768: the frame of the main window, of every dialog and of the
// message boxes lies inside the screen's available area, title bar and close
// button included, and a saved window opens again where it was. The windows
// were placed by their client area: under openbox the first fastener dialog
// and the template dialog opened with their title bars above the screen, and
// a saved main window came back lower by its title bar at every start.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <string>

#include "dialog_vm.h"
#include "dlg_an_vorlagen.h"
#include "exit_dialog.h"
#include "message_box.h"
#include "nad_select_dialog.h"
#include "options_dialog.h"
#include "options_dialog_an.h"
#include "platform.h"
#include "qimsg.h"
#include "test_support.h"
#include "window_fixture.h"

namespace {

using mainwindow_test::DemoWindowIniTest;

class WindowFrames : public DemoWindowIniTest {
 protected:
  // This case again on a screen of the size under the window manager; skipped
  // when no X server or window manager can be started.
  static void run_under_window_manager(int width, int height) {
    std::string output;
    const zqtest::ManagedRun run = zqtest::rerun_under_window_manager(width, height, &output);
    if (run == zqtest::ManagedRun::kNotStarted) GTEST_SKIP() << output;
    EXPECT_TRUE(run == zqtest::ManagedRun::kPassed) << output;
  }

  static QRect area() { return QGuiApplication::primaryScreen()->availableGeometry(); }

  // The window as the window manager shows it (frame_fault).
  static void expect_framed_inside(const QWidget* w, const std::string& what) {
    EXPECT_EQ(zqtest::frame_fault(w), "") << what;
  }

  // A message box as the user sees it (the interactive back-end): run by
  // `run`, looked at once it is shown, closed.
  static void expect_box_framed_inside(const std::function<void()>& run, const std::string& what) {
    platform::set_backend(platform::Backend::Interactive);
    std::string fault = "never shown";
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      poll.stop();
      fault = zqtest::frame_fault(box);
      box->done(0);
    });
    poll.start();
    run();
    poll.stop();
    platform::set_backend(platform::Backend::Recording);
    EXPECT_EQ(fault, "") << what;
  }

  // Where the window manager shows the window's frame.
  static QRect frame_of(const QWidget* w) { return w->windowHandle()->frameGeometry(); }

  void check_every_frame() {
    // A new position: the main window and every dialog the user opens.
    MainWindowBramid_2* w = show_demo();
    expect_framed_inside(w, "main window");
    w->actionNationalerAnhang->trigger();
    NA_SelectDialog* annex = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<NA_SelectDialog*>(top)) annex = d;
    ASSERT_NE(annex, nullptr);
    expect_framed_inside(annex, "annex dialog");
    annex->hide();
    w->options_dialog_an->show_options();
    expect_framed_inside(w->options_dialog_an, "options of the connection");
    w->options_dialog_an->hide();
    // The template dialog twice: a dialog shown again stays inside too.
    for (const char* what : {"template dialog", "template dialog again"}) {
      w->vorlagen_dialog->show_dialog();
      expect_framed_inside(w->vorlagen_dialog, what);
      w->vorlagen_dialog->hide();
    }
    // The fastener dialog grows to its options once it has calculated.
    w->pb_vm_raster->click();
    expect_framed_inside(w->vm_dialog, "fastener dialog");
    w->vm_dialog->buttonBox->button(QDialogButtonBox::Cancel)->click();
    w->actionEnde->trigger();
    expect_framed_inside(w->exit_dialog, "exit dialog");
    w->exit_dialog->hide();
    w->mode_combo->setCurrentIndex(0);
    settle();
    w->options_dialog->show_options();
    expect_framed_inside(w->options_dialog, "options of one fastener");
    w->options_dialog->hide();
    expect_box_framed_inside(
        [] {
          QIMsg box;
          box.add_text("Achtung! nur ein Verbindungsmittel vorhanden!");
          box.set_type(3);
          box.ask();
        },
        "question box");
    expect_box_framed_inside(
        [] { platform::message_box(platform::BoxIcon::Information, QStringLiteral("Fehler"), QStringLiteral("Text")); },
        "message box");

    // Saved where the user left it: opened again at the same place, its
    // frame and all (the window did not move down by its title bar).
    w->mode_combo->setCurrentIndex(2);
    settle();
    w->setGeometry(area().left() + 60, area().top() + 50, 1000, 600);
    ASSERT_TRUE(QTest::qWaitFor([w] { return w->geometry().topLeft() == area().topLeft() + QPoint(60, 50); }, 2000));
    expect_framed_inside(w, "main window moved");
    const QRect frame = frame_of(w);
    w->saveSettings();
    w = show_demo();
    expect_framed_inside(w, "main window saved and opened again");
    EXPECT_EQ(frame_of(w), frame);

    // Saved with its client in the screen's corner (its frame beyond the
    // screen, as a window of a manager without frames leaves it) and taller
    // than this screen: opened with its frame inside.
    w->setGeometry(area().left(), area().top(), 1120, 996);
    settle();
    w->saveSettings();
    w = show_demo();
    expect_framed_inside(w, "main window saved in the corner and too tall");
  }
};

TEST_F(WindowFrames, EveryWindowOpensFramedInsideA1280x800Screen) {
  if (!zqtest::under_window_manager()) return run_under_window_manager(1280, 800);
  check_every_frame();
}

TEST_F(WindowFrames, EveryWindowOpensFramedInsideA1366x768Screen) {
  if (!zqtest::under_window_manager()) return run_under_window_manager(1366, 768);
  check_every_frame();
}

}  // namespace
