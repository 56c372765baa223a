// The end of the program through the window's close button: the question
// while there are unsaved changes, the exit code the environment reads (1:
// the position was saved and not changed since, 0: it was left with unsaved
// changes), the print list that goes with unsaved changes, and a save that
// could not write its file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QTimer>

#include <sys/stat.h>

#include <filesystem>

#include "build_paths.h"
#include "window_fixture.h"

namespace {

using mainwindow_test::WindowTest;

const std::string kDemo = std::string(ZQ_TEST_DATA_DIR) + "/../../../../resources/demo/Demo_01.inp";
const char* const kQuestion = "Exec_Box Nachfrage: Programm beenden\nohne vorherhige\nDatensicherung ? [ja|nein]";
// The event loop's result when the window stayed open.
constexpr int kStillOpen = 42;

class ProgramEnd : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    copy_into_scratch(kDemo, "pos.inp");
    std::snprintf(oli_path, sizeof oli_path, "%s", scratch.file("pos.oli").c_str());
    std::snprintf(ini_path, sizeof ini_path, "%s", scratch.file("pos.ini").c_str());
  }
  void TearDown() override {
    oli_path[0] = ini_path[0] = '\0';
    WindowTest::TearDown();
  }

  void write_print_list() const { scratch.write("pos.oli", "print list\n"); }
  bool print_list_exists() const { return QFile::exists(QString::fromStdString(scratch.file("pos.oli"))); }

  // Closes the shown window from the program's event loop, as the close
  // button does, and returns the loop's result; a window that stays open
  // ends the loop with kStillOpen.
  int close_window() {
    window->show();
    platform::clear_recorded();
    MainWindowBramid_2* w = window.get();
    QTimer::singleShot(0, w, [w] { w->close(); });
    QTimer::singleShot(0, w, [w] {
      if (w->isVisible()) QCoreApplication::exit(kStillOpen);
    });
    return QApplication::exec();
  }
};

TEST_F(ProgramEnd, ClosingRightAfterTheStartAsksAndEndsUnsaved) {
  open(scratch.file("pos.inp"));
  write_print_list();
  platform::queue_answer(1);
  EXPECT_EQ(close_window(), 0);
  EXPECT_TRUE(platform::was_recorded(kQuestion));
  EXPECT_FALSE(print_list_exists());
  // The window settings were written on the way out.
  EXPECT_TRUE(QFile::exists(QString::fromStdString(scratch.file("pos.ini"))));
}

TEST_F(ProgramEnd, SavedAndUnchangedEndsWithOneWithoutAsking) {
  open(scratch.file("pos.inp"));
  window->actionCalculation->trigger();  // results current: the list belongs to them
  write_print_list();
  window->actionDaten_sichern->trigger();
  ASSERT_FALSE(window->actionDaten_sichern->isEnabled());
  EXPECT_EQ(close_window(), 1);
  EXPECT_FALSE(platform::was_recorded("Exec_Box"));
  EXPECT_TRUE(print_list_exists());
}

TEST_F(ProgramEnd, SavedThenChangedAsksAndEndsUnsaved) {
  open(scratch.file("pos.inp"));
  window->actionCalculation->trigger();
  write_print_list();
  window->actionDaten_sichern->trigger();
  window->sb_t_sh->setValue(80.0);
  platform::queue_answer(1);
  EXPECT_EQ(close_window(), 0);
  EXPECT_TRUE(platform::was_recorded(kQuestion));
  EXPECT_FALSE(print_list_exists());
}

TEST_F(ProgramEnd, NoKeepsTheWindowAsItWas) {
  open(scratch.file("pos.inp"));
  window->actionCalculation->trigger();
  write_print_list();
  platform::queue_answer(0);
  EXPECT_EQ(close_window(), kStillOpen);
  EXPECT_TRUE(platform::was_recorded(kQuestion));
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->actionDaten_sichern->isEnabled());
  EXPECT_EQ(bramid_2_data.results_current, 1);
  EXPECT_TRUE(print_list_exists());
  window->hide();
}

TEST_F(ProgramEnd, ASaveThatCannotWriteLeavesSavingOfferedAndClosingAsks) {
  open(scratch.file("pos.inp"));
  // A folder the program may not write into; as root every folder is
  // writable, so there the input file's folder is a plain file.
  std::filesystem::create_directories(scratch.file("locked"));
  ::chmod(scratch.file("locked").c_str(), 0555);
  std::string target = scratch.file("locked/pos.inp");
  if (::geteuid() == 0) {
    scratch.write("not_a_folder", "");
    target = scratch.file("not_a_folder/pos.inp");
  }
  set_input_path(target);
  platform::clear_recorded();
  window->actionDaten_sichern->trigger();
  EXPECT_TRUE(platform::was_recorded("Message_Box Fehler: "));
  EXPECT_TRUE(window->actionDaten_sichern->isEnabled());
  platform::queue_answer(1);
  EXPECT_EQ(close_window(), 0);
  EXPECT_TRUE(platform::was_recorded(kQuestion));
  ::chmod(scratch.file("locked").c_str(), 0755);
}

}  // namespace
