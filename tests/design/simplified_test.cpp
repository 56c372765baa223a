// Simplified method of the German annex: required thicknesses, penetration
// state, reduction factor k and the nail kernel k sqrt(2 M_y f_h,1 d).
// Reference values by hand:
//   nail d = 4, f_u = 600: M_y = 0.3 · 600 · 4^2.6 = 6616.50 Nmm;
//   C24 (rho_k 350): f_h = 0.082 · 350 · 4^-0.3 = 18.935 N/mm² (eq. 8.15);
//   beta = 1: t1,req = 2.3 (1 + sqrt 0.5) sqrt(M_y/(f_h d)) = 36.698 mm,
//   t2,req (point in member 2) = 1.15 (2/sqrt 2 + 2) sqrt(...) = 36.698 mm,
//   t2,req (double-shear form) = 4.6/sqrt 2 sqrt(...) = 30.402 mm;
//   F = sqrt(2 M_y f_h d) = 1001.13 N.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "annex_guard.h"
#include "vm_simplified.h"

namespace {

constexpr double kRight = 1.570796326795;
constexpr double kMy4 = 6616.5025;  // Nmm
constexpr double kT4 = 36.697867;   // mm

struct Reduction {
  int state = -1;
  double t_pen = -1, k = -1, t1_req = -1, t2_req = -1;
  int planes = -1;
};

Reduction reduce(int type, int n, double d, double l, double t1, double t2, int kind1 = 0, int kind2 = 0,
                 double rho1 = 350, double rho2 = 350, int grade1 = 5, int grade2 = 5, double f_u = 600,
                 double angle = 90) {
  Reduction r;
  PENETRATION p{r.t_pen, r.planes, r.k, r.t1_req, r.t2_req};
  r.state = Penetration_And_Reduction(n, {type, d, l, angle, f_u, 0, 0, 0, 0}, {kind1, grade1, t1, rho1, 0, nullptr},
                                      {kind2, grade2, t2, rho2, 0, nullptr}, &p);
  r.t_pen = p.t_pen;
  r.planes = p.n_shear_eff;
  r.k = p.k;
  r.t1_req = p.t1_req;
  r.t2_req = p.t2_req;
  return r;
}

std::vector<int> codes() { return std::vector<int>(calc_messages.codes, calc_messages.codes + calc_messages.n_codes); }
std::vector<int> notes() { return std::vector<int>(calc_messages.notes, calc_messages.notes + calc_messages.n_notes); }

class Simplified : public ::testing::Test {
 protected:
  void SetUp() override { Calc_Messages_Clear(); }
  AnnexGuard annex{1};
};

}  // namespace

TEST_F(Simplified, RequiredThicknessesOfANailInC24) {
  // Both angles 90°: nail-class embedment does not depend on the angle.
  EXPECT_NEAR(
      static_cast<double>(Required_Thickness_1({0, 4, 0, 90, 600, 0, 0, 0, 0}, 0, {0, 5, 40, 350, kRight, nullptr},
                                               {0, 5, 60, 350, kRight, nullptr})),
      kT4, 1e-4);
  EXPECT_NEAR(
      static_cast<double>(Required_Thickness_2_Single(
          {0, 4, 0, 90, 600, 0, 0, 0, 0}, 0, {0, 5, 40, 350, kRight, nullptr}, {0, 5, 60, 350, kRight, nullptr})),
      kT4, 1e-4);
  // Member 1 a steel plate: 0.1 mm.
  EXPECT_DOUBLE_EQ(
      static_cast<double>(Required_Thickness_1_Plate(
          {0, 4, 0, 90, 600, 0, 0, 0, 0}, 0, {12, 0, 3, 350, kRight, nullptr}, {0, 5, 60, 350, kRight, nullptr})),
      0.1);
  // A screw other than a plain nail takes the double-shear form 4.6/S R.
  EXPECT_NEAR(
      static_cast<double>(Required_Thickness_2(1, {16, 4, 100, 90, 600, 0, 0, 0, 0}, 0,
                                               {0, 5, 40, 350, kRight, nullptr}, {0, 5, 60, 350, kRight, nullptr})),
      30.4015, 1e-4);
  // Connectors: max(3 h_e, 24) and max(5 h_e, 24).
  EXPECT_DOUBLE_EQ(
      static_cast<double>(Required_Thickness_1({25, 65, 0, 90, 0, 0, 0, 0, 0}, 15, {0, 5, 40, 350, kRight, nullptr},
                                               {0, 5, 60, 350, kRight, nullptr})),
      45.0);
  EXPECT_DOUBLE_EQ(
      static_cast<double>(Required_Thickness_2(1, {26, 65, 0, 90, 0, 0, 0, 0, 0}, 4, {0, 5, 40, 350, kRight, nullptr},
                                               {0, 5, 60, 350, kRight, nullptr})),
      24.0);
  // Between two thin steel plates: 1.15 · 2 sqrt 2 · sqrt(M_y/(d f_h)) =
  // 3.25269 · 9.34658 = 30.401 mm; single shear 1.15 (2 + sqrt 2) · 9.34658 = 36.698 mm.
  EXPECT_NEAR(static_cast<double>(
                  Required_Thickness_Steel_Double({0, 4, 0, 90, 600, 0, 0, 0, 0}, 0, {0, 5, 60, 350, kRight, nullptr})),
              30.4015, 1e-4);
  EXPECT_NEAR(static_cast<double>(
                  Required_Thickness_Steel_Single({0, 4, 0, 90, 600, 0, 0, 0, 0}, 0, {0, 5, 60, 350, kRight, nullptr})),
              kT4, 1e-4);
}

TEST_F(Simplified, PenetrationStatesAndReductionOfANail) {
  // Nail d = 4 between t1 = 40 and t2 = 60 (C24), by length and shear planes.
  struct Case {
    int n;
    double l, t1, t2;
    int state, planes;
    double t_pen, k, t2_req;
  };
  const Case cases[] = {
      // l = 100: point 60 mm in member 2, k = 1.
      {1, 100, 40, 60, 1, 1, 60, 1.0, kT4},
      // l = 60: 20 mm = 5 d, k = 20/36.698 = 0.545.
      {1, 60, 40, 60, 1, 1, 20, 20 / kT4, kT4},
      // l = 50: 10 mm < 4 d, no effective plane, k = 0 (m = 50 does not
      // exceed t2 - u = 50: the second form of the classification, state 2).
      {1, 50, 40, 60, 2, 0, 10, 0.0, kT4},
      // l = 40 does not leave member 1: state 0, k = 0.
      {1, 40, 40, 60, 0, 0, 40, 0.0, 30.4015},
      // l = 110 passes through member 2: k = 1.
      {1, 110, 40, 60, 4, 1, 60, 1.0, 30.4015},
      // Double shear, l = 100, t1 = 30, t2 = 40: point 30 mm in the second
      // side member, k = 30/36.698; member 2 uses the double-shear form.
      {2, 100, 30, 40, 3, 2, 30, 30 / kT4, 30.4015},
      // Double shear, l = 80: the point ends in the middle member.
      {2, 80, 30, 60, 2, 1, 50, 30 / kT4, kT4},
  };
  for (const Case& c : cases) {
    Calc_Messages_Clear();
    const Reduction r = reduce(0, c.n, 4, c.l, c.t1, c.t2);
    SCOPED_TRACE(c.l);
    EXPECT_EQ(r.state, c.state);
    EXPECT_EQ(r.planes, c.planes);
    EXPECT_NEAR(r.t_pen, c.t_pen, 1e-9);
    EXPECT_NEAR(r.k, c.k, 1e-5);
    EXPECT_NEAR(r.t1_req, kT4, 1e-4);
    EXPECT_NEAR(r.t2_req, c.t2_req, 1e-4);
  }
}

TEST_F(Simplified, PenetrationMessagesAndRefusalCodes) {
  // l = 60: codes 86 (point ends in member 2) and 137 (below 8 d), once from
  // the classification and once more from the required thickness of member 2.
  Reduction r = reduce(0, 1, 4, 60, 40, 60);
  EXPECT_EQ(codes(), (std::vector<int>{86, 137, 86, 137}));
  EXPECT_EQ(Penetration_Refusal(1, r.planes, r.t_pen, 4, r.state), 0);

  // l = 55: 15 mm < 4 d adds code 8; the joint is refused with 8.
  Calc_Messages_Clear();
  r = reduce(0, 1, 4, 55, 40, 60);
  EXPECT_EQ(codes(), (std::vector<int>{86, 8, 137, 86, 8, 137}));
  EXPECT_EQ(Penetration_Refusal(1, r.planes, r.t_pen, 4, r.state), 8);
  // l = 50 (second form, code 85) is refused with 8 as well.
  Calc_Messages_Clear();
  r = reduce(0, 1, 4, 50, 40, 60);
  EXPECT_EQ(codes(), (std::vector<int>{85, 137, 85, 137}));
  EXPECT_EQ(Penetration_Refusal(1, r.planes, r.t_pen, 4, r.state), 8);

  // l = 40 stays in member 1: note 84, refusal 6 ("too short").
  Calc_Messages_Clear();
  r = reduce(0, 1, 4, 40, 40, 60);
  EXPECT_EQ(notes(), (std::vector<int>{84, 84}));
  EXPECT_EQ(Penetration_Refusal(1, r.planes, r.t_pen, 4, r.state), 6);

  // Double shear, l = 100, t1 = 40, t2 = 60: the point only reaches the
  // middle member, one effective plane, refusal 7.
  Calc_Messages_Clear();
  r = reduce(0, 2, 4, 100, 40, 60);
  EXPECT_EQ(r.state, 2);
  EXPECT_EQ(r.planes, 1);
  EXPECT_EQ(Penetration_Refusal(2, r.planes, r.t_pen, 4, r.state), 7);
  // One plane with less than 4 d and none at all.
  EXPECT_EQ(Penetration_Refusal(2, 1, 12, 4, 3), 8);
  EXPECT_EQ(Penetration_Refusal(2, 0, 40, 4, 0), 7);
  EXPECT_EQ(Penetration_Refusal(2, 2, 40, 4, 3), 0);
}

TEST_F(Simplified, NailLateralCapacity) {
  struct Case {
    double l;
    double F;
    int status;
  };
  // 1001.13 N at k = 1; 0.545 · 1001.13 = 545.60 N; 0 at l = 50 and l = 40.
  const Case cases[] = {
      {100, 1001.1316, 0}, {60, 1001.1316 * 20 / kT4, 0}, {50, 0.0, 0}, {40, 0.0, 6}, {110, 1001.1316, 11}};
  for (const Case& c : cases) {
    Calc_Messages_Clear();
    Erg_Verbindungsmittel r{};
    const double F = static_cast<double>(Nail_Lateral_Capacity(
        1, {0, 4, c.l, 90, 600, 0, 0, 0, 0}, {0, 5, 40, 350, 0, nullptr}, {0, 5, 60, 350, 0, nullptr}, &r));
    SCOPED_TRACE(c.l);
    EXPECT_NEAR(F, c.F, 1e-3);
    EXPECT_NEAR(r.F_v_Rk, c.F, 1e-3);
    EXPECT_EQ(r.embed_status, c.status);
    EXPECT_NEAR(r.M_y_Rk, kMy4, 1e-3);
    EXPECT_NEAR(r.f_h1_k, 18.93494, 1e-4);
    EXPECT_NEAR(r.f_h2_k, 18.93494, 1e-4);
    EXPECT_DOUBLE_EQ(r.f_u_k, 600.0);
  }
  EXPECT_EQ(Nail_Lateral_Capacity(1, {0, 4, 100, 90, 600, 0, 0, 0, 0}, {0, 5, 40, 350, 0, nullptr},
                                  {0, 5, 60, 350, 0, nullptr}, nullptr),
            0.0L);
}

TEST_F(Simplified, NailsThroughMetalPlates) {
  // t2,req = c d: c = 9.5 for 3 mm steel (x = 2·3/4 - 1 = 0.5), 9 for a thin
  // 1.5 mm plate; aluminium 3 mm: d' = 1.44225 · 4 = 5.769, x = 0.0400419,
  // c = 9.0400419, t2,req = 36.16017 mm. Member 1 counts with k1 = 1 and 0.1 mm.
  struct Case {
    int kind1;
    double t1, t2_req;
  };
  const Case cases[] = {{12, 3, 38.0}, {12, 1.5, 36.0}, {12, 4, 40.0}, {16, 3, 36.16017}};
  for (const Case& c : cases) {
    const Reduction r = reduce(0, 1, 4, 60, c.t1, 60, c.kind1, 0, 0, 350, 0, 5);
    EXPECT_NEAR(r.t2_req, c.t2_req, 1e-4);
    EXPECT_DOUBLE_EQ(r.t1_req, 0.1);
  }
  // Special nails of load class 3 take c = 10 from 2 mm of steel, types 45
  // and 46 c = 8.
  EXPECT_NEAR(reduce(22, 1, 4, 60, 2, 60, 12, 0, 0, 350, 0, 5).t2_req, 40.0, 1e-9);
  EXPECT_NEAR(reduce(45, 1, 4, 60, 2, 60, 12, 0, 0, 350, 0, 5).t2_req, 32.0, 1e-9);
}

TEST_F(Simplified, NailThroughPanelMember1) {
  // d = 3, l = 50, member 1 of 10 mm into 40 mm softwood (350 kg/m³).
  // OSB/3 (550): f_h,1 = 65 d^-0.7 t^0.1 = 37.925; t1,req by the formula
  // 19.23 mm < 7 d = 21 mm: k = 10/21. Plywood 600: f_h,1 = 0.11 · 600 ·
  // 3^-0.3 = 47.47, formula 16.72 mm; grade 3 takes 6 d = 18 mm, grades 1 and
  // 14 take 7 d = 21 mm.
  struct Case {
    int kind1, grade1;
    double rho1, t1_req;
  };
  const Case cases[] = {{4, 1, 550, 21},  {6, 3, 600, 18}, {6, 1, 600, 21},
                        {6, 14, 600, 21}, {8, 0, 800, 18}, {9, 0, 1150, 21}};
  for (const Case& c : cases) {
    Calc_Messages_Clear();
    const Reduction r = reduce(0, 1, 3, 50, 10, 40, c.kind1, 0, c.rho1, 350, c.grade1, 5);
    SCOPED_TRACE(c.kind1 * 100 + c.grade1);
    EXPECT_EQ(r.state, 1);
    EXPECT_NEAR(r.t1_req, c.t1_req, 1e-9);
    EXPECT_NEAR(r.k, 10.0 / c.t1_req, 1e-9);
  }
  // Through both members the nail is not reduced at all.
  const Reduction through = reduce(0, 1, 3, 100, 10, 40, 4, 0, 550, 350, 0, 5);
  EXPECT_EQ(through.state, 4);
  EXPECT_DOUBLE_EQ(through.k, 1.0);
}

TEST_F(Simplified, OtherTypesAreLeftAlone) {
  PENETRATION p{-7, -7, -7, -7, -7};
  EXPECT_EQ(Penetration_And_Reduction(1, {30, 12, 120, 90, 400, 0, 0, 0, 0}, {0, 5, 40, 350, 0, nullptr},
                                      {0, 5, 60, 350, 0, nullptr}, &p),
            0);
  const double t_pen = p.t_pen, k = p.k, t1 = p.t1_req, t2 = p.t2_req;
  const int planes = p.n_shear_eff;
  EXPECT_EQ(t_pen, -7);
  EXPECT_EQ(planes, -7);
  EXPECT_EQ(k, -7);
  EXPECT_EQ(t1, -7);
  EXPECT_EQ(t2, -7);
  EXPECT_EQ(calc_messages.n_codes + calc_messages.n_notes, 0);
  // Null outputs are allowed.
  EXPECT_EQ(Penetration_And_Reduction(1, {0, 4, 100, 90, 600, 0, 0, 0, 0}, {0, 5, 40, 350, 0, nullptr},
                                      {0, 5, 60, 350, 0, nullptr}, nullptr),
            1);
}

TEST_F(Simplified, SingleMemberEmbedment) {
  // Eq. (8.16): 0.082 (1 - 0.01 · 10) · 350 = 25.83 N/mm².
  EXPECT_NEAR(static_cast<double>(Embedment_Parallel_Predrilled(10, 350)), 25.83, 1e-9);
  double f = -1;
  EXPECT_EQ(Embedment_Strength_Single(&f, 0, 4, 0, {0, 5, 40, 350, 0, nullptr}), 0);
  EXPECT_NEAR(f, 18.93494, 1e-4);
  EXPECT_EQ(Embedment_Strength_Single(&f, 0, 4, 0, {12, 0, 10, 0, 0, nullptr}), 0);
  EXPECT_EQ(f, 0.0);
  // A kind without an embedment formula.
  EXPECT_EQ(Embedment_Strength_Single(&f, 0, 4, 0, {15, 0, 10, 350, 0, nullptr}), 158);
}
