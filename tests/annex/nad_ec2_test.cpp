#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <sstream>
#include <string>

#include "annex_test_util.h"
#include "nad_ec2.h"

using annextest::stream_of;
using annextest::written;

namespace {

const NAD_EC2_FIELD* field(const char* name) {
  const NAD_EC2_FIELD* f = NAD_EC2_Find_Field(name);
  EXPECT_NE(f, nullptr) << name;
  return f;
}

double get(const NAD_EC2_PARAM& b, const char* name) { return NAD_EC2_Get(&b, field(name)); }

// Distinct test values: ints 1 or 2 (valid switches), doubles line + pos/100.
double test_value(const NAD_EC2_FIELD& f) {
  if (f.is_int) return f.line == 20 ? 3 : f.line == 11 && f.pos == 3 ? 1 : 1 + (f.pos % 2);
  return (f.line * 100 + f.pos) / 100.0;  // exactly what "%lf" and reading give back
}

// Text of a section of layout k with the test values, laid out by hand: the
// values of lines 1 to 7, the layout number, then the lines that layout k
// holds. Layout 12 holds the word "x" in place of ndp_4_4, ndp_9_3,
// ndp_15_5 and ndp_15_6.
std::string layout_text(int k, int na_mode = 0) {
  int count = 0;
  const NAD_EC2_FIELD* fields = NAD_EC2_Fields(&count);
  std::ostringstream o;
  char buf[64];
  int line = 1;
  for (int i = 0; i < count; ++i) {
    const NAD_EC2_FIELD& f = fields[i];
    if (f.line != line) {
      o << "\n";
      if (line == 7) o << " " << k << "\n";
      line = f.line;
    }
    if (f.from_version > k) continue;
    if (k == 12 && (f.flags & NAD_EC2_SKIPPED_IN_12)) {
      o << " x";
      continue;
    }
    if (f.line == 27 && f.pos >= 2 && f.pos <= 4) o << " ";  // line 27: two blanks there
    if (f.line == 17 && f.pos == 2)
      snprintf(buf, sizeof buf, " %d", na_mode);
    else if (f.is_int)
      snprintf(buf, sizeof buf, " %d", static_cast<int>(test_value(f)));
    else
      snprintf(buf, sizeof buf, " %lf", test_value(f));
    o << buf;
  }
  o << "\n";
  return o.str();
}

NAD_EC2_PARAM read_text(const std::string& text, int* result = nullptr) {
  NAD_EC2_PARAM b;
  std::memset(&b, 0, sizeof b);
  FILE* f = stream_of(text);
  const int r = NAD_EC2_Read(f, &b);
  if (result) *result = r;
  fclose(f);
  return b;
}

}  // namespace

TEST(NadEc2, MappingTableIsOneToOne) {
  int count = 0;
  const NAD_EC2_FIELD* fields = NAD_EC2_Fields(&count);
  ASSERT_EQ(count, 157);
  std::set<std::string> ndp, names;
  std::set<size_t> offsets;
  int line = 1, pos = 0;
  for (int i = 0; i < count; ++i) {
    const NAD_EC2_FIELD& f = fields[i];
    EXPECT_TRUE(ndp.insert(f.ndp_name).second) << f.ndp_name;
    EXPECT_TRUE(names.insert(f.field_name).second) << f.field_name;
    EXPECT_TRUE(offsets.insert(f.offset).second) << f.field_name;
    // File order: lines ascending (no line 8: the version), positions from 1.
    if (f.line != line) {
      EXPECT_GT(f.line, line);
      line = f.line;
      pos = 0;
    }
    EXPECT_EQ(f.pos, pos + 1) << f.ndp_name;
    pos = f.pos;
    EXPECT_LE(f.offset + (f.is_int ? sizeof(int) : sizeof(double)), sizeof(NAD_EC2_PARAM));
  }
  EXPECT_EQ(field("ndp_13_1"), field("alpha_cc"));
  EXPECT_EQ(field("cover_min[3]"), field("c_min_dur[3]"));
  EXPECT_EQ(field("na_mode"), field("national_mode"));
  EXPECT_EQ(field("ndp_30_1")->offset, offsetof(NAD_EC2_PARAM, theta_0_denominator));
  EXPECT_EQ(NAD_EC2_Find_Field("ndp_8_1"), nullptr);
}

TEST(NadEc2, StandardValues) {
  NAD_EC2_PARAM b;
  std::memset(&b, 0, sizeof b);
  NAD_EC2_Defaults(&b);
  EXPECT_EQ(b.version, 1);
  EXPECT_EQ(b.national_mode, 0);
  EXPECT_STREQ(b.exposure_class_names[1], "X0 ");
  EXPECT_STREQ(b.joint_surface_names[3], "sehr glatt");
  EXPECT_STREQ(b.situation_names[0], "st\x84ndig/ver\x84nderlich");
  // EN 1992-1-1 recommendations: gamma_c 1.5 / gamma_s 1.15, accidental 1.2 / 1.0.
  EXPECT_EQ(b.gamma_c[0], 1.5);
  EXPECT_EQ(b.gamma_s[0], 1.15);
  EXPECT_EQ(b.gamma_c[3], 1.2);
  EXPECT_EQ(b.gamma_s[3], 1.0);
  // Table 4.4N, structural class S4, in cm: XC1 1.5 ... XD3 4.5.
  EXPECT_EQ(b.c_min_dur[2], 1.5);
  EXPECT_EQ(b.c_min_dur[8], 4.5);
  // 5.5(4): k1 0.44, k2 1.25, k3 0.54, k4 1.25, k5 0.7, k6 0.8.
  EXPECT_EQ(b.k1_redistribution, 0.44);
  EXPECT_EQ(b.k6_redistribution, 0.8);
  // 6.2.2(1): C_Rd,c = 0.18/gamma_c; v_min = 0.035 k^1.5 fck^0.5 = 0.0525/gamma_c with gamma_c 1.5.
  EXPECT_EQ(b.C_Rd_c, 0.18);
  EXPECT_DOUBLE_EQ(b.v_min, 0.035 * 1.5);
  // 5.8.3.1: lambda_lim = 20 A B C / sqrt(n) with A 0.7, B 1.1, C 0.7.
  EXPECT_DOUBLE_EQ(b.lambda_lim, 20 * 0.7 * 1.1 * 0.7);
  // 5.2(5): theta_0 = 1/200; table 7.4N K values.
  EXPECT_EQ(b.theta_0_denominator, 200);
  EXPECT_EQ(b.K_slenderness[4], 0.4);
  EXPECT_EQ(b.ndp_17_1, 0);
  EXPECT_EQ(b.steel_class_fire, 0);
  EXPECT_EQ(b.hsc_class_fire, 1);
}

TEST(NadEc2, StandardBlockWrittenAndReadBackByteForByte) {
  NAD_EC2_PARAM b;
  NAD_EC2_Defaults(&b);
  const std::string text = written([&](FILE* f) { EXPECT_EQ(NAD_EC2_Write(f, &b), 1); });
  EXPECT_EQ(text.substr(0, text.find('\n') + 1), " 2 2 2 2 2 2 2 2 2 1.000000 0.000000 0.000000 1.000000 1.000000\n");
  EXPECT_NE(text.find("\n 18\n 2 0.500000 0.000000\n"), std::string::npos);
  // Line 27 with its two blanks, line 30 last.
  EXPECT_NE(text.find("\n 0.600000  0.450000  0.800000  1.000000 0.650000\n"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 13), "\n 200.000000\n");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 30);

  int result = 0;
  const NAD_EC2_PARAM r = read_text(text, &result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(r.version, 18);
  EXPECT_EQ(NAD_EC2_Differs(&r, &b), 0);
  EXPECT_EQ(written([&](FILE* f) { NAD_EC2_Write(f, &r); }), text);
}

TEST(NadEc2, Layout18RoundTripOfEveryValue) {
  const std::string text = layout_text(18, 1);
  int result = 0;
  const NAD_EC2_PARAM r = read_text(text, &result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(r.version, 18);
  int count = 0;
  const NAD_EC2_FIELD* fields = NAD_EC2_Fields(&count);
  for (int i = 0; i < count; ++i) {
    const NAD_EC2_FIELD& f = fields[i];
    double expected = f.line == 17 && f.pos == 2 ? 1 : test_value(f);
    // National rules set k of 6.4.2.1(3) and k_m of 6.4.2.2(2) to 1.0.
    if (f.offset == offsetof(NAD_EC2_PARAM, k_fire_section) || f.offset == offsetof(NAD_EC2_PARAM, k_m_fire))
      expected = 1.0;
    EXPECT_EQ(NAD_EC2_Get(&r, &f), expected) << f.ndp_name;
  }
  // Written back, the same bytes (apart from k and k_m that the read set).
  NAD_EC2_PARAM r2 = r;
  const std::string back = written([&](FILE* f) { NAD_EC2_Write(f, &r2); });
  std::string expected_text = text;
  expected_text.replace(expected_text.find(" 3 20.020000"), 12, " 3 1.000000");
  expected_text.replace(expected_text.find("\n 22.010000\n"), 12, "\n 1.000000\n");
  EXPECT_EQ(back, expected_text);
}

TEST(NadEc2, OlderLayoutsAreConverted) {
  NAD_EC2_PARAM standard;
  NAD_EC2_Defaults(&standard);

  {  // Layout 6: v_min times 1.5, one nu for shear and torsion.
    const NAD_EC2_PARAM b = read_text(layout_text(6));
    EXPECT_EQ(b.version, 6);
    EXPECT_DOUBLE_EQ(get(b, "ndp_3_5"), 3.05 * 1.5);
    EXPECT_EQ(get(b, "ndp_3_3"), 3.07);   // from ndp_3_7
    EXPECT_EQ(get(b, "ndp_15_2"), 4.01);  // from ndp_4_1
    EXPECT_EQ(get(b, "ndp_14_1"), 14.01);
    EXPECT_EQ(get(b, "ndp_15_1"), standard.beta_1);  // line 15 not yet there
    EXPECT_EQ(b.ndp_15_5, 1.0);
    EXPECT_EQ(b.ndp_15_6, 1.0);
    // EC rules: lines 25 and 26 keep the standard values; the second partial
    // factors are 1.5/1.15 with 1.2/1.0 accidental; r_sup, r_inf 1.0.
    EXPECT_EQ(b.alpha_cc_bridge, standard.alpha_cc_bridge);
    EXPECT_EQ(b.C_Rd_c_bridge, 0.18);
    EXPECT_EQ(b.gamma_c_bridge[3], 1.2);
    EXPECT_EQ(b.gamma_s_bridge[0], 1.15);
    EXPECT_EQ(b.gamma_s_bridge[3], 1.0);
    EXPECT_EQ(b.r_sup[0], 1.0);
    EXPECT_EQ(b.r_inf[0], 1.0);
    EXPECT_EQ(b.r_sup[1], 1.0);
    EXPECT_EQ(b.theta_0_denominator, 200);
  }
  {  // Layout 10 with national rules.
    const NAD_EC2_PARAM b = read_text(layout_text(10, 1));
    EXPECT_EQ(b.version, 10);
    EXPECT_EQ(b.national_mode, 1);
    EXPECT_EQ(get(b, "ndp_3_3"), 3.03);  // read, not converted
    EXPECT_EQ(get(b, "ndp_3_5"), 3.05);
    const double line25[12] = {0.85, 1, 0.15, 0.0525, 0.12, 1, 1.75, 1, 0.75, 1, 0.15, 0.003};
    for (int i = 0; i < 12; ++i) {
      const std::string name = "ndp_25_" + std::to_string(i + 1);
      EXPECT_EQ(get(b, name.c_str()), line25[i]) << name;
    }
    EXPECT_EQ(get(b, "ndp_26_1"), 2);
    EXPECT_EQ(get(b, "ndp_26_2"), 2);
    EXPECT_EQ(get(b, "ndp_26_3"), 1);
    const double gc2[4] = {1.5, 1.5, 1.5, 1.3};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(b.gamma_c_bridge[i], gc2[i]);
    EXPECT_EQ(b.r_sup[0], 1.05);
    EXPECT_EQ(b.r_inf[0], 0.95);
    EXPECT_EQ(b.r_sup[1], 1.1);
    EXPECT_EQ(b.r_inf[1], 0.9);
    EXPECT_EQ(b.k_fire_section, 1.0);  // ndp_20_2
    EXPECT_EQ(b.k_m_fire, 1.0);        // ndp_22_1
    EXPECT_EQ(get(b, "ndp_21_1"), 21.01);
    EXPECT_EQ(get(b, "ndp_23_2"), standard.lambda_lim);  // line 23 from layout 11
  }
  {  // Layout 12: the words at ndp_4_4, ndp_9_3, ndp_15_5, ndp_15_6 are skipped.
    int result = 0;
    const NAD_EC2_PARAM b = read_text(layout_text(12), &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(b.version, 12);
    EXPECT_EQ(b.ndp_4_4, 0);
    EXPECT_EQ(b.ndp_9_3, 0);
    EXPECT_EQ(b.ndp_15_5, 1.0);
    EXPECT_EQ(get(b, "ndp_4_5"), 4.05);
    EXPECT_EQ(get(b, "ndp_15_7"), 15.07);
    EXPECT_EQ(get(b, "ndp_24_1"), 24.01);
  }
  {  // Layout 13 reads ndp_15_5 and ndp_15_6 but sets them to 1.0.
    const NAD_EC2_PARAM b = read_text(layout_text(13));
    EXPECT_EQ(b.version, 13);
    EXPECT_EQ(b.ndp_15_5, 1.0);
    EXPECT_EQ(b.ndp_15_6, 1.0);
    EXPECT_EQ(b.ndp_4_4, 4.04);
    EXPECT_EQ(b.ndp_9_3, 9.03);
  }
  {  // Layout 14 keeps them; EC rules keep the standard bridge values.
    const NAD_EC2_PARAM b = read_text(layout_text(14));
    EXPECT_EQ(b.version, 14);
    EXPECT_EQ(b.ndp_15_5, 15.05);
    EXPECT_EQ(b.ndp_15_6, 15.06);
    EXPECT_EQ(b.v_min_bridge, standard.v_min_bridge);
    EXPECT_EQ(b.nu_1_mode_bridge, 2);
  }
  {  // Layout 16: lines 25 to 27 read, the second partial factors set.
    const NAD_EC2_PARAM b = read_text(layout_text(16));
    EXPECT_EQ(b.version, 16);
    EXPECT_EQ(get(b, "ndp_25_12"), 25.12);
    EXPECT_EQ(get(b, "ndp_27_5"), 27.05);
    EXPECT_EQ(b.gamma_c_bridge[0], 1.5);
    EXPECT_EQ(b.gamma_c_bridge[3], 1.2);
    EXPECT_EQ(b.gamma_s_bridge[1], 1.15);
    EXPECT_EQ(b.theta_0_denominator, 200);
  }
  {  // Layout 0: lines 1 to 7 only; version stays 0.
    const NAD_EC2_PARAM b = read_text(layout_text(0));
    EXPECT_EQ(b.version, 0);
    EXPECT_EQ(get(b, "ndp_2_1"), 2.01);
    EXPECT_EQ(b.c_min_dur[11], 6.12);
    EXPECT_EQ(get(b, "ndp_9_2"), standard.nu_1l);
  }
}

TEST(NadEc2, DamagedSectionEndsTheRead) {
  {  // Ends after line 5.
    std::string text = layout_text(18);
    size_t cut = 0;
    for (int i = 0; i < 5; ++i) cut = text.find('\n', cut) + 1;
    int result = 1;
    NAD_EC2_PARAM standard;
    NAD_EC2_Defaults(&standard);
    const NAD_EC2_PARAM b = read_text(text.substr(0, cut), &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(b.version, 0);
    EXPECT_EQ(b.joint_mu[3], 5.08);
    EXPECT_EQ(b.c_min_dur[0], standard.c_min_dur[0]);
    EXPECT_EQ(b.theta_0_denominator, 200);
  }
  {  // Layout 11 with a word at ndp_4_4: the read fails there.
    std::string text = layout_text(11);
    text.replace(text.find(" 4.040000"), 9, " abc");
    int result = 1;
    const NAD_EC2_PARAM b = read_text(text, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(b.version, 0);
    EXPECT_EQ(b.c_min_dur[11], 6.12);  // lines 1 to 7 were read
    EXPECT_EQ(b.nu_1l, 0.5);           // line 9 not
  }
  {  // A switch written as a decimal number is no int.
    std::string text = layout_text(18);
    text.replace(0, 2, " 1.5");
    int result = 1;
    const NAD_EC2_PARAM b = read_text(text, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(b.As_min_beam_mode, 2);
  }
}

TEST(NadEc2, DiffersCopyAndCheck) {
  NAD_EC2_PARAM a, b;
  NAD_EC2_Defaults(&a);
  NAD_EC2_Defaults(&b);
  EXPECT_EQ(NAD_EC2_Differs(&a, &b), 0);
  EXPECT_EQ(NAD_EC2_Differs(&a, nullptr), 1);
  b.ndp_4_4 = 7;
  b.ndp_9_3 = 7;
  EXPECT_EQ(NAD_EC2_Differs(&a, &b), 0);
  b.c_min_dur[5] += 0.00005;  // within the tolerance
  EXPECT_EQ(NAD_EC2_Differs(&a, &b), 0);
  b.c_min_dur[5] += 0.001;
  EXPECT_EQ(NAD_EC2_Differs(&a, &b), 1);
  b.version = 0;
  EXPECT_EQ(NAD_EC2_Differs(&a, &b), 0);
  b.version = 18;
  b.c_min_dur[5] = a.c_min_dur[5];
  b.national_mode = 1;
  EXPECT_EQ(NAD_EC2_Differs(&a, &b), 1);

  NAD_EC2_PARAM t;
  NAD_EC2_Defaults(&t);
  t.version = 3;
  NAD_EC2_Copy(&t, &b);
  EXPECT_EQ(t.version, 3);
  EXPECT_EQ(t.ndp_4_4, 0);
  EXPECT_EQ(t.ndp_9_3, 0);
  EXPECT_EQ(t.national_mode, 1);
  EXPECT_EQ(NAD_EC2_Differs(&t, &b), 0);

  NAD_EC2_PARAM c;
  NAD_EC2_Defaults(&c);
  c.k2_mode = 3;
  c.steel_class_fire = 2;
  c.ndp_17_1 = -5;  // allowed: at most 2
  c.hsc_class_fire = 0;
  c.national_mode = 1;
  EXPECT_EQ(NAD_EC2_Check(&c, 0), 3);
  EXPECT_EQ(c.k2_mode, 3);
  EXPECT_EQ(c.k_fire_section, 1.0);
  EXPECT_EQ(c.k_m_fire, 1.0);
  EXPECT_EQ(NAD_EC2_Check(&c, 1), 3);
  EXPECT_EQ(c.k2_mode, 2);
  EXPECT_EQ(c.steel_class_fire, 0);
  EXPECT_EQ(c.hsc_class_fire, 1);
  EXPECT_EQ(NAD_EC2_Check(&c, 0), 0);
}

TEST(NadEc2, ValuesOfTheOtherKinds) {
  NAD_EC2_PARAM b;
  NAD_EC2_Defaults(&b);
  b.k_stress[0] = 0.33;
  NAD_EC2_Defaults_By_Kind(18, &b);
  EXPECT_EQ(b.national_mode, 0);
  EXPECT_EQ(b.version, 1);
  EXPECT_EQ(b.delta_c_dev, 1.5);
  EXPECT_EQ(b.c_min_dur[2], 1.0);  // XC1 10 mm
  EXPECT_EQ(b.c_min_dur[6], 4.0);  // XD1 40 mm
  EXPECT_EQ(b.delta_c_dur_gamma[6], 1.0);
  EXPECT_EQ(b.gamma_c[3], 1.3);
  EXPECT_EQ(b.lambda_lim, 16);
  EXPECT_EQ(b.k_stress[0], 0.33);  // not set for the other kinds
  EXPECT_EQ(b.joint_c[0], 2.4);
  NAD_EC2_Defaults_By_Kind(21, &b);
  EXPECT_EQ(b.delta_c_dev, 1.0);
  EXPECT_EQ(b.k_stress[0], 0.6);
}
