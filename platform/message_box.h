// A modal message box with a title, a text and the single button OK, without
// a parent window. The recording back-end records the line
// "Message_Box <title>: <text>" (UTF-8) and shows nothing.
#pragma once

#include <QString>

namespace platform {

enum class BoxIcon { None, Information, Warning, Critical };

void message_box(BoxIcon icon, const QString& title, const QString& text);

}  // namespace platform

class QMessageBox;
class QAbstractButton;

namespace platform {

// Runs a message box that the caller has built (title, text, picture and
// buttons) modally. With an accepting button the box asks a question: the
// result is true when that button was clicked. Without one it only tells, and
// the result is false whatever the user clicks.
// The recording back-end shows nothing: it records the line
// "Exec_Box <title>: <text> [<button>|<button>...]" (UTF-8; the buttons as the
// box lists them by role, a button without text by its tool tip) and answers a
// question from the queue of answers (nonzero: the accepting button; none
// queued: false). A message takes no answer from the queue.
bool exec_box(QMessageBox& box, const QAbstractButton* accept);

}  // namespace platform

class QDialog;

namespace platform {

// Runs a dialog modally and gives its result code (QDialog::exec). The
// recording back-end shows it without putting it on the screen (its
// showEvent runs), records the line
// "Exec_Dialog <title>: <label>|<label>... [<button>|<button>...]" (UTF-8;
// the texts of the labels and push buttons that are visible, in the order of
// the dialog's children) and takes an answer from the queue: n from 1 to the
// number of visible buttons clicks the n-th of them; 0, any other number or
// none queued closes the dialog as its window's close button does.
int exec_dialog(QDialog& dialog);

}  // namespace platform
