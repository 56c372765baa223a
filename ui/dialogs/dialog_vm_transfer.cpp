// The fastener dialog's transfer between its widgets and the record of the
// group: data2maske (record to widgets, at opening) and maske2data (widgets
// to record, before every calculation and on OK).
#include "dialog_vm.h"
#include "dialog_vm_p.h"
#include "fastener_types.h"
#include "shear_planes.h"
#include "vm_fastener_form.h"
#include "vm_input_rules.h"
#include "vm_subforms.h"

using namespace dialog_vm_state;

void Dialog_vm::data2maske() {
  if (!vm_maske) return;
  VM_DATA_MASKE& m = *vm_maske;
  vm_maske_filling = 1;

  // Every entry can be chosen until step 13 limits them to the members of
  // this opening (a disabled entry cannot become current).
  enable_all_tree_entries();

  // 2. The tree entry of the type; a type without an entry (no fastener
  // chosen, or a code the tree does not offer) takes the bolt.
  QTreeWidgetItem* item = fastener_tree_item(tree_vm, m.vm_typ);
  if (!item) item = fastener_tree_item(tree_vm, FT_BOLT);
  if (item) tree_vm->setCurrentItem(item);

  // 3. Option boxes; the minimum-thickness box without its question.
  fastener_options_to_form(m, fastener_form());

  // 4. Side of driving.
  if (m.vm_seitig == DRIVING_BOTH_SIDES) rb_2seitig->setChecked(true);
  if (m.vm_seitig == DRIVING_ALTERNATELY) rb_wechselseitig->setChecked(true);
  if (m.vm_seitig == DRIVING_FROM_SIDE_MEMBER) rb_1seitig1->setChecked(true);
  if (m.vm_seitig == DRIVING_FROM_MIDDLE_MEMBER) rb_1seitig2->setChecked(true);

  // 5. Diameter and length; stored indexes outside the lists leave them.
  fill_cb_vm_l(m.vm_index);
  if (m.vm_index >= 0 && m.vm_index < cob_vm_d->count()) cob_vm_d->setCurrentIndex(m.vm_index);
  if (m.l_index >= 0 && m.l_index < cob_vm_l->count()) cob_vm_l->setCurrentIndex(m.l_index);

  // 6. The widgets of the type, keeping diameter and length.
  switch_method();

  // 7. to 9. Grades, f_u,k and the connector's bolt.
  fastener_grades_to_form(m, fastener_form());

  // 10.
  vm_spax_assy->ui.sb_einschraubwinkel->setValue(m.einschraubwinkel);

  // 11., 12. The user screws, user-defined fasteners, washers and the
  // special-nail classes; the staple's angle to the grain is the group's,
  // kept whole as read.
  fastener_values_to_forms(m, fastener_form());
  vm_ben_klammer->ui.sb_winkel_faser->set_kept_value(m.winkel_abstaende);
  // The head-side thread length follows the thread also when the list did
  // not change.
  set_assy_benutzer();
  set_spax_benutzer();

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

  // 4. to 9. User-defined fasteners, the SPAX and ASSY screws, washers, the
  // user screws and the special-nail classes; the staple's angle to the
  // grain is the group's.
  fastener_values_from_forms(fastener_form(), &m);
  m.winkel_abstaende = vm_ben_klammer->ui.sb_winkel_faser->kept_value();

  // 10. Side of driving.
  store_driving_side();

  // 11. Design values of the type.
  init_method_vm_maske(&m);

  // 14. The stored type.
  if (has_item) m.vm_typ = stored_fastener_type(tree_type, m.tfkl_ausziehen, m.tfkl_kopf);

  // 15. to 18. Options (the F_v,Rk increase from the box shown for the
  // type; hidden on OK, when the record holds the last calculation's), the
  // connector's bolt, f_u,k.
  fastener_options_from_form(fastener_form(), &m, [](const QWidget* box) { return box->isVisible(); });
  m.bolzen_index = vm_duebel->ui.cob_bolzen->currentIndex();
  m.f_uk = sb_frei_fuk->value();

  // The group's number of shear planes, so that a group taken with OK
  // carries it; where the rule cannot decide the count stays.
  if (const int count = fastener_shear_planes(m.vm_typ, m.d, m.l, t_sh, t_mh, schnitte)) m.schnittig = count;
}
