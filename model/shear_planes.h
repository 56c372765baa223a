// Number of shear planes of one fastener group of the connection: the count
// that the fastener dialog and the main window store in the group's mask (its
// field schnittig) and with which the fastener check designs the group.
//
// A dowel, bolt or connector passes through every member and takes the
// connection's count. A nail, staple or screw is driven from one side: in a
// single-shear connection it has one shear plane; in a double-shear
// connection its point must reach 4 d into the second side member for the
// second shear plane to count (EN 1995-1-1, 8.3.1.2 with the German annex,
// NA.11: the same 4 d limit as the design library's penetration check).
// Lengths in mm.
#pragma once

#include <vector>

#include "bramid_2_input.h"

// Shortest fastener length (mm) for which the count of a nail, staple or
// screw is decided; a shorter length means that no length is chosen.
constexpr double kShearPlaneMinLength = 1.0;

// type: FASTENER_TYPE of the group; d, l: diameter and length of its
// fastener; t_sh, t_mh: thickness of the side member and of the middle member;
// schnitte: the connection's count, 1 single shear or 2 double shear.
// Returns 1 or 2, or 0 when the count cannot be decided: a connection count
// other than 1 or 2, or a nail, staple or screw shorter than 1 mm. The caller
// then keeps the count the group has.
int fastener_shear_planes(int type, double d, double l, double t_sh, double t_mh, int schnitte);

// A group whose count the rule changed: its name as a message gives it
// ("Raster", "Kreis 1", "Kreis 2"), the count it had and the count it has now.
struct GROUP_SHEAR_PLANES {
  const char* group;
  int before;
  int now;
};

// The rule over the groups the position designs (a group of the connection
// where its arrangement places it; none in the modes of one fastener): each
// takes fastener_shear_planes of its fastener and the members of the record.
// A group of no count (0: the design takes the connection's) or whose count
// the rule cannot decide keeps it, and so does every group the position does
// not design. The reader of the input file applies it, and says what it
// changed; the main window applies it after the engineer's edits. Returns the
// groups changed, in the order grid, circle 1, circle 2.
std::vector<GROUP_SHEAR_PLANES> Apply_Group_Shear_Planes(BRAMID_2_INPUT* in);

// Nails (and staples, EN 1995-1-1, 8.4(1)) of a group driven into the
// middle member from both faces of a
// double-shear connection (the side of driving "beidseitig", or
// "wechselseitig" from side member 1 and side member 2 in turn): where each
// nail has one shear plane (its point short of 4 d into the second side
// member, fastener_shear_planes), its point side is the middle member, and
// the nails of the two faces may overlap there only where t - t2 > 4 d (EN
// 1995-1-1, 8.3.1.1(7), Figure 8.4; the design library's
// Penetration_Overlap_Check): t the middle member's thickness t_mh, t2 =
// min(l - t_sh, t_mh) the penetration of a nail into it. type, d, l: the
// group's nail; kind_mh: the middle member's material (a steel or aluminium
// middle plate, or none, holds no overlap). state: a NAIL_OVERLAP_STATE
// (vm_checks.h), NAIL_OVERLAP_NONE for every other fastener and connection.
// Lengths in mm.
struct GROUP_NAIL_OVERLAP {
  int state = 0;
  double t = 0.0, t2 = 0.0, d = 0.0;
};
GROUP_NAIL_OVERLAP Nail_Overlap_From_Both_Faces(int type, double d, double l, double t_sh, double t_mh, int schnitte,
                                                int kind_mh);
