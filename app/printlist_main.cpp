// zq-printlist INPUT.inp OUT: writes the print list of a position without a
// window. The position's input file is read as the program reads it (the
// title from the position description beside it, the national annex named in
// the file), its stored calculation mode is calculated and the list is
// written to OUT, whole or not at all (an older list at OUT stays as it was
// when the new one cannot be written). Exit code 0 when the list was
// written; 1 for a wrong call (also OUT naming one of the position's own
// files, also where its links end, or INPUT "<identifier>_<number>.inp" with
// an identifier that the window refuses: more than 15 characters, a number
// beyond an int, or an INPUT name that is no UTF-8 text, refused before any
// file is read), 2 when
// the input cannot be read, 3 when the list cannot be written; 4 when the
// list was written, but not with the national annex as the position asks
// for it (not installed, its file unusable, values of it replaced): the list
// says so where it names the annex, and standard error says it too; 4 also
// when the reading took values otherwise than the input states them (values
// of a damaged file replaced, the bolt of an earlier version's new position
// designed as the window designs it): the list says so at its head, each
// value as stated and as taken, and standard error says it too; 5 when
// the list was written, but without a verdict for all it holds: a design
// the fastener rules refused (a member without k_mod, a case without a
// rule) stands in place of a result, or a connection's list holds no check
// at all (the arrangement breaks a minimum spacing or places no fastener, a
// single fastener with moments, no check chosen, no loads; the list says so
// at its head); 6 when the list was written, but the print-list viewer reads
// it as damaged (it is read back as the viewer reads it; its messages name
// the lines): what the viewer shows is not the list as it was meant. Standard
// error says why. 6 goes before 5, 5 before 4.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "bramid_2_data.h"
#include "codepage.h"
#include "command_line.h"
#include "entry.h"
#include "library_hooks.h"
#include "nad_record.h"
#include "oliview_doc.h"
#include "print_list.h"
#include "safe_file.h"
#include "startup_values.h"

namespace {

// The list was written, but holds no check of the connection, or a refusal
// in place of a result.
constexpr int kExitNoVerdict = 5;
// The list was written, but the viewer reads it as damaged.
constexpr int kExitDamaged = 6;

// Qt's messages go to standard error as ever, but for the note that a GUI
// application without a display makes of a missing XDG_RUNTIME_DIR, which
// says nothing of the list.
void qt_message(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
  std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, text).toLocal8Bit().constData());
}

int fail(int code, const std::string& text) {
  std::fprintf(stderr, "zq-printlist: %s\n", text.c_str());
  return code;
}

// The path with its folder in canonical form (links, ".", ".."); the file
// itself need not exist. Empty when the folder does not. Bytes as given: a
// name that is no UTF-8 text is compared as it is.
std::string spelled_out(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  char* real = ::realpath(folder.c_str(), nullptr);
  if (!real) return std::string();
  const std::string canonical(real);
  std::free(real);
  return (canonical == "/" ? std::string() : canonical) + "/" + path.substr(slash == std::string::npos ? 0 : slash + 1);
}

// Whether a name is that of a copy of the input that a save kept: the input's
// name, ".bak" and digits or none (".bak", ".bak2", ".bak007").
bool kept_copy_name(const std::string& name, const std::string& input) {
  const std::string backup = input + ".bak";
  if (name.compare(0, backup.size(), backup) != 0) return false;
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(backup.size()), name.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

// Whether OUT names one of the position's own files, and which: the input
// (whatever the spelling), the description that holds its title, its
// settings, the picture of its joint, and the copies of a damaged input that
// a save keeps (".bak", ".bak2", ...). Empty when it names none. The list is
// written where OUT's links end (platform::write_file_whole), so that end is
// compared by its name, also when nothing is there yet; a file that is there
// is compared as the same file too (a link, a hard link).
std::string position_file(const std::string& out, const QFileInfo& input, const QString& stem) {
  const std::string input_path = QFile::encodeName(input.absoluteFilePath()).toStdString();
  if (platform::same_file(input_path, out)) return "die Eingabedatei";
  const std::string at = spelled_out(platform::link_target(out));
  if (at.empty()) return std::string();
  const std::string folder = QFile::encodeName(input.absolutePath()).toStdString() + "/";
  const std::string name = QFile::encodeName(stem).toStdString();
  const std::string input_name = QFile::encodeName(input.fileName()).toStdString();
  const struct {
    std::string name;
    const char* what;
  } own[] = {
      {name + ".txt", "die Beschreibung der Position"},
      {name + ".ini", "die Einstellungen der Position"},
      {name + ".png", "das Bild der Position"},
      {input_name, "die Eingabedatei"},
  };
  for (const auto& f : own)
    if (at == spelled_out(folder + f.name) || platform::same_file(folder + f.name, out)) return f.what;
  const char* const kept = "eine Sicherung der Eingabedatei";
  const std::string input_at = spelled_out(input_path);
  if (kept_copy_name(at, input_at)) return kept;
  // A copy that is there, reached by another name (a hard link).
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string entry_name = it->path().filename().string();
    if (kept_copy_name(entry_name, input_name) && platform::same_file(folder + entry_name, out)) return kept;
  }
  return std::string();
}

}  // namespace

int main(int argc, char** argv) {
  (void)&bramid_2_data;
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s INPUT.inp OUT\n", argc > 0 ? argv[0] : "zq-printlist");
    return 1;
  }
  // The list is read back as the viewer lays it out, which measures its
  // texts in the print font: a GUI application, which needs no display.
  if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  qInstallMessageHandler(qt_message);
  // INPUT and OUT are file names, never options of the toolkit ("-platform"
  // would end the program, "-reverse" take INPUT away).
  platform::ToolkitArguments toolkit(argv[0]);
  QGuiApplication app(toolkit.count(), toolkit.vector());
  Force_Numeric_Locale();
  Init_YRD_Environment();

  // The input is named through the toolkit's strings: a name with a byte
  // that is no part of a text would name another file.
  if (!platform::is_local_text(argv[1]))
    return fail(1, "Der Name der Eingabedatei ist kein UTF-8-Text: „" + platform::shown_bytes(argv[1]) +
                       "“. Die Druckliste wird nicht geschrieben.");
  const QFileInfo input(QFile::decodeName(argv[1]));
  // OUT is written byte for byte as given, relative to the working folder of
  // the call.
  std::string out = argv[2];
  if (out.empty() || out.front() != '/') {
    char* cwd = ::getcwd(nullptr, 0);
    if (!cwd) return fail(3, std::string("Arbeitsordner nicht lesbar: ") + std::strerror(errno));
    out = std::string(cwd) + "/" + out;
    std::free(cwd);
  }
  // The position is named by its input file as given: "<stem>.inp" in its
  // folder, its description "<stem>.txt", its settings "<stem>.ini", ...
  // A stem "<identifier>_<digits>" names a position of a component, whose
  // identifier and number the window's rule takes or refuses, here before
  // any file is read. Another stem names a file of no component (no
  // identifier, number 0).
  const QString stem = input.completeBaseName();
  const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("^(.*)_(\\d+)$")).match(stem);
  const QByteArray component = match.hasMatch() ? match.captured(1).toLocal8Bit() : QByteArray();
  const QByteArray number = match.hasMatch() ? match.captured(2).toLatin1() : QByteArray("0");
  const std::string refusal = Start_Arguments_Refusal(component.constData(), number.constData());
  if (!refusal.empty()) return fail(1, refusal + " Die Druckliste wird nicht geschrieben.");
  if (!input.isFile() || !input.isReadable()) return fail(2, std::string("Eingabedatei nicht lesbar: ") + argv[1]);
  const QString previous = QDir::currentPath();
  QDir::setCurrent(input.absolutePath());
  const bool derived =
      Derive_Start_Values_Named(component.constData(), number.constData(), stem.toLocal8Bit().constData());
  QDir::setCurrent(previous);
  if (!derived) return fail(2, std::string("Dateiname zu lang: ") + argv[1]);

  // The list never takes the place of one of the position's own files,
  // whatever the spelling of the two paths (links, "..", relative).
  const std::string own = position_file(out, input, stem);
  if (!own.empty()) return fail(1, "Die Druckliste darf nicht " + own + " ersetzen: " + argv[2]);
  const QByteArray input_path = QFile::encodeName(input.absoluteFilePath());
  if (input_path.size() >= kPathSize || out.size() >= static_cast<std::size_t>(kPathSize))
    return fail(input_path.size() >= kPathSize ? 2 : 3, "Dateiname zu lang");
  std::snprintf(inp_path, sizeof inp_path, "%s", input_path.constData());
  std::snprintf(oli_path, sizeof oli_path, "%s", out.c_str());
  Register_Library_Hooks();

  if (!bramid_2_data.read_input_file(inp_path))
    return fail(2, std::string("Eingabedatei kann nicht gelesen werden: ") + argv[1]);
  std::string message;
  const int written = Print_List_Calculate_And_Write(&bramid_2_data, &message);
  if (written < 0) return fail(3, message);
  // The list as the viewer reads it: a list it reports damaged is never
  // passed as written (exit 0, 4 or 5).
  const QString pictures = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("oliview-pictures"));
  const oliview::Document read = oliview::check_file(out, pictures);
  bool damaged = read.status() != 0;
  if (damaged) {
    std::fprintf(stderr, "zq-printlist: Der Betrachter liest die Druckliste als beschädigt: %s\n", out.c_str());
    for (const oliview::Message& m : read.messages)
      std::fprintf(stderr, "zq-printlist: %s\n", m.text.toUtf8().constData());
  }
  // Calculated with other factors than the position's annex: the list is
  // there, but a script must not take it for the position's own.
  const std::vector<std::string> notes = NAD_Activation_Notes();
  for (const std::string& note : notes) std::fprintf(stderr, "zq-printlist: %s\n", cp437::to_utf8(note).c_str());
  // Designed with values other than the input file states (the reading's
  // message said so on standard error, the list says so at its head): no
  // list of the position as it stands.
  const bool taken = !bramid_2_data.reading_notes().isEmpty();
  // A design refused: the list says why in place of the result, and a
  // script that signs lists of exit code 0 never passes it.
  const std::vector<std::string> refusals = Print_List_Refusals();
  for (const std::string& refusal : refusals)
    std::fprintf(stderr, "zq-printlist: nicht bemessen: %s\n", refusal.c_str());
  // A list without a check has no verdict to sign.
  if (written == 1) {
    fail(kExitNoVerdict, message);
    return damaged ? kExitDamaged : kExitNoVerdict;
  }
  if (damaged) return kExitDamaged;
  if (!refusals.empty()) return kExitNoVerdict;
  return notes.empty() && !taken ? 0 : 4;
}
