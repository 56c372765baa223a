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
//
// Size: positions from a frame model bring thousands of combinations. The
// table is built in one insertion per transfer and changed in place; no
// step that runs per keystroke touches a combination more than once, and
// the class of a combination is a painted list in its cell that becomes a
// real one (the cell's editor) only while it is used, so the table holds no
// widget per combination.
#include <QComboBox>
#include <QHeaderView>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPersistentModelIndex>
#include <QScopedValueRollback>
#include <QSet>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>
#include <vector>

#include "annex_switches.h"
#include "bramid_2_data.h"
#include "check_shared.h"
#include "holzgueten.h"
#include "mainwindow_bramid_2.h"
#include "mainwindow_bramid_2_p.h"
#include "mainwindow_rules.h"
#include "name_field.h"
#include "qimsg.h"
#include "table_delegates.h"

namespace {

// Roles of the load table.
constexpr int kEndRole = Qt::UserRole + 1;  // member-name cell: index of its NODE_BAR
// Member-name cell: the bar's own name (from the file or the frame model),
// which the table does not show and keeps.
constexpr int kBarNameRole = Qt::UserRole + 2;
constexpr int kClassRole = Qt::UserRole + 3;  // class cell: the load-duration class index
// Force cell locked by the automatic balance: the text the engineer had
// typed into it before, given back when the balance is switched off.
constexpr int kTypedRole = Qt::UserRole + 4;
// The property of a class list that names its class cell.
constexpr char kClassCellProperty[] = "load_class_cell";

// Columns of a member row.
enum { COL_CLASS = 0, COL_NAME = 1, COL_ND = 2, COL_MD = 3, COL_VD = 4, COL_KMOD = 5 };

// Child rows of a combination in column 0.
constexpr int kClassRow = 0;
constexpr int kDeleteRow = 1;

// Sums below this count as zero (kN, kNm): a balanced node. The cells keep
// three decimals, so a node balanced by the automatic resultant sums to less
// than half their last digit, and shows 0.000.
constexpr double kBalanced = 0.0005;

// A sum or a value the table computes: three decimals.
QString number_text(double value) { return QString::number(value, 'f', 3); }

// A value read from a record (a file, a frame model): the cell keeps it whole,
// in the shortest text that reads back as the same number; the delegate shows
// it with the column's decimals. (Written with three decimals, a load of
// 30.123456 kN read from a file was calculated and saved again as 30.123.)
QString exact_text(double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); }

// A cell read as a number; a text that is no number reads as 0.
double cell_value(const QStandardItem* item) { return item ? item->data(Qt::EditRole).toDouble() : 0.0; }

// Writes a text only when it differs, so that a write that changes nothing
// raises no further change; true when it changed the text.
bool set_text(QStandardItem* item, const QString& text) {
  if (!item || item->text() == text) return false;
  item->setText(text);
  return true;
}

// Writes a number into a cell (three decimals) as set_text does, and what
// the cell now reads as into its kept value.
bool set_number(QStandardItem* cell, double value, double& kept) {
  const QString text = number_text(value);
  if (!set_text(cell, text)) return false;
  kept = text.toDouble();
  return true;
}

QStandardItem* fixed_item(const QString& text) {
  auto* item = new QStandardItem(text);
  item->setEditable(false);
  return item;
}

bool is_class_cell(const QModelIndex& index) {
  return index.isValid() && index.parent().isValid() && index.row() == kClassRow && index.column() == COL_CLASS;
}

// Column 0 of the load table: the class cell of a combination shows the
// class as a closed list box and edits it with one; the combination names
// and the delete cells as any cell.
class LoadClassDelegate : public QStyledItemDelegate {
 public:
  LoadClassDelegate(QTreeView* view, const QStringList& names, MainWindowBramid_2* window)
      : QStyledItemDelegate(view), names_(names), window_(window) {
    // The list box the cells are drawn and measured as: never shown, it
    // takes the view's font and style sheet.
    look_ = new QComboBox(view);
    look_->setObjectName(QStringLiteral("load_class_look"));
    look_->hide();
    look_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    look_->addItems(names_);
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    if (!is_class_cell(index)) return QStyledItemDelegate::paint(painter, option, index);
    QStyleOptionComboBox box;
    box.initFrom(look_);
    box.rect = option.rect;
    box.state = (box.state & ~QStyle::State_HasFocus) | (option.state & QStyle::State_HasFocus);
    box.editable = false;
    box.frame = true;
    box.currentText = index.data(Qt::DisplayRole).toString();
    QStyle* style = look_->style();
    style->drawComplexControl(QStyle::CC_ComboBox, &box, painter, look_);
    style->drawControl(QStyle::CE_ComboBoxLabel, &box, painter, look_);
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (is_class_cell(index)) size.setHeight(std::max(size.height(), look_->sizeHint().height()));
    return size;
  }

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    if (!is_class_cell(index)) return QStyledItemDelegate::createEditor(parent, option, index);
    auto* combo = new QComboBox(parent);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->addItems(names_);
    combo->setCurrentIndex(index.data(kClassRole).toInt());
    combo->setProperty(kClassCellProperty, QVariant::fromValue(QPersistentModelIndex(index)));
    // Connected only now, so that opening the list runs no k_mod rule; a
    // choice takes effect at once, as it is made.
    QObject::connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), window_,
                     &MainWindowBramid_2::update_last_kmod);
    return combo;
  }

  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo || !is_class_cell(index)) return QStyledItemDelegate::setEditorData(editor, index);
    const QSignalBlocker block(combo);
    combo->setCurrentIndex(index.data(kClassRole).toInt());
  }

  // The class reached the cell as it was chosen (update_last_kmod). A
  // combination's name that the input file cannot give back as typed is
  // refused with a message; the name of before stays.
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    if (is_class_cell(index)) return;
    const auto* line = qobject_cast<const QLineEdit*>(editor);
    if (line && !index.parent().isValid()) {
      const QString kept = index.data(Qt::EditRole).toString();
      const QString refusal = line->text() == kept ? QString() : Name_Refusal_Message(line->text(), kept);
      if (!refusal.isEmpty()) return Show_Name_Refusal_Later(refusal);
    }
    QStyledItemDelegate::setModelData(editor, model, index);
  }

  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const override {
    editor->setGeometry(option.rect);
  }

 private:
  QStringList names_;
  MainWindowBramid_2* window_;
  QComboBox* look_;
};

}  // namespace

void MainWindowBramid_2::build_load_class_list() {
  tv_lasten->setItemDelegateForColumn(COL_CLASS, new LoadClassDelegate(tv_lasten, kled_names, this));
}

int MainWindowBramid_2::load_class_of(int combination_row) const {
  const QStandardItem* cell = class_cell_of(combination_row);
  bool ok = false;
  const int kled = cell ? cell->data(kClassRole).toInt(&ok) : -1;
  return ok && load_class_known(kled) ? kled : kLoadClassFallback;
}

void MainWindowBramid_2::set_load_class(QStandardItem* class_cell, int kled) {
  if (!class_cell) return;
  if (class_cell->data(kClassRole).toInt() != kled || !class_cell->data(kClassRole).isValid())
    class_cell->setData(kled, kClassRole);
  set_text(class_cell, kled_names.value(kled));
}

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

namespace {

// The text of a sum and its colour: dark green for a balanced node, dark red
// otherwise.
void set_sum(QStandardItem* cell, double value) {
  if (!cell) return;
  set_text(cell, number_text(value));
  const QColor colour(std::fabs(value) < kBalanced ? Qt::darkGreen : Qt::darkRed);
  if (cell->foreground().color() != colour) cell->setForeground(colour);
}

}  // namespace

// The rule of the members' k_mod (Member_K_Mod) by end and class, for one
// pass over the table: the members do not change within it.
class MainWindowBramid_2::MemberKmod {
 public:
  explicit MemberKmod(const MainWindowBramid_2* window) : window_(window) {}
  const MEMBER_K_MOD& operator()(int end, int kled) {
    if (end < 0 || end >= kStaebe || kled < 0 || kled > kLoadClassFree) {
      other_ = window_->member_k_mod_rule(end, kled);
      return other_;
    }
    if (!known_[end][kled]) {
      rule_[end][kled] = window_->member_k_mod_rule(end, kled);
      known_[end][kled] = true;
    }
    return rule_[end][kled];
  }
  // The k_mod that the record of a member end in a combination of the class
  // holds (maske2Last): the member's factor, which the calculation takes;
  // else the value given, which it takes under the class "frei" and which
  // the file keeps where it takes none (a plate, a member refused).
  double calculated(int end, int kled, double given) {
    const MEMBER_K_MOD& rule = (*this)(end, kled);
    return rule.source == K_MOD_SOURCE::MEMBER ? rule.factor : given;
  }

 private:
  const MainWindowBramid_2* window_;
  MEMBER_K_MOD rule_[kStaebe][kLoadClassFree + 1];
  bool known_[kStaebe][kLoadClassFree + 1] = {};
  MEMBER_K_MOD other_;
};

MEMBER_K_MOD MainWindowBramid_2::member_k_mod_rule(int end, int kled) const {
  return Member_K_Mod(member_material_type(end), member_grade_index(end), member_service_class(end), kled);
}

void MainWindowBramid_2::mark_k_mod_cell(QStandardItem* kmod, int end, int kled, const MEMBER_K_MOD& rule) const {
  // A plate's check takes no k_mod (a steel or aluminium plate joins with
  // the k_mod of its timber): its cell shows none and takes none. A member
  // whose material has none for the class is refused by the check: its cell
  // says so, and names the material and the class as the check does.
  if (!kmod) return;
  const bool refused = rule.source == K_MOD_SOURCE::REFUSED;
  const bool none = refused || rule.source == K_MOD_SOURCE::PLATE;
  if (kmod->data(kNoValueRole).toBool() != none) kmod->setData(none, kNoValueRole);
  // Under the column's "kmod": "kein" (no wider than a factor).
  const QString text = refused ? QStringLiteral("kein") : QString();
  if (kmod->data(kNoValueTextRole).toString() != text) {
    kmod->setData(refused ? QVariant(text) : QVariant(), kNoValueTextRole);
    kmod->setData(refused ? QVariant(QColor(Qt::darkRed)) : QVariant(), Qt::ForegroundRole);
  }
  const QString tip =
      refused ? K_Mod_Refusal_Text(member_material_type(end), member_grade_index(end), member_service_class(end), kled)
              : QString();
  if (kmod->toolTip() != tip) kmod->setData(tip.isEmpty() ? QVariant() : QVariant(tip), Qt::ToolTipRole);
  if (kmod->isEditable() == none) kmod->setEditable(!none);
}

QString MainWindowBramid_2::load_end_name(int end) const {
  // The member ends named as the print list names them (plates, one shear
  // plane).
  return Member_Label(end, rb_2_schnittig->isChecked() ? 2 : 1, member_material_type(end));
}

QList<QStandardItem*> MainWindowBramid_2::member_row(int end, const QString& label, const QString& bar_name,
                                                     const QString& nd, const QString& md, const QString& vd, int kled,
                                                     const MEMBER_K_MOD& rule, const QString& k_mod) {
  auto* name = fixed_item(label);
  name->setData(end, kEndRole);
  name->setData(bar_name, kBarNameRole);
  auto* kmod = new QStandardItem(k_mod);
  // Typed only under the class "frei"; otherwise it follows the class.
  kmod->setEnabled(kled == kLoadClassFree);
  mark_k_mod_cell(kmod, end, kled, rule);
  return {nullptr, name, new QStandardItem(nd), new QStandardItem(md), new QStandardItem(vd), kmod};
}

void MainWindowBramid_2::write_load_sums(QStandardItem* combination, const KNOTEN_SCHNITTGROESSEN& last) {
  const int row = combination->rowCount() - 1;
  set_sum(combination->child(row, COL_ND), last.resultierende[0]);
  set_sum(combination->child(row, COL_MD), last.resultierende[2]);
  set_sum(combination->child(row, COL_VD), last.resultierende[1]);
}

QStandardItem* MainWindowBramid_2::load_combination_item(KNOTEN_SCHNITTGROESSEN& last, MemberKmod& member_k_mod,
                                                         LoadValues& values) {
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
  // The class cell: the class by name and index, edited by its list.
  auto* class_cell = new QStandardItem(kled_names.value(last.kled));
  class_cell->setData(last.kled, kClassRole);
  auto* delete_cell = fixed_item(QStringLiteral("löschen"));
  delete_cell->setIcon(delete_icon_);
  delete_cell->setBackground(QColor(Qt::lightGray));
  delete_cell->setForeground(QColor(Qt::darkRed));
  combination->setChild(kClassRow, COL_CLASS, class_cell);
  combination->setChild(kDeleteRow, COL_CLASS, delete_cell);

  values.name = last.name;
  values.kled = last.kled;
  int row = 0;
  for (int end = 0; end < kStaebe; ++end) {
    const NODE_BAR& bar = last.staebe[end];
    if (!bar.vorhanden) continue;
    // The member's factor for the class, as the table computes it, where
    // the calculation takes it; otherwise k_mod as read (the calculation
    // takes it under the class "frei", a plate and a member refused none).
    const MEMBER_K_MOD& rule = member_k_mod(end, last.kled);
    const bool computed = rule.source == K_MOD_SOURCE::MEMBER;
    const QString k_mod = computed ? number_text(rule.factor) : exact_text(bar.k_mod);
    const QList<QStandardItem*> cells = member_row(end, load_end_name(end), bar.name, exact_text(bar.N),
                                                   exact_text(bar.M), exact_text(bar.V), last.kled, rule, k_mod);
    for (int c = COL_NAME; c <= COL_KMOD; ++c) combination->setChild(row, c, cells[c]);
    values.bars[end] = {true, bar.name, bar.N, bar.M, bar.V, computed ? k_mod.toDouble() : bar.k_mod};
    ++row;
  }
  // Sums: ΣH, ΣM, ΣV.
  combination->setChild(row, COL_NAME, fixed_item(QStringLiteral("ΣH, ΣM, ΣV")));
  combination->child(row, COL_NAME)->setForeground(QColor(Qt::darkRed));
  for (int c : {COL_ND, COL_MD, COL_VD}) combination->setChild(row, c, fixed_item(QString()));
  write_load_sums(combination, last);
  return combination;
}

void MainWindowBramid_2::append_load_combinations(QList<KNOTEN_SCHNITTGROESSEN> lasten) {
  if (lasten.isEmpty()) return;
  // The new rows follow the widgets as they are; rows made with another
  // basis (which no change of the widgets leaves so) are brought up to date
  // at the next refresh.
  if (load_rows_basis_set_ && !(load_rows_basis() == load_rows_basis_)) load_rows_basis_set_ = false;
  // The rows are made apart from the model and go in together; the view
  // lays them out once, after they are all there.
  tv_lasten->setUpdatesEnabled(false);
  QList<QStandardItem*> combinations;
  combinations.reserve(lasten.size());
  std::vector<LoadValues> values(static_cast<std::size_t>(lasten.size()));
  MemberKmod member_k_mod(this);
  for (int i = 0; i < lasten.size(); ++i)
    combinations << load_combination_item(lasten[i], member_k_mod, values[static_cast<std::size_t>(i)]);
  const int first = model_lasten->rowCount();
  // One by one: each goes at the end, which moves no other row; the values
  // its cells hold go with it.
  load_values_.reserve(load_values_.size() + values.size());
  {
    const QScopedValueRollback<bool> given(load_values_given_, true);
    for (int i = 0; i < combinations.size(); ++i) {
      load_values_.push_back(std::move(values[static_cast<std::size_t>(i)]));
      model_lasten->appendRow(combinations[i]);
    }
  }
  if (first == 0) {
    expand_all_load_rows();
  } else {
    // Expanded while the view's layout is still pending (each only noted);
    // spanning lays the view out once.
    for (int i = 0; i < combinations.size(); ++i) tv_lasten->expand(combinations[i]->index());
    for (int i = 0; i < combinations.size(); ++i) tv_lasten->setFirstColumnSpanned(first + i, QModelIndex(), true);
  }

  tv_lasten->setColumnWidth(0, 170);
  for (int c : {5, 1, 3, 4}) tv_lasten->resizeColumnToContents(c);
  tv_lasten->setUpdatesEnabled(true);
  check_actionbuttons();
}

void MainWindowBramid_2::expand_all_load_rows() {
  // Expanded while the view's layout is pending (each only noted), laid out
  // once before any row is spanned (the layout asks every row whether it is
  // spanned, which costs a lookup a row once any is), then spanned (each
  // only marked). (The view's own expandAll notes every cell as expanded.)
  const int n = model_lasten->rowCount();
  for (int row = 0; row < n; ++row) tv_lasten->expand(model_lasten->index(row, 0));
  tv_lasten->doItemsLayout();
  for (int row = 0; row < n; ++row) tv_lasten->setFirstColumnSpanned(row, QModelIndex(), true);
}

void MainWindowBramid_2::newLast(KNOTEN_SCHNITTGROESSEN last) {
  TRACE_SLOT();
  append_load_combinations({last});
}

void MainWindowBramid_2::newLast_click() {
  TRACE_SLOT();
  newLast(KNOTEN_SCHNITTGROESSEN());
  if (rb_sum_Last_auto_SH->isChecked() || rb_sum_Last_auto_MH->isChecked()) set_auto_sum_last();
}

bool MainWindowBramid_2::ask_yes_no(const QString& text) {
  auto* box = new QIMsg;
  box->add_text(text.toLatin1().constData());
  box->set_type(3);
  box->set_question(true);
  const bool yes = box->ask();
  delete box;
  return yes;
}

void MainWindowBramid_2::deleteLasten_click() {
  TRACE_SLOT();
  if (!ask_yes_no(QStringLiteral("Wirklich alle Lasten löschen ?"))) return;
  model_lasten->removeRows(0, model_lasten->rowCount());
  // The results of the removed combinations are not shown again, and the
  // changed table is to be calculated.
  clear_result_display();
  check_actionbuttons();
}

void MainWindowBramid_2::last_click(const QModelIndex& index) {
  TRACE_SLOT();
  if (!index.isValid() || !index.parent().isValid()) return;
  if (is_class_cell(index)) {
    // A click on the class opens its list, as on a list box.
    if (!tv_lasten->indexWidget(index)) tv_lasten->edit(index);
    if (auto* combo = qobject_cast<QComboBox*>(tv_lasten->indexWidget(index))) combo->showPopup();
    return;
  }
  if (index.row() != kDeleteRow || index.column() != COL_CLASS) return;
  // One combination goes only when the engineer says so, as all do.
  const QString name = model_lasten->itemFromIndex(index.parent())->text();
  if (!ask_yes_no(QStringLiteral("Lastkombination \"%1\" wirklich löschen ?").arg(name))) return;
  model_lasten->removeRow(index.parent().row());
  clear_result_display();
  check_actionbuttons();
}

QStandardItem* MainWindowBramid_2::class_cell_of(int combination_row) const {
  QStandardItem* combination = model_lasten->item(combination_row, 0);
  return combination ? combination->child(kClassRow, COL_CLASS) : nullptr;
}

KNOTEN_SCHNITTGROESSEN MainWindowBramid_2::load_record_of_row(int combination_row,
                                                              const KNOTEN_SCHNITTGROESSEN& frame) const {
  KNOTEN_SCHNITTGROESSEN last = frame;
  if (combination_row < 0 || combination_row >= static_cast<int>(load_values_.size())) return last;
  const LoadValues& values = load_values_[static_cast<std::size_t>(combination_row)];
  last.name = values.name;
  last.kled = values.kled;
  for (int end = 0; end < kStaebe; ++end) {
    const LoadValues::Bar& kept = values.bars[end];
    if (!kept.row) continue;
    NODE_BAR& bar = last.staebe[end];
    bar.name = kept.name;
    bar.N = kept.N;
    bar.M = kept.M;
    bar.V = kept.V;
    bar.k_mod = kept.k_mod;
  }
  return last;
}

void MainWindowBramid_2::take_load_cell(LoadValues& values, const QStandardItem* combination, int r, int c) {
  if (!combination || r < 0 || r >= combination->rowCount() - 1 || c < COL_NAME || c > COL_KMOD) return;
  const QStandardItem* name = combination->child(r, COL_NAME);
  bool ok = false;
  const int end = name ? name->data(kEndRole).toInt(&ok) : -1;
  if (!ok || end < 0 || end >= kStaebe) return;
  LoadValues::Bar& bar = values.bars[end];
  bar.row = true;
  const QStandardItem* cell = combination->child(r, c);
  switch (c) {
    case COL_NAME: {
      const QVariant own = name->data(kBarNameRole);
      bar.name = own.isValid() ? own.toString() : name->text();
      break;
    }
    case COL_ND:
      bar.N = cell_value(cell);
      break;
    case COL_MD:
      bar.M = cell_value(cell);
      break;
    case COL_VD:
      bar.V = cell_value(cell);
      break;
    default:
      bar.k_mod = cell_value(cell);
      break;
  }
}

MainWindowBramid_2::LoadValues MainWindowBramid_2::read_load_values(int combination_row) const {
  LoadValues values;
  const QStandardItem* combination = model_lasten->item(combination_row, 0);
  if (!combination) return values;
  values.name = combination->text();
  values.kled = load_class_of(combination_row);
  for (int r = 0; r < combination->rowCount() - 1; ++r)
    for (int c = COL_NAME; c <= COL_KMOD; ++c) take_load_cell(values, combination, r, c);
  return values;
}

void MainWindowBramid_2::keep_load_cell(QStandardItem* item) {
  if (!item || item->model() != model_lasten) return;
  const QStandardItem* combination = item->parent();
  const int k = (combination ? combination : item)->row();
  if (k < 0 || k >= static_cast<int>(load_values_.size())) return;
  LoadValues& values = load_values_[static_cast<std::size_t>(k)];
  if (!combination) {
    if (item->column() == 0) values.name = item->text();
  } else if (item->column() == COL_CLASS) {
    if (item->row() == kClassRow) values.kled = load_class_of(k);
  } else {
    take_load_cell(values, combination, item->row(), item->column());
  }
}

void MainWindowBramid_2::keep_inserted_load_rows(const QModelIndex& parent, int first, int last) {
  if (parent.isValid() || load_values_given_) return;
  for (int row = first; row <= last; ++row)
    load_values_.insert(load_values_.begin() + std::min<std::ptrdiff_t>(row, std::ssize(load_values_)),
                        read_load_values(row));
}

void MainWindowBramid_2::drop_removed_load_rows(const QModelIndex& parent, int first, int last) {
  if (parent.isValid()) return;
  const auto size = std::ssize(load_values_);
  const std::ptrdiff_t from = std::clamp<std::ptrdiff_t>(first, 0, size),
                       to = std::clamp<std::ptrdiff_t>(last + 1, 0, size);
  load_values_.erase(load_values_.begin() + from, load_values_.begin() + to);
}

void MainWindowBramid_2::update_last_summen(QStandardItem* item) {
  TRACE_SLOT();
  if (!item) return;
  const int c = item->column();
  const int pr = item->parent() ? item->parent()->row() : -1;
  if (pr >= 0 && (c == COL_CLASS || c == COL_ND || c == COL_MD || c == COL_VD)) {
    KNOTEN_SCHNITTGROESSEN frame;
    fill_load_members(&frame);
    KNOTEN_SCHNITTGROESSEN last = load_record_of_row(pr, frame);
    last.cal_resultant();
    write_load_sums(model_lasten->item(pr, 0), last);
  }
  if (rb_sum_Last_auto_SH->isChecked() || rb_sum_Last_auto_MH->isChecked()) set_auto_sum_last();
  check_actionbuttons();
}

void MainWindowBramid_2::update_last_kmod(int index) {
  TRACE_SLOT_ARG(index);
  const auto* combo = qobject_cast<const QComboBox*>(sender());
  if (!combo || !load_class_known(index)) return;
  const QPersistentModelIndex cell_index = combo->property(kClassCellProperty).value<QPersistentModelIndex>();
  QStandardItem* class_cell = model_lasten->itemFromIndex(cell_index);
  QStandardItem* combination = class_cell ? class_cell->parent() : nullptr;
  if (!combination || !is_class_cell(cell_index)) return;
  set_load_class(class_cell, index);
  for (int r = 0; r < combination->rowCount() - 1; ++r) {
    const QStandardItem* name = combination->child(r, COL_NAME);
    QStandardItem* kmod = combination->child(r, COL_KMOD);
    if (!name || !kmod) continue;
    const int end = name->data(kEndRole).toInt();
    const MEMBER_K_MOD rule = member_k_mod_rule(end, index);
    kmod->setEnabled(index == kLoadClassFree);
    // The member's factor for the class; 0 where the calculation takes
    // none (a plate, a member refused for the class).
    if (index != kLoadClassFree)
      kmod->setText(QString::number(rule.source == K_MOD_SOURCE::MEMBER ? rule.factor : 0.0, 'f', 23));
    mark_k_mod_cell(kmod, end, index, rule);
  }
}

void MainWindowBramid_2::maske2Last() {
  TRACE_SLOT();
  // The records of the list are written over in place (and the list made as
  // long as the table): nothing is made anew for a table that is as long as
  // at the last run.
  QList<KNOTEN_SCHNITTGROESSEN>& lasten = bramid_2_data.lasten;
  const int n = model_lasten->rowCount();
  if (lasten.size() > n) lasten.erase(lasten.begin() + n, lasten.end());
  KNOTEN_SCHNITTGROESSEN frame;
  fill_load_members(&frame);
  MemberKmod member_k_mod(this);
  for (int row = 0; row < n; ++row) {
    if (row == lasten.size()) lasten.append(frame);
    KNOTEN_SCHNITTGROESSEN& last = lasten[row];
    last = load_record_of_row(row, frame);
    // k_mod of the member's material for the class, unless the class is
    // "frei" or the material has none: then the value of the cell.
    for (int end = 0; end < kStaebe; ++end)
      if (last.staebe[end].vorhanden)
        last.staebe[end].k_mod = member_k_mod.calculated(end, last.kled, last.staebe[end].k_mod);
    // The stored resultant is not brought up to date with the forces.
    last.resultierende[0] = last.resultierende[1] = last.resultierende[2] = 0.0;
  }
}

void MainWindowBramid_2::set_auto_sum_last() {
  TRACE_SLOT();
  const bool auto_sh = rb_sum_Last_auto_SH->isChecked();
  const bool auto_mh = rb_sum_Last_auto_MH->isChecked();
  if (!auto_sh && !auto_mh) return;
  // The member that balanced until now (the other one) has its typed loads
  // offered back before this one is balanced against them.
  give_back_typed_loads();
  // Every combination is balanced quietly (its sums written here) and the
  // table drawn once: a signal per cell would cost a pass over the table
  // per cell.
  bool changed = false, redraw = false;
  {
    const QSignalBlocker quiet(model_lasten);
    KNOTEN_SCHNITTGROESSEN frame;
    fill_load_members(&frame);
    for (int row = 0; row < model_lasten->rowCount(); ++row) {
      KNOTEN_SCHNITTGROESSEN last = load_record_of_row(row, frame);
      QStandardItem* combination = model_lasten->item(row, 0);
      if (!combination || row >= static_cast<int>(load_values_.size())) continue;
      LoadValues& values = load_values_[static_cast<std::size_t>(row)];
      bool balanced = false;
      for (int r = 0; r < combination->rowCount() - 1; ++r) {
        const QStandardItem* name = combination->child(r, COL_NAME);
        if (!name) continue;
        const int b = name->data(kEndRole).toInt();
        const bool balancing = auto_sh ? (b == SH_LINKS || b == SH_RECHTS) : (b == MH_LINKS || b == MH_RECHTS);
        QStandardItem* cells[3] = {combination->child(r, COL_ND), combination->child(r, COL_MD),
                                   combination->child(r, COL_VD)};
        if (balancing) {
          // The loads typed before the balance first locked the row.
          for (QStandardItem* cell : cells)
            if (cell && cell->isEnabled() && !cell->data(kTypedRole).isValid()) cell->setData(cell->text(), kTypedRole);
          typed_loads_member_ = auto_sh ? 0 : 1;
          // A position opened keeps the loads it holds, as zq-printlist
          // designs them; the balance follows from the next change.
          if (!opening_) {
            last.set_equilibrium(b);
            const NODE_BAR& bar = last.staebe[b];
            LoadValues::Bar& kept = values.bars[b];
            balanced |= set_number(cells[0], bar.N, kept.N);
            balanced |= set_number(cells[1], bar.M, kept.M);
            balanced |= set_number(cells[2], bar.V, kept.V);
          }
        }
        for (QStandardItem* cell : cells)
          if (cell && cell->isEnabled() == balancing) {
            cell->setEnabled(!balancing);
            redraw = true;
          }
      }
      if (balanced) {
        KNOTEN_SCHNITTGROESSEN now = load_record_of_row(row, frame);
        now.cal_resultant();
        write_load_sums(combination, now);
        changed = true;
      }
    }
  }
  if (changed || redraw) tv_lasten->viewport()->update();
  if (changed) check_actionbuttons();
}

void MainWindowBramid_2::enable_auto_sum_last() {
  TRACE_SLOT();
  give_back_typed_loads();
  for (int row = 0; row < model_lasten->rowCount(); ++row) {
    QStandardItem* combination = model_lasten->item(row, 0);
    for (int r = 0; combination && r < combination->rowCount() - 1; ++r)
      for (int c : {COL_ND, COL_MD, COL_VD})
        if (QStandardItem* cell = combination->child(r, c)) cell->setEnabled(true);
  }
}

void MainWindowBramid_2::give_back_typed_loads() {
  const bool auto_sh = rb_sum_Last_auto_SH->isChecked();
  const bool auto_mh = rb_sum_Last_auto_MH->isChecked();
  // Nothing kept, or kept for the member balanced now: no pass over the
  // table (this runs with every edit while the balance is on).
  const int balancing = auto_sh ? 0 : auto_mh ? 1 : -1;
  if (typed_loads_member_ < 0 || typed_loads_member_ == balancing) return;
  typed_loads_member_ = -1;
  // The rows the balance locked and no longer balances, with the loads typed
  // into them before; the engineer is asked once for the table when a typed
  // load (not the zero of a new row) differs from the balanced one.
  struct Locked {
    QStandardItem* cell;
    QString typed;
    int row, r, c;  // the combination, the cell's child row and column
  };
  std::vector<Locked> locked;
  QSet<int> rows;
  QString member;
  bool typed_differs = false;
  for (int row = 0; row < model_lasten->rowCount(); ++row) {
    QStandardItem* combination = model_lasten->item(row, 0);
    for (int r = 0; combination && r < combination->rowCount() - 1; ++r) {
      const QStandardItem* name = combination->child(r, COL_NAME);
      if (!name) continue;
      const int b = name->data(kEndRole).toInt();
      const bool side = b == SH_LINKS || b == SH_RECHTS;
      if ((auto_sh && side) || (auto_mh && !side)) continue;
      for (int c : {COL_ND, COL_MD, COL_VD}) {
        QStandardItem* cell = combination->child(r, c);
        const QVariant typed = cell ? cell->data(kTypedRole) : QVariant();
        if (!typed.isValid()) continue;
        locked.push_back({cell, typed.toString(), row, r, c});
        rows.insert(row);
        if (cell_value(cell) != typed.toString().toDouble() && typed.toString().toDouble() != 0.0) {
          typed_differs = true;
          member = (side ? rb_sum_Last_SH : rb_sum_Last_MH)->text();
        }
      }
    }
  }
  if (locked.empty()) return;
  const bool give_back =
      typed_differs && ask_yes_no(QStringLiteral("Der automatische Ausgleich hat die eingegebenen Lasten von \"%1\" "
                                                 "überschrieben.\nDie eingegebenen Lasten wiederherstellen ?\n"
                                                 "(nein: die berechneten Lasten bleiben)")
                                      .arg(member));
  {
    const QSignalBlocker quiet(model_lasten);
    for (const Locked& l : locked) {
      l.cell->setData(QVariant(), kTypedRole);
      if (give_back && set_text(l.cell, l.typed))
        take_load_cell(load_values_[static_cast<std::size_t>(l.row)], model_lasten->item(l.row, 0), l.r, l.c);
    }
    if (give_back) {
      KNOTEN_SCHNITTGROESSEN frame;
      fill_load_members(&frame);
      for (int row : rows) {
        KNOTEN_SCHNITTGROESSEN last = load_record_of_row(row, frame);
        last.cal_resultant();
        write_load_sums(model_lasten->item(row, 0), last);
      }
    }
  }
  if (!give_back) return;
  tv_lasten->viewport()->update();
  check_actionbuttons();
}

MainWindowBramid_2::LoadRowsBasis MainWindowBramid_2::load_rows_basis() const {
  LoadRowsBasis b;
  b.present[SH_LINKS] = rb_li_SH->isChecked() || rb_lire_SH->isChecked();
  b.present[SH_RECHTS] = rb_re_SH->isChecked() || rb_lire_SH->isChecked();
  b.present[MH_LINKS] = rb_li_MH->isChecked() || rb_lire_MH->isChecked();
  b.present[MH_RECHTS] = rb_re_MH->isChecked() || rb_lire_MH->isChecked();
  b.delta = sb_delta->value();
  b.double_shear = rb_2_schnittig->isChecked();
  for (int m = 0; m < 2; ++m) {
    const int end = m == 0 ? SH_LINKS : MH_LINKS;
    b.material[m] = member_material_type(end);
    b.grade[m] = member_grade_index(end);
    b.service_class[m] = member_service_class(end);
  }
  b.annex_mean = Annex_k_mod_Mean_Switch();
  return b;
}

void MainWindowBramid_2::refresh_load_rows() {
  const int n = model_lasten->rowCount();
  if (n == 0) {
    load_rows_basis_set_ = false;
    return;
  }
  // Rows made or brought up to date since with the same basis need nothing
  // (a new combination is made with the widgets as they are, a class chosen
  // sets its own k_mod, an edited force its own sums).
  const LoadRowsBasis basis = load_rows_basis();
  const bool known = load_rows_basis_set_;
  const LoadRowsBasis was = load_rows_basis_;
  if (known && basis == was) return;
  load_rows_basis_ = basis;
  load_rows_basis_set_ = true;
  // What follows the change (everything when the rows were never brought up
  // to date): the rows the ends present, the names the shear planes and the
  // materials, k_mod the members and the annex, the sums the ends and the
  // angle. (A row that comes in is made with the name and k_mod of its end
  // as they are; the rows that stay keep theirs.)
  const auto same = [](const int* a, const int* b, int n) { return std::equal(a, a + n, b); };
  const bool ends_change = !known || !same(basis.present, was.present, kStaebe);
  const bool sums_change = ends_change || basis.delta != was.delta;
  const bool names_change = !known || basis.double_shear != was.double_shear || !same(basis.material, was.material, 2);
  const bool k_mod_change = !known || !same(basis.material, was.material, 2) || !same(basis.grade, was.grade, 2) ||
                            !same(basis.service_class, was.service_class, 2) || basis.annex_mean != was.annex_mean;
  // Presence and angles of the member ends as the radios and sb_delta give
  // them.
  KNOTEN_SCHNITTGROESSEN frame;
  fill_load_members(&frame);
  std::vector<int> ends;
  for (int end = 0; end < kStaebe; ++end)
    if (frame.staebe[end].vorhanden) ends.push_back(end);
  const KNOTEN_SCHNITTGROESSEN defaults;
  MemberKmod member_k_mod(this);
  QString names[kStaebe];
  for (int end = 0; end < kStaebe; ++end) names[end] = load_end_name(end);

  // The member rows a combination has, in end order (then its sums).
  const auto ends_of = [](const LoadValues& values) {
    std::vector<int> have;
    for (int end = 0; end < kStaebe; ++end)
      if (values.bars[end].row) have.push_back(end);
    return have;
  };
  bool rows_change = false;
  for (std::size_t row = 0; row < load_values_.size() && ends_change && !rows_change; ++row)
    rows_change = ends_of(load_values_[row]) != ends;
  // Rows change: the view lets go of what it keeps of the rows (expanded,
  // spanned), which every removal of a row would visit; it gets them back
  // below, in one layout.
  if (rows_change) tv_lasten->reset();

  bool names_changed = false;
  {
    // Quietly, drawn once: a signal per cell would cost a pass over the
    // table per cell.
    const QSignalBlocker quiet(model_lasten);
    for (int row = 0; row < n && row < static_cast<int>(load_values_.size()); ++row) {
      QStandardItem* combination = model_lasten->item(row, 0);
      if (!combination) continue;
      LoadValues& values = load_values_[static_cast<std::size_t>(row)];
      const int kled = values.kled;
      const std::vector<int> have = rows_change ? ends_of(values) : ends;
      if (have != ends) {
        // Another set of member ends: the rows of the ends that stay keep
        // their cells (values and states); the row of an end no longer
        // present goes with its values; a new end's row comes in at its
        // place, with zero forces. The class and the delete cell keep their
        // rows meanwhile (the sums stay the last row).
        QStandardItem* const fixed[2] = {combination->takeChild(kClassRow, COL_CLASS),
                                         combination->takeChild(kDeleteRow, COL_CLASS)};
        for (int r = static_cast<int>(have.size()) - 1; r >= 0; --r) {
          const int end = have[static_cast<std::size_t>(r)];
          if (std::find(ends.begin(), ends.end(), end) != ends.end()) continue;
          combination->removeRow(r);
          values.bars[end] = LoadValues::Bar();
        }
        for (std::size_t i = 0; i < ends.size(); ++i) {
          const int end = ends[i];
          if (values.bars[end].row) continue;
          const QString zero = number_text(0.0);
          const NODE_BAR& bar = defaults.staebe[end];
          const QString k_mod = number_text(member_k_mod.calculated(end, kled, bar.k_mod));
          combination->insertRow(static_cast<int>(i), member_row(end, names[end], bar.name, zero, zero, zero, kled,
                                                                 member_k_mod(end, kled), k_mod));
          values.bars[end] = {true, bar.name, zero.toDouble(), zero.toDouble(), zero.toDouble(), k_mod.toDouble()};
        }
        combination->setChild(kClassRow, COL_CLASS, fixed[0]);
        combination->setChild(kDeleteRow, COL_CLASS, fixed[1]);
      }

      // Names by the shear planes, k_mod by the members and the class, sums
      // by the angles.
      for (std::size_t i = 0; (names_change || k_mod_change) && i < ends.size(); ++i) {
        const int r = static_cast<int>(i), end = ends[i];
        if (names_change) names_changed |= set_text(combination->child(r, COL_NAME), names[end]);
        const MEMBER_K_MOD& rule = member_k_mod(end, kled);
        mark_k_mod_cell(combination->child(r, COL_KMOD), end, kled, rule);
        if (k_mod_change && rule.source == K_MOD_SOURCE::MEMBER)
          set_number(combination->child(r, COL_KMOD), rule.factor, values.bars[end].k_mod);
      }
      if (sums_change) {
        KNOTEN_SCHNITTGROESSEN last = load_record_of_row(row, frame);
        last.cal_resultant();
        write_load_sums(combination, last);
      }
    }
  }
  if (rows_change) expand_all_load_rows();
  tv_lasten->viewport()->update();
  if (names_changed || rows_change) tv_lasten->resizeColumnToContents(COL_NAME);
}

void MainWindowBramid_2::update_last_tview() {
  TRACE_SLOT();
  // In place: presence, names, k_mod and sums of every combination follow
  // the radios, sb_delta and the members; the forces stay. (The rebuild that
  // this replaces went through the records: the table into load_cases and
  // back.)
  refresh_load_rows();
  if (model_lasten->rowCount() > 0) check_actionbuttons();
  if (rb_sum_Last_auto_SH->isChecked() || rb_sum_Last_auto_MH->isChecked()) set_auto_sum_last();
}

void MainWindowBramid_2::update_last_kmod_all() {
  TRACE_SLOT();
  refresh_load_rows();
}
