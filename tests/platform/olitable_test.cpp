#include "olitable.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// A stream holding the text, positioned at its start.
struct Stream {
  explicit Stream(const std::string& text) : f(std::tmpfile()) {
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
  }
  ~Stream() { std::fclose(f); }
  std::string rest() {
    std::string s;
    int c;
    while ((c = std::getc(f)) != EOF) s.push_back(static_cast<char>(c));
    return s;
  }
  FILE* f;
};

using Table = std::unique_ptr<OLI_TABLE, decltype(&deleteOLITable)>;
Table read(FILE* f) { return Table(readOLITableFromFILE(f), &deleteOLITable); }

// A table as the table writer writes it: two title groups, group, heading and
// unit lines, two boundaries, two rows with escapes.
const std::string kWriterTable =
    "#SHOWTABLE\n"
    " 1 0 1\n"
    " Lasten\n"
    " Tabelle 1\n"
    " 2 1 -1 -1 2\n"
    " 5.000000 17.000000\n"
    "       Schnittgr\x94\xE1"
    "en\n"
    " Nr     N        V\n"
    "       kN       kN\n"
    "  1 \xCEu  12.50\xCEr   3.00 \xCE{\xCEL 0 -1 -1 1.000000 1.000000 }\n"
    "  2   -4.00   0.00\n"
    "#END_OF_TEXT\n";

}  // namespace

TEST(TableReader, ReadsTheTableWritersBlockAndStopsBehindIt) {
  Stream s(kWriterTable + "#LAYOUT MOVE 1 -0.4\n");
  Table t = read(s.f);
  ASSERT_TRUE(t);
  EXPECT_TRUE(t->complete) << t->message;
  EXPECT_EQ(t->kind, OLI_TABLE_COLUMNS);
  EXPECT_EQ((std::vector<int>(t->title_counts, t->title_counts + 3)), (std::vector<int>{1, 0, 1}));
  EXPECT_EQ(t->titles[0], std::vector<std::string>{"Lasten"});
  EXPECT_TRUE(t->titles[1].empty());
  EXPECT_EQ(t->titles[2], std::vector<std::string>{"Tabelle 1"});
  EXPECT_EQ(t->heading_lines, 2);
  EXPECT_EQ(t->unit_lines, 1);
  EXPECT_EQ(t->boundaries, (std::vector<double>{5.0, 17.0}));
  ASSERT_EQ(t->headings.size(), 2u);
  EXPECT_EQ(t->headings[1], "Nr     N        V");
  EXPECT_EQ(t->units, std::vector<std::string>{"      kN       kN"});
  ASSERT_EQ(t->rows.size(), 2u);
  EXPECT_EQ(t->rows[0], " 1 \xCEu  12.50\xCEr   3.00 \xCE{\xCEL 0 -1 -1 1.000000 1.000000 }");
  EXPECT_EQ(s.rest(), "#LAYOUT MOVE 1 -0.4\n");
}

TEST(TableReader, ReadsTheFormsOfTheErrorListTheAnnexReportsAndTheOlderWriters) {
  struct Case {
    const char* name;
    std::string text;
    int kind;
    std::vector<std::string> titles0;
    std::vector<std::string> rows;
    std::string after;
  };
  const Case cases[] = {
      // Base's error list: no leading blanks on the count and structure lines.
      {"error list",
       "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Datei fehlt\n Zeile 3\n\n#END_OF_TEXT\nx\n",
       OLI_TABLE_TEXT,
       {},
       {"Datei fehlt", "Zeile 3", ""},
       "x\n"},
      // Annex report: titles only, five numbers in the structure line, no end line.
      {"annex titles",
       "#SHOWTABLE\n1 3 0\n Parameter\n Deutschland\n \n EC5\n0 0 0 0 0\n#LAYOUT MOVE 1 -0.5\n",
       OLI_TABLE_TITLES,
       {"Parameter"},
       {},
       "#LAYOUT MOVE 1 -0.5\n"},
      // Annex report: body lines with and without the leading blank.
      {"annex body",
       "#SHOWTABLE\n0 1 0\n Rissfaktor\n0 0 -1 -1 0\nk = 0.67\n k = 1.0\n#END_OF_TEXT\n",
       OLI_TABLE_COLUMNS,
       {},
       {"k = 0.67", "k = 1.0"},
       ""},
      // Older caption form.
      {"caption", "#SHOWTABLE\n 1 0 0\n Bild 1\n 0 0 0 0\n", OLI_TABLE_TITLES, {"Bild 1"}, {}, ""},
      // Older paragraph form, written with CRLF line ends.
      {"CRLF", "#SHOWTABLE\r\n 0 0 0\r\n 0 0 -1 -1\r\n Text\r\n#END_OF_TEXT\r\n", OLI_TABLE_TEXT, {}, {"Text"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stream s(c.text);
    Table t = read(s.f);
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->complete) << t->message;
    EXPECT_EQ(t->kind, c.kind);
    EXPECT_EQ(t->titles[0], c.titles0);
    EXPECT_EQ(t->rows, c.rows);
    EXPECT_EQ(s.rest(), c.after);
  }
}

TEST(TableReader, StructureLineWithTheTablesFlagAndTheTransposedForm) {
  Stream s(
      "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 1 0 0 0 0 0 0 0 2\n 4.000000\n a\n b\n c\n#END_OF_TEXT\n"
      "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 3\n 6.000000 9.000000 14.000000\n x\n#END_OF_TEXT\n");
  Table a = read(s.f);
  ASSERT_TRUE(a);
  EXPECT_TRUE(a->complete);
  EXPECT_EQ(a->structure_flag, 2);
  EXPECT_EQ(a->rows, std::vector<std::string>{"c"});
  Table b = read(s.f);
  ASSERT_TRUE(b);
  EXPECT_TRUE(b->complete);
  EXPECT_EQ(b->kind, OLI_TABLE_COLUMNS);
  EXPECT_EQ(b->boundaries.size(), 3u);
  EXPECT_TRUE(b->headings.empty());
  EXPECT_EQ(b->rows, std::vector<std::string>{"x"});
  EXPECT_FALSE(read(s.f));
}

TEST(TableReader, NoTableGivesNullAndLeavesTheStream) {
  EXPECT_FALSE(readOLITableFromFILE(nullptr));
  Stream s("\n\n#SHOWGRAFIC\n -1\n");
  EXPECT_FALSE(read(s.f));
  EXPECT_EQ(s.rest(), "#SHOWGRAFIC\n -1\n");
  Stream empty("");
  EXPECT_FALSE(read(empty.f));
}

// Cut after every line: each prefix gives a table object (or none before the
// keyword), marked damaged with a message naming the line where the rest is
// missing, and keeps what was read.
TEST(TableReader, ABlockCutAfterEveryLineIsDamagedAndKeepsWhatWasRead) {
  std::vector<std::size_t> ends;
  for (std::size_t i = 0; i < kWriterTable.size(); ++i)
    if (kWriterTable[i] == '\n') ends.push_back(i + 1);
  for (std::size_t n = 0; n + 1 < ends.size(); ++n) {
    SCOPED_TRACE(n);
    Stream s(kWriterTable.substr(0, ends[n]));
    Table t = read(s.f);
    ASSERT_TRUE(t);
    EXPECT_FALSE(t->complete);
    EXPECT_EQ(t->error_line, static_cast<long>(n) + 2);
    EXPECT_EQ(t->message,
              "Zeile " + std::to_string(n + 2) + ": Die Tabelle bricht ab, ihre Zeile \"#END_OF_TEXT\" fehlt.");
  }
  // Cut by the next block: the rows read stay, the next block is left to its reader.
  Stream s(kWriterTable.substr(0, ends[9]) + "#SHOWGRAFIC\n -1\n");
  Table t = read(s.f);
  ASSERT_TRUE(t);
  EXPECT_FALSE(t->complete);
  EXPECT_EQ(t->rows.size(), 1u);
  EXPECT_EQ(t->error_line, 11);
  EXPECT_EQ(s.rest(), "#SHOWGRAFIC\n -1\n");
}

TEST(TableReader, DamagedNumbersAreReportedAndTheRestIsKeptAsText) {
  struct Case {
    const char* name;
    std::string text;
    long line;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {"count of 10^9", "#SHOWTABLE\n 1000000000 0 0\n a\n#END_OF_TEXT\n", 2, {"1000000000 0 0", "a"}},
      {"not a number", "#SHOWTABLE\n eins 0 0\n#END_OF_TEXT\n", 2, {"eins 0 0"}},
      {"two counts", "#SHOWTABLE\n 0 0\n#END_OF_TEXT\n", 2, {"0 0"}},
      {"unknown structure", "#SHOWTABLE\n 0 0 0\n 1 1 5 5 2\n a\n#END_OF_TEXT\n", 3, {"1 1 5 5 2", "a"}},
      {"boundaries 10^9",
       "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 1000000000\n a\n#END_OF_TEXT\n",
       3,
       {"1 0 -1 -1 1000000000", "a"}},
      {"NaN boundary", "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 2\n 3.0 nan\n a\n#END_OF_TEXT\n", 4, {"3.0 nan", "a"}},
      {"inf boundary", "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 1\n inf\n#END_OF_TEXT\n", 4, {"inf"}},
      {"too few boundaries", "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 3\n 3.0 4.0\n#END_OF_TEXT\n", 4, {"3.0 4.0"}},
      {"falling boundaries", "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 2\n 9.0 4.0\n#END_OF_TEXT\n", 4, {"9.0 4.0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stream s(c.text + "#NEWPAGE\n");
    Table t = read(s.f);
    ASSERT_TRUE(t);
    EXPECT_FALSE(t->complete);
    EXPECT_EQ(t->error_line, c.line);
    EXPECT_EQ(t->message.rfind("Zeile " + std::to_string(c.line) + ": ", 0), 0u) << t->message;
    EXPECT_EQ(t->kind, OLI_TABLE_TEXT);
    EXPECT_EQ(t->rows, c.rows);
    EXPECT_EQ(s.rest(), "#NEWPAGE\n");  // the block's end line was found
  }
}

TEST(TableReader, BinaryBytesStayInTheirLine) {
  const std::string row("a\0b\xFF\x01", 5);
  Stream s("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n " + row + "\n#END_OF_TEXT\n");
  Table t = read(s.f);
  ASSERT_TRUE(t);
  EXPECT_TRUE(t->complete);
  EXPECT_EQ(t->rows, std::vector<std::string>{row});
}

TEST(TableReader, LinesInMemoryCountFromTheFilesFirstLine) {
  const std::vector<std::string> lines = {"#CONTENTS", " POS. 1: Test", "#SHOWTABLE", " 0 0 0", " 0 0 -1 -1",
                                          " a",        "#SHOWPARA"};
  std::size_t pos = 0;
  EXPECT_FALSE(platform::read_oli_table(lines, pos));
  EXPECT_EQ(pos, 0u);
  pos = 2;
  std::unique_ptr<OLI_TABLE, decltype(&deleteOLITable)> t(platform::read_oli_table(lines, pos), &deleteOLITable);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->rows, std::vector<std::string>{"a"});
  EXPECT_EQ(t->error_line, 7);  // the paragraph section cuts the table in the file's line 7
  EXPECT_EQ(pos, 6u);
}

TEST(TableReader, ReadsTheCompactLinesAsTheVectorOfLines) {
  const platform::TextLines lines(
      "#CONTENTS\r\n POS. 1: Test\n#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n a\r\n b\n#END_OF_TEXT\n#SHOWPARA");
  std::size_t pos = 2;
  std::unique_ptr<OLI_TABLE, decltype(&deleteOLITable)> t(platform::read_oli_table(lines, pos), &deleteOLITable);
  ASSERT_TRUE(t);
  EXPECT_TRUE(t->complete);
  EXPECT_EQ(t->rows, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(pos, 8u);
}

// A reader that can show only so many lines keeps only so many: the others
// are read past (the block ends where it ends) and counted.
TEST(TableReader, KeepsAtMostTheBodyLinesAskedFor) {
  std::string text = "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 1\n 5.0\n Nr\n";
  for (int i = 0; i < 1000; ++i) text += " " + std::to_string(i) + "\n";
  const platform::TextLines lines(text + "#END_OF_TEXT\n#NEWPAGE\n");
  std::size_t pos = 0;
  std::unique_ptr<OLI_TABLE, decltype(&deleteOLITable)> t(platform::read_oli_table(lines, pos, 1, 3), &deleteOLITable);
  ASSERT_TRUE(t);
  EXPECT_TRUE(t->complete);
  EXPECT_EQ(t->headings, std::vector<std::string>{"Nr"});
  EXPECT_EQ(t->rows, (std::vector<std::string>{"0", "1", "2"}));
  EXPECT_EQ(t->rows_left_out, 997);
  EXPECT_EQ(lines[pos], "#NEWPAGE");
}

// The lines are the ones a split into strings gives, read in any order: on,
// back one line, far back, far ahead.
TEST(TextLines, GiveEveryLineInAnyOrderWithoutItsLineEnd) {
  EXPECT_EQ(platform::TextLines("").size(), 0u);
  EXPECT_EQ(platform::TextLines("\n").size(), 1u);
  const platform::TextLines ends("a\r\n\nb\r");
  ASSERT_EQ(ends.size(), 3u);
  EXPECT_EQ(ends[0], "a");
  EXPECT_EQ(ends[1], "");
  EXPECT_EQ(ends[2], "b");

  std::string text;
  std::vector<std::string> want;
  for (int i = 0; i < 1000; ++i) {
    want.push_back(i % 7 == 0 ? std::string() : "Zeile " + std::to_string(i));
    text += want.back() + (i % 3 == 0 ? "\r\n" : "\n");
  }
  const platform::TextLines lines(text);
  ASSERT_EQ(lines.size(), want.size());
  for (std::size_t i : {0, 1, 2, 63, 64, 65, 64, 500, 3, 999, 998, 128, 127, 700}) EXPECT_EQ(lines[i], want[i]) << i;
  for (std::size_t i = 0; i < want.size(); ++i) ASSERT_EQ(lines[i], want[i]) << i;
  EXPECT_EQ(lines.cut_lines(), 0u);
  EXPECT_EQ(lines.first_cut_line(), lines.size());

  // A line longer than asked is handed out cut; the cut lines are counted.
  const platform::TextLines cut("kurz\n" + std::string(10, 'x') + "\r\nvier\n" + std::string(6, 'y'), 5);
  ASSERT_EQ(cut.size(), 4u);
  EXPECT_EQ(cut[1], "xxxxx");
  EXPECT_EQ(cut[2], "vier");
  EXPECT_EQ(cut[3], "yyyyy");
  EXPECT_EQ(cut.cut_lines(), 2u);
  EXPECT_EQ(cut.first_cut_line(), 1u);
}

TEST(TableColours, AreKeptAndHandedBackWithinTheirCount) {
  int saved[OLI_TABLE_COLOUR_COUNT];
  ASSERT_EQ(getOLITableColours(saved, OLI_TABLE_COLOUR_COUNT), OLI_TABLE_COLOUR_COUNT);
  int mine[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  EXPECT_EQ(setOLITableColours(mine, 10), OLI_TABLE_COLOUR_COUNT);
  int back[10] = {};
  EXPECT_EQ(getOLITableColours(back, 10), OLI_TABLE_COLOUR_COUNT);
  EXPECT_EQ((std::vector<int>(back, back + 10)), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 0, 0}));
  EXPECT_EQ(setOLITableColours(mine + 5, 2), 2);
  EXPECT_EQ(getOLITableColours(back, 3), 3);
  EXPECT_EQ((std::vector<int>(back, back + 3)), (std::vector<int>{6, 7, 3}));
  EXPECT_EQ(getOLITableColours(nullptr, 4), 0);
  EXPECT_EQ(setOLITableColours(nullptr, 4), 0);
  EXPECT_EQ(setOLITableColours(saved, OLI_TABLE_COLOUR_COUNT), OLI_TABLE_COLOUR_COUNT);
}
