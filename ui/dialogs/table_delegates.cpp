/*
 * Connects table cells with their editors and their painting. For an editable cell the view calls
 * createEditor(), then setEditorData() to fill the editor from the model, and setModelData() to
 * write the result back. The number delegate keeps its decimals and range as fields that are read
 * at each of these calls, so a change reaches later editors and repaints but not an editor already
 * open. The combo box delegate exchanges item texts with the model, and the button delegate only
 * paints.
 */
#include "table_delegates.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLocale>
#include <QPainter>
#include <QPixmap>

#include "dialog_resources.h"
#include "vesk_spinbox.h"

namespace {

// Property of a number editor: its text when the delegate filled it.
const char* const kTextAtOpening = "zq_text_at_opening";

}  // namespace

SpinBoxDelegate::SpinBoxDelegate(QObject* parent, int decimals, double minimum, double maximum, double single_step)
    : QStyledItemDelegate(parent),
      decimals_(decimals),
      minimum_(minimum),
      maximum_(maximum),
      single_step_(single_step) {}

void SpinBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem right = option;
  // The base paint() goes through initStyleOption(), so an alignment that the model supplies in
  // its TextAlignmentRole still wins over this one.
  right.displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
  QStyledItemDelegate::paint(painter, right, index);
}

void SpinBoxDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  // The base call has already put the formatted number into the text, so the replacement must
  // follow it. displayText() could not do this, as it receives the value without the index. A
  // missing text role gives an empty cell.
  if (index.data(kNoValueRole).toBool()) option->text = index.data(kNoValueTextRole).toString();
}

QWidget* SpinBoxDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
  // With a null editor the view leaves the cell closed.
  if (index.data(kNoValueRole).toBool()) return nullptr;
  auto* editor = new VESKSpinBox(parent);
  // Decimals first: the range is rounded to the decimals in force.
  if (typed_decimals_ >= 0)
    editor->keep_typed_decimals(typed_decimals_, decimals_);
  else
    editor->setDecimals(decimals_);
  editor->setMinimum(minimum_);
  editor->setMaximum(maximum_);
  editor->setSingleStep(single_step_);
  editor->setFrame(false);
  editor->setAlignment(Qt::AlignRight);
  editor->setLocale(QLocale(QLocale::German));
  // Without a frame the arrows would let the cell's own text show through.
  editor->setAutoFillBackground(true);
  return editor;
}

void SpinBoxDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* box = qobject_cast<VESKSpinBox*>(editor);
  if (!box) return QStyledItemDelegate::setEditorData(editor, index);
  // Setting the value rounds it to the editor's decimals: with one decimal and no typed decimals,
  // a stored 12.345 shows as "12.3". Closing the editor untouched then leaves 12.345 in the model
  // instead of writing 12.3.
  box->setValue(index.model()->data(index, Qt::EditRole).toDouble());
  // What the editor showed when it opened: closing it without a change
  // writes nothing (the shown value may be the stored one rounded to the
  // column's decimals).
  box->setProperty(kTextAtOpening, box->text());
}

void SpinBoxDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  auto* box = qobject_cast<VESKSpinBox*>(editor);
  if (!box) return QStyledItemDelegate::setModelData(editor, model, index);
  // A number outside the column's range is refused with a message; the cell
  // keeps its value.
  if (!box->finish_typed_edit()) return;
  // This comes after finish_typed_edit(), which may put another text into the box. Texts are
  // compared, not numbers, so typing the same digits again also counts as no change.
  if (box->property(kTextAtOpening).toString() == box->text()) return;
  // Makes value() answer for the text just compared.
  box->interpretText();
  model->setData(index, box->value(), Qt::EditRole);
}

void SpinBoxDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                           const QModelIndex&) const {
  // The editor covers the whole cell, where the base class would use only the rectangle of the
  // item's text.
  editor->setGeometry(option.rect);
}

QString SpinBoxDelegate::displayText(const QVariant& value, const QLocale&) const {
  // The locale passed in is ignored, so the view's language does not change the notation: 1234.5
  // with two decimals gives "1234.50". A value that is not a number is shown as 0.
  return QLocale(QLocale::C).toString(value.toDouble(), 'f', decimals_);
}

void SpinBoxDelegate::set_decimals(int decimals) { decimals_ = decimals; }

void SpinBoxDelegate::set_typed_decimals(int typed) { typed_decimals_ = typed; }

void SpinBoxDelegate::set_range(double minimum, double maximum) {
  minimum_ = minimum;
  maximum_ = maximum;
}

void SpinBoxDelegate::valueChanged(double) {
  // sender() is set only while a signal is being delivered, so a direct call does nothing. On
  // commitData the view calls setModelData() with this editor.
  if (auto* box = qobject_cast<VESKSpinBox*>(sender())) emit commitData(box);
}

tv_ButtonDelegate::tv_ButtonDelegate(QObject* parent) : QStyledItemDelegate(parent) { Dialog_Resources_Init(); }

void tv_ButtonDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex&) const {
  const QPixmap bin(QStringLiteral(":/button/images/trash.png"));
  // The base paint() is not called, so the selection background has to be drawn here, before the
  // picture.
  if (option.state & QStyle::State_Selected)
    painter->fillRect(option.rect, option.palette.brush(option.palette.currentColorGroup(), QPalette::Highlight));
  const QPoint centre = option.rect.center();
  // Centres the picture on the cell: a 16 pixel wide picture in a cell from x = 0 with width 40
  // has its centre at 19 and starts at 11.
  painter->drawPixmap(centre.x() - bin.width() / 2, centre.y() - bin.height() / 2, bin);
}

tv_ComboBoxDelegate::tv_ComboBoxDelegate(QObject* parent, int kind) : QStyledItemDelegate(parent) {
  // Both kinds differ only in the sixth entry, so the entries after it have the same index in
  // either list.
  if (kind == 1 || kind == 2) {
    items_ << QStringLiteral("ständig") << QStringLiteral("lang") << QStringLiteral("mittel") << QStringLiteral("kurz")
           << QStringLiteral("sehr kurz")
           << (kind == 1 ? QStringLiteral("--------------") : QStringLiteral("kurz/sehr kurz"))
           << QStringLiteral("außergewöhnlich") << QStringLiteral("Erdbeben") << QStringLiteral("frei");
  } else {
    items_ << QStringLiteral("leer");
  }
}

QWidget* tv_ComboBoxDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const {
  auto* editor = new QComboBox(parent);
  // Filling an empty combo box selects its first entry and signals an index change. Connecting
  // afterwards keeps that change away from the slot.
  editor->addItems(items_);
  connect(editor, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &tv_ComboBoxDelegate::currentIndexChanged);
  return editor;
}

void tv_ComboBoxDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* box = qobject_cast<QComboBox*>(editor);
  if (!box) return QStyledItemDelegate::setEditorData(editor, index);
  // The whole text must match, so "kurz" does not find "sehr kurz" or "kurz/sehr kurz".
  const int i =
      box->findText(index.model()->data(index, Qt::EditRole).toString(), Qt::MatchExactly | Qt::MatchCaseSensitive);
  // A text outside the list gives -1, which would clear the selection; the box stays on its first
  // entry instead.
  if (i >= 0) box->setCurrentIndex(i);
}

void tv_ComboBoxDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  auto* box = qobject_cast<QComboBox*>(editor);
  if (!box) return QStyledItemDelegate::setModelData(editor, model, index);
  // The cell receives the entry's text, not its index, which is what setEditorData() searches for
  // at the next opening.
  model->setData(index, box->currentText(), Qt::EditRole);
}

void tv_ComboBoxDelegate::currentIndexChanged(int) {
  if (auto* box = qobject_cast<QComboBox*>(sender())) emit commitData(box);
}
