// The calculation record of one fastener design: assembled from a fastener
// mask and the input record of the data object, handed by value to the
// design driver.
//
// Member 1 is the side member, member 2 the middle member. A fastener driven
// from the middle member in single shear has its head in the middle member:
// the swap then exchanges the two members in the record, their force-to-grain
// and staple-crown angles with them.
#pragma once

#include "bramid_2_data.h"
#include "vm_data_maske.h"
#include "vm_records.h"

// The head diameter of the mask's fastener as the design takes it: the
// mask's dk; a smooth nail whose mask holds no head (dk not above 0, a file
// not written by the window) while its user-defined nail holds one takes
// that one, the head the fastener dialog shows and designs with.
double Mask_Head_Diameter(const VM_DATA_MASKE& mask);

// The staple crown's angle to the grain of each member, in degrees as typed
// (the design folds it to the acute angle between the lines: 160 is 20).
// A group of the connection (grid, circles) has its own angle, the one its
// fastener dialog shows (to the grain of the side member); the middle
// member's grain turns from the side member's by the angle between the
// members. The resistance and the capacity table take the fastener page's
// angles of the input record (as does the record of any fastener that is no
// staple).
struct STAPLE_CROWN_ANGLES {
  double side;
  double middle;
};
STAPLE_CROWN_ANGLES Staple_Crown_Angles(const BRAMID_2_INPUT& in, const VM_DATA_MASKE& mask);
// The crown's angle to the middle member's grain from its angle to the side
// member's, by the angle between the members.
double Staple_Crown_Middle(const BRAMID_2_INPUT& in, double crown_side);

// The tensile strength f_u,k of the fastener steel that the calculation
// record takes from the mask (N/mm²): the mask's value exactly for the types
// whose fastener dialog shows the field (wood screws, staples, the special
// nails of the load classes, a bolt of the grade "fuk frei") and for a dowel
// or a connector's bolt of a user strength (a negative grade, which only a
// file gives), else kFixedFastenerSteel (nails, the approved plate nails,
// the SPAX and ASSY screws, dowels, bolts and connector bolts of a grade,
// whose grade gives their strength in the design). A hidden field keeps the
// 1 N/mm² of its minimum, which nothing takes.
inline constexpr double kFixedFastenerSteel = 600.0;
double Fastener_Record_f_uk(const VM_DATA_MASKE& mask);
// Whether the design takes the mask's own f_u,k (Fastener_Record_f_uk gives
// it), by the record's type and grade.
bool Fastener_Takes_f_uk(const VM_DATA_MASKE& mask);

// The tensile strength of the mask's fastener steel as its design takes it
// (N/mm²): the design library's rule (Fastener_Steel_f_u) on the record's
// type, grade and f_u,k. The bearing of a plate takes this one.
double Mask_Steel_f_u(const VM_DATA_MASKE& mask);

// Partial factors of both members into the input record of the data object
// (gamma_M by the active annex) and empty message lists of the design library.
void init_gamma_m(void);

// Assembles *record from the mask and the input record of bramid_2_data:
// alfa_1 (degrees) is the force-to-grain angle of the side member, the middle
// member's is the input's alfa_mh; swap non-zero: the fastener is driven from
// the middle member. Writes back into the mask: the insertion angle (90 for
// every type but the SPAX and ASSY families; the user screw's angle for the
// types 43 and 44). Returns 1 (0, with nothing written, when the record or
// the mask is missing).
int fill_calc_param(VM_CALC_PARAM* record, VM_DATA_MASKE* mask, double alfa_1, int swap, int schnittig);

// The same for the fastener layout of the data object: both force-to-grain
// angles in degrees, as the record holds them (side member, middle member;
// they go with their members when the swap exchanges these), the number of
// fasteners from the position list, the arrangement's distances in an
// aluminium plate (plate_distances of the data object, which the fastener
// check sets); the record is also kept as the data object's last record.
// Returns the record (null when the record, the data object or the mask is
// missing).
VM_CALC_PARAM* fill_calc_param_2(VM_CALC_PARAM* record, BRAMID_2_DATA* data, VM_DATA_MASKE* mask, double alfa_1_deg,
                                 double alfa_2_deg, int swap, int schnittig);

// The assembly of the single-fastener paths: alfa_1 = the input's alfa_sh,
// the number of fasteners from the input record.
int fill_calc_param_inline(VM_CALC_PARAM* record, BRAMID_2_DATA* data, VM_DATA_MASKE* mask, int swap, int schnittig);
