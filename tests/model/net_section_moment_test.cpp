// The normal stresses of the members at their net sections through the
// fastener group: each section with the holes it cuts (EN 1995-1-1, 5.2;
// EN 1993-1-1, 6.2.2.2), its N and M from the statics of the member between
// its bar's end and the section (the bar's forces where the distribution
// takes the group's load, the fastener forces of the load distribution before the section),
// the governing section the one of the largest normal stress utilisation;
// and the members' shear at a node not in equilibrium. Expected values by
// hand as each test says.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "bolted_joint.h"
#include "bramid_2_data.h"
#include "check_fasteners.h"
#include "check_members.h"
#include "nad_ec3.h"
#include "nad_record.h"
#include "net_sections.h"

namespace {

// Two C24 side members 60/240 beside a middle S235 plate 10/240, dowels 12
// (the plate drilled to d: holes of 12 mm) in a grid of 2 rows and 4 columns at 72/60 mm (columns at x = ±36, ±108,
// rows at y = ±30); the side members' bar comes in from the left with N =
// 40 kN, V and M = 3 kNm, the plate's from the right balances the node.
struct DowelGridJoint : BoltedJoint {
  explicit DowelGridJoint(double V) : BoltedJoint(0.0, 0.0) {
    BRAMID_2_INPUT& in = d.input;
    in.holzart_mh = MAT_STEEL_PLATE;
    in.guete_mh = 0;  // S235
    in.t_mh = 10;
    in.b_mh = 240;
    in.t_sh = 60;
    in.b_sh = 240;
    in.nw_staebe = 1;
    in.seitig_sh = 1;
    in.seitig_mh = 2;
    in.zeilen = 2;
    in.spalten = 4;
    in.vm_dx = 72;
    in.vm_dy = 60;
    in.vm_raster.vm_typ = FT_DOWEL;
    in.vm_raster.d = 12;
    in.vm_raster.l = 130;
    in.vm_raster.blech_loch = PLATE_HOLE_TIGHT;
    KNOTEN_SCHNITTGROESSEN k;
    k.kled = 2;
    Fill_Load_Members(in, &k);
    k.staebe[0].N = 40;
    k.staebe[0].V = V;
    k.staebe[0].M = 3;
    k.set_equilibrium(3);
    d.lasten = {k};
    d.sum_last = 0;
  }
};

// The joint of the report, in both senses of V against M (the balanced
// plate's bar: N = 40, V, M = -3). Per fastener (Σr² = 2·(108² + 36²)·2 +
// 8·30² = 59040 mm², M/Σr² = 50.813 N/mm) the side members take F_A = 5000 ∓
// 30·50.813 N along and F_C = -V/8 + x·50.813 N across, the plate the
// opposite. The first line of holes from each bar's end lies e = 108 mm
// before the centroid and carries the bar's N and M - e·V (the table's
// signs), the lines beyond it less:
// - V = -8 kN: the side members' first line M = 3 + 0.864 = 3.864 kNm. Their
//   net section (both together, t = 120, two holes of 12 mm at y = ±30):
//   A_n = 120·(240 - 24) = 25920 mm², I_n = 120·240³/12 - 2·(1440·30² +
//   120·12³/12) = 135613440 mm⁴, W_n = 1130112 mm³; σ_t = 1.5432, σ_m =
//   3.4191 N/mm²; f_t,0,d = 0.8·14.5/1.3 = 8.9231, f_m,d = 0.8·24/1.3 =
//   14.7692 (k_mod 0.8, γM 1.3): U_σ = 0.17294 + 0.23150 = 0.40444 (EN
//   1995-1-1, eq. (6.17)). Their second line (x = 36 from the bar's end):
//   N = 40 - 2·5 = 30 kN and M = 3 + 0.288 - 0.7377 = 2.5503 kNm (the bar's
//   -0.036·(-8) and the moment of the first column about (-36, 0): 2·72·
//   4487.8 + 2·30·1524.4 Nmm). The plate's first line M = -3 + 0.864 =
//   -2.136 kNm: σ = 40000/2160 + 2136000/94176 = 18.5185 + 22.6810 =
//   41.1995 N/mm² (A_n = 10·(240 - 24), W_n = 2·(11520000 - 2·(120·900 +
//   1440))/240 = 94176 mm³).
// - V = +8 kN: the plate's first line M = -3 - 0.864 = -3.864 kNm: σ =
//   18.5185 + 41.0296 = 59.5481 N/mm²; its shear in the section after the
//   second column 8 + 2·4.4878 + 2·0.8293 = 18.634 kN, τ = 1.5·18634/2160 =
//   12.940, σ_v = √(59.5481² + 3·12.940²) = 63.627 N/mm², U = 63.627/235 =
//   0.27075 (EN 1993-1-1, 6.2.1(7), γM0 = 1.0). The side members' first
//   line M = 3 - 0.864 = 2.136 kNm: U_σ = 0.17294 + 1.89007/14.7692 =
//   0.30091.
// Tolerances: 0.0005 kN, kNm, N/mm², 1e-4 in U.
TEST(NetSectionMoment, TheFirstLineOfHolesCarriesMAndVTimesItsLever) {
  const SteelFactorOne factor;
  struct Case {
    double V;
    double side_M, side_U, plate_M, plate_sigma, plate_sigma_v, plate_U;
  } const cases[] = {
      {-8.0, 3.864, 0.40444, -2.136, 41.1995, std::nan(""), std::nan("")},
      {8.0, 2.136, 0.30091, -3.864, 59.5481, 63.627, 0.27075},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.V);
    DowelGridJoint j(c.V);
    ASSERT_EQ(j.d.check_nachweise(0), 0) << j.d.arrangement_refusal().toStdString();
    ASSERT_EQ(j.d.cal_nachweise(nullptr, nullptr, 1), 0);
    const MEMBER_CASE_RESULT& side = j.d.member_case_results[SH_LINKS][0];
    EXPECT_NEAR(side.schnittgroessen[0], 40.0, 0.0005);
    EXPECT_NEAR(side.schnittgroessen[4], c.side_M, 0.0005);
    EXPECT_NEAR(side.schnitt_x, 108.0, 1e-9);
    EXPECT_EQ(side.schnitt_loecher, 2.0);
    EXPECT_NEAR(side.schnitt_A_n, 25920.0, 1e-6);
    EXPECT_NEAR(side.schnitt_W_n, 1130112.0, 1e-3);
    EXPECT_NEAR(side.ausnutzung_1, c.side_U, 1e-4);
    const MEMBER_CASE_RESULT& plate = j.d.member_case_results[MH_RECHTS][0];
    EXPECT_NEAR(plate.schnittgroessen[4], c.plate_M, 0.0005);
    EXPECT_NEAR(plate.schnitt_W_n, 94176.0, 1e-3);
    EXPECT_NEAR(plate.sigma, c.plate_sigma, 0.0005);
    if (!std::isnan(c.plate_sigma_v)) {
      EXPECT_NEAR(plate.schnittgroessen[2], 18.634, 0.0005);
      EXPECT_NEAR(plate.sigma_v, c.plate_sigma_v, 0.0005);
      EXPECT_NEAR(plate.ausnutzung, c.plate_U, 1e-4);
    }
    // The member's heading values are those of its governing section.
    EXPECT_NEAR(j.d.member_results[SH_LINKS].W_n, 1130112.0, 1e-3);
    if (c.V < 0) {
      // The second line of the side members, from the statics of the
      // member's sections.
      const MEMBER_SECTIONS s = j.d.member_sections(0);
      ASSERT_EQ(s.sections.size(), 4u);
      std::vector<QPointF> points, forces;
      const VM_LASTFALL& lf = j.d.vm_gruppe.lastfaelle[0];
      for (const VM_POSITION& p : j.d.vm_gruppe.positionen) {
        points.emplace_back(p.pos[0], p.pos[1]);
        const VM_KRAFT k = Fastener_Force(lf, p);
        forces.emplace_back(k.F_A, k.F_C);  // the middle member's grain along x
      }
      std::vector<SECTION_FORCES> f;
      Section_Forces(s, 0.0, SECTION_BAR{40.0, c.V, 3.0, true}, QPointF(lf.x_s, lf.y_s), points, forces, &f);
      EXPECT_NEAR(f[1].N, 30.0, 0.0005);
      EXPECT_NEAR(f[1].M, 2.5503, 0.0005);
      EXPECT_EQ(f[1].before, 2);
    }
  }
}

// The net section of each line across the member deducts the holes that
// line cuts. GL 160/600 at 0° with dowels 12 on two circles: 10 places on r
// = 250 from 18° (x = ±237.76 with y = ±77.25, x = ±146.95 with y = ±202.25,
// x = 0 with y = ±250) and 6 on r = 190 from 0° (x = ±190, x = ±95 with y =
// ±164.54). A = 96000 mm², I = 160·600³/12 = 2.88e9 mm⁴; each hole 12·160 =
// 1920 mm² with its own 160·12³/12 = 23040 mm⁴:
// - x = 0: y = ±250: I_n = 2.88e9 - 2·(1920·62500 + 23040) = 2639953920
//   mm⁴, W_n = 2·I_n/600 = 8799846.4 mm³;
// - x = 237.76: y = ±77.25: I_n = 2.88e9 - 2·(1920·5968.2 + 23040), W_n =
//   9523453 mm³ (the first pair of holes found, which the rule of the
//   fullest row took: +8.2 %);
// - x = 190: one hole at y = 0: W_n = 2·(2.88e9 - 23040)/600 = 9599923.2.
// Tolerance 1 mm³ (the places to 0.01 mm).
TEST(NetSectionMoment, EachSectionDeductsTheHolesItCuts) {
  std::vector<QPointF> points;
  const double pi = std::acos(-1.0);
  for (int i = 0; i < 10; ++i)
    points.emplace_back(250 * std::cos((18 + 36 * i) * pi / 180), 250 * std::sin((18 + 36 * i) * pi / 180));
  for (int i = 0; i < 6; ++i) points.emplace_back(190 * std::cos(60 * i * pi / 180), 190 * std::sin(60 * i * pi / 180));
  const std::vector<MEMBER_HOLE> holes(points.size(), MEMBER_HOLE{1920.0, 12.0, 12.0});
  const MEMBER_SECTIONS s = Member_Net_Sections(points, holes, 0.0, 160.0, 600.0);
  auto at = [&s](double x) -> const NET_SECTION* {
    for (const NET_SECTION& n : s.sections)
      if (std::fabs(n.along - x) < 0.01) return &n;
    return nullptr;
  };
  const NET_SECTION* middle = at(0.0);
  ASSERT_NE(middle, nullptr);
  EXPECT_EQ(middle->holes, 2);
  EXPECT_NEAR(middle->A_n, 96000.0 - 2 * 1920.0, 1e-6);
  EXPECT_NEAR(middle->W_n, 8799846.4, 1.0);
  const NET_SECTION* outer = at(250 * std::cos(18 * pi / 180));
  ASSERT_NE(outer, nullptr);
  EXPECT_EQ(outer->holes, 2);
  EXPECT_NEAR(outer->W_n, 9523453.0, 1.0);
  const NET_SECTION* one = at(190.0);
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->holes, 1);
  EXPECT_NEAR(one->W_n, 9599923.2, 1.0);
  // Sections in the order along the member, 9 distinct lines (x = ±237.76,
  // ±190, ±146.95, ±95, 0).
  EXPECT_EQ(s.sections.size(), 9u);
  for (size_t k = 1; k < s.sections.size(); ++k) EXPECT_LT(s.sections[k - 1].along, s.sections[k].along);
}

// A net section whose holes are not symmetric about the member's axis: the
// stresses from N and M about the net section's own centroid (EN 1993-1-1,
// 6.2.5; the timber's net section alike). Member 60 × 200 mm (t × h), one
// hole of 13 mm (ΔA = 13 · 60 = 780 mm²) 50 mm off the axis, N = 100 kN in
// the axis, no moment, by hand:
// A_n = 12000 - 780 = 11220 mm²; e = -780 · 50 / 11220 = -3.475936 mm (the
// centroid moves away from the hole); I about the axis = 60 · 200³/12 - 780
// (43.5² + 43.5 · 56.5 + 56.5²)/3 = 40000000 - 1960985 = 38039015 mm⁴,
// about the centroid I_n = 38039015 - 11220 · 3.475936² = 37903453.50 mm⁴;
// W_n = I_n / (100 + 3.475936) = 366302.11 mm³ (2 I_n / h = 379034.54 took
// the fibre 100 mm away, +3.5 %); M about the centroid N e = 0.3475936 kNm,
// σ = 100000/11220 + 347593.58/366302.11 = 8.91266 + 0.94893 = 9.86158
// N/mm² (the axis alone: 8.91266, -9.6 %). Two holes at ±50 mm: e = 0, W_n
// = 2 I_n / h exactly as before (I_n = 40000000 - 2 · 1960985 = 36078030,
// W_n = 360780.3). Tolerances 1e-6 relative.
TEST(NetSectionMoment, AnAsymmetricSectionAboutItsOwnCentroid) {
  const MEMBER_HOLE hole{780.0, 13.0, 13.0};
  const std::vector<QPointF> one{QPointF(0.0, -50.0)};
  const MEMBER_SECTIONS s = Member_Net_Sections(one, {hole}, 0.0, 60.0, 200.0);
  ASSERT_EQ(s.sections.size(), 1u);
  const NET_SECTION& n = s.sections[0];
  EXPECT_NEAR(n.A_n, 11220.0, 1e-9);
  EXPECT_NEAR(std::fabs(n.e), 3.475936, 1e-6);
  EXPECT_NEAR(n.I_n, 37903453.50, 0.01);
  EXPECT_NEAR(n.W_n, 366302.11, 0.01);
  std::vector<SECTION_FORCES> f;
  Section_Forces(s, 0.0, SECTION_BAR{100.0, 0.0, 0.0, true}, QPointF(0.0, 0.0), one, {QPointF(0.0, 0.0)}, &f);
  ASSERT_EQ(f.size(), 1u);
  EXPECT_NEAR(f[0].N, 100.0, 1e-9);
  EXPECT_NEAR(std::fabs(f[0].M), 0.3475936, 1e-7);
  double sigma = 0.0;
  ASSERT_EQ(Plate_Stresses(n.A_n, n.W_n, f[0].N, 0.0, f[0].M, &sigma, nullptr, nullptr), 1);
  EXPECT_NEAR(sigma, 9.86158, 1e-5);
  // Symmetric holes: the centroid stays on the axis, W_n = 2 I_n / h.
  const std::vector<QPointF> two{QPointF(0.0, -50.0), QPointF(0.0, 50.0)};
  const MEMBER_SECTIONS t = Member_Net_Sections(two, {hole, hole}, 0.0, 60.0, 200.0);
  ASSERT_EQ(t.sections.size(), 1u);
  EXPECT_EQ(t.sections[0].e, 0.0);
  EXPECT_NEAR(t.sections[0].I_n, 36078030.0, 0.01);
  EXPECT_EQ(t.sections[0].W_n, 2.0 * t.sections[0].I_n / 200.0);
}

// The bars' forces act at the node, where the distribution now takes the
// group's load: the joint above (V = -8 kN) with its dowels moved 10 mm across
// the axis (rows at y = 40 and -20, the centroid at (0, 10)). The side
// members' first line (x = -108) cuts holes at the ordinates -40 and +20
// across n = (0, -1): its net centroid e = -1440·(-40 + 20)/25920 = 1.1111
// mm, Q = (-108, -1.1111). The bar's B = -N w + V v = (-40000, -8000) N at
// the node and its moment -3e6 Nmm: about Q -3e6 + (108·(-8000) - 1.1111·
// (-40000)) = -3819556 Nmm, M = 3.8196 kNm (N = 40 kN 1.1111 mm off the net
// centroid beside M - e·V = 3.864). Taken at the centroid (0, 10), as before
// the distribution took the lever, N stood 11.111 mm off: 3.4196 kNm, and
// the member's statics no longer closed with the fastener forces, which now
// take the bar's load about the node. Tolerance 0.0005 kNm.
TEST(NetSectionMoment, TheBarsForcesActAtTheNodeWhereTheGroupLiesOffIt) {
  DowelGridJoint j(-8.0);
  ASSERT_EQ(j.d.check_nachweise(0), 0) << j.d.arrangement_refusal().toStdString();
  for (VM_POSITION& p : j.d.vm_gruppe.positionen) p.pos[1] += 10.0;
  ASSERT_EQ(j.d.check_nachweise_prepared(0), 0);
  ASSERT_NEAR(j.d.vm_gruppe.y_s, 10.0, 1e-9);
  ASSERT_NE(j.d.vm_gruppe.lastfaelle[0].M_exzentrisch, 0.0);
  ASSERT_EQ(j.d.cal_nachweise(nullptr, nullptr, 1), 0);
  ASSERT_NEAR(j.d.vm_gruppe.y_s, 10.0, 1e-9);  // the layout stays as moved
  const MEMBER_CASE_RESULT& side = j.d.member_case_results[SH_LINKS][0];
  EXPECT_NEAR(side.schnitt_x, 108.0, 1e-9);
  EXPECT_NEAR(side.schnittgroessen[0], 40.0, 0.0005);
  EXPECT_NEAR(side.schnittgroessen[4], 3.8196, 0.0005);
}

// The statics of the sections on random members, bars and fastener forces
// against the equilibrium of the part between the bar's end and each
// section written out: the bar's force B = -N w + V v (w the direction in
// which the bar runs into the joint, v at +90° to it) and its moment -M
// (counter-clockwise; the table's M turns the other way) at the centroid C,
// and every fastener force f_j at p_j strictly before the section's line
// (along w); N(s) = -(B + Σf)·w, V(s) = (B + Σf)·v and, about the net
// section's centroid Q = P + e n (P the section's point on the member's
// axis, n the unit vector across it in which the holes' ordinates x_i are
// taken, e = -Σ ΔA x_i / A_n the centroid of the net area A_n = t h - Σ ΔA
// of the holes the section cuts), M(s) = -(-M + (C - Q) × B + Σ (p_j - Q)
// × f_j). Tolerance 1e-9 relative.
TEST(NetSectionMoment, SectionForcesAreTheStaticsOfThePartBeforeTheSection) {
  std::mt19937 rng(61);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  for (int trial = 0; trial < 200; ++trial) {
    const int n = 1 + trial % 12;
    const double axis = 180.0 * u(rng);
    std::vector<QPointF> points, forces;
    for (int j = 0; j < n; ++j) {
      // Some points share a line across the axis.
      const double along = 100.0 * std::round(3.0 * u(rng)), across = 80.0 * u(rng);
      const double a = axis * std::acos(-1.0) / 180.0;
      points.emplace_back(along * std::cos(a) - across * std::sin(a), along * std::sin(a) + across * std::cos(a));
      forces.emplace_back(5000.0 * u(rng), 5000.0 * u(rng));
    }
    const std::vector<MEMBER_HOLE> holes(points.size(), MEMBER_HOLE{120.0, 12.0, 12.0});
    const MEMBER_SECTIONS s = Member_Net_Sections(points, holes, axis, 10.0, 300.0);
    const SECTION_BAR bar{20.0 * u(rng), 20.0 * u(rng), 5.0 * u(rng), trial % 2 == 0};
    const QPointF C(30.0 * u(rng), 30.0 * u(rng));
    // Every fifth member gets the forces of its first fasteners only: the
    // others give it nothing and do not count before a section.
    const int n_forces = trial % 5 == 4 ? n / 2 : n;
    forces.resize(static_cast<size_t>(n_forces));
    std::vector<SECTION_FORCES> f;
    Section_Forces(s, axis, bar, C, points, forces, &f);
    ASSERT_EQ(f.size(), s.sections.size());
    const double a = axis * std::acos(-1.0) / 180.0;
    const double ux = std::cos(a), uy = std::sin(a), sg = bar.from_left ? 1.0 : -1.0;
    const double wx = sg * ux, wy = sg * uy, vx = -wy, vy = wx;
    const double Bx = 1000.0 * (-bar.N * wx + bar.V * vx), By = 1000.0 * (-bar.N * wy + bar.V * vy);
    for (size_t k = 0; k < s.sections.size(); ++k) {
      const double line = s.sections[k].along;
      // The net centroid: the holes on the section's line (each 120 mm² over
      // 12 mm) at their ordinates across the axis, n = (sin a, -cos a).
      double A_n = 10.0 * 300.0, S = 0.0;
      for (int j = 0; j < n; ++j) {
        const double along = points[j].x() * ux + points[j].y() * uy;
        if (!(std::fabs(along - line) < 12.0)) continue;
        const double x = points[j].x() * uy - points[j].y() * ux;
        A_n -= 120.0;
        S -= 120.0 * x;
      }
      const double e = S / A_n;
      EXPECT_NEAR(s.sections[k].e, e, 1e-9);
      const double Px = line * ux + e * uy, Py = line * uy - e * ux;
      double Tx = Bx, Ty = By;
      double M = -1e6 * bar.M + ((C.x() - Px) * By - (C.y() - Py) * Bx);
      int before = 0;
      for (int j = 0; j < n; ++j) {
        const double along = points[j].x() * ux + points[j].y() * uy;
        const bool is_before = bar.from_left ? along < line - kSameSectionLine : along > line + kSameSectionLine;
        if (!is_before || j >= n_forces) continue;
        ++before;
        Tx += forces[j].x();
        Ty += forces[j].y();
        M += (points[j].x() - Px) * forces[j].y() - (points[j].y() - Py) * forces[j].x();
      }
      SCOPED_TRACE(testing::Message() << "trial " << trial << " section " << k);
      EXPECT_EQ(f[k].before, before);
      EXPECT_NEAR(f[k].N, -(Tx * wx + Ty * wy) * 0.001, 1e-9 * (1.0 + std::fabs(f[k].N)));
      EXPECT_NEAR(f[k].V, (Tx * vx + Ty * vy) * 0.001, 1e-9 * (1.0 + std::fabs(f[k].V)));
      EXPECT_NEAR(f[k].M, -M * 1e-6, 1e-9 * (1.0 + std::fabs(f[k].M)));
    }
  }
}

// A node not in equilibrium: three bolts in one row at x = -60, 0, 60 (C24
// side members from the left, middle member from the right), only the side
// members' bar loaded with V = 6 kN and M = 0.6 kNm; the middle member group
// chosen brings nothing, the side members' load governs the fasteners. Its
// distribution (Σr² = 7200 mm², M/Σr² = 83.33 N/mm): the fasteners give the
// side members F_C = -2 + x·0.08333 kN across: -7, -2, 3 kN. Each member's
// shear in the sections through the group (the bar's V less what the
// fasteners between its end and the section take, at least |V| of the bar)
// takes either group's fastener forces:
// - side members from the left: 6, 6 - 7 = -1, -1 - 2 = -3: V = 6 kN;
// - middle member (no bar forces) from the right, which takes -F: after the
//   fastener at x = 60 its V is 3 kN, after x = 0 3 - 2 = 1 kN: V = 3 kN.
// The middle member's normal stresses take the same forces: its lines of
// one hole each carry, from its end, M = 0, then 3 kN · 0.060 m = 0.180 kNm
// about x = 0, then 3 · 0.120 - 2 · 0.060 = 0.240 kNm about x = -60 (with
// the forces -3 and +2 kN it takes from the first two): the last governs.
// Tolerance 0.0005 kN, kNm.
TEST(MemberShear, ANodeNotInEquilibriumHandValues) {
  BoltedJoint j(0.0, 0.0);
  BRAMID_2_INPUT& in = j.d.input;
  in.spalten = 3;
  in.vm_dx = 60;
  in.nw_staebe = 1;
  in.seitig_sh = 1;
  in.seitig_mh = 2;
  KNOTEN_SCHNITTGROESSEN k;
  k.kled = 2;
  Fill_Load_Members(in, &k);
  k.staebe[0].V = 6.0;
  k.staebe[0].M = 0.6;
  j.d.lasten = {k};
  j.d.sum_last = 1;
  ASSERT_FALSE(Node_In_Equilibrium(in, k));
  ASSERT_EQ(j.d.check_nachweise(0), 0) << j.d.arrangement_refusal().toStdString();
  ASSERT_EQ(j.d.cal_nachweise(nullptr, nullptr, 1), 0);
  ASSERT_EQ(j.d.vm_gruppe.positionen.size(), 3);
  EXPECT_NEAR(Member_Joint_Shear_Of(j.d, SH_LINKS, 0).V, 6.0, 0.0005);
  EXPECT_NEAR(Member_Joint_Shear_Of(j.d, MH_RECHTS, 0).V, 3.0, 0.0005);
  EXPECT_NEAR(j.d.member_case_results[MH_RECHTS][0].schnittgroessen[2], 3.0, 0.0005);
  const MEMBER_CASE_RESULT& middle = j.d.member_case_results[MH_RECHTS][0];
  EXPECT_NEAR(std::fabs(middle.schnittgroessen[4]), 0.240, 0.0005);
  EXPECT_NEAR(middle.schnitt_x, -60.0, 1e-9);
  EXPECT_EQ(middle.schnitt_davor, 2.0);
}

}  // namespace
