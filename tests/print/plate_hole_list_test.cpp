// The list that zq-printlist writes names the hole of the fasteners in a
// steel plate and the class of the plate with the hole it took, and its
// values are those of that class (EN 1995-1-1, 8.2.3(1): thick only where
// t >= d and the clearance lies below 0.1 d; special nails of load class 3
// on 2 mm and more thick by the German annex).
#include <algorithm>
#include <cmath>

#include "build_paths.h"
#include "print_fixture.h"
#include "vm_factors.h"

namespace printtest {
namespace {

class PlateHoleList : public PrintTest {
 protected:
  // The demo connection turned into one shear plane: a steel plate S235 as
  // the side member on a timber middle member 100 mm thick, two fasteners 60
  // mm apart along the members (600 mm long each way), driven from the
  // plate; the demo's load combinations.
  void SetUp() override {
    PrintTest::SetUp();
    Read(std::string(ZQ_DEMO_DIR) + "/Demo_01.inp");
    data().nw_vm_ausfuhrlich = 1;
    in().schnittig = 1;
    in().holzart_sh = MAT_STEEL_PLATE;
    in().guete_sh = 5;
    in().t_mh = 100;
    in().zeilen = 1;
    in().spalten = 2;
    in().vm_dx = 60.0;
    in().l1_sh = in().l2_sh = in().l1_mh = in().l2_mh = 600.0;
  }
};

// By hand (EN 1995-1-1, eq. (8.9) b = 1.15 sqrt(2 M_y f_h d), eq. (8.10) d =
// 2.3 sqrt(M_y f_h d); no rope effect; the nails' embedment takes no angle):
// - nail 4.2 x 100 (f_u 600) through 5 mm into GL24h: f_h = 20.526, M_y =
//   7511.40; in the default hole of 5.2 mm (1 mm >= 0.42): thin, 1.309 kN;
//   drilled to d (4.2 mm): thick, 1.851 kN;
// - wood screw 8 x 80 threaded over its length (f_u 400) through 10 mm into
//   C24, penetration 70 mm: f_h = 26.404 (8.32, along the grain), M_y =
//   13371.66 (the annex's thread); in the default hole of 9 mm (1 mm >= 0.8):
//   thin, 2.733 kN;
// - special nail 3B 4.0 x 60 (f_u 600) through 2 mm into C24, penetration 58
//   mm: f_h = 18.935, M_y = 6616.50; thick by the annex whatever its hole,
//   1.628 kN.
// Tolerance: the printed three decimals of kN.
TEST_F(PlateHoleList, TheListNamesTheHoleAndTheClassItGives) {
  struct Case {
    const char* name;
    int type;
    double d, l, l_ef, f_u, t_plate;
    int grade_mh, hole;
    const char* material_line;
    const char* hole_line;
    const char* class_line;
    const char* label;  // the failure mode's column; empty where the table has none (screws, special nails)
    double F;
  } cases[] = {
      {"nail, default hole", FT_NAIL, 4.2, 100, 0, 600, 5, -1, PLATE_HOLE_D_PLUS_1,
       "t = 5.0 mm, b = 200 mm, dünnes Blech (Loch d╬\\0╬r = 5.2 mm, Lochspiel 1.0 mm ≥ 0,1 d)",
       "Loch d╬\\0╬r = 5.2 mm für d = 4.2 mm (d + 1 mm, Vorgabe nach DIN EN 1995-1-1/NA, 8.6 (NA.7))",
       "dünnes Blech, da das Lochspiel von 1.0 mm nicht unter 0,1 d = 0.42 mm liegt", "Gl.(b)", 1.309},
      {"nail, drilled to d", FT_NAIL, 4.2, 100, 0, 600, 5, -1, PLATE_HOLE_TIGHT,
       "t = 5.0 mm, b = 200 mm, dickes Blech (Loch d╬\\0╬r = 4.2 mm, Lochspiel 0.0 mm < 0,1 d)",
       "Loch d╬\\0╬r = 4.2 mm für d = 4.2 mm (Blech passgenau gebohrt, Loch wie d)",
       "t = 5.0 mm ≥ d = 4.20 mm, Lochspiel 0.0 mm < 0,1 d = 0.42 mm: dickes Blech", "Gl.(d)", 1.851},
      {"wood screw, default hole", 5, 8, 80, 80, 400, 10, 5, PLATE_HOLE_D_PLUS_1,
       "t = 10.0 mm, b = 200 mm, dünnes Blech (Loch d╬\\0╬r = 9.0 mm, Lochspiel 1.0 mm ≥ 0,1 d)",
       "Loch d╬\\0╬r = 9.0 mm für d = 8.0 mm (d + 1 mm, Vorgabe nach DIN EN 1995-1-1/NA, 8.6 (NA.7))",
       "dünnes Blech, da das Lochspiel von 1.0 mm nicht unter 0,1 d = 0.80 mm liegt", "", 2.733},
      {"special nail 3B, default hole", 23, 4.0, 60, 40, 600, 2, 5, PLATE_HOLE_D_PLUS_1,
       "t = 2.0 mm, b = 200 mm, dickes Blech (Sondernagel der Tragfähigkeitsklasse 3, DIN EN 1995-1-1/NA)",
       "Loch d╬\\0╬r = 5.0 mm für d = 4.0 mm (d + 1 mm, Vorgabe nach DIN EN 1995-1-1/NA, 8.6 (NA.7))",
       "t = 2.0 mm ≥ 2 mm: dickes Blech (Sondernagel der Tragfähigkeitsklasse 3, DIN EN 1995-1-1/NA, "
       "unabhängig vom Lochspiel)",
       "", 1.628},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    in().t_sh = k.t_plate;
    in().holzart_mh = k.grade_mh < 0 ? MAT_GLULAM_EN : MAT_SOFTWOOD;
    in().guete_mh = k.grade_mh < 0 ? 2 : k.grade_mh;  // GL24h or C24
    VM_DATA_MASKE& m = in().vm_raster;
    m.vm_typ = k.type;
    m.d = k.d;
    m.l = k.l;
    m.lef = k.l_ef;
    m.dk = 2.0 * k.d;
    m.f_uk = k.f_u;
    m.stahl_guete = -1;
    m.vorgebohrt = 0;
    m.rax_erhoehung = 0;
    m.schnittig = 1;
    m.vm_seitig = 2;  // from the side member
    m.blech_loch = k.hole;
    const std::string dos = Printlist_Of_Position();
    const std::string text = Utf8(dos);
    EXPECT_NE(text.find(k.material_line), std::string::npos) << k.material_line;
    EXPECT_NE(text.find(k.hole_line), std::string::npos) << k.hole_line;
    EXPECT_NE(text.find(k.class_line), std::string::npos) << k.class_line;
    const Table t = Fastener_Table(dos);
    ASSERT_FALSE(t.rows.empty());
    for (const std::string& row : t.rows) {
      EXPECT_NE(row.find(k.label), std::string::npos) << row;
      const std::vector<double> numbers = Row_Numbers(row, k.label);
      // F_v,Rk is the first number after the mode, or one of the row's.
      const bool found =
          *k.label ? !numbers.empty() && std::fabs(numbers[0] - k.F) < 0.0015
                   : std::any_of(numbers.begin(), numbers.end(), [&](double v) { return std::fabs(v - k.F) < 0.0015; });
      EXPECT_TRUE(found) << row;
    }
  }
}

// The default hole cites the German annex only where the active annex
// raises holes in steel parts by 1 mm; without that switch it is the
// program's default.
TEST_F(PlateHoleList, TheDefaultHoleCitesTheAnnexOnlyWhereItsSwitchIsOn) {
  in().t_sh = 5;
  in().holzart_mh = MAT_GLULAM_EN;
  in().guete_mh = 2;
  VM_DATA_MASKE& m = in().vm_raster;
  m.vm_typ = FT_NAIL;
  m.d = 4.2;
  m.l = 100;
  m.dk = 8.4;
  m.f_uk = 600;
  m.stahl_guete = -1;
  m.schnittig = 1;
  m.vm_seitig = 2;
  m.blech_loch = PLATE_HOLE_D_PLUS_1;
  // The position names its annex: the German one raises the holes, the EC
  // standard values do not.
  for (const char* annex : {"Deutschland", "EC-Standardparameter"}) {
    const std::string text = Utf8(Printlist_Naming_Annex(annex));
    const bool german = std::string(annex) == "Deutschland";
    EXPECT_EQ(text.find("(d + 1 mm, Vorgabe nach DIN EN 1995-1-1/NA, 8.6 (NA.7))") != std::string::npos, german)
        << annex;
    EXPECT_EQ(text.find("(d + 1 mm, Vorgabe des Programms)") != std::string::npos, !german) << annex;
  }
}

// A toothed plate C2 with a steel plate as member 2 in one shear plane: the
// plate is the side plate of that joint, the connector's bolt stands in its
// hole as beside a side plate, and the list states that hole, the class it
// gives and the values the design takes in every mode. C2 d_c 62 (h_e 7.5),
// bolt M16 FK 4.6 (f_u 400) drilled to d (d0 = 16 mm), S235 t = 10 mm, C24 80
// mm (rho_k 350), force along the grain. By hand: f_h of the timber hole d +
// 1 = 0.082 (1 - 0.01 · 17) 350 = 23.821 (8.32), M_y = 0.3 · 400 · 16^2.6 =
// 162141.1 (8.30); t = 10 between 0.5 d and d, clearance 0 < 0.1 d: x = 2 ·
// 10/16 - 1 = 0.25 (8.2.3(1)); thin (8.9) a = 0.4 f_h t d = 12196.35 (b =
// 1.15 sqrt(2 M_y f_h d) = 12784.96), thick (8.10) c = f_h t d (sqrt(2 + 4
// M_y/(f_h d t²)) - 1) = 15406.60 (e 30490.88, d 18080.67): F_v,Rk = 0.75 ·
// 12196.35 + 0.25 · 15406.60 = 12998.9 N; the connector 18 d_c^1.5 =
// 8787.4 N (8.72, k1 = k2 = k3 = 1), 21.786 kN in all. The plate's spacings
// 2.4 d0 = 38.4 mm, 1.2 d0 = 19.2 mm (EN 1993-1-8, Table 3.3); its bearing
// (Table 3.4) at e1 = e2 = 100 mm: alpha_b = min(400/360, 1, 100/48) = 1, k1
// = min(2.8 · 100/16 - 1.7, 2.5) = 2.5, F_b,Rk = 2.5 · 16 · 360 · 10 =
// 144.00 kN. Tolerance: the printed decimals.
TEST_F(PlateHoleList, APlateAsMember2InOneShearPlaneHoldsTheBoltOfAToothedPlate) {
  in().holzart_sh = MAT_SOFTWOOD;
  in().guete_sh = 5;
  in().t_sh = 80;
  in().holzart_mh = MAT_STEEL_PLATE;
  in().guete_mh = 5;
  in().t_mh = 10;
  in().vm_dx = 200;
  VM_DATA_MASKE& m = in().vm_raster;
  m.vm_typ = FT_PLATE_C2;
  m.vm_index = 1;
  m.d = 62;
  m.bolzen_index = 4;  // M16
  m.stahl_guete = 23;  // FK 4.6
  m.schnittig = 1;
  m.blech_loch = PLATE_HOLE_TIGHT;
  const std::string material =
      "Stahlblech S235 (St37), t = 10.0 mm, Blech gemäß NA 8.2.5(NA.1), interpoliert mit x = 0.250 (Loch d╬\\0╬r = "
      "16.0 mm, Lochspiel 0.0 mm < 0,1 d)";
  const std::string dos = Printlist_Of_Position();
  const std::string text = Utf8(dos);
  for (const char* line : {
           "Seitenblech 2: DIN EN 1993-1-8, Tab. 3.3 (2,4 d0, 1,2 d0; d0 = 16 mm)",
           "Blech: Loch d╬\\0╬r = 16.0 mm für d = 16.0 mm (Blech passgenau gebohrt, Loch wie d), Lochspiel d╬\\0╬r - "
           "d = 0.0 mm",
           "Blech t = 10.0 mm zwischen 0,5 d und d, Lochspiel 0.0 mm < 0,1 d = 1.60 mm",
           "mit x = 2 t / d - 1 = 0.250 (DIN EN 1995-1-1, 8.2.3(1)); dünn nach Gl. (8.9), dick nach Gl. (8.10)",
           "F╬\\c,Rk╬r = 18 k╬\\1╬r k╬\\2╬r k╬\\3╬r d╬\\c╬r╬/1,5╬r = 8787.4 N je Scherfläche (Gl. (8.72)); dazu der "
           "Bolzen (8.5): F╬\\v,Rk╬r = 12998.9 N je Scherfläche",
           "Lochdurchmesser im Blech d╬\\0╬r = 16.0 mm",
           "e╬\\1╬r = 100 mm, e╬\\2╬r = 100 mm, p╬\\2╬r = -, ║╬\\b╬r = 1.00, k╬\\1╬r = 2.50 => F╬\\b,Rk,Rand╬r = "
           "144.00 kN",
       })
    EXPECT_NE(text.find(line), std::string::npos) << line;
  EXPECT_NE(text.find(material), std::string::npos) << text;
  const Table t = Fastener_Table(dos);
  ASSERT_EQ(t.rows.size(), 2u);
  for (const std::string& row : t.rows) {
    const std::vector<double> after = Row_Numbers(row, "Gl.(a/c)");
    ASSERT_FALSE(after.empty()) << row;
    EXPECT_NEAR(after[0], 21.786, 0.0015) << row;
  }

  // The resistance of one fastener: the plate's class line as a side
  // plate's, and the bolt's value.
  in().berechnungsmodus = BERECHNUNG_EINZEL_VM;
  in().vm_maske = m;
  // The bolt's washer, as the window designs every connector's: of the
  // washer table's size for M16, automatic.
  in().vm_maske.unterleg_calc = in().vm_maske.du_auto_calc = 1;
  in().vm_maske.du = Washer_Outer_Diameter(16.0, 0);
  const std::string single = Utf8(Printlist_Of_Position());
  EXPECT_NE(single.find(material), std::string::npos) << single;
  EXPECT_NE(single.find("Gl. (8.9 a) und Gl. (8.10 c), interpoliert mit x = 0.250"), std::string::npos) << single;
  EXPECT_NE(single.find("F╬\\v,Rk╬r╬b = 12998.9 N"), std::string::npos) << single;

  // The capacity table over the angle and the side member's thickness: the
  // plate's class with its hole, without width and factor.
  in().berechnungsmodus = BERECHNUNG_TABELLE;
  in().tabz_art = 3;
  in().tabs_art = 1;
  const std::string table = Utf8(Printlist_Of_Position());
  EXPECT_NE(table.find("Stahlblech S235 (St37), t = 10.0 mm, Blech gemäß NA 8.2.5(NA.1) (Loch d╬\\0╬r = 16.0 mm, "
                       "Lochspiel 0.0 mm < 0,1 d)"),
            std::string::npos)
      << table;
}

// A middle plate between two shear planes states its hole as a side plate
// does: the demo connection (two C24 side members of 60 mm on a slotted-in
// S235 plate of 10 mm, a grid of dowels or bolts M12) in each hole the group
// may state. The plate takes eq. (8.11), which knows no class ("jede
// Blechdicke"); its hole is the one of its spacings, net section and
// bearing: d0 = 12 drilled to d, 13 by default and in the normal hole of EN
// 1090-2 (M12: + 1 mm), 12.35 with 0.35 mm given, 12 for a fitted bolt.
class MiddlePlateHole : public PrintTest {};

TEST_F(MiddlePlateHole, TheMiddlePlateStatesItsHoleAsASidePlateDoes) {
  struct Case {
    int type, fitted, hole;
    double clearance;
    const char* line;
  } const cases[] = {
      {FT_DOWEL, 0, PLATE_HOLE_TIGHT, 0,
       "Mittenblech: Loch d╬\\0╬r = 12.0 mm für d = 12.0 mm (Blech passgenau gebohrt, Loch wie d), Lochspiel "
       "d╬\\0╬r - d = 0.0 mm (dasselbe Loch wie Lochleibung, Nettoquerschnitt und Mindestabstände)"},
      {FT_DOWEL, 0, PLATE_HOLE_D_PLUS_1, 0,
       "Mittenblech: Loch d╬\\0╬r = 13.0 mm für d = 12.0 mm (d + 1 mm, Vorgabe nach DIN EN 1995-1-1/NA, 8.6 "
       "(NA.7)), Lochspiel d╬\\0╬r - d = 1.0 mm (dasselbe Loch"},
      {FT_BOLT, 0, PLATE_HOLE_NORMAL, 0,
       "Mittenblech: Loch d╬\\0╬r = 13.0 mm für d = 12.0 mm (normales Lochspiel nach DIN EN 1090-2, Tab. 11), "
       "Lochspiel d╬\\0╬r - d = 1.0 mm (dasselbe Loch"},
      {FT_BOLT, 0, PLATE_HOLE_GIVEN, 0.35,
       "Mittenblech: Loch d╬\\0╬r = 12.35 mm für d = 12.0 mm (Lochspiel nach Eingabe), Lochspiel d╬\\0╬r - d = "
       "0.35 mm (dasselbe Loch"},
      {FT_BOLT, 1, PLATE_HOLE_D_PLUS_1, 0,
       "Mittenblech: Loch d╬\\0╬r = 12.0 mm für d = 12.0 mm (Passbolzen, Loch wie d), Lochspiel d╬\\0╬r - d = "
       "0.0 mm (dasselbe Loch"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Read(std::string(ZQ_DEMO_DIR) + "/Demo_01.inp");
    data().nw_vm_ausfuhrlich = 1;
    VM_DATA_MASKE& m = in().vm_raster;
    m.vm_typ = c.type;
    m.stahl_guete = c.type == FT_BOLT ? 23 : m.stahl_guete;  // a bolt 4.6
    m.passbolzen = c.fitted;
    m.blech_loch = c.hole;
    m.blech_lochspiel = c.clearance;
    const std::string text = Utf8(Printlist_Of_Position());
    EXPECT_EQ(Count(text, c.line), 1) << text;
    EXPECT_EQ(Count(text, "Mittenblech t = 10.0 mm: jede Blechdicke, Gl. (8.11) (DIN EN 1995-1-1, 8.2.3)"), 1);
  }
}

// A staple of d = 1.53 mm has a tenth of d of three decimals, 0.153 mm: the
// list states it so, and d and the hole with the decimals they have, beside
// the clearance as typed and the class its limit gives (EN 1995-1-1,
// 8.2.3(1): thick only below 0.1 d; t = 2 mm >= d). It read "Lochspiel 0.15
// mm < 0,1 d = 0.15 mm: dickes Blech", "für d = 1.5 mm" and, in a hole of
// 0.2 mm, "Loch d0 = 1.7 mm".
TEST_F(PlateHoleList, AStaplesTenthOfDIsStatedWithItsThreeDecimals) {
  in().t_sh = 2;
  in().holzart_mh = MAT_SOFTWOOD;
  in().guete_mh = 5;  // C24
  VM_DATA_MASKE& m = in().vm_raster;
  m.vm_typ = FT_STAPLE;
  m.vm_index = 0;
  m.l_index = 3;
  m.d = 1.53;
  m.l = 50;
  m.lef = 25;
  m.dk = 9.18;
  m.f_uk = 800;
  m.stahl_guete = -1;
  m.schnittig = 1;
  m.vm_seitig = 2;  // from the side member
  m.blech_loch = PLATE_HOLE_GIVEN;
  const struct {
    double clearance;
    const char* hole;
    const char* class_line;
  } cases[] = {
      {0.15, "Loch d╬\\0╬r = 1.68 mm für d = 1.53 mm (Lochspiel nach Eingabe)",
       "Blech t = 2.0 mm ≥ d = 1.53 mm, Lochspiel 0.15 mm < 0,1 d = 0.153 mm: dickes Blech"},
      {0.153, "Loch d╬\\0╬r = 1.683 mm für d = 1.53 mm (Lochspiel nach Eingabe)",
       "Blech t = 2.0 mm: dünnes Blech, da das Lochspiel von 0.153 mm nicht unter 0,1 d = 0.153 mm liegt"},
      {0.2, "Loch d╬\\0╬r = 1.73 mm für d = 1.53 mm (Lochspiel nach Eingabe)",
       "Blech t = 2.0 mm: dünnes Blech, da das Lochspiel von 0.2 mm nicht unter 0,1 d = 0.153 mm liegt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clearance);
    m.blech_lochspiel = c.clearance;
    const std::string text = Utf8(Printlist_Of_Position());
    EXPECT_NE(text.find(c.hole), std::string::npos) << c.hole;
    EXPECT_NE(text.find(c.class_line), std::string::npos) << c.class_line;
  }
}

}  // namespace
}  // namespace printtest
