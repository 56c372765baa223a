// Minimum spacings and end and edge distances of one fastener in one member
// (EN 1995-1-1, 8.3.1.2, 8.3.1.3, 8.4, 8.5.1.1, 8.6, 8.9, 8.10 with the
// active national annex).
//
// The six distances of a member are, in this order: a1 (parallel to the
// grain), a2 (perpendicular), a3,t (loaded end), a3,c (unloaded end),
// a4,t (loaded edge), a4,c (unloaded edge). All in mm. Every output is
// optional and written only when its pointer is non-null.
#pragma once

#include <cstdint>

#include "vm_records.h"

// Spacing rule codes.
enum SPACING_RULE {
  SPACING_NONE = 0,
  SPACING_NAILS = 2,
  SPACING_STAPLES = 3,
  SPACING_BOLTS = 4,
  SPACING_DOWELS = 5,
  SPACING_RING_A1_B1 = 7,
  SPACING_TOOTHED_C1_C2_C5 = 8,
  SPACING_TOOTHED_C10_C11 = 9,
};

// alpha_rad: angle between force and grain in radians, as every rule of the
// library takes it (vm_angles.h); theta_deg: staple crown to grain in
// degrees. d is the connector diameter d_c for connectors, d_bolt the
// diameter of their bolt (d for every other type). douglas_fir, t_1 and t_2
// do not enter the rules. Returns the spacing rule code; code 0 leaves every
// output as it was.
int32_t Min_Spacings(int32_t type, int32_t predrilled, int32_t fitted_bolt, int32_t douglas_fir,
                     int32_t min_thickness_8_18, int32_t kind, double rho_k, double d, double d_bolt,
                     double alpha_rad, double theta_deg, double t_1, double t_2, double* a1, double* a2,
                     double* a3t, double* a3c, double* a4t, double* a4c);

// Minimum distances of a bolt in a steel or aluminium plate (EN 1993-1-8,
// Table 3.3 at its lower limits), from the hole diameter d0 = d + 1 mm, or d
// for a fitted bolt: p1 = 2.2 d0, e1 = e2 = 1.2 d0, p2 = 2.4 d0.
void Steel_Bolt_Min_Spacings(double d, int32_t fitted_bolt, double* p1, double* e1, double* e2, double* p2);

// Bolt hole diameter: d + 1 below 16 mm, d + 2 up to 24 mm, else d + 3.
double Bolt_Hole_Diameter(double d);

// User-defined SPAX-type screw without predrilling in solid timber and
// glulam (kinds -10, 0, 1, 2, 3, 17); alpha_rad the force-to-grain angle.
// Returns 1 and writes the distances when the rules apply (tip kind 1 or 2),
// else 0 and nothing.
int32_t User_Spax_Min_Spacings(USER_SCREW screw, int32_t predrilled, int32_t kind, double alpha_rad, double* a1,
                               double* a2, double* a3t, double* a3c, double* a4t, double* a4c);
// Twin for the tip kinds 2 and 3 with the reduced a2 and a3,c.
int32_t User_Spax_Min_Spacings_B(USER_SCREW screw, int32_t predrilled, int32_t kind, double alpha_rad, double* a1,
                                 double* a2, double* a3t, double* a3c, double* a4t, double* a4c);
