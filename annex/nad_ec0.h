// EN 1990 block of a national annex: partial factors of actions and
// combination factors psi for buildings and bridges.
#pragma once

#include <cstdio>

enum {
  NAD_EC0_SITUATIONS = 4,        // persistent/transient, accidental, seismic, SLS/fatigue
  NAD_EC0_BUILDING_ACTIONS = 7,  // permanent, variable, fluid/machine, restraint, prestress, accidental, earthquake
  NAD_EC0_CATEGORIES = 12,  // A/B, C/D, E, F, G, H, snow <=1000 m, snow >1000 m, wind, temperature, settlement, other
  NAD_EC0_BRIDGE_ACTIONS = 15,
  NAD_EC0_ROAD_ACTIONS = 14,
  NAD_EC0_FOOT_ACTIONS = 7,
  NAD_EC0_RAIL_ACTIONS = 31,
  NAD_EC0_LAYOUT = 5,  // layout version of the second part written now
};

// The leading int is the layout version of the second part of the text form
// (0 in the standard values); then 383 doubles in this order.
typedef struct NAD_EC0_PARAM {
  int version;
  double building_factors[NAD_EC0_SITUATIONS][NAD_EC0_BUILDING_ACTIONS][2];  // gamma_sup, gamma_inf
  double building_psi[NAD_EC0_CATEGORIES][4];                                // psi0, psi1, psi2, psi2,E
  double bridge_factors[NAD_EC0_SITUATIONS][NAD_EC0_BRIDGE_ACTIONS][2];
  double road_bridge_psi[NAD_EC0_ROAD_ACTIONS][3];
  double footbridge_psi[NAD_EC0_FOOT_ACTIONS][3];
  double railway_bridge_psi[NAD_EC0_RAIL_ACTIONS][3];
  double railway_a[3];  // one, two, three or more loaded tracks
} NAD_EC0_PARAM;

void NAD_EC0_Defaults(NAD_EC0_PARAM* block);
// Writes the text form of the annex file section; 1 on success, 0 when the
// stream or block is missing or a write failed.
int NAD_EC0_Write(FILE* stream, const NAD_EC0_PARAM* block);
// flag non-zero: reads the text form at the current position. flag 0: the
// older layout, where the load factors follow the key line " Lastfaktoren"
// of the current "#NAD" section; nothing is read without that key.
// A value that cannot be read ends the read; what was not read stays as it
// was. Returns 1 when the whole layout was read, else 0.
int NAD_EC0_Read(FILE* stream, NAD_EC0_PARAM* block, int flag = 1);

// The 56 building partial factors and the psi0, psi1, psi2 of the twelve
// categories, as the older layouts carry them after "Lastfaktoren": first
// version v (read by the caller), 7 pairs, 21 further pairs when v > 0, 12
// triples. Returns 1 when all were read.
// psi points at the first psi0 of twelve rows of psi_stride doubles.
int NAD_EC0_Read_Load_Factors(FILE* stream, int version,
                              double factors[NAD_EC0_SITUATIONS][NAD_EC0_BUILDING_ACTIONS][2], double* psi,
                              int psi_stride);
