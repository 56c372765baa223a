/*
 * Writes tables as "#SHOWTABLE" text blocks whose columns are aligned by counting characters.
 * OliTabelle gathers the caller's values into working columns, chooses the rows, fixes the widths,
 * divides the columns into parts and prints them; format_cell makes the text of a single value,
 * also for OliTabelleTransposed and the exported cell functions. OliTabelleColumns must have
 * allocated enough columns beforehand, otherwise OliTabelle ends the program. Footnote markers are
 * process-wide: they are registered before the table, counted while cells are formatted, printed
 * below it and kept until OliMarkerClear. OliTabelleWithOptions hands two further settings to
 * OliTabelle through file-level variables.
 */
#include "olitabelle.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "message_output.h"
#include "oliescape.h"
#include "olve.h"
#include "rebar.h"
#include "reduvorore_format.h"
#include "sorting.h"
#include "veskgrft.h"
#include "zoliwrt.h"

extern "C" {
// With 0, both table writers return without writing a table; OliTabelle still sends its closing
// flag word when OLI_TAB_FLAGS_AROUND is set.
int OliTableSwitch = 1;
}

namespace {

enum class Kind { Text, Char, Bars, RowNumber, Number };

struct Marker {
  std::string marker;    // at most 9 characters
  std::string footnote;  // at most 199 characters
  // Compared with the entries of a column's footnote_keys; a row whose key matches carries this
  // marker.
  int key;
  // Raised by format_cell at each placing; a footnote with 0 uses is not printed below the table.
  // The count survives from table to table until the list is cleared.
  int uses;
};

// Size of the latest OliTabelleColumns call, whichever array it was made for; OliTabelle checks
// its column count against it.
int allocated_columns = 0;
int long_table_rows = 100;
std::vector<Marker> markers;
size_t marker_capacity = 0;
// In force only during OliTabelleWithOptions.
const int* separator_flags = nullptr;
// Column whose standstill marks a jump in the condensed table; -1 stands for none. Like
// separator_flags it is set for a single OliTabelle call.
int reference_column = -1;

Kind kind_of(const char* kind) {
  // "TXT" and "GEW" are prefixes because a unit may follow them, while "CHAR" and "ZZ" must match
  // exactly. Everything else, even an empty text, is a number column whose kind text is its unit.
  if (std::strncmp(kind, "TXT", 3) == 0) return Kind::Text;
  if (std::strcmp(kind, "CHAR") == 0) return Kind::Char;
  if (std::strncmp(kind, "GEW", 3) == 0) return Kind::Bars;
  if (std::strcmp(kind, "ZZ") == 0) return Kind::RowNumber;
  return Kind::Number;
}

// A negative count gives an empty string, so callers can pass a difference of widths without
// checking it.
std::string blanks(int n) { return n > 0 ? std::string(static_cast<size_t>(n), ' ') : std::string(); }

int plen(const std::string& s) { return MT_String_Length(s.c_str()); }

std::string clean(const char* text, size_t limit) {
  // The limit lets a field that fills its array without a terminator be read without running past
  // it.
  std::string s(text, strnlen(text, limit));
  OliBlankBreakingBytes(s.data());
  return s;
}

// Halves move away from zero on both sides: 2.5 becomes 3 and -2.5 becomes -3.
long round_half_away(double v) { return static_cast<long>(v < 0 ? std::ceil(v - 0.5) : std::floor(v + 0.5)); }

bool rounds_to_zero(double v, int decimals) { return RoundToDecimals(v, decimals < 0 ? 0 : decimals) == 0.0; }

bool equals_placeholder(double v, double p, int decimals) { return rounds_to_zero(v - p, decimals); }

// Placeholders that are not numbers: never emphasised, never measured.
bool non_numeric_placeholder(double v) {
  // The two infinities are missing on purpose of the test: they have a place in the order of
  // numbers, so the search for extremes compares them like other values.
  return equals_placeholder(v, OLI_NOT_DETERMINED, 2) || equals_placeholder(v, OLI_NO_VALUE, 2) ||
         equals_placeholder(v, OLI_AUTO, 2) || equals_placeholder(v, OLI_BLANK, 2);
}

struct Placeholder {
  double value;
  const char* text;
};

// clang-format off
const Placeholder kPlaceholders[] = {
    {OLI_MINUS_INFINITY, "-\xEC  "}, {OLI_PLUS_INFINITY, " \xEC  "}, {OLI_NOT_DETERMINED, "n.e. "},
    {OLI_NO_VALUE, "---"},           {OLI_AUTO, "auto"},             {OLI_BLANK, "    "},
};
// clang-format on

const char* placeholder_text(double v, int decimals) {
  for (const Placeholder& p : kPlaceholders)
    if (equals_placeholder(v, p.value, decimals)) return p.text;
  return nullptr;
}

// w blanks with the text at their right end (the text alone when longer).
std::string right_aligned(const char* text, int w) {
  const int n = static_cast<int>(std::strlen(text));
  return n >= w ? std::string(text) : blanks(w - n) + text;
}

std::string number_text(double value, int flags, int width, int decimals) {
  char buf[FORMAT_NUMBER_SIZE];
  formatNumber(value, flags, width, 0, decimals, buf);
  return buf;
}

int longest_marker() {
  int m = 0;
  for (const Marker& k : markers) m = std::max(m, plen(k.marker));
  return m;
}

// One cell of a table or of the transposed table.
std::string format_cell(const char* kind_text, const void* values, int r, int w, int f, int d, double factor,
                        bool underline, bool bold, const int* key, bool with_markers) {
  // A cell is one leading blank plus w characters. w is the final column width, f the width field
  // of the caller's column and d its decimals, which text and row-number columns use for other
  // purposes.
  const Kind kind = kind_of(kind_text);
  std::string marker_text;
  if (with_markers && key) {
    // A key without a registered marker still gets the empty escape pair, and the padding at the
    // end fills the marker's room, so the next column keeps its place.
    marker_text = OLI_ESC_SUP OLI_ESC_RESET;
    for (Marker& k : markers)
      if (k.key == *key) {
        marker_text = OLI_ESC_SUP + k.marker + OLI_ESC_RESET;
        ++k.uses;
        break;
      }
  }
  const int m = with_markers && key ? longest_marker() : 0;

  std::string cell;
  if (kind == Kind::Text) {
    // Text entries lie one slot apart, the larger of width field and decimals. gather must lay
    // them out by the same rule.
    const int slot = d > f ? d : f;
    std::string text;
    if (values && slot > 0)
      text = clean(static_cast<const char*>(values) + static_cast<size_t>(r) * slot, static_cast<size_t>(slot));
    if (text.size() >= 1000) text = "?????";
    const int cut = std::max(0, (d > f ? d : w) - 1);
    std::string piece = text;
    OliCutText(piece, static_cast<size_t>(cut));
    piece += blanks(cut - static_cast<int>(piece.size()));
    cell = "  " + piece;
    // With decimals above the width field the text is first laid out in d characters and then cut
    // to the column. For d = 20, f = 8 and w = 12 the cell has 21 bytes, loses 8 and ends with 13,
    // which is w + 1.
    if (d > f && d - w > 0) cell.resize(cell.size() - std::min(cell.size(), static_cast<size_t>(d - w)));
    // Bytes that do not count in the printed length are made up with blanks.
    cell += blanks(static_cast<int>(cell.size()) - plen(cell));
  } else if (kind == Kind::Char) {
    char c = values ? static_cast<const char*>(values)[r] : ' ';
    const unsigned char u = static_cast<unsigned char>(c);
    // A terminator, line end or text delimiter inside the cell would break the table line, so it
    // becomes a blank.
    if (u == 0 || u == '\r' || u == '\n' || u == OliByteTextOpen || u == OliByteTextClose) c = ' ';
    std::string s = blanks(std::max(w, 1));
    // The character stands in the middle: index 2 for a width of 5. Widths below 1 count as 1.
    s[static_cast<size_t>(std::max(w, 1) / 2 < static_cast<int>(s.size()) ? std::max(w, 1) / 2 : 0)] = c;
    cell = " " + s;
  } else if (kind == Kind::Bars) {
    OLI_REINFORCEMENT rec{};
    if (values) rec = static_cast<const OLI_REINFORCEMENT*>(values)[r];
    char text[120];
    // Tested before the diameter table is indexed; the index comes from the caller's record.
    const bool known = rec.diameter_index >= 0 && rec.diameter_index < StandardBarCount;
    const double mm = known ? StandardBarDiameters[rec.diameter_index] * 1000.0 : 0.0;
    // The count decides first: 0 gives an empty cell and a negative count dashes, whatever the
    // diameter index holds. Four bars of 0.012 show "4", the diameter sign and "12"; a bundle size
    // of 2 adds "2er Bnd.".
    if (rec.bar_count == 0) {
      text[0] = '\0';
    } else if (rec.bar_count < 0) {
      std::snprintf(text, sizeof text, "---  ");
    } else if (!known) {
      // A diameter outside the table is shown as unknown, never as a number.
      std::snprintf(text, sizeof text, " " OLI_ESC_BOLD "%s%d %s ?" OLI_ESC_RESET, OLI_ESC_UNDERLINE, rec.bar_count,
                    "\x8C");
    } else if (rec.bundle_size < 2) {
      std::snprintf(text, sizeof text, " " OLI_ESC_BOLD "%s%d %s %.0f" OLI_ESC_RESET, OLI_ESC_UNDERLINE, rec.bar_count,
                    "\x8C", mm);
    } else {
      std::snprintf(text, sizeof text, " " OLI_ESC_BOLD "%s%d %s %.0f %der Bnd." OLI_ESC_RESET, OLI_ESC_UNDERLINE,
                    rec.bar_count, "\x8C", mm, rec.bundle_size);
    }
    cell = blanks(w - plen(text) + 1) + text;
  } else {
    std::string text;
    bool placeholder = false;
    if (kind == Kind::RowNumber) {
      // For row numbers the decimals field is the number of the first row: 0 and 1 both count from
      // 1, while 5 makes row 0 show 5.
      text = number_text(r + std::max(d, 1), 16, w, 0);
    } else {
      const double v = values ? static_cast<const double*>(values)[r] : OLI_NO_VALUE;
      text = number_text(v * factor, d == 0 ? 16 : 0, w, d);
      // In columns with this area unit a value of practically zero becomes a dash. A text of 8
      // characters turns into blanks with the dash at index 4, so the width stays the same.
      if (std::strstr(kind_text, "cm" OLI_ESC_SUP "2") && v > -1e-8 && v < 1e-8) {
        std::string dash = blanks(static_cast<int>(text.size()));
        if (!dash.empty()) dash[dash.size() / 2] = '-';
        text = dash;
      }
      // Tests the value before the factor is applied; a scaled placeholder would no longer be
      // recognised.
      if (const char* p = placeholder_text(v, 2)) {
        text = right_aligned(p, w);
        placeholder = true;
      }
    }
    // A footnote marker takes the place of leading blanks, never of digits.
    for (int i = 0; i < m && !text.empty() && text[0] == ' '; ++i) text.erase(0, 1);
    // A placeholder drops the underline and keeps only the bold face.
    if (placeholder)
      cell = bold ? " " OLI_ESC_BOLD + text + OLI_ESC_RESET : " " + text;
    else if (underline)
      cell = " " OLI_ESC_UNDERLINE + text + OLI_ESC_RESET;
    else if (bold)
      cell = " " OLI_ESC_BOLD + text + OLI_ESC_RESET;
    else
      cell = " " + text;
  }
  if (with_markers && key) cell += marker_text + blanks(m - plen(marker_text));
  return cell;
}

void copy_cell(const std::string& s, char* cell) {
  // Cuts to the cell size including its terminator; a null target is ignored.
  if (cell) std::snprintf(cell, OLI_CELL_SIZE, "%s", s.c_str());
}

// A column of the table being written, with its gathered values.
struct Column {
  OLI_TABLE_COLUMN c;
  Kind kind;
  int slot = 0;
  std::vector<double> numbers;
  std::vector<char> texts;
  std::vector<char> chars;
  std::vector<OLI_REINFORCEMENT> bars;
  // Points into one of the vectors of this same column. A copy of the struct would still point
  // into the original, so the columns are gathered in place and not copied afterwards.
  const void* data = nullptr;
  std::string heading, group, unit;
  // Lower bound of the width, found from the numbers under OLI_TAB_NUMBER_WIDTH and
  // OLI_TAB_FIT_WIDTH; 0 when neither applies.
  int least = 0;
  int w = 0;
  // One entry per data row: select_a leads to underlining, select_b to bold face.
  std::vector<char> select_a, select_b;
  double sum = OLI_NO_VALUE;
  bool numeric() const { return kind == Kind::Number; }
};

void gather(Column& col, int nrows) {
  // After this step row r is element r of a dense array, whatever the caller's layout was. A
  // stride above 0 is a distance in bytes: with 48, row 2 of a number column is read at byte 96,
  // without a stride at byte 16.
  const char* base = static_cast<const char*>(col.c.values);
  const size_t n = static_cast<size_t>(nrows);
  const bool strided = col.c.stride > 0;
  const auto at = [&](size_t i, size_t size) { return base + (strided ? i * col.c.stride : i * size); };
  switch (col.kind) {
    case Kind::Number:
      // Preset so that a column without values prints as missing instead of as zeros. The copies
      // use memcpy because a strided address need not be aligned for a double.
      col.numbers.assign(n, OLI_NO_VALUE);
      if (base)
        for (size_t i = 0; i < n; ++i) std::memcpy(&col.numbers[i], at(i, sizeof(double)), sizeof(double));
      col.data = col.numbers.data();
      break;
    case Kind::Text:
      col.slot = std::max(col.c.width, col.c.decimals);
      if (col.slot < 0) col.slot = 0;
      // The zero fill terminates shorter texts inside their slot, and the extra byte terminates
      // the last one when it fills its slot.
      col.texts.assign(n * col.slot + 1, '\0');
      if (base && col.slot > 0)
        for (size_t i = 0; i < n; ++i) {
          const char* src = at(i, static_cast<size_t>(col.slot));
          std::memcpy(&col.texts[i * col.slot], src, strnlen(src, static_cast<size_t>(col.slot)));
        }
      col.data = col.texts.data();
      break;
    case Kind::Char:
      col.chars.assign(n, ' ');
      if (base)
        for (size_t i = 0; i < n; ++i) col.chars[i] = *at(i, 1);
      col.data = col.chars.data();
      break;
    case Kind::Bars:
      col.bars.assign(n, OLI_REINFORCEMENT{});
      if (base)
        for (size_t i = 0; i < n; ++i)
          std::memcpy(&col.bars[i], at(i, sizeof(OLI_REINFORCEMENT)), sizeof(OLI_REINFORCEMENT));
      col.data = col.bars.data();
      break;
    case Kind::RowNumber:
      break;
  }
}

// Rows selected by an emphasis code among the shown rows (first of equal
// extremes wins; non-numeric placeholders never count).
std::vector<char> select_extremes(const Column& col, const std::vector<char>& shown, int code) {
  std::vector<char> sel(shown.size(), 0);
  if (code == 0) return sel;
  // Four searches run together: lowest, highest, smallest and largest absolute value. An index of
  // -1 means no usable row, which pick ignores.
  int lo = -1, hi = -1, alo = -1, ahi = -1;
  for (size_t r = 0; r < shown.size(); ++r) {
    if (!shown[r]) continue;
    const double v = col.numbers[r];
    if (non_numeric_placeholder(v)) continue;
    const int i = static_cast<int>(r);
    if (lo < 0 || v < col.numbers[lo]) lo = i;
    if (hi < 0 || v > col.numbers[hi]) hi = i;
    if (alo < 0 || std::fabs(v) < std::fabs(col.numbers[alo])) alo = i;
    if (ahi < 0 || std::fabs(v) > std::fabs(col.numbers[ahi])) ahi = i;
  }
  auto pick = [&](int r) {
    if (r >= 0) sel[static_cast<size_t>(r)] = 1;
  };
  // For the values -5, 2 and 3, code 1 picks 3, code 2 picks -5, code 3 picks 2 and -5, code -1
  // picks -5 and code -2 picks 2.
  switch (code) {
    case 2:
      pick(ahi);
      break;
    case 3:
      pick(alo);
      pick(ahi);
      break;
    case -1:
      pick(lo);
      break;
    case -2:
      pick(alo);
      break;
    default:
      pick(hi);
      break;  // 1 and every code outside -2 to 3
  }
  return sel;
}

// The sum of a column: not determined as soon as one value is; values
// without a number are skipped; an infinite value makes the sum infinite.
double column_sum(const Column& col) {
  // Covers every gathered row, including those hidden from print. The factor is applied here, so
  // the result is already in the printed unit and must not be scaled again.
  double sum = 0.0;
  bool plus = false, minus = false;
  for (double v : col.numbers) {
    if (equals_placeholder(v, OLI_NOT_DETERMINED, 3)) return OLI_NOT_DETERMINED;
    if (equals_placeholder(v, OLI_NO_VALUE, 3) || equals_placeholder(v, OLI_BLANK, 3) ||
        equals_placeholder(v, OLI_AUTO, 3))
      continue;
    if (equals_placeholder(v, OLI_PLUS_INFINITY, 3)) {
      plus = true;
      continue;
    }
    if (equals_placeholder(v, OLI_MINUS_INFINITY, 3)) {
      minus = true;
      continue;
    }
    sum += v * col.c.factor;
  }
  // Infinities of both signs have no defined sum.
  if (plus && minus) return OLI_NOT_DETERMINED;
  if (plus) return OLI_PLUS_INFINITY;
  if (minus) return OLI_MINUS_INFINITY;
  return sum;
}

std::string unit_of(const OLI_TABLE_COLUMN& c, Kind kind) {
  switch (kind) {
    case Kind::Number:
      return clean(c.kind, sizeof c.kind);
    case Kind::Text:
    case Kind::Bars:
      // Skips the three letters and the character after them: "TXT cm" gives the unit "cm".
      return strnlen(c.kind, sizeof c.kind) > 4 ? clean(c.kind + 4, sizeof c.kind - 4) : "";
    default:
      return "";
  }
}

// A heading or unit text centred in w + 1 characters; with decimals it ends
// where the integer part of the numbers ends.
std::string centred(const std::string& h, int w, int d) {
  // v counts small print at its reduced width, and a is what the plain length exceeds it by; both
  // enter the padding. "kN" with w = 8 gets 3 blanks before it. With 2 decimals it would end at 5,
  // before the integer part ends at 6, so it moves to 4 blanks.
  const int v = OliVisibleLength(h.c_str());
  const int a = plen(h) - v;
  long l = round_half_away((w - v) / 2.0);
  if (d > 0 && l + v < w - d) l = w - d - v;
  return blanks(static_cast<int>(l)) + OLI_ESC_RESET + h + blanks(w + 1 - static_cast<int>(l) - v - a);
}

std::string heading_cell(const std::string& h, int w, int d) {
  const int v = OliVisibleLength(h.c_str());
  const int a = plen(h) - v;
  // A leading "-" aligns the heading left and a leading "+" right; the sign is not printed. Since
  // v still counts the sign, one extra blank replaces it and the cell keeps w + 1 characters:
  // "+Summe" with w = 8 gives 3 blanks, the word and 1 blank.
  if (!h.empty() && h[0] == '-') return " " OLI_ESC_RESET + h.substr(1) + blanks(w + 1 - v - a);
  if (!h.empty() && h[0] == '+') return blanks(w - v + 1) + OLI_ESC_RESET + h.substr(1) + blanks(1 - a);
  return centred(h, w, d);
}

// A group heading starting with "=" puts the column under the group heading to its left.
bool continues_group(const Column& c) { return !c.group.empty() && c.group[0] == '='; }

void write_footnotes_and_notes(FILE* stream, int note_count, const char* const* notes) {
  if (!markers.empty()) {
    const float left = OliGetLeftMargin();
    // Reserves 0.286 cm for each registered marker, used or not, so three markers ask for 0.858 cm
    // at most needed by the lines below.
    OLI_reserveSpaceCM(stream, static_cast<float>(markers.size() * 0.286));
    OLI_setYPositionCM(stream, 1, -0.114f);
    for (const Marker& k : markers)
      if (k.uses > 0) OliTableLine(stream, OLI_ESC_SUP "%s" OLI_ESC_RESET " %s", k.marker.c_str(), k.footnote.c_str());
    OLI_setYPositionCM(stream, 1, 0.228f);
    OLI_setMarginsCM(stream, 1, left, OliGetRightMargin());
  }
  if (note_count > 0 && notes) {
    OLI_reserveSpaceCM(stream, static_cast<float>(note_count * 0.286));
    OLI_setYPositionCM(stream, 1, -0.19f);
    for (int i = 0; i < note_count; ++i) OliTableLine(stream, "%s", notes[i] ? notes[i] : "");
    OLI_setYPositionCM(stream, 1, 0.19f);
  }
}

// Contains no line end, so the caller completes the line. The two numbers are 0.5 for separators,
// 1.0 for flagged rows and transposed records, and 0.0 in the sum line.
const char kLineFormat[] = " " OLI_ESC_GRAPHIC OLI_ESC "L 0 -1 -1 %f %f }";

}  // namespace

extern "C" {

// Resizes the array and resets each column to a row-number column, so earlier settings are lost.
// The old pointer goes to Mem_Realloc and must therefore be initialised before the first call.
void OliTabelleColumns(int n, OLI_TABLE_COLUMN** array) {
  if (!array) return;
  *array = static_cast<OLI_TABLE_COLUMN*>(
      Mem_Realloc(*array, n > 0 ? n * static_cast<int>(sizeof(OLI_TABLE_COLUMN)) : 0, 0));
  for (int i = 0; i < n; ++i) {
    OLI_TABLE_COLUMN& c = (*array)[i];
    std::memset(&c, 0, sizeof c);
    std::strcpy(c.heading, "Nr");
    std::strcpy(c.kind, "ZZ");
    c.width = 4;
    c.decimals = 4;
    c.stride = -1;
    c.factor = 1.0;
  }
  allocated_columns = n > 0 ? n : 0;
}

int OliColumnIsNumeric(const OLI_TABLE_COLUMN* column) {
  return column && kind_of(column->kind) == Kind::Number ? 1 : 0;
}

int OliVisibleLength(const char* text) {
  if (!text) return 0;
  int small = 0;
  bool in_small = false;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p;) {
    // A literal sequence counts as one character, and strnlen keeps the step inside the text when
    // the sequence is cut short.
    if (*p == OliEscape && p[1] == printlist::kLiteralCode) {  // one character (MT_String_Length)
      if (in_small) ++small;
      const char* at = reinterpret_cast<const char*>(p);
      p += strnlen(at, printlist::kLiteralLength);
      continue;
    }
    if (*p == OliEscape) {
      if (!p[1]) break;
      if (p[1] == '/' || p[1] == '\\') in_small = true;
      if (p[1] == 'r') in_small = false;
      // The content of a braced escape is a command, not text, so it is skipped up to the closing
      // brace or the end of the string.
      if (p[1] == '{') {
        p += 2;
        while (*p && *p != '}') ++p;
        if (*p) ++p;
        continue;
      }
      p += 2;
      continue;
    }
    if (in_small && *p != '\n' && *p != '\r') ++small;
    ++p;
  }
  // Small characters take four fifths of a normal one, and the saving is cut to whole characters:
  // 12 of them save 2.4, that is 2. Five save nothing, because the product stays just below 1.
  return MT_String_Length(text) - static_cast<int>(small * 0.19999999999999996);
}

// Passing a key also counts a use of its marker, so the footnote will be printed below the next
// table.
void OliTableCell(const char* kind, const void* values, int row, int width, int width_field, int decimals,
                  double factor, int underline, int bold, char* cell, const int* key) {
  copy_cell(format_cell(kind ? kind : "", values, row, width, width_field, decimals, factor, underline != 0, bold != 0,
                        key, true),
            cell);
}

void OliTransposedCell(const char* kind, const void* values, int row, int width, int width_field, int decimals,
                       double factor, int underline, char* cell) {
  copy_cell(format_cell(kind ? kind : "", values, row, width, width_field, decimals, factor, underline != 0, false,
                        nullptr, false),
            cell);
}

void OliMarkerAdd(int key, const char* marker, const char* footnote) {
  const std::string m(marker ? marker : "", strnlen(marker ? marker : "", 9));
  // Compared after the cut to 9 characters, so longer markers with the same beginning are the same
  // marker. An equal marker or an equal key is enough to refuse the entry; the first one stays.
  for (const Marker& k : markers)
    if (k.marker == m || k.key == key) return;
  if (markers.size() >= marker_capacity) {
    marker_capacity += 5;
    markers.reserve(marker_capacity);
  }
  std::string f(footnote ? footnote : "", strnlen(footnote ? footnote : "", 199));
  markers.push_back(Marker{m, f, key, 0});
}

int OliMarkerCount(void) { return static_cast<int>(markers.size()); }

void OliMarkerClear(void) {
  markers.clear();
  markers.shrink_to_fit();
  marker_capacity = 0;
}

void OliSetLongTableRows(int n) { long_table_rows = n; }

int OliTableLineCharacters(void) {
  const double room = OliGetTextWidth() - OliGetLeftMargin() - OliGetRightMargin();
  // The small addend keeps a room that divides evenly from losing a character to rounding:
  // 79.9999999 counts as 80.
  return std::max(0, static_cast<int>(std::floor(room / OliCharacterWidth(7) + 1e-6)));
}

// row_mask and line_flags need nrows entries, indexed by data row. title_lines needs as many
// entries as the positive title_counts add up to.
void OliTabelle(FILE* stream, int ncols, int nrows, OLI_TABLE_COLUMN* columns, const int* row_mask,
                const int* line_flags, int emphasis, int options, const int* title_counts,
                const char* const* title_lines, int note_count, const char* const* notes) {
  if (!stream || !OliTableSwitch || ncols < 1 || nrows < 1 || !columns) {
    if (stream && (options & OLI_TAB_FLAGS_AROUND)) OLI_setFlags(stream, 896);
    return;
  }
  if (allocated_columns < ncols) {
    Set_Message_Mode(0);
    Output_Message("Fehler in Funktion 'OliTabelle': zu wenig Spalten allociert! -> Programmabbruch");
    std::exit(0);
  }

  // Step: a working copy of the columns with their gathered values.
  std::vector<Column> cols(static_cast<size_t>(ncols));
  for (int j = 0; j < ncols; ++j) {
    Column& col = cols[static_cast<size_t>(j)];
    col.c = columns[j];
    // Terminated in the working copy before kind_of compares it as a string; the caller's column
    // stays unchanged.
    col.c.kind[sizeof col.c.kind - 1] = '\0';
    col.kind = kind_of(col.c.kind);
    col.heading = clean(col.c.heading, sizeof col.c.heading);
    col.group = clean(col.c.group_heading, sizeof col.c.group_heading);
    col.unit = unit_of(col.c, col.kind);
  }

  if (options & OLI_TAB_FLAGS_896) {
    OLI_setFlags(stream, 896);
  } else {
    if (options & OLI_TAB_FLAGS_AROUND) OLI_setFlags(stream, 640);
    if (nrows >= long_table_rows) OLI_setFlags(stream, 640);
  }

  // Runs after the vector has its final size, since the data pointers refer to the columns in
  // place.
  for (Column& col : cols) gather(col, nrows);

  // Shown rows.
  const size_t n = static_cast<size_t>(nrows);
  std::vector<char> shown(n, 1);
  if (options & (OLI_TAB_CONDENSED | OLI_TAB_EXTREME_ROWS)) {
    // These options start with no rows and add the noteworthy ones; without them the table starts
    // with every row.
    std::fill(shown.begin(), shown.end(), 0);
    for (const Column& col : cols) {
      if (!col.numeric()) continue;
      size_t lo = 0, hi = 0;
      for (size_t r = 1; r < n; ++r) {
        if (col.numbers[r] < col.numbers[lo]) lo = r;
        if (col.numbers[r] > col.numbers[hi]) hi = r;
      }
      shown[lo] = shown[hi] = 1;
    }
    if (options & OLI_TAB_CONDENSED) {
      shown[0] = shown[n - 1] = 1;
      // An index out of range or a column that is not numeric counts as no reference.
      const Column* ref =
          reference_column >= 0 && reference_column < ncols && cols[static_cast<size_t>(reference_column)].numeric()
              ? &cols[static_cast<size_t>(reference_column)]
              : nullptr;
      for (const Column& col : cols) {
        if (!col.numeric()) continue;
        const int d = col.c.decimals;
        const std::vector<double>& v = col.numbers;
        for (size_t r = 1; r + 1 < n; ++r) {
          // Differences are rounded to the printed decimals, so changes that cannot be seen do not
          // bring a row in. In 1, 3, 2 the differences are 2 and -1, and the middle row is kept as
          // a turning point.
          const double d1 = RoundToDecimals(v[r] - v[r - 1], std::max(d, 0));
          const double d2 = RoundToDecimals(v[r + 1] - v[r], std::max(d, 0));
          if (d1 != 0.0 && d2 != 0.0 && ((d1 < 0.0 && d2 >= 0.0) || (d1 >= 0.0 && d2 < 0.0))) shown[r] = 1;
          const double a = RoundToDecimals(v[r], std::max(d, 0)), b = RoundToDecimals(v[r - 1], std::max(d, 0));
          // Where the sign changes between two neighbours, as from -1 to 2, both rows are kept.
          if (a != 0.0 && b != 0.0 && ((a < 0.0) != (b < 0.0))) shown[r] = shown[r - 1] = 1;
          // A jump: the reference stands still while the value changes, as with 5 and 8 at the
          // same position 2.00. Both sides are kept.
          if (ref && rounds_to_zero(ref->numbers[r] - ref->numbers[r - 1], ref->c.decimals) && d1 != 0.0)
            shown[r] = shown[r - 1] = 1;
        }
      }
    }
  }
  // Applied last, so the mask also removes rows chosen above, and hidden rows take no part in
  // widths or emphasis.
  if (row_mask)
    for (size_t r = 0; r < n; ++r)
      if (!row_mask[r]) shown[r] = 0;

  // Least widths, emphasis rows and sums of the numeric columns.
  for (Column& col : cols) {
    if (!col.numeric()) continue;
    const int flags = col.c.decimals == 0 ? 16 : 0;
    if (options & OLI_TAB_NUMBER_WIDTH) {
      int widest = -1;
      for (size_t r = 0; r < n; ++r)
        if (shown[r] && !non_numeric_placeholder(col.numbers[r]) &&
            (widest < 0 || std::fabs(col.numbers[r]) > std::fabs(col.numbers[static_cast<size_t>(widest)])))
          widest = static_cast<int>(r);
      if (widest >= 0)
        col.least = plen(number_text(col.numbers[static_cast<size_t>(widest)] * col.c.factor, flags, col.c.width,
                                     col.c.decimals)) +
                    1;
    }
    if (options & OLI_TAB_FIT_WIDTH)
      // As wide as the widest text of a shown cell: a number longer than the
      // width field pushed the cells right of it out of their columns.
      for (size_t r = 0; r < n; ++r)
        if (shown[r]) {
          const double v = col.numbers[r];
          const char* p = placeholder_text(v, 2);
          col.least = std::max(col.least, p ? static_cast<int>(std::strlen(p))
                                            : plen(number_text(v * col.c.factor, flags, col.c.width, col.c.decimals)));
        }
    col.select_a = select_extremes(col, shown, col.c.emphasis_a);
    col.select_b = select_extremes(col, shown, col.c.emphasis_b);
    if (col.c.sum) col.sum = column_sum(col);
  }

  // Widths.
  const int marker_width = longest_marker();
  for (size_t j = 0; j < cols.size(); ++j) {
    Column& col = cols[j];
    int w = col.c.width;
    if (!(options & OLI_TAB_FIXED_WIDTHS)) {
      w = std::max(w, OliVisibleLength(col.heading.c_str()) + (j > 0 ? 1 : 0));
      w = std::max(w, col.unit.empty() ? 1 : OliVisibleLength(col.unit.c_str()) + 1);
    }
    w = std::max(w, col.least);
    // Added after the other limits, because format_cell takes exactly this room back from the
    // leading blanks of a number.
    if (col.c.footnote_keys) w += marker_width;
    col.w = w;
  }

  // The parts of the table: one, or under OLI_TAB_FIT_WIDTH as many as the
  // line needs, each the first column (with the columns of its group) and the
  // following columns that fit beside it; a group of columns is never split.
  std::vector<std::vector<size_t>> parts;
  {
    std::vector<std::vector<size_t>> units;  // a column and the columns continuing its group
    // The first column starts a unit even if it claims to continue a group, since nothing stands
    // to its left.
    for (size_t j = 0; j < cols.size(); ++j)
      if (units.empty() || !continues_group(cols[j]))
        units.push_back({j});
      else
        units.back().push_back(j);
    const auto span = [&](const std::vector<size_t>& unit) {
      int s = 0;
      for (size_t j : unit) s += cols[j].w + 1;
      return s;
    };
    // Without OLI_TAB_FIT_WIDTH the limit cannot be exceeded and all columns stay in one part.
    const int line = (options & OLI_TAB_FIT_WIDTH) ? OliTableLineCharacters() : INT_MAX;
    const int key = span(units.front());
    int used = INT_MAX;
    for (size_t u = 1; u < units.size(); ++u) {
      const int s = span(units[u]);
      // The empty test comes first, so the starting value of used is not added to. The test
      // against key gives each part at least one unit beside the first column, even one that is
      // too wide. With a line of 80, a key of 5 and three units of 30, the first part takes 65 and
      // the third unit opens a new part of 35.
      if (parts.empty() || (used + s > line && used > key)) {
        parts.push_back(units.front());
        used = key;
      }
      parts.back().insert(parts.back().end(), units[u].begin(), units[u].end());
      used += s;
    }
    if (parts.empty()) parts.push_back(units.front());
  }

  // Table-wide emphasis: the extreme cells over every numeric column.
  int max_col = -1, max_row = -1, min_col = -1, min_row = -1;
  for (size_t j = 0; j < cols.size(); ++j) {
    if (!cols[j].numeric()) continue;
    for (size_t r = 0; r < n; ++r) {
      const double v = cols[j].numbers[r];
      if (!shown[r] || non_numeric_placeholder(v)) continue;
      if (max_col < 0 || v > cols[static_cast<size_t>(max_col)].numbers[static_cast<size_t>(max_row)])
        max_col = static_cast<int>(j), max_row = static_cast<int>(r);
      if (min_col < 0 || v < cols[static_cast<size_t>(min_col)].numbers[static_cast<size_t>(min_row)])
        min_col = static_cast<int>(j), min_row = static_cast<int>(r);
    }
  }
  bool bold_max = false, bold_min = false, ul_max = false, ul_min = false;
  // The special codes are tested before the comparison with the column count, which they would
  // otherwise satisfy. With 5 columns, 6 underlines the maximum, -6 the minimum, and 3 does
  // nothing.
  if (emphasis == 999)
    bold_max = true;
  else if (emphasis == -999)
    bold_min = true;
  else if (emphasis == 999999)
    bold_max = bold_min = true;
  else if (emphasis == 9999)
    ul_max = ul_min = true;
  else if (emphasis > ncols)
    ul_max = true;
  else if (emphasis < -ncols)
    ul_min = true;

  // Rows left out under OLI_TAB_SKIP_ZERO_ROWS: every numeric value of the
  // whole table rounds to 0.
  std::vector<char> written = shown;
  if (options & OLI_TAB_SKIP_ZERO_ROWS)
    for (size_t r = 0; r < n; ++r) {
      bool all_zero = true;
      for (const Column& col : cols)
        if (col.numeric() && !rounds_to_zero(col.numbers[r], col.c.decimals)) all_zero = false;
      if (all_zero) written[r] = 0;
    }

  for (size_t p = 0; p < parts.size(); ++p) {
    std::vector<const Column*> part;
    for (size_t j : parts[p]) part.push_back(&cols[j]);

    // Header lines.
    std::string group_line, heading_line, unit_line;
    bool any_group_text = false;
    for (size_t j = 0; j < part.size(); ++j) {
      const Column& col = *part[j];
      if (continues_group(col)) continue;
      if (col.group.empty() && !any_group_text) continue;
      // The group text is centred over its columns and the blanks between them: widths 8, 6 and 6
      // give 8 + 7 + 7 = 22.
      int span = col.w;
      for (size_t k = j + 1; k < part.size() && continues_group(*part[k]); ++k) span += 1 + part[k]->w;
      const int t = plen(col.group);
      const long l = round_half_away((span - t) / 2.0);
      group_line +=
          blanks(static_cast<int>(l)) + OLI_ESC_RESET + col.group + blanks(span + 1 - static_cast<int>(l) - t);
      if (!col.group.empty()) any_group_text = true;
    }
    for (const Column* col : part) {
      heading_line += heading_cell(col->heading, col->w, col->c.decimals);
      unit_line += col->unit.empty() ? blanks(col->w + 1) : centred(col->unit, col->w, col->c.decimals);
    }

    if (!(options & OLI_TAB_NO_MOVES)) OLI_setYPositionCM(stream, 1, 0.1f);
    Print_To_File(stream, "#SHOWTABLE\n");
    // Titles belong to the first part; the following parts announce none.
    if (!title_counts || !title_lines || p > 0) {
      Print_To_File(stream, " 0 0 0\n");
    } else {
      Print_To_File(stream, " %d %d %d\n", title_counts[0], title_counts[1], title_counts[2]);
      const int total = std::max(title_counts[0], 0) + std::max(title_counts[1], 0) + std::max(title_counts[2], 0);
      for (int i = 0; i < total; ++i) {
        std::string t = title_lines[i] ? title_lines[i] : "";
        OliBlankBreakingBytes(t.data());
        Print_To_File(stream, " %s\n", t.c_str());
      }
    }
    const int part_cols = static_cast<int>(part.size());
    Print_To_File(stream, (options & OLI_TAB_NO_UNITS) ? " %d 0 -1 -1 %d" : " %d 1 -1 -1 %d", any_group_text ? 2 : 1,
                  part_cols - 1);
    if (options & OLI_TAB_STRUCTURE_TAIL) Print_To_File(stream, " 0 0 0 0 0 0 0 %d", 2);
    Print_To_File(stream, "\n");
    if (part_cols > 1) {
      double left = 0.0, previous = 0.0;
      for (size_t b = 1; b < part.size(); ++b) {
        left += part[b - 1]->w + 1;
        // A column continuing a group repeats the previous position, so no new one appears inside
        // the group while the count stays at columns minus one. Widths 4, 8, 6 and 6 with the
        // third column continuing give 5, 5 and 21.
        const double value = continues_group(*part[b]) ? previous : left;
        Print_To_File(stream, " %f", value);
        previous = value;
      }
      Print_To_File(stream, "\n");
    }
    if (any_group_text) Print_To_File(stream, " %s\n", group_line.c_str());
    Print_To_File(stream, " %s\n", heading_line.c_str());
    if (!(options & OLI_TAB_NO_UNITS)) Print_To_File(stream, " %s\n", unit_line.c_str());

    // Rows.
    for (int i = 0; i < nrows; ++i) {
      const int r = (options & OLI_TAB_REVERSE) ? nrows - 1 - i : i;
      const size_t ru = static_cast<size_t>(r);
      if (!written[ru]) continue;
      std::string line;
      for (size_t k = 0; k < part.size(); ++k) {
        const Column& col = *part[k];
        // Index in the whole table, not in the part, because the table-wide extremes were found by
        // that index.
        const int j = static_cast<int>(parts[p][k]);
        bool underline = false, bold = false;
        if (col.numeric() || col.kind == Kind::RowNumber) {
          const bool sel_a = col.numeric() && (col.select_a[ru] || (col.c.underline_rows && col.c.underline_rows[r]));
          const bool sel_b = (col.numeric() && col.select_b[ru]) || (col.c.bold_rows && col.c.bold_rows[r]);
          const bool is_max = j == max_col && r == max_row;
          const bool is_min = j == min_col && r == min_row;
          // The table-wide emphasis overrides one attribute of its cell and leaves the other to
          // the column's own choice: bold keeps the column's underline, underline keeps its bold
          // face.
          if ((is_max && bold_max) || (is_min && bold_min)) {
            bold = true;
            underline = sel_a;
          } else if ((is_max && ul_max) || (is_min && ul_min)) {
            underline = true;
            bold = sel_b;
          } else {
            underline = sel_a;
            bold = sel_b;
          }
        }
        const int* key = col.c.footnote_keys ? &col.c.footnote_keys[r] : nullptr;
        const void* data = col.kind == Kind::RowNumber ? nullptr : col.data;
        std::string cell = format_cell(col.c.kind, data, r, col.w, col.c.width, col.c.decimals, col.c.factor, underline,
                                       bold, key, true);
        if (cell.size() >= OLI_CELL_SIZE) cell.resize(OLI_CELL_SIZE - 1);
        line += cell;
      }
      Print_To_File(stream, "%s", line.c_str());
      // separator_flags follows the printing position i, line_flags the data row r; the two differ
      // under OLI_TAB_REVERSE. The separator ends the row's line first and stands on a line of its
      // own.
      if (separator_flags && separator_flags[i]) {
        Print_To_File(stream, "\n");
        Print_To_File(stream, kLineFormat, 0.5, 0.5);
      }
      if (line_flags && line_flags[r] && i != nrows - 1) Print_To_File(stream, kLineFormat, 1.0, 1.0);
      Print_To_File(stream, "\n");
    }

    // Sum line, in the parts that hold a summed column.
    bool part_sums = false;
    for (const Column* col : part) part_sums = part_sums || (col->numeric() && col->c.sum);
    if (part_sums) {
      bool marked = false;
      std::string line;
      for (const Column* col : part) {
        std::string cell;
        if (!col->numeric() || !col->c.sum) {
          cell = blanks(col->w);
          // The sum sign appears once per part, in the first column without a sum: at the last
          // character under row numbers, otherwise at the second, or at the only one of a narrow
          // cell.
          if (!marked) {
            if (cell.empty()) cell = " ";
            const size_t pos = col->kind == Kind::RowNumber ? (col->w < 1 ? 0 : cell.size() - 1)
                                                            : std::min<size_t>(1, cell.size() - 1);
            cell[pos] = static_cast<char>(OliByteSumMark);
            marked = true;
          }
        } else if (const char* ph = placeholder_text(col->sum, 3)) {
          cell = right_aligned(ph, col->w);
        } else {
          cell = number_text(col->sum, col->c.decimals == 0 ? 16 : 0, col->w, col->c.decimals);
        }
        line += " " + cell;
      }
      Print_To_File(stream, "%s", line.c_str());
      Print_To_File(stream, kLineFormat, 0.0, 0.0);
      Print_To_File(stream, "\n");
    }

    Print_To_File(stream, "#END_OF_TEXT\n");
    if (!(options & OLI_TAB_NO_MOVES)) OLI_setYPositionCM(stream, 1, -0.4f);
  }
  write_footnotes_and_notes(stream, note_count, notes);
  if (options & OLI_TAB_FLAGS_AROUND) OLI_setFlags(stream, 896);
}

// Takes the rows before the columns, the reverse of OliTabelle; both are int, so a swap would
// compile.
void OliTabelleWithOptions(FILE* stream, int nrows, int ncols, OLI_TABLE_COLUMN* columns,
                           const OLI_TABLE_OPTIONS* options) {
  if (!options) {
    OliTabelle(stream, ncols, nrows, columns, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    return;
  }
  separator_flags = options->separator_flags;
  reference_column = options->reference_column;
  OliTabelle(stream, ncols, nrows, columns, options->row_mask, options->line_flags, 0, options->table_options, nullptr,
             nullptr, 0, nullptr);
  // Reset so that a later direct call of OliTabelle does not use pointers belonging to these
  // options.
  separator_flags = nullptr;
  reference_column = -1;
}

void OliTableOptionsInit(OLI_TABLE_OPTIONS* options, int nrows) {
  if (!options) return;
  options->table_options = 0;
  // Starts from a null pointer and ignores what the struct held, so a mask from an earlier call
  // must be freed first. The mask begins with every row visible.
  options->row_mask = static_cast<int*>(Mem_Realloc(nullptr, nrows > 0 ? nrows * static_cast<int>(sizeof(int)) : 0, 0));
  for (int i = 0; i < nrows; ++i) options->row_mask[i] = 1;
  options->line_flags = nullptr;
  options->separator_flags = nullptr;
  options->reference_column = -1;
}

void OliTableOptionsFree(OLI_TABLE_OPTIONS* options) {
  // The row mask is the one array allocated by the initialiser; the two flag arrays remain the
  // caller's.
  if (options) Mem_Free(&options->row_mask);
}

void OliTabelleTransposed(FILE* stream, int nrecords, int nvalues, const OLI_TRANSPOSED_ROW* records) {
  if (!stream || !OliTableSwitch || nrecords < 1 || nvalues < 1 || !records) return;
  auto label_of = [](const OLI_TRANSPOSED_ROW& rec) { return clean(rec.label, sizeof rec.label); };
  auto unit_of_row = [](const OLI_TRANSPOSED_ROW& rec) {
    OLI_TABLE_COLUMN c{};
    std::memcpy(c.kind, rec.kind, sizeof rec.kind);
    c.kind[sizeof rec.kind] = '\0';
    return unit_of(c, kind_of(c.kind));
  };
  auto cell_of = [](const OLI_TRANSPOSED_ROW& rec, int v, int width) {
    char kind[sizeof rec.kind + 1] = {};
    std::memcpy(kind, rec.kind, sizeof rec.kind);
    return format_cell(kind, rec.values, v, width, rec.width, rec.decimals, rec.factor, false, false, nullptr, false);
  };
  int label_w = 0, unit_w = 0, cell_w = 0;
  for (int i = 0; i < nrecords; ++i) {
    label_w = std::max(label_w, plen(label_of(records[i])));
    unit_w = std::max(unit_w, plen(unit_of_row(records[i])));
    // A first formatting pass in each record's own width finds the widest cell; printing then uses
    // this common width for all records.
    for (int v = 0; v < nvalues; ++v) cell_w = std::max(cell_w, plen(cell_of(records[i], v, records[i].width)));
  }
  OLI_setYPositionCM(stream, 1, 0.1f);
  Print_To_File(stream, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 %d\n", nvalues + 1);
  // These positions match the line built below: with labels of 6 and units of 4 characters they
  // are 7 and 13, followed by one more per further value. Together they make the nvalues + 1
  // announced in the head.
  double b = label_w + 1;
  Print_To_File(stream, " %f", b);
  b = label_w + unit_w + 3;
  Print_To_File(stream, " %f", b);
  for (int v = 1; v < nvalues; ++v) {
    b += cell_w + 1;
    Print_To_File(stream, " %f", b);
  }
  Print_To_File(stream, "\n");
  for (int i = 0; i < nrecords; ++i) {
    const OLI_TRANSPOSED_ROW& rec = records[i];
    const bool bars = std::strncmp(rec.kind, "GEW", 3) == 0;
    const std::string label = label_of(rec);
    std::string l = bars ? OLI_ESC_UNDERLINE OLI_ESC_BOLD + label + OLI_ESC_RESET OLI_ESC_UNDERLINE
                         : OLI_ESC_BOLD + label + OLI_ESC_RESET;
    l += blanks(label_w - plen(l));
    std::string u = unit_of_row(rec) + OLI_ESC_RESET;
    u += blanks(unit_w - plen(u));
    std::string line = " " + l + " " + " " + u;
    for (int v = 0; v < nvalues; ++v) line += cell_of(rec, v, cell_w);
    Print_To_File(stream, "%s", line.c_str());
    if (i != nrecords - 1) Print_To_File(stream, kLineFormat, 1.0, 1.0);
    Print_To_File(stream, "\n");
  }
  Print_To_File(stream, "#END_OF_TEXT\n");
  OLI_setYPositionCM(stream, 1, -0.4f);
}

}  // extern "C"
