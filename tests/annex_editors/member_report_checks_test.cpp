// Check texts by check code for the limit-state standards. The numbers are the
// stored ones; the limits are L·1000/q (mm) and the residual section in fire is
// computed by hand from EN 1995-1-2, 4.2.2 (d_ef = d_char + d_0, d_0 = 7 mm).
#include <gtest/gtest.h>

#include "member_report_checks.h"
#include "member_report_fixture.h"

using mrtest::MemberReportTest;

namespace {

// Sets the check code alone. The pointers to the factor and the fire method stay null, so a test
// that needs one assigns it afterwards.
MEMBER_CHECK_REQUEST request_of(int code) { return {code, 0, nullptr, 0, nullptr}; }

// C24 of DIN 1052:2008 with its characteristic strengths (MN/m²).
void c24_din(mrtest::Member& m) {
  m.rectangle(10, 20).limit_state();
  m[MV_GRADE] = 1005;
  m[MV_RESISTANCE] = 1;
  m[MV_K_RED] = 1;
  // Positions 55 to 59 are f_m,y,k, f_m,z,k, f_t,0,k, f_c,0,k and f_v,k, in the order in which
  // they are printed. The two bending strengths are equal, which is why the text joins them into
  // one figure of 24.00.
  m[55] = 24, m[56] = 24, m[57] = 14, m[58] = 21, m[59] = 2;
}

}  // namespace

TEST_F(MemberReportTest, CodesWithoutText) {
  c24_din(m);
  // A code without a text returns 0 even though the member is fully set up for the resistance
  // check. The stream is read once after the loop, so a line written by any of the four calls
  // would show there.
  for (const int code : {223, 120, 0, 226}) {
    const MEMBER_CHECK_REQUEST r = request_of(code);
    EXPECT_EQ(Print_Member_Check(mrtest::kMember, &r, 0, 0, 0, 0), 0) << code;
  }
  EXPECT_EQ(member_text(), "");
}

TEST_F(MemberReportTest, ResistanceWithBucklingAndTilting) {
  c24_din(m);
  m[MV_BUCKLING_Y] = m[MV_BUCKLING_Z] = m[MV_TILTING] = 1;
  // Positions 61 to 64 are k_c,y, k_c,z, k_m,y and k_m,z. Four different numbers are used, so that
  // a swapped position changes the text.
  m[61] = 0.8f, m[62] = 0.7f, m[63] = 0.9f, m[64] = 1;
  const MEMBER_CHECK_REQUEST r = request_of(121);
  EXPECT_EQ(Print_Member_Check(mrtest::kMember, &r, 0, 0, 0, 0), 1);
  EXPECT_OLI(member_text(),
             "   Nachweis der Tragfähigkeit:  mit Knicken um {y}/{z} und Kippen\n"
             "   Beiwerte für Stabilität:  kÎ\\c,{y}Îr = 0.800, kÎ\\c,{z}Îr = 0.700, kÎ\\m,{y}Îr = 0.900, "
             "kÎ\\m,{z}Îr = 1.000\n"
             "   Reduktionsfaktor für Normalspannungsnachweis:  kÎ\\redÎr = 1.000\n"
             "   Festigkeitskennwerte in MN/mÎ/2Îr:  fÎ\\m,{y},kÎr = fÎ\\m,{z},kÎr = 24.00, fÎ\\t,0,kÎr = 14.00, "
             "fÎ\\c,0,kÎr = 21.00, fÎ\\v,kÎr = 2.00\n");

  // Code 125: lateral torsional buckling only, whatever the buckling switches say.
  const MEMBER_CHECK_REQUEST r125 = request_of(125);
  // Both buckling switches are still 1 and 0.8 and 0.7 are still stored, so the missing k_c
  // factors come from the check code and not from the data.
  Print_Member_Check(mrtest::kMember, &r125, 0, 0, 0, 1);
  std::string t = member_text();
  // A find result of 0 means that the text starts with this string. What follows it, such as the
  // strengths, is not compared here.
  EXPECT_EQ(t.find(mrtest::oli("   Nachweis der Tragfähigkeit:  mit Kippen\n"
                               "   Beiwerte für Stabilität:  kÎ\\m,{y}Îr = 0.900, kÎ\\m,{z}Îr = 1.000\n")),
            0u);
  EXPECT_EQ(t.find("Knicken"), std::string::npos);

  // Buckling about z alone.
  m[MV_BUCKLING_Y] = m[MV_TILTING] = 0;
  // The factors of the directions switched off stay stored, 0.8 for y and 0.9 for tilting, but
  // only k_c,z = 0.700 may be printed.
  Print_Member_Check(mrtest::kMember, &r, 0, 0, 0, 0);
  EXPECT_EQ(member_text().find(mrtest::oli("   Nachweis der Tragfähigkeit:  mit Knicken um {z}\n"
                                           "   Beiwerte für Stabilität:  kÎ\\c,{z}Îr = 0.700\n")),
            0u);

  // Resistance not wanted.
  m[MV_RESISTANCE] = 0;
  // Without the resistance check one line stands for the whole block; factors and strengths must
  // disappear with it.
  Print_Member_Check(mrtest::kMember, &r, 0, 0, 0, 0);
  EXPECT_OLI(member_text(), "   Nachweis der Tragfähigkeit wird nicht geführt\n");
}

// DIN EN 1995 reduction factors and the EN positions 104-107 (k_crit).
TEST_F(MemberReportTest, ResistanceOfDinEn1995) {
  m.rectangle(10, 20).limit_state();
  m[MV_EN_RESISTANCE] = 1;
  m[86] = 1;
  // The heading names tilting alone, since no buckling is set. The tilting factors appear as
  // k_crit here, where the DIN 1052 text calls them k_m.
  m[106] = 0.85f, m[107] = 1;
  m[91] = 0.7f;
  // Positions 97 to 99 are k_h,y, k_h,z and k_h,t. As the first two differ, both are printed
  // instead of one common k_h.
  m[97] = 1.1f, m[98] = 1.2f, m[99] = 1;
  // Two equal values at 100 and 101 give a single k_cr = 0.670 in the text.
  m[100] = m[101] = 0.67f;
  m[102] = 1.3f;
  // Positions 92 to 96 repeat the order of 55 to 59 for this standard: two bending strengths,
  // tension, compression, shear.
  m[92] = 24, m[93] = 24, m[94] = 14, m[95] = 21, m[96] = 4;
  const MEMBER_CHECK_REQUEST r = request_of(221);
  EXPECT_EQ(Print_Member_Check(mrtest::kMember, &r, 0, 0, 0, 0), 1);
  EXPECT_OLI(member_text(),
             "   Nachweis der Tragfähigkeit:  mit Kippen\n"
             "   Beiwerte für Stabilität:  kÎ\\crit,{y}Îr = 0.850, kÎ\\crit,{z}Îr = 1.000\n"
             "   Reduktionsfaktoren für Normalspannungsnachweis:  kÎ\\mÎr = 0.700,  kÎ\\h,{y}Îr = 1.100, "
             "kÎ\\h,{z}Îr = 1.200,  kÎ\\h,tÎr = 1.000\n"
             "   Reduktionsfaktoren für Schubspannungsnachweis:  kÎ\\crÎr = 0.670,  kÎ\\shapeÎr = 1.300\n"
             "   Festigkeitskennwerte in MN/mÎ/2Îr:  fÎ\\m,{y},kÎr = fÎ\\m,{z},kÎr = 24.00, fÎ\\t,0,kÎr = 14.00, "
             "fÎ\\c,0,kÎr = 21.00, fÎ\\v,kÎr = 4.00\n");
}

TEST_F(MemberReportTest, DeflectionTextsOfDin1052) {
  c24_din(m);
  // The rare combination has not been switched on yet. The call still returns 1, because the line
  // saying that the check is not made counts as text.
  const MEMBER_CHECK_REQUEST r122 = request_of(122);
  EXPECT_EQ(Print_Member_Check(mrtest::kMember, &r122, 0, 0, 0, 0), 1);
  EXPECT_OLI(member_text(), "   Nachweis der Verformungen (seltene BS):  wird nicht geführt\n");

  // L = 4.5 m: 4500/300 = 15.0 mm, 4500/200 = 22.5 mm; a divisor of 0 prints 0 and 0.0.
  m[MV_DEFLECTION_RARE] = 1;
  m[MV_GAMMA_EMOD] = 1.3f;
  m[MV_LENGTH_M] = m[MV_LENGTH_N] = 4.5f;
  // Positions 67 and 68 are the divisors of parts A and B in direction m, 71 and 72 the same in
  // direction n. Only 71 is 0, so the zero limit must show in part A of direction n and nowhere
  // else.
  m[67] = 300, m[68] = 200, m[71] = 0, m[72] = 200;
  Print_Member_Check(mrtest::kMember, &r122, 0, 0, 0, 0);
  EXPECT_OLI(member_text(),
             "   Nachweis der Verformungen (seltene BS):  γÎ\\M,EModÎr = 1.30\n"
             "   Vergleichslängen:  LÎ\\v,mÎr = LÎ\\v,nÎr = 4.500 m\n"
             "   Grenzwert Teil A in m-Richtung:  uÎ\\mÎr/γÎ\\M,EModÎr = wÎ\\Q,inst,mÎr ≤ wÎ\\A,m,reqÎr = "
             "LÎ\\v,mÎr/300 = 15.0 mm\n"
             "   Grenzwert Teil A in n-Richtung:  uÎ\\nÎr/γÎ\\M,EModÎr = wÎ\\Q,inst,nÎr ≤ wÎ\\A,n,reqÎr = "
             "LÎ\\v,nÎr/0 = 0.0 mm\n"
             "   Grenzwert Teil B in m-Richtung:  uÎ\\mÎr/γÎ\\M,EModÎr = wÎ\\fin,mÎr-wÎ\\G,inst,mÎr ≤ wÎ\\B,m,reqÎr = "
             "LÎ\\v,mÎr/200 = 22.5 mm\n"
             "   Grenzwert Teil B in n-Richtung:  uÎ\\nÎr/γÎ\\M,EModÎr = wÎ\\fin,nÎr-wÎ\\G,inst,nÎr ≤ wÎ\\B,n,reqÎr = "
             "LÎ\\v,nÎr/200 = 22.5 mm\n");

  // Quasi-permanent: a precamber of 0.5 cm at the bottom is +5 mm in direction n.
  const MEMBER_CHECK_REQUEST r123 = request_of(123);
  // The rare combination is on by now, but the quasi-permanent one has a switch of its own and is
  // still off.
  Print_Member_Check(mrtest::kMember, &r123, 0, 0, 0, 0);
  EXPECT_OLI(member_text(), "   Nachweis der Verformungen (quasiständige BS): wird nicht geführt\n");
  m[MV_DEFLECTION_QP] = 1;
  m[MV_LENGTH_N] = 6;
  // Position 69 is the quasi-permanent divisor in direction m, 73 that in direction n. With
  // unequal lengths both are printed, and the limits are 4500/200 = 22.5 mm and 6000/300 = 20.0
  // mm.
  m[69] = 200, m[73] = 300;
  m[MV_PRECAMBER_SIDE] = 3;
  m[MV_PRECAMBER] = 0.5f;
  Print_Member_Check(mrtest::kMember, &r123, 0, 0, 0, 0);
  EXPECT_OLI(member_text(),
             "   Nachweis der Verformungen (quasiständige BS):  γÎ\\M,EModÎr = 1.30\n"
             "   Vergleichslängen:  LÎ\\v,mÎr = 4.500 m,  LÎ\\v,nÎr = 6.000 m\n"
             "   Überhöhungen:  wÎ\\0,mÎr = 0.00 mm,  wÎ\\0,nÎr = 5.00 mm\n"
             "   Grenzwert in m-Richtung:  uÎ\\mÎr/γÎ\\M,EModÎr = wÎ\\fin,mÎr-wÎ\\0,mÎr ≤ wÎ\\m,reqÎr = "
             "LÎ\\v,mÎr/200 = 22.5 mm\n"
             "   Grenzwert in n-Richtung:  uÎ\\nÎr/γÎ\\M,EModÎr = wÎ\\fin,nÎr-wÎ\\0,nÎr ≤ wÎ\\n,reqÎr = "
             "LÎ\\v,nÎr/300 = 20.0 mm\n");
}

TEST_F(MemberReportTest, DeflectionTextsOfDinEn1995) {
  m.rectangle(10, 20).limit_state();
  m[MV_EN_DEFLECTION] = 1;
  m[108] = 1;
  // Positions 109 and 113 are the reference lengths in m for directions m and n; being equal, they
  // print as one.
  m[109] = m[113] = 3;
  // Positions 110 to 112 are the divisors of parts A, B and C in direction m, that is for w_inst,
  // w_fin and w_net,fin; 114 to 116 are the same for direction n.
  m[110] = 300, m[111] = 150, m[112] = 250;
  m[114] = 300, m[115] = 150, m[116] = 250;
  m[87] = 2;  // precamber at the left: −w_0 in direction m
  // The precamber is stored in cm and printed in mm, so 1 becomes -10.00 in direction m and
  // direction n stays 0.00.
  m[117] = 1;
  const MEMBER_CHECK_REQUEST r = request_of(222);
  EXPECT_EQ(Print_Member_Check(mrtest::kMember, &r, 0, 0, 0, 1), 1);
  // 3000/300 = 10.0, 3000/150 = 20.0, 3000/250 = 12.0 mm.
  EXPECT_OLI(member_text(),
             "   Nachweis der Verformungen:  γÎ\\M,EModÎr = 1.00\n"
             "   Vergleichslängen:  LÎ\\v,mÎr = LÎ\\v,nÎr = 3.000 m\n"
             "   Grenzwert Teil A in m-Richtung:  uÎ\\mÎr/γÎ\\M,EModÎr = wÎ\\m,instÎr ≤ wÎ\\m,inst,reqÎr = "
             "LÎ\\v,mÎr/300 = 10.0 mm\n"
             "   Grenzwert Teil A in n-Richtung:  uÎ\\nÎr/γÎ\\M,EModÎr = wÎ\\n,instÎr ≤ wÎ\\n,inst,reqÎr = "
             "LÎ\\v,nÎr/300 = 10.0 mm\n"
             "   Grenzwert Teil B in m-Richtung:  uÎ\\mÎr/γÎ\\M,EModÎr = wÎ\\m,finÎr ≤ wÎ\\m,fin,reqÎr = "
             "LÎ\\v,mÎr/150 = 20.0 mm\n"
             "   Grenzwert Teil B in n-Richtung:  uÎ\\nÎr/γÎ\\M,EModÎr = wÎ\\n,finÎr ≤ wÎ\\n,fin,reqÎr = "
             "LÎ\\v,nÎr/150 = 20.0 mm\n"
             "   Grenzwert Teil C in m-Richtung:  uÎ\\mÎr/γÎ\\M,EModÎr = wÎ\\m,net,finÎr ≤ wÎ\\m,net,fin,reqÎr = "
             "LÎ\\v,mÎr/250 = 12.0 mm\n"
             "   Grenzwert Teil C in n-Richtung:  uÎ\\nÎr/γÎ\\M,EModÎr = wÎ\\n,net,finÎr ≤ wÎ\\n,net,fin,reqÎr = "
             "LÎ\\v,nÎr/250 = 12.0 mm\n"
             "   Überhöhungen:  wÎ\\m,0Îr = -10.00 mm,  wÎ\\n,0Îr = 0.00 mm\n");
  // Lengths, divisors and precamber remain stored; the switch alone reduces the text to one line.
  m[MV_EN_DEFLECTION] = 0;
  Print_Member_Check(mrtest::kMember, &r, 0, 0, 0, 1);
  EXPECT_OLI(member_text(), "   Nachweis der Verformungen:  wird nicht geführt\n");
}

TEST_F(MemberReportTest, FireSwitchedOff) {
  c24_din(m);
  // The member has the resistance check on and no fire check. Code 124 must report the latter and
  // not fall back to the normal resistance text.
  const MEMBER_CHECK_REQUEST r = request_of(124);
  EXPECT_EQ(Print_Member_Check(mrtest::kMember, &r, 0, 0, 0, 0), 1);
  EXPECT_OLI(member_text(), "   Nachweis der Tragfähigkeit (Brandschutz) wird nicht geführt\n");
}

// 16 × 32 cm, top protected, t = 2.5 cm by the reduced cross-section: d_ef = 2.5 + 0.7
// = 3.2 cm; b = 16 − 2·3.2 = 9.6, d = 32 − 3.2 = 28.8; the centre moves up 1.6 cm, so the
// force sits 1.60 cm below it. A = 276.5, W = 9.6·28.8²/6 = 1327.1, A_Q = 184.3.
TEST_F(MemberReportTest, FireByTheReducedCrossSection) {
  m.rectangle(16, 32).limit_state();
  m[MV_EN_RESISTANCE] = 1;
  m[83] = 1;
  m[90] = 1;
  // This is the charring depth t alone, in cm. The further 0.7 cm of d_0 is added by the method,
  // which is how 2.5 becomes 3.2 per exposed side.
  m[118] = 2.5f;
  m[92] = 24, m[93] = 24, m[94] = 14, m[95] = 21, m[96] = 4;
  const int method = 2;
  MEMBER_CHECK_REQUEST r = request_of(224);
  // The request keeps only a pointer, so method has to live as long as r is used.
  r.fire_method = &method;
  EXPECT_EQ(Print_Member_Check(mrtest::kMember, &r, 0, 0, 0, 0), 1);
  const std::string t = member_text();
  // W_o and W_u agree because the residual section is again a rectangle. A_Q is two thirds of the
  // area, 2/3·276.48 = 184.3.
  EXPECT_EQ(
      t.find(mrtest::oli("   Nachweis der Tragfähigkeit\n"
                         "   Brandschutznachweis:  Methode mit reduziertem Querschnitt\n"
                         "   Brandbeanspruchung:  t = 2.5 cm (oben geschützt),  Exzentrizität der Normalkraft:  "
                         "eÎ\\{z}Îr = 1.60 cm\n"
                         "   Rechteck:  b = 9.6 cm,  d = 28.8 cm\n"
                         "   Kennwerte: A = 276.5 cmÎ/2Îr,  WÎ\\oÎr = 1327.1 cmÎ/3Îr,  WÎ\\uÎr = 1327.1 cmÎ/3Îr,  "
                         "AÎ\\QÎr = 184.3 cmÎ/2Îr\n"
                         "   Reduktionsfaktoren für Normalspannungsnachweis:")),
      0u)
      << mrtest::readable(t);

  // With a notch of 4 cm at the left the notch line comes first and the width loses it too.
  m[MV_NOTCH_SIDE] = 2;
  m[MV_NOTCH_DEPTH] = 4;
  Print_Member_Check(mrtest::kMember, &r, 0, 0, 0, 0);
  const std::string n = member_text();
  // Losing 4 cm on one side shifts the centre by half of that, hence e_y = 2.00 cm. The string
  // runs on into the next line to prove the order of the two.
  EXPECT_NE(n.find(mrtest::oli("   Einkerbung:  e = 4.0 cm (links),  Exzentrizität der Normalkraft:  "
                               "eÎ\\{y}Îr = 2.00 cm\n   Brandbeanspruchung:")),
            std::string::npos);
  // The width loses charring on both sides and the notch: 16 − 2·3.2 − 4 = 5.6 cm. The depth is
  // unchanged.
  EXPECT_NE(n.find("   Rechteck:  b = 5.6 cm,  d = 28.8 cm\n"), std::string::npos);

  // Stored fire values (position 123 = 1): the residual section comes from them.
  m[MV_NOTCH_DEPTH] = 0;
  m[MV_EN_FIRE_STORED] = 1;
  // Depth comes before width here: 136 is d and 137 is b. Position 139 is the eccentricity e_z.
  m[136] = 28.8f, m[137] = 9.6f, m[138] = 0, m[139] = 1.6f;
  // These are design values, 1.25 times the characteristic strengths set above: 24 gives 30, 14
  // gives 17.5 and 21 gives 26.25. They are printed with index d.
  m[140] = m[141] = 30, m[142] = 17.5f, m[143] = 26.25f;
  // The line with the charring depth is gone, since nothing is computed from it. The reduction
  // factors print as 0.000 because this test stores none.
  Print_Member_Check(mrtest::kMember, &r, 0, 0, 0, 0);
  EXPECT_OLI(member_text(),
             "   Nachweis der Tragfähigkeit\n"
             "   Brandschutznachweis:  Methode mit reduziertem Querschnitt\n"
             "   Rechteck:  b = 9.6 cm,  d = 28.8 cm\n"
             "   Exzentrizität der Normalkraft:  eÎ\\{z}Îr = 1.60 cm\n"
             "   Kennwerte: A = 276.5 cmÎ/2Îr,  WÎ\\oÎr = 1327.1 cmÎ/3Îr,  WÎ\\uÎr = 1327.1 cmÎ/3Îr,  "
             "AÎ\\QÎr = 184.3 cmÎ/2Îr\n"
             "   Reduktionsfaktoren für Normalspannungsnachweis:  kÎ\\mÎr = 0.000,  kÎ\\hÎr = 0.000,  "
             "kÎ\\h,tÎr = 0.000\n"
             "   Festigkeitskennwerte in MN/mÎ/2Îr:  fÎ\\m,{y},dÎr = fÎ\\m,{z},dÎr = 30.00, fÎ\\t,0,dÎr = 17.50, "
             "fÎ\\c,0,dÎr = 26.25\n"
             "   Eine Schubbeanspruchung darf vernachlässigt werden. \n");
}

TEST_F(MemberReportTest, StoredFireCaseOfOtherShapes) {
  m.limit_state();
  // For the circle, position 124 is the diameter in cm.
  m[124] = 18;
  EXPECT_EQ(Print_Fire_Stored_Case(0, 0, 4, nullptr, 1, 0, 0, 0, &m.values), 1);
  EXPECT_EQ(member_text().find("   Kreis:  d = 18.0 cm\n   Kennwerte: A = 254.5"), 0u);  // π·9² = 254.47
  // An unsupported section type still returns 1, because the message about it is written to the
  // report.
  EXPECT_EQ(Print_Fire_Stored_Case(0, 0, 2, nullptr, 1, 0, 0, 0, &m.values), 1);
  EXPECT_EQ(member_text().find(mrtest::oli("   Unzulässiger Querschnittstyp 2 !!!\n")), 0u);
  // Here nothing applies at all: the return is 0 and not even a message may appear.
  EXPECT_EQ(Print_Fire_Stored_Case(0, 0, 1, nullptr, 3, 0, 0, 0, &m.values), 0);
  EXPECT_EQ(member_text(), "");
}
