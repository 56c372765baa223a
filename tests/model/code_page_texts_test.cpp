// Code-page texts of the connection model and the names of the
// load-duration classes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "bramid_2_data.h"
#include "dos_text.h"

namespace {

TEST(CodePageTexts, FromDosGivesTheGermanLetters) {
  EXPECT_EQ(qstring_from_dos("\x84\x81\x94\xE1"), QString::fromUtf8("äüöß"));
  EXPECT_EQ(qstring_from_dos("\x8E\x99\x9A"), QString::fromUtf8("ÄÖÜ"));
  // The program's one conversion reads every byte as code page 437: 0xF8 is
  // the degree sign, 0xFD the superscript two.
  EXPECT_EQ(qstring_from_dos("90\xF8 mm\xFD"), QString::fromUtf8("90° mm²"));
  EXPECT_EQ(qstring_from_dos(""), QString());
  EXPECT_EQ(qstring_from_dos(nullptr), QString());
}

TEST(CodePageTexts, FromDosReadsNoFurtherThanItsBound) {
  // A buffer without its terminating zero: only the bytes within the bound.
  const char word[4] = {'L', 'a', 's', 't'};
  EXPECT_EQ(qstring_from_dos(word, 4), QStringLiteral("Last"));
  EXPECT_EQ(qstring_from_dos(word, 2), QStringLiteral("La"));
  // At most 258 characters pass.
  std::string longer(300, 'x');
  EXPECT_EQ(qstring_from_dos(longer.c_str()).size(), 258);
  EXPECT_EQ(qstring_from_dos(longer.c_str(), 1000).size(), 258);
}

TEST(CodePageTexts, ToDosGivesCodePageBytesInAHeapCopy) {
  char* dos = qstring_to_dos(QString::fromUtf8("Größe"));
  ASSERT_NE(dos, nullptr);
  EXPECT_STREQ(dos, "\x47\x72\x94\xE1\x65");
  std::free(dos);
  dos = qstring_to_dos(QString());
  ASSERT_NE(dos, nullptr);
  EXPECT_STREQ(dos, "");
  std::free(dos);
}

TEST(CodePageTexts, RoundTripKeepsGermanText) {
  const QString text = QString::fromUtf8("Träger über Öffnung, Maß ÄÜ");
  EXPECT_EQ(qstring_dos_roundtrip(text), text);
  // A character that code page 437 lacks comes back as the replacement.
  EXPECT_EQ(qstring_dos_roundtrip(QString::fromUtf8("a€b")), QStringLiteral("a?b"));
  EXPECT_EQ(qstring_dos_roundtrip(QString(300, QChar('y'))).size(), 258);
}

TEST(LoadDurationClasses, NamesByIndex) {
  const BRAMID_2_DATA& d = bramid_2_data;
  const char* names[] = {"ständig",         "lang",     "mittel", "kurz", "sehr kurz", "kurz/sehr kurz",
                         "außergewöhnlich", "Erdbeben", "frei"};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(d.kled_name(i, 1), QString::fromUtf8(names[i])) << i;
  EXPECT_EQ(d.kled_name(5, 0), QStringLiteral("--------------"));
  EXPECT_EQ(d.kled_name(3, 0), QStringLiteral("kurz"));
  EXPECT_EQ(d.kled_name(9, 1), QString());
  EXPECT_EQ(d.kled_name(-1, 1), QString());
}

TEST(LoadDurationClasses, IndexOfAName) {
  const BRAMID_2_DATA& d = bramid_2_data;
  EXPECT_EQ(d.kled_index(QStringLiteral("KURZ")), 3);
  EXPECT_EQ(d.kled_index(QString::fromUtf8("STÄNDIG")), 0);
  EXPECT_EQ(d.kled_index(QString::fromUtf8("Außergewöhnlich")), 6);
  EXPECT_EQ(d.kled_index(QStringLiteral("kurz/sehr kurz")), 5);
  EXPECT_EQ(d.kled_index(QStringLiteral("--------------")), 5);
  EXPECT_EQ(d.kled_index(QStringLiteral("frei")), 8);
  EXPECT_EQ(d.kled_index(QStringLiteral("Erdbeben")), 7);
  EXPECT_EQ(d.kled_index(QStringLiteral("Wind")), 0);
  EXPECT_EQ(d.kled_index(QString()), 0);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(d.kled_index(d.kled_name(i, 1)), i);
}

}  // namespace
