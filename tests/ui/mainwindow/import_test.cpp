// The import of members and internal forces through the window, with the
// stand-in tools of the environment: what the import decided reaches the
// widgets and the load table as the engineer answers the protocol dialog.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QStandardItemModel>

#include <memory>
#include <vector>

#include "beamcut.h"
#include "build_paths.h"
#include "host_fixture.h"
#include "window_fixture.h"

namespace {

using hostfix::Member;
using hostfix::Row;
using mainwindow_test::WindowTest;

// The joint of the host library's worked example: side member left (grade
// code 1005: softwood, grade 5) and middle member left turned 60 degrees
// about z (grade code 2003: hardwood, grade 5).
Member side_member() { return hostfix::example_side_member(); }
Member middle_member() { return hostfix::example_middle_member(); }

std::vector<Row> two_rows() {
  Row a;
  a.values = {10, 4, 0, 0, 0, 6, -5, 2, 0, 0, 0, 3};
  a.value = 0.9f;
  a.text2 = "LK 1";
  Row b;
  b.values = {1, 2, 0, 0, 0, 3, 4, 5, 0, 0, 0, -6};
  b.code = 5;
  b.value = 1.1f;
  b.text2 = "LK 2";
  return {a, b};
}

class Import : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    env_.push_back(std::make_unique<zqtest::EnvGuard>("TEMP", scratch.path().c_str()));
    env_.push_back(std::make_unique<zqtest::EnvGuard>("EXEC", ZQ_STANDIN_EXEC));
    env_.push_back(std::make_unique<zqtest::EnvGuard>("ZQ_WINDOW_REGISTRY", scratch.file("windows").c_str()));
    env_.push_back(std::make_unique<zqtest::EnvGuard>("ZQ_BRELVON_HOLD_MS", "150"));
    env_.push_back(std::make_unique<zqtest::EnvGuard>("ZQ_QUARNIX_HOLD_MS", "10"));
    scratch.write("brelvon.fixture", hostfix::brelvon_answer("Halle Nord", scratch.path() + "/Rahmen"));
    scratch.write("quarnix.fixture", hostfix::multicut_file({side_member(), middle_member()}, two_rows()));
    env_.push_back(std::make_unique<zqtest::EnvGuard>("ZQ_BRELVON_ANSWER", scratch.file("brelvon.fixture").c_str()));
    env_.push_back(std::make_unique<zqtest::EnvGuard>("ZQ_QUARNIX_ANSWER", scratch.file("quarnix.fixture").c_str()));
    BeamCut_Clear();

    // The connection mode with one load combination, the side and middle
    // member on the left, both import options on.
    open();
    window->mode_combo->setCurrentIndex(2);
    window->rb_li_SH->setChecked(true);
    window->rb_li_MH->setChecked(true);
    window->model_lasten->removeRows(0, window->model_lasten->rowCount());
    window->pb_last_new->click();
    bramid_2_data.import_mat = bramid_2_data.import_geo = 1;
  }

  void TearDown() override {
    BeamCut_Clear();
    WindowTest::TearDown();
    env_.clear();
  }

  // The import through its toolbar action; the protocol dialog gets the
  // answer (its n-th button, 0 closes it) and the question on deleting the
  // second one. After a first import in this process the selection asks
  // whether to take the same component again: "no", choose afresh.
  void import_answering(int dialog, int question = -1) {
    if (component_remembered) platform::queue_answer(0);
    platform::queue_answer(dialog);
    if (question >= 0) platform::queue_answer(question);
    window->actionSchnittgr_import->trigger();
    component_remembered = true;
  }
  static inline bool component_remembered = false;

  QStringList combination_names() {
    window->maske2data();
    QStringList names;
    for (const KNOTEN_SCHNITTGROESSEN& c : bramid_2_data.lasten) names << c.name;
    return names;
  }

  std::vector<std::unique_ptr<zqtest::EnvGuard>> env_;
};

TEST_F(Import, TakesMembersOverAndReplacesTheLoadTable) {
  import_answering(1, 1);  // "Lastkombinationen ersetzen", yes to deleting
  EXPECT_TRUE(platform::was_recorded("Wirklich alle Lasten löschen ?"));

  // Materials: softwood grade 5 at the side, hardwood grade 5 in the middle.
  EXPECT_EQ(window->material_type_sh(), 0);
  EXPECT_EQ(window->cb_holzguete_sh->currentIndex(), 5);
  EXPECT_EQ(window->material_type_mh(), 1);
  EXPECT_EQ(window->cb_holzguete_mh->currentIndex(), 5);
  // Angles (the middle member at 120 degrees in the plane, within the
  // exchange file's seven digits), sides, sections in mm: the plane's normal
  // lies along each member's axis 3, so thickness 10 x dimension 1, width
  // 10 x dimension 0.
  EXPECT_NEAR(window->sb_alfa_sh->value(), 0.0, 1e-3);
  EXPECT_NEAR(window->sb_alfa_mh->value(), 120.0, 1e-3);
  EXPECT_TRUE(window->rb_li_SH->isChecked());
  EXPECT_TRUE(window->rb_li_MH->isChecked());
  EXPECT_EQ(window->sb_t_sh->value(), 200.0);
  EXPECT_EQ(window->sb_b_sh->value(), 100.0);
  EXPECT_EQ(window->sb_t_mh->value(), 160.0);
  EXPECT_EQ(window->sb_b_mh->value(), 80.0);

  // Two combinations in file order replace the one there was: side member
  // N = F1, V = F2, M = -M3 of its cut; the middle member N = F1, V = F2,
  // M = M3 (its frame turned); k_mod the row's value; class "frei" (8) for
  // code 0 and "außergewöhnlich" (6) for code 5.
  ASSERT_EQ(combination_names(), (QStringList{"LK 1", "LK 2"}));
  const KNOTEN_SCHNITTGROESSEN& first = bramid_2_data.lasten[0];
  EXPECT_NEAR(first.staebe[0].N, 10.0, 1e-3);
  EXPECT_NEAR(first.staebe[0].V, 4.0, 1e-3);
  EXPECT_NEAR(first.staebe[0].M, -6.0, 1e-3);
  EXPECT_NEAR(first.staebe[2].N, -5.0, 1e-3);
  EXPECT_NEAR(first.staebe[2].V, 2.0, 1e-3);
  EXPECT_NEAR(first.staebe[2].M, 3.0, 1e-3);
  EXPECT_EQ(first.kled, 8);
  EXPECT_NEAR(first.staebe[0].k_mod, 0.9, 1e-9);
  EXPECT_EQ(bramid_2_data.lasten[1].kled, 6);
  EXPECT_NEAR(bramid_2_data.lasten[1].staebe[2].k_mod, 1.1, 1e-9);
  // The store is empty again.
  EXPECT_EQ(BeamCut_Object(0), nullptr);
}

TEST_F(Import, AppendingOrRefusingTheDeletionKeepsTheOldCombination) {
  import_answering(2);  // "Lastkombinationen anfügen"
  EXPECT_EQ(combination_names().size(), 3);
  import_answering(1, 0);  // replace, but "no" to deleting: appended
  EXPECT_EQ(combination_names().size(), 5);
}

TEST_F(Import, ClosingTheDialogChangesOnlyTheWidgets) {
  const double t_before = window->sb_t_mh->value();
  ASSERT_NE(t_before, 160.0);
  import_answering(0);
  EXPECT_EQ(combination_names().size(), 1);
  // Materials, angles and sections are written before the dialog opens.
  EXPECT_EQ(window->sb_t_mh->value(), 160.0);
}

TEST_F(Import, OptionsOffLeaveMaterialsAndGeometry) {
  bramid_2_data.import_mat = bramid_2_data.import_geo = 0;
  const double t = window->sb_t_sh->value(), alfa = window->sb_alfa_mh->value();
  const int grade = window->cb_holzguete_mh->currentIndex(), kind = window->material_type_mh();
  import_answering(2);
  EXPECT_EQ(window->sb_t_sh->value(), t);
  EXPECT_EQ(window->sb_alfa_mh->value(), alfa);
  EXPECT_EQ(window->cb_holzguete_mh->currentIndex(), grade);
  EXPECT_EQ(window->material_type_mh(), kind);
  EXPECT_EQ(combination_names().size(), 3);
}

TEST_F(Import, NoComponentChosenChangesNothing) {
  ::unsetenv("ZQ_BRELVON_ANSWER");  // the selection tool is cancelled
  const double t = window->sb_t_mh->value();
  import_answering(1);
  EXPECT_TRUE(
      platform::was_recorded("Exec_Dialog Import: Import abgebrochen\nEs wurde kein Bauteil ausgewählt. [&Ok]"));
  EXPECT_FALSE(platform::was_recorded("Wirklich alle Lasten löschen ?"));
  EXPECT_EQ(window->sb_t_mh->value(), t);
  EXPECT_EQ(combination_names().size(), 1);
}

}  // namespace
