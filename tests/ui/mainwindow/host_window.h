// A window on the main window's form for the tests: the form built by
// setupUi and, in place of the main window's own slots, slots that only count
// how the dialogs call them.
#pragma once

#include <QList>
#include <QMainWindow>

#include "mainwindow_form.h"

class HostWindow : public QMainWindow, public Ui::MainWindowBramid_2 {
  Q_OBJECT
 public:
  HostWindow() {
    MainWindow_Resources_Init();
    setupUi(this);
  }

  int nachkomma_calls = 0;
  int font_calls = 0;
  int default_font_calls = 0;
  int table_font_calls = 0;
  int save_settings_calls = 0;
  int maske2data_calls = 0;
  QList<int> ueberstand_calls;

 public slots:
  void set_tabelle_nachkomma() { ++nachkomma_calls; }
  void set_application_font() { ++font_calls; }
  void set_application_default_font() { ++default_font_calls; }
  void set_tabellen_font() { ++table_font_calls; }
  void set_ueberstand(int mode) { ueberstand_calls.append(mode); }
  void saveSettings() { ++save_settings_calls; }
  void maske2data() { ++maske2data_calls; }
};
