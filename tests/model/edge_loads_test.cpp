// The ends and edges of a member that the fasteners' forces load: of every
// fastener the largest share of its force on the member towards each end
// (|cos α|) and edge (|sin α|), α the angle of the force to the grain, with
// the first combination of the largest; a component below 1e-9 of the force
// points nowhere. Written out here from that rule on every fastener, load and
// member of random joints (forces and moments of every direction, loads
// without a moment, nodes in equilibrium and not), and compared bit for bit:
// computed at once, and kept from one check to the next only while the
// positions, the loads and the members' angles and kinds stay.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <tuple>
#include <utility>
#include <vector>

#include "bramid_2_data.h"
#include "check_fasteners.h"
#include "edge_loads.h"
#include "holzgueten.h"
#include "ten_kn_design.h"

namespace {

// The rule on every force of the distribution (Fastener_Force) as it stands.
std::vector<EDGE_LOADS> by_the_rule(const BRAMID_2_DATA& d, int m) {
  const int n = d.vm_gruppe.positionen.size();
  std::vector<EDGE_LOADS> out(static_cast<size_t>(n));
  if (Is_Metal_Plate(m == 0 ? d.input.holzart_sh : d.input.holzart_mh)) return out;
  const double grain = (m == 0 ? d.input.alfa_sh : d.input.alfa_mh) * M_PI / 180.0;
  // The force the fastener gives the side member, takes from the middle one.
  const double sign = m == 0 ? 1.0 : -1.0;
  for (int i = 0; i < d.vm_gruppe.lastfaelle.size(); ++i)
    for (const VM_LASTFALL* lf : {&d.vm_gruppe.lastfaelle[i], Other_Group_Load(d.vm_gruppe, i)}) {
      if (lf == nullptr) continue;
      const double phi = lf->phi * M_PI / 180.0;
      for (int j = 0; j < n; ++j) {
        const VM_KRAFT k = Fastener_Force(*lf, d.vm_gruppe.positionen[j]);
        // The force in the drawing frame (A at phi, C at phi + 90°), then
        // along and across the grain.
        const double fx = sign * (k.F_A * std::cos(phi) - k.F_C * std::sin(phi));
        const double fy = sign * (k.F_A * std::sin(phi) + k.F_C * std::cos(phi));
        const double along = fx * std::cos(grain) + fy * std::sin(grain);
        const double across = -fx * std::sin(grain) + fy * std::cos(grain);
        const double f = std::hypot(along, across);
        const double towards[4] = {-along, along, across, -across};  // left, right, upper, lower
        for (int q = 0; q < 4; ++q) {
          if (!(f > 0.0) || !(towards[q] > 1e-9 * f)) continue;
          EDGE_LOAD& e = out[static_cast<size_t>(j)][static_cast<size_t>(q)];
          if (towards[q] / f > e.share) e = {towards[q] / f, i};
        }
      }
    }
  return out;
}

void expect_same(const std::vector<EDGE_LOADS>& got, const std::vector<EDGE_LOADS>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t j = 0; j < got.size(); ++j)
    for (size_t q = 0; q < 4; ++q) {
      EXPECT_EQ(got[j][q].share, want[j][q].share) << "fastener " << j << " side " << q;
      EXPECT_EQ(got[j][q].combination, want[j][q].combination) << "fastener " << j << " side " << q;
    }
}

// A joint of n fasteners at random places and c combinations at the side
// members' left end and the middle member's right end: forces and moments
// of every direction, every fourth without a moment, every fifth of no load
// at all, every third not in equilibrium.
std::unique_ptr<BRAMID_2_DATA> random_joint(std::mt19937_64* random, int n, int c) {
  std::uniform_real_distribution<double> place(-300.0, 300.0), force(-50.0, 50.0), moment(-8.0, 8.0),
      angle(-180.0, 180.0);
  auto d = std::make_unique<BRAMID_2_DATA>();
  set_input_defaults(&d->input);
  BRAMID_2_INPUT& in = d->input;
  in.schnittig = 2;
  in.holzart_sh = in.holzart_mh = MAT_SOFTWOOD;
  in.alfa_sh = angle(*random);
  in.alfa_mh = angle(*random);
  in.seitig_sh = 1;
  in.seitig_mh = 2;
  for (int j = 0; j < n; ++j) {
    VM_POSITION p;
    p.maske = &in.vm_raster;
    p.pos[0] = place(*random);
    p.pos[1] = place(*random);
    d->vm_gruppe.positionen.append(p);
  }
  for (int i = 0; i < c; ++i) {
    KNOTEN_SCHNITTGROESSEN k;
    Fill_Load_Members(in, &k);
    if (i % 5 != 4) {
      k.staebe[0].N = force(*random);
      k.staebe[0].V = force(*random);
      k.staebe[0].M = i % 4 == 1 ? 0.0 : moment(*random);
    }
    k.set_equilibrium(3);
    if (i % 3 == 2) {
      k.staebe[3].N = force(*random);
      k.staebe[3].V = force(*random);
      k.staebe[3].M = i % 4 == 1 ? 0.0 : moment(*random);
    }
    d->lasten.append(k);
  }
  d->sum_last = static_cast<int>(c % 2);
  EXPECT_EQ(d->check_nachweise_prepared(0), 0);
  return d;
}

TEST(EdgeLoads, TheLargestShareTowardsEachEndAndEdgeAsTheRuleGivesIt) {
  std::mt19937_64 random(71);
  std::uniform_int_distribution<int> fasteners(1, 40), combinations(1, 60);
  for (int k = 0; k < 150; ++k) {
    const int n = fasteners(random), c = combinations(random);
    SCOPED_TRACE(testing::Message() << "joint " << k << ": " << n << " fasteners, " << c << " combinations");
    auto d = random_joint(&random, n, c);
    for (int m = 0; m < 2; ++m) expect_same(Edge_Loads(*d, m), by_the_rule(*d, m));
  }
}

// Three fasteners on a line through the centroid, the middle one on it: its
// force takes no share of the moment, so a combination with a moment gives
// it the same share as the same forces without one. Of equal shares the
// first combination counts, whichever of the two comes first.
TEST(EdgeLoads, EqualSharesWithAndWithoutAMomentGoToTheFirstCombination) {
  for (const bool moment_first : {true, false}) {
    SCOPED_TRACE(moment_first ? "the moment first" : "the moment second");
    auto d = std::make_unique<BRAMID_2_DATA>();
    set_input_defaults(&d->input);
    d->input.schnittig = 2;
    d->input.holzart_sh = d->input.holzart_mh = MAT_SOFTWOOD;
    d->input.alfa_mh = 30.0;
    d->input.seitig_sh = 1;
    d->input.seitig_mh = 2;
    for (double x : {-100.0, 0.0, 100.0}) {
      VM_POSITION p;
      p.maske = &d->input.vm_raster;
      p.pos[0] = x;
      d->vm_gruppe.positionen.append(p);
    }
    for (double M : {moment_first ? 4.0 : 0.0, moment_first ? 0.0 : 4.0}) {
      KNOTEN_SCHNITTGROESSEN k;
      Fill_Load_Members(d->input, &k);
      k.staebe[0].N = 20.0;
      k.staebe[0].V = 7.0;
      k.staebe[0].M = M;
      k.set_equilibrium(3);
      d->lasten.append(k);
    }
    ASSERT_EQ(d->check_nachweise_prepared(0), 0);
    for (int m = 0; m < 2; ++m) {
      const std::vector<EDGE_LOADS> loads = Edge_Loads(*d, m);
      expect_same(loads, by_the_rule(*d, m));
      int loaded = 0;
      for (const EDGE_LOAD& e : loads[1]) {
        if (e.share < 0.0) continue;
        ++loaded;
        EXPECT_EQ(e.combination, 0);
      }
      EXPECT_EQ(loaded, 2);  // one end and one edge
    }
  }
}

// Kept from one check to the next: the same loads give what was worked out,
// and a change of a combination's load, of a position, of a member's angle
// or kind (a plate has none), or of the number of combinations is worked out
// again.
TEST(EdgeLoads, KeptWhileThePositionsLoadsAndMembersStay) {
  std::mt19937_64 random(72);
  auto d = random_joint(&random, 12, 30);
  EDGE_LOAD_MEMO memo;
  const auto expect_current = [&](const char* after) {
    SCOPED_TRACE(after);
    ASSERT_EQ(d->check_nachweise_prepared(0), 0);
    for (int m = 0; m < 2; ++m) expect_same(memo.of(*d, m), by_the_rule(*d, m));
  };
  expect_current("first");
  // An edit that changes neither (a grade, a width): the distribution made
  // anew gives the same bits.
  d->input.guete_sh = 7;
  d->input.b_mh += 20;
  expect_current("grade and width");
  d->lasten[17].staebe[0].V += 5.0;
  d->lasten[17].set_equilibrium(3);
  expect_current("one combination's load");
  {
    // The other group's load alone: a bar of that group in a combination
    // not in equilibrium, where a share of a fastener came from (turned
    // and raised, it changes that share).
    const std::vector<EDGE_LOADS> before = by_the_rule(*d, 1);
    int edited = -1;
    for (const EDGE_LOADS& e : before)
      for (const EDGE_LOAD& q : e)
        if (edited < 0 && q.combination % 3 == 2) edited = q.combination;
    ASSERT_GE(edited, 0);
    ASSERT_NE(Other_Group_Load(d->vm_gruppe, edited), nullptr);
    NODE_BAR& bar = d->lasten[edited].staebe[3];
    std::tie(bar.N, bar.V) = std::pair{-3.0 * bar.V, 3.0 * bar.N};
    expect_current("the other group's load of a combination not in equilibrium");
    bool changed = false;
    const std::vector<EDGE_LOADS> after = by_the_rule(*d, 1);
    for (size_t j = 0; j < after.size(); ++j)
      for (size_t q = 0; q < 4; ++q) changed |= after[j][q].share != before[j][q].share;
    EXPECT_TRUE(changed);
  }
  d->vm_gruppe.positionen[3].pos[1] += 7.5;
  expect_current("one position");
  d->input.alfa_sh += 15.0;
  expect_current("the side member's angle");
  d->input.holzart_mh = MAT_STEEL_PLATE;
  expect_current("the middle member a plate");
  d->input.holzart_mh = MAT_SOFTWOOD;
  expect_current("the middle member timber again");
  d->lasten.removeLast();
  expect_current("one combination less");
}

// The check designs both groups' loads of a combination not in
// equilibrium and puts the governing one first (Take_Governing_Loads); the
// shares do not depend on their order. The loads worked out before the
// check stay after it (the list's spacing chapter) and after an edit that
// changes no load, position or member (a grade), where the other group
// governs. A fastener of 10 kN in every direction: the larger force governs.
TEST(EdgeLoads, KeptThroughACheckWhereTheOtherGroupGoverns) {
  std::mt19937_64 random(73);
  auto d = random_joint(&random, 12, 30);
  EDGE_LOAD_MEMO memo;
  for (int m = 0; m < 2; ++m) expect_same(memo.of(*d, m), by_the_rule(*d, m));
  ASSERT_EQ(memo.worked_out(), 2);
  ASSERT_EQ(Fastener_Check_Run(d.get(), Ten_kN_Design()), 0);
  const int chosen = d->sum_last != 0 ? kMiddleMember : kSideMembers;
  int other_governs = 0;
  for (const VM_LASTFALL& lf : d->vm_gruppe.lastfaelle) other_governs += lf.gruppe != chosen ? 1 : 0;
  ASSERT_GT(other_governs, 0);
  for (int m = 0; m < 2; ++m) expect_same(memo.of(*d, m), by_the_rule(*d, m));
  EXPECT_EQ(memo.worked_out(), 2) << "after the check";
  d->input.guete_mh = 7;
  ASSERT_EQ(d->check_nachweise_prepared(0), 0);
  for (int m = 0; m < 2; ++m) expect_same(memo.of(*d, m), by_the_rule(*d, m));
  EXPECT_EQ(memo.worked_out(), 2) << "after an edit of a grade";
}

// The record of what the forces are worked out from is the whole key: the
// loads read the data object through it alone. Every field of every load and
// position is given a value of its own (a distribution made by the check
// leaves some of them 0, others equal to one another), and the loads are
// compared with the rule on the forces as VM_FORCES gives them from the
// whole records: a field that the forces read and the record leaves out
// gives other loads. Then each field of one load, of one other group's load
// and of one position is changed in turn: a memo that misses one the forces
// read keeps loads that are no longer those of the rule.
TEST(EdgeLoads, WhatTheForcesReadIsWhatTheLoadsAreKeptBy) {
  // Every field of the records but a load's number of fasteners and group
  // and a position's group.
  const std::vector<double VM_LASTFALL::*> load_fields = {
      &VM_LASTFALL::phi, &VM_LASTFALL::I_p,      &VM_LASTFALL::x_s,           &VM_LASTFALL::y_s,  &VM_LASTFALL::r_s,
      &VM_LASTFALL::e_y, &VM_LASTFALL::e_x,      &VM_LASTFALL::phi_s,         &VM_LASTFALL::M,    &VM_LASTFALL::F_a,
      &VM_LASTFALL::F_c, &VM_LASTFALL::M_strich, &VM_LASTFALL::M_exzentrisch, &VM_LASTFALL::k_mod};
  const std::vector<double VM_POSITION::*> position_fields = {
      &VM_POSITION::r_schwerpunkt, &VM_POSITION::gewicht,   &VM_POSITION::winkel_schwerpunkt, &VM_POSITION::n_ef_1,
      &VM_POSITION::n_ef_2,        &VM_POSITION::a_reihe_1, &VM_POSITION::a_reihe_2};
  const std::vector<int VM_POSITION::*> position_ints = {&VM_POSITION::seite, &VM_POSITION::n_reihe_1,
                                                         &VM_POSITION::n_reihe_2};
  std::mt19937_64 random(74);
  std::uniform_real_distribution<double> any(-2.0, 2.0);
  auto d = random_joint(&random, 9, 12);
  // The rule on the forces of the whole records, as the distribution's
  // forces are computed for many combinations (VM_FORCES).
  const auto by_the_forces = [&](int m) {
    const int n = d->vm_gruppe.positionen.size();
    std::vector<EDGE_LOADS> out(static_cast<size_t>(n));
    const double grain = (m == 0 ? d->input.alfa_sh : d->input.alfa_mh) * M_PI / 180.0;
    const double sign = m == 0 ? 1.0 : -1.0;
    const VM_GRUPPE& g = d->vm_gruppe;
    VM_FORCES forces;
    for (int i = 0; i < g.lastfaelle.size(); ++i)
      for (const VM_LASTFALL* lf : {&g.lastfaelle[i], Other_Group_Load(g, i)}) {
        if (lf == nullptr) continue;
        double cp, sp;
        forces.direction(*lf, &cp, &sp);
        for (int j = 0; j < n; ++j) {
          VM_KRAFT k;
          forces.force(*lf, g.positionen, j, &k);
          const double fx = sign * (k.F_A * cp - k.F_C * sp), fy = sign * (k.F_A * sp + k.F_C * cp);
          const double along = fx * std::cos(grain) + fy * std::sin(grain);
          const double across = -fx * std::sin(grain) + fy * std::cos(grain);
          const double f = std::hypot(along, across);
          const double towards[4] = {-along, along, across, -across};
          for (int q = 0; q < 4; ++q) {
            if (!(f > 0.0) || !(towards[q] > 1e-9 * f)) continue;
            EDGE_LOAD& e = out[static_cast<size_t>(j)][static_cast<size_t>(q)];
            if (towards[q] / f > e.share) e = {towards[q] / f, i};
          }
        }
      }
    return out;
  };
  QVector<VM_LASTFALL*> loads;
  for (VM_LASTFALL& lf : d->vm_gruppe.lastfaelle) loads.append(&lf);
  for (VM_LASTFALL& lf : d->vm_gruppe.andere_lastfaelle)
    if (lf.gruppe >= 0) loads.append(&lf);
  ASSERT_GT(loads.size(), d->vm_gruppe.lastfaelle.size());
  for (VM_LASTFALL* lf : loads) {
    for (double VM_LASTFALL::*field : load_fields) lf->*field = any(random);
    lf->I_p = std::fabs(lf->I_p) + 0.5;  // every fastener takes a share of the moment
  }
  for (VM_POSITION& p : d->vm_gruppe.positionen) {
    for (double VM_POSITION::*field : position_fields) p.*field = any(random);
    for (int VM_POSITION::*field : position_ints) p.*field = 2 + static_cast<int>(random() % 5);
  }
  EDGE_LOAD_MEMO memo;
  for (int m = 0; m < 2; ++m) expect_same(memo.of(*d, m), by_the_forces(m));
  VM_LASTFALL* other = loads.back();
  for (VM_LASTFALL* lf : {loads.front(), other})
    for (size_t f = 0; f < load_fields.size(); ++f) {
      SCOPED_TRACE(testing::Message() << (lf == other ? "the other group's load" : "a load") << ", field " << f);
      lf->*load_fields[f] += 0.75;
      for (int m = 0; m < 2; ++m) expect_same(memo.of(*d, m), by_the_forces(m));
    }
  for (int axis = 0; axis < 2; ++axis) {
    SCOPED_TRACE(testing::Message() << "position axis " << axis);
    d->vm_gruppe.positionen[4].pos[axis] += 0.75;
    for (int m = 0; m < 2; ++m) expect_same(memo.of(*d, m), by_the_forces(m));
  }
}

}  // namespace
