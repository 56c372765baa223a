// Helpers of the annex block tests: text in and out of a temporary stream.
#pragma once

#include <cstdio>
#include <string>

namespace annextest {

// A temporary stream holding the text, positioned at its start.
inline FILE* stream_of(const std::string& text) {
  FILE* f = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), f);
  std::rewind(f);
  return f;
}

// Everything written into the stream.
inline std::string text_of(FILE* f) {
  std::string out;
  std::rewind(f);
  int c;
  while ((c = std::fgetc(f)) != EOF) out.push_back(static_cast<char>(c));
  return out;
}

template <class Writer>
std::string written(Writer writer) {
  FILE* f = std::tmpfile();
  writer(f);
  std::string out = text_of(f);
  std::fclose(f);
  return out;
}

}  // namespace annextest
