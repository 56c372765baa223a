#include "design_message_text.h"

#include <QStringList>

#include "vm_messages.h"

namespace {

struct SignMap {
  unsigned char byte;
  char16_t becomes;
};

// The design library's signs; no byte is also a target.
// clang-format off
constexpr SignMap kSigns[] = {
    {0x81, u'ü'},
    {0x94, u'ö'},
    {0x84, u'ä'},
    {0xE1, u'ß'},
    {0x8E, u'Ä'},
    {0x99, u'Ö'},
    {0x88, u'>'},
    {0x8C, u'Ø'},
    {0xA3, u'\u0394'},  // Δ
    {0xF2, u'\u2265'},  // ≥
    {0xF3, u'\u2264'},  // ≤
    {0x87, u'\u22A5'},  // ⊥
    {0x86, u'\u2225'},  // ∥
};
// clang-format on

QString wrapped(const QString& text, int width) {
  const QStringList words = text.split(QLatin1Char(' '), Qt::KeepEmptyParts);
  QString result;
  int i = 0;
  while (i < words.size()) {
    QString line = words[i++];
    while (i < words.size() && line.size() + words[i].size() < width) line += QLatin1Char(' ') + words[i++];
    result += line + QLatin1Char('\n');
  }
  return result;
}

}  // namespace

QString design_text_for_widget(const char* text, int width) {
  QString s = QString::fromLatin1(text ? text : "");
  for (const SignMap& m : kSigns) s.replace(QChar(m.byte), QChar(m.becomes));
  return width > 1 ? wrapped(s, width) : s;
}

QString design_message_text(int code, int width) { return design_text_for_widget(Calc_Message_Text(code), width); }

QString design_message_text2(int code, int width) {
  return design_text_for_widget(Calc_Message_Text_Long(code), width);
}
