// The connection's list states the smooth shank in the timber that the
// design of a wood screw through a side plate took: its length as it lies in
// the timber (whatever of the screw stands out of it) and the shank's yield
// moment, from which a checker recomputes the capacity the list states.
// Before, the list worked the shank out from the screw's own length, l - t_1
// - l_ef, and the design from its lateral joint cut at the timber's far face
// with the whole thread: a screw 6 x 106 (thread 45 mm) through 6 mm into 60
// mm read "glatter Schaft von 55.0 mm" while its capacity (1835.2 N) was
// that of the thread's moment; one 8 x 140 (thread 60 mm) through 10 mm read
// 70.0 mm of shank in 60 mm of timber. The simplified method, which takes the
// thread's moment, stated the shank's as well.
#include <cmath>
#include <cstdio>
#include <string>

#include "build_paths.h"
#include "print_fixture.h"

namespace printtest {
namespace {

class SmoothShankLine : public PrintTest {
 protected:
  // The short-nail position as a connection in one shear plane with the
  // fasteners' values: S235 of t_plate as the side member, C24 60 mm as the
  // middle member, the grid's fastener a wood screw d x l (type 2, thread
  // l_ef, f_u,k 400 N/mm², not predrilled) in a hole drilled to the screw,
  // designed by the method.
  void Screw_Through_Plate(double d, double l, double l_ef, double t_plate, int method) {
    Read(std::string(ZQ_TEST_DATA_DIR) + "/short_nail.inp");
    in().berechnungsmodus = BERECHNUNG_ANSCHLUSS;
    in().verfahren = method;
    in().schnittig = 1;
    in().holzart_sh = MAT_STEEL_PLATE;
    in().guete_sh = 0;
    in().t_sh = t_plate;
    in().holzart_mh = MAT_SOFTWOOD;
    in().guete_mh = 5;
    in().t_mh = 60;
    VM_DATA_MASKE& m = in().vm_raster;
    m.vm_typ = 2;
    m.schnittig = 1;
    m.d = d;
    m.d1 = 0.7 * d;
    m.dk = 2 * d;
    m.l = l;
    m.lef = l_ef;
    m.f_uk = 400;
    m.vorgebohrt = 0;
    m.blech_loch = PLATE_HOLE_TIGHT;
    data().nw_vm_ausfuhrlich = 1;
  }
};

// The list states the shank the design took and its moment, and a checker
// recomputes F_v,Rk from the printed values alone: (8.10 e) 2.3 sqrt(M_y,Rk
// f_h,k d) with M_y,Rk and f_h,k as printed and d of the input (tolerance:
// the printed f_h,k's half hundredth, 0.03 %, and F_v,Rk's tenth of a newton
// in kN); by hand from eq. (8.15) or (8.32) and 0.3 f_u d^2.6, tolerance
// 0.05 N (the force along the grain).
// - 6 x 106, thread 45 mm, through 6 mm (a thick plate): 106 - 45 - 6 = 55
//   mm of shank in the 60 mm of timber (the point 40 mm beyond it), M_y,Rk
//   12658 Nmm, f_h,k 16.77 N/mm² (8.15): 2595.4 N, by hand 2595.428 N;
// - 8 x 140, thread 60 mm, through 10 mm: the shank fills the timber, 60 mm
//   (before: 140 - 10 - 60 = 70 mm, 10 mm of it outside the timber), M_y,Rk
//   26743 Nmm, f_h,0,k 26.40 N/mm² (8.32): 5466.6 N, by hand 5466.575 N.
TEST_F(SmoothShankLine, TheListStatesTheShankTheDesignTookAndItsCapacityFollows) {
  const struct {
    double d, l, l_ef, t_plate;
    double shank, M_s;
    const char* f_h_before;  // the text before the printed f_h,k
    double f_h, F_v_Rk, tolerance;
  } cases[] = {
      {6, 106, 45, 6, 55.0, 12658, "d╬/-0,3╬r = 0,082 ∙ 350 ∙ 6.0╬/-0,3╬r = ", 16.77, 2595.428, 1.0},
      {8, 140, 60, 10, 60.0, 26743, "(1 - 0,01 ∙ 8.0) ∙ 350 = ", 26.40, 5466.575, 1.5},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << "d " << k.d << " x " << k.l);
    Screw_Through_Plate(k.d, k.l, k.l_ef, k.t_plate, 1);
    const std::string text = Utf8(Printlist_Of_Position());
    char line[200];
    std::snprintf(line, sizeof line,
                  "glatter Schaft von %.1f mm ≥ 4 d im Holz: M╬\\y,Rk╬r = 0,3 f╬\\u,k╬r d╬/2,6╬r = ", k.shank);
    ASSERT_NE(text.find(line), std::string::npos) << text;
    EXPECT_NE(text.find("Nmm in Gl. (8.10 d, e) (DIN EN 1995-1-1, 8.7.1(2))"), std::string::npos) << text;
    const double M_s = Number_After(text, line);
    const double f_h = Number_After(text, k.f_h_before);
    EXPECT_NEAR(M_s, k.M_s, 1e-9) << text;
    EXPECT_NEAR(f_h, k.f_h, 1e-9) << text;
    const double F_v_Rk = 1000.0 * Number_After(text, "Nr. 2: F╬\\v,Rk╬r = ");
    EXPECT_NEAR(F_v_Rk, 2.3 * std::sqrt(M_s * f_h * k.d), k.tolerance) << text;
    EXPECT_NEAR(F_v_Rk, k.F_v_Rk, 0.05) << text;
  }
}

// The simplified method designs the screw with the thread's moment, halved
// (0,15 f_u,k d^2,6, which the list states): no shank line.
TEST_F(SmoothShankLine, TheSimplifiedMethodStatesNoShank) {
  Screw_Through_Plate(6, 106, 45, 6, 0);
  const std::string text = Utf8(Printlist_Of_Position());
  EXPECT_NE(text.find("M╬\\y,Rk╬r = 0,15 f╬\\u,k╬r d╬/2,6╬r = 0,15 ∙ 400 ∙ 6.0╬/2,6╬r = 6329 Nmm"), std::string::npos)
      << text;
  EXPECT_EQ(text.find("glatter Schaft"), std::string::npos) << text;
}

}  // namespace
}  // namespace printtest
