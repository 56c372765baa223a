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

QList<QTranslator*> install_german_qt_translations() {
  QList<QTranslator*> installed;
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return installed;
  for (const QString& folder : qt_translation_folders()) {
    auto* translator = new QTranslator(app);
    if (translator->load(QStringLiteral("qtbase_de"), folder) && QCoreApplication::installTranslator(translator)) {
      installed << translator;
      break;
    }
    delete translator;
  }
  return installed;
}

}  // namespace platform
