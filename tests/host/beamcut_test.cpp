// The beam-cut store: the internal-forces tool's command line and start,
// the result file as the store reads it, and the legacy twin.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "beamcut.h"
#include "codepage.h"
#include "host_fixture.h"
#include "host_tools.h"
#include "legacy_beamcut.h"
#include "platform.h"

namespace {

using hostfix::enclosed;
using hostfix::Member;

// The component given, so that no selection tool runs.
COMPONENT_SELECTION component(const std::string& exchange_path) {
  // Value initialisation zeroes every other field, so the archive flag stays 0 and the import uses
  // the exchange path directly instead of extracting an archive first.
  COMPONENT_SELECTION c{};
  std::strcpy(c.component_name, "Halle");
  std::strcpy(c.exchange_path, exchange_path.c_str());
  return c;
}

// Text of two exchange objects with ids 1 and 2, as it stands between the cut count and the
// RESULTS line. Each object is freed once its text has been taken.
std::string two_members() {
  std::string s;
  for (int id = 1; id <= 2; ++id) {
    YRDExportObject* o = hostfix::member_object(Member{}, id);
    s += hostfix::object_text(o);
    free_yrd_export_object(o);
  }
  return s;
}

// Twelve consecutive numbers from base, one row's worth of forces: twelve(20) gives 20 to 31. The
// trailing blank lets the caller append the row code directly.
std::string twelve(int base) {
  std::string s;
  for (int i = 0; i < 12; ++i) s += std::to_string(base + i) + " ";
  return s;
}

class BeamCutStore : public hostfix::ToolTest {
 protected:
  // Lays out the tool's answer first, since the import starts the tool and then reads its result.
  // Only three names exist, so a larger n suits only cases refused before the names are read.
  int import_file(const std::string& result, int n = 2) {
    quarnix_answers(result);
    COMPONENT_SELECTION c = component(temp() + "/Rahmen");
    const char* names[3] = {"Seitenholz links", "Seitenholz rechts", "Mittenholz links"};
    return Import_BeamCutMultiResults0(&c, 1000, 45119, 0, 1, n, names);
  }
};

TEST_F(BeamCutStore, ToolGetsPathNumbersCountAndNames) {
  const char* names[3] = {"Seitenholz links", "Seitenholz rechts", "Mittenholz links"};
  EXPECT_EQ(Start_QuarnixTool("/daten/Rahmen.EX2", 1000, 45119, 0, 1, 3, names), 1);
  EXPECT_EQ(tool_arguments("Quarnix"),
            (std::vector<std::string>{"/daten/Rahmen.EX2", "1000", "45119", "0", "1", "3", "Seitenholz links",
                                      "Seitenholz rechts", "Mittenholz links"}));
  // With a count of 0 both the count and the names are left out, although a names array is passed.
  EXPECT_EQ(Start_QuarnixTool("/daten/Rahmen.EX2", 1000, 45119, 0, 1, 0, names), 1);
  EXPECT_EQ(tool_arguments("Quarnix"), (std::vector<std::string>{"/daten/Rahmen.EX2", "1000", "45119", "0", "1"}));
}

TEST_F(BeamCutStore, ResultFileOfTwoCutsAndTwoRows) {
  // After RESULTS comes one row count per cut, here 1 and 1, then the rows one after another:
  // twelve forces, the row code, a further number and two enclosed texts. The import returns the
  // sum of the counts, 2.
  const std::string file = "MULTICUT 17\n2\n" + two_members() + "\nRESULTS\n1 1\n" + twelve(1) + "0 0.9 " +
                           enclosed("LK") + " " + enclosed("Wind") + "\n" + twelve(20) + "-1 1.1 " + enclosed("LK") +
                           " \xAE\xAF\n";
  ASSERT_EQ(import_file(file), 2);
  EXPECT_EQ(BeamCut_ValuesPerRow(), 12);
  EXPECT_EQ(BeamCut_ObjectRowCount(1), 1);
  ASSERT_NE(BeamCut_Object(1), nullptr);
  EXPECT_EQ(BeamCut_Object(2), nullptr);
  float values[12];
  // Rows are numbered from 0 across all cuts, so row 1 is the only row of the second cut and holds
  // 20 to 31.
  ASSERT_EQ(BeamCut_RowForces(1, values), 1);
  EXPECT_EQ(values[0], 20.0f);
  EXPECT_EQ(values[11], 31.0f);
  EXPECT_EQ(BeamCut_RowCode(1), -1);
  // An index outside the rows gives 0, which is also a valid code (row 0 has it), so the code
  // alone does not tell whether a row exists.
  EXPECT_EQ(BeamCut_RowCode(-1), 0);
  EXPECT_STREQ(BeamCut_RowText2(0), "Wind");
  EXPECT_EQ(BeamCut_RowText2(1), nullptr);  // the two bytes 0xAE 0xAF: empty
  EXPECT_EQ(BeamCut_RowText3(0), nullptr);
  EXPECT_STREQ(Host_Tool_Refusal(), "");
  BeamCut_Clear();
  EXPECT_EQ(BeamCut_RowCode(0), 0);
  EXPECT_EQ(BeamCut_Object(0), nullptr);
}

TEST_F(BeamCutStore, DamagedResultFilesLoadNothing) {
  // Announces one row for the first cut and none for the second; the cases using it append that
  // single row with one defect in it.
  const std::string head = "MULTICUT\n2\n" + two_members() + "\nRESULTS\n1 0\n";
  struct Case {
    const char* name;
    std::string file;
    int n;
    const char* reason;
  };
  // The expected texts are split after an escape where the next letter is a hex digit: "\x84"
  // followed by "be" in one literal would be read as a single, longer escape. "\x84hlt" needs no
  // split, as h is no hex digit.
  const Case cases[] = {
      {"cut count 3 for 2",
       "MULTICUT\n3\n" + two_members() + "\nRESULTS\n1 0 0\n" + twelve(1) + "0 1 \xAE\xAF\xAE\xAF\n", 2,
       "Die Ergebnisdatei nennt nicht die angefragten St\x84"
       "be."},
      {"first text missing", head + twelve(1) + "0 1 5 \xAEx\xAF\n", 2,
       "Die Ergebnisdatei des YRD-Werkzeugs ist besch\x84"
       "digt."},
      {"unreadable number", head + "1 2 x 4 5 6 7 8 9 10 11 12 0 1 \xAE\xAF\xAE\xAF\n", 2,
       "Die Ergebnisdatei des YRD-Werkzeugs ist besch\x84"
       "digt."},
      {"no RESULTS line", "MULTICUT\n2\n" + two_members(), 2,
       "Die Ergebnisdatei des YRD-Werkzeugs ist besch\x84"
       "digt."},
      {"no rows", "MULTICUT\n2\n" + two_members() + "\nRESULTS\n0 0\n", 2,
       "Es wurden keine Lastfallkombinationen ausgew\x84hlt."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(import_file(c.file, c.n), 0);
    EXPECT_STREQ(Host_Tool_Refusal(), c.reason);
    // Both members are readable in each of these files, yet not even the first is kept: a failed
    // import leaves no partial content.
    EXPECT_EQ(BeamCut_Object(0), nullptr);
    // The null buffer is acceptable only because row 0 does not exist, so there is nothing to
    // copy.
    EXPECT_EQ(BeamCut_RowForces(0, nullptr), 0);
    EXPECT_EQ(BeamCut_RowText1(0), nullptr);
  }
}

TEST_F(BeamCutStore, MoreThanTenCutsAreRefused) {
  // Capturing has to begin before the import, because the refusal also prints a line to stdout,
  // which is compared in full.
  testing::internal::CaptureStdout();
  EXPECT_EQ(import_file("MULTICUT\n11\n", 11), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Import_BeamCutMultiResults0: n=11 ? to much :-(\n");
  EXPECT_STREQ(Host_Tool_Refusal(),
               "Es k\x94nnen h\x94"
               "chstens 10 St\x84"
               "be \x81"
               "bernommen werden.");
  // No recorded arguments means the limit is checked before the tool is started.
  EXPECT_TRUE(tool_arguments("Quarnix").empty());
}

TEST_F(BeamCutStore, ToolThatCannotStartImportsNothingAndNoStaleResult) {
  zqtest::ScratchDir exec;
  // The file exists and gets the execute bit, but its content is plain text, so the failure comes
  // from starting it and not from a missing file.
  exec.write("Quarnix.exe", "kein Programm\n");
  ::chmod(exec.file("Quarnix.exe").c_str(), 0755);
  zqtest::EnvGuard guard("EXEC", exec.path().c_str());
  // A complete result with one row lies ready; reading it in spite of the failed start would
  // return 1 instead of 0.
  scratch_.write("Quarnix.res",
                 "MULTICUT\n2\n" + two_members() + "\nRESULTS\n1 0\n" + twelve(1) + "0 1 \xAE\xAF\xAE\xAF\n");
  COMPONENT_SELECTION c = component(temp() + "/Rahmen");
  const char* names[2] = {"Seitenholz links", "Mittenholz links"};
  EXPECT_EQ(Import_BeamCutMultiResults0(&c, 1000, 45119, 0, 1, 2, names), 0);
  EXPECT_STREQ(Host_Tool_Refusal(),
               "Das YRD-Werkzeug zur Auswahl von Schnittgr\x94\xE1"
               "en konnte nicht gestartet werden.");
  EXPECT_EQ(BeamCut_RowCount(), 0);
}

TEST_F(BeamCutStore, SingleCutResultFileWithTexts3To7) {
  // The single-cut form names its row and column counts, "1 6", and puts the five further texts in
  // a block of their own after the Info line. They become texts 3 to 7 in order, so "a" is text 3,
  // the empty one text 4 and "e" text 7.
  const std::string file = "V:3\n1 6\n1 2 3 4 5 6 0 0.8 " + enclosed("LK") + enclosed("Name") + "\n1 Info\n" +
                           enclosed("a") + enclosed("") + enclosed("c") + enclosed("d") + enclosed("e") + "\n";
  quarnix_answers(file);
  COMPONENT_SELECTION c = component(temp() + "/Rahmen");
  ASSERT_EQ(Import_BeamCutResults0(&c, 1, 2, 3, 4), 1);
  // The import appends ".EX2" to the exchange path; a single cut passes the four numbers without
  // count or names.
  EXPECT_EQ(tool_arguments("Quarnix"), (std::vector<std::string>{temp() + "/Rahmen.EX2", "1", "2", "3", "4"}));
  EXPECT_STREQ(BeamCut_RowText3(0), "a");
  EXPECT_EQ(BeamCut_RowText4(0), nullptr);
  EXPECT_STREQ(BeamCut_RowText7(0), "e");
}

TEST(CodePage, DosTextsBecomeUnicodeThroughTheCodePageTable) {
  EXPECT_EQ(dos_to_qstring("\x42\x72\x81\x63\x6B\x65"), QStringLiteral("Brücke"));
  // Read as Latin-1 this byte would be U+00C9, an accented E, so the check tells the DOS table
  // from a plain byte-to-character copy.
  EXPECT_EQ(dos_to_qstring("\xC9"), QString(QChar(0x2554)));  // the table's box corner
  EXPECT_EQ(dos_to_qstring(nullptr), QString());
}

class LegacyStore : public hostfix::ToolTest {
 protected:
  void SetUp() override {
    // The base setup runs first, so it cannot replace the hold time set below.
    ToolTest::SetUp();
    ::setenv("ZQ_QUARNIX_HOLD_MS", "300", 1);  // the waiting box sees the window
  }
};

TEST_F(LegacyStore, CutCountOtherThanRequestedLoadsNothing) {
  quarnix_answers("MULTICUT\n3\n" + two_members() + "\nRESULTS\n1 0 0\n" + twelve(1) + "0 1 \xAE\xAF\xAE\xAF\n");
  COMPONENT_SELECTION c = component(temp() + "/Rahmen");
  const char* names[2] = {"Seitenholz links", "Mittenholz links"};
  EXPECT_EQ(legacy_import_beamcut_results(&c, 1000, 45119, 0, 1, 2, names), 0);
  EXPECT_EQ(legacy_row_code(0), 0);
  EXPECT_EQ(legacy_cut_object(0), nullptr);
  // Here the tool did run with the full arguments: the mismatch of 3 against 2 cuts shows only
  // when its result is read.
  EXPECT_EQ(tool_arguments("Quarnix"), (std::vector<std::string>{temp() + "/Rahmen.EX2", "1000", "45119", "0", "1", "2",
                                                                 "Seitenholz links", "Mittenholz links"}));
  // The selected path is kept even though nothing was loaded, and without the ".EX2" given to the
  // tool.
  EXPECT_STREQ(legacy_selected_exchange_path(), (temp() + "/Rahmen").c_str());
}

TEST_F(LegacyStore, OlderResultFileWithoutInfoLoadsAllRows) {
  // The tool's window stays open long enough for the waiting box to see it
  // on a loaded machine as well.
  zqtest::EnvGuard hold("ZQ_QUARNIX_HOLD_MS", "1000");
  // Two rows of six forces and no Info block. The second row counts down from 6 and has code 3, so
  // mixed-up rows would be noticed.
  quarnix_answers("V:1\n2 6\n1 2 3 4 5 6 0 0.8 " + enclosed("LK") + enclosed("A") + "\n6 5 4 3 2 1 3 0.7 " +
                  enclosed("LK") + enclosed("B") + "\n");
  COMPONENT_SELECTION c = component(temp() + "/Rahmen");
  ASSERT_EQ(legacy_import_beamcut_result(&c, 1, 2, 3, 4), 2);
  float values[6];
  int columns = 0;
  // The column count comes back through the pointer; the buffer holds exactly the six values of
  // this file, and a twelve-column result would need a larger one.
  ASSERT_EQ(legacy_row_forces(1, values, &columns), 1);
  EXPECT_EQ(columns, 6);
  EXPECT_EQ(values[0], 6.0f);
  EXPECT_EQ(legacy_row_code(1), 3);
  EXPECT_STREQ(legacy_row_text2(1), "B");
  EXPECT_EQ(legacy_row_text3(0), nullptr);
  // The waiting box ran while the tool's window was open.
  EXPECT_TRUE(
      platform::was_recorded("FindYRDWindow YRD - Schnittgr\xF6\xDF"
                             "enauswahl 1"));
  // Row 1 had code 3 before, so the 0 afterwards shows that the rows are really gone.
  legacy_beamcut_clear();
  EXPECT_EQ(legacy_row_code(1), 0);
}

}  // namespace
