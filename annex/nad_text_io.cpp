#include "nad_text_io.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

int NAD_Read_Word(FILE* stream, char* buffer, int size) {
  if (!stream || !buffer || size < 2) return 0;
  int c = fgetc(stream);
  while (c != EOF && std::isspace(c)) c = fgetc(stream);
  if (c == EOF) return 0;
  int n = 0;
  while (c != EOF && !std::isspace(c)) {
    if (n >= size - 1) {  // longer than any number: refuse it
      buffer[0] = 0;
      return 0;
    }
    buffer[n++] = static_cast<char>(c);
    c = fgetc(stream);
  }
  if (c != EOF) ungetc(c, stream);
  buffer[n] = 0;
  return 1;
}

int NAD_Parse_Int(const char* word, int* value) {
  if (!word || !*word) return 0;
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(word, &end, 10);
  if (*end != 0 || errno == ERANGE || v < INT_MIN || v > INT_MAX) return 0;
  if (value) *value = static_cast<int>(v);
  return 1;
}

int NAD_Parse_Double(const char* word, double* value) {
  if (!word || !*word) return 0;
  char* end = nullptr;
  const double v = std::strtod(word, &end);
  if (*end != 0 || !std::isfinite(v)) return 0;
  if (value) *value = v;
  return 1;
}

namespace {

// Reads one word and parses it; a word that is no number is put back, so
// that the next reader sees it (it may be the tag of the next section).
template <class T, class Parse>
int read_number(FILE* stream, T* value, Parse parse) {
  if (!stream) return 0;
  const long before = std::ftell(stream);
  char word[64];
  if (NAD_Read_Word(stream, word, sizeof word) && parse(word, value)) return 1;
  if (before >= 0) {
    std::clearerr(stream);
    std::fseek(stream, before, SEEK_SET);
  }
  return 0;
}

}  // namespace

int NAD_Read_Int(FILE* stream, int* value) { return read_number(stream, value, NAD_Parse_Int); }

int NAD_Read_Double(FILE* stream, double* value) { return read_number(stream, value, NAD_Parse_Double); }
