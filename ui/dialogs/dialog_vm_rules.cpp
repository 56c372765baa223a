// The fastener dialog's input rules: the length list follows the diameter,
// catalogue values flow into the sub-forms, washers follow their fastener,
// the grade sets f_u,k, predrilling and wood species follow the screw, and the
// side of driving and the number of shear planes follow the penetrations.
#include <QButtonGroup>

#include "design_message_text.h"
#include "dialog_vm.h"
#include "dialog_vm_p.h"
#include "member_formulas.h"
#include "qimsg.h"
#include "shear_planes.h"
#include "stguete.h"
#include "vm_factors.h"
#include "vm_fastener_lists.h"
#include "vm_input_rules.h"
#include "vm_records.h"
#include "vm_subforms.h"

using namespace dialog_vm_state;

namespace {

// Washer series of Washer_Outer_Diameter.
constexpr int kWasherSeriesBolt = 0;
constexpr int kWasherSeriesPressed = 1;
constexpr int kWasherSeriesTurned = 2;
constexpr int kWasherSeriesSpax = 3;

// The radios of the side of driving by their code.
QRadioButton* radio_of(const Ui::Dialog_vm& ui, int code) {
  switch (code) {
    case DRIVING_ALTERNATELY:
      return ui.rb_wechselseitig;
    case DRIVING_BOTH_SIDES:
      return ui.rb_2seitig;
    case DRIVING_FROM_SIDE_MEMBER:
      return ui.rb_1seitig1;
    default:
      return ui.rb_1seitig2;
  }
}

}  // namespace

void Dialog_vm::fill_cb_vm_l(int index) {
  const int type = current_type();
  const bool blocked = cob_vm_l->blockSignals(true);
  cob_vm_l->clear();
  append_length_items(cob_vm_l, type, index);
  // Pre-fill the sub-form of the type from its catalogue row; a row outside
  // the catalogue pre-fills nothing.
  const FASTENER_ROW* row = fastener_catalogue_row(type, index);
  const double d = cob_vm_d->currentData().toDouble();
  const double l = cob_vm_l->currentData().toDouble();
  double l_ef = 0.0;
  const bool has_l_ef = row_effective_length(row, 0, &l_ef);
  if (type == FT_NAIL && row) {
    Ui::vm_benutzer_nagel& u = vm_ben_nagel->ui;
    if (u.gb_frei->isChecked()) {
      if (row->dk > 0.0) u.sb_frei_nagel_dk->setValue(row->dk);
      u.sb_frei_nagel_dk->setEnabled(!(row->dk > 0.0));
    } else {
      u.sb_frei_nagel_d->setValue(d);
      u.sb_frei_nagel_l->setValue(l);
      u.sb_frei_nagel_dk->setValue(row->dk);
    }
  } else if (Is_Special_Nail(type) && row) {
    Ui::vm_benutzer_sondernagel& u = vm_ben_sondernagel->ui;
    if (!u.gb_frei->isChecked()) {
      u.sb_d->setValue(d);
      u.sb_l->setValue(l);
      u.sb_dk->setValue(row->dk);
      if (has_l_ef) u.sb_lef->setValue(l_ef);
    }
  } else if (type == FT_STAPLE && row) {
    Ui::vm_benutzer_klammer& u = vm_ben_klammer->ui;
    if (!u.gb_frei->isChecked()) {
      u.sb_d->setValue(d);
      u.sb_br->setValue(row->dk);
      if (has_l_ef) u.sb_lef->setValue(l_ef);
    }
  } else if (Is_Wood_Screw(type) && row) {
    Ui::vm_benutzer_schraube& u = vm_ben_schraube->ui;
    if (!u.gb_frei->isChecked()) {
      u.sb_frei_schraube_d->setValue(d);
      u.sb_frei_schraube_l->setValue(l);
      u.sb_frei_schraube_dk->setValue(row->dk);
      u.sb_frei_schraube_d1->setValue(row->d1);
      if (has_l_ef) u.sb_frei_schraube_lef->setValue(l_ef);
    }
  } else if (Is_Catalogue_Self_Tapping_Screw(type)) {
    set_auto_unterleg();
  } else if (Is_Connector(type)) {
    enable_duebel_bolzen();
  }
  cob_vm_l->blockSignals(blocked);
}

void Dialog_vm::set_frei_l() {
  bool converted = false;
  const int read = current_type(nullptr, &converted);
  const int type = converted ? read : 0;
  const int r = cob_vm_d->currentIndex();
  const int j = cob_vm_l->currentIndex();
  // Nothing without a chosen row and length.
  if (r < 0 || j < 0) return;
  const double l = cob_vm_l->currentData().toDouble();
  double l_ef = 0.0;
  const bool has_l_ef = row_effective_length(fastener_catalogue_row(type, r), j, &l_ef);
  if (type == FT_NAIL) {
    vm_ben_nagel->ui.sb_frei_nagel_l->setValue(l);
  } else if (Is_Special_Nail(type)) {
    vm_ben_sondernagel->ui.sb_l->setValue(l);
    if (has_l_ef) vm_ben_sondernagel->ui.sb_lef->setValue(l_ef);
  } else if (type == FT_STAPLE) {
    vm_ben_klammer->ui.sb_l->setValue(l);
    if (has_l_ef) vm_ben_klammer->ui.sb_lef->setValue(l_ef);
  } else if (Is_Wood_Screw(type)) {
    vm_ben_schraube->ui.sb_frei_schraube_l->setValue(l);
    if (has_l_ef) vm_ben_schraube->ui.sb_frei_schraube_lef->setValue(l_ef);
  }
}

void Dialog_vm::set_vm_d_l_para() {
  if (!vm_maske) return;
  double d = cob_vm_d->currentData().toDouble();
  double l = cob_vm_l->currentData().toDouble();
  const int type = vm_maske->vm_typ;
  if (type == FT_NAIL) {
    d = vm_ben_nagel->ui.sb_frei_nagel_d->value();
    l = vm_ben_nagel->ui.sb_frei_nagel_l->value();
  } else if (Is_Special_Nail(type)) {
    d = vm_ben_sondernagel->ui.sb_d->value();
    l = vm_ben_sondernagel->ui.sb_l->value();
  } else if (type == FT_STAPLE) {
    d = vm_ben_klammer->ui.sb_d->value();
    l = vm_ben_klammer->ui.sb_l->value();
  } else if (Is_Wood_Screw(type)) {
    d = vm_ben_schraube->ui.sb_frei_schraube_d->value();
    l = vm_ben_schraube->ui.sb_frei_schraube_l->value();
  } else if (type == FT_ASSY_USER) {
    d = vm_ben_assy->ui.sb_ben_d->value();
    l = vm_ben_assy->ui.sb_ben_l->value();
  } else if (type == FT_SPAX_USER) {
    d = vm_ben_spax->ui.sb_ben_d->value();
    l = vm_ben_spax->ui.sb_ben_l->value();
  }
  vm_maske->d = d;
  vm_maske->l = l;
}

void Dialog_vm::set_auto_unterleg() {
  const int type = current_type();
  const double d_list = cob_vm_d->currentData().toDouble();
  auto washer = [](double d, int series) { return Washer_Outer_Diameter(d, series); };
  if (Is_Wood_Screw(type)) {
    Ui::vm_benutzer_schraube& u = vm_ben_schraube->ui;
    if (u.cb_frei_schraube_du_auto->isChecked())
      u.sb_frei_schraube_du->setValue(washer(u.sb_frei_schraube_d->value(), kWasherSeriesBolt));
  } else if (Is_Catalogue_Self_Tapping_Screw(type) && type != FT_SPAX_T_TG) {
    Ui::vm_spax_assy& u = vm_spax_assy->ui;
    int series = kWasherSeriesSpax;
    if (type == FT_ASSY_VG_Z) series = kWasherSeriesBolt;
    if (type == FT_ASSY_VG_S) series = u.rb_u_gedreht->isChecked() ? kWasherSeriesTurned : kWasherSeriesPressed;
    if (u.cb_frei_du_auto->isChecked()) u.sb_frei_du->setValue(washer(d_list, series));
  } else if (type == FT_BOLT) {
    if (vm_unterleg->ui.cb_du_auto->isChecked()) vm_unterleg->ui.sb_du->setValue(washer(d_list, kWasherSeriesBolt));
    vm_unterleg->set_bolt_diameter(d_list);
  } else if (type == FT_ASSY_USER) {
    Ui::vm_benutzer_assy& u = vm_ben_assy->ui;
    const bool turned = u.rb_u_gedreht->isChecked();
    const bool countersunk = Is_Countersunk_Screw(FT_ASSY_USER, u.cob_ben_kopf->currentIndex()) != 0;
    u.rb_u_gedreht->setEnabled(countersunk);
    u.rb_u_gepresst->setEnabled(countersunk);
    u.cb_ben_du_auto->setEnabled(!countersunk);
    int series = kWasherSeriesBolt;
    if (countersunk) {
      u.cb_ben_du_auto->setChecked(true);
      series = turned ? kWasherSeriesTurned : kWasherSeriesPressed;
    }
    if (u.cb_ben_du_auto->isChecked()) u.sb_ben_du->setValue(washer(u.sb_ben_d->value(), series));
  } else if (type == FT_SPAX_USER) {
    Ui::vm_benutzer_spax& u = vm_ben_spax->ui;
    u.cb_ben_du_auto->setEnabled(!Is_Countersunk_Screw(FT_SPAX_USER, u.cob_ben_kopf->currentIndex()));
    if (u.cb_ben_du_auto->isChecked()) u.sb_ben_du->setValue(washer(u.sb_ben_d->value(), kWasherSeriesBolt));
  } else if (Is_Connector(type)) {
    Ui::vm_duebel& u = vm_duebel->ui;
    if (u.cb_du_auto->isChecked()) u.sb_du->setValue(washer(u.cob_bolzen->currentData().toDouble(), kWasherSeriesBolt));
  }
}

void Dialog_vm::set_fuk_guete() {
  const int grade = cob_vm_guete->currentData().toInt();
  sb_frei_fuk->setEnabled(grade == kFreeTensileStrength);
  if (grade != kFreeTensileStrength) {
    if (const STEEL_GRADE* g = Steel_Grade_Record(grade)) sb_frei_fuk->setValue(g->f_u);
  }
}

void Dialog_vm::set_spax_benutzer() {
  Ui::vm_benutzer_spax& u = vm_ben_spax->ui;
  const int thread = u.cob_ben_gewinde->currentIndex();
  const bool head_thread = thread != 0 && thread != 2;
  for (QWidget* w : std::initializer_list<QWidget*>{u.lbl_kopf, u.lbl_lefk, u.sb_ben_lef_k}) w->setEnabled(head_thread);
}

void Dialog_vm::set_assy_benutzer() {
  Ui::vm_benutzer_assy& u = vm_ben_assy->ui;
  const int thread = u.cob_ben_gewinde->currentIndex();
  const bool head_thread = thread != 0 && thread != 2;
  for (QWidget* w : std::initializer_list<QWidget*>{u.lbl_kopf, u.lbl_lefk, u.sb_ben_lef_k}) w->setEnabled(head_thread);
}

QGroupBox* Dialog_vm::user_defined_group(int type) const {
  if (type == FT_NAIL) return vm_ben_nagel->ui.gb_frei;
  if (Is_Special_Nail(type)) return vm_ben_sondernagel->ui.gb_frei;
  if (type == FT_STAPLE) return vm_ben_klammer->ui.gb_frei;
  if (Is_Wood_Screw(type)) return vm_ben_schraube->ui.gb_frei;
  return nullptr;
}

void Dialog_vm::refill_catalogue_values() {
  QGroupBox* group = user_defined_group(current_type());
  if (!group || group->isChecked()) return;
  const int length = cob_vm_l->currentIndex();
  fill_cb_vm_l(cob_vm_d->currentIndex());
  if (length >= 0 && length < cob_vm_l->count()) cob_vm_l->setCurrentIndex(length);
  set_frei_l();
}

void Dialog_vm::check_benutzerdefiniert() {
  const int type = current_type();
  QGroupBox* group = user_defined_group(type);
  if (!group) return;
  const bool user_defined = group->isChecked();
  cob_vm_d->setEnabled(!user_defined);
  cob_vm_l->setEnabled(!user_defined);
  // The predrilling rule of a wood screw follows the diameter now designed.
  if (Is_Wood_Screw(type)) check_vorgebohrt();
}

void Dialog_vm::set_vm_seitig() {
  if (!vm_maske) return;
  const int type = current_type();
  if (!Is_Small_Fastener(type)) {
    if (const int count = fastener_shear_planes(type, 0.0, 0.0, t_sh, t_mh, schnitte)) vm_maske->schnittig = count;
    gb_anordnung->hide();
    return;
  }
  set_vm_d_l_para();
  const double d = vm_maske->d, l = vm_maske->l;
  if (!(l >= kShearPlaneMinLength)) return;

  QRadioButton* radios[4];
  DRIVING_SIDE_RADIOS state;
  for (int code = 0; code < 4; ++code) {
    radios[code] = radio_of(*this, code);
    state.enabled[code] = radios[code]->isEnabled();
    if (radios[code]->isChecked()) state.checked = code;
  }
  driving_side_rule(schnitte, d, l, t_sh, t_mh, &state);
  bool blocked[4];
  for (int code = 0; code < 4; ++code) blocked[code] = radios[code]->blockSignals(true);
  for (int code = 0; code < 4; ++code) radios[code]->setEnabled(state.enabled[code]);
  if (state.checked >= 0) radios[state.checked]->setChecked(true);
  for (int code = 0; code < 4; ++code) radios[code]->blockSignals(blocked[code]);
  if (const int count = fastener_shear_planes(type, d, l, t_sh, t_mh, schnitte)) vm_maske->schnittig = count;
  gb_anordnung->show();
}

void Dialog_vm::check_vorgebohrt() {
  const int type = current_type();
  const double d = cob_vm_d->currentData().toDouble();
  if (Is_Spax_Screw(type)) {
    cb_fichte_tanne_kiefer->setText(QStringLiteral("Fichte, Tanne, Kiefer\n") +
                                    design_message_text2(1020, kCaptionWidth));
    cb_douglasie->setText(QStringLiteral("Douglasie\n") + design_message_text2(1021, kCaptionWidth));
  } else if (Is_Assy_Screw(type)) {
    cb_fichte_tanne_kiefer->setText(QStringLiteral("Fichte, Tanne, Kiefer\n") +
                                    design_message_text2(1006, kCaptionWidth));
    cb_douglasie->setText(QStringLiteral("Douglasie\n") + design_message_text2(1005, kCaptionWidth));
  }
  if (Is_Spax_Screw(type) || Is_Assy_Screw(type)) {
    const bool spruce = spruce_fir_pine_offered(cb_vorgebohrt->isChecked(), holzart_sh, holzart_mh);
    cb_fichte_tanne_kiefer->setEnabled(spruce);
    if (!spruce) cb_fichte_tanne_kiefer->setChecked(true);
    cb_douglasie->setEnabled(douglas_fir_offered(d, holzart_sh, holzart_mh));
  } else if (Is_Wood_Screw(type)) {
    const bool forced = wood_screw_predrilling_forced(wood_screw_diameter());
    cb_vorgebohrt->setEnabled(!forced);
    if (forced && !cb_vorgebohrt->isChecked()) set_predrilling(true, false);
  }
}

double Dialog_vm::wood_screw_diameter() const {
  if (vm_ben_schraube->ui.gb_frei->isChecked()) return vm_ben_schraube->ui.sb_frei_schraube_d->value();
  return cob_vm_d->currentData().toDouble();
}

void Dialog_vm::set_predrilling(bool vorgebohrt, bool vorgebohrt_12_8_1_8) {
  // The exclusive group keeps its checked box from being unchecked; both
  // boxes are set past it. Predrilled wins over the second kind.
  buttonGroup->setExclusive(false);
  cb_vorgebohrt->setChecked(vorgebohrt);
  cb_vorgebohrt_12_8_1_8->setChecked(vorgebohrt_12_8_1_8 && !vorgebohrt);
  buttonGroup->setExclusive(true);
}

void Dialog_vm::uncheck_vorgebohrt() {
  buttonGroup->setExclusive(false);
  if (!cb_vorgebohrt_12_8_1_8->isChecked() && vorgebohrt_vorher) cb_vorgebohrt->setChecked(false);
  buttonGroup->setExclusive(true);
  vorgebohrt_vorher = cb_vorgebohrt->isChecked();
}

void Dialog_vm::uncheck_vorgebohrt_12_8_1_8() {
  buttonGroup->setExclusive(false);
  if (!cb_vorgebohrt->isChecked() && vorgebohrt_12_8_1_8_vorher) cb_vorgebohrt_12_8_1_8->setChecked(false);
  buttonGroup->setExclusive(true);
  vorgebohrt_12_8_1_8_vorher = cb_vorgebohrt_12_8_1_8->isChecked();
}

void Dialog_vm::set_geharzt() {
  const bool resin = cb_geharzt->isChecked();
  cb_rax_erhoehung822->setEnabled(resin);
  if (!resin) cb_rax_erhoehung822->setChecked(false);
}

void Dialog_vm::ask_mindestdicke_t() {
  if (!cb_mindestdicke_t->isChecked()) return;
  auto* box = new QIMsg;
  box->add_text(
      "Wenn Sie diese Option wählen, kann die Mindestdicke verringert werden\n"
      "dafür verdoppeln sich die Randabstände\nMöchten Sie das wirklich?"_latin1);
  box->set_type(3);
  box->set_question(true);
  const bool yes = box->ask();
  delete box;
  if (!yes) cb_mindestdicke_t->setChecked(false);
}
