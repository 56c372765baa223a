// Qt's own dialogs speak German: the catalogue is found and installed, and
// the texts of standard buttons and of the file and print dialogs are the
// German ones.
#include "qt_translations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTranslator>

namespace {

// Mended: the catalogues were looked for only under $QT_PLUGIN_PATH and in
// the desk's language, so the file, print and save dialogs were English.
TEST(QtTranslations, QtsOwnTextsAreGerman) {
  QTranslator* const installed = platform::install_german_qt_translations();
  ASSERT_NE(installed, nullptr) << "no qtbase_de.qm in " << qPrintable(platform::qt_translation_folders().join(' '));
  QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Save);
  // The buttons carry no accelerator on this platform theme.
  EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().remove('&').toStdString(), "Abbrechen");
  EXPECT_EQ(box.button(QDialogButtonBox::Save)->text().remove('&').toStdString(), "Speichern");
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:").toStdString(), "Datei&name:");
  EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print").toStdString(), "Drucken");
  QCoreApplication::removeTranslator(installed);
  delete installed;
  EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print").toStdString(), "Print");
}

// The environment's folder comes first, Qt's own folder always follows.
TEST(QtTranslations, TheEnvironmentsFolderFirst) {
  const QByteArray saved = qgetenv("QT_PLUGIN_PATH");
  qputenv("QT_PLUGIN_PATH", "/opt/host/plugins");
  const QStringList folders = platform::qt_translation_folders();
  ASSERT_EQ(folders.size(), 2);
  EXPECT_EQ(folders[0], QStringLiteral("/opt/host/plugins/translations"));
  qunsetenv("QT_PLUGIN_PATH");
  EXPECT_EQ(platform::qt_translation_folders().size(), 1);
  if (!saved.isEmpty()) qputenv("QT_PLUGIN_PATH", saved);
}

}  // namespace
