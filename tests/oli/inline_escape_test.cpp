/*
 * Checks the exact escape text that the inline helpers write for lines, rules and boxes. Each
 * table entry pairs a writer with its expected output, and the loop gives every writer a fresh
 * stream so that nothing carries over.
 */
#include <gtest/gtest.h>

#include <string>

#include "capture.h"
#include "codepage.h"
#include "oliinline.h"

namespace {

TEST(InlineEscapes, LinesRulesAndBoxesWithLimitedHeights) {
  // The lambdas capture nothing, which lets them convert to the plain function pointer. In the
  // first entry the heights -0.5 and 1.7 come out limited to 0 and 1.
  struct Case {
    void (*write)(FILE*);
    std::string expected;
  } cases[] = {
      {[](FILE* f) { OliInlineLine(f, 0.1, 0.9, -0.5, 1.7); }, " ╬{╬L 0 0.100000 0.900000 0.000000 1.000000 } "_dos},
      {[](FILE* f) { OliInlineRule(f, 0.5); }, " ╬{╬L 0 -1 -1 0.500000 0.500000 }"_dos},
      {[](FILE* f) { OliInlineRule(f, 2.0); }, " ╬{╬L 0 -1 -1 1.000000 1.000000 }"_dos},
      // v = 0: the two heights -0.1 and 0.1 are written as they come out.
      {[](FILE* f) { OliInlineDoubleRule(f, 0.0); },
       " ╬{╬L 0 -1 -1 -0.100000 -0.100000 }  ╬{╬L 0 -1 -1 0.100000 0.100000 } "_dos},
      // The smaller height first.
      {[](FILE* f) { OliInlineBox(f, 0, 5, 0.0, 2.0, 0.8, 0.2); },
       " ╬{╬R 5 0.000000 2.000000 0.200000 0.800000 } "_dos},
      // A code above 64 becomes 0; the switch adds 3840.
      {[](FILE* f) { OliInlineBox(f, 1, 70, 1.0, 3.0, 0.0, 1.0); },
       " ╬{╬R 3840 1.000000 3.000000 0.000000 1.000000 } "_dos},
      {[](FILE* f) { OliInlineBoxFull(f, 1, 3); }, " ╬{╬R 3843 -1 -1 -1 -1} "_dos},
      {[](FILE* f) { OliInlineBoxFull(f, 0, 64); }, " ╬{╬R 64 -1 -1 -1 -1} "_dos},
  };
  for (const Case& k : cases) {
    Capture c;
    k.write(c.f());
    EXPECT_EQ(c.text(), k.expected);
  }
  EXPECT_EQ(OliInlineRule(nullptr, 0.5), 0);
  Capture d;
  const int written = OliInlineDoubleRule(d.f(), 0.5);
  // The returned count covers both rules together, not just the second one.
  EXPECT_EQ(written, static_cast<int>(d.text().size()));
}

}  // namespace
