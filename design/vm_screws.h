// Lateral kernels of the simplified method of the German annex for screws:
// wood screws (types 2..10) and the self-tapping SPAX (11..13, 44) and ASSY
// (14, 15, 43) families. Each returns the characteristic lateral capacity of
// one screw and one shear plane in N,
// k sqrt(2 beta/(1+beta)) sqrt(2 M_y f_h,1 d), and writes F_v_Rk,
// red_factor, beta, f_u_k, M_y_Rk, f_h1_k and f_h2_k of the result record
// when it is not null.
//
// The joint as vm_joint.h gives it: the fastener's d, l, f_u, predrilling
// (and for the self-tapping screws type, insertion angle and stainless), the
// members with their force-to-grain angles (radians) and free embedment laws.
//
// Clauses: DIN EN 1995-1-1/NA, NCI to 8.2 (the simplified method);
// EN 1995-1-1, 8.7.1 (laterally loaded screws, as nails or as bolts by the
// effective diameter), 8.3.1.1 and 8.5.1.1 (their embedment strengths); the
// approvals ETA-12/0114 (SPAX) and ETA-11/0190 (ASSY) for M_y,Rk.
#pragma once

#include <cstdint>

#include "vm_joint.h"
#include "vm_records.h"

long double Wood_Screw_Lateral(int32_t shear_planes, const JOINT_FASTENER& f, const JOINT_MEMBER& m1,
                               const JOINT_MEMBER& m2, Erg_Verbindungsmittel* result);

// M_y of the approvals (SPAX 90 d^2.6, stainless 60 d^2.6; the ASSY tables);
// f_u_k is reported as 400 N/mm² whatever was entered.
long double Self_Tapping_Screw_Lateral(int32_t shear_planes, const JOINT_FASTENER& f, const JOINT_MEMBER& m1,
                                       const JOINT_MEMBER& m2, Erg_Verbindungsmittel* result);

// Partial factor of the lateral part: 1.0 in the design-value method
// (method 2), else gamma_M of connections of the active annex.
long double Lateral_Gamma_M(int32_t method);
