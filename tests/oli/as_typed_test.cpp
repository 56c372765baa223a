// A text from input in the list's form (OliAsTyped): every character takes
// one printed character, no byte of it is one that the writers or the viewer
// read as something else, and the writers' limits and cuts count it as the
// characters it prints.
#include <gtest/gtest.h>

#include <string>

#include "capture.h"
#include "codepage.h"
#include "oli_fixture.h"
#include "oliescape.h"
#include "veskgrft.h"
#include "zoliwrt.h"

namespace {

using AsTyped = OliTest;

// The bytes that a writer or the viewer takes for something other than a
// character: the escape byte, line ends, the delimiters of texts in command
// lines and layout records, and the two that running text raises.
bool read_otherwise(unsigned char b) {
  return b == 0xCE || b == '\n' || b == '\r' || b == 0xAE || b == 0xAF || b == 0xFD || b == 0xFA;
}

TEST_F(AsTyped, EveryByteTakesOneCharacterAndNoneIsReadOtherwise) {
  for (int b = 1; b < 256; ++b) {
    const std::string t = OliAsTyped(std::string(1, static_cast<char>(b)));
    EXPECT_EQ(MT_String_Length(t.c_str()), 1) << b;
    for (std::size_t i = 0; i < t.size(); ++i) {
      const auto c = static_cast<unsigned char>(t[i]);
      if (c == 0xCE) {
        // only as a literal escape of the whole byte
        EXPECT_EQ(i, 0u) << b;
        EXPECT_EQ(printlist::literal_at(t, 0), b) << b;
        break;
      }
      EXPECT_FALSE(read_otherwise(c)) << b;
    }
  }
  // A letter, an umlaut and a symbol the print fonts draw as itself (≤)
  // stand as they are; the symbol bytes they draw as others do not.
  EXPECT_EQ(OliAsTyped("K\x84\xF3"), "K\x84\xF3");
  EXPECT_EQ(OliAsTyped("Fa\x87"
                       "ade"),
            "Fa\xCE#87ade");
  EXPECT_EQ(OliAsTyped("\xCE{C 1 255 0 0}"), "\xCE#CE{C 1 255 0 0}");
  EXPECT_EQ(OliAsTyped("A\tB\nC"), "A B C");
}

TEST_F(AsTyped, RunningTextRaisesNoSquareOrDotOfAName) {
  Capture c;
  OliText(c.f(), "%s", OliAsTyped("m\xFD \xFA").c_str());
  EXPECT_NE(c.text().find(" m\xCE#FD \xCE#FA\n"), std::string::npos) << c.text();
  EXPECT_EQ(c.text().find("\xCE/"), std::string::npos);
}

// The 255 characters of a formatted text count a literal escape as one: a
// name of 99 escape bytes stays whole in a heading; a longer text is cut
// after its 255th character, never inside an escape.
TEST_F(AsTyped, TheLimitOfAFormattedTextCountsPrintedCharacters) {
  const std::string name = OliAsTyped(std::string(99, '\xCE'));
  {
    Capture c;
    OliHeadingPlain(c.f(), 3, "%s, KLED: kurz", name.c_str());
    EXPECT_NE(c.text().find(name + ", KLED: kurz"), std::string::npos);
  }
  Capture c;
  OliText(c.f(), "%s", OliAsTyped(std::string(300, '\xCE')).c_str());
  const std::string expected = " " + OliAsTyped(std::string(255, '\xCE')) + "\n";
  EXPECT_NE(c.text().find(expected), std::string::npos);
  EXPECT_EQ(c.text().find(expected + "\xCE"), std::string::npos);
}

TEST_F(AsTyped, CutsNeverSplitAnEscape) {
  const std::string t =
      "ab\xCE#CE\xCE"
      "bc";  // a, b, literal, bold, c
  const struct {
    std::size_t n;
    const char* bytes;  // OliCutText
  } cases[] = {{2, "ab"},
               {3, "ab"},
               {4, "ab"},
               {5, "ab"},
               {6, "ab\xCE#CE"},
               {7, "ab\xCE#CE"},
               {8,
                "ab\xCE#CE\xCE"
                "b"}};
  for (const auto& c : cases) {
    std::string s = t;
    OliCutText(s, c.n);
    EXPECT_EQ(s, c.bytes) << c.n;
  }
  // Characters: the literal counts one, the bold pair two as before.
  std::string s = t;
  OliCutToLimit(s, 3);
  EXPECT_EQ(s, "ab\xCE#CE");
  s = t;
  OliCutToLimit(s, 4);
  EXPECT_EQ(s, "ab\xCE#CE");
}

}  // namespace
