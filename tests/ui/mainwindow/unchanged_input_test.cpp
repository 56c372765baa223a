// What the engineer typed, cancelled or stored is what the window keeps and
// calculates: a cancelled fastener dialog leaves the arrangement as it was, a
// number outside its field is refused with its limit named (never clamped),
// and a damaged input file says that what follows the damaged line stands at
// its defaults, with both members shown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "vesk_spinbox.h"
#include "window_fixture.h"

namespace {

using mainwindow_test::WindowTest;

const std::string kDemo = std::string(ZQ_TEST_DATA_DIR) + "/../../../../resources/demo/Demo_01.inp";

class UnchangedInput : public WindowTest {
 protected:
  // The demo position: dowels of 12 mm in a grid of 3 x 3, connection mode.
  MainWindowBramid_2* open_demo() {
    copy_into_scratch(kDemo, "demo.inp");
    return open(scratch.file("demo.inp"));
  }

  // Gives the window the keyboard focus in a field, as a click does.
  void focus(QWidget* field) {
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    field->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), field);
  }

  // Replaces the whole text of a number field keystroke by keystroke.
  static void type_into(VESKSpinBox* box, const QString& keys) {
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, keys);
  }

  // The grid's fastener dialog with the dowel of the given diameter chosen.
  Dialog_vm* grid_dialog_with_diameter(double d) {
    window->pb_vm_raster->click();
    Dialog_vm* dialog = window->vm_dialog;
    const int index = dialog->cob_vm_d->findData(d);
    EXPECT_GE(index, 0) << d;
    dialog->cob_vm_d->setCurrentIndex(index);
    return dialog;
  }
};

// Mended: the limits of the grid follow every edit in the fastener dialog and
// raised the spacings to the minima of a 16 mm dowel; the Cancel put the dowel
// of 12 mm back but left the spacings at the larger values. The limits no
// longer move a spacing the engineer entered (the page says what it breaks,
// the calculation refuses it); "min" fills it.
TEST_F(UnchangedInput, CancelOfTheFastenerDialogLeavesTheArrangementAsItWas) {
  MainWindowBramid_2* w = open_demo();
  w->mode_combo->setCurrentIndex(2);
  // The grid at the smallest spacings the dowel of 12 mm allows.
  w->sb_vm_dx->setValue(w->sb_vm_dx->minimum());
  w->sb_vm_dy->setValue(w->sb_vm_dy->minimum());
  const double dx = w->sb_vm_dx->value(), dy = w->sb_vm_dy->value();
  w->maske2data();
  const VM_DATA_MASKE grid = input().vm_raster;

  Dialog_vm* dialog = grid_dialog_with_diameter(16.0);
  // The limits of the 16 mm dowel: (3 + 2) 16 = 80 and 3 * 16 = 48 (EN
  // 1995-1-1, Table 8.5) above the spacings, which stay.
  EXPECT_DOUBLE_EQ(w->sb_vm_dx->value(), dx);
  EXPECT_TRUE(w->lb_vm_raster_meldung->text().contains(QStringLiteral("mindestens 80.0 mm")));
  dialog->buttonBox->button(QDialogButtonBox::Cancel)->click();
  EXPECT_DOUBLE_EQ(w->sb_vm_dx->value(), dx);
  EXPECT_DOUBLE_EQ(w->sb_vm_dy->value(), dy);
  EXPECT_FALSE(w->lb_vm_raster_meldung->text().contains(QStringLiteral("zu klein")));
  w->maske2data();
  EXPECT_DOUBLE_EQ(input().vm_dx, dx);
  EXPECT_DOUBLE_EQ(input().vm_dy, dy);
  EXPECT_EQ(std::memcmp(&input().vm_raster, &grid, sizeof grid), 0);

  // Escape cancels as well.
  grid_dialog_with_diameter(16.0);
  QTest::keyClick(dialog, Qt::Key_Escape);
  EXPECT_DOUBLE_EQ(w->sb_vm_dx->value(), dx);
  EXPECT_DOUBLE_EQ(input().vm_raster.d, 12.0);

  // A spacing the engineer types in the window meanwhile is the engineer's:
  // the cancel keeps it.
  grid_dialog_with_diameter(16.0);
  w->sb_vm_dy->setValue(100.0);
  dialog->buttonBox->button(QDialogButtonBox::Cancel)->click();
  EXPECT_DOUBLE_EQ(w->sb_vm_dy->value(), 100.0);
  EXPECT_DOUBLE_EQ(w->sb_vm_dx->value(), dx);

  // OK keeps the new dowel; "min" fills the spacing it needs.
  grid_dialog_with_diameter(16.0);
  dialog->buttonBox->button(QDialogButtonBox::Ok)->click();
  EXPECT_DOUBLE_EQ(input().vm_raster.d, 16.0);
  w->cb_dx_min->setChecked(true);
  EXPECT_DOUBLE_EQ(w->sb_vm_dx->value(), 80.0);
}

// Mended: a thickness typed as 0 or -5 was taken as the field's minimum of
// 1.0 mm and calculated.
TEST_F(UnchangedInput, AThicknessOutsideItsFieldIsRefusedAndNotCalculated) {
  MainWindowBramid_2* w = open_demo();
  ASSERT_DOUBLE_EQ(w->sb_t_sh->value(), 60.0);
  focus(w->sb_t_sh);
  for (const char* typed : {"0", "-5"}) {
    platform::clear_recorded();
    type_into(w->sb_t_sh, QString::fromLatin1(typed));
    QTest::keyClick(w->sb_t_sh, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(w->sb_t_sh->value(), 60.0) << typed;
    EXPECT_EQ(w->sb_t_sh->text(), QStringLiteral("60.0")) << typed;
    EXPECT_TRUE(platform::was_recorded(std::string("Die Eingabe ") + typed +
                                       " liegt unter dem kleinsten zulässigen Wert 1.0 dieses Feldes"))
        << typed;
  }
  // Typed and not left: the calculate button does not take the focus, the
  // calculation settles the field first.
  platform::clear_recorded();
  type_into(w->sb_t_sh, QStringLiteral("0"));
  w->actionCalculation->trigger();
  QCoreApplication::processEvents();
  EXPECT_DOUBLE_EQ(input().t_sh, 60.0);
  EXPECT_EQ(w->sb_t_sh->text(), QStringLiteral("60.0"));
  EXPECT_TRUE(platform::was_recorded("Die Eingabe 0 liegt unter dem kleinsten zulässigen Wert 1.0"));
}

// Mended: a load of 99,999,999 kN was calculated as the column's limit of
// 9999 kN; a load typed into a cell whose editor was still open was not
// calculated at all.
TEST_F(UnchangedInput, ALoadIsNeverCalculatedSmallerThanTyped) {
  MainWindowBramid_2* w = open_demo();
  w->mode_combo->setCurrentIndex(2);
  QStandardItem* cell = w->model_lasten->item(0, 0)->child(0, 2);
  ASSERT_NE(cell, nullptr);
  const double stored = cell->data(Qt::EditRole).toDouble();
  focus(w->tv_lasten);
  w->tv_lasten->setCurrentIndex(cell->index());
  w->tv_lasten->edit(cell->index());
  auto* editor = qobject_cast<VESKSpinBox*>(w->tv_lasten->indexWidget(cell->index()));
  ASSERT_NE(editor, nullptr);
  platform::clear_recorded();
  type_into(editor, QStringLiteral("99999999"));
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_DOUBLE_EQ(cell->data(Qt::EditRole).toDouble(), stored);
  EXPECT_TRUE(platform::was_recorded(
      "Die Eingabe 99999999 liegt über dem größten zulässigen Wert 9999.000 dieses Feldes und wird nicht übernommen"));

  // A load typed and not yet committed is what the calculation takes.
  w->tv_lasten->edit(cell->index());
  editor = qobject_cast<VESKSpinBox*>(w->tv_lasten->indexWidget(cell->index()));
  ASSERT_NE(editor, nullptr);
  type_into(editor, QStringLiteral("123,25"));
  w->actionCalculation->trigger();
  EXPECT_DOUBLE_EQ(cell->data(Qt::EditRole).toDouble(), 123.25);
  bool found = false;
  for (const NODE_BAR& bar : bramid_2_data.lasten[0].staebe) found = found || bar.N == 123.25;
  EXPECT_TRUE(found);
}

// Mended: after a read error the position opened with both members invisible
// (sliders 0) and nothing said which values had been replaced.
TEST_F(UnchangedInput, ADamagedFileSaysWhatStandsAtItsDefaultAndShowsTheMembers) {
  std::ifstream in(kDemo, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  std::string text = bytes.str();
  // Line 95 (four numbers before the widths of the members) damaged.
  size_t start = 0;
  for (int line = 1; line < 95; ++line) start = text.find('\n', start) + 1;
  const size_t end = text.find('\n', start);
  text.replace(start, end - start, " x y z");
  MainWindowBramid_2* w = open_text(text);
  EXPECT_TRUE(platform::was_recorded(
      "Message_Box Fehler: Fehler beim Lesen der Eingabedatei in Zeile 95: freier Scheibendurchmesser in mm "
      "(du_frei) (Einzelnachweis) = x ist keine Zahl.\n\nAlle Eingabewerte ab dieser Zeile "
      "stehen auf den Vorgabewerten einer neuen Position. Bitte prüfen Sie die Eingabe, bevor Sie rechnen."));
  EXPECT_EQ(w->sl_SH->value(), 100);
  EXPECT_EQ(w->sl_MH->value(), 100);
  EXPECT_EQ(w->sl_SH_2->value(), 100);
  // What stood before the line was read: the thicknesses of the demo.
  EXPECT_DOUBLE_EQ(w->sb_t_sh->value(), 60.0);

  // A file read whole keeps its own sliders.
  platform::clear_recorded();
  std::string whole = bytes.str();
  size_t sliders = 0;
  for (int line = 1; line < 102; ++line) sliders = whole.find('\n', sliders) + 1;
  ASSERT_EQ(whole.compare(sliders, 13, " 100  100  0\n"), 0);
  whole.replace(sliders, 13, " 30  0  0\n");
  w = open_text(whole);
  EXPECT_FALSE(platform::was_recorded("Fehler beim Lesen"));
  EXPECT_EQ(w->sl_SH->value(), 30);
  EXPECT_EQ(w->sl_MH->value(), 0);
}

}  // namespace
