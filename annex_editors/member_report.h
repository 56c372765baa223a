// Report texts of the member-design library: the design of one timber beam or
// column written into the print list (cross-section and material, the checks
// of the old allowable-stress standard DIN 1052:1988 and of the limit-state
// standards DIN 1052:2008 and DIN EN 1995, fire and deflection).
//
// This header holds what every report function shares: the module state (two
// report streams, two indents, the axis and direction names), the member hook
// through which a report function obtains the member it reports on, the two
// records the hook hands out, the glyphs of the print list and four small text
// functions.
//
// The embedding program assigns the plain module variables below; nothing in
// this program sets them. A report function without a hook, without the
// records or without its stream writes nothing and returns 0.
//
// Texts are code-page-437 lines of a text block of the print list: every line
// written to `member_report_file` starts with a blank and the indent, every
// line written to `stress_report_file` with its indent.
#pragma once

#include <cstdio>

// The member record of the hook (only these fields are read).
struct MEMBER_RECORD {
  int material_class;  // 1 timber (Corner_Stresses computes only for it)
  int old_grade;       // 0..15, old-standard grade index (15 "frei")
  int moisture;        // 0 "trocken", 1 "allseitig bewittert", 2 "dauernd durchfeuchtet"
  int reserved_3;
  int reserved_4;
  int shape;  // 1 rectangle, 2 T-beam, 3 I-beam, 4 circle, 99 user section, negative: general section
};

// The values of the hook: floats read by position; switches and codes are read
// by truncation towards zero. Where a quantity has two positions, the first
// belongs to DIN 1052:2008, the second to DIN EN 1995.
constexpr int MEMBER_VALUE_COUNT = 144;
struct MEMBER_VALUES {
  float at[MEMBER_VALUE_COUNT];
};

// Positions of MEMBER_VALUES (units: cm, m for comparison lengths, MN/m² for strengths).
enum MEMBER_VALUE_POSITION {
  MV_OMEGA = 10,              // ω of the old standard (at least 1)
  MV_OLD_NORMAL_CHECK = 16,   // old standard: tension, compression and bending check
  MV_OLD_SHEAR_CHECK = 17,    // old standard: shear (and torsion) check
  MV_OLD_OMEGA_APPLIED = 18,  // old standard: compression forces times ω
  MV_DIMENSIONS = 20,         // 20..32 section dimensions by shape
  MV_LIMIT_STATE = 41,        // 0 old allowable-stress standard, else limit-state standards
  MV_NOTCH_SIDE = 42,         // 1 top, 2 left, 3 bottom, 4 right
  MV_RESISTANCE = 43,         // / 81
  MV_DEFLECTION_RARE = 44,    // DIN 1052:2008
  MV_DEFLECTION_QP = 45,      // DIN 1052:2008
  MV_FIRE = 46,               // / 83
  MV_BUCKLING_Y = 47,         // / 84
  MV_BUCKLING_Z = 48,         // / 85
  MV_TILTING = 49,            // / 86 lateral torsional buckling
  MV_PRECAMBER_SIDE = 50,     // / 87
  MV_GRADE = 52,              // / 89 grade id
  MV_EXPOSURE = 53,           // / 90 fire exposure code
  MV_K_RED = 54,              // / 91 (k_m)
  MV_STRENGTHS = 55,          // / 92: f_m,y,k, f_m,z,k, f_t,0,k, f_c,0,k, f_v,k
  MV_NOTCH_DEPTH = 60,        // notch depth e
  MV_STABILITY = 61,          // / 104: k_c,y, k_c,z, k_m,y|k_crit,y, k_m,z|k_crit,z
  MV_GAMMA_EMOD = 65,         // / 108
  MV_LENGTH_M = 66,           // / 109
  MV_DIVISORS_M = 67,         // 67..69 / 110..112
  MV_LENGTH_N = 70,           // / 113
  MV_DIVISORS_N = 71,         // 71..73 / 114..116
  MV_PRECAMBER = 74,          // / 117
  MV_CHARRING = 75,           // / 118
  MV_FIRE_STABILITY = 76,     // / 119
  MV_EN_RESISTANCE = 81,
  MV_EN_DEFLECTION = 82,
  MV_EN_K_H = 97,           // 97..102: k_h,y, k_h,z, k_h,t, k_cr,y, k_cr,z, k_shape
  MV_EN_FIRE_STORED = 123,  // switch of the stored fire values
  MV_FIRE_STORED_1 = 124,   // 124..131: d, b, e_y, e_z, f_m,y,d, f_m,z,d, f_t,0,d, f_c,0,d
  MV_FIRE_STORED_2_STABILITY = 132,
  MV_FIRE_STORED_2 = 136,  // 136..143 as 124..131
};

// The member callback of the embedding program: stores the records of the
// member named by the key.
typedef int (*MEMBER_HOOK)(int key, MEMBER_RECORD** member, MEMBER_VALUES** values, void** extra);

// Module variables, one each for the process.
extern FILE* member_report_file;          // section, material and check texts
extern FILE* stress_report_file;          // stress and deflection texts; null: compute without writing
extern const char* member_report_indent;  // "  ", after the leading blank
extern const char* stress_report_indent;  // "   "
extern const char* axis_y_name;           // the y-axis glyph
extern const char* axis_z_name;           // the z-axis glyph
extern const char* direction_m_name;      // "m"
extern const char* direction_n_name;      // "n"
extern MEMBER_HOOK member_hook;

// Glyphs: one-byte texts of the print list's symbol characters.
inline constexpr char MEMBER_GLYPH_GAMMA[] = "\xC0";
inline constexpr char MEMBER_GLYPH_SIGMA[] = "\xCC";
inline constexpr char MEMBER_GLYPH_TAU[] = "\xD6";
inline constexpr char MEMBER_GLYPH_OMEGA[] = "\xD0";
inline constexpr char MEMBER_GLYPH_ARROW[] = "\x88";
inline constexpr char MEMBER_GLYPH_LE[] = "\xF3";
inline constexpr char MEMBER_GLYPH_GE[] = "\xF2";
inline constexpr char MEMBER_GLYPH_AXIS_Y[] = "\xC1";
inline constexpr char MEMBER_GLYPH_AXIS_Z[] = "\xD3";

// Calls the hook with exactly these arguments and returns its result; 0 without a hook.
int Call_Member_Hook(int key, MEMBER_RECORD** member, MEMBER_VALUES** values, void** extra);
// Clears the hook, the four name variables and the format buffer.
void Reset_Member_Module();
// Sets the four name variables to their initial values.
void Reset_Member_Names();

// "<", the ≤ glyph or ">" (unordered values: ">").
const char* Relation_Sign_Le(float a, float b);
// ">", the ≥ glyph or "<" (unordered values: "<").
const char* Relation_Sign_Ge(float a, float b);
// printf into one buffer of 100 bytes, overwritten by the next call; the
// empty text when the result does not fit or the formatting fails.
const char* Member_Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Converts a print-list text in place: `strip` removes every escape (0xCE with
// its code byte; "{" up to the next "}" or line feed); `convert` maps code page
// 437 to Windows-1252. Null gives null; with `convert` the result is the end of
// the text, otherwise its start.
char* Oli_To_Plain_Text(char* text, int strip, int convert);
// The Windows-1252 byte of a code-page-437 byte, as Oli_To_Plain_Text maps it.
unsigned char Cp437_To_Windows1252(unsigned char byte);
