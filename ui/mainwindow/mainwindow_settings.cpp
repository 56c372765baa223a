// The window's appearance: geometry, state and font in the position's
// settings file, the application and table fonts in the fonts file shared
// with the sibling programs, the default colours, the style files of the
// program folder, the font choices of the options dialogs and the decimals of
// the load table.
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QSettings>
#include <QTableView>

#include <cstdio>

#include "bramid_2_data.h"
#include "dialog_window.h"
#include "exit_dialog.h"
#include "font_dialog.h"
#include "mainwindow_bramid_2.h"
#include "mainwindow_bramid_2_p.h"
#include "options_dialog.h"
#include "options_dialog_an.h"
#include "safe_file.h"
#include "startup_values.h"
#include "table_delegates.h"

namespace {

const char* const kGeometryKey = "mainwindowGeometry";
const char* const kStateKey = "mainwindowState";
const char* const kFontKey = "Font";
const char* const kTableFontKey = "FontTable";

// The style of the tab widget's pane and tabs and of the indicators below
// it, one piece a line. Pieces 31 to 34 hold a tab and four blanks after the
// opening brace and a tab before the closing one.
// clang-format off
const char* const kTabStyle[] = {
    "QTabWidget::pane {left:0px; background-color:#D0D0D0; border:3px solid #C2C7CB;",
    "border-left-color  :qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #FFFFFF, stop:1 #D0D0D0);",
    "border-top-color   :qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF, stop:1 #D0D0D0);",
    "border-right-color :qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #D0D0D0, stop:1 #616161);",
    "border-bottom-color:qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #D0D0D0, stop:1 #616161);",
    "border-radius      :6px; top: -0.2em;}",
    "QTabBar::tab {",
    "background-color: #D0D0D0;",
    "border: 3px solid;",
    "border-top-color  : qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #FFFFFF, stop: 1 #D0D0D0);",
    "border-left-color : qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 #FFFFFF, stop: 1 #D0D0D0);",
    "border-right-color: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 #D0D0D0, stop: 1 #626262);",
    "border-top-left-radius : 6px;",
    "border-top-right-radius: 6px;",
    "padding: 2px;}",
    "QTabBar::tab:text{text-align:left; }",
    "QTabBar::tab:hover {background-color: #D8D8D8;}",
    "QTabWidget::tab-bar {",
    "left: 0px;",
    "border-bottom: 0px solid #C2C7CB;",
    "alignment: center;}",
    "QTabBar::tab:!selected {",
    "margin-top   : 2px; ",
    "border-bottom: 3px solid;",
    "border-bottom-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #FFFFFF, stop: 1 #D0D0D0);}",
    "QTabBar::tab:selected {",
    "margin-left  : -2px;",
    "margin-right : -2px;",
    "border-bottom:  0px;",
    "margin-bottom: -3px;}",
    "QTabBar::tab:hover {\t    background-color: #D8D8D8;\t}",
    "QTabBar::tab:first:selected {\t    margin-left: 0; \t}",
    "QTabBar::tab:last:selected {\t    margin-right: 0;\t}",
    "QTabBar::tab:only-one {\t    margin: 0; \t}",
    "QCheckBox::indicator {subcontrol-position: top left;}",
    "QRadioButton::indicator {subcontrol-position: top left;}",
};
// clang-format on

QString path_of(const char* path) { return QString::fromLocal8Bit(path); }

// A settings file is read and written only when it is a regular file or not
// there yet: QSettings reads its file when it is made, and a FIFO at the name
// would hold the program.
bool settings_file_usable(const char* path) {
  if (path[0] == '\0') return false;
  if (!platform::exists_but_not_regular(path)) return true;
  std::fprintf(stderr, "Hinweis: die Einstellungsdatei %s ist keine gewöhnliche Datei und bleibt ungelesen\n", path);
  return false;
}

}  // namespace

QString tab_style_sheet() {
  QString style;
  for (const char* piece : kTabStyle) style += QString::fromLatin1(piece);
  return style;
}

// ---------------------------------------------------------------------------
// Window settings.

void MainWindowBramid_2::loadSettings() {
  TRACE_SLOT();
  QByteArray geometry, state;
  if (settings_file_usable(ini_path)) {
    const QSettings settings(path_of(ini_path), QSettings::IniFormat);
    geometry = settings.value(QLatin1String(kGeometryKey)).toByteArray();
    state = settings.value(QLatin1String(kStateKey)).toByteArray();
  }
  // Without a saved geometry the window opens in the middle of the screen's
  // available area (open_on_screen).
  geometry_restored_ = restoreGeometry(geometry);
  restoreState(state, 0);
}

void MainWindowBramid_2::saveSettings() {
  TRACE_SLOT();
  if (settings_file_usable(ini_path)) {
    QSettings settings(path_of(ini_path), QSettings::IniFormat);
    settings.setValue(QLatin1String(kGeometryKey), saveGeometry());
    settings.setValue(QLatin1String(kStateKey), saveState(0));
    settings.setValue(QLatin1String(kFontKey), font());
  }
  // A print list of results that do not belong to the input goes.
  if (bramid_2_data.results_current == 0) remove_print_list();
}

// ---------------------------------------------------------------------------
// Fonts file shared with the sibling programs.

void MainWindowBramid_2::loadSettings_fonts_colors() {
  TRACE_SLOT();
  if (!settings_file_usable(fonts_dir)) {
    set_application_default_color();
    return;
  }
  const QSettings settings(path_of(fonts_dir), QSettings::IniFormat);
  if (!settings.contains(QLatin1String(kFontKey))) {
    set_application_default_color();
    return;
  }
  const QFont application = settings.value(QLatin1String(kFontKey)).value<QFont>();
  const QFont table = settings.value(QLatin1String(kTableFontKey), QApplication::font()).value<QFont>();
  setFont(application);
  tv_tabs_spaltenwerte->setFont(table);
  tv_tabz_spaltenwerte->setFont(table);
  updateAllWidgets(application);
}

void MainWindowBramid_2::saveSettings_fonts_colors() {
  TRACE_SLOT();
  if (!settings_file_usable(fonts_dir)) return;
  QSettings settings(path_of(fonts_dir), QSettings::IniFormat);
  settings.setValue(QLatin1String(kFontKey), font());
  settings.setValue(QLatin1String(kTableFontKey), tv_tabs_spaltenwerte->font());
}

void MainWindowBramid_2::set_application_default_color() {
  TRACE_SLOT();
  color_background = QColor(225, 225, 225);
  setStyleSheet(QStringLiteral("QMainWindow {background-color:") + color_background.name() + QStringLiteral("; }"));
  const QString dialog_style =
      QStringLiteral("QDialog {background-color:") + color_background.name() + QStringLiteral("; }");
  options_dialog->setStyleSheet(dialog_style);
  options_dialog_an->setStyleSheet(dialog_style);
  exit_dialog->setStyleSheet(dialog_style);
  color_ok = QColor(188, 255, 207);
  color_fail = QColor(255, 153, 153);
  color_toolbar = QColor(208, 208, 208);
  toolBar->setStyleSheet(QStringLiteral("QToolBar {background-color:") + color_toolbar.name() + QStringLiteral("; }"));
  tabWidget->setStyleSheet(tab_style_sheet());
  // The styled tabs are wider than the plain ones: the window makes room for
  // every tab's whole text instead of cutting it ("H…r").
  tabWidget->setElideMode(Qt::ElideNone);
  tabWidget->setUsesScrollButtons(false);
}

// ---------------------------------------------------------------------------
// Fonts.

void MainWindowBramid_2::updateAllWidgets(QFont font) {
  TRACE_SLOT();
  for (QWidget* w : QApplication::allWidgets()) {
    if (qobject_cast<QTableView*>(w) || w->objectName() == QLatin1String("pb_font_default")) continue;
    w->setFont(font);
    w->update();
  }
}

void MainWindowBramid_2::set_table_fonts(const QFont& font) {
  for (QTableView* view : {tv_tabs_spaltenwerte, tv_tabz_spaltenwerte}) {
    view->horizontalHeader()->setFont(font);
    view->verticalHeader()->setFont(font);
    view->setFont(font);
  }
}

void MainWindowBramid_2::set_application_default_font() {
  TRACE_SLOT();
  const QFont f(QStringLiteral("Arial"), 10);
  set_table_fonts(f);
  updateAllWidgets(f);
}

void MainWindowBramid_2::set_application_font() {
  TRACE_SLOT();
  // After a cancel the dialog gives the window's font back, applied again.
  updateAllWidgets(platform::font_dialog(font()));
}

void MainWindowBramid_2::set_tabellen_font() {
  TRACE_SLOT();
  set_table_fonts(platform::font_dialog(tv_tabs_spaltenwerte->font()));
}

// ---------------------------------------------------------------------------
// Style files.

QString MainWindowBramid_2::getMyStyleSheet() {
  TRACE_SLOT();
  return Program_Style_Text();
}

void MainWindowBramid_2::setMyStyleSheet(QString extraqss) {
  TRACE_SLOT();
  my_style_sheet = extraqss + getMyStyleSheet();
  refreshMyStyleSheet();
}

void MainWindowBramid_2::refreshMyStyleSheet() {
  TRACE_SLOT();
  setStyleSheet(my_style_sheet);
  set_application_default_font();
}

// ---------------------------------------------------------------------------
// Load table.

void MainWindowBramid_2::set_tabelle_nachkomma() {
  TRACE_SLOT();
  for (SpinBoxDelegate* d : {delegate_last_nd, delegate_last_vd, delegate_last_md})
    d->set_decimals(bramid_2_data.nk_sni);
  tv_lasten->viewport()->update();
}
