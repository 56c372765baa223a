#include "entry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QLocale>
#include <QTextStream>
#include <QTimer>

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "bramid_2_data.h"
#include "dialog_window.h"
#include "dos_text.h"
#include "library_hooks.h"
#include "mainwindow_bramid_2.h"
#include "nad_reports.h"
#include "nad_sheets.h"
#include "olve.h"
#include "platform.h"
#include "process_memory.h"
#include "qt_translations.h"
#include "reduvorore.h"
#include "safe_file.h"
#include "startup_values.h"
#include "view_area.h"

namespace {

// clang-format off
const YRD_STDIO_FCT_TABLE kStdioTable = {
    18,          std::fopen, std::fclose, std::fread,  std::fwrite, std::ferror, std::fscanf,
    std::fprintf, std::fseek, std::ftell,  std::fsetpos, std::fgetpos, std::fgets, std::fgetc,
    std::fputs,  std::fputc, std::ungetc, std::sscanf, std::sprintf,
};
// clang-format on

// Copies text into a fixed buffer; an over-long text is cut, with a note.
void copy_cut(char* target, size_t size, const char* text, const char* what) {
  const size_t n = std::strlen(text);
  if (n >= size) Console_Printf("Hinweis: %s zu lang (%zu Zeichen), gekuerzt auf %zu Zeichen\n", what, n, size - 1);
  std::snprintf(target, size, "%.*s", static_cast<int>(size - 1), text);
}

void append_cut(char* target, size_t size, const char* text, const char* what) {
  const size_t used = std::strlen(target);
  if (used + std::strlen(text) >= size)
    Console_Printf("Hinweis: %s zu lang, gekuerzt auf %zu Zeichen\n", what, size - 1);
  std::snprintf(target + used, size - used, "%s", text);
}

// The file number as "%d" reads it: leading blanks and a sign, then digits;
// 0 when there is no number. A number beyond an int is refused (0) with a
// note instead of wrapping around to another position's files.
int read_file_number(const char* text) {
  if (!text) return 0;
  char* end = nullptr;
  errno = 0;
  const long long v = std::strtoll(text, &end, 10);
  if (end == text) return 0;
  if (errno == ERANGE || v > INT_MAX || v < INT_MIN) {
    Console_Printf("Hinweis: Dateinummer %s zu gross, es gilt 0\n", text);
    return 0;
  }
  return static_cast<int>(v);
}

void read_position_description() {
  char name[kPathSize];
  std::snprintf(name, sizeof name, "%s_%02d.txt", component_id, file_id);
  // Opened without waiting for the writer of a FIFO, read only when it is a
  // regular file.
  const int fd = platform::open_descriptor_for_reading(name);
  QFile file;
  if (fd < 0) return;
  if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Text, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return;
  }
  QTextStream in(&file);
  in.readLine();
  const QString number = in.readLine();
  position_title = qstring_dos_roundtrip(in.readLine());
  position_caption = QStringLiteral("Position ") + number + QStringLiteral(": ") + position_title;
}

}  // namespace

void YRDCheckCWD() {
  const char* cwd = YRDGetEnv("_YRD_CWD_");
  if (!cwd) return;
  if (!QDir::setCurrent(QString::fromLocal8Bit(platform::native_path(cwd).c_str()))) {
    std::printf("YRDCheckCWD: Fehler beim Setzen des CWD=%s\n", cwd);
    std::fflush(stdout);
  }
}

void Set_YRD_Stdio() { YRDSetStdioFctPtr(&kStdioTable); }

void Init_YRD_Environment() {
  // A file-size limit is reported like a full disk, not by a silent end.
  platform::ignore_file_size_signal();
  SetYRDDllDirectory(nullptr);
  YRDCheckCWD();
  Set_YRD_Stdio();
}

void Derive_Start_Values(const char* component, const char* file_number) {
  copy_cut(component_id, sizeof component_id, component ? component : "", "Bauteilkennung");
  file_id = 0;
  file_id = read_file_number(file_number);

  const QString exec = QString::fromLocal8Bit(qgetenv("EXEC"));
  const char* private_path = CurOb_Privat_Datapath();
  // Paths are handed on as the host gave them: on this platform they are the
  // local 8-bit (UTF-8) file names.
  const QByteArray private_folder = QByteArray(private_path ? private_path : "");

  fonts_dir[0] = '\0';
  const QByteArray dram = qgetenv("DRAM");
  if (!dram.isNull()) copy_cut(fonts_dir, sizeof fonts_dir, dram.constData(), "DRAM");

  program_dir = exec + QStringLiteral("/zq-bramid/");
  program_data_dir = exec + QStringLiteral("/zq-bramid/data/");

  Set_CurOb_Privat_Datapath(private_folder.constData());
  Set_YRD_Data_Path(private_folder.constData());

  position_title.clear();
  position_caption.clear();
  read_position_description();

  std::snprintf(inp_path, sizeof inp_path, "%s_%02d.inp", component_id, file_id);
  std::snprintf(oli_path, sizeof oli_path, "%s_%02d.oli", component_id, file_id);
  std::snprintf(ini_path, sizeof ini_path, "%s_%02d.ini", component_id, file_id);
  std::snprintf(png_path, sizeof png_path, "%s_%02d.png", component_id, file_id);
  append_cut(fonts_dir, sizeof fonts_dir, "/fendor_fonts", "Schriftenordner");

  Init_Helpview(CurOb_Privat_Datapath(), "ZQ_FENDOR.HLP");
}

void Force_Numeric_Locale() { std::setlocale(LC_NUMERIC, "C"); }

int zq_main(int argc, char** argv) {
  platform::keep_freed_memory();
  // The data object of the connection exists from static initialisation on.
  (void)&bramid_2_data;
  Init_YRD_Environment();
  if (argc < 5) {
    std::printf("usage: %s Bauteilkennung Icon-Id File-Id Pos-Id\n", argv[0]);
    std::fflush(stdout);
    return 0;
  }
  Derive_Start_Values(argv[1], argv[3]);

  auto app = std::make_unique<QApplication>(argc, argv);
  Force_Numeric_Locale();
  QApplication::setApplicationName(QStringLiteral("ZQ-DORV"));
  QApplication::setApplicationVersion(QStringLiteral("4.0"));
  QApplication::setOrganizationName(QStringLiteral("ZQ Ingenieursoftware"));
  QApplication::setOrganizationDomain(QStringLiteral("zq-software.de"));

  auto font = std::make_unique<QFont>(QStringLiteral("Arial"), 10);
  QApplication::setFont(*font);
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  Register_Library_Hooks();

  // Qt's own dialogs in German, as the program is, whatever the desk's
  // language (the translators belong to the application).
  platform::install_german_qt_translations();

  // Routines of higher libraries that lower ones call through hooks.
  Register_View_Area_Items();
  Register_NAD_Sheets();
  Register_NAD_Editor_Reports();

  int result = 0;
  {
    MainWindowBramid_2 window;
    main_window = &window;
    // The dialogs reach the window through this registration.
    Set_Dialogs_Main_Window(&window);
    window.show();
    if (!qgetenv("ZQ_QUIT_AFTER_START").isEmpty()) {
      // Start-up check of the test suite and the benchmarks: the window is
      // shown, then the end, without a word on standard output. Numbers
      // that would not be written with a point end it with 3 and a note.
      char number[16];
      std::snprintf(number, sizeof number, "%.2f", 1.5);
      const bool point = std::strcmp(number, "1.50") == 0;
      if (!point) std::fprintf(stderr, "Zahlen werden nicht mit Punkt geschrieben: %s\n", number);
      QTimer::singleShot(0, [point] { QApplication::exit(point ? 0 : 3); });
    }
    result = QApplication::exec();
    Set_Dialogs_Main_Window(nullptr);
    main_window = nullptr;
  }
  font.reset();
  app.reset();
  return result;
}
