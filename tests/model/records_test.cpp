// The input record's defaults, the data object's initial state and the
// initial values of the records of the checks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "bramid_2_data.h"

namespace {

TEST(InputDefaults, MaskOfTheSingleFastenerModesIsABolt) {
  BRAMID_2_INPUT in;
  std::memset(&in, 0x5A, sizeof in);  // whatever was there before
  EXPECT_EQ(set_input_defaults(&in), &in);
  EXPECT_EQ(in.schnittig, 1);
  EXPECT_EQ(in.guete_sh, 5);
  EXPECT_EQ(in.guete_mh, 5);
  EXPECT_EQ(in.holzart_sh, 0);
  EXPECT_EQ(in.nkl_sh, 1);
  EXPECT_EQ(in.nkl_mh, 1);
  EXPECT_EQ(in.kled, 2);
  EXPECT_EQ(in.t_sh, 30.0);
  EXPECT_EQ(in.t_mh, 60.0);
  EXPECT_EQ(in.faktor_genau, 1.1);
  EXPECT_EQ(in.gamma_m_sh, 1.3);
  EXPECT_EQ(in.gamma_m_mh, 1.3);
  EXPECT_EQ(in.k_mod_sh, 0.8);
  EXPECT_EQ(in.k_mod_mh, 0.9);
  EXPECT_EQ(in.verfahren, 1);
  EXPECT_EQ(in.l1_sh, 500.0);
  EXPECT_EQ(in.l2_mh, 500.0);
  EXPECT_EQ(in.vm_index_alt, 12);
  EXPECT_EQ(in.zusatz_wert, 20.0);
  EXPECT_EQ(in.reserve_i1, 1);
  // As every reading sets them.
  EXPECT_EQ(in.zusatz_schalter, 1);
  EXPECT_EQ(in.tabs_anzahl, 1.0);
  EXPECT_EQ(in.tabz_anzahl, 1.0);
  EXPECT_EQ(in.druck_optionen, 4);
  EXPECT_EQ(in.graf_breite, 15.0);
  EXPECT_EQ(in.graf_hoehe, 10.0);
  const double tabelle[5] = {2.0, 10.0, 2.0, 10.0, 2.0};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(in.tabelle_alt[i], tabelle[i]);
  EXPECT_EQ(in.norm_ec5, 1);
  EXPECT_EQ(in.berechnungsmodus, 0);
  EXPECT_EQ(in.n_r2_max, 0);
  EXPECT_EQ(in.anzahl_vm, 0.0);

  EXPECT_EQ(in.vm_maske.vm_typ, 30);
  // A bolt of the list's first row, M6, which the window shows for
  // vm_index 0 (7 mm, which no row of the list holds, the reader refused).
  EXPECT_EQ(in.vm_maske.vm_index, 0);
  EXPECT_EQ(in.vm_maske.d, 6.0);
  EXPECT_EQ(in.vm_maske.l, 50.0);
  EXPECT_EQ(in.vm_maske.lef, 10.0);
  EXPECT_EQ(in.vm_maske.dk, 30.0);
  EXPECT_EQ(in.vm_maske.einschraubwinkel, 90.0);
  EXPECT_EQ(in.vm_maske.benutzer_1.name[0], '\0');
  // Its grade and washer as the window shows and designs a bolt: FK 4.6 (the
  // grade 0, S235JR, is none of the bolts' list), the washer of the table
  // for M6 (d_u = 22 mm), automatic (60 mm without a washer in use, with
  // which the list of the file designed none).
  EXPECT_EQ(in.vm_maske.stahl_guete, 23);
  EXPECT_EQ(in.vm_maske.unterleg_calc, 1);
  EXPECT_EQ(in.vm_maske.du_auto_calc, 1);
  EXPECT_EQ(in.vm_maske.du, 22.0);
  // Members, grid and circles at the least values the window's fields take
  // (0 it showed as those): widths 36 mm, 2 x a4 = 2 x 3 d for M6; one row
  // and column, one fastener on each circle of 10 mm, spacings 1 mm.
  EXPECT_EQ(in.b_sh, 36.0);
  EXPECT_EQ(in.b_mh, 36.0);
  EXPECT_EQ(in.zeilen, 1);
  EXPECT_EQ(in.spalten, 1);
  EXPECT_EQ(in.n_r1, 1);
  EXPECT_EQ(in.n_r2, 1);
  EXPECT_EQ(in.r1, 10.0);
  EXPECT_EQ(in.r2, 10.0);
  EXPECT_EQ(in.vm_dx, 1.0);
  EXPECT_EQ(in.vm_dy, 1.0);

  // The three masks of the connection mode are all zero (type 0, nails).
  VM_DATA_MASKE zero;
  std::memset(&zero, 0, sizeof zero);
  EXPECT_EQ(std::memcmp(&in.vm_raster, &zero, sizeof zero), 0);
  EXPECT_EQ(std::memcmp(&in.vm_kreis1, &zero, sizeof zero), 0);
  EXPECT_EQ(std::memcmp(&in.vm_kreis2, &zero, sizeof zero), 0);
  EXPECT_EQ(set_input_defaults(nullptr), nullptr);
}

TEST(DataObject, InitialState) {
  BRAMID_2_DATA d;
  EXPECT_EQ(d.results_current, 0);
  EXPECT_TRUE(d.lasten.isEmpty());
  EXPECT_EQ(d.cal_auto, 0);
  EXPECT_EQ(d.nk_sni, 3);
  EXPECT_EQ(d.option, 1);
  EXPECT_EQ(d.nw_vm_ausfuhrlich, 1);
  EXPECT_EQ(d.input.berechnungsmodus, 0);
  // Before read_data the input record is zero.
  EXPECT_EQ(d.input.t_sh, 0.0);
  EXPECT_EQ(d.input.vm_maske.vm_typ, 0);
  // No governing fastener and no governing load combination yet.
  EXPECT_EQ(d.vm_massgebend.vm, -1);
  EXPECT_EQ(d.vm_massgebend.lastfall, -1);
  EXPECT_EQ(d.vm_massgebend.ausnutzung, 0.0);
  EXPECT_EQ(d.lochleibung_massgebend.vm, -1);
  EXPECT_EQ(d.lochleibung_massgebend.lastfall, -1);
  EXPECT_EQ(d.vm_gruppe.I_p, -1.0);
  EXPECT_EQ(d.vm_gruppe.faktor, 1.0);
  EXPECT_TRUE(d.vm_gruppe.matrix.isIdentity());
  for (const MEMBER_RESULT& r : d.member_results) {
    EXPECT_EQ(r.ausnutzung, 0.0);
    EXPECT_EQ(r.k_h, 1.0);
  }
}

TEST(CheckRecords, InitialValues) {
  VM_POSITION p;
  EXPECT_EQ(p.maske, nullptr);
  EXPECT_EQ(p.a_reihe_1, 9999.0);
  EXPECT_EQ(p.r_schwerpunkt, -1.0);
  EXPECT_EQ(p.gewicht, -1.0);
  EXPECT_EQ(p.winkel_schwerpunkt, -1.0);
  EXPECT_EQ(p.seite, 1);
  EXPECT_EQ(p.n_reihe_1, 1);
  EXPECT_EQ(p.n_ef_1, 1.0);

  VM_KRAFT k;
  EXPECT_EQ(k.reserve_3, -1.0);
  EXPECT_EQ(k.F, 0.0);

  VM_ERGEBNIS e;
  EXPECT_EQ(e.code, 0);
  EXPECT_EQ(e.n_ef_1, 1.0);
  EXPECT_EQ(e.faktor, 1.0);
  EXPECT_EQ(e.ausnutzung(), 0.0);

  VM_LASTFALL_ERGEBNIS le;
  EXPECT_EQ(le.max_ausnutzung, 0.0);
  EXPECT_EQ(le.k_mod, 0.8);
  EXPECT_EQ(le.massgebend, -1);

  LOCHLEIBUNG_LASTFALL ll;
  EXPECT_EQ(ll.massgebend, -1);
  LOCHLEIBUNG_ZEILE lz;
  EXPECT_EQ(lz.rand, -1);

  MEMBER_CASE_RESULT mc;
  EXPECT_EQ(mc.k_mod, 0.8);
  EXPECT_EQ(mc.gamma_m, 1.3);
  EXPECT_EQ(mc.faktor, 1.0);
  EXPECT_EQ(mc.ausnutzung, 0.0);
}

TEST(CheckRecords, LoadCombinationOnTheGroup) {
  // Eccentricity moment s = e_y·F_c + e_x·F_a = 2·30 + 3·10 = 90; M' = M - s.
  VM_LASTFALL lf(4, 100.0, 1.0, 2.0, 3.0, 2.0, 3.0, 0.5, 10.0, 1000.0, 30.0, 0.9);
  EXPECT_EQ(lf.n, 4);
  EXPECT_EQ(lf.F_a, 10.0);
  EXPECT_EQ(lf.M, 1000.0);
  EXPECT_EQ(lf.F_c, 30.0);
  EXPECT_EQ(lf.k_mod, 0.9);
  EXPECT_EQ(lf.M_exzentrisch, 90.0);
  EXPECT_EQ(lf.M_strich, 910.0);

  // Fastener at (30, 40) about the centroid (0, 0), I_p = 5000, M = 1000
  // (counter-clockwise), n = 4, Fx = 400, Fy = 0: k = 0.2, share 0.2·50 = 10
  // perpendicular to r: (-40, 30)·0.2 = (-8, 6); totals 100 - 8 and 0 + 6.
  // Its moment about the centroid: 30·6 - 40·(-8) = 500 = k·r².
  VM_POSITION p;
  p.pos[0] = 30.0;
  p.pos[1] = 40.0;
  VM_KRAFT f;
  EXPECT_EQ(f.cal(400.0, 1000.0, 0.0, p, 4, 0.0, 0.0, 5000.0), 1);
  EXPECT_DOUBLE_EQ(f.F_M, 10.0);
  EXPECT_DOUBLE_EQ(f.F_A, 92.0);
  EXPECT_DOUBLE_EQ(f.F_C, 6.0);
  EXPECT_DOUBLE_EQ(f.F, std::sqrt(92.0 * 92.0 + 36.0));
  EXPECT_DOUBLE_EQ(f.winkel, std::atan2(6.0, 92.0));
  // With A along a grain at 90°: A = +y, C = -x; dA = 40, dC = -30:
  // share along A = 30·0.2 = 6, along C = 40·0.2 = 8.
  EXPECT_EQ(f.cal(0.0, 1000.0, 0.0, p, 4, 0.0, 0.0, 5000.0, 90.0), 1);
  EXPECT_NEAR(f.F_A, 6.0, 1e-12);
  EXPECT_NEAR(f.F_C, 8.0, 1e-12);
}

}  // namespace

// The governing loads are exchanged in place: each marked combination takes
// the other group's load and gives its own in exchange; unmarked ones and
// combinations beyond the marks keep theirs; other loads beyond the
// combinations have no combination and go.
TEST(CheckRecords, GoverningLoadsExchangeOnlyTheMarkedCombinations) {
  VM_GRUPPE g;
  const auto load = [](double F_a, int gruppe) {
    VM_LASTFALL lf;
    lf.F_a = F_a;
    lf.gruppe = gruppe;
    return lf;
  };
  for (int i = 0; i < 4; ++i) g.lastfaelle.append(load(i, 0));
  for (int i = 0; i < 5; ++i) g.andere_lastfaelle.append(load(10 + i, 1));
  Take_Governing_Loads(&g, {0, 1, 0});
  const double chosen[4] = {0, 11, 2, 3}, other[4] = {10, 1, 12, 13};
  ASSERT_EQ(g.lastfaelle.size(), 4);
  ASSERT_EQ(g.andere_lastfaelle.size(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(g.lastfaelle[i].F_a, chosen[i]) << i;
    EXPECT_EQ(g.lastfaelle[i].gruppe, i == 1 ? 1 : 0) << i;
    EXPECT_EQ(g.andere_lastfaelle[i].F_a, other[i]) << i;
  }
  // Fewer other loads than combinations: only those can be exchanged.
  VM_GRUPPE h;
  for (int i = 0; i < 3; ++i) h.lastfaelle.append(load(i, 0));
  h.andere_lastfaelle.append(load(10, 1));
  Take_Governing_Loads(&h, {1, 1, 1});
  ASSERT_EQ(h.lastfaelle.size(), 3);
  ASSERT_EQ(h.andere_lastfaelle.size(), 1);
  EXPECT_EQ(h.lastfaelle[0].F_a, 10);
  EXPECT_EQ(h.lastfaelle[1].F_a, 1);
  EXPECT_EQ(h.andere_lastfaelle[0].F_a, 0);
}
