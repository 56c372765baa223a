// The EN 1993 and EN 1999 parameter editors: their rows by relevance, the
// choices that disable values, and the read-only sheet.
#include <gtest/gtest.h>

#include <cstring>

#include "codepage.h"
#include "host_colour.h"
#include "nad_ec3.h"
#include "nad_ec9.h"
#include "nad_editor_fixture.h"
#include "nad_editor_pages.h"
#include "nad_editors.h"
#include "nad_reports.h"

using nadtest::NadEditorTest;

namespace {

class Ec3Editor : public NadEditorTest {
 protected:
  void SetUp() override {
    NadEditorTest::SetUp();
    Register_NAD_Editor_Reports();
    NAD_EC3_Defaults_National(&block_);
  }
  void build(int editable) { NAD_EC3_Editor_Page(area_, &block_, editable); }
  std::vector<std::string> sections() const {
    std::vector<std::string> out;
    for (View_Area_Item* c : items(VA_CHECKBOX))
      if ((c->value >= nad_ec3_1_open && c->value < nad_ec3_1_open + 2) ||
          (c->value >= nad_ec3_8_open && c->value < nad_ec3_8_open + 4))
        out.push_back(c->text);
    return out;
  }
  NAD_EC3_PARAM block_{};
};

TEST_F(Ec3Editor, EveryPositionSetShowsAllRowsAndTheClosedSectionsAsBars) {
  build(1);
  EXPECT_EQ(sections(), (std::vector<std::string>{
                            "EN 1993-1-1 (Eurocode 3, Grundnorm)", "EN 1993-1-2 (Eurocode 3, Brandfall)",
                            "EN 1993-1-8 (Eurocode 3, Anschlüsse)"_dos, "EN 1993-1-5 (Eurocode 3, Plattenbeulen)",
                            "EN 1993-1-9 (Eurocode 3, Ermüdung)"_dos, "EN 1993-6 (Eurocode 3, Kranbahnen)"}));
  // The first section's box on y 20; persistent and accidental rows, the
  // lines on bolts, welds and bearing, the buckling rows.
  EXPECT_EQ(item_with_text(VA_CHECKBOX, "EN 1993-1-1 (Eurocode 3, Grundnorm)")->y, 20);
  for (const double* v : {&block_.ec3_1.gamma_m0, &block_.ec3_1.gamma_m2, &block_.ec3_1.gamma_m2_acc,
                          &block_.ec3_1.lambda_lt0, &block_.ec3_1.kc_value, &block_.ec3_8.gamma_m5})
    EXPECT_NE(field_of(v), nullptr);
  EXPECT_TRUE(has_text("Schweißnaht, Blech auf Lochleibung"_dos));
  EXPECT_TRUE(has_text("außergewöhnliche"_dos));
  // Position 2 set: the persistent rows carry no situation wording.
  EXPECT_FALSE(has_text("ständige und vorüber-"_dos));
  // EN 1993-1-2 closed: its value is not there.
  EXPECT_EQ(field_of(&block_.ec3_1.gamma_m_fi), nullptr);
  // The EN 1993-1-8 rows in their own order: gamma_M3 then gamma_M3,ser.
  EXPECT_LT(field_of(&block_.ec3_8.gamma_m3)->y, field_of(&block_.ec3_8.gamma_m3_ser)->y);
  EXPECT_LT(field_of(&block_.ec3_8.gamma_m3_ser)->y, field_of(&block_.ec3_8.gamma_m4)->y);
}

TEST_F(Ec3Editor, RowsAndSectionsFollowThePositions) {
  // Position 0 clear (4 set): no partial factors, no accidental rows, no
  // EN 1993-1-8; "6.1" is followed by the buckling rows.
  register_application("0 0 0 0111111111 0 0 0 0 0 0");
  build(1);
  EXPECT_TRUE(has_text("Allgemeines"));
  EXPECT_EQ(field_of(&block_.ec3_1.gamma_m0), nullptr);
  EXPECT_EQ(field_of(&block_.ec3_1.gamma_m0_acc), nullptr);
  EXPECT_NE(field_of(&block_.ec3_1.lambda_lt0), nullptr);
  EXPECT_EQ(item_with_text(VA_CHECKBOX, "EN 1993-1-8 (Eurocode 3, Anschlüsse)"_dos), nullptr);

  // Position 1 clear: both gamma_M2 rows and the lines on bolts are missing.
  register_application("0 0 0 1011111111 0 0 0 0 0 0");
  build(1);
  EXPECT_EQ(field_of(&block_.ec3_1.gamma_m2), nullptr);
  EXPECT_EQ(field_of(&block_.ec3_1.gamma_m2_acc), nullptr);
  EXPECT_NE(field_of(&block_.ec3_1.gamma_m1_acc), nullptr);
  EXPECT_FALSE(has_text("Beanspruchbarkeit von Schraube,"));

  // Positions 0 and 3 set, 2 clear: no EN 1993-1-8 section, while its
  // report prints; the persistent rows name their situation.
  register_application("0 0 0 1101111111 0 0 0 0 0 0");
  build(1);
  EXPECT_EQ(item_with_text(VA_CHECKBOX, "EN 1993-1-8 (Eurocode 3, Anschlüsse)"_dos), nullptr);
  EXPECT_TRUE(has_text("ständige und vorüber-"_dos));
  EXPECT_NE(nadtest::written([](FILE* f) { NAD_EN1993_1_8_Report(f); }).find("1993-1-8"), std::string::npos);
}

TEST_F(Ec3Editor, TheFactorFAndTheCoefficientKcDisableEachOther) {
  const int grey = Nearest_RGB_Color(192, 192, 192);
  auto index_c = [&]() -> View_Area_Item* {
    for (View_Area_Item* t : items(VA_TEXT))
      if (t->x == 73 && std::strcmp(t->text, "c") == 0) return t;
    return nullptr;
  };
  auto radios_active = [&] {
    int active = 0;
    for (View_Area_Item* r : items(VA_RADIO))
      if (r->value == &block_.ec3_1.kc_from_table && *r->activity) ++active;
    return active;
  };
  block_.ec3_1.f_given = 1;
  build(1);
  EXPECT_NE(*field_of(&block_.ec3_1.f_value)->activity, 0);
  EXPECT_EQ(*field_of(&block_.ec3_1.kc_value)->activity, 0);
  EXPECT_EQ(radios_active(), 0);
  ASSERT_NE(index_c(), nullptr);
  EXPECT_EQ(index_c()->colour, grey);

  block_.ec3_1.f_given = 0;
  block_.ec3_1.kc_from_table = 1;
  build(1);
  EXPECT_EQ(*field_of(&block_.ec3_1.f_value)->activity, 0);
  EXPECT_EQ(*field_of(&block_.ec3_1.kc_value)->activity, 0);
  EXPECT_EQ(radios_active(), 2);
  EXPECT_EQ(index_c()->colour, BLACK_CI);

  // "k_c vorgeben" chosen by a click: after the rebuild k_c is editable.
  View_Area_Item* given = nullptr;
  for (View_Area_Item* r : items(VA_RADIO))
    if (r->value == &block_.ec3_1.kc_from_table && r->aux == 0) given = r;
  ASSERT_NE(given, nullptr);
  EXPECT_EQ(click(given->x - 14, given->y - 4), 1);
  EXPECT_EQ(block_.ec3_1.kc_from_table, 0);
  build(1);
  EXPECT_NE(*field_of(&block_.ec3_1.kc_value)->activity, 0);
}

TEST_F(Ec3Editor, ReadOnlySheetChangesNothingWhileSectionsStillOpenAndClose) {
  build(0);
  const NAD_EC3_PARAM before = block_;
  for (View_Area_Item* f : items(VA_FLOAT)) EXPECT_EQ(*f->activity, 0);
  for (View_Area_Item* r : items(VA_RADIO)) EXPECT_EQ(*r->activity, 0);
  click(field_of(&block_.ec3_1.gamma_m1)->x + 5, field_of(&block_.ec3_1.gamma_m1)->y - 4);
  EXPECT_EQ(std::memcmp(&before, &block_, sizeof block_), 0);
  // EN 1993-1-2 opens on a click on its box.
  const View_Area_Item* box = item_with_text(VA_CHECKBOX, "EN 1993-1-2 (Eurocode 3, Brandfall)");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(click(box->x - 14, box->y - 4), 1);
  EXPECT_EQ(nad_ec3_1_open[1], 1);
  build(0);
  ASSERT_NE(field_of(&block_.ec3_1.gamma_m_fi), nullptr);
  EXPECT_EQ(*field_of(&block_.ec3_1.gamma_m_fi)->activity, 0);
}

class Ec9Editor : public NadEditorTest {
 protected:
  void SetUp() override {
    NadEditorTest::SetUp();
    NAD_EC9_Defaults(&block_);
  }
  int line_of(const char* chapter) const {
    const View_Area_Item* t = item_with_text(VA_TEXT, chapter);
    return t ? t->y : -1;
  }
  NAD_EC9_PARAM block_{};
};

TEST_F(Ec9Editor, RowsFollowThePositions) {
  struct Case {
    const char* word;  // "" for an application without flag strings
    int line_6_2;
    bool m2, chapter_8;
  };
  const Case cases[] = {
      {"", 184, true, true},     {"111", 184, true, true},
      {"101", 166, false, true},  // gamma_M2 missing, "6.2" 18 px higher
      {"011", 83, false, false},  // only 6.1.3, 6.2 and C, also with position 2 set
      {"110", 184, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    register_application(*c.word ? std::string("0 0 0 0 0 0 0 0 0 ") + c.word : "");
    NAD_EC9_Editor(area_, &block_, 1);
    EXPECT_EQ(line_of("6.1.3"), 60);
    EXPECT_EQ(line_of("6.2"), c.line_6_2);
    EXPECT_EQ(line_of("(5)"), c.line_6_2 + 23);
    EXPECT_NE(field_of(&block_.c_constant), nullptr);
    EXPECT_EQ(field_of(&block_.gamma_m2) != nullptr, c.m2);
    EXPECT_EQ(field_of(&block_.gamma_mp_ser) != nullptr, c.chapter_8);
    if (c.chapter_8) {
      EXPECT_EQ(line_of("8.1.1"), c.line_6_2 + 64);
      EXPECT_EQ(field_of(&block_.gamma_mp_ser)->y, c.line_6_2 + 206);
    }
  }
}

TEST_F(Ec9Editor, TheIndexesAndTheReadOnlySheet) {
  NAD_EC9_Editor(area_, &block_, 0);
  for (const char* index : {"M0", "M1", "M2", "Mp", "Mw", "Ms,ser", "Ms,ult", "Ma", "Mp,ser"})
    EXPECT_NE(item_with_text(VA_TEXT, index), nullptr) << index;
  EXPECT_TRUE(has_text("Konstante C, Gleichnung 6.15"));
  const auto fields = items(VA_FLOAT);
  EXPECT_EQ(fields.size(), 10u);
  for (View_Area_Item* f : fields) {
    EXPECT_EQ(*f->activity, 0);
    EXPECT_EQ(f->x, 136);
    EXPECT_STREQ(f->text, "%5.2f");
  }
  NAD_EC9_Editor(area_, &block_, 1);
  for (View_Area_Item* f : items(VA_FLOAT)) EXPECT_NE(*f->activity, 0);
}

}  // namespace
