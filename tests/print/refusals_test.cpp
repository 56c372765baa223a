// Cases the fastener rules cannot design, through the list zq-printlist
// writes: the refusal's message stands in the list in place of the result,
// standard error names it, and the exit code is 5 (never 0, which a script
// may take for a signed design). The demo positions: Demo_02 a dowel of
// 12 mm between C24 members (mode 0), Demo_03 its capacity table (mode 1),
// Demo_01 a grid of dowels through a steel middle plate (mode 2).
#include "build_paths.h"
#include "codepage.h"
#include "print_fixture.h"
#include "print_list.h"
#include "shown_fastener.h"

namespace printtest {
namespace {

class Refusals : public PrintTest {};

// Mode 0: each refusal as the design library words it, the member's material
// and service class named where it has no k_mod (EN 1995-1-1, Table 3.1).
TEST_F(Refusals, TheResistanceOfOneFastenerIsRefusedWithItsMessageAndExitFive) {
  struct Case {
    const char* name;
    void (*set)(BRAMID_2_INPUT&);
    const char* message;
  } cases[] = {
      {"Osb_01",
       [](BRAMID_2_INPUT& in) {
         in.holzart_sh = MAT_OSB;
         in.guete_sh = 0;  // OSB/2: service class 1 only
         in.t_sh = 22.0;
         in.nkl_sh = 2;
       },
       "Kein kmod für OSB 2 in Nutzungsklasse 2 nach DIN EN 1995-1-1, Tab. 3.1: keine Bemessung möglich"},
      {"Lvl_01",
       [](BRAMID_2_INPUT& in) {
         in.holzart_mh = MAT_STEICO_LVL;
         in.guete_mh = 0;
         in.nkl_sh = in.nkl_mh = 3;
       },
       "Kein kmod für Steico LVL R in Nutzungsklasse 3 nach DIN EN 1995-1-1, Tab. 3.1: keine Bemessung möglich"},
      {"Fibre_01",
       [](BRAMID_2_INPUT& in) {
         in.holzart_sh = MAT_FIBREBOARD;
         in.guete_sh = 0;
         in.t_sh = 8.0;
       },
       "Keine Lochleibungsfestigkeit nach DIN EN 1995-1-1 für Stabdübel, Bolzen und Schrauben d > 6 mm in Faser- "
       "oder Gipskartonplatten"},
      {"Screw_01",
       [](BRAMID_2_INPUT& in) {
         in.holzart_sh = MAT_FIBREBOARD;
         in.guete_sh = 0;
         in.t_sh = 8.0;
         VM_DATA_MASKE& m = in.vm_maske;
         m.vm_typ = 2;  // wood screw, DIN 571
         m.vm_index = 3;
         m.d = 8.0;
         m.d1 = 5.6;
         m.dk = 13.0;
         m.l = 60.0;
         m.lef = 36.0;
         m.f_uk = 400.0;
       },
       "Keine Lochleibungsfestigkeit nach DIN EN 1995-1-1 für Stabdübel, Bolzen und Schrauben d > 6 mm in Faser- "
       "oder Gipskartonplatten"},
      {"Shear_01",
       [](BRAMID_2_INPUT& in) {
         in.holzart_sh = MAT_STEEL_PLATE;
         in.guete_sh = 0;
         in.t_sh = 10.0;
         in.vm_maske.vm_typ = FT_PLATE_B1;  // its shipped catalogue is empty
         in.vm_maske.vm_index = 0;
         in.vm_maske.d = 65.0;
       },
       "Kein Katalogeintrag für diesen Dübel besonderer Bauart: ohne Abmessungen keine Bemessung möglich"},
      {"Toothed_01",
       [](BRAMID_2_INPUT& in) {
         in.holzart_sh = MAT_STEEL_PLATE;
         in.guete_sh = 0;
         in.t_sh = 8.0;
         in.vm_maske.vm_typ = FT_PLATE_C1;  // double-sided: for two timber members
         in.vm_maske.vm_index = 1;
         in.vm_maske.d = 62.0;
       },
       // The fastener and the reason named, as the fastener tree's tooltip
       // says it (before: the one text of all four connectors).
       "Scheibendübel C1 verbindet nur Holz mit Holz (DIN EN 1995-1-1, 8.10): keine Bemessung möglich, da das "
       "Seitenholz ein Stahl- oder Aluminiumblech ist."},
  };
  for (const Case& c : cases) {
    Read(std::string(ZQ_DEMO_DIR) + "/Demo_02.inp");
    c.set(in());
    std::string list, said;
    EXPECT_EQ(Printlist_Named(c.name, &list, &said), 5) << c.name << ": " << said;
    EXPECT_NE(list.find(c.message), std::string::npos) << c.name;
    EXPECT_EQ(list.find("Mindestabstände"), std::string::npos) << c.name;  // no result in its place
    EXPECT_NE(said.find(std::string("nicht bemessen: ") + c.message), std::string::npos) << c.name << ": " << said;
  }
  // The member lines give the material without k_mod no value (the one
  // stored with the position is not its own).
  Read(std::string(ZQ_DEMO_DIR) + "/Demo_02.inp");
  cases[0].set(in());
  std::string list, said;
  Printlist_Named("Osb_02", &list, &said);
  EXPECT_NE(list.find("NKL 2, OSB 2, ╦╬\\k╬r = 550 kg/m╬/3╬r, t/b = 22.0/100.0 mm, k╬\\mod╬r: kein Wert in dieser "
                      "Nutzungsklasse bei dieser Lasteinwirkungsdauer (DIN EN 1995-1-1, Tab. 3.1)"),
            std::string::npos);
  // The position as it is: designed, exit 0.
  Read(std::string(ZQ_DEMO_DIR) + "/Demo_02.inp");
  EXPECT_EQ(Printlist_Named("Dowel_01", &list, &said), 0) << said;
}

// Mode 1: the cells of the table are refused, the refusal stands below it.
TEST_F(Refusals, ACapacityTableWithoutKmodSaysWhyItsCellsAreEmpty) {
  Read(std::string(ZQ_DEMO_DIR) + "/Demo_03.inp");
  in().holzart_mh = MAT_BAUBUCHE_PANEL;
  in().guete_mh = 0;
  in().nkl_sh = in().nkl_mh = 3;
  std::string list, said;
  EXPECT_EQ(Printlist_Named("Table_01", &list, &said), 5) << said;
  const std::string message =
      "Kein kmod für Baubuche S 40 mm in Nutzungsklasse 3 nach DIN EN 1995-1-1, Tab. 3.1: keine Bemessung möglich";
  const std::size_t note = list.find("Negative Ergebniswerte bedeuten einen Fehler bei der Berechnung");
  ASSERT_NE(note, std::string::npos);
  EXPECT_NE(list.find(message, note), std::string::npos);
  EXPECT_NE(said.find(message), std::string::npos) << said;
}

// Mode 2: a member without k_mod in its service class refuses the whole
// check; the list names the member, its material and the class, and checks
// nothing.
TEST_F(Refusals, AConnectionWithAMemberWithoutKmodIsNotChecked) {
  Read(std::string(ZQ_DEMO_DIR) + "/Demo_01.inp");
  in().holzart_sh = MAT_OSB;
  in().guete_sh = 1;  // OSB/3: service classes 1 and 2
  in().t_sh = 25.0;
  in().nkl_sh = 3;
  std::string list, said;
  EXPECT_EQ(Printlist_Named("Osb_02", &list, &said), 5) << said;
  const std::string message =
      "Seitenholz: OSB 3 hat in Nutzungsklasse 3 keinen Modifikationsbeiwert kmod (DIN EN "
      "1995-1-1, Tab. 3.1); die Verbindung kann nicht bemessen werden.";
  EXPECT_NE(list.find(message), std::string::npos);
  EXPECT_EQ(list.find("Maximale Ausnutzung"), std::string::npos);
  EXPECT_NE(said.find(message), std::string::npos) << said;
  // The head of the list says why it holds no check, and names no rule of
  // the arrangement.
  const std::string top =
      "Diese Druckliste enthält keinen Nachweis: ein Werkstoff hat in seiner Nutzungsklasse nicht für jede "
      "Lastkombination einen Modifikationsbeiwert kmod.";
  EXPECT_NE(list.find(top), std::string::npos);
  EXPECT_EQ(list.find("die Anordnung hält die Mindestabstände nicht ein"), std::string::npos);
  // The window's check says the same and computes nothing.
  EXPECT_EQ(data().material_refusal().toStdString(), "Fehler! Kein kmod für den Werkstoff:\n" + message);
  EXPECT_EQ(data().check_nachweise(0), 1);
  // In service class 2 the connection is checked.
  in().nkl_sh = 2;
  EXPECT_TRUE(data().material_refusal().isEmpty());
  EXPECT_EQ(Printlist_Named("Osb_03", &list, &said), 0) << said;
  EXPECT_NE(list.find("Maximale Ausnutzung"), std::string::npos);
}

// Medium fibreboard (MBH.HLS) in service class 2 has a k_mod for short and
// instantaneous actions only (EN 1995-1-1, Table 3.1: 0.45, 0.80): in every
// mode a load-duration class without one is refused with the material, the
// service class and the class named, exit 5; a short one is designed with
// 0.45.
TEST_F(Refusals, ALoadDurationClassWithoutKmodIsRefusedInEveryMode) {
  const auto medium_board = [](BRAMID_2_INPUT& in) {
    in.holzart_sh = MAT_FIBREBOARD;
    in.guete_sh = 1;  // medium
    in.t_sh = 15.0;
    in.nkl_sh = in.nkl_mh = 2;
    VM_DATA_MASKE& m = in.vm_maske;
    m.vm_typ = 2;  // wood screw, DIN 571, of the nail rules (d <= 6 mm)
    m.vm_index = 2;
    m.d = 6.0;
    m.d1 = 4.2;
    m.dk = 10.0;
    m.l = 60.0;
    m.lef = 40.0;
    m.f_uk = 400.0;
    m.stahl_guete = kFreeTensileStrength;  // f_u,k as typed ("fuk frei")
    // l_ef 40 typed (the row's is 0.6 l = 36), as the window stores it.
    m.frei = m.frei_schraube = 1;
  };
  const std::string message =
      "Kein kmod für Faserplatte Mittelhart in Nutzungsklasse 2 bei der Lasteinwirkungsdauer ständig nach DIN EN "
      "1995-1-1, Tab. 3.1: keine Bemessung möglich";
  std::string list, said;
  // Mode 0.
  Read(std::string(ZQ_DEMO_DIR) + "/Demo_02.inp");
  medium_board(in());
  in().kled = LDC_PERMANENT;
  EXPECT_EQ(Printlist_Named("Medium_01", &list, &said), 5) << said;
  EXPECT_NE(list.find(message), std::string::npos);
  EXPECT_NE(said.find("nicht bemessen: " + message), std::string::npos) << said;
  EXPECT_NE(list.find("k╬\\mod╬r: kein Wert in dieser Nutzungsklasse bei dieser Lasteinwirkungsdauer"),
            std::string::npos);
  in().kled = LDC_SHORT;
  EXPECT_EQ(Printlist_Named("Medium_02", &list, &said), 0) << said;
  EXPECT_NE(list.find("Faserplatte Mittelhart, ╦╬\\k╬r = 600 kg/m╬/3╬r, t/b = 15.0/"), std::string::npos);
  EXPECT_NE(list.find("k╬\\mod╬r = 0.45"), std::string::npos);
  // Mode 1: the refusal below the table of the side member's thickness
  // (columns) and angle (rows).
  Read(std::string(ZQ_DEMO_DIR) + "/Demo_03.inp");
  medium_board(in());
  in().kled = LDC_LONG;
  in().tabs_art = 1;
  in().tabz_art = 3;
  in().tabs_verteilung = in().tabz_verteilung = 1;
  in().tabs_anzahl = in().tabz_anzahl = 2;
  in().tabs_werte_1[0] = 15.0;
  in().tabs_werte_1[1] = 18.0;
  in().tabz_werte_1[0] = 0.0;
  in().tabz_werte_1[1] = 90.0;
  EXPECT_EQ(Printlist_Named("Medium_03", &list, &said), 5) << said;
  const std::size_t note = list.find("Negative Ergebniswerte bedeuten einen Fehler bei der Berechnung");
  ASSERT_NE(note, std::string::npos);
  EXPECT_NE(list.find("bei der Lasteinwirkungsdauer lang nach DIN EN 1995-1-1", note), std::string::npos);
  // Mode 2: a combination of a class without k_mod refuses the connection,
  // naming it; nothing is checked.
  Read(std::string(ZQ_DEMO_DIR) + "/Demo_01.inp");
  in().holzart_sh = MAT_FIBREBOARD;
  in().guete_sh = 1;
  in().t_sh = 15.0;
  in().nkl_sh = 2;
  ASSERT_FALSE(data().lasten.isEmpty());
  for (KNOTEN_SCHNITTGROESSEN& last : data().lasten) last.kled = LDC_SHORT;
  EXPECT_TRUE(data().material_refusal().isEmpty());
  data().lasten[0].kled = LDC_PERMANENT;
  const std::string refusal =
      "Seitenholz: Faserplatte Mittelhart hat in Nutzungsklasse 2 bei der "
      "Lasteinwirkungsdauer ständig keinen Modifikationsbeiwert kmod (DIN EN 1995-1-1, "
      "Tab. 3.1): Lastkombination \"" +
      data().lasten[0].name.toStdString() + "\"; die Verbindung kann nicht bemessen werden.";
  EXPECT_EQ(data().material_refusal().toStdString(), "Fehler! Kein kmod für den Werkstoff:\n" + refusal);
  EXPECT_EQ(Printlist_Named("Medium_04", &list, &said), 5) << said;
  EXPECT_NE(list.find(refusal), std::string::npos);
  EXPECT_NE(list.find("Diese Druckliste enthält keinen Nachweis: ein Werkstoff hat in seiner Nutzungsklasse nicht "
                      "für jede Lastkombination einen Modifikationsbeiwert kmod."),
            std::string::npos);
  EXPECT_EQ(list.find("Maximale Ausnutzung"), std::string::npos);
  EXPECT_NE(said.find(refusal), std::string::npos) << said;
  EXPECT_EQ(data().check_nachweise(0), 1);
}

// Connectors at their least timber thicknesses, EN 1995-1-1, 8.9(2): an
// outer member at least 2.25 h_e (code 25), the inner one 3.75 h_e (26),
// decided on the thicknesses as the file states them (25.65 mm is 2.25 ·
// 11.4, not below the binary product 25.650000000000002). Mode 0, C24 (k3 =
// 1), the force along the grain (k_alpha = 1), eq. (8.61) and (8.72):
// - ring A1 d_c 65, h_e 15: 35 d_c^1.5 = 18341.64 N below 31.5 d_c h_e =
//   30712.5 N; side member 33.75 mm (2.25 h_e) in one shear plane: k1 =
//   33.75 / (3 h_e) = 0.75, F_c,Rk = 13756.2 N; middle member 56.25 mm (3.75
//   h_e) of two: k1 = 56.25 / (5 h_e) = 0.75, the same; 0.01 mm below each
//   refused. Before, a ring of 30 mm was designed;
// - toothed plate C2 d_c 95, h_e 11.4 behind a steel side plate of 8 mm,
//   timber 25.65 mm: k1 = 25.65 / max(5 h_e, 24) = 0.45, F_c,Rk = 0.45 · 18
//   · 95^1.5 = 7500.2 N; refused with 25 before, as at 25.64 mm now.
// Tolerance: the printed decimal (0.05 N).
TEST_F(Refusals, ConnectorsBelowTheirLeastThicknessAreRefusedAndAtItDesigned) {
  const auto ring = [](BRAMID_2_INPUT& in) {
    VM_DATA_MASKE& m = in.vm_maske;
    m.vm_typ = FT_RING_A1;
    m.vm_index = 0;
    m.d = 65.0;
    m.bolzen_index = 3;  // M12
    m.stahl_guete = 23;  // FK 4.6, of the connector bolts' list
  };
  const std::string outer = "Mindestholzdicke (2.25*he) des Seitenholz unterschritten, gem. 8.9 (2)";
  const std::string inner = "Mindestholzdicke (3.75*he) des Mittenholz unterschritten, gem. 8.9 (2)";
  struct Case {
    const char* name;
    int shear_planes;
    double t_sh, t_mh;
    const char* expected;  // the refusal, or the connector part as printed
  } cases[] = {
      {"Ring_01", 1, 30.0, 60.0, outer.c_str()},
      {"Ring_02", 1, 33.74, 60.0, outer.c_str()},
      {"Ring_03", 1, 33.75, 60.0, "= 13756.2 N je Scherfläche"},
      {"Ring_04", 2, 40.0, 56.24, inner.c_str()},
      {"Ring_05", 2, 40.0, 56.25, "= 13756.2 N je Scherfläche"},
  };
  std::string list, said;
  for (const Case& c : cases) {
    Read(std::string(ZQ_DEMO_DIR) + "/Demo_02.inp");
    ring(in());
    in().schnittig = in().vm_maske.schnittig = c.shear_planes;
    in().t_sh = c.t_sh;
    in().t_mh = c.t_mh;
    const bool refused = std::string(c.expected).find("Mindestholzdicke") == 0;
    EXPECT_EQ(Printlist_Named(c.name, &list, &said), refused ? 5 : 0) << c.name << ": " << said;
    EXPECT_NE(list.find(c.expected), std::string::npos) << c.name;
    if (refused) {
      EXPECT_NE(said.find(std::string("nicht bemessen: ") + c.expected), std::string::npos) << said;
    }
  }
  for (const double t : {25.64, 25.65}) {
    Read(std::string(ZQ_DEMO_DIR) + "/Demo_02.inp");
    in().holzart_sh = MAT_STEEL_PLATE;
    in().guete_sh = 0;
    in().t_sh = 8.0;
    in().t_mh = t;
    VM_DATA_MASKE& m = in().vm_maske;
    m.vm_typ = FT_PLATE_C2;
    m.vm_index = 3;
    m.d = 95.0;
    m.bolzen_index = 4;  // M16
    m.stahl_guete = 23;  // FK 4.6, of the connector bolts' list
    const bool refused = t < 25.645;
    EXPECT_EQ(Printlist_Named("Toothed_02", &list, &said), refused ? 5 : 0) << t << ": " << said;
    EXPECT_NE(
        list.find(refused ? outer
                          : std::string("k╬\\1╬r = 0.45, k╬\\2╬r = 1.00, k╬\\3╬r = 1.00 ê ╬bF╬\\v,Rk╬r╬b = 7500.2 N")),
        std::string::npos)
        << t;
  }
}

// The capacity table of the rings A1 over their catalogue rows (d_c 65, 80,
// 95, 126 with h_e 15; 128, 160, 190 with h_e 22.5) and the side member's
// thickness, one shear plane, the middle member 120 mm: a cell is refused
// below 2.25 h_e (33.75 and 50.625 mm), designed at it. F_Rk = F_c,Rk (no
// bolt part), eq. (8.61) with k1 = min(1, t / (3 h_e)), C24:
// - 33.75 mm, d_c 65: 0.75 · 35 · 65^1.5 = 13756.2 N; d_c 126: 0.75 · 35 ·
//   126^1.5 = 37126.6 N (below 31.5 d_c h_e = 59535 N);
// - 50.63 mm, d_c 65: k1 = 1, 18341.64 N; d_c 190: k1 = 50.63 / 67.5 =
//   0.750074, 35 · 190^1.5 = 91663.92 N below 31.5 · 190 · 22.5 =
//   134662.5 N: 68754.73 N.
// Tolerance: the printed two decimals, 0.006 N.
TEST_F(Refusals, TheRingsCapacityTableRefusesTheCellsBelowTheirLeastThickness) {
  Read(std::string(ZQ_DEMO_DIR) + "/Demo_03.inp");
  in().t_mh = 120.0;
  VM_DATA_MASKE& m = in().vm_maske;
  m.vm_typ = FT_RING_A1;
  m.vm_index = 0;
  m.d = 65.0;
  m.bolzen_index = 3;
  in().tabs_art = 1;  // columns: the side member's thickness
  in().tabz_art = 0;  // rows: the catalogue's rings
  in().tabs_verteilung = in().tabz_verteilung = 1;
  const double t[] = {33.74, 33.75, 50.62, 50.63};
  const double d_c[] = {65, 80, 95, 126, 128, 160, 190};
  in().tabs_anzahl = 4;
  in().tabz_anzahl = 7;
  for (int i = 0; i < 4; ++i) in().tabs_werte_1[i] = t[i];
  for (int i = 0; i < 7; ++i) {
    in().tabz_werte_1[i] = d_c[i];
    in().tabz_werte_2[i] = i < 5 ? 12.0 : 16.0;
  }
  std::string list, said;
  EXPECT_EQ(Printlist_Named("Rings_01", &list, &said), 5) << said;
  const std::size_t note = list.find("Negative Ergebniswerte bedeuten einen Fehler bei der Berechnung");
  ASSERT_NE(note, std::string::npos);
  EXPECT_NE(list.find("Mindestholzdicke (2.25*he) des Seitenholz unterschritten, gem. 8.9 (2)", note),
            std::string::npos);
  // The cells by hand (above and the rows between): -1 where refused.
  const double by_hand[7][4] = {{-1, 13756.23, 18341.64, 18341.64},
                                {-1, 18782.97, 25043.96, 25043.96},
                                {-1, 24306.07, 32408.09, 32408.09},
                                {-1, 37126.60, 49502.13, 49502.13},
                                {-1, -1, -1, 38017.82},
                                {-1, -1, -1, 53131.51},
                                {-1, -1, -1, 68754.73}};
  const std::vector<Table> tables = Tables_With(list, "33.75");
  ASSERT_EQ(tables.size(), 1u);
  ASSERT_EQ(tables[0].rows.size(), 7u);
  for (int r = 0; r < 7; ++r) {
    const std::vector<double> cells = Row_Numbers(tables[0].rows[r]);
    ASSERT_EQ(cells.size(), 5u) << tables[0].rows[r];
    EXPECT_DOUBLE_EQ(cells[0], d_c[r]);
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(cells[1 + c], by_hand[r][c], 0.006) << d_c[r] << " " << t[c];
  }
}

}  // namespace
}  // namespace printtest
