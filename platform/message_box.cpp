/*
 * Runs modal boxes and dialogs, or replaces them when recording() is true. In that case
 * message_box() only records its text, while exec_box() and exec_dialog() take the user's choice
 * from take_answer(). Without a QApplication the first two write to stderr instead, since widgets
 * need one.
 */
#include "message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

#include <cstdio>

#include "platform.h"
#include "window_place.h"

namespace platform {

void message_box(BoxIcon icon, const QString& title, const QString& text) {
  record(("Message_Box " + title + ": " + text).toStdString());
  if (recording()) return;
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    std::fprintf(stderr, "%s: %s\n", title.toLocal8Bit().constData(), text.toLocal8Bit().constData());
    return;
  }
  QMessageBox::Icon qicon = QMessageBox::NoIcon;
  switch (icon) {
    case BoxIcon::Information:
      qicon = QMessageBox::Information;
      break;
    case BoxIcon::Warning:
      qicon = QMessageBox::Warning;
      break;
    case BoxIcon::Critical:
      qicon = QMessageBox::Critical;
      break;
    case BoxIcon::None:
      break;
  }
  QMessageBox box(qicon, title, text, QMessageBox::Ok);
  keep_frame_on_screen(&box);
  box.exec();
}

bool exec_box(QMessageBox& box, const QAbstractButton* accept) {
  QStringList names;
  for (const QAbstractButton* b : box.buttons()) names << (b->text().isEmpty() ? b->toolTip() : b->text());
  record(("Exec_Box " + box.windowTitle() + ": " + box.text() + " [" + names.join('|') + "]").toStdString());
  if (recording()) return accept ? take_answer(0) != 0 : false;
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    std::fprintf(stderr, "%s: %s\n", box.windowTitle().toUtf8().constData(), box.text().toUtf8().constData());
    return false;
  }
  keep_frame_on_screen(&box);
  box.exec();
  // Testing accept first keeps a plain message false even when clickedButton() is null as well.
  return accept && box.clickedButton() == accept;
}

int exec_dialog(QDialog& dialog) {
  if (!recording()) {
    keep_frame_on_screen(&dialog);
    return dialog.exec();
  }
  // Kept so that the caller's own setting can be put back at the end.
  const bool was_hidden_on_screen = dialog.testAttribute(Qt::WA_DontShowOnScreen);
  dialog.setAttribute(Qt::WA_DontShowOnScreen, true);
  // Must come before the search below: isVisible() is false for the children of a dialog not yet
  // shown.
  dialog.show();
  QStringList labels, names;
  QList<QPushButton*> buttons;
  for (QWidget* w : dialog.findChildren<QWidget*>()) {
    if (!w->isVisible()) continue;
    if (auto* l = qobject_cast<QLabel*>(w)) labels << l->text();
    if (auto* b = qobject_cast<QPushButton*>(w)) {
      buttons << b;
      names << b->text();
    }
  }
  record(
      ("Exec_Dialog " + dialog.windowTitle() + ": " + labels.join('|') + " [" + names.join('|') + "]").toStdString());
  // Answers count from 1: with three visible buttons, 2 clicks buttons[1], while 0 or 4 rejects
  // the dialog.
  const int answer = take_answer(0);
  if (answer >= 1 && answer <= buttons.size())
    buttons[answer - 1]->click();
  else
    dialog.reject();
  // A clicked button need not close the dialog, so one still open is hidden here; result() then
  // gives whatever code the dialog holds.
  if (dialog.isVisible()) dialog.hide();
  dialog.setAttribute(Qt::WA_DontShowOnScreen, was_hidden_on_screen);
  return dialog.result();
}

}  // namespace platform
