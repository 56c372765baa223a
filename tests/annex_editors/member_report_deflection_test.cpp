// Deflection checks (EN 1995-1-1, 7.2: w_inst ≤ l/300, w_fin ≤ l/200,
// w_net,fin = w_fin − w_c ≤ l/200 with the precamber w_c). Hand values in mm.
#include <gtest/gtest.h>

#include "member_report_deflection.h"
#include "member_report_fixture.h"

using mrtest::MemberReportTest;

namespace {

// DIN 1052:2008, quasi-permanent combination: L_n = 4.5 m, q = 200, γ = 1.3,
// precamber 0.5 cm at the bottom (side 3).
void quasi_permanent(mrtest::Member& m) {
  m.limit_state();
  m[MV_DEFLECTION_QP] = 1;
  m[MV_GAMMA_EMOD] = 1.3f;
  m[MV_LENGTH_N] = 4.5f;
  m[73] = 200;
  m[MV_PRECAMBER_SIDE] = 3;
  m[MV_PRECAMBER] = 0.5f;
}

}  // namespace

// w_n = 15/1.3 = 11.54, w_0 = 5.00, w_req = 4500/200 = 22.50; |11.54 − 5.00|/22.50 = 0.29.
TEST_F(MemberReportTest, NetFinalDeflectionWithPrecamber) {
  quasi_permanent(m);
  double out[DO_COUNT];
  EXPECT_EQ(Print_Deflection_Check(0, 0, 15, 0, 0, 0, 0, &m.values, 123, 0, out, 0, 0), 0x102000);
  EXPECT_NEAR(out[DO_W_N], 11.538, 1e-3);
  EXPECT_NEAR(out[DO_W0_N], 5.0, 1e-6);
  EXPECT_NEAR(out[DO_W_REQ_N], 22.5, 1e-5);
  EXPECT_NEAR(out[DO_RATIO_N], (15 / 1.3 - 5) / 22.5, 1e-6);
  EXPECT_EQ(out[DO_RATIO_M], 0);  // only direction n without the biaxial flag
  EXPECT_EQ(out[DO_RATIO_MAX], out[DO_RATIO_N]);
  EXPECT_OLI(stress_text(),
             "   Durchbiegung:  uÎ\\nÎr = 15.00 mm  →  wÎ\\nÎr = 11.54 mm\n"
             "   |wÎ\\nÎr-wÎ\\0,nÎr|/wÎ\\n,reqÎr = |11.54-5.00|/22.50 = 0.29\n");

  // At the top the precamber is negative and stands in brackets: |11.54 + 5.00|/22.50 = 0.74.
  m[MV_PRECAMBER_SIDE] = 1;
  Print_Deflection_Check(0, 0, 15, 0, 0, 0, 0, &m.values, 123, 0, out, 0, 0);
  EXPECT_OLI(stress_text(),
             "   Durchbiegung:  uÎ\\nÎr = 15.00 mm  →  wÎ\\nÎr = 11.54 mm\n"
             "   |wÎ\\nÎr-wÎ\\0,nÎr|/wÎ\\n,reqÎr = |11.54-(-5.00)|/22.50 = 0.74\n");

  // γ = 0 leaves the deflections undivided: |15 − (−5)|/22.5 = 0.89.
  m[MV_GAMMA_EMOD] = 0;
  Print_Deflection_Check(0, 0, 15, 0, 0, 0, 0, &m.values, 123, 0, out, 0, 0);
  EXPECT_EQ(out[DO_W_N], 15);
  EXPECT_NEAR(out[DO_RATIO_N], 20 / 22.5, 1e-6);
  stress_text();
}

// Biaxial, kind A (rare combination, part 1): L = 4.5 m in both directions, q = 300:
// w_req = 15 mm; u_m = 6, u_n = 12, γ = 1.2: w = 5 and 10, ratios 0.33 and 0.67.
TEST_F(MemberReportTest, InstantaneousDeflectionInTwoDirections) {
  m.limit_state();
  m[MV_DEFLECTION_RARE] = 1;
  m[MV_GAMMA_EMOD] = 1.2f;
  m[MV_LENGTH_M] = m[MV_LENGTH_N] = 4.5f;  // divisors left 0: 300 by default
  double out[DO_COUNT];
  EXPECT_EQ(Print_Deflection_Check(0, 6, 12, 0, 0, 0, 0, &m.values, 122, 1, out, 0, 1), 0x100400);
  EXPECT_NEAR(out[DO_RATIO_M], 5 / 15.0, 1e-6);
  EXPECT_NEAR(out[DO_RATIO_N], 10 / 15.0, 1e-6);
  EXPECT_NEAR(out[DO_RATIO_MAX], 10 / 15.0, 1e-6);
  EXPECT_OLI(stress_text(),
             "   Durchbiegungen in mm:  uÎ\\mÎr = 6.00,  uÎ\\nÎr = 12.00  →  wÎ\\mÎr = 5.00,  wÎ\\nÎr = 10.00\n"
             "   |wÎ\\mÎr|/wÎ\\m,reqÎr = |5.00|/15.00 = 0.33,  |wÎ\\nÎr|/wÎ\\n,reqÎr = |10.00|/15.00 = 0.67\n");
  // Part 2 (kind B) takes 200: 4500/200 = 22.5.
  EXPECT_EQ(Print_Deflection_Check(0, 6, 12, 0, 0, 0, 0, &m.values, 122, 2, out, 0, 1), 0x100800);
  EXPECT_NEAR(out[DO_W_REQ_N], 22.5, 1e-5);
  stress_text();
  // Part 3 of code 122 is no check: nothing written, all outputs 0.
  EXPECT_EQ(Print_Deflection_Check(0, 6, 12, 0, 0, 0, 0, &m.values, 122, 3, out, 0, 1), 0);
  for (const double o : out) EXPECT_EQ(o, 0);
  EXPECT_EQ(stress_text(), "");
  // The rare combination switched off.
  m[MV_DEFLECTION_RARE] = 0;
  EXPECT_EQ(Print_Deflection_Check(0, 6, 12, 0, 0, 0, 0, &m.values, 122, 1, out, 0, 1), 0);
}

TEST_F(MemberReportTest, DeflectionKindsOfDinEn1995) {
  m.limit_state();
  m[MV_EN_DEFLECTION] = 1;
  m[108] = 1;
  m[113] = 6;
  m[116] = 250;  // w_net,fin ≤ l/250: 24 mm
  double out[DO_COUNT];
  int kind = -1;
  EXPECT_EQ(Print_Deflection_Check_EN(0, 0, 12, 0, 0, 0, 0, &m.values, 222, 3, 0x4000, out, &kind, 0, 0), 0x102000);
  EXPECT_EQ(kind, 0x4002);
  EXPECT_NEAR(out[DO_RATIO_N], 0.5, 1e-9);
  EXPECT_EQ(Print_Deflection_Check_EN(0, 0, 12, 0, 0, 0, 0, &m.values, 222, 1, 0x1000, out, &kind, 0, 1), 0x100400);
  EXPECT_EQ(kind, 0x1003);
  // The part needs its mask bit.
  EXPECT_EQ(Print_Deflection_Check_EN(0, 0, 12, 0, 0, 0, 0, &m.values, 222, 2, 0x1000, out, &kind, 0, 1), 0);
  EXPECT_EQ(kind, 0);
  stress_text();
}

// L = 4.5 m, q = 300: w_req = 15 mm; u_m = 9, u_n = 12 → 0.6 and 0.8.
TEST(DeflectionCheck, KindsAndCodes) {
  DEFLECTION_SETTINGS s{};
  s.flags = DEFLECTION_KIND_A;
  s.L_m = s.L_n = 4.5;
  const DEFLECTION_VALUES v{0, 9, 12};
  DEFLECTION_RESULT r;
  EXPECT_EQ(Deflection_Check(&v, &s, nullptr, nullptr, &r), 0x400);
  EXPECT_EQ(r.code, 0x1001000);
  EXPECT_EQ(r.kind, 0x1003);
  EXPECT_DOUBLE_EQ(r.w_req_m, 15);
  EXPECT_NEAR(r.ratio_m, 0.6, 1e-12);
  EXPECT_NEAR(r.ratio_n, 0.8, 1e-12);
  EXPECT_NEAR(r.ratio_max, 0.8, 1e-12);
  // Kind C with precamber 0.5 cm in n: |12 − 5|/(4500/200) = 0.311; only n verified.
  s.flags = DEFLECTION_KIND_C | DEFLECTION_ONLY_N;
  s.w0_n = 0.5;
  EXPECT_EQ(Deflection_Check(&v, &s, nullptr, nullptr, &r), 0x2000);
  EXPECT_EQ(r.code, 0x3004000);
  EXPECT_EQ(r.kind, 0x4002);
  EXPECT_EQ(r.w0_n, 5);
  EXPECT_EQ(r.ratio_m, 0);
  EXPECT_NEAR(r.ratio_n, 7 / 22.5, 1e-12);
  // Kind B has no precamber.
  s.flags = DEFLECTION_KIND_B;
  Deflection_Check(&v, &s, nullptr, nullptr, &r);
  EXPECT_EQ(r.code, 0x1002000);
  EXPECT_EQ(r.w0_n, 0);
  // No kind, or no result.
  s.flags = 0;
  EXPECT_EQ(Deflection_Check(&v, &s, nullptr, nullptr, &r), 0);
  EXPECT_EQ(r.ratio_n, 0);
  EXPECT_EQ(Deflection_Check(&v, &s, nullptr, nullptr, nullptr), 0);
}
