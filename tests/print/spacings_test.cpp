// The list states the spacings and distances of the arrangement against the
// minimums of every member it passes through, each circle's spacing along the
// circle, and refuses an arrangement that breaks them, from the file as
// zq-printlist reads it. Minimums by hand from EN 1995-1-1 Tables 8.4 and 8.5
// and EN 1993-1-8 Table 3.3 (p = 2.4 d0, e = 1.2 d0, d0 the plate's hole as
// the group states it: the normal clearance hole of a bolt, d + 2 mm for
// M16; the demo's dowels drilled to d); values printed with one decimal
// (tolerance 0.05 mm).
#include <cmath>
#include <filesystem>
#include <limits>
#include <sstream>

#include "build_paths.h"
#include "codepage.h"
#include "print_fixture.h"

namespace printtest {
namespace {

class Spacings : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    Read(std::string(ZQ_DEMO_DIR) + "/Demo_01.inp");
  }
  // The list zq-printlist makes of the data object, as UTF-8. A refused
  // arrangement's list holds no check: exit code 5, and its head says so.
  std::string list() {
    int code = -1;
    const std::string text = Utf8(Printlist_Of_Position(&code));
    const bool refused = text.find("Fehler! Die Anordnung hält die Mindestabstände nicht ein") != std::string::npos;
    EXPECT_EQ(code, refused ? 5 : 0);
    EXPECT_EQ(text.find("Diese Druckliste enthält keinen Nachweis: die Anordnung hält die Mindestabstände nicht "
                        "ein.") != std::string::npos,
              refused);
    return text;
  }
  // Two steel side plates 10 mm (S235) on a C30 middle member 140 x 200, M16
  // bolts in the normal holes of steel construction (EN 1090-2, Table 11: d0
  // = 18 mm) in 2 rows and 3 columns; the demo's load combinations on the ends these members bring.
  void two_plates(double dx, double dy) {
    in().holzart_sh = 12;
    in().guete_sh = 5;
    in().t_sh = 10;
    in().holzart_mh = 0;
    in().guete_mh = 7;  // C30
    in().t_mh = 140;
    in().b_sh = in().b_mh = 200;
    in().seitig_sh = 2;
    in().seitig_mh = 1;
    Loads_Onto_Present_Ends();
    in().l1_sh = 180;
    in().l2_sh = 500;
    in().l1_mh = 700;
    in().l2_mh = 200;
    in().zeilen = 2;
    in().spalten = 3;
    in().vm_dx = dx;
    in().vm_dy = dy;
    VM_DATA_MASKE& m = in().vm_raster;
    m.vm_typ = 30;
    m.d = 16;
    m.l = 180;
    m.stahl_guete = -1;
    m.f_uk = 400;
    m.blech_loch = PLATE_HOLE_NORMAL;
  }
  // 8 dowels (the demo's) on r1 = 100 and 4 on r2.
  void two_circles(double r2) {
    in().anordnung = 4;
    in().r1 = 100;
    in().n_r1 = 8;
    in().r2 = r2;
    in().n_r2 = 4;
    in().r1_alfa = in().r2_alfa = 0;
    in().vm_kreis1 = in().vm_kreis2 = in().vm_raster;
    in().b_sh = in().b_mh = 300;
  }
  // The numbers of a line from a word on, up to the first word that is no
  // number; "---" (no value) reads as NaN.
  static std::vector<double> numbers(const std::string& line, size_t from) {
    std::vector<double> v;
    std::istringstream in(line.substr(from));
    for (std::string word; in >> word;) {
      if (word == "---") {
        v.push_back(std::numeric_limits<double>::quiet_NaN());
        continue;
      }
      size_t used = 0;
      try {
        v.push_back(std::stod(word, &used));
      } catch (const std::exception&) {
        break;
      }
      if (used != word.size()) {
        v.pop_back();
        break;
      }
    }
    return v;
  }
  // The table row of a member: the numbers after "vorh." (the arrangement)
  // or after "min." on the line below (the member's minimums).
  static std::vector<double> row(const std::string& text, const std::string& member, bool minimums) {
    const std::vector<std::string> lines = Lines(text);
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
      const size_t at = lines[i].find("vorh.");
      if (lines[i].find(member) == std::string::npos || at == std::string::npos) continue;
      if (!minimums) return numbers(lines[i], at + 5);
      const size_t min_at = lines[i + 1].find("min.");
      return min_at == std::string::npos ? std::vector<double>() : numbers(lines[i + 1], min_at + 4);
    }
    return {};
  }
  static void expect_row(const std::vector<double>& got, std::initializer_list<double> expected,
                         const std::string& what) {
    ASSERT_EQ(got.size(), expected.size()) << what;
    size_t i = 0;
    for (double e : expected) {
      if (std::isnan(e))
        EXPECT_TRUE(std::isnan(got[i])) << what << " column " << i;
      else
        EXPECT_NEAR(got[i], e, 0.05) << what << " column " << i;
      ++i;
    }
  }
};

constexpr double kNo = std::numeric_limits<double>::quiet_NaN();

// 45/45: the plates keep 2.4 * 18 = 43.2, the C30 member not a1 = (4 + 1)
// 16 = 80 and a2 = 4 * 16 = 64 (the window once filled 40.8 and the check
// passed at 82 %). The table states both members; the results give way to
// the refusal. Distances: columns at -45, 0, 45, rows at +-22.5; the plates
// (200 wide, 180 to the left end) 180 - 45 = 135, 500 - 45 = 455, 100 - 22.5
// = 77.5 against 1.2 * 18 = 21.6; the timber (700, 200) 655, 155, 77.5
// against the unloaded a3,c = (1 + 6 sin 90°) 16 = 112 and a4,c = 3 * 16 =
// 48 (the refused arrangement's forces are those of the demo's loads along
// the members: they load neither the timber's edges nor its left end; its
// right end is loaded, a3,t = max(7 d, 80) = 112 as well).
TEST_F(Spacings, TheListStatesEachMembersMinimumsAndRefusesWhatBreaksThem) {
  two_plates(45, 45);
  std::string text = list();
  expect_row(row(text, "Bleche", false), {45.0, kNo, 135.0, 455.0, 77.5, 77.5}, "plates");
  expect_row(row(text, "Bleche", true), {43.2, kNo, 21.6, 21.6, 21.6, 21.6}, "plate minimums");
  expect_row(row(text, "Mittenholz", false), {45.0, 45.0, 655.0, 155.0, 77.5, 77.5}, "timber");
  expect_row(row(text, "Mittenholz", true), {80.0, 64.0, 112.0, 112.0, 48.0, 48.0}, "timber minimums");
  EXPECT_NE(text.find("Mittenholz (DIN EN 1995-1-1, Tab. 8.4): a1 = 45.0 mm < 80.0 mm, a2 = 45.0 mm < 64.0 mm"),
            std::string::npos);
  EXPECT_EQ(text.find("Nachweis erfüllt"), std::string::npos);
  EXPECT_EQ(Count(text, "Die Anordnung hält die Mindestabstände nicht ein"), 2);  // the table's and the results'

  // 80/64 keeps both members' minimums, and the checks run.
  two_plates(80, 64);
  text = list();
  expect_row(row(text, "Mittenholz", false), {80.0, 64.0, 620.0, 120.0, 68.0, 68.0}, "timber at 80/64");
  EXPECT_NE(text.find("Die Anordnung hält die Mindestabstände aller Bauteile ein."), std::string::npos);
  EXPECT_NE(text.find("Maximale Ausnutzung der Verbindungsmittel"), std::string::npos);
}

// Two circles of the demo's 12 mm dowels in C24 side members (a1 = (3 + 2)
// 12 = 60, a2 = 3 * 12 = 36) on the steel middle plate (2.4 * 12 = 28.8):
//   circle 1, 8 on r 100: chord 2 * 100 sin 22.5° = 76.5; its chords run at
//     22.5° and 67.5° to the grain and ask 60 / cos 22.5° = 64.9;
//   circle 2, 4 on r 40: chord 2 * 40 sin 45° = 56.6 at 45°: 36 / sin 45° =
//     50.9;
//   the circles 100 - 40 = 60 apart, at least the larger spacing 60.
// N = 55 kN ("LK 3 Wind") on 12 fasteners: 4.583 kN each. Circle 2 without a
// radius puts four fasteners on the node: refused, nothing designed.
TEST_F(Spacings, EachCirclesSpacingAlongTheCircle) {
  two_circles(40);
  std::string text = list();
  EXPECT_NE(text.find("Kreis 1: 8 Verbindungsmittel auf r = 100.0 mm, Abstand auf dem Kreis 2 r sin(π/n) = 76.5 mm "
                      "≥ 64.9 mm (Seitenhölzer)"),
            std::string::npos);
  EXPECT_NE(text.find("Kreis 2: 4 Verbindungsmittel auf r = 40.0 mm, Abstand auf dem Kreis 2 r sin(π/n) = 56.6 mm ≥ "
                      "50.9 mm (Seitenhölzer)"),
            std::string::npos);
  EXPECT_NE(text.find("Kreise 1 und 2: Abstand |r1 - r2| = 60.0 mm ≥ 60.0 mm (Seitenhölzer)"), std::string::npos);
  // The fastener table of the governing combination: F_tot of each of the 12.
  std::vector<int> carrying(13, 0);
  for (const std::string& line : Fastener_Table(cp437::from_utf8(text)).rows) {
    const std::vector<double> v = Row_Numbers(line);
    if (v.size() < 7 || v[0] < 1 || v[0] > 12 || v[0] != std::floor(v[0])) continue;
    if (std::fabs(v[6] - 55.0 / 12.0) < 0.0005) carrying[static_cast<int>(v[0])] = 1;
  }
  for (int j = 1; j <= 12; ++j) EXPECT_EQ(carrying[j], 1) << "fastener " << j;

  two_circles(0.0);
  text = list();
  EXPECT_NE(text.find("Kreis 2: Radius r2 = 0.0 mm; ein Radius muss größer als 0 sein."), std::string::npos);
  EXPECT_EQ(text.find("Nachweis erfüllt"), std::string::npos);
  EXPECT_EQ(text.find("Kräfte pro Verbindungsmittelpunkt"), std::string::npos);

  // A negative radius is no value of the position file at all: its reader
  // refuses the file, naming the field, and no list is written.
  two_circles(-40.0);
  const std::string inp = dir.file("Negative_01.inp"), oli = dir.file("Negative_01.oli");
  ASSERT_EQ(data().write_input_file(inp.c_str()), 1);
  zqtest::EnvGuard console("ZQ_BACKEND", nullptr);  // the message to standard error
  std::string out;
  EXPECT_EQ(Run_Program(ZQ_PRINTLIST_PROGRAM, {inp, oli}, &out), 2) << out;
  EXPECT_NE(out.find("Radius von Kreis 2 in mm (r2)"), std::string::npos) << out;
  EXPECT_FALSE(std::filesystem::exists(oli));
}

// The report's diagonal (C24 60/160 at 45°, wood screws 8 × 160 in 2 × 3 at
// 60/60, loads along it) as the window saved it: the screws' forces point
// towards the diagonal's right end, 60 mm beyond the last column, a loaded
// end: a3,t = max(7 d, 80 mm) = 80 mm (EN 1995-1-1, Table 8.4, screws of
// 8 mm with the bolts' rules), refused; its left end (260 mm) is unloaded
// (a3,c = 7 d = 56). The chapter says per end and edge t or c and why, the
// refusal names the fastener, the distance and the combination.
TEST_F(Spacings, EachEndAndEdgeIsLoadedOrNotAndWhy) {
  Read(std::string(ZQ_TEST_DATA_DIR) + "/diagonal_on_chord.inp");
  const std::string text = list();
  EXPECT_NE(text.find("Seitenholz 1: Enden links a3,c (keine Kraft zum Ende), rechts a3,t (Nr. 5, Last 1: Kraft "
                      "zum Ende, α = 0.0°)"),
            std::string::npos)
      << text;
  expect_row(row(text, "Seitenholz 1", false), {60.0, 60.0, 260.0, 60.0, 50.0, 50.0}, "diagonal");
  EXPECT_NEAR(row(text, "Seitenholz 1", true)[3], 80.0, 0.05);
  EXPECT_NE(text.find("Seitenholz 1, Ende rechts (DIN EN 1995-1-1, Tab. 8.4): Verbindungsmittel 5: 60.0 mm < a3,t = "
                      "80.0 mm (Last 1: Kraft zum Ende, α = 0.0°)"),
            std::string::npos);
  EXPECT_EQ(text.find("Nachweis erfüllt"), std::string::npos);
  // 20 mm more at that end keep it, and the checks run.
  in().l2_sh += 20.0;
  const std::string kept = list();
  EXPECT_NE(kept.find("Die Anordnung hält die Mindestabstände aller Bauteile ein."), std::string::npos);
  EXPECT_NE(kept.find("Maximale Ausnutzung der Verbindungsmittel"), std::string::npos);
}

// The diagonal's position file itself, as the window of an earlier version
// saved it, listed by zq-printlist: the list holds no check, so the program
// ends with 5 (not 0, which a script takes for a list to sign), standard
// error says why, and the list says it at its head before the input data.
TEST_F(Spacings, TheDiagonalsListHoldsNoCheckAndEndsWithItsOwnExitCode) {
  const std::string inp = dir.file("Diagonal_01.inp"), oli = dir.file("Diagonal_01.oli");
  std::filesystem::copy_file(std::string(ZQ_TEST_DATA_DIR) + "/diagonal_on_chord.inp", inp);
  zqtest::EnvGuard console("ZQ_BACKEND", nullptr);  // the message to standard error
  std::string out;
  EXPECT_EQ(Run_Program(ZQ_PRINTLIST_PROGRAM, {inp, oli}, &out), 5) << out;
  EXPECT_NE(out.find("zq-printlist: Die Druckliste enthält keinen Nachweis: die Anordnung hält die "
                     "Mindestabstände nicht ein"),
            std::string::npos)
      << out;
  const std::string text = Utf8(dir.read("Diagonal_01.oli"));
  const size_t head = text.find(
      "Diese Druckliste enthält keinen Nachweis: die Anordnung hält die Mindestabstände "
      "nicht ein.");
  ASSERT_NE(head, std::string::npos);
  EXPECT_LT(head, text.find("Eingabedaten"));
  EXPECT_NE(text.find("╬b!!", head), std::string::npos);
  EXPECT_EQ(text.find("Maximale Ausnutzung"), std::string::npos);
}

// Nails beside a steel plate keep 0.7 of the timber's a1 and a2 (EN
// 1995-1-1, 8.3.1.4(2)); the rule says so with the multiplication sign,
// which code page 437 lacks: the .oli file holds the print fonts' byte 0x9E
// for it (it held "?"), which the viewer and its PDF show as "×".
TEST_F(Spacings, TheMultiplicationSignReachesTheListAndItsPdf) {
  // The short nail's position (4.2 × 50, C24) through a steel plate of 3 mm.
  Read(std::string(ZQ_TEST_DATA_DIR) + "/short_nail.inp");
  in().holzart_sh = 12;  // steel plate S235
  in().guete_sh = 5;
  in().t_sh = 3;
  in().t_mh = 60;
  int code = -1;
  const std::string dos = Printlist_Of_Position(&code);
  EXPECT_NE(dos.find("Tab. 8.2, a1 und a2 \x9E 0,7 nach 8.3.1.4(2)"), std::string::npos) << Utf8(dos);
  EXPECT_EQ(dos.find("a1 und a2 ? 0,7"), std::string::npos);
  const std::string pdf = dir.file("Case_01.pdf");
  std::string out;
  ASSERT_EQ(Run_Program(ZQ_OLIVIEW_PROGRAM, {"--pdf", pdf, dir.file("Case_01.oli")}, &out), 0) << out;
  ASSERT_EQ(Run_Program("pdftotext", {pdf, dir.file("Case_01.txt")}, &out), 0) << out;
  EXPECT_NE(dir.read("Case_01.txt").find("a1 und a2 × 0,7 nach 8.3.1.4(2)"), std::string::npos);
}

// A circle of the demo's 8 dowels of 12 mm on r = 90 in side members 300
// wide, loaded by a moment alone: each dowel's force runs along the circle.
// The top one (Nr. 3, at 90°) is nearest to its minimum at the upper edge,
// 150 - 90 = 60 mm against a4,c = 3 d = 36 mm, and its force runs along the
// grain: no force towards that edge. Nr. 2 at 45° pushes towards it at 45°
// to the grain: 150 - 90 sin 45° = 86.4 mm against a4,t = (2 + 2 sin 45°) d
// = 41.0 mm (EN 1995-1-1, Table 8.5). The line names the unloaded one and
// says on a line of its own that another pushes towards the edge (it said
// "keine Kraft zum Rand" of the edge).
TEST_F(Spacings, AnEdgeWithoutForceOfItsNearestFastenerNamesTheOnesThatPush) {
  in().anordnung = 3;
  in().r1 = 90;
  in().n_r1 = 8;
  in().r1_alfa = 0;
  in().vm_kreis1 = in().vm_raster;
  in().b_sh = in().b_mh = 300;
  in().l1_sh = in().l2_sh = in().l1_mh = in().l2_mh = 500;
  KNOTEN_SCHNITTGROESSEN last = data().lasten.first();
  for (NODE_BAR& b : last.staebe) b.N = b.V = b.M = 0.0;
  last.staebe[0].M = 3.0;
  last.staebe[3].M = -3.0;
  data().lasten = {last};
  const std::string text = list();
  EXPECT_NE(text.find("Kreis 1, Seitenhölzer: Ränder oben a4,c (keine Kraft zum Rand bei Nr. 3), unten a4,c (keine "
                      "Kraft zum Rand bei Nr. 7)"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Kreis 1, Seitenhölzer, Rand oben: Nr. 2, Last 1: Kraft zum Rand, α = 45.0°: 86.4 mm ≥ a4,t = "
                      "41.0 mm"),
            std::string::npos);
  EXPECT_NE(text.find("Kreis 1, Seitenhölzer, Rand unten: Nr. 6, Last 1: Kraft zum Rand, α = 45.0°: 86.4 mm ≥ a4,t = "
                      "41.0 mm"),
            std::string::npos);
}

// The demo's side members narrowed to 160 mm: their dowels of 12 mm keep
// a4,c = 3 d = 36 mm from the edges, so the rows at ±48 mm leave the area
// (80 - 48 = 32 < 36) and 3 of the 9 are placed; the chapter says it of the
// placed ones and that the others were not placed.
TEST_F(Spacings, FewerPlacedThanAskedAreNamed) {
  in().b_sh = 160.0;
  const std::string text = list();
  EXPECT_NE(text.find("Nur 3 von 9 Verbindungsmitteln liegen im zulässigen Bereich"), std::string::npos);
  EXPECT_NE(text.find("Die 3 gesetzten Verbindungsmittel halten die Mindestabstände aller Bauteile ein; die übrigen "
                      "6 der Anordnung liegen nicht im zulässigen Bereich und sind nicht gesetzt."),
            std::string::npos);
  EXPECT_EQ(text.find("Die Anordnung hält die Mindestabstände aller Bauteile ein."), std::string::npos);
}

// The demo's dowels of 12 mm on one circle of r = 100 in its steel middle
// plate (d0 = d = 12): the plate's rule names its hole once, and the
// circle's line spacing against EN 1993-1-8, Table 3.3 for staggered lines:
// 12 places, p2 = 100 (cos 15° - cos 45°) = 25.9 mm >= 1.2 d0 = 14.4 mm.
TEST_F(Spacings, ACirclesLineSpacingInThePlate) {
  in().anordnung = 3;
  in().r1 = 100;
  in().n_r1 = 12;
  in().r1_alfa = 0;
  in().vm_kreis1 = in().vm_raster;
  in().b_sh = in().b_mh = 300;
  const std::string text = list();
  EXPECT_NE(text.find("Mittenblech: DIN EN 1993-1-8, Tab. 3.3 (2,4 d0, 1,2 d0; d0 = 12 mm)"), std::string::npos)
      << text;
  EXPECT_NE(text.find("Kreis 1, Mittenblech: Reihenabstand p2 = r (cos(π/n) - cos(3π/n)) = 25.9 mm ≥ 1,2 d0 = 14.4 "
                      "mm (d0 = 12.0 mm;"),
            std::string::npos);
}

}  // namespace
}  // namespace printtest
