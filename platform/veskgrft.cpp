#include "veskgrft.h"

#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

#include "print_list_text.h"

namespace {

// Lengths are written with at most six significant digits; a negative zero
// is written as 0. A length that is not finite gives no record at all: a
// viewer cannot place anything by it.
bool length_text(float cm, char* out, size_t size) {
  const double v = static_cast<double>(cm);
  if (!std::isfinite(v)) return false;
  std::snprintf(out, size, "%.6g", v == 0.0 ? 0.0 : v);
  return true;
}

// The bookmark text between 0xAE and 0xAF. Line ends and the two delimiter
// bytes inside the text would end the record early; they become blanks.
std::string delimited(const char* text) {
  std::string s = "\xAE";
  for (const char* p = text; *p; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    s += (c == '\r' || c == '\n' || c == 0xAE || c == 0xAF) ? ' ' : *p;
  }
  s += "\xAF";
  return s;
}

}  // namespace

extern "C" {

void OLI_setFlags(FILE* stream, unsigned flags) {
  if (stream) std::fprintf(stream, "#LAYOUT FLAGS %u\n", flags);
}

void OLI_setLayout(FILE* stream, int code) {
  if (stream) std::fprintf(stream, "#LAYOUT PAGE %d\n", code);
}

void OLI_setYPositionCM(FILE* stream, int mode, float cm) {
  char v[40];
  if (stream && length_text(cm, v, sizeof v)) std::fprintf(stream, "#LAYOUT MOVE %d %s\n", mode, v);
}

void OLI_setMarginsCM(FILE* stream, int mode, float left, float right) {
  char l[40], r[40];
  if (stream && length_text(left, l, sizeof l) && length_text(right, r, sizeof r))
    std::fprintf(stream, "#LAYOUT MARGINS %d %s %s\n", mode, l, r);
}

void OLI_reserveSpaceCM(FILE* stream, float cm) {
  char v[40];
  if (stream && length_text(cm, v, sizeof v)) std::fprintf(stream, "#LAYOUT RESERVE %s\n", v);
}

void OLI_setBookmark(FILE* stream, int code, const char* text) {
  if (!stream) return;
  if (text)
    std::fprintf(stream, "#LAYOUT BOOKMARK %d %s\n", code, delimited(text).c_str());
  else
    std::fprintf(stream, "#LAYOUT BOOKMARK %d\n", code);
}

void OLI_storeYPosition(FILE* stream, int slot) {
  if (stream && slot >= 0 && slot <= 9) std::fprintf(stream, "#LAYOUT STORE %d\n", slot);
}

void OLI_restoreYPosition(FILE* stream, int slot) {
  if (stream && slot >= 0 && slot <= 9) std::fprintf(stream, "#LAYOUT RESTORE %d\n", slot);
}

void OLI_pushMargins(FILE* stream) {
  if (stream) std::fputs("#LAYOUT PUSH_MARGINS\n", stream);
}

void OLI_popMargins(FILE* stream, unsigned flags) {
  if (stream) std::fprintf(stream, "#LAYOUT POP_MARGINS %u\n", flags);
}

void OLI_resetMaxMargin(FILE* stream) {
  if (stream) std::fputs("#LAYOUT RESET_MAX_MARGIN\n", stream);
}

void OLI_setConvertionFlags(FILE* stream, unsigned flags) {
  if (stream) std::fprintf(stream, "#LAYOUT CONVERSION %u\n", flags);
}

int MT_String_Length(const char* text) {
  if (!text) return 0;
  int n = 0;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p;) {
    if (*p == 0xCE) {
      if (!p[1]) break;
      const char* at = reinterpret_cast<const char*>(p);
      if (printlist::literal_at(std::string_view(at, strnlen(at, printlist::kLiteralLength)), 0) >= 0) {
        // a literal escape: its one character
        ++n;
        p += printlist::kLiteralLength;
        continue;
      }
      if (p[1] == '{') {  // inline graphic: nothing of it prints
        p += 2;
        while (*p && *p != '}') ++p;
        if (*p) ++p;
        continue;
      }
      p += 2;
      continue;
    }
    if (*p != '\n' && *p != '\r') ++n;
    ++p;
  }
  return n;
}

}  // extern "C"
