/*
 * Compares whole captured paragraph sections, from the #SHOWPARA head through format values and
 * body lines to the closing record. Setters such as OliParaSetFont only leave settings pending;
 * the next OliParaText writes them, as the section head or as the change to a new paragraph, and
 * OliParaEnd closes the section. These settings are process-wide, so the fixture puts them back
 * before each test. The last test builds a section from the single writers instead, where the
 * caller supplies the body lines and the order of the steps.
 */
#include <gtest/gtest.h>

#include <string>

#include "capture.h"
#include "codepage.h"
#include "oli_fixture.h"
#include "paragraph.h"

namespace {

using Paragraph = OliTest;

const std::string kHead = "\n#SHOWPARA\n";

TEST_F(Paragraph, TitleWithSpaceAfterGivesTheTenLines) {
  Capture c;
  OliParaSetFont(5);
  EXPECT_EQ(OliParaText(c.f(), "Title\n"), 0);
  // No paragraph follows this space, so it ends up in the closing record: flag 0x1000 and the
  // value line "2 0.1".
  OliParaAddSpace(0.1);
  EXPECT_EQ(OliParaEnd(c.f()), 0);
  EXPECT_EQ(c.text(), "\n#SHOWPARA\n0x0\n5\n-1\n Title\n#END_OF_TEXT\n0x1000\n2 0.1\n-1\n");
}

TEST_F(Paragraph, LinesGoThroughTheHostStreamTable) {
  Capture c;
  // The counter is shared by the whole program and must start at zero here. The fixture installed
  // counting_fprintf in the stream table, so a count above zero means that the writer printed
  // through that table.
  g_table_fprintf_calls = 0;
  OliParaText(c.f(), "a\n");
  OliParaEnd(c.f());
  EXPECT_GT(g_table_fprintf_calls, 0);
}

TEST_F(Paragraph, OpenLineIsContinuedAndEndedByEnd) {
  Capture c;
  // Without a line feed the line stays open: the next text continues it without a new leading
  // blank.
  OliParaText(c.f(), "Länge "_dos);
  OliParaText(c.f(), "%d mm", 120);
  OliParaEnd(c.f());
  EXPECT_EQ(c.text(), kHead + "0x0\n4\n-1\n Länge 120 mm\n#END_OF_TEXT\n0x0\n-1\n"_dos);
}

TEST_F(Paragraph, LineFeedAloneWritesOneBlankLine) {
  Capture c;
  OliParaText(c.f(), "\n");
  OliParaEnd(c.f());
  EXPECT_EQ(c.text(), kHead + "0x0\n4\n-1\n \n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(Paragraph, EmptyTextOpensTheSectionOnly) {
  Capture c;
  OliParaText(c.f(), "%s", "");
  EXPECT_EQ(c.text(), kHead + "0x0\n4\n-1\n");
  OliParaEnd(c.f());
}

TEST_F(Paragraph, FontChangeBetweenTextsStartsANewParagraph) {
  Capture c;
  OliParaSetFont(7);
  OliParaText(c.f(), "a\n");
  OliParaSetFont(7);  // the same font: no new paragraph
  OliParaText(c.f(), "b\n");
  // A different font closes the paragraph with 0x4 and writes a complete format again, but no
  // second #SHOWPARA head.
  OliParaSetFont(3);
  OliParaText(c.f(), "c\n");
  OliParaEnd(c.f());
  EXPECT_EQ(c.text(), kHead +
                          "0x0\n7\n-1\n a\n b\n"
                          "#END_OF_TEXT\n0x4\n0x0\n3\n-1\n c\n"
                          "#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(Paragraph, BeginForcesANewParagraphWithTheDefaultFormat) {
  Capture c;
  OliParaText(c.f(), "a");
  // Also ends the open line "a", which had no line feed of its own.
  OliParaBegin();
  OliParaText(c.f(), "b\n");
  OliParaEnd(c.f());
  EXPECT_EQ(c.text(), kHead +
                          "0x0\n4\n-1\n a\n"
                          "#END_OF_TEXT\n0x4\n0x0\n4\n-1\n b\n"
                          "#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(Paragraph, SpaceAddsUpAndIsWrittenAtTheParagraphChange) {
  Capture c;
  OliParaText(c.f(), "a\n");
  // Flag 0x1004 joins the 0x1000 of a space with the 0x4 of a following paragraph; the two calls
  // give the single value 0.4.
  OliParaAddSpace(0.2);
  OliParaAddSpace(0.2);
  OliParaText(c.f(), "b\n");
  OliParaEnd(c.f());
  EXPECT_EQ(c.text(), kHead +
                          "0x0\n4\n-1\n a\n"
                          "#END_OF_TEXT\n0x1004\n2 0.4\n0x0\n4\n-1\n b\n"
                          "#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(Paragraph, SpaceBeforeTheFirstParagraphIsInItsFormat) {
  Capture c;
  // With no paragraph to end, the space goes into the head as flag 0x10, with its value after the
  // font.
  OliParaAddSpace(0.3);
  OliParaText(c.f(), "a\n");
  OliParaEnd(c.f());
  EXPECT_EQ(c.text(), kHead + "0x10\n4\n2 0.3\n-1\n a\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(Paragraph, TabStopsAndTheFurtherValuesOfTheFormat) {
  Capture c;
  const double stops[2] = {1.5, 4.25};
  // The codes 17 and 50 come out as 1 and 2 in front of their stops 1.5 and 4.25.
  const int codes[2] = {17, 50};
  OliParaSetTabStops(2, codes, stops, 2);
  OliParaSetFactor(0.8);
  OliParaSetLength(2.5);
  OliParaSetPairFirst(1.0);
  OliParaSetOptionBits(0x80 | 0x4000);  // only 0x8, 0x80 and 0x100 are taken
  OliParaText(c.f(), "x\n");
  OliParaEnd(c.f());
  EXPECT_EQ(c.text(), kHead +
                          "0xce0\n4\n2 1 2 0\n0x0 2\n1 1.5\n2 4.25\n0.8\n2 2.5\n-1\n x\n"
                          "#END_OF_TEXT\n0x100\n-1\n");
}

TEST_F(Paragraph, RegularIntervalAndClearedList) {
  Capture c;
  OliParaSetTabInterval(1, 2.0);
  OliParaText(c.f(), "a\n");
  // Clearing is itself a format change: the new paragraph keeps flag 0x40 and writes the empty
  // list as "0x0 0".
  OliParaClearTabStops();
  OliParaText(c.f(), "b\n");
  OliParaClearTabStops();  // already empty: no change
  OliParaText(c.f(), "c\n");
  OliParaEnd(c.f());
  EXPECT_EQ(c.text(), kHead +
                          "0x40\n4\n0x2\n1 2\n-1\n a\n"
                          "#END_OF_TEXT\n0x4\n0x40\n4\n0x0 0\n-1\n b\n c\n"
                          "#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(Paragraph, AHundredAndFiftyStopsKeepTheFirstHundred) {
  double stops[150];
  // Each value equals its position, so "2 100" is the last stop kept and "2 101" would be the
  // first one too many.
  for (int i = 0; i < 150; ++i) stops[i] = i + 1;
  OliParaSetTabStops(2, nullptr, stops, 150);
  Capture c;
  OliParaTabStops(c.f(), nullptr);
  const std::string t = c.text();
  EXPECT_EQ(t.substr(0, 8), "0x0 100\n");
  EXPECT_NE(t.find("\n2 100\n"), std::string::npos);
  EXPECT_EQ(t.find("\n2 101\n"), std::string::npos);
  OliParaClearTabStops();
}

TEST_F(Paragraph, Flag2000MarksTheOpenParagraph) {
  Capture c;
  OliParaText(c.f(), "a\n");
  // The format stays the same, yet the flag forces a paragraph change; it is written with the
  // record that ends "a", as 0x2004.
  OliParaSetFlag2000();
  OliParaText(c.f(), "b\n");
  OliParaEnd(c.f());
  EXPECT_EQ(c.text(), kHead +
                          "0x0\n4\n-1\n a\n"
                          "#END_OF_TEXT\n0x2004\n0x0\n4\n-1\n b\n"
                          "#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(Paragraph, OverLongTextAndMissingStreamAreRefused) {
  Capture c;
  // A line holds 4095 bytes: 255 characters with their literal escapes or
  // superscripts fit.
  const std::string long_text(4096, 'x');
  // One byte above the limit refuses the whole text, before any section head is written.
  EXPECT_EQ(OliParaText(c.f(), "%s", long_text.c_str()), -1);
  EXPECT_EQ(OliParaText(nullptr, "a"), -1);
  EXPECT_EQ(OliParaEnd(c.f()), -1);  // no section open
  EXPECT_EQ(c.text(), "");
}

TEST_F(Paragraph, AnEndWithoutSectionDropsThePendingSettings) {
  Capture c;
  OliParaSetFont(5);
  EXPECT_EQ(OliParaEnd(c.f()), -1);
  EXPECT_EQ(OliParaGetFont(), 4);
}

TEST_F(Paragraph, ExplicitWritersBuildTheSameSection) {
  Capture c;
  OLI_PARA_FORMAT f = OliParaDefaultFormat;
  f.font = 7;
  // The flags are given as 0; the transition writer adds 0x1000 for the space and 0x4 for the
  // following paragraph itself.
  OLI_PARA_END end{0, 0.25, 2};
  OliParaWriteShowPara(c.f(), &f);
  OliWriteEndMark(c.f());
  std::fputs(" a\n", c.f());
  OliParaWriteEndOfText(c.f());
  // A null format for the next paragraph means the default one, hence font 4 after the 7 of the
  // first.
  OliParaWriteTransition(c.f(), &end, nullptr);
  OliWriteEndMark(c.f());
  std::fputs(" b\n", c.f());
  OliParaWriteEndOfText(c.f());
  OliParaWriteClosing(c.f(), nullptr);
  EXPECT_EQ(c.text(), kHead +
                          "0x0\n7\n-1\n a\n"
                          "#END_OF_TEXT\n0x1004\n2 0.25\n0x0\n4\n-1\n b\n"
                          "#END_OF_TEXT\n0x0\n-1\n");
  EXPECT_EQ(OliParaWriteShowPara(nullptr, &f), -1);
  EXPECT_EQ(OliParaWriteTabList(nullptr, 2, nullptr, nullptr, 0), 0);
}

}  // namespace
