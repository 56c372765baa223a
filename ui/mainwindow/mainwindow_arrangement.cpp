// The arrangement page: which inputs each arrangement enables, the smallest
// grid spacings, the largest radius of circle 2 and the largest number of
// fasteners on a circle, and the fastener dialog of the grid and each circle.
// Also the spacings of one fastener mask, which the member page's minimum
// widths and the drawing of the joint use as well.
#include <limits>

#include "bramid_2_data.h"
#include "dialog_vm.h"
#include "mainwindow_bramid_2.h"
#include "mainwindow_bramid_2_p.h"
#include "mainwindow_rules.h"
#include "vm_subforms.h"

namespace {

enum { A1 = 0, A2, A3T, A3C, A4T, A4C };

// The members of the input record as the members page shows them, for the
// span of one spacing calculation; the record is restored afterwards.
class MembersFromWidgets {
 public:
  MembersFromWidgets(BRAMID_2_INPUT* in, int kind_sh, int grade_sh, double t_sh, int kind_mh, int grade_mh, double t_mh)
      : in_(in), saved_(*in) {
    in->holzart_sh = kind_sh;
    in->guete_sh = grade_sh;
    in->t_sh = t_sh;
    in->holzart_mh = kind_mh;
    in->guete_mh = grade_mh;
    in->t_mh = t_mh;
  }
  ~MembersFromWidgets() {
    in_->holzart_sh = saved_.holzart_sh;
    in_->guete_sh = saved_.guete_sh;
    in_->t_sh = saved_.t_sh;
    in_->holzart_mh = saved_.holzart_mh;
    in_->guete_mh = saved_.guete_mh;
    in_->t_mh = saved_.t_mh;
  }
  MembersFromWidgets(const MembersFromWidgets&) = delete;
  MembersFromWidgets& operator=(const MembersFromWidgets&) = delete;

 private:
  BRAMID_2_INPUT* in_;
  BRAMID_2_INPUT saved_;
};

// The input record with what a fastener's design reads from the members
// page (members, shear planes, method, angles), for the span of one design;
// the whole record is restored afterwards.
class DesignInputFromWidgets {
 public:
  explicit DesignInputFromWidgets(BRAMID_2_INPUT* in) : in_(in), saved_(*in) {}
  ~DesignInputFromWidgets() { *in_ = saved_; }
  DesignInputFromWidgets(const DesignInputFromWidgets&) = delete;
  DesignInputFromWidgets& operator=(const DesignInputFromWidgets&) = delete;

 private:
  BRAMID_2_INPUT* in_;
  BRAMID_2_INPUT saved_;
};

}  // namespace

double MainWindowBramid_2::mask_diameter(const VM_DATA_MASKE* mask) { return mask ? mask->d : 0.0; }

double MainWindowBramid_2::force_grain_angle_mh() const { return sb_delta->value() + sb_alfa_faser->value(); }

void MainWindowBramid_2::cal_mask_spacings(VM_DATA_MASKE* mask, Erg_Verbindungsmittel* result, double alpha_sh,
                                           double alpha_mh) {
  if (!mask || !result) return;
  BRAMID_2_INPUT& in = bramid_2_data.input;
  // The fastener of the mask; the fastener of the resistance modes as the
  // fastener page shows it (staple crown angle, connector bolt), the groups
  // of the connection as the fastener dialog left them.
  VM_DATA_MASKE fastener = *mask;
  fastener.d = mask_diameter(mask);
  if (mask == &in.vm_maske) {
    fastener.winkel_abstaende = vm_ben_klammer->ui.sb_winkel_faser->value();
    fastener.bolzen_index = vm_duebel->ui.cob_bolzen->currentIndex();
  }
  // The members as the members page shows them (the spacing rules of the
  // model read them from the record).
  const MembersFromWidgets members(&in, material_type_sh(), member_grade_index(SH_LINKS), sb_t_sh->value(),
                                   material_type_mh(), member_grade_index(MH_LINKS), sb_t_mh->value());
  bramid_2_data.cal_vm_abstaende(&fastener, result, alpha_sh, alpha_mh);
}

void MainWindowBramid_2::set_vm_anordnung_typ() {
  TRACE_SLOT();
  const bool grid = rb_anordnung_raster_ortho_SH->isChecked() || rb_anordnung_raster_ortho_MH->isChecked() ||
                    rb_anordnung_raster_raute->isChecked();
  const bool circles = rb_anordnung_1kreis->isChecked() || rb_anordnung_2kreis->isChecked();
  gb_anordnung_raster->setEnabled(grid);
  gb_anordnung_kreis->setEnabled(circles);
  set_kreis1_active();
  set_kreis2_active();
  if (circles) {
    adopt_connection_fastener();
    if (inputs_connected_) plot_ansicht();
  }
  show_group_messages();
}

void MainWindowBramid_2::adopt_connection_fastener() {
  BRAMID_2_INPUT& in = bramid_2_data.input;
  const auto chosen = [](const VM_DATA_MASKE& m) { return m.d > 0.0; };
  const bool one = rb_anordnung_1kreis->isChecked() || rb_anordnung_2kreis->isChecked();
  const bool two = rb_anordnung_2kreis->isChecked();
  if (one && !chosen(in.vm_kreis1)) {
    if (chosen(in.vm_raster))
      in.vm_kreis1 = in.vm_raster;
    else if (chosen(in.vm_kreis2))
      in.vm_kreis1 = in.vm_kreis2;
  }
  if (two && !chosen(in.vm_kreis2)) {
    if (chosen(in.vm_kreis1))
      in.vm_kreis2 = in.vm_kreis1;
    else if (chosen(in.vm_raster))
      in.vm_kreis2 = in.vm_raster;
  }
}

void MainWindowBramid_2::show_group_messages() {
  TRACE_SLOT();
  BRAMID_2_INPUT& in = bramid_2_data.input;
  const bool connection = mode_combo->currentData().toInt() == BERECHNUNG_ANSCHLUSS;
  const bool grid = connection && (rb_anordnung_raster_ortho_SH->isChecked() ||
                                   rb_anordnung_raster_ortho_MH->isChecked() || rb_anordnung_raster_raute->isChecked());
  const bool one = connection && (rb_anordnung_1kreis->isChecked() || rb_anordnung_2kreis->isChecked());
  const bool two = connection && rb_anordnung_2kreis->isChecked();
  QString raster, kreis;
  {
    // The members as the members page shows them, for these designs only.
    const DesignInputFromWidgets kept(&in);
    in.holzart_sh = material_type_sh();
    in.holzart_mh = material_type_mh();
    in.guete_sh = member_grade_index(SH_LINKS);
    in.guete_mh = member_grade_index(MH_LINKS);
    in.nkl_sh = member_service_class(SH_LINKS);
    in.nkl_mh = member_service_class(MH_LINKS);
    in.t_sh = sb_t_sh->value();
    in.t_mh = sb_t_mh->value();
    in.schnittig = rb_1_schnittig->isChecked() ? 1 : 2;
    in.alfa_sh = sb_alfa_faser->value();
    in.alfa_mh = force_grain_angle_mh();
    if (rb_verf_vereinfacht_2->isChecked()) in.verfahren = 0;
    if (rb_verf_genau_2->isChecked()) in.verfahren = 1;
    if (rb_verf_bemessung_2->isChecked()) in.verfahren = 2;
    QString text;
    if (grid && bramid_2_data.group_design_message(in.vm_raster, &text) != 0)
      raster = QStringLiteral("Verbindungsmittel nicht nachweisbar: ") + text;
    QStringList circles;
    if (one && bramid_2_data.group_design_message(in.vm_kreis1, &text) != 0)
      circles << QStringLiteral("Kreis 1 nicht nachweisbar: ") + text;
    if (two && bramid_2_data.group_design_message(in.vm_kreis2, &text) != 0)
      circles << QStringLiteral("Kreis 2 nicht nachweisbar: ") + text;
    kreis = circles.join(QLatin1Char('\n'));
  }
  lb_vm_raster_meldung->setText(raster);
  lb_vm_raster_meldung->setVisible(!raster.isEmpty());
  lb_vm_kreis_meldung->setText(kreis);
  lb_vm_kreis_meldung->setVisible(!kreis.isEmpty());
}

void MainWindowBramid_2::set_kreis1_active() {
  TRACE_SLOT();
  const bool on = rb_anordnung_1kreis->isChecked() || rb_anordnung_2kreis->isChecked();
  for (QWidget* w :
       std::initializer_list<QWidget*>{sb_r1, cb_r1_max, pb_vm_kreis1, lb_r1_n, sb_n_r1, cb_n_r1_max, sb_r1_alfa})
    w->setEnabled(on);
}

void MainWindowBramid_2::set_kreis2_active() {
  TRACE_SLOT();
  const bool on = rb_anordnung_2kreis->isChecked();
  for (QWidget* w :
       std::initializer_list<QWidget*>{sb_r2, cb_r2_max, pb_vm_kreis2, lb_r2_n, sb_n_r2, cb_n_r2_max, sb_r2_alfa})
    w->setEnabled(on);
}

void MainWindowBramid_2::set_min_dx() {
  TRACE_SLOT();
  sb_vm_dx->setEnabled(!cb_dx_min->isChecked());
  Erg_Verbindungsmittel e{};
  cal_mask_spacings(&bramid_2_data.input.vm_raster, &e, sb_alfa_faser->value(), force_grain_angle_mh());
  const double dx_min = grid_dx_min(e.a_1[A1], e.a_2[A1], sb_delta->value(), sb_zeilen->value());
  const double before = sb_vm_dx->value();
  sb_vm_dx->setMinimum(dx_min);
  sb_vm_dx->setMaximum(999.0);
  if (cb_dx_min->isChecked()) sb_vm_dx->setValue(dx_min);
  follow_group_limit(sb_vm_dx, before, arrangement_at_dialog_open_.dx, &arrangement_moved_by_limits_.dx,
                     cb_dx_min->isChecked());
}

void MainWindowBramid_2::set_min_dy() {
  TRACE_SLOT();
  sb_vm_dy->setEnabled(!cb_dy_min->isChecked());
  Erg_Verbindungsmittel e{};
  cal_mask_spacings(&bramid_2_data.input.vm_raster, &e, sb_alfa_faser->value(), force_grain_angle_mh());
  const double before = sb_vm_dy->value();
  sb_vm_dy->setMinimum(grid_dy_min(e.a_1[A2], e.a_2[A2], sb_delta->value(), sb_spalten->value()));
  if (cb_dy_min->isChecked()) sb_vm_dy->setValue(std::max(e.a_1[A2], e.a_2[A2]));
  follow_group_limit(sb_vm_dy, before, arrangement_at_dialog_open_.dy, &arrangement_moved_by_limits_.dy,
                     cb_dy_min->isChecked());
}

void MainWindowBramid_2::set_max_r2() {
  TRACE_SLOT();
  BRAMID_2_INPUT& in = bramid_2_data.input;
  Erg_Verbindungsmittel e1{}, e2{};
  cal_mask_spacings(&in.vm_kreis1, &e1, sb_alfa_faser->value(), force_grain_angle_mh());
  cal_mask_spacings(&in.vm_kreis2, &e2, sb_alfa_faser->value(), force_grain_angle_mh());
  const double a = std::max({e1.a_1[A1], e1.a_2[A1], e2.a_1[A1], e2.a_2[A1]});
  const double before = sb_r2->value();
  sb_r2->setMaximum(circle2_max_radius(sb_r1->value(), a));
  follow_group_limit(sb_r2, before, arrangement_at_dialog_open_.r2, &arrangement_moved_by_limits_.r2, false);
}

void MainWindowBramid_2::follow_group_limit(QDoubleSpinBox* field, double before, double at_open, double* moved,
                                            bool preset) {
  // While a group's dialog is open, a field that still holds what a limit
  // left in it (nothing typed since) goes back to its value at the opening as
  // far as the limit of the fastener shown now allows: a look at a larger
  // fastener does not leave another group's radius or the spacings moved
  // after OK. A field that presets its least value follows the limit.
  if (!preset && vm_dialog && vm_dialog->isVisible() && before == *moved) field->setValue(at_open);
  if (field->value() != before) *moved = field->value();
}

void MainWindowBramid_2::set_max_n_kreis1() {
  TRACE_SLOT();
  Erg_Verbindungsmittel e{};
  cal_mask_spacings(&bramid_2_data.input.vm_kreis1, &e, sb_alfa_faser->value(), force_grain_angle_mh());
  // Without a spacing (no fastener chosen for the circle) there is no limit.
  const int n = circle_max_count(sb_r1->value(), std::max(e.a_1[A1], e.a_2[A1]));
  if (n < 0) return;
  sb_n_r1->setMaximum(n);
  if (sender() == cb_n_r1_max) sb_n_r1->setValue(n);
}

void MainWindowBramid_2::set_max_n_kreis2() {
  TRACE_SLOT();
  Erg_Verbindungsmittel e{};
  cal_mask_spacings(&bramid_2_data.input.vm_kreis2, &e, sb_alfa_faser->value(), force_grain_angle_mh());
  const int n = circle_max_count(sb_r2->value(), std::max(e.a_1[A1], e.a_2[A1]));
  if (n < 0) return;
  sb_n_r2->setMaximum(n);
  if (sender() == cb_n_r2_max) sb_n_r2->setValue(n);
}

void MainWindowBramid_2::show_verbindungsmittel() {
  TRACE_SLOT();
  QObject* from = sender();
  if (!from) return;
  maske2data();
  BRAMID_2_INPUT& in = bramid_2_data.input;
  VM_DATA_MASKE* mask = nullptr;
  QString title;
  if (from == pb_vm_kreis1) {
    title = QStringLiteral("Verbindungsmittel Kreis 1");
    mask = &in.vm_kreis1;
  } else if (from == pb_vm_kreis2) {
    title = QStringLiteral("Verbindungsmittel Kreis 2");
    mask = &in.vm_kreis2;
  } else if (from == pb_vm_raster) {
    title = QStringLiteral("Verbindungsmittel Raster");
    mask = &in.vm_raster;
  }
  if (!mask) return;
  arrangement_at_dialog_open_ = {sb_vm_dx->value(), sb_vm_dy->value(), sb_r2->value()};
  const double none = std::numeric_limits<double>::quiet_NaN();
  arrangement_moved_by_limits_ = {none, none, none};
  // A circle whose fastener was never chosen opens on the connection's.
  if (mask != &in.vm_raster) adopt_connection_fastener();
  vm_dialog->setWindowTitle(title);
  vm_dialog->show_vm_maske(mask, in.holzart_sh, in.holzart_mh, in.t_sh, in.t_mh, in.schnittig, &in.verfahren);
}

void MainWindowBramid_2::restore_arrangement_after_cancel() {
  TRACE_SLOT();
  // The dialog has put the group back and the limits follow it again; the
  // values that a larger fastener raised (grid spacings) or cut (radius of
  // circle 2) while the dialog was open return with it.
  const ArrangementFields& open = arrangement_at_dialog_open_;
  const ArrangementFields& moved = arrangement_moved_by_limits_;
  if (sb_vm_dx->value() == moved.dx) sb_vm_dx->setValue(open.dx);
  if (sb_vm_dy->value() == moved.dy) sb_vm_dy->setValue(open.dy);
  if (sb_r2->value() == moved.r2) sb_r2->setValue(open.r2);
  plot_ansicht();
}
