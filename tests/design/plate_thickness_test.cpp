// An aluminium plate outside the thickness range of its alloy (EN 1999-1-1,
// Table 3.2) has no f_u for the hole bearing that bounds the fastener
// beside it: the design refuses it with its message code (178) and names
// the plate, its thickness and the range; at the limits of the range it is
// designed. A steel plate's strength enters no fastener design: the design
// takes any thickness.
#include <gtest/gtest.h>

#include <string>

#include "alguete.h"
#include "annex_guard.h"
#include "codepage.h"
#include "design_records.h"
#include "holzgueten.h"
#include "stguete.h"
#include "vm_checks.h"
#include "vm_driver.h"
#include "vm_messages.h"

namespace {

// The reason of a refused plate in UTF-8; where there is none (the plate is
// designed) a text that says so, so that a refusal that is missing fails
// its comparison instead of ending the test program (a null reason).
std::string reason_text(const char* reason) {
  return reason != nullptr ? cp437::to_utf8(reason) : std::string("(kein Grund: das Blech wird bemessen)");
}

// A dowel of 12 mm through C24 60 mm into a plate of the kind, grade and
// thickness given as member 2 in one shear plane (the exact method).
VM_CALC_PARAM dowel_into_plate(int kind, int grade, double t_plate) {
  VM_CALC_PARAM c = driver_record(FT_DOWEL, 12, 60 + t_plate, 1);
  c.f_u_k = 360;
  c.t_1 = 60;
  c.kind_2 = kind;
  c.grade_2 = grade;
  c.t_2 = t_plate;
  return c;
}

// 3004 H14 (grade 0, 0 .. 6 mm) at 6 mm designed, at 6.0005 mm refused
// (178, the design's record as it was); 6082 T6/T651 of 6.001 .. 12.5 mm
// (grade 43) at 6 mm refused, at 6.001 and 12.5 mm designed; the same plate
// as member 1 (a side plate) alike. The text names it: "Aluminiumblech 3004
// H14: t = 6.0005 mm liegt außerhalb von 0 bis 6 mm, dem Dickenbereich der
// Legierung nach DIN EN 1999-1-1, Tab. 3.2: keine Bemessung möglich".
TEST(PlateThickness, AnAluminiumPlateOutsideItsAlloysRangeIsRefused) {
  AnnexGuard annex(1);
  const struct {
    int grade;
    double t;
    bool designed;
  } cases[] = {{0, 6.0, true}, {0, 6.0005, false}, {43, 6.0, false}, {43, 6.001, true}, {43, 12.5, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.grade) + " at " + std::to_string(c.t));
    for (const bool side : {false, true}) {
      VM_CALC_PARAM record = dowel_into_plate(MAT_ALU_PLATE, c.grade, c.t);
      if (side) {
        std::swap(record.kind_1, record.kind_2);
        std::swap(record.grade_1, record.grade_2);
        std::swap(record.t_1, record.t_2);
      }
      EXPECT_EQ(Check_Calc_Param(record), c.designed ? 0 : ALU_PLATE_THICKNESS_CODE);
      Erg_Verbindungsmittel r{};
      r.F_v_Rk = 12345.0;
      const int code = Design_Fastener(record, &r);
      EXPECT_EQ(code, c.designed ? 0 : ALU_PLATE_THICKNESS_CODE);
      if (c.designed) {
        EXPECT_GT(r.F_v_Rk, 0.0);
      } else {
        EXPECT_EQ(r.F_v_Rk, 12345.0);  // refused before any value
      }
    }
  }
  const VM_CALC_PARAM refused = dowel_into_plate(MAT_ALU_PLATE, 0, 6.0005);
  EXPECT_EQ(cp437::to_utf8(Calc_Message_Text_Of(ALU_PLATE_THICKNESS_CODE, refused)),
            "Aluminiumblech 3004 H14: t = 6.0005 mm liegt außerhalb von 0 bis 6 mm, dem Dickenbereich der Legierung "
            "nach DIN EN 1999-1-1, Tab. 3.2: keine Bemessung möglich");
  const VM_CALC_PARAM below = dowel_into_plate(MAT_ALU_PLATE, 43, 6.0);
  EXPECT_EQ(cp437::to_utf8(Calc_Message_Text_Of(ALU_PLATE_THICKNESS_CODE, below)),
            "Aluminiumblech 6082 T6/T651: t = 6 mm liegt außerhalb von 6.001 bis 12.5 mm, dem Dickenbereich der "
            "Legierung nach DIN EN 1999-1-1, Tab. 3.2: keine Bemessung möglich");
}

// A steel plate of 90 mm (S355, whose table ends at 80 mm) designs the
// fastener: its strength enters no fastener design (the connection refuses
// it, where its member and bearing checks take its strengths).
TEST(PlateThickness, ASteelPlateOfAnyThicknessDesignsTheFastener) {
  AnnexGuard annex(1);
  Erg_Verbindungsmittel r{};
  EXPECT_EQ(Design_Fastener(dowel_into_plate(MAT_STEEL_PLATE, 1, 90.0), &r), 0);
  EXPECT_GT(r.F_v_Rk, 0.0);
}

// The reason of a plate without strengths, steel and aluminium, as the
// connection states it (Plate_Thickness_Reason); none where there are.
TEST(PlateThickness, TheReasonNamesThePlateItsThicknessAndTheRange) {
  EXPECT_EQ(
      reason_text(Plate_Thickness_Reason(MAT_STEEL_PLATE, 0, 100.5, STEEL_EN_TABLE)),
      "Stahlblech S235 (St37): t = 100.5 mm > 100 mm; die Stahltabelle gibt fy und fu der Güte nur bis t = 100 mm");
  EXPECT_EQ(reason_text(Plate_Thickness_Reason(MAT_STEEL_PLATE, 17, 80.00001, STEEL_EN_TABLE)),
            "Stahlblech S 355 GP: t = 80.00001 mm > 80 mm; die Stahltabelle gibt fy und fu der Güte nur bis t = 80 mm");
  EXPECT_EQ(Plate_Thickness_Reason(MAT_STEEL_PLATE, 0, 100.0, STEEL_EN_TABLE), nullptr);
  EXPECT_EQ(Plate_Thickness_Reason(MAT_ALU_PLATE, 0, 6.0, STEEL_EN_TABLE), nullptr);
  // A thickness as typed, not rounded to the fewest digits on its side of
  // the limit (6.75 was "7").
  EXPECT_EQ(reason_text(Plate_Thickness_Reason(MAT_ALU_PLATE, 0, 6.75, STEEL_EN_TABLE)),
            "Aluminiumblech 3004 H14: t = 6.75 mm liegt außerhalb von 0 bis 6 mm, dem Dickenbereich der Legierung nach "
            "DIN EN 1999-1-1, Tab. 3.2");
  // The sheet steel S550GD (EN 10346; the table's f_y 550 to 100 mm) is
  // designed within EN 1993-1-3, 3.2.4(1)'s core thickness 0.45 .. 15 mm:
  // at 15 mm and at 0.45 mm, refused at 15.001 mm, 45 mm and 0.449 mm.
  EXPECT_EQ(Plate_Thickness_Reason(MAT_STEEL_PLATE, 43, 15.0, STEEL_EN_TABLE), nullptr);
  EXPECT_EQ(Plate_Thickness_Reason(MAT_STEEL_PLATE, 43, 0.45, STEEL_EN_TABLE), nullptr);
  EXPECT_EQ(reason_text(Plate_Thickness_Reason(MAT_STEEL_PLATE, 43, 15.001, STEEL_EN_TABLE)),
            "Stahlblech S550GD: t = 15.001 mm > 15 mm; DIN EN 1993-1-3, 3.2.4(1) bemisst Blech der Güte nur von t = "
            "0.45 bis 15 mm");
  EXPECT_EQ(reason_text(Plate_Thickness_Reason(MAT_STEEL_PLATE, 43, 45.0, 0)),
            "Stahlblech S550GD: t = 45 mm > 15 mm; DIN EN 1993-1-3, 3.2.4(1) bemisst Blech der Güte nur von t = 0.45 "
            "bis 15 mm");
  EXPECT_EQ(reason_text(Plate_Thickness_Reason(MAT_STEEL_PLATE, 43, 0.449, STEEL_EN_TABLE)),
            "Stahlblech S550GD: t = 0.449 mm < 0.45 mm; DIN EN 1993-1-3, 3.2.4(1) bemisst Blech der Güte nur von t "
            "= 0.45 bis 15 mm");
  EXPECT_EQ(Plate_Thickness_Reason(MAT_SOFTWOOD, 5, 500.0, STEEL_EN_TABLE), nullptr);
}

}  // namespace
