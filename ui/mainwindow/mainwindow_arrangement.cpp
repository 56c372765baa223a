// The arrangement page: which inputs each arrangement enables, the smallest
// grid spacings, the largest radius of circle 2 and the largest number of
// fasteners on a circle, and the fastener dialog of the grid and each circle.
// Also the spacings of one fastener mask, which the member page's minimum
// widths and the drawing of the joint use as well.
#include <cmath>
#include <limits>

#include "angles.h"
#include "arrangement_spacings.h"
#include "bramid_2_data.h"
#include "check_shared.h"
#include "dialog_vm.h"
#include "input_ranges.h"
#include "layout.h"
#include "mainwindow_bramid_2.h"
#include "mainwindow_bramid_2_p.h"
#include "mainwindow_rules.h"
#include "outlines.h"
#include "vesk_spinbox.h"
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
    fastener.winkel_abstaende = vm_ben_klammer->ui.sb_winkel_faser->kept_value();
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
    // A position opened on circles keeps their fasteners as read (one never
    // chosen is refused by the design, as zq-printlist refuses it).
    if (!opening_) adopt_connection_fastener();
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

void MainWindowBramid_2::members_into_record(BRAMID_2_INPUT* in) {
  in->holzart_sh = material_type_sh();
  in->holzart_mh = material_type_mh();
  in->guete_sh = member_grade_index(SH_LINKS);
  in->guete_mh = member_grade_index(MH_LINKS);
  in->nkl_sh = member_service_class(SH_LINKS);
  in->nkl_mh = member_service_class(MH_LINKS);
  in->t_sh = sb_t_sh->value();
  in->t_mh = sb_t_mh->value();
  in->schnittig = rb_1_schnittig->isChecked() ? 1 : 2;
  in->alfa_sh = sb_alfa_faser->value();
  in->alfa_mh = force_grain_angle_mh();
  if (rb_verf_vereinfacht_2->isChecked()) in->verfahren = 0;
  if (rb_verf_genau_2->isChecked()) in->verfahren = 1;
  if (rb_verf_bemessung_2->isChecked()) in->verfahren = 2;
}

void MainWindowBramid_2::show_group_messages() {
  TRACE_SLOT();
  BRAMID_2_INPUT& in = bramid_2_data.input;
  const bool connection = mode_combo->currentData().toInt() == BERECHNUNG_ANSCHLUSS;
  const bool grid = connection && (rb_anordnung_raster_ortho_SH->isChecked() ||
                                   rb_anordnung_raster_ortho_MH->isChecked() || rb_anordnung_raster_raute->isChecked());
  const bool one = connection && (rb_anordnung_1kreis->isChecked() || rb_anordnung_2kreis->isChecked());
  const bool two = connection && rb_anordnung_2kreis->isChecked();
  QStringList raster, kreis;
  {
    // The members as the members page shows them, for these designs only.
    const DesignInputFromWidgets kept(&in);
    members_into_record(&in);
    QString text;
    if (grid && bramid_2_data.group_design_message(in.vm_raster, &text) != 0)
      raster << Group_Not_Designable_Text(in, &in.vm_raster, text);
    if (one && bramid_2_data.group_design_message(in.vm_kreis1, &text) != 0)
      kreis << Group_Not_Designable_Text(in, &in.vm_kreis1, text);
    if (two && bramid_2_data.group_design_message(in.vm_kreis2, &text) != 0)
      kreis << Group_Not_Designable_Text(in, &in.vm_kreis2, text);
  }
  // The spacings that the arrangement's inputs break (the check refuses
  // such an arrangement).
  if (grid || one) {
    const ArrangementLimits limits = arrangement_limits();
    (grid ? raster : kreis) << arrangement_limit_breaks(limits, grid, one, two);
  }
  lb_vm_raster_meldung->setText(raster.join(QLatin1Char('\n')));
  lb_vm_raster_meldung->setVisible(!raster.isEmpty());
  lb_vm_kreis_meldung->setText(kreis.join(QLatin1Char('\n')));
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

namespace {

// A length of a reason (mm, one decimal).
QString mm(double v) { return QString::number(v, 'f', 1) + QStringLiteral(" mm"); }

// The rules of a group's fastener in both members.
struct GroupRules {
  PAIR_RULE rule[2];
  QString source[2];
  QString member[2];
};

GroupRules group_rules(VM_DATA_MASKE* mask) {
  GroupRules g;
  for (int m = 0; m < 2; ++m) {
    g.rule[m] = bramid_2_data.spacing_rule(mask, m, &g.source[m]);
    g.member[m] = bramid_2_data.spacing_member_name(m);
  }
  return g;
}

// The shortest step in the direction dir_deg that both members admit, per
// unit of the field (a step of length `per_unit` for each unit of the field),
// with the member and the rule that ask it.
double step_limit(const GroupRules& g, double dir_deg, double per_unit, const QString& what, QString* reason) {
  double limit = 0.0;
  for (int m = 0; m < 2; ++m) {
    const PAIR_RULE& r = g.rule[m];
    const double step = Step_Minimum(r, dir_deg) / per_unit;
    if (!(step > limit)) continue;
    limit = step;
    double to_grain = std::fmod(std::fabs(dir_deg - r.grain_deg), 180.0);
    if (to_grain > 90.0) to_grain = 180.0 - to_grain;
    const QString detail = r.plate ? QStringLiteral("Abstand %1").arg(mm(r.a1))
                                   : QStringLiteral(
                                         "a1 = %1, a2 = %2, %3° zur Faser, größter Wert über alle "
                                         "Kraftrichtungen")
                                         .arg(mm(r.a1), mm(r.a2))
                                         .arg(to_grain, 0, 'f', 1);
    *reason = QStringLiteral("%1 mindestens %2 (%3: %4; %5).").arg(what, mm(step), g.member[m], g.source[m], detail);
  }
  return limit;
}

// The limit as the field shows it: rounded up to the decimals it always
// shows (59.2 of a spacing of 59.18 mm; the field takes more as typed), at
// least one step of them (a spacing or radius above 0).
double field_minimum(const VESKSpinBox* field, double limit) {
  const double unit = std::pow(10.0, -field->least_shown_decimals());
  return std::max(unit, std::ceil(limit / unit - 1e-6) * unit);
}

// A lower limit on a field: a fill box checked puts the value at the limit;
// otherwise the field refuses what is typed below it but keeps a value that
// lies below already (the change of a member or an angle does not move what
// the engineer entered; the page says that it breaks the limit). No limit
// (a spacing no two fasteners have): the form's own minimum.
void apply_minimum(VESKSpinBox* field, double limit, const QString& reason, bool fill, double form_minimum) {
  if (!(limit > 0.0)) {
    field->setMinimum(std::min(form_minimum, field->value()));
    field->set_limit_reasons(QString(), QString());
    return;
  }
  const double minimum = field_minimum(field, limit);
  field->setMinimum(fill ? minimum : std::min(minimum, field->value()));
  if (fill) field->setValue(minimum);
  field->set_limit_reasons(reason, QString());
}

// An upper limit the same way.
void apply_maximum(VESKSpinBox* field, double limit, const QString& reason, bool fill) {
  field->setMaximum(fill ? limit : std::max(limit, field->value()));
  if (fill) field->setValue(limit);
  field->set_limit_reasons(QString(), reason);
}

bool same_rule(const PAIR_RULE& a, const PAIR_RULE& b) {
  return a.plate == b.plate && a.a1 == b.a1 && a.a2 == b.a2 && a.grain_deg == b.grain_deg;
}

// The most places on a circle and why not one more. `last` holds the count
// last worked out for this circle, and is used again for the same radius,
// start angle and rules. (Count: the window's CircleCount, which is its
// own.)
template <typename Count>
int count_limit(double r, double alfa0, const GroupRules& g, int circle, Count& last, QString* reason) {
  if (!(last.n >= 0 && last.r == r && last.alfa0 == alfa0 && same_rule(last.rules[0], g.rule[0]) &&
        same_rule(last.rules[1], g.rule[1]))) {
    last.n = Circle_Max_Count(r, alfa0, {g.rule[0], g.rule[1]}, 999);
    last.r = r;
    last.alfa0 = alfa0;
    last.rules[0] = g.rule[0];
    last.rules[1] = g.rule[1];
  }
  const int n = last.n;
  reason->clear();
  if (n >= 999) return n;
  const int more = n + 1;
  double needed = 0.0;
  int by = 0;
  for (int m = 0; m < 2; ++m) {
    const double c = Circle_Chord_Minimum(alfa0, more, {g.rule[m]});
    if (c > needed) {
      needed = c;
      by = m;
    }
  }
  *reason = QStringLiteral(
                "Auf Kreis %1 mit r = %2 haben höchstens %3 Verbindungsmittel Platz: bei %4 wäre der Abstand auf "
                "dem Kreis 2 r sin(180°/n) = %5, nötig sind %6 (%7: %8).")
                .arg(circle)
                .arg(mm(r))
                .arg(n)
                .arg(more)
                .arg(mm(Circle_Chord(r, more)), mm(needed), g.member[by], g.source[by]);
  return n;
}

}  // namespace

MainWindowBramid_2::ArrangementLimits MainWindowBramid_2::arrangement_limits() {
  BRAMID_2_INPUT& in = bramid_2_data.input;
  const DesignInputFromWidgets kept(&in);
  members_into_record(&in);
  ArrangementLimits l;
  // Grid: neighbours along a row at the grid's angle, along a column across
  // it (the diamond grid's columns lean with the shear, which grows with dy).
  const bool along_mh = rb_anordnung_raster_ortho_MH->isChecked();
  const bool diamond = rb_anordnung_raster_raute->isChecked();
  const double phi = along_mh ? in.alfa_mh : in.alfa_sh;
  // A spacing that no two fasteners have (one column: no dx, one row: no
  // dy) has no limit.
  const GroupRules grid = group_rules(&in.vm_raster);
  if (sb_spalten->value() > 1) l.dx = step_limit(grid, phi, 1.0, QStringLiteral("Rasterabstand dx:"), &l.dx_reason);
  const double shear = Diamond_Shear(diamond ? 2 : 0, sb_zeilen->value(), 1.0, in.alfa_sh, in.alfa_mh);
  const double column_dir = phi + Degrees_From_Radians(std::atan2(-1.0, shear));
  if (sb_zeilen->value() > 1)
    l.dy = step_limit(grid, column_dir, std::hypot(shear, 1.0), QStringLiteral("Rasterabstand dy:"), &l.dy_reason);
  // Circles.
  const GroupRules c1 = group_rules(&in.vm_kreis1);
  const GroupRules c2 = group_rules(&in.vm_kreis2);
  QString member;
  const double apart = bramid_2_data.circles_distance_min(&member);
  l.r2_max = sb_r1->value() - apart;
  // Before a fastener is chosen no member sets the distance.
  const QString rule =
      QStringLiteral("Mindestabstand der Kreise") + (member.isEmpty() ? QString() : QStringLiteral(", ") + member);
  l.r2_reason = QStringLiteral("Kreis 2: r2 höchstens r1 - %1 = %2 (%3).").arg(mm(apart), mm(l.r2_max), rule);
  l.n1_max = count_limit(sb_r1->value(), sb_r1_alfa->value(), c1, 1, circle_counts_[0], &l.n1_reason);
  l.n2_max = count_limit(sb_r2->value(), sb_r2_alfa->value(), c2, 2, circle_counts_[1], &l.n2_reason);
  return l;
}

QStringList MainWindowBramid_2::arrangement_limit_breaks(const ArrangementLimits& l, bool grid, bool circles,
                                                         bool two) const {
  QStringList lines;
  const double tolerance = kAreaBoundaryTolerance;
  // "Rasterabstand dx: mindestens ..." becomes "Rasterabstand dx = 45.0 mm
  // zu klein, mindestens ...".
  // A typed value as its field shows it (59.15 mm, not 59.2 mm beside a
  // limit of 59.2 mm).
  const auto typed = [](const VESKSpinBox* field) {
    return field->textFromValue(field->value()) + QStringLiteral(" mm");
  };
  const auto too_small = [&typed](const QString& reason, const VESKSpinBox* field) {
    return reason.section(QStringLiteral(": "), 0, 0) + QStringLiteral(" = %1 zu klein, ").arg(typed(field)) +
           reason.section(QStringLiteral(": "), 1, -1);
  };
  if (grid) {
    if (sb_vm_dx->value() < l.dx - tolerance) lines << too_small(l.dx_reason, sb_vm_dx);
    if (sb_vm_dy->value() < l.dy - tolerance) lines << too_small(l.dy_reason, sb_vm_dy);
  }
  if (circles && sb_n_r1->value() > l.n1_max)
    lines << QStringLiteral("Kreis 1: %1 Verbindungsmittel. ").arg(sb_n_r1->value()) + l.n1_reason;
  if (two) {
    if (l.r2_max < sb_r2->minimum())
      lines << QStringLiteral("Kreis 2 hat innerhalb von Kreis 1 keinen Platz: ") + l.r2_reason;
    else if (sb_r2->value() > l.r2_max + tolerance)
      lines << QStringLiteral("r2 = %1 zu groß: ").arg(typed(sb_r2)) + l.r2_reason;
    if (sb_n_r2->value() > l.n2_max)
      lines << QStringLiteral("Kreis 2: %1 Verbindungsmittel. ").arg(sb_n_r2->value()) + l.n2_reason;
  }
  return lines;
}

void MainWindowBramid_2::set_arrangement_limits() {
  TRACE_SLOT();
  const ArrangementLimits l = arrangement_limits();
  apply_limit(LimitField::Dx, l);
  apply_limit(LimitField::Dy, l);
  apply_limit(LimitField::R2, l);
  apply_limit(LimitField::N1, l);
  apply_limit(LimitField::N2, l);
}

void MainWindowBramid_2::keep_form_ranges() {
  for (VESKSpinBox* field : limited_fields()) {
    form_ranges_.insert(field, {field->minimum(), field->maximum()});
    // A field is as wide as at the form's range whatever range a rule gives
    // it: its page does not move its neighbours when a limit changes.
    field->setMinimumWidth(field->sizeHint().width());
  }
}

void MainWindowBramid_2::release_arrangement_limits() {
  for (VESKSpinBox* field : limited_fields()) {
    const auto range = form_ranges_.value(field, {field->minimum(), field->maximum()});
    field->setRange(range.first, range.second);
  }
}

QList<VESKSpinBox*> MainWindowBramid_2::limited_fields() const { return {sb_vm_dx, sb_vm_dy, sb_r2, sb_n_r1, sb_n_r2}; }

void MainWindowBramid_2::apply_limit(LimitField which, const ArrangementLimits& l) {
  switch (which) {
    case LimitField::Dx: {
      sb_vm_dx->setEnabled(!cb_dx_min->isChecked());
      const double before = sb_vm_dx->value();
      sb_vm_dx->setMaximum(kGridSpacingRange.high);
      apply_minimum(sb_vm_dx, l.dx, l.dx_reason, cb_dx_min->isChecked() && !opening_,
                    form_ranges_.value(sb_vm_dx, {kGridSpacingRange.low, kGridSpacingRange.high}).first);
      if (sb_vm_dx->value() != before) arrangement_moved_by_limits_.dx = sb_vm_dx->value();
      break;
    }
    case LimitField::Dy: {
      sb_vm_dy->setEnabled(!cb_dy_min->isChecked());
      const double before = sb_vm_dy->value();
      apply_minimum(sb_vm_dy, l.dy, l.dy_reason, cb_dy_min->isChecked() && !opening_,
                    form_ranges_.value(sb_vm_dy, {kGridSpacingRange.low, kGridSpacingRange.high}).first);
      if (sb_vm_dy->value() != before) arrangement_moved_by_limits_.dy = sb_vm_dy->value();
      break;
    }
    case LimitField::R2:
      // Without room for circle 2 the field keeps its range (a limit below
      // its minimum would pull the minimum and the value down with it); the
      // page says that circle 2 has no room.
      if (l.r2_max >= sb_r2->minimum()) apply_maximum(sb_r2, std::floor(l.r2_max), l.r2_reason, false);
      break;
    case LimitField::N1:
    case LimitField::N2: {
      const bool first = which == LimitField::N1;
      VESKSpinBox* field = first ? sb_n_r1 : sb_n_r2;
      QCheckBox* box = first ? cb_n_r1_max : cb_n_r2_max;
      const int n = first ? l.n1_max : l.n2_max;
      // Without a spacing (no fastener chosen for the circle) there is no
      // limit and nothing to fill. A toggle of the "max" box fills the count.
      if (n >= kCircleCountRange.high) {
        field->setMaximum(kCircleCountRange.high);
        field->set_limit_reasons(QString(), QString());
        break;
      }
      apply_maximum(field, std::max(1, n), first ? l.n1_reason : l.n2_reason, sender() == box);
      break;
    }
  }
}

void MainWindowBramid_2::set_min_dx() {
  TRACE_SLOT();
  apply_limit(LimitField::Dx, arrangement_limits());
}

void MainWindowBramid_2::set_min_dy() {
  TRACE_SLOT();
  apply_limit(LimitField::Dy, arrangement_limits());
}

void MainWindowBramid_2::set_max_r2() {
  TRACE_SLOT();
  apply_limit(LimitField::R2, arrangement_limits());
}

void MainWindowBramid_2::set_max_n_kreis1() {
  TRACE_SLOT();
  apply_limit(LimitField::N1, arrangement_limits());
}

void MainWindowBramid_2::set_max_n_kreis2() {
  TRACE_SLOT();
  apply_limit(LimitField::N2, arrangement_limits());
}

void MainWindowBramid_2::preset_circle_2() {
  TRACE_SLOT();
  if (!rb_anordnung_2kreis->isChecked()) return;
  adopt_connection_fastener();
  // Circle 2 keeps what it holds while that keeps the rules; otherwise
  // (its radius too large, or too small for its places) it takes the largest
  // radius they allow and at most the places that radius holds. Without room
  // it is left as it is, and the page says why.
  const ArrangementLimits l = arrangement_limits();
  if (l.r2_max < sb_r2->minimum()) return;
  const double r2 = std::floor(l.r2_max);
  if (sb_r2->value() > l.r2_max + kAreaBoundaryTolerance || sb_n_r2->value() > l.n2_max) {
    sb_r2->setMaximum(r2);
    sb_r2->setValue(r2);
  }
  const ArrangementLimits at_radius = arrangement_limits();
  if (sb_n_r2->value() > at_radius.n2_max) {
    sb_n_r2->setMaximum(std::max(1, at_radius.n2_max));
    sb_n_r2->setValue(std::max(1, at_radius.n2_max));
  }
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
