// Qt's own texts in German: the file, print, font and colour dialogs, the
// buttons of standard boxes and the context menus of text fields speak the
// program's language whatever the language of the desk.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QTranslator;

namespace platform {

// The folders searched for Qt's catalogues, in this order: the
// environment's "$QT_PLUGIN_PATH/translations" (when the variable is set),
// then the translations folder of the Qt in use (on Debian the package
// qttranslations5-l10n fills it).
QStringList qt_translation_folders();

// Installs Qt's German catalogues ("qtbase_de", which holds the widgets,
// print and dialog texts) into the application from the first folder that
// has them; the translators are children of the application. Returns them
// (empty when no folder has a German catalogue: the texts stay English).
QList<QTranslator*> install_german_qt_translations();

}  // namespace platform
