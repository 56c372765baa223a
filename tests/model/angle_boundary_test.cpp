// The angle conversion between the connection check and the design library:
// the check gives the force directions of its load distribution in radians,
// the calculation record holds degrees. A force at 30° to the grain gives the
// same design through the connection check as through a direct call of the
// design driver with a record at 30°.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "bramid_2_data.h"
#include "calc_param.h"
#include "vm_driver.h"

namespace {

// One M12 bolt (not fitted, f_u,k 400) at the node of two parallel C24
// members (t_SH 40, t_MH 80, double shear, exact method), loaded by 3 kN at
// 30° to the grain of both members.
struct BoltAt30Degrees {
  BRAMID_2_DATA& d = bramid_2_data;
  BRAMID_2_INPUT saved = bramid_2_data.input;
  BoltAt30Degrees() {
    set_input_defaults(&d.input);
    BRAMID_2_INPUT& in = d.input;
    in.berechnungsmodus = BERECHNUNG_ANSCHLUSS;
    in.schnittig = 2;
    in.holzart_sh = in.holzart_mh = 0;
    in.guete_sh = in.guete_mh = 5;
    in.nkl_sh = in.nkl_mh = 1;
    in.t_sh = 40;
    in.t_mh = 80;
    in.b_sh = in.b_mh = 200;
    in.l1_sh = in.l2_sh = in.l1_mh = in.l2_mh = 500;
    in.alfa_sh = in.alfa_mh = 0;
    in.verfahren = 1;
    in.anordnung = 0;
    in.zeilen = in.spalten = 1;
    in.vm_dx = in.vm_dy = 60;
    in.nw_verbindungsmittel = 1;
    in.nw_staebe = 0;
    VM_DATA_MASKE& k = in.vm_raster;
    k.vm_typ = 30;
    k.d = 12;
    k.l = 170;
    k.stahl_guete = -1;
    k.f_uk = 400;
    k.passbolzen = 0;
    k.unterleg_calc = 0;
    k.schnittig = 2;
    k.vm_seitig = 1;
    KNOTEN_SCHNITTGROESSEN last;
    last.kled = 2;
    const double a = 30.0 * std::numbers::pi / 180.0;
    last.staebe[3].N = 3.0 * std::cos(a);
    last.staebe[3].V = 3.0 * std::sin(a);
    d.lasten = {last};
    d.sum_last = 1;
    d.results_current = 0;
  }
  ~BoltAt30Degrees() {
    d.input = saved;
    d.lasten.clear();
    d.vm_gruppe.positionen.clear();
    d.vm_gruppe.lastfaelle.clear();
    d.results_current = 0;
  }
};

}  // namespace

// Hole of 13 mm: f_h,0,k = 0.082 (1 - 0.13) 350 = 24.969 N/mm², k90 =
// 1.35 + 0.015 · 13 = 1.545, at 30° f_h,30,k = 24.969 / (1.545 · 0.25 + 0.75)
// = 21.97492 N/mm² (EN 1995-1-1 eq. 8.31 to 8.33); M_y,Rk = 0.3 · 400 ·
// 12^2.6 = 76745.42 Nmm (8.30); beta = 1, mode (j) of eq. (8.7) governs:
// 1.05 f_h t1 d / 3 [sqrt(4 + 12 M_y / (f_h d t1²)) - 1] = 5487.895 N per
// shear plane. The check takes both planes: R_k = 10975.79 N, R = 0.8 R_k /
// 1.3 = 6754.33 N (0.5 %). The check and the direct design of a record at
// 30° agree to 1e-9 relative (the check's 30° come from the force's
// components).
TEST(AngleBoundary, ForceAt30DegreesCheckAndDirectDesignAgree) {
  BoltAt30Degrees j;
  BRAMID_2_DATA& d = j.d;
  ASSERT_EQ(d.check_nachweise(0), 0);
  ASSERT_EQ(d.vm_gruppe.positionen.size(), 1);
  ASSERT_EQ(d.cal_nachweise(nullptr, nullptr, 1), 0);
  ASSERT_EQ(d.vm_ergebnisse.size(), 1);
  const VM_ERGEBNIS& e = d.vm_ergebnisse[0].ergebnisse[0];
  ASSERT_EQ(e.code, 0);

  // The record the check designed with holds the force's 30° in degrees.
  VM_CALC_PARAM checked;
  Erg_Verbindungsmittel checked_result;
  ASSERT_EQ(d.fastener_design(0, 0, &checked_result, &checked), 0);
  EXPECT_NEAR(checked.alpha_1, 30.0, 1e-9);
  EXPECT_NEAR(checked.alpha_2, 30.0, 1e-9);

  // A direct design of the same fastener with a record at 30°.
  VM_CALC_PARAM direct;
  ASSERT_EQ(fill_calc_param_inline(&direct, &d, &d.input.vm_raster, 0, 2), 1);
  direct.alpha_1 = direct.alpha_2 = 30.0;
  direct.k_mod_given = d.vm_ergebnisse[0].k_mod;
  direct.compute_k_mod = 0;
  Erg_Verbindungsmittel r{};
  ASSERT_EQ(Design_Fastener(direct, &r), 0);

  EXPECT_NEAR(e.R_k, 2.0 * r.F_Rk, r.F_Rk * 1e-9);
  EXPECT_NEAR(e.R, 2.0 * r.F_Rd, r.F_Rd * 1e-9);
  EXPECT_NEAR(r.F_v_Rk, 5487.895, 5487.895 * 0.005);
  EXPECT_NEAR(e.R_k, 10975.79, 10975.79 * 0.005);
  EXPECT_NEAR(e.R, 6754.33, 6754.33 * 0.005);
}
