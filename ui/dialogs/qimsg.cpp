/*
 * Collects title, text, picture type and question mode in plain fields and turns them into a modal
 * box only when run() is called. The setters touch no widget, so they must come before run(),
 * which sets title, picture and text, adds the buttons the mode asks for and hands the box to the
 * platform layer together with the button that counts as agreement. ask() and show_msg() only fill
 * fields first and then end in run().
 */
#include "qimsg.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>

#include "dialog_resources.h"
#include "message_box.h"
#include "window_place.h"

namespace {

const char* const kTitleHint = "Hinweis";
const char* const kTitleQuestion = "Nachfrage";

// Rounded on three corners; the bottom-right corner stays square.
QString button_style() {
  return QStringLiteral("border: 1px solid grey;") + QStringLiteral("border-top-left-radius: 5px;") +
         QStringLiteral("border-top-right-radius: 5px;") + QStringLiteral("border-bottom-left-radius: 5px;");
}

// The compiled-in picture of a type, or none.
QString picture_of(int type) {
  switch (type) {
    case 2:
      return QStringLiteral(":/Bilder/images/MsgSymbole/tip_msg_symbol.png");
    case 3:
      return QStringLiteral(":/Bilder/images/MsgSymbole/warning_msg_symbol.png");
    case 6:
      return QStringLiteral(":/Bilder/images/MsgSymbole/error_msg_symbol.png");
    default:
      return {};
  }
}

}  // namespace

QIMsg::QIMsg() : QMessageBox(nullptr) {
  // The pictures and button icons loaded in run() have ":/" resource paths, so the resources are
  // set up with the box.
  Dialog_Resources_Init();
  title_ += QLatin1String(kTitleHint);
}

QIMsg::QIMsg(int, int) : QIMsg() {}

QIMsg::~QIMsg() = default;

void QIMsg::add_text(const char* text) {
  // Each byte becomes the character of the same code: 0xF6 gives "ö", while UTF-8 input would show
  // two characters for it.
  if (text) text_ += QString::fromLatin1(text);
}

void QIMsg::set_type(int type) { type_ = type; }

void QIMsg::set_question(bool question) {
  question_ = question;
  // title_given_ decides, not the content of title_, so even an empty title from set_title() is
  // kept.
  if (question_ && !title_given_) title_ = QLatin1String(kTitleQuestion);
}

bool QIMsg::ask() {
  set_question(true);
  return run();
}

bool QIMsg::run() {
  setWindowTitle(title_);

  switch (type_) {
    case 1:
      setIcon(QMessageBox::Information);
      break;
    case 4:
      setIcon(QMessageBox::Critical);
      break;
    case 5:
      setIcon(QMessageBox::Question);
      break;
    case 2:
    case 3:
    case 6: {
      // Types 2, 3 and 6 bring their own picture, which serves beside the text and as the window
      // icon.
      const QPixmap picture(picture_of(type_));
      setIconPixmap(picture);
      setWindowIcon(QIcon(picture));
      break;
    }
    default:
      setIcon(QMessageBox::NoIcon);
      break;
  }

  setText(text_);

  // Stays null for a message; for a question it becomes the button whose click makes run() give
  // true.
  QAbstractButton* accept = nullptr;
  QMessageBox::StandardButtons standard = QMessageBox::NoButton;
  // addButton() adds to the buttons already there, so a second run() on the same box would show
  // them twice.
  if (!question_) {
    QPushButton* next = addButton(QStringLiteral("weiter"), QMessageBox::YesRole);
    next->setStyleSheet(button_style());
    standard |= standardButton(next);
  } else if (yes_no_) {
    QPushButton* no = addButton(QStringLiteral("nein"), QMessageBox::NoRole);
    QPushButton* yes = addButton(QStringLiteral("ja"), QMessageBox::YesRole);
    standard |= standardButton(no);
    standard |= standardButton(yes);
    accept = yes;
  } else {
    QPushButton* cancel = addButton(QString(), QMessageBox::NoRole);
    QPushButton* confirm = addButton(QString(), QMessageBox::YesRole);
    cancel->setIcon(QIcon(QStringLiteral(":/dialog/abbrechen23x21f.png")));
    cancel->setToolTip(QStringLiteral("abbrechen"));
    confirm->setIcon(QIcon(QStringLiteral(":/dialog/bestaetigen22x21f.png")));
    confirm->setToolTip(QStringLiteral("bestätigen"));
    cancel->setIconSize(QSize(23, 21));
    confirm->setIconSize(QSize(23, 21));
    cancel->setStyleSheet(button_style());
    confirm->setStyleSheet(button_style());
    standard |= standardButton(cancel);
    standard |= standardButton(confirm);
    accept = confirm;
  }
  setStandardButtons(standard);
  setDefaultButton(QMessageBox::Yes);
  setEscapeButton(question_ ? QMessageBox::No : QMessageBox::Yes);

  // A message gives false whatever is clicked.
  return platform::exec_box(*this, question_ ? accept : nullptr);
}

void QIMsg::set_title(const char* title) {
  title_ = QString::fromLatin1(title ? title : "");
  title_given_ = true;
}

void QIMsg::set_yes_no(bool yes_no) { yes_no_ = yes_no; }

void QIMsg::clear() {
  title_ = QLatin1String(kTitleHint);
  title_given_ = false;
  text_.clear();
  question_ = false;
  yes_no_ = true;
  type_ = 1;
}

// Replaces the text where add_text() would append. The title counts as given even when null, and
// yes_no_ keeps its earlier setting.
bool QIMsg::show_msg(const char* title, const char* text, bool question, int type) {
  set_title(title);
  text_ = QString::fromLatin1(text ? text : "");
  question_ = question;
  type_ = type;
  return run();
}

// Centres the box's frame over the active window's, inside the available
// area of its screen; with no active window the window system places it. The
// inherited handler does not run.
void QIMsg::showEvent(QShowEvent*) {
  // The box itself can already be the active window, and centring it over itself would mean
  // nothing.
  if (const QWidget* active = QApplication::activeWindow(); active && active != this)
    platform::place_window(this, active);
}
