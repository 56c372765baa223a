#include "print_list_text.h"

#include "codepage.h"

namespace printlist {

namespace {

// The symbol bytes of the print fonts and what they draw.
struct Glyph {
  unsigned char byte;
  char16_t shown;
};
constexpr Glyph kGlyphs[] = {
    {0x86, u'\u2225'},  // parallel to the grain
    {0x87, u'\u22A5'},  // perpendicular to the grain
    {0x88, u'\u2192'},  // arrow before a governing value or a result
    {0x89, u'\u2030'},  // per mille (strain unit)
    {0x8C, u'\u00D8'},  // diameter
    {0x9E, u'\u00D7'},  // multiplication sign
    {0xA3, u'\u0394'},  // Delta
    {0xB0, u'\u03B8'},  // theta: strut angle, imperfection
    {0xB2, u'\u03A3'},  // sum
    {0xB8, u'\u03C8'},  // psi: combination factor
    {0xBA, u'\u03B1'},  // alpha: angle between force and grain
    {0xBB, u'\u03B2'},  // beta: screw-in angle, staple-crown angle
    {0xBC, u'\u03C7'},  // chi: reduction factor for buckling
    {0xBD, u'\u03B4'},  // delta: crossing angle of the members
    {0xBE, u'\u03B5'},  // epsilon: strain
    {0xC0, u'\u03B3'},  // gamma: partial factor
    {0xC1, u'\u03B7'},  // eta: the first axis of a section, a factor eta
    {0xC5, u'\u03BB'},  // lambda: slenderness, thermal conductivity
    {0xC6, u'\u03BC'},  // mu: friction coefficient
    {0xC7, u'\u03BD'},  // nu: strength reduction factor
    {0xCB, u'\u03C1'},  // rho: density
    {0xCC, u'\u03C3'},  // sigma: normal stress
    {0xD0, u'\u03C9'},  // omega: buckling factor
    {0xD3, u'\u03B6'},  // zeta: the second axis of a section
    {0xD6, u'\u03C4'},  // tau: shear stress
    {0xF2, u'\u2265'},  // greater than or equal
    {0xF3, u'\u2264'},  // less than or equal
    {0xFA, u'\u00B3'},  // cube (running text writes it as a superscript 3)
};

constexpr unsigned char kTextOpen = 0xAE, kTextClose = 0xAF, kSquare = 0xFD, kCube = 0xFA;

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

char16_t symbol_of(unsigned char byte) {
  for (const Glyph& g : kGlyphs)
    if (g.byte == byte) return g.shown;
  return 0;
}

char16_t literal_char(unsigned char byte) {
  const char16_t c = cp437::table[byte];
  // Control bytes show as blanks; nothing unprintable reaches a page.
  return c < 0x20 || c == 0x7F ? u' ' : c;
}

char16_t shown_char(unsigned char byte) {
  const char16_t symbol = symbol_of(byte);
  return symbol ? symbol : literal_char(byte);
}

int literal_at(std::string_view text, std::size_t at) {
  if (at + kLiteralLength > text.size() || static_cast<unsigned char>(text[at]) != kEscape ||
      text[at + 1] != kLiteralCode)
    return -1;
  const int high = hex_digit(text[at + 2]), low = hex_digit(text[at + 3]);
  return high < 0 || low < 0 ? -1 : high * 16 + low;
}

bool needs_literal(unsigned char byte) {
  if (byte == kEscape || byte == kTextOpen || byte == kTextClose || byte == kSquare || byte == kCube) return true;
  const char16_t symbol = symbol_of(byte);
  return symbol != 0 && symbol != cp437::table[byte];
}

std::string literal(unsigned char byte) {
  static const char kHex[] = "0123456789ABCDEF";
  return {static_cast<char>(kEscape), kLiteralCode, kHex[byte >> 4], kHex[byte & 0xF]};
}

}  // namespace printlist
