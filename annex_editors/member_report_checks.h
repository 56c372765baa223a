// Member report: the text of one design check of the hooked member by its
// check code, written to member_report_file. Codes 21 to 25: old
// allowable-stress standard; 121 to 125: DIN 1052:2008; 221 to 225: DIN EN 1995
// (121/221 resistance with buckling and lateral torsional buckling, 122/123
// and 222 deflections, 124/224 resistance in fire, 125/225 resistance with
// lateral torsional buckling only). The numbers are those the embedding
// program stored in MEMBER_VALUES; nothing is computed here but the residual
// section of a rectangle in fire.
#pragma once

#include "member_report.h"
#include "member_report_allowable.h"

// Mask bits of Print_Limit_State_Check.
enum LIMIT_STATE_MASK {
  LIMIT_NO_BUCKLING_Y = 8,
  LIMIT_NO_BUCKLING_Z = 0x20,
  LIMIT_FIRE = 0x10000,
  LIMIT_FIRE_REDUCED_SECTION = 0x20000,  // else the reduced-properties method
  LIMIT_EN_1995 = 0x200000,              // else DIN 1052:2008
};

// Stability mask of the texts: 1 buckling about y, 2 about z, 4 lateral torsional buckling.
enum STABILITY_BITS { STABILITY_BUCKLING_Y = 1, STABILITY_BUCKLING_Z = 2, STABILITY_TILTING = 4 };

// Dispatches the check code of the request; `extra` asks for torsion (old
// standard) or is the biaxial flag (limit-state standards). Returns 1 when it
// wrote, 0 for codes without a text and when nothing could be written.
int Print_Member_Check(int key, const MEMBER_CHECK_REQUEST* request, int unused_1, int unused_2, int unused_3,
                       int extra);
// The texts of the limit-state codes (121 to 125, 221 to 225).
int Print_Limit_State_Check(int key, const MEMBER_CHECK_REQUEST* request, int biaxial, int mask);
// The fire texts from the stored fire values (fire case 1: reduced properties,
// positions 119-131; 2: reduced cross-section, positions 132-143).
int Print_Fire_Stored_Case(int unused_1, int stability, int shape, const void* unused_2, int fire_case, int biaxial,
                           int notch_side, double notch_depth, const MEMBER_VALUES* values);
