// EN 1995 block: standard values, text form of version 17, older versions,
// comparison and copy.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "annex_fixture.h"
#include "nad_ec5.h"

using annextest::stream_of;
using annextest::written;

namespace {

// The "#EC5" section of the German annex, text form version 17, as the
// reference note on DIN EN 1995-1-1/NA:2013-08 gives it (line ends and the
// trailing blanks of lines 19 to 22 and 24 included).
const std::string kGermanSection =
    " 17\n"
    " 1\n"
    " 1\n"
    " 0 0.670000 0.670000 1.000000\n"
    " 1\n"
    " 1.300000 1.300000 1.300000 1.300000 1.300000 1.300000\n"
    " 1.300000 1.300000 1.300000 1.250000 1.000000\n"
    " 1.300000 1.300000\n"
    " 1\n"
    " 1\n"
    " 1\n"
    " 1 1\n"
    " 1 1.30 1.30 1.00\n"
    " 0.60 0.70 0.80 0.90 1.10\n"
    " 0.60 0.70 0.80 0.90 1.10\n"
    " 0.50 0.55 0.65 0.70 0.90\n"
    " 0.60 0.80 2.00\n"
    " 300 200 300 150 100 150 2 0.67 1.00 2 1 1.00\n"
    " 1  \n"
    " 1  \n"
    " 1  \n"
    " 1  \n"
    " 0.050000 1.300000 1.400000\n"
    " 1.300000 \n";

// The standard values in the same form, composed line by line from the
// table of standard values (EN 1995-1-1 tables 2.3, 3.1, 3.2, 7.2; k_cr
// 0.67/1.0 of 6.1.7(2); k_shape 1 + 0.15 h/b <= 2.0 of eq. (6.15)).
const std::string kStandardSection =
    " 17\n"
    " 0\n"
    " 0\n"
    " 0 0.670000 0.670000 1.000000\n"
    " 0\n"
    " 1.300000 1.300000 1.200000 1.300000 1.300000 1.300000\n"
    " 1.300000 1.300000 1.300000 1.250000 1.000000\n"
    " 1.300000 1.300000\n"
    " 0\n"
    " 0\n"
    " 0\n"
    " 0 0\n"
    " 0 1.30 1.30 1.00\n"
    " 0.60 0.70 0.80 0.90 1.10\n"
    " 0.60 0.70 0.80 0.90 1.10\n"
    " 0.50 0.55 0.65 0.70 0.90\n"
    " 0.60 0.80 2.00\n"
    " 300 200 300 150 100 150 1 0.67 1.00 1 1 1.00\n"
    " 0  \n"
    " 0  \n"
    " 0  \n"
    " 0  \n"
    " 0.150000 2.000000 1.000000\n"
    " 1.300000 \n";

NAD_EC5_PARAM read_section(const std::string& text, int flag = 1, int* result = nullptr) {
  NAD_EC5_PARAM b;
  FILE* s = stream_of(text);
  const int r = NAD_EC5_Read(s, &b, flag);
  std::fclose(s);
  if (result) *result = r;
  return b;
}

std::string write_block(const NAD_EC5_PARAM& b) {
  return written([&](FILE* s) { NAD_EC5_Write(s, &b); });
}

}  // namespace

TEST(Ec5Block, StandardValuesWriteTheStandardTextForm) {
  NAD_EC5_PARAM b;
  NAD_EC5_Defaults(&b);
  EXPECT_EQ(write_block(b), kStandardSection);
}

TEST(Ec5Block, GermanSectionReadsTheGermanValuesAndWritesBackByteForByte) {
  const NAD_EC5_PARAM b = read_section(kGermanSection);
  EXPECT_EQ(b.version, 17);
  EXPECT_EQ(b.national_mode, 1);
  // Switches on in the German annex: 3, 4, 15 to 20, 54 to 57.
  for (int sw : {b.na1_load_duration, b.na11_penetration, b.na4_kmod, b.na15_profiled_nails, b.na_threaded_rods,
                 b.na_lateral_torsional, b.na_simplified_fasteners, b.kled_short_mean, b.na20_wall_reduction,
                 b.na21_wall_increase, b.na816_tension_joints, b.na86_bolt_hole})
    EXPECT_EQ(sw, 1);
  // Table NA.2: one gamma_M = 1.3 for timber and wood-based materials
  // (LVL, plywood, OSB: 1.3 instead of the EC's 1.2), 1.25 punched metal
  // plates, 1.0 accidental and fire.
  EXPECT_DOUBLE_EQ(b.gamma_m_lvl_plywood_osb, 1.3);
  EXPECT_DOUBLE_EQ(b.gamma_m_solid_timber, 1.3);
  EXPECT_DOUBLE_EQ(b.gamma_m_glulam, 1.3);
  EXPECT_DOUBLE_EQ(b.gamma_m_connections, 1.3);
  EXPECT_DOUBLE_EQ(b.gamma_m_punched_metal_plates, 1.25);
  EXPECT_DOUBLE_EQ(b.gamma_m_accidental, 1.0);
  EXPECT_DOUBLE_EQ(b.gamma_m_fire, 1.0);
  EXPECT_EQ(b.k_cr_variant, 2);
  EXPECT_EQ(b.w_net_fin_combination, 2);
  EXPECT_EQ(b.fire_switch, 1);
  EXPECT_DOUBLE_EQ(b.k_shape_factor, 0.05);
  EXPECT_DOUBLE_EQ(b.k_shape_max, 1.3);
  EXPECT_DOUBLE_EQ(b.ltb_factor_glulam, 1.4);
  EXPECT_DOUBLE_EQ(b.gamma_m_clt, 1.3);
  EXPECT_DOUBLE_EQ(b.k_mod[4][2], 0.9);  // very short, service class 3
  EXPECT_DOUBLE_EQ(b.k_def[2], 2.0);
  EXPECT_DOUBLE_EQ(b.w_fin_limit[1], 100);
  EXPECT_EQ(write_block(b), kGermanSection);
}

TEST(Ec5Block, WriteAndReadKeepEveryValueToTheWrittenPrecision) {
  NAD_EC5_PARAM a;
  NAD_EC5_Defaults(&a);
  a.national_mode = 3;
  a.gamma_m_mdf = 1.234567;
  a.k_mod[2][1] = 0.83;
  a.w_net_fin_limit[0] = 400;
  a.k_cr_variant = 0;  // line 4 then carries 1
  a.k_cr_solid_glulam = 0.7;
  a.na86_bolt_hole = 7;
  a.gamma_m_clt = 1.25;
  const std::string text = write_block(a);
  EXPECT_NE(text.find("\n 1 0.700000 0.700000 1.000000\n"), std::string::npos);
  const NAD_EC5_PARAM b = read_section(text);
  EXPECT_EQ(NAD_EC5_Differs(&a, &b), 0);
  EXPECT_EQ(b.version, 17);
  EXPECT_EQ(write_block(b), text);
}

TEST(Ec5Block, LineFourIsIgnoredByTheCurrentReader) {
  std::string text = kGermanSection;
  text.replace(text.find(" 0 0.670000 0.670000 1.000000"), 29, " 1 0.500000 0.500000 0.900000");
  const NAD_EC5_PARAM b = read_section(text);
  EXPECT_EQ(b.k_cr_variant, 2);
  EXPECT_DOUBLE_EQ(b.k_cr_solid_glulam, 0.67);
  EXPECT_DOUBLE_EQ(b.k_cr_other, 1.0);
}

namespace {

// The 68 items of text form version 17 with values that differ from the
// standard values and from the national defaults, so that it shows which
// items a version reads. Item 0 is the version, item 1 na_mode (1).
// clang-format off
const std::vector<std::string> kItems = {
    "17", "1",                                                    // version, 1
    "1",                                                          // 3
    "0", "0.5", "0.5", "0.9",                                     // line 4
    "1",                                                          // 4
    "1.31", "1.32", "1.21", "1.22", "1.23", "1.24",               // 22, 23 (dropped), 5..8
    "1.25", "1.26", "1.27", "1.28", "1.05",                       // 9..12, 24 (dropped)
    "1.33", "1.34",                                               // 13, 14
    "1", "1", "1", "1", "1",                                      // 15, 16, 17, 18, 19
    "1", "1.35", "1.36", "1.02",                                  // 20, 22, 23, 24
    "0.61", "0.71", "0.81", "0.91", "1.11",                       // k_mod service class 1
    "0.62", "0.72", "0.82", "0.92", "1.12",                       // service class 2
    "0.51", "0.56", "0.66", "0.71", "0.91",                       // service class 3
    "0.65", "0.85", "2.05",                                       // k_def
    "250", "180", "350", "125", "90", "175",                      // 44, 46, 48, 45, 47, 49
    "2", "0.68", "1.01",                                          // 50, 52, 53
    "2",                                                          // 51
    "0", "1.05",                                                  // 21, 25
    "2", "3", "4", "5",                                           // 55, 54, 56, 57
    "0.07", "1.7",                                                // 58, 59
    "1.45",                                                       // 60
    "1.35"};                                                      // 61
// clang-format on

// Number of items that text form version v holds (counted from the text
// form: each version appends its items at the end).
int items_of_version(int v) {
  static const int counts[18] = {2, 7, 8, 22, 23, 24, 26, 54, 57, 58, 60, 61, 62, 63, 64, 66, 67, 68};
  return counts[v];
}

std::string section_of_version(int v, const char* na_mode) {
  std::ostringstream text;
  text << " " << v << "\n " << na_mode << "\n";
  if (v == 0) text << " 9.9\n";  // one further number, dropped
  for (int i = 2; i < items_of_version(v); ++i) text << " " << kItems[i] << "\n";
  // What follows the section in an annex file.
  text << "\n\n#EC6\n 1\n 1\n";
  return text.str();
}

}  // namespace

TEST(Ec5Block, EveryOlderVersionReadsItsItemsAndTakesTheDefaultsItLacks) {
  ASSERT_EQ(kItems.size(), 68u);
  for (int v = 0; v <= 17; ++v) {
    SCOPED_TRACE("version " + std::to_string(v));
    int result = 0;
    const NAD_EC5_PARAM b = read_section(section_of_version(v, "1"), 1, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(b.version, v);
    EXPECT_EQ(b.national_mode, 1);
    EXPECT_EQ(b.na1_load_duration, v >= 1 ? 1 : 0);
    EXPECT_EQ(b.na11_penetration, v >= 2 ? 1 : 0);
    EXPECT_DOUBLE_EQ(b.gamma_m_lvl_plywood_osb, v >= 3 ? 1.21 : 1.2);
    EXPECT_DOUBLE_EQ(b.gamma_m_medium_fibreboard, v >= 3 ? 1.24 : 1.3);
    EXPECT_DOUBLE_EQ(b.gamma_m_punched_metal_plates, v >= 3 ? 1.28 : 1.25);
    EXPECT_DOUBLE_EQ(b.gamma_m_gypsum_boards, v >= 3 ? 1.34 : 1.3);
    EXPECT_EQ(b.na4_kmod, v >= 3 ? 1 : 0);
    EXPECT_EQ(b.na15_profiled_nails, v >= 4 ? 1 : 0);
    EXPECT_EQ(b.na_threaded_rods, v >= 5 ? 1 : 0);
    EXPECT_EQ(b.na_simplified_fasteners, v >= 6 ? 1 : 0);
    EXPECT_EQ(b.kled_short_mean, v >= 7 ? 1 : 0);
    // The timber factors of line 6 and the accidental one of line 7 are
    // dropped: they come from line 13.
    EXPECT_DOUBLE_EQ(b.gamma_m_solid_timber, v >= 7 ? 1.35 : 1.3);
    EXPECT_DOUBLE_EQ(b.gamma_m_glulam, v >= 7 ? 1.36 : 1.3);
    EXPECT_DOUBLE_EQ(b.gamma_m_accidental, v >= 7 ? 1.02 : 1.0);
    EXPECT_DOUBLE_EQ(b.k_mod[0][1], v >= 7 ? 0.62 : 0.6);
    EXPECT_DOUBLE_EQ(b.k_mod[3][2], v >= 7 ? 0.71 : 0.7);
    EXPECT_DOUBLE_EQ(b.k_def[2], v >= 7 ? 2.05 : 2.0);
    EXPECT_DOUBLE_EQ(b.w_fin_limit[0], v >= 7 ? 180 : 200);
    EXPECT_DOUBLE_EQ(b.w_inst_limit[1], v >= 7 ? 125 : 150);
    EXPECT_EQ(b.k_cr_variant, v >= 8 ? 2 : 1);
    EXPECT_DOUBLE_EQ(b.k_cr_other, v >= 8 ? 1.01 : 1.0);
    EXPECT_EQ(b.w_net_fin_combination, v >= 9 ? 2 : 1);
    EXPECT_EQ(b.fire_switch, v >= 10 ? 0 : 1);
    EXPECT_DOUBLE_EQ(b.gamma_m_fire, v >= 10 ? 1.05 : 1.0);
    // Lacking switches take the national setting (the section has na_mode 1).
    EXPECT_EQ(b.na21_wall_increase, v >= 11 ? 2 : 1);
    EXPECT_EQ(b.na20_wall_reduction, v >= 12 ? 3 : 1);
    EXPECT_EQ(b.na816_tension_joints, v >= 13 ? 4 : 1);
    EXPECT_EQ(b.na86_bolt_hole, v >= 14 ? 5 : 1);
    EXPECT_DOUBLE_EQ(b.k_shape_factor, v >= 15 ? 0.07 : 0.05);
    EXPECT_DOUBLE_EQ(b.k_shape_max, v >= 15 ? 1.7 : 1.3);
    EXPECT_DOUBLE_EQ(b.ltb_factor_glulam, v >= 16 ? 1.45 : 1.0);
    EXPECT_DOUBLE_EQ(b.gamma_m_clt, v >= 17 ? 1.35 : 1.3);
  }
}

TEST(Ec5Block, OlderVersionWithoutNationalRulesTakesTheEcSettings) {
  const NAD_EC5_PARAM b = read_section(section_of_version(9, "0"));
  EXPECT_EQ(b.national_mode, 0);
  for (int sw : {b.na20_wall_reduction, b.na21_wall_increase, b.na816_tension_joints, b.na86_bolt_hole})
    EXPECT_EQ(sw, 0);
  EXPECT_DOUBLE_EQ(b.k_shape_factor, 0.15);
  EXPECT_DOUBLE_EQ(b.k_shape_max, 2.0);
  EXPECT_DOUBLE_EQ(b.ltb_factor_glulam, 1.0);
  EXPECT_DOUBLE_EQ(b.gamma_m_clt, 1.3);
}

TEST(Ec5Block, ASectionThatEndsEarlyKeepsWhatWasReadAndTheStandardValues) {
  // Version 14 with na_mode 1, cut after the k_def line.
  std::string text;
  for (int i = 0; i < 48; ++i) text += " " + (i == 0 ? std::string("14") : kItems[i]) + "\n";
  int result = 1;
  const NAD_EC5_PARAM b = read_section(text, 1, &result);
  EXPECT_EQ(result, 0);
  EXPECT_DOUBLE_EQ(b.k_def[1], 0.85);
  EXPECT_DOUBLE_EQ(b.w_fin_limit[0], 200);
  EXPECT_EQ(b.k_cr_variant, 1);
  // The national defaults of the switches are not applied after a failure.
  EXPECT_EQ(b.na20_wall_reduction, 0);
  EXPECT_DOUBLE_EQ(b.k_shape_factor, 0.15);

  // An item of the wrong kind stops the reading as well.
  const NAD_EC5_PARAM c = read_section(" 17\n 1\n 1\n x 0.67 0.67 1.0\n");
  EXPECT_EQ(c.na1_load_duration, 1);
  EXPECT_EQ(c.na11_penetration, 0);
  EXPECT_EQ(c.version, 17);
}

TEST(Ec5Block, OlderLayoutFindsItsKeyInsideTheAnnexSection) {
  const std::string with_key =
      "#NAD\n 18 \xAE"
      "Alt\xAF\n EC5 Parameter\n" +
      section_of_version(5, "1");
  FILE* s = stream_of(with_key);
  char line[100];
  std::fgets(line, sizeof(line), s);  // behind "#NAD"
  NAD_EC5_PARAM b;
  EXPECT_EQ(NAD_EC5_Read(s, &b, 0), 1);
  std::fclose(s);
  EXPECT_EQ(b.version, 5);
  EXPECT_EQ(b.na_threaded_rods, 1);

  // Without the key inside this section nothing is read, even if a later
  // section has one.
  const std::string without_key =
      "#NAD\n 18 \xAE"
      "Alt\xAF\n 5\n 1\n#NAD\n EC5 Parameter\n 5\n 1\n";
  s = stream_of(without_key);
  std::fgets(line, sizeof(line), s);
  NAD_EC5_PARAM c;
  EXPECT_EQ(NAD_EC5_Read(s, &c, 0), 0);
  std::fclose(s);
  EXPECT_EQ(c.national_mode, 0);
  EXPECT_EQ(c.version, 17);
}

TEST(Ec5Block, DiffersAndCopy) {
  NAD_EC5_PARAM a, b;
  NAD_EC5_Defaults(&a);
  NAD_EC5_Defaults(&b);
  EXPECT_EQ(NAD_EC5_Differs(&a, &b), 0);
  // The version, the switch beside the fire factor and the fire factor are
  // not compared.
  b.version = 12;
  b.fire_switch = 0;
  b.gamma_m_fire = 1.1;
  EXPECT_EQ(NAD_EC5_Differs(&a, &b), 0);
  b.k_mod[4][2] = 0.95;
  EXPECT_EQ(NAD_EC5_Differs(&a, &b), 1);
  // A block of a version below 10 is never reported as different.
  b.version = 9;
  EXPECT_EQ(NAD_EC5_Differs(&a, &b), 0);

  NAD_EC5_PARAM target;
  NAD_EC5_Defaults(&target);
  target.version = 3;
  NAD_EC5_Copy(&target, &b);
  EXPECT_EQ(target.version, 3);
  EXPECT_DOUBLE_EQ(target.k_mod[4][2], 0.95);
  EXPECT_DOUBLE_EQ(target.gamma_m_fire, 1.1);
  NAD_EC5_Copy(nullptr, &b);
  NAD_EC5_Copy(&target, nullptr);
}

TEST(Ec5Block, KcrCheckBoxSetsTheVariantOfTheEditedBlock) {
  NAD_EC5_PARAM b;
  NAD_EC5_Defaults(&b);
  NAD_EC5_Set_Edited_Block(&b);
  EXPECT_EQ(NAD_EC5_kcr_Choice(1), 2);
  EXPECT_EQ(b.k_cr_variant, 2);
  EXPECT_EQ(NAD_EC5_kcr_Choice(0), 1);
  EXPECT_EQ(b.k_cr_variant, 1);
  NAD_EC5_Set_Edited_Block(nullptr);
  EXPECT_EQ(NAD_EC5_kcr_Choice(5), 2);
}
