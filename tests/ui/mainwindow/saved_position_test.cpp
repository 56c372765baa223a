// Saving writes what the engineer entered: a position opened and saved
// without a change is written as it was read, and after a few edits and a
// print list the file differs from the old one by those edits alone (the
// print list's own k_mod of the members, the length of a dowel, which has no
// length list, and the names of the bars stay as stored).
#include <gtest/gtest.h>

#include <QStandardItemModel>

#include <memory>
#include <string>
#include <vector>

#include "busy_window.h"
#include "print_list.h"
#include "test_support.h"
#include "window_fixture.h"

namespace {

using mainwindow_test::WindowTest;

std::string demo_path(const std::string& name) {
  return std::string(ZQ_TEST_DATA_DIR) + "/../../../../resources/demo/" + name;
}

class SavedPosition : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Register_Print_List();
    Set_Print_Busy_Window(Busy_Window_Open, Busy_Window_Close);
    std::snprintf(oli_path, sizeof oli_path, "%s", scratch.file("position.oli").c_str());
    std::snprintf(component_id, sizeof component_id, "Demo");
  }
  void TearDown() override {
    oli_path[0] = '\0';
    component_id[0] = '\0';
    WindowTest::TearDown();
  }
};

TEST_F(SavedPosition, AnUntouchedPositionIsWrittenAsItWasRead) {
  for (const char* demo : {"Demo_01.inp", "Demo_02.inp", "Demo_03.inp"}) {
    SCOPED_TRACE(demo);
    copy_into_scratch(demo_path(demo), demo);
    const std::string before = scratch.read(demo);
    open(scratch.file(demo));
    window->actionDaten_sichern->trigger();
    EXPECT_EQ(scratch.read(demo), before);
  }
}

// The demo with the middle member turned to 60° and the side members of
// "LK 3 Wind" given M_d = 2 kNm and V_d = 10 kN, previewed, then saved: the
// file is the old one with these three values changed, and the staple
// crown's angle to the middle member, which follows the angle between the
// members.
TEST_F(SavedPosition, OnlyTheEditsReachTheFile) {
  copy_into_scratch(demo_path("Demo_01.inp"), "Demo_01.inp");
  open(scratch.file("Demo_01.inp"));
  MainWindowBramid_2* w = window.get();
  w->sb_alfa_mh->setValue(60.0);
  QStandardItem* lk3 = w->model_lasten->item(2, 0);
  ASSERT_EQ(lk3->text(), QStringLiteral("LK 3 Wind"));
  lk3->child(0, 3)->setText(QStringLiteral("2"));   // M_d of the side members
  lk3->child(0, 4)->setText(QStringLiteral("10"));  // V_d
  w->actionDruckvorschau->trigger();
  w->actionDaten_sichern->trigger();

  auto expected = std::make_unique<BRAMID_2_DATA>();
  ASSERT_EQ(expected->read_input_file(demo_path("Demo_01.inp").c_str()), 1);
  expected->input.alfa_mh = 60.0;
  expected->input.alfa_klammer_mh = expected->input.alfa_klammer_sh - 60.0;
  expected->lasten[2].staebe[0].M = 2.0;
  expected->lasten[2].staebe[0].V = 10.0;
  ASSERT_TRUE(expected->write_input_file(scratch.file("expected.inp").c_str()));
  EXPECT_EQ(scratch.read("Demo_01.inp"), scratch.read("expected.inp"));
}

// Fault mended: the save removed every file "<name>." and six letters or
// digits beside the position that was older than the program and not all
// lower case ("Demo_01.inp.241215", ".Kopie1", ".BACKUP") as the leftover of
// a killed save, and said nothing.
TEST_F(SavedPosition, TheUsersCopiesBesideThePositionSurviveItsSave) {
  copy_into_scratch(demo_path("Demo_01.inp"), "Demo_01.inp");
  const zqtest::UserCopies copies(scratch.file("Demo_01.inp"));
  open(scratch.file("Demo_01.inp"));
  window->sb_alfa_mh->setValue(60.0);
  window->actionDaten_sichern->trigger();
  EXPECT_NE(scratch.read("Demo_01.inp"), scratch.read("Demo_01.inp.Kopie1"));  // it was saved
  EXPECT_EQ(copies.lost(), std::vector<std::string>());
}

}  // namespace
