#include "design_message_text.h"

#include <QStringList>

#include "fastener_types.h"
#include "vm_axial.h"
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

QString rope_effect_caption(int type, int width) {
  // The rule the design applies to the type, from the design's own rule:
  // the share of F_ax,Rk (Rope_Effect_Share_Of of F_ax,Rk = 1: F_ax,Rk/4, or
  // less where the type's limit is lower, as for round nails) and the most
  // it may add to the Johansen part of a mode (Rope_Effect_Limit).
  VM_CALC_PARAM unit{};
  unit.type = type;
  const double factor = static_cast<double>(Rope_Effect_Share_Of(unit, 1.0, 1.0, nullptr));
  const double limit = Rope_Effect_Limit(type);
  QString rule;
  if (!(factor > 0.0)) {
    rule = QStringLiteral("Für dieses Verbindungsmittel gilt keine Erhöhung durch die Seilwirkung");
  } else {
    // "0,15 Fax,Rk" is not broken between its lines.
    const QString share = factor == 0.25 ? QStringLiteral("Fax,Rk/4")
                                         : QString::number(factor, 'g', 3).replace(QLatin1Char('.'), QLatin1Char(',')) +
                                               QStringLiteral("\u00A0Fax,Rk");
    rule = QStringLiteral("Seilwirkung: Fv,Rk wird um ΔFv,Rk = %1 erhöht").arg(share);
    const QString family = Is_Screw(type)           ? QStringLiteral("Schrauben")
                           : type == FT_NAIL        ? QStringLiteral("runde Nägel")
                           : type == FT_STAPLE      ? QStringLiteral("geharzte Klammern")
                           : Is_Plate_Nail(type)    ? QStringLiteral("Zulassung des Nagels")
                           : Is_Special_Nail(type)  ? QStringLiteral("Sondernägel")
                           : Is_Toothed_Plate(type) ? QStringLiteral("Bolzen des Dübels")
                                                    : QStringLiteral("Bolzen");
    // The approved nail CNA: its approval's share, without a limit.
    if (limit > 0.0)
      rule += QStringLiteral(", höchstens um %1 % des Anteils nach Johansen (%2)")
                  .arg(QString::number(limit * 100.0, 'f', 0), family);
    else
      rule += QStringLiteral(" (%1)").arg(family);
  }
  return QStringLiteral("Fv,Rk gemäß 8.2.2(2) erhöhen\n") + (width > 1 ? wrapped(rule, width) : rule);
}
