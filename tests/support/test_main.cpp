// Main of every test program: the recording back-end (no call ever waits for
// a person), an offscreen Qt application for the tests that need widgets,
// and the numeric locale "C" as the program has it.
#include <QApplication>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

#include "platform.h"

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  platform::set_backend(platform::Backend::Recording);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  return RUN_ALL_TESTS();
}
