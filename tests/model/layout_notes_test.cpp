// The count of fasteners that an arrangement asks for, and the notes on what
// the layout leaves out.
#include <gtest/gtest.h>

#include "bramid_2_data.h"
#include "layout.h"
#include "platform.h"

namespace {

TEST(RequestedFasteners, ByArrangement) {
  struct Case {
    int anordnung, zeilen, spalten, n_r1, n_r2, requested;
  };
  // clang-format off
  const Case cases[] = {
      {0, 3, 3, 5, 7, 9},    // grid along the side member: rows x columns
      {1, 2, 4, 5, 7, 8},    // grid along the middle member
      {2, 3, 1, 5, 7, 3},    // diamond grid
      {3, 3, 3, 5, 7, 5},    // one circle
      {4, 3, 3, 5, 7, 12},   // two circles
      {0, -2, 3, 0, 0, 0},   // a damaged count asks for none
      {4, 0, 0, -1, 6, 6},
      {0, 100000, 100000, 0, 0, 2147483647},  // held at the largest int
      {5, 3, 3, 5, 7, 0},    // no arrangement
  };
  // clang-format on
  for (const Case& c : cases)
    EXPECT_EQ(Requested_Fasteners(c.anordnung, c.zeilen, c.spalten, c.n_r1, c.n_r2), c.requested) << c.anordnung;
}

class LayoutNotes : public ::testing::Test {
 protected:
  void SetUp() override {
    set_input_defaults(&in());
    data().vm_gruppe.positionen.clear();
    data().results_current = 0;
    platform::clear_recorded();
  }
  static BRAMID_2_DATA& data() { return bramid_2_data; }
  static BRAMID_2_INPUT& in() { return bramid_2_data.input; }

  // A splice of two C24 members along the grain (double shear), dowels
  // d = 12 mm, long members on both sides of the node, no edge or end
  // loaded: EN 1995-1-1 table 8.5 at 90 degrees (the layout's envelope) gives
  // a3,c = max(a3,t |sin 90|; 3 d) = 84 mm (a3,t = max(7 d; 80) = 84) and
  // a4,c = 3 d = 36 mm.
  static void dowel_splice(double b) {
    in().berechnungsmodus = BERECHNUNG_ANSCHLUSS;
    in().schnittig = 2;
    in().holzart_sh = in().holzart_mh = 0;
    in().guete_sh = in().guete_mh = 5;
    in().t_sh = 60;
    in().t_mh = 100;
    in().alfa_sh = in().alfa_mh = 0;
    in().b_sh = in().b_mh = b;
    in().l1_sh = in().l2_sh = in().l1_mh = in().l2_mh = 600;
    in().rand_sh_o_zug = in().rand_sh_u_zug = in().rand_mh_o_zug = in().rand_mh_u_zug = 0;
    in().rand_sh_l_zug = in().rand_sh_r_zug = in().rand_mh_l_zug = in().rand_mh_r_zug = 0;
    for (VM_DATA_MASKE* k : {&in().vm_raster, &in().vm_kreis1, &in().vm_kreis2}) {
      k->vm_typ = 29;
      k->d = 12;
      k->schnittig = 2;
    }
  }
  static QString note() { return data().omitted_fasteners_note(); }
};

// Each case leaves fasteners out of the area; the note counts them.
TEST_F(LayoutNotes, FastenersLeftOutByTheLayoutAreCounted) {
  // 3 x 3 grid, rows 36 mm apart in members 108 mm deep: the outer rows lie
  // 54 - 36 = 18 mm from the edges, a4,c = 36 mm: only the middle row.
  dowel_splice(108);
  in().anordnung = 0;
  in().zeilen = in().spalten = 3;
  in().vm_dx = 84;
  in().vm_dy = 36;
  ASSERT_EQ(data().check_nachweise(0), 0);
  EXPECT_EQ(data().vm_gruppe.positionen.size(), 3);
  EXPECT_EQ(data().vm_gruppe.requested, 9);
  EXPECT_EQ(note().toStdString(),
            "Nur 3 von 9 Verbindungsmitteln liegen im zulässigen Bereich; die übrigen 6 werden nicht nachgewiesen.");

  // Rows 48 mm apart (a2 = 4 d of a bolt that is not a fitted one) in 200 mm:
  // 100 - 48 = 52 >= 36, all nine; no note.
  dowel_splice(200);
  in().anordnung = 0;
  in().zeilen = in().spalten = 3;
  in().vm_dx = 84;
  in().vm_dy = 48;
  ASSERT_EQ(data().check_nachweise(0), 0);
  EXPECT_EQ(data().vm_gruppe.positionen.size(), 9);
  EXPECT_TRUE(note().isEmpty());
  // ... and in 130 mm: 65 - 48 = 17 < 36, only the middle row.
  in().b_sh = in().b_mh = 130;
  ASSERT_EQ(data().check_nachweise(0), 0);
  EXPECT_EQ(data().vm_gruppe.positionen.size(), 3);
  EXPECT_TRUE(note().startsWith(QStringLiteral("Nur 3 von 9 ")));

  // A side member that ends 81 mm right of the node (the free end of a
  // template, 0.75 b with b = 108): a3,c = 84 mm leaves the area ending at
  // x = -3 mm; of the columns at -84, 0 and 84 only the left one.
  dowel_splice(108);
  in().l2_sh = 81;
  in().anordnung = 0;
  in().zeilen = 1;
  in().spalten = 3;
  in().vm_dx = 84;
  ASSERT_EQ(data().check_nachweise(0), 0);
  EXPECT_EQ(data().vm_gruppe.positionen.size(), 1);
  EXPECT_TRUE(note().startsWith(QStringLiteral("Nur 1 von 3 ")));

  // Two circles: four dowels on r1 = 120 mm, two on r2 = 30 mm from 0
  // degrees in members 150 mm deep: the points at 90 and 270 degrees of
  // circle 1 lie 120 mm from the axis, beyond 75 - 36 = 39 mm; the others
  // keep 36 mm from the edges and 60 mm from each other along the grain.
  dowel_splice(150);
  in().anordnung = 4;
  in().n_r1 = 4;
  in().n_r2 = 2;
  in().r1 = 120;
  in().r2 = 30;
  in().r1_alfa = in().r2_alfa = 0;
  ASSERT_EQ(data().check_nachweise(0), 0) << data().arrangement_refusal().toStdString();
  EXPECT_EQ(data().vm_gruppe.positionen.size(), 4);
  EXPECT_EQ(data().vm_gruppe.requested, 6);
  EXPECT_TRUE(note().startsWith(QStringLiteral("Nur 4 von 6 ")));
}

// None placed: no count note; the message names the limits of both members
// and says which leave no room.
TEST_F(LayoutNotes, NoneFitsNamesTheLimits) {
  dowel_splice(60);
  in().anordnung = 0;
  in().zeilen = in().spalten = 1;
  EXPECT_EQ(data().check_nachweise(1), 1);
  EXPECT_TRUE(data().vm_gruppe.positionen.isEmpty());
  EXPECT_TRUE(note().isEmpty());
  const QStringList lines = data().no_fastener_text().split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 6);
  EXPECT_EQ(lines[0], QStringLiteral("Fehler! zu wenig Verbindungsmittel im Seitenholz"));
  EXPECT_EQ(lines[2].toStdString(),
            "Seitenholz: Breite b = 60 mm < Randabstände a4,c (oben) + a4,c (unten) = 36 + 36 = 72 mm");
  EXPECT_EQ(lines[5].toStdString(),
            "Mittenholz: Überstand links l1 = 600 mm ≥ Hirnholzabstand a3,c = 84 mm, rechts l2 = 600 mm ≥ "
            "Hirnholzabstand a3,c = 84 mm");
  EXPECT_TRUE(platform::was_recorded("Seitenholz: Breite b = 60 mm < "));
  // Only what leaves no room: both widths.
  const QStringList limiting = data().no_fastener_text(true).split(QLatin1Char('\n'));
  ASSERT_EQ(limiting.size(), 4);
  EXPECT_EQ(limiting[2], lines[2]);
  EXPECT_TRUE(limiting[3].startsWith(QStringLiteral("Mittenholz: Breite b = 60 mm < ")));

  // Room everywhere, but no position in it: two columns at +-100 mm in
  // members that end 150 mm from the node on both sides (the area runs from
  // -66 to 66 mm).
  dowel_splice(200);
  in().l1_sh = in().l2_sh = in().l1_mh = in().l2_mh = 150;
  in().zeilen = 1;
  in().spalten = 2;
  in().vm_dx = 200;
  EXPECT_EQ(data().check_nachweise(0), 1);
  EXPECT_TRUE(data().no_fastener_text().endsWith(
      QStringLiteral("Die Abstände lassen Platz, aber keine Position der Anordnung liegt im gemeinsamen Bereich "
                     "beider Hölzer.")));
}

}  // namespace
