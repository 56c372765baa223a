/*
 * Converts between code-page-437 bytes and Unicode at run time; the UTF-8 functions go through the
 * QString ones, which share one table.
 */
#include "codepage.h"

#include <QVector>

#include <cstring>

namespace cp437 {

QString to_qstring(const char* bytes, int length) {
  if (!bytes) return {};
  // A negative length means zero-terminated text; otherwise embedded zero bytes are converted too.
  const std::size_t n = length < 0 ? std::strlen(bytes) : static_cast<std::size_t>(length);
  QString out;
  out.reserve(static_cast<int>(n));
  // Unsigned, since a signed char from 0x80 up would index before the table.
  for (std::size_t i = 0; i < n; ++i) out.append(QChar(table[static_cast<unsigned char>(bytes[i])]));
  return out;
}

QString to_qstring(std::string_view bytes) { return to_qstring(bytes.data(), static_cast<int>(bytes.size())); }

QByteArray from_qstring(const QString& text, char unmapped) {
  QByteArray out;
  out.reserve(text.size());
  // Goes by code point, so a surrogate pair gives one unmapped byte, not two.
  for (const uint cp : text.toUcs4()) {
    const int b = byte_of(cp);
    out.append(b < 0 ? unmapped : static_cast<char>(b));
  }
  return out;
}

std::string from_utf8(std::string_view utf8, char unmapped) {
  const QByteArray b = from_qstring(QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size())), unmapped);
  return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

// Byte 0xE1 reads as ß, so a β stored by from_utf8 comes back as ß.
std::string to_utf8(std::string_view bytes) { return to_qstring(bytes).toUtf8().toStdString(); }

}  // namespace cp437
