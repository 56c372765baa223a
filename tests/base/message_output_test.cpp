/*
 * Checks how printf-style messages reach the host, the console or the screen according to a
 * process-wide mode, and how numbered lists gather lines to be shown or written out later. Host
 * and screen output is read back from a log kept by the platform layer, whose questions take
 * answers queued beforehand; console text is captured from stdout. Mode, lists, log and answers
 * outlive a single test, so the fixture resets them before and after each one.
 */
#include <gtest/gtest.h>

#include <QTextCodec>

#include <string>

#include "codepage.h"
#include "message_output.h"
#include "olve.h"
#include "platform.h"
#include "test_support.h"

namespace {

class Messages : public ::testing::Test {
 protected:
  void SetUp() override {
    Messages_On();
    Set_Console_Messages(0);
    Set_Message_Mode(MESSAGE_MODE_HOST);
    // All ten slots are closed, open or not, so that the next list opened gets index 0, which
    // several tests rely on.
    for (int i = 0; i < 10; ++i) Close_Message_List(i);
    platform::clear_recorded();
    platform::clear_answers();
  }
  void TearDown() override { SetUp(); }
};

// Takes a plain function pointer, so only lambdas without captures fit; what they use must be
// constants or globals.
std::string console(void (*f)()) {
  testing::internal::CaptureStdout();
  f();
  return testing::internal::GetCapturedStdout();
}

}  // namespace

TEST_F(Messages, DisabledOutputSendsNothing) {
  Messages_Off();
  Output_Message("eins");
  Report_Error("zwei");
  Output_Hint(MESSAGE_MODE_HOST, "drei");
  EXPECT_TRUE(platform::recorded().empty());
}

TEST_F(Messages, ModesAndWrappers) {
  Output_Message("^bWand %d", 3);
  EXPECT_TRUE(platform::was_recorded("PrintMessage Wand 3"));  // markers removed
  Set_Message_Mode(MESSAGE_MODE_CONSOLE);
  EXPECT_EQ(console([] { Report_Error("x"); }), "FEHLER: x!\n");
  EXPECT_EQ(console([] { Report_Warning("y"); }), "WARNUNG: y!\n");
  EXPECT_EQ(console([] { Report_Hint("%s", "z"); }), "HINWEIS: z.\n");
  // A finished text is never formatted a second time.
  EXPECT_EQ(console([] { Report_Error("%s", "100%s"); }), "FEHLER: 100%s!\n");
  Set_Message_Mode(MESSAGE_MODE_SILENT);
  EXPECT_EQ(console([] { Output_Message("still"); }), "");
  // A one-off mode returns to the previous one.
  EXPECT_EQ(console([] { Output_Message_In_Mode(MESSAGE_MODE_CONSOLE, "laut"); }), "laut\n");
  EXPECT_EQ(Get_Message_Mode(), MESSAGE_MODE_SILENT);
}

TEST_F(Messages, ConsoleLinesAreInTheEncodingOfTheTerminal) {
  // Code-page bytes on a UTF-8 terminal showed as "ge\uFFFDffnet": the
  // console now gets the locale's encoding, a message list keeps the bytes.
  QTextCodec* old = QTextCodec::codecForLocale();
  // The codec for the locale is global to Qt, hence saved and put back at the end; EXPECT rather
  // than ASSERT lets the test reach that line.
  QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
  Set_Message_Mode(MESSAGE_MODE_CONSOLE);
  // The literals are split because a hex escape takes every hex digit that follows, so the f of
  // ffnet would become part of the number. Byte 0x94 (ö) becomes C3 B6 in UTF-8.
  EXPECT_EQ(console([] {
              Report_Error(
                  "Datei kann nicht ge\x94"
                  "ffnet werden");
            }),
            "FEHLER: Datei kann nicht ge\xC3\xB6"
            "ffnet werden!\n");
  EXPECT_EQ(console([] {
              Console_Printf(
                  "Gr\x94\xE1"
                  "e %d\n",
                  3);
            }),
            "Gr\xC3\xB6\xC3\x9F"
            "e 3\n");
  const int list = Open_Message_List();
  Output_To_List(
      "ge\x94"
      "ffnet");
  EXPECT_STREQ(Message_List_Line(list, 0),
               "ge\x94"
               "ffnet\n");
  QTextCodec::setCodecForLocale(old);
}

TEST_F(Messages, ConsoleSwitchReplacesHostAndScreen) {
  Set_Console_Messages(1);
  EXPECT_EQ(console([] { Output_Message("a"); }), "a\n");
  EXPECT_EQ(Get_Message_Mode(), MESSAGE_MODE_CONSOLE);
  EXPECT_FALSE(platform::was_recorded("PrintMessage"));
}

TEST_F(Messages, ListsDropRepeatedBeginningsAndGrow) {
  const int list = Open_Message_List();
  ASSERT_EQ(list, 0);
  Output_To_List("Wandst\x84rke zu gering");
  Output_To_List("Wand");  // the beginning of a listed line: dropped
  Output_To_List("ab");    // two characters: always stored
  Output_To_List("ab");
  EXPECT_EQ(Message_List_Count(list), 3);
  EXPECT_STREQ(Message_List_Line(list, 0), "Wandst\x84rke zu gering\n");
  // Nine different lines on top of the three stored give 12, and the last, with i = 8, is Zeile 18
  // at index 11.
  for (int i = 0; i < 9; ++i) Output_To_List("Zeile %d", i + 10);
  EXPECT_EQ(Message_List_Count(list), 12);  // past ten lines the list grows
  EXPECT_STREQ(Message_List_Line(list, 11), "Zeile 18\n");
  const std::string longer(700, 'x');
  Output_To_List("%s", longer.c_str());
  EXPECT_EQ(std::string(Message_List_Line(list, 12)).size(), 499u);  // 498 characters and the line feed
}

TEST_F(Messages, ListIndexesAndLimits) {
  // Two refusals are told apart: 2 for an index outside 0 to 9, 1 for a valid index whose list is
  // not open.
  EXPECT_EQ(Select_Message_List(10), 2);
  EXPECT_EQ(Select_Message_List(3), 1);
  EXPECT_EQ(Message_List_Count(10), 0);
  EXPECT_EQ(Set_Message_List_Title(3, "t"), 1);
  // With all ten slots taken, opening returns -1; a closed slot is handed out again under its old
  // index.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Open_Message_List(), i);
  EXPECT_EQ(Open_Message_List(), -1);
  Close_Message_List(4);
  EXPECT_EQ(Open_Message_List(), 4);
}

TEST_F(Messages, ShowingAndAskingThroughTheHost) {
  const int list = Open_Message_List();
  Set_Message_List_Title(list, "Hinweise");
  Output_To_List("^bErste Zeile");
  Output_To_List("Zweite Zeile");
  Show_Message_List(list, MESSAGE_MODE_HOST);
  EXPECT_TRUE(platform::was_recorded("Draw_Message Erste Zeile | Zweite Zeile"));
  platform::queue_answer(1);
  EXPECT_NE(Ask_Message_List_No(), 0);
  platform::queue_answer(1);  // ticked "do not show again"
  // Returns 0 when the box was ticked and 1 when not; the second call below finds no queued answer
  // and counts as not ticked.
  EXPECT_EQ(Show_Notes_Once(), 0);
  EXPECT_TRUE(platform::was_recorded("Notes_Window Hinweise | Erste Zeile | Zweite Zeile"));
  EXPECT_EQ(Show_Notes_Once(), 1);  // not ticked
  Set_Message_Mode(MESSAGE_MODE_CONSOLE);
  EXPECT_EQ(Ask_Message_List_Yes(), 0);  // no questions on the console
  EXPECT_EQ(console([] { Show_Current_Message_List(MESSAGE_MODE_CONSOLE); }), "Erste Zeile\nZweite Zeile\n");
}

TEST_F(Messages, ScreenModeDrawsLinesWithMarkersAndColours) {
  Set_Message_Mode(MESSAGE_MODE_SCREEN);
  // Each stretch of one colour becomes its own label, so the third message yields three and the
  // log five. The y value moves from 20 to 36 after the title, but only by 8, to 44, after the
  // line marked ^2. The x value grows by 8 per character: 55 + 4 * 8 = 87.
  Output_Message("^bTitel\n");
  Output_Message("^2halb");
  Output_Message(
      "rot: \xCE"
      "C4 Wert\xCE"
      "r ok");
  const auto log = platform::recorded();
  ASSERT_EQ(log.size(), 5u);
  EXPECT_EQ(log[0], "label 15 20 69632 0 0 Titel");  // 4096 + bold 0x10000
  EXPECT_EQ(log[1], "label 15 36 4096 0 0 halb");
  EXPECT_EQ(log[2], "label 15 44 4096 0 0 rot: ");
  EXPECT_EQ(log[3], "label 55 44 4096 4 0 Wert");  // 5 characters of 8 pixels before it
  EXPECT_EQ(log[4], "label 87 44 4096 0 0  ok");
}

TEST_F(Messages, ProgressCounterTexts) {
  // One entry more than the two counters: the calls below count from 0, so counter 0 is rows[1]
  // and counter 1 is rows[2].
  PROGRESS_ROW rows[3];
  Init_Progress_Rows(rows, "Berechnung", -1, 2);
  std::snprintf(rows[1].title, sizeof rows[1].title, "%s", "Lastfälle"_dos);
  rows[1].maximum = 10;
  rows[2].mode = 1;
  ASSERT_EQ(Open_Progress_Window(rows), 1);
  EXPECT_EQ(Progress_Window_Shown(), 1);
  Step_Progress(0);
  Step_Progress(0);
  EXPECT_STREQ(Progress_Count_Text(0), "2 von 10");
  Set_Progress_Maximum(1, 5);
  Set_Progress_Value(1, 4);
  EXPECT_STREQ(Progress_Count_Text(1), "4 von maximal 5");
  // Hiding resets the counter to value 0 and maximum -1, which is why the step after it has no
  // effect.
  Hide_Progress_Row(1);
  Step_Progress(1);  // no maximum: no step
  EXPECT_STREQ(Progress_Count_Text(1), "0 von maximal -1");
  Close_Progress_Window();
  EXPECT_EQ(Progress_Window_Shown(), 0);
}

TEST_F(Messages, BusyMessageStartsAndStopsTheAnimation) {
  Busy_Message("Druckliste %d", 1);
  EXPECT_EQ(busy_animation_running(), 1);
  EXPECT_TRUE(platform::was_recorded("Bitte etwas Geduld"));
  Update_Busy_Message("Seite 2");
  End_Busy_Message();
  EXPECT_EQ(busy_animation_running(), 0);
  EXPECT_TRUE(platform::was_recorded("stop_busy_animation"));
}

TEST_F(Messages, NoteOfTheCurrentList) {
  zqtest::ScratchDir dir;
  Open_Message_List();
  Output_To_List("Hinweis eins");
  FILE* f = std::fopen(dir.file("p.oli").c_str(), "w");
  Write_Message_List_Note(f);
  std::fclose(f);
  EXPECT_EQ(dir.read("p.oli"),
            "\xCE"
            "bHinweis eins\n");
  EXPECT_EQ(Print_To_File(nullptr, "%d", 5), 0);
}
