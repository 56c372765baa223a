/*
 * Holds the process-wide back-end choice, the call log and the scripted answers, and works out
 * folders, paths and environment defaults. The first three live in one shared state object behind
 * one mutex. The path helpers build on each other: the executable's folder gives the default EXEC
 * folder, from which the DRAM and DATA defaults are formed.
 */
#include "platform.h"

#include <unistd.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <mutex>

namespace fs = std::filesystem;

namespace platform {
namespace {

struct State {
  std::mutex mutex;
  bool backend_chosen = false;
  Backend backend = Backend::Interactive;
  std::vector<std::string> log;
  std::deque<int> answers;
};

// Built on the first call, so it is ready even for code that runs during static initialisation.
// The mutex is not recursive: a function holding it must not call another one here that locks.
State& state() {
  static State s;
  return s;
}

Backend initial_backend() {
  const char* v = std::getenv("ZQ_BACKEND");
  return (v && std::string(v) == "recording") ? Backend::Recording : Backend::Interactive;
}

}  // namespace

void set_backend(Backend b) {
  std::lock_guard lock(state().mutex);
  state().backend = b;
  state().backend_chosen = true;
}

Backend backend() {
  std::lock_guard lock(state().mutex);
  // The environment is read only at the first query; a set_backend before that wins and the
  // variable is never consulted.
  if (!state().backend_chosen) {
    state().backend = initial_backend();
    state().backend_chosen = true;
  }
  return state().backend;
}

bool recording() { return backend() == Backend::Recording; }

void record(const std::string& line) {
  std::lock_guard lock(state().mutex);
  state().log.push_back(line);
}

std::vector<std::string> recorded() {
  std::lock_guard lock(state().mutex);
  // Returns a copy made under the lock, so the caller can walk it while further lines are
  // recorded.
  return state().log;
}

void clear_recorded() {
  std::lock_guard lock(state().mutex);
  state().log.clear();
}

bool was_recorded(const std::string& text) {
  std::lock_guard lock(state().mutex);
  for (const auto& l : state().log)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

void queue_answer(int answer) {
  std::lock_guard lock(state().mutex);
  state().answers.push_back(answer);
}

int take_answer(int fallback) {
  std::lock_guard lock(state().mutex);
  if (state().answers.empty()) return fallback;
  int a = state().answers.front();
  state().answers.pop_front();
  return a;
}

void clear_answers() {
  std::lock_guard lock(state().mutex);
  state().answers.clear();
}

std::string executable_folder() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return fs::current_path(ec).string();
  return exe.parent_path().string();
}

std::string default_exec_folder() {
  fs::path folder = executable_folder();
  // For example, /opt/app/zq-bramid gives /opt/app; any other folder name falls through to the
  // choice below.
  if (folder.filename() == "zq-bramid") return folder.parent_path().string();
#ifdef ZQ_BUILD_DIST_DIR
  return ZQ_BUILD_DIST_DIR;
#else
  return folder.string();
#endif
}

std::string native_path(const std::string& path) {
  std::string p = path;
  for (char& c : p)
    if (c == '\\') c = '/';
  return p;
}

static bool same_ignoring_case(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// An exact match of a component wins over a scan of its folder. With data/Beam.bmp on disk,
// "DATA\beam.bmp" first becomes "DATA/beam.bmp", then "data", then "data/Beam.bmp".
std::string resolve_case(const std::string& path_in) {
  std::string path = native_path(path_in);
  std::error_code ec;
  if (path.empty() || fs::exists(path, ec)) return path;
  fs::path p(path);
  fs::path result = p.is_absolute() ? p.root_path() : fs::path();
  for (const auto& part : p.relative_path()) {
    fs::path candidate = result / part;
    if (!fs::exists(candidate, ec)) {
      bool found = false;
      // An empty path cannot be listed, so the first component of a relative path is sought in
      // ".", while the result stays free of a "./" prefix.
      fs::path dir = result.empty() ? fs::path(".") : result;
      for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (same_ignoring_case(it->path().filename().string(), part.string())) {
          candidate = result / it->path().filename();
          found = true;
          break;
        }
      }
      // Gives back the whole path with its slashes converted, never a half-corrected one.
      if (!found) return path;
    }
    result = candidate;
  }
  return result.string();
}

void apply_default_environment() {
  const std::string exec = default_exec_folder();
  const char* tmp = std::getenv("TMPDIR");
  const std::pair<const char*, std::string> defaults[] = {
      {"EXEC", exec},
      {"DRAM", exec + "/dram"},
      {"DATA", exec + "/data"},
      {"TEMP", (tmp && *tmp) ? std::string(tmp) : std::string("/tmp")},
  };
  for (const auto& [name, value] : defaults) {
    const char* v = std::getenv(name);
    // An empty variable counts as unset, hence the overwrite flag 1: with 0, setenv would leave
    // the empty value in place.
    if (!v || !*v) ::setenv(name, value.c_str(), 1);
  }
}

}  // namespace platform
