// The main window: construction in its fixed order, the connections of its
// widgets, dialogs and models, and the change rule.
#include "mainwindow_bramid_2.h"

#include <QGraphicsScene>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QProgressBar>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QShortcut>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTimer>

#include "bramid_2_data.h"
#include "design_message_text.h"
#include "dialog_vm.h"
#include "dlg_an_vorlagen.h"
#include "dos_text.h"
#include "exit_dialog.h"
#include "input_file.h"
#include "mainwindow_bramid_2_p.h"
#include "mainwindow_rules.h"
#include "nad_record.h"
#include "nad_select_dialog.h"
#include "options_dialog.h"
#include "options_dialog_an.h"
#include "qimsg.h"
#include "startup_values.h"
#include "stguete.h"
#include "table_delegates.h"
#include "vm_fastener_form.h"
#include "vm_lists.h"
#include "vm_subforms.h"
#include "window_place.h"

// ---------------------------------------------------------------------------
// Slot trace and process-wide state.

namespace {
QStringList* slot_trace = nullptr;
int slot_depth = 0;
}  // namespace

namespace mainwindow_state {
bool vorgebohrt_was_checked = false;
bool vorgebohrt_12_8_1_8_was_checked = false;
}  // namespace mainwindow_state

SlotTrace::SlotTrace(const char* name, const QString& argument) {
  if (slot_trace) {
    QString entry = QString(2 * slot_depth, QLatin1Char(' ')) + QLatin1String(name);
    if (!argument.isNull()) entry += QLatin1Char(':') + argument;
    slot_trace->append(entry);
  }
  ++slot_depth;
}

SlotTrace::~SlotTrace() { --slot_depth; }

void MainWindowBramid_2::set_slot_trace(QStringList* trace) { slot_trace = trace; }

void MainWindowBramid_2::reset_process_state() {
  using namespace mainwindow_state;
  vorgebohrt_was_checked = vorgebohrt_12_8_1_8_was_checked = false;
}

// ---------------------------------------------------------------------------
// Construction.

namespace {

const char* const kBarStyleOk =
    "QProgressBar {border: 2px solid grey; border-radius: 3px; text-align: center; background-color: #FFFFFF;} "
    "QProgressBar::chunk {background-color: #006400; width: 10px; margin: 0.5px; }";
const char* const kBarStyleFail =
    "QProgressBar {border: 2px solid grey; border-radius: 3px; text-align: center; background-color: #FFFFFF;} "
    "QProgressBar::chunk {background-color: #cc0000; width: 10px; margin: 0.5px; }";
// A bar of a result that no longer belongs to the input.
const char* const kBarStyleStale =
    "QProgressBar {border: 2px solid grey; border-radius: 3px; text-align: center; background-color: #FFFFFF;} "
    "QProgressBar::chunk {background-color: #a8a8a8; width: 10px; margin: 0.5px; }";

// The load-duration classes by index (KNOTEN_SCHNITTGROESSEN::kled).
const char* const kKledNames[kLoadClassCount] = {
    "ständig", "lang", "mittel", "kurz", "sehr kurz", "kurz/sehr kurz", "außergewöhnlich", "Erdbeben", "frei",
};

}  // namespace

MainWindowBramid_2::MainWindowBramid_2() : QMainWindow(nullptr) {
  // 2., 3. The calculation-mode selector.
  const QFont f(QStringLiteral("Arial"), 10);
  mode_combo = new QComboBox;
  mode_combo->setFont(f);
  mode_combo->addItem(QStringLiteral("Widerstand für ein Verbindungsmittel"), BERECHNUNG_EINZEL_VM);
  mode_combo->addItem(QStringLiteral("Tragfähigkeitstabelle erstellen"), BERECHNUNG_TABELLE);
  mode_combo->addItem(QStringLiteral("Anschluss nachweisen"), BERECHNUNG_ANSCHLUSS);
  mode_combo->setLayoutDirection(Qt::LeftToRight);
  // The list of the selector names its colours: with the white of the box
  // alone the highlighted (and hovered) entry was drawn white on white.
  mode_combo->setStyleSheet(
      QStringLiteral("QComboBox { background-color: white; color: black; "
                     "selection-background-color: rgb(186, 226, 226); selection-color: black; }"));
  mode_combo->setCurrentIndex(0);
  mode_combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  mode_combo->setMinimumHeight(25);

  // 4. The form.
  MainWindow_Resources_Init();
  setupUi(this);
  keep_page_ranges();
  keep_form_ranges();

  // 5., 6.
  bar_style_ok = QString::fromLatin1(kBarStyleOk);
  bar_style_fail = QString::fromLatin1(kBarStyleFail);
  bar_style_stale = QString::fromLatin1(kBarStyleStale);
  build_result_rows();

  // 7. Tool bar: right to left, so the caption stands left of the selector.
  build_tool_bar();

  // 8., 9.
  scene_plot = new QGraphicsScene(this);
  gv_plot->setScene(scene_plot);
  scene_anordnung = new QGraphicsScene(this);
  gv_anordnung->setScene(scene_anordnung);
  keep_views_fitted();
  setWindowTitle(QStringLiteral("ZQ-DORV, ") + position_caption);

  // 10. Service classes.
  for (QComboBox* box : {cob_nkl_sh, cob_nkl_mh})
    for (int nkl = 1; nkl <= 3; ++nkl) box->addItem(QStringLiteral("Nutzungsklasse %1").arg(nkl), nkl);

  // 11. The input file.
  bramid_2_data.read_data();

  // 12. The annex dialog, reached only through its connections.
  auto* annex_dialog = annex_dialog_ = new NA_SelectDialog;
  annex_dialog->setWindowFlags(Qt::Window);
  connect(annex_dialog, &NA_SelectDialog::naChanged, this, &MainWindowBramid_2::na_select_click);

  // 13. to 15.
  build_sub_forms();
  fill_sub_form_lists();

  // 16. to 19.
  build_fastener_tree(tree_vm);
  Activ_NAD_EC5 = Get_NAD_EC5();
  set_fastener_option_captions(fastener_form());
  fill_fastener_grade_lists(cob_vm_guete, cob_sd_guete);
  set_up_plate_hole_inputs(cob_blech_loch, sb_blech_lochspiel);
  // The resistance modes keep the staple's crown angle as alfa_klammer_sh.
  keep_file_ranges(fastener_form(), kStapleCrownRange);

  // 20., 21.
  build_capacity_tables();
  build_load_table();

  // 22. to 24.
  build_dialogs();
  first_transfer();
  connect_load_table_and_exit();

  // 25.
  loadSettings();
  loadSettings_fonts_colors();

  // 26. The change rule, then every further connection.
  apply_change_rule(annex_dialog);
  connect_inputs(annex_dialog);

  // 27. A freshly started window counts as not saved.
  actionDaten_sichern->setEnabled(true);

  // 28., 29.
  color_ok = QColor(188, 255, 207, 255);
  color_fail = QColor(255, 153, 153, 255);
  auto* shortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+A")), this);
  shortcut->setContext(Qt::WindowShortcut);
  connect(shortcut, &QShortcut::activated, this, &MainWindowBramid_2::save_ansicht);

  // 30., 31.
  plot_flip_pending = 1;
  plot_ansicht();

  // 32., 33. Inside the available area of the screen; every dialog opens
  // inside it too, the first time over the window.
  keep_input_columns_whole();
  apply_geometry_rule();
  open_on_screen();
  platform::keep_frame_on_screen(this);
  for (QWidget* dialog : std::initializer_list<QWidget*>{options_dialog, options_dialog_an, vorlagen_dialog, vm_dialog,
                                                         exit_dialog, annex_dialog})
    platform::keep_window_on_screen(dialog, this);

  // Notes on the input file (classes, types) once the window is up.
  if (!pending_notes_.isEmpty()) QTimer::singleShot(0, this, &MainWindowBramid_2::show_pending_notes);
}

// The dialogs are windows of their own, without a parent (they keep their own
// place and style): they go with the window.
MainWindowBramid_2::~MainWindowBramid_2() {
  // The base's destructor hides the window, and the field holding the focus
  // then ends its edit: nothing of it may reach this window's slots, which
  // are gone by then.
  for (QObject* child : findChildren<QObject*>()) QObject::disconnect(child, nullptr, this, nullptr);
  delete annex_dialog_;
  delete options_dialog;
  delete options_dialog_an;
  delete vorlagen_dialog;
  delete vm_dialog;
  delete exit_dialog;
}

void MainWindowBramid_2::build_result_rows() {
  result_layout = new QGridLayout(gb_ergebnisse);
  gb_ergebnisse->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  const int bar_height = fontMetrics().height();
  for (int r = 0; r < result_row_count; ++r) {
    auto* name = new QLabel;
    auto* value = new QLabel;
    auto* bar = new QProgressBar;
    result_name_labels[r] = name;
    result_value_labels[r] = value;
    result_bars[r] = bar;
    bar->setRange(0, 120);
    bar->setValue(0);
    bar->setTextVisible(false);
    bar->setStyleSheet(bar_style_ok);
    bar->setMaximumHeight(bar_height);
    name->setFont(font());
    value->setFont(font());
    name->setText(QStringLiteral(" "));
    value->setText(QStringLiteral("0 %"));
    name->hide();
    value->hide();
    bar->hide();
    result_layout->addWidget(name, r + 1, 0);
    result_layout->addWidget(bar, r + 1, 1);
    result_layout->addWidget(value, r + 1, 2);
  }
  result_note_label = new QLabel;
  result_note_label->setObjectName(QStringLiteral("lb_result_note"));
  result_note_label->hide();
  result_layout->addWidget(result_note_label, result_row_count + 1, 0, 1, 3);
  // Row 0: the line of results out of date.
  result_stale_label = new QLabel;
  result_stale_label->setObjectName(QStringLiteral("lb_result_stale"));
  result_stale_label->hide();
  result_layout->addWidget(result_stale_label, 0, 0, 1, 3);

  // The column of the sign convention, the checks and the results scrolls
  // up and down when the window is lower than it (a long result list),
  // instead of cutting its bottom. The load table beside it keeps the
  // page's height: its buttons below it stay in view, and results coming in
  // scroll their own column, never the table (the whole page scrolled, and
  // "neue Schnittgrößenkombination" lay below a screen of 1366 x 768).
  checks_area = new QScrollArea;
  checks_area->setObjectName(QStringLiteral("checks_area"));
  checks_area->setFrameShape(QFrame::NoFrame);
  checks_area->setWidgetResizable(true);
  checks_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  splitter->replaceWidget(splitter->indexOf(layoutWidget_118), checks_area);
  checks_area->setWidget(layoutWidget_118);
  // Shown with its page: the splitter shows a widget that replaces another
  // only while the splitter itself is visible, and measures none hidden.
  checks_area->show();
}

QSize MainWindowBramid_2::whole_pages_size() {
  // The page of loads and checks with its longest result list; the inputs
  // of the fastener and the arrangement page whole as they stand (they
  // scroll, as a fastener's inputs or messages beside them grow, instead of
  // growing the window).
  current_minimum_size();
  const int checks_height = whole_checks_column_size().height() + 2 * checks_area->frameWidth();
  const std::initializer_list<QScrollArea*> inputs = {sa_vm_sp1, sa_vm_options, sa_anordnung};
  for (QScrollArea* area : inputs) area->setMinimumHeight(area->widget()->minimumSizeHint().height());
  checks_area->setMinimumHeight(checks_height);
  QSize size = current_minimum_size();
  // The pane's border that the style sheet draws is wider than the tab
  // widget's measure allows for: the place the pages get, as the tab widget
  // lays them out at its measured size, tells what they still lack.
  QSize pages(0, 0);
  for (int i = 0; i < tabWidget->count(); ++i) pages = pages.expandedTo(tabWidget->widget(i)->minimumSizeHint());
  size += (pages - page_place(tabWidget->minimumSizeHint()).size()).expandedTo(QSize(0, 0));
  for (QScrollArea* area : inputs) area->setMinimumHeight(0);
  checks_area->setMinimumHeight(0);
  current_minimum_size();
  return size;
}

QRect MainWindowBramid_2::page_place(const QSize& tabs) const {
  QStyle* style = tabWidget->style();
  QStyleOptionTabWidgetFrame frame;
  frame.initFrom(tabWidget);
  frame.rect = QRect(QPoint(0, 0), tabs);
  frame.shape = tabWidget->tabBar()->shape();
  frame.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tabWidget);
  frame.tabBarSize = tabWidget->tabBar()->sizeHint();
  frame.tabBarRect = style->subElementRect(QStyle::SE_TabWidgetTabBar, &frame, tabWidget);
  return style->subElementRect(QStyle::SE_TabWidgetTabContents, &frame, tabWidget);
}

QSize MainWindowBramid_2::whole_checks_column_size() {
  // The column of the checks and results with the rows of the longest
  // result list (the fasteners, four members, the bearing) and two lines of
  // reasons, shown for the measure only.
  constexpr int kLongestList = 6;
  const QString title = QStringLiteral("Tragfähigkeit Seitenhölzer rechts");
  // A plate's row names the resistance that governs it: its longest.
  const QString value = utilisation_row_text(100.0, QStringLiteral("Regel des Programms bei Nd ≤ 0, fu,d"));
  struct Kept {
    QString name, value;
    bool hidden;
  } kept[kLongestList];
  for (int i = 0; i < kLongestList; ++i) {
    kept[i] = {result_name_labels[i]->text(), result_value_labels[i]->text(), result_bars[i]->isHidden()};
    result_name_labels[i]->setText(title);
    result_value_labels[i]->setText(value);
    for (QWidget* w : std::initializer_list<QWidget*>{result_name_labels[i], result_value_labels[i], result_bars[i]})
      w->show();
  }
  const QString reason = result_note_label->text();
  const bool reason_hidden = result_note_label->isHidden();
  result_note_label->setText(QStringLiteral("\n"));
  result_note_label->show();
  const QString stale = result_stale_label->text();
  const bool stale_hidden = result_stale_label->isHidden();
  result_stale_label->setText(QStringLiteral("\n"));
  result_stale_label->show();
  // The layouts between the rows and the column measure anew (before the
  // window is shown they keep what they measured).
  QWidget* column = checks_area->widget();
  const auto measure_anew = [this, column] {
    result_layout->invalidate();
    for (QWidget* w = gb_ergebnisse; w && w != column; w = w->parentWidget()) w->updateGeometry();
    column->layout()->invalidate();
  };
  measure_anew();
  const QSize size = column->minimumSizeHint();
  for (int i = 0; i < kLongestList; ++i) {
    result_name_labels[i]->setText(kept[i].name);
    result_value_labels[i]->setText(kept[i].value);
    for (QWidget* w : std::initializer_list<QWidget*>{result_name_labels[i], result_value_labels[i], result_bars[i]})
      w->setHidden(kept[i].hidden);
  }
  result_note_label->setText(reason);
  result_note_label->setHidden(reason_hidden);
  result_stale_label->setText(stale);
  result_stale_label->setHidden(stale_hidden);
  measure_anew();
  return size;
}

void MainWindowBramid_2::build_tool_bar() {
  auto* gap = new QWidget;
  auto* gap_layout = new QHBoxLayout(gap);
  gap_layout->setContentsMargins(0, 0, 10, 0);
  mode_label = new QLabel(QStringLiteral("Berechnungsmodus   "));
  mode_label->setFont(QFont(QStringLiteral("Arial"), 10));
  toolBar->addWidget(gap);
  toolBar->addWidget(mode_combo);
  toolBar->addWidget(mode_label);
}

void MainWindowBramid_2::build_sub_forms() {
  build_fastener_forms(this, this, this);
  const VM_RESULT_PANES second = build_result_panes(this);
  vm_erg_widerstand_2 = second.vm_erg_widerstand;
  vm_erg_fehler_2 = second.vm_erg_fehler;
  vm_erg_duebel_2 = second.vm_erg_duebel;

  // 14. Placement; above the panes the line of results out of date.
  for (int page = 0; page < 2; ++page) {
    auto* stale = new QLabel;
    stale->setObjectName(page == 0 ? QStringLiteral("lb_resistance_stale") : QStringLiteral("lb_resistance_stale_2"));
    stale->setWordWrap(true);
    stale->hide();
    resistance_stale_labels[page] = stale;
    (page == 0 ? vl_rechts : vl_rechts_2)->addWidget(stale);
  }
  place_result_panes(*this, vl_rechts);
  place_result_panes(second, vl_rechts_2);
  place_fastener_subforms(*this, vl_vm_sp1);
}

void MainWindowBramid_2::fill_sub_form_lists() {
  // cob_bolzen (6 to 24 mm), cob_guete_bolzen (FK 3.6 to FK 8.8) and the
  // head, thread and tip names of the two user-defined screws.
  fill_bolzen_lists(vm_duebel);
  fill_screw_shape_lists(vm_ben_assy, vm_ben_spax);
  limit_user_screw_names(vm_ben_assy, vm_ben_spax);
}

void MainWindowBramid_2::build_capacity_tables() {
  const int decimals = bramid_2_data.nk_sni;
  struct Table {
    QTableView* view;
    QStandardItemModel** model;
    SpinBoxDelegate** d;
    SpinBoxDelegate** l;
    tv_ButtonDelegate** remove;
  };
  // clang-format off
  const Table tables[] = {
      {tv_tabs_spaltenwerte, &model_tabs, &delegate_tabs_d, &delegate_tabs_l, &delegate_tabs_delete},
      {tv_tabz_spaltenwerte, &model_tabz, &delegate_tabz_d, &delegate_tabz_l, &delegate_tabz_delete},
  };
  // clang-format on
  for (const Table& t : tables) {
    *t.d = new SpinBoxDelegate(this, decimals, 0.4, 999.0, 1.0);
    *t.l = new SpinBoxDelegate(this, decimals, 10.0, 999.0, 1.0);
    // The cells take what the input file keeps of the values.
    (*t.d)->set_typed_decimals(kCapacityTableDecimals);
    (*t.l)->set_typed_decimals(kCapacityTableDecimals);
    *t.remove = new tv_ButtonDelegate(this);
    t.view->setItemDelegateForColumn(0, *t.d);
    t.view->setItemDelegateForColumn(1, *t.l);
    t.view->setItemDelegateForColumn(2, *t.remove);
    *t.model = new QStandardItemModel(0, 3, this);
    (*t.model)->setHorizontalHeaderItem(0, new QStandardItem(QStringLiteral("d [mm]")));
    (*t.model)->setHorizontalHeaderItem(1, new QStandardItem(QStringLiteral("l [mm]")));
    (*t.model)->setHorizontalHeaderItem(2, new QStandardItem(QString()));
    t.view->setModel(*t.model);
    t.view->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    t.view->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    t.view->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    // W2 to W5.
    if (t.view == tv_tabs_spaltenwerte) {
      connect(tv_tabs_spaltenwerte, &QAbstractItemView::clicked, this, &MainWindowBramid_2::tabs_click);
      connect(pb_tabs_new, &QPushButton::clicked, this, &MainWindowBramid_2::new_tabs_zeile_click);
    } else {
      connect(tv_tabz_spaltenwerte, &QAbstractItemView::clicked, this, &MainWindowBramid_2::tabz_click);
      connect(pb_tabz_new, &QPushButton::clicked, this, &MainWindowBramid_2::new_tabz_zeile_click);
    }
  }
  // W6.
  connect(rb_tabs_d_l, &QRadioButton::toggled, this, &MainWindowBramid_2::set_tab_aequidistand);
  connect(rb_tabz_d_l, &QRadioButton::toggled, this, &MainWindowBramid_2::set_tab_aequidistand);
  // Equidistant values: at most as many as a list holds; the list shows the
  // values of the definition while it is chosen and follows each change.
  model_tabs_equidistant = new QStandardItemModel(0, 2, this);
  model_tabz_equidistant = new QStandardItemModel(0, 2, this);
  for (QSpinBox* count : {sb_tabs_Anzahl, sb_tabz_Anzahl}) {
    count->setMaximum(kTabWerte);
    connect(count, qOverload<int>(&QSpinBox::valueChanged), this, &MainWindowBramid_2::show_equidistant_values);
  }
  for (QDoubleSpinBox* field :
       {sb_tabs_mind, sb_tabs_dd, sb_tabs_minl, sb_tabs_dl, sb_tabz_mind, sb_tabz_dd, sb_tabz_minl, sb_tabz_dl})
    connect(field, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &MainWindowBramid_2::show_equidistant_values);
  for (QRadioButton* b :
       {rb_tabs_aequidistand, rb_tabz_aequidistand, rb_tabs_d_SH, rb_tabs_d_MH, rb_tabs_alfa_SH, rb_tabs_alfa_MH,
        rb_tabs_alfa_sum, rb_tabz_d_SH, rb_tabz_d_MH, rb_tabz_alfa_SH, rb_tabz_alfa_MH, rb_tabz_alfa_sum})
    connect(b, &QRadioButton::toggled, this, &MainWindowBramid_2::show_equidistant_values);
}

void MainWindowBramid_2::build_load_table() {
  const int decimals = bramid_2_data.nk_sni;
  delegate_last_nd = new SpinBoxDelegate(this, decimals, -kBarLoadLimit, kBarLoadLimit, 1.0);
  tv_lasten->setItemDelegateForColumn(2, delegate_last_nd);
  delegate_last_vd = new SpinBoxDelegate(this, decimals, -kBarLoadLimit, kBarLoadLimit, 1.0);
  tv_lasten->setItemDelegateForColumn(4, delegate_last_vd);
  delegate_last_md = new SpinBoxDelegate(this, decimals, -kBarLoadLimit, kBarLoadLimit, 1.0);
  tv_lasten->setItemDelegateForColumn(3, delegate_last_md);
  delegate_last_kmod = new SpinBoxDelegate(this, 3, kBarKmodLow, kBarKmodHigh, 1.0);
  tv_lasten->setItemDelegateForColumn(5, delegate_last_kmod);
  // The cells take what the input file keeps.
  for (SpinBoxDelegate* d : {delegate_last_nd, delegate_last_vd, delegate_last_md, delegate_last_kmod})
    d->set_typed_decimals(kBarValueDecimals);
  kled_names.clear();
  for (const char* name : kKledNames) kled_names << QString::fromUtf8(name);
  delete_icon_ = QIcon(QStringLiteral(":/button/images/trash.png"));
  model_lasten = new QStandardItemModel(0, 6, this);
  const char* const headers[6] = {"Lastkombination\nKLED", "Stab", "Nd\n[kN]", "Md\n[kNm]", "Vd\n[kN]", "kmod\n[-]"};
  for (int c = 0; c < 6; ++c)
    model_lasten->setHorizontalHeaderItem(c, new QStandardItem(QString::fromUtf8(headers[c])));
  tv_lasten->setModel(model_lasten);
  // What the cells hold is kept beside them, in step with every edit (first
  // of all the reactions to a change of a cell).
  connect(model_lasten, &QStandardItemModel::itemChanged, this, &MainWindowBramid_2::keep_load_cell);
  connect(model_lasten, &QAbstractItemModel::rowsInserted, this, &MainWindowBramid_2::keep_inserted_load_rows);
  connect(model_lasten, &QAbstractItemModel::rowsAboutToBeRemoved, this, &MainWindowBramid_2::drop_removed_load_rows);
  connect(model_lasten, &QAbstractItemModel::modelReset, this, [this] {
    load_values_.clear();
    for (int row = 0; row < model_lasten->rowCount(); ++row) load_values_.push_back(read_load_values(row));
  });
  QHeaderView* header = tv_lasten->header();
  header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  header->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  for (int c : {2, 3, 4}) header->setSectionResizeMode(c, QHeaderView::Stretch);
  // Columns fitted to their contents are measured on a sample of rows, not
  // on every row again after each change: every combination holds each
  // kind of cell of these columns (the class, the delete cell, the names of
  // the same member ends, the sums), and any 50 rows in a row hold a whole
  // combination, so the sample gives the width that all rows give.
  header->setResizeContentsPrecision(50);
  build_load_class_list();
}

void MainWindowBramid_2::build_dialogs() {
  options_dialog = new OptionsDialog;
  options_dialog->setWindowFlags(Qt::Window);
  options_dialog_an = new OptionsDialogAn;
  options_dialog_an->setWindowFlags(Qt::Window);
  vorlagen_dialog = new Dlg_an_vorlagen;
  vorlagen_dialog->setWindowFlags(Qt::Window);
  vm_dialog = new Dialog_vm;
  vm_dialog->setWindowFlags(Qt::Window);
  vm_dialog->setWindowTitle(QStringLiteral("Verbindungsmittel - Kreis"));
  exit_dialog = new ExitDialog;
  exit_dialog->setWindowFlags(Qt::Window);
}

void MainWindowBramid_2::first_transfer() {
  // No input widget is connected yet: the slots run so that the dependent
  // enablings, limits and lists match the record read.
  opening_ = true;
  data2maske();
  set_auto_unterleg();
  set_tree_blech_duebel();
  set_user_defined_fastener();
  update_species_options();
  update_plate_hole_inputs();
  set_berechnungsmodus(0);
  set_schnittig();
  set_min_b_SH();
  set_min_b_MH();
  set_spax_benutzer();
  set_assy_benutzer();
  set_vm_anordnung_typ();
  set_arrangement_limits();
  set_nw_stab();
  set_ueberstand(0);
  note_form_values_shown();
  opening_ = false;
}

void MainWindowBramid_2::connect_load_table_and_exit() {
  connect(model_lasten, &QStandardItemModel::itemChanged, this, &MainWindowBramid_2::update_last_summen);
  connect(tv_lasten, &QAbstractItemView::clicked, this, &MainWindowBramid_2::last_click);
  connect(pb_last_delete_all, &QPushButton::clicked, this, &MainWindowBramid_2::deleteLasten_click);
  connect(pb_last_new, &QPushButton::clicked, this, &MainWindowBramid_2::newLast_click);
  connect(actionEnde, &QAction::triggered, this, &MainWindowBramid_2::saveSettings);
  connect(actionEnde, &QAction::triggered, this, &MainWindowBramid_2::maske2data);
  connect(actionEnde, &QAction::triggered, exit_dialog, &QWidget::show);
}

void MainWindowBramid_2::apply_change_rule(NA_SelectDialog* annex_dialog) {
  const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("check_actionbuttons()"));
  // Owners by which the connected widgets are listed.
  QHash<const QWidget*, QString> owners;
  owners.insert(this, QStringLiteral("window"));
  const struct {
    const QWidget* widget;
    const char* name;
  } named[] = {
      {vm_ben_nagel, "vm_ben_nagel"},
      {vm_ben_sondernagel, "vm_ben_sondernagel"},
      {vm_ben_assy, "vm_ben_assy"},
      {vm_ben_spax, "vm_ben_spax"},
      {vm_ben_klammer, "vm_ben_klammer"},
      {vm_ben_schraube, "vm_ben_schraube"},
      {vm_spax_assy, "vm_spax_assy"},
      {vm_unterleg, "vm_unterleg"},
      {vm_duebel, "vm_duebel"},
      {vm_erg_widerstand, "vm_erg_widerstand"},
      {vm_erg_fehler, "vm_erg_fehler"},
      {vm_erg_duebel, "vm_erg_duebel"},
      {vm_erg_widerstand_2, "vm_erg_widerstand_2"},
      {vm_erg_fehler_2, "vm_erg_fehler_2"},
      {vm_erg_duebel_2, "vm_erg_duebel_2"},
      {options_dialog, "options_dialog"},
      {options_dialog_an, "options_dialog_an"},
      {vorlagen_dialog, "vorlagen_dialog"},
      {vm_dialog, "vm_dialog"},
      {exit_dialog, "exit_dialog"},
      {annex_dialog, "annex_dialog"},
  };
  for (const auto& n : named) owners.insert(n.widget, QString::fromLatin1(n.name));
  auto owner_of = [&owners](const QWidget* w) {
    // The nearest: a sub-form of the window, the window, or a dialog (the
    // dialogs' own sub-forms are not listed, so the dialog owns their
    // widgets).
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
      if (owners.contains(p)) return owners.value(p);
    return QString();
  };

  // The window with its form, sub-forms, panes and tool bar, and the six
  // dialogs with their forms and sub-forms.
  QList<QWidget*> widgets = findChildren<QWidget*>();
  for (QWidget* dialog : std::initializer_list<QWidget*>{options_dialog, options_dialog_an, vorlagen_dialog, vm_dialog,
                                                         exit_dialog, annex_dialog}) {
    widgets.append(dialog);
    widgets.append(dialog->findChildren<QWidget*>());
  }
  static const char* const kPrefixes[] = {"rb", "sb", "gb", "cb", "co", "tr"};
  QSet<QWidget*> done;
  change_rule_widgets_.clear();
  for (QWidget* w : widgets) {
    if (done.contains(w)) continue;
    done.insert(w);
    const QString prefix = w->objectName().left(2);
    bool selected = false;
    for (const char* p : kPrefixes) selected = selected || prefix == QLatin1String(p);
    if (!selected) continue;
    const QMetaProperty user = w->metaObject()->userProperty();
    if (!user.isValid() || !user.isReadable() || !user.hasNotifySignal()) continue;
    connect(w, user.notifySignal(), this, slot);
    change_rule_widgets_ << owner_of(w) + QLatin1Char('/') + w->objectName();
  }
}

void MainWindowBramid_2::connect_inputs(NA_SelectDialog* annex_dialog) {
  using W = MainWindowBramid_2;
  const auto toggled = &QAbstractButton::toggled;
  const auto clicked = &QAbstractButton::clicked;
  const auto index_changed = qOverload<int>(&QComboBox::currentIndexChanged);
  const auto value_changed = qOverload<double>(&QDoubleSpinBox::valueChanged);
  const auto int_changed = qOverload<int>(&QSpinBox::valueChanged);

  // W13 to W16.
  for (QPushButton* b : {pb_vm_kreis1, pb_vm_kreis2, pb_vm_raster})
    connect(b, clicked, this, &W::show_verbindungsmittel);
  connect(btnImageFitAnordnung, clicked, this, &W::fitToWindowAnordnung);
  connect(btnImageZoomInAnordnung, clicked, this, &W::zoomInAnordnung);
  connect(btnImageZoomOutAnordnung, clicked, this, &W::zoomOutAnordnung);
  // W17, W18.
  connect(mode_combo, index_changed, this, &W::set_berechnungsmodus);
  connect(mode_combo, index_changed, this, &W::plot_ansicht);
  for (QGroupBox* g : {vm_ben_nagel->ui.gb_frei, vm_ben_schraube->ui.gb_frei, vm_ben_klammer->ui.gb_frei,
                       vm_ben_sondernagel->ui.gb_frei})
    connect(g, &QGroupBox::toggled, this, &W::set_user_defined_fastener);
  // W19, W20.
  const QList<QRadioButton*> materials_sh = {rb_holzart_NH_sh,
                                             rb_holzart_LH_sh,
                                             rb_holzart_BSH_DIN_sh,
                                             rb_holzart_BSH_EC_sh,
                                             rb_holzart_baubuche_gl70_sh,
                                             rb_holzart_baubuche_pl_sh,
                                             rb_holzart_steico_lvl_sh,
                                             rb_holzart_OSB_sh,
                                             rb_holzart_gipskarton_sh,
                                             rb_holzart_sperrholz_sh,
                                             rb_holzart_spanplatte_sh,
                                             rb_holzart_faserplatte_sh,
                                             rb_holzart_fermacell_sh,
                                             rb_holzart_kerto_s_sh,
                                             rb_holzart_kerto_q_sh,
                                             rb_holzart_stahl_sh,
                                             rb_holzart_aluminium_sh};
  const QList<QRadioButton*> materials_mh = {rb_holzart_NH_mh,
                                             rb_holzart_LH_mh,
                                             rb_holzart_BSH_DIN_mh,
                                             rb_holzart_BSH_EC_mh,
                                             rb_holzart_baubuche_gl70_mh,
                                             rb_holzart_baubuche_pl_mh,
                                             rb_holzart_steico_lvl_mh,
                                             rb_holzart_OSB_mh,
                                             rb_holzart_gipskarton_mh,
                                             rb_holzart_sperrholz_mh,
                                             rb_holzart_spanplatte_mh,
                                             rb_holzart_faserplatte_mh,
                                             rb_holzart_fermacell_mh,
                                             rb_holzart_kerto_s_mh,
                                             rb_holzart_kerto_q_mh,
                                             rb_holzart_stahl_mh,
                                             rb_holzart_aluminium_mh};
  for (QRadioButton* b : materials_sh) connect(b, clicked, this, &W::fill_cb_Holzguete_sh);
  for (QRadioButton* b : materials_mh) connect(b, clicked, this, &W::fill_cb_Holzguete_mh);
  // W21, W22.
  for (QRadioButton* b : {rb_holzart_NH_mh, rb_holzart_LH_mh, rb_holzart_BSH_DIN_mh, rb_holzart_BSH_EC_mh,
                          rb_holzart_stahl_mh, rb_holzart_aluminium_mh, rb_holzart_NH_sh, rb_holzart_LH_sh,
                          rb_holzart_BSH_DIN_sh, rb_holzart_BSH_EC_sh, rb_holzart_stahl_sh, rb_holzart_aluminium_sh})
    connect(b, toggled, this, &W::set_tree_blech_duebel);
  for (QRadioButton* b : {rb_holzart_baubuche_gl70_mh, rb_holzart_baubuche_gl70_sh})
    connect(b, clicked, this, &W::set_tree_blech_duebel);
  // W23 to W26.
  for (QRadioButton* b : {rb_verf_vereinfacht, rb_verf_genau, rb_verf_bemessung})
    connect(b, toggled, this, &W::sync_rb_verfahren_2);
  for (QRadioButton* b : {rb_verf_vereinfacht_2, rb_verf_genau_2, rb_verf_bemessung_2})
    connect(b, toggled, this, &W::sync_rb_verfahren);
  for (QRadioButton* b : {rb_sum_Last_SH, rb_sum_Last_MH}) connect(b, toggled, this, &W::enable_auto_sum_last);
  for (QRadioButton* b : {rb_sum_Last_auto_SH, rb_sum_Last_auto_MH}) connect(b, toggled, this, &W::set_auto_sum_last);
  // W27 to W32.
  connect(tree_vm, &QTreeWidget::currentItemChanged, this, &W::switch_method);
  connect(cob_vm_d, index_changed, this, &W::fill_cb_vm_l);
  connect(cob_vm_l, index_changed, this, &W::set_frei_l);
  connect(cob_vm_guete, index_changed, this, &W::set_fuk_guete);
  connect(cb_holzguete_sh, index_changed, this, &W::set_t_sh);
  connect(cb_holzguete_mh, index_changed, this, &W::set_t_mh);
  connect(cob_vm_d, index_changed, this, &W::set_t_mh);
  // The side plate's minimum thickness for Simpson nails follows their
  // diameter.
  connect(cob_vm_d, index_changed, this, &W::set_t_sh);
  // W33 to W37.
  connect(vm_ben_schraube->ui.cb_frei_schraube_du_auto, toggled, this, &W::set_auto_unterleg);
  connect(vm_ben_schraube->ui.sb_frei_schraube_d, value_changed, this, &W::set_auto_unterleg);
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
           vm_duebel->ui.cb_du_auto, vm_unterleg->ui.cb_du_auto, vm_spax_assy->ui.cb_frei_du_auto,
           vm_ben_assy->ui.cb_ben_du_auto, vm_ben_assy->ui.rb_u_gedreht})
    connect(b, toggled, this, &W::set_auto_unterleg);
  connect(vm_ben_assy->ui.sb_ben_d, value_changed, this, &W::set_auto_unterleg);
  connect(vm_ben_assy->ui.cob_ben_kopf, index_changed, this, &W::set_auto_unterleg);
  connect(cob_vm_d, index_changed, this, &W::set_auto_unterleg);
  // A connector's automatic washer is the one of the bolt chosen.
  connect(vm_duebel->ui.cob_bolzen, index_changed, this, &W::set_auto_unterleg);
  // W38 to W41; a user-defined wood screw's diameter decides its
  // predrilling as a catalogue row's does.
  connect(vm_ben_spax->ui.cob_ben_gewinde, index_changed, this, &W::set_spax_benutzer);
  connect(vm_ben_assy->ui.cob_ben_gewinde, index_changed, this, &W::set_assy_benutzer);
  connect(cb_vorgebohrt, toggled, this, &W::update_species_options);
  connect(cob_vm_d, index_changed, this, &W::update_species_options);
  // The hole in a plate: while a member is a plate and the fastener no
  // fitted bolt; its clearance when given.
  for (QRadioButton* b : {rb_holzart_stahl_sh, rb_holzart_aluminium_sh, rb_holzart_stahl_mh, rb_holzart_aluminium_mh})
    connect(b, toggled, this, &W::update_plate_hole_inputs);
  connect(cb_passbolzen, toggled, this, &W::update_plate_hole_inputs);
  connect(cob_blech_loch, index_changed, this, &W::update_plate_hole_inputs);
  connect(tree_vm, &QTreeWidget::currentItemChanged, this, &W::update_plate_hole_inputs);
  connect(vm_ben_schraube->ui.sb_frei_schraube_d, value_changed, this, &W::update_species_options);
  // W42 to W47.
  connect(rb_1_schnittig, toggled, this, &W::set_schnittig);
  connect(cb_vorgebohrt, clicked, this, &W::toggle_vorgebohrt);
  connect(cb_vorgebohrt_12_8_1_8, clicked, this, &W::toggle_vorgebohrt_12_8_1_8);
  connect(cb_geharzt, toggled, this, &W::set_geharzt);
  for (VESKSpinBox* s : {sb_delta, sb_alfa_faser})
    connect(s, &QAbstractSpinBox::editingFinished, this, &W::sync_winkel_anschluss);
  for (VESKSpinBox* s : {sb_alfa_sh, sb_alfa_mh}) connect(s, value_changed, this, &W::sync_winkel_widerstand);
  // W48 to W51.
  for (QDoubleSpinBox* s : std::initializer_list<QDoubleSpinBox*>{
           sb_alfa_sh, sb_alfa_mh, sb_delta, sb_alfa_faser, sb_b_sh, sb_b_mh, sb_t_sh, sb_t_mh, sb_l1_SH, sb_l2_SH,
           sb_l1_MH, sb_l2_MH, vm_ben_klammer->ui.sb_winkel_faser, vm_ben_klammer->ui.sb_br})
    connect(s, value_changed, this, &W::plot_ansicht);
  connect(cob_vm_d, index_changed, this, &W::plot_ansicht);
  connect(tree_vm, &QTreeWidget::currentItemChanged, this, &W::plot_ansicht);
  for (QRadioButton* b : {rb_holzart_stahl_sh, rb_holzart_stahl_mh, rb_holzart_aluminium_mh})
    connect(b, toggled, this, &W::plot_ansicht);
  // W52 to W55.
  connect(cb_b_SH_min, toggled, this, &W::set_min_b_SH);
  connect(cb_b_MH_min, toggled, this, &W::set_min_b_MH);
  connect(cb_mindestdicke_t, toggled, this, &W::set_min_b_MH);
  connect(cb_mindestdicke_t, toggled, this, &W::set_min_b_SH);
  for (VESKSpinBox* s : {sb_delta, sb_alfa_faser}) {
    connect(s, value_changed, this, &W::set_min_b_SH);
    connect(s, value_changed, this, &W::set_min_b_MH);
  }
  // W56 to W58.
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
           cb_buendig_l1_SH, cb_buendig_l2_SH, cb_buendig_l1_MH, cb_buendig_l2_MH, cb_rand_SH_o_zug, cb_rand_SH_u_zug,
           cb_rand_SH_l_zug, cb_rand_SH_r_zug, cb_rand_MH_o_zug, cb_rand_MH_u_zug, cb_rand_MH_l_zug, cb_rand_MH_r_zug,
           rb_li_SH, rb_re_SH, rb_lire_SH, rb_li_MH, rb_re_MH, rb_lire_MH})
    connect(b, toggled, this, &W::plot_ansicht);
  const QList<QRadioButton*> arrangements = {rb_anordnung_raster_ortho_SH, rb_anordnung_raster_ortho_MH,
                                             rb_anordnung_raster_raute, rb_anordnung_1kreis, rb_anordnung_2kreis};
  for (QRadioButton* b : arrangements) connect(b, toggled, this, &W::set_vm_anordnung_typ);
  for (QRadioButton* b : arrangements) connect(b, toggled, this, &W::plot_ansicht);
  for (QRadioButton* b : {rb_1_schnittig, rb_2_schnittig}) connect(b, toggled, this, &W::plot_ansicht);
  // W59 to W66.
  connect(cb_nw_staebe, toggled, this, &W::set_nw_stab);
  connect(cb_Zuganschluss, toggled, this, &W::set_nw_zug);
  for (QSpinBox* s : {sb_zeilen, sb_spalten}) connect(s, int_changed, this, &W::plot_ansicht);
  for (VESKSpinBox* s : {sb_vm_dx, sb_vm_dy, sb_r1_alfa, sb_r2_alfa, sb_r1, sb_r2, sb_n_r1, sb_n_r2})
    connect(s, value_changed, this, &W::plot_ansicht);
  connect(cb_n_r1_max, toggled, this, &W::set_max_n_kreis1);
  connect(cb_n_r2_max, toggled, this, &W::set_max_n_kreis2);
  connect(cb_show_allowd_vm_area, toggled, this, &W::plot_ansicht);
  for (QSlider* s : {sl_SH, sl_MH}) connect(s, &QSlider::valueChanged, this, &W::plot_ansicht);
  // W67 to W75.
  for (QAction* a : {actionCalculation, action_cal_auto})
    connect(a, &QAction::triggered, this, &W::display_nachweise_main);
  connect(actionDaten_sichern, &QAction::triggered, this, &W::begin_save);
  connect(&bramid_2_data, &BRAMID_2_DATA::data_saved, this, &W::data_was_saved);
  connect(actionDaten_sichern, &QAction::triggered, this, &W::saveSettings);
  connect(actionDaten_sichern, &QAction::triggered, this, &W::saveSettings_fonts_colors);
  for (QAction* a : {actionDaten_sichern, actionDruckvorschau, actionDrucken})
    connect(a, &QAction::triggered, this, &W::maske2data);
  connect(actionHilfe, &QAction::triggered, this, &W::show_helpview);
  for (QAction* a : {actionDrucken, actionDruckvorschau})
    connect(a, &QAction::triggered, this, &W::display_nachweise_main);
  connect(actionSchnittgr_import, &QAction::triggered, this, &W::schnittgroessen_import);
  connect(actionNationalerAnhang, &QAction::triggered, annex_dialog, &QWidget::show);
  connect(actionDaten_sichern, &QAction::triggered, &bramid_2_data, &BRAMID_2_DATA::write_data);
  connect(actionDaten_sichern, &QAction::triggered, this, &W::end_save);
  // W76, W77.
  connect(sb_delta, value_changed, this, &W::update_last_tview);
  for (QRadioButton* b :
       {rb_li_SH, rb_re_SH, rb_li_MH, rb_re_MH, rb_1_schnittig, rb_2_schnittig, rb_lire_SH, rb_lire_MH})
    connect(b, toggled, this, &W::update_last_tview);
  // W78 to W83.
  connect(cb_dx_min, toggled, this, &W::set_min_dx);
  connect(cb_dy_min, toggled, this, &W::set_min_dy);
  const auto mask_changed = qOverload<VM_DATA_MASKE*>(&Dialog_vm::valueChanged);
  connect(vm_dialog, mask_changed, this, &W::plot_ansicht);
  connect(vm_dialog, mask_changed, this, &W::set_min_dx);
  connect(vm_dialog, mask_changed, this, &W::set_min_dy);
  connect(vm_dialog, mask_changed, this, &W::set_max_r2);
  connect(vm_dialog, &Dialog_vm::abbruch, this, &W::restore_arrangement_after_cancel);
  connect(vm_dialog, mask_changed, this, &W::show_group_messages);
  connect(sb_r1, value_changed, this, &W::set_max_r2);
  connect(rb_anordnung_2kreis, clicked, this, &W::set_max_r2);
  connect(rb_anordnung_2kreis, clicked, this, &W::preset_circle_2);
  for (QRadioButton* b : {rb_li_SH, rb_re_SH, rb_lire_SH, rb_li_MH, rb_re_MH, rb_lire_MH})
    connect(b, toggled, this, &W::set_ueberstand);
  overhang_width_ = sb_b_sh->value();
  connect(sb_b_sh, value_changed, this, &W::set_ueberstand_breite);
  // W84 to W86.
  const QList<QRadioButton*> materials_w84 = {rb_holzart_NH_sh,
                                              rb_holzart_LH_sh,
                                              rb_holzart_BSH_DIN_sh,
                                              rb_holzart_BSH_EC_sh,
                                              rb_holzart_baubuche_gl70_sh,
                                              rb_holzart_baubuche_pl_sh,
                                              rb_holzart_kerto_s_sh,
                                              rb_holzart_kerto_q_sh,
                                              rb_holzart_steico_lvl_sh,
                                              rb_holzart_OSB_sh,
                                              rb_holzart_gipskarton_sh,
                                              rb_holzart_sperrholz_sh,
                                              rb_holzart_spanplatte_sh,
                                              rb_holzart_faserplatte_sh,
                                              rb_holzart_fermacell_sh,
                                              rb_holzart_stahl_sh,
                                              rb_holzart_aluminium_sh,
                                              rb_holzart_NH_mh,
                                              rb_holzart_LH_mh,
                                              rb_holzart_BSH_DIN_mh,
                                              rb_holzart_BSH_EC_mh,
                                              rb_holzart_baubuche_gl70_mh,
                                              rb_holzart_baubuche_pl_mh,
                                              rb_holzart_kerto_s_mh,
                                              rb_holzart_kerto_q_mh,
                                              rb_holzart_steico_lvl_mh,
                                              rb_holzart_OSB_mh,
                                              rb_holzart_gipskarton_mh,
                                              rb_holzart_sperrholz_mh,
                                              rb_holzart_spanplatte_mh,
                                              rb_holzart_faserplatte_mh,
                                              rb_holzart_fermacell_mh,
                                              rb_holzart_stahl_mh,
                                              rb_holzart_aluminium_mh};
  for (QRadioButton* b : materials_w84) connect(b, toggled, this, &W::update_last_tview);
  // k_mod of the load table follows the members' grades and service classes
  // as it follows their materials.
  for (QComboBox* box : {cb_holzguete_sh, cb_holzguete_mh, cob_nkl_sh, cob_nkl_mh})
    connect(box, index_changed, this, &W::update_last_kmod_all);
  connect(pb_vorlage, clicked, vorlagen_dialog, &Dlg_an_vorlagen::show_dialog);
  connect(tabWidget, &QTabWidget::currentChanged, this, &W::update_plot_anordnung);
  // Once the page opened is laid out.
  connect(tabWidget, &QTabWidget::currentChanged, this, [this] { QTimer::singleShot(0, this, &W::scroll_to_results); });
  inputs_connected_ = true;
}

void MainWindowBramid_2::apply_geometry_rule() {
  const QRect restored = geometry();
  if (restored.left() >= 0 && restored.top() >= 0) return;
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  setGeometry(start_geometry(restored, screen->availableGeometry()));
}

// ---------------------------------------------------------------------------
// The change rule.

void MainWindowBramid_2::check_actionbuttons() {
  TRACE_SLOT();
  actionDaten_sichern->setEnabled(true);
  bramid_2_data.results_current = 0;
  mark_results_out_of_date();
  set_min_b_SH();
  set_min_b_MH();
  // The limits of the arrangement follow every input they depend on.
  set_arrangement_limits();
  // A width changed above may have run this slot again from inside, and with
  // automatic calculation already recalculated.
  actionCalculation->setEnabled(bramid_2_data.results_current == 0);
  display_nachweise_widerstand(nullptr);
  show_group_messages();
}

void MainWindowBramid_2::show_pending_notes() {
  if (pending_notes_.isEmpty()) return;
  const QString text = pending_notes_.join(QLatin1Char('\n'));
  pending_notes_.clear();
  auto* box = new QIMsg;
  box->add_text(text.toLatin1().constData());
  box->set_type(3);
  box->run();
  delete box;
}
