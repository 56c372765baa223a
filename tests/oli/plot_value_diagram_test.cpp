// Value diagrams in the box (0, 0)-(10.5, 10) with the text height 0.54, so
// that the plot area starts at xa = 0 + 0.54 - 0.04 = 0.5 and is 10 wide.
// The tick number line lies at 10 + 0.08 + 0.4 * 0.54 = 10.296, the axis
// label at xa - 0.8 * 0.54 - 0.04 = 0.028 left of a base line at xa.
#include <vector>

#include "composite_fixture.h"
#include "plot_composites.h"

using plottest::lines;
using plottest::PlotTest;
using plottest::texts_of;

namespace {

class ValueDiagramTest : public PlotTest {
 protected:
  void SetUp() override {
    PlotTest::SetUp();
    begin(-5, -5, 20, 20);
  }
  // The diagram of the values at the running coordinates 0, 1, 2, ...;
  // returns what it wrote.
  std::string draw(std::vector<double> values, const char* caption = "", int* result = nullptr) {
    std::vector<double> position(values.size());
    for (size_t i = 0; i < values.size(); ++i) position[i] = static_cast<double>(i);
    const int r = OliPlotValueDiagram(0, 0, 10.5, 10, position.data(), values.data(), static_cast<int>(values.size()),
                                      "L", caption, 0.54);
    if (result) *result = r;
    kept = values;
    return out.take();
  }
  std::vector<double> kept;  // the values after the call
};

TEST_F(ValueDiagramTest, PositiveValuesWholeBlock) {
  // Values 0, 5, 20, 37: range 37, sx = 10/37; X = 0.5 + v * 10/37 gives
  // 0.5, 1.851351, 5.905405, 10.5; Y = 10/3 per step. Half range 18.5
  // divided once by 10: tick 1 * 10 = 10; ticks at 0.5 + t * 10/37.
  int result = 0;
  const std::string text = draw({0, 5, 20, 37}, "", &result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(text,
            " 30\n"
            " 20  11\n"
            " 6 0.015000\n"
            " 18 6 0.500000 0.000000 0.500000 0.000000 1.851351 3.333333 5.905405 6.666667 10.500000 10.000000 "
            "0.500000 10.000000 \n"
            " 1  0.500000 0.000000 0.500000 0.000000\n"
            " 1  0.500000 0.000000 1.851351 3.333333\n"
            " 1  1.851351 3.333333 5.905405 6.666667\n"
            " 1  5.905405 6.666667 10.500000 10.000000\n"
            " 1  10.500000 10.000000 0.500000 10.000000\n"
            " 1  0.500000 0.000000 0.500000 10.000000\n"
            " 6 0.040000\n"
            " 1  0.500000 0.000000 0.500000 10.000000\n"
            " 1  0.500000 10.000000 10.500000 10.000000\n"
            " 6 0.010000\n"
            " 8 6\n"
            " 13 0.432000\n"
            " 1  3.202703 9.940000 3.202703 10.060000\n"
            " 14 0.000000 0\n"
            " 10 3.202703 10.296000 3.202703 10.296000 210 \xAE"
            "10\xAF\n"
            " 1  5.905405 9.940000 5.905405 10.060000\n"
            " 14 0.000000 0\n"
            " 10 5.905405 10.296000 5.905405 10.296000 210 \xAE"
            "20\xAF\n"
            " 1  8.608108 9.940000 8.608108 10.060000\n"
            " 14 0.000000 0\n"
            " 10 8.608108 10.296000 8.608108 10.296000 210 \xAE"
            "30\xAF\n"
            " 7 7\n"
            " 20  0\n"
            " 23 1 0\n"
            " 13 0.540000\n"
            " 14 90.000000 0\n"
            " 10 0.028000 5.000000 0.028000 5.000000 210 \xAE"
            "L\xAF\n"
            " 31\n");
}

TEST_F(ValueDiagramTest, TickNumbersOfTheValueSets) {
  struct Case {
    std::vector<double> values;
    std::vector<std::string> numbers;  // the texts of command 10, the axis label last
  };
  const Case cases[] = {
      // Mixed, range 40: tick 20; "0" at the zero line, no -20 (below -10).
      {{-10, 0, 30}, {"0", "20", "L"}},
      // Negative, range 8 (half 4): tick 4, from the right.
      {{-4, -12}, {"-4", "-8", "-12", "L"}},
      // All 3: the range becomes 3 (half 1.5): tick 1.
      {{3, 3, 3}, {"1", "2", "3", "L"}},
      // 0 and 0.8: half 0.4 times 10 once: tick 4 * 0.1 with one decimal.
      {{0, 0.8}, {"0.4", "0.8", "L"}},
  };
  for (const Case& c : cases) EXPECT_EQ(texts_of(draw(c.values), " 10 "), c.numbers);
}

TEST_F(ValueDiagramTest, WhereTheBaseLineAndTheLabelStand) {
  // Mixed -10, 0, 30: sx = 10/40; the zero line at 0.5 + 10/4 = 3, the
  // label 0.472 left of it, "20" at 0.5 + 30/4 = 8.
  std::string text = draw({-10, 0, 30});
  EXPECT_NE(text.find(" 6 0.040000\n 1  3.000000 0.000000 3.000000 10.000000\n"), std::string::npos) << text;
  EXPECT_NE(text.find(" 10 3.000000 10.296000 3.000000 10.296000 210 \xAE"
                      "0\xAF"),
            std::string::npos);
  EXPECT_NE(text.find(" 10 8.000000 10.296000"), std::string::npos);
  EXPECT_NE(text.find(" 10 2.528000 5.000000"), std::string::npos);
  // Negative -4, -12: the axis at the right edge 10.5, the label right of
  // it at 10.5 + 0.472; -4 at the right edge, -12 at the left.
  text = draw({-4, -12});
  EXPECT_NE(text.find(" 6 0.040000\n 1  10.500000 0.000000 10.500000 10.000000\n"), std::string::npos) << text;
  EXPECT_NE(text.find(" 10 10.500000 10.296000 10.500000 10.296000 210 \xAE"
                      "-4\xAF"),
            std::string::npos);
  EXPECT_NE(text.find(" 10 0.500000 10.296000 0.500000 10.296000 210 \xAE"
                      "-12\xAF"),
            std::string::npos);
  EXPECT_NE(text.find(" 10 10.972000 5.000000"), std::string::npos);
}

TEST_F(ValueDiagramTest, EqualValuesSetTheFirstAndLastToZero) {
  draw({3, 3, 3});
  EXPECT_EQ(kept, (std::vector<double>{0, 3, 0}));
  // A refused diagram leaves them alone.
  std::vector<double> one = {3};
  const double position[1] = {0};
  EXPECT_EQ(OliPlotValueDiagram(0, 0, 10.5, 10, position, one.data(), 1, "L", "", 0.54), 0);
  EXPECT_EQ(one[0], 3.0);
}

TEST_F(ValueDiagramTest, AllZeroDrawsTheFrameOnly) {
  // The caption raises y1 by 1.3 * 0.54 = 0.702; no curve, no ticks; the
  // scale line of length 0; the caption below at 0.702 - 0.95 * 0.54 = 0.189
  // in the middle of xa and x2 (the closing points lie at x2 = 10.5).
  int result = 0;
  const std::string text = draw({0, 0, 0}, "C", &result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(text,
            " 30\n"
            " 20  11\n"
            " 6 0.015000\n"
            " 6 0.040000\n"
            " 1  0.500000 0.702000 0.500000 10.000000\n"
            " 1  0.500000 10.000000 0.500000 10.000000\n"
            " 6 0.010000\n"
            " 8 6\n"
            " 13 0.432000\n"
            " 7 7\n"
            " 20  0\n"
            " 23 1 0\n"
            " 13 0.540000\n"
            " 14 90.000000 0\n"
            " 10 0.028000 5.351000 0.028000 5.351000 210 \xAE"
            "L\xAF\n"
            " 14 0.000000 0\n"
            " 10 5.500000 0.189000 5.500000 0.189000 210 \xAE"
            "C\xAF\n"
            " 31\n");
}

TEST_F(ValueDiagramTest, Refusals) {
  int result = -1;
  EXPECT_EQ(draw({1}, "", &result), "");  // n = 1
  EXPECT_EQ(result, 0);
  EXPECT_EQ(draw(std::vector<double>(101, 1.0), "", &result), "");  // n = 101
  EXPECT_EQ(result, 0);
  // A running range of 0.05.
  double position[2] = {0, 0.05}, values[2] = {1, 2};
  EXPECT_EQ(OliPlotValueDiagram(0, 0, 10.5, 10, position, values, 2, "L", "", 0.54), 0);
  EXPECT_EQ(OliPlotValueDiagramSpaced(0, 0, 10.5, 10, 0, 0.05, values, 2, "L", "", 0.54), 0);
  EXPECT_EQ(out.take(), "");
}

TEST_F(ValueDiagramTest, SpacedVariantWritesItsTextsUnturned) {
  // The same values evenly over 0..3: the same curve; the label with code
  // 466 (turned text) and no text height of its own.
  double values[4] = {0, 5, 20, 37};
  EXPECT_EQ(OliPlotValueDiagramSpaced(0, 0, 10.5, 10, 0, 3, values, 4, "L", "C", 0.54), 1);
  const std::string text = out.take();
  const auto all = lines(text);
  EXPECT_EQ(all[3].substr(0, 38), " 18 6 0.500000 0.702000 0.500000 0.702");
  EXPECT_EQ(all[all.size() - 3],
            " 9 0.028000 5.351000 0.028000 5.351000 466 \xAE"
            "L\xAF");
  EXPECT_EQ(all[all.size() - 2],
            " 9 5.500000 0.189000 5.500000 0.189000 210 \xAE"
            "C\xAF");
  EXPECT_EQ(text.find(" 13 0.540000"), std::string::npos);
}

}  // namespace
