#include "member_report.h"

#include <array>
#include <cmath>
#include <cstdarg>
#include <cstring>

#include "codepage.h"
#include "member_report_p.h"
#include "olve.h"

FILE* member_report_file = nullptr;
FILE* stress_report_file = nullptr;
const char* member_report_indent = "  ";
const char* stress_report_indent = "   ";
const char* axis_y_name = MEMBER_GLYPH_AXIS_Y;
const char* axis_z_name = MEMBER_GLYPH_AXIS_Z;
const char* direction_m_name = "m";
const char* direction_n_name = "n";
MEMBER_HOOK member_hook = nullptr;

namespace {

constexpr int kFormatBufferSize = 100;
char format_buffer[kFormatBufferSize];

// Windows-1252 characters of the bytes 0x80 to 0x9F (0: byte not assigned);
// the bytes 0xA0 to 0xFF are the characters U+00A0 to U+00FF.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       // 0x88
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  // 0x98
};

// The Windows-1252 byte of a character, -1 when the code page lacks it.
int windows1252_byte(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
  for (int i = 0; i < 32; ++i)
    if (kWindows1252High[i] == c) return 0x80 + i;
  return -1;
}

// Box drawing in plain text: a line with horizontal arms only becomes "-", one
// with vertical arms only the broken bar, every corner, tee and cross "+",
// and the blocks and shades "_".
int box_drawing_byte(char16_t c) {
  switch (c) {
    case 0x2500:  // ─
    case 0x2550:  // ═
      return '-';
    case 0x2502:  // │
    case 0x2551:  // ║
      return 0xA6;
    default:
      break;
  }
  if (c >= 0x2500 && c <= 0x257F) return '+';
  if (c >= 0x2580 && c <= 0x259F) return '_';
  return -1;
}

// Code page 437 to Windows-1252, derived once from the program's code-page
// table: the characters both code pages share keep their meaning; the DOS
// glyphs of the control bytes 0x0F, 0x14 and 0x15 become ¤, ¶ and §; box
// drawing as box_drawing_byte; every other character "?".
std::array<unsigned char, 256> make_plain_table() {
  std::array<unsigned char, 256> t{};
  for (int b = 0; b < 256; ++b) {
    if (b < 0x80) {
      t[b] = static_cast<unsigned char>(b);
      continue;
    }
    const char16_t c = cp437::table[b];
    int out = box_drawing_byte(c);
    if (out < 0) out = windows1252_byte(c);
    t[b] = static_cast<unsigned char>(out < 0 ? '?' : out);
  }
  t[0x0F] = 0xA4;
  t[0x14] = 0xB6;
  t[0x15] = 0xA7;
  return t;
}

const std::array<unsigned char, 256>& plain_table() {
  static const std::array<unsigned char, 256> t = make_plain_table();
  return t;
}

}  // namespace

int Call_Member_Hook(int key, MEMBER_RECORD** member, MEMBER_VALUES** values, void** extra) {
  return member_hook ? member_hook(key, member, values, extra) : 0;
}

void Reset_Member_Names() {
  axis_y_name = MEMBER_GLYPH_AXIS_Y;
  axis_z_name = MEMBER_GLYPH_AXIS_Z;
  direction_m_name = "m";
  direction_n_name = "n";
}

void Reset_Member_Module() {
  member_hook = nullptr;
  Reset_Member_Names();
  format_buffer[0] = 0;
}

const char* Relation_Sign_Le(float a, float b) {
  if (a < b) return "<";
  if (a == b) return MEMBER_GLYPH_LE;
  return ">";
}

const char* Relation_Sign_Ge(float a, float b) {
  if (a > b) return ">";
  if (a == b) return MEMBER_GLYPH_GE;
  return "<";
}

const char* Member_Format(const char* format, ...) {
  format_buffer[0] = 0;
  if (!format) return format_buffer;
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(format_buffer, sizeof format_buffer, format, args);
  va_end(args);
  if (n < 0 || n >= kFormatBufferSize) format_buffer[0] = 0;
  return format_buffer;
}

unsigned char Cp437_To_Windows1252(unsigned char byte) { return plain_table()[byte]; }

char* Oli_To_Plain_Text(char* text, int strip, int convert) {
  if (!text) return nullptr;
  if (strip) {
    char* out = text;
    const char* in = text;
    while (*in) {
      if (static_cast<unsigned char>(*in) != OliEscape) {
        *out++ = *in++;
        continue;
      }
      ++in;              // the escape byte
      if (!*in) break;   // an escape at the end: nothing follows
      if (*in != '{') {  // one code byte
        ++in;
        continue;
      }
      // An inline graphic: up to and including "}", or up to the line feed.
      ++in;
      while (*in && *in != '}' && *in != '\n') ++in;
      if (*in == '}') ++in;
    }
    *out = 0;
  }
  if (!convert) return text;
  const auto& t = plain_table();
  unsigned char* p = reinterpret_cast<unsigned char*>(text);
  for (; *p; ++p) *p = t[*p];
  return reinterpret_cast<char*>(p);
}

namespace member_report {

float value(const MEMBER_VALUES* v, int position) {
  if (!v || position < 0 || position >= MEMBER_VALUE_COUNT) return 0;
  return v->at[position];
}

namespace {
int truncated(float f) { return f > -2147483648.0f && f < 2147483648.0f ? static_cast<int>(f) : 0; }
}  // namespace

int code(const MEMBER_VALUES* v, int position) { return truncated(value(v, position)); }

int whole_number(const MEMBER_VALUES* v, int position) { return truncated(value(v, position) + 0.1f); }

const char* member_indent() { return text(member_report_indent); }
const char* stress_indent() { return text(stress_report_indent); }
const char* axis_y() { return text(axis_y_name); }
const char* axis_z() { return text(axis_z_name); }
const char* dir_m() { return text(direction_m_name); }
const char* dir_n() { return text(direction_n_name); }

void member_out(const char* format, ...) {
  if (!member_report_file) return;
  va_list args;
  va_start(args, format);
  VPrint_To_File(member_report_file, format, args);
  va_end(args);
}

void stress_out(const char* format, ...) {
  if (!stress_report_file) return;
  va_list args;
  va_start(args, format);
  VPrint_To_File(stress_report_file, format, args);
  va_end(args);
}

SECTION_DIMS dimensions(const MEMBER_VALUES* v) {
  SECTION_DIMS d;
  for (int i = 0; i < 13; ++i) d.d[i] = value(v, MV_DIMENSIONS + i);
  return d;
}

SectionValues section_values(int shape, const SECTION_DIMS& dims) {
  double s[10];
  Section_Properties(shape, &dims, s, 10);
  return {s[SV_A], s[SV_W_T], s[SV_W_2], s[SV_W_3], s[SV_W_4], s[SV_W_5], s[SV_A_v1]};
}

bool hooked_member(int key, MEMBER_RECORD** member, MEMBER_VALUES** values) {
  *member = nullptr;
  *values = nullptr;
  void* extra = nullptr;
  if (!member_hook) return false;
  Call_Member_Hook(key, member, values, &extra);
  return *member && *values;
}

}  // namespace member_report
