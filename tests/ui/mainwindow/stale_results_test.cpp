// Results that no longer belong to the input: every change of an input
// greys the result rows and notes at once, with a line that says so (also
// for a change of the national annex, by its dialog or its editor); the
// print list is written only after a new calculation.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>

#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "codepage.h"
#include "dialog_vm.h"
#include "nad_file.h"
#include "nad_record.h"
#include "nad_select_dialog.h"
#include "vm_subforms.h"
#include "window_fixture.h"

namespace {

using mainwindow_test::DemoWindowTest;

const char* const kStale = "Ergebnisse veraltet: die Eingabe wurde nach der Berechnung geändert.";

class StaleResults : public DemoWindowTest {
 protected:
  std::vector<int> shown_rows() const {
    std::vector<int> rows;
    for (int i = 0; i < MainWindowBramid_2::result_row_count; ++i)
      if (!window->result_bars[i]->isHidden()) rows.push_back(i);
    return rows;
  }
  // The rows, the note and the box as a calculation just made shows them.
  void expect_current(const char* what) const {
    const MainWindowBramid_2* w = window.get();
    EXPECT_TRUE(w->result_stale_label->isHidden()) << what;
    for (int i : shown_rows()) {
      EXPECT_NE(w->result_bars[i]->styleSheet(), w->bar_style_stale) << what << i;
      EXPECT_TRUE(w->result_name_labels[i]->styleSheet().isEmpty()) << what << i;
    }
    EXPECT_FALSE(w->actionCalculation->isEnabled()) << what;
  }
  // Greyed, the box without its colour, and the line that says so.
  void expect_out_of_date(const char* what) const {
    const MainWindowBramid_2* w = window.get();
    EXPECT_FALSE(w->result_stale_label->isHidden()) << what;
    EXPECT_EQ(w->result_stale_label->text().toStdString(), std::string(kStale)) << what;
    EXPECT_FALSE(shown_rows().empty() && w->result_note_label->isHidden()) << what;
    for (int i : shown_rows()) {
      EXPECT_EQ(w->result_bars[i]->styleSheet(), w->bar_style_stale) << what << i;
      EXPECT_FALSE(w->result_name_labels[i]->styleSheet().isEmpty()) << what << i;
      EXPECT_FALSE(w->result_value_labels[i]->styleSheet().isEmpty()) << what << i;
    }
    EXPECT_TRUE(w->gb_ergebnisse->styleSheet().isEmpty()) << what;
    EXPECT_TRUE(w->actionCalculation->isEnabled()) << what;
  }
  QStandardItem* force_cell(int combination, int column) const {
    return window->model_lasten->item(combination, 0)->child(0, column);
  }
  std::string list() const { return cp437::to_utf8(scratch.read("demo.oli")); }
};

// Each input the checks depend on, changed after a calculation: the rows
// are marked at once, and the next calculation shows its own.
TEST_F(StaleResults, EveryInputChangeMarksTheRowsAtOnce) {
  open(scratch.file("demo.inp"));
  MainWindowBramid_2* w = window.get();
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  const Change changes[] = {
      {"crossing angle", [w] { w->sb_alfa_mh->setValue(w->sb_alfa_mh->value() + 10.0); }},
      {"spacing a2", [w] { w->sb_vm_dy->setValue(w->sb_vm_dy->value() + 4.0); }},
      {"grade", [w] { w->cb_holzguete_sh->setCurrentIndex(w->cb_holzguete_sh->currentIndex() + 1); }},
      {"service class", [w] { w->cob_nkl_sh->setCurrentIndex(1); }},
      {"axial force", [this] { force_cell(0, 2)->setText(QStringLiteral("40")); }},
      {"new combination", [w] { w->pb_last_new->click(); }},
      {"check chosen", [w] { w->cb_nw_staebe->setChecked(!w->cb_nw_staebe->isChecked()); }},
      {"mode",
       [w] {
         w->mode_combo->setCurrentIndex(0);
         w->mode_combo->setCurrentIndex(2);
       }},
  };
  for (const Change& c : changes) {
    w->actionCalculation->trigger();
    ASSERT_FALSE(shown_rows().empty()) << c.what;
    expect_current(c.what);
    c.make();
    expect_out_of_date(c.what);
  }
  w->actionCalculation->trigger();
  expect_current("calculated again");
}

// An arrangement without room says why ("zu wenig Verbindungsmittel");
// after the input changed (the spacing a2, then the width), that reason is
// marked as out of date at once as well, and the next calculation checks
// the fasteners again.
TEST_F(StaleResults, TheReasonOfAnArrangementWithoutRoomIsMarkedToo) {
  open(scratch.file("demo.inp"));
  MainWindowBramid_2* w = window.get();
  // Side members 30 mm wide: no dowel of 12 mm keeps its edge distances.
  w->sb_b_sh->setValue(30.0);
  w->actionCalculation->trigger();
  EXPECT_TRUE(platform::was_recorded("Fehler! zu wenig Verbindungsmittel"));
  ASSERT_FALSE(w->result_note_label->isHidden());
  EXPECT_TRUE(w->result_stale_label->isHidden());
  const QString warning = w->result_note_label->styleSheet();
  w->sb_vm_dy->setValue(w->sb_vm_dy->value() + 4.0);
  expect_out_of_date("a2 changed");
  EXPECT_NE(w->result_note_label->styleSheet(), warning);
  w->sb_b_sh->setValue(200.0);
  expect_out_of_date("width back");
  w->actionCalculation->trigger();
  expect_current("room again");
  EXPECT_EQ(shown_rows().size(), 4u);
}

// The preview does not write results that no longer belong to the input:
// it calculates first, shows what it calculated and writes that.
// All loads halved: every check of the demo is linear in the loads (the
// fasteners' forces and the members' stresses over their design
// resistances, EN 1995-1-1 (2.17)), so each utilisation is half of before.
TEST_F(StaleResults, ThePreviewCalculatesBeforeItWritesTheList) {
  open(scratch.file("demo.inp"));
  MainWindowBramid_2* w = window.get();
  w->actionCalculation->trigger();
  const QVector<CHECK_RESULT> before = bramid_2_data.check_results;
  ASSERT_EQ(before.size(), 4);
  for (int k = 0; k < w->model_lasten->rowCount(); ++k) {
    QStandardItem* combination = w->model_lasten->item(k, 0);
    for (int row = 0; row < combination->rowCount() - 1; ++row)
      for (int column : {2, 3, 4}) {
        QStandardItem* force = combination->child(row, column);
        force->setText(QString::number(force->text().toDouble() / 2.0, 'f', 3));
      }
  }
  expect_out_of_date("loads halved");
  platform::clear_recorded();
  w->actionDruckvorschau->trigger();
  EXPECT_TRUE(platform::was_recorded("Quick_OLI_View"));
  expect_current("preview");
  const QVector<CHECK_RESULT>& after = bramid_2_data.check_results;
  ASSERT_EQ(after.size(), 4);
  for (int i = 0; i < 4; ++i)
    EXPECT_NEAR(after[i].utilisation, before[i].utilisation / 2.0, 1e-9 * before[i].utilisation) << i;
  // The list states the fasteners' halved utilisation, not the one before.
  char halved[16], old[16];
  std::snprintf(halved, sizeof halved, "= %.2f ≤ 1", before[0].utilisation / 2.0);
  std::snprintf(old, sizeof old, "= %.2f ≤ 1", before[0].utilisation);
  const std::string text = list();
  EXPECT_NE(text.find(halved), std::string::npos);
  EXPECT_EQ(text.find(old), std::string::npos);
}

// Opening a group's fastener dialog designs one fastener; it makes no
// results current. Closing the window after a saved change therefore drops
// the list of the input before, which the environment would show as the
// position's list.
TEST_F(StaleResults, AListOfAnEarlierInputDoesNotOutliveTheWindow) {
  open(scratch.file("demo.inp"));
  MainWindowBramid_2* w = window.get();
  w->actionDruckvorschau->trigger();
  ASSERT_TRUE(QFile::exists(QString::fromLocal8Bit(oli_path)));
  force_cell(0, 2)->setText(QStringLiteral("40"));
  w->tabWidget->setCurrentWidget(w->tab_anordnung);
  w->pb_vm_raster->click();
  w->vm_dialog->buttonBox->button(QDialogButtonBox::Ok)->click();
  w->actionDaten_sichern->trigger();
  ASSERT_FALSE(w->actionDaten_sichern->isEnabled());
  w->close();
  EXPECT_FALSE(QFile::exists(QString::fromLocal8Bit(oli_path)));
}

// A change of the active annex marks the results at once, by the annex
// dialog and by the annex editor. A copy of "Deutschland" with gamma_M of
// solid timber 1.45 (German annex: 1.3) is chosen in the dialog, then
// deleted in the editor, after which "Deutschland" is active again.
// The side members' check (tension, sigma_t,0,d / f_t,0,d with f_t,0,d =
// k_mod f_t,0,k / gamma_M, EN 1995-1-1 (2.17) and 6.1.2) grows by 1.45 / 1.3;
// the dowels (gamma_M of connections, 1.3 in both) and the steel plate stay.
// Tolerance 1e-9 relative.
TEST_F(StaleResults, AChangeOfTheAnnexMarksTheResultsAtOnce) {
  zqtest::ScratchDir dram, exec;
  zqtest::EnvGuard dram_env("DRAM", dram.path().c_str());
  zqtest::EnvGuard exec_env("EXEC", exec.path().c_str());
  std::filesystem::create_directories(dram.file("NADS"));
  // The editor stand-in deletes the copy.
  exec.write("Pelmora", "#!/bin/sh\nrm -f \"$DRAM/NADS/1.NAD\"\n");
  ::chmod(exec.file("Pelmora").c_str(), 0755);
  Set_NAD_Activ("Deutschland");
  NAD_RECORD copy = Activ_NAD;
  NAD_Record_Set_Name(&copy, "Kopie 1,45");
  copy.is_user = 1;
  copy.ec5.gamma_m_solid_timber = 1.45;
  ASSERT_EQ(Store_NAD_File(1, &copy), 1);

  open(scratch.file("demo.inp"));
  MainWindowBramid_2* w = window.get();
  NA_SelectDialog* annexes = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* d = qobject_cast<NA_SelectDialog*>(top)) annexes = d;
  ASSERT_NE(annexes, nullptr);
  w->actionCalculation->trigger();
  const QVector<CHECK_RESULT> german = bramid_2_data.check_results;
  ASSERT_EQ(german.size(), 4);
  ASSERT_TRUE(german[1].title.startsWith(QStringLiteral("Tragfähigkeit Seitenhölzer")));

  // The dialog: the copy chosen.
  w->actionNationalerAnhang->trigger();
  QRadioButton* row = nullptr;
  for (QRadioButton* r : annexes->row_buttons())
    if (r->text() == QStringLiteral("Kopie 1,45")) row = r;
  ASSERT_NE(row, nullptr);
  row->setChecked(true);
  annexes->buttonBox->button(QDialogButtonBox::Ok)->click();
  ASSERT_STREQ(Get_NAD_Activ_Name(), "Kopie 1,45");
  expect_out_of_date("annex chosen");
  w->actionCalculation->trigger();
  expect_current("copy");
  const QVector<CHECK_RESULT> copied = bramid_2_data.check_results;
  ASSERT_EQ(copied.size(), 4);
  EXPECT_NEAR(copied[1].utilisation, german[1].utilisation * 1.45 / 1.3, 1e-9 * german[1].utilisation);
  for (int i : {0, 2, 3}) EXPECT_NEAR(copied[i].utilisation, german[i].utilisation, 1e-9) << i;

  // The editor deletes the copy: "Deutschland" again, marked at once.
  w->actionNationalerAnhang->trigger();
  annexes->pb_tool->click();
  ASSERT_STREQ(Get_NAD_Activ_Name(), "Deutschland");
  expect_out_of_date("annex deleted");
  w->actionCalculation->trigger();
  expect_current("German annex again");
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(bramid_2_data.check_results[i].utilisation, german[i].utilisation, 1e-9) << i;
  annexes->hide();
  Activ_NAD_EC5 = Get_NAD_EC5();
}

// The panes of one fastener (automatic calculation off) are greyed with
// the line as well when an input changes, and shown as they are again
// after the calculation.
TEST_F(StaleResults, ThePanesOfOneFastenerAreMarkedToo) {
  open();
  MainWindowBramid_2* w = window.get();
  w->mode_combo->setCurrentIndex(0);
  choose_type(30);
  w->actionCalculation->trigger();
  ASSERT_FALSE(w->vm_erg_widerstand->isHidden());
  EXPECT_TRUE(w->vm_erg_widerstand->isEnabled());
  for (QLabel* line : w->resistance_stale_labels) EXPECT_TRUE(line->isHidden());
  w->sb_t_sh->setValue(w->sb_t_sh->value() + 2.0);
  EXPECT_FALSE(w->vm_erg_widerstand->isEnabled());
  EXPECT_FALSE(w->vm_erg_widerstand_2->isEnabled());
  for (QLabel* line : w->resistance_stale_labels) {
    EXPECT_FALSE(line->isHidden());
    EXPECT_EQ(line->text().toStdString(), std::string(kStale));
  }
  w->actionCalculation->trigger();
  EXPECT_TRUE(w->vm_erg_widerstand->isEnabled());
  for (QLabel* line : w->resistance_stale_labels) EXPECT_TRUE(line->isHidden());
  // Automatic calculation: the panes follow the input at once.
  w->action_cal_auto->setChecked(true);
  w->sb_t_sh->setValue(w->sb_t_sh->value() + 2.0);
  EXPECT_TRUE(w->vm_erg_widerstand->isEnabled());
  for (QLabel* line : w->resistance_stale_labels) EXPECT_TRUE(line->isHidden());
}

}  // namespace
