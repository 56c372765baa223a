// Shared fixture of the annex editor tool's tests: a fresh user data folder,
// the shipped tree of the build as the environment's folders, and a scripted
// user whose steps may depend on what the sheets show when they are reached.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "annex_session.h"
#include "annex_tool.h"
#include "build_paths.h"
#include "test_support.h"

namespace annextooltest {

using Step = std::function<void()>;

// Queues the first step; each further step is queued when the script has
// come to the end of the one before (the sheets then show what that one did).
void Steps(std::vector<Step> steps);

// Script pieces, in sheet pixels of the sheet current when they are taken.
void Click(annex_tool_layout::Point p);
// Clicks the value field of the page shown that edits *value and enters the
// number (a step of its own: the field is found when the step is reached);
// with go_on, the editing goes on to the next field as after Enter.
void Enter(double* value, double number, int go_on = 0);

// The annex of a user file, as the store loads it.
NAD_RECORD loaded(int n, const char* shipped = nullptr);

// The bytes of a file ("" when it cannot be read).
std::string Bytes(const std::string& path);
// The recorded messages and questions (code page 437), in order.
std::vector<std::string> Messages();
// The texts of the header of the editor sheet (name, state).
std::vector<std::string> Header();

class AnnexToolTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::string user_file(int n) const { return dram_.file("NADS/" + std::to_string(n) + ".NAD"); }
  static std::string shipped_file(const char* name);
  // Saves a copy of "Deutschland" under the name with the given gamma_M of
  // solid timber, through the session (no sheets).
  void save_copy(const std::string& name, double gamma_m_solid_timber);

  zqtest::ScratchDir dram_;
  zqtest::EnvGuard exec_env_{"EXEC", ZQ_DIST_DIR};
  zqtest::EnvGuard dram_env_{"DRAM", dram_.path().c_str()};
  zqtest::EnvGuard data_env_{"DATA", (std::string(ZQ_DIST_DIR) + "/data").c_str()};
  zqtest::EnvGuard temp_env_{"TEMP", dram_.path().c_str()};
  std::unique_ptr<AnnexSession> session_ = std::make_unique<AnnexSession>();
  std::string shipped_before_[2];
};

}  // namespace annextooltest
