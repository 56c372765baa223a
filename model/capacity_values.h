// The values of an axis of the capacity table (its columns or its rows)
// given as equidistant: a first value, an increment and a count, and for an
// axis over diameter x length of a fastener with a length also a first
// length and its increment. Both the window and the print list build the
// axis from here, so that the table runs over the values the page shows.
//
// Entry i (from 0) of an axis of n entries: first + i * step; its second
// value the length first_l + i * step_l where the axis runs over diameter x
// length of a fastener with a length, the outer diameter of the washer
// (series 0) of that diameter for a bolt, else 0. Lengths in mm, angles in
// degrees; n is 0 to 30 (the size of the record's lists).
#pragma once

#include <vector>

#include "bramid_2_input.h"

struct CAPACITY_AXIS_ENTRY {
  double first;
  double second;
};

// Whether an axis over diameter x length carries the fastener's length as
// the second value of its entries: nails, special nails, staples and every
// screw with a length.
bool Capacity_Axis_Has_Length(int fastener_type);

// The entries of an equidistant axis; content is the axis quantity code of
// the record (0 diameter x length, 1 and 2 thicknesses, 3 to 5 angles).
std::vector<CAPACITY_AXIS_ENTRY> Equidistant_Capacity_Entries(int content, int fastener_type, double first, double step,
                                                              double first_l, double step_l, int count);

// Whether an axis runs over its equidistant definition: chosen (assignment
// 0) with a first value and an increment that were entered, i.e. at least the
// 1.0 at which their fields begin. A file written without the window may
// hold 0 there, and its table runs over its list as it always did.
bool Capacity_Axis_Runs_Equidistant(int assignment, double first, double step);

// Every axis of the record that runs equidistant (above) takes its value list
// from its definition, with its count (tabs_anzahl, tabz_anzahl) as the
// number of entries; any other axis keeps its list. The fastener is the one
// of the resistance modes.
void Fill_Equidistant_Capacity_Values(BRAMID_2_INPUT* input);
