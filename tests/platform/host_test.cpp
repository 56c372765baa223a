#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform.h"
#include "reduvorore.h"
#include "test_support.h"

namespace fs = std::filesystem;

TEST(HostEnvironment, UnsetVariablesTakeTheShippedTreeAndAgreeWithTheProcess) {
  zqtest::EnvGuard exec("EXEC", nullptr), dram("DRAM", nullptr), data("DATA", nullptr);
  const char* e = YRDGetEnv("EXEC");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(std::string(e), platform::default_exec_folder());
  SetYRDDllDirectory(nullptr);  // the handshake writes the defaults into the environment
  ASSERT_NE(std::getenv("DRAM"), nullptr);
  EXPECT_EQ(std::string(std::getenv("DRAM")), platform::default_exec_folder() + "/dram");
  EXPECT_STREQ(YRDGetEnv("DATA"), std::getenv("DATA"));
}

TEST(HostEnvironment, SetVariablesAndTheWorkingFolderValue) {
  zqtest::EnvGuard exec("EXEC", "/opt/env"), cwd("_YRD_CWD_", nullptr);
  EXPECT_STREQ(YRDGetEnv("EXEC"), "/opt/env");
  EXPECT_EQ(YRDGetEnv("_YRD_CWD_"), nullptr);  // no default: the working folder stays
  EXPECT_EQ(YRDGetEnv("NO_SUCH_VARIABLE_ZQ"), nullptr);
}

TEST(HostPaths, BackslashesAndLetterCase) {
  zqtest::ScratchDir dir;
  fs::create_directories(dir.file("Data/Pics"));
  dir.write("Data/Pics/Nagel.BMP", "x");
  EXPECT_EQ(platform::native_path("a\\b\\c.txt"), "a/b/c.txt");
  EXPECT_EQ(platform::resolve_case(dir.path() + "\\data\\pics\\nagel.bmp"), dir.file("Data/Pics/Nagel.BMP"));
  // A missing file comes back as asked, with the separator made native.
  EXPECT_EQ(platform::resolve_case(dir.path() + "\\none.bmp"), dir.path() + "/none.bmp");
}

TEST(HostFolders, FindFilesAndFoldersByPattern) {
  zqtest::ScratchDir dir;
  dir.write("1.NAD", "");
  dir.write("2.NAD", "");
  dir.write("x.txt", "");
  fs::create_directory(dir.file("NADS"));
  DOS_FIND_RECORD rec;
  std::string found;
  for (int r = DOSFindFirstFile((dir.path() + "\\*.NAD").c_str(), &rec); r == 0; r = DOSFindNext(&rec))
    found += std::string(rec.name) + ";";
  DOSFindClose(&rec);
  EXPECT_EQ(found, "1.NAD;2.NAD;");
  ASSERT_EQ(DOSFindFirstDirectory((dir.path() + "/*").c_str(), &rec), 0);
  EXPECT_STREQ(rec.name, "NADS");
  EXPECT_NE(DOSFindNext(&rec), 0);
  DOSFindClose(&rec);
  EXPECT_NE(DOSFindFirstFile((dir.path() + "/*.none").c_str(), &rec), 0);
  DOSFindClose(&rec);
}

TEST(HostFiles, CopyReportsItsStatus) {
  zqtest::ScratchDir dir;
  dir.write("a.txt", "abc");
  EXPECT_EQ(YRDCopyFile(dir.file("a.txt").c_str(), dir.file("b.txt").c_str(), 0), 0);
  EXPECT_EQ(dir.read("b.txt"), "abc");
  EXPECT_NE(YRDCopyFile(dir.file("missing").c_str(), dir.file("c.txt").c_str(), 0), 0);
}

TEST(HostSpawn, ArgumentsReachTheProgramUnchangedAndNoShellRuns) {
  zqtest::ScratchDir dir;
  const std::string out = dir.file("out.txt");
  const std::string script = "printf '%s\\n' \"$1\" > \"$2\"";
  const char* argv[] = {"sh", "-c", script.c_str(), "sh", "a b; touch hacked", out.c_str(), nullptr};
  EXPECT_EQ(YRDSpawnv(0, "/bin/sh", argv), 0);
  EXPECT_EQ(dir.read("out.txt"), "a b; touch hacked\n");
  EXPECT_FALSE(fs::exists(dir.file("hacked")));
  EXPECT_TRUE(platform::was_recorded("YRDSpawnv 0 /bin/sh"));
  EXPECT_EQ(YRDSpawnv(0, "/no/such/program", argv), -1);
}

TEST(HostMessages, RecordingBackendAnswersFromTheScript) {
  platform::clear_recorded();
  platform::queue_answer(0);
  Init_Message();
  Fill_Message("Daten speichern?");
  EXPECT_EQ(Answer_is_Yes(1), 0);  // scripted
  EXPECT_EQ(Answer_is_Yes(1), 1);  // nothing queued: the default
  Init_Message();
  Fill_Message("Zeile 1");
  Fill_Message("Zeile 2");
  Draw_Message();
  EXPECT_TRUE(platform::was_recorded("Draw_Message Zeile 1 | Zeile 2"));
  Helpview("Verbindungsmittel");
  EXPECT_TRUE(platform::was_recorded("Helpview Verbindungsmittel"));
}
