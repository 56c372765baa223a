// The input data chapter (members, plates, fasteners, angles) and the table
// of the load combinations at the node.
#include "nad_record.h"
#include "print_fixture.h"
#include "print_list.h"
#include "vm_factors.h"

namespace printtest {
namespace {

using InputData = PrintTest;
using Loads = PrintTest;

std::string general_data() {
  return Utf8(Capture([](FILE* f) { Print_General_Data(&bramid_2_data, f); }));
}

// A steel side plate with a nail of d = 4 mm drilled to the nail (the plate
// classes of the German annex, NA.8.2.5): t ≤ d/2 thin, t ≥ d thick, between
// the two the rule NA.1; for aluminium d' = 1.4422 d. In the default hole of
// d + 1 = 5 mm (1 mm ≥ 0.1 d) every plate is thin (EN 1995-1-1 8.2.3(1)).
// Each line names the hole it took.
TEST_F(InputData, PlateClassesByThickness) {
  in().berechnungsmodus = BERECHNUNG_EINZEL_VM;
  in().holzart_sh = 12;
  in().vm_maske.vm_typ = 0;
  in().vm_maske.d = 4.0;
  struct Case {
    int kind, hole;
    double t;
    const char* expected;
  };
  const Case cases[] = {
      {12, PLATE_HOLE_TIGHT, 2.0,
       "t = 2.0 mm, b = 36 mm, dünnes Blech (Loch d╬\\0╬r = 4.0 mm, Lochspiel 0.0 mm < 0,1 d)"},
      {12, PLATE_HOLE_TIGHT, 3.0, "t = 3.0 mm, Blech gemäß NA 8.2.5(NA.1)"},
      {12, PLATE_HOLE_TIGHT, 4.0,
       "t = 4.0 mm, b = 36 mm, dickes Blech (Loch d╬\\0╬r = 4.0 mm, Lochspiel 0.0 mm < 0,1 d)"},
      // As typed: 5.77 ≥ 1.4422·4 = 5.769 thick, 5.76 just below it between
      // (both read "t = 5.8 mm" before, beside two classes).
      {16, PLATE_HOLE_TIGHT, 5.77, "t = 5.77 mm, b = 36 mm, dickes Blech"},
      {16, PLATE_HOLE_TIGHT, 5.76, "t = 5.76 mm, Blech gemäß NA 8.2.5(NA.1)"},
      {12, PLATE_HOLE_D_PLUS_1, 4.0,
       "t = 4.0 mm, b = 36 mm, dünnes Blech (Loch d╬\\0╬r = 5.0 mm, Lochspiel 1.0 mm ≥ 0,1 d)"},
      {12, PLATE_HOLE_D_PLUS_1, 3.0,
       "t = 3.0 mm, b = 36 mm, dünnes Blech (Loch d╬\\0╬r = 5.0 mm, Lochspiel 1.0 mm ≥ 0,1 d)"},
      {16, PLATE_HOLE_D_PLUS_1, 5.77, "t = 5.77 mm, b = 36 mm, dünnes Blech"},
  };
  for (const Case& c : cases) {
    in().holzart_sh = c.kind;
    in().vm_maske.blech_loch = c.hole;
    in().t_sh = c.t;
    const std::string text = general_data();
    EXPECT_NE(text.find(c.expected), std::string::npos) << c.kind << " " << c.t;
    EXPECT_NE(text.find(c.kind == 12 ? "Stahlblech" : "Aluminiumblech"), std::string::npos);
  }
}

// Switches 1 and 2 with the members at 0° and 30°: the members meet from
// opposite sides, 180° - 30° = 150°.
TEST_F(InputData, CrossingAngleOfMembersFromOppositeSides) {
  in().berechnungsmodus = BERECHNUNG_ANSCHLUSS;
  in().seitig_sh = 1;
  in().seitig_mh = 2;
  in().alfa_sh = 0.0;
  in().alfa_mh = 30.0;
  EXPECT_NE(general_data().find("Kreuzungswinkel ╜ = 150.0 °"), std::string::npos);
  in().seitig_mh = 0;
  EXPECT_NE(general_data().find("Kreuzungswinkel ╜ = 30.0 °"), std::string::npos);
}

// Timber side members and a steel middle plate in double shear (mode 2):
// density and t/b but no k_mod, then the middle plate's line; the k_mod
// fields hold the printed values afterwards, the plate carrying the timber's.
TEST_F(InputData, TimberSideMembersWithMiddlePlate) {
  in().berechnungsmodus = BERECHNUNG_ANSCHLUSS;
  in().schnittig = 2;
  in().holzart_mh = 12;
  in().t_mh = 8.0;
  in().kled = 3;  // kurz: k_mod of C24 in service class 1 is 0.9
  in().k_mod_sh = in().k_mod_mh = 0.0;
  const std::string text = general_data();
  EXPECT_NE(text.find("Seitenhölzer"), std::string::npos);
  EXPECT_NE(text.find("╦╬\\k╬r = 350 kg/m╬/3╬r, t/b = 30.0/36.0 mm"), std::string::npos);
  EXPECT_EQ(text.find("k╬\\mod"), std::string::npos);
  EXPECT_NE(text.find("Mittenblech"), std::string::npos);
  EXPECT_NE(text.find("t = 8.0 mm, Blech gemäß NA 8.2.5"), std::string::npos);
  EXPECT_DOUBLE_EQ(in().k_mod_sh, 0.9);
  EXPECT_DOUBLE_EQ(in().k_mod_mh, 0.9);
}

// In mode 0 a panel middle member has no force-to-grain line, a panel side
// member has.
TEST_F(InputData, ForceToGrainLineOfPanels) {
  in().berechnungsmodus = BERECHNUNG_EINZEL_VM;
  in().vm_maske.vm_typ = 0;
  in().holzart_mh = 4;  // plywood
  EXPECT_EQ(Count(general_data(), "Kraft-Faserwinkel"), 1);
  in().holzart_mh = 0;
  in().holzart_sh = 4;
  EXPECT_EQ(Count(general_data(), "Kraft-Faserwinkel"), 2);
}

// "50%%%%" of the wood-screw line prints one percent sign, as the capacity
// table's line does.
TEST_F(InputData, WoodScrewLinePrintsOnePercentSign) {
  in().berechnungsmodus = BERECHNUNG_EINZEL_VM;
  in().vm_maske.vm_typ = 5;
  in().vm_maske.d = 6.0;
  const std::string text = general_data();
  EXPECT_NE(text.find("im Gewindeteil auf 50% abgem."), std::string::npos);
  EXPECT_EQ(text.find("50%%"), std::string::npos);
}

// A position of format version 16 and older: the DIN 1052:2008 texts.
TEST_F(InputData, OlderStandardTexts) {
  in().berechnungsmodus = BERECHNUNG_EINZEL_VM;
  in().norm_ec5 = 0;
  in().verfahren = 1;
  in().vm_maske.vm_typ = 29;
  in().vm_maske.rax_erhoehung = 1;
  const std::string text = general_data();
  EXPECT_NE(text.find("genauer Nachweis nach DIN 1052:2008, Anhang G.2"), std::string::npos);
  EXPECT_NE(text.find("R╬\\k╬r wird gemäß DIN 1052, 12.5.3 (9) erhöht"), std::string::npos);
}

// Medium fibreboard in service class 2 has a k_mod for short and
// instantaneous actions only (EN 1995-1-1, Table 3.1): in a permanent
// combination its row shows none, not the value stored with the combination
// (the connection check refuses it); in a short one its factor, 0.45.
TEST_F(Loads, AMemberWithoutKmodForTheClassShowsNone) {
  in().schnittig = 2;
  in().seitig_sh = 1;
  in().seitig_mh = 2;
  in().holzart_sh = MAT_FIBREBOARD;
  in().guete_sh = 1;  // medium
  in().nkl_sh = in().nkl_mh = 2;
  KNOTEN_SCHNITTGROESSEN last;
  last.name = QStringLiteral("LK 1");
  last.kled = LDC_PERMANENT;
  last.staebe[0].vorhanden = last.staebe[3].vorhanden = 1;
  last.staebe[0].winkel = 180.0;
  last.staebe[0].N = last.staebe[3].N = 12.4;
  last.staebe[0].k_mod = last.staebe[3].k_mod = 0.6;
  data().lasten.append(last);
  last.name = QStringLiteral("LK 2");
  last.kled = LDC_SHORT;
  last.staebe[0].k_mod = 0.45;
  last.staebe[3].k_mod = 0.9;
  data().lasten.append(last);
  const std::vector<Table> tables = Tables(Capture([](FILE* f) { Print_Eingabedaten_Lasten(&bramid_2_data, f); }));
  ASSERT_EQ(tables.size(), 2u);
  ASSERT_EQ(tables[0].rows.size(), 3u);
  EXPECT_NE(tables[0].rows[0].find("---"), std::string::npos);
  EXPECT_EQ(tables[0].rows[0].find("0.600"), std::string::npos);
  EXPECT_NE(tables[0].rows[1].find("0.600"), std::string::npos);
  EXPECT_NE(tables[1].rows[0].find("0.450"), std::string::npos);
  EXPECT_EQ(tables[1].rows[0].find("---"), std::string::npos);
}

// The table prints the k_mod the checks take, not the one stored with the
// combination: C24 side members in service class 1 and a C24 middle member
// in service class 3 (EN 1995-1-1, Table 3.1): permanent 0.60 and 0.50,
// short-term 0.90 and 0.70, whatever the bars hold (1.10, 0.30); under
// "frei" the values stored (0.75, 0.65); a steel plate's row none.
TEST_F(Loads, TheKmodOfARowIsTheOneTheChecksTake) {
  in().schnittig = 2;
  in().seitig_sh = 1;
  in().seitig_mh = 2;
  in().holzart_sh = in().holzart_mh = MAT_SOFTWOOD;
  in().guete_sh = in().guete_mh = 5;  // C24
  in().nkl_sh = 1;
  in().nkl_mh = 3;
  KNOTEN_SCHNITTGROESSEN last;
  last.staebe[0].vorhanden = last.staebe[3].vorhanden = 1;
  last.staebe[0].winkel = 180.0;
  const struct {
    int kled;
    double stored_sh, stored_mh;
    const char *sh, *mh;
  } cases[] = {{LDC_PERMANENT, 1.10, 1.10, "0.600", "0.500"},
               {LDC_SHORT, 0.30, 1.10, "0.900", "0.700"},
               {LDC_FREE, 0.75, 0.65, "0.750", "0.650"}};
  for (const auto& c : cases) {
    last.kled = c.kled;
    last.staebe[0].k_mod = c.stored_sh;
    last.staebe[3].k_mod = c.stored_mh;
    data().lasten.append(last);
  }
  std::vector<Table> tables = Tables(Capture([](FILE* f) { Print_Eingabedaten_Lasten(&bramid_2_data, f); }));
  ASSERT_EQ(tables.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(tables[i].rows.size(), 3u);
    EXPECT_NE(tables[i].rows[0].find(cases[i].sh), std::string::npos) << tables[i].rows[0];
    EXPECT_NE(tables[i].rows[1].find(cases[i].mh), std::string::npos) << tables[i].rows[1];
  }
  in().holzart_mh = MAT_STEEL_PLATE;
  tables = Tables(Capture([](FILE* f) { Print_Eingabedaten_Lasten(&bramid_2_data, f); }));
  ASSERT_EQ(tables.size(), 3u);
  EXPECT_NE(tables[0].rows[0].find("0.600"), std::string::npos);
  EXPECT_EQ(tables[0].rows[1].find("1.100"), std::string::npos);
  EXPECT_NE(tables[0].rows[1].find("---"), std::string::npos);
}

// Two connection rows of one load combination in double shear (switches 1
// and 2): side members left, middle member right, the sums; the separator
// line under the last member row only.
TEST_F(Loads, RowsWidthsAndFactors) {
  in().schnittig = 2;
  in().seitig_sh = 1;
  in().seitig_mh = 2;
  KNOTEN_SCHNITTGROESSEN last;
  last.name = QStringLiteral("LK 1");
  last.kled = 2;
  last.staebe[0].vorhanden = last.staebe[3].vorhanden = 1;
  last.staebe[0].winkel = 180.0;
  last.staebe[0].N = last.staebe[3].N = 12.4;
  data().lasten.append(last);
  last.name = QStringLiteral("LK 2 außergewöhnlich");
  last.kled = 6;
  data().lasten.append(last);
  data().nk_sni = 2;

  const std::string dos = Capture([](FILE* f) { Print_Eingabedaten_Lasten(&bramid_2_data, f); });
  const std::vector<Table> tables = Tables(dos);
  ASSERT_EQ(tables.size(), 2u);
  const Table& t = tables[0];
  ASSERT_EQ(t.rows.size(), 3u);
  EXPECT_EQ(t.columns, 7);
  EXPECT_NE(t.rows[0].find("Seitenhölzer links"), std::string::npos);
  EXPECT_NE(t.rows[0].find("12.40"), std::string::npos);  // two decimals
  EXPECT_NE(t.rows[1].find("Mittenholz rechts"), std::string::npos);
  EXPECT_NE(t.rows[2].find("▓H, ▓M, ▓V"), std::string::npos);
  EXPECT_NE(t.rows[2].find("---"), std::string::npos);
  // the separator: an inline line on the last member row only
  EXPECT_EQ(t.rows[0].find("╬{╬L"), std::string::npos);
  EXPECT_NE(t.rows[1].find("╬{╬L"), std::string::npos);
  // γ_M of C24: 1.30, in the accidental combination (class 6) the annex's
  // accidental factor (1.00 in the German annex).
  EXPECT_NE(t.rows[0].find("1.30"), std::string::npos);
  char accidental[16];
  std::snprintf(accidental, sizeof accidental, "%.2f", Gamma_M(0, 5, 1));
  EXPECT_NE(tables[1].rows[0].find(accidental), std::string::npos);
  EXPECT_EQ(tables[1].rows[0].find("1.30"), std::string::npos);

  data().nk_sni = 0;
  const std::vector<Table> plain = Tables(Capture([](FILE* f) { Print_Eingabedaten_Lasten(&bramid_2_data, f); }));
  EXPECT_EQ(plain[0].rows[0].find("12.4"), std::string::npos);  // no decimals
  EXPECT_EQ(Numbers(plain[0].rows[0].substr(plain[0].rows[0].find("links") + 5))[0], 12.0);
}

TEST_F(Loads, SingleShearRowsAndTheClassFiveName) {
  in().schnittig = 1;
  KNOTEN_SCHNITTGROESSEN last;
  last.kled = 5;
  data().lasten.append(last);
  Activ_NAD_EC5 = Get_NAD_EC5();
  const int national = Activ_NAD_EC5->national_mode;
  Activ_NAD_EC5->national_mode = 1;
  std::string dos = Capture([](FILE* f) { Print_Eingabedaten_Lasten(&bramid_2_data, f); });
  const std::vector<Table> t = Tables(dos);
  ASSERT_EQ(t.size(), 1u);
  ASSERT_EQ(t[0].rows.size(), 5u);
  EXPECT_NE(t[0].rows[0].find("Seitenholz 1 links"), std::string::npos);
  EXPECT_NE(t[0].rows[3].find("Seitenholz 2 rechts"), std::string::npos);
  EXPECT_NE(Utf8(dos).find("Last, KLED: kurz/sehr kurz"), std::string::npos);
  Activ_NAD_EC5->national_mode = 0;
  dos = Capture([](FILE* f) { Print_Eingabedaten_Lasten(&bramid_2_data, f); });
  EXPECT_NE(Utf8(dos).find("Last, KLED: --------------"), std::string::npos);
  Activ_NAD_EC5->national_mode = national;
}

// Fault mended: the name of a combination is the user's text and was used as
// a printf format; it prints as typed. Also in the fastener and bearing
// headings of the results.
TEST_F(Loads, ACombinationNamePrintsAsTyped) {
  KNOTEN_SCHNITTGROESSEN last;
  last.name = QStringLiteral("LK %s %n 100%");
  data().lasten.append(last);
  const std::string text = Utf8(Capture([](FILE* f) { Print_Eingabedaten_Lasten(&bramid_2_data, f); }));
  EXPECT_NE(text.find("LK %s %n 100%, KLED: kurz"), std::string::npos);

  Demo_List("Demo_01.inp");
  data().lasten[2].name = QStringLiteral("LK %s %n 100%");
  const std::string list = Utf8(Write_List());
  // loads, fastener results and bearing results of the governing LK 3
  EXPECT_EQ(Count(list, "LK %s %n 100%"), 3);
}

// The connection demo (side members on the left only, the middle plate to
// the right) with M = 5 kNm on the missing right side member, as a file can
// no longer bring it: its list is the list without it, the node in
// equilibrium under a sums row of 0 (every row and sum the verdict takes is
// in the table). Before: "Knoten nicht im Gleichgewicht (ΣH = 0.000 kN, ΣV =
// 0.000 kN, ΣM = 5.000 kNm): ... maßgebend Seitenhölzer mit 153 %".
TEST_F(Loads, ALoadOnAMissingMemberEndChangesNothingInTheList) {
  const std::string without = Demo_List("Demo_01.inp");
  ASSERT_EQ(in().seitig_sh, 1);
  data().lasten[0].staebe[SH_RECHTS].M = 5.0;
  const std::string with = Write_List();
  EXPECT_EQ(Utf8(with).find("nicht im Gleichgewicht"), std::string::npos);
  EXPECT_TRUE(with == without) << "the lists differ";
}

TEST_F(Loads, SignPictureBlock) {
  data().skizze_snidef = 1;
  const std::string dos = Capture([](FILE* f) { Print_Eingabedaten_Lasten(&bramid_2_data, f); });
  EXPECT_NE(dos.find("#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 5.000000 0 3.000000\n27 0 3.000000 %FONT%\\snidef.ocm\n-1\n"),
            std::string::npos);
  EXPECT_STREQ(name_snidef(), "snidef.bmp");
}

}  // namespace
}  // namespace printtest
