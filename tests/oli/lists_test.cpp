#include <gtest/gtest.h>

#include <string>

#include "capture.h"
#include "codepage.h"
#include "message_output.h"
#include "oli_fixture.h"
#include "olicompare.h"
#include "olilists.h"

namespace {

class Lists : public OliTest {
 protected:
  void SetUp() override {
    OliTest::SetUp();
    OliKeyListClear();
    OliLiteratureClear();
    OliSetColumnFont(7);
  }
};

std::string para(const char* body, const std::string& lines) {
  return std::string("\n#SHOWPARA\n") + body + "-1\n" + lines + "#END_OF_TEXT\n0x0\n-1\n";
}

std::string small_line(const std::string& text) { return para("0x0\n3\n", " " + text + "\n"); }

// The frame of a framed note list of width w and height h (the texts as the
// writer prints them with %lf), with the positioning index 0 around it.
std::string frame(const char* reserve, const char* w, const char* h) {
  const std::string W = w, H = h;
  return std::string("#LAYOUT RESERVE ") + reserve + "\n#LAYOUT STORE 0\n" +
         "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 " + W + " 0.000000 " + H + "\n" +  //
         " 1  0.000000 0.000000 0.000000 " + H + "\n" +                                //
         " 1  0.000000 " + H + " " + W + " " + H + "\n" +                              //
         " 1  " + W + " " + H + " " + W + " 0.000000\n" +                              //
         " 1  " + W + " 0.000000 0.000000 0.000000\n" +                                //
         " -1\n#LAYOUT RESTORE 0\n";
}

const std::string kBlock = "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n";

// Runs first in this program: no note list has ever been opened.
TEST_F(Lists, FramedListBeforeAnyListWasOpenedWritesNothing) {
  Capture c;
  OliNoteListFramed(c.f(), 3, 5.0);
  OliNoteListFramedSmall(c.f(), 3, 5.0);
  EXPECT_EQ(c.text(), "");
}

TEST_F(Lists, KeyEntriesAreUniqueAndDropStopsAtZero) {
  EXPECT_EQ(OliKeyListAdd("a", "Breite %d mm", 5), 19);  // "a╬r - Breite 5 mm╬r"
  EXPECT_EQ(OliKeyListAdd("a", "anders"), 0);
  EXPECT_EQ(OliKeyListCount(), 1);
  OliKeyListMark();
  OliKeyListAdd("b", "Höhe"_dos);
  OliKeyListAdd("c", "Tiefe");
  OliKeyListRewind();
  EXPECT_EQ(OliKeyListCount(), 1);
  OliKeyListDrop(5);
  EXPECT_EQ(OliKeyListCount(), 0);
}

TEST_F(Lists, FlowingKeyLinesWrapAtTheLineLength) {
  const std::string x(51, 'x');
  // Each line is key, "╬r - ", 51 characters and "╬r": 60 bytes, counted 64.
  for (const char* k : {"k1", "k2", "k3"}) EXPECT_EQ(OliKeyListAdd(k, x.c_str()), 60);
  const std::string e1 = "k1╬r - "_dos + x + "╬r"_dos, e2 = "k2╬r - "_dos + x + "╬r"_dos,
                    e3 = "k3╬r - "_dos + x + "╬r"_dos;
  Capture c;
  // 17 cm text width, no margin: 160 characters; 64 + 64 fit, the third starts
  // a new line; each output line loses the last three of its five blanks.
  OliKeyListWriteFlow(c.f());
  EXPECT_EQ(c.text(), "#LAYOUT MOVE 1 0.1\n" + small_line(e1 + "     " + e2 + "  ") + small_line(e3 + "  ") +
                          "#LAYOUT MOVE 1 0.4\n");
  // A left margin of 8.5 cm halves the line: 80 characters, one entry a line.
  Capture d;
  OliSetLeftMargin(nullptr, 8.5f);
  OliKeyListWriteFlow(d.f());
  EXPECT_EQ(d.text(), "#LAYOUT MOVE 1 0.1\n" + small_line(e1 + "  ") + small_line(e2 + "  ") + small_line(e3 + "  ") +
                          "#LAYOUT MOVE 1 0.4\n");
}

TEST_F(Lists, KeyColumnsTabAfterTheLongestKey) {
  OliKeyListAdd("b", "Breite");
  OliKeyListAdd("h_ef", "Einbindetiefe");
  EXPECT_EQ(OliKeyListAddNumbered("n%d", "Reihe", 3), 14);  // "n3╬r - Reihe╬r"
  Capture c;
  OliKeyListWriteColumns(c.f());
  // The longest key "h_ef" prints 4 characters: the tab after 5 characters
  // of font 3 (125 to the 17 cm line): 5 x 17 / 125 = 0.68 cm.
  EXPECT_EQ(c.text(), "#LAYOUT MOVE 1 0.1\n" +
                          para("0x40\n3\n0x0 1\n2 0.68\n", " b╬tBreite\n h_ef╬tEinbindetiefe\n n3╬tReihe\n"_dos));
  EXPECT_EQ(OliGetColumnFont(), 3);
  Capture d;
  OliKeyListClear();
  OliKeyListWriteColumns(d.f());
  OliKeyListWriteFlow(d.f());
  EXPECT_EQ(d.text(), "");
}

TEST_F(Lists, KeyColumnsShowKeysAndExplanationsFilled) {
  // Filled as in the line of the entry: "Breite in mm", "n3", "Reihe 3",
  // "nach [1]"; a percent sign of an argument prints as it is. The longest
  // printed key "k_mod" counts 4 characters (its escapes none): the tab at
  // 5 x 17 / 125 = 0.68 cm.
  OliKeyListAdd("b", "Breite in %s", "mm");
  OliKeyListAdd("%c", "Anteil %d %s", 'p', 50, "%");
  OliKeyListAddNumbered("n%d", "Reihe %d", 3);
  OliKeyListAddSource("k╬\\mod╬r"_dos, "nach [%d]", "DIN EN 1995-1-1");
  Capture c;
  OliKeyListWriteColumns(c.f());
  EXPECT_EQ(c.text(), "#LAYOUT MOVE 1 0.1\n" + para("0x40\n3\n0x0 1\n2 0.68\n",
                                                    " b╬tBreite in mm\n p╬tAnteil 50 %\n n3╬tReihe 3\n"
                                                    " k╬\\mod╬r╬tnach [1]\n"_dos));
}

TEST_F(Lists, SourcesAreNumberedByFirstUseAndPrintedUnderConversionRecords) {
  EXPECT_GT(OliKeyListAddSource("k_mod", "nach [%d]", "DIN EN 1995-1-1"), 0);
  EXPECT_EQ(OliLiteratureNumber("DIN 1052"), 2);
  // The second use of a source gives its number again; the further arguments
  // of the entry are the integer and the source, in this order.
  EXPECT_GT(OliKeyListAddNumberedSource("k%d", "Nr. %%d nach [%d]: %%s", 2, "DIN EN 1995-1-1"), 0);
  EXPECT_EQ(OliLiteratureNumber("DIN EN 1995-1-1"), 1);
  Capture k;
  OliKeyListWriteFlow(k.f());
  EXPECT_EQ(k.text(), "#LAYOUT MOVE 1 0.1\n" +
                          small_line("k_mod╬r - nach [1]╬r     k2╬r - Nr. 2 nach [1]: DIN EN 1995-1-1╬r  "_dos) +
                          "#LAYOUT MOVE 1 0.4\n");
  Capture c;
  OliLiteratureWrite(c.f());
  // (2 + 3) x 0.286 = 1.43 cm reserved.
  EXPECT_EQ(c.text(),
            "#LAYOUT RESERVE 1.43\n"
            "#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n0 0 -1 -1\n#END_OF_TEXT\n"
            "#LAYOUT MOVE 1 -0.8\n"
            "#LAYOUT CONVERSION 1\n"
            "#SHOWTABLE\n 0 0 2\n  [1] DIN EN 1995-1-1\n  [2] DIN 1052\n0 0 -1 -1\n#END_OF_TEXT\n"
            "#LAYOUT CONVERSION 0\n");
}

TEST_F(Lists, CapacitiesRefuseOrCutNeverOverrun) {
  testing::internal::CaptureStdout();
  for (int i = 0; i < OLI_KEY_LIST_SIZE; ++i) EXPECT_GT(OliKeyListAddNumbered("K%d", "x", i), 0);
  EXPECT_EQ(OliKeyListAddNumbered("K%d", "x", 99), 0);  // the 76th key
  EXPECT_EQ(OliKeyListCount(), OLI_KEY_LIST_SIZE);
  for (int i = 1; i <= OLI_LITERATURE_SIZE; ++i)
    EXPECT_EQ(OliLiteratureNumber(("Quelle " + std::to_string(i)).c_str()), i);
  EXPECT_EQ(OliLiteratureNumber("Quelle 21"), 0);
  EXPECT_EQ(OliLiteratureNumber("Quelle 20"), 20);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Fehler in 'zoliwrt': Legende voll, 'K99' nicht aufgenommen!\n"
            "Fehler in 'zoliwrt': Literaturliste voll, Quelle nicht aufgenommen!\n");

  // A line is cut to 235 characters, a source to 200 (and found by them).
  OliKeyListClear();
  const std::string long_text(300, 'e');
  EXPECT_EQ(OliKeyListAdd("k", "%s", long_text.c_str()), OLI_KEY_LINE_SIZE);
  OliLiteratureClear();
  const std::string source(250, 's');
  EXPECT_EQ(OliLiteratureNumber(source.c_str()), 1);
  EXPECT_EQ(OliLiteratureNumber(source.substr(0, 200).c_str()), 1);

  // A note list takes 100 lines of at most 299 characters.
  OliNoteListOpen(0);
  for (int i = 0; i < 120; ++i) OliNoteListAdd(0, "%d %s", i, long_text.c_str());
  EXPECT_EQ(OliNoteListCount(0), OLI_NOTE_LINES);
  EXPECT_EQ(std::string(OliNoteListLine(0, 99)), ("99 " + long_text).substr(0, OLI_NOTE_LINE_SIZE));
}

TEST_F(Lists, NumberedListCountsFromZeroOverAllLines) {
  OliNoteListOpen(0);
  OliNoteListAdd(0, " ");
  OliNoteListAdd(0, "Erste %d", 1);
  OliNoteListAdd(0, "+weiter");
  OliNoteListAdd(0, "Zweite");
  Capture c;
  OliNoteListWrite(0, 2, c.f());
  EXPECT_EQ(c.text(), kBlock + " \n  1 Erste 1\n    weiter\n  3 Zweite\n#END_OF_TEXT\n");
  EXPECT_EQ(OliNoteListIsOpen(0), 0);
  EXPECT_STREQ(OliNoteListLine(0, 1), "?????");  // closed
  EXPECT_EQ(OliNoteListCount(0), 4);             // the lines stay stored
  Capture d;
  OliNoteListWrite(0, 2, d.f());  // not open: nothing
  EXPECT_EQ(d.text(), "");
}

TEST_F(Lists, StylesBulletsWarningsSmallPrintAndStandAlone) {
  struct Case {
    int style;
    std::string expected;
  } cases[] = {
      {1, kBlock + " ╬/o╬r Holz nass\n   und kalt\n \n#END_OF_TEXT\n"_dos},
      {3, kBlock + " >>> Holz nass !\n     und kalt !\n \n#END_OF_TEXT\n"},
      {4, small_line("Holz nass") + " \n"},
      {5, " Holz nass\n und kalt\n \n"},
  };
  for (const Case& k : cases) {
    OliNoteListOpen(2);
    OliNoteListAdd(2, "Holz %s", "nass");
    OliNoteListAdd(2, "+und kalt");
    OliNoteListAdd(2, "+  ");  // a blank continuation
    Capture c;
    OliNoteListWrite(2, k.style, c.f());
    EXPECT_EQ(c.text(), k.expected) << k.style;
  }
  Capture e;
  OliNoteListOpen(2);
  OliNoteListWrite(2, 3, e.f());
  EXPECT_EQ(e.text(), kBlock + "#END_OF_TEXT\n");
}

TEST_F(Lists, BlankFormatMakesABlankLineWhateverItsArguments) {
  OliNoteListOpen(5);
  // The format is judged on its first 99 characters: all blanks.
  OliNoteListAdd(5, std::string(99, ' ').append("%s").c_str(), "Text");
  OliNoteListAdd(5, "%s", "");  // a text line, even though empty
  OliNoteListAdd(5, "a\nb");    // a line end cannot end the body line
  OliNoteListAdd(12, "nie");    // no such list
  Capture c;
  OliNoteListWrite(5, 0, c.f());
  EXPECT_EQ(c.text(), kBlock + " \n \n a b\n#END_OF_TEXT\n");
  EXPECT_EQ(OliNoteListCount(12), 0);
  EXPECT_EQ(OliNoteListIsOpen(-1), 0);
}

TEST_F(Lists, ColumnListAddsSpaceForBlankLinesAndReturnsToKindOne) {
  // The second column 20 characters of font 7 in: 20 x 17 / 106 = 3.20755 cm.
  OliNoteListOpenTwoColumns(1, 0.0, 20.0);
  OliNoteListAdd(1, "a");
  OliNoteListAdd(1, "%s", "b");
  OliNoteListAdd(1, " ");  // blank: 0.19 cm of space
  OliNoteListAdd(1, "c");
  OliNoteListAdd(1, "d");
  OliNoteListAdd(1, "  ");
  Capture c;
  OliNoteListWrite(1, 0, c.f());
  EXPECT_EQ(c.text(),
            "\n#SHOWPARA\n0x40\n7\n0x0 1\n2 3.20755\n-1\n a╬tb\n#END_OF_TEXT\n0x1004\n2 0.19\n"
            "0x40\n7\n0x0 1\n2 3.20755\n-1\n c╬td\n#END_OF_TEXT\n0x1000\n2 0.19\n-1\n"_dos);
  // Written once, the list is plain again.
  OliNoteListOpen(1);
  OliNoteListAdd(1, "x");
  Capture d;
  OliNoteListWrite(1, 0, d.f());
  EXPECT_EQ(d.text(), kBlock + " x\n#END_OF_TEXT\n");
}

TEST_F(Lists, ColumnPositionsAreCharactersOfTheColumnFont) {
  // Tab stops are centimetres: 15 and 30 characters of font 3 (125 to the
  // 17 cm line) are 15 x 0.136 = 2.04 and 30 x 0.136 = 4.08 cm; before, the
  // stops stood at 15 and 30 cm, off the page.
  OliSetColumnFont(3);
  OliNoteListOpenThreeColumns(3, 0.0, 15.0, 30.0);
  for (const char* cell : {"Stab", "b", "h"}) OliNoteListAdd(3, "%s", cell);
  Capture c;
  OliNoteListWrite(3, 0, c.f());
  EXPECT_EQ(c.text(), "\n#SHOWPARA\n0x40\n3\n0x0 2\n2 2.04\n2 4.08\n-1\n Stab╬tb╬th\n#END_OF_TEXT\n0x0\n-1\n"_dos);
}

TEST_F(Lists, FramedListFromAMeasuredWidthOfFifty) {
  OliNoteListOpen(6);
  const std::string line(50, 'w');
  OliNoteListAdd(6, "%s", line.c_str());
  Capture c;
  // Width 50 x 0.18 = 9 cm; height (1 + 0.8) x 0.38 = 0.684 cm; 0.5 cm more reserved.
  OliNoteListFramed(c.f(), 6, -1.0);
  EXPECT_EQ(c.text(), frame("1.184", "9.000000", "0.684000") + "#LAYOUT MOVE 1 0.19\n#LAYOUT MARGINS 1 0.3 0\n" +
                          kBlock + " " + line + "\n#END_OF_TEXT\n#LAYOUT MARGINS 1 0 0\n");
}

TEST_F(Lists, SmallFramedListInSmallPrintWithAGivenWidth) {
  OliSetLeftMargin(nullptr, 1.0f);
  OliNoteListOpen(7);
  OliNoteListAdd(7, "eins");
  OliNoteListAdd(7, "zwei");
  Capture c;
  // Height (2 + 0.8) x 0.286 = 0.8008 cm.
  OliNoteListFramedSmall(c.f(), 7, 4.0);
  EXPECT_EQ(c.text(), frame("1.3008", "4.000000", "0.800800") + "#LAYOUT MOVE 1 0.19\n#LAYOUT MARGINS 1 1.3 0\n" +
                          small_line("eins") + small_line("zwei") + "#LAYOUT MARGINS 1 1 0\n");
}

TEST_F(Lists, FullPositioningPoolGivesTheConsoleMessageAndNoStoredPosition) {
  Capture pool;
  for (int i = 0; i < 10; ++i) ASSERT_EQ(OliPositionTake(pool.f()), i);
  OliNoteListOpen(8);  // a list that is closed again before framing
  OliNoteListAdd(8, "x");
  OliNoteListWrite(8, 0, nullptr);
  Capture c;
  testing::internal::CaptureStdout();
  OliNoteListFramed(c.f(), 8, 2.0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Fehler in 'zoliwrt': Kein Positionierungsindex mehr frei!\n");
  // Only the frame: the list is closed. No STORE or RESTORE around it.
  EXPECT_EQ(c.text(),
            "#LAYOUT RESERVE 1.184\n"
            "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 2.000000 0.000000 0.684000\n"
            " 1  0.000000 0.000000 0.000000 0.684000\n 1  0.000000 0.684000 2.000000 0.684000\n"
            " 1  2.000000 0.684000 2.000000 0.000000\n 1  2.000000 0.000000 0.000000 0.000000\n"
            " -1\n#LAYOUT MOVE 1 0.19\n#LAYOUT MARGINS 1 0.3 0\n#LAYOUT MARGINS 1 0 0\n");
}

TEST_F(Lists, MessageListBecomesFramedNoteListFourWithBoldLines) {
  Set_Message_Note_Writer(OliWriteMessageNote);
  const int list = Open_Message_List();
  ASSERT_GE(list, 0);
  Output_To_List("%s", "Randabstand zu klein: 50 % von a4,c");
  Output_To_List("%s", "Zweite Zeile %s");
  Capture c;
  Write_Message_List_Note(c.f());
  Close_Message_List(list);
  Set_Message_Note_Writer(nullptr);
  // 35 printed characters: 6.3 cm; two lines: (2 + 0.8) x 0.38 = 1.064 cm.
  EXPECT_EQ(c.text(), frame("1.564", "6.300000", "1.064000") + "#LAYOUT MOVE 1 0.19\n#LAYOUT MARGINS 1 0.3 0\n" +
                          kBlock + " ╬bRandabstand zu klein: 50 % von a4,c\n ╬bZweite Zeile %s\n#END_OF_TEXT\n"_dos +
                          "#LAYOUT MARGINS 1 0 0\n");
}

}  // namespace
