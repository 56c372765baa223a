/*
 * Checks the text formatNumber gives for padded fixed-point fields and for compact factors. Both
 * tests go through one helper, which copies the result into a string before its local buffer goes
 * out of scope.
 */
#include <gtest/gtest.h>

#include <string>

#include "reduvorore_format.h"

namespace {

std::string text(double v, int flags, int width, int decimals) {
  char buf[FORMAT_NUMBER_SIZE];
  return formatNumber(v, flags, width, 0, decimals, buf);
}

TEST(FormatNumber, FixedPointRightAlignedWithPoint) {
  EXPECT_EQ(text(12.5, 0, 7, 2), "  12.50");
  EXPECT_EQ(text(-3.25, 0, 4, 2), "-3.25");   // wider than the width: not cut
  EXPECT_EQ(text(7.6, 16, 4, 3), "   8");     // flags 16: a whole number
  EXPECT_EQ(text(-0.004, 0, 5, 2), " 0.00");  // no negative zero
  EXPECT_EQ(text(1e100, 0, 6, 2), "1.00e+100");
  // The width of 500 is cut to the buffer size, less one byte for the terminator.
  EXPECT_EQ(text(1.0, 0, 500, 1).size(), static_cast<size_t>(FORMAT_NUMBER_SIZE - 1));
}

TEST(FormatNumber, FactorTextsOfTheCombinationTableHaveNoPaddingNorTrailingZeros) {
  EXPECT_EQ(text(1.35, FORMAT_NUMBER_FACTOR, 20, 2), "1.35");
  EXPECT_EQ(text(1.5, FORMAT_NUMBER_FACTOR, 20, 2), "1.5");
  EXPECT_EQ(text(2.0, FORMAT_NUMBER_FACTOR, 20, 2), "2");
  EXPECT_EQ(text(10.0, FORMAT_NUMBER_FACTOR, 20, 2), "10");
  EXPECT_EQ(text(0.666, FORMAT_NUMBER_FACTOR, 20, 2), "0.67");
  EXPECT_EQ(text(-0.004, FORMAT_NUMBER_FACTOR, 20, 2), "0");
}

}  // namespace
