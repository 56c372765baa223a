// Characteristic strengths and stiffness values in kN/m^2.
#include <gtest/gtest.h>

#include <cmath>

#include "annex_block.h"
#include "holzgueten.h"
#include "strength.h"

namespace {

// No strength or modulus is negative, so an output still equal to this was not written. It is
// compared exactly.
constexpr double kUntouched = -77.0;

// Holds the outputs of one Material_Strengths call, each starting as untouched. Use a new object
// for each case: a second call would start from the first one's results and hide an output that
// was left alone.
struct Out {
  double f_m = kUntouched, second = kUntouched, third = kUntouched, f_v = kUntouched, f_c90 = kUntouched,
         size = kUntouched;
  // Passes the present field values in and copies all of them back, whatever the result, so a test
  // sees both what was written and what was not. For panels h carries the thickness and b is 0.
  // With with_size false the size pointer is null, which also switches the size factor off.
  int call(int code, int grade, int sc, int sel, double h, double b, bool with_size = true) {
    MATERIAL_STRENGTHS s{f_m, second, third, f_v, f_c90};
    const int result = Material_Strengths(code, grade, sc, sel, h, b, &s, with_size ? &size : nullptr);
    f_m = s.f_m_k;
    second = s.second;
    third = s.third;
    f_v = s.f_v_k;
    f_c90 = s.f_c_90_k;
    return result;
  }
};

// C24 (EN 338): f_m,k 24, f_t,0,k 14.5, f_c,0,k 21, f_v,k 4.0, f_c,90,k 2.5.
// k_h = min((150/100)^0.2, 1.3) = 1.5^0.2 = 1.084472 (EN 1995-1-1, (3.1)).
TEST(MaterialStrengths, SolidSoftwoodWithSizeFactor) {
  Out o;
  ASSERT_EQ(o.call(MAT_SOFTWOOD, 5, 2, 6, 100, 80), 1);
  EXPECT_NEAR(o.size, 1.084472, 1e-6);
  // Table values in N/mm^2 come out in kN/m^2, hence 24000 for 24. The factor is written to six
  // decimals, so it may be off by 5e-7, which is 0.012 on 24000 and within the tolerance.
  EXPECT_NEAR(o.f_m, 24000 * 1.084472, 0.05);     // 26027.3
  EXPECT_NEAR(o.second, 14500 * 1.084472, 0.05);  // 15724.8
  EXPECT_DOUBLE_EQ(o.third, 21000);
  EXPECT_DOUBLE_EQ(o.f_v, 4000);
  EXPECT_DOUBLE_EQ(o.f_c90, 2500);

  Out deep;  // h = 200 > 150: no size factor
  ASSERT_EQ(deep.call(MAT_SOFTWOOD, 5, 2, 6, 200, 80), 1);
  EXPECT_EQ(deep.size, kUntouched);
  EXPECT_DOUBLE_EQ(deep.f_m, 24000);
  EXPECT_DOUBLE_EQ(deep.second, 14500);

  Out thin;  // 150/20 = 7.5, 7.5^0.2 = 1.496 capped to 1.3
  ASSERT_EQ(thin.call(MAT_SOFTWOOD, 5, 2, 8, 20, 20), 1);
  EXPECT_DOUBLE_EQ(thin.size, 1.3);
  EXPECT_DOUBLE_EQ(thin.f_m, 24000 * 1.3);

  Out none;  // without the size-factor output no factor is applied
  ASSERT_EQ(none.call(MAT_SOFTWOOD, 5, 2, 6, 100, 80, false), 1);
  EXPECT_DOUBLE_EQ(none.f_m, 24000);
}

// k_h applies to bending and tension parallel to the grain only.
TEST(MaterialStrengths, SizeFactorLeavesPerpendicularValuesAlone) {
  Out o;
  ASSERT_EQ(o.call(MAT_SOFTWOOD, 5, 2, 7, 100, 80), 1);
  EXPECT_NEAR(o.f_m, 24000 * 1.084472, 0.05);
  // With the factor applied by mistake this would be 400 * 1.084472 = 433.8.
  EXPECT_DOUBLE_EQ(o.second, 400);  // f_t,90,k
  EXPECT_DOUBLE_EQ(o.third, 2500);  // f_c,90,k

  Out other;  // selectors other than 6..9 leave second and third alone
  ASSERT_EQ(other.call(MAT_SOFTWOOD, 5, 2, 2, 100, 80), 1);
  EXPECT_EQ(other.second, kUntouched);
  EXPECT_EQ(other.third, kUntouched);
}

// Hardwood D30 (EN 338): f_m,k 30, f_t,90,k 0.6, f_c,90,k 5.3, f_v,k 3.9.
// D70 (rho_k 800 > 700 kg/m^3) gets no k_h; D60 (700) does.
TEST(MaterialStrengths, Hardwood) {
  Out o;
  // At h = 200 no size factor applies, so the table's values must come out exactly.
  ASSERT_EQ(o.call(MAT_HARDWOOD, 2, 1, 9, 200, 100), 1);
  EXPECT_DOUBLE_EQ(o.f_m, 30000);
  EXPECT_DOUBLE_EQ(o.second, 600);
  EXPECT_DOUBLE_EQ(o.third, 5300);
  EXPECT_DOUBLE_EQ(o.f_v, 3900);
  EXPECT_DOUBLE_EQ(o.f_c90, 5300);

  Out d70;
  // The depth of 100 mm would call for a factor, and 70000 would become 75913; the density alone
  // prevents it. D60 lies on the limit of 700 and still gets the factor.
  ASSERT_EQ(d70.call(MAT_HARDWOOD, 7, 1, 6, 100, 80), 1);
  EXPECT_EQ(d70.size, kUntouched);
  EXPECT_DOUBLE_EQ(d70.f_m, 70000);
  Out d60;
  ASSERT_EQ(d60.call(MAT_HARDWOOD, 6, 1, 6, 100, 80), 1);
  EXPECT_NEAR(d60.f_m, 60000 * 1.084472, 0.1);
}

// GL24h (EN 14080): f_m,k 24, f_t,0,k 19.2, f_c,0,k 24, f_v,k 3.5, f_c,90,k 2.5.
// k_h = min((600/300)^0.1, 1.1) = 2^0.1 = 1.071773 (EN 1995-1-1, (3.2)).
TEST(MaterialStrengths, GlulamWithSizeFactor) {
  // The shear strength of glulam depends on this setting: the same DIN grade gives 3200 here and
  // 3500 under AnnexBlock(0, 2) in the next test. The object needs a name, as an unnamed temporary
  // would end with this statement.
  const AnnexBlock ec_values(0, 1);
  Out o;
  ASSERT_EQ(o.call(MAT_GLULAM_EN, 2, 2, 6, 300, 120), 1);
  EXPECT_NEAR(o.size, 1.071773, 1e-6);
  EXPECT_NEAR(o.f_m, 24000 * 1.071773, 0.05);     // 25722.6
  EXPECT_NEAR(o.second, 19200 * 1.071773, 0.05);  // 20578.0
  EXPECT_DOUBLE_EQ(o.third, 24000);
  EXPECT_DOUBLE_EQ(o.f_v, 3500);
  EXPECT_DOUBLE_EQ(o.f_c90, 2500);

  Out deep;  // h = 600: no factor
  ASSERT_EQ(deep.call(MAT_GLULAM_EN, 2, 2, 6, 600, 120), 1);
  // At the limit the formula would give exactly 1, yet the size output is not written. A caller
  // has to set it to 1 beforehand if it wants to multiply by it.
  EXPECT_EQ(deep.size, kUntouched);
  EXPECT_DOUBLE_EQ(deep.f_m, 24000);

  // DIN classes: shear strength of the second table (GL28h (BS14): 3.2).
  Out din;
  // The depth of 800 mm is above 600, so the strengths appear without a size factor.
  ASSERT_EQ(din.call(MAT_GLULAM_DIN, 2, 2, 6, 800, 120), 1);
  EXPECT_DOUBLE_EQ(din.f_m, 28000);
  EXPECT_DOUBLE_EQ(din.second, 19500);
  EXPECT_DOUBLE_EQ(din.f_v, 3200);
  EXPECT_DOUBLE_EQ(din.f_c90, 3000);

  Out bad;
  // A grade outside the table gives 0 and leaves the outputs as they were.
  EXPECT_EQ(bad.call(MAT_GLULAM_EN, 14, 2, 6, 300, 120), 0);
  EXPECT_EQ(bad.f_m, kUntouched);
}

// With the national k_cr rule the glulam shear strength is 3.5 N/mm^2.
TEST(MaterialStrengths, GlulamShearStrengthWithNationalKcr) {
  const AnnexBlock national(0, 2);
  Out din;
  ASSERT_EQ(din.call(MAT_GLULAM_DIN, 2, 2, 6, 800, 120), 1);
  EXPECT_DOUBLE_EQ(din.f_v, 3500);
  Out en;
  ASSERT_EQ(en.call(MAT_GLULAM_EN, 0, 2, 6, 800, 120), 1);
  EXPECT_DOUBLE_EQ(en.f_v, 3500);
  Out solid;
  // The national rule is for glulam only: solid timber keeps its own 3.0 and is not raised to 3.5.
  ASSERT_EQ(solid.call(MAT_SOFTWOOD, 0, 2, 6, 800, 120), 1);
  EXPECT_DOUBLE_EQ(solid.f_v, 3000);
}

// Laminated beech GL75: the approval's size factors (600/b)^0.1 on f_m,k,
// (600/h)^0.1 on f_t,0,k and (600/b)^0.13 on f_v,k.
TEST(MaterialStrengths, LaminatedBeechGlulam) {
  Out o;
  ASSERT_EQ(o.call(MAT_BAUBUCHE_GL75, 0, 1, 6, 600, 600), 1);
  // Unlike solid timber and glulam, this material writes the size output even when the factor is
  // 1.
  EXPECT_DOUBLE_EQ(o.size, 1.0);
  EXPECT_DOUBLE_EQ(o.f_m, 75000);
  EXPECT_DOUBLE_EQ(o.second, 60000);
  // The argument sc changes the compression strength: 59400 with 1 is 1.2 times the 49500 with 2
  // in the next case.
  EXPECT_DOUBLE_EQ(o.third, 59400);
  EXPECT_DOUBLE_EQ(o.f_v, 4500);
  EXPECT_DOUBLE_EQ(o.f_c90, 14800);

  Out wide;  // b = h = 700: (6/7)^0.13 = 0.980160, (6/7)^0.1 = 0.984703
  ASSERT_EQ(wide.call(MAT_BAUBUCHE_GL75, 1, 2, 6, 700, 700), 1);
  // The size output holds the shear factor with exponent 0.13, not the one used for bending. Sizes
  // above 600 mm reduce the strengths here: f_m falls from 75000 to about 73853, where solid
  // timber and glulam would simply get no factor.
  EXPECT_NEAR(wide.size, 0.980160, 1e-6);
  EXPECT_NEAR(wide.f_m, 75000 * 0.984703, 0.05);
  EXPECT_NEAR(wide.second, 60000 * 0.984703, 0.05);
  EXPECT_DOUBLE_EQ(wide.third, 49500);
  EXPECT_DOUBLE_EQ(wide.f_c90, 12300);

  Out perp;  // selector 7, h* = max(200, 150) = 200: c = 0.892 + 0.18 = 1.072
  ASSERT_EQ(perp.call(MAT_BAUBUCHE_GL75, 1, 2, 7, 200, 150), 1);
  EXPECT_NEAR(perp.third, 49500 * 1.072, 1e-6);
  // Tension follows h, 600/200 = 3, and bending follows b, 600/150 = 4. The unequal sides make the
  // test fail if the two are exchanged.
  EXPECT_NEAR(perp.second, 1500 * std::pow(3.0, 0.1), 1e-6);
  EXPECT_NEAR(perp.f_m, 75000 * std::pow(4.0, 0.1), 1e-6);  // (600/150)^0.1 = 1.148698
  Out deep;                                                 // h* = 600: 0.0009 h* >= 0.288, c = 1.18
  ASSERT_EQ(deep.call(MAT_BAUBUCHE_GL75, 1, 1, 9, 600, 600), 1);
  // Without the cap c would be 0.892 + 0.0009 * 600 = 1.432; the second term stops at 0.288.
  EXPECT_NEAR(deep.third, 59400 * 1.18, 1e-6);

  Out unknown_size;  // sizes that are not positive do not scale
  ASSERT_EQ(unknown_size.call(MAT_BAUBUCHE_GL75, 0, 2, 6, 0, 0), 1);
  EXPECT_DOUBLE_EQ(unknown_size.f_m, 75000);
  EXPECT_DOUBLE_EQ(unknown_size.size, 1.0);
  // Dividing 600 by a width of 0 would make the factor infinite, and the shear strength with it.
  EXPECT_TRUE(std::isfinite(unknown_size.f_v));
}

// OSB/3 (EN 12369-1, table 2), 10 < t <= 18: f_m 16.4, f_t 9.4, f_c 15.4,
// panel shear 6.8 / planar 1.0, f_c,90 10.
TEST(MaterialStrengths, OsbByThicknessBand) {
  Out o;
  ASSERT_EQ(o.call(MAT_OSB, 1, 2, 0, 12, 0), 1);
  EXPECT_DOUBLE_EQ(o.f_m, 16400);
  EXPECT_DOUBLE_EQ(o.second, 9400);
  EXPECT_DOUBLE_EQ(o.third, 15400);
  // Selector 0 takes the planar shear of 1.0, not the panel shear of 6.8. The in-plane selector 5
  // further down takes the panel shear.
  EXPECT_DOUBLE_EQ(o.f_v, 1000);
  EXPECT_DOUBLE_EQ(o.f_c90, 10000);

  Out thick;  // 26 mm: outside every band, only f_c,90,k
  // The result is 1 although no band holds 26 mm, because f_c,90,k does not depend on the
  // thickness and is still written. A result of 1 therefore does not mean that every output has a
  // value.
  ASSERT_EQ(thick.call(MAT_OSB, 1, 2, 0, 26, 0), 1);
  EXPECT_EQ(thick.f_m, kUntouched);
  EXPECT_EQ(thick.second, kUntouched);
  EXPECT_EQ(thick.f_v, kUntouched);
  EXPECT_DOUBLE_EQ(thick.f_c90, 10000);

  Out osb4;  // OSB/4, 18 < t <= 25, in-plane across: 8.0 8.0 13.7 6.9
  ASSERT_EQ(osb4.call(MAT_OSB, 2, 2, 5, 22, 0), 1);
  EXPECT_DOUBLE_EQ(osb4.f_m, 8000);
  EXPECT_DOUBLE_EQ(osb4.third, 13700);
  EXPECT_DOUBLE_EQ(osb4.f_v, 6900);
}

// Particle board (EN 12369-1, table 3), P5, 13 < t <= 20.
TEST(MaterialStrengths, ParticleBoardByThicknessBand) {
  Out plate;
  ASSERT_EQ(plate.call(MAT_PARTICLE_BOARD, 1, 2, 0, 19, 0), 1);
  EXPECT_DOUBLE_EQ(plate.f_m, 13300);
  EXPECT_DOUBLE_EQ(plate.second, 8500);
  EXPECT_DOUBLE_EQ(plate.third, 11800);
  EXPECT_DOUBLE_EQ(plate.f_v, 1700);  // planar shear
  EXPECT_DOUBLE_EQ(plate.f_c90, 10000);

  Out in_plane;  // f_m := f_t, f_v = panel shear, f_c,90 := f_c
  ASSERT_EQ(in_plane.call(MAT_PARTICLE_BOARD, 1, 2, 5, 19, 0), 1);
  EXPECT_DOUBLE_EQ(in_plane.f_m, 8500);
  EXPECT_DOUBLE_EQ(in_plane.second, 8500);
  EXPECT_DOUBLE_EQ(in_plane.third, 11800);
  EXPECT_DOUBLE_EQ(in_plane.f_v, 6500);
  EXPECT_DOUBLE_EQ(in_plane.f_c90, 11800);

  Out p7;  // P7, 40 < t <= 50, plate: f_c,90 6
  ASSERT_EQ(p7.call(MAT_PARTICLE_BOARD, 3, 2, 4, 45, 0), 1);
  EXPECT_DOUBLE_EQ(p7.f_m, 12500);
  EXPECT_DOUBLE_EQ(p7.f_c90, 6000);

  // Here f_c,90,k belongs to the band too, 10 at 19 mm for P5 and 6 at 45 mm for P7, so outside
  // the bands it stays untouched as well, unlike for OSB. The result is still 1.
  for (double t : {6.0, 55.0}) {
    Out out_of_band;
    ASSERT_EQ(out_of_band.call(MAT_PARTICLE_BOARD, 1, 2, 0, t, 0), 1);
    EXPECT_EQ(out_of_band.f_m, kUntouched);
    EXPECT_EQ(out_of_band.f_c90, kUntouched);
  }
  // Selector 2 has no values for this board, which the result of 1 does not show; only the
  // untouched output does.
  Out selector_2;
  ASSERT_EQ(selector_2.call(MAT_PARTICLE_BOARD, 1, 2, 2, 19, 0), 1);
  EXPECT_EQ(selector_2.f_m, kUntouched);

  // The same values through the by-thickness entry.
  double f_m = kUntouched, s = kUntouched, t = kUntouched, f_v = kUntouched, f_c90 = kUntouched;
  // Mind the order of the arguments: grade, selector, the pointer for f_m, then the thickness,
  // then the other pointers.
  EXPECT_EQ(Panel_Values_By_Thickness(1, 0, &f_m, 19, &s, &t, &f_v, &f_c90), 1);
  EXPECT_DOUBLE_EQ(f_m, 13300);
  EXPECT_DOUBLE_EQ(f_v, 1700);
  // Reset once for the two calls that follow, so the check at the end covers both: neither grade 4
  // nor 70 mm writes f_m, though both calls return 1.
  f_m = kUntouched;
  EXPECT_EQ(Panel_Values_By_Thickness(4, 0, &f_m, 19, &s, &t, &f_v, &f_c90), 1);
  EXPECT_EQ(Panel_Values_By_Thickness(1, 0, &f_m, 70, &s, &t, &f_v, &f_c90), 1);
  EXPECT_EQ(f_m, kUntouched);
}

// Fibreboard (EN 12369-1, table 4): hard board 35/26/27/3.0/18 for
// 3.5 < t <= 5.5, else 32/23/24/2.5/16; medium-hard by t <= 10.
TEST(MaterialStrengths, FibreboardByThickness) {
  Out thin;
  ASSERT_EQ(thin.call(MAT_FIBREBOARD, 0, 2, 0, 5, 0), 1);
  EXPECT_DOUBLE_EQ(thin.f_m, 35000);
  EXPECT_DOUBLE_EQ(thin.second, 26000);
  EXPECT_DOUBLE_EQ(thin.third, 27000);
  EXPECT_DOUBLE_EQ(thin.f_v, 3000);
  EXPECT_DOUBLE_EQ(thin.f_c90, 12000);
  // 8 mm is beyond 5.5, so the second row applies. In-plane it gives the tension of 23 and the
  // panel shear of 16, where a plate would have 32 and 2.5.
  Out thick;
  ASSERT_EQ(thick.call(MAT_FIBREBOARD, 0, 2, 8, 8, 0), 1);
  EXPECT_DOUBLE_EQ(thick.f_m, 23000);  // in-plane: f_m := f_t
  EXPECT_DOUBLE_EQ(thick.f_v, 16000);
  Out medium;
  ASSERT_EQ(medium.call(MAT_FIBREBOARD, 1, 2, 5, 12, 0), 1);
  EXPECT_DOUBLE_EQ(medium.f_m, 8000);
  EXPECT_DOUBLE_EQ(medium.f_v, 4500);
  EXPECT_DOUBLE_EQ(medium.f_c90, 8000);
  // Exactly 10 mm still belongs to the thinner band.
  Out medium_thin;
  ASSERT_EQ(medium_thin.call(MAT_FIBREBOARD, 1, 2, 1, 10, 0), 1);
  EXPECT_DOUBLE_EQ(medium_thin.f_m, 17000);
  EXPECT_DOUBLE_EQ(medium_thin.f_v, 300);
}

// The cases are written in N/mm^2 with the thickness passed as h. The size pointer is null, so no
// size factor can enter the compared values.
TEST(MaterialStrengths, FurtherPanelsAndLvl) {
  struct Case {
    int code, grade, sc, sel;
    double t, f_m, second, third, f_v, f_c90;
  };
  // Marks an output that the call must not write, as opposed to a 0, which it must write.
  const double U = kUntouched;
  // clang-format off
  const Case cases[] = {
      {MAT_PLYWOOD, 3, 2, 9, 20, 30, 31, 22, 2.2, 9},           // F40/30 plate across
      {MAT_PLYWOOD, 4, 2, 3, 20, 24, 24, 17, 11, 4},            // F50/25 in-plane across
      {MAT_GYPSUM_BOARD, 1, 2, 0, 12, 6.5, 1.7, 5.5, 0, 5.5},   // GKF 12.5 mm, selector 0 from 12 mm
      {MAT_GYPSUM_BOARD, 0, 2, 1, 15, 1.8, 0.7, 4.2, 0, 3.5},
      {MAT_GYPSUM_BOARD, 0, 2, 2, 12, U, U, U, U, U},           // 12 mm only for selectors 0, 9
      {MAT_GYPSUM_FIBREBOARD, 1, 2, 0, 12.5, 4.3, 0, 0, 1.8, U},
      {MAT_GYPSUM_FIBREBOARD, 4, 2, 5, 25, 3.8, 2.1, 8.5, 3.2, U},
      {MAT_KERTO_S, 0, 2, 1, 39, 48, 0.8, 6, 4.4, 6},
      {MAT_KERTO_Q, 1, 2, 8, 39, 36, 27, 27, 4.8, 9},
      {MAT_KERTO_Q, 0, 2, 4, 39, U, U, U, U, 9},
      {MAT_STEICO_LVL, 0, 2, 1, 39, 0.00001, 0.9, 7.5, 0.00001, 3.6},
      {MAT_STEICO_GLVL, 2, 2, 2, 39, 32, 18, 30, 4.6, 4},
      {MAT_STEICO_LVL, 1, 2, 7, 39, U, U, U, U, 4},
      {MAT_BAUBUCHE_PANEL, 0, 1, 0, 40, 80, 60, 69, 8, 14},
      {MAT_BAUBUCHE_PANEL, 2, 2, 3, 40, 59, 8, 22, 7.8, 22},
      {MAT_BAUBUCHE_PANEL, 2, 1, 0, 25, U, U, U, 3.8, 26.4},    // between the bands
  };
  // clang-format on
  for (const Case& c : cases) {
    Out o;
    ASSERT_EQ(o.call(c.code, c.grade, c.sc, c.sel, c.t, 0, false), 1) << c.code << " " << c.grade;
    // Scales to kN/m^2 but lets the marker through; multiplied it would become -77000 and never
    // match an untouched -77.
    auto k = [](double v) { return v == kUntouched ? v : v * 1000; };
    // The tolerance covers the rounding of the multiplication by 1000, yet still tells the
    // smallest entries, 0.00001 or 0.01 kN/m^2, from a plain 0.
    EXPECT_NEAR(o.f_m, k(c.f_m), 1e-9) << c.code << " " << c.grade << " " << c.sel;
    EXPECT_NEAR(o.second, k(c.second), 1e-9) << c.code << " " << c.grade << " " << c.sel;
    EXPECT_NEAR(o.third, k(c.third), 1e-9) << c.code << " " << c.grade << " " << c.sel;
    EXPECT_NEAR(o.f_v, k(c.f_v), 1e-9) << c.code << " " << c.grade << " " << c.sel;
    EXPECT_NEAR(o.f_c90, k(c.f_c90), 1e-9) << c.code << " " << c.grade << " " << c.sel;
  }
}

TEST(MaterialStrengths, CodesWithoutValuesWriteNothing) {
  for (int code : std::initializer_list<int>{MAT_STEEL_PLATE, MAT_FREE, MAT_NONE, MAT_ALU_PLATE, MAT_SOLID_UNNAMED,
                                             MAT_IJOIST_WALL, MAT_IJOIST_JOIST, 42, MAT_USER}) {
    // A new object for each code, so a value written for one cannot be mistaken for another's.
    Out o;
    EXPECT_EQ(o.call(code, 0, 2, 6, 100, 100), 0) << code;
    EXPECT_EQ(o.f_m, kUntouched);
    EXPECT_EQ(o.f_c90, kUntouched);
    EXPECT_EQ(o.size, kUntouched);
  }
  Out o;
  // An unknown grade writes nothing at all, not even the f_c,90,k that an OSB thickness outside
  // the bands still gets.
  EXPECT_EQ(o.call(MAT_OSB, 3, 2, 0, 12, 0), 0);
  EXPECT_EQ(o.f_c90, kUntouched);
  // Both output pointers may be null; the result then only tells whether the material and grade
  // have values.
  EXPECT_EQ(Material_Strengths(MAT_SOFTWOOD, 5, 2, 6, 100, 80, nullptr, nullptr), 1);
}

TEST(MaterialModuli, TimberAndPanels) {
  // These variables are shared by the calls below, so an output that a call leaves alone keeps the
  // previous material's value. Each check for an untouched output needs a reset first.
  double E = kUntouched, G = kUntouched, E05 = kUntouched, G05 = kUntouched;
  // C24: E_0,mean 11000, G_mean 690; E_05 = 2/3 E, G_05 = 2/3 G.
  ASSERT_EQ(Material_Moduli(MAT_SOFTWOOD, 5, 0, 0, &E, &G, &E05, &G05), 1);
  EXPECT_DOUBLE_EQ(E, 11000000);
  EXPECT_DOUBLE_EQ(G, 690000);
  EXPECT_NEAR(E05, 11000000 * 2.0 / 3.0, 1e-6);
  EXPECT_NEAR(G05, 460000, 1e-6);
  // GL24h: E_05 = 5/6 E = 9583.3 N/mm^2, G_05 = 5/6 650 = 541.7.
  ASSERT_EQ(Material_Moduli(MAT_GLULAM_EN, 2, 0, 0, &E, &G, &E05, &G05), 1);
  EXPECT_DOUBLE_EQ(E, 11500000);
  // The ratio of the 5 % value to the mean depends on the material: glulam takes 5/6 for E and G,
  // softwood 2/3 for both, hardwood 5/6 for E but 2/3 for G.
  EXPECT_NEAR(E05, 11500000 * 5.0 / 6.0, 1e-6);
  EXPECT_NEAR(G05, 650000 * 5.0 / 6.0, 1e-6);
  // D30: E_05 = 5/6 11000, G_05 = 2/3 690.
  ASSERT_EQ(Material_Moduli(MAT_HARDWOOD, 2, 0, 0, &E, &G, &E05, &G05), 1);
  EXPECT_NEAR(E05, 11000000 * 5.0 / 6.0, 1e-6);
  // The glulam call in between left about 541667 here, so this cannot pass on the softwood result
  // of the same size.
  EXPECT_NEAR(G05, 460000, 1e-6);
  // GL75: E_0,mean 16800, E_05 14000, G hochkant 760.
  ASSERT_EQ(Material_Moduli(MAT_BAUBUCHE_GL75, 1, 0, 0, &E, &G, &E05, &G05), 1);
  EXPECT_DOUBLE_EQ(E, 16800000);
  EXPECT_DOUBLE_EQ(E05, 14000000);
  EXPECT_DOUBLE_EQ(G, 760000);

  // Panels write E, G and E_05 only.
  G05 = kUntouched;
  ASSERT_EQ(Material_Moduli(MAT_OSB, 1, 0, 12, &E, &G, &E05, &G05), 1);
  EXPECT_DOUBLE_EQ(E, 4930000);
  EXPECT_DOUBLE_EQ(G, 50000);
  // The panels have factors of their own: 0.85 gives 4190500 for OSB/3, and 0.8 gives 1520000 for
  // the particle board below.
  EXPECT_DOUBLE_EQ(E05, 0.85 * 4930000);
  // A caller that needs G_05 for a panel has to provide it, or it goes on with whatever the
  // variable held before.
  EXPECT_EQ(G05, kUntouched);
  // Particle board P5, 13 < t <= 20, in-plane: E 1900, G 930.
  ASSERT_EQ(Material_Moduli(MAT_PARTICLE_BOARD, 1, 5, 19, &E, &G, &E05, &G05), 1);
  EXPECT_DOUBLE_EQ(E, 1900000);
  EXPECT_DOUBLE_EQ(G, 930000);
  EXPECT_DOUBLE_EQ(E05, 0.8 * 1900000);
  // Fibreboard hard, 5 mm, in-plane: 4800 and 2000.
  ASSERT_EQ(Material_Moduli(MAT_FIBREBOARD, 0, 5, 5, &E, &G, &E05, &G05), 1);
  EXPECT_DOUBLE_EQ(E, 4800000);
  EXPECT_DOUBLE_EQ(G, 2000000);
  // Kerto-Q grade 1 flatwise.
  ASSERT_EQ(Material_Moduli(MAT_KERTO_Q, 1, 3, 39, &E, &G, &E05, &G05), 1);
  EXPECT_DOUBLE_EQ(E, 2500000);
  EXPECT_DOUBLE_EQ(E05, 8500000);
  // Steico LVL X t<=24, selector 3.
  ASSERT_EQ(Material_Moduli(MAT_STEICO_LVL, 1, 3, 24, &E, &G, &E05, &G05), 1);
  EXPECT_DOUBLE_EQ(E, 3500000);
  EXPECT_DOUBLE_EQ(E05, 9000000);
  // Beech panel Q 40 mm, selector 4.
  ASSERT_EQ(Material_Moduli(MAT_BAUBUCHE_PANEL, 2, 4, 40, &E, &G, &E05, &G05), 1);
  EXPECT_DOUBLE_EQ(E, 12800000);
  EXPECT_DOUBLE_EQ(G, 430000);

  // One reset serves the three calls: the first two fail on material and grade, the third returns
  // 1 for a selector without values, and none of them may write E.
  E = kUntouched;
  EXPECT_EQ(Material_Moduli(MAT_STEEL_PLATE, 0, 0, 10, &E, &G, &E05, &G05), 0);
  EXPECT_EQ(Material_Moduli(MAT_OSB, 3, 0, 12, &E, &G, &E05, &G05), 0);
  EXPECT_EQ(Material_Moduli(MAT_OSB, 1, 7, 12, &E, &G, &E05, &G05), 1);  // selector without values
  EXPECT_EQ(E, kUntouched);
}

TEST(MaterialSingleStrengths, E90FC90FT90) {
  double e90 = kUntouched;
  ASSERT_EQ(Material_E90_mean(MAT_SOFTWOOD, 5, &e90), 1);
  EXPECT_DOUBLE_EQ(e90, 370000);
  ASSERT_EQ(Material_E90_mean(MAT_GLULAM_EN, 2, &e90), 1);
  EXPECT_DOUBLE_EQ(e90, 300000);
  // Panels have no E_90 here: the call returns 0 and the variable keeps its content.
  e90 = kUntouched;
  EXPECT_EQ(Material_E90_mean(MAT_OSB, 1, &e90), 0);
  EXPECT_EQ(e90, kUntouched);

  // The expected f is in kN/m^2. Setting parallel to 1 selects another strength: 40000 instead of
  // 3600 for MAT_STEICO_LVL, 10000 instead of 9000 for the plywood. This function has no status
  // result, so 0 is the only sign of a missing value, as for the steel plate or softwood grade 12,
  // and a caller must test for it before dividing.
  struct Case {
    int code, grade, sc, parallel;
    double f;
  };
  // clang-format off
  const Case cases[] = {
      {MAT_SOFTWOOD, 5, 2, 0, 2500},       {MAT_GLULAM_DIN, 6, 2, 0, 3600},
      {MAT_OSB, 2, 2, 0, 10000},           {MAT_PLYWOOD, 4, 2, 0, 9000},
      {MAT_PLYWOOD, 4, 2, 1, 10000},       {MAT_FIBREBOARD, 1, 2, 0, 8000},
      {MAT_GYPSUM_FIBREBOARD, 0, 2, 0, 0}, {MAT_KERTO_S, 0, 2, 0, 6000},
      {MAT_BAUBUCHE_GL75, 0, 1, 0, 14800}, {MAT_BAUBUCHE_GL75, 0, 2, 0, 12300},
      {MAT_BAUBUCHE_PANEL, 2, 1, 0, 26400}, {MAT_STEICO_LVL, 0, 2, 0, 3600},
      {MAT_STEICO_LVL, 0, 2, 1, 40000},    {MAT_STEICO_GLVL, 2, 2, 1, 30000},
      {MAT_STEEL_PLATE, 0, 2, 0, 0},       {MAT_SOFTWOOD, 12, 2, 0, 0},
  };
  // clang-format on
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(Material_f_c90_k(c.code, c.grade, c.sc, c.parallel), c.f) << c.code << " " << c.grade;

  // These results are in N/mm^2, unlike those of Material_f_c90_k above: 0.4 here is the 400 that
  // Material_Strengths gives for C24. Mixing the two without conversion is wrong by a factor of
  // 1000.
  EXPECT_DOUBLE_EQ(Material_f_t90_k(MAT_SOFTWOOD, 0), 0.4);
  EXPECT_DOUBLE_EQ(Material_f_t90_k(MAT_HARDWOOD, 0), 0.6);
  EXPECT_DOUBLE_EQ(Material_f_t90_k(MAT_GLULAM_DIN, 0), 0.5);
  EXPECT_DOUBLE_EQ(Material_f_t90_k(MAT_BAUBUCHE_GL75, 1), 1.5);
  EXPECT_DOUBLE_EQ(Material_f_t90_k(MAT_STEICO_GLVL, 0), 3.6);
  EXPECT_DOUBLE_EQ(Material_f_t90_k(MAT_STEEL_PLATE, 0), 0.0);
}

}  // namespace
