#include <gtest/gtest.h>

#include <string>

#include "capture.h"
#include "codepage.h"
#include "oli_fixture.h"
#include "oliescape.h"
#include "zoliwrt.h"

namespace {

using TextWriter = OliTest;

std::string para(const char* body, const std::string& lines, const char* end = "0x0\n-1\n") {
  return std::string("\n#SHOWPARA\n") + body + "-1\n" + lines + "#END_OF_TEXT\n" + end;
}

// A level-1 heading of the print list's mode (numbers followed by a blank).
std::string level1(const std::string& number_and_title, const std::string& bookmark) {
  return "#LAYOUT MARGINS 1 0 0\n#LAYOUT MOVE 1 0.254\n#LAYOUT RESERVE 3\n" + bookmark +
         para("0x0\n5\n", " ╬@"_dos + number_and_title + "\n", "0x1000\n2 0.1\n-1\n") +
         "#LAYOUT MOVE 1 0.1\n#LAYOUT MARGINS 1 0 0\n#LAYOUT MOVE 1 -0.19\n";
}

std::string level2(const std::string& number_and_title, const std::string& bookmark) {
  return "#LAYOUT MARGINS 1 0 0\n#LAYOUT MOVE 1 0.254\n#LAYOUT RESERVE 3\n" + bookmark +
         para("0x0\n4\n", " ╬H╬@"_dos + number_and_title + "╬r\n"_dos) + "#LAYOUT MARGINS 1 0 0\n";
}

TEST_F(TextWriter, HeadingsAfterResetCarryNumbersAndBookmarks) {
  Capture c;
  OliHeading(c.f(), 1, "Eingabedaten");
  OliHeading(c.f(), 2, "Lasten");
  OliHeading(c.f(), 2, "Verbindungsmittel");
  OliHeading(c.f(), 1, "Ergebnisse %s", "alle");
  OliHeading(c.f(), 2, "Nachweise");
  OliCloseBookmarks(c.f());
  const std::string expected =
      level1("1. Eingabedaten", "#LAYOUT BOOKMARK 16 «╬@1. Eingabedaten»\n"_dos) +
      level2("1.1. Lasten", "#LAYOUT BOOKMARK 0 «╬@1.1. Lasten»\n"_dos) +
      level2("1.2. Verbindungsmittel", "#LAYOUT BOOKMARK 0 «╬@1.2. Verbindungsmittel»\n"_dos) +
      "#LAYOUT BOOKMARK 17\n" + level1("2. Ergebnisse alle", "#LAYOUT BOOKMARK 16 «╬@2. Ergebnisse alle»\n"_dos) +
      level2("2.1. Nachweise", "#LAYOUT BOOKMARK 0 «╬@2.1. Nachweise»\n"_dos) + "#LAYOUT BOOKMARK 17\n";
  EXPECT_EQ(c.text(), expected);
  EXPECT_STREQ(OliLastHeadingNumber(), "2.1.");
}

TEST_F(TextWriter, PlainHeadingNumbersWithoutBookmark) {
  Capture c;
  OliHeadingPlain(c.f(), 1, "Eingabedaten");
  EXPECT_EQ(c.text(), level1("1. Eingabedaten", ""));
}

TEST_F(TextWriter, UserTextCannotBreakAHeadingLine) {
  Capture c;
  OliHeadingPlain(c.f(), 2, "%s", "Stab\nA «1»\r"_dos);
  EXPECT_EQ(c.text(), level2("0.1. Stab A  1  ", ""));  // no level-1 heading yet
}

TEST_F(TextWriter, TabModePutsTitleAndTextBelowAtTheTabPosition) {
  Capture c;
  OliWriterReset(3, 2, 0);
  OliHeading(c.f(), 1, "Titel");
  EXPECT_EQ(c.text(),
            "#LAYOUT MARGINS 1 0 0\n#LAYOUT MOVE 1 0.254\n#LAYOUT RESERVE 3\n"
            "#LAYOUT BOOKMARK 16 «╬@1. Titel»\n"_dos +
                para("0x40\n5\n0x0 1\n1 1.74\n", " ╬@1.╬tTitel\n"_dos, "0x1000\n2 0.1\n-1\n") +
                "#LAYOUT MOVE 1 0.1\n#LAYOUT MARGINS 1 1.74 0\n#LAYOUT MOVE 1 -0.19\n");
  EXPECT_FLOAT_EQ(OliGetLeftMargin(), 1.74f);
  OliWriterReset(2, 2, 0);
  EXPECT_NEAR(OliHeadingTabPosition(), 2 * 0.48 + 0.35, 1e-12);
  OliWriterReset(4, 1, 0);
  EXPECT_NEAR(OliHeadingTabPosition(), 4 * 0.28 + 0.2, 1e-12);
}

TEST_F(TextWriter, LevelSevenCountsAsSixAndNegativeLevelsWriteNothing) {
  Capture c;
  OliSetHeadingCounter(5, 4);
  OliSetHeadingCounter(6, 2);
  OliHeadingPlain(c.f(), 7, "tief");
  EXPECT_EQ(OliGetHeadingCounter(6), 3);
  EXPECT_EQ(OliGetHeadingCounter(5), 4);
  EXPECT_STREQ(OliLastHeadingNumber(), "0.0.0.0.4.3.");
  Capture d;
  OliHeading(d.f(), -1, "nie");
  OliHeading(nullptr, 1, "nie");
  EXPECT_EQ(d.text(), "");
  EXPECT_EQ(OliGetHeadingCounter(1), 0);
}

TEST_F(TextWriter, DeeperOpenGroupIsClosedLevelByLevel) {
  Capture c;
  OliSetBookmarkDepth(4);
  OliHeadingBookmarkOnly(c.f(), 1, "A");
  OliHeadingBookmarkOnly(c.f(), 2, "B");
  OliHeadingBookmarkOnly(c.f(), 1, "C");
  EXPECT_EQ(c.text(),
            "#LAYOUT BOOKMARK 16 «╬@1. A»\n#LAYOUT MOVE 1 -0.19\n"
            "#LAYOUT BOOKMARK 16 «╬@1.1. B»\n"
            "#LAYOUT BOOKMARK 17\n#LAYOUT BOOKMARK 17\n"
            "#LAYOUT BOOKMARK 16 «╬@2. C»\n#LAYOUT MOVE 1 -0.19\n"_dos);
}

TEST_F(TextWriter, UnnumberedHeadingIsAParagraphInFontFour) {
  Capture c;
  OliHeading(c.f(), 0, "Hinweis");
  EXPECT_EQ(c.text(), "#LAYOUT MOVE 1 0.114\n" + para("0x0\n4\n", " ╬HHinweis╬r\n"_dos));
}

TEST_F(TextWriter, RunningTextIsOneParagraphEndedByALineFeed) {
  Capture a, b;
  OliText(a.f(), "x");
  OliText(b.f(), "x\n");
  EXPECT_EQ(a.text(), para("0x0\n7\n", " x\n"));
  EXPECT_EQ(b.text(), para("0x0\n7\n", " x\n"));
}

TEST_F(TextWriter, SquareInsideBoldBecomesSuperscriptAndBoldGoesOn) {
  Capture c;
  OliText(c.f(), "%s", "╬bA = 5 m² ok"_dos);
  EXPECT_EQ(c.text(), para("0x0\n7\n", " ╬bA = 5 m╬/2╬r╬b ok\n"_dos));
}

TEST_F(TextWriter, ManySuperscriptsAreAllKept) {
  Capture c;
  std::string text;
  for (int i = 0; i < 60; ++i) text += "m\xFD ";
  OliText(c.f(), "%s", text.c_str());
  std::string expected;
  for (int i = 0; i < 60; ++i) expected += "m\xCE/2\xCEr ";
  EXPECT_EQ(c.text(), para("0x0\n7\n", " " + expected + "\n"));
  // 250 squares grow to 1250 bytes, more than one paragraph call takes:
  // the text goes in pieces on the same line.
  Capture d;
  OliText(d.f(), "%s", std::string(250, '\xFD').c_str());
  std::string squares;
  for (int i = 0; i < 250; ++i) squares += "\xCE/2\xCEr";
  EXPECT_EQ(d.text(), para("0x0\n7\n", " " + squares + "\n"));
}

TEST_F(TextWriter, TrailingZerosAreRemovedOnRequest) {
  OliSetTrimZeros(1);
  Capture c;
  OliText(c.f(), "%.2f kN, %.2f m, 3. Reihe, 10.05, v1.0", 1.5, 2.0);
  EXPECT_EQ(c.text(), para("0x0\n7\n", " 1.5 kN, 2 m, 3 Reihe, 10.05, v1\n"));
}

TEST_F(TextWriter, MarkedTextGetsTheBoldMarkAtTheRightEdge) {
  Capture a, b;
  OliSetLeftMargin(nullptr, 1.5f);
  OliTextMarked(a.f(), "nicht erfüllt: 100%"_dos, 1);
  OliTextMarked(b.f(), "nicht erfüllt: 100%"_dos, 0);
  EXPECT_EQ(a.text(), para("0x0\n7\n", " nicht erfüllt: 100%\n"_dos));
  // The marked text leaves the last centimetre of its rows to the mark,
  // which ends within the text area (left margin 17 - 0.4 cm).
  EXPECT_EQ(b.text(), "#LAYOUT MARGINS 1 1.5 1\n" + para("0x0\n7\n", " nicht erfüllt: 100%\n"_dos) +
                          "#LAYOUT MOVE 1 -0.38\n#LAYOUT MARGINS 1 16.6 0\n" + para("0x0\n7\n", " ╬b!!\n"_dos) +
                          "#LAYOUT MARGINS 1 1.5 0\n");
  EXPECT_FLOAT_EQ(OliGetLeftMargin(), 1.5f);
  EXPECT_FLOAT_EQ(OliGetRightMargin(), 0.0f);
}

TEST_F(TextWriter, CaptionAndTableLineFonts) {
  Capture c;
  OliCaption(c.f(), "Bild %d", 1);
  OliTableLine(c.f(), "Fußnote"_dos);
  EXPECT_EQ(c.text(), para("0x0\n5\n", " Bild 1\n") + para("0x0\n3\n", " Fußnote\n"_dos));
}

TEST_F(TextWriter, OlderFormsAtLevel334) {
  OliSetOutputFormatLevel(334);
  Capture c;
  OliText(c.f(), "a\nb");
  OliCaption(c.f(), "Bild");
  OliTableLine(c.f(), "Note");
  EXPECT_EQ(c.text(),
            "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n a\n b\n#END_OF_TEXT\n#LAYOUT MOVE 1 -0.601133\n"
            "#SHOWTABLE\n 1 0 0\n Bild\n 0 0 0 0\n#LAYOUT MOVE 1 -0.9\n"
            "#SHOWTABLE\n 0 0 1\n Note\n 0 0 0 0\n#LAYOUT MOVE 1 -0.85\n");
}

TEST_F(TextWriter, GraphicHeadingAtLevel334) {
  OliSetOutputFormatLevel(334);
  Capture c;
  OliHeading(c.f(), 1, "Titel");
  OliHeading(c.f(), 2, "Sub");
  EXPECT_EQ(c.text(),
            "#LAYOUT MARGINS 1 0 0\n#LAYOUT RESERVE 3\n"
            "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n 0.000000 17.000000 0.000000 0.800000\n 7 5\n"
            " 2 0.000000 0.200000 «1. Titel»\n -1\n"
            "#LAYOUT BOOKMARK 16 «1. Titel»\n#LAYOUT BOOKMARK 15 «»\n"
            "#LAYOUT MOVE 1 -0.6\n#LAYOUT MARGINS 1 0 0\n#LAYOUT MOVE 1 -0.19\n"
            "#LAYOUT MARGINS 1 0 0\n#LAYOUT RESERVE 3\n"
            "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n 0.000000 17.000000 0.000000 0.700000\n 7 4\n"
            " 2 0.000000 0.100000 «1.1. Sub»\n 2 0.010000 0.100000 «1.1. Sub»\n"
            " 2 0.000000 0.110000 «1.1. Sub»\n 2 0.010000 0.110000 «1.1. Sub»\n -1\n"
            "#LAYOUT BOOKMARK 0 «1.1. Sub»\n#LAYOUT BOOKMARK 15 «»\n"
            "#LAYOUT MOVE 1 -0.6\n#LAYOUT MARGINS 1 0 0\n"_dos);
}

TEST_F(TextWriter, EscapeOpenAtAPosition) {
  const char* t = "a╬bB╬rc╬bd"_dos;
  EXPECT_EQ(OliEscapeOpenBold(t, 2), 0);  // only the escape byte lies before
  EXPECT_EQ(OliEscapeOpenBold(t, 3), 1);
  EXPECT_EQ(OliEscapeOpenBold(t, 7), 0);  // closed by the reset
  EXPECT_EQ(OliEscapeOpenBold(t, 10), 1);
  EXPECT_EQ(OliEscapeOpenSub(t, 10), 0);
  char buf[40];
  std::string s = "╬\\x"_dos;
  s += "\xFDy";
  std::snprintf(buf, sizeof buf, "%s", s.c_str());
  OliReplaceKeepEscapes(buf, "\xFD", "╬/2╬r"_dos, sizeof buf);
  EXPECT_STREQ(buf, "╬\\x╬/2╬r╬\\y"_dos);
  char small[8] = "ab\xFD";
  OliReplaceKeepEscapes(small, "\xFD", "╬/2╬r"_dos, 6);
  EXPECT_STREQ(small, "ab╬/2"_dos);
  EXPECT_EQ(OliTrimmedLength("ab  "), 2);
  EXPECT_EQ(OliTrimmedLength("   "), 0);
}

TEST_F(TextWriter, PositioningIndexPool) {
  Capture c;
  EXPECT_EQ(OliPositionTake(c.f()), 0);
  EXPECT_EQ(OliPositionTake(c.f()), 1);
  EXPECT_EQ(OliPositionTake(c.f()), 2);
  OliPositionFree(1);
  EXPECT_EQ(OliPositionTake(c.f()), 1);
  for (int i = 3; i < 10; ++i) EXPECT_EQ(OliPositionTake(c.f()), i);
  testing::internal::CaptureStdout();
  EXPECT_EQ(OliPositionTake(c.f()), -1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Fehler in 'zoliwrt': Kein Positionierungsindex mehr frei!\n");
  EXPECT_EQ(OliPositionTake(nullptr), -1);
  Capture d;
  OliPositionRestore(d.f(), 4);
  OliPositionRelease(d.f(), 4);
  OliPositionRelease(d.f(), 4);  // free now: no move
  OliPositionRestore(d.f(), 12);
  EXPECT_EQ(d.text(), "#LAYOUT RESTORE 4\n#LAYOUT RESTORE 4\n");
}

TEST_F(TextWriter, LayoutHelpersAndCharsPerLine) {
  Capture c;
  OliMoveLines(c.f(), 2);
  OliReserveSmallLines(c.f(), 2);
  OliYPositionMode4(c.f());
  EXPECT_EQ(c.text(), "#LAYOUT MOVE 1 0.76\n#LAYOUT RESERVE 0.572\n#LAYOUT MOVE 4 0\n");
  EXPECT_EQ(OliCharsPerLine(7), 106);
  EXPECT_EQ(OliCharsPerLine(42), 96);
  OliSetLeftMargin(nullptr, 1.74f);
  EXPECT_EQ(OliCharsPerLine(7), 95);  // 106 * 15.26 / 17 = 95.15
}

TEST_F(TextWriter, ModuleVersionLineWithoutVersionFile) {
  Capture c;
  OliModuleVersionLine(c.f(), "zqlib");
  // left = 0 - 18 * 0.13333 + 17 + 1 = 15.60006 (18 characters)
  EXPECT_EQ(c.text(),
            "#LAYOUT MARGINS 1 15.6001 0\n" + para("0x0\n3\n", " ZQLIB Version: ???\n") + "#LAYOUT MARGINS 1 0 0\n");
}

}  // namespace
