// The host's message line in the window: the errors and warnings that the
// libraries send there while the engineer does one thing (here: opening a
// position whose annex file is damaged) come up together in one message box
// once that is done; the recording back-end records each line as before and
// the box.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "build_paths.h"
#include "host_message_line.h"
#include "nad_record.h"
#include "window_fixture.h"

namespace {

using mainwindow_test::WindowTest;

const std::string kDemo = std::string(ZQ_TEST_DATA_DIR) + "/../../../../resources/demo/Demo_01.inp";
const std::string kCutAnnex = std::string(ZQ_TEST_DATA_DIR) + "/../../../annex/data/Deutschland_3000.NAD";

std::string bytes_of(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class MessageLine : public WindowTest {
 protected:
  void TearDown() override {
    WindowTest::TearDown();
    platform::drop_message_lines();
  }
};

TEST_F(MessageLine, ADamagedAnnexIsShownOnceTheWindowIsUp) {
  // The data folder with the German annex cut inside its EN 1992 section
  // (line 179), as the annex tests have it.
  std::filesystem::create_directories(scratch.file("data/NAD"));
  scratch.write("data/NAD/Deutschland.NAD", bytes_of(kCutAnnex));
  scratch.write("data/NAD/Standard.NAD", bytes_of(std::string(ZQ_DIST_DIR) + "/data/NAD/Standard.NAD"));
  scratch.write("pos.inp", bytes_of(kDemo));
  platform::drop_message_lines();
  {
    zqtest::EnvGuard data("DATA", scratch.file("data").c_str());
    open(scratch.file("pos.inp"));
  }
  const std::string file = scratch.file("data/NAD/Deutschland.NAD");
  const std::string line = "FEHLER: Die Datei " + file +
                           " des Nationalen Anhangs ist in Zeile 179 besch\x84"
                           "digt oder unvollst\x84ndig!";
  // Recorded as the host's message line, as before; not yet shown.
  EXPECT_TRUE(platform::was_recorded("PrintMessage " + line));
  EXPECT_FALSE(platform::was_recorded("Message_Box Hinweis: FEHLER"));
  ASSERT_FALSE(platform::pending_message_lines().empty());

  // Once the event loop runs again: one box with the action's lines.
  QCoreApplication::processEvents();
  EXPECT_TRUE(platform::pending_message_lines().empty());
  int boxes = 0;
  for (const std::string& l : platform::recorded())
    if (l.rfind("Message_Box Hinweis: ", 0) == 0) {
      ++boxes;
      EXPECT_NE(l.find("FEHLER: Die Datei " + file +
                       " des Nationalen Anhangs ist in Zeile 179 beschädigt oder unvollständig!"),
                std::string::npos)
          << l;
    }
  EXPECT_EQ(boxes, 1);

  // The whole file activates the German annex again for the other tests.
  Set_NAD_Activ("Deutschland");
  EXPECT_STREQ(Get_NAD_Activ_Name(), "Deutschland");
}

}  // namespace
