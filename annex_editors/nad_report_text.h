// Print-list texts of the annex reports, written as the engineer reads them.
//
// "γÎ\\M0Îr = %-5.2lf"_nad is converted while compiling into the bytes the
// print list carries: "Î" is the print-list escape byte 0xCE ("Î\\" opens a
// subscript, "Î/" a superscript, "Îr" returns to plain text, "ÎH" marks a
// heading line), a Greek letter is the byte the print fonts show as that
// letter, and every other character is its code page 437 byte (ä 0x84,
// ² 0xFD, ≥ 0xF2). A character without such a byte is a compile error.
#pragma once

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

// The byte of a character in the annex reports' text: a Greek letter of the
// print fonts, else its code page 437 byte.
constexpr int nad_byte(char32_t c) {
  const int greek = greek_byte(c);
  return greek >= 0 ? greek : cp437::byte_of(c);
}

}  // namespace nadtext

// Not constexpr, as operator""_dos (codepage.h) is not.
template <cp437::Literal L>
const char* operator""_nad() {
  return cp437::Converted<nadtext::nad_byte, L>::value.data();
}
