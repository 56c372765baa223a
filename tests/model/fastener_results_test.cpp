// The fastener check keeps each combination's governing values, not a result
// for every fastener and combination: its memory grows with the fasteners
// plus the combinations, and the results of a combination's fasteners,
// worked out again, are those its governing values came from. And the
// fasteners that could not be verified, kept once for each fastener and
// code, give the reasons over all combinations that every combination's
// results give.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bramid_2_data.h"
#include "check_fasteners.h"
#include "fastener_types.h"
#include "holzgueten.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// Dowels d 16 in a grid of columns × rows 100 mm apart about the node,
// through C24 side members 2 × 80 and a steel middle plate of 10 mm (two
// shear planes), and combinations whose directions never repeat: the side
// members' left end with N and V turning by the golden angle and M growing;
// the middle member's right end balancing them, or in every third
// combination loads of its own (a node not in equilibrium: both groups'
// loads designed).
std::unique_ptr<BRAMID_2_DATA> dowel_grid(int columns, int rows, int combinations) {
  auto d = std::make_unique<BRAMID_2_DATA>();
  // As the program starts a position: catalogues, defaults, the annex.
  d->read_input_file("");
  BRAMID_2_INPUT& in = d->input;
  in.berechnungsmodus = BERECHNUNG_ANSCHLUSS;
  in.schnittig = 2;
  in.holzart_sh = MAT_SOFTWOOD;
  in.guete_sh = 5;
  in.t_sh = 80;
  in.holzart_mh = MAT_STEEL_PLATE;
  in.t_mh = 10;
  in.b_sh = in.b_mh = 100 * rows + 300;
  in.l1_sh = in.l2_sh = in.l1_mh = in.l2_mh = 50 * columns + 300;
  in.verfahren = 1;
  in.nw_verbindungsmittel = 1;
  in.seitig_sh = 1;
  in.seitig_mh = 2;
  VM_DATA_MASKE& m = in.vm_raster;
  m.vm_typ = FT_DOWEL;
  m.d = 16;
  m.l = 170;
  m.stahl_guete = 0;
  m.schnittig = 2;
  m.vm_seitig = 1;
  for (int c = 0; c < columns; ++c)
    for (int r = 0; r < rows; ++r) {
      VM_POSITION p;
      p.maske = &m;
      p.pos[0] = 50.0 * (1 - columns) + 100.0 * c;
      p.pos[1] = 50.0 * (rows - 1) - 100.0 * r;
      d->vm_gruppe.positionen.append(p);
    }
  for (int i = 0; i < combinations; ++i) {
    KNOTEN_SCHNITTGROESSEN k;
    Fill_Load_Members(in, &k);
    const double turn = 2.399963229728653 * i;
    k.staebe[0].N = 60.0 * std::cos(turn);
    k.staebe[0].V = 60.0 * std::sin(turn);
    k.staebe[0].M = 10.0 * std::sin(0.001 * i + 0.5);
    k.set_equilibrium(3);
    if (i % 3 == 2) {
      k.staebe[3].N = -150.0 * std::cos(0.4 * i);
      k.staebe[3].V = 40.0 * std::sin(1.1 * i);
    }
    k.kled = i % 5;
    d->lasten.append(k);
  }
  d->sum_last = 0;
  EXPECT_EQ(d->check_nachweise_prepared(0), 0);
  d->copy_check_switches();
  return d;
}

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
// 60 dowels × 5,000 combinations: a result of 80 bytes for every pair took
// 24 MB, which the check kept until the next one. What it keeps now grows
// with the combinations (governing values of 40 bytes each, 0.2 MB) and
// the fasteners; the allocator's bytes in use after the check stay below an
// eighth of the pairs' 24 MB.
TEST(FastenerResults, TheCheckKeepsNoResultForEveryFastenerAndCombination) {
  constexpr int kColumns = 10, kRows = 6, kCombinations = 5000;
  auto d = dowel_grid(kColumns, kRows, kCombinations);
  const size_t before = mallinfo2().uordblks;
  ASSERT_EQ(d->cal_nw_verbindungsmittel(), 0);
  const size_t after = mallinfo2().uordblks;
  ASSERT_EQ(d->vm_ergebnisse.size(), kCombinations);
  const size_t pairs = size_t{kColumns} * kRows * kCombinations * sizeof(VM_ERGEBNIS);
  EXPECT_LT(after > before ? after - before : 0, pairs / 8) << "bytes kept by the check";
}
#endif

// Every combination's results, worked out again, are those its governing
// values came from: as many as the fasteners designed, the largest
// verifiable utilisation with the last fastener that reaches it, the count
// of fasteners not verifiable, and the check's governing pair with its
// utilisation (ties to the later pair); also where the load of the other
// member group governs (a node not in equilibrium).
TEST(FastenerResults, EachCombinationsResultsAreThoseOfItsGoverningValues) {
  auto d = dowel_grid(4, 3, 60);
  ASSERT_EQ(d->cal_nw_verbindungsmittel(), 0);
  ASSERT_EQ(d->vm_ergebnisse.size(), 60);
  int other_governs = 0;
  double largest = 0.0;
  int governing_vm = -1, governing_lf = -1;
  for (int i = 0; i < d->vm_ergebnisse.size(); ++i) {
    SCOPED_TRACE(i);
    const VM_LASTFALL_ERGEBNIS& kept = d->vm_ergebnisse[i];
    const std::vector<VM_ERGEBNIS> results = d->fastener_results(i);
    ASSERT_EQ(static_cast<int>(results.size()), 12);
    EXPECT_EQ(kept.n_vm, 12);
    double most = 0.0;
    int at = -1, not_verifiable = 0;
    for (int j = 0; j < 12; ++j) {
      const double u = results[static_cast<size_t>(j)].ausnutzung();
      if (!(u < 2.0e100)) {
        ++not_verifiable;
        continue;
      }
      if (u >= most) {
        most = u;
        at = j;
      }
      if (u >= largest) {
        largest = u;
        governing_vm = j;
        governing_lf = i;
      }
    }
    EXPECT_EQ(kept.max_ausnutzung, most);
    EXPECT_EQ(kept.massgebend, at);
    EXPECT_EQ(kept.nicht_nachweisbar, not_verifiable);
    if (d->vm_gruppe.lastfaelle[i].gruppe != kSideMembers) ++other_governs;
  }
  // The other group's load governs some of the unbalanced combinations.
  EXPECT_GT(other_governs, 0);
  EXPECT_EQ(d->vm_massgebend.ausnutzung, largest);
  EXPECT_EQ(d->vm_massgebend.vm, governing_vm);
  EXPECT_EQ(d->vm_massgebend.lastfall, governing_lf);
  // Outside the check's combinations: no results.
  EXPECT_TRUE(d->fastener_results(60).empty());
  EXPECT_TRUE(d->fastener_results(-1).empty());
}

// Worked out again after an edit without a new check (the side members'
// grade, the same fasteners): they no longer give the values the check
// kept, and are none (they were the new grade's, beside the check's
// utilisations).
TEST(FastenerResults, NoneAfterAnEditWithoutACheck) {
  auto d = dowel_grid(4, 3, 12);
  ASSERT_EQ(d->cal_nw_verbindungsmittel(), 0);
  ASSERT_EQ(d->fastener_results(4).size(), 12u);
  d->input.guete_sh = 2;
  for (int i = 0; i < 12; ++i) EXPECT_TRUE(d->fastener_results(i).empty()) << i;
}

}  // namespace
