// Input checks of a fastener design and the penetration classification of
// nails, staples and screws.
#pragma once

#include <cstdint>

#include "vm_records.h"

// 0 when the case may be computed, else the message code of the first failed
// check (minimum thicknesses against splitting, approval conditions of the
// self-tapping screw families, panel and plate combinations, diameters and
// lengths).
int32_t Check_Calc_Param(VM_CALC_PARAM param);

// Penetration of a nail, staple or screw of length l at the insertion angle
// (axis to grain, degrees) through member 1 (t1) into member 2 (t2), in
// single or double shear (n). Returns 0 no usable point-side penetration, 1
// or 2 the point ends in member 2, 3 the point ends in the second side member
// of a double-shear joint, 4 the fastener passes through. Appends its codes
// and notes to calc_messages. Both outputs may be null.
int32_t Penetration_Check(int32_t n, double d, double l, double insertion_angle_deg, double t1, double t2,
                          double* penetration, int32_t* effective_planes);

// Two fasteners of diameter d and the lengths l_1 and l_2 driven into one
// middle member (t_middle) from both faces, through side members t_side_1
// and t_side_2, at the insertion angles angle_1_deg and angle_2_deg. With
// flag set, a penetration is counted only up to the thickness of the middle
// member.
struct TWO_SIDED_DRIVING {
  double t_side_1, t_middle, t_side_2;
  double l_1, l_2;
  double d;
  double angle_1_deg, angle_2_deg;
  int32_t flag;
};

// n_segments: how many point-side penetrations reach the least depth (4 d
// under the national rules, else d); overlap: 1 when the two penetrations
// overlap by more than 1 mm. Returns n_segments; appends nothing.
int32_t Penetration_Check_Two_Sided(const TWO_SIDED_DRIVING& x, int32_t* n_segments, int32_t* overlap);
// The same for fasteners driven at right angles.
int32_t Penetration_Overlap_Check(double t_side_1, double t_middle, double t_side_2, double l_1, double l_2, double d,
                                  int32_t flag, int32_t* n_segments, int32_t* overlap);
