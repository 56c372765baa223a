// A member's net sections are worked out once for the same points, holes,
// axis, thickness and depth, and kept: both halves of a member in one check
// and the print list after it share them. Anything they were worked out
// from that changes, to the last bit, works them out anew.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "bolted_joint.h"
#include "net_sections.h"

namespace {

MEMBER_HOLE Hole(double d0, double t) {
  MEMBER_HOLE h;
  h.dA = d0 * t;
  h.w = h.tolerance = d0;
  h.count = 1.0;
  h.over = t;
  h.plate = true;
  return h;
}

// The kept sections equal those worked out afresh, figure by figure.
void Expect_Same_Sections(const MEMBER_SECTIONS& a, const MEMBER_SECTIONS& b) {
  ASSERT_EQ(a.sections.size(), b.sections.size());
  EXPECT_EQ(a.order, b.order);
  EXPECT_EQ(a.weakest, b.weakest);
  for (size_t k = 0; k < a.sections.size(); ++k) {
    EXPECT_EQ(a.sections[k].A_n, b.sections[k].A_n) << k;
    EXPECT_EQ(a.sections[k].W_n, b.sections[k].W_n) << k;
    EXPECT_EQ(a.sections[k].path, b.sections[k].path) << k;
  }
}

// Four holes in a diamond (a zig-zag governs) in a plate 200 × 10: asked
// again with the same arguments, the sections kept; each argument changed
// by a hair, sections worked out anew and equal to Member_Net_Sections of
// the changed arguments.
TEST(KeptSections, TheSameArgumentsGiveTheKeptSectionsAndAnyChangeNewOnes) {
  std::vector<QPointF> points = {{0.0, 60.0}, {0.0, -20.0}, {30.0, 20.0}, {30.0, -60.0}};
  std::vector<MEMBER_HOLE> holes(points.size(), Hole(13.0, 10.0));
  double axis = 0.0, t = 10.0, h = 200.0;
  MEMBER_SECTIONS_KEPT kept;
  const auto first = kept.get(points, holes, axis, t, h);
  EXPECT_EQ(kept.get(points, holes, axis, t, h), first);
  Expect_Same_Sections(*first, Member_Net_Sections(points, holes, axis, t, h));
  const double hair = 1e-12;
  const auto changed = [&](const char* what) {
    SCOPED_TRACE(what);
    const auto again = kept.get(points, holes, axis, t, h);
    EXPECT_NE(again, first);
    Expect_Same_Sections(*again, Member_Net_Sections(points, holes, axis, t, h));
    EXPECT_EQ(kept.get(points, holes, axis, t, h), again);
  };
  points[3].setX(30.0 + hair);
  changed("a point");
  holes[1].dA += hair;
  changed("a hole's deduction");
  holes[2].tolerance = 20.0;
  changed("a hole's tolerance");
  holes[0].plate = false;
  changed("a hole no longer a plate's");
  axis = 30.0;
  changed("the axis");
  t = 10.0 + hair;
  changed("the thickness");
  h = 200.0 - hair;
  changed("the depth");
  points.pop_back();
  holes.pop_back();
  changed("one point fewer");
  points[0].setY(std::numeric_limits<double>::quiet_NaN());
  const auto not_a_number = kept.get(points, holes, axis, t, h);
  EXPECT_NE(kept.get(points, holes, axis, t, h), not_a_number);  // equal to nothing, itself neither
  kept.forget();
  points[0].setY(60.0);
  const auto after_forget = kept.get(points, holes, axis, t, h);
  Expect_Same_Sections(*after_forget, Member_Net_Sections(points, holes, axis, t, h));
}

// The data object keeps a member's sections: the middle steel plate of a
// joint of four bolts asked twice (as its two halves ask in one check) gives
// the same sections; a changed thickness of the plate new ones, equal to
// those worked out afresh; the side members keep theirs apart.
TEST(KeptSections, TheDataObjectKeepsEachMembersSections) {
  BoltedJoint j(50.0, 0.0);
  j.d.input.holzart_mh = MAT_STEEL_PLATE;
  j.d.input.guete_mh = 0;
  j.d.input.t_mh = 10;
  j.d.input.zeilen = j.d.input.spalten = 2;
  j.d.forget_member_sections();
  j.check_as_laid_out();
  ASSERT_EQ(j.d.vm_gruppe.positionen.size(), 4);
  const auto plate = j.d.kept_member_sections(1);
  const auto side = j.d.kept_member_sections(0);
  EXPECT_EQ(j.d.kept_member_sections(1), plate);
  EXPECT_EQ(j.d.kept_member_sections(0), side);
  EXPECT_NE(plate, side);
  EXPECT_EQ(plate->t, 10.0);
  j.d.input.t_mh = 12;
  const auto thicker = j.d.kept_member_sections(1);
  EXPECT_NE(thicker, plate);
  EXPECT_EQ(thicker->t, 12.0);
  EXPECT_EQ(j.d.kept_member_sections(0), side);
  // The copy the print list takes is the kept one.
  const MEMBER_SECTIONS copy = j.d.member_sections(1);
  Expect_Same_Sections(copy, *thicker);
}

}  // namespace
