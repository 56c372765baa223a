/*
 * Checks the conversion of text to the bytes of DOS code page 437, for literals with the _dos
 * suffix and for QString at run time, and the way back.
 */
#include <gtest/gtest.h>

#include "codepage.h"

TEST(CodePage, LiteralBecomesCodePageBytes) {
  EXPECT_STREQ("Größe"_dos, "\x47\x72\x94\xE1\x65");
  EXPECT_STREQ("ä ö ü Ä Ö Ü ß ° ² ≤ « »"_dos, "\x84 \x94 \x81 \x8E \x99 \x9A \xE1 \xF8 \xFD \xF3 \xAE \xAF");
  // Raw escape bytes pass unchanged beside converted characters.
  EXPECT_STREQ(
      "\xCE"
      "bFläche"_dos,
      "\xCE"
      "bFl\x84"
      "che");
}

TEST(CodePage, RunTimeConversionRoundTrips) {
  const QString text = QString::fromUtf8("Größe ≤ 20 mm², «Stab» über µ");
  const QByteArray bytes = cp437::from_qstring(text);
  EXPECT_EQ(bytes, QByteArray("Gr\x94\xE1"
                              "e \xF3 20 mm\xFD, \xAEStab\xAF \x81"
                              "ber \xE6"));
  EXPECT_EQ(cp437::to_qstring(bytes.constData(), bytes.size()), text);
  // Every byte maps to one character and back.
  for (int b = 0; b < 256; ++b) {
    // The length 1 is passed along, since byte 0 would otherwise end the text.
    const char c = static_cast<char>(b);
    EXPECT_EQ(cp437::from_qstring(cp437::to_qstring(&c, 1)), QByteArray(&c, 1)) << b;
  }
  // The page has no euro sign; such characters become a question mark.
  EXPECT_EQ(cp437::from_qstring(QString::fromUtf8("€")), QByteArray("?"));
}
