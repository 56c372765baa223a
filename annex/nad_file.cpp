// Annex files: format, loading, the user's numbered files and the one-time
// conversion of the older single annex file.
#include "nad_file.h"

#include <sys/stat.h>
#include <sys/types.h>

#include <cstring>
#include <string>

#include "olve.h"
#include "olve_text.h"
#include "platform.h"
#include "reduvorore.h"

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

bool starts_with(const char* line, const char* start) {
  return std::strncmp(line, start, std::strlen(start)) == 0;
}

bool folder_exists(const std::string& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string user_folder() {
  const char* dram = YRDGetEnv("DRAM");
  return dram ? std::string(dram) : std::string();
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

int NAD_Read_Name(FILE* s, char* buffer, int size) {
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

int Read_NAD_File(FILE* s, NAD_RECORD* r) {
  if (!s || !r) return 0;
  int version = 0;
  if (std::fscanf(s, "NAD/Version %d", &version) != 1) return 0;
  int value = 0;
  if (std::fscanf(s, " %d", &value) == 1) r->kind = value;
  header_name[0] = '\0';
  if (NAD_Read_Name(s, header_name, sizeof(header_name)) >= 0) NAD_Record_Set_Name(r, header_name);
  if (std::fscanf(s, " %d", &value) == 1) r->na_mode = value;

  // The sections may stand in any order; a missing one leaves its block.
  if (NAD_Find_Line(s, "#EC0")) NAD_EC0_Read(s, &r->ec0, 1);
  if (NAD_Find_Line(s, "#EC2")) NAD_EC2_Read(s, &r->ec2);
  if (NAD_Find_Line(s, "#EC3")) NAD_EC3_Read(s, &r->ec3, 1);
  if (NAD_Find_Line(s, "#EC5")) NAD_EC5_Read(s, &r->ec5, 1);
  if (NAD_Find_Line(s, "#EC6")) NAD_EC6_Read(s, &r->ec6);
  if (NAD_Find_Line(s, "#EC9")) NAD_EC9_Read(s, &r->ec9);
  return 1;
}

int Load_NAD(int n, const char* shipped_name, NAD_RECORD* r) {
  if (!r) return 0;
  char path[1024];
  const bool have_path = n != 0 ? NAD_User_File_Path(n, path, sizeof(path))
                                : NAD_Shipped_File_Path(shipped_name, path, sizeof(path));
  if (!have_path) return 0;
  FILE* s = std::fopen(path, "rb");
  if (!s) return 0;
  if (!Read_NAD_File(s, r)) {
    std::fclose(s);
    return 0;
  }
  r->is_user = n > 0 ? 1 : 0;
  NAD_Check_Values(r);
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

void Store_NAD_File(int n, const NAD_RECORD* r) {
  char path[1024];
  if (n <= 0 || !NAD_User_File_Path(n, path, sizeof(path))) return;
  if (!r) {
    std::remove(path);
    return;
  }
  FILE* s = std::fopen(path, "wb");
  if (!s) return;
  Write_NAD_File(s, r);
  std::fclose(s);
}

void Safeguard_Proper_Version(void) {
  const std::string folder = user_folder();
  if (folder.empty()) {
    Console_Printf("Safeguard_Proper_Version: ERROR %d\n", 1);
    return;
  }
  const std::string nads = platform::resolve_case(folder + "/NADS");
  if (folder_exists(nads)) return;
  if (::mkdir(nads.c_str(), 0777) != 0) {
    Console_Printf("Safeguard_Proper_Version: ERROR %d\n", 2);
    return;
  }
  if (!folder_exists(nads)) {
    Console_Printf("Safeguard_Proper_Version: ERROR %d\n", 3);
    return;
  }
  FILE* old_file = std::fopen(platform::resolve_case(folder + "/NADs-EC2.DEF").c_str(), "rb");
  if (!old_file) return;

  static NAD_RECORD record;
  char line[kLineSize];
  int n = 1;
  while (read_line(old_file, line, sizeof(line))) {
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
    Store_NAD_File(n, &record);
    ++n;
  }
  std::fclose(old_file);
}
