// The number fields of the windows that fill the input record: the least and
// the largest value each takes, and the decimals the input file keeps of it
// (input_file.h). The windows set their fields from this table, and the
// reader of the input file refuses a value outside it, so that what the file
// holds is what the window shows and saves. A field beginning above 0 of a
// fastener group or an arrangement not in use may hold 0 in the file ("not
// set"); the reader says so beside its rule.
#pragma once

#include "input_file.h"

struct INPUT_FIELD_RANGE {
  double low, high;
  int decimals;  // that the file keeps and the field takes
};

// Members page: the thicknesses (sb_t_sh, sb_t_mh), the angles (sb_alfa_faser,
// sb_delta, sb_alfa_sh, sb_alfa_mh; the middle member's is the sum of two of
// them), the widths (sb_b_sh, sb_b_mh) and the lengths from the node
// (sb_l1_SH ... sb_l2_MH).
constexpr INPUT_FIELD_RANGE kMemberThicknessRange{1.0, 999.0, kMemberThicknessDecimals};
constexpr INPUT_FIELD_RANGE kMemberAngleRange{-360.0, 360.0, kMemberAngleDecimals};
constexpr INPUT_FIELD_RANGE kMemberWidthRange{1.0, 9999.0, kMemberLengthDecimals};
constexpr INPUT_FIELD_RANGE kMemberLengthRange{0.0, 9999.0, kMemberLengthDecimals};

// The staple's angle between crown and grain of the side member: of the
// resistance modes (sb_winkel_faser of the window's staple form) and of a
// fastener group (the same field of the fastener dialog's form).
constexpr INPUT_FIELD_RANGE kStapleCrownRange{-720.0, 720.0, kStapleCrownDecimals};
constexpr INPUT_FIELD_RANGE kGroupStapleCrownRange{-720.0, 720.0, kFastenerValueDecimals};

// Arrangement page: the grid's spacings (sb_vm_dx, sb_vm_dy) and counts
// (sb_zeilen, sb_spalten), the circles' radii (sb_r1, sb_r2), counts
// (sb_n_r1, sb_n_r2) and start angles (sb_r1_alfa, sb_r2_alfa), the
// transparency sliders of the drawings (sl_SH, sl_MH, in per cent).
constexpr INPUT_FIELD_RANGE kGridSpacingRange{1.0, 999.0, kArrangementDecimals};
constexpr INPUT_FIELD_RANGE kGridCountRange{1.0, 999.0, 0};
constexpr INPUT_FIELD_RANGE kCircleRadiusRange{10.0, 9999.0, kArrangementDecimals};
constexpr INPUT_FIELD_RANGE kCircleCountRange{1.0, 999.0, kCircleCountDecimals};
constexpr INPUT_FIELD_RANGE kCircleStartAngleRange{-360.0, 360.0, kArrangementDecimals};
constexpr INPUT_FIELD_RANGE kSliderRange{0.0, 100.0, 0};

// Capacity table page: the first values and steps of the columns and rows
// (sb_tabs_mind, sb_tabs_dd, sb_tabs_minl, sb_tabs_dl and those of the rows).
// 1 to 100, the field as the form has always shown it (its one decimal made
// the spin box's 99.99 a 100.0).
constexpr INPUT_FIELD_RANGE kCapacityStepRange{1.0, 100.0, kCapacityTableDecimals};

// A fastener's form: f_u,k (sb_frei_fuk), the sizes of the user-defined
// nail, special nail, staple and wood screw and the washers, the screw-in
// angle of the proprietary screws (sb_einschraubwinkel), the user ASSY and
// SPAX screws' sizes and screw-in angle (sb_ben_beta), the clearance of a
// plate's hole (sb_blech_lochspiel).
constexpr INPUT_FIELD_RANGE kTensileStrengthRange{1.0, 9999.0, kFastenerValueDecimals};
constexpr INPUT_FIELD_RANGE kFastenerSizeRange{1.0, 999.0, kFastenerValueDecimals};
constexpr INPUT_FIELD_RANGE kScrewInAngleRange{30.0, 90.0, kFastenerValueDecimals};
constexpr INPUT_FIELD_RANGE kUserScrewSizeRange{1.0, 999.0, kUserScrewDecimals};
constexpr INPUT_FIELD_RANGE kUserScrewAngleRange{30.0, 90.0, kUserScrewDecimals};
constexpr INPUT_FIELD_RANGE kPlateHoleClearanceRange{0.0, 10.0, kPlateHoleClearanceDecimals};

// The print options: the drawings' width and height in cm (sb_graf_breite,
// sb_graf_hoehe) and the given spacing a1 (sb_a1).
constexpr INPUT_FIELD_RANGE kDrawingSizeRange{0.0, 99.99, kPrintOptionDecimals};
constexpr INPUT_FIELD_RANGE kGivenSpacingRange{0.0, 999.0, kPrintOptionDecimals};
