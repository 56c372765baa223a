/*
 * Checks that error lists, page headers, position pictures and message lists reach the host or
 * their file once Register_Library_Hooks has run. The fixture registers the hooks, empties the
 * record of host calls and makes a scratch folder the base folder; a test then calls a library
 * function and compares platform::recorded() or the text written. Hooks and base folder are state
 * of the whole process, so they are set up and taken back around each test.
 */
#include "library_hooks.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <cstdio>
#include <string>

#include "basefiles.h"
#include "host_colour.h"
#include "message_output.h"
#include "olitable.h"
#include "platform.h"
#include "test_support.h"

namespace {

class LibraryHooks : public ::testing::Test {
 protected:
  void SetUp() override {
    Register_Library_Hooks();
    platform::clear_recorded();
    Set_Base_Dir((dir.path() + "/").c_str());
  }
  void TearDown() override {
    // Taken back here because dir is destroyed only after TearDown: no later test is left with a
    // base folder that belonged to this one.
    Set_Base_File_Hooks(nullptr);
    Set_Message_Note_Writer(nullptr);
    Set_Base_Dir(nullptr);
  }
  zqtest::ScratchDir dir;
};

TEST_F(LibraryHooks, ErrorListOfThreeLinesIsShownInTheTableSheet) {
  FILE* list = Open_Error_List("fehler.txt");
  ASSERT_NE(list, nullptr);
  Add_Error_Line(list, 1, "Holzdicke zu gering");
  // The percent sign must arrive as text; used as a format, "% z" would begin a conversion.
  Add_Error_Line(list, 2, "Randabstand 50% zu klein");
  Add_Error_Line(list, 3, "Stab 2 fehlt");
  Show_Error_List(list);
  EXPECT_EQ(platform::recorded(), std::vector<std::string>{"OLITablePropSheet Fehlermeldungen | Holzdicke zu gering | "
                                                           "Randabstand 50% zu klein | Stab 2 fehlt"});
  // The table object of the block holds the three lines.
  std::rewind(list);
  OLI_TABLE* table = readOLITableFromFILE(list);
  ASSERT_NE(table, nullptr);
  EXPECT_TRUE(table->complete);
  EXPECT_EQ(table->kind, OLI_TABLE_TEXT);
  EXPECT_EQ(table->rows, (std::vector<std::string>{"Holzdicke zu gering", "Randabstand 50% zu klein", "Stab 2 fehlt"}));
  // Show_Error_List leaves the list open and the table read from it belongs to the caller, so both
  // are released here.
  deleteOLITable(table);
  std::fclose(list);
  // The sheet's title and heading backgrounds became the light grey.
  int colours[OLI_TABLE_COLOUR_COUNT];
  getOLITableColours(colours, OLI_TABLE_COLOUR_COUNT);
  EXPECT_EQ(colours[0], Nearest_RGB_Color(240, 240, 240));
  EXPECT_EQ(colours[1], Nearest_RGB_Color(240, 240, 240));
  EXPECT_GE(colours[4], 0);  // the button colour, a real colour
}

TEST_F(LibraryHooks, DamagedErrorListGivesAMessageNotACrash) {
  FILE* list = Open_Base_File("kaputt.txt", "w+");
  ASSERT_NE(list, nullptr);
  std::fputs("#SHOWTABLE\n0 0 0\n", list);  // cut in its head
  Show_Error_List(list);
  std::fclose(list);
  const auto lines = platform::recorded();
  ASSERT_EQ(lines.size(), 1u);
  // Only the fixed beginning is compared; the detail after the colon is left open.
  EXPECT_NE(lines[0].find("OLITablePropSheet Fehlermeldungen | Die Tabelle ist unvollständig: "), std::string::npos)
      << lines[0];
}

TEST_F(LibraryHooks, PageHeaderCarriesTheLayoutRecords) {
  FILE* page = Open_Page_Header("12", "Dachbinder", 0);
  ASSERT_NE(page, nullptr);
  // Closing writes out the buffered text; before that the file read below could be incomplete.
  std::fclose(page);
  EXPECT_EQ(dir.read("page.oli"), "#NEWPAGE\n#LAYOUT FLAGS 896\n#LAYOUT PAGE 4115\n#CONTENTS\n POS. 12: Dachbinder\n");
  EXPECT_TRUE(platform::recorded().empty());
}

TEST_F(LibraryHooks, PicturePanelUsesTheScreenSize) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  Draw_Position_Picture("BILD", 10, 20);
  const auto lines = platform::recorded();
  ASSERT_FALSE(lines.empty());
  // The panel is 8 smaller than the screen each way: 1920 by 1080 gives "fill 1912 1072
  // 235,245,225". The arguments 10 and 20 do not show in this first call.
  EXPECT_EQ(lines[0],
            "fill " + std::to_string(screen.width() - 8) + " " + std::to_string(screen.height() - 8) + " 235,245,225");
}

TEST_F(LibraryHooks, MessageListIsWrittenAsAFramedNoteListWithTextTakenAsItIs) {
  const int index = Open_Message_List();
  ASSERT_GE(index, 0);
  Output_To_List("%s", "Ausnutzung 105 % > 100 %");
  FILE* f = std::tmpfile();
  // The note is written while the list is still open, since it is made from the list's lines.
  Write_Message_List_Note(f);
  Close_Message_List(index);
  std::rewind(f);
  std::string text;
  // The result stays an int until it is compared, so that a byte 0xFF is not taken for EOF.
  for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
  std::fclose(f);
  // 24 printed characters: a frame 4.32 cm wide, (1 + 0.8) x 0.38 = 0.684 cm high.
  EXPECT_NE(text.find("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 4.320000 0.000000 0.684000\n"), std::string::npos)
      << text;
  // The literal is split after \xCE because the "b" that follows is a hex digit and would be read
  // into the escape.
  EXPECT_NE(text.find("#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n \xCE"
                      "bAusnutzung 105 % > 100 %\n#END_OF_TEXT\n"),
            std::string::npos)
      << text;
}

}  // namespace
