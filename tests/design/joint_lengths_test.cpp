// The penetration rules of a nail, staple or screw run once for a design, in
// the group part, with the record's predrilling and the fastener's own steel:
// their state and t_pen give the joint's lengths, their effective shear
// planes and required thicknesses the lateral part's, and their messages go
// to each load's lists. The lateral kernels read the lengths' joint from a
// record of their own; the design's record keeps the fastener's own length.
// Before, the rules ran a second time for the lengths without the
// predrilling, and the lateral part cut the record's length in place.
//
// Members C24 (rho_k 350 kg/m³), service class 1, medium-term; the German
// annex in force.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

#include "annex_guard.h"
#include "design_records.h"
#include "vm_driver.h"

namespace {

// A nail d (f_u 600), head 2.2 d, through t_1 into t_2 of C24.
VM_CALC_PARAM nail(double d, double l, int n_shear, double t_1, double t_2, int method) {
  VM_CALC_PARAM c = driver_record(0, d, l, method);
  c.f_u_k = 600;
  c.d_head = 2.2 * d;
  c.l_ef = l;
  c.n_shear = n_shear;
  c.t_1 = t_1;
  c.t_2 = t_2;
  return c;
}

std::vector<int32_t> codes() { return {calc_messages.codes, calc_messages.codes + calc_messages.n_codes}; }
std::vector<int32_t> notes() { return {calc_messages.notes, calc_messages.notes + calc_messages.n_notes}; }

}  // namespace

// A nail 4.2 x 120 through C24 60 into 60 mm (t_pen 60, one shear plane).
// The required thicknesses of the simplified method at 90° to the grain with
// beta = 1 (both members C24), M_y,Rk = 0.3 f_u d^2.6 = 7511.396 Nmm:
//   t1,req = 2.3 (1 + sqrt(beta / (1 + beta))) sqrt(M_y / (f_h,1 d))
//   t2,req = 1.15 (2 / sqrt(1 + beta) + 2) sqrt(M_y / (f_h,2 d))  (the point
//            ends in member 2), the same value at beta = 1;
// predrilled f_h,k = 0.082 (1 - 0.01 d) rho_k = 27.4946 N/mm² (EN 1995-1-1
// eq. (8.16)): 31.66653 mm; not predrilled f_h,k = 0.082 rho_k d^-0.3 =
// 18.65981 N/mm² (eq. (8.15)): 38.43887 mm. Every method, the whole design
// and a load of the group alike. Tolerance 1e-4 mm.
TEST(JointLengths, TheRequiredThicknessesAreThoseOfTheRecordsPredrilling) {
  AnnexGuard annex(1);
  const struct {
    int predrilled;
    double t_req;
  } cases[] = {{1, 31.66653}, {0, 38.43887}};
  for (const auto& k : cases) {
    for (int method : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << "predrilled " << k.predrilled << " method " << method);
      VM_CALC_PARAM c = nail(4.2, 120, 1, 60, 60, method);
      c.predrilled = k.predrilled;
      Erg_Verbindungsmittel whole{}, load{};
      ASSERT_EQ(Design_Fastener(c, &whole), 0);
      FASTENER_GROUP_DESIGN group;
      ASSERT_EQ(Design_Fastener_Group(c, &group), 0);
      ASSERT_EQ(Design_Fastener_Load(&group, c.alpha_1, c.alpha_2, c.k_mod_given, c.compute_k_mod, &load), 0);
      for (const Erg_Verbindungsmittel* r : {&whole, &load}) {
        EXPECT_NEAR(r->t1_req, k.t_req, 1e-4);
        EXPECT_NEAR(r->t2_req, k.t_req, 1e-4);
        EXPECT_EQ(r->t_pen, 60.0);
        EXPECT_EQ(r->n_shear_eff, 1);
      }
    }
  }
}

// The messages of the penetration rules stand once in each design: the whole
// design's lists are those of every load of the group (the simplified and
// the design-value method, whose loads leave out no kernel). A nail 3.1 x 65
// through 44 into 50 mm: its point ends 21 mm deep in member 2, code 86, and
// below 8 d = 24.8 mm, code 137 (EN 1995-1-1 8.3.1.2(1)); a nail 3.1 x 100
// through 44 / 44 / 44 mm ends 12 mm deep in the second side member: code
// 87, 8 (below 4 d) and 137. Before, the whole design held the codes of the
// rules' second run as well.
TEST(JointLengths, EveryLoadHoldsThePenetrationMessagesOnce) {
  AnnexGuard annex(0);
  const double loads[][2] = {{0, 90}, {30, 45}, {90, 0}};
  const struct {
    VM_CALC_PARAM c;
    int32_t code;  // the penetration code the rules give
  } cases[] = {{nail(3.1, 65, 1, 44, 50, 0), 86}, {nail(3.1, 100, 2, 44, 44, 0), 87}};
  for (const auto& k : cases) {
    for (int method : {0, 2}) {
      SCOPED_TRACE(testing::Message() << "shear planes " << k.c.n_shear << " method " << method);
      VM_CALC_PARAM c = k.c;
      c.method = method;
      FASTENER_GROUP_DESIGN group;
      ASSERT_EQ(Design_Fastener_Group(c, &group), 0);
      for (const auto& a : loads) {
        c.alpha_1 = a[0];
        c.alpha_2 = a[1];
        Erg_Verbindungsmittel r{};
        const int32_t whole = Design_Fastener(c, &r);
        const std::vector<int32_t> whole_codes = codes(), whole_notes = notes();
        const int32_t load = Design_Fastener_Load(&group, a[0], a[1], c.k_mod_given, c.compute_k_mod, &r);
        EXPECT_EQ(load, whole);
        EXPECT_EQ(codes(), whole_codes);
        EXPECT_EQ(notes(), whole_notes);
        EXPECT_NE(std::find(whole_codes.begin(), whole_codes.end(), k.code), whole_codes.end());
        EXPECT_NE(std::find(whole_codes.begin(), whole_codes.end(), 137), whole_codes.end());
      }
    }
  }
}

// The kernels design the lengths' lateral joint, the record keeps the
// fastener's own length: a wood screw d 8 x 120 (thread 60) through C24 40
// into 60 mm stands 20 mm out of member 2; its lateral joint is 40 + 60 =
// 100 mm long, with the thread that lies inside it, 60 - 20 = 40 mm (before:
// min(60, 100) = 60 mm, the 20 mm beyond member 2 counted as if inside).
// After every load the group's working record holds 120 and 60 mm as typed.
// A thread typed longer than the screw (130 mm) is taken as long as the
// screw, 120 mm, as its lengths take it: 100 mm of it in the joint.
TEST(JointLengths, TheRecordKeepsTheFastenersOwnLength) {
  AnnexGuard annex(1);
  for (double l_ef : {60.0, 130.0}) {
    for (int method : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << "thread " << l_ef << " method " << method);
      VM_CALC_PARAM c = driver_record(2, 8, 120, method);
      c.f_u_k = 400;
      c.d1 = 5;
      c.d_head = 16;
      c.l_ef = l_ef;
      c.t_1 = 40;
      c.t_2 = 60;
      c.insertion_angle = 90;
      c.rope_effect = 1;
      FASTENER_GROUP_DESIGN group;
      ASSERT_EQ(Design_Fastener_Group(c, &group), 0);
      for (double alpha : {0.0, 90.0}) {
        Erg_Verbindungsmittel r{};
        ASSERT_EQ(Design_Fastener_Load(&group, alpha, alpha, c.k_mod_given, c.compute_k_mod, &r), 0);
        EXPECT_EQ(r.lengths.l, 100.0);
        EXPECT_EQ(r.lengths.l_ef, std::min(l_ef, 120.0) - 20.0);
        EXPECT_EQ(group.work.l, 120.0);
        EXPECT_EQ(group.work.l_ef, std::min(l_ef, 120.0));
      }
    }
  }
}

// The penetration every design takes is the joint's geometry, written out
// here from EN 1995-1-1 8.3.1.1(7) and Figure 8.4 (lengths across the
// members, m = l sin(insertion angle)):
//   one shear plane: the point side's penetration min(m - t_1, t_2);
//   two shear planes: m - t_1 where the point ends in the middle member
//     (m - t_1 <= t_2), else the penetration into the second side member
//     w = m - t_1 - t_2, at most t_1; where w lies below 4 d the middle
//     member's t_2 stands in its place (the joint is then designed, or
//     refused, as one of a point side t_2 deep);
//   a fastener that does not leave member 1: m.
// The design states it (t_pen) and the lengths hold the same value, also
// where the penetration refuses the joint (6, 7, 8). Random nails, special
// nails and wood screws (these at 30° to 90°) through two members of C24 in
// one and two shear planes, every method. Tolerance 1e-9 mm.
TEST(JointLengths, ThePenetrationIsTheJointsGeometry) {
  AnnexGuard annex(1);
  std::mt19937 rng{20261217u};
  const auto uni = [&](double a, double b) { return a + (b - a) * (rng() / 4294967296.0); };
  const int types[] = {0, 0, 16, 20, 24, 34, 2, 5, 10};
  const double nail_d[] = {3.1, 3.4, 4.2, 5.0, 6.0};
  const double screw_d[] = {4.0, 5.0, 6.0, 8.0};
  int compared = 0, refused = 0;
  for (int i = 0; i < 3000; ++i) {
    const int type = types[rng() % std::size(types)];
    const bool screw = type >= 2 && type <= 10;
    const double d = screw ? screw_d[rng() % std::size(screw_d)] : nail_d[rng() % std::size(nail_d)];
    VM_CALC_PARAM c = nail(d, 0, 1 + static_cast<int>(rng() % 2), uni(15 * d, 25 * d), uni(15 * d, 25 * d),
                           static_cast<int>(rng() % 3));
    c.type = type;
    c.insertion_angle = screw ? uni(30, 90) : 90.0;
    const double s = std::sin(c.insertion_angle * std::numbers::pi / 180.0);
    const double through = c.n_shear == 2 ? c.t_1 + c.t_2 + c.t_1 : c.t_1 + c.t_2;
    c.l = uni(0.8 * c.t_1, through + 5 * d) / s;
    c.l_ef = uni(0.3, 1.0) * c.l;
    c.d1 = 0.65 * d;
    c.alpha_1 = uni(0, 90);
    c.alpha_2 = uni(0, 90);
    Erg_Verbindungsmittel r{};
    const int32_t code = Design_Fastener(c, &r);
    if (code != 0 && code != 6 && code != 7 && code != 8) continue;  // refused before the penetration
    const double m = c.l * s;
    double t_pen;
    if (m <= c.t_1) {
      t_pen = m;
    } else if (c.n_shear == 1) {
      t_pen = std::min(m - c.t_1, c.t_2);
    } else if (m - c.t_1 <= c.t_2) {
      t_pen = m - c.t_1;
    } else {
      const double w = std::min(m - c.t_1 - c.t_2, c.t_1);
      t_pen = w < 4 * d - 1e-9 ? c.t_2 : w;
    }
    SCOPED_TRACE(testing::Message() << "joint " << i << " type " << type << " d " << d << " l " << c.l << " t " << c.t_1
                                    << " / " << c.t_2 << " planes " << c.n_shear << " code " << code);
    EXPECT_NEAR(r.t_pen, t_pen, 1e-9);
    EXPECT_EQ(r.lengths.t_pen, r.t_pen);
    ++compared;
    refused += code != 0 ? 1 : 0;
  }
  // The draws design joints and refuse too short ones.
  EXPECT_GT(compared, 2000);
  EXPECT_GT(refused, 200);
}
