#include "font_dialog.h"

#include <QApplication>
#include <QFontDialog>
#include <QList>

#include "platform.h"

namespace {

QList<QFont>& queued() {
  static QList<QFont> fonts;
  return fonts;
}

}  // namespace

namespace platform {

QFont font_dialog(const QFont& initial) {
  record("Font_Dialog " + initial.toString().toStdString());
  if (recording() || !qobject_cast<QApplication*>(QCoreApplication::instance()))
    return queued().isEmpty() ? initial : queued().takeFirst();
  bool ok = false;
  return QFontDialog::getFont(&ok, initial, nullptr);
}

void queue_font(const QFont& font) { queued().append(font); }

}  // namespace platform
