#include <gtest/gtest.h>

#include "annex_test_util.h"
#include "nad_ec6.h"

using annextest::stream_of;
using annextest::written;

TEST(NadEc6, WrittenAndReadBack) {
  NAD_EC6_PARAM b;
  NAD_EC6_Defaults_National(&b);
  b.gamma_m_sls = 1.05;
  const std::string text = written([&](FILE* f) { EXPECT_EQ(NAD_EC6_Write(f, &b), 1); });
  EXPECT_EQ(text, " 1\n 1\n 1.500000 1.300000 1.200000 1.050000\n");
  NAD_EC6_PARAM r;
  FILE* f = stream_of(text);
  EXPECT_EQ(NAD_EC6_Read(f, &r), 1);
  fclose(f);
  EXPECT_EQ(NAD_EC6_Equal(&r, &b), 1);
  EXPECT_EQ(r.gamma_m_acc, 1.3);
  EXPECT_EQ(r.gamma_m_seismic, 1.2);
}

TEST(NadEc6, Version0KeepsTheStandardFactors) {
  // A section of version 0 carries only the national mode; the partial
  // factors of masonry stay the standard ones, never 0.
  NAD_EC6_PARAM r;
  NAD_EC6_Defaults_National(&r);
  FILE* f = stream_of(" 0\n 1\n 9.0 9.0 9.0 9.0\n");
  EXPECT_EQ(NAD_EC6_Read(f, &r), 1);
  fclose(f);
  EXPECT_EQ(r.national_mode, 1);
  EXPECT_EQ(r.gamma_m, 1.5);
  EXPECT_EQ(r.gamma_m_acc, 1.5);
  EXPECT_EQ(r.gamma_m_seismic, 1.5);
  EXPECT_EQ(r.gamma_m_sls, 1.0);
}

TEST(NadEc6, ShortSectionAndComparison) {
  NAD_EC6_PARAM r;
  FILE* f = stream_of(" 1\n 0\n 1.7 1.4");
  EXPECT_EQ(NAD_EC6_Read(f, &r), 0);
  fclose(f);
  EXPECT_EQ(r.gamma_m, 1.7);
  EXPECT_EQ(r.gamma_m_acc, 1.4);
  EXPECT_EQ(r.gamma_m_seismic, 1.5);

  NAD_EC6_PARAM a, b;
  NAD_EC6_Defaults(&a);
  NAD_EC6_Defaults(&b);
  b.gamma_m_sls += 0.00005;
  EXPECT_EQ(NAD_EC6_Equal(&a, &b), 1);
  b.gamma_m_sls += 0.001;
  EXPECT_EQ(NAD_EC6_Equal(&a, &b), 0);
  EXPECT_EQ(NAD_EC6_Equal(&a, nullptr), 0);
  NAD_EC6_Set_Mode(&a, 3);
  NAD_EC6_Copy(&b, &a);
  EXPECT_EQ(NAD_EC6_Equal(&a, &b), 1);
  EXPECT_EQ(b.national_mode, 3);
  EXPECT_EQ(NAD_EC6_Write(nullptr, &a), 0);
}
