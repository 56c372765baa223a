// The fastener options of the fastener page: user-defined forms follow the
// chosen length, f_u,k follows the steel grade, washer diameters follow the
// fastener, the user screws' inputs follow their thread, the axial increase,
// predrilling and wood-species options follow fastener and members, the two
// predrilling boxes act as a pair, and a connector offers only the bolts it
// takes.
#include <QButtonGroup>
#include <QStandardItemModel>

#include "catalogue.h"
#include "design_message_text.h"
#include "mainwindow_bramid_2.h"
#include "mainwindow_bramid_2_p.h"
#include "stguete.h"
#include "vm_factors.h"
#include "vm_fastener_lists.h"
#include "vm_input_rules.h"
#include "vm_subforms.h"

using namespace mainwindow_state;

namespace {

// Washer series of Washer_Outer_Diameter.
constexpr int kWasherSeriesBolt = 0;
constexpr int kWasherSeriesPressed = 1;
constexpr int kWasherSeriesTurned = 2;
constexpr int kWasherSeriesSpax = 3;

QString option_text(const char* fixed, int code) {
  return QString::fromUtf8(fixed) + QLatin1Char('\n') + design_message_text2(code, kOptionTextWidth);
}

}  // namespace

void MainWindowBramid_2::set_frei_l() {
  TRACE_SLOT();
  bool has_item = false;
  const int type = current_tree_type(&has_item);
  const int r = cob_vm_d->currentIndex();
  const int j = cob_vm_l->currentIndex();
  if (!has_item || r < 0 || j < 0) return;
  const double l = cob_vm_l->currentData().toDouble();
  double l_ef = 0.0;
  const bool has_l_ef = type != kNail && row_effective_length(fastener_catalogue_row(type, r), j, &l_ef);
  if (type == kNail) {
    vm_ben_nagel->ui.sb_frei_nagel_l->setValue(l);
  } else if (Is_Special_Nail(type)) {
    vm_ben_sondernagel->ui.sb_l->setValue(l);
    if (has_l_ef) vm_ben_sondernagel->ui.sb_lef->setValue(l_ef);
  } else if (type == kStaple) {
    vm_ben_klammer->ui.sb_l->setValue(l);
    if (has_l_ef) vm_ben_klammer->ui.sb_lef->setValue(l_ef);
  } else if (Is_Wood_Screw(type)) {
    vm_ben_schraube->ui.sb_frei_schraube_l->setValue(l);
    if (has_l_ef) vm_ben_schraube->ui.sb_frei_schraube_lef->setValue(l_ef);
  }
}

void MainWindowBramid_2::set_fuk_guete() {
  TRACE_SLOT();
  const QVariant data = cob_vm_guete->currentData();
  const int grade = data.isValid() ? data.toInt() : 0;
  sb_frei_fuk->setEnabled(data.isValid() && grade == kFreeTensileStrength);
  if (data.isValid() && grade != kFreeTensileStrength) {
    if (const STEEL_GRADE* g = Steel_Grade_Record(grade)) sb_frei_fuk->setValue(g->f_u);
  }
}

void MainWindowBramid_2::set_auto_unterleg() {
  TRACE_SLOT();
  bool has_item = false;
  const int type = current_tree_type(&has_item);
  if (!has_item) return;
  const double d_list = cob_vm_d->currentData().toDouble();
  if (Is_Wood_Screw(type)) {
    Ui::vm_benutzer_schraube& u = vm_ben_schraube->ui;
    if (u.cb_frei_schraube_du_auto->isChecked())
      u.sb_frei_schraube_du->setValue(Washer_Outer_Diameter(u.sb_frei_schraube_d->value(), kWasherSeriesBolt));
  } else if (type == FT_SPAX_S_TG || type == FT_SPAX_S_VG || type == FT_ASSY_VG_Z || type == FT_ASSY_VG_S) {
    Ui::vm_spax_assy& u = vm_spax_assy->ui;
    int series = kWasherSeriesSpax;
    if (type == FT_ASSY_VG_Z) series = kWasherSeriesBolt;
    if (type == FT_ASSY_VG_S) series = u.rb_u_gedreht->isChecked() ? kWasherSeriesTurned : kWasherSeriesPressed;
    if (u.cb_frei_du_auto->isChecked()) u.sb_frei_du->setValue(Washer_Outer_Diameter(d_list, series));
  } else if (type == kAssyUser) {
    Ui::vm_benutzer_assy& u = vm_ben_assy->ui;
    const bool countersunk = Is_Countersunk_Screw(kAssyUser, u.cob_ben_kopf->currentIndex()) != 0;
    u.rb_u_gedreht->setEnabled(countersunk);
    u.rb_u_gepresst->setEnabled(countersunk);
    u.cb_ben_du_auto->setEnabled(!countersunk);
    int series = kWasherSeriesBolt;
    if (countersunk) {
      u.cb_ben_du_auto->setChecked(true);
      series = u.rb_u_gedreht->isChecked() ? kWasherSeriesTurned : kWasherSeriesPressed;
    }
    if (u.cb_ben_du_auto->isChecked()) u.sb_ben_du->setValue(Washer_Outer_Diameter(u.sb_ben_d->value(), series));
  } else if (type == kSpaxUser) {
    Ui::vm_benutzer_spax& u = vm_ben_spax->ui;
    u.cb_ben_du_auto->setEnabled(!Is_Countersunk_Screw(kSpaxUser, u.cob_ben_kopf->currentIndex()));
    if (u.cb_ben_du_auto->isChecked())
      u.sb_ben_du->setValue(Washer_Outer_Diameter(u.sb_ben_d->value(), kWasherSeriesBolt));
  } else if (type == kBolt) {
    if (vm_unterleg->ui.cb_du_auto->isChecked())
      vm_unterleg->ui.sb_du->setValue(Washer_Outer_Diameter(d_list, kWasherSeriesBolt));
    vm_unterleg->set_bolt_diameter(d_list);
  } else if (Is_Connector(type)) {
    Ui::vm_duebel& u = vm_duebel->ui;
    if (u.cb_du_auto->isChecked())
      u.sb_du->setValue(Washer_Outer_Diameter(u.cob_bolzen->currentData().toDouble(), kWasherSeriesBolt));
  }
}

void MainWindowBramid_2::set_spax_benutzer() {
  TRACE_SLOT();
  Ui::vm_benutzer_spax& u = vm_ben_spax->ui;
  const int thread = u.cob_ben_gewinde->currentIndex();
  // l_ef,K at the head for the double thread (1).
  const bool head_thread = thread != 0 && thread != 2;
  for (QWidget* w : std::initializer_list<QWidget*>{u.lbl_kopf, u.lbl_lefk, u.sb_ben_lef_k}) w->setEnabled(head_thread);
}

void MainWindowBramid_2::set_assy_benutzer() {
  TRACE_SLOT();
  Ui::vm_benutzer_assy& u = vm_ben_assy->ui;
  const int thread = u.cob_ben_gewinde->currentIndex();
  // l_ef,K at the head for the thread under the head (1) and the double
  // thread (3).
  const bool head_thread = thread != 0 && thread != 2;
  for (QWidget* w : std::initializer_list<QWidget*>{u.lbl_kopf, u.lbl_lefk, u.sb_ben_lef_k}) w->setEnabled(head_thread);
}

void MainWindowBramid_2::set_geharzt() {
  TRACE_SLOT();
  const bool resin = cb_geharzt->isChecked();
  cb_rax_erhoehung822->setEnabled(resin);
  if (!resin) cb_rax_erhoehung822->setChecked(false);
}

void MainWindowBramid_2::set_user_defined_fastener() {
  TRACE_SLOT();
  bool has_item = false;
  const int type = current_tree_type(&has_item);
  if (!has_item) return;
  QGroupBox* group = nullptr;
  if (type == kNail) group = vm_ben_nagel->ui.gb_frei;
  if (Is_Special_Nail(type)) group = vm_ben_sondernagel->ui.gb_frei;
  if (type == kStaple) group = vm_ben_klammer->ui.gb_frei;
  if (Is_Wood_Screw(type)) group = vm_ben_schraube->ui.gb_frei;
  if (!group) return;
  cob_vm_d->setEnabled(!group->isChecked());
  cob_vm_l->setEnabled(!group->isChecked());
  // The predrilling of a wood screw follows the diameter now designed.
  if (Is_Wood_Screw(type)) update_species_options();
}

void MainWindowBramid_2::update_species_options() {
  TRACE_SLOT();
  bool has_item = false;
  const int type = current_tree_type(&has_item);
  if (!has_item) return;
  const double d = cob_vm_d->currentData().toDouble();
  if (Is_Spax_Screw(type)) {
    cb_fichte_tanne_kiefer->setText(option_text("Fichte, Tanne, Kiefer", 1020));
    cb_douglasie->setText(option_text("Douglasie", 1021));
  } else if (Is_Assy_Screw(type)) {
    cb_fichte_tanne_kiefer->setText(option_text("Fichte, Tanne, Kiefer", 1006));
    cb_douglasie->setText(option_text("Douglasie", 1005));
  }
  if (Is_Spax_Screw(type) || Is_Assy_Screw(type)) {
    const int sh = material_type_sh(), mh = material_type_mh();
    const bool spruce = spruce_fir_pine_offered(cb_vorgebohrt->isChecked(), sh, mh);
    cb_fichte_tanne_kiefer->setEnabled(spruce);
    if (!spruce) cb_fichte_tanne_kiefer->setChecked(true);
    cb_douglasie->setEnabled(douglas_fir_offered(d, sh, mh));
  } else if (Is_Wood_Screw(type)) {
    // Up to 8.01 mm the engineer chooses; a thicker screw is predrilled. The
    // user-defined diameter decides while the user-defined screw is chosen.
    const double judged =
        vm_ben_schraube->ui.gb_frei->isChecked() ? vm_ben_schraube->ui.sb_frei_schraube_d->value() : d;
    const bool forced = wood_screw_predrilling_forced(judged);
    cb_vorgebohrt->setEnabled(!forced);
    if (forced && !cb_vorgebohrt->isChecked()) cb_vorgebohrt->setChecked(true);
  }
}

void MainWindowBramid_2::enable_duebel_bolzen() {
  TRACE_SLOT();
  const int type = current_tree_type();
  if (!Is_Connector(type)) return;
  // Without a catalogue row (an empty catalogue) there are no bounds to read:
  // the bolt list stays as it is.
  const int row = cob_vm_d->currentIndex();
  if (row < 0) return;
  QComboBox* bolts = vm_duebel->ui.cob_bolzen;
  auto* model = qobject_cast<QStandardItemModel*>(bolts->model());
  if (!model) return;
  const double lo = Connector_Value(type, row, "db_min");
  const double hi = Connector_Value(type, row, "db_max");
  int first_enabled = -1;
  for (int i = 0; i < bolts->count() && i < Bolt_Diameters.count; ++i) {
    const double db = Bolt_Diameters.d[i];
    const bool allowed = lo <= db && db <= hi;
    if (QStandardItem* item = model->item(i)) item->setEnabled(allowed);
    if (allowed && first_enabled < 0) first_enabled = i;
  }
  const int b = bolts->currentIndex();
  const QStandardItem* current = b >= 0 ? model->item(b) : nullptr;
  if (!current || !current->isEnabled()) bolts->setCurrentIndex(first_enabled);
}

void MainWindowBramid_2::toggle_vorgebohrt() {
  TRACE_SLOT();
  buttonGroup->setExclusive(false);
  if (!cb_vorgebohrt_12_8_1_8->isChecked() && vorgebohrt_was_checked) cb_vorgebohrt->setChecked(false);
  buttonGroup->setExclusive(true);
  vorgebohrt_was_checked = cb_vorgebohrt->isChecked();
}

void MainWindowBramid_2::toggle_vorgebohrt_12_8_1_8() {
  TRACE_SLOT();
  buttonGroup->setExclusive(false);
  if (!cb_vorgebohrt->isChecked() && vorgebohrt_12_8_1_8_was_checked) cb_vorgebohrt_12_8_1_8->setChecked(false);
  buttonGroup->setExclusive(true);
  vorgebohrt_12_8_1_8_was_checked = cb_vorgebohrt_12_8_1_8->isChecked();
}
