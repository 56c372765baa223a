// Fasteners the members rule out, through the window: a connector or an
// approved nail chosen for the connection's grid, then a member changed on
// the members page without opening the fastener dialog. Where the fastener
// tree greys the fastener for the new members, the calculation refuses the
// connection with the tree's reason and shows no result; where the tree
// offers it, the members' rule says nothing. The fastener page never keeps a
// greyed entry chosen after a member changed.
#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>

#include <cstring>
#include <string>

#include "catalogue.h"
#include "codepage.h"
#include "fastener_types.h"
#include "holzgueten.h"
#include "mainwindow_bramid_2_p.h"
#include "vm_member_rule.h"
#include "window_fixture.h"

namespace {

using mainwindow_test::WindowTest;

const std::string kDemo = std::string(ZQ_TEST_DATA_DIR) + "/../../../../resources/demo/Demo_01.inp";
const std::string kDemo02 = std::string(ZQ_TEST_DATA_DIR) + "/../../../../resources/demo/Demo_02.inp";

constexpr int kTypes[] = {FT_RING_A1,  FT_PLATE_C1,  FT_PLATE_C5,    FT_PLATE_C10,  FT_PLATE_B1,
                          FT_PLATE_C2, FT_PLATE_C11, FT_SIMPSON_CNA, FT_SIMPSON_CSA};

// The members that the tree offers the type with: timber on both sides for
// the rings and double-sided plates, a steel middle plate for B1, C2, C11, a
// steel side plate on timber for the approved nails.
void members_offering(BRAMID_2_INPUT& in, int type) {
  in.holzart_sh = in.holzart_mh = MAT_SOFTWOOD;
  in.guete_sh = in.guete_mh = 5;
  in.t_sh = 60.0;
  in.t_mh = 80.0;
  if (type == FT_PLATE_B1 || type == FT_PLATE_C2 || type == FT_PLATE_C11) {
    in.holzart_mh = MAT_STEEL_PLATE;
    in.guete_mh = 5;
    in.t_mh = 10.0;
  }
  if (type == FT_SIMPSON_CNA || type == FT_SIMPSON_CSA) {
    in.holzart_sh = MAT_STEEL_PLATE;
    in.guete_sh = 5;
    in.t_sh = 3.0;
  }
}

// The grid's fastener as the dialog leaves it: a connector of catalogue row
// 0 on an M12 bolt, an approved nail of its first row and length.
void choose(VM_DATA_MASKE* m, int type) {
  std::memset(m, 0, sizeof *m);
  m->vm_typ = type;
  m->bolzen_index = 3;  // 12 mm
  m->einschraubwinkel = 90.0;
  m->schnittig = 2;
  if (Is_Connector(type)) {
    m->d = Fastener_Catalogue_Count(type) > 0 ? Connector_Value(type, 0, "dc") : 65.0;
  } else {
    const FASTENER_CATALOGUE& c = type == FT_SIMPSON_CNA ? Catalogue_ec5_simpson_cna : Catalogue_ec5_simpson_csa;
    m->d = c.rows[0].d;
    m->l = c.rows[0].l[0];
    m->f_uk = 600.0;
  }
}

class MemberRuleWindow : public WindowTest {
 protected:
  int shown_rows() const {
    int n = 0;
    for (int i = 0; i < MainWindowBramid_2::result_row_count; ++i) n += window->result_bars[i]->isHidden() ? 0 : 1;
    return n;
  }
  // The material radios of the members page by kind.
  QRadioButton* radio(int kind, bool side) const {
    MainWindowBramid_2* w = window.get();
    switch (kind) {
      case MAT_SOFTWOOD:
        return side ? w->rb_holzart_NH_sh : w->rb_holzart_NH_mh;
      case MAT_OSB:
        return side ? w->rb_holzart_OSB_sh : w->rb_holzart_OSB_mh;
      case MAT_STEEL_PLATE:
        return side ? w->rb_holzart_stahl_sh : w->rb_holzart_stahl_mh;
      default:
        return side ? w->rb_holzart_aluminium_sh : w->rb_holzart_aluminium_mh;
    }
  }
};

TEST_F(MemberRuleWindow, AMemberChangedAfterTheFastenerWasChosenRefusesWhatTheTreeGreys) {
  int refused = 0, offered = 0;
  for (int type : kTypes) {
    SCOPED_TRACE(type);
    ASSERT_EQ(bramid_2_data.read_input_file(kDemo.c_str()), 1);
    BRAMID_2_INPUT& in = bramid_2_data.input;
    ASSERT_EQ(in.schnittig, 2);
    ASSERT_LE(in.anordnung, 2);  // a grid
    members_offering(in, type);
    choose(&in.vm_raster, type);
    ASSERT_EQ(bramid_2_data.write_input_file(scratch.file("grid.inp").c_str()), 1);
    mainwindow_test::reset_data_object_fields();
    MainWindowBramid_2* w = open(scratch.file("grid.inp"));
    for (int side : {MAT_SOFTWOOD, MAT_OSB, MAT_STEEL_PLATE, MAT_ALU_PLATE}) {
      for (int middle : {MAT_SOFTWOOD, MAT_OSB, MAT_STEEL_PLATE, MAT_ALU_PLATE}) {
        // The window offers no plate beside a plate.
        if (Is_Metal_Plate(side) && Is_Metal_Plate(middle)) continue;
        radio(Is_Metal_Plate(side) ? MAT_SOFTWOOD : middle, false)->click();
        radio(side, true)->click();
        radio(middle, false)->click();
        ASSERT_TRUE(radio(side, true)->isChecked());
        ASSERT_TRUE(radio(middle, false)->isChecked());
        // The fastener page never keeps a greyed entry.
        ASSERT_NE(w->tree_vm->currentItem(), nullptr);
        EXPECT_FALSE(w->tree_vm->currentItem()->isDisabled());
        platform::clear_recorded();
        w->actionCalculation->trigger();
        EXPECT_EQ(in.vm_raster.vm_typ, type);  // the grid's fastener stays
        const char* ruled_out = Fastener_Member_Text(type, side, middle, "keine Bemessung möglich"_dos);
        const std::string pair = std::to_string(side) + "/" + std::to_string(middle);
        if (ruled_out != nullptr) {
          ++refused;
          const std::string message = "Raster: " + cp437::to_utf8(ruled_out);
          EXPECT_TRUE(platform::was_recorded("Message_Box Fehler: " + message)) << pair;
          EXPECT_EQ(shown_rows(), 0) << pair;
          EXPECT_FALSE(bramid_2_data.results_current) << pair;
        } else {
          ++offered;
          EXPECT_TRUE(bramid_2_data.fastener_member_refusal().isEmpty()) << pair;
          EXPECT_FALSE(platform::was_recorded("keine Bemessung möglich, da")) << pair;
        }
      }
    }
  }
  // 9 types x 12 pairs the window can make; offered: A1, C1, C5, C10 between
  // timber (4), B1, C2, C11 between timber and a plate (3 x 4), CNA, CSA
  // through a plate into timber or a panel (2 x 4).
  EXPECT_EQ(refused + offered, 108);
  EXPECT_EQ(offered, 24);
}

// The fastener page of the resistance mode: a C2 chosen beside a steel side
// plate moves to the bolt when the plate becomes timber (the members page is
// changed, the tree greys C2); a position file holding the C2 between timber
// opens on the C2, greyed, and the window refuses it with the tree's reason.
TEST_F(MemberRuleWindow, TheFastenerPageMovesOffAGreyedEntryAndOpensAFileAsItIs) {
  ASSERT_EQ(bramid_2_data.read_input_file(kDemo02.c_str()), 1);
  BRAMID_2_INPUT& in = bramid_2_data.input;
  in.holzart_sh = MAT_STEEL_PLATE;
  in.guete_sh = 5;
  in.t_sh = 10.0;
  choose(&in.vm_maske, FT_PLATE_C2);
  ASSERT_EQ(bramid_2_data.write_input_file(scratch.file("c2.inp").c_str()), 1);
  mainwindow_test::reset_data_object_fields();
  MainWindowBramid_2* w = open(scratch.file("c2.inp"));
  EXPECT_EQ(w->tree_vm->currentItem()->data(0, Qt::UserRole).toInt(), FT_PLATE_C2);
  EXPECT_FALSE(w->tree_vm->currentItem()->isDisabled());
  w->rb_holzart_NH_sh->click();
  EXPECT_EQ(w->tree_vm->currentItem()->data(0, Qt::UserRole).toInt(), FT_BOLT);
  EXPECT_FALSE(w->tree_vm->currentItem()->isDisabled());

  // The file as written by another road: the C2 between two timber members.
  ASSERT_EQ(bramid_2_data.read_input_file(kDemo02.c_str()), 1);
  choose(&in.vm_maske, FT_PLATE_C2);
  in.holzart_sh = MAT_SOFTWOOD;
  in.guete_sh = 5;
  in.t_sh = 60.0;
  ASSERT_EQ(bramid_2_data.write_input_file(scratch.file("c2_timber.inp").c_str()), 1);
  mainwindow_test::reset_data_object_fields();
  w = open(scratch.file("c2_timber.inp"));
  EXPECT_EQ(w->tree_vm->currentItem()->data(0, Qt::UserRole).toInt(), FT_PLATE_C2);
  EXPECT_TRUE(w->tree_vm->currentItem()->isDisabled());
  EXPECT_TRUE(w->tree_vm->currentItem()->toolTip(0).endsWith(
      QStringLiteral("nicht wählbar, da weder das Seitenholz noch das Mittenholz ein Blech ist.")));
  w->actionCalculation->trigger();
  EXPECT_EQ(in.vm_maske.vm_typ, FT_PLATE_C2);
  const QString reason = QStringLiteral(
      "Scheibendübel C2 verbindet ein Stahl- oder Aluminiumblech mit Holz: keine Bemessung möglich, da weder das "
      "Seitenholz noch das Mittenholz ein Blech ist.");
  for (VM_ERG_FEHLER* pane : {w->vm_erg_fehler, w->vm_erg_fehler_2}) {
    EXPECT_FALSE(pane->isHidden());
    EXPECT_EQ(pane->ui.lb_fehler->text().simplified(), reason);
  }
  EXPECT_TRUE(w->vm_erg_widerstand->isHidden());
  EXPECT_TRUE(w->vm_erg_duebel->isHidden());
}

}  // namespace
