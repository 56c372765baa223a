// Delegates of the main window's tables.
//
// SpinBoxDelegate edits a number cell with a VESKSpinBox and shows the stored
// number in fixed notation with its decimals and "." (never group separators),
// right-aligned. The load table and the two value lists of the capacity table
// use it:
//   value lists, column 0: table decimals, 0.4 .. 999, step 1
//   value lists, column 1: table decimals, 10 .. 999, step 1
//   loads, columns 2, 4, 3: table decimals (set_decimals), -9999 .. 9999, step 1
//   loads, column 5 (k_mod): 3 decimals, 0.1 .. 2, step 1
// The model receives the value when the editor closes, clamped into the range.
//
// tv_ButtonDelegate paints the waste bin of a row's delete cell; it does not
// handle clicks. tv_ComboBoxDelegate edits a cell with a list of the
// load-duration classes; no window creates it.
#pragma once

#include <QStringList>
#include <QStyledItemDelegate>

// A number cell that holds a value no calculation takes (the k_mod of a
// steel or aluminium plate in the load table, of a member whose material
// has none for the class): SpinBoxDelegate shows it empty, or with the text
// of kNoValueTextRole, and opens no editor on it.
constexpr int kNoValueRole = Qt::UserRole + 40;
// What such a cell shows in place of a value, where it says why none is
// taken (empty: nothing).
constexpr int kNoValueTextRole = Qt::UserRole + 41;

class SpinBoxDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  SpinBoxDelegate(QObject* parent, int decimals, double minimum, double maximum, double single_step);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const override;
  QString displayText(const QVariant& value, const QLocale& locale) const override;
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

  // New decimals for later editors and the next repaint of the view.
  void set_decimals(int decimals);
  // The cells keep what is typed with up to `typed` decimals (what the input
  // file keeps) and show it with the delegate's decimals: the editor takes
  // that many, shows the value with the delegate's decimals and those beyond
  // that are not trailing zeros, and refuses with a message a text with more
  // decimals or in a form it does not read ("1e-7"). -1, the default: the
  // editor takes the delegate's decimals and drops other keystrokes.
  void set_typed_decimals(int typed);
  // New range for editors created afterwards.
  void set_range(double minimum, double maximum);
  int decimals() const { return decimals_; }

 public slots:
  // Hands the sending editor's value to the model at once.
  void valueChanged(double value);

 private:
  int decimals_;
  int typed_decimals_ = -1;
  double minimum_;
  double maximum_;
  double single_step_;
};

class tv_ButtonDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  explicit tv_ButtonDelegate(QObject* parent);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

class tv_ComboBoxDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  // kind 1: the load-duration classes with "--------------" in place of
  // "kurz/sehr kurz"; kind 2: with "kurz/sehr kurz"; any other kind: "leer".
  tv_ComboBoxDelegate(QObject* parent, int kind);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

  const QStringList& items() const { return items_; }

 public slots:
  // Hands the sending combo box's choice to the model at once.
  void currentIndexChanged(int index);

 private:
  QStringList items_;
};
