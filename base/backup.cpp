/*
 * Writes a position's data to side files through a writer callback, reads it back through a
 * reader, and tells by comparing bytes whether the data has changed. An Init call comes first: it
 * puts the callbacks and paths into one static state that later calls share. To compare, the
 * current data is written to the .cmp file, which is then held against the backup, the save or the
 * calculation backup. Offer_Backup_Restore asks about a backup that is still there, loads it on
 * yes and, while switched on, clears the side files unless loading failed.
 */
#include "backup.h"

#include <unistd.h>

#include <cstring>
#include <string>

#include "basefiles.h"
#include "codepage.h"
#include "message_output.h"
#include "platform.h"
#include "reduvorore.h"
#include "safe_file.h"

namespace {

struct State {
  int on = 1;
  BACKUP_IO reader = nullptr;
  BACKUP_IO writer = nullptr;
  std::string backup, calc_backup, compare;
  std::string save, calc_file;
  std::string copy_target, copy_source;
} s;

// Folder and base name are joined as they stand, so the folder must bring its own separator: "/p/"
// and "A1" give "/p/A1.bak", but "/p" would give "/pA1.bak".
void form_paths(BACKUP_IO reader, BACKUP_IO writer, const char* folder, const char* base_name) {
  s.reader = reader;
  s.writer = writer;
  const std::string stem = std::string(folder ? folder : "") + (base_name ? base_name : "");
  s.backup = stem + ".bak";
  s.calc_backup = stem + ".clcbak";
  s.compare = stem + ".cmp";
}

void remove_file(const std::string& path) {
  if (!path.empty()) std::remove(path.c_str());
}

}  // namespace

extern "C" {

// A null save or calculation path keeps the one set before; full paths are expected here, not
// names.
void Init_Position_Backup(BACKUP_IO reader, BACKUP_IO writer, const char* folder, const char* base_name,
                          const char* save_path, const char* calc_path) {
  form_paths(reader, writer, folder, base_name);
  if (save_path) s.save = save_path;
  if (calc_path) s.calc_file = calc_path;
}

// Names are taken relative to the folder, and a null name clears the stored path, unlike in
// Init_Position_Backup.
void Init_Position_Backup_Names(BACKUP_IO reader, BACKUP_IO writer, const char* folder, const char* base_name,
                                const char* save_name, const char* calc_name) {
  form_paths(reader, writer, folder, base_name);
  const std::string f = folder ? folder : "";
  s.save = save_name ? f + save_name : std::string();
  s.calc_file = calc_name ? f + calc_name : std::string();
}

void Position_Backup_Off(void) { s.on = 0; }
void Position_Backup_On(void) { s.on = 1; }

int File_Exists(const char* path) { return path && *path && access(path, F_OK) == 0 ? 1 : 0; }

int Backup_Exists(void) { return File_Exists(s.backup.c_str()); }

int Write_Backup_To(const char* path) {
  // Switched off counts as failure here, so a caller cannot take a skipped write for a backup.
  if (!s.on || !s.writer || !path) return 1;
  FILE* f = std::fopen(path, "w");
  if (!f) return 1;
  const int result = s.writer(f);
  // A file that could not be completed is no backup, whatever the writer said.
  const bool written = !std::ferror(f);
  // fclose comes first in the test so that the stream is closed in both cases; it also flushes,
  // which is when a full disk may first show. A writer's own error code is passed on in preference
  // to the general 1.
  if (std::fclose(f) != 0 || !written) return result ? result : 1;
  return result;
}

int Write_Backup(void) { return Write_Backup_To(s.backup.c_str()); }

int Write_Calc_Backup(void) { return Write_Backup_To(s.calc_backup.c_str()); }

FILE* Open_Backup(void) {
  if (!s.on) return nullptr;
  return platform::open_for_reading(s.backup, "r");
}

int Read_File_With(BACKUP_FILE_READER reader, const char* path) {
  if (!s.on || !reader || !File_Exists(path)) return 1;
  FILE* f = platform::open_for_reading(path, "r");
  if (!f) return 1;
  const int result = reader(f, path);
  std::fclose(f);
  return result;
}

int Read_Backup_With(BACKUP_IO reader) {
  if (!s.on || !reader || !Backup_Exists()) return 1;
  FILE* f = platform::open_for_reading(s.backup, "r");
  if (!f) return 1;
  const int result = reader(f);
  std::fclose(f);
  return result;
}

int Read_Calc_Backup_With(BACKUP_IO reader) {
  if (!s.on || !reader || !File_Exists(s.calc_backup.c_str())) return 1;
  FILE* f = platform::open_for_reading(s.calc_backup, "r");
  if (!f) return 1;
  const int result = reader(f);
  std::fclose(f);
  return result;
}

// Returns 0 only when both files were read to the end and agree; a missing, unreadable or null
// path counts as different.
int Files_Differ(const char* path_a, const char* path_b) {
  if (!s.on || !path_a || !path_b) return 1;
  FILE* a = platform::open_for_reading(path_a, "rb");
  FILE* b = platform::open_for_reading(path_b, "rb");
  int differ = 1;
  if (a && b) {
    int ca, cb;
    do {
      ca = std::fgetc(a);
      cb = std::fgetc(b);
    } while (ca == cb && ca != EOF);
    // fgetc also returns EOF on a read error, so equal ends prove nothing until ferror is clear on
    // both. Files "ab" and "abc" part at the third read, EOF against 'c', and give 1.
    differ = (ca == cb && !std::ferror(a) && !std::ferror(b)) ? 0 : 1;
  }
  if (a) std::fclose(a);
  if (b) std::fclose(b);
  return differ;
}

int Data_Differs_From(const char* path) {
  if (!s.on) return 1;
  if (Write_Backup_To(s.compare.c_str()) != 0) return 1;
  return Files_Differ(s.compare.c_str(), path);
}

int Data_Differs_From_Backup(void) { return Data_Differs_From(s.backup.c_str()); }

int Data_Differs_From_Save(void) { return Data_Differs_From(s.save.c_str()); }

int Data_Differs_From_Calc_Backup(void) {
  if (!s.calc_file.empty() && !File_Exists(s.calc_file.c_str())) return 1;
  return Data_Differs_From(s.calc_backup.c_str());
}

int Remove_Backup(void) {
  if (s.on) remove_file(s.backup);
  return 0;
}

int Remove_Calc_Backup(void) {
  if (s.on) remove_file(s.calc_backup);
  return 0;
}

int Remove_All_Backups(void) {
  if (s.on) {
    remove_file(s.backup);
    remove_file(s.calc_backup);
    remove_file(s.compare);
  }
  return 0;
}

int Offer_Backup_Restore(void) {
  if (!Backup_Exists()) return 0;
  bool ask = true;
  // A backup equal to the current data needs no question; it is just removed below.
  if (s.on && Data_Differs_From_Backup() == 0) ask = false;
  int failed = 0;
  if (ask) {
    // Brings the host window forward before the question.
    platform::record("Raise_Host_Window");
    Init_Message();
    Set_Message_Symbol(3, 1, 0, 0);
    Fill_Message("Es existiert noch eine temporäre Sicherung, die während"_dos);
    Fill_Message("der letzten Bearbeitung der Position angelegt wurde.");
    Fill_Message("Dies läßt auf einen irregulären Abbruch schließen."_dos);
    Fill_Message("");
    Fill_Message("Soll die temporäre Sicherung anstelle der"_dos);
    Fill_Message("älteren regulären Sicherung geladen werden?"_dos);
    if (Answer_is_Yes(1)) {
      FILE* f = Open_Backup();
      const int result = f && s.reader ? s.reader(f) : 1;
      if (f) std::fclose(f);
      if (!f || result != 0) {
        Report_Error("%s", "Datensatz der temporären Sicherung nicht lesbar!"_dos);
        failed = 1;
      }
    }
  }
  // Reached also after a no or without a question, so declining the restore deletes the backup.
  if (s.on) {
    if (failed) {
      // The backup whose restore failed is kept: it may be the only copy of
      // the last work.
      remove_file(s.compare);
    } else {
      Remove_All_Backups();
    }
  }
  return failed;
}

int Copy_File(const char* target, const char* source) {
  if (!target || !source) return 1;
  FILE* in = platform::open_for_reading(source, "rb");
  if (!in) return 1;
  FILE* out = std::fopen(target, "wb");
  if (!out) {
    std::fclose(in);
    return 1;
  }
  char buffer[8192];
  size_t n;
  bool ok = true;
  // fread returns 0 at the end and on an error alike; the ferror test after the loop tells them
  // apart.
  while (ok && (n = std::fread(buffer, 1, sizeof buffer, in)) > 0)
    if (std::fwrite(buffer, 1, n, out) != n) ok = false;
  if (std::ferror(in)) ok = false;
  std::fclose(in);
  if (std::fclose(out) != 0) ok = false;
  return ok ? 0 : 1;
}

int Copy_Base_File_Text(const char* target_name, const char* source_name) {
  const char* target = Base_Path(target_name);
  // Base_Path hands out one shared buffer, so the target is copied before the second call
  // overwrites it.
  s.copy_target = target ? target : "";
  const char* source = Base_Path(source_name);
  s.copy_source = source ? source : "";
  if (s.copy_target.empty() || s.copy_source.empty()) return 1;
  return Copy_File(s.copy_target.c_str(), s.copy_source.c_str());
}

const char* Backup_Path(void) { return s.backup.c_str(); }
const char* Calc_Backup_Path(void) { return s.calc_backup.c_str(); }
const char* Compare_Path(void) { return s.compare.c_str(); }

}  // extern "C"
