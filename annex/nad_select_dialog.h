// The dialog "Nationaler Anhang": every annex of the annex list with its flag,
// the active one checked; OK makes the chosen annex active and then emits
// naChanged(); the button at the lower left starts the environment's annex
// editor (EXEC/Pelmora with the active annex's name), lists the annexes anew
// when it has ended and activates the active annex again from its file
// (then emits naChanged()), since the tool may have changed or deleted it.
#pragma once

#include <QByteArray>
#include <QDialog>
#include <QList>

#include "ui_nad_select_dialog.h"

class QLabel;
class QRadioButton;
class QShowEvent;

class NA_SelectDialog : public QDialog, public Ui::NA_SelectDialog {
  Q_OBJECT
 public:
  NA_SelectDialog();
  ~NA_SelectDialog() override;

  // The rows as they are shown: one radio button and one flag label each.
  const QList<QRadioButton*>& row_buttons() const { return rows_; }
  const QList<QLabel*>& row_flags() const { return flags_; }

 signals:
  // The chosen annex is active.
  void naChanged();

 public slots:
  void storedata();
  void start_tool();

 protected:
  // Lists the annexes anew on every opening.
  void showEvent(QShowEvent* event) override;

 private:
  void rebuild_rows();
  // Starts the annex editor and waits for its end; false (with a message to
  // the user) when it could not be started.
  bool run_nad_editor();

  QList<QRadioButton*> rows_;
  QList<QLabel*> flags_;
  QList<QByteArray> names_;  // the annex names of the rows, code page 437
};
