// The member checks of the joint through the connection check: the shear
// force of a member under the group's moment, the normal stress of a plate
// at its governing edge, the holes each member deducts and the size-factor
// switch. Expected values by hand as each test says.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "bolted_joint.h"
#include "bramid_2_data.h"
#include "check_members.h"
#include "material_names.h"
#include "nad_ec3.h"
#include "nad_record.h"
#include "steel_table_3_1.h"
#include "stguete.h"

namespace {

// The bolted joint (M12, C24, two shear planes) widened to 300 mm with the
// side member's left end and the middle member's right end at the node,
// loaded at the side member (sum_last 0) by V = 10 kN and the moment M (kNm)
// turning counter-clockwise; the load table's M_d turns clockwise: -M.
struct MomentJoint : BoltedJoint {
  MomentJoint(double M) : BoltedJoint(0.0, 0.0) {
    BRAMID_2_INPUT& in = d.input;
    in.b_sh = in.b_mh = 300;
    in.seitig_sh = 1;
    in.seitig_mh = 2;
    in.nw_staebe = 1;
    in.vm_kreis1 = in.vm_kreis2 = in.vm_raster;
    in.r1_alfa = in.r2_alfa = 0;
    KNOTEN_SCHNITTGROESSEN last;
    last.staebe[0].V = 10.0;
    last.staebe[0].M = -M;
    d.lasten = {last};
    d.sum_last = 0;
  }
  // The connection check; the shear force V_d of a member (kN).
  void check() {
    ASSERT_EQ(check_as_laid_out(), 0);
    ASSERT_EQ(d.cal_nachweise(nullptr, nullptr, 1), 0);
  }
  double V(BRAMID_2_STAB_TYP m) const {
    return d.member_case_results[m].isEmpty() ? std::nan("") : d.member_case_results[m][0].schnittgroessen[2];
  }
};

// The side member's bar comes in from the left (its V at +90° to its
// direction into the node, M counter-clockwise, as the distribution takes
// them), the middle member's from the right without forces of its own. The
// shear force in a section through the group is the bar's V minus what the
// fasteners between the bar's end and the section take from the member
// across its axis (each fastener Q/n and the moment's share M·Δx/Σr² of the
// distribution, Δx its place along the members from the centroid); the
// largest over the sections, at least |V_bar|:
// - grid 3 × 3 at p1 = 84, p2 = 48 mm: Σr² = 6·84² + 6·48² = 56160 mm²; the
//   section between the first and the second column: the side member
//   2Q/3 + 3·M·p1/Σr² = 6.6667 + 3·2e6·84/56160 N = 6.6667 + 8.9744 =
//   15.6410 kN; the middle member (V_bar 0) in the same section from its
//   end, six fasteners: 2Q/3 + 8.9744 = 15.6410 kN. With M = -2 kNm the
//   side member's sections give 10 - 3.3333 - 8.9744 = -2.3077 and
//   -5.6410: |V_bar| = 10 governs; the middle member after its first column
//   3·M·p1/Σr² - Q/3 = 8.9744 - 3.3333 = 5.6410 kN;
// - one circle of 6 on r = 60 mm from 0°: Σr² = 6·3600 = 21600 mm²; the
//   section through the centre, the places at 0°, ±60° (Δx = 60, 30, 30)
//   beyond it: Q/2 + M·120/21600 = 5 + 11.1111 = 16.1111 kN, both members;
// - two circles, 8 on r = 100 and 4 on r = 40: Σr² = 8·10⁴ + 4·1600 =
//   86400 mm²; the section between the places at Δx = -40 and 0 keeps
//   four on the side member's side (Δx = -100, -70.71 twice, -40):
//   Q - 4Q/12 + M·(100 + 2·70.711 + 40)/86400 = 6.6667 + 6.5144 =
//   13.1811 kN; the middle member's eight on the other side give the same.
// Tolerance 0.5 N.
TEST(MemberShear, TheLargestSectionThroughTheFastenerGroup) {
  struct Case {
    const char* name;
    int anordnung;
    double M, side, middle;
  } cases[] = {
      {"grid", 0, 2.0, 15.6410, -15.6410},
      {"grid, opposite moment", 0, -2.0, 10.0, 5.6410},
      {"one circle", 3, 2.0, 16.1111, -16.1111},
      {"two circles", 4, 2.0, 13.1811, -13.1811},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MomentJoint j(c.M);
    BRAMID_2_INPUT& in = j.d.input;
    in.anordnung = c.anordnung;
    in.zeilen = in.spalten = 3;
    in.vm_dx = 84;
    in.vm_dy = 48;
    in.r1 = c.anordnung == 4 ? 100 : 60;
    in.n_r1 = c.anordnung == 4 ? 8 : 6;
    in.r2 = 40;
    in.n_r2 = 4;
    j.check();
    ASSERT_EQ(j.d.vm_gruppe.positionen.size(), c.anordnung == 0 ? 9 : c.anordnung == 3 ? 6 : 12);
    EXPECT_NEAR(j.V(SH_LINKS), c.side, 0.0005);
    EXPECT_NEAR(j.V(MH_RECHTS), c.middle, 0.0005);
  }
}

// The governing section of the grid above, as the list states it: three
// fasteners between the side member's end and the section between the
// columns at x = 84 and 0 mm from the centroid (towards the bar's end), which
// take 3·(10/9 - 2.9915) = -5.6410 kN from it. One fastener: no section
// passes through the group, V_d is the bar's own.
TEST(MemberShear, TheGoverningSectionIsNamed) {
  MomentJoint j(2.0);
  j.d.input.zeilen = j.d.input.spalten = 3;
  j.d.input.vm_dx = 84;
  j.d.input.vm_dy = 48;
  j.check();
  const MEMBER_JOINT_SHEAR s = Member_Joint_Shear_Of(j.d, SH_LINKS, 0);
  EXPECT_EQ(s.n, 3);
  EXPECT_NEAR(s.x_1, 84.0, 1e-9);
  EXPECT_NEAR(s.x_2, 0.0, 1e-9);
  EXPECT_NEAR(s.V_bar, 10.0, 1e-12);
  EXPECT_NEAR(s.F_q, -5.6410, 0.0005);

  MomentJoint one(2.0);
  one.check();
  ASSERT_EQ(one.d.vm_gruppe.positionen.size(), 1);
  const MEMBER_JOINT_SHEAR o = Member_Joint_Shear_Of(one.d, SH_LINKS, 0);
  EXPECT_EQ(o.n, 0);
  EXPECT_DOUBLE_EQ(o.V, 10.0);
}

// The bolted joint's middle member made a steel plate of 10 mm and the grade
// given, two M16 bolts 78 mm apart across it in the normal holes of EN
// 1090-2 (d0 18 mm), the member checks on.
void steel_middle_plate(BRAMID_2_INPUT* in, int grade) {
  in->holzart_mh = MAT_STEEL_PLATE;
  in->guete_mh = grade;
  in->t_mh = 10;
  in->nw_staebe = 1;
  in->zeilen = 2;
  in->vm_dy = 78;
  in->vm_raster.d = 16;
  in->vm_raster.bolzen_index = 4;
  in->vm_raster.blech_loch = PLATE_HOLE_NORMAL;
}

// A steel middle plate S235 (f_y = 235, γM0 = 1.0) of 10 × 200 mm between
// two C24 side members of 40 × 240 mm, two M16 bolts at y = ±39 mm across
// it:
// - the plate's holes are the normal clearance holes of EN 1090-2, Table
//   11, d0 = 16 + 2 = 18 mm: A_n = 10·(200 - 2·18) = 1640 mm²; I_n = 10·200³/12
//   - 2·180·(39² + 18²/12) = 6666666.67 - 557280 = 6109386.67 mm⁴, W_n =
//   2·I_n/200 = 61093.87 mm³; the side members (40 mm each, both together)
//   their own holes of d + 1 = 17 mm (EN 1995-1-1, 10.4.3): A_n = 2·40·(240
//   - 2·17) = 16480 mm²; in one shear plane the plate as Seitenblech 2 the
//   same, the one side member 40·(240 - 2·17) = 8240 mm²;
// - N = -30 kN and M = 2 kNm on the plate's bar: the edge where both add
//   carries 30000/1640 + 2e6/61093.87 = 18.2927 + 32.7365 = 51.0292 N/mm²
//   (EN 1993-1-1, 6.2.1(7)), compression: σ = -51.0292, U = 51.0292/235 =
//   0.217146; the bolts stand in one line across the plate, no section
//   passes through the group: V = 0, σ_v = |σ|. With N = +30 kN and M = -2
//   kNm the same edge stress in tension.
// Tolerance 0.0005 N/mm², 1e-5 in U, 1e-6 mm² for the areas.
TEST(PlateCheck, TheGoverningEdgeCarriesNormalForceAndMoment) {
  const SteelFactorOne gamma_m0;
  struct Case {
    int shear_planes;
    double sign, A_n_side;
  } cases[] = {{2, 1.0, 16480.0}, {2, -1.0, 16480.0}, {1, 1.0, 8240.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shear_planes);
    SCOPED_TRACE(c.sign);
    const double sign = c.sign;
    BoltedJoint j(0.0, 0.0);
    BRAMID_2_INPUT& in = j.d.input;
    steel_middle_plate(&in, 0);  // S235
    in.schnittig = in.vm_raster.schnittig = c.shear_planes;
    in.b_sh = 240;
    in.seitig_mh = 2;
    in.seitig_sh = 1;
    in.vm_raster.l = c.shear_planes == 2 ? 90 : 50;
    j.d.lasten[0].staebe[3].N = -30.0 * sign;
    j.d.lasten[0].staebe[3].M = 2.0 * sign;
    j.d.lasten[0].staebe[0].N = -30.0 * sign;
    ASSERT_EQ(j.d.check_nachweise(0), 0);
    ASSERT_EQ(j.d.vm_gruppe.positionen.size(), 2);
    ASSERT_EQ(j.d.cal_nachweise(nullptr, nullptr, 1), 0);
    const MEMBER_RESULT& plate = j.d.member_results[MH_RECHTS];
    EXPECT_NEAR(plate.A_n, 1640.0, 1e-6);
    EXPECT_NEAR(plate.W_n, 61093.87, 0.005);
    EXPECT_NEAR(j.d.member_results[SH_LINKS].A_n, c.A_n_side, 1e-6);
    const MEMBER_CASE_RESULT& cr = j.d.member_case_results[MH_RECHTS][0];
    EXPECT_NEAR(cr.sigma, -51.0292 * sign, 0.0005);
    EXPECT_NEAR(cr.sigma_v, 51.0292, 0.0005);
    EXPECT_NEAR(cr.ausnutzung, 51.0292 / 235.0, 1e-5);
    EXPECT_NEAR(cr.ausnutzung, 0.217146, 1e-5);
  }
}

// The steel of a plate's grade is the one its name states: grades 0 to 3 are
// the two entries of the steel list (0 "S235 (St37)", 1 to 3 "S355
// (St52)"), every higher grade the steel of that number. The plate's check
// takes its f_y (f_y,d = f_y / gamma_M0, gamma_M0 = 1.0 here; EN 1993-1-1,
// 6.1) and the bearing its f_u (EN 1993-1-8, Table 3.4), from the Eurocode
// table of the steels, t = 10 mm below t1 = 40 mm; f_y and f_u each the
// lesser of the table's and EN 1993-1-1, Table 3.1's where Table 3.1 names
// the steel. By hand, the values of the steel table: grade 0 S235 235, 360;
// grades 1 to 3 S355 355, 490 (before: the steels numbered 1 to 3,
// S235JRG1, S235JRG2, S235J0, 235 and 360 each, beside the name S355);
// grade 6 S275 275, 410; grade 29 "S235 (1052)" min(240; 235) = 235, 360;
// grade 31 "S355 (1052)" min(360; 355) = 355 and min(510; 510) = 510 (Table
// 3.1's S355 up to 40 mm). Every other grade the table names: the values of
// the steel whose name (the list's table) is the plate's, f_y and f_u at
// most Table 3.1's. Exact.
TEST(PlateCheck, EachGradeIsDesignedWithTheSteelItsNameStates) {
  const SteelFactorOne gamma_m0;
  const struct {
    int grade;
    double f_y, f_u;
  } by_hand[] = {{0, 235, 360}, {1, 355, 490},  {2, 355, 490}, {3, 355, 490},
                 {6, 275, 410}, {29, 235, 360}, {31, 355, 510}};
  for (int grade = 0; grade <= 43; ++grade) {
    SCOPED_TRACE(grade);
    const std::string name = Material_Grade_Name(MAT_STEEL_PLATE, grade);
    ASSERT_FALSE(name.empty());
    // The steel of that name in the list's table, its values in the
    // Eurocode table.
    const STEEL_GRADE* named = nullptr;
    for (int number = 0; number <= 43 && !named; ++number)
      if (name == Steel_Grade_Name(number)) named = Steel_Grade_Record(number | STEEL_EN_TABLE);
    ASSERT_NE(named, nullptr) << name;
    double f_y = named->f_y_1, f_u = named->f_u;
    if (const zqtest::TABLE_3_1_ROW* r = zqtest::Table_3_1_Row(name)) {
      f_y = std::min(f_y, r->f_y_40);
      f_u = std::min(f_u, r->f_u_40);
    }
    for (const auto& h : by_hand) {
      if (h.grade != grade) continue;
      EXPECT_EQ(f_y, h.f_y);
      EXPECT_EQ(f_u, h.f_u);
      f_y = h.f_y, f_u = h.f_u;
    }
    BoltedJoint j(0.0, 0.0);
    steel_middle_plate(&j.d.input, grade);
    j.d.lasten[0].staebe[2].N = -30.0;
    j.d.lasten[0].staebe[3].N = 30.0;
    ASSERT_EQ(j.d.check_nachweise(0), 0);
    ASSERT_EQ(j.d.cal_nachweise(nullptr, nullptr, 1), 0);
    ASSERT_FALSE(j.d.member_case_results[MH_RECHTS].isEmpty());
    EXPECT_EQ(j.d.member_case_results[MH_RECHTS][0].f_y_d, f_y);
    EXPECT_EQ(j.d.lochleibung_massgebend.f_u, f_u);
  }
}

// C24 middle member 48 × 108 mm in tension, short-term: k_mod 0.9, γM = 1.3, one M12
// bolt (hole 13 mm): A_n = 48·108 - 13·48 = 4560 mm², N = 45 kN: σ_t =
// 9.8684 N/mm². f_t,0,k = 14.5 N/mm²; with "kh-Wert berücksichtigen" k_h =
// (150/108)^0.2 = 1.067907 (EN 1995-1-1, 3.2(3)): f_t,0,d = 0.9·14.5·1.067907
// /1.3 = 10.7201, U = 0.92055; without it f_t,0,d = 0.9·14.5/1.3 = 10.0385,
// U = 0.98306 (6.1.2, eq. 6.1). Tolerance 0.0005 N/mm², 1e-5 in U.
TEST(MemberCheck, TheSizeFactorOnlyWhenAsked) {
  struct Case {
    int mit_kh;
    double f_t_d, u;
  } cases[] = {{1, 10.7201, 0.92055}, {0, 10.0385, 0.98306}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mit_kh);
    BoltedJoint j(45.0, 0.0);
    BRAMID_2_INPUT& in = j.d.input;
    in.t_mh = 48;
    in.b_mh = 108;
    in.vm_raster.l = 130;
    in.nw_staebe = 1;
    in.mit_kh = c.mit_kh;
    in.seitig_mh = 2;
    // Short-term: k_mod 0.9 for C24 in service class 1 (EN 1995-1-1,
    // Table 3.1).
    j.d.lasten[0].kled = LDC_SHORT;
    ASSERT_EQ(j.d.check_nachweise(0), 0);
    ASSERT_EQ(j.d.cal_nachweise(nullptr, nullptr, 1), 0);
    EXPECT_NEAR(j.d.member_results[MH_RECHTS].A_n, 4560.0, 1e-9);
    const MEMBER_CASE_RESULT& cr = j.d.member_case_results[MH_RECHTS][0];
    EXPECT_NEAR(cr.f_t_d, c.f_t_d, 0.0005);
    EXPECT_NEAR(cr.ausnutzung, c.u, 1e-5);
  }
}

// The engine checks the timber sections whose ranking comes within 5 % of
// the largest, and the largest of its results governs (the first of equal
// ones). At the edge of the band: a section ranked at exactly 95 % of the
// largest (0.76 of 0.8) is checked and governs with an engine result up to
// 1/0.95 = 1.053 times the largest's; one ranked a hair below it is not
// checked at all, whatever its result would be; a section the engine cannot
// check is passed over. Each case: the sections' rankings, the engine's
// results, the governing section and the sections the engine ran on.
TEST(MemberCheck, TheRankingBandAtItsEdge) {
  const double below = std::nextafter(0.76, 0.0);
  struct Case {
    const char* name;
    std::vector<double> measure, engine;
    int governing;
    std::vector<int> run;
  } const cases[] = {
      {"at the edge, larger in the engine", {0.8, 0.76}, {0.8, 0.8 / 0.95}, 1, {0, 1}},
      {"below the edge", {0.8, below}, {0.8, 2.0}, 0, {0}},
      {"at the edge, equal in the engine", {0.76, 0.8}, {0.8, 0.8}, 0, {0, 1}},
      {"the largest cannot be checked", {0.8, 0.76, 0.5}, {-1.0, 0.7, 0.9}, 1, {0, 1}},
      {"none can be checked", {0.8}, {-1.0}, -1, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> run;
    const int governing = Ranking_Band_Governing(
        static_cast<int>(c.measure.size()), 0.8, [&](int k) { return c.measure[static_cast<size_t>(k)]; },
        [&](int k) {
          run.push_back(k);
          return c.engine[static_cast<size_t>(k)];
        });
    EXPECT_EQ(governing, c.governing);
    EXPECT_EQ(run, c.run);
  }
}

}  // namespace
