// Partial factors, design strengths, labels, screw buckling, area
// deductions, net-section sums, washers and the user-screw defaults.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "annex_guard.h"
#include "vm_factors.h"

// Compares material factors, strengths, labels, screw buckling, net-section sums and screw
// defaults with values worked out by hand. Tests that depend on national annex settings create an
// AnnexGuard first and may then change single settings through ec5() or ec9(). Such a change
// affects the calls after it, so the order of statements matters. Most helpers return their result
// directly, while the buckling, strip and user-screw calls write into records or sums that the
// test passes in and often reuses for the next call.
TEST(GammaM, ByMaterialKind) {
  AnnexGuard annex(1);
  EXPECT_DOUBLE_EQ(Gamma_M(0, 0, 0), 1.3);
  EXPECT_DOUBLE_EQ(Gamma_M(17, 0, 0), 1.25);
  EXPECT_DOUBLE_EQ(Gamma_M(6, 0, 0), 1.2);
  EXPECT_DOUBLE_EQ(Gamma_M(9, 0, 0), 1.25);
  EXPECT_DOUBLE_EQ(Gamma_M(8, 0, 0), 1.3);
  EXPECT_DOUBLE_EQ(Gamma_M(8, 1, 0), 1.31);
  EXPECT_DOUBLE_EQ(Gamma_M(8, 2, 0), 1.33);  // soft fibreboard
  EXPECT_DOUBLE_EQ(Gamma_M(12, 0, 0), 1.1);
  // Must come before the next check: kind 16 returns the 1.2 stored here, while kind 20 is still
  // expected to give 1.3.
  annex.ec9().gamma_m0 = 1.2;
  EXPECT_DOUBLE_EQ(Gamma_M(16, 0, 0), 1.2);
  EXPECT_DOUBLE_EQ(Gamma_M(20, 0, 0), 1.3);
  // Kind 13 yields 0.0 instead of a factor, so a caller must not divide by the result unchecked.
  EXPECT_DOUBLE_EQ(Gamma_M(13, 0, 0), 0.0);
  EXPECT_DOUBLE_EQ(Gamma_M(0, 0, 1), 1.0);
}

// C24: f_m,k = 24, f_v,k = 4.0 N/mm². f_d = k_mod f_k / gamma_M with k_mod 0.8, gamma_M 1.3.
TEST(DesignStrengths, SoftwoodC24) {
  {
    // The inner block ends this guard's lifetime before the second one is created, so the two
    // annex choices never overlap. With annex 1 the shear strength keeps the full 4.0, without the
    // crack factor.
    AnnexGuard annex(1);
    EXPECT_NEAR(Material_f_m_d(0, 5, 6, 200, 80, 0.8, 1.3, nullptr), 24 * 0.8 / 1.3, 1e-9);
    EXPECT_NEAR(Material_f_v_d(0, 5, 6, 200, 0.8, 1.3), 4.0 * 0.8 / 1.3, 1e-9);
    // A gamma_M of zero must give a strength of zero, not a division by zero.
    EXPECT_EQ(Material_f_m_d(0, 5, 6, 200, 80, 0.8, 0.0, nullptr), 0.0);
  }
  AnnexGuard annex(0);
  // 6.1.7(2): k_cr = 0.67 on f_v,k.
  EXPECT_NEAR(Material_f_v_d(0, 5, 6, 200, 0.8, 1.3), 0.67 * 4.0 * 0.8 / 1.3, 1e-9);
  EXPECT_NEAR(K_cr(0, 4.0), 0.67, 1e-12);
  // With variant 2 the factor depends on the strength: 2.0 / 4.0 = 0.5 for kind 0 and 2.5 / 3.5
  // for kind 2. A strength of zero gives 1.0, which avoids the division.
  annex.ec5().k_cr_variant = 2;
  EXPECT_NEAR(K_cr(0, 4.0), 0.5, 1e-12);
  EXPECT_NEAR(K_cr(2, 3.5), 2.5 / 3.5, 1e-12);
  EXPECT_NEAR(K_cr(0, 0.0), 1.0, 1e-12);
}

TEST(DesignStrengths, TensionJointReduction) {
  AnnexGuard annex(1);
  const double f_t = Material_f_t_d_Joint(30, 0, {0, 5, 6, 200, 80}, nullptr);
  EXPECT_NEAR(f_t, 14.5, 1e-9);  // switch off: f_t,0,k of C24
  // From here on the reduction applies: 14.5 x 2/3 = 9.67 or 14.5 x 0.4 = 5.8. For fastener type 0
  // the second argument decides between them, while type 29 gets 0.4 even with that argument at 0.
  annex.ec5().na816_tension_joints = 1;
  EXPECT_NEAR(Material_f_t_d_Joint(30, 0, {0, 5, 6, 200, 80}, nullptr), 14.5 * 2 / 3, 1e-9);
  EXPECT_NEAR(Material_f_t_d_Joint(0, 1, {0, 5, 6, 200, 80}, nullptr), 14.5 * 0.4, 1e-9);
  EXPECT_NEAR(Material_f_t_d_Joint(0, 0, {0, 5, 6, 200, 80}, nullptr), 14.5 * 2 / 3, 1e-9);
  EXPECT_NEAR(Material_f_t_d_Joint_Design(29, 0, {0, 5, 6, 200, 80}, 0.9, 1.3, nullptr), 14.5 * 0.4 * 0.9 / 1.3, 1e-9);
}

// Failure modes of EN 1995-1-1, 8.2.2 and 8.2.3 and their letters.
TEST(EquationLabel, LettersOfTheModes) {
  // Several codes share a letter, for example 1 and 11 both give (a), so a code cannot be
  // recovered from its label. The letters run from (h) straight to (j).
  const struct {
    int code;
    const char* text;
  } cases[] = {
      {1, "Gl.(a)"},
      {6, "Gl.(f)"},
      {8, "Gl.(h)"},
      {9, "Gl.(j)"},
      {10, "Gl.(k)"},
      {11, "Gl.(a)"},
      {12, "Gl.(b)"},
      {13, "Gl.(e)"},
      {14, "Gl.(c)"},
      {15, "Gl.(d)"},
      {16, "Gl.(f)"},
      {17, "Gl.(g)"},
      {18, "Gl.(h)"},
      {19, "Gl.(j)"},
      {20, "Gl.(k)"},
      {21, "Gl.(l)"},
      {22, "Gl.(m)"},
      {23, "Gl.(l)"},
      {24, "Gl.(m)"},
      {27, "Gl.(e)"},
      {28, "Gl.(c)"},
      {29, "Gl.(d)"},
      {30, "Alu-Lochleibungsspannung"},
  };
  // All rows fail on this same line, so the code is streamed to show which one broke.
  for (const auto& c : cases) EXPECT_STREQ(Equation_Label(c.code), c.text) << c.code;
}

TEST(VerificationMethodText, ByMethod) {
  EXPECT_STREQ(Verification_Method_Text(0, 1), "Vereinfachter Nachweis nach NAD 8.2.1");
  EXPECT_STREQ(Verification_Method_Text(0, 0), "Vereinfachter Nachweis");
  EXPECT_STREQ(Verification_Method_Text(1, 1), "Genauer Nachweis nach DIN EN 1995, 8.2.2");
  EXPECT_STREQ(Verification_Method_Text(1, 0), "Genauer Nachweis");
  EXPECT_STREQ(Verification_Method_Text(2, 0), "Bemessungswerte-Verfahren");
  // An unknown method must return an empty string, not a null pointer, which EXPECT_STREQ would
  // reject.
  EXPECT_STREQ(Verification_Method_Text(7, 0), "");
}

// SPAX-type screw d = 8, d1 = 5, l_ef = 100, at 90° in C24 (rho_k = 350):
// N_pl,k = 1000 pi 5²/4 = 19634.95 N; F_ax,Rk = 12 x 8 x 100 / (350/350)^0.8 = 9600 N;
// F_ax,Rd = sqrt(0.9 x 0.9) 12 / 1.3 x 800 = 6646.15 N;
// c_h = (0.19 + 0.096) 350 = 100.1, I = pi 5^4/64 = 30.680, N_ki = sqrt(c_h 210000 I) = 25396 N,
// lambda = sqrt(19634.95/25396) = 0.8793, k = 1.0530, chi = 0.6126, N_b,Rk = 12028 N.
TEST(ScrewBuckling, SpaxInSoftwood) {
  AnnexGuard annex(1);
  VM_CALC_PARAM p;
  // Fields not assigned below must be zero, among them the stainless flag that is switched on
  // later.
  std::memset(&p, 0, sizeof p);
  p.type = 13;
  p.d = 8;
  p.d1 = 5;
  p.l_ef = 100;
  p.insertion_angle = 90;
  p.kind_1 = 0;
  p.grade_1 = 5;
  p.t_1 = 120;
  p.gamma_M_1 = p.gamma_M_2 = 1.3;
  Erg_Verbindungsmittel r;
  std::memset(&r, 0, sizeof r);
  // The result record also carries input: both k_mod values have to be set before the call,
  // because F_ax,Rd is computed from them.
  r.k_mod_1 = r.k_mod_2 = 0.9;
  EXPECT_EQ(Screw_Buckling(p, 200, &r), 0);
  EXPECT_NEAR(r.N_pl_k, 19634.95, 0.01);
  EXPECT_NEAR(r.N_pl_d, 19634.95 / 1.1, 0.01);
  EXPECT_NEAR(r.F_ax_b_Rk, 9600, 1e-6);
  EXPECT_NEAR(r.F_ax_b_Rd, 6646.15, 0.01);
  EXPECT_NEAR(r.N_ki_k, 25396, 1.0);
  EXPECT_NEAR(r.lambda_k, 0.8793, 1e-3);
  EXPECT_NEAR(r.chi_b, 0.6126, 1e-3);
  EXPECT_NEAR(r.N_b_Rk, 12028, 5);
  // The smaller capacity counts: withdrawal at 9600 N lies below buckling at 12028 N, so the
  // buckling flag stays 0.
  EXPECT_NEAR(r.F_buckling_Rk, 9600, 1e-6);
  EXPECT_EQ(r.buckling_governs_k, 0);
  EXPECT_DOUBLE_EQ(r.E_s, 210000);
  // The free length limits the embedded length: 50 / sin 90° = 50 mm.
  Screw_Buckling(p, 50, &r);
  EXPECT_NEAR(r.F_ax_b_Rk, 4800, 1e-6);
  // The flag halves N_pl,k to 9817.5 N. It stays set for the remaining calls, which check only the
  // withdrawal capacity.
  p.stainless = 1;
  Screw_Buckling(p, 200, &r);
  EXPECT_NEAR(r.N_pl_k, 19634.95 / 2, 0.01);
  // Eq. (8.40a): the withdrawal capacity rises with the density,
  // C30 (380): 9600 (380/350)^0.8 = 10252.8 N; C14 (290): 9600 (290/350)^0.8 = 8259.2 N.
  p.grade_1 = 7;
  Screw_Buckling(p, 200, &r);
  EXPECT_NEAR(r.F_ax_b_Rk, 10252.8, 0.5);
  p.grade_1 = 0;
  Screw_Buckling(p, 200, &r);
  EXPECT_NEAR(r.F_ax_b_Rk, 8259.2, 0.5);
  // Parallel to the grain: 1.2 in the denominator, 9600 / 1.2 = 8000 N at rho 350.
  p.grade_1 = 5;
  // At 0° the sine is zero, so the free-length limit must not be evaluated as a plain quotient.
  // The expected 8000 N needs the full 100 mm of l_ef.
  p.insertion_angle = 0;
  Screw_Buckling(p, 200, &r);
  EXPECT_NEAR(r.F_ax_b_Rk, 8000, 1e-6);
}

TEST(AreaDeduction, ByFastener) {
  // t = 50 mm: a predrilled nail d = 4 removes 200 mm², an unpredrilled one nothing.
  EXPECT_DOUBLE_EQ(Fastener_Area_Deduction(0, 4, 0, 0, 0, 0, 50), 0);
  EXPECT_DOUBLE_EQ(Fastener_Area_Deduction(0, 4, 0, 0, 1, 0, 50), 200);
  EXPECT_DOUBLE_EQ(Fastener_Area_Deduction(2, 8, 0, 0, 0, 0, 50), 400);
  // Type 1 counts its diameter twice: 2 x 8 x 50 = 800.
  EXPECT_DOUBLE_EQ(Fastener_Area_Deduction(1, 8, 0, 0, 0, 0, 50), 800);
  EXPECT_DOUBLE_EQ(Fastener_Area_Deduction(29, 12, 0, 0, 0, 0, 50), 600);
  EXPECT_DOUBLE_EQ(Fastener_Area_Deduction(30, 12, 0, 0, 0, 0, 50), 650);  // hole d + 1
  // Setting the sixth argument drops the 1 mm hole allowance, leaving 12 x 50 = 600.
  EXPECT_DOUBLE_EQ(Fastener_Area_Deduction(30, 12, 0, 0, 0, 1, 50), 600);
  EXPECT_DOUBLE_EQ(Fastener_Area_Deduction(47, 12, 0, 0, 0, 1, 50), 0);
}

// Rectangle 10 x 100 as one strip: I = 10 x 100³/12 = 833333; a hole 20 mm
// high at mid-height removes 10 x 20³/12 = 6667.
TEST(SectionAddStrip, RunningSums) {
  // The sums carry over from one call to the next, so they have to start at zero.
  double I = 0, z = 0, S = 0, A = 0;
  Section_Add_Strip(&I, &z, &S, &A, 0, 100, 1000, 2);
  EXPECT_NEAR(A, 1000, 1e-9);
  EXPECT_NEAR(z, 50, 1e-9);
  EXPECT_NEAR(I, 833333.333, 1e-3);
  // A last argument of 0 subtracts the strip, where 2 added it. The hole's centre (40 + 60) / 2 =
  // 50 coincides with the centroid, so z stays put and only the hole's own inertia is lost.
  Section_Add_Strip(&I, &z, &S, &A, 40, 60, 200, 0);
  EXPECT_NEAR(A, 800, 1e-9);
  EXPECT_NEAR(z, 50, 1e-9);
  EXPECT_NEAR(I, 826666.667, 1e-3);
  Section_Add_Strip(nullptr, nullptr, nullptr, nullptr, 0, 100, 1000, 1);  // nothing to change
  // Non-zero starting values prove that mode 1 leaves the sums alone; zeros could not tell this
  // from a reset.
  double I2 = 5, z2 = 1, S2 = 10, A2 = 10;
  Section_Add_Strip(&I2, &z2, &S2, &A2, 0, 100, 1000, 1);
  EXPECT_DOUBLE_EQ(A2, 10);
  EXPECT_DOUBLE_EQ(z2, 1);
  EXPECT_DOUBLE_EQ(I2, 5);
}

TEST(WasherOuterDiameter, Rows) {
  EXPECT_DOUBLE_EQ(Washer_Outer_Diameter(4, 0), 20);
  // A diameter without a matching row gives -1, so callers must test for it before using the
  // result as a size.
  EXPECT_DOUBLE_EQ(Washer_Outer_Diameter(4.7, 0), -1);
  EXPECT_DOUBLE_EQ(Washer_Outer_Diameter(12, 3), 40);
  EXPECT_DOUBLE_EQ(Washer_Outer_Diameter(12, 2), -1);
  EXPECT_DOUBLE_EQ(Washer_Outer_Diameter(13, 0), 44);
  EXPECT_DOUBLE_EQ(Washer_Outer_Diameter(16, 0), 56);
  EXPECT_DOUBLE_EQ(Washer_Outer_Diameter(20, 0), 72);
  EXPECT_DOUBLE_EQ(Washer_Outer_Diameter(24, 0), 85);
  EXPECT_DOUBLE_EQ(Washer_Outer_Diameter(30, 0), 105);
  EXPECT_DOUBLE_EQ(Washer_Outer_Diameter(18, 0), -1);
  EXPECT_DOUBLE_EQ(Washer_Outer_Diameter(12, 7), -1);
}

TEST(DefaultUserScrew, AssyAndSpax) {
  USER_SCREW s;
  // The non-zero fill reveals fields the call does not write. It also leaves no terminator in the
  // name, so the string comparison below relies on the call writing one after 26 characters.
  std::memset(&s, 0x55, sizeof s);
  const int32_t untouched = s.option_3;
  ASSERT_EQ(Default_User_Screw(43, &s), 1);
  EXPECT_EQ(std::string(s.name), "Assy" + std::string(22, ' '));
  EXPECT_EQ(s.head_kind, 6);
  EXPECT_EQ(s.thread_kind, 2);
  EXPECT_EQ(s.tip_kind, 0);
  EXPECT_EQ(s.option_1, 1);
  EXPECT_EQ(s.option_2, 1);
  EXPECT_EQ(s.option_3, untouched);
  EXPECT_EQ(s.option_4, 1);
  EXPECT_DOUBLE_EQ(s.d, 8.0);
  EXPECT_DOUBLE_EQ(s.d_washer, 28.0);
  EXPECT_DOUBLE_EQ(s.insertion_angle, 90.0);
  ASSERT_EQ(Default_User_Screw(44, &s), 1);
  EXPECT_EQ(std::string(s.name, 4), "Spax");
  EXPECT_EQ(s.head_kind, 1);
  EXPECT_EQ(s.option_2, 3);
  std::memset(&s, 0, sizeof s);
  // An unsupported type returns 0 but still sets option_4, so a return of 0 does not mean the
  // record is unchanged.
  EXPECT_EQ(Default_User_Screw(30, &s), 0);
  EXPECT_EQ(s.option_4, 1);
  EXPECT_EQ(s.d, 0.0);
  EXPECT_EQ(Default_User_Screw(43, nullptr), 0);
}

TEST(SmallOperations, Constants) {
  EXPECT_EQ(Always_Zero(), 0);
  EXPECT_EQ(Always_Zero_B(), 0);
  EXPECT_EQ(Always_Zero_C(), 0);
  EXPECT_EQ(Always_One(), 1);
  EXPECT_EQ(Unit_Factor(), 1.0);
  EXPECT_DOUBLE_EQ(Material_Factor(0), 1.25);
  EXPECT_DOUBLE_EQ(Material_Factor(6), 1.15);
  // The sign of the kind matters: -12 gives 1.1 where 12 gives 1.0.
  EXPECT_DOUBLE_EQ(Material_Factor(-12), 1.1);
  EXPECT_DOUBLE_EQ(Material_Factor(12), 1.0);
  EXPECT_EQ(Material_Equation_Class(8, 0), 5);
  // The second argument moves the class within one kind: 0.5 gives 6 and 1.0 gives 7, while for
  // kind 6 the step lies between -0.5 and -1.0.
  EXPECT_EQ(Material_Equation_Class(0, 0.5), 6);
  EXPECT_EQ(Material_Equation_Class(0, 1.0), 7);
  EXPECT_EQ(Material_Equation_Class(6, -0.5), 2);
  EXPECT_EQ(Material_Equation_Class(6, -1.0), 3);
  EXPECT_EQ(Material_Equation_Class(12, 0), -1);
}
