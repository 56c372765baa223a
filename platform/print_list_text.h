// The text of the print list as its viewer reads it: code page 437 bytes, the
// escape byte 0xCE with its code, the literal escape that writes one
// character as itself, and the bytes that the print fonts draw as symbols
// (print-list-layout.md). The writers write by it (oli/oliescape.h), the
// viewer, the layout library's printed length and the table sheet read by it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace printlist {

constexpr unsigned char kEscape = 0xCE;
// "Î#hh": the escape byte, '#' and two upper-case hexadecimal digits stand
// for the one character of code page 437 with the byte hh, printed as that
// character: never as an escape, a symbol of the print fonts or a delimiter.
constexpr char kLiteralCode = '#';
constexpr std::size_t kLiteralLength = 4;

// The symbol that the print fonts draw for a byte; 0 for a byte that they
// draw as its code page 437 character.
char16_t symbol_of(unsigned char byte);

// The character that the viewer shows for a byte of text outside escapes:
// its symbol, else its code page 437 character; control bytes show as
// blanks.
char16_t shown_char(unsigned char byte);

// The character of a literal escape: the code page 437 character of the
// byte (a control byte a blank).
char16_t literal_char(unsigned char byte);

// The byte of the literal escape that begins at text[at], -1 when none
// begins there.
int literal_at(std::string_view text, std::size_t at);

// Whether a byte of a text that is to print as typed is written as a literal
// escape: the escape byte, a byte that the print fonts draw as a symbol
// other than its character, the delimiters 0xAE and 0xAF of the texts of
// graphics commands and layout records, and the bytes 0xFD (²) and 0xFA
// (·), which the running text turns into superscripts.
bool needs_literal(unsigned char byte);

// The literal escape of a byte.
std::string literal(unsigned char byte);

}  // namespace printlist
