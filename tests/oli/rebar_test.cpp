#include <gtest/gtest.h>

#include "rebar.h"

namespace {

TEST(Rebar, StandardDiameterBelow) {
  struct Case {
    double d, below;
  } cases[] = {{0.033, 0.032}, {0.030, 0.028}, {0.016, 0.014}, {0.0061, 0.006}, {0.006, -1}, {0.001, -1}};
  for (const Case& k : cases) EXPECT_EQ(StandardBarBelow(k.d), k.below) << k.d;
  EXPECT_EQ(StandardBarDiameters[0], 0.006);
  EXPECT_EQ(StandardBarDiameters[9], 0.032);
}

TEST(Rebar, CountsAndAreas) {
  // One bar of 16 mm: pi/4 * 0.016^2 = 0.00020106 m^2.
  EXPECT_EQ(BarCountForArea(0.0006, 0.016), 3);         // 2.98 bars
  EXPECT_EQ(BarCountForArea(0.00061, 0.016), 4);        // 3.03 bars
  EXPECT_EQ(BundleCountForArea(0.0006, 0.016, -2), 2);  // 1.49 bundles of 2
  EXPECT_DOUBLE_EQ(BarsArea(2, 0.012), 0.000226);       // 2 * 0.000113097 rounded to 6 decimals
  EXPECT_NEAR(BundleArea(3, 2, 0.01), 3 * 0.7853981633974483 * 2 * 0.0001, 1e-15);
  EXPECT_EQ(BundleArea(-1, 2, 0.01), 0.0);
  // Two bars: 0.000057, 0.000101, 0.000157, 0.000226 m^2 for indexes 0 to 3.
  EXPECT_EQ(SmallestBarForArea(0.0002, 2, 1), 3);
  EXPECT_EQ(SmallestBarForArea(1.0, 2, 1), -1);
  int count = 0, index = 0;
  // 0.0005 m^2 from 12 to 16 mm: 4 bars of 12 mm give 0.000452, 4 of 14 mm 0.000616.
  EXPECT_EQ(FindBarCountAndDiameter(0.0005, 4, 3, 5, 1, &count, &index), 4);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(index, 4);
  // Outside its limits the search ends with nothing found.
  EXPECT_EQ(FindBarCountAndDiameter(1e300 * 1e300, 1, 0, 9, 1, &count, &index), 0);
  EXPECT_EQ(index, -1);
  EXPECT_EQ(FindBarCountAndDiameter(0.001, 1, 5, 3, 1, &count, &index), 0);
}

TEST(Rebar, AreaPerLength) {
  // 100 * pi/4 / 0.15 = 523.5987... hundredths: remainder above 0.4999, half step.
  EXPECT_DOUBLE_EQ(BarAreaPerLengthStepped(0.15, 1), 5.235);
  // 314.159... hundredths: stepped down.
  EXPECT_DOUBLE_EQ(BarAreaPerLengthStepped(0.25, 1), 3.14);
  EXPECT_EQ(BarAreaPerLengthStepped(0, 1), 0.0);
  EXPECT_DOUBLE_EQ(BarAreaPerLength(0.15, 0.01), 0.000524);  // 0.00052360 rounded
  EXPECT_EQ(BarAreaPerLength(1e-9, 0.01), 0.0);
}

TEST(Rebar, SpacingsAndLayouts) {
  EXPECT_DOUBLE_EQ(BarAxisOffset(0.03, 0.008, 1, 0.016), 0.046);
  EXPECT_DOUBLE_EQ(BarAxisOffset(0.03, 0.008, 2, 0.016), 0.054);
  EXPECT_EQ(BarsOverLength(1.0, 0.15), 7);  // 7.67
  EXPECT_EQ(BarsOverLength(0.1, 0.15), 2);
  EXPECT_EQ(BarPitchesInWidth(0.3, 0.03, 0.02, 0.016), 6);  // 0.224 / 0.036 = 6.2
  EXPECT_EQ(BarPitchesInWidth(0.1, 0.03, 0.05, 0.016), 0);
  EXPECT_NEAR(ChordOfDivision(6, 0.1), 0.1, 1e-15);
  EXPECT_EQ(ChordOfDivision(0, 0.1), 1e100);
  EXPECT_EQ(PitchOverLength(1, 2.0), 1e100);
  EXPECT_DOUBLE_EQ(PitchOverLength(5, 2.0), 0.5);
  EXPECT_EQ(BarsOnCircle(0.1, 0.2), 12);  // pi / asin(0.25) = 12.43
}

}  // namespace
