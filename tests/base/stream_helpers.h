// Streams over bytes for the reader and writer tests.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

namespace basetest {

// A readable stream holding the bytes (closed by the caller).
inline FILE* stream_of(const std::string& bytes) {
  FILE* f = std::tmpfile();
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::rewind(f);
  return f;
}

// The bytes that the writer puts into a stream.
inline std::string written(const std::function<void(FILE*)>& writer) {
  FILE* f = std::tmpfile();
  writer(f);
  std::fflush(f);
  std::rewind(f);
  std::string bytes;
  int c;
  while ((c = std::fgetc(f)) != EOF) bytes.push_back(static_cast<char>(c));
  std::fclose(f);
  return bytes;
}

// What is left in the stream from its current position.
inline std::string rest_of(FILE* f) {
  std::string bytes;
  int c;
  while ((c = std::fgetc(f)) != EOF) bytes.push_back(static_cast<char>(c));
  return bytes;
}

}  // namespace basetest
