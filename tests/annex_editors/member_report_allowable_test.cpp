// Design to the allowable stresses of DIN 1052:1988. Expected values are
// computed by hand: σ_N = N/A, σ_B = M/W, τ_Q = 1.5·Q/A (A_Q = 2/3·A), the
// interaction σ_N/zul σ + σ_B/zul σ_B ≤ 1 and, for torsion with shear,
// τ_T/(U·zul τ_T) + (τ_Q/(U·zul τ_Q))^m = 1. Units kN, kNm, cm, MN/m².
#include <gtest/gtest.h>

#include <cmath>

#include "member_report_allowable.h"
#include "member_report_checks.h"
#include "member_report_fixture.h"

using mrtest::MemberReportTest;

namespace {

// S10 (grade 1) of 10 × 20 cm: A = 200, W = 666.67, A_Q = 133.33; dry: zul σ_D 8.5,
// zul σ_Z 7, zul σ_B 10, zul τ_Q 0.9, zul τ_T 1.
void s10_beam(mrtest::Member& m) {
  m.rectangle(10, 20);
  m.record.material_class = 1;
  m.record.old_grade = 1;
  m[MV_OLD_NORMAL_CHECK] = 1;
  m[MV_OLD_SHEAR_CHECK] = 1;
}

}  // namespace

TEST(AllowableStress, InteractionOfTorsionAndShear) {
  // m = 2: U² − r_T·U − r_Q² = 0, U = (0.3 + √(0.09 + 0.64))/2 = 0.5772 (to 1e-4).
  EXPECT_NEAR(Torsion_Shear_Interaction(0.3, 0.4, 2), 0.5772, 1e-4);
  // m = 1: U = r_T + r_Q = 0.7.
  EXPECT_NEAR(Torsion_Shear_Interaction(0.3, 0.4, 1), 0.7, 1e-12);
  // A ratio below 1e-4: the plain sum.
  EXPECT_NEAR(Torsion_Shear_Interaction(0.5, 0.00005, 2), 0.50005, 1e-12);
  // m = 1.5 by Newton: the root satisfies r_T/U + (r_Q/U)^1.5 = 1 to the stopping tolerance.
  const double U = Torsion_Shear_Interaction(0.3, 0.4, 1.5);
  EXPECT_NEAR(0.3 / U + std::pow(0.4 / U, 1.5), 1.0, 1e-3);
  EXPECT_GT(U, 0.5772);
  EXPECT_LT(U, 0.7);
}

// N = 10 kN, Q = 6 kN, M = 2 kNm: σ_N = 0.5, σ_B = ±3.0, σ_o = −2.5, σ_u = 3.5;
// tension: max(|0.5 − 0.7·3|, |0.5 + 0.7·3|) = 2.6 as equivalent stress, 2.6/7 = 0.371;
// τ_Q = 10·6/133.33 = 0.45, 0.45/0.9 = 0.500 governs. Printed values rounded as printed.
TEST_F(MemberReportTest, AllowableTensionAndShear) {
  s10_beam(m);
  double out[AO_COUNT];
  const int bits = Allowable_Stress_Check(10, 0, 6, 0, 2, 0, &m.record, nullptr, &m.values, 1.0, out, 0, 0, 0);
  EXPECT_EQ(bits, ALLOWABLE_CHECKED | ALLOWABLE_SHEAR_STRESS);
  EXPECT_NEAR(out[AO_SIGMA_1], -2.5, 1e-9);
  EXPECT_NEAR(out[AO_SIGMA_2], 3.5, 1e-9);
  EXPECT_NEAR(out[AO_TAU_Q], 0.45, 1e-9);
  EXPECT_NEAR(out[AO_SIGMA_T_EQ], 2.6, 1e-9);
  EXPECT_EQ(out[AO_SIGMA_C_EQ], 0);
  EXPECT_NEAR(out[AO_U], 0.5, 1e-9);
  EXPECT_OLI(stress_text(),
             "   Schnittgrößen:  N = 10.00 kN,  Q = 6.00 kN,  M = 2.00 kNm\n"
             "   Spannungen:  σÎ\\oÎr = -2.50 MN/mÎ/2Îr,  σÎ\\uÎr = 3.50 MN/mÎ/2Îr,  τÎ\\QÎr = 0.45 MN/mÎ/2Îr\n"
             "   σÎ\\ZÎr/zul σÎ\\ZÎr = 2.60/7.00 = 0.371,  τÎ\\QÎr/zul τÎ\\QÎr = 0.45/0.90 = 0.500\n");

  // Without a stream the same numbers come out and nothing is written.
  stress_report_file = nullptr;
  double quiet[AO_COUNT];
  EXPECT_EQ(Allowable_Stress_Check(10, 0, 6, 0, 2, 0, &m.record, nullptr, &m.values, 1.0, quiet, 0, 0, 0), bits);
  for (int i = 0; i < AO_COUNT; ++i) EXPECT_EQ(quiet[i], out[i]);
  EXPECT_EQ(stress_text(), "");
}

// N = 0 with M = 2 kNm: both a tension ratio 0.7·3/7 = 0.300 and a compression ratio
// 0.85·3/8.5 = 0.300 are written.
TEST_F(MemberReportTest, AllowableZeroNormalForceChecksBothSides) {
  s10_beam(m);
  m[MV_OLD_SHEAR_CHECK] = 0;
  double out[AO_COUNT];
  Allowable_Stress_Check(0, 0, 0, 0, 2, 0, &m.record, nullptr, &m.values, 1.0, out, 0, 0, 0);
  EXPECT_NEAR(out[AO_SIGMA_T_EQ], 2.1, 1e-9);
  EXPECT_NEAR(out[AO_SIGMA_C_EQ], 2.55, 1e-9);
  EXPECT_NEAR(out[AO_U], 0.3, 1e-9);
  const std::string t = stress_text();
  EXPECT_NE(
      t.find(mrtest::oli("   σÎ\\ZÎr/zul σÎ\\ZÎr = 2.10/7.00 = 0.300,  σÎ\\DÎr/zul σÎ\\DÎr = 2.55/8.50 = 0.300\n")),
      std::string::npos);
}

// Biaxial, compression with ω = 1.5: N = −20 kN → N·ω = −30 kN, σ_Nω = −1.5;
// corners of M_y = 1 (1000/666.67 = 1.5) and M_z = 0.5 (500/333.33 = 1.5): b1 = 3, b2 = −3,
// σ_max = −1 + 3 = 2, σ_min = −4; σ_D,eq = |−1.5 − 0.85·3| = 4.05, 4.05/8.5 = 0.476;
// τ_T = 0.5·1000/491.8 = 1.0167 (r_T = 1.0167), τ_Q = 1.5·4/200 = 0.30 (r_Q = 0.333);
// U_τ = (1.0167 + √(1.0337 + 4·0.1111))/2 = 1.1162 governs.
TEST_F(MemberReportTest, AllowableBiaxialWithTorsionAndOmega) {
  s10_beam(m);
  m[MV_OMEGA] = 1.5f;
  m[MV_OLD_OMEGA_APPLIED] = 1;
  double out[AO_COUNT];
  const int bits = Allowable_Stress_Check(-20, 0, 4, 0.5, 1, 0.5, &m.record, nullptr, &m.values, 1.0, out, 0, 1, 0);
  EXPECT_EQ(bits, ALLOWABLE_CHECKED | ALLOWABLE_SHEAR_STRESS | ALLOWABLE_TORSION_STRESS);
  EXPECT_NEAR(out[AO_SIGMA_1], 2.0, 1e-9);
  EXPECT_NEAR(out[AO_SIGMA_2], -4.0, 1e-9);
  EXPECT_NEAR(out[AO_SIGMA_C_EQ], 4.05, 1e-9);
  EXPECT_NEAR(out[AO_TAU_T], 1.0167, 2e-4);
  EXPECT_NEAR(out[AO_TAU_Q], 0.3, 1e-9);
  EXPECT_NEAR(out[AO_U], 1.1162, 2e-4);
  EXPECT_OLI(stress_text(),
             "   Schnittkräfte:  N = -20.00 kN,  QÎ\\{y}Îr = 0.00 kN,  QÎ\\{z}Îr = 4.00 kN,  N * ω = -30.00 kN\n"
             "   Momente:  T = 0.50 kNm,  MÎ\\{y}Îr = 1.00 kNm,  MÎ\\{z}Îr = 0.50 kNm\n"
             "   Normalspannungen:  σÎ\\maxÎr = 2.00 MN/mÎ/2Îr,  σÎ\\minÎr = -4.00 MN/mÎ/2Îr\n"
             "   Schubspannungen:  τÎ\\QÎr = 0.30 MN/mÎ/2Îr,  τÎ\\TÎr = 1.02 MN/mÎ/2Îr\n"
             "   σÎ\\DÎr/zul σÎ\\DÎr = 4.05/8.50 = 0.476\n"
             "   τÎ\\TÎr/zul τÎ\\TÎr = 1.02/1.00 = 1.017,  τÎ\\QÎr/zul τÎ\\QÎr = 0.30/0.90 = 0.333\n"
             "   (τÎ\\TÎr/UÎ\\τÎr)/zul τÎ\\TÎr + ((τÎ\\QÎr/UÎ\\τÎr)/zul τÎ\\QÎr)Î/mÎr = 1  →  UÎ\\τÎr = 1.116\n");

  // The plain form takes no ω: σ_D,eq = |−1 − 2.55| = 3.55.
  Allowable_Stress_Check_Plain(-20, 0, 4, 0.5, 1, 0.5, &m.record, nullptr, &m.values, 1.0, out, 0, 1);
  EXPECT_NEAR(out[AO_SIGMA_C_EQ], 3.55, 1e-9);
  EXPECT_EQ(stress_text().find("N * "), std::string::npos);
}

// The normal force with a ratio of its own: N = −20 kN, M = 2 kNm: |σ_N|/zul σ_D = 1/8.5 = 0.118,
// (|σ_N| + σ_B)/zul σ_B = 4/10 = 0.400.
TEST_F(MemberReportTest, AllowableOwnNormalForceRatio) {
  s10_beam(m);
  m[MV_OLD_SHEAR_CHECK] = 0;
  double out[AO_COUNT];
  Allowable_Stress_Check(-20, 0, 0, 0, 2, 0, &m.record, nullptr, &m.values, 1.0, out, 0, 0, ALLOWABLE_OWN_NORMAL_RATIO);
  EXPECT_NEAR(out[AO_U], 0.4, 1e-9);
  EXPECT_OLI(stress_text(),
             "   Schnittgrößen:  N = -20.00 kN,  Q = 0.00 kN,  M = 2.00 kNm\n"
             "   Spannung aus Normalkraft:  σÎ\\NÎr = -1.00 MN/mÎ/2Îr\n"
             "   Spannungen:  σÎ\\oÎr = -4.00 MN/mÎ/2Îr,  σÎ\\uÎr = 2.00 MN/mÎ/2Îr,  τÎ\\QÎr = 0.00 MN/mÎ/2Îr\n"
             "   σÎ\\NÎr/zul σÎ\\DÎr = 1.00/8.50 = 0.118,  σÎ\\DÎr/zul σÎ\\DÎr = 4.00/10.00 = 0.400\n");
}

TEST_F(MemberReportTest, AllowableEdgeSections) {
  // A general section without area: σ_N = 0 and, biaxial, no shear check.
  m.record.shape = -1;
  m.record.old_grade = 1;
  m[MV_OLD_SHEAR_CHECK] = 1;
  m[MV_DIMENSIONS + 2] = m[MV_DIMENSIONS + 3] = 0.001f;
  double out[AO_COUNT];
  EXPECT_EQ(Allowable_Stress_Check(10, 0, 5, 0, 0, 0, &m.record, nullptr, &m.values, 1.0, out, 0, 1, 0), 0);
  for (const double o : out) EXPECT_EQ(o, 0);
  const std::string t = stress_text();
  EXPECT_EQ(t.find("Schub"), std::string::npos);
  EXPECT_EQ(t.find("zul"), std::string::npos);

  // S7 takes no tension (zul σ_Z = 0.001): 10 kN on 200 cm² gives 0.5/0.001 = 500.
  s10_beam(m);
  m.record.old_grade = 0;
  m[MV_OLD_SHEAR_CHECK] = 0;
  Allowable_Stress_Check(10, 0, 0, 0, 0, 0, &m.record, nullptr, &m.values, 1.0, out, 0, 0, 0);
  EXPECT_NEAR(out[AO_U], 500, 1e-9);

  EXPECT_EQ(Allowable_Stress_Check(10, 0, 0, 0, 0, 0, nullptr, nullptr, &m.values, 1.0, out, 0, 0, 0), 0);
  EXPECT_EQ(Allowable_Stress_Check(10, 0, 0, 0, 0, 0, &m.record, nullptr, nullptr, 1.0, out, 0, 0, 0), 0);
  EXPECT_EQ(out[AO_U], 0);
}

// Corners of 10 × 20 cm under N = 10 kN, M_y = 2 kNm, M_z = 1 kNm: σ_N = 0.5,
// M_y/W_y = 3, M_z/W_z = 1000/333.33 = 3.
TEST_F(MemberReportTest, CornerStresses) {
  s10_beam(m);
  double c[4];
  EXPECT_EQ(Corner_Stresses(10, 2, 1, &m.record, nullptr, &m.values, c), 1);
  EXPECT_NEAR(c[0], 0.5, 1e-9);
  EXPECT_NEAR(c[1], 6.5, 1e-9);
  EXPECT_NEAR(c[2], 0.5, 1e-9);
  EXPECT_NEAR(c[3], -5.5, 1e-9);
  m.record.material_class = 2;
  EXPECT_EQ(Corner_Stresses(10, 2, 1, &m.record, nullptr, &m.values, c), 0);
  for (const double x : c) EXPECT_EQ(x, 0);
}

// S10 permanently wet: zul σ_Z 7/1.5 = 4.7, zul σ_D 8.5/1.5 = 5.7, zul σ_B 10/1.5 = 6.7,
// zul τ_Q 0.9/1.5 = 0.6, zul τ_T 1/1.5 = 0.7 (printed to one decimal).
TEST_F(MemberReportTest, DesignLinesByCheckCode) {
  s10_beam(m);
  m.record.moisture = 2;
  m[MV_OLD_OMEGA_APPLIED] = 1;
  m[MV_OMEGA] = 1.2f;
  const double factor = 1.0;
  MEMBER_CHECK_REQUEST request{21, 0, &factor, 0, nullptr};
  EXPECT_EQ(Print_Member_Check(mrtest::kMember, &request, 0, 0, 0, 1), 1);
  EXPECT_OLI(member_text(),
             "   Bemessung für Zug/Druck/Biegung/Querkraft/Torsion (m=2):  γÎ\\MÎr = 1.00\n"
             "   Faktor für die Drucknormalkräfte nach dem ω-Verfahren:  ω = 1.20\n"
             "   Zulässige Spannungen:  zul σÎ\\ZÎr = 4.7, zul σÎ\\DÎr = 5.7, zul σÎ\\BÎr = 6.7, "
             "zul τÎ\\QÎr = 0.6, zul τÎ\\TÎr = 0.7 MN/mÎ/2Îr\n");
  // Code 24: no ω line although position 18 is set; no torsion asked.
  request.check_code = 24;
  Print_Member_Check(mrtest::kMember, &request, 0, 0, 0, 0);
  EXPECT_OLI(member_text(),
             "   Bemessung für Zug/Druck/Biegung/Querkraft:  γÎ\\MÎr = 1.00\n"
             "   Zulässige Spannungen:  zul σÎ\\ZÎr = 4.7, zul σÎ\\DÎr = 5.7, zul σÎ\\BÎr = 6.7, "
             "zul τÎ\\QÎr = 0.6 MN/mÎ/2Îr\n");
  // The mask takes checks out; the factor multiplies the allowable stresses.
  const double half = 0.5;
  request.factor = &half;
  Print_Allowable_Stresses_Masked(mrtest::kMember, &request, 0, 0, 0, 1, ALLOWABLE_NO_NORMAL | ALLOWABLE_NO_OMEGA);
  EXPECT_OLI(member_text(),
             "   Bemessung für Querkraft/Torsion (m=2):  γÎ\\MÎr = 0.50\n"
             "   Zulässige Spannungen:  zul τÎ\\QÎr = 0.3, zul τÎ\\TÎr = 0.3 MN/mÎ/2Îr\n");
  // A member of the limit-state standards gets no design lines.
  m.limit_state();
  EXPECT_EQ(Print_Allowable_Stresses(mrtest::kMember, &request, 0, 0, 0, 1), 0);
  EXPECT_EQ(member_text(), "");
}
