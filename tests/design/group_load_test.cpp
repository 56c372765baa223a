// The design of a fastener group under many loads (Design_Fastener_Group,
// then Design_Fastener_Load for each pair of angles and k_mod) gives, bit for
// bit, the values of Design_Fastener for the same record that the connection
// check reads: code, capacities, governing mode, embedment strengths,
// reduction factor and the axial and rope-effect values. Every family of the
// driver, every method, timber and metal members, loads in an order that
// changes k_mod between them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "annex_guard.h"
#include "design_records.h"
#include "vm_driver.h"

namespace {

struct Case {
  const char* name;
  VM_CALC_PARAM record;
};

VM_CALC_PARAM with(VM_CALC_PARAM c, int kind_1, int kind_2, double t_1, double t_2, int n_shear, int rope) {
  c.kind_1 = kind_1;
  c.kind_2 = kind_2;
  c.grade_1 = kind_1 == 12 || kind_1 == 16 ? 0 : 5;
  c.grade_2 = kind_2 == 12 || kind_2 == 16 ? 0 : 5;
  c.t_1 = t_1;
  c.t_2 = t_2;
  c.n_shear = n_shear;
  c.rope_effect = rope;
  return c;
}

std::vector<Case> cases() {
  std::vector<Case> v;
  for (int method : {0, 1, 2}) {
    VM_CALC_PARAM bolt = driver_record(30, 12, 200, method);
    bolt.f_u_k = 400;
    bolt.d_washer = 44;
    VM_CALC_PARAM dowel = driver_record(29, 16, 200, method);
    dowel.f_u_k = 360;
    dowel.fitted_bolt = 1;
    VM_CALC_PARAM nail = driver_record(0, 4.2, 90, method);
    nail.f_u_k = 600;
    nail.d_head = 9;
    nail.predrilled = 1;
    VM_CALC_PARAM staple = driver_record(1, 2, 60, method);
    staple.f_u_k = 800;
    staple.theta_1 = staple.theta_2 = 45;
    VM_CALC_PARAM screw = driver_record(2, 8, 120, method);
    screw.f_u_k = 400;
    screw.d1 = 5.6;
    screw.d_head = 14;
    screw.l_ef = 80;
    screw.insertion_angle = 90;
    VM_CALC_PARAM special = driver_record(45, 4, 60, method);
    v.push_back({"bolt timber double rope", with(bolt, 0, 0, 40, 80, 2, 1)});
    v.push_back({"bolt timber single", with(bolt, 0, 2, 60, 80, 1, 0)});
    v.push_back({"bolt steel middle double", with(bolt, 0, 12, 60, 10, 2, 1)});
    v.push_back({"bolt steel middle single", with(bolt, 0, 12, 60, 10, 1, 0)});
    v.push_back({"bolt steel sides", with(bolt, 12, 0, 8, 100, 2, 1)});
    v.push_back({"bolt aluminium middle", with(bolt, 0, 16, 60, 6, 2, 0)});
    v.push_back({"dowel timber", with(dowel, 0, 0, 60, 120, 2, 0)});
    v.push_back({"dowel steel side single", with(dowel, 12, 0, 10, 100, 1, 0)});
    v.push_back({"nail timber rope", with(nail, 0, 0, 40, 60, 1, 1)});
    v.push_back({"nail too short", with(nail, 0, 0, 90, 60, 1, 0)});
    v.push_back({"nail steel side", with(nail, 12, 0, 3, 60, 1, 0)});
    v.push_back({"staple timber", with(staple, 0, 0, 20, 40, 1, 0)});
    v.push_back({"wood screw timber rope", with(screw, 0, 0, 40, 80, 1, 1)});
    v.push_back({"special nail", with(special, 0, 0, 30, 60, 1, 1)});
  }
  return v;
}

// The values of a design that the connection check reads.
std::string read_values(int code, const Erg_Verbindungsmittel& r) {
  char s[1024];
  std::snprintf(s, sizeof s,
                "code %d F_Rk %a F_Rd %a F_v_Rk %a F_c_Rk %a F_c_Rd %a mode_k %d f_h1_k %a f_h2_k %a red %a "
                "F_ax_Rk %a F_ax_Rd %a dF_rope %a M_y_Rk %a k_mod %a %a embed %d t_pen %a gamma_M %a",
                code, r.F_Rk, r.F_Rd, r.F_v_Rk, r.F_c_Rk, r.F_c_Rd, r.mode_k, r.f_h1_k, r.f_h2_k, r.red_factor,
                r.F_ax_Rk, r.F_ax_Rd, r.dF_rope, r.M_y_Rk, r.k_mod_1, r.k_mod_2, r.embed_status, r.t_pen, r.gamma_M);
  return s;
}

TEST(GroupDesign, EveryLoadGivesTheValuesOfTheWholeDesign) {
  AnnexGuard annex(1);
  const double angles[][2] = {{0, 0}, {90, 90}, {30, 75}, {0, 90}, {135, 45}, {180, 0}, {12.5, 170}};
  const double k_mods[] = {0.6, 0.9, 0.6, 1.1, -1.0};  // -1: computed from the load duration
  int designed = 0, refused = 0;
  for (const Case& c : cases()) {
    FASTENER_GROUP_DESIGN group;
    const int group_code = Design_Fastener_Group(c.record, &group);
    for (double k_mod : k_mods) {
      for (const auto& a : angles) {
        VM_CALC_PARAM whole = c.record;
        whole.alpha_1 = a[0];
        whole.alpha_2 = a[1];
        whole.k_mod_given = k_mod;
        whole.compute_k_mod = k_mod < 0.0 ? 1 : 0;
        Erg_Verbindungsmittel expected, got;
        std::memset(&expected, 0, sizeof expected);
        std::memset(&got, 0, sizeof got);
        const int code = Design_Fastener(whole, &expected);
        const int load_code = Design_Fastener_Load(&group, a[0], a[1], whole.k_mod_given, whole.compute_k_mod, &got);
        if (group_code != 0) {
          EXPECT_EQ(group_code, code) << c.name;
        }
        designed += code == 0 && expected.F_Rk > 0.0 ? 1 : 0;
        refused += code != 0 ? 1 : 0;
        EXPECT_EQ(read_values(load_code, got), read_values(code, expected))
            << c.name << " method " << c.record.method << " angles " << a[0] << " " << a[1] << " k_mod " << k_mod;
        if (c.record.method == 2) {
          EXPECT_EQ(got.mode_d, expected.mode_d) << c.name;
        }
      }
    }
  }
  // The cases design fasteners (and refuse the nail that is too short).
  EXPECT_GT(designed, 400);
  EXPECT_GT(refused, 0);
}

}  // namespace
