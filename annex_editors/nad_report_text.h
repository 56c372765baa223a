// Print-list texts of the annex reports, written as the engineer reads them.
//
// "γÎ\\M0Îr = %-5.2lf"_nad is converted while compiling into the bytes the
// print list carries: "Î" is the print-list escape byte 0xCE ("Î\\" opens a
// subscript, "Î/" a superscript, "Îr" returns to plain text, "ÎH" marks a
// heading line), a Greek letter is the byte the print fonts show as that
// letter, and every other character is its code page 437 byte (ä 0x84,
// ² 0xFD, ≥ 0xF2). A character without such a byte is a compile error.
#pragma once

#include <array>
#include <cstddef>

#include "codepage.h"

namespace nadtext {

// The Greek letters of the print fonts and their bytes.
constexpr int greek_byte(char32_t c) {
  switch (c) {
    case U'Δ':
      return 0xA3;
    case U'θ':
      return 0xB0;
    case U'ψ':
      return 0xB8;
    case U'β':
      return 0xBB;
    case U'χ':
      return 0xBC;
    case U'ε':
      return 0xBE;
    case U'γ':
      return 0xC0;
    case U'η':
      return 0xC1;
    case U'λ':
      return 0xC5;
    case U'μ':
      return 0xC6;
    case U'ν':
      return 0xC7;
    case U'ρ':
      return 0xCB;
    case U'σ':
      return 0xCC;
    case U'ω':
      return 0xD0;
    case U'τ':
      return 0xD6;
    case U'α':
      return 0xE0;
    case U'Î':
      return 0xCE;  // the print-list escape
    default:
      return -1;
  }
}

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
    int byte = greek_byte(cp);
    if (byte < 0) byte = cp437::byte_of(cp);
    if (byte < 0) throw "character without a print-list byte";  // compile-time error only
    out[o++] = static_cast<char>(byte);
    i += static_cast<std::size_t>(len);
  }
  return out;
}

template <cp437::Literal L>
struct Converted {
  static constexpr std::array<char, sizeof(L.bytes)> value = convert_literal(L.bytes);
};

}  // namespace nadtext

template <cp437::Literal L>
constexpr const char* operator""_nad() {
  return nadtext::Converted<L>::value.data();
}
