// Which k_mod the calculation takes for a member in a load combination: the
// member's for the combination's load-duration class and its service class
// (EN 1995-1-1, Table 3.1), the combination's given value under the class
// "frei", none for a steel or aluminium plate (it joins with its timber's)
// and a refusal for a material without k_mod in its service class (171) or
// for the class (175). The fastener check takes the root of both members'
// (EN 1995-1-1 (2.6)), the member check each member's own; a k_mod stored
// with a combination under another class is never taken.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "bramid_2_data.h"
#include "check_fasteners.h"
#include "check_shared.h"
#include "holzgueten.h"
#include "platform.h"
#include "vm_checks.h"

namespace {

constexpr int kC24 = 5;  // softwood grade C24
constexpr int kFree = LDC_FREE;

// EN 1995-1-1, Table 3.1, solid timber (EN 14081-1), glued laminated timber
// (EN 14080) and LVL (EN 14374): service classes 1 and 2, and 3; permanent,
// long-term, medium-term, short-term, instantaneous action.
constexpr double kTable31[2][5] = {{0.60, 0.70, 0.80, 0.90, 1.10}, {0.50, 0.55, 0.65, 0.70, 0.90}};
double table_31(int service_class, int kled) {
  // Accidental actions and earthquakes take the instantaneous value (the
  // annex's rule, as the design library applies it).
  const int column = kled == LDC_ACCIDENTAL || kled == LDC_EARTHQUAKE ? LDC_VERY_SHORT : kled;
  return kTable31[service_class == 3 ? 1 : 0][column];
}

// Every timber kind of Table 3.1's first row (solid softwood and hardwood,
// glulam of both grade lists) in every service class and every listed
// class but "kurz/sehr kurz" (which the annex defines): the member's factor,
// whatever value the combination gives; under "frei" the given one.
TEST(KmodRule, TheMembersFactorForTheClassAndTheGivenOneUnderFrei) {
  for (int kind : {MAT_SOFTWOOD, MAT_HARDWOOD, MAT_GLULAM_EN, MAT_GLULAM_DIN}) {
    for (int service_class = 1; service_class <= 3; ++service_class) {
      for (int kled : {0, 1, 2, 3, 4, 6, 7}) {
        SCOPED_TRACE(testing::Message() << "kind " << kind << " NKL " << service_class << " KLED " << kled);
        const MEMBER_K_MOD rule = Member_K_Mod(kind, 0, service_class, kled);
        EXPECT_EQ(rule.source, K_MOD_SOURCE::MEMBER);
        EXPECT_EQ(rule.refusal, 0);
        EXPECT_DOUBLE_EQ(rule.factor, table_31(service_class, kled));
        // A value stored with the combination (1.10, 0.30) is not taken.
        EXPECT_DOUBLE_EQ(rule.taken(1.10), table_31(service_class, kled));
        EXPECT_DOUBLE_EQ(rule.taken(0.30), table_31(service_class, kled));
        EXPECT_TRUE(Member_Has_K_Mod(kind, 0, service_class, kled, FREE_CLASS_K_MOD::NONE));
      }
      const MEMBER_K_MOD free = Member_K_Mod(kind, 0, service_class, kFree);
      EXPECT_EQ(free.source, K_MOD_SOURCE::GIVEN);
      EXPECT_DOUBLE_EQ(free.taken(0.75), 0.75);
    }
  }
}

// What "frei" means is the caller's to say: the load table takes the given
// k_mod (the member has one), a single design by its class has none.
TEST(KmodRule, WhatTheFreeClassMeansIsAnArgument) {
  EXPECT_TRUE(Member_Has_K_Mod(MAT_SOFTWOOD, kC24, 1, kFree, FREE_CLASS_K_MOD::GIVEN));
  EXPECT_FALSE(Member_Has_K_Mod(MAT_SOFTWOOD, kC24, 1, kFree, FREE_CLASS_K_MOD::NONE));
  // A class outside the list reads as "frei".
  EXPECT_TRUE(Member_Has_K_Mod(MAT_SOFTWOOD, kC24, 1, 9, FREE_CLASS_K_MOD::GIVEN));
  EXPECT_FALSE(Member_Has_K_Mod(MAT_SOFTWOOD, kC24, 1, 9, FREE_CLASS_K_MOD::NONE));
  // A steel plate always has one (it takes its timber's).
  EXPECT_TRUE(Member_Has_K_Mod(MAT_STEEL_PLATE, 5, 1, kFree, FREE_CLASS_K_MOD::NONE));
  // Some class, permanent to instantaneous.
  EXPECT_TRUE(Member_Has_K_Mod(MAT_SOFTWOOD, kC24, 3, kAnyLoadDuration, FREE_CLASS_K_MOD::GIVEN));
}

// A plate takes none of its own; particleboard P4 (EN 312, Table 3.1: service
// class 1 only) in service class 3 is refused in every class, "frei" too
// (171); medium fibreboard in service class 2 has values for short-term and
// instantaneous actions only (0.45, 0.80): refused under a permanent one
// (175). The refusal names the material and the classes as the check's
// message does.
TEST(KmodRule, APlateTakesNoneAndAMaterialWithoutOneIsRefused) {
  for (int kind : {MAT_STEEL_PLATE, MAT_ALU_PLATE}) {
    const MEMBER_K_MOD plate = Member_K_Mod(kind, 0, 1, LDC_PERMANENT);
    EXPECT_EQ(plate.source, K_MOD_SOURCE::PLATE);
    EXPECT_TRUE(std::isnan(plate.taken(0.8)));
  }
  for (int kled : {0, 3, 4, kFree}) {
    const MEMBER_K_MOD p4 = Member_K_Mod(MAT_PARTICLE_BOARD, 0, 3, kled);
    EXPECT_EQ(p4.source, K_MOD_SOURCE::REFUSED) << kled;
    EXPECT_EQ(p4.refusal, NO_K_MOD_CODE) << kled;
    EXPECT_TRUE(std::isnan(p4.taken(0.7))) << kled;
  }
  EXPECT_EQ(K_Mod_Refusal_Text(MAT_PARTICLE_BOARD, 0, 3, LDC_SHORT).toStdString(),
            "Kein kmod für Spanplatte Typ P4 in Nutzungsklasse 3 nach DIN EN 1995-1-1, Tab. 3.1: keine Bemessung "
            "möglich");
  // P4 in service class 1, short-term: 0.85 (EN 1995-1-1, Table 3.1).
  EXPECT_DOUBLE_EQ(Member_K_Mod(MAT_PARTICLE_BOARD, 0, 1, LDC_SHORT).taken(0.7), 0.85);
  EXPECT_TRUE(K_Mod_Refusal_Text(MAT_PARTICLE_BOARD, 0, 1, LDC_SHORT).isEmpty());

  const MEMBER_K_MOD permanent = Member_K_Mod(MAT_FIBREBOARD, 1, 2, LDC_PERMANENT);
  EXPECT_EQ(permanent.source, K_MOD_SOURCE::REFUSED);
  EXPECT_EQ(permanent.refusal, NO_LOAD_DURATION_K_MOD_CODE);
  EXPECT_EQ(K_Mod_Refusal_Text(MAT_FIBREBOARD, 1, 2, LDC_PERMANENT).toStdString(),
            "Kein kmod für Faserplatte Mittelhart in Nutzungsklasse 2 bei der Lasteinwirkungsdauer ständig nach DIN EN "
            "1995-1-1, Tab. 3.1: keine Bemessung möglich");
  EXPECT_DOUBLE_EQ(Member_K_Mod(MAT_FIBREBOARD, 1, 2, LDC_SHORT).taken(0.6), 0.45);
  EXPECT_DOUBLE_EQ(Member_K_Mod(MAT_FIBREBOARD, 1, 2, LDC_VERY_SHORT).taken(0.6), 0.80);
  // Under "frei" the given value (the material has k_mod in its service
  // class).
  EXPECT_DOUBLE_EQ(Member_K_Mod(MAT_FIBREBOARD, 1, 2, kFree).taken(0.6), 0.6);
}

class KmodChecks : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::clear_recorded();
    data = std::make_unique<BRAMID_2_DATA>();
    data->read_input_file("");
    BRAMID_2_INPUT& in = data->input;
    in.holzart_sh = in.holzart_mh = MAT_SOFTWOOD;
    in.guete_sh = in.guete_mh = kC24;
    in.nkl_sh = 1;
    in.nkl_mh = 3;
    in.seitig_sh = 1;
    in.seitig_mh = 2;
  }
  // A combination of the class whose two bars (side member left, middle
  // member right) hold the given k_mod.
  static KNOTEN_SCHNITTGROESSEN combination(int kled, double k_sh, double k_mh) {
    KNOTEN_SCHNITTGROESSEN last;
    last.kled = kled;
    last.staebe[0].vorhanden = last.staebe[3].vorhanden = 1;
    last.staebe[0].k_mod = k_sh;
    last.staebe[3].k_mod = k_mh;
    return last;
  }
  std::unique_ptr<BRAMID_2_DATA> data;
};

// The fastener check's k_mod, EN 1995-1-1 (2.6): k_mod = √(k_mod,1 k_mod,2)
// of the members' values for the class: C24 in service class 1 beside C24 in
// service class 3, permanent: √(0.60 · 0.50) = 0.5477, whatever the bars
// hold (1.10 here); short-term √(0.90 · 0.70) = 0.7937. Under "frei" the
// load table's value (the first member end's, 0.75). A steel middle plate
// joins with the side member's 0.60.
TEST_F(KmodChecks, TheFastenersTakeTheRootOfTheMembersValues) {
  const BRAMID_2_INPUT& in = data->input;
  EXPECT_NEAR(Combination_K_Mod(in, combination(LDC_PERMANENT, 1.10, 1.10)), std::sqrt(0.60 * 0.50), 1e-15);
  EXPECT_NEAR(Combination_K_Mod(in, combination(LDC_SHORT, 0.50, 0.50)), std::sqrt(0.90 * 0.70), 1e-15);
  EXPECT_DOUBLE_EQ(Combination_K_Mod(in, combination(kFree, 0.75, 0.65)), 0.75);
  data->input.holzart_mh = MAT_STEEL_PLATE;
  EXPECT_NEAR(Combination_K_Mod(in, combination(LDC_PERMANENT, 1.10, 0.0)), 0.60, 1e-15);
}

}  // namespace
