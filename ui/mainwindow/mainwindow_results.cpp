// The result display: the resistance of one fastener in the two sets of
// result panes (modes 0 and 1), and the checks of a whole connection as up
// to sixteen rows of title, utilisation bar and percentage with a coloured
// group box (mode 2).
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QStandardItemModel>

#include <cmath>
#include <string>

#include "bramid_2_data.h"
#include "check_bearing.h"
#include "check_fasteners.h"
#include "check_shared.h"
#include "mainwindow_bramid_2.h"
#include "mainwindow_bramid_2_p.h"
#include "qimsg.h"
#include "result_panes.h"
#include "vm_result_values.h"
#include "vm_subforms.h"

namespace {

// A bar shows at most 120 %; above 100 % it turns red, and so does the
// group box when the largest utilisation exceeds 1 (both unrounded).
constexpr int kBarMaximum = 120;
constexpr double kBarFailPercent = 100.0;
// Beyond this the percentage reads as infinite.
constexpr double kInfinitePercent = 99999.0;

const char* const kBoxTailFail =
    "; color : red;  border-width: 1px; border-color: red; border-style: solid; border-radius: 4px;}";
const char* const kBoxTailOk =
    "; color : green;  border-width: 1px; border-color: green; border-style: solid; border-radius: 4px;}";
// A connection that passes with a warning beside its rows (fasteners left
// out, a node not in equilibrium, a penetration below its minimum, the
// design's message on a nail): amber, not the green of a plain pass.
const char* const kBoxWarning = "#ffe599";
const char* const kBoxTailWarning =
    "; color : #7a5a00;  border-width: 1px; border-color: #7a5a00; border-style: solid; border-radius: 4px;}";
const char* const kNoteWarningStyle = "QLabel { color: #7a5a00; }";
const char* const kNoteFailStyle = "QLabel { color: #b00000; }";

// The line above results that no longer belong to the input, and the colour
// of their texts.
const char* const kStaleText = "Ergebnisse veraltet: die Eingabe wurde nach der Berechnung geändert.";
const char* const kStaleStyle = "QLabel { color: #7a5a00; font-weight: bold; }";
const char* const kStaleTextStyle = "QLabel { color: #909090; }";

// Characters of a line of the note below the result rows: its lines are
// broken here, so that a long note neither widens the window nor is cut.
constexpr int kNoteLineWidth = 72;

// The text with every line broken at blanks into lines of at most `width`
// characters (a longer word stands alone).
QString wrapped(const QString& text, int width) {
  QStringList out;
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    QString line;
    for (const QString& word : paragraph.split(QLatin1Char(' '))) {
      if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
        out << line;
        line.clear();
      }
      line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    out << line;
  }
  return out.join(QLatin1Char('\n'));
}

// A fastener that cannot be designed shows as "Verbindungsmittel 9990 %":
// the reasons of the check, as the print list gives them.
QStringList not_verifiable_reasons(BRAMID_2_DATA& data) {
  QStringList lines;
  if (!data.input.nw_verbindungsmittel || data.vm_massgebend.ausnutzung < kNotVerifiable) return lines;
  for (const FASTENER_FAILURE& f : data.fastener_failures(-1))
    lines << QStringLiteral("Verbindungsmittel nicht nachweisbar (Nr. %1): %2")
                 .arg(Fastener_Numbers_Text(f.numbers), f.text);
  return lines;
}

// Holes in a plate that bear nothing ("Lochleibung 9990 %"): why, as the
// print list gives it.
QStringList bearing_void_notes(BRAMID_2_DATA& data) {
  QStringList lines;
  if (!Bearing_Check_Applies(data.input) && data.input.holzart_sh != MAT_ALU_PLATE &&
      data.input.holzart_mh != MAT_ALU_PLATE)
    return lines;
  for (const QString& reason : data.bearing_void_reasons())
    lines << QStringLiteral("Lochleibung nicht nachweisbar: ") + reason;
  return lines;
}

// Each group of nails, staples or screws: its point-side penetration with
// its ratio to d and the rule taken, a least penetration of the rules in
// force that it does not reach, the design's message 137 where it stands.
// warned: set when a note is a warning (a least penetration not reached, a
// message of the design).
QStringList penetration_notes(BRAMID_2_DATA& data, bool* warned) {
  QStringList lines;
  const BRAMID_2_INPUT& in = data.input;
  if (!in.nw_verbindungsmittel) return lines;
  const struct {
    const VM_DATA_MASKE* mask;
    const char* name;
  } groups[] = {{&in.vm_raster, "Raster"}, {&in.vm_kreis1, "Kreis 1"}, {&in.vm_kreis2, "Kreis 2"}};
  for (const auto& g : groups) {
    const bool used = g.mask == &in.vm_raster ? in.anordnung >= 0 && in.anordnung <= 2
                                              : in.anordnung == 4 || (in.anordnung == 3 && g.mask == &in.vm_kreis1);
    if (!used) continue;
    const PENETRATION_TEXT t = Group_Penetration_Text(&data, g.mask, QStringLiteral("t_pen"));
    if (t.penetration.isEmpty()) continue;
    lines << QString::fromUtf8(g.name) + QStringLiteral(": ") + t.penetration;
    if (!t.minimum.isEmpty()) lines << t.minimum;
    if (!t.message.isEmpty()) lines << t.message;
    if ((!t.minimum.isEmpty() && !t.minimum_kept) || !t.message.isEmpty()) *warned = true;
  }
  return lines;
}

// The combinations whose node is not in equilibrium, each with the member
// group whose load governed (the first few; the rest counted).
QStringList equilibrium_notes(const BRAMID_2_DATA& data) {
  constexpr int kShown = 4;
  QStringList lines;
  int more = 0;
  for (int i = 0; i < data.lasten.size(); ++i) {
    const QString note = data.equilibrium_note(i, true);
    if (note.isEmpty()) continue;
    if (lines.size() < kShown)
      lines << data.lasten[i].name + QStringLiteral(": ") + note;
    else
      ++more;
  }
  if (more == 1) lines << QStringLiteral("... und eine weitere Lastkombination nicht im Gleichgewicht (Druckliste).");
  if (more > 1)
    lines << QStringLiteral("... und %1 weitere Lastkombinationen nicht im Gleichgewicht (Druckliste).").arg(more);
  return lines;
}

}  // namespace

int utilisation_bar_value(double percent) {
  if (!(percent <= kBarMaximum)) return kBarMaximum;  // also for a value that is not a number
  return static_cast<int>(std::trunc(percent));
}

bool utilisation_bar_fails(double percent) { return !(percent <= kBarFailPercent); }

QString utilisation_text(double percent) {
  if (!(percent <= kInfinitePercent)) return QString(QChar(0x221E));
  // A value above 100 % never reads "100 %".
  return Verdict_Figure(percent, 0, kBarFailPercent) + QStringLiteral(" %");
}

QString result_box_style(double max_utilisation, const QColor& ok, const QColor& fail, bool warned) {
  const bool failed = !Utilisation_Fulfilled(max_utilisation);
  if (!failed && warned)
    return QStringLiteral("QGroupBox { background-color: ") + QString::fromLatin1(kBoxWarning) +
           QString::fromLatin1(kBoxTailWarning);
  return QStringLiteral("QGroupBox { background-color: ") + (failed ? fail : ok).name() +
         QString::fromLatin1(failed ? kBoxTailFail : kBoxTailOk);
}

const char* result_box_outcome(double max_utilisation, bool warned) {
  if (!Utilisation_Fulfilled(max_utilisation)) return "fail";
  return warned ? "warning" : "ok";
}

QString utilisation_row_text(double percent, const QString& governs) {
  const QString figure = utilisation_text(percent);
  return governs.isEmpty() ? figure : figure + QStringLiteral(" (") + governs + QStringLiteral(")");
}

QString check_value_text(double utilisation, const QString& governs) {
  // The model marks a check it cannot verify with this one value (the
  // connection check's rows compare it so as well).
  if (utilisation == kNotVerifiable) return QStringLiteral("nicht nachweisbar");
  return utilisation_row_text(utilisation * 100.0, governs);
}

// ---------------------------------------------------------------------------
// Modes 0 and 1.

void MainWindowBramid_2::display_nachweise_widerstand(QObject* obj) {
  TRACE_SLOT();
  const int mode = mode_combo->currentData().toInt();
  if (mode == BERECHNUNG_ANSCHLUSS) return;
  const bool asked = obj && (obj == actionCalculation || obj == actionDrucken || obj == actionDruckvorschau);
  if (!action_cal_auto->isChecked() && !asked) return;

  for (QWidget* pane : std::initializer_list<QWidget*>{vm_erg_widerstand, vm_erg_duebel, vm_erg_fehler,
                                                       vm_erg_widerstand_2, vm_erg_duebel_2, vm_erg_fehler_2})
    pane->hide();
  mark_resistance_current();
  maske2data();
  Erg_Verbindungsmittel erg{};
  const int code = bramid_2_data.cal_nachweise(&erg, &bramid_2_data.input.vm_maske, 0);
  actionCalculation->setEnabled(bramid_2_data.results_current == 0);
  // Mode 1 computes nothing here: the capacity table comes into being while
  // the print list is written.
  if (code == 0 && mode != BERECHNUNG_EINZEL_VM) return;

  VM_RESULT_VALUES values = result_values_of(erg);
  values.refusal_detail = refusal_detail(code, bramid_2_data.input.vm_maske, erg);
  values.axial_note = axial_note(bramid_2_data.input.vm_maske, erg);
  values.penetration_note = penetration_note(bramid_2_data.input.vm_maske, erg);
  const int type = current_tree_type();
  const int assy_thread = vm_ben_assy->ui.cob_ben_gewinde->currentIndex();
  const int spax_thread = vm_ben_spax->ui.cob_ben_gewinde->currentIndex();
  // A refusal as the design gave it (a member's material named where it has
  // no k_mod), copied before anything else asks the library for a text.
  BRAMID_2_DATA& data = bramid_2_data;
  const std::string refusal =
      code != 0 ? std::string(data.design_refusal_text(code, &data.input.vm_maske, 0, data.input.schnittig))
                : std::string();
  const char* why = code != 0 ? refusal.c_str() : nullptr;
  show_design_result(vm_erg_widerstand, vm_erg_duebel, vm_erg_fehler, code, values, type, assy_thread, spax_thread,
                     why);
  show_design_result(vm_erg_widerstand_2, vm_erg_duebel_2, vm_erg_fehler_2, code, values, type, assy_thread,
                     spax_thread, why);
}

// ---------------------------------------------------------------------------
// Mode 2.

bool MainWindowBramid_2::single_fastener() const {
  const BRAMID_2_INPUT& in = bramid_2_data.input;
  switch (in.anordnung) {
    case 0:
    case 1:
    case 2:
      return in.zeilen * in.spalten == 1;
    case 3:
      return in.n_r1 == 1;
    case 4:
      return in.n_r1 + in.n_r2 == 1;
    default:
      return false;
  }
}

void MainWindowBramid_2::show_result_rows(int rows) {
  const int h = fontMetrics().height();
  const QVector<CHECK_RESULT>& results = bramid_2_data.check_results;
  const int shown = std::min<int>(rows, result_row_count);
  for (int i = 0; i < shown; ++i) {
    const double u = results[i].utilisation * 100.0;
    QProgressBar* bar = result_bars[i];
    bar->setValue(utilisation_bar_value(u));
    bar->setStyleSheet(utilisation_bar_fails(u) ? bar_style_fail : bar_style_ok);
    bar->setMaximumHeight(h);
    for (QLabel* label : {result_name_labels[i], result_value_labels[i]}) {
      label->setFont(font());
      label->setStyleSheet(QString());
    }
    result_name_labels[i]->setText(results[i].title);
    // The percentage with the resistance that governs it, where the check
    // names one (a plate); a check that cannot be verified says so.
    result_value_labels[i]->setText(check_value_text(results[i].utilisation, results[i].governs));
    result_value_labels[i]->setProperty("governs", results[i].governs);
    result_name_labels[i]->show();
    result_value_labels[i]->show();
    bar->show();
  }
  clear_result_rows(shown);
}

void MainWindowBramid_2::clear_result_rows(int from) {
  const int h = fontMetrics().height();
  for (int i = std::max(from, 0); i < result_row_count; ++i) {
    result_name_labels[i]->hide();
    result_value_labels[i]->hide();
    result_bars[i]->hide();
    result_bars[i]->setValue(0);
    result_name_labels[i]->setFont(font());
    result_name_labels[i]->setText(QString());
    result_value_labels[i]->setFont(font());
    result_value_labels[i]->setText(QString());
    result_value_labels[i]->setProperty("governs", QString());
    result_bars[i]->setMaximumHeight(h);
  }
}

int MainWindowBramid_2::display_nachweise_anschluss(int nachweis_cal) {
  TRACE_SLOT_ARG(nachweis_cal);
  BRAMID_2_DATA& data = bramid_2_data;
  int c = nachweis_cal;
  QObject* from = sender();
  if (from && (from == actionCalculation || from == actionDrucken || from == actionDruckvorschau)) {
    c = 1;
    data.results_current = 0;
  }
  gb_ergebnisse->repaint();
  maske2data();

  if (single_fastener()) {
    auto* box = new QIMsg;
    box->add_text(
        "Achtung! nur ein Verbindungsmittel vorhanden!\nEs können keine Momente übertragen werden!\n"
        "Alle Momente werden zu Null gesetzt!\nForfahren?"_latin1);
    box->set_type(3);
    box->set_question(true);
    const bool yes = box->ask();
    delete box;
    if (!yes) return 0;
    // One fastener carries no moment: the combinations go back into the
    // table with their moments zeroed, and so into the data object.
    QList<KNOTEN_SCHNITTGROESSEN> cases = data.lasten;
    model_lasten->removeRows(0, model_lasten->rowCount());
    for (KNOTEN_SCHNITTGROESSEN& k : cases)
      for (NODE_BAR& bar : k.staebe) bar.M = 0.0;
    append_load_combinations(cases);
    data.lasten = cases;
  }

  const int r = data.check_nachweise(c);
  const int k = r == 0 ? data.cal_nachweise(nullptr, nullptr, c) : 1;
  // What follows shows this calculation (nothing of it is out of date).
  if (k == 0 || r != 0) result_stale_label->hide();
  // Nothing to verify: no check chosen, or no load combination, or none
  // with a force or a moment. Neither is a pass: no rows and a neutral box
  // with the reason.
  QString nothing;
  if (k == 0 && data.check_results.isEmpty())
    nothing = QStringLiteral("Kein Nachweis gewählt");
  else if (k == 0 && !Combinations_Carry_Loads(data.input, data.lasten))
    nothing = BRAMID_2_DATA::no_loads_note();
  if (!nothing.isEmpty()) {
    actionCalculation->setEnabled(data.results_current == 0);
    clear_result_display();
    show_result_note(nothing, false);
    result_layout->setRowStretch(0, 2);
    return r;
  }
  if (k == 0) {
    actionCalculation->setEnabled(data.results_current == 0);
    show_result_rows(data.check_results.size());
    // Fasteners of the grid or the circles that the layout left out, and
    // why fasteners could not be designed ("not verifiable").
    // Fasteners left out, a least penetration not reached, the design's
    // message and a node not in equilibrium are warnings: a connection that
    // passes with one stands in the amber box, not the green.
    QStringList notes;
    bool warned = false;
    const QString omitted = data.omitted_fasteners_note();
    if (!omitted.isEmpty()) notes << omitted;
    notes << not_verifiable_reasons(data);
    notes << bearing_void_notes(data);
    notes << penetration_notes(data, &warned);
    const QStringList unbalanced = equilibrium_notes(data);
    notes << unbalanced;
    warned = warned || !omitted.isEmpty() || !unbalanced.isEmpty();
    results_warned_ = warned;
    show_result_note(notes.join(QLatin1Char('\n')), true);
  } else if (r != 0) {
    // The arrangement cannot be checked (its message is shown): no rows,
    // bars or colour of an earlier check stand beside the changed input,
    // and the pane keeps what leaves no room (the message names all limits)
    // or the spacings it breaks.
    clear_result_display();
    show_result_note(data.arrangement_message(true), true);
  }
  clear_result_rows(data.check_results.size());
  result_layout->setRowStretch(0, 2);
  if (k == 0) {
    gb_ergebnisse->setStyleSheet(result_box_style(data.max_utilisation, color_ok, color_fail, results_warned_));
    gb_ergebnisse->setProperty("outcome",
                               QString::fromLatin1(result_box_outcome(data.max_utilisation, results_warned_)));
    // The notes in the box's colour where it warns.
    if (!result_note_label->isHidden() && Utilisation_Fulfilled(data.max_utilisation) && results_warned_)
      result_note_label->setStyleSheet(QString::fromLatin1(kNoteWarningStyle));
  }
  if (k == 0 || r != 0) reveal_results();
  return r;
}

void MainWindowBramid_2::reveal_results() {
  results_unseen_ = true;
  if (tabWidget->currentWidget() == tab_schnittgroessen) scroll_to_results();
}

void MainWindowBramid_2::scroll_to_results() {
  if (!results_unseen_ || tabWidget->currentWidget() != tab_schnittgroessen || !isVisible()) return;
  results_unseen_ = false;
  // The page laid out with the rows just shown, then the whole box in view
  // (its top where it is higher than the page).
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  checks_area->ensureWidgetVisible(gb_ergebnisse, 0, 0);
}

void MainWindowBramid_2::show_result_note(const QString& text, bool warning) {
  result_note_label->setFont(font());
  result_note_label->setStyleSheet(warning ? QString::fromLatin1(kNoteFailStyle) : QString());
  result_note_label->setText(wrapped(text, kNoteLineWidth));
  result_note_label->setVisible(!text.isEmpty());
}

void MainWindowBramid_2::clear_result_display() {
  clear_result_rows(0);
  show_result_note(QString(), false);
  gb_ergebnisse->setStyleSheet(QString());
  gb_ergebnisse->setProperty("outcome", QString());
  result_stale_label->hide();
}

void MainWindowBramid_2::mark_results_out_of_date() {
  const QString line = wrapped(QString::fromUtf8(kStaleText), kNoteLineWidth);
  // The connection's rows and note.
  bool shown = false;
  for (int i = 0; i < result_row_count; ++i) {
    if (result_bars[i]->isHidden()) continue;
    shown = true;
    result_bars[i]->setStyleSheet(bar_style_stale);
    for (QLabel* label : {result_name_labels[i], result_value_labels[i]})
      label->setStyleSheet(QString::fromLatin1(kStaleTextStyle));
  }
  if (!result_note_label->isHidden()) {
    shown = true;
    result_note_label->setStyleSheet(QString::fromLatin1(kStaleTextStyle));
  }
  if (shown) {
    gb_ergebnisse->setStyleSheet(QString());
    gb_ergebnisse->setProperty("outcome", QStringLiteral("stale"));
    result_stale_label->setFont(font());
    result_stale_label->setStyleSheet(QString::fromLatin1(kStaleStyle));
    result_stale_label->setText(line);
    result_stale_label->show();
  }
  // The panes of one fastener on the fastener page and the members page.
  const std::initializer_list<QWidget*> panes[2] = {{vm_erg_widerstand, vm_erg_duebel, vm_erg_fehler},
                                                    {vm_erg_widerstand_2, vm_erg_duebel_2, vm_erg_fehler_2}};
  for (int page = 0; page < 2; ++page) {
    bool pane_shown = false;
    for (QWidget* pane : panes[page]) {
      if (pane->isHidden()) continue;
      pane_shown = true;
      pane->setEnabled(false);
    }
    if (!pane_shown) continue;
    QLabel* stale = resistance_stale_labels[page];
    stale->setStyleSheet(QString::fromLatin1(kStaleStyle));
    stale->setText(line);
    stale->show();
  }
}

void MainWindowBramid_2::mark_resistance_current() {
  for (QWidget* pane : std::initializer_list<QWidget*>{vm_erg_widerstand, vm_erg_duebel, vm_erg_fehler,
                                                       vm_erg_widerstand_2, vm_erg_duebel_2, vm_erg_fehler_2})
    pane->setEnabled(true);
  for (QLabel* stale : resistance_stale_labels) stale->hide();
}
