/*
 * Tries the German catalogue folder by folder and keeps the first translator that both loads and
 * installs. The folder list is built anew from the environment on each call.
 */
#include "qt_translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform {

QStringList qt_translation_folders() {
  QStringList folders;
  const QByteArray plugins = qgetenv("QT_PLUGIN_PATH");
  if (!plugins.isEmpty()) folders << QDir(QString::fromLocal8Bit(plugins)).filePath(QStringLiteral("translations"));
  folders << QLibraryInfo::location(QLibraryInfo::TranslationsPath);
  return folders;
}

QTranslator* install_german_qt_translations() {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return nullptr;
  for (const QString& folder : qt_translation_folders()) {
    auto* translator = new QTranslator(app);
    if (translator->load(QStringLiteral("qtbase_de"), folder) && QCoreApplication::installTranslator(translator))
      return translator;
    // Without this, a translator that failed to load or install would stay a child of the
    // application until it ends.
    delete translator;
  }
  return nullptr;
}

}  // namespace platform
