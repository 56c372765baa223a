/*
 * Runs the component selection tool and turns its answer file into a record, and unpacks a single
 * file from an archive with 7za. Selection goes from the checks of window, folders and program to
 * the start, the waiting box and then the parsing, which fills a local record that is copied to
 * the shared one after it proved complete. Parsing works in layers: number and text readers feed
 * read_answer, whose outcome answer_reason turns into a German text. Failures of both entry points
 * leave through set_refusal, which each of them clears on entry.
 */
#include "component_selection.h"

#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "codepage.h"
#include "component_selection_p.h"
#include "host_events.h"
#include "host_tools_p.h"
#include "reduvorore.h"
#include "safe_file.h"
#include "window_titles.h"

namespace {

using host_tools::join_path;
using host_tools::set_refusal;

// Callers share this one object: a later successful selection changes the contents behind a
// pointer handed out earlier, so values needed for longer must be copied.
COMPONENT_SELECTION selection;  // the record handed out

constexpr char kToolTitle[] = "YRD - Bauteilauswahl";

// Copies a name into its field, cut to the field.
void copy_cut(char* field, size_t size, const std::string& text) {
  // One byte stays reserved for the terminator: a field of 40 takes at most 39 bytes of the name.
  const size_t n = std::min(size - 1, text.size());
  std::memcpy(field, text.data(), n);
  field[n] = '\0';
}

// Copies a path into its field; false when it does not fit (a cut path would
// name another file).
bool copy_path(char* field, size_t size, const std::string& text, size_t length) {
  // The length counts the path as it stood in the file. If the text holds fewer bytes, it was cut
  // while reading and is refused even though it would fit.
  if (length >= size || text.size() != length) return false;
  copy_cut(field, size, text);
  return true;
}

enum class Answer {
  Complete,
  NoName,
  NoExchangePath,
  NoArchivePath,
  PathTooLong,
  BadFirstNumber,
  BadSecondNumber,
  BadArchiveFlag
};

// Missing and Bad are kept apart because the archive flag may be absent but not malformed; for the
// first two numbers both are failures.
enum class Number { Read, Missing, Bad };

// A whole number of the answer: blanks, an optional sign and digits that fit
// an int. Bad for anything else (a fraction, "nan", a number beyond the
// int), whose rest stays unread; Missing at the end of the file.
Number read_number(FILE* f, int* out) {
  int c;
  do c = std::fgetc(f);
  while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
  if (c == EOF) return Number::Missing;
  std::string text;
  if (c == '-' || c == '+') {
    text += static_cast<char>(c);
    c = std::fgetc(f);
  }
  // Twelve characters are enough for a sign and any int, and they keep the later conversion far
  // from overflowing a long long.
  while (c >= '0' && c <= '9' && text.size() < 12) {
    text += static_cast<char>(c);
    c = std::fgetc(f);
  }
  // A digit still waiting means the limit was reached. Thirteen digits such as 0000000000001 are
  // therefore Bad, although their value is small.
  const bool more = c >= '0' && c <= '9';
  // The number must end at a blank, the end of the file or the opening byte 0xAE of a text. For
  // "3.5" the loop stops at the point, which counts as glued, so the result is Bad and not 3.
  const bool glued = c != EOF && c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != 0xAE;
  // The character after the number goes back to the stream, since it may be the 0xAE with which
  // the next text begins.
  if (c != EOF) std::ungetc(c, f);
  if (more || glued || text.empty() || text == "-" || text == "+") return Number::Bad;
  const long long v = std::strtoll(text.c_str(), nullptr, 10);
  // 2147483648 passes the length limit but is rejected here. The caller's variable is written only
  // after this check, so it keeps its value on Bad and Missing.
  if (v < INT_MIN || v > INT_MAX) return Number::Bad;
  *out = static_cast<int>(v);
  return Number::Read;
}

// Reads the answer file into a fresh record.
Answer read_answer(FILE* f, COMPONENT_SELECTION& r) {
  // Zeroing makes every text an empty string, which the completeness checks below take as "not
  // given".
  std::memset(&r, 0, sizeof r);
  if (read_number(f, &r.first_number) != Number::Read) return Answer::BadFirstNumber;
  if (read_number(f, &r.second_number) != Number::Read) return Answer::BadSecondNumber;
  // The order is that of the strings in the file. The fourth slot is null because the exchange
  // path has its own size and must not be cut; the other five fields have the 40 bytes passed to
  // copy_cut below.
  char* const names[6] = {r.component_name, r.second_string, r.third_string, nullptr, r.fifth_string, r.sixth_string};
  bool long_path = false;
  for (int i = 0; i < 6; ++i) {
    std::string text;
    size_t length = 0;
    if (!host_tools::read_enclosed(f, text, 255, &length, nullptr)) continue;  // not enclosed: stays empty
    // copy_path stands first in the condition so that it runs in any case, while a failure noted
    // earlier is kept. Reading goes on after a path that is too long, and the failure is reported
    // at the end.
    if (i == 3)
      long_path = !copy_path(r.exchange_path, sizeof r.exchange_path, text, length) || long_path;
    else
      copy_cut(names[i], 40, text);
  }
  int flag = 0;
  // Without a flag the component lies in no archive.
  const Number read_flag = read_number(f, &flag);
  if (read_flag == Number::Bad) return Answer::BadArchiveFlag;
  // With the flag 0 or missing, no archive path is looked for and the field stays empty.
  if (read_flag == Number::Read && flag != 0) {
    r.archive_flag = flag;
    std::string text;
    size_t length = 0;
    if (host_tools::read_enclosed(f, text, 255, &length, nullptr))
      long_path = !copy_path(r.archive_path, sizeof r.archive_path, text, length) || long_path;
  }
  // This check must come before the empty ones: a path that did not fit leaves its field empty and
  // would otherwise be reported as not named.
  if (long_path) return Answer::PathTooLong;
  if (!r.component_name[0]) return Answer::NoName;
  if (!r.exchange_path[0]) return Answer::NoExchangePath;
  if (r.archive_flag && !r.archive_path[0]) return Answer::NoArchivePath;
  return Answer::Complete;
}

const char* answer_reason(Answer a) {
  switch (a) {
    case Answer::NoName:
      return "Die Antwort der Bauteilauswahl nennt kein Bauteil."_dos;
    case Answer::NoExchangePath:
      return "Die Antwort der Bauteilauswahl nennt keine Austauschdatei."_dos;
    case Answer::NoArchivePath:
      return "Die Antwort der Bauteilauswahl nennt kein Archiv."_dos;
    case Answer::PathTooLong:
      return "Ein Pfad in der Antwort der Bauteilauswahl ist zu lang."_dos;
    case Answer::BadFirstNumber:
      return "Die Antwort der Bauteilauswahl ist beschädigt: die erste Zahl ist keine ganze Zahl."_dos;
    case Answer::BadSecondNumber:
      return "Die Antwort der Bauteilauswahl ist beschädigt: die zweite Zahl ist keine ganze Zahl."_dos;
    case Answer::BadArchiveFlag:
      return "Die Antwort der Bauteilauswahl ist beschädigt: die Archivkennung ist keine ganze Zahl."_dos;
    case Answer::Complete:
      break;
  }
  return "";
}

}  // namespace

// The record is overwritten even when the answer turns out incomplete, so a caller that wants to
// keep old values passes a separate one.
const char* host_tools::read_component_answer(FILE* answer, COMPONENT_SELECTION* record) {
  const Answer result = read_answer(answer, *record);
  return result == Answer::Complete ? nullptr : answer_reason(result);
}

extern "C" {

COMPONENT_SELECTION* select_host_component(int mode) {
  host_tools::clear_refusal();
  char mode_text[16];
  std::snprintf(mode_text, sizeof mode_text, "%d", mode);
  // A second instance is refused before anything is touched, because both would share the same
  // answer file. The user gets a message box and the caller the refusal text.
  if (FindYRDWindow(kToolTitle, 20)) {
    Init_Message();
    Fill_Message("Das YRD-Werkzeug zur Auswahl von Bauteilen"_dos);
    Fill_Message("ist bereits aktiv. Bitte schließen Sie"_dos);
    Fill_Message("das Fenster und versuchen es erneut."_dos);
    Draw_Message();
    set_refusal("Das YRD-Werkzeug zur Auswahl von Bauteilen ist bereits aktiv."_dos);
    return nullptr;
  }
  const char* exec = YRDGetEnv("EXEC");
  if (!exec) {
    set_refusal("Das Programmverzeichnis der Umgebung (EXEC) ist nicht bekannt."_dos);
    return nullptr;
  }
  const std::string tool = join_path(exec, "Brelvon.exe");
  if (!host_tools::executable(tool)) {
    set_refusal("Das YRD-Werkzeug zur Auswahl von Bauteilen (Brelvon) ist nicht installiert."_dos);
    return nullptr;
  }
  const char* temp = YRDGetEnv("TEMP");
  if (!temp) {
    set_refusal("Das temporäre Verzeichnis der Umgebung (TEMP) ist nicht bekannt."_dos);
    return nullptr;
  }
  // An answer of an earlier run must not pass for this one's.
  const std::string answer = join_path(temp, "Brelvon.tmp");
  std::remove(answer.c_str());
  // Writes out the buffered data of all output streams before another process starts.
  std::fflush(nullptr);
  const char* argv[] = {tool.c_str(), mode_text, nullptr};
  if (YRDSpawnv(1, tool.c_str(), argv) != 0) {
    set_refusal("Das YRD-Werkzeug zur Auswahl von Bauteilen konnte nicht gestartet werden."_dos);
    return nullptr;
  }
  host_tools::run_waiting_box("Bitte wählen Sie ein Bauteil aus"_dos, -110, kToolTitle);

  FILE* f = platform::open_for_reading(answer, "rb");
  // As the old answer was removed before the start, a missing file means that this run delivered
  // none, for instance because the user closed the tool without choosing.
  if (!f) {
    set_refusal("Es wurde kein Bauteil ausgewählt."_dos);
    return nullptr;
  }
  // The answer goes into a local record first; the shared one is assigned only below, once no
  // reason for a refusal came back.
  COMPONENT_SELECTION read{};
  const char* reason = host_tools::read_component_answer(f, &read);
  std::fclose(f);
  std::remove(answer.c_str());
  if (reason) {
    set_refusal(reason);
    return nullptr;
  }
  selection = read;
  return &selection;
}

// The checks run in the order of their result codes, so the first obstacle decides the number.
// EXEC and TEMP are taken with getenv here, not with YRDGetEnv as in the selection above.
int extract_from_archive(const char* archive, const char* file_name, const char* target_folder) {
  host_tools::clear_refusal();
  if (!archive || ::access(archive, R_OK) != 0) {
    set_refusal("Das Archiv des Bauteils kann nicht gelesen werden."_dos);
    return 1;
  }
  if (!target_folder || ::access(target_folder, W_OK) != 0) {
    set_refusal("In das temporäre Verzeichnis kann nicht geschrieben werden."_dos);
    return 2;
  }
  const char* exec = std::getenv("EXEC");
  if (!exec || !*exec) {
    set_refusal("Das Programmverzeichnis der Umgebung (EXEC) ist nicht bekannt."_dos);
    return 3;
  }
  const char* temp = std::getenv("TEMP");
  if (!temp || !*temp) {
    set_refusal("Das temporäre Verzeichnis der Umgebung (TEMP) ist nicht bekannt."_dos);
    return 4;
  }
  const std::string name = file_name ? file_name : "";
  const std::string target_file = join_path(target_folder, name);
  std::remove(target_file.c_str());  // a stale file must not pass for the extracted one

  // When 7za is neither in EXEC nor on the search path, the program name ends up empty; nothing is
  // started then and the refusal names the missing program.
  std::string program = join_path(exec, "7za");
  if (!host_tools::executable(program))
    program = host_tools::native_bytes(QStandardPaths::findExecutable(QStringLiteral("7za")));
  // An archive path that begins with "-" is a path, not a switch.
  std::string archive_arg = archive;
  // "-old.7z" becomes "./-old.7z", which names the same file relative to the working directory.
  if (!archive_arg.empty() && archive_arg[0] == '-') archive_arg = "./" + archive_arg;

  const int cursor = currentMouseCursor();
  setMouseCursor(6);
  QProcess zip;
  zip.setProcessChannelMode(QProcess::MergedChannels);
  zip.setStandardOutputFile(host_tools::native_qstring(join_path(temp, "7zprot.txt")), QIODevice::Truncate);
  // With an empty input 7za cannot stop at a question and wait for an answer nobody can give.
  zip.setStandardInputFile(QProcess::nullDevice());
  // The command "e" unpacks without the folders stored in the archive, so the file lands directly
  // in the target folder, where the check below looks for it. The "-o" and its folder have to form
  // a single argument.
  const QStringList args = {QStringLiteral("e"),
                            QStringLiteral("-o") + host_tools::native_qstring(target_folder),
                            QStringLiteral("-y"),
                            QStringLiteral("--"),
                            host_tools::native_qstring(archive_arg),
                            host_tools::native_qstring(name)};
  bool ok = false;
  if (!program.empty()) {
    zip.start(host_tools::native_qstring(program), args);
    // The wait has no time limit and blocks the calling thread. The file's existence is tested as
    // well, because a good exit status alone does not prove that the archive held this name.
    ok = zip.waitForFinished(-1) && zip.exitStatus() == QProcess::NormalExit && zip.exitCode() == 0 &&
         ::access(target_file.c_str(), F_OK) == 0;
  }
  // The earlier mouse cursor comes back on success and failure alike, before the result is
  // evaluated.
  setMouseCursor(cursor);
  if (!ok) {
    set_refusal(program.empty()
                    ? "7za ist nicht installiert."_dos
                    : "Die Austauschdatei konnte nicht aus dem Archiv entpackt werden (siehe 7zprot.txt)."_dos);
    return 5;
  }
  return 0;
}

}  // extern "C"
