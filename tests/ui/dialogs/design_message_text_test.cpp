#include "design_message_text.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <string>

namespace {

std::string words(int a, int b) { return std::string(a, 'a').append(" ").append(b, 'b'); }

TEST(DesignMessageText, WordsShareALineWhileTheirLengthsStayBelowTheWidth) {
  const struct {
    std::string text;
    int width;
    QString expected;
  } cases[] = {
      // 30 + 29 = 59 < 60: one line of 60 characters with the blank.
      {words(30, 29), 60, QString::fromStdString(words(30, 29)) + "\n"},
      // 30 + 30 = 60 is not below 60: two lines.
      {words(30, 30), 60, QString(30, 'a') + "\n" + QString(30, 'b') + "\n"},
      // A word longer than the width stands alone, unbroken.
      {std::string(70, 'x').append(" y"), 60, QString(70, 'x') + "\ny\n"},
      {"", 60, "\n"},
      // Two blanks in a row survive inside a line.
      {"a  b", 60, "a  b\n"},
      // Width 1 or less: the text as it is, no line feed added.
      {words(30, 30), 1, QString::fromStdString(words(30, 30))},
      {"a b", 0, "a b"},
      {"", 1, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(design_text_for_widget(c.text.c_str(), c.width), c.expected) << c.text;
  EXPECT_EQ(design_text_for_widget(nullptr, 60), QStringLiteral("\n"));
}

TEST(DesignMessageText, TheLibrarysSignsBecomeTheirCharacters) {
  const struct {
    const char* bytes;
    const char* utf8;
  } cases[] = {
      {"\x81", "ü"},
      {"\x94", "ö"},
      {"\x84", "ä"},
      {"\xE1", "ß"},
      {"\x8E", "Ä"},
      {"\x99", "Ö"},
      {"\x88", ">"},
      {"\x8C", "Ø"},
      {"\xA3", "Δ"},
      {"\xF2", "≥"},
      {"\xF3", "≤"},
      {"\x87", "⊥"},
      {"\x86", "∥"},
      // Other bytes keep their Latin-1 meaning.
      {"\xF8", "ø"},
      {"\xFD", "ý"},
      {"\xE4", "ä"},
  };
  for (const auto& c : cases) EXPECT_EQ(design_text_for_widget(c.bytes, 1), QString::fromUtf8(c.utf8)) << c.utf8;
}

TEST(DesignMessageText, ShortAndLongTextsOfTheLibrary) {
  // Code 60 of the library: "Schrauben mit d≤4 dürfen nur in NKL 1 verwendet werden (ETA-11/0190, 1.2)".
  const QString short_text = design_message_text(60, 40);
  EXPECT_EQ(short_text, QStringLiteral("Schrauben mit d≤4 dürfen nur in NKL 1\nverwendet werden (ETA-11/0190, 1.2)\n"));
  const QString long_text = design_message_text2(1006, 60);
  EXPECT_TRUE(long_text.endsWith('\n'));
  EXPECT_TRUE(long_text.contains(QStringLiteral("Ø ≥ 8 mm")));
  for (const QString& line : long_text.split('\n')) EXPECT_LE(line.size(), 60);
  EXPECT_EQ(design_message_text(0, 60), QStringLiteral("\n"));  // code 0 has no text
}

}  // namespace
