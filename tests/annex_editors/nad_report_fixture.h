// Fixture of the annex report tests: a fresh user data folder, the shipped
// data folder of the build, a program folder for application registry files,
// and the layout calls written into the stream as markers ("<flags 896>").
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "build_paths.h"
#include "test_support.h"

namespace nadtest {

// The text a writer puts into a fresh stream.
template <class Writer>
std::string written(Writer write) {
  FILE* s = std::tmpfile();
  write(s);
  std::fflush(s);
  std::string text;
  std::rewind(s);
  for (int c; (c = std::fgetc(s)) != EOF;) text.push_back(static_cast<char>(c));
  std::fclose(s);
  return text;
}

// The text padded with blanks to n bytes (a printf "%-ns" field).
std::string pad(const std::string& text, std::size_t n);

class NadReportTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Registers the running application as number 42: with the ten words of
  // "#NADS -1 ..." (one flag string per part index, "0" for none), or, for
  // an empty text, without flag strings ("#NADS 623").
  void register_application(const std::string& words);
  // Stores user annex file 1 with the standard values under the name.
  void write_user_annex(const std::string& name);

  zqtest::ScratchDir dram_;
  zqtest::ScratchDir exec_;
  zqtest::EnvGuard dram_env_{"DRAM", dram_.path().c_str()};
  zqtest::EnvGuard exec_env_{"EXEC", exec_.path().c_str()};
  zqtest::EnvGuard data_env_{"DATA", (std::string(ZQ_DIST_DIR) + "/data").c_str()};
};

}  // namespace nadtest
