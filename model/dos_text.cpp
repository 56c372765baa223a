#include "dos_text.h"

#include "codepage.h"

namespace {
constexpr int kMaxText = 258;
}

QString qstring_dos_roundtrip(const QString& text) {
  const QByteArray dos = cp437::from_qstring(text.left(kMaxText));
  return cp437::to_qstring(dos.constData(), dos.size());
}

QString qstring_from_dos(const char* text) {
  if (!text) return {};
  return cp437::to_qstring(text).left(kMaxText);
}
