// Limit-state stress check and fire design values, checked by hand against
// EN 1995-1-1 (6.1.6, 2.4.1, 3.2) and EN 1995-1-2 (2.3, 4.2.2, 4.2.3, Table 2.1).
// Units kN, kNm, cm, N/mm².
#include <gtest/gtest.h>

#include <string>

#include "build_paths.h"
#include "member_report_fixture.h"
#include "member_report_grades.h"
#include "member_report_stress.h"
#include "nad_record.h"
#include "test_support.h"

using mrtest::MemberReportTest;

namespace {

// 10 × 20 cm of C24 to DIN EN 1995 (grade 4005) with its characteristic
// strengths. k_h = 1 (EN 1995-1-1, 3.2(3): h = 200 mm ≥ 150 mm), k_cr = 0.67,
// k_shape = 1 + 0.15·20/10 = 1.3 (6.1.8).
void c24_en(mrtest::Member& m) {
  m.rectangle(10, 20).limit_state();
  m[MV_EN_RESISTANCE] = 1;
  m[89] = 4005;
  const MEMBER_GRADE* g = Timber_Grade_Record(4005);
  m[92] = static_cast<float>(g->f_m_k);
  m[93] = static_cast<float>(g->f_m_k);
  m[94] = static_cast<float>(g->f_t_0_k);
  m[95] = static_cast<float>(g->f_c_0_k);
  m[96] = static_cast<float>(g->f_v_k);
  m[97] = m[98] = m[99] = 1;
  m[100] = m[101] = 0.67f;
  m[102] = 1.3f;
}

}  // namespace

// γ_M = 1.3 (solid timber) and k_mod = 0.8 (medium term, service class 1) of the annex
// "Deutschland". M_y = 5 kNm on W = 10·20²/6 = 666.7 cm³: σ_m,y,d = 5000/666.7 = 7.50;
// f_m,y,d = 0.8·24/1.3 = 14.77; eq. (6.11): 7.50/14.77 = 0.5078, printed 0.508 (0.51).
// Further strengths: f_t,0,d = 0.8·14/1.3 = 8.62, f_c,0,d = 0.8·21/1.3 = 12.92,
// f_v,d = 0.8·4/1.3 = 2.46, f_tor,d = k_shape·f_v,d = 3.20.
TEST_F(MemberReportTest, LimitStateStressCheckOfDinEn1995) {
  zqtest::ScratchDir dram;
  zqtest::EnvGuard dram_env("DRAM", dram.path().c_str());
  zqtest::EnvGuard data_env("DATA", (std::string(ZQ_DIST_DIR) + "/data").c_str());
  Set_NAD_Activ("Deutschland");
  ASSERT_STREQ(Get_NAD_Activ_Name(), "Deutschland");
  const NAD_EC5_PARAM* de = Get_NAD_EC5();
  const double gamma_M = de->gamma_m_solid_timber, k_mod = de->k_mod[2][0];
  EXPECT_DOUBLE_EQ(gamma_M, 1.3);
  EXPECT_DOUBLE_EQ(k_mod, 0.8);

  c24_en(m);
  double out[SO_COUNT];
  const int status = Member_Stress_Check_Report(0, 0, 0, 0, 5, 0, &m.record, nullptr, &m.values, gamma_M, k_mod, out, 0,
                                                0, STRESS_EN_1995, 0);
  EXPECT_EQ(status, 0x100001);
  EXPECT_NEAR(out[SO_SIGMA_D_MAX], 7.5, 1e-9);
  EXPECT_NEAR(out[SO_SIGMA_D_MIN], -7.5, 1e-9);
  EXPECT_NEAR(out[SO_U_TENSION], 7.5 / (0.8 * 24 / 1.3), 1e-9);
  EXPECT_EQ(out[SO_U_COMPRESSION], 0);
  EXPECT_NEAR(out[SO_U_MAX], 0.5078, 1e-4);
  EXPECT_OLI(stress_text(),
             "   Schnittgrößen:  N = 0.00 kN,  V = 0.00 kN,  M = 5.00 kNm\n"
             "   Materialsicherheits-, Modifikationsbeiwert:  γÎ\\MÎr = 1.30,  kÎ\\modÎr = 0.80\n"
             "   Festigkeitskennwerte (Biegung) in MN/mÎ/2Îr:  fÎ\\m,{y},dÎr = fÎ\\m,{z},dÎr = 14.77, "
             "fÎ\\t,0,dÎr = 8.62, fÎ\\c,0,dÎr = 12.92\n"
             "   Normalspannungen in MN/mÎ/2Îr:  σÎ\\0,dÎr = 0.00,  -7.50 ≤ σÎ\\m,{y},dÎr ≤ 7.50,  "
             "0.00 ≤ σÎ\\m,{z},dÎr ≤ 0.00\n"
             "   Extr. Normalspannungen in MN/mÎ/2Îr:  -7.50 ≤ σÎ\\dÎr ≤ 7.50\n"
             "   Biegung und Zug (um {y}-Achse, oben, links):  UÎ\\σÎr = 0.508\n"
             "   Festigkeitskennwerte (Schub) in MN/mÎ/2Îr:  fÎ\\v,dÎr = 2.46, fÎ\\tor,dÎr = 3.20\n"
             "   Max. Schubspannungen in MN/mÎ/2Îr:  τÎ\\dÎr = 0.00,  τÎ\\tor,dÎr = 0.00\n"
             "   Querkraft und Torsion:  (τÎ\\tor,dÎr/UÎ\\τÎr)/fÎ\\tor,dÎr + ((τÎ\\dÎr/UÎ\\τÎr)/fÎ\\v,dÎr)Î/2Îr = 1  "
             "→  UÎ\\τÎr = 0.000\n");
}

// A size factor that was never stored (0) counts as 1: before, it zeroed f_m,d and the
// engine dropped the bending term, so 5 kNm on C24 showed the ratio 0 instead of 0.508.
TEST_F(MemberReportTest, UnsetSizeFactorsDoNotRemoveTheBendingCheck) {
  c24_en(m);
  for (int p = 97; p <= 102; ++p) m[p] = 0;
  double out[SO_COUNT];
  Member_Stress_Check_Report(0, 0, 0, 0, 5, 0, &m.record, nullptr, &m.values, 1.3, 0.8, out, 0, 0, STRESS_EN_1995, 0);
  EXPECT_NEAR(out[SO_U_MAX], 7.5 / (0.8 * 24 / 1.3), 1e-9);
}

// Biaxial, compression: N = −100 kN, M_y = 5, M_z = 2 kNm, DIN EN 1995 (eq. 6.19):
// (5/12.923)² + 7.5/14.769 + 6/14.769 = 0.1497 + 0.5078 + 0.4062 = 1.0638.
TEST_F(MemberReportTest, BiaxialCompressionWithBending) {
  c24_en(m);
  double out[SO_COUNT];
  Member_Stress_Check_Report(-100, 0, 0, 0, 5, 2, &m.record, nullptr, &m.values, 1.3, 0.8, out, 0, 1, STRESS_EN_1995,
                             0);
  EXPECT_NEAR(out[SO_U_COMPRESSION], 1.0638, 1e-4);
  const std::string t = stress_text();
  EXPECT_EQ(t.find(mrtest::oli("   Schnittkräfte in kN:  N = -100.00,  VÎ\\{y}Îr = 0.00,  VÎ\\{z}Îr = 0.00\n"
                               "   Momente in kNm:  T = 0.00,  MÎ\\{y}Îr = 5.00,  MÎ\\{z}Îr = 2.00\n")),
            0u);
  EXPECT_NE(t.find(mrtest::oli("   Biegung und Druck (um {y}-Achse, oben, links):  UÎ\\σÎr = 1.064\n")),
            std::string::npos);
}

// Compression alone, N = −100 kN on 10 × 20 cm of C24, DIN EN 1995: σ_c,0,d = 5.00,
// f_c,0,d = 0.8·21/1.3 = 12.923; eq. (6.2): 5/12.923 = 0.387 (tolerance 1e-4). Before, the
// report showed the squared term of eq. (6.19), 0.150, as the utilisation. With M_y = 1 kNm
// (σ_m = 1.5, 1.5/14.769 = 0.102) eq. (6.19) gives 0.150 + 0.102 = 0.251: 0.387 still governs.
TEST_F(MemberReportTest, CompressionAloneShowsSigmaOverStrength) {
  c24_en(m);
  for (const double M_y : {0.0, 1.0}) {
    double out[SO_COUNT];
    Member_Stress_Check_Report(-100, 0, 0, 0, M_y, 0, &m.record, nullptr, &m.values, 1.3, 0.8, out, 0, 0,
                               STRESS_EN_1995, 0);
    EXPECT_NEAR(out[SO_U_COMPRESSION], 5 / (0.8 * 21 / 1.3), 1e-4) << M_y;
    EXPECT_NEAR(out[SO_U_MAX], 5 / (0.8 * 21 / 1.3), 1e-4) << M_y;
    EXPECT_NE(stress_text().find(mrtest::oli("   Biegung und Druck (um {y}-Achse, oben, links):  UÎ\\σÎr = 0.387\n")),
              std::string::npos)
        << M_y;
  }
}

// Fire, four sides, t = 2 cm, reduced properties (EN 1995-1-2, 4.2.3): residual 6 × 16 cm,
// p/A_r = 44/96 = 0.4583 1/cm; f_m,fi = 1.25·24·(1 − 0.4583/2) = 23.125 (γ_M,fi = 1);
// σ_m = 5000/(6·16²/6) = 19.53; 19.53/23.125 = 0.8446.
TEST_F(MemberReportTest, FireByTheReducedProperties) {
  c24_en(m);
  m[83] = 1;
  m[90] = 0;
  m[118] = 2;
  double out[SO_COUNT];
  const int mask = STRESS_EN_1995 | STRESS_FIRE;
  EXPECT_EQ(Member_Stress_Check_Report(0, 0, 0, 0, 5, 0, &m.record, nullptr, &m.values, 1.3, 0.8, out, 0, 0, mask, 0),
            0x100001);
  EXPECT_NEAR(out[SO_SIGMA_D_MAX], 19.53125, 1e-9);
  EXPECT_NEAR(out[SO_U_MAX], 19.53125 / 23.125, 1e-4);
  // While the fire flag is set the partial factor line is not written.
  EXPECT_EQ(stress_text().find("Materialsicherheits"), std::string::npos);

  // Stored fire values (position 123 = 1) replace the computed ones: f_m,y,d = 20 gives 19.53/20.
  m[MV_EN_FIRE_STORED] = 1;
  m[124] = 16, m[125] = 6;
  m[128] = m[129] = 20, m[130] = 15, m[131] = 16;
  Member_Stress_Check_Entry(0, 0, 0, 0, 5, 0, &m.record, nullptr, &m.values, 1.3, 0.8, out, 0, 0, mask);
  EXPECT_NEAR(out[SO_U_MAX], 19.53125 / 20, 1e-9);
  stress_text();

  // Fire asked for, but single-side charring (1000): no fire reduction, the factors are written.
  m[MV_EN_FIRE_STORED] = 0;
  m[90] = 1000;
  Member_Stress_Check_Report(0, 0, 0, 0, 5, 0, &m.record, nullptr, &m.values, 1.3, 0.8, out, 0, 0, mask, 0);
  EXPECT_NE(stress_text().find("Materialsicherheits"), std::string::npos);
}

TEST_F(MemberReportTest, StressCheckNotWanted) {
  c24_en(m);
  m[MV_EN_RESISTANCE] = 0;
  double out[SO_COUNT];
  std::fill(out, out + SO_COUNT, 9.0);
  EXPECT_EQ(Member_Stress_Check_Report(0, 0, 0, 0, 5, 0, &m.record, nullptr, &m.values, 1.3, 0.8, out, 0, 0,
                                       STRESS_EN_1995, 0),
            0);
  for (const double o : out) EXPECT_EQ(o, 0);
  // The fire check needs its own switch too.
  m[MV_EN_RESISTANCE] = 1;
  EXPECT_EQ(Member_Stress_Check_Report(0, 0, 0, 0, 5, 0, &m.record, nullptr, &m.values, 1.3, 0.8, out, 0, 0,
                                       STRESS_EN_1995 | STRESS_FIRE, 0),
            0);
  EXPECT_EQ(stress_text(), "");
  EXPECT_EQ(Member_Stress_Check_Report(0, 0, 0, 0, 5, 0, nullptr, nullptr, &m.values, 1.3, 0.8, out, 0, 0, 0, 0), 0);
}

namespace {

MEMBER_SECTION fire_params(int exposure, int method, double t) {
  MEMBER_SECTION p = Default_Member_Section();
  p.flags = MEMBER_ANNEX_MODE;
  p.exposure = exposure;
  p.fire_method = method;
  p.char_depth = t;
  p.kind = 0;  // softwood
  p.f_m_y_k = p.f_m_z_k = 24;
  p.f_t_0_k = 14;
  p.f_c_0_k = 21;
  return p;
}

SECTION_DIMS rect(float b, float d) {
  SECTION_DIMS s;
  s.d[0] = b;
  s.d[1] = d;
  return s;
}

}  // namespace

// 10 × 20 cm, four sides, t = 2 cm, reduced properties, DIN EN 1995, softwood:
// b_r = 6, d_r = 16, p = 2·6 + 2·16 = 44, p/A_r = 44/96 = 0.4583 1/cm = 45.83 1/m;
// k_mod,fi = 1 − 45.83/200 = 0.7708 (bending), 1 − 45.83/125 = 0.6333 (compression),
// 1 − 45.83/330 = 0.8611 (tension); k_fi = 1.25 (Table 2.1). Tolerance 1e-4.
TEST(FireDesignValues, ReducedProperties) {
  const MEMBER_SECTION p = fire_params(0, 1, 2);
  const SECTION_DIMS d = rect(10, 20);
  MEMBER_SECTION_VALUES f;
  ASSERT_EQ(Fire_Design_Values(&p, 1, &d, &f), 1);
  EXPECT_DOUBLE_EQ(f.dims[0], 6);
  EXPECT_DOUBLE_EQ(f.dims[1], 16);
  EXPECT_EQ(f.exposed_mask, 0xF);
  EXPECT_NEAR(f.f_m_y_d / (24 * 1.25), 0.7708, 1e-4);
  EXPECT_EQ(f.f_m_z_d, f.f_m_y_d);
  EXPECT_NEAR(f.f_c_0_d / (21 * 1.25), 0.6333, 1e-4);
  EXPECT_NEAR(f.f_t_0_d / (14 * 1.25), 0.8611, 1e-4);
  EXPECT_EQ(f.f_v_d, 0);
  EXPECT_EQ(f.e_1, 0);
  EXPECT_EQ(f.e_2, 0);
  EXPECT_DOUBLE_EQ(Fire_k_fi(0, true), 1.25);
  EXPECT_DOUBLE_EQ(Fire_k_fi(2, true), 1.15);
  EXPECT_DOUBLE_EQ(Fire_k_fi(4, true), 1.1);
  EXPECT_DOUBLE_EQ(Fire_k_fi(4, false), 1.0);

  // DIN 1052:2008 bends with 1/225: 1 − 45.83/225 = 0.7963.
  MEMBER_SECTION din = p;
  din.flags = 0;
  ASSERT_EQ(Fire_Design_Values(&din, 1, &d, &f), 1);
  EXPECT_NEAR(f.f_m_y_d / (24 * 1.25), 0.7963, 1e-4);

  // Top protected: p = b_r + 2·d_r = 6 + 2·18 = 42 on 6 × 18, the force 1 cm below the centre.
  const MEMBER_SECTION top = fire_params(1, 1, 2);
  ASSERT_EQ(Fire_Design_Values(&top, 1, &d, &f), 1);
  EXPECT_DOUBLE_EQ(f.dims[1], 18);
  EXPECT_EQ(f.e_2, 1);
  EXPECT_EQ(f.exposed_mask, 0xE);
  EXPECT_NEAR(f.f_m_y_d / (24 * 1.25), 1 - 42.0 / 108 / 2, 1e-12);

  // One side by its own depth (1000): top 2 cm, p = b_r = 10 on 10 × 18.
  MEMBER_SECTION single = fire_params(1000, 1, 0);
  single.char_1 = 2;
  ASSERT_EQ(Fire_Design_Values(&single, 1, &d, &f), 1);
  EXPECT_EQ(f.exposed_mask, 1);
  EXPECT_EQ(f.e_2, -1);
  EXPECT_NEAR(f.f_m_y_d / (24 * 1.25), 1 - 10.0 / 180 / 2, 1e-12);
}

// Reduced cross-section (4.2.2): d_ef = 2.0 + 0.7 = 2.7 cm from each exposed side,
// strengths f_k·k_fi with k_mod,fi = 1.
TEST(FireDesignValues, ReducedCrossSection) {
  const MEMBER_SECTION p = fire_params(0, 2, 2);
  const SECTION_DIMS d = rect(10, 20);
  MEMBER_SECTION_VALUES f;
  ASSERT_EQ(Fire_Design_Values(&p, 1, &d, &f), 1);
  EXPECT_NEAR(f.dims[0], 10 - 5.4, 1e-9);
  EXPECT_NEAR(f.dims[1], 20 - 5.4, 1e-9);
  EXPECT_DOUBLE_EQ(f.f_m_y_d, 24 * 1.25);
  EXPECT_DOUBLE_EQ(f.f_t_0_d, 14 * 1.25);
}

// A section that burns through carries nothing. Method 2 with t = 5 cm leaves
// b = 10 − 2·5.7 = −1.4 cm: before, it was reported as a success with that width.
TEST(FireDesignValues, BurntThroughSectionFails) {
  const SECTION_DIMS d = rect(10, 20);
  MEMBER_SECTION_VALUES f;
  const MEMBER_SECTION p1 = fire_params(0, 1, 5);
  EXPECT_EQ(Fire_Design_Values(&p1, 1, &d, &f), 0);
  const MEMBER_SECTION p2 = fire_params(0, 2, 5);
  EXPECT_EQ(Fire_Design_Values(&p2, 1, &d, &f), 0);
  const MEMBER_SECTION ok = fire_params(0, 1, 2);
  EXPECT_EQ(Fire_Design_Values(&ok, 4, &d, &f), 0);
  EXPECT_EQ(Fire_Design_Values(&ok, 1, &d, nullptr), 0);
}

// Charring of 6 cm on four sides leaves 10 − 12 = −2 cm of width: nothing carries. Before,
// the check ran on the negative dimensions: U = 16.1 at t = 6 cm, 9.1 at t = 12 cm and 0.17
// at t = 20 cm (reduced properties, M = 5 kNm, N = −10 kN), a burnt member shown as
// sufficient. Now the check is refused with a line that says why.
TEST_F(MemberReportTest, BurntThroughMemberIsNotChecked) {
  c24_en(m);
  m[83] = 1;
  m[90] = 0;
  m[118] = 6;
  double out[SO_COUNT];
  EXPECT_EQ(Member_Stress_Check_Report(-10, 0, 0, 0, 5, 0, &m.record, nullptr, &m.values, 1.3, 0.8, out, 0, 0,
                                       STRESS_EN_1995 | STRESS_FIRE, 0),
            0);
  for (const double o : out) EXPECT_EQ(o, 0);
  EXPECT_NE(stress_text().find(mrtest::oli("   Kein tragender Restquerschnitt (b = -2.0 cm, d = 8.0 cm): "
                                           "Nachweis nicht möglich\n")),
            std::string::npos);
  // A notch as deep as the member.
  m[MV_NOTCH_SIDE] = 1;
  m[MV_NOTCH_DEPTH] = 20;
  EXPECT_EQ(Member_Stress_Check_Report(-10, 0, 0, 0, 5, 0, &m.record, nullptr, &m.values, 1.3, 0.8, out, 0, 0,
                                       STRESS_EN_1995, 0),
            0);
  EXPECT_NE(stress_text().find("d = 0.0 cm"), std::string::npos);
}
