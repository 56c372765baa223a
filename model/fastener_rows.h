// The catalogue rows behind the diameter and length lists of a fastener type
// (the fastener windows' cob_vm_d and cob_vm_l), read by the windows and by
// the reader of the input file, which takes what the lists show.
//
// Every read checks its row and length index first: an index outside the
// catalogue gives nothing (a null row, no value), never a read beyond it.
// Lengths and diameters in mm.
#pragma once

#include "catalogue.h"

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
