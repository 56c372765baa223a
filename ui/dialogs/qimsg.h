// The program's modal message and question box.
//
// A safety question is asked this way (the box is made for one question):
//   auto* box = new QIMsg;
//   box->add_text("Wollen Sie wirklich alle Lasten löschen?"_latin1);
//   box->set_type(3);          // warning picture
//   box->set_question(true);
//   const bool yes = box->ask();
//   delete box;
// Texts and titles are 8-bit Latin-1 (write them with _latin1, latin1_text.h).
// The title is "Hinweis", and "Nachfrage" for a question whose title was not
// given. A question offers "nein" and "ja" (true for "ja"); a message offers
// "weiter" and gives false. The box runs through the platform layer: the
// recording back-end shows nothing and answers from its queue.
//
// Pictures by type: 1 information, 2 tip, 3 warning, 4 critical, 5 question,
// 6 error; any other value shows none.
#pragma once

#include <QMessageBox>
#include <QString>

#include "latin1_text.h"

class QIMsg : public QMessageBox {
  Q_OBJECT
 public:
  QIMsg();
  // The position has no effect: the box is centred over the active window.
  QIMsg(int x, int y);
  ~QIMsg() override;

  // Appends a Latin-1 text ("\n" breaks lines); null appends nothing.
  void add_text(const char* text);
  void set_type(int type);
  // Switching the question on sets the title "Nachfrage" unless one was given.
  void set_question(bool question);
  // Asks: switches the question on and runs the box; true for "ja".
  bool ask();
  // Builds the box from the fields, runs it modally; true when the accepting
  // button was clicked (never for a message).
  bool run();

  // Gives the title (Latin-1); a later question keeps it.
  void set_title(const char* title);
  // false: the question offers two picture buttons (cancel, confirm).
  void set_yes_no(bool yes_no);
  // Every field back to its default.
  void clear();
  // Title and text (Latin-1) given at once, then runs the box.
  bool show_msg(const char* title, const char* text, bool question, int type);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QString title_;
  bool title_given_ = false;
  QString text_;
  bool question_ = false;
  bool yes_no_ = true;
  int type_ = 1;
};
