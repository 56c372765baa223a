// The capacity-table page: what the columns, rows and cells of the table of
// mode 1 contain, the two value lists (at most 30 entries each) and their
// transfer to and from the input record. The print list computes the table
// from the record.
#include <QHeaderView>
#include <QIcon>
#include <QStandardItemModel>

#include <array>

#include "bramid_2_data.h"
#include "capacity_values.h"
#include "mainwindow_bramid_2.h"
#include "mainwindow_bramid_2_p.h"
#include "vesk_spinbox.h"
#include "vm_records.h"

namespace {

// Entries of a value list: the size of the record's arrays.
constexpr int kListRows = kTabWerte;

const char* const kTrashIcon = ":/button/images/trash.png";

// The model a value list shows: the list typed in, or the values of the
// equidistant definition (read-only; the view is disabled meanwhile).
void show_model(QTableView* view, QStandardItemModel* model) {
  if (view->model() == model) return;
  view->setModel(model);
  QHeaderView* header = view->horizontalHeader();
  header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  header->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  if (model->columnCount() > 2) header->setSectionResizeMode(2, QHeaderView::Stretch);
}

// The entries of an equidistant axis as numbers into its model (the view's
// delegates show them with the table's decimals); the headings are those of
// the typed list.
void fill_equidistant(QStandardItemModel* model, const QStandardItemModel* typed,
                      const std::vector<CAPACITY_AXIS_ENTRY>& entries) {
  model->setRowCount(0);
  for (int c = 0; c < 2; ++c)
    if (const QStandardItem* h = typed->horizontalHeaderItem(c)) model->setHorizontalHeaderItem(c, h->clone());
  for (const CAPACITY_AXIS_ENTRY& e : entries) {
    QList<QStandardItem*> row;
    for (const double v : {e.first, e.second}) {
      auto* item = new QStandardItem;
      item->setData(v, Qt::EditRole);
      item->setEditable(false);
      row << item;
    }
    model->appendRow(row);
  }
}

void append_value_row(QStandardItemModel* model, QTableView* view, double d, double l) {
  if (model->rowCount() >= kListRows) return;
  // The values as the record holds them (the delegates show them with the
  // table's decimals): a length of 200.5 read from the file stays 200.5.
  QList<QStandardItem*> row;
  for (const double v : {d, l}) {
    auto* item = new QStandardItem;
    item->setData(v, Qt::EditRole);
    row << item;
  }
  auto* remove = new QStandardItem;
  remove->setIcon(QIcon(QString::fromLatin1(kTrashIcon)));
  row << remove;
  model->appendRow(row);
  view->resizeRowsToContents();
}

// The list rows into the record's arrays; the count is the number of rows.
void list_to_record(const QStandardItemModel* model, double* first, double* second, double* count) {
  *count = 0.0;
  for (int i = 0; i < model->rowCount() && i < kListRows; ++i) {
    first[i] = model->item(i, 0) ? model->item(i, 0)->data(Qt::EditRole).toDouble() : 0.0;
    second[i] = model->item(i, 1) ? model->item(i, 1)->data(Qt::EditRole).toDouble() : 0.0;
    *count = i + 1;
  }
}

// The assignment an axis is shown with: as stored, except an axis whose
// equidistant choice was never entered but whose list holds values; its
// table runs over the list (Capacity_Axis_Runs_Equidistant), so the list is
// shown chosen.
int shown_assignment(int assignment, double first, double step, double count) {
  if (assignment == 0 && count > 0.0 && !Capacity_Axis_Runs_Equidistant(assignment, first, step)) return 1;
  return assignment;
}

using RadioCode = std::pair<QRadioButton*, int>;

void set_radios(std::initializer_list<RadioCode> radios, int value) {
  for (const RadioCode& r : radios) r.first->setChecked(r.second == value);
}

void take_radios(std::initializer_list<RadioCode> radios, int* field) {
  for (const RadioCode& r : radios) {
    if (r.first->isChecked()) {
      *field = r.second;
      return;
    }
  }
}

// The definition of an axis (first value, increment, first length, length
// increment) and its assignment. An axis that runs over its list keeps the
// definition as read until a field is changed (an axis never entered keeps
// its 0, which the fields show as 1.0; nothing designs it) and the
// assignment 0 of such an axis, which runs over its list as 1 does; an
// equidistant axis takes the values it shows.
void take_axis(QRadioButton* equidistant, QRadioButton* listed, const std::array<VESKSpinBox*, 4>& fields,
               const std::array<double*, 4>& values, int* assignment) {
  const bool list = listed->isChecked();
  for (std::size_t i = 0; i < fields.size(); ++i) *values[i] = list ? fields[i]->kept_value() : fields[i]->value();
  if (list && *assignment == 0 && !Capacity_Axis_Runs_Equidistant(0, *values[0], *values[1])) return;
  take_radios({{equidistant, 0}, {listed, 1}}, assignment);
}

}  // namespace

void MainWindowBramid_2::set_tab_aequidistand() {
  TRACE_SLOT();
  bool has_item = false;
  const int type = current_tree_type(&has_item);
  if (!has_item || type < FT_NAIL) return;
  const QString d_min = QStringLiteral("<html><head/><body><p>min - ∅</p></body></html>");
  const QString d_step = QStringLiteral("<html><head/><body><p>&Delta; - ∅</p></body></html>");
  const QString v_min = QStringLiteral("<html><head/><body><p>min - Wert</p></body></html>");
  const QString v_step = QStringLiteral("<html><head/><body><p>&Delta;</p></body></html>");
  // A diameter × length content takes two values per entry where the
  // fastener type has a length.
  const bool columns = rb_tabs_d_l->isChecked() && Capacity_Axis_Has_Length(type);
  lb_tabs_mind->setText(columns ? d_min : v_min);
  lb_tabs_dd->setText(columns ? d_step : v_step);
  for (QWidget* w : std::initializer_list<QWidget*>{lb_tabs_minl, lb_tabs_dl, sb_tabs_minl, sb_tabs_dl})
    w->setVisible(columns);
  const bool rows = rb_tabz_d_l->isChecked() && Capacity_Axis_Has_Length(type);
  lb_tabz_mind->setText(rows ? d_min : v_min);
  lb_tabz_dd->setText(rows ? d_step : v_step);
  for (QWidget* w : std::initializer_list<QWidget*>{lb_tabz_minl, lb_tabz_dl, sb_tabz_minl, sb_tabz_dl})
    w->setVisible(rows);
  // The fastener or the content changed: equidistant values follow.
  show_equidistant_values();
}

void MainWindowBramid_2::show_equidistant_values() {
  TRACE_SLOT();
  if (!model_tabs_equidistant || !model_tabz_equidistant) return;
  bool has_item = false;
  int type = current_tree_type(&has_item);
  if (!has_item) type = -1;
  const auto content = [](std::initializer_list<RadioCode> radios) {
    int code = -1;
    take_radios(radios, &code);
    return code;
  };
  const int columns = content({{rb_tabs_d_l, 0},
                               {rb_tabs_d_SH, 1},
                               {rb_tabs_d_MH, 2},
                               {rb_tabs_alfa_SH, 3},
                               {rb_tabs_alfa_MH, 4},
                               {rb_tabs_alfa_sum, 5}});
  const int rows = content({{rb_tabz_d_l, 0},
                            {rb_tabz_d_SH, 1},
                            {rb_tabz_d_MH, 2},
                            {rb_tabz_alfa_SH, 3},
                            {rb_tabz_alfa_MH, 4},
                            {rb_tabz_alfa_sum, 5}});
  fill_equidistant(model_tabs_equidistant, model_tabs,
                   Equidistant_Capacity_Entries(columns, type, sb_tabs_mind->value(), sb_tabs_dd->value(),
                                                sb_tabs_minl->value(), sb_tabs_dl->value(), sb_tabs_Anzahl->value()));
  fill_equidistant(model_tabz_equidistant, model_tabz,
                   Equidistant_Capacity_Entries(rows, type, sb_tabz_mind->value(), sb_tabz_dd->value(),
                                                sb_tabz_minl->value(), sb_tabz_dl->value(), sb_tabz_Anzahl->value()));
  show_model(tv_tabs_spaltenwerte, rb_tabs_aequidistand->isChecked() ? model_tabs_equidistant : model_tabs);
  show_model(tv_tabz_spaltenwerte, rb_tabz_aequidistand->isChecked() ? model_tabz_equidistant : model_tabz);
  tv_tabs_spaltenwerte->resizeRowsToContents();
  tv_tabz_spaltenwerte->resizeRowsToContents();
}

void MainWindowBramid_2::new_tabs_zeile(double d, double l) {
  TRACE_SLOT();
  append_value_row(model_tabs, tv_tabs_spaltenwerte, d, l);
}

void MainWindowBramid_2::new_tabz_zeile(double d, double l) {
  TRACE_SLOT();
  append_value_row(model_tabz, tv_tabz_spaltenwerte, d, l);
}

void MainWindowBramid_2::new_tabs_zeile_click() {
  TRACE_SLOT();
  new_tabs_zeile(6.0, 200.0);
}

void MainWindowBramid_2::new_tabz_zeile_click() {
  TRACE_SLOT();
  new_tabz_zeile(6.0, 200.0);
}

void MainWindowBramid_2::tabs_click(const QModelIndex& index) {
  TRACE_SLOT();
  if (index.isValid() && index.column() == 2) model_tabs->removeRow(index.row());
}

void MainWindowBramid_2::tabz_click(const QModelIndex& index) {
  TRACE_SLOT();
  if (index.isValid() && index.column() == 2) model_tabz->removeRow(index.row());
}

void MainWindowBramid_2::capacity_table_to_widgets() {
  const BRAMID_2_INPUT& in = bramid_2_data.input;
  set_radios({{rb_tabs_d_l, 0},
              {rb_tabs_d_SH, 1},
              {rb_tabs_d_MH, 2},
              {rb_tabs_alfa_SH, 3},
              {rb_tabs_alfa_MH, 4},
              {rb_tabs_alfa_sum, 5}},
             in.tabs_art);
  set_radios({{rb_tabs_aequidistand, 0}, {rb_tabs_werte, 1}},
             shown_assignment(in.tabs_verteilung, in.tabs_min, in.tabs_delta, in.tabs_anzahl));
  // An axis's definition as read, also the 0 of one never entered, which
  // the fields (from 1.0) show as their least value.
  sb_tabs_mind->set_kept_value(in.tabs_min);
  sb_tabs_dd->set_kept_value(in.tabs_delta);
  sb_tabs_minl->set_kept_value(in.tabs_min_l);
  sb_tabs_dl->set_kept_value(in.tabs_delta_l);
  sb_tabs_Anzahl->setValue(static_cast<int>(in.tabs_anzahl));
  for (int i = 0; i < in.tabs_anzahl && i < kListRows; ++i) new_tabs_zeile(in.tabs_werte_1[i], in.tabs_werte_2[i]);
  set_radios({{rb_tabz_d_l, 0},
              {rb_tabz_d_SH, 1},
              {rb_tabz_d_MH, 2},
              {rb_tabz_alfa_SH, 3},
              {rb_tabz_alfa_MH, 4},
              {rb_tabz_alfa_sum, 5}},
             in.tabz_art);
  set_radios({{rb_tabz_aequidistand, 0}, {rb_tabz_werte, 1}},
             shown_assignment(in.tabz_verteilung, in.tabz_min, in.tabz_delta, in.tabz_anzahl));
  set_radios({{rb_zelle_FvRk, 0},
              {rb_zelle_FvRd, 1},
              {rb_zelle_FaxRk, 2},
              {rb_zelle_FaxRd, 3},
              {rb_zelle_fhak_SH, 4},
              {rb_zelle_fhak_MH, 5},
              {rb_zelle_fhad_SH, 6},
              {rb_zelle_fhad_MH, 7}},
             in.zelle);
  sb_tabz_mind->set_kept_value(in.tabz_min);
  sb_tabz_dd->set_kept_value(in.tabz_delta);
  sb_tabz_minl->set_kept_value(in.tabz_min_l);
  sb_tabz_dl->set_kept_value(in.tabz_delta_l);
  sb_tabz_Anzahl->setValue(static_cast<int>(in.tabz_anzahl));
  for (int i = 0; i < in.tabz_anzahl && i < kListRows; ++i) new_tabz_zeile(in.tabz_werte_1[i], in.tabz_werte_2[i]);
  show_equidistant_values();
}

void MainWindowBramid_2::capacity_table_to_record() {
  BRAMID_2_INPUT& in = bramid_2_data.input;
  take_radios({{rb_tabs_d_l, 0},
               {rb_tabs_d_SH, 1},
               {rb_tabs_d_MH, 2},
               {rb_tabs_alfa_SH, 3},
               {rb_tabs_alfa_MH, 4},
               {rb_tabs_alfa_sum, 5}},
              &in.tabs_art);
  take_axis(rb_tabs_aequidistand, rb_tabs_werte, {sb_tabs_mind, sb_tabs_dd, sb_tabs_minl, sb_tabs_dl},
            {&in.tabs_min, &in.tabs_delta, &in.tabs_min_l, &in.tabs_delta_l}, &in.tabs_verteilung);
  take_radios({{rb_tabz_d_l, 0},
               {rb_tabz_d_SH, 1},
               {rb_tabz_d_MH, 2},
               {rb_tabz_alfa_SH, 3},
               {rb_tabz_alfa_MH, 4},
               {rb_tabz_alfa_sum, 5}},
              &in.tabz_art);
  take_axis(rb_tabz_aequidistand, rb_tabz_werte, {sb_tabz_mind, sb_tabz_dd, sb_tabz_minl, sb_tabz_dl},
            {&in.tabz_min, &in.tabz_delta, &in.tabz_min_l, &in.tabz_delta_l}, &in.tabz_verteilung);
  take_radios({{rb_zelle_FvRk, 0},
               {rb_zelle_FvRd, 1},
               {rb_zelle_FaxRk, 2},
               {rb_zelle_FaxRd, 3},
               {rb_zelle_fhak_SH, 4},
               {rb_zelle_fhak_MH, 5},
               {rb_zelle_fhad_SH, 6},
               {rb_zelle_fhad_MH, 7}},
              &in.zelle);
}

void MainWindowBramid_2::capacity_lists_to_record() {
  BRAMID_2_INPUT& in = bramid_2_data.input;
  // An equidistant axis stores the values it shows (its count is the number
  // of values); the list typed in stays in the window for a return to it.
  show_equidistant_values();
  list_to_record(rb_tabs_aequidistand->isChecked() ? model_tabs_equidistant : model_tabs, in.tabs_werte_1,
                 in.tabs_werte_2, &in.tabs_anzahl);
  list_to_record(rb_tabz_aequidistand->isChecked() ? model_tabz_equidistant : model_tabz, in.tabz_werte_1,
                 in.tabz_werte_2, &in.tabz_anzahl);
}
