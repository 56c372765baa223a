/*
 * Cuts, trims, searches and splits 8-bit texts. The substring functions copy through rotate into a
 * shared pool of buffers, so their results must not be freed by the caller and the pool must not
 * be used from two threads at once. The other functions work in place, return positions or counts,
 * or hand over malloc memory.
 */
#include "ttool.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "message_output.h"

namespace {

constexpr int kBuffers = 8;

struct RotatingBuffer {
  char* text = nullptr;
  size_t size = 0;     // bytes allocated
  bool fresh = false;  // the last call allocated it anew
};

RotatingBuffer buffers[kBuffers];
int next_buffer = 0;

// The next rotating buffer holding the n bytes from source.
char* rotate(const char* source, size_t n) {
  // The source must not lie in the slot about to be reused, since realloc may move it and memcpy
  // allows no overlap. Results of the previous seven calls lie in other slots, so nested calls
  // work.
  RotatingBuffer& b = buffers[next_buffer];
  next_buffer = (next_buffer + 1) % kBuffers;
  b.fresh = false;
  // A slot that is large enough is reused without shrinking; the extra byte is for the terminator.
  if (b.size < n + 1) {
    char* grown = static_cast<char*>(std::realloc(b.text, n + 1));
    if (!grown) {
      Output_Message("Speicher nicht aussreichend!");
      std::abort();
    }
    b.text = grown;
    b.size = n + 1;
    b.fresh = true;
  }
  std::memcpy(b.text, source, n);
  b.text[n] = '\0';
  return b.text;
}

// The cast is needed because isspace accepts only unsigned char values and EOF, and bytes above
// 127 can be negative as char.
inline bool is_space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

}  // namespace

extern "C" {

char* Left_Str(const char* text, int n) {
  if (!text) text = "";
  const size_t length = std::strlen(text);
  // n is converted only after values up to 0 are ruled out, because a negative n would become a
  // huge size.
  const size_t take = n <= 0 ? 0 : (static_cast<size_t>(n) < length ? static_cast<size_t>(n) : length);
  return rotate(text, take);
}

char* Right_Str(const char* text, int n) {
  if (!text) text = "";
  const size_t length = std::strlen(text);
  const size_t take = n <= 0 ? 0 : (static_cast<size_t>(n) < length ? static_cast<size_t>(n) : length);
  return rotate(text + length - take, take);
}

char* Mid_Str(const char* text, int start, int n) {
  if (!text || start < 0) return nullptr;
  const long length = static_cast<long>(std::strlen(text));
  if (length <= start) return nullptr;
  // For "abcdef" with start 2 and n 10, take is 6 - 2 - 1 = 3 and the result is "cde". Start 5
  // gives an empty text and start 6 gives null.
  long take = length - start - 1;
  if (n < take) take = n < 0 ? 0 : n;
  return rotate(text + start, static_cast<size_t>(take));
}

// Frees a slot only if text is its buffer and its latest use allocated it; any other pointer is
// ignored. Clearing text and size lets the next realloc on the slot act as malloc.
void Release_Str_Buffer(const char* text) {
  if (!text) return;
  for (auto& b : buffers)
    if (b.text == text && b.fresh) {
      std::free(b.text);
      b.text = nullptr;
      b.size = 0;
      b.fresh = false;
    }
}

// Removes blanks only, so a trailing tab or line feed stops it; returns the number removed.
int Trim_Trailing_Blanks(char* text) {
  if (!text) return 0;
  size_t n = std::strlen(text);
  int cut = 0;
  while (n > 0 && text[n - 1] == ' ') {
    text[--n] = '\0';
    ++cut;
  }
  return cut;
}

char* Collapse_Whitespace(const char* text) {
  if (!text) return nullptr;
  char* copy = static_cast<char*>(std::malloc(std::strlen(text) + 1));
  if (!copy) return nullptr;
  std::strcpy(copy, text);
  return Collapse_Whitespace_In_Place(copy);
}

char* Collapse_Whitespace_In_Place(char* text) {
  if (!text) return nullptr;
  // Each run reads at least as many characters as it writes, so out never overtakes p. Leading and
  // trailing runs also remain as one blank.
  char* out = text;
  for (const char* p = text; *p;) {
    if (is_space(*p)) {
      *out++ = ' ';
      while (is_space(*p)) ++p;
    } else {
      *out++ = *p++;
    }
  }
  *out = '\0';
  return text;
}

char* Replace_Char_By_Text(const char* text, const char* character, const char* replacement, int* count) {
  if (count) *count = 0;
  if (!text) return nullptr;
  if (!character || !*character) return const_cast<char*>(text);
  if (!replacement) replacement = "";
  const char c = character[0];
  int occurrences = 0;
  for (const char* p = text; *p; ++p)
    if (*p == c) ++occurrences;
  if (count) *count = occurrences;
  // No copy is made here, so the caller must compare the result with text, or check count, before
  // freeing it.
  if (occurrences == 0) return const_cast<char*>(text);
  const size_t r = std::strlen(replacement);
  // For "a,b,c" and the replacement ", " this is 5 - 2 + 2 * 2 + 1 = 8 bytes, enough for "a, b, c"
  // and its terminator.
  char* result = static_cast<char*>(std::malloc(std::strlen(text) - occurrences + occurrences * r + 1));
  if (!result) return nullptr;
  char* out = result;
  for (const char* p = text; *p; ++p) {
    if (*p == c) {
      std::memcpy(out, replacement, r);
      out += r;
    } else {
      *out++ = *p;
    }
  }
  *out = '\0';
  return result;
}

// A longer text is cut: "abcdef" with n 3 becomes "abc".
char* Pad_Blanks(char* text, int n) {
  if (!text || n < 0) return text;
  size_t length = std::strlen(text);
  for (size_t i = length; i < static_cast<size_t>(n); ++i) text[i] = ' ';
  text[n] = '\0';
  return text;
}

int Find_Text_From(int offset, const char* text, const char* pattern) {
  if (!text || !pattern || offset < 0) return -1;
  // An offset beyond the text finds nothing (not a match at 0).
  if (static_cast<size_t>(offset) > std::strlen(text)) return -1;
  // The position counts from the start of the text, not from the offset: "abc" in "abcabc" from
  // offset 1 gives 3.
  const char* hit = std::strstr(text + offset, pattern);
  return hit ? static_cast<int>(hit - text) : -1;
}

int Count_Words(const char* text) {
  if (!text) return 0;
  int words = 0;
  for (const char* p = text; *p;) {
    while (*p && is_space(*p)) ++p;
    if (!*p) break;
    ++words;
    while (*p && !is_space(*p)) ++p;
  }
  return words;
}

// Both outputs are cleared first and set only on success, so a failure leaves 0 and null. The
// caller frees each word and then the array.
int Split_Words(const char* text, int* count, char*** words) {
  if (count) *count = 0;
  if (words) *words = nullptr;
  // Counting uses the same word rule as the loop below, so i cannot run past the array.
  const int n = Count_Words(text);
  if (n == 0 || !count || !words) return 0;
  char** list = static_cast<char**>(std::calloc(static_cast<size_t>(n), sizeof(char*)));
  if (!list) return 0;
  int i = 0;
  for (const char* p = text; *p;) {
    while (*p && is_space(*p)) ++p;
    if (!*p) break;
    const char* start = p;
    while (*p && !is_space(*p)) ++p;
    const size_t length = static_cast<size_t>(p - start);
    list[i] = static_cast<char*>(std::malloc(length + 1));
    if (!list[i]) {
      // Releases the words copied so far, since the caller never sees a partial list.
      for (int k = 0; k < i; ++k) std::free(list[k]);
      std::free(list);
      return 0;
    }
    std::memcpy(list[i], start, length);
    list[i][length] = '\0';
    ++i;
  }
  *count = n;
  *words = list;
  return 1;
}

}  // extern "C"
