#include "design_message_text.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <string>

#include "fastener_types.h"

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

// The rope-effect switch says the rule the design takes for the type (EN
// 1995-1-1, 8.2.2(2)): the share ΔF_v,Rk of F_ax,Rk and the most it may be of
// the Johansen part. Round nails (and resin-coated staples) take 0.15 F_ax,Rk,
// at most 15 %: the caption said F_ax,Rk/4 for them. The factor and F_ax,Rk
// stay on one line (a no-break space).
TEST(DesignMessageText, TheRopeEffectCaptionStatesTheRuleOfTheType) {
  const struct {
    int type;
    const char* rule;  // the caption's rule, unbroken
  } cases[] = {
      {FT_NAIL,
       "Seilwirkung: Fv,Rk wird um ΔFv,Rk = 0,15\u00A0Fax,Rk erhöht, höchstens um 15 % des Anteils nach Johansen "
       "(runde Nägel)"},
      {FT_STAPLE,
       "Seilwirkung: Fv,Rk wird um ΔFv,Rk = 0,15\u00A0Fax,Rk erhöht, höchstens um 15 % des Anteils nach Johansen "
       "(geharzte Klammern)"},
      {FT_SPECIAL_NAIL_FIRST,
       "Seilwirkung: Fv,Rk wird um ΔFv,Rk = Fax,Rk/4 erhöht, höchstens um 50 % des Anteils nach Johansen "
       "(Sondernägel)"},
      {FT_SCREW_FIRST,
       "Seilwirkung: Fv,Rk wird um ΔFv,Rk = Fax,Rk/4 erhöht, höchstens um 100 % des Anteils nach Johansen "
       "(Schrauben)"},
      {FT_BOLT,
       "Seilwirkung: Fv,Rk wird um ΔFv,Rk = Fax,Rk/4 erhöht, höchstens um 25 % des Anteils nach Johansen (Bolzen)"},
      {FT_PLATE_C10,
       "Seilwirkung: Fv,Rk wird um ΔFv,Rk = Fax,Rk/4 erhöht, höchstens um 25 % des Anteils nach Johansen "
       "(Bolzen des Dübels)"},
      {FT_SIMPSON_CSA,
       "Seilwirkung: Fv,Rk wird um ΔFv,Rk = Fax,Rk/4 erhöht, höchstens um 40 % des Anteils nach Johansen "
       "(Zulassung des Nagels)"},
      {FT_SIMPSON_CNA, "Seilwirkung: Fv,Rk wird um ΔFv,Rk = 0,6\u00A0Fax,Rk erhöht (Zulassung des Nagels)"},
      {FT_DOWEL, "Für dieses Verbindungsmittel gilt keine Erhöhung durch die Seilwirkung"},
  };
  for (const auto& c : cases) {
    const QString rule = QString::fromUtf8(c.rule);
    EXPECT_EQ(rope_effect_caption(c.type, 1).toStdString(), "Fv,Rk gemäß 8.2.2(2) erhöhen\n" + rule.toStdString());
    // Broken into lines of the captions' widths.
    for (int width : {40, 50}) {
      const QString caption = rope_effect_caption(c.type, width);
      EXPECT_EQ(
          caption.section(QLatin1Char('\n'), 1).replace(QLatin1Char('\n'), QLatin1Char(' ')).trimmed().toStdString(),
          rule.toStdString());
      for (const QString& line : caption.split(QLatin1Char('\n'))) EXPECT_LE(line.size(), width) << c.type;
    }
  }
}

}  // namespace
