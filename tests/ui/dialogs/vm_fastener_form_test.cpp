// What each fastener type shows in the fastener windows (the rule both the
// main window's fastener page and the fastener dialog apply), without a
// window.
#include "vm_fastener_form.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr unsigned kNailOptions =
    VM_OPT_PREDRILLED | VM_OPT_FIBRE_SATURATION | VM_OPT_MINIMUM_THICKNESS | VM_OPT_ROPE_EFFECT | VM_OPT_PANEL_INCREASE;
constexpr unsigned kSpecialNailOptions =
    VM_OPT_PREDRILLED | VM_OPT_PREDRILLED_CORE | VM_OPT_ROPE_EFFECT | VM_OPT_MINIMUM_THICKNESS | VM_OPT_PANEL_INCREASE;
constexpr unsigned kScrewOptions =
    VM_OPT_PREDRILLED | VM_OPT_ROPE_EFFECT_SCREW | VM_OPT_MINIMUM_THICKNESS | VM_OPT_PANEL_INCREASE;
constexpr unsigned kSelfTappingOptions = kScrewOptions | VM_OPT_SPRUCE_FIR_PINE | VM_OPT_DOUGLAS_FIR;

TEST(FastenerTypeView, EachTypeShowsItsPictureListsSubFormGradeAndOptions) {
  const struct {
    int type;
    const char* picture;  // "" none
    bool lists, lengths;
    VM_SUBFORM subform;
    VM_GRADE_LIST grades;
    bool fuk, classes;
    unsigned options;
  } cases[] = {
      {0, "nagel.bmp", true, true, VM_SUBFORM_NAIL, VM_GRADES_NONE, false, false, kNailOptions},
      {20, "sondernagel.bmp", true, true, VM_SUBFORM_SPECIAL_NAIL, VM_GRADES_NONE, true, true, kSpecialNailOptions},
      {42, "sondernagel.bmp", true, true, VM_SUBFORM_SPECIAL_NAIL, VM_GRADES_NONE, true, true, kSpecialNailOptions},
      // The approved nails: their catalogue values, no classes, no f_u,k.
      {45, "sondernagel.bmp", true, true, VM_SUBFORM_SPECIAL_NAIL, VM_GRADES_NONE, false, false, kSpecialNailOptions},
      {1, "", true, true, VM_SUBFORM_STAPLE, VM_GRADES_NONE, true, false,
       VM_OPT_FIBRE_SATURATION | VM_OPT_RESIN | VM_OPT_ROPE_EFFECT | VM_OPT_PANEL_INCREASE},
      {2, "schraube.bmp", true, true, VM_SUBFORM_WOOD_SCREW, VM_GRADES_FASTENER, true, false, kScrewOptions},
      {10, "schraube.bmp", true, true, VM_SUBFORM_WOOD_SCREW, VM_GRADES_FASTENER, true, false, kScrewOptions},
      {11, "SPAX_Teil_Senk.bmp", true, true, VM_SUBFORM_SPAX_ASSY, VM_GRADES_NONE, false, false, kSelfTappingOptions},
      {12, "SPAX_Teil_Teller.bmp", true, true, VM_SUBFORM_SPAX_ASSY, VM_GRADES_NONE, false, false, kSelfTappingOptions},
      {15, "SPAX_voll.bmp", true, true, VM_SUBFORM_SPAX_ASSY, VM_GRADES_NONE, false, false, kSelfTappingOptions},
      {43, "", false, false, VM_SUBFORM_USER_ASSY, VM_GRADES_NONE, false, false, kSelfTappingOptions},
      {44, "", false, false, VM_SUBFORM_USER_SPAX, VM_GRADES_NONE, false, false, kSelfTappingOptions},
      {29, "Stabduebel_G10.bmp", true, false, VM_SUBFORM_NONE, VM_GRADES_DOWEL, false, false, 0},
      {30, "bolzen.bmp", true, false, VM_SUBFORM_WASHER, VM_GRADES_FASTENER, true, false,
       VM_OPT_THREADED_ROD | VM_OPT_FITTED_BOLT | VM_OPT_ROPE_EFFECT},
      // The ring A1 has no bolt part: neither a fitted bolt nor its rope effect.
      {25, "Ringduebel_A1.bmp", true, false, VM_SUBFORM_CONNECTOR, VM_GRADES_CONNECTOR_BOLT, false, false,
       VM_OPT_THREADED_ROD},
      {28, "Scheibenduebel_C10.bmp", true, false, VM_SUBFORM_CONNECTOR, VM_GRADES_CONNECTOR_BOLT, false, false,
       VM_OPT_THREADED_ROD | VM_OPT_FITTED_BOLT | VM_OPT_ROPE_EFFECT},
      {33, "Scheibenduebel_C11.bmp", true, false, VM_SUBFORM_CONNECTOR, VM_GRADES_CONNECTOR_BOLT, false, false,
       VM_OPT_THREADED_ROD | VM_OPT_FITTED_BOLT | VM_OPT_ROPE_EFFECT},
  };
  for (const auto& c : cases) {
    const VM_TYPE_VIEW v = fastener_type_view(c.type);
    SCOPED_TRACE(c.type);
    EXPECT_TRUE(v.known);
    EXPECT_EQ(std::string(v.picture ? v.picture : ""), c.picture);
    EXPECT_EQ(v.lists, c.lists);
    EXPECT_EQ(v.lengths, c.lengths);
    EXPECT_EQ(v.subform, c.subform);
    EXPECT_EQ(v.grades, c.grades);
    EXPECT_EQ(v.tensile_strength, c.fuk);
    EXPECT_EQ(v.special_nail_classes, c.classes);
    EXPECT_EQ(v.options, c.options);
  }
  // The washer of the SPAX and ASSY screws but of the SPAX washer-head
  // screw, the kind of washer only for the ASSY countersunk screw.
  EXPECT_TRUE(fastener_type_view(11).washer_group);
  EXPECT_FALSE(fastener_type_view(12).washer_group);
  EXPECT_TRUE(fastener_type_view(15).washer_kind);
  EXPECT_FALSE(fastener_type_view(14).washer_kind);
  // A code the tree does not offer shows nothing.
  for (int type : {-2, -1, 47, 99}) {
    const VM_TYPE_VIEW v = fastener_type_view(type);
    EXPECT_FALSE(v.known) << type;
    EXPECT_EQ(v.options, 0u) << type;
    EXPECT_EQ(v.subform, VM_SUBFORM_NONE) << type;
  }
}

// F_ax,Rk counts in a group's design only through the rope effect the type
// offers and the engineer chose.
TEST(FastenerTypeView, TensionCountsOnlyThroughTheRopeEffectTheTypeOffers) {
  const struct {
    int type;
    bool rope_822, rope_823, used;
  } cases[] = {
      {28, false, false, false}, {28, true, false, true}, {28, false, true, false},  // C10: the bolt's box
      {5, false, true, true},    {5, true, false, false},                            // wood screw: its own box
      {0, true, false, true},    {29, true, true, false}, {25, true, true, false},   // dowel, ring A1: none
  };
  for (const auto& c : cases)
    EXPECT_EQ(tension_resistance_used(c.type, c.rope_822, c.rope_823), c.used)
        << c.type << " " << c.rope_822 << " " << c.rope_823;
}

}  // namespace
