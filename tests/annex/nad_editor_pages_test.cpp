// The store's part of the annex editor sheets: row painters, the EN 1995
// picture callback, the EN 1993 and EN 1996 pages and the view-options sheet.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QImage>

#include <algorithm>
#include <string>
#include <vector>

#include "annex_fixture.h"
#include "build_paths.h"
#include "codepage.h"
#include "host_colour.h"
#include "host_script.h"
#include "nad_editor_pages.h"
#include "nad_hooks.h"
#include "pixel_surface.h"
#include "platform.h"
#include "prop_sheet.h"
#include "view_area.h"
#include "widget_kit.h"

namespace {

class EditorPages : public annextest::AnnexTest {
 protected:
  void SetUp() override {
    AnnexTest::SetUp();
    platform::clear_script();
    platform::clear_recorded();
    platform::set_px_recording(false);
    Define_Prop_Sheet(50, 50, 650, 650, 0, 0, "Probe", 1, 0);
    Activate_Prop_Sheet();
    area_ = Create_Scrollable_View_Area(60, 60, 460, 600, 0, 1);
  }
  void TearDown() override {
    Release_All_View_Areas();
    while (platform::sheet_count() > 0) Undefine_Prop_Sheet();
    platform::clear_script();
    platform::set_px_recording(false);
    Set_NAD_EC3_Editors(nullptr, nullptr);
    nad_ec6_page_open = 1;
    AnnexTest::TearDown();
  }
  // Registers the running application as 42 with the ten words of a
  // "#NADS -1 ..." line, and a second one (43) without flag strings.
  void register_applications(const std::string& words) {
    ::mkdir((exec_.path() + "/statik").c_str(), 0777);
    ::mkdir((exec_.path() + "/mauer").c_str(), 0777);
    exec_.write("statik/APP0042.DEF",
                "#NAME \xAEStatik\xAF\n#SERVICE \xAE"
                "Balken\xAF\n#NADS -1 " +
                    words + "\n");
    exec_.write("mauer/APP0043.DEF", "#NAME \xAEMauerwerk\xAF\n#SERVICE \xAEW\x84nde\xAF\n#NADS 64\n");
    NAD_Registry_Reset();
    Read_App_Registry();
  }
  static int entry_of(int number) {
    for (int i = 0; i < NAD_App_Count(); ++i)
      if (NAD_App_Entry(i)->number == number) return i;
    return -1;
  }
  std::vector<View_Area_Item*> items(int kind) const {
    std::vector<View_Area_Item*> out;
    for (View_Area_Item* it = View_Areas[area_].first; it; it = it->next)
      if (it->kind == kind) out.push_back(it);
    return out;
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (View_Area_Item* it : items(VA_TEXT)) out.push_back(it->text);
    return out;
  }

  int area_ = -1;
  zqtest::ScratchDir exec_;
  zqtest::EnvGuard exec_env_{"EXEC", exec_.path().c_str()};
};

// The shaded columns (top and bottom of both rectangles) and the texts of a
// row, for each of the three row painters.
TEST_F(EditorPages, RowPaintersShadeTheTwoColumnsAndPlaceTheTexts) {
  struct Case {
    const char* name;
    int (*row)(int, int, int, const char*, const char*, const char*, int);
    int height;
    int top, bottom;  // -1: no shading
  };
  const Case cases[] = {
      {"EC5 h 18", NAD_EC5_Table_Row, 18, 90, 118}, {"EC5 h 1 counts as 2", NAD_EC5_Table_Row, 1, 90, 102},
      {"EC5 h 0", NAD_EC5_Table_Row, 0, -1, -1},    {"EC5 h -4", NAD_EC5_Table_Row, -4, -1, -1},
      {"EC6 h 18", NAD_EC6_Table_Row, 18, 95, 118}, {"EC6 h 0", NAD_EC6_Table_Row, 0, -1, -1},
      {"EC9 h 30", NAD_EC9_Table_Row, 30, 95, 130}, {"EC9 h 0", NAD_EC9_Table_Row, 0, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clear_View_Area(area_);
    EXPECT_EQ(c.row(area_, 100, c.height, "2.4.1", "", "Teilsicherheitsbeiwerte", 0x1002), 100 + c.height);
    const auto rects = items(VA_RECT);
    if (c.top < 0) {
      EXPECT_TRUE(rects.empty());
    } else {
      ASSERT_EQ(rects.size(), 2u);
      EXPECT_EQ(rects[0]->x, 4);
      EXPECT_EQ(rects[0]->right, 56);
      EXPECT_EQ(rects[1]->x, 200);
      EXPECT_EQ(rects[1]->right, 382);
      for (const View_Area_Item* r : rects) {
        EXPECT_EQ(r->y, c.top);
        EXPECT_EQ(r->bottom, c.bottom);
        EXPECT_EQ(r->colour, Nearest_RGB_Color(234, 255, 251));
      }
    }
    // The empty parameter text is left out; the others stand at x 10 and 206.
    const auto t = items(VA_TEXT);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0]->x, 10);
    EXPECT_EQ(t[1]->x, 206);
    EXPECT_EQ(t[1]->y, 100);
    EXPECT_EQ(t[1]->font_flags, 0x1002);
  }
  Clear_View_Area(area_);
  NAD_EC5_Table_Row(area_, 50, 18, nullptr, "\xC0", nullptr, 0x1000);
  ASSERT_EQ(items(VA_TEXT).size(), 1u);
  EXPECT_EQ(items(VA_TEXT)[0]->x, 67);
}

// The caption "Kapitel" in the heading font would run into "Parameter" at
// x 67: it takes a font that leaves the column's room (x 10 to 63); without a
// parameter beside it a chapter keeps the row's font.
TEST_F(EditorPages, AChapterTextKeepsOutOfTheParameterColumn) {
  const int caption = NAD_Table_Chapter_Font("Kapitel", "Parameter", 0x11000);
  EXPECT_LE(10 + Widget_Text_Width("Kapitel", caption), 67 - 4);
  EXPECT_GT(10 + Widget_Text_Width("Kapitel", 0x11000), 67 - 4);  // the fault it mends
  EXPECT_EQ(NAD_Table_Chapter_Font("2.3.1.2", "", 0x1000), 0x1000);
  EXPECT_EQ(NAD_Table_Chapter_Font("(1)", "Faktor", 0x1000), 0x1000);
}

TEST_F(EditorPages, TheEn1995PictureCallbackDrawsOneOfNinePieces) {
  platform::set_px_recording(true);
  int numbers[] = {0, 10, -1, 3, 9};
  for (int& n : numbers) NAD_EC5_Picture(100, 200, 494, 400, &n);
  NAD_EC5_Picture(100, 200, 494, 400, nullptr);
  std::vector<std::string> drawn;
  for (const auto& l : platform::recorded())
    if (l.rfind("pxDrawPartialTransparentDIB", 0) == 0) drawn.push_back(l);
  // Pieces 3 and 9 only, at the item's corner, RGB(255, 251, 240) transparent.
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0],
            "pxDrawPartialTransparentDIB NAD\\EC5_Editor.bmp 0 235 393 314 100 200 493 279 201 -1 255 251 240");
  EXPECT_EQ(drawn[1],
            "pxDrawPartialTransparentDIB NAD\\EC5_Editor.bmp 0 945 393 1104 100 200 493 359 201 -1 255 251 240");
  // The pieces follow each other in the file, and the file holds them all.
  for (int i = 2; i <= 9; ++i)
    EXPECT_EQ(kNadEc5PicturePieces[i].top, kNadEc5PicturePieces[i - 1].top + kNadEc5PicturePieces[i - 1].height);
  QImage file(QString::fromStdString(std::string(ZQ_DIST_DIR) + "/data/NAD/EC5_Editor.bmp"));
  ASSERT_FALSE(file.isNull());
  EXPECT_EQ(file.width(), kNadEc5PictureWidth);
  EXPECT_EQ(file.height(), kNadEc5PicturePieces[9].top + kNadEc5PicturePieces[9].height);
}

struct Ec3Calls {
  std::vector<std::string> calls;
} ec3_calls;

TEST_F(EditorPages, TheEn1993PageRunsBothEditorsOneBelowTheOther) {
  NAD_EC3_PARAM block{};
  NAD_EC3_Defaults(&block);
  // Unregistered: an empty page, shown.
  Add_Text_to_View_Area(area_, 10, 10, "alt", 0x1000, BLACK_CI, 0);
  NAD_EC3_Editor_Page(area_, &block, 1);
  EXPECT_EQ(View_Areas[area_].first, nullptr);

  ec3_calls.calls.clear();
  static NAD_EC3_PARAM* expected = nullptr;
  expected = &block;
  Set_NAD_EC3_Editors(
      [](int area, int* y, NAD_EC3_1_PARAM* b, int editable) {
        ec3_calls.calls.push_back("1 y " + std::to_string(*y) + " ed " + std::to_string(editable) +
                                  (b == &expected->ec3_1 ? " ok" : " other"));
        Add_Text_to_View_Area(area, 10, *y, "EN 1993-1-1", 0x1000, BLACK_CI, 0);
        *y += 300;
      },
      [](int, int* y, NAD_EC3_8_PARAM* b, int editable) -> int* {
        ec3_calls.calls.push_back("8 y " + std::to_string(*y) + " ed " + std::to_string(editable) +
                                  (b == &expected->ec3_8 ? " ok" : " other"));
        *y += 30;
        return y;
      });
  NAD_EC3_Editor_Page(area_, &block, 0);
  EXPECT_EQ(ec3_calls.calls, (std::vector<std::string>{"1 y 20 ed 0 ok", "8 y 320 ed 0 ok"}));
  EXPECT_EQ(texts(), std::vector<std::string>{"EN 1993-1-1"});
}

TEST_F(EditorPages, TheEn1996PageShowsTheSituationsOfItsRelevance) {
  NAD_EC6_PARAM block{};
  NAD_EC6_Defaults_National(&block);
  // Not registered: every row, three situations and the serviceability row.
  NAD_EC6_Editor_Page(area_, &block, 1);
  ASSERT_EQ(items(VA_CHECKBOX).size(), 1u);
  EXPECT_STREQ(items(VA_CHECKBOX)[0]->text, "EN 1996-1-1 (Eurocode 6)");
  auto floats = items(VA_FLOAT);
  ASSERT_EQ(floats.size(), 4u);
  EXPECT_EQ(floats[0]->number, &block.gamma_m);
  EXPECT_EQ(floats[1]->number, &block.gamma_m_acc);
  EXPECT_EQ(floats[2]->number, &block.gamma_m_seismic);
  EXPECT_EQ(floats[3]->number, &block.gamma_m_sls);
  for (const View_Area_Item* f : floats) {
    EXPECT_STREQ(f->text, "%5.2f");
    EXPECT_NE(*f->activity, 0);
  }
  const auto t = texts();
  for (const char* s : {"Kapitel", "2.4.3", "ständig und vorübergehend"_dos, "außergewöhnlich"_dos, "Erdbeben", "2.4.4",
                        "im Grenzzustand der Gebrauchstaugl."})
    EXPECT_NE(std::find(t.begin(), t.end(), std::string(s)), t.end()) << s;

  // Flag string of part 6 "10": accidental and seismic rows left out.
  register_applications("0 0 0 0 0 0 10 0 0 0");
  NAD_Choose_App(entry_of(42));
  NAD_EC6_Editor_Page(area_, &block, 0);
  floats = items(VA_FLOAT);
  ASSERT_EQ(floats.size(), 2u);
  EXPECT_EQ(floats[1]->number, &block.gamma_m_sls);
  EXPECT_EQ(*floats[0]->activity, 0);  // read-only

  // The section closed: its bar and check box only; the box still works.
  nad_ec6_page_open = 0;
  NAD_EC6_Editor_Page(area_, &block, 0);
  EXPECT_TRUE(items(VA_FLOAT).empty());
  EXPECT_NE(*items(VA_CHECKBOX)[0]->activity, 0);
}

TEST_F(EditorPages, ViewOptionsSheetHeightFollowsTheRegisteredApplications) {
  register_applications("0 0 0 0 0 1111 0 0 0 0");
  ASSERT_EQ(NAD_App_Count(), 2);
  EXPECT_EQ(App_View_Sheet_Height(2), 2 * 18 + 130);
  // At most the screen height less 59.
  platform::set_screen_size(1024, 300);
  EXPECT_EQ(App_View_Sheet_Height(20), 241);
  platform::set_screen_size(1024, 768);
}

TEST_F(EditorPages, ViewOptionsSheetOkMakesTheChosenApplicationCurrent) {
  register_applications("0 0 0 0 0 1111 0 0 0 0");
  ASSERT_EQ(Get_NAD_App_Number(), 0);
  std::vector<std::string> defined;
  platform::clear_recorded();
  // "Darstellung optimieren für", the entry of 43, then "ok".
  const int row = entry_of(43);
  ASSERT_GE(row, 0);
  platform::script_click(45, 35 + 34);
  platform::script_click(65, 35 + 58 + 18 * row - 4);
  platform::script_probe([&] {
    for (const auto& l : platform::recorded())
      if (l.rfind("Define_Prop_Sheet", 0) == 0) defined.push_back(l);
  });
  platform::script_click(286, 166 - 42 + 16);
  EXPECT_EQ(Select_App_View_Sheet(), 1);
  EXPECT_FALSE(platform::script_ran_out());
  ASSERT_EQ(defined.size(), 1u);
  // 320 wide, 166 high, centred on the 1024 x 768 screen.
  EXPECT_NE(defined[0].find(" 352 301 672 467 "), std::string::npos) << defined[0];
  EXPECT_NE(defined[0].find("Darstellungsoptionen"), std::string::npos);
  EXPECT_EQ(Get_NAD_App_Number(), 43);
  EXPECT_EQ(NAD_App_Part_Mask(), 64);
  EXPECT_EQ(nad_app_unregistered, 0);

  // Cancel after choosing "alle Regeln darstellen": nothing changes.
  platform::script_click(45, 35 + 14);
  platform::script_click(34, 166 - 42 + 16);
  EXPECT_EQ(Select_App_View_Sheet(), 0);
  EXPECT_EQ(Get_NAD_App_Number(), 43);
  EXPECT_EQ(nad_app_unregistered, 0);

  // "alle Regeln darstellen" and ok: no application current.
  platform::script_click(45, 35 + 14);
  platform::script_click(286, 166 - 42 + 16);
  EXPECT_EQ(Select_App_View_Sheet(), 1);
  EXPECT_EQ(Get_NAD_App_Number(), 0);
  EXPECT_EQ(NAD_App_Part_Mask(), 623);
  EXPECT_EQ(nad_app_unregistered, 1);

  // The window closed: as cancel.
  platform::script_close();
  EXPECT_EQ(Select_App_View_Sheet(), 0);
}

}  // namespace
