// Minimum spacings and distances, checked against EN 1995-1-1 Tables 8.2 to
// 8.5 and 8.7 computed by hand. Tolerance 1e-6 mm unless said otherwise.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "annex_guard.h"
#include "vm_spacing.h"

namespace {

constexpr double kRad = 0.017453292519943295;

struct Six {
  double v[6] = {-1, -1, -1, -1, -1, -1};
  int code = -1;
};

Six spacings(int type, int predrilled, int fitted, int kind, double rho, double d, double alpha_deg,
             double theta = 90.0, int eq_8_18 = 0, double d_bolt = -1.0, int beside_plate = 0) {
  Six s;
  s.code = Min_Spacings(
      {type, predrilled, fitted, eq_8_18, kind, rho, d, d_bolt < 0 ? d : d_bolt, alpha_deg * kRad, theta, beside_plate},
      s.v);
  return s;
}

// A timber member beside a steel or aluminium plate (its own kind).
Six beside_plate(int type, int predrilled, int kind, double rho, double d, double alpha_deg) {
  return spacings(type, predrilled, 0, kind, rho, d, alpha_deg, 90.0, 0, -1.0, 1);
}

void expect_six(const Six& s, int code, std::initializer_list<double> expected, double tol = 1e-6) {
  EXPECT_EQ(s.code, code);
  int i = 0;
  for (double e : expected) {
    EXPECT_NEAR(s.v[i], e, tol) << "distance " << i;
    ++i;
  }
}

}  // namespace

// Table 8.2, nail d = 4 mm in C24 (rho_k = 350) without predrilling.
// alpha = 0:  a1 = (5+5)d, a2 = 5d, a3,t = (10+5)d, a3,c = 10d, a4,t = 5d, a4,c = 5d.
// alpha = 90: a1 = 5d, a2 = 5d, a3,t = 10d, a3,c = 10d, a4,t = (5+2)d, a4,c = 5d.
TEST(MinSpacings, NailTable82) {
  AnnexGuard annex(1);
  expect_six(spacings(0, 0, 0, 0, 350, 4, 0), SPACING_NAILS, {40, 20, 60, 40, 20, 20});
  expect_six(spacings(0, 0, 0, 0, 350, 4, 90), SPACING_NAILS, {20, 20, 40, 40, 28, 20});
  // Density band: 420 keeps the first column, above it (7 + 8)d.
  EXPECT_NEAR(spacings(0, 0, 0, 0, 420, 4, 0).v[0], 40, 1e-9);
  expect_six(spacings(0, 0, 0, 0, 420.01, 4, 0), SPACING_NAILS, {60, 28, 80, 60, 28, 28});
  // d = 5 mm takes the d >= 5 forms: a1 = (5 + 7)d, a4,t = (5 + 5 sin)d.
  expect_six(spacings(0, 0, 0, 0, 350, 5, 0), SPACING_NAILS, {60, 25, 75, 50, 25, 25});
  EXPECT_NEAR(spacings(0, 0, 0, 0, 350, 5, 90).v[4], 50, 1e-9);
  // Predrilled, alpha = 90: a1 = 4d, a2 = 4d, a3,t = 7d, a3,c = 7d, a4,t = 5d (d < 5), a4,c = 3d.
  expect_six(spacings(0, 1, 0, 0, 350, 4, 90), SPACING_NAILS, {16, 16, 28, 28, 20, 12});
  // 8.3.1.2(7): with eq. (8.18) the edge distances rise to 10d (14d above 420).
  Six raised = spacings(0, 0, 0, 0, 350, 4, 0, 90, 1);
  EXPECT_NEAR(raised.v[4], 40, 1e-9);
  EXPECT_NEAR(raised.v[5], 40, 1e-9);
  EXPECT_NEAR(spacings(0, 0, 0, 0, 450, 4, 0, 90, 1).v[5], 56, 1e-9);
}

// 8.3.1.3(1): nails in panels take 0.85 a1 and 0.85 a2; 8.3.1.4: beside steel 0.7.
TEST(MinSpacings, PanelsAndSteelFactors) {
  {
    AnnexGuard annex(0);
    Six osb = spacings(0, 0, 0, 4, 450, 4, 0);
    EXPECT_NEAR(osb.v[0], 0.85 * 60, 1e-9);  // 51
    EXPECT_NEAR(osb.v[1], 0.85 * 28, 1e-9);  // 23.8
    EXPECT_NEAR(osb.v[5], 28, 1e-9);
  }
  {
    AnnexGuard annex(1);  // the annex lets the unloaded edge of OSB be 3d
    EXPECT_NEAR(spacings(0, 0, 0, 4, 450, 4, 0).v[5], 12, 1e-9);
    Six steel = beside_plate(0, 0, 0, 350, 4, 0);
    EXPECT_NEAR(steel.v[0], 0.7 * 40, 1e-9);
    EXPECT_NEAR(steel.v[1], 0.7 * 20, 1e-9);
    EXPECT_NEAR(steel.v[2], 60, 1e-9);
    // A wood screw just above 6 mm keeps the unfactored predrilled values: (4 + 1)d.
    EXPECT_NEAR(beside_plate(2, 0, 0, 350, 6.005, 0).v[0], 5 * 6.005, 1e-9);
  }
}

// Beside a plate each member keeps the rules of its own material (the kind of
// the plate once stood in for it): the density bands, the panels' own
// factor and edge rule, the gypsum board's a1 = 10 d and the LVL rules stay;
// only the nail spacings of solid timber and glulam take 8.3.1.4(2)'s 0.7.
// Bolts and dowels have no reduction (Tables 8.4, 8.5). Tolerance 1e-9 mm.
TEST(MinSpacings, BesideAPlateTheMemberKeepsItsOwnRules) {
  AnnexGuard annex(1);
  struct Case {
    const char* what;
    int type, predrilled, kind;
    double rho, d, alpha;
    double a1, a2, a4c;
  } const cases[] = {
      // Nail d 4 in C24 (rho 350, Table 8.2 first column): a1 (5 + 5) d = 40, a2 5 d = 20, x 0.7.
      {"nail in softwood", 0, 0, 0, 350, 4, 0, 0.7 * 40, 0.7 * 20, 20},
      // rho 480 (> 420): a1 (7 + 8) d = 60, a2 7 d = 28, x 0.7; a4,c 7 d.
      {"nail in dense timber", 0, 0, 2, 480, 4, 0, 0.7 * 60, 0.7 * 28, 28},
      // OSB (rho 450 > 420): the panel's 0.85, and a4,c 3 d by the annex.
      {"nail in OSB", 0, 0, 4, 450, 4, 0, 0.85 * 60, 0.85 * 28, 12},
      // Gypsum board: a1 = 10 d = 40 (x 0.85 as a panel), a2 7 d x 0.85.
      {"nail in gypsum board", 0, 0, 5, 450, 4, 0, 0.85 * 40, 0.85 * 28, 28},
      // Kerto-S nails d 4 (< 5): a1 (5 + 5) d = 40, a2 5 d = 20, the LVL rule unreduced.
      {"nail in Kerto-S", 0, 0, 10, 480, 4, 0, 40, 20, 20},
      // Bolt M16, Table 8.4 at alpha 0: a1 (4 + 1) d = 80, a2 4 d = 64, a4,c 3 d = 48.
      {"bolt in C30", 30, 0, 0, 380, 16, 0, 80, 64, 48},
      // Dowel d 12, Table 8.5 at alpha 0: a1 (3 + 2) d = 60, a2 3 d = 36.
      {"dowel in GL24h", 29, 0, 2, 385, 12, 0, 60, 36, 36},
  };
  for (const Case& c : cases) {
    const Six s = beside_plate(c.type, c.predrilled, c.kind, c.rho, c.d, c.alpha);
    EXPECT_NEAR(s.v[0], c.a1, 1e-9) << c.what;
    EXPECT_NEAR(s.v[1], c.a2, 1e-9) << c.what;
    EXPECT_NEAR(s.v[5], c.a4c, 1e-9) << c.what;
  }
}

TEST(MinSpacings, WoodScrewChoosesNailOrBoltRules) {
  AnnexGuard annex(1);
  EXPECT_EQ(spacings(2, 0, 0, 0, 350, 6.01, 0).code, SPACING_NAILS);
  Six bolt = spacings(2, 0, 0, 0, 350, 6.02, 0);
  EXPECT_EQ(bolt.code, SPACING_BOLTS);
  EXPECT_NEAR(bolt.v[2], 80, 1e-9);  // max(7d, 80 mm)
  EXPECT_EQ(spacings(2, 0, 1, 0, 350, 6.02, 0).code, SPACING_DOWELS);
}

// Table 8.4, bolt d = 16 mm: a1 = (4 + |cos|)d, a2 = 4d, a3,t = max(7d, 80),
// a3,c by angle, a4,t = max((2 + 2 sin)d, 3d), a4,c = 3d.
TEST(MinSpacings, BoltTable84) {
  AnnexGuard annex(1);
  expect_six(spacings(30, 0, 0, 0, 350, 16, 0), SPACING_BOLTS, {80, 64, 112, 64, 48, 48});
  EXPECT_NEAR(spacings(30, 0, 0, 0, 350, 16, 20).v[3], 64, 1e-9);
  EXPECT_NEAR(spacings(30, 0, 0, 0, 350, 16, 45).v[3], (1 + 6 * std::sin(45 * kRad)) * 16, 1e-9);  // 83.88
  // The unloaded end of a force at 75° sees 255°: (1 + 6 |sin 255°|)d = 108.73 mm.
  EXPECT_NEAR(spacings(30, 0, 0, 0, 350, 16, 75).v[3], (1 + 6 * std::sin(75 * kRad)) * 16, 1e-9);
  EXPECT_NEAR(spacings(30, 0, 0, 0, 350, 16, 90.001).v[3], 112, 1e-3);
  EXPECT_NEAR(spacings(30, 0, 0, 0, 350, 16, 180).v[3], 64, 1e-9);
  // Signed sine: at 240° a4,t falls to 3d.
  EXPECT_NEAR(spacings(30, 0, 0, 0, 350, 16, 240).v[4], 48, 1e-9);
  // a4,t at 90°: (2 + 2)d = 64.
  EXPECT_NEAR(spacings(30, 0, 0, 0, 350, 16, 90).v[4], 64, 1e-9);
}

// Table 8.5, dowels: a3,c = max(a3,t |sin|, 3d) at the unloaded end.
TEST(MinSpacings, DowelTable85) {
  AnnexGuard annex(1);
  expect_six(spacings(29, 0, 0, 0, 350, 16, 0), SPACING_DOWELS, {80, 48, 112, 48, 48, 48});
  EXPECT_NEAR(spacings(29, 0, 0, 0, 350, 16, 70).v[3], 112 * std::sin(70 * kRad), 1e-9);  // 105.25
  EXPECT_NEAR(spacings(29, 0, 0, 0, 350, 16, 20).v[3], 48, 1e-9);
  EXPECT_NEAR(spacings(29, 0, 0, 0, 350, 16, 180).v[3], 48, 1e-9);
  // A thin dowel: a3,t = 80 mm governs a3,c, not 7d = 56 mm.
  EXPECT_NEAR(spacings(29, 0, 0, 0, 350, 8, 90).v[3], 80, 1e-9);
}

// Table 8.3, staples d = 2 mm: a1 = (10 + 5|cos|)d for theta >= 30°, else (15 + 5|cos|)d.
TEST(MinSpacings, StaplesTable83) {
  AnnexGuard annex(1);
  expect_six(spacings(1, 0, 0, 0, 350, 2, 0, 30.0), SPACING_STAPLES, {30, 30, 40, 30, 30, 20});
  EXPECT_NEAR(spacings(1, 0, 0, 0, 350, 2, 0, 29.9).v[0], 40, 1e-9);
  EXPECT_NEAR(spacings(1, 0, 0, 0, 350, 2, 90, 30.0).v[4], 40, 1e-9);  // (15 + 5)d
  // In a panel a1 and a2 take 0.85.
  Six panel = spacings(1, 0, 0, 6, 450, 2, 0, 30.0);
  EXPECT_NEAR(panel.v[0], 25.5, 1e-9);
  EXPECT_NEAR(panel.v[1], 25.5, 1e-9);
}

TEST(MinSpacings, SimpsonFastenerOfFourPointFiveTakesFourMillimetres) {
  AnnexGuard annex(1);
  Six a = spacings(46, 0, 0, 0, 350, 4.5, 30), b = spacings(46, 0, 0, 0, 350, 4.0, 30);
  for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(a.v[i], b.v[i]);
  EXPECT_NEAR(spacings(46, 0, 0, 0, 350, 5.1, 0).v[0], 12 * 5.1, 1e-9);
}

// Table 8.7, ring connector A1 d_c = 65 mm with an M12 bolt, alpha = 0:
// a1 = 2.0 dc = 130, a2 = 1.2 dc = 78, a3,t = 2 dc = 130, a3,c = 1.2 dc = 78,
// a4,t = 0.6 dc = 39, a4,c = 0.6 dc = 39 (bolt values 60, 48, 84, 48, 36, 36 are smaller).
TEST(MinSpacings, RingConnectorTable87) {
  AnnexGuard annex(1);
  expect_six(spacings(25, 0, 0, 0, 350, 65, 0, 90, 0, 12), SPACING_RING_A1_B1, {130, 78, 130, 78, 39, 39});
  // d_c = 20 mm with an M24 bolt: the bolt rules govern.
  expect_six(spacings(25, 0, 0, 0, 350, 20, 0, 90, 0, 24), SPACING_RING_A1_B1, {120, 96, 168, 96, 72, 72});
  // alpha = 90: a3,c = (0.4 + 1.6)dc = 130, a4,t = 0.8 dc = 52, a1 = 1.2 dc = 78.
  expect_six(spacings(25, 0, 0, 0, 350, 65, 90, 90, 0, 12), SPACING_RING_A1_B1, {78, 78, 130, 130, 52, 39});
  // 150° <= alpha < 210°: a3,c = 1.2 dc = 78 (Table 8.7), not (0.4 + 1.6 |sin|)dc = 26.
  EXPECT_NEAR(spacings(25, 0, 0, 0, 350, 65, 180, 90, 0, 12).v[3], 78, 1e-9);
  // Toothed plate C1 (Table 8.8) at alpha = 90: a3,c = (0.9 + 0.6)dc = 97.5; at 180: 1.2 dc.
  EXPECT_NEAR(spacings(26, 0, 0, 0, 350, 65, 90, 90, 0, 12).v[3], 97.5, 1e-9);
  EXPECT_NEAR(spacings(26, 0, 0, 0, 350, 65, 180, 90, 0, 12).v[3], 78, 1e-9);
  EXPECT_EQ(spacings(26, 0, 0, 0, 350, 65, 0, 90, 0, 12).code, SPACING_TOOTHED_C1_C2_C5);
  EXPECT_EQ(spacings(33, 0, 0, 0, 350, 65, 0, 90, 0, 12).code, SPACING_TOOTHED_C10_C11);
}

// The unloaded end distance a3,c at any turn of the force, written out from
// Tables 8.4 (bolts), 8.5 (dowels), 8.7 (rings), 8.8 (C1) and 8.9 (C10): a
// force at alpha to the grain (degrees, any sign) loads the end towards
// which its component along the grain points; the other end sees it at
// alpha' = alpha (mod 360) when that lies in [90°, 270°], else at alpha +
// 180°. In 90° <= alpha' < 150° and 210° <= alpha' <= 270° the steep value,
// in 150° <= alpha' < 210° the value along the grain; a connector's a3,c is
// at least its bolt's (d_b = 12 mm). Fault mended: a force beyond 270° or
// below 0° was read as given; a ring of 65 mm at 340° took (0.4 + 1.6 sin
// 20°) 65 = 61.6 mm for 1.2 d_c = 78 mm, a bolt of 16 mm at 300° 4 d = 64 mm
// for (1 + 6 sin 60°) 16 = 99.1 mm. 2000 random angles, tolerance 1e-9 mm.
TEST(MinSpacings, UnloadedEndByTheTablesBandsAtEveryTurn) {
  AnnexGuard annex(1);
  auto unloaded_end_angle = [](double alpha) {
    double a = std::fmod(alpha, 360.0);
    if (a < 0.0) a += 360.0;
    if (a >= 90.0 && a <= 270.0) return a;
    return std::fmod(a + 180.0, 360.0);
  };
  auto steep = [](double a) { return (a >= 90.0 && a < 150.0) || (a >= 210.0 && a <= 270.0); };
  const double d = 16.0, dc = 65.0, db = 12.0;
  std::mt19937 random(62);
  std::uniform_real_distribution<double> turn(-360.0, 360.0);
  for (int i = 0; i < 2000; ++i) {
    const double alpha = turn(random);
    const double e = unloaded_end_angle(alpha);
    const double s = std::fabs(std::sin(e * kRad));
    const bool band = steep(e);
    SCOPED_TRACE(alpha);
    // Table 8.4: (1 + 6 |sin|) d, else 4 d.
    EXPECT_NEAR(spacings(30, 0, 0, 0, 350, d, alpha).v[3], band ? (1 + 6 * s) * d : 4 * d, 1e-9);
    // Table 8.5: max(a3,t |sin|, 3 d) with a3,t = max(7 d, 80 mm), else 3 d.
    EXPECT_NEAR(spacings(29, 0, 0, 0, 350, d, alpha).v[3], band ? std::max(112 * s, 3 * d) : 3 * d, 1e-9);
    const double bolt = band ? (1 + 6 * s) * db : 4 * db;
    // Tables 8.7 and 8.9: (0.4 + 1.6 |sin|) d_c, else 1.2 d_c.
    const double ring = std::max(band ? (0.4 + 1.6 * s) * dc : 1.2 * dc, bolt);
    EXPECT_NEAR(spacings(25, 0, 0, 0, 350, dc, alpha, 90, 0, db).v[3], ring, 1e-9);
    EXPECT_NEAR(spacings(28, 0, 0, 0, 350, dc, alpha, 90, 0, db).v[3], ring, 1e-9);
    // Table 8.8: (0.9 + 0.6 |sin|) d_c, else 1.2 d_c.
    EXPECT_NEAR(spacings(26, 0, 0, 0, 350, dc, alpha, 90, 0, db).v[3],
                std::max(band ? (0.9 + 0.6 * s) * dc : 1.2 * dc, bolt), 1e-9);
  }
  // The two cases of the fault, by hand.
  EXPECT_NEAR(spacings(25, 0, 0, 0, 350, dc, 340, 90, 0, db).v[3], 78.0, 1e-9);
  EXPECT_NEAR(spacings(30, 0, 0, 0, 350, d, 300).v[3], (1 + 6 * std::sin(60 * kRad)) * d, 1e-9);  // 99.14
}

// The toothed plates, every distance by hand. Table 8.8 (C1, C2, C5; d_c =
// 62 mm, M12): a1 = (1.2 + 0.3 |cos|) d_c, a2 = 1.2 d_c, a3,c = (0.9 + 0.6
// |sin|) d_c (steep) or 1.2 d_c, a4,t = (0.6 + 0.2 |sin|) d_c, a4,c = 0.6
// d_c; a3,t = 1.5 d_c for C1 and C2, where k2 = a3,t / (1.5 d_c) of eq.
// (8.74) reaches 1, and 2 d_c for C5. Table 8.9 (C10, C11; d_c = 65 mm,
// M16): a1 = (1.2 + 0.8 |cos|) d_c = 2.0 d_c along the grain (not the 1.5 d_c
// of Table 8.8, which is for C1 to C9), a2 = 1.2 d_c, a3,t = 2 d_c (k2 = 1
// by eq. (8.76)), a3,c = (0.4 + 1.6 |sin|) d_c or 1.2 d_c, a4,t, a4,c as
// Table 8.8. The bolt's distances (Table 8.4) where they are larger: a2 of
// C1 4 d = 48 < 74.4, a4,t of C10 at 90° (2 + 2) 16 = 64 > 0.8 * 65 = 52,
// a4,c of C10 3 * 16 = 48 > 39.
TEST(MinSpacings, ToothedPlatesTables88And89) {
  AnnexGuard annex(1);
  // C1 along the grain: 93, 74.4, 93, 74.4 (1.2 d_c), 37.2 (0.6 d_c), 37.2.
  expect_six(spacings(26, 0, 0, 0, 350, 62, 0, 90, 0, 12), SPACING_TOOTHED_C1_C2_C5, {93, 74.4, 93, 74.4, 37.2, 37.2});
  // C2 the same; C5 a3,t = 2 d_c = 124.
  expect_six(spacings(32, 0, 0, 0, 350, 62, 0, 90, 0, 12), SPACING_TOOTHED_C1_C2_C5, {93, 74.4, 93, 74.4, 37.2, 37.2});
  EXPECT_NEAR(spacings(27, 0, 0, 0, 350, 62, 0, 90, 0, 12).v[2], 124, 1e-9);
  // C1 across the grain: a1 = 1.2 d_c = 74.4, a3,c = 1.5 d_c = 93, a4,t = 0.8 d_c = 49.6.
  expect_six(spacings(26, 0, 0, 0, 350, 62, 90, 90, 0, 12), SPACING_TOOTHED_C1_C2_C5, {74.4, 74.4, 93, 93, 49.6, 37.2});
  // C10 along the grain: 130, 78, 130, 78, 48 (bolt 3 d), 48.
  expect_six(spacings(28, 0, 0, 0, 350, 65, 0, 90, 0, 16), SPACING_TOOTHED_C10_C11, {130, 78, 130, 78, 48, 48});
  // C11 across the grain: a1 = 78, a3,c = 2 d_c = 130, a4,t = 64 (bolt).
  expect_six(spacings(33, 0, 0, 0, 350, 65, 90, 90, 0, 16), SPACING_TOOTHED_C10_C11, {78, 78, 130, 130, 64, 48});
}

TEST(MinSpacings, LaminatedVeneerLumber) {
  AnnexGuard annex(1);
  Six nail = spacings(11, 0, 0, 10, 480, 6.1, 0);
  EXPECT_EQ(nail.code, SPACING_NAILS);
  EXPECT_NEAR(nail.v[0], 12 * 6.1, 1e-9);  // (5 + 7)d, no panel factor
  Six bolt = spacings(11, 0, 0, 10, 480, 6.11, 0);
  EXPECT_EQ(bolt.code, SPACING_BOLTS);
  EXPECT_NEAR(bolt.v[2], 105, 1e-9);
  // The user-defined twins behave as the catalogue screws.
  Six user = spacings(44, 0, 0, 10, 480, 6.11, 0);
  for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(user.v[i], bolt.v[i]);
  EXPECT_EQ(spacings(29, 0, 0, 11, 480, 12, 0).code, SPACING_BOLTS);
}

TEST(MinSpacings, TypesWithoutRulesLeaveOutputs) {
  AnnexGuard annex(1);
  for (int type : {-2, -1, 47}) {
    Six s = spacings(type, 0, 0, 0, 350, 4, 0);
    EXPECT_EQ(s.code, SPACING_NONE);
    for (double v : s.v) EXPECT_EQ(v, -1);
  }
  // Null outputs are skipped.
  EXPECT_EQ(Min_Spacings({0, 0, 0, 0, 0, 350, 4, 4, 0, 90, 0}, nullptr), SPACING_NAILS);
}

TEST(MinSpacings, SteelPlateRowsAndHoles) {
  double p1 = 0, e1 = 0, e2 = 0, p2 = 0;
  Steel_Bolt_Min_Spacings(12, 0, &p1, &e1, &e2, &p2);  // d0 = 13
  EXPECT_NEAR(p1, 28.6, 1e-9);
  EXPECT_NEAR(e1, 15.6, 1e-9);
  EXPECT_NEAR(e2, 15.6, 1e-9);
  EXPECT_NEAR(p2, 31.2, 1e-9);
  Steel_Bolt_Min_Spacings(12, 1, &p1, nullptr, nullptr, nullptr);
  EXPECT_NEAR(p1, 26.4, 1e-9);
  EXPECT_DOUBLE_EQ(Bolt_Hole_Diameter(12), 13);
  EXPECT_DOUBLE_EQ(Bolt_Hole_Diameter(16), 18);
  EXPECT_DOUBLE_EQ(Bolt_Hole_Diameter(24), 26);
  EXPECT_DOUBLE_EQ(Bolt_Hole_Diameter(30), 33);
}

TEST(MinSpacings, UserSpaxWithoutPredrilling) {
  USER_SCREW s{};
  s.d = 8;
  s.tip_kind = 1;
  double v[6] = {-1, -1, -1, -1, -1, -1};
  ASSERT_EQ(User_Spax_Min_Spacings(s, 0, 0, 90 * kRad, v), 1);
  // a1 = 5d, a2 = (3 + 1)d, a3 = 12d, a4,t = (3 + 4)d, a4,c = 3d.
  const double e[6] = {40, 32, 96, 96, 56, 24};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(v[i], e[i], 1e-9);
  // Force pointing away from the edge: the edge is unloaded, 3d and never less.
  User_Spax_Min_Spacings(s, 0, 0, 270 * kRad, v);
  EXPECT_NEAR(v[4], 24, 1e-9);
  EXPECT_EQ(User_Spax_Min_Spacings(s, 1, 0, 0, v), 0);
  EXPECT_EQ(User_Spax_Min_Spacings(s, 0, 4, 0, v), 0);
  s.tip_kind = 3;
  EXPECT_EQ(User_Spax_Min_Spacings(s, 0, 0, 0, v), 0);
  ASSERT_EQ(User_Spax_Min_Spacings_B(s, 0, 0, 0, v), 1);
  EXPECT_NEAR(v[1], 20, 1e-9);  // 2.5d
  EXPECT_NEAR(v[3], 40, 1e-9);  // 5d
}
