// The window "Beenden" of the exit action: go on working, end without saving
// (exit code 0) or end with saving (the data object writes the input file and
// ends with exit code 1 only when the file was written; a failed save shows
// its message and the program keeps running).
#pragma once

#include <QDialog>

#include "ui_exit_dialog.h"

class ExitDialog : public QDialog, public Ui::ExitDialog {
  Q_OBJECT
 public:
  ExitDialog();
};
