// What the connection's list (and the resistance mode's) states where a
// checking engineer could not rebuild a figure from it: how a staple's
// F_v,Rk follows (the crown's angle and factor, the failure mode of a leg,
// both legs), the rules of Kerto-S that stand in place of EN 1995-1-1, the
// bearing resistance F_b,Rd of EN 1993-1-8, what a member's net section
// takes off for each hole, one embedment strength per member with the nail
// rule that gives it, and the equation of the splitting refusal. Each from
// the list that zq-printlist writes, beside the value worked out by hand
// from the equations of the standard.
#include <algorithm>
#include <cmath>
#include <random>
#include <regex>
#include <sstream>

#include "build_paths.h"
#include "print_fixture.h"
#include "print_internal.h"
#include "vm_driver.h"

namespace printtest {
namespace {

class ListStatements : public PrintTest {
 protected:
  // The demo connection (a 3 x 3 grid of 12 mm dowels, 84 x 48 mm, C24 side
  // members of 60 x 200 mm on a steel middle plate of 10 mm, tension 55 kN
  // along the members in "LK 3 Wind", k_mod 0.9), changed by each test.
  void SetUp() override {
    PrintTest::SetUp();
    Read(std::string(ZQ_DEMO_DIR) + "/Demo_01.inp");
    data().nw_vm_ausfuhrlich = 1;
  }
  // Two members of width 200 mm in n_shear shear planes; a row of two
  // fasteners along the grain, dx apart.
  void members(int kind_sh, int grade_sh, double t_sh, int kind_mh, int grade_mh, double t_mh, int n_shear, double dx) {
    in().schnittig = n_shear;
    in().holzart_sh = kind_sh;
    in().guete_sh = grade_sh;
    in().t_sh = t_sh;
    in().holzart_mh = kind_mh;
    in().guete_mh = grade_mh;
    in().t_mh = t_mh;
    in().b_sh = in().b_mh = 200;
    in().vm_raster.schnittig = n_shear;
    in().zeilen = 1;
    in().spalten = 2;
    in().vm_dx = dx;
  }
  // The grid's fastener: a catalogue row and length of a type, with its
  // diameter, length, head (a staple's crown width) and steel.
  VM_DATA_MASKE& fastener(int type, int row, int length, double d, double l, double dk, double f_uk) {
    VM_DATA_MASKE& m = in().vm_raster;
    m.vm_typ = type;
    m.vm_index = row;
    m.l_index = length;
    m.d = d;
    m.l = l;
    m.dk = dk;
    m.f_uk = f_uk;
    m.vorgebohrt = 0;
    return m;
  }
  // The printed lines that hold a text.
  static std::vector<std::string> lines_with(const std::string& text, const std::string& what) {
    std::vector<std::string> out;
    for (const std::string& line : Lines(text))
      if (line.find(what) != std::string::npos) out.push_back(line);
    return out;
  }
};

constexpr int kC24 = 5, kC30 = 7, kGL24h = 2, kGL32h = 6, kS235 = 5;

// EN 1995-1-1 eq. (8.6), one shear plane between two timber members, without
// a rope share: the six failure modes a to f, and the least.
struct MODES {
  double v[6];
  int governing = 0;
};
MODES Single_Shear_Modes(double f_h1, double f_h2, double t1, double t2, double d, double M_y) {
  const double b = f_h2 / f_h1, r = t2 / t1;
  MODES m;
  m.v[0] = f_h1 * t1 * d;
  m.v[1] = f_h2 * t2 * d;
  m.v[2] = f_h1 * t1 * d / (1 + b) * (std::sqrt(b + 2 * b * b * (1 + r + r * r) + b * b * b * r * r) - b * (1 + r));
  m.v[3] =
      1.05 * f_h1 * t1 * d / (2 + b) * (std::sqrt(2 * b * (1 + b) + 4 * b * (2 + b) * M_y / (f_h1 * d * t1 * t1)) - b);
  m.v[4] = 1.05 * f_h1 * t2 * d / (1 + 2 * b) *
           (std::sqrt(2 * b * b * (1 + b) + 4 * b * (1 + 2 * b) * M_y / (f_h1 * d * t2 * t2)) - b);
  m.v[5] = 1.15 * std::sqrt(2 * b / (1 + b)) * std::sqrt(2 * M_y * f_h1 * d);
  for (int i = 1; i < 6; ++i)
    if (m.v[i] < m.v[m.governing]) m.governing = i;
  return m;
}

// Staples 2.0 × 60 mm (f_u,k 800 N/mm²) driven from the side member, C24
// 30 mm into C24 60 mm, one shear plane, exact method: each leg a nail of
// d = 2 mm (EN 1995-1-1, 8.4(5)) with t1 = 30 mm and the point's 30 mm.
// By hand: M_y = 0.3 · 800 · 2^2.6 = 1455.1 Nmm (8.14), f_h = 0.082 · 350 ·
// 2^-0.3 = 23.31 N/mm² (8.15), β = 1; the modes of (8.6) give f = 1.15
// sqrt(2 M_y f_h d) = 423.6 N per leg (a 1398.6, c 579.3, d = e 539.2).
// The crown at 20° to the grain of the side member takes 0.7 (8.4(5)):
// F_v,Rk = 0.7 · 2 · 423.6 = 593.0 N, F_v,Rd = 0.9 · 593.0 / 1.3 = 410.6 N
// (k_mod of "LK 3 Wind", γM of connections); at 45° no factor: 847.2 N. The
// list names the crown's angle, its factor, the mode of a leg and both legs;
// it said none of them (the connection's list has no angle line of the
// materials). Tolerance: the printed decimals.
TEST_F(ListStatements, AStaplesCapacityFollowsFromItsCrownAndItsLegs) {
  members(MAT_SOFTWOOD, kC24, 30, MAT_SOFTWOOD, kC24, 60, 1, 60);
  VM_DATA_MASKE& m = fastener(FT_STAPLE, 2, 2, 2.0, 60, 12, 800);
  m.vm_seitig = 2;  // from the side member
  const double d = 2.0, M_y = 0.3 * 800 * std::pow(d, 2.6), f_h = 0.082 * 350 * std::pow(d, -0.3);
  const MODES modes = Single_Shear_Modes(f_h, f_h, 30, 30, d, M_y);
  ASSERT_EQ(modes.governing, 5);
  const double leg = modes.v[5];
  EXPECT_NEAR(leg, 423.6, 0.05);
  const struct {
    double crown, factor;
    const char* crown_line;
  } cases[] = {
      {20, 0.7,
       "Klammer: Klammerrücken-Faserwinkel ╗ = 20.0 ° ≤ 30° => Abminderung gem. 8.4(5) mit 0,7 (Seitenholz 1, Holz "
       "unter dem Klammerrücken)"},
      {45, 1.0,
       "Klammer: Klammerrücken-Faserwinkel ╗ = 45.0 ° > 30° => keine Abminderung gem. 8.4(5) (Seitenholz 1, Holz "
       "unter dem Klammerrücken)"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.crown);
    m.winkel_abstaende = k.crown;  // the group's crown, as its fastener dialog keeps it
    const std::string dos = Printlist_Of_Position();
    const std::string text = Utf8(dos);
    const double F_v_Rk = k.factor * 2 * leg;
    EXPECT_NE(text.find(k.crown_line), std::string::npos) << text;
    char legs[300];
    std::snprintf(legs, sizeof legs,
                  "F╬\\v,Rk╬r = %s ∙ 2 ∙ F╬\\v,Rk,Schenkel╬r: zwei Schenkel, jeder ein Nagel mit d = 2.00 mm (DIN EN "
                  "1995-1-1, 8.4(5)); Nr. 1, LK 3 Wind: maßgebend Gl. (8.6 f) mit %.1f N je Schenkel => F╬\\v,Rk╬r = "
                  "%s ∙ 2 ∙ %.1f N = %.1f N je Klammer und Scherfuge",
                  k.factor < 1 ? "0,7" : "1,0", leg, k.factor < 1 ? "0,7" : "1,0", leg, F_v_Rk);
    EXPECT_NE(text.find(legs), std::string::npos) << legs << "\n" << text;
    // The factor line of the combination: F_v,Rk and F_v,Rd = k_mod F_v,Rk /
    // γM of the governing fastener.
    std::smatch match;
    ASSERT_TRUE(std::regex_search(text, match,
                                  std::regex(R"(Nr\. \d: F╬\\v,Rk╬r = ([0-9.]+) kN => F╬\\v,Rd╬r = ([0-9.]+) kN)")));
    EXPECT_NEAR(std::stod(match[1]), F_v_Rk / 1000, 0.00005);
    EXPECT_NEAR(std::stod(match[2]), 0.9 * F_v_Rk / 1.3 / 1000, 0.00005);
    // The table names the leg's mode, as for nails.
    EXPECT_NE(text.find("Fall = maßgebender Versagensfall eines Schenkels nach DIN EN 1995-1-1, 8.2.2"),
              std::string::npos);
    const Table t = Fastener_Table(dos);
    ASSERT_EQ(t.rows.size(), 2u);
    for (const std::string& row : t.rows) EXPECT_NE(row.find("Gl.(f)"), std::string::npos) << row;
  }

  // The resistance of one staple: the legs and the mode under the
  // resistance line (the crown stands in the materials: the fastener page's
  // angles, 45°).
  in().berechnungsmodus = BERECHNUNG_EINZEL_VM;
  in().alfa_klammer_sh = in().alfa_klammer_mh = 45;
  in().vm_maske = m;
  // The coated length as the window's staple form holds it (l / 2 of the
  // catalogue; the field takes 1 mm at least, an uncoated staple's design
  // takes none).
  in().vm_maske.lef = 30.0;
  const std::string single = Utf8(Printlist_Of_Position());
  EXPECT_NE(single.find("8.4(5)); maßgebend Gl. (8.6 f) mit 423.6 N je Schenkel => F╬\\v,Rk╬r = 1,0 ∙ 2 ∙ 423.6 N = "
                        "847.2 N je Klammer und Scherfuge"),
            std::string::npos)
      << single;
}

// Staples of random wire (1.2 to 2.0 mm, f_u,k 800 N/mm²) through GL24h
// (ρk 385 kg/m³, no splitting rule) of t1 = 5 d to 40 mm into GL24h of 100
// mm, the point 8 d to 30 mm deep, one shear plane, exact method, crowns at
// 0° to 90° (300 draws): the line states the failure mode of (8.6) that
// gives a leg its least value, that value and F_v,Rk = k · 2 · leg, k = 0.7
// for a crown at 30° or less (EN 1995-1-1, 8.4(5)). By hand: each leg a
// nail of d with M_y = 240 d^2.6 (8.29), f_h = 0.082 · 385 · d^-0.3 for
// both members (8.15), t2 the point's depth. Tolerance: the printed decimal
// (0.05 N); where two modes lie within it, either.
TEST(StapleLines, TheLegsModeAndValueAreThoseOfEN) {
  std::mt19937 random(76);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  int modes_seen[6] = {};
  for (int draw = 0; draw < 300; ++draw) {
    VM_CALC_PARAM c{};
    c.type = FT_STAPLE;
    c.d = c.d_b = 1.2 + 0.8 * unit(random);
    c.t_1 = 5 * c.d + (40 - 5 * c.d) * unit(random);
    const double depth = 8 * c.d + (30 - 8 * c.d) * unit(random);
    c.l = c.t_1 + depth;
    c.t_2 = 100;
    c.f_u_k = 800;
    c.theta_1 = c.theta_2 = 90 * unit(random);
    c.insertion_angle = 90;
    c.n_shear = 1;
    c.method = 1;
    c.kind_1 = c.kind_2 = MAT_GLULAM_EN;
    c.grade_1 = c.grade_2 = kGL24h;
    c.service_class_1 = c.service_class_2 = 1;
    c.load_duration = 2;
    c.compute_k_mod = 1;
    c.k_mod_given = -1;
    c.gamma_M_1 = c.gamma_M_2 = 1.3;
    c.gamma_M_steel = 1.1;
    c.bolt_grade = -1;
    c.d_washer = -1;
    c.moisture = 12;
    SCOPED_TRACE("d " + std::to_string(c.d) + ", t1 " + std::to_string(c.t_1) + ", depth " + std::to_string(depth) +
                 ", crown " + std::to_string(c.theta_1));
    Erg_Verbindungsmittel e{};
    ASSERT_EQ(Design_Fastener(c, &e), 0);
    const std::string line =
        Utf8(Capture([&](FILE* f) { zqprint::Print_Staple_Lines(f, c, e, "Seitenholz 1", "Nr. 1: "); }));
    const double M_y = 240 * std::pow(c.d, 2.6), f_h = 0.082 * 385 * std::pow(c.d, -0.3);
    const MODES modes = Single_Shear_Modes(f_h, f_h, c.t_1, depth, c.d, M_y);
    std::smatch m;
    ASSERT_TRUE(
        std::regex_search(line, m, std::regex(R"(maßgebend Gl\. \(8\.6 ([a-f])\) mit ([0-9.]+) N je Schenkel)")))
        << line;
    const int printed = m[1].str()[0] - 'a';
    ++modes_seen[modes.governing];
    EXPECT_NEAR(modes.v[printed], modes.v[modes.governing], 0.05) << line;
    EXPECT_NEAR(std::stod(m[2]), modes.v[modes.governing], 0.05) << line;
    const double k = c.theta_1 <= 30 ? 0.7 : 1.0;
    EXPECT_NEAR(Number_After(line, "N = "), k * 2 * modes.v[modes.governing], 0.1) << line;
  }
  // The draws reach more than one mode.
  EXPECT_GT(std::count_if(std::begin(modes_seen), std::end(modes_seen), [](int n) { return n > 0; }), 1);
}

// A smooth nail 4 × 60 mm through a steel side plate of 3 mm into Kerto-S
// of 60 mm (ρk 480 kg/m³), one shear plane. The design takes the rules of
// Kerto-S, and the list cites them: f_h,0,k = 37 (1 - 0.01 · 4) = 35.52
// N/mm² with k90 = 1.30 + 0.015 · 4 = 1.360 (EN's eq. (8.15) with ρk 480
// gives 0.082 · 480 · 4^-0.3 = 25.97 N/mm², and 8.3.1.3 is the clause of
// panels); spacings a1 = (5 + 5 |cos 0°|) · 4 = 40 mm, a2 = 5 · 4 = 20 mm,
// the column of EN 1995-1-1, Table 8.2 up to 420 kg/m³, without the 0.7 of
// 8.3.1.4(2) beside the plate (Table 8.2 itself gives (7 + 8) · 4 = 60 mm at
// 480 kg/m³, 42 mm with 0.7). Before: "(DIN EN 1995-1-1, 8.3.1.3, 8.5.1.1)"
// and "DIN EN 1995-1-1, Tab. 8.2".
TEST_F(ListStatements, KertoSTakesItsOwnRulesAndTheListCitesThem) {
  members(MAT_STEEL_PLATE, kS235, 3, MAT_KERTO_S, 0, 60, 1, 60);
  VM_DATA_MASKE& m = in().vm_raster;
  m.vm_typ = FT_NAIL;
  m.frei = m.frei_nagel = 1;
  m.frei_nagel_d = m.d = 4.0;
  m.frei_nagel_l = m.l = 60;
  m.frei_nagel_dk = 8;
  m.vorgebohrt = 0;
  m.vm_seitig = 2;  // through the plate
  const std::string dos = Printlist_Of_Position();
  const std::string text = Utf8(dos);
  const double f_h0 = 37 * (1 - 0.01 * 4.0), k90 = 1.30 + 0.015 * 4.0;
  EXPECT_NEAR(Number_After(text, "= 37 (1 - 0,01 d) = 37 (1 - 0,01 ∙ 4.0) = "), f_h0, 0.005);
  EXPECT_NE(text.find("N/mm╬/2╬r (Regel für Furnierschichtholz Kerto, nicht Gl. (8.15), (8.16), (8.32) mit "
                      "╦╬\\k╬r),"),
            std::string::npos)
      << text;
  EXPECT_NEAR(Number_After(text, "k╬\\90╬r = 1,30 + 0,015 d = "), k90, 0.0005);
  EXPECT_EQ(text.find("8.3.1.3, 8.5.1.1"), std::string::npos);
  // The arrangement's spacings: Kerto-S's rule and its minimums.
  const std::string rule =
      "Seitenholz 2: Regel für Furnierschichtholz Kerto-S (Nägel wie DIN EN 1995-1-1, Tab. 8.2 für ╦k ≤ 420 "
      "kg/m╬/3╬r, auch neben Blechen ohne 0,7)";
  EXPECT_NE(text.find(rule), std::string::npos) << text;
  EXPECT_TRUE(lines_with(text, "Seitenholz 2: DIN EN 1995-1-1, Tab. 8.2").empty());
  const std::vector<std::string> rows = Lines(text);
  bool found = false;
  for (size_t i = 0; i + 1 < rows.size(); ++i) {
    if (rows[i].find("Seitenholz 2") == std::string::npos || rows[i].find("vorh.") == std::string::npos) continue;
    const std::vector<double> minimum = Row_Numbers(rows[i + 1], "min.");
    ASSERT_GE(minimum.size(), 2u) << rows[i + 1];
    EXPECT_NEAR(minimum[0], (5 + 5) * 4.0, 0.05);
    EXPECT_NEAR(minimum[1], 5 * 4.0, 0.05);
    found = true;
  }
  EXPECT_TRUE(found) << text;

  // The resistance of one nail in Kerto-S beside C24: no table for both
  // rows in the heading, each row's source under the table.
  members(MAT_KERTO_S, 0, 30, MAT_SOFTWOOD, kC24, 60, 1, 60);
  in().berechnungsmodus = BERECHNUNG_EINZEL_VM;
  in().vm_maske = m;
  const std::string single = Utf8(Printlist_Of_Position());
  EXPECT_NE(single.find("Mindestabstände (für ║ = 0.0° /  0.0°) und Festigkeiten"), std::string::npos) << single;
  EXPECT_EQ(single.find("Mindestabstände (DIN EN 1995:2010, Tab. 8.2"), std::string::npos);
  EXPECT_NE(single.find("Seitenholz 1: Regel für Furnierschichtholz Kerto-S (Nägel"), std::string::npos);
  EXPECT_NE(single.find("Seitenholz 2: DIN EN 1995-1-1, Tab. 8.2"), std::string::npos);
}

// The bearing of the demo's dowels d 12 in the steel middle plate of 10 mm
// (S235, f_u 360 N/mm²): F_b,Rd = F_b,Rk / γM2 with F_b,Rk = k1 αb d f_u t
// (EN 1993-1-8, Table 3.4) and γM2 = 1.25 (Table 2.1): 2.5 · 1.0 · 12 · 360
// · 10 / 1.25 = 86.40 kN for every fastener. The list named it F_v,Rd, the
// timber's symbol. Recomputed per row from its printed αb and k1 (two
// decimals).
TEST_F(ListStatements, TheBearingResistanceIsFbRdOfEN1993) {
  const std::string dos = Printlist_Of_Position();
  const std::string text = Utf8(dos);
  EXPECT_NE(text.find("F╬\\b,Rd╬r = F╬\\b,Rk╬r / └╬\\M2╬r (DIN EN 1993-1-8, Tab. 3.4) mit └╬\\M2╬r = 1.25 (Tab. 2.1)"),
            std::string::npos);
  EXPECT_EQ(text.find("F╬\\v,Rd╬r = F╬\\b,Rk╬r"), std::string::npos);
  const std::vector<Table> tables = Tables_With(dos, "Lage");
  ASSERT_FALSE(tables.empty());
  for (const Table& t : tables) {
    ASSERT_FALSE(t.headings.empty());
    EXPECT_NE(t.headings[0].find("F╬\\b,Rd╬r"), std::string::npos) << t.headings[0];
    EXPECT_EQ(t.headings[0].find("F╬\\v,Rd╬r"), std::string::npos) << t.headings[0];
    ASSERT_EQ(t.rows.size(), 9u);
    for (const std::string& row : t.rows) {
      // Nr, F_toti, place, p1, αb, p2, k1, F_b,Rd, U: αb, k1 and F_b,Rd.
      std::istringstream cells(Without_Escapes(row));
      std::vector<std::string> c;
      for (std::string cell; cells >> cell;) c.push_back(cell);
      ASSERT_EQ(c.size(), 9u) << row;
      const double alpha_b = std::stod(c[c.size() - 5]), k1 = std::stod(c[c.size() - 3]);
      const double F_b_Rd = std::stod(c[c.size() - 2]);
      EXPECT_NEAR(F_b_Rd, k1 * alpha_b * 12 * 360 * 10 / 1.25 / 1000, 0.005) << row;
      EXPECT_NEAR(F_b_Rd, 86.40, 0.005) << row;
    }
  }
}

// What a member's net section takes off for each hole, with its rule:
// - the demo: a dowel d 12 through both C24 side members of 60 × 200 mm,
//   2 · (12 · 60) = 1440 mm², three holes in a section: A_n = 2 · 60 · 200 -
//   3 · 1440 = 19680 mm²; the plate's hole d0 = 12 mm over 10 mm;
// - toothed plates C2 (d_c 50 mm, h_e 5.6 mm) with M10 bolts through a steel
//   side plate of 10 mm into C24 60 × 200 mm, one shear plane: the
//   catalogue's F = d_c h_e = 280 mm² and the bolt hole 10 + 1 = 11 mm
//   through the whole member, 60 mm: 280 + 660 = 940 mm², A_n = 12000 - 940
//   = 11060 mm². The list gave A_n alone, and took the bolt hole over half
//   the thickness only (610 mm², A_n 11390), as if the bolt stopped in the
//   middle of the member.
TEST_F(ListStatements, TheNetSectionStatesWhatEachHoleTakesOff) {
  std::string text = Utf8(Printlist_Of_Position());
  EXPECT_NE(text.find("Abzug je Loch im Nettoquerschnitt: 2 ∙ (12.0 ∙ 60.0) = 1440 mm╬/2╬r (Stabdübel, Loch wie d, "
                      "über die Holzdicke t = 60.0 mm; beide Seitenhölzer)"),
            std::string::npos)
      << text;
  EXPECT_NEAR(Number_After(text, "Seitenhölzer links╬r mit A╬\\n╬r = "), 2 * 60 * 200 - 3 * 1440, 0.5);
  EXPECT_NE(text.find("Abzug je Loch im Nettoquerschnitt: 12.0 ∙ 10.0 = 120 mm╬/2╬r (Loch d╬\\0╬r über die "
                      "Blechdicke)"),
            std::string::npos);

  members(MAT_STEEL_PLATE, kS235, 10, MAT_SOFTWOOD, kC24, 60, 1, 150);
  in().l1_sh = in().l2_sh = in().l1_mh = in().l2_mh = 800;
  VM_DATA_MASKE& m = in().vm_raster;
  m.vm_typ = FT_PLATE_C2;
  m.vm_index = 0;
  m.d = 50;
  m.bolzen_index = 2;  // M10
  m.stahl_guete = 23;
  text = Utf8(Printlist_Of_Position());
  const double F = 50 * 5.6, hole = (10 + 1) * 60.0;
  EXPECT_NE(text.find("Abzug je Loch im Nettoquerschnitt: F + 11.0 ∙ 60.0 = 940 mm╬/2╬r (F = 280.0 mm╬/2╬r = "
                      "d╬\\c╬r h╬\\e╬r = 50.0 ∙ 5.6 mm, Querschnittsverlust des Dübels nach Katalog; Bolzenloch über "
                      "die Holzdicke t = 60.0 mm)"),
            std::string::npos)
      << text;
  EXPECT_NEAR(Number_After(text, "Seitenholz 2 rechts╬r mit A╬\\n╬r = "), 60 * 200 - (F + hole), 0.5);
}

// A nail 4.2 × 110 mm not predrilled in two shear planes, glulam side
// members of 30 mm on a middle member of 60 mm (ρk GL24h 385, GL32h 440
// kg/m³; EN 14080). The nail rule of a pair of one kind takes for member 2
// the lower density of the pair: with GL24h outside, the GL32h middle
// member is designed with 0.082 · 385 · 4.2^-0.3 = 20.53 N/mm² (8.15), β =
// 1; the list printed 23.46 N/mm², its own density's value, on the line
// before the check took 20.53. Now each member has one value in the lines
// of the check, and the rule is named under the member it lowers. With
// GL32h outside each member keeps its own: 23.46 and 20.53, β = 0.875, and
// no rule. Tolerance: the printed decimals.
TEST_F(ListStatements, OneEmbedmentStrengthPerMemberWithTheNailRuleThatGivesIt) {
  members(MAT_GLULAM_EN, kGL24h, 30, MAT_GLULAM_EN, kGL32h, 60, 2, 80);
  fastener(FT_NAIL, 8, 1, 4.2, 110, 6.3, 600);
  const double f_24 = 0.082 * 385 * std::pow(4.2, -0.3), f_32 = 0.082 * 440 * std::pow(4.2, -0.3);
  EXPECT_NEAR(f_24, 20.53, 0.005);
  EXPECT_NEAR(f_32, 23.46, 0.005);
  std::string text = Utf8(Printlist_Of_Position());
  EXPECT_NE(text.find("Mittenholz Brettschichtholz EC, GL32h: f╬\\h,k╬r = 0,082 ╦╬\\k╬r d╬/-0,3╬r = 0,082 ∙ 385 ∙ "
                      "4.2╬/-0,3╬r = 20.53 N/mm╬/2╬r (Gl. (8.15), ohne Winkeleinfluss)"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Nagelregel zweier Bauteile: Mittenholz mit der kleineren Rohdichte des Paars ╦╬\\k╬r = 385 "
                      "kg/m╬/3╬r (Seitenhölzer) statt seiner eigenen 440 kg/m╬/3╬r (DIN EN 1995-1-1, 8.3.1.1); der "
                      "kleinere Wert liegt auf der sicheren Seite"),
            std::string::npos);
  EXPECT_NE(text.find("f╬\\h,1,k╬r = 20.53 N/mm╬/2╬r (Seitenhölzer), f╬\\h,2,k╬r = 20.53 N/mm╬/2╬r (Mittenholz), ╗ = "
                      "f╬\\h,2,k╬r / f╬\\h,1,k╬r = 1.000"),
            std::string::npos);
  EXPECT_EQ(text.find("23.46"), std::string::npos);

  members(MAT_GLULAM_EN, kGL32h, 30, MAT_GLULAM_EN, kGL24h, 60, 2, 80);
  text = Utf8(Printlist_Of_Position());
  EXPECT_NE(text.find("f╬\\h,1,k╬r = 23.46 N/mm╬/2╬r (Seitenhölzer), f╬\\h,2,k╬r = 20.53 N/mm╬/2╬r (Mittenholz), ╗ = "
                      "f╬\\h,2,k╬r / f╬\\h,1,k╬r = 0.875"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("Nagelregel zweier Bauteile"), std::string::npos);
}

// A nail 7.0 × 210 mm not predrilled in C24 side members of 60 mm (ρk 350)
// on a GL24h middle member of 100 mm: EN 1995-1-1 eq. (8.19) asks t ≥
// max(14 · 7; (13 · 7 - 30) · 350 / 200) = 106.75 mm; with the raised edge
// distances of (8.18) max(7 · 7; (13 · 7 - 30) · 350 / 400) = 53.375 mm,
// against which a side member of 50 mm is refused. The resistance mode's
// refusal and the connection's reason name the equation the check took;
// the refusal of (8.19) said "(8.18)" and that of (8.18) "(8.19)".
TEST_F(ListStatements, TheSplittingRefusalNamesTheEquationTheCheckTook) {
  members(MAT_SOFTWOOD, kC24, 60, MAT_GLULAM_EN, kGL24h, 100, 2, 150);
  VM_DATA_MASKE& m = fastener(FT_NAIL, 12, 0, 7.0, 210, 10.5, 600);  // nail 7.0 × 210
  const double t_8_19 = std::max(14 * 7.0, (13 * 7.0 - 30) * 350 / 200);
  const double t_8_18 = std::max(7 * 7.0, (13 * 7.0 - 30) * 350 / 400);
  int exit_code = 0;
  std::string text = Utf8(Printlist_Of_Position(&exit_code));
  EXPECT_EQ(exit_code, 5);
  EXPECT_NEAR(Number_After(text, "Seitenholz zu dünn: t = 60.0 mm < "), t_8_19, 0.05);
  EXPECT_NE(text.find("mm nach Gl. (8.19), Spaltgefahr (nicht vorgebohrt)"), std::string::npos) << text;
  in().berechnungsmodus = BERECHNUNG_EINZEL_VM;
  in().vm_maske = m;
  text = Utf8(Printlist_Of_Position(&exit_code));
  EXPECT_NE(text.find("Seitenholz zu dünn, Spaltgefahr gem. Gl. (8.19)"), std::string::npos) << text;

  // Raised edge distances, (8.18), side members of 50 mm.
  in().berechnungsmodus = BERECHNUNG_ANSCHLUSS;
  in().t_sh = 50;
  m.mindestdicke_t = 1;
  in().vm_maske = m;
  text = Utf8(Printlist_Of_Position(&exit_code));
  EXPECT_NEAR(Number_After(text, "Seitenholz zu dünn: t = 50.0 mm < "), t_8_18, 0.05);
  EXPECT_NE(text.find("mm nach Gl. (8.18), Spaltgefahr (nicht vorgebohrt)"), std::string::npos) << text;
  in().berechnungsmodus = BERECHNUNG_EINZEL_VM;
  text = Utf8(Printlist_Of_Position(&exit_code));
  EXPECT_NE(text.find("Seitenholz zu dünn, Spaltgefahr gem. Gl. (8.18)"), std::string::npos) << text;
}

}  // namespace
}  // namespace printtest
