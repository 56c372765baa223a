// In-band text escapes of the print list and the bytes that its writers treat
// specially.
//
// The print list is code-page-437 text. An escape is the byte 0xCE followed
// by one code byte; it does not print. OLI_ESC_RESET ends every escape opened
// before it in the text.
#pragma once

extern "C" {

enum { OliEscape = 0xCE };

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

// A user text (a name of a load combination or a member) that goes into a
// heading, a table cell or a graphics command: carriage returns, line feeds
// and the bytes 0xAE and 0xAF would end the line or the text early and let
// the rest be read as print-list lines; each becomes a blank. In place; a
// null text is left alone.
void OliBlankBreakingBytes(char* text);

}  // extern "C"
