/*
 * Checks the helpers that build file names from one base prefix and work on the files behind them:
 * paths, copies, temporary files, line readers, error lists, page headers and position
 * descriptions. The prefix is plain text put in front of a name, not necessarily a folder, so
 * "/x/pos_" and "01.inp" give "/x/pos_01.inp". Prefix and hooks are shared state that the fixture
 * clears after each test. Most tests point the prefix, or TEMP, at a scratch folder first and then
 * compare the files or streams byte for byte.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "basefiles.h"
#include "codepage.h"
#include "platform.h"
#include "stream_helpers.h"
#include "test_support.h"

using basetest::rest_of;
using basetest::stream_of;
using basetest::written;

namespace {

// Restores an empty base prefix after each test.
class BaseFiles : public ::testing::Test {
 protected:
  void TearDown() override {
    Set_Base_Dir(nullptr);
    // Hooks stay registered beyond the test that sets them; without this a later test would still
    // reach them.
    Set_Base_File_Hooks(nullptr);
  }
};

std::string cwd() {
  char b[4096];
  return getcwd(b, sizeof b) ? b : "";
}

}  // namespace

TEST_F(BaseFiles, PrefixAndFolder) {
  // The folder is what stands before the last slash or backslash. A bare drive keeps its colon,
  // the root keeps its slash, and a prefix without any separator stands for the current folder.
  struct {
    const char* prefix;
    std::string folder;
  } cases[] = {
      {"/p/q/pos01_", "/p/q"}, {"C:\\P\\pos01_", "C:\\P"}, {"C:pos", "C:"}, {"pos", cwd()}, {"/pos", "/"},
  };
  for (const auto& c : cases) {
    EXPECT_STREQ(Set_Base_Dir(c.prefix), c.prefix);
    EXPECT_EQ(std::string(Get_Base_Folder()), c.folder) << c.prefix;
  }
  Set_Base_Dir("/x/pos_");
  EXPECT_STREQ(Base_Path("01.inp"), "/x/pos_01.inp");
  char buffer[10];
  // Ten bytes hold nine characters and the terminator, so the 13 characters of the full path end
  // after "/x/pos_01". The cut text is still left in the buffer, and only the null result tells of
  // the cut.
  EXPECT_EQ(Make_Base_Path(buffer, "01.inp", 10), nullptr);  // had to be cut
  EXPECT_STREQ(buffer, "/x/pos_01");
  char wide[64];
  EXPECT_EQ(Make_Base_Path(wide, "01.inp", 64), wide);
}

TEST_F(BaseFiles, OverlongPathsTouchNothing) {
  zqtest::ScratchDir dir;
  const std::string prefix = dir.path() + "/";
  Set_Base_Dir(prefix.c_str());
  // Prefix and name together fill exactly BASE_PATH_MAX characters, so one more is the smallest
  // length that must be refused.
  const std::string fits(BASE_PATH_MAX - prefix.size(), 'n');
  const std::string too_long = fits + "x";  // 261 characters in all
  EXPECT_EQ(Base_Path(too_long.c_str()), nullptr);
  EXPECT_EQ(Open_Base_File(too_long.c_str(), "w"), nullptr);
  EXPECT_EQ(Base_File_Exists(too_long.c_str()), 0);
  EXPECT_NE(Remove_Base_File(too_long.c_str()), 0);
  // -1 marks the refusal, since 0 would read as a count of no files removed.
  EXPECT_EQ(Remove_Base_Files(too_long.c_str()), -1);
  // No file under a shortened name was created either.
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST_F(BaseFiles, FileChores) {
  zqtest::ScratchDir dir;
  Set_Base_Dir((dir.path() + "/pos_").c_str());
  FILE* f = Open_Base_File("a.txt", "w");
  ASSERT_NE(f, nullptr);
  std::fputs("Inhalt\n", f);
  std::fclose(f);
  EXPECT_EQ(Base_File_Exists("a.txt"), 1);
  // Copying and renaming report 1 for success and 0 for failure, whereas Remove_Base_File gives -1
  // for a missing file.
  EXPECT_EQ(Copy_Base_File("a.txt", "b.txt", 0), 1);
  EXPECT_EQ(dir.read("pos_b.txt"), "Inhalt\n");
  EXPECT_EQ(Copy_Base_File("fehlt.txt", "c.txt", 0), 0);
  EXPECT_EQ(Rename_Base_File("b.txt", "c.txt"), 1);
  EXPECT_EQ(Base_File_Exists("b.txt"), 0);
  EXPECT_EQ(Rename_Base_File("b.txt", "d.txt"), 0);
  dir.write("other.txt", "x");
  // The pattern is put behind the prefix too: pos_a.txt and pos_c.txt match, which makes 2.
  EXPECT_EQ(Remove_Base_Files("*.txt"), 2);
  EXPECT_EQ(Base_File_Exists("a.txt"), 0);
  EXPECT_TRUE(std::filesystem::exists(dir.file("other.txt")));  // not under the prefix
  EXPECT_EQ(Remove_Base_File("a.txt"), -1);
}

TEST_F(BaseFiles, TemporaryFiles) {
  zqtest::ScratchDir dir;
  // Sends the temporary files into the scratch folder, where they can be counted.
  zqtest::EnvGuard temp("TEMP", dir.path().c_str());
  char name[BASE_PATH_MAX + 1];
  ASSERT_EQ(Make_Temp_Name(name), name);
  // rfind with position 0 tests only whether the name starts with this text.
  EXPECT_EQ(std::string(name).rfind(dir.path() + "/YRD", 0), 0u) << name;
  EXPECT_FALSE(std::filesystem::exists(name));  // the name only

  FILE* open_files[5];
  for (auto& s : open_files) {
    s = Open_Temp_File("w+");
    ASSERT_NE(s, nullptr);
  }
  EXPECT_EQ(Open_Temp_File("w+"), nullptr);  // a sixth while five are open
  int files = 0;
  // The refused sixth request must not leave a file behind, so five are expected.
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) files += e.is_regular_file();
  EXPECT_EQ(files, 5);
  FILE* foreign = std::tmpfile();
  // A stream that Open_Temp_File did not give out is refused and left open, so the test closes it
  // itself.
  EXPECT_EQ(Close_Temp_File(foreign), 0);
  std::fclose(foreign);
  for (auto& s : open_files) EXPECT_EQ(Close_Temp_File(s), 1);
  // Closing a temporary file also deletes it.
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST_F(BaseFiles, LineReadersAndQuotedFields) {
  FILE* f = stream_of("1.5 -2e1 x\n\n");
  // Filled with 9 so that the 0 stored for the unreadable "x" can be seen.
  double d[3] = {9, 9, 9};
  EXPECT_EQ(Read_Double_Line(f, d, 3), 1);
  EXPECT_DOUBLE_EQ(d[0], 1.5);
  EXPECT_DOUBLE_EQ(d[1], -20.0);
  EXPECT_EQ(d[2], 0.0);
  // The result tells whether a line was there, not whether it held numbers; 0 comes only at the
  // end of the stream.
  EXPECT_EQ(Read_Double_Line(f, d, 3), 1);  // an empty line
  EXPECT_EQ(Read_Double_Line(f, d, 3), 0);
  std::fclose(f);

  char field[101];
  f = stream_of(
      " \n\xAEStab 1\xAF"
      "rest");
  EXPECT_EQ(Read_Quoted_Field(f, field), 0);
  EXPECT_STREQ(field, "Stab 1");
  // Reading stops right behind the closing mark, so the caller can go on from there.
  EXPECT_EQ(rest_of(f), "rest");
  std::fclose(f);
  // No opening mark; 101 characters where the field holds 100 and a terminator; no closing mark.
  const std::string failing[] = {"Stab", "\xAE" + std::string(101, 'x') + "\xAF", "\xAEoffen"};
  for (const auto& text : failing) {
    f = stream_of(text);
    EXPECT_EQ(Read_Quoted_Field(f, field), 1);
    std::fclose(f);
  }
  EXPECT_EQ(written([](FILE* f) { EXPECT_EQ(Write_Quoted_Line(f, "Stab"), 0); }), "\xAEStab\xAF\n");
  EXPECT_EQ(Write_Quoted_Line(nullptr, "x"), 1);
}

TEST_F(BaseFiles, HostMessages) {
  platform::clear_recorded();
  EXPECT_EQ(Read_Error_Message(), 101);
  EXPECT_EQ(Write_Error_Message(), 102);
  EXPECT_EQ(Data_Error_Message(), 103);
  EXPECT_TRUE(platform::was_recorded("Lesefehler !!!"));
  EXPECT_TRUE(platform::was_recorded("Schreibfehler !!!"));
  EXPECT_TRUE(platform::was_recorded("Datenfehler !!!"));
}

TEST_F(BaseFiles, ErrorListFile) {
  zqtest::ScratchDir dir;
  Set_Base_Dir((dir.path() + "/").c_str());
  FILE* list = Open_Error_List("fehler.txt");
  ASSERT_NE(list, nullptr);
  // The number is handed straight back, even without a list, so a caller can report and return in
  // one step. It does not appear in the table.
  EXPECT_EQ(Add_Error_Line(list, 17, "Holzdicke zu gering"), 17);
  EXPECT_EQ(Add_Error_Line(nullptr, 18, "x"), 18);
  const std::string table = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Holzdicke zu gering\n";
  EXPECT_EQ(written([&](FILE* f) { EXPECT_EQ(Copy_Error_List(f, list), 0); }), table + "#END_OF_TEXT\n");
  const std::string failed =
      " \xCE"
      "bDer Nachweis kann nicht gef\x81hrt werden ==>\xCE"
      "r\n#END_OF_TEXT\n";
  EXPECT_EQ(written([&](FILE* f) { EXPECT_EQ(Write_Failed_Check(f, nullptr), 0); }), failed);
  // The list was copied once already; the same text again shows that copying leaves it readable
  // from its start.
  EXPECT_EQ(written([&](FILE* f) { Write_Failed_Check(f, list); }), failed + table + "#END_OF_TEXT\n");
  EXPECT_EQ(Write_Failed_Check(nullptr, list), 1);
  EXPECT_EQ(Copy_Error_List(nullptr, list), 1);

  // Shown through the registered table sheet, with its layout and colours
  // (set once).
  static std::string shown;
  // Static, because lambdas without a capture, as the hooks need them, can reach only such
  // variables.
  static int colours[8];
  static int colour_calls = 0;
  static ERROR_TABLE_LAYOUT layout;
  BASE_FILE_HOOKS hooks{};
  hooks.screen_size = [](int* w, int* h) {
    *w = 1000;
    *h = 700;
  };
  hooks.show_table = [](FILE* stream, const char* title, const ERROR_TABLE_LAYOUT* l) {
    shown = std::string(title) + "\n" + rest_of(stream);
    layout = *l;
  };
  hooks.get_table_colours = [](int* c, int n) {
    // Gives each slot its own value, so that replaced colours stand out from kept ones.
    for (int i = 0; i < n; ++i) c[i] = 100 + i;
    return 1;
  };
  hooks.set_table_colours = [](const int* c, int n) {
    for (int i = 0; i < n && i < 8; ++i) colours[i] = c[i];
    ++colour_calls;
    return 1;
  };
  hooks.nearest_colour = [](int r, int g, int b) { return r == 240 && g == 240 && b == 240 ? 7 : -9; };
  hooks.button_colour = [] { return 15; };
  Set_Base_File_Hooks(&hooks);
  Show_Error_List(list);
  EXPECT_EQ(colour_calls, 1);
  // Slots 0 and 1 take the nearest colour to 240, 240, 240, which is 7, and slot 4 takes the
  // button colour 15. The others keep 102, 103 and 105.
  EXPECT_EQ((std::vector<int>(colours, colours + 6)), (std::vector<int>{7, 7, 102, 103, 15, 105}));
  EXPECT_EQ(Init_Error_Table_Colours(), 1);
  EXPECT_EQ(colour_calls, 1);
  EXPECT_EQ(shown, "Fehlermeldungen\n" + table + "#END_OF_TEXT\n");
  EXPECT_EQ(layout.flags, 512);
  // On the screen of 1000 by 700 the table is 12 smaller each way, and its position is 4 less than
  // half the screen: 500 - 4 and 350 - 4.
  EXPECT_EQ(layout.width, 988);
  EXPECT_EQ(layout.height, 688);
  EXPECT_EQ(layout.x, 496);
  EXPECT_EQ(layout.y, 346);
  std::fclose(list);
  // A single end mark, although the list was copied twice and shown once.
  EXPECT_EQ(dir.read("fehler.txt"), table + "#END_OF_TEXT\n");
}

TEST_F(BaseFiles, PageHeader) {
  zqtest::ScratchDir dir;
  Set_Base_Dir((dir.path() + "/").c_str());
  platform::clear_recorded();
  FILE* f = Open_Page_Header("12", "Dachbinder", 0);
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  EXPECT_EQ(dir.read("page.oli"), "#NEWPAGE\n#CONTENTS\n POS. 12: Dachbinder\n");
  EXPECT_TRUE(platform::was_recorded("OLI_setFlags 896"));
  EXPECT_TRUE(platform::was_recorded("OLI_setLayout 4115"));
  f = Open_Page_Header("12", "Dachbinder", 1);
  std::fclose(f);
  // With 1 as the last argument the #NEWPAGE line is left out. The file is written anew, as
  // nothing of the first header remains.
  EXPECT_EQ(dir.read("page.oli"), "#CONTENTS\n POS. 12: Dachbinder\n");
}

TEST_F(BaseFiles, PositionInfo) {
  zqtest::ScratchDir dir;
  struct Case {
    std::string text;
    int status;
    const char* number;
    const char* title;
  } cases[] = {
      {"12:Dachbinder\n", 0, "12", "Dachbinder"},
      {"12:Dachbinder", 0, "12", "Dachbinder"},
      {"Kopf\n1234567\nPfette im Dach\n", 0, "123456", "Pfette im Dach"},
      // A long second line does not spill into the title.
      {"Kopf\n12345678901234\nTitel\n", 0, "123456", "Titel"},
      {"Kopf\n7\n", 1, "7", ""},
      {"1234567890:" + std::string(60, 't') + "\n", 0, "123456", nullptr},
      {"", 1, "", ""},
  };
  // The text is either "number:title" in the first line, or the number in the second line and the
  // title in the third. Numbers are cut to 6 characters and titles to 50, so "1234567" gives
  // "123456". A missing title gives status 1 but keeps the number.
  for (const auto& c : cases) {
    dir.write("pos.txt", c.text);
    EXPECT_EQ(Read_Position_Info_File(dir.file("pos.txt").c_str()), c.status) << c.text;
    EXPECT_STREQ(Position_Number(), c.number);
    // A null title marks the case whose 60 characters must come back as 50.
    if (c.title)
      EXPECT_STREQ(Position_Title(), c.title);
    else
      EXPECT_EQ(std::string(Position_Title()), std::string(50, 't'));
  }
  EXPECT_EQ(Read_Position_Info_File(dir.file("fehlt.txt").c_str()), 1);
  EXPECT_STREQ(Position_Number(), "");
  dir.enter();
  dir.write("ABCD", "3:Stuetze\n");
  // The file opened is "ABCD", without the four digits, and it is looked for in the current
  // folder; hence dir.enter() above.
  EXPECT_EQ(Read_Position_Info("ABCD0007"), 0);
  EXPECT_STREQ(Position_Title(), "Stuetze");
}
