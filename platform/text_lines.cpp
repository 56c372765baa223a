#include "text_lines.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace platform {

TextLines::TextLines(std::string bytes, std::size_t longest) : bytes_(std::move(bytes)), longest_(longest) {
  const char* const data = bytes_.data();
  const std::size_t size = bytes_.size();
  std::size_t start = 0;
  while (start < size) {
    if (count_ % kStride == 0) marks_.push_back(start);
    const void* nl = std::memchr(data + start, '\n', size - start);
    const std::size_t end = nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - data) : size;
    const std::size_t length = end - start - (end > start && data[end - 1] == '\r' ? 1 : 0);
    if (length > longest_ && cut_lines_++ == 0) first_cut_line_ = count_;
    ++count_;
    if (!nl) break;
    start = end + 1;
  }
  if (cut_lines_ == 0) first_cut_line_ = count_;
}

std::size_t TextLines::start_of(std::size_t i) const {
  std::size_t line = cached_line_, start = cached_start_;
  if (i < line || i - line >= kStride) {
    line = i / kStride * kStride;
    start = marks_[i / kStride];
  }
  const char* const data = bytes_.data();
  for (; line < i; ++line)
    start = static_cast<std::size_t>(static_cast<const char*>(std::memchr(data + start, '\n', bytes_.size() - start)) -
                                     data) +
            1;
  cached_line_ = i;
  cached_start_ = start;
  return start;
}

std::string TextLines::operator[](std::size_t i) const {
  const std::size_t start = start_of(i);
  const void* nl = std::memchr(bytes_.data() + start, '\n', bytes_.size() - start);
  std::size_t end = nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - bytes_.data()) : bytes_.size();
  if (end > start && bytes_[end - 1] == '\r') --end;
  return bytes_.substr(start, std::min(end - start, longest_));
}

}  // namespace platform
