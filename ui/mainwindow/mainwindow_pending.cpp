// Slots of the main window whose work is still to be built: the calculation
// modes and their actions, the result display, the settings, fonts, colours
// and style sheets, and the drawing of the joint. The window already makes
// every connection to them and calls them where it must (the constructor,
// the change rule, the transfer); until they are built they record their
// entry in the slot trace and change nothing, so that the window keeps its
// input rules and its transfer as they are.
#include <QCloseEvent>
#include <QShowEvent>

#include "mainwindow_bramid_2.h"
#include "mainwindow_bramid_2_p.h"

// ---- Calculation modes, actions and program end ----

void MainWindowBramid_2::set_berechnungsmodus(int index) { TRACE_SLOT_ARG(index); }

void MainWindowBramid_2::display_nachweise_main() { TRACE_SLOT(); }

void MainWindowBramid_2::show_helpview() { TRACE_SLOT(); }

void MainWindowBramid_2::schnittgroessen_import() { TRACE_SLOT(); }

void MainWindowBramid_2::Progammende_ohne_Speichern() { TRACE_SLOT(); }

void MainWindowBramid_2::Progammende() { TRACE_SLOT(); }

void MainWindowBramid_2::closeEvent(QCloseEvent* event) { QMainWindow::closeEvent(event); }

void MainWindowBramid_2::showEvent(QShowEvent* event) { QMainWindow::showEvent(event); }

int MainWindowBramid_2::import_members_and_forces() { return 0; }

// ---- Result display ----

void MainWindowBramid_2::display_nachweise_widerstand(QObject* obj) {
  TRACE_SLOT();
  (void)obj;
}

int MainWindowBramid_2::display_nachweise_anschluss(int nachweis_cal) {
  TRACE_SLOT_ARG(nachweis_cal);
  return 0;
}

// ---- Settings, fonts, colours and style sheets ----

void MainWindowBramid_2::loadSettings() { TRACE_SLOT(); }

void MainWindowBramid_2::saveSettings() { TRACE_SLOT(); }

void MainWindowBramid_2::loadSettings_fonts_colors() { TRACE_SLOT(); }

void MainWindowBramid_2::saveSettings_fonts_colors() { TRACE_SLOT(); }

void MainWindowBramid_2::set_application_default_color() { TRACE_SLOT(); }

void MainWindowBramid_2::updateAllWidgets(QFont font) {
  TRACE_SLOT();
  (void)font;
}

void MainWindowBramid_2::set_application_default_font() { TRACE_SLOT(); }

void MainWindowBramid_2::set_application_font() { TRACE_SLOT(); }

void MainWindowBramid_2::set_tabellen_font() { TRACE_SLOT(); }

QString MainWindowBramid_2::getMyStyleSheet() {
  TRACE_SLOT();
  return QString();
}

void MainWindowBramid_2::setMyStyleSheet(QString extraqss) {
  TRACE_SLOT();
  (void)extraqss;
}

void MainWindowBramid_2::refreshMyStyleSheet() { TRACE_SLOT(); }

void MainWindowBramid_2::set_tabelle_nachkomma() { TRACE_SLOT(); }

// ---- Joint drawing ----

void MainWindowBramid_2::plot_ansicht() { TRACE_SLOT(); }

void MainWindowBramid_2::plot_vm(QGraphicsScene* sc, VM_DATA_MASKE* vm_maske, int method, double d, double delta,
                                 double x, double y, QPointF drehPunkt, QPen PenSolid, QBrush Brush) {
  TRACE_SLOT();
  (void)sc;
  (void)vm_maske;
  (void)method;
  (void)d;
  (void)delta;
  (void)x;
  (void)y;
  (void)drehPunkt;
  (void)PenSolid;
  (void)Brush;
}

void MainWindowBramid_2::plot_ansicht_fit(bool) { TRACE_SLOT(); }

void MainWindowBramid_2::fitToWindowAnordnung() { TRACE_SLOT(); }

void MainWindowBramid_2::zoomInAnordnung() { TRACE_SLOT(); }

void MainWindowBramid_2::zoomOutAnordnung() { TRACE_SLOT(); }

void MainWindowBramid_2::scale_Anordnung(double factor) { TRACE_SLOT_ARG(factor); }

void MainWindowBramid_2::update_plot_anordnung() { TRACE_SLOT(); }

void MainWindowBramid_2::save_ansicht() { TRACE_SLOT(); }
