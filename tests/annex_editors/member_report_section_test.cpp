// Material and cross-section lines of the member report. Section values are
// computed by hand: A = b·d, W = b·d²/6, A_Q = 2/3·A (cm², cm³).
#include <gtest/gtest.h>

#include "member_report_fixture.h"
#include "member_report_section.h"

using mrtest::MemberReportTest;

// 12 × 24 cm notched 4 cm at the top: residual 12 × 20, A = 240, W = 12·20²/6 = 800,
// A_Q = 160; the normal force acts e/2 = 2 cm above the residual centre (e_z = −2.00).
TEST_F(MemberReportTest, NotchedRectangle) {
  m.rectangle(12, 24).limit_state();
  m[MV_NOTCH_SIDE] = 1;
  m[MV_NOTCH_DEPTH] = 4;
  EXPECT_EQ(Print_Section_Notched(0, &m.record, &m.values, 0, 0), 1);
  EXPECT_OLI(member_text(),
             "   Einkerbung:  e = 4.0 cm (oben),  Exzentrizität der Normalkraft:  eÎ\\{z}Îr = -2.00 cm\n"
             "   Rechteck:  b = 12.0 cm,  d = 20.0 cm\n"
             "   Kennwerte: A = 240.0 cmÎ/2Îr,  WÎ\\oÎr = 800.0 cmÎ/3Îr,  WÎ\\uÎr = 800.0 cmÎ/3Îr,  "
             "AÎ\\QÎr = 160.0 cmÎ/2Îr\n");

  // A notch at the right narrows the width and moves the force to the left of the centre.
  m[MV_NOTCH_SIDE] = 4;
  Print_Section_Notched(0, &m.record, &m.values, 0, 0);
  EXPECT_OLI(member_text(),
             "   Einkerbung:  e = 4.0 cm (rechts),  Exzentrizität der Normalkraft:  eÎ\\{y}Îr = -2.00 cm\n"
             "   Rechteck:  b = 8.0 cm,  d = 24.0 cm\n"
             "   Kennwerte: A = 192.0 cmÎ/2Îr,  WÎ\\oÎr = 768.0 cmÎ/3Îr,  WÎ\\uÎr = 768.0 cmÎ/3Îr,  "
             "AÎ\\QÎr = 128.0 cmÎ/2Îr\n");

  // The old standard knows no notch: neither printed nor deducted.
  m[MV_LIMIT_STATE] = 0;
  Print_Section_Notched(0, &m.record, &m.values, 0, 0);
  EXPECT_OLI(member_text(),
             "   Rechteck:  b = 12.0 cm,  d = 24.0 cm\n"
             "   Kennwerte: A = 288.0 cmÎ/2Îr,  WÎ\\oÎr = 1152.0 cmÎ/3Îr,  WÎ\\uÎr = 1152.0 cmÎ/3Îr,  "
             "AÎ\\QÎr = 192.0 cmÎ/2Îr\n");
}

// 10 × 20 cm biaxial: A = 200, A_Q = 2/3·200 = 133.3, W_y = 666.7, W_z = 20·10²/6 = 333.3,
// W_T = 491.8 (torsion of a rectangle with h/b = 2, about 0.246·b²·h = 492; the series of
// the design library gives 491.8 to 0.1 cm³).
TEST_F(MemberReportTest, BiaxialValuesOnTwoLines) {
  m.rectangle(10, 20);
  EXPECT_EQ(Print_Section(0, &m.record, &m.values, 0, 1), 1);
  EXPECT_OLI(member_text(),
             "   Rechteck:  b = 10.0 cm,  d = 20.0 cm\n"
             "   Kennwerte: A = 200.0 cmÎ/2Îr,  AÎ\\QÎr = 133.3 cmÎ/2Îr,  WÎ\\TÎr = 491.8 cmÎ/3Îr\n"
             "              WÎ\\{y}-Îr/WÎ\\{y}+Îr = 666.7/666.7 cmÎ/3Îr,  "
             "WÎ\\{z}-Îr/WÎ\\{z}+Îr = 333.3/333.3 cmÎ/3Îr\n");

  // A general section of no area and no torsion modulus: the moduli follow on the
  // same line (given in m³: 0.001 m³ = 1000 cm³ at the top, 0.002 m³ at the bottom).
  m.record.shape = -1;
  m[MV_DIMENSIONS] = 0;
  m[MV_DIMENSIONS + 2] = 0.001f;
  m[MV_DIMENSIONS + 3] = 0.002f;
  Print_Section(0, &m.record, &m.values, 0, 1);
  EXPECT_OLI(member_text(),
             "   Allgemeiner Querschnitt\n"
             "   Kennwerte: A = 0.0 cmÎ/2Îr,  WÎ\\{y}-Îr/WÎ\\{y}+Îr = 1000.0/2000.0 cmÎ/3Îr,  "
             "WÎ\\{z}-Îr/WÎ\\{z}+Îr = 0.0/0.0 cmÎ/3Îr\n");
}

TEST_F(MemberReportTest, SectionLinesOfEveryShape) {
  // T-beam: flange 30 × 5, web 12 wide and 25 deep below the flange: d = 30.
  m.record.shape = 2;
  m[20] = 30, m[21] = 25, m[22] = 12, m[23] = 5;
  Print_Section(0, &m.record, &m.values, 0, 0);
  std::string t = member_text();
  EXPECT_EQ(t.substr(0, t.find('\n') + 1),
            mrtest::oli("   Plattenbalken:  b = 12.0 cm,  d = 30.0 cm,  bÎ\\oÎr = 30.0 cm,  dÎ\\oÎr = 5.0 cm\n"));
  // I-beam: flanges 4 × 20 (top) and 3 × 16 (bottom), web 10 × 30: d = 37.
  m.record.shape = 3;
  m[20] = 4, m[21] = 20, m[22] = 30, m[23] = 10, m[24] = 3, m[25] = 16;
  Print_Section(0, &m.record, &m.values, 0, 0);
  t = member_text();
  EXPECT_EQ(t.substr(0, t.find('\n') + 1),
            mrtest::oli("   Doppel-T:  b = 10.0 cm,  d = 37.0 cm,  bÎ\\oÎr = 20.0 cm,  dÎ\\oÎr = 4.0 cm,  "
                        "bÎ\\uÎr = 16.0 cm,  dÎ\\uÎr = 3.0 cm\n"));
  // Circle of 20 cm: A = π·10² = 314.2, W = π·20³/32 = 785.4, A_Q = 3/4·A = 235.6.
  m.record.shape = 4;
  m[20] = 20, m[21] = 0;
  Print_Section(0, &m.record, &m.values, 0, 0);
  EXPECT_OLI(member_text(),
             "   Kreis:     d = 20.0 cm\n"
             "   Kennwerte: A = 314.2 cmÎ/2Îr,  WÎ\\oÎr = 785.4 cmÎ/3Îr,  WÎ\\uÎr = 785.4 cmÎ/3Îr,  "
             "AÎ\\QÎr = 235.6 cmÎ/2Îr\n");
  m.record.shape = 99;
  Print_Section(0, &m.record, &m.values, 0, 0);
  EXPECT_EQ(member_text().find(mrtest::oli("   Benutzerdefinierter Querschnitt aus ZQ-TALVEN\n   Kennwerte: ")), 0u);
  m.record.shape = 7;
  Print_Section(0, &m.record, &m.values, 0, 0);
  EXPECT_EQ(member_text().find("   ?????\n   Kennwerte: "), 0u);
}

TEST_F(MemberReportTest, MaterialLines) {
  m.rectangle(10, 20).limit_state();
  m[MV_GRADE] = 1005;
  m[89] = 4005;
  EXPECT_EQ(Print_Member(mrtest::kMember, 0), 1);
  EXPECT_OLI(member_text(),
             "   Material (DIN 1052-2008):  Holz Nadelholz C24 (S10)\n"
             "   Material (DIN EN 1995):  Holz Nadelholz C24 (S10)\n"
             "   Rechteck:  b = 10.0 cm,  d = 20.0 cm\n"
             "   Kennwerte: A = 200.0 cmÎ/2Îr,  WÎ\\oÎr = 666.7 cmÎ/3Îr,  WÎ\\uÎr = 666.7 cmÎ/3Îr,  "
             "AÎ\\QÎr = 133.3 cmÎ/2Îr\n");
  m[89] = 1005;
  Print_Member(mrtest::kMember, 0);
  EXPECT_EQ(member_text().find(mrtest::oli("   Material:  Holz Nadelholz C24 (S10)\n   Rechteck")), 0u);
  // The old standard: grade and moisture condition.
  m[MV_LIMIT_STATE] = 0;
  m.record.old_grade = 8;
  m.record.moisture = 1;
  Print_Member(mrtest::kMember, 0);
  EXPECT_EQ(member_text().find(mrtest::oli("   Material:  Holz BSH BS14 allseitig bewittert\n   Rechteck")), 0u);
  m.record.old_grade = 15;
  m.record.moisture = 2;
  EXPECT_EQ(Print_Member_Old(mrtest::kMember, 0), 1);
  EXPECT_EQ(member_text().find("   Material:  Holz frei dauernd durchfeuchtet\n"), 0u);
}

TEST_F(MemberReportTest, NameVariablesLastUntilTheNextReport) {
  m.rectangle(12, 24).limit_state();
  m[MV_NOTCH_SIDE] = 1;
  m[MV_NOTCH_DEPTH] = 4;
  axis_z_name = "z";
  Print_Section(0, &m.record, &m.values, 0, 1);  // only reads the names
  EXPECT_NE(member_text().find("W\xCE\\z-"), std::string::npos);
  EXPECT_STREQ(axis_z_name, "z");
  Print_Section_Notched(0, &m.record, &m.values, 0, 0);  // sets them first
  EXPECT_NE(member_text().find("e\xCE\\\xD3\xCEr"), std::string::npos);
  EXPECT_STREQ(axis_z_name, "\xD3");
}

// EN 1995-1-2, 4.2.2: the reduced cross-section adds d_0 = 7 mm to the charring
// depth: t = 3.0 cm on four sides removes 2·(3.0 + 0.7) = 7.4 cm from b and d.
TEST(ReducedRectangle, UniformCharringAndNotch) {
  double d_b, d_d, e_y, e_z;
  EXPECT_EQ(Reduced_Rectangle_Uniform(1, 0, 0, 0, 2, 3.0, &d_b, &d_d, &e_y, &e_z), 1);
  EXPECT_NEAR(d_b, -7.4, 1e-12);
  EXPECT_NEAR(d_d, -7.4, 1e-12);
  EXPECT_EQ(e_y, 0);
  EXPECT_EQ(e_z, 0);
  // Top protected, method 1: the bottom chars 2 cm, the centre moves up 1 cm, the force
  // now sits 1 cm below it (e_z positive downwards).
  EXPECT_EQ(Reduced_Rectangle_Uniform(1, 0, 0, 1, 1, 2.0, &d_b, &d_d, &e_y, &e_z), 1);
  EXPECT_EQ(d_b, -4);
  EXPECT_EQ(d_d, -2);
  EXPECT_EQ(e_z, 1);
  // Left notch of 3 cm and right side protected: Δb = −3 − 2, e_y = 1.5 + 1.
  EXPECT_EQ(Reduced_Rectangle_Uniform(1, 2, 3, 4, 1, 2.0, &d_b, &d_d, &e_y, &e_z), 1);
  EXPECT_EQ(d_b, -5);
  EXPECT_EQ(d_d, -4);
  EXPECT_EQ(e_y, 2.5);
  // Single-side depths are not uniform charring; other shapes are not reduced.
  EXPECT_EQ(Reduced_Rectangle_Uniform(1, 0, 0, 1000, 1, 2.0, &d_b, &d_d, &e_y, &e_z), 0);
  EXPECT_EQ(d_b, 0);
  EXPECT_EQ(Reduced_Rectangle_Uniform(4, 1, 3, 0, 1, 2.0, &d_b, &d_d, &e_y, &e_z), 0);
  EXPECT_EQ(d_d, 0);
  EXPECT_EQ(Reduced_Rectangle_Uniform(1, 0, 0, 0, 1, 2.0, nullptr, nullptr, nullptr, nullptr), 1);
}
