// Crack factors of the member check from the active annex.
#include <gtest/gtest.h>

#include <cstring>

#include "bramid_2_data.h"
#include "nad_record.h"

namespace {

// Points the annex block at a block of the test.
class Ec5Block {
 public:
  // Saves the active pointer before redirecting it, and zeroes the block so that a field not set
  // here reads as 0.
  explicit Ec5Block(int variant) : old_(Activ_NAD_EC5) {
    std::memset(&block_, 0, sizeof block_);
    block_.k_cr_variant = variant;
    block_.k_cr_solid_glulam = 0.67;
    block_.k_cr_other = 1.0;
    Activ_NAD_EC5 = &block_;
  }
  // Puts the former annex back on leaving the scope, so later tests in the same process don't read
  // a destroyed block.
  ~Ec5Block() { Activ_NAD_EC5 = old_; }

 private:
  NAD_EC5_PARAM block_;
  // Not owned, only kept for the destructor.
  NAD_EC5_PARAM* old_;
};

MEMBER_SECTION member(int kind, double f_v_k) {
  MEMBER_SECTION m = Default_Member_Section();
  m.kind = kind;
  m.f_v_k = f_v_k;
  // Neither variant expects -5.0, so a factor of 1.0 below proves that the call wrote it.
  m.k_cr_1 = m.k_cr_2 = -5.0;
  return m;
}

TEST(CrackFactor, FixedValuesOfTheAnnex) {
  // Variant 1 ignores the shear strength here: 4.0 and 3.5 N/mm² both give 0.67.
  Ec5Block annex(1);
  BRAMID_2_DATA d;
  MEMBER_SECTION solid = member(0, 4.0);
  EXPECT_EQ(d.set_crack_factor(&solid), &solid);
  EXPECT_TRUE(solid.flags & (1 << 26));
  EXPECT_EQ(solid.k_cr_1, 0.67);
  EXPECT_EQ(solid.k_cr_2, 0.67);
  MEMBER_SECTION glulam = member(2, 3.5);
  EXPECT_EQ(d.set_crack_factor(&glulam), &glulam);
  EXPECT_EQ(glulam.k_cr_1, 0.67);
  MEMBER_SECTION panel = member(6, 3.5);
  // A null return still leaves the record filled in: the flag bit is set and both factors are 1.0.
  EXPECT_EQ(d.set_crack_factor(&panel), nullptr);
  EXPECT_TRUE(panel.flags & (1 << 26));
  EXPECT_EQ(panel.k_cr_1, 1.0);
  EXPECT_EQ(panel.k_cr_2, 1.0);
}

TEST(CrackFactor, NationalRuleByShearStrength) {
  Ec5Block annex(2);
  BRAMID_2_DATA d;
  // Solid timber C24, f_v,k = 4.0: k_cr = 2.0 / 4.0 = 0.5.
  MEMBER_SECTION solid = member(0, 4.0);
  EXPECT_EQ(d.set_crack_factor(&solid), &solid);
  EXPECT_DOUBLE_EQ(solid.k_cr_1, 0.5);
  EXPECT_DOUBLE_EQ(solid.k_cr_2, 0.5);
  // Glulam, f_v,k = 3.5: k_cr = 2.5 / 3.5 = 0.714285...
  MEMBER_SECTION glulam = member(3, 3.5);
  EXPECT_EQ(d.set_crack_factor(&glulam), &glulam);
  EXPECT_NEAR(glulam.k_cr_1, 0.7142857142857143, 1e-15);
  MEMBER_SECTION kind17 = member(17, 3.5);
  // Kind 17 also ends at 1.0 but returns its pointer, so the factor alone doesn't tell the two
  // outcomes apart.
  EXPECT_EQ(d.set_crack_factor(&kind17), &kind17);
  EXPECT_EQ(kind17.k_cr_1, 1.0);
  EXPECT_EQ(kind17.k_cr_2, 1.0);
  MEMBER_SECTION panel = member(6, 3.5);
  EXPECT_EQ(d.set_crack_factor(&panel), nullptr);
  EXPECT_EQ(panel.k_cr_1, 1.0);
  // No shear strength: no division by zero, the general factor stays.
  MEMBER_SECTION empty = member(0, 0.0);
  EXPECT_EQ(d.set_crack_factor(&empty), nullptr);
  EXPECT_EQ(empty.k_cr_1, 1.0);
  EXPECT_EQ(d.set_crack_factor(nullptr), nullptr);
}

}  // namespace
