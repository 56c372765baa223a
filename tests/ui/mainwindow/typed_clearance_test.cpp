// The clearance of a plate's hole is designed as typed: the field takes
// every decimal the input file keeps of it (six), the connection, its list
// and the saved position take the clearance as typed, and more decimals are
// refused with a message, the field keeping its value. The field took one
// decimal and dropped the second keystroke without a word: 0.45 typed for
// nails 4.2 through a 5 mm plate became 0.4, below 0.1 d = 0.42 mm, and the
// plate was designed thick, 41 % stronger than the thin plate of 0.45 mm.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <memory>
#include <string>

#include "codepage.h"
#include "dialog_vm.h"
#include "print_list.h"
#include "vesk_spinbox.h"
#include "vm_steel_plate.h"
#include "vm_subforms.h"
#include "window_fixture.h"

namespace {

using mainwindow_test::DemoWindowTest;

// The catalogue's nail 4.2 x 100 (f_u,k 600 N/mm², not predrilled) through
// a steel side plate S235 of t = 5 mm into C24 (rho_k = 350 kg/m³) of 120
// mm, one shear plane, the exact method, no rope effect; the timber
// thickness is the penetration t = l - t_p = 95 mm:
//   f_h,k  = 0.082 rho_k d^-0.3 = 0.082 * 350 * 4.2^-0.3 = 18.6598 N/mm² (8.15)
//   M_y,Rk = 0.3 f_u,k d^2.6    = 0.3 * 600 * 4.2^2.6    = 7511.40 Nmm   (8.14)
// thin plate (8.9): a 0.4 f_h t d = 2978.10, b 1.15 sqrt(2 M_y f_h d) =
//   1247.82 N, governing b;
// thick plate (8.10): c f_h t d [sqrt(2 + 4 M_y / (f_h d t²)) - 1] =
//   3195.16, d 2.3 sqrt(M_y f_h d) = 1764.68, e f_h t d = 7445.26 N,
//   governing d (sqrt 2 times b: +41 %).
// t_p = 5 mm >= d = 4.2 mm: the plate is thick by its thickness (x = 1, no
// interpolation between 0.5 d and d), so the hole alone decides (EN
// 1995-1-1, 8.2.3(1)): thick only with a clearance below 0.1 d = 0.42 mm.
constexpr double kThinRk = 1247.82;
constexpr double kThickRk = 1764.68;
constexpr int kNailRow = 8;  // 4.2 mm, lengths 100, 110, 120 mm

class TypedClearance : public DemoWindowTest {
 protected:
  // The demo's members made the joint above, as the engineer clicks them;
  // the demo's grid of 3 x 3.
  MainWindowBramid_2* nail_joint() {
    MainWindowBramid_2* w = open(scratch.file("demo.inp"));
    w->rb_1_schnittig->setChecked(true);
    w->rb_holzart_NH_mh->click();            // the demo's middle plate first: one plate at most
    w->cb_holzguete_mh->setCurrentIndex(5);  // C24
    w->rb_holzart_stahl_sh->click();
    w->sb_t_sh->setValue(5.0);
    w->sb_t_mh->setValue(120.0);
    w->rb_verf_genau->setChecked(true);
    return w;
  }
  // The grid's fastener dialog with the nail 4.2 x 100 in a hole of the
  // clearance given.
  Dialog_vm* grid_dialog_with_nail() {
    window->pb_vm_raster->click();
    Dialog_vm* d = window->vm_dialog;
    for (QTreeWidgetItemIterator it(d->tree_vm); *it; ++it)
      if ((*it)->parent() && (*it)->data(0, Qt::UserRole).toInt() == FT_NAIL) d->tree_vm->setCurrentItem(*it);
    d->cob_vm_d->setCurrentIndex(kNailRow);
    d->cob_vm_l->setCurrentIndex(d->cob_vm_l->findData(100.0));
    d->cob_blech_loch->setCurrentIndex(d->cob_blech_loch->findData(PLATE_HOLE_GIVEN));
    return d;
  }
  std::string list() const { return cp437::to_utf8(scratch.read("demo.oli")); }
  // Whether the field, as its window lays it out, shows its text whole (the
  // line edit keeps 2 px free on either side of it).
  static bool shows_whole(const VESKSpinBox* field) {
    const QLineEdit* edit = field->findChild<QLineEdit*>();
    return edit && edit->width() - 4 >= edit->fontMetrics().horizontalAdvance(field->text());
  }
};

// 0.45 and 0.42 are thin (0.42 is 0.1 d, not below it), 0.415 is thick,
// 0.4567 is thin: each typed key by key into the grid's dialog, designed by
// the dialog, the connection and its list as typed, and saved and read back
// as typed.
TEST_F(TypedClearance, TheClearanceIsDesignedAsTyped) {
  nail_joint();
  struct Case {
    const char* keys;
    double clearance;  // the value typed
    bool thin;
    const char* hole;  // d0 as the list states it, with the clearance's decimals
  };
  for (const Case& c : {Case{"0.45", 0.45, true, "4.65"}, Case{"0.42", 0.42, true, "4.62"},
                        Case{"0,415", 0.415, false, "4.615"}, Case{"0.4567", 0.4567, true, "4.6567"}}) {
    SCOPED_TRACE(c.keys);
    const double rk = c.thin ? kThinRk : kThickRk;
    Dialog_vm* d = grid_dialog_with_nail();
    ASSERT_TRUE(d->sb_blech_lochspiel->isEnabled());
    platform::clear_recorded();
    type_keys(d->sb_blech_lochspiel, QString::fromLatin1(c.keys));
    EXPECT_TRUE(platform::recorded().empty());
    EXPECT_FALSE(d->isVisible());  // Return is the dialog's OK
    // The field shows what was typed (with ".") and the group holds it.
    const std::string shown = QString::fromLatin1(c.keys).replace(QLatin1Char(','), QLatin1Char('.')).toStdString();
    EXPECT_EQ(d->sb_blech_lochspiel->text().toStdString(), shown);
    EXPECT_EQ(input().vm_raster.blech_lochspiel, c.clearance);
    // The dialog's design, in whole newtons.
    const std::string figure = QStringLiteral("%1 N").arg(rk, 0, 'f', 0).toStdString();
    EXPECT_EQ(d->vm_erg_widerstand->ui.lbw_FvRk->text().toStdString(), figure);

    // The connection: hand values above, the design's figure to 0.01 N.
    window->actionDruckvorschau->trigger();
    Erg_Verbindungsmittel erg{};
    ASSERT_EQ(bramid_2_data.fastener_design(0, 0, &erg), 0);
    EXPECT_EQ(erg.plate_class, c.thin ? PLATE_THIN : PLATE_THICK);
    EXPECT_NEAR(erg.F_Rk, rk, 0.01);
    // The list states the clearance as typed, the class it gives and the
    // figure of a fastener (4 digits of kN).
    const std::string text = list();
    char note[200];
    std::snprintf(note, sizeof note, "%s (Loch d╬\\0╬r = %s mm, Lochspiel %s mm %s 0,1 d)",
                  c.thin ? "dünnes Blech" : "dickes Blech", c.hole, QByteArray::number(c.clearance).constData(),
                  c.thin ? "≥" : "<");
    EXPECT_NE(text.find(note), std::string::npos) << note;
    const std::string typed = QByteArray::number(c.clearance).toStdString();
    const std::string why = c.thin ? "Blech t = 5.0 mm: dünnes Blech, da das Lochspiel von " + typed +
                                         " mm nicht unter 0,1 d = 0.42 mm liegt"
                                   : "Blech t = 5.0 mm ≥ d = 4.20 mm, Lochspiel " + typed +
                                         " mm < 0,1 d = 0.42 mm: dickes Blech (DIN EN 1995-1-1, 8.2.3(1)), Gl. (8.10)";
    EXPECT_NE(text.find(why), std::string::npos) << why;
    std::snprintf(note, sizeof note, "F╬\\v,Rk╬r = %.4f kN", rk / 1000.0);
    EXPECT_NE(text.find(note), std::string::npos) << note;

    // Saved and read back as typed; the window opened on the saved position
    // shows it in the dialog and designs it so.
    window->actionDaten_sichern->setEnabled(true);
    window->actionDaten_sichern->trigger();
    auto back = std::make_unique<BRAMID_2_DATA>();
    ASSERT_EQ(back->read_input_file(scratch.file("demo.inp").c_str()), 1);
    EXPECT_EQ(back->input.vm_raster.blech_loch, PLATE_HOLE_GIVEN);
    EXPECT_EQ(back->input.vm_raster.blech_lochspiel, c.clearance);
    open(scratch.file("demo.inp"));
    window->pb_vm_raster->click();
    EXPECT_EQ(window->vm_dialog->sb_blech_lochspiel->text().toStdString(), shown);
    EXPECT_EQ(window->vm_dialog->vm_erg_widerstand->ui.lbw_FvRk->text().toStdString(), figure);
    window->vm_dialog->buttonBox->button(QDialogButtonBox::Cancel)->click();
  }
}

// More decimals than the file keeps are refused with a message when the edit
// ends; the field, the group and the design keep the clearance of before. In
// the dialog and on the fastener page of the resistance mode alike.
TEST_F(TypedClearance, MoreDecimalsThanTheFileKeepsAreRefused) {
  nail_joint();
  type_keys(grid_dialog_with_nail()->sb_blech_lochspiel, QStringLiteral("0.415"));
  ASSERT_EQ(input().vm_raster.blech_lochspiel, 0.415);
  const std::string thick = QStringLiteral("%1 N").arg(kThickRk, 0, 'f', 0).toStdString();
  const std::string refused =
      "ist keine Zahl, die dieses Feld nimmt (Ziffern mit \".\" oder \",\" und höchstens 6 Nachkommastellen, ohne "
      "Exponent), und wird nicht übernommen; es gilt weiter 0.415.";
  for (const char* keys : {"0.4567891", "0.4150001", "0,4199999"}) {
    SCOPED_TRACE(keys);
    Dialog_vm* d = grid_dialog_with_nail();
    ASSERT_EQ(d->sb_blech_lochspiel->text().toStdString(), "0.415");
    platform::clear_recorded();
    type_keys(d->sb_blech_lochspiel, QString::fromLatin1(keys));
    EXPECT_TRUE(platform::was_recorded(std::string("Die Eingabe \"") + keys + "\" " + refused));
    EXPECT_EQ(d->sb_blech_lochspiel->text().toStdString(), "0.415");
    EXPECT_EQ(input().vm_raster.blech_lochspiel, 0.415);
    EXPECT_EQ(d->vm_erg_widerstand->ui.lbw_FvRk->text().toStdString(), thick);
  }
  // The file's last decimal below 0.1 d is taken, and is below it; the
  // dialog shows it whole.
  type_keys(grid_dialog_with_nail()->sb_blech_lochspiel, QStringLiteral("0.419999"));
  EXPECT_EQ(input().vm_raster.blech_lochspiel, 0.419999);
  EXPECT_EQ(window->vm_dialog->vm_erg_widerstand->ui.lbw_FvRk->text().toStdString(), thick);
  window->pb_vm_raster->click();
  settle();
  EXPECT_EQ(window->vm_dialog->sb_blech_lochspiel->text().toStdString(), "0.419999");
  EXPECT_TRUE(shows_whole(window->vm_dialog->sb_blech_lochspiel));
  window->vm_dialog->buttonBox->button(QDialogButtonBox::Cancel)->click();

  // The fastener page of the resistance mode: the same field.
  MainWindowBramid_2* w = window.get();
  w->mode_combo->setCurrentIndex(0);
  choose_type(FT_NAIL);
  w->cob_vm_d->setCurrentIndex(kNailRow);
  w->cob_blech_loch->setCurrentIndex(w->cob_blech_loch->findData(PLATE_HOLE_GIVEN));
  type_keys(w->sb_blech_lochspiel, QStringLiteral("0.45"));
  EXPECT_EQ(w->sb_blech_lochspiel->text().toStdString(), "0.45");
  platform::clear_recorded();
  type_keys(w->sb_blech_lochspiel, QStringLiteral("0.4567891"));
  EXPECT_TRUE(platform::was_recorded(
      "Die Eingabe \"0.4567891\" ist keine Zahl, die dieses Feld nimmt (Ziffern mit \".\" oder \",\" und höchstens 6 "
      "Nachkommastellen, ohne Exponent), und wird nicht übernommen; es gilt weiter 0.45."));
  EXPECT_EQ(w->sb_blech_lochspiel->text().toStdString(), "0.45");
  // The page shows the longest clearance the file keeps whole.
  w->show();
  w->tabWidget->setCurrentWidget(w->tab_verbindungsmittel);
  settle();
  w->sb_blech_lochspiel->setValue(9.999999);
  EXPECT_TRUE(shows_whole(w->sb_blech_lochspiel));
  w->sb_blech_lochspiel->setValue(0.45);
  w->actionCalculation->trigger();
  EXPECT_EQ(input().vm_maske.blech_lochspiel, 0.45);
  EXPECT_EQ(w->vm_erg_widerstand->ui.lbw_FvRk->text().toStdString(), "1248 N");  // kThinRk
}

}  // namespace
