// The values of one fastener design that the result panes show, taken from
// the design library's result record.
#pragma once

#include "result_panes.h"
#include "vm_data_maske.h"
#include "vm_records.h"

// Lateral resistance F_v: the total of fastener and connector parts (for a
// connector unit the sum of connector and bolt); connector part F_c and bolt
// part F_v of a connector unit; axial resistance in tension F_ax; in
// compression the buckling resistance of a full-thread screw; the note: the
// long-catalogue code (1000 and above) that the rules left, else 0.
VM_RESULT_VALUES result_values_of(const Erg_Verbindungsmittel& erg);

// The field and the value that fail under a refusal whose short text names
// neither, for the error pane: the tensile strength typed (refusal 82, "fuk =
// 0": f_u,k below 10 N/mm²) and the point side's penetration against 4 d with
// the fastener's length and diameter (refusal 8, "Einschlagtiefe < 4 d"), as
// the design of the mask measured them (erg); empty for any other code.
QString refusal_detail(int code, const VM_DATA_MASKE& mask, const Erg_Verbindungsmittel& erg);

// Why a wood screw has no withdrawal capacity (and so no rope share) where
// its design refused the axial part for its thread or penetration in the
// member of the point (EN 1995-1-1 8.7.2(3): less than 6 d), with the
// values as the design took them ("Kein Ausziehwiderstand und keine
// Seilwirkung: Gewinde im Bauteil der Spitze lef = 40.0 mm < 6 d = 48.0 mm
// (DIN EN 1995-1-1, 8.7.2(3))"), wrapped for the panes; empty for every
// other design.
QString axial_note(const VM_DATA_MASKE& mask, const Erg_Verbindungsmittel& erg);

// What the print list says of a nail, staple or screw that passes through
// all its members (penetration state 4 of the design): "Schraube ist zu lang
// => kürzere Schraube wählen!" (Too_Long_Text), wrapped for the panes; empty
// for every other design.
QString penetration_note(const VM_DATA_MASKE& mask, const Erg_Verbindungsmittel& erg);
