// The settings window of the calculation modes 0 and 1 ("Einstellungen
// Widerstand"): the print and plot options of the print list (drawings, their
// size, the effective-number table with its spacing a1, the unit of the
// capacity table, the annex report) and three buttons that change the main
// window's fonts at once.
//
// The data lives in the input record of bramid_2_data: graf_breite and
// graf_hoehe (cm), a1_wert (mm) and the bits 0, 1, 3, 4, 5, 6 and 7 of
// druck_optionen; bit 2 and the bits above 7 are never touched here.
#pragma once

#include <QDialog>

#include "ui_options_dialog.h"

class OptionsDialog : public QDialog, public Ui::OptionsDialog {
  Q_OBJECT
 public:
  OptionsDialog();

 public slots:
  // Shows the dialog without blocking; the first call connects the font
  // buttons to the main window's font slots.
  void show_options();
  // Widgets -> input record (runs on OK).
  void storedata();
  // Input record -> widgets (in the constructor and at every opening).
  void init_input();
  // Help topic "optionen".
  void show_helpview();

 private:
  // Set once the font buttons are connected, so that a second opening does
  // not connect them again.
  int fonts_connected_ = 0;
};
