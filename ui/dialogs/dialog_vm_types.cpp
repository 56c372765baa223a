// The fastener dialog: switching the fastener type, the bolts a connector
// allows, the tree entries the members' materials allow, and the design
// values of the record from the widgets of its type.
#include <QBitmap>
#include <QDir>
#include <QPixmap>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTreeWidgetItemIterator>

#include "dialog_vm.h"
#include "dialog_vm_p.h"
#include "dos_text.h"
#include "fastener_types.h"
#include "platform.h"
#include "startup_values.h"
#include "vm_axial.h"
#include "vm_fastener_lists.h"
#include "vm_records.h"
#include "vm_subforms.h"

namespace {

// The picture file of a type as the dialog names it; the shipped files are
// found whatever the letter case of their names.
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
  if (Is_Special_Nail(type)) return "sondernagel.bmp";
  if (Is_Wood_Screw(type)) return "schraube.bmp";
  return nullptr;
}

}  // namespace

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

  const int d_index = cob_vm_d->count() > 0 ? cob_vm_d->currentIndex() : 0;
  const int l_index = cob_vm_l->count() > 0 ? cob_vm_l->currentIndex() : 0;
  const bool tree_blocked = tree_vm->blockSignals(true);
  const bool d_blocked = cob_vm_d->blockSignals(true);
  const bool l_blocked = cob_vm_l->blockSignals(true);
  const bool was_switching = switching_;
  switching_ = true;

  // Reset.
  lbl_vm_pic->hide();
  for (QWidget* w : std::initializer_list<QWidget*>{
           vm_ben_nagel, vm_ben_assy, vm_ben_spax, vm_ben_sondernagel, vm_ben_klammer, vm_ben_schraube, vm_spax_assy,
           vm_duebel, vm_unterleg, vm_spax_assy->ui.rb_u_gedreht, vm_spax_assy->ui.rb_u_gepresst})
    w->hide();
  cob_vm_d->clear();
  cob_vm_l->clear();
  for (QWidget* w : std::initializer_list<QWidget*>{cob_vm_d, cob_vm_l, lbl_vm_d, lbl_vm_l}) w->show();
  cob_vm_d->setEnabled(false);
  cob_vm_l->setEnabled(false);
  for (QWidget* w :
       std::initializer_list<QWidget*>{lbl_vm_guete, lbl_sd_guete, cob_vm_guete, cob_sd_guete, lbl_fuk, sb_frei_fuk,
                                       cb_vorgebohrt, cb_vorgebohrt_12_8_1_8, cb_Verfahren_10_6_4, cb_fasersaettigung,
                                       cb_mindestdicke_t, cb_geharzt, cb_rax_erhoehung822, cb_rax_erhoehung823})
    w->hide();
  const int fitted_bolt = vm_maske ? vm_maske->passbolzen : 0;
  cb_rax_erhoehung822->setEnabled(Axial_Check_Applies(type, cb_geharzt->isChecked() ? 1 : 0,
                                                      cb_vorgebohrt->isChecked() ? 1 : 0, fitted_bolt, holzart_sh,
                                                      holzart_mh) != 0);
  cb_fichte_tanne_kiefer->hide();
  cb_douglasie->hide();
  cb_fichte_tanne_kiefer->setEnabled(true);
  cb_douglasie->setEnabled(true);
  cb_passbolzen->hide();
  cb_gewindestange->hide();

  // The picture of the type; a file that cannot be read leaves it empty.
  auto show_picture = [this](int t) {
    const char* file = picture_of(t);
    if (!file) return;
    const QString path = QDir::cleanPath(program_data_dir + QLatin1Char('/') + QLatin1String(file));
    const QPixmap picture(QString::fromStdString(platform::resolve_case(path.toStdString())));
    lbl_vm_pic->setPixmap(picture);
    lbl_vm_pic->setMask(picture.mask());
    lbl_vm_pic->show();
  };
  auto enable_lists = [this]() {
    cob_vm_d->setEnabled(true);
    cob_vm_l->setEnabled(true);
  };
  auto restore_diameter = [this, d_index]() {
    if (d_index >= 0 && d_index < cob_vm_d->count()) cob_vm_d->setCurrentIndex(d_index);
  };
  auto restore = [&](int length_index) {
    restore_diameter();
    fill_cb_vm_l(cob_vm_d->currentIndex());
    if (l_index < cob_vm_l->count() && length_index >= 0 && length_index < cob_vm_l->count())
      cob_vm_l->setCurrentIndex(length_index);
  };
  auto show_all = [](std::initializer_list<QWidget*> widgets) {
    for (QWidget* w : widgets) w->show();
  };
  const int stored_grade = vm_maske ? vm_maske->stahl_guete : 0;

  if (type == FT_NAIL) {
    show_picture(type);
    enable_lists();
    append_diameter_items(cob_vm_d, type);
    vm_ben_nagel->show();
    cb_vorgebohrt->setEnabled(true);
    show_all({cb_vorgebohrt, cb_fasersaettigung, cb_mindestdicke_t, cb_rax_erhoehung822, cb_Verfahren_10_6_4});
    restore(vm_maske ? vm_maske->l_index : l_index);
    check_benutzerdefiniert();
  } else if (Is_Special_Nail(type)) {
    show_picture(type);
    enable_lists();
    append_diameter_items(cob_vm_d, type);
    vm_ben_sondernagel->show();
    const bool approved = Is_Plate_Nail(type);
    if (approved) {
      vm_ben_sondernagel->ui.gb_frei->setChecked(false);
      if (verfahren) *verfahren = 1;
    }
    for (QWidget* w : std::initializer_list<QWidget*>{vm_ben_sondernagel->ui.gb_TFKL, vm_ben_sondernagel->ui.gb_frei,
                                                      lbl_fuk, sb_frei_fuk})
      w->setVisible(!approved);
    sb_frei_fuk->setEnabled(true);
    cb_vorgebohrt->setEnabled(true);
    show_all({cb_vorgebohrt, cb_vorgebohrt_12_8_1_8, cb_rax_erhoehung822, cb_mindestdicke_t, cb_Verfahren_10_6_4});
    restore(l_index);
    check_benutzerdefiniert();
  } else if (type == FT_STAPLE) {
    enable_lists();
    append_diameter_items(cob_vm_d, type);
    vm_ben_klammer->show();
    vm_ben_klammer->ui.sb_lef->setEnabled(true);
    show_all({lbl_fuk, sb_frei_fuk});
    sb_frei_fuk->setEnabled(true);
    show_all({cb_fasersaettigung, cb_geharzt, cb_rax_erhoehung822, cb_Verfahren_10_6_4});
    restore(l_index);
    set_geharzt();
    check_benutzerdefiniert();
  } else if (Is_Wood_Screw(type)) {
    show_picture(type);
    enable_lists();
    append_diameter_items(cob_vm_d, type);
    show_all({lbl_vm_guete, cob_vm_guete, lbl_fuk, sb_frei_fuk, vm_ben_schraube});
    keep_fastener_grade(cob_vm_guete, stored_grade, 0);
    set_fuk_guete();
    cb_vorgebohrt->setEnabled(true);
    show_all({cb_vorgebohrt, cb_rax_erhoehung823, cb_mindestdicke_t, cb_Verfahren_10_6_4});
    restore(l_index);
    check_benutzerdefiniert();
    check_vorgebohrt();
  } else if (Is_Catalogue_Self_Tapping_Screw(type)) {
    show_picture(type);
    enable_lists();
    append_diameter_items(cob_vm_d, type);
    vm_spax_assy->show();
    vm_spax_assy->ui.gb_unterlegscheibe->setVisible(type != FT_SPAX_T_TG);
    if (type == FT_ASSY_VG_S) {
      show_all({vm_spax_assy->ui.rb_u_gedreht, vm_spax_assy->ui.rb_u_gepresst});
      const int kind = vm_maske ? vm_maske->u_art : 0;
      if (kind == 2) vm_spax_assy->ui.rb_u_gedreht->setChecked(true);
      if (kind == 1) vm_spax_assy->ui.rb_u_gepresst->setChecked(true);
    }
    cb_vorgebohrt->setEnabled(true);
    show_all({cb_vorgebohrt, cb_rax_erhoehung823, cb_mindestdicke_t, cb_Verfahren_10_6_4, cb_fichte_tanne_kiefer,
              cb_douglasie});
    restore(l_index);
    check_vorgebohrt();
  } else if (Is_User_Screw(type)) {
    for (QWidget* w : std::initializer_list<QWidget*>{cob_vm_d, cob_vm_l, lbl_vm_d, lbl_vm_l}) w->hide();
    (type == FT_ASSY_USER ? static_cast<QWidget*>(vm_ben_assy) : vm_ben_spax)->show();
    cb_vorgebohrt->setEnabled(true);
    show_all({cb_vorgebohrt, cb_rax_erhoehung823, cb_mindestdicke_t, cb_Verfahren_10_6_4, cb_fichte_tanne_kiefer,
              cb_douglasie});
    check_vorgebohrt();
  } else if (type == FT_DOWEL) {
    show_picture(type);
    cob_vm_l->hide();
    lbl_vm_l->hide();
    cob_vm_d->setEnabled(true);
    append_diameter_items(cob_vm_d, type);
    show_all({lbl_sd_guete, cob_sd_guete});
    restore_diameter();
    keep_fastener_grade(cob_sd_guete, stored_grade, 0);
  } else if (type == FT_BOLT) {
    show_picture(type);
    cob_vm_l->hide();
    lbl_vm_l->hide();
    cob_vm_d->setEnabled(true);
    append_diameter_items(cob_vm_d, type);
    show_all({lbl_vm_guete, cob_vm_guete, lbl_fuk, sb_frei_fuk, vm_unterleg});
    show_all({cb_gewindestange, cb_passbolzen, cb_rax_erhoehung822});
    restore_diameter();
    keep_fastener_grade(cob_vm_guete, stored_grade, 0);
    set_fuk_guete();
    // The washer of the diameter when it is automatic.
    set_auto_unterleg();
  } else if (Is_Connector(type)) {
    show_picture(type);
    cob_vm_l->hide();
    lbl_vm_l->hide();
    cob_vm_d->setEnabled(true);
    append_diameter_items(cob_vm_d, type);
    vm_duebel->show();
    cb_gewindestange->show();
    if (type != FT_RING_A1) show_all({cb_passbolzen, cb_rax_erhoehung822});
    restore_diameter();
    keep_fastener_grade(vm_duebel->ui.cob_guete_bolzen, stored_grade, 1);
    enable_duebel_bolzen();
    set_auto_unterleg();
  }

  cob_vm_d->blockSignals(d_blocked);
  cob_vm_l->blockSignals(l_blocked);
  tree_vm->blockSignals(tree_blocked);
  switching_ = was_switching;
  display_nachweise_vm();
}

void Dialog_vm::enable_duebel_bolzen() {
  const int type = current_type();
  if (!Is_Connector(type)) return;
  const int row = cob_vm_d->currentIndex();
  QComboBox* bolts = vm_duebel->ui.cob_bolzen;
  auto* model = qobject_cast<QStandardItemModel*>(bolts->model());
  if (!model) return;
  // A row outside the catalogue allows no bolt (Connector_Value gives 0).
  const double db_min = Connector_Value(type, row, "db_min");
  const double db_max = Connector_Value(type, row, "db_max");
  const int current = bolts->currentIndex();
  int first_enabled = -1;
  for (int i = 0; i < bolts->count(); ++i) {
    const double d = bolts->itemData(i).toDouble();
    const bool allowed = row >= 0 && db_min <= d && d <= db_max;
    if (QStandardItem* item = model->item(i)) item->setEnabled(allowed);
    if (allowed && first_enabled < 0) first_enabled = i;
  }
  const QStandardItem* item = current >= 0 ? model->item(current) : nullptr;
  if (!item || !item->isEnabled()) bolts->setCurrentIndex(first_enabled);
}

void Dialog_vm::enable_all_tree_entries() {
  QTreeWidgetItemIterator it(tree_vm);
  for (; *it; ++it) (*it)->setFlags((*it)->flags() | Qt::ItemIsEnabled);
}

void Dialog_vm::set_tree_blech_duebel() {
  const bool sh_metal = Is_Metal_Plate(holzart_sh), mh_metal = Is_Metal_Plate(holzart_mh);
  const bool sh_timber = Is_Timber_Or_Glulam(holzart_sh), mh_timber = Is_Timber_Or_Glulam(holzart_mh);
  auto set_enabled = [this](const QString& caption, bool enabled) {
    QTreeWidgetItem* item = tree_item_by_caption(caption);
    if (!item) return;
    item->setFlags(enabled ? item->flags() | Qt::ItemIsEnabled : item->flags() & ~Qt::ItemIsEnabled);
  };
  auto name = [](int code) { return qstring_from_dos(Fastener_Type_Name(code, 0)); };
  set_enabled(QStringLiteral("Ring-/Scheibendübel"), (sh_metal || sh_timber) && (mh_timber || mh_metal));
  for (int code : {31, 32, 33}) set_enabled(name(code), sh_metal || mh_metal);
  for (int code : {25, 26, 27, 28}) set_enabled(name(code), !sh_metal && !mh_metal);
  for (int code : {45, 46}) set_enabled(name(code), sh_metal && !mh_metal);
  QTreeWidgetItem* current = tree_vm->currentItem();
  // An entry under a disabled group is disabled as well.
  const bool usable = current && !current->isDisabled();
  if (!usable) {
    if (QTreeWidgetItem* bolt = tree_item_by_caption(name(30))) tree_vm->setCurrentItem(bolt);
  }
}

void Dialog_vm::init_method_vm_maske(VM_DATA_MASKE* m) {
  if (!m) return;
  const int type = m->vm_typ;
  const double d_list = cob_vm_d->currentData().toDouble();
  const double l_list = cob_vm_l->currentData().toDouble();
  if (type == FT_NAIL) {
    const Ui::vm_benutzer_nagel& u = vm_ben_nagel->ui;
    m->frei = u.gb_frei->isChecked();
    m->d = u.sb_frei_nagel_d->value();
    m->l = u.sb_frei_nagel_l->value();
    m->dk = u.sb_frei_nagel_dk->value();
  } else if (Is_Special_Nail(type)) {
    const Ui::vm_benutzer_sondernagel& u = vm_ben_sondernagel->ui;
    m->frei = u.gb_frei->isChecked();
    m->d = u.sb_d->value();
    m->lef = u.sb_lef->value();
    m->l = u.sb_l->value();
    m->dk = u.sb_dk->value();
  } else if (type == FT_STAPLE) {
    const Ui::vm_benutzer_klammer& u = vm_ben_klammer->ui;
    m->frei = u.gb_frei->isChecked();
    m->d = u.sb_d->value();
    m->lef = u.sb_lef->value();
    m->l = u.sb_l->value();
    m->dk = u.sb_br->value();
  } else if (Is_Wood_Screw(type)) {
    const Ui::vm_benutzer_schraube& u = vm_ben_schraube->ui;
    m->frei = u.gb_frei->isChecked();
    m->d = u.sb_frei_schraube_d->value();
    m->d1 = u.sb_frei_schraube_d1->value();
    m->l = u.sb_frei_schraube_l->value();
    m->lef = u.sb_frei_schraube_lef->value();
    m->dk = u.sb_frei_schraube_dk->value();
    m->unterleg_calc = u.gb_unterlegscheibe->isChecked();
    m->du = u.sb_frei_schraube_du->value();
    m->du_auto_calc = u.cb_frei_schraube_du_auto->isChecked();
  } else if (Is_Catalogue_Self_Tapping_Screw(type)) {
    const Ui::vm_spax_assy& u = vm_spax_assy->ui;
    m->d = d_list;
    m->l = l_list;
    // The row's values only for a row and a length of the catalogue.
    if (const FASTENER_ROW* row = fastener_catalogue_row(type, cob_vm_d->currentIndex())) {
      m->d1 = row->d1;
      m->dk = row->dk;
      double l_ef = 0.0;
      if (row_effective_length(row, cob_vm_l->currentIndex(), &l_ef)) m->lef = l_ef;
    }
    m->rostfrei_calc = u.rb_rostfrei->isChecked();
    m->einschraubwinkel = u.sb_einschraubwinkel->value();
    if (type != FT_SPAX_T_TG) {
      m->unterleg_calc = u.gb_unterlegscheibe->isChecked();
      m->du = u.sb_frei_du->value();
      m->du_auto_calc = u.cb_frei_du_auto->isChecked();
    }
    if (type == FT_ASSY_VG_S) m->u_art = u.rb_u_gedreht->isChecked() ? 2 : 1;
  } else if (type == FT_BOLT) {
    m->unterleg_calc = 1;
    m->du = vm_unterleg->ui.sb_du->value();
    m->du_auto_calc = vm_unterleg->ui.cb_du_auto->isChecked();
  } else if (Is_User_Screw(type)) {
    const Ui::vm_benutzer_assy* a = type == FT_ASSY_USER ? &vm_ben_assy->ui : nullptr;
    const Ui::vm_benutzer_spax* s = type == FT_SPAX_USER ? &vm_ben_spax->ui : nullptr;
    m->d = a ? a->sb_ben_d->value() : s->sb_ben_d->value();
    m->dk = a ? a->sb_ben_dk->value() : s->sb_ben_dk->value();
    m->l = a ? a->sb_ben_l->value() : s->sb_ben_l->value();
    m->lef = a ? a->sb_ben_lef_s->value() : s->sb_ben_lef_s->value();
  } else if (Is_Connector(type)) {
    m->stahl_guete = vm_duebel->ui.cob_guete_bolzen->currentData().toInt();
    m->d = Connector_Value(type, m->vm_index, "dc");
    m->unterleg_calc = 1;
    m->du = vm_duebel->ui.sb_du->value();
    m->du_auto_calc = vm_duebel->ui.cb_du_auto->isChecked();
  }
  if (type == FT_DOWEL)
    m->stahl_guete = cob_sd_guete->currentData().toInt();
  else if (Is_Connector(type))
    m->stahl_guete = vm_duebel->ui.cob_guete_bolzen->currentData().toInt();
  else
    m->stahl_guete = cob_vm_guete->currentData().toInt();
}
