// Input rules of the fastener windows that decide from numbers alone: the
// stored type of a special nail, the side-of-driving choices, predrilling
// and the wood-species options of the proprietary screws. The windows call
// them and set their widgets from the result. Lengths in mm.
#pragma once

// Type of a special nail of withdrawal class row (0..2 for classes 1..3) and
// head class column (0..5 for A..F): 1A = 16 .. 3C = 24, 1D = 34 .. 3F = 42;
// -1 for a class outside these ranges.
int special_nail_type(int class_row, int class_column);
// The classes of a special nail's type, the other way round: false (and the
// classes untouched) for a type that is no classed special nail.
bool special_nail_classes(int type, int* class_row, int* class_column);
// The type a fastener window stores for the type of its tree entry: the one
// special-nail entry (16) becomes the type of its classes, the one wood-screw
// entry (5, or 2 of older windows) the wood screw 5; every other type stays.
int stored_fastener_type(int tree_type, int class_row, int class_column);

// The side-of-driving radios of a nail, staple or screw: 0 alternately
// ("wechselseitig"), 1 from both sides ("2-seitig"), 2 from the side member,
// 3 from the middle member (the codes of the mask's vm_seitig).
enum {
  DRIVING_ALTERNATELY = 0,
  DRIVING_BOTH_SIDES = 1,
  DRIVING_FROM_SIDE_MEMBER = 2,
  DRIVING_FROM_MIDDLE_MEMBER = 3,
};

struct DRIVING_SIDE_RADIOS {
  bool enabled[4] = {true, true, true, true};  // by code
  int checked = -1;                            // code of the checked radio, -1 none
};

// Updates enabled and checked states from the connection's number of shear
// planes, the fastener's diameter d and length l and the thicknesses of the
// side and the middle member. A side counts when the point reaches 4 d into
// it. Single shear: the side member (penetration into the middle member
// min(l - t_sh, t_mh)) or the middle member (min(l - t_mh, t_sh)) as driving
// side, alternately when both can; from both sides never. Double shear: from
// both sides when the point reaches past 4 d into the middle member and,
// where the points of both faces overlap there, ends more than 4 d before its
// far face (EN 1995-1-1, 8.3.1.1(7), Penetration_Overlap_Check); one-sided when the point reaches 4 d into the
// second side member (two shear planes); alternately when one of the two
// holds. A choice that became disabled moves to an enabled one as the rule
// says; any choice still on a disabled radio then moves to the first enabled
// one (one shear plane: from the side member, from the middle member,
// alternately; two: alternately, from the side member, from the middle
// member, from both sides), so that a greyed radio is never the one checked;
// where every radio is disabled the choice stays (the design then refuses
// it, naming the side of driving). A connection count other than 1 or 2, or
// l below 1 mm, changes nothing.
void driving_side_rule(int schnitte, double d, double l, double t_sh, double t_mh, DRIVING_SIDE_RADIOS* radios);

// Wood screws (2 to 10): below 8 mm the engineer chooses predrilling; from
// 8 mm on the screw is always predrilled, as the design takes it.
bool wood_screw_predrilling_forced(double d);

// SPAX and ASSY screws: "Fichte, Tanne, Kiefer" can be chosen while the screw
// is not predrilled and a member is solid timber or glulam; otherwise it is
// set (and not offered).
bool spruce_fir_pine_offered(bool predrilled, int holzart_sh, int holzart_mh);
// "Douglasie" is offered from d above 7.9 mm when a member is softwood (0).
bool douglas_fir_offered(double d, int holzart_sh, int holzart_mh);

// The hole of the fasteners in a steel or aluminium plate (the mask's
// blech_loch, blech_lochspiel): asked while a member is a metal plate and
// the design reads the hole (Plate_Hole_By_Rule: not for a fitted bolt, a
// connector's too, which sits in a hole of its d, nor for the rings and
// toothed plates made for two timber members, which keep the hole of the
// connector); its clearance while the hole is one of a clearance given
// (PLATE_HOLE_GIVEN).
struct PLATE_HOLE_INPUTS {
  bool hole = false;
  bool clearance = false;
};
PLATE_HOLE_INPUTS plate_hole_inputs(int holzart_sh, int holzart_mh, int type, bool fitted, int hole_kind);
