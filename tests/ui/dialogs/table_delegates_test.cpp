/*
 * Checks the delegates of the table cells: numbers edited in a VESKSpinBox, a painted button and a
 * combo box. The number tests work through a real QTableView: a value goes into the model,
 * open_editor starts the edit, keys are typed, and Return or a change of the current cell ends it.
 * The end of an edit is partly queued, so events are processed before the model is read back.
 * Refusals are looked up in the platform's record, which is cleared beforehand. The button and
 * combo box delegates are called directly, without a view.
 */
#include "table_delegates.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include "dialogs_fixture.h"
#include "platform.h"
#include "vesk_spinbox.h"

namespace {

// A small load table: one row, a column per delegate under test.
class DelegateTable : public ::testing::Test {
 protected:
  // The view does not take ownership of the delegates; they are members of the fixture and live as
  // long as it does.
  void SetUp() override {
    model.setRowCount(1);
    model.setColumnCount(3);
    view.setModel(&model);
    view.setItemDelegateForColumn(0, &value_list);
    view.setItemDelegateForColumn(1, &load);
    view.setItemDelegateForColumn(2, &k_mod);
    view.show();
  }

  // Opens the cell of row 0 in the given column and returns its editor, or null when none opened
  // or it is no VESKSpinBox, so callers assert on it first. The pointer serves one edit only: once
  // that has ended, call this again.
  VESKSpinBox* open_editor(int column) {
    const QModelIndex index = model.index(0, column);
    view.setCurrentIndex(index);
    view.edit(index);
    // The editor of this cell (a closed one may still wait for its deletion).
    return qobject_cast<VESKSpinBox*>(view.indexWidget(index));
  }

  // Declared before the view, so at teardown the view goes first and does not outlive its model.
  // gtest builds a new fixture for each test, so a set_decimals call in one test does not reach
  // the next.
  QStandardItemModel model;
  QTableView view;
  // After the parent come the decimals, the minimum and the maximum: two decimals from 0.4 to 999
  // here.
  SpinBoxDelegate value_list{nullptr, 2, 0.4, 999, 1};
  SpinBoxDelegate load{nullptr, 3, -9999, 9999, 1};
  SpinBoxDelegate k_mod{nullptr, 3, 0.1, 2, 1};
};

TEST_F(DelegateTable, AValueShowsWithTheColumnsDecimalsAndOpensAsShown) {
  model.setData(model.index(0, 0), 12.3456, Qt::EditRole);
  // QStandardItem keeps the edit and display roles as one value, so data() with its default role
  // reads what was stored under EditRole.
  EXPECT_EQ(value_list.displayText(model.data(model.index(0, 0)), QLocale()), QStringLiteral("12.35"));
  VESKSpinBox* editor = open_editor(0);
  ASSERT_NE(editor, nullptr);
  // The editor starts from the rounded 12.35, not from the stored 12.3456.
  EXPECT_DOUBLE_EQ(editor->value(), 12.35);
  EXPECT_EQ(editor->text(), QStringLiteral("12.35"));  // German editor, "." shown
  EXPECT_EQ(editor->alignment(), Qt::AlignRight);
  EXPECT_FALSE(editor->hasFrame());
}

// The display text is not clamped but the editor is: the same empty cell reads "0.00" closed and
// 0.4 once opened, because 0 lies below this column's minimum.
TEST_F(DelegateTable, AnEmptyCellShowsZeroAndOpensClampedToTheMinimum) {
  model.setData(model.index(0, 0), QString(), Qt::EditRole);
  EXPECT_EQ(value_list.displayText(model.data(model.index(0, 0)), QLocale()), QStringLiteral("0.00"));
  VESKSpinBox* editor = open_editor(0);
  ASSERT_NE(editor, nullptr);
  EXPECT_DOUBLE_EQ(editor->value(), 0.4);
}

TEST_F(DelegateTable, ALoadBeyondTheRangeIsRefusedAndTheCellKeepsItsLoad) {
  // Without this, a message recorded earlier could satisfy the check below.
  platform::clear_recorded();
  model.setData(model.index(0, 1), 12.5, Qt::EditRole);
  VESKSpinBox* editor = open_editor(1);
  ASSERT_NE(editor, nullptr);
  dialogs_test::type_into(editor, QStringLiteral("-12000"));
  QTest::keyClick(editor, Qt::Key_Return);  // the delegate commits and closes the editor, queued
  QCoreApplication::processEvents();
  // The refused -12000 is not clamped to -9999 either; the load from before the edit stays.
  EXPECT_DOUBLE_EQ(model.data(model.index(0, 1), Qt::EditRole).toDouble(), 12.5);
  EXPECT_TRUE(platform::was_recorded(
      "Exec_Box Hinweis: Die Eingabe -12000 liegt unter dem kleinsten zulässigen Wert -9999.000 dieses Feldes"));
  // The same beyond the top, without Return: the editor loses the focus.
  platform::clear_recorded();
  editor = open_editor(1);
  ASSERT_NE(editor, nullptr);
  dialogs_test::type_into(editor, QStringLiteral("99999999"));
  // Making another cell current takes the focus from the editor, which ends the edit just as
  // Return does.
  view.setCurrentIndex(model.index(0, 2));
  QCoreApplication::processEvents();
  EXPECT_DOUBLE_EQ(model.data(model.index(0, 1), Qt::EditRole).toDouble(), 12.5);
  EXPECT_TRUE(platform::was_recorded("liegt über dem größten zulässigen Wert 9999.000"));
}

// Return alone must not write the shown text back: that would turn 1.23456 into 1.2.
TEST_F(DelegateTable, ACellOpenedAndClosedUnchangedKeepsItsDigits) {
  // One decimal shown; the stored load keeps the digits typed before.
  load.set_decimals(1);
  model.setData(model.index(0, 1), 1.23456, Qt::EditRole);
  VESKSpinBox* editor = open_editor(1);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), QStringLiteral("1.2"));
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_DOUBLE_EQ(model.data(model.index(0, 1), Qt::EditRole).toDouble(), 1.23456);
}

// The fourth decimal is refused as a keystroke and nothing is rounded: "0,8567" leaves 0,856,
// where rounding would give 0.857.
TEST_F(DelegateTable, MoreDecimalsThanTheColumnShowsCannotBeTyped) {
  VESKSpinBox* editor = open_editor(2);
  ASSERT_NE(editor, nullptr);
  dialogs_test::type_into(editor, QStringLiteral("0,8567"));
  EXPECT_EQ(editor->text(), QStringLiteral("0,856"));
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_DOUBLE_EQ(model.data(model.index(0, 2), Qt::EditRole).toDouble(), 0.856);
}

TEST_F(DelegateTable, ACommaTypedIntoACellIsStoredAsItsNumber) {
  VESKSpinBox* editor = open_editor(2);
  ASSERT_NE(editor, nullptr);
  dialogs_test::type_into(editor, QStringLiteral("0,85"));
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_DOUBLE_EQ(model.data(model.index(0, 2), Qt::EditRole).toDouble(), 0.85);
}

// displayText formats the stored value anew at each call, so a change of decimals needs no change
// in the model: -1234.5678 reads -1234.568 with three and -1234.6 with one.
TEST_F(DelegateTable, NewDecimalsShowAtTheNextRepaintAndLargeValuesWithoutSeparator) {
  model.setData(model.index(0, 1), -1234.5678, Qt::EditRole);
  EXPECT_EQ(load.displayText(model.data(model.index(0, 1)), QLocale()), QStringLiteral("-1234.568"));
  load.set_decimals(1);
  EXPECT_EQ(load.displayText(model.data(model.index(0, 1)), QLocale()), QStringLiteral("-1234.6"));
  EXPECT_EQ(k_mod.displayText(QVariant(0.8), QLocale()), QStringLiteral("0.800"));  // untouched
  VESKSpinBox* editor = open_editor(1);
  ASSERT_NE(editor, nullptr);
  // An editor opened after set_decimals takes the new count too.
  EXPECT_EQ(editor->decimals(), 1);
}

TEST(ButtonDelegate, PaintsTheWasteBinCentredAndTheHighlightWhenSelected) {
  tv_ButtonDelegate delegate(nullptr);
  QStandardItemModel model(1, 1);
  for (const bool selected : {false, true}) {
    QImage cell(40, 24, QImage::Format_ARGB32);
    cell.fill(Qt::white);
    QStyleOptionViewItem option;
    // QRect::center() works in whole numbers: for 40 x 24 it gives (0 + 39) / 2 = 19 and (0 + 23)
    // / 2 = 11, the centre used below.
    option.rect = QRect(0, 0, 40, 24);
    // The highlight colour is set for the Active group only, so that group is made current on the
    // next line.
    option.palette.setBrush(QPalette::Active, QPalette::Highlight, QColor(0, 0, 255));
    option.palette.setCurrentColorGroup(QPalette::Active);
    option.state = selected ? QStyle::State_Selected : QStyle::State_None;
    {
      // The inner block ends the painter before the pixels are read.
      QPainter painter(&cell);
      delegate.paint(&painter, option, model.index(0, 0));
    }
    // The corner shows the background or the highlight; the bin's 13 x 16
    // pixels stand at centre (19, 11) minus half their size: columns 13..25,
    // rows 3..18; its lid row 5 is dark.
    EXPECT_EQ(cell.pixelColor(1, 1), selected ? QColor(0, 0, 255) : QColor(Qt::white));
    EXPECT_LT(cell.pixelColor(19, 5).lightness(), 128);
    // Row 21 lies below the bin's last row 18, so the cell's ground shows here even in the centre
    // column.
    EXPECT_EQ(cell.pixelColor(19, 21), selected ? QColor(0, 0, 255) : QColor(Qt::white));
  }
}

TEST(ComboBoxDelegate, ListsOfTheLoadDurationClasses) {
  // The second argument picks the list; 0 gives the single entry "leer". Entry 5 is a dividing
  // line in list 1 but a real class in list 2, so an index does not mean the same in both.
  tv_ComboBoxDelegate kind1(nullptr, 1), kind2(nullptr, 2), other(nullptr, 0);
  ASSERT_EQ(kind1.items().size(), 9);
  EXPECT_EQ(kind1.items().at(5), QStringLiteral("--------------"));
  EXPECT_EQ(kind2.items().at(5), QStringLiteral("kurz/sehr kurz"));
  EXPECT_EQ(kind2.items().at(6), QStringLiteral("außergewöhnlich"));
  EXPECT_EQ(other.items(), QStringList{QStringLiteral("leer")});

  QStandardItemModel model(1, 1);
  model.setData(model.index(0, 0), QStringLiteral("kurz"), Qt::EditRole);
  QWidget host;
  // Called by hand in the order a view follows: create the editor, fill it from the cell, write it
  // back.
  QWidget* editor = kind2.createEditor(&host, QStyleOptionViewItem(), model.index(0, 0));
  kind2.setEditorData(editor, model.index(0, 0));
  auto* box = qobject_cast<QComboBox*>(editor);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->currentText(), QStringLiteral("kurz"));
  // Entry 4 is "sehr kurz"; the model receives the entry's text, not its index.
  box->setCurrentIndex(4);
  kind2.setModelData(editor, &model, model.index(0, 0));
  EXPECT_EQ(model.data(model.index(0, 0)).toString(), QStringLiteral("sehr kurz"));
}

}  // namespace
