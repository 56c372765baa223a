// The simplified method of the German national annex (DIN EN 1995-1-1/NA,
// NCI to 8.2): the lateral capacity of one fastener and one shear plane is
// k · sqrt(2 M_y f_h,1 d), where k <= 1 reduces it for members thinner than
// their required thickness and for too short a point-side penetration.
//
// This module holds the required thicknesses of both members, the
// penetration state with the reduction factor k, the nail kernel between two
// timber members and two single-member embedment formulas.
//
// d, l, t in mm; densities kg/m³; strengths N/mm²; moments Nmm; forces N.
// The joint as vm_joint.h gives it: member 1 is the head side, member 2 the
// point side (or middle member); each member's free embedment law may be
// null. h_e is the embedment depth of a connector (its rules take
// max(3 h_e, 24) and max(5 h_e, 24)).
//
// Clauses: DIN EN 1995-1-1/NA, NCI to 8.2, in place of the failure modes of
// EN 1995-1-1, 8.2.2 and 8.2.3; the embedment strengths of 8.3.1 and 8.5.1;
// the connector thicknesses of 8.9(2) and 8.10.
#pragma once

#include <cstdint>

#include "vm_joint.h"
#include "vm_records.h"

// Required thickness of member 1: 2.3 (1 + sqrt(beta/(1+beta))) sqrt(M_y/(f_h,1 d)),
// at least 1.2 d in a panel for the self-tapping screws; connectors 25..28
// max(3 h_e, 24).
long double Required_Thickness_1(const JOINT_FASTENER& f, double h_e, const JOINT_MEMBER& m1, const JOINT_MEMBER& m2);
// The same; 0.1 when member 1 is a steel or aluminium plate.
long double Required_Thickness_1_Plate(const JOINT_FASTENER& f, double h_e, const JOINT_MEMBER& m1,
                                       const JOINT_MEMBER& m2);
// Required thickness of member 2 in single shear:
// 1.15 (2 + 2/sqrt(1+beta)) sqrt(M_y/(f_h,2 d)).
long double Required_Thickness_2_Single(const JOINT_FASTENER& f, double h_e, const JOINT_MEMBER& m1,
                                        const JOINT_MEMBER& m2);
// Required thickness of member 2 as the reduction factor uses it (plain
// nails by their penetration state, all other fasteners the double-shear
// form); appends the penetration codes of plain nails once more.
long double Required_Thickness_2(int32_t shear_planes, const JOINT_FASTENER& f, double h_e, const JOINT_MEMBER& m1,
                                 const JOINT_MEMBER& m2);
// Required thickness of a timber member m between two thin steel plates,
// 1.15 · 2 sqrt 2 · sqrt(M_y/(d f_h)), and its single-shear variant
// 1.15 (2 + sqrt 2) sqrt(M_y/(d f_h)).
long double Required_Thickness_Steel_Double(const JOINT_FASTENER& f, double h_e, const JOINT_MEMBER& m);
long double Required_Thickness_Steel_Single(const JOINT_FASTENER& f, double h_e, const JOINT_MEMBER& m);

// What Penetration_And_Reduction gives beside the state.
struct PENETRATION {
  double t_pen;         // usable point-side penetration
  int32_t n_shear_eff;  // effective shear planes
  double k;             // reduction factor
  double t1_req;        // required thicknesses
  double t2_req;
};

// Penetration state (0..4, that of Penetration_Check), usable point-side
// penetration, effective shear planes, reduction factor k and both required
// thicknesses of a nail, staple or screw, at the fastener's insertion angle
// and with its f_u. Types outside these families return 0 and write nothing;
// out may be null.
int32_t Penetration_And_Reduction(int32_t shear_planes, const JOINT_FASTENER& f, const JOINT_MEMBER& m1,
                                  const JOINT_MEMBER& m2, PENETRATION* out);

// The refusal of a joint whose penetration does not carry it: 8 ("Einschlag-
// tiefe < 4 d"), 7 (too short for a double-shear joint) or 6 (too short),
// from the shear planes of the joint, the effective shear planes and the
// penetration that Penetration_And_Reduction gave and its state; 0 when the
// joint is carried.
int32_t Penetration_Refusal(int32_t shear_planes, int32_t n_shear_eff, double t_pen, double d, int32_t state);

// Lateral kernel of nails and special nails between two timber members:
// k sqrt(2 M_y f_h,1 d) per shear plane. Writes F_v_Rk, red_factor, f_u_k,
// M_y_Rk, f_h1_k, f_h2_k and embed_status (6 too short, 11 too long, else
// the embedment status). result must not be null (0 is returned when it is).
// Reads d, l, f_u and predrilled of the fastener.
long double Nail_Lateral_Capacity(int32_t shear_planes, const JOINT_FASTENER& f, const JOINT_MEMBER& m1,
                                  const JOINT_MEMBER& m2, Erg_Verbindungsmittel* result);

// 0.082 (1 - 0.01 d) rho, EN 1995-1-1 eq. (8.16).
long double Embedment_Parallel_Predrilled(double d, double rho);

// Embedment strength of one member alone, for a fastener of the type with
// the diameter d and predrilling. A metal plate gives 0 with status 0; any
// other value of at most 0.001 N/mm² status 158.
int32_t Embedment_Strength_Single(double* f_h, int32_t type, double d, int32_t predrilled, const JOINT_MEMBER& m);

// Shared by the simplified kernels of nails, staples and screws.
//
// Member-1 minimum u of the simplified method: t1,req raised to m d in the
// panels 4..8 (m = 1.2 for the self-tapping screws, else 10 gypsum board,
// 6 fibreboard and plywood other than grades 0, 1, 2, 14, -999, 7 the rest),
// 7 d in gypsum fibreboard (9).
double Simplified_Member_1_Minimum(double t1_req, int32_t type, double d, int32_t kind1, int32_t grade1);
// t2,req = c d beside a metal member 1 of thickness t1 (c = 10 thick plate,
// 9 thin plate, interpolated between; an aluminium plate counts with
// 1.4422 d as its reference thickness).
double Plate_Nail_Required_Thickness(double d, double t1, int32_t kind1);
// k from the penetration state: 0 none, 1/2 point in member 2, 3 point in
// the second side member, 4 passing through. k1 = t1/u (u > t1) or 1.
// For state 3 a penetration below 4 d is replaced by t2 in *t_pen.
double Simplified_Reduction(int32_t state, double d, double t2, double t1_req_u, double t2_req, double k1,
                            double* t_pen);
