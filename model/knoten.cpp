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

void Fill_Load_Members(const BRAMID_2_INPUT& in, KNOTEN_SCHNITTGROESSEN* last) {
  if (last == nullptr) return;
  const double delta = in.alfa_mh - in.alfa_sh;
  const double angles[kStaebe] = {delta, delta + 180.0, 0.0, 180.0};
  for (int i = 0; i < kStaebe; ++i) {
    last->staebe[i].vorhanden = Member_End_Present(in, i) ? 1 : 0;
    last->staebe[i].winkel = angles[i];
  }
  last->cal_resultant();
}
