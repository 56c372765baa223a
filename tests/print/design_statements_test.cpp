// The list states what was designed: the predrilling of a wood screw as the
// design takes it, a bolt washer below the 3 d of EN 1995-1-1 10.4.3, the
// crossing angle and the other inputs as typed, and the sketch that names
// the spacings when its option is chosen in the connection mode.
#include <cstring>

#include "build_paths.h"
#include "print_fixture.h"
#include "print_list.h"

namespace printtest {
namespace {

using DesignStatements = PrintTest;

std::string description(VM_DATA_MASKE* m) {
  return Utf8(Capture([m](FILE* f) { Print_Fastener_Description(&bramid_2_data, f, m); }));
}

// Wood screws from 8 mm on are designed as predrilled whatever the mask says
// (the design takes the predrilled rules; EN 1995-1-1, 10.4.5 asks for
// predrilling above 6 mm in softwood): the list says so. A screw between
// 6 and 8 mm left without predrilling is designed so and named with 10.4.5.
TEST_F(DesignStatements, AWoodScrewIsPrintedAsItWasDesigned) {
  VM_DATA_MASKE& m = in().vm_raster;
  std::memset(&m, 0, sizeof m);
  m.vm_typ = 5;
  m.l = 100.0;
  const struct {
    double d;
    const char* predrilled;
    bool note;
  } cases[] = {
      {8.0, ", vorgebohrt, M", false}, {7.0, ", nicht vorgebohrt, M", true}, {6.0, ", nicht vorgebohrt, M", false}};
  for (const auto& c : cases) {
    m.d = c.d;
    const std::string text = description(&m);
    EXPECT_NE(text.find(c.predrilled), std::string::npos) << c.d << ": " << text;
    EXPECT_EQ(text.find("10.4.5 verlangt Vorbohren") != std::string::npos, c.note) << c.d;
  }
}

// A bolt M16 with a washer of 44 mm, typed with "automatisch" off: below
// 3 d = 48 mm (EN 1995-1-1, 10.4.3), marked; 56 mm (the automatic washer)
// is not. The bolt of a connector C1 at M12: 3 · 12 = 36 mm > 30 mm.
TEST_F(DesignStatements, ABoltWasherBelowThreeDiametersIsNamed) {
  VM_DATA_MASKE& m = in().vm_raster;
  std::memset(&m, 0, sizeof m);
  m.vm_typ = 30;
  m.d = 16.0;
  m.stahl_guete = 23;
  m.unterleg_calc = 1;
  m.du = 44.0;
  std::string text = description(&m);
  EXPECT_NE(text.find("Unterlegscheibe d = 44 mm < 3 d = 48 mm: DIN EN 1995-1-1, 10.4.3 verlangt mindestens 3 d"),
            std::string::npos)
      << text;
  m.du = 56.0;
  EXPECT_EQ(description(&m).find("< 3 d"), std::string::npos);

  m.vm_typ = 26;
  m.d = 65.0;
  m.bolzen_index = 3;  // 12 mm
  m.du = 30.0;
  EXPECT_NE(description(&m).find("Unterlegscheibe d = 30 mm < 3 d = 36 mm"), std::string::npos);
}

// Resistance mode: the crossing angle typed as 30° (the middle member at 30°
// from the side member) prints as 30.00°, not -30.00°.
TEST_F(DesignStatements, TheCrossingAngleIsPrintedAsTyped) {
  in().berechnungsmodus = BERECHNUNG_EINZEL_VM;
  in().kled = 2;
  in().alfa_sh = 0.0;
  in().alfa_mh = 30.0;
  const std::string text = Utf8(Capture([](FILE* f) { Print_General_Data(&bramid_2_data, f); }));
  EXPECT_NE(text.find("Winkel der Hölzer(Bleche) zueinander: 30.00°"), std::string::npos) << text;
}

// "Skizze mit Bezeichnung der Randabstände" in the connection mode draws the
// sketch that names the spacings and distances (a1 to a4,c), as in the
// resistance mode; without the option there is none.
TEST_F(DesignStatements, TheSpacingSketchOptionDrawsInTheConnectionList) {
  std::string list = Utf8(Demo_List("Demo_01.inp"));
  EXPECT_EQ(list.find("Bezeichnung der Randabstände nach DIN EN 1995, Bild 8.7"), std::string::npos);
  in().druck_optionen |= 1 << 1;
  list = Utf8(Write_List());
  EXPECT_NE(list.find("Bezeichnung der Randabstände nach DIN EN 1995, Bild 8.7"), std::string::npos);
  for (const char* name : {"a1", "a2", "a3,t", "a3,c", "a4,t", "a4,c"})
    EXPECT_NE(list.find(name), std::string::npos) << name;
}

// The staple's crown line says what the design takes: the lateral factor 0.7
// of EN 1995-1-1, 8.4(5) where the crown makes 30° or less with the grain of
// the side member under it (160° is 20° between the lines), none from the
// middle member's angle, whose angle below 30° reduces only the withdrawal
// and head parts.
TEST_F(DesignStatements, TheStaplesCrownLineSaysWhatTheDesignTakes) {
  in().berechnungsmodus = BERECHNUNG_EINZEL_VM;
  in().holzart_sh = in().holzart_mh = MAT_SOFTWOOD;
  in().vm_maske.vm_typ = FT_STAPLE;
  const struct {
    double side, middle;
    const char* side_text;
    const char* middle_text;
  } rows[] = {
      {30.0, 90.0, "Klammerrücken-Faserwinkel ╗ = 30.0 ° ≤ 30° => Abminderung gem. 8.4(5) mit 0,7",
       "Klammerrücken-Faserwinkel ╗ = 90.0 ° ≥ 30° => keine Abminderung"},
      {160.0, 45.0,
       "Klammerrücken-Faserwinkel ╗ = 160.0 ° (zwischen den Linien 20.0 °) ≤ 30° => Abminderung gem. 8.4(5) mit 0,7",
       "Klammerrücken-Faserwinkel ╗ = 45.0 ° ≥ 30° => keine Abminderung"},
      {45.0, 20.0, "Klammerrücken-Faserwinkel ╗ = 45.0 ° > 30° => keine Abminderung gem. 8.4(5)",
       "Klammerrücken-Faserwinkel ╗ = 20.0 ° < 30° => Auszieh- und Kopfanteil mit 0,7"},
  };
  for (const auto& row : rows) {
    in().alfa_klammer_sh = row.side;
    in().alfa_klammer_mh = row.middle;
    const std::string text = Utf8(Capture([](FILE* f) { Print_General_Data(&bramid_2_data, f); }));
    EXPECT_NE(text.find(row.side_text), std::string::npos) << text;
    EXPECT_NE(text.find(row.middle_text), std::string::npos) << text;
  }
}

// The inputs the fields take with the decimals the input file keeps are
// stated so (they were cut to one decimal: a side member of 33.75 mm read
// "t/b = 33.8/123.5 mm" beside a design with 33.75 mm); values without more
// decimals read as before.
TEST_F(DesignStatements, TheInputsAreStatedAsTyped) {
  in().berechnungsmodus = BERECHNUNG_EINZEL_VM;
  in().schnittig = 1;
  in().kled = 2;
  in().holzart_sh = in().holzart_mh = MAT_SOFTWOOD;
  in().guete_sh = in().guete_mh = 5;  // C24
  VM_DATA_MASKE& m = in().vm_maske;
  m.vm_typ = FT_STAPLE;
  m.d = 1.534;
  m.l = 50.25;
  m.dk = 11.2;
  const struct {
    double t_sh, b_sh, alpha_sh, alpha_mh, crown;
    const char* stated[3];
  } rows[] = {
      {33.75,
       123.456789,
       10.1,
       30.3,
       32.55,
       {"t/b = 33.75/123.456789 mm", "Kraft-Faserwinkel ║ = 10.1 °, Klammerrücken-Faserwinkel ╗ = 32.55 ° > 30°",
        "Winkel der Hölzer(Bleche) zueinander: 20.20°"}},
      {60.0,
       200.0,
       -12.345,
       0.0,
       160.25,
       {"t/b = 60.0/200.0 mm",
        "Kraft-Faserwinkel ║ = -12.345 °, Klammerrücken-Faserwinkel ╗ = 160.25 ° (zwischen den Linien 19.75 °)",
        "Winkel der Hölzer(Bleche) zueinander: 12.345°"}},
  };
  for (const auto& row : rows) {
    in().t_sh = row.t_sh;
    in().b_sh = row.b_sh;
    in().alfa_sh = row.alpha_sh;
    in().alfa_mh = row.alpha_mh;
    in().alfa_klammer_sh = row.crown;
    const std::string text = Utf8(Capture([](FILE* f) { Print_General_Data(&bramid_2_data, f); }));
    for (const char* stated : row.stated) EXPECT_NE(text.find(stated), std::string::npos) << stated << "\n" << text;
  }
  EXPECT_NE(description(&m).find("Klammer, 1.534 x 50.25 mm, br = 11.2 mm"), std::string::npos) << description(&m);
}

}  // namespace
}  // namespace printtest
