#include "exit_dialog.h"

#include <QCoreApplication>

#include "bramid_2_data.h"
#include "dialog_window.h"

ExitDialog::ExitDialog() : QDialog(nullptr) {
  Window_Dialog_Resources_Init();
  setupUi(this);
  connect(butExitNoSave, &QPushButton::clicked, qApp, &QCoreApplication::quit);
  // write_data ends the event loop with 1 when the sender is "butExitSave"
  // and the file was written.
  connect(butExitSave, SIGNAL(clicked()), &bramid_2_data, SLOT(write_data()));
}
