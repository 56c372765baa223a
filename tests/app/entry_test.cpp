/*
 * Checks the window program's start on two levels. Two tests run the built program as a process
 * and look at its exit code and standard output; the others call Derive_Start_Values or
 * Force_Numeric_Locale in the test process. Names, folders and captions are globals that outlast a
 * call, so a test derives them anew before it looks. Position files are named relative to the
 * working folder, hence the scratch folder entered first.
 */
#include <gtest/gtest.h>

#include <QProcess>

#include <clocale>
#include <cstdio>
#include <string>

#include "build_paths.h"
#include "entry.h"
#include "mainwindow_bramid_2.h"
#include "startup_values.h"
#include "test_support.h"

namespace {

std::string program() { return std::string(ZQ_DIST_DIR) + "/zq-bramid/zq-dorv"; }

}  // namespace

TEST(Entry, ThreeArgumentsPrintTheUsageLineAndEndWithZero) {
  QProcess p;
  p.start(QString::fromStdString(program()), {"A12", "0", "7"});
  ASSERT_TRUE(p.waitForFinished(20000));
  EXPECT_EQ(p.exitCode(), 0);
  EXPECT_EQ(p.readAllStandardOutput().toStdString(),
            "usage: " + program() + " Bauteilkennung Icon-Id File-Id Pos-Id\n");
}

TEST(Entry, FileNamesFromComponentAndNumber) {
  zqtest::ScratchDir dir;
  dir.enter();
  // The leading number counts and is padded to two digits: " 5x" gives 5 and so "05", "x" gives 0
  // and so "00", while "123" keeps its three.
  const struct {
    const char* number;
    const char* inp;
    const char* oli;
    const char* ini;
  } cases[] = {
      {"7", "A12_07.inp", "A12_07.oli", "A12_07.ini"},
      {"123", "A12_123.inp", "A12_123.oli", "A12_123.ini"},
      {"x", "A12_00.inp", "A12_00.oli", "A12_00.ini"},
      {" 5x", "A12_05.inp", "A12_05.oli", "A12_05.ini"},
      // Beyond an int: refused, no position's files (it was position 00's).
      {"99999999999", "", "", ""},
  };
  for (const auto& c : cases) {
    // The row before leaves A12_05's names in the globals, so the empty names of the last row show
    // that a refusal clears them.
    Derive_Start_Values("A12", c.number);
    EXPECT_STREQ(inp_path, c.inp);
    EXPECT_STREQ(oli_path, c.oli);
    EXPECT_STREQ(ini_path, c.ini);
  }
}

TEST(Entry, PositionDescriptionGivesCaptionAndWindowTitle) {
  zqtest::ScratchDir dir;
  dir.enter();
  dir.write("A12_07.txt",
            "Bauteil\n12\nDachbinder \x94"
            "stlich\n");  // local 8-bit text
  Derive_Start_Values("A12", "7");
  // The 22 characters are "Position 12: " (13) and "Dachbinde" (9); the comparison ends before the
  // byte \x94, whose conversion depends on the platform's 8-bit text.
  EXPECT_EQ(position_caption.toStdString().substr(0, 22), "Position 12: Dachbinde");
  Derive_Start_Values("A12", "8");  // no description
  EXPECT_TRUE(position_title.isEmpty());
  EXPECT_TRUE(position_caption.isEmpty());

  dir.write("A12_09.txt", "Bauteil\n12\nDachbinder\n");
  Derive_Start_Values("A12", "9");
  EXPECT_EQ(position_caption, QStringLiteral("Position 12: Dachbinder"));
  MainWindowBramid_2 window;
  EXPECT_EQ(window.windowTitle(), QStringLiteral("ZQ-DORV, Position 12: Dachbinder"));
}

TEST(Entry, UmlautsOfTheTitleSurvive) {
  zqtest::ScratchDir dir;
  dir.enter();
  // The literal is split before the "e" because a hex escape takes in every hex digit that follows
  // it.
  dir.write("B_01.txt",
            "x\n3\nSt\xC3\xBCtze Gr\xC3\xB6\xC3\x9F"
            "e\n");  // UTF-8 on this platform
  Derive_Start_Values("B", "1");
  EXPECT_EQ(position_title, QString::fromUtf8("Stütze Größe"));
}

TEST(Entry, ProgramAndFontFolders) {
  zqtest::ScratchDir dir;
  dir.enter();
  {
    zqtest::EnvGuard exec("EXEC", "/opt/E"), dram("DRAM", nullptr);
    Derive_Start_Values("A", "1");
    EXPECT_EQ(program_dir, QStringLiteral("/opt/E/zq-bramid/"));
    EXPECT_EQ(program_data_dir, QStringLiteral("/opt/E/zq-bramid/data/"));
    EXPECT_STREQ(fonts_dir, "/fendor_fonts");
  }
  {
    zqtest::EnvGuard dram("DRAM", "/home/u");
    Derive_Start_Values("A", "1");
    EXPECT_STREQ(fonts_dir, "/home/u/fendor_fonts");
  }
}

// An identifier of more than 15 characters is refused, no longer cut (cut,
// it named another position's files); a DRAM too long for its buffer is
// still cut, never overrun.
TEST(Entry, OverlongValuesAreRefusedOrCutNeverOverrun) {
  zqtest::ScratchDir dir;
  dir.enter();
  const std::string dram(400, 'd');
  zqtest::EnvGuard guard("DRAM", dram.c_str());
  testing::internal::CaptureStdout();
  // Twenty letters are refused, the fifteen below are just accepted; the emptied globals are
  // checked before the second call fills them.
  EXPECT_FALSE(Derive_Start_Values("ABCDEFGHIJKLMNOPQRST", "1"));
  EXPECT_STREQ(component_id, "");
  EXPECT_STREQ(inp_path, "");
  EXPECT_TRUE(Derive_Start_Values("ABCDEFGHIJKLMNO", "1"));
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_STREQ(component_id, "ABCDEFGHIJKLMNO");
  EXPECT_STREQ(inp_path, "ABCDEFGHIJKLMNO_01.inp");
  EXPECT_EQ(std::string(fonts_dir).size(), static_cast<size_t>(kPathSize - 1));
  EXPECT_EQ(out.find("Bauteilkennung"), std::string::npos);
  EXPECT_NE(out.find("DRAM zu lang"), std::string::npos);
}

TEST(Entry, NumbersUseAPointUnderAGermanLocale) {
  zqtest::EnvGuard lang("LC_ALL", "de_DE.UTF-8");
  // What the Qt application object does when it starts:
  if (!std::setlocale(LC_ALL, "")) GTEST_SKIP() << "German locale not installed";
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", 1.5);
  // The comma must be there first, or the point below would prove nothing about
  // Force_Numeric_Locale.
  ASSERT_STREQ(text, "1,50");
  Force_Numeric_Locale();
  std::snprintf(text, sizeof text, "%.2f", 1.5);
  EXPECT_STREQ(text, "1.50");
  double v = 0;
  EXPECT_EQ(std::sscanf("2.75", "%lf", &v), 1);
  // With a decimal comma sscanf would stop at the point and store 2, still returning 1, so only
  // the value tells.
  EXPECT_EQ(v, 2.75);
  // The locale belongs to the whole process and would otherwise reach the tests that follow.
  std::setlocale(LC_ALL, "C");
}

TEST(Entry, TheProgramForcesThePointItselfAndStartsWithoutAWord) {
  // The whole program under a German locale: it starts, and its numeric
  // locale is "C" once the application object exists (the start-up check
  // ends with 3 otherwise).
  // Fault mended: every start printed "numeric 1.50" on standard output.
  zqtest::ScratchDir dir;
  QProcess p;
  p.setWorkingDirectory(QString::fromStdString(dir.path()));
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("LC_ALL", "de_DE.UTF-8");
  env.insert("QT_QPA_PLATFORM", "offscreen");
  // Lets the program end by itself after its start, which the wait below relies on.
  env.insert("ZQ_QUIT_AFTER_START", "1");
  p.setProcessEnvironment(env);
  p.start(QString::fromStdString(program()), {"A12", "0", "7", "1"});
  ASSERT_TRUE(p.waitForFinished(20000));
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  EXPECT_EQ(p.readAllStandardOutput().toStdString(), "");
}
