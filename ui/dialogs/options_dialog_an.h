// The settings window of the connection mode ("Einstellungen Anschlüsse"):
// what the print list of the connection check shows, the decimals of the
// load table, what the internal-forces import takes over besides the forces,
// and three buttons that change the main window's fonts at once.
//
// In the input record: graf_breite, graf_hoehe, the bits 1, 6 and 7 of
// druck_optionen (shared with the other options dialog) and ansicht_einzel;
// in the data object itself: nk_sni, masstab_optimal, import_mat,
// import_geo, skizze_snidef, sni_alle, koor_vm and nw_vm_ausfuhrlich.
#pragma once

#include <QDialog>
#include <QString>

#include "ui_options_dialog_an.h"

class OptionsDialogAn : public QDialog, public Ui::OptionsDialogAn {
  Q_OBJECT
 public:
  OptionsDialogAn();

  // The dialog's style text: `extra`, then the program's style files.
  void setMyStyleSheet(const QString& extra);
  QString getMyStyleSheet() const;
  void refreshMyStyleSheet();

 public slots:
  // Shows the dialog without blocking; the first call connects the font
  // buttons to the main window's font slots.
  void show_options();
  // Widgets -> data (runs on OK); a change of the decimals is passed on to
  // the main window's load table.
  void storedata();
  // Data -> widgets (in the constructor and at every opening).
  void init_input();
  // Help topic "Optionen_anschluss".
  void show_helpview();

 private:
  QString style_text;
  int fonts_connected_ = 0;
};
