// The values of one fastener design that the result panes show, taken from
// the design library's result record.
#pragma once

#include "result_panes.h"
#include "vm_records.h"

// Lateral resistance F_v: the total of fastener and connector parts (for a
// connector unit the sum of connector and bolt); connector part F_c and bolt
// part F_v of a connector unit; axial resistance in tension F_ax; in
// compression the buckling resistance of a full-thread screw; the note: the
// long-catalogue code (1000 and above) that the rules left, else 0.
VM_RESULT_VALUES result_values_of(const Erg_Verbindungsmittel& erg);
