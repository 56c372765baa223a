// Latin-1 bytes from readable UTF-8 literals, for the texts that QIMsg reads
// as Latin-1 (add_text, set_title, show_msg).
//
// "Möchten Sie das Programm beenden?"_latin1 is converted while compiling:
// each character becomes its one Latin-1 byte (ö is F6). Bytes written as
// escapes that form no UTF-8 sequence pass unchanged. A character beyond
// Latin-1 (≤, €, ...) is a compile error.
#pragma once

#include <array>
#include <cstddef>

#include "codepage.h"

namespace latin1 {

template <std::size_t N>
constexpr std::array<char, N> convert_literal(const char (&s)[N]) {
  std::array<char, N> out{};
  std::size_t o = 0;
  for (std::size_t i = 0; i + 1 < N;) {
    char32_t cp = 0;
    const int len = static_cast<unsigned char>(s[i]) >= 0x80 ? cp437::utf8_sequence(s, N - 1, i, cp) : 0;
    if (len == 0) {  // ASCII, or a raw byte escape
      out[o++] = s[i++];
      continue;
    }
    if (cp > 0xFF) throw "character not in Latin-1";  // compile-time error only
    out[o++] = static_cast<char>(static_cast<unsigned char>(cp));
    i += static_cast<std::size_t>(len);
  }
  return out;
}

template <cp437::Literal L>
struct Converted {
  static constexpr std::array<char, sizeof(L.bytes)> value = convert_literal(L.bytes);
};

}  // namespace latin1

template <cp437::Literal L>
constexpr const char* operator""_latin1() {
  return latin1::Converted<L>::value.data();
}
