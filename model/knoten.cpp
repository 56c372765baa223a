#include "knoten.h"

#include <cmath>

#include "angles.h"
#include "bramid_2_input.h"

double NODE_BAR::force_x() const {
  const double t = Radians_From_Degrees(winkel);
  return N * std::cos(t) - V * std::sin(t);
}

double NODE_BAR::force_y() const {
  const double t = Radians_From_Degrees(winkel);
  return N * std::sin(t) + V * std::cos(t);
}

KNOTEN_SCHNITTGROESSEN::KNOTEN_SCHNITTGROESSEN() : name(QStringLiteral("Last")), kled(3) {
  for (int i = 0; i < kStaebe; ++i) staebe[i].nummer = i;
  resultierende[0] = resultierende[1] = resultierende[2] = 0.0;
}

void KNOTEN_SCHNITTGROESSEN::cal_resultant() {
  resultierende[0] = resultierende[1] = resultierende[2] = 0.0;
  for (const NODE_BAR& bar : staebe) {
    if (!bar.vorhanden) continue;
    resultierende[0] += bar.force_x();
    resultierende[1] += bar.force_y();
    resultierende[2] += bar.M;
  }
}

void KNOTEN_SCHNITTGROESSEN::set_equilibrium(int k) {
  if (k < 0 || k >= kStaebe) return;
  double sx = 0.0, sy = 0.0, sm = 0.0;
  for (int i = 0; i < kStaebe; ++i) {
    if (i == k || !staebe[i].vorhanden) continue;
    sx += staebe[i].force_x();
    sy += staebe[i].force_y();
    sm += staebe[i].M;
  }
  // Bar k carries -(sum) in the frame of the joint, turned into its own axes.
  NODE_BAR& bar = staebe[k];
  const double t = Radians_From_Degrees(bar.winkel);
  bar.M = -sm;
  bar.N = -(sx * std::cos(t) + sy * std::sin(t));
  bar.V = sx * std::sin(t) - sy * std::cos(t);
}

double Bar_Angle(const BRAMID_2_INPUT& in, int end) {
  const double delta = in.alfa_mh - in.alfa_sh;
  switch (end) {
    case 0:
      return delta;
    case 1:
      return delta + 180.0;
    case 3:
      return 180.0;
    default:
      return 0.0;
  }
}

void Fill_Load_Members(const BRAMID_2_INPUT& in, KNOTEN_SCHNITTGROESSEN* last) {
  if (last == nullptr) return;
  for (int i = 0; i < kStaebe; ++i) {
    last->staebe[i].vorhanden = Member_End_Present(in, i) ? 1 : 0;
    last->staebe[i].winkel = Bar_Angle(in, i);
  }
  last->cal_resultant();
}

namespace {

// ΣX, ΣY, ΣM of the bars first .. first + count - 1 at their Bar_Angle,
// of those that meet at the node (the rows of the load table and of the
// list): a bar the members do not bring has no load.
void bar_sums(const BRAMID_2_INPUT& in, const KNOTEN_SCHNITTGROESSEN& last, int first, int count, double sums[3]) {
  sums[0] = sums[1] = sums[2] = 0.0;
  for (int i = first; i < first + count; ++i) {
    if (!Member_End_Present(in, i)) continue;
    NODE_BAR bar = last.staebe[i];
    bar.winkel = Bar_Angle(in, i);
    sums[0] += bar.force_x();
    sums[1] += bar.force_y();
    sums[2] += bar.M;
  }
}

}  // namespace

GROUP_LOAD Group_Load(const BRAMID_2_INPUT& in, const KNOTEN_SCHNITTGROESSEN& last, int group) {
  double s[3];
  const bool side = group == kSideMembers;
  bar_sums(in, last, side ? 0 : 2, 2, s);
  // kN and kNm of the table in N and Nmm; the side members' (ΣX, -ΣY, ΣM),
  // the middle member's (-ΣX, ΣY, -ΣM).
  const double sign = side ? 1.0 : -1.0;
  GROUP_LOAD g;
  g.F_a = sign * s[0] * 1000.0;
  g.F_c = -sign * s[1] * 1000.0;
  g.M = sign * s[2] * 1000000.0;
  return g;
}

void Node_Sums(const BRAMID_2_INPUT& in, const KNOTEN_SCHNITTGROESSEN& last, double sums[3]) {
  bar_sums(in, last, 0, kStaebe, sums);
}

bool Node_In_Equilibrium(const BRAMID_2_INPUT& in, const KNOTEN_SCHNITTGROESSEN& last) {
  double s[3];
  Node_Sums(in, last, s);
  // A sum that is not a number is no equilibrium.
  for (double v : s)
    if (!(std::fabs(v) < kEquilibriumTolerance)) return false;
  return true;
}

namespace {

// Some bar of some combination that meets at the node (present) or does not
// carries a force or a moment.
bool loaded_bars(const BRAMID_2_INPUT& in, const QList<KNOTEN_SCHNITTGROESSEN>& lasten, bool present) {
  for (const KNOTEN_SCHNITTGROESSEN& last : lasten)
    for (int i = 0; i < kStaebe; ++i) {
      const NODE_BAR& bar = last.staebe[i];
      if (Member_End_Present(in, i) == present && (bar.N != 0.0 || bar.V != 0.0 || bar.M != 0.0)) return true;
    }
  return false;
}

}  // namespace

bool Combinations_Carry_Loads(const BRAMID_2_INPUT& in, const QList<KNOTEN_SCHNITTGROESSEN>& lasten) {
  return loaded_bars(in, lasten, true);
}

bool Loads_On_Absent_Bars(const BRAMID_2_INPUT& in, const QList<KNOTEN_SCHNITTGROESSEN>& lasten) {
  return loaded_bars(in, lasten, false);
}
