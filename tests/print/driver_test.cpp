// The frame of the print list: which chapters each calculation mode writes
// under which switches, the reports of the national annex, the input record
// after the capacity table, and the hand-over to the viewer and printer with
// the lists that could not be written.
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "build_paths.h"
#include "platform.h"
#include "print_fixture.h"
#include "print_hooks.h"
#include "print_list.h"
#include "startup_values.h"
#include "test_support.h"

namespace printtest {
namespace {

using Driver = PrintTest;

// Position of every occurrence of the texts, in the order they appear.
std::vector<std::string> In_Order(const std::string& text, const std::vector<std::string>& names) {
  std::vector<std::pair<std::size_t, std::string>> found;
  for (const std::string& n : names)
    for (std::size_t p = text.find(n); p != std::string::npos; p = text.find(n, p + 1)) found.emplace_back(p, n);
  std::sort(found.begin(), found.end());
  std::vector<std::string> out;
  for (const auto& f : found) out.push_back(f.second);
  return out;
}

TEST_F(Driver, GoverningCombinationOnlyOrEveryCombinationOnceInListOrder) {
  Demo_List("Demo_01.inp");
  // LK 3 governs the fastener and the bearing check (the largest force).
  data().sni_alle = 0;
  std::string list = Utf8(Write_List());
  EXPECT_EQ(Count(list, "Maximale Ausnutzung der Verbindungsmittel"), 1);
  EXPECT_EQ(Count(list, "Maximale Ausnutzung der Lochleibungsskräfte"), 1);
  // The heading names the annex in force as the other modes' lists do.
  EXPECT_NE(list.find("Ergebnisse nach DIN EN 1995:2010, Deutschland, nur maßgebende Lastfallkombination"),
            std::string::npos);
  const std::string results = list.substr(list.find("Ergebnisse Verbindungsmittel"));
  EXPECT_EQ(In_Order(results, {"LK 1 ständig", "LK 2 Schnee", "LK 3 Wind"}),
            (std::vector<std::string>{"LK 3 Wind", "LK 3 Wind"}));

  data().sni_alle = 1;
  list = Utf8(Write_List());
  EXPECT_EQ(Count(list, "Maximale Ausnutzung der Verbindungsmittel"), 3);
  EXPECT_EQ(Count(list, "Maximale Ausnutzung der Lochleibungsskräfte"), 3);
  EXPECT_NE(list.find("Ergebnisse nach DIN EN 1995:2010, Deutschland, alle Lastfallkombinationen"), std::string::npos);
  const std::string all = list.substr(list.find("Ergebnisse Verbindungsmittel"));
  const std::vector<std::string> once = {"LK 1 ständig", "LK 2 Schnee", "LK 3 Wind"};
  std::vector<std::string> twice = once;  // fastener blocks, then bearing blocks
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(In_Order(all, once), twice);
}

// Side-member switch 1 prints only member 0, 2 only member 1, 0 both; the
// same for the middle members 2 and 3; always in the order 0, 1, 2, 3.
TEST_F(Driver, MemberSwitchesChooseTheMemberChapters) {
  Demo_List("Demo_01.inp");
  const std::vector<std::string> names = {"Seitenhölzer links╬r mit", "Seitenhölzer rechts╬r mit",
                                          "Mittenblech links╬r mit", "Mittenblech rechts╬r mit"};
  struct Case {
    int sh, mh;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {0, 0, {names[0], names[1], names[2], names[3]}},
      {1, 0, {names[0], names[2], names[3]}},
      {2, 0, {names[1], names[2], names[3]}},
      {0, 1, {names[0], names[1], names[2]}},
      {1, 2, {names[0], names[3]}},
      {2, 1, {names[1], names[2]}},
  };
  for (const Case& c : cases) {
    in().seitig_sh = c.sh;
    in().seitig_mh = c.mh;
    Loads_Onto_Present_Ends();
    EXPECT_EQ(In_Order(Utf8(Write_List()), names), c.expected) << c.sh << " " << c.mh;
  }
}

// Timber side members and a steel middle plate: the bearing chapter follows
// the member chapters; with the member checks off it is absent although the
// plate is there.
TEST_F(Driver, BearingChapterOnlyInsideTheMemberChapter) {
  Demo_List("Demo_01.inp");
  std::string list = Utf8(Write_List());
  const std::size_t members = list.find("Ergebnisse Stäbe"), bearing = list.find("Lochleibungskräfte");
  ASSERT_NE(members, std::string::npos);
  ASSERT_NE(bearing, std::string::npos);
  EXPECT_LT(members, bearing);
  in().nw_staebe = 0;
  list = Utf8(Write_List());
  EXPECT_EQ(list.find("Ergebnisse Stäbe"), std::string::npos);
  EXPECT_EQ(list.find("Lochleibungskräfte"), std::string::npos);
}

// Mode 0 whose design fails (two metal plates): no effective-number section, the
// message as the chapter, the code as the result, and the annex reports still
// follow with bit 7: EC5, and EC9 after it for an aluminium plate.
TEST_F(Driver, AnnexReportsFollowEveryModeAlsoAfterAFailedDesign) {
  in().berechnungsmodus = BERECHNUNG_EINZEL_VM;
  in().vm_maske.vm_typ = 29;
  in().vm_maske.d = 12.0;
  in().holzart_sh = in().holzart_mh = 12;
  in().druck_optionen = (1 << 4) | (1 << 7);
  int result = 0;
  std::string list = Utf8(Write_List(&result));
  EXPECT_NE(result, 0);
  EXPECT_EQ(list.find("Wirksame Anzahl"), std::string::npos);
  EXPECT_EQ(list.find("Mindestabstände"), std::string::npos);
  const std::size_t ec5 = list.find("Modifikationsbeiwerte");
  EXPECT_NE(ec5, std::string::npos);
  EXPECT_EQ(list.find("EC 9"), std::string::npos);

  in().holzart_sh = 16;  // aluminium side plate
  list = Utf8(Write_List(&result));
  const std::size_t ec9 = list.find("DIN EN 1999-1-1 (EC 9)");
  ASSERT_NE(ec9, std::string::npos);
  EXPECT_LT(list.find("Modifikationsbeiwerte"), ec9);

  in().druck_optionen = 0;
  list = Utf8(Write_List());
  EXPECT_EQ(list.find("Modifikationsbeiwerte"), std::string::npos);
}

TEST_F(Driver, CapacityTableLeavesTheInputRecordByteForByte) {
  Read(std::string(ZQ_DEMO_DIR) + "/Demo_03.inp");
  // Fields that the chapters write while they compute.
  in().k_mod_sh = in().k_mod_mh = 0.123;
  in().tabs_art = 0;  // columns over the dowel size: the mask changes per column
  in().tabz_art = 1;
  in().vm_maske.unterleg_calc = 1;
  in().vm_maske.vm_typ = 30;
  BRAMID_2_INPUT before;
  std::memcpy(&before, &in(), sizeof before);
  int result = -2;
  const std::string list = Write_List(&result);
  EXPECT_EQ(result, 0);
  EXPECT_FALSE(Tables(list).empty());
  EXPECT_EQ(std::memcmp(&before, &in(), sizeof before), 0);
}

TEST_F(Driver, ViewAndPrintHandTheNewListToTheHost) {
  Demo_List("Demo_02.inp");
  platform::clear_recorded();
  Print_List_View(&data());
  EXPECT_TRUE(platform::was_recorded("Quick_OLI_View Test " + list_path));
  Print_List_Print(&data());
  EXPECT_TRUE(platform::was_recorded("Quick_OLI_Print Test " + list_path));
  EXPECT_FALSE(platform::was_recorded("ABBRUCH"));

  // The data object's slots reach the same work once it is registered.
  platform::clear_recorded();
  Set_Print_List_Hooks(nullptr);
  data().Print_OliView();
  EXPECT_TRUE(platform::was_recorded("Message_Box ABBRUCH: Die Druckliste kann nicht erzeugt werden!"));
  EXPECT_EQ(data().Calculate_Print_Results(), -1);
  Register_Print_List();
  platform::clear_recorded();
  data().Print_OliView();
  EXPECT_TRUE(platform::was_recorded("Quick_OLI_View Test " + list_path));
}

// Fault mended: when the new list cannot be created, whatever lies at the
// path (an older list, here a folder of that name) is not handed on; the
// warning appears instead. Before, the host got the old file.
TEST_F(Driver, AListThatCannotBeCreatedIsNeverHandedOn) {
  Demo_List("Demo_02.inp");
  std::remove(list_path.c_str());
  ASSERT_EQ(::mkdir(list_path.c_str(), 0755), 0);
  platform::clear_recorded();
  testing::internal::CaptureStdout();
  EXPECT_EQ(Calculate_Print_Results(&data()), -1);
  Print_List_View(&data());
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Fehler: Druckdatei: " + list_path + " konnte nicht angelegt werden"), std::string::npos);
  EXPECT_TRUE(platform::was_recorded("Message_Box ABBRUCH: Die Druckliste kann nicht erzeugt werden!"));
  EXPECT_FALSE(platform::was_recorded("Quick_OLI_View"));
  ::rmdir(list_path.c_str());

  // A folder that does not exist: the same.
  std::snprintf(oli_path, sizeof oli_path, "%s", dir.file("nowhere/Test_01.oli").c_str());
  platform::clear_recorded();
  testing::internal::CaptureStdout();
  Print_List_Print(&data());
  testing::internal::GetCapturedStdout();
  EXPECT_TRUE(platform::was_recorded("ABBRUCH"));
  EXPECT_FALSE(platform::was_recorded("Quick_OLI_Print"));
}

// Fault mended: the list was written over the older one in place, so a full
// disk left a cut list, or (once the cut list was removed) none: the older
// list was lost either way. Now it goes through a temporary file beside it:
// the older list stays byte for byte, the failure is reported (-1, the
// message, the warning box) and nothing is handed on.
TEST_F(Driver, AFullDiskLeavesTheOlderListAsItWas) {
  const std::string older = Demo_List("Demo_02.inp");
  ASSERT_GT(older.size(), 4096u);
  data().input.druck_optionen |= 1 << 7;  // with the annex reports: a longer list
  platform::clear_recorded();
  std::string out;
  {
    zqtest::FileSizeLimit full(4096);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Calculate_Print_Results(&data()), -1);
    Print_List_View(&data());
    out = testing::internal::GetCapturedStdout();
  }
  EXPECT_NE(out.find("Fehler: Druckdatei: " + list_path + " konnte nicht geschrieben werden"), std::string::npos)
      << out;
  EXPECT_TRUE(platform::was_recorded("Message_Box ABBRUCH: Die Druckliste kann nicht erzeugt werden!"));
  EXPECT_FALSE(platform::was_recorded("Quick_OLI_View"));
  EXPECT_EQ(dir.read("Test_01.oli"), older);
  // No temporary file is left beside it.
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.path()))
    files += e.path().filename().string().rfind("Test_01.oli", 0) == 0;
  EXPECT_EQ(files, 1);

  // The headless entry names the reason.
  std::string message;
  {
    zqtest::FileSizeLimit full(4096);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Print_List_Calculate_And_Write(&data(), &message), -1);
    testing::internal::GetCapturedStdout();
  }
  EXPECT_EQ(message, "Die Druckliste kann nicht geschrieben werden: " + list_path + " (" + std::strerror(EFBIG) + ")");
  EXPECT_EQ(dir.read("Test_01.oli"), older);
}

// A device at the list's path is neither written nor replaced by a file.
TEST_F(Driver, ADeviceAtTheListsPathIsNeverReplaced) {
  struct stat st;
  if (stat("/dev/full", &st) != 0) GTEST_SKIP() << "no /dev/full";
  Demo_List("Demo_02.inp");
  std::snprintf(oli_path, sizeof oli_path, "/dev/full");
  platform::clear_recorded();
  testing::internal::CaptureStdout();
  EXPECT_EQ(Calculate_Print_Results(&data()), -1);
  Print_List_View(&data());
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("/dev/full konnte nicht angelegt werden"), std::string::npos);
  EXPECT_TRUE(platform::was_recorded("ABBRUCH"));
  EXPECT_FALSE(platform::was_recorded("Quick_OLI_View"));
  ASSERT_EQ(stat("/dev/full", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
}

// When the connection check cannot run, the list says so with the
// arrangement check's own message and prints no results: no fastener line
// of zero capacity, no member check on the gross section. The headless entry
// reports a list without a check (1, its reason).
TEST_F(Driver, ACheckThatCannotRunPrintsItsMessageAndNoResults) {
  Read(std::string(ZQ_DEMO_DIR) + "/Demo_01.inp");
  in().b_sh = in().b_mh = 60.0;  // no room for a dowel inside the edge distances
  std::string message;
  platform::clear_recorded();
  ASSERT_EQ(Print_List_Calculate_And_Write(&data(), &message), 1);
  EXPECT_EQ(message, "Die Druckliste enthält keinen Nachweis: kein Verbindungsmittel liegt im zulässigen Bereich");
  EXPECT_TRUE(platform::was_recorded("Fehler! zu wenig Verbindungsmittel im Seitenholz"));
  const std::string list = Utf8(dir.read("Test_01.oli"));
  const std::size_t results = list.find("Ergebnisse");
  ASSERT_NE(results, std::string::npos);
  const std::string tail = list.substr(results);
  EXPECT_NE(tail.find("Fehler! zu wenig Verbindungsmittel im Seitenholz"), std::string::npos);
  EXPECT_NE(tail.find("╬b!!"), std::string::npos);
  EXPECT_EQ(tail.find("0.0000"), std::string::npos);
  EXPECT_EQ(tail.find(" mit A"), std::string::npos);
  EXPECT_EQ(tail.find("Maximale Ausnutzung"), std::string::npos);
}

// A single fastener carries no moment: with moments in the loads the check is
// not run (the main window asks first) and the list says why; without
// moments the fastener is checked.
TEST_F(Driver, ASingleFastenerWithMomentsIsNotCheckedSilently) {
  Read(std::string(ZQ_DEMO_DIR) + "/Demo_01.inp");
  in().zeilen = in().spalten = 1;
  data().lasten[1].staebe[0].M = 2.0;
  std::string message;
  ASSERT_EQ(Print_List_Calculate_And_Write(&data(), &message), 1);
  EXPECT_EQ(message,
            "Die Druckliste enthält keinen Nachweis: ein einzelnes Verbindungsmittel kann keine Momente übertragen");
  std::string list = Utf8(dir.read("Test_01.oli"));
  EXPECT_LT(list.find("Diese Druckliste enthält keinen Nachweis: ein einzelnes Verbindungsmittel kann keine Momente "
                      "übertragen."),
            list.find("Eingabedaten"));
  EXPECT_NE(list.find("Nur ein Verbindungsmittel: Momente können nicht übertragen werden"), std::string::npos);
  EXPECT_EQ(list.find("Maximale Ausnutzung"), std::string::npos);

  data().lasten[1].staebe[0].M = 0.0;
  ASSERT_EQ(Print_List_Calculate_And_Write(&data(), &message), 0);
  list = Utf8(dir.read("Test_01.oli"));
  EXPECT_EQ(list.find("Nur ein Verbindungsmittel"), std::string::npos);
  EXPECT_NE(list.find("Maximale Ausnutzung der Verbindungsmittel"), std::string::npos);
}

TEST_F(Driver, HeaderAndClosingRecords) {
  in().berechnungsmodus = BERECHNUNG_TABELLE;
  const std::string list = Utf8(Write_List());
  EXPECT_EQ(list.rfind("#LAYOUT FLAGS 896\n#LAYOUT PAGE 4115\n#CONTENTS\n Position 7: Prüfung \n", 0), 0u);
  EXPECT_EQ(Count(list, "#LAYOUT BOOKMARK 15\n"), 1);
  EXPECT_LT(list.find("#LAYOUT BOOKMARK 15\n"), list.size());
}

}  // namespace
}  // namespace printtest
