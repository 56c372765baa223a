#include <gtest/gtest.h>

#include <string>

#include "capture.h"
#include "codepage.h"
#include "oli_fixture.h"
#include "olicompare.h"

namespace {

using CompareColumns = OliTest;

std::string para(const char* body, const std::string& lines) {
  return std::string("\n#SHOWPARA\n") + body + "-1\n" + lines + "#END_OF_TEXT\n0x0\n-1\n";
}

TEST_F(CompareColumns, SignsAfterRoundingAndTolerance) {
  struct Case {
    double a, b;
    int d;
    double tol;
    char sign;
  };
  // |a - b| rounded to d decimals: 0.004 -> 0.00 gives "="; 0.2 - 0.25 = -0.05
  // rounds to -0.05 <= 0 gives 0xF7; 0.2 - 0.1 > 0 and a - b = -0.2 < 0 gives "<".
  const Case cases[] = {
      {1.004, 1.0, 2, 0.0, '='}, {1.2, 1.0, 2, 0.25, '\xF7'}, {0.8, 1.0, 2, 0.1, '<'},
      {1.3, 1.0, 2, 0.1, '>'},   {1.2, 1.0, 0, 0.0, '='},  // 0.2 rounds to 0 at no decimals
  };
  for (const Case& c : cases) EXPECT_EQ(OliCompareSign(c.a, c.b, c.d, c.tol), c.sign) << c.a << " " << c.b;
  EXPECT_EQ(OliCompareSignExact(1.2, 1.0, 2), '>');
  EXPECT_EQ(OliCompareSignExact(1.004, 1.0, 2), '=');
}

TEST_F(CompareColumns, CompareTextNotesTheGoverningValue) {
  // Any other kind names a when a rounds below b; the unit is empty without one.
  EXPECT_STREQ(OliCompareText(0.85, 1.0, 2, 0.0, 1, "eta", nullptr), "0.85 < 1.00  \x88 eta = 0.85 ");
  // Kind 2 names a when a rounds above b; kind 3 only when a rounds below b.
  EXPECT_STREQ(OliCompareText(12.5, 10.0, 1, 0.0, 2, "F", "kN"), "12.5 kN > 10.0 kN  \x88 F = 12.5 kN");
  EXPECT_STREQ(OliCompareText(12.5, 10.0, 1, 0.0, 3, "F", "kN"), "12.5 kN > 10.0 kN");
  EXPECT_STREQ(OliCompareText(12.5, 10.0, 1, 0.0, 4, "F", "kN"), "12.5 kN > 10.0 kN  \x88 F = 10.0 kN");
  // A unit is text: a percent sign in it stands for itself.
  EXPECT_STREQ(OliCompareText(50.0, 60.0, 0, 0.0, 0, nullptr, "%"), "50 % < 60 %");
}

TEST_F(CompareColumns, LimitTextAddsTheNoteOnlyWhenTheRelationIsViolated) {
  char buf[80];
  EXPECT_STREQ(OliCompareLimitText("sigma", 1.2, "<=", 1.0, 2, buf, sizeof buf), "1.20 > 1.00  \x88  sigma = 1.00");
  EXPECT_STREQ(OliCompareLimitText("sigma", 0.9, "<=", 1.0, 2, buf, sizeof buf), "0.90 < 1.00");
  EXPECT_STREQ(OliCompareLimitText("n", 3.0, ">", 3.0, 0, buf, sizeof buf), "3 = 3  \x88  n = 3");
  EXPECT_STREQ(OliCompareLimitText("n", 3.0, "!=", 4.0, 0, buf, sizeof buf), "3 < 4");  // never violated
  char small[6];
  EXPECT_STREQ(OliCompareLimitText("sigma", 1.2, "<=", 1.0, 2, small, sizeof small), "1.20 ");
}

TEST_F(CompareColumns, CheckLinePassesAtTheLimitAndMarksAFailure) {
  Capture a, b, c;
  // 1.004 - 1.0 rounds to 0.00 <= 0: holds, plain line.
  EXPECT_EQ(OliCheckLine(a.f(), "eta", 1.004, "<=", 1.0, 2, "ist", "erfüllt"_dos, "nicht erfüllt"_dos), 1);
  EXPECT_EQ(a.text(), para("0x0\n7\n", " eta 1.00 = 1.00╬r ist erfüllt\n"_dos));
  // 1.01 - 1.0 rounds to 0.01 > 0: fails, bold comparison and verdict, "!!".
  EXPECT_EQ(OliCheckLine(b.f(), "eta", 1.01, "<=", 1.0, 2, "ist", "erfüllt"_dos, "nicht erfüllt"_dos), 0);
  EXPECT_EQ(b.text(), "#LAYOUT MARGINS 1 0 1\n" + para("0x0\n7\n", " eta ╬b1.01 > 1.00╬r ist ╬bnicht erfüllt\n"_dos) +
                          "#LAYOUT MOVE 1 -0.38\n#LAYOUT MARGINS 1 16.6 0\n" + para("0x0\n7\n", " ╬b!!\n"_dos) +
                          "#LAYOUT MARGINS 1 0 0\n");
  // Without a fail text there is no mark.
  EXPECT_EQ(OliCheckLine(c.f(), "eta", 1.01, "<=", 1.0, 2, "ist", nullptr, nullptr), 0);
  EXPECT_EQ(c.text(), para("0x0\n7\n", " eta ╬b1.01 > 1.00╬r ist ╬b\n"_dos));
}

TEST_F(CompareColumns, ThreeColumnsAtZeroFourAndEight) {
  Capture c;
  OliColumnText(c.f(), "vorher");  // no columns open: nothing
  EXPECT_EQ(OliColumnsBegin3(0.0, 4.0, 8.0), 0);
  for (const char* t : {"a", "b", "c", "d", "e", "f"}) OliColumnText(c.f(), "%s", t);
  OliColumnsEnd(c.f());
  // The stop at 0 is left out: tab stops 4 and 8 with code 2; the first cell
  // of a line at the margin, the others after the tab escape, the third ends
  // the line.
  EXPECT_EQ(c.text(), para("0x40\n7\n0x0 2\n2 4\n2 8\n", " a╬tb╬tc\n d╬te╬tf\n"_dos));
  Capture d;
  OliColumnText(d.f(), "danach");
  EXPECT_EQ(d.text(), "");
}

TEST_F(CompareColumns, FirstColumnAwayFromTheMarginStartsWithATab) {
  Capture c;
  OliSetColumnFont(3);
  OliColumnsBegin2(1.0, 5.0);
  OliColumnText(c.f(), "x");
  OliColumnText(c.f(), "%d%%", 100);
  OliColumnsEnd(c.f());
  OliSetColumnFont(7);
  EXPECT_EQ(c.text(), para("0x40\n3\n0x0 2\n2 1\n2 5\n", " ╬tx╬t100%\n"_dos));
}

TEST_F(CompareColumns, NewLayoutOnOpenColumnsEndsThemAtTheNextText) {
  Capture c;
  OliColumnsBegin2(0.0, 4.0);
  OliColumnText(c.f(), "a");
  EXPECT_EQ(OliColumnsBegin2(0.0, 6.0), 1);
  OliColumnText(c.f(), "b");  // ends the paragraph, written with a tab and a line feed
  OliColumnText(c.f(), "c");  // columns closed: nothing
  OliColumnsEnd(c.f());
  EXPECT_EQ(c.text(), para("0x40\n7\n0x0 1\n2 4\n", " a\n") + para("0x0\n7\n", " ╬tb\n"_dos));
}

}  // namespace
