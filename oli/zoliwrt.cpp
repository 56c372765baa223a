/*
 * Writes numbered headings with bookmarks, running text, captions and table lines to a print-list
 * stream. The printf-style entry points format through vformat, and a shared helper then sends the
 * text either to the paragraph layer or, at older output levels, out as #SHOWTABLE and #SHOWGRAFIC
 * blocks. Counters, number widths, margins, fonts and switches live in the one state W, so a call
 * changes what later calls write, whichever stream they get. OliWriterReset starts a new
 * numbering. A heading also sets the left margin for the text after it, so a margin of the
 * caller's own has to be set after the heading.
 */
#include "zoliwrt.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>
#include <string_view>

#include "oliescape.h"
#include "olve.h"
#include "paragraph.h"
#include "veskgrft.h"

namespace {

constexpr int kTextLimit = 255;
constexpr int kOlderFormLevel = 334;
// The paragraph layer takes at most 999 bytes a call; longer texts go in
// pieces, which continue the same output line.
constexpr size_t kParaPiece = 900;
// cm at the right end of the text area that the text of a marked line leaves
// free for its mark "!!".
constexpr float kMarkRoom = 1.0f;
// cm from the mark's left end to the right edge of the text area: the bold
// "!!" of the text font (0.21 cm) ends within the text area.
constexpr float kMarkWidth = 0.4f;

// The values in force before any caller sets something. The width kinds are set here but not the
// widths themselves; OliWriterReset or OliSetNumberWidths computes those, and should run before
// headings that use the tab.
OLI_WRITER_STATE make_start_state() {
  OLI_WRITER_STATE s{};
  s.deepest_level = 3;
  for (int& k : s.width_kinds) k = 1;
  s.open_bookmark_level = -1;
  s.bookmark_depth = 2;
  s.bookmark_nesting = 3;
  s.heading_paragraph = 1;
  s.text_width = 17.0;
  s.text_font = 7;
  std::strcpy(s.last_number, "???");
  s.running_text = 1;
  s.table_lines = 1;
  return s;
}

OLI_WRITER_STATE W = make_start_state();
std::string text_buffer;  // the converted text of the last OliText
// One flag per stored vertical position, index 0 to 9, shared by all streams.
int position_taken[10] = {};
OLI_MODULE_VERSION_READER module_version_reader = nullptr;

// Characters per line at the full text width, by font number 0 to 10.
constexpr int kCharsPerLine[11] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};

// Asked anew on each call, so a change of the output format level takes effect with the next text
// written.
bool older_forms() { return OliGetOutputFormatLevel() <= kOlderFormLevel; }

// The formatted text, cut to kTextLimit characters (a literal escape of a
// text from input counting as its one character).
std::string vformat(const char* format, va_list args) {
  if (!format) return std::string();
  // The first vsnprintf only measures and uses up its argument list, so it works on a copy and
  // args stays fresh for the second pass. A null format or a formatting error gives an empty text.
  va_list size_args;
  va_copy(size_args, args);
  const int n = std::vsnprintf(nullptr, 0, format, size_args);
  va_end(size_args);
  if (n < 0) return std::string();
  std::string text(static_cast<size_t>(n) + 1, '\0');
  std::vsnprintf(text.data(), text.size(), format, args);
  // Drops the terminating zero that the buffer had room for, so that the string's length is that
  // of the text.
  text.resize(std::strlen(text.c_str()));
  OliCutToLimit(text, kTextLimit);
  return text;
}

// A heading text with the bytes that would break its line made blank.
std::string heading_text(std::string t) {
  OliBlankBreakingBytes(t.data());
  return t;
}

// Width in cm of the column for one heading number: 0.28 for kind 1 and 0.48 for any other kind.
double number_width(int kind) { return kind == 1 ? 0.28 : 0.48; }

void recompute_widths() {
  for (int i = 0; i < 6; ++i) W.number_widths[i] = number_width(W.width_kinds[i]);
}

int clamp_level(int level) { return level < 1 ? 1 : level > 6 ? 6 : level; }

// Changing a margin in W alone does nothing to the stream; each change has to be followed by this
// call. Both margins are sent together, so the one that was not changed must still be right in W.
void request_margins(FILE* stream) { OLI_setMarginsCM(stream, 1, W.left_margin, W.right_margin); }

bool escape_active(std::string_view text, char code, size_t position) {
  // Only the text before position counts. An escape is open when its last occurrence there comes
  // after the last reset, whatever that reset was meant to close.
  const std::string_view before = text.substr(0, std::min(position, text.size()));
  const char pair[2] = {static_cast<char>(OliEscape), code};
  const size_t last_code = before.rfind(std::string_view(pair, 2));
  if (last_code == std::string_view::npos) return false;
  const size_t last_reset = before.rfind(OLI_ESC_RESET);
  return last_reset == std::string_view::npos || last_reset < last_code;
}

// Replaces every occurrence of pattern and reopens after the replacement the
// escapes that were open there, so that bold or subscript text goes on.
std::string replace_keep_escapes(const std::string& text, std::string_view pattern, std::string_view repl) {
  if (pattern.empty()) return text;
  static const char kCodes[] = {'\\', '/', '_', 'u', 'b', 's'};
  std::string out;
  size_t from = 0;
  for (size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, from)) {
    out.append(text, from, at - from);
    out.append(repl);
    // The replacement may end in a reset, which closes everything. What was open is judged in the
    // source text at the match, not in out, so escapes inside the replacement do not count. The
    // codes are reopened in the order of kCodes, not in the order they were first opened.
    for (char c : kCodes)
      if (escape_active(text, c, at)) {
        out += static_cast<char>(OliEscape);
        out += c;
      }
    from = at + pattern.size();
  }
  out.append(text, from, std::string::npos);
  return out;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Trailing zeros of decimal fractions: 1.50 becomes 1.5, 2.00 becomes 2, and
// a point after a number with no digit behind it goes ("3. " becomes "3 ").
std::string trim_zeros(const std::string& t) {
  std::string out;
  size_t i = 0;
  while (i < t.size()) {
    const char c = t[i];
    if (printlist::literal_at(t, i) >= 0) {  // its hexadecimal digits are no number
      out.append(t, i, printlist::kLiteralLength);
      i += printlist::kLiteralLength;
      continue;
    }
    // Needs a digit before the point and at least one character after it, so a point that ends the
    // text stays. Every digit group behind a point is treated as a fraction: a section number 1.10
    // turns into 1.1 too.
    if (c == '.' && i > 0 && is_digit(t[i - 1]) && i + 1 < t.size()) {
      if (is_digit(t[i + 1])) {
        size_t j = i + 1;
        while (j < t.size() && is_digit(t[j])) ++j;
        // Walks back over the zeros. For 1.50 it stops behind the 5 and ".5" is copied; for 2.00
        // it reaches the point, so nothing is copied and the point goes as well.
        size_t last = j;
        while (last > i + 1 && t[last - 1] == '0') --last;
        if (last > i + 1) out.append(t, i, last - i);
        i = j;
      } else {
        ++i;
      }
      continue;
    }
    out += c;
    ++i;
  }
  return out;
}

int para_text_pieces(FILE* stream, const std::string& text) {
  // An empty text still makes one call, so the paragraph layer is addressed even when there is
  // nothing to show.
  if (text.empty()) return OliParaText(stream, "%s", "");
  for (size_t at = 0; at < text.size(); at += kParaPiece)
    if (OliParaText(stream, "%s", text.substr(at, kParaPiece).c_str())) return -1;
  return 0;
}

bool ends_with_line_feed(const std::string& t) { return !t.empty() && t.back() == '\n'; }

// The older table form of a text: every line of the body starts with a blank.
void older_body_lines(FILE* stream, const std::string& text) {
  std::string t = text;
  // The closing line feed guarantees that each search in the loop finds one, so lf is never npos
  // and from moves past the end after the last line.
  if (!ends_with_line_feed(t)) t += '\n';
  size_t from = 0;
  while (from < t.size()) {
    const size_t lf = t.find('\n', from);
    Print_To_File(stream, " %s\n", t.substr(from, lf - from).c_str());
    from = lf + 1;
  }
}

// Where the heading text starts, in cm: the number columns down to the deepest level in use plus a
// gap. With deepest level 3 and all kinds 1 that is 3 * 0.28 + 0.3 = 1.14. Going by the deepest
// level, not the heading's own, keeps the texts of all levels aligned.
double tab_position() {
  const int d = W.deepest_level;
  double sum = 0.0;
  for (int i = 0; i < d && i < 6; ++i) sum += W.number_widths[i];
  return sum + (d == 3 ? 0.3 : d == 4 ? 0.2 : 0.35);
}

void heading_paragraph_form(FILE* stream, int L, const std::string& number, const std::string& t, bool bookmark,
                            int code) {
  const bool tab = !W.unnumbered && !W.blank_after_number;
  const double tab_pos = tab_position();
  // With heading_paragraph off, only the last number and the bookmark are handled; margins,
  // position and paragraph layer are left alone.
  if (W.heading_paragraph) {
    // The number has to start at the left edge, but the margin may still be at the tab position
    // left by the previous heading.
    W.left_margin = 0.0f;
    request_margins(stream);
    OLI_setYPositionCM(stream, 1, 0.254f);
    OLI_reserveSpaceCM(stream, 3.0f);
  }
  std::string shown, mark;
  if (W.unnumbered) {
    shown = mark = t;
  } else if (W.blank_after_number) {
    shown = mark = OLI_ESC_NUMBER + number + " " + t;
  } else {
    // The printed line separates number and text by a tab, the bookmark by a blank.
    shown = OLI_ESC_NUMBER + number + OLI_ESC_TAB + t;
    mark = OLI_ESC_NUMBER + number + " " + t;
  }
  if (!W.unnumbered) std::snprintf(W.last_number, sizeof W.last_number, "%s", number.c_str());
  if (bookmark && L <= W.bookmark_depth) OLI_setBookmark(stream, code, mark.c_str());
  if (!W.heading_paragraph) return;
  OliParaSetFont(L == 1 ? 5 : 4);
  if (tab) OliParaSetTabStops(17, nullptr, &tab_pos, 1);
  if (L == 1)
    OliParaText(stream, "%s\n", shown.c_str());
  else
    OliParaText(stream, OLI_ESC_HEADING "%s" OLI_ESC_RESET "\n", shown.c_str());
  // A level 1 heading gets extra space, both inside its paragraph and as a move after it; deeper
  // levels end their paragraph directly.
  if (L == 1) {
    OliParaAddSpace(0.1);
    OliParaEnd(stream);
    OLI_setYPositionCM(stream, 1, 0.1f);
  } else {
    OliParaEnd(stream);
  }
  // Leaves the margin at the tab, so that the text following the heading lines up with the
  // heading's text. Without a tab it goes back to the edge.
  W.left_margin = tab ? static_cast<float>(tab_pos) : 0.0f;
  request_margins(stream);
}

void heading_graphic_form(FILE* stream, int L, const std::string& t, bool bookmark, int code) {
  const bool tab = !W.unnumbered && !W.blank_after_number;
  const double tab_pos = tab_position();
  const bool bold = L == 2 || L == 3;
  const double baseline = L == 1 ? 0.2 : 0.1;
  const double height = L == 1 ? 0.8 : 0.7;
  std::string number;
  for (int i = 0; i < L; ++i) number += std::to_string(W.counters[i]) + ".";
  if (W.blank_after_number) std::snprintf(W.last_number, sizeof W.last_number, "%s", number.c_str());

  W.left_margin = 0.0f;
  request_margins(stream);
  OLI_reserveSpaceCM(stream, 3.0f);
  // From here to the -1 line is one graphics block. Nothing else may be written to the stream in
  // between, which is why the bookmark waits until after it.
  Print_To_File(stream, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
  Print_To_File(stream, "%d\n", -1);
  Print_To_File(stream, " %lf %lf %lf %lf\n", 0.0, 17.0, 0.0, height);
  Print_To_File(stream, " 7 %d\n", L == 1 ? 5 : 4);
  auto text_command = [&](double x, const std::string& s) {
    // Levels 2 and 3 are made bold by drawing the text four times, at the corners of a square with
    // sides of 0.01 cm.
    const int times = bold ? 4 : 1;
    for (int k = 0; k < times; ++k) {
      const double dx = (k == 1 || k == 3) ? 0.01 : 0.0;
      const double dy = (k == 2 || k == 3) ? 0.01 : 0.0;
      Print_To_File(stream, " 2 %lf %lf \xAE%s\xAF\n", x + dx, baseline + dy, s.c_str());
    }
  };
  if (W.unnumbered) {
    text_command(0.0, t);
  } else if (W.blank_after_number) {
    text_command(0.0, number + " " + t);
  } else {
    for (int i = 0; i < L; ++i) text_command(i * W.number_widths[i], std::to_string(W.counters[i]) + ".");
    text_command(tab_pos, t);
  }
  Print_To_File(stream, " -1\n");
  if (bookmark && L <= W.bookmark_depth) {
    const std::string mark = (!W.unnumbered && W.blank_after_number) ? number + " " + t : t;
    OLI_setBookmark(stream, code, mark.c_str());
    OLI_setBookmark(stream, 15, "");
  }
  OLI_setYPositionCM(stream, 1, -0.6f);
  W.left_margin = tab ? static_cast<float>(tab_pos) : 0.0f;
  request_margins(stream);
}

void numbered_heading(FILE* stream, int n, const std::string& t, bool bookmark, int code) {
  const int L = n > 6 ? 6 : n;
  const int old = W.deepest_level <= 0 ? 1 : W.deepest_level;
  // The deepest level only grows here, and a start value of 0 or less counts as 1. A first heading
  // of a deeper level therefore shifts the tab of all later headings to the right, until
  // OliWriterReset sets the level again.
  W.deepest_level = std::max(L, old);
  ++W.counters[L - 1];
  // A heading restarts the numbering below it. With counters 2, 3, 1 a level 2 heading gives 2, 4,
  // 0 and the number "2.4.". Level 6 has nothing below it.
  if (n < 6)
    for (int k = L; k < 6; ++k) W.counters[k] = 0;
  if (older_forms()) {
    heading_graphic_form(stream, L, t, bookmark, code);
    return;
  }
  std::string number;
  for (int i = 0; i < L; ++i) number += std::to_string(W.counters[i]) + ".";
  heading_paragraph_form(stream, L, number, t, bookmark, code);
}

enum class HeadingMode { Grouped, Plain, WithCode };

void heading(FILE* stream, int n, const std::string& text, HeadingMode mode, int given_code) {
  // Without a stream the heading is not counted either, so the counters only follow headings that
  // were really written.
  if (!stream || n < 0) return;
  const std::string t = heading_text(text);
  int code = 0;
  bool bookmark = true;
  if (mode == HeadingMode::Grouped) {
    // Only levels above the bookmark depth can open a group. With the starting values, nesting 3
    // and depth 2, that is level 1 alone; other levels get a bookmark with code 0.
    if (n >= 1 && n <= std::min(W.bookmark_nesting, W.bookmark_depth - 1)) {
      const int o = W.open_bookmark_level;
      // Closes the groups this heading ends: its own level and all deeper ones. With level 3 open,
      // a level 1 heading closes 3 - 1 + 1 = 3; with level 1 open, a level 2 heading closes none.
      // The start value -1 also closes none.
      const int closes = o == n ? 1 : o > n ? o - n + 1 : 0;
      for (int i = 0; i < closes; ++i) OLI_setBookmark(stream, 17, nullptr);
      W.open_bookmark_level = n;
      code = 16;
    }
  } else if (mode == HeadingMode::Plain) {
    bookmark = false;
  } else {
    code = given_code;
  }
  if (n >= 1) {
    numbered_heading(stream, n, t, bookmark, code);
    if (n == 1) OLI_setYPositionCM(stream, 1, -0.19f);
    return;
  }
  // Level 0 is a heading line outside the numbering: it has no counter and no bookmark, and the
  // left margin stays as it is. It goes to the paragraph layer at every output level.
  OLI_setYPositionCM(stream, 1, 0.114f);
  const int font = OliParaGetFont();
  if (font != 4) OliParaSetFont(4);
  OliParaText(stream, OLI_ESC_HEADING "%s" OLI_ESC_RESET "\n", t.c_str());
  // The font selected before is put back, because OliParaSetFont outlasts this line.
  if (font != 4) OliParaSetFont(font);
  OliParaEnd(stream);
}

void table_line(FILE* stream, const std::string& text) {
  if (!stream || !W.table_lines) return;
  if (!older_forms()) {
    OliParaSetFont(3);
    para_text_pieces(stream, text);
    if (!ends_with_line_feed(text)) OliParaText(stream, "\n");
    OliParaEnd(stream);
    return;
  }
  Print_To_File(stream, "#SHOWTABLE\n 0 0 1\n");
  older_body_lines(stream, text);
  Print_To_File(stream, " 0 0 0 0\n");
  OLI_setYPositionCM(stream, 1, -0.85f);
}

void text_at_tab(FILE* stream, double position, const std::string& text) {
  if (!stream) return;
  OliParaSetFont(W.text_font);
  // The tab stop only matters to a text that brings its own tab, since none is added here. It is
  // cleared again before the paragraph ends, so later paragraphs do not inherit it.
  OliParaSetTabStops(50, nullptr, &position, 1);
  para_text_pieces(stream, text);
  OliParaClearTabStops();
  OliParaEnd(stream);
}

}  // namespace

extern "C" {

void OliWriterReset(int deepest_level, int width_kind, int mode_bits) {
  for (int& c : W.counters) c = 0;
  // Capped at 6 because counters and widths have six entries. Values below 1 are accepted here and
  // raised by the first numbered heading.
  W.deepest_level = deepest_level > 6 ? 6 : deepest_level;
  for (int& k : W.width_kinds) k = width_kind;
  recompute_widths();
  W.open_bookmark_level = -1;
  // Bit 0 puts a blank instead of a tab after the number, bit 1 leaves the number out. With both
  // set, the number is left out. Margins, fonts, bookmark depth and the last number are not reset.
  W.blank_after_number = mode_bits & 0x1 ? 1 : 0;
  W.unnumbered = mode_bits & 0x2 ? 1 : 0;
}

void OliHeading(FILE* stream, int level, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string t = vformat(format, args);
  va_end(args);
  heading(stream, level, t, HeadingMode::Grouped, 0);
}

void OliHeadingPlain(FILE* stream, int level, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string t = vformat(format, args);
  va_end(args);
  heading(stream, level, t, HeadingMode::Plain, 0);
}

void OliHeadingWithCode(FILE* stream, int level, int code, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string t = vformat(format, args);
  va_end(args);
  heading(stream, level, t, HeadingMode::WithCode, code);
}

void OliHeadingBookmarkOnly(FILE* stream, int level, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string t = vformat(format, args);
  va_end(args);
  // A numbered heading still advances its counter and sets its bookmark; heading_paragraph_form
  // just skips the printed line. The switch goes back to 1, not to an earlier value.
  W.heading_paragraph = 0;
  heading(stream, level, t, HeadingMode::Grouped, 0);
  W.heading_paragraph = 1;
}

void OliCloseBookmarks(FILE* stream) {
  if (!stream) return;
  // One closing record per nested level, counted from 1; the start value -1 writes none.
  for (int i = 0; i < W.open_bookmark_level; ++i) OLI_setBookmark(stream, 17, nullptr);
}

void OliNumbersOff(void) { W.unnumbered = 1; }
void OliNumbersOn(void) { W.unnumbered = 0; }
void OliSetBookmarkDepth(int level) { W.bookmark_depth = level; }
void OliSetBookmarkNesting(int level) { W.bookmark_nesting = level; }

int OliGetHeadingCounter(int level) { return W.counters[clamp_level(level) - 1]; }

int OliSetHeadingCounter(int level, int value) {
  const int L = clamp_level(level);
  W.counters[L - 1] = value;
  return L;
}

int OliCountHeading(int level) {
  const int L = clamp_level(level);
  ++W.counters[L - 1];
  return L;
}

void OliSetNumberWidths(const int* kinds) {
  // Reads only the first deepest_level entries, so the array need not be longer than that. With
  // null the widths are recomputed from the stored kinds.
  if (kinds)
    for (int i = 0; i < W.deepest_level && i < 6; ++i) W.width_kinds[i] = kinds[i];
  recompute_widths();
}

const char* OliLastHeadingNumber(void) { return W.last_number; }

double OliHeadingTabPosition(void) { return tab_position(); }

void OliText(FILE* stream, const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = vformat(format, args);
  va_end(args);
  if (W.trim_zeros) text = trim_zeros(text);
  // The bytes FD and FA stand for a raised 2 and 3 and become escape sequences. This follows the
  // cut to 255 characters, so the result can be longer than that limit.
  text = replace_keep_escapes(text, "\xFD", OLI_ESC_SUP "2" OLI_ESC_RESET);
  text = replace_keep_escapes(text, "\xFA", OLI_ESC_SUP "3" OLI_ESC_RESET);
  // Kept before the checks below, so the converted text is stored even when nothing is written.
  text_buffer = text;
  if (!stream || !W.running_text) return;
  if (!older_forms()) {
    OliParaSetFont(W.text_font);
    para_text_pieces(stream, text);
    if (!ends_with_line_feed(text)) OliParaText(stream, "\n");
    OliParaEnd(stream);
    return;
  }
  const bool low = text.find(OLI_ESC_LOW) != std::string::npos;
  Print_To_File(stream, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
  older_body_lines(stream, text);
  // Lowered text gets an extra blank row in the block; the move by -0.38 cm after the block
  // belongs to it, and both depend on the same test.
  if (low) Print_To_File(stream, " \n");
  Print_To_File(stream, "#END_OF_TEXT\n");
  if (low) OLI_setYPositionCM(stream, 1, -0.38f);
  OLI_setYPositionCM(stream, 1, -0.6011333f);
}

void OliTextMarked(FILE* stream, const char* text, int no_mark) {
  if (!stream || no_mark) {
    OliText(stream, "%s", text ? text : "");
    return;
  }
  // The text leaves the end of its rows to the mark: the mark stands at the
  // right end of the text area beside the text's last row, and a viewer
  // draws a text a few per cent wider than it measures it (font sizes in
  // whole pixels of its device), so a last row set up to that edge ran into
  // the mark. The mark ends within the text area: set at the text width, it
  // stood in the page's margin, where a printer may cut it.
  const float right = W.right_margin;
  W.right_margin = right + kMarkRoom;
  request_margins(stream);
  OliText(stream, "%s", text ? text : "");
  // Restored in W only; the stream learns of it with the request below, together with the mark's
  // left margin.
  W.right_margin = right;
  const float left = W.left_margin;
  // Goes back one row, 0.38 cm being the row height OliMoveLines also uses, so that the mark
  // stands beside the last row of the text.
  OLI_setYPositionCM(stream, 1, -0.38f);
  // At the starting text width of 17 cm the mark begins at 16.6 cm.
  W.left_margin = static_cast<float>(W.text_width) - kMarkWidth;
  request_margins(stream);
  OliText(stream, OLI_ESC_BOLD "!!");
  W.left_margin = left;
  request_margins(stream);
}

void OliCaption(FILE* stream, const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = vformat(format, args);
  va_end(args);
  if (!stream) return;
  if (!ends_with_line_feed(text)) text += '\n';
  if (!older_forms()) {
    OliParaSetFont(5);
    para_text_pieces(stream, text);
    OliParaEnd(stream);
    return;
  }
  Print_To_File(stream, "#SHOWTABLE\n 1 0 0\n");
  older_body_lines(stream, text);
  Print_To_File(stream, " 0 0 0 0\n");
  OLI_setYPositionCM(stream, 1, -0.9f);
}

void OliTableLine(FILE* stream, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string text = vformat(format, args);
  va_end(args);
  table_line(stream, text);
}

void OliTableLineForced(FILE* stream, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string text = vformat(format, args);
  va_end(args);
  // The switch is lifted for this one line and then put back to what the caller had, on or off.
  const int saved = W.table_lines;
  W.table_lines = 1;
  table_line(stream, text);
  W.table_lines = saved;
}

void OliSetModuleVersionReader(OLI_MODULE_VERSION_READER reader) { module_version_reader = reader; }

void OliModuleVersionLine(FILE* stream, const char* module_name) {
  char name[100];
  // The reader gets a local copy, cut to 99 characters. The same buffer is turned to capitals
  // below when no version is found, so the caller's string is never changed.
  std::snprintf(name, sizeof name, "%s", module_name ? module_name : "");
  const char* version = module_version_reader ? module_version_reader(name) : nullptr;
  std::string text;
  if (version) {
    text = version;
  } else {
    for (char* p = name; *p; ++p) *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
    text = std::string(name) + " Version: ???";
  }
  if (text.empty() || !stream) return;
  const float left = W.left_margin;
  // Pushes the line to the right by its estimated length, at 0.13333 cm a character. With left
  // margin 0 and width 17, a text of 30 characters starts at 0 - 4 + 17 + 1 = 14 cm. The old
  // margin is restored afterwards.
  W.left_margin = static_cast<float>(left - text.size() * 0.13333 + W.text_width + 1.0);
  request_margins(stream);
  table_line(stream, text);
  W.left_margin = left;
  request_margins(stream);
}

void OliTextAtTab(FILE* stream, double position, const char* text) { text_at_tab(stream, position, text ? text : ""); }

void OliTextAtTabFormat(FILE* stream, double position, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string text = vformat(format, args);
  va_end(args);
  text_at_tab(stream, position, text);
}

void OliSetTextFont(int font) { W.text_font = font; }
int OliGetTextFont(void) { return W.text_font; }
void OliSetTrimZeros(int on) { W.trim_zeros = on; }
int OliGetTrimZeros(void) { return W.trim_zeros; }

void OliSetPicturePrefix(const char* prefix) {
  std::snprintf(W.picture_prefix, sizeof W.picture_prefix, "%s", prefix ? prefix : "");
}

const char* OliGetPicturePrefix(void) { return W.picture_prefix; }

int OliEscapeActive(const char* text, int code, int position) {
  if (!text || position <= 0) return 0;
  return escape_active(text, static_cast<char>(code), static_cast<size_t>(position)) ? 1 : 0;
}

int OliEscapeOpenSub(const char* text, int position) { return OliEscapeActive(text, '\\', position); }
int OliEscapeOpenSup(const char* text, int position) { return OliEscapeActive(text, '/', position); }
int OliEscapeOpenLow(const char* text, int position) { return OliEscapeActive(text, '_', position); }
int OliEscapeOpenBold(const char* text, int position) { return OliEscapeActive(text, 'b', position); }
int OliEscapeOpenS(const char* text, int position) { return OliEscapeActive(text, 's', position); }

void OliReplaceKeepEscapes(char* text, const char* pattern, const char* replacement, int size) {
  if (!text || !pattern || size < 1) return;
  const std::string out = replace_keep_escapes(text, pattern, replacement ? replacement : "");
  // size is the whole buffer including the terminating zero; a longer result is cut to fit. The
  // result is built in a separate string first, so text can be overwritten here.
  std::snprintf(text, static_cast<size_t>(size), "%s", out.c_str());
}

int OliTrimmedLength(const char* text) {
  if (!text) return 0;
  int n = static_cast<int>(std::strlen(text));
  while (n > 0 && text[n - 1] == ' ') --n;
  return n;
}

void OliMoveCM(FILE* stream, double cm) { OLI_setYPositionCM(stream, 1, static_cast<float>(cm)); }
void OliMoveLines(FILE* stream, int n) { OLI_setYPositionCM(stream, 1, static_cast<float>(n * 0.38)); }
void OliReserveLines(FILE* stream, int n) { OLI_reserveSpaceCM(stream, static_cast<float>(n * 0.38)); }
void OliReserveSmallLines(FILE* stream, int n) { OLI_reserveSpaceCM(stream, static_cast<float>(n * 0.286)); }
void OliYPositionMode4(FILE* stream) { OLI_setYPositionCM(stream, 4, 0.0f); }

void OliSetLeftMargin(FILE* stream, float cm) {
  W.left_margin = cm;
  if (stream) request_margins(stream);
}

void OliSetRightMargin(FILE* stream, float cm) {
  W.right_margin = cm;
  if (stream) request_margins(stream);
}

float OliGetLeftMargin(void) { return W.left_margin; }
float OliGetRightMargin(void) { return W.right_margin; }
double OliGetTextWidth(void) { return W.text_width; }
void OliSetTextWidth(double cm) { W.text_width = cm; }

int OliCharsPerLine(int font) {
  const int c = font >= 0 && font <= 10 ? kCharsPerLine[font] : 96;
  // The line shortens with the left margin only; the right margin is not taken into account. Font
  // 7 at width 17 and left margin 2 gives 106 * 15 / 17 = 93.5, rounded to 94. Unknown fonts count
  // as 96 characters.
  const double v = c * (W.text_width - W.left_margin) / W.text_width;
  return static_cast<int>(v < 0 ? std::ceil(v - 0.5) : std::floor(v + 0.5));
}

int OliTextCharsPerLine(void) { return OliCharsPerLine(W.text_font); }

double OliCharacterWidth(int font) {
  const int c = font >= 0 && font <= 10 ? kCharsPerLine[font] : 96;
  return W.text_width / c;
}

int OliPositionTake(FILE* stream) {
  if (!stream) return -1;
  // Hands out the lowest free index and stores the current position under it. The caller has to
  // give it back with OliPositionRelease or OliPositionFree, or the ten run out and -1 is
  // returned.
  for (int i = 0; i < 10; ++i)
    if (!position_taken[i]) {
      position_taken[i] = 1;
      OLI_storeYPosition(stream, i);
      return i;
    }
  Console_Printf("Fehler in 'zoliwrt': Kein Positionierungsindex mehr frei!\n");
  std::fflush(nullptr);
  return -1;
}

void OliPositionRestore(FILE* stream, int index) {
  // Goes back to the position but keeps the index taken, so it can be used repeatedly. An index
  // that is not taken, such as the -1 of a failed OliPositionTake, does nothing.
  if (index >= 0 && index <= 9 && position_taken[index]) OLI_restoreYPosition(stream, index);
}

void OliPositionRelease(FILE* stream, int index) {
  if (index < 0 || index > 9) return;
  // Returns to the position one last time before the index becomes free; OliPositionFree gives it
  // up without moving.
  if (position_taken[index]) OLI_restoreYPosition(stream, index);
  position_taken[index] = 0;
}

void OliPositionFree(int index) {
  if (index >= 0 && index <= 9) position_taken[index] = 0;
}

void OliPositionReset(void) {
  for (int& t : position_taken) t = 0;
}

}  // extern "C"
