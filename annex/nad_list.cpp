// The list of available national annexes, the one active annex of the
// process and its accessors.
#include <cerrno>
#include <cstring>
#include <string>

#include "codepage.h"
#include "message_output.h"
#include "nad_file.h"
#include "nad_hooks.h"
#include "nad_legacy.h"
#include "nad_record.h"
#include "nad_registry.h"
#include "olve.h"
#include "reduvorore.h"
#include "safe_file.h"
#include "zoliwrt.h"

NAD_LIST NAD_List{};
char* Activ_NAD_Name = nullptr;
NAD_RECORD Activ_NAD = {-1, -1, -1, {}, {}, {}, {}, {}, {}, {}, {}};

NAD_EC5_PARAM* Activ_NAD_EC5 = nullptr;
NAD_EC3_PARAM* Activ_NAD_EC3 = nullptr;
NAD_EC9_PARAM* Activ_NAD_EC9 = nullptr;

namespace {

constexpr const char* kStandardRow = "EC-Standardparameter";
constexpr const char* kGermany = "Deutschland";
constexpr const char* kLocalDefinitions = "lokale Definitionen";

int first_load = 1;   // the wind and snow table definitions are still to be read
int active_kind = 0;  // kind of the list row activated last
NAD_ACTIVATION activation;

// Parameter groups per Eurocode part; a part without groups has no report.
constexpr int kGroupsEc0 = 4;
constexpr int kGroupsEc2 = 16;
constexpr int kGroupsEc3 = 4;
constexpr int kGroupsEc5 = 4;
constexpr int kGroupsEc6 = 0;
constexpr int kGroupsEc9 = 2;

// The message in place of the warning sheet: the annex named and the one
// active now.
void not_installed_message(const char* given, const char* active) {
  char line[400];
  Init_Message();
  Set_Message_Symbol(2, 0, 0, 0);  // warning
  std::snprintf(line, sizeof line, "Der Nationale Anhang \xAE%.120s\xAF ist nicht installiert."_dos, given);
  Fill_Message(line);
  std::snprintf(line, sizeof line, "Es gilt jetzt der Nationale Anhang \xAE%.120s\xAF."_dos, active);
  Fill_Message(line);
  Draw_Message();
}

void set_active_name(const char* name) {
  char* copy = Mem_Strdup(name);
  Mem_Free(&Activ_NAD_Name);
  Activ_NAD_Name = copy;
}

void ensure_built_in_rows() {
  if (NAD_List.count >= 2) return;
  NAD_List.names[0] = Mem_Strdup(kStandardRow);
  NAD_List.kinds[0] = kNadKindStandard;
  NAD_List.file_numbers[0] = 0;
  NAD_List.names[1] = Mem_Strdup(kGermany);
  NAD_List.kinds[1] = kNadKindGermany;
  NAD_List.file_numbers[1] = 0;
  NAD_List.count = 2;
}

// Resets the active record to the standard values; the wind and snow table
// definitions are read the first time.
void reset_active_record() {
  if (first_load) Read_WUSL_Definitions(&Activ_NAD.wusl);
  NAD_Record_Defaults(&Activ_NAD);
  WUSL_Defaults(&Activ_NAD.wusl);
  first_load = 0;
}

void lazy_start(bool with_registry) {
  // The print-list writer asks the store for the version texts of the modules.
  OliSetModuleVersionReader(Read_Module_Version);
  if (with_registry) Read_App_Registry();
  if (!Activ_NAD_Name) {
    Read_NAD_List();
    set_active_name(kGermany);
    Activate_NAD();
  }
}

void standard_start() {
  lazy_start(true);
  if (Activ_NAD.kind < 0) reset_active_record();
}

}  // namespace

void NAD_Record_Set_Name(NAD_RECORD* record, const char* name) {
  if (!record) return;
  std::memset(record->name, 0, sizeof(record->name));
  if (name) std::strncpy(record->name, name, sizeof(record->name) - 1);
}

void NAD_Record_Defaults(NAD_RECORD* r) {
  if (!r) return;
  r->kind = kNadKindStandard;
  r->is_user = 0;
  r->na_mode = 0;
  NAD_Record_Set_Name(r, "EC-Standard");
  NAD_EC0_Defaults(&r->ec0);
  NAD_EC2_Defaults(&r->ec2);
  NAD_EC3_Defaults(&r->ec3);
  NAD_EC5_Defaults(&r->ec5);
  NAD_EC6_Defaults(&r->ec6);
  NAD_EC9_Defaults(&r->ec9);
}

void Read_NAD_List(void) {
  Safeguard_Proper_Version();
  ensure_built_in_rows();
  for (int i = 2; i < NAD_List.count; ++i) Mem_Free(&NAD_List.names[i]);
  NAD_List.count = 2;

  if (!YRDGetEnv("DRAM")) return;
  for (int n = 1; NAD_List.count < kNadListSize; ++n) {
    char path[1024];
    if (!NAD_User_File_Path(n, path, sizeof(path))) break;
    // Opened without waiting: a FIFO at the name would hold the program.
    int error = 0;
    FILE* s = platform::open_for_reading(path, "rb", &error);
    if (!s && error == ENOENT) break;  // a gap in the numbering ends the list
    char line[200];
    int kind = 0;
    char name[kNadListNameLength + 1] = "";
    int closed = 0;
    const bool read = s && std::fgets(line, sizeof(line), s) && std::fscanf(s, " %d", &kind) == 1 &&
                      NAD_Read_Name(s, name, sizeof(name), &closed) > 0 && closed;
    if (s) std::fclose(s);
    // A file that is there but cannot be read (no regular file, no
    // permission, no header) keeps its place in the list under its file
    // name: the files behind it are listed, and the user sees what is wrong.
    std::string shown = name;
    if (!read) {
      const char* slash = std::strrchr(path, '/');
      shown = std::string(slash ? slash + 1 : path) + " (nicht lesbar)";
      kind = kNadKindUnreadable;
    }
    const int row = NAD_List.count++;
    NAD_List.names[row] = Mem_Strdup(shown.c_str());
    NAD_List.kinds[row] = kind;
    NAD_List.file_numbers[row] = n;
  }
  if (!Activ_NAD_Name) set_active_name(kGermany);
}

int Activate_NAD(void) {
  ensure_built_in_rows();
  if (!Activ_NAD_Name) set_active_name(kGermany);
  int row = -1;
  for (int i = 0; i < NAD_List.count; ++i)
    if (NAD_List.names[i] && std::strcmp(NAD_List.names[i], Activ_NAD_Name) == 0) {
      row = i;
      break;
    }
  activation = NAD_ACTIVATION{};
  activation.asked = Activ_NAD_Name;
  if (row < 0) {
    set_active_name(kGermany);
    row = 1;
    activation.not_installed = true;
  }
  const int file_number = NAD_List.file_numbers[row];
  const char* shipped_name = row == 0 ? "Standard" : "Deutschland";

  reset_active_record();
  active_kind = NAD_List.kinds[row];
  const int loaded = Load_NAD(file_number, shipped_name, &Activ_NAD);
  activation.problem = NAD_Last_Load().problem;
  activation.replaced = NAD_Last_Load().replaced;
  activation.standard_values = !loaded;
  // An annex that is not in the list may be one whose file cannot be read
  // even for its name: such files are listed under their file name as
  // unreadable (or, with a header but no name, without a name).
  if (activation.not_installed)
    for (int i = 2; i < NAD_List.count; ++i)
      if (NAD_List.kinds[i] == kNadKindUnreadable || (NAD_List.names[i] && !NAD_List.names[i][0]))
        activation.unnamed_files.push_back(NAD_User_File_Problem(NAD_List.file_numbers[i]));
  // A missing or damaged annex file leaves the standard values; the user must
  // know that the design does not use the annex whose name is shown.
  if (!loaded)
    Report_Error("Nationaler Anhang \xAE%s\xAF kann nicht gelesen werden (%s), es gelten die EC-Standardparameter",
                 Activ_NAD_Name, activation.problem.empty() ? "Datei fehlt" : activation.problem.c_str());
  return loaded;
}

const NAD_ACTIVATION& NAD_Last_Activation(void) { return activation; }

std::vector<std::string> NAD_Activation_Notes(void) {
  std::vector<std::string> notes;
  const NAD_ACTIVATION& a = activation;
  const std::string asked = "\xAE" + a.asked + "\xAF";
  const char* active = Activ_NAD_Name ? Activ_NAD_Name : kGermany;
  const std::string used = std::string("\xAE") + (a.standard_values ? kStandardRow : active) + "\xAF";
  if (a.not_installed) {
    std::string unread;
    for (const std::string& problem : a.unnamed_files) unread += (unread.empty() ? " (" : "; ") + problem;
    if (!unread.empty()) unread += ")";
    notes.push_back("Der Nationale Anhang " + asked + " der Position ist nicht installiert" + unread +
                    "; gerechnet wurde mit " + used + ".");
  }
  if (a.standard_values) {
    const std::string which = a.not_installed ? "Auch der Nationale Anhang \xAE" + std::string(kGermany) + "\xAF"
                                              : "Der Nationale Anhang " + asked + " der Position";
    notes.push_back(which + " kann nicht verwendet werden: " + a.problem + "; gerechnet wurde mit " + used + ".");
  }
  for (const std::string& value : a.replaced)
    notes.push_back("Nationaler Anhang \xAE" + std::string(active) + "\xAF: " + value + ".");
  return notes;
}

void Set_NAD_Activ(const char* name) {
  // The name may be a row of the list or the active name itself, both of
  // which are freed below: work on a copy of it.
  char* given = name ? Mem_Strdup(name) : nullptr;
  Read_NAD_List();
  Mem_Free(&Activ_NAD_Name);
  if (!given) {
    set_active_name(kGermany);
    Activate_NAD();
    return;
  }
  const bool local = std::strcmp(given, kLocalDefinitions) == 0;
  set_active_name(local ? kGermany : given);
  Activate_NAD();
  if (!local && std::strcmp(Activ_NAD_Name, given) != 0) {
    // The name is not installed and "Deutschland" was activated instead.
    NAD_WARNING_SHEET_FN warning = Get_NAD_Warning_Sheet();
    if (warning) {
      if (warning(given, Activ_NAD_Name))
        if (NAD_SELECT_SHEET_FN select = Get_NAD_Select_Sheet()) select();
    } else {
      // Until the warning sheet is registered, a message box tells the user
      // that the design runs with another annex than the one named.
      not_installed_message(given, Activ_NAD_Name);
    }
  }
  Mem_Free(&given);
}

const char* Get_NAD_Activ_Name(void) {
  lazy_start(true);
  return Activ_NAD_Name;
}

const char* Get_NAD_Display_Name(void) {
  lazy_start(true);
  // The annex whose values are in force: the standard values when the file
  // of the active annex could not be read.
  if (activation.standard_values) return kStandardRow;
  if (std::strcmp(Activ_NAD_Name, kGermany) == 0 || std::strcmp(Activ_NAD_Name, kStandardRow) == 0)
    return Activ_NAD_Name;
  static char buffer[kNadListNameLength + 64];
  std::snprintf(buffer, sizeof(buffer), "%s (benutzerdefiniert)", Activ_NAD_Name);
  return buffer;
}

int Get_NAD_Activ_Kind(void) {
  lazy_start(true);
  return active_kind;
}

int Get_NAD_Mode(void) {
  standard_start();
  return Activ_NAD.na_mode;
}

NAD_EC0_PARAM* Get_NAD_EC0(void) {
  standard_start();
  return &Activ_NAD.ec0;
}
NAD_WUSL_TABLES* Get_NAD_WUSL(void) {
  standard_start();
  return &Activ_NAD.wusl;
}
NAD_EC2_PARAM* Get_NAD_EC2(void) {
  standard_start();
  return &Activ_NAD.ec2;
}
NAD_EC3_PARAM* Get_NAD_EC3(void) {
  standard_start();
  return &Activ_NAD.ec3;
}
NAD_EC5_PARAM* Get_NAD_EC5(void) {
  standard_start();
  return &Activ_NAD.ec5;
}
NAD_EC6_PARAM* Get_NAD_EC6(void) {
  standard_start();
  return &Activ_NAD.ec6;
}
NAD_EC9_PARAM* Get_NAD_EC9(void) {
  standard_start();
  return &Activ_NAD.ec9;
}

int Find_NAD_ActivName(FILE* file, char* name, int size) {
  char buffer[256];
  if (!name || size <= 0) {
    name = buffer;
    size = sizeof(buffer);
  }
  name[0] = '\0';
  if (!file || !NAD_Find_Line(file, "ACTIV_NADNAME")) return 0;
  int closed = 0;
  if (NAD_Read_Name(file, name, size, &closed) < 0 || !closed) {
    name[0] = '\0';
    return -1;
  }
  return 1;
}

void Read_NAD_ActivName(FILE* file) {
  char name[256];
  if (Find_NAD_ActivName(file, name, sizeof(name)) == 1 && name[0]) {
    Set_NAD_Activ(name);
    return;
  }
  Read_NAD_List();
  set_active_name(kGermany);
  Activate_NAD();
}

int Write_NAD_ActivName(FILE* file) {
  lazy_start(false);
  if (!file) return 0;
  std::fprintf(file, "\n\nACTIV_NADNAME\n");
  return std::fprintf(file, "\xAE%s\xAF\n", Activ_NAD_Name);
}

int Write_NAD_Export_File(const char* path_stem) {
  lazy_start(false);
  if (!path_stem) return 0;
  const std::string path = std::string(path_stem) + "_EC2.NAD";
  // Whole or not at all: a full disk leaves an older export as it was.
  // Success is 1: a close result of 0 would read as the failure to open.
  const int error = platform::write_file_whole(path, [](FILE* s) {
    Write_NAD_File(s, &Activ_NAD);
    return std::ferror(s) == 0;
  });
  return error == 0 ? 1 : 0;
}

void Select_NAD(void) {
  if (NAD_SELECT_SHEET_FN select = Get_NAD_Select_Sheet()) select();
}

void Print_NAD_Reports(FILE* stream) {
  const NAD_EDITOR_REPORTS* reports = Get_NAD_Editor_Reports();
  if (kGroupsEc2 > 0 && reports->ec2) reports->ec2(stream);
  if (kGroupsEc3 > 0) NAD_EC3_Report(stream);
  if (kGroupsEc5 > 0) NAD_EC5_Report(stream);
  if (kGroupsEc9 > 0) NAD_EC9_Report(stream);
}

void Print_NAD_EC0_Report(FILE* stream) {
  const NAD_EDITOR_REPORTS* reports = Get_NAD_Editor_Reports();
  const bool any = kGroupsEc2 > 0 || kGroupsEc3 > 0 || kGroupsEc5 > 0 || kGroupsEc6 > 0 || kGroupsEc9 > 0;
  (void)kGroupsEc0;
  if (any && reports->ec0) reports->ec0(stream);
}
