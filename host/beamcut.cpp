#include "beamcut.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStringList>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "beamcut_p.h"
#include "codepage.h"
#include "dbg_alloc.h"
#include "host_tools_p.h"
#include "message_box.h"
#include "olve_text.h"
#include "reduvorore.h"
#include "safe_file.h"
#include "window_titles.h"

namespace {

const char kFile[] = "beamcut.cpp";

// The title of the tool's window, Latin-1 as the host compares it.
constexpr char kToolTitle[] =
    "YRD - Schnittgr\xF6\xDF"
    "enauswahl";

// More result rows than this make a damaged file (no tool offers them).
constexpr long kMaxRows = 1000000;

struct Cuts {
  int count = 0;
  YRDExportObject* objects[BEAMCUT_MAX_CUTS] = {};
  int rows[BEAMCUT_MAX_CUTS] = {};
} cuts;

beamcut::RowStore store;

// The component of the previous import.
COMPONENT_SELECTION remembered;
bool have_remembered = false;

using host_tools::join_path;
using host_tools::set_refusal;

char* copy_text(const std::string& text) {
  if (text.empty()) return nullptr;
  char* copy = static_cast<char*>(Dbg_Malloc(kFile, __LINE__, "row text", text.size() + 1));
  if (copy) std::memcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}

// A text of a row: false for a cut-short row (no opening byte, or the file
// ends before the closing one).
bool read_row_text(FILE* f, char** target) {
  std::string text;
  bool closed = false;
  if (!host_tools::read_enclosed(f, text, 255, nullptr, &closed) || !closed) return false;
  *target = copy_text(text);
  return true;
}

// The next word of the result file: the bytes up to a blank, a line end, the
// opening byte of a text or the end of the file (which stay unread). False
// at the end of the file or for a word of more than 63 bytes.
bool read_word(FILE* f, std::string& word) {
  word.clear();
  int c;
  do c = std::fgetc(f);
  while (c != EOF && std::isspace(c));
  while (c != EOF && !std::isspace(c) && c != 0xAE) {
    if (word.size() >= 63) return false;
    word += static_cast<char>(c);
    c = std::fgetc(f);
  }
  if (c != EOF) std::ungetc(c, f);
  return !word.empty();
}

// A number of a row as a scanf "%f" reads it, kept in single precision. A
// number beyond single precision (1e39) becomes an infinity, "nan" stays
// NaN: the import refuses such a row and names it; here it is only read.
bool read_value(FILE* f, float* out) {
  std::string word;
  if (!read_word(f, word)) return false;
  char* end = nullptr;
  const double v = std::strtod(word.c_str(), &end);
  if (end != word.c_str() + word.size()) return false;
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  if (std::isnan(v))
    *out = std::numeric_limits<float>::quiet_NaN();
  else if (std::fabs(v) > std::numeric_limits<float>::max())
    *out = v > 0 ? kInfinity : -kInfinity;
  else
    *out = static_cast<float>(v);
  return true;
}

// The code of a row: a whole number within int.
bool read_code(FILE* f, int* out) {
  std::string word;
  if (!read_word(f, word)) return false;
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(word.c_str(), &end, 10);
  if (end != word.c_str() + word.size() || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
  *out = static_cast<int>(v);
  return true;
}

// Reads `count` rows of `per_row` values, code, value and texts 1 and 2.
beamcut::Read read_rows(FILE* f, long count, int per_row, beamcut::RowStore& s) {
  s.rows =
      static_cast<BEAMCUT_ROW*>(Dbg_Calloc(kFile, __LINE__, "rows", static_cast<size_t>(count), sizeof(BEAMCUT_ROW)));
  if (!s.rows) return beamcut::Read::Damaged;
  s.count = static_cast<int>(count);
  s.per_row = per_row;
  for (int r = 0; r < s.count; ++r) {
    BEAMCUT_ROW& row = s.rows[r];
    row.values =
        static_cast<float*>(Dbg_Calloc(kFile, __LINE__, "row values", static_cast<size_t>(per_row), sizeof(float)));
    bool ok = row.values != nullptr;
    for (int v = 0; ok && v < per_row; ++v) ok = read_value(f, &row.values[v]);
    ok = ok && read_code(f, &row.code) && read_value(f, &row.value);
    ok = ok && read_row_text(f, &row.texts[0]) && read_row_text(f, &row.texts[1]);
    if (!ok) {
      beamcut::free_rows(s);
      s.count = 0;
      return beamcut::Read::Damaged;
    }
  }
  s.loaded = 1;
  return beamcut::Read::Loaded;
}

// The row while the store is loaded, null otherwise.
const BEAMCUT_ROW* loaded_row(int row) {
  if (!store.loaded || !store.rows || row < 0 || row >= store.count) return nullptr;
  return &store.rows[row];
}

const char* row_text(int row, int k) {
  const BEAMCUT_ROW* r = loaded_row(row);
  return r ? r->texts[k] : nullptr;
}

// The question whether to take the component of the previous import again
// (with its name, or without for the single-cut import).
bool same_component_again(const COMPONENT_SELECTION& component, bool with_name) {
  const std::string name = std::string("(") + component.component_name + ")";
  const QString text =
      with_name ? QStringLiteral("Gleiches Bauteil ") + dos_to_qstring(name.c_str()) + QStringLiteral(" wie zuvor?")
                : QStringLiteral("Gleiches Bauteil wie zuvor?");
  QMessageBox box(QMessageBox::Information, QStringLiteral("Bauteil"), text, QMessageBox::Yes | QMessageBox::No);
  box.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
  return platform::exec_box(box, box.button(QMessageBox::Yes));
}

// Chooses the component: the given one, the previous one again, or a new one
// from the selection tool; false when none was chosen.
bool choose_component(COMPONENT_SELECTION* given, bool with_name) {
  if (given) {
    remembered = *given;
    have_remembered = true;
    return true;
  }
  if (have_remembered && same_component_again(remembered, with_name)) return true;
  COMPONENT_SELECTION* chosen = select_host_component(3);
  if (!chosen) return false;
  remembered = *chosen;
  have_remembered = true;
  return true;
}

// Provides the exchange file, runs the tool; false (with the reason) when no
// result of this run can be read.
bool run_tool(const std::string& temp, int a, int b, int c, int d, int n, const char* const* names) {
  // A result of an earlier run must not pass for this one's.
  std::remove(join_path(temp, "Quarnix.res").c_str());
  int r = 0;
  if (!remembered.archive_flag) {
    const std::string path = std::string(remembered.exchange_path) + ".EX2";
    r = Start_QuarnixTool(path.c_str(), a, b, c, d, n, names);
  } else {
    if (extract_from_archive(remembered.archive_path, "AAAA.EX2", temp.c_str()) != 0) return false;
    const std::string path = join_path(temp, "AAAA.EX2");
    r = Start_QuarnixTool(path.c_str(), a, b, c, d, n, names);
    std::remove(path.c_str());
  }
  if (r == 2) set_refusal("Das YRD-Werkzeug zur Auswahl von Schnittgrößen konnte nicht gestartet werden."_dos);
  if (r == 3)
    set_refusal("Das Ende des YRD-Werkzeugs zur Auswahl von Schnittgrößen konnte nicht abgewartet werden."_dos);
  return r == 1;
}

FILE* open_result(const std::string& temp) {
  FILE* f = platform::open_for_reading(join_path(temp, "Quarnix.res"), "r");
  if (!f) set_refusal("Es wurden keine Schnittgrößen ausgewählt."_dos);
  return f;
}

}  // namespace

// Shared with the legacy store ---------------------------------------------------------

namespace beamcut {

void free_rows(RowStore& s) {
  for (int r = 0; s.rows && r < s.count; ++r) {
    Dbg_Free(kFile, __LINE__, "row values", s.rows[r].values);
    for (char*& t : s.rows[r].texts) {
      Dbg_Free(kFile, __LINE__, "row text", t);
      t = nullptr;
    }
  }
  Dbg_Free(kFile, __LINE__, "rows", s.rows);
  s.rows = nullptr;
}

void clear_cuts() {
  for (YRDExportObject*& o : cuts.objects) {
    free_yrd_export_object(o);
    o = nullptr;
  }
  for (int& r : cuts.rows) r = 0;
  cuts.count = 0;
}

int cut_count() { return cuts.count; }

YRDExportObject* cut_object(int cut) { return cut >= 0 && cut < cuts.count ? cuts.objects[cut] : nullptr; }

int cut_row_count(int cut) { return cut >= 0 && cut < cuts.count ? cuts.rows[cut] : 0; }

Read read_multicut(FILE* f, int n, RowStore& s) {
  if (n < 0 || n > BEAMCUT_MAX_CUTS) return Read::CutCount;
  if (!file_find_keyword("MULTICUT", f, nullptr)) return Read::NoKeyword;
  int count = 0;
  if (std::fscanf(f, " %d", &count) != 1) return Read::Damaged;
  if (count != n) return Read::CutCount;
  clear_cuts();
  for (int i = 0; i < n; ++i) cuts.objects[i] = read_yrd_export_object(f);
  cuts.count = n;
  if (!file_find_keyword("RESULTS", f, nullptr)) return Read::NoKeyword;
  long rows = 0;
  for (int i = 0; i < n; ++i) {
    if (std::fscanf(f, " %d", &cuts.rows[i]) != 1 || cuts.rows[i] < 0) return Read::Damaged;
    rows += cuts.rows[i];
    if (rows > kMaxRows) return Read::Damaged;
  }
  const int per_row = 6 * n;
  s.per_row = per_row;
  if (rows <= 0 || per_row <= 0) return Read::NoRows;
  return read_rows(f, rows, per_row, s);
}

Read read_single(FILE* f, RowStore& s) {
  int version = 0, rows = 0, per_row = 0;
  if (std::fscanf(f, " V:%d", &version) != 1) return Read::NoKeyword;
  if (std::fscanf(f, " %d %d", &rows, &per_row) != 2) return Read::Damaged;
  if (rows > kMaxRows || per_row > kMaxRows) return Read::Damaged;
  if (rows <= 0 || per_row <= 0) return Read::NoRows;
  const Read result = read_rows(f, rows, per_row, s);
  if (result != Read::Loaded) return result;
  // The texts 3 to 7: a missing or short block leaves them empty.
  int info = 0;
  if (std::fscanf(f, " %d Info", &info) != 1 || info != s.count) return Read::Loaded;
  for (int r = 0; r < s.count; ++r)
    for (int k = 2; k < 7; ++k) {
      std::string text;
      if (!host_tools::read_enclosed(f, text, 255, nullptr, nullptr)) return Read::Loaded;
      s.rows[r].texts[k] = copy_text(text);
    }
  return Read::Loaded;
}

const char* read_reason(Read result) {
  switch (result) {
    case Read::NoKeyword:
    case Read::Damaged:
      return "Die Ergebnisdatei des YRD-Werkzeugs ist beschädigt."_dos;
    case Read::CutCount:
      return "Die Ergebnisdatei nennt nicht die angefragten Stäbe."_dos;
    case Read::NoRows:
      return "Es wurden keine Lastfallkombinationen ausgewählt."_dos;
    case Read::Loaded:
      break;
  }
  return "";
}

}  // namespace beamcut

QString dos_to_qstring(const char* text) { return text ? cp437::to_qstring(text) : QString(); }

extern "C" {

int Start_QuarnixTool(const char* path, int a, int b, int c, int d, int n, const char* const* names) {
  if (FindYRDWindow(kToolTitle, 26)) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Info"),
                    QStringLiteral("Das YRD-Werkzeug zur Auswahl von Schnittgrößen-\nsätzen ist bereits aktiv. Bitte "
                                   "schließen Sie\ndas Fenster und versuchen es erneut."),
                    QMessageBox::Ok);
    box.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    platform::exec_box(box, nullptr);
    set_refusal("Das YRD-Werkzeug zur Auswahl von Schnittgrößen ist bereits aktiv."_dos);
    return 0;
  }
  if (!YRDGetEnv("EXEC")) {
    set_refusal("Das Programmverzeichnis der Umgebung (EXEC) ist nicht bekannt."_dos);
    return 0;
  }
  const char* exec = std::getenv("EXEC");
  const std::string tool = join_path(exec ? exec : "", "Quarnix.exe");
  if (!host_tools::executable(tool)) {
    set_refusal("Das YRD-Werkzeug zur Auswahl von Schnittgrößen (Quarnix) ist nicht installiert."_dos);
    return 0;
  }
  std::fflush(nullptr);
  // The path is the file system's, the names are texts of code page 437.
  QStringList args = {host_tools::native_qstring(path ? path : ""), QString::number(a), QString::number(b),
                      QString::number(c), QString::number(d)};
  if (n != 0) {
    args << QString::number(n);
    for (int i = 0; i < n && names; ++i) args << dos_to_qstring(names[i]);
  }
  QProcess tool_process;
  tool_process.start(host_tools::native_qstring(tool), args, QIODevice::ReadWrite);
  if (!tool_process.waitForStarted(30000)) return 2;
  if (!tool_process.waitForFinished(-1)) return 3;
  QCoreApplication::processEvents();
  return 1;
}

int Import_BeamCutMultiResults(int a, int b, int c, int d, int n, const char* const* names) {
  return Import_BeamCutMultiResults0(nullptr, a, b, c, d, n, names);
}

int Import_BeamCutMultiResults0(COMPONENT_SELECTION* component, int a, int b, int c, int d, int n,
                                const char* const* names) {
  host_tools::clear_refusal();
  Free_BeamCutRows();
  store.loaded = 0;
  if (n > BEAMCUT_MAX_CUTS) {
    std::printf("Import_BeamCutMultiResults0: n=%d ? to much :-(\n", n);
    set_refusal("Es können höchstens 10 Stäbe übernommen werden."_dos);
    return 0;
  }
  const char* temp_env = YRDGetEnv("TEMP");
  if (!temp_env) {
    set_refusal("Das temporäre Verzeichnis der Umgebung (TEMP) ist nicht bekannt."_dos);
    return 0;
  }
  const std::string temp = temp_env;
  if (!choose_component(component, true)) return 0;
  if (!run_tool(temp, a, b, c, d, n, names)) return 0;
  FILE* f = open_result(temp);
  if (!f) return 0;
  const beamcut::Read result = beamcut::read_multicut(f, n, store);
  std::fclose(f);
  if (result != beamcut::Read::Loaded) {
    set_refusal(beamcut::read_reason(result));
    return 0;
  }
  return store.count;
}

int Import_BeamCutResults(int a, int b, int c, int d) { return Import_BeamCutResults0(nullptr, a, b, c, d); }

int Import_BeamCutResults0(COMPONENT_SELECTION* component, int a, int b, int c, int d) {
  host_tools::clear_refusal();
  Free_BeamCutRows();
  store.loaded = 0;
  const char* temp_env = YRDGetEnv("TEMP");
  if (!temp_env) {
    set_refusal("Das temporäre Verzeichnis der Umgebung (TEMP) ist nicht bekannt."_dos);
    return 0;
  }
  const std::string temp = temp_env;
  if (!choose_component(component, false)) return 0;
  if (!run_tool(temp, a, b, c, d, 0, nullptr)) return 0;
  FILE* f = open_result(temp);
  if (!f) return 0;
  const beamcut::Read result = beamcut::read_single(f, store);
  std::fclose(f);
  if (result != beamcut::Read::Loaded) {
    set_refusal(beamcut::read_reason(result));
    return 0;
  }
  return store.count;
}

YRDExportObject* BeamCut_Object(int cut) { return store.loaded ? beamcut::cut_object(cut) : nullptr; }

int BeamCut_ObjectRowCount(int cut) { return store.loaded ? beamcut::cut_row_count(cut) : 0; }

int BeamCut_RowCount(void) { return store.loaded ? store.count : 0; }

int BeamCut_ValuesPerRow(void) { return store.loaded ? store.per_row : 0; }

int BeamCut_RowForces(int row, float* values) {
  const BEAMCUT_ROW* r = loaded_row(row);
  if (!r || !values) return 0;
  std::memcpy(values, r->values, sizeof(float) * static_cast<size_t>(store.per_row));
  return 1;
}

int BeamCut_RowCode(int row) {
  const BEAMCUT_ROW* r = loaded_row(row);
  return r ? r->code : 0;
}

double BeamCut_RowValue(int row) {
  const BEAMCUT_ROW* r = loaded_row(row);
  return r ? r->value : 0.0;
}

const char* BeamCut_RowText1(int row) { return row_text(row, 0); }
const char* BeamCut_RowText2(int row) { return row_text(row, 1); }
const char* BeamCut_RowText3(int row) { return row_text(row, 2); }
const char* BeamCut_RowText4(int row) { return row_text(row, 3); }
const char* BeamCut_RowText5(int row) { return row_text(row, 4); }
const char* BeamCut_RowText6(int row) { return row_text(row, 5); }
const char* BeamCut_RowText7(int row) { return row_text(row, 6); }

void Free_BeamCutRows(void) { beamcut::free_rows(store); }

void BeamCut_Clear(void) {
  Free_BeamCutRows();
  beamcut::clear_cuts();
  store.count = 0;
  store.per_row = 0;
  store.loaded = 0;
}

}  // extern "C"
