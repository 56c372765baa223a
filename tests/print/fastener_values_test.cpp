// What the connection's list states of its fasteners, from the file as
// zq-printlist reads it: the values and rules of each fastener group, the
// class of a steel plate and why, the equations of an interpolated value,
// the section of a steel-to-timber joint, F_v,Rk per shear plane and in all,
// and the two effective numbers of toothed-plate connectors. A checker's
// recomputation from the printed values alone, as each test says.
#include <cmath>
#include <sstream>

#include "alguete.h"
#include "build_paths.h"
#include "calc_param.h"
#include "check_shared.h"
#include "print_fixture.h"

namespace printtest {
namespace {

// The position of a smooth nail 4.2 × 50 (user-defined, head 10 mm held by
// the user-defined nail, none by the mask, predrilled, driven from the side
// member), 1 × 2 at 50 mm, through C24 30 mm into C24 40 mm, one shear
// plane, the demo's combinations at 2 %: written by the program's writer.
const std::string kShortNail = std::string(ZQ_TEST_DATA_DIR) + "/short_nail.inp";

class FastenerValues : public PrintTest {
 protected:
  // The demo connection (a 3 x 3 grid of 12 mm dowels, tension 55 kN along
  // the members in "LK 3 Wind"), changed by each test before it is written.
  void SetUp() override {
    PrintTest::SetUp();
    Read(std::string(ZQ_DEMO_DIR) + "/Demo_01.inp");
    data().nw_vm_ausfuhrlich = 1;
  }
  // The short nail 4.2 x 100, not predrilled, in two shear planes through
  // C24 60 mm / S235 5 mm / C24 60 mm (t_pen 35 mm) in the method; the mask
  // m (the grid's or the single fastener's) takes the grid's nail.
  void Short_Nail_Through_Middle_Plate(int method, VM_DATA_MASKE& m) {
    Read(kShortNail);
    in().schnittig = 2;
    in().holzart_mh = MAT_STEEL_PLATE;
    in().guete_mh = 0;  // S235
    in().t_mh = 5;
    in().t_sh = 60;
    in().verfahren = method;
    m = in().vm_raster;
    m.l = m.frei_nagel_l = 100.0;
    m.schnittig = 2;
    m.vorgebohrt = 0;
  }
};

// Dowels d 12 "S275 (1052)" between two S235 plates of 8 mm on GL28h 160 mm,
// two shear planes, the force along the grain: the dowel's own steel f_u,k
// 430 N/mm² (the record's 600 gave 12.047 kN), the plate between thin and
// thick, the section of steel-to-timber joints. Recomputed from the list
// alone: M_y,Rk (printed), t = 160 mm and d = 12 mm (input data), x
// (printed), f_h,α,k of each row (printed): thin (8.12) j = 0.5 f_h t d,
// k = 1.15 sqrt(2 M_y f_h d); thick (8.13) l = j, m = 2.3 sqrt(M_y f_h d);
// F_v,Rk = (1 - x) min(j, k) + x min(l, m), per shear plane. By hand: f_h =
// 0.082 · 0.88 · 425 = 30.668, M_y = 0.3 · 430 · 12^2.6 = 82501.33, k =
// 8961.417, m = 12673.357: 10198.73 N. Within the printed decimals (0.1 %).
TEST_F(FastenerValues, DowelsBetweenOuterPlatesFromThePrintedValues) {
  in().holzart_sh = MAT_STEEL_PLATE;
  in().guete_sh = 5;
  in().t_sh = 8;
  in().holzart_mh = MAT_GLULAM_EN;
  in().guete_mh = 4;  // GL28h
  in().t_mh = 160;
  in().vm_raster.stahl_guete = 30;  // S275 (1052)
  in().vm_raster.l = 176;
  const std::string dos = Printlist_Of_Position();
  const std::string text = Utf8(dos);
  // The section of steel-to-timber joints, where the method is named.
  EXPECT_NE(text.find("genauer Nachweis nach DIN EN 1995, 8.2.3"), std::string::npos);
  EXPECT_EQ(text.find("genauer Nachweis nach DIN EN 1995, 8.2.2"), std::string::npos);
  EXPECT_NE(text.find("Versagensfall nach DIN EN 1995-1-1, 8.2.3"), std::string::npos);
  // The dowel's own steel and its yield moment with the rule.
  EXPECT_NE(text.find("= 430 N/mm╬/2╬r (S275 (1052))"), std::string::npos);
  const double M_y = Number_After(text, "= 0,3 ∙ 430 ∙ 12.0╬/2,6╬r = ");
  EXPECT_NEAR(M_y, 82501.33, 0.5);
  // The plate between thin and thick, the factor and both equations.
  const double x = Number_After(text, "mit x = 2 t / d - 1 = ");
  EXPECT_NEAR(x, 1.0 / 3.0, 5e-4);
  EXPECT_NE(text.find("dünn nach Gl. (8.12), dick nach Gl. (8.13)"), std::string::npos);
  const Table t = Fastener_Table(dos);
  ASSERT_EQ(t.rows.size(), 9u);
  for (const std::string& row : t.rows) {
    EXPECT_NE(row.find("Gl.(k/m)"), std::string::npos) << row;
    // Nr, six forces, α_toti, f_h,α,k | Fall | F_v,Rk, ΣF_v,Rk, F_v,Rd, U_n,ef, U_F,v
    const std::vector<double> before = Row_Numbers(row.substr(0, row.find("Gl.")));
    const std::vector<double> after = Row_Numbers(row, "Gl.(k/m)");
    ASSERT_EQ(before.size(), 9u) << row;
    ASSERT_EQ(after.size(), 5u) << row;
    const double f_h = before[8], d = 12.0, t_mh = 160.0;
    const double j = 0.5 * f_h * t_mh * d, k = 1.15 * std::sqrt(2.0 * M_y * f_h * d);
    const double m = 2.3 * std::sqrt(M_y * f_h * d);
    const double R = (1.0 - x) * std::min(j, k) + x * std::min(j, m);
    EXPECT_NEAR(f_h, 30.67, 0.005);
    EXPECT_NEAR(after[0] * 1000.0, R, R * 0.001) << row;
    EXPECT_NEAR(after[0], 10.199, 0.0015) << row;
    EXPECT_NEAR(after[1], 2.0 * after[0], 0.0015) << row;  // in all: two shear planes
  }
}

// Ordinary bolts through a steel side plate, one shear plane, the force
// along the grain: the plate is classified by the one hole it has, the
// normal clearance hole of EN 1090-2, Table 11 that its bearing and net section
// take (EN 1995-1-1 8.2.3(1): thick only with a tolerance below 0.1 d). The
// list names the hole, the tolerance and the class.
// - M8 8.8 in 11.5 mm into D40 63.8 mm: hole 9, 1 mm not below 0.8: thin,
//   mode b of eq. (8.9) with the embedment of the timber hole d + 1: f_h =
//   0.082 · 0.91 · 550 = 41.041, b = 1.15 sqrt(2 · 53486.63 · 41.041 · 8) =
//   6815.37 N (as a thick plate 9606 N at 26°);
// - M16 4.6 in 16 mm into C24 100 mm: hole 18, 2 mm not below 1.6: thin
//   (in a hole of d + 1 mm the plate is thick, e = 18033.39 N), f_h = 0.082
//   · 0.83 · 350 = 23.821, M_y = 0.3 · 400 · 16^2.6 = 162141.13: b = 1.15
//   sqrt(2 M_y f_h d) = 12784.96 N;
// - M24 4.6 in 24 mm into C24 100 mm: hole 26, 2 mm < 2.4: thick, f_h =
//   0.082 · 0.75 · 350 = 21.525, M_y = 465297.24: c = f_h t d (sqrt(2 + 4 M_y
//   / (f_h d t²)) - 1) = 27706.25 N (eq. (8.10 c)).
// Tolerance: the printed three decimals of kN.
TEST_F(FastenerValues, OrdinaryBoltInAThinPlateByItsHole) {
  struct Case {
    double d, t_p;
    int wood_kind, wood_grade, steel_grade;
    double t_timber;
    const char* hole;
    const char* material_line;
    const char* class_line;
    const char* label;
    double F;
  } cases[] = {
      {8, 11.5, MAT_HARDWOOD, 4, 27, 63.8, "Loch d╬\\0╬r = 9.0 mm für d = 8.0 mm",
       "t = 11.5 mm, b = 200 mm, dünnes Blech (Loch d╬\\0╬r = 9.0 mm, Lochspiel 1.0 mm ≥ 0,1 d)",
       "dünnes Blech, da das Lochspiel von 1.0 mm nicht unter 0,1 d = 0.80 mm liegt", "Gl.(b)", 6.815},
      {16, 16, MAT_SOFTWOOD, 5, 23, 100, "Loch d╬\\0╬r = 18.0 mm für d = 16.0 mm",
       "t = 16.0 mm, b = 200 mm, dünnes Blech (Loch d╬\\0╬r = 18.0 mm, Lochspiel 2.0 mm ≥ 0,1 d)",
       "dünnes Blech, da das Lochspiel von 2.0 mm nicht unter 0,1 d = 1.60 mm liegt", "Gl.(b)", 12.785},
      {24, 24, MAT_SOFTWOOD, 5, 23, 100, "Loch d╬\\0╬r = 26.0 mm für d = 24.0 mm",
       "t = 24.0 mm, b = 200 mm, dickes Blech",
       "t = 24.0 mm ≥ d = 24.00 mm, Lochspiel 2.0 mm < 0,1 d = 2.40 mm: dickes Blech", "Gl.(c)", 27.706},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.d);
    in().schnittig = 1;
    in().holzart_sh = MAT_STEEL_PLATE;
    in().guete_sh = 5;
    in().t_sh = k.t_p;
    in().holzart_mh = k.wood_kind;
    in().guete_mh = k.wood_grade;
    in().t_mh = k.t_timber;
    // One row of two bolts 5.5 d apart in members long enough for a3,t.
    in().zeilen = 1;
    in().spalten = 2;
    in().vm_dx = 5.5 * k.d;
    in().l1_sh = in().l2_sh = in().l1_mh = in().l2_mh = 600.0;
    VM_DATA_MASKE& m = in().vm_raster;
    m.vm_typ = FT_BOLT;
    m.d = k.d;
    m.bolzen_index = 1;
    m.stahl_guete = k.steel_grade;
    m.passbolzen = 0;
    m.blech_loch = PLATE_HOLE_NORMAL;
    m.l = k.t_p + k.t_timber;
    m.schnittig = 1;
    m.unterleg_calc = 0;
    const std::string dos = Printlist_Of_Position();
    const std::string text = Utf8(dos);
    EXPECT_NE(text.find(k.hole), std::string::npos);
    EXPECT_NE(text.find(k.material_line), std::string::npos);
    EXPECT_NE(text.find(k.class_line), std::string::npos);
    // The bearing chapter names the same hole.
    const std::string d0 =
        "Lochdurchmesser im Blech d╬\\0╬r = " + std::string(k.hole).substr(std::string(k.hole).find("= ") + 2, 4);
    EXPECT_NE(text.find(d0), std::string::npos) << d0;
    const Table t = Fastener_Table(dos);
    ASSERT_FALSE(t.rows.empty());
    for (const std::string& row : t.rows) {
      EXPECT_NE(row.find(k.label), std::string::npos) << row;
      const std::vector<double> after = Row_Numbers(row, k.label);
      ASSERT_EQ(after.size(), 5u) << row;
      EXPECT_NEAR(after[0], k.F, 0.0015) << row;
    }
  }
}

// A dowel d 12 (S235, f_u,k 360) through a thick steel side plate of 12 mm
// (hole d0 = d) into C24, one shear plane, the force along the grain: each
// mode of EN 1995-1-1 eq. (8.10) carries EN's letter. From f_h,α,k and
// M_y,Rk as printed: c = f_h t d (sqrt(2 + 4 M_y / (f_h d t²)) - 1), d =
// 2.3 sqrt(M_y f_h d), e = f_h t d, the smallest governs. By hand (f_h =
// 0.082 · 0.88 · 350 = 25.256, M_y = 69070.88): t = 20 mm e = 6061.44 (c
// 6477.14); t = 40 mm c = 7310.65 (d 10523.21, e 12122.88); t = 80 mm d =
// 10523.21 (c 11242.94). Tolerance: the printed three decimals of kN.
TEST_F(FastenerValues, ThickPlateModesCarryTheLettersOfEquation810) {
  struct Case {
    double t_timber;
    const char* label;
    double F;
  } cases[] = {{20, "Gl.(e)", 6.061}, {40, "Gl.(c)", 7.311}, {80, "Gl.(d)", 10.523}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.t_timber);
    in().schnittig = 1;
    in().holzart_sh = MAT_STEEL_PLATE;
    in().guete_sh = 5;
    in().t_sh = 12;
    in().holzart_mh = MAT_SOFTWOOD;
    in().guete_mh = 5;  // C24
    in().t_mh = k.t_timber;
    in().zeilen = 1;
    in().spalten = 2;
    in().vm_dx = 60.0;
    in().l1_sh = in().l2_sh = in().l1_mh = in().l2_mh = 600.0;
    VM_DATA_MASKE& m = in().vm_raster;
    m.vm_typ = FT_DOWEL;
    m.l = 12.0 + k.t_timber;
    m.schnittig = 1;
    const std::string dos = Printlist_Of_Position();
    const std::string text = Utf8(dos);
    const double M_y = Number_After(text, "= 0,3 ∙ 360 ∙ 12.0╬/2,6╬r = ");
    EXPECT_NEAR(M_y, 69070.88, 0.5);
    const Table t = Fastener_Table(dos);
    ASSERT_FALSE(t.rows.empty());
    for (const std::string& row : t.rows) {
      EXPECT_NE(row.find(k.label), std::string::npos) << row;
      const std::vector<double> before = Row_Numbers(row.substr(0, row.find("Gl.")));
      const std::vector<double> after = Row_Numbers(row, k.label);
      ASSERT_EQ(before.size(), 9u) << row;
      ASSERT_EQ(after.size(), 5u) << row;
      const double f_h = before[8], d = 12.0, tt = k.t_timber;
      const double c = f_h * tt * d * (std::sqrt(2.0 + 4.0 * M_y / (f_h * d * tt * tt)) - 1.0);
      const double dm = 2.3 * std::sqrt(M_y * f_h * d), e = f_h * tt * d;
      const double by_letter = k.label[4] == 'c' ? c : k.label[4] == 'd' ? dm : e;
      EXPECT_NEAR(by_letter, std::min({c, dm, e}), 1e-6) << row;
      EXPECT_NEAR(after[0] * 1000.0, by_letter, 1.5) << row;
      EXPECT_NEAR(after[0], k.F, 0.0015) << row;
    }
  }
}

// A smooth nail 4.2 × 50 through C24 30 mm into C24 40 mm (predrilled, one
// shear plane): its point reaches t_pen = 50 - 30 = 20 mm = 4.76 d into the
// middle member. The list states it with its ratio to d, from what depth the
// design counts a shear plane, the least penetration of the rules in force
// and the design's message 137 (below 8 d). With the German annex (national
// rules, NA.11): counted from 4 d = 16.8 mm, 4 d kept. With
// "EC-Standardparameter": counted from d, EN 1995-1-1, 8.3.1.2(1) asks 8 d =
// 33.6 mm of a smooth nail, not kept and marked. Before, no word.
TEST_F(FastenerValues, ThePointSidePenetrationAndItsRule) {
  Read(kShortNail);
  const std::string penetration = "Eindringtiefe der Spitze t╬\\pen╬r = 20.0 mm = 4.76 d; Scherfuge angesetzt ab ";
  const std::string message = "Meldung der Bemessung: gemäß 8.3.1.2(1) sollte die Eindringtiefe mindestens 8d betragen";

  std::string text = Utf8(Printlist_Of_Position());
  EXPECT_NE(text.find(penetration + "4 d = 16.8 mm (DIN EN 1995-1-1/NA, NA.11: Einschlagtiefen > 4 d)\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Mindesteindringtiefe 4 d = 16.8 mm (DIN EN 1995-1-1/NA, NA.11: Einschlagtiefen > 4 d): "
                      "eingehalten\n"),
            std::string::npos);
  EXPECT_NE(text.find(message), std::string::npos);

  // The same position naming the annex of the EC values.
  text = Utf8(Printlist_Naming_Annex("EC-Standardparameter"));
  EXPECT_NE(text.find(penetration + "d = 4.2 mm (Regeln ohne nationalen Anhang)\n"), std::string::npos) << text;
  const std::string minimum =
      "Mindesteindringtiefe 8 d = 33.6 mm (DIN EN 1995-1-1, 8.3.1.2(1), glattschaftige Nägel): nicht eingehalten";
  const size_t at = text.find(minimum);
  ASSERT_NE(at, std::string::npos);
  // Marked: the mark stands beside it, before the message that follows.
  EXPECT_LT(text.find("╬b!!", at), text.find(message, at));
}

// The resistance of one nail (mode 0), the short nail 4.2 through a side
// member of t_1: its penetration l - t_1 against 4 d = 16.8 mm with the sign
// and the least penetration of the rules in force as the design decides
// them, the limits reached by sums of lengths that round below them.
// - EC values, l = 40, t_1 = 30: 10 mm, "<" (it printed "10 mm > 4 d = 17
//   mm"); EN's 8 d of smooth nails not kept, marked, the design's message
//   137.
// - National rules, l = 46.8: 46.8 - 30 = 16.799999999999997 is 4 d (it
//   printed "17 mm < 4 d = 17 mm" and NA.11's 4 d "nicht eingehalten");
//   below 8 d the design's message 137 stands.
// - EC values, l = 68.6, t_1 = 35: 68.6 - 35 = 33.599999999999994 is 8 d
//   (EN 1995-1-1, 8.3.1.2(1)): kept, no message 137.
TEST_F(FastenerValues, TheResistanceModeStatesThePenetrationAgainstItsLimitsAsTheDesignDecides) {
  const std::string message = "Meldung der Bemessung: gemäß 8.3.1.2(1) sollte die Eindringtiefe mindestens 8d betragen";
  const struct {
    bool ec;
    double t_1, l;
    const char *line, *minimum;
    bool kept, message_137;
  } cases[] = {
      {true, 30.0, 40.0, "Einschlagtiefe t╬\\pen╬r = 10.0 mm < 4 d = 16.8 mm, 1 Scherfläche",
       "Mindesteindringtiefe 8 d = 33.6 mm (DIN EN 1995-1-1, 8.3.1.2(1), glattschaftige Nägel): nicht eingehalten",
       false, true},
      {false, 30.0, 46.8, "Einschlagtiefe t╬\\pen╬r = 16.8 mm = 4 d = 16.8 mm, 1 Scherfläche",
       "Mindesteindringtiefe 4 d = 16.8 mm (DIN EN 1995-1-1/NA, NA.11: Einschlagtiefen > 4 d): eingehalten", true,
       true},
      {true, 35.0, 68.6, "Einschlagtiefe t╬\\pen╬r = 33.6 mm > 4 d = 16.8 mm, 1 Scherfläche",
       "Mindesteindringtiefe 8 d = 33.6 mm (DIN EN 1995-1-1, 8.3.1.2(1), glattschaftige Nägel): eingehalten", true,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "l = " << c.l << (c.ec ? ", EC values" : ", national rules"));
    Read(kShortNail);
    in().berechnungsmodus = BERECHNUNG_EINZEL_VM;
    in().t_sh = c.t_1;
    in().vm_maske = in().vm_raster;
    in().vm_maske.l = in().vm_maske.frei_nagel_l = c.l;
    const std::string text = Utf8(c.ec ? Printlist_Naming_Annex("EC-Standardparameter") : Printlist_Of_Position());
    EXPECT_NE(text.find(std::string("Nagel endet in Seitenholz 2, ") + c.line), std::string::npos) << text;
    const size_t at = text.find(c.minimum);
    ASSERT_NE(at, std::string::npos);
    // Marked where not kept: the mark is the paragraph after the line.
    const size_t next = text.find("#SHOWPARA", at);
    EXPECT_EQ(text.find("╬b!!", at) < text.find("#SHOWPARA", next + 1), !c.kept);
    EXPECT_EQ(text.find(message) != std::string::npos, c.message_137);
  }
}

// The nail's head in the list is the one the design takes: a position whose
// user-defined nail holds a head of 10 mm (the head the fastener dialog
// shows and designs with) and whose mask holds none (a file not written by
// the window) printed "d_k = 0.0 mm" and was designed with d. Without any
// head the list says that d stands for it.
TEST_F(FastenerValues, TheNailsHeadIsTheOneItIsDesignedWith) {
  Read(kShortNail);
  VM_DATA_MASKE& m = in().vm_raster;
  ASSERT_EQ(m.dk, 0.0);
  ASSERT_EQ(m.frei_nagel_dk, 10.0);
  VM_CALC_PARAM record{};
  ASSERT_EQ(fill_calc_param(&record, &m, 0.0, 0, 1), 1);
  EXPECT_DOUBLE_EQ(record.d_head, 10.0);
  std::string text = Utf8(Printlist_Of_Position());
  EXPECT_NE(text.find("Nagel, 4.2 x 50.0 mm, d╬\\k╬r = 10.0 mm"), std::string::npos) << text;
  EXPECT_EQ(text.find("d╬\\k╬r = 0.0 mm"), std::string::npos);
  m.frei_nagel_dk = 0.0;
  text = Utf8(Printlist_Of_Position());
  EXPECT_NE(text.find("Nagel, 4.2 x 50.0 mm, d╬\\k╬r = d = 4.2 mm (kein Kopfdurchmesser angegeben)"), std::string::npos)
      << text;
}

// A predrilled smooth nail 4.2 × 110 in double shear, C24 side members of
// 30 mm (ρ_k 350) on a C30 middle member of 60 mm (ρ_k 380): the point
// reaches 20 mm into the second side member, so t1 = 20 mm (EN 1995-1-1,
// 8.3.1.1(7)). The nail rule takes the lower density for both members:
// f_h,1,k = f_h,2,k = 0.082 (1 - 0.042) 350 = 27.49 N/mm² (8.16), β = 1;
// the middle member's own density would give 29.85 N/mm². The list states
// both strengths and β the design took, the middle member's line with the
// density it took, and the rule that lowers it, on the safe side (one value
// per member; it printed the middle member's own 29.85 as well). With M_y =
// 0.3 · 600 · 4.2^2.6 = 7511.40 Nmm the
// capacity per shear plane is (8.7 j) = 1.05 f_h,1 t1 d / (2 + β) [sqrt(2 β
// (1 + β) + 4 β (2 + β) M_y / (f_h,1 d t1²)) - β] = 1163.6 N with β = 1
// (EN's β gives 1182.2 N); g = 2309.5, h = 3464.3, k = 1514.7 N. Before,
// the list printed one f_h,α,k and no β. Tolerance: the printed decimals.
TEST_F(FastenerValues, BothEmbedmentStrengthsAndBetaOfTheDoubleShearModes) {
  Read(kShortNail);
  in().schnittig = 2;
  in().guete_mh = 7;  // C30
  in().t_mh = 60;
  VM_DATA_MASKE& m = in().vm_raster;
  m.l = m.frei_nagel_l = 110.0;
  m.schnittig = 2;
  const std::string dos = Printlist_Of_Position();
  const std::string text = Utf8(dos);
  EXPECT_NE(text.find("f╬\\h,1,k╬r = 27.49 N/mm╬/2╬r (Seitenhölzer), f╬\\h,2,k╬r = 27.49 N/mm╬/2╬r (Mittenholz), "
                      "╗ = f╬\\h,2,k╬r / f╬\\h,1,k╬r = 1.000 (in den Versagensfällen, Gl. (8.7))"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Mittenholz Nadelvollholz, C30 (S13): f╬\\h,k╬r = 0,082 (1 - 0,01 d) ╦╬\\k╬r = 0,082 ∙ (1 - "
                      "0,01 ∙ 4.2) ∙ 350 = 27.49 N/mm╬/2╬r (Gl. (8.16), ohne Winkeleinfluss)"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Nagelregel zweier Bauteile: Mittenholz mit der kleineren Rohdichte des Paars ╦╬\\k╬r = 350 "
                      "kg/m╬/3╬r (Seitenhölzer) statt seiner eigenen 380 kg/m╬/3╬r (DIN EN 1995-1-1, 8.3.1.1); der "
                      "kleinere Wert liegt auf der sicheren Seite"),
            std::string::npos);
  EXPECT_EQ(text.find("29.85"), std::string::npos);
  const Table t = Fastener_Table(dos);
  ASSERT_FALSE(t.rows.empty());
  for (const std::string& row : t.rows) {
    EXPECT_NE(row.find("Gl.(j)"), std::string::npos) << row;
    const std::vector<double> after = Row_Numbers(row, "Gl.(j)");
    ASSERT_EQ(after.size(), 5u) << row;
    EXPECT_NEAR(after[0], 1.164, 0.0015) << row;
  }
}

// A nail in two shear planes through a steel middle plate is designed with
// t1 the smaller of the side member and the point's penetration into the
// second side member (EN 1995-1-1 8.3.1.1, Figure 8.4): the list states that
// t1, and its figures are those of it. The short nail 4.2 x 100, not
// predrilled, through C24 60 mm / S235 5 mm / C24 60 mm: t_pen = 100 - 65 =
// 35 mm. From the list alone: f_h,k and M_y,Rk (printed), d = 4.2 mm and the
// stated t1 in eq. (8.11): f = f_h t1 d, g = f_h t1 d [sqrt(2 + 4 M_y / (f_h
// d t1²)) - 1], h = 2.3 sqrt(M_y f_h d); by hand with f_h 18.66, M_y 7511,
// t1 35: g = 1.4287 kN governs (with the side member's 60 mm: h = 1.7647
// kN, the figure before). The resistance mode states the same t1. Tolerance:
// the printed decimals (0.0015 kN).
TEST_F(FastenerValues, TheSideMembersT1BesideAMiddlePlateIsTheOneTheFiguresUse) {
  const auto prepare = [this](VM_DATA_MASKE& m) { Short_Nail_Through_Middle_Plate(1, m); };
  const std::string stated = "Seitenhölzer: t╬\\1╬r = min(t; t╬\\pen╬r) = min(60.0; 35.0) = 35.0 mm in Gl. (8.11)";
  prepare(in().vm_raster);
  const std::string dos = Printlist_Of_Position();
  const std::string text = Utf8(dos);
  const size_t at = text.find(stated);
  ASSERT_NE(at, std::string::npos) << text;
  const double t1 = Number_After(text.substr(at), "min(60.0; 35.0) = ");
  const double f_h = Number_After(text, "0,082 ∙ 350 ∙ 4.2╬/-0,3╬r = ");
  const double M_y = Number_After(text, "0,3 ∙ 600 ∙ 4.2╬/2,6╬r = ");
  ASSERT_EQ(t1, 35.0);
  ASSERT_NEAR(f_h, 18.66, 1e-9);
  ASSERT_NEAR(M_y, 7511.0, 1e-9);
  const double d = 4.2;
  const double f = f_h * t1 * d;
  const double g = f * (std::sqrt(2.0 + 4.0 * M_y / (f_h * d * t1 * t1)) - 1.0);
  const double h = 2.3 * std::sqrt(M_y * f_h * d);
  const double F_v_Rk = std::min({f, g, h}) * 0.001;
  EXPECT_NEAR(F_v_Rk, 1.4287, 0.0005);
  const Table t = Fastener_Table(dos);
  ASSERT_FALSE(t.rows.empty());
  for (const std::string& row : t.rows) {
    ASSERT_NE(row.find("Gl.(g)"), std::string::npos) << row;
    const std::vector<double> after = Row_Numbers(row, "Gl.(g)");
    ASSERT_GE(after.size(), 2u) << row;
    EXPECT_NEAR(after[0], F_v_Rk, 0.0015) << row;
    EXPECT_NEAR(after[1], 2.0 * F_v_Rk, 0.0015) << row;
  }
  // The resistance of one nail (mode 0) states the same.
  prepare(in().vm_maske);
  in().berechnungsmodus = BERECHNUNG_EINZEL_VM;
  const std::string single = Utf8(Printlist_Of_Position());
  EXPECT_NE(single.find(stated), std::string::npos) << single;
  EXPECT_NE(single.find("Maßgebend ist Gl.(g)"), std::string::npos) << single;
  EXPECT_NEAR(Number_After(single, "Maßgebend ist Gl.(g), └╬\\M╬r = 1.30, ╬bF╬\\v,Rk╬r╬b = "), 1428.7, 0.05);
}

// Three C10 connectors (d_c 50) with M12 bolts 4.6 in a row 100 mm apart
// along the grain of C24 40 mm / GL24h 80 mm, two shear planes: each part
// with its own effective number, the connectors' 2 + (1 - 3/20)(3 - 2) = 2.85
// (8.71), the bolts' 3^0.9 (100/(13 · 12))^0.25 = 2.405 (8.34). From the list
// alone: the row's utilisation U_n,ef = 3 F / (2.85 F_c,Rd + 2.405
// F_v,Rd,Bolzen) with the printed F_toti, the printed parts and numbers.
TEST_F(FastenerValues, ToothedPlatesWithTheBoltsOwnEffectiveNumber) {
  in().holzart_sh = MAT_SOFTWOOD;
  in().guete_sh = 5;
  in().t_sh = 40;
  in().holzart_mh = MAT_GLULAM_EN;
  in().guete_mh = 2;  // GL24h
  in().t_mh = 80;
  in().zeilen = 1;
  in().spalten = 3;
  in().vm_dx = 100;
  in().l1_sh = in().l2_sh = in().l1_mh = in().l2_mh = 800;
  VM_DATA_MASKE& m = in().vm_raster;
  m.vm_typ = FT_PLATE_C10;
  m.vm_index = 0;
  m.d = 50;
  m.bolzen_index = 3;
  m.stahl_guete = 23;
  const std::string dos = Printlist_Of_Position();
  const std::string text = Utf8(dos);
  EXPECT_NE(text.find("die Bolzen mit ihrem eigenen n╬\\ef╬r nach Gl. (8.34)"), std::string::npos) << text;
  const size_t at = text.find(": F╬\\v,Rd╬r = ");
  ASSERT_NE(at, std::string::npos) << text;
  const std::string line = text.substr(at);
  const double R = Number_After(line, "F╬\\v,Rd╬r = ");
  const double R_bolt = Number_After(line, "davon Bolzen ");
  const double R_c = Number_After(line, "und Dübel ");
  EXPECT_NEAR(R_bolt + R_c, R, 2e-4);
  // Along the members (the rows of three): bolts 2.405, connectors 2.850.
  const double n_bolt = Number_After(line.substr(line.find("n╬\\ef╬r")), "Bolzen ");
  const double n_conn = Number_After(line.substr(line.find("n╬\\ef╬r")), "Dübel ");
  EXPECT_NEAR(n_bolt, 2.405, 0.0005);
  EXPECT_NEAR(n_conn, 2.850, 0.0005);
  const Table t = Fastener_Table(dos);
  ASSERT_EQ(t.rows.size(), 3u);
  for (const std::string& row : t.rows) {
    const std::vector<double> v = Row_Numbers(row.substr(0, row.find("Gl.")));
    const std::vector<double> after = Row_Numbers(row.substr(row.find("Gl.") + 7));
    ASSERT_GE(v.size(), 7u) << row;
    ASSERT_EQ(after.size(), 5u) << row;
    const double F = v[6];  // F_toti, kN
    const double U_row = 3.0 * F / (n_conn * R_c + n_bolt * R_bolt);
    EXPECT_NEAR(after[3], U_row, 0.006) << row;
    // with the connectors' number for the whole: 3 F / (2.85 R), lower
    EXPECT_GT(after[3], 3.0 * F / (2.85 * R) + 0.01) << row;
  }
}

// C2 connectors (row 1: d_c 62, h_e 7.5) with M16 bolts on both sides of the
// demo's steel middle plate, C24 side members of 60 mm: each side a
// steel-to-timber joint (EN 1995-1-1, 8.10): k1 = min(1, t / max(5 h_e, 24
// mm)) with the timber's t = 60 mm, k3 = min(1.5, 350/350) = 1, F_c,Rk = 18 ·
// 62^1.5 = 8787.4 N per shear plane (8.72). Before, the plate was taken for a
// timber member of 10 mm: k1 = 10/37.5, 2343.3 N.
TEST_F(FastenerValues, ToothedPlatesBesideASteelMiddlePlateAreSteelToTimber) {
  in().zeilen = 1;
  in().spalten = 2;
  in().vm_dx = 250;
  in().l1_sh = in().l2_sh = in().l1_mh = in().l2_mh = 800;
  VM_DATA_MASKE& m = in().vm_raster;
  m.vm_typ = FT_PLATE_C2;
  m.vm_index = 1;
  m.d = 62;
  m.bolzen_index = 4;  // M16
  m.stahl_guete = 23;
  const std::string text = Utf8(Printlist_Of_Position());
  EXPECT_NE(text.find("= 8787.4 N je Scherfläche"), std::string::npos) << text;
  EXPECT_NE(text.find("k╬\\1╬r = min{1; t / max(5 h╬\\e╬r; 24 mm)} = 1.00 (t = 60 mm"), std::string::npos) << text;
  EXPECT_NE(text.find("k╬\\3╬r = min{1,5; ╦╬\\k╬r / 350} = 1.00 (╦╬\\k╬r = 350 kg/m╬/3╬r"), std::string::npos) << text;
}

// The same joint in the simplified method: the list states the nail's own
// embedment strength (eq. (8.15), 18.66 N/mm²) and the t1 of the reduction,
// and the table's f_red and F_v,Rk are those of them: t_req = 4.6 sqrt(M_y /
// (d f_h)) = 45.03 mm, f_red = 35 / 45.03 = 0.777, F_v,Rk = f_red 2 sqrt(M_y
// f_h d) = 1.1926 kN. Before, the design took the bolt rule 0.082 (1 - 0.01
// d) rho_k = 27.49 N/mm² the list did not state: 1.448 kN (+21 %).
// Tolerance: the printed decimals.
TEST_F(FastenerValues, TheSimplifiedMiddlePlateJointTakesTheEmbedmentStrengthTheListStates) {
  Short_Nail_Through_Middle_Plate(0, in().vm_raster);
  const std::string dos = Printlist_Of_Position();
  const std::string text = Utf8(dos);
  ASSERT_NE(text.find("min(60.0; 35.0) = 35.0 mm in k = min(1; t╬\\1╬r / t╬\\req╬r)"), std::string::npos) << text;
  const double f_h = Number_After(text, "0,082 ∙ 350 ∙ 4.2╬/-0,3╬r = ");
  const double M_y = Number_After(text, "0,3 ∙ 600 ∙ 4.2╬/2,6╬r = ");
  ASSERT_NEAR(f_h, 18.66, 1e-9);
  ASSERT_NEAR(M_y, 7511.0, 1e-9);
  const double d = 4.2, t1 = 35.0;
  const double t_req = 4.6 * std::sqrt(M_y / (d * f_h));
  const double f_red = t1 / t_req;
  const double F_v_Rk = f_red * 2.0 * std::sqrt(M_y * f_h * d) * 0.001;
  EXPECT_NEAR(F_v_Rk, 1.1926, 0.0005);
  const Table t = Fastener_Table(dos);
  ASSERT_FALSE(t.rows.empty());
  for (const std::string& row : t.rows) {
    const std::vector<double> n = Row_Numbers(row, "");
    // ... f_red, F_v,Rk, sum F_v,Rk, F_v,Rd, U_n,ef, U_F,v at the row's end.
    ASSERT_GE(n.size(), 6u) << row;
    EXPECT_NEAR(n[n.size() - 6], f_red, 0.0015) << row;
    EXPECT_NEAR(n[n.size() - 5], F_v_Rk, 0.0015) << row;
  }
}

// A dowel through an aluminium middle plate whose hole bearing governs: the
// list states the plate's F_b,Rk with its factors (EN 1999-1-1, Table 8.5)
// and the half that each of the two shear planes takes, and F_v,Rk is that
// half. Dowel d 12 through C24 60 mm / aluminium 3 mm / C24 60 mm, exact
// method, resistance of one fastener: F_b,Rk = 1.66 ∙ 0.4 ∙ f_u ∙ 12 ∙ 3
// (k1 and alpha_b of the annex's spacings), F_v,Rk = F_b,Rk / 2, the bound
// of the timber's value stated in a line of its own (aluminium_lines_test.cpp
// recomputes it). Before, a shear plane took the whole F_b,Rk and no line
// stated it. Tolerance: the printed decimals.
TEST_F(FastenerValues, AnAluminiumMiddlePlatesBearingIsStatedAndHalvedForEachShearPlane) {
  Read(kShortNail);
  in().berechnungsmodus = BERECHNUNG_EINZEL_VM;
  in().schnittig = 2;
  in().holzart_mh = MAT_ALU_PLATE;
  in().guete_mh = 0;
  in().t_mh = 3;
  in().t_sh = 60;
  in().verfahren = 1;
  VM_DATA_MASKE& m = in().vm_maske;
  m.vm_typ = FT_DOWEL;
  m.d = 12.0;
  m.schnittig = 2;
  const std::string text = Utf8(Printlist_Of_Position());
  const double f_u = Alu_Grade_fu(0);
  const double F_b_Rk = 1.66 * 0.4 * f_u * 12.0 * 3.0;
  const std::string stated =
      "Lochleibung des Aluminiumblechs: F╬\\b,Rk╬r = k╬\\1╬r ║╬\\b╬r f╬\\u╬r d t = 1.66 ∙ 0.40 ∙ ";
  const size_t at = text.find(stated);
  ASSERT_NE(at, std::string::npos) << text;
  const std::string line = text.substr(at, text.find('\n', at) - at);
  EXPECT_NE(line.find(Stated_Decimals_Text(f_u, 0) + " ∙ 12.0 ∙ 3.0 = "), std::string::npos) << line;
  EXPECT_NEAR(Number_After(line, " ∙ 12.0 ∙ 3.0 = "), F_b_Rk, 0.05) << line;
  EXPECT_NEAR(Number_After(line, "beide Scherfugen: F╬\\b,Rk╬r / 2 = "), F_b_Rk / 2.0, 0.05) << line;
  // The bound: F_v,Rk = min(F_v,Rk,Holz; F_b,Rk / 2) = min(timber; F_b,Rk /
  // 2) = F_b,Rk / 2 (the lines above state the timber's value as
  // "F_v,Rk,Holz").
  const size_t bound = text.find("F╬\\v,Rk╬r = min(F╬\\v,Rk,Holz╬r; F╬\\b,Rk╬r / 2) = min(");
  ASSERT_NE(bound, std::string::npos) << text;
  const std::string bound_line = text.substr(bound, text.find('\n', bound) - bound);
  EXPECT_NEAR(Number_After(bound_line.substr(bound_line.rfind(") = ")), ") = "), F_b_Rk / 2.0, 0.05) << bound_line;
}

}  // namespace
}  // namespace printtest
