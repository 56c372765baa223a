#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "sorting.h"

TEST(RoundToDecimals, HalvesGoUpInExtendedPrecision) {
  struct Case {
    double x;
    int n;
    double expected;
  } cases[] = {
      {1.25, 1, 1.3},    // exactly representable: 12.5 + 0.5 = 13
      {-1.25, 1, -1.2},  // halves go towards plus infinity: floor(-12.5 + 0.5) = -12
      {2.5, 0, 3.0},
      {-2.5, 0, -2.0},
      // The double nearest to 0.15 is 0.1499999999999999944...; the
      // extended product 1.499999999999999944 keeps the difference, so the
      // value rounds down (a double product would round to 1.5 and give 0.2).
      {0.15, 1, 0.1},
      {1.45, 1, 1.4},
      {2.55, 1, 2.5},
      // The double nearest to 2.345 is 2.3450000000000001954 (above 2.345),
      // so its extended product 234.50000000000001954 rounds up.
      {2.345, 2, 2.35},
      {2.335, 2, 2.33},  // 2.33499999999999996447 lies below
      {0.0, 3, 0.0},
      {123.456789, 0, 123.0},
      {123.456789, 4, 123.4568},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(RoundToDecimals(c.x, c.n), c.expected) << c.x << " " << c.n;
}

TEST(RoundToDecimals, MoreThanThirteenDecimalsGoThroughText) {
  // x + 1e-20 printed with 14 decimals and read back.
  EXPECT_DOUBLE_EQ(RoundToDecimals(0.123456789012345678, 14), 0.12345678901235);
  EXPECT_DOUBLE_EQ(RoundToDecimals(-1.5, 14), -1.5);
  // A value whose text does not fit the value buffer is returned as it is.
  EXPECT_DOUBLE_EQ(RoundToDecimals(1e250, 14), 1e250);
}

TEST(SortComparators, ToleranceIsStrict) {
  const double a = 1.000004, b = 1.000009, c = 1.0, d = 1.00002;
  EXPECT_EQ(CompareValueAsc(&a, &b), 0);
  EXPECT_EQ(CompareValueAsc(&c, &d), -1);
  EXPECT_EQ(CompareValueDesc(&c, &d), 1);
  EXPECT_EQ(CompareValueAsc(&d, &c), 1);
}

TEST(Sorting, IndexSortsAndUniqueValues) {
  const double values[] = {3.0, -1.0, 2.0, 10.0};
  int index[4];
  SortIndexByValue(values, index, 4);
  EXPECT_EQ((std::vector<int>(index, index + 4)), (std::vector<int>{1, 2, 0, 3}));
  SortIndexByValueDir(4, values, index, 0);
  EXPECT_EQ((std::vector<int>(index, index + 4)), (std::vector<int>{3, 0, 2, 1}));
  const int keys[] = {5, -2, 7};
  int order[3];
  SortIndexByIntValue(3, keys, order, 1);
  EXPECT_EQ((std::vector<int>(order, order + 3)), (std::vector<int>{1, 0, 2}));

  // Neighbour differences 0.004 round to 0 at two decimals, 0.992 does not.
  double v[] = {2.0, 1.008, 1.0, 1.004};
  ASSERT_EQ(SortUniqueValues(4, v, 1, 2), 2);
  EXPECT_DOUBLE_EQ(v[0], 1.0);
  EXPECT_DOUBLE_EQ(v[1], 2.0);
  double one[] = {4.0};
  EXPECT_EQ(SortUniqueValues(1, one, 1, 2), 1);
  EXPECT_EQ(SortUniqueValues(0, one, 1, 2), 0);
}

TEST(Sorting, PairsWithSecondaryOrder) {
  double keys[] = {2.0, 1.0, 2.0, 1.0};
  double values[] = {9.0, 5.0, 3.0, 4.0};
  SortValuePairs(4, keys, 0, values, 1, 3);  // descending keys, equal keys by ascending values
  EXPECT_EQ((std::vector<double>(keys, keys + 4)), (std::vector<double>{2.0, 2.0, 1.0, 1.0}));
  EXPECT_EQ((std::vector<double>(values, values + 4)), (std::vector<double>{3.0, 9.0, 4.0, 5.0}));
}

TEST(Sorting, ExtremeDigitsAndPower) {
  const double v[] = {3, 1, 1};
  EXPECT_EQ(IndexOfExtreme(3, v, 0), 1);  // first of the ties
  EXPECT_EQ(IndexOfExtreme(3, v, 1), 0);
  EXPECT_EQ(IndexOfExtreme(1, v, 0), 0);
  struct {
    int a, digits;
  } digit_cases[] = {{0, 1}, {9, 1}, {10, 2}, {999, 3}, {1000, 4}, {-5, 1}, {123456789, 9}};
  for (const auto& c : digit_cases) EXPECT_EQ(CountDigits(c.a), c.digits) << c.a;
  EXPECT_EQ(PowerOrZero(-8, 1.0 / 3), 0.0);
  EXPECT_EQ(PowerOrZero(3, 2), 9.0);
  EXPECT_DOUBLE_EQ(PowerOrZero(8, 1.0 / 3), 2.0);
}

TEST(Interpolation, OneDimensionalTables) {
  // Rows of (key, value); ascending keys 0, 10, 20.
  const double asc[] = {0, 0, 10, 100, 20, 200};
  struct Case {
    double x;
    int extrapolate;
    double expected;
  } cases[] = {
      {5, 0, 50}, {25, 0, 200}, {25, 1, 250},
      {-5, 0, 0}, {-5, 1, -50}, {-0.000005, 0, -0.00005},  // within the tolerance the first pair extrapolates
  };
  for (const auto& c : cases)
    EXPECT_NEAR(InterpolateTable1D(asc, 3, 2, c.x, 0, 1, c.extrapolate), c.expected, 1e-12) << c.x;
  const double desc[] = {20, 0, 10, 1, 0, 2};
  EXPECT_DOUBLE_EQ(InterpolateTable1D(desc, 3, 2, 15, 0, 1, 0), 0.5);
  EXPECT_DOUBLE_EQ(InterpolateTable1D(desc, 3, 2, 30, 0, 1, 0), 0.0);
  // Two rows with the same key: an infinite slope.
  const double vertical[] = {2, 1, 2, 5};
  EXPECT_EQ(InterpolateTable1D(vertical, 2, 2, 3, 0, 1, 1), 1e100);
  EXPECT_EQ(InterpolateTable1D(vertical, 2, 2, -3, 0, 1, 1), -1e100);
  EXPECT_EQ(InterpolateTable1D(vertical, 2, 2, 3, 0, 1, 0), 1.0);
  EXPECT_EQ(InterpolateTable1D(vertical, 2, 2, -3, 0, 1, 0), 5.0);
}

TEST(Interpolation, TwoDimensionalTable) {
  // Columns 10 and 20, rows keyed 0 and 1.
  const double t[] = {0, 10, 20,  //
                      0, 1,  2,   //
                      1, 3,  6};
  EXPECT_DOUBLE_EQ(InterpolateTable2D(t, 2, 2, 0.5, 15, 0), 3.0);  // bilinear: 2 and 4 in the columns, 3 between
  EXPECT_DOUBLE_EQ(InterpolateTable2D(t, 2, 2, 1, 20, 0), 6.0);
  EXPECT_DOUBLE_EQ(InterpolateTable2D(t, 2, 2, 0, 30, 0), 2.0);  // clamps to the last column
  EXPECT_DOUBLE_EQ(InterpolateTable2D(t, 2, 2, 0, 30, 1), 3.0);  // extrapolates
}
