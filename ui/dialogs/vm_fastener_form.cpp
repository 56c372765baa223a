/*
 * Turns a fastener type and its record into the widgets of a window, and the widgets back into the
 * record. fastener_type_view says what a type shows; switch_fastener_type first blanks the window,
 * then shows those parts, refills the diameter and length lists and last runs the rules of the
 * type. The functions ending in _to_form or _to_forms write a VM_DATA_MASKE into the widgets and
 * those ending in _from_form or _from_forms read them back, while fastener_design_values takes the
 * sizes designed for the type already stored in vm_typ. No function here keeps state of its own:
 * it sits in the widgets reached through VM_FASTENER_FORM and in the record. Order matters,
 * because lengths depend on the diameter row, washers on the chosen bolt and spin boxes on ranges
 * set before their values.
 */
#include "vm_fastener_form.h"

#include <QBitmap>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QDir>
#include <QPixmap>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "catalogue.h"
#include "codepage.h"
#include "design_message_text.h"
#include "dos_text.h"
#include "fastener_types.h"
#include "input_file.h"
#include "platform.h"
#include "startup_values.h"
#include "stguete.h"
#include "stored_names.h"
#include "vesk_spinbox.h"
#include "vm_axial.h"
#include "vm_embedment.h"
#include "vm_factors.h"
#include "vm_fastener_lists.h"
#include "vm_input_rules.h"
#include "vm_lists.h"
#include "vm_member_rule.h"
#include "vm_nails.h"
#include "vm_records.h"
#include "vm_subforms.h"

namespace {

// ---------------------------------------------------------------------------
// Fixed contents.

// The group of the ring and shear-plate connectors in the tree.
constexpr int kConnectorGroup = CONNECTOR_GROUP_ENTRY;

// types does not own its numbers: an initializer_list only refers to the array behind its braces,
// which here lives as long as the constant kTreeGroups.
struct TreeGroup {
  const char* caption;  // UTF-8
  int code;
  std::initializer_list<int> types;
};

// The order here is the order in the tree. The groups Nägel, Schrauben and Bolzen/Stabdübel carry
// negative codes, and the connector group carries the code with which connector_tree_reason is
// asked about the whole group. The caption "Ring-/Scheibendübel" is also the search text in
// apply_connector_tree_rule, so both places have to change together.
const TreeGroup kTreeGroups[] = {
    {"Nägel", -1, {FT_NAIL, FT_SPECIAL_NAIL_FIRST, FT_STAPLE, FT_SIMPSON_CNA, FT_SIMPSON_CSA}},
    {"Schrauben",
     -2,
     {5, FT_SPAX_S_TG, FT_SPAX_T_TG, FT_SPAX_S_VG, FT_SPAX_USER, FT_ASSY_VG_Z, FT_ASSY_VG_S, FT_ASSY_USER}},
    {"Bolzen/Stabdübel", -3, {FT_DOWEL, FT_BOLT}},
    {"Ring-/Scheibendübel",
     kConnectorGroup,
     {FT_RING_A1, FT_PLATE_C1, FT_PLATE_C5, FT_PLATE_C10, FT_PLATE_B1, FT_PLATE_C2, FT_PLATE_C11}},
};

// The same text labels the entry in build_fastener_tree and finds it again in fastener_tree_item,
// so two types in the tree must not get the same name here. Connectors ask for the name with 0 as
// second argument, the other types with 1.
QString type_name(int type) { return qstring_from_dos(Fastener_Type_Name(type, Is_Connector(type) ? 0 : 1)); }

// Compares the whole text of column 0 on every level of the tree. With several matches the first
// one is returned, with none nullptr, so the caller has to test the result.
QTreeWidgetItem* tree_item_by_text(const QTreeWidget* tree, const QString& text) {
  const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive, 0);
  return found.isEmpty() ? nullptr : found.first();
}

// The fixed part must be UTF-8 and forms the first line; the text of the numbered message follows
// after a line break. caption("Douglasie", 1005, w) thus gives "Douglasie" and below it message
// 1005, requested for the width w.
QString caption(const char* fixed, int code, int width) {
  return QString::fromUtf8(fixed) + QLatin1Char('\n') + design_message_text2(code, width);
}

// The picture file of a type; the shipped files are found whatever the
// letter case of their names.
const char* picture_of(int type) {
  switch (type) {
    case FT_NAIL:
      return "nagel.bmp";
    case FT_SPAX_S_TG:
      return "SPAX_Teil_Senk.bmp";
    case FT_SPAX_T_TG:
      return "SPAX_Teil_Teller.bmp";
    case FT_SPAX_S_VG:
    case FT_ASSY_VG_Z:
    case FT_ASSY_VG_S:
      return "SPAX_voll.bmp";
    case FT_DOWEL:
      return "Stabduebel_G10.bmp";
    case FT_BOLT:
      return "bolzen.bmp";
    case FT_RING_A1:
      return "Ringduebel_A1.bmp";
    case FT_PLATE_C1:
      return "Scheibenduebel_C1.bmp";
    case FT_PLATE_C5:
      return "Scheibenduebel_C5.bmp";
    case FT_PLATE_C10:
      return "Scheibenduebel_C10.bmp";
    case FT_PLATE_B1:
      return "Scheibenduebel_B1.bmp";
    case FT_PLATE_C2:
      return "Scheibenduebel_C2.bmp";
    case FT_PLATE_C11:
      return "Scheibenduebel_C11.bmp";
    default:
      break;
  }
  // The families are asked after the single types, so a type with its own case above keeps its own
  // picture. For nullptr switch_fastener_type does not call show_picture and the label stays
  // hidden.
  if (Is_Special_Nail(type)) return "sondernagel.bmp";
  if (Is_Wood_Screw(type)) return "schraube.bmp";
  return nullptr;
}

void show_picture(const VM_FASTENER_FORM& f, const char* file) {
  const QString path = QDir::cleanPath(program_data_dir + QLatin1Char('/') + QLatin1String(file));
  // A file that cannot be read leaves the picture empty.
  const QPixmap picture(QString::fromStdString(platform::resolve_case(path.toStdString())));
  f.lbl_vm_pic->setPixmap(picture);
  // The mask is set anew with each picture; otherwise the label would stay cut to the outline of
  // the picture shown before.
  f.lbl_vm_pic->setMask(picture.mask());
  f.lbl_vm_pic->show();
}

// A kind that is not listed gives nullptr, which switch_fastener_type tests before it shows the
// sub-form.
QWidget* subform_of(const VM_FASTENER_FORM& f, VM_SUBFORM kind) {
  switch (kind) {
    case VM_SUBFORM_NAIL:
      return f.vm_ben_nagel;
    case VM_SUBFORM_SPECIAL_NAIL:
      return f.vm_ben_sondernagel;
    case VM_SUBFORM_STAPLE:
      return f.vm_ben_klammer;
    case VM_SUBFORM_WOOD_SCREW:
      return f.vm_ben_schraube;
    case VM_SUBFORM_SPAX_ASSY:
      return f.vm_spax_assy;
    case VM_SUBFORM_USER_ASSY:
      return f.vm_ben_assy;
    case VM_SUBFORM_USER_SPAX:
      return f.vm_ben_spax;
    case VM_SUBFORM_WASHER:
      return f.vm_unterleg;
    case VM_SUBFORM_CONNECTOR:
      return f.vm_duebel;
    default:
      return nullptr;
  }
}

// Ties one VM_OPT_ bit to the check box whose visibility it controls.
struct OptionBox {
  unsigned bit;
  QCheckBox* box;
};

// Sets the visibility of the listed boxes in both directions, so options = 0 hides them all. The
// check marks are not touched: a hidden box can still be checked, which is why
// tension_resistance_used filters by the options of the type.
void show_options(const VM_FASTENER_FORM& f, unsigned options) {
  const OptionBox boxes[] = {
      {VM_OPT_PREDRILLED, f.cb_vorgebohrt},
      {VM_OPT_PREDRILLED_CORE, f.cb_vorgebohrt_12_8_1_8},
      {VM_OPT_FIBRE_SATURATION, f.cb_fasersaettigung},
      {VM_OPT_MINIMUM_THICKNESS, f.cb_mindestdicke_t},
      {VM_OPT_RESIN, f.cb_geharzt},
      {VM_OPT_ROPE_EFFECT, f.cb_rax_erhoehung822},
      {VM_OPT_ROPE_EFFECT_SCREW, f.cb_rax_erhoehung823},
      {VM_OPT_SPRUCE_FIR_PINE, f.cb_fichte_tanne_kiefer},
      {VM_OPT_DOUGLAS_FIR, f.cb_douglasie},
      {VM_OPT_PANEL_INCREASE, f.cb_Verfahren_10_6_4},
      {VM_OPT_FITTED_BOLT, f.cb_passbolzen},
      {VM_OPT_THREADED_ROD, f.cb_gewindestange},
  };
  for (const OptionBox& o : boxes) o.box->setVisible((options & o.bit) != 0);
  // apply_species_options may have locked this box for a thick wood screw. Without this line it
  // would stay locked after a change to a nail; for a wood screw the rule runs again later in the
  // type switch.
  if (options & VM_OPT_PREDRILLED) f.cb_vorgebohrt->setEnabled(true);
}

// The current index of a combo box when the index is one of its items; any
// other index leaves the box as it is.
void set_index_if_valid(QComboBox* box, int index) {
  if (index >= 0 && index < box->count()) box->setCurrentIndex(index);
}

// Two overloads are needed because a QGroupBox is no QAbstractButton. Both give the 0 or 1 that
// the record's integer switches hold.
int checked(const QAbstractButton* box) { return box->isChecked() ? 1 : 0; }
int checked(const QGroupBox* box) { return box->isChecked() ? 1 : 0; }

// A user screw's name into its field of 100 bytes: code page 437, cut to 99
// bytes, zero-terminated. A name with a character that the code page lacks
// (whose field still shows it: its edit has not ended) leaves the stored
// name as it is: nothing of it is ever stored as '?'.
void store_name(char (&field)[100], const QString& text) {
  if (!Stored_Name_Characters_Refusal(text).isEmpty()) return;
  char* dos = qstring_to_dos(text);
  // The field is cleared first because strncpy writes no terminator when it cuts. A converted name
  // of 120 bytes keeps its first 99, and the last byte stays zero. When the conversion gives null,
  // the stored name becomes empty.
  std::memset(field, 0, sizeof field);
  if (dos) {
    std::strncpy(field, dos, sizeof field - 1);
    std::free(dos);
  }
}

// The index of the first checked radio of a row, or -1.
int checked_index(std::initializer_list<QRadioButton*> radios) {
  int i = 0;
  for (QRadioButton* r : radios) {
    if (r->isChecked()) return i;
    ++i;
  }
  return -1;
}

// One user screw block into its form and back (the ASSY form also has the
// washer kind, which its caller moves).
template <typename Form>
void user_screw_to_form(const USER_SCREW& s, Form& u) {
  // Works for any form whose widgets carry these names, here the ASSY and the SPAX form.
  // user_screw_from_form has to read the same widgets into the same fields, or loading and saving
  // a record would change it.
  u.le_ben_name->setText(qstring_from_dos(s.name, sizeof s.name));
  set_index_if_valid(u.cob_ben_kopf, s.head_kind);
  set_index_if_valid(u.cob_ben_gewinde, s.thread_kind);
  set_index_if_valid(u.cob_ben_spitze, s.tip_kind);
  u.sb_ben_d->setValue(s.d);
  u.sb_ben_dk->setValue(s.d_head);
  u.sb_ben_d1->setValue(s.d1);
  u.sb_ben_l->setValue(s.l);
  u.sb_ben_lef_k->setValue(s.l_ef_head);
  u.sb_ben_lef_s->setValue(s.l_ef);
  u.sb_ben_du->setValue(s.d_washer);
  u.sb_ben_beta->setValue(s.insertion_angle);
  (s.stainless ? u.rb_mat_e_stahl : u.rb_mat_c_stahl)->setChecked(true);
  u.gb_unterleg->setChecked(s.washer != 0);
  u.cb_ben_du_auto->setChecked(s.option_3 != 0);
}

template <typename Form>
void user_screw_from_form(const Form& u, USER_SCREW* s) {
  // A combo box without a selection is stored as -1; on the way back set_index_if_valid ignores
  // that number and leaves the box as it stands.
  store_name(s->name, u.le_ben_name->text());
  s->head_kind = u.cob_ben_kopf->currentIndex();
  s->thread_kind = u.cob_ben_gewinde->currentIndex();
  s->tip_kind = u.cob_ben_spitze->currentIndex();
  s->d = u.sb_ben_d->value();
  s->d_head = u.sb_ben_dk->value();
  s->d1 = u.sb_ben_d1->value();
  s->l = u.sb_ben_l->value();
  s->l_ef_head = u.sb_ben_lef_k->value();
  s->l_ef = u.sb_ben_lef_s->value();
  s->d_washer = u.sb_ben_du->value();
  s->insertion_angle = u.sb_ben_beta->value();
  // Decided by rb_mat_c_stahl alone: unless that radio is checked, the screw is stored as
  // stainless.
  s->stainless = u.rb_mat_c_stahl->isChecked() ? 0 : 1;
  s->washer = checked(u.gb_unterleg);
  s->option_3 = checked(u.cb_ben_du_auto);
}

template <typename Form>
void set_head_thread_inputs(Form& u) {
  // Only the enabled state follows the thread kind. The number in sb_ben_lef_k stays and is still
  // stored by user_screw_from_form, so it is there again when a thread at the head is chosen. No
  // selection (-1) counts as a head thread.
  const int thread = u.cob_ben_gewinde->currentIndex();
  // l_ef,K at the head: the double thread of SPAX (1), the thread under the
  // head (1) and the double thread (3) of ASSY; not the partial (0) nor the
  // full thread (2).
  const bool head_thread = thread != 0 && thread != 2;
  for (QWidget* w : std::initializer_list<QWidget*>{u.lbl_kopf, u.lbl_lefk, u.sb_ben_lef_k}) w->setEnabled(head_thread);
}

}  // namespace

// ---------------------------------------------------------------------------
// What a type shows.

VM_TYPE_VIEW fastener_type_view(int type) {
  // Starts from the defaults of VM_TYPE_VIEW and sets in each branch what the type needs beyond
  // them. The branches are tried from the top, so a type accepted by two predicates takes the
  // first; a new type needs its branch before any wider family that would also accept it.
  constexpr unsigned kScrewOptions =
      VM_OPT_PREDRILLED | VM_OPT_ROPE_EFFECT_SCREW | VM_OPT_MINIMUM_THICKNESS | VM_OPT_PANEL_INCREASE;
  constexpr unsigned kSelfTappingOptions = kScrewOptions | VM_OPT_SPRUCE_FIR_PINE | VM_OPT_DOUGLAS_FIR;
  VM_TYPE_VIEW v;
  v.picture = picture_of(type);
  v.known = true;
  if (type == FT_NAIL) {
    v.lengths = true;
    v.subform = VM_SUBFORM_NAIL;
    v.options = VM_OPT_PREDRILLED | VM_OPT_FIBRE_SATURATION | VM_OPT_MINIMUM_THICKNESS | VM_OPT_ROPE_EFFECT |
                VM_OPT_PANEL_INCREASE;
  } else if (Is_Special_Nail(type)) {
    v.lengths = true;
    v.subform = VM_SUBFORM_SPECIAL_NAIL;
    // An approved nail is designed with its own catalogue's values.
    v.tensile_strength = v.special_nail_classes = !Is_Plate_Nail(type);
    v.options = VM_OPT_PREDRILLED | VM_OPT_PREDRILLED_CORE | VM_OPT_ROPE_EFFECT | VM_OPT_MINIMUM_THICKNESS |
                VM_OPT_PANEL_INCREASE;
  } else if (type == FT_STAPLE) {
    v.lengths = true;
    v.subform = VM_SUBFORM_STAPLE;
    v.tensile_strength = true;
    v.options = VM_OPT_FIBRE_SATURATION | VM_OPT_RESIN | VM_OPT_ROPE_EFFECT | VM_OPT_PANEL_INCREASE;
  } else if (Is_Wood_Screw(type)) {
    v.lengths = true;
    v.subform = VM_SUBFORM_WOOD_SCREW;
    v.grades = VM_GRADES_FASTENER;
    v.tensile_strength = true;
    v.options = kScrewOptions;
  } else if (Is_Catalogue_Self_Tapping_Screw(type)) {
    v.lengths = true;
    v.subform = VM_SUBFORM_SPAX_ASSY;
    // FT_SPAX_T_TG gets no washer group here, and fastener_design_values skips the washer values
    // for it in the same way; the two conditions belong together.
    v.washer_group = type != FT_SPAX_T_TG;
    v.washer_kind = type == FT_ASSY_VG_S;
    v.options = kSelfTappingOptions;
  } else if (Is_User_Screw(type)) {
    // A user screw has its sizes in its own sub-form, so the catalogue lists for diameter and
    // length are hidden.
    v.lists = false;
    v.subform = type == FT_ASSY_USER ? VM_SUBFORM_USER_ASSY : VM_SUBFORM_USER_SPAX;
    v.options = kSelfTappingOptions;
  } else if (type == FT_DOWEL) {
    v.grades = VM_GRADES_DOWEL;
  } else if (type == FT_BOLT) {
    v.subform = VM_SUBFORM_WASHER;
    v.grades = VM_GRADES_FASTENER;
    v.tensile_strength = true;
    v.options = VM_OPT_THREADED_ROD | VM_OPT_FITTED_BOLT | VM_OPT_ROPE_EFFECT;
  } else if (Is_Connector(type)) {
    v.subform = VM_SUBFORM_CONNECTOR;
    v.grades = VM_GRADES_CONNECTOR_BOLT;
    // The ring A1 is designed without a bolt part.
    v.options = VM_OPT_THREADED_ROD | (type != FT_RING_A1 ? VM_OPT_FITTED_BOLT | VM_OPT_ROPE_EFFECT : 0u);
  } else {
    // Takes back what was set before the branches as well, the picture and known included, so that
    // the type switch stops after it has blanked the window.
    v = VM_TYPE_VIEW{};
  }
  return v;
}

bool tension_resistance_used(int type, bool rope_822, bool rope_823) {
  // A box that the type does not offer may still be checked from an earlier type, so each switch
  // counts only together with its option bit. For a nail with rope_822 false and rope_823 true the
  // result is false, since a nail offers only VM_OPT_ROPE_EFFECT.
  const unsigned offered = fastener_type_view(type).options;
  return ((offered & VM_OPT_ROPE_EFFECT) && rope_822) || ((offered & VM_OPT_ROPE_EFFECT_SCREW) && rope_823);
}

// ---------------------------------------------------------------------------
// The widgets of one window.

void build_fastener_forms(QWidget* window, VM_FASTENER_SUBFORMS* subforms, VM_RESULT_PANES* panes) {
  // Both output pointers are dereferenced without a test and must not be null. The forms are only
  // created here; place_fastener_subforms and place_result_panes put them into a column.
  VM_FASTENER_SUBFORMS& s = *subforms;
  s.vm_ben_nagel = new VM_BEN_NAGEL(window);
  s.vm_ben_sondernagel = new VM_BEN_SONDERNAGEL(window);
  s.vm_ben_assy = new VM_BEN_ASSY(window);
  s.vm_ben_spax = new VM_BEN_SPAX(window);
  s.vm_ben_klammer = new VM_BEN_KLAMMER(window);
  s.vm_ben_schraube = new VM_BEN_SCHRAUBE(window);
  s.vm_spax_assy = new VM_SPAX_ASSY(window);
  s.vm_unterleg = new VM_UNTERLEG(window);
  s.vm_duebel = new VM_DUEBEL(window);
  *panes = build_result_panes(window);
}

VM_RESULT_PANES build_result_panes(QWidget* window) {
  VM_RESULT_PANES p;
  p.vm_erg_widerstand = new VM_ERG_WIDERSTAND(window);
  p.vm_erg_fehler = new VM_ERG_FEHLER(window);
  p.vm_erg_duebel = new VM_ERG_DUEBEL(window);
  return p;
}

void place_result_panes(const VM_RESULT_PANES& panes, QBoxLayout* column) {
  column->addWidget(panes.vm_erg_widerstand);
  column->addWidget(panes.vm_erg_duebel);
  column->addWidget(panes.vm_erg_fehler);
}

void place_fastener_subforms(const VM_FASTENER_SUBFORMS& s, QBoxLayout* column) {
  for (QWidget* w :
       std::initializer_list<QWidget*>{s.vm_ben_nagel, s.vm_ben_sondernagel, s.vm_ben_assy, s.vm_ben_spax,
                                       s.vm_ben_klammer, s.vm_ben_schraube, s.vm_spax_assy, s.vm_unterleg, s.vm_duebel})
    column->addWidget(w);
  // The sub-forms share the column, and a hidden widget takes no room in a layout. The stretch at
  // the end takes the free height, so the form that is shown stays at the top.
  column->addStretch(1);
}

// ---------------------------------------------------------------------------
// Fixed contents.

void build_fastener_tree(QTreeWidget* tree) {
  // clear() deletes the old items, so a QTreeWidgetItem pointer kept from before a rebuild is no
  // longer valid. The new items belong to the tree through their parents.
  tree->clear();
  for (const TreeGroup& g : kTreeGroups) {
    auto* group = new QTreeWidgetItem(tree);
    group->setText(0, QString::fromUtf8(g.caption));
    group->setData(0, Qt::UserRole, g.code);
    // Without Qt::ItemIsSelectable a group can be opened but not selected like a fastener.
    group->setFlags(Qt::ItemIsEnabled);
    for (int type : g.types) {
      auto* item = new QTreeWidgetItem(group);
      item->setText(0, type_name(type));
      item->setData(0, Qt::UserRole, type);
      item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
  }
}

QTreeWidgetItem* fastener_tree_item(const QTreeWidget* tree, int type) {
  // A number below FT_NAIL is refused before its name is looked up. A type that has no entry in
  // the tree gives nullptr as well.
  if (type < FT_NAIL) return nullptr;
  return tree_item_by_text(tree, type_name(type));
}

// Returns 0 both without a current item and for an item whose data is no number; has_item and
// converted tell the two apart, and either may be null. A group heading converts too: with "Nägel"
// current the result is its code -1, so the caller has to expect negative numbers.
int current_fastener_type(const QTreeWidget* tree, bool* has_item, bool* converted) {
  const QTreeWidgetItem* item = tree->currentItem();
  if (has_item) *has_item = item != nullptr;
  bool ok = false;
  const int type = item ? item->data(0, Qt::UserRole).toInt(&ok) : 0;
  if (converted) *converted = ok;
  return ok ? type : 0;
}

// The grade number is kept as item data, and the grade is found again through that number, not
// through its position. The position still counts in one place: fastener_grades_to_form falls back
// to index 1 of a list that lacks the stored grade.
void fill_fastener_grade_lists(QComboBox* grades, QComboBox* dowel_grades) {
  grades->clear();
  append_bolt_grade_items(grades);
  for (int id : kDowelSteelGrades) grades->addItem(qstring_from_dos(Steel_Grade_Name(id)), id);
  grades->addItem(QStringLiteral("fuk frei"), kFreeTensileStrength);
  dowel_grades->clear();
  for (int id : kDowelSteelGrades) dowel_grades->addItem(qstring_from_dos(Steel_Grade_Name(id)), id);
}

void set_up_plate_hole_inputs(QComboBox* holes, VESKSpinBox* clearance) {
  holes->clear();
  // The item data is what gets stored as blech_loch and what apply_plate_hole_inputs reads, not
  // the caption or the position.
  holes->addItem(QStringLiteral("d + 1 mm (Vorgabe)"), PLATE_HOLE_D_PLUS_1);
  holes->addItem(QStringLiteral("passgenau gebohrt (d0 = d)"), PLATE_HOLE_TIGHT);
  holes->addItem(QStringLiteral("normal nach EN 1090-2"), PLATE_HOLE_NORMAL);
  holes->addItem(QStringLiteral("Lochspiel nach Eingabe"), PLATE_HOLE_GIVEN);
  // 0.1 d of the catalogue's nails has two decimals (4.2 mm: 0.42 mm), of a
  // staple three (1.53 mm: 0.153 mm): the field takes the clearance as the
  // file keeps it, so that the limit is decided on the value as typed.
  clearance->keep_typed_decimals(kPlateHoleClearanceRange.decimals, 1);
  clearance->setRange(kPlateHoleClearanceRange.low, kPlateHoleClearanceRange.high);
}

// field->decimals() is evaluated before the call changes the field, so a field built with one
// decimal goes on showing at least one while it accepts as many as the file keeps. For that reason
// a field should pass through here once, right after its form was built.
void keep_field_range(VESKSpinBox* field, const INPUT_FIELD_RANGE& range) {
  // The decimals a field always shows are those of its form; the range is
  // set after the decimals, which would round it.
  field->keep_typed_decimals(range.decimals, field->decimals());
  field->setRange(range.low, range.high);
}

// Gives the number fields of the sub-forms the ranges of the input file. The range of
// sb_winkel_faser comes from the caller, the others are constants. It belongs before the values
// are loaded: a spin box moves a value outside its range to the nearest limit, so a stored size
// set under a narrower old range would be altered.
void keep_file_ranges(const VM_FASTENER_FORM& f, const INPUT_FIELD_RANGE& staple_crown) {
  const auto keep = [](std::initializer_list<VESKSpinBox*> fields, const INPUT_FIELD_RANGE& range) {
    for (VESKSpinBox* field : fields) keep_field_range(field, range);
  };
  keep({f.sb_frei_fuk}, kTensileStrengthRange);
  keep({f.vm_ben_nagel->ui.sb_frei_nagel_d, f.vm_ben_nagel->ui.sb_frei_nagel_l, f.vm_ben_nagel->ui.sb_frei_nagel_dk},
       kFastenerSizeRange);
  const Ui::vm_benutzer_sondernagel& special = f.vm_ben_sondernagel->ui;
  keep({special.sb_d, special.sb_l, special.sb_lef, special.sb_dk}, kFastenerSizeRange);
  const Ui::vm_benutzer_klammer& staple = f.vm_ben_klammer->ui;
  keep({staple.sb_d, staple.sb_l, staple.sb_lef, staple.sb_br}, kFastenerSizeRange);
  keep({staple.sb_winkel_faser}, staple_crown);
  const Ui::vm_benutzer_schraube& screw = f.vm_ben_schraube->ui;
  keep({screw.sb_frei_schraube_d, screw.sb_frei_schraube_d1, screw.sb_frei_schraube_l, screw.sb_frei_schraube_lef,
        screw.sb_frei_schraube_dk, screw.sb_frei_schraube_du},
       kFastenerSizeRange);
  keep({f.vm_spax_assy->ui.sb_frei_du, f.vm_unterleg->ui.sb_du, f.vm_duebel->ui.sb_du}, kFastenerSizeRange);
  keep({f.vm_spax_assy->ui.sb_einschraubwinkel}, kScrewInAngleRange);
  const Ui::vm_benutzer_assy& assy = f.vm_ben_assy->ui;
  const Ui::vm_benutzer_spax& spax = f.vm_ben_spax->ui;
  keep({assy.sb_ben_d, assy.sb_ben_dk, assy.sb_ben_d1, assy.sb_ben_l, assy.sb_ben_lef_k, assy.sb_ben_lef_s,
        assy.sb_ben_du, spax.sb_ben_d, spax.sb_ben_dk, spax.sb_ben_d1, spax.sb_ben_l, spax.sb_ben_lef_k,
        spax.sb_ben_lef_s, spax.sb_ben_du},
       kUserScrewSizeRange);
  keep({assy.sb_ben_beta, spax.sb_ben_beta}, kUserScrewAngleRange);
}

void set_fastener_option_captions(const VM_FASTENER_FORM& f) {
  const int w = f.caption_width;
  f.cb_vorgebohrt_12_8_1_8->setText(caption("vorgebohrt mit d ≤ dKern", 1012, w));
  f.cb_fasersaettigung->setText(QStringLiteral("Bauholz mit Fasersättigung (8.3.2(8))"));
  f.cb_mindestdicke_t->setText(caption("Mindestdicke t nach Gleichung (8.18)", 1018, w));
  // The rope-effect switches: the rule of a nail and of a screw until a type
  // is shown (the type switch gives them the rule of the type shown).
  f.cb_rax_erhoehung822->setText(rope_effect_caption(FT_NAIL, w));
  f.cb_rax_erhoehung823->setText(rope_effect_caption(FT_SCREW_FIRST, w));
  // These two captions hold until apply_species_options writes those of the screw family shown. It
  // uses the same messages 1006 and 1005 for the ASSY screws and 1020 and 1021 for the SPAX
  // screws.
  f.cb_fichte_tanne_kiefer->setText(caption("Fichte, Tanne, Kiefer", 1006, w));
  f.cb_douglasie->setText(caption("Douglasie", 1005, w));
  f.cb_Verfahren_10_6_4->setText(
      QStringLiteral("Fv,Rk gemäß 9.2.4.2 (5) erhöhen\nBei Tafeln mit allseitig schubsteif\n"
                     "verbundenen Plattenrändern"));
}

// An empty string means that the entry may be chosen, and apply_connector_tree_rule relies on it.
// Besides connector types it is asked with the code of the connector group and with the two
// Simpson nails.
QString connector_tree_reason(int type, int material_sh, int material_mh) {
  const char* text = Fastener_Member_Text(type, material_sh, material_mh, "nicht wählbar"_dos);
  return text ? qstring_from_dos(text) : QString();
}

void enable_all_tree_entries(QTreeWidget* tree) {
  // The iterator visits a group before its children. That order is needed, because Qt keeps a
  // child disabled as long as its parent is.
  for (QTreeWidgetItemIterator it(tree); *it; ++it) (*it)->setFlags((*it)->flags() | Qt::ItemIsEnabled);
}

bool apply_connector_tree_rule(QTreeWidget* tree, int material_sh, int material_mh) {
  // Each entry greyed with its reason, an entry under a greyed group with the
  // group's.
  QTreeWidgetItem* group = tree_item_by_text(tree, QStringLiteral("Ring-/Scheibendübel"));
  const QString group_reason = connector_tree_reason(kConnectorGroup, material_sh, material_mh);
  auto apply = [&](QTreeWidgetItem* item, const QString& reason) {
    if (!item) return;
    const bool enabled = reason.isEmpty();
    item->setFlags(enabled ? item->flags() | Qt::ItemIsEnabled : item->flags() & ~Qt::ItemIsEnabled);
    // When the group is greyed, an entry without a reason of its own shows the group's reason,
    // since it is disabled through its parent although its own flag is set. An entry with its own
    // reason shows that one.
    const bool under_group = group && item->parent() == group && !group_reason.isEmpty();
    item->setToolTip(0, under_group && enabled ? group_reason : reason);
  };
  // The group goes first, so that the entries below already take over its new state when their
  // flags are set.
  apply(group, group_reason);
  for (int type : {FT_PLATE_B1, FT_PLATE_C2, FT_PLATE_C11, FT_RING_A1, FT_PLATE_C1, FT_PLATE_C5, FT_PLATE_C10,
                   FT_SIMPSON_CNA, FT_SIMPSON_CSA})
    apply(fastener_tree_item(tree, type), connector_tree_reason(type, material_sh, material_mh));
  // An entry under a disabled group is disabled as well.
  const QTreeWidgetItem* current = tree->currentItem();
  // False when there is no current entry or the current one can no longer be chosen with these
  // materials; the caller then has to pick another type.
  return current && !current->isDisabled();
}

// ---------------------------------------------------------------------------
// The type switch.

void switch_fastener_type(const VM_FASTENER_FORM& f, int type, const VM_FORM_STATE& s,
                          const std::function<void()>& approved_nail_chosen) {
  // Works in three stages: blank the window, show what the view names, run the rules of the type.
  // An unknown type ends after the first stage. s.mask may be null, and approved_nail_chosen may
  // be empty. The signals of both lists have to be blocked by the caller, since the lists are
  // cleared and refilled here.
  const VM_TYPE_VIEW v = fastener_type_view(type);
  // Remembered before the lists are cleared. An empty list gives -1, which the range tests further
  // down turn away.
  const int d0 = f.cob_vm_d->currentIndex();
  const int l0 = f.cob_vm_l->currentIndex();

  // Everything hidden, both lists emptied and closed.
  f.lbl_vm_pic->hide();
  for (QWidget* w :
       std::initializer_list<QWidget*>{f.vm_ben_nagel, f.vm_ben_assy, f.vm_ben_spax, f.vm_ben_sondernagel,
                                       f.vm_ben_klammer, f.vm_ben_schraube, f.vm_spax_assy, f.vm_duebel, f.vm_unterleg,
                                       f.vm_spax_assy->ui.rb_u_gedreht, f.vm_spax_assy->ui.rb_u_gepresst})
    w->hide();
  f.cob_vm_d->clear();
  f.cob_vm_l->clear();
  // A user screw hides these widgets, so they are brought back first. For an unknown type they
  // stay visible, but empty and disabled.
  for (QWidget* w : std::initializer_list<QWidget*>{f.cob_vm_d, f.cob_vm_l, f.lbl_vm_d, f.lbl_vm_l}) w->show();
  f.cob_vm_d->setEnabled(false);
  f.cob_vm_l->setEnabled(false);
  for (QWidget* w : std::initializer_list<QWidget*>{f.lbl_vm_guete, f.lbl_sd_guete, f.cob_vm_guete, f.cob_sd_guete,
                                                    f.lbl_fuk, f.sb_frei_fuk})
    w->hide();
  show_options(f, 0);
  // The rope effect only where the design takes it.
  const int fitted_bolt = s.mask ? s.mask->passbolzen : 0;
  // Resin and predrilling are read from the boxes, the fitted bolt from the record (0 without
  // one). The boxes therefore have to hold their values before the type is switched.
  const bool axial = Axial_Check_Applies(type, checked(f.cb_geharzt), checked(f.cb_vorgebohrt), fitted_bolt,
                                         s.holzart_sh, s.holzart_mh) != 0;
  f.cb_rax_erhoehung822->setEnabled(axial);
  // Disabling alone would not do: a checked box that is disabled could not be cleared by the user
  // and would still be read into rax_erhoehung while it is shown.
  if (!axial) f.cb_rax_erhoehung822->setChecked(false);
  // The rope-effect switch explained by the rule of the type.
  for (QCheckBox* rope : {f.cb_rax_erhoehung822, f.cb_rax_erhoehung823})
    rope->setText(rope_effect_caption(type, f.caption_width));
  f.cb_fichte_tanne_kiefer->setEnabled(true);
  f.cb_douglasie->setEnabled(true);
  if (!v.known) return;

  if (v.picture) show_picture(f, v.picture);
  if (!v.lists) {
    for (QWidget* w : std::initializer_list<QWidget*>{f.cob_vm_d, f.cob_vm_l, f.lbl_vm_d, f.lbl_vm_l}) w->hide();
  } else {
    f.cob_vm_d->setEnabled(true);
    f.cob_vm_l->setEnabled(v.lengths);
    f.cob_vm_l->setVisible(v.lengths);
    f.lbl_vm_l->setVisible(v.lengths);
    append_diameter_items(f.cob_vm_d, type);
  }
  if (QWidget* sub = subform_of(f, v.subform)) sub->show();
  if (v.subform == VM_SUBFORM_SPECIAL_NAIL) {
    if (Is_Plate_Nail(type)) {
      // The user-defined group is switched off because an approved nail is designed with its
      // catalogue row. A checked group would also keep the length of the list from being taken
      // over below.
      f.vm_ben_sondernagel->ui.gb_frei->setChecked(false);
      if (approved_nail_chosen) approved_nail_chosen();
    }
    f.vm_ben_sondernagel->ui.gb_TFKL->setVisible(v.special_nail_classes);
    f.vm_ben_sondernagel->ui.gb_frei->setVisible(v.special_nail_classes);
  }
  if (v.subform == VM_SUBFORM_STAPLE) f.vm_ben_klammer->ui.sb_lef->setEnabled(true);
  if (v.subform == VM_SUBFORM_SPAX_ASSY) {
    f.vm_spax_assy->ui.gb_unterlegscheibe->setVisible(v.washer_group);
    if (v.washer_kind) {
      f.vm_spax_assy->ui.rb_u_gedreht->show();
      f.vm_spax_assy->ui.rb_u_gepresst->show();
      // Only 1 and 2 choose a radio. Any other number, also the 0 used without a record, leaves
      // the radios as they are.
      const int kind = s.mask ? s.mask->u_art : 0;
      if (kind == 2) f.vm_spax_assy->ui.rb_u_gedreht->setChecked(true);
      if (kind == 1) f.vm_spax_assy->ui.rb_u_gepresst->setChecked(true);
    }
  }
  if (v.tensile_strength) {
    f.lbl_fuk->show();
    f.sb_frei_fuk->show();
  }
  // The f_u,k of nails and staples is typed; a staple's wire has at least
  // the strength on which its rules rest, and the design takes no less.
  if (Is_Special_Nail(type) || type == FT_STAPLE) f.sb_frei_fuk->setEnabled(true);
  if (type == FT_STAPLE && f.sb_frei_fuk->value() < kStapleWireLeastTensileStrength)
    f.sb_frei_fuk->setValue(kStapleWireLeastTensileStrength);
  show_options(f, v.options);

  // What fits the new lists stays: the diameter position, the stored length
  // where the list had a length; the grade the list shows.
  if (d0 >= 0 && d0 < f.cob_vm_d->count()) f.cob_vm_d->setCurrentIndex(d0);
  if (v.lengths) {
    fill_fastener_lengths(f, type, f.cob_vm_d->currentIndex());
    const int stored = s.mask ? s.mask->l_index : l0;
    const int n = f.cob_vm_l->count();
    // l0 serves only as a sign that the old list had a length that fits; the index set is the
    // stored one. With l0 = 2, stored = 4 and six lengths, index 4 is chosen; with four lengths
    // the list stays as fill_fastener_lengths left it. Without a record stored equals l0.
    if (l0 >= 0 && l0 < n && stored >= 0 && stored < n) f.cob_vm_l->setCurrentIndex(stored);
    // The sub-form designs the length the list shows (the lists' own signals
    // are blocked while the type switches); a user-defined fastener keeps
    // its own.
    const QGroupBox* own = user_defined_group(f, type);
    if (!own || !own->isChecked()) take_fastener_length(f, type);
  }
  const int stored_grade = s.mask ? s.mask->stahl_guete : 0;
  if (v.grades == VM_GRADES_FASTENER) {
    f.lbl_vm_guete->show();
    f.cob_vm_guete->show();
    keep_fastener_grade(f.cob_vm_guete, stored_grade, 0);
    // Runs after the grade has been chosen, because it reads the grade the list now shows.
    set_tensile_strength_of_grade(f);
  } else if (v.grades == VM_GRADES_DOWEL) {
    f.lbl_sd_guete->show();
    f.cob_sd_guete->show();
    keep_fastener_grade(f.cob_sd_guete, stored_grade, 0);
  } else if (v.grades == VM_GRADES_CONNECTOR_BOLT) {
    keep_fastener_grade(f.vm_duebel->ui.cob_guete_bolzen, stored_grade, 1);
  }

  // The rules of the type.
  if (type == FT_STAPLE) set_resin_option(f);
  // The rules run last, on lists and boxes that are already filled. This one locks the lists
  // again, which were enabled above, while a user-defined fastener is chosen. For a wood screw it
  // also runs apply_species_options; the next line does that for the self-tapping screws.
  if (user_defined_group(f, type)) apply_user_defined_group(f, type, s);
  if (Is_Self_Tapping_Screw(type)) apply_species_options(f, type, s);
  if (Is_Connector(type)) enable_connector_bolts(f, type);
  // For a connector the washer follows the bolt, so this must come after enable_connector_bolts,
  // which may change the chosen bolt.
  if (type == FT_BOLT || Is_Connector(type)) set_automatic_washers(f, type);
}

// ---------------------------------------------------------------------------
// The rules of the lists.

void fill_fastener_lengths(const VM_FASTENER_FORM& f, int type, int row) {
  f.cob_vm_l->clear();
  append_length_items(f.cob_vm_l, type, row);
  // The row's values into the sub-form of the type; a row outside the
  // catalogue fills nothing.
  const FASTENER_ROW* r = fastener_catalogue_row(type, row);
  // d comes from the current entry of the diameter list while r comes from the argument, so row
  // has to be the list's current index; otherwise the sub-form would mix the values of two rows.
  const double d = f.cob_vm_d->currentData().toDouble();
  const double l = f.cob_vm_l->currentData().toDouble();
  // The effective length is asked for position 0, to go with the list that has just been refilled.
  // When another length is chosen, take_fastener_length asks again with its position.
  double l_ef = 0.0;
  // Nail rows keep further lengths where the others keep l_ef.
  const bool has_l_ef = type != FT_NAIL && row_effective_length(r, 0, &l_ef);
  if (type == FT_NAIL && r) {
    Ui::vm_benutzer_nagel& u = f.vm_ben_nagel->ui;
    if (u.gb_frei->isChecked()) {
      // A user-defined nail still takes the head diameter from the row when the row has one, and
      // the field is then locked. With dk = 0 in the row, the typed head diameter stays and can be
      // edited.
      if (r->dk > 0.0) u.sb_frei_nagel_dk->setValue(r->dk);
      u.sb_frei_nagel_dk->setEnabled(!(r->dk > 0.0));
    } else {
      u.sb_frei_nagel_d->setValue(d);
      u.sb_frei_nagel_l->setValue(l);
      u.sb_frei_nagel_dk->setValue(r->dk);
    }
  } else if (Is_Special_Nail(type) && r) {
    Ui::vm_benutzer_sondernagel& u = f.vm_ben_sondernagel->ui;
    if (!u.gb_frei->isChecked()) {
      u.sb_d->setValue(d);
      u.sb_l->setValue(l);
      u.sb_dk->setValue(r->dk);
      if (has_l_ef) u.sb_lef->setValue(l_ef);
    }
  } else if (type == FT_STAPLE && r) {
    Ui::vm_benutzer_klammer& u = f.vm_ben_klammer->ui;
    if (!u.gb_frei->isChecked()) {
      u.sb_d->setValue(d);
      u.sb_l->setValue(l);
      // The dk value of a staple row goes into sb_br, and fastener_design_values carries sb_br
      // back into m.dk. Both directions have to use the same pair.
      u.sb_br->setValue(r->dk);
      if (has_l_ef) u.sb_lef->setValue(l_ef);
    }
  } else if (Is_Wood_Screw(type) && r) {
    Ui::vm_benutzer_schraube& u = f.vm_ben_schraube->ui;
    if (!u.gb_frei->isChecked()) {
      u.sb_frei_schraube_d->setValue(d);
      u.sb_frei_schraube_l->setValue(l);
      u.sb_frei_schraube_dk->setValue(r->dk);
      u.sb_frei_schraube_d1->setValue(r->d1);
      if (has_l_ef) u.sb_frei_schraube_lef->setValue(l_ef);
    }
  } else if (Is_Catalogue_Self_Tapping_Screw(type)) {
    set_automatic_washers(f, type);
  } else if (Is_Connector(type)) {
    enable_connector_bolts(f, type);
  }
}

void take_fastener_length(const VM_FASTENER_FORM& f, int type) {
  // Writes only the length and the effective length; the other sizes of the row were set by
  // fill_fastener_lengths. The user-defined group is not tested here, so the caller must skip the
  // call while it is checked, as the type switch does. Self-tapping screws from the catalogue have
  // no branch, since their length is read straight from the list.
  const int r = f.cob_vm_d->currentIndex();
  const int j = f.cob_vm_l->currentIndex();
  // Nothing without a chosen row and length.
  if (r < 0 || j < 0) return;
  const double l = f.cob_vm_l->currentData().toDouble();
  double l_ef = 0.0;
  const bool has_l_ef = type != FT_NAIL && row_effective_length(fastener_catalogue_row(type, r), j, &l_ef);
  if (type == FT_NAIL) {
    f.vm_ben_nagel->ui.sb_frei_nagel_l->setValue(l);
  } else if (Is_Special_Nail(type)) {
    f.vm_ben_sondernagel->ui.sb_l->setValue(l);
    if (has_l_ef) f.vm_ben_sondernagel->ui.sb_lef->setValue(l_ef);
  } else if (type == FT_STAPLE) {
    f.vm_ben_klammer->ui.sb_l->setValue(l);
    if (has_l_ef) f.vm_ben_klammer->ui.sb_lef->setValue(l_ef);
  } else if (Is_Wood_Screw(type)) {
    f.vm_ben_schraube->ui.sb_frei_schraube_l->setValue(l);
    if (has_l_ef) f.vm_ben_schraube->ui.sb_frei_schraube_lef->setValue(l_ef);
  }
}

void set_automatic_washers(const VM_FASTENER_FORM& f, int type) {
  // A washer diameter is written only while the automatic box of the form is checked, so a typed
  // one survives. The diameter it follows has different sources: the list for catalogue screws and
  // bolts, the size field for wood and user screws, and the bolt list for connectors.
  const double d_list = f.cob_vm_d->currentData().toDouble();
  if (Is_Wood_Screw(type)) {
    Ui::vm_benutzer_schraube& u = f.vm_ben_schraube->ui;
    if (u.cb_frei_schraube_du_auto->isChecked())
      u.sb_frei_schraube_du->setValue(Washer_Outer_Diameter(u.sb_frei_schraube_d->value(), WASHER_SERIES_BOLT));
  } else if (Is_Catalogue_Self_Tapping_Screw(type) && type != FT_SPAX_T_TG) {
    Ui::vm_spax_assy& u = f.vm_spax_assy->ui;
    const int series = Automatic_Washer_Series(type, u.rb_u_gedreht->isChecked());
    if (u.cb_frei_du_auto->isChecked()) u.sb_frei_du->setValue(Washer_Outer_Diameter(d_list, series));
  } else if (type == FT_ASSY_USER) {
    Ui::vm_benutzer_assy& u = f.vm_ben_assy->ui;
    const bool countersunk = Is_Countersunk_Screw(FT_ASSY_USER, u.cob_ben_kopf->currentIndex()) != 0;
    u.rb_u_gedreht->setEnabled(countersunk);
    u.rb_u_gepresst->setEnabled(countersunk);
    u.cb_ben_du_auto->setEnabled(!countersunk);
    int series = WASHER_SERIES_BOLT;
    // With a countersunk head the washer is always automatic: the box is checked here and locked
    // above, and the series follows the turned or pressed radio. With any other head the radios
    // are locked, the bolt series applies and the box can be cleared to type a diameter.
    if (countersunk) {
      u.cb_ben_du_auto->setChecked(true);
      series = Automatic_Washer_Series(FT_ASSY_VG_S, u.rb_u_gedreht->isChecked());
    }
    if (u.cb_ben_du_auto->isChecked()) u.sb_ben_du->setValue(Washer_Outer_Diameter(u.sb_ben_d->value(), series));
  } else if (type == FT_SPAX_USER) {
    Ui::vm_benutzer_spax& u = f.vm_ben_spax->ui;
    // Here the box is only locked for a countersunk head. Its check mark stays as it was and still
    // decides whether the diameter is overwritten.
    u.cb_ben_du_auto->setEnabled(!Is_Countersunk_Screw(FT_SPAX_USER, u.cob_ben_kopf->currentIndex()));
    if (u.cb_ben_du_auto->isChecked())
      u.sb_ben_du->setValue(Washer_Outer_Diameter(u.sb_ben_d->value(), WASHER_SERIES_BOLT));
  } else if (type == FT_BOLT) {
    if (f.vm_unterleg->ui.cb_du_auto->isChecked())
      f.vm_unterleg->ui.sb_du->setValue(Washer_Outer_Diameter(d_list, WASHER_SERIES_BOLT));
    // Passed on even when the washer is not automatic, because the form needs the diameter of the
    // bolt in both cases.
    f.vm_unterleg->set_bolt_diameter(d_list);
  } else if (Is_Connector(type)) {
    Ui::vm_duebel& u = f.vm_duebel->ui;
    if (u.cb_du_auto->isChecked())
      u.sb_du->setValue(Washer_Outer_Diameter(u.cob_bolzen->currentData().toDouble(), WASHER_SERIES_BOLT));
  }
}

void set_tensile_strength_of_grade(const VM_FASTENER_FORM& f) {
  // Without a current entry the data is invalid: the field is locked and keeps its number. With
  // kFreeTensileStrength it is opened and keeps its number too, as the start for typing. Any other
  // grade locks it and writes the grade's f_u, provided that a record of the grade exists.
  const QVariant data = f.cob_vm_guete->currentData();
  const int grade = data.isValid() ? data.toInt() : 0;
  f.sb_frei_fuk->setEnabled(data.isValid() && grade == kFreeTensileStrength);
  if (data.isValid() && grade != kFreeTensileStrength) {
    if (const STEEL_GRADE* g = Steel_Grade_Record(grade)) f.sb_frei_fuk->setValue(g->f_u);
  }
}

void set_user_assy_thread_inputs(const VM_FASTENER_FORM& f) { set_head_thread_inputs(f.vm_ben_assy->ui); }

void set_user_spax_thread_inputs(const VM_FASTENER_FORM& f) { set_head_thread_inputs(f.vm_ben_spax->ui); }

void set_resin_option(const VM_FASTENER_FORM& f) {
  // In the type switch this runs after the general axial rule and replaces its decision for a
  // staple: the rope effect can be chosen only while the resin box is checked, and clearing the
  // resin clears it as well.
  const bool resin = f.cb_geharzt->isChecked();
  f.cb_rax_erhoehung822->setEnabled(resin);
  if (!resin) f.cb_rax_erhoehung822->setChecked(false);
}

// nullptr means that the type has no user-defined variant inside its sub-form. That holds for the
// user screws too, which are types of their own, so callers have to test the result.
QGroupBox* user_defined_group(const VM_FASTENER_FORM& f, int type) {
  if (type == FT_NAIL) return f.vm_ben_nagel->ui.gb_frei;
  if (Is_Special_Nail(type)) return f.vm_ben_sondernagel->ui.gb_frei;
  if (type == FT_STAPLE) return f.vm_ben_klammer->ui.gb_frei;
  if (Is_Wood_Screw(type)) return f.vm_ben_schraube->ui.gb_frei;
  return nullptr;
}

void apply_user_defined_group(const VM_FASTENER_FORM& f, int type, const VM_FORM_STATE& s) {
  const QGroupBox* group = user_defined_group(f, type);
  if (!group) return;
  // Works both ways: checking the group locks the catalogue lists, unchecking it opens them again.
  f.cob_vm_d->setEnabled(!group->isChecked());
  f.cob_vm_l->setEnabled(!group->isChecked());
  // The predrilling of a wood screw follows the diameter now designed.
  if (Is_Wood_Screw(type)) apply_species_options(f, type, s);
}

void apply_species_options(const VM_FASTENER_FORM& f, int type, const VM_FORM_STATE& s) {
  const double d = f.cob_vm_d->currentData().toDouble();
  const int w = f.caption_width;
  if (Is_Spax_Screw(type)) {
    f.cb_fichte_tanne_kiefer->setText(caption("Fichte, Tanne, Kiefer", 1020, w));
    f.cb_douglasie->setText(caption("Douglasie", 1021, w));
  } else if (Is_Assy_Screw(type)) {
    f.cb_fichte_tanne_kiefer->setText(caption("Fichte, Tanne, Kiefer", 1006, w));
    f.cb_douglasie->setText(caption("Douglasie", 1005, w));
  }
  if (Is_Self_Tapping_Screw(type)) {
    const bool spruce = spruce_fir_pine_offered(f.cb_vorgebohrt->isChecked(), s.holzart_sh, s.holzart_mh);
    f.cb_fichte_tanne_kiefer->setEnabled(spruce);
    // When there is no choice, this box is fixed as checked. The Douglas fir box below is only
    // locked and keeps the mark it had.
    if (!spruce) f.cb_fichte_tanne_kiefer->setChecked(true);
    f.cb_douglasie->setEnabled(douglas_fir_offered(d, s.holzart_sh, s.holzart_mh));
  } else if (Is_Wood_Screw(type)) {
    // Up to 8 mm the engineer chooses; a thicker screw is predrilled. The
    // user-defined diameter decides while the user-defined screw is chosen.
    const Ui::vm_benutzer_schraube& u = f.vm_ben_schraube->ui;
    // With 6 mm in the list and a checked user-defined screw of 10 mm, 10 is judged and
    // predrilling is forced, although the list alone would leave the choice open.
    const double judged = u.gb_frei->isChecked() ? u.sb_frei_schraube_d->value() : d;
    const bool forced = wood_screw_predrilling_forced(judged);
    f.cb_vorgebohrt->setEnabled(!forced);
    // A box that is already checked needs no change. When the diameter falls again the box is
    // merely unlocked: the predrilling stays checked until the user clears it.
    if (forced && !f.cb_vorgebohrt->isChecked()) set_predrilling(f, true, false);
  }
}

void apply_plate_hole_inputs(const VM_FASTENER_FORM& f, int type, const VM_FORM_STATE& s) {
  // Judged from the materials, the type, the fitted bolt box and the chosen hole as they are now,
  // so it has to be called again after a change to any of them.
  const PLATE_HOLE_INPUTS in = plate_hole_inputs(s.holzart_sh, s.holzart_mh, type, f.cb_passbolzen->isChecked(),
                                                 f.cob_blech_loch->currentData().toInt());
  f.w_blech_loch->setEnabled(in.hole);
  f.sb_blech_lochspiel->setEnabled(in.clearance);
}

void enable_connector_bolts(const VM_FASTENER_FORM& f, int type) {
  if (!Is_Connector(type)) return;
  // Without a catalogue row (an empty catalogue) there are no bounds to read:
  // the bolt list stays as it is.
  const int row = f.cob_vm_d->currentIndex();
  if (row < 0) return;
  QComboBox* bolts = f.vm_duebel->ui.cob_bolzen;
  auto* model = qobject_cast<QStandardItemModel*>(bolts->model());
  // Single entries can be greyed only through the item model. A combo box with another kind of
  // model is left alone.
  if (!model) return;
  const double lo = Connector_Value(type, row, "db_min");
  const double hi = Connector_Value(type, row, "db_max");
  int first_enabled = -1;
  for (int i = 0; i < bolts->count(); ++i) {
    const double db = bolts->itemData(i).toDouble();
    // Both bounds belong to the range: with 12 and 24 as bounds, bolts of 12 and 24 can be chosen,
    // while 10 is greyed.
    const bool allowed = lo <= db && db <= hi;
    if (QStandardItem* item = model->item(i)) item->setEnabled(allowed);
    if (allowed && first_enabled < 0) first_enabled = i;
  }
  const int b = bolts->currentIndex();
  const QStandardItem* current = b >= 0 ? model->item(b) : nullptr;
  // A bolt that is still allowed stays chosen, otherwise the first allowed one is taken. When none
  // is allowed, first_enabled is still -1 and the list ends without a selection; its diameter then
  // reads as 0.
  if (!current || !current->isEnabled()) bolts->setCurrentIndex(first_enabled);
}

void set_predrilling(const VM_FASTENER_FORM& f, bool predrilled, bool predrilled_core) {
  // The exclusive group keeps its checked box from being unchecked; both
  // boxes are set past it.
  f.buttonGroup->setExclusive(false);
  f.cb_vorgebohrt->setChecked(predrilled);
  // The plain predrilling wins: if both arguments are true, only cb_vorgebohrt ends up checked, so
  // the group never becomes exclusive again with two boxes checked.
  f.cb_vorgebohrt_12_8_1_8->setChecked(predrilled_core && !predrilled);
  f.buttonGroup->setExclusive(true);
}

void predrilling_clicked(const VM_FASTENER_FORM& f, QCheckBox* clicked, bool* was_checked) {
  // Lets a second click clear a box, which an exclusive group would not allow. *was_checked must
  // hold the state of the clicked box before the click. If it was checked, Qt has left it checked
  // and it is cleared here; if not, it keeps its new mark. The caller has to correct *was_checked
  // when the box changes in another way, such as through set_predrilling or a click on the other
  // box.
  QCheckBox* other = clicked == f.cb_vorgebohrt ? f.cb_vorgebohrt_12_8_1_8 : f.cb_vorgebohrt;
  f.buttonGroup->setExclusive(false);
  if (!other->isChecked() && *was_checked) clicked->setChecked(false);
  f.buttonGroup->setExclusive(true);
  *was_checked = clicked->isChecked();
}

void select_item_data(QComboBox* box, int value, int fallback) {
  // Takes the first entry with this data. fallback is a position in the list; one outside the list
  // leaves the current selection unchanged.
  const int index = box->findData(value);
  if (index >= 0)
    box->setCurrentIndex(index);
  else if (fallback >= 0 && fallback < box->count())
    box->setCurrentIndex(fallback);
}

// ---------------------------------------------------------------------------
// The record.

void fastener_design_values(const VM_FASTENER_FORM& f, VM_DATA_MASKE* k) {
  if (!k) return;
  VM_DATA_MASKE& m = *k;
  // The caller must have stored vm_typ, and for a connector vm_index, before the call. A branch
  // writes only the values its type uses; the rest of the record keeps what it held.
  const int type = m.vm_typ;
  const int li = f.cob_vm_l->currentIndex();
  const FASTENER_ROW* row = fastener_catalogue_row(type, f.cob_vm_d->currentIndex());
  if (type == FT_NAIL) {
    const Ui::vm_benutzer_nagel& u = f.vm_ben_nagel->ui;
    m.frei = checked(u.gb_frei);
    m.d = u.sb_frei_nagel_d->value();
    m.l = u.sb_frei_nagel_l->value();
    m.dk = u.sb_frei_nagel_dk->value();
  } else if (Is_Plate_Nail(type)) {
    // An approved nail is designed with its catalogue row.
    if (row) {
      // Plate nails are tested before the special nails, because they count as special nails too
      // and would otherwise be read from the fields of that form. Without a catalogue row the
      // record keeps its previous sizes.
      m.d = row->d;
      row_length(row, li, &m.l);
      row_effective_length(row, li, &m.lef);
      m.dk = row->dk;
    }
  } else if (Is_Special_Nail(type)) {
    const Ui::vm_benutzer_sondernagel& u = f.vm_ben_sondernagel->ui;
    m.frei = checked(u.gb_frei);
    m.d = u.sb_d->value();
    m.l = u.sb_l->value();
    m.lef = u.sb_lef->value();
    m.dk = u.sb_dk->value();
  } else if (type == FT_STAPLE) {
    const Ui::vm_benutzer_klammer& u = f.vm_ben_klammer->ui;
    m.frei = checked(u.gb_frei);
    m.d = u.sb_d->value();
    m.l = u.sb_l->value();
    m.lef = u.sb_lef->value();
    m.dk = u.sb_br->value();
  } else if (Is_Wood_Screw(type)) {
    const Ui::vm_benutzer_schraube& u = f.vm_ben_schraube->ui;
    m.frei = checked(u.gb_frei);
    m.d = u.sb_frei_schraube_d->value();
    m.l = u.sb_frei_schraube_l->value();
    m.lef = u.sb_frei_schraube_lef->value();
    m.d1 = u.sb_frei_schraube_d1->value();
    m.dk = u.sb_frei_schraube_dk->value();
    m.unterleg_calc = checked(u.gb_unterlegscheibe);
    m.du = u.sb_frei_schraube_du->value();
    m.du_auto_calc = checked(u.cb_frei_schraube_du_auto);
  } else if (Is_Catalogue_Self_Tapping_Screw(type)) {
    const Ui::vm_spax_assy& u = f.vm_spax_assy->ui;
    // This sub-form has no fields for diameter and length, so both come from the lists themselves.
    m.d = f.cob_vm_d->currentData().toDouble();
    m.l = f.cob_vm_l->currentData().toDouble();
    // The row's values only for a row and a length of the catalogue.
    if (row) {
      row_effective_length(row, li, &m.lef);
      m.d1 = row->d1;
      m.dk = row->dk;
    }
    m.rostfrei_calc = checked(u.rb_rostfrei);
    m.einschraubwinkel = u.sb_einschraubwinkel->value();
    if (type != FT_SPAX_T_TG) {
      m.unterleg_calc = checked(u.gb_unterlegscheibe);
      m.du = u.sb_frei_du->value();
      m.du_auto_calc = checked(u.cb_frei_du_auto);
    }
    // 2 stands for the turned washer and 1 for the pressed one, the same numbers that
    // switch_fastener_type and fastener_values_to_forms read from u_art.
    if (type == FT_ASSY_VG_S) m.u_art = u.rb_u_gedreht->isChecked() ? 2 : 1;
  } else if (type == FT_ASSY_USER) {
    const Ui::vm_benutzer_assy& u = f.vm_ben_assy->ui;
    // Only the sizes shared by the fastener types are copied here. The full set of inputs of a
    // user screw is stored in its own block by fastener_values_from_forms.
    m.d = u.sb_ben_d->value();
    m.l = u.sb_ben_l->value();
    m.lef = u.sb_ben_lef_s->value();
    m.dk = u.sb_ben_dk->value();
  } else if (type == FT_SPAX_USER) {
    const Ui::vm_benutzer_spax& u = f.vm_ben_spax->ui;
    m.d = u.sb_ben_d->value();
    m.l = u.sb_ben_l->value();
    m.lef = u.sb_ben_lef_s->value();
    m.dk = u.sb_ben_dk->value();
  } else if (type == FT_BOLT) {
    // Bolts, and connectors below, are always designed with a washer; their forms supply only its
    // diameter and whether that is automatic.
    m.unterleg_calc = 1;
    m.du = f.vm_unterleg->ui.sb_du->value();
    m.du_auto_calc = checked(f.vm_unterleg->ui.cb_du_auto);
  } else if (Is_Connector(type)) {
    m.unterleg_calc = 1;
    m.du = f.vm_duebel->ui.sb_du->value();
    m.du_auto_calc = checked(f.vm_duebel->ui.cb_du_auto);
  }
  // The grade, and the connector's diameter d_c.
  if (type == FT_DOWEL) {
    m.stahl_guete = f.cob_sd_guete->currentData().toInt();
  } else if (Is_Connector(type)) {
    m.stahl_guete = f.vm_duebel->ui.cob_guete_bolzen->currentData().toInt();
    // d_c is looked up by the stored vm_index, not by the row the list shows, so vm_index must be
    // up to date.
    m.d = Connector_Value(type, m.vm_index, "dc");
  } else {
    m.stahl_guete = f.cob_vm_guete->currentData().toInt();
  }
}

void fastener_options_to_form(const VM_DATA_MASKE& m, const VM_FASTENER_FORM& f) {
  set_predrilling(f, m.vorgebohrt != 0, m.vorgebohrt_12_8_1_8 != 0);
  f.cb_fasersaettigung->setChecked(m.fasersaettigung != 0);
  {
    // Keeps slots connected to this box from running while the record is being shown.
    const QSignalBlocker blocker(f.cb_mindestdicke_t);
    f.cb_mindestdicke_t->setChecked(m.mindestdicke_t != 0);
  }
  f.cb_geharzt->setChecked(m.geharzt != 0);
  // The record has one switch for the rope effect and the window has two boxes, of which a type
  // offers at most one. Both are set here, so the right one is correct whichever type is shown
  // next.
  f.cb_rax_erhoehung822->setChecked(m.rax_erhoehung != 0);
  f.cb_rax_erhoehung823->setChecked(m.rax_erhoehung != 0);
  f.cb_fichte_tanne_kiefer->setChecked(m.fichte_tanne_kiefer != 0);
  f.cb_douglasie->setChecked(m.douglasie != 0);
  f.cb_Verfahren_10_6_4->setChecked(m.verfahren_10_6_4 != 0);
  f.cb_passbolzen->setChecked(m.passbolzen != 0);
  f.cb_gewindestange->setChecked(m.gewindestange != 0);
  select_item_data(f.cob_blech_loch, m.blech_loch, PLATE_HOLE_D_PLUS_1);
  // The clearance as read, whatever the field's decimals show of it.
  f.sb_blech_lochspiel->set_kept_value(m.blech_lochspiel);
}

void fastener_grades_to_form(const VM_DATA_MASKE& m, const VM_FASTENER_FORM& f) {
  // The one stored grade is offered to the three lists. A list that does not contain it falls back
  // to its index 1, or stays as it is when it has fewer than two entries.
  select_item_data(f.cob_vm_guete, m.stahl_guete, 1);
  select_item_data(f.cob_sd_guete, m.stahl_guete, 1);
  select_item_data(f.vm_duebel->ui.cob_guete_bolzen, m.stahl_guete, 1);
  f.sb_frei_fuk->setValue(m.f_uk);
  // Opens the field only for the free strength. For special nails and staples switch_fastener_type
  // opens it again, so that function has to run after this one.
  f.sb_frei_fuk->setEnabled(f.cob_vm_guete->currentData().toInt() == kFreeTensileStrength);
  // The grade of a wood screw or a bolt gives its f_u,k: shown as the design
  // takes it, not as an older record held it.
  if (Is_Wood_Screw(m.vm_typ) || m.vm_typ == FT_BOLT) set_tensile_strength_of_grade(f);
  set_index_if_valid(f.vm_duebel->ui.cob_bolzen, m.bolzen_index);
}

void fastener_options_from_form(const VM_FASTENER_FORM& f, VM_DATA_MASKE* k,
                                const std::function<bool(const QWidget*)>& shown) {
  if (!k) return;
  VM_DATA_MASKE& m = *k;
  // The stored value depends on the type as well as on the box, so vm_typ has to be set before
  // this call.
  m.vorgebohrt = Designed_Predrilling(m.vm_typ, checked(f.cb_vorgebohrt));
  m.vorgebohrt_12_8_1_8 = checked(f.cb_vorgebohrt_12_8_1_8);
  m.fasersaettigung = checked(f.cb_fasersaettigung);
  m.mindestdicke_t = checked(f.cb_mindestdicke_t);
  m.geharzt = checked(f.cb_geharzt);
  // shown must hold a function, since an empty std::function throws when called. Only the box that
  // is shown is read; where neither is, as for a dowel, the record keeps its rope effect instead
  // of taking the mark of a hidden box.
  if (shown(f.cb_rax_erhoehung822))
    m.rax_erhoehung = checked(f.cb_rax_erhoehung822);
  else if (shown(f.cb_rax_erhoehung823))
    m.rax_erhoehung = checked(f.cb_rax_erhoehung823);
  m.fichte_tanne_kiefer = checked(f.cb_fichte_tanne_kiefer);
  m.douglasie = checked(f.cb_douglasie);
  m.verfahren_10_6_4 = checked(f.cb_Verfahren_10_6_4);
  m.passbolzen = checked(f.cb_passbolzen);
  m.gewindestange = checked(f.cb_gewindestange);
  const QVariant hole = f.cob_blech_loch->currentData();
  m.blech_loch = hole.isValid() ? hole.toInt() : PLATE_HOLE_D_PLUS_1;
  // The counterpart of set_kept_value: as long as the field's value was not changed, the clearance
  // goes back exactly as it was read and not rounded to what is shown.
  m.blech_lochspiel = f.sb_blech_lochspiel->kept_value();
}

// Fills the forms of all families, whatever the type of the record, so that a later change of type
// finds the stored inputs of its family. The ranges of the fields have to be set before, since a
// value outside a range would be moved to its limit.
void fastener_values_to_forms(const VM_DATA_MASKE& m, const VM_FASTENER_FORM& f) {
  // The user screws.
  // The washer kind of the ASSY screws: pressed (1), else turned, as the
  // list names it.
  user_screw_to_form(m.benutzer_1, f.vm_ben_assy->ui);
  (m.benutzer_1.option_2 == 1 ? f.vm_ben_assy->ui.rb_u_gepresst : f.vm_ben_assy->ui.rb_u_gedreht)->setChecked(true);
  user_screw_to_form(m.benutzer_2, f.vm_ben_spax->ui);
  // User-defined fasteners.
  {
    Ui::vm_benutzer_nagel& u = f.vm_ben_nagel->ui;
    u.gb_frei->setChecked(m.frei_nagel != 0);
    u.sb_frei_nagel_d->setValue(m.frei_nagel_d);
    u.sb_frei_nagel_l->setValue(m.frei_nagel_l);
    u.sb_frei_nagel_dk->setValue(m.frei_nagel_dk);
  }
  {
    Ui::vm_benutzer_sondernagel& u = f.vm_ben_sondernagel->ui;
    u.gb_frei->setChecked(m.frei_sondernagel != 0);
    u.sb_d->setValue(m.frei_sondernagel_d);
    u.sb_l->setValue(m.frei_sondernagel_l);
    u.sb_lef->setValue(m.frei_sondernagel_lef);
    u.sb_dk->setValue(m.frei_sondernagel_dk);
  }
  {
    Ui::vm_benutzer_klammer& u = f.vm_ben_klammer->ui;
    u.gb_frei->setChecked(m.frei_klammer != 0);
    u.sb_d->setValue(m.frei_klammer_d);
    u.sb_lef->setValue(m.frei_klammer_lef);
    u.sb_l->setValue(m.frei_klammer_l);
    u.sb_br->setValue(m.frei_klammer_br);
  }
  {
    Ui::vm_benutzer_schraube& u = f.vm_ben_schraube->ui;
    u.gb_frei->setChecked(m.frei_schraube != 0);
    u.sb_frei_schraube_d->setValue(m.frei_schraube_d);
    u.sb_frei_schraube_d1->setValue(m.frei_schraube_d1);
    u.sb_frei_schraube_l->setValue(m.frei_schraube_l);
    u.sb_frei_schraube_lef->setValue(m.frei_schraube_lef);
    u.sb_frei_schraube_dk->setValue(m.frei_schraube_dk);
    u.sb_frei_schraube_du->setValue(m.frei_schraube_du);
    u.gb_unterlegscheibe->setChecked(m.frei_schraube_unterleg != 0);
    u.cb_frei_schraube_du_auto->setChecked(m.frei_schraube_du_auto != 0);
  }
  {
    Ui::vm_spax_assy& u = f.vm_spax_assy->ui;
    u.gb_unterlegscheibe->setChecked(m.unterleg != 0);
    u.sb_frei_du->setValue(m.du_frei);
    u.cb_frei_du_auto->setChecked(m.du_auto != 0);
    u.sb_einschraubwinkel->setValue(m.einschraubwinkel_frei);
    (m.stahlart ? u.rb_rostfrei : u.rb_Kohlenstoffstahl)->setChecked(true);
    (m.u_art == 1 ? u.rb_u_gepresst : u.rb_u_gedreht)->setChecked(true);
  }
  // A washer never chosen (no diameter) takes the automatic size of the
  // fastener's rule, not the field's smallest value.
  f.vm_unterleg->ui.sb_du->setValue(m.du_unterleg);
  // A stored diameter of 0 checks the box even when du_unterleg_auto is 0; with 24 and 0 the box
  // stays clear and 24 is kept. The connector's washer below follows the same rule.
  f.vm_unterleg->ui.cb_du_auto->setChecked(m.du_unterleg_auto != 0 || !(m.du_unterleg > 0.0));
  f.vm_duebel->ui.sb_du->setValue(m.du_duebel);
  f.vm_duebel->ui.cb_du_auto->setChecked(m.du_duebel_auto != 0 || !(m.du_duebel > 0.0));
  // The classes of a special nail.
  {
    Ui::vm_benutzer_sondernagel& u = f.vm_ben_sondernagel->ui;
    QRadioButton* rows[] = {u.rb_TFKL1, u.rb_TFKL2, u.rb_TFKL3};
    QRadioButton* columns[] = {u.rb_TFKLA, u.rb_TFKLB, u.rb_TFKLC, u.rb_TFKLD, u.rb_TFKLE, u.rb_TFKLF};
    // The tests keep a number from an odd record from reading past the arrays; such a number
    // leaves the radios as they are. The arrays start at 0, so tfkl_kopf = 2 checks rb_TFKLC.
    if (m.tfkl_ausziehen >= 0 && m.tfkl_ausziehen < 3) rows[m.tfkl_ausziehen]->setChecked(true);
    if (m.tfkl_kopf >= 0 && m.tfkl_kopf < 6) columns[m.tfkl_kopf]->setChecked(true);
  }
}

void fastener_values_from_forms(const VM_FASTENER_FORM& f, VM_DATA_MASKE* k) {
  if (!k) return;
  // Reads back what fastener_values_to_forms wrote, again for all families and not only for the
  // type shown. A field added to one function has to be added to the other, or the input is lost
  // when a record is loaded and saved.
  VM_DATA_MASKE& m = *k;
  {
    const Ui::vm_benutzer_nagel& u = f.vm_ben_nagel->ui;
    m.frei_nagel = checked(u.gb_frei);
    m.frei_nagel_d = u.sb_frei_nagel_d->value();
    m.frei_nagel_l = u.sb_frei_nagel_l->value();
    m.frei_nagel_dk = u.sb_frei_nagel_dk->value();
  }
  {
    const Ui::vm_benutzer_sondernagel& u = f.vm_ben_sondernagel->ui;
    m.frei_sondernagel = checked(u.gb_frei);
    m.frei_sondernagel_d = u.sb_d->value();
    m.frei_sondernagel_l = u.sb_l->value();
    m.frei_sondernagel_lef = u.sb_lef->value();
    m.frei_sondernagel_dk = u.sb_dk->value();
  }
  {
    const Ui::vm_benutzer_klammer& u = f.vm_ben_klammer->ui;
    m.frei_klammer = checked(u.gb_frei);
    m.frei_klammer_d = u.sb_d->value();
    m.frei_klammer_lef = u.sb_lef->value();
    m.frei_klammer_l = u.sb_l->value();
    m.frei_klammer_br = u.sb_br->value();
  }
  {
    const Ui::vm_benutzer_schraube& u = f.vm_ben_schraube->ui;
    m.frei_schraube = checked(u.gb_frei);
    m.frei_schraube_d = u.sb_frei_schraube_d->value();
    m.frei_schraube_d1 = u.sb_frei_schraube_d1->value();
    m.frei_schraube_l = u.sb_frei_schraube_l->value();
    m.frei_schraube_lef = u.sb_frei_schraube_lef->value();
    m.frei_schraube_dk = u.sb_frei_schraube_dk->value();
    m.frei_schraube_du = u.sb_frei_schraube_du->value();
    m.frei_schraube_unterleg = checked(u.gb_unterlegscheibe);
    m.frei_schraube_du_auto = checked(u.cb_frei_schraube_du_auto);
  }
  {
    const Ui::vm_spax_assy& u = f.vm_spax_assy->ui;
    // These fields keep the inputs of the form, while fastener_design_values stores the designed
    // washer and angle in fields of their own. u_art is not read here but set there, and only for
    // FT_ASSY_VG_S.
    m.unterleg = checked(u.gb_unterlegscheibe);
    m.du_frei = u.sb_frei_du->value();
    m.du_auto = checked(u.cb_frei_du_auto);
    m.einschraubwinkel_frei = u.sb_einschraubwinkel->value();
    m.stahlart = checked(u.rb_rostfrei);
  }
  m.du_unterleg = f.vm_unterleg->ui.sb_du->value();
  m.du_unterleg_auto = checked(f.vm_unterleg->ui.cb_du_auto);
  m.du_duebel = f.vm_duebel->ui.sb_du->value();
  m.du_duebel_auto = checked(f.vm_duebel->ui.cb_du_auto);
  // The user screws; the washer kind of the ASSY screw stays when neither
  // radio is checked.
  user_screw_from_form(f.vm_ben_assy->ui, &m.benutzer_1);
  if (f.vm_ben_assy->ui.rb_u_gepresst->isChecked()) m.benutzer_1.option_2 = 1;
  if (f.vm_ben_assy->ui.rb_u_gedreht->isChecked()) m.benutzer_1.option_2 = 2;
  user_screw_from_form(f.vm_ben_spax->ui, &m.benutzer_2);
  // The classes of a special nail; none checked keeps the record's.
  {
    const Ui::vm_benutzer_sondernagel& u = f.vm_ben_sondernagel->ui;
    // The position in the braces is the stored number, so the order must match the arrays in
    // fastener_values_to_forms: rb_TFKL3 gives 2 here and is checked again for 2 there.
    const int row = checked_index({u.rb_TFKL1, u.rb_TFKL2, u.rb_TFKL3});
    const int column = checked_index({u.rb_TFKLA, u.rb_TFKLB, u.rb_TFKLC, u.rb_TFKLD, u.rb_TFKLE, u.rb_TFKLF});
    if (row >= 0) m.tfkl_ausziehen = row;
    if (column >= 0) m.tfkl_kopf = column;
  }
}
