// The load table: the load combinations at the node with one row per member
// end that meets there (Nd, Md, Vd, k_mod), the sums ΣH, ΣM, ΣV of each
// combination and the automatic resultant. The table is the working copy;
// maske2Last writes it into the data object's list, newLast and
// update_last_tview build it from records.
//
// Frame: the angle of a member end is that of its axis at the node in the
// drawing frame (counter-clockwise, degrees); the side member's ends lie at
// delta and delta + 180, the middle member's at 0 and 180. Forces in kN,
// moments in kNm, as the cells show them.
#include <QCoreApplication>
#include <QHeaderView>
#include <QIcon>
#include <QStandardItemModel>

#include <cmath>

#include "bramid_2_data.h"
#include "check_shared.h"
#include "holzgueten.h"
#include "mainwindow_bramid_2.h"
#include "mainwindow_bramid_2_p.h"
#include "mainwindow_rules.h"
#include "qimsg.h"

namespace {

// Roles of the load table.
constexpr int kEndRole = Qt::UserRole + 1;  // member-name cell: index of its NODE_BAR
// Member-name cell: the bar's own name (from the file or the frame model),
// which the table does not show and keeps.
constexpr int kBarNameRole = Qt::UserRole + 2;

// Columns of a member row.
enum { COL_CLASS = 0, COL_NAME = 1, COL_ND = 2, COL_MD = 3, COL_VD = 4, COL_KMOD = 5 };

// Child rows of a combination in column 0.
constexpr int kClassRow = 0;
constexpr int kDeleteRow = 1;

// Sums below this count as zero (kN, kNm): a balanced node. The cells keep
// three decimals, so a node balanced by the automatic resultant sums to less
// than half their last digit, and shows 0.000.
constexpr double kBalanced = 0.0005;

QString number_text(double value) { return QString::number(value, 'f', 3); }

// A cell read as a number; a text that is no number reads as 0.
double cell_value(const QStandardItem* item) { return item ? item->data(Qt::EditRole).toDouble() : 0.0; }

// Writes a text only when it differs, so that a write that changes nothing
// raises no further change.
void set_text(QStandardItem* item, const QString& text) {
  if (item && item->text() != text) item->setText(text);
}

QStandardItem* fixed_item(const QString& text) {
  auto* item = new QStandardItem(text);
  item->setEditable(false);
  return item;
}

}  // namespace

void MainWindowBramid_2::fill_load_members(KNOTEN_SCHNITTGROESSEN* last) {
  if (!last) return;
  const bool present[kStaebe] = {
      rb_li_SH->isChecked() || rb_lire_SH->isChecked(),
      rb_re_SH->isChecked() || rb_lire_SH->isChecked(),
      rb_li_MH->isChecked() || rb_lire_MH->isChecked(),
      rb_re_MH->isChecked() || rb_lire_MH->isChecked(),
  };
  const double delta = sb_delta->value();
  const double angles[kStaebe] = {delta, delta + 180.0, 0.0, 180.0};
  for (int i = 0; i < kStaebe; ++i) {
    last->staebe[i].vorhanden = present[i] ? 1 : 0;
    last->staebe[i].winkel = angles[i];
  }
  last->cal_resultant();
}

void MainWindowBramid_2::newLast(KNOTEN_SCHNITTGROESSEN last) {
  TRACE_SLOT();
  fill_load_members(&last);
  // A class from a damaged file would index past the class names.
  if (!load_class_known(last.kled)) {
    pending_notes_ << QStringLiteral(
                          "Lastkombination \"%1\": unbekannte Klasse der Lasteinwirkungsdauer (%2), es gilt \"%3\".")
                          .arg(last.name)
                          .arg(last.kled)
                          .arg(kled_names.value(kLoadClassFallback));
    last.kled = kLoadClassFallback;
    if (inputs_connected_) show_pending_notes();
  }

  auto* combination = new QStandardItem(last.name);
  combination->setBackground(QColor(234, 239, 136));
  auto* class_cell = fixed_item(kled_names.value(last.kled));
  auto* delete_cell = fixed_item(QStringLiteral("löschen"));
  delete_cell->setIcon(QIcon(QStringLiteral(":/button/images/trash.png")));
  delete_cell->setBackground(QColor(Qt::lightGray));
  delete_cell->setForeground(QColor(Qt::darkRed));
  combination->setChild(kClassRow, COL_CLASS, class_cell);
  combination->setChild(kDeleteRow, COL_CLASS, delete_cell);

  // The member ends named as the print list names them (plates, one shear
  // plane).
  const int shear_planes = rb_2_schnittig->isChecked() ? 2 : 1;
  int row = 0;
  for (int end = 0; end < kStaebe; ++end) {
    const NODE_BAR& bar = last.staebe[end];
    if (!bar.vorhanden) continue;
    auto* name = fixed_item(Member_Label(end, shear_planes, member_material_type(end)));
    name->setData(end, kEndRole);
    name->setData(bar.name, kBarNameRole);
    auto* kmod = new QStandardItem(number_text(bar.k_mod));
    kmod->setEnabled(false);
    combination->setChild(row, COL_NAME, name);
    combination->setChild(row, COL_ND, new QStandardItem(number_text(bar.N)));
    combination->setChild(row, COL_MD, new QStandardItem(number_text(bar.M)));
    combination->setChild(row, COL_VD, new QStandardItem(number_text(bar.V)));
    combination->setChild(row, COL_KMOD, kmod);
    ++row;
  }
  // Sums: ΣH, ΣM, ΣV.
  combination->setChild(row, COL_NAME, fixed_item(QStringLiteral("ΣH, ΣM, ΣV")));
  combination->child(row, COL_NAME)->setForeground(QColor(Qt::darkRed));
  const double sums[3] = {last.resultierende[0], last.resultierende[2], last.resultierende[1]};
  for (int i = 0; i < 3; ++i) {
    auto* sum = fixed_item(number_text(sums[i]));
    sum->setForeground(QColor(std::fabs(sums[i]) < kBalanced ? Qt::darkGreen : Qt::darkRed));
    combination->setChild(row, COL_ND + i, sum);
  }

  model_lasten->appendRow(combination);
  const int top = model_lasten->rowCount() - 1;
  tv_lasten->setFirstColumnSpanned(top, QModelIndex(), true);
  tv_lasten->expand(combination->index());

  // The class as a list over its cell; connected only now, so that building
  // a combination runs no k_mod rule.
  auto* combo = new QComboBox(tv_lasten);
  combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  combo->addItems(kled_names);
  combo->setCurrentIndex(last.kled);
  connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, &MainWindowBramid_2::update_last_kmod);
  tv_lasten->setIndexWidget(class_cell->index(), combo);

  tv_lasten->setColumnWidth(0, 170);
  for (int c : {5, 1, 3, 4}) tv_lasten->resizeColumnToContents(c);
  check_actionbuttons();
}

void MainWindowBramid_2::newLast_click() {
  TRACE_SLOT();
  newLast(KNOTEN_SCHNITTGROESSEN());
  if (rb_sum_Last_auto_SH->isChecked() || rb_sum_Last_auto_MH->isChecked()) set_auto_sum_last();
}

void MainWindowBramid_2::deleteLasten_click() {
  TRACE_SLOT();
  auto* box = new QIMsg;
  box->add_text("Wirklich alle Lasten löschen ?"_latin1);
  box->set_type(3);
  box->set_question(true);
  const bool yes = box->ask();
  delete box;
  if (!yes) return;
  model_lasten->removeRows(0, model_lasten->rowCount());
  // The results of the removed combinations are not shown again, and the
  // changed table is to be calculated.
  clear_result_display();
  check_actionbuttons();
}

void MainWindowBramid_2::last_click(const QModelIndex& index) {
  TRACE_SLOT();
  if (!index.isValid() || !index.parent().isValid()) return;
  if (index.row() != kDeleteRow || index.column() != COL_CLASS) return;
  model_lasten->removeRow(index.parent().row());
  clear_result_display();
  check_actionbuttons();
}

QStandardItem* MainWindowBramid_2::class_cell_of(int combination_row) const {
  QStandardItem* combination = model_lasten->item(combination_row, 0);
  return combination ? combination->child(kClassRow, COL_CLASS) : nullptr;
}

QComboBox* MainWindowBramid_2::class_combo_of(int combination_row) const {
  const QStandardItem* cell = class_cell_of(combination_row);
  return cell ? qobject_cast<QComboBox*>(tv_lasten->indexWidget(cell->index())) : nullptr;
}

KNOTEN_SCHNITTGROESSEN MainWindowBramid_2::load_record_of_row(int combination_row) {
  KNOTEN_SCHNITTGROESSEN last;
  fill_load_members(&last);
  const QStandardItem* combination = model_lasten->item(combination_row, 0);
  if (!combination) return last;
  last.name = combination->text();
  const QComboBox* combo = class_combo_of(combination_row);
  last.kled = combo ? combo->currentIndex() : kLoadClassFallback;
  for (int r = 0; r < combination->rowCount() - 1; ++r) {
    const QStandardItem* name = combination->child(r, COL_NAME);
    if (!name) continue;
    bool ok = false;
    const int end = name->data(kEndRole).toInt(&ok);
    if (!ok || end < 0 || end >= kStaebe) continue;
    NODE_BAR& bar = last.staebe[end];
    const QVariant own = name->data(kBarNameRole);
    bar.name = own.isValid() ? own.toString() : name->text();
    bar.N = cell_value(combination->child(r, COL_ND));
    bar.M = cell_value(combination->child(r, COL_MD));
    bar.V = cell_value(combination->child(r, COL_VD));
    bar.k_mod = cell_value(combination->child(r, COL_KMOD));
  }
  return last;
}

double MainWindowBramid_2::k_mod_of_member_end(int end, int class_index, double start) const {
  double k = start;
  Material_k_mod(member_material_type(end), member_grade_index(end), member_service_class(end), class_index, &k,
                 nullptr);
  return k;
}

void MainWindowBramid_2::update_last_summen(QStandardItem* item) {
  TRACE_SLOT();
  if (!item) return;
  const int c = item->column();
  const int pr = item->parent() ? item->parent()->row() : -1;
  if (pr >= 0 && (c == COL_CLASS || c == COL_ND || c == COL_MD || c == COL_VD)) {
    KNOTEN_SCHNITTGROESSEN last = load_record_of_row(pr);
    last.cal_resultant();
    QStandardItem* combination = model_lasten->item(pr, 0);
    const int sums_row = combination->rowCount() - 1;
    set_text(combination->child(sums_row, COL_ND), number_text(last.resultierende[0]));
    set_text(combination->child(sums_row, COL_MD), number_text(last.resultierende[2]));
    set_text(combination->child(sums_row, COL_VD), number_text(last.resultierende[1]));
  }
  if (rb_sum_Last_auto_SH->isChecked() || rb_sum_Last_auto_MH->isChecked()) set_auto_sum_last();
  check_actionbuttons();
}

void MainWindowBramid_2::update_last_kmod(int index) {
  TRACE_SLOT_ARG(index);
  const auto* combo = qobject_cast<const QComboBox*>(sender());
  if (!combo) return;
  for (int row = 0; row < model_lasten->rowCount(); ++row) {
    if (class_combo_of(row) != combo) continue;
    QStandardItem* combination = model_lasten->item(row, 0);
    for (int r = 0; r < combination->rowCount() - 1; ++r) {
      const QStandardItem* name = combination->child(r, COL_NAME);
      QStandardItem* kmod = combination->child(r, COL_KMOD);
      if (!name || !kmod) continue;
      kmod->setEnabled(index == kLoadClassFree);
      if (index != kLoadClassFree)
        kmod->setText(QString::number(k_mod_of_member_end(name->data(kEndRole).toInt(), index, 0.0), 'f', 23));
    }
  }
}

void MainWindowBramid_2::maske2Last() {
  TRACE_SLOT();
  QList<KNOTEN_SCHNITTGROESSEN>& lasten = bramid_2_data.lasten;
  lasten.clear();
  for (int row = 0; row < model_lasten->rowCount(); ++row) {
    KNOTEN_SCHNITTGROESSEN last = load_record_of_row(row);
    const QStandardItem* class_cell = class_cell_of(row);
    const bool free_class = class_cell && class_cell->text().contains(QStringLiteral("frei"));
    // k_mod of the member's material for the class, unless the class is
    // "frei" or the material has none: then the value of the cell.
    if (!free_class) {
      for (int end = 0; end < kStaebe; ++end) {
        if (!last.staebe[end].vorhanden) continue;
        const double k = k_mod_of_member_end(end, last.kled, -10.0);
        if (k > 0.0) last.staebe[end].k_mod = k;
      }
    }
    // The stored resultant is not brought up to date with the forces.
    last.resultierende[0] = last.resultierende[1] = last.resultierende[2] = 0.0;
    lasten.append(last);
  }
}

void MainWindowBramid_2::set_auto_sum_last() {
  TRACE_SLOT();
  for (int row = 0; row < model_lasten->rowCount(); ++row) {
    const bool auto_sh = rb_sum_Last_auto_SH->isChecked();
    const bool auto_mh = rb_sum_Last_auto_MH->isChecked();
    if (!auto_sh && !auto_mh) return;
    KNOTEN_SCHNITTGROESSEN last = load_record_of_row(row);
    QStandardItem* combination = model_lasten->item(row, 0);
    if (!combination) continue;
    for (int r = 0; r < combination->rowCount() - 1; ++r) {
      const QStandardItem* name = combination->child(r, COL_NAME);
      if (!name) continue;
      const int b = name->data(kEndRole).toInt();
      const bool balancing = auto_sh ? (b == SH_LINKS || b == SH_RECHTS) : (b == MH_LINKS || b == MH_RECHTS);
      QStandardItem* cells[3] = {combination->child(r, COL_ND), combination->child(r, COL_MD),
                                 combination->child(r, COL_VD)};
      if (balancing) {
        last.set_equilibrium(b);
        const NODE_BAR& bar = last.staebe[b];
        set_text(cells[0], number_text(bar.N));
        set_text(cells[1], number_text(bar.M));
        set_text(cells[2], number_text(bar.V));
      }
      for (QStandardItem* cell : cells)
        if (cell) cell->setEnabled(!balancing);
    }
  }
}

void MainWindowBramid_2::enable_auto_sum_last() {
  TRACE_SLOT();
  for (int row = 0; row < model_lasten->rowCount(); ++row) {
    QStandardItem* combination = model_lasten->item(row, 0);
    for (int r = 0; combination && r < combination->rowCount() - 1; ++r)
      for (int c : {COL_ND, COL_MD, COL_VD})
        if (QStandardItem* cell = combination->child(r, c)) cell->setEnabled(true);
  }
}

void MainWindowBramid_2::update_last_tview() {
  TRACE_SLOT();
  QCoreApplication::processEvents();
  maske2Last();
  if (model_lasten->rowCount() > 0) {
    model_lasten->removeRows(0, model_lasten->rowCount());
    check_actionbuttons();
  }
  const QList<KNOTEN_SCHNITTGROESSEN> lasten = bramid_2_data.lasten;
  for (const KNOTEN_SCHNITTGROESSEN& last : lasten) newLast(last);
  if (rb_sum_Last_auto_SH->isChecked() || rb_sum_Last_auto_MH->isChecked()) set_auto_sum_last();
}
