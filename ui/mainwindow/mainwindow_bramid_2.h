// The main window of the program.
#pragma once

#include <QMainWindow>

class MainWindowBramid_2 : public QMainWindow {
  Q_OBJECT
 public:
  MainWindowBramid_2();
  ~MainWindowBramid_2() override;

  // The value with which the event loop ends: 1 when the position was saved.
  int exit_code() const { return exit_code_; }

 private:
  int exit_code_ = 0;
};
