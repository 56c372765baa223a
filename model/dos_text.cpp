#include "dos_text.h"

#include <cstdlib>
#include <cstring>

#include "codepage.h"

QString qstring_from_dos(const char* text, int max_bytes) {
  if (!text || max_bytes <= 0) return {};
  if (max_bytes > kDosTextMax) max_bytes = kDosTextMax;
  const void* end = std::memchr(text, '\0', static_cast<size_t>(max_bytes));
  const int length = end ? static_cast<int>(static_cast<const char*>(end) - text) : max_bytes;
  return cp437::to_qstring(text, length);
}

char* qstring_to_dos(const QString& text) {
  const QByteArray dos = cp437::from_qstring(text);
  char* copy = static_cast<char*>(std::malloc(static_cast<size_t>(dos.size()) + 1));
  if (!copy) return nullptr;
  std::memcpy(copy, dos.constData(), static_cast<size_t>(dos.size()));
  copy[dos.size()] = '\0';
  return copy;
}

QString qstring_dos_roundtrip(const QString& text) {
  char* dos = qstring_to_dos(text);
  if (!dos) return {};
  const QString back = qstring_from_dos(dos);
  std::free(dos);
  return back;
}
