// Main of every test program: the recording back-end (no call ever waits for
// a person), an offscreen Qt application for the tests that need widgets,
// and the numeric locale "C" as the program has it.
#include <QApplication>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "platform.h"

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // A case run again on a screen of a given size (zqtest::rerun_on_screen):
  // the toolkit's VNC platform has one of any size; it shows nothing.
  if (const char* size = std::getenv("ZQ_TEST_SCREEN"))
    ::setenv("QT_QPA_PLATFORM", (std::string("vnc:size=") + size + ":port=0").c_str(), 1);
  platform::set_backend(platform::Backend::Recording);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  return RUN_ALL_TESTS();
}
