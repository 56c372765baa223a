// A fastener group whose centroid is not at the node: the group load (F_a,
// F_c, M) acts at the node, where the members' axes meet and the fastener
// positions have their origin, and the fasteners carry it elastically about
// their own centroid. Statics of the group (rigid plate, elastic fasteners):
// Σ F_i = F and Σ (x_i·F_y,i - y_i·F_x,i) = M about the node, so the moment
// about the centroid is M' = M - (r_s × F), r_s the centroid from the node.
// Values by hand as each test says.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "bolted_joint.h"
#include "bramid_2_data.h"
#include "check_fasteners.h"

namespace {

constexpr double kPi = 3.141592653589793;

VM_POSITION at(double x, double y) {
  VM_POSITION p;
  p.pos[0] = x;
  p.pos[1] = y;
  return p;
}

// The sums of the fasteners' forces in the frame of the positions and their
// moment about the node (the origin of the positions), from the components
// F_A (along A at phi) and F_C (at phi + 90°) as the distribution gives them:
// F_x = F_A cos φ - F_C sin φ, F_y = F_A sin φ + F_C cos φ, M = Σ (x F_y - y F_x).
struct NODE_SUMS {
  double F_x = 0.0, F_y = 0.0, M = 0.0, scale = 0.0;
};
NODE_SUMS Sums_About_The_Node(const QList<VM_POSITION>& positions, const VM_LASTFALL& lf) {
  const double c = std::cos(lf.phi * kPi / 180.0), s = std::sin(lf.phi * kPi / 180.0);
  NODE_SUMS t;
  for (const VM_POSITION& p : positions) {
    const VM_KRAFT k = Fastener_Force(lf, p);
    const double fx = k.F_A * c - k.F_C * s, fy = k.F_A * s + k.F_C * c;
    t.F_x += fx;
    t.F_y += fy;
    t.M += p.pos[0] * fy - p.pos[1] * fx;
    t.scale += std::fabs(p.pos[0] * fy) + std::fabs(p.pos[1] * fx);
  }
  return t;
}

// A 2 x 2 grid at 60 x 60 mm about the node with the corner (30, 30) left
// out, loaded through the middle member's bar by N = 10 kN (bar 4 at the
// table's 180°: F_a = 10000 N along A = x, F_c = 10000·sin 180° ≈ 1.2e-12 N,
// M = 0).
//
// Positions (-30,-30), (30,-30), (-30,30): centroid (-10,-10); offsets
// (-20,-20), (40,-20), (-20,40); I_p = 800 + 2000 + 2000 = 4800 mm². F_a at
// the node acts on the lever node - centroid = (10, 10) about the centroid:
// 10·0 - 10·10000 = -1e5 Nmm, so M' = M - 1e5 = -1e5 Nmm and the eccentric
// moment F_a·e_x + F_c·e_y = 1e5 Nmm (e_x = 10 mm, e_y = -10 mm across and
// along A). k = M'/I_p = -125/6 N/mm; the moment share k·(-Δy, Δx):
//   (-1250/3, 1250/3), (-1250/3, -2500/3), (2500/3, 1250/3) N,
// with F_a/n = 10000/3 N:
//   F_1 = (2916.667, 416.667), F_2 = (2916.667, -833.333),
//   F_3 = (4166.667, 416.667) N, |F_3| = 1250/3·√101 = 4187.448 N
// (before: every fastener 3333.333 N along A, whose moment about the node,
// -Σ y·F_x = 30·3333.333 = 1e5 Nmm, is not the load's M = 0).
// Tolerance 1e-6 N (1e-3 Nmm for the moments): the figures are exact
// fractions, F_c's 1.2e-12 N moves them by less than 1e-10.
TEST(EccentricGroup, AGridWithoutItsCornerTurnsAboutItsCentroidUnderN) {
  BoltedJoint j(10.0, 0.0);
  j.d.vm_gruppe.positionen = {at(-30, -30), at(30, -30), at(-30, 30)};
  ASSERT_EQ(j.d.check_nachweise_prepared(0), 0);
  const VM_GRUPPE& g = j.d.vm_gruppe;
  EXPECT_NEAR(g.x_s, -10.0, 1e-12);
  EXPECT_NEAR(g.y_s, -10.0, 1e-12);
  EXPECT_NEAR(g.I_p, 4800.0, 1e-9);
  const VM_LASTFALL& lf = g.lastfaelle[0];
  EXPECT_NEAR(lf.F_a, 10000.0, 1e-9);
  EXPECT_NEAR(lf.F_c, 0.0, 1e-9);
  EXPECT_EQ(lf.M, 0.0);
  EXPECT_NEAR(lf.e_x, 10.0, 1e-12);
  EXPECT_NEAR(lf.e_y, -10.0, 1e-12);
  EXPECT_NEAR(lf.M_exzentrisch, 1e5, 1e-3);
  EXPECT_NEAR(lf.M_strich, -1e5, 1e-3);

  const double FA[3] = {8750.0 / 3, 8750.0 / 3, 12500.0 / 3}, FC[3] = {1250.0 / 3, -2500.0 / 3, 1250.0 / 3};
  for (int i = 0; i < 3; ++i) {
    const VM_KRAFT k = Fastener_Force(lf, g.positionen[i]);
    EXPECT_NEAR(k.F_A, FA[i], 1e-6) << i;
    EXPECT_NEAR(k.F_C, FC[i], 1e-6) << i;
  }
  EXPECT_NEAR(Fastener_Force(lf, g.positionen[2]).F, 1250.0 / 3 * std::sqrt(101.0), 1e-6);
  EXPECT_NEAR(1250.0 / 3 * std::sqrt(101.0), 4187.448, 1e-3);

  const NODE_SUMS t = Sums_About_The_Node(g.positionen, lf);
  EXPECT_NEAR(t.F_x, 10000.0, 1e-6);
  EXPECT_NEAR(t.F_y, 0.0, 1e-6);
  EXPECT_NEAR(t.M, 0.0, 1e-3);
}

// A grid symmetric about the node keeps its centroid there: no eccentricity,
// M' = M to the bit (2 x 2 at 60 x 60 mm under N = 10 kN: each fastener
// 2500 N along A, no moment share).
TEST(EccentricGroup, AGridAboutTheNodeHasNoEccentricity) {
  BoltedJoint j(10.0, 0.0);
  j.d.vm_gruppe.positionen = {at(-30, -30), at(30, -30), at(-30, 30), at(30, 30)};
  ASSERT_EQ(j.d.check_nachweise_prepared(0), 0);
  const VM_LASTFALL& lf = j.d.vm_gruppe.lastfaelle[0];
  EXPECT_EQ(lf.e_x, 0.0);
  EXPECT_EQ(lf.e_y, 0.0);
  EXPECT_EQ(lf.M_exzentrisch, 0.0);
  EXPECT_EQ(lf.M_strich, lf.M);
  for (const VM_POSITION& p : j.d.vm_gruppe.positionen) EXPECT_NEAR(Fastener_Force(lf, p).F_A, 2500.0, 1e-9);
}

// Two circles about the node (10 places on r = 250 mm from 18°, 6 on r = 150
// mm from 0°): their centroid is the node, which the sums of sines and
// cosines miss by the rounding (about 1e-14 mm). No eccentricity: M' = M to
// the bit, as before the lever was taken. A group 0.01 mm off the node (the
// same circles moved by (0.01, 0.01) mm) takes its lever: at φ = 0 e_x =
// -c_s = -0.01 mm, e_y = a_s = 0.01 mm, M_exzentrisch = F_a·e_x + F_c·e_y =
// 300 + 200 = 500 Nmm (tolerance 1e-12 mm, 1e-8 Nmm).
TEST(EccentricGroup, RoundingOfASymmetricLayoutIsNoEccentricity) {
  for (const double shift : {0.0, 0.01}) {
    SCOPED_TRACE(shift);
    VM_GRUPPE g;
    for (int i = 0; i < 10; ++i) {
      const double t = (18.0 + 36.0 * i) * kPi / 180.0;
      g.positionen.append(at(shift + 250.0 * std::cos(t), shift + 250.0 * std::sin(t)));
    }
    for (int i = 0; i < 6; ++i) {
      const double t = 60.0 * i * kPi / 180.0;
      g.positionen.append(at(shift + 150.0 * std::cos(t), shift + 150.0 * std::sin(t)));
    }
    cal_vm_schwerpunkt(&g, 0.0);
    const VM_LASTFALL lf = Load_Distribution(g, -30000.0, 4.5e6, 20000.0, 0.9, 0.0);
    if (shift == 0.0) {
      EXPECT_LT(std::hypot(g.x_s, g.y_s), 1e-9);
      EXPECT_EQ(lf.e_x, 0.0);
      EXPECT_EQ(lf.e_y, 0.0);
      EXPECT_EQ(lf.M_exzentrisch, 0.0);
      EXPECT_EQ(lf.M_strich, 4.5e6);
    } else {
      EXPECT_NEAR(lf.e_x, -0.01, 1e-12);
      EXPECT_NEAR(lf.e_y, 0.01, 1e-12);
      EXPECT_NEAR(lf.M_exzentrisch, -30000.0 * -0.01 + 20000.0 * 0.01, 1e-8);
      EXPECT_NEAR(lf.M_strich, 4.5e6 - 500.0, 1e-8);
    }
  }
}

// Random groups of 2 to 12 fasteners anywhere about the node (a group off
// the node entirely among them), any direction A and any N, V, M: the
// fasteners' forces add up to the load and their moment about the node is
// M. Tolerance 1e-9 of the forces' magnitudes and of Σ |x F_y| + |y F_x|.
TEST(EccentricGroup, RandomGroupsCarryTheirLoadAboutTheNode) {
  std::mt19937 rng(4711);
  std::uniform_real_distribution<double> coordinate(-400.0, 400.0), shift(-300.0, 300.0), angle(-180.0, 180.0),
      force(-50000.0, 50000.0), moment(-2.0e7, 2.0e7);
  std::uniform_int_distribution<int> count(2, 12);
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE(round);
    VM_GRUPPE g;
    const int n = count(rng);
    const double sx = shift(rng), sy = shift(rng);
    for (int i = 0; i < n; ++i) g.positionen.append(at(sx + coordinate(rng), sy + coordinate(rng)));
    cal_vm_schwerpunkt(&g, 0.0);
    const double phi = angle(rng), F_a = force(rng), F_c = force(rng), M = moment(rng);
    const VM_LASTFALL lf = Load_Distribution(g, F_a, M, F_c, 0.8, phi);
    const NODE_SUMS t = Sums_About_The_Node(g.positionen, lf);
    // The load in the frame of the positions.
    const double c = std::cos(phi * kPi / 180.0), s = std::sin(phi * kPi / 180.0);
    const double F_x = F_a * c - F_c * s, F_y = F_a * s + F_c * c;
    const double tolerance_F = 1e-9 * (std::fabs(F_a) + std::fabs(F_c) + std::fabs(M) / 10.0);
    EXPECT_NEAR(t.F_x, F_x, tolerance_F);
    EXPECT_NEAR(t.F_y, F_y, tolerance_F);
    EXPECT_NEAR(t.M, M, 1e-9 * (t.scale + std::fabs(M)));
  }
}

}  // namespace
