// The host's print-list viewer calls: they start our viewer zq-oliview.
#include <QProcess>
#include <QString>
#include <QStringList>

#include <string>

#include "message_box.h"
#include "platform.h"
#include "reduvorore.h"

namespace {

// The call is recorded first, so one with a null path or in recording mode still leaves its entry
// although no viewer starts.
void start_viewer(const char* call, bool print, const char* first, const char* path) {
  platform::record(std::string(call) + " " + (first ? first : "") + " " + (path ? path : ""));
  if (platform::recording() || !path) return;
  const char* exec = YRDGetEnv("EXEC");
  // An unset and an empty EXEC both lead to the default folder.
  const std::string folder = exec && *exec ? platform::native_path(exec) : platform::default_exec_folder();
  const QString program = QString::fromLocal8Bit((folder + "/zq-bramid/zq-oliview").c_str());
  QStringList args;
  if (first) args << QStringLiteral("--title") << QString::fromLocal8Bit(first);
  if (print) args << QStringLiteral("--print");
  // By convention "--" ends the options, so a path such as -list is not read as a switch.
  args << QStringLiteral("--") << QString::fromLocal8Bit(path);
  // The viewer runs on independently; false means that it did not start, not that it ended badly.
  if (!QProcess::startDetached(program, args))
    platform::message_box(
        platform::BoxIcon::Warning, QStringLiteral("Hinweis"),
        QStringLiteral("Der Betrachter der Druckliste \"%1\" kann nicht gestartet werden.").arg(program));
}

}  // namespace

extern "C" {

void Quick_OLI_View(const char* first, const char* path) { start_viewer("Quick_OLI_View", false, first, path); }

void Quick_OLI_Print(const char* first, const char* path) { start_viewer("Quick_OLI_Print", true, first, path); }

}  // extern "C"
