/*
 * Loads the two annexes shipped in the build's data directory and checks them for content and for
 * form. Each test points DATA at that directory, fills a record with NAD_Record_Defaults and lets
 * Load_NAD overwrite it from the named file. The values are then held against figures from the
 * standards, against the values built into the code and, after writing the record out again,
 * against the bytes on disk.
 */
#include <gtest/gtest.h>

#include <string>

#include "annex_test_util.h"
#include "build_paths.h"
#include "nad_file.h"
#include "nad_record.h"
#include "test_support.h"

namespace {

const std::string kData = std::string(ZQ_DIST_DIR) + "/data";

std::string file_text(const std::string& path) {
  // Binary mode, so that no line-end translation can hide a difference from the written text.
  FILE* f = fopen(path.c_str(), "rb");
  EXPECT_NE(f, nullptr) << path;
  if (!f) return {};
  std::string text = annextest::text_of(f);
  fclose(f);
  return text;
}

}  // namespace

TEST(ShippedAnnexes, GermanyCarriesTheNationalValues) {
  zqtest::EnvGuard env("DATA", kData.c_str());
  static NAD_RECORD r;
  NAD_Record_Defaults(&r);
  ASSERT_EQ(Load_NAD(0, "Deutschland", &r), 1);
  EXPECT_EQ(r.na_mode, 1);
  // EN 1990: gamma_G 1.35 / 1.00, gamma_Q 1.50; psi0 of wind 0.6.
  EXPECT_EQ(r.ec0.version, 5);
  EXPECT_EQ(r.ec0.building_factors[0][0][0], 1.35);
  EXPECT_EQ(r.ec0.building_factors[0][1][0], 1.5);
  EXPECT_EQ(r.ec0.building_psi[8][0], 0.6);
  // EN 1992: DIN EN 1992-1-1/NA: delta_c_dev 15 mm, c_min,dur XC1 10 mm,
  // XD1 40 mm (+10 mm), gamma_c accidental 1.3, alpha_cc 0.85, lambda_lim 16/sqrt(n).
  EXPECT_EQ(r.ec2.version, 18);
  EXPECT_EQ(r.ec2.national_mode, 1);
  // Covers are held in cm: 15 mm is 1.5, 40 mm is 4.0.
  EXPECT_EQ(r.ec2.delta_c_dev, 1.5);
  EXPECT_EQ(r.ec2.c_min_dur[2], 1.0);
  EXPECT_EQ(r.ec2.c_min_dur[6], 4.0);
  EXPECT_EQ(r.ec2.delta_c_dur_gamma[6], 1.0);
  EXPECT_EQ(r.ec2.gamma_c[3], 1.3);
  EXPECT_EQ(r.ec2.alpha_cc, 0.85);
  EXPECT_EQ(r.ec2.lambda_lim, 16);
  EXPECT_EQ(r.ec2.gamma_c_bridge[3], 1.3);
  EXPECT_EQ(r.ec2.gamma_s_bridge[0], 1.15);
  EXPECT_EQ(r.ec2.r_inf[0], 0.95);
  // EN 1996: gamma_M 1.5, accidental 1.3, seismic 1.2, SLS 1.0.
  EXPECT_EQ(r.ec6.national_mode, 1);
  EXPECT_EQ(r.ec6.gamma_m, 1.5);
  EXPECT_EQ(r.ec6.gamma_m_acc, 1.3);
  EXPECT_EQ(r.ec6.gamma_m_seismic, 1.2);
  EXPECT_EQ(r.ec6.gamma_m_sls, 1.0);

  // The German values exist in code as well as in the file; changing only one of the two fails
  // here.
  NAD_EC2_PARAM g;
  NAD_EC2_Germany_Values(&g);
  EXPECT_EQ(NAD_EC2_Differs(&g, &r.ec2), 0);
  EXPECT_EQ(g.c_min_dur[4], 2.0);
}

TEST(ShippedAnnexes, StandardCarriesTheRecommendedValues) {
  zqtest::EnvGuard env("DATA", kData.c_str());
  static NAD_RECORD r, standard;
  NAD_Record_Defaults(&r);
  NAD_Record_Defaults(&standard);
  ASSERT_EQ(Load_NAD(0, "Standard", &r), 1);
  EXPECT_EQ(r.na_mode, 0);
  EXPECT_EQ(r.ec2.version, 18);
  EXPECT_EQ(NAD_EC2_Differs(&r.ec2, &standard.ec2), 0);
  EXPECT_EQ(r.ec2.c_min_dur[2], 1.5);
  EXPECT_EQ(r.ec0.version, 5);
  EXPECT_EQ(r.ec0.building_psi[2][0], 1.0);
  EXPECT_EQ(NAD_EC6_Equal(&r.ec6, &standard.ec6), 1);
}

TEST(ShippedAnnexes, WrittenBackByteForByte) {
  zqtest::EnvGuard env("DATA", kData.c_str());
  for (const char* name : {"Deutschland", "Standard"}) {
    static NAD_RECORD r;
    // The static record outlives the pass, so the reset keeps values of Deutschland out of
    // Standard.
    NAD_Record_Defaults(&r);
    ASSERT_EQ(Load_NAD(0, name, &r), 1);
    const std::string back = annextest::written([&](FILE* f) { Write_NAD_File(f, &r); });
    EXPECT_EQ(back, file_text(kData + "/NAD/" + name + ".NAD")) << name;
  }
}
