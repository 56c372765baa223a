// The window's result pane says what the list says of a screw that passes
// through all its members: "Schraube ist zu lang => kürzere Schraube
// wählen!" (before: the list said it, exit 0, and the window showed its
// values without a word), in the amber box of a warning (#ffe599, text and
// border #7a5a00; it stood in the green of a design without one).
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>

#include <memory>
#include <string>

#include "codepage.h"
#include "vm_subforms.h"
#include "window_fixture.h"

namespace {

using mainwindow_test::DemoWindowTest;

class TooLongNote : public DemoWindowTest {
 protected:
  // The resistance of one wood screw d 8 (core 5 mm, head 16 mm, thread 60
  // mm, f_u,k 400 N/mm², user-defined in its form) of length l through C24
  // 40 mm into C24 60 mm, one shear plane, the exact method, written as the
  // position the window opens.
  void Position_Of_Screw(double l) {
    auto made = std::make_unique<BRAMID_2_DATA>();
    ASSERT_EQ(made->read_input_file((std::string(ZQ_TEST_DATA_DIR) + "/../../../print/data/short_nail.inp").c_str()),
              1);
    BRAMID_2_INPUT& in = made->input;
    in.berechnungsmodus = BERECHNUNG_EINZEL_VM;
    in.verfahren = 1;
    in.schnittig = 1;
    in.holzart_sh = in.holzart_mh = MAT_SOFTWOOD;
    in.guete_sh = in.guete_mh = 5;  // C24
    in.t_sh = 40;
    in.t_mh = 60;
    VM_DATA_MASKE& m = in.vm_maske;
    m.vm_typ = 2;
    m.schnittig = 1;
    m.d = 8;
    m.d1 = 5;
    m.dk = 16;
    m.l = l;
    m.lef = 60;
    m.f_uk = 400;
    m.vorgebohrt = 1;
    // The screw as its form keeps it: user-defined, the values above.
    m.frei = m.frei_schraube = 1;
    m.frei_schraube_d = m.d;
    m.frei_schraube_d1 = m.d1;
    m.frei_schraube_dk = m.dk;
    m.frei_schraube_l = m.l;
    m.frei_schraube_lef = m.lef;
    ASSERT_EQ(made->write_input_file(scratch.file("demo.inp").c_str()), 1);
  }
  // The note of the window's fastener pane, its lines joined by blanks.
  QString note() const {
    const QLabel* l = window->vm_erg_widerstand->ui.lb_message;
    return l->isHidden() ? QString() : l->text().replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified();
  }
};

// 110 mm through 40 + 60 mm: the point stands 10 mm out of the second member
// (penetration state 4); both the pane and the list say so in the same words.
// 100 mm ends at the far face: neither says it.
TEST_F(TooLongNote, ThePaneSaysWhatTheListSaysOfAScrewTooLong) {
  const std::string words = "Schraube ist zu lang => kürzere Schraube wählen!";
  for (const double l : {110.0, 100.0}) {
    SCOPED_TRACE(l);
    Position_Of_Screw(l);
    open(scratch.file("demo.inp"));
    window->actionCalculation->trigger();
    ASSERT_FALSE(window->vm_erg_widerstand->isHidden());
    EXPECT_EQ(note().contains(QString::fromStdString(words)), l > 100.0) << note().toStdString();
    const QGroupBox* box = window->vm_erg_widerstand->ui.gb_erg_widerstand;
    EXPECT_EQ(box->property("outcome").toString(), l > 100.0 ? QStringLiteral("warning") : QStringLiteral("ok"));
    EXPECT_EQ(box->styleSheet().contains(QStringLiteral("#ffe599")), l > 100.0);
    EXPECT_EQ(box->styleSheet().contains(QStringLiteral("#DEFFDE")), l <= 100.0);
    window->actionDruckvorschau->trigger();
    const std::string list = cp437::to_utf8(scratch.read("demo.oli"));
    EXPECT_EQ(list.find(words) != std::string::npos, l > 100.0) << list;
  }
}

}  // namespace
