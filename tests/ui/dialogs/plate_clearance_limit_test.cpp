// A hole's clearance of exactly 0.1 d in a steel plate is not below 0.1 d
// (EN 1995-1-1, 8.2.3(1): a plate is thick only where the clearance is less
// than 0.1 d): the design, the list that zq-printlist writes and the
// fastener dialog class the plate thin at 0.1 d as typed for every d, thick
// just below it, and the list prints the clearance with the decimals it was
// typed with.
#include <gtest/gtest.h>

#include <QLabel>
#include <QProcess>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bramid_2_data.h"
#include "build_paths.h"
#include "calc_param.h"
#include "codepage.h"
#include "dialog_vm.h"
#include "dialogs_fixture.h"
#include "input_file.h"
#include "platform.h"
#include "startup_values.h"
#include "test_support.h"
#include "vm_driver.h"
#include "vm_factors.h"
#include "vm_steel_plate.h"
#include "vm_subforms.h"

namespace {

constexpr int kSoftwood = 0, kSteelPlate = 12;
constexpr int kC24 = 5, kS235Plate = 5;
constexpr int kDowelS235 = 29, kBolt46 = 23;  // f_u 360 and 400 N/mm²

// One fastener through a steel plate S235 of t = d into C24 (rho_k 350
// kg/m³) of 200 mm, one shear plane, force along the grain, the failure
// modes of EN 1995-1-1 8.2 ("genauer Nachweis") without the rope effect: a
// plate of t = d is thick by its thickness, so its hole alone decides.
struct Row {
  const char* name;
  int type;
  int row, length;  // catalogue row and length index (dowels and bolts: their list)
  double d, l, dk, l_ef, d1;
  int grade;  // steel grade; -1: f_u below
  double f_u;
  double at, below;    // the clearance typed at 0.1 d, and the file's last decimal below it
  double thin, thick;  // F_v,Rk in N per shear plane, by hand (comment above the table)
};

// By hand, rho_k = 350 kg/m³:
// - nails (smooth, not predrilled, f_u 600): f_h = 0.082 rho_k d^-0.3 (8.15),
//   M_y = 0.3 f_u d^2.6 (8.14); the timber thickness is the penetration
//   l - t (57, 56, 93 mm), in which (8.10) e and c exceed d;
// - the wood screw 6 x 100 (f_u 400, thread l_ef = 60 mm, a smooth shank of
//   100 - 6 - 60 = 34 mm >= 4 d in the timber): f_h by (8.15), M_y = 0.15
//   f_u d^2.6 = 6329.14 (thread) in (8.9 b), M_y,s = 0.3 f_u d^2.6 =
//   12658.27 (shank) in (8.10 d);
// - dowels (S235, f_u 360) f_h = 0.082 (1 - 0.01 d) rho_k (8.32), bolts
//   (4.6, f_u 400) the same with the timber hole d + 1; M_y = 0.3 f_u d^2.6
//   (8.30);
// thin: (8.9 b) 1.15 sqrt(2 M_y f_h d) (below (8.9 a) 0.4 f_h t d); thick:
// (8.10 d) 2.3 sqrt(M_y f_h d) (below e = f_h t d and c):
//   d   fastener      f_h      M_y        thin      thick
//   3   nail          20.642   3131.75    716.21    1012.87
//   4   nail          18.935   6616.50   1151.30    1628.19
//   6   dowel         26.978  11392.45   2208.52    3123.32
//   6   wood screw    16.766   6329.14   1297.71    2595.43 (M_y,s)
//   7   nail          16.009  28348.33   2898.69    4099.37
//  10   dowel         25.830  42995.57   5419.85    7664.82
//  12   dowel         25.256  69070.88   7441.03   10523.21
//  12   bolt M12      24.969  76745.42   7798.85   11029.23
//  24   dowel         21.812 418767.51  24079.79   34053.97
//  30   bolt M30      19.803 831182.72  36139.92   51109.57
const Row kRows[] = {
    {"nail 3 x 60", 0, 0, 0, 3.0, 60, 6.0, 0, 0, -1, 600, 0.3, 0.299999, 716.21, 1012.87},
    {"nail 4 x 60", 0, 0, 0, 4.0, 60, 8.0, 0, 0, -1, 600, 0.4, 0.399999, 1151.30, 1628.19},
    {"dowel 6", 29, 0, 0, 6.0, 206, 0, 0, 0, kDowelS235, 360, 0.6, 0.599999, 2208.52, 3123.32},
    {"wood screw 6 x 100", 5, 2, 8, 6.0, 100, 10.0, 60.0, 4.2, -1, 400, 0.6, 0.599999, 1297.71, 2595.43},
    {"nail 7 x 100", 0, 0, 0, 7.0, 100, 10.5, 0, 0, -1, 600, 0.7, 0.699999, 2898.69, 4099.37},
    {"dowel 10", 29, 2, 0, 10.0, 210, 0, 0, 0, kDowelS235, 360, 1.0, 0.999999, 5419.85, 7664.82},
    {"dowel 12", 29, 3, 0, 12.0, 212, 0, 0, 0, kDowelS235, 360, 1.2, 1.199999, 7441.03, 10523.21},
    {"bolt M12", 30, 3, 0, 12.0, 212, 0, 0, 0, kBolt46, 400, 1.2, 1.199999, 7798.85, 11029.23},
    {"dowel 24", 29, 6, 0, 24.0, 224, 0, 0, 0, kDowelS235, 360, 2.4, 2.399999, 24079.79, 34053.97},
    {"bolt M30", 30, 7, 0, 30.0, 230, 0, 0, 0, kBolt46, 400, 3.0, 2.999999, 36139.92, 51109.57},
};

class PlateClearanceLimit : public dialogs_test::FastenerDialogTest {
 protected:
  // The position of a row in the mode of one fastener, its hole given with
  // the clearance.
  static void position(const Row& r, double clearance) {
    BRAMID_2_INPUT& in = input();
    in.berechnungsmodus = BERECHNUNG_EINZEL_VM;
    in.schnittig = 1;
    in.holzart_sh = kSteelPlate;
    in.guete_sh = kS235Plate;
    in.t_sh = r.d;
    in.holzart_mh = kSoftwood;
    in.guete_mh = kC24;
    in.t_mh = 200.0;
    in.alfa_sh = in.alfa_mh = 0.0;
    in.norm_ec5 = 1;
    in.verfahren = 1;
    in.faktor_genau = 1.1;
    in.kled = 2;
    in.nkl_sh = in.nkl_mh = 1;
    VM_DATA_MASKE& m = in.vm_maske;
    std::memset(&m, 0, sizeof m);
    m.vm_typ = r.type;
    m.vm_index = r.row;
    m.l_index = r.length;
    m.bolzen_index = r.type == 30 ? r.row : 0;
    m.d = r.d;
    m.l = r.l;
    m.dk = r.dk;
    m.lef = r.l_ef;
    m.d1 = r.d1;
    m.stahl_guete = r.grade;
    m.f_uk = r.f_u;
    m.schnittig = 1;
    m.einschraubwinkel = m.einschraubwinkel_frei = 90.0;
    if (r.type == 0) {
      // A nail of the user's dimensions.
      m.frei = m.frei_nagel = 1;
      m.frei_nagel_d = r.d;
      m.frei_nagel_l = r.l;
      m.frei_nagel_dk = r.dk;
    }
    if (r.type == 30) {
      // The bolt's washer, as the window designs every bolt's: of the
      // washer table's size, automatic.
      m.unterleg_calc = m.du_auto_calc = 1;
      m.du = Washer_Outer_Diameter(r.d, 0);
    }
    m.blech_loch = PLATE_HOLE_GIVEN;
    m.blech_lochspiel = clearance;
  }

  // The design of the position's fastener: F_v,Rk and the plate's class.
  static Erg_Verbindungsmittel design() {
    VM_CALC_PARAM c{};
    fill_calc_param(&c, &input().vm_maske, input().alfa_sh, 0, input().schnittig);
    Erg_Verbindungsmittel r{};
    EXPECT_EQ(Design_Fastener(c, &r), 0);
    return r;
  }

  // The list zq-printlist writes of the position, as UTF-8.
  std::string list() {
    const std::string inp = dir_.file("Case_01.inp"), oli = dir_.file("Case_01.oli");
    EXPECT_EQ(bramid_2_data.write_input_file(inp.c_str()), 1);
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QString::fromUtf8(ZQ_PRINTLIST_PROGRAM), {QString::fromStdString(inp), QString::fromStdString(oli)});
    EXPECT_TRUE(p.waitForStarted(20000));
    p.waitForFinished(120000);
    EXPECT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
    return cp437::to_utf8(dir_.read("Case_01.oli"));
  }

  // F_v,Rk that the fastener dialog shows for the position's fastener (whole
  // newtons, "7441 N").
  double dialog() {
    dlg_ = std::make_unique<Dialog_vm>();
    BRAMID_2_INPUT& in = input();
    dlg_->show_vm_maske(&in.vm_maske, in.holzart_sh, in.holzart_mh, in.t_sh, in.t_mh, in.schnittig, &in.verfahren);
    EXPECT_TRUE(dlg_->vm_erg_widerstand->isVisible()) << dlg_->vm_erg_fehler->ui.lb_fehler->text().toStdString();
    QString text = dlg_->vm_erg_widerstand->ui.lbw_FvRk->text();
    text.chop(2);
    const double F = text.toDouble();
    dlg_->buttonBox->button(QDialogButtonBox::Cancel)->click();
    return F;
  }

  zqtest::ScratchDir dir_;
};

// The limit itself, on values as typed: 0.1 d is not below 0.1 d, the
// file's last decimal below it is; the binary images of the values (13.2 -
// 12 lies below 1.2, 10 · 0.7 may round either way) decide nothing.
TEST(ClearanceBelowTenthOfD, DecidedOnTheValuesAsTyped) {
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.name);
    EXPECT_FALSE(Clearance_Below_Tenth_Of_D(r.at, r.d));
    EXPECT_FALSE(Clearance_Below_Tenth_Of_D((r.d + r.at) - r.d, r.d));  // d0 - d
    EXPECT_TRUE(Clearance_Below_Tenth_Of_D(r.below, r.d));
    EXPECT_FALSE(Clearance_Below_Tenth_Of_D(r.at + 0.000001, r.d));
  }
  EXPECT_FALSE(Clearance_Below_Tenth_Of_D(0.42, 4.2));
  EXPECT_TRUE(Clearance_Below_Tenth_Of_D(0.419999, 4.2));
  EXPECT_TRUE(Clearance_Below_Tenth_Of_D(0.0, 3.0));
  EXPECT_FALSE(Clearance_Below_Tenth_Of_D(std::nan(""), 12.0));
  EXPECT_FALSE(Clearance_Below_Tenth_Of_D(0.5, std::nan("")));
  EXPECT_FALSE(Clearance_Below_Tenth_Of_D(1.0, 1e300));
}

// Each row at 0.1 d and just below, through the design, the list and the
// dialog. Tolerances: the design 0.05 N of the hand values (given to 0.01
// N), the list its printed decimal (0.1 N), the dialog its whole newtons (1
// N).
TEST_F(PlateClearanceLimit, AClearanceOfATenthOfDIsNotBelowIt) {
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.name);
    const double tolerance = 0.05;
    for (const bool at_limit : {true, false}) {
      SCOPED_TRACE(at_limit ? "at 0.1 d" : "below 0.1 d");
      const double clearance = at_limit ? r.at : r.below;
      const double expected = at_limit ? r.thin : r.thick;
      position(r, clearance);
      const Erg_Verbindungsmittel e = design();
      EXPECT_EQ(e.plate_class, at_limit ? PLATE_THIN : PLATE_THICK);
      EXPECT_NEAR(e.F_v_Rk, expected, tolerance);

      // The list: the class with the hole and its clearance as typed, and
      // F_v,Rk (one decimal).
      const std::string text = list();
      char note[200];
      const int decimals = at_limit ? 1 : 6;
      std::snprintf(note, sizeof note, "%s (Loch d╬\\0╬r = %.*f mm, Lochspiel %.*f mm %s 0,1 d)",
                    at_limit ? "dünnes Blech" : "dickes Blech", decimals, r.d + clearance, decimals, clearance,
                    at_limit ? "≥" : "<");
      EXPECT_NE(text.find(note), std::string::npos) << note;
      const std::string key = "F╬\\v,Rk╬r╬b = ";
      const size_t at = text.find(key);
      ASSERT_NE(at, std::string::npos);
      EXPECT_NEAR(std::atof(text.c_str() + at + key.size()), expected, 0.1);

      EXPECT_NEAR(dialog(), expected, 1.0);
    }
  }
}

// A plate between 0.5 d and d: the nail 4 x 60 through 3 mm (x = 2 · 3/4 -
// 1 = 0.5) in a hole of 0.39 mm is interpolated, F_v,Rk = 0.5 · 1151.30 +
// 0.5 · 1628.19 = 1389.74 N (EN 1995-1-1 8.2.3(1); the thin and thick
// values of the table, which the penetration of 57 mm leaves as they are),
// and the list prints the clearance as typed, 0.39 mm (not "0.4 mm < 0.40
// mm"); at 0.4 mm the plate is thin, 1151.30 N. Tolerances as above.
TEST_F(PlateClearanceLimit, AnInterpolatedPlateStatesTheClearanceAsTyped) {
  Row r = kRows[1];
  for (const bool at_limit : {false, true}) {
    SCOPED_TRACE(at_limit ? "0.4 mm" : "0.39 mm");
    position(r, at_limit ? 0.4 : 0.39);
    input().t_sh = 3.0;
    const Erg_Verbindungsmittel e = design();
    EXPECT_EQ(e.plate_class, at_limit ? PLATE_THIN : PLATE_BETWEEN);
    const double expected = at_limit ? 1151.30 : 1389.74;
    EXPECT_NEAR(e.F_v_Rk, expected, 0.05);
    const std::string text = list();
    const char* note = at_limit ? "dünnes Blech (Loch d╬\\0╬r = 4.4 mm, Lochspiel 0.4 mm ≥ 0,1 d)"
                                : "interpoliert mit x = 0.500 (Loch d╬\\0╬r = 4.39 mm, Lochspiel 0.39 mm < 0,1 d)";
    EXPECT_NE(text.find(note), std::string::npos) << text;
    EXPECT_NEAR(dialog(), expected, 1.0);
  }
}

}  // namespace
