// What the list of a connection states around its figures, from the file as
// zq-printlist reads it: the sums of the load table with the member that
// takes the resultant, where the members' shear force comes from, the
// spacings of circles in the bearing check and the factor of two circles.
// Expected values by hand as each test says.
#include <cmath>

#include "build_paths.h"
#include "print_fixture.h"

namespace printtest {
namespace {

class Statements : public PrintTest {
 protected:
  // The demo connection as read, to be changed before it is written.
  void SetUp() override {
    PrintTest::SetUp();
    Read(std::string(ZQ_DEMO_DIR) + "/Demo_01.inp");
  }
  // One circle of six dowels (the grid's) on r = 60.
  void one_circle() {
    in().anordnung = 3;
    in().r1 = 60.0;
    in().n_r1 = 6;
    in().r1_alfa = 0.0;
    in().vm_kreis1 = in().vm_raster;
  }
};

// "LK 3 Wind": the side members (bar 0, at the angle δ between the members)
// pull with N = 55 kN and carry M = 2 kNm, V = 10 kN; the middle plate (bar
// 3, at 180°) holds 55 kN. With δ = 0: ΣH = 55 cos 0 - 10 sin 0 + 55 cos
// 180° = 0, ΣM = 2, ΣV = 55 sin 0 + 10 cos 0 = 10. With the middle member at
// 60° (δ = 60°) "LK 2 Schnee" (45 kN) gives ΣH = 45 cos 60° - 45 = -22.5,
// ΣV = 45 sin 60° = 38.971 (three decimals as printed). Balanced
// combinations print no line under their table; the others name where the
// resultant goes and that the node is not in equilibrium.
TEST_F(Statements, TheLoadTableAddsUpAndNamesWhereTheResultantGoes) {
  data().lasten[2].staebe[0].M = 2.0;
  data().lasten[2].staebe[0].V = 10.0;
  std::string dos = Printlist_Of_Position();
  std::vector<Table> tables = Tables_With(dos, "k╬\\mod");
  ASSERT_EQ(tables.size(), 3u);
  EXPECT_EQ(Row_Numbers(tables[0].rows.back(), "▓V"), std::vector<double>({0.0, 0.0, 0.0}));
  EXPECT_EQ(Row_Numbers(tables[2].rows.back(), "▓V"), std::vector<double>({0.0, 2.0, 10.0}));
  const std::string text = Utf8(dos);
  EXPECT_EQ(Count(text, "▓H, ▓M, ▓V nicht 0: resultierende Kraft oder Auflager ansetzen an: Seitenhölzer"), 1);
  EXPECT_EQ(Count(text,
                  "Knoten nicht im Gleichgewicht (ΣH = 0.000 kN, ΣV = 10.000 kN, ΣM = 2.000 kNm): Verbindung "
                  "bemessen für die Schnittgrößen beider Stabgruppen, maßgebend "),
            2);  // under the table and beside the fasteners' forces

  in().alfa_mh = 60.0;
  data().sum_last = 1;
  dos = Printlist_Of_Position();
  tables = Tables_With(dos, "k╬\\mod");
  ASSERT_EQ(tables.size(), 3u);
  EXPECT_EQ(Row_Numbers(tables[1].rows.back(), "▓V"), std::vector<double>({-22.5, 0.0, 38.971}));
  EXPECT_EQ(Count(Utf8(dos), "ansetzen an: Mittenholz"), 3);
}

// The shear force of the member checks in "LK 3 Wind" with M = 2 kNm and
// V_d,Stab = 10 kN at the side members' bar (from the left; V at +90° to its
// direction into the node, M counter-clockwise: the load table's M_d turns
// clockwise, M_d = -2) and V_d,Stab = 0 at the plate's (from the right): the
// largest over the sections through the group of V_d,Stab minus what the
// fasteners between the bar's end and the section take from the member
// across its axis (each Q/n and M·Δx/Σr², Δx its place from the centroid):
// - grid 3 × 3 at 84 / 48 mm, Σr² = 6·84² + 6·48² = 56160 mm²: the section
//   between the first two columns, 2Q/3 + 3·M·84/Σr² = 6.667 + 8.974 =
//   15.641 kN (the side members: 10 - (-5.641)), the same section from the
//   plate's end 0 - (6.667 + 8.974) = -15.641 kN;
// - one circle of six on r = 60 from 0°, Σr² = 21600 mm²: the section
//   through the centre, Q/2 + M·(60 + 30 + 30)/Σr² = 5 + 11.111 = 16.111 kN;
// - two circles, 8 on r = 100 and 4 on r = 40 (members 300 mm wide), Σr² =
//   86400 mm²: the section between Δx = -40 and 0, Q - 4Q/12 + M·(100 +
//   2·70.711 + 40)/Σr² = 6.667 + 6.514 = 13.181 kN.
// Printed with three decimals: the hand values to 0.0005 kN.
//
// M_d of the governing net section (the statics of the member from its
// bar's end, the bar's forces at the centroid): the side members' first line
// of holes from their end, at e = 84, 60 and 100 mm before the centroid,
// carries M_d,Stab + V_d,Stab·(-e) = -2 - 10·0.084 = -2.840, -2.600 and
// -3.000 kNm (M and V·e in the same sense) with the full N_d = 55 kN. The
// plate (its bar N_d = 55 kN, no V or M) takes, at this node that is not in
// equilibrium, the side members' fastener forces (Q/n across, M·Δ/Σr² from
// the moment): in the grid its last line (x = -84 from its end) carries the
// moment of the six fasteners before it about the section, Σ (Δx·F_y -
// Δy·F_x): the column at Δx = 168: 3 · 168 · (1.111 + 84·35.613) kN·mm plus
// the couple of its axial forces 2 · 48 · 48 · 35.613 N, the column at Δx =
// 84: 3 · 84 · 1.111 kN·mm and the same couple: 2067.7 + 164.1 + 280.0 +
// 164.1 = 2675.9 kNmm, M_d = -2.676 kNm, with N_d = 55 - 6 · 55/9 = 18.333
// kN: 18333/1640 + 2.676e6/61094 = 54.98 N/mm² above the first line's 33.54
// and the middle line's 41.97. On the circle the last place (x = -60 from
// the plate's end) carries 2.600 kNm (the five places before it: 866.7 +
// 1126.3 + 173.7 + 693.0 - 259.6 kNmm) with N_d = 55/6 = 9.167 kN, 43.88
// N/mm² against 43.61 at the line before it.
TEST_F(Statements, TheMembersShearForceIsReproducible) {
  data().lasten[2].staebe[0].M = -2.0;
  data().lasten[2].staebe[0].V = 10.0;
  const double kNo = std::nan("");
  struct Case {
    int anordnung;
    double side, plate;
    const char* line;
    double side_M, plate_M;
  } cases[] = {
      {0, 15.641, -15.641,
       "Last 3: Schnitt zwischen x = 84.0 und 0.0 mm (x ab Schwerpunkt der Gruppe zum Stabende), 3 "
       "Verbindungsmittel: V╬\\d╬r = 10.000 - (-5.641) = 15.641 kN",
       -2.840, -2.676},
      {3, 16.111, -16.111, "3 Verbindungsmittel: V╬\\d╬r = 10.000 - (-6.111) = 16.111 kN", -2.600, -2.600},
      {4, 13.181, -13.181, "4 Verbindungsmittel: V╬\\d╬r = 10.000 - (-3.181) = 13.181 kN", -3.000, kNo},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.anordnung);
    if (c.anordnung == 3) one_circle();
    if (c.anordnung == 4) {
      in().anordnung = 4;
      in().b_sh = in().b_mh = 300.0;
      in().r1 = 100.0;
      in().n_r1 = 8;
      in().r2 = 40.0;
      in().n_r2 = 4;
      in().r2_alfa = 0.0;
      in().vm_kreis2 = in().vm_kreis1;
    }
    const std::string dos = Printlist_Of_Position();
    // The side members' table (N_d, M_d in columns 6 and 7, V_d in 11) and
    // the middle plate's (N_d, M_d in 5 and 6, V_d in 8), counted from 1.
    const std::vector<Table> side = Tables_With(dos, "f╬\\m,d"), plate = Tables_With(dos, "f╬\\y,d");
    ASSERT_EQ(side.size(), 1u);
    ASSERT_EQ(plate.size(), 1u);
    const std::vector<double> s = Row_Numbers(side[0].rows[0]), p = Row_Numbers(plate[0].rows[0]);
    ASSERT_GE(s.size(), 11u);
    ASSERT_GE(p.size(), 8u);
    EXPECT_NEAR(s[6], c.side_M, 0.0005);
    EXPECT_NEAR(s[10], c.side, 0.0005);
    if (!std::isnan(c.plate_M)) {
      EXPECT_NEAR(p[5], c.plate_M, 0.0005);
    }
    EXPECT_NEAR(p[7], c.plate, 0.0005);
    const std::string text = Utf8(dos);
    EXPECT_EQ(Count(text, "V╬\\d╬r = V╬\\d,Stab╬r - ▓F╬\\q╬r im maßgebenden Schnitt"), 2);
    EXPECT_EQ(Count(text, c.line), 1) << text;
  }
}

// The plate's normal stress at the edge where N and M add (EN 1993-1-1,
// 6.2.1(7)): the demo's plate 10 × 200 mm with three dowel holes of d0 = 12 mm
// in a section (y = -48, 0, 48): A_n = 10·(200 - 3·12) = 1640 mm², I_n =
// 10·200³/12 - 120·(2·48² + 3·12²/12) = 6666666.67 - 557280 = 6109386.67 mm⁴,
// W_n = 2·I_n/200 = 61093.87 mm³; in "LK 3 Wind" N_d = -30 kN, M_d = 2 kNm on
// the plate's bar, the side members' bar balancing the node: the plate's
// first line of holes from its end (x = 84 mm) carries M_d,Stab + V_d,Stab·e
// = 2 kNm (no V_d) and the whole N_d, σ_y,d = -(30000/1640 + 2e6/61093.87) =
// -(18.293 + 32.737) = -51.03 N/mm² (the edge that adds them; the other one
// carries 14.44); the lines beyond it carry less of both. U = 51.03/235 =
// 0.22 (S235, γM0 = 1.0). The plate is in compression in LK 3 (printed) and
// in LK 1 (not printed, only the governing combination is): the list says
// once that its buckling is not checked, naming both; the demo's plates in
// tension do not.
TEST_F(Statements, ThePlatesGoverningEdgeAndItsCompression) {
  EXPECT_EQ(Count(Utf8(Printlist_Of_Position()), "Knicken"), 0);
  data().lasten[2].staebe[3].N = -30.0;
  data().lasten[2].staebe[3].M = 2.0;
  data().lasten[2].set_equilibrium(0);
  data().lasten[0].staebe[3].N = -1.0;
  const std::string dos = Printlist_Of_Position();
  const std::vector<Table> plate = Tables_With(dos, "f╬\\y,d");
  ASSERT_EQ(plate.size(), 1u);
  ASSERT_EQ(plate[0].rows.size(), 1u);
  const std::vector<double> p = Row_Numbers(plate[0].rows[0]);
  ASSERT_GE(p.size(), 13u);
  EXPECT_EQ(p[0], 3.0);              // LK 3
  EXPECT_NEAR(p[6], -51.03, 0.005);  // σ_y,d
  EXPECT_NEAR(p[11], 0.22, 0.005);   // U_σ,y
  // The fracture of the net section: 51.03 / (0.9 · 360 / 1.25) = 0.197.
  EXPECT_NEAR(p[12], 0.20, 0.005);  // U_σ,u
  const std::string text = Utf8(dos);
  EXPECT_EQ(Count(text, "╠╬\\y,d╬r = |N╬\\d╬r| / A╬\\n╬r + |M╬\\d╬r| / W╬\\n╬r am Rand"), 1);
  EXPECT_EQ(Count(text,
                  "N╬\\d╬r < 0 in Last 1, 3: das Blech ist gedrückt, sein Knicken ist nicht nachgewiesen; "
                  "U╬\\╠,u╬r auch unter Druck (auf der sicheren Seite)"),
            1);
}

// Six dowels on r = 60 beside the grid fields 84 / 48 mm: the bearing check
// prints the circle's p1 = 2·60·sin 30° = 60 mm and p2 = 60 cos 30° = 51.96 mm
// (51.9615 to two decimals), not the grid's.
TEST_F(Statements, TheBearingOfACircleStatesItsOwnSpacings) {
  one_circle();
  const std::string text = Utf8(Printlist_Of_Position());
  EXPECT_NE(text.find("p╬\\1╬r = 60 mm, e╬\\1╬r"), std::string::npos);
  EXPECT_NE(text.find("p╬\\2╬r = 51.96 mm"), std::string::npos);
  EXPECT_NE(text.find("p╬\\2╬r = 52 mm"), std::string::npos);
  EXPECT_EQ(text.find("p╬\\1╬r = 84 mm"), std::string::npos);
  EXPECT_NE(text.find("Abstand benachbarter Verbindungsmittel auf dem Kreis"), std::string::npos);
}

// Two circles take 0.85 of each fastener's capacity: the list says so once,
// and a fastener's F_v,Rd under the same force direction (the demo's pure
// tension) is 0.85 of its value on one circle (to the four printed
// decimals, 0.00005 kN each).
TEST_F(Statements, TwoCirclesStateTheirFactor) {
  // F_v,Rd of the first fastener: the third number from the end of its row
  // (U_n,ef and U_F,v follow).
  auto capacity = [](const std::string& dos) {
    const std::vector<Table> t = Tables_With(dos, "U╬\\n,ef");
    if (t.empty() || t[0].rows.empty()) return -1.0;
    const std::string& row = t[0].rows[0];
    const size_t fall = row.find("Gl.(");  // the failure-mode label before it
    const std::vector<double> v = Row_Numbers(fall == std::string::npos ? row : row.substr(row.find(')', fall) + 1));
    return v.size() >= 3 ? v[v.size() - 3] : -1.0;
  };
  one_circle();
  const std::string one = Printlist_Of_Position();
  EXPECT_EQ(Utf8(one).find("Faktor 0,85"), std::string::npos);
  // Circle 2 outside circle 1, 130 - 60 = 70 mm apart (at least the
  // dowels' a1 = 60), one place at 180° left of the node.
  in().anordnung = 4;
  in().r2 = 130.0;
  in().n_r2 = 1;
  in().r2_alfa = 180.0;
  in().vm_kreis2 = in().vm_kreis1;
  const std::string two = Printlist_Of_Position();
  EXPECT_EQ(Count(Utf8(two),
                  "Zwei Verbindungsmittelkreise: F╬\\v,Rk╬r und F╬\\v,Rd╬r jedes Verbindungsmittels sind "
                  "mit dem Faktor 0,85 abgemindert"),
            1);
  const double R1 = capacity(one), R2 = capacity(two);
  ASSERT_GT(R1, 0.0);
  // Both printed in kN with three decimals: each within 0.0005.
  EXPECT_NEAR(R2, 0.85 * R1, 0.001);
}

}  // namespace
}  // namespace printtest
