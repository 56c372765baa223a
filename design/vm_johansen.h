// Dowels and bolts, and the failure modes of EN 1995-1-1, 8.2.2, between two
// timber or panel members:
//
// - Dowel_Lateral: the simplified method of the German annex for dowels and
//   bolts (and the bolts of ring and shear-plate connectors),
//   k sqrt(2 beta/(1 + beta)) sqrt(2 M_y f_h,1 d);
// - Johansen_Timber_Lateral: the failure modes a to f (one shear plane,
//   eq. 8.6) and g to k (two shear planes, eq. 8.7) with characteristic
//   values; the exact method applies 1.05 and 1.15, the design-value method
//   neither;
// - Johansen_Timber_Design: the same modes with design embedment strengths
//   and a design yield moment.
//
// d, l, t in mm; densities kg/m³; f_u N/mm²; moments Nmm; forces N per shear
// plane. The joint as vm_joint.h gives it: the members' force-to-grain
// angles in radians, the fastener's insertion angle in degrees, the free
// embedment laws of the members (may be null).
#pragma once

#include <cstdint>

#include "vm_axial.h"
#include "vm_joint.h"
#include "vm_records.h"

// Failure-mode codes between timber members (written to mode_k and mode_d).
enum JOHANSEN_MODE {
  MODE_A = 1,
  MODE_B = 2,
  MODE_C = 3,
  MODE_D = 4,
  MODE_E = 5,
  MODE_F = 6,
  MODE_G = 7,
  MODE_H = 8,
  MODE_J = 9,
  MODE_K = 10,
};

// Yield moment M_y of a dowel-type fastener as the failure-mode kernels use
// it: SPAX 90 d^2.6 (stainless 60 d^2.6), ASSY tables, a threaded bolt rod
// 0.3 f_u d_s^2.6 with the core diameter d_s, wood screws 0.15 f_u d^2.6
// (design: with Wood_Screw_Design_f_u), type 46 3500 or 5000, all others
// 0.3 f_u d^2.6.
double Johansen_Yield_Moment(int32_t type, double d, double f_u, int32_t stainless, int32_t threaded, int32_t design);

// The tensile strength of a wood screw in the design-value method: 400
// N/mm², or the screw's own where it is lower (a screw of class 3.6 would
// otherwise be designed with more than its steel gives).
double Wood_Screw_Design_f_u(double f_u);

// Simplified method (method 0): characteristic capacity per shear plane of
// a dowel (the fastener's d, f_u, stainless, fitted and threaded; its type is
// not read). Writes f_u_k, M_y_Rk, f_h1_k, f_h2_k, beta, red_factor, F_v_Rk,
// embed_status and raises t1_req, t2_req.
double Dowel_Lateral(int32_t shear_planes, const JOINT_FASTENER& f, const JOINT_MEMBER& m1, const JOINT_MEMBER& m2,
                     Erg_Verbindungsmittel* result);

// Exact method (1) and the characteristic values of the design-value method
// (2). The rope effect: dF_rope of the result record is the share that a
// mode carrying it (c to f, j, k) may add (Rope_Effect_Share), each such mode
// adds it limited by 8.2.2(2) (Rope_Share_Of_Mode), and the governing mode is
// the smallest complete value, EN 1995-1-1 eq. (8.6), (8.7); dF_rope then
// holds the share the governing value carries (0 for a, b, g, h). Writes
// gamma_M, mode_k, red_factor, M_y_Rk, f_u_k, f_h1_k, f_h2_k, beta, F_v_Rk
// (with that share), dF_rope and embed_status. Returns 0; the governing mode
// through the optional output.
int32_t Johansen_Timber_Lateral(int32_t method, int32_t shear_planes, const JOINT_FASTENER& f, const JOINT_MEMBER& m1,
                                const JOINT_MEMBER& m2, Erg_Verbindungsmittel* result, int32_t* mode = nullptr);

// Design-value method: f_h,i,d = (k_mod,i/gamma_M,i) f_h,i, M_y,d =
// M_y/gamma_M,steel, no factors 1.05 and 1.15; dF_rope on entry the design
// rope share, on return the share of the governing design value, as in the
// characteristic kernel. Writes mode_d, red_factor, M_y_d, f_u_k, f_h1_d,
// f_h2_d, beta_d (f_h,2,d/f_h,1,d; beta stays the characteristic ratio),
// dF_rope and F_v_Rd. Returns 0.
int32_t Johansen_Timber_Design(const DESIGN_FACTORS& g, int32_t shear_planes, const JOINT_FASTENER& f,
                               const JOINT_MEMBER& m1, const JOINT_MEMBER& m2, Erg_Verbindungsmittel* result);

// The embedment strengths, thicknesses, diameter and yield moment that the
// failure modes of EN 1995-1-1 eq. (8.6) and (8.7) read (characteristic or
// design values).
struct JOHANSEN_VALUES {
  double f_h1, f_h2;
  double t1, t2;
  double d;
  double M_y;
};

// Value and code of the governing failure mode between two members (shared
// with the plate kernels' tests): n shear planes 1 (modes a..f) or 2 (g..k),
// c_d and c_f the factors of the modes with yield moment; the modes c to f,
// j and k add the rope share (Rope_Share_Of_Mode of their Johansen part).
// The smallest complete value governs; a tie goes to the mode listed first.
// *share (optional) receives the rope share of the governing value.
double Johansen_Modes(int32_t n, const JOHANSEN_VALUES& v, double c_d, double c_f, const ROPE_EFFECT& rope,
                      int32_t* mode, double* share = nullptr);
