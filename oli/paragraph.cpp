/*
 * Writes running text to a print list as #SHOWPARA sections, either from one process-wide state or
 * from records the caller passes in. Setters such as OliParaSetFont only fill the pending format;
 * OliParaText compares it with the written one and, where they differ, ends the current paragraph
 * and starts the next before it writes the text. OliParaEnd closes the section and resets the
 * pending format. Both ways share format_body, and output goes through put_text. The output
 * functions return 0 for success, but the writer callbacks and the tab-block functions return 1
 * for success and 0 for failure.
 */
#include "paragraph.h"

#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>

#include "reduvorore.h"

// Written unchanged, this format gives just two lines, 0x0 and 4, since no optional bit gets set.
extern "C" const OLI_PARA_FORMAT OliParaDefaultFormat = {
    0, nullptr, nullptr, 4, 0.0, 0.0, 2, 2, 0.0, 0.0, 2, 2, 1.0, 0, 0, nullptr, nullptr,
};

namespace {

constexpr int kMaxTabStops = 100;
// A text of 255 characters with the literal escapes of its names (four bytes
// a character) and the superscripts of the running text fits.
constexpr int kTextBufferSize = 4096;

// pending collects what the setters ask for, written holds what the last paragraph in the stream
// got. The tab stops live outside the format record, so a change to them shows only in
// change_counter running ahead of written_counter.
struct ParaState {
  int state = 0;  // 0 not initialised, 1 idle, 2 section open at line start, 3 line open
  OLI_PARA_FORMAT pending = OliParaDefaultFormat;
  OLI_PARA_FORMAT written = OliParaDefaultFormat;
  int tab_count = 0;  // 0 none, 1..100 stops, -1 one regular interval
  double tab_positions[kMaxTabStops] = {};
  int tab_code_flags[kMaxTabStops] = {};
  unsigned change_counter = 0;
  unsigned written_counter = 0;
};

ParaState& para() {
  static ParaState s;
  return s;
}

// Writes one piece of text through the host's stream-function table. The
// table holds the program's own runtime functions; before the host has it,
// the runtime writes directly.
int put_text(FILE* stream, const std::string& text) {
  if (!stream) return -1;
  const YRD_STDIO_FCT_TABLE* table = YRD_STDIO_FCT;
  int n;
  // The text is passed as an argument of %s, so a percent sign in it is not taken as a conversion.
  if (table && table->fprintf)
    n = table->fprintf(stream, "%s", text.c_str());
  else
    n = std::fputs(text.c_str(), stream) < 0 ? -1 : 0;
  return n < 0 ? -1 : 0;
}

// Cuts a line after 255 characters without an error. That is enough for the few numbers written
// here; running text goes directly to put_text.
__attribute__((format(printf, 2, 3))) int put_line(FILE* stream, const char* format, ...) {
  char buf[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buf, sizeof buf, format, args);
  va_end(args);
  return put_text(stream, buf);
}

// A length or factor that is not a number counts as its neutral value.
bool nonzero(double v) { return !std::isnan(v) && v != 0.0; }

// Drops the caller's value of each bit that announces an optional line and derives it from the
// fields, so the flag word always matches the lines that format_body writes. Other bits, such as
// 0x8 and 0x80, pass through.
unsigned computed_flags(const OLI_PARA_FORMAT& f) {
  unsigned flags = f.flags & ~(0x1u | 0x2u | 0x10u | 0x20u | 0x40u | 0x200u | 0x400u | 0x800u);
  if (f.first_writer) flags |= 0x1;
  if (f.second_writer) flags |= 0x2;
  if (nonzero(f.space_before)) flags |= 0x10;
  if (nonzero(f.pair_first) || nonzero(f.pair_second)) flags |= 0x20;
  if (f.tab_writer) flags |= 0x40;
  if (f.int_first != 0 || f.int_second != 0) flags |= 0x200;
  if (!std::isnan(f.factor) && f.factor != 1.0) flags |= 0x400;
  if (nonzero(f.length)) flags |= 0x800;
  return flags;
}

// Equality of two formats as their bytes show it (doubles compared by their bits).
bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Comparing bits makes a NaN equal to itself, so a NaN in the pending format does not start a new
// paragraph at each call. In turn 0.0 and -0.0 count as different.
bool same_format(const OLI_PARA_FORMAT& a, const OLI_PARA_FORMAT& b) {
  return a.flags == b.flags && a.first_writer == b.first_writer && a.second_writer == b.second_writer &&
         a.font == b.font && same_bits(a.space_before, b.space_before) && same_bits(a.length, b.length) &&
         a.space_code_flags == b.space_code_flags && a.length_code_flags == b.length_code_flags &&
         same_bits(a.pair_first, b.pair_first) && same_bits(a.pair_second, b.pair_second) &&
         a.pair_first_code_flags == b.pair_first_code_flags && a.pair_second_code_flags == b.pair_second_code_flags &&
         same_bits(a.factor, b.factor) && a.int_first == b.int_first && a.int_second == b.int_second &&
         a.tab_writer == b.tab_writer && a.user_data == b.user_data;
}

// The order of the lines is fixed and is not the order of the bits: the factor (0x400) and the
// length (0x800) come before the integer pair (0x200). With font 7 and factor 1.5 the lines are
// 0x400, 7 and 1.5.
int format_body(FILE* stream, const OLI_PARA_FORMAT& f) {
  const unsigned flags = computed_flags(f);
  if (put_line(stream, "0x%x\n", flags)) return -1;
  if ((flags & 0x1) && !f.first_writer(stream, f.user_data)) return -1;
  if ((flags & 0x2) && !f.second_writer(stream, f.user_data)) return -1;
  if (put_line(stream, "%d\n", f.font)) return -1;
  if ((flags & 0x10) && put_line(stream, "%d %.6g\n", OliParaLengthCode(f.space_code_flags), f.space_before)) return -1;
  if ((flags & 0x20) && put_line(stream, "%d %.6g %d %.6g\n", OliParaLengthCode(f.pair_first_code_flags), f.pair_first,
                                 OliParaLengthCode(f.pair_second_code_flags), f.pair_second))
    return -1;
  if ((flags & 0x40) && !f.tab_writer(stream, f.user_data)) return -1;
  if ((flags & 0x400) && put_line(stream, "%.6g\n", f.factor)) return -1;
  if ((flags & 0x800) && put_line(stream, "%d %.6g\n", OliParaLengthCode(f.length_code_flags), f.length)) return -1;
  if ((flags & 0x200) && put_line(stream, "%d %d\n", f.int_first, f.int_second)) return -1;
  return 0;
}

void initialise() {
  ParaState& s = para();
  s.pending = OliParaDefaultFormat;
  s.written = OliParaDefaultFormat;
  s.tab_count = 0;
  s.change_counter = 0;
  s.written_counter = 0;
  s.state = 1;
}

void ensure_initialised() {
  if (para().state == 0) initialise();
}

// End word of the paragraph that ends, with the space before the next one.
int end_word(FILE* stream, unsigned base, double space) {
  const ParaState& s = para();
  unsigned word = base;
  // Bit 0x100 needs 0x80 in both the ending and the coming paragraph, so this must run before
  // pending is copied to written.
  if ((s.pending.flags & 0x80) && (s.written.flags & 0x80)) word |= 0x100;
  if (s.written.flags & 0x2000) word |= 0x2000;
  if (nonzero(space)) word |= 0x1000;
  if (put_line(stream, "0x%x\n", word)) return -1;
  // The space always goes out with length code 2 here; space_code_flags counts only where
  // format_body writes the space.
  if ((word & 0x1000) && put_line(stream, "%d %.6g\n", 2, space)) return -1;
  return 0;
}

// Bits 0x4 and 0x1000 in the caller's flags are ignored: the first comes from the argument, the
// second from the space. Flags 0x1004 with space 0 and a zero argument give 0x0.
int explicit_end_word(FILE* stream, const OLI_PARA_END* end, unsigned with) {
  if (!end) return put_line(stream, "0x%x\n", with);
  unsigned word = (end->flags & ~0x4u) | with;
  if (nonzero(end->space)) {
    word |= 0x1000;
    if (put_line(stream, "0x%x\n", word)) return -1;
    return put_line(stream, "%d %.6g\n", OliParaLengthCode(end->code_flags), end->space);
  }
  word &= ~0x1000u;
  return put_line(stream, "0x%x\n", word);
}

// The counter must go up because new positions leave the format record itself unchanged once the
// writer is installed.
void install_tab_writer() {
  para().pending.tab_writer = OliParaTabStops;
  ++para().change_counter;
}

}  // namespace

extern "C" {

// Bit 0x2 wins when both are set, so 3 gives 2.
int OliParaLengthCode(int code_flags) {
  if (code_flags & 0x2) return 2;
  if (code_flags & 0x1) return 1;
  return 4;
}

// Raising the counter makes the next OliParaText start a new paragraph in an open section, even if
// the format ends up the same as before.
void OliParaBegin(void) {
  ensure_initialised();
  para().pending = OliParaDefaultFormat;
  para().tab_count = 0;
  ++para().change_counter;
}

void OliParaSetFont(int font) {
  ensure_initialised();
  para().pending.font = font;
}

int OliParaGetFont(void) {
  ensure_initialised();
  return para().pending.font;
}

// Adds up over calls until the next paragraph uses it: 0.5 and then 0.25 give 0.75. A space other
// than 0 is itself a difference that starts a new paragraph.
void OliParaAddSpace(double cm) {
  ensure_initialised();
  para().pending.space_before += cm;
}

void OliParaSetLength(double cm) {
  ensure_initialised();
  para().pending.length = cm;
}

double OliParaGetLength(void) {
  ensure_initialised();
  return para().pending.length;
}

void OliParaSetPairFirst(double cm) {
  ensure_initialised();
  para().pending.pair_first = cm;
}

double OliParaGetPairFirst(void) {
  ensure_initialised();
  return para().pending.pair_first;
}

void OliParaSetPairSecond(double cm) {
  ensure_initialised();
  para().pending.pair_second = cm;
}

double OliParaGetPairSecond(void) {
  ensure_initialised();
  return para().pending.pair_second;
}

void OliParaSetFactor(double factor) {
  ensure_initialised();
  para().pending.factor = factor;
}

double OliParaGetFactor(void) {
  ensure_initialised();
  return para().pending.factor;
}

// Replaces only bits 0x8, 0x80 and 0x100, so passing 0 clears them; other bits in the argument are
// ignored. Returns the whole pending flag word.
unsigned OliParaSetOptionBits(unsigned flags) {
  ensure_initialised();
  const unsigned mask = 0x8 | 0x80 | 0x100;
  para().pending.flags = (para().pending.flags & ~mask) | (flags & mask);
  return para().pending.flags;
}

// Goes into the written format because end_word reads the bit there, for the paragraph now open.
// As pending never has this bit, the next OliParaText sees a difference and starts a new
// paragraph, which also clears it.
void OliParaSetFlag2000(void) {
  ensure_initialised();
  para().written.flags |= 0x2000;
}

// Copies the values, so the caller's arrays may go away afterwards. Stops beyond the hundredth are
// dropped.
void OliParaSetTabStops(int code_flags, const int* code_flags_each, const double* positions, int count) {
  if (count < 1 || !positions) {
    OliParaClearTabStops();
    return;
  }
  ParaState& s = para();
  if (count > kMaxTabStops) count = kMaxTabStops;
  s.tab_count = count;
  for (int i = 0; i < count; ++i) {
    s.tab_positions[i] = positions[i];
    s.tab_code_flags[i] = code_flags_each ? code_flags_each[i] : code_flags;
  }
  install_tab_writer();
}

void OliParaSetTabInterval(int code_flags, double interval) {
  // The negated test also catches NaN.
  if (!(interval > 0.0)) {
    OliParaClearTabStops();
    return;
  }
  ParaState& s = para();
  s.tab_count = -1;
  s.tab_positions[0] = interval;
  s.tab_code_flags[0] = code_flags;
  install_tab_writer();
}

// Keeps the tab writer installed with a count of 0, so the next paragraph writes an explicit empty
// list, 0x0 0, rather than no tab block.
void OliParaClearTabStops(void) {
  ParaState& s = para();
  if (s.tab_count == 0) return;
  s.tab_count = 0;
  install_tab_writer();
}

int OliParaText(FILE* stream, const char* format, ...) {
  if (!stream || !format) return -1;
  char text[kTextBufferSize];
  va_list args;
  va_start(args, format);
  const int length = std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  // A text that does not fit is refused as a whole, before any output or change of state.
  if (length < 0 || length >= kTextBufferSize) return -1;

  ParaState& s = para();
  if (s.state == 0) initialise();
  // The first paragraph carries its space in its own format body (bit 0x10). Later ones have it in
  // the end word of the paragraph before.
  if (s.state == 1) {
    if (OliParaFormatWrite(stream, &s.pending, 1) || OliWriteEndMark(stream)) return -1;
    s.state = 2;
    s.change_counter = 0;
    s.written_counter = 0;
    // The space is used up; left in place it would make the next call see a difference and start
    // another paragraph.
    s.pending.space_before = 0.0;
    s.written = s.pending;
  } else if (!same_format(s.pending, s.written) || s.written_counter != s.change_counter) {
    // An unfinished line must be closed first, so that #END_OF_TEXT starts a line of its own.
    if (s.state == 3) {
      if (put_text(stream, "\n")) return -1;
      s.state = 2;
    }
    const double space = s.pending.space_before;
    // Cleared before format_body runs, or the space would appear both in the end word and in the
    // new format.
    s.pending.space_before = 0.0;
    if (OliParaWriteEndOfText(stream) || end_word(stream, 0x4, space)) return -1;
    if (format_body(stream, s.pending) || OliWriteEndMark(stream)) return -1;
    s.written = s.pending;
    s.written_counter = s.change_counter;
  }

  // The text line by line; a line that starts an output line gets one blank.
  const char* p = text;
  const char* end = text + length;
  // In state 2 the text "a\nb" gives " a", a line feed and " b", and leaves the line open, so the
  // next call continues right after the b.
  while (p < end) {
    const char* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
    const char* stop = lf ? lf : end;
    if (stop > p || lf) {
      std::string line;
      if (s.state == 2) line = " ";
      line.append(p, stop);
      if (!line.empty() && put_text(stream, line)) return -1;
      s.state = 3;
    }
    if (!lf) break;
    if (put_text(stream, "\n")) return -1;
    s.state = 2;
    p = lf + 1;
  }
  return 0;
}

// Fails when no section is open or the stream is null, yet resets the pending format and returns
// to state 1 in every case, so the next text opens a new section.
int OliParaEnd(FILE* stream) {
  ParaState& s = para();
  int result = 0;
  if (s.state == 0) {
    initialise();
    s.change_counter = 1;
    result = -1;
  } else if (s.state == 1 || !stream) {
    result = -1;
  } else {
    if (s.state == 3 && put_text(stream, "\n")) result = -1;
    if (result == 0 &&
        (OliParaWriteEndOfText(stream) || end_word(stream, 0, s.pending.space_before) || OliWriteEndMark(stream)))
      result = -1;
  }
  s.pending = OliParaDefaultFormat;
  s.tab_count = 0;
  ++s.change_counter;
  s.state = 1;
  return result;
}

// A null format stands for the default one.
int OliParaFormatWrite(FILE* stream, const OLI_PARA_FORMAT* format, int header) {
  if (!stream) return -1;
  if (header && (put_text(stream, "\n") || put_text(stream, "#SHOWPARA\n"))) return -1;
  if (format) return format_body(stream, *format);
  OLI_PARA_FORMAT plain = OliParaDefaultFormat;
  plain.flags = 0;
  return format_body(stream, plain);
}

int OliParaWriteShowPara(FILE* stream, const OLI_PARA_FORMAT* format) { return OliParaFormatWrite(stream, format, 1); }

// Writes only the end word and the next format. The caller puts OliParaWriteEndOfText before it
// and OliWriteEndMark after it, as OliParaText does.
int OliParaWriteTransition(FILE* stream, const OLI_PARA_END* end, const OLI_PARA_FORMAT* format) {
  if (!stream) return -1;
  if (explicit_end_word(stream, end, 0x4)) return -1;
  return OliParaFormatWrite(stream, format, 0);
}

int OliParaWriteClosing(FILE* stream, const OLI_PARA_END* end) {
  if (!stream) return -1;
  if (explicit_end_word(stream, end, 0)) return -1;
  return OliWriteEndMark(stream);
}

int OliWriteEndMark(FILE* stream) {
  if (!stream) return -1;
  return put_text(stream, "-1\n");
}

int OliParaWriteEndOfText(FILE* stream) {
  if (!stream) return -1;
  return put_text(stream, "#END_OF_TEXT\n");
}

// A negative count is written as an empty list; null positions are accepted only when there is
// nothing to list.
int OliParaWriteTabList(FILE* stream, int code_flags, const int* code_flags_each, const double* positions, int count) {
  if (count > 0 && !positions) return 0;
  if (put_line(stream, "0x%x %d\n", 0, count < 0 ? 0 : count)) return 0;
  for (int i = 0; i < count; ++i) {
    const int code = OliParaLengthCode(code_flags_each ? code_flags_each[i] : code_flags);
    if (put_line(stream, "%d %.6g\n", code, positions[i])) return 0;
  }
  return 1;
}

int OliParaWriteTabInterval(FILE* stream, int code_flags, double interval) {
  if (put_line(stream, "0x%x\n", 2)) return 0;
  if (put_line(stream, "%d %.6g\n", OliParaLengthCode(code_flags), interval)) return 0;
  return 1;
}

// Ignores user_data and reads the process-wide state at the moment of writing, so a caller's own
// record with this writer gets the stops set last.
int OliParaTabStops(FILE* stream, void*) {
  const ParaState& s = para();
  if (s.tab_count == -1) return OliParaWriteTabInterval(stream, s.tab_code_flags[0], s.tab_positions[0]);
  return OliParaWriteTabList(stream, 0, s.tab_code_flags, s.tab_positions, s.tab_count);
}

}  // extern "C"
