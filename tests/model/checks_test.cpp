// The connection checks: load distribution onto a fastener group, the
// fastener check's governing rules, the bearing of bolts in a steel plate,
// the net section of a member and its utilisation, the result list of the
// connection check. Expected values are computed by hand as each test says.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "bolted_joint.h"
#include "bramid_2_data.h"
#include "catalogue.h"
#include "check_bearing.h"
#include "check_fasteners.h"
#include "check_members.h"
#include "check_shared.h"
#include "holzgueten.h"
#include "nad_ec3.h"
#include "nad_record.h"
#include "platform.h"
#include "stguete.h"
#include "strength.h"
#include "vm_annex.h"
#include "vm_factors.h"
#include "vm_messages.h"
#include "vm_nef.h"

namespace {

VM_POSITION at(double x, double y, VM_DATA_MASKE* k = nullptr) {
  VM_POSITION p;
  p.pos[0] = x;
  p.pos[1] = y;
  p.maske = k;
  return p;
}

// Net moment Σ(ΔA·F_C - ΔC·F_A) and net forces of a distributed combination
// for phi = 0 (A along x, C along y).
void resultants(const VM_GRUPPE& g, const VM_LASTFALL& lf, double* FA, double* FC, double* M) {
  *FA = *FC = *M = 0.0;
  for (int i = 0; i < g.positionen.size(); ++i) {
    const double dx = g.positionen[i].pos[0] - g.x_s, dy = g.positionen[i].pos[1] - g.y_s;
    const VM_KRAFT k = Fastener_Force(lf, g.positionen[i]);
    *FA += k.F_A;
    *FC += k.F_C;
    *M += dx * k.F_C - dy * k.F_A;
  }
}

// Four fasteners on the corners of a square of half side a = 50 mm under a
// pure moment M = 1e6 Nmm: r = a·√2, I_p = 4·r² = 8·a², each force
// r·M/I_p = M/(4·a·√2) = 3535.534 N, perpendicular to its radius.
TEST(LoadDistribution, SquareUnderPureMoment) {
  VM_GRUPPE g;
  for (auto [x, y] : {std::pair{50.0, 50.0}, {-50.0, 50.0}, {-50.0, -50.0}, {50.0, -50.0}})
    g.positionen.append(at(x, y));
  cal_vm_schwerpunkt(&g, 0.0);
  EXPECT_NEAR(g.I_p, 8 * 50.0 * 50.0, 1e-9);
  cal_vm_kraefte(&g, 0.0, 1e6, 0.0, 0.8);
  ASSERT_EQ(g.lastfaelle.size(), 1);
  const VM_LASTFALL& lf = g.lastfaelle[0];
  const double expected = 1e6 / (4 * 50.0 * std::sqrt(2.0));
  for (int i = 0; i < 4; ++i) {
    const VM_KRAFT k = Fastener_Force(lf, g.positionen[i]);
    EXPECT_NEAR(k.F, expected, 1e-6) << i;
    EXPECT_NEAR(k.F_M, expected, 1e-6) << i;
    // perpendicular to the radius: force · radius = 0
    EXPECT_NEAR(k.F_A * g.positionen[i].pos[0] + k.F_C * g.positionen[i].pos[1], 0.0, 1e-6) << i;
  }
  EXPECT_DOUBLE_EQ(lf.k_mod, 0.8);
  double FA, FC, M;
  resultants(g, lf, &FA, &FC, &M);
  EXPECT_NEAR(FA, 0.0, 1e-6);
  EXPECT_NEAR(FC, 0.0, 1e-6);
  EXPECT_NEAR(M, 1e6, 1e-3);
}

// L-shaped group (0,0), (90,0), (0,90): centroid (30, 30); offsets (-30,-30),
// (60,-30), (-30,60); I_p = 1800 + 4500 + 4500 = 10800 mm². M = 1.08e6 Nmm
// counter-clockwise gives k = M/I_p = 100 N/mm and, with the moment share
// k·(-Δy, Δx) turning with M: (3000, -3000), (3000, 6000), (-6000, -3000) N.
// Check: they sum to no force, and Σ(Δx·F_y - Δy·F_x) = 180000 + 450000 +
// 450000 = 1.08e6 = M. (The shares k·(Δy, Δx) would give Σ = k·Σ(Δx² - Δy²)
// = 0: no moment at all.) With F_a = 300 N at the node (the origin), each
// F_A grows by F_a/3 = 100 N, and F_a's lever about the centroid adds to the
// moment: node - centroid = (-30, -30), (-30)·0 - (-30)·300 = 9000 Nmm, so
// M' = 1.089e6 Nmm (e_x = -30 mm, M_exzentrisch = 300·(-30) = -9000 Nmm)
// and k = 1.089e6 / 10800 = 100.8333 N/mm: F_A,1 = 100 + 30·k = 3125 N,
// F_C,2 = 60·k = 6050 N, F_3 = (100 - 60·k, -30·k) = (-5950, -3025) N.
TEST(LoadDistribution, LShapedGroupCarriesTheMoment) {
  VM_GRUPPE g;
  g.positionen = {at(0, 0), at(90, 0), at(0, 90)};
  cal_vm_schwerpunkt(&g, 0.0);
  EXPECT_NEAR(g.x_s, 30.0, 1e-12);
  EXPECT_NEAR(g.y_s, 30.0, 1e-12);
  EXPECT_NEAR(g.I_p, 10800.0, 1e-9);

  cal_vm_kraefte(&g, 0.0, 1.08e6, 0.0, 0.9);
  const double FA[3] = {3000, 3000, -6000}, FC[3] = {-3000, 6000, -3000};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(Fastener_Force(g.lastfaelle[0], g.positionen[i]).F_A, FA[i], 1e-6) << i;
    EXPECT_NEAR(Fastener_Force(g.lastfaelle[0], g.positionen[i]).F_C, FC[i], 1e-6) << i;
  }
  double sA, sC, M;
  resultants(g, g.lastfaelle[0], &sA, &sC, &M);
  EXPECT_NEAR(M, 1.08e6, 1e-3);

  cal_vm_kraefte(&g, 300.0, 1.08e6, 0.0, 0.9);
  EXPECT_NEAR(g.lastfaelle[1].M_exzentrisch, -9000.0, 1e-9);
  EXPECT_NEAR(g.lastfaelle[1].M_strich, 1.089e6, 1e-6);
  EXPECT_NEAR(Fastener_Force(g.lastfaelle[1], g.positionen[0]).F_A, 3125.0, 1e-6);
  EXPECT_NEAR(Fastener_Force(g.lastfaelle[1], g.positionen[1]).F_C, 6050.0, 1e-6);
  EXPECT_NEAR(Fastener_Force(g.lastfaelle[1], g.positionen[2]).F, std::hypot(-5950.0, -3025.0), 1e-6);

  // The same group with the middle member's grain (direction A) along y
  // (phi = 90): A = y, C = -x, so (F_A, F_C) = (F_y, -F_x).
  VM_GRUPPE h = g;
  h.lastfaelle.clear();
  cal_vm_kraefte(&h, 0.0, 1.08e6, 0.0, 0.9, 90.0);
  const double FA90[3] = {-3000, 6000, -3000}, FC90[3] = {-3000, -3000, 6000};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(Fastener_Force(h.lastfaelle[0], h.positionen[i]).F_A, FA90[i], 1e-6) << i;
    EXPECT_NEAR(Fastener_Force(h.lastfaelle[0], h.positionen[i]).F_C, FC90[i], 1e-6) << i;
  }
}

TEST(LoadDistribution, OneFastenerTakesTheWholeForce) {
  VM_GRUPPE g;
  g.positionen = {at(10, 20)};
  cal_vm_schwerpunkt(&g, 0.0);
  cal_vm_kraefte(&g, 3000.0, 5e6, -4000.0, 0.8);
  const VM_KRAFT& k = Fastener_Force(g.lastfaelle[0], g.positionen[0]);
  EXPECT_DOUBLE_EQ(k.F_A, 3000.0);
  EXPECT_DOUBLE_EQ(k.F_C, -4000.0);
  EXPECT_DOUBLE_EQ(k.F, 5000.0);
  EXPECT_DOUBLE_EQ(k.F_M_x, 0.0);
  EXPECT_DOUBLE_EQ(k.winkel, std::atan2(-4000.0, 3000.0));
}

TEST(FastenerCheck, AngleToTheSideMemberFoldsIntoZeroToPi) {
  const double pi = 3.141592653589793;
  EXPECT_DOUBLE_EQ(Normalised_Alpha_1(pi, 0.0), pi);
  EXPECT_NEAR(Normalised_Alpha_1(-0.1, 0.0), pi - 0.1, 1e-15);
  EXPECT_NEAR(Normalised_Alpha_1(3.0, 0.5), 3.5 - pi, 1e-15);
}

// A data object with n fasteners in a row along x (driven from both sides)
// and the given number of equal load combinations, distributed.
struct CheckFixture {
  std::unique_ptr<BRAMID_2_DATA> data = std::make_unique<BRAMID_2_DATA>();
  VM_DATA_MASKE mask{};
  CheckFixture(int n, int combinations, double F_a) {
    set_input_defaults(&data->input);
    mask.vm_typ = 30;
    mask.d = 12;
    mask.vm_seitig = 1;
    for (int j = 0; j < n; ++j) data->vm_gruppe.positionen.append(at(j * 200.0, 0.0, &mask));
    for (int i = 0; i < combinations; ++i) {
      KNOTEN_SCHNITTGROESSEN k;
      k.staebe[3].N = F_a / 1000.0;  // kN
      data->lasten.append(k);
    }
    data->sum_last = 1;
    EXPECT_EQ(data->check_nachweise_prepared(0), 0);
  }
};

struct DesignScript {
  double F_Rd = 10000.0;
  int failing_position = -1;  // this position's design fails with code 7
  int type = 30;              // fastener type of the records
};

double script_tolerance(void*, const VM_POSITION&) { return 12.0; }
VM_LOAD_DESIGN script_design(void* context, const VM_POSITION& p, double, double, double,
                             const VM_CALC_PARAM** record) {
  const auto* s = static_cast<const DesignScript*>(context);
  static VM_CALC_PARAM param;
  param = VM_CALC_PARAM{};
  param.type = s->type;
  param.d = 12;
  param.n_shear = 2;
  *record = &param;
  VM_LOAD_DESIGN d;
  if (s->failing_position >= 0 && p.pos[0] == s->failing_position * 200.0) {
    d.code = 7;
    d.F_Rd = 12345.0;  // whatever a failed design leaves behind is not read
    return d;
  }
  // a connector: the bolt's part beside the total of both parts
  d.F_v_Rd = 0.6 * s->F_Rd;
  d.F_Rd = s->F_Rd;
  d.F_Rk = 1.3 * s->F_Rd;
  return d;
}

// The fasteners' results of combination i of the check run with the design.
std::vector<VM_ERGEBNIS> results_of(BRAMID_2_DATA* data, const VM_CHECK_DESIGN& design, int i) {
  std::vector<VM_ERGEBNIS> results;
  Fastener_Combination_Results(data, design, i, &results);
  return results;
}

// Two bolts 200 mm apart (one row of one along x... each its own row: the
// rows across x hold one bolt each), 6 kN along the middle member shared
// equally: F = 3000 N each; R = F_Rd·1 = 10000 N (single shear): u = 0.3.
// Equal utilisations: the later fastener and the later combination govern.
TEST(FastenerCheck, TiesGoToTheLaterFastenerAndCombination) {
  CheckFixture f(2, 2, 6000.0);
  f.data->input.schnittig = 1;
  DesignScript s;
  VM_CHECK_DESIGN d{&s, script_tolerance, script_design};
  EXPECT_EQ(Fastener_Check_Run(f.data.get(), d), 0);
  ASSERT_EQ(f.data->vm_ergebnisse.size(), 2);
  // n_ef of a row of two bolts along x (a = 200 mm = 16.7 d, force along the
  // grain): min(2, 2^0.9·(200/(13·12))^0.25) = 1.8661·1.0641 = 1.9857; the
  // row utilisation 2·3000/(1.9857·10000) = 0.30216 governs over 0.3.
  const double n_ef = std::min(2.0, std::pow(2.0, 0.9) * std::pow(200.0 / (13 * 12.0), 0.25));
  const double u = 2 * 3000.0 / (n_ef * 10000.0);
  for (int i = 0; i < 2; ++i) {
    const VM_LASTFALL_ERGEBNIS& lf = f.data->vm_ergebnisse[i];
    const std::vector<VM_ERGEBNIS> results = results_of(f.data.get(), d, i);
    ASSERT_EQ(results.size(), 2u);
    // the capacity is the total of fastener and connector parts
    EXPECT_DOUBLE_EQ(results[0].R, 10000.0);
    EXPECT_DOUBLE_EQ(results[0].R_k, 13000.0);
    EXPECT_NEAR(results[0].ausnutzung_F, 0.3, 1e-12);
    EXPECT_NEAR(results[0].ausnutzung(), u, 1e-4);
    EXPECT_EQ(lf.massgebend, 1);
  }
  EXPECT_EQ(f.data->vm_massgebend.vm, 1);
  EXPECT_EQ(f.data->vm_massgebend.lastfall, 1);
  EXPECT_NEAR(f.data->vm_massgebend.ausnutzung, u, 1e-4);
}

// A failed design counts with no capacity: the fastener is not verifiable
// (99.9) even after a larger value, and its code stays for the print list.
TEST(FastenerCheck, FailedDesignIsNotVerifiableAndKeepsItsCode) {
  CheckFixture f(2, 1, 6000.0);
  DesignScript s;
  s.F_Rd = 100.0;  // utilisation 30 for the first fastener
  s.failing_position = 1;
  VM_CHECK_DESIGN d{&s, script_tolerance, script_design};
  Fastener_Check_Run(f.data.get(), d);
  const std::vector<VM_ERGEBNIS> results = results_of(f.data.get(), d, 0);
  ASSERT_EQ(results.size(), 2u);
  const VM_ERGEBNIS& e = results[1];
  EXPECT_EQ(e.code, 7);
  EXPECT_EQ(e.R, 0.0);
  EXPECT_EQ(e.ausnutzung(), 2.0e100);
  EXPECT_DOUBLE_EQ(f.data->vm_massgebend.ausnutzung, 99.9);
  EXPECT_EQ(f.data->vm_massgebend.vm, 1);
  // the combination's largest stays with the verifiable fastener
  EXPECT_EQ(f.data->vm_ergebnisse[0].massgebend, 0);
}

// The effective number of a row divides the force component along the row
// (EN 1995-1-1, 8.1.2(5)) and is that of eq. (8.34) along the grain,
// whatever the force's angle: U_n,ef = n |F_A| / (n_ef R), n_ef = min{n;
// n^0.9 (a1 / (13 d))^0.25}; the component across the grain takes n_ef = n
// (eq. (8.35)) and is covered by |F| / R. Rows of n bolts (d = 12 mm) a1
// apart along the middle member's grain, one shear plane (R = 10000 N), a
// force N along and V across the grain; random n, a1, N and V, the
// equation written out here. Fault mended: n_ef was interpolated linearly
// to n over the angle (8.5.1.1(4), the rule for the whole force) and then
// applied to the component along the row: 4 bolts 200 mm apart under 6 kN
// along and 6 kN across the grain had n_ef = (3.7053 + 4) / 2 = 3.8526 and
// U_n,ef = 4 * 1500 / (3.8526 * 10000) = 0.156 for 0.162 (tolerance 1e-12).
TEST(FastenerCheck, TheRowsEffectiveNumberDividesTheComponentAlongTheGrain) {
  std::mt19937 random(8534);
  std::uniform_int_distribution<int> count(2, 9);
  std::uniform_real_distribution<double> spacing(40.0, 240.0), force(-20.0, 20.0);
  DesignScript s;
  VM_CHECK_DESIGN d{&s, script_tolerance, script_design};
  for (int k = 0; k < 60; ++k) {
    const int n = k == 0 ? 4 : count(random);
    const double a1 = k == 0 ? 200.0 : spacing(random);
    const double N = k == 0 ? 6.0 : force(random), V = k == 0 ? 6.0 : force(random);
    SCOPED_TRACE(testing::Message() << "n = " << n << ", a1 = " << a1 << ", N = " << N << ", V = " << V);
    CheckFixture f(1, 1, 0.0);
    f.data->input.schnittig = 1;
    f.data->vm_gruppe.positionen.clear();
    for (int j = 0; j < n; ++j) f.data->vm_gruppe.positionen.append(at(j * a1, 0.0, &f.mask));
    f.data->lasten[0].staebe[3].N = N;
    f.data->lasten[0].staebe[3].V = V;
    ASSERT_EQ(f.data->check_nachweise_prepared(0), 0);
    ASSERT_EQ(Fastener_Check_Run(f.data.get(), d), 0);
    const double n_ef = std::min<double>(n, std::pow(n, 0.9) * std::pow(a1 / (13.0 * 12.0), 0.25));
    const std::vector<VM_ERGEBNIS> results = results_of(f.data.get(), d, 0);
    ASSERT_EQ(results.size(), static_cast<size_t>(n));
    for (int j = 0; j < n; ++j) {
      const VM_ERGEBNIS& e = results[static_cast<size_t>(j)];
      const double F_A = Fastener_Force(f.data->vm_gruppe.lastfaelle[0], f.data->vm_gruppe.positionen[j]).F_A;
      EXPECT_NEAR(std::fabs(F_A), std::fabs(N) * 1000.0 / n, 1e-6);
      EXPECT_NEAR(e.n_ef_2, n_ef, 1e-12);
      EXPECT_NEAR(e.ausnutzung_reihe, n * std::fabs(F_A) / (n_ef * 10000.0), 1e-12);
    }
  }
}

// Ring connectors in one row along the grain, 6 kN shared equally. Up to 20
// connectors EN 1995-1-1 eq. (8.71) gives n_ef; 20 connectors: n_ef =
// 2 + (1 - 20/20)(20 - 2) = 2, F = 300 N each, R = 10000 N: row utilisation
// 20 · 300/(2 · 10000) = 0.3 (exact to 1e-12). 21 connectors: no n_ef, the
// fastener is not verifiable and carries the code that says why.
TEST(FastenerCheck, ARowOfMoreThanTwentyConnectorsIsNotVerifiable) {
  DesignScript s;
  s.type = 25;
  VM_CHECK_DESIGN d{&s, script_tolerance, script_design};
  CheckFixture twenty(20, 1, 6000.0);
  twenty.data->input.schnittig = 1;
  Fastener_Check_Run(twenty.data.get(), d);
  const std::vector<VM_ERGEBNIS> results = results_of(twenty.data.get(), d, 0);
  ASSERT_EQ(results.size(), 20u);
  const VM_ERGEBNIS& e20 = results[0];
  EXPECT_EQ(e20.code, 0);
  EXPECT_DOUBLE_EQ(e20.n_ef_2, 2.0);
  EXPECT_NEAR(e20.ausnutzung_reihe, 0.3, 1e-12);
  EXPECT_NEAR(twenty.data->vm_massgebend.ausnutzung, 0.3, 1e-12);

  CheckFixture longer(21, 1, 6000.0);
  longer.data->input.schnittig = 1;
  Fastener_Check_Run(longer.data.get(), d);
  const std::vector<VM_ERGEBNIS> longer_results = results_of(longer.data.get(), d, 0);
  ASSERT_EQ(longer_results.size(), 21u);
  for (const VM_ERGEBNIS& e : longer_results) {
    EXPECT_EQ(e.code, NEF_UNDEFINED_CODE);
    EXPECT_EQ(e.ausnutzung(), 2.0e100);
  }
  EXPECT_DOUBLE_EQ(longer.data->vm_massgebend.ausnutzung, 99.9);
  EXPECT_STRNE(Calc_Message_Text(NEF_UNDEFINED_CODE), " ");
}

// A design that fails by the direction of the fastener's force: code 7 where
// it turns more than 0.3 rad one way from the middle member's grain, 9 the
// other way; the third fastener has no capacity (code 0) whichever way.
VM_LOAD_DESIGN failing_by_direction(void*, const VM_POSITION& p, double, double winkel, double,
                                    const VM_CALC_PARAM** record) {
  static VM_CALC_PARAM param;
  param = VM_CALC_PARAM{};
  param.type = 30;
  param.d = 12;
  param.n_shear = 2;
  *record = &param;
  VM_LOAD_DESIGN d;
  d.code = winkel > 0.3 ? 7 : winkel < -0.3 ? 9 : 0;
  d.F_Rd = p.pos[0] == 400.0 ? 0.0 : 10000.0;
  d.F_Rk = 1.3 * d.F_Rd;
  return d;
}

// The check keeps each fastener that could not be verified once for each
// code, with the first combination: exactly the first of each fastener and
// code in the results of every combination, in the order of combinations
// and fasteners; and the reasons over all combinations are those of every
// combination gathered (each reason once, its fasteners' numbers joined).
TEST(FastenerCheck, FastenersNotVerifiableAreKeptOnceForEachCode) {
  CheckFixture f(4, 7, 6000.0);
  const double V[7] = {0.0, 3.0, -3.0, 4.0, 0.5, -5.0, 3.0};  // kN across the grain
  for (int i = 0; i < 7; ++i) f.data->lasten[i].staebe[3].V = V[i];
  ASSERT_EQ(f.data->check_nachweise_prepared(0), 0);
  const VM_CHECK_DESIGN d{nullptr, script_tolerance, failing_by_direction};
  ASSERT_EQ(Fastener_Check_Run(f.data.get(), d), 0);
  std::vector<VM_NICHT_NACHWEISBAR> expected;
  QVector<FASTENER_FAILURE> reasons;
  for (int i = 0; i < 7; ++i) {
    const std::vector<VM_ERGEBNIS> results = results_of(f.data.get(), d, i);
    ASSERT_EQ(results.size(), 4u);
    int failing = 0;
    for (int j = 0; j < 4; ++j) {
      const VM_ERGEBNIS& e = results[static_cast<size_t>(j)];
      if (e.code == 0 && e.ausnutzung() < 2.0e100) continue;
      ++failing;
      const bool known = std::any_of(expected.begin(), expected.end(),
                                     [&](const VM_NICHT_NACHWEISBAR& k) { return k.vm == j && k.code == e.code; });
      if (!known) expected.push_back({i, j, e.code});
    }
    EXPECT_EQ(f.data->vm_ergebnisse[i].nicht_nachweisbar, failing) << i;
    for (const FASTENER_FAILURE& r : f.data->fastener_failures(i, results)) {
      auto it =
          std::find_if(reasons.begin(), reasons.end(), [&](const FASTENER_FAILURE& k) { return k.text == r.text; });
      if (it == reasons.end()) {
        reasons.append(r);
        continue;
      }
      for (int number : r.numbers)
        if (!it->numbers.contains(number)) it->numbers.append(number);
      std::sort(it->numbers.begin(), it->numbers.end());
    }
  }
  const QVector<VM_NICHT_NACHWEISBAR>& kept = f.data->vm_nicht_nachweisbar;
  ASSERT_EQ(kept.size(), static_cast<int>(expected.size()));
  for (int k = 0; k < kept.size(); ++k) {
    EXPECT_EQ(kept[k].lastfall, expected[static_cast<size_t>(k)].lastfall) << k;
    EXPECT_EQ(kept[k].vm, expected[static_cast<size_t>(k)].vm) << k;
    EXPECT_EQ(kept[k].code, expected[static_cast<size_t>(k)].code) << k;
  }
  // Three reasons: code 7, code 9 and no capacity.
  const QVector<FASTENER_FAILURE> all = f.data->fastener_failures(-1);
  ASSERT_EQ(all.size(), 3);
  ASSERT_EQ(all.size(), reasons.size());
  for (int k = 0; k < all.size(); ++k) {
    EXPECT_EQ(all[k].text, reasons[k].text) << k;
    EXPECT_EQ(all[k].numbers, reasons[k].numbers) << k;
  }
}

// EN 1993-1-8, Table 3.4, M16 bolt (d0 = 18), S235 plate (f_u = 360), bolt
// f_ub = 400, t = 10, e1 = e2 = 30, p1 = 60, p2 = 48:
// αb,end = min(400/360, 1, 30/54) = 5/9; αb,inner = 60/54 - 1/4 = 0.861111;
// k1,end = min(2.8·30/18 - 1.7 = 2.967 -> 2.5 (above 4.2 before the -1.7),
// 1.4·48/18 - 1.7 = 2.033333) = 2.033333; k1,inner = 2.033333;
// F_b,end = 2.033333·5/9·16·360·10 = 65066.67 N,
// F_b,inner = 2.033333·0.861111·57600 = 100853.33 N.
TEST(Bearing, BoltsInASteelPlate) {
  BEARING_FACTORS f;
  Bearing_Resistances({16, 18, 10, 360, 400, 30, 30, 60, 48, 1}, &f);
  EXPECT_NEAR(f.alpha_end, 5.0 / 9.0, 1e-12);
  EXPECT_NEAR(f.alpha_inner, 60.0 / 54.0 - 0.25, 1e-12);
  EXPECT_NEAR(f.k1_end, 1.4 * 48 / 18 - 1.7, 1e-12);
  EXPECT_NEAR(f.k1_inner, 1.4 * 48 / 18 - 1.7, 1e-12);
  EXPECT_NEAR(f.F_end, 65066.667, 1e-3);
  EXPECT_NEAR(f.F_inner, 100853.333, 1e-3);
  // An aluminium plate has no p2 bound on the end fastener: k1,end = 2.5.
  Bearing_Resistances({16, 18, 10, 360, 400, 30, 30, 60, 48, 0}, &f);
  EXPECT_DOUBLE_EQ(f.k1_end, 2.5);
  // e2 = 1.5·d0, p2 = 2.5·d0: 2.8·1.5 - 1.7 = 2.5, 1.4·2.5 - 1.7 = 1.8.
  Bearing_Resistances({16, 18, 10, 360, 400, 30, 27, 60, 45, 1}, &f);
  EXPECT_NEAR(f.k1_end, 1.8, 1e-12);
  EXPECT_NEAR(f.k1_inner, 1.8, 1e-12);
  // No plate strength: nothing.
  Bearing_Resistances({16, 18, 10, 0, 400, 30, 30, 60, 48, 1}, &f);
  EXPECT_EQ(f.F_end, 0.0);
}

// Tension joint: two timber side members, a steel middle plate S235 of
// 10 mm, width 156 and ends at ±60 mm from the node; six M16 bolts (bolt
// index 4, f_ub = 400) in the normal holes of steel construction (EN
// 1090-2, Table 11: d0 = 18 mm) in 2 columns (p1 = 60) × 3 rows (p2 = 48): e1 = e2 =
// 30 mm. 60 kN along the plate shared by six bolts: F = 10000 N each. The
// bolts bear on the plate towards its left end (the plate is pulled to the
// right): the left column's bolts are end bolts, F_b,Rd = 65066.67/1.25 =
// 52053.33 N, u = 0.192111; the right column's have the left ones ahead at
// p1 = 60: inner bolts, F_b,Rd = 100853.33/1.25 = 80682.67 N, u = 0.123943
// (EN 1993-1-8, Table 3.4; tolerance 1e-6). Across the force the middle row
// lies between two rows (k1 inner), the others at the edge; k1 is 2.033333
// either way here.
struct TensionJoint {
  std::unique_ptr<BRAMID_2_DATA> data = std::make_unique<BRAMID_2_DATA>();
  NAD_EC3_PARAM ec3{};
  NAD_EC3_PARAM* saved = Activ_NAD_EC3;
  TensionJoint() {
    Init_Dowel_Bolt_Diameters();
    NAD_EC3_Defaults(&ec3);
    ec3.ec3_1.gamma_m2 = 1.25;
    ec3.ec3_1.gamma_m0 = 1.0;
    Activ_NAD_EC3 = &ec3;
    BRAMID_2_INPUT& in = data->input;
    set_input_defaults(&in);
    in.schnittig = 2;
    in.holzart_sh = 0;
    in.holzart_mh = 12;
    in.guete_mh = 0;
    in.t_mh = 10;
    in.b_mh = 156;
    in.l1_mh = in.l2_mh = 60;
    in.buendig_l1_mh = in.buendig_l2_mh = 0;
    in.alfa_sh = in.alfa_mh = 0;
    in.anordnung = 0;
    in.zeilen = 3;
    in.spalten = 2;
    in.vm_dx = 60;
    in.vm_dy = 48;
    in.nw_staebe = 1;
    in.vm_raster.vm_typ = 30;
    in.vm_raster.d = 16;
    in.vm_raster.bolzen_index = 4;
    in.vm_raster.f_uk = 400;
    in.vm_raster.blech_loch = PLATE_HOLE_NORMAL;
    data->calc_param.type = 30;
    data->calc_param.bolt_grade = -1;
    for (double x : {-30.0, 30.0})
      for (double y : {48.0, 0.0, -48.0}) data->vm_gruppe.positionen.append(at(x, y, &in.vm_raster));
    data->vm_gruppe.P = 3;
    data->vm_gruppe.L = 2;
    KNOTEN_SCHNITTGROESSEN k;
    k.staebe[2].N = -30;
    k.staebe[3].N = 30;
    data->lasten = {k, k};
    data->sum_last = 1;
  }
  ~TensionJoint() { Activ_NAD_EC3 = saved; }
};

TEST(Bearing, TensionJointWithASteelMiddlePlate) {
  const STEEL_GRADE* s235 = Steel_Grade_Record(0 | STEEL_EN_TABLE);
  ASSERT_NE(s235, nullptr);
  ASSERT_DOUBLE_EQ(s235->f_u, 360.0);
  TensionJoint j;
  ASSERT_EQ(j.data->check_nachweise_prepared(0), 0);
  EXPECT_NEAR(j.data->min_edge_distance(), 30.0, 1e-9);
  EXPECT_EQ(j.data->cal_nw_lochleibung(), 0);
  const LOCHLEIBUNG_MASSGEBEND& m = j.data->lochleibung_massgebend;
  EXPECT_NEAR(m.F_b_rand, 65066.667, 1e-3);
  EXPECT_NEAR(m.F_b_innen, 100853.333, 1e-3);
  EXPECT_DOUBLE_EQ(m.p2, 48.0);
  ASSERT_EQ(j.data->lochleibung_ergebnisse.size(), 2);
  for (int i = 0; i < 2; ++i) {
    const LOCHLEIBUNG_LASTFALL& lf = j.data->lochleibung_ergebnisse[i];
    EXPECT_DOUBLE_EQ(lf.gamma_m2, 1.25);
    ASSERT_EQ(lf.n_zeilen, 6);
    for (int k = 0; k < lf.n_zeilen; ++k) {
      const LOCHLEIBUNG_ZEILE z = j.data->bearing_line(i, k);
      const bool end = k < 3;
      EXPECT_EQ(z.rand, end ? BEARING_END : BEARING_INNER) << k;
      EXPECT_EQ(z.quer, k % 3 == 1 ? BEARING_INNER : BEARING_END) << k;
      EXPECT_NEAR(z.F, 10000.0, 1e-6);
      EXPECT_NEAR(z.ausnutzung, 10000.0 / ((end ? 65066.667 : 100853.333) / 1.25), 1e-6) << k;
    }
  }
  // equal utilisations: the last end bolt of the last combination governs
  EXPECT_EQ(m.vm, 2);
  EXPECT_EQ(m.lastfall, 1);
  EXPECT_NEAR(m.ausnutzung, 0.192111, 1e-6);
}

// The same joint with the side members chosen for the resultant while only
// the plate carries loads: the node is not in equilibrium, the plate's
// load governs the bearing as it does above (F = 10000 N on each bolt, u =
// 10000/(65066.667/1.25) = 0.192111), where the side members' zero load
// gave 0 before.
TEST(Bearing, AnUnbalancedNodeBearsTheLargerGroupsLoad) {
  TensionJoint j;
  j.data->sum_last = 0;
  ASSERT_EQ(j.data->check_nachweise_prepared(0), 0);
  EXPECT_EQ(j.data->cal_nw_lochleibung(), 0);
  ASSERT_EQ(j.data->lochleibung_ergebnisse.size(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(j.data->lochleibung_ergebnisse[i].andere, 1);
    EXPECT_NEAR(j.data->bearing_line(i, 5).F, 10000.0, 1e-6);
  }
  EXPECT_NEAR(j.data->lochleibung_massgebend.ausnutzung, 0.192111, 1e-6);
  // As above: the last end bolt of the last combination governs.
  EXPECT_EQ(j.data->lochleibung_massgebend.vm, 2);
  EXPECT_EQ(j.data->lochleibung_massgebend.lastfall, 1);
}

// The check's largest bearing utilisations are those of its lines: in
// each combination the largest utilisation of the lines that count (a force
// above zero) and the first fastener that reaches it, over the check the
// last fastener and combination that reach the largest (ties to the later),
// each line as bearing_line gives it (with its own force, class and
// resistance). Random combinations of N, V and M on the joint above, a third
// of them pure tension (equal forces on all six bolts: ties), some not in
// equilibrium (the other group's load), compared bit for bit.
TEST(Bearing, TheLargestUtilisationsAreThoseOfTheLines) {
  TensionJoint j;
  std::mt19937 random(6302);
  std::uniform_real_distribution<double> force(-80.0, 80.0), moment(-3.0, 3.0);
  for (int check = 0; check < 300; ++check) {
    j.data->lasten.clear();
    for (int i = 0; i < 3; ++i) {
      KNOTEN_SCHNITTGROESSEN k;
      k.staebe[3].N = force(random);
      if (random() % 3 != 0) {
        k.staebe[3].V = force(random) / 4.0;
        k.staebe[3].M = moment(random);
      }
      k.staebe[2].N = random() % 4 == 0 ? force(random) : -k.staebe[3].N;
      j.data->lasten.append(k);
    }
    ASSERT_EQ(j.data->check_nachweise_prepared(0), 0);
    ASSERT_EQ(j.data->cal_nw_lochleibung(), 0);
    double most = 0.0;
    int most_vm = -1, most_lastfall = -1;
    ASSERT_EQ(j.data->lochleibung_ergebnisse.size(), 3);
    for (int i = 0; i < 3; ++i) {
      const LOCHLEIBUNG_LASTFALL& lf = j.data->lochleibung_ergebnisse[i];
      double largest = 0.0;
      int first = -1;
      for (int k = 0; k < lf.n_zeilen; ++k) {
        const LOCHLEIBUNG_ZEILE z = j.data->bearing_line(i, k);
        if (!(z.F > 0.0 || std::isnan(z.F))) continue;
        if (z.ausnutzung > largest) {
          largest = z.ausnutzung;
          first = k;
        }
        if (z.ausnutzung >= most) {
          most = z.ausnutzung;
          most_vm = k;
          most_lastfall = i;
        }
      }
      EXPECT_EQ(lf.max_ausnutzung, largest) << check << " " << i;
      EXPECT_EQ(lf.massgebend, first) << check << " " << i;
    }
    const LOCHLEIBUNG_MASSGEBEND& m = j.data->lochleibung_massgebend;
    EXPECT_EQ(m.ausnutzung, most) << check;
    EXPECT_EQ(m.vm, most_vm) << check;
    EXPECT_EQ(m.lastfall, most_lastfall) << check;
  }
}

TEST(Bearing, NoMaskReturnsMinusOne) {
  TensionJoint j;
  j.data->input.anordnung = 3;
  j.data->input.vm_kreis1.d = 0;
  EXPECT_EQ(j.data->cal_nw_lochleibung(), -1);
}

// Side member t = 40, b = 200 with one row of three bolts d = 12 across it
// (y = -60, 0, 60), not fitted: hole w = 13, ΔA = 13·40 = 520 mm² each.
// A_n = 8000 - 3·520 = 6440 mm²; I_n = 40·200³/12 - 3·40·13³/12 -
// 2·520·60² = 26666666.67 - 21970 - 3744000 = 22900696.67 mm⁴; W_n = 2·I_n/200
// = 229006.97 mm³.
struct NetSectionJoint {
  std::unique_ptr<BRAMID_2_DATA> data = std::make_unique<BRAMID_2_DATA>();
  VM_DATA_MASKE mask{};
  NetSectionJoint() {
    BRAMID_2_INPUT& in = data->input;
    set_input_defaults(&in);
    in.schnittig = 1;
    in.holzart_sh = in.holzart_mh = 0;
    in.t_sh = 40;
    in.b_sh = 200;
    in.t_mh = 60;
    in.b_mh = 200;
    in.alfa_sh = in.alfa_mh = 0;
    in.anordnung = 0;
    in.mit_kh = 0;
    in.zuganschluss = 0;
    data->calc_param.type = 30;
    data->calc_param.d = 12;
    data->calc_param.bolt_index = 3;
    data->calc_param.n_shear = 1;
    // Each position's hole is its own fastener's (the mask's).
    mask.vm_typ = 30;
    mask.d = 12;
    mask.bolzen_index = 3;
    mask.schnittig = 1;
    for (double y : {60.0, 0.0, -60.0}) data->vm_gruppe.positionen.append(at(0.0, y, &mask));
  }
};

TEST(NetSection, OneRowOfThreeHoles) {
  NetSectionJoint j;
  double A, I, W, A2, I2, W2;
  j.data->net_section(&A, &I, &W, &A2, &I2, &W2);
  EXPECT_NEAR(A, 6440.0, 1e-9);
  EXPECT_NEAR(I, 22900696.667, 1e-3);
  EXPECT_NEAR(W, 229006.96667, 1e-4);
  ASSERT_EQ(j.data->reihen_1.reihen.size(), 3);
  EXPECT_EQ(j.data->reihen_1.reihen[0].size(), 3);
  // the middle member (t = 60): ΔA = 13·60 = 780, A = 12000 - 2340
  EXPECT_NEAR(A2, 9660.0, 1e-9);
}

// The same bolts through a steel side plate (S235, 10 mm) into the timber of
// 60 mm, one shear plane: the bolt passes through the whole timber member,
// ΔA = (12 + 1)·60 = 780 mm² as beside a timber side member, A_n = 12000 -
// 3·780 = 9660 mm² (taken over t/2 it was 12000 - 3·390 = 10830). Between
// two steel side plates (two shear planes) the member loses a hole over each
// half: 2·13·30 = 780 mm² again. Exact sums: tolerance 1e-9.
TEST(NetSection, ATimberMemberBesideASteelPlateLosesItsHoleThroughItsThickness) {
  for (int n_shear : {1, 2}) {
    SCOPED_TRACE(n_shear);
    NetSectionJoint j;
    j.data->input.holzart_sh = MAT_STEEL_PLATE;
    j.data->input.t_sh = 10;
    j.data->input.schnittig = n_shear;
    j.data->calc_param.n_shear = n_shear;
    j.mask.schnittig = n_shear;
    double A, I, W, A2, I2, W2;
    j.data->net_section(&A, &I, &W, &A2, &I2, &W2);
    EXPECT_NEAR(A2, 60.0 * 200.0 - 3 * 13.0 * 60.0, 1e-9);
  }
}

// Rows: rotated coordinates that differ by exactly the tolerance fall into
// different rows.
// The rows found stand while positions, angle and tolerance stay, and are
// found again when one of them changes.
TEST(NetSection, RowsFollowTheirPositions) {
  VM_REIHEN r;
  QList<VM_POSITION> p = {at(0, 0), at(0, 10), at(50, 0)};
  Group_Rows(p, 0.0, 5.0, &r);
  EXPECT_EQ(r.reihen[0], (QVector<int>{0, 2}));
  p[2].pos[1] = 10.0;  // now in the row of the second position
  Group_Rows(p, 0.0, 5.0, &r);
  EXPECT_EQ(r.reihen[0], (QVector<int>{0}));
  EXPECT_EQ(r.reihen[1], (QVector<int>{1, 2}));
  Group_Rows(p, 0.0, 20.0, &r);
  EXPECT_EQ(r.reihen[0], (QVector<int>{0, 1, 2}));
  Group_Rows(p, 90.0, 5.0, &r);  // turned: x becomes the cross coordinate
  EXPECT_EQ(r.reihen[0], (QVector<int>{0, 1}));
}

TEST(NetSection, RowToleranceIsStrict) {
  VM_REIHEN r;
  Group_Rows({at(0, 0), at(0, 10), at(0, 9.999)}, 0.0, 10.0, &r);
  ASSERT_EQ(r.reihen.size(), 3);
  EXPECT_EQ(r.reihen[0], (QVector<int>{0, 2}));
  EXPECT_EQ(r.reihen[1], (QVector<int>{1, 2}));
}

// Utilisation of the side member with the net section above under N = 100 kN
// (tension) in one combination: σ_t = 100000/6440 = 15.528 N/mm²,
// f_t,0,d = k_mod·f_t,0,k/γM = 0.8·f_t,0,k/1.3 (EN 1995-1-1, 6.1.2, eq. 6.1).
// The bar of a short-term combination ("kurz", the default) holds 0.8, a
// k_mod of another class: the check takes the member's, 0.90 for solid
// timber in service class 1 or 2 (EN 1995-1-1, Table 3.1).
TEST(MemberCheck, NetSectionUtilisationInTension) {
  NetSectionJoint j;
  ASSERT_TRUE(j.data->input.nkl_sh == 1 || j.data->input.nkl_sh == 2);
  KNOTEN_SCHNITTGROESSEN k;
  ASSERT_EQ(k.kled, LDC_SHORT);
  k.staebe[0].N = 100.0;
  k.staebe[0].k_mod = 0.8;
  j.data->lasten = {k, k};
  ASSERT_EQ(j.data->cal_nw_holz(SH_LINKS), 0);
  MATERIAL_STRENGTHS s{};
  Material_Strengths(0, j.data->input.guete_sh, j.data->input.nkl_sh, 6, 40, 200, &s, nullptr);
  const double ft = s.second;
  ASSERT_GT(ft, 0.0);
  const double gamma = Gamma_M(0, j.data->input.guete_sh, 0);
  const double expected = (100000.0 / 6440.0) / (0.9 * ft / 1000.0 / gamma);
  const MEMBER_RESULT& mr = j.data->member_results[0];
  EXPECT_NEAR(mr.ausnutzung, expected, 1e-9);
  EXPECT_NEAR(mr.A_n, 6440.0, 1e-9);
  EXPECT_NEAR(mr.W_n, 229006.96667, 1e-4);
  // equal combinations: the first stays governing
  EXPECT_EQ(mr.lastfall, 0);
  ASSERT_EQ(j.data->count_member_case_results(SH_LINKS), 2);
  EXPECT_NEAR(j.data->get_member_case_result(SH_LINKS, 1)->ausnutzung_1, expected, 1e-9);
  EXPECT_EQ(j.data->cal_nw_holz(static_cast<BRAMID_2_STAB_TYP>(4)), 2);
}

// A steel plate whose holes take its whole width has no net section: it
// cannot be verified (99.9), not 0 %.
TEST(MemberCheck, PlateWithoutNetSectionIsNotVerifiable) {
  NetSectionJoint j;
  j.data->input.holzart_sh = 12;
  j.data->input.guete_sh = 0;
  j.data->input.b_sh = 30;  // three holes of 13 mm in a 30 mm strip
  j.data->calc_param.d = 12;
  KNOTEN_SCHNITTGROESSEN k;
  k.staebe[0].N = 1.0;
  j.data->lasten = {k};
  ASSERT_EQ(j.data->cal_nw_holz(SH_LINKS), 0);
  EXPECT_DOUBLE_EQ(j.data->member_results[0].ausnutzung, 99.9);
}

// Plate stresses at the edge where normal force and moment add (EN 1993-1-1,
// 6.2.1(7)), A_n = 1000 mm², W_n = 1e5 mm³: |N|·1000/A_n + |M|·1e6/W_n = 10 +
// 10 = 20 N/mm² with the sign of N, whatever the sign of M (the rule that
// added them signed gave 0 for N = 10 kN, M = -1 kNm); τ = 1500·2/1000 = 3,
// σ_v = √(20² + 3·3²).
TEST(MemberCheck, PlateStressesAtTheGoverningEdge) {
  struct Case {
    double N, M, sigma;
  } cases[] = {{10, 1, 20}, {10, -1, 20}, {-10, 1, -20}, {-10, -1, -20}, {0, 1, 10}};
  for (const Case& c : cases) {
    double s, t, v;
    ASSERT_EQ(Plate_Stresses(1000, 1e5, c.N, 2, c.M, &s, &t, &v), 1);
    EXPECT_DOUBLE_EQ(s, c.sigma) << c.N << " " << c.M;
    EXPECT_DOUBLE_EQ(t, 3.0);
    EXPECT_DOUBLE_EQ(v, std::sqrt(c.sigma * c.sigma + 27.0));
  }
  double s, t, v;
  EXPECT_EQ(Plate_Stresses(0, 1e5, 10, 2, 1, &s, &t, &v), 0);
}

TEST(SharedOperations, NamesServiceClassesAndAccess) {
  BRAMID_2_DATA d;
  d.input.nkl_sh = 1;
  d.input.nkl_mh = 3;
  EXPECT_EQ(d.member_name(1, -1), QStringLiteral("Seitenholz rechts"));
  EXPECT_EQ(d.member_name(1, 1), QStringLiteral("Seitenholz 1"));
  EXPECT_EQ(d.member_name(3, 2), QStringLiteral("Mittenholz"));
  EXPECT_EQ(d.member_name(3, 0), QString());
  EXPECT_EQ(d.member_name(4, -1), QString());
  EXPECT_EQ(d.member_nkl(1), 1);
  EXPECT_EQ(d.member_nkl(2), 3);
  EXPECT_EQ(d.member_nkl(4), -1);
  EXPECT_EQ(d.get_member_case_result(4, 0), nullptr);
  EXPECT_EQ(d.count_member_case_results(-1), -2);
  EXPECT_EQ(d.get_member_result(2), &d.member_results[2]);
  EXPECT_EQ(d.min_edge_distance(), -1.0);  // no metal plate
}

// The least point-side penetration of a nail is reached as the design
// decides it (a nanometre below the limit is the rounding of a sum of
// lengths): under the national rules NA.11's 4 d, without them EN
// 1995-1-1, 8.3.1.2(1) 8 d of a smooth nail and 8.3.1.2(2) 6 d of a special
// nail, each at the limit by a sum that rounds below it, and 0.01 mm below.
TEST(SharedOperations, ThePenetrationAtItsLeastDepthKeepsIt) {
  NAD_EC5_PARAM* const saved = Activ_NAD_EC5;
  NAD_EC5_PARAM block = *Vm_Ec5();
  Activ_NAD_EC5 = &block;
  const struct {
    int national, type;
    double d, t_pen, limit;
    const char* minimum;
  } cases[] = {
      {1, FT_NAIL, 3.4, 30 + 40 + 13.6 - 30 - 40, 13.6, "Mindesteindringtiefe 4 d = 13.6 mm"},  // 13.599999999999994
      {0, FT_NAIL, 4.2, 35 + 33.6 - 35, 33.6, "Mindesteindringtiefe 8 d = 33.6 mm"},            // 33.599999999999994
      {0, FT_SPECIAL_NAIL_FIRST, 4.2, 25.2, 6 * 4.2, "Mindesteindringtiefe 6 d = 25.2 mm"},  // 6 d 25.200000000000003
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.minimum);
    block.national_mode = c.national;
    block.na11_penetration = c.national;
    ASSERT_LT(c.t_pen, c.limit);
    for (const double below : {0.0, 0.01}) {
      const PENETRATION_TEXT t = Penetration_Text(c.type, c.d, c.t_pen - below, false, QStringLiteral("t_pen"));
      EXPECT_EQ(t.minimum_kept, below == 0.0) << below;
      EXPECT_TRUE(t.minimum.startsWith(QString::fromUtf8(c.minimum))) << t.minimum.toStdString();
      EXPECT_TRUE(
          t.minimum.endsWith(below == 0.0 ? QStringLiteral(": eingehalten") : QStringLiteral("nicht eingehalten")))
          << t.minimum.toStdString();
    }
  }
  Activ_NAD_EC5 = saved;
}

// The result list of the connection check without computing (nachweis_cal
// 0): the enabled entries with utilisation 0, in the order of the driver.
struct SwitchCase {
  int nw_vm, nw_staebe, seitig_sh, seitig_mh, holzart_sh, holzart_mh;
  std::vector<QString> titles;
};

TEST(ConnectionCheck, ResultListFollowsTheSwitches) {
  // One shear plane (the defaults): the members of the print list.
  const QString vm = QStringLiteral("Verbindungsmittel"), sl = QStringLiteral("Tragfähigkeit Seitenholz 1 links"),
                sr = QStringLiteral("Tragfähigkeit Seitenholz 1 rechts"),
                ml = QStringLiteral("Tragfähigkeit Seitenholz 2 links"),
                mr = QStringLiteral("Tragfähigkeit Seitenholz 2 rechts"),
                al = QStringLiteral("Tragfähigkeit Seitenblech 2 links"), ll = QStringLiteral("Lochleibung");
  // clang-format off
  const SwitchCase cases[] = {
      {0, 0, 0, 0, 0, 0, {}},
      {1, 0, 0, 0, 0, 0, {vm}},
      {0, 1, 1, 0, 0, 0, {sl, ml, mr}},
      {0, 1, 2, 2, 0, 0, {sr, mr}},
      {1, 1, 0, 0, 0, 0, {vm, sl, sr, ml, mr}},
      {0, 0, 0, 0, 12, 0, {ll}},   // steel side members: bearing even without member checks
      {0, 0, 0, 0, 0, 12, {}},     // steel middle member: only with member checks
      {0, 1, 0, 1, 0, 16, {sl, sr, al, ll}},
  };
  // clang-format on
  for (const SwitchCase& c : cases) {
    BRAMID_2_DATA d;
    set_input_defaults(&d.input);
    d.input.nw_verbindungsmittel = c.nw_vm;
    d.input.nw_staebe = c.nw_staebe;
    d.input.seitig_sh = c.seitig_sh;
    d.input.seitig_mh = c.seitig_mh;
    d.input.holzart_sh = c.holzart_sh;
    d.input.holzart_mh = c.holzart_mh;
    EXPECT_EQ(d.cal_nachweise_anschluss(0), 0);
    ASSERT_EQ(d.check_results.size(), static_cast<int>(c.titles.size()));
    for (size_t i = 0; i < c.titles.size(); ++i) {
      EXPECT_EQ(d.check_results[i].title, c.titles[i]);
      EXPECT_EQ(d.check_results[i].utilisation, 0.0);
    }
    EXPECT_EQ(d.max_utilisation, 0.0);
    EXPECT_EQ(d.results_current, 0);
  }
}

// The lines of the member checks name the members as the print list does:
// steel side plates in two shear planes are "Bleche", the second member in
// one shear plane "Seitenholz 2".
TEST(ConnectionCheck, MembersAreNamedAsInThePrintList) {
  struct Case {
    int schnittig, holzart_sh, holzart_mh;
    const char* names[4];
  } cases[] = {
      {2, 12, 0, {"Bleche links", "Bleche rechts", "Mittenholz links", "Mittenholz rechts"}},
      {2, 0, 12, {"Seitenhölzer links", "Seitenhölzer rechts", "Mittenblech links", "Mittenblech rechts"}},
      {1, 0, 0, {"Seitenholz 1 links", "Seitenholz 1 rechts", "Seitenholz 2 links", "Seitenholz 2 rechts"}},
      {1, 16, 0, {"Seitenblech 1 links", "Seitenblech 1 rechts", "Seitenholz 2 links", "Seitenholz 2 rechts"}},
  };
  for (const Case& c : cases) {
    BRAMID_2_DATA d;
    set_input_defaults(&d.input);
    d.input.nw_staebe = 1;
    d.input.schnittig = c.schnittig;
    d.input.holzart_sh = c.holzart_sh;
    d.input.holzart_mh = c.holzart_mh;
    ASSERT_EQ(d.cal_nachweise_anschluss(0), 0);
    ASSERT_GE(d.check_results.size(), 4);
    for (int m = 0; m < 4; ++m) {
      EXPECT_EQ(d.check_results[m].title, QStringLiteral("Tragfähigkeit ") + QString::fromUtf8(c.names[m]));
      EXPECT_EQ(Member_Label(m, c.schnittig, m < 2 ? c.holzart_sh : c.holzart_mh), QString::fromUtf8(c.names[m]));
    }
  }
}

TEST(ConnectionCheck, RunsOnceUntilTheInputsChange) {
  TensionJoint j;
  j.data->input.nw_verbindungsmittel = 0;
  j.data->input.nw_staebe = 0;
  j.data->input.holzart_sh = 12;
  j.data->input.holzart_mh = 0;
  j.data->input.guete_sh = 0;
  j.data->input.t_sh = 10;
  j.data->input.b_sh = 156;
  j.data->input.l1_sh = j.data->input.l2_sh = 60;
  j.data->input.buendig_l1_sh = j.data->input.buendig_l2_sh = 0;
  ASSERT_EQ(j.data->check_nachweise_prepared(0), 0);
  EXPECT_EQ(j.data->cal_nachweise_anschluss(1), 0);
  ASSERT_EQ(j.data->check_results.size(), 1);
  EXPECT_EQ(j.data->check_results[0].title, QStringLiteral("Lochleibung"));
  // steel side members in double shear: each plate takes half the force
  EXPECT_NEAR(j.data->check_results[0].utilisation, 0.5 * 0.192111, 1e-6);
  EXPECT_EQ(j.data->results_current, 1);
  EXPECT_EQ(j.data->check_count, 1);
  j.data->check_results.clear();
  EXPECT_EQ(j.data->cal_nachweise_anschluss(1), 1);
  EXPECT_TRUE(j.data->check_results.isEmpty());
}

TEST(ConnectionCheck, NoFastenerGivesTheMessage) {
  BRAMID_2_DATA d;
  d.results_current = 1;
  platform::clear_recorded();
  EXPECT_EQ(d.check_nachweise_prepared(1), 1);
  EXPECT_EQ(d.results_current, 0);
  EXPECT_TRUE(platform::was_recorded("Message_Box Fehler: Fehler! zu wenig Verbindungsmittel im Seitenholz"));
  platform::clear_recorded();
  EXPECT_EQ(d.check_nachweise_prepared(0), 1);
  EXPECT_TRUE(platform::recorded().empty());
}

}  // namespace

namespace {

// The whole connection check through the data object: one M12 bolt (not
// fitted, f_u,k = 400) at the node of two parallel C24 members, t_SH = 40,
// t_MH = 80, double shear, force along the grain. Per shear plane
// (EN 1995-1-1 eq. 8.7, hole 13 mm: f_h,0,k = 0.082·(1 - 0.13)·350 = 24.969,
// M_y,Rk = 0.3·400·12^2.6 = 76745.5): F_v,Rk = 6012.45 N (mode j). The
// check takes both shear planes: R_k = 2·6012.45 = 12024.9 N; k_mod =
// √(0.8·0.8) = 0.8, γM = 1.3: R = 0.8·12024.9/1.3 = 7399.9 N. 3 kN along the
// middle member: u = 3000/7399.9 = 0.40541. Tolerance 0.5 %.
TEST(ConnectionCheck, BoltedJointThroughTheDesignDriver) {
  BoltedJoint j(3.0, 0.0);
  BRAMID_2_DATA& d = j.d;

  ASSERT_EQ(d.check_nachweise(0), 0);
  ASSERT_EQ(d.vm_gruppe.positionen.size(), 1);
  EXPECT_EQ(d.cal_nachweise(nullptr, nullptr, 1), 0);
  ASSERT_EQ(d.vm_ergebnisse.size(), 1);
  const std::vector<VM_ERGEBNIS> results = d.fastener_results(0);
  ASSERT_EQ(results.size(), 1u);
  const VM_ERGEBNIS& e = results[0];
  EXPECT_EQ(e.code, 0);
  EXPECT_NEAR(e.R_k, 12024.9, 12024.9 * 0.005);
  EXPECT_NEAR(e.R, 7399.9, 7399.9 * 0.005);
  ASSERT_EQ(d.check_results.size(), 1);
  EXPECT_EQ(d.check_results[0].title, QStringLiteral("Verbindungsmittel"));
  EXPECT_NEAR(d.check_results[0].utilisation, 0.40541, 0.40541 * 0.005);
  EXPECT_EQ(d.results_current, 1);
}

}  // namespace

namespace {

// Members crossing at delta = alfa_mh - alfa_sh = 45 degrees, load from the
// side members (sum_last 0): an axial force of the side member (N of bar 1
// = 2 kN) acts along the side member's grain. In the directions of the
// middle member it is -2000·(cos 45, -sin 45) = (-1414.2, 1414.2) N; the
// force angle 135 degrees plus delta gives 180 degrees to the side member's
// grain, that is along it. (Turning by +delta instead would give
// (-1414.2, -1414.2), -135 + 45 = -90: across the grain.)
TEST(LoadDistribution, SideMemberLoadInTheFrameOfTheMiddleMember) {
  BRAMID_2_DATA d;
  set_input_defaults(&d.input);
  d.input.alfa_sh = 10;
  d.input.alfa_mh = 55;
  d.vm_gruppe.positionen = {at(0, 0)};
  KNOTEN_SCHNITTGROESSEN k;
  k.staebe[1].N = 2.0;
  d.lasten = {k};
  d.sum_last = 0;
  ASSERT_EQ(d.check_nachweise_prepared(0), 0);
  const VM_LASTFALL& lf = d.vm_gruppe.lastfaelle[0];
  const double c = 2000.0 * std::cos(3.141592653589793 / 4);
  EXPECT_NEAR(lf.F_a, -c, 1e-9);
  EXPECT_NEAR(lf.F_c, c, 1e-9);
  // Along the grain: 0 or 180 degrees, as rounding gives it.
  const double delta = 45.0 * 3.141592653589793 / 180.0;
  EXPECT_NEAR(std::sin(Normalised_Alpha_1(Fastener_Force(lf, d.vm_gruppe.positionen[0]).winkel, delta)), 0.0, 1e-12);
}

// Rows along a member at 30 degrees: the positions on one line at 30 degrees
// form one row when the search turns by -30 degrees; the mean spacing is
// their distance along the line.
TEST(FastenerCheck, RowsAlongATurnedMember) {
  const double a = 30.0 * 3.141592653589793 / 180.0;
  QList<VM_POSITION> p = {at(0, 0), at(100 * std::cos(a), 100 * std::sin(a)), at(200 * std::cos(a), 200 * std::sin(a)),
                          at(0, 50)};
  const double tol[4] = {12, 12, 12, 12};
  cal_vm_reihen(&p, tol, -30.0, 0.0);
  EXPECT_EQ(p[0].n_reihe_1, 3);
  EXPECT_NEAR(p[0].a_reihe_1, 100.0, 1e-9);
  EXPECT_EQ(p[3].n_reihe_1, 1);
  EXPECT_DOUBLE_EQ(p[3].a_reihe_1, 9999.0);  // a row of one keeps its spacing
  // along x no other position lies on y = 0
  EXPECT_EQ(p[0].n_reihe_2, 1);
}

}  // namespace

namespace {

// The tension joint with 3 columns (x = -60, 0, 60) × 3 rows, 10 kN a bolt
// bearing towards -x: the left column's bolts are end bolts, the others
// inner bolts along the force; across it the middle row is inner, the top
// and bottom rows edge bolts. With the top bolt of the middle column
// missing, the centre bolt still has a row of bolts that stand on both sides
// (the top row keeps its two outer bolts): an inner bolt across the force,
// as EN 1993-1-8, Table 3.4 reads the lines (it was read as the top of its
// own column, an edge bolt). The centre bolt is inner along the force
// either way: F_b,Rd = 100853.33 / 1.25, u = 0.123943 (Table 3.4; tolerance
// 1e-6). The missing bolt moves the centroid of the 8 to (0, -6): N = 80 kN
// at the node would turn them about it (M' = 80 kN · 6 mm = 0.48 kNm), so
// the node also takes the moment that brings N to the centroid, and every
// bolt keeps 10 kN along x.
TEST(Bearing, GridPositionsFoundFromTheirCoordinates) {
  for (const bool missing : {false, true}) {
    TensionJoint j;
    j.data->input.spalten = 3;
    j.data->input.l1_mh = j.data->input.l2_mh = 90;
    j.data->vm_gruppe.positionen.clear();
    for (double x : {-60.0, 0.0, 60.0})
      for (double y : {48.0, 0.0, -48.0})
        if (!(missing && x == 0.0 && y == 48.0))
          j.data->vm_gruppe.positionen.append(at(x, y, &j.data->input.vm_raster));
    const int n = j.data->vm_gruppe.positionen.size();
    for (KNOTEN_SCHNITTGROESSEN& k : j.data->lasten) {
      k.staebe[2].N = -n * 5.0;
      k.staebe[3].N = n * 5.0;  // 10 kN a bolt
    }
    ASSERT_EQ(j.data->check_nachweise_prepared(0), 0);
    if (missing) {
      const double M_e = j.data->vm_gruppe.lastfaelle[0].M_exzentrisch;
      EXPECT_NEAR(std::fabs(M_e), 80000.0 * 6.0, 1e-6);
      // kNm; the middle member's bars turn with -M
      for (KNOTEN_SCHNITTGROESSEN& k : j.data->lasten) k.staebe[3].M = -M_e * 1e-6;
      ASSERT_EQ(j.data->check_nachweise_prepared(0), 0);
      EXPECT_LT(std::fabs(j.data->vm_gruppe.lastfaelle[0].M_strich), 1e-9 * std::fabs(M_e));
    }
    ASSERT_EQ(j.data->cal_nw_lochleibung(), 0);
    const int centre = missing ? 3 : 4;
    ASSERT_EQ(j.data->lochleibung_ergebnisse[0].n_zeilen, n);
    for (int i = 0; i < n; ++i) {
      const LOCHLEIBUNG_ZEILE z = j.data->bearing_line(0, i);
      const double x = j.data->vm_gruppe.positionen[i].pos[0], y = j.data->vm_gruppe.positionen[i].pos[1];
      EXPECT_EQ(z.rand, x == -60.0 ? BEARING_END : BEARING_INNER) << missing << i;
      const bool between_rows = y == 0.0;
      EXPECT_EQ(z.quer, between_rows ? BEARING_INNER : BEARING_END) << missing << i;
    }
    EXPECT_NEAR(j.data->bearing_line(0, centre).ausnutzung, 10000.0 / (100853.333 / 1.25), 1e-6);
  }
}

}  // namespace

namespace {

// Spacings on circles, by hand: p1 = 2 r sin(π/n), p2 = r (cos(π/n) -
// cos(3π/n)). Six places on r = 60: p1 = 2·60·0.5 = 60, p2 = 60·cos 30° =
// 51.9615. Eight on r = 40: p1 = 80 sin 22.5° = 30.6147, p2 = 40 (cos 22.5°
// - cos 67.5°) = 21.6478. Of two circles the smaller of each, p2 at most
// r1 - r2. Tolerance 1e-4 mm.
TEST(Bearing, SpacingsOfCircles) {
  CIRCLE_SPACINGS s = Circle_Bearing_Spacings(6, 60, 0, 0);
  EXPECT_NEAR(s.p1, 60.0, 1e-4);
  EXPECT_NEAR(s.p2, 51.9615, 1e-4);
  s = Circle_Bearing_Spacings(8, 40, 0, 0);
  EXPECT_NEAR(s.p1, 30.6147, 1e-4);
  EXPECT_NEAR(s.p2, 21.6478, 1e-4);
  // 8 on 80 (p1 61.229, p2 43.296) around 6 on 40 (40, 34.641): p2 also at
  // most 80 - 40.
  s = Circle_Bearing_Spacings(8, 80, 6, 40);
  EXPECT_NEAR(s.p1, 40.0, 1e-4);
  EXPECT_NEAR(s.p2, 34.6410, 1e-4);
  s = Circle_Bearing_Spacings(3, 100, 3, 90);
  EXPECT_NEAR(s.p2, 10.0, 1e-9);
  // No neighbour across (two places), none at all (one place).
  s = Circle_Bearing_Spacings(2, 50, 0, 0);
  EXPECT_NEAR(s.p1, 100.0, 1e-9);
  EXPECT_TRUE(std::isinf(s.p2));
  s = Circle_Bearing_Spacings(1, 50, 0, 0);
  EXPECT_TRUE(std::isinf(s.p1));
  EXPECT_TRUE(std::isinf(s.p2));
}

// M16 bolts (d0 = 18, f_ub = 400) in a steel middle plate S235 (f_u = 360,
// t = 10, 400 wide, ends 200 mm from the node: e1 = e2 far beyond 3 d0), the
// grid fields left at a wide 200 / 200 mm. The circles' own spacings decide:
// - one circle of 6 on r = 40: p1 = 40, p2 = 40 cos 30° = 34.641; k1,end =
//   min(2.5, 1.4·34.641/18 - 1.7 = 0.994301) = 0.994301 (the grid's p2 =
//   200 gave 2.5), αb,end = min(400/360, 1, e1/54) = 1, F_b,end =
//   0.994301·1·16·360·10 = 57271.7 N; αb,inner = 40/54 - 1/4 = 0.490741,
//   F_b,inner = 0.994301·0.490741·57600 = 28105.6 N;
// - two circles, 8 on r = 80 around 6 on r = 40: p1 = 40, p2 = 34.641, the
//   same factors (the grid's p1 = 200 gave αb,inner = 1).
// On circles no force runs along a line of bolts: every bolt, on either
// circle, takes the smaller factors of both places, F_b = 28105.6 N
// (EN 1993-1-8, Table 3.4). Tolerance 0.1 N and 1e-6 on the factors.
struct CirclesInAPlate : TensionJoint {
  CirclesInAPlate(int n1, double r1, int n2, double r2) {
    BRAMID_2_INPUT& in = data->input;
    in.b_mh = 400;
    in.l1_mh = in.l2_mh = 200;
    in.vm_dx = in.vm_dy = 200;
    in.anordnung = n2 > 0 ? 4 : 3;
    in.n_r1 = n1;
    in.r1 = r1;
    in.n_r2 = n2;
    in.r2 = r2;
    in.vm_kreis1 = in.vm_raster;
    in.vm_kreis2 = in.vm_raster;
    QList<VM_POSITION>& p = data->vm_gruppe.positionen;
    p.clear();
    for (int j = 0; j < n1; ++j)
      p.append(at(r1 * std::cos(2 * M_PI * j / n1), r1 * std::sin(2 * M_PI * j / n1), &in.vm_kreis1));
    for (int j = 0; j < n2; ++j)
      p.append(at(r2 * std::cos(2 * M_PI * j / n2), r2 * std::sin(2 * M_PI * j / n2), &in.vm_kreis2));
  }
};

TEST(Bearing, OneCircleTakesItsOwnSpacingAcrossTheForce) {
  CirclesInAPlate j(6, 40, 0, 0);
  ASSERT_EQ(j.data->check_nachweise_prepared(0), 0);
  ASSERT_EQ(j.data->cal_nw_lochleibung(), 0);
  const LOCHLEIBUNG_MASSGEBEND& m = j.data->lochleibung_massgebend;
  EXPECT_NEAR(m.p1, 40.0, 1e-6);
  EXPECT_NEAR(m.p2, 34.641016, 1e-6);
  EXPECT_DOUBLE_EQ(m.alpha_b_rand, 1.0);
  EXPECT_NEAR(m.k1_rand, 0.994301, 1e-6);
  EXPECT_NEAR(m.F_b_rand, 57271.7, 0.1);
  for (int k = 0; k < 6; ++k) {
    const LOCHLEIBUNG_ZEILE z = j.data->bearing_line(0, k);
    EXPECT_EQ(z.rand, BEARING_OBLIQUE) << k;
    EXPECT_NEAR(z.F_b_Rd, 28105.6 / 1.25, 0.1) << k;
  }
}

TEST(Bearing, TwoCirclesTakeTheirSpacingsAndTheSmallerPlace) {
  CirclesInAPlate j(8, 80, 6, 40);
  ASSERT_EQ(j.data->check_nachweise_prepared(0), 0);
  ASSERT_EQ(j.data->cal_nw_lochleibung(), 0);
  const LOCHLEIBUNG_MASSGEBEND& m = j.data->lochleibung_massgebend;
  EXPECT_NEAR(m.p1, 40.0, 1e-6);
  EXPECT_NEAR(m.p2, 34.641016, 1e-6);
  EXPECT_NEAR(m.alpha_b_innen, 0.490741, 1e-6);
  EXPECT_NEAR(m.k1_innen, 0.994301, 1e-6);
  EXPECT_NEAR(m.F_b_innen, 28105.6, 0.1);
  for (int k = 0; k < 14; ++k) {
    const LOCHLEIBUNG_ZEILE z = j.data->bearing_line(0, k);
    EXPECT_EQ(z.rand, BEARING_OBLIQUE) << k;
    EXPECT_EQ(z.quer, BEARING_OBLIQUE) << k;
    EXPECT_NEAR(z.F_b_Rd, 28105.6 / 1.25, 0.1) << k;
  }
}

}  // namespace

namespace {

// Nails 4.2 × 100, not predrilled, driven alternately in one shear plane
// through C24 of 24 mm (side member) and 60 mm (middle member), ρk = 350:
// EN 1995-1-1 (8.19) t = max(14 d, (13 d - 30) ρk/200) = max(58.8, 43.05) =
// 58.8 mm. The nails driven from the side member have it as their member 1,
// those driven from the middle member as their member 2 (the design's
// message then names "Seitenholz 2"): every nail fails on the 24 mm side
// member, and the reason says so, with both thicknesses (0.1 mm as printed).
// With raised edge distances, (8.18): max(7 d, (13 d - 30) ρk/400) =
// max(29.4, 21.525) = 29.4 mm.
TEST(FastenerCheck, TooThinAMemberIsNamedWithItsThickness) {
  BoltedJoint j(3.0, 0.0);
  BRAMID_2_DATA& d = j.d;
  BRAMID_2_INPUT& in = d.input;
  in.schnittig = 1;
  in.t_sh = 24;
  in.t_mh = 60;
  in.zeilen = 2;
  in.spalten = 4;
  in.vm_dx = 60;
  in.vm_dy = 40;
  VM_DATA_MASKE& k = in.vm_raster;
  k.vm_typ = FT_NAIL;
  k.d = 4.2;
  k.l = 100;
  k.dk = 9;
  k.vorgebohrt = 0;
  k.schnittig = 1;
  k.vm_seitig = 0;  // alternately
  ASSERT_EQ(d.check_nachweise(0), 0);
  const int n = d.vm_gruppe.positionen.size();
  ASSERT_EQ(n, 8);
  ASSERT_EQ(d.cal_nachweise(nullptr, nullptr, 1), 0);
  EXPECT_DOUBLE_EQ(d.vm_massgebend.ausnutzung, 99.9);
  // Both sides fail: the design's own codes name member 1 and member 2.
  bool side_1 = false, side_2 = false;
  for (const VM_ERGEBNIS& e : d.fastener_results(0)) {
    side_1 |= e.code == 14;
    side_2 |= e.code == 15;
  }
  EXPECT_TRUE(side_1 && side_2);
  const QVector<FASTENER_FAILURE> f = d.fastener_failures(-1);
  ASSERT_EQ(f.size(), 1);
  EXPECT_EQ(f[0].text, QStringLiteral("Seitenholz 1 zu dünn: t = 24.0 mm < 58.8 mm nach Gl. (8.19), "
                                      "Spaltgefahr (nicht vorgebohrt)"));
  EXPECT_EQ(Fastener_Numbers_Text(f[0].numbers), QStringLiteral("1-8"));
  // The group as its dialog designs it says the same, from either side.
  QString text;
  EXPECT_NE(d.group_design_message(k, &text), 0);
  EXPECT_EQ(text, f[0].text);
  EXPECT_EQ(d.results_current, 1);  // the dialog's design leaves the results as they are

  // The middle member too thin instead (60 -> 24, 24 -> 60), from the middle
  // member only; then the raised edge distances of (8.18).
  in.t_sh = 60;
  in.t_mh = 24;
  k.vm_seitig = 3;
  EXPECT_NE(d.group_design_message(k, &text), 0);
  EXPECT_EQ(text, QStringLiteral("Seitenholz 2 zu dünn: t = 24.0 mm < 58.8 mm nach Gl. (8.19), "
                                 "Spaltgefahr (nicht vorgebohrt)"));
  in.t_mh = 20;
  k.mindestdicke_t = 1;
  EXPECT_NE(d.group_design_message(k, &text), 0);
  EXPECT_EQ(text, QStringLiteral("Seitenholz 2 zu dünn: t = 20.0 mm < 29.4 mm nach Gl. (8.18), "
                                 "Spaltgefahr (nicht vorgebohrt)"));
  EXPECT_EQ(Fastener_Numbers_Text({1, 2, 3, 5, 7, 8}), QStringLiteral("1-3, 5, 7-8"));
}

}  // namespace
