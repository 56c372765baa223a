// What the results chapter says besides the checks: fasteners of the grid
// that the layout leaves out, a position without loads or without a chosen
// check, and why no fastener fits; the lists written by zq-printlist as the
// engineer gets them.
#include "build_paths.h"
#include "codepage.h"
#include "print_fixture.h"
#include "print_list.h"

namespace printtest {
namespace {

class Notes : public PrintTest {
 protected:
  // Writes the data object as an input file and has zq-printlist make its
  // list; the list as UTF-8. A list without a check ends with 5 and says why
  // at its head (no_check: the words).
  std::string printlist(const std::string& name, const char* no_check = nullptr) {
    const std::string input = dir.file(name + ".inp"), list = dir.file(name + ".oli");
    EXPECT_EQ(data().write_input_file(input.c_str()), 1);
    std::string out;
    EXPECT_EQ(Run_Program(ZQ_PRINTLIST_PROGRAM, {input, list}, &out), no_check ? 5 : 0) << out;
    const std::string text = Utf8(dir.read(name + ".oli"));
    if (no_check) {
      const std::string head = std::string("Diese Druckliste enthält keinen Nachweis: ") + no_check + ".";
      EXPECT_LT(text.find(head), text.find("Eingabedaten")) << head;
      EXPECT_NE(out.find(no_check), std::string::npos) << out;
    }
    return text;
  }
  // The text from the results chapter on.
  static std::string results(const std::string& list) {
    const std::size_t at = list.find("Ergebnisse");
    return at == std::string::npos ? std::string() : list.substr(at);
  }
};

// Demo_01 in members 108 mm deep with the grid's rows 36 mm apart: of the
// 3 x 3 dowels (d = 12 mm) only the middle row keeps a4,c = 3 d = 36 mm
// from the side member's edges (54 - 36 = 18 mm for the outer rows, EN
// 1995-1-1 table 8.5). The list says that six are not checked, and checks
// the three: a fastener table of three rows.
TEST_F(Notes, TheGridOfNineWithThreePlacedSaysSoInTheResults) {
  Read(std::string(ZQ_DEMO_DIR) + "/Demo_01.inp");
  in().b_sh = in().b_mh = 108.0;
  in().vm_dy = 36.0;
  const std::string tail = results(printlist("Grid_01"));
  const std::string note =
      "Nur 3 von 9 Verbindungsmitteln liegen im zulässigen Bereich; die übrigen 6 werden nicht nachgewiesen.";
  const std::size_t at = tail.find(note);
  ASSERT_NE(at, std::string::npos);
  // Marked, before the first check.
  const std::size_t first_check = tail.find("Ergebnisse Verbindungsmittel");
  EXPECT_LT(at, first_check);
  EXPECT_LT(tail.find("╬b!!", at), first_check);
  EXPECT_NE(tail.find("Maximale Ausnutzung der Verbindungsmittel"), std::string::npos);

  // The fastener table of the governing combination: three dowels.
  const std::vector<Table> tables = Tables(cp437::from_utf8(tail));
  ASSERT_FALSE(tables.empty());
  EXPECT_EQ(tables[0].rows.size(), 3u);

  // All nine placed: no note.
  Read(std::string(ZQ_DEMO_DIR) + "/Demo_01.inp");
  EXPECT_EQ(results(printlist("Grid_02")).find("Nur "), std::string::npos);
}

// A position without load combinations verifies nothing: the results
// chapter says so and holds no verdict (before: "U_max = 0.00 ≤ 1 =>
// Nachweis erfüllt" for every member).
TEST_F(Notes, APositionWithoutLoadsPrintsNoVerdict) {
  Read(std::string(ZQ_DEMO_DIR) + "/Demo_01.inp");
  data().lasten.clear();
  const std::string tail = results(printlist("Empty_01", "keine Lasten"));
  EXPECT_NE(tail.find("Keine Lasten: es gibt nichts nachzuweisen."), std::string::npos);
  EXPECT_NE(tail.find("╬b!!"), std::string::npos);
  EXPECT_EQ(tail.find("Maximale Ausnutzung"), std::string::npos);
  EXPECT_EQ(tail.find("Nachweis erfüllt"), std::string::npos);
  EXPECT_TRUE(Tables(cp437::from_utf8(tail)).empty());
}

// Both checks off (the bearing follows the member check for a middle plate):
// "Kein Nachweis gewählt" in place of the checks.
TEST_F(Notes, NoCheckChosenIsSaid) {
  Read(std::string(ZQ_DEMO_DIR) + "/Demo_01.inp");
  in().nw_verbindungsmittel = 0;
  in().nw_staebe = 0;
  std::string message;
  ASSERT_EQ(Print_List_Calculate_And_Write(&data(), &message), 1);
  EXPECT_EQ(message, "Die Druckliste enthält keinen Nachweis: kein Nachweis gewählt");
  const std::string list = Utf8(dir.read("Test_01.oli"));
  EXPECT_LT(list.find("Diese Druckliste enthält keinen Nachweis: kein Nachweis gewählt."), list.find("Eingabedaten"));
  const std::string tail = results(list);
  EXPECT_NE(tail.find("Kein Nachweis gewählt"), std::string::npos);
  EXPECT_EQ(tail.find("Maximale Ausnutzung"), std::string::npos);
}

// No fastener fits: the chapter names what bounds the area, member by
// member, with the values (a4,c = 3 d = 36 mm twice against b = 60 mm; a3,c
// = max(a3,t |sin α|; 3 d) = 84 mm across the grain with a3,t = max(7 d;
// 80 mm) = 84 mm at both ends of the side members, EN 1995-1-1 table 8.5;
// the steel plate's e1 = e2 = 1.2 d0 = 1.2 · 12 = 14.4 mm, EN 1993-1-8 table
// 3.3, with the hole d0 = d = 12 mm of a dowel that the plate's net section
// and bearing take).
TEST_F(Notes, WhenNoneFitsTheListNamesWhatBoundsTheArea) {
  Read(std::string(ZQ_DEMO_DIR) + "/Demo_01.inp");
  in().b_sh = 60.0;
  const std::string tail = results(printlist("None_01", "kein Verbindungsmittel liegt im zulässigen Bereich"));
  EXPECT_NE(tail.find("Fehler! zu wenig Verbindungsmittel im Seitenholz"), std::string::npos);
  EXPECT_NE(tail.find("Seitenholz: Breite b = 60 mm < Randabstände a4,c (oben) + a4,c (unten) = 36 + 36 = 72 mm"),
            std::string::npos);
  EXPECT_NE(tail.find("Seitenholz: Überstand links l1 = 700 mm ≥ Hirnholzabstand a3,c = 84 mm, rechts l2 = 200 mm "
                      "≥ Hirnholzabstand a3,c = 84 mm"),
            std::string::npos);
  EXPECT_NE(tail.find("Mittenholz: Breite b = 200 mm ≥ Randabstände a4,c (oben) + a4,c (unten) = 14.4 + 14.4 = "
                      "28.8 mm"),
            std::string::npos);
  EXPECT_EQ(tail.find("Maximale Ausnutzung"), std::string::npos);
}

}  // namespace
}  // namespace printtest
