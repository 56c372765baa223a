// One fastener through the whole design (Design_Fastener), exact method,
// C-grade and glulam members in service class 1 under a medium load (k_mod
// 0.8), gamma_M 1.3: the rules of EN 1995-1-1, section 8, that the joints
// below once broke, each value computed by hand from the clause (the
// equations written out in en_comparison_test.cpp). F_v,Rd = 0.8 F_v,Rk / 1.3
// throughout. Tolerance 0.05 N.
#include <gtest/gtest.h>

#include <functional>

#include "annex_guard.h"
#include "design_records.h"
#include "vm_driver.h"

namespace {

// The record of a row: a driver record with the members and the fastener
// the row sets.
struct Row {
  const char* name;
  std::function<void(VM_CALC_PARAM&)> set;
  int mode;
  double F_v_Rk, dF_rope;
};

VM_CALC_PARAM steel_side(int type, double d, double t_plate, double t_timber, int n_shear) {
  VM_CALC_PARAM c = driver_record(type, d, 2 * t_plate + t_timber, 1);
  c.kind_1 = MAT_STEEL_PLATE;
  c.grade_1 = 0;
  c.t_1 = t_plate;
  c.t_2 = t_timber;
  c.n_shear = n_shear;
  c.d_washer = -1;
  return c;
}

// Wood screw d 8 (f_u 400, thread over its 60 mm) through a steel plate of
// 8 mm into C24 60 mm, in the plate's hole of the kind given.
VM_CALC_PARAM screw_through_plate(int hole) {
  VM_CALC_PARAM c = steel_side(2, 8, 8, 60, 1);
  c.l = c.l_ef = 60;
  c.d_head = 16;
  c.insertion_angle = 90;
  c.f_u_k = 400;
  c.plate_hole = hole;
  return c;
}

// Special nail d 4.2 (f_u 600) in two shear planes between glued laminated
// members of the grades (EN 14080: 6 GL32h, 9 GL24c), 39.9 and 41.9 mm.
VM_CALC_PARAM glulam_special_nail(int grade_1, int grade_2) {
  VM_CALC_PARAM c = driver_record(16, 4.2, 125, 1);
  c.f_u_k = 600;
  c.n_shear = 2;
  c.kind_1 = c.kind_2 = MAT_GLULAM_EN;
  c.grade_1 = grade_1;
  c.grade_2 = grade_2;
  c.t_1 = 39.9;
  c.t_2 = 41.9;
  c.d_head = 10;
  c.l_ef = 80;
  c.insertion_angle = 90;
  return c;
}

}  // namespace

TEST(Section8Cases, ThroughTheDesign) {
  AnnexGuard annex(1);
  const Row rows[] = {
      // Rope share only in the modes that carry it, the smallest complete
      // value governing (8.2.2(2), eq. (8.6)): wood screw d 8 (f_u 500), C40
      // 10.2 mm at 31°, D35 at 47°, penetration 69.8 mm; F_ax,Rk = head
      // pull-through 60e-6 · 400² · 8² = 614.4 N, share 153.6 N.
      // a = 26.8309 · 10.2 · 8 = 2189.400 below d = 2180.281 + 153.6.
      {"wood screw, rope share",
       [](VM_CALC_PARAM& c) {
         c = driver_record(2, 8, 80, 1);
         c.d1 = 5.6;
         c.d_head = 8;
         c.l_ef = 50;
         c.insertion_angle = 90;
         c.f_u_k = 500;
         c.grade_1 = 9;
         c.t_1 = 10.2;
         c.alpha_1 = 31;
         c.kind_2 = MAT_HARDWOOD;
         c.grade_2 = 3;
         c.t_2 = 104;
         c.alpha_2 = 47;
         c.rope_effect = 1;
       },
       1, 2189.400, 0.0},
      // Each member's own density (8.3.1.1): special nail d 4.2, f_u 600,
      // GL32h (440) 39.9 mm beside GL24c (365) 41.9 mm, two shear planes:
      // f_h,1 = 0.082 · 440 · 4.2^-0.3 = 23.4580, f_h,2 = 19.4595; k = 1.15
      // sqrt(2b/(1+b)) sqrt(2 M_y f_h,1 d) = 1332.316 (with f_h,2 of 440:
      // 1399.084, +5.0 %). Members the other way round: the pair rule's
      // lower 365 for member 2 stays: k = 1274.277.
      {"special nail, own density", [](VM_CALC_PARAM& c) { c = glulam_special_nail(6, 9); }, 10, 1332.316, 0.0},
      {"special nail, lower density of the pair", [](VM_CALC_PARAM& c) { c = glulam_special_nail(9, 6); }, 10, 1274.277,
       0.0},
      // Plate class by the hole (8.2.3(1)): M8 bolt 8.8 in a hole of 9 mm,
      // plate 11.5 mm, D40 63.8 mm at 26°: thin, b = 1.15 sqrt(2 M_y f_h d) =
      // 6792.565 (f_h of the hole 9 mm 40.76681); as a thick plate 9606.137.
      {"ordinary M8 bolt, plate thin by its hole",
       [](VM_CALC_PARAM& c) {
         c = steel_side(30, 8, 11.5, 63.8, 1);
         c.f_u_k = 800;
         c.kind_2 = MAT_HARDWOOD;
         c.grade_2 = 4;
         c.alpha_2 = 26;
       },
       12, 6792.565, 0.0},
      // Interpolation of the two complete capacities (8.2.3(1)): fitted bolt
      // d 10, f_u 400, outer plates 8.1 mm, GL28h 52.6 mm at 8°; F_ax,Rk =
      // 3 · 2.5 · pi/4 (min(12 · 8.1, 4 · 10)² - 11²) = 8712.03 (the steel
      // 0.9 · 400 · 58 above it), share 2178.01: thin 7831.469, thick
      // 8169.873, x 0.62: 8041.280, of it the share 0.38 · 1566.294.
      {"bolt between thin and thick plates, rope share",
       [](VM_CALC_PARAM& c) {
         c = steel_side(30, 10, 8.1, 52.6, 2);
         c.f_u_k = 400;
         c.fitted_bolt = 1;
         c.kind_2 = MAT_GLULAM_EN;
         c.grade_2 = 4;
         c.alpha_2 = 8;
         c.rope_effect = 1;
       },
       23, 8041.280, 595.192},
      // Wood screw through a steel plate, thread in the shear plane: d 8,
      // f_u 400, plate 8 mm drilled to d, C24 60 mm (penetration 52 mm): the
      // thread's moment 0.15 f_u d^2.6 in every mode: e = 2.3 sqrt(M_y f_h d)
      // = 3865.452.
      {"wood screw through a plate drilled to d", [](VM_CALC_PARAM& c) { c = screw_through_plate(PLATE_HOLE_TIGHT); },
       15, 3865.452, 0.0},
      // The same plate in a hole of d + 1 (1 mm >= 0.1 d): thin (8.9), b =
      // 1.15 sqrt(2 M_y f_h d) = 3865.452 / sqrt 2 = 2733.287 below a = 0.4 ·
      // 26.404 · 52 · 8 = 4393.626.
      {"wood screw through a plate in a hole of d + 1",
       [](VM_CALC_PARAM& c) { c = screw_through_plate(PLATE_HOLE_D_PLUS_1); }, 12, 2733.287, 0.0},
      // The dowel's own steel: d 12 "S275 (1052)" (f_u 430; the record's
      // f_u_k 600), two S235 plates of 8 mm, GL28h 160 mm at 0°: 10198.730
      // (with 600: 12047.238).
      {"dowel beside two outer plates",
       [](VM_CALC_PARAM& c) {
         c = steel_side(29, 12, 8, 160, 2);
         c.f_u_k = 600;
         c.bolt_grade = 30;
         c.kind_2 = MAT_GLULAM_EN;
         c.grade_2 = 4;
       },
       24, 10198.730, 0.0},
      // Rope share of a round nail at most 15 % of the Johansen part
      // (8.2.2(2)): nail d 3.1, GL32h on both sides, head side 10 mm,
      // penetration 60 mm: f_h = 0.082 · 440 · 3.1^-0.3 = 25.6956, M_y = 0.3 ·
      // 600 · 3.1^2.6 = 3410.460; F_ax,Rk = 20e-6 · 440² · 3.1 · 60 = 720.192
      // (head 70e-6 · 440² · 7.75² = 813.97); annex share 0.15 F_ax,Rk =
      // 108.029, but mode d's Johansen part is 563.971: 15 % = 84.596, d =
      // 648.566 (a 796.562, f 847.675 + 108.029).
      {"round nail, rope share of 15 %",
       [](VM_CALC_PARAM& c) {
         c = driver_record(FT_NAIL, 3.1, 70, 1);
         c.f_u_k = 600;
         c.kind_1 = c.kind_2 = MAT_GLULAM_EN;
         c.grade_1 = c.grade_2 = 6;
         c.t_1 = 10;
         c.t_2 = 80;
         c.d_head = 7.75;
         c.insertion_angle = 90;
         c.rope_effect = 1;
       },
       4, 648.566, 84.596},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    VM_CALC_PARAM c{};
    row.set(c);
    Erg_Verbindungsmittel r{};
    ASSERT_EQ(Design_Fastener(c, &r), 0);
    EXPECT_EQ(r.mode_k, row.mode);
    EXPECT_NEAR(r.F_v_Rk, row.F_v_Rk, 0.05);
    EXPECT_NEAR(r.dF_rope, row.dF_rope, 0.05);
    EXPECT_NEAR(r.F_v_Rd, 0.8 * row.F_v_Rk / 1.3, 0.05);
  }
}
