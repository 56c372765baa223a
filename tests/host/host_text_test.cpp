// Text routines of the host-tool library and the user comment in the print
// list.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "host_script.h"
#include "host_text.h"
#include "paragraph.h"
#include "platform.h"

namespace {

template <class Write>
std::string written(Write write) {
  char* buffer = nullptr;
  size_t size = 0;
  FILE* f = open_memstream(&buffer, &size);
  write(f);
  std::fclose(f);
  std::string s(buffer, size);
  std::free(buffer);
  return s;
}

TEST(HostText, CopiesInStaticBuffers) {
  EXPECT_STREQ(trim_blanks("  Halle 1  "), "Halle 1");
  EXPECT_STREQ(pad_with_blanks("abc", 6), "abc   ");
  EXPECT_STREQ(pad_with_blanks("abcdef", 3), "abc");
  EXPECT_EQ(std::string(pad_with_blanks("x", 9999)).size(), 511u);
  EXPECT_EQ(trimmed_length("ab  "), 2);
  EXPECT_STREQ(oem_to_html("Stra\xE1"
                           "e \x81"
                           "ber"),
               "Stra&szlig;e &uuml;ber");
  EXPECT_STREQ(ansi_to_oem("\xC4\xDF"), "\x8E\xE1");
  EXPECT_STREQ(oem_to_ansi("\x8E\xE1"), "\xC4\xDF");
  EXPECT_STREQ(replace_apostrophes("it's"), "it\xB4s");
  char text[] = "a b?c";
  EXPECT_EQ(blanks_to_question_marks(text), 5);
  EXPECT_STREQ(text, "a?b?c");
  question_marks_to_blanks(text);
  EXPECT_STREQ(text, "a b c");
  // A text longer than the buffer is cut, never overrun.
  const std::string long_text(2000, '\x81');
  EXPECT_LE(std::string(oem_to_html(long_text.c_str())).size(), 511u);
  EXPECT_EQ(std::string(trim_blanks(long_text.c_str())).size(), 511u);
}

TEST(HostText, FileNames) {
  platform::clear_recorded();
  EXPECT_EQ(check_file_name("a?b", 0), 0);
  EXPECT_TRUE(platform::recorded().empty());
  EXPECT_EQ(check_file_name("", 1), 1);
  EXPECT_EQ(check_file_name("Halle.inp", 1), 1);
  EXPECT_EQ(check_file_name("..", 1), 0);
  EXPECT_TRUE(
      platform::was_recorded("Draw_Message Eine Datei darf weder '.' noch '..' hei\xE1"
                             "en!"));
  EXPECT_EQ(check_file_name("a:b", 1), 0);
  EXPECT_TRUE(platform::was_recorded("Draw_Message Unzul\x84ssige Zeichen (\\/:*?\"<>|) im Dateinamen!"));
}

TEST(UserComment, BlockWithLogo) {
  const std::string text = written([](FILE* f) { print_user_comment_with_logo(f, "Erste Zeile\nzweite"); });
  EXPECT_EQ(text,
            "#LAYOUT FLAGS 16777216\n"   // 0x1000000
            "#LAYOUT FLAGS 134217728\n"  // 0x8000000
            "#LAYOUT FLAGS 512\n"        // 0x200
            "#LAYOUT STORE 1\n"
            "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 1.2 1.2 0.0\n27 0.0 0.0 %FONT%\\UserCommentLogo.ocm\n-1\n"
            "#LAYOUT PUSH_MARGINS\n"
            "#LAYOUT MARGINS 1 1.4 0\n"
            "#LAYOUT RESTORE 1\n"
            "\n#SHOWPARA\n0x0\n4\n-1\n Erste Zeile\n zweite\n#END_OF_TEXT\n0x2000\n-1\n"
            "#LAYOUT POP_MARGINS 1048576\n"  // 0x100000
            "#LAYOUT MOVE 4 0\n"
            "#LAYOUT FLAGS 33554432\n");  // 0x2000000
}

TEST(UserComment, NothingForAnEmptyOrBlankComment) {
  for (const char* comment : {static_cast<const char*>(nullptr), "", " ", "\n"}) {
    EXPECT_EQ(written([&](FILE* f) { print_user_comment(f, comment); }), "");
    EXPECT_EQ(written([&](FILE* f) { print_user_comment_with_logo(f, comment); }), "");
  }
}

TEST(UserComment, LinesWrapAtTheLastBlankAndALongWordStaysWhole) {
  // Without the logo the width is 675 pixels: 84 characters of 8 pixels of
  // the normal raster font fit, the 85th (680 pixels) does not.
  const std::string first(80, 'a'), word(100, 'w');
  const std::string comment = first + " bb cc\n\n" + word + " x";
  const std::string text = written([&](FILE* f) { print_user_comment(f, comment.c_str()); });
  // Every paragraph line begins with the writer's blank; an empty line is
  // written as " ".
  EXPECT_NE(text.find(" " + first + " bb \n cc\n  \n " + word + " \n x\n#END_OF_TEXT"), std::string::npos) << text;
}

TEST(UserComment, SheetCancelledKeepsTheComment) {
  platform::clear_script();
  platform::clear_recorded();
  char* comment = static_cast<char*>(std::malloc(4));
  std::strcpy(comment, "alt");
  // The script ends at once: the sheet ends with the window's break code.
  char* result = edit_user_comment(comment, "Anmerkungen");
  EXPECT_EQ(result, comment);
  EXPECT_STREQ(result, "alt");
  EXPECT_TRUE(platform::was_recorded("Edit_Prop_Sheet Anmerkungen: Skript zu Ende, abgebrochen mit 2"));
  std::free(result);
}

}  // namespace
