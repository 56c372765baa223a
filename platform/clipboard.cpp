// The host's clipboard calls on Qt's clipboard: code-page-437 text in the
// program, Unicode on the clipboard.
#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>
#include <cstring>
#include <string>

#include "codepage.h"
#include "platform.h"
#include "reduvorore.h"

namespace {

QClipboard* clipboard() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}

// Without a GUI application the clipboard lives in the process.
std::string& own_clipboard() {
  static std::string text;
  return text;
}

}  // namespace

extern "C" {

int YRDGetClipboardText(char* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  std::string bytes;
  if (QClipboard* c = clipboard()) {
    const QByteArray b = cp437::from_qstring(c->text());
    bytes.assign(b.constData(), static_cast<size_t>(b.size()));
  } else {
    bytes = own_clipboard();
  }
  const int n = std::min(static_cast<int>(bytes.size()), size - 1);
  std::memcpy(buffer, bytes.data(), static_cast<size_t>(n));
  buffer[n] = '\0';
  platform::record("YRDGetClipboardText " + std::to_string(n));
  return n;
}

int YRDSetClipboardText(const char* text) {
  if (!text) return 0;
  if (QClipboard* c = clipboard())
    c->setText(cp437::to_qstring(text));
  else
    own_clipboard() = text;
  platform::record(std::string("YRDSetClipboardText ") + text);
  return 1;
}

}  // extern "C"
