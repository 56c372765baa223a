/*
 * Reads and writes parameter records as text on a FILE and manages the memory behind them. A
 * record is a header, optionally followed by a text block closed with a "#EOC" line, and a
 * separate set of values led by its counts. The record functions rest on the stream routines at
 * the end, which take blanks, delimited strings and whole lines from the current position, so
 * calls must follow the order in which the parts were written. Names and value strings come from
 * the Dbg_ allocator, while comments and text blocks come from calloc and go back through
 * std::free; the two must not be mixed.
 */
#include "yrdparam.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "dbg_alloc.h"
#include "olve_text.h"

namespace {

const char kFile[] = "yrdparam.cpp";
const char kLabel[] = "null";
// Kept as int because these are compared with what fgetc returns, 0 to 255 or EOF; a plain char
// holding 0xAE may be negative and would then never match.
constexpr int kOpen = 0xAE;
constexpr int kClose = 0xAF;
constexpr int kPiece = 100;          // bytes of a text block line
constexpr int kMaxPieces = 100000;   // a longer block is damaged
constexpr int kMaxCount = 10000000;  // more values in one record are damaged input

// Takes these six bytes whatever the C locale says, unlike std::isspace. Callers cast to unsigned
// char first, so bytes above 127 arrive as positive values.
inline bool is_space(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

char* dup(const char* text) { return text ? Dbg_Strdup(kFile, __LINE__, kLabel, text) : nullptr; }

void release(void* block) { Dbg_Free(kFile, __LINE__, kLabel, block); }

// Gives an array exactly n entries of the given size, new entries zero; false
// when memory fails (array and count unchanged).
bool resize_array(void** array, int* count, int n, size_t entry) {
  if (n <= 0) {
    release(*array);
    *array = nullptr;
    *count = 0;
    return true;
  }
  void* grown = Dbg_Realloc(kFile, __LINE__, kLabel, *array, static_cast<size_t>(n) * entry);
  if (!grown) return false;
  // The zero fill is what the rest relies on: a new string slot has to be null before anything
  // releases it or tests whether it is set.
  if (n > *count)
    std::memset(static_cast<char*>(grown) + static_cast<size_t>(*count) * entry, 0,
                static_cast<size_t>(n - *count) * entry);
  *array = grown;
  *count = n;
  return true;
}

}  // namespace

extern "C" {

// Headers -----------------------------------------------------------------------

int Init_Param_Header(PARAM_HEADER* header) {
  // Overwrites the pointers without releasing them, so it is meant for a fresh header; one that
  // already owns a name or comment goes through Free_Param_Header first.
  if (!header) return 0;
  std::memset(header, 0, sizeof *header);
  return 1;
}

// Replaces the numbers and the name but leaves the comment alone. The name is copied, so the
// caller keeps its own string. When the copy fails the result is 0, with the numbers already set
// and the name null.
int Set_Param_Header(int kind, int number, int value, const char* name, PARAM_HEADER* header) {
  if (!header) return 0;
  header->kind = kind;
  header->number = number;
  header->value = value;
  release(header->name);
  header->name = nullptr;
  if (name) {
    header->name = dup(name);
    if (!header->name) return 0;
  }
  return 1;
}

int Set_Param_Comment(char* text, PARAM_HEADER* header) {
  if (!header) return 0;
  std::free(header->comment);
  header->comment = text;
  return 1;
}

// The name and the comment come from different allocators, hence the two ways of freeing. The
// pointers are cleared so that the header can be filled again; kind, number and value stay as they
// are.
void Free_Param_Header(PARAM_HEADER* header) {
  if (!header) return;
  release(header->name);
  std::free(header->comment);
  header->name = nullptr;
  header->comment = nullptr;
}

int Write_Param_Header(FILE* stream, const PARAM_HEADER* header) {
  if (!stream || !header) return 0;
  // An empty comment that is not null still counts as present: it is written as "TXB0" and "#EOC",
  // and reads back as null.
  const int has_comment = header->comment ? 1 : 0;
  // Octal 256 and 257 are the bytes 0xAE and 0xAF. The cast prints a negative kind as its unsigned
  // bit pattern, so -1 becomes 0xffffffff.
  if (std::fprintf(stream, "0x%x %d \256%s\257 %d %d\n", static_cast<unsigned>(header->kind), header->number,
                   header->name ? header->name : "", header->value, has_comment) < 0)
    return 0;
  if (has_comment) {
    if (!Write_TXB(stream, header->comment)) return 0;
    if (std::fputs("#EOC\n", stream) < 0) return 0;
  }
  return std::ferror(stream) ? 0 : 1;
}

// Clears the header without releasing anything, so texts it still owns must be freed before the
// call. After a result of 0 the header may already own a name or a comment, which
// Free_Param_Header releases.
int Read_Param_Header(FILE* stream, PARAM_HEADER* header) {
  if (!stream || !header) return 0;
  std::memset(header, 0, sizeof *header);
  // Wider than int because a negative kind is written as a large unsigned number: 0xffffffff does
  // not fit an int, but read here and narrowed through unsigned below it gives -1 again.
  long long kind = 0;
  int number = 0;
  // The kind is written as 0x..., read as any integer form.
  if (std::fscanf(stream, " %lli%d", &kind, &number) != 2) return 0;
  char name[200];
  // Names longer than 199 bytes are cut, but read up to their closing byte. A missing name is no
  // error; it gives an empty string, as a null name does once it has been written.
  Read_Delimited(stream, name, sizeof name, kOpen, kClose);
  int rest[2] = {0, 0};
  // Takes the remainder of the header line with its line feed, so a text block is looked for from
  // the next line on. Numbers that are absent stay 0, which means no comment.
  Read_Int_Line(stream, rest, 2);
  header->kind = static_cast<int>(static_cast<unsigned>(kind));
  header->number = number;
  header->value = rest[0];
  header->name = dup(name);
  if (!header->name) return 0;
  if (rest[1] & 1) {
    header->comment = Read_TXB(stream);
    // Moves past the closing line even when the block gave no text or stopped early, which leaves
    // the stream at whatever follows the header.
    if (!Find_Tag_Line(stream, "#EOC", 0)) return 0;
  }
  return 1;
}

// Value records -------------------------------------------------------------------

void Init_Param_Values(PARAM_VALUES* values) {
  if (values) std::memset(values, 0, sizeof *values);
}

int Resize_Param_Values(PARAM_VALUES* values, int n_ints, int n_reals, int n_strings) {
  if (!values) return 0;
  if (n_ints < 0) n_ints = 0;
  if (n_reals < 0) n_reals = 0;
  if (n_strings < 0) n_strings = 0;
  // Each array is resized on its own and its count changes with it, so after a partial failure
  // every count still fits its array, though some may have the new size and others the old.
  bool ok = resize_array(reinterpret_cast<void**>(&values->ints), &values->n_ints, n_ints, sizeof(int));
  // The call stands before "&& ok" so that it runs even when an earlier array failed.
  ok = resize_array(reinterpret_cast<void**>(&values->reals), &values->n_reals, n_reals, sizeof(double)) && ok;
  // Strings about to fall off the end are released first, as the array would otherwise drop its
  // only pointers to them. They are also set to null, because a failed resize leaves the old count
  // and these slots in use.
  if (n_strings < values->n_strings)
    for (int i = n_strings; i < values->n_strings; ++i) {
      release(values->strings[i]);
      values->strings[i] = nullptr;
    }
  ok = resize_array(reinterpret_cast<void**>(&values->strings), &values->n_strings, n_strings, sizeof(char*)) && ok;
  return ok ? 1 : 0;
}

void Free_Param_Values(PARAM_VALUES* values) {
  if (!values) return;
  for (int i = 0; i < values->n_strings; ++i) release(values->strings[i]);
  release(values->ints);
  release(values->reals);
  release(values->strings);
  std::memset(values, 0, sizeof *values);
}

// Resets the contents but keeps the counts and arrays, unlike Free_Param_Values, which gives up
// the memory and leaves an empty record.
void Clear_Param_Values(PARAM_VALUES* values) {
  if (!values) return;
  for (int i = 0; i < values->n_ints; ++i) values->ints[i] = 0;
  for (int i = 0; i < values->n_reals; ++i) values->reals[i] = 0.0;
  for (int i = 0; i < values->n_strings; ++i) {
    release(values->strings[i]);
    values->strings[i] = nullptr;
  }
}

// Tells whether a value differs from the cleared state. A string counts as soon as it is not null,
// even when it is empty.
int Param_Values_Used(const PARAM_VALUES* values) {
  if (!values) return 0;
  for (int i = 0; i < values->n_ints; ++i)
    if (values->ints[i] != 0) return 1;
  for (int i = 0; i < values->n_reals; ++i)
    if (values->reals[i] != 0.0) return 1;
  for (int i = 0; i < values->n_strings; ++i)
    if (values->strings[i]) return 1;
  return 0;
}

// Makes a deep copy, so both records can be freed independently. A null source empties the target.
// If a string cannot be copied the others still are, and the result is 0 with a null in that slot.
int Copy_Param_Values(PARAM_VALUES* target, const PARAM_VALUES* source) {
  if (!target) return 0;
  if (target == source) return 1;
  if (!source) return Resize_Param_Values(target, 0, 0, 0);
  if (!Resize_Param_Values(target, source->n_ints, source->n_reals, source->n_strings)) return 0;
  // With a count of 0 both pointers are null, and memcpy must not be given null pointers even for
  // zero bytes.
  if (source->n_ints) std::memcpy(target->ints, source->ints, static_cast<size_t>(source->n_ints) * sizeof(int));
  if (source->n_reals) std::memcpy(target->reals, source->reals, static_cast<size_t>(source->n_reals) * sizeof(double));
  int ok = 1;
  for (int i = 0; i < source->n_strings; ++i) {
    release(target->strings[i]);
    target->strings[i] = dup(source->strings[i]);
    if (source->strings[i] && !target->strings[i]) ok = 0;
  }
  return ok;
}

// Fills each target from the record as far as it reaches, then from the defaults, then with zero
// or "". With 2 integers in the record and int_n = 4, targets 0 and 1 come from the record, 2 and
// 3 from the defaults. The strings are not copied: the targets point into the record or the
// defaults and last only as long as those do.
void Get_Param_Values(const PARAM_VALUES* values, int* int_target, const int* int_defaults, int int_n,
                      double* real_target, const double* real_defaults, int real_n, const char** string_target,
                      const char* const* string_defaults, int string_n) {
  const int ni = values ? values->n_ints : 0, nr = values ? values->n_reals : 0, ns = values ? values->n_strings : 0;
  if (int_target)
    for (int i = 0; i < int_n; ++i) int_target[i] = i < ni ? values->ints[i] : int_defaults ? int_defaults[i] : 0;
  if (real_target)
    for (int i = 0; i < real_n; ++i)
      real_target[i] = i < nr ? values->reals[i] : real_defaults ? real_defaults[i] : 0.0;
  if (string_target)
    for (int i = 0; i < string_n; ++i) {
      const char* s = i < ns ? values->strings[i] : nullptr;
      // A null string inside the record also takes its default, whereas a stored 0 among the
      // numbers counts as a value and is kept.
      if (!s && string_defaults) s = string_defaults[i];
      string_target[i] = s ? s : "";
    }
}

// Copies source[source_map[i]] to entry target_map[i] for each i; a null map means i itself. The
// record grows as needed and never shrinks, and a null source leaves its kind of value untouched.
// A negative target index skips the entry.
int Set_Param_Values(PARAM_VALUES* values, const int* int_source, const int* int_source_map, int int_n,
                     const int* int_target_map, const double* real_source, const int* real_source_map, int real_n,
                     const int* real_target_map, const char* const* string_source, const int* string_source_map,
                     int string_n, const int* string_target_map) {
  if (!values) return 0;
  // Gives the highest target index plus one, but at least the current count. With 3 entries and
  // the target map {0, 4} the result is 5; entry 3 is then new and zero.
  auto needed = [](int n, const int* target_map, int current) {
    for (int i = 0; i < n; ++i) {
      const int t = target_map ? target_map[i] : i;
      if (t >= current) current = t + 1;
    }
    return current;
  };
  const int ni = int_source ? needed(int_n, int_target_map, values->n_ints) : values->n_ints;
  const int nr = real_source ? needed(real_n, real_target_map, values->n_reals) : values->n_reals;
  const int ns = string_source ? needed(string_n, string_target_map, values->n_strings) : values->n_strings;
  if (!Resize_Param_Values(values, ni, nr, ns)) return 0;
  if (int_source)
    for (int i = 0; i < int_n; ++i) {
      const int t = int_target_map ? int_target_map[i] : i;
      const int s = int_source_map ? int_source_map[i] : i;
      if (t >= 0 && s >= 0) values->ints[t] = int_source[s];
    }
  if (real_source)
    for (int i = 0; i < real_n; ++i) {
      const int t = real_target_map ? real_target_map[i] : i;
      const int s = real_source_map ? real_source_map[i] : i;
      if (t >= 0 && s >= 0) values->reals[t] = real_source[s];
    }
  int ok = 1;
  if (string_source)
    for (int i = 0; i < string_n; ++i) {
      const int t = string_target_map ? string_target_map[i] : i;
      if (t < 0) continue;
      const int s = string_source_map ? string_source_map[i] : i;
      release(values->strings[t]);
      values->strings[t] = nullptr;
      // A negative source index or a null source string leaves the entry cleared, while for the
      // numbers above a negative source index keeps the old value.
      if (s < 0 || !string_source[s]) continue;
      values->strings[t] = dup(string_source[s]);
      if (!values->strings[t]) ok = 0;
    }
  return ok;
}

int Param_Int(const PARAM_VALUES* values, int index) {
  if (!values || !values->ints || index < 0 || index >= values->n_ints) return 0;
  return values->ints[index];
}

double Param_Double(const PARAM_VALUES* values, int index) {
  if (!values || !values->reals || index < 0 || index >= values->n_reals) return 0.0;
  return values->reals[index];
}

// Never returns null, so the result can be printed or compared directly. The pointer belongs to
// the record and ends with the next change of that entry.
const char* Param_String(const PARAM_VALUES* values, int index) {
  if (!values || !values->strings || index < 0 || index >= values->n_strings || !values->strings[index]) return "";
  return values->strings[index];
}

int Write_Param_Values(FILE* stream, const PARAM_VALUES* values) {
  if (!stream || !values) return 0;
  // A missing array is announced as 0, so the counts always match the values that follow.
  const int ni = values->ints ? values->n_ints : 0;
  const int nr = values->reals ? values->n_reals : 0;
  const int ns = values->strings ? values->n_strings : 0;
  if (std::fprintf(stream, "%d %d %d\n", ni, nr, ns) < 0) return 0;
  if (ni > 0) {
    for (int i = 0; i < ni; ++i)
      if (std::fprintf(stream, " %d", values->ints[i]) < 0) return 0;
    if (std::fputc('\n', stream) == EOF) return 0;
  }
  if (nr > 0) {
    // Six decimals in exponent form keep seven significant digits: 1.23456789 is written as
    // 1.234568e+00 and reads back as that.
    for (int i = 0; i < nr; ++i)
      if (std::fprintf(stream, " %.6e", values->reals[i]) < 0) return 0;
    if (std::fputc('\n', stream) == EOF) return 0;
  }
  for (int i = 0; i < ns; ++i) {
    // Returns 0 for success, the opposite of the functions around it. A null string is written
    // like an empty one, so the file does not tell them apart.
    if (Write_Guillemet_String(stream, values->strings[i]) != 0) return 0;
    if (std::fputc('\n', stream) == EOF) return 0;
  }
  return std::ferror(stream) ? 0 : 1;
}

// A negative int_n, real_n or string_n means that the file holds no count of that kind, and none
// is read. With bit 1 of flags the record takes the sizes from the file, otherwise those asked
// for. If the file announces 3 integers and int_n is 2, all three are read and the third is
// dropped without the bit, kept with it.
int Read_Param_Values(FILE* stream, int int_n, int real_n, int string_n, PARAM_VALUES* values, int flags) {
  if (!stream || !values) return 0;
  int announced[3] = {0, 0, 0};
  const int wanted[3] = {int_n, real_n, string_n};
  for (int k = 0; k < 3; ++k) {
    if (wanted[k] < 0) continue;
    if (std::fscanf(stream, " %d", &announced[k]) != 1) return 0;
    // A negative or absurd count is a damaged record.
    if (announced[k] < 0 || announced[k] > kMaxCount) return 0;
  }
  int size[3];
  for (int k = 0; k < 3; ++k) size[k] = (flags & 1) ? announced[k] : (wanted[k] < 0 ? 0 : wanted[k]);
  // The values are read first and the record sized after them: a damaged
  // count (up to kMaxCount) costs no memory beyond the values that the file
  // really holds.
  std::vector<int> ints;
  std::vector<double> reals;
  std::vector<std::string> strings;
  for (int i = 0; i < announced[0]; ++i) {
    int v;
    // Surplus values are read as well, since the next kind of value starts only after them.
    if (std::fscanf(stream, " %d", &v) != 1) return 0;
    if (i < size[0]) ints.push_back(v);
  }
  for (int i = 0; i < announced[1]; ++i) {
    double v;
    if (std::fscanf(stream, " %lf", &v) != 1) return 0;
    if (i < size[1]) reals.push_back(v);
  }
  for (int i = 0; i < announced[2]; ++i) {
    char text[100];
    // Checked beforehand because Read_Guillemet_String returns 0 both for an empty string and for
    // a missing one.
    if (Skip_Blanks(stream) != kOpen) return 0;
    Read_Guillemet_String(stream, text);
    if (i < size[2]) strings.emplace_back(text);
  }
  // Until here nothing has touched the record, so a damaged or short input leaves it as it was.
  if (!Resize_Param_Values(values, size[0], size[1], size[2])) return 0;
  std::copy(ints.begin(), ints.end(), values->ints);
  std::copy(reals.begin(), reals.end(), values->reals);
  for (std::size_t i = 0; i < strings.size(); ++i) {
    release(values->strings[i]);
    values->strings[i] = dup(strings[i].c_str());
    if (!values->strings[i]) return 0;
  }
  return 1;
}

// Text blocks ---------------------------------------------------------------------

int Write_TXB(FILE* stream, const char* text) {
  if (!stream) return 0;
  const int length = text ? static_cast<int>(std::strlen(text)) : 0;
  if (std::fprintf(stream, "TXB%d\n", length) < 0) return 0;
  for (int from = 0; from < length; from += kPiece) {
    const int n = length - from < kPiece ? length - from : kPiece;
    // Room for the opening byte, up to 100 bytes of text, the closing byte and the line feed;
    // fwrite gets the length, so no terminator is needed. A text of 250 bytes gives pieces of 100,
    // 100 and 50.
    char piece[kPiece + 3];
    piece[0] = static_cast<char>(kOpen);
    for (int i = 0; i < n; ++i) {
      char c = text[from + i];
      // Every replacement is one byte for one byte, so the length announced in the first line
      // stays right. A 0x01 already in the text comes back as a line feed.
      if (c == '\n') c = '\x01';
      // The block's own delimiters cannot stand inside it: they would end the
      // piece early and lose the rest of the text.
      else if (static_cast<unsigned char>(c) == kOpen || static_cast<unsigned char>(c) == kClose)
        c = '"';
      piece[1 + i] = c;
    }
    piece[1 + n] = static_cast<char>(kClose);
    piece[2 + n] = '\n';
    if (std::fwrite(piece, 1, static_cast<size_t>(n + 3), stream) != static_cast<size_t>(n + 3)) return 0;
  }
  return std::ferror(stream) ? 0 : 1;
}

char* Read_TXB(FILE* stream) {
  if (!stream) return nullptr;
  Skip_Blanks(stream);
  if (std::fgetc(stream) != 'T' || std::fgetc(stream) != 'X' || std::fgetc(stream) != 'B') return nullptr;
  int length = 0;
  if (std::fscanf(stream, "%d", &length) != 1) return nullptr;
  // The limit of 10,000,000 bytes is tested before allocating, so a damaged length cannot ask for
  // more.
  if (length <= 0 || length > kMaxPieces * kPiece) return nullptr;
  char* text = static_cast<char*>(std::calloc(static_cast<size_t>(length) + 1, 1));
  if (!text) return nullptr;
  int used = 0, remaining = length;
  for (int pieces = 0; pieces < kMaxPieces; ++pieces) {
    if (Skip_Blanks(stream) != kOpen) break;  // no further piece: the text read so far
    char piece[256];
    const int n = read_quoted_string(stream, piece);
    if (n < 0) break;
    for (int i = 0; i < n && used < length; ++i) text[used++] = piece[i] == '\x01' ? '\n' : piece[i];
    // Stops as soon as the announced length is covered, so a delimited string that follows the
    // block is not taken for another piece. For 250 bytes, remaining goes 250, 150, 50, and the
    // third piece ends the loop.
    if (n >= remaining) break;
    remaining -= n;
  }
  text[used] = '\0';
  return text;
}

// Counts the terminator: 1 for an empty text, 0 only for null.
int TXB_Size(const char* text) { return text ? static_cast<int>(std::strlen(text)) + 1 : 0; }

// Copies at most n bytes into memory to be freed with Free_Text. A null text gives a single line
// feed, not an empty string; a negative n gives an empty one.
char* Copy_Text_N(const char* text, int n) {
  if (!text) {
    char* lf = static_cast<char*>(std::calloc(2, 1));
    if (lf) lf[0] = '\n';
    return lf;
  }
  if (n < 0) n = 0;
  char* copy = static_cast<char*>(std::calloc(static_cast<size_t>(n) + 1, 1));
  if (!copy) return nullptr;
  // Never beyond the text's own end.
  std::memcpy(copy, text, strnlen(text, static_cast<size_t>(n)));
  return copy;
}

// Returns null so that a caller can free and clear a pointer in one assignment.
char* Free_Text(char* text) {
  std::free(text);
  return nullptr;
}

// Stream routines -----------------------------------------------------------------

int Skip_Blanks(FILE* stream) { return skip_blank_chars(stream); }

// The buffer must hold 100 bytes: 99 are kept, and the rest is read and dropped up to the closing
// byte so that the stream stays in step. A first byte that is not the opening one is consumed,
// unlike in Read_Delimited.
int Read_Guillemet_String(FILE* stream, char* buffer) {
  if (buffer) buffer[0] = '\0';
  if (!stream || !buffer) return 0;
  Skip_Blanks(stream);
  if (std::fgetc(stream) != kOpen) return 0;
  int length = 0, c;
  while ((c = std::fgetc(stream)) != EOF && c != kClose)
    if (length < 99) buffer[length++] = static_cast<char>(c);
  buffer[length] = '\0';
  return length;
}

int Write_Guillemet_String(FILE* stream, const char* text) { return Write_Delimited(stream, text, kOpen, kClose); }

int Read_Delimited(FILE* stream, char* buffer, int size, int opening, int closing) {
  if (!stream || !buffer || size <= 0) return -1;
  buffer[0] = '\0';
  const int next = Skip_Blanks(stream);
  // The mask lets callers pass a plain char: 0xAE as a signed char is -82, and -82 & 0xFF is 174
  // again, the value fgetc gives.
  if (next == EOF || next != (opening & 0xFF)) return 0;  // the byte stays in the stream
  std::fgetc(stream);
  int length = 0, c;
  while ((c = std::fgetc(stream)) != EOF && c != (closing & 0xFF))
    if (length < size - 1) buffer[length++] = static_cast<char>(c);
  buffer[length] = '\0';
  return length;
}

int Write_Delimited(FILE* stream, const char* text, int opening, int closing) {
  if (!stream) return 1;
  if (std::fprintf(stream, "%c%s%c", opening, text ? text : "", closing) < 0) return 1;
  return std::ferror(stream) ? 1 : 0;
}

// Bit 2 trims the end, bit 1 the start, both in place; the result is the new length. With flags 3,
// "  ab " goes from 5 bytes to 4 and then to 2.
int Trim_Text(char* text, int flags) {
  if (!text) return 0;
  size_t n = std::strlen(text);
  if (flags & 2)
    while (n > 0 && is_space(static_cast<unsigned char>(text[n - 1]))) text[--n] = '\0';
  if (flags & 1) {
    size_t lead = 0;
    while (lead < n && is_space(static_cast<unsigned char>(text[lead]))) ++lead;
    if (lead) {
      // The regions overlap, hence memmove; the extra byte carries the terminator along.
      std::memmove(text, text + lead, n - lead + 1);
      n -= lead;
    }
  }
  return static_cast<int>(n);
}

// Cuts to size - 1 bytes before trimming, so leading blanks use up room. "  abcd" with size 5 and
// flags 3 is cut to "  ab" and gives "ab"; with bit 4 added it is padded with blanks to "ab  ".
int Copy_Trimmed(const char* source, char* target, int size, int flags) {
  if (!target || size <= 0) return 0;
  const size_t n = source ? strnlen(source, static_cast<size_t>(size - 1)) : 0;
  if (n) std::memcpy(target, source, n);
  target[n] = '\0';
  int length = Trim_Text(target, flags & 3);
  if (flags & 4) {
    while (length < size - 1) target[length++] = ' ';
    target[length] = '\0';
  }
  return length;
}

// Searches from the current position, or from the beginning with from_start, and leaves the stream
// behind the line found. Only the start of a line is compared, so "#EOC" also matches a longer
// line that begins with it; at most 100 bytes of the tag count.
int Find_Tag_Line(FILE* stream, const char* tag, int from_start) {
  if (!stream || !tag || !*tag) return 0;
  if (from_start) std::rewind(stream);
  const size_t k = strnlen(tag, 100);
  std::string line;
  int c;
  for (;;) {
    line.clear();
    while ((c = std::fgetc(stream)) != EOF && c != '\n')
      if (line.size() < k) line.push_back(static_cast<char>(c));
    // Tested before the end of file, so a last line without a line feed is still found.
    if (line.size() >= k && line.compare(0, k, tag, k) == 0) return 1;
    if (c == EOF) return 0;
  }
}

void Skip_Line(FILE* stream) {
  if (!stream) return;
  int c;
  while ((c = std::fgetc(stream)) != EOF && c != '\n') {
  }
}

// Returns the stored length plus one, which separates an empty line (1) from the end of the file
// (0); -1 means an unusable buffer. What does not fit is read and dropped, so the next call starts
// on a new line.
int Read_Line(FILE* stream, char* buffer, int size) {
  if (!buffer || size < 1) return -1;
  buffer[0] = '\0';
  if (!stream) return 0;
  int length = 0, c, read = 0;
  while ((c = std::fgetc(stream)) != EOF && c != '\n') {
    ++read;
    if (length < size - 1) buffer[length++] = static_cast<char>(c);
  }
  if (c == EOF && read == 0) return 0;  // no line left
  // A line written with a carriage return before its line feed.
  if (c == '\n' && length > 0 && buffer[length - 1] == '\r' && length == read) --length;
  buffer[length] = '\0';
  return length + 1;
}

int Read_Int_Line(FILE* stream, int* ints, int n) {
  // Without a target the line is still consumed, so the stream moves on in the same way.
  if (!ints || n <= 0) {
    char skip[200];
    return Read_Line(stream, skip, sizeof skip) > 0 ? 1 : 0;
  }
  for (int i = 0; i < n; ++i) ints[i] = 0;
  char line[200];
  if (Read_Line(stream, line, sizeof line) <= 0) return 0;
  const char* p = line;
  for (int i = 0; i < n; ++i) {
    char* end = nullptr;
    // Base 0 accepts decimal, 0x and octal forms, so "010" is read as 8. Reading stops at the
    // first thing that is no number and the remaining entries stay 0; the result is 1 for any line
    // present, even one without numbers.
    const long v = std::strtol(p, &end, 0);
    if (end == p) break;
    // Where long is wider than int, a plain cast would change a large value arbitrarily; it is
    // held at the int limits instead.
    ints[i] = v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
    p = end;
  }
  return 1;
}

// Reads across line ends until n values are found or one cannot be parsed. The result is the
// number read, and the rest of the array is set to 0, also for a null stream.
int Read_Doubles(FILE* stream, double* array, int n) {
  if (!array || n <= 0) return 0;
  int read = 0;
  while (stream && read < n && std::fscanf(stream, " %lf", &array[read]) == 1) ++read;
  for (int i = read; i < n; ++i) array[i] = 0.0;
  return read;
}

// Works like Read_Doubles, but %i also takes hexadecimal and octal forms, whereas
// Read_Param_Values reads its integers as decimal only.
int Read_Ints(FILE* stream, int* array, int n) {
  if (!array || n <= 0) return 0;
  int read = 0;
  while (stream && read < n && std::fscanf(stream, " %i", &array[read]) == 1) ++read;
  for (int i = read; i < n; ++i) array[i] = 0;
  return read;
}

}  // extern "C"
