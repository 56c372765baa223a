/*
 * Builds German number words and word lists, compares stamps, and reads or rewrites text files.
 * The number words are composed in layers: each larger range splits off its leading group and
 * passes the rest down. Each layer returns a pointer into its own static buffer, so a caller must
 * copy a result before calling the same function again. The word list is one shared buffer that is
 * reset, filled and closed with a last entry; Number_Ranges_Text uses it too and discards any list
 * in progress. File replacement works on a temporary copy that takes the original's place only on
 * success.
 */
#include "olve_text.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "codepage.h"
#include "safe_file.h"

namespace {

constexpr unsigned char kEscBlank = 0xFE;
constexpr unsigned char kEscLineFeed = 0xFD;
constexpr unsigned char kEscReturn = 0xFC;
constexpr int kOpenQuote = 0xAE;
constexpr int kCloseQuote = 0xAF;
constexpr size_t kWordListMax = 299;
const char kError[] = "-Fehler-";

// Result buffers of the number words, overwritten by the next call.
std::string word_19, word_tens, word_99, word_1999, word_thousands, word_millions, word_billions, word_capital,
    word_count;

std::string word_list;
int word_list_entries = 0;

// The text is taken by value, so it is a complete copy before the buffer changes, even if it came
// from that buffer.
const char* keep(std::string& buffer, std::string text) {
  buffer = std::move(text);
  return buffer.c_str();
}

void word_list_append(const std::string& text) {
  word_list += text;
  // Anything beyond 299 bytes is cut off silently, possibly in the middle of an entry.
  if (word_list.size() > kWordListMax) word_list.resize(kWordListMax);
}

}  // namespace

extern "C" {

// Each character is replaced by a single byte, so the length, which is returned, stays the same.
// Text that already holds one of the three escape bytes does not survive the round trip through
// Decode_Blanks.
int Encode_Blanks(char* text) {
  if (!text) return 0;
  int n = 0;
  for (; text[n]; ++n) {
    if (text[n] == ' ')
      text[n] = static_cast<char>(kEscBlank);
    else if (text[n] == '\n')
      text[n] = static_cast<char>(kEscLineFeed);
    else if (text[n] == '\r')
      text[n] = static_cast<char>(kEscReturn);
  }
  return n;
}

int Decode_Blanks(char* text) {
  if (!text) return 0;
  int n = 0;
  for (; text[n]; ++n) {
    // Plain char may be signed; without the cast a byte such as 0xFE would compare as negative and
    // never match.
    const auto c = static_cast<unsigned char>(text[n]);
    if (c == kEscBlank)
      text[n] = ' ';
    else if (c == kEscLineFeed)
      text[n] = '\n';
    else if (c == kEscReturn)
      text[n] = '\r';
  }
  return n;
}

// Number words ----------------------------------------------------------------

const char* Number_Word_19(int n, int flag) {
  // clang-format off
  static const char* const words[20] = {
      nullptr,     "ein",        "zwei",       "drei",          "vier",     "fünf"_dos,    "sechs",
      "sieben",    "acht",       "neun",       "zehn",          "elf",      "zwölf"_dos,   "dreizehn",
      "vierzehn",  "fünfzehn"_dos, "sechszehn", "siebzehn",      "achtzehn", "neunzehn"};
  // clang-format on
  if (n < 1 || n > 19) return keep(word_19, kError);
  // The form "eins" is for a one that ends the number; before "und", "hundert" or "tausend" it
  // stays "ein".
  if (n == 1 && flag == 1) return keep(word_19, "eins");
  return keep(word_19, words[n]);
}

const char* Tens_Word(int n) {
  static const char* const words[10] = {nullptr,       nullptr,   "zwanzig", "dreißig"_dos, "vierzig",
                                        "fünfzig"_dos, "sechzig", "siebzig", "achtzig",     "neunzig"};
  if (n < 20 || n > 99) return keep(word_tens, kError);
  // The units are ignored, so 47 gives "vierzig" and Number_Word_99 can pass its number unchanged.
  return keep(word_tens, words[n / 10]);
}

const char* Number_Word_99(int n) {
  if (n < 1 || n > 99) return keep(word_99, kError);
  if (n < 20) return keep(word_99, Number_Word_19(n, 0));
  if (n % 10 == 0) return keep(word_99, Tens_Word(n));
  // German puts the units first: 21 becomes "ein" + "und" + "zwanzig". The units word is copied
  // into s before the next call.
  std::string s = Number_Word_19(n % 10, 0);
  s += "und";
  s += Tens_Word(n);
  return keep(word_99, s);
}

// Meant for 1 to 1999, as the hundreds go through Number_Word_19: 1100 reads "elfhundert". The
// flag affects only a final one, so 101 with flag 1 gives "einhunderteins".
const char* Number_Word_1999(int n, int flag) {
  if (n < 100) {
    // Number_Word_99 has no flag and would give "ein" here.
    if (n == 1) return keep(word_1999, Number_Word_19(1, flag));
    return keep(word_1999, Number_Word_99(n));
  }
  std::string s = Number_Word_19(n / 100, 0);
  s += "hundert";
  if (n % 100 > 0) s += Number_Word_1999(n % 100, flag);
  return keep(word_1999, s);
}

const char* Number_Word_Thousands(int n) {
  std::string s;
  if (n >= 1000) {
    s = Number_Word_1999(n / 1000, 0);
    s += "tausend";
  }
  // A remainder of zero adds nothing, so 0 yields an empty string; 21001 gives
  // "einundzwanzigtausendeins".
  if (n % 1000 > 0) s += Number_Word_1999(n % 1000, 1);
  return keep(word_thousands, s);
}

const char* Number_Word_Millions(int n) {
  std::string s;
  if (n >= 1000000) {
    const int m = n / 1000000;
    // One million takes the singular with "eine", which the number words below cannot supply.
    if (m == 1) {
      s = "einemillion";
    } else {
      s = Number_Word_1999(m, 0);
      s += "millionen";
    }
    n %= 1000000;
  }
  if (n >= 1000) {
    s += Number_Word_1999(n / 1000, 0);
    s += "tausend";
  }
  if (n % 1000 > 0) s += Number_Word_1999(n % 1000, 1);
  return keep(word_millions, s);
}

const char* Number_Word_Billions(int n) {
  std::string s;
  if (n >= 1000000000) {
    const int b = n / 1000000000;
    if (b == 1) {
      s = "einemilliarde";
    } else {
      s = Number_Word_1999(b, 0);
      s += "milliarden";
    }
    n %= 1000000000;
  }
  s += Number_Word_Millions(n);
  return keep(word_billions, s);
}

const char* Number_Word_Capital(int n) {
  // The layers below give an empty string for 0, so it needs its own word. A negative number stays
  // empty.
  if (n == 0) return keep(word_capital, "Null");
  std::string s = Number_Word_Billions(n);
  if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
  return keep(word_capital, s);
}

const char* Count_Word(int n) {
  static const char* const words[10] = {"keiner",   "einer", "zwei",   "drei", "vier",
                                        "fünf"_dos, "sechs", "sieben", "acht", "neun"};
  if (n >= 0 && n <= 9) return keep(word_count, words[n]);
  return keep(word_count, std::to_string(n));
}

// Word lists --------------------------------------------------------------------

void Word_List_Reset(void) {
  word_list.clear();
  word_list_entries = 0;
}

void Word_List_Clear(void) { Word_List_Reset(); }

void Word_List_Add(const char* text) {
  // Every entry brings its own separator; Word_List_Add_Last later turns the final one into " und
  // ".
  word_list_append(std::string(text ? text : "") + ", ");
  ++word_list_entries;
}

void Word_List_Add_Int(int n) { Word_List_Add(std::to_string(n).c_str()); }

void Word_List_Add_Last(const char* text) {
  // The tail is checked because a list cut at the maximum may no longer end in a separator.
  // Example: "3, 5, " and a last "7" give "3, 5 und 7"; on an empty list only the text is written.
  if (word_list_entries > 0 && word_list.size() >= 2 && word_list.compare(word_list.size() - 2, 2, ", ") == 0) {
    word_list.resize(word_list.size() - 2);
    word_list_append(" und ");
  }
  word_list_append(text ? text : "");
  ++word_list_entries;
}

void Word_List_Add_Last_Int(int n) { Word_List_Add_Last(std::to_string(n).c_str()); }

const char* Word_List_Text(void) { return word_list.c_str(); }

// The numbers are expected in ascending order, since a run is recognised only by steps of one.
// Example: 1, 2, 3, 4, 7 gives "1 bis 3, 4 und 7".
const char* Number_Ranges_Text(int n, const int* numbers) {
  Word_List_Reset();
  if (n <= 0 || !numbers) return Word_List_Text();
  // The entries: a block of three or more consecutive numbers reads "first
  // bis last-but-one", and its last number stands alone; other numbers stand
  // alone.
  auto flush = [&](const std::string& entry, bool last) {
    if (last)
      Word_List_Add_Last(entry.c_str());
    else
      Word_List_Add(entry.c_str());
  };
  int i = 0;
  while (i < n) {
    int j = i;
    while (j + 1 < n && numbers[j + 1] == numbers[j] + 1) ++j;
    if (j - i >= 2) {
      // Never the last entry, because the end of the run always follows it.
      flush(std::to_string(numbers[i]) + " bis " + std::to_string(numbers[j - 1]), false);
      flush(std::to_string(numbers[j]), j == n - 1);
    } else {
      for (int k = i; k <= j; ++k) flush(std::to_string(numbers[k]), k == n - 1);
    }
    i = j + 1;
  }
  return Word_List_Text();
}

// Stamps and line ends ------------------------------------------------------------

void Parse_Last_Word_Stamp(const char* text, int* first, int* second, char tag[5]) {
  int a = 0, b = 0;
  char t[5] = "???";
  if (text) {
    const char* end = text + std::strlen(text);
    while (end > text && end[-1] == ' ') --end;
    const char* start = end;
    while (start > text && start[-1] != ' ') --start;
    const std::string word(start, end);
    char c1 = 0, c2 = 0;
    // Any single character may separate the parts: "12.3.abc" gives 12, 3 and "abc". The width 4
    // keeps the tag within its five bytes.
    std::sscanf(word.c_str(), "%d%c%d%c%4s", &a, &c1, &b, &c2, t);
  }
  if (first) *first = a;
  if (second) *second = b;
  if (tag) std::memcpy(tag, t, sizeof t);
}

int Compare_Last_Word_Stamps(const char* a, const char* b) {
  int a1, a2, b1, b2;
  char ta[5], tb[5];
  Parse_Last_Word_Stamp(a, &a1, &a2, ta);
  Parse_Last_Word_Stamp(b, &b1, &b2, tb);
  // The second number outranks the first, so "1.4.a" is greater than "12.3.a"; the tag decides
  // only between equal numbers.
  if (a2 != b2) return a2 > b2 ? 1 : -1;
  if (a1 != b1) return a1 > b1 ? 1 : -1;
  const int c = std::strcmp(ta, tb);
  return c > 0 ? 1 : c < 0 ? -1 : 0;
}

// Returns the index of the last character that is neither blank nor line feed, or -1 if there is
// none. Only blanks are overwritten: "ab \n" becomes "ab", while "ab\n" keeps its line feed; both
// return 1.
int Trim_Line_End(char* text) {
  if (!text) return -1;
  int i = static_cast<int>(std::strlen(text)) - 1;
  while (i >= 0 && (text[i] == '\n' || text[i] == ' ')) {
    if (text[i] == ' ') text[i] = '\0';
    --i;
  }
  return i;
}

// Text files --------------------------------------------------------------------

int file_find_keyword(const char* keyword, FILE* stream, int* number) {
  if (!keyword || !stream) return 0;
  // Each search starts at the top, whatever the position was, and a hit leaves the stream behind
  // the piece just read.
  std::rewind(stream);
  const size_t k = std::strlen(keyword);
  char line[512];
  bool line_start = true;
  while (std::fgets(line, sizeof line, stream)) {
    const bool whole = std::strchr(line, '\n') != nullptr;
    const bool at_start = line_start;
    line_start = whole;  // the rest of a longer line is no line of its own
    if (!at_start || std::strncmp(line, keyword, k) != 0) continue;
    if (number) {
      int value = 0;
      // Without a readable number after the keyword, the caller's value stays and the result is
      // still 1.
      if (std::sscanf(line + k, "%d", &value) == 1) *number = value;
    }
    return 1;
  }
  return 0;
}

int skip_blank_chars(FILE* stream) {
  if (!stream) return EOF;
  int c;
  do {
    c = std::fgetc(stream);
  } while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
  // The first other character is put back, so the next read still sees it.
  if (c != EOF) std::ungetc(c, stream);
  return c;
}

// The buffer needs 256 bytes. A first character other than the opening quote is consumed and gives
// -1; an empty string gives 0.
int read_quoted_string(FILE* stream, char* buffer) {
  if (buffer) buffer[0] = '\0';
  if (!stream || !buffer) return -1;
  skip_blank_chars(stream);
  if (std::fgetc(stream) != kOpenQuote) return -1;
  int length = 0;
  // A longer string stops at 255 bytes, and its remainder stays unread in the stream.
  while (length < 255) {
    const int c = std::fgetc(stream);
    if (c == EOF || c == kCloseQuote) break;
    buffer[length++] = static_cast<char>(c);
  }
  buffer[length] = '\0';
  return length;
}

int Replace_In_File(const char* path, const char* pattern, const char* replacement) {
  if (!path || !*path || !pattern || !*pattern) return 0;
  if (!replacement) replacement = "";
  FILE* in = platform::open_for_reading(path, "r");
  if (!in) return 0;
  struct stat info {};
  const bool have_mode = fstat(fileno(in), &info) == 0;

  // The new text goes into a file of its own beside the original, in the same
  // folder, so that the final rename replaces the original in one step.
  const std::string original(path);
  const size_t slash = original.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : original.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? original : original.substr(slash + 1);
  std::string temp = folder + "_" + name + ".XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) {
    std::fclose(in);
    return -1;
  }
  FILE* out = fdopen(fd, "w");
  if (!out) {
    close(fd);
    unlink(temp.c_str());
    std::fclose(in);
    return -1;
  }
  // mkstemp creates a file only its owner can use, so the permissions of the original are carried
  // over.
  if (have_mode) fchmod(fd, info.st_mode & 07777);

  const size_t p = std::strlen(pattern);
  int count = 0;
  bool ok = true;
  char* line = nullptr;
  size_t capacity = 0;
  ssize_t n;
  // Matching is done line by line, so a pattern that spans a line feed and the text after it is
  // not found.
  while (ok && (n = getline(&line, &capacity, in)) >= 0) {
    std::string text(line, static_cast<size_t>(n));
    std::string result;
    size_t from = 0, hit;
    while ((hit = text.find(pattern, from, p)) != std::string::npos) {
      result.append(text, from, hit - from);
      result += replacement;
      // The search goes on behind the hit in the old text, so replacing "a" by "aa" does not match
      // its own output.
      from = hit + p;
      ++count;
    }
    result.append(text, from, std::string::npos);
    if (std::fwrite(result.data(), 1, result.size(), out) != result.size()) ok = false;
  }
  std::free(line);
  // getline returns -1 both at the end and on a read error; only this check keeps a partly read
  // file from replacing the original.
  if (std::ferror(in)) ok = false;
  std::fclose(in);
  // The data must reach the disk before the rename, or a crash could leave the path pointing to an
  // incomplete file.
  if (std::fflush(out) != 0 || fsync(fileno(out)) != 0) ok = false;
  if (std::fclose(out) != 0) ok = false;
  // The rename is tried only after clean writing and at least one hit; otherwise the copy is
  // removed and the original stays. No hit returns 0, a failure -1.
  if (!ok || count == 0 || std::rename(temp.c_str(), path) != 0) {
    unlink(temp.c_str());
    return ok && count == 0 ? 0 : -1;
  }
  return count;
}

}  // extern "C"
