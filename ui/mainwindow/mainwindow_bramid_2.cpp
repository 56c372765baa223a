#include "mainwindow_bramid_2.h"

#include "bramid_2_data.h"
#include "startup_values.h"

MainWindowBramid_2::MainWindowBramid_2() : QMainWindow(nullptr) {
  setWindowTitle(QStringLiteral("ZQ-DORV, ") + position_caption);
  resize(1000, 700);
  // The position's input file (it names the active national annex).
  bramid_2_data.read_data();
}

MainWindowBramid_2::~MainWindowBramid_2() = default;
