// The side of driving of a new position's staple group: the dialog's first
// state is a side the rules allow (a greyed radio is never the checked one),
// the connection designs what the dialog shows, and a refusal that comes from
// the side of driving names it.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>

#include "dialog_vm.h"
#include "fastener_types.h"
#include "vm_input_rules.h"
#include "window_fixture.h"

namespace {

using mainwindow_test::WindowTest;

class DrivingSide : public WindowTest {
 protected:
  // The four radios by their code (vm_seitig).
  QRadioButton* radio(int code) const {
    Dialog_vm* d = window->vm_dialog;
    switch (code) {
      case DRIVING_ALTERNATELY:
        return d->rb_wechselseitig;
      case DRIVING_BOTH_SIDES:
        return d->rb_2seitig;
      case DRIVING_FROM_SIDE_MEMBER:
        return d->rb_1seitig1;
      default:
        return d->rb_1seitig2;
    }
  }
  static void osb_side_member(MainWindowBramid_2* w) {
    w->rb_holzart_OSB_sh->click();
    w->cb_holzguete_sh->setCurrentIndex(w->cb_holzguete_sh->findText(QStringLiteral("OSB 3")));
    w->sb_t_sh->setValue(12.0);
  }
  int checked_code() const {
    for (int code = 0; code < 4; ++code)
      if (radio(code)->isChecked()) return code;
    return -1;
  }
};

// Mended: a new position's staple group stood on "wechselseitig", greyed yet
// checked: every other staple was designed from the middle member, too short
// (9990 %, exit 5), while the dialog showed a valid staple designed from the
// side member. A new position (one shear plane, C24 60 mm as middle member)
// with a side member of OSB/3 12 mm: the staple 1.53 x 35 of the list's
// first row reaches 35 - 12 = 23 mm >= 4 d = 6.12 mm into the middle member
// from the side member, from the middle member nothing (35 < 60): only "von
// vorn" is allowed, and it is the checked radio.
TEST_F(DrivingSide, ANewStapleGroupStandsOnASideTheRulesAllowAndDesignsWhatItsDialogShows) {
  MainWindowBramid_2* w = open();
  osb_side_member(w);
  w->mode_combo->setCurrentIndex(2);
  ASSERT_TRUE(w->rb_1_schnittig->isChecked());
  w->pb_vm_raster->click();
  Dialog_vm* d = w->vm_dialog;
  for (QTreeWidgetItemIterator it(d->tree_vm); *it; ++it)
    if ((*it)->parent() && (*it)->data(0, Qt::UserRole).toInt() == FT_STAPLE) d->tree_vm->setCurrentItem(*it);
  ASSERT_EQ(d->cob_vm_l->currentData().toDouble(), 35.0);
  for (int code = 0; code < 4; ++code) EXPECT_FALSE(radio(code)->isChecked() && !radio(code)->isEnabled()) << code;
  EXPECT_EQ(checked_code(), DRIVING_FROM_SIDE_MEMBER);
  EXPECT_FALSE(radio(DRIVING_ALTERNATELY)->isEnabled());
  EXPECT_EQ(input().vm_raster.vm_seitig, DRIVING_FROM_SIDE_MEMBER);
  ASSERT_TRUE(d->vm_erg_fehler->isHidden()) << d->vm_erg_fehler->ui.lb_fehler->text().toStdString();
  const QString shown = d->vm_erg_widerstand->ui.lbw_FvRk->text();
  d->buttonBox->button(QDialogButtonBox::Ok)->click();
  EXPECT_EQ(input().vm_raster.vm_seitig, DRIVING_FROM_SIDE_MEMBER);

  // The connection drives every staple from the side member and designs it
  // as the dialog showed it (a new position has no loads to check: the
  // group's design as the check makes it, from every side it drives from).
  w->actionCalculation->trigger();
  ASSERT_FALSE(bramid_2_data.vm_gruppe.positionen.isEmpty());
  for (int j = 0; j < bramid_2_data.vm_gruppe.positionen.size(); ++j)
    EXPECT_EQ(bramid_2_data.vm_gruppe.positionen[j].seite, 1) << j;
  QString refusal;
  EXPECT_EQ(bramid_2_data.group_design_message(input().vm_raster, &refusal), 0) << refusal.toStdString();
  Erg_Verbindungsmittel erg{};
  ASSERT_EQ(bramid_2_data.cal_nachweise_vm_maske(&erg, &input().vm_raster, 0, input().vm_raster.schnittig), 0);
  EXPECT_EQ(QStringLiteral("%1 N").arg(erg.F_v_Rk, 0, 'f', 0), shown);
}

// A group driven alternately whose fasteners from the middle member are
// refused (a position file that says so, as written by any road): the
// connection's reason names the side of driving.
TEST_F(DrivingSide, ARefusalOfTheSideOfDrivingNamesIt) {
  MainWindowBramid_2* w = open();
  osb_side_member(w);
  w->mode_combo->setCurrentIndex(2);
  w->pb_vm_raster->click();
  Dialog_vm* d = w->vm_dialog;
  for (QTreeWidgetItemIterator it(d->tree_vm); *it; ++it)
    if ((*it)->parent() && (*it)->data(0, Qt::UserRole).toInt() == FT_STAPLE) d->tree_vm->setCurrentItem(*it);
  d->buttonBox->button(QDialogButtonBox::Ok)->click();
  w->actionCalculation->trigger();  // the members into the record
  ASSERT_EQ(input().t_sh, 12.0);
  input().vm_raster.vm_seitig = DRIVING_ALTERNATELY;
  QString text;
  EXPECT_NE(bramid_2_data.group_design_message(input().vm_raster, &text), 0);
  EXPECT_TRUE(text.startsWith(QStringLiteral("Eintreibseite wechselseitig, vom Seitenholz 2 aus eingetrieben: ")))
      << text.toStdString();
}

}  // namespace
