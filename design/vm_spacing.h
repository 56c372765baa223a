// Minimum spacings and end and edge distances of one fastener in one member
// (EN 1995-1-1, 8.3.1.2, 8.3.1.3, 8.4, 8.5.1.1, 8.6, 8.9, 8.10 with the
// active national annex).
//
// The six distances of a member are, in this order: a1 (parallel to the
// grain), a2 (perpendicular), a3,t (loaded end), a3,c (unloaded end),
// a4,t (loaded edge), a4,c (unloaded edge). All in mm, written into an array
// of six.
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

// The fastener and the member that the spacing rules read.
struct SPACING_CASE {
  int32_t type;  // FASTENER_TYPE
  int32_t predrilled;
  int32_t fitted_bolt;
  int32_t min_thickness_8_18;  // raised edge distances of nails with EN eq. (8.18)
  int32_t kind;                // MATERIAL_TYPE of the member, its own (a timber member beside a plate too)
  double rho_k;                // its characteristic density
  double d;                    // diameter; the connector diameter d_c for connectors
  double d_bolt;               // the bolt of a connector; d for every other type
  double alpha_rad;            // force to grain, radians, as every rule of the library takes it (vm_angles.h)
  double theta_deg;            // staple crown to grain, degrees
  int32_t beside_metal_plate;  // the other member is a steel or aluminium plate (EN 1995-1-1, 8.3.1.4)
};

// The six distances of the case into a (a1, a2, a3,t, a3,c, a4,t, a4,c;
// a may be null). Returns the spacing rule code; code 0 leaves a as it was.
// The rules are those of the member's own material; beside a metal plate a
// timber member takes the reduced nail spacings of steel-to-timber joints
// (0.7 a1 and 0.7 a2, EN 1995-1-1, 8.3.1.4(2)), a panel keeps its own 0.85
// (8.3.1.3(1)).
int32_t Min_Spacings(const SPACING_CASE& c, double* a);

// The rule set of their own that the LVL kinds Kerto-S and Kerto-Q take in
// Min_Spacings in place of the tables of EN 1995-1-1 (nails and screws of the
// nail rules, bolts and larger screws, dowels), by the fastener and its
// diameter; LVL_SPACING_NONE for every other member kind and for the
// fasteners that keep their tables there (staples, connectors).
enum LVL_SPACING_SET { LVL_SPACING_NONE, LVL_SPACING_NAILS, LVL_SPACING_BOLTS, LVL_SPACING_DOWELS };
LVL_SPACING_SET Lvl_Spacing_Set(int32_t type, int32_t kind, double d);

// Minimum distances of a bolt in a steel or aluminium plate (EN 1993-1-8,
// Table 3.3 at its lower limits), from the hole diameter d0 = d + 1 mm, or d
// for a fitted bolt: p1 = 2.2 d0, e1 = e2 = 1.2 d0, p2 = 2.4 d0.
void Steel_Bolt_Min_Spacings(double d, int32_t fitted_bolt, double* p1, double* e1, double* e2, double* p2);

// Bolt hole diameter: d + 1 below 16 mm, d + 2 up to 24 mm, else d + 3.
double Bolt_Hole_Diameter(double d);

// User-defined SPAX-type screw without predrilling in solid timber and
// glulam (kinds -10, 0, 1, 2, 3, 17); alpha_rad the force-to-grain angle.
// Returns 1 and writes the six distances into a (may be null) when the rules
// apply (tip kind 1 or 2), else 0 and nothing.
int32_t User_Spax_Min_Spacings(const USER_SCREW& screw, int32_t predrilled, int32_t kind, double alpha_rad, double* a);
// Twin for the tip kinds 2 and 3 with the reduced a2 and a3,c.
int32_t User_Spax_Min_Spacings_B(const USER_SCREW& screw, int32_t predrilled, int32_t kind, double alpha_rad,
                                 double* a);
