#include "annex_session.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "annex_limits.h"
#include "codepage.h"
#include "nad_ec6.h"
#include "nad_ec9.h"
#include "nad_file.h"
#include "nad_hooks.h"
#include "olve.h"
#include "safe_file.h"
#include "veskgrft.h"
#include "zoliwrt.h"

namespace {

constexpr const char* kStandardRow = "EC-Standardparameter";
constexpr const char* kGermany = "Deutschland";
// Stands for "Deutschland" in input files (Set_NAD_Activ).
constexpr const char* kLocalDefinitions = "lokale Definitionen";

// The system's reason of a failure, as code-page text; the usual ones in
// German.
std::string reason(int error) {
  switch (error) {
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
      return "kein Platz auf dem Datenträger"_dos;
    case EACCES:
    case EPERM:
    case EROFS:
      return "keine Schreibberechtigung"_dos;
    case EBUSY:
      return "die Nationalen Anhänge werden gerade von einem anderen Programm geändert"_dos;
    default:
      return cp437::from_utf8(std::strerror(error ? error : EIO));
  }
}

bool same_ignoring_case(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// The list row of the name (exact), -1 when there is none.
int list_row(const std::string& name) {
  for (int i = 0; i < NAD_List.count; ++i)
    if (NAD_List.names[i] && name == NAD_List.names[i]) return i;
  return -1;
}

std::string quoted(const std::string& name) { return "\xAE" + name + "\xAF"; }

// The bytes of user file n; false when it cannot be read.
bool user_file_bytes(int n, std::string* bytes) {
  bytes->clear();
  char path[1024];
  if (!NAD_User_File_Path(n, path, sizeof path)) return false;
  FILE* s = platform::open_for_reading(path);
  if (!s) return false;
  char piece[8192];
  for (std::size_t k; (k = std::fread(piece, 1, sizeof piece, s)) > 0;) bytes->append(piece, k);
  const bool ok = !std::ferror(s);
  std::fclose(s);
  return ok;
}

// Loads an annex of the list (file number n, 0 shipped) as the session shows
// it. The wind and snow tables are no part of the annex file: the block
// stays empty (no tables defined), as the file's reader expects of a new
// record. What the EN 1992 page fixes in national mode (k and k_m of
// EN 1992-1-2) is fixed at once, so that looking at the page changes nothing.
bool load_annex(int n, int row, NAD_RECORD* out) {
  static NAD_RECORD loaded;
  std::memset(&loaded, 0, sizeof loaded);
  NAD_Record_Defaults(&loaded);
  if (!Load_NAD(n, row == 0 ? "Standard" : kGermany, &loaded)) return false;
  NAD_EC2_Check(&loaded.ec2, 0);
  *out = loaded;
  return true;
}

constexpr const char* kBusy =
    "Die Nationalen Anhänge werden gerade von einem anderen Programm geändert. Es wurde nichts geschrieben; "
    "bitte versuchen Sie es gleich noch einmal.";

}  // namespace

AnnexSession::AnnexSession() {
  std::memset(&record_, 0, sizeof record_);
  NAD_Record_Defaults(&record_);
  accepted_ = record_;
}

bool AnnexSession::changed() const {
  if (origin_ == AnnexOrigin::New) return true;
  if (origin_ != AnnexOrigin::User) return false;
  return text_form(record_) != saved_text_;
}

std::string AnnexSession::text_form(const NAD_RECORD& record) {
  char* buffer = nullptr;
  size_t size = 0;
  FILE* s = ::open_memstream(&buffer, &size);
  if (!s) return std::string();
  Write_NAD_File(s, &record);
  std::fclose(s);
  std::string text(buffer ? buffer : "", size);
  std::free(buffer);
  return text;
}

bool AnnexSession::open(const std::string& name, std::string* why) {
  // The file is read as one state: never in the middle of another
  // program's save. (Without the lock it is read all the same; a save then
  // still finds a change by the bytes.)
  NAD_User_Files_Lock lock;
  Read_NAD_List();
  const int row = list_row(name);
  if (row < 0) {
    if (why) *why = "Einen Nationalen Anhang "_dos + quoted(name) + " gibt es nicht.";
    return false;
  }
  const int n = NAD_List.file_numbers[row];
  static NAD_RECORD loaded;
  std::string bytes;
  if (!load_annex(n, row, &loaded) || (n > 0 && !user_file_bytes(n, &bytes))) {
    if (why) *why = "Die Datei des Nationalen Anhangs "_dos + quoted(name) + " kann nicht gelesen werden.";
    return false;
  }
  record_ = loaded;
  accepted_ = loaded;
  file_record_ = loaded;
  file_bytes_ = bytes;
  changed_elsewhere_ = false;
  saved_text_ = text_form(record_);
  name_ = name;
  source_.clear();
  kind_ = NAD_List.kinds[row];
  file_number_ = n;
  origin_ = n > 0 ? AnnexOrigin::User : AnnexOrigin::Shipped;
  return true;
}

std::string AnnexSession::name_problem(const std::string& name) {
  if (name.empty()) return "Bitte geben Sie einen Namen ein."_dos;
  if (name.size() >= static_cast<size_t>(kNadNameSize))
    return "Der Name ist zu lang: ein Nationaler Anhang hat höchstens "_dos + std::to_string(kNadNameSize - 1) +
           " Zeichen.";
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7F || c == 0xAE || c == 0xAF)
      return "Der Name darf die Zeichen « und » und keine Steuerzeichen enthalten."_dos;
  if (name.front() == ' ' || name.back() == ' ')
    return "Der Name darf nicht mit einem Leerzeichen beginnen oder enden."_dos;
  Read_NAD_List();
  for (const char* reserved : {kStandardRow, kGermany, kLocalDefinitions})
    if (same_ignoring_case(name, reserved))
      return "Der Name "_dos + quoted(reserved) + " gehört zu einem mitgelieferten Anhang."_dos;
  for (int i = 2; i < NAD_List.count; ++i)
    if (NAD_List.names[i] && same_ignoring_case(name, NAD_List.names[i]))
      return "Einen Nationalen Anhang "_dos + quoted(NAD_List.names[i]) + " gibt es schon.";
  if (NAD_List.count >= kNadListSize)
    return "Die Liste der Nationalen Anhänge ist voll ("_dos + std::to_string(kNadListSize - 2) +
           " eigene Anhänge); löschen Sie zuerst einen."_dos;
  return std::string();
}

bool AnnexSession::copy_as(const std::string& name, std::string* why) {
  if (!is_open()) {
    if (why) *why = "Es ist kein Nationaler Anhang geöffnet."_dos;
    return false;
  }
  const std::string problem = name_problem(name);
  if (!problem.empty()) {
    if (why) *why = problem;
    return false;
  }
  source_ = name_;
  name_ = name;
  NAD_Record_Set_Name(&record_, name.c_str());
  record_.is_user = 1;
  accepted_ = record_;
  file_number_ = 0;
  saved_text_.clear();
  origin_ = AnnexOrigin::New;
  return true;
}

bool AnnexSession::file_unchanged(int n, bool confirmed, std::string* why) {
  std::string now;
  const bool readable = user_file_bytes(n, &now);
  if (readable && (now == file_bytes_ || (confirmed && now == seen_bytes_))) return true;
  changed_elsewhere_ = true;
  seen_bytes_ = readable ? now : std::string();
  if (!why) return false;
  *why = "Der Nationale Anhang "_dos + quoted(name_) +
         " wurde von einem anderen Programm geändert, seit er hier geöffnet oder gespeichert wurde:"_dos;
  static NAD_RECORD current;
  if (!readable || !load_annex(n, 2, &current)) {
    *why += "\nseine Datei ist jetzt nicht lesbar oder beschädigt."_dos;
    return false;
  }
  std::vector<std::string> lines = NAD_Changed_Values(&file_record_, &current);
  if (lines.empty() && text_form(file_record_) != text_form(current))
    lines.push_back("Schalter, Name oder Kennung des Anhangs"_dos);
  if (lines.empty()) lines.push_back("nur die Schreibweise der Datei"_dos);
  for (const std::string& line : lines) *why += "\n" + line;
  return false;
}

bool AnnexSession::save(std::string* why, bool overwrite) {
  changed_elsewhere_ = false;
  if (!editable()) {
    if (why)
      *why = "Der mitgelieferte Nationale Anhang "_dos + quoted(name_) +
             " kann nicht geändert werden. Legen Sie eine Kopie an und ändern Sie diese."_dos;
    return false;
  }
  // From the look at the list to the written file no other program changes
  // the user files.
  NAD_User_Files_Lock lock;
  if (!lock.ok()) {
    if (why) *why = cp437::from_utf8(kBusy);
    return false;
  }
  Read_NAD_List();
  const int row = list_row(name_);
  record_.is_user = 1;
  NAD_Record_Set_Name(&record_, name_.c_str());
  int n = 0;
  int error = 0;
  const auto failed = [&] {
    if (why)
      *why = "Der Nationale Anhang "_dos + quoted(name_) + " konnte nicht gespeichert werden (" + reason(error) +
             "). Es wurde nichts geschrieben; die Datei ist unverändert."_dos;
    Read_NAD_List();
    return false;
  };
  if (origin_ == AnnexOrigin::New) {
    if (row >= 0) {
      if (why) *why = "Einen Nationalen Anhang "_dos + quoted(name_) + " gibt es inzwischen schon."_dos;
      return false;
    }
    if (NAD_List.count >= kNadListSize) {
      if (why) *why = name_problem(name_);
      return false;
    }
    // Under the first free number, never over a file another program made.
    if (!Create_NAD_User_File(&record_, &n, &error)) return failed();
  } else {
    if (row < 2) {
      // Deleted by another program: written anew only when the user saves
      // again, knowing it.
      origin_ = AnnexOrigin::New;
      file_number_ = 0;
      file_bytes_.clear();
      if (why)
        *why = "Der Nationale Anhang "_dos + quoted(name_) +
               " wurde inzwischen von einem anderen Programm gelöscht. Es wurde nichts gespeichert; "
               "\"Speichern\" legt ihn mit den hier gezeigten Werten neu an."_dos;
      return false;
    }
    n = NAD_List.file_numbers[row];
    if (!file_unchanged(n, overwrite, why)) return false;
    if (!Store_NAD_File(n, &record_, &error)) return failed();
  }
  file_number_ = n;
  origin_ = AnnexOrigin::User;
  source_.clear();
  saved_text_ = text_form(record_);
  file_record_ = record_;
  user_file_bytes(n, &file_bytes_);
  Read_NAD_List();
  return true;
}

bool AnnexSession::remove(std::string* why, bool despite_changes) {
  changed_elsewhere_ = false;
  if (origin_ != AnnexOrigin::User) {
    if (why)
      *why = origin_ == AnnexOrigin::New
                 ? "Der neue Anhang ist noch nicht gespeichert; es gibt nichts zu löschen."_dos
                 : "Der mitgelieferte Nationale Anhang "_dos + quoted(name_) + " kann nicht gelöscht werden."_dos;
    return false;
  }
  NAD_User_Files_Lock lock;
  if (!lock.ok()) {
    if (why) *why = cp437::from_utf8(kBusy);
    return false;
  }
  Read_NAD_List();
  const int row = list_row(name_);
  if (row < 2) {
    if (why)
      *why = "Die Datei des Nationalen Anhangs "_dos + quoted(name_) +
             " gibt es nicht mehr (von einem anderen Programm gelöscht)."_dos;
    return false;
  }
  const int n = NAD_List.file_numbers[row];
  if (!file_unchanged(n, despite_changes, why)) return false;
  int error = 0;
  const bool removed = Remove_NAD_User_File(n, &error) != 0;
  Read_NAD_List();
  if (!removed) {
    if (why)
      *why = "Der Nationale Anhang "_dos + quoted(name_) + " konnte nicht gelöscht werden ("_dos + reason(error) + ").";
    return false;
  }
  close();
  return true;
}

void AnnexSession::close() {
  origin_ = AnnexOrigin::None;
  name_.clear();
  source_.clear();
  file_number_ = 0;
  saved_text_.clear();
}

int AnnexSession::refuse_values(std::vector<std::string>* refusals) {
  return NAD_Refuse_Values(&record_, &accepted_, refusals);
}

bool AnnexSession::write_report(const std::string& path, std::string* why) {
  // The reports print the store's active annex: the annex shown takes its
  // place while they run (its wind and snow tables excepted, which no report
  // prints) and the active annex is put back afterwards.
  Get_NAD_Activ_Name();
  static NAD_RECORD kept;
  kept = Activ_NAD;
  char* kept_name = Activ_NAD_Name;
  Activ_NAD_Name = Mem_Strdup(name_.c_str());
  const NAD_WUSL_TABLES wusl = Activ_NAD.wusl;
  Activ_NAD = record_;
  Activ_NAD.wusl = wusl;
  const int error = platform::write_file_whole(path, [this](FILE* f) {
    OLI_setFlags(f, 896);
    OLI_setLayout(f, 4115);
    std::fprintf(f, "#CONTENTS\n %s\n", ("Nationaler Anhang "_dos + name_).c_str());
    // One entry of the contents a part, in the order of the pages.
    OLI_setBookmark(f, 1, "EN 1990");
    Print_NAD_EC0_Report(f);
    OLI_setBookmark(f, 1, "EN 1992");
    if (const NAD_EDITOR_REPORTS* reports = Get_NAD_Editor_Reports(); reports && reports->ec2) reports->ec2(f);
    OLI_setBookmark(f, 1, "EN 1993");
    NAD_EC3_Report(f);
    OLI_setBookmark(f, 1, "EN 1995");
    NAD_EC5_Report(f);
    OLI_setBookmark(f, 1, "EN 1996");
    NAD_EC6_Report(f);
    OLI_setBookmark(f, 1, "EN 1999");
    NAD_EC9_Report(f);
    OLI_setBookmark(f, 15, nullptr);
    OliCloseBookmarks(f);
    return std::ferror(f) == 0;
  });
  Activ_NAD = kept;
  Mem_Free(&Activ_NAD_Name);
  Activ_NAD_Name = kept_name;
  if (error) {
    if (why) *why = "Der Bericht konnte nicht geschrieben werden ("_dos + reason(error) + ").";
    return false;
  }
  return true;
}
