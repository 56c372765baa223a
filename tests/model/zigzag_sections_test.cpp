// A steel or aluminium plate's net sections through staggered holes: each
// section takes the lesser of its straight net area and that of the
// zig-zag paths that cover it (EN 1993-1-1, 6.2.2.2(4); EN 1999-1-1,
// 6.2.2.2): A_net = A - t Σ d0 + t Σ s²/(4 p). A timber member, and a plate
// without staggered holes, keep their straight sections. Expected values by
// hand from that equation, or from it written out below over every path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "bolted_joint.h"
#include "net_sections.h"

namespace {

// A plate's hole of width d0 in a plate of thickness t: ΔA = d0 t over the
// width d0 (member_hole's plate hole).
MEMBER_HOLE Plate_Hole(double d0, double t, bool plate = true) {
  MEMBER_HOLE h;
  h.dA = d0 * t;
  h.w = d0;
  h.tolerance = d0;
  h.count = 1.0;
  h.over = t;
  h.plate = plate;
  return h;
}

// The point in the drawing frame of a place along and across a member's
// axis at axis_deg (along grows towards the member's right end; across is
// the turned frame's second axis, +90° turned back: at 0° along = x, across
// = -y).
QPointF Point_At(double along, double across, double axis_deg) {
  const double a = (90.0 - axis_deg) * std::acos(-1.0) / 180.0;
  const double c = std::cos(a), s = std::sin(a);
  return {along * s + across * c, along * c - across * s};
}

// A plate 200 × 10 mm, axis at 0°, four holes of d0 = 13 mm in a diamond:
// x = 0 at y = 60 and -20, x = 30 at y = 20 and -60 (across = -y: -60,
// -20, 20, 60). Straight through either line: 2 holes, A_n = 2000 - 2 · 130
// = 1740 mm² (the other line is 30 mm away, beyond the hole's 13 mm). The
// zig-zag through all four, in the order across: each link s = 30, p = 40,
// s²/(4 p) = 900 / 160 = 5.625 mm, Σ = 3 · 5.625 = 16.875 mm; Σ d0 = 52 mm;
// A_n = 2000 - 10 · (52 - 16.875) = 1648.75 mm², for both sections (its
// span, x = 0 .. 30, holds both). Three holes deduct at most 39 - 11.25 =
// 27.75 mm (1722.5 mm²). Its second moment with the four holes as full
// strips at across ±20, ±60: I = 10 · 200³ / 12 - 4 · 10 · 13³ / 12 - 130 ·
// (2 · 20² + 2 · 60²) = 6666666.67 - 7323.33 - 1040000 = 5619343.33 mm⁴,
// symmetric: e = 0, W = 2 I / 200 = 56193.43 mm³. Tolerance 0.01.
TEST(ZigZagSections, ADiamondOfFourHolesFailsAlongItsZigZag) {
  const std::vector<QPointF> points = {{0.0, 60.0}, {0.0, -20.0}, {30.0, 20.0}, {30.0, -60.0}};
  const std::vector<MEMBER_HOLE> holes(points.size(), Plate_Hole(13.0, 10.0));
  const MEMBER_SECTIONS s = Member_Net_Sections(points, holes, 0.0, 10.0, 200.0);
  ASSERT_EQ(s.sections.size(), 2u);
  for (const NET_SECTION& n : s.sections) {
    EXPECT_TRUE(n.zigzag);
    EXPECT_EQ(n.holes, 4);
    EXPECT_NEAR(n.A_n, 1648.75, 0.01);
    EXPECT_NEAR(n.sum_d0, 52.0, 0.01);
    EXPECT_NEAR(n.sum_s2_4p, 16.875, 0.01);
    ASSERT_EQ(n.s.size(), 3u);
    ASSERT_EQ(n.p.size(), 3u);
    for (size_t l = 0; l < 3; ++l) {
      EXPECT_NEAR(n.s[l], 30.0, 0.01);
      EXPECT_NEAR(n.p[l], 40.0, 0.01);
    }
    EXPECT_EQ(n.path, (std::vector<int>{0, 2, 1, 3}));
    EXPECT_NEAR(n.I_n, 5619343.33, 0.01);
    EXPECT_EQ(n.e, 0.0);
    EXPECT_NEAR(n.W_n, 56193.43, 0.01);
  }
  // The weakest section is the zig-zag's.
  ASSERT_GE(s.weakest, 0);
  EXPECT_NEAR(s.sections[static_cast<size_t>(s.weakest)].A_n, 1648.75, 0.01);
}

// The same holes in a timber member (no plate): its straight sections only,
// 2 holes each, A_n = 2000 - 260 = 1740 mm² (the timber's rule, EN 1995-1-1,
// 5.2, unchanged), to the bit as the straight section's sums give it.
TEST(ZigZagSections, ATimberMemberKeepsItsStraightSections) {
  const std::vector<QPointF> points = {{0.0, 60.0}, {0.0, -20.0}, {30.0, 20.0}, {30.0, -60.0}};
  const std::vector<MEMBER_HOLE> holes(points.size(), Plate_Hole(13.0, 10.0, false));
  const MEMBER_SECTIONS s = Member_Net_Sections(points, holes, 0.0, 10.0, 200.0);
  ASSERT_EQ(s.sections.size(), 2u);
  for (const NET_SECTION& n : s.sections) {
    EXPECT_FALSE(n.zigzag);
    EXPECT_EQ(n.holes, 2);
    EXPECT_TRUE(n.path.empty());
    EXPECT_NEAR(n.A_n, 1740.0, 1e-9);
  }
}

// member_hole marks a steel or aluminium plate's holes, never a timber
// member's: the joint's C24 members, then its middle member a steel plate
// and its side members aluminium plates.
TEST(ZigZagSections, OnlyAPlatesHolesRunAlongZigZags) {
  BoltedJoint j(10.0, 0.0);
  EXPECT_FALSE(j.d.member_hole(&j.d.input.vm_raster, 0).plate);
  EXPECT_FALSE(j.d.member_hole(&j.d.input.vm_raster, 1).plate);
  j.d.input.holzart_mh = MAT_STEEL_PLATE;
  EXPECT_FALSE(j.d.member_hole(&j.d.input.vm_raster, 0).plate);
  EXPECT_TRUE(j.d.member_hole(&j.d.input.vm_raster, 1).plate);
  j.d.input.holzart_mh = MAT_SOFTWOOD;
  j.d.input.holzart_sh = MAT_ALU_PLATE;
  EXPECT_TRUE(j.d.member_hole(&j.d.input.vm_raster, 0).plate);
  EXPECT_FALSE(j.d.member_hole(&j.d.input.vm_raster, 1).plate);
}

// Grids along the plate without stagger (rows across the axis, columns
// along it, at the axis's angle): no zig-zag gives less than the straight
// section (each link of two lines s²/(4 p) > 0 with the same holes per
// line), so every figure of every section is the one of the straight
// sections, to the bit (the same holes with the timber's straight sections
// alone); and the hand value of one: 3 rows of d0 = 17 mm in a plate 300 ×
// 12: A_n = 3600 - 3 · 17 · 12 = 2988 mm² (1e-9).
TEST(ZigZagSections, AGridWithoutStaggerKeepsItsStraightSections) {
  struct Grid {
    double axis_deg, dx, dy;
    int rows, columns;
  };
  const Grid grids[] = {
      {0.0, 60.0, 80.0, 3, 4}, {30.0, 45.0, 70.0, 3, 3}, {-60.0, 100.0, 50.0, 4, 2}, {90.0, 51.0, 60.0, 2, 5}};
  for (const Grid& g : grids) {
    std::vector<QPointF> points;
    for (int c = 0; c < g.columns; ++c)
      for (int r = 0; r < g.rows; ++r)
        points.push_back(Point_At(g.dx * c, g.dy * (r - 0.5 * (g.rows - 1)), g.axis_deg));
    const MEMBER_SECTIONS plate = Member_Net_Sections(
        points, std::vector<MEMBER_HOLE>(points.size(), Plate_Hole(17.0, 12.0)), g.axis_deg, 12.0, 300.0);
    const MEMBER_SECTIONS straight = Member_Net_Sections(
        points, std::vector<MEMBER_HOLE>(points.size(), Plate_Hole(17.0, 12.0, false)), g.axis_deg, 12.0, 300.0);
    ASSERT_EQ(plate.sections.size(), static_cast<size_t>(g.columns)) << g.axis_deg;
    ASSERT_EQ(straight.sections.size(), plate.sections.size());
    for (size_t k = 0; k < plate.sections.size(); ++k) {
      const NET_SECTION &a = plate.sections[k], &b = straight.sections[k];
      EXPECT_FALSE(a.zigzag) << g.axis_deg << " " << k;
      EXPECT_EQ(a.A_n, b.A_n);
      EXPECT_EQ(a.I_n, b.I_n);
      EXPECT_EQ(a.W_n, b.W_n);
      EXPECT_EQ(a.e, b.e);
      EXPECT_EQ(a.holes, b.holes);
      if (g.rows == 3) {
        EXPECT_NEAR(a.A_n, 3600.0 - 3 * 17.0 * 12.0, 1e-9);
      }
    }
    EXPECT_EQ(plate.weakest, straight.weakest);
  }
}

// The straight net area of the section at a_S along the axis: A less the
// holes closer to it along the axis than their width.
double Straight_Area(const std::vector<double>& along, const std::vector<double>& d0, double a_S, double t, double A) {
  double straight = A;
  for (size_t i = 0; i < along.size(); ++i)
    if (std::fabs(along[i] - a_S) < d0[i]) straight -= d0[i] * t;
  return straight;
}

// The least of the straight area and every zig-zag path that covers the
// section at a_S, written out from EN 1993-1-1, 6.2.2.2(4): each subset of
// two or more holes in the order across the axis, each pair of neighbours
// apart across it (p > 0; the clause bounds p no further), A - t Σ d0 + t Σ
// s²/(4 p);
// a path covers the section where a hole stands at or before it (covers(i,
// -1)) and one at or after it (covers(i, +1)).
template <class COVERS>
double Least_Path_Area(const std::vector<double>& along, const std::vector<double>& across,
                       const std::vector<double>& d0, double a_S, double t, double A, const COVERS& covers) {
  const int n = static_cast<int>(along.size());
  double least = Straight_Area(along, d0, a_S, t, A);
  for (unsigned mask = 0; mask < (1u << n); ++mask) {
    std::vector<int> path;
    for (int i = 0; i < n; ++i)
      if (mask & (1u << i)) path.push_back(i);
    if (path.size() < 2u) continue;
    std::sort(path.begin(), path.end(), [&](int a, int b) { return across[a] < across[b]; });
    bool before = false, after = false, chained = true;
    double area = A;
    for (size_t r = 0; r < path.size(); ++r) {
      const int i = path[r];
      before = before || covers(i, -1);
      after = after || covers(i, +1);
      area -= d0[i] * t;
      if (r == 0) continue;
      const int j = path[r - 1];
      const double p = across[i] - across[j], s_ij = along[i] - along[j];
      if (!(p > 0.0)) chained = false;
      area += t * s_ij * s_ij / (4.0 * p);
    }
    if (chained && before && after) least = std::min(least, area);
  }
  return least;
}

// Random plates (2 to 8 holes of random widths at random places, random
// thickness and axis angle) against the rule written out over every path:
// each subset of two or more holes, ordered across the axis, each pair of
// neighbours apart across it (p > 0), covering the
// section (a hole at or before it along the axis and one at or after it),
// has A - Σ d0 t + t Σ s²/(4 p) (EN 1993-1-1, 6.2.2.2(4)); the section's
// straight area A - Σ d0 t of the holes closer to it along the axis than
// their width; the section's A_n the least of them. Tolerance 1e-5 mm²
// (a zig-zag smaller than the straight section by less than a billionth of
// the gross area leaves the straight one).
TEST(ZigZagSections, RandomPlatesMatchEveryPathWrittenOut) {
  std::mt19937 rng(20261217);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  int zigzags = 0, sections = 0;
  for (int trial = 0; trial < 600; ++trial) {
    const int n = 2 + static_cast<int>(unit(rng) * 7.0) % 7;
    const double h = 120.0 + 200.0 * unit(rng), t = 4.0 + 16.0 * unit(rng);
    const double axis = -180.0 + 360.0 * unit(rng);
    std::vector<double> along(n), across(n), d0(n);
    std::vector<QPointF> points;
    std::vector<MEMBER_HOLE> holes;
    for (int i = 0; i < n; ++i) {
      d0[i] = 8.0 + 14.0 * unit(rng);
      along[i] = -80.0 + 160.0 * unit(rng);
      across[i] = (h - d0[i]) * (unit(rng) - 0.5);
      points.push_back(Point_At(along[i], across[i], axis));
      holes.push_back(Plate_Hole(d0[i], t));
    }
    const MEMBER_SECTIONS s = Member_Net_Sections(points, holes, axis, t, h);
    const double A = t * h;
    for (const NET_SECTION& sec : s.sections) {
      // The section's place: that of its line's first hole.
      const int own = s.order[static_cast<size_t>(sec.begin)];
      const double a_S = along[own];
      const double straight = Straight_Area(along, d0, a_S, t, A);
      const double least = Least_Path_Area(
          along, across, d0, a_S, t, A, [&](int i, int side) { return side < 0 ? along[i] <= a_S : along[i] >= a_S; });
      EXPECT_NEAR(sec.A_n, least, 1e-5) << "trial " << trial << " at " << a_S;
      if (sec.zigzag) {
        ++zigzags;
        EXPECT_LT(least, straight);
        EXPECT_NEAR(A - t * (sec.sum_d0 - sec.sum_s2_4p), sec.A_n, 1e-6);
      }
      ++sections;
    }
  }
  // The layouts are staggered enough that the zig-zag often governs.
  EXPECT_GT(zigzags, sections / 10);
}

// A path starts at every hole of a line across the axis, not only at its
// first: in a plate turned 179.61°, the holes at along 34.55 (across 57)
// and 34.555 (across 0) stand in one line (less than 0.01 mm apart), the
// second not its first. d0 = 13, t = 10, plate 200 mm deep (A = 2000 mm²).
// The path (34.555, 0) - (60, 29) - (60, 64) links s = 25.445, p = 29
// (s²/(4 p) = 647.448025 / 116 = 5.581448 mm) and s = 0, p = 35: A_n =
// 2000 - 10 · (3 · 13 - 5.581448) = 1665.814 mm², less than the straight
// sections (2 holes, 1740 mm²) and the path (34.555, 0) - (60, 29) - (34.55,
// 57) (2000 - 10 · (39 - 5.581448 - 25.45² / 112) = 1723.7 mm², which the
// line took where the path from its second hole began at the next line);
// it covers both lines, so both take it. Tolerance 0.01 mm².
TEST(ZigZagSections, EveryHoleOfALineStartsItsPaths) {
  const double axis = 179.61;
  const std::vector<QPointF> points = {Point_At(34.555, 0.0, axis), Point_At(34.55, 57.0, axis),
                                       Point_At(60.0, 29.0, axis), Point_At(60.0, 64.0, axis)};
  const std::vector<MEMBER_HOLE> holes(points.size(), Plate_Hole(13.0, 10.0));
  const MEMBER_SECTIONS s = Member_Net_Sections(points, holes, axis, 10.0, 200.0);
  ASSERT_EQ(s.sections.size(), 2u);
  for (const NET_SECTION& n : s.sections) {
    EXPECT_TRUE(n.zigzag);
    EXPECT_EQ(n.holes, 3);
    EXPECT_NEAR(n.A_n, 1665.814, 0.01);
  }
}

// Holes in lines at random angles to the axis, as arrangements put them (a
// grid or a circle's rows in a plate turned against them): two or three
// lines, half of them straight across the axis (their holes in one section,
// at places that differ in the last digits once the plate is turned), the
// others at 5° to 60° from it; random axis, thickness, widths and spacings
// (at least the mean width across). Every section against every path
// written out from EN 1993-1-1, 6.2.2.2(4) as above, a hole of the
// section's own line counting as at its place: the section's A_n is the
// least of its straight area and the paths that cover it (never above it).
// Tolerance 1e-5 mm².
TEST(ZigZagSections, RandomLinesOfHolesMatchEveryPathWrittenOut) {
  std::mt19937 rng(20261218);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  int zigzags = 0, shared = 0;
  for (int trial = 0; trial < 800; ++trial) {
    const double h = 160.0 + 200.0 * unit(rng), t = 4.0 + 16.0 * unit(rng);
    const double axis = -180.0 + 360.0 * unit(rng);
    std::vector<double> along, across, d0;
    std::vector<int> line_of;
    const int lines = 2 + static_cast<int>(unit(rng) * 2.0);
    for (int l = 0; l < lines; ++l) {
      const double w = 8.0 + 10.0 * unit(rng);
      const bool straight = unit(rng) < 0.5;
      const double angle = straight ? 0.0 : (unit(rng) < 0.5 ? -1.0 : 1.0) * (5.0 + 55.0 * unit(rng));
      const double slope = std::tan(angle * std::acos(-1.0) / 180.0);
      const double base = -80.0 + 160.0 * unit(rng);
      const int count = 2 + static_cast<int>(unit(rng) * 2.0);
      const double spacing = w * (1.0 + 2.0 * unit(rng));
      const double first = (h / 2.0 - w) * (2.0 * unit(rng) - 1.0);
      for (int k = 0; k < count; ++k) {
        const double x = first + (unit(rng) < 0.5 ? -1.0 : 1.0) * spacing * k;
        if (std::fabs(x) > h / 2.0 - w / 2.0) continue;
        along.push_back(base + slope * x);
        across.push_back(x);
        d0.push_back(w);
        line_of.push_back(straight ? l : -1 - static_cast<int>(along.size()));
      }
    }
    const int n = static_cast<int>(along.size());
    // Holes of different lines apart along the axis (no chance line).
    bool apart = n >= 2;
    for (int i = 0; i < n && apart; ++i)
      for (int j = i + 1; j < n && apart; ++j)
        apart = line_of[i] == line_of[j] || std::fabs(along[i] - along[j]) > 0.05;
    if (!apart) continue;
    std::vector<QPointF> points;
    std::vector<MEMBER_HOLE> holes;
    for (int i = 0; i < n; ++i) {
      points.push_back(Point_At(along[i], across[i], axis));
      holes.push_back(Plate_Hole(d0[i], t));
    }
    const MEMBER_SECTIONS s = Member_Net_Sections(points, holes, axis, t, h);
    const double A = t * h;
    for (const NET_SECTION& sec : s.sections) {
      shared += sec.end - sec.begin > 1 ? 1 : 0;
      const double a_S = along[s.order[static_cast<size_t>(sec.begin)]];
      const auto in_line = [&](int i) { return std::fabs(along[i] - a_S) < 1e-6; };
      const double least = Least_Path_Area(along, across, d0, a_S, t, A, [&](int i, int side) {
        return in_line(i) || (side < 0 ? along[i] < a_S : along[i] > a_S);
      });
      EXPECT_NEAR(sec.A_n, least, 1e-5) << "trial " << trial << " at " << a_S;
      if (sec.zigzag) ++zigzags;
    }
  }
  // Lines straight across put several holes in one section, and the
  // zig-zag often governs.
  EXPECT_GT(shared, 200);
  EXPECT_GT(zigzags, 400);
}

// A step between two holes closer across the axis than a hole's width is a
// link like any other (EN 1993-1-1, 6.2.2.2(4) bounds p no further). Five
// holes of a grid of d0 = 14 mm turned against a plate 200 × 10 (axis at
// 30°): the grid's steps u = (-33, 13) and v = (15.6, 39.6) (along, across;
// 35.5 and 42.6 mm, at right angles), the holes 0, u, v - u, v and u + 2 v
// moved 40 mm across: (0, -40), (-33, -27), (48.6, -13.4), (15.6, -0.4),
// (-1.8, 52.2); every two at least 2.4 d0 = 33.6 mm apart. The section
// through v - u (along 48.6) cuts that hole alone (the next line lies 33 mm
// away): straight 2000 - 140 = 1860 mm². Its least path runs v - u, v, u +
// 2 v, with the step u of p = 13 mm < d0 and s = 33, then s = 17.4, p =
// 52.6: A_n = 2000 - 10 · (3 · 14 - 33² / 52 - 17.4² / 210.4) = 2000 - 10 ·
// (42 - 20.94231 - 1.43897) = 1803.813 mm². Without that step the least
// path was v - u, u + 2 v: 2000 - 10 · (28 - 50.4² / 262.4) = 1816.805 mm²
// (0.72 % more). Every path of the five holes written out (Least_Path_Area)
// gives the same for every section. Tolerance 0.001 mm².
TEST(ZigZagSections, AStepCloserAcrossThanAHolesWidthIsALink) {
  const double axis = 30.0, t = 10.0, h = 200.0;
  const std::vector<double> along = {0.0, -33.0, 48.6, 15.6, -1.8};
  const std::vector<double> across = {-40.0, -27.0, -13.4, -0.4, 52.2};
  const std::vector<double> d0(along.size(), 14.0);
  std::vector<QPointF> points;
  for (size_t i = 0; i < along.size(); ++i) {
    for (size_t j = 0; j < i; ++j)
      EXPECT_GE(std::hypot(along[i] - along[j], across[i] - across[j]), 2.4 * 14.0) << i << " " << j;
    points.push_back(Point_At(along[i], across[i], axis));
  }
  const MEMBER_SECTIONS s =
      Member_Net_Sections(points, std::vector<MEMBER_HOLE>(points.size(), Plate_Hole(14.0, t)), axis, t, h);
  ASSERT_EQ(s.sections.size(), 5u);
  const NET_SECTION& last = s.sections.back();
  EXPECT_EQ(s.order[static_cast<size_t>(last.begin)], 2);
  EXPECT_TRUE(last.zigzag);
  EXPECT_NEAR(last.A_n, 1803.813, 0.001);
  EXPECT_EQ(last.path, (std::vector<int>{2, 3, 4}));
  ASSERT_EQ(last.p.size(), 2u);
  EXPECT_NEAR(last.p[0], 13.0, 1e-9);
  EXPECT_NEAR(last.s[0], 33.0, 1e-9);
  for (const NET_SECTION& sec : s.sections) {
    const double a_S = along[static_cast<size_t>(s.order[static_cast<size_t>(sec.begin)])];
    EXPECT_NEAR(sec.A_n,
                Least_Path_Area(along, across, d0, a_S, t, t * h,
                                [&](int i, int side) { return side < 0 ? along[i] <= a_S : along[i] >= a_S; }),
                0.001)
        << a_S;
  }
}

// The least net area of each section of s over every path of the clause,
// by the longest paths over every pair of holes: the holes in the order
// across the axis (along[i], across[i], d0[i]; line[i] the section of the
// hole's line), F[r] the largest Σ d0 t - t Σ s²/(4 p) of a path ending at
// r, G[r] of one starting at r, each pair of holes apart across (p > 0) a
// link; a path through the link q - r covers the sections from q's line to
// r's and deducts F[q] + G[r] - t s²/(4 p). The straight section deducts
// the holes closer to it along the axis than their width.
std::vector<double> Least_Areas_Over_Every_Pair(const std::vector<double>& along, const std::vector<double>& across,
                                                const std::vector<double>& d0, const std::vector<int>& line,
                                                const std::vector<double>& section_along, double t, double A) {
  const int n = static_cast<int>(along.size());
  std::vector<int> by(n);
  for (int i = 0; i < n; ++i) by[i] = i;
  std::stable_sort(by.begin(), by.end(), [&](int a, int b) { return across[a] < across[b]; });
  // The holes in that order: place along (a) and across (x), deduction, line.
  std::vector<double> a(n), x(n), dA(n);
  std::vector<int> in_line(n);
  for (int r = 0; r < n; ++r) {
    a[r] = along[by[r]];
    x[r] = across[by[r]];
    dA[r] = d0[by[r]] * t;
    in_line[r] = line[by[r]];
  }
  // t s²/(4 p) of the link q - r (q before r across); none where p = 0.
  const auto credit = [&a, &x, t](int q, int r) {
    const double s = a[r] - a[q], p = x[r] - x[q];
    return p > 0.0 ? t * s * s / (4.0 * p) : HUGE_VAL;
  };
  std::vector<double> F(n), G(n);
  for (int r = 0; r < n; ++r) {
    double best = 0.0;
    for (int q = 0; q < r; ++q) {
      const double v = F[q] - credit(q, r);
      if (v > best) best = v;
    }
    F[r] = dA[r] + best;
  }
  for (int q = n - 1; q >= 0; --q) {
    double best = 0.0;
    for (int r = q + 1; r < n; ++r) {
      const double v = G[r] - credit(q, r);
      if (v > best) best = v;
    }
    G[q] = dA[q] + best;
  }
  const size_t sections = section_along.size();
  std::vector<double> deducted(sections, 0.0);
  for (size_t k = 0; k < sections; ++k)
    for (int i = 0; i < n; ++i)
      if (std::fabs(along[i] - section_along[k]) < d0[i]) deducted[k] += d0[i] * t;
  // A link that deducts no more than every straight section governs none.
  const double least_straight = *std::min_element(deducted.begin(), deducted.end());
  for (int q = 0; q < n; ++q)
    for (int r = q + 1; r < n; ++r) {
      const double v = F[q] + G[r] - credit(q, r);
      if (!(v > least_straight)) continue;
      const int first = std::min(in_line[q], in_line[r]), last = std::max(in_line[q], in_line[r]);
      for (int k = first; k <= last; ++k)
        if (v > deducted[k]) deducted[k] = v;
    }
  std::vector<double> least(sections);
  for (size_t k = 0; k < sections; ++k) least[k] = A - deducted[k];
  return least;
}

// The search against the longest paths over every pair of holes on random
// plates: turned grids (2 to 9 lines each way, spacings of 1 to 5 d0, some
// holes left out), staggered grids, small plates of 2 to 10 holes anywhere,
// holes along a curve and far apart, one or two widths, random thickness,
// depth and axis; and three holes o, b, c across the axis (c the farthest
// from o) where the search from o ends on b's shadow: b shadows every slope
// s / p that a link from o beyond b could still take but the last 1 % below
// the largest, sqrt(4 d0 / p_c) (a link's credit s²/(4 p) at p_c below d0),
// and c lies in that 1 %. Every section's A_n is the least of its straight
// area and every path that covers it (tolerance 2e-5 mm²: a path is taken
// where it undercuts the straight section by a billionth of the gross
// area), whichever search, and the searches give the same sections to the
// bit.
TEST(ZigZagSections, TheSearchGivesEveryPathOfEveryPair) {
  std::mt19937 rng(20261302);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const double pi = std::acos(-1.0);
  int zigzags = 0, sections = 0;
  for (int trial = 0; trial < 1000; ++trial) {
    const int kind = trial % 6;
    const double t = 4.0 + 16.0 * unit(rng);
    const double axis = -180.0 + 360.0 * unit(rng);
    const double w = 8.0 + 14.0 * unit(rng);
    const double w_2 = unit(rng) < 0.7 ? w : 8.0 + 14.0 * unit(rng);
    std::vector<double> along, across, d0;
    const auto add = [&](double a, double x) {
      along.push_back(a);
      across.push_back(x);
      d0.push_back(unit(rng) < 0.5 ? w : w_2);
    };
    if (kind <= 2) {
      // A grid (kind 0, 1) or a staggered grid (kind 2), turned against the
      // plate by a random angle.
      const int columns = 2 + static_cast<int>(unit(rng) * 8.0), rows = 2 + static_cast<int>(unit(rng) * 8.0);
      const double a1 = w * (1.0 + 4.0 * unit(rng)), a2 = w * (1.0 + 4.0 * unit(rng));
      const double turn = kind == 0 ? pi * unit(rng) : pi / 18.0 * (unit(rng) - 0.5);
      const double c = std::cos(turn), sn = std::sin(turn);
      for (int i = 0; i < columns; ++i)
        for (int j = 0; j < rows; ++j) {
          if (unit(rng) < 0.1) continue;
          const double x = a1 * i + (kind == 2 && j % 2 == 1 ? 0.5 * a1 : 0.0), y = a2 * (j - 0.5 * (rows - 1));
          add(x * c - y * sn, x * sn + y * c);
        }
    } else if (kind == 5) {
      // o at (0, 0), b and c before it across at p_b and p_c ≥ 2 p_b: b's
      // shadow at p_c covers the slopes within I = sqrt(4 d0 (p_c - p_b) /
      // (p_c p_b)) of s_b / p_b, up to u W (u 0.99 .. 1) of the largest
      // slope W = sqrt(4 d0 / p_c); c's slope between u W and W.
      const double p_b = w * (0.2 + 2.0 * unit(rng)), p_c = p_b * (2.0 + 18.0 * unit(rng));
      const double W = std::sqrt(4.0 * w / p_c), I = std::sqrt(4.0 * w * (p_c - p_b) / (p_c * p_b));
      const double edge = (0.99 + 0.01 * unit(rng)) * W;
      const double sign = unit(rng) < 0.5 ? -1.0 : 1.0;
      const double slope_c = edge + unit(rng) * (W - edge);
      for (const auto& [a, x] : {std::pair{0.0, 0.0}, {sign * (edge - I) * p_b, -p_b}, {sign * slope_c * p_c, -p_c}}) {
        along.push_back(a);
        across.push_back(x);
        d0.push_back(w);
      }
    } else if (kind == 3) {
      const int n = 2 + static_cast<int>(unit(rng) * 9.0);
      for (int i = 0; i < n; ++i) add(-80.0 + 160.0 * unit(rng), -100.0 + 200.0 * unit(rng));
    } else {
      // Along a curve (across = k along²), or far apart.
      const int n = 3 + static_cast<int>(unit(rng) * 30.0);
      const bool curve = unit(rng) < 0.5;
      for (int i = 0; i < n; ++i) {
        const double a = curve ? 3.0 * w * (i - 0.5 * n) : 400.0 * unit(rng);
        add(a, curve ? a * a / (20.0 * w) : 2000.0 * unit(rng));
      }
    }
    const int n = static_cast<int>(along.size());
    if (n < 2) continue;
    // The plate deep enough for every hole.
    double reach = 0.0;
    for (int i = 0; i < n; ++i) reach = std::max(reach, std::fabs(across[i]) + d0[i]);
    const double h = 2.0 * reach + 40.0 * unit(rng);
    std::vector<QPointF> points;
    std::vector<MEMBER_HOLE> holes;
    for (int i = 0; i < n; ++i) {
      points.push_back(Point_At(along[i], across[i], axis));
      holes.push_back(Plate_Hole(d0[i], t));
    }
    // The neighbour search alone; on every fifth plate also every pair
    // alone and the search the checks take (the neighbour search, every pair
    // where it costs more).
    std::vector<double> least;
    std::vector<NET_SECTION> first;
    for (const ZIG_ZAG_SEARCH search :
         {ZIG_ZAG_SEARCH::neighbours, ZIG_ZAG_SEARCH::every_pair, ZIG_ZAG_SEARCH::automatic}) {
      if (search != ZIG_ZAG_SEARCH::neighbours && trial % 5 != 0) continue;
      const MEMBER_SECTIONS s = Member_Net_Sections(points, holes, axis, t, h, search);
      if (least.empty()) {
        std::vector<int> line(n);
        std::vector<double> section_along;
        for (size_t k = 0; k < s.sections.size(); ++k) {
          const NET_SECTION& sec = s.sections[k];
          for (int i = sec.begin; i < sec.end; ++i) line[s.order[static_cast<size_t>(i)]] = static_cast<int>(k);
          section_along.push_back(along[s.order[static_cast<size_t>(sec.begin)]]);
        }
        least = Least_Areas_Over_Every_Pair(along, across, d0, line, section_along, t, t * h);
        for (const NET_SECTION& sec : s.sections) zigzags += sec.zigzag ? 1 : 0;
        sections += static_cast<int>(s.sections.size());
      }
      ASSERT_EQ(s.sections.size(), least.size());
      for (size_t k = 0; k < s.sections.size(); ++k)
        EXPECT_NEAR(s.sections[k].A_n, least[k], 2e-5)
            << "trial " << trial << " section " << k << " search " << static_cast<int>(search);
      if (first.empty()) {
        first = s.sections;
        continue;
      }
      for (size_t k = 0; k < s.sections.size(); ++k) {
        const NET_SECTION &a = first[k], &b = s.sections[k];
        EXPECT_TRUE(a.A_n == b.A_n && a.I_n == b.I_n && a.W_n == b.W_n && a.e == b.e && a.path == b.path)
            << "trial " << trial << " section " << k << " search " << static_cast<int>(search);
      }
    }
  }
  EXPECT_GT(zigzags, sections / 10);
}

}  // namespace
