// The EN 1995 parameter editor: its sections by relevance, the bindings to
// the block, the two switches of k_cr and the read-only sheet.
#include <gtest/gtest.h>

#include "codepage.h"
#include "nad_ec5.h"
#include "nad_editor_fixture.h"
#include "nad_editor_pages.h"
#include "nad_editors.h"

using nadtest::NadEditorTest;

namespace {

class Ec5Editor : public NadEditorTest {
 protected:
  void SetUp() override {
    NadEditorTest::SetUp();
    NAD_EC5_Defaults(&block_);
    block_.national_mode = 1;
  }
  static bool is_section(const View_Area_Item* it) {
    return it->value >= nad_ec5_section_open && it->value < nad_ec5_section_open + 9;
  }
  std::vector<std::string> section_titles() const {
    std::vector<std::string> out;
    for (View_Area_Item* it : items(VA_CHECKBOX))
      if (is_section(it)) out.push_back(it->text);
    return out;
  }
  std::vector<int> section_lines() const {
    std::vector<int> out;
    for (View_Area_Item* it : items(VA_CHECKBOX))
      if (is_section(it)) out.push_back(it->y);
    return out;
  }
  NAD_EC5_PARAM block_{};
};

TEST_F(Ec5Editor, EveryRelevantSectionInItsOrderWithItsOpenHeight) {
  NAD_EC5_Editor(area_, &block_, 1);
  const View_Area_Item* title = item_with_text(VA_TEXT, "Parameter für alle vesk-Stabwerksprogramme"_dos);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->x, 6);
  EXPECT_EQ(title->y, 20);
  EXPECT_EQ(section_titles(),
            (std::vector<std::string>{
                "Materialsicherheitsbeiwerte", "Modifikationsbeiwerte", "Verformungsbeiwerte", "Verformungsgrenzwerte",
                "Tragfähigkeit: Rissfaktor"_dos, "Tragfähigkeit: Nachweis der Torsionsspannungen"_dos,
                "Gebrauchstauglichkeit: 3. Teilnachweis", "Biegedrillknicken: Berechnung der bezogenen Kippschlankheit",
                "EN 1995-1-1 (Eurocode 5, Grundnorm)"}));
  // From y 45 on by the open heights 263, 310, 120, 165, 185, 140, 160, 65;
  // the chapter table 15 px further down.
  EXPECT_EQ(section_lines(), (std::vector<int>{45, 308, 618, 738, 903, 1088, 1228, 1388, 1468}));
  // Values over the pictures: the partial factors at x 201, k_mod of very
  // short / service class 3 at (202, y + 86 + 4 * 18), the deflection limits.
  ASSERT_NE(field_of(&block_.gamma_m_solid_timber), nullptr);
  EXPECT_EQ(field_of(&block_.gamma_m_accidental)->x, 201);
  EXPECT_EQ(field_of(&block_.gamma_m_accidental)->y, 45 + 125);
  EXPECT_EQ(field_of(&block_.k_mod[4][2])->x, 202);
  EXPECT_EQ(field_of(&block_.k_mod[4][2])->y, 308 + 86 + 72);
  EXPECT_STREQ(field_of(&block_.w_net_fin_limit[1])->text, "%3.0f");
  EXPECT_EQ(field_of(&block_.w_net_fin_limit[1])->x, 170);
  EXPECT_EQ(field_of(&block_.ltb_factor_glulam)->x, 76);
  // Nine pictures, each a custom item drawn by the store's callback.
  const auto pictures = items(VA_CUSTOM);
  ASSERT_EQ(pictures.size(), 9u);
  for (const View_Area_Item* p : pictures) EXPECT_EQ(p->draw, NAD_EC5_Picture);
  // National mode: the chapter table ends with the national switches.
  EXPECT_NE(field_of(&block_.gamma_m_steel_in_connections), nullptr);
  EXPECT_NE(item_with_text(VA_TEXT, "NA.8.6 (NA.7) anwenden"), nullptr);
  EXPECT_TRUE(has_text("Zugverbindungen"));
}

TEST_F(Ec5Editor, SectionsFollowTheRelevanceOfTheRunningApplication) {
  struct Case {
    const char* flags;
    int first_line;
    bool title, buckling, chapters;
  };
  const Case cases[] = {
      {"011111111", 20, false, false, true},  // position 0 clear: no title, no buckling section
      {"111111101", 45, true, true, false},   // position 7 clear: no chapter table
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    register_application(std::string("0 0 0 0 0 ") + c.flags + " 0 0 0 0");
    NAD_EC5_Editor(area_, &block_, 1);
    ASSERT_FALSE(section_lines().empty());
    EXPECT_EQ(section_lines()[0], c.first_line);
    EXPECT_EQ(item_with_text(VA_TEXT, "Parameter für alle vesk-Stabwerksprogramme"_dos) != nullptr, c.title);
    EXPECT_EQ(item_with_text(VA_CHECKBOX, "Biegedrillknicken: Berechnung der bezogenen Kippschlankheit") != nullptr,
              c.buckling);
    EXPECT_EQ(has_text("Kapitel"), c.chapters);
  }
  register_application("0 0 0 0 0 000000000 0 0 0 0");
  NAD_EC5_Editor(area_, &block_, 1);
  EXPECT_EQ(View_Areas[area_].first, nullptr);
}

TEST_F(Ec5Editor, WithoutNationalRulesTheChapterTableEndsWithTheTwoCrackFactors) {
  block_.national_mode = 0;
  NAD_EC5_Editor(area_, &block_, 1);
  EXPECT_EQ(field_of(&block_.gamma_m_steel_in_connections), nullptr);
  EXPECT_EQ(field_of(&block_.gamma_m_gypsum_boards), nullptr);
  EXPECT_EQ(item_with_text(VA_TEXT, "NA.20 anwenden"), nullptr);
  // k_cr of solid and glued laminated timber and of other materials: in the
  // crack factor section and again in the table (x 136).
  int in_table = 0;
  for (View_Area_Item* f : items(VA_FLOAT))
    if ((f->number == &block_.k_cr_solid_glulam || f->number == &block_.k_cr_other) && f->x == 136) ++in_table;
  EXPECT_EQ(in_table, 2);
  EXPECT_TRUE(has_text("Voll- und Brettschichtholz"));
  EXPECT_TRUE(has_text("Andere"));
}

TEST_F(Ec5Editor, BothSwitchesOfTheCrackFactorWriteTheSameVariant) {
  block_.k_cr_variant = 2;
  NAD_EC5_Editor(area_, &block_, 1);
  // The section: radio 2 chosen, both crack factors inactive.
  int radios = 0;
  for (View_Area_Item* r : items(VA_RADIO))
    if (r->value == &block_.k_cr_variant) {
      ++radios;
      EXPECT_EQ(*r->value == r->aux, r->aux == 2);
    }
  EXPECT_EQ(radios, 2);
  View_Area_Item* solid = nullptr;
  for (View_Area_Item* f : items(VA_FLOAT))
    if (f->number == &block_.k_cr_solid_glulam && f->x == 187) solid = f;
  ASSERT_NE(solid, nullptr);
  EXPECT_EQ(*solid->activity, 0);
  // The chapter table's check box "k cr nach NA-DE anwenden" is set.
  View_Area_Item* box = nullptr;
  for (View_Area_Item* c : items(VA_CHECKBOX))
    if (c->change) box = c;
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(*box->value, 1);
  // Clearing it writes variant 1; after the rebuild the values are active.
  EXPECT_EQ(click(box->x - 14, box->y - 4), 1);
  EXPECT_EQ(block_.k_cr_variant, 1);
  NAD_EC5_Editor(area_, &block_, 1);
  for (View_Area_Item* f : items(VA_FLOAT))
    if (f->number == &block_.k_cr_other && f->x == 187) {
      EXPECT_NE(*f->activity, 0);
    }
}

TEST_F(Ec5Editor, ReadOnlySheetChangesNothingWhileSectionsStillOpenAndClose) {
  NAD_EC5_Editor(area_, &block_, 0);
  const NAD_EC5_PARAM before = block_;
  for (View_Area_Item* f : items(VA_FLOAT)) EXPECT_EQ(*f->activity, 0);
  for (View_Area_Item* r : items(VA_RADIO)) EXPECT_EQ(*r->activity, 0);
  for (View_Area_Item* c : items(VA_CHECKBOX)) EXPECT_EQ(*c->activity != 0, is_section(c)) << c->text;
  // A click on a value does nothing; a click on the first section's box
  // closes it, and the rebuild moves the next section up to 45 + 25.
  const View_Area_Item* f = field_of(&block_.gamma_m_solid_timber);
  click(f->x + 5, f->y - 4);
  EXPECT_EQ(std::memcmp(&before, &block_, sizeof block_), 0);
  EXPECT_EQ(click(26 - 14, 45 - 4), 1);
  EXPECT_EQ(nad_ec5_section_open[0], 0);
  NAD_EC5_Editor(area_, &block_, 0);
  EXPECT_EQ(section_lines()[1], 70);
  for (View_Area_Item* g : items(VA_FLOAT)) EXPECT_NE(g->x, 201);  // the closed section's values
}

}  // namespace
