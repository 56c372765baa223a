#include "message_box.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

#include "platform.h"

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
    case BoxIcon::Information: qicon = QMessageBox::Information; break;
    case BoxIcon::Warning: qicon = QMessageBox::Warning; break;
    case BoxIcon::Critical: qicon = QMessageBox::Critical; break;
    case BoxIcon::None: break;
  }
  QMessageBox box(qicon, title, text, QMessageBox::Ok);
  box.exec();
}

}  // namespace platform
