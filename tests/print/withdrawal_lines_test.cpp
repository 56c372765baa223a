// The list states the thread a fastener's withdrawal was computed with, the
// thread inside the member that holds its point, and where a wood screw has
// less than 6 d of it that it has no withdrawal capacity and no rope share
// (EN 1995-1-1 8.7.2(3)), with the values; from the list that zq-printlist
// writes. Before, the list stated "l_ef = 60.0 mm" of a thread whose point
// stood 20 mm out of its member and F_ax,Rk over all of it, and nothing of
// the 6 d.
#include <cmath>
#include <string>

#include "build_paths.h"
#include "print_fixture.h"
#include "shown_fastener.h"

namespace printtest {
namespace {

class WithdrawalLines : public PrintTest {
 protected:
  // The short-nail position as a resistance of one fastener, the exact
  // method, C24 40 mm into C24 60 mm, one shear plane, with the withdrawal
  // paragraphs; its fastener a wood screw d 8 (type 2, core 5 mm, head 16
  // mm, washer 40 mm, f_u,k 400 N/mm² of its own) of l and thread l_ef with
  // the rope effect.
  void Wood_Screw(double l, double l_ef) {
    Read(std::string(ZQ_TEST_DATA_DIR) + "/short_nail.inp");
    in().berechnungsmodus = BERECHNUNG_EINZEL_VM;
    in().verfahren = 1;
    in().schnittig = 1;
    in().holzart_sh = in().holzart_mh = MAT_SOFTWOOD;
    in().guete_sh = in().guete_mh = 5;
    in().t_sh = 40;
    in().t_mh = 60;
    in().druck_optionen |= 1 << 2;
    VM_DATA_MASKE& m = in().vm_maske;
    m.vm_typ = 2;
    m.schnittig = 1;
    m.d = 8;
    m.d1 = 5;
    m.dk = 16;
    m.l = l;
    m.lef = l_ef;
    m.f_uk = 400;
    m.stahl_guete = kFreeTensileStrength;  // f_u,k as typed ("fuk frei")
    m.unterleg_calc = 1;
    m.du = 40;
    m.vorgebohrt = 1;
    m.rax_erhoehung = 1;
    // Its sizes typed, as the window stores a screw of no row of its list.
    m.frei = m.frei_schraube = 1;
  }
};

// Thread 40 mm (5 d) at the point, the point at the far face of the 60 mm
// member: 40 mm < 6 d = 48 mm, no withdrawal capacity, no rope share; the
// lateral line carries no rope share either (before: F_ax,Rk 4412.2 N and
// "+ ΔF_v,Rk (1103.1 N)").
TEST_F(WithdrawalLines, AWoodScrewWithLessThanSixDiametersOfThreadSaysSoWithTheValues) {
  Wood_Screw(100, 40);
  const std::string text = Utf8(Printlist_Of_Position());
  EXPECT_NE(text.find("Ausziehwiderstand:╬r Gewinde im Bauteil der Spitze (Seitenholz 2): l╬\\ef╬r = 40.0 mm < 6 d = "
                      "48.0 mm => kein Ausziehwiderstand und keine Seilwirkung (DIN EN 1995-1-1, 8.7.2(3): mindestens "
                      "6 d Gewinde im Bauteil der Spitze)"),
            std::string::npos)
      << text;
  EXPECT_NEAR(Number_After(text, "F╬\\ax,Rk╬r╬b = "), 0.0, 1e-9) << text;
  EXPECT_EQ(text.find("(Auszugskraft"), std::string::npos);
  EXPECT_EQ(text.find("úF╬\\v,Rk╬r╬b ("), std::string::npos) << text;
}

// Thread 76 mm, the point 20 mm out of the 60 mm member (l 120): 56 mm of
// the thread lie inside; the list states them and F_ax,Rk over them, which a
// checker recomputes from the printed f_ax,k (one decimal: tolerance 0.05 ·
// 8 · 56 = 22.4 N): f_ax,k 13.3 N/mm² (eq. (8.39): 0.52 · 8^-0.5 · 56^-0.1
// · 350^0.8 = 13.332), 13.332 · 8 · 56 = 5972.7 N (eq. (8.38)).
TEST_F(WithdrawalLines, ThePointStandingOutOfItsMemberWithdrawsTheThreadInside) {
  Wood_Screw(120, 76);
  const std::string text = Utf8(Printlist_Of_Position());
  EXPECT_NE(text.find("l╬\\ef╬r = 56.0 mm"), std::string::npos) << text;
  EXPECT_NE(text.find("Im Bauteil der Spitze (Seitenholz 2) liegen l╬\\ef╬r = 56.0 mm des Gewindes von 76.0 mm; nur "
                      "diese werden auf Herausziehen angesetzt"),
            std::string::npos)
      << text;
  const double f_ax = Number_After(text, "Ausziehwiderstand:╬r f╬\\ax,k╬r = ");
  EXPECT_NEAR(f_ax, 13.3, 1e-9) << text;
  EXPECT_NEAR(Number_After(text, "F╬\\ax,Rk╬r╬b = "), 5972.7, 0.05) << text;
  EXPECT_NEAR(Number_After(text, "F╬\\ax,Rk╬r╬b = "), f_ax * 8 * 56, 22.4) << text;
}

// The connection's values of the group say the same under the rope
// effect's rule (the grid's screw, the short nail's connection).
TEST_F(WithdrawalLines, TheConnectionsValuesSayWhyTheRopeShareIsNone) {
  Wood_Screw(100, 40);
  in().berechnungsmodus = BERECHNUNG_ANSCHLUSS;
  in().vm_raster = in().vm_maske;
  data().nw_vm_ausfuhrlich = 1;
  const std::string text = Utf8(Printlist_Of_Position());
  const size_t rope = text.find("Seilwirkung: in den Versagensfällen");
  ASSERT_NE(rope, std::string::npos) << text;
  EXPECT_NEAR(Number_After(text.substr(rope), "mit F╬\\ax,Rk╬r = "), 0.0, 1e-9);
  EXPECT_NE(text.find("Gewinde im Bauteil der Spitze (Seitenholz 2): l╬\\ef╬r = 40.0 mm < 6 d = 48.0 mm => kein "
                      "Ausziehwiderstand und keine Seilwirkung",
                      rope),
            std::string::npos)
      << text;
}

}  // namespace
}  // namespace printtest
