// A position opened in the window and saved keeps every value it holds: the
// record read from the saved file is, field by field, the record read from
// the position, also where the position holds what the window's rules would
// have set otherwise.
//
// Mended, for the project's fixture input_v104.inp (a connection of steel side
// plates of grade 1, written by hand): the window's open and save changed
// the plate's grade (1, S355, to 0, S235), the bolt's washer that the design
// takes (du 60 to 56: the washer form showed its own 0 as the automatic 56,
// and the window designed 56), the capacity table's axes never entered
// (their assignment 0 to 1, the first values and steps 0 to the fields'
// 1.00), the sizes of the user-defined fasteners, the washers and the
// screw-in angle of forms not in use (0 to 1 mm, 30°), f_u,k that the bolt's
// grade replaces (0 to 360), the minimum-width box of the resistance mode (1
// to 0 in the connection mode), a grid spacing of a checked "min" box (40 to
// its minimum 61.5), the circles' fasteners (circle 1 without one and circle
// 2's user SPAX screw both became the grid's bolt, the screw's data lost) and
// the loads of the automatic balance (the window balanced them as it opened
// and designed other loads than zq-printlist).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "calc_param.h"
#include "catalogue.h"
#include "check_shared.h"
#include "input_record_fields.h"
#include "window_fixture.h"

namespace {

using mainwindow_test::WindowTest;
using record_fields::Differing_Fields;
using record_fields::STORED;
using record_fields::Stored;

const std::string kV104 = std::string(ZQ_TEST_DATA_DIR) + "/../../../model/data/input_v104.inp";

class OpenedPosition : public WindowTest {};

// The lists of record_fields name every field of the records.
TEST_F(OpenedPosition, TheFieldListsLeaveNoFieldOut) {
  EXPECT_TRUE(record_fields::Unlisted_Bytes(BRAMID_2_INPUT{}).empty());
  EXPECT_TRUE(record_fields::Unlisted_Bytes(VM_DATA_MASKE{}).empty());
  EXPECT_TRUE(record_fields::Unlisted_Bytes(USER_SCREW{}).empty());
}

// Opened and saved, nothing changed: every field as read. Three kinds of
// field are no value of the engineer's and are compared with what they are
// derived from, as both the window and zq-printlist take them:
//  - the editions of the catalogues, which every save states as those the
//    program read;
//  - the staple's crown angle to the middle member, the crown angle to the
//    side member less the angle between the members (the reader of the
//    input file derives it from the other angles), to the two decimals the
//    file keeps of it;
//  - the k_mod of a member end that meets at the node, in a combination
//    whose class gives it (not "frei"): the member's factor for the class
//    (Member_K_Mod), which the load table shows and every check takes
//    whatever the file holds.
TEST_F(OpenedPosition, TheFixtureOfVersion104KeepsEveryValue) {
  copy_into_scratch(kV104, "v104.inp");
  auto read = std::make_unique<BRAMID_2_DATA>();
  ASSERT_EQ(read->read_input_file(scratch.file("v104.inp").c_str()), 1);
  const STORED before = Stored(*read);
  ASSERT_EQ(before.input.guete_sh, 1);

  open(scratch.file("v104.inp"));
  EXPECT_EQ(window->cb_holzguete_sh->currentText(), QStringLiteral("S355 (St52)"));
  window->actionDaten_sichern->trigger();
  auto back = std::make_unique<BRAMID_2_DATA>();
  ASSERT_EQ(back->read_input_file(scratch.file("v104.inp").c_str()), 1);
  STORED after = Stored(*back);

  // The derived fields as the program derives them, then put back.
  BRAMID_2_INPUT& out = after.input;
  const int32_t* editions[kKatalogAnzahl] = {
      &Catalogue_ec5_nagel.edition,          &Catalogue_ec5_klammer.edition,        &Catalogue_ec5_schraube.edition,
      &Catalogue_ec5_spax_s_vg.edition,      &Catalogue_ec5_spax_s_tg.edition,      &Catalogue_ec5_spax_t_tg.edition,
      &Catalogue_ec5_assy_plus_vg_z.edition, &Catalogue_ec5_assy_plus_vg_s.edition, &Catalogue_ec5_sondernagel.edition,
      &Catalogue_ec5_ringduebel_a1.edition,  &Catalogue_ec5_schduebel_c1.edition,   &Catalogue_ec5_schduebel_c5.edition,
      &Catalogue_ec5_schduebel_c10.edition,  &Catalogue_ec5_schduebel_B1.edition,   &Catalogue_ec5_schduebel_c2.edition,
      &Catalogue_ec5_schduebel_c11.edition};
  for (int i = 0; i < kKatalogAnzahl; ++i) {
    EXPECT_EQ(out.katalog_ausgabe[i], *editions[i]) << i;
    out.katalog_ausgabe[i] = before.input.katalog_ausgabe[i];
  }
  // alfa_klammer_sh 0, alfa_sh 12.346, alfa_mh 0: 0 - (0 - 12.346) = 12.346,
  // kept as "12.35" (tolerance: half the file's last decimal, 0.005).
  EXPECT_NEAR(out.alfa_klammer_mh, Staple_Crown_Middle(before.input, before.input.alfa_klammer_sh), 0.005);
  EXPECT_NEAR(out.alfa_klammer_mh, 12.346, 0.005);
  out.alfa_klammer_mh = before.input.alfa_klammer_mh;
  for (int c = 0; c < after.lasten.size() && c < before.lasten.size(); ++c) {
    for (int end = 0; end < kStaebe; ++end) {
      NODE_BAR& bar = after.lasten[c].staebe[end];
      const double given = before.lasten[c].staebe[end].k_mod;
      const MEMBER_K_MOD rule = Member_K_Mod(before.input, end, before.lasten[c].kled);
      if (!Member_End_Present(before.input, end) || rule.source != K_MOD_SOURCE::MEMBER) continue;
      EXPECT_EQ(bar.k_mod, rule.factor) << "combination " << c << ", end " << end;
      bar.k_mod = given;
    }
  }
  for (const std::string& field : Differing_Fields(before, after)) ADD_FAILURE() << field;
}

// The loads of the automatic balance as the file holds them: the window
// designs them as zq-printlist does (the fixture's first combination is not
// in equilibrium: the left side plates carry 10 kN, 1.5 kNm, -2.25 kN, the
// middle member -10 kN), and balances them from the next change of a load.
TEST_F(OpenedPosition, TheLoadsOfTheAutomaticBalanceAreDesignedAsRead) {
  copy_into_scratch(kV104, "v104.inp");
  open(scratch.file("v104.inp"));
  ASSERT_TRUE(window->rb_sum_Last_auto_SH->isChecked());
  window->maske2data();
  const NODE_BAR& side = bramid_2_data.lasten[0].staebe[SH_LINKS];
  EXPECT_EQ(side.N, 10.0);
  EXPECT_EQ(side.M, 1.5);
  EXPECT_EQ(side.V, -2.25);
  // A load typed into the middle member's row: the side plates balance it.
  QStandardItem* combination = window->model_lasten->item(0, 0);
  ASSERT_NE(combination, nullptr);
  // Column 1 names the member end (its index under Qt::UserRole + 1),
  // column 2 holds N_d.
  QStandardItem* n_middle = nullptr;
  for (int r = 0; r < combination->rowCount(); ++r) {
    const QStandardItem* name = combination->child(r, 1);
    if (name && name->data(Qt::UserRole + 1).isValid() && name->data(Qt::UserRole + 1).toInt() == MH_LINKS)
      n_middle = combination->child(r, 2);
  }
  ASSERT_NE(n_middle, nullptr);
  n_middle->setText(QStringLiteral("-20"));
  window->maske2data();
  EXPECT_NE(bramid_2_data.lasten[0].staebe[SH_LINKS].M, 1.5);
  bramid_2_data.lasten[0].cal_resultant();
  EXPECT_NEAR(bramid_2_data.lasten[0].resultierende[2], 0.0, 0.0005);
}

}  // namespace
