#include "olitable.h"

#include "codepage.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <system_error>

namespace {

// Limits of a sane block: the table writer builds its lines in buffers of 512
// characters, so no table has more boundaries than that; title groups and
// heading lines are few. Larger counts come from damaged files only.
constexpr long kMaxTitleLines = 999;
constexpr long kMaxHeadingLines = 9;
constexpr long kMaxBoundaries = 512;
constexpr double kMaxBoundary = 10000.0;

// The colours of the table sheet (host colour values, red in bits 0-7, green
// 8-15, blue 16-23).
int sheet_colours[OLI_TABLE_COLOUR_COUNT] = {
    0xF0F0F0,  // title background
    0xF0F0F0,  // heading background
    0xFFFFFF,  // body background
    0x000000,  // text
    0xA0A0A0,  // frame and grid
    0xA00000,  // emphasis (dark blue)
    0xFF9933,  // selection background
    0xFFFFFF,  // selection text
};

// A source of lines without their line ends: the stream or lines in memory.
// take() reads the next line; give_back() returns the line just taken, so a
// block that is cut by the next one leaves that line to its reader.
class LineSource {
 public:
  virtual ~LineSource() = default;
  virtual bool take(std::string& line) = 0;
  virtual void give_back() = 0;
};

class StreamLines : public LineSource {
 public:
  explicit StreamLines(FILE* stream) : stream_(stream) {}
  bool take(std::string& line) override {
    last_ = std::ftell(stream_);
    line.clear();
    int c;
    bool any = false;
    while ((c = std::getc(stream_)) != EOF) {
      any = true;
      if (c == '\n') break;
      line.push_back(static_cast<char>(c));
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return any;
  }
  void give_back() override {
    if (last_ >= 0) std::fseek(stream_, last_, SEEK_SET);
  }

 private:
  FILE* stream_;
  long last_ = -1;
};

// Lines in memory: a vector of strings or the compact TextLines.
template <typename Lines>
class MemoryLines : public LineSource {
 public:
  MemoryLines(const Lines& lines, std::size_t pos) : lines_(lines), pos_(pos) {}
  bool take(std::string& line) override {
    if (pos_ >= lines_.size()) return false;
    line = lines_[pos_++];
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
  }
  void give_back() override {
    if (pos_ > 0) --pos_;
  }
  std::size_t pos() const { return pos_; }

 private:
  const Lines& lines_;
  std::size_t pos_;
};

bool starts_with(const std::string& s, std::string_view p) { return s.compare(0, p.size(), p) == 0; }

bool is_end_line(const std::string& line) { return line == "#END_OF_TEXT"; }

// The text of a text line: the one blank that leads it in the print list
// does not belong to the text.
std::string text_of(const std::string& line) { return starts_with(line, " ") ? line.substr(1) : line; }

// Splits a line of numbers at blanks and tabs; false when a field is not a
// number of the asked type (or not finite).
template <typename T>
bool numbers_of(const std::string& line, std::vector<T>& out, std::size_t most) {
  out.clear();
  const char* p = line.data();
  const char* end = p + line.size();
  while (p < end) {
    while (p < end && (*p == ' ' || *p == '\t')) ++p;
    if (p == end) break;
    if (out.size() >= most) return false;
    const char* q = p;
    while (q < end && *q != ' ' && *q != '\t') ++q;
    T v{};
    auto [stop, ec] = std::from_chars(*p == '+' ? p + 1 : p, q, v);
    if (ec != std::errc() || stop != q) return false;
    if constexpr (std::is_floating_point_v<T>)
      if (!std::isfinite(v)) return false;
    out.push_back(v);
    p = q;
  }
  return true;
}

class Reader {
 public:
  Reader(LineSource& src, long first_line, std::size_t keep_rows = static_cast<std::size_t>(-1))
      : src_(src), line_no_(first_line - 1), keep_rows_(keep_rows) {}

  OLI_TABLE* read() {
    std::string line;
    // Empty lines before the block belong to no block.
    for (;;) {
      if (!src_.take(line)) return nullptr;
      ++line_no_;
      if (!line.empty()) break;
    }
    if (line != "#SHOWTABLE") {
      src_.give_back();
      --line_no_;
      return nullptr;
    }
    t_ = new OLI_TABLE;
    read_block();
    return t_;
  }

 private:
  // The next line of the block; false at the end of the file and at a line
  // that starts the next block or record (given back to the source).
  bool next(std::string& line, bool end_allowed = false) {
    if (!src_.take(line)) return false;
    ++line_no_;
    if (platform::is_print_list_keyword_line(line) || (!end_allowed && is_end_line(line))) {
      src_.give_back();
      --line_no_;
      return false;
    }
    return true;
  }

  void fail(long line, const std::string& what) {
    if (!t_->complete) return;  // the first fault is the one reported
    t_->complete = false;
    t_->error_line = line;
    t_->message = "Zeile " + std::to_string(line) + ": " + what;
  }

  void cut() { fail(line_no_ + 1, "Die Tabelle bricht ab, ihre Zeile \"#END_OF_TEXT\" fehlt."); }

  void body_line(const std::string& line) {
    if (t_->rows.size() < keep_rows_)
      t_->rows.push_back(text_of(line));
    else
      ++t_->rows_left_out;
  }

  // After a fault in the block's frame the rest of it is kept as text lines,
  // so that nothing read is lost.
  void rest_as_text() {
    t_->kind = OLI_TABLE_TEXT;
    std::string line;
    while (next(line, true)) {
      if (is_end_line(line)) return;
      body_line(line);
    }
    if (t_->complete) cut();
  }

  void read_block() {
    std::string line;
    if (!next(line)) return cut();
    std::vector<long> counts;
    if (!numbers_of(line, counts, 3) || counts.size() != 3 ||
        std::any_of(counts.begin(), counts.end(), [](long c) { return c < 0 || c > kMaxTitleLines; })) {
      fail(line_no_, "Die Zeile mit der Zahl der Titelzeilen ist unlesbar.");
      t_->rows.push_back(text_of(line));
      return rest_as_text();
    }
    for (int g = 0; g < 3; ++g) {
      t_->title_counts[g] = static_cast<int>(counts[g]);
      for (long i = 0; i < counts[g]; ++i) {
        if (!next(line)) return cut();
        t_->titles[g].push_back(text_of(line));
      }
    }
    if (!next(line)) return cut();
    std::vector<long> f;
    if (!numbers_of(line, f, 16) || f.size() < 4) {
      fail(line_no_, "Die Strukturzeile der Tabelle ist unlesbar.");
      t_->rows.push_back(text_of(line));
      return rest_as_text();
    }
    if (f[2] != -1 || f[3] != -1) {
      if (f[0] == 0 && f[1] == 0 && f[2] == 0 && f[3] == 0) {
        t_->kind = OLI_TABLE_TITLES;  // titles alone: no body and no end line
        return;
      }
      fail(line_no_, "Die Strukturzeile der Tabelle ist unlesbar.");
      t_->rows.push_back(text_of(line));
      return rest_as_text();
    }
    const long k = f.size() >= 5 ? f[4] : 0;
    if (f[0] < 0 || f[0] > kMaxHeadingLines || f[1] < 0 || f[1] > kMaxHeadingLines || k < 0 || k > kMaxBoundaries) {
      fail(line_no_, "Die Strukturzeile der Tabelle nennt ungültige Zahlen."_dos);
      t_->rows.push_back(text_of(line));
      return rest_as_text();
    }
    t_->kind = f.size() == 4 ? OLI_TABLE_TEXT : OLI_TABLE_COLUMNS;
    t_->heading_lines = static_cast<int>(f[0]);
    t_->unit_lines = static_cast<int>(f[1]);
    t_->structure_flag = f.size() >= 13 ? static_cast<int>(f[12]) : 0;
    if (k > 0) {
      if (!next(line)) return cut();
      std::vector<double> b;
      bool ok = numbers_of(line, b, static_cast<std::size_t>(k)) && static_cast<long>(b.size()) == k;
      for (std::size_t i = 0; ok && i < b.size(); ++i)
        ok = b[i] >= 0 && b[i] <= kMaxBoundary && (i == 0 || b[i] >= b[i - 1]);
      if (!ok) {
        fail(line_no_, "Die Spaltengrenzen der Tabelle sind unlesbar.");
        t_->rows.push_back(text_of(line));
        return rest_as_text();
      }
      t_->boundaries = b;
    }
    for (int i = 0; i < t_->heading_lines; ++i) {
      if (!next(line)) return cut();
      t_->headings.push_back(text_of(line));
    }
    for (int i = 0; i < t_->unit_lines; ++i) {
      if (!next(line)) return cut();
      t_->units.push_back(text_of(line));
    }
    while (next(line, true)) {
      if (is_end_line(line)) return;
      body_line(line);
    }
    cut();
  }

  LineSource& src_;
  long line_no_;
  std::size_t keep_rows_;
  OLI_TABLE* t_ = nullptr;
};

}  // namespace

namespace platform {

bool is_print_list_keyword_line(const std::string& line) {
  static const char* const keys[] = {"#SHOWTABLE", "#SHOWGRAFIC", "#SHOWPARA", "#LAYOUT", "#NEWPAGE", "#CONTENTS"};
  for (const char* k : keys) {
    const std::size_t n = std::char_traits<char>::length(k);
    if (line.compare(0, n, k) == 0 && (line.size() == n || line[n] == ' ' || line[n] == '\r')) return true;
  }
  return false;
}

namespace {

template <typename Lines>
OLI_TABLE* read_table_in_memory(const Lines& lines, std::size_t& pos, long first_line, std::size_t keep_rows) {
  MemoryLines<Lines> src(lines, pos);
  Reader reader(src, first_line + static_cast<long>(pos), keep_rows);
  OLI_TABLE* t = reader.read();
  if (t) pos = src.pos();
  return t;
}

}  // namespace

OLI_TABLE* read_oli_table(const std::vector<std::string>& lines, std::size_t& pos, long first_line) {
  return read_table_in_memory(lines, pos, first_line, static_cast<std::size_t>(-1));
}

OLI_TABLE* read_oli_table(const TextLines& lines, std::size_t& pos, long first_line, std::size_t keep_rows) {
  return read_table_in_memory(lines, pos, first_line, keep_rows);
}

}  // namespace platform

extern "C" {

OLI_TABLE* readOLITableFromFILE(FILE* stream) {
  if (!stream) return nullptr;
  StreamLines src(stream);
  return Reader(src, 1).read();
}

void deleteOLITable(OLI_TABLE* table) { delete table; }

int getOLITableColours(int* colours, int n) {
  if (!colours || n < 1) return 0;
  const int count = std::min(n, OLI_TABLE_COLOUR_COUNT);
  std::copy(sheet_colours, sheet_colours + count, colours);
  return count;
}

int setOLITableColours(const int* colours, int n) {
  if (!colours || n < 1) return 0;
  const int count = std::min(n, OLI_TABLE_COLOUR_COUNT);
  std::copy(colours, colours + count, sheet_colours);
  return count;
}

}  // extern "C"
