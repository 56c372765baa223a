// Code families and the user-screw copy.
#include <gtest/gtest.h>

#include <cstring>

#include "vm_records.h"

TEST(CodeFamilies, Predicates) {
  // The second argument is read per type: 3 counts as countersunk for type 43 but not for 44,
  // which needs another value such as 4.
  EXPECT_EQ(Is_Countersunk_Screw(43, -1), 0);
  EXPECT_EQ(Is_Countersunk_Screw(43, 3), 1);
  EXPECT_EQ(Is_Countersunk_Screw(44, 4), 1);
  EXPECT_EQ(Is_Countersunk_Screw(44, 3), 0);
  EXPECT_EQ(Is_Countersunk_Screw(13, 9), 1);
  // The step to 30 lies just above 6, so a diameter of 6.001 still keeps type 0.
  EXPECT_EQ(Lateral_Rule_Type(2, 6.001), 0);
  EXPECT_EQ(Lateral_Rule_Type(2, 6.002), 30);
  EXPECT_EQ(Lateral_Rule_Type(44, 8), 30);
  EXPECT_EQ(Lateral_Rule_Type(29, 8), 29);
  EXPECT_EQ(Is_Full_Thread_Screw(44, 5, 0), 0);
  EXPECT_EQ(Is_Full_Thread_Screw(44, 0, 2), 1);
  EXPECT_EQ(Is_Full_Thread_Screw(43, 3, 0), 1);
  EXPECT_EQ(Is_Full_Thread_Screw(14, 0, 0), 1);
  EXPECT_EQ(Is_Full_Thread_Screw(11, 1, 1), 0);
  for (int t : {0, 16, 24, 34, 42, 45, 46}) EXPECT_EQ(Is_Nail(t), 1) << t;
  for (int t : {1, 2, 25, 43, 47}) EXPECT_EQ(Is_Nail(t), 0) << t;
  // Type 1 tells these near-identical predicates apart: only the staple variant accepts it.
  EXPECT_EQ(Is_Nail_Or_Screw(1), 0);
  EXPECT_EQ(Is_Nail_Staple_Or_Screw(1), 1);
  EXPECT_EQ(Is_Nail_Staple_Or_Screw_B(30), 0);
  for (int t : {25, 26, 27, 28, 31, 32, 33}) EXPECT_EQ(Is_Connector(t), 1) << t;
  // Codes 29 and 30 are a gap inside 25 to 33, so a plain range check would fail here.
  EXPECT_EQ(Is_Connector(29), 0);
  EXPECT_EQ(Is_Connector(30), 0);
  for (int k : {-13, -12, -11, -10, 4, 11, 18, 19}) EXPECT_EQ(Is_Panel_Or_Engineered(k), 1) << k;
  for (int k : {0, 3, 12, 17}) EXPECT_EQ(Is_Panel_Or_Engineered(k), 0) << k;
  EXPECT_EQ(Is_Board_Panel(6), 0);
  EXPECT_EQ(Is_Board_Panel(9), 1);
  EXPECT_EQ(Is_Timber_Or_Glulam(17), 1);
  EXPECT_EQ(Is_Timber_Or_Glulam(6), 0);
  EXPECT_EQ(Is_Metal_Plate(16), 1);
  EXPECT_EQ(Is_I_Joist(-11), 0);
}

TEST(UserScrewCopy, OnlyForItsType) {
  VM_CALC_PARAM p;
  // Zeroing also leaves user_assy.washer at 0, which the first copy below depends on.
  std::memset(&p, 0, sizeof p);
  p.type = 43;
  p.d = 6;
  // The diameters 6, 10 and 8 differ so that p.d shows which block was copied, if any.
  p.user_spax.d = 10;
  p.user_assy.d = 8;
  p.user_assy.d1 = 5;
  p.user_assy.d_head = 14;
  p.user_assy.l = 200;
  p.user_assy.l_ef = 80;
  p.user_assy.d_washer = 28;
  p.user_assy.insertion_angle = 45;
  p.user_assy.stainless = 1;
  // For type 43 this copy returns its argument but leaves d at 6.
  EXPECT_EQ(Copy_User_Spax_Inputs(&p), &p);
  EXPECT_EQ(p.d, 6);
  EXPECT_EQ(Copy_User_Assy_Inputs(&p), &p);
  EXPECT_EQ(p.d, 8);
  EXPECT_EQ(p.d1, 5);
  EXPECT_EQ(p.d_head, 14);
  EXPECT_EQ(p.l, 200);
  EXPECT_EQ(p.l_ef, 80);
  EXPECT_EQ(p.insertion_angle, 45);
  EXPECT_EQ(p.stainless, 1);
  EXPECT_EQ(p.d_washer, -1);  // washer switch off
  // Copying again reads the block afresh, so the switch alone turns -1 into 28.
  p.user_assy.washer = 1;
  Copy_User_Assy_Inputs(&p);
  EXPECT_EQ(p.d_washer, 28);
  EXPECT_EQ(Copy_User_Assy_Inputs(nullptr), nullptr);
}
