#include "result_panes.h"

#include <QGroupBox>

#include "design_message_text.h"
#include "vm_records.h"
#include "vm_subforms.h"

namespace {

// Width of the message lines in the panes.
constexpr int kLineWidth = 60;

// A connector that acts with a bolt: not the ring connector A1 (25) and not B1 (31).
bool is_connector_unit(int type) { return Is_Connector(type) && !Is_Ring_Or_Shear_Plate(type); }

void show_failure(VM_ERG_FEHLER* fehler, int code, const char* refusal, const QString& detail) {
  if (!fehler) return;
  fehler->show();
  QString text = refusal ? design_text_for_widget(refusal, kLineWidth) : design_message_text(code, kLineWidth);
  // The detail, last, is wrapped by the label alone (wrapped to the line
  // width as well, its last words stood on a line of their own).
  if (!detail.isEmpty()) text += detail;
  fehler->ui.lb_fehler->setText(text);
}

void show_connector(VM_ERG_DUEBEL* duebel, const VM_RESULT_VALUES& v) {
  if (!duebel) return;
  Ui::vm_erg_duebel& ui = duebel->ui;
  duebel->show();
  ui.lbw_FvRk_db->setText(force_text(v.fv_rk_duebel));
  ui.lbw_FvRd_db->setText(force_text(v.fv_rd_duebel));
  ui.lbw_FvRk_bo->setText(force_text(v.fv_rk_bolzen));
  ui.lbw_FvRd_bo->setText(force_text(v.fv_rd_bolzen));
  ui.lbw_FvRk_su->setText(force_text(v.fv_rk));
  ui.lbw_FvRd_su->setText(force_text(v.fv_rd));
  ui.lbw_FaxRk->setText(force_text(v.fax_rk));
  ui.lbw_FaxRd->setText(force_text(v.fax_rd));
}

// The fastener pane's box: the green of its form for a design that stands,
// amber (#ffe599, text and border #7a5a00) where a warning stands below the
// values (a nail, staple or screw too long for its members). Its property
// "outcome" holds "warning" or "ok".
void mark_fastener_pane(VM_ERG_WIDERSTAND* widerstand, bool warned) {
  QGroupBox* box = widerstand->ui.gb_erg_widerstand;
  // Styles are set only where the state changes: a new style sheet polishes
  // the pane anew and lays out the window around it.
  const bool was_warned = box->property("outcome").toString() == QStringLiteral("warning");
  if (warned == was_warned) {
    box->setProperty("outcome", warned ? QStringLiteral("warning") : QStringLiteral("ok"));
    return;
  }
  if (!box->property("form_style").isValid()) box->setProperty("form_style", box->styleSheet());
  box->setStyleSheet(warned ? QStringLiteral("QGroupBox {\n"
                                             "    background-color: #ffe599;\n"
                                             "    color: #7a5a00;\n"
                                             "    border: 1px solid #7a5a00;\n"
                                             "    border-radius: 5px;\n"
                                             "    margin-top: 1ex;\n"
                                             "}")
                            : box->property("form_style").toString());
  box->setProperty("outcome", warned ? QStringLiteral("warning") : QStringLiteral("ok"));
  widerstand->ui.lb_message->setStyleSheet(warned ? QStringLiteral("QLabel { color: #7a5a00; }") : QString());
}

void show_fastener(VM_ERG_WIDERSTAND* widerstand, const VM_RESULT_VALUES& v, bool full_thread) {
  if (!widerstand) return;
  Ui::vm_erg_widerstand& ui = widerstand->ui;
  ui.lb_message->hide();
  widerstand->show();
  ui.lbw_FvRk->setText(force_text(v.fv_rk));
  ui.lbw_FvRd->setText(force_text(v.fv_rd));
  ui.lbw_FaxRk->setText(force_text(v.fax_rk));
  ui.lbw_FaxRd->setText(force_text(v.fax_rd));
  ui.lb_druck->setEnabled(full_thread);
  ui.lbw_FvRk_druck->setEnabled(full_thread);
  ui.lbw_FvRd_druck->setEnabled(full_thread);
  ui.lbw_FvRk_druck->setText(full_thread ? force_text(v.fax_druck_rk) : QStringLiteral("---"));
  ui.lbw_FvRd_druck->setText(full_thread ? force_text(v.fax_druck_rd) : QStringLiteral("---"));
  QStringList notes;
  if (v.hinweis_code != 0) notes << design_message_text2(v.hinweis_code, kLineWidth);
  if (!v.penetration_note.isEmpty()) notes << v.penetration_note;
  if (!v.axial_note.isEmpty()) notes << v.axial_note;
  if (!notes.isEmpty()) {
    ui.lb_message->setText(notes.join(QLatin1Char('\n')));
    ui.lb_message->show();
  }
  mark_fastener_pane(widerstand, !v.penetration_note.isEmpty());
}

}  // namespace

QString force_text(double newton) { return QString::number(newton, 'f', 0) + QStringLiteral(" N"); }

void show_design_result(VM_ERG_WIDERSTAND* widerstand, VM_ERG_DUEBEL* duebel, VM_ERG_FEHLER* fehler, int code,
                        const VM_RESULT_VALUES& values, int fastener_type, int assy_thread, int spax_thread,
                        const char* refusal) {
  if (fehler) fehler->hide();
  if (widerstand) widerstand->hide();
  if (duebel) duebel->hide();
  if (code != 0) {
    show_failure(fehler, code, refusal, values.refusal_detail);
  } else if (is_connector_unit(fastener_type)) {
    show_connector(duebel, values);
  } else {
    show_fastener(widerstand, values, Is_Full_Thread_Screw(fastener_type, assy_thread, spax_thread) != 0);
  }
}

void show_design_assumption(VM_ERG_WIDERSTAND* widerstand, VM_ERG_DUEBEL* duebel, const QString& text) {
  for (QLabel* line : {widerstand ? widerstand->ui.lb_kmod : nullptr, duebel ? duebel->ui.lb_kmod : nullptr}) {
    if (!line) continue;
    line->setText(text);
    line->setVisible(!text.isEmpty());
  }
}

void show_tension_use(VM_ERG_WIDERSTAND* widerstand, VM_ERG_DUEBEL* duebel, bool used) {
  const QString why =
      used ? QString()
           : QStringLiteral("Nicht angesetzt: die Seilwirkung („Fv,Rk gemäß 8.2.2(2) erhöhen“) ist nicht gewählt.");
  const QString note = used ? QString()
                            : QStringLiteral(
                                  "F<sub>ax,Zug</sub> grau: in der Bemessung nicht angesetzt, da die Seilwirkung "
                                  "(„Fv,Rk gemäß 8.2.2(2) erhöhen“) nicht gewählt ist; F<sub>v</sub> gilt ohne sie.");
  struct Row {
    QLabel *caption, *rk, *rd, *note;
  };
  QList<Row> rows;
  if (widerstand)
    rows << Row{widerstand->ui.label_4, widerstand->ui.lbw_FaxRk, widerstand->ui.lbw_FaxRd, widerstand->ui.lb_fax_note};
  if (duebel) rows << Row{duebel->ui.label_5, duebel->ui.lbw_FaxRk, duebel->ui.lbw_FaxRd, duebel->ui.lb_fax_note};
  for (const Row& r : rows) {
    for (QLabel* l : {r.caption, r.rk, r.rd}) {
      l->setEnabled(used);
      l->setToolTip(why);
      // Grey that reads on the pane's green (the style's own is too pale).
      l->setStyleSheet(QStringLiteral("QLabel:disabled { color: rgb(100, 100, 100); }"));
    }
    r.note->setText(note);
    r.note->setVisible(!used);
  }
}
