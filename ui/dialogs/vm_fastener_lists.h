// The diameter and length lists of a fastener type and the catalogue rows
// behind them, as the fastener windows offer them (cob_vm_d, cob_vm_l).
//
// Every read checks its row and length index first: an index outside the
// catalogue gives nothing (a null row, no value), never a read beyond it.
// Lengths and diameters in mm.
#pragma once

#include "catalogue.h"

class QComboBox;

// The catalogue of the dowel-type fasteners of a type: 0 nails, 1 staples,
// 2 to 10 wood screws, 11 to 15 the SPAX and ASSY screws, 16 to 24 and 34 to
// 42 special nails, 45 Simpson CNA, 46 Simpson CSA; null for any other type.
const FASTENER_CATALOGUE* fastener_catalogue_of(int type);
// Row `row` of that catalogue, null when the type has none or the row is not
// below the catalogue's count.
const FASTENER_ROW* fastener_catalogue_row(int type, int row);
// Number of offered lengths of a row (0 for null), within the room a row has.
int row_length_count(const FASTENER_ROW* row);
// Length j of a row; false (and *l untouched) when j is not an offered length.
bool row_length(const FASTENER_ROW* row, int j, double* l);
// Effective length l_ef belonging to length j (not for nail rows, which keep
// further lengths in its room); false when j is not an offered length.
bool row_effective_length(const FASTENER_ROW* row, int j, double* l_ef);

// Whether the type offers a length list (nails, staples, all catalogued
// screws, special nails, the Simpson fasteners).
bool has_length_list(int type);

// Appends the diameters that a type offers, in table order, each shown as
// "12.00 mm" with the diameter (double) as item data: the catalogue rows of
// the dowel-type fasteners, the fixed lists of dowels (29) and bolts (30), the
// connector diameters d_c of the connectors; nothing for other types.
void append_diameter_items(QComboBox* box, int type);
// The grade a type switch leaves in a grade list: the one the list shows
// (the engineer's choice stays while other types are shown, and comes back
// with its type), else the stored grade when the list has it, else the item
// at `fallback`.
void keep_fastener_grade(QComboBox* grades, int stored_grade, int fallback);
// Appends the lengths of one catalogue row of the type, shown without
// decimals ("64 mm" for 63.7) with the length as item data; nothing when the
// type has no length list or the row is not in its catalogue.
void append_length_items(QComboBox* box, int type, int row);
