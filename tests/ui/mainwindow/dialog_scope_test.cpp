// What a fastener dialog opened from the arrangement page may change: its
// own group, and the limits that follow from the fastener it ends with;
// nothing the engineer set for another group.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QPushButton>

#include <cstring>

#include "build_paths.h"
#include "dialog_vm.h"
#include "window_fixture.h"

namespace {

using mainwindow_test::WindowTest;

const std::string kDemo = std::string(ZQ_TEST_DATA_DIR) + "/../../../../resources/demo/Demo_01.inp";

// Two circles of the demo's dowels (d = 12 mm, force along the grain),
// r1 = 150 mm, r2 = 60 mm. Circle 2 must lie a1 inside circle 1: EN 1995-1-1
// table 8.5, dowels a1 = (3 + 2 |cos 0|) d = 5 d, so r2 <= 150 - 60 = 90 mm
// for d = 12 and r2 <= 150 - 120 = 30 mm for d = 24. A look at the dowel of
// 24 mm in circle 1's dialog leaves r2 at 60 mm (the limit never moves a
// value; the page names what it breaks); back at 12 mm and OK, circle 2
// keeps its 60 mm and its fastener.
TEST_F(WindowTest, CircleOnesDialogLeavesCircleTwoAsItWas) {
  open(kDemo);
  MainWindowBramid_2* w = window.get();
  w->rb_anordnung_2kreis->setChecked(true);
  w->sb_r1->setValue(150.0);
  w->sb_r2->setValue(60.0);
  w->maske2data();
  const BRAMID_2_INPUT before = input();

  w->pb_vm_kreis1->click();
  Dialog_vm* d = w->vm_dialog;
  ASSERT_EQ(d->cob_vm_d->currentText(), QStringLiteral("12.00 mm"));
  d->cob_vm_d->setCurrentIndex(d->cob_vm_d->findText(QStringLiteral("24.00 mm")));
  EXPECT_DOUBLE_EQ(w->sb_r2->maximum(), 60.0);
  EXPECT_DOUBLE_EQ(w->sb_r2->value(), 60.0);
  d->cob_vm_d->setCurrentIndex(d->cob_vm_d->findText(QStringLiteral("12.00 mm")));
  EXPECT_DOUBLE_EQ(w->sb_r2->maximum(), 90.0);
  EXPECT_DOUBLE_EQ(w->sb_r2->value(), 60.0);
  d->buttonBox->button(QDialogButtonBox::Ok)->click();
  w->maske2data();
  EXPECT_DOUBLE_EQ(input().r2, 60.0);
  EXPECT_EQ(std::memcmp(&input().vm_kreis2, &before.vm_kreis2, sizeof before.vm_kreis2), 0);
  EXPECT_EQ(std::memcmp(&input().vm_raster, &before.vm_raster, sizeof before.vm_raster), 0);

  // A radius typed while the dialog is open stays the engineer's.
  w->pb_vm_kreis1->click();
  d->cob_vm_d->setCurrentIndex(d->cob_vm_d->findText(QStringLiteral("24.00 mm")));
  w->sb_r2->setValue(20.0);
  d->cob_vm_d->setCurrentIndex(d->cob_vm_d->findText(QStringLiteral("12.00 mm")));
  d->buttonBox->button(QDialogButtonBox::Ok)->click();
  EXPECT_DOUBLE_EQ(w->sb_r2->value(), 20.0);
}

}  // namespace
