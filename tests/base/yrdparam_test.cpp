/*
 * Round-trips text records through C streams and feeds damaged ones to the readers. In the round
 * trips, written() captures what a writer prints and compares it with a literal form; stream_of()
 * then hands a literal to the reader, and rest_of() shows exactly where that reader stopped. The
 * headers may carry a text block as comment, and both headers and value records put their strings
 * between the same two delimiter bytes. The last test takes the line, number and trimming routines
 * one by one. Records, returned texts and streams are released by hand at the end of each case.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "stream_helpers.h"
#include "yrdparam.h"

using basetest::rest_of;
using basetest::stream_of;
using basetest::written;

namespace {

// Single bytes, not UTF-8 sequences. A hex escape swallows every hex digit behind it, so literals
// further down are split where an a or b follows one of these bytes.
const std::string kOpen = "\xAE", kClose = "\xAF";

std::string q(const std::string& text) { return kOpen + text + kClose; }

}  // namespace

TEST(ParamHeader, WriteAndReadBack) {
  // The text serves twice, as expected output and as input. Its first line holds the kind in hex,
  // the number, the name, the value and a flag; flag 1 announces a text block closed by #EOC.
  struct Case {
    int kind, number, value;
    const char* name;
    const char* comment;
    std::string text;
  } cases[] = {
      {3, 7, 0, "Stab", nullptr, "0x3 7 " + q("Stab") + " 0 0\n"},
      {0x1A2, -4, 12, nullptr, nullptr, "0x1a2 -4 " + q("") + " 12 0\n"},
      // A comment with line feeds, stored as 0x01.
      {5, 1, 2, "Knoten", "Abc\nx", "0x5 1 " + q("Knoten") + " 2 1\nTXB5\n" + q("Abc\x01x") + "\n#EOC\n"},
  };
  for (const auto& c : cases) {
    PARAM_HEADER h;
    Init_Param_Header(&h);
    ASSERT_EQ(Set_Param_Header(c.kind, c.number, c.value, c.name, &h), 1);
    // Passed as a heap copy, because the test itself frees nothing but the header afterwards.
    if (c.comment) Set_Param_Comment(strdup(c.comment), &h);
    int ok = 0;
    EXPECT_EQ(written([&](FILE* f) { ok = Write_Param_Header(f, &h); }), c.text);
    EXPECT_EQ(ok, 1);
    Free_Param_Header(&h);

    // The extra line proves that the reader takes the line feed of its last line and not a byte
    // more.
    FILE* f = stream_of(c.text + "next\n");
    // Deliberately not initialised: the reader has to set every field itself, the null comment
    // included.
    PARAM_HEADER r;
    ASSERT_EQ(Read_Param_Header(f, &r), 1) << c.text;
    EXPECT_EQ(r.kind, c.kind);
    EXPECT_EQ(r.number, c.number);
    EXPECT_EQ(r.value, c.value);
    // A null name is written as an empty pair of delimiters, so the difference between null and
    // empty is lost on reading.
    EXPECT_STREQ(r.name, c.name ? c.name : "");
    if (c.comment)
      EXPECT_STREQ(r.comment, c.comment);
    else
      EXPECT_EQ(r.comment, nullptr);
    EXPECT_EQ(rest_of(f), "next\n");
    Free_Param_Header(&r);
    std::fclose(f);
  }
}

TEST(ParamHeader, DamagedInputIsRefused) {
  // clang-format off
  const std::string damaged[] = {
      "",
      "Stab 7\n",
      "0x3\n",
      "0x3 7 " + q("Stab") + " 0 1\nTXB5\n" + q("Abc\x01x") + "\n",  // comment without #EOC
  };
  // clang-format on
  for (const auto& text : damaged) {
    FILE* f = stream_of(text);
    PARAM_HEADER h;
    EXPECT_EQ(Read_Param_Header(f, &h), 0) << text;
    // Freed after a refused read too, so a failing reader must still leave the uninitialised
    // header in a state that can be freed.
    Free_Param_Header(&h);
    std::fclose(f);
  }
  // A name longer than 199 bytes is cut, the line still read to its end.
  FILE* f = stream_of("0x1 2 " + q(std::string(250, 'n')) + " 3 0\nnext");
  PARAM_HEADER h;
  ASSERT_EQ(Read_Param_Header(f, &h), 1);
  EXPECT_EQ(std::strlen(h.name), 199u);
  // The 3 stands behind the name, so reading it shows that the 51 surplus bytes were skipped up to
  // the closing delimiter.
  EXPECT_EQ(h.value, 3);
  EXPECT_EQ(rest_of(f), "next");
  Free_Param_Header(&h);
  std::fclose(f);
}

TEST(TextBlock, WriteAndReadBack) {
  // The letter changes at each piece boundary, so a cut in the wrong place shows in the form.
  const std::string long_text = std::string(100, 'a') + std::string(100, 'b') + std::string(50, 'c');
  struct Case {
    const char* text;
    std::string form;
  } cases[] = {
      {nullptr, "TXB0\n"},
      {"", "TXB0\n"},
      {"Abc\nx", "TXB5\n" + q("Abc\x01x") + "\n"},
      // 250 bytes: three pieces of 100, 100 and 50 bytes.
      {long_text.c_str(),
       "TXB250\n" + q(std::string(100, 'a')) + "\n" + q(std::string(100, 'b')) + "\n" + q(std::string(50, 'c')) + "\n"},
      // Exactly one full piece.
      {"", ""},
  };
  const std::string hundred(100, 'h');
  // Filled in here because the text is declared after the table. The case only borrows the
  // pointer, so the string must outlive the loop.
  cases[4] = {hundred.c_str(), "TXB100\n" + q(hundred) + "\n"};
  for (const auto& c : cases) {
    // The announced length stays valid because a line feed is replaced byte for byte: Abc, line
    // feed and x are 5 bytes before and after.
    EXPECT_EQ(written([&](FILE* f) { EXPECT_EQ(Write_TXB(f, c.text), 1); }), c.form);
    FILE* f = stream_of(c.form + "rest");
    char* back = Read_TXB(f);
    if (c.text && *c.text) {
      ASSERT_NE(back, nullptr);
      EXPECT_STREQ(back, c.text);
    } else {
      EXPECT_EQ(back, nullptr);
    }
    // The writer ends the block with a line feed, but the reader stops in front of it; whoever
    // reads on must expect it.
    EXPECT_EQ(rest_of(f), "\nrest");
    Free_Text(back);
    std::fclose(f);
  }
}

TEST(TextBlock, DamagedBlocks) {
  // Missing pieces give what was read; a wrong keyword or length gives null;
  // an overlong piece never writes beyond the announced length.
  struct Case {
    // TXB8 keeps the three bytes it found, while TXB999999999 gives null with the same three
    // behind it: such a length is refused, not treated as missing pieces.
    std::string form;
    const char* expected;
  } cases[] = {
      {"TXB8\n" + q("abc") + "\n#EOC\n", "abc"}, {"TXB3\n" + q("abcdefgh") + "\n", "abc"},
      {"TXX3\n" + q("abc") + "\n", nullptr},     {"TXB-5\n", nullptr},
      {"TXB999999999\n" + q("abc"), nullptr},    {"TXB\n", nullptr},
  };
  for (const auto& c : cases) {
    FILE* f = stream_of(c.form);
    char* back = Read_TXB(f);
    if (c.expected)
      EXPECT_STREQ(back, c.expected) << c.form;
    else
      EXPECT_EQ(back, nullptr) << c.form;
    Free_Text(back);
    std::fclose(f);
  }
  // The block's own delimiters inside a text cannot break the block.
  const std::string form = written([](FILE* f) {
    Write_TXB(f,
              "a\xAE"
              "b\xAF"
              "c");
  });
  // Each delimiter inside the text becomes a double quote, so the length stays 5 but the original
  // bytes do not come back.
  EXPECT_EQ(form, "TXB5\n" + q("a\"b\"c") + "\n");
  // The size counts the terminator, 3 + 1 = 4, which leaves 0 for a null text.
  EXPECT_EQ(TXB_Size("abc"), 4);
  EXPECT_EQ(TXB_Size(nullptr), 0);
}

TEST(ParamValues, WriteAndReadBack) {
  PARAM_VALUES v;
  Init_Param_Values(&v);
  // The arrays must be sized before the entries below are written directly.
  ASSERT_EQ(Resize_Param_Values(&v, 2, 2, 3), 1);
  v.ints[0] = 5;
  v.ints[1] = -6;
  v.reals[0] = 1.5;
  v.reals[1] = -0.000123456789;
  const char* strings[] = {"Stab", nullptr, "C24"};
  // Ints and reals are passed as null with count 0, which leaves the values set above in place;
  // only the three strings are taken over.
  ASSERT_EQ(
      Set_Param_Values(&v, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr, strings, nullptr, 3, nullptr),
      1);
  const std::string form =
      "2 2 3\n 5 -6\n 1.500000e+00 -1.234568e-04\n" + q("Stab") + "\n" + q("") + "\n" + q("C24") + "\n";
  EXPECT_EQ(written([&](FILE* f) { EXPECT_EQ(Write_Param_Values(f, &v), 1); }), form);

  FILE* f = stream_of(form);
  PARAM_VALUES r;
  Init_Param_Values(&r);
  // Given counts of 0 with flag 1 make the reader use the counts on the record's first line.
  ASSERT_EQ(Read_Param_Values(f, 0, 0, 0, &r, 1), 1);
  EXPECT_EQ(r.n_ints, 2);
  EXPECT_EQ(Param_Int(&r, 1), -6);
  EXPECT_DOUBLE_EQ(Param_Double(&r, 1), -1.234568e-04);  // six decimals in the text
  EXPECT_STREQ(Param_String(&r, 0), "Stab");
  EXPECT_STREQ(Param_String(&r, 1), "");
  EXPECT_STREQ(Param_String(&r, 2), "C24");
  EXPECT_STREQ(Param_String(&r, 3), "");  // beyond the count: empty, not null
  EXPECT_EQ(Param_Int(&r, -1), 0);
  std::fclose(f);
  Free_Param_Values(&r);
  Free_Param_Values(&v);

  PARAM_VALUES empty;
  Init_Param_Values(&empty);
  EXPECT_EQ(written([&](FILE* f) { Write_Param_Values(f, &empty); }), "0 0 0\n");
}

TEST(ParamValues, ReadWithAnnouncedAndGivenCounts) {
  const std::string text = "2 1 0\n 5 6\n 1.5e+00\nrest";
  PARAM_VALUES r;
  Init_Param_Values(&r);
  FILE* f = stream_of(text);
  ASSERT_EQ(Read_Param_Values(f, 0, 0, 0, &r, 1), 1);
  EXPECT_EQ(r.n_ints, 2);
  EXPECT_EQ(r.ints[0], 5);
  EXPECT_EQ(r.ints[1], 6);
  EXPECT_EQ(r.n_reals, 1);
  EXPECT_DOUBLE_EQ(r.reals[0], 1.5);
  std::fclose(f);

  // Flag 0 with n 1, 1, 0: only the int 5 is kept, the 6 still consumed.
  f = stream_of(text);
  // The record is reused without clearing: its count of ints drops from 2 to 1.
  ASSERT_EQ(Read_Param_Values(f, 1, 1, 0, &r, 0), 1);
  EXPECT_EQ(r.n_ints, 1);
  EXPECT_EQ(r.ints[0], 5);
  EXPECT_DOUBLE_EQ(r.reals[0], 1.5);
  EXPECT_EQ(rest_of(f), "\nrest");
  std::fclose(f);

  // A damaged record leaves the record as it was: the values are read
  // before it is sized, so that a count of ten million that the file does
  // not hold costs nothing (the fuzz target of the exchange objects found
  // 10^7 strings announced and none there: 80 MB and 11 s under the
  // sanitizers).
  const std::string damaged[] = {"2 1 0\n 5\n",
                                 "1 0 1\n 5\nkein",
                                 "-3 0 0\n",
                                 "x",
                                 "0 0 1\n",
                                 "0 0 9999999\n \xAE"
                                 "a\xAF"};
  for (const auto& d : damaged) {
    f = stream_of(d);
    EXPECT_EQ(Read_Param_Values(f, 0, 0, 0, &r, 1), 0) << d;
    // 1, 1 and 0 are the counts left by the flag 0 read above, so this loop depends on that read
    // having come last.
    EXPECT_EQ(r.n_ints, 1);
    EXPECT_EQ(r.n_reals, 1);
    EXPECT_EQ(r.n_strings, 0);
    std::fclose(f);
  }
  Free_Param_Values(&r);
}

TEST(ParamValues, GetSetCopyClear) {
  PARAM_VALUES v;
  Init_Param_Values(&v);
  const int ints[] = {10, 20, 30};
  const int target_map[] = {2, -1, 0};
  const int source_map[] = {0, 1, -1};
  const char* strings[] = {"a", "b"};
  const int string_target[] = {1, 0};
  const int string_source[] = {0, -1};
  // Entry i goes from source_map[i] to target_map[i], and -1 on either side skips it. Int 0
  // carries 10 to place 2, int 1 has no target, int 2 no source; string 0 carries "a" to place 1.
  ASSERT_EQ(Set_Param_Values(&v, ints, source_map, 3, target_map, nullptr, nullptr, 0, nullptr, strings, string_source,
                             2, string_target),
            1);
  EXPECT_EQ(v.n_ints, 3);  // grown for target 2
  EXPECT_EQ(v.ints[2], 10);
  EXPECT_EQ(v.ints[0], 0);  // source -1 skipped
  EXPECT_EQ(v.n_strings, 2);
  EXPECT_STREQ(v.strings[1], "a");
  EXPECT_EQ(v.strings[0], nullptr);
  EXPECT_EQ(Param_Values_Used(&v), 1);

  int out_ints[4];
  const int defaults[] = {1, 2, 3, 4};
  double out_reals[2];
  const char* out_strings[3];
  const char* string_defaults[] = {"x", "y", "z"};
  // Asks for more than the record holds: the fourth int comes from the defaults, and the reals,
  // with neither entries nor defaults, become 0. The strings are borrowed, so they must not be
  // used after the record is freed.
  Get_Param_Values(&v, out_ints, defaults, 4, out_reals, nullptr, 2, out_strings, string_defaults, 3);
  EXPECT_EQ(out_ints[2], 10);
  EXPECT_EQ(out_ints[3], 4);
  EXPECT_EQ(out_reals[1], 0.0);
  EXPECT_STREQ(out_strings[0], "x");        // unset entry: its default
  EXPECT_EQ(out_strings[1], v.strings[1]);  // the record's own text
  EXPECT_STREQ(out_strings[2], "z");

  PARAM_VALUES copy;
  Init_Param_Values(&copy);
  ASSERT_EQ(Copy_Param_Values(&copy, &v), 1);
  EXPECT_EQ(copy.n_ints, 3);
  EXPECT_STREQ(copy.strings[1], "a");
  // The copy owns its own strings, so both records can be freed independently.
  EXPECT_NE(copy.strings[1], v.strings[1]);
  // Clearing keeps the counts and drops the contents, whereas copying from null below also gives
  // up the arrays.
  Clear_Param_Values(&copy);
  EXPECT_EQ(copy.n_ints, 3);
  EXPECT_EQ(Param_Values_Used(&copy), 0);
  ASSERT_EQ(Copy_Param_Values(&copy, nullptr), 1);
  EXPECT_EQ(copy.n_ints + copy.n_reals + copy.n_strings, 0);
  EXPECT_EQ(copy.ints, nullptr);
  Free_Param_Values(&copy);
  Free_Param_Values(&v);
}

TEST(StreamRoutines, DelimitedLinesAndTags) {
  char buffer[4];
  FILE* f = stream_of("  \xAEsechs!\xAF rest");
  // The size includes the terminator, so 3 characters fit; the rest up to the closing delimiter is
  // read and dropped.
  EXPECT_EQ(Read_Delimited(f, buffer, 4, 0xAE, 0xAF), 3);
  EXPECT_STREQ(buffer, "sec");
  EXPECT_EQ(rest_of(f), " rest");
  std::fclose(f);
  EXPECT_EQ(Read_Delimited(nullptr, buffer, 4, 0xAE, 0xAF), -1);

  char guillemet[100];
  f = stream_of("\n\xAE" + std::string(120, 'g') +
                "\xAF"
                "x");
  // No size is passed, and 120 characters are cut to 99: the caller has to supply 100 bytes.
  EXPECT_EQ(Read_Guillemet_String(f, guillemet), 99);
  EXPECT_EQ(rest_of(f), "x");
  std::fclose(f);
  // These two writers report success with 0, unlike Write_TXB and Write_Param_Values, which return
  // 1.
  EXPECT_EQ(written([](FILE* f) { EXPECT_EQ(Write_Guillemet_String(f, nullptr), 0); }), "\xAE\xAF");
  EXPECT_EQ(written([](FILE* f) { EXPECT_EQ(Write_Delimited(f, "a", '[', ']'), 0); }), "[a]");

  // The tag directly behind a line one character shorter than the tag.
  f = stream_of("TXB\n#EO\n#EOC\nnext\n");
  EXPECT_EQ(Find_Tag_Line(f, "#EOC", 0), 1);
  EXPECT_EQ(rest_of(f), "next\n");
  // Flag 1 searches from the start of the stream, so the tag is found again although everything
  // was read; flag 0 goes on from the current place and finds no second one.
  EXPECT_EQ(Find_Tag_Line(f, "#EOC", 1), 1);
  EXPECT_EQ(Find_Tag_Line(f, "#EOC", 0), 0);
  EXPECT_EQ(Find_Tag_Line(f, "", 1), 0);
  std::fclose(f);

  char line[5];
  f = stream_of("abcdefgh\nxy\r\n");
  // Returns the stored length plus one, 4 + 1 here and 2 + 1 for xy, which leaves 0 for the end of
  // the stream. The cut part of a long line is dropped, as is a carriage return.
  EXPECT_EQ(Read_Line(f, line, 5), 5);
  EXPECT_STREQ(line, "abcd");
  EXPECT_EQ(Read_Line(f, line, 5), 3);
  EXPECT_STREQ(line, "xy");
  EXPECT_EQ(Read_Line(f, line, 5), 0);
  EXPECT_EQ(Read_Line(f, nullptr, 5), -1);
  std::fclose(f);

  int ints[4];
  f = stream_of("0x10 010 -3\n7 8\n");
  // Reads one line only: the missing fourth number becomes 0 instead of being taken from the next
  // line. Prefixes follow C, so 0x10 is 16.
  EXPECT_EQ(Read_Int_Line(f, ints, 4), 1);
  EXPECT_EQ(ints[0], 16);
  EXPECT_EQ(ints[1], 8);  // octal
  EXPECT_EQ(ints[2], -3);
  EXPECT_EQ(ints[3], 0);
  EXPECT_EQ(Read_Int_Line(f, ints, 1), 1);
  EXPECT_EQ(ints[0], 7);
  EXPECT_EQ(Read_Int_Line(f, ints, 2), 0);
  EXPECT_EQ(ints[0], 0);
  std::fclose(f);

  double d[3];
  f = stream_of(" 1.5 2e3 x");
  // Stops at the first word that is no number, returns how many were read and sets the remainder
  // to 0.
  EXPECT_EQ(Read_Doubles(f, d, 3), 2);
  EXPECT_DOUBLE_EQ(d[1], 2000.0);
  EXPECT_EQ(d[2], 0.0);
  std::fclose(f);

  char text[] = "  a b  ";
  EXPECT_EQ(Trim_Text(text, 3), 3);
  EXPECT_STREQ(text, "a b");
  char target[8];
  // The leading blanks go and the end is filled with blanks: abc and four blanks make 7
  // characters, the eighth byte is the terminator.
  EXPECT_EQ(Copy_Trimmed("  abc  ", target, 8, 1 | 4), 7);
  EXPECT_STREQ(target, "abc    ");
  EXPECT_EQ(Copy_Trimmed("abcdefghijk", target, 4, 0), 3);
  EXPECT_STREQ(target, "abc");

  char* copy = Copy_Text_N("abc", 10);
  EXPECT_STREQ(copy, "abc");
  Free_Text(copy);
  // A null source gives a text of one line feed, not null, and it has to be freed like any other.
  copy = Copy_Text_N(nullptr, 3);
  EXPECT_STREQ(copy, "\n");
  EXPECT_EQ(Free_Text(copy), nullptr);
}
