/*
 * Holds the EN 1992 values of a national annex in a record and moves them between that record and
 * the text section of an annex file. One table, kFields, describes each value by its file
 * position, its byte offset in the record, two sets of default values and the first layout that
 * holds it; defaults, writing, reading, comparing and copying all walk this table. Its order is
 * therefore the order of the file, and a row moved or inserted changes the text form. Reading
 * starts from the defaults, overlays what the file holds and then converts older layouts. The
 * version in the record stays 0 until a section has been read completely, and comparison relies on
 * that.
 */
#include "nad_ec2.h"

#include "nad_text_io.h"

#include "codepage.h"
#include "nad_ec9.h"
#include "nad_file.h"
#include "nad_record.h"
#include "olve.h"

#include <cmath>
#include <cstring>

namespace {

// Gives the byte offset of one element, counted in steps of a double: AT(joint_c, 2) lies two
// doubles behind the start of joint_c. A row of an int member may therefore only use index 0.
#define AT(member, index) (offsetof(NAD_EC2_PARAM, member) + (index) * sizeof(double))

// The section values in file order: line, position, name by place, field,
// int?, place in the record, standard value, value for the other annex kinds,
// first layout version holding the value, flags.
//
// The fields are named for what they mean where the place of a value in the
// section tells it unambiguously: by the recommended value of EN 1992-1-1,
// EN 1992-1-2 and EN 1992-2 that the standard column holds and the German
// value of the other column (e.g. line 2 holds A_s,min 0.26, rho_w,min 0.08,
// gamma_cE 1.2, k1...k4 0.44/1.25/0.54/1.25 of 5.5(4); line 23 lambda_lim
// 20*A*B*C = 20*0.7*1.1*0.7 = 10.78; line 30 theta_0 = 1/200). The nine
// switches of line 1 follow the order of the switches in the record. Values
// whose meaning cannot be told from their place keep their name by place.
// clang-format off
const NAD_EC2_FIELD kFields[] = {
    {1, 1, "ndp_1_1", "As_min_beam_mode", 1, AT(As_min_beam_mode, 0), 2.0, 1.0, 0, 0},
    {1, 2, "ndp_1_2", "k2_mode", 1, AT(k2_mode, 0), 2.0, 1.0, 0, 0},
    {1, 3, "ndp_1_3", "k4_mode", 1, AT(k4_mode, 0), 2.0, 2.0, 0, 0},
    {1, 4, "ndp_1_4", "v_min_mode", 1, AT(v_min_mode, 0), 2.0, 2.0, 0, 0},
    {1, 5, "ndp_1_5", "nu_mode", 1, AT(nu_mode, 0), 2.0, 2.0, 0, 0},
    {1, 6, "ndp_1_6", "v_l_min_mode", 1, AT(v_l_min_mode, 0), 2.0, 2.0, 0, 0},
    {1, 7, "ndp_1_7", "nu_l_mode", 1, AT(nu_l_mode, 0), 2.0, 2.0, 0, 0},
    {1, 8, "ndp_1_8", "nu_1_mode", 1, AT(nu_1_mode, 0), 2.0, 2.0, 0, 0},
    {1, 9, "ndp_1_9", "rho_w_min_mode", 1, AT(rho_w_min_mode, 0), 2.0, 2.0, 0, 0},
    {1, 10, "ndp_1_10", "delta_c_dev", 0, AT(delta_c_dev, 0), 1.0, 1.5, 0, 0},
    {1, 11, "ndp_1_11", "delta_c_dur_st", 0, AT(delta_c_dur_st, 0), 0.0, 0.0, 0, 0},
    {1, 12, "ndp_1_12", "delta_c_dur_add", 0, AT(delta_c_dur_add, 0), 0.0, 0.0, 0, 0},
    {1, 13, "ndp_1_13", "ndp_1_13", 0, AT(ndp_1_13, 0), 1.0, 1.0, 0, 0},
    {1, 14, "ndp_1_14", "ndp_1_14", 0, AT(ndp_1_14, 0), 1.0, 1.0, 0, 0},
    {2, 1, "ndp_2_1", "As_min_beam", 0, AT(As_min_beam, 0), 0.26, 1.0, 0, 0},
    {2, 2, "ndp_2_2", "rho_w_min", 0, AT(rho_w_min, 0), 0.08, 0.16, 0, 0},
    {2, 3, "ndp_2_3", "ndp_2_3", 0, AT(ndp_2_3, 0), 1.0, 1.0, 0, 0},
    {2, 4, "ndp_2_4", "gamma_cE", 0, AT(gamma_cE, 0), 1.2, 1.2, 0, 0},
    {2, 5, "ndp_2_5", "k1_redistribution", 0, AT(k1_redistribution, 0), 0.44, 0.64, 0, 0},
    {2, 6, "ndp_2_6", "k2_redistribution", 0, AT(k2_redistribution, 0), 1.25, 0.8, 0, 0},
    {2, 7, "ndp_2_7", "k3_redistribution", 0, AT(k3_redistribution, 0), 0.54, 0.72, 0, 0},
    {2, 8, "ndp_2_8", "k4_redistribution", 0, AT(k4_redistribution, 0), 1.25, 0.8, 0, 0},
    {3, 1, "ndp_3_1", "k5_redistribution", 0, AT(k5_redistribution, 0), 0.7, 0.7, 0, 0},
    {3, 2, "ndp_3_2", "k6_redistribution", 0, AT(k6_redistribution, 0), 0.8, 0.85, 0, 0},
    {3, 3, "ndp_3_3", "nu_torsion", 0, AT(nu_torsion, 0), 0.6, 0.75, 0, 0},
    {3, 4, "ndp_3_4", "C_Rd_c", 0, AT(C_Rd_c, 0), 0.18, 0.15, 0, 0},
    {3, 5, "ndp_3_5", "v_min", 0, AT(v_min, 0), 0.0525, 0.0, 0, 0},
    {3, 6, "ndp_3_6", "k1_shear", 0, AT(k1_shear, 0), 0.15, 0.12, 0, 0},
    {3, 7, "ndp_3_7", "nu_shear", 0, AT(nu_shear, 0), 0.6, 0.75, 0, 0},
    {3, 8, "ndp_3_8", "C_lRd_c", 0, AT(C_lRd_c, 0), 0.15, 0.15, 0, 0},
    {3, 9, "ndp_3_9", "v_l_min", 0, AT(v_l_min, 0), 0.042, 0.0, 0, 0},
    {3, 10, "ndp_3_10", "k_l1", 0, AT(k_l1, 0), 0.15, 0.12, 0, 0},
    {4, 1, "ndp_4_1", "nu_l_shear", 0, AT(nu_l_shear, 0), 0.5, 0.75, 0, 0},
    {4, 2, "ndp_4_2", "cot_theta_min", 0, AT(cot_theta_min, 0), 1.0, 0.5773503, 0, 0},
    {4, 3, "ndp_4_3", "cot_theta_max", 0, AT(cot_theta_max, 0), 2.5, 3.0, 0, 0},
    {4, 4, "ndp_4_4", "ndp_4_4", 0, AT(ndp_4_4, 0), 0.0, 0.0, 0, NAD_EC2_SKIPPED_IN_12|NAD_EC2_NOT_COMPARED},
    {4, 5, "ndp_4_5", "nu_1", 0, AT(nu_1, 0), 0.6, 0.75, 0, 0},
    {4, 6, "ndp_4_6", "alpha_cw", 0, AT(alpha_cw, 0), 1.0, 1.0, 0, 0},
    {4, 7, "ndp_4_7", "k_flange", 0, AT(k_flange, 0), 0.4, 0.0, 0, 0},
    {4, 8, "ndp_4_8", "k1_fatigue", 0, AT(k1_fatigue, 0), 0.85, 1.0, 0, 0},
    {4, 9, "ndp_4_9", "k3_crack", 0, AT(k3_crack, 0), 3.4, 0.0, 0, 0},
    {4, 10, "ndp_4_10", "k4_crack", 0, AT(k4_crack, 0), 0.425, 0.2777777777777778, 0, 0},
    {5, 1, "interface_c[0]", "joint_c[0]", 0, AT(joint_c, 0), 0.5, 2.4, 0, 0},
    {5, 2, "interface_mu[0]", "joint_mu[0]", 0, AT(joint_mu, 0), 0.9, 1.0, 0, 0},
    {5, 3, "interface_c[1]", "joint_c[1]", 0, AT(joint_c, 1), 0.4, 2.0, 0, 0},
    {5, 4, "interface_mu[1]", "joint_mu[1]", 0, AT(joint_mu, 1), 0.7, 0.7, 0, 0},
    {5, 5, "interface_c[2]", "joint_c[2]", 0, AT(joint_c, 2), 0.2, 1.4, 0, 0},
    {5, 6, "interface_mu[2]", "joint_mu[2]", 0, AT(joint_mu, 2), 0.6, 0.6, 0, 0},
    {5, 7, "interface_c[3]", "joint_c[3]", 0, AT(joint_c, 3), 0.05, 0.0, 0, 0},
    {5, 8, "interface_mu[3]", "joint_mu[3]", 0, AT(joint_mu, 3), 0.5, 0.5, 0, 0},
    {6, 1, "cover_min[0]", "c_min_dur[0]", 0, AT(c_min_dur, 0), 0.0, 0.0, 0, 0},
    {6, 2, "cover_min[1]", "c_min_dur[1]", 0, AT(c_min_dur, 1), 1.0, 0.0, 0, 0},
    {6, 3, "cover_min[2]", "c_min_dur[2]", 0, AT(c_min_dur, 2), 1.5, 1.0, 0, 0},
    {6, 4, "cover_min[3]", "c_min_dur[3]", 0, AT(c_min_dur, 3), 2.5, 2.0, 0, 0},
    {6, 5, "cover_min[4]", "c_min_dur[4]", 0, AT(c_min_dur, 4), 2.5, 2.0, 0, 0},
    {6, 6, "cover_min[5]", "c_min_dur[5]", 0, AT(c_min_dur, 5), 3.0, 2.5, 0, 0},
    {6, 7, "cover_min[6]", "c_min_dur[6]", 0, AT(c_min_dur, 6), 3.5, 4.0, 0, 0},
    {6, 8, "cover_min[7]", "c_min_dur[7]", 0, AT(c_min_dur, 7), 4.0, 4.0, 0, 0},
    {6, 9, "cover_min[8]", "c_min_dur[8]", 0, AT(c_min_dur, 8), 4.5, 4.0, 0, 0},
    {6, 10, "cover_min[9]", "c_min_dur[9]", 0, AT(c_min_dur, 9), 3.5, 4.0, 0, 0},
    {6, 11, "cover_min[10]", "c_min_dur[10]", 0, AT(c_min_dur, 10), 4.0, 4.0, 0, 0},
    {6, 12, "cover_min[11]", "c_min_dur[11]", 0, AT(c_min_dur, 11), 4.5, 4.0, 0, 0},
    {7, 1, "cover_add[0]", "delta_c_dur_gamma[0]", 0, AT(delta_c_dur_gamma, 0), 0.0, 0.0, 0, 0},
    {7, 2, "cover_add[1]", "delta_c_dur_gamma[1]", 0, AT(delta_c_dur_gamma, 1), 0.0, 0.0, 0, 0},
    {7, 3, "cover_add[2]", "delta_c_dur_gamma[2]", 0, AT(delta_c_dur_gamma, 2), 0.0, 0.0, 0, 0},
    {7, 4, "cover_add[3]", "delta_c_dur_gamma[3]", 0, AT(delta_c_dur_gamma, 3), 0.0, 0.0, 0, 0},
    {7, 5, "cover_add[4]", "delta_c_dur_gamma[4]", 0, AT(delta_c_dur_gamma, 4), 0.0, 0.0, 0, 0},
    {7, 6, "cover_add[5]", "delta_c_dur_gamma[5]", 0, AT(delta_c_dur_gamma, 5), 0.0, 0.0, 0, 0},
    {7, 7, "cover_add[6]", "delta_c_dur_gamma[6]", 0, AT(delta_c_dur_gamma, 6), 0.0, 1.0, 0, 0},
    {7, 8, "cover_add[7]", "delta_c_dur_gamma[7]", 0, AT(delta_c_dur_gamma, 7), 0.0, 0.5, 0, 0},
    {7, 9, "cover_add[8]", "delta_c_dur_gamma[8]", 0, AT(delta_c_dur_gamma, 8), 0.0, 0.0, 0, 0},
    {7, 10, "cover_add[9]", "delta_c_dur_gamma[9]", 0, AT(delta_c_dur_gamma, 9), 0.0, 1.0, 0, 0},
    {7, 11, "cover_add[10]", "delta_c_dur_gamma[10]", 0, AT(delta_c_dur_gamma, 10), 0.0, 0.5, 0, 0},
    {7, 12, "cover_add[11]", "delta_c_dur_gamma[11]", 0, AT(delta_c_dur_gamma, 11), 0.0, 0.0, 0, 0},
    {9, 1, "ndp_9_1", "nu_1l_mode", 1, AT(nu_1l_mode, 0), 2.0, 2.0, 1, 0},
    {9, 2, "ndp_9_2", "nu_1l", 0, AT(nu_1l, 0), 0.5, 0.75, 1, 0},
    {9, 3, "ndp_9_3", "ndp_9_3", 0, AT(ndp_9_3, 0), 0.0, 0.0, 1, NAD_EC2_SKIPPED_IN_12|NAD_EC2_NOT_COMPARED},
    {10, 1, "ndp_10_1", "As_min_column_mode", 1, AT(As_min_column_mode, 0), 2.0, 2.0, 2, 0},
    {10, 2, "ndp_10_2", "As_min_column", 0, AT(As_min_column, 0), 0.1, 0.15, 2, 0},
    {10, 3, "ndp_10_3", "As_vmin_wall_mode", 1, AT(As_vmin_wall_mode, 0), 2.0, 2.0, 2, 0},
    {10, 4, "ndp_10_4", "As_vmin_wall", 0, AT(As_vmin_wall, 0), 0.002, 0.0015, 2, 0},
    {11, 1, "ndp_11_1", "lambda_c_mode", 1, AT(lambda_c_mode, 0), 1.0, 1.0, 3, 0},
    {11, 2, "ndp_11_2", "lambda_c", 0, AT(lambda_c, 0), 0.5, 0.0, 3, 0},
    {11, 3, "ndp_11_3", "steel_class_fire", 1, AT(steel_class_fire, 0), 0.0, 0.0, 3, 0},
    {12, 1, "ndp_12_1", "K_slenderness[0]", 0, AT(K_slenderness, 0), 1.0, 1.0, 4, 0},
    {12, 2, "ndp_12_2", "K_slenderness[1]", 0, AT(K_slenderness, 1), 1.3, 0.8, 4, 0},
    {12, 3, "ndp_12_3", "K_slenderness[2]", 0, AT(K_slenderness, 2), 1.5, 0.6, 4, 0},
    {12, 4, "ndp_12_4", "K_slenderness[3]", 0, AT(K_slenderness, 3), 1.2, 0.7, 4, 0},
    {12, 5, "ndp_12_5", "K_slenderness[4]", 0, AT(K_slenderness, 4), 0.4, 2.4, 4, 0},
    {13, 1, "ndp_13_1", "alpha_cc", 0, AT(alpha_cc, 0), 1.0, 0.85, 5, 0},
    {13, 2, "ndp_13_2", "alpha_cc_pl", 0, AT(alpha_cc_pl, 0), 0.8, 0.85, 5, 0},
    {13, 3, "ndp_13_3", "alpha_ct_pl", 0, AT(alpha_ct_pl, 0), 0.8, 1.0, 5, 0},
    {14, 1, "ndp_14_1", "ndp_14_1", 0, AT(ndp_14_1, 0), 1.5, 1.0, 6, 0},
    {15, 1, "ndp_15_1", "beta_1", 0, AT(beta_1, 0), 0.15, 0.25, 7, 0},
    {15, 2, "ndp_15_2", "nu_l_torsion", 0, AT(nu_l_torsion, 0), 0.5, 0.75, 7, 0},
    {15, 3, "ndp_15_3", "ndp_15_3", 0, AT(ndp_15_3, 0), 1.0, 1.0, 7, 0},
    {15, 4, "ndp_15_4", "beta_2", 0, AT(beta_2, 0), 0.25, 0.25, 7, 0},
    {15, 5, "ndp_15_5", "ndp_15_5", 0, AT(ndp_15_5, 0), 1.0, 1.0, 7, NAD_EC2_SKIPPED_IN_12},
    {15, 6, "ndp_15_6", "ndp_15_6", 0, AT(ndp_15_6, 0), 1.0, 1.0, 7, NAD_EC2_SKIPPED_IN_12},
    {15, 7, "ndp_15_7", "As_min_column_lower", 0, AT(As_min_column_lower, 0), 0.002, 0.0, 7, 0},
    {15, 8, "ndp_15_8", "ndp_15_8", 0, AT(ndp_15_8, 0), 0.0013, 0.0, 7, 0},
    {16, 1, "gamma_c[0]", "gamma_c[0]", 0, AT(gamma_c, 0), 1.5, 1.5, 7, 0},
    {16, 2, "gamma_s[0]", "gamma_s[0]", 0, AT(gamma_s, 0), 1.15, 1.15, 7, 0},
    {16, 3, "gamma_c[1]", "gamma_c[1]", 0, AT(gamma_c, 1), 1.5, 1.5, 7, 0},
    {16, 4, "gamma_s[1]", "gamma_s[1]", 0, AT(gamma_s, 1), 1.15, 1.15, 7, 0},
    {16, 5, "gamma_c[2]", "gamma_c[2]", 0, AT(gamma_c, 2), 1.5, 1.5, 7, 0},
    {16, 6, "gamma_s[2]", "gamma_s[2]", 0, AT(gamma_s, 2), 1.15, 1.15, 7, 0},
    {16, 7, "gamma_c[3]", "gamma_c[3]", 0, AT(gamma_c, 3), 1.2, 1.3, 7, 0},
    {16, 8, "gamma_s[3]", "gamma_s[3]", 0, AT(gamma_s, 3), 1.0, 1.0, 7, 0},
    {17, 1, "ndp_17_1", "ndp_17_1", 1, AT(ndp_17_1, 0), 0.0, 0.0, 7, 0},
    {17, 2, "na_mode", "national_mode", 1, AT(national_mode, 0), 0.0, 0.0, 7, 0},
    {18, 1, "interface_nu[0]", "joint_nu[0]", 0, AT(joint_nu, 0), 0.6, 0.75, 7, 0},
    {18, 2, "interface_nu[1]", "joint_nu[1]", 0, AT(joint_nu, 1), 0.6, 0.75, 7, 0},
    {18, 3, "interface_nu[2]", "joint_nu[2]", 0, AT(joint_nu, 2), 0.6, 0.75, 7, 0},
    {18, 4, "interface_nu[3]", "joint_nu[3]", 0, AT(joint_nu, 3), 0.6, 0.75, 7, 0},
    {19, 1, "ndp_19_1", "alpha_lcc", 0, AT(alpha_lcc, 0), 0.85, 0.75, 7, 0},
    {19, 2, "ndp_19_2", "alpha_lct", 0, AT(alpha_lct, 0), 0.85, 1.0, 7, 0},
    {20, 1, "ndp_20_1", "hsc_class_fire", 1, AT(hsc_class_fire, 0), 1.0, 1.0, 8, 0},
    {20, 2, "ndp_20_2", "k_fire_section", 0, AT(k_fire_section, 0), 1.1, 1.0, 8, 0},
    {21, 1, "ndp_21_1", "ndp_21_1", 0, AT(ndp_21_1, 0), 1.2, 1.5, 9, 0},
    {22, 1, "ndp_22_1", "k_m_fire", 0, AT(k_m_fire, 0), 0.95, 1.0, 10, 0},
    {23, 1, "ndp_23_1", "lambda_lim_mode", 1, AT(lambda_lim_mode, 0), 2.0, 2.0, 11, 0},
    {23, 2, "ndp_23_2", "lambda_lim", 0, AT(lambda_lim, 0), 10.78, 16.0, 11, 0},
    {24, 1, "ndp_24_1", "ndp_24_1", 0, AT(ndp_24_1, 0), 0.7, 0.8, 12, 0},
    {25, 1, "ndp_25_1", "alpha_cc_bridge", 0, AT(alpha_cc_bridge, 0), 0.85, 0.85, 15, 0},
    {25, 2, "ndp_25_2", "alpha_ct_bridge", 0, AT(alpha_ct_bridge, 0), 1.0, 1.0, 15, 0},
    {25, 3, "ndp_25_3", "C_Rd_c_bridge", 0, AT(C_Rd_c_bridge, 0), 0.18, 0.15, 15, 0},
    {25, 4, "ndp_25_4", "v_min_bridge", 0, AT(v_min_bridge, 0), 0.0525, 0.0, 15, 0},
    {25, 5, "ndp_25_5", "k1_shear_bridge", 0, AT(k1_shear_bridge, 0), 0.15, 0.12, 15, 0},
    {25, 6, "ndp_25_6", "cot_theta_min_bridge", 0, AT(cot_theta_min_bridge, 0), 1.0, 0.5773503, 15, 0},
    {25, 7, "ndp_25_7", "cot_theta_max_bridge", 0, AT(cot_theta_max_bridge, 0), 2.5, 3.0, 15, 0},
    {25, 8, "ndp_25_8", "alpha_cw_bridge", 0, AT(alpha_cw_bridge, 0), 1.0, 1.0, 15, 0},
    {25, 9, "ndp_25_9", "nu_1_bridge", 0, AT(nu_1_bridge, 0), 0.6, 0.75, 15, 0},
    {25, 10, "ndp_25_10", "k1_fatigue_bridge", 0, AT(k1_fatigue_bridge, 0), 0.85, 1.0, 15, 0},
    {25, 11, "ndp_25_11", "As_min_column_bridge", 0, AT(As_min_column_bridge, 0), 0.1, 0.15, 15, 0},
    {25, 12, "ndp_25_12", "As_min_column_lower_bridge", 0, AT(As_min_column_lower_bridge, 0), 0.002, 0.0, 15, 0},
    {26, 1, "ndp_26_1", "As_min_column_mode_bridge", 1, AT(As_min_column_mode_bridge, 0), 2.0, 2.0, 15, 0},
    {26, 2, "ndp_26_2", "v_min_mode_bridge", 1, AT(v_min_mode_bridge, 0), 2.0, 2.0, 15, 0},
    {26, 3, "ndp_26_3", "nu_1_mode_bridge", 1, AT(nu_1_mode_bridge, 0), 2.0, 2.0, 15, 0},
    {27, 1, "ndp_27_1", "k_stress[0]", 0, AT(k_stress, 0), 0.6, 0, 16, NAD_EC2_OTHER_UNSET},
    {27, 2, "ndp_27_2", "k_stress[1]", 0, AT(k_stress, 1), 0.45, 0, 16, NAD_EC2_OTHER_UNSET},
    {27, 3, "ndp_27_3", "k_stress[2]", 0, AT(k_stress, 2), 0.8, 0, 16, NAD_EC2_OTHER_UNSET},
    {27, 4, "ndp_27_4", "k_stress[3]", 0, AT(k_stress, 3), 1.0, 0, 16, NAD_EC2_OTHER_UNSET},
    {27, 5, "ndp_27_5", "k_stress[4]", 0, AT(k_stress, 4), 0.65, 0, 16, NAD_EC2_OTHER_UNSET},
    {28, 1, "gamma_c2[0]", "gamma_c_bridge[0]", 0, AT(gamma_c_bridge, 0), 1.5, 1.5, 17, 0},
    {28, 2, "gamma_s2[0]", "gamma_s_bridge[0]", 0, AT(gamma_s_bridge, 0), 1.15, 1.5, 17, 0},
    {28, 3, "gamma_c2[1]", "gamma_c_bridge[1]", 0, AT(gamma_c_bridge, 1), 1.5, 1.5, 17, 0},
    {28, 4, "gamma_s2[1]", "gamma_s_bridge[1]", 0, AT(gamma_s_bridge, 1), 1.15, 1.5, 17, 0},
    {28, 5, "gamma_c2[2]", "gamma_c_bridge[2]", 0, AT(gamma_c_bridge, 2), 1.5, 1.5, 17, 0},
    {28, 6, "gamma_s2[2]", "gamma_s_bridge[2]", 0, AT(gamma_s_bridge, 2), 1.15, 1.5, 17, 0},
    {28, 7, "gamma_c2[3]", "gamma_c_bridge[3]", 0, AT(gamma_c_bridge, 3), 1.2, 1.3, 17, 0},
    {28, 8, "gamma_s2[3]", "gamma_s_bridge[3]", 0, AT(gamma_s_bridge, 3), 1.0, 1.3, 17, 0},
    {29, 1, "ndp_29_1", "r_sup[0]", 0, AT(r_sup, 0), 1.05, 0, 17, NAD_EC2_OTHER_UNSET},
    {29, 2, "ndp_29_2", "r_inf[0]", 0, AT(r_inf, 0), 0.9, 0, 17, NAD_EC2_OTHER_UNSET},
    {29, 3, "ndp_29_3", "r_sup[1]", 0, AT(r_sup, 1), 1.1, 0, 17, NAD_EC2_OTHER_UNSET},
    {29, 4, "ndp_29_4", "r_inf[1]", 0, AT(r_inf, 1), 0, 0, 17, NAD_EC2_STANDARD_UNSET|NAD_EC2_OTHER_UNSET},
    {30, 1, "ndp_30_1", "theta_0_denominator", 0, AT(theta_0_denominator, 0), 200.0, 200.0, 18, 0},
};
// clang-format on
#undef AT

// NAD_EC2_Fields hands this count to its callers and NAD_EC2_Read derives the end of the table
// from it, so a row added to or taken from the table must change the constant as well.
static_assert(sizeof kFields / sizeof kFields[0] == NAD_EC2_VALUE_COUNT);

// There are as many names as values in c_min_dur and delta_c_dur_gamma, in the same order. Each is
// padded to three characters, and set_names copies the block as a whole, so the row width must
// match that of the member in the record.
const char kExposureClassNames[12][5] = {"---", "X0 ", "XC1", "XC2", "XC3", "XC4",
                                         "XD1", "XD2", "XD3", "XS1", "XS2", "XS3"};
// The order is that of joint_c, joint_mu and joint_nu. The width of 11 is just enough for the ten
// characters of "sehr glatt" and the closing zero.
const char kJointSurfaceNames[4][11] = {"verzahnt", "rau", "glatt", "sehr glatt"};

// The names are no rows of kFields, so the loops over the table do not reach them; both functions
// that set defaults call this separately.
void set_names(NAD_EC2_PARAM* b) {
  std::memcpy(b->exposure_class_names, kExposureClassNames, sizeof kExposureClassNames);
  std::memcpy(b->joint_surface_names, kJointSurfaceNames, sizeof kJointSurfaceNames);
  const char* situations[4] = {"ständig/veränderlich"_dos, "Ermüdung"_dos, "Erdbeben"_dos, "außergewöhnlich"_dos};
  // Clearing the whole array first keeps the last byte of each name zero, because strncpy below
  // writes at most one byte less than the row holds. A name that is too long is cut but still
  // terminated.
  std::memset(b->situation_names, 0, sizeof b->situation_names);
  for (int i = 0; i < 4; ++i) std::strncpy(b->situation_names[i], situations[i], sizeof b->situation_names[i] - 1);
}

// Companion of the table loop in NAD_EC2_Copy for the three name arrays, which no row describes.
void copy_names(NAD_EC2_PARAM* t, const NAD_EC2_PARAM* s) {
  std::memcpy(t->exposure_class_names, s->exposure_class_names, sizeof t->exposure_class_names);
  std::memcpy(t->joint_surface_names, s->joint_surface_names, sizeof t->joint_surface_names);
  std::memcpy(t->situation_names, s->situation_names, sizeof t->situation_names);
}

// The caller must have looked at is_int first: the offset alone does not tell whether an int or a
// double lies there, and the wrong accessor would read or overwrite foreign bytes.
int* int_at(NAD_EC2_PARAM* b, const NAD_EC2_FIELD& f) {
  return reinterpret_cast<int*>(reinterpret_cast<char*>(b) + f.offset);
}
double* double_at(NAD_EC2_PARAM* b, const NAD_EC2_FIELD& f) {
  return reinterpret_cast<double*>(reinterpret_cast<char*>(b) + f.offset);
}
// The const pair serves writing, comparing and the source side of copying, where the record must
// not change.
const int* int_at(const NAD_EC2_PARAM* b, const NAD_EC2_FIELD& f) {
  return reinterpret_cast<const int*>(reinterpret_cast<const char*>(b) + f.offset);
}
const double* double_at(const NAD_EC2_PARAM* b, const NAD_EC2_FIELD& f) {
  return reinterpret_cast<const double*>(reinterpret_cast<const char*>(b) + f.offset);
}

// The table and the public interface carry each value as a double, also the switches; the
// conversion to int happens here.
void put(NAD_EC2_PARAM* b, const NAD_EC2_FIELD& f, double v) {
  // Rounding rather than cutting off keeps a switch that arrives slightly inexact: 1.9999 becomes
  // 2, where a plain cast would give 1.
  if (f.is_int)
    *int_at(b, f) = static_cast<int>(std::lround(v));
  else
    *double_at(b, f) = v;
}

// Reads the value of one row; 1 on success.
int read_value(FILE* stream, NAD_EC2_PARAM* b, const NAD_EC2_FIELD& f) {
  // The value goes straight into the record, so when a later row fails, the rows read before it
  // keep their values from the file.
  return f.is_int ? NAD_Read_Int(stream, int_at(b, f)) : NAD_Read_Double(stream, double_at(b, f));
}

// The switches and their ranges (count of switches out of range, reset).
struct SwitchRule {
  // Looked up with NAD_EC2_Find_Field, so either name of a row would do. It has to match an int
  // row of kFields, because NAD_EC2_Check uses the row found without testing it.
  const char* field;
  // Both bounds are inclusive, and reset is only written on repair. For ndp_17_1 the low bound is
  // the smallest int, so only values above 2 are out of range there.
  int low, high, reset;
};
// clang-format off
const SwitchRule kSwitchRules[] = {
    {"As_min_beam_mode", 1, 2, 2}, {"k2_mode", 1, 2, 2},
    {"k4_mode", 1, 2, 2},          {"v_min_mode", 1, 2, 2},
    {"nu_mode", 1, 2, 2},          {"v_l_min_mode", 1, 2, 2},
    {"nu_l_mode", 1, 2, 2},        {"nu_1_mode", 1, 2, 2},
    {"rho_w_min_mode", 1, 2, 2},   {"nu_1l_mode", 1, 2, 2},
    {"As_min_column_mode", 1, 2, 2}, {"As_vmin_wall_mode", 1, 2, 2},
    {"lambda_lim_mode", 1, 2, 2},  {"As_min_column_mode_bridge", 1, 2, 2},
    {"v_min_mode_bridge", 1, 2, 2}, {"nu_1_mode_bridge", 1, 2, 2},
    {"steel_class_fire", 0, 1, 0}, {"ndp_17_1", -2147483647 - 1, 2, 1},
    {"hsc_class_fire", 1, 3, 1},
};
// clang-format on

}  // namespace

// The table is static and belongs to this module: callers may keep the pointer but must not free
// it. A null count is accepted when only the rows are wanted.
const NAD_EC2_FIELD* NAD_EC2_Fields(int* count) {
  if (count) *count = NAD_EC2_VALUE_COUNT;
  return kFields;
}

const NAD_EC2_FIELD* NAD_EC2_Find_Field(const char* name) {
  if (!name) return nullptr;
  for (const auto& f : kFields)
    if (std::strcmp(f.ndp_name, name) == 0 || std::strcmp(f.field_name, name) == 0) return &f;
  return nullptr;
}

// Switches come back as doubles. The 0.0 for a missing record or row cannot be told from a stored
// 0, so callers that care must test their pointers first.
double NAD_EC2_Get(const NAD_EC2_PARAM* b, const NAD_EC2_FIELD* f) {
  if (!b || !f) return 0.0;
  return f->is_int ? *int_at(b, *f) : *double_at(b, *f);
}

// Stores without any range check; a switch set out of its range here is only noticed by a later
// NAD_EC2_Check.
void NAD_EC2_Put(NAD_EC2_PARAM* b, const NAD_EC2_FIELD* f, double v) {
  if (b && f) put(b, *f, v);
}

// The only row left out by the loop is r_inf[1], which is set by hand below. Every table value is
// thus overwritten, and nothing of an annex held before remains among them.
void NAD_EC2_Defaults(NAD_EC2_PARAM* b) {
  if (!b) return;
  for (const auto& f : kFields)
    if (!(f.flags & NAD_EC2_STANDARD_UNSET)) put(b, f, f.standard);
  // r_inf of post-tensioning with bonded tendons has no standard value of its
  // own in the files; a reset gives it the recommended 0.90 of EN 1992-1-1,
  // 5.10.9(1)P instead of keeping the value of an annex loaded before.
  b->r_inf[1] = 0.9;
  set_names(b);
  b->national_mode = 0;
  // Any version from 1 upwards marks the record as filled; with 0, NAD_EC2_Differs would not
  // compare it at all.
  b->version = 1;
}

// Kinds 4 and 21 take the standard column, all others the second one. For example As_min_beam
// becomes 0.26 for kind 4 and 1.0 for kind 5.
void NAD_EC2_Defaults_By_Kind(int kind, NAD_EC2_PARAM* b) {
  if (!b) return;
  if (kind == 4 || kind == 21) {
    NAD_EC2_Defaults(b);
    return;
  }
  // Rows without a value in the second column, namely k_stress, r_sup and r_inf, keep what the
  // record held before. A fresh record therefore needs these set beforehand, for instance by
  // NAD_EC2_Defaults.
  for (const auto& f : kFields)
    if (!(f.flags & NAD_EC2_OTHER_UNSET)) put(b, f, f.other_kinds);
  // This must follow the loop, which writes the same three arrays: joint_c[0] has just become 2.4
  // and is replaced by 0.5, joint_nu[1] goes from 0.75 to 0.5. With edition 1 the values of the
  // table stay.
  if (Get_Standard_Designation_Edition() != 1) {
    const double c[4] = {0.5, 0.4, 0.2, 0}, mu[4] = {0.9, 0.7, 0.6, 0.5}, nu[4] = {0.7, 0.5, 0.2, 0};
    std::memcpy(b->joint_c, c, sizeof c);
    std::memcpy(b->joint_mu, mu, sizeof mu);
    std::memcpy(b->joint_nu, nu, sizeof nu);
  }
  set_names(b);
  b->national_mode = 0;
  b->version = 1;
}

// Prints the rows in table order and starts a new text line whenever the line number of the row
// changes, so the table alone determines the arrangement of the section.
int NAD_EC2_Write(FILE* stream, const NAD_EC2_PARAM* b) {
  if (!stream || !b) return 0;
  int line = 1;
  for (const auto& f : kFields) {
    if (f.line != line) {
      fputc('\n', stream);
      if (line == 7) fprintf(stream, " %d\n", static_cast<int>(NAD_EC2_LAYOUT));
      line = f.line;
    }
    // Line 27 has two blanks before its second, third and fourth value.
    const char* gap = f.line == 27 && f.pos >= 2 && f.pos <= 4 ? "  " : " ";
    // Doubles are written with six decimals, so k4_crack 0.2777777777777778 comes back as
    // 0.277778. The tolerance in NAD_EC2_Differs is wide enough for this loss.
    if (f.is_int)
      fprintf(stream, "%s%d", gap, *int_at(b, f));
    else
      fprintf(stream, "%s%lf", gap, *double_at(b, f));
  }
  fputc('\n', stream);
  // The error flag of a stream stays set, so one test at the end covers all the prints above.
  return ferror(stream) ? 0 : 1;
}

// The stream must stand at the first value of the section. On failure 0 is returned, and the
// record holds the values read so far over the standard ones, with version 0.
int NAD_EC2_Read(FILE* stream, NAD_EC2_PARAM* b) {
  if (!stream || !b) return 0;
  NAD_EC2_Defaults(b);
  b->version = 0;

  // Lines 1 to 7; ndp_4_4 is one word that layout 12 holds as no number.
  char word_4_4[64] = "";
  const NAD_EC2_FIELD* f = kFields;
  const NAD_EC2_FIELD* const end = kFields + NAD_EC2_VALUE_COUNT;
  for (; f != end && f->line <= 7; ++f) {
    if (f->line == 4 && f->pos == 4) {
      if (!NAD_Read_Word(stream, word_4_4, sizeof word_4_4)) return 0;
    } else if (!read_value(stream, b, *f)) {
      return 0;
    }
  }
  int k = 0;
  if (!NAD_Read_Int(stream, &k)) return 0;
  // In layout 12 the word is dropped and ndp_4_4 keeps its standard value; in every other layout
  // it must parse as a number or the read fails.
  if (k != 12 && !NAD_Parse_Double(word_4_4, &b->ndp_4_4)) return 0;  // read stops behind the version

  // Lines 9 to 30 as far as layout k holds them.
  for (; f != end; ++f) {
    if (f->from_version > k) continue;
    // The word is present but not used. It still has to be consumed, or each following value would
    // land one row too early; the field keeps its standard value.
    if (k == 12 && (f->flags & NAD_EC2_SKIPPED_IN_12)) {
      char skipped[64];
      if (!NAD_Read_Word(stream, skipped, sizeof skipped)) return 0;
      continue;
    }
    if (!read_value(stream, b, *f)) return 0;
  }

  // Conversions of older layouts.
  if (k <= 6) {  // v_min then lacked the factor 1.5 = gamma_c; one nu served shear and torsion
    // A stored 0.035 becomes 0.0525, the form in which the table and the newer layouts hold it.
    b->v_min *= 1.5;
    b->nu_torsion = b->nu_shear;
    b->nu_l_torsion = b->nu_l_shear;
  }
  // Layouts 7 to 13 do have places for these two values, but whatever was read from them is
  // discarded in favour of 1.0.
  if (k <= 13) {
    b->ndp_15_5 = 1.0;
    b->ndp_15_6 = 1.0;
  }
  if (k <= 14 && b->national_mode != 0) {
    const double line25[12] = {0.85, 1, 0.15, 0.0525, 0.12, 1, 1.75, 1, 0.75, 1, 0.15, 0.003};
    double* bridge[12] = {&b->alpha_cc_bridge,      &b->alpha_ct_bridge,      &b->C_Rd_c_bridge,
                          &b->v_min_bridge,         &b->k1_shear_bridge,      &b->cot_theta_min_bridge,
                          &b->cot_theta_max_bridge, &b->alpha_cw_bridge,      &b->nu_1_bridge,
                          &b->k1_fatigue_bridge,    &b->As_min_column_bridge, &b->As_min_column_lower_bridge};
    for (int i = 0; i < 12; ++i) *bridge[i] = line25[i];
    b->As_min_column_mode_bridge = 2;
    b->v_min_mode_bridge = 2;
    b->nu_1_mode_bridge = 1;
  }
  if (k <= 16) {
    for (int i = 0; i < 3; ++i) {
      b->gamma_c_bridge[i] = 1.5;
      b->gamma_s_bridge[i] = 1.15;
    }
    b->gamma_c_bridge[3] = b->national_mode != 0 ? 1.3 : 1.2;
    b->gamma_s_bridge[3] = 1.0;
    if (b->national_mode != 0) {
      b->r_sup[0] = 1.05;
      b->r_inf[0] = 0.95;
      b->r_sup[1] = 1.1;
      b->r_inf[1] = 0.9;
    } else {
      // Without a national mode an older file gets neutral factors of 1.0 here, not the 1.05, 0.9
      // and 1.1 of the standard column.
      b->r_sup[0] = 1.0;
      b->r_inf[0] = 1.0;
      b->r_sup[1] = 1.0;
    }
  }
  // Set only now, after the last value has been read. A file with layout number 0 leaves the
  // version at 0, and NAD_EC2_Differs then does not compare the record.
  if (k != 0) b->version = k;
  // Called for the two fire values it forces when a national mode is set. With repair 0 the
  // switches stay as the file gave them, and the count is not used.
  NAD_EC2_Check(b, 0);
  return 1;
}

// Changes only the mode; no value that depends on it is adapted until NAD_EC2_Check runs. The
// record is handed back, also when it is null, so that calls can be chained.
NAD_EC2_PARAM* NAD_EC2_Set_Mode(NAD_EC2_PARAM* b, int mode) {
  if (b) b->national_mode = mode;
  return b;
}

// Returns 1 for a difference and 0 for none. A missing record counts as a difference, but a record
// with a version below 1 counts as equal to anything, since its content was not read completely.
int NAD_EC2_Differs(const NAD_EC2_PARAM* a, const NAD_EC2_PARAM* b) {
  if (!a || !b) return 1;
  if (a->version < 1 || b->version < 1) return 0;
  for (const auto& f : kFields) {
    // Skips ndp_4_4 and ndp_9_3, which NAD_EC2_Copy leaves out too; a copy therefore compares as
    // equal to its source.
    if (f.flags & NAD_EC2_NOT_COMPARED) continue;
    if (f.is_int) {
      if (*int_at(a, f) != *int_at(b, f)) return 1;
    } else if (std::fabs(*double_at(a, f) - *double_at(b, f)) > 0.0001) {
      return 1;
    }
  }
  return 0;
}

// Transfers the table values, national_mode among them, and the names. The version and the two
// rows that are not compared stay as they are in the target.
void NAD_EC2_Copy(NAD_EC2_PARAM* t, const NAD_EC2_PARAM* s) {
  if (!t || !s) return;
  for (const auto& f : kFields) {
    if (f.flags & NAD_EC2_NOT_COMPARED) continue;
    if (f.is_int)
      *int_at(t, f) = *int_at(s, f);
    else
      *double_at(t, f) = *double_at(s, f);
  }
  copy_names(t, s);
}

// Returns how many switches are outside their range, counted before any repair, so a repaired
// record still reports what was wrong with it.
int NAD_EC2_Check(NAD_EC2_PARAM* b, int repair) {
  if (!b) return 0;
  // This happens regardless of repair, so even a mere check can change the record: the standard
  // values 1.1 and 0.95 both become 1.0.
  if (b->national_mode != 0) {
    b->k_fire_section = 1.0;
    b->k_m_fire = 1.0;
  }
  int count = 0;
  for (const auto& rule : kSwitchRules) {
    const NAD_EC2_FIELD* f = NAD_EC2_Find_Field(rule.field);
    int* v = int_at(b, *f);
    if (*v < rule.low || *v > rule.high) {
      ++count;
      // A nu_mode of 3, for example, becomes 2 here; without repair it stays 3 and is only
      // counted.
      if (repair) *v = rule.reset;
    }
  }
  return count;
}

// Overwrites the values of the caller's record through NAD_EC2_Copy, so the version of that record
// is not taken from the loaded annex.
void NAD_EC2_Germany_Values(NAD_EC2_PARAM* b) {
  if (!b) return;
  // The shipped annex "Deutschland", loaded once into a record of its own.
  static NAD_RECORD* germany = nullptr;
  // The file is loaded at the first call only; later calls copy from the kept record, which lives
  // until the program ends. A change of the annex file in between is not noticed.
  if (!germany) {
    NAD_EC2_Defaults(b);
    germany = static_cast<NAD_RECORD*>(Mem_Alloc_Zero(sizeof(NAD_RECORD)));
    NAD_Record_Defaults(germany);
    Load_NAD(0, "Deutschland", germany);
  }
  NAD_EC2_Copy(b, &germany->ec2);
}
