#include "mainwindow_form.h"

#include <QtGlobal>

#include "dialog_resources.h"

// A resource file in a static library is linked only when something refers
// to it: this function does.
static void register_mainwindow_pictures() { Q_INIT_RESOURCE(mainwindow_pictures); }

void MainWindow_Resources_Init() {
  static const bool registered = [] {
    register_mainwindow_pictures();
    Dialog_Resources_Init();
    return true;
  }();
  (void)registered;
}
