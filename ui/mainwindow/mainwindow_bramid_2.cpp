#include "mainwindow_bramid_2.h"

#include "startup_values.h"

MainWindowBramid_2::MainWindowBramid_2() : QMainWindow(nullptr) {
  setWindowTitle(QStringLiteral("ZQ-DORV, ") + position_caption);
  resize(1000, 700);
}

MainWindowBramid_2::~MainWindowBramid_2() = default;
