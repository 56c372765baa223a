// The members page: the grades each material offers, thickness limits and
// fixed thicknesses, minimum widths of the resistance mode, the captions of
// single and double shear, sides and overhang presets, the member-check
// options and the refresh of the annex pointer.
#include <QStandardItemModel>

#include <cmath>

#include "alguete.h"
#include "bramid_2_data.h"
#include "dialog_vm.h"
#include "dos_text.h"
#include "input_file.h"
#include "input_ranges.h"
#include "mainwindow_bramid_2.h"
#include "mainwindow_bramid_2_p.h"
#include "mainwindow_rules.h"
#include "material_names.h"
#include "nad_record.h"
#include "stguete.h"

namespace {

constexpr int kSoftwoodDefaultGrade = 5;  // "C24 (S10)"
constexpr int kServiceClass3 = 2;         // index of "Nutzungsklasse 3"

void fill_grades(QComboBox* box, int material) {
  if (material == kSteelPlate) {
    for (int id : kSteelPlateGrades) box->addItem(qstring_from_dos(Steel_Grade_Name(id)), id);
  } else if (material == kAluminiumPlate) {
    for (int id = 0; id < kAluminiumPlateGradeCount; ++id) box->addItem(qstring_from_dos(Alu_Grade_Name(id)), id);
  } else {
    box->addItems(grade_name_list(material));
  }
}

}  // namespace

void show_plate_grade(QComboBox* box, int material, int grade) {
  int index = box->findData(grade);
  if (index < 0 && material == kSteelPlate) {
    index = box->findData(Steel_Plate_Steel(grade));
    if (index >= 0) box->setItemData(index, grade);
  }
  if (index < 0) {
    const QString name = qstring_from_dos(Material_Grade_Name(material, grade));
    if (!name.isEmpty()) {
      box->addItem(name, grade);
      index = box->count() - 1;
    }
  }
  box->setCurrentIndex(index);
}

namespace {

void set_item_enabled(QComboBox* box, int index, bool enabled) {
  auto* model = qobject_cast<QStandardItemModel*>(box->model());
  if (!model) return;
  if (QStandardItem* item = model->item(index)) item->setEnabled(enabled);
}

// The thickness rules of the material: a fixed thickness or a range for
// Fermacell, laminated beech panels and the LVL products; nothing for other
// materials.
void apply_thickness_rule(QDoubleSpinBox* thickness, int material, int grade) {
  if (material != 9 && material != 18 && material != 10 && material != 11 && material != 19) return;
  const THICKNESS_RULE rule = member_thickness_rule(material, grade);
  if (rule.fixed)
    thickness->setValue(rule.value);
  else
    thickness->setRange(rule.minimum, rule.maximum);
}

}  // namespace

void MainWindowBramid_2::fill_cb_Holzguete_sh(bool Set_t_SH_min_max) {
  TRACE_SLOT_ARG(Set_t_SH_min_max);
  const bool blocked = cb_holzguete_sh->blockSignals(true);
  cb_holzguete_sh->clear();
  rb_holzart_stahl_mh->setEnabled(rb_2_schnittig->isChecked());
  rb_holzart_aluminium_mh->setEnabled(rb_2_schnittig->isChecked());
  const int material = material_type_sh();
  if (material == kSteelPlate || material == kAluminiumPlate) {
    // A metal plate beside a metal plate is no timber joint.
    rb_holzart_stahl_mh->setEnabled(false);
    rb_holzart_aluminium_mh->setEnabled(false);
    if (rb_holzart_stahl_mh->isChecked() || rb_holzart_aluminium_mh->isChecked()) rb_holzart_NH_mh->setChecked(true);
  }
  fill_grades(cb_holzguete_sh, material);
  cb_holzguete_sh->setCurrentIndex(rb_holzart_NH_sh->isChecked() ? kSoftwoodDefaultGrade : 0);
  set_item_enabled(cob_nkl_sh, kServiceClass3,
                   !(rb_holzart_baubuche_gl70_sh->isChecked() || rb_holzart_baubuche_pl_sh->isChecked()));
  if (Set_t_SH_min_max) set_t_sh();
  cb_holzguete_sh->blockSignals(blocked);
  // The new grade, set without a signal, gives the load table's k_mod.
  refresh_load_rows();
}

void MainWindowBramid_2::fill_cb_Holzguete_mh(bool Set_t_MH_min_max) {
  TRACE_SLOT_ARG(Set_t_MH_min_max);
  const bool blocked = cb_holzguete_mh->blockSignals(true);
  cb_holzguete_mh->clear();
  const int material = material_type_mh();
  const bool metal = material == kSteelPlate || material == kAluminiumPlate;
  rb_holzart_stahl_sh->setEnabled(!metal);
  rb_holzart_aluminium_sh->setEnabled(!metal);
  fill_grades(cb_holzguete_mh, material);
  cb_holzguete_mh->setCurrentIndex(rb_holzart_NH_mh->isChecked() ? kSoftwoodDefaultGrade : 0);
  set_item_enabled(cob_nkl_mh, kServiceClass3,
                   !(rb_holzart_baubuche_gl70_mh->isChecked() || rb_holzart_baubuche_pl_mh->isChecked()));
  if (Set_t_MH_min_max) set_t_mh();
  cb_holzguete_mh->blockSignals(blocked);
  // The new grade, set without a signal, gives the load table's k_mod.
  refresh_load_rows();
}

void MainWindowBramid_2::set_t_sh() {
  TRACE_SLOT();
  sb_t_sh->setRange(kMemberThicknessRange.low, kMemberThicknessRange.high);
  // Simpson connector nails and screws ask a minimum side-plate thickness.
  const int type = current_tree_type();
  const double minimum = simpson_plate_min_thickness(
      type, rb_holzart_stahl_sh->isChecked(), rb_holzart_aluminium_sh->isChecked(), cob_vm_d->currentData().toDouble());
  if (minimum > 1.0) sb_t_sh->setMinimum(minimum);
  apply_thickness_rule(sb_t_sh, material_type_sh(), cb_holzguete_sh->currentIndex());
}

void MainWindowBramid_2::set_t_mh() {
  TRACE_SLOT();
  sb_t_mh->setRange(kMemberThicknessRange.low, kMemberThicknessRange.high);
  apply_thickness_rule(sb_t_mh, material_type_mh(), cb_holzguete_mh->currentIndex());
}

void MainWindowBramid_2::set_min_b_SH() {
  TRACE_SLOT();
  if (mode_combo->currentData().toInt() != BERECHNUNG_EINZEL_VM) return;
  const bool blocked = sb_b_sh->blockSignals(true);
  sb_b_sh->setEnabled(!cb_b_SH_min->isChecked());
  const double alpha_1 = sb_alfa_faser->value();
  Erg_Verbindungsmittel spacings{};
  cal_mask_spacings(&bramid_2_data.input.vm_maske, &spacings, alpha_1, force_grain_angle_mh());
  // The smallest width with the decimals the field always shows, as the form
  // gave it (the field takes more as typed).
  const double b_min =
      Kept_Decimals_Value(member_min_width(spacings.a_1[4], spacings.a_1[5], alpha_1), sb_b_sh->least_shown_decimals());
  sb_b_sh->setMinimum(b_min);
  if (cb_b_SH_min->isChecked()) sb_b_sh->setValue(b_min);
  sb_b_sh->blockSignals(blocked);
}

void MainWindowBramid_2::set_min_b_MH() {
  TRACE_SLOT();
  if (mode_combo->currentData().toInt() != BERECHNUNG_EINZEL_VM) return;
  const bool blocked = sb_b_mh->blockSignals(true);
  sb_b_mh->setEnabled(!cb_b_MH_min->isChecked());
  const double alpha_2 = force_grain_angle_mh();
  Erg_Verbindungsmittel spacings{};
  cal_mask_spacings(&bramid_2_data.input.vm_maske, &spacings, sb_alfa_faser->value(), alpha_2);
  const double b_min =
      Kept_Decimals_Value(member_min_width(spacings.a_2[4], spacings.a_2[5], alpha_2), sb_b_mh->least_shown_decimals());
  sb_b_mh->setMinimum(b_min);
  if (cb_b_MH_min->isChecked()) sb_b_mh->setValue(b_min);
  sb_b_mh->blockSignals(blocked);
}

void MainWindowBramid_2::set_ueberstand(int toggle_mode) {
  TRACE_SLOT_ARG(toggle_mode);
  // b: the side member's width, for both members.
  const double b = sb_b_sh->value();
  if (toggle_mode != 0) overhang_width_ = b;
  struct Member {
    QRadioButton *li, *re, *lire;
    QLabel* lbl_l1;
    VESKSpinBox* l1;
    QCheckBox* flush_l1;
    QLabel* lbl_l2;
    VESKSpinBox* l2;
    QCheckBox* flush_l2;
  };
  const Member members[] = {
      {rb_li_SH, rb_re_SH, rb_lire_SH, lbl_l1_SH, sb_l1_SH, cb_buendig_l1_SH, lbl_l2_SH, sb_l2_SH, cb_buendig_l2_SH},
      {rb_li_MH, rb_re_MH, rb_lire_MH, lbl_l1_MH, sb_l1_MH, cb_buendig_l1_MH, lbl_l2_MH, sb_l2_MH, cb_buendig_l2_MH},
  };
  for (const Member& m : members) {
    // The left end is free (and keeps its input) when the member is
    // connected on the right only, and the right end when it is connected
    // on the left only; a connected side takes twice the width.
    for (QWidget* w : std::initializer_list<QWidget*>{m.lbl_l1, m.l1, m.flush_l1}) w->setEnabled(m.re->isChecked());
    if (toggle_mode != 0) {
      if (m.re->isChecked() || m.lire->isChecked()) {
        m.l2->setValue(2.0 * b);
        m.flush_l2->setChecked(false);
      }
      if (m.re->isChecked()) {
        m.l1->setValue(0.75 * b);
        m.flush_l1->setChecked(false);
      }
    }
    for (QWidget* w : std::initializer_list<QWidget*>{m.lbl_l2, m.l2, m.flush_l2}) w->setEnabled(m.li->isChecked());
    if (toggle_mode != 0) {
      if (m.li->isChecked() || m.lire->isChecked()) {
        m.l1->setValue(2.0 * b);
        m.flush_l1->setChecked(false);
      }
      if (m.li->isChecked()) {
        m.l2->setValue(0.75 * b);
        m.flush_l2->setChecked(false);
      }
    }
  }
}

void MainWindowBramid_2::set_ueberstand_breite() {
  TRACE_SLOT();
  // The overhang of a connected end is greyed out and preset to twice the
  // side member's width (set_ueberstand): the preset follows a width changed
  // later, or the connection area shrinks while the field cannot be edited.
  // A greyed value that is not the preset (read from a file) stays.
  const double before = 2.0 * overhang_width_;
  overhang_width_ = sb_b_sh->value();
  struct Member {
    QRadioButton *li, *re, *lire;
    VESKSpinBox *l1, *l2;
  };
  const Member members[] = {
      {rb_li_SH, rb_re_SH, rb_lire_SH, sb_l1_SH, sb_l2_SH},
      {rb_li_MH, rb_re_MH, rb_lire_MH, sb_l1_MH, sb_l2_MH},
  };
  const auto is_preset = [before](const VESKSpinBox* l) { return std::fabs(l->value() - before) < 1e-6; };
  for (const Member& m : members) {
    if ((m.li->isChecked() || m.lire->isChecked()) && is_preset(m.l1)) m.l1->setValue(2.0 * overhang_width_);
    if ((m.re->isChecked() || m.lire->isChecked()) && is_preset(m.l2)) m.l2->setValue(2.0 * overhang_width_);
  }
}

void MainWindowBramid_2::set_schnittig() {
  TRACE_SLOT();
  QString s1 = QStringLiteral("Seitenholz 1");
  QString s2 = QStringLiteral("Seitenholz 2");
  if (rb_1_schnittig->isChecked()) {
    cb_Zuganschluss->setChecked(false);
    cb_Zuganschluss->setEnabled(false);
  } else if (rb_2_schnittig->isChecked()) {
    cb_Zuganschluss->setEnabled(true);
    s1 = QStringLiteral("Seitenhölzer");
    s2 = QStringLiteral("Mittenholz");
  }
  gb_sh->setTitle(s1);
  gb_seitig_SH->setTitle(s1);
  for (QLabel* l : {lb_sl_SH, lb_sl_SH_2, lb_rand_SH}) l->setText(s1);
  for (QRadioButton* r : {rb_tabs_d_SH, rb_tabz_d_SH, rb_sum_Last_SH}) r->setText(s1);
  gb_mh->setTitle(s2);
  gb_seitig_MH->setTitle(s2);
  for (QLabel* l : {lb_sl_MH, lb_sl_MH_2, lb_rand_MH}) l->setText(s2);
  for (QRadioButton* r : {rb_tabs_d_MH, rb_tabz_d_MH, rb_sum_Last_MH}) r->setText(s2);
  const QString angle = QStringLiteral("Kraft-Faser-Winkel ");
  rb_tabs_alfa_SH->setText(angle + s1);
  rb_tabz_alfa_SH->setText(angle + s1);
  rb_tabs_alfa_MH->setText(angle + s2);
  rb_tabz_alfa_MH->setText(angle + s2);
  rb_zelle_fhak_SH->setText(QStringLiteral("fha,k ") + s1);
  rb_zelle_fhak_MH->setText(QStringLiteral("fha,k ") + s2);
  rb_zelle_fhad_SH->setText(QStringLiteral("fha,d ") + s1);
  rb_zelle_fhad_MH->setText(QStringLiteral("fha,d ") + s2);
  rb_sum_Last_auto_SH->setText(QStringLiteral("auto ") + s1);
  rb_sum_Last_auto_MH->setText(QStringLiteral("auto ") + s2);
  vm_dialog->rb_1seitig1->setText(QStringLiteral("einseitig von vorn (") + s1 + QLatin1Char(')'));
  vm_dialog->rb_1seitig2->setText(QStringLiteral("einseitig von hinten ( ") + s2 + QLatin1Char(')'));
}

void MainWindowBramid_2::set_nw_stab() {
  TRACE_SLOT();
  cb_mit_kh->setEnabled(cb_nw_staebe->isChecked());
  cb_Zuganschluss->setEnabled(cb_nw_staebe->isChecked() && rb_2_schnittig->isChecked());
  set_nw_zug();
}

void MainWindowBramid_2::set_nw_zug() {
  TRACE_SLOT();
  const bool enabled = cb_nw_staebe->isChecked() && cb_Zuganschluss->isChecked() && rb_2_schnittig->isChecked();
  rb_zug_NA1->setEnabled(enabled);
  rb_zug_NA4->setEnabled(enabled);
}

void MainWindowBramid_2::na_select_click() {
  TRACE_SLOT();
  Activ_NAD_EC5 = Get_NAD_EC5();
  // The annex may give the class "kurz/sehr kurz" another k_mod.
  update_last_kmod_all();
  // Results of the annex before are no longer current, and the position has
  // changed: saving is offered, so that the annex reaches the input file.
  check_actionbuttons();
}
