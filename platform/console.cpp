#include "console.h"

#include <QByteArray>
#include <QString>

#include "codepage.h"

namespace platform {

std::string console_text(const char* dos_text) {
  if (!dos_text) return {};
  const QByteArray local = cp437::to_qstring(dos_text).toLocal8Bit();
  return std::string(local.constData(), static_cast<std::size_t>(local.size()));
}

void console_write(FILE* stream, const char* dos_text) {
  if (!stream || !dos_text) return;
  const std::string text = console_text(dos_text);
  std::fwrite(text.data(), 1, text.size(), stream);
  std::fflush(stream);
}

}  // namespace platform
