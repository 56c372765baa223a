// The exit dialog with the program's event loop: its keys, the exit code with
// and without saving, and a save that fails.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <functional>

#include "dialog_fixture.h"
#include "exit_dialog.h"
#include "startup_values.h"
#include "test_support.h"

namespace {

using mainwindow_test::DialogTest;

class ExitTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    std::memcpy(old_inp_path_, inp_path, sizeof old_inp_path_);
    set_inp_path(dir_.file("B1_01.inp"));
    // The exit action as the main window wires it.
    QObject::connect(host.actionEnde, &QAction::triggered, &host, &HostWindow::saveSettings);
    QObject::connect(host.actionEnde, &QAction::triggered, &host, &HostWindow::maske2data);
    QObject::connect(host.actionEnde, SIGNAL(triggered()), &dialog_, SLOT(show()));
    dialog_.setWindowFlags(Qt::Window);
    // The main window stays open behind the dialog, so that hiding the
    // dialog does not close the last window.
    host.show();
  }
  void TearDown() override {
    std::memcpy(inp_path, old_inp_path_, sizeof old_inp_path_);
    DialogTest::TearDown();
  }

  static void set_inp_path(const std::string& path) { std::snprintf(inp_path, sizeof inp_path, "%s", path.c_str()); }

  // Triggers the exit action and runs the program's event loop, in which the
  // key is pressed in the dialog; the code with which the loop ended, 7 when
  // the dialog's button did not end it, -1 when no button was clicked.
  int exit_with_key(Qt::Key key) {
    host.actionEnde->trigger();
    EXPECT_TRUE(dialog_.isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog_));
    QTimer press, stop, give_up;
    press.setSingleShot(true);
    stop.setSingleShot(true);
    give_up.setSingleShot(true);
    QObject::connect(&press, &QTimer::timeout, [&] { QTest::keyClick(dialog_.windowHandle(), key, Qt::AltModifier); });
    // A button that ends the loop has ended it before this slot runs (it is
    // connected last); the loop then returns before the stop timer is due.
    for (QPushButton* b : {dialog_.butAbbruch, dialog_.butExitNoSave, dialog_.butExitSave})
      QObject::connect(b, &QPushButton::clicked, &stop, [&] { stop.start(0); });
    QObject::connect(&stop, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    QObject::connect(&give_up, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    press.start(0);
    give_up.start(10000);
    return QCoreApplication::exec();
  }

  zqtest::ScratchDir dir_;
  char old_inp_path_[kPathSize];
  ExitDialog dialog_;
};

TEST_F(ExitTest, FormOfTheDialog) {
  EXPECT_EQ(dialog_.windowTitle(), QStringLiteral("Beenden"));
  EXPECT_EQ(dialog_.windowModality(), Qt::ApplicationModal);
  EXPECT_EQ(QKeySequence::mnemonic(dialog_.butAbbruch->text()), QKeySequence(QStringLiteral("Alt+A")));
  EXPECT_EQ(QKeySequence::mnemonic(dialog_.butExitNoSave->text()), QKeySequence(QStringLiteral("Alt+O")));
  EXPECT_EQ(QKeySequence::mnemonic(dialog_.butExitSave->text()), QKeySequence(QStringLiteral("Alt+S")));
  EXPECT_EQ(dialog_.butAbbruch->toolTip(), QStringLiteral("abbrechen"));
  QList<QImage> icons;
  for (QPushButton* b : {dialog_.butAbbruch, dialog_.butExitNoSave, dialog_.butExitSave}) {
    const QImage img = b->icon().pixmap(b->iconSize()).toImage();
    ASSERT_FALSE(img.isNull()) << qPrintable(b->objectName());
    for (const QImage& other : icons) EXPECT_NE(img, other);
    icons << img;
  }
  EXPECT_EQ(dialog_.butAbbruch->iconSize(), QSize(20, 20));
  EXPECT_EQ(dialog_.butExitSave->iconSize(), QSize(24, 24));
}

TEST_F(ExitTest, AltAGoesBackToWorkAndAnotherExitAsksAgain) {
  EXPECT_EQ(exit_with_key(Qt::Key_A), 7);
  EXPECT_FALSE(dialog_.isVisible());
  EXPECT_EQ(host.save_settings_calls, 1);
  EXPECT_EQ(host.maske2data_calls, 1);
  EXPECT_FALSE(QFile::exists(QString::fromLocal8Bit(inp_path)));
  // the later choice counts
  EXPECT_EQ(exit_with_key(Qt::Key_O), 0);
  EXPECT_EQ(host.maske2data_calls, 2);
}

TEST_F(ExitTest, EndWithoutSavingEndsWithZeroAndLeavesTheFile) {
  dir_.write("B1_01.inp", "the file as it was\n");
  bramid_2_data.input.t_sh = 87.5;
  EXPECT_EQ(exit_with_key(Qt::Key_O), 0);
  EXPECT_EQ(dir_.read("B1_01.inp"), "the file as it was\n");
}

TEST_F(ExitTest, EndWithSavingEndsWithOneAndTheFileHoldsTheInputs) {
  bramid_2_data.input.t_sh = 87.5;
  bramid_2_data.input.b_sh = 212.0;
  bramid_2_data.input.kled = 2;
  bramid_2_data.input.alfa_mh = -35.0;
  // The bolt of a new position as the window saves it: the diameter of the
  // row its list shows (6 mm, row 0); the record's own 7 mm is no row of the
  // list, which the reader refuses.
  bramid_2_data.input.vm_maske.d = 6.0;
  int saved = 0;
  auto connection = QObject::connect(&bramid_2_data, &BRAMID_2_DATA::data_saved, [&] { ++saved; });
  EXPECT_EQ(exit_with_key(Qt::Key_S), 1);
  QObject::disconnect(connection);
  EXPECT_EQ(saved, 1);
  BRAMID_2_DATA back;
  ASSERT_EQ(back.read_input_file(inp_path), 1);
  EXPECT_DOUBLE_EQ(back.input.t_sh, 87.5);
  EXPECT_DOUBLE_EQ(back.input.b_sh, 212.0);
  EXPECT_EQ(back.input.kled, 2);
  EXPECT_DOUBLE_EQ(back.input.alfa_mh, -35.0);
}

// Makes a folder unwritable also for the superuser (immutable flag), or
// reports that it cannot.
bool make_unwritable(const std::string& folder) {
  chmod(folder.c_str(), 0555);
  const std::string probe = folder + "/probe";
  const int fd = open(probe.c_str(), O_CREAT | O_WRONLY, 0644);
  if (fd < 0) return true;
  close(fd);
  unlink(probe.c_str());
  const int dfd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (dfd < 0) return false;
  int flags = 0;
  bool ok = ioctl(dfd, FS_IOC_GETFLAGS, &flags) == 0;
  flags |= FS_IMMUTABLE_FL;
  ok = ok && ioctl(dfd, FS_IOC_SETFLAGS, &flags) == 0;
  close(dfd);
  return ok;
}

void make_writable(const std::string& folder) {
  const int dfd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (dfd >= 0) {
    int flags = 0;
    if (ioctl(dfd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_IMMUTABLE_FL)) {
      flags &= ~FS_IMMUTABLE_FL;
      ioctl(dfd, FS_IOC_SETFLAGS, &flags);
    }
    close(dfd);
  }
  chmod(folder.c_str(), 0755);
}

// Mended: a save that fails no longer ends the program with "saved"; the
// message is shown and the engineer can go on working.
TEST_F(ExitTest, AFailedSaveShowsTheMessageAndTheProgramKeepsRunning) {
  const std::string folder = dir_.file("nur_lesen");
  ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
  set_inp_path(folder + "/B1_01.inp");
  if (!make_unwritable(folder)) {
    make_writable(folder);
    GTEST_SKIP() << "the folder cannot be made read-only here";
  }
  const int code = exit_with_key(Qt::Key_S);
  make_writable(folder);
  EXPECT_EQ(code, 7);
  EXPECT_TRUE(platform::was_recorded("Message_Box Fehler: Die Eingabedatei"));
  EXPECT_FALSE(QFile::exists(QString::fromLocal8Bit(inp_path)));
}

}  // namespace
