// zq-oliview: the print-list viewer.
//
//   zq-oliview [--title LABEL] FILE              shows the file
//   zq-oliview [--title LABEL] --print FILE      the print dialog, printing, end
//   zq-oliview --pdf OUT.pdf FILE                writes a PDF without a window
//
// FILE is a print list or a plot-viewer file. The exit code of --pdf is 0 for
// a complete file, 1 for a damaged one (the PDF holds what was read; the
// messages on standard error name the lines) and 2 when no PDF is written: a
// wrong call, an unreadable file, an output that is the file itself, or a PDF
// that cannot be written whole (an older PDF at that path stays as it was).
// Pictures that stand in the PDF as labelled boxes are named on standard
// error; they do not change the exit code.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/auxv.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "command_line.h"
#include "oliview_doc.h"
#include "oliview_paint.h"
#include "oliview_window.h"
#include "platform.h"
#include "qt_translations.h"
#include "safe_file.h"

namespace {

int usage() {
  std::fprintf(stderr, "Aufruf: zq-oliview [--title TEXT] [--print | --pdf AUSGABE.pdf] DATEI\n");
  return 2;
}

// A file name of the command line as the toolkit names the file. A name with
// a byte that is no part of a text would name another file (U+FFFD in its
// place): refused, with a word on standard error.
bool file_name(const char* given, QString* name) {
  if (!platform::is_local_text(given)) {
    std::fprintf(stderr, "Der Dateiname ist kein UTF-8-Text: „%s“.\n", platform::shown_bytes(given).c_str());
    return false;
  }
  *name = QFile::decodeName(given);
  return true;
}

void report(const oliview::Document& doc) {
  for (const oliview::Message& m : doc.messages) std::fprintf(stderr, "%s\n", m.text.toLocal8Bit().constData());
  if (!doc.pictures_left_out.empty())
    std::fprintf(stderr, "Nicht gezeigte Bilder (stehen als beschriftete Felder da):\n");
  for (const oliview::Message& m : doc.pictures_left_out)
    std::fprintf(stderr, "  %s\n", m.text.toLocal8Bit().constData());
}

// The export lays out the whole list before it paints it: a list of 1,250
// pages holds some 160 MB of items, taken page by page from the system at a
// fault each (37,000 of them, a seventh of the export's time). The program
// starts itself once more with the allocator taking large pages (the C
// library reads the setting only at a start; an older library ignores it).
// When the start fails, the export goes on as it is. It starts again at
// most once, and only where that can work and pays:
// - the new start finds kStartedAgain in its environment and never starts
//   again, whatever the C library made of the setting;
// - a program the C library runs in its secure mode (setuid, setgid, file
//   capabilities) drops the setting at its start: it is not started again;
// - a program started through the dynamic loader ("ld-linux-x86-64.so.2
//   zq-oliview ...") has the loader as its own file, which would take the
//   arguments for its own: it is not started again;
// - a list below kLargeList bytes gains less than a second start costs (20
//   ms on a quiet machine, up to 0.35 s on a busy one): the gain is about
//   even with the cost at half a megabyte (60 pages), and at one megabyte
//   (150 pages) the export is done a tenth sooner.
constexpr char kStartedAgain[] = "ZQ_OLIVIEW_STARTED_AGAIN";
constexpr long long kLargeList = 1LL << 20;

// Whether the file the process runs (/proc/self/exe) is the one this code
// was loaded from: not so when the dynamic loader runs it.
bool started_as_itself() {
  struct stat exe {};
  if (::stat("/proc/self/exe", &exe) != 0) return false;
  FILE* maps = std::fopen("/proc/self/maps", "r");
  if (!maps) return false;
  const auto code = reinterpret_cast<std::uintptr_t>(&started_as_itself);
  bool same = false;
  char line[4096];
  while (std::fgets(line, sizeof line, maps)) {
    unsigned long long from = 0, to = 0, inode = 0;
    unsigned major = 0, minor = 0;
    if (std::sscanf(line, "%llx-%llx %*s %*s %x:%x %llu", &from, &to, &major, &minor, &inode) != 5) continue;
    if (code < from || code >= to) continue;
    same = inode == exe.st_ino && makedev(major, minor) == exe.st_dev;
    break;
  }
  std::fclose(maps);
  return same;
}

void restart_with_large_pages(char** argv, const QString& file) {
  static const char kSetting[] = "glibc.malloc.hugetlb=1";
  const char* was = std::getenv("GLIBC_TUNABLES");
  if (was && std::strstr(was, "glibc.malloc.hugetlb=")) return;
  if (::getauxval(AT_SECURE) != 0 || !started_as_itself()) return;
  struct stat list {};
  if (::stat(QFile::encodeName(file).constData(), &list) != 0 || !S_ISREG(list.st_mode) || list.st_size < kLargeList)
    return;
  const std::string tunables = was && *was ? std::string(was) + ":" + kSetting : std::string(kSetting);
  if (::setenv("GLIBC_TUNABLES", tunables.c_str(), 1) != 0 || ::setenv(kStartedAgain, "1", 1) != 0) return;
  ::execv("/proc/self/exe", argv);
  // Not started again: as before.
  ::unsetenv(kStartedAgain);
  if (was)
    ::setenv("GLIBC_TUNABLES", was, 1);
  else
    ::unsetenv("GLIBC_TUNABLES");
}

}  // namespace

int main(int argc, char** argv) {
  // A file-size limit is reported like a full disk, not by a silent end.
  platform::ignore_file_size_signal();
  // Started again for the export: never once more, and nothing started by
  // it inherits the mark.
  const bool started_again = std::getenv(kStartedAgain) != nullptr;
  ::unsetenv(kStartedAgain);
  QString title, pdf, file;
  bool print = false;
  bool options = true;
  for (int i = 1; i < argc; ++i) {
    const char* a = argv[i];
    if (options && std::strcmp(a, "--") == 0) {
      options = false;
    } else if (options && std::strcmp(a, "--title") == 0 && i + 1 < argc) {
      title = QString::fromLocal8Bit(argv[++i]);
    } else if (options && std::strcmp(a, "--pdf") == 0 && i + 1 < argc) {
      if (!file_name(argv[++i], &pdf)) return 2;
    } else if (options && std::strcmp(a, "--print") == 0) {
      print = true;
    } else if (file.isEmpty()) {
      if (!file_name(a, &file)) return 2;
    } else {
      return usage();
    }
  }
  if (file.isEmpty() || (print && !pdf.isEmpty())) return usage();
  if (!pdf.isEmpty() && !started_again) restart_with_large_pages(argv, file);
  // Without a window no display is needed.
  if (!pdf.isEmpty() && !std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (const char* b = std::getenv("ZQ_BACKEND"); b && std::strcmp(b, "recording") == 0)
    platform::set_backend(platform::Backend::Recording);
  // The toolkit gets none of the arguments: a title or a file "-platform"
  // is the viewer's, not the toolkit's option.
  platform::ToolkitArguments toolkit(argv[0]);
  QApplication app(toolkit.count(), toolkit.vector());
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setApplicationName(QStringLiteral("zq-oliview"));
  // The save and print dialogs in German, as the program's texts are.
  platform::install_german_qt_translations();
  const QString pictures = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("oliview-pictures"));
  if (pdf.isEmpty() && !print) {
    // The window shows the first page at once and lays out the rest while it
    // waits; the messages on the file follow once it is laid out.
    oliview::ViewerWindow window;
    QObject::connect(&window, &oliview::ViewerWindow::layout_done, [&window] { report(window.document()); });
    window.show_file(file, pictures, title);
    window.show();
    if (std::getenv("ZQ_QUIT_AFTER_START")) {
      // Start-up check and benchmark: the window with its first page drawn,
      // then the end.
      QCoreApplication::processEvents();
      (void)window.grab();
      return 0;
    }
    return app.exec();
  }
  oliview::Document doc = oliview::load_file(file, pictures);
  report(doc);
  if (!pdf.isEmpty()) {
    if (doc.status() == 2) return 2;
    QString why;
    if (!oliview::write_pdf(doc, pdf, &why)) {
      std::fprintf(stderr, "Die Datei \"%s\" kann nicht geschrieben werden: %s.\n", pdf.toLocal8Bit().constData(),
                   why.toLocal8Bit().constData());
      return 2;
    }
    return doc.status();
  }
  oliview::ViewerWindow window;
  window.show_document(std::move(doc), title);
  const bool ok = window.print_with_dialog();
  for (const std::string& line : platform::recorded()) std::fprintf(stderr, "%s\n", line.c_str());
  return ok ? 0 : 1;
}
