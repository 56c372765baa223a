// The import protocol dialog: the three protocol texts of an internal-forces
// import (what was taken over, warnings, errors) and the choice what to do
// with the load combinations read: replace the load table (result 1), append
// to it (2) or cancel (0, also closing the window).
//
// The import sets the three labels and runs the dialog (exec, or
// platform::exec_dialog). Each time it is shown the dialog decides what to
// show:
// - all three texts empty (nothing was read): the "Fehler" box with
//   "Import abgebrochen" (and under it the refusal reason when one was
//   given) and the button "&Ok";
// - errors: no replace and append buttons, the button "Import &abbrechen";
// - no errors: the "Fehler" box hidden, the replace and append buttons;
// - the "Warnungen" box and the "Protokoll" box (with its scroll area) only
//   when their texts are not empty.
#pragma once

#include <QDialog>
#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;

class Dlg_Import : public QDialog {
  Q_OBJECT
 public:
  Dlg_Import();

  QGroupBox* gb_protokoll;
  QGroupBox* gb_warnungen;
  QGroupBox* gb_fehler;
  QScrollArea* scroll_area;
  QLabel* lb_protokoll;
  QLabel* lb_warnungen;
  QLabel* lb_fehler;
  QPushButton* pb_abbruch;
  QPushButton* pb_ersetzen;
  QPushButton* pb_anfuegen;

  // The three texts at once (protocol, warnings, errors).
  void set_texts(const QString& protocol, const QString& warnings, const QString& errors);
  // The reason why nothing was read: one line under "Import abgebrochen".
  void set_refusal(const QString& reason);

  // The style files' text ("vesk.css", then "bramid.css" of the program
  // folder).
  QString getMyStyleSheet() const;
  void setMyStyleSheet(const QString& extra);
  void setMyStyleSheet();
  void refreshMyStyleSheet();

 signals:
  void import_add();
  void import_clear();
  void abbruch();

 public slots:
  void import_add_clicked();
  void import_clear_clicked();
  void abbruch_clicked();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QString my_style_sheet_;
  QString refusal_;
};
