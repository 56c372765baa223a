// An in-memory print-list stream for the writer tests.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

class Capture {
 public:
  Capture() : stream_(open_memstream(&buffer_, &size_)) {}
  ~Capture() {
    // Closing can still move the buffer, so it must come before the free.
    if (stream_) std::fclose(stream_);
    std::free(buffer_);
  }
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;
  FILE* f() const { return stream_; }
  std::string text() {
    // Only a flush or close brings buffer_ and size_ up to date.
    std::fflush(stream_);
    return std::string(buffer_, size_);
  }

 private:
  char* buffer_ = nullptr;
  size_t size_ = 0;
  FILE* stream_;
};
