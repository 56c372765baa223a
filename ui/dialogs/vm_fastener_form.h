// The fastener inputs that the fastener page of the main window and the
// fastener dialog share: the fastener tree, the grade lists, the option
// captions, what each fastener type shows (picture, lists, sub-form, grade,
// option boxes), the type switch, the list rules (lengths, catalogue values
// into the sub-forms, washers, f_u,k of a grade, predrilling and wood
// species, the bolts of a connector, the user screws' thread inputs), the
// design values of a fastener record and the transfer of the sub-forms'
// values to and from the record.
//
// Both windows name these widgets alike; each builds its own instances and
// hands them over in a VM_FASTENER_FORM (fastener_form_of). What differs
// between the two windows stays with them: the main window also marks the
// position changed, sets the capacity table's headings and the members'
// minimum widths after a switch; the dialog designs after it. Choosing an
// approved nail (Simpson CNA, CSA) sets the connection's method "genau",
// each window in its own way (the hook of switch_fastener_type).
//
// The rules that decide from numbers alone (fastener_type_view and the rules
// of vm_input_rules.h) need no window. Lengths in mm, f_u,k in N/mm².
#pragma once

#include <functional>

#include <QString>

#include "input_ranges.h"
#include "shown_fastener.h"
#include "vm_data_maske.h"

class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class VESKSpinBox;
class VM_BEN_NAGEL;
class VM_BEN_SONDERNAGEL;
class VM_BEN_ASSY;
class VM_BEN_SPAX;
class VM_BEN_KLAMMER;
class VM_BEN_SCHRAUBE;
class VM_SPAX_ASSY;
class VM_UNTERLEG;
class VM_DUEBEL;
class VM_ERG_WIDERSTAND;
class VM_ERG_FEHLER;
class VM_ERG_DUEBEL;

// Bytes of a user screw's name without the terminating zero of its field.
constexpr int kUserScrewNameBytes = 99;

// ---------------------------------------------------------------------------
// What a fastener type shows.

// The parameter sub-form of a type.
enum VM_SUBFORM {
  VM_SUBFORM_NONE,
  VM_SUBFORM_NAIL,          // vm_ben_nagel
  VM_SUBFORM_SPECIAL_NAIL,  // vm_ben_sondernagel
  VM_SUBFORM_STAPLE,        // vm_ben_klammer
  VM_SUBFORM_WOOD_SCREW,    // vm_ben_schraube
  VM_SUBFORM_SPAX_ASSY,     // vm_spax_assy
  VM_SUBFORM_USER_ASSY,     // vm_ben_assy
  VM_SUBFORM_USER_SPAX,     // vm_ben_spax
  VM_SUBFORM_WASHER,        // vm_unterleg (bolts)
  VM_SUBFORM_CONNECTOR,     // vm_duebel (bolt and washer of a connector)
};

// The grade list of a type.
enum VM_GRADE_LIST {
  VM_GRADES_NONE,
  VM_GRADES_FASTENER,        // cob_vm_guete: bolt classes, steels, "fuk frei"
  VM_GRADES_DOWEL,           // cob_sd_guete: the steels of dowels
  VM_GRADES_CONNECTOR_BOLT,  // cob_guete_bolzen of the connector's sub-form
};

// The option boxes, as bits.
enum VM_OPTION : unsigned {
  VM_OPT_PREDRILLED = 1u << 0,         // cb_vorgebohrt (also enabled)
  VM_OPT_PREDRILLED_CORE = 1u << 1,    // cb_vorgebohrt_12_8_1_8
  VM_OPT_FIBRE_SATURATION = 1u << 2,   // cb_fasersaettigung
  VM_OPT_MINIMUM_THICKNESS = 1u << 3,  // cb_mindestdicke_t
  VM_OPT_RESIN = 1u << 4,              // cb_geharzt
  VM_OPT_ROPE_EFFECT = 1u << 5,        // cb_rax_erhoehung822
  VM_OPT_ROPE_EFFECT_SCREW = 1u << 6,  // cb_rax_erhoehung823
  VM_OPT_SPRUCE_FIR_PINE = 1u << 7,    // cb_fichte_tanne_kiefer
  VM_OPT_DOUGLAS_FIR = 1u << 8,        // cb_douglasie
  VM_OPT_PANEL_INCREASE = 1u << 9,     // cb_Verfahren_10_6_4
  VM_OPT_FITTED_BOLT = 1u << 10,       // cb_passbolzen
  VM_OPT_THREADED_ROD = 1u << 11,      // cb_gewindestange
};

struct VM_TYPE_VIEW {
  bool known = false;             // a type the tree offers; any other shows nothing
  const char* picture = nullptr;  // file in the program's data folder, null: none
  bool lists = true;              // diameter and length lists shown (not for user screws)
  bool lengths = false;           // a length list (false: the list and its label hidden)
  VM_SUBFORM subform = VM_SUBFORM_NONE;
  VM_GRADE_LIST grades = VM_GRADES_NONE;
  bool tensile_strength = false;      // lbl_fuk, sb_frei_fuk shown
  bool special_nail_classes = false;  // the classes and user-defined group of special nails
  bool washer_group = false;          // the washer group of the SPAX / ASSY form
  bool washer_kind = false;           // its radios "gedreht" / "gepresst" (ASSY countersunk)
  unsigned options = 0;               // VM_OPTION bits
};

// What a fastener type shows, by its code (the wood screws 2 to 10 alike,
// the special nails 16 to 24 and 34 to 42 alike).
VM_TYPE_VIEW fastener_type_view(int type);

// Whether the design of a group takes the fastener's axial resistance in
// tension: only through the rope effect, that is when the type offers the
// rope-effect box that is checked (rope_822 for cb_rax_erhoehung822,
// rope_823 for cb_rax_erhoehung823).
bool tension_resistance_used(int type, bool rope_822, bool rope_823);

// ---------------------------------------------------------------------------
// The widgets of one window.

// The nine parameter sub-forms of a fastener window (each window builds its
// own, with itself as parent).
struct VM_FASTENER_SUBFORMS {
  VM_BEN_NAGEL* vm_ben_nagel = nullptr;
  VM_BEN_SONDERNAGEL* vm_ben_sondernagel = nullptr;
  VM_BEN_ASSY* vm_ben_assy = nullptr;
  VM_BEN_SPAX* vm_ben_spax = nullptr;
  VM_BEN_KLAMMER* vm_ben_klammer = nullptr;
  VM_BEN_SCHRAUBE* vm_ben_schraube = nullptr;
  VM_SPAX_ASSY* vm_spax_assy = nullptr;
  VM_UNTERLEG* vm_unterleg = nullptr;
  VM_DUEBEL* vm_duebel = nullptr;
};

// The three result panes of a fastener window: the resistances of a
// fastener, of a connector with its bolt, and the text of a refusal.
struct VM_RESULT_PANES {
  VM_ERG_WIDERSTAND* vm_erg_widerstand = nullptr;
  VM_ERG_FEHLER* vm_erg_fehler = nullptr;
  VM_ERG_DUEBEL* vm_erg_duebel = nullptr;
};

// The twelve fastener forms of a window, hidden, with the window as parent,
// created in this order: the nine parameter sub-forms, then the three result
// panes.
void build_fastener_forms(QWidget* window, VM_FASTENER_SUBFORMS* subforms, VM_RESULT_PANES* panes);
// A further set of result panes (the main window shows one on each of its
// two pages of results).
VM_RESULT_PANES build_result_panes(QWidget* window);
// The panes one below the other at the end of the column: the fastener's,
// the connector's, the refusal's.
void place_result_panes(const VM_RESULT_PANES& panes, QBoxLayout* column);
// The sub-forms one below the other at the end of the options column, a
// stretch below them.
void place_fastener_subforms(const VM_FASTENER_SUBFORMS& subforms, QBoxLayout* column);

struct VM_FASTENER_FORM : VM_FASTENER_SUBFORMS {
  QTreeWidget* tree_vm = nullptr;
  QComboBox* cob_vm_d = nullptr;
  QComboBox* cob_vm_l = nullptr;
  QComboBox* cob_vm_guete = nullptr;
  QComboBox* cob_sd_guete = nullptr;
  QLabel* lbl_vm_pic = nullptr;
  QLabel* lbl_vm_d = nullptr;
  QLabel* lbl_vm_l = nullptr;
  QLabel* lbl_vm_guete = nullptr;
  QLabel* lbl_sd_guete = nullptr;
  QLabel* lbl_fuk = nullptr;
  VESKSpinBox* sb_frei_fuk = nullptr;
  QCheckBox* cb_vorgebohrt = nullptr;
  QCheckBox* cb_vorgebohrt_12_8_1_8 = nullptr;
  QCheckBox* cb_fasersaettigung = nullptr;
  QCheckBox* cb_mindestdicke_t = nullptr;
  QCheckBox* cb_geharzt = nullptr;
  QCheckBox* cb_rax_erhoehung822 = nullptr;
  QCheckBox* cb_rax_erhoehung823 = nullptr;
  QCheckBox* cb_fichte_tanne_kiefer = nullptr;
  QCheckBox* cb_douglasie = nullptr;
  QCheckBox* cb_Verfahren_10_6_4 = nullptr;
  QCheckBox* cb_passbolzen = nullptr;
  QCheckBox* cb_gewindestange = nullptr;
  // The hole of the fasteners in a steel or aluminium plate: the kind
  // (item data a PLATE_HOLE_KIND) and the clearance given.
  QWidget* w_blech_loch = nullptr;
  QComboBox* cob_blech_loch = nullptr;
  VESKSpinBox* sb_blech_lochspiel = nullptr;
  QButtonGroup* buttonGroup = nullptr;  // the exclusive pair of predrilling boxes
  // Width of the message lines in the option captions (the window's layout).
  int caption_width = 40;
};

// The form of a window that has these widgets under these names (the main
// window, the fastener dialog).
template <class Window>
VM_FASTENER_FORM fastener_form_of(Window* w, int caption_width) {
  VM_FASTENER_FORM f;
  f.tree_vm = w->tree_vm;
  f.cob_vm_d = w->cob_vm_d;
  f.cob_vm_l = w->cob_vm_l;
  f.cob_vm_guete = w->cob_vm_guete;
  f.cob_sd_guete = w->cob_sd_guete;
  f.lbl_vm_pic = w->lbl_vm_pic;
  f.lbl_vm_d = w->lbl_vm_d;
  f.lbl_vm_l = w->lbl_vm_l;
  f.lbl_vm_guete = w->lbl_vm_guete;
  f.lbl_sd_guete = w->lbl_sd_guete;
  f.lbl_fuk = w->lbl_fuk;
  f.sb_frei_fuk = w->sb_frei_fuk;
  f.cb_vorgebohrt = w->cb_vorgebohrt;
  f.cb_vorgebohrt_12_8_1_8 = w->cb_vorgebohrt_12_8_1_8;
  f.cb_fasersaettigung = w->cb_fasersaettigung;
  f.cb_mindestdicke_t = w->cb_mindestdicke_t;
  f.cb_geharzt = w->cb_geharzt;
  f.cb_rax_erhoehung822 = w->cb_rax_erhoehung822;
  f.cb_rax_erhoehung823 = w->cb_rax_erhoehung823;
  f.cb_fichte_tanne_kiefer = w->cb_fichte_tanne_kiefer;
  f.cb_douglasie = w->cb_douglasie;
  f.cb_Verfahren_10_6_4 = w->cb_Verfahren_10_6_4;
  f.cb_passbolzen = w->cb_passbolzen;
  f.cb_gewindestange = w->cb_gewindestange;
  f.w_blech_loch = w->w_blech_loch;
  f.cob_blech_loch = w->cob_blech_loch;
  f.sb_blech_lochspiel = w->sb_blech_lochspiel;
  f.buttonGroup = w->buttonGroup;
  static_cast<VM_FASTENER_SUBFORMS&>(f) = *w;
  f.caption_width = caption_width;
  return f;
}

// What the rules read besides the widgets.
struct VM_FORM_STATE {
  int holzart_sh = 0;  // MATERIAL_TYPE of the side member
  int holzart_mh = 0;  // and of the middle member
  // The record the form shows (stored grade, length index, washer kind of
  // the ASSY countersunk screw, fitted bolt); null: none.
  const VM_DATA_MASKE* mask = nullptr;
};

// ---------------------------------------------------------------------------
// Fixed contents.

// The four groups of the tree ("Nägel" -1, "Schrauben" -2, "Bolzen/Stabdübel"
// -3, "Ring-/Scheibendübel" -4; not selectable) with their types (item data
// the type code, text its catalogue name; the one wood-screw entry 5, the one
// special-nail entry 16); the tree is emptied first.
void build_fastener_tree(QTreeWidget* tree);
// The entry of a type by its name (all wood screws find theirs), null when
// the tree has none.
QTreeWidgetItem* fastener_tree_item(const QTreeWidget* tree, int type);
// The type of the current entry (its item data): *has_item tells whether
// there is one, *converted whether the data is a number.
int current_fastener_type(const QTreeWidget* tree, bool* has_item = nullptr, bool* converted = nullptr);
// cob_vm_guete: "FK 3.6" 22 .. "FK 8.8" 27, the steels 29, 30, 31 by their
// names, "fuk frei" -99; cob_sd_guete: the steels 29, 30, 31. Emptied first.
void fill_fastener_grade_lists(QComboBox* grades, QComboBox* dowel_grades);
// The hole inputs of a form. cob_blech_loch: the holes in a plate, item data
// the PLATE_HOLE_KIND in its order ("d + 1 mm (Vorgabe)" 0, "passgenau
// gebohrt (d0 = d)" 1, "normal nach EN 1090-2" 2, "Lochspiel nach Eingabe"
// 3), emptied first. sb_blech_lochspiel: the clearance as typed, with every
// decimal the input file keeps (more are refused with a message when the
// edit ends), shown with one at least.
void set_up_plate_hole_inputs(QComboBox* holes, VESKSpinBox* clearance);
// A number field of the input record: the range of its row of the model's
// table (input_ranges.h), which the reader of the input file takes too, and
// every decimal the input file keeps of its value as typed (more are refused
// with a message when the edit ends), a value read whole shown with the
// decimals of its form at least.
void keep_field_range(VESKSpinBox* field, const INPUT_FIELD_RANGE& range);
// The number fields of the form and its sub-forms by keep_field_range: f_u,k,
// the user-defined nail, special nail, staple and wood screw, the washers and
// the screw-in angle, the user ASSY and SPAX screws; the staple's angle
// between crown and grain with `staple_crown`, the row of the record that
// keeps it (the window's resistance modes, a group of the connection).
void keep_file_ranges(const VM_FASTENER_FORM& f, const INPUT_FIELD_RANGE& staple_crown);
// The captions of the option boxes, message lines wrapped at the form's
// width.
void set_fastener_option_captions(const VM_FASTENER_FORM& f);

// Why the members (MATERIAL_TYPE of side and middle member) rule out the
// entry of a type (or of the group "Ring-/Scheibendübel", code -4), for its
// tooltip: the design's own rule (Fastener_Member_Text, vm_member_rule.h)
// with the verdict "nicht wählbar"; empty where the rule offers it.
QString connector_tree_reason(int type, int material_sh, int material_mh);
// Enables and disables the entries by that rule, each greyed entry with its
// reason as tooltip; false when the current entry is greyed (the window then
// makes the bolt current where a member was changed, the dialog keeps the
// group's own).
bool apply_connector_tree_rule(QTreeWidget* tree, int material_sh, int material_mh);
// Every entry enabled again (a disabled entry cannot become current), until
// apply_connector_tree_rule limits them to the members.
void enable_all_tree_entries(QTreeWidget* tree);

// ---------------------------------------------------------------------------
// The type switch and the rules of the lists.

// Shows what the type shows (fastener_type_view), fills the diameter list
// (and the length list of the row) and keeps what fits: the diameter
// position the list had, and the record's length index where the list had a
// length and the new one has it; the grade the list shows (else the
// record's); then the rules of the type (f_u,k of the grade, the user-defined
// group, predrilling and species, the washer, the connector's bolts). An
// approved nail (45, 46) unchecks the user-defined group and calls
// approved_nail_chosen. The caller blocks the signals of the tree and both
// lists around it.
void switch_fastener_type(const VM_FASTENER_FORM& f, int type, const VM_FORM_STATE& s,
                          const std::function<void()>& approved_nail_chosen);

// The lengths of catalogue row `row` into cob_vm_l, the first current; then
// the row's values into the type's sub-form while its user-defined group is
// unchecked (a nail's user-defined head diameter follows the row where the
// row has one); the washer of the SPAX / ASSY screws; the connector's bolts.
void fill_fastener_lengths(const VM_FASTENER_FORM& f, int type, int row);
// The chosen length (and its l_ef) into the type's sub-form.
void take_fastener_length(const VM_FASTENER_FORM& f, int type);
// The washer diameters whose "automatisch" box is checked, by the type's
// rule; the user ASSY screw's countersunk head takes the automatic washer of
// its kind.
void set_automatic_washers(const VM_FASTENER_FORM& f, int type);
// f_u,k follows the grade chosen; "fuk frei" opens the field, which keeps
// its value.
void set_tensile_strength_of_grade(const VM_FASTENER_FORM& f);
// The thread length at the head of a user screw is asked for the threads
// other than 0 and 2 (partial and full thread).
void set_user_assy_thread_inputs(const VM_FASTENER_FORM& f);
void set_user_spax_thread_inputs(const VM_FASTENER_FORM& f);
// The rope effect of a staple only for a resin-coated one.
void set_resin_option(const VM_FASTENER_FORM& f);
// The user-defined group of the type's sub-form, null for other types.
QGroupBox* user_defined_group(const VM_FASTENER_FORM& f, int type);
// While the type's user-defined group is checked the lists are closed; a
// wood screw's predrilling follows the diameter then designed.
void apply_user_defined_group(const VM_FASTENER_FORM& f, int type, const VM_FORM_STATE& s);
// The captions and states of "Fichte, Tanne, Kiefer" and "Douglasie" of the
// SPAX and ASSY screws; the predrilling of wood screws from 8 mm on.
void apply_species_options(const VM_FASTENER_FORM& f, int type, const VM_FORM_STATE& s);
// The bolts a connector row allows; a bolt it does not allow gives way to
// the first allowed one. Without a row the list stays as it is.
void enable_connector_bolts(const VM_FASTENER_FORM& f, int type);
// Both predrilling boxes at once, past the exclusive group; predrilled wins.
void set_predrilling(const VM_FASTENER_FORM& f, bool predrilled, bool predrilled_core);
// A click on one box of the exclusive pair: a second click on the checked
// box unchecks it. *was_checked keeps the clicked box's state after the
// last click.
void predrilling_clicked(const VM_FASTENER_FORM& f, QCheckBox* clicked, bool* was_checked);
// Selects the item whose data is the value, else the item at fallback (when
// the list has it; otherwise the selection stays).
void select_item_data(QComboBox* box, int value, int fallback);
// The hole in a plate asked while plate_hole_inputs (vm_input_rules.h) says
// so, with the members' materials, the type and its fitted-bolt box.
void apply_plate_hole_inputs(const VM_FASTENER_FORM& f, int type, const VM_FORM_STATE& s);

// ---------------------------------------------------------------------------
// The record.

// The design values of the record's type (m->vm_typ) from the widgets: d, l,
// l_ef, d1, dk, the washer, the steel grade (for connectors d_c of the
// record's row).
void fastener_design_values(const VM_FASTENER_FORM& f, VM_DATA_MASKE* m);
// The twelve option boxes and the hole in a plate from the record (the
// minimum thickness without its question; a hole of a kind the list does not
// hold shows the default).
void fastener_options_to_form(const VM_DATA_MASKE& m, const VM_FASTENER_FORM& f);
// The grades of the three lists from the record (else their second item),
// f_u,k (a wood screw's or bolt's as its grade gives it, as designed) and
// the connector's bolt.
void fastener_grades_to_form(const VM_DATA_MASKE& m, const VM_FASTENER_FORM& f);
// The option boxes and the hole in a plate into the record: the F_v,Rk
// increase from the one of the two boxes that `shown` says the window shows
// (neither: the record keeps its value); a staple is never predrilled.
void fastener_options_from_form(const VM_FASTENER_FORM& f, VM_DATA_MASKE* m,
                                const std::function<bool(const QWidget*)>& shown);
// The sub-forms' values from the record and back: the user-defined nail,
// special nail, staple (not its angle to the grain) and wood screw, the
// SPAX / ASSY options, the washers of bolts and connectors (a washer never
// chosen is automatic), the two user screws and the special nail's classes.
void fastener_values_to_forms(const VM_DATA_MASKE& m, const VM_FASTENER_FORM& f);
void fastener_values_from_forms(const VM_FASTENER_FORM& f, VM_DATA_MASKE* m);
