// The three calculation modes and the roads of the tool bar: calculate
// (also automatically), print preview and print, help, the import of
// internal forces, the options dialog of the mode, and the end of the program
// with the exit code that tells the environment whether the position was
// saved (1) or left with unsaved changes (0).
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QShowEvent>

#include <iterator>

#include "bramid_2_data.h"
#include "mainwindow_bramid_2.h"
#include "mainwindow_bramid_2_p.h"
#include "options_dialog.h"
#include "options_dialog_an.h"
#include "qimsg.h"
#include "reduvorore.h"
#include "startup_values.h"
#include "vm_subforms.h"

namespace {

int current_mode(const QComboBox* mode_combo) { return mode_combo->currentData().toInt(); }

// Help topics by page (0 to 4) of the tab widget; page 0 in the connection
// mode has a topic of its own.
// clang-format off
const char* const kHelpTopics[] = {
    "Reg_Material",
    "Reg_Verbindungsmittel",
    "Reg_Anordnung",
    "Reg_Sni",
    "Reg_Tabelle",
};
// clang-format on
const char* const kHelpTopicConnectionMembers = "Reg_Materia_anschluss";
const char* const kHelpTopicNone = "Allgemeines";

}  // namespace

void remove_print_list() { QFile::remove(QString::fromLocal8Bit(oli_path)); }

// ---------------------------------------------------------------------------
// Mode switch.

void MainWindowBramid_2::set_berechnungsmodus(int index) {
  TRACE_SLOT_ARG(index);
  const int m = current_mode(mode_combo);
  const bool connection = m == BERECHNUNG_ANSCHLUSS;

  bramid_2_data.results_current = 0;
  mark_results_out_of_date();
  if (m != BERECHNUNG_EINZEL_VM) {
    vm_erg_duebel_2->hide();
    vm_erg_widerstand_2->hide();
    vm_erg_fehler_2->hide();
  }
  actionCalculation->setEnabled(true);

  pb_vorlage->setEnabled(connection);
  actionSchnittgr_import->setEnabled(connection);
  tabWidget->setTabEnabled(tabWidget->indexOf(tab_verbindungsmittel), !connection);
  tabWidget->setTabEnabled(tabWidget->indexOf(tab_anordnung), connection);
  tabWidget->setTabEnabled(tabWidget->indexOf(tab_schnittgroessen), connection);
  tabWidget->setTabEnabled(tabWidget->indexOf(tab_tabellenmodus), m == BERECHNUNG_TABELLE);
  action_cal_auto->setEnabled(m == BERECHNUNG_EINZEL_VM);
  for (QWidget* w : std::initializer_list<QWidget*>{gb_delta, gb_KraftFaserWinkel, gb_kled, cb_b_SH_min, cb_b_MH_min})
    w->setVisible(!connection);
  gb_vz_pic->setVisible(connection);

  if (connection) {
    action_cal_auto->setChecked(false);
    // A switch to the connection mode unchecks the minimum widths of the
    // resistance mode; a position opened in the connection mode keeps what it
    // holds (no rule of this mode reads the boxes).
    if (!opening_) {
      cb_b_SH_min->setChecked(false);
      cb_b_MH_min->setChecked(false);
    }
  } else {
    lbl_delta->setEnabled(true);
    sb_delta->setEnabled(true);
  }
  gb_seitig_SH->setVisible(connection);
  gb_seitig_MH->setVisible(connection);

  // Exactly one options dialog answers the settings action: the one of the
  // connection mode or the one of the resistance modes.
  if (settings_connection) disconnect(settings_connection);
  if (connection)
    settings_connection =
        connect(actionEinstellungen, &QAction::triggered, options_dialog_an, &OptionsDialogAn::show_options);
  else
    settings_connection =
        connect(actionEinstellungen, &QAction::triggered, options_dialog, &OptionsDialog::show_options);
}

// ---------------------------------------------------------------------------
// Calculate, preview and print.

void MainWindowBramid_2::display_nachweise_main() {
  TRACE_SLOT();
  QObject* from = sender();
  int r = 0;
  maske2data();
  switch (current_mode(mode_combo)) {
    case BERECHNUNG_EINZEL_VM:
    case BERECHNUNG_TABELLE:
      display_nachweise_widerstand(from);
      break;
    case BERECHNUNG_ANSCHLUSS:
      r = display_nachweise_anschluss(1);
      break;
    default:
      break;
  }
  if (from == actionDruckvorschau && r == 0)
    bramid_2_data.Print_OliView();
  else if (from == actionDrucken && r == 0)
    bramid_2_data.Print_OliPrint();
}

// ---------------------------------------------------------------------------
// Help and import.

void MainWindowBramid_2::show_helpview() {
  TRACE_SLOT();
  const int page = tabWidget->currentIndex();
  const char* topic = kHelpTopicNone;
  if (page == 0 && current_mode(mode_combo) == BERECHNUNG_ANSCHLUSS)
    topic = kHelpTopicConnectionMembers;
  else if (page >= 0 && page < static_cast<int>(std::size(kHelpTopics)))
    topic = kHelpTopics[page];
  Helpview(topic);
}

void MainWindowBramid_2::schnittgroessen_import() {
  TRACE_SLOT();
  import_members_and_forces();
  // After an import the plain middle-member sum replaces either automatic
  // one.
  if (rb_sum_Last_auto_SH->isChecked() || rb_sum_Last_auto_MH->isChecked()) rb_sum_Last_MH->setChecked(true);
}

// ---------------------------------------------------------------------------
// Saving and the end of the program.

void MainWindowBramid_2::data_was_saved() { save_confirmed_ = true; }

void MainWindowBramid_2::begin_save() { save_confirmed_ = false; }

void MainWindowBramid_2::end_save() {
  // A save that did not write the file (its message is shown) leaves the
  // changes unsaved: saving stays offered and closing still asks.
  if (!save_confirmed_) actionDaten_sichern->setEnabled(true);
}

void MainWindowBramid_2::closeEvent(QCloseEvent* event) {
  bool yes = true;
  if (actionDaten_sichern->isEnabled()) {
    auto* box = new QIMsg;
    box->add_text("Programm beenden\nohne vorherhige\nDatensicherung ?"_latin1);
    box->set_type(3);
    box->set_question(true);
    yes = box->ask();
    delete box;
  }
  if (!yes) {
    event->ignore();
    return;
  }
  if (bramid_2_data.results_current == 0) remove_print_list();
  Progammende_ohne_Speichern();
  event->accept();
}

void MainWindowBramid_2::showEvent(QShowEvent* event) { QMainWindow::showEvent(event); }

void MainWindowBramid_2::Progammende_ohne_Speichern() {
  TRACE_SLOT();
  saveSettings();
  Progammende();
}

void MainWindowBramid_2::Progammende() {
  TRACE_SLOT();
  const bool unsaved = actionDaten_sichern->isEnabled();
  // A print list of changes that were not saved does not belong to the
  // position's input file.
  if (unsaved) remove_print_list();
  QCoreApplication::exit(unsaved ? 0 : 1);
}
