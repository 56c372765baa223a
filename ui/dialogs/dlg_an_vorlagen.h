// The connection templates ("Vorlagen"): 33 pictures of frame corners, member
// connections, crossings, joints and ridge points, and the angle between the
// members. Ok sets the main window's shear planes, the connection sides of
// both members and their angles as the template says (through the widgets,
// so the window reacts as to the engineer's input), calls its
// set_ueberstand(1) and keeps the template number and angle in the data
// object (vorlage, vorlage_winkel).
#pragma once

#include <QDialog>
#include <QString>

#include "ui_dlg_an_vorlagen.h"

class QRadioButton;

class Dlg_an_vorlagen : public QDialog, public Ui::Dlg_an_vorlagen {
  Q_OBJECT
 public:
  Dlg_an_vorlagen();

  // The picture buttons by template number 0..32.
  QRadioButton* template_button(int number) const;

  void setMyStyleSheet(const QString& extraqss);
  QString getMyStyleSheet() const;
  void refreshMyStyleSheet();

 public slots:
  // Enables the angle group unless a joint (30, 31, 32) is chosen.
  void set_winkel();
  // data2maske, then show without blocking.
  void show_dialog();
  // Dialog -> main window and data object (runs on Ok).
  void maske2data();
  // Data object -> dialog: the stored template and angle.
  void data2maske();
  // Help topic "vorlagen".
  void show_helpview();

 private:
  QString style_text_;
};
