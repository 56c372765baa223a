// The diameter and length lists of a fastener type as the fastener windows
// offer them (cob_vm_d, cob_vm_l), from the catalogue rows behind them
// (fastener_rows.h of the model). Lengths and diameters in mm.
#pragma once

#include "catalogue.h"
#include "fastener_rows.h"

class QComboBox;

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
