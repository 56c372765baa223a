// The EN 1990 and EN 1992 parameter editors.
#include <gtest/gtest.h>

#include <cstring>

#include "codepage.h"
#include "nad_ec0.h"
#include "nad_ec2.h"
#include "nad_ec2_names.h"
#include "nad_editor_fixture.h"
#include "nad_editors.h"

using nadtest::NadEditorTest;

namespace {

class Ec0Editor : public NadEditorTest {
 protected:
  void SetUp() override {
    NadEditorTest::SetUp();
    NAD_EC0_Defaults(&block_);
  }
  int bar_top(const char* title) const {
    const View_Area_Item* t = item_with_text(VA_TEXT, title);
    return t ? t->y - 15 : -1;
  }
  NAD_EC0_PARAM block_{};
};

TEST_F(Ec0Editor, TheBridgeBarFollowsTheBuildingSection) {
  const std::string buildings = "Faktoren für den Hochbau"_dos, bridges = "Faktoren für den Brückenbau"_dos;
  NAD_EC0_Editor(area_, &block_, 1);
  EXPECT_EQ(bar_top(buildings.c_str()), 14);
  EXPECT_EQ(bar_top(bridges.c_str()), 1555);
  // The building picture and the first field of the persistent table: the
  // picture's top T + 16 plus 94.
  const View_Area_Item* picture = items(VA_BITMAP)[0];
  EXPECT_STREQ(picture->text, "NAD\\NAD-Kbws.bmp");
  EXPECT_EQ(picture->y, 30);
  EXPECT_EQ(picture->bottom, 1530);
  const View_Area_Item* sup = field_of(&block_.building_factors[0][0][0]);
  ASSERT_NE(sup, nullptr);
  EXPECT_EQ(sup->x, 262);
  EXPECT_EQ(sup->y, 30 + 94);
  EXPECT_EQ(field_of(&block_.building_factors[2][6][1])->y, 30 + 715);
  EXPECT_EQ(field_of(&block_.building_psi[11][3])->x, 381);
  EXPECT_EQ(field_of(&block_.building_psi[11][3])->y, 30 + 1259 + 5 * 22);
  // The accidental bridge table edits action 13, the seismic one action 14.
  EXPECT_EQ(field_of(&block_.bridge_factors[1][13][0])->y, 1555 + 401 + 380);
  EXPECT_EQ(field_of(&block_.bridge_factors[2][14][0])->y, 1555 + 809 + 380);
  EXPECT_EQ(field_of(&block_.bridge_factors[0][13][0]), nullptr);
  // Railway rows 0, 1 and 8 take the factor a in place of psi_1.
  EXPECT_EQ(field_of(&block_.railway_bridge_psi[0][1]), nullptr);
  EXPECT_EQ(field_of(&block_.railway_bridge_psi[8][1]), nullptr);
  EXPECT_NE(field_of(&block_.railway_bridge_psi[2][1]), nullptr);
  EXPECT_EQ(field_of(&block_.railway_a[2])->y, 1555 + 2225 + 849);

  nad_ec0_section_open[0] = 0;
  NAD_EC0_Editor(area_, &block_, 1);
  EXPECT_EQ(bar_top(bridges.c_str()), 44);
  EXPECT_EQ(field_of(&block_.building_factors[0][0][0]), nullptr);

  register_application("01 0 0 0 0 0 0 0 0 0");  // part 0 "01": bridges only
  NAD_EC0_Editor(area_, &block_, 1);
  EXPECT_EQ(bar_top(buildings.c_str()), -1);
  EXPECT_EQ(bar_top(bridges.c_str()), 14);
  register_application("00 0 0 0 0 0 0 0 0 0");  // neither
  NAD_EC0_Editor(area_, &block_, 1);
  EXPECT_EQ(View_Areas[area_].first, nullptr);
}

TEST_F(Ec0Editor, ReadOnlySheetShowsEveryValueInactive) {
  NAD_EC0_Editor(area_, &block_, 0);
  const auto fields = items(VA_FLOAT);
  // Buildings: 22 factor pairs, 12 x 4 psi; bridges: 50 factor pairs, 14 + 7
  // rows of 3 psi, 31 railway rows of 3 less the three psi_1 of a, a itself.
  EXPECT_EQ(fields.size(), 2u * 22 + 4u * 12 + 2u * 50 + 3u * (14 + 7) + (3u * 31 - 3) + 3u);
  for (View_Area_Item* f : fields) EXPECT_EQ(*f->activity, 0);
  for (View_Area_Item* c : items(VA_CHECKBOX)) EXPECT_NE(*c->activity, 0);
}

class Ec2Editor : public NadEditorTest {
 protected:
  void SetUp() override {
    NadEditorTest::SetUp();
    NAD_EC2_Defaults(&block_);
  }
  std::vector<std::string> section_titles() const {
    std::vector<std::string> out;
    for (View_Area_Item* c : items(VA_CHECKBOX)) out.push_back(c->text);
    return out;
  }
  NAD_EC2_PARAM block_{};
};

TEST_F(Ec2Editor, SectionsAndTheirOpenState) {
  NAD_EC2_Editor(area_, &block_, 1);
  EXPECT_EQ(section_titles(),
            (std::vector<std::string>{"EN 1992-1-1 (Eurocode 2, Hochbau)", "EN 1992-1-2 (Eurocode 2, Brandfall)",
                                      "EN 1992-2 (Eurocode 2, Betonbrücken)"_dos}));
  EXPECT_EQ(item_with_text(VA_CHECKBOX, "EN 1992-1-1 (Eurocode 2, Hochbau)")->y, 20);
  // EN 1992-1-2 closed until opened; the other two open.
  EXPECT_EQ(field_of(&block_.k_m_fire), nullptr);
  EXPECT_NE(field_of(&block_.gamma_c[0]), nullptr);
  EXPECT_NE(field_of(&block_.gamma_c_bridge[0]), nullptr);
  EXPECT_NE(field_of(NAD_EC2_Editor_Value(&block_, "gamma_F_fat")), nullptr);

  // Every position clear: the first bar and the column heading only.
  register_application("0 0 000000000000000000000000000000000 0 0 0 0 0 0 0");
  NAD_EC2_Editor(area_, &block_, 1);
  EXPECT_EQ(section_titles(), std::vector<std::string>{"EN 1992-1-1 (Eurocode 2, Hochbau)"});
  EXPECT_TRUE(has_text("Kapitel"));
  // Flag 30 stays on: the building rules that need only it show no row
  // without their own position.
  EXPECT_TRUE(items(VA_FLOAT).empty());
}

TEST_F(Ec2Editor, TheSwitchOfNuMinMovesItsFieldAndChangesTheFormat) {
  block_.v_min_mode = 1;
  NAD_EC2_Editor(area_, &block_, 1);
  const View_Area_Item* constant = field_of(&block_.v_min);
  ASSERT_NE(constant, nullptr);
  const int y = constant->y;
  EXPECT_STREQ(constant->text, "%5.3f");
  const double value = block_.v_min;
  block_.v_min_mode = 2;
  NAD_EC2_Editor(area_, &block_, 1);
  const View_Area_Item* argument = field_of(&block_.v_min);
  EXPECT_EQ(argument->y, y + 18);
  EXPECT_STREQ(argument->text, "%6.4f");
  EXPECT_EQ(block_.v_min, value);
  // The torsion rows show the shear switch inactive; their own value stays
  // editable.
  int mirrors = 0;
  for (View_Area_Item* r : items(VA_RADIO))
    if (r->value == &block_.nu_mode && *r->activity == 0) ++mirrors;
  EXPECT_EQ(mirrors, 2);
  EXPECT_NE(*field_of(&block_.nu_torsion)->activity, 0);
}

TEST_F(Ec2Editor, NationalModeFixesTheFireFactorsAndShowsTheAnnexReference) {
  block_.national_mode = 1;
  block_.k_fire_section = 0.8;
  block_.k_m_fire = 0.9;
  NAD_EC2_Editor(area_, &block_, 1);  // the fire section closed
  EXPECT_EQ(block_.k_fire_section, 1.0);
  EXPECT_EQ(block_.k_m_fire, 1.0);
  EXPECT_EQ(field_of(&block_.lambda_lim), nullptr);
  EXPECT_EQ(field_of(NAD_EC2_Editor_Value(&block_, "k_p")), nullptr);
  EXPECT_TRUE(has_text("s. NA-DE"));
  nad_ec2_section_open[1] = 1;
  NAD_EC2_Editor(area_, &block_, 1);
  ASSERT_NE(field_of(&block_.k_m_fire), nullptr);
  EXPECT_EQ(*field_of(&block_.k_m_fire)->activity, 0);
}

TEST_F(Ec2Editor, ReadOnlySheetChangesNothingAndAddsTheTableNotes) {
  NAD_EC2_Editor(area_, &block_, 0);
  const NAD_EC2_PARAM before = block_;
  for (View_Area_Item* f : items(VA_FLOAT)) EXPECT_EQ(*f->activity, 0);
  for (View_Area_Item* r : items(VA_RADIO)) EXPECT_EQ(*r->activity, 0);
  EXPECT_TRUE(has_text("für die Anforderungsklasse S4"_dos));
  EXPECT_TRUE(has_text("(vgl. Tabelle 4.4N)"));
  EXPECT_TRUE(has_text("(vgl. Tabelle 7.4N)"));
  const View_Area_Item* f = field_of(&block_.gamma_c[0]);
  click(f->x + 5, f->y - 4);
  EXPECT_EQ(std::memcmp(&before, &block_, sizeof block_), 0);
  // The fire section opens on a click on its box, also read-only.
  const View_Area_Item* box = item_with_text(VA_CHECKBOX, "EN 1992-1-2 (Eurocode 2, Brandfall)");
  EXPECT_EQ(click(box->x - 14, box->y - 4), 1);
  EXPECT_EQ(nad_ec2_section_open[1], 1);
  NAD_EC2_Editor(area_, &block_, 0);
  EXPECT_NE(field_of(&block_.k_m_fire), nullptr);
  NAD_EC2_Editor(area_, &block_, 1);
  EXPECT_FALSE(has_text("(vgl. Tabelle 7.4N)"));
}

}  // namespace
