// Shared fixture of the annex store tests: a fresh user data folder, the
// shipped data folder of the build, a recorder of the layout calls and of
// the annex sheets.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "build_paths.h"
#include "nad_file.h"
#include "nad_hooks.h"
#include "nad_record.h"
#include "nad_registry.h"
#include "test_support.h"

namespace annextest {

// The text a stream received from a writer.
template <class F>
std::string written(F&& write) {
  FILE* s = std::tmpfile();
  write(s);
  std::fflush(s);
  std::string text;
  std::rewind(s);
  for (int c; (c = std::fgetc(s)) != EOF;) text.push_back(static_cast<char>(c));
  std::fclose(s);
  return text;
}

// A stream holding the given text, at its start (the caller closes it).
inline FILE* stream_of(const std::string& text) {
  FILE* s = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), s);
  std::rewind(s);
  return s;
}

// The sections followed by every section of the standard values that they
// lack: a whole annex file needs all six.
std::string with_all_sections(const std::string& sections);

struct SheetLog {
  std::vector<std::string> warnings;  // "given -> active"
  int selects = 0;
  int answer = 0;
};
SheetLog& sheet_log();

// Layout calls are written into the stream as markers such as "<flags 896>".
void install_layout_recorder();

class AnnexTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes user annex file n with the given header and sections behind it;
  // the sections it lacks are those of the standard values.
  void write_user_file(int n, int kind, const std::string& name, int na_mode, const std::string& sections = "");

  zqtest::ScratchDir dram_;
  zqtest::EnvGuard dram_env_{"DRAM", dram_.path().c_str()};
  zqtest::EnvGuard data_env_{"DATA", (std::string(ZQ_DIST_DIR) + "/data").c_str()};
};

}  // namespace annextest
