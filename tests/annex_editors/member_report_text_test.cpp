// The shared text functions of the member report: relation signs, the format
// buffer, the plain-text conversion of print-list texts and the hook.
#include <gtest/gtest.h>

#include <string>

#include "member_report.h"
#include "member_report_fixture.h"

using mrtest::oli;

TEST(MemberReportText, RelationSigns) {
  EXPECT_STREQ(Relation_Sign_Le(2, 2), "\xF3");
  EXPECT_STREQ(Relation_Sign_Le(1, 2), "<");
  EXPECT_STREQ(Relation_Sign_Le(3, 2), ">");
  EXPECT_STREQ(Relation_Sign_Ge(2, 2), "\xF2");
  EXPECT_STREQ(Relation_Sign_Ge(3, 2), ">");
  EXPECT_STREQ(Relation_Sign_Ge(1, 2), "<");
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_STREQ(Relation_Sign_Le(nan, 1), ">");
  EXPECT_STREQ(Relation_Sign_Ge(nan, 1), "<");
}

TEST(MemberReportText, FormatBufferHoldsNinetyNineCharacters) {
  EXPECT_STREQ(Member_Format("%s = %.2f", "k", 1.5), "k = 1.50");
  const std::string s99(99, 'x');
  EXPECT_EQ(std::string(Member_Format("%s", s99.c_str())), s99);
  EXPECT_STREQ(Member_Format("%s", (s99 + "y").c_str()), "");
  EXPECT_STREQ(Member_Format(nullptr), "");
}

TEST(MemberReportText, StripRemovesEscapesAndKeepsTheLetters) {
  std::string t = oli("fÎ\\m,dÎr = 2");
  EXPECT_EQ(Oli_To_Plain_Text(t.data(), 1, 0), t.data());
  EXPECT_STREQ(t.c_str(), "fm,d = 2");
  // An inline graphic goes up to its brace; an unclosed one up to the line feed.
  t = "a\xCE{L 1 2}b";
  EXPECT_STREQ(Oli_To_Plain_Text(t.data(), 1, 0), "ab");
  t = "a\xCE{L 1 2\nb";
  EXPECT_STREQ(Oli_To_Plain_Text(t.data(), 1, 0), "a\nb");
  t = "a\xCE{L 1 2";
  EXPECT_STREQ(Oli_To_Plain_Text(t.data(), 1, 0), "a");
  // An escape byte at the end loses that byte only.
  t = "abc\xCE";
  EXPECT_STREQ(Oli_To_Plain_Text(t.data(), 1, 0), "abc");
  EXPECT_EQ(Oli_To_Plain_Text(nullptr, 1, 1), nullptr);
}

TEST(MemberReportText, ConvertMapsCodePage437ToWindows1252) {
  std::string t = oli("Grüße Î\\x");
  char* end = Oli_To_Plain_Text(t.data(), 1, 1);
  EXPECT_EQ(end, t.data() + t.size() - 2);  // the result is the end of the shortened text
  EXPECT_STREQ(t.c_str(),
               "Gr\xFC\xDF"
               "e x");
  // Letters, signs and the DOS glyphs of control bytes.
  EXPECT_EQ(Cp437_To_Windows1252(0x81), 0xFC);  // ü
  EXPECT_EQ(Cp437_To_Windows1252(0x84), 0xE4);  // ä
  EXPECT_EQ(Cp437_To_Windows1252(0x94), 0xF6);  // ö
  EXPECT_EQ(Cp437_To_Windows1252(0x8E), 0xC4);  // Ä
  EXPECT_EQ(Cp437_To_Windows1252(0x99), 0xD6);  // Ö
  EXPECT_EQ(Cp437_To_Windows1252(0x9A), 0xDC);  // Ü
  EXPECT_EQ(Cp437_To_Windows1252(0xE1), 0xDF);  // ß
  EXPECT_EQ(Cp437_To_Windows1252(0xF8), 0xB0);  // °
  EXPECT_EQ(Cp437_To_Windows1252(0xFD), 0xB2);  // ²
  EXPECT_EQ(Cp437_To_Windows1252(0xE6), 0xB5);  // µ
  EXPECT_EQ(Cp437_To_Windows1252(0x9F), 0x83);  // ƒ, in the 0x80 block of Windows-1252
  EXPECT_EQ(Cp437_To_Windows1252(0x0F), 0xA4);
  EXPECT_EQ(Cp437_To_Windows1252(0x14), 0xB6);
  EXPECT_EQ(Cp437_To_Windows1252(0x15), 0xA7);
  EXPECT_EQ(Cp437_To_Windows1252('A'), 'A');
  EXPECT_EQ(Cp437_To_Windows1252(0x0A), 0x0A);
  // Box drawing: horizontal lines, vertical lines, corners and crossings, blocks.
  EXPECT_EQ(Cp437_To_Windows1252(0xC4), '-');   // ─
  EXPECT_EQ(Cp437_To_Windows1252(0xCD), '-');   // ═
  EXPECT_EQ(Cp437_To_Windows1252(0xB3), 0xA6);  // │
  EXPECT_EQ(Cp437_To_Windows1252(0xBA), 0xA6);  // ║
  EXPECT_EQ(Cp437_To_Windows1252(0xDA), '+');   // ┌
  EXPECT_EQ(Cp437_To_Windows1252(0xCE), '+');   // ╬
  EXPECT_EQ(Cp437_To_Windows1252(0xB1), '_');   // ▒
  EXPECT_EQ(Cp437_To_Windows1252(0xDB), '_');   // █
  // Characters Windows-1252 lacks.
  EXPECT_EQ(Cp437_To_Windows1252(0xE0), '?');  // α
  EXPECT_EQ(Cp437_To_Windows1252(0xF3), '?');  // ≤
  EXPECT_EQ(Cp437_To_Windows1252(0x9E), '?');  // ₧
  // No byte above 0x7F maps to a control byte or to nothing.
  for (int b = 0x80; b < 256; ++b) EXPECT_GE(Cp437_To_Windows1252(static_cast<unsigned char>(b)), 0x20) << b;
}

TEST(MemberReportText, NamesAndHookReset) {
  EXPECT_STREQ(axis_y_name, "\xC1");
  EXPECT_STREQ(axis_z_name, "\xD3");
  EXPECT_STREQ(member_report_indent, "  ");
  EXPECT_STREQ(stress_report_indent, "   ");
  member_hook = [](int, MEMBER_RECORD**, MEMBER_VALUES**, void**) { return 7; };
  EXPECT_EQ(Call_Member_Hook(1, nullptr, nullptr, nullptr), 7);
  axis_y_name = "y";
  Reset_Member_Module();
  EXPECT_EQ(member_hook, nullptr);
  EXPECT_EQ(Call_Member_Hook(1, nullptr, nullptr, nullptr), 0);
  EXPECT_STREQ(axis_y_name, "\xC1");
}
