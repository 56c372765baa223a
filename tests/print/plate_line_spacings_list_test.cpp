// The list of a grid in a steel or aluminium plate, from the file as
// zq-printlist reads it: the spacing chapter states the line spacings p2
// that the bearing takes (EN 1993-1-8, Table 3.3 and Figure 3.1; EN 1999-1-1,
// Table 8.2) and refuses what breaks them at the head of the list with exit
// code 5; what keeps them is designed; a hole that still bears nothing says
// why in the spacing chapter and the bearing chapter, and never stands beside
// "Die Anordnung hält die Mindestabstände aller Bauteile ein". Values by hand
// (d0 = 9.0 mm: dowels 8 in holes d + 1 mm), printed with one decimal.
#include <cmath>

#include "build_paths.h"
#include "codepage.h"
#include "print_fixture.h"

namespace printtest {
namespace {

class PlateLineSpacings : public PrintTest {
 protected:
  // The demo connection (C24 side members, a steel middle plate) with the
  // side members at alfa_sh to the plate (0°) and a grid of rows x columns
  // dowels 8 at a1 = 50, a2 = 36 mm: arrangement 2 the diamond, 0 the
  // rectangular grid along the side members (turned against the plate).
  void grid(int anordnung, double alfa_sh, int rows, int columns, int plate = MAT_STEEL_PLATE) {
    Read(std::string(ZQ_DEMO_DIR) + "/Demo_01.inp");
    data().sni_alle = 0;
    in().holzart_mh = plate;
    in().guete_mh = 0;
    in().t_mh = plate == MAT_ALU_PLATE ? 4 : 10;
    in().alfa_sh = alfa_sh;
    in().alfa_mh = 0.0;
    in().b_sh = in().b_mh = 400.0;
    in().b_sh_min = in().b_mh_min = 0;
    in().l1_sh = in().l2_sh = in().l1_mh = in().l2_mh = 800.0;
    in().buendig_l1_sh = in().buendig_l2_sh = in().buendig_l1_mh = in().buendig_l2_mh = 0;
    in().anordnung = anordnung;
    in().zeilen = rows;
    in().spalten = columns;
    in().dx_min = in().dy_min = 0;
    in().vm_dx = 50.0;
    in().vm_dy = 36.0;
    in().nw_staebe = 1;
    VM_DATA_MASKE& k = in().vm_raster;
    k.vm_typ = FT_DOWEL;
    k.d = 8;
    k.blech_loch = PLATE_HOLE_D_PLUS_1;
    Loads_Onto_Present_Ends();
  }
  std::string list(int expected_exit) {
    int code = -1;
    const std::string text = Utf8(Printlist_Of_Position(&code));
    EXPECT_EQ(code, expected_exit);
    return text;
  }
};

constexpr const char* kKept = "Die Anordnung hält die Mindestabstände aller Bauteile ein";

// The tester's diamond, 4 rows of 10 at 10°: across the columns p2 = 50 sin
// 10° = 8.68 mm < 1.2 d0 = 10.8 mm (staggered, the nearest holes
// sqrt(4.17² + 36²) = 36.2 mm >= 2.4 d0 = 21.6 mm apart); across the rows p2
// = 36.0 mm >= 10.8 mm. Refused at the head of the list, exit 5, for the
// steel plate of 10 mm and the aluminium plate of 4 mm alike.
TEST_F(PlateLineSpacings, TheDiamondIsRefusedWithItsLineSpacingNamed) {
  for (int plate : {MAT_STEEL_PLATE, MAT_ALU_PLATE}) {
    SCOPED_TRACE(plate);
    grid(2, 10.0, 4, 10, plate);
    const std::string text = list(5);
    const std::string table = plate == MAT_ALU_PLATE ? "DIN EN 1999-1-1, Tab. 8.2" : "DIN EN 1993-1-8, Tab. 3.3";
    EXPECT_NE(text.find("Diese Druckliste enthält keinen Nachweis: die Anordnung hält die Mindestabstände nicht ein."),
              std::string::npos)
        << text;
    EXPECT_NE(
        text.find("Mittenblech (" + table +
                  "): Reihenabstand quer zu den Spalten p2 = a1 |sin δ| (δ = 10.0° zwischen Zeilen und Spalten) = "
                  "8.7 mm < 1,2 d0 = 10.8 mm (d0 = 9.0 mm)"),
        std::string::npos)
        << text;
    // The chapter's own lines: both line spacings against their minimums.
    EXPECT_NE(text.find("Mittenblech: Reihenabstand quer zu den Spalten p2 = a1 |sin δ| (δ = 10.0° zwischen Zeilen und "
                        "Spalten) = 8.7 mm < 1,2 d0 = 10.8 mm (d0 = 9.0 mm; versetzte Reihen"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Mittenblech: Reihenabstand quer zu den Zeilen p2 = a2 = 36.0 mm ≥ 1,2 d0 = 10.8 mm (d0 = 9.0 "
                        "mm; versetzte Reihen"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find(kKept), std::string::npos);
    EXPECT_EQ(text.find("nicht nachweisbar"), std::string::npos);
    EXPECT_EQ(text.find("Nachweis erfüllt"), std::string::npos);
  }
}

// 4 x 4 along the side members at 10°, turned against the plate: its lines
// in line, so 2.4 d0 = 21.6 mm across them, which a2 = 36 mm and a1 = 50 mm
// keep as the spacings of its holes (the plate's a1 of the table): the
// chapter states no line spacing of its own, as before; designed, every
// hole bearing (exit 0).
TEST_F(PlateLineSpacings, AGridTurnedAgainstItsPlateIsDesigned) {
  grid(0, 10.0, 4, 4);
  const std::string text = list(0);
  EXPECT_EQ(text.find("Reihenabstand quer zu den"), std::string::npos) << text;
  EXPECT_NE(text.find(std::string(kKept) + "."), std::string::npos);
  EXPECT_EQ(text.find("nicht nachweisbar"), std::string::npos);
  EXPECT_EQ(text.find("keine Lochleibung"), std::string::npos);
}

// A diamond at 12.5°: p2 = 50 sin 12.5° = 10.82 mm >= 1.2 d0 = 10.8 mm keeps
// the table, but k1 = 1.4 · 10.82 / 9 - 1.7 = -0.017 <= 0: designed, and the
// spacing chapter and the bearing chapter say why its holes bear nothing.
TEST_F(PlateLineSpacings, AKeptSpacingWithoutBearingSaysWhy) {
  grid(2, 12.5, 4, 4);
  int code = -1;
  const std::string text = Utf8(Printlist_Of_Position(&code));
  EXPECT_NE(code, 5);
  EXPECT_EQ(text.find(kKept), std::string::npos) << text;
  EXPECT_NE(text.find("Die Anordnung hält die Mindestabstände der Tabellen ein, aber Löcher im Blech tragen keine "
                      "Lochleibung:"),
            std::string::npos)
      << text;
  // Each in two lines, whole (a line of the list holds at most 255
  // characters), in the spacing chapter and in the bearing chapter, naming
  // the combinations whose forces give the holes no bearing: the demo's
  // three load the plate along its columns, every hole in the steel plate.
  const std::string spacing =
      "Mittenblech, Last 1, 2, 3 (Nr. 1-16): Reihenabstand quer zu den Spalten p2 = a1 |sin δ| (δ = 12.5° zwischen "
      "Zeilen und Spalten) = 10.82 mm ≤ 1,7/1,4 d0 = 10.93 mm (d0 = 9.0 mm):\n";
  const std::string why =
      "k1 = 1,4 p2/d0 - 1,7 = -0.017 ≤ 0 (DIN EN 1993-1-8, Tab. 3.4): ein Loch mit einer Nachbarreihe quer zur Kraft "
      "trägt keine Lochleibung\n";
  EXPECT_EQ(Count(text, spacing), 2) << text;
  EXPECT_EQ(Count(text, why), 2) << text;
  // F_b,Rd with the list's own subscript.
  EXPECT_NE(text.find("): F╬\\b,Rd╬r = 0\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("#CE"), std::string::npos) << text;
}

}  // namespace
}  // namespace printtest
