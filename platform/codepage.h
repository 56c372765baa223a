// The program's 8-bit code page (code page 437) and its one conversion to and
// from Unicode.
//
// Files, the print list and the texts of the design library are code-page-437
// bytes at run time. Sources stay readable UTF-8: a literal with the suffix
// _dos is converted while compiling, so "Größe"_dos is the byte string
// 47 72 94 E1 65. Bytes written as escapes ("\xCE") that do not form a UTF-8
// sequence pass unchanged, so a literal may mix both forms: "\xCE" "b" or
// "╬b"_dos both give the print-list bold escape. A character that code page
// 437 lacks is a compile error.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace cp437 {

// Unicode code point of every byte. The control bytes 0x00-0x1F and 0x7F stay
// control characters (line feed, the text-block line feed 0x01, ...).
// clang-format off
inline constexpr char16_t table[256] = {
    0x0000, 0x0001, 0x0002, 0x0003, 0x0004, 0x0005, 0x0006, 0x0007,
    0x0008, 0x0009, 0x000A, 0x000B, 0x000C, 0x000D, 0x000E, 0x000F,
    0x0010, 0x0011, 0x0012, 0x0013, 0x0014, 0x0015, 0x0016, 0x0017,
    0x0018, 0x0019, 0x001A, 0x001B, 0x001C, 0x001D, 0x001E, 0x001F,
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x007F,
    // 0x80
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // Ç ü é â ä à å ç
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // ê ë è ï î ì Ä Å
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // É æ Æ ô ö ò û ù
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // ÿ Ö Ü ¢ £ ¥ ₧ ƒ
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // á í ó ú ñ Ñ ª º
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // ¿ ⌐ ¬ ½ ¼ ¡ « »
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // ░ ▒ ▓ │ ┤ ╡ ╢ ╖
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // ╕ ╣ ║ ╗ ╝ ╜ ╛ ┐
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // └ ┴ ┬ ├ ─ ┼ ╞ ╟
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // ╚ ╔ ╩ ╦ ╠ ═ ╬ ╧
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // ╨ ╤ ╥ ╙ ╘ ╒ ╓ ╫
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // ╪ ┘ ┌ █ ▄ ▌ ▐ ▀
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // α ß Γ π Σ σ µ τ
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // Φ Θ Ω δ ∞ φ ε ∩
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // ≡ ± ≥ ≤ ⌠ ⌡ ÷ ≈
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // ° ∙ · √ ⁿ ² ■ nbsp
};
// clang-format on

// The byte for a code point, -1 when code page 437 has none. Greek beta and
// mu are written with the bytes of ß and µ, as the code page is used for them.
constexpr int byte_of(char32_t c) {
  if (c < 0x80) return static_cast<int>(c);
  if (c == 0x03B2) return 0xE1;  // β
  if (c == 0x03BC) return 0xE6;  // μ
  for (int i = 0x80; i < 256; ++i)
    if (table[i] == c) return i;
  return -1;
}

// Length of the UTF-8 sequence that starts at s[i] (0 when s[i] does not
// start a valid one), its code point through cp.
constexpr int utf8_sequence(const char* s, std::size_t n, std::size_t i, char32_t& cp) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  int len = c >= 0xF0 && c < 0xF8 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
  if (len == 0 || i + len > n) return 0;
  cp = len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
  for (int k = 1; k < len; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(i + k) & 0x3F);
  }
  return len;
}

// A string literal as a template argument of the converters below.
template <std::size_t N>
struct Literal {
  char bytes[N]{};
  constexpr Literal(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) bytes[i] = s[i];
  }
};

// The one compile-time converter of readable UTF-8 literals into 8-bit
// text: every character becomes the byte that byte_of_char gives it (a
// constexpr function of a code point, -1 for a character it has no byte
// for, which is a compile error); ASCII and bytes written as escapes that
// form no UTF-8 sequence pass unchanged. The suffixes _dos (code page 437),
// _nad (the annex reports' print-list text) and _latin1 are made with it.
template <auto byte_of_char, std::size_t N>
constexpr std::array<char, N> convert_utf8_literal(const char (&s)[N]) {
  std::array<char, N> out{};
  std::size_t o = 0;
  for (std::size_t i = 0; i + 1 < N;) {
    char32_t cp = 0;
    const int len = static_cast<unsigned char>(s[i]) >= 0x80 ? utf8_sequence(s, N - 1, i, cp) : 0;
    if (len == 0) {  // ASCII, or a raw byte escape
      out[o++] = s[i++];
      continue;
    }
    const int byte = byte_of_char(cp);
    if (byte < 0) throw "character without a byte in this conversion";  // compile-time error only
    out[o++] = static_cast<char>(byte);
    i += static_cast<std::size_t>(len);
  }
  return out;
}

// The converted bytes of a literal, made once while compiling.
template <auto byte_of_char, Literal L>
struct Converted {
  static constexpr std::array<char, sizeof(L.bytes)> value = convert_utf8_literal<byte_of_char>(L.bytes);
};

// The converted literal as a constant, for tables that are constant
// expressions: cp437::text<"Träger GL70">.
template <Literal L>
inline constexpr const char* text = Converted<byte_of, L>::value.data();

// Run-time conversions: the only ones between code-page-437 bytes and Unicode.
QString to_qstring(const char* bytes, int length = -1);
QString to_qstring(std::string_view bytes);
QByteArray from_qstring(const QString& text, char unmapped = '?');
std::string from_utf8(std::string_view utf8, char unmapped = '?');
std::string to_utf8(std::string_view bytes);

}  // namespace cp437

// The literal operators are not constexpr: clang 14 crashes when it prints
// a literal of a literal operator template with a class-type parameter, which
// it does in a note whenever an expression around such a literal is tried
// as a constant and turns out not to be one (std::string("..."_dos) + p).
// Not constexpr, the operator stops that try before the literal is used; the
// conversion is still made while compiling. A constant expression takes
// cp437::text<"..."> instead.
template <cp437::Literal L>
const char* operator""_dos() {
  return cp437::Converted<cp437::byte_of, L>::value.data();
}
