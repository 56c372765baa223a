/*
 * Gives fuzz targets a private environment and moves input bytes between memory, files and
 * streams. setup() runs first: it fixes the work folder that work() hands out, points the
 * environment variables at it and at the shipped tree, and ends with the process inside that
 * folder. After that, each input starts with begin_input() and reaches a reader through
 * write_file() or stream_of().
 */
#include "fuzz_support.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform.h"

namespace zqfuzz {

namespace {

std::string g_work;

void copy_file(const std::string& from, const std::string& to) {
  std::ifstream in(from, std::ios::binary);
  std::ofstream out(to, std::ios::binary);
  out << in.rdbuf();
}

}  // namespace

void setup() {
  // A non-empty g_work marks the set-up as done, so a repeated call changes nothing.
  if (!g_work.empty()) return;
  platform::set_backend(platform::Backend::Recording);
  std::setlocale(LC_NUMERIC, "C");
  const char* given = std::getenv("ZQ_FUZZ_WORK");
  if (given && *given) {
    g_work = given;
    ::mkdir(g_work.c_str(), 0777);
  } else {
    const char* tmp = std::getenv("TMPDIR");
    std::string templ = std::string(tmp && *tmp ? tmp : "/tmp") + "/zq-fuzz-XXXXXX";
    // mkdtemp fills in the X's within templ itself, so templ then holds the folder's real name.
    g_work = ::mkdtemp(templ.data()) ? templ : std::string("/tmp");
  }
  const std::string dist = ZQ_DIST_DIR;
  const std::string dram = g_work + "/dram";
  const std::string priv = g_work + "/private";
  ::mkdir(dram.c_str(), 0777);
  ::mkdir((dram + "/NADS").c_str(), 0777);
  ::mkdir(priv.c_str(), 0777);
  ::setenv("EXEC", dist.c_str(), 1);
  ::setenv("DATA", (dist + "/data").c_str(), 1);
  ::setenv("DRAM", dram.c_str(), 1);
  ::setenv("TEMP", g_work.c_str(), 1);
  ::setenv("ZQ_PRIVATE_DATA", (priv + "/").c_str(), 1);
  ::unsetenv("_YRD_CWD_");
  // The shipped catalogue files: a target that fuzzes one of them replaces it.
  const std::string shipped = dist + "/zq-bramid/data";
  if (DIR* dir = ::opendir(shipped.c_str())) {
    while (const dirent* e = ::readdir(dir)) {
      const std::string name = e->d_name;
      // The length test comes first because size() - 4 would wrap for shorter names; "a.dat" (5)
      // is copied, a bare ".dat" (4) is not.
      if (name.size() > 4 && name.compare(name.size() - 4, 4, ".dat") == 0)
        copy_file(shipped + "/" + name, priv + "/" + name);
    }
    ::closedir(dir);
  }
  if (::chdir(g_work.c_str()) != 0) std::abort();
}

const std::string& work() { return g_work; }

void begin_input() { platform::clear_recorded(); }

void write_file(const std::string& path, const uint8_t* data, std::size_t size) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) std::abort();  // the work folder must be writable
  // Opening with "wb" has already emptied the file, so an empty input still replaces the previous
  // one.
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

FILE* stream_of(const uint8_t* data, std::size_t size) {
  // A stream on a copy of the bytes in memory; the copy lives until the next
  // call, by which time the caller has closed the stream.
  static std::string bytes;
  bytes.assign(reinterpret_cast<const char*>(data), size);
  // fmemopen may refuse a size of zero, so an empty input gets a stream that is at its end at
  // once.
  FILE* f = size ? ::fmemopen(bytes.data(), size, "rb") : std::fopen("/dev/null", "rb");
  if (!f) std::abort();
  return f;
}

void remove_folder(const std::string& path) {
  if (DIR* dir = ::opendir(path.c_str())) {
    while (const dirent* e = ::readdir(dir)) {
      const std::string name = e->d_name;
      // unlink does not remove subfolders; if one is present, the rmdir below fails and the folder
      // stays.
      if (name != "." && name != "..") ::unlink((path + "/" + name).c_str());
    }
    ::closedir(dir);
  }
  ::rmdir(path.c_str());
}

}  // namespace zqfuzz
