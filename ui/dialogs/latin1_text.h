// Latin-1 bytes from readable UTF-8 literals, for the texts that QIMsg reads
// as Latin-1 (add_text, set_title, show_msg).
//
// "Möchten Sie das Programm beenden?"_latin1 is converted while compiling:
// each character becomes its one Latin-1 byte (ö is F6). Bytes written as
// escapes that form no UTF-8 sequence pass unchanged. A character beyond
// Latin-1 (≤, €, ...) is a compile error.
#pragma once

#include "codepage.h"

namespace latin1 {

// The Latin-1 byte of a character, -1 beyond Latin-1 (≤, €, ...).
constexpr int latin1_byte(char32_t c) { return c <= 0xFF ? static_cast<int>(c) : -1; }

}  // namespace latin1

// Not constexpr, as operator""_dos (codepage.h) is not.
template <cp437::Literal L>
const char* operator""_latin1() {
  return cp437::Converted<latin1::latin1_byte, L>::value.data();
}
