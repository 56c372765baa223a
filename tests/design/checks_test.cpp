// Input checks and penetration classification.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "annex_guard.h"
#include "build_paths.h"
#include "catalogue.h"
#include "reduvorore.h"
#include "vm_checks.h"

namespace {

// A nail in two softwood members (C24), single shear, not predrilled.
VM_CALC_PARAM nail_case() {
  VM_CALC_PARAM p;
  std::memset(&p, 0, sizeof p);
  p.type = 0;
  p.d = 4;
  p.l = 100;
  p.kind_1 = p.kind_2 = 0;
  p.grade_1 = p.grade_2 = 5;  // C24, rho_k = 350
  p.t_1 = 60;
  p.t_2 = 60;
  p.n_shear = 1;
  p.f_u_k = 600;
  p.service_class_1 = p.service_class_2 = 1;
  p.d_washer = -1;
  return p;
}

std::vector<int> codes() { return std::vector<int>(calc_messages.codes, calc_messages.codes + calc_messages.n_codes); }
std::vector<int> notes() { return std::vector<int>(calc_messages.notes, calc_messages.notes + calc_messages.n_notes); }

}  // namespace

// EN 1995-1-1 eq. (8.19): t = max(14 d, (13 d - 30) rho_k / 200); d = 4, rho_k = 350:
// max(56, 38.5) = 56 mm. Eq. (8.18): max(7 d, (13 d - 30) rho_k / 400) = max(28, 19.25) = 28 mm.
TEST(CheckCalcParam, NailSplittingThickness) {
  AnnexGuard annex(1);
  struct Case {
    double t1, t2;
    int n_shear, eq_8_18, predrilled, kind_2, expected;
  } cases[] = {
      {60, 50, 1, 0, 0, 0, 15},  // middle member below 56 mm, single shear
      {60, 50, 2, 0, 0, 0, 16},  // double shear
      {40, 60, 1, 0, 0, 0, 14},  // side member below 56 mm
      {40, 60, 1, 0, 0, 6, 14},  // middle member a panel: only the side member counts
      {56, 56, 1, 0, 0, 0, 0},   // exactly the required thickness
      {60, 50, 1, 1, 0, 0, 0},   // eq. (8.18): 28 mm suffice
      {20, 50, 1, 1, 0, 0, 18},  // eq. (8.18), side member below 28 mm
      {60, 20, 1, 1, 0, 0, 19}, {60, 20, 2, 1, 0, 0, 20}, {20, 20, 1, 0, 1, 0, 0},  // predrilled: no splitting rule
  };
  for (const Case& c : cases) {
    VM_CALC_PARAM p = nail_case();
    p.t_1 = c.t1;
    p.t_2 = c.t2;
    p.n_shear = c.n_shear;
    p.min_thickness_8_18 = c.eq_8_18;
    p.predrilled = c.predrilled;
    p.kind_2 = c.kind_2;
    p.grade_2 = c.kind_2 == 0 ? 5 : 0;
    EXPECT_EQ(Check_Calc_Param(p), c.expected) << c.t1 << " " << c.t2 << " " << c.n_shear << " " << c.eq_8_18;
  }
}

TEST(CheckCalcParam, GeneralRefusals) {
  AnnexGuard annex(1);
  VM_CALC_PARAM p = nail_case();
  p.type = -1;
  p.kind_1 = p.kind_2 = 12;
  EXPECT_EQ(Check_Calc_Param(p), 0);  // nothing is checked for the pseudo types
  p.type = 30;
  EXPECT_EQ(Check_Calc_Param(p), 12);
  p = nail_case();
  p.type = 1;
  p.f_u_k = 5;
  EXPECT_EQ(Check_Calc_Param(p), 82);
  p = nail_case();
  p.type = 20;  // special nail
  EXPECT_EQ(Check_Calc_Param(p), 0);
  {
    AnnexGuard ec(0);
    EXPECT_EQ(Check_Calc_Param(p), 89);
  }
  p = nail_case();
  p.type = 25;
  p.service_class_2 = 3;
  EXPECT_EQ(Check_Calc_Param(p), 81);
  {
    // Without the national rules the service class passes; no catalogue is
    // loaded here, so the ring has no row.
    AnnexGuard ec(0);
    EXPECT_EQ(Check_Calc_Param(p), NO_CATALOGUE_ROW_CODE);
  }
}

TEST(CheckCalcParam, SpaxApproval) {
  AnnexGuard annex(1);
  VM_CALC_PARAM p = nail_case();
  p.type = 11;
  p.d = 12;
  p.d_head = 20;
  p.kind_1 = 6;  // plywood side member
  p.grade_1 = 0;
  p.t_1 = 30;
  p.t_2 = 100;
  p.l = 120;
  EXPECT_EQ(Check_Calc_Param(p), 34);  // a washer is needed from 12 mm in panels
  p.d = 11.9;
  EXPECT_EQ(Check_Calc_Param(p), 58);  // d >= 8 in softwood needs spruce, fir or pine
  p.spruce_fir_pine = 1;
  EXPECT_EQ(Check_Calc_Param(p), 0);
  p.kind_2 = 1;  // hardwood without predrilling
  EXPECT_EQ(Check_Calc_Param(p), 63);
  p = nail_case();
  p.type = 12;
  p.d = 6;
  p.kind_2 = 4;  // board on the point side
  EXPECT_EQ(Check_Calc_Param(p), 64);
  p.kind_2 = 0;
  p.t_1 = 10;  // timber side member below 12 mm
  EXPECT_EQ(Check_Calc_Param(p), 65);
  p = nail_case();
  p.type = 13;
  p.d = 8;
  p.t_1 = 25;
  p.spruce_fir_pine = 1;
  EXPECT_EQ(Check_Calc_Param(p), 36);
  p.t_1 = 60;
  p.t_2 = 25;
  EXPECT_EQ(Check_Calc_Param(p), 39);
  p = nail_case();
  p.type = 11;
  p.d = 6;
  p.n_shear = 2;
  p.kind_1 = 12;
  EXPECT_EQ(Check_Calc_Param(p), 10);
  p.n_shear = 1;
  p.l = 8;
  EXPECT_EQ(Check_Calc_Param(p), 5);
}

TEST(CheckCalcParam, AssyApproval) {
  AnnexGuard annex(1);
  VM_CALC_PARAM p = nail_case();
  p.type = 15;
  p.d = 8;
  p.t_1 = 100;
  p.t_2 = 29;
  p.l = 120;
  p.spruce_fir_pine = 1;
  EXPECT_EQ(Check_Calc_Param(p), 53);
  p.d = 7.95;
  p.t_1 = 29;
  p.t_2 = 100;
  p.stainless = 1;
  EXPECT_EQ(Check_Calc_Param(p), 0);
  p.stainless = 0;
  p.service_class_2 = 3;
  EXPECT_EQ(Check_Calc_Param(p), 59);
  p.d = 4;
  p.service_class_2 = 2;
  EXPECT_EQ(Check_Calc_Param(p), 60);
  p = nail_case();
  p.type = 14;
  p.kind_1 = 12;
  EXPECT_EQ(Check_Calc_Param(p), 32);
  p.type = 15;
  p.kind_1 = 5;
  EXPECT_EQ(Check_Calc_Param(p), 29);
}

// Penetration of a nail d = 4: m = l sin(angle); u = m - t1 beyond member 1.
TEST(PenetrationCheck, Classification) {
  AnnexGuard annex(1);
  double pen = -1;
  int planes = -1;
  Calc_Messages_Clear();
  // u = 20 <= t2 = 80; h = 4d = 16 <= u < 8d: code 85, result 2, one plane, code 137.
  EXPECT_EQ(Penetration_Check(1, 4, 60, 90, 40, 80, &pen, &planes), 2);
  EXPECT_NEAR(pen, 20, 1e-9);
  EXPECT_EQ(planes, 1);
  EXPECT_EQ(codes(), (std::vector<int>{85, 137}));
  Calc_Messages_Clear();
  // Double shear through both: w = 150 - 24 - 60 = 66 > t1: note 88, penetration t1 = 24.
  EXPECT_EQ(Penetration_Check(2, 4, 150, 90, 24, 60, &pen, &planes), 4);
  EXPECT_NEAR(pen, 24, 1e-9);
  EXPECT_EQ(planes, 2);
  EXPECT_EQ(notes(), (std::vector<int>{88}));
  EXPECT_EQ(codes(), (std::vector<int>{137}));
  Calc_Messages_Clear();
  // Not through member 1.
  EXPECT_EQ(Penetration_Check(1, 4, 30, 90, 40, 80, &pen, &planes), 0);
  EXPECT_EQ(planes, 0);
  EXPECT_EQ(notes(), (std::vector<int>{84}));
  Calc_Messages_Clear();
  // Single shear, point leaves member 2 (t2 = 40 >= 8d): result 4, no codes.
  EXPECT_EQ(Penetration_Check(1, 4, 100, 90, 40, 40, nullptr, nullptr), 4);
  EXPECT_TRUE(codes().empty());
  Calc_Messages_Clear();
  // Under the Eurocode rules one d is enough for the plane: u = 10 gives a plane and code 8.
  {
    AnnexGuard ec(0);
    EXPECT_EQ(Penetration_Check(1, 4, 50, 90, 40, 80, &pen, &planes), 2);
    EXPECT_EQ(planes, 1);
    EXPECT_EQ(codes(), (std::vector<int>{85, 8, 137}));
  }
  Calc_Messages_Clear();
  // Inclined: 100 sin 30° = 50 mm perpendicular depth.
  Penetration_Check(1, 4, 100, 30, 20, 80, &pen, nullptr);
  EXPECT_NEAR(pen, 30, 1e-9);
  Calc_Messages_Clear();
}

TEST(CalcMessages, ListsAreBounded) {
  Calc_Messages_Clear();
  for (int i = 0; i < 600; ++i) Calc_Message_Add_Code(i);
  EXPECT_EQ(calc_messages.n_codes, 500);
  EXPECT_EQ(calc_messages.codes[499], 499);
  Calc_Message_Add_Code(7);
  EXPECT_EQ(calc_messages.n_codes, 500);
  EXPECT_EQ(calc_messages.codes[499], 499);
  Calc_Messages_Clear();
  EXPECT_EQ(calc_messages.n_codes, 0);
}

TEST(PenetrationCheck, TwoSided) {
  AnnexGuard annex(1);
  int segments = -1, overlap = -1;
  // Middle member 60 mm; the nails reach 40 and 30 mm into it: both >= 16 mm, overlap 10 mm.
  Penetration_Overlap_Check(30, 60, 30, 70, 60, 4, 0, &segments, &overlap);
  EXPECT_EQ(segments, 2);
  EXPECT_EQ(overlap, 1);
  Penetration_Overlap_Check(30, 60, 30, 60, 40, 4, 0, &segments, &overlap);  // 30 and 10 mm
  EXPECT_EQ(segments, 1);
  EXPECT_EQ(overlap, 0);
  EXPECT_EQ(calc_messages.n_codes, 0);
}

// Toothed plates (EN 1995-1-1, 8.9(2) with 8.10): an outer timber member of
// at least 2.25 h_e (code 25), an inner one of 3.75 h_e (code 26); beside a
// metal plate, and on both sides of a metal middle plate, the timber members
// are outer members. Between 2.25 h_e and 3 h_e the capacity falls with k1
// (eq. (8.73)), no refusal: the text of code 25 cites 2.25 h_e.
TEST(CheckCalcParam, ToothedPlateThicknesses) {
  AnnexGuard annex(1);
  Set_CurOb_Privat_Datapath((std::string(ZQ_DIST_DIR) + "/zq-bramid/data/").c_str());
  Reset_Fastener_Catalogues();
  ASSERT_EQ(Read_ec5_schduebel_c1(), 1);
  ASSERT_EQ(Read_ec5_schduebel_c2(), 1);
  const double below = -0.01;
  // C1 between timber members, C2 beside a plate.
  struct Case {
    const char* name;
    int type, kind_1, kind_2, n_shear;
    double t1, t2;  // multiples of h_e
    double shift_1, shift_2;
    int expected;
  } cases[] = {
      {"timber, 1 plane, both at 2.25", 26, 0, 0, 1, 2.25, 2.25, 0, 0, 0},
      {"timber, 1 plane, side between 2.25 and 3", 26, 0, 0, 1, 2.6, 3.75, 0, 0, 0},
      {"timber, 1 plane, side below 2.25", 26, 0, 0, 1, 2.25, 3.0, below, 0, 25},
      {"timber, 1 plane, point side below 2.25", 26, 0, 0, 1, 3.0, 2.25, 0, below, 25},
      {"timber, 2 planes, side at 2.25, middle at 3.75", 26, 0, 0, 2, 2.25, 3.75, 0, 0, 0},
      {"timber, 2 planes, side below 2.25", 26, 0, 0, 2, 2.25, 3.75, below, 0, 25},
      {"timber, 2 planes, middle below 3.75", 26, 0, 0, 2, 3.0, 3.75, 0, below, 26},
      {"side plate, 1 plane, timber at 2.25", 32, 12, 0, 1, 0.5, 2.25, 0, 0, 0},
      {"side plate, 1 plane, timber below 2.25", 32, 12, 0, 1, 0.5, 2.25, 0, below, 25},
      {"side plates, 2 planes, middle below 3.75", 32, 12, 0, 2, 0.5, 3.75, 0, below, 26},
      {"plate as member 2, 1 plane, timber below 2.25", 32, 0, 12, 1, 2.25, 0.5, below, 0, 25},
      {"middle plate, 2 planes, timber at 2.25", 32, 0, 12, 2, 2.25, 0.5, 0, 0, 0},
      {"middle plate, 2 planes, timber below 2.25", 32, 0, 12, 2, 2.25, 0.5, below, 0, 25},
  };
  for (const Case& c : cases) {
    const double he = Connector_Value(c.type, 0, "he");
    ASSERT_GT(he, 0.0) << c.name;
    VM_CALC_PARAM p = nail_case();
    p.type = c.type;
    p.row = 0;
    p.d = Fastener_Diameter(c.type, 0);
    p.kind_1 = c.kind_1;
    p.kind_2 = c.kind_2;
    if (c.kind_1 == 12) p.grade_1 = 0;
    if (c.kind_2 == 12) p.grade_2 = 0;
    p.n_shear = c.n_shear;
    p.t_1 = c.t1 * he + c.shift_1;
    p.t_2 = c.t2 * he + c.shift_2;
    EXPECT_EQ(Check_Calc_Param(p), c.expected) << c.name;
  }
  Reset_Fastener_Catalogues();
}

// Cases no rule designs are refused, never designed at 0: a connector
// without a catalogue row, a member whose material has no k_mod in its
// service class (EN 1995-1-1, Table 3.1), a dowel, bolt or screw of the bolt
// rules in fibreboard or gypsum plasterboard (no embedment strength in EN
// 1995-1-1).
TEST(CheckCalcParam, CasesWithoutARuleAreRefused) {
  AnnexGuard annex(1);
  Set_CurOb_Privat_Datapath((std::string(ZQ_DIST_DIR) + "/zq-bramid/data/").c_str());
  Reset_Fastener_Catalogues();
  ASSERT_EQ(Read_ec5_schduebel_c1(), 1);
  ASSERT_EQ(Read_ec5_schduebel_B1(), 1);
  ASSERT_EQ(Fastener_Catalogue_Count(31), 0);  // the shipped B1 catalogue is empty
  struct Case {
    const char* name;
    int type;
    double d;
    int predrilled, kind_1, grade_1, service_class_1, kind_2, grade_2, service_class_2, row;
    int expected;
  } cases[] = {
      // Connectors: a row of the catalogue or none.
      {"C1, row 0", 26, 50, 0, 0, 5, 1, 0, 5, 1, 0, 0},
      {"C1, row beyond the catalogue", 26, 50, 0, 0, 5, 1, 0, 5, 1, 30, NO_CATALOGUE_ROW_CODE},
      {"C1, row -1", 26, 50, 0, 0, 5, 1, 0, 5, 1, -1, NO_CATALOGUE_ROW_CODE},
      {"B1, empty catalogue", 31, 65, 0, 12, 0, 1, 0, 5, 1, 0, NO_CATALOGUE_ROW_CODE},
      // Table 3.1: OSB/2 (grade 0) in service class 1 only, OSB/3 in 1 and 2.
      {"nail, OSB 2 in class 1", 0, 4, 0, 4, 0, 1, 0, 5, 1, 0, 0},
      {"nail, OSB 2 in class 2", 0, 4, 0, 4, 0, 2, 0, 5, 1, 0, NO_K_MOD_CODE},
      {"nail, OSB 3 in class 2", 0, 4, 0, 4, 1, 2, 0, 5, 1, 0, 0},
      {"nail, OSB 3 in class 3", 0, 4, 0, 4, 1, 3, 0, 5, 1, 0, NO_K_MOD_CODE},
      {"nail, particleboard P5 in class 3", 0, 4, 0, 7, 1, 3, 0, 5, 3, 0, NO_K_MOD_CODE},
      // P4 and P6 in service class 1 only, P5 and P7 in 1 and 2; medium
      // fibreboard in class 2 for short and instantaneous actions only (the
      // driver refuses the other load-duration classes).
      {"nail, particleboard P4 in class 2", 0, 4, 0, 7, 0, 2, 0, 5, 2, 0, NO_K_MOD_CODE},
      {"nail, particleboard P5 in class 2", 0, 4, 0, 7, 1, 2, 0, 5, 2, 0, 0},
      {"nail, particleboard P6 in class 2", 0, 4, 0, 7, 2, 2, 0, 5, 2, 0, NO_K_MOD_CODE},
      {"nail, particleboard P7 in class 2", 0, 4, 0, 7, 3, 2, 0, 5, 2, 0, 0},
      {"nail, medium fibreboard in class 2", 0, 4, 0, 8, 1, 2, 0, 5, 2, 0, 0},
      {"nail, fibreboard in class 3", 0, 4, 0, 8, 0, 3, 0, 5, 3, 0, NO_K_MOD_CODE},
      {"nail, gypsum board in class 3", 0, 4, 0, 5, 0, 3, 0, 5, 3, 0, NO_K_MOD_CODE},
      {"bolt, Steico LVL in class 3", 30, 12, 0, 0, 5, 3, 19, 0, 3, 0, NO_K_MOD_CODE},
      {"bolt, Steico LVL in class 2", 30, 12, 0, 0, 5, 2, 19, 0, 2, 0, 0},
      {"bolt, laminated beech panel in class 3", 30, 12, 0, 18, 0, 3, 0, 5, 3, 0, NO_K_MOD_CODE},
      {"bolt, Kerto-S in class 3", 30, 12, 0, 10, 0, 3, 0, 5, 3, 0, 0},
      {"nail, steel plate and C24 in class 3", 0, 4, 0, 12, 0, 3, 0, 5, 3, 0, 0},
      // Embedment strengths of fibreboard (8) and gypsum plasterboard (5).
      {"wood screw 8, fibreboard", 2, 8, 0, 8, 0, 1, 0, 5, 1, 0, NO_BOARD_EMBEDMENT_CODE},
      {"wood screw 6, fibreboard", 2, 6, 0, 8, 0, 1, 0, 5, 1, 0, 0},
      {"dowel 12, fibreboard", 29, 12, 0, 0, 5, 1, 8, 0, 1, 0, NO_BOARD_EMBEDMENT_CODE},
      {"bolt 12, gypsum board", 30, 12, 0, 5, 0, 1, 0, 5, 1, 0, NO_BOARD_EMBEDMENT_CODE},
      {"bolt 12, OSB 3", 30, 12, 0, 4, 1, 1, 0, 5, 1, 0, 0},
      {"nail 4, fibreboard", 0, 4, 0, 8, 0, 1, 0, 5, 1, 0, 0},
  };
  for (const Case& c : cases) {
    VM_CALC_PARAM p = nail_case();
    p.type = c.type;
    p.d = c.d;
    p.f_u_k = 400;
    p.predrilled = c.predrilled;
    p.kind_1 = c.kind_1;
    p.grade_1 = c.grade_1;
    p.service_class_1 = c.service_class_1;
    p.kind_2 = c.kind_2;
    p.grade_2 = c.grade_2;
    p.service_class_2 = c.service_class_2;
    p.row = c.row;
    p.t_1 = 60;
    p.t_2 = 150;
    p.l = 200;
    EXPECT_EQ(Check_Calc_Param(p), c.expected) << c.name;
  }
  Reset_Fastener_Catalogues();
}
