// The fastener dialog: switching the fastener type, the bolts a connector
// allows, the tree entries the members' materials allow, and the design
// values of the record from the widgets of its type.
#include <QSignalBlocker>
#include <QTreeWidgetItemIterator>

#include "dialog_vm.h"
#include "fastener_types.h"
#include "vm_fastener_form.h"

void Dialog_vm::switch_method() {
  bool has_item = false, converted = false;
  const int type = current_type(&has_item, &converted);
  if (!has_item) return;
  if (converted && type < FT_NAIL) {
    // A group entry: nothing changes, the type entry stays current.
    if (last_type_item_) {
      const QSignalBlocker blocker(tree_vm);
      tree_vm->setCurrentItem(last_type_item_);
    }
    return;
  }
  last_type_item_ = tree_vm->currentItem();

  const bool tree_blocked = tree_vm->blockSignals(true);
  const bool d_blocked = cob_vm_d->blockSignals(true);
  const bool l_blocked = cob_vm_l->blockSignals(true);
  const bool was_switching = switching_;
  switching_ = true;
  // An approved nail is designed by the exact method.
  switch_fastener_type(fastener_form(), type, form_state(), [this] {
    if (verfahren) *verfahren = 1;
  });
  cob_vm_d->blockSignals(d_blocked);
  cob_vm_l->blockSignals(l_blocked);
  tree_vm->blockSignals(tree_blocked);
  switching_ = was_switching;
  display_nachweise_vm();
}

void Dialog_vm::enable_duebel_bolzen() { enable_connector_bolts(fastener_form(), current_type()); }

void Dialog_vm::enable_all_tree_entries() { ::enable_all_tree_entries(tree_vm); }

void Dialog_vm::set_tree_blech_duebel() {
  // The members are those of this opening. The group's own fastener stays
  // current where they rule it out, greyed with its reason in its tooltip;
  // the design refuses it with the same reason in the pane. The dialog never
  // shows another fastener than the group's.
  apply_connector_tree_rule(tree_vm, holzart_sh, holzart_mh);
}

void Dialog_vm::init_method_vm_maske(VM_DATA_MASKE* m) { fastener_design_values(fastener_form(), m); }
