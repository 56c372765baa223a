// The fastener dialog's transfer between its widgets and the record of the
// group: data2maske (record to widgets, at opening) and maske2data (widgets
// to record, before every calculation and on OK).
#include <QButtonGroup>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "catalogue.h"
#include "dialog_vm.h"
#include "dialog_vm_p.h"
#include "dos_text.h"
#include "fastener_types.h"
#include "shear_planes.h"
#include "vm_input_rules.h"
#include "vm_records.h"
#include "vm_subforms.h"

using namespace dialog_vm_state;

namespace {

// The current index of a combo box when the stored index is one of its
// items; any other index leaves the box as it is.
void set_index_if_valid(QComboBox* box, int index) {
  if (index >= 0 && index < box->count()) box->setCurrentIndex(index);
}

void set_checked(QAbstractButton* box, int flag) { box->setChecked(flag != 0); }

// Copies a name into a user screw's field: code page 437, at most the
// field's size less its terminating zero.
void store_name(char (&field)[100], const QString& text) {
  char* dos = qstring_to_dos(text);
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

// One user screw block into its form (the ASSY form also has the washer kind).
template <typename Form>
void user_screw_to_form(const USER_SCREW& s, Form& u) {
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
  s->stainless = u.rb_mat_c_stahl->isChecked() ? 0 : 1;
  s->washer = u.gb_unterleg->isChecked();
  s->option_3 = u.cb_ben_du_auto->isChecked();
}

}  // namespace

void Dialog_vm::data2maske() {
  if (!vm_maske) return;
  VM_DATA_MASKE& m = *vm_maske;
  vm_maske_filling = 1;

  // Every entry can be chosen until step 13 limits them to the members of
  // this opening (a disabled entry cannot become current).
  enable_all_tree_entries();

  // 2. The tree entry of the type; a type without an entry (no fastener
  // chosen, or a code the tree does not offer) takes the bolt.
  QTreeWidgetItem* item = tree_item_of_type(m.vm_typ);
  if (!item) item = tree_item_of_type(30);
  if (item) tree_vm->setCurrentItem(item);

  // 3. Option boxes; the minimum-thickness box without its question.
  set_predrilling(m.vorgebohrt != 0, m.vorgebohrt_12_8_1_8 != 0);
  set_checked(cb_fasersaettigung, m.fasersaettigung);
  {
    const bool blocked = cb_mindestdicke_t->blockSignals(true);
    set_checked(cb_mindestdicke_t, m.mindestdicke_t);
    cb_mindestdicke_t->blockSignals(blocked);
  }
  set_checked(cb_geharzt, m.geharzt);
  set_checked(cb_rax_erhoehung822, m.rax_erhoehung);
  set_checked(cb_rax_erhoehung823, m.rax_erhoehung);
  set_checked(cb_fichte_tanne_kiefer, m.fichte_tanne_kiefer);
  set_checked(cb_douglasie, m.douglasie);
  set_checked(cb_Verfahren_10_6_4, m.verfahren_10_6_4);
  set_checked(cb_passbolzen, m.passbolzen);
  set_checked(cb_gewindestange, m.gewindestange);

  // 4. Side of driving.
  if (m.vm_seitig == DRIVING_BOTH_SIDES) rb_2seitig->setChecked(true);
  if (m.vm_seitig == DRIVING_ALTERNATELY) rb_wechselseitig->setChecked(true);
  if (m.vm_seitig == DRIVING_FROM_SIDE_MEMBER) rb_1seitig1->setChecked(true);
  if (m.vm_seitig == DRIVING_FROM_MIDDLE_MEMBER) rb_1seitig2->setChecked(true);

  // 5. Diameter and length; stored indexes outside the lists leave them.
  fill_cb_vm_l(m.vm_index);
  set_index_if_valid(cob_vm_d, m.vm_index);
  set_index_if_valid(cob_vm_l, m.l_index);

  // 6. The widgets of the type, keeping diameter and length.
  switch_method();

  // 7., 8. Grades and f_u,k.
  select_by_data(cob_vm_guete, m.stahl_guete, 1);
  select_by_data(cob_sd_guete, m.stahl_guete, 1);
  select_by_data(vm_duebel->ui.cob_guete_bolzen, m.stahl_guete, 1);
  sb_frei_fuk->setValue(m.f_uk);
  sb_frei_fuk->setEnabled(cob_vm_guete->currentData().toInt() == kFreeTensileStrength);
  // The grade of a wood screw or a bolt gives its f_u,k: shown as the design
  // takes it, not as an older record held it.
  if (Is_Wood_Screw(m.vm_typ) || m.vm_typ == FT_BOLT) set_fuk_guete();

  // 9., 10.
  set_index_if_valid(vm_duebel->ui.cob_bolzen, m.bolzen_index);
  vm_spax_assy->ui.sb_einschraubwinkel->setValue(m.einschraubwinkel);

  // 11. The user screws.
  user_screw_to_form(m.benutzer_1, vm_ben_assy->ui);
  if (m.benutzer_1.option_2 == 1) vm_ben_assy->ui.rb_u_gepresst->setChecked(true);
  if (m.benutzer_1.option_2 == 2) vm_ben_assy->ui.rb_u_gedreht->setChecked(true);
  user_screw_to_form(m.benutzer_2, vm_ben_spax->ui);
  // The head-side thread length follows the thread also when the list did
  // not change.
  set_assy_benutzer();
  set_spax_benutzer();

  // 12. User-defined fasteners, washers, special-nail classes.
  vm_ben_nagel->ui.gb_frei->setChecked(m.frei_nagel != 0);
  vm_ben_klammer->ui.gb_frei->setChecked(m.frei_klammer != 0);
  vm_ben_sondernagel->ui.gb_frei->setChecked(m.frei_sondernagel != 0);
  vm_ben_schraube->ui.gb_frei->setChecked(m.frei_schraube != 0);
  vm_ben_nagel->ui.sb_frei_nagel_d->setValue(m.frei_nagel_d);
  vm_ben_nagel->ui.sb_frei_nagel_l->setValue(m.frei_nagel_l);
  vm_ben_nagel->ui.sb_frei_nagel_dk->setValue(m.frei_nagel_dk);
  {
    Ui::vm_benutzer_sondernagel& u = vm_ben_sondernagel->ui;
    u.sb_d->setValue(m.frei_sondernagel_d);
    u.sb_l->setValue(m.frei_sondernagel_l);
    u.sb_lef->setValue(m.frei_sondernagel_lef);
    u.sb_dk->setValue(m.frei_sondernagel_dk);
  }
  {
    Ui::vm_benutzer_klammer& u = vm_ben_klammer->ui;
    u.sb_d->setValue(m.frei_klammer_d);
    u.sb_lef->setValue(m.frei_klammer_lef);
    u.sb_l->setValue(m.frei_klammer_l);
    u.sb_br->setValue(m.frei_klammer_br);
    u.sb_winkel_faser->setValue(m.winkel_abstaende);
  }
  {
    Ui::vm_benutzer_schraube& u = vm_ben_schraube->ui;
    u.sb_frei_schraube_d->setValue(m.frei_schraube_d);
    u.sb_frei_schraube_d1->setValue(m.frei_schraube_d1);
    u.sb_frei_schraube_l->setValue(m.frei_schraube_l);
    u.sb_frei_schraube_lef->setValue(m.frei_schraube_lef);
    u.sb_frei_schraube_dk->setValue(m.frei_schraube_dk);
    u.gb_unterlegscheibe->setChecked(m.frei_schraube_unterleg != 0);
    u.cb_frei_schraube_du_auto->setChecked(m.frei_schraube_du_auto != 0);
    u.sb_frei_schraube_du->setValue(m.frei_schraube_du);
  }
  {
    Ui::vm_spax_assy& u = vm_spax_assy->ui;
    u.gb_unterlegscheibe->setChecked(m.unterleg != 0);
    u.cb_frei_du_auto->setChecked(m.du_auto != 0);
    (m.stahlart ? u.rb_rostfrei : u.rb_Kohlenstoffstahl)->setChecked(true);
    u.sb_frei_du->setValue(m.du_frei);
    u.sb_einschraubwinkel->setValue(m.einschraubwinkel_frei);
  }
  vm_unterleg->ui.sb_du->setValue(m.du_unterleg);
  vm_duebel->ui.sb_du->setValue(m.du_duebel);
  // A washer never chosen (no diameter) takes the automatic size of the
  // fastener's rule, not the field's smallest value.
  vm_unterleg->ui.cb_du_auto->setChecked(m.du_unterleg_auto != 0 || !(m.du_unterleg > 0.0));
  vm_duebel->ui.cb_du_auto->setChecked(m.du_duebel_auto != 0 || !(m.du_duebel > 0.0));
  {
    Ui::vm_benutzer_sondernagel& u = vm_ben_sondernagel->ui;
    QRadioButton* rows[] = {u.rb_TFKL1, u.rb_TFKL2, u.rb_TFKL3};
    QRadioButton* columns[] = {u.rb_TFKLA, u.rb_TFKLB, u.rb_TFKLC, u.rb_TFKLD, u.rb_TFKLE, u.rb_TFKLF};
    if (m.tfkl_ausziehen >= 0 && m.tfkl_ausziehen < 3) rows[m.tfkl_ausziehen]->setChecked(true);
    if (m.tfkl_kopf >= 0 && m.tfkl_kopf < 6) columns[m.tfkl_kopf]->setChecked(true);
  }

  // What the lists show is what is designed: a catalogued nail, staple or
  // wood screw takes its row's values again (a record of a group that was
  // never edited holds none).
  refill_catalogue_values();

  // A stored bolt that the connector row does not allow moves to the
  // smallest allowed one, as when the engineer changes the row.
  enable_duebel_bolzen();
  // The automatic washers of the type (also where the box was checked
  // already and did not toggle).
  set_auto_unterleg();

  // 13.
  set_tree_blech_duebel();
  vm_maske_filling = 0;
}

void Dialog_vm::store_driving_side() {
  if (!vm_maske) return;
  // Without a checked radio the field stays.
  int& side = vm_maske->vm_seitig;
  if (rb_2seitig->isChecked())
    side = DRIVING_BOTH_SIDES;
  else if (rb_wechselseitig->isChecked())
    side = DRIVING_ALTERNATELY;
  if (rb_1seitig1->isChecked()) side = DRIVING_FROM_SIDE_MEMBER;
  if (rb_1seitig2->isChecked()) side = DRIVING_FROM_MIDDLE_MEMBER;
}

void Dialog_vm::maske2data() {
  if (vm_maske_filling || !vm_maske) return;
  VM_DATA_MASKE& m = *vm_maske;

  // 2. The type of the tree entry (the record's type stays without one).
  bool has_item = false;
  const int tree_type = current_type(&has_item);
  if (has_item) m.vm_typ = tree_type;

  // 3. Catalogue choice.
  m.vm_index = cob_vm_d->currentIndex();
  m.l_index = cob_vm_l->currentIndex();
  m.d = cob_vm_d->currentData().toDouble();
  m.l = cob_vm_l->currentData().toDouble();

  // 4. to 7. User-defined fasteners.
  {
    const Ui::vm_benutzer_nagel& u = vm_ben_nagel->ui;
    m.frei_nagel = u.gb_frei->isChecked();
    m.frei_nagel_d = u.sb_frei_nagel_d->value();
    m.frei_nagel_l = u.sb_frei_nagel_l->value();
    m.frei_nagel_dk = u.sb_frei_nagel_dk->value();
  }
  {
    const Ui::vm_benutzer_sondernagel& u = vm_ben_sondernagel->ui;
    m.frei_sondernagel = u.gb_frei->isChecked();
    m.frei_sondernagel_d = u.sb_d->value();
    m.frei_sondernagel_l = u.sb_l->value();
    m.frei_sondernagel_lef = u.sb_lef->value();
    m.frei_sondernagel_dk = u.sb_dk->value();
  }
  {
    const Ui::vm_benutzer_klammer& u = vm_ben_klammer->ui;
    m.frei_klammer = u.gb_frei->isChecked();
    m.frei_klammer_d = u.sb_d->value();
    m.frei_klammer_lef = u.sb_lef->value();
    m.frei_klammer_l = u.sb_l->value();
    m.frei_klammer_br = u.sb_br->value();
    m.winkel_abstaende = u.sb_winkel_faser->value();
  }
  {
    const Ui::vm_benutzer_schraube& u = vm_ben_schraube->ui;
    m.frei_schraube = u.gb_frei->isChecked();
    m.frei_schraube_d = u.sb_frei_schraube_d->value();
    m.frei_schraube_d1 = u.sb_frei_schraube_d1->value();
    m.frei_schraube_l = u.sb_frei_schraube_l->value();
    m.frei_schraube_lef = u.sb_frei_schraube_lef->value();
    m.frei_schraube_dk = u.sb_frei_schraube_dk->value();
    m.frei_schraube_unterleg = u.gb_unterlegscheibe->isChecked();
    m.frei_schraube_du = u.sb_frei_schraube_du->value();
    m.frei_schraube_du_auto = u.cb_frei_schraube_du_auto->isChecked();
  }
  // 8. The SPAX and ASSY screws.
  {
    const Ui::vm_spax_assy& u = vm_spax_assy->ui;
    m.unterleg = u.gb_unterlegscheibe->isChecked();
    m.du_frei = u.sb_frei_du->value();
    m.du_auto = u.cb_frei_du_auto->isChecked();
    m.einschraubwinkel_frei = u.sb_einschraubwinkel->value();
    m.stahlart = u.rb_rostfrei->isChecked();
  }
  // 9. Washers of bolts and connector bolts.
  m.du_unterleg = vm_unterleg->ui.sb_du->value();
  m.du_duebel = vm_duebel->ui.sb_du->value();
  m.du_unterleg_auto = vm_unterleg->ui.cb_du_auto->isChecked();
  m.du_duebel_auto = vm_duebel->ui.cb_du_auto->isChecked();

  // 10. Side of driving.
  store_driving_side();

  // 11. Design values of the type.
  init_method_vm_maske(&m);

  // 12., 13. The user screws.
  user_screw_from_form(vm_ben_assy->ui, &m.benutzer_1);
  m.benutzer_1.option_2 = vm_ben_assy->ui.rb_u_gedreht->isChecked() ? 2 : 1;
  user_screw_from_form(vm_ben_spax->ui, &m.benutzer_2);

  // 14. Special-nail classes and the stored type.
  {
    const Ui::vm_benutzer_sondernagel& u = vm_ben_sondernagel->ui;
    const int row = checked_index({u.rb_TFKL1, u.rb_TFKL2, u.rb_TFKL3});
    const int column = checked_index({u.rb_TFKLA, u.rb_TFKLB, u.rb_TFKLC, u.rb_TFKLD, u.rb_TFKLE, u.rb_TFKLF});
    if (row >= 0) m.tfkl_ausziehen = row;
    if (column >= 0) m.tfkl_kopf = column;
    if (has_item) m.vm_typ = stored_fastener_type(tree_type, m.tfkl_ausziehen, m.tfkl_kopf);
  }

  // 15. Options; the F_v,Rk increase from the box shown for the type.
  m.vorgebohrt = cb_vorgebohrt->isChecked();
  m.vorgebohrt_12_8_1_8 = cb_vorgebohrt_12_8_1_8->isChecked();
  m.fasersaettigung = cb_fasersaettigung->isChecked();
  m.mindestdicke_t = cb_mindestdicke_t->isChecked();
  m.geharzt = cb_geharzt->isChecked();
  if (cb_rax_erhoehung822->isVisible()) m.rax_erhoehung = cb_rax_erhoehung822->isChecked();
  if (cb_rax_erhoehung823->isVisible()) m.rax_erhoehung = cb_rax_erhoehung823->isChecked();
  m.fichte_tanne_kiefer = cb_fichte_tanne_kiefer->isChecked();
  m.douglasie = cb_douglasie->isChecked();
  m.verfahren_10_6_4 = cb_Verfahren_10_6_4->isChecked();
  m.passbolzen = cb_passbolzen->isChecked();
  m.gewindestange = cb_gewindestange->isChecked();

  // 16. to 18.
  m.bolzen_index = vm_duebel->ui.cob_bolzen->currentIndex();
  if (m.vm_typ == FT_DOWEL) {
    m.stahl_guete = cob_sd_guete->currentData().toInt();
  } else if (Is_Connector(m.vm_typ)) {
    m.stahl_guete = vm_duebel->ui.cob_guete_bolzen->currentData().toInt();
    m.d = Connector_Value(m.vm_typ, m.vm_index, "dc");
  } else {
    m.stahl_guete = cob_vm_guete->currentData().toInt();
  }
  m.f_uk = sb_frei_fuk->value();

  // The group's number of shear planes, so that a group taken with OK
  // carries it; where the rule cannot decide the count stays.
  if (const int count = fastener_shear_planes(m.vm_typ, m.d, m.l, t_sh, t_mh, schnitte)) m.schnittig = count;
}
