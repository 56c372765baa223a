/*
 * Translates between typed expected texts and print-list bytes, and lends the running test's
 * member and two temporary files to the report library through its global hook and stream
 * variables. The hook is static, so it finds the test through current_, which is set only between
 * SetUp and TearDown. Reports then write into the temporary files, and each text getter returns
 * what has gathered there and empties the file.
 */
#include "member_report_fixture.h"

#include <unistd.h>

#include <cstring>

#include "codepage.h"

namespace mrtest {

namespace {

struct Glyph {
  const char* readable;
  unsigned char byte;
};

// Longest first where one readable form begins another.
constexpr Glyph kGlyphs[] = {
    {"{y}", 0xC1}, {"{z}", 0xD3}, {"Î", 0xCE}, {"σ", 0xCC}, {"τ", 0xD6},
    {"γ", 0xC0},   {"ω", 0xD0},   {"→", 0x88}, {"≤", 0xF3}, {"≥", 0xF2},
};

// Truncating does not move the file position, so the second rewind is needed for the next report
// to start at offset 0 instead of behind a gap of zero bytes.
std::string read_and_empty(FILE* s) {
  std::fflush(s);
  std::string text;
  std::rewind(s);
  for (int c; (c = std::fgetc(s)) != EOF;) text.push_back(static_cast<char>(c));
  std::rewind(s);
  if (ftruncate(fileno(s), 0) != 0) ADD_FAILURE() << "cannot empty the captured stream";
  return text;
}

}  // namespace

std::string oli(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    bool glyph = false;
    for (const Glyph& g : kGlyphs) {
      const size_t n = std::strlen(g.readable);
      if (text.compare(i, n, g.readable) == 0) {
        out.push_back(static_cast<char>(g.byte));
        i += n;
        glyph = true;
        break;
      }
    }
    if (glyph) continue;
    // One character: ASCII, or a UTF-8 sequence of a code-page-437 character.
    size_t n = 1;
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // The lead byte gives the sequence length: ü is C3 BC, and C3 falls in the last range, so n =
    // 2.
    if (c >= 0xF0)
      n = 4;
    else if (c >= 0xE0)
      n = 3;
    else if (c >= 0xC0)
      n = 2;
    out += cp437::from_utf8(text.substr(i, n));
    i += n;
  }
  return out;
}

std::string readable(const std::string& bytes) {
  std::string out;
  for (const char ch : bytes) {
    const unsigned char c = static_cast<unsigned char>(ch);
    const Glyph* hit = nullptr;
    for (const Glyph& g : kGlyphs)
      if (g.byte == c) hit = &g;
    // The glyph table wins over the code page, so 0xD3 reads {z}.
    if (hit)
      out += hit->readable;
    else
      out += cp437::to_utf8(std::string(1, ch));
  }
  return out;
}

Member& Member::rectangle(float b, float d) {
  record.shape = 1;
  values.at[MV_DIMENSIONS] = b;
  values.at[MV_DIMENSIONS + 1] = d;
  return *this;
}

Member& Member::limit_state() {
  values.at[MV_LIMIT_STATE] = 1;
  return *this;
}

MemberReportTest* MemberReportTest::current_ = nullptr;

int MemberReportTest::hook(int key, MEMBER_RECORD** member, MEMBER_VALUES** values, void**) {
  if (!current_) return 0;
  if (key == kMember) {
    *member = &current_->m.record;
    *values = &current_->m.values;
    return 1;
  }
  // Answers 1 but leaves *values as the caller set it.
  if (key == kNoValues) {
    *member = &current_->m.record;
    return 1;
  }
  return 0;
}

void MemberReportTest::SetUp() {
  Reset_Member_Module();
  current_ = this;
  member_hook = hook;
  member_stream_ = std::tmpfile();
  stress_stream_ = std::tmpfile();
  member_report_file = member_stream_;
  stress_report_file = stress_stream_;
}

void MemberReportTest::TearDown() {
  // Detach the streams before closing them, so no report can reach a closed FILE.
  member_report_file = nullptr;
  stress_report_file = nullptr;
  Reset_Member_Module();
  current_ = nullptr;
  std::fclose(member_stream_);
  std::fclose(stress_stream_);
}

std::string MemberReportTest::member_text() { return read_and_empty(member_stream_); }
std::string MemberReportTest::stress_text() { return read_and_empty(stress_stream_); }

}  // namespace mrtest
