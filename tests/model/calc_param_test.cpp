// Assembly of the calculation record and the resistance of one fastener.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "angles.h"
#include "bramid_2_data.h"
#include "calc_param.h"
#include "catalogue.h"
#include "codepage.h"
#include "vm_checks.h"
#include "vm_factors.h"

namespace {

class CalcRecord : public ::testing::Test {
 protected:
  void SetUp() override {
    set_input_defaults(&in());
    data().vm_gruppe.positionen.clear();
    data().results_current = 0;
    data().refresh_nad_pointers();
  }
  static BRAMID_2_DATA& data() { return bramid_2_data; }
  static BRAMID_2_INPUT& in() { return bramid_2_data.input; }
};

VM_CALC_PARAM assembled(VM_DATA_MASKE* mask, int swap = 0) {
  VM_CALC_PARAM r;
  std::memset(&r, 0x77, sizeof r);
  fill_calc_param(&r, mask, bramid_2_data.input.alfa_sh, swap, 1);
  return r;
}

TEST_F(CalcRecord, WasherAndSteelStrengthRules) {
  VM_DATA_MASKE m{};
  m.unterleg_calc = 1;
  m.du = 36.0;
  m.f_uk = 480.0;
  m.vm_typ = 12;  // SPAX type 12 never takes the washer
  EXPECT_EQ(assembled(&m).d_washer, -1.0);
  m.vm_typ = 11;
  EXPECT_EQ(assembled(&m).d_washer, 36.0);
  m.unterleg_calc = 0;
  EXPECT_EQ(assembled(&m).d_washer, -1.0);

  struct Case {
    int type, grade;
    double f_u;
  } cases[] = {
      {0, 0, 600.0},                                      // nail
      {29, 0, 600.0},                                     // dowel of a steel grade (the design takes the grade's)
      {30, 3, 600.0},                                     // bolt of a steel grade
      {30, 0, 600.0},  {45, 0, 600.0},                    // an approved plate nail: fixed steel
      {25, 0, 600.0},  {33, 0, 600.0},                    // connectors' bolts of a steel grade
      {30, -1, 480.0},                                    // bolt of a user strength
      {29, -1, 480.0}, {31, -1, 480.0}, {28, -1, 480.0},  // dowel and connector bolts of a user strength: their own
      {46, 0, 600.0},                                     // the other approved nail: its field is not shown
      {16, 0, 480.0},  {1, 0, 480.0},                     // staple
      {2, 0, 480.0},                                      // wood screws
      {10, 0, 480.0},  {14, 0, 600.0},                    // ASSY and SPAX: fixed
      {44, 0, 600.0},
  };
  for (const Case& c : cases) {
    m.vm_typ = c.type;
    m.stahl_guete = c.grade;
    EXPECT_EQ(assembled(&m).f_u_k, c.f_u) << c.type << " " << c.grade;
  }
}

TEST_F(CalcRecord, InsertionAngleIsWrittenBackIntoTheMask) {
  VM_DATA_MASKE m{};
  m.einschraubwinkel = 45.0;
  m.vm_typ = 0;
  EXPECT_EQ(assembled(&m).insertion_angle, 90.0);
  EXPECT_EQ(m.einschraubwinkel, 90.0);
  m.vm_typ = 13;
  m.einschraubwinkel = 45.0;
  EXPECT_EQ(assembled(&m).insertion_angle, 45.0);
  EXPECT_EQ(m.einschraubwinkel, 45.0);
  // the user screw of type 43 brings its own angle, also into the mask
  m.vm_typ = 43;
  Default_User_Screw(43, &m.benutzer_1);
  m.benutzer_1.insertion_angle = 60.0;
  m.benutzer_1.d = 10.0;
  const VM_CALC_PARAM r = assembled(&m);
  EXPECT_EQ(r.insertion_angle, 60.0);
  EXPECT_EQ(r.d, 10.0);
  EXPECT_EQ(m.einschraubwinkel, 60.0);
  EXPECT_EQ(std::memcmp(&r.user_assy, &m.benutzer_1, sizeof r.user_assy), 0);
}

TEST_F(CalcRecord, FieldsOfTheMaskAndTheInput) {
  in().anzahl_vm = 3.9;
  in().faktor_genau = 1.15;
  in().zusatz_wert = 24.0;
  in().zusatz_schalter = 1;
  in().seitig_sh = 1;
  in().holzart_sh = 12;  // steel side plate on one side
  in().guete_sh = 0;
  VM_DATA_MASKE m{};
  m.vm_typ = 31;  // shear plate B1: its bolt from the connector row
  m.vm_index = 0;
  m.bolzen_index = 4;
  m.d = 66.7;
  m.verfahren_10_6_4 = 1;
  m.rax_erhoehung = 1;
  m.stahlart = 1;
  VM_CALC_PARAM r = assembled(&m);
  EXPECT_EQ(r.n_fasteners, 3);
  EXPECT_EQ(r.gamma_M_steel, 1.15);
  EXPECT_EQ(r.moisture, 24.0);
  EXPECT_EQ(r.input_switch, 1);
  EXPECT_EQ(r.one_sided_plate, 1);
  EXPECT_EQ(r.bolt_d, 16.0);
  EXPECT_EQ(r.d_b, Connector_Value(31, 0, "d3"));
  EXPECT_EQ(r.raise_lateral_20, 1);
  EXPECT_EQ(r.rope_effect, 1);
  EXPECT_EQ(r.stainless, 1);
  EXPECT_EQ(r.k_mod_given, -1.0);
  EXPECT_EQ(r.compute_k_mod, 1);
  EXPECT_EQ(r.result_in_kN, 0);
  EXPECT_EQ(r.bolt_hole_clearance, 0);
  EXPECT_EQ(r.user_embedment.on, 0);
  EXPECT_EQ(r.n_shear, 1);
  m.vm_typ = 26;  // other connectors: the list bolt
  EXPECT_EQ(assembled(&m).d_b, 16.0);
  m.vm_typ = 30;  // a bolt: its own diameter
  EXPECT_EQ(assembled(&m).d_b, 66.7);
  // a bolt index from a damaged file reads nothing beyond the list
  m.bolzen_index = 8;
  EXPECT_EQ(assembled(&m).bolt_d, 0.0);
  m.bolzen_index = -1;
  EXPECT_EQ(assembled(&m).bolt_d, 0.0);
  in().anzahl_vm = 1e300;
  EXPECT_EQ(assembled(&m).n_fasteners, 0);
}

TEST_F(CalcRecord, AssemblyRecomputesPartialFactorsAndClearsMessages) {
  in().gamma_m_sh = in().gamma_m_mh = 9.9;
  in().holzart_mh = 2;  // glulam
  Calc_Message_Add_Code(17);
  Calc_Message_Add_Note(18);
  VM_DATA_MASKE m{};
  const VM_CALC_PARAM r = assembled(&m);
  EXPECT_EQ(calc_messages.n_codes, 0);
  EXPECT_EQ(calc_messages.n_notes, 0);
  EXPECT_EQ(calc_messages.codes[0], 0);
  EXPECT_EQ(in().gamma_m_sh, Gamma_M(0, 5, 0));
  EXPECT_EQ(in().gamma_m_mh, Gamma_M(2, 5, 0));
  EXPECT_EQ(r.gamma_M_1, in().gamma_m_sh);
  EXPECT_EQ(r.gamma_M_2, in().gamma_m_mh);
  in().gamma_m_sh = 9.9;
  Calc_Message_Add_Code(17);
  init_gamma_m();
  EXPECT_EQ(in().gamma_m_sh, Gamma_M(0, 5, 0));
  EXPECT_EQ(calc_messages.n_codes, 0);
}

// Driven from the middle member, the middle member is the head side: member 1
// of the record. Its data, the angles included, must be those of the record
// of the mirrored joint, in which the middle member is the side member.
TEST_F(CalcRecord, MemberSwapCarriesTheMembersWithTheirAngles) {
  auto set = [](BRAMID_2_INPUT& i, int kind_s, int kind_m, int grade_s, int grade_m, double t_s, double t_m, int nkl_s,
                int nkl_m, double a_s, double a_m, double k_s, double k_m) {
    i.holzart_sh = kind_s, i.holzart_mh = kind_m, i.guete_sh = grade_s, i.guete_mh = grade_m;
    i.t_sh = t_s, i.t_mh = t_m, i.nkl_sh = nkl_s, i.nkl_mh = nkl_m;
    i.alfa_sh = a_s, i.alfa_mh = a_m, i.alfa_klammer_sh = k_s, i.alfa_klammer_mh = k_m;
  };
  VM_DATA_MASKE m{};
  m.vm_typ = 0;
  m.d = 4.2;
  set(in(), 0, 2, 5, 3, 30.0, 60.0, 1, 2, 0.0, 90.0, 10.0, -80.0);
  VM_CALC_PARAM swapped;
  fill_calc_param_inline(&swapped, &data(), &m, 1, 1);
  set(in(), 2, 0, 3, 5, 60.0, 30.0, 2, 1, 90.0, 0.0, -80.0, 10.0);
  VM_CALC_PARAM mirrored;
  fill_calc_param_inline(&mirrored, &data(), &m, 0, 1);
  EXPECT_EQ(swapped.kind_1, 2);
  EXPECT_EQ(swapped.t_1, 60.0);
  EXPECT_EQ(swapped.alpha_1, 90.0);
  EXPECT_EQ(swapped.alpha_2, 0.0);
  EXPECT_EQ(swapped.theta_1, -80.0);
  EXPECT_EQ(std::memcmp(&swapped, &mirrored, sizeof swapped), 0);

  // fill_calc_param: the caller's angle is the side member's and goes with it
  set(in(), 0, 2, 5, 3, 30.0, 60.0, 1, 2, 0.0, 90.0, 10.0, -80.0);
  VM_CALC_PARAM r;
  fill_calc_param(&r, &m, 15.0, 1, 1);
  EXPECT_EQ(r.alpha_1, 90.0);
  EXPECT_EQ(r.alpha_2, 15.0);
  fill_calc_param(&r, &m, 15.0, 0, 1);
  EXPECT_EQ(r.alpha_1, 15.0);
  EXPECT_EQ(r.alpha_2, 90.0);
  EXPECT_EQ(r.t_1, 30.0);
}

// A staple of a group of the connection is designed with its group's crown
// angle (the one its fastener dialog shows), to the side member's grain and,
// turned by the angle between the members, to the middle member's; in the
// resistance mode with the fastener page's angles of the input record. They
// go with their members when the staple is driven from the middle member.
// Another fastener of the connection keeps the input record's angles, which
// no rule of its own reads.
TEST_F(CalcRecord, AStapleOfTheConnectionTakesItsGroupsCrownAngle) {
  VM_DATA_MASKE m{};
  m.vm_typ = FT_STAPLE;
  m.d = 1.53;
  m.winkel_abstaende = 160.0;
  in().alfa_sh = 10.0;
  in().alfa_mh = 100.0;  // 90 degrees between the members
  in().alfa_klammer_sh = 45.0;
  in().alfa_klammer_mh = -45.0;
  in().berechnungsmodus = BERECHNUNG_ANSCHLUSS;
  VM_CALC_PARAM r;
  fill_calc_param_inline(&r, &data(), &m, 0, 1);
  EXPECT_EQ(r.theta_1, 160.0);
  EXPECT_EQ(r.theta_2, 70.0);
  fill_calc_param_inline(&r, &data(), &m, 1, 1);
  EXPECT_EQ(r.theta_1, 70.0);
  EXPECT_EQ(r.theta_2, 160.0);
  in().berechnungsmodus = BERECHNUNG_EINZEL_VM;
  fill_calc_param_inline(&r, &data(), &m, 0, 1);
  EXPECT_EQ(r.theta_1, 45.0);
  EXPECT_EQ(r.theta_2, -45.0);
  in().berechnungsmodus = BERECHNUNG_ANSCHLUSS;
  m.vm_typ = FT_NAIL;
  fill_calc_param_inline(&r, &data(), &m, 0, 1);
  EXPECT_EQ(r.theta_1, 45.0);
  EXPECT_EQ(r.theta_2, -45.0);
}

// The crown's angle to the middle member's grain is the side member's less
// the angle between the members as typed: 50.2 - (20.2 - 0) is 30, which the
// 0.7 of EN 1995-1-1, 8.4(5) takes (crown at 30° or less to the grain); in
// binary it came out 30.000000000000004, above it.
TEST_F(CalcRecord, TheMiddleMembersCrownAngleIsTheDifferenceAsTyped) {
  VM_DATA_MASKE m{};
  m.vm_typ = FT_STAPLE;
  m.d = 1.53;
  m.winkel_abstaende = 50.2;
  in().alfa_sh = 0.0;
  in().alfa_mh = 20.2;
  in().berechnungsmodus = BERECHNUNG_ANSCHLUSS;
  VM_CALC_PARAM r;
  fill_calc_param_inline(&r, &data(), &m, 0, 1);
  EXPECT_EQ(r.theta_2, 30.0);
  m.winkel_abstaende = 10.123456;
  in().alfa_sh = 0.1;
  in().alfa_mh = 40.3;
  fill_calc_param_inline(&r, &data(), &m, 0, 1);
  EXPECT_EQ(r.theta_2, -30.076544);
}

TEST_F(CalcRecord, SecondFormTakesDegreesAndKeepsTheRecord) {
  VM_DATA_MASKE m{};
  m.vm_typ = 30;
  m.d = 16;
  data().vm_gruppe.positionen.append(VM_POSITION());
  data().vm_gruppe.positionen.append(VM_POSITION());
  in().anzahl_vm = 7;
  VM_CALC_PARAM r;
  // arguments: record, data object, mask, angle of the side member and of
  // the middle member in degrees (here those of 0.5 and 1 radian), swap,
  // shear planes
  const double a1 = 0.5 * kDegreesPerRadian, a2 = 1.0 * kDegreesPerRadian;
  EXPECT_EQ(fill_calc_param_2(&r, &data(), &m, a1, a2, 0, 2), &r);
  EXPECT_NEAR(r.alpha_1, 28.64788975654116, 1e-12);
  EXPECT_NEAR(r.alpha_2, 57.29577951308232, 1e-12);
  EXPECT_EQ(r.n_fasteners, 2);
  EXPECT_EQ(r.n_shear, 2);
  EXPECT_EQ(std::memcmp(&r, &data().calc_param, sizeof r), 0);
  fill_calc_param_2(&r, &data(), &m, a1, a2, 1, 1);
  EXPECT_NEAR(r.alpha_1, 57.29577951308232, 1e-12);
  EXPECT_EQ(fill_calc_param_2(&r, &data(), nullptr, a1, a2, 0, 2), nullptr);
}

// Mode 0: a bolt M12 of f_u,k = 400 N/mm² through C24 (rho_k = 350 kg/m³), side
// members 40 mm, middle member 80 mm, force along the grain, double shear,
// EN 1995-1-1 8.5.1.1 and 8.2.3, M_y,Rk = 0.3 f_u,k d^2.6 = 76745.42 Nmm (8.30),
// beta = 1, eq. (8.7):
//   (g) f_h,1,k t1 d   (h) 0.5 f_h,2,k t2 d
//   (j) 1.05 f_h,1,k t1 d / (2 + beta) [sqrt(2 beta (1 + beta)
//       + 4 beta (2 + beta) M_y,Rk / (f_h,1,k d t1^2)) - beta]
//   (k) 1.15 sqrt(2 beta / (1 + beta)) sqrt(2 M_y,Rk f_h,1,k d)
// Fitted bolt: f_h,0,k = 0.082 (1 - 0.01 d) rho_k = 25.256 N/mm² (8.32);
//   (g) = (h) = 12122.88, (j) = 6062.51, (k) = 7843.54 -> F_v,Rk = 6062.51 N.
// Bolt in a hole d + 1 = 13 mm, which the embedment strength takes:
//   f_h,0,k = 0.082 (1 - 0.13) 350 = 24.969 N/mm²;
//   (g) = (h) = 11985.12, (j) = 6012.45, (k) = 7798.84 -> F_v,Rk = 6012.45 N.
// F_v,Rd = k_mod F_v,Rk / gamma_M with k_mod = 0.8 (service class 1, load
// duration "mittel") and gamma_M = 1.3. Tolerance 0.5 %.
TEST_F(CalcRecord, BoltedJointInDoubleShear) {
  in().berechnungsmodus = BERECHNUNG_EINZEL_VM;
  in().schnittig = 2;
  in().t_sh = 40;
  in().t_mh = 80;
  in().alfa_sh = in().alfa_mh = 0;
  in().kled = 2;
  in().verfahren = 1;
  VM_DATA_MASKE& m = in().vm_maske;
  m.vm_typ = 30;
  m.d = 12;
  m.l = 170;
  m.stahl_guete = -1;
  m.f_uk = 400;
  m.unterleg_calc = 0;
  for (const auto& [fitted, F_v_Rk] : {std::pair{1, 6062.51}, std::pair{0, 6012.45}}) {
    m.passbolzen = fitted;
    data().results_current = 0;
    Erg_Verbindungsmittel e{};
    EXPECT_EQ(data().cal_nachweise(&e, &m), 0);
    EXPECT_EQ(data().results_current, 1);
    EXPECT_NEAR(e.F_v_Rk, F_v_Rk, F_v_Rk * 0.005) << fitted;
    EXPECT_NEAR(e.F_v_Rd, 0.8 * F_v_Rk / 1.3, 0.8 * F_v_Rk / 1.3 * 0.005) << fitted;
  }
  // no mask: nothing computed
  Erg_Verbindungsmittel e{};
  data().results_current = 0;
  EXPECT_EQ(data().cal_nachweise(&e), 0);
  EXPECT_EQ(data().results_current, 0);
  // the capacity table computes nothing here
  in().berechnungsmodus = BERECHNUNG_TABELLE;
  EXPECT_EQ(data().cal_nachweise(&e, &m), 0);
  EXPECT_EQ(data().results_current, 0);
}

// Crossing at 90 degrees, single shear, the bolt driven from the middle member
// (40 mm, force across its grain) into the side member (24 mm, force along the
// grain); bolt M12, f_u,k = 400, C24, hole 13 mm for the embedment strength.
// Member 1 is the middle member:
//   k90 = 1.35 + 0.015 * 13 = 1.545; f_h,2,k = 0.082 (1 - 0.13) 350 = 24.969,
//   f_h,1,k = 24.969 / 1.545 = 16.161; beta = f_h,2,k / f_h,1,k = 1.545;
//   eq. (8.6): (a) 7757.36 (b) 7191.07 (c) 3124.63 (d) 4824.02 (e) 4645.55
//   (f) 6913.55  ->  F_v,Rk = 3124.63 N (mode c). Tolerance 0.5 %.
// With the angles left behind the members, member 1 would be taken along the
// grain and mode (c) would give 3706.44 N, 19 % too much.
TEST_F(CalcRecord, DialogDesignOfAFastenerDrivenFromTheMiddleMember) {
  in().schnittig = 1;
  in().t_sh = 24;
  in().t_mh = 40;
  in().alfa_sh = 0;
  in().alfa_mh = 90;
  in().verfahren = 1;
  VM_DATA_MASKE m{};
  m.vm_typ = 30;
  m.d = 12;
  m.l = 64;
  m.stahl_guete = -1;
  m.f_uk = 400;
  Erg_Verbindungsmittel e{};
  EXPECT_EQ(data().cal_nachweise_vm_maske(&e, &m, 1, 1), 0);
  // One fastener designed makes no check of the connection current.
  EXPECT_EQ(data().results_current, 0);
  EXPECT_NEAR(e.F_v_Rk, 3124.63, 3124.63 * 0.005);
  // driven from the side member: the same joint, the same bolt
  Erg_Verbindungsmittel f{};
  in().t_sh = 40;
  in().t_mh = 24;
  in().alfa_sh = 90;
  in().alfa_mh = 0;
  EXPECT_EQ(data().cal_nachweise_vm_maske(&f, &m, 0, 1), 0);
  EXPECT_NEAR(f.F_v_Rk, e.F_v_Rk, 1e-6);
}

// The fastener dialog of a connection designs with the class of the
// combination design_combination names, not the class of the single-fastener
// modes: medium fibreboard in service class 2 has by EN 1995-1-1 Table 3.1 a
// k_mod for short (0.45) and instantaneous (0.80) actions only, C24 the
// solid timber row (short 0.90). A permanent combination is refused with its
// class named, in the dialog and in the arrangement's group message; a short
// one is designed with k_mod = sqrt(0.45 * 0.90) = 0.636396 (EN 1995-1-1,
// 2.3.2.1(2)).
TEST_F(CalcRecord, TheDialogOfAConnectionTakesItsCombinationsLoadDurationClass) {
  in().berechnungsmodus = BERECHNUNG_ANSCHLUSS;
  in().schnittig = 1;
  in().holzart_sh = MAT_FIBREBOARD;
  in().guete_sh = 1;  // medium
  in().t_sh = 15;
  in().t_mh = 80;
  in().nkl_sh = in().nkl_mh = 2;
  in().kled = LDC_SHORT;  // the single-fastener modes' class, hidden here
  VM_DATA_MASKE m{};
  m.vm_typ = 2;    // wood screw of the nail rules
  m.vm_index = 2;  // DIN 571, 6 mm
  m.d = 6;
  m.d1 = 4.2;
  m.dk = 10;
  m.l = 60;
  m.lef = 40;
  m.f_uk = 400;
  m.schnittig = 1;
  m.vm_seitig = 1;  // driven from the side member
  KNOTEN_SCHNITTGROESSEN last;
  last.kled = LDC_PERMANENT;
  data().lasten = {last};
  Erg_Verbindungsmittel e{};
  EXPECT_EQ(data().cal_nachweise_vm_maske(&e, &m, 0, 1), NO_LOAD_DURATION_K_MOD_CODE);
  const std::string named =
      "Kein kmod für Faserplatte Mittelhart in Nutzungsklasse 2 bei der Lasteinwirkungsdauer ständig nach DIN EN "
      "1995-1-1, Tab. 3.1: keine Bemessung möglich";
  EXPECT_EQ(cp437::to_utf8(data().design_refusal_text(NO_LOAD_DURATION_K_MOD_CODE, &m, 0, 1)), named);
  QString text;
  EXPECT_EQ(data().group_design_message(m, &text), NO_LOAD_DURATION_K_MOD_CODE);
  EXPECT_EQ(text.toStdString(), named);
  data().lasten[0].kled = LDC_SHORT;
  EXPECT_EQ(data().cal_nachweise_vm_maske(&e, &m, 0, 1), 0);
  EXPECT_NEAR(e.k_mod_1, std::sqrt(0.45 * 0.90), 1e-12);
  EXPECT_EQ(data().group_design_message(m, &text), 0);
  data().lasten.clear();
  in().berechnungsmodus = BERECHNUNG_EINZEL_VM;
}

}  // namespace

namespace {

// A staple is driven (EN 1995-1-1, 8.4(1): the rules of nails without
// predrilling, (8.18) among them): a mask that marks it predrilled, as a
// file written by hand may, is assembled as driven; a nail keeps its mark.
TEST_F(CalcRecord, AStapleIsAssembledAsDrivenWhateverItsMask) {
  VM_DATA_MASKE m{};
  m.vm_typ = FT_STAPLE;
  m.d = 1.8;
  m.l = 50.0;
  m.dk = 11.0;
  m.f_uk = 800.0;
  m.vorgebohrt = 1;
  EXPECT_EQ(assembled(&m).predrilled, 0);
  m.vorgebohrt = 0;
  EXPECT_EQ(assembled(&m).predrilled, 0);
  m.vm_typ = FT_NAIL;
  m.vorgebohrt = 1;
  EXPECT_EQ(assembled(&m).predrilled, 1);
}

}  // namespace
