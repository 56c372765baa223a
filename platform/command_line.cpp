#include "command_line.h"

#include <QFile>

#include <cstdio>

namespace platform {

bool is_local_text(const std::string& bytes) {
  const QByteArray given = QByteArray::fromStdString(bytes);
  return QFile::encodeName(QFile::decodeName(given)) == given;
}

std::string shown_bytes(const std::string& bytes) {
  if (is_local_text(bytes)) return bytes;
  // Byte by byte: what is text around the odd byte stays readable.
  std::string shown;
  for (std::size_t i = 0; i < bytes.size();) {
    // The longest text starting here, up to four bytes a character.
    std::size_t n = 0;
    for (std::size_t k = 4; k >= 1 && n == 0; --k)
      if (i + k <= bytes.size() && static_cast<unsigned char>(bytes[i]) >= 0x80 && is_local_text(bytes.substr(i, k)))
        n = k;
    if (static_cast<unsigned char>(bytes[i]) < 0x80) n = 1;
    if (n > 0) {
      shown += bytes.substr(i, n);
      i += n;
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(bytes[i]));
      shown += hex;
      ++i;
    }
  }
  return shown;
}

}  // namespace platform
