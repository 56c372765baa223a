#include "stored_names.h"

#include <QStringList>

#include "codepage.h"
#include "olve_text.h"

namespace {

// The escape byte: the byte after it, xor kFlip, is a control byte of the
// name.
constexpr unsigned char kEscape = 0x10;
constexpr unsigned char kFlip = 0x40;
// ⁿ, ², ■ (0xFC, 0xFD, 0xFE, which Encode_Blanks gives to carriage return,
// line feed and blank) xor kShift: the control bytes 0x1C, 0x1D, 0x1E.
constexpr unsigned char kShift = 0xE0;

bool is_control(unsigned char b) { return (b >= 0x01 && b < 0x20) || b == 0x7F; }
bool is_blank_escape(unsigned char b) { return b >= 0xFC && b <= 0xFE; }
bool stands_for_blank_escape(unsigned char b) { return b >= 0x1C && b <= 0x1E; }

// A byte of the name that takes the escape byte and a second one in the word.
bool is_escaped(unsigned char b) { return is_control(b) && b != '\n' && b != '\r'; }

// A character of a name as the refusal names it.
QString shown(char32_t c) {
  if (c == U'\t') return QStringLiteral("Tabulator");
  if (c == U'\n' || c == U'\r') return QStringLiteral("Zeilenumbruch");
  if (c < 0x20 || c == 0x7F)
    return QStringLiteral("Steuerzeichen U+%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'));
  return QStringLiteral("„%1“").arg(QString::fromUcs4(&c, 1));
}

}  // namespace

std::string Stored_Name_Word(std::string_view name) {
  std::string word;
  for (const char c : name) {
    const auto b = static_cast<unsigned char>(c);
    if (b == 0) break;
    const bool two = is_escaped(b);
    if (word.size() + (two ? 2 : 1) > static_cast<std::size_t>(kStoredNameBytes)) break;
    if (two) {
      word.push_back(static_cast<char>(kEscape));
      word.push_back(static_cast<char>(b ^ kFlip));
    } else {
      // Line feed and carriage return go to Encode_Blanks as the blank does.
      word.push_back(static_cast<char>(is_blank_escape(b) ? b ^ kShift : b));
    }
  }
  // An empty word would take the next token when read: the empty name is
  // stored as one blank (and comes back as one).
  if (word.empty()) word.push_back(' ');
  Encode_Blanks(word.data());
  return word;
}

void Decode_Stored_Name(char* word) {
  if (!word) return;
  const auto at = [word](int i) { return static_cast<unsigned char>(word[i]); };
  Decode_Blanks(word);
  int out = 0;
  for (int in = 0; word[in]; ++in) {
    const unsigned char b = at(in);
    if (b == kEscape && word[in + 1] && is_control(at(in + 1) ^ kFlip)) {
      word[out++] = static_cast<char>(at(++in) ^ kFlip);
    } else if (stands_for_blank_escape(b)) {
      word[out++] = static_cast<char>(b ^ kShift);
    } else {
      word[out++] = static_cast<char>(b);
    }
  }
  word[out] = '\0';
}

QString Stored_Name_Kept(const QString& name) {
  std::string word = Stored_Name_Word(cp437::from_qstring(name).toStdString());
  Decode_Stored_Name(word.data());
  return cp437::to_qstring(word.c_str());
}

QString Stored_Name_Characters_Refusal(const QString& name) {
  QStringList lacking;
  for (const uint u : name.toUcs4()) {
    const auto c = static_cast<char32_t>(u);
    // Held: a printable character of the code page, as itself.
    const int b = cp437::byte_of(c);
    if (b > 0 && !is_control(static_cast<unsigned char>(b)) && cp437::table[b] == c) continue;
    const QString text = shown(c);
    if (!lacking.contains(text)) lacking << text;
  }
  if (lacking.isEmpty()) return {};
  return QStringLiteral(
             "Diese Zeichen kann die Eingabedatei nicht speichern (sie kennt nur die Zeichen der Codepage 437): %1.")
      .arg(lacking.join(QStringLiteral(", ")));
}

QString Stored_Name_Refusal(const QString& name) {
  if (name.isEmpty()) return QStringLiteral("Ein leerer Name käme aus der Eingabedatei als Leerzeichen zurück.");
  const QString characters = Stored_Name_Characters_Refusal(name);
  if (!characters.isEmpty()) return characters;
  // Every character held takes one byte of the word.
  const int length = static_cast<int>(name.toUcs4().size());
  if (length > kStoredNameBytes)
    return QStringLiteral("Er hat %1 Zeichen, die Eingabedatei speichert höchstens %2.")
        .arg(length)
        .arg(kStoredNameBytes);
  return {};
}
