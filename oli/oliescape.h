// In-band text escapes of the print list and the bytes that its writers treat
// specially.
//
// The print list is code-page-437 text. An escape is the byte 0xCE followed
// by one code byte; it does not print. OLI_ESC_RESET ends every escape opened
// before it in the text.
#pragma once

#include <string>
#include <string_view>

#include "print_list_text.h"

extern "C" {

enum { OliEscape = printlist::kEscape };

#define OLI_ESC "\xCE"
#define OLI_ESC_HEADING \
  "\xCE"                \
  "H"  // the text up to the reset is a heading line
#define OLI_ESC_RESET \
  "\xCE"              \
  "r"  // ends every open escape
#define OLI_ESC_SUB \
  "\xCE"            \
  "\\"  // subscript
#define OLI_ESC_SUP \
  "\xCE"            \
  "/"  // superscript
#define OLI_ESC_BOLD \
  "\xCE"             \
  "b"
#define OLI_ESC_UNDERLINE \
  "\xCE"                  \
  "u"
#define OLI_ESC_TAB \
  "\xCE"            \
  "t"  // next tab stop of the paragraph
#define OLI_ESC_NUMBER \
  "\xCE"               \
  "@"  // stands before a heading number
#define OLI_ESC_LOW \
  "\xCE"            \
  "_"
#define OLI_ESC_S \
  "\xCE"          \
  "s"
#define OLI_ESC_GRAPHIC \
  "\xCE"                \
  "{"  // inline graphic up to the closing brace
// "Î#hh" (printlist::literal): the one character of code page 437 with the
// byte hh, printed as itself (OliAsTyped).

// Special bytes.
enum {
  OliByteSquare = 0xFD,     // in running text: superscript 2
  OliByteCube = 0xFA,       // in running text: superscript 3
  OliByteTextOpen = 0xAE,   // opens a text inside a graphics command
  OliByteTextClose = 0xAF,  // closes it
  OliByteInfinity = 0xEC,
  OliByteNearlyEqual = 0xF7,
  OliByteGoverning = 0x88,
  OliByteBarSign = 0x8C,  // between bar count and diameter
  OliByteSumMark = 0xB2,  // marks the sum line of a table
  OliByteTimes = 0x9E,    // the multiplication sign × (code page 437 has none; its ₧ is not used)
};

// A text that goes into a heading, a table cell, a graphics command or a
// layout record: carriage returns, line feeds and the bytes 0xAE and 0xAF
// would end the line or the text early and let the rest be read as
// print-list lines; each becomes a blank. In place; a null text is left
// alone. (A text from input has none of them left: OliAsTyped.)
void OliBlankBreakingBytes(char* text);

}  // extern "C"

// The list's form of a text from input, code page 437 (a name of a load
// combination, a bar or a screw, the position's title, the name of an annex,
// a file name, a message that quotes one): every character prints as
// itself, as it was typed. A byte that the list would read as something
// else is written as its literal escape (printlist::needs_literal: the
// escape byte 0xCE, which would start a layout command, the bytes that the
// print fonts draw as other symbols, the delimiters 0xAE and 0xAF, ² and ·,
// which the running text raises); line ends and the other control bytes,
// which print as nothing, become blanks. Every text that comes from input
// into a line of the list passes here, once.
std::string OliAsTyped(std::string_view text);

// The text cut to at most n bytes, never inside an escape: an escape pair or
// a literal escape that the cut would split goes whole.
void OliCutText(std::string& text, std::size_t n);
// The same for a limit of characters (the 255 of a formatted text): a
// literal escape counts as the one character it prints, every other byte as
// one, so that a text from input takes as much of the limit in the list's
// form as it did before.
void OliCutToLimit(std::string& text, std::size_t n);
