/*
 * Keeps window titles as small files that other processes can look up. Registering writes a file
 * named from the process id and a counter, unregistering deletes by that name, and the search
 * walks the folder and compares contents. The name alone ties an entry to its owner, so the search
 * can drop entries of ended processes before it reads any title.
 */
#include "window_titles.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform.h"
#include "safe_file.h"

namespace {

namespace fs = std::filesystem;

// The process id of an entry named "<pid>.<number>", 0 for another name.
long entry_pid(const std::string& name) {
  char* end = nullptr;
  // strtol stops at the first character that is no digit: "4711.0" gives 4711 with end on the dot,
  // "notes.txt" gives 0.
  const long pid = std::strtol(name.c_str(), &end, 10);
  return (end && *end == '.' && pid > 0) ? pid : 0;
}

// The file's bytes; empty when it is no regular file (a FIFO is not waited
// for).
std::string read_whole(const fs::path& file) {
  std::string bytes;
  FILE* in = platform::open_for_reading(file.string());
  if (!in) return bytes;
  char piece[512];
  for (std::size_t n; (n = std::fread(piece, 1, sizeof piece, in)) > 0;) bytes.append(piece, n);
  std::fclose(in);
  return bytes;
}

}  // namespace

namespace platform {

// A zombie (ended, not yet reaped) counts as ended.
bool process_alive(long pid) {
  if (pid <= 0) return false;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  if (!stat) return false;
  const std::string line((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The program name stands in parentheses and may itself hold blanks or a ")", so the last one is
  // sought; the state letter follows after one blank.
  const size_t close = line.rfind(')');
  if (close == std::string::npos || close + 2 >= line.size()) return false;
  const char state = line[close + 2];
  return state != 'Z' && state != 'X';
}

std::string window_registry_folder() {
  const char* own = std::getenv("ZQ_WINDOW_REGISTRY");
  if (own && *own) return own;
  apply_default_environment();
  const char* temp = std::getenv("TEMP");
  const std::string base = (temp && *temp) ? temp : "/tmp";
  return base + "/yrd-windows-" + std::to_string(static_cast<long>(::getuid()));
}

int register_window_title(const std::string& title) {
  static int next = 0;
  const fs::path folder = window_registry_folder();
  std::error_code ec;
  fs::create_directories(folder, ec);
  // A number is used up even when the write below fails, so handles do not repeat within a
  // process.
  const int handle = next++;
  const fs::path entry = folder / (std::to_string(static_cast<long>(::getpid())) + "." + std::to_string(handle));
  std::ofstream out(entry, std::ios::binary | std::ios::trunc);
  out.write(title.data(), static_cast<std::streamsize>(title.size()));
  // Closing flushes the buffer; a full disk may show only now, so the stream is tested afterwards.
  out.close();
  if (!out) {
    fs::remove(entry, ec);
    return -1;
  }
  return handle;
}

void unregister_window_title(int handle) {
  const fs::path folder = window_registry_folder();
  // The dot belongs to the prefix: without it process 12 would also match "123.0".
  const std::string prefix = std::to_string(static_cast<long>(::getpid())) + ".";
  std::error_code ec;
  if (handle >= 0) {
    fs::remove(folder / (prefix + std::to_string(handle)), ec);
    return;
  }
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.compare(0, prefix.size(), prefix) == 0) fs::remove(it->path(), ec);
  }
}

}  // namespace platform

extern "C" {

int FindYRDWindow(const char* title, int length) {
  if (!title) return 0;
  const size_t n = length > 0 ? strnlen(title, static_cast<size_t>(length)) : std::strlen(title);
  const std::string wanted(title, n);
  std::error_code ec;
  int found = 0;
  for (fs::directory_iterator it(platform::window_registry_folder(), ec), end; !ec && it != end; it.increment(ec)) {
    const long pid = entry_pid(it->path().filename().string());
    if (pid == 0) continue;
    if (!platform::process_alive(pid)) {
      // A separate error code, since a failed removal written to ec would end the loop.
      std::error_code ignored;
      fs::remove(it->path(), ignored);  // the window of an ended tool
      continue;
    }
    // The walk goes on after a match, so that later entries of ended processes are still removed.
    if (read_whole(it->path()) == wanted) found = 1;
  }
  // Recorded for the tests only: a waiting box asks every 120 ms.
  if (platform::recording()) platform::record("FindYRDWindow " + wanted + " " + std::to_string(found));
  return found;
}

}  // extern "C"
