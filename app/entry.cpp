#include "entry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QLocale>
#include <QMessageBox>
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
#include <string>

#include "bramid_2_data.h"
#include "command_line.h"
#include "dialog_window.h"
#include "dos_text.h"
#include "library_hooks.h"
#include "mainwindow_bramid_2.h"
#include "message_box.h"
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

// The characters of a local 8-bit text (UTF-8 here): a well-formed sequence
// is one character, any other byte one of its own, so that no character
// counts more than four bytes.
size_t text_characters(const char* text) {
  const auto* s = reinterpret_cast<const unsigned char*>(text);
  size_t n = 0;
  while (*s) {
    int more = 0;
    if (*s >= 0xC2 && *s <= 0xDF)
      more = 1;
    else if (*s >= 0xE0 && *s <= 0xEF)
      more = 2;
    else if (*s >= 0xF0 && *s <= 0xF4)
      more = 3;
    int k = 1;
    while (k <= more && (s[k] & 0xC0) == 0x80) ++k;
    s += k == more + 1 ? k : 1;
    ++n;
  }
  return n;
}

// The file number as "%d" reads it: leading blanks and a sign, then digits;
// 0 when there is no number. False for a number beyond an int, which no
// position has.
bool read_file_number(const char* text, int* number) {
  *number = 0;
  if (!text) return true;
  char* end = nullptr;
  errno = 0;
  const long long v = std::strtoll(text, &end, 10);
  if (end == text) return true;
  if (errno == ERANGE || v > INT_MAX || v < INT_MIN) return false;
  *number = static_cast<int>(v);
  return true;
}

// The position's values before the start-up has taken a position, or after
// it refused one: nothing names a file.
void clear_position_values() {
  component_id[0] = '\0';
  file_id = 0;
  position_title.clear();
  position_caption.clear();
  inp_path[0] = oli_path[0] = ini_path[0] = png_path[0] = '\0';
}

void read_position_description(const std::string& stem) {
  const std::string name = stem + ".txt";
  // Opened without waiting for the writer of a FIFO, read only when it is a
  // regular file.
  const int fd = platform::open_descriptor_for_reading(name.c_str());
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

// The start refused: the reason in a message box and on standard error (the
// environment's protocol), no window.
int refuse_start(const char* program, const std::string& reason) {
  const std::string text = reason + " Die Position wird nicht geöffnet.";
  std::fprintf(stderr, "%s\n", text.c_str());
  platform::ToolkitArguments toolkit(program);
  std::unique_ptr<QApplication> app;
  if (!QCoreApplication::instance()) {
    app = std::make_unique<QApplication>(toolkit.count(), toolkit.vector());
    QApplication::setFont(QFont(QStringLiteral("Arial"), 10));
  }
  QMessageBox box(QMessageBox::Critical, QStringLiteral("ZQ-DORV"), QString::fromUtf8(text.c_str()), QMessageBox::Ok);
  // The identifier as typed, never read as markup.
  box.setTextFormat(Qt::PlainText);
  platform::exec_box(box, nullptr);
  return kExitStartRefused;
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

std::string Start_Arguments_Refusal(const char* component, const char* file_number) {
  const char* id = component ? component : "";
  const size_t characters = text_characters(id);
  if (characters > static_cast<size_t>(kComponentIdChars))
    return std::string("Bauteilkennung zu lang: „") + platform::shown_bytes(id) + "“ hat " +
           std::to_string(characters) + " Zeichen, erlaubt sind höchstens " + std::to_string(kComponentIdChars) + ".";
  // The position's files lie in the working folder: an identifier with a
  // folder in it ("../up", "a/b", or with the backslash that separates
  // folders where the environment runs) would read and write another
  // folder's files.
  if (std::strpbrk(id, "/\\"))
    return std::string("Bauteilkennung mit Ordnerangabe: „") + platform::shown_bytes(id) +
           "“ enthält „/“ oder „\\“; die Dateien einer Position liegen im Arbeitsordner.";
  // A byte that is no part of a text becomes another character in the
  // toolkit's file names: the settings would be written, the print list shown
  // and removed, under another position's name.
  if (!platform::is_local_text(id))
    return std::string("Bauteilkennung ist kein UTF-8-Text: „") + platform::shown_bytes(id) + "“.";
  int number = 0;
  if (!read_file_number(file_number, &number))
    return std::string("Dateinummer außerhalb des Zahlbereichs: „") + platform::shown_bytes(file_number) +
           "“ (erlaubt sind " + std::to_string(INT_MIN) + " bis " + std::to_string(INT_MAX) + ").";
  return std::string();
}

bool Derive_Start_Values(const char* component, const char* file_number) {
  int number = 0;
  read_file_number(file_number, &number);  // a number beyond an int is refused with the identifier
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, "_%02d", number);
  return Derive_Start_Values_Named(component, file_number, (std::string(component ? component : "") + suffix).c_str());
}

bool Derive_Start_Values_Named(const char* component, const char* file_number, const char* stem) {
  clear_position_values();
  // A path that its buffer could not hold whole would name another file.
  if (!Start_Arguments_Refusal(component, file_number).empty() || !stem ||
      std::strlen(stem) + sizeof ".inp" > static_cast<size_t>(kPathSize))
    return false;
  std::snprintf(component_id, sizeof component_id, "%s", component ? component : "");
  read_file_number(file_number, &file_id);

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

  read_position_description(stem);

  std::snprintf(inp_path, sizeof inp_path, "%s.inp", stem);
  std::snprintf(oli_path, sizeof oli_path, "%s.oli", stem);
  std::snprintf(ini_path, sizeof ini_path, "%s.ini", stem);
  std::snprintf(png_path, sizeof png_path, "%s.png", stem);
  append_cut(fonts_dir, sizeof fonts_dir, "/fendor_fonts", "Schriftenordner");

  Init_Helpview(CurOb_Privat_Datapath(), "ZQ_FENDOR.HLP");
  return true;
}

void Force_Numeric_Locale() { std::setlocale(LC_NUMERIC, "C"); }

int zq_main(int argc, char** argv) {
  platform::keep_freed_memory();
  // The data object of the connection exists from static initialisation on.
  (void)&bramid_2_data;
  Init_YRD_Environment();
  const char* program = argc > 0 && argv[0] ? argv[0] : "zq-dorv";
  if (argc < 5) {
    std::printf("usage: %s Bauteilkennung Icon-Id File-Id Pos-Id\n", program);
    std::fflush(stdout);
    return 0;
  }
  // An identifier or a number that the program cannot keep whole would name
  // another position's files: refused before any of them is read.
  const std::string refusal = Start_Arguments_Refusal(argv[1], argv[3]);
  if (!refusal.empty()) return refuse_start(program, refusal);
  Derive_Start_Values(argv[1], argv[3]);

  // The toolkit gets none of the program's arguments: an identifier
  // "-platform" or "-style" is the position's name, not the toolkit's option.
  platform::ToolkitArguments toolkit(program);
  auto app = std::make_unique<QApplication>(toolkit.count(), toolkit.vector());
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
