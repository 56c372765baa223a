// The lists that the fastener sub-forms leave empty, filled the same way by
// the main window and the fastener dialog right after they build the
// sub-forms.
#pragma once

class VM_DUEBEL;
class QComboBox;
class VM_BEN_ASSY;
class VM_BEN_SPAX;

// cob_bolzen: the bolt diameters 6 to 24 mm (the first entries of
// Bolt_Diameters, as many as Dowel_Diameters holds), text "12.00 mm", item
// data the diameter in mm (double). cob_guete_bolzen: "FK 3.6" to "FK 8.8",
// item data the steel grade id 22 to 27 (int). No current item is chosen
// beyond the first; the lists are emptied first.
void fill_bolzen_lists(VM_DUEBEL* duebel);
// Appends the bolt classes "FK 3.6" .. "FK 8.8" (item data 22 .. 27), as
// both bolt grade lists begin.
void append_bolt_grade_items(QComboBox* grades);

// cob_ben_kopf, cob_ben_gewinde and cob_ben_spitze of the user-defined ASSY
// and SPAX screws: the head, thread and tip names of the catalogue, list index
// = name index, no item data. Either pointer may be null.
void fill_screw_shape_lists(VM_BEN_ASSY* assy, VM_BEN_SPAX* spax);

// le_ben_name of the user-defined ASSY and SPAX screws: at most the 99 bytes
// of their record (every character the field takes is one byte), and a
// character that the input file cannot keep is refused when the edit ends
// (Guard_Name_Field). Either pointer may be null.
void limit_user_screw_names(VM_BEN_ASSY* assy, VM_BEN_SPAX* spax);
