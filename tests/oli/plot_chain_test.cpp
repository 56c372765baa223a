// Dimension chains over point lists.
#include <string>
#include <vector>

#include "dbg_alloc.h"
#include "plot_fixture.h"

using plottest::lines;
using plottest::PlotTest;
using plottest::texts_of;

namespace {

class ChainTest : public PlotTest {
 protected:
  void SetUp() override {
    PlotTest::SetUp();
    PtrArr_Init(&list, 0);
    begin(0, 0, 100, 100);
  }
  void TearDown() override {
    for (int i = 0; i < PtrArr_Count(&list); ++i) Dbg_Free("test", __LINE__, "null", PtrArr_Get(&list, i));
    PtrArr_Clear(&list);
    PlotTest::TearDown();
  }
  void add(std::initializer_list<std::pair<double, double>> points) {
    for (const auto& p : points) ASSERT_EQ(PointListAppend(&list, p.first, p.second), 1);
  }
  // The dimension lines (the first command 1 of every dimension).
  std::vector<std::string> dimension_lines(const std::string& text) {
    std::vector<std::string> result;
    bool next = false;
    for (const std::string& l : lines(text)) {
      if (l == " 38 0   0")
        next = true;
      else if (next && l.rfind(" 1  ", 0) == 0) {
        result.push_back(l);
        next = false;
      }
    }
    return result;
  }
  PTRARR list{};
};

}  // namespace

TEST_F(ChainTest, UnsortedPointsAscendingAndDescending) {
  add({{30, 1}, {10, 2}, {20, 3}});
  EXPECT_EQ(OliPlotDimensionChain(&list, "mm", 2, 5, 0.1, -1.0, 0), 0.0);
  std::string text = out.take();
  // 10 -> 20 and 20 -> 30 on the line y = 5, each running 0.1 past its points.
  EXPECT_EQ(dimension_lines(text), (std::vector<std::string>{" 1  9.900000 5.000000 20.100000 5.000000",
                                                             " 1  19.900000 5.000000 30.100000 5.000000"}));
  EXPECT_EQ(texts_of(text, " 10 "), (std::vector<std::string>{"10", "10"}));
  EXPECT_EQ(PtrArr_Count(&list), 0);

  add({{30, 1}, {10, 2}, {20, 3}});
  OliPlotDimensionChain(&list, "mm", 0, 5, 0.1, -1.0, 0);
  EXPECT_EQ(dimension_lines(out.take()), (std::vector<std::string>{" 1  30.100000 5.000000 19.900000 5.000000",
                                                                   " 1  20.100000 5.000000 9.900000 5.000000"}));
  EXPECT_EQ(PtrArr_Count(&list), 0);

  // Vertical chain on x = 2, y ascending.
  add({{0, 40}, {0, 10}});
  OliPlotDimensionChain(&list, nullptr, 3, 2, 0.1, 1.0, 0);
  EXPECT_EQ(dimension_lines(out.take()), (std::vector<std::string>{" 1  2.000000 9.900000 2.000000 40.100000"}));
}

TEST_F(ChainTest, UnitsOfTheSegments) {
  // cm with factor 10: 25 / 10 = 2.5 gives "2" with a raised 5.
  add({{0, 0}, {25, 0}});
  OliPlotDimensionChain(&list, "cm", 2, 0, 0.1, 10.0, 0);
  std::string text = out.take();
  EXPECT_EQ(texts_of(text, " 10 "), std::vector<std::string>{"2"});
  EXPECT_EQ(texts_of(text, " 3 "), std::vector<std::string>{"5"});
  // Anything else than "cm" and "mm" (letter case counts): metres.
  add({{0, 0}, {1.2351, 0}});
  OliPlotDimensionChain(&list, "MM", 2, 0, 0.1, 1.0, 0);
  EXPECT_EQ(texts_of(out.take(), " 10 "), std::vector<std::string>{"1.23"});
  // A label that does not fit moves aside; the chain returns the largest value.
  add({{0, 0}, {0.2, 0}, {50, 0}});
  EXPECT_EQ(OliPlotDimensionChain(&list, nullptr, 2, 0, 0.1, 1.0, 0), 2.0);
  out.take();
}

TEST_F(ChainTest, NothingToDraw) {
  // One point: nothing written, the point stays.
  add({{1, 1}});
  EXPECT_EQ(OliPlotDimensionChain(&list, "mm", 2, 0, 0.1, 1.0, 0), 0.0);
  EXPECT_EQ(PtrArr_Count(&list), 1);
  // An order code outside 0..3: nothing sorted, freed or drawn.
  add({{3, 0}, {2, 0}});
  EXPECT_EQ(OliPlotDimensionChain(&list, "mm", 7, 0, 0.1, 1.0, 0), 0.0);
  EXPECT_EQ(PtrArr_Count(&list), 3);
  EXPECT_EQ(static_cast<double*>(PtrArr_Get(&list, 1))[0], 3.0);
  EXPECT_EQ(out.take(), "");
  EXPECT_EQ(OliPlotDimensionChain(nullptr, "mm", 2, 0, 0.1, 1.0, 0), 0.0);
}

TEST_F(ChainTest, SkippedPairsStillEmptyTheList) {
  // Two points with the same x.
  add({{5, 0}, {5.000004, 3}});
  EXPECT_EQ(OliPlotDimensionChain(&list, "mm", 2, 0, 0.1, 1.0, 0), 0.0);
  EXPECT_EQ(PtrArr_Count(&list), 0);
  // Centimetres with a factor of zero.
  add({{0, 0}, {10, 0}});
  EXPECT_EQ(OliPlotDimensionChain(&list, "cm", 2, 0, 0.1, 0.0, 0), 0.0);
  EXPECT_EQ(PtrArr_Count(&list), 0);
  EXPECT_EQ(out.take(), "");
}

TEST_F(ChainTest, AlignedChainMovesPointsOntoTheLine) {
  add({{20, 1}, {0, -3}, {10, 8}});
  OliPlotDimensionChainAligned(&list, "mm", 0, 5, 0.0, 0.1, 1.0, 0);
  EXPECT_EQ(dimension_lines(out.take()), (std::vector<std::string>{" 1  -0.100000 5.000000 10.100000 5.000000",
                                                                   " 1  9.900000 5.000000 20.100000 5.000000"}));
  EXPECT_EQ(PtrArr_Count(&list), 0);
}
