/*
 * Checks that the plot library links and reports format level 338.
 */
#include <gtest/gtest.h>
#include "zoliplot.h"
TEST(PlotSmoke, Builds) { EXPECT_EQ(OliGetOutputFormatLevel(), 338); }
