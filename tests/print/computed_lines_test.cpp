// Every line of the list says what was computed: each figure beside the rule
// and the values it came from, from the list that zq-printlist writes, and
// nothing of a fastener that a position does not have. Each test recomputes
// the printed figures from the list's own printed numbers with the equation
// of EN 1995-1-1 written out here, and holds the figures worked by hand.
//
// Before: a new position of the connection mode listed "Nagel, 0.0 x 0.0 mm"
// and "Die Anordnung hält die Mindestabstände aller Bauteile ein"; a staple
// through a steel plate in the simplified method printed "F_v,Rk = 0,7 ∙ 2 ∙
// F_v,Rk,Schenkel" beside the value of one leg (234.5 N = 0.7 ∙ 335.0 N, the
// leg with the embedment strength of a predrilled nail) and no leg; the
// design-value method named the mode of F_v,Rd beside the characteristic
// value of another mode ("Gl.(a) ... F_v,Rk,Holz = 6470.5 N", the value of
// (b) with the factor 1,0); "f_head,k = 0.0" stood beside F_head,k of a
// washer (8947.6 N); a special nail's factor (l_ef / (2 d) - 3) between 6 d
// and 8 d stood nowhere, and below 6 d its withdrawal was 0 without a reason.
#include <cmath>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "../design/design_records.h"
#include "build_paths.h"
#include "codepage.h"
#include "print_fixture.h"
#include "shown_fastener.h"
#include "vm_driver.h"
#include "vm_records.h"

namespace printtest {
namespace {

const std::string kShortNail = std::string(ZQ_TEST_DATA_DIR) + "/short_nail.inp";

// The paragraph after the first one that holds `what` (a paragraph's text
// is the line of the list that begins with a blank).
std::string Line_After(const std::string& list, const std::string& what) {
  const std::vector<std::string> lines = Lines(list);
  size_t i = 0;
  while (i < lines.size() && lines[i].find(what) == std::string::npos) ++i;
  for (++i; i < lines.size(); ++i)
    if (!lines[i].empty() && lines[i][0] == ' ' && lines[i].find_first_not_of(" -0123456789.") != std::string::npos)
      return lines[i];
  return std::string();
}

// The number after `what` in a line (NaN where it is not there).
double After(const std::string& line, const std::string& what) { return Number_After(line, what); }

class ComputedLines : public PrintTest {
 protected:
  // The new position of a mode as the program writes it, listed by
  // zq-printlist (UTF-8); its exit code into *code.
  std::string New_Position(int mode, int* code) {
    EXPECT_EQ(data().read_input_file(""), 1);
    in().berechnungsmodus = mode;
    std::string list, said;
    *code = Printlist_Named("New_0" + std::to_string(mode), &list, &said);
    return list;
  }
  // The staple through the steel plate in the simplified method, the
  // file's mask holding the predrilling of its nail.
  void Staple_Through_Plate() {
    Staple_Through_Steel_Plate(0);
    in().vm_raster.vorgebohrt = 1;
  }
  // The resistance of one fastener of the short-nail position, C24 60 mm
  // into C24 60 mm, one shear plane, the exact method, with the withdrawal
  // paragraphs and the rope effect.
  VM_DATA_MASKE& Single(int type, double d, double l, double head) {
    Read(kShortNail);
    in().berechnungsmodus = BERECHNUNG_EINZEL_VM;
    in().verfahren = 1;
    in().schnittig = 1;
    in().holzart_sh = in().holzart_mh = MAT_SOFTWOOD;
    in().guete_sh = in().guete_mh = 5;  // C24
    in().t_sh = 60;
    in().t_mh = 60;
    in().druck_optionen |= 1 << 2;
    VM_DATA_MASKE& m = in().vm_maske;
    m.vm_typ = type;
    m.schnittig = 1;
    m.d = m.frei_nagel_d = d;
    m.l = m.frei_nagel_l = l;
    m.dk = m.frei_nagel_dk = head;
    // Its sizes typed, as the window stores a fastener of no row of its
    // list.
    m.frei = m.frei_nagel = m.frei_sondernagel = m.frei_schraube = 1;
    m.vorgebohrt = 0;
    m.rax_erhoehung = 1;
    return m;
  }
};

// A new position of each mode lists no fastener it does not have. The
// connection's groups have none: the list says so in the window's words
// ("Verbindungsmittel nicht nachweisbar: kein Verbindungsmittel gewählt"),
// in its fastener chapter and in place of the arrangement's spacings, and
// states no nail of 0.0 x 0.0 mm, no arrangement of its fasteners, no
// minimum spacing and no verdict on them. The single fastener and the
// capacity table have the bolt M6 of the window and name it.
TEST_F(ComputedLines, ANewPositionOfEachModeStatesNothingOfAFastenerItDoesNotHave) {
  for (const int mode : {BERECHNUNG_EINZEL_VM, BERECHNUNG_TABELLE, BERECHNUNG_ANSCHLUSS}) {
    SCOPED_TRACE(mode);
    int code = -1;
    const std::string list = New_Position(mode, &code);
    // The capacity table of a new position has no values on its axes, its
    // connection no loads: no verdict (5).
    EXPECT_EQ(code, mode == BERECHNUNG_EINZEL_VM ? 0 : 5);
    for (const char* none : {"0.0 x 0.0", "d = 0.0 mm", "Anordnung wechselseitig", "Mindestabstände aller Bauteile ein",
                             "Nägel, Klammern, Schrauben bis d = 6 mm"})
      EXPECT_EQ(list.find(none), std::string::npos) << none << "\n" << list;
    if (mode == BERECHNUNG_ANSCHLUSS) {
      EXPECT_EQ(Count(list, "Verbindungsmittel nicht nachweisbar: kein Verbindungsmittel gewählt"), 2) << list;
      EXPECT_NE(list.find("Ohne Verbindungsmittel gibt es keine Mindestabstände: die Abstände der Anordnung sind "
                          "nicht geprüft."),
                std::string::npos);
      // No table of minimum spacings of 0.0 mm.
      EXPECT_TRUE(Tables_With(cp437::from_utf8(list), "a╬\\3╬r links").empty());
    } else {
      EXPECT_NE(list.find(mode == BERECHNUNG_EINZEL_VM ? "Bolzen 6 mm, FK 4.6" : "Bolzen, d variabel"),
                std::string::npos)
          << list;
    }
  }
}

// The new connection with a load: the checks run as the window runs them;
// the fastener check names the fastener that is missing (it named "Fv,Rk
// nicht ermittelbar"), each member's holes take nothing off because there
// is none (it named nails and screws), and no effective number of rows of
// fasteners stands; zq-printlist ends with 5 (a fastener not designed). A
// second circle without a fastener is named as the window names it.
TEST_F(ComputedLines, ANewConnectionWithLoadsNamesTheMissingFastener) {
  ASSERT_EQ(data().read_input_file(""), 1);
  in().berechnungsmodus = BERECHNUNG_ANSCHLUSS;
  KNOTEN_SCHNITTGROESSEN last;
  last.name = QStringLiteral("LK 1");
  for (NODE_BAR& bar : last.staebe) bar.vorhanden = 1;
  last.staebe[SH_LINKS].N = 5.0;
  last.staebe[MH_LINKS].N = -5.0;
  data().lasten = {last};
  in().nw_verbindungsmittel = in().nw_staebe = 1;
  std::string list, said;
  // A fastener check without a fastener holds no verdict (5), and the
  // program says why.
  EXPECT_EQ(Printlist_Named("Load_01", &list, &said), 5) << said;
  EXPECT_NE(said.find("nicht bemessen: kein Verbindungsmittel gewählt"), std::string::npos) << said;
  EXPECT_NE(list.find("Nicht nachweisbar (Nr. 1): kein Verbindungsmittel gewählt"), std::string::npos) << list;
  EXPECT_NE(list.find("Abzug je Loch im Nettoquerschnitt: kein Loch, kein Verbindungsmittel gewählt"),
            std::string::npos);
  EXPECT_EQ(list.find("Wirksame Anzahl"), std::string::npos);
  EXPECT_EQ(list.find("0.0 x 0.0"), std::string::npos);

  // Two circles, the second without a fastener.
  Read(std::string(ZQ_DEMO_DIR) + "/Demo_01.inp");
  in().anordnung = 4;
  in().vm_kreis1 = in().vm_raster;
  in().vm_kreis2 = VM_DATA_MASKE{};
  in().vm_kreis2.vm_typ = FT_NAIL;
  int code = -1;
  const std::string circles = Utf8(Printlist_Of_Position(&code));
  EXPECT_NE(circles.find("Kreis 2 nicht nachweisbar: kein Verbindungsmittel gewählt"), std::string::npos) << circles;
  EXPECT_EQ(circles.find("Mindestabstände aller Bauteile ein"), std::string::npos);
}

// A staple per shear plane carries as two nails of its leg (EN 1995-1-1,
// 8.4(5)), also through a steel plate in the simplified method, and a
// staple is driven, never predrilled. By hand: M_y,Rk = 0.3 ∙ 800 ∙ 1.8^2.6
// = 1106.4 Nmm (8.14), f_h,k = 0.082 ∙ 350 ∙ 1.8^-0.3 = 24.06 N/mm² (8.15),
// the plate thin (hole d + 1 mm: a clearance of 1 mm ≥ 0.1 d, 8.2.3(1)):
// c_s = 1.0, k = 1 (40 mm ≥ 9 d = 16.2 mm): a leg √(2 ∙ 1106.4 ∙ 24.06 ∙ 1.8)
// = 309.6 N, the staple 0.7 ∙ 2 ∙ 309.6 = 433.4 N (crown at 0°); before
// 0.7 ∙ 335.0 = 234.5 N (one leg, f_h 28.18 N/mm² of a predrilled nail).
// Between two timber members of C24 the same staple carries the same 433.4
// N (NA.8.2.4: 2 k √(2 M_y f_h d)). Tolerance: the printed decimals.
TEST_F(ComputedLines, AStapleThroughASteelPlateInTheSimplifiedMethodCarriesTwoLegs) {
  const double d = 1.8, M_y = 0.3 * 800 * std::pow(d, 2.6), f_h = 0.082 * 350 * std::pow(d, -0.3);
  const double leg = std::sqrt(2 * M_y * f_h * d);
  EXPECT_NEAR(leg, 309.6, 0.05);
  for (const bool plate : {true, false}) {
    SCOPED_TRACE(plate);
    Staple_Through_Plate();
    if (!plate) {
      in().holzart_sh = MAT_SOFTWOOD;
      in().guete_sh = 5;  // C24
      in().t_sh = 30.0;
    }
    // The file states the staple predrilled: taken driven, which the list
    // says at its head, and the program ends with 4.
    int code = 0;
    const std::string list = Utf8(Printlist_Of_Position(&code));
    EXPECT_EQ(code, 4);
    EXPECT_NE(list.find("Klammer (Raster), vorgebohrt: ja wird zu nein"), std::string::npos) << list;
    EXPECT_NE(list.find("F╬\\v,Rk╬r = 0,7 ∙ 2 ∙ F╬\\v,Rk,Schenkel╬r: zwei Schenkel, jeder ein Nagel mit d = 1.80 mm"),
              std::string::npos)
        << list;
    // The leg: its rule with the values the design took, multiplied out.
    const std::string leg_line = Line_From(list, "F╬\\v,Rk,Schenkel╬r = k ");
    ASSERT_FALSE(leg_line.empty()) << list;
    const std::string figures = leg_line.substr(leg_line.find(") = ") + 4);
    const std::vector<double> f = Figures(figures);
    double worked = 0.0;
    if (plate) {
      // k c_s √(2 M_y f_h d) = k ∙ c_s ∙ √(2 ∙ M_y ∙ f_h ∙ d) (NA.8.2.5)
      ASSERT_GE(f.size(), 7u) << leg_line;
      worked = f[0] * f[1] * std::sqrt(f[2] * f[3] * f[4] * f[5]);
      EXPECT_DOUBLE_EQ(f[1], 1.0) << leg_line;  // c_s of a thin plate
    } else {
      // k √(2 M_y f_h d) = k ∙ √(2 ∙ M_y ∙ f_h ∙ d) (NA.8.2.4)
      ASSERT_GE(f.size(), 6u) << leg_line;
      worked = f[0] * std::sqrt(f[1] * f[2] * f[3] * f[4]);
    }
    const double leg_value = After(leg_line.substr(leg_line.rfind(") = ")), ") = ");
    EXPECT_NEAR(worked, leg_value, 0.05 + 1e-3 * leg_value) << leg_line;
    EXPECT_NEAR(leg_value, leg, 0.05) << leg_line;
    // The staple from the leg: 0,7 ∙ 2 ∙ leg.
    const std::string sum = Line_From(list, "F╬\\v,Rk╬r = 0,7 ∙ 2 ∙ 309.6 N = ");
    ASSERT_FALSE(sum.empty()) << list;
    EXPECT_NEAR(After(sum, "309.6 N = "), 0.7 * 2 * leg_value, 0.05) << sum;
    EXPECT_NEAR(After(sum, "309.6 N = "), 433.4, 0.05) << sum;
    // The embedment line of the timber states what the leg took (8.15).
    EXPECT_EQ(list.find("28.18 N/mm"), std::string::npos) << list;
  }
}

// The design of a staple through a steel side plate in the simplified
// method against EN 1995-1-1 written out, on random staples (1.2 to 2.0
// mm, f_u,k 800 N/mm²) through plates of 1 to 5 mm into C24 with the point
// 12 d to 30 mm deep, crowns at 0° to 90° (200 draws). By hand: each leg a
// nail of d (8.4(5)) in a thin plate (hole d + 1 mm, 8.2.3(1): the clearance
// of 1 mm is at least 0.1 d), M_y,Rk = 0.3 ∙ 800 d^2.6 (8.14), f_h,k = 0.082
// ∙ 350 d^-0.3 (8.15, not predrilled), √(2 M_y f_h d) a leg (NA.8.2.5 with
// c_s = 1, k = 1 for a point deeper than 9 d), F_v,Rk = f 2 leg with f =
// 0.7 for a crown at 30° or less to the grain. Tolerance 1e-9 relative.
TEST(StaplesThroughPlates, TheSimplifiedMethodTakesTwoLegs) {
  std::mt19937 random(84);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  for (int draw = 0; draw < 200; ++draw) {
    const double d = 1.2 + 0.8 * unit(random), t_p = 1.0 + 4.0 * unit(random);
    const double depth = 12 * d + (30 - 12 * d) * unit(random);
    // Simplified method, C24 (grade 5) of 60 mm behind a steel plate S235.
    VM_CALC_PARAM c = with_steel_side_plate(driver_record(FT_STAPLE, d, t_p + depth, 0), t_p, MAT_SOFTWOOD, 5, 60);
    c.f_u_k = 800;
    c.theta_1 = c.theta_2 = 90 * unit(random);
    c.insertion_angle = 90;
    c.predrilled = draw % 2;  // a record that holds the flag: a staple is driven all the same
    SCOPED_TRACE("d " + std::to_string(c.d) + ", t_p " + std::to_string(c.t_1) + ", depth " + std::to_string(depth) +
                 ", crown " + std::to_string(c.theta_1));
    Erg_Verbindungsmittel e{};
    ASSERT_EQ(Design_Fastener(c, &e), 0);
    const double M_y = 0.3 * 800 * std::pow(c.d, 2.6), f_h = 0.082 * 350 * std::pow(c.d, -0.3);
    const double leg = std::sqrt(2 * M_y * f_h * c.d);
    const double crown = std::fabs(std::remainder(c.theta_1, 180.0)) <= 30.0 ? 0.7 : 1.0;
    EXPECT_NEAR(e.F_v_Rk, crown * 2 * leg, 1e-9 * e.F_v_Rk);
  }
}

// The design-value method states the mode that gives F_v,Rd and the one
// that gives F_v,Rk, each with its equation and the values put in. Demo_01
// with an aluminium side plate of 4.6 mm (6106 T6, thin: 4.6 ≤ 0.5 ∙ 1.442
// ∙ 12 mm) on C24 of 60 mm, one shear plane, a dowel of 12 mm (S235), the
// resistance of one dowel. By hand: f_h,k = 0.082 (1 - 0.12) 350 = 25.256
// N/mm² (8.32, along the grain), M_y,Rk = 0.3 ∙ 360 ∙ 12^2.6 = 69071 Nmm
// (8.30); F_v,Rk of the method (factors 1,0): min(0.4 ∙ 25.256 ∙ 60 ∙ 12;
// √(2 ∙ 69071 ∙ 25.256 ∙ 12)) = min(7273.7; 6470.5) = 6470.5 N, mode (b);
// F_v,Rd with f_h,d = 0.8 ∙ 25.256 / 1.3 = 15.542, M_y,d = 69071 / 1.1 =
// 62792: min(0.4 ∙ 15.542 ∙ 60 ∙ 12; √(2 ∙ 62792 ∙ 15.542 ∙ 12)) = min(4476.1;
// 4839.6) = 4476.1 N, mode (a). Before, the line named (a) beside F_v,Rk =
// 6470.5 N, the value of (b). Tolerance: the printed decimals.
TEST_F(ComputedLines, TheDesignValueMethodStatesTheValueOfEachModeItNames) {
  Read(std::string(ZQ_DEMO_DIR) + "/Demo_01.inp");
  in().schnittig = 1;
  in().holzart_sh = MAT_ALU_PLATE;
  in().guete_sh = 80;  // 6106 T6
  in().t_sh = 4.6;
  in().holzart_mh = MAT_SOFTWOOD;
  in().guete_mh = 5;  // C24
  in().t_mh = 60;
  in().verfahren = 2;
  in().berechnungsmodus = BERECHNUNG_EINZEL_VM;
  in().vm_maske = in().vm_raster;
  in().vm_maske.schnittig = 1;
  const std::string list = Utf8(Printlist_Of_Position());
  EXPECT_NE(list.find("Bemessungswerte-Verfahren: maßgebend für F╬\\v,Rd╬r ist Gl.(a)"), std::string::npos) << list;
  EXPECT_NE(list.find("F╬\\v,Rk,Holz╬r╬b = 6470.5 N je Scherfläche╬r (kleinster Wert Gl.(b), Beiwerte 1,0"),
            std::string::npos);
  // (a) with the design values: 0,4 f_h,d t d.
  const std::string a = Line_From(list, "F╬\\v,Rd╬r nach Gl.(a) = 0,4 f╬\\h,d╬r t d = ");
  const std::string a_values = Line_After(list, "F╬\\v,Rd╬r nach Gl.(a) = 0,4 f╬\\h,d╬r t d = ");
  const double f_hd = After(a_values, "f╬\\h,d╬r = "), t = After(a_values, "t = "), d = After(a_values, ", d = ");
  EXPECT_NEAR(0.4 * f_hd * t * d, After(a, "t d = "), 0.05) << a << "\n" << a_values;
  EXPECT_NEAR(f_hd, 0.8 * 0.082 * 0.88 * 350 / 1.3, 0.0005);
  EXPECT_NEAR(After(a, "t d = "), 4476.1, 0.05);
  // (b) with the characteristic values and the factor 1,0: √(2 M_y f_h d).
  const std::string b = Line_From(list, "F╬\\v,Rk╬r nach Gl.(b) = 1,0 √(2 M╬\\y,Rk╬r f╬\\h,k╬r d) = ");
  const std::string b_values = Line_After(list, "F╬\\v,Rk╬r nach Gl.(b) = 1,0 √(2 M╬\\y,Rk╬r f╬\\h,k╬r d) = ");
  const double f_hk = After(b_values, "f╬\\h,k╬r = "), M_y = After(b_values, "M╬\\y,Rk╬r = ");
  EXPECT_NEAR(std::sqrt(2 * M_y * f_hk * After(b_values, ", d = ")), After(b, "d) = "), 0.05) << b << "\n" << b_values;
  EXPECT_NEAR(f_hk, 0.082 * 0.88 * 350, 0.0005);
  EXPECT_NEAR(M_y, 0.3 * 360 * std::pow(12.0, 2.6), 0.5);
  EXPECT_NEAR(After(b, "d) = "), 6470.5, 0.05);
  EXPECT_NE(b_values.find("(Beiwerte 1,0 wie im Bemessungswerte-Verfahren)"), std::string::npos) << b_values;
}

// Two circles take 0.85 of each fastener's capacities in the tables, and
// the list says so; the governing mode's line still works its equation with
// the design's own values (it was dropped: 0.85 F_v,Rk matched no mode).
// Demo_01's dowel 12 (S235, f_u,k 360) beside the steel middle plate, C24
// of 60 mm, by hand: f_h,0,k = 0.082 (1 - 0.01 · 12) 350 = 25.256 N/mm²
// (8.32), M_y,Rk = 0.3 · 360 · 12^2.6 = 69071 Nmm (8.30); eq. (8.11 g)
// f_h t d [√(2 + 4 M_y / (f_h d t²)) - 1] = 25.256 · 60 · 12 · (√(2 + 4 ·
// 69071 / (25.256 · 12 · 3600)) - 1) = 9111.7 N. Tolerance 0.1 N.
TEST_F(ComputedLines, OnTwoCirclesTheGoverningModeStatesItsOwnValue) {
  Read(std::string(ZQ_DEMO_DIR) + "/Demo_01.inp");
  in().anordnung = 4;
  in().vm_kreis1 = in().vm_raster;
  in().vm_kreis2 = in().vm_raster;
  in().r1 = 60;
  in().r2 = 120;
  in().n_r1 = 4;
  in().n_r2 = 8;
  int code = -1;
  const std::string list = Utf8(Printlist_Of_Position(&code));
  ASSERT_EQ(code, 0) << list;
  EXPECT_NE(list.find("mit dem Faktor 0,85 abgemindert"), std::string::npos) << list;
  const std::string g = Line_From(list, "F╬\\v,Rk╬r nach Gl.(g) = ");
  ASSERT_FALSE(g.empty()) << list;
  const double f_h = 0.082 * (1 - 0.01 * 12) * 350, M_y = 0.3 * 360 * std::pow(12.0, 2.6);
  const double hand = f_h * 60 * 12 * (std::sqrt(2 + 4 * M_y / (f_h * 12 * 60 * 60)) - 1);
  EXPECT_NEAR(hand, 9111.7, 0.1);
  const std::vector<double> figures = Figures(g);
  ASSERT_FALSE(figures.empty()) << g;
  EXPECT_NEAR(figures.back(), hand, 0.1) << g;
  // And the table's value per shear plane: 0.85 · 9111.7 = 7744.9 N.
  const std::string circles = Line_From(list, "F╬\\v,Rk╬r = 0,85 ∙ ");
  ASSERT_FALSE(circles.empty()) << list;
  const std::vector<double> two = Figures(circles.substr(circles.find("0,85") + 4));
  ASSERT_GE(two.size(), 2u) << circles;
  EXPECT_NEAR(two[0], hand, 0.1) << circles;
  EXPECT_NEAR(two[1], 0.85 * hand, 0.1) << circles;
}

// The exact method between two timber members: the governing mode of
// (8.6) worked through with the values the design took, for dowels of
// random diameter (8 to 20 mm) through C24 of random thickness (30 to 120
// mm each), one shear plane, the resistance of one dowel (60 draws). The
// printed mode is the least of EN 1995-1-1 eq. (8.6) a to f written out
// here with the printed f_h, t and M_y, and its value is the printed one.
// Tolerance: the printed decimals (0.05 N and the rounding of the inputs).
TEST_F(ComputedLines, TheGoverningModeOfTimberMembersIsTheLeastOfEN) {
  std::mt19937 random(31);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const double diameters[] = {8, 10, 12, 16, 20};
  for (int draw = 0; draw < 60; ++draw) {
    Read(std::string(ZQ_DEMO_DIR) + "/Demo_02.inp");
    in().t_sh = std::round(30 + 90 * unit(random));
    in().t_mh = std::round(30 + 90 * unit(random));
    VM_DATA_MASKE& m = in().vm_maske;
    m.d = diameters[draw % 5];
    SCOPED_TRACE("d " + std::to_string(m.d) + ", t1 " + std::to_string(in().t_sh) + ", t2 " +
                 std::to_string(in().t_mh));
    const std::string list = Utf8(Write_List());
    // The line of the mode's equation: "F_v,Rk nach Gl.(d) = ... = 7521.3 N".
    const std::string line = Line_From(list, "F╬\\v,Rk╬r nach Gl.(");
    ASSERT_FALSE(line.empty()) << list;
    const char mode = line[std::string("F╬\\v,Rk╬r nach Gl.(").size()];
    const std::string values = Line_After(list, line);
    const double f1 = After(values, "f╬\\h,1,k╬r = "), f2 = After(values, "f╬\\h,2,k╬r = ");
    const double t1 = After(values, "t╬\\1╬r = "), t2 = After(values, "t╬\\2╬r = ");
    const double d = After(values, ", d = "), M = After(values, "M╬\\y,Rk╬r = ");
    ASSERT_FALSE(std::isnan(f1) || std::isnan(M)) << values;
    const double b = f2 / f1, r = t2 / t1;
    // EN 1995-1-1 eq. (8.6) a to f.
    const double v[6] = {
        f1 * t1 * d,
        f2 * t2 * d,
        f1 * t1 * d / (1 + b) * (std::sqrt(b + 2 * b * b * (1 + r + r * r) + b * b * b * r * r) - b * (1 + r)),
        1.05 * f1 * t1 * d / (2 + b) * (std::sqrt(2 * b * (1 + b) + 4 * b * (2 + b) * M / (f1 * d * t1 * t1)) - b),
        1.05 * f1 * t2 * d / (1 + 2 * b) *
            (std::sqrt(2 * b * b * (1 + b) + 4 * b * (1 + 2 * b) * M / (f1 * d * t2 * t2)) - b),
        1.15 * std::sqrt(2 * b / (1 + b)) * std::sqrt(2 * M * f1 * d)};
    const double least = *std::min_element(std::begin(v), std::end(v));
    const int printed = mode - 'a';
    ASSERT_GE(printed, 0);
    ASSERT_LT(printed, 6);
    // The mode's value before a rope share.
    const double value = Number_After(line.substr(line.rfind(" = ", line.find(" N"))), " = ");
    EXPECT_NEAR(v[printed], value, 0.05 + 1e-4 * value) << line;
    EXPECT_NEAR(least, value, 0.05 + 1e-4 * value) << line;
  }
}

// The head side states the rule that gave F_head,k: a wood screw d 8 with a
// washer of 40 mm wider than its head takes the washer's bearing, 3 f_c,90,k
// A with A = π/4 (40² - 9²) = 1193.02 mm² and f_c,90,k = 2.5 N/mm² of C24
// (EN 338): 8947.6 N; the list printed "f_head,k = 0.0" beside it. A smooth
// nail 4.0 x 95 mm through a steel side plate of 3 mm: its head lies on the
// plate, F_head,k = F_ax,k, and no f_head,k stands. Tolerance: the printed
// decimals.
TEST_F(ComputedLines, TheHeadSideStatesTheRuleThatGaveIt) {
  VM_DATA_MASKE& m = Single(2, 8, 110, 16);
  m.d1 = 5;
  m.lef = 60;
  m.f_uk = 400;
  m.stahl_guete = kFreeTensileStrength;  // f_u,k as typed ("fuk frei")
  m.unterleg_calc = 1;
  m.du = 40;
  in().t_sh = 40;
  const std::string list = Utf8(Printlist_Of_Position());
  const std::string head = Line_From(list, "F╬\\head,k╬r = 3 f╬\\c,90,k╬r A = ");
  ASSERT_FALSE(head.empty()) << list;
  const std::vector<double> f = Figures(head.substr(head.find("A = ") + 4));
  // 3 ∙ f_c,90 ∙ A = F, then π/4 (40² - 9.0²)
  ASSERT_GE(f.size(), 4u) << head;
  EXPECT_NEAR(f[0] * f[1] * f[2], f[3], 0.05 + 1e-4 * f[3]) << head;
  EXPECT_NEAR(f[1], 2.5, 0.005);
  EXPECT_NEAR(f[2], M_PI / 4 * (40 * 40 - 9 * 9), 0.005);
  EXPECT_NEAR(f[3], 3 * 2.5 * M_PI / 4 * (40 * 40 - 9 * 9), 0.05);
  EXPECT_EQ(list.find("f╬\\head,k╬r = 0.0"), std::string::npos) << list;

  Single(FT_NAIL, 4.0, 95, 9);
  in().holzart_sh = MAT_STEEL_PLATE;
  in().guete_sh = 0;
  in().t_sh = 3;
  const std::string plate = Utf8(Printlist_Of_Position());
  const std::string held = Line_From(plate, "F╬\\head,k╬r = F╬\\ax,k╬r = ");
  ASSERT_FALSE(held.empty()) << plate;
  EXPECT_NE(held.find("der Kopf liegt auf dem Blech: kein Kopfdurchziehen"), std::string::npos);
  EXPECT_EQ(plate.find("f╬\\head,k╬r = 0.0"), std::string::npos) << plate;
  EXPECT_NEAR(After(held, "F╬\\ax,k╬r = "), After(plate, "F╬\\ax,Rk╬r╬b = "), 0.05);
}

// A bolt's withdrawal states its rule: the new position's bolt M6 (FK 4.6,
// washer 22 mm) between C24 members, F_ax,Rk = min(3 f_c,90,k A; 0.9 f_ub
// A_s) (EN 1995-1-1, 8.5.2(2); EN 1993-1-8, Table 3.4). By hand: A = π/4
// (22² - 7²) = 341.65 mm², f_c,90,k = 2.5 N/mm² (C24, EN 338), A_s = 20.1 mm²
// (M6, ISO 898-1), f_ub = 400 N/mm²: min(3 ∙ 2.5 ∙ 341.65; 0.9 ∙ 400 ∙ 20.1)
// = min(2562.4; 7236.0) = 2562.4 N. Before, the list gave F_head,k = F_ax,k =
// 2562.4 N without a rule. Tolerance: the printed decimals.
TEST_F(ComputedLines, ABoltsWithdrawalStatesItsRule) {
  int code = -1;
  const std::string list = New_Position(BERECHNUNG_EINZEL_VM, &code);
  EXPECT_EQ(code, 0);
  const std::string line = Line_From(list, "F╬\\ax,Rk╬r = min(3 f╬\\c,90,k╬r A; 0,9 f╬\\ub╬r A╬\\s╬r) = min(3 ∙ ");
  ASSERT_FALSE(line.empty()) << list;
  // f ∙ A; 0,9 ∙ f_ub ∙ A_s) = min(a; b) = F (the comma of "0,9" parts
  // its digits)
  const std::vector<double> f = Figures(line.substr(line.find("= min(3 ∙ ") + 10));
  ASSERT_GE(f.size(), 9u) << line;
  EXPECT_NEAR(3 * f[0] * f[1], f[6], 0.05) << line;
  EXPECT_NEAR(0.9 * f[4] * f[5], f[7], 0.05) << line;
  EXPECT_NEAR(std::min(f[6], f[7]), f[8], 1e-9) << line;
  EXPECT_NEAR(f[1], M_PI / 4 * (22 * 22 - 7 * 7), 0.005);
  EXPECT_NEAR(f[0], 2.5, 0.005);
  EXPECT_NEAR(f[5], 20.1, 1e-9);
  EXPECT_NEAR(f[8], 3 * 2.5 * M_PI / 4 * (22 * 22 - 7 * 7), 0.05);
  EXPECT_NE(line.find("(EN 1995-1-1, 8.5.2(2); 1993-1-8, Tab. 3.4)"), std::string::npos) << line;
}

// A nail's withdrawal for a short penetration (EN 1995-1-1, 8.3.2(7)): a
// special nail (load class 1A, d 4 mm, not predrilled) with l_ef = 26 mm =
// 6.5 d takes (l_ef / (2 d) - 3) = 0.25 of f_ax,k d l_ef, with 18 mm = 4.5 d
// nothing, and the list says why; a smooth nail 4.0 mm with t_pen = 35 mm =
// 8.75 d takes (t_pen / (4 d) - 2) = 0.1875 on both sides. By hand (German
// annex, ρk 350 kg/m³): f_ax,k = 30e-6 ρk² = 3.675 N/mm² (class 1), f_head,k
// = 60e-6 ρk² = 7.35 N/mm² (class A); smooth f_ax,k = 20e-6 ρk² = 2.45,
// f_head,k = 70e-6 ρk² = 8.575 N/mm². F_ax,k = 3.675 ∙ 4 ∙ 26 ∙ 0.25 = 95.6 N;
// smooth: 2.45 ∙ 4 ∙ 35 ∙ 0.1875 = 64.3 N, F_head,k = 8.575 ∙ 9² ∙ 0.1875 =
// 130.2 N. Tolerance: the printed decimals.
TEST_F(ComputedLines, ANailsShortPenetrationStatesItsFactorAndWhyNothingIsLeft) {
  const struct {
    int type;
    double penetration, factor, F_ax;
    const char* rule;
  } cases[] = {
      {16, 26, 0.25, 95.55, "(l╬\\ef╬r / (2 d) - 3) = (26.0 / (2 ∙ 4.0) - 3) = 0.250"},
      {16, 18, 0.0, 0.0, "Sondernagel mit l╬\\ef╬r = 18.0 mm ≤ 6 d = 24.0 mm im Bauteil der Spitze"},
      {FT_NAIL, 35, 0.1875, 64.3125, "(t╬\\pen╬r / (4 d) - 2) = (35.0 / (4 ∙ 4.0) - 2) = 0.1875"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.penetration);
    VM_DATA_MASKE& m = Single(k.type, 4.0, 60 + k.penetration, 9);
    m.lef = k.penetration;
    const std::string list = Utf8(Printlist_Of_Position());
    EXPECT_NE(list.find(k.rule), std::string::npos) << list;
    const std::string point = Line_From(list, "F╬\\ax,k╬r = f╬\\ax,k╬r d ");
    ASSERT_FALSE(point.empty()) << list;
    const std::vector<double> f = Figures(point.substr(point.find(" = ", point.find(" = ") + 1)));
    // f_ax ∙ d ∙ l ∙ factor = F
    ASSERT_GE(f.size(), 5u) << point;
    EXPECT_NEAR(f[0] * f[1] * f[2] * f[3], f[4], 0.05 + 1e-4 * f[4]) << point;
    EXPECT_NEAR(f[3], k.factor, 5e-5) << point;
    EXPECT_NEAR(f[4], k.F_ax, 0.051) << point;
    EXPECT_NEAR(f[0], k.type == FT_NAIL ? 20e-6 * 350 * 350 : 30e-6 * 350 * 350, 5e-4) << point;
    if (k.type == FT_NAIL) {
      const std::string head = Line_From(list, "F╬\\head,k╬r = f╬\\head,k╬r d╬\\k╬r╬/2╬r ∙ 0.1875 = ");
      ASSERT_FALSE(head.empty()) << list;
      EXPECT_NEAR(After(head, "= 8.575 ∙ 9.0╬/2╬r ∙ 0.1875 = "), 8.575 * 81 * 0.1875, 0.05) << head;
    }
    if (k.factor == 0.0) {
      EXPECT_NEAR(Number_After(list, "F╬\\ax,Rk╬r╬b = "), 0.0, 1e-9);
    }
  }
}

}  // namespace
}  // namespace printtest
