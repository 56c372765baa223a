// The fastener page: the fastener tree, the entries the members' materials
// allow, the switch of the whole page to the chosen type and the diameter
// and length lists.
#include <QSignalBlocker>
#include <QStandardItemModel>

#include "bramid_2_data.h"
#include "fastener_types.h"
#include "mainwindow_bramid_2.h"
#include "mainwindow_bramid_2_p.h"
#include "vm_fastener_form.h"
#include "vm_input_rules.h"

int MainWindowBramid_2::fastener_type_code(int type, int tfkl_zahl, int tfkl_buchstabe) {
  if (type != kSpecialNailEntry) return type;
  return special_nail_type(tfkl_zahl, tfkl_buchstabe);
}

void MainWindowBramid_2::set_tree_blech_duebel() {
  TRACE_SLOT();
  if (apply_connector_tree_rule(tree_vm, material_type_sh(), material_type_mh())) return;
  // At start the position's own fastener stays, greyed with its reason: what
  // the file holds is what the page shows, and the design refuses it with
  // that reason. A member changed afterwards moves the choice to the bolt,
  // an entry the members allow.
  if (!inputs_connected_) return;
  if (QTreeWidgetItem* bolt = tree_item_of_type(kBolt)) tree_vm->setCurrentItem(bolt);
}

void MainWindowBramid_2::switch_method() {
  TRACE_SLOT();
  bool has_item = false;
  const int type = current_tree_type(&has_item);
  if (!has_item) return;
  if (type < FT_NAIL) {
    // A group item: the page stays, and so does the fastener of the record.
    if (last_type_item_) {
      const QSignalBlocker blocker(tree_vm);
      tree_vm->setCurrentItem(last_type_item_);
    }
    return;
  }
  last_type_item_ = tree_vm->currentItem();
  actionDaten_sichern->setEnabled(true);

  const bool tree_blocked = tree_vm->blockSignals(true);
  const bool d_blocked = cob_vm_d->blockSignals(true);
  const bool l_blocked = cob_vm_l->blockSignals(true);
  // An approved nail is designed by the exact method; its side plate's
  // thickness follows.
  switch_fastener_type(fastener_form(), type, form_state(), [this] {
    rb_verf_genau->setChecked(true);
    set_t_sh();
  });
  // The capacity table's second value: a bolt's washer, else the length.
  const QString second = type == kBolt ? QStringLiteral("dU [mm]") : QStringLiteral("l [mm]");
  for (QStandardItemModel* model : {model_tabs, model_tabz})
    model->setHorizontalHeaderItem(1, new QStandardItem(second));
  set_min_b_SH();
  set_min_b_MH();
  set_tab_aequidistand();
  cob_vm_d->blockSignals(d_blocked);
  cob_vm_l->blockSignals(l_blocked);
  tree_vm->blockSignals(tree_blocked);
}

void MainWindowBramid_2::fill_cb_vm_l(int index) {
  TRACE_SLOT_ARG(index);
  bool has_item = false;
  const int type = current_tree_type(&has_item);
  if (!has_item) return;
  fill_fastener_lengths(fastener_form(), type, index);
}

VM_FASTENER_FORM MainWindowBramid_2::fastener_form() const {
  return fastener_form_of(const_cast<MainWindowBramid_2*>(this), kOptionTextWidth);
}

VM_FORM_STATE MainWindowBramid_2::form_state() const {
  VM_FORM_STATE s;
  s.holzart_sh = material_type_sh();
  s.holzart_mh = material_type_mh();
  s.mask = &bramid_2_data.input.vm_maske;
  return s;
}
