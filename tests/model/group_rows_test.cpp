// The rows of fasteners across a member (Group_Rows): every position opens a
// row of itself and, in position order, every other position whose rotated
// y lies less than the tolerance away. The rule is written out below over
// every pair and compared on random groups: lines of a grid turned against
// the member, scattered points, points that share a place, points exactly
// the tolerance apart, and values that are not numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "angles.h"
#include "check_shared.h"

namespace {

VM_POSITION At(double x, double y) {
  VM_POSITION p;
  p.pos[0] = x;
  p.pos[1] = y;
  return p;
}

// The rows written out from their rule, every pair looked at.
QList<QVector<int>> Rows_Of_Every_Pair(const QList<VM_POSITION>& positions, double angle, double tolerance) {
  const double a = Radians_From_Degrees(angle);
  const double c = std::cos(a), s = std::sin(a);
  QList<QVector<int>> rows;
  for (int r = 0; r < positions.size(); ++r) {
    QVector<int> row{r};
    const double y_r = positions[r].pos[0] * s + positions[r].pos[1] * c;
    for (int e = 0; e < positions.size(); ++e) {
      const double y_e = positions[e].pos[0] * s + positions[e].pos[1] * c;
      if (e != r && std::fabs(y_r - y_e) < tolerance) row.append(e);
    }
    rows.append(row);
  }
  return rows;
}

// The same value, or both not a number.
bool Same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// Each row's points are its positions turned by the angle, in the row's
// order.
void Expect_Points_Of_Rows(const VM_REIHEN& r, const QList<VM_POSITION>& positions, double angle) {
  const double a = Radians_From_Degrees(angle);
  const double c = std::cos(a), s = std::sin(a);
  ASSERT_EQ(r.punkte.size(), r.reihen.size());
  for (int k = 0; k < r.reihen.size(); ++k) {
    ASSERT_EQ(r.punkte[k].size(), r.reihen[k].size());
    for (int i = 0; i < r.reihen[k].size(); ++i) {
      const VM_POSITION& p = positions[r.reihen[k][i]];
      EXPECT_TRUE(Same(r.punkte[k][i].x(), p.pos[0] * c - p.pos[1] * s));
      EXPECT_TRUE(Same(r.punkte[k][i].y(), p.pos[0] * s + p.pos[1] * c));
    }
  }
}

TEST(GroupRows, RandomGroupsGiveTheRowsOfEveryPair) {
  std::mt19937 rng(20261301);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (int trial = 0; trial < 400; ++trial) {
    QList<VM_POSITION> positions;
    const int kind = trial % 4;
    const int n = 1 + static_cast<int>(unit(rng) * 60.0);
    const double angle = kind == 0 ? 0.0 : -180.0 + 360.0 * unit(rng);
    const double tolerance = kind == 3 ? 10.0 : 1.0 + 30.0 * unit(rng);
    for (int i = 0; i < n; ++i) {
      if (kind == 0 || kind == 1) {
        // A grid of 40 mm, turned with the member (0) or against it.
        positions.append(At(40.0 * (i % 7), 40.0 * (i / 7)));
      } else if (kind == 2) {
        // Scattered, some on one place.
        const VM_POSITION p = unit(rng) < 0.2 && i > 0 ? positions[static_cast<int>(unit(rng) * i)]
                                                       : At(-200.0 + 400.0 * unit(rng), -200.0 + 400.0 * unit(rng));
        positions.append(p);
      } else {
        // On a line of 10 mm (the tolerance) apart across: neighbours exactly
        // the tolerance apart stand in different rows.
        positions.append(At(5.0 * i, 10.0 * static_cast<int>(unit(rng) * 6.0)));
      }
    }
    if (trial % 10 == 9) positions[static_cast<int>(unit(rng) * n)].pos[1] = nan;
    const double taken = kind == 3 ? 0.0 : angle;
    VM_REIHEN r;
    Group_Rows(positions, taken, tolerance, &r);
    EXPECT_EQ(r.reihen, Rows_Of_Every_Pair(positions, taken, tolerance)) << "trial " << trial;
    Expect_Points_Of_Rows(r, positions, taken);
  }
}

// A tolerance of 0, or one that is not a number, puts no other position in
// a row; an infinite one every other position (that is a number).
TEST(GroupRows, ToleranceOfNothingOrEverything) {
  const QList<VM_POSITION> positions = {At(0, 0), At(10, 0), At(0, 5), At(3, 3)};
  for (const double tolerance :
       {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    VM_REIHEN r;
    Group_Rows(positions, 30.0, tolerance, &r);
    EXPECT_EQ(r.reihen, Rows_Of_Every_Pair(positions, 30.0, tolerance)) << tolerance;
  }
}

}  // namespace
