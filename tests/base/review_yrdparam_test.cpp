// Damaged parameter records and text blocks: cut anywhere, words replaced by
// damage, missing closing bytes, absurd counts and lengths. The readers end
// with a status and a record of bounded size, never beyond their buffers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "stream_helpers.h"
#include "yrdparam.h"

using basetest::stream_of;
using basetest::written;

namespace {

// A header with a comment, a value record and a text block, as written.
std::string valid_text() {
  return written([](FILE* f) {
    PARAM_HEADER h;
    Init_Param_Header(&h);
    Set_Param_Header(0x12, 3, 4, "Knoten 7", &h);
    Set_Param_Comment(strdup("Zeile 1\nZeile 2"), &h);
    Write_Param_Header(f, &h);
    Free_Param_Header(&h);
    PARAM_VALUES v;
    Init_Param_Values(&v);
    const int ints[3] = {1, -2, 3};
    const double reals[2] = {1.5, -2.25};
    const char* const strings[2] = {"eins", "zwei"};
    Set_Param_Values(&v, ints, nullptr, 3, nullptr, reals, nullptr, 2, nullptr, strings, nullptr, 2, nullptr);
    Write_Param_Values(f, &v);
    Free_Param_Values(&v);
    Write_TXB(f, std::string(250, 'T').c_str());
  });
}

// Reads what valid_text() holds; the statuses of the three readers.
void read_all(const std::string& text, int flags) {
  FILE* f = stream_of(text);
  PARAM_HEADER h;
  Init_Param_Header(&h);
  Read_Param_Header(f, &h);
  if (h.name) {
    EXPECT_LT(std::strlen(h.name), 200u);
  }
  Free_Param_Header(&h);
  PARAM_VALUES v;
  Init_Param_Values(&v);
  Read_Param_Values(f, 3, 2, 2, &v, flags);
  // every announced entry has its room, nothing more is reachable
  for (int i = -1; i <= v.n_ints; ++i) (void)Param_Int(&v, i);
  for (int i = -1; i <= v.n_reals; ++i) (void)Param_Double(&v, i);
  for (int i = -1; i <= v.n_strings; ++i) EXPECT_LT(std::strlen(Param_String(&v, i)), 100u);
  Free_Param_Values(&v);
  char* t = Read_TXB(f);
  if (t) {
    EXPECT_LE(std::strlen(t), 250u + 250u);
  }
  std::free(t);
  std::fclose(f);
}

std::vector<std::pair<size_t, size_t>> words(const std::string& text) {
  std::vector<std::pair<size_t, size_t>> out;
  size_t i = 0;
  auto blank = [](char c) { return c == ' ' || c == '\n'; };
  while (i < text.size()) {
    while (i < text.size() && blank(text[i])) ++i;
    const size_t start = i;
    while (i < text.size() && !blank(text[i])) ++i;
    if (i > start) out.emplace_back(start, i - start);
  }
  return out;
}

TEST(ReviewParam, DamagedRecordsAreReadWithinBounds) {
  const std::string whole = valid_text();
  for (size_t cut = 0; cut <= whole.size(); ++cut) {
    read_all(whole.substr(0, cut), 0);
    read_all(whole.substr(0, cut), 1);
  }
  for (const auto& [start, length] : words(whole))
    for (const char* r : {"x", "-1", "2147483647", "99999999999", "TXB2147483647", "nan", "\xAE", "\xAF"}) {
      std::string damaged = whole;
      damaged.replace(start, length, r);
      read_all(damaged, 1);
    }
  // every closing byte removed in turn
  for (size_t at = whole.find('\xAF'); at != std::string::npos; at = whole.find('\xAF', at + 1)) {
    std::string damaged = whole;
    damaged.erase(at, 1);
    read_all(damaged, 1);
  }
  std::string garbage;
  for (unsigned i = 0, state = 11; i < 4096; ++i) {
    state = state * 1103515245u + 12345u;
    garbage.push_back(static_cast<char>(state >> 16));
  }
  read_all(garbage, 1);
  read_all("", 1);
}

TEST(ReviewParam, OverLongNamesAndStringsAreCut) {
  const std::string long_text(5000, 'L');
  FILE* f = stream_of("0x1 2 \xAE" + long_text + "\xAF 3 0\n0 0 1\n\xAE" + long_text + "\xAF\n");
  PARAM_HEADER h;
  Init_Param_Header(&h);
  ASSERT_EQ(Read_Param_Header(f, &h), 1);
  EXPECT_EQ(std::string(h.name), std::string(199, 'L'));
  EXPECT_EQ(h.value, 3);
  Free_Param_Header(&h);
  PARAM_VALUES v;
  Init_Param_Values(&v);
  ASSERT_EQ(Read_Param_Values(f, 0, 0, 1, &v, 1), 1);
  EXPECT_EQ(std::string(Param_String(&v, 0)), std::string(99, 'L'));
  Free_Param_Values(&v);
  std::fclose(f);

  char buffer[100];
  FILE* g = stream_of("\xAE" + long_text);  // no closing byte
  EXPECT_EQ(Read_Guillemet_String(g, buffer), 99);
  std::fclose(g);
}

}  // namespace
