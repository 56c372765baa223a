// The fastener dialog's input rules: the length list follows the diameter,
// catalogue values flow into the sub-forms, washers follow their fastener,
// the grade sets f_u,k, predrilling and wood species follow the screw, and the
// side of driving and the number of shear planes follow the penetrations.
#include <QSignalBlocker>

#include "dialog_vm.h"
#include "dialog_vm_p.h"
#include "fastener_types.h"
#include "member_formulas.h"
#include "qimsg.h"
#include "shear_planes.h"
#include "vm_fastener_form.h"
#include "vm_input_rules.h"
#include "vm_records.h"
#include "vm_subforms.h"

using namespace dialog_vm_state;

namespace {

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
  const QSignalBlocker blocker(cob_vm_l);
  fill_fastener_lengths(fastener_form(), current_type(), index);
}

void Dialog_vm::set_frei_l() { take_fastener_length(fastener_form(), current_type()); }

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

void Dialog_vm::set_auto_unterleg() { set_automatic_washers(fastener_form(), current_type()); }

void Dialog_vm::set_fuk_guete() { set_tensile_strength_of_grade(fastener_form()); }

void Dialog_vm::set_spax_benutzer() { set_user_spax_thread_inputs(fastener_form()); }

void Dialog_vm::set_assy_benutzer() { set_user_assy_thread_inputs(fastener_form()); }

void Dialog_vm::refill_catalogue_values() {
  QGroupBox* group = user_defined_group(fastener_form(), current_type());
  if (!group || group->isChecked()) return;
  const int length = cob_vm_l->currentIndex();
  fill_cb_vm_l(cob_vm_d->currentIndex());
  if (length >= 0 && length < cob_vm_l->count()) cob_vm_l->setCurrentIndex(length);
  set_frei_l();
}

void Dialog_vm::check_benutzerdefiniert() { apply_user_defined_group(fastener_form(), current_type(), form_state()); }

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

void Dialog_vm::check_vorgebohrt() { apply_species_options(fastener_form(), current_type(), form_state()); }

void Dialog_vm::update_plate_hole_inputs() { apply_plate_hole_inputs(fastener_form(), current_type(), form_state()); }

void Dialog_vm::uncheck_vorgebohrt() { predrilling_clicked(fastener_form(), cb_vorgebohrt, &vorgebohrt_vorher); }

void Dialog_vm::uncheck_vorgebohrt_12_8_1_8() {
  predrilling_clicked(fastener_form(), cb_vorgebohrt_12_8_1_8, &vorgebohrt_12_8_1_8_vorher);
}

void Dialog_vm::set_geharzt() { set_resin_option(fastener_form()); }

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
