// A row of toothed-plate connectors with their bolts: the bolts' part of
// the capacity takes the bolts' own effective number (EN 1995-1-1 (8.34),
// 8.5.1.1(4)), the connectors' part theirs (8.10 with eq. (8.71)).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "bramid_2_data.h"
#include "check_fasteners.h"

namespace {

// Three C10 connectors (d_c 50, h_e 12) with M12 bolts (4.6, f_u 400, hole
// 13 mm), 100 mm apart along the grain of C24 side members (40 mm) and a GL24h
// middle member (80 mm), two shear planes, exact method, one medium-term
// load along the row (k_mod 0.8, gamma_M 1.3).
// Bolt per shear plane (eq. (8.7), f_h with d + 1 = 13: C24 0.082 · 0.87 ·
// 350 = 24.969, GL24h 0.082 · 0.87 · 385 = 27.466; M_y 76745.42): g
// 11985.12, h 13183.63, j = 6123.163, k 7982.37 -> 6123.163; R_bolt = 2 ·
// 0.8 · 6123.163/1.3 = 7536.201 N. Connector (eq. (8.72)): 25 · 50^1.5 =
// 8838.835 (k1 = 1: 40 >= 3 h_e, 80 >= 5 h_e; k3 = 350/350), R_c = 2 · 0.8 ·
// 8838.835/1.3 = 10878.566 N.
// Connectors in a row of 3: n_ef = 2 + (1 - 3/20)(3 - 2) = 2.85 (8.71);
// bolts: 3^0.9 (100/(13 · 12))^0.25 = 2.405071 (8.34).
// Row capacity per fastener 2.85 · 10878.566 + 2.405071 · 7536.201 =
// 49129.01 / 3 fasteners (before: 2.85 · 18414.767 = 52482.08, +6.8 %;
// the C10 row: 65.26 kN for 60.52 kN, +7.8 %).
// The row of the comment above, checked; the bolts of the steel grade (a
// grade index) or of the strength f_uk typed with the fastener (grade -1).
std::unique_ptr<BRAMID_2_DATA> toothed_row(int grade, double f_uk) {
  auto d = std::make_unique<BRAMID_2_DATA>();
  d->read_input_file("");
  BRAMID_2_INPUT& in = d->input;
  in.berechnungsmodus = 2;
  in.schnittig = 2;
  in.holzart_sh = MAT_SOFTWOOD;
  in.guete_sh = 5;  // C24
  in.t_sh = 40;
  in.holzart_mh = MAT_GLULAM_EN;
  in.guete_mh = 2;  // GL24h
  in.t_mh = 80;
  in.nkl_sh = in.nkl_mh = 1;
  in.b_sh = in.b_mh = 300;
  in.l1_sh = in.l2_sh = in.l1_mh = in.l2_mh = 800;
  in.alfa_sh = in.alfa_mh = 0;
  in.verfahren = 1;
  in.nw_verbindungsmittel = 1;
  in.nw_staebe = 0;
  VM_DATA_MASKE& m = in.vm_raster;
  m.vm_typ = FT_PLATE_C10;
  m.vm_index = 0;
  m.bolzen_index = 3;  // M12
  m.d = 50;
  m.l = 200;
  m.stahl_guete = grade;
  m.f_uk = f_uk;
  m.schnittig = 2;
  m.vm_seitig = 1;
  for (int k = 0; k < 3; ++k) {
    VM_POSITION p;
    p.maske = &m;
    p.seite = 1;
    p.pos[0] = -100.0 + 100.0 * k;
    p.pos[1] = 0.0;
    d->vm_gruppe.positionen.append(p);
  }
  KNOTEN_SCHNITTGROESSEN load;
  load.kled = 2;
  load.staebe[2].N = -30.0;
  load.staebe[3].N = 30.0;
  d->lasten.append(load);
  d->sum_last = 1;
  EXPECT_EQ(d->check_nachweise_prepared(0), 0);
  EXPECT_EQ(d->cal_nachweise_anschluss(1), 0);
  return d;
}

TEST(ToothedPlateRows, EachPartWithItsOwnEffectiveNumber) {
  auto d = toothed_row(23, 0.0);  // FK 4.6, f_u 400
  ASSERT_EQ(d->vm_ergebnisse.size(), 1);
  const std::vector<VM_ERGEBNIS> results = d->fastener_results(0);
  ASSERT_EQ(results.size(), 3u);
  const VM_ERGEBNIS& e = results[1];
  ASSERT_EQ(e.code, 0);
  EXPECT_NEAR(e.R_bolt, 7536.201, 0.05);
  EXPECT_NEAR(e.R, 7536.201 + 10878.566, 0.05);
  EXPECT_NEAR(e.n_ef_2, 2.85, 1e-9);
  EXPECT_NEAR(e.n_ef_bolt_2, 2.405071, 1e-6);
  const double row = 2.85 * 10878.566 + 2.405071 * 7536.201;
  EXPECT_NEAR(row, 49129.01, 0.05);
  EXPECT_NEAR(Row_Capacity(e.n_ef_2, e.R, e.n_ef_bolt_2, e.R_bolt), row, 0.05);
  // The row's utilisation: three fasteners' share of the force over the
  // row's capacity.
  const VM_KRAFT k = Fastener_Force(d->vm_gruppe.lastfaelle[0], d->vm_gruppe.positionen[1]);
  EXPECT_NEAR(e.ausnutzung_reihe, 3.0 * std::fabs(k.F_A) / row, 1e-6);
}

// The bolt of a connector takes its own steel: with the strength typed in
// (grade -1, f_u,k 400) the bolt's part is that of FK 4.6 above, R_bolt =
// 7536.201 N; it took the fixed 600 N/mm²: M_y = 0.3 · 600 · 12^2.6 =
// 115118.13, j = 1.05 f_h,1 t_1 d/(2 + β) [sqrt(2 β (1 + β) + 4 β (2 + β)
// M_y/(f_h,1 d t_1²)) - β] with f_h,1 24.969, β = 27.466/24.969 = 1.1,
// t_1 40: 6941.152 (eq. (8.7 j); g 11985.12, h 13183.63 and k 9776 above
// it), R_bolt = 2 · 0.8 · 6941.152/1.3 = 8542.956 N (+13.4 %). With f_u,k
// 600 typed in, that value. Tolerance 0.05 N.
TEST(ToothedPlateRows, TheBoltTakesTheSteelTypedIn) {
  struct Case {
    int grade;
    double f_uk, R_bolt;
  } cases[] = {{-1, 400.0, 7536.201}, {-1, 600.0, 8542.956}};
  for (const Case& k : cases) {
    auto d = toothed_row(k.grade, k.f_uk);
    ASSERT_EQ(d->vm_ergebnisse.size(), 1);
    const std::vector<VM_ERGEBNIS> results = d->fastener_results(0);
    ASSERT_EQ(results.size(), 3u);
    const VM_ERGEBNIS& e = results[1];
    ASSERT_EQ(e.code, 0);
    EXPECT_NEAR(e.R_bolt, k.R_bolt, 0.05) << k.f_uk;
  }
}

}  // namespace
