// The table of the designs made in one check: a design is given again only
// for the same bits of (α1, α2, k_mod), every design kept is found again
// after the table has grown, a full table keeps what it holds and takes no
// more (and a look-up still ends), and a check whose designs do not repeat
// leaves the table aside.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "design_memo.h"

namespace {

struct ASK {
  double a1, a2, k;
};

// A design's values that tell one key's from another's.
VM_LOAD_DESIGN read_of(int i) {
  VM_LOAD_DESIGN r;
  r.F_Rk = 1000.0 + i;
  r.F_Rd = 700.0 + i;
  r.F_v_Rd = 0.5 * i;
  r.code = i % 7;
  r.mode_d = i % 5;
  r.mode_k = i % 3;
  return r;
}

void expect_read(const VM_LOAD_DESIGN& got, int i) {
  const VM_LOAD_DESIGN want = read_of(i);
  EXPECT_EQ(got.F_Rk, want.F_Rk) << i;
  EXPECT_EQ(got.F_Rd, want.F_Rd) << i;
  EXPECT_EQ(got.F_v_Rd, want.F_v_Rd) << i;
  EXPECT_EQ(got.code, want.code) << i;
  EXPECT_EQ(got.mode_d, want.mode_d) << i;
  EXPECT_EQ(got.mode_k, want.mode_k) << i;
}

// Distinct keys as a check asks for them: angles in degrees, a few k_mod.
std::vector<ASK> distinct_asks(int n, unsigned seed) {
  std::mt19937_64 rng(seed);
  std::uniform_real_distribution<double> angle(0.0, 180.0);
  const double k_mod[] = {0.6, 0.7, 0.8, 0.9, 1.1};
  std::vector<ASK> asks;
  for (int i = 0; i < n; ++i) asks.push_back({angle(rng), angle(rng), k_mod[i % 5]});
  return asks;
}

// Asks for every key twice in turn (so that the trial keeps the table) and
// keeps each one not found; returns how many were found on the second ask.
int ask_twice(DesignMemo* memo, const std::vector<ASK>& asks) {
  int found = 0;
  for (size_t i = 0; i < asks.size(); ++i) {
    for (int pass = 0; pass < 2; ++pass) {
      const ASK& a = asks[i];
      const DesignMemo::LOOKUP l = memo->find(a.a1, a.a2, a.k);
      if (l.found) {
        expect_read(memo->read(l), static_cast<int>(i));
        ++found;
      } else {
        memo->keep(l, a.a1, a.a2, a.k, read_of(static_cast<int>(i)));
      }
    }
  }
  return found;
}

TEST(DesignMemo, EveryDesignKeptIsFoundAgainAfterTheTableHasGrown) {
  DesignMemo memo;
  // 20,000 keys: the table doubles from its first 1,024 places to 65,536.
  const std::vector<ASK> asks = distinct_asks(20000, 1);
  EXPECT_EQ(ask_twice(&memo, asks), 20000);
  ASSERT_TRUE(memo.on());
  for (size_t i = 0; i < asks.size(); ++i) {
    const DesignMemo::LOOKUP l = memo.find(asks[i].a1, asks[i].a2, asks[i].k);
    ASSERT_TRUE(l.found) << i;
    expect_read(memo.read(l), static_cast<int>(i));
  }
}

TEST(DesignMemo, OnlyTheSameBitsFindADesign) {
  DesignMemo memo;
  const double zero = 0.0, nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<ASK> asks = {{zero, 30.0, 0.8}, {30.0, zero, 0.8}, {nan, 30.0, 0.8}, {30.0, 30.0, 0.8}};
  EXPECT_EQ(ask_twice(&memo, asks), 4);
  // The other zero, the next double, another k_mod: other keys.
  EXPECT_FALSE(memo.find(-zero, 30.0, 0.8).found);
  EXPECT_FALSE(memo.find(30.0, -zero, 0.8).found);
  EXPECT_FALSE(memo.find(std::nextafter(30.0, 31.0), 30.0, 0.8).found);
  EXPECT_FALSE(memo.find(30.0, 30.0, std::nextafter(0.8, 1.0)).found);
  EXPECT_FALSE(memo.find(30.0, 30.0, 0.9).found);
  // The same NaN is the same key (its design is the same).
  const DesignMemo::LOOKUP l = memo.find(nan, 30.0, 0.8);
  ASSERT_TRUE(l.found);
  expect_read(memo.read(l), 2);
}

TEST(DesignMemo, AFullTableKeepsWhatItHoldsAndTakesNoMore) {
  // At most 2,048 places: 1,024 designs, the rest are not kept.
  DesignMemo memo(2048);
  const std::vector<ASK> asks = distinct_asks(5000, 2);
  EXPECT_EQ(ask_twice(&memo, asks), 1024);
  for (size_t i = 0; i < asks.size(); ++i) {
    const DesignMemo::LOOKUP l = memo.find(asks[i].a1, asks[i].a2, asks[i].k);
    EXPECT_EQ(l.found, i < 1024) << i;
    if (l.found) expect_read(memo.read(l), static_cast<int>(i));
  }
}

TEST(DesignMemo, DesignsThatDoNotRepeatLeaveTheTableAside) {
  DesignMemo memo;
  const std::vector<ASK> asks = distinct_asks(10000, 3);
  size_t i = 0;
  for (; i < asks.size() && memo.on(); ++i) {
    const DesignMemo::LOOKUP l = memo.find(asks[i].a1, asks[i].a2, asks[i].k);
    EXPECT_FALSE(l.found);
    memo.keep(l, asks[i].a1, asks[i].a2, asks[i].k, read_of(static_cast<int>(i)));
  }
  EXPECT_FALSE(memo.on());
  EXPECT_EQ(i, 8192u);
}

}  // namespace
