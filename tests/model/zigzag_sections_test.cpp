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
// at p >= the mean of their widths (and p > 0), A - t Σ d0 + t Σ s²/(4 p);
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
      if (!(p > 0.0 && p >= 0.5 * (d0[i] + d0[j]))) chained = false;
      area += t * s_ij * s_ij / (4.0 * p);
    }
    if (chained && before && after) least = std::min(least, area);
  }
  return least;
}

// Random plates (2 to 8 holes of random widths at random places, random
// thickness and axis angle) against the rule written out over every path:
// each subset of two or more holes, ordered across the axis, each pair of
// neighbours at p ≥ the mean of their widths (and p > 0), covering the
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

}  // namespace
