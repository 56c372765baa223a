// The arrangement against the minimum spacings of every member it passes
// through: the pair rule, the places a circle holds, the edge distances, and
// the connection check that refuses an arrangement breaking them. Minimums by
// hand from EN 1995-1-1 Tables 8.2, 8.4, 8.5 and 8.3.1.4(2), and EN 1993-1-8
// Table 3.3 (p = 2.4 d0, d0 = d + 1 mm).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "arrangement_spacings.h"
#include "bolted_joint.h"
#include "layout.h"
#include "platform.h"

namespace {

constexpr double kPi = 3.141592653589793;

// Bolt M16 in timber, largest over every direction of the force (Table 8.4):
// a1 = (4 + |cos 0|) 16 = 80, a2 = 4 * 16 = 64.
const PAIR_RULE kBoltM16Along0{0, 80.0, 64.0, 0.0};
// Dowel d 12 (Table 8.5): a1 = (3 + 2 |cos 0|) 12 = 60, a2 = 3 * 12 = 36.
const PAIR_RULE kDowel12Along0{0, 60.0, 36.0, 0.0};

QVector<QPointF> grid(int rows, int cols, double dx, double dy) {
  QVector<QPointF> points;
  for (int c = 0; c < cols; ++c)
    for (int r = 0; r < rows; ++r) points.append(Grid_Point(rows, cols, dx, dy, 0.0, c, r));
  return points;
}

}  // namespace

// The shortest step a member admits in a direction: min(a1 / |cos θ|, a2 /
// |sin θ|), θ its angle to the grain; a plate its distance in every
// direction. Tolerance 1e-9 mm.
TEST(PairRule, StepMinimumByDirection) {
  struct Case {
    PAIR_RULE rule;
    double direction, expected;
  } const cases[] = {
      {kBoltM16Along0, 0.0, 80.0},
      {kBoltM16Along0, 90.0, 64.0},
      {kBoltM16Along0, 180.0, 80.0},
      // 45°: min(80 / 0.70711, 64 / 0.70711) = 64 sqrt(2) = 90.5097
      {kBoltM16Along0, 45.0, 64.0 * std::sqrt(2.0)},
      // the grain at 45° and a step along x: the same 45°
      {{0, 80.0, 64.0, 45.0}, 0.0, 64.0 * std::sqrt(2.0)},
      // 30° to the grain: min(80 / cos 30° = 92.376, 64 / sin 30° = 128)
      {kBoltM16Along0, 30.0, 80.0 / std::cos(kPi / 6.0)},
      // M16 in a steel plate: 2.4 * 17 = 40.8 whatever the direction
      {{1, 40.8, 40.8, 0.0}, 37.0, 40.8},
  };
  for (const Case& c : cases) EXPECT_NEAR(Step_Minimum(c.rule, c.direction), c.expected, 1e-9) << c.direction;
}

// A grid of 2 rows and 3 columns along the grain: each pair counts where it
// comes nearer to its minimum, so a1 is the row spacing and a2 the column
// spacing; the arrangement keeps the rule exactly when both reach it (45/45
// breaks both, 80/64 keeps them, 79.98/64 within the 0.01 mm of the layout's
// tolerance keeps them too). Staggered within a row by less than a2: the
// pair counts along the grain.
TEST(PairRule, TheSpacingsOfAGridAlongTheGrain) {
  struct Case {
    double dx, dy;
    double a1, a2;
    bool kept;
  } const cases[] = {
      {45.0, 45.0, 45.0, 45.0, false},   {80.0, 64.0, 80.0, 64.0, true},    {79.995, 64.0, 79.995, 64.0, true},
      {79.98, 64.0, 79.98, 64.0, false}, {100.0, 50.0, 100.0, 50.0, false},
  };
  for (const Case& c : cases) {
    const QVector<QPointF> points = grid(2, 3, c.dx, c.dy);
    const MEMBER_SPACINGS s = Arrangement_Spacings(points, QVector<PAIR_RULE>(points.size(), kBoltM16Along0));
    EXPECT_NEAR(s.a1, c.a1, 1e-9) << c.dx << "/" << c.dy;
    EXPECT_NEAR(s.a2, c.a2, 1e-9) << c.dx << "/" << c.dy;
    EXPECT_EQ(s.first < 0, c.kept) << c.dx << "/" << c.dy;
  }
  // Two bolts 85 apart along the grain and 30 across it: 85/80 > 30/64,
  // a row along the grain, kept by a1.
  const MEMBER_SPACINGS staggered =
      Arrangement_Spacings({QPointF(0, 0), QPointF(85, 30)}, {kBoltM16Along0, kBoltM16Along0});
  EXPECT_NEAR(staggered.a1, 85.0, 1e-9);
  EXPECT_TRUE(std::isinf(staggered.a2));
  EXPECT_LT(staggered.first, 0);
  // Two bolts on one point keep nothing.
  EXPECT_GE(Arrangement_Spacings({QPointF(5, 5), QPointF(5, 5)}, {kBoltM16Along0, kBoltM16Along0}).first, 0);
}

// The places a circle of dowels d 12 holds (a1 = 60, a2 = 36, the grain
// along x, the first place at 0°). The chord between neighbours is
// 2 r sin(180° / n) and runs at 90° + 180° (i + 1/2) / n:
//   r 52,  n 5: chord 61.13, chords at 126°, 198°, 270°, 342°, 54°: those
//               at 18° to the grain ask min(60 / cos 18° = 63.09,
//               36 / sin 18° = 116.5) > 61.13;
//          n 4: chord 73.54 at 45°: min(84.85, 50.91) -> kept: 4.
//   r 40,  n 5: chord 47.02, one chord along the grain asks 60; n 4: chord
//               56.57 at 45° asks 50.91 -> 4.
//   r 100, n 11: chord 56.35, one chord at 8.18° asks min(60.62, 253) ->
//               too short; n 10: chord 61.80, chords along the grain (60),
//               at 36° (61.25) and 72° (37.85) -> 10; 8 are taken.
TEST(PairRule, ThePlacesACircleHolds) {
  const QVector<PAIR_RULE> rules = {kDowel12Along0};
  EXPECT_NEAR(Circle_Chord(52.0, 8), 2 * 52.0 * std::sin(kPi / 8), 1e-12);  // 39.80 < 60
  EXPECT_EQ(Circle_Max_Count(52.0, 0.0, rules, 999), 4);
  EXPECT_EQ(Circle_Max_Count(40.0, 0.0, rules, 999), 4);
  EXPECT_EQ(Circle_Max_Count(100.0, 0.0, rules, 999), 10);
  EXPECT_EQ(Circle_Max_Count(100.0, 0.0, rules, 8), 8);
  // r 100, n 8: the chords at 22.5° to the grain ask 60 / cos 22.5° = 64.94.
  EXPECT_NEAR(Circle_Chord_Minimum(0.0, 8, rules), 60.0 / std::cos(kPi / 8), 1e-9);
  // A circle too small for two places, and one without a radius.
  EXPECT_EQ(Circle_Max_Count(17.0, 0.0, rules, 999), 1);
  EXPECT_EQ(Circle_Max_Count(0.0, 0.0, rules, 999), 1);
  // No fastener chosen (no spacing): no limit.
  EXPECT_EQ(Circle_Max_Count(100.0, 0.0, {PAIR_RULE{}}, 999), 999);
}

// The count equals the plain search: the most n whose every two places keep
// every rule, each pair compared. Across radii, start angles and rules of
// timber at several grain angles, beside a plate, and two members at once.
TEST(PairRule, TheCountOfACircleEqualsEveryPairCompared) {
  const auto plain = [](double r, double alfa0, const QVector<PAIR_RULE>& rules, int n_max) {
    for (int n = n_max; n >= 2; --n) {
      bool all = true;
      for (int i = 0; i < n && all; ++i)
        for (int j = i + 1; j < n && all; ++j) {
          const QPointF p = Circle_Point(r, alfa0, i, n), q = Circle_Point(r, alfa0, j, n);
          for (const PAIR_RULE& rule : rules) all = all && Pair_Kept(rule, q.x() - p.x(), q.y() - p.y());
        }
      if (all) return n;
    }
    return 1;
  };
  const PAIR_RULE plate{1, 2.4 * 17.0, 2.4 * 17.0, 0.0};
  const PAIR_RULE dowel_turned{0, 60.0, 36.0, 37.5};
  const PAIR_RULE nail{0, 40.0, 20.0, 110.0};
  const QVector<QVector<PAIR_RULE>> rule_sets = {
      {kDowel12Along0}, {dowel_turned}, {plate}, {nail, plate}, {kDowel12Along0, dowel_turned}};
  for (const QVector<PAIR_RULE>& rules : rule_sets)
    for (double r : {25.0, 52.0, 100.0, 180.0})
      for (double alfa0 : {0.0, 15.0, 90.0, 211.0}) {
        SCOPED_TRACE(testing::Message() << "r " << r << ", alfa0 " << alfa0 << ", rules " << rules.size());
        EXPECT_EQ(Circle_Max_Count(r, alfa0, rules, 60), plain(r, alfa0, rules, 60));
      }
}

// The spacings of an arrangement are found through cells and a sweep, not by
// comparing every pair. Compared here with every pair compared, as the rule
// reads: a pair under the larger rule of its two fasteners counts along the
// grain where |along| a2 >= |across| a1, else across it; a plate counts its
// distance; the first pair (by index) that keeps neither minimum (0.01 mm
// tolerance) is the one named. Random arrangements: grids at their
// minimums and a little below, points scattered densely and sparsely, the
// same place twice, lines at the boundary between along and across the
// grain, two groups, several rules. Distances to 1e-9 mm, the pair named
// exactly.
TEST(PairRule, TheSpacingsEqualEveryPairCompared) {
  const auto every_pair = [](const QVector<QPointF>& pts, const QVector<PAIR_RULE>& rules, const QVector<int>* groups) {
    MEMBER_SPACINGS out{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    for (int i = 0; i < pts.size(); ++i)
      for (int j = i + 1; j < pts.size(); ++j) {
        if (groups && (*groups)[i] == (*groups)[j]) continue;
        const bool plate = rules[i].plate || rules[j].plate;
        const double a1 = std::max(rules[i].a1, rules[j].a1), a2 = std::max(rules[i].a2, rules[j].a2);
        const double dx = pts[j].x() - pts[i].x(), dy = pts[j].y() - pts[i].y();
        bool keeps;
        if (plate) {
          const double distance = std::hypot(dx, dy);
          out.a1 = out.a2 = std::min(out.a1, distance);
          keeps = distance >= a1 - 0.01;
        } else {
          const double g = rules[i].grain_deg * kPi / 180.0;
          const double along = std::fabs(dx * std::cos(g) + dy * std::sin(g));
          const double across = std::fabs(-dx * std::sin(g) + dy * std::cos(g));
          if (along * a2 >= across * a1)
            out.a1 = std::min(out.a1, along);
          else
            out.a2 = std::min(out.a2, across);
          keeps = along >= a1 - 0.01 || across >= a2 - 0.01;
        }
        if (!keeps && out.first < 0) {
          out.first = i;
          out.second = j;
        }
      }
    return out;
  };
  std::mt19937 random(20261215);
  const auto uniform = [&](double from, double to) { return std::uniform_real_distribution<double>(from, to)(random); };
  const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  for (int round = 0; round < 3000; ++round) {
    const double grain = pick(3) == 0 ? 90.0 * pick(4) : uniform(0.0, 360.0);
    const bool plate = pick(5) == 0;
    const PAIR_RULE rule{plate ? 1 : 0, uniform(20.0, 100.0), uniform(15.0, 60.0), grain};
    QVector<QPointF> pts;
    const int kind = pick(5);
    if (kind == 0) {
      // A grid along the grain at its minimums, or a little below them.
      const int rows = 1 + pick(8), cols = 1 + pick(8);
      const double dx = rule.a1 * (pick(2) ? 1.0 : uniform(0.8, 1.2)),
                   dy = rule.a2 * (pick(2) ? 1.0 : uniform(0.8, 1.2));
      const double g = grain * kPi / 180.0;
      for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r)
          pts.append(QPointF(c * dx * std::cos(g) - r * dy * std::sin(g), c * dx * std::sin(g) + r * dy * std::cos(g)));
    } else if (kind == 1) {
      // Points on lines at the boundary: along a1 for every across a2.
      const double g = grain * kPi / 180.0;
      const int n = 2 + pick(40);
      for (int k = 0; k < n; ++k) {
        const double t = uniform(-3.0, 3.0), along = t * rule.a1, across = (pick(2) ? t : -t) * rule.a2;
        pts.append(QPointF(along * std::cos(g) - across * std::sin(g), along * std::sin(g) + across * std::cos(g)));
      }
    } else {
      // Scattered, densely or sparsely, some places taken twice.
      const int n = 2 + pick(kind == 2 ? 30 : 300);
      const double extent = uniform(0.5, 20.0) * rule.a1 * std::sqrt(static_cast<double>(n));
      for (int k = 0; k < n; ++k) {
        if (k > 0 && pick(15) == 0)
          pts.append(pts[pick(k)]);
        else
          pts.append(QPointF(std::round(uniform(-extent, extent)), std::round(uniform(-extent, extent))));
      }
    }
    QVector<PAIR_RULE> rules(pts.size(), rule);
    QVector<int> groups(pts.size(), 0);
    const int variant = pick(4);
    if (variant == 1 || variant == 3) {
      // Two groups, the second with larger minimums of its own.
      const PAIR_RULE other{rule.plate, rule.a1 * uniform(1.0, 1.5), rule.a2 * uniform(1.0, 1.5), grain};
      for (int k = 0; k < pts.size(); ++k)
        if (pick(2)) {
          groups[k] = 7;
          rules[k] = other;
        }
    }
    if (variant == 2 && !pts.isEmpty()) {
      // Several rules in one member (a second kind of fastener).
      rules[pick(static_cast<int>(pts.size()))] = PAIR_RULE{0, rule.a1 * 1.3, rule.a2 * 0.7, grain};
    }
    const QVector<int>* by_group = variant == 1 || variant == 3 ? &groups : nullptr;
    SCOPED_TRACE(testing::Message() << "round " << round << ", kind " << kind << ", variant " << variant << ", "
                                    << pts.size() << " points");
    const MEMBER_SPACINGS fast = Arrangement_Spacings(pts, rules, by_group);
    const MEMBER_SPACINGS plain = every_pair(pts, rules, by_group);
    for (const auto& [got, want] : {std::pair{fast.a1, plain.a1}, std::pair{fast.a2, plain.a2}}) {
      if (std::isinf(want))
        EXPECT_TRUE(std::isinf(got)) << got;
      else
        EXPECT_NEAR(got, want, 1e-9);
    }
    EXPECT_EQ(fast.first, plain.first);
    EXPECT_EQ(fast.second, plain.second);
    if (HasFailure()) break;
  }
}

// For each point the first later one nearer than a distance, found through
// cells: equal to every later point compared in the order of their index,
// on random points with places taken twice, points exactly that distance
// apart, and a point that is not a number.
TEST(PairRule, TheFirstNearPointsEqualEveryPairCompared) {
  std::mt19937 random(1215);
  const auto uniform = [&](double from, double to) { return std::uniform_real_distribution<double>(from, to)(random); };
  for (int round = 0; round < 500; ++round) {
    const double distance = uniform(0.5, 30.0);
    const int n = 1 + static_cast<int>(uniform(0.0, 200.0));
    const double extent = uniform(1.0, 40.0) * distance;
    std::vector<QPointF> pts;
    for (int k = 0; k < n; ++k) {
      const double pick = uniform(0.0, 1.0);
      if (k > 0 && pick < 0.1)
        pts.push_back(pts[static_cast<size_t>(uniform(0.0, k))]);
      else if (k > 0 && pick < 0.2)
        pts.push_back(pts.back() + QPointF(distance, 0.0));
      else if (pick > 0.995)
        pts.push_back(QPointF(std::numeric_limits<double>::quiet_NaN(), 0.0));
      else
        pts.push_back(QPointF(uniform(-extent, extent), uniform(-extent, extent)));
    }
    std::vector<int> plain(pts.size(), -1);
    for (int i = 0; i < n; ++i)
      for (int j = i + 1; j < n && plain[i] < 0; ++j)
        if (std::hypot(pts[j].x() - pts[i].x(), pts[j].y() - pts[i].y()) < distance) plain[i] = j;
    ASSERT_EQ(First_Near_Points(pts, distance), plain) << "round " << round;
  }
}

// The distances to the edges and ends of a member as its outline draws it:
// the side member 200 wide, 500 to each end, its left end cut flush with an
// offset e1 = 50 (at the upper edge the end lies 50 further out).
TEST(PairRule, EdgeAndEndDistances) {
  const QVector<QPointF> points = {QPointF(0, 0), QPointF(45, -30), QPointF(-20, 100)};
  const EDGE_DISTANCES d = Arrangement_Edge_Distances(points, {0, 100.0, 500.0, 500.0, 50.0, 0.0, 0.0});
  EXPECT_NEAR(d.upper, 0.0, 1e-9);   // 100 - 100
  EXPECT_NEAR(d.lower, 70.0, 1e-9);  // 100 - 30
  // left: (0, 0) lies 500 from the end; (-20, 100) 550 - 20 = 530 from the
  // end at x = -550 there; (45, -30) 545 - 15 = 530 (the end at -485).
  EXPECT_NEAR(d.left, 500.0, 1e-9);
  EXPECT_NEAR(d.right, 455.0, 1e-9);  // 500 - 45
  // Turned by 90°: the distances stay.
  QVector<QPointF> turned;
  for (const QPointF& p : points) turned.append(QPointF(-p.y(), p.x()));
  const EDGE_DISTANCES t = Arrangement_Edge_Distances(turned, {0, 100.0, 500.0, 500.0, 50.0, 0.0, 90.0});
  EXPECT_NEAR(t.lower, d.lower, 1e-9);
  EXPECT_NEAR(t.left, d.left, 1e-9);
}

namespace {

// Two steel side plates 10 mm (S235) on a C30 middle member 140 x 200, M16
// bolts (not fitted) in a grid of 2 rows and 3 columns, double shear.
struct TwoPlates : BoltedJoint {
  TwoPlates(double dx, double dy) : BoltedJoint(55.0, 0.0) {
    BRAMID_2_INPUT& in = d.input;
    in.holzart_sh = MAT_STEEL_PLATE;
    in.guete_sh = 5;
    in.t_sh = 10;
    in.guete_mh = 7;  // C30
    in.t_mh = 140;
    in.zeilen = 2;
    in.spalten = 3;
    in.vm_dx = dx;
    in.vm_dy = dy;
    in.vm_raster.d = 16;
    in.vm_raster.l = 180;
    in.vm_raster.blech_loch = PLATE_HOLE_NORMAL;
  }
};

}  // namespace

// The timber member beside the plates keeps its own rules (Table 8.4 for
// bolts, not the plates' 2.4 d0), the plates theirs from the hole their net
// section and bearing take (EN 1993-1-8, Table 3.3: M16 in the normal
// clearance hole of EN 1090-2, d0 = 16 + 2 = 18 mm, 2.4 * 18 = 43.2). The check refuses 45/45, naming the
// member, the rule and the spacings, and takes 80/64.
TEST(ArrangementCheck, BoltsThroughTwoSteelPlatesKeepTheTimbersSpacings) {
  {
    TwoPlates joint(45.0, 45.0);
    QString source;
    const PAIR_RULE timber = joint.d.spacing_rule(&joint.d.input.vm_raster, 1, &source);
    EXPECT_NEAR(timber.a1, 80.0, 1e-9);
    EXPECT_NEAR(timber.a2, 64.0, 1e-9);
    EXPECT_EQ(source, QStringLiteral("DIN EN 1995-1-1, Tab. 8.4"));
    const PAIR_RULE plate = joint.d.spacing_rule(&joint.d.input.vm_raster, 0);
    EXPECT_TRUE(plate.plate);
    EXPECT_NEAR(plate.a1, 43.2, 1e-9);

    platform::clear_recorded();
    EXPECT_EQ(joint.d.check_nachweise(1), 1);
    ASSERT_EQ(joint.d.vm_gruppe.positionen.size(), 6);
    const QString refusal = joint.d.arrangement_refusal();
    EXPECT_TRUE(
        refusal.contains(QStringLiteral("Mittenholz (DIN EN 1995-1-1, Tab. 8.4): a1 = 45.0 mm < 80.0 mm, "
                                        "a2 = 45.0 mm < 64.0 mm")))
        << refusal.toStdString();
    EXPECT_TRUE(platform::was_recorded("a1 = 45.0 mm < 80.0 mm"));
    EXPECT_EQ(joint.d.results_current, 0);
  }
  {
    TwoPlates joint(80.0, 64.0);
    EXPECT_EQ(joint.d.check_nachweise(0), 0);
    EXPECT_TRUE(joint.d.arrangement_refusal().isEmpty());
    const QVector<SPACING_LINE> lines = joint.d.arrangement_spacing_lines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].member, QStringLiteral("Bleche"));
    EXPECT_NEAR(lines[0].a1, 64.0, 1e-9);  // the smallest distance of two bolts
    EXPECT_EQ(lines[1].member, QStringLiteral("Mittenholz"));
    EXPECT_NEAR(lines[1].a1, 80.0, 1e-9);
    EXPECT_NEAR(lines[1].a2, 64.0, 1e-9);
    // Edges: rows at +-32 in a member 200 wide: 100 - 32 = 68 >= a4,c = 3 d = 48.
    EXPECT_NEAR(lines[1].upper, 68.0, 1e-9);
    EXPECT_NEAR(lines[1].upper_min, 48.0, 1e-9);
  }
}

// Nails 4 mm, not predrilled, in C24 (rho 350) beside a steel plate: a1 =
// 0.7 (5 + 5) 4 = 28, a2 = 0.7 * 5 * 4 = 14 (8.3.1.4(2)), on either side of
// the plate; beside timber 40 and 20.
TEST(ArrangementCheck, NailsBesideASteelPlateOnEitherSide) {
  BoltedJoint joint(10.0, 0.0);
  BRAMID_2_INPUT& in = joint.d.input;
  in.schnittig = 1;
  in.vm_raster.vm_typ = FT_NAIL;
  in.vm_raster.d = 4;
  in.vm_raster.l = 100;
  struct Case {
    int kind_sh, kind_mh, timber;
    double a1, a2;
    bool reduced;
  } const cases[] = {
      {MAT_STEEL_PLATE, MAT_SOFTWOOD, 1, 28.0, 14.0, true},
      {MAT_SOFTWOOD, MAT_STEEL_PLATE, 0, 28.0, 14.0, true},
      {MAT_SOFTWOOD, MAT_SOFTWOOD, 1, 40.0, 20.0, false},
  };
  for (const Case& c : cases) {
    in.holzart_sh = c.kind_sh;
    in.holzart_mh = c.kind_mh;
    QString source;
    const PAIR_RULE rule = joint.d.spacing_rule(&in.vm_raster, c.timber, &source);
    EXPECT_NEAR(rule.a1, c.a1, 1e-9) << c.kind_sh << " " << c.kind_mh;
    EXPECT_NEAR(rule.a2, c.a2, 1e-9) << c.kind_sh << " " << c.kind_mh;
    EXPECT_EQ(source.contains(QStringLiteral("0,7 nach 8.3.1.4(2)")), c.reduced) << source.toStdString();
  }
}

// Circles of dowels d 12 in the bolted joint's C24 members (a1 = 60, a2 = 36
// in each; the circles keep r1 - r2 >= 60): circle 2 without a radius, with
// a negative one and too near circle 1 is refused; 8 on r1 = 100 and 4 on
// r2 = 40 are taken, and the 55 kN along the members go to 12 fasteners:
// 55 / 12 = 4.583 kN each (tolerance 1e-6 kN).
TEST(ArrangementCheck, CirclesWithoutARadiusOrTooCloseAreRefused) {
  BoltedJoint joint(55.0, 0.0);
  BRAMID_2_INPUT& in = joint.d.input;
  in.vm_raster.vm_typ = FT_DOWEL;
  in.vm_raster.passbolzen = 1;
  in.b_sh = in.b_mh = 300;
  in.anordnung = 4;
  in.vm_kreis1 = in.vm_kreis2 = in.vm_raster;
  in.r1 = 100;
  in.n_r1 = 8;
  in.n_r2 = 4;
  struct Case {
    double r2;
    const char* reason;
  } const cases[] = {
      {0.0, "Kreis 2: Radius r2 = 0.0 mm; ein Radius muss größer als 0 sein."},
      {-40.0, "Kreis 2: Radius r2 = -40.0 mm; ein Radius muss größer als 0 sein."},
      {50.0, "Kreise 1 und 2: Abstand |r1 - r2| = 50.0 mm < 60.0 mm"},
      // 0.02 mm short: never "60.0 mm < 60.0 mm"
      {40.02, "Kreise 1 und 2: Abstand |r1 - r2| = 59.98 mm < 60.00 mm"},
  };
  for (const Case& c : cases) {
    in.r2 = c.r2;
    EXPECT_EQ(joint.d.check_nachweise(0), 1) << c.r2;
    EXPECT_TRUE(joint.d.arrangement_refusal().contains(QString::fromUtf8(c.reason)))
        << joint.d.arrangement_refusal().toStdString();
  }
  in.r2 = 0.0;
  EXPECT_EQ(joint.d.check_nachweise(0), 1);
  EXPECT_TRUE(joint.d.arrangement_refusal().contains(QStringLiteral("liegen auf demselben Punkt (0.0, 0.0)")));
  in.r2 = 40.0;
  ASSERT_EQ(joint.d.check_nachweise(0), 0) << joint.d.arrangement_refusal().toStdString();
  ASSERT_EQ(joint.d.vm_gruppe.positionen.size(), 12);
  ASSERT_EQ(joint.d.vm_gruppe.lastfaelle.size(), 1);
  const VM_LASTFALL& load = joint.d.vm_gruppe.lastfaelle[0];
  EXPECT_EQ(load.n, 12);
  EXPECT_NEAR(load.M, 0.0, 1e-9);  // the circles are centred on the node
  EXPECT_NEAR(std::hypot(load.F_a, load.F_c) * 0.001 / load.n, 55.0 / 12.0, 1e-6);
  const QVector<CIRCLE_SPACING> circles = joint.d.circle_spacings();
  ASSERT_EQ(circles.size(), 2);
  // 2 * 40 sin 45° = 56.57 against 36 / sin 45° = 50.91 (chords at 45°).
  EXPECT_NEAR(circles[1].chord, 80.0 * std::sin(kPi / 4), 1e-9);
  EXPECT_NEAR(circles[1].chord_min, 36.0 / std::sin(kPi / 4), 1e-9);
}

// A distance below its minimum is printed with the decimals that show it
// below (one, or up to four more); one decimal where that suffices.
TEST(ShortfallTexts, ShowTheDistanceBelowItsMinimum) {
  const struct {
    double value, minimum;
    const char *text, *minimum_text;
  } cases[] = {
      {60.0, 80.0, "60.0 mm", "80.0 mm"},
      {79.96, 80.0, "79.96 mm", "80.00 mm"},
      {79.9996, 80.0, "79.9996 mm", "80.0000 mm"},
      {14.39, 14.4, "14.39 mm", "14.40 mm"},
  };
  for (const auto& c : cases) {
    const SHORTFALL_TEXTS t = Shortfall_Texts(c.value, c.minimum);
    EXPECT_EQ(t.value.toStdString(), c.text) << c.value;
    EXPECT_EQ(t.minimum.toStdString(), c.minimum_text) << c.value;
  }
}
