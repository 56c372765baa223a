// The component selection tool's answer and the extraction from a
// component's archive with the real 7za.
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "beamcut.h"
#include "component_selection.h"
#include "host_fixture.h"
#include "host_tools.h"
#include "platform.h"

namespace {

using hostfix::enclosed;

class ComponentSelection : public hostfix::ToolTest {};

TEST_F(ComponentSelection, AnswerFillsTheRecordAndIsRemovedAfterReading) {
  // The tool's window stays open long enough for the waiting box to see it
  // on a loaded machine as well.
  zqtest::EnvGuard hold("ZQ_BRELVON_HOLD_MS", "1000");
  brelvon_answers(hostfix::brelvon_answer("Halle Nord", "/daten/Halle", 1, "/daten/Halle.7z"));
  const COMPONENT_SELECTION* s = select_host_component(3);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->first_number, 1);
  EXPECT_EQ(s->second_number, 2);
  EXPECT_STREQ(s->component_name, "Halle Nord");
  EXPECT_STREQ(s->third_string, "drei");
  EXPECT_STREQ(s->exchange_path, "/daten/Halle");
  EXPECT_EQ(s->archive_flag, 1);
  EXPECT_STREQ(s->archive_path, "/daten/Halle.7z");
  EXPECT_EQ(tool_arguments("Brelvon"), (std::vector<std::string>{"3"}));
  EXPECT_FALSE(std::filesystem::exists(scratch_.file("Brelvon.tmp")));
  // The waiting box was drawn while the tool's window was open.
  EXPECT_TRUE(platform::was_recorded("setMouseCursor 6"));
  EXPECT_TRUE(platform::was_recorded("FindYRDWindow YRD - Bauteilauswahl 1"));

  // A later answer without the archive: every field read afresh.
  brelvon_answers("5 6\n" + enclosed("Dach") + enclosed("b") + "X " + enclosed("/daten/Dach") + enclosed("e") +
                  enclosed("f") + " 0\n");
  s = select_host_component(3);
  ASSERT_NE(s, nullptr);
  EXPECT_STREQ(s->component_name, "Dach");
  EXPECT_STREQ(s->third_string, "");  // not enclosed: empty, not the earlier "drei"
  EXPECT_STREQ(s->exchange_path, "/daten/Dach");
  EXPECT_STREQ(s->fifth_string, "e");
  EXPECT_EQ(s->archive_flag, 0);
  EXPECT_STREQ(s->archive_path, "");
}

TEST_F(ComponentSelection, LongStringsAreCutOrRefusedAndNothingOverruns) {
  const std::string path255(255, 'p');
  brelvon_answers(hostfix::brelvon_answer(std::string(60, 'n'), path255));
  const COMPONENT_SELECTION* s = select_host_component(3);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(std::strlen(s->component_name), 39u);     // a name is cut to its field
  EXPECT_EQ(std::string(s->exchange_path), path255);  // 255 characters read whole

  // A path longer than its field would name another file: refused, the
  // record stays as it was.
  brelvon_answers(hostfix::brelvon_answer("Halle", "/x", 1, std::string(300, 'a')));
  EXPECT_EQ(select_host_component(3), nullptr);
  EXPECT_STREQ(Host_Tool_Refusal(), "Ein Pfad in der Antwort der Bauteilauswahl ist zu lang.");
  EXPECT_EQ(std::string(s->exchange_path), path255);
}

TEST_F(ComponentSelection, AnswerWithoutNameOrExchangePathFails) {
  brelvon_answers(hostfix::brelvon_answer("", "/daten/Halle"));
  EXPECT_EQ(select_host_component(3), nullptr);
  EXPECT_STREQ(Host_Tool_Refusal(), "Die Antwort der Bauteilauswahl nennt kein Bauteil.");
  brelvon_answers(hostfix::brelvon_answer("Halle", ""));
  EXPECT_EQ(select_host_component(3), nullptr);
  EXPECT_STREQ(Host_Tool_Refusal(), "Die Antwort der Bauteilauswahl nennt keine Austauschdatei.");
  brelvon_answers(hostfix::brelvon_answer("Halle", "/x", 1, ""));
  EXPECT_EQ(select_host_component(3), nullptr);
  EXPECT_STREQ(Host_Tool_Refusal(), "Die Antwort der Bauteilauswahl nennt kein Archiv.");
}

// The answer's numbers are whole numbers within int; anything else (a
// fraction, "nan", a number beyond int, which a scanf "%d" takes without a
// word) fails the selection with the field named.
TEST_F(ComponentSelection, NumbersOfTheAnswerThatAreNoWholeNumbersAreNamed) {
  const std::string rest = enclosed("Halle") + enclosed("b") + enclosed("c") + enclosed("/daten/Halle") +
                           enclosed("e") + enclosed("f") + "\n";
  struct Case {
    std::string answer;
    const char* reason;
  } cases[] = {
      {"nan 2\n" + rest, "die erste Zahl ist keine ganze Zahl"},
      {"1 99999999999\n" + rest, "die zweite Zahl ist keine ganze Zahl"},
      {"1 2.5\n" + rest, "die zweite Zahl ist keine ganze Zahl"},
      {"1 2\n" + rest + "1e9\n" + enclosed("/daten/Halle.7z"), "die Archivkennung ist keine ganze Zahl"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    brelvon_answers(c.answer);
    EXPECT_EQ(select_host_component(3), nullptr);
    EXPECT_EQ(std::string(Host_Tool_Refusal()),
              std::string("Die Antwort der Bauteilauswahl ist besch\x84") + "digt: " + c.reason + ".");
  }
  // Without an archive flag the component lies in no archive.
  brelvon_answers("-1 +2\n" + rest);
  const COMPONENT_SELECTION* s = select_host_component(3);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->first_number, -1);
  EXPECT_EQ(s->second_number, 2);
  EXPECT_EQ(s->archive_flag, 0);
}

TEST_F(ComponentSelection, StaleAnswerOfAnEarlierRunIsNotTaken) {
  scratch_.write("Brelvon.tmp", hostfix::brelvon_answer("Alt", "/alt"));
  EXPECT_EQ(select_host_component(3), nullptr);  // the tool wrote none this time
  EXPECT_STREQ(Host_Tool_Refusal(), "Es wurde kein Bauteil ausgew\x84hlt.");
}

TEST_F(ComponentSelection, ToolWhoseWindowNeverOpensIsWaitedForThreeSeconds) {
  zqtest::EnvGuard no_window("ZQ_BRELVON_NO_WINDOW", "1");
  zqtest::EnvGuard hold("ZQ_BRELVON_HOLD_MS", "0");
  brelvon_answers(hostfix::brelvon_answer("Halle", "/daten/Halle"));
  EXPECT_NE(select_host_component(3), nullptr);
  int checks = 0;
  for (const std::string& line : platform::recorded()) checks += line == "FindYRDWindow YRD - Bauteilauswahl 0";
  // The check for a window already open, 30 checks with a pause, then the
  // one of the animation loop.
  EXPECT_EQ(checks, 32);
}

// An archive holding "AAAA.EX2", made with the real 7za in the folder.
void make_archive(const std::string& folder, const std::string& archive, const std::string& content) {
  zqtest::ScratchDir source;
  source.write("AAAA.EX2", content);
  QProcess zip;
  zip.setWorkingDirectory(QString::fromStdString(source.path()));
  zip.start(QStringLiteral("7za"), {QStringLiteral("a"), QStringLiteral("--"),
                                    QString::fromStdString(folder + "/" + archive), QStringLiteral("AAAA.EX2")});
  ASSERT_TRUE(zip.waitForFinished(30000));
  ASSERT_EQ(zip.exitCode(), 0) << zip.readAll().toStdString();
}

TEST_F(ComponentSelection, ArchivePathWithBlankQuoteAndLeadingDashIsExtractedBy7za) {
  const std::string archive = "-Halle \"Nord\" 'A'.7z";
  make_archive(temp(), archive, "Austausch\n");
  scratch_.enter();  // the path is relative and begins with "-"
  zqtest::ScratchDir target;
  target.write("AAAA.EX2", "alt");
  EXPECT_EQ(extract_from_archive(archive.c_str(), "AAAA.EX2", target.path().c_str()), 0);
  EXPECT_EQ(target.read("AAAA.EX2"), "Austausch\n");
  EXPECT_NE(scratch_.read("7zprot.txt").find("Everything is Ok"), std::string::npos) << scratch_.read("7zprot.txt");

  // A damaged archive leaves no file behind: the stale one was removed first.
  scratch_.write("kaputt.7z", "kein Archiv");
  EXPECT_EQ(extract_from_archive("kaputt.7z", "AAAA.EX2", target.path().c_str()), 5);
  EXPECT_FALSE(std::filesystem::exists(target.file("AAAA.EX2")));
}

TEST_F(ComponentSelection, ExtractionChecksItsFoldersAndEnvironmentFirst) {
  make_archive(temp(), "a.7z", "x");
  const std::string archive = scratch_.file("a.7z");
  EXPECT_EQ(extract_from_archive(scratch_.file("fehlt.7z").c_str(), "AAAA.EX2", temp().c_str()), 1);
  zqtest::ScratchDir read_only;
  std::filesystem::permissions(read_only.path(),
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  if (::access(read_only.path().c_str(), W_OK) != 0) {  // (root may write anyway)
    EXPECT_EQ(extract_from_archive(archive.c_str(), "AAAA.EX2", read_only.path().c_str()), 2);
  }
  std::filesystem::permissions(read_only.path(), std::filesystem::perms::owner_all);
  {
    zqtest::EnvGuard no_exec("EXEC", nullptr);
    EXPECT_EQ(extract_from_archive(archive.c_str(), "AAAA.EX2", temp().c_str()), 3);
  }
  zqtest::EnvGuard no_temp("TEMP", nullptr);
  EXPECT_EQ(extract_from_archive(archive.c_str(), "AAAA.EX2", scratch_.path().c_str()), 4);
}

TEST_F(ComponentSelection, ArchivedComponentIsExtractedForTheToolAndRemovedAfterIt) {
  // The whole road: the answer names an archive, the internal-forces tool
  // gets "AAAA.EX2" in TEMP with the archive's content, and afterwards the
  // extracted file is gone.
  const std::string archive = "-Halle \"Nord\" 'A'.7z";
  make_archive(temp(), archive, "Rahmenmodell\n");
  scratch_.enter();
  brelvon_answers(hostfix::brelvon_answer("Halle", "/daten/Halle", 1, archive));
  quarnix_answers("");  // cancelled: only the road to the tool counts here
  EXPECT_EQ(Import_BeamCutMultiResults(1000, 45119, 0, 1, 0, nullptr), 0);
  const std::vector<std::string> args = tool_arguments("Quarnix");
  ASSERT_FALSE(args.empty());
  EXPECT_EQ(args[0], temp() + "/AAAA.EX2");
  EXPECT_EQ(scratch_.read("Quarnix.input"), "Rahmenmodell\n");
  EXPECT_FALSE(std::filesystem::exists(scratch_.file("AAAA.EX2")));
}

}  // namespace
