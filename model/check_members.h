// Member checks of the joint: the net section of a timber member through the
// member check engine, a steel or aluminium plate by its normal, shear and
// equivalent stresses.
#pragma once

#include <QList>

#include "check_records.h"

class BRAMID_2_DATA;

// The shear force of a member in the joint under the load combination lf
// (EN 1995-1-1, 6.1.7 and EN 1993-1-1, 6.2.6 take it as the design shear
// force): the largest over the sections through the fastener group of the
// bar's shear force V_bar (kN) minus the forces that the fasteners between
// the bar's end and the section take from the member across its axis, never
// less than |V_bar| (the section at the bar's end).
//
// The bar meets the joint in the direction axis_deg (drawing frame, degrees:
// the side member's left bar at alfa_sh, its right bar at alfa_sh + 180°,
// the middle member's at alfa_mh and alfa_mh + 180°), its shear force acts
// at axis_deg + 90°; side: the member is the side member. The fastener forces are those of the distribution
// (Fastener_Force): what each fastener takes from the side member, and
// gives to the middle member.
struct MEMBER_JOINT_SHEAR {
  double V = 0.0;      // kN, in the sense of the bar's V; V_bar where no section gives more
  double V_bar = 0.0;  // kN
  double F_q = 0.0;    // kN: the fasteners between the bar's end and the governing section take this across the axis
  int n = 0;           // the number of these fasteners; 0 when the bar's end governs
  // The governing section lies between these two places along the bar's
  // axis (mm from the group's centroid, positive towards the bar's end).
  double x_1 = 0.0, x_2 = 0.0;
};
MEMBER_JOINT_SHEAR Member_Joint_Shear(const VM_LASTFALL& lf, const QList<VM_POSITION>& positions, double axis_deg,
                                      bool side, double V_bar);

// The same for member stab_typ (BRAMID_2_STAB_TYP) of the data object in its
// load combination lastfall (its bar's V, the distribution of the check).
MEMBER_JOINT_SHEAR Member_Joint_Shear_Of(const BRAMID_2_DATA& data, int stab_typ, int lastfall);

// Stresses of a plate's net section (A_n mm², W_n mm³) under N (kN), V (kN)
// and M (kNm), in N/mm²: the normal stress at the governing edge, σ =
// ±(|N|·1000/A_n + |M|·10⁶/W_n) with the sign of N (EN 1993-1-1, 6.2.1(7):
// the edge where the stresses of N and M add), τ = 1500·V/A_n, σ_v = √(σ² +
// 3τ²). 0 when the section has no area or modulus (nothing written).
int Plate_Stresses(double A_n, double W_n, double N, double V, double M, double* sigma, double* tau, double* sigma_v);
