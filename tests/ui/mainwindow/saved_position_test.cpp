// Saving writes what the engineer entered: a position opened and saved
// without a change is written as it was read, and after a few edits and a
// print list the file differs from the old one by those edits alone (the
// print list's own k_mod of the members, the length of a dowel, which has no
// length list, and the names of the bars stay as stored).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "busy_window.h"
#include "print_list.h"
#include "test_support.h"
#include "vesk_spinbox.h"
#include "window_fixture.h"

namespace {

using mainwindow_test::WindowTest;

std::string demo_path(const std::string& name) {
  return std::string(ZQ_TEST_DATA_DIR) + "/../../../../resources/demo/" + name;
}

class SavedPosition : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Register_Print_List();
    Set_Print_Busy_Window(Busy_Window_Open, Busy_Window_Close);
    std::snprintf(oli_path, sizeof oli_path, "%s", scratch.file("position.oli").c_str());
    std::snprintf(component_id, sizeof component_id, "Demo");
  }
  void TearDown() override {
    oli_path[0] = '\0';
    component_id[0] = '\0';
    WindowTest::TearDown();
  }

  // Types the keys into a cell of the load table through the cell's editor
  // and ends the edit with Return.
  void type_into_cell(QStandardItem* cell, const QString& keys) {
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->tv_lasten->setFocus();
    window->tv_lasten->setCurrentIndex(cell->index());
    window->tv_lasten->edit(cell->index());
    auto* editor = qobject_cast<VESKSpinBox*>(window->tv_lasten->indexWidget(cell->index()));
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, keys);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
  }
};

TEST_F(SavedPosition, AnUntouchedPositionIsWrittenAsItWasRead) {
  for (const char* demo : {"Demo_01.inp", "Demo_02.inp", "Demo_03.inp"}) {
    SCOPED_TRACE(demo);
    copy_into_scratch(demo_path(demo), demo);
    const std::string before = scratch.read(demo);
    open(scratch.file(demo));
    window->actionDaten_sichern->trigger();
    EXPECT_EQ(scratch.read(demo), before);
  }
}

// The demo with the middle member turned to 60° and the side members of
// "LK 3 Wind" given M_d = 2 kNm and V_d = 10 kN, previewed, then saved: the
// file is the old one with these three values changed, and the staple
// crown's angle to the middle member, which follows the angle between the
// members.
TEST_F(SavedPosition, OnlyTheEditsReachTheFile) {
  copy_into_scratch(demo_path("Demo_01.inp"), "Demo_01.inp");
  open(scratch.file("Demo_01.inp"));
  MainWindowBramid_2* w = window.get();
  w->sb_alfa_mh->setValue(60.0);
  QStandardItem* lk3 = w->model_lasten->item(2, 0);
  ASSERT_EQ(lk3->text(), QStringLiteral("LK 3 Wind"));
  lk3->child(0, 3)->setText(QStringLiteral("2"));   // M_d of the side members
  lk3->child(0, 4)->setText(QStringLiteral("10"));  // V_d
  w->actionDruckvorschau->trigger();
  w->actionDaten_sichern->trigger();

  auto expected = std::make_unique<BRAMID_2_DATA>();
  ASSERT_EQ(expected->read_input_file(demo_path("Demo_01.inp").c_str()), 1);
  expected->input.alfa_mh = 60.0;
  expected->input.alfa_klammer_mh = expected->input.alfa_klammer_sh - 60.0;
  expected->lasten[2].staebe[0].M = 2.0;
  expected->lasten[2].staebe[0].V = 10.0;
  ASSERT_TRUE(expected->write_input_file(scratch.file("expected.inp").c_str()));
  EXPECT_EQ(scratch.read("Demo_01.inp"), scratch.read("expected.inp"));
}

// Fault mended: the table showed a load with its three decimals and, after a
// new start, also kept and calculated it so: 30.123456 kN typed (with six
// decimals chosen for the table) were calculated and saved as typed, the
// window that opened the saved position took 30.123, calculated with it and
// saved 30.123000; the print lists of the two saves differed. The table shows
// what it shows and keeps what was read.
TEST_F(SavedPosition, ALoadKeepsItsDecimalsThroughASaveAndANewStart) {
  copy_into_scratch(demo_path("Demo_01.inp"), "position.inp");
  open(scratch.file("position.inp"));
  bramid_2_data.nk_sni = 6;  // "Nachkommastellen in Schnittgrößentabelle"
  window->set_tabelle_nachkomma();
  QStandardItem* lk1 = window->model_lasten->item(0, 0);
  type_into_cell(lk1->child(0, 2), QStringLiteral("30.123456"));    // Nd
  type_into_cell(lk1->child(0, 3), QStringLiteral("-1234.56789"));  // Md
  // The class "frei" and a k_mod as the field's editor stores it (its three
  // decimals take no more keys; a frame model's value comes so).
  window->last_click(lk1->child(0, 0)->index());
  auto* classes = qobject_cast<QComboBox*>(window->tv_lasten->indexWidget(lk1->child(0, 0)->index()));
  ASSERT_NE(classes, nullptr);
  classes->hidePopup();
  classes->setCurrentIndex(8);
  window->model_lasten->setData(lk1->child(0, 5)->index(), 1.987654, Qt::EditRole);
  window->actionDruckvorschau->trigger();
  window->actionDaten_sichern->trigger();
  const std::string file = scratch.read("position.inp"), list = scratch.read("position.oli");
  for (const char* typed : {" 0 -1234.567890 0.000000 30.123456 1.987654\n"})
    EXPECT_NE(file.find(typed), std::string::npos) << typed;

  open(scratch.file("position.inp"));
  EXPECT_EQ(window->model_lasten->item(0, 0)->child(0, 2)->data(Qt::EditRole).toDouble(), 30.123456);
  window->actionDruckvorschau->trigger();
  window->actionDaten_sichern->setEnabled(true);
  window->actionDaten_sichern->trigger();
  EXPECT_EQ(scratch.read("position.oli"), list);
  EXPECT_EQ(scratch.read("position.inp"), file);

  // With three decimals the table shows 30.123 and keeps 30.123456.
  bramid_2_data.nk_sni = 3;
  window->set_tabelle_nachkomma();
  const QModelIndex nd = window->model_lasten->item(0, 0)->child(0, 2)->index();
  EXPECT_EQ(static_cast<QStyledItemDelegate*>(window->tv_lasten->itemDelegateForColumn(2))
                ->displayText(nd.data(Qt::EditRole), QLocale()),
            QStringLiteral("30.123"));
  EXPECT_EQ(nd.data(Qt::EditRole).toDouble(), 30.123456);
}

// Mended: a load typed with more decimals than the table shows lost the
// keystrokes beyond them without a word ("12.345678" was kept as 12.345 with
// three decimals shown), and "1e-7" became 17 (the "e" and the "-" were
// dropped). A cell takes up to the six decimals the input file keeps, shows
// the column's three and is calculated and saved with six; more decimals, or
// a form the file does not read, are refused with a message, the cell keeping
// its value. The k_mod of a class "frei" alike.
TEST_F(SavedPosition, ALoadTypedWithSixDecimalsIsCalculatedAndSavedWithSix) {
  copy_into_scratch(demo_path("Demo_01.inp"), "position.inp");
  open(scratch.file("position.inp"));
  ASSERT_EQ(bramid_2_data.nk_sni, 3);
  QStandardItem* lk1 = window->model_lasten->item(0, 0);
  QStandardItem* nd = lk1->child(0, 2);
  type_into_cell(nd, QStringLiteral("12.345678"));
  EXPECT_EQ(nd->data(Qt::EditRole).toDouble(), 12.345678);
  EXPECT_EQ(static_cast<QStyledItemDelegate*>(window->tv_lasten->itemDelegateForColumn(2))
                ->displayText(nd->data(Qt::EditRole), QLocale()),
            QStringLiteral("12.346"));
  for (const char* refused : {"1e-7", "12.3456789", "1.2.3"}) {
    SCOPED_TRACE(refused);
    platform::clear_recorded();
    type_into_cell(nd, QString::fromLatin1(refused));
    EXPECT_EQ(nd->data(Qt::EditRole).toDouble(), 12.345678);
    EXPECT_TRUE(platform::was_recorded(std::string("Die Eingabe \"") + refused +
                                       "\" ist keine Zahl, die dieses Feld nimmt (Ziffern mit \".\" oder \",\" und "
                                       "höchstens 6 Nachkommastellen, ohne Exponent), und wird nicht übernommen; "
                                       "es gilt weiter 12.345678."));
  }
  window->last_click(lk1->child(0, 0)->index());
  auto* classes = qobject_cast<QComboBox*>(window->tv_lasten->indexWidget(lk1->child(0, 0)->index()));
  ASSERT_NE(classes, nullptr);
  classes->hidePopup();
  classes->setCurrentIndex(8);  // "frei"
  type_into_cell(lk1->child(0, 5), QStringLiteral("0.912345"));
  window->actionDruckvorschau->trigger();
  EXPECT_EQ(bramid_2_data.lasten[0].staebe[0].N, 12.345678);
  EXPECT_EQ(bramid_2_data.lasten[0].staebe[0].k_mod, 0.912345);
  window->actionDaten_sichern->trigger();
  const std::string file = scratch.read("position.inp");
  EXPECT_NE(file.find(" 12.345678 0.912345\n"), std::string::npos);
}

// Fault mended: the field of a hole's clearance shows one decimal, and a
// position whose file held 0.35 mm or 0.36 mm was saved from the window as
// 0.3 mm or 0.4 mm (for a nail 4 in a plate 0.36 lies below 0.1 d, 0.4 does
// not: a thick plate became thin). The field keeps the value read until it
// is changed: saved again as read; a value changed in the field is saved as
// the field shows it.
TEST_F(SavedPosition, AHolesClearanceReadFromAFileIsSavedAsRead) {
  const auto saved = [this] {
    window->actionDaten_sichern->setEnabled(true);
    window->actionDaten_sichern->trigger();
    BRAMID_2_DATA back;
    EXPECT_EQ(back.read_input_file(scratch.file("position.inp").c_str()), 1);
    return back.input;
  };
  for (const double clearance : {0.35, 0.36}) {
    SCOPED_TRACE(clearance);
    BRAMID_2_DATA d;
    ASSERT_EQ(d.read_input_file(demo_path("Demo_01.inp").c_str()), 1);
    for (VM_DATA_MASKE* m : {&d.input.vm_maske, &d.input.vm_raster, &d.input.vm_kreis1, &d.input.vm_kreis2}) {
      m->blech_loch = PLATE_HOLE_GIVEN;
      m->blech_lochspiel = clearance;
    }
    d.input.holzart_sh = MAT_STEEL_PLATE;
    ASSERT_EQ(d.write_input_file(scratch.file("position.inp").c_str()), 1);
    open(scratch.file("position.inp"));
    const BRAMID_2_INPUT back = saved();
    for (const VM_DATA_MASKE* m : {&back.vm_maske, &back.vm_raster, &back.vm_kreis1, &back.vm_kreis2})
      EXPECT_DOUBLE_EQ(m->blech_lochspiel, clearance);
    // Opened again and saved again: still as read.
    open(scratch.file("position.inp"));
    EXPECT_DOUBLE_EQ(saved().vm_maske.blech_lochspiel, clearance);
  }
  // A change in the field is saved as shown.
  window->sb_blech_lochspiel->setValue(0.5);
  EXPECT_DOUBLE_EQ(saved().vm_maske.blech_lochspiel, 0.5);
}

// Fault mended: the save removed every file "<name>." and six letters or
// digits beside the position that was older than the program and not all
// lower case ("Demo_01.inp.241215", ".Kopie1", ".BACKUP") as the leftover of
// a killed save, and said nothing.
TEST_F(SavedPosition, TheUsersCopiesBesideThePositionSurviveItsSave) {
  copy_into_scratch(demo_path("Demo_01.inp"), "Demo_01.inp");
  const zqtest::UserCopies copies(scratch.file("Demo_01.inp"));
  open(scratch.file("Demo_01.inp"));
  window->sb_alfa_mh->setValue(60.0);
  window->actionDaten_sichern->trigger();
  EXPECT_NE(scratch.read("Demo_01.inp"), scratch.read("Demo_01.inp.Kopie1"));  // it was saved
  EXPECT_EQ(copies.lost(), std::vector<std::string>());
}

}  // namespace
