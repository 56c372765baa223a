// Shared fixture of the member report tests: a hand-filled member handed out
// by the member hook, both report streams captured, and the notation in which
// the expected print-list texts are typed.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "member_report.h"

namespace mrtest {

// Expected print-list bytes typed as the texts read: "Î" is the escape byte
// 0xCE (so "fÎ\\m,dÎr" is f with the subscript m,d), σ τ γ ω → ≤ ≥ are the
// glyph bytes of the print list, {y} and {z} the two axis glyphs, and every
// other character is its code-page-437 byte (ä, ü, ß ...).
std::string oli(const std::string& readable);
// The reverse, for messages of failed comparisons.
std::string readable(const std::string& bytes);

// A member as the embedding program fills it.
struct Member {
  MEMBER_RECORD record{};
  MEMBER_VALUES values{};
  float& operator[](int position) { return values.at[position]; }
  // A rectangle b × d (cm).
  Member& rectangle(float b, float d);
  // Designed to the limit-state standards (position 41 set).
  Member& limit_state();
};

// Keys of the hook: 1 the fixture's member, 2 a hook answer without values;
// any other key delivers nothing.
constexpr int kMember = 1;
constexpr int kNoValues = 2;

class MemberReportTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // What the stream received since the last call (the stream is emptied).
  std::string member_text();
  std::string stress_text();

  Member m;

 private:
  static int hook(int key, MEMBER_RECORD** member, MEMBER_VALUES** values, void** extra);
  static MemberReportTest* current_;
  FILE* member_stream_ = nullptr;
  FILE* stress_stream_ = nullptr;
};

// Compares print-list bytes and shows both readably when they differ.
#define EXPECT_OLI(actual, expected_readable) \
  EXPECT_EQ(mrtest::readable(actual), mrtest::readable(mrtest::oli(expected_readable)))

}  // namespace mrtest
