// The fastener page: the fastener tree, the entries the members' materials
// allow, the switch of the whole page to the chosen type and the diameter
// and length lists.
#include <QBitmap>
#include <QDir>
#include <QPixmap>
#include <QStandardItemModel>
#include <QTreeWidgetItemIterator>

#include "bramid_2_data.h"
#include "catalogue.h"
#include "dos_text.h"
#include "fastener_types.h"
#include "mainwindow_bramid_2.h"
#include "mainwindow_bramid_2_p.h"
#include "mainwindow_rules.h"
#include "platform.h"
#include "startup_values.h"
#include "vm_axial.h"
#include "vm_fastener_lists.h"
#include "vm_input_rules.h"
#include "vm_subforms.h"

namespace {

// The groups of the tree: caption, group code and the fastener types of the
// group (the item text is the type's name; the connectors by their own
// wording).
struct TreeGroup {
  const char* caption;  // UTF-8
  int code;
  std::initializer_list<int> types;
};

const TreeGroup kTreeGroups[] = {
    {"Nägel", -1, {0, 16, 1, 45, 46}},
    {"Schrauben", -2, {5, 11, 12, 13, 44, 14, 15, 43}},
    {"Bolzen/Stabdübel", -3, {29, 30}},
    {"Ring-/Scheibendübel", -4, {25, 26, 27, 28, 31, 32, 33}},
};

QString type_name(int type) { return qstring_from_dos(Fastener_Type_Name(type, Is_Connector(type) ? 0 : 1)); }

// The picture of a type in the program's data folder (every name begins
// with "/"); null for a type without one.
const char* picture_of(int type) {
  switch (type) {
    case 0:
      return "/nagel.bmp";
    case 11:
      return "/SPAX_Teil_Senk.bmp";
    case 12:
      return "/SPAX_Teil_Teller.bmp";
    case 13:
    case 14:
    case 15:
      return "/SPAX_voll.bmp";
    case 25:
      return "/Ringduebel_A1.bmp";
    case 26:
      return "/Scheibenduebel_C1.bmp";
    case 27:
      return "/Scheibenduebel_C5.bmp";
    case 28:
      return "/Scheibenduebel_C10.bmp";
    case 29:
      return "/Stabduebel_G10.bmp";
    case 30:
      return "/bolzen.bmp";
    case 31:
      return "/Scheibenduebel_B1.bmp";
    case 32:
      return "/Scheibenduebel_C2.bmp";
    case 33:
      return "/Scheibenduebel_C11.bmp";
    default:
      break;
  }
  if (Is_Special_Nail(type)) return "/sondernagel.bmp";
  if (Is_Wood_Screw(type)) return "/schraube.bmp";
  return nullptr;
}

bool is_spax_assy_catalogue_screw(int type) { return Is_Catalogue_Self_Tapping_Screw(type); }

}  // namespace

int MainWindowBramid_2::fastener_type_code(int type, int tfkl_zahl, int tfkl_buchstabe) {
  if (type != kSpecialNailEntry) return type;
  return special_nail_type(tfkl_zahl, tfkl_buchstabe);
}

void MainWindowBramid_2::build_fastener_tree() {
  for (const TreeGroup& g : kTreeGroups) {
    auto* group = new QTreeWidgetItem(tree_vm);
    group->setText(0, QString::fromUtf8(g.caption));
    group->setData(0, Qt::UserRole, g.code);
    group->setFlags(Qt::ItemIsEnabled);
    for (int type : g.types) {
      auto* item = new QTreeWidgetItem(group);
      item->setText(0, type_name(type));
      item->setData(0, Qt::UserRole, type);
      item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
  }
}

void MainWindowBramid_2::set_tree_blech_duebel() {
  TRACE_SLOT();
  const CONNECTOR_TREE_RULE rule = connector_tree_rule(material_type_sh(), material_type_mh());
  auto set_enabled = [this](const QString& text, bool enabled) {
    QTreeWidgetItem* item = tree_item_by_text(text);
    if (!item) return;
    item->setFlags(enabled ? item->flags() | Qt::ItemIsEnabled : item->flags() & ~Qt::ItemIsEnabled);
  };
  set_enabled(QStringLiteral("Ring-/Scheibendübel"), rule.group);
  for (int type : {33, 32, 31}) set_enabled(type_name(type), rule.with_plate);
  for (int type : {25, 26, 27, 28}) set_enabled(type_name(type), rule.timber_only);
  for (int type : {kSimpsonCna, kSimpsonCsa}) set_enabled(type_name(type), rule.simpson);
  QTreeWidgetItem* current = tree_vm->currentItem();
  if (current && !current->isDisabled()) return;
  if (QTreeWidgetItem* bolt = tree_item_of_type(kBolt)) {
    tree_vm->setCurrentItem(bolt);
    // Before the tree is connected (at start) the page follows the bolt here.
    if (!inputs_connected_) switch_method();
  }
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
  const VM_DATA_MASKE& mask = bramid_2_data.input.vm_maske;

  // 2., 3.
  actionDaten_sichern->setEnabled(true);
  const int d0 = cob_vm_d->currentIndex();
  const int l0 = cob_vm_l->currentIndex();

  // 4., 5.
  const bool tree_blocked = tree_vm->blockSignals(true);
  const bool d_blocked = cob_vm_d->blockSignals(true);
  const bool l_blocked = cob_vm_l->blockSignals(true);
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

  // 6. to 8.
  const bool axial = Axial_Check_Applies(type, cb_geharzt->isChecked() ? 1 : 0, cb_vorgebohrt->isChecked() ? 1 : 0,
                                         mask.passbolzen, material_type_sh(), material_type_mh()) != 0;
  cb_rax_erhoehung822->setEnabled(axial);
  if (!axial) cb_rax_erhoehung822->setChecked(false);
  cb_fichte_tanne_kiefer->hide();
  cb_douglasie->hide();
  cb_fichte_tanne_kiefer->setEnabled(true);
  cb_douglasie->setEnabled(true);
  cb_passbolzen->hide();
  cb_gewindestange->hide();
  for (QStandardItemModel* model : {model_tabs, model_tabz})
    model->setHorizontalHeaderItem(1, new QStandardItem(QStringLiteral("l [mm]")));

  // Steps of the rows.
  auto show_picture = [this](int t) {
    const char* file = picture_of(t);
    if (!file) return;
    const QString path = QDir::cleanPath(program_data_dir + QLatin1String(file));
    // The shipped files are found whatever the letter case of their names.
    const QPixmap picture(QString::fromStdString(platform::resolve_case(path.toStdString())));
    lbl_vm_pic->show();
    lbl_vm_pic->setPixmap(picture);
    lbl_vm_pic->setMask(picture.mask());
  };
  auto show_all = [](std::initializer_list<QWidget*> widgets) {
    for (QWidget* w : widgets) w->show();
  };
  auto restore_diameter = [this, d0]() {
    if (d0 >= 0 && d0 < cob_vm_d->count()) cob_vm_d->setCurrentIndex(d0);
  };
  auto restore_lengths = [this, l0]() {
    fill_cb_vm_l(cob_vm_d->currentIndex());
    if (l0 >= 0 && l0 < cob_vm_l->count()) cob_vm_l->setCurrentIndex(mask.l_index);
  };
  auto lists_with_lengths = [this, type]() {
    cob_vm_d->setEnabled(true);
    cob_vm_l->setEnabled(true);
    append_diameter_items(cob_vm_d, type);
  };

  // 9. The row of the type.
  if (type == kNail) {
    show_picture(type);
    lists_with_lengths();
    vm_ben_nagel->show();
    cb_vorgebohrt->setEnabled(true);
    show_all({cb_vorgebohrt, cb_fasersaettigung, cb_mindestdicke_t, cb_rax_erhoehung822, cb_Verfahren_10_6_4});
    restore_diameter();
    restore_lengths();
  } else if (type == kSimpsonCna || type == kSimpsonCsa) {
    show_picture(type);
    lists_with_lengths();
    vm_ben_sondernagel->ui.gb_frei->setChecked(false);
    rb_verf_genau->setChecked(true);
    set_t_sh();
    vm_ben_sondernagel->show();
    vm_ben_sondernagel->ui.gb_frei->hide();
    vm_ben_sondernagel->ui.gb_TFKL->hide();
    lbl_fuk->hide();
    sb_frei_fuk->hide();
    sb_frei_fuk->setEnabled(true);
    cb_vorgebohrt->setEnabled(true);
    show_all({cb_vorgebohrt, cb_vorgebohrt_12_8_1_8, cb_rax_erhoehung822, cb_mindestdicke_t, cb_Verfahren_10_6_4});
    restore_diameter();
    restore_lengths();
  } else if (Is_Special_Nail(type)) {
    show_picture(type);
    lists_with_lengths();
    vm_ben_sondernagel->show();
    show_all({vm_ben_sondernagel->ui.gb_frei, vm_ben_sondernagel->ui.gb_TFKL, lbl_fuk, sb_frei_fuk});
    sb_frei_fuk->setEnabled(true);
    cb_vorgebohrt->setEnabled(true);
    show_all({cb_vorgebohrt, cb_vorgebohrt_12_8_1_8, cb_rax_erhoehung822, cb_mindestdicke_t, cb_Verfahren_10_6_4});
    restore_diameter();
    restore_lengths();
  } else if (type == kStaple) {
    lists_with_lengths();
    vm_ben_klammer->show();
    vm_ben_klammer->ui.sb_lef->setEnabled(true);
    show_all({lbl_fuk, sb_frei_fuk});
    sb_frei_fuk->setEnabled(true);
    show_all({cb_fasersaettigung, cb_geharzt, cb_rax_erhoehung822, cb_Verfahren_10_6_4});
    restore_diameter();
    restore_lengths();
    set_geharzt();
  } else if (Is_Wood_Screw(type)) {
    show_picture(type);
    lists_with_lengths();
    vm_ben_schraube->show();
    show_all({lbl_vm_guete, cob_vm_guete, lbl_fuk, sb_frei_fuk});
    keep_fastener_grade(cob_vm_guete, mask.stahl_guete, 0);
    set_fuk_guete();
    cb_vorgebohrt->setEnabled(true);
    show_all({cb_vorgebohrt, cb_rax_erhoehung823, cb_mindestdicke_t, cb_Verfahren_10_6_4});
    restore_diameter();
    restore_lengths();
  } else if (is_spax_assy_catalogue_screw(type)) {
    show_picture(type);
    lists_with_lengths();
    vm_spax_assy->show();
    vm_spax_assy->ui.gb_unterlegscheibe->setVisible(type != FT_SPAX_T_TG);
    if (type == FT_ASSY_VG_S) {
      show_all({vm_spax_assy->ui.rb_u_gedreht, vm_spax_assy->ui.rb_u_gepresst});
      if (mask.u_art == 2) vm_spax_assy->ui.rb_u_gedreht->setChecked(true);
      if (mask.u_art == 1) vm_spax_assy->ui.rb_u_gepresst->setChecked(true);
    }
    cb_vorgebohrt->setEnabled(true);
    show_all({cb_vorgebohrt, cb_rax_erhoehung823, cb_mindestdicke_t, cb_Verfahren_10_6_4, cb_fichte_tanne_kiefer,
              cb_douglasie});
    update_species_options();
    restore_diameter();
    restore_lengths();
  } else if (type == kAssyUser || type == kSpaxUser) {
    for (QWidget* w : std::initializer_list<QWidget*>{cob_vm_d, cob_vm_l, lbl_vm_d, lbl_vm_l}) w->hide();
    (type == kAssyUser ? static_cast<QWidget*>(vm_ben_assy) : vm_ben_spax)->show();
    cb_vorgebohrt->setEnabled(true);
    show_all({cb_vorgebohrt, cb_rax_erhoehung823, cb_mindestdicke_t, cb_Verfahren_10_6_4, cb_fichte_tanne_kiefer,
              cb_douglasie});
    update_species_options();
  } else if (type == kBolt) {
    show_picture(type);
    cob_vm_d->setEnabled(true);
    append_diameter_items(cob_vm_d, type);
    cob_vm_l->hide();
    lbl_vm_l->hide();
    vm_unterleg->show();
    show_all({lbl_vm_guete, cob_vm_guete, lbl_fuk, sb_frei_fuk});
    show_all({cb_gewindestange, cb_passbolzen, cb_rax_erhoehung822});
    restore_diameter();
    keep_fastener_grade(cob_vm_guete, mask.stahl_guete, 0);
    // The washer of the diameter when it is automatic.
    set_auto_unterleg();
    for (QStandardItemModel* model : {model_tabs, model_tabz})
      model->setHorizontalHeaderItem(1, new QStandardItem(QStringLiteral("dU [mm]")));
  } else if (type == kDowel) {
    show_picture(type);
    cob_vm_d->setEnabled(true);
    append_diameter_items(cob_vm_d, type);
    cob_vm_l->hide();
    lbl_vm_l->hide();
    show_all({lbl_sd_guete, cob_sd_guete});
    restore_diameter();
    keep_fastener_grade(cob_sd_guete, mask.stahl_guete, 0);
  } else if (Is_Connector(type)) {
    show_picture(type);
    cob_vm_d->setEnabled(true);
    append_diameter_items(cob_vm_d, type);
    cob_vm_l->hide();
    lbl_vm_l->hide();
    vm_duebel->show();
    cb_gewindestange->show();
    if (type != kRingA1) show_all({cb_passbolzen, cb_rax_erhoehung822});
    restore_diameter();
    keep_fastener_grade(vm_duebel->ui.cob_guete_bolzen, mask.stahl_guete, 1);
    enable_duebel_bolzen();
    set_auto_unterleg();
  }

  // 10., 11.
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
  cob_vm_l->clear();
  append_length_items(cob_vm_l, type, index);
  // Pre-fill the sub-form of the type from the catalogue row; a row outside
  // the catalogue pre-fills nothing.
  const FASTENER_ROW* row = fastener_catalogue_row(type, index);
  const double d = cob_vm_d->currentData().toDouble();
  const double l = cob_vm_l->currentData().toDouble();
  double l_ef = 0.0;
  const bool has_l_ef = type != kNail && row_effective_length(row, 0, &l_ef);
  if (type == kNail && row) {
    Ui::vm_benutzer_nagel& u = vm_ben_nagel->ui;
    if (u.gb_frei->isChecked()) {
      if (row->dk > 0.0) {
        u.sb_frei_nagel_dk->setValue(row->dk);
        u.sb_frei_nagel_dk->setEnabled(false);
      } else {
        u.sb_frei_nagel_dk->setEnabled(true);
      }
    } else {
      u.sb_frei_nagel_d->setValue(d);
      u.sb_frei_nagel_l->setValue(l);
      u.sb_frei_nagel_dk->setValue(row->dk);
    }
  } else if (Is_Special_Nail(type) && row) {
    // The row of the type's own catalogue (the Simpson fasteners have theirs),
    // the values that are designed.
    Ui::vm_benutzer_sondernagel& u = vm_ben_sondernagel->ui;
    if (!u.gb_frei->isChecked()) {
      u.sb_d->setValue(d);
      u.sb_l->setValue(l);
      u.sb_dk->setValue(row->dk);
      if (has_l_ef) u.sb_lef->setValue(l_ef);
    }
  } else if (type == kStaple && row) {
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
  } else if (is_spax_assy_catalogue_screw(type)) {
    set_auto_unterleg();
  } else if (Is_Connector(type)) {
    enable_duebel_bolzen();
  }
}
