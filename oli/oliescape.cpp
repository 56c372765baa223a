/*
 * Brings input text into the list's form and shortens texts without tearing an escape apart;
 * OliCutToLimit turns a limit in characters into a byte offset and leaves the cut itself to
 * OliCutText.
 */
#include "oliescape.h"

extern "C" {

void OliBlankBreakingBytes(char* text) {
  if (!text) return;
  for (char* p = text; *p; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c == '\r' || c == '\n' || c == OliByteTextOpen || c == OliByteTextClose) *p = ' ';
  }
}

}  // extern "C"

std::string OliAsTyped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    const auto b = static_cast<unsigned char>(ch);
    if (printlist::needs_literal(b))
      out += printlist::literal(b);
    else if (b < 0x20 || b == 0x7F)
      out.push_back(' ');
    else
      out.push_back(ch);
  }
  return out;
}

void OliCutText(std::string& text, std::size_t n) {
  if (text.size() <= n) return;
  // An escape that begins in the last bytes kept and ends beyond them.
  std::size_t cut = n;
  // Looks back for the nearest escape byte. With n = 10 and a four-byte literal escape at 8, 8 + 4
  // > 10 moves the cut to 8; one at 6 ends exactly at 10 and stays whole.
  for (std::size_t back = 1; back < printlist::kLiteralLength && back <= n; ++back) {
    const std::size_t at = n - back;
    if (static_cast<unsigned char>(text[at]) != OliEscape) continue;
    const bool literal = text[at + 1] == printlist::kLiteralCode;
    const std::size_t length = literal ? printlist::kLiteralLength : 2;
    if (at + length > n) cut = at;
    break;
  }
  text.resize(cut);
}

void OliCutToLimit(std::string& text, std::size_t n) {
  std::size_t counted = 0, at = 0;
  while (at < text.size() && counted < n)
    at += printlist::literal_at(text, at) >= 0 ? printlist::kLiteralLength : 1, ++counted;
  OliCutText(text, at);
}
