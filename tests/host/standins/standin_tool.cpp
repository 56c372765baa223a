/*
 * Acts out one run of a tool in a single pass, steered by environment variables whose names start
 * with the given prefix. The title is registered before the files are touched and given back after
 * the hold, so whoever waits for it to go finds the copying done.
 */
#include "standin_tool.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "window_titles.h"

namespace {

// An unset variable and an empty one look the same to the callers.
std::string env(const std::string& name) {
  const char* v = std::getenv(name.c_str());
  return v ? v : "";
}

}  // namespace

int run_standin(const char* name, const char* prefix, const std::string& title, int argc, char** argv,
                const char* input_copy) {
  namespace fs = std::filesystem;
  const std::string p = prefix;
  const bool window = env(p + "_NO_WINDOW").empty();
  const int handle = window ? platform::register_window_title(title) : -1;
  const fs::path temp = env("TEMP").empty() ? fs::path("/tmp") : fs::path(env("TEMP"));
  {
    std::ofstream args(temp / (std::string(name) + ".args"), std::ios::binary | std::ios::trunc);
    for (int i = 1; i < argc; ++i) args << argv[i] << '\n';
  }
  // The file the tool was given (the exchange file), as it was while it ran.
  if (input_copy && argc > 1) {
    // With an error code the copy doesn't throw on a missing file; the run goes on and still
    // returns 0.
    std::error_code ec;
    fs::copy_file(argv[1], temp / input_copy, fs::copy_options::overwrite_existing, ec);
  }
  const std::string answer = env(p + "_ANSWER");
  if (!answer.empty()) {
    std::error_code ec;
    const fs::path target = temp / (std::string(name) == "Brelvon" ? "Brelvon.tmp" : "Quarnix.res");
    fs::copy_file(answer, target, fs::copy_options::overwrite_existing, ec);
  }
  const std::string hold = env(p + "_HOLD_MS");
  // Text that isn't a number gives 0, so no hold.
  std::this_thread::sleep_for(std::chrono::milliseconds(hold.empty() ? 200 : std::atoi(hold.c_str())));
  if (handle >= 0) platform::unregister_window_title(handle);
  return 0;
}
