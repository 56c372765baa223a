// Annex files: format, loading, the user's numbered files and the one-time
// conversion of the older single annex file.
#include "nad_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <QString>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>

#include "codepage.h"
#include "message_output.h"
#include "olve.h"
#include "olve_text.h"
#include "platform.h"
#include "reduvorore.h"
#include "safe_file.h"

namespace {

constexpr int kLineSize = 300;  // lines of at most 299 characters

// The name of the last header read, before it is cut to the record's size.
char header_name[kNadListNameLength + 1] = "";

// Reads one line of at most size - 1 characters; the rest of a longer line is
// passed over, so that it is never taken for the start of a line.
bool read_line(FILE* s, char* line, int size) {
  if (!std::fgets(line, size, s)) return false;
  if (!std::strchr(line, '\n')) {
    int c;
    while ((c = std::fgetc(s)) != EOF && c != '\n') {
    }
  }
  return true;
}

bool starts_with(const char* line, const char* start) { return std::strncmp(line, start, std::strlen(start)) == 0; }

bool folder_exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string user_folder() {
  const char* dram = YRDGetEnv("DRAM");
  return dram ? std::string(dram) : std::string();
}

// A path or a system text (local 8-bit) as code-page text for the messages.
std::string dos_text(const std::string& local) {
  const QByteArray b = cp437::from_qstring(QString::fromLocal8Bit(local.c_str()));
  return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

bool fill_path(const std::string& path, char* out, int size) {
  if (!out || size <= 0 || static_cast<int>(path.size()) >= size) return false;
  std::memcpy(out, path.c_str(), path.size() + 1);
  return true;
}

}  // namespace

bool NAD_User_File_Path(int n, char* path, int size) {
  const std::string folder = user_folder();
  if (folder.empty()) return false;
  return fill_path(platform::resolve_case(folder + "/NADS/" + std::to_string(n) + ".NAD"), path, size);
}

bool NAD_Shipped_File_Path(const char* shipped_name, char* path, int size) {
  const char* data = YRDGetEnv("DATA");
  if (!data || !shipped_name) return false;
  return fill_path(platform::resolve_case(std::string(data) + "/NAD/" + shipped_name + ".NAD"), path, size);
}

int NAD_Find_Line(FILE* s, const char* start) { return file_find_keyword(start, s, nullptr); }

int NAD_Read_Name(FILE* s, char* buffer, int size, int* closed) {
  if (closed) *closed = 0;
  if (!s || !buffer || size <= 0) return -1;
  buffer[0] = '\0';
  int c;
  do {
    c = std::fgetc(s);
  } while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
  if (c != 0xAE) return -1;
  int n = 0;
  while ((c = std::fgetc(s)) != EOF && c != 0xAF) {
    // A name longer than the buffer is cut; the rest up to the closing byte
    // is passed over, so that what follows the name is read correctly.
    if (n < size - 1) buffer[n++] = static_cast<char>(c);
  }
  buffer[n] = '\0';
  if (closed) *closed = c == 0xAF ? 1 : 0;
  return n;
}

int Find_NAD_Section(FILE* s, const char* key, const char* stop_tag, int* number) {
  if (!s || !key) return 0;
  const long start = std::ftell(s);
  char line[kLineSize];
  const std::size_t key_length = std::strlen(key);
  while (read_line(s, line, sizeof(line))) {
    if (std::strncmp(line, key, key_length) == 0) {
      int value = 0;
      if (number && std::sscanf(line + key_length, "%d", &value) == 1) *number = value;
      return 1;
    }
    if (stop_tag && starts_with(line, stop_tag)) {
      std::fseek(s, start, SEEK_SET);
      return 2;
    }
  }
  std::clearerr(s);
  std::fseek(s, start, SEEK_SET);
  return 0;
}

void Write_NAD_File(FILE* s, const NAD_RECORD* r) {
  if (!s || !r) return;
  std::fprintf(s, "NAD/Version 1\n\n");
  std::fprintf(s, " %d \xAE%s\xAF %d\n", r->kind, r->name, r->na_mode);
  std::fprintf(s, "\n\n#EC0\n");
  NAD_EC0_Write(s, &r->ec0);
  std::fprintf(s, "\n\n#EC2\n");
  NAD_EC2_Write(s, &r->ec2);
  std::fprintf(s, "\n\n#EC3\n");
  NAD_EC3_Write(s, &r->ec3);
  std::fprintf(s, "\n\n#EC5\n");
  NAD_EC5_Write(s, &r->ec5);
  std::fprintf(s, "\n\n#EC6\n");
  NAD_EC6_Write(s, &r->ec6);
  std::fprintf(s, "\n\n#EC9\n");
  NAD_EC9_Write(s, &r->ec9);
}

namespace {

// The line (counted from 1) that holds the byte at the offset.
int line_at(FILE* s, long offset) {
  std::rewind(s);
  int line = 1;
  for (long i = 0; i < offset; ++i) {
    const int c = std::fgetc(s);
    if (c == EOF) break;
    if (c == '\n') ++line;
  }
  return line;
}

bool blank(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Where a reader stopped: the line of the next word, or, when only blanks
// follow, the line in which the file ends.
int stop_line(FILE* s) {
  std::clearerr(s);
  int c;
  do {
    c = std::fgetc(s);
  } while (c != EOF && blank(c));
  long at = std::ftell(s);
  if (c != EOF) return line_at(s, at - 1);
  // The file's last line: the one that holds its last non-blank byte.
  std::clearerr(s);
  while (at > 0) {
    std::fseek(s, at - 1, SEEK_SET);
    if (!blank(std::fgetc(s))) break;
    --at;
  }
  return line_at(s, at > 0 ? at - 1 : 0);
}

// Only blanks stand between the position and a line that begins with '#'
// (the tag of the next section).
bool before_next_section(FILE* s) {
  int c;
  do {
    c = std::fgetc(s);
  } while (c != EOF && blank(c));
  return c == '#';
}

// The writer ends every line of the file with a line feed; a file whose last
// byte is none may have been cut inside its last value.
bool ends_with_blank(FILE* s) {
  std::clearerr(s);
  if (std::fseek(s, -1, SEEK_END) != 0) return false;
  return blank(std::fgetc(s));
}

// The sections of the current layout in the order the writer writes them;
// each reader says whether it read its section whole.
struct Section {
  const char* tag;
  bool (*read)(FILE* s, NAD_RECORD* r);
};

const Section kSections[] = {
    {"#EC0",
     [](FILE* s, NAD_RECORD* r) {
       // An older EN 1990 layout ends after the building factors: the next
       // section follows directly.
       if (NAD_EC0_Read(s, &r->ec0, 1) == 1) return true;
       return before_next_section(s);
     }},
    {"#EC2", [](FILE* s, NAD_RECORD* r) { return NAD_EC2_Read(s, &r->ec2) == 1; }},
    {"#EC3", [](FILE* s, NAD_RECORD* r) { return NAD_EC3_Read(s, &r->ec3, 1) == 0; }},
    {"#EC5", [](FILE* s, NAD_RECORD* r) { return NAD_EC5_Read(s, &r->ec5, 1) == 1; }},
    {"#EC6", [](FILE* s, NAD_RECORD* r) { return NAD_EC6_Read(s, &r->ec6) == 1; }},
    {"#EC9", [](FILE* s, NAD_RECORD* r) { return NAD_EC9_Read(s, &r->ec9) == 1; }},
};

// Reads the header and the sections into the record; 0 when all was read,
// else the line at which the file is cut or damaged.
int read_whole(FILE* s, NAD_RECORD* r) {
  int value = 0;
  if (std::fscanf(s, " %d", &value) != 1) return stop_line(s);
  r->kind = value;
  header_name[0] = '\0';
  int closed = 0;
  if (NAD_Read_Name(s, header_name, sizeof(header_name), &closed) < 0 || !closed) return stop_line(s);
  NAD_Record_Set_Name(r, header_name);
  if (std::fscanf(s, " %d", &value) != 1) return stop_line(s);
  r->na_mode = value;

  // The sections may stand in any order, but version 1 promises all six:
  // a file that ends before one of them has been cut.
  for (const Section& section : kSections) {
    if (!NAD_Find_Line(s, section.tag)) return stop_line(s);
    if (!section.read(s, r)) return stop_line(s);
  }
  if (!ends_with_blank(s)) return stop_line(s);
  return 0;
}

}  // namespace

int Read_NAD_File(FILE* s, NAD_RECORD* r, int* error_line) {
  if (error_line) *error_line = 0;
  if (!s || !r) return 0;
  int version = 0;
  if (std::fscanf(s, "NAD/Version %d", &version) != 1) {
    if (error_line) *error_line = 1;
    return 0;
  }
  // Read into a copy: a file that cannot be read whole leaves the record.
  std::unique_ptr<NAD_RECORD> copy(new NAD_RECORD(*r));
  const int line = read_whole(s, copy.get());
  if (line) {
    if (error_line) *error_line = line;
    return 0;
  }
  *r = *copy;
  return 1;
}

namespace {

NAD_LOAD_REPORT last_load;

// Opens the annex file at the path for reading; null, with the reason in
// *problem, when it is missing, a folder, a device, a FIFO or a socket (a
// link to one), empty, or cannot be opened. Nothing but a regular file is
// opened: a device may have no end, a FIFO no writer.
FILE* open_annex_file(const char* path, std::string* problem) {
  struct stat st {};
  const std::string name = dos_text(path);
  if (::stat(path, &st) != 0)
    *problem = errno == ENOENT ? "die Datei " + name + " fehlt"
                               : "die Datei " + name + " ist nicht lesbar (" + dos_text(std::strerror(errno)) + ")";
  else if (S_ISDIR(st.st_mode))
    *problem = name + " ist ein Ordner, keine Datei";
  else if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
    *problem = name + " ist keine Datei, sondern ein Gerät"_dos;
  else if (!S_ISREG(st.st_mode))  // a FIFO, a socket
    *problem = name + " ist keine gewöhnliche Datei"_dos;
  else if (st.st_size == 0)
    *problem = "die Datei " + name + " ist leer";
  if (!problem->empty()) return nullptr;
  // Opened without blocking: what was a regular file at the look above may
  // have been replaced by a FIFO since.
  int error = 0;
  FILE* s = platform::open_for_reading(path, "rb", &error);
  if (!s)
    *problem = "die Datei " + name + " kann nicht geöffnet werden ("_dos +
               (error == platform::kNotRegularFile ? "keine gewöhnliche Datei"_dos : dos_text(std::strerror(error))) +
               ")";
  return s;
}

// Reads the open annex file into the record (Read_NAD_File): 0, or the line
// at which it is cut or damaged, with the reason in *problem.
int read_annex_file(FILE* s, const char* path, NAD_RECORD* r, std::string* problem) {
  int line = 0;
  if (Read_NAD_File(s, r, &line)) return 0;
  *problem =
      "die Datei " + dos_text(path) + " ist in Zeile " + std::to_string(line) + " beschädigt oder unvollständig"_dos;
  return line;
}

}  // namespace

const NAD_LOAD_REPORT& NAD_Last_Load(void) { return last_load; }

std::string NAD_User_File_Problem(int n) {
  char path[1024];
  if (n <= 0 || !NAD_User_File_Path(n, path, sizeof(path)))
    return "der Ordner der eigenen Anhänge (DRAM) ist nicht bekannt"_dos;
  std::string problem;
  if (FILE* s = open_annex_file(path, &problem)) {
    std::unique_ptr<NAD_RECORD> scratch(new NAD_RECORD{});
    NAD_Record_Defaults(scratch.get());
    read_annex_file(s, path, scratch.get(), &problem);
    std::fclose(s);
  }
  return problem;
}

int Load_NAD(int n, const char* shipped_name, NAD_RECORD* r) {
  last_load = NAD_LOAD_REPORT{};
  if (!r) return 0;
  char path[1024];
  const bool have_path =
      n != 0 ? NAD_User_File_Path(n, path, sizeof(path)) : NAD_Shipped_File_Path(shipped_name, path, sizeof(path));
  if (!have_path) {
    last_load.problem = n != 0 ? "der Ordner der eigenen Anhänge (DRAM) ist nicht bekannt"_dos
                               : "der Datenordner (DATA) ist nicht bekannt";
    return 0;
  }
  FILE* s = open_annex_file(path, &last_load.problem);
  if (!s) return 0;
  if (const int line = read_annex_file(s, path, r, &last_load.problem)) {
    std::fclose(s);
    Report_Error(
        "Die Datei %s des Nationalen Anhangs ist in Zeile %d besch\x84"
        "digt oder unvollst\x84ndig",
        dos_text(path).c_str(), line);
    return 0;
  }
  r->is_user = n > 0 ? 1 : 0;
  NAD_Check_Values(r, &last_load.replaced);
  Read_WUSL_Values(n != 0 ? 1 : 0, header_name, &r->wusl);
  const int mode = r->na_mode;
  WUSL_Set_Mode(&r->wusl, mode);
  NAD_EC2_Set_Mode(&r->ec2, mode);
  NAD_EC3_Set_Mode(&r->ec3.na_mode, mode);
  NAD_EC5_Set_Mode(&r->ec5, mode);
  NAD_EC6_Set_Mode(&r->ec6, mode);
  NAD_EC9_Set_Mode(&r->ec9, mode);
  std::fclose(s);
  return 1;
}

namespace {

// Writes the record as an annex file at the path, whole or not at all:
// 0, or the error number of the failure.
int store_record(const std::string& path, const NAD_RECORD* r) {
  return platform::write_file_whole(path, [r](FILE* s) {
    Write_NAD_File(s, r);
    return std::ferror(s) == 0;
  });
}

// Removes a folder of the conversion with the files in it.
void remove_folder(const std::string& folder) {
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (const dirent* entry = ::readdir(dir)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") ::unlink((folder + "/" + name).c_str());
    }
    ::closedir(dir);
  }
  ::rmdir(folder.c_str());
}

// Converts the older file into numbered files of a new folder, which takes
// the name NADS only when every file is written: 0, or the error number.
int convert_older_file(FILE* old_file, const std::string& nads) {
  std::string temp = nads + ".XXXXXX";
  if (!::mkdtemp(temp.data())) {
    Console_Printf("Safeguard_Proper_Version: ERROR %d\n", 2);
    return errno ? errno : EIO;
  }
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::chmod(temp.c_str(), 0777 & ~mask);

  static NAD_RECORD record;
  char line[kLineSize];
  int n = 1;
  int error = 0;
  while (!error && read_line(old_file, line, sizeof(line))) {
    if (!starts_with(line, "#NAD")) continue;
    NAD_Record_Defaults(&record);
    int kind = 0;
    if (std::fscanf(old_file, " %d", &kind) != 1) kind = 0;
    char name[kNadListNameLength + 1];
    if (NAD_Read_Name(old_file, name, sizeof(name)) < 0) name[0] = '\0';
    NAD_EC2_Read(old_file, &record.ec2);
    NAD_EC3_Read(old_file, &record.ec3, 0);
    NAD_EC5_Read(old_file, &record.ec5, 0);
    NAD_EC0_Read(old_file, &record.ec0, 0);
    record.kind = kind;
    record.na_mode = 0;
    NAD_Record_Set_Name(&record, name);
    error = store_record(temp + "/" + std::to_string(n) + ".NAD", &record);
    ++n;
  }
  if (!error && std::ferror(old_file)) error = EIO;
  if (!error && std::rename(temp.c_str(), nads.c_str()) != 0) error = errno ? errno : EIO;
  if (error) remove_folder(temp);
  return error;
}

// A conversion that failed in this process is tried again at the next start,
// not at every list build.
bool conversion_failed = false;

}  // namespace

void NAD_Conversion_Restart(void) { conversion_failed = false; }

namespace {

int lock_fd = -1;    // the locked folder NADS
int lock_depth = 0;  // nested locks of this process

}  // namespace

NAD_User_Files_Lock::NAD_User_Files_Lock() {
  if (lock_depth > 0) {
    ++lock_depth;
    ok_ = true;
    return;
  }
  const std::string folder = user_folder();
  if (folder.empty()) return;
  const int fd = ::open(platform::resolve_case(folder + "/NADS").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  // A save takes milliseconds; a program that holds the lock for seconds
  // hangs or was stopped, and waiting longer would hang this one as well.
  for (int attempt = 0; attempt < 500; ++attempt) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      lock_fd = fd;
      lock_depth = 1;
      ok_ = true;
      return;
    }
    if (errno != EWOULDBLOCK && errno != EINTR) break;
    const timespec pause{0, 10 * 1000 * 1000};
    ::nanosleep(&pause, nullptr);
  }
  error_ = EBUSY;
  ::close(fd);
}

NAD_User_Files_Lock::~NAD_User_Files_Lock() {
  if (!ok_ || --lock_depth > 0) return;
  ::flock(lock_fd, LOCK_UN);
  ::close(lock_fd);
  lock_fd = -1;
}

int Create_NAD_User_File(const NAD_RECORD* r, int* n, int* error) {
  const auto done = [error](int e) {
    if (error) *error = e;
    return e == 0 ? 1 : 0;
  };
  if (!r || !n) return done(EINVAL);
  NAD_User_Files_Lock lock;
  if (!lock.ok()) return done(lock.error());
  char path[1024];
  // The list ends at the first number without a file; the new one goes
  // there. A writer that does not lock (an older program) may take it at
  // the same moment: then the next number is tried.
  int k = 1;
  for (struct stat st{}; k < kNadListSize - 1 && NAD_User_File_Path(k, path, sizeof path) && ::lstat(path, &st) == 0;)
    ++k;
  for (;; ++k) {
    if (k >= kNadListSize - 1) return done(ENOSPC);
    if (!NAD_User_File_Path(k, path, sizeof path)) return done(ENOENT);
    const int e = platform::create_file_whole(path, [r](FILE* s) {
      Write_NAD_File(s, r);
      return std::ferror(s) == 0;
    });
    if (e == EEXIST) continue;
    if (e == 0) *n = k;
    return done(e);
  }
}

int Store_NAD_File(int n, const NAD_RECORD* r, int* error) {
  int failure = 0;
  char path[1024];
  NAD_User_Files_Lock lock;
  if (n <= 0 || !NAD_User_File_Path(n, path, sizeof(path)))
    failure = ENOENT;
  else if (!lock.ok())
    failure = lock.error();
  else if (!r)
    failure = std::remove(path) == 0 ? 0 : (errno ? errno : EIO);
  else
    failure = store_record(path, r);
  if (error) *error = failure;
  return failure == 0 ? 1 : 0;
}

int Remove_NAD_User_File(int n, int* error) {
  const auto fail = [error](int e) {
    if (error) *error = e ? e : EIO;
    return 0;
  };
  if (error) *error = 0;
  char path[1024], next[1024];
  if (n <= 0 || !NAD_User_File_Path(n, path, sizeof(path))) return fail(ENOENT);
  NAD_User_Files_Lock lock;
  if (!lock.ok()) return fail(lock.error());
  struct stat st {};
  if (::stat(path, &st) != 0) return fail(errno);
  int last = n;
  while (NAD_User_File_Path(last + 1, next, sizeof(next)) && ::stat(next, &st) == 0) ++last;
  if (last == n) return std::remove(path) == 0 ? 1 : fail(errno);
  // Moving each file down in turn: the list never has a gap, and a failure
  // leaves every annex in a file (one of them twice at worst), none lost.
  for (int k = n; k < last; ++k) {
    if (!NAD_User_File_Path(k, path, sizeof(path)) || !NAD_User_File_Path(k + 1, next, sizeof(next)))
      return fail(ENOENT);
    if (std::rename(next, path) != 0) return fail(errno);
  }
  return 1;
}

void Safeguard_Proper_Version(void) {
  const std::string folder = user_folder();
  if (folder.empty()) {
    Console_Printf("Safeguard_Proper_Version: ERROR %d\n", 1);
    return;
  }
  const std::string nads = platform::resolve_case(folder + "/NADS");
  if (folder_exists(nads) || conversion_failed) return;
  const std::string old_path = platform::resolve_case(folder + "/NADs-EC2.DEF");
  FILE* old_file = platform::open_for_reading(old_path, "rb");
  if (!old_file) {
    // Nothing to convert: the empty folder marks the conversion as done.
    if (::mkdir(nads.c_str(), 0777) != 0) {
      Console_Printf("Safeguard_Proper_Version: ERROR %d\n", 2);
      return;
    }
    if (!folder_exists(nads)) Console_Printf("Safeguard_Proper_Version: ERROR %d\n", 3);
    return;
  }
  errno = 0;
  const int error = convert_older_file(old_file, nads);
  std::fclose(old_file);
  if (!error) return;
  // Nothing of a half-done conversion is left: the older file stays the
  // list of the user's annexes, and the next start converts it again.
  conversion_failed = true;
  Report_Error(
      "Die Nationalen Anh\x84nge der Datei %s konnten nicht in einzelne Dateien umgestellt werden (%s). "
      "Die Datei bleibt unver\x84ndert und wird beim n\x84"
      "chsten Programmstart erneut umgestellt; bis dahin stehen ihre Anh\x84nge nicht zur Auswahl",
      dos_text(old_path).c_str(), dos_text(std::strerror(error)).c_str());
}
