// Every number field of the main window, the fastener dialog and its
// sub-forms that holds a value of the input file takes as many decimals as
// the file keeps of it, as typed, and shows a value read whole; one decimal
// more is refused with a message when the edit ends, the field keeping its
// value. The fields took one decimal (or none) where the file keeps two,
// three or six, and dropped the next keystroke without a word: 33.75 mm of a
// side member typed or read became 33.8 mm, designed 13777 N for a ring A1
// d_c 65 where 33.75 mm gives 13756 N, and was saved as 33.8.
//
// data/typed_decimals_104.inp: a position of the resistance mode written by
// the window from data/roundtrip_104.inp with a ring A1 d_c 65 between C24
// members of 33.75 and 120.45 mm, one shear plane, both at 0° to the grain,
// and every field that holds a value of the file given the decimals the
// file keeps of it (the grid's fastener group too, set in its record).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "build_paths.h"
#include "codepage.h"
#include "dialog_vm.h"
#include "fastener_types.h"
#include "input_file.h"
#include "vesk_spinbox.h"
#include "vm_subforms.h"
#include "window_fixture.h"

namespace {

using mainwindow_test::DemoWindowTest;

const std::string kFixture = std::string(ZQ_TEST_DATA_DIR) + "/typed_decimals_104.inp";

// A number as the file's reader takes it from its text.
double read_as(const char* text) { return std::strtod(text, nullptr); }

// The message of a typed text with more decimals than the field keeps.
std::string refusal(const std::string& typed, int decimals, const std::string& kept) {
  if (decimals == 0)
    return "Die Eingabe \"" + typed +
           "\" ist keine Zahl, die dieses Feld nimmt (eine ganze Zahl, ohne Nachkommastellen und ohne "
           "Exponent), und wird nicht übernommen; es gilt weiter " +
           kept + ".";
  return "Die Eingabe \"" + typed +
         "\" ist keine Zahl, die dieses Feld nimmt (Ziffern mit \".\" oder \",\" und höchstens " +
         std::to_string(decimals) + " Nachkommastellen, ohne Exponent), und wird nicht übernommen; es gilt weiter " +
         kept + ".";
}

// One field: where it is, what it is given before the keys (the window's
// rules open it), the keys with every decimal the file keeps, as the field
// then shows them, a text with one decimal more, the decimals the file keeps
// and the record's value the field gives.
struct FieldCase {
  const char* name;
  std::function<VESKSpinBox*()> field;
  std::function<void()> prepare;
  const char* keys;
  const char* shown;
  const char* one_more;
  int decimals;
  std::function<double()> stored;
  // What the record holds then, where it is not the number shown (a value
  // derived from the field's).
  double expected = std::nan("");
};

class TypedDecimals : public DemoWindowTest {
 protected:
  // The case typed as the file keeps it, then with a decimal more; in the
  // fastener dialog `reopen` opens it again (Return is its OK) and `keep`
  // takes the dialog's widgets into the record, in the main window the
  // window's transfer does.
  void check(const FieldCase& c, const std::function<void()>& reopen, const std::function<void()>& keep) {
    SCOPED_TRACE(c.name);
    reopen();
    if (c.prepare) c.prepare();
    VESKSpinBox* field = c.field();
    ASSERT_TRUE(field->isEnabled());
    EXPECT_EQ(field->decimals(), c.decimals);
    platform::clear_recorded();
    type_keys(field, QString::fromLatin1(c.keys));
    EXPECT_TRUE(platform::recorded().empty());
    keep();
    const double expected = std::isnan(c.expected) ? read_as(c.shown) : c.expected;
    EXPECT_EQ(c.stored(), expected);
    reopen();
    if (c.prepare) c.prepare();
    field = c.field();
    EXPECT_EQ(field->text().toStdString(), c.shown);
    platform::clear_recorded();
    type_keys(field, QString::fromLatin1(c.one_more));
    EXPECT_TRUE(platform::was_recorded(refusal(c.one_more, c.decimals, c.shown)))
        << (platform::recorded().empty() ? std::string("no message") : platform::recorded().back());
    EXPECT_EQ(field->text().toStdString(), c.shown);
    keep();
    EXPECT_EQ(c.stored(), expected);
  }
  // The fields of the nine parameter sub-forms that a window holds, with the
  // record of the fastener group they go into; `crown` and `crown_decimals`:
  // the staple's crown angle as that record keeps it.
  template <class Window>
  std::vector<FieldCase> subform_cases(Window* w, VM_DATA_MASKE* (*mask)(), std::function<double()> crown,
                                       int crown_decimals, const char* crown_keys, const char* crown_more) {
    const int n = kFastenerValueDecimals;
    const int s = kUserScrewDecimals;
    auto nail = [w] { w->vm_ben_nagel->ui.gb_frei->setChecked(true); };
    auto special = [w] { w->vm_ben_sondernagel->ui.gb_frei->setChecked(true); };
    auto staple = [w] { w->vm_ben_klammer->ui.gb_frei->setChecked(true); };
    auto screw = [w] {
      w->vm_ben_schraube->ui.gb_frei->setChecked(true);
      w->vm_ben_schraube->ui.gb_unterlegscheibe->setChecked(true);
      w->vm_ben_schraube->ui.cb_frei_schraube_du_auto->setChecked(false);
    };
    auto spax_assy = [w] {
      w->vm_spax_assy->ui.gb_unterlegscheibe->setChecked(true);
      w->vm_spax_assy->ui.cb_frei_du_auto->setChecked(false);
    };
    auto assy = [w] {
      w->vm_ben_assy->ui.gb_unterleg->setChecked(true);
      w->vm_ben_assy->ui.cb_ben_du_auto->setChecked(false);
      w->vm_ben_assy->ui.sb_ben_lef_k->setEnabled(true);
    };
    auto spax = [w] {
      w->vm_ben_spax->ui.gb_unterleg->setChecked(true);
      w->vm_ben_spax->ui.cb_ben_du_auto->setChecked(false);
      w->vm_ben_spax->ui.sb_ben_lef_k->setEnabled(true);
    };
    auto bolt_washer = [w] { w->vm_unterleg->ui.cb_du_auto->setChecked(false); };
    auto connector_washer = [w] { w->vm_duebel->ui.cb_du_auto->setChecked(false); };
    return {
        {"user nail d", [w] { return w->vm_ben_nagel->ui.sb_frei_nagel_d; }, nail, "4.123456", "4.123456", "4.1234567",
         n, [mask] { return mask()->frei_nagel_d; }},
        {"user nail l", [w] { return w->vm_ben_nagel->ui.sb_frei_nagel_l; }, nail, "75,654321", "75.654321",
         "75.6543219", n, [mask] { return mask()->frei_nagel_l; }},
        {"user nail d_k", [w] { return w->vm_ben_nagel->ui.sb_frei_nagel_dk; }, nail, "9.5", "9.5", "9.5000001", n,
         [mask] { return mask()->frei_nagel_dk; }},
        {"special nail d", [w] { return w->vm_ben_sondernagel->ui.sb_d; }, special, "4.25", "4.25", "4.2500001", n,
         [mask] { return mask()->frei_sondernagel_d; }},
        {"special nail l", [w] { return w->vm_ben_sondernagel->ui.sb_l; }, special, "60.125", "60.125", "60.1250001", n,
         [mask] { return mask()->frei_sondernagel_l; }},
        {"special nail l_ef", [w] { return w->vm_ben_sondernagel->ui.sb_lef; }, special, "42.000005", "42.000005",
         "42.0000051", n, [mask] { return mask()->frei_sondernagel_lef; }},
        {"special nail d_k", [w] { return w->vm_ben_sondernagel->ui.sb_dk; }, special, "8.05", "8.05", "8.0500001", n,
         [mask] { return mask()->frei_sondernagel_dk; }},
        {"staple d", [w] { return w->vm_ben_klammer->ui.sb_d; }, staple, "1.534", "1.534", "1.5340001", n,
         [mask] { return mask()->frei_klammer_d; }},
        {"staple l", [w] { return w->vm_ben_klammer->ui.sb_l; }, staple, "50.25", "50.25", "50.2500001", n,
         [mask] { return mask()->frei_klammer_l; }},
        {"staple l_ef", [w] { return w->vm_ben_klammer->ui.sb_lef; }, staple, "38.125", "38.125", "38.1250001", n,
         [mask] { return mask()->frei_klammer_lef; }},
        {"staple crown width", [w] { return w->vm_ben_klammer->ui.sb_br; }, staple, "11.2", "11.2", "11.2000001", n,
         [mask] { return mask()->frei_klammer_br; }},
        {"staple crown angle", [w] { return w->vm_ben_klammer->ui.sb_winkel_faser; }, nullptr, crown_keys, crown_keys,
         crown_more, crown_decimals, crown},
        {"wood screw d", [w] { return w->vm_ben_schraube->ui.sb_frei_schraube_d; }, screw, "6.35", "6.35", "6.3500001",
         n, [mask] { return mask()->frei_schraube_d; }},
        {"wood screw d1", [w] { return w->vm_ben_schraube->ui.sb_frei_schraube_d1; }, screw, "4.125", "4.125",
         "4.1250001", n, [mask] { return mask()->frei_schraube_d1; }},
        {"wood screw l", [w] { return w->vm_ben_schraube->ui.sb_frei_schraube_l; }, screw, "120.45", "120.45",
         "120.4500001", n, [mask] { return mask()->frei_schraube_l; }},
        {"wood screw l_ef", [w] { return w->vm_ben_schraube->ui.sb_frei_schraube_lef; }, screw, "72.3", "72.3",
         "72.3000001", n, [mask] { return mask()->frei_schraube_lef; }},
        {"wood screw d_k", [w] { return w->vm_ben_schraube->ui.sb_frei_schraube_dk; }, screw, "12.15", "12.15",
         "12.1500001", n, [mask] { return mask()->frei_schraube_dk; }},
        {"wood screw washer", [w] { return w->vm_ben_schraube->ui.sb_frei_schraube_du; }, screw, "24.5", "24.5",
         "24.5000001", n, [mask] { return mask()->frei_schraube_du; }},
        {"screw-in angle", [w] { return w->vm_spax_assy->ui.sb_einschraubwinkel; }, spax_assy, "45.123456", "45.123456",
         "45.1234561", n, [mask] { return mask()->einschraubwinkel_frei; }},
        {"SPAX / ASSY washer", [w] { return w->vm_spax_assy->ui.sb_frei_du; }, spax_assy, "27.75", "27.75",
         "27.7500001", n, [mask] { return mask()->du_frei; }},
        {"bolt washer", [w] { return w->vm_unterleg->ui.sb_du; }, bolt_washer, "36.5", "36.5", "36.5000001", n,
         [mask] { return mask()->du_unterleg; }},
        {"connector washer", [w] { return w->vm_duebel->ui.sb_du; }, connector_washer, "68.25", "68.25", "68.2500001",
         n, [mask] { return mask()->du_duebel; }},
        {"user ASSY d", [w] { return w->vm_ben_assy->ui.sb_ben_d; }, assy, "8.125", "8.125", "8.1255", s,
         [mask] { return mask()->benutzer_1.d; }},
        {"user ASSY d_k", [w] { return w->vm_ben_assy->ui.sb_ben_dk; }, assy, "14.505", "14.505", "14.5051", s,
         [mask] { return mask()->benutzer_1.d_head; }},
        {"user ASSY d1", [w] { return w->vm_ben_assy->ui.sb_ben_d1; }, assy, "5.375", "5.375", "5.3751", s,
         [mask] { return mask()->benutzer_1.d1; }},
        {"user ASSY l", [w] { return w->vm_ben_assy->ui.sb_ben_l; }, assy, "200.375", "200.375", "200.3751", s,
         [mask] { return mask()->benutzer_1.l; }},
        {"user ASSY thread at the head", [w] { return w->vm_ben_assy->ui.sb_ben_lef_k; }, assy, "50.125", "50.125",
         "50.1251", s, [mask] { return mask()->benutzer_1.l_ef_head; }},
        {"user ASSY thread at the point", [w] { return w->vm_ben_assy->ui.sb_ben_lef_s; }, assy, "120.005", "120.005",
         "120.0051", s, [mask] { return mask()->benutzer_1.l_ef; }},
        {"user ASSY washer", [w] { return w->vm_ben_assy->ui.sb_ben_du; }, assy, "25.125", "25.125", "25.1251", s,
         [mask] { return mask()->benutzer_1.d_washer; }},
        {"user ASSY screw-in angle", [w] { return w->vm_ben_assy->ui.sb_ben_beta; }, assy, "45.125", "45.125",
         "45.1251", s, [mask] { return mask()->benutzer_1.insertion_angle; }},
        {"user SPAX d", [w] { return w->vm_ben_spax->ui.sb_ben_d; }, spax, "10.005", "10.005", "10.0051", s,
         [mask] { return mask()->benutzer_2.d; }},
        {"user SPAX d_k", [w] { return w->vm_ben_spax->ui.sb_ben_dk; }, spax, "18.505", "18.505", "18.5051", s,
         [mask] { return mask()->benutzer_2.d_head; }},
        {"user SPAX d1", [w] { return w->vm_ben_spax->ui.sb_ben_d1; }, spax, "6.425", "6.425", "6.4251", s,
         [mask] { return mask()->benutzer_2.d1; }},
        {"user SPAX l", [w] { return w->vm_ben_spax->ui.sb_ben_l; }, spax, "240.125", "240.125", "240.1251", s,
         [mask] { return mask()->benutzer_2.l; }},
        {"user SPAX thread at the head", [w] { return w->vm_ben_spax->ui.sb_ben_lef_k; }, spax, "60.125", "60.125",
         "60.1251", s, [mask] { return mask()->benutzer_2.l_ef_head; }},
        {"user SPAX thread at the point", [w] { return w->vm_ben_spax->ui.sb_ben_lef_s; }, spax, "150.125", "150.125",
         "150.1251", s, [mask] { return mask()->benutzer_2.l_ef; }},
        {"user SPAX washer", [w] { return w->vm_ben_spax->ui.sb_ben_du; }, spax, "30.125", "30.125", "30.1251", s,
         [mask] { return mask()->benutzer_2.d_washer; }},
        {"user SPAX screw-in angle", [w] { return w->vm_ben_spax->ui.sb_ben_beta; }, spax, "60.375", "60.375",
         "60.3751", s, [mask] { return mask()->benutzer_2.insertion_angle; }},
    };
  }
  static VM_DATA_MASKE* single_fastener() { return &input().vm_maske; }
  static VM_DATA_MASKE* grid() { return &input().vm_raster; }
};

// The main window's fields: the members page, the fastener page with its
// sub-forms, the arrangement page and the capacity table's page.
TEST_F(TypedDecimals, EveryFieldOfTheMainWindowTakesTheDecimalsTheFileKeeps) {
  MainWindowBramid_2* w = show_demo();
  const auto mode = [w](int m) {
    w->mode_combo->setCurrentIndex(m);
    settle();
  };
  const int len = kMemberLengthDecimals;
  const int ang = kMemberAngleDecimals;
  const int arr = kArrangementDecimals;
  const int tab = kCapacityTableDecimals;
  // The members page of the resistance mode.
  const auto members = [mode] { mode(0); };
  // The arrangement page of the connection mode, two circles, the grid's
  // spacings without their minimum.
  const auto arrangement = [w, mode] {
    mode(2);
    w->rb_anordnung_2kreis->click();
    w->cb_dx_min->setChecked(false);
    w->cb_dy_min->setChecked(false);
    w->cb_n_r1_max->setChecked(false);
    w->cb_n_r2_max->setChecked(false);
    settle();
  };
  const auto grid_spacings = [w, mode] {
    mode(2);
    w->rb_anordnung_raster_ortho_SH->click();
    w->cb_dx_min->setChecked(false);
    w->cb_dy_min->setChecked(false);
  };
  // The capacity table's equidistant definition.
  const auto capacity = [w, mode] {
    mode(1);
    w->rb_tabs_aequidistand->setChecked(true);
    w->rb_tabz_aequidistand->setChecked(true);
  };
  // A bolt of a tensile strength typed in.
  const auto free_strength = [this, w, mode] {
    mode(0);
    choose_type(FT_BOLT);
    w->cob_vm_guete->setCurrentIndex(w->cob_vm_guete->findData(-99));
  };
  std::vector<FieldCase> cases = {
      // The thicknesses: 25.65 is 2.25 h_e of a C2 d_c 95 (h_e 11.4), the
      // limit of its side member; 32.175 cannot be kept.
      {"t side member", [w] { return w->sb_t_sh; }, members, "33.75", "33.75", "32.175", kMemberThicknessDecimals,
       [] { return input().t_sh; }},
      {"t side member at 2.25 h_e", [w] { return w->sb_t_sh; }, members, "25,65", "25.65", "25.655",
       kMemberThicknessDecimals, [] { return input().t_sh; }},
      {"t middle member", [w] { return w->sb_t_mh; }, members, "120.45", "120.45", "120.455", kMemberThicknessDecimals,
       [] { return input().t_mh; }},
      {"b side member", [w] { return w->sb_b_sh; }, members, "123.456789", "123.456789", "123.4567891", len,
       [] { return input().b_sh; }},
      {"b middle member", [w] { return w->sb_b_mh; }, members, "234.567891", "234.567891", "234.5678911", len,
       [] { return input().b_mh; }},
      {"alpha_1", [w] { return w->sb_alfa_faser; }, members, "10.1", "10.1", "10.1001", ang,
       [] { return input().alfa_sh; }},
      // The middle member's angle is alpha_1 + delta as typed: 10.1 + 20.2
      // is 30.299999999999997 in binary, the record holds 30.3.
      {"delta", [w] { return w->sb_delta; },
       [w, mode] {
         mode(0);
         w->sb_alfa_faser->setValue(10.1);
       },
       "20.2", "20.2", "20.2001", ang, [] { return input().alfa_mh; }, 30.3},
      {"overhang left of the side member", [w] { return w->sb_l1_SH; },
       [w, mode] {
         mode(2);
         w->rb_re_SH->click();
       },
       "700.123456", "700.123456", "700.1234561", len, [] { return input().l1_sh; }},
      {"overhang right of the side member", [w] { return w->sb_l2_SH; },
       [w, mode] {
         mode(2);
         w->rb_li_SH->click();
       },
       "200.654321", "200.654321", "200.6543211", len, [] { return input().l2_sh; }},
      {"overhang left of the middle member", [w] { return w->sb_l1_MH; },
       [w, mode] {
         mode(2);
         w->rb_re_MH->click();
       },
       "180.5", "180.5", "180.5000001", len, [] { return input().l1_mh; }},
      {"overhang right of the middle member", [w] { return w->sb_l2_MH; },
       [w, mode] {
         mode(2);
         w->rb_li_MH->click();
       },
       "512.000125", "512.000125", "512.0001251", len, [] { return input().l2_mh; }},
      {"angle of the side member", [w] { return w->sb_alfa_sh; }, [mode] { mode(2); }, "40.125", "40.125", "40.1251",
       ang, [] { return input().alfa_sh; }},
      {"angle of the middle member", [w] { return w->sb_alfa_mh; }, [mode] { mode(2); }, "90.375", "90.375", "90.3751",
       ang, [] { return input().alfa_mh; }},
      {"f_u,k", [w] { return w->sb_frei_fuk; }, free_strength, "456.123456", "456.123456", "456.1234561",
       kFastenerValueDecimals, [] { return input().vm_maske.f_uk; }},
      {"grid spacing a1", [w] { return w->sb_vm_dx; }, grid_spacings, "150.123456", "150.123456", "150.1234561", arr,
       [] { return input().vm_dx; }},
      {"grid spacing a2", [w] { return w->sb_vm_dy; }, grid_spacings, "99.654321", "99.654321", "99.6543211", arr,
       [] { return input().vm_dy; }},
      {"radius of circle 1", [w] { return w->sb_r1; }, arrangement, "300.123456", "300.123456", "300.1234561", arr,
       [] { return input().r1; }},
      {"radius of circle 2", [w] { return w->sb_r2; }, arrangement, "120.654321", "120.654321", "120.6543211", arr,
       [] { return input().r2; }},
      {"start angle of circle 1", [w] { return w->sb_r1_alfa; }, arrangement, "15.123456", "15.123456", "15.1234561",
       arr, [] { return input().r1_alfa; }},
      {"start angle of circle 2", [w] { return w->sb_r2_alfa; }, arrangement, "7.654321", "7.654321", "7.6543211", arr,
       [] { return input().r2_alfa; }},
      {"fasteners on circle 1", [w] { return w->sb_n_r1; }, arrangement, "7", "7", "7.5", kCircleCountDecimals,
       [] { return double(input().n_r1); }},
      {"fasteners on circle 2", [w] { return w->sb_n_r2; }, arrangement, "3", "3", "3.5", kCircleCountDecimals,
       [] { return double(input().n_r2); }},
      {"first column value", [w] { return w->sb_tabs_mind; }, capacity, "6.25", "6.25", "6.255", tab,
       [] { return input().tabs_min; }},
      {"column step", [w] { return w->sb_tabs_dd; }, capacity, "1.25", "1.25", "1.255", tab,
       [] { return input().tabs_delta; }},
      {"first column length", [w] { return w->sb_tabs_minl; }, capacity, "60.75", "60.75", "60.755", tab,
       [] { return input().tabs_min_l; }},
      {"column length step", [w] { return w->sb_tabs_dl; }, capacity, "10.25", "10.25", "10.255", tab,
       [] { return input().tabs_delta_l; }},
      {"first row value", [w] { return w->sb_tabz_mind; }, capacity, "4.75", "4.75", "4.755", tab,
       [] { return input().tabz_min; }},
      {"row step", [w] { return w->sb_tabz_dd; }, capacity, "1.75", "1.75", "1.755", tab,
       [] { return input().tabz_delta; }},
      {"first row length", [w] { return w->sb_tabz_minl; }, capacity, "45.25", "45.25", "45.255", tab,
       [] { return input().tabz_min_l; }},
      {"row length step", [w] { return w->sb_tabz_dl; }, capacity, "5.75", "5.75", "5.755", tab,
       [] { return input().tabz_delta_l; }},
  };
  // The fastener page's sub-forms; the staple's crown angle is the input
  // record's ("%.2lf").
  for (FieldCase& c : subform_cases(
           w, &single_fastener, [] { return input().alfa_klammer_sh; }, kStapleCrownDecimals, "32.55", "32.555")) {
    c.prepare = [c, mode, prepare = c.prepare] {
      mode(0);
      if (prepare) prepare();
    };
    cases.push_back(c);
  }
  for (const FieldCase& c : cases)
    check(
        c, [] {}, [w] { w->maske2data(); });

  EXPECT_NE(10.1 + 20.2, 30.3);

  // The staple's crown angle to the middle member is the side member's less
  // delta as typed: 50.2 - 20.2 is 30.000000000000004 in binary, which lay
  // above the 30° of EN 1995-1-1, 8.4(5).
  members();
  type_keys(w->vm_ben_klammer->ui.sb_winkel_faser, QStringLiteral("50.2"));
  type_keys(w->sb_delta, QStringLiteral("20.2"));
  w->maske2data();
  EXPECT_EQ(input().alfa_klammer_mh, 30.0);
  EXPECT_GT(50.2 - 20.2, 30.0);
}

// The fastener dialog of the grid: its sub-forms, f_u,k and the staple's
// crown angle, which the group keeps with six decimals.
TEST_F(TypedDecimals, EveryFieldOfTheFastenerDialogTakesTheDecimalsTheFileKeeps) {
  MainWindowBramid_2* w = show_demo();
  Dialog_vm* d = w->vm_dialog;
  const auto reopen = [w, d] {
    if (d->isVisible()) d->buttonBox->button(QDialogButtonBox::Ok)->click();
    w->pb_vm_raster->click();
    settle();
  };
  const auto keep = [d] {
    // Return was the dialog's OK.
    EXPECT_FALSE(d->isVisible());
  };
  std::vector<FieldCase> cases = subform_cases(
      d, &grid, [] { return input().vm_raster.winkel_abstaende; }, kFastenerValueDecimals, "32.123456", "32.1234567");
  cases.push_back({"f_u,k", [d] { return d->sb_frei_fuk; },
                   [this, d] {
                     for (QTreeWidgetItemIterator it(d->tree_vm); *it; ++it)
                       if ((*it)->parent() && (*it)->data(0, Qt::UserRole).toInt() == FT_BOLT)
                         d->tree_vm->setCurrentItem(*it);
                     d->cob_vm_guete->setCurrentIndex(d->cob_vm_guete->findData(-99));
                     settle();
                   },
                   "456.123456", "456.123456", "456.1234561", kFastenerValueDecimals,
                   [] { return input().vm_raster.f_uk; }});
  for (const FieldCase& c : cases) check(c, reopen, keep);
}

// The position of data/typed_decimals_104.inp opened in the window: every
// field shows its value whole, the ring is designed at the thickness read,
// the list states it, the list of zq-printlist is the window's, and a save
// writes the file as it was read.
TEST_F(TypedDecimals, APositionWithTheFilesDecimalsIsDesignedPrintedAndSavedAsRead) {
  copy_into_scratch(kFixture, "Demo_01.inp");
  copy_into_scratch(std::string(ZQ_TEST_DATA_DIR) + "/../../../../resources/demo/Demo_01.txt", "Demo_01.txt");
  const std::string before = scratch.read("Demo_01.inp");
  // The position as the program opens it, its title from its description.
  std::snprintf(component_id, sizeof component_id, "Demo");
  position_caption = QStringLiteral("Position 1: Anschluss Zugstab an Stütze");
  MainWindowBramid_2* w = open(scratch.file("Demo_01.inp"));
  struct Shown {
    const VESKSpinBox* field;
    const char* text;
  };
  for (const Shown& s :
       {Shown{w->sb_t_sh, "33.75"}, Shown{w->sb_t_mh, "120.45"}, Shown{w->sb_b_sh, "123.456789"},
        Shown{w->sb_b_mh, "234.567891"}, Shown{w->sb_l1_SH, "700.123456"}, Shown{w->sb_l2_MH, "512.000125"},
        Shown{w->sb_vm_dx, "61.123456"}, Shown{w->sb_vm_dy, "40.000001"}, Shown{w->sb_r1, "250.123456"},
        Shown{w->sb_r2_alfa, "7.654321"}, Shown{w->sb_tabs_minl, "60.75"},
        Shown{w->vm_ben_nagel->ui.sb_frei_nagel_dk, "9.500001"}, Shown{w->vm_ben_klammer->ui.sb_winkel_faser, "32.55"},
        Shown{w->vm_spax_assy->ui.sb_einschraubwinkel, "45.123456"}, Shown{w->vm_ben_assy->ui.sb_ben_beta, "45.125"},
        Shown{w->vm_ben_spax->ui.sb_ben_d, "10.005"}})
    EXPECT_EQ(s.field->text().toStdString(), s.text) << s.field->objectName().toStdString();

  // Ring A1 d_c 65 (h_e = 15 mm) between C24 members (rho_k = 350 kg/m³)
  // at 0° to the grain, EN 1995-1-1, 8.9: k1 = min(1, t1 / (3 h_e), t2 /
  // (5 h_e)) = min(1, 33.75 / 45, 120.45 / 75) = 0.75, k2 = k4 = 1, k3 =
  // min(1.75, rho_k / 350) = 1;
  //   (8.61) k1 k2 k3 k4 35 d_c^1.5 = 0.75 * 35 * 65^1.5 = 13756.23 N,
  //   (8.62) k1 k3 h_e 31.5 d_c   = 0.75 * 15 * 31.5 * 65 = 23034.38 N.
  // (At the 33.8 mm the field made of it: k1 = 0.7511, 13776.61 N.)
  // Tolerance 0.01 N.
  const double k1 = 33.75 / 45.0;
  const double rk = std::min(k1 * 35.0 * std::pow(65.0, 1.5), k1 * 15.0 * 31.5 * 65.0);
  ASSERT_NEAR(rk, 13756.23, 0.005);
  w->actionCalculation->trigger();
  settle();
  EXPECT_EQ(input().t_sh, 33.75);
  Erg_Verbindungsmittel erg{};
  ASSERT_EQ(bramid_2_data.cal_nachweise(&erg, &input().vm_maske, 0), 0);
  EXPECT_NEAR(erg.F_Rk, rk, 0.01);
  EXPECT_EQ(w->vm_erg_widerstand->ui.lbw_FvRk->text().toStdString(), "13756 N");

  // Printed: the list states the thickness read and the resistance; the
  // list of zq-printlist on the same file is the window's.
  std::snprintf(oli_path, sizeof oli_path, "%s", scratch.file("window.oli").c_str());
  w->actionDruckvorschau->trigger();
  const std::string by_window = scratch.read("window.oli");
  const std::string text = cp437::to_utf8(by_window);
  for (const char* stated :
       {"C24 (S10), ╦╬\\k╬r = 350 kg/m╬/3╬r, t/b = 33.75/123.456789 mm",
        "C24 (S10), ╦╬\\k╬r = 350 kg/m╬/3╬r, t/b = 120.45/234.567891 mm",
        "k╬\\3╬r k╬\\4╬r 35 d╬\\c╬r╬/1,5╬r; k╬\\1╬r k╬\\3╬r h╬\\e╬r 31,5 d╬\\c╬r} = 13756.2 N (Gl. (8.61))"})
    EXPECT_NE(text.find(stated), std::string::npos) << stated;
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(QString::fromUtf8(ZQ_PRINTLIST_PROGRAM),
          {QString::fromStdString(scratch.file("Demo_01.inp")), QString::fromStdString(scratch.file("program.oli"))});
  ASSERT_TRUE(p.waitForFinished(120000));
  EXPECT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
  EXPECT_TRUE(scratch.read("program.oli") == by_window) << "the lists differ";

  // Saved: the file as it was read, byte for byte.
  w->actionDaten_sichern->setEnabled(true);
  w->actionDaten_sichern->trigger();
  EXPECT_EQ(scratch.read("Demo_01.inp"), before);

  // The grid's group through its fastener dialog, closed with OK: the values
  // of its sub-forms as read.
  const VM_DATA_MASKE read = input().vm_raster;
  w->mode_combo->setCurrentIndex(2);
  settle();
  w->pb_vm_raster->click();
  settle();
  w->vm_dialog->buttonBox->button(QDialogButtonBox::Ok)->click();
  const VM_DATA_MASKE& kept = input().vm_raster;
  for (const auto& [name, a, b] : std::initializer_list<std::tuple<const char*, double, double>>{
           {"frei_nagel_d", read.frei_nagel_d, kept.frei_nagel_d},
           {"frei_nagel_l", read.frei_nagel_l, kept.frei_nagel_l},
           {"frei_sondernagel_lef", read.frei_sondernagel_lef, kept.frei_sondernagel_lef},
           {"frei_klammer_lef", read.frei_klammer_lef, kept.frei_klammer_lef},
           {"frei_schraube_d1", read.frei_schraube_d1, kept.frei_schraube_d1},
           {"frei_schraube_du", read.frei_schraube_du, kept.frei_schraube_du},
           {"einschraubwinkel_frei", read.einschraubwinkel_frei, kept.einschraubwinkel_frei},
           {"du_duebel", read.du_duebel, kept.du_duebel},
           {"f_uk", read.f_uk, kept.f_uk},
           {"winkel_abstaende", read.winkel_abstaende, kept.winkel_abstaende},
           {"benutzer_1.l", read.benutzer_1.l, kept.benutzer_1.l},
           {"benutzer_2.d_washer", read.benutzer_2.d_washer, kept.benutzer_2.d_washer}})
    EXPECT_EQ(a, b) << name;
  EXPECT_EQ(kept.winkel_abstaende, 32.123456);
}

}  // namespace
