// A staple that a file states predrilled: a staple is driven, never
// predrilled (EN 1995-1-1, 8.4(1) keeps for staples the rules of 8.3 for
// nails in holes that are not predrilled), so the reader takes it driven in
// every group the position designs and says so, as for the other values it
// takes otherwise than the file states them. Before, such a staple was
// designed driven without a word (and zq-printlist ended with exit 0).
#include <gtest/gtest.h>

#include <QStringList>

#include <string>

#include "bramid_2_data.h"
#include "catalogue.h"
#include "fastener_types.h"
#include "input_file.h"
#include "platform.h"
#include "test_support.h"

namespace {

// The staple 1.53 x 50 mm of the catalogue's first row (crown 9.18 mm,
// coated length 25 mm), its wire of 800 N/mm², as the window stores it, but
// predrilled as a file written by hand states it.
void predrilled_staple(VM_DATA_MASKE* m) {
  const FASTENER_ROW& r = Catalogue_ec5_klammer.rows[0];
  m->vm_typ = FT_STAPLE;
  m->vm_index = 0;
  m->l_index = 3;
  m->d = r.d;
  m->l = Fastener_Row_Length(&r, 3);
  m->lef = r.l_ef[3];
  m->dk = r.dk;
  m->f_uk = 800.0;
  m->vorgebohrt = 1;
}

const char* const kLead =
    "Eine Klammer wird eingeschlagen, nie vorgebohrt: DIN EN 1995-1-1, 8.4 behält für Klammern die Regeln von 8.3 "
    "für nicht vorgebohrte Nägel. Die Eingabedatei gibt sie als vorgebohrt an; bemessen wird sie nicht vorgebohrt:";

struct Case {
  const char* name;
  int mode;
  int arrangement;
  // The groups whose staple the file states predrilled.
  bool single, grid, circle_1, circle_2;
  // The note's lines (empty: no note), and the groups taken driven.
  const char* lines;
  bool single_driven, grid_driven, circle_1_driven, circle_2_driven;
};

// clang-format off
const Case kCases[] = {
    {"the single fastener, mode 0", BERECHNUNG_EINZEL_VM, 0, true, false, false, false,
     "Klammer (Einzelnachweis), vorgebohrt: ja \u2192 nein", true, false, false, false},
    {"the single fastener, capacity table", BERECHNUNG_TABELLE, 0, true, false, false, false,
     "Klammer (Einzelnachweis), vorgebohrt: ja \u2192 nein", true, false, false, false},
    {"the grid of a connection", BERECHNUNG_ANSCHLUSS, 2, false, true, false, false,
     "Klammer (Raster), vorgebohrt: ja \u2192 nein", false, true, false, false},
    {"both circles of a connection", BERECHNUNG_ANSCHLUSS, 4, false, false, true, true,
     "Klammer (Kreis 1), vorgebohrt: ja \u2192 nein\nKlammer (Kreis 2), vorgebohrt: ja \u2192 nein",
     false, false, true, true},
    // Groups the position does not design keep what the file states: their
    // design, once the engineer places them, takes them driven.
    {"every group, the grid designed", BERECHNUNG_ANSCHLUSS, 0, true, true, true, true,
     "Klammer (Raster), vorgebohrt: ja \u2192 nein", false, true, false, false},
    {"a connection's circle 2, one circle designed", BERECHNUNG_ANSCHLUSS, 3, false, false, false, true,
     "", false, false, false, false},
    {"the single fastener, the connection designed", BERECHNUNG_ANSCHLUSS, 0, true, false, false, false,
     "", false, false, false, false},
};
// clang-format on

TEST(DrivenStaple, AStaplePredrilledInAFileIsTakenDrivenWithANote) {
  zqtest::ScratchDir dir;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    BRAMID_2_DATA made;
    made.read_input_file("");
    made.input.berechnungsmodus = c.mode;
    made.input.anordnung = c.arrangement;
    made.input.t_sh = 30.0;
    made.input.t_mh = 60.0;
    const struct {
      bool predrilled;
      VM_DATA_MASKE* mask;
    } groups[] = {{c.single, &made.input.vm_maske},
                  {c.grid, &made.input.vm_raster},
                  {c.circle_1, &made.input.vm_kreis1},
                  {c.circle_2, &made.input.vm_kreis2}};
    for (const auto& g : groups)
      if (g.predrilled) predrilled_staple(g.mask);
    ASSERT_EQ(made.write_input_file(dir.file("Klammer_01.inp").c_str()), 1);

    platform::clear_recorded();
    BRAMID_2_DATA read;
    ASSERT_EQ(read.read_input_file(dir.file("Klammer_01.inp").c_str()), 1);
    const std::string lines = c.lines;
    if (lines.empty()) {
      EXPECT_TRUE(read.reading_notes().isEmpty());
      EXPECT_FALSE(platform::was_recorded("Message_Box"));
    } else {
      ASSERT_EQ(read.reading_notes().size(), 1);
      const QStringList& note = read.reading_notes()[0];
      EXPECT_EQ(note.value(0).toStdString(), kLead);
      EXPECT_EQ(note.mid(1).join(QLatin1Char('\n')).toStdString(), lines);
      EXPECT_TRUE(platform::was_recorded("Message_Box Hinweis: " + std::string(kLead) + "\n\n" + lines));
    }
    const BRAMID_2_INPUT& in = read.input;
    const struct {
      bool predrilled, driven;
      const VM_DATA_MASKE* mask;
    } read_groups[] = {{c.single, c.single_driven, &in.vm_maske},
                       {c.grid, c.grid_driven, &in.vm_raster},
                       {c.circle_1, c.circle_1_driven, &in.vm_kreis1},
                       {c.circle_2, c.circle_2_driven, &in.vm_kreis2}};
    for (const auto& g : read_groups) {
      if (g.predrilled) {
        EXPECT_EQ(g.mask->vorgebohrt, g.driven ? 0 : 1);
      }
    }
  }
}

}  // namespace
