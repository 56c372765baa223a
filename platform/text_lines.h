// The lines of a text held in memory once: the bytes and a mark at every
// 64th line start, instead of one string per line.
//
// A file of nothing but line feeds costs a string of 32 bytes per byte when
// it is split into strings; here it costs one pointer-sized mark per 64
// lines. The lines are read front to back (with a step back now and then):
// the line after the last one read is found from there, any other from the
// nearest mark before it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

class TextLines {
 public:
  TextLines() = default;
  // The text split at LF; a CR before the LF is no part of the line. A last
  // line without LF counts; the empty text has no line. A line longer than
  // `longest` bytes is handed out cut to that length.
  explicit TextLines(std::string bytes, std::size_t longest = static_cast<std::size_t>(-1));

  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  // Line i (0-based) without its line end; i must be below size().
  std::string operator[](std::size_t i) const;
  // The lines handed out cut, and the first of them (0-based; size() when
  // there is none).
  std::size_t cut_lines() const { return cut_lines_; }
  std::size_t first_cut_line() const { return first_cut_line_; }

 private:
  static constexpr std::size_t kStride = 64;
  // The byte where line i starts.
  std::size_t start_of(std::size_t i) const;

  std::string bytes_;
  std::size_t longest_ = static_cast<std::size_t>(-1);
  std::size_t count_ = 0;
  std::size_t cut_lines_ = 0;
  std::size_t first_cut_line_ = 0;
  std::vector<std::size_t> marks_;  // start of line k * kStride
  mutable std::size_t cached_line_ = 0;
  mutable std::size_t cached_start_ = 0;
};

}  // namespace platform
