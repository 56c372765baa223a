// Cross-section check of timber members. Expected values are computed by
// hand from EN 1995-1-1, 6.1 to 6.3 (stresses in N/mm², forces kN, cm).
#include <gtest/gtest.h>

#include <cmath>

#include "annex_guard.h"
#include "holzgueten.h"
#include "member_check.h"
#include "member_factors.h"
#include "member_formulas.h"

namespace {

SECTION_DIMS rect(double b, double h) {
  SECTION_DIMS d;
  d.d[0] = static_cast<float>(b);
  d.d[1] = static_cast<float>(h);
  return d;
}

MEMBER_SECTION annex_section() {
  MEMBER_SECTION s = Default_Member_Section();
  s.flags = MEMBER_ANNEX_MODE;
  s.k_mod = 0.8;
  s.gamma_M = 1.3;
  return s;
}

MEMBER_CHECK_RESULT check(const MEMBER_FORCES& f, const MEMBER_SECTION& s, const SECTION_DIMS& d) {
  MEMBER_CHECK_RESULT r;
  EXPECT_EQ(Member_Section_Check_Basic(&f, &s, 1, &d, &r), 1);
  return r;
}

}  // namespace

TEST(MemberCheck, NullResultIsRefused) {
  const MEMBER_FORCES f{};
  const MEMBER_SECTION s = Default_Member_Section();
  const SECTION_DIMS d = rect(10, 20);
  EXPECT_EQ(Member_Section_Check_Basic(&f, &s, 1, &d, nullptr), 0);
}

TEST(MemberCheck, AxialForces) {
  MEMBER_SECTION s = annex_section();
  s.f_c_0_k = 21;
  s.f_t_0_k = 14;
  // Compression alone, eq. (6.2): σ/f = 5 / (21·0.8/1.3) = 5/12.923 = 0.3869 (tolerance 1e-4); the
  // squared term of (6.19), 0.1497, belongs to the interaction with bending. The case code stays.
  MEMBER_CHECK_RESULT r = check({-100, 0, 0, 0, 0, 0}, s, rect(10, 20));
  EXPECT_NEAR(r.sigma_N, -5.0, 1e-9);
  EXPECT_NEAR(r.f_c_0_d, 12.923, 1e-3);
  EXPECT_NEAR(r.eta_c, 0.3869, 1e-4);
  EXPECT_EQ(r.case_code, 0x551);
  EXPECT_NEAR(r.eta_max, 0.3869, 1e-4);
  // Tension, eq. (6.1): 5 / (14·0.8/1.3) = 5/8.615 = 0.580
  r = check({100, 0, 0, 0, 0, 0}, s, rect(10, 20));
  EXPECT_NEAR(r.eta_t, 0.5804, 1e-4);
  EXPECT_EQ(r.eta_c, 0.0);
  EXPECT_EQ(r.case_code, 0x561);
}

// The compression utilisation is the larger of eq. (6.2) (with k_c: (6.23)) and the
// interaction (6.19); 10 × 20 cm, N = −100 kN, f_c,0,d = 12.923, f_m,d = 24·0.8/1.3 = 14.769.
TEST(MemberCheck, CompressionUtilisationIsTheLargerOfAxialAndInteraction) {
  const struct {
    const char* what;
    int flags;
    double k_c_1, M_1;
    double eta_c;  // by hand, tolerance 1e-4
    int code;
  } cases[] = {
      // (6.19): 0.3869² + 1.5/14.769 = 0.1497 + 0.1016 = 0.2513 < (6.2): 5/12.923 = 0.3869
      {"small moment", 0, 1.0, 1.0, 0.3869, 0x551},
      // (6.19): 0.1497 + 7.5/14.769 = 0.6575 > 0.3869
      {"larger moment", 0, 1.0, 5.0, 0.6575, 0x551},
      // buckling about y, (6.23): 5/(0.5·12.923) = 0.7738, linear as before
      {"buckling", MEMBER_CASE_VARIANT_1, 0.5, 0.0, 0.7738, 0x2551},
  };
  for (const auto& c : cases) {
    MEMBER_SECTION s = annex_section();
    s.flags |= c.flags;
    s.f_c_0_k = 21;
    s.f_m_y_k = s.f_m_z_k = 24;
    s.k_c_1 = c.k_c_1;
    const MEMBER_CHECK_RESULT r = check({-100, 0, 0, 0, c.M_1, 0}, s, rect(10, 20));
    EXPECT_NEAR(r.eta_c, c.eta_c, 1e-4) << c.what;
    EXPECT_EQ(r.case_code, c.code) << c.what;
  }
}

TEST(MemberCheck, CompressionWithBiaxialBending) {
  // N = -100 kN, M_1 = 5 kNm, M_2 = 2 kNm on 10 × 20 cm: σ_m,y = 5000/666.7 = 7.5,
  // σ_m,z = 2000/333.3 = 6; eq. (6.19): 0.1497 + 7.5/14.769 + 6/14.769 = 1.0638
  MEMBER_SECTION s = annex_section();
  s.f_c_0_k = 21;
  s.f_m_y_k = s.f_m_z_k = 24;
  const MEMBER_CHECK_RESULT r = check({-100, 0, 0, 0, 5, 2}, s, rect(10, 20));
  EXPECT_NEAR(r.sigma_y1, -7.5, 1e-9);
  EXPECT_NEAR(r.sigma_y2, 7.5, 1e-9);
  EXPECT_NEAR(r.sigma_z1, -6.0, 1e-9);
  EXPECT_NEAR(r.sigma_min, -18.5, 1e-9);
  EXPECT_NEAR(r.sigma_max, 8.5, 1e-9);
  EXPECT_NEAR(r.eta_c, 1.0638, 1e-4);
  EXPECT_EQ(r.case_code, 0x551);
}

TEST(MemberCheck, ShearWithCrackFactorAndTorsion) {
  // τ = 1.5·V/(k_cr·b·h) = 1.5·10000/(0.5·100·200) = 1.5 N/mm² (eq. 6.13, 6.13a)
  MEMBER_SECTION s = annex_section();
  s.k_cr_1 = 0.5;
  MEMBER_CHECK_RESULT r = check({0, 10, 0, 0, 0, 0}, s, rect(10, 20));
  EXPECT_NEAR(r.tau_V, 1.5, 1e-9);
  EXPECT_NEAR(r.eta_v, 1.5 / (2.7 * 0.8 / 1.3), 1e-9);
  // Torsion T = 1 kNm: τ_tor = 1000/W_T = 1000/491.76 = 2.0335 (eq. 6.14)
  s = Default_Member_Section();
  r = check({0, 0, 0, 1, 0, 0}, s, rect(10, 20));
  EXPECT_NEAR(r.tau_T, 2.0335, 1e-4);
  EXPECT_NEAR(r.eta_v, 2.0335 / 2.7, 1e-4);
}

TEST(MemberCheck, MissingStrengthsDropTheirTermInsteadOfDividingByZero) {
  MEMBER_SECTION s = annex_section();
  s.f_t_0_k = 0;  // a tensile strength of 0 must not remove the compression term
  s.f_c_0_k = 21;
  // eq. (6.2): 5/12.923 = 0.3869, tolerance 1e-4
  MEMBER_CHECK_RESULT r = check({-100, 0, 0, 0, 0, 0}, s, rect(10, 20));
  EXPECT_NEAR(r.eta_c, 0.3869, 1e-4);
  s.f_c_0_k = 0;
  r = check({-100, 0, 0, 0, 0, 0}, s, rect(10, 20));
  EXPECT_TRUE(std::isfinite(r.eta_c));
  EXPECT_EQ(r.eta_c, 0.0);
}

// The connection model hands the net section as section values in the order
// of Section_Properties, W_3 negative: {A_n, -, W_n, -W_n}, 4 values, mask 13
// (bits 0, 2, 3), on the rectangle of the reduced thickness A_n/h × h, whose
// shear areas 2/3·A_n the engine keeps.
TEST(MemberCheck, NetSectionValues) {
  // 8 × 20 cm with two holes of 1.7 cm at ±5 cm: A_n = 160 - 2·8·1.7 = 132.8 cm²,
  // I_n = 5333.33 - 2·(8·1.7³/12 + 13.6·25) = 4646.78 cm⁴, W_n = 464.68 cm³.
  const double A_n = 132.8, W_n = 464.678;
  const double values[4] = {A_n, 0, W_n, -W_n};
  MEMBER_SECTION s = Default_Member_Section();
  s.k_mod = 0.9;
  s.gamma_M = 1.3;
  s.f_m_y_k = s.f_m_z_k = 24;
  s.f_t_0_k = 14;
  s.f_c_0_k = 21;
  s.f_v_k = 4.0;
  s.values = values;
  s.n_values = 4;
  s.value_mask = 13;
  const SECTION_DIMS d = rect(A_n / 20, 20);
  // Tension, eq. (6.17): 3.765/9.692 + 6.456/16.615 = 0.7770; shear 1.5·8/132.8 = 0.9036
  MEMBER_CHECK_RESULT r = check({50, 0, 8, 0, 3, 0}, s, d);
  EXPECT_NEAR(r.sigma_N, 3.7651, 1e-4);
  EXPECT_NEAR(r.sigma_y2, 6.4561, 1e-4);
  EXPECT_NEAR(r.sigma_y1, -6.4561, 1e-4);
  EXPECT_NEAR(r.eta_t, 0.7770, 1e-4);
  EXPECT_NEAR(r.tau_V, 0.9036, 1e-4);
  EXPECT_NEAR(r.eta_v, 0.3263, 1e-4);
  // Compression, eq. (6.19): (3.765/14.538)² + 6.456/16.615 = 0.4556; the fibre
  // where both compressions add governs only because W_3 is negative.
  r = check({-50, 0, 8, 0, 3, 0}, s, d);
  EXPECT_NEAR(r.eta_c, 0.4556, 1e-4);
}

TEST(MemberCheck, FireDesignWithReducedProperties) {
  // 10 × 20 cm, charring 2 cm on four sides: residual 6 × 16 cm, p = 44 cm,
  // u = 44/96; annex mode: f_m,fi = 24·1.25·(1 - 0.5u), f_c,fi = 21·1.25·(1 - 0.8u)
  MEMBER_SECTION s = annex_section();
  s.flags |= MEMBER_FIRE_DESIGN;
  s.exposure = 0;
  s.char_depth = 2;
  s.f_m_y_k = s.f_m_z_k = 24;
  s.f_c_0_k = 21;
  s.f_t_0_k = 14;
  const MEMBER_CHECK_RESULT r = check({-100, 0, 0, 0, 0, 0}, s, rect(10, 20));
  const double u = 44.0 / 96.0;
  EXPECT_NEAR(r.f_m_y_d, 30 * (1 - 0.5 * u), 1e-9);
  EXPECT_NEAR(r.f_c_0_d, 26.25 * (1 - 0.8 * u), 1e-9);
  EXPECT_NEAR(r.f_t_0_d, 17.5 * (1 - 0.30303030303030304 * u), 1e-9);
  EXPECT_NEAR(r.sigma_N, -1000.0 / 96.0, 1e-9);
}

TEST(SectionProperties, Shapes) {
  double v[17];
  SECTION_DIMS d = rect(10, 20);
  Section_Properties(1, &d, v, 17);
  EXPECT_NEAR(v[SV_A], 200, 1e-9);
  EXPECT_NEAR(v[SV_W_2], 666.667, 1e-3);
  EXPECT_NEAR(v[SV_W_3], -666.667, 1e-3);
  EXPECT_NEAR(v[SV_W_4], 333.333, 1e-3);
  EXPECT_NEAR(v[SV_W_5], -333.333, 1e-3);
  EXPECT_NEAR(v[SV_A_v1], 133.333, 1e-3);
  EXPECT_NEAR(v[SV_I_1], 6666.667, 1e-3);
  EXPECT_NEAR(v[SV_I_T], 4573.65, 0.01);
  EXPECT_NEAR(v[SV_W_T], 491.76, 0.01);
  EXPECT_EQ(v[SV_z_c], 10);
  EXPECT_EQ(v[SV_H], 20);

  // T: flange 10 × 2 at the reference edge, web 2 × 8 on it: z_c = 116/36,
  // I_1 = 314.22 by the parallel-axis rule, A_v,1 = 2·I_1/(H - z_c)²
  SECTION_DIMS t;
  t.d[0] = 10, t.d[1] = 8, t.d[2] = 2, t.d[3] = 2;
  Section_Properties(2, &t, v, 17);
  EXPECT_NEAR(v[SV_A], 36, 1e-6);
  EXPECT_NEAR(v[SV_z_c], 3.2222, 1e-4);
  EXPECT_NEAR(v[SV_I_1], 314.222, 1e-3);
  EXPECT_NEAR(v[SV_W_2], 46.361, 1e-3);
  EXPECT_NEAR(v[SV_W_3], -97.517, 1e-3);
  EXPECT_NEAR(v[SV_I_2], 172.0, 1e-3);
  EXPECT_NEAR(v[SV_A_v1], 13.680, 1e-3);

  // Symmetric I: flanges 10 × 2, web 2 × 16: I_1 = 3936, A_v,1 = I·t/S = 3936·2/244
  SECTION_DIMS i;
  i.d[0] = 2, i.d[1] = 10, i.d[2] = 16, i.d[3] = 2, i.d[4] = 2, i.d[5] = 10;
  Section_Properties(3, &i, v, 17);
  EXPECT_NEAR(v[SV_A], 72, 1e-6);
  EXPECT_NEAR(v[SV_I_1], 3936, 1e-3);
  EXPECT_NEAR(v[SV_W_2], 393.6, 1e-3);
  EXPECT_NEAR(v[SV_A_v1], 32.262, 1e-3);

  SECTION_DIMS c;
  c.d[0] = 10;
  Section_Properties(4, &c, v, 17);
  EXPECT_NEAR(v[SV_A], 78.540, 1e-3);
  EXPECT_NEAR(v[SV_I_1], 490.874, 1e-3);
  EXPECT_NEAR(v[SV_W_2], 98.175, 1e-3);
  EXPECT_NEAR(v[SV_A_v1], 58.905, 1e-3);
  c.d[1] = 6;
  Section_Properties(4, &c, v, 17);
  EXPECT_NEAR(v[SV_A], 50.265, 1e-3);
  EXPECT_NEAR(v[SV_I_1], 427.257, 1e-3);
  EXPECT_NEAR(v[SV_A_v1], 25.133, 1e-3);

  // Given values in m: 0.02 m², I = 1e-4 m⁴, W = 1e-3 m³ -> z = 10 cm
  SECTION_DIMS g;
  g.d[0] = 0.02f, g.d[1] = 1e-4f, g.d[2] = 5e-5f, g.d[4] = 0.1f, g.d[5] = 0.3f, g.d[9] = 1e-3f;
  Section_Properties(99, &g, v, 17);
  EXPECT_NEAR(v[SV_A], 200, 1e-3);
  EXPECT_NEAR(v[SV_W_2], 1000, 0.1);
  EXPECT_NEAR(v[SV_W_3], -1e4 / 15, 0.01);  // no modulus given: H/2

  double few[3] = {-1, -1, -1};
  Section_Properties(1, &d, few, 2);
  EXPECT_EQ(few[2], -1);
}

TEST(SectionProperties, TorsionConstantOfARectangle) {
  double it;
  EXPECT_NEAR(Rect_Torsion_Constant(&it, 20, 10), 491.76, 0.01);
  EXPECT_NEAR(it, 4573.65, 0.01);  // 0.2287·a·b³
  EXPECT_NEAR(Rect_Torsion_Constant(&it, 10, 20), 491.76, 0.01);
  EXPECT_EQ(Rect_Torsion_Constant(&it, 0, 20), 0);
  EXPECT_EQ(it, 0);
}

// The record's side reduction and charring.
MEMBER_SECTION reduced(int side, double reduction, int exposure, int fire_method, double char_depth, double char_1 = 0,
                       double char_3 = 0) {
  MEMBER_SECTION sec;
  sec.side = side;
  sec.reduction = reduction;
  sec.exposure = exposure;
  sec.fire_method = fire_method;
  sec.char_depth = char_depth;
  sec.char_1 = char_1;
  sec.char_3 = char_3;
  return sec;
}

TEST(SectionProperties, ResidualSection) {
  RESIDUAL_SECTION r;
  const double &db = r.d_b, &dh = r.d_h, &dz = r.d_z, &dy = r.d_y;
  const int& mask = r.exposed_mask;
  EXPECT_EQ(Residual_Section(1, reduced(2, 1.5, -1, 1, 0), &r), 1);
  EXPECT_EQ(db, -1.5);
  EXPECT_EQ(dz, 0.75);
  // Reduced cross-section: d_ef = d_char + 0.7 cm on three sides (one long side protected)
  EXPECT_EQ(Residual_Section(1, reduced(0, 0, 1, 2, 2.0), &r), 1);
  EXPECT_NEAR(db, -5.4, 1e-12);
  EXPECT_NEAR(dh, -2.7, 1e-12);
  EXPECT_NEAR(dy, 1.35, 1e-12);
  EXPECT_EQ(mask, 14);
  EXPECT_EQ(Residual_Section(1, reduced(0, 0, 1000, 1, 0, 1.0, 0.5), &r), 1);
  EXPECT_EQ(dh, -1.5);
  EXPECT_EQ(dy, -0.25);
  EXPECT_EQ(mask, 5);
  EXPECT_EQ(Residual_Section(2, reduced(1, 1.0, 0, 1, 2), &r), 0);
}

TEST(SectionProperties, GradeFamilies) {
  const struct {
    int id, family;
  } cases[] = {{0, 3}, {14, 3}, {15, -1}, {1011, 0}, {1012, -1}, {2007, 1}, {7013, 7}, {9005, 9}, {9006, -1}};
  for (const auto& c : cases) EXPECT_EQ(Timber_Grade_Family(c.id), c.family) << c.id;
}

TEST(MemberFactors, StabilityAndFire) {
  // Column C24, E_0.05 = 7400, f_c,0,k = 21, l_ef = 3000 mm, h = 120 mm (eq. 6.21 to 6.29)
  double i, lambda, lambda_rel, k;
  EXPECT_NEAR(Column_k_c(7400, 21, 0.2, 3000, 120, &i, &lambda, &lambda_rel, &k), 0.39419, 1e-5);
  EXPECT_NEAR(lambda, 86.505, 1e-3);
  EXPECT_NEAR(lambda_rel, 1.46685, 1e-5);
  EXPECT_NEAR(k, 1.69251, 1e-5);
  EXPECT_EQ(Column_k_c(7400, 21, 0.2, 0, 120, nullptr, nullptr, nullptr, nullptr), 1.0);
  EXPECT_EQ(Buckling_k_c(0.5, 0), 1.0);
  // k_crit, eq. (6.34)
  EXPECT_EQ(K_crit_From_Slenderness_Squared(0.75 * 0.75), 1.0);
  EXPECT_NEAR(K_crit_From_Slenderness_Squared(1.4 * 1.4), 0.51, 1e-12);
  EXPECT_NEAR(K_crit_From_Slenderness_Squared(4.0), 0.25, 1e-12);
  EXPECT_NEAR(Torsion_Beta(2.5), 0.246, 1e-12);
  EXPECT_NEAR(Torsion_Beta(20), 0.333 - 0.02 * 980.0 / 990.0, 1e-12);
  // k_c,90 (6.1.5)
  EXPECT_EQ(Support_k_c90(19, 200, 80), 1.0);
  EXPECT_EQ(Support_k_c90(19, 158, 79), 1.25);
  EXPECT_EQ(Support_k_c90(2, 300, 100), 1.5);
  EXPECT_EQ(Support_k_c90(0, 150, 100), 1.0);
  // Charring depth EN 1995-1-2 (4.1): β_n·t + k0·d0
  EXPECT_NEAR(Fire_Char_Depth(0.65, 30, 0, 0, 0, 1), 26.5, 1e-12);
  EXPECT_NEAR(Fire_Char_Depth(0.65, 10, 0, 0, 0, 1), 10.0, 1e-12);
  EXPECT_EQ(Fire_k0(0, 10, 0), 0.5);
  // k_mod,fi for bending, EN 1995-1-2 eq. (4.2): 1 − p/(200·A_r). 14 × 58.5 cm charred 2.1 cm
  // (30 min at 0.7 mm/min) on four sides: 9.8 × 54.3 cm, p = 2·(0.098 + 0.543) = 1.282 m,
  // A_r = 0.053214 m², p/A_r = 24.0914 1/m, k_mod,fi = 0.87954 (tolerance 1e-5).
  EXPECT_NEAR(Fire_k_mod_fi(0, 0.021, 0.14, 0.585), 0.87954, 1e-5);
  // One long side protected (exposure 1): p = 0.098 + 2·0.564 = 1.226 m, A_r = 0.098·0.564
  // = 0.055272 m², p/A_r = 22.1812 1/m, k_mod,fi = 0.88909 (tolerance 1e-5).
  EXPECT_NEAR(Fire_k_mod_fi(1, 0.021, 0.14, 0.585), 0.88909, 1e-5);
  EXPECT_EQ(Fire_k0(1, 15, 30), 0.5);
  // Notch k_v, eq. (6.62): k_n 5, h 200, α 0.75, x 50, i 0
  EXPECT_NEAR(Notch_k_v(5, 0, 200, 0.75, 50), 0.58092, 1e-5);
  // Tapered beam, eq. (6.39): 1/sqrt(1 + 0.8² + 0.6²)
  EXPECT_NEAR(Taper_k_m_alpha_Tension(24, 4, 0.4, 0.1), 1 / std::sqrt(2.0), 1e-12);
  EXPECT_EQ(Stress_Ratio_Root(4, 0), 0);
  EXPECT_EQ(Straightness_Factor(2), 0.1);
  EXPECT_EQ(Straightness_Factor(-10), 0.1);
  EXPECT_EQ(Straightness_Factor(1), 0.2);
  EXPECT_NEAR(Size_Factor_Lvl(400), std::pow(1.5, 0.14), 1e-12);
  EXPECT_NEAR(Size_Factor_Lvl(300), 1.1, 1e-12);  // (600/300)^0.14 = 1.102, capped
  EXPECT_EQ(Size_Factor_Lvl(700), 1.0);
}

TEST(MemberFormulas, FastenerAndMemberFormulas) {
  for (int t : {0, 1, 24, 34, 46}) EXPECT_EQ(Is_Small_Fastener(t), 1) << t;
  for (int t : {25, 28, 33, -1, 47}) EXPECT_EQ(Is_Small_Fastener(t), 0) << t;
  EXPECT_EQ(Nominal_Diameter_Value(1, 4.05), 3);
  EXPECT_EQ(Nominal_Diameter_Value(0, 4.5), 2.5);
  EXPECT_EQ(Nominal_Diameter_Value(0, 9), -1);
  // Two equal spans, equal h and l: 0.375·h·D·c + |f|·a/b·d + g
  const double D = 2.0 * 0.001;
  EXPECT_NEAR(Continuous_Beam_End_Reaction(3, 8, 4, 2, 2.0, -5, 1, 10, 10), 0.375 * 10 * D * 4 + 5 * 3.0 / 8 * 2 + 1,
              1e-12);
  EXPECT_NEAR(Continuous_Beam_Inner_Reaction(3, 8, 4, 2, 2.0, -5, 1, 10, 12),
              (1.25 * 10 * D + 0.625 * D * 2) * 4 + 15.0 / 8 * 2 + 1, 1e-12);
  EXPECT_EQ(Member_Formula_E(0.5), 150);
  EXPECT_EQ(Member_Formula_E(4.5), -1);
  EXPECT_EQ(Member_Formula_K(300), 3.75);
  EXPECT_NEAR(Member_Formula_F(1, 4), 0.912 + 0.07 * 0.25, 1e-12);
  EXPECT_EQ(Angle_Strength(0, 10, 1, 1), 10);
  // Hankinson-type angle strength at 90°: a / (a/(2b))
  EXPECT_NEAR(Angle_Strength(1.570796326795, 10, 2, 3), 4.0, 1e-9);
  EXPECT_EQ(Spacing_Fits(10, 5, 40, 5), 1);
  EXPECT_EQ(Spacing_Fits(10, 5, 39, 5), 0);
}

TEST(MemberFactors, MaterialAndAnnexFactors) {
  // k_h, EN 1995-1-1 eq. (3.1): C24 (ρ_k 350) min((150/h)^0.2, 1.3)
  EXPECT_NEAR(Size_Factor(0, 5, 100), 1.084472, 1e-6);
  EXPECT_EQ(Size_Factor(0, 5, 40), 1.3);
  EXPECT_EQ(Size_Factor(0, 5, 200), 1.0);
  EXPECT_EQ(Size_Factor(1, 7, 100), 1.0);  // D70: ρ_k 800 > 700
  // glulam GL24h, eq. (3.2): (600/300)^0.1
  EXPECT_NEAR(Size_Factor(2, 2, 300), 1.071773, 1e-6);
  // k_c of C24 (E_0.05 = 2/3·11000, f_c,0,k = 21), l_ef = 3000 mm, 120 × 120 mm:
  // λ_rel = 86.505/π·sqrt(21/7333.3) = 1.4735, k = 1.7201, k_c = 0.39113
  double lambda_rel = 0;
  EXPECT_NEAR(Column_k_c_Material(0, 5, 3000, 120, 120, nullptr, nullptr, &lambda_rel, nullptr), 0.39113, 1e-5);
  EXPECT_NEAR(lambda_rel, 1.47350, 1e-5);
  EXPECT_EQ(Column_k_c_Material(12, 0, 3000, 120, 120, nullptr, nullptr, nullptr, nullptr), 0);
}

// Lateral torsional buckling, EN 1995-1-1, 6.3.3: σ_m,crit by eq. (6.32) for solid softwood
// and glued laminated timber, by eq. (6.31) for other materials; λ²_rel,m = f_m,k/σ_m,crit
// (6.30); k_crit by (6.34): 1 up to λ = 0.75, 1.56 − 0.75·λ up to 1.4, 1/λ² beyond.
TEST(MemberFactors, LateralTorsionalBuckling) {
  AnnexGuard annex(1);
  Activ_NAD_EC5->ltb_factor_glulam = 1.4;
  const struct {
    const char* what;
    int kind, annex;
    double b, h, l_ef, E_05, G_05;
    double k_crit;  // by hand, tolerance 1e-5
  } cases[] = {
      // C24, 12 × 24 cm, l_ef 12 m: σ = 0.78·0.12²·7400/(0.24·12) = 28.860, λ² = 24/28.86 = 0.83160,
      // k_crit = 1.56 − 0.75·0.91192 = 0.87606 (6.32), (6.34)
      {"C24 12 x 24", MAT_SOFTWOOD, 0, 12, 24, 12, 7400, 460, 0.87606},
      {"sides in either order", MAT_SOFTWOOD, 0, 24, 12, 12, 7400, 460, 0.87606},
      // C24, 6 × 24 cm, l_ef 8 m: σ = 0.78·0.06²·7400/(0.24·8) = 10.8225, λ² = 2.21760 > 1.96:
      // k_crit = 1/λ² = 0.45094 (6.32), (6.34)
      {"C24 6 x 24", MAT_SOFTWOOD, 0, 6, 24, 8, 7400, 460, 0.45094},
      // GL24h (EN 14080: E_0,05 = 9600), 14 × 60 cm, l_ef 10 m: σ = 0.78·0.14²·9600/(0.6·10) = 24.4608,
      // λ² = 0.98116, k_crit = 1.56 − 0.75·0.99054 = 0.81710 (6.32), (6.30), (6.34)
      {"GL24h 14 x 60", MAT_GLULAM_EN, 0, 14, 60, 10, 9600, 540, 0.81710},
      // The annex's 1.4 multiplies E_0,05·G_0,05 of eq. (6.31); eq. (6.32) holds no G_0,05: unchanged.
      {"GL24h 14 x 60, annex", MAT_GLULAM_EN, 1, 14, 60, 10, 9600, 540, 0.81710},
      // Hardwood keeps eq. (6.31): 12 × 24 cm, β(2) = 0.229, I_z = 24·12³/12 = 3456 cm⁴,
      // I_tor = 0.229·24·12³ = 9497.1 cm⁴, W_y = 1152 cm³, E_0,05 7400, G_0,05 460, l_ef 12 m:
      // λ² = 0.99912, k_crit = 1.56 − 0.75·0.99956 = 0.81033
      {"hardwood by (6.31)", MAT_HARDWOOD, 1, 12, 24, 12, 7400, 460, 0.81033},
      // A short beam: l_ef 4 m, λ² = 0.33304 ≤ 0.5625: k_crit = 1 (6.34)
      {"short", MAT_HARDWOOD, 0, 12, 24, 4, 7400, 460, 1.0},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(K_crit_Rect(c.kind, c.annex, c.b, c.h, 24, c.l_ef, c.E_05, c.G_05), c.k_crit, 1e-5) << c.what;
  EXPECT_EQ(K_crit_Rect(MAT_SOFTWOOD, 0, 0, 24, 24, 12, 7400, 460), 0);
  EXPECT_EQ(K_crit_Rect(MAT_HARDWOOD, 0, 0, 24, 24, 12, 7400, 460), 0);

  // Eq. (6.31) of a glulam section given by its values (here the 12 × 24 cm rectangle above):
  // under the annex E_0,05·G_0,05 × 1.4 (NCI to 6.3.3(2)): σ = π·sqrt(1.4·7400·3456·460·9497.1)
  // /(12·1152)·0.01 = 28.422, λ² = 0.84441, k_crit = 1.56 − 0.75·0.91892 = 0.87081; without the
  // annex the 0.81033 of the hardwood case (tolerance 1e-5).
  const double I_z = 3456, I_tor = 0.229 * 24 * 12 * 12 * 12, W_y = 1152;
  EXPECT_NEAR(K_crit_Section(MAT_GLULAM_EN, 1, 24, 12, 7400, 460, I_z, I_tor, W_y), 0.87081, 1e-5);
  EXPECT_NEAR(K_crit_Section(MAT_GLULAM_EN, 0, 24, 12, 7400, 460, I_z, I_tor, W_y), 0.81033, 1e-5);
  // The factor is the glulam's alone.
  EXPECT_NEAR(K_crit_Section(MAT_HARDWOOD, 1, 24, 12, 7400, 460, I_z, I_tor, W_y), 0.81033, 1e-5);
  EXPECT_EQ(Ltb_Stiffness_Factor(MAT_GLULAM_DIN, 1), 1.4);
  EXPECT_EQ(Ltb_Stiffness_Factor(MAT_SOFTWOOD, 1), 1.0);
  EXPECT_EQ(K_crit_Section(MAT_HARDWOOD, 0, 24, 12, 7400, 460, I_z, I_tor, 0), 0);

  // The GL24h beam's check, eq. (6.33): σ_m,d ≤ k_crit·f_m,d. M = 100 kNm on W = 14·60²/6 =
  // 8400 cm³: σ_m,d = 11.905; f_m,d = 0.8·24/1.3 = 14.769; 11.905/(0.81710·14.769) = 0.98648
  // (tolerance 1e-4).
  MEMBER_SECTION s = annex_section();
  s.flags |= MEMBER_SQUARED_BENDING_PASS;
  s.f_m_y_k = s.f_m_z_k = 24;
  s.k_crit_1 = K_crit_Rect(MAT_GLULAM_EN, 1, 14, 60, 24, 10, 9600, 540);
  const MEMBER_CHECK_RESULT r = check({0, 0, 0, 0, 100, 0}, s, rect(14, 60));
  EXPECT_NEAR(r.eta_t, 0.98648, 1e-4);
}
