// Pelmora ANNEX: the annex editor tool of the environment, started by the
// program's annex dialog and selection sheet with the name of the active
// annex (in the platform's encoding of file names) and waited for.
#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <clocale>
#include <string>

#include "annex_session.h"
#include "annex_tool.h"
#include "codepage.h"
#include "command_line.h"
#include "nad_reports.h"
#include "platform.h"
#include "safe_file.h"
#include "view_area.h"

int main(int argc, char** argv) {
  // A file-size limit is reported like a full disk, not by a silent end.
  platform::ignore_file_size_signal();
  // The annex's name is the tool's, never an option of the toolkit.
  platform::ToolkitArguments toolkit(argc > 0 ? argv[0] : nullptr);
  QApplication app(toolkit.count(), toolkit.vector());
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setApplicationName(QStringLiteral("Pelmora"));
  QApplication::setFont(QFont(QStringLiteral("Arial"), 10));
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  // The buttons of the message boxes in German, as the texts around them.
  QTranslator translator;
  if (translator.load(QStringLiteral("qtbase_de"), QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&translator);

  platform::apply_default_environment();
  Register_View_Area_Items();
  Register_NAD_Editor_Reports();

  const std::string name = argc > 1 ? cp437::from_qstring(QString::fromLocal8Bit(argv[1])).toStdString() : "";
  static AnnexSession session;
  return Run_Annex_Tool(session, name);
}
