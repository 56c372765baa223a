/*
 * Runs an external window tool on a component's exchange file and reads the rows the user picked
 * there into one store shared by the whole file. The four import entry points end in one routine
 * that drops the previous rows, settles the component, starts the tool, waits for its window to
 * close and parses the result file left in TEMP. The row and cut accessors depend on that store's
 * loaded flag, so they answer after a successful import. The chosen component is remembered apart
 * from the rows and outlives them.
 */
#include "legacy_beamcut.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "beamcut_p.h"
#include "codepage.h"
#include "host_tools_p.h"
#include "reduvorore.h"
#include "safe_file.h"
#include "window_titles.h"

namespace {

using host_tools::join_path;
using host_tools::set_refusal;

// The literal is split because a hex escape takes every hex digit that follows: \xDF directly
// before the "e" would be read as one longer escape. The title has 26 bytes, the number passed to
// FindYRDWindow.
constexpr char kToolTitle[] =
    "YRD - Schnittgr\xF6\xDF"
    "enauswahl";  // Latin-1

beamcut::RowStore rows;
// legacy_beamcut_clear resets the rows but not this, so the next import that asks can offer the
// same component again.
COMPONENT_SELECTION remembered;
bool have_remembered = false;

// Gate for the row accessors: null unless rows are loaded and 0 <= row < count, so with 3 rows the
// valid numbers are 0 to 2.
const BEAMCUT_ROW* loaded_row(int row) {
  if (!rows.loaded || !rows.rows || row < 0 || row >= rows.count) return nullptr;
  return &rows.rows[row];
}

// k is not checked here; the accessors below pass 0 to 6.
const char* row_text(int row, int k) {
  const BEAMCUT_ROW* r = loaded_row(row);
  return r ? r->texts[k] : nullptr;
}

// Settles the component in order of preference: the caller's, the remembered one if the user
// confirms it, a fresh choice. The remembered one is overwritten only when a new one is there, so
// a cancelled choice returns false and keeps it.
bool choose(COMPONENT_SELECTION* given) {
  if (given) {
    remembered = *given;
    have_remembered = true;
    return true;
  }
  if (have_remembered) {
    Init_Message();
    Fill_Message("Gleiches Bauteil");
    const std::string name = std::string("(") + remembered.component_name + ")";
    Fill_Message(name.c_str());
    Fill_Message("wie zuvor?");
    if (Answer_is_Yes(1)) return true;
  }
  COMPONENT_SELECTION* chosen = select_host_component(3);
  if (!chosen) return false;
  remembered = *chosen;
  have_remembered = true;
  return true;
}

// Starts the tool with the exchange file and waits for its window to close;
// false (with the reason) when it was refused.
bool run(const std::string& temp, int a, int b, int c, int d, int n, const char* const* names) {
  std::string exchange;
  // A component from an archive is unpacked into TEMP under a fixed name, and that copy has to be
  // deleted here. Otherwise the component's own .EX2 file is used and must stay.
  bool extracted = false;
  if (remembered.archive_flag) {
    if (extract_from_archive(remembered.archive_path, "AAAA.EX2", temp.c_str()) != 0) return false;
    exchange = join_path(temp, "AAAA.EX2");
    extracted = true;
  } else {
    exchange = std::string(remembered.exchange_path) + ".EX2";
  }
  // Each exit from here on has to call this, or the unpacked copy stays in TEMP.
  auto drop_extracted = [&] {
    if (extracted) std::remove(exchange.c_str());
  };
  // The wait further down goes by the window title, so a window that is already open could not be
  // told from the one started here.
  if (FindYRDWindow(kToolTitle, 26)) {
    Init_Message();
    Fill_Message("Das YRD-Werkzeug zur Auswahl von Schnittgrößen-"_dos);
    Fill_Message("sätzen ist bereits aktiv. Bitte schließen Sie"_dos);
    Fill_Message("das Fenster und versuchen es erneut."_dos);
    Draw_Message();
    drop_extracted();
    set_refusal("Das YRD-Werkzeug zur Auswahl von Schnittgrößen ist bereits aktiv."_dos);
    return false;
  }
  const char* exec = YRDGetEnv("EXEC");
  const std::string tool = exec ? join_path(exec, "Quarnix.exe") : std::string();
  if (!host_tools::executable(tool)) {
    drop_extracted();
    set_refusal(exec ? "Das YRD-Werkzeug zur Auswahl von Schnittgrößen (Quarnix) ist nicht installiert."_dos
                     : "Das Programmverzeichnis der Umgebung (EXEC) ist nicht bekannt."_dos);
    return false;
  }
  std::remove(join_path(temp, "Quarnix.res").c_str());  // only this run's result counts
  char numbers[5][16];
  const int values[5] = {a, b, c, d, n};
  for (int i = 0; i < 5; ++i) std::snprintf(numbers[i], sizeof numbers[i], "%d", values[i]);
  // The entries point into tool, exchange and numbers, which must stay alive and unchanged until
  // the spawn call returns. The count n and the names follow only when n is not 0: two names give
  // 6 + 1 + 2 entries before the closing null.
  std::vector<const char*> argv = {tool.c_str(), exchange.c_str(), numbers[0], numbers[1], numbers[2], numbers[3]};
  if (n != 0) {
    argv.push_back(numbers[4]);
    for (int i = 0; i < n && names; ++i) argv.push_back(names[i]);
  }
  argv.push_back(nullptr);
  // Writes out the host's buffered output before the second process starts.
  std::fflush(nullptr);
  if (YRDSpawnv(1, tool.c_str(), argv.data()) != 0) {
    drop_extracted();
    set_refusal("Das YRD-Werkzeug zur Auswahl von Schnittgrößen konnte nicht gestartet werden."_dos);
    return false;
  }
  // The spawn call does not wait for the tool, so the unpacked exchange file may go only after the
  // window has closed.
  host_tools::run_waiting_box("Bitte wählen Sie Schnittgrößen aus"_dos, -110, kToolTitle);
  drop_extracted();
  return true;
}

// Returns the number of rows, or 0 on a refusal or a cancelled choice. The old rows go first, so a
// failed import leaves nothing loaded instead of the previous result.
int import(COMPONENT_SELECTION* selection, int a, int b, int c, int d, int n, const char* const* names, bool multi) {
  host_tools::clear_refusal();
  legacy_free_rows();
  rows.loaded = 0;
  if (multi && n > BEAMCUT_MAX_CUTS) {
    std::printf("Import_BeamCutMultiResults0: n=%d ? to much :-(\n", n);
    set_refusal("Es können höchstens 10 Stäbe übernommen werden."_dos);
    return 0;
  }
  const char* temp = YRDGetEnv("TEMP");
  if (!temp) {
    set_refusal("Das temporäre Verzeichnis der Umgebung (TEMP) ist nicht bekannt."_dos);
    return 0;
  }
  if (!choose(selection)) return 0;
  if (!run(temp, a, b, c, d, multi ? n : 0, names)) return 0;
  // run has removed any earlier result file, so a missing one means that the tool closed without
  // writing a selection.
  FILE* f = platform::open_for_reading(join_path(temp, "Quarnix.res"), "r");
  if (!f) {
    set_refusal("Es wurden keine Schnittgrößen ausgewählt."_dos);
    return 0;
  }
  const beamcut::Read result = multi ? beamcut::read_multicut(f, n, rows) : beamcut::read_single(f, rows);
  std::fclose(f);
  if (result != beamcut::Read::Loaded) {
    set_refusal(beamcut::read_reason(result));
    return 0;
  }
  return rows.count;
}

}  // namespace

extern "C" {

int legacy_import_beamcut_results(COMPONENT_SELECTION* selection, int a, int b, int c, int d, int n,
                                  const char* const* names) {
  return import(selection, a, b, c, d, n, names, true);
}

// The null selection makes choose ask the user.
int legacy_import_beamcut_results_ask(int a, int b, int c, int d, int n, const char* const* names) {
  return legacy_import_beamcut_results(nullptr, a, b, c, d, n, names);
}

int legacy_import_beamcut_result(COMPONENT_SELECTION* selection, int a, int b, int c, int d) {
  return import(selection, a, b, c, d, 0, nullptr, false);
}

int legacy_import_beamcut_result_ask(int a, int b, int c, int d) {
  return legacy_import_beamcut_result(nullptr, a, b, c, d);
}

// values needs room for rows.per_row floats. On failure neither values nor columns is written.
int legacy_row_forces(int row, float* values, int* columns) {
  const BEAMCUT_ROW* r = loaded_row(row);
  if (!r || !values) return 0;
  std::memcpy(values, r->values, sizeof(float) * static_cast<size_t>(rows.per_row));
  if (columns) *columns = rows.per_row;
  return 1;
}

// A missing row also gives 0, so the result alone does not tell it from a stored code 0.
int legacy_row_code(int row) {
  const BEAMCUT_ROW* r = loaded_row(row);
  return r ? r->code : 0;
}

double legacy_row_value(int row) {
  const BEAMCUT_ROW* r = loaded_row(row);
  return r ? r->value : 0.0;
}

const char* legacy_row_text1(int row) { return row_text(row, 0); }
const char* legacy_row_text2(int row) { return row_text(row, 1); }
const char* legacy_row_text3(int row) { return row_text(row, 2); }
const char* legacy_row_text4(int row) { return row_text(row, 3); }
const char* legacy_row_text5(int row) { return row_text(row, 4); }
const char* legacy_row_text6(int row) { return row_text(row, 5); }
const char* legacy_row_text7(int row) { return row_text(row, 6); }

// The cuts live outside the row store, yet its loaded flag decides whether they are handed out.
YRDExportObject* legacy_cut_object(int cut) { return rows.loaded ? beamcut::cut_object(cut) : nullptr; }

int legacy_cut_row_count(int cut) { return rows.loaded ? beamcut::cut_row_count(cut) : 0; }

const char* legacy_selected_exchange_path(void) { return have_remembered ? remembered.exchange_path : nullptr; }

void legacy_free_rows(void) { beamcut::free_rows(rows); }

void legacy_beamcut_clear(void) {
  legacy_free_rows();
  beamcut::clear_cuts();
  rows.count = 0;
  rows.per_row = 0;
  rows.loaded = 0;
}

}  // extern "C"
