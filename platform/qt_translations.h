// Qt's own texts in German: the file, print, font and colour dialogs, the
// buttons of standard boxes and the context menus of text fields speak the
// program's language whatever the language of the desk.
#pragma once

#include <QString>
#include <QStringList>

class QTranslator;

namespace platform {

// The folders searched for Qt's catalogues, in this order: the
// environment's "$QT_PLUGIN_PATH/translations" (when the variable is set),
// then the translations folder of the Qt in use (on Debian the package
// qttranslations5-l10n fills it).
QStringList qt_translation_folders();

// Installs Qt's German catalogue ("qtbase_de", which holds the widgets,
// print and dialog texts) into the application from the first folder that
// has it; the translator is a child of the application. Returns it (null
// when no folder has the German catalogue: the texts stay English).
QTranslator* install_german_qt_translations();

}  // namespace platform
