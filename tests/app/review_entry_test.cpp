// Damaged position descriptions and odd start-up arguments: the program
// starts with what it can use and never reads beyond a buffer.
#include <gtest/gtest.h>

#include <string>

#include "entry.h"
#include "startup_values.h"
#include "test_support.h"

namespace {

TEST(ReviewEntry, DamagedPositionDescriptionsGiveATitleOrNone) {
  zqtest::ScratchDir dir;
  dir.enter();
  std::string garbage;
  for (unsigned i = 0, state = 5; i < 4096; ++i) {
    state = state * 1103515245u + 12345u;
    garbage.push_back(static_cast<char>(state >> 16));
  }
  const std::string cases[] = {
      "",
      "Bauteil\n",
      "Bauteil\n12",
      garbage,
      "Bauteil\n12\n" + std::string(200000, '\xDB') + "\n",
      std::string(3, '\0') + "\n\0\n\0\n",
      "\xAE\n\xAF\n\xAE",
  };
  for (const std::string& text : cases) {
    dir.write("A_01.txt", text);
    Derive_Start_Values("A", "1");
    EXPECT_STREQ(inp_path, "A_01.inp");
    if (!position_title.isEmpty()) {
      EXPECT_TRUE(position_caption.endsWith(position_title));
    }
  }
}

TEST(ReviewEntry, OddFileNumbersGiveAFileNameInsideItsBuffer) {
  zqtest::ScratchDir dir;
  dir.enter();
  const char* numbers[] = {"x", "", "-5", "2147483647", "99999999999999999999", "7abc"};
  // The longest identifier taken (one of 100 characters is refused now, no
  // longer cut); a number beyond an int is refused.
  for (const char* n : numbers) {
    const bool taken = Derive_Start_Values(std::string(15, 'K').c_str(), n);
    EXPECT_EQ(taken, std::string(n) != "99999999999999999999") << n;
    EXPECT_LT(std::string(inp_path).size(), static_cast<size_t>(kPathSize));
    if (taken) {
      EXPECT_EQ(std::string(inp_path).substr(0, 16), std::string(15, 'K').append("_"));
    } else {
      EXPECT_STREQ(inp_path, "");
    }
  }
  EXPECT_FALSE(Derive_Start_Values(std::string(100, 'K').c_str(), "1"));
  EXPECT_STREQ(inp_path, "");
  Derive_Start_Values("A", nullptr);
  EXPECT_STREQ(inp_path, "A_00.inp");
}

}  // namespace
