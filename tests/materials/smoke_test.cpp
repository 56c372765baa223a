/*
 * Checks that the timber grade table links and returns a row.
 */
#include <gtest/gtest.h>
#include "holzgueten.h"
TEST(Smoke, Builds) { EXPECT_NE(Timber_Grade_Row(0, 5), nullptr); }
