// The calculation modes: what each mode opens and shows, automatic
// calculation, the options dialog of the mode, help topics by page and mode,
// the question before one fastener carries the moments, and the import road.
#include <gtest/gtest.h>

#include <QStandardItemModel>

#include "build_paths.h"
#include "options_dialog.h"
#include "options_dialog_an.h"
#include "window_fixture.h"

namespace {

using mainwindow_test::WindowTest;

const std::string kDemo = std::string(ZQ_TEST_DATA_DIR) + "/../../../../resources/demo/Demo_01.inp";

class Modes : public WindowTest {
 protected:
  std::string last_recorded() const {
    const std::vector<std::string> lines = platform::recorded();
    return lines.empty() ? std::string() : lines.back();
  }
  // The moment cell of the first member end of a combination in the load
  // table.
  QStandardItem* moment_cell(int combination) const { return window->model_lasten->item(combination, 0)->child(0, 3); }
};

TEST_F(Modes, EachModeOpensItsPagesAndShowsItsInputs) {
  open();
  MainWindowBramid_2* w = window.get();
  struct Row {
    int mode;
    bool template_button, import, page1, page2, page3, page4, automatic, angles, picture, sides;
  };
  // clang-format off
  const Row rows[] = {
      //      vorlage import p1     p2     p3     p4     auto   angles pic    sides
      {0,     false,  false, true,  false, false, false, true,  true,  false, false},
      {1,     false,  false, true,  false, false, true,  false, true,  false, false},
      {2,     true,   true,  false, true,  true,  false, false, false, true,  true},
  };
  // clang-format on
  for (const Row& r : rows) {
    SCOPED_TRACE(r.mode);
    w->mode_combo->setCurrentIndex(r.mode);
    EXPECT_EQ(w->pb_vorlage->isEnabled(), r.template_button);
    EXPECT_EQ(w->actionSchnittgr_import->isEnabled(), r.import);
    EXPECT_TRUE(w->tab_hoelzer->isEnabled());
    EXPECT_EQ(w->tab_verbindungsmittel->isEnabled(), r.page1);
    EXPECT_EQ(w->tab_anordnung->isEnabled(), r.page2);
    EXPECT_EQ(w->tab_schnittgroessen->isEnabled(), r.page3);
    EXPECT_EQ(w->tab_tabellenmodus->isEnabled(), r.page4);
    EXPECT_EQ(w->action_cal_auto->isEnabled(), r.automatic);
    for (QWidget* x : std::initializer_list<QWidget*>{w->gb_delta, w->gb_KraftFaserWinkel, w->gb_kled, w->cb_b_SH_min,
                                                      w->cb_b_MH_min})
      EXPECT_EQ(!x->isHidden(), r.angles) << x->objectName().toStdString();
    EXPECT_EQ(!w->gb_vz_pic->isHidden(), r.picture);
    EXPECT_EQ(!w->gb_seitig_SH->isHidden(), r.sides);
    EXPECT_EQ(!w->gb_seitig_MH->isHidden(), r.sides);
    // Every switch makes the results stale.
    EXPECT_TRUE(w->actionCalculation->isEnabled());
    EXPECT_EQ(bramid_2_data.results_current, 0);
  }
}

TEST_F(Modes, TheConnectionModeSwitchesAutomaticCalculationOff) {
  open();
  MainWindowBramid_2* w = window.get();
  w->mode_combo->setCurrentIndex(0);
  w->action_cal_auto->trigger();
  ASSERT_TRUE(w->action_cal_auto->isChecked());
  w->cb_b_SH_min->setChecked(true);
  w->mode_combo->setCurrentIndex(2);
  EXPECT_FALSE(w->action_cal_auto->isChecked());
  EXPECT_FALSE(w->cb_b_SH_min->isChecked());
  w->mode_combo->setCurrentIndex(0);
  EXPECT_FALSE(w->action_cal_auto->isChecked());
  EXPECT_TRUE(w->action_cal_auto->isEnabled());
}

TEST_F(Modes, TheSettingsActionOpensExactlyTheDialogOfTheMode) {
  open();
  MainWindowBramid_2* w = window.get();
  for (int mode : {2, 0, 2, 1, 2}) {
    SCOPED_TRACE(mode);
    w->mode_combo->setCurrentIndex(mode);
    w->actionEinstellungen->trigger();
    EXPECT_EQ(w->options_dialog_an->isVisible(), mode == 2);
    EXPECT_EQ(w->options_dialog->isVisible(), mode != 2);
    w->options_dialog_an->hide();
    w->options_dialog->hide();
  }
}

TEST_F(Modes, HelpTopicsFollowThePageAndOnTheMembersPageTheMode) {
  open();
  MainWindowBramid_2* w = window.get();
  struct Case {
    int mode, page;
    const char* topic;
  };
  // clang-format off
  const Case cases[] = {
      {2, 0, "Reg_Materia_anschluss"}, {0, 0, "Reg_Material"}, {1, 0, "Reg_Material"}, {0, 1, "Reg_Verbindungsmittel"},
      {2, 2, "Reg_Anordnung"},         {2, 3, "Reg_Sni"},      {1, 4, "Reg_Tabelle"},
  };
  // clang-format on
  for (const Case& c : cases) {
    w->mode_combo->setCurrentIndex(c.mode);
    w->tabWidget->setCurrentIndex(c.page);
    ASSERT_EQ(w->tabWidget->currentIndex(), c.page);
    w->actionHilfe->trigger();
    EXPECT_EQ(last_recorded(), std::string("Helpview ") + c.topic) << c.mode << " " << c.page;
  }
}

TEST_F(Modes, OneFastenerInTheConnectionModeAsksBeforeTheMomentsGo) {
  copy_into_scratch(kDemo, "demo.inp");
  open(scratch.file("demo.inp"));
  MainWindowBramid_2* w = window.get();
  w->sb_zeilen->setValue(1);
  w->sb_spalten->setValue(1);
  moment_cell(0)->setText(QStringLiteral("2.5"));
  const QString box = QStringLiteral("Nachfrage: Achtung! nur ein Verbindungsmittel vorhanden!");

  // "nein": nothing is checked and the table keeps its moment.
  platform::clear_recorded();
  platform::queue_answer(0);
  w->actionCalculation->trigger();
  EXPECT_TRUE(platform::was_recorded(box.toStdString()));
  EXPECT_EQ(moment_cell(0)->text().toDouble(), 2.5);
  EXPECT_TRUE(w->result_bars[0]->isHidden());
  EXPECT_EQ(bramid_2_data.results_current, 0);

  // "ja": every moment is zero in the table and in the data object, and the
  // check runs.
  platform::queue_answer(1);
  w->actionCalculation->trigger();
  ASSERT_EQ(w->model_lasten->rowCount(), 3);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(moment_cell(c)->text().toDouble(), 0.0) << c;
  for (const KNOTEN_SCHNITTGROESSEN& k : bramid_2_data.lasten)
    for (const NODE_BAR& bar : k.staebe) EXPECT_EQ(bar.M, 0.0);
  EXPECT_EQ(bramid_2_data.results_current, 1);
  EXPECT_FALSE(w->result_bars[0]->isHidden());
}

TEST_F(Modes, TwoCirclesWithOneFastenerOnTheSecondDoNotAsk) {
  open();
  BRAMID_2_INPUT& in = input();
  window->mode_combo->setCurrentIndex(2);
  window->rb_anordnung_2kreis->setChecked(true);
  window->sb_n_r1->setValue(4);
  window->sb_n_r2->setValue(1);
  window->maske2data();
  EXPECT_FALSE(window->single_fastener());
  in.anordnung = 3;
  in.n_r1 = 1;
  EXPECT_TRUE(window->single_fastener());
}

TEST_F(Modes, AnImportTurnsAnAutomaticSumIntoTheMiddleMembers) {
  open();
  MainWindowBramid_2* w = window.get();
  w->mode_combo->setCurrentIndex(2);
  w->rb_sum_Last_auto_SH->setChecked(true);
  w->actionSchnittgr_import->trigger();
  EXPECT_TRUE(w->rb_sum_Last_MH->isChecked());
  w->rb_sum_Last_SH->setChecked(true);
  w->actionSchnittgr_import->trigger();
  EXPECT_TRUE(w->rb_sum_Last_SH->isChecked());
}

}  // namespace
