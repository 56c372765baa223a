#include "dialog_window.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <QtGlobal>

#include <unistd.h>

#include "dialog_resources.h"
#include "safe_file.h"
#include "startup_values.h"

namespace {

QPointer<QWidget>& registered_window() {
  static QPointer<QWidget> window;
  return window;
}

// One style file as Latin-1 text up to its first zero byte; empty when it
// does not open.
QString style_file(const QString& name) {
  // Opened without waiting for the writer of a FIFO, read only when it is a
  // regular file.
  const int fd = platform::open_descriptor_for_reading(QDir(program_dir).filePath(name).toLocal8Bit().toStdString());
  QFile file;
  if (fd < 0) return QString();
  if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Text, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return QString();
  }
  QByteArray bytes = file.readAll();
  const int zero = bytes.indexOf('\0');
  if (zero >= 0) bytes.truncate(zero);
  return QString::fromLatin1(bytes);
}

}  // namespace

// A resource file in a static library is linked only when something refers
// to it: this function does.
static void register_window_dialog_pictures() { Q_INIT_RESOURCE(window_dialog_pictures); }

void Set_Dialogs_Main_Window(QWidget* window) { registered_window() = window; }

QWidget* Dialogs_Main_Window() { return registered_window().data(); }

QString Program_Style_Text() {
  QString text;
  text += style_file(QStringLiteral("vesk.css"));
  text += style_file(QStringLiteral("bramid.css"));
  return text;
}

void Set_Dialog_Button_Icons(QDialogButtonBox* box) {
  if (!box) return;
  Dialog_Resources_Init();
  const struct {
    QDialogButtonBox::StandardButton which;
    const char* icon;
  } buttons[] = {
      {QDialogButtonBox::Ok, ":/buttonbox/images/vesk_ok.ico"},
      {QDialogButtonBox::Cancel, ":/buttonbox/images/vesk_abbruch.ico"},
      {QDialogButtonBox::Help, ":/buttonbox/images/vesk_hilfe.ico"},
  };
  for (const auto& b : buttons) {
    QPushButton* button = box->button(b.which);
    if (!button) continue;
    button->setText(QString());
    button->setFlat(true);
    button->setIconSize(QSize(30, 28));
    button->setIcon(QIcon(QPixmap(QString::fromLatin1(b.icon))));
  }
}

void Window_Dialog_Resources_Init() {
  static const bool registered = [] {
    register_window_dialog_pictures();
    Dialog_Resources_Init();
    return true;
  }();
  (void)registered;
}
