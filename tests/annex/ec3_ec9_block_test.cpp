// EN 1993 and EN 1999 blocks: values, text forms, older versions, comparison.
#include <gtest/gtest.h>

#include <string>

#include "annex_fixture.h"
#include "codepage.h"
#include "nad_ec3.h"
#include "nad_ec9.h"

using annextest::stream_of;
using annextest::written;

namespace {

// The "#EC3" section of the German annex (DIN EN 1993-1-1/NA: gamma_M1 1.1,
// gamma_M2 1.15 in accidental situations, chi_LT modified by f).
const std::string kGermanEc3 =
    " EC3-1 Parameter\n"
    " 4 1.000000 1.100000 1.250000 1.000000 1.000000 1.150000 1 1.000000\n"
    " 0.400000 0.750000 0 1.000000 1 1.000000\n"
    " EC3-8 Parameter\n"
    " 4 1.250000 1.000000 1.000000 1.000000 1.100000 1.100000\n"
    " 3 1.200000\n"
    " 1.000000 1.150000 1.150000 1.350000\n"
    " 1.000000\n";

// The helper sets no defaults itself, so standard values for missing items must be in the block
// when the reader returns. Status 1 goes with the text of an "#EC3" section, status 0 with the
// older layout, which carries the mode in its text. The result is 0 on success and 1 when the text
// ends too early, the reverse of NAD_EC5_Read.
NAD_EC3_PARAM read_ec3(const std::string& text, int status, int* result = nullptr) {
  NAD_EC3_PARAM b;
  FILE* s = stream_of(text);
  const int r = NAD_EC3_Read(s, &b, status);
  std::fclose(s);
  if (result) *result = r;
  return b;
}

}  // namespace

TEST(Ec3Block, NationalValuesWriteTheGermanSectionAndReadBack) {
  NAD_EC3_PARAM national;
  NAD_EC3_Defaults_National(&national);
  EXPECT_EQ(national.na_mode, 1);
  EXPECT_EQ(written([&](FILE* s) { NAD_EC3_Write(s, &national); }), kGermanEc3);

  // Starts at the failure value, so the check for 0 shows that the reader's result arrived.
  int result = 1;
  const NAD_EC3_PARAM b = read_ec3(kGermanEc3, 1, &result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(b.na_mode, 0);  // set from the annex header on load, not from the section
  EXPECT_EQ(b.ec3_1.version, 4);
  EXPECT_EQ(b.ec3_8.version, 4);
  EXPECT_DOUBLE_EQ(b.ec3_1.gamma_m1, 1.1);
  EXPECT_DOUBLE_EQ(b.ec3_1.gamma_m2_acc, 1.15);
  EXPECT_EQ(b.ec3_1.chi_lt_modified, 1);
  EXPECT_EQ(b.ec3_8.shear_lag_note, 3);
  EXPECT_DOUBLE_EQ(b.ec3_8.gamma_mf_safe_high, 1.35);
  EXPECT_EQ(NAD_EC3_Differs(&b, &national), 1);  // na_mode differs
  // Changing the mode alone makes the blocks equal, which proves that no other compared value was
  // lost in the text.
  NAD_EC3_PARAM with_mode = b;
  NAD_EC3_Set_Mode(&with_mode.na_mode, 1);
  EXPECT_EQ(NAD_EC3_Differs(&with_mode, &national), 0);

  NAD_EC3_PARAM standard;
  NAD_EC3_Defaults(&standard);
  EXPECT_DOUBLE_EQ(standard.ec3_1.gamma_m1, 1.0);
  // gamma_m1 is 1.0 here and 1.1 nationally, so the EN 1993-1-1 parts differ; the EN 1993-1-8
  // parts hold the same compared values in both sets.
  EXPECT_EQ(NAD_EC3_1_Differs(&standard.ec3_1, &national.ec3_1), 1);
  EXPECT_EQ(NAD_EC3_8_Differs(&standard.ec3_8, &national.ec3_8), 0);
}

TEST(Ec3Block, OlderSubBlockVersionsKeepTheStandardValuesTheyLack) {
  // Version 1: the persistent and accidental factors only.
  const NAD_EC3_PARAM b = read_ec3(" EC3-1 Parameter\n 1 1.05 1.1 1.2 1.0 1.0 1.15\n", 1);
  EXPECT_EQ(b.ec3_1.version, 1);
  EXPECT_DOUBLE_EQ(b.ec3_1.gamma_m0, 1.05);
  EXPECT_DOUBLE_EQ(b.ec3_1.gamma_m2_acc, 1.15);
  EXPECT_EQ(b.ec3_1.chi_lt_modified, 0);
  EXPECT_DOUBLE_EQ(b.ec3_1.lambda_lt0, 0.4);
  // A sub-block version of 0 marks a part that the text did not contain.
  EXPECT_EQ(b.ec3_8.version, 0);  // no EN 1993-1-8 key line

  // The last line of version 4 fails only when the file ends before it.
  int result = 0;
  // The text stops before the line that starts with lambda_lt0, which version 4 requires.
  read_ec3(" EC3-1 Parameter\n 4 1 1 1.25 1 1 1.25 0 1\n", 1, &result);
  EXPECT_EQ(result, 1);
  // Here that line exists: 0.3 is taken, the "x" ends the reading without an error, and beta_lt
  // keeps its standard 0.75.
  const NAD_EC3_PARAM c = read_ec3(" EC3-1 Parameter\n 4 1 1 1.25 1 1 1.25 0 1\n 0.3 x\n", 1, &result);
  EXPECT_EQ(result, 0);
  EXPECT_DOUBLE_EQ(c.ec3_1.lambda_lt0, 0.3);
  EXPECT_DOUBLE_EQ(c.ec3_1.beta_lt, 0.75);
}

TEST(Ec3Block, OlderLayoutReadsTheModeAndBothVariantsOfItsKeys) {
  // With status 0 the "1" below the key becomes na_mode, whereas the section form above leaves it
  // at 0.
  const NAD_EC3_PARAM a = read_ec3(" EC3 Parameter\n 1\n" + kGermanEc3 + "#NAD\n", 0);
  EXPECT_EQ(a.na_mode, 1);
  EXPECT_DOUBLE_EQ(a.ec3_1.gamma_m1, 1.1);
  EXPECT_EQ(a.ec3_8.version, 4);

  // The oldest form: " EC3-8 Parameter", the mode, the EN 1993-1-1 form and
  // six factors of EN 1993-1-8.
  const NAD_EC3_PARAM b =
      read_ec3(" EC3-8 Parameter\n 1\n 2 1.0 1.1 1.25 1.0 1.0 1.15 1\n 1.3 1.05 1.05 1.05 1.2 1.2\n#NAD\n", 0);
  EXPECT_EQ(b.na_mode, 1);
  // The leading 2 is the version and the 1 after the six factors is chi_lt_modified. The text has
  // no number for shear_lag_note, so 3 is its default.
  EXPECT_EQ(b.ec3_1.version, 2);
  EXPECT_EQ(b.ec3_1.chi_lt_modified, 1);
  EXPECT_DOUBLE_EQ(b.ec3_8.gamma_m3, 1.3);
  EXPECT_DOUBLE_EQ(b.ec3_8.gamma_m3_ser, 1.2);
  EXPECT_EQ(b.ec3_8.shear_lag_note, 3);

  // Keys behind the next annex section are not taken.
  const NAD_EC3_PARAM c = read_ec3("#NAD\n EC3 Parameter\n 1\n", 0);
  EXPECT_EQ(c.na_mode, 0);
}

TEST(Ec9Block, TextFormAndOlderVersions) {
  NAD_EC9_PARAM national;
  NAD_EC9_Defaults_National(&national);
  const std::string text = written([&](FILE* s) { NAD_EC9_Write(s, &national); });
  EXPECT_EQ(text,
            " 4\n 1\n 1.100000 1.100000 1.250000 1.250000 1.250000 1.100000 1.250000 3.000000 1.000000\n"
            " 1.200000\n");
  NAD_EC9_PARAM b;
  FILE* s = stream_of(text);
  NAD_EC9_Read(s, &b);
  std::fclose(s);
  EXPECT_EQ(NAD_EC9_Equal(&b, &national), 1);

  // Version 3: one factor for cross-section failure and instability.
  s = stream_of(" 3\n 0\n 1.15 1.3 1.35 1.4 1.45 1.5 1.55 1.6 1.7\n");
  NAD_EC9_Read(s, &b);
  std::fclose(s);
  EXPECT_EQ(b.version, 3);
  // The single 1.15 fills both gamma_m0 and gamma_m1, so 1.3, the second number, goes to gamma_m2,
  // which is third in version 4.
  EXPECT_DOUBLE_EQ(b.gamma_m0, 1.15);
  EXPECT_DOUBLE_EQ(b.gamma_m1, 1.15);
  EXPECT_DOUBLE_EQ(b.gamma_m2, 1.3);
  EXPECT_DOUBLE_EQ(b.gamma_mp, 1.35);
  EXPECT_DOUBLE_EQ(b.gamma_mp_ser, 1.6);
  EXPECT_DOUBLE_EQ(b.c_constant, 1.7);
  // Version 1 stops after the pin factor.
  s = stream_of(" 1\n 1\n 1.2 1.3 1.4 1.5\n");
  NAD_EC9_Read(s, &b);
  std::fclose(s);
  // The line holds a fourth number, 1.5, but gamma_mw stays at 1.25 because version 1 does not
  // take it.
  EXPECT_DOUBLE_EQ(b.gamma_mp, 1.4);
  EXPECT_DOUBLE_EQ(b.gamma_mw, 1.25);

  NAD_EC9_PARAM copy;
  NAD_EC9_Defaults(&copy);
  // The source has version 1, so a 2 that survives shows that the copy leaves the target's version
  // alone. The blocks then still count as equal, so the version is not compared either.
  copy.version = 2;
  NAD_EC9_Copy(&copy, &b);
  EXPECT_EQ(copy.version, 2);
  EXPECT_EQ(copy.national_mode, 1);
  EXPECT_EQ(NAD_EC9_Equal(&copy, &b), 1);
  copy.gamma_ma += 0.001;
  EXPECT_EQ(NAD_EC9_Equal(&copy, &b), 0);
  // A null block counts as unequal.
  EXPECT_EQ(NAD_EC9_Equal(nullptr, &b), 0);
}

TEST(StandardNames, DesignationsByIndexDateAndEdition) {
  EXPECT_STREQ(NAD_Standard_Name(29, 0, 0), "DIN EN 1999-1-1 (EC 9)");
  EXPECT_STREQ(NAD_Standard_Name(29, 1, 1), "EC 9-1-1 (3.14)");
  EXPECT_STREQ(NAD_Standard_Name(13, 1, 0), "DIN EN 1993-1-8 (EC 3, Anschlüsse, 12.10)"_dos);
  EXPECT_STREQ(NAD_Standard_Name(3, 0, 1), "ÖN B 4700"_dos);
  EXPECT_STREQ(NAD_Standard_Name(1, 1, 0), "DIN 1045-1 (7.01) mit Ber.2 (6.05)");
  // The edition is shared state that outlives this call: the same arguments now give another name.
  // It is set back to 1 below so that later tests do not inherit it.
  Set_Standard_Designation_Edition(0);
  EXPECT_STREQ(NAD_Standard_Name(1, 1, 0), "DIN 1045-1 (8.08)");
  EXPECT_STREQ(NAD_Standard_Name(29, 1, 0), "DIN EN 1999-1-1 (EC 9, 3.14)");
  Set_Standard_Designation_Edition(1);
  // Indexes without a designation, negative ones included, give an empty string and not a null
  // pointer, which EXPECT_STREQ would reject.
  for (int index : {14, 15, 17, 20, 28, 30, 33, -1}) EXPECT_STREQ(NAD_Standard_Name(index, 0, 0), "");
}
