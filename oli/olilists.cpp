/*
 * Collects key entries, literature sources and notes in process-wide lists of fixed capacity and
 * writes them to the print list later. Texts are formatted when they are added, so the writers
 * only lay out stored lines. A key entry that cites a source takes its number from the literature
 * list, which adds the source if it is new. A note list must be opened before lines are added, and
 * writing closes it again. Its counts and width, gathered while adding, give the size of the frame
 * that is drawn before the text.
 */
#include "olilists.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "olicompare.h"
#include "oliescape.h"
#include "olve.h"
#include "paragraph.h"
#include "veskgrft.h"
#include "zoliplot.h"
#include "zoliwrt.h"

namespace {

constexpr int kFormatLimit = 511;  // a template or note-line format is cut here
constexpr int kBlankJudged = 99;   // a format is judged blank on this many characters

// Text cut to n bytes; an escape that the cut would split goes whole.
std::string cut(std::string s, size_t n) {
  OliCutText(s, n);
  return s;
}

// A format cut to the limit; a conversion left unfinished by the cut goes.
std::string cut_format(const std::string& format) {
  std::string f = format.substr(0, std::min<size_t>(format.size(), kFormatLimit));
  for (size_t i = 0; i < f.size();) {
    if (f[i] != '%') {
      ++i;
      continue;
    }
    size_t j = i + 1;
    if (j < f.size() && f[j] == '%') {
      i = j + 1;
      continue;
    }
    while (j < f.size() && std::strchr("-+ #0'123456789.*hlLqjzt", f[j])) ++j;
    // The text ended before a conversion letter, as in "abc %5": everything from the percent sign
    // goes, since vsnprintf has undefined behaviour on an incomplete conversion.
    if (j >= f.size()) {
      f.resize(i);
      break;
    }
    i = j + 1;
  }
  return f;
}

std::string vformat(const std::string& format, size_t limit, va_list args) {
  // Room for one byte more than the limit and the terminator: a text that is too long arrives with
  // limit + 1 bytes, so cut still sees the excess and can remove an escape split at the limit.
  std::vector<char> buf(limit + 2);
  const int n = std::vsnprintf(buf.data(), buf.size(), format.c_str(), args);
  if (n < 0) return std::string();
  return cut(std::string(buf.data()), limit);
}

// One further argument of a text filled a second time.
struct FillArg {
  // Selects value or text; fill compares it with the conversion letter, so an argument is never
  // formatted as the wrong type.
  bool is_int;
  int value;
  const char* text;
};

// Fills a text that was formatted before: "%%" is a percent sign; each
// conversion takes the next argument, an integer conversion an integer and
// "s" a text; any other conversion, or one whose argument does not match,
// writes nothing.
std::string fill(const std::string& f, const std::vector<FillArg>& args, size_t limit) {
  std::string out;
  size_t next = 0;
  for (size_t i = 0; i < f.size(); ++i) {
    if (f[i] != '%') {
      out += f[i];
      continue;
    }
    if (i + 1 < f.size() && f[i + 1] == '%') {
      out += '%';
      ++i;
      continue;
    }
    // The conversion is rebuilt from its flags and at most three digits each of width and
    // precision. Length modifiers are skipped, because the argument passed on is a plain int or a
    // text.
    std::string conversion = "%";
    size_t j = i + 1;
    while (j < f.size() && std::strchr("-+ #0", f[j])) conversion += f[j++];
    for (int k = 0; j < f.size() && std::isdigit(static_cast<unsigned char>(f[j])) && k < 3; ++k) conversion += f[j++];
    if (j < f.size() && f[j] == '.') {
      conversion += f[j++];
      for (int k = 0; j < f.size() && std::isdigit(static_cast<unsigned char>(f[j])) && k < 3; ++k)
        conversion += f[j++];
    }
    while (j < f.size() && std::strchr("hlLqjzt", f[j])) ++j;
    if (j >= f.size()) break;
    const char c = f[j];
    const FillArg* a = next < args.size() ? &args[next] : nullptr;
    // The argument is used up even when it does not match, so the later conversions keep their
    // places in the argument list.
    ++next;
    char buf[2048];
    buf[0] = '\0';
    if (a && a->is_int && c != '\0' && std::strchr("diouxXc", c)) {
      conversion += c;
      std::snprintf(buf, sizeof buf, conversion.c_str(), a->value);
    } else if (a && !a->is_int && c == 's') {
      conversion += c;
      std::snprintf(buf, sizeof buf, conversion.c_str(), a->text ? a->text : "");
    }
    out += buf;
    i = j;
  }
  return cut(out, limit);
}

// Key list ------------------------------------------------------------------

struct KeyEntry {
  // The key is kept as it was before the last filling and serves to detect duplicates; the line is
  // the finished text that OliKeyListWriteFlow prints.
  std::string key, explanation, line;
  // Key and explanation with their placeholders filled, as the line shows
  // them: the two columns of OliKeyListWriteColumns.
  std::string shown_key, shown_explanation;
};

std::array<KeyEntry, OLI_KEY_LIST_SIZE> key_entries;
// Entries from this index on are unused, whatever text they still hold; clearing, rewinding and
// dropping just change the count.
int key_count = 0;
// Count saved by OliKeyListMark, to which OliKeyListRewind returns, discarding the entries added
// in between.
int key_mark = 0;

// The reset after each part ends the escapes opened in it, so a subscript left open in the key
// does not run on into the explanation.
std::string key_template(const char* key, const char* explanation) {
  return cut_format(std::string(key ? key : "") + OLI_ESC_RESET " - " + (explanation ? explanation : "") +
                    OLI_ESC_RESET);
}

// The filled key and explanation of an entry: its line is the filled key,
// the reset escape, " - ", the filled explanation and the reset escape, and
// filled_key is the key filled alone (its conversions come first in the
// line's template, so it takes the same arguments). A line cut before the
// explanation's end shows what is left of it.
void split_line(KeyEntry& e, const std::string& filled_key) {
  const std::string head = filled_key + OLI_ESC_RESET " - ";
  // The line does not start with the whole head when a long key was cut inside it; the unfilled
  // texts are then shown instead.
  if (e.line.compare(0, head.size(), head) != 0) {
    e.shown_key = e.key;
    e.shown_explanation = e.explanation;
    return;
  }
  e.shown_key = cut(filled_key, OLI_KEY_SIZE);
  e.shown_explanation = e.line.substr(head.size());
  // The closing reset is taken off only if it is still there, as a cut line may have lost it. With
  // key "M", the line "M", reset, " - Moment", reset leaves "Moment".
  const std::string reset = OLI_ESC_RESET;
  if (e.shown_explanation.size() >= reset.size() &&
      e.shown_explanation.compare(e.shown_explanation.size() - reset.size(), reset.size(), reset) == 0)
    e.shown_explanation.resize(e.shown_explanation.size() - reset.size());
}

// Stores an entry whose line is made; the line's length, 0 when refused.
int store_key(const std::string& key, const char* explanation, const std::string& line, const std::string& filled_key) {
  // Cut before the comparison, so keys that agree in the part kept count as the same. A duplicate
  // is refused silently, a full list with a console message.
  const std::string k = cut(key, OLI_KEY_SIZE);
  for (int i = 0; i < key_count; ++i)
    if (key_entries[i].key == k) return 0;
  if (key_count >= OLI_KEY_LIST_SIZE) {
    Console_Printf("Fehler in 'zoliwrt': Legende voll, '%s' nicht aufgenommen!\n", k.c_str());
    return 0;
  }
  KeyEntry& e = key_entries[key_count++];
  e.key = k;
  e.explanation = cut(explanation ? explanation : "", OLI_KEY_EXPLANATION_SIZE);
  e.line = cut(line, OLI_KEY_LINE_SIZE);
  // Needs the cut key, explanation and line already stored in the entry, since it works on these.
  split_line(e, filled_key);
  return static_cast<int>(e.line.size());
}

// An entry whose key and explanation are filled a second time.
int add_filled(const std::string& key, const std::string& explanation, const std::vector<FillArg>& args) {
  const std::string line = fill(key_template(key.c_str(), explanation.c_str()), args, OLI_KEY_LINE_SIZE);
  // The key is filled alone with the same arguments so that split_line can find where it ends in
  // the line.
  return store_key(key, explanation.c_str(), line, fill(key, args, OLI_KEY_LINE_SIZE));
}

// The clamp keeps the value within int before the cast. 2.5 gives 3 and -2.5 gives -3.
int round_half_away(double v) {
  v = std::clamp(v, -1e6, 1e6);
  return static_cast<int>(v < 0 ? std::ceil(v - 0.5) : std::floor(v + 0.5));
}

// Literature list ------------------------------------------------------------

std::array<std::string, OLI_LITERATURE_SIZE> sources;
int source_count = 0;

// Note lists -----------------------------------------------------------------

struct NoteLine {
  std::string text;
  bool blank = false;
};

// One list of notes. Kind 1 is plain lines, 2 and 3 are cells in that many columns; texts counts
// cells, not rows, and width is in characters.
struct NoteList {
  int open = 0;
  int kind = 1;
  int blanks = 0;
  int texts = 0;
  std::vector<NoteLine> lines;
  int width = 0;
};

std::array<NoteList, OLI_NOTE_LISTS> notes;
// Set by the first opening of any list and not reset; until then framed draws nothing.
bool notes_created = false;
// Shared by all note lists and measured in characters: opening another list with columns replaces
// the positions that an earlier one would be written with.
double column_positions[3] = {0.0, 50.0, -1.0};

NoteList* note_list(int list) { return list >= 0 && list < OLI_NOTE_LISTS ? &notes[list] : nullptr; }

// An empty format is blank too. The format is judged, not the finished text, so "%s" with an empty
// argument is a text line.
bool blank_format(const char* format) {
  for (int i = 0; i < kBlankJudged && format[i]; ++i)
    if (format[i] != ' ') return false;
  return true;
}

bool all_blank(const char* text) {
  for (; *text; ++text)
    if (*text != ' ') return false;
  return true;
}

// The whole part of length + position, kept within an int.
int width_with_position(int length, double position) {
  // Length 12 at position 50.7 gives 62. The negated comparison also catches NaN, which must not
  // reach the cast.
  const double v = std::floor(length + position);
  if (!(v > INT_MIN)) return INT_MIN;
  return v < INT_MAX ? static_cast<int>(v) : INT_MAX;
}

// The kind is left alone: the column openers set it before calling this, and write_note_list puts
// it back to 1 after writing columns.
void open_note_list(NoteList& l) {
  notes_created = true;
  l.open = 1;
  l.blanks = 0;
  l.texts = 0;
  l.lines.clear();
  l.width = 0;
}

// The key and note lists measure their columns in characters (printed
// lengths as MT_String_Length counts them, and the column positions of the
// note lists); a tab stop of the paragraph layer is a length in cm. A
// position becomes a tab stop at the width of a character of the column font.
double column_cm(double characters, int font) { return characters * OliCharacterWidth(font); }

// A line of a table body: line ends inside it would end the body line early.
std::string body_line(const char* text) {
  std::string s = text;
  for (char& c : s)
    if (c == '\n' || c == '\r') c = ' ';
  return s;
}

void write_kind_one(const NoteList& l, int style, FILE* stream, bool forced) {
  const bool block = style <= 3;
  if (block) Print_To_File(stream, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
  for (size_t j = 0; j < l.lines.size(); ++j) {
    const char* text = l.lines[j].text.c_str();
    // A leading "+" marks a continuation of the line before; the sign itself is not printed, and
    // the styles 1 to 3 indent the text instead of marking it.
    const bool continuation = text[0] == '+';
    const char* body = continuation ? text + 1 : text;
    if (l.lines[j].blank || (continuation && all_blank(body))) {
      Print_To_File(stream, " \n");
      continue;
    }
    if (style == 4) {
      if (continuation) continue;
      if (forced)
        OliTableLineForced(stream, "%s", body);
      else
        OliTableLine(stream, "%s", body);
      continue;
    }
    const std::string b = body_line(body);
    switch (style) {
      case 1:
        Print_To_File(stream, continuation ? "   %s\n" : " " OLI_ESC_SUP "o" OLI_ESC_RESET " %s\n", b.c_str());
        break;
      // The number is the index in the list, starting at 0, so blank and continuation lines use up
      // numbers as well.
      case 2:
        if (continuation)
          Print_To_File(stream, "    %s\n", b.c_str());
        else
          Print_To_File(stream, " %2d %s\n", static_cast<int>(j), b.c_str());
        break;
      case 3:
        Print_To_File(stream, continuation ? "     %s !\n" : " >>> %s !\n", b.c_str());
        break;
      default:
        Print_To_File(stream, " %s\n", b.c_str());
        break;
    }
  }
  if (block) Print_To_File(stream, "#END_OF_TEXT\n");
}

void write_note_list(int list, int style, FILE* stream, bool forced) {
  NoteList* l = note_list(list);
  if (!l || !l->open) return;
  if (stream) {
    // Column lists ignore the style. Each text is the next cell, while a blank line adds space
    // without moving on to another column.
    if (l->kind == 2 || l->kind == 3) {
      const int font = OliGetColumnFont();
      if (l->kind == 2)
        OliColumnsBegin2(column_cm(column_positions[0], font), column_cm(column_positions[1], font));
      else
        OliColumnsBegin3(column_cm(column_positions[0], font), column_cm(column_positions[1], font),
                         column_cm(column_positions[2], font));
      for (const NoteLine& line : l->lines) {
        if (line.blank)
          OliParaAddSpace(0.19);
        else
          OliColumnText(stream, "%s", line.text.c_str());
      }
      OliColumnsEnd(stream);
      l->kind = 1;
    } else {
      write_kind_one(*l, style, stream, forced);
    }
  }
  // Closed even without a stream, so a null stream discards the list; a second write does nothing
  // until it is opened again.
  l->open = 0;
}

void framed(FILE* stream, int list, double width, bool small) {
  NoteList* l = note_list(list);
  if (!l || !notes_created) return;
  // Line height in cm. Two or three cells share a line in the column kinds, hence the division
  // below. A plain list of 3 texts and 1 blank in normal size gives (3 + 0.8) * 0.38 + 0.38 =
  // 1.824.
  const double L = small ? 0.286 : 0.38;
  const double t = l->texts, b = l->blanks;
  double H;
  if (l->kind == 2)
    H = (t * 0.5 + 0.8) * L + b * 0.19;
  else if (l->kind == 3)
    H = (t / 3.0 + 0.8) * L + b * 0.19;
  else
    H = (t + 0.8) * L + b * 0.38;
  // A negative width asks for 0.18 cm per character of the widest line: 50 characters give 9 cm.
  const double W = width < 0.0 ? l->width * 0.18 : width;

  OLI_reserveSpaceCM(stream, static_cast<float>(H + 0.5));
  const int index = OliPositionTake(stream);
  OliPlotBeginUniform(stream, 0.0, 0.0, W, H, 1.0, 0.0, nullptr);
  OliPlotRectangleOutline(0.0, 0.0, W, H);
  Print_To_File(OliPlotFile, " -1\n");
  if (index >= 0) OliPositionRelease(stream, index);

  // Margins are read before the indent so that they can be put back after the text; otherwise
  // everything following would stay indented by 0.3 cm.
  const float left = OliGetLeftMargin(), right = OliGetRightMargin();
  OLI_setYPositionCM(stream, 1, 0.19f);
  OLI_setMarginsCM(stream, 1, left + 0.3f, right);
  write_note_list(list, small ? 4 : 0, stream, small);
  OLI_setMarginsCM(stream, 1, left, right);
}

}  // namespace

extern "C" {

void OliKeyListClear(void) { key_count = 0; }

int OliKeyListAdd(const char* key, const char* explanation, ...) {
  va_list args, key_args;
  va_start(args, explanation);
  // The first formatting consumes args, so the key needs its own copy, starting again at the first
  // argument. The key itself is stored unfilled: "A%d" added with 1 and then with 2 is a
  // duplicate.
  va_copy(key_args, args);
  const std::string line = vformat(key_template(key, explanation), OLI_KEY_LINE_SIZE, args);
  const std::string filled_key = vformat(cut_format(key ? key : ""), OLI_KEY_LINE_SIZE, key_args);
  va_end(key_args);
  va_end(args);
  return store_key(key ? key : "", explanation, line, filled_key);
}

int OliKeyListAddNumbered(const char* key_format, const char* explanation, int number) {
  const std::vector<FillArg> n = {{true, number, nullptr}};
  // Filling the key first makes entries with different numbers distinct. "M%d" and "Moment %d"
  // with 3 give key "M3" and a line reading "M3 - Moment 3", as the number is offered again to the
  // explanation.
  const std::string key = fill(key_format ? key_format : "", n, kFormatLimit);
  return add_filled(key, explanation ? explanation : "", n);
}

int OliKeyListAddSource(const char* key, const char* explanation_format, const char* source) {
  const int number = OliLiteratureNumber(source);
  // The first filling puts in the number and turns "%%s" into "%s", which the second replaces by
  // the source: "nach %%s [%d]" with number 2 becomes "nach %s [2]". As the source comes last,
  // percent signs in it are not read as conversions.
  const std::string explanation =
      fill(explanation_format ? explanation_format : "", {{true, number, nullptr}}, kFormatLimit);
  return add_filled(key ? key : "", explanation, {{false, 0, source}});
}

int OliKeyListAddNumberedSource(const char* key_format, const char* explanation_format, int number,
                                const char* source) {
  const std::string key = fill(key_format ? key_format : "", {{true, number, nullptr}}, kFormatLimit);
  const int source_number = OliLiteratureNumber(source);
  const std::string explanation =
      fill(explanation_format ? explanation_format : "", {{true, source_number, nullptr}}, kFormatLimit);
  // The second filling offers the number before the source, so a "%s" receives the source only
  // after an earlier conversion in key or explanation has taken the number.
  return add_filled(key, explanation, {{true, number, nullptr}, {false, 0, source}});
}

int OliKeyListCount(void) { return key_count; }
void OliKeyListMark(void) { key_mark = key_count; }
void OliKeyListRewind(void) { key_count = key_mark; }
// Of 5 entries, dropping 2 leaves 3 and dropping 9 leaves none.
void OliKeyListDrop(int n) { key_count = n > key_count ? 0 : std::max(0, key_count - n); }

void OliKeyListWriteFlow(FILE* stream) {
  if (key_count <= 0) return;
  const double text_width = OliGetTextWidth();
  // The full text width counts as 160 characters, less the share of the left margin: width 16 and
  // margin 2 give 140.
  const int limit = text_width > 0.0 ? round_half_away((text_width - OliGetLeftMargin()) * 160.0 / text_width) : 160;
  std::vector<std::string> lines;
  std::string current;
  int counted = 0;
  for (int i = 0; i < key_count; ++i) {
    const std::string& line = key_entries[i].line;
    const int length = static_cast<int>(line.size()) + 4;
    // An entry longer than the limit still gets a line of its own, because an empty line is never
    // flushed. Lengths are bytes, escapes included.
    if (!current.empty() && counted + length > limit) {
      lines.push_back(current.substr(0, current.size() - 3));
      current.clear();
      counted = 0;
    }
    current += line + "     ";
    counted += length;
  }
  // Removes three of the five separating blanks; the text cannot be empty here, as at least one
  // entry was appended.
  lines.push_back(current.substr(0, current.size() - 3));
  OLI_setYPositionCM(stream, 1, 0.1f);
  for (const std::string& line : lines) OliTableLine(stream, "%s", line.c_str());
  OLI_setYPositionCM(stream, 1, 0.4f);
}

void OliKeyListWriteColumns(FILE* stream) {
  if (key_count <= 0) return;
  OLI_setYPositionCM(stream, 1, 0.1f);
  int tab = 0;
  for (int i = 0; i < key_count; ++i) tab = std::max(tab, MT_String_Length(key_entries[i].shown_key.c_str()));
  OliSetColumnFont(3);
  // The second column starts one character after the widest printed key. Font 3 stays set as the
  // column font afterwards.
  OliColumnsBegin2(0.0, column_cm(tab + 1, 3));
  for (int i = 0; i < key_count; ++i) {
    OliColumnText(stream, "%s", key_entries[i].shown_key.c_str());
    OliColumnText(stream, "%s", key_entries[i].shown_explanation.c_str());
  }
  OliColumnsEnd(stream);
}

void OliLiteratureClear(void) { source_count = 0; }

int OliLiteratureNumber(const char* source) {
  // Cut before the search, so a long source finds its stored form again. Null counts as an empty
  // source, and 0 means the list is full.
  const std::string s = cut(source ? source : "", OLI_SOURCE_SIZE);
  for (int i = 0; i < source_count; ++i)
    if (sources[i] == s) return i + 1;
  if (source_count >= OLI_LITERATURE_SIZE) {
    Console_Printf("Fehler in 'zoliwrt': Literaturliste voll, Quelle nicht aufgenommen!\n");
    return 0;
  }
  sources[source_count++] = s;
  return source_count;
}

void OliLiteratureWrite(FILE* stream) {
  const int n = source_count;
  if (n <= 0) return;
  OLI_reserveSpaceCM(stream, static_cast<float>((n + 3) * 0.286));
  Print_To_File(stream, "#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n");
  Print_To_File(stream, "0 0 -1 -1\n");
  Print_To_File(stream, "#END_OF_TEXT\n");
  OLI_setYPositionCM(stream, 1, -0.8f);
  OLI_setConvertionFlags(stream, 1);
  Print_To_File(stream, "#SHOWTABLE\n 0 0 %d\n", n);
  for (int i = 0; i < n; ++i) {
    // A copy is blanked, because changing the stored source would stop OliLiteratureNumber from
    // recognising it later.
    std::string s = sources[i];
    OliBlankBreakingBytes(s.data());
    Print_To_File(stream, "  [%d] %s\n", i + 1, s.c_str());
  }
  Print_To_File(stream, "0 0 -1 -1\n");
  Print_To_File(stream, "#END_OF_TEXT\n");
  OLI_setConvertionFlags(stream, 0);
}

void OliNoteListOpen(int list) {
  if (NoteList* l = note_list(list)) open_note_list(*l);
}

void OliNoteListOpenTwoColumns(int list, double first, double second) {
  NoteList* l = note_list(list);
  if (!l) return;
  column_positions[0] = first;
  column_positions[1] = second;
  l->kind = 2;
  open_note_list(*l);
}

void OliNoteListOpenThreeColumns(int list, double first, double second, double third) {
  NoteList* l = note_list(list);
  if (!l) return;
  column_positions[0] = first;
  column_positions[1] = second;
  column_positions[2] = third;
  l->kind = 3;
  open_note_list(*l);
}

int OliNoteListIsOpen(int list) {
  const NoteList* l = note_list(list);
  return l && l->open ? 1 : 0;
}

void OliNoteListAdd(int list, const char* format, ...) {
  NoteList* l = note_list(list);
  // Lines for a closed or full list are dropped without a message.
  if (!l || !l->open || static_cast<int>(l->lines.size()) >= OLI_NOTE_LINES) return;
  const std::string f = cut_format(format ? format : "");
  NoteLine line;
  va_list args;
  va_start(args, format);
  line.text = vformat(f, OLI_NOTE_LINE_SIZE, args);
  va_end(args);
  line.blank = blank_format(f.c_str());
  if (line.blank) {
    ++l->blanks;
  } else {
    ++l->texts;
    const int length = MT_String_Length(line.text.c_str());
    if (l->kind == 2) {
      // Only the last cell of a row can set the width: a second cell of 12 characters at position
      // 50 gives 62.
      if (l->texts % 2 == 0) l->width = std::max(l->width, width_with_position(length, column_positions[1]));
    } else if (l->kind == 3) {
      if (l->texts % 3 == 0) l->width = std::max(l->width, width_with_position(length, column_positions[2]));
    } else {
      l->width = std::max(l->width, length);
    }
  }
  l->lines.push_back(std::move(line));
}

const char* OliNoteListLine(int list, int line) {
  const NoteList* l = note_list(list);
  if (!l || !l->open || line < 0 || line >= static_cast<int>(l->lines.size())) return "?????";
  // Points into the stored line; adding a line or opening the list again can invalidate it.
  return l->lines[static_cast<size_t>(line)].text.c_str();
}

int OliNoteListCount(int list) {
  const NoteList* l = note_list(list);
  // Still valid after writing, until the list is opened again.
  return l ? l->blanks + l->texts : 0;
}

void OliNoteListWrite(int list, int style, FILE* stream) { write_note_list(list, style, stream, false); }

void OliNoteListFramed(FILE* stream, int list, double width) { framed(stream, list, width, false); }

void OliNoteListFramedSmall(FILE* stream, int list, double width) { framed(stream, list, width, true); }

void OliWriteMessageNote(FILE* stream, const char* const* lines, int count) {
  // List 4 is taken over, and whatever it held is lost. Null lines become empty text lines, which
  // still count towards the frame's height.
  OliNoteListOpen(4);
  for (int i = 0; lines && i < count; ++i) OliNoteListAdd(4, "%s", lines[i] ? lines[i] : "");
  OliNoteListFramed(stream, 4, -1.0);
}

}  // extern "C"
