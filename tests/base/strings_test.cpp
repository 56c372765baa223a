/*
 * Checks the text helpers: blanks escaped in place, substrings in reused buffers, word splitting,
 * German number words, joined lists, version stamps and replacement inside files. Much of it is
 * about who owns the memory: some results are allocated for the caller to free, others lie in
 * internal buffers that later calls overwrite. The tests that replace text in files work in
 * scratch folders and also count the files left behind.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "codepage.h"
#include "olve_text.h"
#include "stream_helpers.h"
#include "test_support.h"
#include "ttool.h"

using basetest::rest_of;
using basetest::stream_of;

TEST(BlankEscaping, RoundTrip) {
  char text[] = "Brett 24 x 120\nzwei\r";
  // Each character is swapped for one byte, blank to FE, line feed to FD, carriage return to FC,
  // so the length of 20 stays and the array needs no spare room.
  EXPECT_EQ(Encode_Blanks(text), 20);
  EXPECT_STREQ(text,
               "Brett\xFE"
               "24\xFEx\xFE"
               "120\xFDzwei\xFC");
  EXPECT_EQ(Decode_Blanks(text), 20);
  EXPECT_STREQ(text, "Brett 24 x 120\nzwei\r");
}

TEST(Substrings, RotatingBuffers) {
  // Left_Str and Right_Str share a ring of eight buffers. This is call one; the two below and the
  // loop of five make eight, so the ninth overwrites the text that first points to.
  const char* first = Left_Str("abcdef", 2);
  EXPECT_STREQ(first, "ab");
  EXPECT_STREQ(Right_Str("abcdef", 3), "def");
  EXPECT_STREQ(Right_Str("ab", 9), "ab");
  for (int i = 0; i < 5; ++i) Left_Str("x", 1);
  EXPECT_STREQ(first, "ab");  // eight calls so far: still intact
  Left_Str("zz", 2);          // the ninth call reuses the first buffer
  EXPECT_STREQ(first, "zz");

  struct {
    int start, n;
    const char* expected;
  } mid[] = {{2, 10, "cde"}, {2, 2, "cd"}, {5, 3, ""}, {0, 0, ""}};
  for (const auto& c : mid) EXPECT_STREQ(Mid_Str("abcdef", c.start, c.n), c.expected) << c.start;
  EXPECT_EQ(Mid_Str("abcdef", 6, 1), nullptr);
  EXPECT_EQ(Mid_Str("abcdef", -1, 1), nullptr);
  // A buffer grown by its last call may be given back.
  const char* big = Left_Str(std::string(300, 'q').c_str(), 300);
  Release_Str_Buffer(big);
  EXPECT_STREQ(Left_Str("ok", 2), "ok");
}

TEST(Substrings, FindTextFrom) {
  struct {
    int offset;
    const char* text;
    const char* pattern;
    int expected;
  } cases[] = {
      {0, "abcabc", "bc", 1},  {2, "abcabc", "bc", 4},
      {5, "abcabc", "bc", -1}, {6, "abcabc", "", 6},  // the end of the text itself
      {7, "abcabc", "a", -1},                         // beyond the end: nothing found, not "found at 0"
      {100, "abc", "", -1},    {-1, "abc", "a", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(Find_Text_From(c.offset, c.text, c.pattern), c.expected) << c.offset;
}

TEST(Substrings, WordsAndWhitespace) {
  // Runs of whitespace shrink to one blank, also at the ends, where they are not removed; the
  // result belongs to the caller.
  char* collapsed = Collapse_Whitespace("  a\t\tb \n c  ");
  EXPECT_STREQ(collapsed, " a b c ");
  std::free(collapsed);
  EXPECT_EQ(Count_Words("  one two\tthree\n"), 3);
  EXPECT_EQ(Count_Words("   "), 0);
  int count = 0;
  char** words = nullptr;
  ASSERT_EQ(Split_Words(" Stab  1\tLast ", &count, &words), 1);
  ASSERT_EQ(count, 3);
  EXPECT_STREQ(words[0], "Stab");
  EXPECT_STREQ(words[2], "Last");
  // The words and the array that holds them are separate allocations, and the caller frees both.
  for (int i = 0; i < count; ++i) std::free(words[i]);
  std::free(words);
  EXPECT_EQ(Split_Words(" \t", &count, &words), 0);

  char trailing[] = "abc   ";
  EXPECT_EQ(Trim_Trailing_Blanks(trailing), 3);
  EXPECT_STREQ(trailing, "abc");
  char pad[10] = "ab";
  EXPECT_STREQ(Pad_Blanks(pad, 5), "ab   ");
  char cut[10] = "abcdefg";
  EXPECT_STREQ(Pad_Blanks(cut, 3), "abc");

  int n = -1;
  const char* text = "a;b;c";
  char* replaced = Replace_Char_By_Text(text, ";", ", ", &n);
  EXPECT_EQ(n, 2);
  EXPECT_STREQ(replaced, "a, b, c");
  std::free(replaced);
  // Without a match the argument itself comes back, so a caller must compare pointers before
  // freeing the result.
  EXPECT_EQ(Replace_Char_By_Text(text, "#", "x", &n), text);  // no occurrence: the text itself
  EXPECT_EQ(n, 0);
}

TEST(NumberWords, GermanWords) {
  struct {
    const char* (*word)(int);
    int n;
    const char* expected;
  } cases[] = {
      {Number_Word_99, 21, "einundzwanzig"},
      {Number_Word_99, 30, "dreißig"_dos},
      {Number_Word_99, 16, "sechszehn"},
      {Number_Word_99, 12, "zwölf"_dos},
      {Number_Word_99, 0, "-Fehler-"},
      {Tens_Word, 55, "fünfzig"_dos},
      {Tens_Word, 19, "-Fehler-"},
      {Number_Word_Thousands, 1000, "eintausend"},
      {Number_Word_Thousands, 2001, "zweitausendeins"},
      {Number_Word_Thousands, 1234, "eintausendzweihundertvierunddreißig"_dos},
      {Number_Word_Millions, 1000001, "einemillioneins"},
      {Number_Word_Millions, 3500000, "dreimillionenfünfhunderttausend"_dos},
      {Number_Word_Billions, 2000000000, "zweimilliarden"},
      {Number_Word_Billions, 1000000021, "einemilliardeeinundzwanzig"},
      {Number_Word_Capital, 0, "Null"},
      {Number_Word_Capital, 101, "Einhunderteins"},
      {Count_Word, 0, "keiner"},
      {Count_Word, 5, "fünf"_dos},
      {Count_Word, 12, "12"},
  };
  for (const auto& c : cases) EXPECT_STREQ(c.word(c.n), c.expected) << c.n;
  // With 0 as second argument a final one reads ein, as before a following word; with 1 it reads
  // eins.
  EXPECT_STREQ(Number_Word_19(1, 0), "ein");
  EXPECT_STREQ(Number_Word_19(1, 1), "eins");
  EXPECT_STREQ(Number_Word_19(20, 0), "-Fehler-");
  EXPECT_STREQ(Number_Word_1999(1900, 0), "neunzehnhundert");
  EXPECT_STREQ(Number_Word_1999(101, 1), "einhunderteins");
  EXPECT_STREQ(Number_Word_1999(101, 0), "einhundertein");
}

TEST(WordLists, JoinedWithUnd) {
  Word_List_Reset();
  Word_List_Add("A");
  Word_List_Add("B");
  Word_List_Add_Last("C");
  EXPECT_STREQ(Word_List_Text(), "A, B und C");
  Word_List_Clear();
  Word_List_Add_Last_Int(7);
  EXPECT_STREQ(Word_List_Text(), "7");
  Word_List_Reset();
  for (int i = 0; i < 200; ++i) Word_List_Add("lang");
  // In full, 200 words of 4 letters with 199 separators of 2 characters would be 1198 long; the
  // text stops at 299.
  EXPECT_EQ(std::strlen(Word_List_Text()), 299u);

  struct {
    std::vector<int> numbers;
    const char* expected;
  } ranges[] = {
      {{1, 2, 3, 4, 7, 9}, "1 bis 3, 4, 7 und 9"}, {{5}, "5"}, {{1, 2}, "1 und 2"},
      {{2, 4, 5, 6}, "2, 4 bis 5 und 6"},          {{}, ""},
  };
  for (const auto& r : ranges)
    EXPECT_STREQ(Number_Ranges_Text(static_cast<int>(r.numbers.size()), r.numbers.data()), r.expected);
}

TEST(Stamps, LastWordStamps) {
  int first = -1, second = -1;
  char tag[5];
  Parse_Last_Word_Stamp("Version 12.2023.abcd", &first, &second, tag);
  EXPECT_EQ(first, 12);
  EXPECT_EQ(second, 2023);
  EXPECT_STREQ(tag, "abcd");
  Parse_Last_Word_Stamp("ohne", &first, &second, tag);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 0);
  EXPECT_STREQ(tag, "???");
  // A longer tag keeps its first four characters within the five bytes.
  Parse_Last_Word_Stamp("x 1.2.abcdefgh", &first, &second, tag);
  EXPECT_STREQ(tag, "abcd");
  EXPECT_EQ(Compare_Last_Word_Stamps("a 1.2024.x", "b 5.2023.x"), 1);  // the second number decides first
  EXPECT_EQ(Compare_Last_Word_Stamps("a 1.2024.x", "b 5.2024.x"), -1);
  EXPECT_EQ(Compare_Last_Word_Stamps("a 5.2024.x", "b 5.2024.x"), 0);

  char line[] = "Wert 12  \n";
  // The line feed and the blanks before it go together. The result is the index of the last
  // character kept, 7 - 1 = 6 here, or -1 when nothing is left.
  EXPECT_EQ(Trim_Line_End(line), 6);
  EXPECT_STREQ(line, "Wert 12");
  char blanks[] = " \n";
  EXPECT_EQ(Trim_Line_End(blanks), -1);
}

TEST(TextFiles, KeywordAndQuotedStrings) {
  FILE* f = stream_of("Anfang\nWandst\x84rke 20\nDicke 30\n");
  int number = 99;
  // The keyword need not be a whole word: Wand matches the longer word on the second line, and
  // number is written only when digits follow directly or after a blank, as for Dicke.
  EXPECT_EQ(file_find_keyword("Wand", f, &number), 1);
  EXPECT_EQ(number, 99);  // the rest does not begin with a number
  EXPECT_EQ(file_find_keyword("Dicke", f, &number), 1);
  EXPECT_EQ(number, 30);
  EXPECT_EQ(file_find_keyword("Fehlt", f, &number), 0);
  std::fclose(f);

  const std::string long_text(300, 'x');
  f = stream_of(" \n\t\xAE" + long_text + "\xAF");
  char buffer[256];
  // Leading whitespace is skipped and AE opens the string. 255 characters and the terminator fill
  // the buffer; the other 300 - 255 = 45 and the closing AF stay in the stream for the next read.
  EXPECT_EQ(read_quoted_string(f, buffer), 255);
  EXPECT_EQ(std::string(buffer), long_text.substr(0, 255));
  EXPECT_EQ(rest_of(f), std::string(45, 'x').append("\xAF"));
  std::fclose(f);
  f = stream_of("  x\xAE");
  EXPECT_EQ(read_quoted_string(f, buffer), -1);
  EXPECT_EQ(rest_of(f), "\xAE");  // the x was consumed
  std::fclose(f);
}

TEST(TextFiles, ReplaceInFile) {
  zqtest::ScratchDir dir;
  dir.write("a.txt", "Stab 1 Stab\nkein\nStabStab\n");
  // Counts occurrences, not lines: two in the first line and two adjacent ones in the third.
  EXPECT_EQ(Replace_In_File(dir.file("a.txt").c_str(), "Stab", "Holz"), 4);
  EXPECT_EQ(dir.read("a.txt"), "Holz 1 Holz\nkein\nHolzHolz\n");
  // Replacement texts are not searched again.
  EXPECT_EQ(Replace_In_File(dir.file("a.txt").c_str(), "Holz", "HolzHolz"), 4);
  EXPECT_EQ(dir.read("a.txt"), "HolzHolz 1 HolzHolz\nkein\nHolzHolzHolzHolz\n");
  EXPECT_EQ(Replace_In_File(dir.file("fehlt.txt").c_str(), "a", "b"), 0);
  // A line longer than any buffer is replaced whole.
  const std::string line = std::string(600, 'a').append("XY").append(600, 'b').append("\n");
  dir.write("long.txt", line);
  EXPECT_EQ(Replace_In_File(dir.file("long.txt").c_str(), "XY", "-"), 1);
  EXPECT_EQ(dir.read("long.txt"), std::string(600, 'a').append("-").append(600, 'b').append("\n"));
  // Nothing but the file itself is left in the folder.
  int entries = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) entries += e.is_regular_file();
  // These are a.txt and long.txt; a temporary file left over, or one created for the missing name,
  // would raise the number.
  EXPECT_EQ(entries, 2);
}

TEST(TextFiles, ReplaceInFileKeepsOriginalInReadOnlyFolder) {
  zqtest::ScratchDir dir;
  const std::string original = "Stab 1\nStab 2\n";
  dir.write("a.txt", original);
  // Without write permission on the folder no new file can be created in it; the replacement is
  // expected to give up with -1 and leave the text as it was.
  ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
  const std::string path = dir.file("a.txt");
  int result = 0;
  if (::geteuid() == 0) {
    // The super-user writes anywhere: the replacement runs as an ordinary user.
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    // Folder permissions do not bind the super-user, and giving up its rights cannot be undone, so
    // a child process does it and the test process keeps its own.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Group first: once the user id is dropped, changing the group is no longer allowed. _exit
      // ends the child without running the exit handlers or flushing the buffers copied from the
      // parent, and 100 marks that the change of user failed.
      if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(100);
      ::_exit(Replace_In_File(path.c_str(), "Stab", "Holz") == -1 ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 100) << "no ordinary user to run as";
    // The exit code carries only success or failure, so 0 is turned back into the expected -1 and
    // anything else into 1.
    result = WEXITSTATUS(status) == 0 ? -1 : 1;
  } else {
    result = Replace_In_File(path.c_str(), "Stab", "Holz");
  }
  ::chmod(dir.path().c_str(), 0755);
  EXPECT_EQ(result, -1);
  EXPECT_EQ(dir.read("a.txt"), original);
  int entries = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) entries += e.is_regular_file();
  EXPECT_EQ(entries, 1);
}
