// The shipped annex "Deutschland": every field of its EN 1995 block, and the
// EN 1992-2 group of its EN 1992 block.
#include <gtest/gtest.h>

#include <string>

#include "build_paths.h"
#include "nad_file.h"
#include "nad_record.h"
#include "test_support.h"

namespace {

const std::string kData = std::string(ZQ_DIST_DIR) + "/data";

const NAD_RECORD& german_annex() {
  static NAD_RECORD r;
  static bool loaded = false;
  if (!loaded) {
    zqtest::EnvGuard env("DATA", kData.c_str());
    NAD_Record_Defaults(&r);
    loaded = Load_NAD(0, "Deutschland", &r) == 1;
  }
  EXPECT_TRUE(loaded);
  return r;
}

}  // namespace

// DIN EN 1995-1-1/NA:2013-08: table NA.2 gives gamma_M = 1.3 for timber and
// every wood-based material and for connections, 1.25 for punched metal
// plates, 1.0 in accidental situations; k_mod and k_def of EN 1995-1-1
// tables 3.1 and 3.2 unchanged; k_cr by NCI to 6.1.7(2); k_shape
// 1 + 0.05 h/b <= 1.3; 1.4 E_0,05 G_0,05 for LTB of glulam (NCI to 6.3.3(2)).
TEST(ReviewGermanAnnex, Ec5BlockHoldsTheGermanValues) {
  const NAD_EC5_PARAM& b = german_annex().ec5;
  EXPECT_EQ(b.national_mode, 1);
  EXPECT_EQ(b.version, 17);
  const struct {
    const char* name;
    double value, expected;
  } gammas[] = {
      {"LVL, plywood, OSB", b.gamma_m_lvl_plywood_osb, 1.3},
      {"particle board", b.gamma_m_particle_board, 1.3},
      {"hard fibreboard", b.gamma_m_hard_fibreboard, 1.3},
      {"medium fibreboard", b.gamma_m_medium_fibreboard, 1.3},
      {"MDF", b.gamma_m_mdf, 1.3},
      {"soft fibreboard", b.gamma_m_soft_fibreboard, 1.3},
      {"connections", b.gamma_m_connections, 1.3},
      {"punched metal plates", b.gamma_m_punched_metal_plates, 1.25},
      {"steel in connections", b.gamma_m_steel_in_connections, 1.3},
      {"gypsum boards", b.gamma_m_gypsum_boards, 1.3},
      {"solid timber", b.gamma_m_solid_timber, 1.3},
      {"glulam", b.gamma_m_glulam, 1.3},
      {"accidental", b.gamma_m_accidental, 1.0},
      {"fire", b.gamma_m_fire, 1.0},
      {"CLT", b.gamma_m_clt, 1.3},
  };
  for (const auto& g : gammas) EXPECT_DOUBLE_EQ(g.value, g.expected) << g.name;

  const double k_mod[5][3] = {{0.6, 0.6, 0.5}, {0.7, 0.7, 0.55}, {0.8, 0.8, 0.65}, {0.9, 0.9, 0.7}, {1.1, 1.1, 0.9}};
  for (int c = 0; c < 5; ++c)
    for (int s = 0; s < 3; ++s) EXPECT_DOUBLE_EQ(b.k_mod[c][s], k_mod[c][s]) << c << " " << s;
  EXPECT_DOUBLE_EQ(b.k_def[0], 0.6);
  EXPECT_DOUBLE_EQ(b.k_def[1], 0.8);
  EXPECT_DOUBLE_EQ(b.k_def[2], 2.0);
  EXPECT_DOUBLE_EQ(b.w_inst_limit[0], 300);
  EXPECT_DOUBLE_EQ(b.w_inst_limit[1], 150);
  EXPECT_DOUBLE_EQ(b.w_fin_limit[0], 200);
  EXPECT_DOUBLE_EQ(b.w_fin_limit[1], 100);
  EXPECT_DOUBLE_EQ(b.w_net_fin_limit[0], 300);
  EXPECT_DOUBLE_EQ(b.w_net_fin_limit[1], 150);

  for (int sw : {b.na1_load_duration, b.na11_penetration, b.na4_kmod, b.na15_profiled_nails, b.na_threaded_rods,
                 b.na_lateral_torsional, b.na_simplified_fasteners, b.kled_short_mean, b.fire_switch,
                 b.na20_wall_reduction, b.na21_wall_increase, b.na816_tension_joints, b.na86_bolt_hole})
    EXPECT_EQ(sw, 1);
  EXPECT_EQ(b.k_cr_variant, 2);
  EXPECT_EQ(b.w_net_fin_combination, 2);
  EXPECT_DOUBLE_EQ(b.k_cr_solid_glulam, 0.67);
  EXPECT_DOUBLE_EQ(b.k_cr_other, 1.0);
  EXPECT_DOUBLE_EQ(b.k_shape_factor, 0.05);
  EXPECT_DOUBLE_EQ(b.k_shape_max, 1.3);
  EXPECT_DOUBLE_EQ(b.ltb_factor_glulam, 1.4);
}

// The bridge group of the EN 1992 block holds DIN EN 1992-2/NA values, the
// ones the reader gives older German files: strut inclination
// 1.0 <= cot(theta) <= 1.75, v_min with 0.0525, k1 0.12, minimum column
// reinforcement 0.15 N_Ed/f_yd and 0.003 A_c. The building range
// 0.58 <= cot(theta) <= 3.0 would allow far flatter struts than a bridge may
// take.
TEST(ReviewGermanAnnex, Ec2BridgeGroupHoldsTheBridgeValues) {
  const NAD_EC2_PARAM& b = german_annex().ec2;
  EXPECT_EQ(b.version, 18);
  EXPECT_DOUBLE_EQ(b.alpha_cc_bridge, 0.85);
  EXPECT_DOUBLE_EQ(b.alpha_ct_bridge, 1.0);
  EXPECT_DOUBLE_EQ(b.C_Rd_c_bridge, 0.15);
  EXPECT_DOUBLE_EQ(b.v_min_bridge, 0.0525);
  EXPECT_DOUBLE_EQ(b.k1_shear_bridge, 0.12);
  EXPECT_DOUBLE_EQ(b.cot_theta_min_bridge, 1.0);
  EXPECT_DOUBLE_EQ(b.cot_theta_max_bridge, 1.75);
  EXPECT_DOUBLE_EQ(b.alpha_cw_bridge, 1.0);
  EXPECT_DOUBLE_EQ(b.nu_1_bridge, 0.75);
  EXPECT_DOUBLE_EQ(b.k1_fatigue_bridge, 1.0);
  EXPECT_DOUBLE_EQ(b.As_min_column_bridge, 0.15);
  EXPECT_DOUBLE_EQ(b.As_min_column_lower_bridge, 0.003);
  EXPECT_EQ(b.As_min_column_mode_bridge, 2);
  EXPECT_EQ(b.v_min_mode_bridge, 2);
  EXPECT_EQ(b.nu_1_mode_bridge, 1);
}
