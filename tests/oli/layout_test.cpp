/*
 * Pins down the one-line #LAYOUT records that the OLI_ calls write to a stream. The record tests
 * hand the stream of a capture to the calls and compare the collected text as a whole, so the
 * order and spacing of the records count as much as their values. The remaining cases cover calls
 * that write nothing, bookmark text that would break a record, and the printed length of text with
 * escapes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "capture.h"
#include "codepage.h"
#include "veskgrft.h"

TEST(LayoutRecords, EachRequestWritesOneRecordLine) {
  Capture c;
  OLI_setFlags(c.f(), 896);
  OLI_setFlags(c.f(), 640);
  OLI_setLayout(c.f(), 4115);
  OLI_setYPositionCM(c.f(), 1, 0.1f);
  OLI_setYPositionCM(c.f(), 1, -0.6011333f);
  OLI_setYPositionCM(c.f(), 4, 0.0f);
  OLI_setMarginsCM(c.f(), 1, 1.74f, 0.0f);
  OLI_reserveSpaceCM(c.f(), 3.0f);
  // The product is formed in double and narrowed to float, yet prints as 0.858: six significant
  // digits hide the rounding, just as -0.6011333f comes out as -0.601133.
  OLI_reserveSpaceCM(c.f(), static_cast<float>(3 * 0.286));
  OLI_setBookmark(c.f(), 16, "╬@1. Eingabe"_dos);
  // A null text leaves the text field out, while the empty text of the next call still writes its
  // pair of delimiters.
  OLI_setBookmark(c.f(), 17, nullptr);
  OLI_setBookmark(c.f(), 15, "");
  OLI_storeYPosition(c.f(), 3);
  OLI_restoreYPosition(c.f(), 3);
  OLI_pushMargins(c.f());
  OLI_popMargins(c.f(), 0x100000);
  OLI_resetMaxMargin(c.f());
  OLI_setConvertionFlags(c.f(), 1);
  EXPECT_EQ(c.text(),
            "#LAYOUT FLAGS 896\n"
            "#LAYOUT FLAGS 640\n"
            "#LAYOUT PAGE 4115\n"
            "#LAYOUT MOVE 1 0.1\n"
            "#LAYOUT MOVE 1 -0.601133\n"
            "#LAYOUT MOVE 4 0\n"
            "#LAYOUT MARGINS 1 1.74 0\n"
            "#LAYOUT RESERVE 3\n"
            "#LAYOUT RESERVE 0.858\n"
            "#LAYOUT BOOKMARK 16 «╬@1. Eingabe»\n"_dos
            "#LAYOUT BOOKMARK 17\n"
            "#LAYOUT BOOKMARK 15 «»\n"_dos
            "#LAYOUT STORE 3\n"
            "#LAYOUT RESTORE 3\n"
            "#LAYOUT PUSH_MARGINS\n"
            "#LAYOUT POP_MARGINS 1048576\n"
            "#LAYOUT RESET_MAX_MARGIN\n"
            "#LAYOUT CONVERSION 1\n");
}

TEST(LayoutRecords, NothingWithoutStreamOrUsableValue) {
  OLI_setFlags(nullptr, 896);  // must not crash
  OLI_setBookmark(nullptr, 16, "x");
  Capture c;
  OLI_setYPositionCM(c.f(), 1, std::nanf(""));
  OLI_setMarginsCM(c.f(), 1, INFINITY, 0.0f);
  OLI_storeYPosition(c.f(), 10);
  OLI_restoreYPosition(c.f(), -1);
  // Negative zero loses its sign. As its record is the whole expected text, the calls before it on
  // this stream wrote nothing.
  OLI_setYPositionCM(c.f(), 1, -0.0f);
  EXPECT_EQ(c.text(), "#LAYOUT MOVE 1 0\n");
}

TEST(LayoutRecords, BookmarkTextCannotBreakTheRecord) {
  Capture c;
  // CR and LF become one blank each, hence two blanks after "Last"; the inner delimiters turn into
  // blanks too.
  OLI_setBookmark(c.f(), 0, "Last\r\nfall «A»"_dos);
  EXPECT_EQ(c.text(), "#LAYOUT BOOKMARK 0 «Last  fall  A »\n"_dos);
}

TEST(LayoutRecords, PrintedLengthLeavesOutEscapesAndInlineGraphics) {
  struct Case {
    const char* text;
    int length;
  } cases[] = {
      {nullptr, 0},
      {"", 0},
      {"abc", 3},
      {"mm╬/2╬r"_dos, 3},
      {"╬bF╬\\v,Rd╬r"_dos, 5},
      {" ╬{╬L 0 -1 -1 1.000000 1.000000 }x"_dos, 2},
      {"Größe\n"_dos, 5},
      {"ab\xCE", 2},
      {"a╬{╬R 1 2"_dos, 1},  // unclosed graphic: nothing after it prints
  };
  for (const Case& k : cases) EXPECT_EQ(MT_String_Length(k.text), k.length) << (k.text ? k.text : "(null)");
}
